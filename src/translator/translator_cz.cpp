/*
 * Supplies the Czech wording of the generated documentation. Simple methods return a fixed phrase;
 * the others build a sentence around a name, a flag or a number of entries, using the static
 * helpers at the top for Czech case forms and shared helpers for nouns and lists. No state is kept
 * between calls and no call order is needed: a result depends on the arguments, on optimizeForC()
 * and, in the legend, on the configured image format. Many results are sentence fragments or carry
 * markers such as @0 or $num, so the blanks, punctuation and markers in them matter as much as the
 * words.
 */
#include "translator/translator_cz.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// Shortens the qualified names in the definitions below. It comes after the includes, so the
// headers are not affected by it, but from here to the end a separate token CZ is replaced
// wherever it appears.
#define CZ TranslatorCzech

// "<lead>", "dokumentovaných " unless everything is extracted, then the rest.
static QCString listOfAll(const char *lead, bool extractAll, const char *rest)
{
  // Calls the four-argument overload with the Czech adjective filled in; the differing argument
  // count keeps this from calling itself. The adjective carries its own trailing blank, so the
  // lead has to end in a blank too, and the spacing is then right with or without the word. It is
  // a genitive plural, so the rest has to start with a noun in that form, such as "souborů" or
  // "tříd".
  return listOfAll(lead, extractAll, "dokumentovaných ", rest);
}

// The word forms by compound kind: genitive for the titles, accusative for
// "generated from", dative with "k" for the Fortran form. Service and
// Singleton have none.
enum KindForm { TitleWord, FortranWord, FilesPiece, FortranFilesPiece };
// The returned pointer refers to literal text, so callers must not free or modify it; they append
// it to a QCString.
static const char *kindWord(CompoundTypeScope::CompoundType compType, KindForm form)
{
  // The rows carry no key, so only their position ties a word to a compound kind, and the four
  // columns follow the order of KindForm. Adding or moving a row or a form means changing both
  // sides together. The first two columns end in a blank because a name follows directly; the last
  // two do not, because their sentences go on with a piece that starts with a blank.
  static const char *const words[][4] = {
      {"třídy ", "třídy ", "tuto třídu", "k tomuto modulu"},
      {"struktury ", "typu ", "tuto strukturu (struct)", "k tomuto typu"},
      {"unie ", "unie ", "tuto unii (union)", "k této unii"},
      {"rozhraní ", "rozhraní ", "toto rozhraní", "k tomuto rozhraní"},
      {"protokolu ", "protokolu ", "tento protokol", "k tomuto protokolu"},
      {"kategorie ", "kategorie ", "tuto kategorii", "k této kategorii"},
      {"výjimky ", "výjimky ", "tuto výjimku", "k této výjimce"},
  };
  // Row and column are both chosen here. For the second row, TitleWord gives "struktury " and
  // FortranWord gives "typu ", so the same kind is named differently on a Fortran page.
  return compoundKindWord(words, compType, form);
}

// Shared by trCompoundReference and trCompoundReferenceFortran, which differ only in the form they
// pass. That form should be TitleWord or FortranWord: the other two hold an accusative or dative
// piece without the blank that has to separate it from clName.
static QCString compoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate,
                                  KindForm form)
{
  // The title grows from left to right in genitive forms. With the name "Foo", the first table row
  // and isTemplate set, it becomes "Dokumentace šablony třídy Foo"; without the template flag it
  // is "Dokumentace třídy Foo".
  QCString result("Dokumentace ");
  if (isTemplate) result += "šablony ";
  result += kindWord(compType, form);
  result += text(clName);
  return result;
}

// Both variants are genitive because the callers put "z " in front, and both end in the colon that
// introduces the file list. The callers therefore add no punctuation after it.
static const char *followingFiles(bool single) { return single ? "následujícího souboru:" : "následujících souborů:"; }

// ---- identification -------------------------------------------------------

QCString CZ::idLanguage() { return "czech"; }
QCString CZ::latexLanguageSupportCommand() { return "\\usepackage[T2A]{fontenc}\n\\usepackage[czech]{babel}\n"; }
// Has to agree with the encoding of the accented literals in this source. Saving the source in
// another encoding without changing this value would garble the Czech letters on the pages.
QCString CZ::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString CZ::trRelatedFunctions() { return "Související funkce"; }
QCString CZ::trRelatedSubscript() { return "(Uvedené funkce nejsou členskými funkcemi.)"; }
QCString CZ::trDetailedDescription() { return "Detailní popis"; }
QCString CZ::trMemberTypedefDocumentation() { return "Dokumentace k členským typům"; }
QCString CZ::trMemberEnumerationDocumentation() { return "Dokumentace k členským výčtům"; }
QCString CZ::trMemberFunctionDocumentation() { return "Dokumentace k metodám"; }
QCString CZ::trMemberDataDocumentation()
{
  // The option is asked on each call and not remembered. The same pattern recurs below wherever C
  // output speaks of data structures and fields instead of classes and members.
  return optimizeForC() ? "Dokumentace k položkám" : "Dokumentace k datovým členům";
}
QCString CZ::trMore() { return "..."; }
QCString CZ::trListOfAllMembers() { return "Seznam všech členů"; }
QCString CZ::trMemberList() { return "Seznam členů třídy"; }
// Ends in a blank because a class name is expected next. trIncludingInheritedMembers opens with a
// comma and closes with a full stop, so the three parts read as one sentence.
QCString CZ::trThisIsTheListOfAllMembers() { return "Zde naleznete úplný seznam členů třídy "; }
QCString CZ::trIncludingInheritedMembers() { return ", včetně všech zděděných členů."; }
// Passing null for s leaves out the project part, and the sentence then ends in "zdrojových
// textů.". The test is for null only, so an empty string still adds " projektu ".
QCString CZ::trGeneratedAutomatically(const char *s)
{
  QCString result("Generováno automaticky programem Lumenta ze zdrojových textů");
  // text() gives the + a string object to work on. Two plain character pointers cannot be added,
  // which is why the names in this class go through it before they are joined to a literal.
  if (s) result += " projektu " + text(s);
  result += ".";
  return result;
}
QCString CZ::trEnumName() { return "jméno výčtu"; }
QCString CZ::trEnumValue() { return "hodnota výčtu"; }
QCString CZ::trDefinedIn() { return "definován v"; }
QCString CZ::trModules() { return "Moduly"; }
QCString CZ::trClassHierarchy() { return "Hierarchie tříd"; }
QCString CZ::trCompoundList() { return optimizeForC() ? "Datové struktury" : "Seznam tříd"; }
QCString CZ::trFileList() { return "Seznam souborů"; }
QCString CZ::trCompoundMembers() { return optimizeForC() ? "Datové položky" : "Seznam členů tříd"; }
QCString CZ::trFileMembers() { return optimizeForC() ? "Globální symboly" : "Symboly v souborech"; }
QCString CZ::trRelatedPages() { return "Ostatní stránky"; }
QCString CZ::trExamples() { return "Příklady"; }
QCString CZ::trSearch() { return "Hledat"; }
QCString CZ::trClassHierarchyDescription()
{
  // Adjacent literals are joined without anything between them. The blank after "podle" at the end
  // of the first piece is what separates it from "abecedy", so keep such blanks when rewrapping
  // the long texts.
  return "Zde naleznete seznam, vyjadřující vztah dědičnosti tříd. Je seřazen přibližně (ale ne úplně) podle "
         "abecedy:";
}
QCString CZ::trFileListDescription(bool extractAll)
{
  // With extractAll false this reads "Zde naleznete seznam všech dokumentovaných souborů se
  // stručnými popisy:". With it true the word "dokumentovaných" drops out and the rest stays the
  // same.
  return listOfAll("Zde naleznete seznam všech ", extractAll, "souborů se stručnými popisy:");
}
QCString CZ::trCompoundListDescription()
{
  return optimizeForC() ? "Následující seznam obsahuje identifikace datových struktur a jejich stručné popisy:"
                        : "Následující seznam obsahuje především identifikace tříd, ale nacházejí se zde i další "
                          "netriviální prvky, jako jsou struktury (struct), unie (union) a rozhraní (interface). "
                          "V seznamu jsou uvedeny jejich stručné popisy:";
}
// Joins three choices into one sentence. extractAll counts twice, once for the adjective and once
// for what the links lead to, while the C option changes the nouns in the middle and at the end.
QCString CZ::trCompoundMembersDescription(bool extractAll)
{
  // Read once, so the middle and the end of the sentence speak of the same things. With c false
  // and extractAll true the result is "Zde naleznete seznam všech členů tříd s odkazy na
  // dokumentaci tříd, ke kterým příslušejí:".
  bool c = optimizeForC();
  QCString result = listOfAll("Zde naleznete seznam všech ", extractAll,
                              c ? "položek struktur (struct) a unií (union) " : "členů tříd ");
  result += "s odkazy na ";
  if (extractAll)
    result += c ? "dokumentaci struktur/unií, ke kterým příslušejí:" : "dokumentaci tříd, ke kterým příslušejí:";
  else
    result += c ? "struktury/unie, ke kterým příslušejí:" : "třídy, ke kterým příslušejí:";
  return result;
}
QCString CZ::trFileMembersDescription(bool extractAll)
{
  // Both middle parts end in "na ", one after "s odkazy" and one after "je uveden odkaz", so the
  // endings added below fit either of them. A reworded middle part has to keep that last word and
  // its blank.
  QCString result = listOfAll("Zde naleznete seznam všech ", extractAll,
                              optimizeForC() ? "funkcí, proměnných, maker, výčtů a definic typů (typedef) "
                                               "s odkazy na "
                                             : "symbolů, které jsou definovány na úrovni svých souborů. Pro "
                                               "každý symbol je uveden odkaz na ");
  result += extractAll ? "soubory, ke kterým příslušejí:" : "dokumentaci:";
  return result;
}
QCString CZ::trExamplesDescription() { return "Zde naleznete seznam všech příkladů:"; }
QCString CZ::trRelatedPagesDescription() { return "Následující seznam odkazuje na další stránky projektu:"; }
QCString CZ::trModulesDescription() { return "Zde naleznete seznam všech modulů:"; }
QCString CZ::trDocumentation() { return "Dokumentace"; }
QCString CZ::trModuleIndex() { return "Rejstřík modulů"; }
QCString CZ::trHierarchicalIndex() { return "Rejstřík hierarchie tříd"; }
QCString CZ::trCompoundIndex() { return optimizeForC() ? "Rejstřík datových struktur" : "Rejstřík tříd"; }
QCString CZ::trFileIndex() { return "Rejstřík souborů"; }
QCString CZ::trModuleDocumentation() { return "Dokumentace modulů"; }
QCString CZ::trClassDocumentation() { return optimizeForC() ? "Dokumentace datových struktur" : "Dokumentace tříd"; }
QCString CZ::trFileDocumentation() { return "Dokumentace souborů"; }
QCString CZ::trExampleDocumentation() { return "Dokumentace příkladů"; }
QCString CZ::trPageDocumentation() { return "Dokumentace souvisejících stránek"; }
QCString CZ::trReferenceManual() { return "Referenční příručka"; }
QCString CZ::trDefines() { return "Definice maker"; }
QCString CZ::trFuncProtos() { return "Prototypy"; }
QCString CZ::trTypedefs() { return "Definice typů"; }
QCString CZ::trEnumerations() { return "Výčty"; }
QCString CZ::trFunctions() { return "Funkce"; }
QCString CZ::trVariables() { return "Proměnné"; }
QCString CZ::trEnumerationValues() { return "Hodnoty výčtu"; }
QCString CZ::trDefineDocumentation() { return "Dokumentace k definicím maker"; }
QCString CZ::trFunctionPrototypeDocumentation() { return "Dokumentace prototypů"; }
QCString CZ::trTypedefDocumentation() { return "Dokumentace definic typů"; }
QCString CZ::trEnumerationTypeDocumentation() { return "Dokumentace výčtových typů"; }
QCString CZ::trFunctionDocumentation() { return "Dokumentace funkcí"; }
QCString CZ::trVariableDocumentation() { return "Dokumentace proměnných"; }
// "struktry" (sic) is the text the pages have always shown.
QCString CZ::trCompounds() { return optimizeForC() ? "Datové struktry" : "Třídy"; }
// The date is always included, the project only when projName is not null. The text stops after
// "programem" without a full stop, leaving the sentence open for a program name. With date "D" and
// project "P" it reads "Generováno D pro projekt P programem".
QCString CZ::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = "Generováno " + text(date);
  if (projName) result += " pro projekt " + text(projName);
  result += " programem";
  return result;
}
QCString CZ::trWrittenBy() { return " -- autor "; }
QCString CZ::trClassDiagram(const char *clName) { return "Diagram dědičnosti pro třídu " + text(clName); }
QCString CZ::trForInternalUseOnly() { return "Pouze pro vnitřní použití."; }
QCString CZ::trWarning() { return "Pozor"; }
QCString CZ::trVersion() { return "Verze"; }
QCString CZ::trDate() { return "Datum"; }
QCString CZ::trReturns() { return "Návratová hodnota"; }
QCString CZ::trSeeAlso() { return "Viz také"; }
QCString CZ::trParameters() { return "Parametry"; }
QCString CZ::trExceptions() { return "Výjimky"; }
QCString CZ::trGeneratedBy() { return "Generováno programem"; }
QCString CZ::trNamespaceList() { return "Seznam prostorů jmen"; }
QCString CZ::trNamespaceListDescription(bool extractAll)
{
  return listOfAll("Zde naleznete seznam všech ", extractAll, "prostorů jmen se stručným popisem:");
}
// The same untranslated word appears in trRelatedFunctionDocumentation. Change both together, or
// the summary heading and the detail heading will no longer match.
QCString CZ::trFriends() { return "Friends"; }
QCString CZ::trRelatedFunctionDocumentation() { return "Dokumentace k friends"; }
// Title for ordinary pages. trCompoundReferenceFortran builds the same sentence from the Fortran
// column, so a change to the sentence itself belongs in the shared helper.
QCString CZ::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, TitleWord);
}
QCString CZ::trFileReference(const char *fileName) { return "Dokumentace souboru " + text(fileName); }
QCString CZ::trNamespaceReference(const char *namespaceName)
{
  return "Dokumentace prostoru jmen " + text(namespaceName);
}
QCString CZ::trPublicMembers() { return "Veřejné metody"; }
QCString CZ::trPublicSlots() { return "Veřejné sloty"; }
QCString CZ::trSignals() { return "Signály"; }
QCString CZ::trStaticPublicMembers() { return "Statické veřejné metody"; }
QCString CZ::trProtectedMembers() { return "Chráněné metody"; }
QCString CZ::trProtectedSlots() { return "Chráněné sloty"; }
QCString CZ::trStaticProtectedMembers() { return "Statické chráněné metody"; }
QCString CZ::trPrivateMembers() { return "Privátní metody"; }
QCString CZ::trPrivateSlots() { return "Privátní sloty"; }
QCString CZ::trStaticPrivateMembers() { return "Statické privátní metody"; }
// Only the two separators are Czech: a comma and the word for "and", each with its own blanks. The
// inherit, reimplement and implement sentences all take their list from here, so a change to the
// separators shows up in each of them.
QCString CZ::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " a "); }
// The list sentences go through the interface, as the English ones do.
QCString CZ::trInheritsList(int numEntries)
{
  // Czech needs a different adjective and noun for one base class than for several, so exactly 1
  // selects the singular and any other number the plural. The first literal is wrapped in QCString
  // because the conditional yields a plain character pointer, and a literal plus a pointer would
  // not compile.
  return QCString("Dědí z ") + (numEntries == 1 ? "bázové třídy " : "bázových tříd ") + trWriteList(numEntries) + ".";
}
QCString CZ::trInheritedByList(int numEntries)
{
  // Here the noun is in the instrumental case, "třídou" or "třídami", since the classes are the
  // ones that inherit. It therefore cannot share its words with trInheritsList.
  return QCString("Zděděna ") + (numEntries == 1 ? "třídou " : "třídami ") + trWriteList(numEntries) + ".";
}
QCString CZ::trReimplementedFromList(int numEntries)
{
  // No QCString wrapper is needed: trWriteList already returns a string object, so the + on its
  // left side is a string concatenation.
  return "Reimplementuje stejnojmenný prvek z " + trWriteList(numEntries) + ".";
}
QCString CZ::trReimplementedInList(int numEntries) { return "Reimplementováno v " + trWriteList(numEntries) + "."; }
QCString CZ::trNamespaceMembers() { return "Symboly v prostorech jmen"; }
QCString CZ::trNamespaceMemberDescription(bool extractAll)
{
  // Unlike trFileMembersDescription, this text has no C variant. The middle part stops at "odkaz
  // na " so that both endings, each starting with an accusative, can follow.
  QCString result = listOfAll("Zde naleznete seznam všech ", extractAll,
                              "symbolů, které jsou definovány ve svých prostorech jmen. U každého je uveden "
                              "odkaz na ");
  result += extractAll ? "dokumentaci příslušného prostoru jmen:" : "příslušný prostor jmen:";
  return result;
}
QCString CZ::trNamespaceIndex() { return "Rejstřík prostorů jmen"; }
QCString CZ::trNamespaceDocumentation() { return "Dokumentace prostorů jmen"; }
QCString CZ::trNamespaces() { return "Prostory jmen"; }
// Unlike the Fortran version, the preposition "pro" is part of the fixed text and the table
// supplies only the accusative. For the first row and a single file the result is "Dokumentace pro
// tuto třídu byla generována z následujícího souboru:".
QCString CZ::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("Dokumentace pro ");
  result += kindWord(compType, FilesPiece);
  result += " byla generována z ";
  // single decides only this last piece; the verb before it agrees with "Dokumentace" and stays
  // the same for one file or many.
  result += followingFiles(single);
  return result;
}
QCString CZ::trAlphabeticalList() { return "Rejstřík tříd"; }
QCString CZ::trReturnValues() { return "Vracené hodnoty"; }
QCString CZ::trMainPage() { return "Hlavní stránka"; }
QCString CZ::trPageAbbreviation() { return "s."; }
// @0 stands for the line and @1 for the file. The markers are returned unreplaced; because they
// are numbered, a new wording may swap their order, but both have to remain in the text.
QCString CZ::trDefinedAtLineInSourceFile() { return "Definice je uvedena na řádku @0 v souboru @1."; }
// There is no line here, so @0 is the file, whereas in trDefinedAtLineInSourceFile it is the line.
// Do not copy the markers from one sentence to the other.
QCString CZ::trDefinedInSourceFile() { return "Definice v souboru @0."; }
QCString CZ::trDeprecated() { return "Zastaralé"; }
QCString CZ::trCollaborationDiagram(const char *clName) { return "Diagram tříd pro " + text(clName) + ":"; }
// Titles the graph of files that the named file includes. trInclByDepGraph covers the opposite
// direction and says "tento soubor", so it needs no name.
QCString CZ::trInclDepGraph(const char *fName)
{
  return "Graf závislostí na vkládaných souborech pro " + text(fName) + ":";
}
QCString CZ::trConstructorDocumentation() { return "Dokumentace konstruktoru a destruktoru"; }
QCString CZ::trGotoSourceCode() { return "Zobrazit zdrojový text tohoto souboru."; }
QCString CZ::trGotoDocumentation() { return "Zobrazit dokumentaci tohoto souboru."; }
QCString CZ::trPrecondition() { return "Precondition"; }
QCString CZ::trPostcondition() { return "Postcondition"; }
QCString CZ::trInvariant() { return "Invariant"; }
QCString CZ::trInitialValue() { return "Initializer:"; }
QCString CZ::trCode() { return "zdrojový text"; }
QCString CZ::trGraphicalHierarchy() { return "Grafické zobrazení hierarchie tříd"; }
QCString CZ::trGotoGraphicalHierarchy() { return "Zobrazit grafickou podobu hierarchie tříd"; }
QCString CZ::trGotoTextualHierarchy() { return "Zobrazit textovou podobu hierarchie tříd"; }
QCString CZ::trPageIndex() { return "Rejstřík stránek"; }
QCString CZ::trNote() { return "Poznámka"; }
QCString CZ::trPublicTypes() { return "Veřejné typy"; }
QCString CZ::trPublicAttribs() { return optimizeForC() ? "Datové položky" : "Veřejné atributy"; }
QCString CZ::trStaticPublicAttribs() { return "Statické veřejné atributy"; }
QCString CZ::trProtectedTypes() { return "Chráněné typy"; }
QCString CZ::trProtectedAttribs() { return "Chráněné atributy"; }
QCString CZ::trStaticProtectedAttribs() { return "Statické chráněné atributy"; }
QCString CZ::trPrivateTypes() { return "Privátní typy"; }
QCString CZ::trPrivateAttribs() { return "Privátní atributy"; }
QCString CZ::trStaticPrivateAttribs() { return "Statické privátní atributy"; }
QCString CZ::trTodo() { return "Plánované úpravy"; }
QCString CZ::trTodoList() { return "Seznam plánovaných úprav"; }
QCString CZ::trReferencedBy() { return "Používá se v"; }
QCString CZ::trRemarks() { return "Poznámky"; }
QCString CZ::trAttention() { return "Upozornění"; }
QCString CZ::trInclByDepGraph()
{
  return "Následující graf ukazuje, které soubory přímo nebo nepřímo vkládají tento soubor:";
}
QCString CZ::trSince() { return "Od"; }
QCString CZ::trLegendTitle() { return "Vysvětlivky ke grafu"; }
// Returns page source and not plain text: documentation commands around an example, then HTML
// explaining the picture. The example classes, the picture and the two lists belong together,
// since each box outline and arrow colour explained is meant to be found in that example. A change
// to one part calls for a check of the others.
QCString CZ::trLegendDocs()
{
  // The comment above Undocumented opens with a plain comment start, without the exclamation mark
  // the others have; adding it would turn the class into a documented one and spoil the grey
  // outline case. The \code and \endcode commands have to stay paired around the example. The
  // literals up to the image name form one string, to which the configured format is added as the
  // file extension: "png" gives graph_legend.png.
  return "Zde naleznete vysvětlení, jak mají být interpretovány grafy, které byly generovány programem "
         "lumenta.<p>\n"
         "Uvažujte následující příklad:\n"
         "\\code\n"
         "/*! Neviditelná třída, která se v grafu nezobrazuje, protože došlo k ořezání grafu. */\n"
         "class Invisible { };\n\n"
         "/*! Třída, u které došlo k ořezání grafu. Vztah dědičnosti je skryt. */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Třída, která není dokumentována komentáři programu lumenta. */\n"
         "class Undocumented { };\n\n"
         "/*! Bázová třída děděná veřejně (public inheritance). */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! Šablona třídy. */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Bázová třída, použitá pro chráněné dědění (protected inheritance). */\n"
         "class ProtectedBase { };\n\n"
         "/*! Bázová třída, využitá pro privátní dědění (private inheritance). */\n"
         "class PrivateBase { };\n\n"
         "/*! Třída, která je využívána třídou Inherited. */\n"
         "class Used { };\n\n"
         "/*! Odvozená třída, která dědí z více tříd. */\n"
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
         "Výsledkem bude následující graf:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "Bloky (tj. uzly) v uvedeném grafu mají následující význam:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Šedě vyplněný obdélník představuje strukturu nebo třídu, pro kterou byl graf generován.</li>\n"
         "<li>Obdélník s černým obrysem označuje dokumentovanou strukturu nebo třídu.</li>\n"
         "<li>Obdélník se šedým obrysem označuje nedokumentovanou strukturu nebo třídu.</li>\n"
         "<li>Obdélník s červeným obrysem označuje dokumentovanou strukturu nebo třídu, pro kterou nejsou "
         "zobrazeny všechny vztahy dědičnosti nebo obsažení. Graf je ořezán, pokud se nevejde do zadaných "
         "hranic.</li>\n"
         "</ul>\n"
         "<p>\n"
         "Šipky (tj. hrany grafu) mají následující význam:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Tmavě modrá šipka se používá pro označení vztahu veřejné dědičnosti mezi dvěma třídami.</li>\n"
         "<li>Tmavě zelená šipka označuje vztah chráněné dědičnosti.</li>\n"
         "<li>Tmavě červená šipka označuje vztah privátní dědičnosti.</li>\n"
         "<li>Purpurová přerušovaná šipka se používá, pokud je třída obsažena v jiné třídě nebo je jinou "
         "třídou používána. Šipka je označena proměnnou (proměnnými), přes kterou je třída dostupná.</li>\n"
         "<li>Žlutá přerušovaná šipka vyjadřuje vztah mezi instancí šablony a šablonou třídy, ze které byla "
         "instance vytvořena. Šipka je označena parametry šablony instance.</li>\n"
         "</ul>\n";
}
QCString CZ::trLegend() { return "vysvětlivky"; }
QCString CZ::trTest() { return "Test"; }
QCString CZ::trTestList() { return "Seznam testů"; }
QCString CZ::trDCOPMethods() { return "Metody DCOP"; }
QCString CZ::trProperties() { return "Vlastnosti"; }
QCString CZ::trPropertyDocumentation() { return "Dokumentace k vlastnosti"; }
QCString CZ::trClasses() { return optimizeForC() ? "Datové struktury" : "Třídy"; }
QCString CZ::trPackage(const char *name) { return "Balík " + text(name); }
QCString CZ::trPackageList() { return "Seznam balíků"; }
QCString CZ::trPackageListDescription()
{
  return "Zde naleznete seznam balíků se stručným popisem (pokud byl uveden):";
}
QCString CZ::trPackages() { return "Balíky"; }
QCString CZ::trDefineValue() { return "Hodnota:"; }
QCString CZ::trBug() { return "Chyba"; }
QCString CZ::trBugList() { return "Seznam chyb"; }
QCString CZ::trRTFansicp() { return "1250"; }
QCString CZ::trRTFCharSet() { return "238"; }
QCString CZ::trRTFGeneralIndex() { return "Rejstřík"; }
// Builds one of four words from a stem and an ending.
QCString CZ::trClass(bool first_capital, bool singular)
{
  // The stem is passed with a capital and a small first letter, the ending for singular and
  // plural. A capitalised singular gives "Třída", a small plural "třídy". An empty singular
  // ending, as in trFile, means that the stem alone is already the singular.
  return noun(first_capital, singular, "Tříd", "tříd", "a", "y");
}
QCString CZ::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Soubor", "soubor", "", "y");
}
QCString CZ::trNamespace(bool first_capital, bool singular)
{
  // Only the first word changes with number, giving "prostor jmen" and "prostory jmen". The
  // genitive "jmen" is therefore added after the noun has been formed.
  return noun(first_capital, singular, "Prostor", "prostor", "", "y") + " jmen";
}
QCString CZ::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Skupin", "skupin", "a", "y");
}
QCString CZ::trPage(bool first_capital, bool singular)
{
  // The stem stops at "Stránk", which is not a word by itself; both endings are needed to complete
  // it.
  return noun(first_capital, singular, "Stránk", "stránk", "a", "y");
}
QCString CZ::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Člen", "člen", "", "y");
}
QCString CZ::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Global", "global", "", "s");
}
QCString CZ::trAuthor(bool first_capital, bool singular)
{
  // The stem is cut before the last consonant because the plural changes it: "Autor" becomes
  // "Autoři". With the stem "Autor" and only a plural ending, that change could not be expressed.
  return noun(first_capital, singular, "Auto", "auto", "r", "ři");
}
QCString CZ::trReferences() { return "Používá"; }
QCString CZ::trImplementedFromList(int numEntries) { return "Implementuje " + trWriteList(numEntries) + "."; }
QCString CZ::trImplementedInList(int numEntries) { return "Implementováno v " + trWriteList(numEntries) + "."; }
QCString CZ::trRTFTableOfContents() { return "Obsah"; }
QCString CZ::trDeprecatedList() { return "Seznam zastaralých prvků"; }
QCString CZ::trEvents() { return "Události"; }
QCString CZ::trEventDocumentation() { return "Dokumentace událostí"; }
QCString CZ::trPackageTypes() { return "Typy v balíku"; }
QCString CZ::trPackageMembers() { return "Funkce v balíku"; }
QCString CZ::trStaticPackageMembers() { return "Statické funkce v balíku"; }
QCString CZ::trPackageAttribs() { return "Atributy balíku"; }
QCString CZ::trStaticPackageAttribs() { return "Statické atributy balíku"; }
QCString CZ::trAll() { return "Vše"; }
QCString CZ::trCallGraph() { return "Tato funkce volá..."; }
QCString CZ::trSearchForIndex() { return "Vyhledat"; }
QCString CZ::trSearchResultsTitle() { return "Výsledky vyhledávání"; }
// Zero and one have sentences of their own; any other number takes the last one. The number itself
// is not inserted here: $num is returned as it stands and has to survive any rewording, as does
// the HTML around it.
QCString CZ::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Lituji. Vašemu dotazu neodpovídá žádný dokument.";
  if (numDocuments == 1) return "Nalezen jediný dokument, který vyhovuje vašemu dotazu.";
  return "Nalezeno <b>$num</b> dokumentů, které vyhovují vašemu dotazu. Nejlépe odpovídající dokumenty jsou "
         "zobrazeny jako první.";
}
QCString CZ::trSearchMatches() { return "Nalezená slova:"; }
// filename is already a QCString, so it is joined directly without text(). The parameter is a
// non-const reference, but it is only read here.
QCString CZ::trSourceFile(QCString &filename) { return "Zdrojový soubor " + filename; }
QCString CZ::trDirIndex() { return "Hierarchie adresářů"; }
QCString CZ::trDirDocumentation() { return "Dokumentace adresářů"; }
QCString CZ::trDirectories() { return "Adresáře"; }
QCString CZ::trDirDescription()
{
  return "Následující hierarchie adresářů je zhruba, ale ne úplně, řazena podle abecedy:";
}
QCString CZ::trDirReference(const char *dirName) { return "Reference k adresáři " + text(dirName); }
QCString CZ::trDir(bool first_capital, bool singular)
{
  // The singular is the bare stem and the plural ends in "e", giving "adresář" and "adresáře",
  // unlike the "y" that most of the nouns above take.
  return noun(first_capital, singular, "Adresář", "adresář", "", "e");
}
QCString CZ::trOverloadText()
{
  return "Jde o přetíženou (overloaded) metodu, která má usnadnit používání. Od výše uvedené metody se liší "
         "pouze jinak zadávanými argumenty.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString CZ::trCallerGraph() { return "Tuto funkci volají..."; }
QCString CZ::trEnumerationValueDocumentation() { return "Dokumentace výčtových hodnot"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString CZ::trMemberFunctionDocumentationFortran() { return "Dokumentace členských funkcí/podprogramů"; }
// The Fortran texts have methods of their own and do not ask optimizeForC(). Which set applies is
// settled by the method that is called.
QCString CZ::trCompoundListFortran() { return "Seznam datových typů"; }
QCString CZ::trCompoundMembersFortran() { return "Datová pole"; }
QCString CZ::trCompoundListDescriptionFortran() { return "Datové typy se stručnými popisy:"; }
QCString CZ::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // The noun phrase ends without a blank, so the next piece has to begin with one. Compare
  // trModulesMemberDescription, where the blank sits at the end of the first part and the word
  // "na" moves into the two endings.
  QCString result = listOfAll("Následuje seznam všech ", extractAll, "složek datových typů");
  result += " s odkazy na ";
  result += extractAll ? "příslušné datové typy:" : "dokumentaci datové struktury pro každou složku:";
  return result;
}
QCString CZ::trCompoundIndexFortran() { return "Rejstřík datových typů"; }
QCString CZ::trTypeDocumentation() { return "Dokumentace datových typů"; }
QCString CZ::trSubprograms() { return "Funkce/podprogramy"; }
QCString CZ::trSubprogramDocumentation() { return "Dokumentace funkcí/podprogramů"; }
QCString CZ::trDataTypes() { return "Datové typy"; }
QCString CZ::trModulesList() { return "Seznam modulů"; }
QCString CZ::trModulesListDescription(bool extractAll)
{
  return listOfAll("Následuje seznam všech ", extractAll, "modulů se stručnými popisy:");
}
QCString CZ::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  // Only the form differs from trCompoundReference. For the second table row and the name "Foo"
  // this gives "Dokumentace typu Foo" in place of "Dokumentace struktury Foo".
  return compoundReference(clName, compType, isTemplate, FortranWord);
}
QCString CZ::trModuleReference(const char *namespaceName) { return "Dokumentace modulu " + text(namespaceName); }
QCString CZ::trModulesMembers() { return "Části modulu"; }
QCString CZ::trModulesMemberDescription(bool extractAll)
{
  QCString result = listOfAll("Následuje seznam všech ", extractAll, "částí modulů s odkazy ");
  // Both endings supply their own "na", so the part before them must not end in it.
  result += extractAll ? "na dokumentaci modulu pro danou část:" : "na moduly, ke kterým část patří:";
  return result;
}
QCString CZ::trModulesIndex() { return "Rejstřík modulů"; }
QCString CZ::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Modul", "modul", "", "y");
}
// The table pieces for this form already contain "k", so the opening has no "pro", unlike
// trGeneratedFromFiles. For the first row and several files the result is "Dokumentace k tomuto
// modulu byla vygenerována z následujících souborů:".
QCString CZ::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("Dokumentace ");
  result += kindWord(compType, FortranFilesPiece);
  result += " byla vygenerována z ";
  result += followingFiles(single);
  return result;
}
QCString CZ::trType(bool first_capital, bool singular) { return noun(first_capital, singular, "Typ", "typ", "", "y"); }
QCString CZ::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Podprogram", "podprogram", "", "y");
}
QCString CZ::trTypeConstraints() { return "Omezení typů (Type Constraints)"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString CZ::trDirRelation(const char *name) { return "Relace " + text(name); }
QCString CZ::trLoading() { return "Načítám..."; }
QCString CZ::trGlobalNamespace() { return "Globální prostor jmen"; }
QCString CZ::trSearching() { return "Vyhledávám..."; }
QCString CZ::trNoMatches() { return "Nic se nenašlo"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString CZ::trDirDependency(const char *name) { return "Graf závislosti adresářů pro " + text(name); }
QCString CZ::trFileIn(const char *name) { return "Soubor v " + text(name); }
QCString CZ::trIncludesFileIn(const char *name) { return "Vkládá (include) soubor z " + text(name); }
QCString CZ::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                        bool includeTime)
{
  // The week starts on Monday: dayOfWeek 1 is "po" and 7 is "ne". The range checks below use the
  // literal limits 7 and 12, so the lists must keep exactly that many entries.
  static const char *const days[] = {"po", "út", "st", "čt", "pá", "so", "ne"};
  static const char *const months[] = {"led", "úno", "bře", "dub", "kvě", "čer",
                                       "čec", "srp", "zář", "říj", "lis", "pro"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // Values count from 1 and the list from 0, so month 12 reads months[11], "pro", while 0 and 13
  // both give "?". The day of the month, the year and the time are not checked and are printed as
  // passed.
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  sdate.sprintf("%s %d. %s %d", dayName, day, monthName, year);
  if (includeTime)
  {
    // Formatted into a second string because sprintf replaces the content of the string it is
    // called on; using sdate again would lose the date part.
    QCString stime;
    // The leading blank separates the time from the year. Each part is padded to two digits, so 7
    // is shown as 07, unlike the day of the month above, which is printed without padding.
    stime.sprintf(" %.2d.%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString CZ::trCiteReferences() { return "Odkazy na literaturu"; }
QCString CZ::trCopyright() { return "Copyright"; }
// Two blanks before the name, as the pages have always shown.
QCString CZ::trDirDepGraph(const char *name) { return "Graf závislosti na adresářích pro  " + text(name) + ":"; }

// ---- release 1.8.0 --------------------------------------------------------

QCString CZ::trDetailLevel() { return "úroveň detailů"; }
QCString CZ::trTemplateParameters() { return "Parametry šablon"; }
// number arrives as text, so the method cannot choose between "další" and "dalších". The bracketed
// ending covers both: "5" gives "a 5 další(ch)...".
QCString CZ::trAndMore(const QCString &number) { return "a " + number + " další(ch)..."; }
QCString CZ::trEnumGeneratedFromFiles(bool single)
{
  // The subject is fixed, so no word table is needed; only the file ending varies. followingFiles
  // returns a plain pointer, which is why the literal is wrapped in QCString before the +.
  return QCString("Dokumentace pro tento výčet byla generována z ") + followingFiles(single);
}
QCString CZ::trEnumReference(const char *name) { return "Reference k výčtu " + text(name); }
QCString CZ::trInheritedFrom(const char *members, const char *what)
{
  // The text starts with members, not with a fixed word, so both its start and its end depend on
  // the arguments.
  return text(members) + " dědí se z " + text(what);
}
QCString CZ::trAdditionalInheritedMembers() { return "Další zděděné členy"; }

// ---- release 1.8.2 --------------------------------------------------------

QCString CZ::trPanelSynchronisationTooltip(bool enable)
{
  // enable selects the verb, "povolit" for true and "zakázat" for false; the object is the same
  // for both. The conditional yields a plain pointer, so it is wrapped before the rest is added.
  return QCString(enable ? "povolit" : "zakázat") + " synchronizaci panelů";
}
// Uses @1 although there is no @0 in the sentence, and so does trExtendsClass. The number
// identifies the value to insert, not its place in the text, so it must not be renumbered.
QCString CZ::trProvidedByCategory() { return "Deklarováno v kategorii @1."; }
QCString CZ::trExtendsClass() { return "Rozšiřuje třídu @1."; }
QCString CZ::trClassMethods() { return "Metody třídy"; }
QCString CZ::trInstanceMethods() { return "Metody instance"; }
QCString CZ::trMethodDocumentation() { return "Dokumentace metody"; }
QCString CZ::trDesignOverview() { return "Návrhové schéma"; }
