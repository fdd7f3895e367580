/*
 * Supplies the Dutch wording that goes into generated documentation: headings, list introductions,
 * sentences about classes and files, the graph legend, search messages and dates. Most methods
 * return a fixed literal; those that take input build a QCString from literals, their arguments
 * and a few shared helpers. Introductions that depend on the extraction flag go through listOf,
 * while the "generated from" sentences run from fromFiles to compoundPhrase and filesEnding. Names
 * enter through text(), singular and plural nouns through noun(), and lists through trWriteList.
 * No method body here writes to a member or a global, so the texts can be asked for in any order;
 * only the legend reads an option.
 */
#include "translator/translator_nl.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// The class is used without the recoding wrapper, so its literals are the
// output's own UTF-8 although it declares ISO-8859-1; "ë" and "ï" are the
// letters themselves, never HTML entities, because every output escapes
// the texts it is given. No text depends on OPTIMIZE_OUTPUT_FOR_C.

using NL = TranslatorDutch;

// The lead, "gedocumenteerde " unless everything is extracted, then the rest.
static QCString listOf(const char *lead, bool extractAll, const char *rest)
{
  // The pieces are joined with nothing between them, so lead has to end in a space and rest has to
  // start with a word. With lead "Hieronder volgt de lijst met alle ", extractAll false and rest
  // "bestanden, ..." the result is "Hieronder volgt de lijst met alle gedocumenteerde bestanden,
  // ..."; with extractAll true the adjective drops out and the spacing still fits.
  QCString result(lead);
  // The test is negated: the word for "documented" narrows the list only when undocumented items
  // are left out. The adjective carries its own trailing space, so nothing is left behind when it
  // is skipped.
  if (!extractAll) result += "gedocumenteerde ";
  result += rest;
  return result;
}

// Gives the kind word for a page title. Each word starts with a space, so a caller can append it
// straight after a name or after " Template", and an empty result leaves no stray space. The
// pointers refer to string literals, which live for the whole run, so nobody frees them.
static const char *compoundWord(CompoundTypeScope::CompoundType compType, bool fortran)
{
  switch (compType)
  {
    // The Fortran flag changes only two words here: a class is titled as a module and a struct as
    // a type. The other kinds read the same in both modes.
    case CompoundTypeScope::Class: return fortran ? " Module" : " Class";
    case CompoundTypeScope::Struct: return fortran ? " Type" : " Struct";
    case CompoundTypeScope::Union: return " Union";
    case CompoundTypeScope::Interface: return " Interface";
    case CompoundTypeScope::Protocol: return " Protocol";
    case CompoundTypeScope::Category: return " Category";
    case CompoundTypeScope::Exception: return " Exception";
    // A kind without a case gets no word, so a title for "Foo" becomes "Foo Referentie". Because
    // of this default, a value newly added to CompoundType can go unnoticed by the compiler; it
    // needs a case here and another in compoundPhrase.
    default: return "";
  }
}

// Gives the kind as it stands inside a sentence, together with its demonstrative. Dutch uses
// "deze" for common-gender nouns and "dit" for neuter ones, so the two words have to be chosen as
// a pair; "deze" put in front of "type" or "interface" would be ungrammatical.
static const char *compoundPhrase(CompoundTypeScope::CompoundType compType, bool fortran)
{
  switch (compType)
  {
    // Fortran changes the gender as well as the noun for structs: "deze struct" turns into "dit
    // type". A shared prefix in the caller could therefore not replace these full phrases.
    case CompoundTypeScope::Class: return fortran ? "deze module" : "deze klasse";
    case CompoundTypeScope::Struct: return fortran ? "dit type" : "deze struct";
    case CompoundTypeScope::Union: return "deze union";
    case CompoundTypeScope::Interface: return "dit interface";
    case CompoundTypeScope::Protocol: return "dit protocol";
    case CompoundTypeScope::Category: return fortran ? "deze category" : "deze categorie";
    case CompoundTypeScope::Exception: return fortran ? "deze exception" : "deze exceptie";
    default: return "";
  }
}

// "het volgende bestand:" or "de volgende bestanden:".
static QCString filesEnding(bool single)
{
  // "Bestand" is neuter, so the singular takes "het", while every Dutch plural takes "de". The
  // article and the ending below test the same flag and have to agree.
  QCString result(single ? "het" : "de");
  result += " volgende bestand";
  // The stem "bestand" is already in the result, so the plural adds only "en". The colon comes
  // with the ending in both forms, which is why callers add no punctuation of their own.
  result += single ? ":" : "en:";
  return result;
}

// Builds the sentence behind trGeneratedFromFiles and trGeneratedFromFilesFortran, so a change of
// wording reaches both. The literal parts hold the spaces around the phrase, and filesEnding
// closes the sentence with its colon.
static QCString fromFiles(CompoundTypeScope::CompoundType compType, bool fortran, bool single)
{
  QCString result("De documentatie voor ");
  result += compoundPhrase(compType, fortran);
  result += " is gegenereerd op grond van ";
  result += filesEnding(single);
  return result;
}

// ---- identification -------------------------------------------------------

QCString NL::idLanguage() { return "dutch"; }
// The backslash is doubled because this is a C++ literal; the output gets one. The babel option
// selects Dutch hyphenation and Dutch names for LaTeX's own headings, which do not come from the
// texts in this class. The newline ends the command, so that whatever is written next starts on a
// fresh line.
QCString NL::latexLanguageSupportCommand() { return "\\usepackage[dutch]{babel}\n"; }
QCString NL::idLanguageCharset() { return "iso-8859-1"; }

// ---- base texts -----------------------------------------------------------

QCString NL::trRelatedFunctions() { return "Gerelateerde functies"; }
QCString NL::trRelatedSubscript() { return "(Merk op dat dit geen member functies zijn.)"; }
QCString NL::trDetailedDescription() { return "Gedetailleerde Beschrijving"; }
QCString NL::trMemberTypedefDocumentation() { return "Documentatie van type definitie members"; }
QCString NL::trMemberEnumerationDocumentation() { return "Documentatie van enumeratie members"; }
QCString NL::trMemberFunctionDocumentation() { return "Documentatie van functie members"; }
QCString NL::trMemberDataDocumentation() { return "Documentatie van data members"; }
QCString NL::trMore() { return "Meer..."; }
QCString NL::trListOfAllMembers() { return "Lijst van alle members"; }
QCString NL::trMemberList() { return "Member Lijst"; }
// Left open at the end, without punctuation, so that a name can follow it.
// trIncludingInheritedMembers begins with a comma for the same reason and continues the sentence
// after that name.
QCString NL::trThisIsTheListOfAllMembers() { return "Dit is de complete lijst van alle members voor"; }
QCString NL::trIncludingInheritedMembers() { return ", inclusief alle overgeërfde members."; }
QCString NL::trGeneratedAutomatically(const char *s)
{
  QCString result("Automatisch gegenereerd door Lumenta");
  // A null name drops the whole " voor ..." part, including its leading space, and the sentence
  // closes up: "... door" plus the product name is then followed directly by " uit de
  // programmatekst.". Only the pointer is tested, so an empty but non-null string still adds "
  // voor ".
  if (s) result += " voor " + text(s);
  result += " uit de programmatekst.";
  return result;
}
QCString NL::trEnumName() { return "enum naam"; }
QCString NL::trEnumValue() { return "enum waarde"; }
QCString NL::trDefinedIn() { return "gedefinieerd in"; }
QCString NL::trModules() { return "Modules"; }
QCString NL::trClassHierarchy() { return "Klasse Hiërarchie"; }
QCString NL::trCompoundList() { return "Klasse Lijst"; }
QCString NL::trFileList() { return "Bestandslijst"; }
QCString NL::trCompoundMembers() { return "Klasse Members"; }
QCString NL::trFileMembers() { return "Bestand members"; }
QCString NL::trRelatedPages() { return "Gerelateerde pagina's"; }
QCString NL::trExamples() { return "Voorbeelden"; }
QCString NL::trSearch() { return "Zoeken"; }
QCString NL::trClassHierarchyDescription() { return "Deze inheritance lijst is min of meer alfabetisch gesorteerd:"; }
QCString NL::trFileListDescription(bool extractAll)
{
  // The flag affects just the adjective here; the rest of the sentence is the same either way. The
  // methods that also mention links use the flag a second time, to pick their last words.
  return listOf("Hieronder volgt de lijst met alle ", extractAll, "bestanden, elk met een korte beschrijving:");
}
QCString NL::trCompoundListDescription()
{
  return "Hieronder volgen de klassen, structs en unions met voor elk een korte beschrijving:";
}
QCString NL::trCompoundMembersDescription(bool extractAll)
{
  // The sentence is built in two steps. listOf stops after "met links naar ", whose trailing space
  // has to stay, and the next statement appends the target of the links with the final colon.
  QCString result = listOf("Hieronder volgt de lijst met alle ", extractAll, "klasse members met links naar ");
  result += extractAll ? "de klassen waartoe ze behoren:" : "de klasse documentatie voor elke member:";
  return result;
}
QCString NL::trFileMembersDescription(bool extractAll)
{
  QCString result = listOf("Hieronder volgt de lijst met alle ", extractAll, "bestand members met links naar ");
  result += extractAll ? "de bestand's documentatie voor elke member:" : "de bestanden waartoe ze behoren:";
  return result;
}
QCString NL::trExamplesDescription() { return "Hieronder volgt de lijst met alle voorbeelden:"; }
QCString NL::trRelatedPagesDescription()
{
  return "Hieronder volgt de lijst met alle pagina's die gerelateerde documentatie bevatten:";
}
QCString NL::trModulesDescription() { return "Hieronder volgt de lijst met alle modules:"; }
QCString NL::trDocumentation() { return "Documentatie"; }
QCString NL::trModuleIndex() { return "Module Index"; }
QCString NL::trHierarchicalIndex() { return "Hiërarchische Index"; }
QCString NL::trCompoundIndex() { return "Klasse Index"; }
QCString NL::trFileIndex() { return "Bestand Index"; }
QCString NL::trModuleDocumentation() { return "Module Documentatie"; }
QCString NL::trClassDocumentation() { return "Klassen Documentatie"; }
QCString NL::trFileDocumentation() { return "Bestand Documentatie"; }
QCString NL::trExampleDocumentation() { return "Documentatie van voorbeelden"; }
QCString NL::trPageDocumentation() { return "Documentatie van gerelateerde pagina's"; }
QCString NL::trReferenceManual() { return "Naslagwerk"; }
QCString NL::trDefines() { return "Macros"; }
QCString NL::trFuncProtos() { return "Functie Prototypes"; }
QCString NL::trTypedefs() { return "Typedefs"; }
QCString NL::trEnumerations() { return "Enumeraties"; }
QCString NL::trFunctions() { return "Functies"; }
QCString NL::trVariables() { return "Variabelen"; }
QCString NL::trEnumerationValues() { return "Enumeratie waarden"; }
QCString NL::trDefineDocumentation() { return "Documentatie van macro's"; }
QCString NL::trFunctionPrototypeDocumentation() { return "Documentatie van functie Prototypes"; }
QCString NL::trTypedefDocumentation() { return "Documentatie van typedefs"; }
QCString NL::trEnumerationTypeDocumentation() { return "Documentatie van enumeratie types"; }
QCString NL::trFunctionDocumentation() { return "Documentatie van functies"; }
QCString NL::trVariableDocumentation() { return "Documentatie van variabelen"; }
QCString NL::trCompounds() { return "Klassen"; }
QCString NL::trGeneratedAt(const char *date, const char *projName)
{
  // text() yields a string object, which is what makes the + on a literal legal. The date is
  // placed as received, without a null test in this method, unlike the project name.
  QCString result = "Gegenereerd op " + text(date);
  // A null project name leaves out " voor ..." and gives "Gegenereerd op", the date and " door".
  // The sentence ends on "door" (by) with no full stop or space, so that the name of the generator
  // can follow.
  if (projName) result += " voor " + text(projName);
  result += " door";
  return result;
}
QCString NL::trWrittenBy() { return "geschreven door"; }
QCString NL::trClassDiagram(const char *clName) { return "Klasse diagram voor " + text(clName); }
QCString NL::trForInternalUseOnly() { return "Alleen voor intern gebruik."; }
QCString NL::trWarning() { return "Waarschuwing"; }
QCString NL::trVersion() { return "Versie"; }
QCString NL::trDate() { return "Datum"; }
QCString NL::trReturns() { return "Retourneert"; }
QCString NL::trSeeAlso() { return "Zie ook"; }
QCString NL::trParameters() { return "Parameters"; }
QCString NL::trExceptions() { return "Excepties"; }
QCString NL::trGeneratedBy() { return "Gegenereerd door"; }
QCString NL::trNamespaceList() { return "Namespace Lijst"; }
QCString NL::trNamespaceListDescription(bool extractAll)
{
  return listOf("Hier is een lijst met alle ", extractAll, "namespaces met voor elk een korte beschrijving:");
}
QCString NL::trFriends() { return "Friends"; }
QCString NL::trRelatedFunctionDocumentation() { return "Documentatie van friends en gerelateerde functies"; }
// Title for languages other than Fortran. "Template" comes before the kind word: name "Foo", kind
// Class and isTemplate true give "Foo Template Class Referentie". trCompoundReferenceFortran puts
// these two words in the other order, so the methods cannot simply be merged by passing a flag.
QCString NL::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  QCString result = text(clName);
  if (isTemplate) result += " Template";
  // Passing false picks the non-Fortran words. The call adds its own leading space, or nothing at
  // all for a kind without a word.
  result += compoundWord(compType, false);
  result += " Referentie";
  return result;
}
// text() has to wrap the first operand: two plain character pointers cannot be added in C++, so a
// bare fileName next to the literal would not compile. The same holds for the other methods that
// begin with a name.
QCString NL::trFileReference(const char *fileName) { return text(fileName) + " Bestand Referentie"; }
QCString NL::trNamespaceReference(const char *namespaceName) { return text(namespaceName) + " Namespace Referentie"; }
QCString NL::trPublicMembers() { return "Public Members"; }
QCString NL::trPublicSlots() { return "Public Slots"; }
QCString NL::trSignals() { return "Signals"; }
QCString NL::trStaticPublicMembers() { return "Static Public Members"; }
QCString NL::trProtectedMembers() { return "Protected Members"; }
QCString NL::trProtectedSlots() { return "Protected Slots"; }
QCString NL::trStaticProtectedMembers() { return "Static Protected Members"; }
QCString NL::trPrivateMembers() { return "Private Members"; }
QCString NL::trPrivateSlots() { return "Private Slots"; }
QCString NL::trStaticPrivateMembers() { return "Static Private Members"; }
// Sets the Dutch separators for lists, with " en " (and) as the joining word; both include their
// spaces. The sentences on inheritance, reimplementation and implementation all embed the result
// of this method, so a change here shows up in each of them.
QCString NL::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " en "); }
// The list sentences go through the interface, as the English ones do.
QCString NL::trInheritsList(int numEntries) { return "Erft over van " + trWriteList(numEntries) + "."; }
// The verb belongs to the class being described, not to the listed ones, so the sentence stays
// correct for one entry or many and needs no plural form. The closing full stop is added here,
// since the list itself is placed in the middle of a sentence.
QCString NL::trInheritedByList(int numEntries) { return "Wordt overgeërfd door " + trWriteList(numEntries) + "."; }
QCString NL::trReimplementedFromList(int numEntries)
{
  return "Nieuwe implementatie van " + trWriteList(numEntries) + ".";
}
QCString NL::trReimplementedInList(int numEntries)
{
  return "Opnieuw geïmplementeerd in " + trWriteList(numEntries) + ".";
}
QCString NL::trNamespaceMembers() { return "Namespace members"; }
QCString NL::trNamespaceMemberDescription(bool extractAll)
{
  QCString result = listOf("Hier is een lijst van alle ", extractAll, "namespace members met links naar ");
  result += extractAll ? "de namespace documentatie voor iedere member:" : "de namespaces waartoe ze behoren:";
  return result;
}
QCString NL::trNamespaceIndex() { return "Namespace Index"; }
QCString NL::trNamespaceDocumentation() { return "Namespace Documentatie"; }
QCString NL::trNamespaces() { return "Namespaces"; }
// For kind Struct and single true this gives "De documentatie voor deze struct is gegenereerd op
// grond van het volgende bestand:". With single false the end becomes "de volgende bestanden:".
QCString NL::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  return fromFiles(compType, false, single);
}
QCString NL::trAlphabeticalList() { return "Alphabetical List"; }
QCString NL::trReturnValues() { return "Retour waarden"; }
QCString NL::trMainPage() { return "Hoofd Pagina"; }
QCString NL::trPageAbbreviation() { return "p."; }
// @0 and @1 are markers that stay in the returned text: the line number belongs at @0 and the file
// at @1. A rewording may move them to suit Dutch word order, but has to keep both with their
// numbers, as they are what ties each value to its place.
QCString NL::trDefinedAtLineInSourceFile() { return "De definitie bevindt zich op regel @0 in het bestand @1."; }
// Marker numbers have a meaning only within one text. Here @0 is the file, whereas in
// trDefinedAtLineInSourceFile the file is @1, so a fragment copied from one sentence to the other
// needs its marker changed.
QCString NL::trDefinedInSourceFile() { return "De definitie bevindt zich in het bestand @0."; }
QCString NL::trDeprecated() { return "Verouderd"; }
// The colon is part of the text, as this is a caption for the diagram that follows. The dependency
// and call graph captions also bring their own, so one added by a caller would appear twice.
QCString NL::trCollaborationDiagram(const char *clName) { return "Collaboratie diagram voor " + text(clName) + ":"; }
QCString NL::trInclDepGraph(const char *fName) { return "Include afhankelijkheidsgraaf voor " + text(fName) + ":"; }
QCString NL::trConstructorDocumentation() { return "Constructor & Destructor Documentatie"; }
QCString NL::trGotoSourceCode() { return "Ga naar de broncode van dit bestand."; }
QCString NL::trGotoDocumentation() { return "Ga naar de documentatie van dit bestand."; }
QCString NL::trPrecondition() { return "Pre-conditie"; }
QCString NL::trPostcondition() { return "Post-conditie"; }
QCString NL::trInvariant() { return "Invariant"; }
QCString NL::trInitialValue() { return "Initiële waarde:"; }
QCString NL::trCode() { return "code"; }
QCString NL::trGraphicalHierarchy() { return "Grafische Klasse Hiërarchie"; }
QCString NL::trGotoGraphicalHierarchy() { return "Ga naar de grafische klasse hiërarchie"; }
QCString NL::trGotoTextualHierarchy() { return "Ga naar de tekstuele klasse hiërarchie"; }
QCString NL::trPageIndex() { return "Pagina Index"; }
QCString NL::trNote() { return "Noot"; }
// Access words and "static" stay in English because they are keywords of the documented language;
// only the noun after them is translated. The headings for protected and private items below
// follow the same pattern.
QCString NL::trPublicTypes() { return "Public Typen"; }
QCString NL::trPublicAttribs() { return "Public Attributen"; }
QCString NL::trStaticPublicAttribs() { return "Static Public Attributen"; }
QCString NL::trProtectedTypes() { return "Protected Typen"; }
QCString NL::trProtectedAttribs() { return "Protected Attributen"; }
QCString NL::trStaticProtectedAttribs() { return "Static Protected Attributen"; }
QCString NL::trPrivateTypes() { return "Private Typen"; }
QCString NL::trPrivateAttribs() { return "Private Attributen"; }
QCString NL::trStaticPrivateAttribs() { return "Static Private Attributen"; }
QCString NL::trTodo() { return "Todo"; }
QCString NL::trTodoList() { return "Todo Lijst"; }
QCString NL::trReferencedBy() { return "Wordt aangeroepen door"; }
QCString NL::trRemarks() { return "Opmerkingen"; }
QCString NL::trAttention() { return "Attentie"; }
QCString NL::trInclByDepGraph()
{
  return "Deze graaf geeft aan welke bestanden direct of indirect afhankelijk zijn van dit bestand:";
}
QCString NL::trSince() { return "Sinds"; }
QCString NL::trLegendTitle() { return "Graaf Legenda"; }
// Returns documentation source, not a finished page: the example sits between \code and \endcode,
// and the explanation around it is HTML. The lists after the image describe the graph of exactly
// these example classes, so classes, relations and explanation have to be changed together. For
// instance, the member m_usedClass is there to produce the "uses" arrow, and Templ<int> the arrow
// between a template instance and its template.
QCString NL::trLegendDocs()
{
  // Adjacent literals are joined by the compiler with nothing in between, so every line break in
  // the output has to be written as \n. "Undocumented" opens with a plain comment, without the
  // exclamation mark that makes a documentation comment; adding it would make the class documented
  // and spoil the example. The image name gets its extension from DOT_IMAGE_FORMAT at the moment
  // of the call: the value "png" gives graph_legend.png. That value has to be a string object,
  // since + cannot join two literals.
  return "Deze pagina legt uit hoe de grafen die gegenereerd worden door lumenta geïnterpreteerd moeten "
         "worden.<p>\n"
         "Beschouw het volgende voorbeeld:\n"
         "\\code\n"
         "/*! Onzichtbare klasse vanwege afkappen van de graaf */\n"
         "class Invisible { };\n\n"
         "/*! Afgekapte klasse, overervingsrelatie is verborgen */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Klasse is niet gedocumenteerd met lumenta commentaar */\n"
         "class Undocumented { };\n\n"
         "/*! Klasse met public inheritance */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! A template class */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Klasse met protected inheritance */\n"
         "class ProtectedBase { };\n\n"
         "/*! Klasse met private inheritance */\n"
         "class PrivateBase { };\n\n"
         "/*! Klasse die wordt gebruikt door de klasse Inherited */\n"
         "class Used { };\n\n"
         "/*! Super klasse die overerft van een aantal andere klassen */\n"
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
         "Dit voorbeeld zal resulteren in de volgende graaf:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "De rechthoeken in the bovenstaande graaf hebben de volgende betekenis:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Een gevulde grijze rechthoek stelt de structure of klasse voor, waarvoor de graaf is "
         "gegenereerd.</li>\n"
         "<li>Een rechthoek met een zwarte rand stelt een gedocumenteerde structure of klasse voor.</li>\n"
         "<li>Een rechthoek met een grijze rand stelt een ongedocumenteerde structure of klasse voor.</li>\n"
         "<li>Een rechthoek met een rode rand stelt een gedocumenteerde structure or klasse voor waarvoor "
         "niet alle overervings- of gebruiksrelaties konden worden getoond. Een graaf wordt afgekapt als "
         "hij niet past binnen de gespecificeerde grenzen.</li>\n"
         "</ul>\n"
         "<p>\n"
         "De pijlen hebben de volgende betekenis:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Een donkerblauwe pijl visualiseert een public inheritance relatie tussen twee klassen.</li>\n"
         "<li>Een donkergroene pijl wordt gebruikt voor protected inheritance.</li>\n"
         "<li>Een donkerrode pijl wordt gebruikt voor private inheritance.</li>\n"
         "<li>Een paars gestippelde pijl wordt gebruikt als een klasse gebruikt of bevat wordt door een "
         "andere klasse. De pijl is gelabeld met de variabele(n) die toegang geven tot de aangewezen "
         "klasse of structure.</li>\n"
         "<li>Een geel gestippelde pijl wordt gebruikt om een relatie tussen een template instantie en "
         "een template klasse aan te geven. De pijl is gelabeld met template parameters van de "
         "instantie.</li>\n"
         "</ul>\n";
}
QCString NL::trLegend() { return "legenda"; }
QCString NL::trTest() { return "Test"; }
QCString NL::trTestList() { return "Test Lijst"; }
QCString NL::trDCOPMethods() { return "DCOP Methoden"; }
QCString NL::trProperties() { return "Properties"; }
QCString NL::trPropertyDocumentation() { return "Property Documentatie"; }
QCString NL::trClasses() { return "Klassen"; }
QCString NL::trPackage(const char *name) { return "Package " + text(name); }
QCString NL::trPackageList() { return "Package Lijst"; }
QCString NL::trPackageListDescription()
{
  return "Hier volgen de packages, elk met een korte beschrijving (indien aanwezig):";
}
QCString NL::trPackages() { return "Packages"; }
QCString NL::trDefineValue() { return "Waarde:"; }
QCString NL::trBug() { return "Bug"; }
QCString NL::trBugList() { return "Bug Lijst"; }
QCString NL::trRTFansicp() { return "1252"; }
QCString NL::trRTFCharSet() { return "0"; }
QCString NL::trRTFGeneralIndex() { return "Index"; }
// The lower-case stem is "klass", so the lower-case plural reads "klassn".
QCString NL::trClass(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Klasse", "klass", "n");
}
QCString NL::trFile(bool first_capital, bool singular)
{
  // noun() gets both spellings of the stem and the plural ending, and the two flags choose among
  // them: first_capital true and singular false give "Bestanden", the reverse gives "bestand". The
  // ending is passed for each word because Dutch plurals differ, as "en", "s" and "n" in this
  // group show.
  return noun(first_capital, singular, "Bestand", "bestand", "en");
}
QCString NL::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Namespace", "namespace", "s");
}
QCString NL::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Groep", "groep", "en");
}
QCString NL::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Pagina", "pagina", "s");
}
QCString NL::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Member", "member", "s");
}
QCString NL::trGlobal(bool first_capital, bool singular)
{
  // Two words can serve as the stem because only the end changes in the plural: "globale member"
  // becomes "globale members". The adjective keeps its form.
  return noun(first_capital, singular, "Globale member", "globale member", "s");
}
QCString NL::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Auteur", "auteur", "s");
}
QCString NL::trReferences() { return "Gebruikt"; }
QCString NL::trImplementedFromList(int numEntries) { return "Implementeert " + trWriteList(numEntries) + "."; }
QCString NL::trImplementedInList(int numEntries)
{
  return "Wordt geïmplementeerd door " + trWriteList(numEntries) + ".";
}
QCString NL::trRTFTableOfContents() { return "Inhoudsopgave"; }
QCString NL::trDeprecatedList() { return "Lijst met verouderde items"; }
QCString NL::trEvents() { return "Events"; }
QCString NL::trEventDocumentation() { return "Event Documentatie"; }
QCString NL::trPackageTypes() { return "Package Types"; }
QCString NL::trPackageMembers() { return "Package Functies"; }
QCString NL::trStaticPackageMembers() { return "Statische Package Functies"; }
QCString NL::trPackageAttribs() { return "Package Attributen"; }
QCString NL::trStaticPackageAttribs() { return "Statische Package Attributen"; }
QCString NL::trAll() { return "Alle"; }
QCString NL::trCallGraph() { return "Hier is de call graaf voor deze functie:"; }
QCString NL::trSearchForIndex() { return "Zoek naar"; }
QCString NL::trSearchResultsTitle() { return "Zoek Resultaten"; }
QCString NL::trSearchResults(int numDocuments)
{
  // Zero, one and more need separate sentences, since verb and noun change with the count: "Er is
  // ... document ... voldoet" against "Er zijn ... documenten ... voldoen". The markup in the last
  // two is part of the text.
  if (numDocuments == 0) return "Helaas, er zijn geen documenten gevonden die aan de zoekopdracht voldoen.";
  if (numDocuments == 1) return "Er is <b>1</b> document gevonden dat aan de zoekopdracht voldoet.";
  // "$num" is a literal placeholder, not a C++ substitution: numDocuments only selects the
  // sentence and is not written into it. The placeholder has to survive any rewording. Any value
  // other than 0 and 1 ends up here, a negative one included.
  return "Er zijn <b>$num</b> documenten gevonden die aan de zoekopdracht voldoen. De beste resultaten worden "
         "eerst getoond.";
}
QCString NL::trSearchMatches() { return "Gevonden:"; }
// The parameter is a non-const reference, so a caller needs a named QCString and cannot pass a
// temporary or a literal. The method only reads it. As it is a string object already, it is joined
// without text().
QCString NL::trSourceFile(QCString &filename) { return filename + " Bron Bestand"; }
QCString NL::trDirIndex() { return "Folder Hiërarchie"; }
QCString NL::trDirDocumentation() { return "Folder Documentatie"; }
QCString NL::trDirectories() { return "Folders"; }
QCString NL::trDirDescription() { return "Deze folder hiërarchie is min of meer alfabetisch gesorteerd:"; }
QCString NL::trDirReference(const char *dirName) { return text(dirName) + " Folder Referentie"; }
QCString NL::trDir(bool first_capital, bool singular) { return noun(first_capital, singular, "Folder", "folder", "s"); }
QCString NL::trOverloadText()
{
  return "Deze functie is overloaded en is beschikbaar gemaakt om het gebruik te vergemakkelijken. Ze "
         "verschilt alleen van de bovenstaande functie wat betreft de parameterlijst.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString NL::trCallerGraph() { return "Hier is de caller graaf voor deze functie:"; }
QCString NL::trEnumerationValueDocumentation() { return "Documentatie van enumeratie waarden"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString NL::trMemberFunctionDocumentationFortran() { return "Documentatie van functie/subroutine members"; }
QCString NL::trCompoundListFortran() { return "Lijst met data types"; }
QCString NL::trCompoundMembersFortran() { return "Data velden"; }
QCString NL::trCompoundListDescriptionFortran() { return "Hieronder volgen de data types elk een korte beschrijving:"; }
QCString NL::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = listOf("Hieronder volgt de lijst met alle ", extractAll, "data types met links naar ");
  result += extractAll ? "de klassen waartoe ze behoren:" : "de klasse documentatie voor elke member:";
  return result;
}
QCString NL::trCompoundIndexFortran() { return "Data Type Index"; }
QCString NL::trTypeDocumentation() { return "Data Type Documentatie"; }
QCString NL::trSubprograms() { return "Functies/Subroutines"; }
QCString NL::trSubprogramDocumentation() { return "Functie/Subroutine Documentatie"; }
QCString NL::trDataTypes() { return "Data Types"; }
QCString NL::trModulesList() { return "Module Lijst"; }
QCString NL::trModulesListDescription(bool extractAll)
{
  return listOf("Hieronder volgt de lijst met alle ", extractAll, "modulen, elk met een korte beschrijving:");
}
// Same parts as trCompoundReference, with the Fortran kind words and with "Template" after the
// kind: name "Foo", kind Class and isTemplate true give "Foo Module Template Referentie".
QCString NL::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  QCString result = text(clName);
  result += compoundWord(compType, true);
  if (isTemplate) result += " Template";
  result += " Referentie";
  return result;
}
QCString NL::trModuleReference(const char *namespaceName) { return text(namespaceName) + " Module Referentie"; }
QCString NL::trModulesMembers() { return "Module Members"; }
QCString NL::trModulesMemberDescription(bool extractAll)
{
  QCString result = listOf("Hier is een lijst van alle ", extractAll, "module members met links naar ");
  result += extractAll ? "de module documentatie voor iedere member:" : "de module waartoe ze behoren:";
  return result;
}
QCString NL::trModulesIndex() { return "Module Index"; }
QCString NL::trModule(bool first_capital, bool singular)
{
  // The ending "n" makes the plural "modulen", the form that trModulesListDescription uses too.
  return noun(first_capital, singular, "Module", "module", "n");
}
QCString NL::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  // Passing true changes both noun and demonstrative: kind Class with single false gives "De
  // documentatie voor deze module is gegenereerd op grond van de volgende bestanden:".
  return fromFiles(compType, true, single);
}
QCString NL::trType(bool first_capital, bool singular) { return noun(first_capital, singular, "Type", "type", "s"); }
QCString NL::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Subprogramma", "subprogramma", "s");
}
QCString NL::trTypeConstraints() { return "Type Beperkingen"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString NL::trDirRelation(const char *name) { return text(name) + " Relatie"; }
QCString NL::trLoading() { return "Laden..."; }
QCString NL::trGlobalNamespace() { return "Globale Namespace"; }
QCString NL::trSearching() { return "Zoeken..."; }
QCString NL::trNoMatches() { return "Niets gevonden"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString NL::trDirDependency(const char *name) { return "Folder afhankelijkheidsgraaf voor " + text(name); }
QCString NL::trFileIn(const char *name) { return "Bestand in " + text(name); }
QCString NL::trIncludesFileIn(const char *name) { return "Includeert bestand in " + text(name); }
// Writes weekday, day, month and year in Dutch order, followed by the time if asked for. Weekdays
// count from 1 for Monday to 7 for Sunday and months from 1 to 12. That differs from the C struct
// tm, where Sunday is 0 and January is 0, so values taken from there need converting first. Only
// the weekday and month are range-checked, because only they index a list; the other numbers are
// printed as given.
QCString NL::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                        bool includeTime)
{
  // The order of both lists is fixed by the numbering of the arguments. Weekday 1 reads days[0],
  // "Ma", and weekday 7 reads days[6], "Zo"; starting the list on Sunday would shift every name by
  // a day.
  static const char *const days[] = {"Ma", "Di", "Wo", "Do", "Vr", "Za", "Zo"};
  static const char *const months[] = {"Jan", "Feb", "Maa", "Apr", "Mei", "Jun",
                                       "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // The lower bound matters as much as the upper one: month 0 would otherwise read index -1. Month
  // 12 reads months[11], "Dec", while 0 and 13 both give "?".
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  sdate.sprintf("%s %d %s %d", dayName, day, monthName, year);
  if (includeTime)
  {
    // The time is formatted in a string of its own because sprintf replaces the contents of the
    // string it is called on; using sdate again would lose the date.
    QCString stime;
    // "%.2d" pads with zeros to at least two digits, so 9, 4 and 7 become " 09:04:07". The leading
    // space separates the time from the year when the two are joined.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString NL::trCiteReferences() { return "Bibliografie"; }
QCString NL::trCopyright() { return "Copyright"; }
QCString NL::trDirDepGraph(const char *name) { return "Folder afhankelijkheidsgraaf voor " + text(name) + ":"; }

// ---- release 1.8.0 --------------------------------------------------------

QCString NL::trDetailLevel() { return "detail niveau"; }
QCString NL::trTemplateParameters() { return "Template Parameters"; }
// The number arrives as a ready-made string, so any formatting is done before the call.
QCString NL::trAndMore(const QCString &number) { return "en " + number + " anderen..."; }
QCString NL::trEnumGeneratedFromFiles(bool single)
{
  // "Deze enum" is written out because enums are not among the kinds that compoundPhrase handles.
  // The ending is still shared with fromFiles, so the article, plural and colon follow the same
  // rule.
  return "De documentatie voor deze enum is gegenereerd op grond van " + filesEnding(single);
}
QCString NL::trEnumReference(const char *name) { return text(name) + " Enum Referentie"; }
QCString NL::trInheritedFrom(const char *members, const char *what)
{
  // Both arguments are put in as they come, with no null test in this method: members opens the
  // sentence, so its capital has to be in the argument already, and what names the source of the
  // inheritance.
  return text(members) + " overgeërfd van " + text(what);
}
QCString NL::trAdditionalInheritedMembers() { return "Additionele Overgeërfde Members"; }

// ---- release 1.8.2 --------------------------------------------------------

// "the schakelen" is the phrase as given.
QCString NL::trPanelSynchronisationTooltip(bool enable)
{
  // The QCString around the first literal makes the additions legal, as a literal and a character
  // pointer cannot be added. The parentheses around the choice are needed too: + binds more
  // tightly than ?:, so without them the joined string would become part of the condition.
  return QCString("klik hier de paneel synchronisatie ") + (enable ? "in" : "uit") + " the schakelen";
}
// The marker is @1 although the text holds no @0: the number identifies a value and does not count
// the markers in the sentence. It should not be renumbered to start at zero; trExtendsClass uses
// @1 in the same way.
QCString NL::trProvidedByCategory() { return "Wordt aangeboden door category @1."; }
QCString NL::trExtendsClass() { return "Uitbereiding van klasse @1."; }
QCString NL::trClassMethods() { return "Klasse Methoden"; }
QCString NL::trInstanceMethods() { return "Instantie Methoden"; }
QCString NL::trMethodDocumentation() { return "Methode Documentatie"; }
QCString NL::trDesignOverview() { return "Ontwerp Overzicht"; }
