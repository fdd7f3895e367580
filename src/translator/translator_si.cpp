/*
 * Supplies the Slovene wording for the generated documentation, from page titles and section
 * headings to whole sentences. Fixed phrases are returned as plain literals; sentences that depend
 * on a flag, a count, a name or a compound kind are put together on each call from literals and
 * the results of shared helpers. The class keeps no state of its own here, so its methods can be
 * called in any order, and the two that read the configuration see its value at the time of the
 * call. Many strings are only part of a sentence, so their leading and trailing blanks and
 * punctuation belong to the text.
 */
#include "translator/translator_si.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// Shortens the qualifier of the definitions below. The macro replaces each later token SI, so it
// stands after the includes, where it can't alter a header.
#define SI TranslatorSlovene

// "<lead>", "dokumentiranih " unless everything is extracted, then the rest.
static QCString listOfAll(const char *lead, bool extractAll, const char *rest)
{
  // Calls the overload with four parameters, not itself; the extra argument selects it. No blanks
  // are added here, so a lead has to bring its own at the end. "Seznam vseh " with "datotek s
  // kratkim opisom:" reads "Seznam vseh dokumentiranih datotek s kratkim opisom:", or "Seznam vseh
  // datotek s kratkim opisom:" when extractAll is true.
  return listOfAll(lead, extractAll, "dokumentiranih ", rest);
}

// The words of a compound kind: the title word (a blank on each side) and
// the genitive of the generated-from sentence; Service and Singleton have none.
static const char *kindWord(CompoundTypeScope::CompoundType compType, bool title)
{
  // The rows carry no key, so their position alone ties them to the values of CompoundType. Moving
  // a row, or inserting one in the middle, would give the later kinds the wrong words. The table
  // is static, so its strings outlive the call and a returned pointer stays valid.
  static const char *const words[][2] = {
      {" Razred ", "razreda"},
      {" Struktura ", "strukture"},
      {" Množica ", "unije"},
      {" IDL vmesnik ", "vmesnika (interface)"},
      {" protocol ", "protocol"},
      {" category ", "category"},
      {" IDL prekinitev ", "prekinitve (exception)"},
  };
  // Column 0 holds the title word, column 1 the genitive: a struct gives " Struktura " for a title
  // and "strukture" inside a sentence.
  return compoundKindWord(words, compType, title ? 0 : 1);
}

// ---- identification -------------------------------------------------------

QCString SI::idLanguage() { return "slovene"; }
// Two preamble lines: babel brings the Slovene hyphenation and built-in names, and the T1 font
// encoding has accented letters such as č as real glyphs, so that words containing them can still
// be hyphenated. Each line ends in a newline, so what is written next starts on a line of its own.
QCString SI::latexLanguageSupportCommand() { return "\\usepackage[slovene]{babel}\n\\usepackage[T1]{fontenc}\n"; }
// The literals below contain letters outside ASCII, such as č, š and ž, so the charset named here
// has to agree with the bytes they are stored in. RTF output has its own pair of settings,
// trRTFansicp and trRTFCharSet.
QCString SI::idLanguageCharset() { return "UTF-8"; }

// ---- base texts -----------------------------------------------------------

QCString SI::trRelatedFunctions() { return "Povezane funkcije"; }
QCString SI::trRelatedSubscript() { return "(To niso metode.)"; }
QCString SI::trDetailedDescription() { return "Podroben opis"; }
QCString SI::trMemberTypedefDocumentation() { return "Opis uporabniško definiranih tipov"; }
QCString SI::trMemberEnumerationDocumentation() { return "Opis komponent  naštevnih tipov"; }
QCString SI::trMemberFunctionDocumentation() { return "Opis metod"; }
QCString SI::trMemberDataDocumentation() { return "Opis atributov"; }
QCString SI::trMore() { return "..."; }
QCString SI::trListOfAllMembers() { return "Seznam vseh metod / atributov"; }
// Starts with a blank and a dash because it continues a line that already holds a name.
QCString SI::trMemberList() { return " - seznam metod in atributov."; }
// Ends in a blank and has no full stop: a class name is meant to follow.
// trIncludingInheritedMembers starts with a comma and so can close the same sentence after that
// name.
QCString SI::trThisIsTheListOfAllMembers() { return "Seznam metod razreda "; }
QCString SI::trIncludingInheritedMembers() { return ", vključujoč dedovane metode in atribute."; }
QCString SI::trGeneratedAutomatically(const char *s)
{
  QCString result("zgenerirano z Lumenta-om");
  // A null s leaves the whole " za ..." part out. The test looks at the pointer and not at the
  // length, so an empty string still adds " za ". With "Foo" the sentence ends in "za Foo iz
  // izvorne kode.", with null just in "iz izvorne kode.".
  if (s) result += " za " + text(s);
  result += " iz izvorne kode.";
  return result;
}
QCString SI::trEnumName() { return "naštevno ime"; }
QCString SI::trEnumValue() { return "naštevna vrednost"; }
QCString SI::trDefinedIn() { return "definirano v"; }
QCString SI::trModules() { return "moduli"; }
QCString SI::trClassHierarchy() { return "dedovalna hierarhija"; }
QCString SI::trCompoundList() { return "kratek opis razredov"; }
QCString SI::trFileList() { return "seznam datotek"; }
QCString SI::trCompoundMembers() { return "metode in atributi"; }
QCString SI::trFileMembers() { return "komponente v datotekah"; }
QCString SI::trRelatedPages() { return "dodatni opisi"; }
QCString SI::trExamples() { return "Primeri"; }
QCString SI::trSearch() { return "Išči"; }
QCString SI::trClassHierarchyDescription() { return "Hierarhično drevo je (okvirno) sortirano po abecedi. "; }
QCString SI::trFileListDescription(bool extractAll)
{
  return listOfAll("Seznam vseh ", extractAll, "datotek s kratkim opisom:");
}
QCString SI::trCompoundListDescription() { return "Seznam razredov, množic in struktur s kratkim opisom :"; }
QCString SI::trCompoundMembersDescription(bool extractAll)
{
  // extractAll is used twice, once for the adjective and once for the link target, and the two
  // have to agree. When true: "Seznam vseh metod in atributov s povezavami na opis posamezne
  // metode in/ali atributa:". When false: "Seznam vseh dokumentiranih metod in atributov s
  // povezavami na opis razreda :". The shared part ends in "na " so that either ending fits.
  QCString result = listOfAll("Seznam vseh ", extractAll, "metod in atributov s povezavami na ");
  result += extractAll ? "opis posamezne metode in/ali atributa:" : "opis razreda :";
  return result;
}
QCString SI::trFileMembersDescription(bool extractAll)
{
  // The shared part ends in a blank and both endings start with a preposition. With extractAll the
  // list comes "skupaj z opisom datoteke", otherwise "s povezavami na datoteke", after "Seznam
  // dokumentiranih entitet v datotekah ".
  QCString result = listOfAll("Seznam ", extractAll, "entitet v datotekah ");
  result +=
      extractAll ? "skupaj z opisom datoteke v kateri se nahajajo:" : "s povezavami na datoteke v katerih se nahajajo:";
  return result;
}
QCString SI::trExamplesDescription() { return "Seznam primerov :"; }
QCString SI::trRelatedPagesDescription() { return "Seznam strani z dodatnimi opisi:"; }
QCString SI::trModulesDescription() { return "Seznam modulov:"; }
QCString SI::trDocumentation() { return "Dokumentacija"; }
QCString SI::trModuleIndex() { return "seznam modulov"; }
QCString SI::trHierarchicalIndex() { return "Hierarhični indeks"; }
QCString SI::trCompoundIndex() { return "abecedni seznam"; }
QCString SI::trFileIndex() { return "seznam datotek"; }
QCString SI::trModuleDocumentation() { return "Dokumentacija modulov"; }
QCString SI::trClassDocumentation() { return "Opis razreda"; }
QCString SI::trFileDocumentation() { return "Opis datoteke"; }
QCString SI::trExampleDocumentation() { return "Opis primera"; }
QCString SI::trPageDocumentation() { return "Opis strani"; }
QCString SI::trReferenceManual() { return "Priročnik"; }
QCString SI::trDefines() { return "Makro deklaracije"; }
QCString SI::trFuncProtos() { return "Prototipi funkcij"; }
QCString SI::trTypedefs() { return "Uporabniško definirani tipi"; }
QCString SI::trEnumerations() { return "Naštevni tipi"; }
QCString SI::trFunctions() { return "Funkcije"; }
QCString SI::trVariables() { return "Spremenljivke"; }
QCString SI::trEnumerationValues() { return "Vrednosti naštevnih tipov"; }
QCString SI::trDefineDocumentation() { return "Opis makro definicije"; }
QCString SI::trFunctionPrototypeDocumentation() { return "Opis prototipa funkcije"; }
QCString SI::trTypedefDocumentation() { return "Opis uporabniško definiranega tipa"; }
QCString SI::trEnumerationTypeDocumentation() { return "Opis naštevnega (enum) tipa"; }
QCString SI::trFunctionDocumentation() { return "Opis funkcije"; }
QCString SI::trVariableDocumentation() { return "Opis spremenljivke"; }
QCString SI::trCompounds() { return "Strukture"; }
QCString SI::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = "Generirano " + text(date);
  // Only the project name is optional; a null one drops the label " projekt: " along with it. For
  // the date "D" and the project "P" the result is "Generirano D projekt: P generator: ", without
  // a project "Generirano D generator: ".
  if (projName) result += " projekt: " + text(projName);
  // The trailing blank leaves the text open for the generator's name, which this method doesn't
  // add.
  result += " generator: ";
  return result;
}
QCString SI::trWrittenBy() { return "napisal "; }
QCString SI::trClassDiagram(const char *clName) { return "Diagram razredov za " + text(clName); }
QCString SI::trForInternalUseOnly() { return "Samo za interno uporabo."; }
QCString SI::trWarning() { return "Opozorilo"; }
QCString SI::trVersion() { return "Verzija"; }
QCString SI::trDate() { return "Datum"; }
QCString SI::trReturns() { return "Rezultat(i)"; }
QCString SI::trSeeAlso() { return "Glej"; }
QCString SI::trParameters() { return "Parametri"; }
QCString SI::trExceptions() { return "Prekinitve"; }
QCString SI::trGeneratedBy() { return "Izdelano s pomočjo"; }
QCString SI::trNamespaceList() { return "imenski prostori"; }
QCString SI::trNamespaceListDescription(bool extractAll)
{
  return listOfAll("Seznam ", extractAll, "imenskih prostorov z opisom:");
}
QCString SI::trFriends() { return "Prijatelji (Friends) "; }
QCString SI::trRelatedFunctionDocumentation() { return "Podatki o poveznih funkcijah"; }
// No word for "reference", and the template flag changes nothing.
QCString SI::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool)
{
  // The title word brings both blanks, so nothing is put between it and the name. A class Foo
  // gives " Razred Foo", with the leading blank kept.
  return kindWord(compType, true) + text(clName);
}
QCString SI::trFileReference(const char *fileName) { return "Datoteka " + text(fileName); }
QCString SI::trNamespaceReference(const char *namespaceName) { return "Imenski prostor " + text(namespaceName); }
QCString SI::trPublicMembers() { return "Javne metode"; }
QCString SI::trPublicSlots() { return "Public slotovi"; }
QCString SI::trSignals() { return "Programske prekinitve"; }
QCString SI::trStaticPublicMembers() { return "Statične javne metode in atributi"; }
QCString SI::trProtectedMembers() { return "Zaščitene metode in atributi"; }
QCString SI::trProtectedSlots() { return "Zaščiteni sloti"; }
QCString SI::trStaticProtectedMembers() { return "Statične zaščitene metode in atributi"; }
QCString SI::trPrivateMembers() { return "Skrite metode in atributi"; }
QCString SI::trPrivateSlots() { return "Skriti slotovi"; }
QCString SI::trStaticPrivateMembers() { return "Statične skrite metode in atributi"; }
// Gives the separators for the list: a comma between entries, and " in ", the Slovene "and",
// before the last. The count goes in, not the names, so the result holds markers to be replaced
// later. The sentences built on it below depend on this method for their wording between entries.
QCString SI::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " in "); }
// The list sentences go through the interface, as the English ones do.
QCString SI::trInheritsList(int numEntries) { return "Deduje od " + trWriteList(numEntries) + "."; }
// The lead is Croatian, as the pages have always shown.
QCString SI::trInheritedByList(int numEntries) { return "Naslijeđena u " + trWriteList(numEntries) + "."; }
QCString SI::trReimplementedFromList(int numEntries)
{
  // numEntries affects only the list in the middle. The words around it are the same for one entry
  // as for several, and the full stop is added here because the list doesn't bring one.
  return "Skrije implementacijo iz " + trWriteList(numEntries) + ".";
}
QCString SI::trReimplementedInList(int numEntries)
{
  return "Metodo skrijejo implementacije v razredih " + trWriteList(numEntries) + ".";
}
QCString SI::trNamespaceMembers() { return "Elementi imenskega prostora"; }
QCString SI::trNamespaceMemberDescription(bool extractAll)
{
  // As in trCompoundMembersDescription, the flag picks both the adjective and the ending. When
  // false the links lead to the namespace: "... s povezavami na imenski prostor, ki mu
  // pripadajo:"; when true they lead to the description of each element.
  QCString result = listOfAll("Seznam vseh ", extractAll, "elementov imenskega prostora s povezavami na ");
  result += extractAll ? "opis vsakega elementa:" : "imenski prostor, ki mu pripadajo:";
  return result;
}
QCString SI::trNamespaceIndex() { return "Indeks imenskih prostorov"; }
QCString SI::trNamespaceDocumentation() { return "Podatki o imenskih prostorih"; }
QCString SI::trNamespaces() { return "Imenski prostori"; }
QCString SI::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("Opis ");
  // Needs the genitive, hence false: "Opis " takes "razreda", where the title form would give "
  // Razred " with extra blanks.
  result += kindWord(compType, false);
  result += " je zgrajen na podlagi naslednj";
  // Adjective and noun change together, so single is tested once for each. The stem "naslednj"
  // takes "e" or "ih", and "datotek" takes "e" or nothing: "naslednje datoteke :" for one file,
  // "naslednjih datotek :" for several. Changing one ending without the other breaks the
  // agreement.
  result += single ? "e" : "ih";
  result += " datotek";
  result += single ? "e :" : " :";
  return result;
}
QCString SI::trAlphabeticalList() { return "abecedni seznam"; }
QCString SI::trReturnValues() { return "Povratna vrednost"; }
QCString SI::trMainPage() { return "prva stran"; }
QCString SI::trPageAbbreviation() { return "str."; }
// The marker numbers have a meaning only within their own sentence: @0 is the line and @1 the file
// here, while @0 is the file in trDefinedInSourceFile. A new wording may move the markers about
// but has to keep their numbers.
QCString SI::trDefinedAtLineInSourceFile() { return "Definirano v @0 vrstici datoteke @1."; }
QCString SI::trDefinedInSourceFile() { return "Definirano v datoteki @0."; }
QCString SI::trDeprecated() { return "Zastarelo"; }
QCString SI::trCollaborationDiagram(const char *clName)
{
  return "Kolaboracijski diagram razreda " + text(clName) + ":";
}
// The file name appears twice: in the lead and for the black box.
QCString SI::trInclDepGraph(const char *fName)
{
  // Adjacent literals are joined by the compiler before any + is applied, so the first + already
  // has the text() result as an operand. Two bare literals can't be added with +, so a piece
  // placed between them must be a string object.
  return "Graf prikazuje seznam datotek, ki jih datoteka \"" + text(fName) +
         "\" direktno ali indirektno vključuje. Pravokotniki ponazarjajo datoteke, puščice predstavljajo "
         "relacije med njimi. Črn pravokotnik ponazarja datoteko " +
         text(fName) + ". Puščice A->B ponazarjajo usmerjeno relacijo \"A vključuje B\".";
}
QCString SI::trConstructorDocumentation() { return "Opis konstruktorjev in destruktorjev "; }
QCString SI::trGotoSourceCode() { return "izvorna koda"; }
QCString SI::trGotoDocumentation() { return "dokumenacija tekoče datoteke."; }
QCString SI::trPrecondition() { return "Predpogoji (preconditions)"; }
QCString SI::trPostcondition() { return "Naknadni pogoji (posconditions)"; }
QCString SI::trInvariant() { return "Invarianta"; }
QCString SI::trInitialValue() { return "Začetna vrednost / definicija :"; }
QCString SI::trCode() { return "koda"; }
QCString SI::trGraphicalHierarchy() { return "Hierarhija razredov v grafični obliki"; }
QCString SI::trGotoGraphicalHierarchy() { return "Dedovalna hierarhija v grafični obliki"; }
QCString SI::trGotoTextualHierarchy() { return "Dedovalna hierarhija v tekstovni obliki"; }
QCString SI::trPageIndex() { return "Indeks strani"; }
QCString SI::trNote() { return "Opomba"; }
QCString SI::trPublicTypes() { return "Javni tipi"; }
QCString SI::trPublicAttribs() { return "Javni atributi"; }
QCString SI::trStaticPublicAttribs() { return "Statični javni atributi"; }
QCString SI::trProtectedTypes() { return "Zaščiteni tipi"; }
QCString SI::trProtectedAttribs() { return "Zaščiteni atributi"; }
QCString SI::trStaticProtectedAttribs() { return "Statični zaščiteni tipi"; }
QCString SI::trPrivateTypes() { return "Skriti tipi"; }
QCString SI::trPrivateAttribs() { return "Skriti atributi"; }
QCString SI::trStaticPrivateAttribs() { return "Statični skriti atributi"; }
QCString SI::trTodo() { return "TODO"; }
QCString SI::trTodoList() { return "Seznam nedokončanih opravil"; }
QCString SI::trReferencedBy() { return "Uporabniki entitete:  "; }
QCString SI::trRemarks() { return "Opomba"; }
QCString SI::trAttention() { return "Pozor"; }
QCString SI::trInclByDepGraph()
{
  // The opposite direction to trInclDepGraph: the files that include the current one. It takes no
  // file name and speaks of "tekočo datoteko" instead, so the same text serves for each file.
  return "Graf prikazuje datoteke, ki posredno ali neposredno vključujejo tekočo datoteko. Pravokotniki "
         "simbolizirajo datoteke, puščice pa vključitve.";
}
QCString SI::trSince() { return "Od"; }
QCString SI::trLegendTitle() { return "Legenda grafa"; }
QCString SI::trLegendDocs()
{
  // The result isn't finished HTML: it mixes tags with commands such as \code and \c, so it has to
  // go through the documentation parser. The sample classes illustrate the key below them.
  // Inherited derives publicly from PublicBase (dark blue), protected from ProtectedBase (dark
  // green), privately from PrivateBase (dark red), and holds a Used pointer (purple, dashed). When
  // changing the sample, keep both halves in step.
  return "Tekoča stran pojasnjuje način interpretacije grafov, ki jih izriše lumenta.<p>\n"
         "Poglejte si naslednji primer:\n"
         "\\code\n"
         "/*! Nevidni razred, ki se ne pojavi v grafu, ker je graf odrezan */\n"
         "class Invisible { };\n\n"
         "/*! Odrezan razred, dedovalna relacija je skrita */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* razred, ki ni opisan z lumenta komentarji */\n"
         "class Undocumented { };\n\n"
         "/*! Razred, ki ga dedujemo s pomočjo javnega dedovanja */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! A template class */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Razred, ki ga dedujemo s pomočjo zaščitenega dedovanja */\n"
         "class ProtectedBase { };\n\n"
         "/*! Razred, ki ga dedujemo s pomočjo skritega dedovanja */\n"
         "class PrivateBase { };\n\n"
         "/*! Razred, ki ga uporablja dedovani razred */\n"
         "class Used { };\n\n"
         "/*! Super class that inherits a number of other classes */\n"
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
         "If the \\c MAX_DOT_GRAPH_HEIGHT tag in the configuration file is set to 200 this will result in "
         "the following graph:"
         "<p><center><img src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center>\n"
         "<p>\n"
         "The boxes in the above graph have the following meaning:\n"
         "<ul>\n"
         "<li>%A filled black box represents the struct or class for which the graph is generated.\n"
         "<li>%A box with a black border denotes a documented struct or class.\n"
         "<li>%A box with a grey border denotes an undocumented struct or class.\n"
         "<li>%A box with a red border denotes a documented struct or class for which not all inheritance/"
         "containment relations are shown. A graph is truncated if it does not fit within the specified "
         "boundaries.\n"
         "</ul>\n"
         "The arrows have the following meaning:\n"
         "<ul>\n"
         "<li>%A dark blue arrow is used to visualize a public inheritance relation between two classes.\n"
         "<li>%A dark green arrow is used for protected inheritance.\n"
         "<li>%A dark red arrow is used for private inheritance.\n"
         "<li>%A purple dashed arrow is used if a class is contained or used by another class. The arrow is "
         "labeled with the variable(s) through which the pointed class or struct is accessible.\n"
         "</ul>\n";
}
QCString SI::trLegend() { return "legenda"; }
QCString SI::trTest() { return "Test"; }
QCString SI::trTestList() { return "Test List"; }
QCString SI::trDCOPMethods() { return "DCOP metode"; }
QCString SI::trProperties() { return "IDL Lastnosti"; }
QCString SI::trPropertyDocumentation() { return "Opis IDL lastnosti"; }
// Reads the option on each call, so the heading follows the current configuration: "data
// structures" for output tuned to C, "classes" otherwise.
QCString SI::trClasses() { return options().OPTIMIZE_OUTPUT_FOR_C ? "Podatkovne strukture" : "Razredi"; }
QCString SI::trPackage(const char *name) { return "JAVA paket " + text(name); }
QCString SI::trPackageList() { return "Seznam JAVA paketov"; }
QCString SI::trPackageListDescription() { return "Seznam JAVA paketov (s kratkim opisom, če ta obstaja):"; }
QCString SI::trPackages() { return "JAVA paketi"; }
QCString SI::trDefineValue() { return "Vrednost:"; }
QCString SI::trBug() { return "Napaka"; }
QCString SI::trBugList() { return "Seznam napak"; }
// The Windows code page for Central European text, which has č, š and ž. It belongs with the
// charset in trRTFCharSet; change one and the other has to follow.
QCString SI::trRTFansicp() { return "1250"; }
// Readers decode a font's text by its charset: Western (0) would turn the
// code page 1250 letters into others ("č" into "è"), 238 keeps them.
QCString SI::trRTFCharSet() { return "238"; }
QCString SI::trRTFGeneralIndex() { return "Indeks"; }
QCString SI::trClass(bool first_capital, bool singular)
{
  // The arguments after the flags are the capitalised stem, the lower-case stem, the singular
  // ending and the plural ending. Here the singular is the bare stem, "Razred", and the plural
  // adds "i", "Razredi".
  return noun(first_capital, singular, "Razred", "razred", "", "i");
}
QCString SI::trFile(bool first_capital, bool singular)
{
  // The feminine noun changes its last letter, so the stem stops before it: "Datotek" with "a"
  // gives "Datoteka", with "e" "Datoteke". Passing the full singular as the stem would double the
  // vowel.
  return noun(first_capital, singular, "Datotek", "datotek", "a", "e");
}
QCString SI::trNamespace(bool first_capital, bool singular)
{
  // The ending lands on the last word only, which is enough because "Imenski" is the same in the
  // nominative singular and plural: "Imenski prostor", "Imenski prostori".
  return noun(first_capital, singular, "Imenski prostor", "imenski prostor", "", "i");
}
QCString SI::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Skupina", "skupina", "", "s");
}
QCString SI::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Stran", "stran", "", "i");
}
QCString SI::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Element", "element", "", "i");
}
QCString SI::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Global", "global", "", "s");
}
QCString SI::trAuthor(bool first_capital, bool singular)
{
  // A noun in -r that takes "ji" and not a plain "i": "Avtor", "Avtorji".
  return noun(first_capital, singular, "Avtor", "avtor", "", "ji");
}
QCString SI::trReferences() { return "Reference"; }
QCString SI::trImplementedFromList(int numEntries) { return "Implementira " + trWriteList(numEntries) + "."; }
QCString SI::trImplementedInList(int numEntries) { return "Implementirano v " + trWriteList(numEntries) + "."; }
QCString SI::trRTFTableOfContents() { return "Vsebina"; }
QCString SI::trDeprecatedList() { return "Seznam opuščenih"; }
QCString SI::trEvents() { return "Dogodki"; }
QCString SI::trEventDocumentation() { return "Opisi dogodkov"; }
QCString SI::trPackageTypes() { return "Tipi paketov"; }
QCString SI::trPackageMembers() { return "Funkcije paketa"; }
QCString SI::trStaticPackageMembers() { return "Statične funkcije paketa"; }
QCString SI::trPackageAttribs() { return "Atributi paketa"; }
QCString SI::trStaticPackageAttribs() { return "Statični atributi paketa"; }
QCString SI::trAll() { return "Vse"; }
QCString SI::trCallGraph() { return "Graf klicev tekoče funkcije:"; }
QCString SI::trSearchForIndex() { return "išči"; }
QCString SI::trSearchResultsTitle() { return "Rezultat(i) iskanja"; }
// Slovene has a dual: two documents take their own form.
QCString SI::trSearchResults(int numDocuments)
{
  // The forms for none, one and two are complete sentences, since noun and verb both change:
  // "dokument, ki ustreza" but "dokumenta, ki ustrezata".
  if (numDocuments == 0) return "Oprostite, noben dokument ne ustreza vašemu povpraševanju.";
  if (numDocuments == 1) return "Našel sem <b>1</b> dokument, ki ustreza vašemu povpraševanju.";
  if (numDocuments == 2) return "Našel sem <b>2</b> dokumenta, ki ustrezata vašemu povpraševanju.";
  // All other counts end up here. $num stays in the returned text as a placeholder, so the number
  // has to be put in by whoever uses the sentence; the forms for 1 and 2 have theirs written out.
  return "Našel sem <b>$num</b> dokumentov, ki ustrezajo vašemu povpraševanju. Dokumenti z najboljšo stopnjo "
         "ujemanja se nahajajo na začetku.";
}
QCString SI::trSearchMatches() { return "Najdeno:"; }
// The parameter is a non-const reference, so a temporary can't be passed, but the name isn't
// changed: + builds a new string. The name is used directly, without the text() that the const
// char * parameters go through.
QCString SI::trSourceFile(QCString &filename) { return filename + " izvorna koda"; }
QCString SI::trDirIndex() { return "Hierarhija imenikov"; }
QCString SI::trDirDocumentation() { return "Opisi imenikov"; }
QCString SI::trDirectories() { return "Imeniki"; }
QCString SI::trDirDescription() { return "Imeniška hierarhija je urejena v glavnem, toda ne popolnoma, po abecedi, "; }
// The name comes first here, unlike in trFileReference and trNamespaceReference: "src" gives "src
// imeniške reference".
QCString SI::trDirReference(const char *dirName) { return text(dirName) + " imeniške reference"; }
QCString SI::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Imenik", "imenik", "", "i");
}
QCString SI::trOverloadText()
{
  // The literals join with nothing between them, so the blank after "razlikuje" keeps the two
  // words apart; take care to keep it when the line is wrapped differently.
  return "To je ponovno definirana metoda, podana zaradi priročnosti. Metoda se od predhodnje razlikuje "
         "samo po številu in/ali tipu vhodnih argumentov.";
}
