// Compiled into ISO-8859-1, the set idLanguageCharset names.
#include "translator/translator_sv.h"

#include <ctype.h>

#include "config/options.h"
#include "translator/translator_helpers.h"

// Short name for the class in the definitions below. It is never undefined, so it holds to the end
// of the translation unit; an include placed after it would have every SV token in that header
// replaced too.
#define SV TranslatorSwedish

// "<lead>", "dokumenterade " unless everything is extracted, then the rest.
static QCString listOfAll(const char *lead, bool extractAll, const char *rest)
{
  // Four arguments select the helper's overload, so this does not call itself. The inserted word
  // brings its own trailing space and lead must end in one. With extractAll false, "Här följer en
  // lista över alla " and "filer, ..." become "Här följer en lista över alla dokumenterade filer,
  // ..."; with true the word is left out.
  return listOfAll(lead, extractAll, "dokumenterade ", rest);
}

// The words of a compound kind by column; Service, Singleton and unknown
// kinds have none.
enum KindForm { TitleWord, FortranWord, FilesPhrase, FortranFilesWord };
// Gives trCompoundReference, trGeneratedFromFiles and their Fortran counterparts the word for a
// kind in the shape their sentence needs. Pass the form that belongs to the sentence, because the
// columns differ in capitals, in spaces and in whether a demonstrative is included.
static const char *kindWord(CompoundTypeScope::CompoundType compType, KindForm form)
{
  // Columns follow the order of KindForm, so a new form needs an enumerator and a cell in each row
  // at the same position. The rows carry no kind of their own; their position is the only link to
  // compType, so they must not be sorted or have one inserted between them. Spaces in the cells
  // matter: FortranWord starts with one, FilesPhrase ends with one, and the other two columns have
  // none because the callers supply them or join the word directly.
  static const char *const words[][4] = {
      {"klass", " Modul", "denna klass ", "modul"},
      {"strukt", " Typ", "denna strukt ", "typ"},
      {"union", " Union", "denna union ", "union"},
      {"gränssnitt", " Gränssnitt", "detta gränssnitt ", "gränssnitt"},
      {"protocol", " Protokoll", "protocol ", "protokoll"},
      {"category", " Kategori", "category ", "kategori"},
      {"undantag", " Undantag", "detta undantag ", "undantag"},
  };
  // KindForm is a plain enum, so form converts to the column number: TitleWord is 0 and
  // FortranFilesWord is 3.
  return compoundKindWord(words, compType, form);
}

// Builds a noun from one lower-case base, where noun() is given both a capital and a lower-case
// stem. It suits words whose singular is the base itself and whose plural only adds an ending:
// "modul" with "er" gives "modul", "Modul", "moduler" or "Moduler". A word like "sida", which
// changes its last letter, has to go through noun().
QCString SV::createNoun(bool first_capital, bool singular, const char *base, const char *plurSuffix)
{
  // The capital is written into this string, not into the literal that base points to.
  QCString result(base);
  // The emptiness test comes first because an empty base has no first character to change. The
  // cast to unsigned char is needed because toupper takes a non-negative value, while letters such
  // as å and ö are above 127 and negative where char is signed. In the default "C" locale toupper
  // leaves those letters as they are, so a base starting with one would stay lower-case; "modul"
  // and "typ" start with ASCII letters.
  if (first_capital && !result.isEmpty()) result.at(0) = (char)toupper((unsigned char)result.at(0));
  if (!singular) result += plurSuffix;
  return result;
}

// ---- identification -------------------------------------------------------

QCString SV::idLanguage() { return "swedish"; }
// The doubled backslash puts a single one into the LaTeX source. The babel option makes LaTeX's
// own headings and its hyphenation Swedish, and the newline ends the preamble line so that the
// next command starts on a fresh one.
QCString SV::latexLanguageSupportCommand() { return "\\usepackage[swedish]{babel}\n"; }
// Must agree with the bytes the compiler stores for the literals here. In this set ä is one byte,
// 0xE4; if the name or the compiled encoding changed alone, pages would show wrong characters for
// å, ä and ö.
QCString SV::idLanguageCharset() { return "iso-8859-1"; }

// ---- base texts -----------------------------------------------------------

QCString SV::trRelatedFunctions() { return "Besläktade funktioner"; }
QCString SV::trRelatedSubscript() { return "(Observera att dessa inte är medlemsfunktioner)"; }
QCString SV::trDetailedDescription() { return "Detaljerad beskrivning"; }
QCString SV::trMemberTypedefDocumentation() { return "Dokumentation av typdefinierade medlemmar"; }
QCString SV::trMemberEnumerationDocumentation() { return "Dokumentation av egenuppräknande medlemmar"; }
QCString SV::trMemberFunctionDocumentation() { return "Dokumentation av medlemsfunktioner"; }
QCString SV::trMemberDataDocumentation()
{
  // The C wording speaks of fields, the other of data members. The same switch recurs in the list,
  // index and heading texts below, so a change of vocabulary in one branch should be carried
  // through to the others.
  return optimizeForC() ? "Fält dokumentation" : "Dokumentation av datamedlemmar";
}
QCString SV::trMore() { return "Mer..."; }
QCString SV::trListOfAllMembers() { return "Lista över alla medlemmar"; }
QCString SV::trMemberList() { return "Medlemslista"; }
// First part of a sentence. It ends in "för " with the space, so a name can follow directly;
// trIncludingInheritedMembers starts with a space and brings the full stop.
QCString SV::trThisIsTheListOfAllMembers() { return "Det här är en fullständig lista över medlemmar för "; }
QCString SV::trIncludingInheritedMembers() { return " med alla ärvda medlemmar."; }
QCString SV::trGeneratedAutomatically(const char *s)
{
  QCString result("Automatiskt skapad av Lumenta");
  // A null s drops the "för" part, and only null does: an empty string still adds it. For "Foo"
  // the result is "Automatiskt skapad av Lumenta för Foo från källkoden." text() is needed for the
  // join, since a literal and a bare char pointer cannot be added.
  if (s) result += " för " + text(s);
  result += " från källkoden.";
  return result;
}
QCString SV::trEnumName() { return "enum namn"; }
QCString SV::trEnumValue() { return "enum värde"; }
QCString SV::trDefinedIn() { return "definierad i"; }
QCString SV::trModules() { return "Moduler"; }
QCString SV::trClassHierarchy() { return "Klasshierarki"; }
QCString SV::trCompoundList() { return optimizeForC() ? "Datastrukturer" : "Sammansatt klasslista"; }
QCString SV::trFileList() { return "Fillista"; }
QCString SV::trCompoundMembers() { return optimizeForC() ? "Data fält" : "Sammansatta klassmedlemmar"; }
QCString SV::trFileMembers() { return optimizeForC() ? "Globala symboler" : "Filmedlemmar"; }
QCString SV::trRelatedPages() { return "Besläktade sidor"; }
QCString SV::trExamples() { return "Exempel"; }
QCString SV::trSearch() { return "Sök"; }
QCString SV::trClassHierarchyDescription()
{
  return "Denna lista över arv är grovt, men inte helt, sorterad i alfabetisk ordning:";
}
QCString SV::trFileListDescription(bool extractAll)
{
  // The lead ends with "alla " and the rest starts with the noun, so the sentence reads properly
  // with or without the inserted word.
  return listOfAll("Här följer en lista över alla ", extractAll, "filer, med en kort beskrivning:");
}
QCString SV::trCompoundListDescription()
{
  return optimizeForC() ? "Här följer datastrukturerna med korta beskrivningar:"
                        : "Här följer klasserna, strukterna, unionerna och gränssnitten med korta beskrivningar:";
}
QCString SV::trCompoundMembersDescription(bool extractAll)
{
  // Read once so that both halves of the sentence use the same vocabulary.
  bool c = optimizeForC();
  QCString result =
      listOfAll("Här är en lista över alla ", extractAll, c ? "struktur- och unions-fält" : "klassmedlemmar");
  result += " med länkar till ";
  // extractAll decides the link target as well as the inserted word: the owning classes when
  // everything is extracted, otherwise the documentation of the member. With C wording and
  // extractAll false the text is "Här är en lista över alla dokumenterade struktur- och
  // unions-fält med länkar till struktur/unions-dokumentationen för varje fält:".
  if (extractAll)
    result += c ? "strukturerna/unionerna de tillhör:" : "klasserna de tillhör:";
  else
    result += c ? "struktur/unions-dokumentationen för varje fält:" : "klassdokumentationen för varje medlem:";
  return result;
}
QCString SV::trFileMembersDescription(bool extractAll)
{
  // Only the noun phrase depends on the C wording; the link part below is shared. Without C
  // wording and with extractAll true this gives "Här följer en lista över alla filmedlemmar med
  // länkar till filerna som de tillhör:".
  QCString result = listOfAll("Här följer en lista över alla ", extractAll,
                              optimizeForC() ? "funktioner, variabler, definitioner, enumerationer och typdefinitioner"
                                             : "filmedlemmar");
  result += " med länkar till ";
  result += extractAll ? "filerna som de tillhör:" : "dokumentationen:";
  return result;
}
QCString SV::trExamplesDescription() { return "Här följer en lista med alla exempel:"; }
QCString SV::trRelatedPagesDescription() { return "Här följer en lista över alla besläktade dokumentationssidor:"; }
QCString SV::trModulesDescription() { return "Här följer en lista över alla moduler:"; }
QCString SV::trDocumentation() { return "Dokumentation"; }
QCString SV::trModuleIndex() { return "Modulindex"; }
QCString SV::trHierarchicalIndex() { return "Hierarkiskt Index"; }
QCString SV::trCompoundIndex() { return optimizeForC() ? "Index över datastrukturer" : "Index över sammensatta typer"; }
QCString SV::trFileIndex() { return "Filindex"; }
QCString SV::trModuleDocumentation() { return "Dokumentation över moduler"; }
QCString SV::trClassDocumentation()
{
  return optimizeForC() ? "Dokumentation över datastrukturer" : "Documentation över klasser";
}
QCString SV::trFileDocumentation() { return "Dokumentation över filer"; }
QCString SV::trExampleDocumentation() { return "Dokumentation över exempel"; }
QCString SV::trPageDocumentation() { return "Dokumentation av sidor"; }
QCString SV::trReferenceManual() { return "Referensmanual"; }
QCString SV::trDefines() { return "Definitioner"; }
QCString SV::trFuncProtos() { return "Funktionsprototyper"; }
QCString SV::trTypedefs() { return "Typdefinitioner"; }
QCString SV::trEnumerations() { return "Egenuppräknande typer"; }
QCString SV::trFunctions() { return "Funktioner"; }
QCString SV::trVariables() { return "Variabler"; }
QCString SV::trEnumerationValues() { return "Egenuppräknade typers värden"; }
QCString SV::trDefineDocumentation() { return "Dokumentation över definitioner"; }
QCString SV::trFunctionPrototypeDocumentation() { return "Dokumentation över funktionsprototyper"; }
QCString SV::trTypedefDocumentation() { return "Dokumentation över typdefinitioner"; }
QCString SV::trEnumerationTypeDocumentation() { return "Dokumentation över egenuppräknande typer"; }
QCString SV::trFunctionDocumentation() { return "Dokumentation över funktioner"; }
QCString SV::trVariableDocumentation() { return "Dokumentation över variabler"; }
// With C wording this equals trClasses, "Datastrukturer"; otherwise the two differ,
// "Sammansättning" here and "Klasser" there.
QCString SV::trCompounds() { return optimizeForC() ? "Datastrukturer" : "Sammansättning"; }
QCString SV::trGeneratedAt(const char *date, const char *projName)
{
  // The sentence stops at "av" with no space or full stop, so whatever names the generator has to
  // add its own space. A null projName leaves out the "för" part; date has no such test and is
  // always written. For project "Foo" the text is "Skapad", the date, then "för Foo av".
  QCString result = "Skapad " + text(date);
  if (projName) result += " för " + text(projName);
  result += " av";
  return result;
}
QCString SV::trWrittenBy() { return "skriven av"; }
QCString SV::trClassDiagram(const char *clName) { return "Klassdiagram för " + text(clName); }
QCString SV::trForInternalUseOnly() { return "Endast för internt bruk."; }
QCString SV::trWarning() { return "Varning"; }
QCString SV::trVersion() { return "Version"; }
QCString SV::trDate() { return "Datum"; }
QCString SV::trReturns() { return "Returnerar"; }
QCString SV::trSeeAlso() { return "Se även"; }
QCString SV::trParameters() { return "Parametrar"; }
QCString SV::trExceptions() { return "Undantag"; }
QCString SV::trGeneratedBy() { return "Skapad av"; }
QCString SV::trNamespaceList() { return "Namnrymdslista"; }
QCString SV::trNamespaceListDescription(bool extractAll)
{
  return listOfAll("Här är en lista över alla ", extractAll, "namnrymder med en kort beskrivning:");
}
QCString SV::trFriends() { return "Vänner"; }
QCString SV::trRelatedFunctionDocumentation() { return "Dokumenation av vänners och besläktade funktioner"; }
// Kind, "template" and "referens" make one word after the name.
QCString SV::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  // The space after the name is added here because TitleWord has none. For "Foo" and a class the
  // result is "Foo klassreferens", and for a template "Foo klasstemplatereferens". The order is
  // fixed by Swedish compounding: "referens" is the head word and must come last.
  QCString result = text(clName) + " ";
  result += kindWord(compType, TitleWord);
  if (isTemplate) result += "template";
  result += "referens";
  return result;
}
QCString SV::trFileReference(const char *fileName) { return text(fileName) + " filreferens"; }
QCString SV::trNamespaceReference(const char *namespaceName) { return text(namespaceName) + " namnrymdreferens"; }
QCString SV::trPublicMembers() { return "Publika medlemsfunktioner"; }
QCString SV::trPublicSlots() { return "Publika slots"; }
QCString SV::trSignals() { return "Signaler"; }
QCString SV::trStaticPublicMembers() { return "Statiska  publika medlemmar"; }
QCString SV::trProtectedMembers() { return "Skyddade medlemmar"; }
QCString SV::trProtectedSlots() { return "Skyddade slots"; }
QCString SV::trStaticProtectedMembers() { return "Statiska skyddade medlemmar"; }
QCString SV::trPrivateMembers() { return "Privata medlemmar"; }
QCString SV::trPrivateSlots() { return "Privata slots"; }
QCString SV::trStaticPrivateMembers() { return "Statiska privata medlemmar"; }
// Only the number of entries is known here, not their names, so the list is made of markers with
// separators between them, like the @0 and @1 in trDefinedAtLineInSourceFile. The separator with
// "och", the word for "and", belongs before the last entry.
QCString SV::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", ", och "); }
// The list sentences go through the interface, as the English ones do.
QCString SV::trInheritsList(int numEntries) { return "Ärver " + trWriteList(numEntries) + "."; }
// The full stop is added here and in the sibling sentences, so trWriteList must not end with one.
// A new sentence of this kind should pass numEntries on unchanged, or the markers would not match
// the entries.
QCString SV::trInheritedByList(int numEntries) { return "Ärvd av " + trWriteList(numEntries) + "."; }
QCString SV::trReimplementedFromList(int numEntries) { return "Återskapad från " + trWriteList(numEntries) + "."; }
QCString SV::trReimplementedInList(int numEntries) { return "Återskapad i " + trWriteList(numEntries) + "."; }
QCString SV::trNamespaceMembers() { return "Namnrymdsmedlemmar"; }
QCString SV::trNamespaceMemberDescription(bool extractAll)
{
  // The last argument already runs up to "länkar till " with its space, so the ending can be
  // attached directly. The member lists for classes and files append that phrase separately.
  QCString result = listOfAll("Här är en lista över alla ", extractAll, "namnrymdsmedlemmar med länkar till ");
  result += extractAll ? "namnrymd-dokumentationen för varje medlem:" : "de namnrymder de tillhör:";
  return result;
}
QCString SV::trNamespaceIndex() { return "Namnrymdsindex"; }
QCString SV::trNamespaceDocumentation() { return "Dokumentation över namnrymder"; }
QCString SV::trNamespaces() { return "Namnrymder"; }
QCString SV::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  // For a class and one file: "Dokumentationen för denna klass var genererad från följande fil:".
  QCString result("Dokumentationen för ");
  // The phrase includes "denna" or "detta", since the word for "this" follows the gender of the
  // noun: "denna klass" but "detta gränssnitt". It also ends with a space, so "var" follows
  // directly.
  result += kindWord(compType, FilesPhrase);
  result += "var genererad från följande fil";
  // "er" completes "fil" to the plural "filer", which is why the text before it ends without a
  // space.
  result += single ? ":" : "er:";
  return result;
}
QCString SV::trAlphabeticalList() { return "Alfabetisk lista"; }
QCString SV::trReturnValues() { return "Returvärden"; }
QCString SV::trMainPage() { return "Huvudsida"; }
QCString SV::trPageAbbreviation() { return "s."; }
// @0 stands where the line number belongs and @1 where the file belongs. The numbers carry the
// meaning, so keep each with its word if the sentence is rearranged. In trDefinedInSourceFile
// there is no line, and the file is @0.
QCString SV::trDefinedAtLineInSourceFile() { return "Definition på rad @0 i filen @1."; }
QCString SV::trDefinedInSourceFile() { return "Definition i filen @0."; }
QCString SV::trDeprecated() { return "Föråldrad"; }
// Brings its own colon, as trInclDepGraph does, while trClassDiagram ends with the bare name.
QCString SV::trCollaborationDiagram(const char *clName) { return "Samarbetsdiagram för " + text(clName) + ":"; }
QCString SV::trInclDepGraph(const char *fName) { return "Include-beroendediagram för " + text(fName) + ":"; }
QCString SV::trConstructorDocumentation() { return "Dokumentation av konstruktorer och destruktorer"; }
QCString SV::trGotoSourceCode() { return "Gå till denna fils källkod."; }
QCString SV::trGotoDocumentation() { return "Gå till denna fils dokumentation."; }
QCString SV::trPrecondition() { return "Förhandsvillkor"; }
QCString SV::trPostcondition() { return "Resultat"; }
QCString SV::trInvariant() { return "Invariant"; }
QCString SV::trInitialValue() { return "Begynnelsevärde:"; }
QCString SV::trCode() { return "källkod"; }
QCString SV::trGraphicalHierarchy() { return "Grafisk klasshierarki"; }
QCString SV::trGotoGraphicalHierarchy() { return "Gå till den grafiska klasshierarkin"; }
QCString SV::trGotoTextualHierarchy() { return "Gå till den textbaserade klasshierarkin"; }
QCString SV::trPageIndex() { return "Sidindex"; }
QCString SV::trNote() { return "Notera"; }
QCString SV::trPublicTypes() { return "Publika typer"; }
QCString SV::trPublicAttribs() { return optimizeForC() ? "Datafält" : "Publika attribut"; }
QCString SV::trStaticPublicAttribs() { return "Statiska publika attribut"; }
QCString SV::trProtectedTypes() { return "Skyddade typer"; }
QCString SV::trProtectedAttribs() { return "Skyddade attribut"; }
QCString SV::trStaticProtectedAttribs() { return "Statiska skyddade attribut"; }
QCString SV::trPrivateTypes() { return "Privata typer"; }
QCString SV::trPrivateAttribs() { return "Privata attribut"; }
QCString SV::trStaticPrivateAttribs() { return "Statiska privata attribut"; }
QCString SV::trTodo() { return "Att-göra"; }
QCString SV::trTodoList() { return "Att-göra lista"; }
QCString SV::trReferencedBy() { return "Refereras av"; }
QCString SV::trRemarks() { return "Lägg märke till"; }
QCString SV::trAttention() { return "Observera"; }
QCString SV::trInclByDepGraph()
{
  return "Den här grafen visar vilka filer som direkt eller indirekt inkluderar denna filen.";
}
QCString SV::trSince() { return "Sedan"; }
QCString SV::trLegendTitle() { return "Grafförklaring"; }
// Returns documentation source, not finished HTML: it mixes markup with commands such as \code and
// \c, whose backslashes are doubled in the literals. The sample classes and the explanations below
// them belong together: Truncated shows the red border, Undocumented the grey one, the three base
// classes the blue, green and red arrows, Used the purple arrow labelled with m_usedClass, and
// Templ the yellow one. Renaming or removing a class means adjusting the texts and the picture
// too.
QCString SV::trLegendDocs()
{
  return "Den här sidan förklarar hur man ska tolka de grafer som lumenta genererar.<p>\n"
         "Tag detta exempel:\n"
         "\\code\n"
         "/*! Osynlig klass på grund av stympning */\n"
         "class Invisible { };\n\n"
         "/*! Stympad klass, ärvningsrelationen är dold */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Klass utan lumenta-kommentarer */\n"
         "class Undocumented { };\n\n"
         "/*! Klass som ärvs med publikt arv */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! En mallklass */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Klass som ärvs med skyddat arv */\n"
         "class ProtectedBase { };\n\n"
         "/*! Klass som ärvs med privat arv */\n"
         "class PrivateBase { };\n\n"
         "/*! Klass som används av den ärvda klassen */\n"
         "class Used { };\n\n"
         "/*! Super klassen som ärver ett antal andra klasser */\n"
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
         "Om \\c MAX_DOT_GRAPH_HEIGHT är satt till 240 i konfigurationsfilen kommer det resultera i följande "
         "graf:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "Rektanglarna i den ovanstående grafen har följande betydelser:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%En fylld grå rektangel representerar den strukt eller klass som har genererat grafen.</li>\n"
         "<li>%En rektangel med svart kant symboliserar en dokumenterad strukt eller klass.</li>\n"
         "<li>%En rektangel med grå kant symboliserar en odokumenterad strukt eller klass.</li>\n"
         "<li>%En klass med röd kant symboliserar en strukt eller klass där alla dess relationer inte visas. "
         "%En graf stympas om den inte får plats inom de givna gränserna.</li>\n"
         "</ul>\n"
         "<p>\n"
         "Pilarna har följande betydelser:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%En mörkblå pil används för att visualisera en publik arvrelation mellan två klasser.</li>\n"
         "<li>%En mörkgrön pil används för en skyddad arvsrelation.</li>\n"
         "<li>%En mörkröd pil används för en privat arvsrelation.</li>\n"
         "<li>%En sträckad lila pil används om en klass är innesluten eller använd av en annan klass. Pilen "
         "är märkt med variablen/variablerna genom vilken den pekade klassen eller strukten är åtkomlig.</li>\n"
         "<li>%En sträckad gul pil visar relationen mellan en mallinstans och mallklassen den skapades från. "
         "Pilen är märkt med mallparameterarna för instansen.</li>\n"
         "</ul>\n";
}
QCString SV::trLegend() { return "förklaring"; }
QCString SV::trTest() { return "Test"; }
QCString SV::trTestList() { return "Testlista"; }
QCString SV::trDCOPMethods() { return "DCOP Metoder"; }
QCString SV::trProperties() { return "Egenskaper"; }
QCString SV::trPropertyDocumentation() { return "Egenskapsdokumentation"; }
QCString SV::trClasses() { return optimizeForC() ? "Datastrukturer" : "Klasser"; }
QCString SV::trPackage(const char *name) { return "Paket " + text(name); }
QCString SV::trPackageList() { return "Paketlista"; }
QCString SV::trPackageListDescription()
{
  return "Här är en lista över paketen med en kort beskrivning (om sådan finns):";
}
QCString SV::trPackages() { return "Paket"; }
QCString SV::trDefineValue() { return "Värde:"; }
QCString SV::trBug() { return "Bugg"; }
QCString SV::trBugList() { return "Bugglista"; }
// Windows code page 1252 has the same characters as ISO-8859-1 from 0xA0 to 0xFF, which covers å,
// ä and ö, so the bytes of these texts keep their meaning in RTF.
QCString SV::trRTFansicp() { return "1252"; }
QCString SV::trRTFCharSet() { return "0"; }
QCString SV::trRTFGeneralIndex() { return "Index"; }
QCString SV::trClass(bool first_capital, bool singular)
{
  // The stems are given in both cases, followed by the singular and the plural ending. The empty
  // singular ending leaves "Klass" as it is, and "er" makes "Klasser".
  return noun(first_capital, singular, "Klass", "klass", "", "er");
}
QCString SV::trFile(bool first_capital, bool singular) { return noun(first_capital, singular, "Fil", "fil", "", "er"); }
// The lower-case stem has "n" where the capital one has "m", as the pages
// have always shown.
QCString SV::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Namnrymd", "namnrynd", "", "er");
}
QCString SV::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Grupp", "grupp", "", "er");
}
QCString SV::trPage(bool first_capital, bool singular)
{
  // The stem is cut to "sid" because the numbers differ in the last vowel: "sida" in the singular,
  // "sidor" in the plural. This is why a singular ending is needed as well.
  return noun(first_capital, singular, "Sid", "sid", "a", "or");
}
QCString SV::trMember(bool first_capital, bool singular)
{
  // The plural ending carries the doubled m of "medlemmar"; the stem keeps the single m that the
  // singular "medlem" needs.
  return noun(first_capital, singular, "Medlem", "medlem", "", "mar");
}
QCString SV::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Global", "global", "", "er");
}
// One form in both numbers.
QCString SV::trAuthor(bool first_capital, bool) { return first_capital ? "Författare" : "författare"; }
QCString SV::trReferences() { return "Referenser"; }
QCString SV::trImplementedFromList(int numEntries) { return "Implementerar " + trWriteList(numEntries) + "."; }
QCString SV::trImplementedInList(int numEntries) { return "Implementerad i " + trWriteList(numEntries) + "."; }
QCString SV::trRTFTableOfContents() { return "Innehållsförteckning"; }
QCString SV::trDeprecatedList() { return "Lista över föråldrade"; }
QCString SV::trEvents() { return "Händelser"; }
QCString SV::trEventDocumentation() { return "Händelse Dokumentation"; }
QCString SV::trPackageTypes() { return "Paket typer"; }
QCString SV::trPackageMembers() { return "Paket funktioner"; }
QCString SV::trStaticPackageMembers() { return "Statiska paket funktioner"; }
QCString SV::trPackageAttribs() { return "Paket attribut"; }
QCString SV::trStaticPackageAttribs() { return "Statiska paket attribut"; }
QCString SV::trAll() { return "Alla"; }
QCString SV::trCallGraph() { return "Här är anropnings diagrammet för den här funktionen:"; }
QCString SV::trSearchForIndex() { return "Sök efter"; }
QCString SV::trSearchResultsTitle() { return "Sökresultat"; }
QCString SV::trSearchResults(int numDocuments)
{
  // Zero has a sentence of its own because there is no count or ranking to report.
  if (numDocuments == 0) return "Tyvärr finns det inga dokument som matchar din sökning.";
  // "dokument" is the same in singular and plural, so one hit differs only in having the number
  // written out and in lacking the remark about the best hits coming first.
  if (numDocuments == 1) return "Hittade <b>1</b> dokument som matchar din sökning.";
  // The count is not inserted here: for 7 hits the text still contains $num literally, and the
  // caller has to replace it. Keep that token unchanged when rewording.
  return "Hittade <b>$num</b> dokument som matchar din sökning. Visar de bästa träffarna först.";
}
QCString SV::trSearchMatches() { return "Träffar:"; }
// The name is only read, although the reference is not const, so a temporary or a const string
// cannot be passed. It is a QCString already and needs no text() for the join.
QCString SV::trSourceFile(QCString &filename) { return "Källkodsfilen " + filename; }
QCString SV::trDirIndex() { return "Katalogstruktur"; }
QCString SV::trDirDocumentation() { return "Katalogdokumentation"; }
QCString SV::trDirectories() { return "Kataloger"; }
QCString SV::trDirDescription() { return "Den här katalogen är grovt sorterad, men inte helt, i alfabetisk ordning:"; }
QCString SV::trDirReference(const char *dirName) { return text(dirName) + " Katalogreferens"; }
QCString SV::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Katalog", "katalog", "", "er");
}
QCString SV::trOverloadText()
{
  return "Det här är en överlagrad medlemsfunktion som tillhandahålls för bekvämlighet. Den enda skillnaden "
         "från ovanstående funktion är vilka argument den tar emot.";
}

// ---- release 1.4.6 --------------------------------------------------------

// "katalog" where a caller is meant, as the pages have always shown.
QCString SV::trCallerGraph() { return "Här är katalog-grafen för denna funktion:"; }
QCString SV::trEnumerationValueDocumentation() { return "Egenuppräknande typers värden dokumentation"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString SV::trMemberFunctionDocumentationFortran() { return "Memlems-function/Subroutins Dokumentation"; }
QCString SV::trCompoundListFortran() { return "Datatyplista"; }
QCString SV::trCompoundMembersFortran() { return "Data fält"; }
QCString SV::trCompoundListDescriptionFortran() { return "Här är datatyperna med en kort beskrivning:"; }
QCString SV::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // The Fortran texts leave out optimizeForC(): their wording is fixed, and only extractAll
  // changes it.
  QCString result = listOfAll("Här är en lista av alla ", extractAll, "datatyps medlemmar");
  result += " med länkar till ";
  result += extractAll ? "klasserna de hör till:" : "datastrukturs documentation för varje medlem";
  return result;
}
QCString SV::trCompoundIndexFortran() { return "Datatyps Index"; }
QCString SV::trTypeDocumentation() { return "Dataryps Dokumentation"; }
QCString SV::trSubprograms() { return "Funktions/Subroutins"; }
QCString SV::trSubprogramDocumentation() { return "Funktion/Subroutin Dokumentation"; }
QCString SV::trDataTypes() { return "Datatyper"; }
QCString SV::trModulesList() { return "Modullista"; }
QCString SV::trModulesListDescription(bool extractAll)
{
  return listOfAll("Här är en lista på alla ", extractAll, "moduler med en kort beskrivning:");
}
QCString SV::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  // No space is added after the name, unlike in trCompoundReference, because each FortranWord
  // starts with one. The parts stay separate words: "Foo Modul Referens" for a class, "Foo Modul
  // Mall Referens" for a template.
  QCString result = text(clName);
  result += kindWord(compType, FortranWord);
  if (isTemplate) result += " Mall";
  result += " Referens";
  return result;
}
QCString SV::trModuleReference(const char *namespaceName) { return text(namespaceName) + " Modul Referens"; }
QCString SV::trModulesMembers() { return "Modul Medlemmar"; }
// The insertion is English, as the pages have always shown.
QCString SV::trModulesMemberDescription(bool extractAll)
{
  // Calls the four-argument helper directly because this text has its own inserted word; the
  // three-argument form above would put in "dokumenterade " instead.
  QCString result =
      listOfAll("Här är en lista på alla ", extractAll, "documented ", "modul medlemmar med länkar till ");
  result += extractAll ? "modul dokumentationen för varje medlem:" : "modulerna de hör till:";
  return result;
}
QCString SV::trModulesIndex() { return "Modul Index"; }
// "modul" is spelled the same in all its forms apart from the first letter and the plural ending,
// so one base is enough: "Modul", "moduler".
QCString SV::trModule(bool first_capital, bool singular) { return createNoun(first_capital, singular, "modul", "er"); }
QCString SV::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("Dokumentationen för denna ");
  // FortranFilesWord has no spaces, so the text before ends with one and the text after starts
  // with one. A class gives "denna modul genererades".
  result += kindWord(compType, FortranFilesWord);
  result += " genererades från följade fil";
  result += single ? ":" : "er:";
  return result;
}
QCString SV::trType(bool first_capital, bool singular) { return createNoun(first_capital, singular, "typ", "er"); }
// One form in both numbers.
QCString SV::trSubprogram(bool first_capital, bool) { return first_capital ? "Subprogram" : "subprogram"; }
QCString SV::trTypeConstraints() { return "Typbegränsningar"; }
