#include "translator/translator_sk.h"

#include <stdlib.h>

#include "config/options.h"
#include "translator/translator_helpers.h"

#define SK TranslatorSlovak

// "<lead>", "dokumentovaných " unless everything is extracted, then the rest.
static QCString listOfAll(const char *lead, bool extractAll, const char *rest)
{
  return listOfAll(lead, extractAll, "dokumentovaných ", rest);
}

// The word forms by compound kind: genitive for the titles (the Fortran
// title has its own), accusative for "generated from", dative with "k"
// for the Fortran form. Service and Singleton have none.
enum KindForm { TitleWord, FortranWord, FilesPiece, FortranFilesPiece };
static const char *kindWord(CompoundTypeScope::CompoundType compType, KindForm form)
{
  static const char *const words[][4] = {
      {"triedy ", "triedy ", "túto triedu", "k tomuto modulu"},
      {"štruktúry ", "typu ", "túto štruktúru (struct)", "k tomuto typu"},
      {"unionu ", "únie ", "tento union", "k tejto únii"},
      {"rozhrania ", "rozhrania ", "toto rozhranie", "k tomuto rozhraniu"},
      {"protokol ", "protokolu ", "protokol", "k tomuto protokolu"},
      {"kategória ", "kategórie ", "kategória", "k tejto kategórii"},
      {"výnimky ", "výnimky ", "túto výnimku", "k tejto výnimke"},
  };
  return compoundKindWord(words, compType, form);
}

static QCString compoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate,
                                  KindForm form)
{
  QCString result("Dokumentácia ");
  if (isTemplate) result += "šablóny ";
  result += kindWord(compType, form);
  result += text(clName);
  return result;
}

static const char *followingFiles(bool single) { return single ? "nasledujúceho súboru:" : "nasledujúcich súborov:"; }

// "<lead>", the phrase of one entry or of several, the list, ".".
static QCString listSentence(const char *lead, int numEntries, const char *one, const char *many, const QCString &list)
{
  return QCString(lead) + (numEntries == 1 ? one : many) + list + ".";
}

// ---- identification -------------------------------------------------------

QCString SK::idLanguage() { return "slovak"; }
QCString SK::latexLanguageSupportCommand() { return "\\usepackage[slovak]{babel}\n"; }
QCString SK::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString SK::trRelatedFunctions() { return "Súvisiace funkcie"; }
QCString SK::trRelatedSubscript() { return "(Uvedené funkcie niesú členskými funkciami.)"; }
QCString SK::trDetailedDescription() { return "Detailný popis"; }
QCString SK::trMemberTypedefDocumentation() { return "Dokumentácia k členským typom"; }
QCString SK::trMemberEnumerationDocumentation() { return "Dokumentácia k členským enumeráciám"; }
QCString SK::trMemberFunctionDocumentation() { return "Dokumentácia k metódam"; }
QCString SK::trMemberDataDocumentation()
{
  return optimizeForC() ? "Dokumentácia k položkám" : "Dokumentácia k dátovým členom";
}
QCString SK::trMore() { return "..."; }
QCString SK::trListOfAllMembers() { return "Zoznam všetkých členov"; }
QCString SK::trMemberList() { return "Zoznam členov triedy"; }
QCString SK::trThisIsTheListOfAllMembers() { return "Tu nájdete úplný zoznam členov triedy "; }
QCString SK::trIncludingInheritedMembers() { return ", vrátane všetkých zdedených členov."; }
QCString SK::trGeneratedAutomatically(const char *s)
{
  QCString result("Generované automaticky programom Lumenta zo zdrojových textov");
  if (s) result += " projektu " + text(s);
  result += ".";
  return result;
}
QCString SK::trEnumName() { return "meno enumerácie"; }
QCString SK::trEnumValue() { return "hodnota enumerácie"; }
QCString SK::trDefinedIn() { return "definovaný v"; }
QCString SK::trModules() { return "Moduly"; }
QCString SK::trClassHierarchy() { return "Hierarchia tried"; }
QCString SK::trCompoundList() { return optimizeForC() ? "Dátové štruktúry" : "Zoznam tried"; }
QCString SK::trFileList() { return "Zoznam súborov"; }
QCString SK::trCompoundMembers() { return optimizeForC() ? "Dátové položky" : "Zoznam členov tried"; }
QCString SK::trFileMembers() { return optimizeForC() ? "Globálne symboly" : "Symboly v súboroch"; }
QCString SK::trRelatedPages() { return "Ostatné stránky"; }
QCString SK::trExamples() { return "Príklady"; }
QCString SK::trSearch() { return "Hľadať"; }
QCString SK::trClassHierarchyDescription()
{
  return "Tu nájdete zoznam, vyjadrujúci vzťah dedičnosti tried. Je zoradený približne (ale nie úplne) podľa "
         "abecedy:";
}
QCString SK::trFileListDescription(bool extractAll)
{
  return listOfAll("Tu nájdete zoznam všetkých ", extractAll, "súborov so stručnými popismi:");
}
QCString SK::trCompoundListDescription()
{
  return optimizeForC() ? "Nasledujúci zoznam obsahuje identifikáciu dátových štruktúr a ich stručné popisy:"
                        : "Nasledujúci zoznam obsahuje predovšetkým identifikáciu tried, ale nachádzajú sa tu i "
                          "ďalšie netriviálne prvky, ako sú štruktúry (struct), uniony (union) a rozhrania "
                          "(interface). V zozname sú uvedené ich stručné popisy:";
}
QCString SK::trCompoundMembersDescription(bool extractAll)
{
  QCString result = listOfAll("Tu nájdete zoznam všetkých ", extractAll,
                              optimizeForC() ? "položiek štruktúr (struct) a unionov (union) " : "členov tried ");
  result += "s odkazmi na ";
  if (extractAll)
    result += optimizeForC() ? "štruktúry/uniony, ku ktorým prislúchajú:" : "triedy, ku ktorým prislúchajú:";
  else
    result += optimizeForC() ? "dokumentáciu štruktúr/unionov, ku ktorým prislúchajú:"
                             : "dokumentáciu tried, ku ktorým prislúchajú:";
  return result;
}
QCString SK::trFileMembersDescription(bool extractAll)
{
  QCString result = listOfAll("Tu nájdete zoznam všetkých ", extractAll,
                              optimizeForC() ? "funkcií, premenných, makier, enumerácií a definícií typov (typedef) "
                                               "s odkazmi na "
                                             : "symbolov, ktoré sú definované na úrovni svojich súborov. Pre "
                                               "každý symbol je uvedený odkaz na ");
  result += extractAll ? "súbory, ku ktorým prislúchajú:" : "dokumentáciu:";
  return result;
}
QCString SK::trExamplesDescription() { return "Tu nájdete zoznam všetkých príkladov:"; }
QCString SK::trRelatedPagesDescription() { return "Nasledujúci zoznam odkazuje na ďalšie stránky projektu:"; }
QCString SK::trModulesDescription() { return "Tu nájdete zoznam všetkých modulov:"; }
QCString SK::trDocumentation() { return "Dokumentácia"; }
QCString SK::trModuleIndex() { return "Register modulov"; }
QCString SK::trHierarchicalIndex() { return "Register hierarchie tried"; }
QCString SK::trCompoundIndex() { return optimizeForC() ? "Register dátových štruktúr" : "Register tried"; }
QCString SK::trFileIndex() { return "Register súborov"; }
QCString SK::trModuleDocumentation() { return "Dokumentácia modulov"; }
QCString SK::trClassDocumentation() { return "Dokumentácia tried"; }
QCString SK::trFileDocumentation() { return "Dokumentácia súborov"; }
QCString SK::trExampleDocumentation() { return "Dokumentácia príkladov"; }
QCString SK::trPageDocumentation() { return "Dokumentácia súvisiacich stránok"; }
QCString SK::trReferenceManual() { return "Referenčná príručka"; }
QCString SK::trDefines() { return "Definícia makier"; }
QCString SK::trFuncProtos() { return "Prototypy"; }
QCString SK::trTypedefs() { return "Definícia typov"; }
QCString SK::trEnumerations() { return "Enumerácie"; }
QCString SK::trFunctions() { return "Funkcie"; }
QCString SK::trVariables() { return "Premenné"; }
QCString SK::trEnumerationValues() { return "Hodnoty enumerácií"; }
QCString SK::trDefineDocumentation() { return "Dokumentácia k definíciám makier"; }
QCString SK::trFunctionPrototypeDocumentation() { return "Dokumentácia prototypov"; }
QCString SK::trTypedefDocumentation() { return "Dokumentácia definícií typov"; }
QCString SK::trEnumerationTypeDocumentation() { return "Dokumentácia enumeračných typov"; }
QCString SK::trFunctionDocumentation() { return "Dokumentácia funkcií"; }
QCString SK::trVariableDocumentation() { return "Dokumentácia premenných"; }
QCString SK::trCompounds() { return optimizeForC() ? "Dátové štruktúry" : "Triedy"; }
QCString SK::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = "Generované " + text(date);
  if (projName) result += " pre projekt " + text(projName);
  result += " programom";
  return result;
}
QCString SK::trWrittenBy() { return " -- autor "; }
QCString SK::trClassDiagram(const char *clName) { return "Diagram dedičnosti pre triedu " + text(clName); }
QCString SK::trForInternalUseOnly() { return "Iba pre vnútorné použitie."; }
QCString SK::trWarning() { return "Pozor"; }
QCString SK::trVersion() { return "Verzia"; }
QCString SK::trDate() { return "Dátum"; }
QCString SK::trReturns() { return "Návratová hodnota"; }
QCString SK::trSeeAlso() { return "Viz tiež"; }
QCString SK::trParameters() { return "Parametre"; }
QCString SK::trExceptions() { return "Výnimky"; }
QCString SK::trGeneratedBy() { return "Generované programom"; }
QCString SK::trNamespaceList() { return "Zoznam priestorov mien"; }
QCString SK::trNamespaceListDescription(bool extractAll)
{
  return listOfAll("Tu nájdete zoznam všetkých ", extractAll, "priestorov mien so stručným popisom:");
}
QCString SK::trFriends() { return "Priatelia (friends)"; }
QCString SK::trRelatedFunctionDocumentation() { return "Dokumentácia k priateľom (friends)"; }
QCString SK::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, TitleWord);
}
QCString SK::trFileReference(const char *fileName) { return "Dokumentácia súboru " + text(fileName); }
QCString SK::trNamespaceReference(const char *namespaceName)
{
  return "Dokumentácia priestoru mien " + text(namespaceName);
}
QCString SK::trPublicMembers() { return "Verejné metódy"; }
QCString SK::trPublicSlots() { return "Verejné sloty"; }
QCString SK::trSignals() { return "Signály"; }
QCString SK::trStaticPublicMembers() { return "Statické verejné metódy"; }
QCString SK::trProtectedMembers() { return "Chránené metódy"; }
QCString SK::trProtectedSlots() { return "Chránené sloty"; }
QCString SK::trStaticProtectedMembers() { return "Statické chránené metódy"; }
QCString SK::trPrivateMembers() { return "Privátne metódy"; }
QCString SK::trPrivateSlots() { return "Privátne sloty"; }
QCString SK::trStaticPrivateMembers() { return "Statické privátne metódy"; }
QCString SK::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " a "); }
// The list sentences go through the interface, as the English ones do.
QCString SK::trInheritsList(int numEntries)
{
  return listSentence("Dedí od ", numEntries, "bázovej triedy ", "bázových tried ", trWriteList(numEntries));
}
QCString SK::trInheritedByList(int numEntries)
{
  return listSentence("Zdedená ", numEntries, "triedou ", "triedami ", trWriteList(numEntries));
}
QCString SK::trReimplementedFromList(int numEntries)
{
  return listSentence("Reimplementuje ", numEntries, "metódu triedy ", "metódy tried ", trWriteList(numEntries));
}
QCString SK::trReimplementedInList(int numEntries)
{
  return listSentence("Reimplementované ", numEntries, "triedou ", "triedami ", trWriteList(numEntries));
}
QCString SK::trNamespaceMembers() { return "Symboly v priestoroch mien"; }
QCString SK::trNamespaceMemberDescription(bool extractAll)
{
  QCString result = listOfAll("Tu nájdete zoznam všetkých ", extractAll,
                              "symbolov, ktoré sú definované vo svojich priestoroch mien. U každého je uvedený "
                              "odkaz na ");
  result += extractAll ? "dokumentáciu príslušného priestoru mien:" : "príslušný priestor mien:";
  return result;
}
QCString SK::trNamespaceIndex() { return "Register priestorov mien"; }
QCString SK::trNamespaceDocumentation() { return "Dokumentácia priestorov mien"; }
QCString SK::trNamespaces() { return "Priestory mien"; }
QCString SK::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("Dokumentácia pre ");
  result += kindWord(compType, FilesPiece);
  result += " bola generovaná z ";
  result += followingFiles(single);
  return result;
}
QCString SK::trAlphabeticalList() { return "Register tried"; }
QCString SK::trReturnValues() { return "Návratové hodnoty"; }
QCString SK::trMainPage() { return "Hlavná stránka"; }
QCString SK::trPageAbbreviation() { return "s."; }
QCString SK::trDefinedAtLineInSourceFile() { return "Definícia je uvedená na riadku @0 v súbore @1."; }
QCString SK::trDefinedInSourceFile() { return "Definícia v súbore @0."; }
QCString SK::trDeprecated() { return "Zastarané"; }
QCString SK::trCollaborationDiagram(const char *clName) { return "Diagram tried pre " + text(clName) + ":"; }
QCString SK::trInclDepGraph(const char *fName)
{
  return "Graf závislostí na vkladaných súboroch pre " + text(fName) + ":";
}
QCString SK::trConstructorDocumentation() { return "Dokumentácia konštruktoru a deštruktoru"; }
QCString SK::trGotoSourceCode() { return "Zobraziť zdrojový text tohoto súboru."; }
QCString SK::trGotoDocumentation() { return "Zobraziť dokumentáciu tohoto súboru."; }
QCString SK::trPrecondition() { return "Prepodmienka"; }
QCString SK::trPostcondition() { return "Postpodmienka"; }
QCString SK::trInvariant() { return "Invariant"; }
QCString SK::trInitialValue() { return "Inicializátor:"; }
QCString SK::trCode() { return "zdrojový text"; }
QCString SK::trGraphicalHierarchy() { return "Grafické zobrazenie hierarchie tried"; }
QCString SK::trGotoGraphicalHierarchy() { return "Zobraziť grafickú podobu hierarchie tried"; }
QCString SK::trGotoTextualHierarchy() { return "Zobraziť textovú podobu hierarchie tried"; }
QCString SK::trPageIndex() { return "Register stránok"; }
QCString SK::trNote() { return "Poznámka"; }
QCString SK::trPublicTypes() { return "Verejné typy"; }
QCString SK::trPublicAttribs() { return optimizeForC() ? "Dátové položky" : "Verejné atribúty"; }
QCString SK::trStaticPublicAttribs() { return "Statické verejné atribúty"; }
QCString SK::trProtectedTypes() { return "Chránené typy"; }
QCString SK::trProtectedAttribs() { return "Chránené atribúty"; }
QCString SK::trStaticProtectedAttribs() { return "Statické chránené atribúty"; }
QCString SK::trPrivateTypes() { return "Privátne typy"; }
QCString SK::trPrivateAttribs() { return "Privátne atribúty"; }
QCString SK::trStaticPrivateAttribs() { return "Statické privátne atribúty"; }
QCString SK::trTodo() { return "Plánované úpravy"; }
QCString SK::trTodoList() { return "Zoznam plánovaných úprav"; }
QCString SK::trReferencedBy() { return "Používa sa v"; }
QCString SK::trRemarks() { return "Poznámky"; }
QCString SK::trAttention() { return "Upozornenie"; }
QCString SK::trInclByDepGraph()
{
  return "Nasledujúci graf ukazuje, ktoré súbory priamo alebo nepriamo vkladajú tento súbor:";
}
QCString SK::trSince() { return "Od"; }
QCString SK::trLegendTitle() { return "Vysvetlivky ku grafu"; }
QCString SK::trLegendDocs()
{
  return "Tu nájdete vysvetlenie, ako majú byť interpretované grafy, ktoré boli generované programom "
         "lumenta.<p>\n"
         "Uvažujte nasledujúci príklad:\n"
         "\\code\n"
         "/*! Neviditeľná trieda, ktorá sa v grafe nezobrazuje, pretože došlo k orezaniu grafu. */\n"
         "class Invisible { };\n\n"
         "/*! Trieda, u ktorej došlo k orezaniu grafu. Vzťah dedičnosti je skrytý. */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Trieda, ktorá nieje dokumentovaná komentármi programu lumenta. */\n"
         "class Undocumented { };\n\n"
         "/*! Odvodená trieda s verejným (public) dedením bázovej triedy. */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! Šablóna triedy. */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Odvodená trieda s chráneným (protected) dedením bázovej triedy. */\n"
         "class ProtectedBase { };\n\n"
         "/*! Odvodená trieda s privátnym dedením bázovej triedy. */\n"
         "class PrivateBase { };\n\n"
         "/*! Trieda, ktorá je využívaná triedou Inherited. */\n"
         "class Used { };\n\n"
         "/*! Odvodená trieda, ktorá rôznym spôsobom dedí od viacerých bázových tried. */\n"
         "class Inherited : public PublicBase,\n"
         "                  protected ProtectedBase,\n"
         "                  private PrivateBase,\n"
         "                  public Undocumented,\n"
         "                  public Templ<int>\n"
         "{\n"
         "  private:\n"
         "\t Used *m_usedClass;\n"
         "};\n"
         "\\endcode\n"
         "Výsledkom bude nasledujúci graf:"
         "<p><center><img src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center>\n"
         "<p>\n"
         "Bloky (tj. uzly) v uvedenom grafe majú nasledujúci význam:\n"
         "<ul>\n"
         "<li>Čierne vyplnený obdĺžnik reprezentuje štruktúru alebo triedu, pre ktorú bol graf generovaný.\n"
         "<li>Obdĺžnik s čiernym obrysom označuje dokumentovanú štruktúru alebo triedu.\n"
         "<li>Obdĺžnik so šedým obrysom označuje nedokumentovanú štruktúru alebo triedu.\n"
         "<li>Obdĺžnik s červeným obrysom označuje dokumentovanú štruktúru alebo triedu, pre ktorú niesú "
         "zobrazené všetky vzťahy dedičnosti alebo obsiahnutia. Graf je orezaný v prípade, kedy ho nieje možné "
         "umiestniť do vymedzených hraníc.\n"
         "</ul>\n"
         "Šípky (tj. hrany grafu) majú nasledujúcu podobu:\n"
         "<ul>\n"
         "<li>Tmavo modrá šípka sa používa pre označenie vzťahu verejnej dedičnosti medzi dvoma triedami.\n"
         "<li>Tmavo zelená šípka označuje vzťah chránenej dedičnosti (protected).\n"
         "<li>Tmavo červená šípka označuje vzťah privátnej dedičnosti.\n"
         "<li>Purpurová šípka kreslená čiarkovane sa používa v prípade, ak je trieda obsiahnutá v inej triede, "
         "alebo ak je používaná inou triedou. Šípka je označená premennou (jednou alebo viacerými), cez ktorú "
         "je trieda prístupná.\n"
         "</ul>\n";
}
QCString SK::trLegend() { return "vysvetlivky"; }
QCString SK::trTest() { return "Test"; }
QCString SK::trTestList() { return "Zoznam testov"; }
QCString SK::trDCOPMethods() { return "Metódy DCOP"; }
QCString SK::trProperties() { return "Vlastnosti"; }
QCString SK::trPropertyDocumentation() { return "Dokumentácia k vlastnosti"; }
QCString SK::trClasses() { return "Triedy"; }
QCString SK::trPackage(const char *name) { return "Balík " + text(name); }
QCString SK::trPackageList() { return "Zoznam balíkov"; }
QCString SK::trPackageListDescription()
{
  return "Tu nájdete zoznam balíkov so stručným popisom (pokiaľ bol uvedený):";
}
QCString SK::trPackages() { return "Balíky"; }
QCString SK::trDefineValue() { return "Hodnota:"; }
QCString SK::trBug() { return "Chyba"; }
QCString SK::trBugList() { return "Zoznam chýb"; }
QCString SK::trRTFansicp() { return "1250"; }
QCString SK::trRTFCharSet() { return "238"; }
QCString SK::trRTFGeneralIndex() { return "Register"; }
QCString SK::trClass(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Tried", "tried", "a", "y");
}
QCString SK::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Súbor", "súbor", "", "y");
}
QCString SK::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Priestor", "priestor", "", "y") + " mien";
}
QCString SK::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Skupin", "skupin", "a", "y");
}
QCString SK::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Stránk", "stránk", "a", "y");
}
QCString SK::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Člen", "člen", "", "y");
}
QCString SK::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Globáln", "globáln", "y", "e");
}
QCString SK::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Auto", "auto", "r", "ri");
}
QCString SK::trReferences() { return "Používa"; }
QCString SK::trImplementedFromList(int numEntries) { return "Implementuje " + trWriteList(numEntries) + "."; }
QCString SK::trImplementedInList(int numEntries) { return "Implementované v " + trWriteList(numEntries) + "."; }
QCString SK::trRTFTableOfContents() { return "Obsah"; }
QCString SK::trDeprecatedList() { return "Zastarané metódy"; }
QCString SK::trEvents() { return "Udalosti"; }
QCString SK::trEventDocumentation() { return "Dokumentácia udalostí"; }
QCString SK::trPackageTypes() { return "Typy v balíku"; }
QCString SK::trPackageMembers() { return "Funkcie v balíku"; }
QCString SK::trStaticPackageMembers() { return "Statické funkcie v balíku"; }
QCString SK::trPackageAttribs() { return "Atribúty balíku"; }
QCString SK::trStaticPackageAttribs() { return "Statické atribúty balíku"; }
QCString SK::trAll() { return "Všetko"; }
QCString SK::trCallGraph() { return "Táto funkcia volá..."; }
QCString SK::trSearchForIndex() { return "Vyhľadať"; }
QCString SK::trSearchResultsTitle() { return "Výsledky vyhľadávania"; }
QCString SK::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Ľutujem. Vášmu dotazu neodpovedá žiadny dokument.";
  if (numDocuments == 1) return "Bol nájdený jediný dokument, ktorý vyhovuje vášmu dotazu.";
  return "Bolo nájdených <b>$num</b> dokumentov, ktoré vyhovujú vášmu dotazu. Najviac odpovedajúce dokumenty "
         "sú ako prvé.";
}
QCString SK::trSearchMatches() { return "Nájdené slová:"; }
QCString SK::trSourceFile(QCString &filename) { return "Zdrojový súbor " + filename; }
QCString SK::trDirIndex() { return "Hierarchia adresárov"; }
QCString SK::trDirDocumentation() { return "Dokumentácia k adresárom"; }
QCString SK::trDirectories() { return "Adresáre"; }
QCString SK::trDirDescription()
{
  return "Následujúca hierarchia adresárov je zhruba, ale nie úplne, zoradená podľa abecedy:";
}
QCString SK::trDirReference(const char *dirName) { return "Referencia k adresáru " + text(dirName); }
QCString SK::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Adresár", "adresár", "", "e");
}
QCString SK::trOverloadText()
{
  return "Ide o preťaženú (overloaded) metódu, ktorá má uľahčiť používanie. Od vyššie uvedenej metódy sa líši "
         "iba inak zadávanými argumentami.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString SK::trCallerGraph() { return "Túto funkciu volajú..."; }
QCString SK::trEnumerationValueDocumentation() { return "Dokumentácia enumeračných hodnôt"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString SK::trMemberFunctionDocumentationFortran() { return "Dokumentácia členských funkcií/podprogramov"; }
QCString SK::trCompoundListFortran() { return "Zoznam dátových typov"; }
QCString SK::trCompoundMembersFortran() { return "Dátové polia"; }
QCString SK::trCompoundListDescriptionFortran() { return "Dátové typy so stručnými popismi:"; }
QCString SK::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = listOfAll("Nasleduje zoznam všetkých ", extractAll, "zložiek dátových typov");
  result += " s odkazmi na ";
  // "příslušné" is the text the pages have always shown.
  result += extractAll ? "příslušné dátové typy:" : "dokumentáciu dátovej štruktúry pre každú zložku:";
  return result;
}
QCString SK::trCompoundIndexFortran() { return "Register dátových typov"; }
QCString SK::trTypeDocumentation() { return "Dokumentácia dátových typov"; }
QCString SK::trSubprograms() { return "Funkcie/podprogramy"; }
QCString SK::trSubprogramDocumentation() { return "Dokumentácia funkcií/podprogramov"; }
QCString SK::trDataTypes() { return "Dátové typy"; }
QCString SK::trModulesList() { return "Zoznam modulov"; }
QCString SK::trModulesListDescription(bool extractAll)
{
  return listOfAll("Nasleduje zoznam všetkých ", extractAll, "modulov so stručnými popismi:");
}
QCString SK::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, FortranWord);
}
QCString SK::trModuleReference(const char *namespaceName) { return "Dokumentácia modulu " + text(namespaceName); }
QCString SK::trModulesMembers() { return "Časti modulu"; }
QCString SK::trModulesMemberDescription(bool extractAll)
{
  QCString result = listOfAll("Nasleduje zoznam všetkých ", extractAll, "častí modulov s odkazmi ");
  result += extractAll ? "na dokumentáciu modulov pre danú časť:" : "na moduly, ku ktorým časť patrí:";
  return result;
}
QCString SK::trModulesIndex() { return "Register modulov"; }
QCString SK::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Modul", "modul", "", "y");
}
QCString SK::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("Dokumentácia ");
  result += kindWord(compType, FortranFilesPiece);
  result += " bola vygenerovaná z ";
  result += followingFiles(single);
  return result;
}
QCString SK::trType(bool first_capital, bool singular) { return noun(first_capital, singular, "Typ", "typ", "", "y"); }
QCString SK::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Podprogram", "podprogram", "", "y");
}
QCString SK::trTypeConstraints() { return "Obmedzenie typov (Type Constraints)"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString SK::trDirRelation(const char *name) { return "Relácia " + text(name); }
QCString SK::trLoading() { return "Načítam..."; }
QCString SK::trGlobalNamespace() { return "Globálny priestor mien"; }
QCString SK::trSearching() { return "Vyhľadávam..."; }
QCString SK::trNoMatches() { return "Nič sa nenašlo"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString SK::trDirDependency(const char *name) { return "Graf závislosti adresárov pre " + text(name); }
QCString SK::trFileIn(const char *name) { return "Súbor v " + text(name); }
QCString SK::trIncludesFileIn(const char *name) { return "Vkladá (include) súbor z " + text(name); }
QCString SK::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                        bool includeTime)
{
  static const char *const days[] = {"po", "ut", "st", "št", "pi", "so", "ne"};
  static const char *const months[] = {"jan", "feb", "mar", "apr", "máj", "jún",
                                       "júl", "aug", "sep", "okt", "nov", "dec"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  sdate.sprintf("%s %d. %s %d", dayName, day, monthName, year);
  if (includeTime)
  {
    QCString stime;
    stime.sprintf(" %.2d.%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString SK::trCiteReferences() { return "Odkazy na literatúru"; }
QCString SK::trCopyright() { return "Copyright"; }
// Two blanks before the name, as the pages have always shown.
QCString SK::trDirDepGraph(const char *name) { return "Graf závislosti na priečinkoch pre  " + text(name) + ":"; }

// ---- release 1.8.0 --------------------------------------------------------

QCString SK::trDetailLevel() { return "úroveň detailov"; }
QCString SK::trTemplateParameters() { return "Parametry šablón"; }
QCString SK::trAndMore(const QCString &number)
{
  // An empty number text has no data to read: it counts as none.
  int count = number.isEmpty() ? 0 : atoi(number.data());
  QCString result = "a " + number + " ďaľší";
  if (count >= 5) result += "ch";
  return result + "...";
}
QCString SK::trEnumGeneratedFromFiles(bool single)
{
  return QCString("Dokumentácia pre tuto enumeráciu bola generovaná z ") + followingFiles(single);
}
QCString SK::trEnumReference(const char *name) { return "Referencia k enumerácii " + text(name); }
QCString SK::trInheritedFrom(const char *members, const char *what)
{
  return text(members) + " dedí sa z " + text(what);
}
QCString SK::trAdditionalInheritedMembers() { return "Ďalšie zdedené členy"; }

// ---- release 1.8.2 --------------------------------------------------------

QCString SK::trPanelSynchronisationTooltip(bool enable)
{
  return QCString(enable ? "povoliť" : "zakázať") + " synchronizáciu panelov";
}
QCString SK::trProvidedByCategory() { return "Deklarované v kategórii @1."; }
QCString SK::trExtendsClass() { return "Rozširuje triedu @1."; }
QCString SK::trClassMethods() { return "Metódy triedy"; }
QCString SK::trInstanceMethods() { return "Metódy inštancie"; }
QCString SK::trMethodDocumentation() { return "Dokumentácia metódy"; }
QCString SK::trDesignOverview() { return "Návrhová schéma"; }

// ---- release 1.8.4 --------------------------------------------------------

QCString SK::trInterfaces() { return "Exportované rozhrania"; }
QCString SK::trServices() { return "Začlenené služby"; }
QCString SK::trConstantGroups() { return "Konštantné skupiny"; }
QCString SK::trConstantGroupReference(const char *namespaceName)
{
  return "Konštantné skupiny z " + text(namespaceName);
}
QCString SK::trServiceReference(const char *sName) { return "Popis služby " + text(sName); }
QCString SK::trSingletonReference(const char *sName) { return "Popis singletonu " + text(sName); }
QCString SK::trServiceGeneratedFromFiles(bool single)
{
  return QCString("Dokumentácia k tejto službe bola vygenerovaná ") +
         (single ? "z nasledujúceho súboru:" : "z nasledujúcich súborov:");
}
QCString SK::trSingletonGeneratedFromFiles(bool single)
{
  return QCString("Dokumentácia k tomuto singletonu bola vygenerovaná ") +
         (single ? "z nasledujúceho súboru:" : "z nasledujúcich súborov:");
}
