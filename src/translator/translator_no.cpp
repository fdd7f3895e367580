// Compiled into ISO-8859-1, the set idLanguageCharset names.
#include "translator/translator_no.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// Supplies the Norwegian wording for generated documentation: headings, labels and whole
// sentences, each returned as a fresh QCString. The methods keep no state and can be called in any
// order; a result depends only on the arguments and, in some methods, on the options, through
// optimizeForC() for C wording or DOT_IMAGE_FORMAT for the legend picture. Sentences that share a
// shape are assembled from common pieces: listOfAll for index introductions, kindWord for compound
// kinds, noun for singular and plural, and trWriteList for lists of names. Some results are
// fragments or hold markers such as @0, so their spaces, punctuation and markers matter as much as
// the words.
#define NO TranslatorNorwegian

// "Her er en liste over alle ", "dokumenterte " unless everything is
// extracted, then the rest.
static QCString listOfAll(bool extractAll, const char *rest)
{
  // Four arguments select the helper overload, so this is not a recursive call. With extractAll
  // false and the rest "filer med korte beskrivelser:" the result is "Her er en liste over alle
  // dokumenterte filer med korte beskrivelser:"; with true, "dokumenterte " drops out. Both fixed
  // pieces end in a space, so the rest must start without one.
  return listOfAll("Her er en liste over alle ", extractAll, "dokumenterte ", rest);
}

// The words of a compound kind; Service, Singleton and unknown kinds have none.
static const char *kindWord(CompoundTypeScope::CompoundType compType, bool title)
{
  // One row per kind and nothing in a row to label it, so the row order has to agree with how
  // compoundKindWord maps a kind to a row. Column 0 is for titles and carries its own leading
  // space, because it is appended straight after a name. Column 1 is for running text and has
  // none, because the sentence before it already ends in a space.
  static const char *const words[][2] = {
      {" Klasse", "denne klasse"},         {" Struct", "denne struct"},     {" Union", "denne union"},
      {" Grensesnitt", "dette interface"}, {" Protocol", "denne protocol"}, {" Category", "denne category"},
      {" Unntak", "dette unntak"},
  };
  // Turns the flag into the column: a title reads column 0, a sentence column 1.
  return compoundKindWord(words, compType, title ? 0 : 1);
}

// ---- identification -------------------------------------------------------

QCString NO::idLanguage() { return "norwegian"; }
// Two preamble lines, each ended by its own newline so that whatever is written next starts on a
// fresh line. babel switches hyphenation and LaTeX's built-in captions to Norwegian; the T1 font
// encoding has å and ø as single glyphs, which lets words containing them be hyphenated.
QCString NO::latexLanguageSupportCommand() { return "\\usepackage[norwegian]{babel}\n\\usepackage[T1]{fontenc}\n"; }
// This is only a label and converts nothing. Changing it without also changing the encoding of the
// compiled literals would make readers decode the ø in "Søk" as something else.
QCString NO::idLanguageCharset() { return "iso-8859-1"; }

// ---- base texts -----------------------------------------------------------

QCString NO::trRelatedFunctions() { return "Relaterte funksjoner"; }
QCString NO::trRelatedSubscript() { return "(Merk at disse ikke er medlemsfunksjoner.)"; }
QCString NO::trDetailedDescription() { return "Detaljert beskrivelse"; }
QCString NO::trMemberTypedefDocumentation() { return "Medlemstypedef-dokumentasjon"; }
QCString NO::trMemberEnumerationDocumentation() { return "Medlemsenum-dokumentasjon"; }
QCString NO::trMemberFunctionDocumentation() { return "Medlemsfunksjon-dokumentasjon"; }
// C wording speaks of fields ("felt") where the default speaks of members. The option is asked at
// each call and not remembered, so the result follows the current setting.
QCString NO::trMemberDataDocumentation() { return optimizeForC() ? "Feltdokumentasjon" : "Medlemsdata-dokumentasjon"; }
QCString NO::trMore() { return "Mer..."; }
QCString NO::trListOfAllMembers() { return "Liste over alle medlemmene"; }
QCString NO::trMemberList() { return "Medlemsliste"; }
// First half of a sentence that ends in a space because a class name goes after it;
// trIncludingInheritedMembers supplies the tail and starts with the comma. For a class Foo the
// whole reads "Dette er den fullstendige listen over medlemmer for Foo, alle arvede medlemmer
// inkludert."
QCString NO::trThisIsTheListOfAllMembers() { return "Dette er den fullstendige listen over medlemmer for "; }
QCString NO::trIncludingInheritedMembers() { return ", alle arvede medlemmer inkludert."; }
QCString NO::trGeneratedAutomatically(const char *s)
{
  // Built as a QCString from the start so that += can extend it.
  QCString result("Generert automatisk av Lumenta");
  // A null s leaves the name out: "Generert automatisk av Lumenta fra kildekoden." With "Foo" it
  // becomes "Generert automatisk av Lumenta for Foo fra kildekoden." The test is on the pointer,
  // so an empty string still takes this branch.
  if (s) result += " for " + text(s);
  result += " fra kildekoden.";
  return result;
}
QCString NO::trEnumName() { return "enum-navn"; }
QCString NO::trEnumValue() { return "enum-verdi"; }
QCString NO::trDefinedIn() { return "definert i"; }
QCString NO::trModules() { return "Moduler"; }
QCString NO::trClassHierarchy() { return "Klassehierarki"; }
// In C mode this gives the same word as trCompounds and trClasses; only the default wording says
// that it is a list.
QCString NO::trCompoundList() { return optimizeForC() ? "Datastrukturer" : "Klasseliste"; }
QCString NO::trFileList() { return "Fil-liste"; }
QCString NO::trCompoundMembers() { return optimizeForC() ? "Datafelt" : "Klassemedlemmer"; }
QCString NO::trFileMembers() { return optimizeForC() ? "Globale" : "Filmedlemmer"; }
QCString NO::trRelatedPages() { return "Relaterte sider"; }
QCString NO::trExamples() { return "Eksempler"; }
QCString NO::trSearch() { return "Søk"; }
QCString NO::trClassHierarchyDescription()
{
  return "Denne arvelisten er grovsortert alfabetisk (ikke nødvendigvis korrekt):";
}
// The text handed over begins at the noun, since listOfAll has already written everything up to
// it.
QCString NO::trFileListDescription(bool extractAll) { return listOfAll(extractAll, "filer med korte beskrivelser:"); }
// Takes no extractAll flag, so unlike the file list this sentence reads the same whether or not
// undocumented items are included.
QCString NO::trCompoundListDescription()
{
  return optimizeForC() ? "Her er datastrukturene med korte beskrivelser:"
                        : "Her er klasser, struct'er, unioner og interface'er med korte beskrivelser:";
}
QCString NO::trCompoundMembersDescription(bool extractAll)
{
  // Only the noun phrase is passed here, because the end of the sentence depends on both
  // extractAll and the C setting and is added below.
  QCString result = listOfAll(extractAll, optimizeForC() ? "struct- og unionfelter" : "klassemedlemmer");
  result += " med koblinger til ";
  // Four endings from two switches. For C with extractAll false the result is "Her er en liste
  // over alle dokumenterte struct- og unionfelter med koblinger til struct/union dokumentasjon for
  // hvert felt:". With extractAll true the links are described as going to the owning struct or
  // class instead of to the member's documentation.
  if (extractAll)
    result += optimizeForC() ? "struct'ene/unionene de hører til:" : "klassene de hører til:";
  else
    result += optimizeForC() ? "struct/union dokumentasjon for hvert felt:" : "klassedokumentasjonen for hvert medlem:";
  return result;
}
QCString NO::trFileMembersDescription(bool extractAll)
{
  // The C variant spells out the kinds of item instead of using one collective word. It has to
  // remain a plain noun phrase that fits after both "alle " and "dokumenterte ".
  QCString result = listOfAll(extractAll, optimizeForC() ? "funksjoner, variabler, definisjoner, enum'er, og typedef'er"
                                                         : "filmedlemmer");
  result += " med koblinger til ";
  // Unlike in trCompoundMembersDescription, the ending depends on extractAll alone, since files
  // are called files in both modes. With false it gives "... med koblinger til dokumentasjonen:".
  result += extractAll ? "filene de hører til:" : "dokumentasjonen:";
  return result;
}
QCString NO::trExamplesDescription() { return "Her er en liste over alle eksemplene:"; }
QCString NO::trRelatedPagesDescription() { return "Her er en liste over alle relaterte dokumentasjonssider:"; }
QCString NO::trModulesDescription() { return "Her er en liste over alle moduler:"; }
QCString NO::trDocumentation() { return "Dokumentasjon"; }
QCString NO::trModuleIndex() { return "Modulindeks"; }
QCString NO::trHierarchicalIndex() { return "Hierarkisk indeks"; }
QCString NO::trCompoundIndex() { return optimizeForC() ? "Datastrukturindeks" : "Klasseindeks"; }
QCString NO::trFileIndex() { return "Filindeks"; }
QCString NO::trModuleDocumentation() { return "Moduldokumentasjon"; }
QCString NO::trClassDocumentation() { return optimizeForC() ? "Datastrukturdokumentasjon" : "Klassedokumentasjon"; }
QCString NO::trFileDocumentation() { return "Fildokumentasjon"; }
QCString NO::trExampleDocumentation() { return "Eksempeldokumentasjon"; }
QCString NO::trPageDocumentation() { return "Sidedokumentasjon"; }
QCString NO::trReferenceManual() { return "Referansemanual"; }
QCString NO::trDefines() { return "Definisjoner"; }
QCString NO::trFuncProtos() { return "Funksjonsprototyper"; }
QCString NO::trTypedefs() { return "Typedef'er"; }
QCString NO::trEnumerations() { return "Enumerasjoner"; }
QCString NO::trFunctions() { return "Funksjoner"; }
QCString NO::trVariables() { return "Variabler"; }
QCString NO::trEnumerationValues() { return "Enumerasjonsverdier"; }
QCString NO::trDefineDocumentation() { return "Define-dokumentasjon"; }
QCString NO::trFunctionPrototypeDocumentation() { return "Funksjonsprototype-dokumentasjon"; }
QCString NO::trTypedefDocumentation() { return "Typedef-dokumentasjon"; }
QCString NO::trEnumerationTypeDocumentation() { return "Enumerasjonstype-dokumentasjon"; }
QCString NO::trFunctionDocumentation() { return "Funksjonsdokumentasjon"; }
QCString NO::trVariableDocumentation() { return "Variabeldokumentasjon"; }
// Same pair of words as trClasses; change both together if the two headings are to stay alike.
QCString NO::trCompounds() { return optimizeForC() ? "Datastrukturer" : "Klasser"; }
QCString NO::trGeneratedAt(const char *date, const char *projName)
{
  // text() gives the operand that makes + work here: a literal and a bare char pointer cannot be
  // added in C++.
  QCString result = "Generert " + text(date);
  // The project name is optional and a null one is skipped. For "Foo" the middle of the line
  // becomes " for Foo".
  if (projName) result += " for " + text(projName);
  // The line stops at "av" (by), with no full stop, so it reads as complete only when the name of
  // the generator follows it.
  result += " av";
  return result;
}
QCString NO::trWrittenBy() { return "skrevet av"; }
QCString NO::trClassDiagram(const char *clName) { return "Arvediagram for " + text(clName) + ":"; }
QCString NO::trForInternalUseOnly() { return "Kun for intern bruk."; }
QCString NO::trWarning() { return "Advarsel"; }
QCString NO::trVersion() { return "Versjon"; }
QCString NO::trDate() { return "Dato"; }
QCString NO::trReturns() { return "Returnerer"; }
QCString NO::trSeeAlso() { return "Se også"; }
QCString NO::trParameters() { return "Parametre"; }
QCString NO::trExceptions() { return "Unntak"; }
QCString NO::trGeneratedBy() { return "Generert av"; }
QCString NO::trNamespaceList() { return "Navneromsliste"; }
QCString NO::trNamespaceListDescription(bool extractAll)
{
  return listOfAll(extractAll, "navnerom med korte beskrivelser:");
}
QCString NO::trFriends() { return "Venner"; }
QCString NO::trRelatedFunctionDocumentation() { return "Venner og relatert funksjonsdokumentasjon"; }
QCString NO::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  // The name comes first and each later part brings its own leading space, so an absent part
  // leaves no double space. A class template Foo gives "Foo Klasse Mal Referanse"; a plain struct
  // Bar gives "Bar Struct Referanse".
  QCString result = text(clName);
  result += kindWord(compType, true);
  if (isTemplate) result += " Mal";
  result += " Referanse";
  return result;
}
// In Norwegian the file name leads and the description follows it, hence the space at the start of
// the literal.
QCString NO::trFileReference(const char *fileName) { return text(fileName) + " filreferanse"; }
QCString NO::trNamespaceReference(const char *namespaceName) { return text(namespaceName) + " navneromsreferanse"; }
QCString NO::trPublicMembers() { return "Public medlemsfunksjoner"; }
QCString NO::trPublicSlots() { return "Public slots"; }
QCString NO::trSignals() { return "Signaler"; }
QCString NO::trStaticPublicMembers() { return "Statiske public medlemsfunksjoner"; }
QCString NO::trProtectedMembers() { return "Protected medlemsfunksjoner"; }
QCString NO::trProtectedSlots() { return "Protected slots"; }
QCString NO::trStaticProtectedMembers() { return "Statiske protected medlemsfunksjoner"; }
QCString NO::trPrivateMembers() { return "Private medlemsfunksjoner"; }
QCString NO::trPrivateSlots() { return "Private slots"; }
QCString NO::trStaticPrivateMembers() { return "Statiske private medlemsfunksjoner"; }
// Receives only a count, never the names, so the text it returns can hold nothing but markers to
// be filled in later. The second separator is the one that carries "og" (and).
QCString NO::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", ", og "); }
// The list sentences go through the interface, as the English ones do.
QCString NO::trInheritsList(int numEntries) { return "Arver " + trWriteList(numEntries) + "."; }
// Only the opening words and the full stop belong to this sentence; separators and markers come
// from trWriteList. A change there alters all six inheritance and implementation sentences at
// once.
QCString NO::trInheritedByList(int numEntries) { return "Arvet av " + trWriteList(numEntries) + "."; }
QCString NO::trReimplementedFromList(int numEntries) { return "Reimplementert fra " + trWriteList(numEntries) + "."; }
QCString NO::trReimplementedInList(int numEntries) { return "Reimplementert i " + trWriteList(numEntries) + "."; }
QCString NO::trNamespaceMembers() { return "Navneromsmedlemmer"; }
QCString NO::trNamespaceMemberDescription(bool extractAll)
{
  // The piece passed in keeps its trailing space, because the chosen ending is appended directly
  // to it.
  QCString result = listOfAll(extractAll, "navneromsmedlemmer med koblinger til ");
  result += extractAll ? "navneromsdokumentasjonen for hvert medlem:" : "navnerommet de hører til:";
  return result;
}
QCString NO::trNamespaceIndex() { return "Navneromsindeks"; }
QCString NO::trNamespaceDocumentation() { return "Navneromsdokumentasjon"; }
QCString NO::trNamespaces() { return "Navnerom"; }
QCString NO::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("Dokumentasjonen for ");
  // The lower-case column with "denne" or "dette" fits in mid-sentence: "Dokumentasjonen for denne
  // klasse ble generert fra følgende fil:".
  result += kindWord(compType, false);
  result += " ble generert fra følgende fil";
  // No space before either ending, because the plural is formed by joining it to the "fil" just
  // written: "fil" + "er:" gives "filer:". The colon leads on to the file names.
  result += single ? ":" : "er:";
  return result;
}
QCString NO::trAlphabeticalList() { return "Alfabetisk liste"; }
QCString NO::trReturnValues() { return "Returverdier"; }
QCString NO::trMainPage() { return "Hovedside"; }
QCString NO::trPageAbbreviation() { return "s."; }
// The markers are replaced by number, not by position in the text: @0 is the line and @1 the file.
// They must survive any rewording, though a translation may put them in another order.
QCString NO::trDefinedAtLineInSourceFile() { return "Definisjon på linje @0 i filen @1."; }
// Numbering starts afresh in each sentence, so the file is @0 here although it is @1 in the
// sentence that also gives a line.
QCString NO::trDefinedInSourceFile() { return "Definisjon i filen @0."; }
QCString NO::trDeprecated() { return "Foreldet"; }
QCString NO::trCollaborationDiagram(const char *clName) { return "Samarbeidsdiagram for " + text(clName) + ":"; }
QCString NO::trInclDepGraph(const char *fName) { return "Avhengighetsgraf for " + text(fName) + ":"; }
QCString NO::trConstructorDocumentation() { return "Konstruktør- & destruktør-dokumentasjon"; }
QCString NO::trGotoSourceCode() { return "Gå til kildekoden til denne filen."; }
QCString NO::trGotoDocumentation() { return "Gå til dokumentasjonen til denne filen."; }
QCString NO::trPrecondition() { return "Forhåndsbetingelse"; }
QCString NO::trPostcondition() { return "Etterbetingelse"; }
QCString NO::trInvariant() { return "Invariant"; }
QCString NO::trInitialValue() { return "Startverdi:"; }
QCString NO::trCode() { return "kode"; }
QCString NO::trGraphicalHierarchy() { return "Grafisk klassehierarki"; }
QCString NO::trGotoGraphicalHierarchy() { return "Gå til det grafiske klasse hierarkiet"; }
QCString NO::trGotoTextualHierarchy() { return "Gå til tekst-klassehierarki"; }
QCString NO::trPageIndex() { return "Innhold"; }
QCString NO::trNote() { return "Notat"; }
QCString NO::trPublicTypes() { return "Public typer"; }
// The public heading alone has a C wording. The protected and private ones have none, as C has no
// access levels that could call for them.
QCString NO::trPublicAttribs() { return optimizeForC() ? "Datafelt" : "Public attributter"; }
QCString NO::trStaticPublicAttribs() { return "Statiske public attributter"; }
QCString NO::trProtectedTypes() { return "Protected typer"; }
QCString NO::trProtectedAttribs() { return "Protected attributter"; }
QCString NO::trStaticProtectedAttribs() { return "Statiske protected attributter"; }
QCString NO::trPrivateTypes() { return "Private typer"; }
QCString NO::trPrivateAttribs() { return "Private attributter"; }
QCString NO::trStaticPrivateAttribs() { return "Statiske private attributter"; }
QCString NO::trTodo() { return "Å gjøre"; }
QCString NO::trTodoList() { return "Å gjøre-liste"; }
QCString NO::trReferencedBy() { return "Referert av"; }
QCString NO::trRemarks() { return "Merknader"; }
QCString NO::trAttention() { return "Viktig"; }
QCString NO::trInclByDepGraph()
{
  return "Denne grafen viser hvilke filer som direkte eller indirekte inkluderer denne filen:";
}
QCString NO::trSince() { return "Siden"; }
QCString NO::trLegendTitle() { return "Symbolforklaring"; }
QCString NO::trLegendDocs()
{
  // The result is documentation source and not finished HTML: it mixes tags with commands such as
  // \code and \c, whose backslashes are doubled for the C++ literal. Adjacent literals merge
  // before any + is applied, which leaves two long texts with the image format between them. The
  // first text ends in "graph_legend.", so a format of "png" gives "graph_legend.png"; that name
  // has to match the picture that is drawn. The sample's class names are code and stay
  // untranslated, while its comments are in Norwegian.
  return "Denne siden forklarer hvordan man tolker grafene som lumenta genererer.<p>\n"
         "Vi baserer oss på følgende eksempel:\n"
         "\\code\n"
         "/*! Usynlig klasse pga. trunkasjon */\n"
         "class Invisible { };\n\n"
         "/*! Trunkert klasse, arve-relasjoner er skjulte */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Klasse som ikke er dokumentert med lumenta-kommentarer */\n"
         "class Undocumented { };\n\n"
         "/*! Klasse med public-arv */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! En template-klasse */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Klasse med protected-arv */\n"
         "class ProtectedBase { };\n\n"
         "/*! Klasse med private-arv */\n"
         "class PrivateBase { };\n\n"
         "/*! Klasse som blir brukt av klassen Inherited */\n"
         "class Used { };\n\n"
         "/*! Super-klasse som arver flere andre klasser */\n"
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
         "Hvis \\c MAX_DOT_GRAPH_HEIGHT er satt til 200 i konfigurasjonsfila vil dette resultere i følgende "
         "graf:"
         "<p><center><img src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center>\n"
         "<p>\n"
         "Boksene i grafen over betyr følgende:\n"
         "<ul>\n"
         "<li>En fylt svart boks representerer klassen grafen er generert for.\n"
         "<li>En boks med svart ramme angir en dokumentert struct eller klasse.\n"
         "<li>En boks med grå ramme angir en udokumentert struct eller klasse.\n"
         "<li>En boks med rød ramme angir en dokumentert struct eller klasse der ikke alle arve- eller "
         "inneholder-relasjoner er vist. En graf blir trunkert om den ikke passer innenfor de spesifiserte "
         "rammene.\n"
         "</ul>\n"
         "Pilene i grafen har følgende betydning:\n"
         "<ul>\n"
         "<li>En mørk blå pil brukes til å visualisere public-arv mellom to klasser.\n"
         "<li>En mørk grønn pil brukes for protected-arv.\n"
         "<li>En mørk rød pil angir private-arv.\n"
         "<li>En stiplet lilla pil angir at en klasse er inneholdt eller brukt av en annen klasse. Pilen er "
         "merket med variabel(e) som klassen er tilgjengelig gjennom.\n"
         "</ul>\n";
}
QCString NO::trLegend() { return "symbolforklaring"; }
QCString NO::trTest() { return "Test"; }
QCString NO::trTestList() { return "Testliste"; }
QCString NO::trDCOPMethods() { return "DCOP-metoder"; }
QCString NO::trProperties() { return "Egenskaper"; }
QCString NO::trPropertyDocumentation() { return "Egenskaps-dokumentasjon"; }
QCString NO::trClasses() { return optimizeForC() ? "Datastrukturer" : "Klasser"; }
// The keyword stays in English in front of the name, whereas the headings for package lists use
// "Pakke".
QCString NO::trPackage(const char *name) { return "Package " + text(name); }
QCString NO::trPackageList() { return "Pakke-liste"; }
QCString NO::trPackageListDescription() { return "Her er pakkene med korte beskrivelser (om tilgjengelig):"; }
QCString NO::trPackages() { return "Pakker"; }
QCString NO::trDefineValue() { return "Verdi:"; }
QCString NO::trBug() { return "Feil"; }
QCString NO::trBugList() { return "Feil-liste"; }
// Windows code page 1252 agrees with ISO-8859-1 on the printable characters, so the bytes for å
// and ø in these texts keep their meaning in RTF. The value has to follow if the encoding of the
// texts is ever changed.
QCString NO::trRTFansicp() { return "1252"; }
QCString NO::trRTFCharSet() { return "0"; }
QCString NO::trRTFGeneralIndex() { return "Register"; }
QCString NO::trClass(bool first_capital, bool singular)
{
  // The last argument is the plural ending and serves both spellings, so a plural without a
  // capital gives "klasse" + "r" = "klasser". This works only while the singular is an unchanged
  // prefix of the plural.
  return noun(first_capital, singular, "Klasse", "klasse", "r");
}
QCString NO::trFile(bool first_capital, bool singular) { return noun(first_capital, singular, "Fil", "fil", "er"); }
// The plural is the singular.
QCString NO::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Navnerom", "navnerom", "");
}
QCString NO::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Gruppe", "gruppe", "r");
}
QCString NO::trPage(bool first_capital, bool singular) { return noun(first_capital, singular, "Side", "side", "r"); }
QCString NO::trMember(bool first_capital, bool singular)
{
  // Norwegian doubles the m in this plural, and the extra letter sits in the ending: "medlem" +
  // "mer" gives "medlemmer".
  return noun(first_capital, singular, "Medlem", "medlem", "mer");
}
QCString NO::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Global", "global", "e");
}
QCString NO::trAuthor(bool first_capital, bool singular)
{
  // The singular already ends in "er", so the plural adds a single letter: "Forfattere".
  return noun(first_capital, singular, "Forfatter", "forfatter", "e");
}
QCString NO::trReferences() { return "Referanser"; }
// Shares its markers and separators with the inheritance sentences through trWriteList.
QCString NO::trImplementedFromList(int numEntries) { return "Implementerer " + trWriteList(numEntries) + "."; }
QCString NO::trImplementedInList(int numEntries) { return "Implementert i " + trWriteList(numEntries) + "."; }
QCString NO::trRTFTableOfContents() { return "Innholdsfortegnelse"; }
QCString NO::trDeprecatedList() { return "Liste over foreldede enheter"; }
QCString NO::trEvents() { return "Hendelser"; }
QCString NO::trEventDocumentation() { return "Hendelsesdokumentasjon"; }
QCString NO::trPackageTypes() { return "Pakketyper"; }
QCString NO::trPackageMembers() { return "Pakkefunksjoner"; }
QCString NO::trStaticPackageMembers() { return "Statiske Pakkefunksjoner"; }
QCString NO::trPackageAttribs() { return "Pakkeattributter"; }
QCString NO::trStaticPackageAttribs() { return "Statiske Pakkeattributter"; }
QCString NO::trAll() { return "Alle"; }
QCString NO::trCallGraph() { return "Her er kallgrafen for denne funksjonen:"; }
QCString NO::trSearchForIndex() { return "Søk etter"; }
QCString NO::trSearchResultsTitle() { return "Søkeresultater"; }
QCString NO::trSearchResults(int numDocuments)
{
  // Zero and one need their own sentences, as "dokumenter" is plural and "ett" is written out as a
  // word. Every other count falls through to the last return.
  if (numDocuments == 0) return "Beklager, men ingen dokumenter ble funnet.";
  if (numDocuments == 1) return "Fant <b>ett</b> dokument som passet ditt søk.";
  // $num is returned literally and not filled in here, even though the count is known. It is a
  // placeholder for later substitution and must be kept exactly as spelled in any rewording.
  return "Fant <b>$num</b> dokumenter som passet ditt søk. Viser beste treff først.";
}
QCString NO::trSearchMatches() { return "Treff:"; }
// The name is already a QCString and so needs no text() around it. The parameter is a non-const
// reference, which means a caller must pass a variable and not a temporary; the method only reads
// it.
QCString NO::trSourceFile(QCString &filename) { return "Kildefil " + filename; }
QCString NO::trDirIndex() { return "Katalog hierarki"; }
QCString NO::trDirDocumentation() { return "Katalogdokumentasjon"; }
QCString NO::trDirectories() { return "Kataloger"; }
QCString NO::trDirDescription() { return "Denne katalogen er grovsortert alfabetisk (ikke nødvendigvis korrekt)."; }
QCString NO::trDirReference(const char *dirName) { return text(dirName) + " Katalog referanse"; }
QCString NO::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Katalog", "katalog", "er");
}
QCString NO::trOverloadText()
{
  // The two literals join into one sentence, and the space at the end of the first keeps "i" and
  // "argument(ene)" apart.
  return "Dette er en overloaded medlemsfunksjon, generert for deg. Den skiller seg ut fra funksjonen ovenfor i "
         "argument(ene) den aksepterer.";
}

// ---- later releases -------------------------------------------------------

QCString NO::trEnumerationValueDocumentation() { return "Enumerator-dokumentasjon"; }
// The word has the same form in singular and plural, so this heading matches the title word that
// kindWord uses for a single interface.
QCString NO::trInterfaces() { return "Grensesnitt"; }
