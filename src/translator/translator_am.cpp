#include "translator/translator_am.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// "փաստագրված " only when not everything is extracted.
static const char *documented(bool extractAll) { return extractAll ? "" : "փաստագրված "; }

// The kind words of the titles (with their leading blank) and of the
// "generated from" sentences; Service and Singleton have none.
struct KindWords
{
  const char *nominative, *genitive, *sentence;
};

static KindWords compoundWords(CompoundTypeScope::CompoundType compType, bool fortran)
{
  switch (compType)
  {
    case CompoundTypeScope::Class:
      return fortran ? KindWords{" Մոդուլ", " Մոդուլի", "մոդուլի"} : KindWords{" Դաս", " Դասի", "դասի"};
    case CompoundTypeScope::Struct:
      return fortran ? KindWords{" Տիպ", " Տիպի", "տիպի"} : KindWords{" Կառուցվածք", " Կառուցվածքի", "կառուցվածքի"};
    case CompoundTypeScope::Union: return {" Միավորում", " Միավորման", "միավորման"};
    case CompoundTypeScope::Interface: return {" Ինտերֆեյս", " Ինտերֆեյսի", "ինտերֆեյսի"};
    case CompoundTypeScope::Protocol: return {" Արձանագրություն", " Արձանագրության", "արձանագրության"};
    case CompoundTypeScope::Category: return {" Դասակարգում", " Դասակարգման", "դասակարգման"};
    case CompoundTypeScope::Exception: return {" Բացառություն", " Բացառության", "բացառության"};
    default: return {"", "", ""};
  }
}

// The name, then the nominative kind word, or for a template the genitive
// and the word for templates.
static QCString compoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate,
                                  bool fortran)
{
  const KindWords words = compoundWords(compType, fortran);
  QCString result = text(clName);
  if (isTemplate)
  {
    result += words.genitive;
    result += fortran ? " Ձևանմուշ" : " Ձևանմուշներ";
  }
  else
    result += words.nominative;
  return result;
}

static QCString generatedFromFiles(CompoundTypeScope::CompoundType compType, bool single, bool fortran)
{
  QCString result("Այս ");
  result += compoundWords(compType, fortran).sentence;
  result += fortran ? " փաստագրությունը ստեղծվել է հետևալ ֆայլ" : " փաստագրությունը ստեղծվել է հետևյալ ֆայլ";
  result += single ? "ից." : "երից.";
  return result;
}

// ---- identification -------------------------------------------------------

QCString TranslatorArmenian::idLanguage() { return "armenian"; }
// Only the font package: the header writes this text into the preamble as
// it is, where markup tags would stop the run, and it already reads the
// UTF-8 file with its own input encoding, which an ArmSCII-8 one would clash
// with.
QCString TranslatorArmenian::latexLanguageSupportCommand() { return "\\usepackage[latin]{armtex}\n"; }
QCString TranslatorArmenian::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString TranslatorArmenian::trRelatedFunctions() { return "Նմանատիպ ֆունկցիաներ"; }
QCString TranslatorArmenian::trRelatedSubscript() { return "(Հաշվի առեք, որ սրանք անդամ ֆունկցիաներ չեն)"; }
QCString TranslatorArmenian::trDetailedDescription() { return "Մանրամասն նկարագրություն"; }
QCString TranslatorArmenian::trMemberTypedefDocumentation() { return "Անդամ տիպի սահմանումներ (typedef)"; }
QCString TranslatorArmenian::trMemberEnumerationDocumentation() { return "Անդամ hամարակալումներ"; }
QCString TranslatorArmenian::trMemberFunctionDocumentation() { return "Անդամ ֆունկցիաներ"; }
QCString TranslatorArmenian::trMemberDataDocumentation() { return optimizeForC() ? "Դաշտեր" : "Անդամ տվյալներ"; }
QCString TranslatorArmenian::trMore() { return "Մանրամասն..."; }
QCString TranslatorArmenian::trListOfAllMembers() { return "Բոլոր անդամների ցուցակը"; }
QCString TranslatorArmenian::trMemberList() { return "Անդամների ցուցակ"; }
QCString TranslatorArmenian::trThisIsTheListOfAllMembers() { return "Սա դասի անդամների ամբողջական ցուցակն է "; }
QCString TranslatorArmenian::trIncludingInheritedMembers() { return ", ներառյալ բոլոր ժառանգված անդամները"; }
QCString TranslatorArmenian::trGeneratedAutomatically(const char *s)
{
  QCString result("Ավտոմատ ստեղծված է ելքային կոդից, Lumenta-ի միջոցով, ");
  if (s && *s) result += QCString(s) + " համար:";
  return result;
}
QCString TranslatorArmenian::trEnumName() { return "համարակալման անուն"; }
QCString TranslatorArmenian::trEnumValue() { return "համարակալման արժեք"; }
QCString TranslatorArmenian::trDefinedIn() { return "սահմանված է"; }
QCString TranslatorArmenian::trModules() { return "Մոդուլներ"; }
QCString TranslatorArmenian::trClassHierarchy() { return "Դասերի հիերարխա"; }
QCString TranslatorArmenian::trCompoundList() { return optimizeForC() ? "Տվյալների կառուցվածք" : "Դասերի ցուցակ"; }
QCString TranslatorArmenian::trFileList() { return "Ֆայլերի ցուցակ"; }
QCString TranslatorArmenian::trCompoundMembers() { return optimizeForC() ? "Տվյալների դաշտեր" : "Դասի անդամներ"; }
QCString TranslatorArmenian::trFileMembers() { return optimizeForC() ? "Գլոբալներ" : "Ֆայլի անդամներ"; }
QCString TranslatorArmenian::trRelatedPages() { return "Նմանատիպ էջեր"; }
QCString TranslatorArmenian::trExamples() { return "Օրինակներ"; }
QCString TranslatorArmenian::trSearch() { return "Որոնում"; }
QCString TranslatorArmenian::trClassHierarchyDescription()
{
  return "Այս ժառանգման ցուցակը կոպտորեն է դասավորված, բայց ոչ ամբողջապես, այբբենական կարգով.";
}
QCString TranslatorArmenian::trFileListDescription(bool extractAll)
{
  return QCString("Բոլոր ") + documented(extractAll) + "ֆայլերի մի ցուցակ` կարճ բացատրություններով:";
}
QCString TranslatorArmenian::trCompoundListDescription()
{
  return optimizeForC() ? "Տվյալների կառուցվածքը` կարճ բացատրություններով."
                        : "Դասերը, կառուցվածքները, միավորումները և ինտերֆեյսները` կարճ բացատրություններով.";
}
QCString TranslatorArmenian::trCompoundMembersDescription(bool extractAll)
{
  const bool c = optimizeForC();
  QCString result = QCString("Բոլոր ") + documented(extractAll);
  result += c ? "կառուցվածքների և միավորումների դաշտերի " : "դասի անդամների ";
  result += "ցուցակը` հղումներով դեպի ";
  if (extractAll)
    result += c ? "կառուցվածքները/միավորումները, որոնց նրանք պատկանում են." : "դասերը, որոնց նրանք պատկանում են.";
  else
    result += c ? "կառուցվածք/միավորում փաստագրությունները բոլոր անդամների համար."
                : "դասի փաստագրությունը բոլոր անդամների համար.";
  return result;
}
QCString TranslatorArmenian::trFileMembersDescription(bool extractAll)
{
  QCString result = QCString("Բոլոր ") + documented(extractAll);
  result += optimizeForC() ? "ֆունկցիաների, փոփոխականների, մակրո-հայտարարությունների, համարակալումների և "
                             "տիպի սահմանումների (typedef) "
                           : "ֆայլի անդամների ";
  result += "ցուցակը` հղումներով դեպի ";
  result += extractAll ? "ֆայլերը, որոնց նրանք պատկանում են." : "փաստագրությունը.";
  return result;
}
QCString TranslatorArmenian::trExamplesDescription() { return "Բոլոր օրինակների ցուցակը."; }
QCString TranslatorArmenian::trRelatedPagesDescription() { return "Բոլոր նմանատիպ փաստագրության էջերի ցուցակը."; }
QCString TranslatorArmenian::trModulesDescription() { return "Բոլոր մոդուլների ցուցակը."; }
QCString TranslatorArmenian::trDocumentation() { return " - Փաստագրություն"; }
QCString TranslatorArmenian::trModuleIndex() { return "Մոդուլներ"; }
QCString TranslatorArmenian::trHierarchicalIndex() { return "Դասակարգումներ"; }
QCString TranslatorArmenian::trCompoundIndex() { return optimizeForC() ? "Տվյալների կառուցվածք" : "Դասեր"; }
QCString TranslatorArmenian::trFileIndex() { return "Ֆայլեր"; }
QCString TranslatorArmenian::trModuleDocumentation() { return "Մոդուլներ"; }
QCString TranslatorArmenian::trClassDocumentation() { return optimizeForC() ? "Տվյալների կառուցվածքներ" : "Դասեր"; }
QCString TranslatorArmenian::trFileDocumentation() { return "Ֆայլեր"; }
QCString TranslatorArmenian::trExampleDocumentation() { return "Օրինակներ"; }
QCString TranslatorArmenian::trPageDocumentation() { return "Էջեր"; }
QCString TranslatorArmenian::trReferenceManual() { return "Հղումների ձեռնարկ"; }
QCString TranslatorArmenian::trDefines() { return "Մակրոսներ"; }
QCString TranslatorArmenian::trFuncProtos() { return "Ֆունկցիաների նախատիպեր"; }
QCString TranslatorArmenian::trTypedefs() { return "Տիպի սահմանումներ (typedef)"; }
QCString TranslatorArmenian::trEnumerations() { return "Համարակալումներ"; }
QCString TranslatorArmenian::trFunctions() { return "Ֆունկցիաներ"; }
QCString TranslatorArmenian::trVariables() { return "Փոփոխականներ"; }
QCString TranslatorArmenian::trEnumerationValues() { return "Հաշվիչ"; }
QCString TranslatorArmenian::trDefineDocumentation() { return "Մակրոսներ"; }
QCString TranslatorArmenian::trFunctionPrototypeDocumentation() { return "Ֆունկցիայի նախատիպեր"; }
QCString TranslatorArmenian::trTypedefDocumentation() { return "Տիպի սահմանումներ (typedef)"; }
QCString TranslatorArmenian::trEnumerationTypeDocumentation() { return "Համարակալումներ"; }
QCString TranslatorArmenian::trFunctionDocumentation() { return "Ֆունկցիաներ"; }
QCString TranslatorArmenian::trVariableDocumentation() { return "Փոփոխականներ"; }
QCString TranslatorArmenian::trCompounds() { return optimizeForC() ? "Տվյալների կառուցվածք" : "Դասեր"; }
QCString TranslatorArmenian::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = "Ստեղծվել է " + text(date);
  if (projName && *projName) result += " " + QCString(projName) + " -ի համար,";
  result += " հետևյալ համակարգով.";
  return result;
}
QCString TranslatorArmenian::trWrittenBy() { return "Հեղինակ - "; }
QCString TranslatorArmenian::trClassDiagram(const char *clName) { return text(clName) + " -ի ժառանգման գծագիրը."; }
QCString TranslatorArmenian::trForInternalUseOnly() { return "Միայն ներքին օգտագործման համար"; }
QCString TranslatorArmenian::trWarning() { return "Զգուշացում"; }
QCString TranslatorArmenian::trVersion() { return "Տարբերակ"; }
QCString TranslatorArmenian::trDate() { return "Տարեթիվ"; }
QCString TranslatorArmenian::trReturns() { return "Վերադարձնում է"; }
QCString TranslatorArmenian::trSeeAlso() { return "Տես նաև"; }
QCString TranslatorArmenian::trParameters() { return "Պարամետրեր"; }
QCString TranslatorArmenian::trExceptions() { return "Բացառություններ"; }
QCString TranslatorArmenian::trGeneratedBy() { return "Ստեղծված է հետևյալ համակարգի կողմից"; }
QCString TranslatorArmenian::trNamespaceList() { return "Անունների տարածությունների ցուցակ"; }
QCString TranslatorArmenian::trNamespaceListDescription(bool extractAll)
{
  return QCString("Բոլոր ") + documented(extractAll) + "անունների տարածությունների ցուցակը` կարճ բացատրություններով.";
}
QCString TranslatorArmenian::trFriends() { return "Ընկերներ"; }
QCString TranslatorArmenian::trRelatedFunctionDocumentation() { return "Դասի ընկերներ և կապված ֆունկցիաներ"; }
QCString TranslatorArmenian::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                                 bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, false);
}
QCString TranslatorArmenian::trFileReference(const char *fileName) { return text(fileName) + " ֆայլեր"; }
QCString TranslatorArmenian::trNamespaceReference(const char *namespaceName)
{
  return text(namespaceName) + " անունների տարածություններ";
}
QCString TranslatorArmenian::trPublicMembers() { return "Բաց անդամ ֆունկցիաներ"; }
QCString TranslatorArmenian::trPublicSlots() { return "Բաց սլոթեր"; }
QCString TranslatorArmenian::trSignals() { return "Ազդանշաններ"; }
QCString TranslatorArmenian::trStaticPublicMembers() { return "Բաց ստատիկ անդամ ֆունկցիաներ"; }
QCString TranslatorArmenian::trProtectedMembers() { return "Պաշտպանված անդամ ֆունկցիաներ"; }
QCString TranslatorArmenian::trProtectedSlots() { return "Պաշտպանված սլոթեր"; }
QCString TranslatorArmenian::trStaticProtectedMembers() { return "Պաշտպանված ստատիկ անդամ ֆունկցիաներ"; }
QCString TranslatorArmenian::trPrivateMembers() { return "Փակ անդամ ֆունկցիաներ"; }
QCString TranslatorArmenian::trPrivateSlots() { return "Փակ սլոթեր"; }
QCString TranslatorArmenian::trStaticPrivateMembers() { return "Փակ ստատիկ անդամ ֆունկցիաներ"; }
QCString TranslatorArmenian::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " և "); }
// The list sentences go through the interface, as the English ones do.
QCString TranslatorArmenian::trInheritsList(int numEntries)
{
  return "Հենքային դասեր - " + trWriteList(numEntries) + ":";
}
QCString TranslatorArmenian::trInheritedByList(int numEntries)
{
  return "Ժառանգորդ դասեր - " + trWriteList(numEntries) + ":";
}
QCString TranslatorArmenian::trReimplementedFromList(int numEntries)
{
  return "Վերասահմանված ֆունկցիաներ - " + trWriteList(numEntries) + ":";
}
QCString TranslatorArmenian::trReimplementedInList(int numEntries)
{
  return "Վերասահմանված է " + trWriteList(numEntries) + " ում:";
}
QCString TranslatorArmenian::trNamespaceMembers() { return "Անունների տարածության անդամներ"; }
QCString TranslatorArmenian::trNamespaceMemberDescription(bool extractAll)
{
  QCString result = QCString("Բոլոր ") + documented(extractAll);
  result += "անունների տարածության անդամների ցուցակը` հղումներով դեպի ";
  result += extractAll ? "բոլոր անդամների անունների տարածության փաստագրությունը."
                       : "անունների տարածությունը, որին նրանք պատկանում են.";
  return result;
}
QCString TranslatorArmenian::trNamespaceIndex() { return "Անունների տարածություններ"; }
QCString TranslatorArmenian::trNamespaceDocumentation() { return "Անունների տարածություն"; }
QCString TranslatorArmenian::trNamespaces() { return "Անունների տարածություններ"; }
QCString TranslatorArmenian::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  return generatedFromFiles(compType, single, false);
}
QCString TranslatorArmenian::trAlphabeticalList() { return "Այբբենական ցուցակ"; }
QCString TranslatorArmenian::trReturnValues() { return "Վերադարձվող արժեքներ"; }
QCString TranslatorArmenian::trMainPage() { return "Գլխավոր էջ"; }
QCString TranslatorArmenian::trPageAbbreviation() { return "էջ:"; }
QCString TranslatorArmenian::trDefinedAtLineInSourceFile() { return "Սահմանումը @1 ֆայլի @0 տողում է:"; }
QCString TranslatorArmenian::trDefinedInSourceFile() { return "Սահմանումը @0 ֆայլում է:"; }
QCString TranslatorArmenian::trDeprecated() { return "Հնացած է"; }
QCString TranslatorArmenian::trCollaborationDiagram(const char *clName)
{
  return text(clName) + "-ի համագործակցությունների գծագիր.";
}
QCString TranslatorArmenian::trInclDepGraph(const char *fName)
{
  return text(fName) + "-ի ներառումների կախվածությունների գծագիր.";
}
QCString TranslatorArmenian::trConstructorDocumentation() { return "Կառուցիչներ"; }
QCString TranslatorArmenian::trGotoSourceCode() { return "Տե'ս այս ֆայլի ելքային կոդը"; }
QCString TranslatorArmenian::trGotoDocumentation() { return "Տե'ս այս ֆայլի փաստագրությունը:"; }
QCString TranslatorArmenian::trPrecondition() { return "Նախապայման"; }
QCString TranslatorArmenian::trPostcondition() { return "Հետպայման"; }
QCString TranslatorArmenian::trInvariant() { return "Անփոփոխ"; }
QCString TranslatorArmenian::trInitialValue() { return "Նախնական արժեք"; }
QCString TranslatorArmenian::trCode() { return "Ելքային կոդ"; }
QCString TranslatorArmenian::trGraphicalHierarchy() { return "Դասերի հիերարխիան գծագրի տեսքով"; }
QCString TranslatorArmenian::trGotoGraphicalHierarchy() { return "Տե'ս դասերի գրաֆիկական հիերարխիան:"; }
QCString TranslatorArmenian::trGotoTextualHierarchy() { return "Տե'ս դասերի տեքստային հիերարխիան:"; }
QCString TranslatorArmenian::trPageIndex() { return "էջեր"; }
QCString TranslatorArmenian::trNote() { return "Նշում"; }
QCString TranslatorArmenian::trPublicTypes() { return "Բաց տիպեր"; }
QCString TranslatorArmenian::trPublicAttribs() { return optimizeForC() ? "Տվյալների դաշտեր" : "Բաց ատրիբուտներ"; }
QCString TranslatorArmenian::trStaticPublicAttribs() { return "Բաց ստատիկ ատրիբուտներ"; }
QCString TranslatorArmenian::trProtectedTypes() { return "Պաշտպանված տիպեր"; }
QCString TranslatorArmenian::trProtectedAttribs() { return "Պաշտպանված ատրիբուտներ"; }
QCString TranslatorArmenian::trStaticProtectedAttribs() { return "Պաշտպանված ստատիկ ատրիբուտներ"; }
QCString TranslatorArmenian::trPrivateTypes() { return "Փակ տիպեր"; }
QCString TranslatorArmenian::trPrivateAttribs() { return "Փակ ատրիբուտներ"; }
QCString TranslatorArmenian::trStaticPrivateAttribs() { return "Փակ ստատիկ ատրիբուտներ"; }
QCString TranslatorArmenian::trTodo() { return "Կատարման ենթակա"; }
QCString TranslatorArmenian::trTodoList() { return "Խնդիրների ցուցակ"; }
QCString TranslatorArmenian::trReferencedBy() { return "Օգտագործվում է հետևյալում - "; }
QCString TranslatorArmenian::trRemarks() { return "Դիտողություններ"; }
QCString TranslatorArmenian::trAttention() { return "Ուշադրություն"; }
QCString TranslatorArmenian::trInclByDepGraph()
{
  return "Այս գրաֆը ցույց է տալիս, թե որ ֆայլերն են ուղղակի կամ անուղղակի ներառում տվյալ ֆայլը.";
}
QCString TranslatorArmenian::trSince() { return "Սկսած"; }
QCString TranslatorArmenian::trLegendTitle() { return "Լեգենդ"; }
QCString TranslatorArmenian::trLegendDocs()
{
  return "Այս էջում նկարագրված է, թե ինչպես մեկնաբանել lumenta-ի ստեղծած գծագրերը:<p>\n"
         "Դիտարկենք հետևյալ օրինակը.\n"
         "\\code\n"
         "/*! Անտեսանելի դաս, կտրված գծագրի պատճառով */\n"
         "class Invisible { };\n\n"
         "/*! Կտրված դաս, ժառանգման կապը թաքցված է */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Չփաստագրված դաս */\n"
         "class Undocumented { };\n\n"
         "/*! Բաց ժառանգումով ժառանգված դաս */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! Ձևանմուշ դաս */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Պաշտպանված ժառանգումով ժառանգված դաս */\n"
         "class ProtectedBase { };\n\n"
         "/*! Փակ ժառանգումով ժառանգված դաս */\n"
         "class PrivateBase { };\n\n"
         "/*! Inherited դասի կողմից օգտագործվող դաս */\n"
         "class Used { };\n\n"
         "/*! Մի քանի դասերից ժառանգված դաս */\n"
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
         "Արդյունքում կստանանք հետևյալ գծագիրը."
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "Գծագրի ուղղանկյունները ունեն հետևյալ իմաստը.\n"
         "</p>\n"
         "<ul>\n"
         "<li>%A լցոնված մոխրագույն ուղղանկյունը ներկայացնում է այն դասը կամ կառուցվածքը, "
         "որի համար ստեղծվել է տվյալ գծագիրը:</li>\n"
         "<li>%A սև եզրով ուղղանկյունը նշանակում է փաստագրված դաս կամ կառուցվածք:</li>\n"
         "<li>%A մոխրագույն եզրով ուղղանկյունը նշանակում է չփաստագրված դաս կամ կառուցվածք:</li>\n"
         "<li>%A կարմիր եզրով ուղղանկյունը նշանակում է փաստագրված դաս կամ կառուցվածք, որի բոլոր "
         "ժառանգման կամ պարունակման կապերը ցույց չեն տրված, քանի որ գծագիրը կտրվել է իր սահմաններում "
         "տեղավորվելու համար:</li>\n"
         "</ul>\n"
         "<p>\n"
         "Սլաքները ունեն հետևյալ իմաստը.\n"
         "</p>\n"
         "<ul>\n"
         "<li>%A մուգ կապույտ սլաքը նշանակում է բաց ժառանգում երկու դասերի միջև:</li>\n"
         "<li>%A մուգ կանաչ սլաքը նշանակում է պաշտպանված ժառանգում:</li>\n"
         "<li>%A մուգ կարմիր սլաքը նշանակում է փակ ժառանգում:</li>\n"
         "<li>%A մանուշակագույն կետագիծ սլաքը ցույց է տալիս, որ դասը պարունակվում կամ օգտագործվում է "
         "մեկ այլ դասի կողմից: Սլաքի վրա գրված են այն փոփոխականները, որոնց միջոցով դասը հասանելի է:</li>\n"
         "<li>Դեղին կետագիծ սլաքը միացնում է ձևանմուշի նմուշը և այն ձևանմուշը, որից այն ստեղծվել է: "
         "Սլաքի վրա գրված են նմուշի ձևանմուշային արգումենտները:</li>\n"
         "</ul>\n";
}
QCString TranslatorArmenian::trLegend() { return "լեգենդ"; }
QCString TranslatorArmenian::trTest() { return "Թեստ"; }
QCString TranslatorArmenian::trTestList() { return "Թեստերի ցուցակ"; }
QCString TranslatorArmenian::trDCOPMethods() { return "DCOP անդամ ֆունկցիաներ"; }
QCString TranslatorArmenian::trProperties() { return "Հատկություններ"; }
QCString TranslatorArmenian::trPropertyDocumentation() { return "Հատկություններ"; }
QCString TranslatorArmenian::trClasses() { return optimizeForC() ? "Տվյալների կառուցվածք" : "Դասեր"; }
QCString TranslatorArmenian::trPackage(const char *name) { return "Փաթեթ " + text(name); }
QCString TranslatorArmenian::trPackageList() { return "Փաթեթների ցուցակ"; }
QCString TranslatorArmenian::trPackageListDescription()
{
  return "Բոլոր փաթեթների ցուցակը` կարճ բացատրություններով (եթե առկա են).";
}
QCString TranslatorArmenian::trPackages() { return "Փաթեթներ"; }
QCString TranslatorArmenian::trDefineValue() { return "Արժեքը."; }
QCString TranslatorArmenian::trBug() { return "Սխալ"; }
QCString TranslatorArmenian::trBugList() { return "Սխալների ցուցակ"; }
QCString TranslatorArmenian::trRTFansicp() { return "armscii-8"; }
QCString TranslatorArmenian::trRTFCharSet() { return "0"; }
QCString TranslatorArmenian::trRTFGeneralIndex() { return "Ցուցիչ"; }
QCString TranslatorArmenian::trClass(bool first_capital, bool singular)
{
  if (optimizeForC()) return first_capital ? "Տվյալների կառուցվածք" : "տվյալների կառուցվածք";
  return noun(first_capital, singular, "Դաս", "դաս", "", "եր");
}
QCString TranslatorArmenian::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Ֆայլ", "ֆայլ", "", "եր");
}
QCString TranslatorArmenian::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Անունների տարածություն", "անունների տարածություն", "", "ներ");
}
QCString TranslatorArmenian::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Խ", "խ", "ումբ", "մբեր");
}
QCString TranslatorArmenian::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Էջ", "էջ", "", "եր");
}
QCString TranslatorArmenian::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Անդամ", "անդամ", "", "ներ");
}
QCString TranslatorArmenian::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Գլոբալ", "գլոբալ", "", "ներ");
}
QCString TranslatorArmenian::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Հեղինակ", "հեղինակ", "", "ներ");
}
QCString TranslatorArmenian::trReferences() { return "Հղումներ - "; }
QCString TranslatorArmenian::trImplementedFromList(int numEntries)
{
  return "Իրագործում է հետևյալ դաս(եր)ի ֆունկցիաները - " + trWriteList(numEntries) + ":";
}
QCString TranslatorArmenian::trImplementedInList(int numEntries)
{
  return "Իրագործվում է հետևյալում - " + trWriteList(numEntries) + ":";
}
QCString TranslatorArmenian::trRTFTableOfContents() { return "Բովանդակություն"; }
QCString TranslatorArmenian::trDeprecatedList() { return "Հնացածների ցուցակ"; }
QCString TranslatorArmenian::trEvents() { return "Պատահարներ"; }
QCString TranslatorArmenian::trEventDocumentation() { return "Պատահարների փաստագրություն"; }
QCString TranslatorArmenian::trPackageTypes() { return "Փաթեթի տիպեր"; }
QCString TranslatorArmenian::trPackageMembers() { return "Փաթեթի ֆունկցիաներ"; }
QCString TranslatorArmenian::trStaticPackageMembers() { return "Փաթեթի ստատիկ ֆունկցիաներ"; }
QCString TranslatorArmenian::trPackageAttribs() { return "Փաթեթի ատրիբուտներ"; }
QCString TranslatorArmenian::trStaticPackageAttribs() { return "Փաթեթի ստատիկ ատրիբուտներ"; }
QCString TranslatorArmenian::trAll() { return "Բոլոր"; }
QCString TranslatorArmenian::trCallGraph() { return "Այս ֆունկցիայի կանչերի գրաֆը."; }
QCString TranslatorArmenian::trSearchForIndex() { return "Որոնել"; }
QCString TranslatorArmenian::trSearchResultsTitle() { return "Որոնման արդյունքները"; }
QCString TranslatorArmenian::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Ներեցեք, բայց Ձեր որոնումը արդյունք չտվեց:";
  if (numDocuments == 1) return "Հայտնաբերվել է 1 փաստաթուղթ:";
  return "Հայտնաբերվել է <b>$num</b> փաստաթուղթ:Փաստաթղթերը դասակարգված են ըստ համապասխանության";
}
QCString TranslatorArmenian::trSearchMatches() { return "Որոնման արդյունքներ:"; }
QCString TranslatorArmenian::trSourceFile(QCString &filename) { return "Ելակետային ֆայլ " + filename; }
QCString TranslatorArmenian::trDirIndex() { return "Ֆայլադարանների հիերարխիա"; }
QCString TranslatorArmenian::trDirDocumentation() { return "Ֆայլադարաններ"; }
QCString TranslatorArmenian::trDirectories() { return "Ֆայլադարաններ"; }
QCString TranslatorArmenian::trDirDescription()
{
  return "Այս ֆայլադարանների հիերարխիան կոպտորեն է դասավորված, բայց ոչ ամբողջապես, այբբենական կարգով.";
}
QCString TranslatorArmenian::trDirReference(const char *dirName) { return text(dirName) + " Ֆայլադարան"; }
QCString TranslatorArmenian::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Ֆայլադարան", "ֆայլադարան", "", "ներ");
}
QCString TranslatorArmenian::trOverloadText()
{
  return "Սա վերաբեռնված ֆունկցիա է, որը տրված է հարմարության համար: Այն տարբերվում է "
         "վերը նշված ֆունկցիայից միայն իր ընդունած արգումենտներով:";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString TranslatorArmenian::trCallerGraph() { return "Այս ֆունկցիայի կանչերի գրաֆը."; }
QCString TranslatorArmenian::trEnumerationValueDocumentation() { return "Համարակալման արժեքներ"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString TranslatorArmenian::trMemberFunctionDocumentationFortran() { return "Անդամ ֆունկցիաներ/ենթածրագրեր"; }
QCString TranslatorArmenian::trCompoundListFortran() { return "Տվյալների տիպերի ցուցակը"; }
QCString TranslatorArmenian::trCompoundMembersFortran() { return "Տվյալների դաշտեր"; }
QCString TranslatorArmenian::trCompoundListDescriptionFortran() { return "Տվյալների տիպերը` կարճ բացատրություններով."; }
QCString TranslatorArmenian::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = QCString("Բոլոր ") + documented(extractAll);
  result += "տվյալների տիպերի անդամների ցուցակը` հղումներով դեպի ";
  result += extractAll ? "տվյալների տիպերը, որոնց նրանք պատկանում են"
                       : "բոլոր անդամների տվյալների կառուցվածքի փաստագրությունը";
  return result;
}
QCString TranslatorArmenian::trCompoundIndexFortran() { return "Տվյալների տիպեր"; }
QCString TranslatorArmenian::trTypeDocumentation() { return "Տվյալների տիպեր"; }
QCString TranslatorArmenian::trSubprograms() { return "Ֆունկցիաներ/ենթածրագրեր"; }
QCString TranslatorArmenian::trSubprogramDocumentation() { return "Ֆունկցիաներ/ենթածրագրեր"; }
QCString TranslatorArmenian::trDataTypes() { return "Տվյալների տիպեր"; }
QCString TranslatorArmenian::trModulesList() { return "Մոդուլների ցուցակ"; }
QCString TranslatorArmenian::trModulesListDescription(bool extractAll)
{
  return QCString("Բոլոր ") + documented(extractAll) + "մոդուլների ցուցակը` կարճ բացատրություններով.";
}
QCString TranslatorArmenian::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType,
                                                        bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, true);
}
QCString TranslatorArmenian::trModuleReference(const char *namespaceName) { return "Մոդուլ " + text(namespaceName); }
QCString TranslatorArmenian::trModulesMembers() { return "Մոդուլի անդամներ"; }
QCString TranslatorArmenian::trModulesMemberDescription(bool extractAll)
{
  QCString result = QCString("Մոդուլի բոլոր ") + documented(extractAll);
  result += "անդամների ցուցակը` հղումներով դեպի ";
  result += extractAll ? "բոլոր անդամների փաստագրությունները." : "մոդուլները, որոնց նրանք պատկանում են.";
  return result;
}
QCString TranslatorArmenian::trModulesIndex() { return "Մոդուլներ"; }
QCString TranslatorArmenian::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Մոդուլ", "մոդուլ", "", "ներ");
}
QCString TranslatorArmenian::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  return generatedFromFiles(compType, single, true);
}
QCString TranslatorArmenian::trType(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Տիպ", "տիպ", "", "եր");
}
QCString TranslatorArmenian::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Ե", "ե", "նթածրագիր", "նթածրագրեր");
}
QCString TranslatorArmenian::trTypeConstraints() { return "Տիպերի սահմանափակումներ"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString TranslatorArmenian::trDirRelation(const char *name) { return text(name) + " Կապ"; }
QCString TranslatorArmenian::trLoading() { return "Բեռնում..."; }
QCString TranslatorArmenian::trGlobalNamespace() { return "Գլոբալ անունների տարածություն"; }
QCString TranslatorArmenian::trSearching() { return "Որոնում..."; }
QCString TranslatorArmenian::trNoMatches() { return "Անարդյունք"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString TranslatorArmenian::trDirDependency(const char *name) { return text(name) + " -ի կախվածությունների գծագիր"; }
QCString TranslatorArmenian::trFileIn(const char *name) { return "Ֆայլը " + text(name) + " ում"; }
QCString TranslatorArmenian::trIncludesFileIn(const char *name) { return "Ներառում է ֆայլը " + text(name) + " ում"; }
QCString TranslatorArmenian::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                                        bool includeTime)
{
  static const char *const days[] = {"Երկուշաբթի,", "Երեքշաբթի,", "Չորեքշաբթի,", "Հինգշաբթի,",
                                     "Ուրբաթ,",     "Շաբաթ,",     "Կիրակի,"};
  static const char *const months[] = {"Հունվարի", "Փետրվարի", "Մարտի",      "Ապրրիլի",    "Մայիսի",    "Հունիսի",
                                       "Հուլիսի",  "Օգոստոսի", "Սեպտեմբերի", "Հոկտեբմերի", "Նոյեմբերի", "Դեկտեմբերի"};
  // Callers pass calendar values; anything else gets a "?" rather than a
  // read outside the name lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  sdate.sprintf("%s %d %s %d", dayName, day, monthName, year);
  if (includeTime)
  {
    QCString stime;
    stime.sprintf(" %.2d:%.2d:%.2d ", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString TranslatorArmenian::trCiteReferences() { return "Գրականություն"; }
QCString TranslatorArmenian::trCopyright() { return "Հեղինակային իրավունք"; }
QCString TranslatorArmenian::trDirDepGraph(const char *name)
{
  return text(name) + "-ի ֆայլադարանների կախվածությունների գծագիր:";
}
