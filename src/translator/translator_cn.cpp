#include "translator/translator_cn.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// The kind words of the titles and the "generated from" sentences; Service
// and Singleton have none.  The Fortran words carry their leading blank.
static const char *compoundWord(CompoundTypeScope::CompoundType compType)
{
  switch (compType)
  {
    case CompoundTypeScope::Class: return "类";
    case CompoundTypeScope::Struct: return "结构体";
    case CompoundTypeScope::Union: return "联合体";
    case CompoundTypeScope::Interface: return "接口";
    case CompoundTypeScope::Protocol: return "协议";
    case CompoundTypeScope::Category: return "分类";
    case CompoundTypeScope::Exception: return "异常";
    default: return "";
  }
}

// The two Fortran operations differ only for Struct.
static const char *fortranWord(CompoundTypeScope::CompoundType compType, bool title)
{
  switch (compType)
  {
    case CompoundTypeScope::Class: return " 模块";
    case CompoundTypeScope::Struct: return title ? " 类型" : " 结构体";
    case CompoundTypeScope::Union: return " 联合体";
    case CompoundTypeScope::Interface: return " 接口";
    case CompoundTypeScope::Protocol: return " 协议";
    case CompoundTypeScope::Category: return " 目录";
    case CompoundTypeScope::Exception: return " 异常";
    default: return "";
  }
}

// "这里列出了所有", "文档化的" unless everything is extracted, then the rest.
static QCString listOfAll(bool extractAll, const char *what)
{
  return listOfAll("这里列出了所有", extractAll, "文档化的", what);
}

// ---- identification -------------------------------------------------------

QCString TranslatorChinese::idLanguage() { return "chinese"; }
QCString TranslatorChinese::latexLanguageSupportCommand() { return QCString(); }
QCString TranslatorChinese::idLanguageCharset() { return "UTF-8"; }

// ---- base texts -----------------------------------------------------------

QCString TranslatorChinese::trRelatedFunctions() { return "相关函数"; }
QCString TranslatorChinese::trRelatedSubscript() { return "(请注意: 这些不是成员函数.)"; }
QCString TranslatorChinese::trDetailedDescription() { return "详细描述"; }
QCString TranslatorChinese::trMemberTypedefDocumentation() { return "成员类型定义说明"; }
QCString TranslatorChinese::trMemberEnumerationDocumentation() { return "成员枚举类型说明"; }
QCString TranslatorChinese::trMemberFunctionDocumentation() { return "成员函数说明"; }
QCString TranslatorChinese::trMemberDataDocumentation()
{
  return optimizeForC() ? "结构体成员变量说明" : "类成员变量说明";
}
QCString TranslatorChinese::trMore() { return "更多..."; }
QCString TranslatorChinese::trListOfAllMembers() { return "所有成员列表"; }
QCString TranslatorChinese::trMemberList() { return "成员列表"; }
QCString TranslatorChinese::trThisIsTheListOfAllMembers() { return "成员的完整列表，这些成员属于 "; }
QCString TranslatorChinese::trIncludingInheritedMembers() { return ",包括所有继承而来的类成员"; }
QCString TranslatorChinese::trGeneratedAutomatically(const char *s)
{
  QCString result("由 Lumenta 通过分析 ");
  if (s) result += QCString(s) + " 的 ";
  result += "源代码自动生成.";
  return result;
}
QCString TranslatorChinese::trEnumName() { return "枚举名称"; }
QCString TranslatorChinese::trEnumValue() { return "枚举值"; }
QCString TranslatorChinese::trDefinedIn() { return "定义于 "; }
QCString TranslatorChinese::trModules() { return "模块"; }
QCString TranslatorChinese::trClassHierarchy() { return "类继承关系"; }
QCString TranslatorChinese::trCompoundList() { return optimizeForC() ? "结构体" : "类列表"; }
QCString TranslatorChinese::trFileList() { return "文件列表"; }
QCString TranslatorChinese::trCompoundMembers() { return optimizeForC() ? "成员变量" : "类成员"; }
QCString TranslatorChinese::trFileMembers() { return optimizeForC() ? "全局定义" : "文件成员"; }
QCString TranslatorChinese::trRelatedPages() { return "相关页面"; }
QCString TranslatorChinese::trExamples() { return "示例"; }
QCString TranslatorChinese::trSearch() { return "搜索"; }
QCString TranslatorChinese::trClassHierarchyDescription() { return "此继承关系列表按字典顺序粗略的排序:"; }
QCString TranslatorChinese::trFileListDescription(bool extractAll)
{
  return listOfAll(extractAll, "文件，并附带简要说明:");
}
QCString TranslatorChinese::trCompoundListDescription()
{
  return optimizeForC() ? "这里列出了所有结构体，并附带简要说明:"
                        : "这里列出了所有类、结构、联合以及接口定义等，并附带简要说明:";
}
QCString TranslatorChinese::trCompoundMembersDescription(bool extractAll)
{
  bool c = optimizeForC();
  QCString result = listOfAll(extractAll, c ? "结构体和联合体的成员变量，并附带" : "类成员，并附带");
  if (extractAll)
    result += c ? "结构体或联合的详细说明:" : "类的详细说明:";
  else
    result += c ? "结构或联合所属的文件:" : "类所属的文件:";
  return result;
}
QCString TranslatorChinese::trFileMembersDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll, optimizeForC() ? "函数,变量,宏,枚举和类型定义等,并附带" : "文件成员,并附带");
  result += extractAll ? "其所属的文件:" : "其详细说明:";
  return result;
}
QCString TranslatorChinese::trExamplesDescription() { return "这里列出了所有示例:"; }
QCString TranslatorChinese::trRelatedPagesDescription() { return "这里列出了所有相关页面:"; }
QCString TranslatorChinese::trModulesDescription() { return "这里列出了所有模块:"; }
QCString TranslatorChinese::trDocumentation() { return "文档"; }
QCString TranslatorChinese::trModuleIndex() { return "模块索引"; }
QCString TranslatorChinese::trHierarchicalIndex() { return "继承关系索引"; }
QCString TranslatorChinese::trCompoundIndex() { return optimizeForC() ? "结构体索引" : "类索引"; }
QCString TranslatorChinese::trFileIndex() { return "文件索引"; }
QCString TranslatorChinese::trModuleDocumentation() { return "模块说明"; }
QCString TranslatorChinese::trClassDocumentation() { return optimizeForC() ? "结构体说明" : "类说明"; }
QCString TranslatorChinese::trFileDocumentation() { return "文件说明"; }
QCString TranslatorChinese::trExampleDocumentation() { return "示例说明"; }
QCString TranslatorChinese::trPageDocumentation() { return "页面说明"; }
QCString TranslatorChinese::trReferenceManual() { return "参考手册"; }
QCString TranslatorChinese::trDefines() { return "宏定义"; }
QCString TranslatorChinese::trFuncProtos() { return "函数原型"; }
QCString TranslatorChinese::trTypedefs() { return "类型定义"; }
QCString TranslatorChinese::trEnumerations() { return "枚举"; }
QCString TranslatorChinese::trFunctions() { return "函数"; }
QCString TranslatorChinese::trVariables() { return "变量"; }
QCString TranslatorChinese::trEnumerationValues() { return "枚举值"; }
QCString TranslatorChinese::trDefineDocumentation() { return "宏定义说明"; }
QCString TranslatorChinese::trFunctionPrototypeDocumentation() { return "函数原型说明"; }
QCString TranslatorChinese::trTypedefDocumentation() { return "类型定义说明"; }
QCString TranslatorChinese::trEnumerationTypeDocumentation() { return "枚举类型说明"; }
QCString TranslatorChinese::trFunctionDocumentation() { return "函数说明"; }
QCString TranslatorChinese::trVariableDocumentation() { return "变量说明"; }
QCString TranslatorChinese::trCompounds() { return optimizeForC() ? "结构体" : "类"; }
QCString TranslatorChinese::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = "生成于 " + text(date);
  if (projName) result += " , 为 " + text(projName);
  result += "使用 ";
  return result;
}
QCString TranslatorChinese::trWrittenBy() { return "作者"; }
QCString TranslatorChinese::trClassDiagram(const char *clName) { return "类 " + text(clName) + " 继承关系图:"; }
QCString TranslatorChinese::trForInternalUseOnly() { return "仅限内部使用."; }
QCString TranslatorChinese::trWarning() { return "警告"; }
QCString TranslatorChinese::trVersion() { return "版本"; }
QCString TranslatorChinese::trDate() { return "日期"; }
QCString TranslatorChinese::trReturns() { return "返回"; }
QCString TranslatorChinese::trSeeAlso() { return "参见"; }
QCString TranslatorChinese::trParameters() { return "参数"; }
QCString TranslatorChinese::trExceptions() { return "异常"; }
QCString TranslatorChinese::trGeneratedBy() { return "制作者"; }
QCString TranslatorChinese::trNamespaceList() { return "命名空间列表"; }
QCString TranslatorChinese::trNamespaceListDescription(bool extractAll)
{
  return listOfAll(extractAll, "命名空间定义,附带简要说明:");
}
QCString TranslatorChinese::trFriends() { return "友元"; }
QCString TranslatorChinese::trRelatedFunctionDocumentation() { return "友元及相关函数文档"; }
QCString TranslatorChinese::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                                bool isTemplate)
{
  QCString result = text(clName);
  if (isTemplate) result += " 模板";
  result += compoundWord(compType);
  result += " 参考";
  return result;
}
QCString TranslatorChinese::trFileReference(const char *fileName) { return text(fileName) + " 文件参考"; }
QCString TranslatorChinese::trNamespaceReference(const char *namespaceName)
{
  return text(namespaceName) + " 命名空间参考";
}
QCString TranslatorChinese::trPublicMembers() { return "Public 成员函数"; }
QCString TranslatorChinese::trPublicSlots() { return "Public 槽"; }
QCString TranslatorChinese::trSignals() { return "信号"; }
QCString TranslatorChinese::trStaticPublicMembers() { return "静态 Public 成员函数"; }
QCString TranslatorChinese::trProtectedMembers() { return "Protected 成员函数"; }
QCString TranslatorChinese::trProtectedSlots() { return "Protected 槽"; }
QCString TranslatorChinese::trStaticProtectedMembers() { return "静态 Protected 成员函数"; }
QCString TranslatorChinese::trPrivateMembers() { return "Private 成员函数"; }
QCString TranslatorChinese::trPrivateSlots() { return "Private 槽"; }
QCString TranslatorChinese::trStaticPrivateMembers() { return "静态 Private 成员函数"; }
QCString TranslatorChinese::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " , 以及 "); }
// The list sentences go through the interface, as the English ones do.
QCString TranslatorChinese::trInheritsList(int numEntries) { return "继承自 " + trWriteList(numEntries) + " ."; }
QCString TranslatorChinese::trInheritedByList(int numEntries) { return "被 " + trWriteList(numEntries) + " 继承."; }
QCString TranslatorChinese::trReimplementedFromList(int numEntries) { return "重载 " + trWriteList(numEntries) + " ."; }
QCString TranslatorChinese::trReimplementedInList(int numEntries) { return "被 " + trWriteList(numEntries) + " 重载."; }
QCString TranslatorChinese::trNamespaceMembers() { return "命名空间成员"; }
QCString TranslatorChinese::trNamespaceMemberDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll, "命名空间成员，并附带");
  result += extractAll ? "其说明文档:" : "其所属的文件:";
  return result;
}
QCString TranslatorChinese::trNamespaceIndex() { return "命名空间索引"; }
QCString TranslatorChinese::trNamespaceDocumentation() { return "命名空间文档"; }
QCString TranslatorChinese::trNamespaces() { return "命名空间"; }
QCString TranslatorChinese::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool)
{
  return QCString("该") + compoundWord(compType) + "的文档由以下文件生成:";
}
QCString TranslatorChinese::trAlphabeticalList() { return "按字母顺序排列的列表"; }
QCString TranslatorChinese::trReturnValues() { return "返回值"; }
QCString TranslatorChinese::trMainPage() { return "首页"; }
QCString TranslatorChinese::trPageAbbreviation() { return "p."; }
QCString TranslatorChinese::trDefinedAtLineInSourceFile() { return "在文件 @1 第 @0 行定义."; }
QCString TranslatorChinese::trDefinedInSourceFile() { return "在文件 @0 中定义."; }
QCString TranslatorChinese::trDeprecated() { return "已废弃"; }
QCString TranslatorChinese::trCollaborationDiagram(const char *clName) { return text(clName) + " 的协作图:"; }
QCString TranslatorChinese::trInclDepGraph(const char *fName) { return text(fName) + " 的引用(Include)关系图:"; }
QCString TranslatorChinese::trConstructorDocumentation() { return "构造及析构函数说明"; }
QCString TranslatorChinese::trGotoSourceCode() { return "浏览该文件的源代码."; }
QCString TranslatorChinese::trGotoDocumentation() { return "浏览该文件的文档."; }
QCString TranslatorChinese::trPrecondition() { return "前置条件"; }
QCString TranslatorChinese::trPostcondition() { return "后置条件"; }
QCString TranslatorChinese::trInvariant() { return "不变性"; }
QCString TranslatorChinese::trInitialValue() { return "初始值:"; }
QCString TranslatorChinese::trCode() { return "代码"; }
QCString TranslatorChinese::trGraphicalHierarchy() { return "类继承关系图"; }
QCString TranslatorChinese::trGotoGraphicalHierarchy() { return "浏览类继承关系图"; }
QCString TranslatorChinese::trGotoTextualHierarchy() { return "浏览类继承关系表"; }
QCString TranslatorChinese::trPageIndex() { return "页面索引"; }
QCString TranslatorChinese::trNote() { return "注解"; }
QCString TranslatorChinese::trPublicTypes() { return "Public 类型"; }
QCString TranslatorChinese::trPublicAttribs() { return optimizeForC() ? "成员变量" : "Public 属性"; }
QCString TranslatorChinese::trStaticPublicAttribs() { return "静态 Public 属性"; }
QCString TranslatorChinese::trProtectedTypes() { return "Protected 类型"; }
QCString TranslatorChinese::trProtectedAttribs() { return "Protected 属性"; }
QCString TranslatorChinese::trStaticProtectedAttribs() { return "静态 Protected 属性"; }
QCString TranslatorChinese::trPrivateTypes() { return "Private 类型"; }
QCString TranslatorChinese::trPrivateAttribs() { return "Private 属性"; }
QCString TranslatorChinese::trStaticPrivateAttribs() { return "静态 Private 属性"; }
QCString TranslatorChinese::trTodo() { return "待办事项"; }
QCString TranslatorChinese::trTodoList() { return "待办事项列表"; }
QCString TranslatorChinese::trReferencedBy() { return "被这些函数引用"; }
QCString TranslatorChinese::trRemarks() { return "备注"; }
QCString TranslatorChinese::trAttention() { return "注意"; }
QCString TranslatorChinese::trInclByDepGraph() { return "此图展示该文件直接或间接的被哪些文件引用了:"; }
QCString TranslatorChinese::trSince() { return "自从"; }
QCString TranslatorChinese::trLegendTitle() { return "图例"; }
QCString TranslatorChinese::trLegendDocs()
{
  return "本页将向您解释如何理解由 lumenta 生成的图.<p>\n"
         "考虑如下例子:\n"
         "\\code\n"
         "/*! 由于截断而使 Invisible 不可见 */\n"
         "class Invisible { };\n\n"
         "/*! Truncated 的继承关系将被隐藏 */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* 没有被 lumenta 的注释文档化的类 */\n"
         "class Undocumented { };\n\n"
         "/*! public 继承关系的类 */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! 一个模板类 */\n"
         "template<class T> class Templ { };\n\n"
         "/*! protected 继承关系的类 */\n"
         "class ProtectedBase { };\n\n"
         "/*! private 继承关系的类 */\n"
         "class PrivateBase { };\n\n"
         "/*! 被 Inherited 使用的类 */\n"
         "class Used { };\n\n"
         "/*! 继承自其它若干类的超级类 */\n"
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
         "结果将会生成以下图:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "上图中的矩形有如下意义:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%灰色填充的矩形 表示上图是由该结构体或类生成.</li>\n"
         "<li>%黑色边框的矩形 表示已经被文档化的结构体或类.</li>\n"
         "<li>%灰色边框的矩形 表示未被文档化的结构体或类.</li>\n"
         "<li>%红色边框的矩形 表示该结构体或类的关系没有被完全显示."
         "如果生成的图不能调整到制定的尺寸, 有一些关系就会被截断而不显示出来.</li>\n"
         "</ul>\n"
         "<p>\n"
         "箭头有如下意义:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%深蓝色的箭头 被用于展示 public 的继承关系.</li>\n"
         "<li>%深绿色的箭头 表示 protected 的继承关系.</li>\n"
         "<li>%深红色的箭头 表示 private 的继承关系.</li>\n"
         "<li>%紫色虚线箭头 表示两个类之间的聚合关系. 被箭头指向的类的类型的变量, "
         "可以通过箭头旁标明的变量去访问.</li>\n"
         "<li>%黄色虚线箭头 表示模板类实例和模板类之间的关系. 箭头旁边标明了模板类实例化的参数.</li>\n"
         "</ul>\n";
}
QCString TranslatorChinese::trLegend() { return "图例"; }
QCString TranslatorChinese::trTest() { return "测试"; }
QCString TranslatorChinese::trTestList() { return "测试列表"; }
QCString TranslatorChinese::trDCOPMethods() { return "DCOP 成员函数"; }
QCString TranslatorChinese::trProperties() { return "属性"; }
QCString TranslatorChinese::trPropertyDocumentation() { return "属性说明"; }
QCString TranslatorChinese::trClasses() { return optimizeForC() ? "结构体" : "类"; }
QCString TranslatorChinese::trPackage(const char *name) { return "包 " + text(name); }
QCString TranslatorChinese::trPackageList() { return "包列表"; }
QCString TranslatorChinese::trPackageListDescription() { return "这里列出所有的包，附带简要说明(如果有的话):"; }
QCString TranslatorChinese::trPackages() { return "包"; }
QCString TranslatorChinese::trDefineValue() { return "值:"; }
QCString TranslatorChinese::trBug() { return "Bug"; }
QCString TranslatorChinese::trBugList() { return "Bug 列表"; }
QCString TranslatorChinese::trRTFansicp() { return "936"; }
QCString TranslatorChinese::trRTFCharSet() { return "134"; }
QCString TranslatorChinese::trRTFGeneralIndex() { return "索引"; }
// Chinese has neither capitals nor plurals: the word operations ignore both flags.
QCString TranslatorChinese::trClass(bool, bool) { return "类"; }
QCString TranslatorChinese::trFile(bool, bool) { return "文件"; }
QCString TranslatorChinese::trNamespace(bool, bool) { return "命名空间"; }
QCString TranslatorChinese::trGroup(bool, bool) { return "组"; }
QCString TranslatorChinese::trPage(bool, bool) { return "页"; }
QCString TranslatorChinese::trMember(bool, bool) { return "成员"; }
QCString TranslatorChinese::trGlobal(bool, bool) { return "全局"; }
QCString TranslatorChinese::trAuthor(bool, bool) { return "作者"; }
QCString TranslatorChinese::trReferences() { return "引用了"; }
QCString TranslatorChinese::trImplementedFromList(int numEntries) { return "实现了 " + trWriteList(numEntries) + "."; }
QCString TranslatorChinese::trImplementedInList(int numEntries)
{
  return "在 " + trWriteList(numEntries) + " 内被实现.";
}
QCString TranslatorChinese::trRTFTableOfContents() { return "目录"; }
QCString TranslatorChinese::trDeprecatedList() { return "已废弃的列表"; }
QCString TranslatorChinese::trEvents() { return "事件"; }
QCString TranslatorChinese::trEventDocumentation() { return "事件说明"; }
QCString TranslatorChinese::trPackageTypes() { return "包类型"; }
QCString TranslatorChinese::trPackageMembers() { return "包函数"; }
QCString TranslatorChinese::trStaticPackageMembers() { return "静态包函数"; }
QCString TranslatorChinese::trPackageAttribs() { return "包属性"; }
QCString TranslatorChinese::trStaticPackageAttribs() { return "静态包属性"; }
QCString TranslatorChinese::trAll() { return "全部"; }
QCString TranslatorChinese::trCallGraph() { return "函数调用图:"; }
QCString TranslatorChinese::trSearchForIndex() { return "搜索 "; }
QCString TranslatorChinese::trSearchResultsTitle() { return "搜索结果"; }
QCString TranslatorChinese::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "抱歉,未找到与您查询相符的文档.";
  if (numDocuments == 1) return "找到<b>1</b>篇与您查询相符的文档.";
  return "找到<b>$num</b>篇与您查询相符的文档.优先显示最符合的文档.";
}
QCString TranslatorChinese::trSearchMatches() { return "符合的结果:"; }
QCString TranslatorChinese::trSourceFile(QCString &filename) { return filename + " 源文件"; }
QCString TranslatorChinese::trDirIndex() { return "目录结构"; }
QCString TranslatorChinese::trDirDocumentation() { return "目录说明"; }
QCString TranslatorChinese::trDirectories() { return "目录"; }
QCString TranslatorChinese::trDirDescription() { return "此继承关系列表按字典顺序粗略的排序:"; }
QCString TranslatorChinese::trDirReference(const char *dirName) { return text(dirName) + " 目录参考"; }
QCString TranslatorChinese::trDir(bool, bool) { return "目录"; }
QCString TranslatorChinese::trOverloadText()
{
  return "这是为便于使用而提供的一个重载成员函数. 与上面的函数相比, 它接受不同类型的参数.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString TranslatorChinese::trCallerGraph() { return "这是这个函数的调用关系图:"; }
QCString TranslatorChinese::trEnumerationValueDocumentation() { return "枚举值说明"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString TranslatorChinese::trMemberFunctionDocumentationFortran() { return "成员函数/子程序说明"; }
QCString TranslatorChinese::trCompoundListFortran() { return "数据类型列表"; }
QCString TranslatorChinese::trCompoundMembersFortran() { return "数据项"; }
QCString TranslatorChinese::trCompoundListDescriptionFortran() { return "带简要描述的数据类型列表:"; }
QCString TranslatorChinese::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = listOfAll(extractAll, "数据类型成员,并附带");
  result += extractAll ? "其所属的文件:" : "其说明文档:";
  return result;
}
QCString TranslatorChinese::trCompoundIndexFortran() { return "数据类型索引"; }
QCString TranslatorChinese::trTypeDocumentation() { return "数据类型文档"; }
QCString TranslatorChinese::trSubprograms() { return "函数/子程序"; }
QCString TranslatorChinese::trSubprogramDocumentation() { return "函数/子程序说明"; }
QCString TranslatorChinese::trDataTypes() { return "数据类型"; }
QCString TranslatorChinese::trModulesList() { return "模块列表"; }
QCString TranslatorChinese::trModulesListDescription(bool extractAll)
{
  return listOfAll(extractAll, "模块，并附带简要说明:");
}
QCString TranslatorChinese::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType,
                                                       bool isTemplate)
{
  QCString result = text(clName);
  result += fortranWord(compType, true);
  if (isTemplate) result += "模板 ";
  result += "参考手册";
  return result;
}
QCString TranslatorChinese::trModuleReference(const char *namespaceName)
{
  return text(namespaceName) + " 模块参考手册";
}
QCString TranslatorChinese::trModulesMembers() { return "模块成员"; }
QCString TranslatorChinese::trModulesMemberDescription(bool extractAll)
{
  return extractAll ? "这里是模块成员列表，含有到成员所属的模块的链接:"
                    : "这里是有文档的模块成员列表，含有到每个成员所在模块的文档的链接:";
}
QCString TranslatorChinese::trModulesIndex() { return "模块索引"; }
QCString TranslatorChinese::trModule(bool, bool) { return "模块"; }
QCString TranslatorChinese::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool)
{
  return QCString("该") + fortranWord(compType, false) + " 的文档由以下文件生成:";
}
QCString TranslatorChinese::trType(bool, bool) { return "类型"; }
QCString TranslatorChinese::trSubprogram(bool, bool) { return "子程序"; }
QCString TranslatorChinese::trTypeConstraints() { return "类型限制"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString TranslatorChinese::trDirRelation(const char *name) { return text(name) + " 关系"; }
QCString TranslatorChinese::trLoading() { return "载入中..."; }
QCString TranslatorChinese::trGlobalNamespace() { return "全局命名空间"; }
QCString TranslatorChinese::trSearching() { return "搜索中..."; }
QCString TranslatorChinese::trNoMatches() { return "未找到"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString TranslatorChinese::trDirDependency(const char *name) { return text(name) + " 的目录依赖关系图"; }
QCString TranslatorChinese::trFileIn(const char *name) { return "文件在 " + text(name); }
QCString TranslatorChinese::trIncludesFileIn(const char *name) { return "在 " + text(name) + " 中引用"; }
QCString TranslatorChinese::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                                       bool includeTime)
{
  static const char *const days[] = {"一", "二", "三", "四", "五", "六", "日"};
  static const char *const months[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  sdate.sprintf("%d年 %s月 %d日 星期%s", year, monthName, day, dayName);
  if (includeTime)
  {
    QCString stime;
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString TranslatorChinese::trCiteReferences() { return "参考书目"; }
QCString TranslatorChinese::trCopyright() { return "版权所有"; }
QCString TranslatorChinese::trDirDepGraph(const char *name) { return text(name) + " 的目录依赖关系图"; }

// ---- release 1.8.0 --------------------------------------------------------

QCString TranslatorChinese::trDetailLevel() { return "详情级别"; }
QCString TranslatorChinese::trTemplateParameters() { return "模板参数"; }
QCString TranslatorChinese::trAndMore(const QCString &number) { return "和 " + number + " 更多..."; }
QCString TranslatorChinese::trEnumGeneratedFromFiles(bool) { return "该枚举的文档由以下文件生成:"; }
QCString TranslatorChinese::trEnumReference(const char *name) { return text(name) + " 枚举类型参考"; }
QCString TranslatorChinese::trInheritedFrom(const char *members, const char *what)
{
  return text(members) + " 继承自 " + text(what);
}
QCString TranslatorChinese::trAdditionalInheritedMembers() { return "额外继承的成员函数"; }
