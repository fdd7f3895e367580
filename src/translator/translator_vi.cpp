#include "translator/translator_vi.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// The kind words, English in both places; Service and Singleton have none.
static const char *compoundWord(CompoundTypeScope::CompoundType compType, bool fortran, bool title)
{
  switch (compType)
  {
    case CompoundTypeScope::Class: return fortran ? (title ? " Module" : "module") : (title ? " Class" : "class");
    case CompoundTypeScope::Struct: return fortran ? (title ? " Type" : "type") : (title ? " Struct" : "struct");
    case CompoundTypeScope::Union: return title ? " Union" : "union";
    case CompoundTypeScope::Interface: return title ? " Interface" : "interface";
    case CompoundTypeScope::Protocol: return title ? " Protocol" : "protocol";
    case CompoundTypeScope::Category: return title ? " Category" : "category";
    case CompoundTypeScope::Exception: return title ? " Exception" : "exception";
    default: return "";
  }
}

static QCString compoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate,
                                  bool fortran)
{
  QCString result = text(clName);
  result += compoundWord(compType, fortran, true);
  if (isTemplate) result += " Template";
  result += " Tham chiếu";
  return result;
}

// One file or several read the same.
static QCString generatedFromFiles(CompoundTypeScope::CompoundType compType, bool fortran)
{
  QCString result("Thông tin cho ");
  result += compoundWord(compType, fortran, false);
  result += " được biên soạn từ các file sau đây:";
  return result;
}

// ---- identification -------------------------------------------------------

QCString TranslatorVietnamese::idLanguage() { return "vietnamese"; }
QCString TranslatorVietnamese::latexLanguageSupportCommand() { return QCString(); }
QCString TranslatorVietnamese::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString TranslatorVietnamese::trRelatedFunctions() { return "Các hàm liên quan"; }
QCString TranslatorVietnamese::trRelatedSubscript() { return "(Chú ý những hàm này không phải là hàm thành viên.)"; }
QCString TranslatorVietnamese::trDetailedDescription() { return "Mô tả chi tiết"; }
QCString TranslatorVietnamese::trMemberTypedefDocumentation() { return "Thông tin về Member Typedef"; }
QCString TranslatorVietnamese::trMemberEnumerationDocumentation() { return "Thông tin về Member Enumeration"; }
QCString TranslatorVietnamese::trMemberFunctionDocumentation() { return "Thông tin về hàm thành viên"; }
QCString TranslatorVietnamese::trMemberDataDocumentation()
{
  return optimizeForC() ? "Thông tin về trường" : "Thông tin về Member Data";
}
QCString TranslatorVietnamese::trMore() { return "Tiếp..."; }
QCString TranslatorVietnamese::trListOfAllMembers() { return "Liệt kê tất cả các thành viên"; }
QCString TranslatorVietnamese::trMemberList() { return "Danh sách thành viên"; }
QCString TranslatorVietnamese::trThisIsTheListOfAllMembers() { return "Danh sách các thành viên đầy đủ cho "; }
QCString TranslatorVietnamese::trIncludingInheritedMembers() { return ", cùng với tất cả các thành viên kế thừa."; }
QCString TranslatorVietnamese::trGeneratedAutomatically(const char *s)
{
  QCString result("Được tạo ra bởi Lumenta");
  if (s) result += " cho " + text(s);
  result += " từ mã nguồn.";
  return result;
}
QCString TranslatorVietnamese::trEnumName() { return "tên enum"; }
QCString TranslatorVietnamese::trEnumValue() { return "giá trị enum"; }
QCString TranslatorVietnamese::trDefinedIn() { return "được định nghĩa trong"; }
QCString TranslatorVietnamese::trModules() { return "Các Modules"; }
QCString TranslatorVietnamese::trClassHierarchy() { return "Kiến trúc Class"; }
QCString TranslatorVietnamese::trCompoundList()
{
  return optimizeForC() ? "Cấu trúc cơ sở dữ liệu (Data Structures)" : "Danh mục các Class";
}
QCString TranslatorVietnamese::trFileList() { return "Danh mục File"; }
QCString TranslatorVietnamese::trCompoundMembers()
{
  return optimizeForC() ? "Các trường dữ liệu" : "Các thành viên của Class";
}
QCString TranslatorVietnamese::trFileMembers() { return optimizeForC() ? "Toàn cục" : "File thành viên"; }
QCString TranslatorVietnamese::trRelatedPages() { return "Các trang liên quan"; }
QCString TranslatorVietnamese::trExamples() { return "Các ví dụ"; }
QCString TranslatorVietnamese::trSearch() { return "Tìm kiếm"; }
QCString TranslatorVietnamese::trClassHierarchyDescription()
{
  return "Danh sách kế thừa đã được sắp xếp theo ABC, nhưng chưa đầy đủ:";
}
QCString TranslatorVietnamese::trFileListDescription(bool extractAll)
{
  return listOfAll("Danh mục đầy đủ tất cả các ", extractAll, "(đã được biên soạn) ",
                   "files cùng với các mô tả tóm tắt:");
}
QCString TranslatorVietnamese::trCompoundListDescription()
{
  return optimizeForC() ? "Đây là cấu trúc cơ sở dữ liệu với mô tả tóm tắt:"
                        : "Đây là các classes, structs, unions và interfaces với các mô tả tóm tắt:";
}
QCString TranslatorVietnamese::trCompoundMembersDescription(bool extractAll)
{
  QCString result = listOfAll("Danh mục tất cả các ", extractAll, "(đã được mô tả) ",
                              optimizeForC() ? "struct và union fields" : "class members");
  result += " cùng với các các liên kết đến ";
  bool c = optimizeForC();
  if (extractAll)
    result += c ? "các structures/unions thuộc:" : "các lớp thuộc:";
  else
    result += c ? "Thông tin về struct/union cho từng trường:" : "Thông tin về class cho từng thành viên:";
  return result;
}
QCString TranslatorVietnamese::trFileMembersDescription(bool extractAll)
{
  QCString result =
      listOfAll("Danh sách tất cả các ", extractAll, "(đã được mô tat) ",
                optimizeForC() ? "functions, variables, defines, enums, và typedefs" : "các file thành viên");
  result += " cùng với links tới ";
  result += extractAll ? "các files thuộc:" : "tài liệu:";
  return result;
}
QCString TranslatorVietnamese::trExamplesDescription() { return "Danh sách tất cả các ví dụ:"; }
QCString TranslatorVietnamese::trRelatedPagesDescription() { return "Danh sách tất cả các trang tài liệu liên quan:"; }
QCString TranslatorVietnamese::trModulesDescription() { return "Danh sách tất cả các module:"; }
QCString TranslatorVietnamese::trDocumentation() { return "Thông tin"; }
QCString TranslatorVietnamese::trModuleIndex() { return "Chỉ mục Module"; }
QCString TranslatorVietnamese::trHierarchicalIndex() { return "Hierarchical Index"; }
QCString TranslatorVietnamese::trCompoundIndex()
{
  return optimizeForC() ? "Index cấu trúc cơ sở dữ liệu" : "Class Index";
}
QCString TranslatorVietnamese::trFileIndex() { return "File Index"; }
QCString TranslatorVietnamese::trModuleDocumentation() { return "Thông tin về các Module"; }
QCString TranslatorVietnamese::trClassDocumentation()
{
  return optimizeForC() ? "Thông tin về cấu trúc cơ sở dữ liệu" : "Thông tin về Class";
}
QCString TranslatorVietnamese::trFileDocumentation() { return "Thông tin về File"; }
QCString TranslatorVietnamese::trExampleDocumentation() { return "Thông tin về các ví dụ"; }
QCString TranslatorVietnamese::trPageDocumentation() { return "Trang Thông tin"; }
QCString TranslatorVietnamese::trReferenceManual() { return "Thông tin tham chiếu"; }
QCString TranslatorVietnamese::trDefines() { return "Các macro"; }
QCString TranslatorVietnamese::trFuncProtos() { return "Function Prototypes"; }
QCString TranslatorVietnamese::trTypedefs() { return "Typedefs"; }
QCString TranslatorVietnamese::trEnumerations() { return "Enumerations"; }
QCString TranslatorVietnamese::trFunctions() { return "Các hàm"; }
QCString TranslatorVietnamese::trVariables() { return "Các biến"; }
QCString TranslatorVietnamese::trEnumerationValues() { return "Enumerator"; }
QCString TranslatorVietnamese::trDefineDocumentation() { return "Thông tin về định nghĩa macro"; }
QCString TranslatorVietnamese::trFunctionPrototypeDocumentation() { return "Thông tin về các Function Prototype"; }
QCString TranslatorVietnamese::trTypedefDocumentation() { return "Thông tin về Typedef"; }
QCString TranslatorVietnamese::trEnumerationTypeDocumentation() { return "Thông tin về kiểu Enumeration"; }
QCString TranslatorVietnamese::trFunctionDocumentation() { return "Thông tin về hàm"; }
QCString TranslatorVietnamese::trVariableDocumentation() { return "Thông tin về các biến"; }
QCString TranslatorVietnamese::trCompounds() { return optimizeForC() ? "Cấu trúc cơ sở dữ liệu" : "Classes"; }
QCString TranslatorVietnamese::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = "Được biên soạn vào " + text(date);
  if (projName) result += " cho mã nguồn dự án " + text(projName);
  result += " bởi";
  return result;
}
QCString TranslatorVietnamese::trWrittenBy() { return "được viết bởi"; }
QCString TranslatorVietnamese::trClassDiagram(const char *clName) { return "Sơ đồ kế thừa cho " + text(clName) + ":"; }
QCString TranslatorVietnamese::trForInternalUseOnly() { return "Chỉ cho sử dụng nội bộ."; }
QCString TranslatorVietnamese::trWarning() { return "Lưu ý"; }
QCString TranslatorVietnamese::trVersion() { return "Phiên bản"; }
QCString TranslatorVietnamese::trDate() { return "Ngày"; }
QCString TranslatorVietnamese::trReturns() { return "Giá trị trả về"; }
QCString TranslatorVietnamese::trSeeAlso() { return "Xem thêm"; }
QCString TranslatorVietnamese::trParameters() { return "Các tham số"; }
QCString TranslatorVietnamese::trExceptions() { return "Exceptions"; }
QCString TranslatorVietnamese::trGeneratedBy() { return "Được biên soạn bởi"; }
QCString TranslatorVietnamese::trNamespaceList() { return "Danh sách Namespace"; }
QCString TranslatorVietnamese::trNamespaceListDescription(bool extractAll)
{
  return listOfAll("Danh sách tất cả các ", extractAll, "(đã được biên tập) ", "namespaces với mô tả tóm tắt:");
}
QCString TranslatorVietnamese::trFriends() { return "Friends"; }
QCString TranslatorVietnamese::trRelatedFunctionDocumentation() { return "Thông tin về Friends và các hàm liên quan"; }
QCString TranslatorVietnamese::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                                   bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, false);
}
QCString TranslatorVietnamese::trFileReference(const char *fileName) { return text(fileName) + " File Tham chiếu"; }
QCString TranslatorVietnamese::trNamespaceReference(const char *namespaceName)
{
  return text(namespaceName) + " Namespace Tham chiếu";
}
QCString TranslatorVietnamese::trPublicMembers() { return "Các hàm thành viên Public"; }
QCString TranslatorVietnamese::trPublicSlots() { return "Public Slots"; }
QCString TranslatorVietnamese::trSignals() { return "Signals"; }
QCString TranslatorVietnamese::trStaticPublicMembers() { return "Các hàm Static Public"; }
QCString TranslatorVietnamese::trProtectedMembers() { return "Các hàm thành viên Protected"; }
QCString TranslatorVietnamese::trProtectedSlots() { return "Protected Slots"; }
QCString TranslatorVietnamese::trStaticProtectedMembers() { return "Các hàm thành viên Static Protected"; }
QCString TranslatorVietnamese::trPrivateMembers() { return "Các hàm thành viên Private"; }
QCString TranslatorVietnamese::trPrivateSlots() { return "Private Slots"; }
QCString TranslatorVietnamese::trStaticPrivateMembers() { return "Các hàm thành viên Static Private"; }
QCString TranslatorVietnamese::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", ", và "); }
// The list sentences go through the interface, as the English ones do.
QCString TranslatorVietnamese::trInheritsList(int numEntries) { return "Kế thừa " + trWriteList(numEntries) + "."; }
QCString TranslatorVietnamese::trInheritedByList(int numEntries)
{
  return "Được kế thừa bởi " + trWriteList(numEntries) + ".";
}
QCString TranslatorVietnamese::trReimplementedFromList(int numEntries)
{
  return "Được thực thi lại từ " + trWriteList(numEntries) + ".";
}
QCString TranslatorVietnamese::trReimplementedInList(int numEntries)
{
  return "Được thực thi lại trong " + trWriteList(numEntries) + ".";
}
QCString TranslatorVietnamese::trNamespaceMembers() { return "Thành viên Namespace"; }
QCString TranslatorVietnamese::trNamespaceMemberDescription(bool extractAll)
{
  QCString result = listOfAll("Danh sách tất cả các ", extractAll, "(đã được biên soạn) ",
                              "các thành viên namespace cùng với link tới ");
  result += extractAll ? "Thông tin namespace cho từng thành viên:" : " namespaces mà phụ thuộc bởi:";
  return result;
}
QCString TranslatorVietnamese::trNamespaceIndex() { return "Namespace Index"; }
QCString TranslatorVietnamese::trNamespaceDocumentation() { return "Thông tin về Namespace"; }
QCString TranslatorVietnamese::trNamespaces() { return "Namespaces"; }
QCString TranslatorVietnamese::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool)
{
  return generatedFromFiles(compType, false);
}
QCString TranslatorVietnamese::trAlphabeticalList() { return "Danh sách theo thứ tự ABC"; }
QCString TranslatorVietnamese::trReturnValues() { return "Các trị trả về"; }
QCString TranslatorVietnamese::trMainPage() { return "Tranh chính"; }
QCString TranslatorVietnamese::trPageAbbreviation() { return "tr."; }
QCString TranslatorVietnamese::trDefinedAtLineInSourceFile() { return "Định nghĩa tại dòng @0 trong file @1."; }
QCString TranslatorVietnamese::trDefinedInSourceFile() { return "Định nghĩa trong file @0."; }
QCString TranslatorVietnamese::trDeprecated() { return "Không tán thành"; }
QCString TranslatorVietnamese::trCollaborationDiagram(const char *clName)
{
  return "Sơ đồ liên kết cho " + text(clName) + ":";
}
QCString TranslatorVietnamese::trInclDepGraph(const char *fName)
{
  return "Kèm theo graph phụ thuộc cho " + text(fName) + ":";
}
QCString TranslatorVietnamese::trConstructorDocumentation() { return "Thông tin về Constructor và Destructor"; }
QCString TranslatorVietnamese::trGotoSourceCode() { return "Tới mã nguồn của file này."; }
QCString TranslatorVietnamese::trGotoDocumentation() { return "Tới thông tin của file này."; }
QCString TranslatorVietnamese::trPrecondition() { return "Điều kiện trước"; }
QCString TranslatorVietnamese::trPostcondition() { return "Điều kiện sau"; }
QCString TranslatorVietnamese::trInvariant() { return "Không đổi"; }
QCString TranslatorVietnamese::trInitialValue() { return "Giá trị khởi tạo:"; }
QCString TranslatorVietnamese::trCode() { return "mã nguồn"; }
QCString TranslatorVietnamese::trGraphicalHierarchy() { return "Kiến trúc đồ họa của Class"; }
QCString TranslatorVietnamese::trGotoGraphicalHierarchy() { return "Tới kiến trúc đồ họa của Class"; }
QCString TranslatorVietnamese::trGotoTextualHierarchy() { return "Tới kiến trúc text của Class"; }
QCString TranslatorVietnamese::trPageIndex() { return "Chỉ mục trang"; }
QCString TranslatorVietnamese::trNote() { return "Ghi chú"; }
QCString TranslatorVietnamese::trPublicTypes() { return "Public Types"; }
QCString TranslatorVietnamese::trPublicAttribs()
{
  return optimizeForC() ? "các trường đữ liệu" : "Các thuộc tính Public";
}
QCString TranslatorVietnamese::trStaticPublicAttribs() { return "Các thuộc tính Static Public"; }
QCString TranslatorVietnamese::trProtectedTypes() { return "Các kiểu Protected"; }
QCString TranslatorVietnamese::trProtectedAttribs() { return "các thuộc tính Protected"; }
QCString TranslatorVietnamese::trStaticProtectedAttribs() { return "Các thuộc tính Static Protected"; }
QCString TranslatorVietnamese::trPrivateTypes() { return "Các kiểu Private"; }
QCString TranslatorVietnamese::trPrivateAttribs() { return "Các thuộc tính Private"; }
QCString TranslatorVietnamese::trStaticPrivateAttribs() { return "Các thuộc tính Static Private"; }
QCString TranslatorVietnamese::trTodo() { return "Mục phải làm"; }
QCString TranslatorVietnamese::trTodoList() { return "Danh sách mục phải làm"; }
QCString TranslatorVietnamese::trReferencedBy() { return "Tham chiếu bởi"; }
QCString TranslatorVietnamese::trRemarks() { return "Ghi chú"; }
QCString TranslatorVietnamese::trAttention() { return "Chú ý"; }
QCString TranslatorVietnamese::trInclByDepGraph()
{
  return "Đồ thị này biểu thị những file nào trực tiếp hoặc gián tiếp bao gồm file này:";
}
QCString TranslatorVietnamese::trSince() { return "Từ"; }
QCString TranslatorVietnamese::trLegendTitle() { return "Chú giải Graph"; }
QCString TranslatorVietnamese::trLegendDocs()
{
  return "Trang này giải nghĩa cách đọc các graph được biên soạn bởi  Lumenta.<p>\n"
         "Hãy xem ví dụ sau:\n"
         "\\code\n"
         "/*! Class không thấy được vì graph bị cắt ngắn */\n"
         "class Invisible { };\n\n"
         "/*! Class bị cắt, quan hệ kế thừa bị ẩn */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Class không có chú thích Lumenta */\n"
         "class Undocumented { };\n\n"
         "/*! Class được kế thừa public */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! Một template class */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Class được kế thừa protected */\n"
         "class ProtectedBase { };\n\n"
         "/*! Class được kế thừa private */\n"
         "class PrivateBase { };\n\n"
         "/*! Class được dùng bởi class Inherited */\n"
         "class Used { };\n\n"
         "/*! Class kế thừa từ nhiều class khác */\n"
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
         "Kết quả là graph sau:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "Các hộp trong graph trên có ý nghĩa như sau:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%Hộp màu xám đặc là struct hoặc class mà graph được tạo cho.</li>\n"
         "<li>%Hộp viền đen là struct hoặc class có tài liệu.</li>\n"
         "<li>%Hộp viền xám là struct hoặc class không có tài liệu.</li>\n"
         "<li>%Hộp viền đỏ là struct hoặc class có tài liệu nhưng không phải mọi quan hệ kế thừa "
         "hay chứa đựng đều được hiển thị. %Graph bị cắt nếu không vừa trong giới hạn đã định.</li>\n"
         "</ul>\n"
         "<p>\n"
         "Các mũi tên có ý nghĩa như sau:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%Mũi tên xanh đậm chỉ kế thừa public giữa hai class.</li>\n"
         "<li>%Mũi tên xanh lá đậm chỉ kế thừa protected.</li>\n"
         "<li>%Mũi tên đỏ đậm chỉ kế thừa private.</li>\n"
         "<li>%Mũi tên tím nét đứt chỉ một class được chứa hoặc được dùng bởi class khác; mũi tên "
         "được ghi tên (các) biến qua đó class được truy cập.</li>\n"
         "<li>%Mũi tên vàng nét đứt nối một template instance với template class mà nó được tạo từ; "
         "mũi tên được ghi các tham số template của instance.</li>\n"
         "</ul>\n";
}
QCString TranslatorVietnamese::trLegend() { return "Chú giải"; }
QCString TranslatorVietnamese::trTest() { return "Test"; }
QCString TranslatorVietnamese::trTestList() { return "Danh sách Test"; }
QCString TranslatorVietnamese::trDCOPMethods() { return "Các DCOP Member Functions"; }
QCString TranslatorVietnamese::trProperties() { return "Thuộc tính"; }
QCString TranslatorVietnamese::trPropertyDocumentation() { return "Thông tin thuộc tính (Property)"; }
QCString TranslatorVietnamese::trClasses() { return optimizeForC() ? "Cấu trúc dữ liệu" : "Classes"; }
QCString TranslatorVietnamese::trPackage(const char *name) { return "Gói " + text(name); }
QCString TranslatorVietnamese::trPackageList() { return "Danh sách gói"; }
QCString TranslatorVietnamese::trPackageListDescription()
{
  return "Danh sách các gói cùng với mô tả tóm tắt (khi có thể có):";
}
QCString TranslatorVietnamese::trPackages() { return "Các gói"; }
QCString TranslatorVietnamese::trDefineValue() { return "Giá trị:"; }
QCString TranslatorVietnamese::trBug() { return "Lỗi"; }
QCString TranslatorVietnamese::trBugList() { return "Danh sách lỗi"; }
QCString TranslatorVietnamese::trRTFansicp() { return "1258"; }
QCString TranslatorVietnamese::trRTFCharSet() { return "163"; }
QCString TranslatorVietnamese::trRTFGeneralIndex() { return "Chỉ mục"; }
QCString TranslatorVietnamese::trClass(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Class", "class", "es");
}
QCString TranslatorVietnamese::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "File", "file", "s");
}
QCString TranslatorVietnamese::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Namespace", "namespace", "s");
}
QCString TranslatorVietnamese::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Group", "group", "s");
}
QCString TranslatorVietnamese::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Trang", "trang", "");
}
QCString TranslatorVietnamese::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Member", "member", "s");
}
QCString TranslatorVietnamese::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Global", "global", "s");
}
QCString TranslatorVietnamese::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Tác giả", "tác giả", "");
}
QCString TranslatorVietnamese::trReferences() { return "Tham chiếu"; }
QCString TranslatorVietnamese::trImplementedFromList(int numEntries)
{
  return "Thực hiện " + trWriteList(numEntries) + ".";
}
QCString TranslatorVietnamese::trImplementedInList(int numEntries)
{
  return "Được thực hiện trong " + trWriteList(numEntries) + ".";
}
QCString TranslatorVietnamese::trRTFTableOfContents() { return "Mục lục"; }
QCString TranslatorVietnamese::trDeprecatedList() { return "Danh sách Deprecated"; }
QCString TranslatorVietnamese::trEvents() { return "Sự kiện"; }
QCString TranslatorVietnamese::trEventDocumentation() { return "Thông tin về sự kiện"; }
QCString TranslatorVietnamese::trPackageTypes() { return "Các kiểu gói"; }
QCString TranslatorVietnamese::trPackageMembers() { return "Các hàm Package"; }
QCString TranslatorVietnamese::trStaticPackageMembers() { return "Các hàm Static Package"; }
QCString TranslatorVietnamese::trPackageAttribs() { return "Các thuộc tính Package"; }
QCString TranslatorVietnamese::trStaticPackageAttribs() { return "Các thuộc tính Static Package"; }
QCString TranslatorVietnamese::trAll() { return "Tất cả"; }
QCString TranslatorVietnamese::trCallGraph() { return "Biểu đồ các lời gọi cho hàm này:"; }
QCString TranslatorVietnamese::trSearchForIndex() { return "Tìm kiếm"; }
QCString TranslatorVietnamese::trSearchResultsTitle() { return "Kết quả tìm kiếm"; }
QCString TranslatorVietnamese::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Không có tài liệu nào thỏa mãn các truy vấn của bạn.";
  if (numDocuments == 1) return "Tìm thấy <b>1</b> tài liệu thỏa mã truy vấn của bạn.";
  return "Tìm thấy tất cả <b>$num</b> tài liệu thỏa mã truy vấn của bạn. Hiển thị những thỏa mãn tốt nhất "
         "trước.";
}
QCString TranslatorVietnamese::trSearchMatches() { return "Các kết quả:"; }
QCString TranslatorVietnamese::trSourceFile(QCString &filename) { return filename + " File nguồn"; }
QCString TranslatorVietnamese::trDirIndex() { return "Cấu trúc thư mục"; }
QCString TranslatorVietnamese::trDirDocumentation() { return "Thông tin về thư mục"; }
QCString TranslatorVietnamese::trDirectories() { return "Các thư mục"; }
QCString TranslatorVietnamese::trDirDescription() { return "Thư mục đã được sắp xếp theo ABC, nhưng chưa đầy đủ:"; }
QCString TranslatorVietnamese::trDirReference(const char *dirName) { return text(dirName) + " Tham chiếu thư mục"; }
QCString TranslatorVietnamese::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Thư mục", "thư mục", "");
}
QCString TranslatorVietnamese::trOverloadText()
{
  return "Hàm thành viên dạng overloaded, được chỉ ra cho việc tra cứu dễ dàng. Nó khác với hàm ở trên "
         "chỉ ở chỗ những tham số (argument) nào nó chấp nhận.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString TranslatorVietnamese::trCallerGraph() { return "Biểu đồ các lời gọi cho hàm này:"; }
QCString TranslatorVietnamese::trEnumerationValueDocumentation() { return "Thông tin Enumerator"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString TranslatorVietnamese::trMemberFunctionDocumentationFortran()
{
  return "Thông tin về các hàm và thủ tục thành viên";
}
QCString TranslatorVietnamese::trCompoundListFortran() { return "Danh sách kiểu dữ liệu"; }
QCString TranslatorVietnamese::trCompoundMembersFortran() { return "Trường dữ liệu"; }
QCString TranslatorVietnamese::trCompoundListDescriptionFortran()
{
  return "Danh sách các kiểu dữ liệu kèm theo mô tả tóm tắt:";
}
QCString TranslatorVietnamese::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = listOfAll("Danh sách tất cả ", extractAll, "(đã được mô tả) ", "các kiểu dữ liệu thành viên");
  result += " cùng với liên kết với ";
  result += extractAll ? " các kiểu dữ liệu thuộc:" : "Thông tin cấu trúc dữ liệu cho từng thành viên";
  return result;
}
QCString TranslatorVietnamese::trCompoundIndexFortran() { return "Chỉ mục kiểu dữ liệu"; }
QCString TranslatorVietnamese::trTypeDocumentation() { return "Thông tin về kiểu dữ liệu"; }
QCString TranslatorVietnamese::trSubprograms() { return "Functions/Subroutines"; }
QCString TranslatorVietnamese::trSubprogramDocumentation() { return "Thông tin về hàm và thủ tục"; }
QCString TranslatorVietnamese::trDataTypes() { return "Kiểu dữ liệu"; }
QCString TranslatorVietnamese::trModulesList() { return "Danh sách Module"; }
QCString TranslatorVietnamese::trModulesListDescription(bool extractAll)
{
  return listOfAll("Danh sách tất cả ", extractAll, "(đã được mô tả) ", "các module với mô tả tóm tắt:");
}
QCString TranslatorVietnamese::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType,
                                                          bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, true);
}
QCString TranslatorVietnamese::trModuleReference(const char *namespaceName)
{
  return text(namespaceName) + " Tham chiếu Module";
}
QCString TranslatorVietnamese::trModulesMembers() { return "Thành viên Module"; }
QCString TranslatorVietnamese::trModulesMemberDescription(bool extractAll)
{
  QCString result =
      listOfAll("Danh sách tất cả ", extractAll, "(đã được mô tả) ", "các module thành viên cùng với liên kết tới ");
  result += extractAll ? "Thông tin module cho từng thành viên:" : "các module thuộc:";
  return result;
}
QCString TranslatorVietnamese::trModulesIndex() { return "Chỉ mục các Module"; }
QCString TranslatorVietnamese::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Module", "module", "");
}
QCString TranslatorVietnamese::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool)
{
  return generatedFromFiles(compType, true);
}
QCString TranslatorVietnamese::trType(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Kiểu", "kiểu", "");
}
QCString TranslatorVietnamese::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Chương trình con", "chương trình con", "");
}
QCString TranslatorVietnamese::trTypeConstraints() { return "Ràng buộc của kiểu (Type)"; }
