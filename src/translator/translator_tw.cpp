#include "translator/translator_tw.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

using TW = TranslatorChinesetraditional;

// The kind words of the four composed texts; each has its own blanks and
// glosses.  Service and Singleton have none.
enum KindUse { Title, Generated, Fortran };
static const char *compoundWord(CompoundTypeScope::CompoundType compType, KindUse use)
{
  switch (compType)
  {
    case CompoundTypeScope::Class: return use == Title ? " 類別" : use == Generated ? "類別(class)" : "模組";
    case CompoundTypeScope::Struct: return use == Title ? " 結構" : use == Generated ? "結構(structure)" : "型態";
    case CompoundTypeScope::Union: return use == Title ? " 聯合" : use == Generated ? "聯合(union)" : "聯合";
    case CompoundTypeScope::Interface: return use == Title ? " 介面" : use == Generated ? "介面(interface)" : "介面";
    case CompoundTypeScope::Protocol: return use == Title ? " 協定" : use == Generated ? "協定(protocol)" : "協議";
    case CompoundTypeScope::Category: return use == Title ? " 分類" : use == Generated ? "分類(category)" : "分類";
    case CompoundTypeScope::Exception: return use == Title ? " 例外" : use == Generated ? "例外(exception)" : "例外";
    default: return "";
  }
}

// Lead-in, the documented word unless everything is extracted, the rest.
static QCString described(bool extractAll, const char *lead, const char *documented, const char *rest)
{
  QCString result(lead);
  if (!extractAll) result += documented;
  result += rest;
  return result;
}

// ---- identification -------------------------------------------------------

QCString TW::idLanguage() { return "chinese-traditional"; }
QCString TW::latexLanguageSupportCommand() { return QCString(); }
QCString TW::idLanguageCharset() { return "UTF-8"; }

// ---- base texts -----------------------------------------------------------

QCString TW::trRelatedFunctions() { return "相關函式"; }
QCString TW::trRelatedSubscript() { return "(註：這些不是成員函式)"; }
QCString TW::trDetailedDescription() { return "詳細描述"; }
QCString TW::trMemberTypedefDocumentation() { return "型態定義成員說明文件"; }
QCString TW::trMemberEnumerationDocumentation() { return "列舉型態成員說明文件"; }
QCString TW::trMemberFunctionDocumentation() { return "函式成員說明文件"; }
QCString TW::trMemberDataDocumentation() { return optimizeForC() ? "欄位說明文件" : "資料成員說明文件"; }
QCString TW::trMore() { return "更多..."; }
QCString TW::trListOfAllMembers() { return "全部成員列表"; }
QCString TW::trMemberList() { return "成員列表"; }
QCString TW::trThisIsTheListOfAllMembers() { return "完整成員列表，類別為"; }
QCString TW::trIncludingInheritedMembers() { return ", 包含所有繼承的成員"; }
QCString TW::trGeneratedAutomatically(const char *s)
{
  QCString result("本文件由Lumenta");
  if (s) result += " 自 " + text(s);
  result += " 的原始碼中自動產生.";
  return result;
}
QCString TW::trEnumName() { return "列舉型態名稱"; }
QCString TW::trEnumValue() { return "列舉值"; }
QCString TW::trDefinedIn() { return "被定義於"; }
QCString TW::trModules() { return "模組"; }
QCString TW::trClassHierarchy() { return "類別階層"; }
QCString TW::trCompoundList() { return optimizeForC() ? "資料結構" : "複合列表"; }
QCString TW::trFileList() { return "檔案列表"; }
QCString TW::trCompoundMembers() { return optimizeForC() ? "資料欄位" : "複合成員"; }
QCString TW::trFileMembers() { return optimizeForC() ? "全域資料" : "檔案成員"; }
QCString TW::trRelatedPages() { return "相關頁面"; }
QCString TW::trExamples() { return "範例"; }
QCString TW::trSearch() { return "搜尋"; }
QCString TW::trClassHierarchyDescription() { return "這個繼承列表經過簡略的字母排序:"; }
QCString TW::trFileListDescription(bool extractAll)
{
  return described(extractAll, "這是附帶簡略說明", "且經過文件化", "的檔案列表:");
}
QCString TW::trCompoundListDescription()
{
  return optimizeForC() ? "這是附帶簡略說明的資料結構:"
                        : "這是附帶簡略說明的類別，結構，聯合型態(unions)及介面(interfaces):";
}
QCString TW::trCompoundMembersDescription(bool extractAll)
{
  bool c = optimizeForC();
  QCString result = described(extractAll, "這是全部", "文件化過", c ? "結構及聯合型態欄位" : "類別成員");
  result += ", 並且帶有連結至";
  if (extractAll)
    result += c ? "這些結構/聯合型態所屬:" : "這些類別所屬:";
  else
    result += c ? "每個欄位的結構/聯合型態說明文件:" : "每個成員的類別說明文件:";
  return result;
}
QCString TW::trFileMembersDescription(bool extractAll)
{
  QCString result =
      described(extractAll, "這是全部", "文件化的", optimizeForC() ? "函式，變數，定義，列舉，及型態定義" : "檔案成員");
  result += "，並且帶有連結至";
  result += extractAll ? "這些檔案所屬:" : "說明文件:";
  return result;
}
QCString TW::trExamplesDescription() { return "所有範例列表:"; }
QCString TW::trRelatedPagesDescription() { return "所有相關文件頁面列表:"; }
QCString TW::trModulesDescription() { return "所有模組列表:"; }
QCString TW::trDocumentation() { return "說明文件"; }
QCString TW::trModuleIndex() { return "模組索引"; }
QCString TW::trHierarchicalIndex() { return "階層索引"; }
QCString TW::trCompoundIndex() { return optimizeForC() ? "資料結構索引" : "複合索引"; }
QCString TW::trFileIndex() { return "檔案索引"; }
QCString TW::trModuleDocumentation() { return "模組說明文件"; }
QCString TW::trClassDocumentation() { return optimizeForC() ? "資料結構說明文件" : "類別說明文件"; }
QCString TW::trFileDocumentation() { return "檔案說明文件"; }
QCString TW::trExampleDocumentation() { return "範例說明文件"; }
QCString TW::trPageDocumentation() { return "頁面說明文件"; }
QCString TW::trReferenceManual() { return "參考手冊"; }
QCString TW::trDefines() { return "定義"; }
QCString TW::trFuncProtos() { return "函式原型"; }
QCString TW::trTypedefs() { return "型態定義"; }
QCString TW::trEnumerations() { return "列舉型態"; }
QCString TW::trFunctions() { return "函式"; }
QCString TW::trVariables() { return "變數"; }
QCString TW::trEnumerationValues() { return "列舉值"; }
QCString TW::trDefineDocumentation() { return "定義巨集說明文件"; }
QCString TW::trFunctionPrototypeDocumentation() { return "函式原型說明文件"; }
QCString TW::trTypedefDocumentation() { return "型態定義說明文件"; }
QCString TW::trEnumerationTypeDocumentation() { return "列舉型態說明文件"; }
QCString TW::trFunctionDocumentation() { return "函式說明文件"; }
QCString TW::trVariableDocumentation() { return "變數說明文件"; }
QCString TW::trCompounds() { return optimizeForC() ? "資料結構" : "複合項目"; }
QCString TW::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = "產生日期:" + text(date);
  if (projName) result += ", 專案:" + text(projName);
  result += ", 產生器:";
  return result;
}
QCString TW::trWrittenBy() { return "撰寫人:"; }
QCString TW::trClassDiagram(const char *clName) { return "類別" + text(clName) + "的繼承圖:"; }
QCString TW::trForInternalUseOnly() { return "僅供內部使用."; }
QCString TW::trWarning() { return "警告"; }
QCString TW::trVersion() { return "版本"; }
QCString TW::trDate() { return "日期"; }
QCString TW::trReturns() { return "傳回值"; }
QCString TW::trSeeAlso() { return "參閱"; }
QCString TW::trParameters() { return "參數"; }
QCString TW::trExceptions() { return "例外"; }
QCString TW::trGeneratedBy() { return "產生者:"; }
QCString TW::trNamespaceList() { return "命名空間(name space)列表"; }
QCString TW::trNamespaceListDescription(bool extractAll)
{
  return described(extractAll, "這是所有附帶簡略說明的", "文件化的", "命名空間(namespaces):");
}
QCString TW::trFriends() { return "類別朋友(Friends)"; }
QCString TW::trRelatedFunctionDocumentation() { return "類別朋友及相關函式說明文件"; }
QCString TW::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  QCString result = text(clName);
  result += compoundWord(compType, Title);
  if (isTemplate) result += " 樣版";
  result += " 參考文件";
  return result;
}
QCString TW::trFileReference(const char *fileName) { return text(fileName) + " 檔案參考文件"; }
QCString TW::trNamespaceReference(const char *namespaceName)
{
  return text(namespaceName) + " 命名空間(Namespace)參考文件";
}
QCString TW::trPublicMembers() { return "公開方法(Public Methods)"; }
QCString TW::trPublicSlots() { return "公開插槽(Public Slots)"; }
QCString TW::trSignals() { return "訊號(Signals)"; }
QCString TW::trStaticPublicMembers() { return "靜態公開方法(Static Public Methods)"; }
QCString TW::trProtectedMembers() { return "保護方法(Protected Methods)"; }
QCString TW::trProtectedSlots() { return "保護插槽(Protected Slots)"; }
QCString TW::trStaticProtectedMembers() { return "靜態保護方法(Static Protected Methods)"; }
QCString TW::trPrivateMembers() { return "私有方法(Private Methods)"; }
QCString TW::trPrivateSlots() { return "私有插槽(Private Slots)"; }
QCString TW::trStaticPrivateMembers() { return "靜態私有方法(Static Private Methods)"; }
QCString TW::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", ", 及 "); }
// The list sentences go through the interface, as the English ones do.
QCString TW::trInheritsList(int numEntries) { return "繼承自 " + trWriteList(numEntries) + "."; }
QCString TW::trInheritedByList(int numEntries) { return "被 " + trWriteList(numEntries) + "繼承."; }
QCString TW::trReimplementedFromList(int numEntries) { return "依據" + trWriteList(numEntries) + "重新實作."; }
QCString TW::trReimplementedInList(int numEntries) { return "在" + trWriteList(numEntries) + "重新實作."; }
QCString TW::trNamespaceMembers() { return "命名空間(Namespace)成員"; }
QCString TW::trNamespaceMemberDescription(bool extractAll)
{
  QCString result = described(extractAll, "此處列表為所有 ", "文件化的 ", "命名空間(namespace)成員，並且附帶連結至 ");
  result += extractAll ? "每個成員的說明文件:" : "該命名空間所屬之處:";
  return result;
}
QCString TW::trNamespaceIndex() { return "命名空間(Namespace)索引"; }
QCString TW::trNamespaceDocumentation() { return "命名空間(Namespace)說明文件"; }
QCString TW::trNamespaces() { return "命名空間(Namespaces)"; }
QCString TW::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool)
{
  return QCString("此") + compoundWord(compType, Generated) + " 文件是由下列檔案中產生" + ":";
}
QCString TW::trAlphabeticalList() { return "依字母排序列表"; }
QCString TW::trReturnValues() { return "傳回值"; }
QCString TW::trMainPage() { return "主頁面"; }
QCString TW::trPageAbbreviation() { return "p."; }
QCString TW::trDefinedAtLineInSourceFile() { return "定義在 @1 檔案之第 @0 行."; }
QCString TW::trDefinedInSourceFile() { return "定義在 @0 檔."; }
QCString TW::trDeprecated() { return "過時"; }
QCString TW::trCollaborationDiagram(const char *clName) { return text(clName) + "的合作圖:"; }
QCString TW::trInclDepGraph(const char *fName) { return text(fName) + "的包含相依圖:"; }
QCString TW::trConstructorDocumentation() { return "建構子與解構子說明文件"; }
QCString TW::trGotoSourceCode() { return "查看本檔案的原始碼."; }
QCString TW::trGotoDocumentation() { return "查看本檔案說明文件."; }
QCString TW::trPrecondition() { return "前置條件"; }
QCString TW::trPostcondition() { return "後置條件"; }
QCString TW::trInvariant() { return "常數"; }
QCString TW::trInitialValue() { return "初始值:"; }
QCString TW::trCode() { return "程式碼"; }
QCString TW::trGraphicalHierarchy() { return "圖形化類別階層"; }
QCString TW::trGotoGraphicalHierarchy() { return "查看圖形化類別階層"; }
QCString TW::trGotoTextualHierarchy() { return "查看文字化類別階層"; }
QCString TW::trPageIndex() { return "頁面索引"; }
QCString TW::trNote() { return "註"; }
QCString TW::trPublicTypes() { return "公開型態"; }
QCString TW::trPublicAttribs() { return optimizeForC() ? "資料欄位" : "公開屬性"; }
QCString TW::trStaticPublicAttribs() { return "靜態公開屬性"; }
QCString TW::trProtectedTypes() { return "保護型態"; }
QCString TW::trProtectedAttribs() { return "保護屬性"; }
QCString TW::trStaticProtectedAttribs() { return "靜態保護屬性"; }
QCString TW::trPrivateTypes() { return "私有型態"; }
QCString TW::trPrivateAttribs() { return "私有屬性"; }
QCString TW::trStaticPrivateAttribs() { return "靜態私有屬性"; }
QCString TW::trTodo() { return "待辦事項"; }
QCString TW::trTodoList() { return "待辦事項列表"; }
QCString TW::trReferencedBy() { return "被參考於"; }
QCString TW::trRemarks() { return "備註"; }
QCString TW::trAttention() { return "注意"; }
QCString TW::trInclByDepGraph() { return "本圖顯示出哪些檔案直接或間接include本檔 :"; }
QCString TW::trSince() { return "自從"; }
QCString TW::trLegendTitle() { return "圖示"; }
QCString TW::trLegendDocs()
{
  return "本頁解釋如何解譯這些由lumenta所產生的圖示.<p>\n"
         "請看下面的範例:\n"
         "\\code\n"
         "/*! 由於截斷而看不見的類別 */\n"
         "class Invisible { };\n\n"
         "/*! 截斷的類別, 繼承關係被隱藏起來了 */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* 沒有被lumenta註解文件化的類別 */\n"
         "class Undocumented { };\n\n"
         "/*! 使用公開繼承的類別 */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! 一個樣版類別 */\n"
         "template<class T> class Templ { };\n\n"
         "/*! 使用保護繼承的類別 */\n"
         "class ProtectedBase { };\n\n"
         "/*! 使用私有繼承的類別 */\n"
         "class PrivateBase { };\n\n"
         "/*! 被Inherited類別所使用的類別 */\n"
         "class Used { };\n\n"
         "/*! 繼承自其他類別的父類別 */\n"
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
         "若在組態檔中的 \\c MAX_DOT_GRAPH_HEIGHT 標籤設為240，將會產生下列的圖示:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "上圖中的方塊有下列意義:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%A 填滿黑色的方塊代表產生這個圖示的類別或結構.</li>\n"
         "<li>%A 黑邊的方塊代表已經文件化的類別或結構.</li>\n"
         "<li>%A 灰邊的方塊代表未文件化的類別或結構.</li>\n"
         "<li>%A 紅邊的方塊代表並未顯示所有繼承或包含關係的已文件化類別或結構. "
         "%A 當圖示無法容納於指定的邊界內時將會被截斷.</li>\n"
         "</ul>\n"
         "<p>\n"
         "箭頭有下列意義:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%A 深藍色箭頭用來顯示兩個類別之間的公開繼承關係.</li>\n"
         "<li>%A 深綠色箭頭用來顯示保護繼承關係.</li>\n"
         "<li>%A 深紅色箭頭用來顯示私有繼承關係.</li>\n"
         "<li>%A 紫色箭頭用來顯示一個類別被另一個類別包含或使用. "
         "箭頭上標示著可存取該類別的變數.</li>\n"
         "<li>%A 黃色箭頭用來顯示樣版實體與其樣版類別之間的關係. "
         "箭頭上標示著樣版實體的樣版參數.</li>\n"
         "</ul>\n";
}
QCString TW::trLegend() { return "圖示"; }
QCString TW::trTest() { return "測試項目"; }
QCString TW::trTestList() { return "測試項目列表"; }
QCString TW::trDCOPMethods() { return "DCOP 方法"; }
QCString TW::trProperties() { return "屬性(properties)"; }
QCString TW::trPropertyDocumentation() { return "屬性(property)說明文件"; }
QCString TW::trClasses() { return optimizeForC() ? "資料結構" : "類別"; }
QCString TW::trPackage(const char *name) { return "Package " + text(name); }
QCString TW::trPackageList() { return "Package列表"; }
QCString TW::trPackageListDescription() { return "這是附帶簡略說明的 Package 列表(如果有的話):"; }
QCString TW::trPackages() { return "Packages"; }
QCString TW::trDefineValue() { return "值:"; }
QCString TW::trBug() { return "臭蟲"; }
QCString TW::trBugList() { return "臭蟲列表"; }
QCString TW::trRTFansicp() { return "950"; }
QCString TW::trRTFCharSet() { return "136"; }
QCString TW::trRTFGeneralIndex() { return "索引"; }
// Chinese has neither capitals nor plurals: the word operations ignore both flags.
QCString TW::trClass(bool, bool) { return "類別"; }
QCString TW::trFile(bool, bool) { return "檔案"; }
QCString TW::trNamespace(bool, bool) { return "命名空間"; }
QCString TW::trGroup(bool, bool) { return "群組"; }
QCString TW::trPage(bool, bool) { return "頁面"; }
QCString TW::trMember(bool, bool) { return "成員"; }
QCString TW::trGlobal(bool, bool) { return "全域"; }
QCString TW::trAuthor(bool, bool) { return "作者"; }
QCString TW::trReferences() { return "參考"; }
QCString TW::trImplementedFromList(int numEntries) { return "實作 " + trWriteList(numEntries) + "."; }
QCString TW::trImplementedInList(int numEntries) { return "實作於 " + trWriteList(numEntries) + "."; }
QCString TW::trRTFTableOfContents() { return "目錄"; }
QCString TW::trDeprecatedList() { return "過時項目(Deprecated) 列表"; }
QCString TW::trEvents() { return "Events"; }
QCString TW::trEventDocumentation() { return "Event 文件"; }
QCString TW::trPackageTypes() { return "Package 型別"; }
QCString TW::trPackageMembers() { return "Package 函數"; }
QCString TW::trStaticPackageMembers() { return "靜態 Package 函數"; }
QCString TW::trPackageAttribs() { return "Package 屬性"; }
QCString TW::trStaticPackageAttribs() { return "靜態 Package 屬性"; }
QCString TW::trAll() { return "全部"; }
QCString TW::trCallGraph() { return "這是此函數的引用函數圖:"; }
QCString TW::trSearchForIndex() { return "搜尋"; }
QCString TW::trSearchResultsTitle() { return "搜尋結果"; }
QCString TW::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "找不到符合的資料.";
  if (numDocuments == 1) return "找到 <b>1</b> 筆符合的資料.";
  return "找到 <b>$num</b> 筆符合的資料. 越符合的結果顯示在越前面.";
}
QCString TW::trSearchMatches() { return "符合:"; }
QCString TW::trSourceFile(QCString &filename) { return filename + " 原始程式檔"; }
QCString TW::trDirIndex() { return "目錄階層"; }
QCString TW::trDirDocumentation() { return "目錄說明文件"; }
QCString TW::trDirectories() { return "目錄"; }
QCString TW::trDirDescription() { return "這個目錄階層經過簡略的字母排序:"; }
QCString TW::trDirReference(const char *dirName) { return text(dirName) + " 目錄參考文件"; }
QCString TW::trDir(bool, bool) { return "目錄"; }
QCString TW::trOverloadText()
{
  return "這是一個為了便利性所提供 overload 成員函數，只有在接受的參數上，與前一個函數不同.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString TW::trCallerGraph() { return "這是此函數的被引用函數圖:"; }
QCString TW::trEnumerationValueDocumentation() { return "列舉型態文件"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString TW::trMemberFunctionDocumentationFortran() { return "成員函數/子程序 文件"; }
QCString TW::trCompoundListFortran() { return "資料型別列表"; }
QCString TW::trCompoundMembersFortran() { return "資料欄位"; }
QCString TW::trCompoundListDescriptionFortran() { return "資料型別簡短說明列表:"; }
QCString TW::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = described(extractAll, "此處列出所有", "有文件的", "資料型別成員函數");
  result += " 附帶連結到 ";
  result += extractAll ? "他們屬於的資料型別" : "每個成員函數的資料結構文件";
  return result;
}
QCString TW::trCompoundIndexFortran() { return "資料型別索引"; }
QCString TW::trTypeDocumentation() { return "資料型別文件"; }
QCString TW::trSubprograms() { return "函數/子程序"; }
QCString TW::trSubprogramDocumentation() { return "函數/子程序 文件"; }
QCString TW::trDataTypes() { return "資料型別"; }
QCString TW::trModulesList() { return "模組列表"; }
QCString TW::trModulesListDescription(bool extractAll)
{
  return described(extractAll, "此處列出所有", "有文件的", "模組附帶簡短說明:");
}
QCString TW::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  QCString result = text(clName);
  result += compoundWord(compType, Fortran);
  if (isTemplate) result += " Template";
  result += "參考文件";
  return result;
}
QCString TW::trModuleReference(const char *namespaceName) { return text(namespaceName) + "模組參考文件"; }
QCString TW::trModulesMembers() { return "模組成員"; }
QCString TW::trModulesMemberDescription(bool extractAll)
{
  QCString result = described(extractAll, "此處列出所有", "有文件的", "模組成員附帶連結到");
  result += extractAll ? "每個函數的模組文件:" : "他們所屬的模組:";
  return result;
}
QCString TW::trModulesIndex() { return "模組索引"; }
QCString TW::trModule(bool, bool) { return "模組"; }
QCString TW::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool)
{
  return QCString("這個") + compoundWord(compType, Fortran) + "文件由下列檔案產生";
}
QCString TW::trType(bool, bool) { return "型別"; }
QCString TW::trSubprogram(bool, bool) { return "子程式"; }
QCString TW::trTypeConstraints() { return "型別限制"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString TW::trDirRelation(const char *name) { return text(name) + " 關連"; }
QCString TW::trLoading() { return "載入中..."; }
QCString TW::trGlobalNamespace() { return "全域命名空間"; }
QCString TW::trSearching() { return "搜尋中..."; }
QCString TW::trNoMatches() { return "無符合項目"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString TW::trDirDependency(const char *name) { return text(name) + "的目錄關連圖"; }
QCString TW::trFileIn(const char *name) { return "檔案在" + text(name); }
QCString TW::trIncludesFileIn(const char *name) { return "含入檔案在" + text(name); }
QCString TW::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                        bool includeTime)
{
  static const char *const days[] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
  static const char *const months[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  sdate.sprintf("%d年%s月%d日 %s", year, monthName, day, dayName);
  if (includeTime)
  {
    QCString stime;
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString TW::trCiteReferences() { return "參考文獻"; }
QCString TW::trCopyright() { return "版權聲明"; }
QCString TW::trDirDepGraph(const char *name) { return text(name) + "的目錄關連圖" + ":"; }
