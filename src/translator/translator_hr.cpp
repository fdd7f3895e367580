/*
 * Returns the Croatian wording for generated documentation pages, one method for each text. Most
 * methods hand back a fixed literal; the others join pieces around the names, counts and flags
 * they are given, and the global options are the only outside state they read. Three builders
 * carry the shared grammar: the local listOfAll for list openings, kindWord for the words of a
 * compound kind, and noun for singular and plural. The sentences about inheritance and
 * implementation call trWriteList and so contain numbered markers instead of names. The methods
 * can be called in any order, since none of them changes a member.
 */
#include "translator/translator_hr.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// Shorthand for the class name in the definitions below; HR::trMore is compiled as
// TranslatorCroatian::trMore.
#define HR TranslatorCroatian

// "<lead>", "dokumentiranih " unless everything is extracted, then the rest.
static QCString listOfAll(const char *lead, bool extractAll, const char *rest)
{
  // Four arguments select the shared helper, so this is not a recursion; the methods below pass
  // three and arrive here. No blank is added between the pieces: lead has to end in one, and
  // "dokumentiranih " brings its own.
  return listOfAll(lead, extractAll, "dokumentiranih ", rest);
}

// The words of a compound kind by column; Service, Singleton and unknown
// kinds have none.
enum KindForm { TitleWord, FortranWord, FilesWord, FortranFilesWord };
// The enumerator is used directly as the column number, so the order of KindForm and the order of
// the words within each row have to change together.
static const char *kindWord(CompoundTypeScope::CompoundType compType, KindForm form)
{
  // The rows follow the numbers of compoundKindIndex, from 0 for Class to 6 for Exception.
  // compoundKindWord accepts exactly seven rows, so an added or dropped row does not compile, but
  // two swapped rows would compile and give wrong words. A word left out of a row would also
  // compile and become a null pointer. The blanks belong to the words: the first column ends in
  // one because a name follows, the second begins with one because a name precedes it, and the
  // last two have none.
  static const char *const words[][4] = {
      {"klase ", " Modul", "klase", "modula"},
      {"strukture ", " Tip", "strukture", "tipa"},
      {"unije ", " Unija", "unije", "unije"},
      {"sučelja (interface) ", " Sučelje", "sučelja (interface)", "sučelja"},
      {"protokola ", " Protokol", "protokola", "protokola"},
      {"kategorije ", " Kategorija", "kategorije", "kategorije"},
      {"iznimke (exception) ", " Iznimka", "iznimke (exception)", "iznimke"},
  };
  // Struct with FilesWord reads row 1, column 2 and gives "strukture". A kind without a row gives
  // an empty text and not null, so the callers append the result without a test.
  return compoundKindWord(words, compType, form);
}

// ---- identification -------------------------------------------------------

QCString HR::idLanguage() { return "croatian"; }
// The doubled backslash puts a single one into the LaTeX source, and the final line break keeps
// the next command on a line of its own.
QCString HR::latexLanguageSupportCommand() { return "\\usepackage[croatian]{babel}\n"; }
// The methods return their literals as they are stored, so this name has to agree with the
// encoding in which this file is saved.
QCString HR::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString HR::trRelatedFunctions() { return "Povezane funkcije"; }
QCString HR::trRelatedSubscript() { return "(To nisu member funkcije.)"; }
QCString HR::trDetailedDescription() { return "Detaljno objašnjenje"; }
QCString HR::trMemberTypedefDocumentation() { return "Dokumentacija typedef članova"; }
QCString HR::trMemberEnumerationDocumentation() { return "Dokumentacija enumeracijskih članova"; }
QCString HR::trMemberFunctionDocumentation() { return "Dokumentacija funkcija"; }
QCString HR::trMemberDataDocumentation() { return "Dokumentacija varijabli"; }
QCString HR::trMore() { return "Opširnije..."; }
QCString HR::trListOfAllMembers() { return "Popis svih članova"; }
QCString HR::trMemberList() { return "Popis članova."; }
QCString HR::trThisIsTheListOfAllMembers() { return "Ovo je popis svih članova"; }
QCString HR::trIncludingInheritedMembers() { return ", uključujući naslijeđene članove."; }
QCString HR::trGeneratedAutomatically(const char *s)
{
  QCString result("napravljeno automatski Lumenta-om");
  // Only a null s drops the " za ..." part; an empty but non-null s still adds " za ". With "Foo"
  // the text reads "napravljeno automatski Lumenta-om za Foo iz programskog koda."
  if (s) result += " za " + text(s);
  result += " iz programskog koda.";
  return result;
}
QCString HR::trEnumName() { return "enum ime"; }
QCString HR::trEnumValue() { return "enum vrijednost"; }
QCString HR::trDefinedIn() { return "definirano u"; }
QCString HR::trModules() { return "Moduli"; }
QCString HR::trClassHierarchy() { return "Stablo klasa"; }
// The option is read on each call and not stored, so the same object changes its wording as soon
// as the option changes. The other methods that ask optimizeForC behave alike.
QCString HR::trCompoundList() { return optimizeForC() ? "Sve strukture" : "Sve klase"; }
QCString HR::trFileList() { return "Popis datoteka"; }
QCString HR::trCompoundMembers() { return optimizeForC() ? "Svi članovi struktura" : "Svi članovi klasa"; }
QCString HR::trFileMembers() { return "članovi klasa u datoteci"; }
QCString HR::trRelatedPages() { return "Stranice povezane s ovom"; }
QCString HR::trExamples() { return "Primjeri"; }
QCString HR::trSearch() { return "Traži"; }
QCString HR::trClassHierarchyDescription() { return "Stablo naslijeđivanja je složeno približno po abecedi:"; }
QCString HR::trFileListDescription(bool extractAll)
{
  // With extractAll false this gives "Popis svih dokumentiranih datoteka, s kratkim opisom:"; with
  // true the word "dokumentiranih " falls out and the rest stays the same.
  return listOfAll("Popis svih ", extractAll, "datoteka, s kratkim opisom:");
}
QCString HR::trCompoundListDescription() { return "Popis svih klasa, unija i struktura s kratkim opisom :"; }
QCString HR::trCompoundMembersDescription(bool extractAll)
{
  // Two independent flags shape the sentence. extractAll decides whether "dokumentiranih "
  // appears, while the C option chooses between members of structures and members of classes.
  QCString result = listOfAll("Popis svih ", extractAll,
                              optimizeForC() ? "članova struktura s linkovima na " : "članova klasa s linkovima na ");
  // The target of the links depends on extractAll first, and the C option matters only when
  // everything is extracted. So false ends in "dokumentaciju svakog člana:" for C as well, while
  // true with the C option gives "Popis svih članova struktura s linkovima na dokumentaciju
  // strukture".
  if (!extractAll)
    result += "dokumentaciju svakog člana:";
  else
    result += optimizeForC() ? "dokumentaciju strukture" : "dokumentaciju klase :";
  return result;
}
QCString HR::trFileMembersDescription(bool extractAll)
{
  QCString result = listOfAll("Popis svih ", extractAll, "članova s linkovima na ");
  // The opening already ends in "s linkovima na ", so both endings have to name what the links
  // lead to: the documentation of the file when everything is extracted, otherwise the files
  // themselves.
  result += extractAll ? "dokumentaciju datoteke u kojima se nalaze:" : "datoteke u kojima se nalaze:";
  return result;
}
QCString HR::trExamplesDescription() { return "Popis primjera :"; }
QCString HR::trRelatedPagesDescription() { return "Popis povezanih stranica:"; }
QCString HR::trModulesDescription() { return "Popis svih modula:"; }
QCString HR::trDocumentation() { return "Dokumentacija"; }
QCString HR::trModuleIndex() { return "Kazalo modula"; }
QCString HR::trHierarchicalIndex() { return "Hijerarhijsko kazalo"; }
QCString HR::trCompoundIndex() { return optimizeForC() ? "Kazalo struktura podataka" : "Skupno kazalo "; }
QCString HR::trFileIndex() { return "Kazalo datoteka"; }
QCString HR::trModuleDocumentation() { return "Dokumentacija modula"; }
QCString HR::trClassDocumentation()
{
  return optimizeForC() ? "Dokumentacija struktura podataka" : "Dokumentacija klasa";
}
QCString HR::trFileDocumentation() { return "Dokumentacija datoteka"; }
QCString HR::trExampleDocumentation() { return "Dokumentacija primjera"; }
QCString HR::trPageDocumentation() { return "Dokumentacija vezane stranice"; }
QCString HR::trReferenceManual() { return "Priručnik"; }
QCString HR::trDefines() { return "Definicije"; }
QCString HR::trFuncProtos() { return "Prototipi funkcija"; }
QCString HR::trTypedefs() { return "Typedef-ovi"; }
QCString HR::trEnumerations() { return "Enumeracije"; }
QCString HR::trFunctions() { return "Funkcije"; }
QCString HR::trVariables() { return "Varijable"; }
QCString HR::trEnumerationValues() { return "Vrijednosti enumeracija"; }
QCString HR::trDefineDocumentation() { return "Dokumentacija definicija"; }
QCString HR::trFunctionPrototypeDocumentation() { return "Dokumentacija prototipa funkcije"; }
QCString HR::trTypedefDocumentation() { return "Dokumentacija typedef definicija"; }
QCString HR::trEnumerationTypeDocumentation() { return "Dokumentacija enumeracijskog tipa"; }
QCString HR::trFunctionDocumentation() { return "Dokumentacije funkcija"; }
QCString HR::trVariableDocumentation() { return "Dokumentacija varijable"; }
QCString HR::trCompounds() { return "Strukture"; }
QCString HR::trGeneratedAt(const char *date, const char *projName)
{
  // text() is needed for more than the null case: a literal plus a const char * would add two
  // pointers, which does not compile. With a QCString on one side the + joins strings. The same
  // holds for the other methods that put a name after a literal.
  QCString result = "Napravljeno " + text(date);
  if (projName) result += " projekt: " + text(projName);
  // The result ends in a blank, so whatever comes after "generator: " can be joined directly. A
  // null projName leaves out the whole " projekt: " part, not just the name.
  result += " generator: ";
  return result;
}
QCString HR::trWrittenBy() { return "napisao "; }
QCString HR::trClassDiagram(const char *clName) { return "Dijagram klasa za " + text(clName); }
QCString HR::trForInternalUseOnly() { return "Isključivo za internu uporabu."; }
QCString HR::trWarning() { return "Upozorenje"; }
QCString HR::trVersion() { return "Verzija"; }
QCString HR::trDate() { return "Datum"; }
QCString HR::trReturns() { return "Povratne vrijednosti"; }
QCString HR::trSeeAlso() { return "Vidi također"; }
QCString HR::trParameters() { return "Parametri"; }
QCString HR::trExceptions() { return "Iznimke"; }
QCString HR::trGeneratedBy() { return "Generirao"; }
QCString HR::trNamespaceList() { return "Popis imenika"; }
QCString HR::trNamespaceListDescription(bool extractAll)
{
  return listOfAll("Popis svih ", extractAll, "imenika s kratkim opisom:");
}
QCString HR::trFriends() { return "Friend-ovi "; }
QCString HR::trRelatedFunctionDocumentation() { return "Dokumentacija povezanih funkcija"; }
// The template flag does not change the title.
QCString HR::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool)
{
  // The QCString around "Opis " is required because kindWord returns a const char *, and two of
  // those cannot be added. Class and "Foo" give "Opis klase Foo"; a kind without a word gives
  // "Opis Foo", with no doubled blank, since the blank is part of the word.
  return QCString("Opis ") + kindWord(compType, TitleWord) + text(clName);
}
QCString HR::trFileReference(const char *fileName) { return "Opis datoteke " + text(fileName); }
QCString HR::trNamespaceReference(const char *namespaceName) { return "Opis imenika " + text(namespaceName); }
QCString HR::trPublicMembers() { return "Public članovi"; }
QCString HR::trPublicSlots() { return "Public slotovi"; }
QCString HR::trSignals() { return "Signali"; }
QCString HR::trStaticPublicMembers() { return "Static public članovi"; }
QCString HR::trProtectedMembers() { return "Protected članovi"; }
QCString HR::trProtectedSlots() { return "Protected slotovi"; }
QCString HR::trStaticProtectedMembers() { return "Static protected članovi"; }
QCString HR::trPrivateMembers() { return "Privatni članovi"; }
QCString HR::trPrivateSlots() { return "Privatni slotovi"; }
QCString HR::trStaticPrivateMembers() { return "Statični privatni članovi"; }
// " i " before the last entry: without a joiner the last two names would
// run together.
QCString HR::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " i "); }
// The list sentences go through the interface, as the English ones do.
QCString HR::trInheritsList(int numEntries) { return "Naslijeđuje od " + trWriteList(numEntries) + "."; }
// The period is added by each sentence and not by trWriteList, so the bare list can also stand
// inside other text. Two entries give "Naslijeđena u @0 i @1." The count has to be at least one
// for a complete sentence.
QCString HR::trInheritedByList(int numEntries) { return "Naslijeđena u " + trWriteList(numEntries) + "."; }
// Two blanks before the list, as the pages have always shown.
QCString HR::trReimplementedFromList(int numEntries) { return "Reimplementirano od  " + trWriteList(numEntries) + "."; }
QCString HR::trReimplementedInList(int numEntries) { return "Reimplementacija u " + trWriteList(numEntries) + "."; }
QCString HR::trNamespaceMembers() { return "Članovi imenika"; }
QCString HR::trNamespaceMemberDescription(bool extractAll)
{
  // True gives "Lista svih članova imenika s linkovima na imeničku dokumentaciju svakog člana:",
  // and false gives "Lista svih dokumentiranih članova imenika s linkovima na imenike kojima
  // pripadaju:".
  QCString result = listOfAll("Lista svih ", extractAll, "članova imenika s linkovima na ");
  result += extractAll ? "imeničku dokumentaciju svakog člana:" : "imenike kojima pripadaju:";
  return result;
}
QCString HR::trNamespaceIndex() { return "Kazalo imenika"; }
QCString HR::trNamespaceDocumentation() { return "Dokumentacija imenika"; }
QCString HR::trNamespaces() { return "Imenici"; }
// The file word is the class's own, through the interface.
QCString HR::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  // Built by appending, because the kind word and the file word both depend on the arguments.
  // Class with single true gives "Dokumentacija klase je napravljena iz datoteka: ", ending in a
  // blank so that a file name can follow directly.
  QCString result("Dokumentacija ");
  result += kindWord(compType, FilesWord);
  result += " je napravljena iz ";
  result += trFile(false, single);
  result += ": ";
  return result;
}
QCString HR::trAlphabeticalList() { return "Abecedni popis"; }
QCString HR::trReturnValues() { return "Povratne vrijednosti"; }
QCString HR::trMainPage() { return "Glavna stranica"; }
QCString HR::trPageAbbreviation() { return "str."; }
// @0 stands for the line and @1 for the file. The words around the markers may move to suit the
// grammar, but each number has to keep its meaning, because the code that fills the markers goes
// by the number and not by the position.
QCString HR::trDefinedAtLineInSourceFile() { return "Definirano u liniji @0 datoteke @1."; }
// Here @0 is the file, not the line as in trDefinedAtLineInSourceFile, so the two texts cannot
// exchange their markers.
QCString HR::trDefinedInSourceFile() { return "Definirano u datoteci @0."; }
QCString HR::trDeprecated() { return "Zastarjelo"; }
QCString HR::trCollaborationDiagram(const char *clName) { return "Kolaboracijski dijagram za " + text(clName) + ":"; }
// The colon is part of the text here, as in trCollaborationDiagram and trDirDepGraph, but
// trClassDiagram and trDirDependency end without one. Code that adds its own punctuation has to
// tell them apart.
QCString HR::trInclDepGraph(const char *fName) { return "Graf include međuovisnosti za " + text(fName) + ":"; }
QCString HR::trConstructorDocumentation() { return "Dokumentacija konstruktora i destruktora "; }
QCString HR::trGotoSourceCode() { return "Izvorni kod"; }
QCString HR::trGotoDocumentation() { return "Dokumenacija za ovu datoteku."; }
QCString HR::trPrecondition() { return "Preduvjeti"; }
QCString HR::trPostcondition() { return "Postuvjeti"; }
QCString HR::trInvariant() { return "Invarijanta"; }
QCString HR::trInitialValue() { return "Početna vrijednost:"; }
QCString HR::trCode() { return "kod"; }
QCString HR::trGraphicalHierarchy() { return "Grafičko stablo klasa"; }
QCString HR::trGotoGraphicalHierarchy() { return "Grafičko stablo klasa"; }
QCString HR::trGotoTextualHierarchy() { return "Tekstualno stablo klasa"; }
QCString HR::trPageIndex() { return "Indeks stranice"; }
QCString HR::trNote() { return "Primjedba"; }
QCString HR::trPublicTypes() { return "Public tipovi"; }
QCString HR::trPublicAttribs() { return "Public atributi"; }
QCString HR::trStaticPublicAttribs() { return "Static public atributi"; }
QCString HR::trProtectedTypes() { return "Protected tipovi"; }
QCString HR::trProtectedAttribs() { return "Protected atributi"; }
QCString HR::trStaticProtectedAttribs() { return "Static protected atributi"; }
QCString HR::trPrivateTypes() { return "Private tipovi"; }
QCString HR::trPrivateAttribs() { return "Private atributi"; }
QCString HR::trStaticPrivateAttribs() { return "Static private atributi"; }
QCString HR::trTodo() { return "Za uraditi"; }
QCString HR::trTodoList() { return "Ostale stvari za uraditi"; }
QCString HR::trReferencedBy() { return "Referencirano od"; }
QCString HR::trRemarks() { return "Napomene"; }
QCString HR::trAttention() { return "Pažnja"; }
QCString HR::trInclByDepGraph()
{
  return "Ovaj graf pokazuje koje datoteke izravno ili neizravno uključuju ovu datoteku:";
}
QCString HR::trSince() { return "Od"; }
QCString HR::trLegendTitle() { return "Legenda"; }
QCString HR::trLegendDocs()
{
  // One long text with a single variable part, the image format from the options: a format of
  // "png" makes the image name graph_legend.png. The compiler merges the neighbouring literals
  // first, so only two additions run, and each of them has a string object on one side. The sample
  // between \code and \endcode is C++ source, in which the comments can be translated while the
  // class names and keywords have to stay. The lists after the image explain boxes and arrows by
  // colour, so a change in how graphs are drawn has to be repeated here.
  return "Ova stranica objašnjava kako interpretirati grafikone koje je generirao lumenta.<p>\n"
         "Pogledajmo sljedeći primjer:\n"
         "\\code\n"
         "/*! Nevidljiva klasa (neće stati na graf date visine) */\n"
         "class Invisible { };\n\n"
         "/*! Odrezana klasa, odnosi naslijeđivanja su skriveni */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Nedokumentirana klasa */\n"
         "class Undocumented { };\n\n"
         "/*! Klasa koja je naslijeđena public */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! A template class */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Klasa koje je naslijeđena protected */\n"
         "class ProtectedBase { };\n\n"
         "/*! Klasa koje je naslijeđena private */\n"
         "class PrivateBase { };\n\n"
         "/*! Klasa koja se koristi agregacijom */\n"
         "class Used { };\n\n"
         "/*! Super klasa koja naslijeđuje/koristi ostale */\n"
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
         "To će rezultirati grafikonom:"
         "<p><center><img src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center>\n"
         "<p>\n"
         "Pravokutnici imaju sljedeće značenje:\n"
         "<ul>\n"
         "<li>Puni crni predstavlja klasu za koji je generiran graf.\n"
         "<li>Pravokutnik s crnim rubom predstavlja dokumentiranu klasu.\n"
         "<li>Pravokutnik s sivim rubom predstavlja nedokumentiranu klasu.\n"
         "<li>Pravokutnik s crvenim rubom predstavlja dokumentiranu klasu za koju nije prikazan graf "
         "naslijeđivanja. Graf je odrezan ako ne stane unutar određenih granica.\n"
         "</ul>\n"
         "Strelice imaju sljedeće značenje:\n"
         "<ul>\n"
         "<li>Tamnoplava strelica označava public naslijeđivanje.\n"
         "<li>Tamnozelena strelica označava protected naslijeđivanje.\n"
         "<li>Tamnocrvena strelica označava private naslijeđivanje.\n"
         "<li>Ljubičasta isprekidana strelica se koristi ako je klasa sadržana ili korištena u drugoj klasi. "
         "Strelica je označena imenom varijable preko koje je klasa dostupna.\n"
         "<li>Žuta isprekidana strelica označava vezu između instance predloška i predloška klase od kojeg je "
         "nastala. Strelica je označena parametrima predloška.\n"
         "</ul>\n";
}
QCString HR::trLegend() { return "legenda"; }
QCString HR::trTest() { return "Test"; }
QCString HR::trTestList() { return "Test lista"; }
QCString HR::trDCOPMethods() { return "DCOP metode"; }
QCString HR::trProperties() { return "Svojstva (property)"; }
QCString HR::trPropertyDocumentation() { return "Dokumentacija svojstava"; }
QCString HR::trClasses() { return "Klase"; }
QCString HR::trPackage(const char *name) { return "Paket " + text(name); }
QCString HR::trPackageList() { return "Lista paketa"; }
QCString HR::trPackageListDescription() { return "Paketi s kratkim opisom (ukoliko postoji):"; }
QCString HR::trPackages() { return "Paketi"; }
QCString HR::trDefineValue() { return "Vrijednost:"; }
QCString HR::trBug() { return "Greška"; }
QCString HR::trBugList() { return "Popis grešaka"; }
// Code page 1250 holds every Croatian letter (č, ć, đ) and matches the
// Central European font charset 238; 1252 would garble those letters.
QCString HR::trRTFansicp() { return "1250"; }
// Code page and charset describe the same alphabet to the RTF reader, so this number and the one
// in trRTFansicp have to be changed together.
QCString HR::trRTFCharSet() { return "238"; }
QCString HR::trRTFGeneralIndex() { return "Sadržaj"; }
QCString HR::trClass(bool first_capital, bool singular)
{
  // The stem stops before the vowel that changes: "klas" with "a" is the singular "klasa", with
  // "e" the plural "klase". trFile, trGroup and trPage are split in the same way.
  return noun(first_capital, singular, "Klas", "klas", "a", "e");
}
QCString HR::trFile(bool first_capital, bool singular)
{
  // trGeneratedFromFiles puts the lower-case result into its sentence, so a change of these
  // endings shows up there too.
  return noun(first_capital, singular, "Datotek", "datotek", "a", "e");
}
QCString HR::trNamespace(bool first_capital, bool singular)
{
  // The last consonant changes in the plural, "imenik" to "imenici", so the full singular cannot
  // serve as a stem for noun. The four words are written out instead.
  if (singular) return first_capital ? "Imenik" : "imenik";
  return first_capital ? "Imenici" : "imenici";
}
QCString HR::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Grup", "grup", "a", "e");
}
QCString HR::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Stranic", "stranic", "a", "e");
}
QCString HR::trMember(bool first_capital, bool singular)
{
  // The singular is the stem itself, hence the empty ending; the plural adds "ovi" and gives
  // "Članovi" or "članovi".
  return noun(first_capital, singular, "Član", "član", "", "ovi");
}
QCString HR::trGlobal(bool first_capital, bool singular)
{
  // Both words change in the plural, "globalna varijabla" to "globalne varijable". The stem is
  // therefore just the first letter, the one part that depends on first_capital, and the endings
  // carry everything after it.
  return noun(first_capital, singular, "G", "g", "lobalna varijabla", "lobalne varijable");
}
QCString HR::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Autor", "autor", "", "i");
}
QCString HR::trReferences() { return "Reference"; }
QCString HR::trImplementedFromList(int numEntries) { return "Implementira " + trWriteList(numEntries) + "."; }
QCString HR::trImplementedInList(int numEntries) { return "Implementirano u " + trWriteList(numEntries) + "."; }
QCString HR::trRTFTableOfContents() { return "Sadržaj"; }
QCString HR::trDeprecatedList() { return "Popis zastarjelih metoda"; }
QCString HR::trEvents() { return "Događaji"; }
QCString HR::trEventDocumentation() { return "Dokumentacija događaja"; }
QCString HR::trPackageTypes() { return "Tipovi u paketu"; }
QCString HR::trPackageMembers() { return "Funkcije u paketu"; }
QCString HR::trStaticPackageMembers() { return "Statičke funkcije u paketu"; }
QCString HR::trPackageAttribs() { return "Atributi u paketu"; }
QCString HR::trStaticPackageAttribs() { return "Statički atributi u paketu"; }
QCString HR::trAll() { return "Sve"; }
QCString HR::trCallGraph() { return "Ovo je dijagram poziva za ovu funkciju:"; }
QCString HR::trSearchForIndex() { return "Traži"; }
QCString HR::trSearchResultsTitle() { return "Rezultati pretrage"; }
// The whole count decides the form: 22 takes the last text.
QCString HR::trSearchResults(int numDocuments)
{
  // Zero and one have texts of their own, and both have to return before the range test below,
  // which would otherwise take them as well.
  if (numDocuments == 0) return "Nema dokumenta koji odgovaraju vašem upitu";
  if (numDocuments == 1) return "Nađen <b>1</b> dokument koji odgovara vašem upitu.";
  // Reached by 2, 3 and 4, which take "Nađena" and "dokumenta"; from 5 on Croatian needs "Nađeno"
  // and "dokumenata". $num is returned as it stands and not replaced here, so it must survive any
  // rewording, whereas the text for one document has its number written in.
  if (numDocuments < 5) return "Nađena <b>$num</b> dokumenta koji odgovaraju vašem upitu.Najbolji su prikazani prvi.";
  return "Nađeno <b>$num</b> dokumenata koji odgovaraju vašem upitu.Najbolji su prikazani prvi.";
}
QCString HR::trSearchMatches() { return "Pronađeno:"; }
// filename comes as a non-const reference, so a caller needs a variable and cannot pass a
// temporary, but the method only reads it.
QCString HR::trSourceFile(QCString &filename) { return "Izvorni kod datoteke " + filename; }
QCString HR::trDirIndex() { return "Stablo direktorija"; }
QCString HR::trDirDocumentation() { return "Dokumentacija direktorija"; }
QCString HR::trDirectories() { return "Direktoriji"; }
QCString HR::trDirDescription() { return "Stablo direktorija sortirano abecednim redom:"; }
QCString HR::trDirReference(const char *dirName) { return "Opis direktorija " + text(dirName); }
QCString HR::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Direktorij", "direktorij", "", "i");
}
QCString HR::trOverloadText()
{
  return "Ovo je preopterećena funkcija (overload). Razlikuje se od navedene metode samo po vrsti argumenata "
         "koje prihvata.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString HR::trCallerGraph() { return "Ovo je graf funkcija koje pozivaju ovu funkciju:"; }
QCString HR::trEnumerationValueDocumentation() { return "Dokumentacija enumeracija"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString HR::trMemberFunctionDocumentationFortran() { return "Dokumentacija članica funkcija/subrutina"; }
QCString HR::trCompoundListFortran() { return "Lista tipova podataka"; }
QCString HR::trCompoundMembersFortran() { return "Polja"; }
QCString HR::trCompoundListDescriptionFortran() { return "Tipovi podataka s kratkim opisom:"; }
QCString HR::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // The shared middle part is appended on its own line, so only the last clause depends on the
  // flag. True gives "Lista svih polja s linkovima na strukture kojima pripadaju:", and false
  // gives "Lista svih dokumentiranih polja s linkovima na dokumentaciju struktura podataka za
  // svako polje".
  QCString result = listOfAll("Lista svih ", extractAll, "polja");
  result += " s linkovima na ";
  result += extractAll ? "strukture kojima pripadaju:" : "dokumentaciju struktura podataka za svako polje";
  return result;
}
QCString HR::trCompoundIndexFortran() { return "Kazalo data tipova"; }
QCString HR::trTypeDocumentation() { return "Dokumentacija tipova podataka"; }
QCString HR::trSubprograms() { return "Funkcije/Subrutine"; }
QCString HR::trSubprogramDocumentation() { return "Dokumentacija funkcija/subrutina"; }
QCString HR::trDataTypes() { return "Tipovi podataka"; }
QCString HR::trModulesList() { return "Popis modula"; }
QCString HR::trModulesListDescription(bool extractAll)
{
  return listOfAll("Lista svih ", extractAll, "modula s kratkim opisom:");
}
QCString HR::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  // The name comes first here, the reverse of trCompoundReference, which is why the words of this
  // column begin with a blank. Struct, "Foo" and isTemplate true give "Foo Tip Predložak
  // Referenca"; a kind without a word and no template give "Foo Referenca".
  QCString result = text(clName);
  result += kindWord(compType, FortranWord);
  if (isTemplate) result += " Predložak";
  result += " Referenca";
  return result;
}
QCString HR::trModuleReference(const char *namespaceName) { return text(namespaceName) + " - Sadržaj modula"; }
QCString HR::trModulesMembers() { return "Članovi modula"; }
QCString HR::trModulesMemberDescription(bool extractAll)
{
  // True leads to the module documentation for each member, false to the modules that the
  // documented members belong to. Both endings complete the phrase "s linkovima na ".
  QCString result = listOfAll("Lista svih ", extractAll, "članova modula s linkovima na ");
  result += extractAll ? "dokumentaciju modula za svaki član:" : "modul kojem pripadaju:";
  return result;
}
QCString HR::trModulesIndex() { return "Kazalo modula"; }
QCString HR::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Modul", "modul", "", "i");
}
// One text for one file and for several.
QCString HR::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool)
{
  // Class gives "Dokumentacija ovog modula je napravljena iz :". The kind word comes from the last
  // column, since the Fortran texts call a class a module and a structure a type.
  return QCString("Dokumentacija ovog ") + kindWord(compType, FortranFilesWord) + " je napravljena iz :";
}
QCString HR::trType(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Tip", "tip", "", "ovi");
}
QCString HR::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Subprogram", "subprogram", "", "i");
}
QCString HR::trTypeConstraints() { return "Ograničenja tipova (Type Constraints)"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString HR::trDirRelation(const char *name) { return "Relacije " + text(name); }
QCString HR::trLoading() { return "Učitavam..."; }
QCString HR::trGlobalNamespace() { return "Globalni imenik"; }
QCString HR::trSearching() { return "Tražim..."; }
QCString HR::trNoMatches() { return "Nema traženog"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString HR::trDirDependency(const char *name) { return "Graf povezanih direktorija za " + text(name); }
QCString HR::trFileIn(const char *name) { return "Datoteka u " + text(name); }
// "datotake" is the text the pages have always shown.
QCString HR::trIncludesFileIn(const char *name) { return "Uključuje datotake u " + text(name); }
QCString HR::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                        bool includeTime)
{
  // The week starts on Monday: dayOfWeek 1 is "Pon" and 7 is "Ned". A count that starts at 0 for
  // Sunday would show "?" for that day and has to be converted by the caller. Months run from 1 to
  // 12 in the same way.
  static const char *const days[] = {"Pon", "Uto", "Sri", "Čet", "Pet", "Sub", "Ned"};
  static const char *const months[] = {"Sje", "Velj", "Ožu", "Tra", "Svi", "Lip",
                                       "Srp", "Kol",  "Ruj", "Lis", "Stu", "Pro"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // Weekday and month are checked because they become list positions; month 2 reads months[1],
  // "Velj". Day, year and the clock values are printed as given and need no such test.
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  // Both names are plain const char * because %s expects a C string; a QCString object must not be
  // passed through the variable arguments. The order is weekday, month, day, year, so the
  // arguments are not in the order of the parameters.
  sdate.sprintf("%s %s %d %d", dayName, monthName, day, year);
  if (includeTime)
  {
    QCString stime;
    // %.2d pads with zeros to two digits, so 9, 5 and 7 become " 09:05:07". The leading blank
    // separates the time from the year, and without includeTime the text ends at the year with no
    // blank left over.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString HR::trCiteReferences() { return "Bibliografija"; }
QCString HR::trCopyright() { return "Copyright"; }
QCString HR::trDirDepGraph(const char *name) { return "Direktoriji o kojima ovisi " + text(name) + ":"; }

// ---- release 1.8.0 --------------------------------------------------------

QCString HR::trDetailLevel() { return "razina detalja"; }
QCString HR::trTemplateParameters() { return "Parametri predloška"; }
// number is already text when it arrives, so "5" gives "i još 5 ..." without any conversion here.
QCString HR::trAndMore(const QCString &number) { return "i još " + number + " ..."; }
// "Dokumatacija" is the text the pages have always shown.
QCString HR::trEnumGeneratedFromFiles(bool single)
{
  // The parentheses are needed because + binds more tightly than ?:. The file words are written
  // out because the sentence takes "datoteke" for one file and "datoteka" for several, just the
  // reverse of what trFile returns.
  return QCString("Dokumatacija za ovu enumeraciju je generirana iz ") + (single ? "datoteke:" : "datoteka:");
}
QCString HR::trEnumReference(const char *name) { return "Opis enumeracije " + text(name); }
QCString HR::trInheritedFrom(const char *members, const char *what)
{
  // members is a complete heading that opens the sentence: the text of trPublicMembers with "Foo"
  // gives "Public članovi naslijeđeni od Foo". The blanks around the middle part are the only
  // separators, so neither argument needs one of its own.
  return text(members) + " naslijeđeni od " + text(what);
}
QCString HR::trAdditionalInheritedMembers() { return "Dodatni naslijeđeni članovi"; }
