/*
 * Supplies the Afrikaans wording of the generated documentation: TranslatorAfrikaans answers each
 * request for a heading, label or sentence with a freshly returned QCString. Plain labels are
 * literals, some texts are picked by optimizeForC(), and a few are fetched from the method of the
 * same name on the english object. Longer sentences are joined from fragments, with listOfAll(),
 * noun(), text() and trWriteList() supplying the variable parts, so spaces and punctuation at the
 * edges of a fragment matter. Details not known here stay in the text as markers such as @0 or
 * $num. The method bodies store nothing between calls, so they can be called in any order, but the
 * configuration has to be in place before a text that depends on it is requested.
 */
#include "translator/translator_za.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// The texts are compiled into ISO 8859-1 and recoded to UTF-8 by the
// wrapper; the letter itself is written, never an HTML entity, because
// every output escapes the texts it is given.

// "'n Lys van alle " or another lead, "gedokumenteerde " unless
// everything is extracted, then the rest.
static QCString listOfAll(const char *lead, bool extractAll, const char *what)
{
  // The four-argument overload does the joining; the argument count selects it, so this is not a
  // recursive call. The adjective carries its own trailing space, and the lead must end in one
  // too, since the fragments are put directly side by side. With "'n Lys van alle " and "leër
  // lede" the result is "'n Lys van alle gedokumenteerde leër lede" when extractAll is false, and
  // "'n Lys van alle leër lede" when it is true.
  return listOfAll(lead, extractAll, "gedokumenteerde ", what);
}

// ---- identification -------------------------------------------------------

QCString TranslatorAfrikaans::idLanguage() { return "afrikaans"; }
QCString TranslatorAfrikaans::latexLanguageSupportCommand() { return QCString(); }
// Has to name the encoding that the literals below are compiled into. The letter ë is the single
// byte 0xEB in ISO 8859-1 but two bytes in UTF-8, so a mismatch between this name and the bytes
// would garble words such as "Leër". It also limits new texts to characters that ISO 8859-1
// contains.
QCString TranslatorAfrikaans::idLanguageCharset() { return "iso-8859-1"; }

// ---- base texts -----------------------------------------------------------

QCString TranslatorAfrikaans::trRelatedFunctions() { return "Verwante Funksies"; }
QCString TranslatorAfrikaans::trRelatedSubscript() { return "(Let daarop dat hierdie nie lede funksies is nie.)"; }
QCString TranslatorAfrikaans::trDetailedDescription() { return "Detail Beskrywing"; }
QCString TranslatorAfrikaans::trMemberTypedefDocumentation() { return "Lede Typedef Dokumentasie"; }
QCString TranslatorAfrikaans::trMemberEnumerationDocumentation() { return "Lede Enumerasie Dokumentasie"; }
QCString TranslatorAfrikaans::trMemberFunctionDocumentation() { return "Lede Funksie Dokumentasie"; }
// C output speaks of fields ("Veld") where other output speaks of member data. The same
// optimizeForC() test separates "Data Strukture" from "Klas" in many texts below, so a new text
// that mentions classes or members usually needs both variants.
QCString TranslatorAfrikaans::trMemberDataDocumentation()
{
  return optimizeForC() ? "Veld Dokumentasie" : "Lede Data Dokumentasie";
}
QCString TranslatorAfrikaans::trMore() { return "Meer..."; }
QCString TranslatorAfrikaans::trListOfAllMembers() { return "Lys van alle lede"; }
QCString TranslatorAfrikaans::trMemberList() { return "Lede Lys"; }
// A sentence opening, not a whole sentence: the trailing space separates it from the name that
// follows. The next text starts with a comma because it continues such a sentence and closes it
// with the full stop.
QCString TranslatorAfrikaans::trThisIsTheListOfAllMembers() { return "Hierdie is 'n volledige lys van lede vir "; }
QCString TranslatorAfrikaans::trIncludingInheritedMembers() { return ", insluitend alle afgeleide lede."; }
// Builds one sentence with an optional middle part. For "Foo" it gives "Automaties gegenereer deur
// Lumenta vir Foo van die bron kode af."; for a null pointer the "vir" part drops out and the rest
// still reads as a sentence.
QCString TranslatorAfrikaans::trGeneratedAutomatically(const char *s)
{
  QCString result("Automaties gegenereer deur Lumenta");
  // Only null counts as absent; an empty string still adds " vir ". The literal is wrapped in
  // QCString because two plain character pointers cannot be added in C++.
  if (s) result += QCString(" vir ") + s;
  result += " van die bron kode af.";
  return result;
}
QCString TranslatorAfrikaans::trEnumName() { return "enum naam"; }
QCString TranslatorAfrikaans::trEnumValue() { return "enum waarde"; }
QCString TranslatorAfrikaans::trDefinedIn() { return "gedefinieër in"; }
QCString TranslatorAfrikaans::trModules() { return "Modules"; }
QCString TranslatorAfrikaans::trClassHierarchy() { return "Klas Hierargie"; }
QCString TranslatorAfrikaans::trCompoundList() { return optimizeForC() ? "Data Strukture" : "Klas Lys"; }
QCString TranslatorAfrikaans::trFileList() { return "Leër Lys"; }
QCString TranslatorAfrikaans::trCompoundMembers() { return optimizeForC() ? "Data Velde" : "Klas Lede"; }
// The C variant names what a file holds at its top level, matching the longer enumeration that
// trFileMembersDescription() uses for C.
QCString TranslatorAfrikaans::trFileMembers() { return optimizeForC() ? "Globals" : "Leër Lede"; }
QCString TranslatorAfrikaans::trRelatedPages() { return "Verwante Bladsye"; }
QCString TranslatorAfrikaans::trExamples() { return "Voorbeelde"; }
QCString TranslatorAfrikaans::trSearch() { return "Soek"; }
QCString TranslatorAfrikaans::trClassHierarchyDescription() { return "Hierdie afgeleide lys word rofweg gesorteer: "; }
QCString TranslatorAfrikaans::trFileListDescription(bool extractAll)
{
  return listOfAll("Hier is 'n lys van alle  ", extractAll, "leërs met kort beskrywings:");
}
QCString TranslatorAfrikaans::trCompoundListDescription()
{
  return optimizeForC() ? " Data strukture met kort beskrywings:"
                        : "Klasse, structs, unions en intervlakke met kort beskrywings:";
}
// Combines two independent choices, C or class wording and documented or all members, into four
// possible sentences. With both flags false it reads "'n Lys van alle gedokumenteerde klas lede
// met skakels na die klas dokumentasie vir elke lid:". The closing colon introduces the list
// itself.
QCString TranslatorAfrikaans::trCompoundMembersDescription(bool extractAll)
{
  QCString result = listOfAll("'n Lys van alle ", extractAll, optimizeForC() ? "struct en union velde" : "klas lede");
  result += " met skakels na ";
  bool c = optimizeForC();
  // The link target changes with extractAll. A list restricted to documented members can promise a
  // link to the documentation of each one; a list of everything also holds members without
  // documentation, so it promises only a link to the class or struct that owns them. Keep this
  // choice in step with the flag given to listOfAll() above.
  if (!extractAll)
    result += c ? "die struct/union dokumentasie vir elke veld:" : "die klas dokumentasie vir elke lid:";
  else
    result += c ? "die structures/unions waaraan hulle behoort:" : "die klasse waaraan hulle behoort:";
  return result;
}
// Here optimizeForC() affects only the description of the entries, while the ending depends on
// extractAll alone. With C output and everything extracted, the result is "'n Lys van alle
// funksies, veranderlikes, defines, enums, en typedefs met skakels na die leërs waaraan hulle
// behoort:".
QCString TranslatorAfrikaans::trFileMembersDescription(bool extractAll)
{
  QCString result = listOfAll("'n Lys van alle ", extractAll,
                              optimizeForC() ? "funksies, veranderlikes, defines, enums, en typedefs" : "leër lede");
  result += " met skakels na ";
  result += extractAll ? "die leërs waaraan hulle behoort:" : "die dokumentasie:";
  return result;
}
QCString TranslatorAfrikaans::trExamplesDescription() { return "'n Lys van alle voorbeelde:"; }
QCString TranslatorAfrikaans::trRelatedPagesDescription() { return "'n Lys van alle verwante dokumentasie:"; }
QCString TranslatorAfrikaans::trModulesDescription() { return "'n Lys van alle modules:"; }
QCString TranslatorAfrikaans::trDocumentation() { return "Dokumentasie"; }
QCString TranslatorAfrikaans::trModuleIndex() { return "Module Indeks"; }
QCString TranslatorAfrikaans::trHierarchicalIndex() { return "Hierargiese Indeks"; }
QCString TranslatorAfrikaans::trCompoundIndex() { return optimizeForC() ? "Data Strukture Indeks" : "Klas Indeks"; }
QCString TranslatorAfrikaans::trFileIndex() { return "Leër Indeks"; }
QCString TranslatorAfrikaans::trModuleDocumentation() { return "Module Dokumentasie"; }
QCString TranslatorAfrikaans::trClassDocumentation()
{
  return optimizeForC() ? "Data Strukture Dokumentasie" : "Klas Dokumentasie";
}
QCString TranslatorAfrikaans::trFileDocumentation() { return "Leër Dokumentasie"; }
QCString TranslatorAfrikaans::trExampleDocumentation() { return "Voorbeeld Dokumentasie"; }
QCString TranslatorAfrikaans::trPageDocumentation() { return "Bladsy Dokumentasie"; }
QCString TranslatorAfrikaans::trReferenceManual() { return "Verwysings Handleiding"; }
QCString TranslatorAfrikaans::trDefines() { return "Definisies"; }
QCString TranslatorAfrikaans::trFuncProtos() { return "Funksie Prototipes"; }
// Taken from the english object instead of being spelled out here, so this label follows whatever
// wording that object returns. The other calls on english below work the same way; replacing one
// with a literal cuts that tie for the one label only.
QCString TranslatorAfrikaans::trTypedefs() { return english.trTypedefs(); }
QCString TranslatorAfrikaans::trEnumerations() { return english.trEnumerations(); }
QCString TranslatorAfrikaans::trFunctions() { return "Funksies"; }
QCString TranslatorAfrikaans::trVariables() { return "Veranderlikes"; }
QCString TranslatorAfrikaans::trEnumerationValues() { return "Enumereerder"; }
QCString TranslatorAfrikaans::trDefineDocumentation() { return "Define Documentation"; }
QCString TranslatorAfrikaans::trFunctionPrototypeDocumentation() { return "Funksie Prototipe Dokumentasie"; }
QCString TranslatorAfrikaans::trTypedefDocumentation() { return "Typedef Dokumentasie"; }
QCString TranslatorAfrikaans::trEnumerationTypeDocumentation() { return "Enumerasie Tipe Dokumentasie"; }
QCString TranslatorAfrikaans::trFunctionDocumentation() { return "Funksie Dokumentasie"; }
QCString TranslatorAfrikaans::trVariableDocumentation() { return "Veranderlike Dokumentasie"; }
// Returns the same pair of words as trClasses(); change both together if the two headings are to
// stay alike.
QCString TranslatorAfrikaans::trCompounds() { return optimizeForC() ? "Data Strukture" : "Klasse"; }
// The project name is optional and a null pointer leaves it out. The sentence is deliberately open
// at the end: for date "D" and project "P" it is "Gegenereer op D vir P deur", so the name of the
// generator still has to be placed after it, with a space in between.
QCString TranslatorAfrikaans::trGeneratedAt(const char *date, const char *projName)
{
  // Passing the pointer through text() makes the + a string concatenation; a literal plus a bare
  // const char pointer would not compile. The same wrapper is used wherever a name is joined to a
  // literal below.
  QCString result = "Gegenereer op " + text(date);
  if (projName) result += QCString(" vir ") + projName;
  result += " deur";
  return result;
}
QCString TranslatorAfrikaans::trWrittenBy() { return "geskryf deur"; }
// A caption with the class name built in and a colon that leads to the picture. The collaboration
// and include captions further down have the same shape, whereas trCallGraph() and trCallerGraph()
// take no name and refer only to "hierdie funksie" or "die funksie".
QCString TranslatorAfrikaans::trClassDiagram(const char *clName)
{
  return "Afleidings diagram vir " + text(clName) + ":";
}
QCString TranslatorAfrikaans::trForInternalUseOnly() { return "Slegs vir interne gebruik."; }
QCString TranslatorAfrikaans::trWarning() { return "Waarskuwing"; }
QCString TranslatorAfrikaans::trVersion() { return "Weergawe"; }
QCString TranslatorAfrikaans::trDate() { return "Datum"; }
QCString TranslatorAfrikaans::trReturns() { return english.trReturns(); }
QCString TranslatorAfrikaans::trSeeAlso() { return "Sien ook"; }
QCString TranslatorAfrikaans::trParameters() { return english.trParameters(); }
QCString TranslatorAfrikaans::trExceptions() { return english.trExceptions(); }
QCString TranslatorAfrikaans::trGeneratedBy() { return "Gegenereer deur"; }
QCString TranslatorAfrikaans::trNamespaceList() { return "Namespace Lys"; }
QCString TranslatorAfrikaans::trNamespaceListDescription(bool extractAll)
{
  return listOfAll("'n Lys van alle ", extractAll, "namespaces met kort beskrywings:");
}
QCString TranslatorAfrikaans::trFriends() { return english.trFriends(); }
QCString TranslatorAfrikaans::trRelatedFunctionDocumentation() { return "Friends En Verwante Funksie Dokumentasie"; }
// Puts the title together in a fixed order: name, kind of compound, optional "Template", then
// "Verwysing". Each part brings its own leading space, so leaving one out leaves no gap. A class
// template Foo becomes "Foo klas Template Verwysing", and the same class without the template flag
// "Foo klas Verwysing".
QCString TranslatorAfrikaans::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                                  bool isTemplate)
{
  QCString result = text(clName);
  switch (compType)
  {
    case CompoundTypeScope::Class: result += " klas"; break;
    case CompoundTypeScope::Struct: result += " Struct"; break;
    case CompoundTypeScope::Union: result += " Union"; break;
    case CompoundTypeScope::Interface: result += " Intervlak"; break;
    case CompoundTypeScope::Protocol: result += " Protocol"; break;
    case CompoundTypeScope::Category: result += " Kategorie"; break;
    case CompoundTypeScope::Exception: result += " Exception"; break;
    // A kind not listed above adds no word, so the title falls back to the name followed by
    // "Verwysing". The default also means that a newly added kind goes unnoticed here until it
    // gets its own case.
    default: break;
  }
  if (isTemplate) result += " Template";
  result += " Verwysing";
  return result;
}
// The name comes first, so text() is the left operand and the literal needs the leading space. The
// namespace and directory titles are built the same way.
QCString TranslatorAfrikaans::trFileReference(const char *fileName) { return text(fileName) + " Leër Verwysing"; }
QCString TranslatorAfrikaans::trNamespaceReference(const char *namespaceName)
{
  return text(namespaceName) + " Namespace Verwysing";
}
QCString TranslatorAfrikaans::trPublicMembers() { return "Publieke Lede Funksies"; }
QCString TranslatorAfrikaans::trPublicSlots() { return "Publieke Slots"; }
QCString TranslatorAfrikaans::trSignals() { return english.trSignals(); }
QCString TranslatorAfrikaans::trStaticPublicMembers() { return "Statiese Publieke Lede Funksies"; }
QCString TranslatorAfrikaans::trProtectedMembers() { return "Beskermde Lede Funksies"; }
QCString TranslatorAfrikaans::trProtectedSlots() { return "Beskermde Slots"; }
QCString TranslatorAfrikaans::trStaticProtectedMembers() { return "Statiese Beskermde Lede Funksies"; }
QCString TranslatorAfrikaans::trPrivateMembers() { return "Private Lede Funksies"; }
QCString TranslatorAfrikaans::trPrivateSlots() { return english.trPrivateSlots(); }
QCString TranslatorAfrikaans::trStaticPrivateMembers() { return "Statiese Private Lede Funksies"; }
// Receives only the number of entries, never their names, so what it returns can hold places for
// the entries but not the entries themselves. The two separators are the plain comma and the one
// with "en" (and); both include their spaces.
QCString TranslatorAfrikaans::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", ", en "); }
// The list sentences go through the interface, as the English ones do.
QCString TranslatorAfrikaans::trInheritsList(int numEntries) { return "Afgelei van" + trWriteList(numEntries) + "."; }
QCString TranslatorAfrikaans::trInheritedByList(int numEntries)
{
  return "Afgelei van" + trWriteList(numEntries) + ".";
}
// Wraps the list from trWriteList() in a sentence. The final full stop is added here, so the list
// must not bring its own; the same holds for the other list sentences, including
// trImplementedFromList() and trImplementedInList() below.
QCString TranslatorAfrikaans::trReimplementedFromList(int numEntries)
{
  return "Hergeimplimenteer van " + trWriteList(numEntries) + ".";
}
QCString TranslatorAfrikaans::trReimplementedInList(int numEntries)
{
  return "Hergeimplimenter in " + trWriteList(numEntries) + ".";
}
QCString TranslatorAfrikaans::trNamespaceMembers() { return "Namespace Lede"; }
QCString TranslatorAfrikaans::trNamespaceMemberDescription(bool extractAll)
{
  QCString result = listOfAll("'n Lys van alle ", extractAll, "namespace lede met skakels na ");
  result += extractAll ? "die namespace dokumentasie vir elke lid:" : "die namespaces waaraan hulle behoort:";
  return result;
}
QCString TranslatorAfrikaans::trNamespaceIndex() { return "Namespace Indeks"; }
QCString TranslatorAfrikaans::trNamespaceDocumentation() { return "Namespace Dokumentasie"; }
QCString TranslatorAfrikaans::trNamespaces() { return english.trNamespaces(); }
// Names the kind of compound in the middle of the sentence and settles singular or plural at the
// end. A class documented from several files gives "Die dokumentasie vir hierdie klas is
// gegenereer vanaf die volgende leërs:".
QCString TranslatorAfrikaans::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("Die dokumentasie vir hierdie ");
  switch (compType)
  {
    case CompoundTypeScope::Class: result += "klas"; break;
    case CompoundTypeScope::Struct: result += "struct"; break;
    case CompoundTypeScope::Union: result += "union"; break;
    case CompoundTypeScope::Interface: result += "intervlak"; break;
    case CompoundTypeScope::Protocol: result += "protokol"; break;
    case CompoundTypeScope::Category: result += "kategorie"; break;
    case CompoundTypeScope::Exception: result += "eksepsie"; break;
    default: break;
  }
  result += " is gegenereer vanaf die volgende leër";
  // The plural is formed by adding only "s" before the colon, which works because "leër" is the
  // last word appended. Rewording the sentence so that another word comes last would put the
  // ending on the wrong word.
  result += single ? ":" : "s:";
  return result;
}
QCString TranslatorAfrikaans::trAlphabeticalList() { return "Alfabetiese Lys"; }
QCString TranslatorAfrikaans::trReturnValues() { return "Teruggee waardes"; }
QCString TranslatorAfrikaans::trMainPage() { return "Hoof Bladsy"; }
QCString TranslatorAfrikaans::trPageAbbreviation() { return english.trPageAbbreviation(); }
// @0 stands where the line number belongs and @1 where the file name belongs. The numbers count
// places within one sentence and have no fixed meaning: in the next text, @0 is the file. The
// markers have to survive a rewording, each in its own role.
QCString TranslatorAfrikaans::trDefinedAtLineInSourceFile() { return "Gedefinieër by lyn @0 van leër @1."; }
QCString TranslatorAfrikaans::trDefinedInSourceFile() { return "Definisie in leër @0."; }
QCString TranslatorAfrikaans::trDeprecated() { return "Verouderd"; }
QCString TranslatorAfrikaans::trCollaborationDiagram(const char *clName)
{
  return "Samewerkings diagram vir " + text(clName) + ":";
}
QCString TranslatorAfrikaans::trInclDepGraph(const char *fName)
{
  return "Insluitings afhanklikheid diagram vir " + text(fName) + ":";
}
QCString TranslatorAfrikaans::trConstructorDocumentation() { return "Konstruktor & Destruktor Dokumentasie"; }
// Unlike the diagram captions this takes no file name; it says "hierdie leër", so it makes sense
// only on the page of the file it links from. The next text is its counterpart for the opposite
// direction.
QCString TranslatorAfrikaans::trGotoSourceCode() { return "Skakel na die bron kode van hierdie leër."; }
QCString TranslatorAfrikaans::trGotoDocumentation() { return "Skakel na die dokumentasie van hierdie leër."; }
QCString TranslatorAfrikaans::trPrecondition() { return "Prekondisie"; }
QCString TranslatorAfrikaans::trPostcondition() { return "Postkondisie"; }
QCString TranslatorAfrikaans::trInvariant() { return english.trInvariant(); }
QCString TranslatorAfrikaans::trInitialValue() { return "Oorspronklike waarde:"; }
QCString TranslatorAfrikaans::trCode() { return "kode"; }
QCString TranslatorAfrikaans::trGraphicalHierarchy() { return "Grafiese Klasse Hierargie"; }
QCString TranslatorAfrikaans::trGotoGraphicalHierarchy() { return "Skakel na die grafiese klasse hierargie"; }
QCString TranslatorAfrikaans::trGotoTextualHierarchy() { return "Skakel na die teks klasse hierargie"; }
QCString TranslatorAfrikaans::trPageIndex() { return "Bladsy Indeks"; }
QCString TranslatorAfrikaans::trNote() { return "Nota"; }
QCString TranslatorAfrikaans::trPublicTypes() { return "Publieke Tipes"; }
QCString TranslatorAfrikaans::trPublicAttribs() { return optimizeForC() ? "Data Velde" : "Publieke Public Attributes"; }
QCString TranslatorAfrikaans::trStaticPublicAttribs() { return "Statiese Publieke Attribute"; }
QCString TranslatorAfrikaans::trProtectedTypes() { return "Beskermde Tipes"; }
QCString TranslatorAfrikaans::trProtectedAttribs() { return "Beskermde Attribute"; }
QCString TranslatorAfrikaans::trStaticProtectedAttribs() { return "Statiese Beskermde Attribute"; }
QCString TranslatorAfrikaans::trPrivateTypes() { return "Private Tipes"; }
QCString TranslatorAfrikaans::trPrivateAttribs() { return "Private Attribute"; }
QCString TranslatorAfrikaans::trStaticPrivateAttribs() { return "Statiese Private Attribute"; }
// Used in the plural here, while trTodoList() below has the singular inside a compound heading;
// the two are separate texts and neither is derived from the other.
QCString TranslatorAfrikaans::trTodo() { return "Aksies"; }
QCString TranslatorAfrikaans::trTodoList() { return "Aksie Lys"; }
QCString TranslatorAfrikaans::trReferencedBy() { return "Verwysing vanaf"; }
QCString TranslatorAfrikaans::trRemarks() { return "Opmerkings"; }
QCString TranslatorAfrikaans::trAttention() { return "Aandag"; }
QCString TranslatorAfrikaans::trInclByDepGraph()
{
  return "Hierdie diagram verduidelik watter leërs direk of indirek hierdie leër insluit:";
}
QCString TranslatorAfrikaans::trSince() { return "Sedert"; }
QCString TranslatorAfrikaans::trLegendTitle() { return "Diagram beskrywing"; }
// Returns a whole page as markup, not as a plain label: it holds HTML tags and commands such as
// \code, \endcode and \c. The sample classes and the explanations belong together. PublicBase
// matches the dark blue arrow, ProtectedBase the dark green, PrivateBase the dark red, m_usedClass
// the purple and Templ<int> the yellow dashed one, while Undocumented explains the grey outline
// and Truncated the red one. Removing or renaming a sample class therefore affects the picture and
// the explanation as well.
QCString TranslatorAfrikaans::trLegendDocs()
{
  // Adjacent literals are merged by the compiler, so there are really three operands: the text up
  // to "graph_legend.", the image format from the configuration, and the rest. With the format
  // "png" the image source is "graph_legend.png", a relative name that is looked up beside the
  // page. The format is read on each call. Backslashes are doubled so that the text holds single
  // ones, and each line break on the page comes from an explicit \n, which the sample code needs
  // to keep its layout.
  return "Hierdie bladsy beskryf die diagram konvensies wat Lumenta gebruik.<p>\n"
         "Beskou die volgende voorbeeld:\n"
         "\\code\n"
         "/*! Onsigbare klas weens afkorting */\n"
         "class Invisible { };\n\n"
         "/*! Afgekorte klas, afgeleide verwantskap word versteek */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Ongedokumenteerde Klas, geen Lumenta kommentaar nie */\n"
         "class Undocumented { };\n\n"
         "/*! Klas met publieke afleiding */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! 'n Template klas */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Klas met beskermde afleiding */\n"
         "class ProtectedBase { };\n\n"
         "/*! Klas met private afleiding */\n"
         "class PrivateBase { };\n\n"
         "/*! Klas wat deur die Inherited klas gebruik word */\n"
         "class Used { };\n\n"
         "/*! Super klas wat van 'n aantal ander klasse aflei */\n"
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
         "As die \\c MAX_DOT_GRAPH_HEIGHT merker in die konfigurasie leër "
         "aan 240 gelyk gestel is, word die volgende diagram geproduseer:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center>\n"
         "<p>\n"
         "Die reghoeke in die diagram het die volgende betekenis:\n"
         "<ul>\n"
         "<li>%'n Soliede swart reghoek verteenwoordig die klas waarvoor "
         "die diagram gegenereer is.\n"
         "<li>%'n Reghoek met 'n swart omlyning verteenwoordig 'n gedokumenteerde klas.\n"
         "<li>%'n Reghoek met 'n grys omlyning verteenwoordig 'n ongedokumenteerde klas.\n"
         "<li>%'n Reghoek met 'n rooi omlyning verteenwoordig 'n gedokumenteerde klas "
         "waarvoor nie alle afleidings/bevat verwantskappe aangedui word nie. 'n Diagram word "
         "afgekort as dit nie in die gespesifiseerde grense pas nie.\n"
         "</ul>\n"
         "Die pyltjies het die volgende betekenis:\n"
         "<ul>\n"
         "<li>%'n Donker blou pyltjie verteenwoordig 'n publieke afgeleide "
         "verwantskap tussen twee klasse.\n"
         "<li>%'n Donker groen pyltjie word gebruik vir beskermde afleiding.\n"
         "<li>%'n Donker rooi pyltjie verteenwoordig private afleiding.\n"
         "<li>%'n Pers pyltjie word gebruik as 'n klas gebruik of bevat word "
         "deur 'n ander klas. Die pyltjie word gemerk met die veranderlike(s) "
         "waardeur die verwysde klass verkrygbaar is.\n"
         "<li>%'n Geel stippel pyl verteenwoordig die verwantslap tussen 'n template instansie en "
         "die template waarvan die klas vervaardig is. Die pyltjie word gemerk met die "
         "template parameters van die instansie.\n"
         "</ul>\n";
}
QCString TranslatorAfrikaans::trLegend() { return "beskrywing"; }
QCString TranslatorAfrikaans::trTest() { return "Toets"; }
QCString TranslatorAfrikaans::trTestList() { return "Toets Lys"; }
QCString TranslatorAfrikaans::trDCOPMethods() { return "DCOP Lede Funksies"; }
QCString TranslatorAfrikaans::trProperties() { return "Eienskappe"; }
QCString TranslatorAfrikaans::trPropertyDocumentation() { return "Eienskap Dokumentasie"; }
QCString TranslatorAfrikaans::trClasses() { return optimizeForC() ? "Data Strukture" : "Klasse"; }
QCString TranslatorAfrikaans::trPackage(const char *name) { return "Pakket " + text(name); }
QCString TranslatorAfrikaans::trPackageList() { return "Pakket Lys"; }
QCString TranslatorAfrikaans::trPackageListDescription()
{
  return "Die pakkette met kort beskrywings (indien beskikbaar):";
}
QCString TranslatorAfrikaans::trPackages() { return "Pakkette"; }
QCString TranslatorAfrikaans::trDefineValue() { return "Waarde:"; }
QCString TranslatorAfrikaans::trBug() { return english.trBug(); }
QCString TranslatorAfrikaans::trBugList() { return "Bug Lys"; }
QCString TranslatorAfrikaans::trRTFansicp() { return "1252"; }
QCString TranslatorAfrikaans::trRTFCharSet() { return "0"; }
QCString TranslatorAfrikaans::trRTFGeneralIndex() { return "Indeks"; }
// noun() gets the capitalised stem, the lower-case stem and the plural ending. The ending "se"
// contains the doubled consonant, so "klas" becomes "klasse", the form that trClasses() also uses.
// Both stems must accept the same ending.
QCString TranslatorAfrikaans::trClass(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Klas", "klas", "se");
}
QCString TranslatorAfrikaans::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Leër", "leër", "s");
}
QCString TranslatorAfrikaans::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Namespace", "namespace", "s");
}
QCString TranslatorAfrikaans::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Groep", "groep", "e");
}
// The ending "e" gives "bladsye", as in the heading from trRelatedPages().
QCString TranslatorAfrikaans::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Bladsy", "bladsy", "e");
}
// Spells out all four forms because the plural changes the stem: "lid" becomes "lede", which
// noun() cannot reach by adding an ending to a common stem.
QCString TranslatorAfrikaans::trMember(bool first_capital, bool singular)
{
  if (singular) return first_capital ? "Lid" : "lid";
  return first_capital ? "Lede" : "lede";
}
QCString TranslatorAfrikaans::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Global", "global", "s");
}
QCString TranslatorAfrikaans::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Outeur", "outeur", "s");
}
QCString TranslatorAfrikaans::trReferences() { return "Verwysings"; }
QCString TranslatorAfrikaans::trImplementedFromList(int numEntries)
{
  return "Implimenteer " + trWriteList(numEntries) + ".";
}
QCString TranslatorAfrikaans::trImplementedInList(int numEntries)
{
  return "Geimplimenteer in " + trWriteList(numEntries) + ".";
}
QCString TranslatorAfrikaans::trRTFTableOfContents() { return "Inhoudsopgawe"; }
QCString TranslatorAfrikaans::trDeprecatedList() { return "Verouderde Lys"; }
QCString TranslatorAfrikaans::trEvents() { return english.trEvents(); }
QCString TranslatorAfrikaans::trEventDocumentation() { return "Event Dokumentasie"; }
QCString TranslatorAfrikaans::trPackageTypes() { return "Pakket Tipes"; }
QCString TranslatorAfrikaans::trPackageMembers() { return "Pakket Funksies"; }
QCString TranslatorAfrikaans::trStaticPackageMembers() { return "Statiese Pakket Funksies"; }
QCString TranslatorAfrikaans::trPackageAttribs() { return "Pakket Eienskappe"; }
QCString TranslatorAfrikaans::trStaticPackageAttribs() { return "Statiese Pakket Eienskappe"; }
QCString TranslatorAfrikaans::trAll() { return "Alle Lede"; }
QCString TranslatorAfrikaans::trCallGraph() { return "'n Roep diagram vir hierdie funksie:"; }
QCString TranslatorAfrikaans::trSearchForIndex() { return "Soek vir"; }
QCString TranslatorAfrikaans::trSearchResultsTitle() { return "Soektog Resultate"; }
// The count only chooses the sentence and is not written into it. Zero and one have their own
// wording, since "dokument" and "dokumente" differ; any other value gets the plural sentence.
QCString TranslatorAfrikaans::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Geen dokumente na gelang van jou navraag nie.";
  if (numDocuments == 1) return "Die soektog het <b>1</b> dokument gevind na gelang van jou navraag.";
  // $num is left in the text literally as the place for the count, so a rewording has to keep it
  // exactly as written. Only this sentence mentions the order of the results, which has no meaning
  // for fewer than two.
  return "Die soektog het <b>$num</b> dokumente gevind na gelang van jou navraag. Beste resultate eerste.";
}
QCString TranslatorAfrikaans::trSearchMatches() { return "Teffers:"; }
// Although the parameter is a non-const reference, the name is only read: + builds a new string
// and leaves the caller's unchanged. The reference type does mean that a caller needs a named
// QCString and cannot pass a temporary.
QCString TranslatorAfrikaans::trSourceFile(QCString &filename) { return filename + " Bron kode Leër"; }
QCString TranslatorAfrikaans::trDirIndex() { return "Directory Hiërargie"; }
QCString TranslatorAfrikaans::trDirDocumentation() { return "Directory Dokumentasie"; }
QCString TranslatorAfrikaans::trDirectories() { return english.trDirectories(); }
QCString TranslatorAfrikaans::trDirDescription()
{
  return "Hierdie directory hiërargie is min of meer alfabeties gesorteer:";
}
QCString TranslatorAfrikaans::trDirReference(const char *dirName) { return text(dirName) + " Directory Verwysing"; }
// Cuts the word before the part that varies, so that "director" plus "y" or "ies" gives
// "directory" or "directories". The capital affects only the stem, so two stems and two endings
// cover all four forms.
QCString TranslatorAfrikaans::trDir(bool first_capital, bool singular)
{
  QCString result(first_capital ? "Director" : "director");
  result += singular ? "y" : "ies";
  return result;
}
// The pieces are joined at compile time with nothing between them, so the space at the end of each
// piece is what keeps the words apart.
QCString TranslatorAfrikaans::trOverloadText()
{
  return "Hierdie is 'n oorlaaide lede funksie, "
         "vir gemak gegee. Dit verskil slegs van die bogenoemde "
         "funksie in die argument(e) wat dit aanvaar.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString TranslatorAfrikaans::trCallerGraph() { return "Hier is die roeper diagram vir die funksie:"; }
QCString TranslatorAfrikaans::trEnumerationValueDocumentation() { return "Enumerasie Dokumentasie"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString TranslatorAfrikaans::trMemberFunctionDocumentationFortran() { return "Lede Funksie/Subroetine Dokumentasie"; }
QCString TranslatorAfrikaans::trCompoundListFortran() { return "Data Tipes Lys"; }
QCString TranslatorAfrikaans::trCompoundMembersFortran() { return "Data Velde"; }
QCString TranslatorAfrikaans::trCompoundListDescriptionFortran()
{
  return "Hier is die data tipes met kort beskrywings:";
}
// Follows trCompoundMembersDescription() without the C variant, because the wording is already
// specific to data types. With everything extracted it reads "Hier is 'n lys van alle data tipe
// lede met skakels na die data tipes waaraan hulle behoort:".
QCString TranslatorAfrikaans::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = listOfAll("Hier is 'n lys van alle ", extractAll, "data tipe lede");
  result += " met skakels na ";
  result += extractAll ? "die data tipes waaraan hulle behoort:" : "die data strukture dokumentasie vir elke lid";
  return result;
}
QCString TranslatorAfrikaans::trCompoundIndexFortran() { return "Data Tipe Indeks"; }
QCString TranslatorAfrikaans::trTypeDocumentation() { return "Data Tipe Dokumentasie"; }
QCString TranslatorAfrikaans::trSubprograms() { return "Funksies/Subroetines"; }
QCString TranslatorAfrikaans::trSubprogramDocumentation() { return "Funksies/Subroetine Dokumentasie"; }
QCString TranslatorAfrikaans::trDataTypes() { return "Data Tipes"; }
QCString TranslatorAfrikaans::trModulesList() { return "Modules Lys"; }
// With extractAll false this gives "Hier is 'n lys van alle gedokumenteerde modules met kort
// beskrywings:"; with it true, only the adjective disappears.
QCString TranslatorAfrikaans::trModulesListDescription(bool extractAll)
{
  return listOfAll("Hier is 'n lys van alle ", extractAll, "modules met kort beskrywings:");
}
// Same assembly order as trCompoundReference(), but the kinds are mapped to Fortran terms: Class
// is shown as "Module" and Struct as "Tipe". A compound m of kind Class becomes "m Module Bron". A
// kind without a case adds no word.
QCString TranslatorAfrikaans::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType,
                                                         bool isTemplate)
{
  QCString result = text(clName);
  switch (compType)
  {
    case CompoundTypeScope::Class: result += " Module"; break;
    case CompoundTypeScope::Struct: result += " Tipe"; break;
    case CompoundTypeScope::Union: result += " Unie"; break;
    case CompoundTypeScope::Interface: result += " Interflak"; break;
    case CompoundTypeScope::Protocol: result += " Protokol"; break;
    case CompoundTypeScope::Category: result += " Kategorie"; break;
    case CompoundTypeScope::Exception: result += " Eksepsie"; break;
    default: break;
  }
  if (isTemplate) result += " Template";
  result += " Bron";
  return result;
}
QCString TranslatorAfrikaans::trModuleReference(const char *namespaceName)
{
  return text(namespaceName) + " Module Bron";
}
QCString TranslatorAfrikaans::trModulesMembers() { return "Module Lede"; }
QCString TranslatorAfrikaans::trModulesMemberDescription(bool extractAll)
{
  QCString result = listOfAll("Hier is 'n lys van alle ", extractAll, "module lede met skakels na ");
  result += extractAll ? "die module dokumentasie vir elke lid:" : "die modules waaraan hulle behoort:";
  return result;
}
QCString TranslatorAfrikaans::trModulesIndex() { return "Modules Indeks"; }
// Uses the regular ending "s", giving "modules", the form in the module headings above.
QCString TranslatorAfrikaans::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Module", "module", "s");
}
QCString TranslatorAfrikaans::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("The documentation for this ");
  switch (compType)
  {
    case CompoundTypeScope::Class: result += "module"; break;
    case CompoundTypeScope::Struct: result += "tipe"; break;
    case CompoundTypeScope::Union: result += "unie"; break;
    case CompoundTypeScope::Interface: result += "Interflak"; break;
    case CompoundTypeScope::Protocol: result += "protokcol"; break;
    case CompoundTypeScope::Category: result += "kategorie"; break;
    case CompoundTypeScope::Exception: result += "eksepsie"; break;
    default: break;
  }
  result += " is gegenereer vanaf die foldende leer";
  result += single ? ":" : "s:";
  return result;
}
QCString TranslatorAfrikaans::trType(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Tipe", "tipe", "s");
}
// The ending "me" doubles the final consonant of the stem, so the plural is "subprogramme"; a bare
// "e" would lose one m.
QCString TranslatorAfrikaans::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Subprogram", "subprogram", "me");
}
QCString TranslatorAfrikaans::trTypeConstraints() { return "Tipe Beperkings"; }
