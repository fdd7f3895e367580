#include "translator/translator_sr.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

enum class KindWord {
  Title,        // genitive with a trailing blank
  FortranTitle, // leading blank
  Generated,    // "this ..." phrase
  FortranGenerated
};

// The kind words of the titles and "generated from" sentences; Service,
// Singleton and unknown kinds have none.
static const char *compoundWord(CompoundTypeScope::CompoundType compType, KindWord form)
{
  static const char *const words[7][4] = {
      {"klase ", " Modul", "ove klase", "modul"},
      {"strukture ", " Tip", "ove strukture", "tip"},
      {"unije ", " Unija", "ove unije", "uniju"},
      {"interfejsa ", " Interfejs", "ovog interfejsa", "interfejs"},
      {"protokola ", " Protokol", "ovog protokola", "protokol"},
      {"kategorije ", " Kategorija", "ove kategorije", "kategoriju"},
      {"izuzetka ", " Izuzetak", "ovog izuzetka", "izuzetak"},
  };
  return compoundKindWord(words, compType, static_cast<int>(form));
}

static QCString listOfAll(bool extractAll, const char *what)
{
  return listOfAll("Spisak svih ", extractAll, "dokumentovanih ", what);
}

// ---- identification -------------------------------------------------------

QCString TranslatorSerbian::idLanguage() { return "serbian"; }
QCString TranslatorSerbian::latexLanguageSupportCommand() { return "\\usepackage[serbian]{babel}\n"; }
QCString TranslatorSerbian::idLanguageCharset() { return "UTF-8"; }

// ---- base texts -----------------------------------------------------------

QCString TranslatorSerbian::trRelatedFunctions() { return "Povezane funkcije"; }
QCString TranslatorSerbian::trRelatedSubscript() { return "(To nisu funkcije članice.)"; }
QCString TranslatorSerbian::trDetailedDescription() { return "Opširniji opis"; }
QCString TranslatorSerbian::trMemberTypedefDocumentation() { return "Dokumentacija unutrašnjih definicija tipa"; }
QCString TranslatorSerbian::trMemberEnumerationDocumentation() { return "Dokumentacija unutrašnjih nabrajanja"; }
QCString TranslatorSerbian::trMemberFunctionDocumentation() { return "Dokumentacija funkcija članica"; }
QCString TranslatorSerbian::trMemberDataDocumentation()
{
  return optimizeForC() ? "Dokumentacija polja" : "Dokumentacija atributa";
}
QCString TranslatorSerbian::trMore() { return "Još..."; }
QCString TranslatorSerbian::trListOfAllMembers() { return "Spisak svih članova"; }
QCString TranslatorSerbian::trMemberList() { return "Spisak članova"; }
QCString TranslatorSerbian::trThisIsTheListOfAllMembers() { return "Ovo je spisak svih članova "; }
QCString TranslatorSerbian::trIncludingInheritedMembers() { return ", uključujući nasleđene članove."; }
QCString TranslatorSerbian::trGeneratedAutomatically(const char *s)
{
  QCString result("Napravljeno automatski korišćenjem alata Lumenta");
  if (s) result += " za projekat " + text(s);
  result += " od izvornog koda.";
  return result;
}
QCString TranslatorSerbian::trEnumName() { return "ime nabrajanja "; }
QCString TranslatorSerbian::trEnumValue() { return "vrednost nabrojane konstante"; }
QCString TranslatorSerbian::trDefinedIn() { return "definicija u"; }
QCString TranslatorSerbian::trModules() { return "Moduli"; }
QCString TranslatorSerbian::trClassHierarchy() { return "Hijerarhija klasa"; }
QCString TranslatorSerbian::trCompoundList() { return optimizeForC() ? "Spisak struktura" : "Spisak klasa"; }
QCString TranslatorSerbian::trFileList() { return "Spisak datoteka"; }
QCString TranslatorSerbian::trCompoundMembers() { return optimizeForC() ? "Sva polja struktura" : "Svi članovi klasa"; }
QCString TranslatorSerbian::trFileMembers() { return optimizeForC() ? "Članovi datoteke" : "Članovi datoteke"; }
QCString TranslatorSerbian::trRelatedPages() { return "Stranice koje imaju veze sa ovom stranicom"; }
QCString TranslatorSerbian::trExamples() { return "Primeri"; }
QCString TranslatorSerbian::trSearch() { return "Traži"; }
QCString TranslatorSerbian::trClassHierarchyDescription() { return "Hijerarhija klasa uređena približno po abecedi:"; }
QCString TranslatorSerbian::trFileListDescription(bool extractAll)
{
  return listOfAll(extractAll, "datoteka, sa kratkim opisima:");
}
QCString TranslatorSerbian::trCompoundListDescription()
{
  return optimizeForC() ? "Spisak struktura sa kratkim opisima:"
                        : "Spisak klasa, struktura, unija i interfejsa sa kratkim opisima:";
}
QCString TranslatorSerbian::trCompoundMembersDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll, optimizeForC() ? "članova struktura/unija" : "članova klasa");
  result += " sa vezama ka ";
  bool c = optimizeForC();
  if (extractAll)
    result += c ? "dokumentaciji svakog polja strukture/unije:" : "dokumentaciji svakog člana klase:";
  else
    result += c ? "strukturama/unijama kojima pripadaju:" : "klasama kojima pripadaju:";
  return result;
}
QCString TranslatorSerbian::trFileMembersDescription(bool extractAll)
{
  QCString result = listOfAll(
      extractAll, optimizeForC() ? "funkcija, promenljivih, makro zamena, nabrajanja i definicija tipa" : "članova");
  result += " sa vezama ka ";
  result += extractAll ? "datotekama u kojima se nalaze:" : "dokumentaciji:";
  return result;
}
QCString TranslatorSerbian::trExamplesDescription() { return "Spisak svih primera:"; }
QCString TranslatorSerbian::trRelatedPagesDescription() { return "Spisak stranica koje imaju veze sa ovom stranicom:"; }
QCString TranslatorSerbian::trModulesDescription() { return "Spisak svih modula:"; }
QCString TranslatorSerbian::trDocumentation() { return "Dokumentacija"; }
QCString TranslatorSerbian::trModuleIndex() { return "Indeks modula"; }
QCString TranslatorSerbian::trHierarchicalIndex() { return "Hijerarhijski sadržaj"; }
QCString TranslatorSerbian::trCompoundIndex() { return optimizeForC() ? "Spisak struktura/unija" : "Spisak klasa"; }
QCString TranslatorSerbian::trFileIndex() { return "Indeks datoteka"; }
QCString TranslatorSerbian::trModuleDocumentation() { return "Dokumentacija modula"; }
QCString TranslatorSerbian::trClassDocumentation()
{
  return optimizeForC() ? "Dokumentacija stuktura/unija" : "Dokumentacija klasa";
}
QCString TranslatorSerbian::trFileDocumentation() { return "Dokumentacija datoteke"; }
QCString TranslatorSerbian::trExampleDocumentation() { return "Dokumentacija primera"; }
QCString TranslatorSerbian::trPageDocumentation() { return "Dokumentacija stranice"; }
QCString TranslatorSerbian::trReferenceManual() { return "Priručnik"; }
QCString TranslatorSerbian::trDefines() { return "Makro zamene"; }
QCString TranslatorSerbian::trFuncProtos() { return "Prototipovi funkcija"; }
QCString TranslatorSerbian::trTypedefs() { return "Definicije tipa"; }
QCString TranslatorSerbian::trEnumerations() { return "Nabrajanja"; }
QCString TranslatorSerbian::trFunctions() { return "Funkcije"; }
QCString TranslatorSerbian::trVariables() { return "Promenljive"; }
QCString TranslatorSerbian::trEnumerationValues() { return "Vrednosti nabrojanih konstanti"; }
QCString TranslatorSerbian::trDefineDocumentation() { return "Dokumentacija makro zamene"; }
QCString TranslatorSerbian::trFunctionPrototypeDocumentation() { return "Dokumentacija prototipa funkcije"; }
QCString TranslatorSerbian::trTypedefDocumentation() { return "Dokumentacija definicije tipa"; }
QCString TranslatorSerbian::trEnumerationTypeDocumentation() { return "Dokumentacija nabrajanja"; }
QCString TranslatorSerbian::trFunctionDocumentation() { return "Dokumentacija funkcije"; }
QCString TranslatorSerbian::trVariableDocumentation() { return "Dokumentacija promenljive"; }
QCString TranslatorSerbian::trCompounds() { return optimizeForC() ? "Strukture i unije" : "Klase, strukture i unije"; }
QCString TranslatorSerbian::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = "[" + text(date) + "] Napravljeno automatski ";
  if (projName) result += " za projekat " + text(projName);
  result += " upotrebom ";
  return result;
}
QCString TranslatorSerbian::trWrittenBy() { return "napisao"; }
QCString TranslatorSerbian::trClassDiagram(const char *clName)
{
  return "Dijagram nasleđivanja za klasu " + text(clName) + ":";
}
QCString TranslatorSerbian::trForInternalUseOnly() { return "Samo za unutrašnju upotrebu."; }
QCString TranslatorSerbian::trWarning() { return "Upozorenje"; }
QCString TranslatorSerbian::trVersion() { return "Verzija"; }
QCString TranslatorSerbian::trDate() { return "Datum"; }
QCString TranslatorSerbian::trReturns() { return "Vrednost funkcije"; }
QCString TranslatorSerbian::trSeeAlso() { return "Takođe pogledati"; }
QCString TranslatorSerbian::trParameters() { return "Parametri"; }
QCString TranslatorSerbian::trExceptions() { return "Izuzeci"; }
QCString TranslatorSerbian::trGeneratedBy() { return "Napravio"; }
QCString TranslatorSerbian::trNamespaceList() { return "Spisak prostora imena"; }
QCString TranslatorSerbian::trNamespaceListDescription(bool extractAll)
{
  return listOfAll(extractAll, "prostora imena sa kratkim opisom:");
}
QCString TranslatorSerbian::trFriends() { return "Prijatelji"; }
QCString TranslatorSerbian::trRelatedFunctionDocumentation() { return "Dokumentacija prijatelja i povezanih funkcija"; }
QCString TranslatorSerbian::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                                bool isTemplate)
{
  QCString result("Dokumentacija ");
  result += compoundWord(compType, KindWord::Title);
  if (isTemplate) result += "šablona ";
  result += text(clName);
  return result;
}
QCString TranslatorSerbian::trFileReference(const char *fileName) { return "Opis datoteke " + text(fileName); }
QCString TranslatorSerbian::trNamespaceReference(const char *namespaceName)
{
  return "Opis prostora imena " + text(namespaceName);
}
QCString TranslatorSerbian::trPublicMembers() { return "Javne funkcije članice"; }
QCString TranslatorSerbian::trPublicSlots() { return "Javni slotovi"; }
QCString TranslatorSerbian::trSignals() { return "Signali"; }
QCString TranslatorSerbian::trStaticPublicMembers() { return "Zajedničke javne funkcije članice"; }
QCString TranslatorSerbian::trProtectedMembers() { return "Zaštićene funkcije članice"; }
QCString TranslatorSerbian::trProtectedSlots() { return "Zaštićeni slotovi"; }
QCString TranslatorSerbian::trStaticProtectedMembers() { return "Zajedničke zaštićene funkcije članice"; }
QCString TranslatorSerbian::trPrivateMembers() { return "Privatne funkcije članice"; }
QCString TranslatorSerbian::trPrivateSlots() { return "Privatni slotovi"; }
QCString TranslatorSerbian::trStaticPrivateMembers() { return "Zajedničke privatne funkcije članice"; }
QCString TranslatorSerbian::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " i "); }
// The list sentences go through the interface, as the English ones do.
QCString TranslatorSerbian::trInheritsList(int numEntries)
{
  return "Spisak osnovnih klasa: " + trWriteList(numEntries) + ".";
}
QCString TranslatorSerbian::trInheritedByList(int numEntries)
{
  return "Spisak izvedenih klasa: " + trWriteList(numEntries) + ".";
}
QCString TranslatorSerbian::trReimplementedFromList(int numEntries)
{
  return "Menja definiciju iz " + trWriteList(numEntries) + ".";
}
QCString TranslatorSerbian::trReimplementedInList(int numEntries)
{
  return "Definicija je izmenjena u " + trWriteList(numEntries) + ".";
}
QCString TranslatorSerbian::trNamespaceMembers() { return "Članovi prostora imena"; }
QCString TranslatorSerbian::trNamespaceMemberDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll, "članova prostora imena sa vezama prema ");
  result += extractAll ? "dokumentaciji svakog člana prostora imena: " : "prostorima imena kojima pripadaju: ";
  return result;
}
QCString TranslatorSerbian::trNamespaceIndex() { return "Indeks prostora imena"; }
QCString TranslatorSerbian::trNamespaceDocumentation() { return "Dokumentacija prostora imena"; }
QCString TranslatorSerbian::trNamespaces() { return "Prostori imena"; }
QCString TranslatorSerbian::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("Dokumentacija ");
  result += compoundWord(compType, KindWord::Generated);
  result += " je napravljena na osnovu ";
  result += single ? "datoteke " : "sledećih datoteka:";
  return result;
}
QCString TranslatorSerbian::trAlphabeticalList() { return "Abecedni spisak"; }
QCString TranslatorSerbian::trReturnValues() { return "Karakteristične vrednosti funkcije"; }
QCString TranslatorSerbian::trMainPage() { return "Glavna strana"; }
QCString TranslatorSerbian::trPageAbbreviation() { return "str."; }
QCString TranslatorSerbian::trDefinedAtLineInSourceFile() { return "Definicija je u redu @0 datoteke @1."; }
QCString TranslatorSerbian::trDefinedInSourceFile() { return "Definicija je u datoteci @0."; }
QCString TranslatorSerbian::trDeprecated() { return "Zastarelo"; }
QCString TranslatorSerbian::trCollaborationDiagram(const char *clName)
{
  return "Klasni dijagram za " + text(clName) + ":";
}
QCString TranslatorSerbian::trInclDepGraph(const char *fName)
{
  return "Graf zavisnosti datoteka za " + text(fName) + ":";
}
QCString TranslatorSerbian::trConstructorDocumentation() { return "Dokumentacija konstruktora i destruktora"; }
QCString TranslatorSerbian::trGotoSourceCode() { return "Izvorni kod."; }
QCString TranslatorSerbian::trGotoDocumentation() { return "Dokumentacija."; }
QCString TranslatorSerbian::trPrecondition() { return "Preduslovi"; }
QCString TranslatorSerbian::trPostcondition() { return "Stanje po izvršenju"; }
QCString TranslatorSerbian::trInvariant() { return "Invarijanta"; }
QCString TranslatorSerbian::trInitialValue() { return "Početna vrednost:"; }
QCString TranslatorSerbian::trCode() { return "kod"; }
QCString TranslatorSerbian::trGraphicalHierarchy() { return "Hijerarhija klasa u obliku grafa"; }
QCString TranslatorSerbian::trGotoGraphicalHierarchy() { return "Prikaz hijerarhije klasa u obliku grafa"; }
QCString TranslatorSerbian::trGotoTextualHierarchy() { return "Prikaz hijerarhije klasa u obliku nazubljenog teksta"; }
QCString TranslatorSerbian::trPageIndex() { return "Indeks stranice"; }
QCString TranslatorSerbian::trNote() { return "Beleške"; }
QCString TranslatorSerbian::trPublicTypes() { return "Javni tipovi"; }
QCString TranslatorSerbian::trPublicAttribs() { return optimizeForC() ? "Polja" : "Javni članovi"; }
QCString TranslatorSerbian::trStaticPublicAttribs() { return "Zajednički javni članovi"; }
QCString TranslatorSerbian::trProtectedTypes() { return "Zaštićeni tipovi"; }
QCString TranslatorSerbian::trProtectedAttribs() { return "Zaštićeni članovi"; }
QCString TranslatorSerbian::trStaticProtectedAttribs() { return "Zajednički zaštićeni članovi"; }
QCString TranslatorSerbian::trPrivateTypes() { return "Privatni tipovi"; }
QCString TranslatorSerbian::trPrivateAttribs() { return "Privatni članovi"; }
QCString TranslatorSerbian::trStaticPrivateAttribs() { return "Zajednički privatni članovi"; }
QCString TranslatorSerbian::trTodo() { return "Uraditi"; }
QCString TranslatorSerbian::trTodoList() { return "Spisak stvari koje treba uraditi"; }
QCString TranslatorSerbian::trReferencedBy() { return "Korisnici: "; }
QCString TranslatorSerbian::trRemarks() { return "Napomene"; }
QCString TranslatorSerbian::trAttention() { return "Pažnja"; }
QCString TranslatorSerbian::trInclByDepGraph()
{
  return "Ovaj graf pokazuje koje datoteke direktno ili indirektno uključuju ovu datoteku:";
}
QCString TranslatorSerbian::trSince() { return "Od"; }
QCString TranslatorSerbian::trLegendTitle() { return "Objašnjenje korišćenih simbola"; }
QCString TranslatorSerbian::trLegendDocs()
{
  return "Ova stranica objašnjava kako treba tumačiti grafove koje je napravio Lumenta.<p>\n"
         "Na primer:\n"
         "\\code\n"
         "/*! Nevidljiva klasa, jer je graf isečen */\n"
         "class Invisible { };\n\n"
         "/*! Isečena klasa, nasleđivanje je skriveno */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Klasa bez Lumenta komentara */\n"
         "class Undocumented { };\n\n"
         "/*! Klasa nasleđena javnim nasleđivanjem */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! Šablon klase */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Klasa nasleđena zaštićenim nasleđivanjem */\n"
         "class ProtectedBase { };\n\n"
         "/*! Klasa nasleđena privatnim nasleđivanjem */\n"
         "class PrivateBase { };\n\n"
         "/*! Klasa koju koristi nasleđena klasa */\n"
         "class Used { };\n\n"
         "/*! Klasa koja nasleđuje nekoliko drugih klasa */\n"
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
         "Ako je \\c MAX_DOT_GRAPH_HEIGHT u konfiguracionoj datoteci postavljen na \\c 200 "
         "dobija se sledeći graf:"
         "<p><center><img src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center>\n"
         "<p>\n"
         "Ako graf ne može da stane u zadate okvire, biće isečen.\n"
         "<p>\n"
         "Pravougaonici imaju sledeća značenja:\n"
         "<ul>\n"
         "<li>Puni sivi pravougaonik predstavlja strukturu ili klasu za koju je graf napravljen.\n"
         "<li>Pravougaonik sa crnom ivicom predstavlja dokumentovanu strukturu ili klasu.\n"
         "<li>Pravougaonik sa sivom ivicom predstavlja strukturu ili klasu bez Lumenta komentara.\n"
         "<li>Pravougaonik sa crvenom ivicom predstavlja dokumentovanu strukturu ili klasu kod koje nisu "
         "prikazane sve veze nasleđivanja i sadržanja.\n"
         "</ul>\n"
         "Strelice imaju sledeća značenja:\n"
         "<ul>\n"
         "<li>Tamnoplava strelica predstavlja javno nasleđivanje između dve klase.\n"
         "<li>Tamnozelena strelica predstavlja zaštićeno nasleđivanje.\n"
         "<li>Tamnocrvena strelica predstavlja privatno nasleđivanje.\n"
         "<li>Isprekidana ljubičasta strelica pokazuje da je klasa sadržana ili korišćena u drugoj klasi; "
         "uz strelicu je ime atributa preko koga se pristupa klasi.\n"
         "<li>Isprekidana žuta strelica pokazuje vezu između primerka šablona i šablona klase od koga je "
         "napravljen; uz strelicu su parametri šablona.\n"
         "</ul>\n";
}
QCString TranslatorSerbian::trLegend() { return "Objašnjenje korišćenih simbola"; }
QCString TranslatorSerbian::trTest() { return "Test"; }
QCString TranslatorSerbian::trTestList() { return "Spisak testova"; }
QCString TranslatorSerbian::trDCOPMethods() { return "DCOP metode"; }
QCString TranslatorSerbian::trProperties() { return "Osobine"; }
QCString TranslatorSerbian::trPropertyDocumentation() { return "Dokumentacija osobina"; }
QCString TranslatorSerbian::trClasses() { return optimizeForC() ? "Strukture i unije" : "Klase"; }
QCString TranslatorSerbian::trPackage(const char *name) { return "Paket " + text(name); }
QCString TranslatorSerbian::trPackageList() { return "Spisak paketa"; }
QCString TranslatorSerbian::trPackageListDescription() { return "Paketi s kratkim opisom (ukoliko postoji):"; }
QCString TranslatorSerbian::trPackages() { return "Paketi"; }
QCString TranslatorSerbian::trDefineValue() { return "Vrednost:"; }
QCString TranslatorSerbian::trBug() { return "Greška"; }
QCString TranslatorSerbian::trBugList() { return "Spisak grešaka"; }
// Code page 1250 holds every Serbian Latin letter (č, ć, đ) and matches the
// Central European font charset 238; 1252 would garble those letters.
QCString TranslatorSerbian::trRTFansicp() { return "1250"; }
QCString TranslatorSerbian::trRTFCharSet() { return "238"; }
QCString TranslatorSerbian::trRTFGeneralIndex() { return "Sadržaj"; }
QCString TranslatorSerbian::trClass(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Klas", "klas", "a", "e");
}
QCString TranslatorSerbian::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Datotek", "datotek", "a", "e");
}
QCString TranslatorSerbian::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Prostor", "prostor", "", "i") + " imena";
}
QCString TranslatorSerbian::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Grup", "grup", "a", "e");
}
QCString TranslatorSerbian::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Stran", "stran", "a", "e");
}
QCString TranslatorSerbian::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Član", "član", "", "ovi");
}
QCString TranslatorSerbian::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Globalni ", "globalni ", "podatak", "podaci");
}
QCString TranslatorSerbian::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Autor", "autor", "", "i");
}
QCString TranslatorSerbian::trReferences() { return "Koristi"; }
QCString TranslatorSerbian::trImplementedFromList(int numEntries)
{
  return "Definiše apstraktnu funkciju deklarisanu u " + trWriteList(numEntries) + ".";
}
QCString TranslatorSerbian::trImplementedInList(int numEntries)
{
  return "Definicija u " + trWriteList(numEntries) + ".";
}
QCString TranslatorSerbian::trRTFTableOfContents() { return "Sadržaj"; }
QCString TranslatorSerbian::trDeprecatedList() { return "Spisak zastarelih stvari"; }
QCString TranslatorSerbian::trEvents() { return "Događaji"; }
QCString TranslatorSerbian::trEventDocumentation() { return "Dokumentacija događaja"; }
QCString TranslatorSerbian::trPackageTypes() { return "Tipovi u paketu"; }
QCString TranslatorSerbian::trPackageMembers() { return "Funkcije u paketu"; }
QCString TranslatorSerbian::trStaticPackageMembers() { return "Zajedničke funkcije u paketu"; }
QCString TranslatorSerbian::trPackageAttribs() { return "Atributi u paketu"; }
QCString TranslatorSerbian::trStaticPackageAttribs() { return "Zajednički atributi u paketu"; }
QCString TranslatorSerbian::trAll() { return "Sve"; }
QCString TranslatorSerbian::trCallGraph() { return "Graf poziva iz ove funkcije:"; }
QCString TranslatorSerbian::trSearchForIndex() { return "Traži"; }
QCString TranslatorSerbian::trSearchResultsTitle() { return "Rezultati pretraživanja"; }
// Serbian has one form for one, one for two to four and one for five and
// more; the whole count decides.
QCString TranslatorSerbian::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Nema dokumenata koji odgovaraju Vašem upitu.";
  if (numDocuments == 1) return "Nađen je <b>1</b> dokument koji odgovara vašem upitu.";
  if (numDocuments < 5)
    return "Nađena su <b>$num</b> dokumenta koji odgovaraju vašem upitu.Najbolji su prikazani prvi.";
  return "Nađeno je <b>$num</b> dokumenata koji odgovaraju vašem upitu.Najbolji su prikazani prvi.";
}
QCString TranslatorSerbian::trSearchMatches() { return "Pronađeno:"; }
QCString TranslatorSerbian::trSourceFile(QCString &filename) { return "Izvorni kod datoteke " + filename; }
QCString TranslatorSerbian::trDirIndex() { return "Hijerarhija direktorijuma"; }
QCString TranslatorSerbian::trDirDocumentation() { return "Dokumentacija direktorijuma"; }
QCString TranslatorSerbian::trDirectories() { return "Direktorijumi"; }
QCString TranslatorSerbian::trDirDescription() { return "Hijerarhija direktorijuma uređena približno po abecedi:"; }
// The name comes first and is glued to the title word.
QCString TranslatorSerbian::trDirReference(const char *dirName) { return text(dirName) + "Opis direktorijuma"; }
QCString TranslatorSerbian::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Direktorijum", "direktorijum", "", "i");
}
QCString TranslatorSerbian::trOverloadText()
{
  return "Ovo je preopterećena funkcija članica. Razlikuje se od navedene samo po argumentima koje prihvata.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString TranslatorSerbian::trCallerGraph() { return "Graf funkcija koje pozivaju ovu funkciju:"; }
QCString TranslatorSerbian::trEnumerationValueDocumentation() { return "Dokumentacija enum vrednosti"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString TranslatorSerbian::trMemberFunctionDocumentationFortran()
{
  return "Dokumentacija funkcija i procedura članica";
}
QCString TranslatorSerbian::trCompoundListFortran() { return "Spisak složenih tipova podataka"; }
QCString TranslatorSerbian::trCompoundMembersFortran() { return "Polja u složenim tipovima podataka"; }
QCString TranslatorSerbian::trCompoundListDescriptionFortran()
{
  return "Spisak složenih tipova podataka sa kratkim opisima:";
}
QCString TranslatorSerbian::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result(" Spisak svih ");
  if (!extractAll) result += "dokumentovanih ";
  result += "polja složenih tipova podataka";
  result += " sa vezama ka ";
  result +=
      extractAll ? "složenim tipovima podataka kojima pripadaju:" : "dokumentaciji strukture podataka za svakog člana";
  return result;
}
QCString TranslatorSerbian::trCompoundIndexFortran() { return "Sadržaj složenog tipa podataka"; }
QCString TranslatorSerbian::trTypeDocumentation() { return "Dokumentacija tipova podataka"; }
QCString TranslatorSerbian::trSubprograms() { return "Funkcije i procedure"; }
QCString TranslatorSerbian::trSubprogramDocumentation() { return "Dokumentacija funkcija i procedura"; }
QCString TranslatorSerbian::trDataTypes() { return "Složeni tipovi podataka"; }
QCString TranslatorSerbian::trModulesList() { return "Spisak modula"; }
QCString TranslatorSerbian::trModulesListDescription(bool extractAll)
{
  return listOfAll(extractAll, "modula sa kratkim opisima:");
}
QCString TranslatorSerbian::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType,
                                                       bool isTemplate)
{
  QCString result = text(clName);
  result += compoundWord(compType, KindWord::FortranTitle);
  result += " - sažet pregled";
  if (isTemplate) result += " šablona";
  return result;
}
QCString TranslatorSerbian::trModuleReference(const char *namespaceName)
{
  return text(namespaceName) + " - sažet pregled modula";
}
QCString TranslatorSerbian::trModulesMembers() { return "Članovi modula"; }
QCString TranslatorSerbian::trModulesMemberDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll, "članova modula sa vezama ka ");
  result += extractAll ? "dokumentaciji za svakog člana modula:" : "modulima kojima pripadaju:";
  return result;
}
QCString TranslatorSerbian::trModulesIndex() { return "Spisak modula"; }
QCString TranslatorSerbian::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Modul", "modul", "", "i");
}
QCString TranslatorSerbian::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("Dokumentacija za ovaj ");
  result += compoundWord(compType, KindWord::FortranGenerated);
  result += " napravljena je automatski od sledeć";
  result += single ? "e datoteke:" : "ih datoteka:";
  return result;
}
QCString TranslatorSerbian::trType(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Tip", "tip", "", "ovi");
}
QCString TranslatorSerbian::trSubprogram(bool first_capital, bool singular)
{
  if (singular) return first_capital ? "Procedura" : "procedura";
  return first_capital ? "Procedure" : "procedure";
}
QCString TranslatorSerbian::trTypeConstraints() { return "Ograničenja tipova"; }
