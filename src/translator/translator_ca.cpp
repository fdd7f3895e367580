/*
 * Supplies the Catalan wording for generated documentation, from single labels to full sentences,
 * returned by value as QCString. The methods share no mutable state and need no call order: a text
 * depends on the arguments, and in places also on optimizeForC() or options(). Sentences with
 * optional words are put together from pieces that carry their own blanks, so a piece can be left
 * out without leaving a gap or a double blank. The compound texts and their Fortran counterparts
 * go through common static builders, told apart by a flag. Markers such as @0 and $num are left in
 * the returned text as they stand.
 */
#include "translator/translator_ca.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// lead, the "documented" piece unless everything is extracted, then the rest.
static QCString withPiece(const char *lead, bool extractAll, const char *piece, const char *rest)
{
  QCString result(lead);
  // The piece must bring exactly one of the two blanks around it, or leaving it out spoils the
  // spacing. With lead "fitxers ", piece "documentats " and rest "acompanyats", the result is
  // "fitxers documentats acompanyats" or "fitxers acompanyats". Callers whose lead ends without a
  // blank pass " documentats" instead, with the blank in front.
  if (!extractAll) result += piece;
  // May be "" when the caller goes on appending to the result itself, as
  // trFileMembersDescription() does.
  result += rest;
  return result;
}

// The kind words carry their article: "de" + "l Protocol " reads "del
// Protocol "; Service and Singleton have none, not even a blank.
static const char *referenceWord(CompoundTypeScope::CompoundType compType, bool fortran)
{
  switch (compType)
  {
    // The flag changes the word for Class and Struct alone; the other kinds read the same in both
    // modes.
    case CompoundTypeScope::Class: return fortran ? " el Mòdul " : " la Classe ";
    case CompoundTypeScope::Struct: return fortran ? " el Tipus " : " l'Estructura ";
    case CompoundTypeScope::Union: return " la Unió ";
    case CompoundTypeScope::Interface: return " la Interfície ";
    case CompoundTypeScope::Protocol: return "l Protocol ";
    case CompoundTypeScope::Category: return " la Categoria ";
    case CompoundTypeScope::Exception: return " l'Excepció ";
    // Also serves kinds not named above. An empty string rather than null lets the caller append
    // the result without a test.
    default: return "";
  }
}

// Builds the title shared by trCompoundReference() and trCompoundReferenceFortran(), in the fixed
// order opening, kind word, template mark, name. For "Foo" as a Struct outside Fortran it gives
// "Referència de l'Estructura Foo", and with isTemplate set "Referència de l'Estructura Template
// Foo". In Fortran mode the same Struct takes the word " el Tipus " instead.
static QCString compoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate,
                                  bool fortran)
{
  QCString result("Referència de");
  result += referenceWord(compType, fortran);
  // The name is appended directly after this, so the trailing blank is the only thing that
  // separates the two. No blank is needed in front, as the article-bearing kind words end with
  // one.
  if (isTemplate) result += "Template ";
  result += text(clName);
  return result;
}

// The feminine words begin with "a", which turns "aquest" into "aquesta".
static const char *generatedWord(CompoundTypeScope::CompoundType compType, bool fortran)
{
  // The result is glued straight onto "aquest", so a masculine word has to start with a blank: "
  // protocol" gives "aquest protocol", while "a classe" gives "aquesta classe". A new entry
  // without either start would run into the word before it.
  switch (compType)
  {
    case CompoundTypeScope::Class: return fortran ? " mòdul" : "a classe";
    case CompoundTypeScope::Struct: return fortran ? " tipus" : "a estructura";
    case CompoundTypeScope::Union: return "a unió";
    case CompoundTypeScope::Interface: return "a interfície";
    case CompoundTypeScope::Protocol: return " protocol";
    case CompoundTypeScope::Category: return "a categoria";
    case CompoundTypeScope::Exception: return "a excepció";
    // With no noun the sentence still reads on, as "d'aquest es va generar": the blank comes from
    // the piece that follows.
    default: return "";
  }
}

// Builds the sentence that introduces the source files of a compound, for trGeneratedFromFiles()
// and its Fortran counterpart. A Class outside Fortran with single set gives "La documentació
// d'aquesta classe es va generar a partir del següent fitxer:"; with single false the end becomes
// "a partir dels següents fitxers:".
static QCString generatedFromFiles(CompoundTypeScope::CompoundType compType, bool single, bool fortran)
{
  QCString result("La documentació d'aquest");
  result += generatedWord(compType, fortran);
  result += " es va generar a partir del";
  // Article, adjective and noun must agree in number, so the plural "s" is added in three places,
  // all steered by the same flag. Changing one without the others breaks the agreement.
  if (!single) result += "s";
  result += " següent";
  if (!single) result += "s";
  result += " fitxer";
  // The noun's plural ending is joined with the closing colon here, so both forms end in ":".
  result += single ? ":" : "s:";
  return result;
}

// ---- identification -------------------------------------------------------

QCString TranslatorCatalan::idLanguage() { return "catalan"; }
QCString TranslatorCatalan::latexLanguageSupportCommand() { return "\\usepackage[catalan]{babel}\n"; }
// The literals in this source contain accented letters, so the encoding it is saved in has to
// agree with this name; otherwise words like "Índex" would come out garbled.
QCString TranslatorCatalan::idLanguageCharset() { return "utf-8"; }

QCString TranslatorCatalan::trLegendDocs()
{
  // Adjacent literals are merged before any + is applied, so this is a sum of just three parts:
  // the text up to "graph_legend.", the configured image format, and the remainder. A format of
  // "png" therefore gives src="graph_legend.png"; the dot is already in the first part.
  return "Aquesta pàgina explica com s'interpreten els gràfics generats per lumenta.<p>\n"
         "Considera aquest exemple:\n"
         "\\code\n"
         "/*! Classe invisible, tallada perquè el gràfic s'ha truncat */\n"
         "class Invisible { };\n\n"
         "/*! Classe truncada, la seva relació d'herència està amagada */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Classe sense comentari de documentació */\n"
         "class Undocumented { };\n\n"
         "/*! Classe heretada públicament */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! Una classe plantilla */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Classe heretada amb herència protegida */\n"
         "class ProtectedBase { };\n\n"
         "/*! Classe heretada privadament */\n"
         "class PrivateBase { };\n\n"
         "/*! Classe usada per la classe Inherited */\n"
         "class Used { };\n\n"
         "/*! Classe que hereta d'altres classes */\n"
         "class Inherited : public PublicBase,\n"
         "                  protected ProtectedBase,\n"
         "                  private PrivateBase,\n"
         "                  public Undocumented,\n"
         "                  public Templ<int>\n"
         "{\n"
         "  private:\n"
         "    Used *m_usedClass;\n"
         "};\n"
         "\\endcode\n"
         "Resultarà el gràfic següent:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center>\n"
         "<p>\n"
         "Les caixes del gràfic tenen el significat següent:\n"
         "<ul>\n"
         "<li>Una caixa negra plena representa l'estructura o classe per la qual s'ha generat el gràfic.\n"
         "<li>Una caixa amb la vora negra representa una estructura o classe documentada.\n"
         "<li>Una caixa amb la vora verda representa una estructura o classe no documentada.\n"
         "<li>Una caixa amb la vora vermella representa una estructura o classe documentada de la qual "
         "no es mostren totes les relacions d'herència o d'inclusió. El gràfic es trunca si no cap "
         "dins dels límits especificats.\n"
         "</ul>\n"
         "Les fletxes tenen el significat següent:\n"
         "<ul>\n"
         "<li>Una fletxa blau fosc representa una relació d'herència pública entre dues classes.\n"
         "<li>Una fletxa verd fosc representa una herència protegida.\n"
         "<li>Una fletxa vermell fosc representa una herència privada.\n"
         "<li>Una fletxa puntejada lila indica que una classe és continguda o usada per una altra classe. "
         "La fletxa s'etiqueta amb les variables a través de les quals s'accedeix a la classe.\n"
         "<li>Una fletxa puntejada groga indica la relació entre una instància d'una plantilla i la "
         "plantilla de la qual s'ha instanciat. La fletxa s'etiqueta amb els paràmetres de la plantilla "
         "de la instància.\n"
         "</ul>\n";
}

QCString TranslatorCatalan::trRelatedFunctions() { return "Funcions Associades"; }

QCString TranslatorCatalan::trRelatedSubscript() { return "(Remarcar que aquestes funcions no són funcions membre.)"; }

QCString TranslatorCatalan::trDetailedDescription() { return "Descripció Detallada"; }

QCString TranslatorCatalan::trMemberTypedefDocumentation() { return "Documentació de les Definicions de Tipus Membre"; }

QCString TranslatorCatalan::trMemberEnumerationDocumentation() { return "Documentació de les Enumeracions Membre"; }

QCString TranslatorCatalan::trMemberFunctionDocumentation() { return "Documentació de les Funcions Membre"; }

QCString TranslatorCatalan::trMemberDataDocumentation()
{
  // optimizeForC() is asked on each call and the answer is not kept, here as in the other methods
  // that choose between C wording and class wording.
  return optimizeForC() ? "Documentació dels Camps" : "Documentació de les Dades Membre";
}

QCString TranslatorCatalan::trMore() { return "Més..."; }

QCString TranslatorCatalan::trListOfAllMembers() { return "Llista de tots els membres"; }

QCString TranslatorCatalan::trMemberList() { return "Llista dels Membres"; }

// A sentence opening rather than a whole sentence: it ends in "de " so that a name can follow, and
// the final blank must stay.
QCString TranslatorCatalan::trThisIsTheListOfAllMembers() { return "Aquesta és la llista complerta dels membres de "; }

// A continuation, hence the comma in front with no blank before it, and the full stop that closes
// the sentence.
QCString TranslatorCatalan::trIncludingInheritedMembers() { return ", incloent tots els membres heretats."; }

// Gives a complete sentence with an optional project part. For "Foo" it reads "Generat
// automàticament per Lumenta per a Foo a partir del codi font."; for null the words " per a Foo"
// are missing and the rest is unchanged.
QCString TranslatorCatalan::trGeneratedAutomatically(const char *s)
{
  QCString result("Generat automàticament per Lumenta");
  // The test is for null only, so an empty name still adds " per a ". Wrapping the literal in
  // QCString is required, since two plain char pointers cannot be added.
  if (s) result += QCString(" per a ") + s;
  result += " a partir del codi font.";
  return result;
}

QCString TranslatorCatalan::trEnumName() { return "nom de la enumeració"; }

QCString TranslatorCatalan::trEnumValue() { return "valor enumerat"; }

QCString TranslatorCatalan::trDefinedIn() { return "definit a"; }

QCString TranslatorCatalan::trModules() { return "Mòduls"; }

QCString TranslatorCatalan::trClassHierarchy() { return "Jerarquia de Classes"; }

// C wording speaks of data structures, as C has no classes; the same choice recurs in the list,
// index, documentation and section titles for compounds.
QCString TranslatorCatalan::trCompoundList() { return optimizeForC() ? "Estructures de Dades" : "Llista de Classes"; }

QCString TranslatorCatalan::trFileList() { return "Llista dels Fitxers"; }

QCString TranslatorCatalan::trCompoundMembers() { return optimizeForC() ? "Camps de Dades" : "Membres de Classes"; }

QCString TranslatorCatalan::trFileMembers() { return optimizeForC() ? "Globals" : "Membres de Fitxers"; }

QCString TranslatorCatalan::trRelatedPages() { return "Pàgines Relacionades"; }

QCString TranslatorCatalan::trExamples() { return "Exemples"; }

QCString TranslatorCatalan::trSearch() { return "Cerca"; }

QCString TranslatorCatalan::trClassHierarchyDescription()
{
  return "Aquesta llista d'herència està ordenada toscament, però no completa, de forma alfabètica:";
}

// Drops "documentats " when extractAll is set, because the list then is not limited to documented
// files.
QCString TranslatorCatalan::trFileListDescription(bool extractAll)
{
  return withPiece("Aquesta és la llista de tots els fitxers ", extractAll, "documentats ",
                   "acompanyats amb breus descripcions:");
}

QCString TranslatorCatalan::trCompoundListDescription()
{
  return optimizeForC()
             ? "Aquestes són les estructures de dades acompanyades amb breus descripcions:"
             : "Aquestes són les classes, estructures, unions i interfícies acompanyades amb breus descripcions:";
}

// Puts the sentence together from two independent choices, C or not and extractAll or not, which
// gives four texts. For C without extractAll it reads "Aquesta és la llista de tots els camps
// d'estructures i unions documentats amb enllaços a la documentació de l'estructura/unió per a
// cada camp:".
QCString TranslatorCatalan::trCompoundMembersDescription(bool extractAll)
{
  QCString result("Aquesta és la llista de tots els ");
  // Both nouns are masculine plural, which is why one form, "documentats", can serve them below. A
  // feminine noun here would need its own form.
  result += optimizeForC() ? "camps d'estructures i unions" : "membres de classe";
  // The blank is in front because neither noun above ends with one, and the piece below starts
  // with its own.
  if (!extractAll) result += " documentats";
  result += " amb enllaços a ";
  bool c = optimizeForC();
  // Without extractAll the text promises links to the documentation; with it, links to the
  // structures or classes the members belong to. The promise has to change together with the word
  // "documentats" above, since both follow the same flag.
  if (!extractAll)
    result +=
        c ? "la documentació de l'estructura/unió per a cada camp:" : "la documentació de la classe per a cada membre:";
  else
    result += c ? "les estructures/unions a que pertanyen:" : "les classes a que pertanyen:";
  return result;
}

// Builds the introduction to the file members list: what is listed first, then where the links
// lead. Outside C with extractAll set it reads "Aquesta és la llista de tots els membres de
// fitxers amb enllaços als fitxers als quals corresponen:".
QCString TranslatorCatalan::trFileMembersDescription(bool extractAll)
{
  QCString result("Aquesta és la llista de ");
  // The two branches cannot share one piece, because the adjective has to agree with its noun:
  // "documentades" for the feminine list of functions and variables, "documentats" for the
  // masculine "membres". The rest is empty, as both branches continue with the same words below.
  if (optimizeForC())
    result += withPiece("totes les funcions, variables, definicions, enumeracions, i definicions de tipus", extractAll,
                        " documentades", "");
  else
    result += withPiece("tots els membres de fitxers", extractAll, " documentats", "");
  result += " amb enllaços ";
  // The preposition is part of each alternative ("als fitxers", "a la documentació"), so the words
  // before it must stop at "enllaços ".
  result += extractAll ? "als fitxers als quals corresponen:" : "a la documentació:";
  return result;
}

QCString TranslatorCatalan::trExamplesDescription() { return "Aquesta és la llista de tots els exemples:"; }

QCString TranslatorCatalan::trRelatedPagesDescription()
{
  return "Aquesta és la llista de totes les pàgines de documentació associades:";
}

QCString TranslatorCatalan::trModulesDescription() { return "Aquesta és la llista de mòduls:"; }

QCString TranslatorCatalan::trDocumentation() { return "Documentació"; }

QCString TranslatorCatalan::trModuleIndex() { return "Índex de Mòduls"; }

QCString TranslatorCatalan::trHierarchicalIndex() { return "Índex Jeràrquic"; }

QCString TranslatorCatalan::trCompoundIndex()
{
  return optimizeForC() ? "Índex d'Estructures de Dades" : "Índex de Classes";
}

QCString TranslatorCatalan::trFileIndex() { return "Índex de Fitxers"; }

QCString TranslatorCatalan::trModuleDocumentation() { return "Documentació dels Mòduls"; }

QCString TranslatorCatalan::trClassDocumentation()
{
  return optimizeForC() ? "Documentació de les Estructures de Dades" : "Documentació de les Classes";
}

QCString TranslatorCatalan::trFileDocumentation() { return "Documentació dels Fitxers"; }

QCString TranslatorCatalan::trExampleDocumentation() { return "Documentació dels Exemples"; }

QCString TranslatorCatalan::trPageDocumentation() { return "Documentació de les Pàgines"; }

QCString TranslatorCatalan::trReferenceManual() { return "Manual de Referència"; }

QCString TranslatorCatalan::trDefines() { return "Definicions"; }

QCString TranslatorCatalan::trFuncProtos() { return "Prototipus de Funcions"; }

QCString TranslatorCatalan::trTypedefs() { return "Definicions de Tipus"; }

QCString TranslatorCatalan::trEnumerations() { return "Enumeracions"; }

QCString TranslatorCatalan::trFunctions() { return "Funcions"; }

QCString TranslatorCatalan::trVariables() { return "Variables"; }

QCString TranslatorCatalan::trEnumerationValues() { return "Valors de les Enumeracions"; }

QCString TranslatorCatalan::trDefineDocumentation() { return "Documentació de les Definicions"; }

QCString TranslatorCatalan::trFunctionPrototypeDocumentation() { return "Documentació de les Funcions Prototipus"; }

QCString TranslatorCatalan::trTypedefDocumentation() { return "Documentació de les Definicions de Tipus"; }

QCString TranslatorCatalan::trEnumerationTypeDocumentation() { return "Documentació de les Enumeracions"; }

QCString TranslatorCatalan::trFunctionDocumentation() { return "Documentació de les Funcions"; }

QCString TranslatorCatalan::trVariableDocumentation() { return "Documentació de les Variables"; }

QCString TranslatorCatalan::trCompounds() { return optimizeForC() ? "Estructures de Dades" : "Classes"; }

// Gives an opening that stops at "per", ready for the name of the generator to be added after it.
// With a project "Foo" it reads "Generat a", the date, then "per a Foo per"; without one the
// middle part is left out.
QCString TranslatorCatalan::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = "Generat a " + text(date);
  // Null means no project and skips the phrase. The date has no such test and goes through text()
  // in every case.
  if (projName) result += QCString(" per a ") + projName;
  result += " per";
  return result;
}

QCString TranslatorCatalan::trWrittenBy() { return "escrit per"; }

QCString TranslatorCatalan::trClassDiagram(const char *clName)
{
  // At least one operand of + must be a class object for this to compile; text() provides it, so
  // the name cannot simply be replaced by the bare pointer. The same holds for the other texts
  // built around a name.
  return "Diagrama d'Herència per a " + text(clName) + ":";
}

QCString TranslatorCatalan::trForInternalUseOnly() { return "Tan sols per a ús intern."; }

QCString TranslatorCatalan::trWarning() { return "Atenció"; }

QCString TranslatorCatalan::trVersion() { return "Versió"; }

QCString TranslatorCatalan::trDate() { return "Data"; }

QCString TranslatorCatalan::trReturns() { return "Retorna"; }

QCString TranslatorCatalan::trSeeAlso() { return "Mireu també"; }

QCString TranslatorCatalan::trParameters() { return "Paràmetres"; }

QCString TranslatorCatalan::trExceptions() { return "Excepcions"; }

QCString TranslatorCatalan::trGeneratedBy() { return "Generat per"; }

QCString TranslatorCatalan::trNamespaceList() { return "Llista d'espais de noms"; }

QCString TranslatorCatalan::trNamespaceListDescription(bool extractAll)
{
  // Lead and piece both end in a blank here, so the sentence is evenly spaced with or without
  // "documentats ".
  return withPiece("Aquests són tots els espais de noms ", extractAll, "documentats ", "amb breus descripcions:");
}

QCString TranslatorCatalan::trFriends() { return "Funcions Amigues"; }

QCString TranslatorCatalan::trRelatedFunctionDocumentation()
{
  return "Documentació de funcions amigues i relacionades";
}

QCString TranslatorCatalan::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                                bool isTemplate)
{
  // The last argument selects the class wording; trCompoundReferenceFortran() makes the same call
  // with true. A change to the builder therefore shows in both titles.
  return compoundReference(clName, compType, isTemplate, false);
}

QCString TranslatorCatalan::trFileReference(const char *fileName) { return "Referència del Fitxer " + text(fileName); }

QCString TranslatorCatalan::trNamespaceReference(const char *namespaceName)
{
  return "Referència de l'Espai de Noms " + text(namespaceName);
}

QCString TranslatorCatalan::trPublicMembers() { return "Mètodes públics"; }

QCString TranslatorCatalan::trPublicSlots() { return "Slots públics"; }

QCString TranslatorCatalan::trSignals() { return "Senyals"; }

QCString TranslatorCatalan::trStaticPublicMembers() { return "Mètodes Públics Estàtics"; }

QCString TranslatorCatalan::trProtectedMembers() { return "Mètodes Protegits"; }

QCString TranslatorCatalan::trProtectedSlots() { return "Slots Protegits"; }

QCString TranslatorCatalan::trStaticProtectedMembers() { return "Mètodes Protegits Estàtics"; }

QCString TranslatorCatalan::trPrivateMembers() { return "Mètodes Privats"; }

QCString TranslatorCatalan::trPrivateSlots() { return "Slots Privats"; }

QCString TranslatorCatalan::trStaticPrivateMembers() { return "Mètodes Privats Estàtics"; }

// Fixes the Catalan separators for lists: a comma between entries and " i " ("and") as the other
// one, each with its blanks included. The inherits, reimplemented and implemented sentences all
// get their list from here, so a change of separator reaches every one of them.
QCString TranslatorCatalan::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " i "); }

// The words around the list supply the blank before it and the full stop after it; the count is
// handed on unchecked. The sibling sentences further down follow the same pattern.
QCString TranslatorCatalan::trInheritsList(int numEntries) { return "Hereta de " + trWriteList(numEntries) + "."; }

QCString TranslatorCatalan::trInheritedByList(int numEntries) { return "Heretat per " + trWriteList(numEntries) + "."; }

QCString TranslatorCatalan::trReimplementedFromList(int numEntries)
{
  return "Reimplementat de " + trWriteList(numEntries) + ".";
}

QCString TranslatorCatalan::trReimplementedInList(int numEntries)
{
  return "Reimplementat a " + trWriteList(numEntries) + ".";
}

QCString TranslatorCatalan::trNamespaceMembers() { return "Membres de l'Espai de Noms"; }

QCString TranslatorCatalan::trNamespaceMemberDescription(bool extractAll)
{
  // The rest already ends in "enllaços a ", so whatever is appended next must start with its
  // article and no blank.
  QCString result = withPiece("Aquesta és la llista de tots els membres de l'espai de noms ", extractAll,
                              "documentats ", "amb enllaços a ");
  result += extractAll ? "la documentació de l'espai de noms de cada membre:" : "l'espai de noms al qual corresponen:";
  return result;
}

QCString TranslatorCatalan::trNamespaceIndex() { return "Índex d'Espais de Noms"; }

QCString TranslatorCatalan::trNamespaceDocumentation() { return "Documentació de l'Espai de Noms"; }

QCString TranslatorCatalan::trNamespaces() { return "Espais de Noms"; }

QCString TranslatorCatalan::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  // False selects the class words, such as "a classe", in the shared sentence; the Fortran method
  // passes true.
  return generatedFromFiles(compType, single, false);
}

QCString TranslatorCatalan::trAlphabeticalList() { return "Llista Alfabètica"; }

QCString TranslatorCatalan::trReturnValues() { return "Valors de retorn"; }

QCString TranslatorCatalan::trMainPage() { return "Pàgina principal"; }

QCString TranslatorCatalan::trPageAbbreviation() { return "p."; }

// The markers are part of the returned text and nothing is filled in here: @0 stands at the place
// of the line and @1 at the place of the file. A rewording may move them, but must keep both and
// their numbers.
QCString TranslatorCatalan::trDefinedAtLineInSourceFile() { return "Definició a la línia @0 del fitxer @1."; }

// With no line to mention, the file is @0 here, not @1 as in the longer sentence above.
QCString TranslatorCatalan::trDefinedInSourceFile() { return "Definició al fitxer @0."; }

QCString TranslatorCatalan::trDeprecated() { return "Antiquat"; }

QCString TranslatorCatalan::trCollaborationDiagram(const char *clName)
{
  return "Diagrama de col·laboració per a " + text(clName) + ":";
}

QCString TranslatorCatalan::trInclDepGraph(const char *fName)
{
  return "Inclou el graf de dependències per a " + text(fName) + ":";
}

QCString TranslatorCatalan::trConstructorDocumentation() { return "Documentació del Constructor i el Destructor"; }

QCString TranslatorCatalan::trGotoSourceCode() { return "Veure el codi font d'aquest fitxer."; }

QCString TranslatorCatalan::trGotoDocumentation() { return "Veure la documentació d'aquest fitxer."; }

QCString TranslatorCatalan::trPrecondition() { return "Precondició"; }

QCString TranslatorCatalan::trPostcondition() { return "Postcondició"; }

QCString TranslatorCatalan::trInvariant() { return "Invariant"; }

QCString TranslatorCatalan::trInitialValue() { return "Valor inicial:"; }

QCString TranslatorCatalan::trCode() { return "codi"; }

QCString TranslatorCatalan::trGraphicalHierarchy() { return "Jerarquia Gràfica de la Classe"; }

QCString TranslatorCatalan::trGotoGraphicalHierarchy() { return "Veure la jerarquia gràfica de la classe"; }

QCString TranslatorCatalan::trGotoTextualHierarchy() { return "Veure la jerarquia textual de la classe"; }

QCString TranslatorCatalan::trPageIndex() { return "Índex de Pàgines"; }

QCString TranslatorCatalan::trNote() { return "Nota"; }

QCString TranslatorCatalan::trPublicTypes() { return "Tipus Públics"; }

// Of the attribute headings this one alone has a C form, the plain "Camps de Dades"; the static,
// protected and private ones keep their wording whatever the mode.
QCString TranslatorCatalan::trPublicAttribs() { return optimizeForC() ? "Camps de Dades" : "Atributs Públics"; }

QCString TranslatorCatalan::trStaticPublicAttribs() { return "Atributs Públics Estàtics"; }

QCString TranslatorCatalan::trProtectedTypes() { return "Tipus Protegits"; }

QCString TranslatorCatalan::trProtectedAttribs() { return "Atributs Protegits"; }

QCString TranslatorCatalan::trStaticProtectedAttribs() { return "Atributs Protegits Estàtics"; }

QCString TranslatorCatalan::trPrivateTypes() { return "Tipus Privats"; }

QCString TranslatorCatalan::trPrivateAttribs() { return "Atributs Privats"; }

QCString TranslatorCatalan::trStaticPrivateAttribs() { return "Atributs Privats Estàtics"; }

QCString TranslatorCatalan::trTodo() { return "Per fer"; }

QCString TranslatorCatalan::trTodoList() { return "Llista de coses per fer"; }

QCString TranslatorCatalan::trReferencedBy() { return "Referenciat a"; }

QCString TranslatorCatalan::trRemarks() { return "Remarca"; }

// Gives the same word as trWarning(), so the two headings cannot be told apart by their text.
QCString TranslatorCatalan::trAttention() { return "Atenció"; }

QCString TranslatorCatalan::trInclByDepGraph()
{
  return "Aquest gràfic mostra quins fitxers inclouen, de forma directa o indirecta, aquest fitxer:";
}

QCString TranslatorCatalan::trSince() { return "Des de"; }

QCString TranslatorCatalan::trLegendTitle() { return "Llegenda del Gràfic"; }

QCString TranslatorCatalan::trLegend() { return "llegenda"; }

QCString TranslatorCatalan::trTest() { return "Prova"; }

QCString TranslatorCatalan::trTestList() { return "Llista de proves"; }

QCString TranslatorCatalan::trDCOPMethods() { return "Mètodes DCOP"; }

QCString TranslatorCatalan::trProperties() { return "Propietats"; }

QCString TranslatorCatalan::trPropertyDocumentation() { return "Documentació de les Propietats"; }

// Repeats the wording and the C choice of trCompounds(); change both if the term is to stay
// uniform.
QCString TranslatorCatalan::trClasses() { return optimizeForC() ? "Estructures de Dades" : "Classes"; }

QCString TranslatorCatalan::trPackage(const char *name) { return "Paquet " + text(name); }

QCString TranslatorCatalan::trPackageList() { return "Llista de Paquets"; }

QCString TranslatorCatalan::trPackageListDescription()
{
  return "Aquesta és la llista de paquets, amb una breu descripció (si se'n disposa):";
}

QCString TranslatorCatalan::trPackages() { return "Paquets"; }

QCString TranslatorCatalan::trDefineValue() { return "Valor:"; }

QCString TranslatorCatalan::trBug() { return "Error"; }

QCString TranslatorCatalan::trBugList() { return "Llista d'Errors"; }

QCString TranslatorCatalan::trRTFansicp() { return "1252"; }

QCString TranslatorCatalan::trRTFCharSet() { return "0"; }

QCString TranslatorCatalan::trRTFGeneralIndex() { return "Índex"; }

QCString TranslatorCatalan::trClass(bool first_capital, bool singular)
{
  // The arguments are the stem with a capital, the stem in lower case, the singular ending and the
  // plural ending. "Classe" is already the full singular, so its singular ending is empty and the
  // plural only adds "s".
  return noun(first_capital, singular, "Classe", "classe", "", "s");
}

QCString TranslatorCatalan::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Fitxer", "fitxer", "", "s");
}

QCString TranslatorCatalan::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Namespace", "namespace", "", "s");
}

QCString TranslatorCatalan::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Grup", "grup", "", "s");
}

QCString TranslatorCatalan::trPage(bool first_capital, bool singular)
{
  // The stem stops before the vowel that changes: "Pàgin" takes "a" for "Pàgina" and "es" for
  // "Pàgines". Passing the whole word with "s" would give the wrong plural "Pàginas".
  return noun(first_capital, singular, "Pàgin", "pàgin", "a", "es");
}

QCString TranslatorCatalan::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Membre", "membre", "", "s");
}

QCString TranslatorCatalan::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Global", "global", "", "s");
}

QCString TranslatorCatalan::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Autor", "autor", "", "s");
}

QCString TranslatorCatalan::trReferences() { return "Referències"; }

QCString TranslatorCatalan::trImplementedFromList(int numEntries)
{
  // Active form, for the side that does the implementing; trImplementedInList() has the passive
  // "Implementat a" for the opposite direction.
  return "Implementa " + trWriteList(numEntries) + ".";
}

QCString TranslatorCatalan::trImplementedInList(int numEntries)
{
  return "Implementat a " + trWriteList(numEntries) + ".";
}

QCString TranslatorCatalan::trRTFTableOfContents() { return "Taula de Continguts"; }

QCString TranslatorCatalan::trDeprecatedList() { return "Llista d'Antiquats"; }

QCString TranslatorCatalan::trEvents() { return "Esdeveniments"; }

QCString TranslatorCatalan::trEventDocumentation() { return "Documentació dels Esdeveniments"; }

QCString TranslatorCatalan::trPackageTypes() { return "Tipus de paquets"; }

QCString TranslatorCatalan::trPackageMembers() { return "Funcions de Paquet"; }

QCString TranslatorCatalan::trStaticPackageMembers() { return "Funcions Estàtiques de Paquet"; }

QCString TranslatorCatalan::trPackageAttribs() { return "Atributs de Paquet"; }

QCString TranslatorCatalan::trStaticPackageAttribs() { return "Atributs Estàtics de Paquet"; }

QCString TranslatorCatalan::trAll() { return "Tot"; }

// Differs from trCallerGraph() by one small word: "d'aquesta" is for the calls this function
// makes, "a aquesta" for the calls made to it. Mixing them up reverses the meaning of the caption.
QCString TranslatorCatalan::trCallGraph() { return "Gràfic de crides d'aquesta funció:"; }

QCString TranslatorCatalan::trSearchForIndex() { return "Cerca"; }

QCString TranslatorCatalan::trSearchResultsTitle() { return "Resultats de la Búsqueda"; }

// Chooses among three sentences, because none, one and several documents need different grammar in
// Catalan.
QCString TranslatorCatalan::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "No s'ha trobat cap document.";
  if (numDocuments == 1) return "Trobat <b>1</b> document.";
  // Reached for each count other than 0 and 1. The number is not inserted here: for 7 documents
  // the text still contains $num, which has to survive any rewording.
  return "Trobats <b>$num</b> documents. Mostrant els millors resultats primer.";
}

QCString TranslatorCatalan::trSearchMatches() { return "Coincidències:"; }

// The name is taken by non-const reference but is only read, and it is added directly, without
// text().
QCString TranslatorCatalan::trSourceFile(QCString &filename) { return "Fitxer de Codi " + filename; }

QCString TranslatorCatalan::trDirIndex() { return "Jerarquia de Directoris"; }

QCString TranslatorCatalan::trDirDocumentation() { return "Documentació dels Directoris"; }

QCString TranslatorCatalan::trDirectories() { return "Directoris"; }

QCString TranslatorCatalan::trDirDescription()
{
  return "Aquesta jerarquia de directoris està ordenada toscament, però no completa, de forma alfabètica:";
}

QCString TranslatorCatalan::trDirReference(const char *dirName) { return "Referència del Directori " + text(dirName); }

QCString TranslatorCatalan::trDir(bool first_capital, bool singular)
{
  // Regular noun: the stem is the singular and "s" makes the plural.
  return noun(first_capital, singular, "Directori", "directori", "", "s");
}

QCString TranslatorCatalan::trOverloadText()
{
  return "Aquesta és una funció membre sobrecarregada, proporcionada per conveniència. Es diferencia de la funció anterior només en els arguments que accepta.";
}

QCString TranslatorCatalan::trCallerGraph() { return "Gràfic de crides a aquesta funció:"; }

QCString TranslatorCatalan::trEnumerationValueDocumentation() { return "Documentació dels Enumeradors"; }

// The Fortran variants have fixed wording and do not ask optimizeForC(), unlike the general
// methods they correspond to.
QCString TranslatorCatalan::trMemberFunctionDocumentationFortran()
{
  return "Documentació de les Funcions/Subrutines Membre";
}

QCString TranslatorCatalan::trCompoundListFortran() { return "Llista de Tipus de Dades"; }

QCString TranslatorCatalan::trCompoundMembersFortran() { return "Camps de Dades"; }

QCString TranslatorCatalan::trCompoundListDescriptionFortran()
{
  return "Aquests són els tipus de dades acompanyats amb breus descripcions:";
}

QCString TranslatorCatalan::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // Here the blank sits in front of both the piece and the rest, while the lead ends without one.
  // Leaving out " documentats" thus gives "tipus de dades amb enllaços a " with single blanks.
  QCString result = withPiece("Aquesta és la llista de tots els membres de tipus de dades", extractAll, " documentats",
                              " amb enllaços a ");
  // Same rule as in trCompoundMembersDescription(): with extractAll the links are said to go to
  // the types themselves, otherwise to their documentation.
  result +=
      extractAll ? "els tipus de dades a que pertanyen:" : "la documentació del tipus de dades per a cada membre:";
  return result;
}

QCString TranslatorCatalan::trCompoundIndexFortran() { return "Índex de Tipus de Dades"; }

QCString TranslatorCatalan::trTypeDocumentation() { return "Documentació dels Tipus de Dades"; }

QCString TranslatorCatalan::trSubprograms() { return "Funcions/Subrutines"; }

QCString TranslatorCatalan::trSubprogramDocumentation() { return "Documentació de les Funcions/Subrutines"; }

QCString TranslatorCatalan::trDataTypes() { return "Tipus de Dades"; }

QCString TranslatorCatalan::trModulesList() { return "Llista de Mòduls"; }

QCString TranslatorCatalan::trModulesListDescription(bool extractAll)
{
  return withPiece("Aquesta és la llista de tots els mòduls ", extractAll, "documentats ", "amb breus descripcions:");
}

QCString TranslatorCatalan::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType,
                                                       bool isTemplate)
{
  // True switches Class to "Mòdul" and Struct to "Tipus"; for another kind the title equals the
  // one from trCompoundReference().
  return compoundReference(clName, compType, isTemplate, true);
}

QCString TranslatorCatalan::trModuleReference(const char *namespaceName)
{
  return "Referència del Mòdul " + text(namespaceName);
}

QCString TranslatorCatalan::trModulesMembers() { return "Membres del Mòdul"; }

QCString TranslatorCatalan::trModulesMemberDescription(bool extractAll)
{
  QCString result =
      withPiece("Aquesta és la llista de tots els membres del mòdul", extractAll, " documentats", " amb enllaços a ");
  // The other way round from the namespace text, as the translation has it.
  result += extractAll ? "els mòduls a que pertanyen:" : "la documentació del mòdul per a cada membre:";
  return result;
}

QCString TranslatorCatalan::trModulesIndex() { return "Índex de Mòduls"; }

QCString TranslatorCatalan::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Mòdul", "mòdul", "", "s");
}

QCString TranslatorCatalan::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  // With true, a Class is spoken of as "aquest mòdul" and a Struct as "aquest tipus", both
  // masculine, so no "a" is added to "aquest".
  return generatedFromFiles(compType, single, true);
}

QCString TranslatorCatalan::trType(bool first_capital, bool singular)
{
  // "Tipus" is the same in singular and plural, hence two empty endings; an "s" here would produce
  // a word that does not exist.
  return noun(first_capital, singular, "Tipus", "tipus", "", "");
}

QCString TranslatorCatalan::trSubprogram(bool first_capital, bool singular)
{
  // Like trPage(), the stem leaves off the changing vowel: "Subprograma" in the singular,
  // "Subprogrames" in the plural.
  return noun(first_capital, singular, "Subprogram", "subprogram", "a", "es");
}

QCString TranslatorCatalan::trTypeConstraints() { return "Restriccions de Tipus"; }

// The name comes first here, so the label carries the blank in front of it.
QCString TranslatorCatalan::trDirRelation(const char *name) { return text(name) + " Relació"; }

QCString TranslatorCatalan::trLoading() { return "Carregant..."; }

QCString TranslatorCatalan::trGlobalNamespace() { return "Espai de Noms Global"; }

QCString TranslatorCatalan::trSearching() { return "Cercant..."; }

QCString TranslatorCatalan::trNoMatches() { return "Sense coincidències"; }

QCString TranslatorCatalan::trDirDependency(const char *name)
{
  // The same words as trDirDepGraph() but without the closing colon; keep the two in step when
  // rewording.
  return "Graf de dependència de directoris per a " + text(name);
}

QCString TranslatorCatalan::trFileIn(const char *name) { return "Fitxer a " + text(name); }

QCString TranslatorCatalan::trIncludesFileIn(const char *name) { return "Inclou fitxer a " + text(name); }

// Formats a date as day name, month name, day and year, with the time added on request. A
// dayOfWeek of 2 and a month of 3 give "Dt Mar"; 9 hours, 7 minutes and 0 seconds give "
// 09:07:00". The numbers for day, year and time are printed as passed, without a range check.
QCString TranslatorCatalan::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                                       bool includeTime)
{
  // Ordered from Monday, with dayOfWeek counted from 1, so Sunday is 7. A caller that counts
  // Sunday as 0 would get "?". The order and the seven entries must match the range test below.
  static const char *const days[] = {"Dl", "Dt", "Dc", "Dj", "Dv", "Ds", "Dg"};
  // January is month 1 and is found at index 0. The test below relies on exactly twelve entries.
  static const char *const months[] = {"Gen", "Feb", "Mar", "Abr", "Mai", "Jun",
                                       "Jul", "Ago", "Sep", "Oct", "Nov", "Dec"};
  // Anything but a calendar value gets a "?", never a read outside the tables.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // The range is tested before the subtraction is used as an index: 12 reads the last entry, while
  // 0 or 13 would point outside the table and so give "?".
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  // The day has no leading zero, unlike the parts of the time: the fifth is printed as "5".
  sdate.sprintf("%s %s %d %d", dayName, monthName, day, year);
  if (includeTime)
  {
    QCString stime;
    // The precision in %.2d pads to at least two digits, so 7 becomes "07". The blank at the start
    // of the format separates the time from the year, and is absent along with it when no time is
    // wanted.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

QCString TranslatorCatalan::trCiteReferences() { return "Referències Bibliogràfiques"; }

QCString TranslatorCatalan::trCopyright() { return "Copyright"; }

QCString TranslatorCatalan::trDirDepGraph(const char *name)
{
  // Ends in a colon, as do the other graph captions built around a name, such as
  // trCollaborationDiagram().
  return "Graf de dependència de directoris per a " + text(name) + ":";
}
