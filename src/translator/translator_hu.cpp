/*
 * Supplies the Hungarian wording for generated documentation, from headings and index titles to
 * whole sentences, along with the character set settings for RTF output. Many methods return a
 * fixed literal; the others pick a variant from optimizeForC(), a flag or a count, or build a
 * sentence around a name that usually passes through text() or article(). The sentences that
 * enumerate related entries all take their list part from trWriteList. No method here touches a
 * data member, so they can be called in any order, and a result depends only on the arguments and
 * the current options.
 */
#include "translator/translator_hu.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// "A" and the rest of the article chosen by the first byte of name; the
// decoder hands an empty name over as a null pointer, which counts as empty.
static QCString article(const char *name)
{
  QCString result("A");
  // zed needs a character, so a null name becomes a zero byte here rather than being dereferenced.
  // No space is added between the pieces, so the gap between article and name has to come with
  // what zed returns.
  result += zed(name ? name[0] : '\0');
  result += text(name);
  return result;
}

// Fixes the Hungarian opening words for the "list of all ..." sentences. The call inside has four
// arguments, so it resolves to the other overload and does not recurse. Both openings end in a
// space, so what must start directly with its noun, and in the singular, because Hungarian keeps
// the singular after "összes": "fájl", not "fájlok".
static QCString listOfAll(bool extractAll, const char *what)
{
  return listOfAll("Az összes ", extractAll, "dokumentált ", what);
}

// ---- identification -------------------------------------------------------

QCString TranslatorHungarian::idLanguage() { return "hungarian"; }
QCString TranslatorHungarian::latexLanguageSupportCommand()
{
  return "\\usepackage[T2A]{fontenc}\n\\usepackage[magyar]{babel}\n";
}
// ISO 8859-2 has ő at 0xF5 and ű at 0xFB, letters that ISO 8859-1 lacks. Code page 1250, returned
// by trRTFansicp, puts both at the same byte values.
QCString TranslatorHungarian::idLanguageCharset() { return "iso-8859-2"; }

// ---- base texts -----------------------------------------------------------

QCString TranslatorHungarian::trRelatedFunctions() { return "Kapcsolódó függvények"; }
QCString TranslatorHungarian::trRelatedSubscript() { return "(Figyelem! Ezek a függvények nem tagjai az osztálynak!)"; }
QCString TranslatorHungarian::trDetailedDescription() { return "Részletes leírás"; }
QCString TranslatorHungarian::trMemberTypedefDocumentation() { return "Típusdefiníció-tagok dokumentációja"; }
QCString TranslatorHungarian::trMemberEnumerationDocumentation() { return "Enumeráció-tagok dokumentációja"; }
QCString TranslatorHungarian::trMemberFunctionDocumentation() { return "Tagfüggvények dokumentációja"; }
// In C mode the text speaks of fields ("adatmezők") instead of members ("adattagok"). The option
// is asked for on every call and nothing is cached, so the wording follows the current setting.
QCString TranslatorHungarian::trMemberDataDocumentation()
{
  return optimizeForC() ? "Adatmezők dokumentációja" : "Adattagok dokumentációja";
}
QCString TranslatorHungarian::trMore() { return "Részletek..."; }
QCString TranslatorHungarian::trListOfAllMembers() { return "A tagok teljes listája"; }
QCString TranslatorHungarian::trMemberList() { return "Taglista"; }
// First half of a sentence that trIncludingInheritedMembers finishes; the class name belongs
// between them. The name is not known here, so the article is written as "A(z)", which covers both
// "A" and "Az". The trailing space separates it from the name.
QCString TranslatorHungarian::trThisIsTheListOfAllMembers() { return "A(z) "; }
// Second half of the sentence opened by trThisIsTheListOfAllMembers. The leading space keeps the
// class name apart from "osztály", so neither text can be reworded or trimmed without the other.
QCString TranslatorHungarian::trIncludingInheritedMembers()
{
  return " osztály tagjainak teljes listája, az örökölt tagokkal együtt.";
}
// Builds one sentence with an optional project part in the middle. Each added part brings its own
// leading space, so the sentence stays well formed when the project is left out: for a null s, " a
// forráskódból." follows "készítette" directly.
QCString TranslatorHungarian::trGeneratedAutomatically(const char *s)
{
  QCString result("Ezt a dokumentációt a Lumenta készítette");
  // The project name stands inside the sentence, so the article starts with a lower-case "a" and
  // article(), which begins with a capital, does not fit. Wrapping zed's result in QCString makes
  // the first + a string join, as " a" alone is only a character array. The null test must come
  // first because s[0] is read here.
  if (s) result += " a" + QCString(zed(s[0])) + s + " projekthez";
  result += " a forráskódból.";
  return result;
}
QCString TranslatorHungarian::trEnumName() { return "enum"; }
QCString TranslatorHungarian::trEnumValue() { return "enum-érték"; }
QCString TranslatorHungarian::trDefinedIn() { return "definiálja:"; }
QCString TranslatorHungarian::trModules() { return "Modulok"; }
QCString TranslatorHungarian::trClassHierarchy() { return "Osztályhierarchia"; }
QCString TranslatorHungarian::trCompoundList() { return optimizeForC() ? "Adatszerkezetek" : "Osztálylista"; }
QCString TranslatorHungarian::trFileList() { return "Fájllista"; }
QCString TranslatorHungarian::trCompoundMembers() { return optimizeForC() ? "Adatmezők" : "Osztálytagok"; }
QCString TranslatorHungarian::trFileMembers() { return optimizeForC() ? "Globális elemek" : "Fájlelemek"; }
QCString TranslatorHungarian::trRelatedPages() { return "Kapcsolódó lapok"; }
QCString TranslatorHungarian::trExamples() { return "Példák"; }
QCString TranslatorHungarian::trSearch() { return "Keresés"; }
QCString TranslatorHungarian::trClassHierarchyDescription()
{
  return "Majdnem (de nem teljesen) betűrendbe szedett leszármazási lista:";
}
QCString TranslatorHungarian::trFileListDescription(bool extractAll)
{
  return listOfAll(extractAll, "fájl listája rövid leírásokkal:");
}
// There is no extractAll parameter to choose by, so both sentences are written out in full with
// "Az összes" instead of going through listOfAll.
QCString TranslatorHungarian::trCompoundListDescription()
{
  return optimizeForC() ? "Az összes adatszerkezet listája rövid leírásokkal:"
                        : "Az összes osztály, struktúra, unió és interfész listája rövid leírásokkal:";
}
// Joins three pieces: what is listed, a fixed middle part, and where the links lead. For
// extractAll true outside C mode, the "osztálytag" opening is followed by " listája, valamint
// hivatkozás " and then "az osztályokra, amikhez tartoznak:".
QCString TranslatorHungarian::trCompoundMembersDescription(bool extractAll)
{
  // Read once, because the noun at the start and the link target at the end must both speak of
  // structs and unions or both of classes.
  const bool forC = optimizeForC();
  QCString result = listOfAll(extractAll, forC ? "struktúra- és úniómező" : "osztálytag");
  result += " listája, valamint hivatkozás ";
  // With extractAll the links are described as leading to the classes or structs that own the
  // members; without it, to the documentation given for each member. Both flags matter, so there
  // are four possible endings.
  if (extractAll)
    result += forC ? "a struktúrákra/úniókra, amikhez tartoznak:" : "az osztályokra, amikhez tartoznak:";
  else
    result += forC ? "a megfelelő struktúra-/úniódokumentációra minden mezőnél:"
                   : "a megfelelő osztálydokumentációra minden tagnál:";
  return result;
}
// Same three-part build as trCompoundMembersDescription, but C mode changes only the noun part,
// where it names the kinds of global element one by one. The ending depends on extractAll alone:
// the files themselves, or the documentation.
QCString TranslatorHungarian::trFileMembersDescription(bool extractAll)
{
  QCString result = listOfAll(
      extractAll, optimizeForC() ? "függvény, változó, makródefiníció, enumeráció és típusdefiníció" : "fájlelem");
  result += " listája, valamint hivatkozás ";
  result += extractAll ? "a fájlokra, amikhez tartoznak:" : "a dokumentációra:";
  return result;
}
QCString TranslatorHungarian::trExamplesDescription() { return "A példák listája:"; }
QCString TranslatorHungarian::trRelatedPagesDescription() { return "A kapcsolódó dokumentációk listája:"; }
QCString TranslatorHungarian::trModulesDescription() { return "A modulok listája:"; }
QCString TranslatorHungarian::trDocumentation() { return "Dokumentáció"; }
QCString TranslatorHungarian::trModuleIndex() { return "Modulmutató"; }
QCString TranslatorHungarian::trHierarchicalIndex() { return "Hierarchikus mutató"; }
QCString TranslatorHungarian::trCompoundIndex() { return optimizeForC() ? "Adatszerkezet-mutató" : "Osztálymutató"; }
QCString TranslatorHungarian::trFileIndex() { return "Fájlmutató"; }
QCString TranslatorHungarian::trModuleDocumentation() { return "Modulok dokumentációja"; }
QCString TranslatorHungarian::trClassDocumentation()
{
  return optimizeForC() ? "Adatszerkezetek dokumentációja" : "Osztályok dokumentációja";
}
QCString TranslatorHungarian::trFileDocumentation() { return "Fájlok dokumentációja"; }
QCString TranslatorHungarian::trExampleDocumentation() { return "Példák dokumentációja"; }
QCString TranslatorHungarian::trPageDocumentation() { return "Oldalak dokumentációja"; }
QCString TranslatorHungarian::trReferenceManual() { return "Referencia kézikönyv"; }
QCString TranslatorHungarian::trDefines() { return "Makródefiníciók"; }
QCString TranslatorHungarian::trFuncProtos() { return "Függvény-prototípusok"; }
QCString TranslatorHungarian::trTypedefs() { return "Típusdefiníciók"; }
QCString TranslatorHungarian::trEnumerations() { return "Enumerációk"; }
QCString TranslatorHungarian::trFunctions() { return "Függvények"; }
QCString TranslatorHungarian::trVariables() { return "Változók"; }
QCString TranslatorHungarian::trEnumerationValues() { return "Enumeráció-értékek"; }
QCString TranslatorHungarian::trDefineDocumentation() { return "Makródefiníciók dokumentációja"; }
QCString TranslatorHungarian::trFunctionPrototypeDocumentation() { return "Függvény-prototípusok dokumentációja"; }
QCString TranslatorHungarian::trTypedefDocumentation() { return "Típusdefiníciók dokumentációja"; }
QCString TranslatorHungarian::trEnumerationTypeDocumentation() { return "Enumerációk dokumentációja"; }
QCString TranslatorHungarian::trFunctionDocumentation() { return "Függvények dokumentációja"; }
QCString TranslatorHungarian::trVariableDocumentation() { return "Változók dokumentációja"; }
// In C mode this gives the same word as trCompoundList and trClasses. Outside C mode
// trCompoundList differs ("Osztálylista"), while trClasses still matches, so a change of term has
// to be made in all three.
QCString TranslatorHungarian::trCompounds() { return optimizeForC() ? "Adatszerkezetek" : "Osztályok"; }
// Ends in "Készítette: " with a trailing space, leaving room for the generator's name to be
// appended.
QCString TranslatorHungarian::trGeneratedAt(const char *date, const char *projName)
{
  QCString result;
  // A null project name drops the whole "Projekt: " part, label included, and the text then begins
  // with the space before "Készült:". For "Demo" it begins "Projekt: Demo Készült: ".
  if (projName) result = "Projekt: " + text(projName);
  result += " Készült: " + text(date) + " Készítette: ";
  return result;
}
// Meant to stand between two pieces of text, hence a space on both sides.
QCString TranslatorHungarian::trWrittenBy() { return " melyet írt "; }
// The sentence opens with the class name, so its article depends on that name and article()
// supplies both. trCollaborationDiagram and trInclDepGraph are built the same way; their fixed
// part starts with a space because article() ends with the bare name.
QCString TranslatorHungarian::trClassDiagram(const char *clName)
{
  return article(clName) + " osztály származási diagramja:";
}
QCString TranslatorHungarian::trForInternalUseOnly() { return "CSAK BELSŐ HASZNÁLATRA!"; }
QCString TranslatorHungarian::trWarning() { return "Figyelmeztetés"; }
QCString TranslatorHungarian::trVersion() { return "Verzió"; }
QCString TranslatorHungarian::trDate() { return "Dátum"; }
QCString TranslatorHungarian::trReturns() { return "Visszatérési érték"; }
QCString TranslatorHungarian::trSeeAlso() { return "Lásd még"; }
QCString TranslatorHungarian::trParameters() { return "Paraméterek"; }
QCString TranslatorHungarian::trExceptions() { return "Kivételek"; }
QCString TranslatorHungarian::trGeneratedBy() { return "Készítette"; }
QCString TranslatorHungarian::trNamespaceList() { return "Névtérlista"; }
QCString TranslatorHungarian::trNamespaceListDescription(bool extractAll)
{
  return listOfAll(extractAll, "névtér listája rövid leírásokkal:");
}
QCString TranslatorHungarian::trFriends() { return "Barátok"; }
QCString TranslatorHungarian::trRelatedFunctionDocumentation()
{
  return "Barát és kapcsolódó függvények dokumentációja";
}
// Builds a page title in which the kind of compound and "referencia" run together as one Hungarian
// word. A class "Stack" gives "Stack osztályreferencia", and a class template gives "Stack
// osztálysablon-referencia".
QCString TranslatorHungarian::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                                  bool isTemplate)
{
  QCString result = text(clName);
  switch (compType)
  {
    // Each kind starts with a space, to part it from the name, and ends without one, because
    // "sablon-" or "referencia" is attached straight to it.
    case CompoundTypeScope::Class: result += " osztály"; break;
    case CompoundTypeScope::Struct: result += " struktúra"; break;
    case CompoundTypeScope::Union: result += " unió"; break;
    case CompoundTypeScope::Interface: result += " interfész"; break;
    case CompoundTypeScope::Protocol: result += " protocol"; break;
    case CompoundTypeScope::Category: result += " category"; break;
    case CompoundTypeScope::Exception: result += " kivétel"; break;
    default: break;
  }
  // Has to run after the switch and before "referencia" is added, since the word for template sits
  // between the two. The hyphen belongs to this piece, so the form without a template has none.
  if (isTemplate) result += "sablon-";
  result += "referencia";
  return result;
}
QCString TranslatorHungarian::trFileReference(const char *fileName) { return text(fileName) + " fájlreferencia"; }
QCString TranslatorHungarian::trNamespaceReference(const char *namespaceName)
{
  return text(namespaceName) + " névtér-referencia";
}
QCString TranslatorHungarian::trPublicMembers() { return "Publikus tagfüggvények"; }
QCString TranslatorHungarian::trPublicSlots() { return "Publikus rések"; }
QCString TranslatorHungarian::trSignals() { return "Szignálok"; }
QCString TranslatorHungarian::trStaticPublicMembers() { return "Statikus publikus tagfüggvények"; }
QCString TranslatorHungarian::trProtectedMembers() { return "Védett tagfüggvények"; }
QCString TranslatorHungarian::trProtectedSlots() { return "Védett rések"; }
QCString TranslatorHungarian::trStaticProtectedMembers() { return "Statikus védett tagfüggvények"; }
QCString TranslatorHungarian::trPrivateMembers() { return "Privát tagfüggvények"; }
QCString TranslatorHungarian::trPrivateSlots() { return "Privát rések"; }
QCString TranslatorHungarian::trStaticPrivateMembers() { return "Statikus privát tagfüggvények"; }
// Hungarian puts no comma before "és", so the joint before the last entry is " és " alone, as in
// "x, y és z". The spaces are part of the separators.
QCString TranslatorHungarian::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " és "); }
// The list sentences go through the interface, as the English ones do.
QCString TranslatorHungarian::trInheritsList(int numEntries) { return "Ősök: " + trWriteList(numEntries) + "."; }
// numEntries is only passed on to trWriteList; the label in front and the full stop behind stay
// the same for every count. The other list sentences work this way too, so a change to trWriteList
// shows up in all of them.
QCString TranslatorHungarian::trInheritedByList(int numEntries)
{
  return "Leszármazottak: " + trWriteList(numEntries) + ".";
}
QCString TranslatorHungarian::trReimplementedFromList(int numEntries)
{
  return "Újraimplementált ősök: " + trWriteList(numEntries) + ".";
}
QCString TranslatorHungarian::trReimplementedInList(int numEntries)
{
  return "Újraimplementáló leszármazottak: " + trWriteList(numEntries) + ".";
}
QCString TranslatorHungarian::trNamespaceMembers() { return "Névtértagok"; }
// The middle part is included in the text given to listOfAll, so its trailing space is what
// separates it from the ending added next.
QCString TranslatorHungarian::trNamespaceMemberDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll, "névtér tagjainak listája, valamint hivatkozás ");
  result += extractAll ? "a megfelelő névtér dokumentációra minden tagnál:" : "a névterekre, amelynek tagjai:";
  return result;
}
QCString TranslatorHungarian::trNamespaceIndex() { return "Névtérmutató"; }
QCString TranslatorHungarian::trNamespaceDocumentation() { return "Névterek dokumentációja"; }
QCString TranslatorHungarian::trNamespaces() { return "Névterek"; }
// Names the kind of compound and then the source files. For a class and a single file the result
// is "Ez a dokumentáció az osztályról a következő fájl alapján készült:".
QCString TranslatorHungarian::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("Ez a dokumentáció ");
  switch (compType)
  {
    // Article and case ending are written out for each noun because both vary with it: "az
    // osztályról" but "a struktúráról", and "-ról" in "az unióról" but "-ről" in "az
    // interfészről". With the nouns fixed, zed is not needed for the article.
    case CompoundTypeScope::Class: result += "az osztályról"; break;
    case CompoundTypeScope::Struct: result += "a struktúráról"; break;
    case CompoundTypeScope::Union: result += "az unióról"; break;
    case CompoundTypeScope::Interface: result += "az interfészről"; break;
    case CompoundTypeScope::Protocol: result += "protocol"; break;
    case CompoundTypeScope::Category: result += "category"; break;
    case CompoundTypeScope::Exception: result += "a kivételről"; break;
    default: break;
  }
  result += " a következő fájl";
  // Plural ending attached directly to "fájl", giving "fájlok". It must come before " alapján",
  // which brings its own leading space.
  if (!single) result += "ok";
  result += " alapján készült:";
  return result;
}
QCString TranslatorHungarian::trAlphabeticalList() { return "Betűrendes lista"; }
QCString TranslatorHungarian::trReturnValues() { return "Visszatérési értékek"; }
QCString TranslatorHungarian::trMainPage() { return "Főoldal"; }
// Short for "oldal", the word trPage returns.
QCString TranslatorHungarian::trPageAbbreviation() { return "o."; }
// The numbers of the markers carry the meaning, not their position: @0 is the line and @1 the
// file, although Hungarian word order puts the file first. Renumbering them from left to right
// would swap the two values. The article is written "a(z)" because the file name is not known yet.
QCString TranslatorHungarian::trDefinedAtLineInSourceFile() { return "Definíció a(z) @1 fájl @0. sorában."; }
// With no line number in the sentence, @0 is the file here, unlike in trDefinedAtLineInSourceFile.
QCString TranslatorHungarian::trDefinedInSourceFile() { return "Definíció a(z) @0 fájlban."; }
QCString TranslatorHungarian::trDeprecated() { return "Ellenjavallt"; }
QCString TranslatorHungarian::trCollaborationDiagram(const char *clName)
{
  return article(clName) + " osztály együttműködési diagramja:";
}
QCString TranslatorHungarian::trInclDepGraph(const char *fName)
{
  return article(fName) + " definíciós fájl függési gráfja:";
}
QCString TranslatorHungarian::trConstructorDocumentation() { return "Konstruktorok és destruktorok dokumentációja"; }
QCString TranslatorHungarian::trGotoSourceCode() { return "Ugrás a fájl forráskódjához."; }
QCString TranslatorHungarian::trGotoDocumentation() { return "Ugrás a fájl dokumentációjához."; }
QCString TranslatorHungarian::trPrecondition() { return "Előfeltétel"; }
QCString TranslatorHungarian::trPostcondition() { return "Utófeltétel"; }
QCString TranslatorHungarian::trInvariant() { return "Invariáns"; }
QCString TranslatorHungarian::trInitialValue() { return "Kezdő érték:"; }
QCString TranslatorHungarian::trCode() { return "forráskód"; }
QCString TranslatorHungarian::trGraphicalHierarchy() { return "Osztályhierarchia-ábra"; }
QCString TranslatorHungarian::trGotoGraphicalHierarchy() { return "Ugrás az osztályhierarchia-ábrához"; }
QCString TranslatorHungarian::trGotoTextualHierarchy() { return "Ugrás az szöveges osztályhierarchiához"; }
QCString TranslatorHungarian::trPageIndex() { return "Oldalmutató"; }
QCString TranslatorHungarian::trNote() { return "Megjegyzés"; }
QCString TranslatorHungarian::trPublicTypes() { return "Publikus típusok"; }
// The C wording drops "Publikus", as C structs have no access levels, and equals the C wording of
// trCompoundMembers.
QCString TranslatorHungarian::trPublicAttribs() { return optimizeForC() ? "Adatmezők" : "Publikus attribútumok"; }
QCString TranslatorHungarian::trStaticPublicAttribs() { return "Statikus publikus attribútumok"; }
QCString TranslatorHungarian::trProtectedTypes() { return "Védett típusok"; }
QCString TranslatorHungarian::trProtectedAttribs() { return "Védett attribútumok"; }
QCString TranslatorHungarian::trStaticProtectedAttribs() { return "Statikus védett attribútumok"; }
QCString TranslatorHungarian::trPrivateTypes() { return "Privát típusok"; }
QCString TranslatorHungarian::trPrivateAttribs() { return "Privát attribútumok"; }
QCString TranslatorHungarian::trStaticPrivateAttribs() { return "Statikus privát attribútumok"; }
QCString TranslatorHungarian::trTodo() { return "Teendő"; }
QCString TranslatorHungarian::trTodoList() { return "Tennivalók listája"; }
QCString TranslatorHungarian::trReferencedBy() { return "Hivatkozások:"; }
QCString TranslatorHungarian::trRemarks() { return "Megjegyzések"; }
QCString TranslatorHungarian::trAttention() { return "Figyelem"; }
QCString TranslatorHungarian::trInclByDepGraph()
{
  return "Ez az ábra azt mutatja, hogy mely fájlok ágyazzák be közvetve vagy közvetlenül ezt a fájlt:";
}
QCString TranslatorHungarian::trSince() { return "Először bevezetve"; }
QCString TranslatorHungarian::trLegendTitle() { return "Jelmagyarázat"; }
QCString TranslatorHungarian::trLegendDocs()
{
  // The compiler joins the adjacent literals into two blocks, and only the image format is
  // inserted at run time. The first block ends in "graph_legend." with the dot, so a format of
  // "png" yields "graph_legend.png"; the second block starts with the quote that closes the src
  // attribute.
  return "Ez az oldal elmagyarázza hogyan kell értelmezni a Lumenta által készített ábrákat.<p>\n"
         "Vegyük a következő példát:\n"
         "\\code\n"
         "/*! Vágás miatt nem látható osztály */\n"
         "class Invisible { };\n\n"
         "/*! Levágott osztály, származása rejtett */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Dokumentációs megjegyzésekkel nem ellátott osztály */\n"
         "class Undocumented { };\n\n"
         "/*! Publikus származtatásal levezetett osztály */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! Egy sablonosztály */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Védett származtatásal levezetett osztály */\n"
         "class ProtectedBase { };\n\n"
         "/*! Privát származtatásal levezetett osztály */\n"
         "class PrivateBase { };\n\n"
         "/*! Osztály, melyet a származtatott osztály használ */\n"
         "class Used { };\n\n"
         "/*! Osztály, mely több másiknak leszármazottja */\n"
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
         "Ha a konfigurációs fájl \\c MAX_DOT_GRAPH_HEIGHT elemének értéke 240, "
         "akkor a Lumenta a következő ábrát készíti:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "Az ábrán levő dobozok jelentése:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Kitöltött szürke doboz jelzi azt az osztályt vagy struktúrát, amelyről az ábra szól.</li>\n"
         "<li>Fekete keret jelzi a dokumentált osztályokat és struktúrákat.</li>\n"
         "<li>Szürke keret jelzi a nem dokumentált osztályokat és struktúrákat.</li>\n"
         "<li>Piros keret jelzi azokat a dokumentált osztályokat és struktúrákat, amelyeknek nem minden "
         "származási vagy tartalmazási kapcsolata látszik, mert az ábra levágott.</li>\n"
         "</ul>\n"
         "<p>\n"
         "A nyilak jelentése:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Sötétkék nyíl jelzi a publikus származtatást két osztály között.</li>\n"
         "<li>Sötétzöld nyíl jelzi a védett származtatást.</li>\n"
         "<li>Sötétvörös nyíl jelzi a privát származtatást.</li>\n"
         "<li>Lila szaggatott nyíl jelzi, ha az osztály egy másikat tartalmaz vagy használ; a nyíl "
         "azokkal a változókkal van címkézve, amelyeken keresztül a másik osztály elérhető.</li>\n"
         "<li>Sárga szaggatott nyíl jelzi a kapcsolatot a sablonpéldány és a sablon között, amelyből "
         "létrejött; a nyíl a példány sablonparamétereivel van címkézve.</li>\n"
         "</ul>\n";
}
QCString TranslatorHungarian::trLegend() { return "Jelmagyarázat"; }
QCString TranslatorHungarian::trTest() { return "Teszt"; }
QCString TranslatorHungarian::trTestList() { return "Tesztlista"; }
QCString TranslatorHungarian::trDCOPMethods() { return "DCOP tagfüggvények"; }
QCString TranslatorHungarian::trProperties() { return "Tulajdonságok"; }
QCString TranslatorHungarian::trPropertyDocumentation() { return "Tulajdonságok dokumentációjka"; }
QCString TranslatorHungarian::trClasses() { return optimizeForC() ? "Adatszerkezetek" : "Osztályok"; }
QCString TranslatorHungarian::trPackage(const char *name) { return text(name) + " csomag"; }
QCString TranslatorHungarian::trPackageList() { return "Csomaglista"; }
QCString TranslatorHungarian::trPackageListDescription() { return "A csomagok rövid leírásai (ha léteznek):"; }
QCString TranslatorHungarian::trPackages() { return "Csomagok"; }
QCString TranslatorHungarian::trDefineValue() { return "Érték:"; }
QCString TranslatorHungarian::trBug() { return "Hiba"; }
QCString TranslatorHungarian::trBugList() { return "Ismert hibák listája"; }
// Goes together with trRTFCharSet: 1250 is the code page and 238 the matching font charset number,
// so change them only as a pair.
QCString TranslatorHungarian::trRTFansicp() { return "1250"; }
// Central European, matching code page 1250: with the Western charset readers
// take 0xF5 and 0xFB for "õ" and "û".
QCString TranslatorHungarian::trRTFCharSet() { return "238"; }
QCString TranslatorHungarian::trRTFGeneralIndex() { return "Tárgymutató"; }
// The second parameter is part of the signature but unnamed, because the result does not depend on
// it. The same holds for the similar methods below that take two flags, except trAuthor, which
// does read it.
QCString TranslatorHungarian::trClass(bool first_capital, bool) { return first_capital ? "Osztály" : "osztály"; }
QCString TranslatorHungarian::trFile(bool first_capital, bool) { return first_capital ? "Fájl" : "fájl"; }
QCString TranslatorHungarian::trNamespace(bool first_capital, bool) { return first_capital ? "Névtér" : "névtér"; }
QCString TranslatorHungarian::trGroup(bool first_capital, bool) { return first_capital ? "Csoport" : "csoport"; }
QCString TranslatorHungarian::trPage(bool first_capital, bool) { return first_capital ? "Oldal" : "oldal"; }
QCString TranslatorHungarian::trMember(bool first_capital, bool) { return first_capital ? "Tag" : "tag"; }
QCString TranslatorHungarian::trGlobal(bool first_capital, bool)
{
  return first_capital ? "Globális elem" : "globális elem";
}
// Builds the plural from the singular instead of listing four strings: (true, false) gives
// "Szerzők" and (false, true) gives "szerző".
QCString TranslatorHungarian::trAuthor(bool first_capital, bool singular)
{
  QCString result(first_capital ? "Szerző" : "szerző");
  // A bare "k" is enough because the word ends in a vowel; nouns ending in a consonant need a
  // linking vowel, as in "fájlok".
  if (!singular) result += "k";
  return result;
}
QCString TranslatorHungarian::trReferences() { return "Hivatkozások"; }
// The verb is singular because the documented item does the implementing and the list holds what
// it implements. In trImplementedInList the listed entries do the implementing, so the verb is
// plural ("Megvalósítják"); the two must not be swapped.
QCString TranslatorHungarian::trImplementedFromList(int numEntries)
{
  return "Megvalósítja a következőket: " + trWriteList(numEntries) + ".";
}
QCString TranslatorHungarian::trImplementedInList(int numEntries)
{
  return "Megvalósítják a következők: " + trWriteList(numEntries) + ".";
}
QCString TranslatorHungarian::trRTFTableOfContents() { return "Tartalomjegyzék"; }
QCString TranslatorHungarian::trDeprecatedList() { return "Ellenjavallt elemek listája"; }
QCString TranslatorHungarian::trEvents() { return "Események"; }
QCString TranslatorHungarian::trEventDocumentation() { return "Események dokumentációja"; }
QCString TranslatorHungarian::trPackageTypes() { return "Csomagszintű típusok"; }
QCString TranslatorHungarian::trPackageMembers() { return "Csomagszintű függvények"; }
QCString TranslatorHungarian::trStaticPackageMembers() { return "Statikus csomagszintű függvények"; }
QCString TranslatorHungarian::trPackageAttribs() { return "Csomagszintű attribútumok"; }
QCString TranslatorHungarian::trStaticPackageAttribs() { return "Statikus csomagszintű attribútumok"; }
QCString TranslatorHungarian::trAll() { return "Összes"; }
QCString TranslatorHungarian::trCallGraph() { return "A függvény hívási gráfja:"; }
QCString TranslatorHungarian::trSearchForIndex() { return "Keresési kulcs"; }
QCString TranslatorHungarian::trSearchResultsTitle() { return "A keresés eredménye"; }
// Only 0 and 1 have texts of their own; every other value takes the last one.
QCString TranslatorHungarian::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Sajnos egy dokumentum sem felelt meg a keresési feltételeknek.";
  if (numDocuments == 1) return "<b>1</b> dokumentum felelt meg a keresési feltételeknek.";
  // $num is returned literally and numDocuments is not put in its place here, so the marker must
  // survive any rewording. The noun stays singular, as Hungarian requires after a numeral.
  return "<b>$num</b> dokumentum felelt meg a keresési feltételeknek.Elsőnek a legjobb találatok vannak "
         "feltüntetve.";
}
QCString TranslatorHungarian::trSearchMatches() { return "Találatok:"; }
// Takes a non-const QCString reference, unlike the methods that take a character pointer, so a
// temporary cannot be passed. The argument is only read: + builds a new string and filename keeps
// its value.
QCString TranslatorHungarian::trSourceFile(QCString &filename) { return filename + " Forrásfájl"; }
QCString TranslatorHungarian::trDirIndex() { return "Könyvtárhierarchia"; }
QCString TranslatorHungarian::trDirDocumentation() { return "Könyvtárak dokumentációja"; }
QCString TranslatorHungarian::trDirectories() { return "Könyvtárak"; }
QCString TranslatorHungarian::trDirDescription()
{
  return "Majdnem (de nem teljesen) betűrendbe szedett könyvtárhierarchia:";
}
// Heading form without an article, like trFileReference: the name comes first and the fixed part
// brings the separating space.
QCString TranslatorHungarian::trDirReference(const char *dirName) { return text(dirName) + " könyvtárreferencia"; }
QCString TranslatorHungarian::trDir(bool first_capital, bool) { return first_capital ? "Könyvtár" : "könyvtár"; }
QCString TranslatorHungarian::trOverloadText()
{
  return "Ez egy túlterhelt tagfüggvény.A fenti függvénytől csak argumentumaiban különbözik.";
}
