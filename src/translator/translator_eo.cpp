#include "translator/translator_eo.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// The word chosen by first_capital and, unless singular, the plural "j".
static QCString noun(bool first_capital, bool singular, const char *capital, const char *lower)
{
  QCString result(first_capital ? capital : lower);
  if (!singular) result += "j";
  return result;
}

// "Jen listo de ĉiuj ", "dokumentitaj " unless everything is extracted,
// then what.
static QCString listOfAll(bool extractAll, const char *what)
{
  return listOfAll("Jen listo de ĉiuj ", extractAll, "dokumentitaj ", what);
}

// The kind words without a blank; Service and Singleton have none.
static const char *compoundWord(CompoundTypeScope::CompoundType compType, bool fortran)
{
  switch (compType)
  {
    case CompoundTypeScope::Class: return fortran ? "modulo" : "klaso";
    case CompoundTypeScope::Struct: return fortran ? "tipo" : "strukturo";
    case CompoundTypeScope::Union: return "kunigo";
    case CompoundTypeScope::Interface: return "interfaco";
    case CompoundTypeScope::Protocol: return "protokolo";
    case CompoundTypeScope::Category: return "kategorio";
    case CompoundTypeScope::Exception: return "escepto";
    default: return "";
  }
}

// "Referenco de la ", "ŝablono de la " for a template, the kind word with
// its blank, then the name.
static QCString compoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate,
                                  bool fortran)
{
  QCString result("Referenco de la ");
  if (isTemplate) result += "ŝablono de la ";
  const char *word = compoundWord(compType, fortran);
  if (*word) result += QCString(word) + " ";
  result += text(clName);
  return result;
}

static QCString generatedFromFiles(CompoundTypeScope::CompoundType compType, bool single, bool fortran)
{
  QCString result("La dokumentado por tiu ĉi ");
  result += compoundWord(compType, fortran);
  result += fortran ? " kreiĝis el la " : " generitas el la ";
  result += single ? "sekva dosiero:" : "sekvaj dosieroj:";
  return result;
}

// ---- identification -------------------------------------------------------

QCString TranslatorEsperanto::idLanguage() { return "esperanto"; }
QCString TranslatorEsperanto::latexLanguageSupportCommand() { return "\\usepackage[esperanto]{babel}\n"; }
QCString TranslatorEsperanto::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString TranslatorEsperanto::trRelatedFunctions() { return "Rilataj Funkcioj"; }
QCString TranslatorEsperanto::trRelatedSubscript() { return "(Atentu ke tiuj ĉi ne estas membraj funkcioj.)"; }
QCString TranslatorEsperanto::trDetailedDescription() { return "Detala Priskribo"; }
QCString TranslatorEsperanto::trMemberTypedefDocumentation() { return "Dokumentado de la Membraj Tipodifinoj"; }
QCString TranslatorEsperanto::trMemberEnumerationDocumentation() { return "Dokumentado de la Membraj Enumeracioj"; }
QCString TranslatorEsperanto::trMemberFunctionDocumentation() { return "Dokumentado de la Membraj Funkcioj"; }
QCString TranslatorEsperanto::trMemberDataDocumentation()
{
  return optimizeForC() ? "Kampa Dokumentado" : "Dokumentado de la Membraj Datumoj";
}
QCString TranslatorEsperanto::trMore() { return "Pli..."; }
QCString TranslatorEsperanto::trListOfAllMembers() { return "Listo de ĉiuj membroj"; }
QCString TranslatorEsperanto::trMemberList() { return "Membra Listo"; }
QCString TranslatorEsperanto::trThisIsTheListOfAllMembers() { return "Tiu ĉi estas la kompleta membraro de "; }
QCString TranslatorEsperanto::trIncludingInheritedMembers() { return ", inkluzive ĉiujn hereditajn membrojn."; }
QCString TranslatorEsperanto::trGeneratedAutomatically(const char *s)
{
  QCString result("Generita aŭtomate de Lumenta");
  if (s && *s) result += " por " + QCString(s);
  result += " el la fontkodo.";
  return result;
}
QCString TranslatorEsperanto::trEnumName() { return "enum nomo"; }
QCString TranslatorEsperanto::trEnumValue() { return "enum valoro"; }
QCString TranslatorEsperanto::trDefinedIn() { return "difinita en"; }
QCString TranslatorEsperanto::trModules() { return "Moduloj"; }
QCString TranslatorEsperanto::trClassHierarchy() { return "Klasa Hierarkio"; }
QCString TranslatorEsperanto::trCompoundList() { return optimizeForC() ? "Datumstruktoroj" : "Klasaro"; }
QCString TranslatorEsperanto::trFileList() { return "Dosieraro"; }
QCString TranslatorEsperanto::trCompoundMembers() { return optimizeForC() ? "Datumkampoj" : "Klasaj membroj"; }
QCString TranslatorEsperanto::trFileMembers() { return optimizeForC() ? "Mallokalaĵoj" : "Dosieraj Membroj"; }
QCString TranslatorEsperanto::trRelatedPages() { return "Rilataj Paĝoj"; }
QCString TranslatorEsperanto::trExamples() { return "Ekzemploj"; }
QCString TranslatorEsperanto::trSearch() { return "Serĉi"; }
QCString TranslatorEsperanto::trClassHierarchyDescription()
{
  return "Tiu ĉi heredada listo estas ordigita proksimume, sed ne komplete, alfabete:";
}
QCString TranslatorEsperanto::trFileListDescription(bool extractAll)
{
  return listOfAll(extractAll, "dosieroj kun mallongaj priskriboj:");
}
QCString TranslatorEsperanto::trCompoundListDescription()
{
  return optimizeForC() ? "Jen datumstrukturoj kun mallongaj priskriboj:"
                        : "Jen la klasoj, strukturoj, kunigoj kaj interfacoj kun mallongaj priskriboj:";
}
QCString TranslatorEsperanto::trCompoundMembersDescription(bool extractAll)
{
  const bool c = optimizeForC();
  QCString result = listOfAll(extractAll, c ? "strukturaj kaj kunigaj kampoj" : "klasaj membroj");
  result += " kun ligiloj al ";
  if (!extractAll)
    result += c ? "la struktura/kuniga dokumentado por ĉiu kampo:" : "la klasa dokumentado por ĉiu membro:";
  else
    result += c ? "la strukturoj/kunigoj al kiuj ili apartenas:" : "la klasoj al kiuj ili apartenas:";
  return result;
}
QCString TranslatorEsperanto::trFileMembersDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll, optimizeForC() ? "funkcioj, variabloj, difinoj, enumeracioj kaj tipodifinoj"
                                                         : "dosieraj membroj");
  result += " kun ligiloj al ";
  result += extractAll ? "la dosieroj al kiuj ili apartenas:" : "la dokumentado:";
  return result;
}
QCString TranslatorEsperanto::trExamplesDescription() { return "Jen listo de ĉiuj la ekzemploj:"; }
QCString TranslatorEsperanto::trRelatedPagesDescription() { return "Jen listo de ĉiuj rilataj dokumentadaj paĝoj:"; }
QCString TranslatorEsperanto::trModulesDescription() { return "Jen listo de ĉiuj la moduloj:"; }
QCString TranslatorEsperanto::trDocumentation() { return "Dokumentado"; }
QCString TranslatorEsperanto::trModuleIndex() { return "Modula Indekso"; }
QCString TranslatorEsperanto::trHierarchicalIndex() { return "Hierarkia Indekso"; }
QCString TranslatorEsperanto::trCompoundIndex() { return optimizeForC() ? "Datumstruktura Indekso" : "Klasa Indekso"; }
QCString TranslatorEsperanto::trFileIndex() { return "Dosiera Indekso"; }
QCString TranslatorEsperanto::trModuleDocumentation() { return "Modula Dokumentado"; }
QCString TranslatorEsperanto::trClassDocumentation()
{
  return optimizeForC() ? "Datumstruktura Dokumentado" : "Klasa Dokumentado";
}
QCString TranslatorEsperanto::trFileDocumentation() { return "Dosiera Dokumentado"; }
QCString TranslatorEsperanto::trExampleDocumentation() { return "Ekzempla Dokumentado"; }
QCString TranslatorEsperanto::trPageDocumentation() { return "Paĝa Dokumentado"; }
QCString TranslatorEsperanto::trReferenceManual() { return "Referenca Manlibro"; }
QCString TranslatorEsperanto::trDefines() { return "Makrooj"; }
QCString TranslatorEsperanto::trFuncProtos() { return "Funkciaj Prototipoj"; }
QCString TranslatorEsperanto::trTypedefs() { return "Tipdifinoj"; }
QCString TranslatorEsperanto::trEnumerations() { return "Enumeracioj"; }
QCString TranslatorEsperanto::trFunctions() { return "Funkcioj"; }
QCString TranslatorEsperanto::trVariables() { return "Variabloj"; }
QCString TranslatorEsperanto::trEnumerationValues() { return "Enumeraciilo"; }
QCString TranslatorEsperanto::trDefineDocumentation() { return "Makroa Dokumentado"; }
QCString TranslatorEsperanto::trFunctionPrototypeDocumentation() { return "Funkcia Prototipa Dokumentado"; }
QCString TranslatorEsperanto::trTypedefDocumentation() { return "Tipdifina Dokumentado"; }
QCString TranslatorEsperanto::trEnumerationTypeDocumentation() { return "Enumeracitipa Dokumentado"; }
QCString TranslatorEsperanto::trFunctionDocumentation() { return "Funkcia Dokumentado"; }
QCString TranslatorEsperanto::trVariableDocumentation() { return "Variabla Dokumentado"; }
QCString TranslatorEsperanto::trCompounds() { return optimizeForC() ? "Datumstrukturoj" : "Klasoj"; }
QCString TranslatorEsperanto::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = "Generita la " + text(date);
  if (projName && *projName) result += " por " + QCString(projName);
  result += " de";
  return result;
}
QCString TranslatorEsperanto::trWrittenBy() { return "skribita de"; }
QCString TranslatorEsperanto::trClassDiagram(const char *clName)
{
  return "Heredada diagramo por " + text(clName) + ":";
}
QCString TranslatorEsperanto::trForInternalUseOnly() { return "Nur por ena uzo."; }
QCString TranslatorEsperanto::trWarning() { return "Averto"; }
QCString TranslatorEsperanto::trVersion() { return "Versio"; }
QCString TranslatorEsperanto::trDate() { return "Dato"; }
QCString TranslatorEsperanto::trReturns() { return "Liveras"; }
QCString TranslatorEsperanto::trSeeAlso() { return "Vido ankaŭ"; }
QCString TranslatorEsperanto::trParameters() { return "Parametroj"; }
QCString TranslatorEsperanto::trExceptions() { return "Esceptoj"; }
QCString TranslatorEsperanto::trGeneratedBy() { return "Generita de"; }
QCString TranslatorEsperanto::trNamespaceList() { return "Nomspacaro"; }
QCString TranslatorEsperanto::trNamespaceListDescription(bool extractAll)
{
  return listOfAll(extractAll, "nomspacoj kun mallongaj priskriboj:");
}
QCString TranslatorEsperanto::trFriends() { return "Amikoj"; }
QCString TranslatorEsperanto::trRelatedFunctionDocumentation()
{
  return "Dokumentado pri amikoj kaj rilatitaj funkcioj";
}
QCString TranslatorEsperanto::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                                  bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, false);
}
QCString TranslatorEsperanto::trFileReference(const char *fileName) { return text(fileName) + " Dosiera referenco"; }
QCString TranslatorEsperanto::trNamespaceReference(const char *namespaceName)
{
  return text(namespaceName) + " Nomspaca referenco";
}
QCString TranslatorEsperanto::trPublicMembers() { return "Publikaj Membraj Funkcioj"; }
QCString TranslatorEsperanto::trPublicSlots() { return "Pubikaj Ingoj"; }
QCString TranslatorEsperanto::trSignals() { return "Signaloj"; }
QCString TranslatorEsperanto::trStaticPublicMembers() { return "Statikaj Publikaj Membraj Funkcioj"; }
QCString TranslatorEsperanto::trProtectedMembers() { return "Protektitaj Membraj Funkcioj"; }
QCString TranslatorEsperanto::trProtectedSlots() { return "Protektitaj Ingoj"; }
QCString TranslatorEsperanto::trStaticProtectedMembers() { return "Statikaj Protektitaj Membraj Funkcioj"; }
QCString TranslatorEsperanto::trPrivateMembers() { return "Privataj Membraj Funkcioj"; }
QCString TranslatorEsperanto::trPrivateSlots() { return "Privataj Ingoj"; }
QCString TranslatorEsperanto::trStaticPrivateMembers() { return "Statikaj Privataj Membraj Funkcioj"; }
QCString TranslatorEsperanto::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", ", kaj "); }
// The list sentences go through the interface, as the English ones do.
QCString TranslatorEsperanto::trInheritsList(int numEntries) { return "Heredas de " + trWriteList(numEntries) + "."; }
QCString TranslatorEsperanto::trInheritedByList(int numEntries)
{
  return "Heredita de " + trWriteList(numEntries) + ".";
}
QCString TranslatorEsperanto::trReimplementedFromList(int numEntries)
{
  return "Rerealigita el " + trWriteList(numEntries) + ".";
}
QCString TranslatorEsperanto::trReimplementedInList(int numEntries)
{
  return "Rerealigita en " + trWriteList(numEntries) + ".";
}
QCString TranslatorEsperanto::trNamespaceMembers() { return "Nomspacaj Membroj"; }
QCString TranslatorEsperanto::trNamespaceMemberDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll, "nomspacaj membroj kun ligiloj al ");
  result += extractAll ? "la nomspaca dokumentado de ĉiu membro:" : "la nomspacoj al kiuj ili apartenas:";
  return result;
}
QCString TranslatorEsperanto::trNamespaceIndex() { return "Nomspaca Indekso"; }
QCString TranslatorEsperanto::trNamespaceDocumentation() { return "Nomspaca Dokumentado"; }
QCString TranslatorEsperanto::trNamespaces() { return "Nomspacoj"; }
QCString TranslatorEsperanto::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  return generatedFromFiles(compType, single, false);
}
QCString TranslatorEsperanto::trAlphabeticalList() { return "Alfabeta Listo"; }
QCString TranslatorEsperanto::trReturnValues() { return "Liveraĵoj"; }
QCString TranslatorEsperanto::trMainPage() { return "Ĉefa Paĝo"; }
QCString TranslatorEsperanto::trPageAbbreviation() { return "p."; }
QCString TranslatorEsperanto::trDefinedAtLineInSourceFile() { return "Difinita sur la lineo @0 de la dosiero @1."; }
QCString TranslatorEsperanto::trDefinedInSourceFile() { return "Difinita en la dosiero @0."; }
QCString TranslatorEsperanto::trDeprecated() { return "Evitinda"; }
QCString TranslatorEsperanto::trCollaborationDiagram(const char *clName)
{
  return "Kunlaborada diagramo por " + text(clName) + ":";
}
QCString TranslatorEsperanto::trInclDepGraph(const char *fName)
{
  return "Inkluzivaĵa dependeca diagramo por " + text(fName) + ":";
}
QCString TranslatorEsperanto::trConstructorDocumentation() { return "Konstruila kaj Detruila Dokumentado"; }
QCString TranslatorEsperanto::trGotoSourceCode() { return "Iri al la fontkodo de tiu ĉi dosiero."; }
QCString TranslatorEsperanto::trGotoDocumentation() { return "Iri al la dokumentado de tiu ĉi dosiero."; }
QCString TranslatorEsperanto::trPrecondition() { return "Antaŭkondiĉo"; }
QCString TranslatorEsperanto::trPostcondition() { return "Postkondiĉo"; }
QCString TranslatorEsperanto::trInvariant() { return "Malvariaĵo"; }
QCString TranslatorEsperanto::trInitialValue() { return "Komenca valoro:"; }
QCString TranslatorEsperanto::trCode() { return "kodo"; }
QCString TranslatorEsperanto::trGraphicalHierarchy() { return "Grafika Klasa Hierarkio"; }
QCString TranslatorEsperanto::trGotoGraphicalHierarchy() { return "Iri al la grafika klasa hierarkio"; }
QCString TranslatorEsperanto::trGotoTextualHierarchy() { return "Iri al la teksta klasa hierarkio"; }
QCString TranslatorEsperanto::trPageIndex() { return "Paĝa Indekso"; }
QCString TranslatorEsperanto::trNote() { return "Noto"; }
QCString TranslatorEsperanto::trPublicTypes() { return "Publikaj Tipoj"; }
QCString TranslatorEsperanto::trPublicAttribs() { return optimizeForC() ? "Datumkampoj" : "Publikaj Atributoj"; }
QCString TranslatorEsperanto::trStaticPublicAttribs() { return "Statikaj Publikaj Atributoj"; }
QCString TranslatorEsperanto::trProtectedTypes() { return "Protektitaj Tipoj"; }
QCString TranslatorEsperanto::trProtectedAttribs() { return "Protektitaj Atributoj"; }
QCString TranslatorEsperanto::trStaticProtectedAttribs() { return "Statikaj Protektitaj Atributoj"; }
QCString TranslatorEsperanto::trPrivateTypes() { return "Privataj Tipoj"; }
QCString TranslatorEsperanto::trPrivateAttribs() { return "Privataj Atributoj"; }
QCString TranslatorEsperanto::trStaticPrivateAttribs() { return "Statikaj Privataj Atributoj"; }
QCString TranslatorEsperanto::trTodo() { return "Farendaĵo"; }
QCString TranslatorEsperanto::trTodoList() { return "Farendaĵaro"; }
QCString TranslatorEsperanto::trReferencedBy() { return "Referencita de"; }
QCString TranslatorEsperanto::trRemarks() { return "Rimarkoj"; }
QCString TranslatorEsperanto::trAttention() { return "Atentu"; }
QCString TranslatorEsperanto::trInclByDepGraph()
{
  return "Tiu ĉi diagramo montras kiuj dosieroj rekte aŭ malrekte inkluzivas tiun ĉi dosieron:";
}
QCString TranslatorEsperanto::trSince() { return "De"; }
QCString TranslatorEsperanto::trLegendTitle() { return "Diagrama Klarigeto"; }
QCString TranslatorEsperanto::trLegendDocs()
{
  return "Tiu ĉi paĝo klarigas kiel interpreti la diagramojn generitajn de Lumenta.<p>\n"
         "Konsideru la sekvan ekzemplon:\n"
         "\\code\n"
         "/*! Nevidebla klaso pro trunkado */\n"
         "class Invisible { };\n\n"
         "/*! Trunkita klaso, hereda rilato kaŝiĝas */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Klaso ne dokumentita per komentoj */\n"
         "class Undocumented { };\n\n"
         "/*! Klaso kiu estas heredita per publika heredado */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! Ŝablona klaso */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Klaso kiu estas heredita per protektita heredado */\n"
         "class ProtectedBase { };\n\n"
         "/*! Klaso kiu estas heredita per privata heredado */\n"
         "class PrivateBase { };\n\n"
         "/*! Klaso uzata de la klaso Inherited */\n"
         "class Used { };\n\n"
         "/*! Supra klaso kiu heredas de kelkaj aliaj klasoj */\n"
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
         "Tio ĉi rezultos en la sekva diagramo:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "La skatoloj de la supra diagramo havas la sekvajn signifojn:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%Plenigita griza skatolo reprezentas la strukturon aŭ klason por kiu la diagramo generiĝis.</li>\n"
         "<li>%Skatolo kun nigra bordero montras dokumentitan strukturon aŭ klason.</li>\n"
         "<li>%Skatolo kun griza bordero montras nedokumentitan strukturon aŭ klason.</li>\n"
         "<li>%Skatolo kun ruĝa bordero montras dokumentitan strukturon aŭ klason por kiu ne ĉiuj heredaj aŭ "
         "enhavaj rilatoj montriĝas, ĉar la diagramo estis trunkita por esti ene de siaj limoj.</li>\n"
         "</ul>\n"
         "<p>\n"
         "La sagoj havas la sekvajn signifojn:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%Malhelblua sago montras publikan heredadon inter du klasoj.</li>\n"
         "<li>%Malhelverda sago montras protektitan heredadon.</li>\n"
         "<li>%Malhelruĝa sago montras privatan heredadon.</li>\n"
         "<li>%Purpura streka sago montras ke klaso estas enhavata aŭ uzata de alia klaso; la sago estas "
         "etikedita per la variablo(j) tra kiu(j) la klaso atingeblas.</li>\n"
         "<li>%Flava streka sago kunigas ŝablonan aperon kaj la ŝablonon el kiu ĝi estis kreita; la sago "
         "estas etikedita per la ŝablonaj parametroj de la apero.</li>\n"
         "</ul>\n";
}
QCString TranslatorEsperanto::trLegend() { return "klarigeto"; }
QCString TranslatorEsperanto::trTest() { return "Testo"; }
QCString TranslatorEsperanto::trTestList() { return "Testa Listo"; }
QCString TranslatorEsperanto::trDCOPMethods() { return "DCOP Membraj Funkcioj"; }
QCString TranslatorEsperanto::trProperties() { return "Atributoj"; }
QCString TranslatorEsperanto::trPropertyDocumentation() { return "Atributa Dokumentado"; }
QCString TranslatorEsperanto::trClasses() { return optimizeForC() ? "Datumstrukturoj" : "Klasoj"; }
QCString TranslatorEsperanto::trPackage(const char *name) { return "Pakaĵo " + text(name); }
QCString TranslatorEsperanto::trPackageList() { return "Pakaĵa Listo"; }
QCString TranslatorEsperanto::trPackageListDescription()
{
  return "Jen la pakaĵoj kun mallongaj priskriboj (se ekzistas):";
}
QCString TranslatorEsperanto::trPackages() { return "Pakaĵoj"; }
QCString TranslatorEsperanto::trDefineValue() { return "Valoro:"; }
QCString TranslatorEsperanto::trBug() { return "Cimo"; }
QCString TranslatorEsperanto::trBugList() { return "Cima Listo"; }
QCString TranslatorEsperanto::trRTFansicp() { return QCString(); }
QCString TranslatorEsperanto::trRTFCharSet() { return "1"; }
QCString TranslatorEsperanto::trRTFGeneralIndex() { return "Indekso"; }
QCString TranslatorEsperanto::trClass(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Klaso", "klaso");
}
QCString TranslatorEsperanto::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Dosiero", "dosiero");
}
QCString TranslatorEsperanto::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Nomspaco", "nomspaco");
}
QCString TranslatorEsperanto::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Grupo", "grupo");
}
QCString TranslatorEsperanto::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Paĝo", "paĝo");
}
QCString TranslatorEsperanto::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Membro", "membro");
}
QCString TranslatorEsperanto::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Mallokalaĵo", "mallokalaĵo");
}
QCString TranslatorEsperanto::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Aŭtoro", "aŭtoro");
}
QCString TranslatorEsperanto::trReferences() { return "Referencoj"; }
QCString TranslatorEsperanto::trImplementedFromList(int numEntries)
{
  return "Realigas " + trWriteList(numEntries) + ".";
}
QCString TranslatorEsperanto::trImplementedInList(int numEntries)
{
  return "Realigita en " + trWriteList(numEntries) + ".";
}
QCString TranslatorEsperanto::trRTFTableOfContents() { return "Enhava Tabelo"; }
QCString TranslatorEsperanto::trDeprecatedList() { return "Evitindaĵa Listo"; }
QCString TranslatorEsperanto::trEvents() { return "Eventoj"; }
QCString TranslatorEsperanto::trEventDocumentation() { return "Eventa Dokumentado"; }
QCString TranslatorEsperanto::trPackageTypes() { return "Pakaĵaj Tipoj"; }
QCString TranslatorEsperanto::trPackageMembers() { return "Pakaĵaj Funkcioj"; }
QCString TranslatorEsperanto::trStaticPackageMembers() { return "Statikaj Pakaĵaj Funkcioj"; }
QCString TranslatorEsperanto::trPackageAttribs() { return "Pakaĵaj Atributoj"; }
QCString TranslatorEsperanto::trStaticPackageAttribs() { return "Statikaj Pakaĵaj Atributoj"; }
QCString TranslatorEsperanto::trAll() { return "Ĉiuj"; }
QCString TranslatorEsperanto::trCallGraph() { return "Jen la vokdiagramo por tiu ĉi funkcio:"; }
QCString TranslatorEsperanto::trSearchForIndex() { return "Serĉi"; }
QCString TranslatorEsperanto::trSearchResultsTitle() { return "Serĉaj Rezultoj"; }
QCString TranslatorEsperanto::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Pardonu, nenio dokumento kongruas vian peton.";
  if (numDocuments == 1) return "Trafita <b>unu</b> dokumenton kongruantan vian peton.";
  return "Trafitaj <b>$num</b> dokumentojn kongruantajn vian peton. Montriĝos plej bonaj kongruoj unue.";
}
QCString TranslatorEsperanto::trSearchMatches() { return "Kongruoj:"; }
QCString TranslatorEsperanto::trSourceFile(QCString &filename) { return filename + " Fonta Dosiero"; }
QCString TranslatorEsperanto::trDirIndex() { return "Dosieruja Hierarkio"; }
QCString TranslatorEsperanto::trDirDocumentation() { return "Dosieruja Dokumentado"; }
QCString TranslatorEsperanto::trDirectories() { return "Dosierujoj"; }
QCString TranslatorEsperanto::trDirDescription()
{
  return "Tiu ĉi dosieruja hierarkio estas ordigita proksimume, sed ne komplete, alfabete:";
}
QCString TranslatorEsperanto::trDirReference(const char *dirName) { return text(dirName) + " Dosieruja Referenco"; }
QCString TranslatorEsperanto::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Dosierujo", "dosierujo");
}
QCString TranslatorEsperanto::trOverloadText()
{
  return "Tiu ĉi estas superŝarĝita membra funkcio, donita por faciligo. Ĝi nur malsamas de la supra "
         "funkcio nur pro la argumento(j) kiujn ili akceptas.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString TranslatorEsperanto::trCallerGraph() { return "Jen la vokdiagramo por tiu ĉi funkcio:"; }
QCString TranslatorEsperanto::trEnumerationValueDocumentation() { return "Enumeraciila Dokumentado"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString TranslatorEsperanto::trMemberFunctionDocumentationFortran()
{
  return "Dokumentado de Membraj Funkcioj/Subrutinoj";
}
QCString TranslatorEsperanto::trCompoundListFortran() { return "Datumtipa Listo"; }
QCString TranslatorEsperanto::trCompoundMembersFortran() { return "Datumkampoj"; }
QCString TranslatorEsperanto::trCompoundListDescriptionFortran()
{
  return "Jen la datumtipoj kun mallongaj priskriboj:";
}
QCString TranslatorEsperanto::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = listOfAll(extractAll, "datumtipaj membroj");
  result += " kun ligiloj al ";
  result += extractAll ? "la datumtipoj al kiuj ili apartenas:" : "la datumstruktura dokumentado de ĉiu membro";
  return result;
}
QCString TranslatorEsperanto::trCompoundIndexFortran() { return "Datumtipa Indekso"; }
QCString TranslatorEsperanto::trTypeDocumentation() { return "Datumtipa Dokumentado"; }
QCString TranslatorEsperanto::trSubprograms() { return "Funkcioj/Subrutinoj"; }
QCString TranslatorEsperanto::trSubprogramDocumentation() { return "Funkcia/Subrutina Dokumentado"; }
QCString TranslatorEsperanto::trDataTypes() { return "Datumtipoj"; }
QCString TranslatorEsperanto::trModulesList() { return "Modula Listo"; }
QCString TranslatorEsperanto::trModulesListDescription(bool extractAll)
{
  return listOfAll(extractAll, "moduloj kun mallongaj priskriboj:");
}
QCString TranslatorEsperanto::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType,
                                                         bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, true);
}
QCString TranslatorEsperanto::trModuleReference(const char *namespaceName)
{
  return text(namespaceName) + " Modula Referenco";
}
QCString TranslatorEsperanto::trModulesMembers() { return "Modulaj Membroj"; }
QCString TranslatorEsperanto::trModulesMemberDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll, "modulaj membroj kun ligiloj al la ");
  result += extractAll ? "modula dokumentado de ĉiu membro:" : "moduloj al kiuj ili apartenas:";
  return result;
}
QCString TranslatorEsperanto::trModulesIndex() { return "Indekso de Moduloj"; }
QCString TranslatorEsperanto::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Modulo", "modulo");
}
QCString TranslatorEsperanto::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  return generatedFromFiles(compType, single, true);
}
QCString TranslatorEsperanto::trType(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Tipo", "tipo");
}
QCString TranslatorEsperanto::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Subprogramo", "subprogramo");
}
QCString TranslatorEsperanto::trTypeConstraints() { return "Tipaj Limigoj"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString TranslatorEsperanto::trDirRelation(const char *name) { return text(name) + " Rilato"; }
QCString TranslatorEsperanto::trLoading() { return "Ŝarĝante..."; }
QCString TranslatorEsperanto::trGlobalNamespace() { return "Malloka Nomspaco"; }
QCString TranslatorEsperanto::trSearching() { return "Serĉante..."; }
QCString TranslatorEsperanto::trNoMatches() { return "Neniu kongruo"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString TranslatorEsperanto::trDirDependency(const char *name)
{
  return "Diagramo de dependecoj dosierujaj por " + text(name);
}
QCString TranslatorEsperanto::trFileIn(const char *name) { return "Dosiero en " + text(name); }
QCString TranslatorEsperanto::trIncludesFileIn(const char *name) { return "Inkluzivas dosieron en " + text(name); }
QCString TranslatorEsperanto::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes,
                                         int seconds, bool includeTime)
{
  static const char *const days[] = {"lundo", "mardo", "merkredo", "ĵaŭdo", "vendredo", "sabato", "dimanĉo"};
  static const char *const months[] = {"Januaro", "Februaro", "Marto",     "Aprilo",  "Majo",     "Junio",
                                       "Julio",   "Aŭgusto",  "Septembro", "Oktobro", "Novembro", "Decembro"};
  // Callers pass calendar values; anything else gets a "?" rather than a
  // read outside the name lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  sdate.sprintf("%s, %d-a de %s %d", dayName, day, monthName, year);
  if (includeTime)
  {
    QCString stime;
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString TranslatorEsperanto::trCiteReferences() { return "Bibliografiaj Referencoj"; }
QCString TranslatorEsperanto::trCopyright() { return "Kopirajto"; }
QCString TranslatorEsperanto::trDirDepGraph(const char *name)
{
  return "Dosieruja dependa diagramo por " + text(name) + ":";
}

// ---- release 1.8.0 --------------------------------------------------------

QCString TranslatorEsperanto::trDetailLevel() { return "detala nivelo"; }
QCString TranslatorEsperanto::trTemplateParameters() { return "Parametroj de ŝablonoj"; }
QCString TranslatorEsperanto::trAndMore(const QCString &number) { return "kaj " + number + " pli..."; }
QCString TranslatorEsperanto::trEnumGeneratedFromFiles(bool single)
{
  QCString result("La dokumentaro por tiu ĉi enum estis generita el la sekva dosiero");
  if (!single) result += "s";
  result += ":";
  return result;
}
QCString TranslatorEsperanto::trEnumReference(const char *name) { return text(name) + " Enum Referenco"; }
QCString TranslatorEsperanto::trInheritedFrom(const char *members, const char *what)
{
  return text(members) + " heredita el " + text(what);
}
QCString TranslatorEsperanto::trAdditionalInheritedMembers() { return "Kromaj Hereditaj Membroj"; }

// ---- release 1.8.2 --------------------------------------------------------

QCString TranslatorEsperanto::trPanelSynchronisationTooltip(bool enable)
{
  return QCString("klaku por ") + (enable ? "aktivigi" : "malaktivigi") + " panelan sinkronigon";
}
QCString TranslatorEsperanto::trProvidedByCategory() { return "Provizita de kategorio @1."; }
QCString TranslatorEsperanto::trExtendsClass() { return "Etendi klason @1."; }
QCString TranslatorEsperanto::trClassMethods() { return "Klasaj Metodoj"; }
QCString TranslatorEsperanto::trInstanceMethods() { return "Aperaj Metodoj"; }
QCString TranslatorEsperanto::trMethodDocumentation() { return "Dokumentaro de la Metodo"; }
QCString TranslatorEsperanto::trDesignOverview() { return "Fasona Superrigardo"; }
