/*
 * Supplies the Danish wording for generated documentation: each tr method returns a heading, a
 * label or a whole sentence as a QCString by value. The methods write nothing to the object, so a
 * result depends only on the arguments and on the settings read through optimizeForC and
 * options(). Longer sentences are assembled from shared pieces: createNoun and storedNoun inflect
 * nouns, compoundWord picks the word for a kind of compound, listOfAll opens the list descriptions
 * and trWriteList fills the inheritance sentences. Spaces, hyphens and colons at the ends of the
 * literals are part of that assembly, so a fragment has to be changed together with the code that
 * joins it.
 */
#include "translator/translator_dk.h"

#include <ctype.h>

#include "config/options.h"
#include "translator/translator_helpers.h"

// The literals below are written in UTF-8 and compiled into ISO-8859-1, the
// set the class declares; the recoding wrapper turns them back at run time.

using DK = TranslatorDanish;

// Builds one of four forms from a single lower-case base word: capitalised or not, singular or
// plural. The plural is made by appending only, so plurSuffix has to hold everything that follows
// the unchanged base. For example, first_capital true and singular false with "medlem" and "mer"
// gives "Medlem" and then "Medlemmer".
QCString DK::createNoun(bool first_capital, bool singular, const char *base, const char *plurSuffix)
{
  QCString result(base);
  // The isEmpty test keeps at(0) from touching a character that an empty string does not have. The
  // cast to unsigned char is needed because toupper is undefined for negative values other than
  // EOF, and a plain char above 127 may be negative. Only one byte is converted, which suits the
  // bases passed in this class, since they all start with an ASCII letter.
  if (first_capital && !result.isEmpty()) result.at(0) = (char)toupper((unsigned char)result.at(0));
  // A null or empty suffix is not expected here; a word with the same form in both numbers would
  // still have to pass something to append.
  if (!singular) result += plurSuffix;
  return result;
}

// The Fortran words are stored in both cases.
static QCString storedNoun(bool first_capital, bool singular, const char *capital, const char *lower,
                           const char *plurSuffix)
{
  // Takes the capitalised form as given instead of computing it, so capital and lower must be the
  // same word apart from the first letter. With "Modul", "modul" and "er", a capitalised plural
  // comes out as "Moduler" and a lower-case one as "moduler".
  QCString result(first_capital ? capital : lower);
  if (!singular) result += plurSuffix;
  return result;
}

// The values are used as column numbers into the table in compoundWord, so their order is tied to
// the order of the words in each row. A new value needs a new column in every row and a larger
// second array dimension.
enum class KindUse { Reference, ReferenceFortran, FromFiles, FromFilesFortran };

// Returns the word for a kind of compound in the form that one particular sentence needs. The
// result points at a string literal, so it stays valid for the whole run and must not be freed.
static const char *compoundWord(CompoundTypeScope::CompoundType compType, KindUse use)
{
  // Columns follow KindUse: Reference, ReferenceFortran, FromFiles, FromFilesFortran. The first
  // column ends in a hyphen because trCompoundReference glues the next word straight onto it. The
  // second starts with a space because trCompoundReferenceFortran adds it directly after the name.
  // The last two are bare lower-case words for the middle of a sentence, where the caller supplies
  // the spaces.
  static const char *const words[][4] = {
      {"Klasse-", " Modul", "klasse", "modul"},
      {"Datastruktur-", " Type", "datastruktur", "type"},
      {"Union-", " Union", "union", "union"},
      {"Grænseflade-", " Grænseflade", "grænseflade", "grænseflade"},
      {"Protokol-", " Protocol", "protokol", "protokol"},
      {"Kategori-", " Kategori", "kategori", "kategori"},
      {"Undtagelse-", " Undtagelse", "undtagelse", "undtagelse"},
  };
  // The cast turns the use into a column index, which relies on KindUse counting from 0 to 3
  // without gaps.
  return compoundKindWord(words, compType, (int)use);
}

// ---- identification -------------------------------------------------------

QCString DK::idLanguage() { return "danish"; }
// The babel option gives LaTeX the Danish hyphenation patterns and fixed names, and the T1 font
// encoding has real glyphs for æ, ø and å, so words containing them can still be hyphenated. Each
// command ends in its own newline, so text that follows starts on a fresh line.
QCString DK::latexLanguageSupportCommand() { return "\\usepackage[danish]{babel}\n\\usepackage[T1]{fontenc}\n"; }
// This name has to agree with the bytes the literals are compiled into. Changing one without the
// other would garble every Danish letter outside ASCII.
QCString DK::idLanguageCharset() { return "iso-8859-1"; }

// ---- base texts -----------------------------------------------------------

QCString DK::trRelatedFunctions() { return "Relaterede funktioner"; }
QCString DK::trRelatedSubscript() { return "(Bemærk at disse ikke er medlems-funktioner.)"; }
QCString DK::trDetailedDescription() { return "Detaljeret beskrivelse"; }
QCString DK::trMemberTypedefDocumentation() { return "Dokumentation af medlems-typedefinitioner"; }
QCString DK::trMemberEnumerationDocumentation() { return "Dokumentation af medlems-enumerationer"; }
QCString DK::trMemberFunctionDocumentation() { return "Dokumentation af medlemsfunktioner"; }
// One of the headings with a separate wording for C projects, where "Felt" (field) replaces the
// class-oriented phrase. optimizeForC is asked on each call, and nothing is remembered here.
QCString DK::trMemberDataDocumentation()
{
  return optimizeForC() ? "Felt-dokumentation" : "Dokumentation af feltvariable";
}
QCString DK::trMore() { return "Mere..."; }
QCString DK::trListOfAllMembers() { return "Liste over alle medlemmer"; }
QCString DK::trMemberList() { return "Liste over medlemmer"; }
// Ends in a space, while trIncludingInheritedMembers begins with a comma, so a name can stand
// between the two halves without further spacing.
QCString DK::trThisIsTheListOfAllMembers() { return "Dette er den komplette liste over medlemmer i "; }
QCString DK::trIncludingInheritedMembers() { return ", inklusive alle nedarvede medlemmer."; }
QCString DK::trGeneratedAutomatically(const char *s)
{
  QCString result("Automatisk genereret af Lumenta");
  // A null name drops the whole " for ..." part, giving "Automatisk genereret af Lumenta ud fra
  // kildekoden." Only null is tested, so an empty name still adds the " for ". The call to text()
  // also makes the expression valid, since a literal and a plain char pointer cannot be added in
  // C++.
  if (s) result += " for " + text(s);
  result += " ud fra kildekoden.";
  return result;
}
QCString DK::trEnumName() { return "enumerationsnavn"; }
QCString DK::trEnumValue() { return "enumerationsværdi"; }
QCString DK::trDefinedIn() { return "defineret i"; }
QCString DK::trModules() { return "Moduler"; }
QCString DK::trClassHierarchy() { return "Klassehierarki"; }
QCString DK::trCompoundList() { return optimizeForC() ? "Datastrukturer" : "Oversigt over sammensatte typer"; }
QCString DK::trFileList() { return "Filoversigt"; }
QCString DK::trCompoundMembers() { return optimizeForC() ? "Data-felter" : "Felter i sammensatte typer"; }
QCString DK::trFileMembers() { return optimizeForC() ? "Globale symboler" : "Placering i filer"; }
QCString DK::trRelatedPages() { return "Relaterede sider"; }
QCString DK::trExamples() { return "Eksempler"; }
QCString DK::trSearch() { return "Søg"; }
QCString DK::trClassHierarchyDescription()
{
  return "Denne nedarvningsliste er sorteret næsten - men ikke nødvendigvis helt - alfabetisk:";
}
// The flag goes to listOfAll together with the qualifier "dokumenterede ", and no test is made
// here. The opening and the qualifier both end in a space, so the pieces can be joined as they
// are.
QCString DK::trFileListDescription(bool extractAll)
{
  return listOfAll("Her er en liste over alle ", extractAll, "dokumenterede ", "filer med korte beskrivelser:");
}
QCString DK::trCompoundListDescription()
{
  return optimizeForC() ? "Her er datastrukturerne med korte beskrivelser:"
                        : "Her er klasserne, datastrukturerne, unionerne og grænsefladerne med korte beskrivelser:";
}
// Two independent settings are combined: optimizeForC chooses the vocabulary, extractAll chooses
// where the links are said to lead. That gives four different endings after " med links til ".
QCString DK::trCompoundMembersDescription(bool extractAll)
{
  QCString result = listOfAll("Her er en liste over alle ", extractAll, "dokumenterede ",
                              optimizeForC() ? "felter i datastrukturer og unioner" : "klassemedlemmer");
  result += " med links til ";
  // With extractAll the links lead to the compounds the members belong to, otherwise to the
  // documentation of each member. For extractAll with C wording, the sentence ends "felter i
  // datastrukturer og unioner med links til de datastrukturer/unioner, de hører til:".
  if (extractAll)
    result += optimizeForC() ? "de datastrukturer/unioner, de hører til:" : "de klasser, de hører til:";
  else
    result += optimizeForC() ? "datastruktur/unions-dokumentationen for hvert felt:"
                             : "klassedokumentationen for hvert medlem:";
  return result;
}
// Follows the same pattern as trCompoundMembersDescription, but optimizeForC affects only the list
// of things named, not the ending about links.
QCString DK::trFileMembersDescription(bool extractAll)
{
  QCString result =
      listOfAll("Her er en liste over alle ", extractAll, "dokumenterede ",
                optimizeForC() ? "funktioner, variable, #defines, enumerationer og typedefinitioner" : "fil-medlemmer");
  // This fragment brings its own leading comma and its trailing space, so the text before it must
  // end without either. With extractAll set, the sentence closes ", med links til de filer, de
  // tilhører:".
  result += ", med links til ";
  result += extractAll ? "de filer, de tilhører:" : "deres dokumentation:";
  return result;
}
QCString DK::trExamplesDescription() { return "Her er en liste over alle eksempler:"; }
QCString DK::trRelatedPagesDescription() { return "Her er en liste over alle relaterede dokumentationssider:"; }
QCString DK::trModulesDescription() { return "Her er en liste over alle moduler:"; }
QCString DK::trDocumentation() { return "Dokumentation"; }
QCString DK::trModuleIndex() { return "Modul-indeks"; }
QCString DK::trHierarchicalIndex() { return "Hierarkisk indeks"; }
QCString DK::trCompoundIndex()
{
  return optimizeForC() ? "Indeks over datastrukturer" : "Indeks over sammensatte typer";
}
QCString DK::trFileIndex() { return "Fil-indeks"; }
QCString DK::trModuleDocumentation() { return "Modul-dokumentation"; }
QCString DK::trClassDocumentation() { return optimizeForC() ? "Datastruktur-documentation" : "Klasse-dokumentation"; }
QCString DK::trFileDocumentation() { return "Fil-dokumentation"; }
QCString DK::trExampleDocumentation() { return "Eksempel-dokumentation"; }
QCString DK::trPageDocumentation() { return "Side-dokumentation"; }
QCString DK::trReferenceManual() { return "Referencemanual"; }
QCString DK::trDefines() { return "#Defines"; }
QCString DK::trFuncProtos() { return "Funktionsprototyper"; }
QCString DK::trTypedefs() { return "Typedefinitioner"; }
QCString DK::trEnumerations() { return "Enumerationer"; }
QCString DK::trFunctions() { return "Funktioner"; }
QCString DK::trVariables() { return "Variable"; }
QCString DK::trEnumerationValues() { return "Enumerationsværdier"; }
QCString DK::trDefineDocumentation() { return "#Define-dokumentation"; }
QCString DK::trFunctionPrototypeDocumentation() { return "Dokumentation af funktionsprototyper"; }
QCString DK::trTypedefDocumentation() { return "Dokumentation af typedefinitioner"; }
QCString DK::trEnumerationTypeDocumentation() { return "Dokumentation af enumerations-typer"; }
QCString DK::trFunctionDocumentation() { return "Funktions-dokumentation"; }
QCString DK::trVariableDocumentation() { return "Variabel-dokumentation"; }
QCString DK::trCompounds() { return optimizeForC() ? "Datastrukturer" : "Sammensatte typer"; }
// The sentence is deliberately open: it stops at "af" (by), with no full stop or trailing space,
// so that the name of the generator can follow. Whoever places the text has to add the space.
QCString DK::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = "Genereret " + text(date);
  // The project part is optional. A date of "1 Jan" with a null project name gives "Genereret 1
  // Jan af", and with the name "Foo" it gives "Genereret 1 Jan for Foo af".
  if (projName) result += " for " + text(projName);
  result += " af";
  return result;
}
QCString DK::trWrittenBy() { return "skrevet af"; }
QCString DK::trClassDiagram(const char *clName) { return "Stamtræ for " + text(clName) + ":"; }
QCString DK::trForInternalUseOnly() { return "Kun til intern brug."; }
QCString DK::trWarning() { return "Advarsel"; }
QCString DK::trVersion() { return "Version"; }
QCString DK::trDate() { return "Dato"; }
QCString DK::trReturns() { return "Returnerer"; }
QCString DK::trSeeAlso() { return "Se også"; }
QCString DK::trParameters() { return "Parametre"; }
QCString DK::trExceptions() { return "Undtagelser"; }
QCString DK::trGeneratedBy() { return "Genereret af"; }
QCString DK::trNamespaceList() { return "Oversigt over namespaces"; }
QCString DK::trNamespaceListDescription(bool extractAll)
{
  return listOfAll("Her er en liste over alle ", extractAll, "dokumenterede ", "namespaces med korte beskrivelser:");
}
QCString DK::trFriends() { return "Friends"; }
QCString DK::trRelatedFunctionDocumentation() { return "Dokumentation af friends og af relaterede funktioner"; }
// Builds a page title as one hyphenated Danish compound after the name. For "Foo", the word
// "Klasse-" and isTemplate true, the steps yield "Foo ", "Foo Klasse-", "Foo Klasse-skabelon-" and
// finally "Foo Klasse-skabelon-reference". Every part except the last therefore has to end in a
// hyphen.
QCString DK::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  QCString result = text(clName) + " ";
  result += compoundWord(compType, KindUse::Reference);
  if (isTemplate) result += "skabelon-";
  result += "reference";
  return result;
}
QCString DK::trFileReference(const char *fileName) { return text(fileName) + " filreference"; }
QCString DK::trNamespaceReference(const char *namespaceName) { return text(namespaceName) + " namespace-reference"; }
QCString DK::trPublicMembers() { return "Offentlige metoder"; }
QCString DK::trPublicSlots() { return "Offentlige slots"; }
QCString DK::trSignals() { return "Signaler"; }
QCString DK::trStaticPublicMembers() { return "Statiske, offentlige metoder"; }
QCString DK::trProtectedMembers() { return "Beskyttede metoder"; }
QCString DK::trProtectedSlots() { return "Beskyttede slots"; }
QCString DK::trStaticProtectedMembers() { return "Statiske, beskyttede metoder"; }
QCString DK::trPrivateMembers() { return "Private metoder"; }
QCString DK::trPrivateSlots() { return "Private slots"; }
QCString DK::trStaticPrivateMembers() { return "Statiske, private metoder"; }
// Supplies the middle of all six inheritance and implementation sentences, from trInheritsList to
// trImplementedInList, so a change to the separators reaches every one of them. The separators
// include their own spaces; the callers add only the opening words and the closing full stop.
QCString DK::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " og "); }
// The list sentences go through the interface, as the English ones do.
QCString DK::trInheritsList(int numEntries) { return "Nedarver " + trWriteList(numEntries) + "."; }
QCString DK::trInheritedByList(int numEntries) { return "Nedarvet af " + trWriteList(numEntries) + "."; }
QCString DK::trReimplementedFromList(int numEntries)
{
  return "Overskriver metode fra " + trWriteList(numEntries) + ".";
}
QCString DK::trReimplementedInList(int numEntries) { return "Reimplementeret i " + trWriteList(numEntries) + "."; }
QCString DK::trNamespaceMembers() { return "Namespace-medlemmer"; }
QCString DK::trNamespaceMemberDescription(bool extractAll)
{
  QCString result =
      listOfAll("Her er en liste over alle ", extractAll, "dokumenterede ", "namespace-medlemmer med links til ");
  result += extractAll ? "namespace-dokumentationen for hvert medlem:" : "det namespace, de hører til:";
  return result;
}
QCString DK::trNamespaceIndex() { return "Namespace-indeks"; }
QCString DK::trNamespaceDocumentation() { return "Namespace-dokumentation"; }
QCString DK::trNamespaces() { return "Namespaces"; }
// Makes a sentence that introduces a list of source files, hence the closing colon. With the word
// "klasse" and single true it reads "Dokumentationen for denne klasse blev genereret ud fra
// filen:".
QCString DK::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("Dokumentationen for denne ");
  result += compoundWord(compType, KindUse::FromFiles);
  result += " blev genereret ud fra fil";
  // Danish marks the definite form with an ending, so "fil" is completed to "filen:" for one file
  // and to "filerne:" for several.
  result += single ? "en:" : "erne:";
  return result;
}
QCString DK::trAlphabeticalList() { return "Alfabetisk oversigt"; }
QCString DK::trReturnValues() { return "Returværdier"; }
QCString DK::trMainPage() { return "Hovedside"; }
QCString DK::trPageAbbreviation() { return "s."; }
// The numbered markers stay in the returned text and are not filled in here. In this sentence @0
// stands at the line number and @1 at the file, so a rewording may move the markers but must not
// swap their numbers.
QCString DK::trDefinedAtLineInSourceFile() { return "Defineret på linje @0 i filen @1."; }
// With no line number in the sentence, the file takes marker @0 here, not @1 as in
// trDefinedAtLineInSourceFile.
QCString DK::trDefinedInSourceFile() { return "Defineret i filen @0."; }
QCString DK::trDeprecated() { return "Frarådes - fortidslevn"; }
QCString DK::trCollaborationDiagram(const char *clName) { return "Samarbejdsdiagram for " + text(clName) + ":"; }
QCString DK::trInclDepGraph(const char *fName) { return "Inklusions-afhængighedsgraf for " + text(fName) + ":"; }
QCString DK::trConstructorDocumentation() { return "Dokumentation af konstruktører og destruktører"; }
QCString DK::trGotoSourceCode() { return "Hop til denne fils kildekode."; }
QCString DK::trGotoDocumentation() { return "Hop til denne fils dokumentation."; }
QCString DK::trPrecondition() { return "Forudsætninger (precondition)"; }
QCString DK::trPostcondition() { return "Resultat (postcondition)"; }
QCString DK::trInvariant() { return "Invariant"; }
QCString DK::trInitialValue() { return "Startværdi:"; }
QCString DK::trCode() { return "kildekode"; }
QCString DK::trGraphicalHierarchy() { return "Grafisk klassehierarki"; }
QCString DK::trGotoGraphicalHierarchy() { return "Hop til det grafiske klassehierarki"; }
QCString DK::trGotoTextualHierarchy() { return "Hop til det tekstuelle klassehierarki"; }
QCString DK::trPageIndex() { return "Sideindeks"; }
QCString DK::trNote() { return "Note"; }
QCString DK::trPublicTypes() { return "Offentlige typer"; }
QCString DK::trPublicAttribs() { return optimizeForC() ? "Datafelter" : "Offentlige attributter"; }
QCString DK::trStaticPublicAttribs() { return "Statiske, offentlige attributter"; }
QCString DK::trProtectedTypes() { return "Beskyttede typer"; }
QCString DK::trProtectedAttribs() { return "Beskyttede attributter"; }
QCString DK::trStaticProtectedAttribs() { return "Statiske, beskyttede attributter"; }
QCString DK::trPrivateTypes() { return "Private typer"; }
QCString DK::trPrivateAttribs() { return "Private attributter"; }
QCString DK::trStaticPrivateAttribs() { return "Statiske, private attributter"; }
QCString DK::trTodo() { return "Todo"; }
QCString DK::trTodoList() { return "Todo-liste"; }
QCString DK::trReferencedBy() { return "Refereret til af"; }
QCString DK::trRemarks() { return "Bemærkninger"; }
QCString DK::trAttention() { return "OBS"; }
QCString DK::trInclByDepGraph()
{
  return "Denne graf viser, hvilke filer der direkte eller indirekte inkluderer denne fil:";
}
QCString DK::trSince() { return "Siden"; }
QCString DK::trLegendTitle() { return "Graf-forklaring"; }
// Returns a whole help page as documentation source: HTML mixed with commands such as \code and
// \c, which is why the backslashes are doubled in the literals. The sample between \code and
// \endcode is text as well, so its comment marks and line breaks must survive editing. The one
// variable part is the image extension: if DOT_IMAGE_FORMAT holds "png", the image source becomes
// "graph_legend.png". The 240 in the sentence about MAX_DOT_GRAPH_HEIGHT is fixed wording and is
// not read from the options.
QCString DK::trLegendDocs()
{
  return "Denne side forklarer, hvordan man skal fortolke de grafer, der genereres af lumenta.<p>\n"
         "Tag følgende eksempel:\n"
         "\\code\n"
         "/*! Klasse der er usynlig pg.a. beskæring */\n"
         "class Invisible { };\n\n"
         "/*! Beskåret klasse: nedarvningsrelation er skjult */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Klasse der ikke er dokumenteret med lumenta-kommentarer */\n"
         "class Undocumented { };\n\n"
         "/*! Klasse der nedarves fra offentligt */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! En skabelonklasse */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Klasse der nedarves fra beskyttet */\n"
         "class ProtectedBase { };\n\n"
         "/*! Klasse der nedarves fra privat */\n"
         "class PrivateBase { };\n\n"
         "/*! Klasse der bruges af den nedarvede klasse */\n"
         "class Used { };\n\n"
         "/*! Klasse der nedarver en masse andre klasser */\n"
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
         "Hvis \\c MAX_DOT_GRAPH_HEIGHT i konfigurationsfilen er sat til 240, vil dette resultere i "
         "følgende graf:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "Kasserne i ovenstående graf har følgende betydning:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%En udfyldt sort kasse repræsenterer den datastruktur eller klasse, som grafen er "
         "genereret for.</li>\n"
         "<li>%En kasse med sort kant betegner en dokumenteret datastruktur eller klasse.</li>\n"
         "<li>%En kasse med grå kant betegner en udokumenteret datastruktur eller klasse.</li>\n"
         "<li>%En kasse med rød kant betegner en dokumenteret datastruktur eller klasse, for hvilken ikke "
         "alle nedarvnings- og indeholdelses-relationer er vist. En graf beskæres, hvis den fylder mere "
         "end de specificerede dimensioner.</li>\n"
         "</ul>\n"
         "<p>\n"
         "Pilene har følgende betydning:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%En mørkeblå pil viser en offentlig nedarvningsrelation mellem to klasser.</li>\n"
         "<li>%En mørkegrøn pil viser en beskyttet nedarvningsrelation.</li>\n"
         "<li>%En mørkerød pil viser en privat nedarvningsrelation.</li>\n"
         "<li>%En lilla, stiplet pil bruges, når en klasse er indeholdt i eller benyttes af en anden "
         "klasse. Ved pilen står navnet på den eller de variable, gennem hvilke den klasse, pilen peger "
         "på, kan tilgås.</li>\n"
         "<li>%En gul, stiplet pil viser forholdet mellem en skabelonklasse og den instans, der er lavet "
         "ud fra den. Ved pilen står skabelonparametrene for instansen.</li>\n"
         "</ul>\n";
}
QCString DK::trLegend() { return "forklaring til graf"; }
QCString DK::trTest() { return "Test"; }
QCString DK::trTestList() { return "Testliste"; }
QCString DK::trDCOPMethods() { return "DCOP-metoder"; }
QCString DK::trProperties() { return "Egenskaber"; }
QCString DK::trPropertyDocumentation() { return "Egenskabsdokumentation"; }
QCString DK::trClasses() { return optimizeForC() ? "Datastrukturer" : "Klasser"; }
QCString DK::trPackage(const char *name) { return "Pakke " + text(name); }
QCString DK::trPackageList() { return "Pakkeoversigt"; }
QCString DK::trPackageListDescription()
{
  return "Her er en liste over pakkerne, med korte beskrivelser (hvis en sådan findes):";
}
QCString DK::trPackages() { return "Pakker"; }
QCString DK::trDefineValue() { return "Værdi:"; }
QCString DK::trBug() { return "Kendte fejl"; }
QCString DK::trBugList() { return "Liste over kendte fejl"; }
// Windows code page 1252 has the same codes as ISO-8859-1 for the Danish letters, so this value
// belongs with the one from idLanguageCharset and should change along with it.
QCString DK::trRTFansicp() { return "1252"; }
QCString DK::trRTFCharSet() { return "0"; }
QCString DK::trRTFGeneralIndex() { return "Indeks"; }
// The base already ends in "e", so the plural needs only "r": "klasse" becomes "klasser". The same
// holds for "gruppe" and "side", while words such as "fil" take the full "er".
QCString DK::trClass(bool first_capital, bool singular) { return createNoun(first_capital, singular, "klasse", "r"); }
QCString DK::trFile(bool first_capital, bool singular) { return createNoun(first_capital, singular, "fil", "er"); }
QCString DK::trNamespace(bool first_capital, bool singular)
{
  return createNoun(first_capital, singular, "namespace", "s");
}
QCString DK::trGroup(bool first_capital, bool singular) { return createNoun(first_capital, singular, "gruppe", "r"); }
QCString DK::trPage(bool first_capital, bool singular) { return createNoun(first_capital, singular, "side", "r"); }
// The suffix is "mer" because Danish doubles the final consonant here and createNoun can only
// append, never alter the base.
QCString DK::trMember(bool first_capital, bool singular)
{
  return createNoun(first_capital, singular, "medlem", "mer");
}
QCString DK::trGlobal(bool first_capital, bool singular) { return createNoun(first_capital, singular, "global", "e"); }
QCString DK::trAuthor(bool first_capital, bool singular)
{
  return createNoun(first_capital, singular, "forfatter", "e");
}
QCString DK::trReferences() { return "Indeholder referencer til"; }
QCString DK::trImplementedFromList(int numEntries) { return "Implementerer " + trWriteList(numEntries) + "."; }
QCString DK::trImplementedInList(int numEntries) { return "Implementeret i " + trWriteList(numEntries) + "."; }
QCString DK::trRTFTableOfContents() { return "Indholdsfortegnelse"; }
QCString DK::trDeprecatedList() { return "Liste over fortidslevn, hvis brug frarådes"; }
QCString DK::trEvents() { return "Begivenheder"; }
QCString DK::trEventDocumentation() { return "Begivenhedsdokumentation"; }
QCString DK::trPackageTypes() { return "Pakke-typer"; }
QCString DK::trPackageMembers() { return "Pakke-metoder"; }
QCString DK::trStaticPackageMembers() { return "Statiske pakke-metoder"; }
QCString DK::trPackageAttribs() { return "Pakke-attributter"; }
QCString DK::trStaticPackageAttribs() { return "Statiske pakke-attributter"; }
QCString DK::trAll() { return "Alle"; }
QCString DK::trCallGraph() { return "Her er kald-grafen for denne funktion:"; }
QCString DK::trSearchForIndex() { return "Søg efter"; }
QCString DK::trSearchResultsTitle() { return "Søgeresultater"; }
// Zero and one get sentences of their own, because the Danish noun and the surrounding wording
// change with the number. Any other value, for instance 5, falls through to the plural sentence.
QCString DK::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Beklager - ingen dokumenter passede til din forespørgsel.";
  if (numDocuments == 1) return "Fandt <b>1</b> dokument, der passer til din forespørgsel.";
  // The count itself is not inserted: $num is returned literally, as a placeholder inside the bold
  // tags, and has to keep that spelling in any rewording.
  return "Fandt <b>$num</b> dokumenter, der passer til din forespørgsel. De, der passer bedst, vises først.";
}
QCString DK::trSearchMatches() { return "Fundne ord:"; }
// The parameter is a non-const reference, so a caller needs a QCString variable and cannot pass a
// literal or a temporary. It is only read here. As it is a string object already, it can be added
// to the literal without text().
QCString DK::trSourceFile(QCString &filename) { return "Kildefilen " + filename; }
QCString DK::trDirIndex() { return "Katalogstruktur"; }
QCString DK::trDirDocumentation() { return "Katalog-dokumentation"; }
QCString DK::trDirectories() { return "Kataloger"; }
QCString DK::trDirDescription()
{
  return "Denne katalogstruktur er sorteret næsten - men ikke nødvendigvis helt - alfabetisk:";
}
QCString DK::trDirReference(const char *dirName) { return "Indhold af kataloget " + text(dirName); }
QCString DK::trDir(bool first_capital, bool singular) { return createNoun(first_capital, singular, "katalog", "er"); }
QCString DK::trOverloadText()
{
  return "Dette er en overdefineret medlemsfunktion, defineret af bekvemmelighedshensyn. Den adskiller "
         "sig kun fra den ovenstående funktion i, hvilke argumenter den tager.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString DK::trCallerGraph() { return "Her er kalder-grafen for denne funktion:"; }
QCString DK::trEnumerationValueDocumentation() { return "Dokumentation af enumerations-værdier"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString DK::trMemberFunctionDocumentationFortran() { return "Dokumentation af medlemsfunktioner/subrutiner"; }
// The Fortran variants have one fixed wording each and do not ask optimizeForC, unlike their
// general counterparts such as trCompoundList. Choosing between the two sets is left to the
// caller.
QCString DK::trCompoundListFortran() { return "Oversigt over datatyper"; }
QCString DK::trCompoundMembersFortran() { return "Datafelter"; }
QCString DK::trCompoundListDescriptionFortran() { return "Her er datatyperne med korte beskrivelser:"; }
QCString DK::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = listOfAll("Her er en liste af alle ", extractAll, "dokumenteret ", "datatype medlemmer");
  result += " med links til ";
  result += extractAll ? "de datatyper som de tilhører:" : "data strukturer dokumenteret for hver medlem";
  return result;
}
QCString DK::trCompoundIndexFortran() { return "Datatype-indeks"; }
QCString DK::trTypeDocumentation() { return "Datatype-dokumentation"; }
QCString DK::trSubprograms() { return "Funktioner/subrutiner"; }
QCString DK::trSubprogramDocumentation() { return "Funktion/subrutine-dokumentation"; }
QCString DK::trDataTypes() { return "Datatyper"; }
QCString DK::trModulesList() { return "Modulliste"; }
QCString DK::trModulesListDescription(bool extractAll)
{
  return listOfAll("Her er en liste over alle ", extractAll, "dokumenteret ", "moduler med kort beskrivelse:");
}
// Unlike trCompoundReference, this title is made of separate words, and each appended part begins
// with its own space. For "Foo", the word " Modul" and isTemplate true, the result is "Foo Modul
// Template Reference".
QCString DK::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  QCString result = text(clName);
  // No space is added after the name, because the ReferenceFortran column already starts with one;
  // adding another here would double it.
  result += compoundWord(compType, KindUse::ReferenceFortran);
  if (isTemplate) result += " Template";
  result += " Reference";
  return result;
}
QCString DK::trModuleReference(const char *namespaceName) { return text(namespaceName) + " Modulreference"; }
QCString DK::trModulesMembers() { return "Modulmedlemmer"; }
QCString DK::trModulesMemberDescription(bool extractAll)
{
  QCString result = listOfAll("Her er en list over alle ", extractAll, "Dokumentet ", "modulmemlemmer med link til ");
  result += extractAll ? "dokumentation for hvert model medlem:" : "moduler de tilhøre:";
  return result;
}
QCString DK::trModulesIndex() { return "Modulindeks"; }
QCString DK::trModule(bool first_capital, bool singular)
{
  return storedNoun(first_capital, singular, "Modul", "modul", "er");
}
QCString DK::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("The documentation for this ");
  result += compoundWord(compType, KindUse::FromFilesFortran);
  result += " var lavet udfra følgende file";
  result += single ? ":" : "r:";
  return result;
}
// Both stored forms end in "e", so the short suffix "r" fits either of them, giving "Typer" and
// "typer".
QCString DK::trType(bool first_capital, bool singular)
{
  return storedNoun(first_capital, singular, "Type", "type", "r");
}
QCString DK::trSubprogram(bool first_capital, bool singular)
{
  return storedNoun(first_capital, singular, "Subprogram", "subprogram", "er");
}
QCString DK::trTypeConstraints() { return "Type begrænsninger"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString DK::trDirRelation(const char *name) { return text(name) + " Relation"; }
QCString DK::trLoading() { return "Indlæser..."; }
QCString DK::trGlobalNamespace() { return "Globalt Namespace"; }
QCString DK::trSearching() { return "Søger..."; }
QCString DK::trNoMatches() { return "Ingen fund"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString DK::trDirDependency(const char *name) { return "Afhængighedsgraf for " + text(name); }
QCString DK::trFileIn(const char *name) { return "File i " + text(name); }
QCString DK::trIncludesFileIn(const char *name) { return "Inkluderer file i " + text(name); }
// Formats a date with Danish abbreviations in the order weekday, month, day, year. Weekdays count
// from 1 for Monday to 7 for Sunday, and months from 1 to 12. The values 2024, 3, 5, 2, 9, 7, 4
// with includeTime give "Tir Mar 5 2024 09:07:04"; without it the result stops after the year.
QCString DK::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                        bool includeTime)
{
  static const char *const days[] = {"Man", "Tir", "Ons", "Tor", "Fre", "Lør", "Søn"};
  static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                       "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // Both bounds are tested before the table is indexed, and the index is one less than the month:
  // 12 reads months[11], "Dec", while 0 and 13 both give "?".
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  // The day and the year are printed as passed, without padding or a range check, so only the two
  // names are protected against odd values.
  sdate.sprintf("%s %s %d %d", dayName, monthName, day, year);
  if (includeTime)
  {
    // The time needs a string of its own because sprintf replaces the content of the string it is
    // called on; using sdate again would lose the date.
    QCString stime;
    // The leading space separates the time from the year and is present only when a time is added,
    // so a bare date has no trailing space. The precision .2 pads to two digits, turning 7 into
    // "07".
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString DK::trCiteReferences() { return "Bibliografiske referencer"; }
QCString DK::trCopyright() { return "Copyright"; }
// Ends in a colon, as trCollaborationDiagram and trInclDepGraph do for their graphs, whereas
// trDirDependency returns a similar phrase without one, so the two are not interchangeable.
QCString DK::trDirDepGraph(const char *name) { return "Afhængighedsgraf for katalog " + text(name) + ":"; }
