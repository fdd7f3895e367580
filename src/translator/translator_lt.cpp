/*
 * Supplies the Lithuanian wording that generated documentation is built from: headings, list
 * introductions, sentence frames and singular or plural nouns. Each request returns a QCString by
 * value and stores nothing, so calls may come in any order; what varies the answer is the
 * arguments and the options, above all optimizeForC(), which swaps class wording for data
 * structure wording. Longer texts are glued together from fragments by the helpers listOfAll(),
 * noun(), text() and writeMarkerList(), so blanks at the edges of the literals matter. Markers
 * such as @0 and $num leave here unreplaced.
 */
#include "translator/translator_lt.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// Compiled into ISO 8859-13: a letter outside that set fails the build.

static QCString listOfAll(const char *lead, bool extractAll, const char *what)
{
  // Picks the four-argument overload purely by argument count. Dropping an argument here would
  // select this same function again and recurse without end. The inserted word means "documented"
  // and carries its own trailing blank, as the lead must too.
  return listOfAll(lead, extractAll, "dokumentuotų ", what);
}

// A fixed ASCII identifier, not a text for readers, so it stays in English.
QCString TranslatorLithuanian::idLanguage() { return "lithuanian"; }
QCString TranslatorLithuanian::latexLanguageSupportCommand()
{
  return "\\usepackage[T2A]{fontenc}\n\\usepackage[lithuanian]{babel}\n";
}
// Has to name the encoding the literals of this file are really compiled in. If the two drift
// apart, the recoding step reads the bytes by the wrong table and the accented letters come out
// garbled.
QCString TranslatorLithuanian::idLanguageCharset() { return "iso-8859-13"; }

QCString TranslatorLithuanian::trRelatedFunctions() { return "Susiję Funkcijos"; }

QCString TranslatorLithuanian::trRelatedSubscript() { return "(Atkreipkite dėmesį, čia ne metodai)"; }

QCString TranslatorLithuanian::trDetailedDescription() { return "Smulkus aprašymas"; }

QCString TranslatorLithuanian::trMemberTypedefDocumentation() { return "Tipo Aprašymo Dokumentacija"; }

QCString TranslatorLithuanian::trMemberEnumerationDocumentation() { return "Išvardinimo Dokumentacija"; }

QCString TranslatorLithuanian::trMemberFunctionDocumentation() { return "Metodų Dokumentacija"; }

QCString TranslatorLithuanian::trMemberDataDocumentation()
{
  // Both literals decay to const char* inside the conditional and become a QCString on return. The
  // option is asked on each call, so a changed setting shows at once.
  return optimizeForC() ? "Lauko aprašymas" : "Atributų Dokumentacija";
}

QCString TranslatorLithuanian::trMore() { return "Daugiau..."; }

QCString TranslatorLithuanian::trListOfAllMembers() { return "Visų narių sąrašas"; }

QCString TranslatorLithuanian::trMemberList() { return "Narių sąrašas"; }

// First half of a sentence whose subject the caller adds: the trailing blank separates that name.
// trIncludingInheritedMembers() is the other half and starts with a comma instead, so it can
// follow the name directly.
QCString TranslatorLithuanian::trThisIsTheListOfAllMembers() { return "Tai galutinis narių sąrašas "; }

QCString TranslatorLithuanian::trIncludingInheritedMembers() { return ", įtraukiant visus paveldėtus narius."; }

QCString TranslatorLithuanian::trGeneratedAutomatically(const char *s)
{
  // Starts from a QCString object because the name is optional and the sentence has to grow step
  // by step.
  QCString result("Automatiškai sugeneruota Lumenta įrankiu");
  // A null name leaves the sentence whole: "... įrankiu iš programos kodo." With "Foo" it reads
  // "... įrankiu Foo iš programos kodo." The blank is added together with the name, so the next
  // fragment must begin with its own. An empty but non-null name still adds that blank.
  if (s) result += QCString(" ") + s;
  result += " iš programos kodo.";
  return result;
}

QCString TranslatorLithuanian::trEnumName() { return "išvardinimo vardas"; }

QCString TranslatorLithuanian::trEnumValue() { return "išvardinimo reikšmė"; }

QCString TranslatorLithuanian::trDefinedIn() { return "apibrėžta"; }

QCString TranslatorLithuanian::trModules() { return "Moduliai"; }

QCString TranslatorLithuanian::trClassHierarchy() { return "Klasių hierarchija"; }

QCString TranslatorLithuanian::trCompoundList() { return optimizeForC() ? "Duomenų Struktūros" : "Klasės"; }

QCString TranslatorLithuanian::trFileList() { return "Failai"; }

QCString TranslatorLithuanian::trCompoundMembers() { return optimizeForC() ? "Duomenų Laukai" : "Klasių Nariai"; }

QCString TranslatorLithuanian::trFileMembers() { return "Globalūs Nariai"; }

QCString TranslatorLithuanian::trRelatedPages() { return "Susiję Puslapiai"; }

QCString TranslatorLithuanian::trExamples() { return "Pavyzdžiai"; }

QCString TranslatorLithuanian::trSearch() { return "Paieška"; }

QCString TranslatorLithuanian::trClassHierarchyDescription()
{
  return "Šis paveldėjimo sąrašas yra beveik surikiuotas abėcėlės tvarka:";
}

QCString TranslatorLithuanian::trFileListDescription(bool extractAll)
{
  // The lead holds no word for "list", so the last argument has to bring "sąrašas" itself.
  // trNamespaceListDescription() does it the other way round, with the word in the lead; a
  // rewording must keep it in one of the two places.
  return listOfAll("Visų ", extractAll, "failų sąrašas su trumpais aprašymais:");
}

QCString TranslatorLithuanian::trCompoundListDescription()
{
  return optimizeForC() ? "Duomenų struktūros su trumpais aprašymais:"
                        : "Klasės, struktūros, sąjungos ir sąsajos su trumpais aprašymais:";
}

QCString TranslatorLithuanian::trCompoundMembersDescription(bool extractAll)
{
  // The sentence is built in three parts: what is listed, the fixed link phrase, and the link
  // target. The option picks the noun here and the target below, so both places have to be changed
  // together.
  QCString result =
      listOfAll("Visų ", extractAll, optimizeForC() ? "struktūrų ir sąjungų laukų sąrašas" : "klasių nariai");
  result += " su ryšiais į ";
  bool c = optimizeForC();
  // Four endings from two flags. Without extractAll the links are said to lead to the
  // documentation of each field or member; with it, to the structures or classes that own them.
  if (!extractAll)
    result += c ? "struktūrų/sąjungų kiekvieno lauko dokumentaciją:" : "klasės dokumentacija kiekvienam nariui:";
  else
    result += c ? "struktūros/sąjungos, kurios priklauso:" : "klasės, kurios priklauso:";
  return result;
}

QCString TranslatorLithuanian::trFileMembersDescription(bool extractAll)
{
  // Here the lead already says "list of all", so the noun phrases are plain genitive plurals that
  // continue it. In C mode the kinds of file-level symbols are spelled out one by one, otherwise
  // "global members" covers them.
  QCString result =
      listOfAll("Sąrašas visų ", extractAll,
                optimizeForC() ? "funkcijų, kintamųjų, apibrėžimų, išvardinimų, ir tipų apibrėžimų" : "globalių narių");
  result += " su ryšiais į ";
  // Ends the sentence by the same rule as trCompoundMembersDescription(): the owning files when
  // everything is extracted, the documentation otherwise. Both endings bring the closing colon,
  // since nothing is appended after them.
  result += extractAll ? "failus, kuriems jie priklauso:" : "dokumentacija:";
  return result;
}

QCString TranslatorLithuanian::trExamplesDescription() { return "Visų pavyzdžių sąrašas:"; }

QCString TranslatorLithuanian::trRelatedPagesDescription() { return "Visų susijusių dokumentacijos puslapių sąrašas:"; }

QCString TranslatorLithuanian::trModulesDescription() { return "Visų modulių sąrašas:"; }

QCString TranslatorLithuanian::trDocumentation() { return "Dokumentacija"; }

QCString TranslatorLithuanian::trModuleIndex() { return "Modulio Indeksas"; }

QCString TranslatorLithuanian::trHierarchicalIndex() { return "Hierarchijos Indeksas"; }

QCString TranslatorLithuanian::trCompoundIndex()
{
  return optimizeForC() ? "Duomenų Struktūros Indeksas" : "Klasės Indeksas";
}

QCString TranslatorLithuanian::trFileIndex() { return "Failo Indeksas"; }

QCString TranslatorLithuanian::trModuleDocumentation() { return "Modulio Dokumentacija"; }

QCString TranslatorLithuanian::trClassDocumentation()
{
  return optimizeForC() ? "Duomenų Struktūros Dokumentacija" : "Klasės Dokumentacija";
}

QCString TranslatorLithuanian::trFileDocumentation() { return "Failo Dokumentacija"; }

QCString TranslatorLithuanian::trExampleDocumentation() { return "Pavyzdžio Dokumentacija"; }

QCString TranslatorLithuanian::trPageDocumentation() { return "Puslapio Dokumentacija"; }

QCString TranslatorLithuanian::trReferenceManual() { return "Informacinis Vadovas"; }

QCString TranslatorLithuanian::trDefines() { return "Apibrėžimai"; }

QCString TranslatorLithuanian::trFuncProtos() { return "Funkcijų Prototipai"; }

QCString TranslatorLithuanian::trTypedefs() { return "Tipų apibrėžimai"; }

QCString TranslatorLithuanian::trEnumerations() { return "Išvardinimai"; }

QCString TranslatorLithuanian::trFunctions() { return "Funkcijos"; }

QCString TranslatorLithuanian::trVariables() { return "Kintamieji"; }

QCString TranslatorLithuanian::trEnumerationValues() { return "Išvardinimų reikšmės"; }

QCString TranslatorLithuanian::trDefineDocumentation() { return "Apibrėžimų Dokumentacija"; }

QCString TranslatorLithuanian::trFunctionPrototypeDocumentation() { return "Funkcijų Prototipų Dokumentacija"; }

QCString TranslatorLithuanian::trTypedefDocumentation() { return "Tipų Apibrėžimų Dokumentacija"; }

QCString TranslatorLithuanian::trEnumerationTypeDocumentation() { return "Išvardinimo Tipo Dokumentacija"; }

QCString TranslatorLithuanian::trFunctionDocumentation() { return "Funkcijos Dokumentacija"; }

QCString TranslatorLithuanian::trVariableDocumentation() { return "Kintamojo Dokumentacija"; }

QCString TranslatorLithuanian::trCompounds() { return optimizeForC() ? "Duomenų struktųros" : "Klasės"; }

QCString TranslatorLithuanian::trGeneratedAt(const char *date, const char *projName)
{
  // text() is needed for more than null handling: a literal and a raw char pointer cannot be added
  // in C++, so one side has to be a string object.
  QCString result = "Sugeneruota " + text(date);
  // The project name is optional. For date "D" and project "P" the result is "Sugeneruota D P ",
  // and for a null project "Sugeneruota D ". In both cases the text ends in exactly one blank,
  // ready for whatever is printed next.
  if (projName) result += QCString(" ") + projName;
  result += " ";
  return result;
}

QCString TranslatorLithuanian::trWrittenBy() { return "parašyta"; }

QCString TranslatorLithuanian::trClassDiagram(const char *clName)
{
  return "Paveldimumo diagrama " + text(clName) + ":";
}

QCString TranslatorLithuanian::trForInternalUseOnly() { return "Tiktai vidiniam naudojimui."; }

QCString TranslatorLithuanian::trWarning() { return "Įspėjimas"; }

QCString TranslatorLithuanian::trVersion() { return "Versija"; }

QCString TranslatorLithuanian::trDate() { return "Data"; }

QCString TranslatorLithuanian::trReturns() { return "Gražina"; }

QCString TranslatorLithuanian::trSeeAlso() { return "Taip pat žiūrėti"; }

QCString TranslatorLithuanian::trParameters() { return "Parametrai"; }

QCString TranslatorLithuanian::trExceptions() { return "Išimtys"; }

QCString TranslatorLithuanian::trGeneratedBy() { return "Sugeneruota"; }

QCString TranslatorLithuanian::trNamespaceList() { return "Vardų Sričių Sąrašas"; }

QCString TranslatorLithuanian::trNamespaceListDescription(bool extractAll)
{
  return listOfAll("Sąrašas visų ", extractAll, "vardų sričių su trumpais aprašymais:");
}

QCString TranslatorLithuanian::trFriends() { return "Draugai"; }

QCString TranslatorLithuanian::trRelatedFunctionDocumentation()
{
  return "Draugiškų Ir Susijusių Funkcijų Dokumentacija";
}

QCString TranslatorLithuanian::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                                   bool isTemplate)
{
  // Builds a page title from left to right: name, kind, template mark. Every added word starts
  // with a blank and none ends with one, so parts can be left out without leaving a gap. For
  // "Foo", Struct and a template the result is "Foo Struktūra Šablonas".
  QCString result = text(clName);
  switch (compType)
  {
    case CompoundTypeScope::Class: result += " Klasė"; break;
    case CompoundTypeScope::Struct: result += " Struktūra"; break;
    case CompoundTypeScope::Union: result += " Sąjunga"; break;
    case CompoundTypeScope::Interface: result += " Sąsaja"; break;
    case CompoundTypeScope::Protocol: result += " Protokolas"; break;
    case CompoundTypeScope::Category: result += " Kategorija"; break;
    case CompoundTypeScope::Exception: result += " Išimtis"; break;
    // A kind not named above adds no word, and the title is then just the name, plus the template
    // mark if that is asked for. A new compound type therefore compiles without complaint from
    // this switch but shows no kind.
    default: break;
  }
  if (isTemplate) result += " Šablonas";
  return result;
}

// The name comes first and the noun phrase after it, as in trNamespaceReference() and
// trDirReference(); the literal's leading blank is what keeps them apart.
QCString TranslatorLithuanian::trFileReference(const char *fileName) { return text(fileName) + " Failo Nuoroda"; }

QCString TranslatorLithuanian::trNamespaceReference(const char *namespaceName)
{
  return text(namespaceName) + " Vardų Srities Nuoroda";
}

QCString TranslatorLithuanian::trPublicMembers() { return "Vieši Metodai"; }

QCString TranslatorLithuanian::trPublicSlots() { return "Vieši Slotai"; }

QCString TranslatorLithuanian::trSignals() { return "Signalai"; }

QCString TranslatorLithuanian::trStaticPublicMembers() { return "Statiniai Vieši Metodai"; }

QCString TranslatorLithuanian::trProtectedMembers() { return "Apsaugoti Metodai"; }

QCString TranslatorLithuanian::trProtectedSlots() { return "Apsaugoti Slotai"; }

QCString TranslatorLithuanian::trStaticProtectedMembers() { return "Statiniai Apsaugoti Metodai"; }

QCString TranslatorLithuanian::trPrivateMembers() { return "Privatūs Metodai"; }

QCString TranslatorLithuanian::trPrivateSlots() { return "Privatūs Slotai"; }

QCString TranslatorLithuanian::trStaticPrivateMembers() { return "Statiniai Privatūs Metodai"; }

// The second separator holds "ir", the word for "and". The sentence builders for inheritance,
// reimplementation and implementation all take their list from here, so the way entries are joined
// is changed in this one place.
QCString TranslatorLithuanian::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", ", ir "); }

// Frames the list with a verb and a full stop. The entry count is passed on unchecked, so what a
// count of zero yields is decided by writeMarkerList(), and the verb and the full stop are printed
// regardless.
QCString TranslatorLithuanian::trInheritsList(int numEntries) { return "Paveldi " + trWriteList(numEntries) + "."; }

QCString TranslatorLithuanian::trInheritedByList(int numEntries)
{
  return "Paveldėta " + trWriteList(numEntries) + ".";
}

QCString TranslatorLithuanian::trReimplementedFromList(int numEntries)
{
  return "Perkrauna metodą iš " + trWriteList(numEntries) + ".";
}

QCString TranslatorLithuanian::trReimplementedInList(int numEntries)
{
  return "Metodas perkraunamas " + trWriteList(numEntries) + ".";
}

QCString TranslatorLithuanian::trNamespaceMembers() { return "Vardų Srities Nariai"; }

QCString TranslatorLithuanian::trNamespaceMemberDescription(bool extractAll)
{
  // The link phrase "su nuorodomis į " is already part of the last argument and ends in a blank,
  // so the ending is appended straight after it. The member descriptions for classes and files add
  // theirs as a separate step.
  QCString result = listOfAll("Sąrašas visų ", extractAll, "vardų srities narių su nuorodomis į ");
  result += extractAll ? "vardų srities dokumentaciją kiekvienam nariui:" : "vardų sritis, kurioms jos priklauso:";
  return result;
}

QCString TranslatorLithuanian::trNamespaceIndex() { return "Vardų Srities Indeksas"; }

QCString TranslatorLithuanian::trNamespaceDocumentation() { return "Vardų Srities Dokumentacija"; }

QCString TranslatorLithuanian::trNamespaces() { return "Vardų Sritys"; }

QCString TranslatorLithuanian::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("Dokumentacija ");
  // Each branch brings the demonstrative together with the noun, because both change with gender:
  // "šiai klasei" is feminine, "šiam ..." masculine. Splitting them into a shared "this" and a
  // bare noun would break the grammar.
  switch (compType)
  {
    case CompoundTypeScope::Class: result += "šiai klasei"; break;
    case CompoundTypeScope::Struct: result += "šiai struktūrai"; break;
    case CompoundTypeScope::Union: result += "šiai sąjungai"; break;
    case CompoundTypeScope::Interface: result += "šiai sąsajai"; break;
    case CompoundTypeScope::Protocol: result += "šiam protocolui"; break;
    case CompoundTypeScope::Category: result += "šiai kategorijai"; break;
    case CompoundTypeScope::Exception: result += "šiai išimčiai"; break;
    // Other kinds add nothing, and the sentence runs on with its fixed parts.
    default: break;
  }
  result += " sugeneruota iš ";
  // Singular and plural differ in both words, so the whole phrase is switched. Class with a single
  // file gives "Dokumentacija šiai klasei sugeneruota iš šio failo:".
  result += single ? "šio failo:" : "šių failų:";
  return result;
}

QCString TranslatorLithuanian::trAlphabeticalList() { return "Abėcėlinis Sąrašas"; }

QCString TranslatorLithuanian::trReturnValues() { return "Gražinamos reikšmės"; }

QCString TranslatorLithuanian::trMainPage() { return "Pagrindinis Puslapis"; }

QCString TranslatorLithuanian::trPageAbbreviation() { return "psl."; }

// The markers are numbered, not positional: @0 is the line and @1 the file, and Lithuanian names
// the file first. Swapping the numbers to make them ascend would print the file name where the
// line belongs.
QCString TranslatorLithuanian::trDefinedAtLineInSourceFile() { return "Apibrėžimas failo @1 eilutėje @0."; }

// With no line to report, @0 is the file here, unlike in trDefinedAtLineInSourceFile().
QCString TranslatorLithuanian::trDefinedInSourceFile() { return "Apibrėžimas faile @0."; }

QCString TranslatorLithuanian::trDeprecated() { return "Smerktina"; }

QCString TranslatorLithuanian::trCollaborationDiagram(const char *clName)
{
  return "Bendradarbiavimo diagrama " + text(clName) + ":";
}

QCString TranslatorLithuanian::trInclDepGraph(const char *fName)
{
  return "Įtraukimo priklausomybių diagrama " + text(fName) + ":";
}

QCString TranslatorLithuanian::trConstructorDocumentation()
{
  return "Konstruktoriaus ir Destruktoriaus Dokumentacija";
}

QCString TranslatorLithuanian::trGotoSourceCode() { return "Eiti į šio failo programos kodą."; }

QCString TranslatorLithuanian::trGotoDocumentation() { return "Eiti į šio failo dokumentaciją."; }

QCString TranslatorLithuanian::trPrecondition() { return "Išankstinė sąlyga"; }

QCString TranslatorLithuanian::trPostcondition() { return "Postcondition"; }

QCString TranslatorLithuanian::trInvariant() { return "Invariantas"; }

QCString TranslatorLithuanian::trInitialValue() { return "Pradinė reikšmė:"; }

QCString TranslatorLithuanian::trCode() { return "tekstas"; }

QCString TranslatorLithuanian::trGraphicalHierarchy() { return "Grafinė Klasės Hierarchija"; }

QCString TranslatorLithuanian::trGotoGraphicalHierarchy() { return "Eiti į grafinę klasės hierarchiją"; }

QCString TranslatorLithuanian::trGotoTextualHierarchy() { return "Eiti į tekstinę klasės hierarchiją"; }

QCString TranslatorLithuanian::trPageIndex() { return "Puslapio Indeksas"; }

QCString TranslatorLithuanian::trNote() { return "Pastaba"; }

QCString TranslatorLithuanian::trPublicTypes() { return "Vieši Tipai"; }

// Only the public section has C wording, which fits the language: C structures have no access
// levels, so there is no protected or private counterpart to rename.
QCString TranslatorLithuanian::trPublicAttribs() { return optimizeForC() ? "Duomenų Laukai" : "Vieši Atributai"; }

QCString TranslatorLithuanian::trStaticPublicAttribs() { return "Statiniai Vieši Atributai"; }

QCString TranslatorLithuanian::trProtectedTypes() { return "Apsaugoti Tipai"; }

QCString TranslatorLithuanian::trProtectedAttribs() { return "Apsaugoti Atributai"; }

QCString TranslatorLithuanian::trStaticProtectedAttribs() { return "Statiniai Apsaugoti Atributai"; }

QCString TranslatorLithuanian::trPrivateTypes() { return "Privatūs Tipai"; }

QCString TranslatorLithuanian::trPrivateAttribs() { return "Privatūs Atributai"; }

QCString TranslatorLithuanian::trStaticPrivateAttribs() { return "Statiniai Privatūs Atributai"; }

QCString TranslatorLithuanian::trTodo() { return "Daryti"; }

QCString TranslatorLithuanian::trTodoList() { return "Darbų sąrašas"; }

QCString TranslatorLithuanian::trReferencedBy() { return "Naudojamas"; }

QCString TranslatorLithuanian::trRemarks() { return "Pastabos"; }

QCString TranslatorLithuanian::trAttention() { return "Attention"; }

QCString TranslatorLithuanian::trInclByDepGraph()
{
  return "Šis grafas rodo, kuris failas tiesiogiai ar netiesiogiai įtraukia šį failą:";
}

QCString TranslatorLithuanian::trSince() { return "Nuo"; }

QCString TranslatorLithuanian::trLegendTitle() { return "Grafo Legenda"; }

QCString TranslatorLithuanian::trLegend() { return "legenda"; }

QCString TranslatorLithuanian::trTest() { return "Testas"; }

QCString TranslatorLithuanian::trTestList() { return "Testo Sąrašas"; }

QCString TranslatorLithuanian::trDCOPMethods() { return "DCOP Metodai"; }

QCString TranslatorLithuanian::trProperties() { return "Savybės"; }

QCString TranslatorLithuanian::trPropertyDocumentation() { return "Savybės Dokumentacija"; }

QCString TranslatorLithuanian::trClasses() { return optimizeForC() ? "Duomenų Struktūros" : "Klasės"; }

QCString TranslatorLithuanian::trPackage(const char *name) { return "Paketas " + text(name); }

QCString TranslatorLithuanian::trPackageList() { return "Paketo Sąrašas"; }

QCString TranslatorLithuanian::trPackageListDescription() { return "Paketai su trumpu aprašymu:"; }

QCString TranslatorLithuanian::trPackages() { return "Paketai"; }

QCString TranslatorLithuanian::trDefineValue() { return "Reikšmė:"; }

QCString TranslatorLithuanian::trBug() { return "Klaida"; }

QCString TranslatorLithuanian::trBugList() { return "Klaidų Sąrašas"; }

// A number in string form like every other answer of this class. It is written independently of
// idLanguageCharset() and trRTFCharSet(), so a change of encoding has to visit all three.
QCString TranslatorLithuanian::trRTFansicp() { return "1257"; }

QCString TranslatorLithuanian::trRTFCharSet() { return "186"; }

QCString TranslatorLithuanian::trRTFGeneralIndex() { return "Indeksas"; }

QCString TranslatorLithuanian::trClass(bool first_capital, bool singular)
{
  // The arguments after the flags are the capitalised stem, the lower-case stem, the singular
  // ending and the plural ending. Here the stem is already the full singular, so its ending is
  // empty: "Klasė" and "Klasės".
  return noun(first_capital, singular, "Klasė", "klasė", "", "s");
}

QCString TranslatorLithuanian::trFile(bool first_capital, bool singular)
{
  // The stem stops before the first letter that changes, even where that is not the grammatical
  // root: "Faila" gives "Failas" and "Failai". Both spellings of the stem must stay alike apart
  // from the first letter.
  return noun(first_capital, singular, "Faila", "faila", "s", "i");
}

QCString TranslatorLithuanian::trNamespace(bool first_capital, bool singular)
{
  // The unchanging first word of the phrase is part of the stem, and the capital falls on it
  // alone: "Vardų sritis" in the singular, "vardų sritys" for the lower-case plural.
  return noun(first_capital, singular, "Vardų srit", "vardų srit", "is", "ys");
}

QCString TranslatorLithuanian::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Grupė", "grupė", "", "s");
}

QCString TranslatorLithuanian::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Puslapi", "puslapi", "s", "ai");
}

QCString TranslatorLithuanian::trMember(bool first_capital, bool singular)
{
  // A short stem, because the two forms share just three letters: "narys" and "nariai".
  return noun(first_capital, singular, "Nar", "nar", "ys", "iai");
}

QCString TranslatorLithuanian::trGlobal(bool first_capital, bool singular)
{
  // The endings differ only in vowel length, "us" against "ūs", so the accent is the whole
  // difference between singular and plural.
  return noun(first_capital, singular, "Global", "global", "us", "ūs");
}

QCString TranslatorLithuanian::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Autori", "autori", "us", "ai");
}

QCString TranslatorLithuanian::trReferences() { return "Ryšiai"; }

QCString TranslatorLithuanian::trImplementedFromList(int numEntries)
{
  return "Realizuoja " + trWriteList(numEntries) + ".";
}

QCString TranslatorLithuanian::trImplementedInList(int numEntries)
{
  return "Realizuota " + trWriteList(numEntries) + ".";
}

QCString TranslatorLithuanian::trRTFTableOfContents() { return "Turinys"; }

QCString TranslatorLithuanian::trDeprecatedList() { return "Smerktinumų Sąrašas"; }

QCString TranslatorLithuanian::trEvents() { return "Įvykiai"; }

QCString TranslatorLithuanian::trEventDocumentation() { return "Įvykio Dokumentacija"; }

QCString TranslatorLithuanian::trPackageTypes() { return "Paketo Tipai"; }

QCString TranslatorLithuanian::trPackageMembers() { return "Paketo Funkcijos"; }

QCString TranslatorLithuanian::trStaticPackageMembers() { return "Statinės Paketo Funkcijos"; }

QCString TranslatorLithuanian::trPackageAttribs() { return "Paketo Atributai"; }

QCString TranslatorLithuanian::trStaticPackageAttribs() { return "Statiniai Paketo Atributai"; }

QCString TranslatorLithuanian::trAll() { return "Visi"; }

QCString TranslatorLithuanian::trCallGraph() { return "Funkcijos kvietimo grafas:"; }

QCString TranslatorLithuanian::trSearchForIndex() { return "Ieškoti"; }

QCString TranslatorLithuanian::trSearchResultsTitle() { return "Paieškos Rezultatai"; }

QCString TranslatorLithuanian::trSearchResults(int numDocuments)
{
  // None and one get sentences of their own because verb and noun agree with the number. Any other
  // value, a negative one included, would reach the last line.
  if (numDocuments == 0) return "Atsiprašome, jokių dokumentų nerasta pagal Jūsų užklausą.";
  if (numDocuments == 1) return "Surasta <b>1</b> dokumentas, atitinkantis Jūsų užklausą.";
  // $num is returned literally although the count is at hand; putting the number in is left to the
  // caller. The marker has to survive any rewording, or the page would show no count.
  return "Surasta <b>$num</b> dokumentų, atitinkančių Jūsų užklausą. Pirmiausiai rodomi labiausiai tenkinantys užklausą.";
}

QCString TranslatorLithuanian::trSearchMatches() { return "Atitikmenys:"; }

// The parameter is a non-const reference, so a temporary cannot be passed, yet the name is only
// read and a new string is returned.
QCString TranslatorLithuanian::trSourceFile(QCString &filename) { return filename + " išeities tekstas"; }

QCString TranslatorLithuanian::trDirIndex() { return "Direktorijų hierarchija"; }

QCString TranslatorLithuanian::trDirDocumentation() { return "Direktorijų dokumentacija"; }

QCString TranslatorLithuanian::trDirectories() { return "Direktorijos"; }

QCString TranslatorLithuanian::trDirDescription()
{
  return "Ši direktorjų strūktūra grubiai surikiuota abėcėlės tvarka:";
}

QCString TranslatorLithuanian::trDirReference(const char *dirName) { return text(dirName) + " Directorijos aprašas"; }

QCString TranslatorLithuanian::trDir(bool first_capital, bool singular)
{
  // "Direktorij" is shared by both forms: "Direktorija" and "Direktorijos".
  return noun(first_capital, singular, "Direktorij", "direktorij", "a", "os");
}

QCString TranslatorLithuanian::trOverloadText()
{
  // Speaks of the method mentioned above, so the sentence makes sense only where it is printed
  // below the overload it is compared with.
  return "Perkraunamas metodas sukurtas patogumui. Jis skiriasi nuo aukščiau minėto tik argumetais.";
}

// The example and the explanations stay in the English reference wording.
QCString TranslatorLithuanian::trLegendDocs()
{
  // One long string in two runs of adjacent literals with the configured image format between
  // them. The format is read at call time: "png" gives src="graph_legend.png", so the dot before
  // the quote must stay. The doubled backslashes let commands such as \code and \c reach the
  // output as text for the documentation parser. The %A marks are part of the text too, not format
  // specifiers, as nothing here formats the string.
  return "Šis puslapis paaiškina, kaip interpretuoti Lumenta sugeneruotus grafus.<p>\n"
         "Panagrinėkite pavyzdį:\n"
         "\\code\n"
         "/*! Invisible class, cut off because the graph was truncated */\n"
         "class Invisible { };\n\n"
         "/*! Truncated class, its inheritance relation is hidden */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Class without documentation comment */\n"
         "class Undocumented { };\n\n"
         "/*! Class inherited publicly */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! A template class */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Class inherited with protected inheritance */\n"
         "class ProtectedBase { };\n\n"
         "/*! Class inherited privately */\n"
         "class PrivateBase { };\n\n"
         "/*! Class used by the Inherited class */\n"
         "class Used { };\n\n"
         "/*! Class that inherits from several other classes */\n"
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
         "If the \\c MAX_DOT_GRAPH_HEIGHT tag in the configuration file "
         "is set to 240 this will result in the following graph:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center>\n"
         "<p>\n"
         "The boxes in the above graph have the following meaning:\n"
         "<ul>\n"
         "<li>%A filled black box represents the struct or class for which the graph is generated.\n"
         "<li>%A box with a black border denotes a documented struct or class.\n"
         "<li>%A box with a grey border denotes an undocumented struct or class.\n"
         "<li>%A box with a red border denotes a documented struct or class for "
         "which not all inheritance/containment relations are shown. A graph is "
         "truncated if it does not fit within the specified boundaries.\n"
         "</ul>\n"
         "The arrows have the following meaning:\n"
         "<ul>\n"
         "<li>%A dark blue arrow is used to visualize a public inheritance relation between two classes.\n"
         "<li>%A dark green arrow is used for protected inheritance.\n"
         "<li>%A dark red arrow is used for private inheritance.\n"
         "<li>%A purple dashed arrow is used if a class is contained or used by another class. "
         "The arrow is labeled with the variable(s) through which the pointed class or struct is accessible.\n"
         "<li>%A yellow dashed arrow denotes a relation between a template instance and the template class "
         "it was instantiated from. The arrow is labeled with the template parameters of the instance.\n"
         "</ul>\n";
}
