/*
 * Supplies the German wording for a documentation generator, from single headings to the whole
 * graph legend page. Many methods return a fixed literal, while others build a sentence from the
 * arguments, the file-local helpers and the optimizeForC() setting, which swaps class vocabulary
 * for data structure vocabulary. The helpers add no spaces of their own, so blanks at the ends of
 * the literals are part of the grammar and must survive any rewording. Some sentences hold markers
 * such as @0 or $num that are returned unexpanded. No method keeps state between calls, and the
 * lookup tables are constant.
 */
#include "translator/translator_de.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// Shortens the class qualifier in the definitions below, so DE::trMore() defines
// TranslatorGerman::trMore(). The preprocessor replaces DE as a whole token, and the macro stays
// defined to the end of the file, so nothing else here can use that name.
#define DE TranslatorGerman

// German nouns are always capitalised, so only the number matters.
static QCString noun(bool singular, const char *stem, const char *pluralEnd)
{
  // The plural is formed by appending alone, so the stem must be the complete singular and must
  // not change inside the word. "Datei" with "en" gives "Datei" or "Dateien". A noun that takes an
  // umlaut in the plural cannot be built this way.
  QCString result(stem);
  if (!singular) result += pluralEnd;
  return result;
}

// "<lead>", "dokumentierten " unless everything is extracted, then the rest.
static QCString listOfAll(const char *lead, bool extractAll, const char *rest)
{
  // Four arguments select the other overload, so this is not a recursive call. The fixed adjective
  // ending "-en" fits because the leads passed in this file all finish with "aller ", which
  // demands it: "aller dokumentierten Dateien". A lead ending in a different article could need a
  // different form.
  return listOfAll(lead, extractAll, "dokumentierten ", rest);
}

// The member index sentences: lead, adjective, subject, link phrase, ending.
static QCString memberIndex(const char *lead, bool extractAll, const char *subject, const char *link,
                            const char *endingAll, const char *endingDocumented)
{
  // Three arguments reach the overload above, which puts in the German adjective when extractAll
  // is false. The flag is therefore used twice in this function: here for the adjective and below
  // for the ending.
  QCString result = listOfAll(lead, extractAll, subject);
  result += link;
  // The two endings are adjacent parameters of the same type, so swapping them compiles without
  // complaint. The text for extractAll comes first, the one for documented entities second.
  result += extractAll ? endingAll : endingDocumented;
  return result;
}

// The kind words: page title, Fortran title, "generated from" piece and its
// Fortran form. Service and Singleton have none.
enum KindForm { TitleWord, FortranWord, FilesPiece, FortranFilesPiece };
// Returns a fragment, not a finished phrase. The callers add the text around it, and each form is
// shaped for one particular caller, so a word cannot be moved to another column without checking
// the sentence it lands in.
static const char *kindWord(CompoundTypeScope::CompoundType compType, KindForm form)
{
  // Each row is one kind of compound and the columns follow the order of KindForm, so a new form
  // needs both an enumerator and a column. The third column completes "diese" and carries its own
  // leading space: " Klasse" gives "diese Klasse", while "s Protokoll" has no space because it
  // gives "dieses Protokoll". The fourth column brings its own demonstrative, since the gender
  // varies: "dieses Modul", "diesen Typ", "diese Union".
  static const char *const words[][4] = {
      {"Klassen", "Modul", " Klasse", "dieses Modul"},
      {"Struktur", "Typ", " Struktur", "diesen Typ"},
      {"Varianten", "Union", " Variante", "diese Union"},
      {"Schnittstellen", "Interface", " Schnittstelle", "dieses Interface"},
      {"Protokoll", "Protokoll", "s Protokoll", "dieses Protokoll"},
      {"Kategorie", "Kategorie", " Kategorie", "diese Kategorie"},
      {"Ausnahmen", "Ausnahmen", " Ausnahme", "diese Ausnahme"},
  };
  return compoundKindWord(words, compType, form);
}

// ---- identification -------------------------------------------------------

QCString DE::idLanguage() { return "german"; }
// The doubled backslash puts a single one into the LaTeX source, and the newline ends the preamble
// line. The babel option ngerman selects the reformed German spelling, which also governs
// hyphenation.
QCString DE::latexLanguageSupportCommand() { return "\\usepackage[ngerman]{babel}\n"; }
// The literals in this file contain umlauts directly, so the file has to stay saved in this
// encoding. Otherwise the bytes of a word like "Ausführliche" would no longer match the character
// set announced here.
QCString DE::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString DE::trRelatedFunctions() { return "Verwandte Funktionen"; }
QCString DE::trRelatedSubscript() { return "(Es handelt sich hierbei nicht um Elementfunktionen.)"; }
QCString DE::trDetailedDescription() { return "Ausführliche Beschreibung"; }
QCString DE::trMemberTypedefDocumentation() { return "Dokumentation der benutzerdefinierten Datentypen"; }
QCString DE::trMemberEnumerationDocumentation() { return "Dokumentation der Aufzählungstypen"; }
QCString DE::trMemberFunctionDocumentation() { return "Dokumentation der Elementfunktionen"; }
QCString DE::trMemberDataDocumentation()
{
  // With optimizeForC() true the vocabulary changes from members to fields. The same switch is
  // repeated in each text that names classes or their members, so a change of C terminology has to
  // be carried through all those methods.
  return optimizeForC() ? "Dokumentation der Felder" : "Dokumentation der Datenelemente";
}
QCString DE::trMore() { return "Mehr ..."; }
QCString DE::trListOfAllMembers() { return "Aufstellung aller Elemente"; }
QCString DE::trMemberList() { return "Elementverzeichnis"; }
// The trailing blank here and the leading blank in trIncludingInheritedMembers() leave room for a
// name between the two: "Vollständige Aufstellung aller Elemente für Foo einschließlich aller
// geerbten Elemente." The full stop comes from the second part.
QCString DE::trThisIsTheListOfAllMembers() { return "Vollständige Aufstellung aller Elemente für "; }
QCString DE::trIncludingInheritedMembers() { return " einschließlich aller geerbten Elemente."; }
QCString DE::trGeneratedAutomatically(const char *s)
{
  QCString result("Automatisch erzeugt von Lumenta");
  // A null s drops the whole "für" phrase and leaves a complete sentence. The blanks sit at the
  // start of the added pieces, so no double space appears when this one is skipped. text() has to
  // yield a string object here, because two plain character pointers could not be joined with +.
  if (s) result += " für " + text(s);
  result += " aus dem Quellcode.";
  return result;
}
QCString DE::trEnumName() { return "enum-Bezeichner"; }
QCString DE::trEnumValue() { return "enum-Wert"; }
QCString DE::trDefinedIn() { return "definiert in"; }
QCString DE::trModules() { return "Module"; }
QCString DE::trClassHierarchy() { return "Klassenhierarchie"; }
QCString DE::trCompoundList() { return optimizeForC() ? "Datenstrukturen" : "Auflistung der Klassen"; }
QCString DE::trFileList() { return "Auflistung der Dateien"; }
QCString DE::trCompoundMembers() { return optimizeForC() ? "Datenstruktur-Elemente" : "Klassen-Elemente"; }
QCString DE::trFileMembers() { return optimizeForC() ? "Globale Elemente" : "Datei-Elemente"; }
QCString DE::trRelatedPages() { return "Zusätzliche Informationen"; }
QCString DE::trExamples() { return "Beispiele"; }
QCString DE::trSearch() { return "Suchen"; }
QCString DE::trClassHierarchyDescription()
{
  return "Die Liste der Ableitungen ist -mit Einschränkungen- alphabetisch sortiert:";
}
QCString DE::trFileListDescription(bool extractAll)
{
  return listOfAll("Hier folgt die Aufzählung aller ", extractAll, "Dateien mit einer Kurzbeschreibung:");
}
QCString DE::trCompoundListDescription()
{
  return optimizeForC() ? "Hier folgt die Aufzählung aller Datenstrukturen mit einer Kurzbeschreibung:"
                        : "Hier folgt die Aufzählung aller Klassen, Strukturen, Varianten und Schnittstellen "
                          "mit einer Kurzbeschreibung:";
}
QCString DE::trCompoundMembersDescription(bool extractAll)
{
  // The subject and both endings change together for C, because the endings refer back to the
  // subject. For other languages with extractAll false the result is "Hier folgt die Aufzählung
  // aller dokumentierten Klassenelemente mit Verweisen auf die Klassendokumentation zu jedem
  // Element:".
  const char *subject = optimizeForC() ? "Strukturen und Varianten" : "Klassenelemente";
  bool c = optimizeForC();
  return memberIndex("Hier folgt die Aufzählung aller ", extractAll, subject, " mit Verweisen auf ",
                     c ? "die zugehörigen Elemente:" : "die zugehörigen Klassen:",
                     c ? "die Dokumentation zu jedem Element:" : "die Klassendokumentation zu jedem Element:");
}
QCString DE::trFileMembersDescription(bool extractAll)
{
  // Only the subject depends on optimizeForC() here; the link phrase and both endings serve both
  // vocabularies.
  return memberIndex("Hier folgt die Aufzählung aller ", extractAll,
                     optimizeForC() ? "Funktionen, Variablen, Makros, Aufzählungen und Typdefinitionen"
                                    : "Dateielemente",
                     " mit Verweisen auf ", "die Dokumentation zu jedem Element:", "die zugehörigen Dateien:");
}
QCString DE::trExamplesDescription() { return "Hier folgt eine Liste mit allen Beispielen:"; }
QCString DE::trRelatedPagesDescription() { return "Hier folgt eine Liste mit zusammengehörigen Themengebieten:"; }
QCString DE::trModulesDescription() { return "Hier folgt die Aufzählung aller Module:"; }
QCString DE::trDocumentation() { return "Dokumentation"; }
QCString DE::trModuleIndex() { return "Modul-Verzeichnis"; }
QCString DE::trHierarchicalIndex() { return "Hierarchie-Verzeichnis"; }
QCString DE::trCompoundIndex() { return optimizeForC() ? "Datenstruktur-Verzeichnis" : "Klassen-Verzeichnis"; }
QCString DE::trFileIndex() { return "Datei-Verzeichnis"; }
QCString DE::trModuleDocumentation() { return "Modul-Dokumentation"; }
QCString DE::trClassDocumentation() { return optimizeForC() ? "Datenstruktur-Dokumentation" : "Klassen-Dokumentation"; }
QCString DE::trFileDocumentation() { return "Datei-Dokumentation"; }
QCString DE::trExampleDocumentation() { return "Dokumentation der Beispiele"; }
QCString DE::trPageDocumentation() { return "Zusätzliche Informationen"; }
QCString DE::trReferenceManual() { return "Nachschlagewerk"; }
QCString DE::trDefines() { return "Makrodefinitionen"; }
QCString DE::trFuncProtos() { return "Funktionsprototypen"; }
QCString DE::trTypedefs() { return "Typdefinitionen"; }
QCString DE::trEnumerations() { return "Aufzählungen"; }
QCString DE::trFunctions() { return "Funktionen"; }
QCString DE::trVariables() { return "Variablen"; }
QCString DE::trEnumerationValues() { return "Aufzählungswerte"; }
QCString DE::trDefineDocumentation() { return "Dokumentation der Makrodefinitionen"; }
QCString DE::trFunctionPrototypeDocumentation() { return "Dokumentation der Funktionsprototypen"; }
QCString DE::trTypedefDocumentation() { return "Dokumentation der benutzerdefinierten Typen"; }
QCString DE::trEnumerationTypeDocumentation() { return "Dokumentation der Aufzählungstypen"; }
QCString DE::trFunctionDocumentation() { return "Dokumentation der Funktionen"; }
QCString DE::trVariableDocumentation() { return "Variablen-Dokumentation"; }
QCString DE::trCompounds() { return optimizeForC() ? "Datenstrukturen" : "Klassen"; }
QCString DE::trGeneratedAt(const char *date, const char *projName)
{
  // A null projName leaves out the project phrase. The text stops at "von" without a trailing
  // blank, so whatever names the generator has to bring its own separator: with project Demo it
  // ends in "für Demo von".
  QCString result = "Erzeugt am " + text(date);
  if (projName) result += " für " + text(projName);
  result += " von";
  return result;
}
QCString DE::trWrittenBy() { return "geschrieben von"; }
QCString DE::trClassDiagram(const char *clName) { return "Klassendiagramm für " + text(clName) + ":"; }
QCString DE::trForInternalUseOnly() { return "Nur für den internen Gebrauch."; }
QCString DE::trWarning() { return "Warnung"; }
QCString DE::trVersion() { return "Version"; }
QCString DE::trDate() { return "Datum"; }
QCString DE::trReturns() { return "Rückgabe"; }
QCString DE::trSeeAlso() { return "Siehe auch"; }
QCString DE::trParameters() { return "Parameter"; }
QCString DE::trExceptions() { return "Ausnahmebehandlung"; }
QCString DE::trGeneratedBy() { return "Erzeugt von"; }
QCString DE::trNamespaceList() { return "Liste aller Namensbereiche"; }
QCString DE::trNamespaceListDescription(bool extractAll)
{
  return listOfAll("Liste aller ", extractAll, "Namensbereiche mit Kurzbeschreibung:");
}
QCString DE::trFriends() { return "Freundbeziehungen"; }
QCString DE::trRelatedFunctionDocumentation() { return "Freundbeziehungen und Funktionsdokumentation"; }
QCString DE::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  // The kind word is glued directly to "referenz" to form one German compound, which is why the
  // title column holds "Klassen" and not "Klasse". A class Foo gives "Foo Klassenreferenz", and as
  // a template "Foo Template-Klassenreferenz".
  QCString result = text(clName);
  result += " ";
  if (isTemplate) result += "Template-";
  result += kindWord(compType, TitleWord);
  result += "referenz";
  return result;
}
// The hyphen joins the name to the German noun, so main.c becomes "main.c-Dateireferenz".
// Namespace, directory and module titles use the same pattern.
QCString DE::trFileReference(const char *fileName) { return text(fileName) + "-Dateireferenz"; }
QCString DE::trNamespaceReference(const char *namespaceName) { return text(namespaceName) + "-Namensbereichsreferenz"; }
QCString DE::trPublicMembers() { return "Öffentliche Methoden"; }
QCString DE::trPublicSlots() { return "Öffentliche Slots"; }
QCString DE::trSignals() { return "Signale"; }
QCString DE::trStaticPublicMembers() { return "Öffentliche, statische Methoden"; }
QCString DE::trProtectedMembers() { return "Geschützte Methoden"; }
QCString DE::trProtectedSlots() { return "Geschützte Slots"; }
QCString DE::trStaticProtectedMembers() { return "Geschützte, statische Methoden"; }
QCString DE::trPrivateMembers() { return "Private Methoden"; }
QCString DE::trPrivateSlots() { return "Private Slots"; }
QCString DE::trStaticPrivateMembers() { return "Private, statische Methoden"; }
// Sets only the separators: a comma between entries and " und " for the last join. The six list
// sentences in this file obtain their list from here, so a change to the separators shows up in
// all of them.
QCString DE::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " und "); }
// The list sentences go through the interface, as the English ones do.
QCString DE::trInheritsList(int numEntries) { return "Abgeleitet von " + trWriteList(numEntries) + "."; }
QCString DE::trInheritedByList(int numEntries) { return "Basisklasse für " + trWriteList(numEntries) + "."; }
QCString DE::trReimplementedFromList(int numEntries)
{
  // The preposition carries the meaning: "von" points to the method being overridden, while the
  // "in" of trReimplementedInList() points to the places that override it. Both sentences are
  // otherwise identical and easy to mix up.
  return "Erneute Implementation von " + trWriteList(numEntries) + ".";
}
QCString DE::trReimplementedInList(int numEntries)
{
  return "Erneute Implementation in " + trWriteList(numEntries) + ".";
}
QCString DE::trNamespaceMembers() { return "Elemente eines Namensbereiches"; }
QCString DE::trNamespaceMemberDescription(bool extractAll)
{
  return memberIndex("Hier folgt die Aufzählung aller ", extractAll, "Namensbereichselemente", " mit Verweisen auf ",
                     "die Namensbereichsdokumentation für jedes Element:", "die zugehörigen Dateien:");
}
QCString DE::trNamespaceIndex() { return "Verzeichnis der Namensbereiche"; }
QCString DE::trNamespaceDocumentation() { return "Dokumentation der Namensbereiche"; }
QCString DE::trNamespaces() { return "Namensbereiche"; }
QCString DE::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  // "diese" is left open so that the kind word can finish it, with a blank or with an "s". For a
  // structure with several files the result is "Die Dokumentation für diese Struktur wurde erzeugt
  // aufgrund der Dateien:".
  QCString result("Die Dokumentation für diese");
  result += kindWord(compType, FilesPiece);
  result += " wurde erzeugt aufgrund der Datei";
  // Completes the word "Datei" begun in the line before. The article "der" is the same in singular
  // and plural here, so adding "en" is enough.
  result += single ? ":" : "en:";
  return result;
}
QCString DE::trAlphabeticalList() { return "Alphabetische Liste"; }
QCString DE::trReturnValues() { return "Rückgabewerte"; }
QCString DE::trMainPage() { return "Hauptseite"; }
QCString DE::trPageAbbreviation() { return "S."; }
// The markers are returned as they stand: @0 holds the place of the line number and @1 that of the
// file. Their numbers, not their position, tell them apart, so a rewording may move them but must
// keep both.
QCString DE::trDefinedAtLineInSourceFile() { return "Definiert in Zeile @0 der Datei @1."; }
QCString DE::trDefinedInSourceFile() { return "Definiert in Datei @0."; }
QCString DE::trDeprecated() { return "Veraltet"; }
QCString DE::trCollaborationDiagram(const char *clName) { return "Zusammengehörigkeiten von " + text(clName) + ":"; }
// The closing colon belongs to the caption and is added after the name, as in trClassDiagram() and
// trCollaborationDiagram().
QCString DE::trInclDepGraph(const char *fName) { return "Include-Abhängigkeitsdiagramm für " + text(fName) + ":"; }
QCString DE::trConstructorDocumentation() { return "Beschreibung der Konstruktoren und Destruktoren"; }
QCString DE::trGotoSourceCode() { return "gehe zum Quellcode dieser Datei"; }
QCString DE::trGotoDocumentation() { return "gehe zur Dokumentation dieser Datei"; }
QCString DE::trPrecondition() { return "Vorbedingung"; }
QCString DE::trPostcondition() { return "Nachbedingung"; }
QCString DE::trInvariant() { return "Invariante"; }
QCString DE::trInitialValue() { return "Initialisierung:"; }
QCString DE::trCode() { return "code"; }
QCString DE::trGraphicalHierarchy() { return "Grafische Darstellung der Klassenhierarchie"; }
QCString DE::trGotoGraphicalHierarchy() { return "gehe zur grafischen Darstellung der Klassenhierarchie"; }
QCString DE::trGotoTextualHierarchy() { return "gehe zur textbasierten Darstellung der Klassenhierarchie"; }
QCString DE::trPageIndex() { return "Seitenindex"; }
QCString DE::trNote() { return "Zu beachten"; }
QCString DE::trPublicTypes() { return "Öffentliche Typen"; }
QCString DE::trPublicAttribs() { return optimizeForC() ? "Datenfelder" : "Öffentliche Attribute"; }
QCString DE::trStaticPublicAttribs() { return "Statische öffentliche Attribute"; }
QCString DE::trProtectedTypes() { return "Geschützte Typen"; }
QCString DE::trProtectedAttribs() { return "Geschützte Attribute"; }
QCString DE::trStaticProtectedAttribs() { return "Statische, geschützte Attribute"; }
QCString DE::trPrivateTypes() { return "Private Typen"; }
QCString DE::trPrivateAttribs() { return "Private Attribute"; }
QCString DE::trStaticPrivateAttribs() { return "Statische, private Attribute"; }
QCString DE::trTodo() { return "Noch zu erledigen"; }
QCString DE::trTodoList() { return "Ausstehende Aufgaben"; }
QCString DE::trReferencedBy() { return "Wird benutzt von"; }
QCString DE::trRemarks() { return "Bemerkungen"; }
QCString DE::trAttention() { return "Achtung"; }
QCString DE::trInclByDepGraph() { return "Dieser Graph zeigt, welche Datei direkt oder indirekt diese Datei enthält:"; }
QCString DE::trSince() { return "Seit"; }
QCString DE::trLegendTitle() { return "Erklärung des Graphen"; }
// Returns marked-up documentation text, not plain prose: it mixes HTML tags with the \code and
// \endcode commands, whose backslashes are doubled in the literals. The example classes and the
// lists below them belong together, since each arrow and frame described needs a relation in the
// example to illustrate it.
QCString DE::trLegendDocs()
{
  // Adjacent literals merge before the + operators apply, so the text is three parts: all up to
  // "graph_legend.", the configured image format, and the rest. A format of png gives
  // graph_legend.png. In the example, Undocumented has a plain comment opener because the extra
  // "!" would make it documented and spoil its grey frame. Used is reached through m_usedClass for
  // the violet arrow, and Templ<int> stands for the yellow one. Class names are code and stay
  // untranslated.
  return "Diese Seite erklärt die Interpretation der von lumenta erzeugten Graphen.<p>\n"
         "Beispiel:\n"
         "\\code\n"
         "/*! Wegen Verkürzung unsichtbare Klasse */\n"
         "class Invisible { };\n\n"
         "/*! Klasse verkürzt dargestellt, Vererbungsbeziehung ist versteckt */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Nicht mit lumenta-Kommentaren dokumentierte Klasse */\n"
         "class Undocumented { };\n\n"
         "/*! Mithilfe öffentlicher Vererbung vererbte Klasse */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! Eine Template-Klasse */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Mithilfe geschützter Vererbung vererbte Klasse */\n"
         "class ProtectedBase { };\n\n"
         "/*! Mithilfe privater Vererbung vererbte Klasse */\n"
         "class PrivateBase { };\n\n"
         "/*! Von der Klasse Inherited benutzte Klasse */\n"
         "class Used { };\n\n"
         "/*! Superklasse, die von mehreren anderen Klassen erbt */\n"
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
         "Dies liefert den folgenden Graphen:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "Die Rechtecke in obigem Graphen bedeuten:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Ein grau gefülltes Rechteck stellt die Struktur oder Klasse dar, für die der Graph erzeugt "
         "wurde.</li>\n"
         "<li>Ein Rechteck mit schwarzem Rahmen kennzeichnet eine dokumentierte Struktur oder Klasse.</li>\n"
         "<li>Ein Rechteck mit grauem Rahmen kennzeichnet eine undokumentierte Struktur oder Klasse.</li>\n"
         "<li>Ein Rechteck mit rotem Rahmen kennzeichnet eine dokumentierte Struktur oder Klasse, für die "
         "nicht alle Vererbungs-/Enthaltenseinsbeziehungen dargestellt werden. Ein Graph wird gekürzt, "
         "wenn er nicht in die angegebenen Grenzen passt.</li>\n"
         "</ul>\n"
         "<p>\n"
         "Die Pfeile bedeuten:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Ein dunkelblauer Pfeil stellt eine öffentliche Vererbungsbeziehung zwischen zwei Klassen "
         "dar.</li>\n"
         "<li>Ein dunkelgrüner Pfeil stellt geschützte Vererbung dar.</li>\n"
         "<li>Ein dunkelroter Pfeil stellt private Vererbung dar.</li>\n"
         "<li>Ein gestrichelter violetter Pfeil bedeutet, dass eine Klasse in einer anderen enthalten ist "
         "oder von ihr benutzt wird. Am Pfeil stehen die Variable(n), mit deren Hilfe auf die Klasse oder "
         "Struktur zugegriffen werden kann.</li>\n"
         "<li>Ein gestrichelter gelber Pfeil kennzeichnet eine Verknüpfung zwischen einer Template-Instanz "
         "und der Template-Klasse, von der es abgeleitet wurde. Neben dem Pfeil sind die "
         "Template-Parameter aufgeführt.</li>\n"
         "</ul>\n";
}
QCString DE::trLegend() { return "Legende"; }
QCString DE::trTest() { return "Test"; }
QCString DE::trTestList() { return "Test-Liste"; }
QCString DE::trDCOPMethods() { return "DCOP Methoden"; }
QCString DE::trProperties() { return "Propertys"; }
QCString DE::trPropertyDocumentation() { return "Dokumentation der Propertys"; }
QCString DE::trClasses() { return optimizeForC() ? "Datenstrukturen" : "Klassen"; }
QCString DE::trPackage(const char *name) { return "Paket " + text(name); }
QCString DE::trPackageList() { return "Paketliste"; }
QCString DE::trPackageListDescription()
{
  return "Hier folgen die Pakete mit einer Kurzbeschreibung (wenn verfügbar):";
}
QCString DE::trPackages() { return "Pakete"; }
QCString DE::trDefineValue() { return "Wert:"; }
QCString DE::trBug() { return "Fehler"; }
QCString DE::trBugList() { return "Liste der bekannten Fehler"; }
QCString DE::trRTFansicp() { return "1252"; }
QCString DE::trRTFCharSet() { return "0"; }
QCString DE::trRTFGeneralIndex() { return "Index"; }
// The first parameter is the request for a capital letter, which trGlobal() names first_capital.
// It stays unnamed in the noun methods because the German noun is capitalised either way. Here
// false for singular gives "Klassen".
QCString DE::trClass(bool, bool singular) { return noun(singular, "Klasse", "n"); }
QCString DE::trFile(bool, bool singular) { return noun(singular, "Datei", "en"); }
QCString DE::trNamespace(bool, bool singular) { return noun(singular, "Namensbereich", "e"); }
QCString DE::trGroup(bool, bool singular) { return noun(singular, "Gruppe", "n"); }
QCString DE::trPage(bool, bool singular) { return noun(singular, "Seite", "n"); }
QCString DE::trMember(bool, bool singular) { return noun(singular, "Element", "e"); }
// An adjective, so here the case follows first_capital and the number is ignored.
QCString DE::trGlobal(bool first_capital, bool) { return first_capital ? "Global" : "global"; }
QCString DE::trAuthor(bool, bool singular) { return noun(singular, "Autor", "en"); }
QCString DE::trReferences() { return "Benutzt"; }
// There is no preposition, unlike in trImplementedInList(), because the German verb takes the
// implemented method as its direct object. The blank after the verb is what separates it from the
// first entry.
QCString DE::trImplementedFromList(int numEntries) { return "Implementiert " + trWriteList(numEntries) + "."; }
QCString DE::trImplementedInList(int numEntries) { return "Implementiert in " + trWriteList(numEntries) + "."; }
QCString DE::trRTFTableOfContents() { return "Inhaltsverzeichnis"; }
QCString DE::trDeprecatedList() { return "Veraltete Elemente"; }
QCString DE::trEvents() { return "Ereignisse"; }
QCString DE::trEventDocumentation() { return "Ereignisdokumentation"; }
QCString DE::trPackageTypes() { return "Pakettypen"; }
QCString DE::trPackageMembers() { return "Paketfunktionen"; }
QCString DE::trStaticPackageMembers() { return "Statische Paketfunktionen"; }
QCString DE::trPackageAttribs() { return "Paketattribute"; }
QCString DE::trStaticPackageAttribs() { return "Statische Paketattribute"; }
QCString DE::trAll() { return "Alle"; }
QCString DE::trCallGraph() { return "Hier ist ein Graph, der zeigt, was diese Funktion aufruft:"; }
QCString DE::trSearchForIndex() { return "Suchen nach"; }
QCString DE::trSearchResultsTitle() { return "Suchergebnisse"; }
QCString DE::trSearchResults(int numDocuments)
{
  // Zero and one have their own sentences because the verb and the noun change with the number.
  // Any other value takes the plural text, where $num is not filled in here but returned
  // literally, so it must keep this exact spelling.
  if (numDocuments == 0) return "Es wurden keine Dokumente zu Ihrer Suchanfrage gefunden.";
  if (numDocuments == 1) return "Es wurde <b>1</b> Dokument zu Ihrer Suchanfrage gefunden.";
  return "Es wurden <b>$num</b> Dokumente zu Ihrer Suchanfrage gefunden. Die besten Treffer werden zuerst "
         "angezeigt.";
}
QCString DE::trSearchMatches() { return "Treffer:"; }
// The parameter is a non-const reference, so callers need a named string, but the joined text is a
// new object and filename itself stays unchanged.
QCString DE::trSourceFile(QCString &filename) { return filename + " Quellcode"; }
QCString DE::trDirIndex() { return "Verzeichnishierarchie"; }
QCString DE::trDirDocumentation() { return "Verzeichnisdokumentation"; }
QCString DE::trDirectories() { return "Verzeichnisse"; }
QCString DE::trDirDescription()
{
  return "Diese Verzeichnishierarchie ist -mit Einschränkungen- alphabetisch sortiert:";
}
QCString DE::trDirReference(const char *dirName) { return text(dirName) + "-Verzeichnisreferenz"; }
// The ending is "se" and not "e" because the final s is doubled in the plural: "Verzeichnis"
// becomes "Verzeichnisse".
QCString DE::trDir(bool, bool singular) { return noun(singular, "Verzeichnis", "se"); }
QCString DE::trOverloadText()
{
  return "Dies ist eine überladene Methode, die der Bequemlichkeit wegen bereitgestellt wird. Sie "
         "unterscheidet sich von der obigen Funktion nur in den Argumenten die sie unterstützt.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString DE::trCallerGraph() { return "Hier ist ein Graph der zeigt, wo diese Funktion aufgerufen wird:"; }
QCString DE::trEnumerationValueDocumentation() { return "Dokumentation der Aufzählungswerte"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString DE::trMemberFunctionDocumentationFortran() { return "Elementfunktionen/Unterroutinen-Dokumentation"; }
// Fortran wording has methods of its own, whereas C wording is chosen inside the general methods
// through optimizeForC(). A change to trCompoundList() therefore does not reach this text, and the
// caller decides which of the two it wants.
QCString DE::trCompoundListFortran() { return "Datentyp-Liste"; }
QCString DE::trCompoundMembersFortran() { return "Datenfelder"; }
QCString DE::trCompoundListDescriptionFortran() { return "Hier folgen die Datentypen mit Kurzbeschreibungen:"; }
QCString DE::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // The link phrase stops after "Links " because the endings start with their own preposition, "zu
  // den" or "zur". The general version puts "auf" into the link phrase instead, so endings cannot
  // be exchanged between the two.
  return memberIndex("Hier folgt eine Liste aller ", extractAll, "Datentypelemente", " mit Links ",
                     "zu den Datentypen, zu denen sie gehören:", "zur Datenstruktur-Dokumentation für jedes Element");
}
QCString DE::trCompoundIndexFortran() { return "Datentyp-Index"; }
QCString DE::trTypeDocumentation() { return "Datentyp-Dokumentation"; }
QCString DE::trSubprograms() { return "Funktionen/Unterroutinen"; }
QCString DE::trSubprogramDocumentation() { return "Funktionen/Unterroutinen-Dokumentation"; }
QCString DE::trDataTypes() { return "Datentypen"; }
QCString DE::trModulesList() { return "Modulliste"; }
QCString DE::trModulesListDescription(bool extractAll)
{
  return listOfAll("Hier folgt eine Liste aller ", extractAll, "Module mit ihren Kurzbeschreibungen:");
}
QCString DE::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  // The parts are joined by hyphens and the template word follows the kind, the reverse of
  // trCompoundReference(). A type Foo gives "Foo-Typ-Referenz", and as a template
  // "Foo-Typ-Template-Referenz".
  QCString result = text(clName);
  result += "-";
  result += kindWord(compType, FortranWord);
  if (isTemplate) result += "-Template";
  result += "-Referenz";
  return result;
}
QCString DE::trModuleReference(const char *namespaceName) { return text(namespaceName) + "-Modul-Referenz"; }
QCString DE::trModulesMembers() { return "Modul-Elemente"; }
QCString DE::trModulesMemberDescription(bool extractAll)
{
  // As in the Fortran type list, the prepositions belong to the endings. With extractAll true the
  // sentence reads "Hier folgt eine Liste aller Modulelemente mit Links zur Moduldokumentation für
  // jedes Element:".
  return memberIndex("Hier folgt eine Liste aller ", extractAll, "Modulelemente", " mit Links ",
                     "zur Moduldokumentation für jedes Element:", "zu den Modulen, zu denen sie gehören:");
}
QCString DE::trModulesIndex() { return "Modul-Index"; }
QCString DE::trModule(bool, bool singular) { return noun(singular, "Modul", "e"); }
QCString DE::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  // The lead stops after "für " because the Fortran piece supplies its own demonstrative: "Die
  // Dokumentation für diesen Typ wurde aus den folgenden Dateien erzeugt:". Using the FilesPiece
  // column here would lose the word "diese".
  QCString result("Die Dokumentation für ");
  result += kindWord(compType, FortranFilesPiece);
  result += single ? " wurde aus der folgenden Datei erzeugt:" : " wurde aus den folgenden Dateien erzeugt:";
  return result;
}
QCString DE::trType(bool, bool singular) { return noun(singular, "Typ", "en"); }
QCString DE::trSubprogram(bool, bool singular) { return noun(singular, "Unterprogramm", "e"); }
QCString DE::trTypeConstraints() { return "Type Constraints"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString DE::trDirRelation(const char *name) { return "Bezug " + text(name); }
QCString DE::trLoading() { return "Lade ..."; }
QCString DE::trGlobalNamespace() { return "Globaler Namensbereich"; }
QCString DE::trSearching() { return "Suche ..."; }
QCString DE::trNoMatches() { return "Keine Treffer"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString DE::trDirDependency(const char *name) { return "Diagramm der Verzeichnisabhängigkeiten für " + text(name); }
QCString DE::trFileIn(const char *name) { return "Datei in " + text(name); }
QCString DE::trIncludesFileIn(const char *name) { return "Include-Dateien in " + text(name); }
QCString DE::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                        bool includeTime)
{
  // The week starts on Monday, so dayOfWeek runs from 1 for "Mon" to 7 for "Son". Both lists count
  // from zero while the arguments count from one: 7 reads index 6, and month 3 reads index 2,
  // "Mär". Reordering either list would shift the names without any error.
  static const char *const days[] = {"Mon", "Die", "Mit", "Don", "Fre", "Sam", "Son"};
  static const char *const months[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                       "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // Weekday and month are checked because they are used as array indexes. Day, year and the clock
  // values are merely printed, so they appear exactly as passed.
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  // The order is weekday, month, day, year, and the day is not padded. The names are printed whole
  // through %s without a precision, which could otherwise cut the two-byte "ä" of "Mär" in half.
  sdate.sprintf("%s %s %d %d", dayName, monthName, day, year);
  if (includeTime)
  {
    QCString stime;
    // The leading blank separates the time from the date, so without includeTime no stray blank
    // remains. The precision of two pads with zeros: 9, 5 and 7 give " 09:05:07".
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString DE::trCiteReferences() { return "Literaturverzeichnis"; }
QCString DE::trCopyright() { return "Copyright"; }
QCString DE::trDirDepGraph(const char *name)
{
  // Repeats the sentence of trDirDependency() with a closing colon. The two are separate literals,
  // so a new wording has to be entered in both to keep them alike.
  return "Diagramm der Verzeichnisabhängigkeiten für " + text(name) + ":";
}

// ---- release 1.8.0 --------------------------------------------------------

QCString DE::trDetailLevel() { return "Detailebene"; }
QCString DE::trTemplateParameters() { return "Template-Parameter"; }
// The number arrives already formatted as a string and is inserted unchanged, so "5" gives "und 5
// mehr ...".
QCString DE::trAndMore(const QCString &number) { return "und " + number + " mehr ..."; }
QCString DE::trEnumGeneratedFromFiles(bool single)
{
  QCString result("Die Dokumentation für diesen enum wurde aus ");
  // The article changes with the number after "aus", "der" against "den", so the whole phrase is
  // swapped here and not just the noun ending as in trGeneratedFromFiles().
  result += single ? "der folgenden Datei" : "den folgenden Dateien";
  result += " generiert:";
  return result;
}
QCString DE::trEnumReference(const char *name) { return text(name) + " Enum-Referenz"; }
QCString DE::trInheritedFrom(const char *members, const char *what)
{
  // The heading comes first and the origin second. Members "Geschützte Methoden" and what "Base"
  // give "Geschützte Methoden geerbt von Base".
  return text(members) + " geerbt von " + text(what);
}
QCString DE::trAdditionalInheritedMembers() { return "Weitere Geerbte Elemente"; }

// ---- release 1.8.2 --------------------------------------------------------

QCString DE::trPanelSynchronisationTooltip(bool enable)
{
  // The first literal is wrapped in a QCString because two character pointers cannot be added, and
  // the parentheses are needed because + binds tighter than the conditional. The text names what a
  // click will do: true for enable ends in "einzuschalten".
  return QCString("Klicken um Panelsynchronisation ") + (enable ? "einzuschalten" : "auszuschalten");
}
// The marker here is @1 although no @0 appears, and trExtendsClass() does the same, whereas
// trDefinedInSourceFile() uses @0 for its single marker. The numbers are part of the text returned
// to the caller and cannot be renumbered for tidiness.
QCString DE::trProvidedByCategory() { return "Bestandteil der Kategorie @1."; }
QCString DE::trExtendsClass() { return "Erweitert Klasse @1."; }
QCString DE::trClassMethods() { return "Klassenmethoden"; }
QCString DE::trInstanceMethods() { return "Instanzmethoden"; }
QCString DE::trMethodDocumentation() { return "Methodendokumentation"; }
QCString DE::trDesignOverview() { return "Entwurfsübersicht"; }
