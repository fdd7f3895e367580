/*
 * Supplies the Polish wording for generated documentation pages, mostly as fixed phrases returned
 * by value. Texts that vary take one of a few routes: a choice on optimizeForC() or on a flag, a
 * name appended to a phrase, or a sentence assembled by a helper such as listOfAll, noun or
 * trWriteList. Headings and "generated from" sentences about classes, structures and similar kinds
 * have an ordinary and a Fortran version, and both versions share two local builders that draw
 * their words from one table. Nothing is stored between calls, so the methods can be called in any
 * order, but the settings are read during each call and a changed setting changes the text from
 * then on.
 */
#include "translator/translator_pl.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// Shortens the qualifier in the definitions below. It is defined after the includes so that the
// preprocessor does not replace the same two letters inside those headers.
#define PL TranslatorPolish

// "Wszystkich" demands the genitive plural, so each noun phrase passed along with this lead has to
// be in that case, such as "plików", "modułów" or "składowych". The trailing space belongs to the
// text, because the next word follows directly. A rewording that needs another case means changing
// the noun in each listOfAll call that uses this constant.
static const char *const k_listLead = "Tutaj znajduje się lista wszystkich ";
// Agrees with "wszystkich" in the lead above, giving "wszystkich udokumentowanych plików". The two
// have to change case together, and the trailing space separates this word from the noun.
static const char *const k_documented = "udokumentowanych ";

// The words of a compound kind by column: titles, Fortran titles, and the
// endings that complete "te" to "tej"/"tego" in the generated-from texts.
enum KindForm { TitleWord, FortranWord, FilesEnding, FortranFilesEnding };
// Both the ordinary and the Fortran texts come through here, so a kind added to the table needs
// all four strings, even if the Fortran pair merely repeats the ordinary one, as the row for
// unions does.
static const char *kindWord(CompoundTypeScope::CompoundType compType, KindForm form)
{
  // A row carries no name of its kind, so its position alone ties it to compType, and the column
  // order has to match KindForm: FilesEnding is 2 and selects the third string. The title words
  // have a space on both sides because compoundReference adds none. The endings start without a
  // space because they finish the word "te", as in "te" plus "j klasy" giving "tej klasy".
  static const char *const words[][4] = {
      {" klasy ", " modułu ", "j klasy", "go modułu"},
      {" struktury ", " typu ", "j struktury", "go typu"},
      {" unii ", " unii ", "j unii", "j unii"},
      {" interfejsu ", " interfejsu ", "go interfejsu", "go interfejsu"},
      {" protokołu ", " protokołu ", "go protokołu", "go protokołu"},
      {" kategorii ", " kategorii ", "j kategorii", "j kategorii"},
      {" wyjątku ", " wyjątku ", "go wyjątku", "go wyjątku"},
  };
  return compoundKindWord(words, compType, form);
}

// Builds the page heading for both trCompoundReference and trCompoundReferenceFortran, which
// differ only in the form they pass, TitleWord or FortranWord. A template structure named Foo
// gives "Dokumentacja szablonu struktury Foo", and with FortranWord the same call gives
// "Dokumentacja szablonu typu Foo".
static QCString compoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate,
                                  KindForm form)
{
  QCString result("Dokumentacja");
  // "Szablonu" has a space in front but none behind, since the kind word that follows brings its
  // own leading space. A trailing space here would double the gap.
  if (isTemplate) result += " szablonu";
  result += kindWord(compType, form);
  result += text(clName);
  return result;
}

// Passing one of the two title forms would break the sentence, because the text starts with the
// unfinished word "te" and relies on an ending to complete it. For a structure with
// FortranFilesEnding and single set, the pieces join to "Dokumentacja dla tego typu została
// wygenerowana z pliku:".
static QCString generatedFromFiles(CompoundTypeScope::CompoundType compType, bool single, KindForm form)
{
  QCString result("Dokumentacja dla te");
  result += kindWord(compType, form);
  result += " została wygenerowana z plik";
  // Completes the stem "plik": one source file gives "pliku:" and several give "plików:". The
  // colon is part of the ending, so callers get a finished introduction to the file list.
  result += single ? "u:" : "ów:";
  return result;
}

// ---- identification -------------------------------------------------------

QCString PL::idLanguage() { return "polish"; }
// LaTeX preamble lines: the polski package sets up Polish typesetting, and the T1 font encoding
// has the accented Polish letters as real glyphs. Each command ends with its own newline so that
// whatever is written next starts on a fresh line.
QCString PL::latexLanguageSupportCommand() { return "\\usepackage{polski}\n\\usepackage[T1]{fontenc}\n"; }
// The literals in this file contain Polish letters directly, so the file has to stay saved in the
// encoding named here. Otherwise the declared character set and the bytes of the texts would
// disagree.
QCString PL::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString PL::trRelatedFunctions() { return "Funkcje powiązane"; }
QCString PL::trRelatedSubscript() { return "(Zauważ, że to nie są metody klas.)"; }
QCString PL::trDetailedDescription() { return "Opis szczegółowy"; }
QCString PL::trMemberTypedefDocumentation() { return "Dokumentacja składowych definicji typu"; }
QCString PL::trMemberEnumerationDocumentation() { return "Dokumentacja składowych wyliczanych"; }
QCString PL::trMemberFunctionDocumentation() { return "Dokumentacja funkcji składowych"; }
// The C setting swaps the vocabulary of classes for that of structures: "pola" are fields,
// "atrybuty składowe" are member attributes. The same choice recurs in other titles below, so a
// change of terms for C output has to be carried through all of them.
QCString PL::trMemberDataDocumentation()
{
  return optimizeForC() ? "Dokumentacja pól" : "Dokumentacja atrybutów składowych";
}
QCString PL::trMore() { return "Więcej..."; }
QCString PL::trListOfAllMembers() { return "Lista wszystkich składowych"; }
QCString PL::trMemberList() { return "Lista składowych"; }
// Ends in a space because a name is meant to follow. The next text starts with a comma instead, so
// that it can continue the same sentence after that name.
QCString PL::trThisIsTheListOfAllMembers() { return "To jest kompletna lista składowych dla "; }
QCString PL::trIncludingInheritedMembers() { return ", uwzględniająca wszystkie dziedziczone składowe."; }
QCString PL::trGeneratedAutomatically(const char *s)
{
  QCString result("Wygenerowano automatycznie z kodu źródłowego programem Lumenta");
  // Only a null pointer drops this part. For "Foo" the sentence ends "programem Lumenta dla Foo.",
  // and without a name it ends "programem Lumenta.". The full stop is added afterwards so that it
  // closes both variants.
  if (s) result += " dla " + text(s);
  result += ".";
  return result;
}
QCString PL::trEnumName() { return "nazwa wyliczenia"; }
QCString PL::trEnumValue() { return "wartość wyliczenia"; }
QCString PL::trDefinedIn() { return "zdefiniowana w"; }
QCString PL::trModules() { return "Moduły"; }
QCString PL::trClassHierarchy() { return "Hierarchia klas"; }
QCString PL::trCompoundList() { return optimizeForC() ? "Struktury danych" : "Lista klas"; }
QCString PL::trFileList() { return "Lista plików"; }
QCString PL::trCompoundMembers() { return optimizeForC() ? "Pola danych" : "Składowe klas"; }
QCString PL::trFileMembers() { return optimizeForC() ? "Globalne" : "Składowe plików"; }
QCString PL::trRelatedPages() { return "Dodatkowe strony"; }
QCString PL::trExamples() { return "Przykłady"; }
QCString PL::trSearch() { return "Szukaj"; }
QCString PL::trClassHierarchyDescription()
{
  return "Ta lista dziedziczenia posortowana jest z grubsza, choć nie całkowicie, alfabetycznie:";
}
QCString PL::trFileListDescription(bool extractAll)
{
  return listOfAll(k_listLead, extractAll, k_documented, "plików z ich krótkimi opisami:");
}
QCString PL::trCompoundListDescription()
{
  return optimizeForC() ? "Tutaj znajdują się struktury danych wraz z ich krótkimi opisami:"
                        : "Tutaj znajdują się klasy, struktury, unie i interfejsy wraz z ich krótkimi opisami:";
}
// The sentence has two halves that vary separately: which members are listed, and where their
// links lead. With C output and extractAll false, the noun passed is "pól struktur i unii" and the
// ending is "dokumentacji struktur/unii dla każdego pola:", so the reader is told that the links
// go to documentation.
QCString PL::trCompoundMembersDescription(bool extractAll)
{
  // Read once and used for both halves, so that the noun and the ending in one sentence use the
  // same vocabulary.
  bool c = optimizeForC();
  QCString result = listOfAll(k_listLead, extractAll, k_documented, c ? "pól struktur i unii" : "składowych");
  // "Do" governs the genitive, so all four endings below start with a genitive form:
  // "struktur/unii", "klas" or "dokumentacji". The trailing space is needed because those endings
  // start without one.
  result += " wraz z odnośnikami do ";
  if (extractAll)
    result += c ? "struktur/unii, do których dane pole należy:" : "klas, do których dana składowa należy:";
  else
    result += c ? "dokumentacji struktur/unii dla każdego pola:" : "dokumentacji klas dla każdej składowej:";
  return result;
}
// The two settings act on different halves here: optimizeForC() changes only the noun phrase, and
// extractAll also selects the ending. With extractAll set, the links are described as leading to
// the files themselves, otherwise to the documentation.
QCString PL::trFileMembersDescription(bool extractAll)
{
  QCString result =
      listOfAll(k_listLead, extractAll, k_documented,
                optimizeForC() ? "funkcji, zmiennych, makr, wyliczeń i definicji typów" : "składowych plików");
  result += " wraz z odnośnikami do ";
  result += extractAll ? "plików, do których one należą:" : "dokumentacji:";
  return result;
}
// This text and the next two spell out the lead instead of using k_listLead, and they take no
// extractAll flag. A change to the shared lead therefore does not reach them and has to be
// repeated here.
QCString PL::trExamplesDescription() { return "Tutaj znajduje się lista wszystkich przykładów:"; }
QCString PL::trRelatedPagesDescription() { return "Tutaj znajduje się lista wszystkich stron dokumentacji:"; }
QCString PL::trModulesDescription() { return "Tutaj znajduje się lista wszystkich grup:"; }
QCString PL::trDocumentation() { return "Dokumentacja"; }
// The wording speaks of groups, as do trModulesDescription and trModuleDocumentation.
// trModulesIndex, whose name differs by one letter, speaks of modules, so take care which of the
// two is being edited.
QCString PL::trModuleIndex() { return "Indeks grup"; }
QCString PL::trHierarchicalIndex() { return "Indeks hierarchiczny"; }
QCString PL::trCompoundIndex() { return optimizeForC() ? "Indeks struktur danych" : "Indeks klas"; }
QCString PL::trFileIndex() { return "Indeks plików"; }
QCString PL::trModuleDocumentation() { return "Dokumentacja grup"; }
QCString PL::trClassDocumentation() { return optimizeForC() ? "Dokumentacja struktur danych" : "Dokumentacja klas"; }
QCString PL::trFileDocumentation() { return "Dokumentacja plików"; }
QCString PL::trExampleDocumentation() { return "Dokumentacja przykładów"; }
QCString PL::trPageDocumentation() { return "Dokumentacja stron"; }
QCString PL::trReferenceManual() { return "Podręcznik"; }
QCString PL::trDefines() { return "Definicje"; }
QCString PL::trFuncProtos() { return "Prototypy funkcji"; }
QCString PL::trTypedefs() { return "Definicje typów"; }
QCString PL::trEnumerations() { return "Wyliczenia"; }
QCString PL::trFunctions() { return "Funkcje"; }
QCString PL::trVariables() { return "Zmienne"; }
QCString PL::trEnumerationValues() { return "Wartości wyliczeń"; }
QCString PL::trDefineDocumentation() { return "Dokumentacja definicji"; }
QCString PL::trFunctionPrototypeDocumentation() { return "Dokumentacja prototypów funkcji"; }
QCString PL::trTypedefDocumentation() { return "Dokumentacja definicji typów"; }
QCString PL::trEnumerationTypeDocumentation() { return "Dokumentacja typów wyliczanych"; }
QCString PL::trFunctionDocumentation() { return "Dokumentacja funkcji"; }
QCString PL::trVariableDocumentation() { return "Dokumentacja zmiennych"; }
QCString PL::trCompounds() { return optimizeForC() ? "Struktury danych" : "Komponenty"; }
// The project name is optional and a null pointer leaves it out. With the date text D and the
// project Foo the result is "Wygenerowano D dla Foo programem", and without a project it is
// "Wygenerowano D programem". It stops without punctuation, as an unfinished sentence.
QCString PL::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = "Wygenerowano " + text(date);
  if (projName) result += " dla " + text(projName);
  result += " programem";
  return result;
}
// The instrumental "napisanym" agrees with "programem", the last word of trGeneratedAt. If one of
// the two is reworded, the case of the other has to be checked.
QCString PL::trWrittenBy() { return "napisanym przez"; }
QCString PL::trClassDiagram(const char *clName) { return "Diagram dziedziczenia dla " + text(clName); }
QCString PL::trForInternalUseOnly() { return "Tylko do użytku wewnętrznego."; }
QCString PL::trWarning() { return "Ostrzeżenie"; }
QCString PL::trVersion() { return "Wersja"; }
QCString PL::trDate() { return "Data"; }
QCString PL::trReturns() { return "Zwraca"; }
QCString PL::trSeeAlso() { return "Zobacz również"; }
QCString PL::trParameters() { return "Parametry"; }
QCString PL::trExceptions() { return "Wyjątki"; }
QCString PL::trGeneratedBy() { return "Wygenerowano przez"; }
QCString PL::trNamespaceList() { return "Lista przestrzeni nazw"; }
// Does not use the shared lead and adjective, because this sentence is built in the nominative:
// "znajdują się wszystkie udokumentowane przestrzenie nazw". The shared constants are genitive and
// would not agree with "przestrzenie".
QCString PL::trNamespaceListDescription(bool extractAll)
{
  return listOfAll("Tutaj znajdują się wszystkie ", extractAll, "udokumentowane ",
                   "przestrzenie nazw wraz z ich krótkimi opisami:");
}
QCString PL::trFriends() { return "Przyjaciele"; }
QCString PL::trRelatedFunctionDocumentation() { return "Dokumentacja przyjaciół i funkcji związanych"; }
QCString PL::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, TitleWord);
}
// The noun "pliku" carries the grammatical case, so the file name can follow unchanged. The other
// reference titles use the same device, which keeps names from needing Polish inflection.
QCString PL::trFileReference(const char *fileName) { return "Dokumentacja pliku " + text(fileName); }
QCString PL::trNamespaceReference(const char *namespaceName)
{
  return "Dokumentacja przestrzeni nazw " + text(namespaceName);
}
QCString PL::trPublicMembers() { return "Metody publiczne"; }
QCString PL::trPublicSlots() { return "Sloty publiczne"; }
QCString PL::trSignals() { return "Sygnały"; }
QCString PL::trStaticPublicMembers() { return "Statyczne metody publiczne"; }
QCString PL::trProtectedMembers() { return "Metody chronione"; }
QCString PL::trProtectedSlots() { return "Sloty chronione"; }
QCString PL::trStaticProtectedMembers() { return "Statyczne metody chronione"; }
QCString PL::trPrivateMembers() { return "Metody prywatne"; }
QCString PL::trPrivateSlots() { return "Sloty prywatne"; }
QCString PL::trStaticPrivateMembers() { return "Statyczne metody prywatne"; }
// Polish normally puts no comma before "i", so the joining word is given with plain spaces around
// it. Both separators contain their own spacing. The inherits, reimplemented and implemented
// sentences all embed this result, so a change here alters every one of them.
QCString PL::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " i "); }
// The list sentences go through the interface, as the English ones do.
QCString PL::trInheritsList(int numEntries) { return "Dziedziczy " + trWriteList(numEntries) + "."; }
QCString PL::trInheritedByList(int numEntries) { return "Dziedziczona przez " + trWriteList(numEntries) + "."; }
QCString PL::trReimplementedFromList(int numEntries) { return "Reimplementowana z " + trWriteList(numEntries) + "."; }
QCString PL::trReimplementedInList(int numEntries) { return "Reimplementowana w " + trWriteList(numEntries) + "."; }
QCString PL::trNamespaceMembers() { return "Składowe przestrzeni nazw"; }
QCString PL::trNamespaceMemberDescription(bool extractAll)
{
  QCString result = listOfAll(k_listLead, extractAll, k_documented, "składowych wraz z odnośnikami do ");
  result += extractAll ? "dokumentacji przestrzeni nazw dla każdej składowej:"
                       : "przestrzeni nazw do których składowe te należą:";
  return result;
}
QCString PL::trNamespaceIndex() { return "Indeks przestrzeni nazw"; }
QCString PL::trNamespaceDocumentation() { return "Dokumentacja przestrzeni nazw"; }
QCString PL::trNamespaces() { return "Przestrzenie nazw"; }
QCString PL::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  return generatedFromFiles(compType, single, FilesEnding);
}
QCString PL::trAlphabeticalList() { return "Lista alfabetyczna"; }
QCString PL::trReturnValues() { return "Zwracane wartości"; }
QCString PL::trMainPage() { return "Strona główna"; }
QCString PL::trPageAbbreviation() { return "str."; }
QCString PL::trDefinedAtLineInSourceFile() { return "Definicja w linii @0 pliku @1."; }
// Here @0 stands where the file name goes, while in trDefinedAtLineInSourceFile above @0 is the
// place of the line number and @1 that of the file. The markers have to survive any rewording with
// their numbers unchanged.
QCString PL::trDefinedInSourceFile() { return "Definicja w pliku @0."; }
QCString PL::trDeprecated() { return "Do wycofania"; }
QCString PL::trCollaborationDiagram(const char *clName) { return "Diagram współpracy dla " + text(clName) + ":"; }
QCString PL::trInclDepGraph(const char *fName) { return "Wykres zależności załączania dla " + text(fName) + ":"; }
QCString PL::trConstructorDocumentation() { return "Dokumentacja konstruktora i destruktora"; }
QCString PL::trGotoSourceCode() { return "Idź do kodu źródłowego tego pliku."; }
QCString PL::trGotoDocumentation() { return "Idź do dokumentacji tego pliku."; }
QCString PL::trPrecondition() { return "Warunek wstępny"; }
QCString PL::trPostcondition() { return "Warunek końcowy"; }
QCString PL::trInvariant() { return "Niezmiennik"; }
QCString PL::trInitialValue() { return "Wartość początkowa:"; }
QCString PL::trCode() { return "kod źródłowy"; }
QCString PL::trGraphicalHierarchy() { return "Graficzna hierarchia klas"; }
QCString PL::trGotoGraphicalHierarchy() { return "Idź do graficznej hierarchii klas"; }
QCString PL::trGotoTextualHierarchy() { return "Idź do tekstowej hierarchii klas"; }
QCString PL::trPageIndex() { return "Indeks stron"; }
QCString PL::trNote() { return "Nota"; }
QCString PL::trPublicTypes() { return "Typy publiczne"; }
QCString PL::trPublicAttribs() { return optimizeForC() ? "Pola danych" : "Atrybuty publiczne"; }
QCString PL::trStaticPublicAttribs() { return "Statyczne atrybuty publiczne"; }
QCString PL::trProtectedTypes() { return "Typy chronione"; }
QCString PL::trProtectedAttribs() { return "Atrybuty chronione"; }
QCString PL::trStaticProtectedAttribs() { return "Statyczne atrybuty chronione"; }
QCString PL::trPrivateTypes() { return "Typy prywatne"; }
QCString PL::trPrivateAttribs() { return "Atrybuty prywatne"; }
QCString PL::trStaticPrivateAttribs() { return "Statyczne atrybuty prywatne"; }
QCString PL::trTodo() { return "Do zrobienia"; }
QCString PL::trTodoList() { return "Lista rzeczy do zrobienia"; }
QCString PL::trReferencedBy() { return "Odwołania w"; }
QCString PL::trRemarks() { return "Spostrzeżenia"; }
QCString PL::trAttention() { return "Uwaga"; }
QCString PL::trInclByDepGraph()
{
  return "Ten wykres pokazuje, które pliki bezpośrednio lub pośrednio załączają ten plik:";
}
QCString PL::trSince() { return "Od"; }
QCString PL::trLegendTitle() { return "Legenda wykresu"; }
// The example code and the explanations below it depend on each other. The public, protected and
// private bases and the m_usedClass pointer supply the relations that the arrow colours explain.
// Nieudokumentowana deliberately has an ordinary comment without the exclamation mark, which is
// what makes it the undocumented class for the grey box, and Okrojona has a hidden base for the
// red one. Translate the prose, but keep these differences and the class names consistent
// throughout the example.
QCString PL::trLegendDocs()
{
  // Neighbouring literals are merged before any addition takes place, so this whole page consists
  // of just three pieces: the text up to the image name, the configured image format, and the
  // rest. A format of "png" yields the file name graph_legend.png. The dot is in the first piece,
  // so the format has to come without one.
  return "Ta strona wyjaśnia jak interpretować wykresy, które są wygenerowane przez lumenta.<p>\n"
         "Rozważ następujący przykład:\n"
         "\\code\n"
         "/*! Klasa Niewidzialna z powodu okrojenia */\n"
         "class Niewidzialna { };\n\n"
         "/*! Klasa Okrojona, relacja dziedziczenia jest ukryta */\n"
         "class Okrojona : public Niewidzialna { };\n\n"
         "/* Klasa nie udokumentowana komentarzami lumenta */\n"
         "class Nieudokumentowana { };\n\n"
         "/*! Klasa, która jest dziedziczona publicznie */\n"
         "class PublicznaBaza : public Okrojona { };\n\n"
         "/*! A template class */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Klasa, która jest dziedziczona przy użyciu dziedziczenia chronionego */\n"
         "class ChronionaBaza { };\n\n"
         "/*! Klasa, która jest dziedziczona prywatnie */\n"
         "class PrywatnaBaza { };\n\n"
         "/*! Klasa, która jest użyta przez klasę Dziedziczona */\n"
         "class Uzyta { };\n\n"
         "/*! Superklasa, która dziedziczy kilka innych klas */\n"
         "class Dziedziczona : public PublicznaBaza,\n"
         "                     protected ChronionaBaza,\n"
         "                     private PrywatnaBaza,\n"
         "                     public Nieudokumentowana,\n"
         "                     public Templ<int>\n"
         "{\n"
         "  private:\n"
         "    Uzyta *m_usedClass;\n"
         "};\n"
         "\\endcode\n"
         "Rezultat na następującym wykresie:"
         "<p><center><img src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "Prostokąty w powyższym wykresie mają następujące znaczenie:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Wypełniony czarny prostokąt reprezentuje strukturę lub klasę dla której został wygenerowany "
         "wykres.</li>\n"
         "<li>Prostokąt z czarną obwolutą oznacza udokumentowaną strukturę lub klasę.</li>\n"
         "<li>Prostokąt z szarą obwolutą oznacza nieudokumentowaną strukturę lub klasę.</li>\n"
         "<li>Prostokąt z czerwoną obwolutą oznacza udokumentowaną strukturę lub klasę dla której nie są "
         "pokazane wszystkie relacje dziedziczenia/zawierania. Wykres jest okrojony, jeśli nie mieści się w "
         "określonych brzegach.</li>\n"
         "</ul>\n"
         "<p>\n"
         "Strzałki mają następujące znaczenie:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Ciemno niebieska strzałka jest używana do wizualizacji relacji dziedziczenia publicznego pomiędzy "
         "dwiema klasami.</li>\n"
         "<li>Ciemno zielona strzałka jest używana dla dziedziczenia chronionego.</li>\n"
         "<li>Ciemno czerwona strzałka jest używana dla dziedziczenia prywatnego.</li>\n"
         "<li>Fioletowa przerywana strzałka jest używana jeśli klasa jest zawarta lub użyta przez inną klasę. "
         "Strzałka jest podpisana zmienną(ymi) przez które wskazywana klasa lub struktura jest dostępna.</li>\n"
         "</ul>\n";
}
QCString PL::trLegend() { return "legenda"; }
QCString PL::trTest() { return "Test"; }
QCString PL::trTestList() { return "Lista testów"; }
QCString PL::trDCOPMethods() { return "Metody DCOP"; }
QCString PL::trProperties() { return "Właściwości"; }
QCString PL::trPropertyDocumentation() { return "Dokumentacja właściwości"; }
QCString PL::trClasses() { return optimizeForC() ? "Struktury Danych" : "Klasy"; }
QCString PL::trPackage(const char *name) { return "Pakiet " + text(name); }
QCString PL::trPackageList() { return "Lista Pakietów"; }
QCString PL::trPackageListDescription() { return "Oto lista pakietów wraz z krótkim opisem (o ile jest dostępny):"; }
QCString PL::trPackages() { return "Pakiety"; }
QCString PL::trDefineValue() { return "Wartość:"; }
QCString PL::trBug() { return "Błąd"; }
QCString PL::trBugList() { return "Lista błędów"; }
QCString PL::trRTFansicp() { return "1250"; }
QCString PL::trRTFCharSet() { return "238"; }
QCString PL::trRTFGeneralIndex() { return "Indeks"; }
// The strings are a stem in upper and lower case, then the singular and the plural ending, which
// combine to "Klasa", "klasa", "Klasy" and "klasy". The methods below follow the same pattern. An
// empty ending means that the stem is already the complete word, as with "Plik" against "Pliki".
QCString PL::trClass(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Klas", "klas", "a", "y");
}
QCString PL::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Plik", "plik", "", "i");
}
QCString PL::trNamespace(bool first_capital, bool singular)
{
  // The stem has to stop before the first letter that differs between the numbers: "przestrzeń" in
  // the singular, "przestrzenie" in the plural, hence the endings "ń" and "nie". The word "nazw"
  // is the same in both, so it is appended once, after the noun has been chosen.
  return noun(first_capital, singular, "Przestrze", "przestrze", "ń", "nie") + " nazw";
}
QCString PL::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Grup", "grup", "a", "y");
}
QCString PL::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Stron", "stron", "a", "y");
}
QCString PL::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Składow", "składow", "a", "e");
}
QCString PL::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Global", "global", "ny", "ne");
}
QCString PL::trAuthor(bool first_capital, bool singular)
{
  // The stem is cut to "Auto" because the plural changes the final consonant: "autor" becomes
  // "autorzy", so the "r" has to be part of both endings.
  return noun(first_capital, singular, "Auto", "auto", "r", "rzy");
}
QCString PL::trReferences() { return "Odwołuje się do"; }
QCString PL::trImplementedFromList(int numEntries) { return "Implementuje " + trWriteList(numEntries) + "."; }
QCString PL::trImplementedInList(int numEntries) { return "Implementowany w " + trWriteList(numEntries) + "."; }
QCString PL::trRTFTableOfContents() { return "Spis treści"; }
QCString PL::trDeprecatedList() { return "Lista elementów do wycofania"; }
QCString PL::trEvents() { return "Zdarzenia"; }
QCString PL::trEventDocumentation() { return "Dokumentacja zdarzeń"; }
QCString PL::trPackageTypes() { return "Typy pakietu"; }
QCString PL::trPackageMembers() { return "Funkcje pakietu"; }
QCString PL::trStaticPackageMembers() { return "Statyczne funkcje pakietu"; }
QCString PL::trPackageAttribs() { return "Atrybuty pakietu"; }
QCString PL::trStaticPackageAttribs() { return "Statyczne atrybuty pakietu"; }
// Left in English, as the pages have always shown.
QCString PL::trAll() { return "All"; }
QCString PL::trCallGraph() { return "Oto graf wywołań dla tej funkcji:"; }
QCString PL::trSearchForIndex() { return "Szukaj"; }
QCString PL::trSearchResultsTitle() { return "Wyniki szukania"; }
QCString PL::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Niestety żaden dokument nie pasuje do twojego zapytania.";
  // Compares the whole count, not its last digit: 21 also ends in 1, yet Polish uses "dokumentów"
  // there, and it correctly falls through to the last text. The number is written out here, while
  // the texts for larger counts contain the $num placeholder, which this method returns as it
  // stands.
  if (numDocuments == 1) return "Znaleziono <b>1</b> dokument pasujący do twojego zapytania.";
  // The remainder of the count itself picks the form: 12 reads as 2 does.
  int rest = numDocuments % 10;
  // A count of 23 leaves 3 and takes "dokumenty pasujące", while 25 leaves 5 and takes "dokumentów
  // pasujących". The participle changes along with the noun, which is why whole sentences are kept
  // instead of a swapped ending.
  if (rest == 2 || rest == 3 || rest == 4)
    return "Znaleziono <b>$num</b> dokumenty pasujące do twojego zapytania. Najlepiej pasujące dokumenty "
           "wyświetlane są na początku listy.";
  return "Znaleziono <b>$num</b> dokumentów pasujących do twojego zapytania. Najlepiej pasujące dokumenty "
         "wyświetlane są na początku listy.";
}
QCString PL::trSearchMatches() { return "Pasujące słowa:"; }
// The parameter is a non-const reference but is only read: the addition creates a new string and
// the caller's file name stays as it was. A temporary cannot be passed, because it does not bind
// to such a reference.
QCString PL::trSourceFile(QCString &filename) { return "Plik źródłowy " + filename; }
QCString PL::trDirIndex() { return "Struktura katalogów"; }
QCString PL::trDirDocumentation() { return "Dokumentacja katalogów"; }
QCString PL::trDirectories() { return "Katalogi"; }
QCString PL::trDirDescription()
{
  return "Ta struktura katalogów jest posortowana jest z grubsza, choć nie całkowicie, alfabetycznie:";
}
QCString PL::trDirReference(const char *dirName) { return "Dokumentacja katalogu " + text(dirName); }
QCString PL::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Katalog", "katalog", "", "i");
}
QCString PL::trOverloadText()
{
  return "To jest metoda przeciążona, udostępniona dla wygody. Różni się od powyższej metody tylko "
         "zestawem akceptowanych argumentów.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString PL::trCallerGraph() { return "Oto graf wywoływań tej funkcji:"; }
QCString PL::trEnumerationValueDocumentation() { return "Dokumentacja wyliczeń"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString PL::trMemberFunctionDocumentationFortran() { return "Dokumentacja składowej funkcji/podprogramu"; }
QCString PL::trCompoundListFortran() { return "Lista typów danych"; }
QCString PL::trCompoundMembersFortran() { return "Pola danych"; }
QCString PL::trCompoundListDescriptionFortran() { return "Tutaj znajdują się typy danych z ich krótkimi opisami:"; }
QCString PL::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = listOfAll(k_listLead, extractAll, k_documented, "składowych typów danych");
  result += " wraz z odnośnikami do ";
  result += extractAll ? "typów danych, do których dana składowa należy:"
                       : "dokumentacji struktury danych dla każdej składowej";
  return result;
}
QCString PL::trCompoundIndexFortran() { return "Indeks typów danych"; }
QCString PL::trTypeDocumentation() { return "Dokumentacja typów danych"; }
QCString PL::trSubprograms() { return "Funkcje/podprogramy"; }
QCString PL::trSubprogramDocumentation() { return "Dokumentacja funkcji/podprogramu"; }
QCString PL::trDataTypes() { return "Typy danych"; }
QCString PL::trModulesList() { return "Lista modułów"; }
QCString PL::trModulesListDescription(bool extractAll)
{
  return listOfAll(k_listLead, extractAll, k_documented, "modułów z ich krótkimi opisami:");
}
QCString PL::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, FortranWord);
}
QCString PL::trModuleReference(const char *namespaceName) { return "Dokumentacja modułu " + text(namespaceName); }
QCString PL::trModulesMembers() { return "Składowe modułu"; }
QCString PL::trModulesMemberDescription(bool extractAll)
{
  QCString result = listOfAll(k_listLead, extractAll, k_documented, "składowych modułów wraz z odnośnikami do ");
  result += extractAll ? "dokumentacji modułu dla każdej składowej:" : "modułów do których składowe te należą:";
  return result;
}
QCString PL::trModulesIndex() { return "Indeks modułu"; }
QCString PL::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Moduł", "moduł", "", "y");
}
// Differs from trGeneratedFromFiles only in the column requested, so a class is called a module
// here: "Dokumentacja dla tego modułu" instead of "Dokumentacja dla tej klasy".
QCString PL::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  return generatedFromFiles(compType, single, FortranFilesEnding);
}
QCString PL::trType(bool first_capital, bool singular) { return noun(first_capital, singular, "Typ", "typ", "", "y"); }
QCString PL::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Podprogram", "podprogram", "", "y");
}
QCString PL::trTypeConstraints() { return "Ograniczenia typów"; }

// ---- release 1.6.0 --------------------------------------------------------

// "Relcja" is the text the pages have always shown.
QCString PL::trDirRelation(const char *name) { return "Relcja " + text(name); }
QCString PL::trLoading() { return "Wczytywanie..."; }
QCString PL::trGlobalNamespace() { return "Globalna przestrzeń nazw"; }
QCString PL::trSearching() { return "Szukanie..."; }
QCString PL::trNoMatches() { return "Brak dopasowań"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString PL::trDirDependency(const char *name) { return "Wykres zależności katalogu dla " + text(name); }
QCString PL::trFileIn(const char *name) { return "Plik w " + text(name); }
QCString PL::trIncludesFileIn(const char *name) { return "Zawiera plik w " + text(name); }
// Composes the date from local tables of abbreviations, so the result does not depend on the
// system locale. Year, day and the time values are printed as given, and only the weekday and the
// month are checked, because they serve as array indexes.
QCString PL::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                        bool includeTime)
{
  // The week starts on Monday, which is 1, and ends on Sunday, which is 7, so a dayOfWeek of 7
  // reads days[6], "N". A caller that counts Sunday as 0 would get "?" for it.
  static const char *const days[] = {"Pn", "Wt", "Śr", "Cz", "Pt", "So", "N"};
  static const char *const months[] = {"sty", "lut", "mar", "kwi", "maj", "cze",
                                       "lip", "sie", "wrz", "paź", "lis", "gru"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // Months count from 1 while the array counts from 0: month 3 reads months[2], "mar", and month
  // 12 reads the last entry, "gru". Both 0 and 13 fail the test and give "?".
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  sdate.sprintf("%s, %d %s %d", dayName, day, monthName, year);
  if (includeTime)
  {
    QCString stime;
    // The leading space separates the time from the date, and since it belongs to this piece, a
    // date without a time has no trailing space. The precision pads each value with zeros to two
    // digits: 9, 5 and 0 become " 09:05:00".
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString PL::trCiteReferences() { return "Odwołania do literatury"; }
QCString PL::trCopyright() { return "Copyright"; }
// Same words as trDirDependency with a colon added, so a new wording has to be entered in both.
QCString PL::trDirDepGraph(const char *name) { return "Wykres zależności katalogu dla " + text(name) + ":"; }

// ---- release 1.8.0 --------------------------------------------------------

QCString PL::trDetailLevel() { return "poziom szczegółów"; }
QCString PL::trTemplateParameters() { return "Parametry Szablonu"; }
// The count arrives as finished text, so any formatting of the number is the caller's task. For
// "3" the result is "i 3 więcej...".
QCString PL::trAndMore(const QCString &number) { return "i " + number + " więcej..."; }
QCString PL::trEnumGeneratedFromFiles(bool single)
{
  // The explicit QCString is needed because both operands would otherwise be plain character
  // pointers, which cannot be added. The brackets matter as well, since + binds more tightly than
  // the conditional operator. The noun is fixed here, so the sentence does not need the table
  // behind generatedFromFiles.
  return QCString("Dokumentacja dla tego wyliczenia została wygenerowana z plik") + (single ? "u:" : "ów:");
}
QCString PL::trEnumReference(const char *name) { return "Dokumentacja wyliczenia " + text(name); }
QCString PL::trInheritedFrom(const char *members, const char *what)
{
  // The first argument is a ready heading for a group of members and the second names their
  // origin: "Metody publiczne" and "Foo" give "Metody publiczne dziedziczone z Foo".
  return text(members) + " dziedziczone z " + text(what);
}
QCString PL::trAdditionalInheritedMembers() { return "Dodatkowe Dziedziczone Składowe"; }

// ---- release 1.8.4 --------------------------------------------------------

QCString PL::trInterfaces() { return "Interfejsy"; }
