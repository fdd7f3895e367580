/*
 * Supplies the Arabic wording that the generated documentation asks for, one method for each
 * phrase. A call may return a fixed literal, build a sentence from pieces and its arguments, or
 * hand the request to the english translator where no Arabic text is given. Where C and other
 * projects need different words, optimizeForC() is asked anew in the call, so nothing is stored
 * between calls and they can come in any order. The sentences about lists share trWriteList, and
 * the singular and plural words share noun. Some phrases are English literals kept here, so the
 * output can mix both languages.
 */
#include "translator/translator_ar.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// Arabic plurals are words of their own, and there are no capitals.
static QCString noun(bool singular, const char *one, const char *many) { return QCString(singular ? one : many); }

// ---- identification -------------------------------------------------------

QCString TranslatorArabic::idLanguage() { return "arabic"; }
QCString TranslatorArabic::latexLanguageSupportCommand() { return QCString(); }
// Has to agree with how this source is stored: the Arabic literals below are returned as they are,
// with no recoding here, so saving the file in another encoding would garble the output.
QCString TranslatorArabic::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString TranslatorArabic::trRelatedFunctions() { return "دوال ذات صلة"; }
QCString TranslatorArabic::trRelatedSubscript() { return "(لاحظ أن هذه الدوال ليست أعضاء)"; }
QCString TranslatorArabic::trDetailedDescription() { return "وصف تفصيلي"; }
QCString TranslatorArabic::trMemberTypedefDocumentation() { return "توثيق تعريفات النوع الأعضاء"; }
QCString TranslatorArabic::trMemberEnumerationDocumentation() { return "توثيق العدديات الأعضاء"; }
QCString TranslatorArabic::trMemberFunctionDocumentation() { return "توثيق الدوال الأعضاء"; }
QCString TranslatorArabic::trMemberDataDocumentation() { return optimizeForC() ? "توثيق الحقل" : "توثيق البيان العضو"; }
QCString TranslatorArabic::trMore() { return "المزيد ..."; }
QCString TranslatorArabic::trListOfAllMembers() { return "اعرض كل الأعضاء"; }
QCString TranslatorArabic::trMemberList() { return "قائمة الأعضاء"; }
// Ends in a blank because the sentence stops just before the name of the type whose members are
// listed; trimming it would join that name to the last word.
QCString TranslatorArabic::trThisIsTheListOfAllMembers() { return "هذه قائمة بكل الأعضاء في "; }
QCString TranslatorArabic::trIncludingInheritedMembers() { return ", متضمنة كل الأعضاء الموروثة"; }
// The name in s is optional. With "Foo" the phrase لـ Foo stands between the tool name and the
// words for the source files; with a null s that phrase is left out and the rest still reads as
// one sentence. An s that is empty but not null still adds the preposition, with no name behind
// it.
QCString TranslatorArabic::trGeneratedAutomatically(const char *s)
{
  QCString result("تم تكوينها آليا بواسطة Lumenta");
  // The literal is wrapped in a QCString first because two plain character pointers cannot be
  // added in C++. The test keeps a null pointer out of the addition.
  if (s) result += QCString(" لـ ") + s;
  result += " من ملفات المصدر.";
  return result;
}
QCString TranslatorArabic::trEnumName() { return "اسم العددية"; }
QCString TranslatorArabic::trEnumValue() { return "قيمة العددية"; }
QCString TranslatorArabic::trDefinedIn() { return "معرف في"; }
QCString TranslatorArabic::trModules() { return "وحدات"; }
QCString TranslatorArabic::trClassHierarchy() { return "الشكل الهرمي للفئة"; }
// In C mode this gives the same words as trCompounds and trClasses; outside it the three differ,
// and this one names a list of classes. A new C term therefore has to be entered in all three
// places.
QCString TranslatorArabic::trCompoundList() { return optimizeForC() ? "هياكل البيانات" : "قائمة الفئات"; }
QCString TranslatorArabic::trFileList() { return "قائمة الملفات"; }
QCString TranslatorArabic::trCompoundMembers() { return optimizeForC() ? "حقول البيانات" : "أعضاء الفئة"; }
QCString TranslatorArabic::trFileMembers() { return optimizeForC() ? "العوام" : "أعضاء الملف"; }
QCString TranslatorArabic::trRelatedPages() { return "صفحات ذات صلة"; }
QCString TranslatorArabic::trExamples() { return "أمثلة"; }
QCString TranslatorArabic::trSearch() { return "بحث"; }
QCString TranslatorArabic::trClassHierarchyDescription()
{
  return "قائمة التوارث هذه تم ترتيبها أبجديا بصورة تقريبية ، ولكن ليس بصورة تامة:";
}
QCString TranslatorArabic::trFileListDescription(bool extractAll)
{
  // The pieces meet without a blank, as the translation has always had them.
  QCString result("هذه قائمة بكل الملفات");
  if (!extractAll) result += "الموثقة ";
  result += "مع وصف مختصر :";
  return result;
}
QCString TranslatorArabic::trCompoundListDescription()
{
  return optimizeForC() ? "هذه هي هياكل البيانات مع وصف مختصر:"
                        : "هذه هي الفئات ، البناءات ،الإتحادات والواجهات مع وصف مختصر:";
}
// C mode and extractAll together give four sentences, put together in reading order: what is
// listed, the word for documented when it applies, the words for links, then what the links lead
// to. For a class project with extractAll false the text says that all documented class members
// are listed, with links to the class documentation for each member.
QCString TranslatorArabic::trCompoundMembersDescription(bool extractAll)
{
  QCString result("هذه قائمة بكل ");
  result += optimizeForC() ? "حقول البناءات والإتحادات" : "أعضاء الفئة";
  if (!extractAll) result += " الموثقة ";
  result += " مع وصلات إلى ";
  bool c = optimizeForC();
  // When only documented entries are listed, the links are said to lead to their documentation;
  // when everything is extracted, they are said to lead to the types the entries belong to.
  if (!extractAll)
    result += c ? "توثيق البناء/الإتحاد لكل حقل:" : "توثيق الفئة لكل عضو:";
  else
    result += c ? "البناءات/الإتحادات التي ينتمون إليها:" : "الفئات التي ينتمون إليها:";
  return result;
}
QCString TranslatorArabic::trFileMembersDescription(bool extractAll)
{
  return english.trFileMembersDescription(extractAll);
}
QCString TranslatorArabic::trExamplesDescription() { return "هذه قائمة بكل الأمثلة:"; }
QCString TranslatorArabic::trRelatedPagesDescription() { return "هذه قائمة بكل صفحات التوثيق ذات الصلة:"; }
QCString TranslatorArabic::trModulesDescription() { return "هذه قائمة بكل الوحدات:"; }
QCString TranslatorArabic::trDocumentation() { return "التوثيق"; }
QCString TranslatorArabic::trModuleIndex() { return "فهرس الوحدات"; }
QCString TranslatorArabic::trHierarchicalIndex() { return "الفهرس الهرمي"; }
QCString TranslatorArabic::trCompoundIndex() { return optimizeForC() ? "فهرس هيكل البيانات" : "فهرس الفئة"; }
QCString TranslatorArabic::trFileIndex() { return "فهرس الملفات"; }
QCString TranslatorArabic::trModuleDocumentation() { return "توثيق الوحدات"; }
// The same words as the index title, as the translation has them.
QCString TranslatorArabic::trClassDocumentation() { return trCompoundIndex(); }
QCString TranslatorArabic::trFileDocumentation() { return "توثيق الملفات"; }
QCString TranslatorArabic::trExampleDocumentation() { return "توثيق الأمثلة"; }
QCString TranslatorArabic::trPageDocumentation() { return "توثيق الصفحات"; }
QCString TranslatorArabic::trReferenceManual() { return "الكتيب المرجعي"; }
QCString TranslatorArabic::trDefines() { return "التعريفات"; }
// Asked of the english translator at run time instead of being copied, so a change to the English
// wording shows up here by itself. To translate it, only this body has to be replaced; the
// declaration stays as it is.
QCString TranslatorArabic::trFuncProtos() { return english.trFuncProtos(); }
QCString TranslatorArabic::trTypedefs() { return english.trTypedefs(); }
QCString TranslatorArabic::trEnumerations() { return "العدديات"; }
QCString TranslatorArabic::trFunctions() { return "الدوال"; }
QCString TranslatorArabic::trVariables() { return "المتغيرات"; }
QCString TranslatorArabic::trEnumerationValues() { return english.trEnumerationValues(); }
// An English literal held in this class, unlike the three headings after it, which call english. A
// change in the English translator does not reach this one.
QCString TranslatorArabic::trDefineDocumentation() { return "Define Documentation"; }
QCString TranslatorArabic::trFunctionPrototypeDocumentation() { return english.trFunctionPrototypeDocumentation(); }
QCString TranslatorArabic::trTypedefDocumentation() { return english.trTypedefDocumentation(); }
QCString TranslatorArabic::trEnumerationTypeDocumentation() { return english.trEnumerationTypeDocumentation(); }
QCString TranslatorArabic::trFunctionDocumentation() { return "توثيق الدوال"; }
QCString TranslatorArabic::trVariableDocumentation() { return "توثيق المتغيرات"; }
QCString TranslatorArabic::trCompounds() { return optimizeForC() ? "هياكل البيانات" : "الفئات"; }
// The sentence is left open after "by", with no blank at its end. A date D and a project Foo give
// "Generated on D for Foo by"; a null projName drops the "for" phrase and gives "Generated on D
// by".
QCString TranslatorArabic::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = "Generated on " + text(date);
  if (projName) result += QCString(" for ") + projName;
  result += " by";
  return result;
}
QCString TranslatorArabic::trWrittenBy() { return "كتب بواسطة"; }
QCString TranslatorArabic::trClassDiagram(const char *clName)
{
  return "Inheritance diagram for " + text(clName) + ":";
}
QCString TranslatorArabic::trForInternalUseOnly() { return "للاستخدام الداخلي فقط."; }
QCString TranslatorArabic::trWarning() { return "تنبيه"; }
QCString TranslatorArabic::trVersion() { return "إصدارة"; }
QCString TranslatorArabic::trDate() { return "تاريخ"; }
QCString TranslatorArabic::trReturns() { return english.trReturns(); }
QCString TranslatorArabic::trSeeAlso() { return "انظر أيضا"; }
QCString TranslatorArabic::trParameters() { return english.trParameters(); }
QCString TranslatorArabic::trExceptions() { return "استثناءات"; }
QCString TranslatorArabic::trGeneratedBy() { return "انتجت بواسطة"; }
QCString TranslatorArabic::trNamespaceList() { return "قائمة مجالات الأسماء"; }
QCString TranslatorArabic::trNamespaceListDescription(bool extractAll)
{
  return english.trNamespaceListDescription(extractAll);
}
QCString TranslatorArabic::trFriends() { return english.trFriends(); }
QCString TranslatorArabic::trRelatedFunctionDocumentation() { return english.trRelatedFunctionDocumentation(); }
QCString TranslatorArabic::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                               bool isTemplate)
{
  // The name, the kind of type and the template flag are forwarded as they came. No choice is made
  // here, so a new kind of type needs no change in this method.
  return english.trCompoundReference(clName, compType, isTemplate);
}
QCString TranslatorArabic::trFileReference(const char *fileName) { return text(fileName) + " File Reference"; }
QCString TranslatorArabic::trNamespaceReference(const char *namespaceName)
{
  return text(namespaceName) + " Namespace Reference";
}
// This heading and the nine after it come from the english translator, while the headings for
// types and attributes from trPublicTypes on are Arabic. Translating one of the ten alone would
// split the group between two languages.
QCString TranslatorArabic::trPublicMembers() { return english.trPublicMembers(); }
QCString TranslatorArabic::trPublicSlots() { return english.trPublicSlots(); }
QCString TranslatorArabic::trSignals() { return english.trSignals(); }
QCString TranslatorArabic::trStaticPublicMembers() { return english.trStaticPublicMembers(); }
QCString TranslatorArabic::trProtectedMembers() { return english.trProtectedMembers(); }
QCString TranslatorArabic::trProtectedSlots() { return english.trProtectedSlots(); }
QCString TranslatorArabic::trStaticProtectedMembers() { return english.trStaticProtectedMembers(); }
QCString TranslatorArabic::trPrivateMembers() { return english.trPrivateMembers(); }
QCString TranslatorArabic::trPrivateSlots() { return english.trPrivateSlots(); }
QCString TranslatorArabic::trStaticPrivateMembers() { return english.trStaticPrivateMembers(); }
// Only the number of entries is known here, not their names. The separators are the English ones,
// a comma between entries and ", and " before the last, because the sentences that use the result
// are English too.
QCString TranslatorArabic::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", ", and "); }
// The list sentences go through the interface, as the English ones do.
QCString TranslatorArabic::trInheritsList(int numEntries) { return "Inherits " + trWriteList(numEntries) + "."; }
// The list sentences only put a lead and a full stop around the result of trWriteList. A
// translation has to change the six of them and the separators together, or one sentence would mix
// two languages.
QCString TranslatorArabic::trInheritedByList(int numEntries) { return "Inherited by " + trWriteList(numEntries) + "."; }
QCString TranslatorArabic::trReimplementedFromList(int numEntries)
{
  return "Reimplemented from " + trWriteList(numEntries) + ".";
}
QCString TranslatorArabic::trReimplementedInList(int numEntries)
{
  return "Reimplemented in " + trWriteList(numEntries) + ".";
}
QCString TranslatorArabic::trNamespaceMembers() { return english.trNamespaceMembers(); }
QCString TranslatorArabic::trNamespaceMemberDescription(bool extractAll)
{
  return english.trNamespaceMemberDescription(extractAll);
}
QCString TranslatorArabic::trNamespaceIndex() { return "فهرس مجالات الأسماء"; }
QCString TranslatorArabic::trNamespaceDocumentation() { return "توثيق مجالات الأسماء"; }
QCString TranslatorArabic::trNamespaces() { return "مجالات الأسماء"; }
// The word for "this" and the noun are chosen as one piece because Arabic makes them agree: هذه
// for a class or an interface, هذا for the other five kinds. Struct with single true gives the
// words for "the documentation of this struct was generated from this file:", where only the
// struct and the file part depend on the arguments.
QCString TranslatorArabic::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("توثيق   ");
  switch (compType)
  {
    case CompoundTypeScope::Class: result += "هذه الفئة"; break;
    case CompoundTypeScope::Struct: result += "هذا البناء"; break;
    case CompoundTypeScope::Union: result += "هذا الإتحاد"; break;
    case CompoundTypeScope::Interface: result += "هذه الواجهة"; break;
    case CompoundTypeScope::Protocol: result += "هذا البروتوكول"; break;
    case CompoundTypeScope::Category: result += "هذا التصنيف"; break;
    case CompoundTypeScope::Exception: result += "هذا الإستثناء"; break;
    // A kind outside the seven above adds nothing. The sentence is still finished, only without a
    // noun.
    default: break;
  }
  result += " تم تكوينه من ";
  result += single ? "هذا الملف:" : "هذه الملفات:";
  return result;
}
QCString TranslatorArabic::trAlphabeticalList() { return "قائمة أبجدية"; }
QCString TranslatorArabic::trReturnValues() { return "قيم العودة"; }
QCString TranslatorArabic::trMainPage() { return "الصفحة الرئيسية"; }
QCString TranslatorArabic::trPageAbbreviation() { return "ص."; }
// The markers @0 and @1 are returned as they stand; nothing is filled in here. By the wording @0
// is the line and @1 the file, so a translation may reorder the words but has to keep each number
// with its meaning.
QCString TranslatorArabic::trDefinedAtLineInSourceFile() { return "Definition at line @0 of file @1."; }
// Here @0 is the file and not the line, because this text has a single marker.
QCString TranslatorArabic::trDefinedInSourceFile() { return "Definition in file @0."; }
QCString TranslatorArabic::trDeprecated() { return english.trDeprecated(); }
QCString TranslatorArabic::trCollaborationDiagram(const char *clName) { return "رسم التعاون لـ " + text(clName) + ":"; }
QCString TranslatorArabic::trInclDepGraph(const char *fName) { return "رسم اعتمادية التضمين لـ " + text(fName) + ":"; }
QCString TranslatorArabic::trConstructorDocumentation() { return "توثيق المشيدات و المهدمات"; }
QCString TranslatorArabic::trGotoSourceCode() { return "اذهب إلى الكود الخاص بهذا الملف."; }
QCString TranslatorArabic::trGotoDocumentation() { return "اذهب إلى توثيق هذا الملف."; }
QCString TranslatorArabic::trPrecondition() { return "شرط سابق"; }
QCString TranslatorArabic::trPostcondition() { return "شرط لاحق"; }
QCString TranslatorArabic::trInvariant() { return "ثابت"; }
QCString TranslatorArabic::trInitialValue() { return "قيمة مبدئية:"; }
QCString TranslatorArabic::trCode() { return "كود"; }
QCString TranslatorArabic::trGraphicalHierarchy() { return "الشكل الرسومي للفئات"; }
QCString TranslatorArabic::trGotoGraphicalHierarchy() { return "اذهب إلى الشكل الهرمي الرسومي للفئات"; }
QCString TranslatorArabic::trGotoTextualHierarchy() { return "اذهب إلى الشكل الهرمي النصي للفئات"; }
QCString TranslatorArabic::trPageIndex() { return "فهرس الصفحات"; }
QCString TranslatorArabic::trNote() { return "ملاحظات"; }
QCString TranslatorArabic::trPublicTypes() { return "أنواع عامة"; }
// Only this attribute heading has a C form; the static, protected and private ones below use the
// same wording in both modes.
QCString TranslatorArabic::trPublicAttribs() { return optimizeForC() ? "حقول بيانات" : "صفات عامة"; }
QCString TranslatorArabic::trStaticPublicAttribs() { return "صفات ساكنة عامة"; }
QCString TranslatorArabic::trProtectedTypes() { return "أنواع محمية"; }
QCString TranslatorArabic::trProtectedAttribs() { return "صفات محمية"; }
QCString TranslatorArabic::trStaticProtectedAttribs() { return "صفات ساكنة محمية"; }
QCString TranslatorArabic::trPrivateTypes() { return "أنواع خاصة"; }
QCString TranslatorArabic::trPrivateAttribs() { return "صفات خاصة"; }
QCString TranslatorArabic::trStaticPrivateAttribs() { return "صفات ساكنة خاصة"; }
QCString TranslatorArabic::trTodo() { return "مهام"; }
QCString TranslatorArabic::trTodoList() { return "قائمة المهام"; }
QCString TranslatorArabic::trReferencedBy() { return "ذكر بواسطة"; }
QCString TranslatorArabic::trRemarks() { return "تعليقات"; }
QCString TranslatorArabic::trAttention() { return "انتبه"; }
QCString TranslatorArabic::trInclByDepGraph()
{
  return "هذا الرسم يوضح الملفات التي ضمنت هذا الملف بصورة مباشرة أو غير مباشرة:";
}
QCString TranslatorArabic::trSince() { return "منذ"; }
QCString TranslatorArabic::trLegendTitle() { return "Graph Legend"; }
// The legend in the older English wording the translation carries.
QCString TranslatorArabic::trLegendDocs()
{
  // Adjacent literals are joined by the compiler, and only the image format is added at run time.
  // With DOT_IMAGE_FORMAT set to png the page refers to graph_legend.png, so the picture has to be
  // found under that relative name. The doubled backslashes leave \code and \endcode in the
  // result, and these two have to stay paired. The percent signs are part of the text, which
  // passes through no format function here.
  return "This page explains how to interpret the graphs that are generated by Lumenta.<p>\n"
         "Consider the following example:\n"
         "\\code\n"
         "/*! Invisible class because of truncation */\n"
         "class Invisible { };\n\n"
         "/*! Truncated class, inheritance relation is hidden */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Class not documented with Lumenta comments */\n"
         "class Undocumented { };\n\n"
         "/*! Class that is inherited using public inheritance */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! A template class */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Class that is inherited using protected inheritance */\n"
         "class ProtectedBase { };\n\n"
         "/*! Class that is inherited using private inheritance */\n"
         "class PrivateBase { };\n\n"
         "/*! Class that is used by the Inherited class */\n"
         "class Used { };\n\n"
         "/*! Super class that inherits a number of other classes */\n"
         "class Inherited : public PublicBase,\n"
         "                  protected ProtectedBase,\n"
         "                  private PrivateBase,\n"
         "                  public Undocumented\n"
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
         "<li>%A filled black box represents the struct or class for which the "
         "graph is generated.\n"
         "<li>%A box with a black border denotes a documented struct or class.\n"
         "<li>%A box with a grey border denotes an undocumented struct or class.\n"
         "<li>%A box with a red border denotes a documented struct or class for "
         "which not all inheritance/containment relations are shown. A graph is "
         "truncated if it does not fit within the specified boundaries.\n"
         "</ul>\n"
         "The arrows have the following meaning:\n"
         "<ul>\n"
         "<li>%A dark blue arrow is used to visualize a public inheritance "
         "relation between two classes.\n"
         "<li>%A dark green arrow is used for protected inheritance.\n"
         "<li>%A dark red arrow is used for private inheritance.\n"
         "<li>%A purple dashed arrow is used if a class is contained or used "
         "by another class. The arrow is labeled with the variable(s) "
         "through which the pointed class or struct is accessible.\n"
         "<li>%A yellow dashed arrow denotes a relation between a template instance and "
         "the template class it was instantiated from. The arrow is labeled with "
         "the template parameters of the instance.\n"
         "</ul>\n";
}
QCString TranslatorArabic::trLegend() { return "legend"; }
QCString TranslatorArabic::trTest() { return "اختبار"; }
QCString TranslatorArabic::trTestList() { return "قائمة الاختبارات"; }
QCString TranslatorArabic::trDCOPMethods() { return english.trDCOPMethods(); }
QCString TranslatorArabic::trProperties() { return "خصائص"; }
QCString TranslatorArabic::trPropertyDocumentation() { return "توثيق الخاصية"; }
QCString TranslatorArabic::trClasses() { return optimizeForC() ? "هياكل البيانات" : "فئات"; }
QCString TranslatorArabic::trPackage(const char *name) { return "حزمة " + text(name); }
QCString TranslatorArabic::trPackageList() { return "قائمة الحزم"; }
QCString TranslatorArabic::trPackageListDescription() { return "هذه هي الحزم مع وصف مختصر لكل منها (إن وجد) :"; }
QCString TranslatorArabic::trPackages() { return "الحزم"; }
QCString TranslatorArabic::trDefineValue() { return "القيمة:"; }
QCString TranslatorArabic::trBug() { return "ثغرة"; }
QCString TranslatorArabic::trBugList() { return "قائمة الثغرات"; }
QCString TranslatorArabic::trRTFansicp() { return "1256"; }
QCString TranslatorArabic::trRTFCharSet() { return "178"; }
QCString TranslatorArabic::trRTFGeneralIndex() { return "فهرس"; }
// The first flag is left unnamed since it changes nothing: trClass(true, false) and trClass(false,
// false) both give فئات. The parameter has to stay, or the method would no longer match its
// declaration. The same holds for the words down to trAuthor.
QCString TranslatorArabic::trClass(bool, bool singular) { return noun(singular, "فئة", "فئات"); }
QCString TranslatorArabic::trFile(bool, bool singular) { return noun(singular, "ملف", "ملفات"); }
QCString TranslatorArabic::trNamespace(bool, bool singular) { return noun(singular, "مجال أسماء", "مجالات أسماء"); }
QCString TranslatorArabic::trGroup(bool, bool singular) { return noun(singular, "مجموعة", "مجموعات"); }
QCString TranslatorArabic::trPage(bool, bool singular) { return noun(singular, "صفحة", "صفحات"); }
QCString TranslatorArabic::trMember(bool, bool singular) { return noun(singular, "عضو", "أعضاء"); }
QCString TranslatorArabic::trGlobal(bool, bool singular) { return noun(singular, "عام", "عوام"); }
QCString TranslatorArabic::trAuthor(bool, bool singular) { return noun(singular, "المؤلف", "المؤلفون"); }
QCString TranslatorArabic::trReferences() { return "مرجعيات"; }
QCString TranslatorArabic::trImplementedFromList(int numEntries)
{
  return "Implements " + trWriteList(numEntries) + ".";
}
QCString TranslatorArabic::trImplementedInList(int numEntries)
{
  return "Implemented in " + trWriteList(numEntries) + ".";
}
QCString TranslatorArabic::trRTFTableOfContents() { return "جدول المحتويات"; }
// Taken from the english translator like trDeprecated, so the mark at an entry and the title of
// the collected list stay in one language.
QCString TranslatorArabic::trDeprecatedList() { return english.trDeprecatedList(); }
QCString TranslatorArabic::trEvents() { return "الأحداث"; }
QCString TranslatorArabic::trEventDocumentation() { return "توثيق الأحداث"; }
QCString TranslatorArabic::trPackageTypes() { return "أنواع الحزمة"; }
QCString TranslatorArabic::trPackageMembers() { return "دوال الحزمة"; }
QCString TranslatorArabic::trStaticPackageMembers() { return "دوال ساكنة للحزمة"; }
QCString TranslatorArabic::trPackageAttribs() { return "خصائص الحزمة"; }
QCString TranslatorArabic::trStaticPackageAttribs() { return "خصائص ساكنة للحزمة"; }
QCString TranslatorArabic::trAll() { return "الكل"; }
QCString TranslatorArabic::trCallGraph() { return "هذا هو رسم الاستدعاء لهذه الدالة:"; }
QCString TranslatorArabic::trSearchForIndex() { return "بحث عن"; }
QCString TranslatorArabic::trSearchResultsTitle() { return "نتائج البحث"; }
// The count only selects the sentence. For 0 and 1 the text is complete; for another count, 7 for
// example, the result still holds $num and not 7, so the marker has to survive a change of
// wording. A negative count would take the last sentence too.
QCString TranslatorArabic::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "عفوا ، لا يوجد توثيق ملائم لما بحثت عنه.";
  if (numDocuments == 1) return "وثيقة مناسبة لما بحثت عنه. <b>1</b> تم العثور على.";
  return "وثيقة مطابقة لما بحثت عنه <b>$num</b> تم إيجاد .وتم ترتيبهم بحيث يكون الأقرب لنتيجة البحث أولا.";
}
QCString TranslatorArabic::trSearchMatches() { return "يتطابق مع:"; }
// filename is only read, but it is a non-const reference, so a caller has to pass a named
// QCString; a literal or a temporary does not bind to it.
QCString TranslatorArabic::trSourceFile(QCString &filename) { return " ملف المصدر" + filename; }
QCString TranslatorArabic::trDirIndex() { return "شكل هرمي للأدلة"; }
QCString TranslatorArabic::trDirDocumentation() { return "توثيق الأدلة"; }
QCString TranslatorArabic::trDirectories() { return "الأدلة"; }
QCString TranslatorArabic::trDirDescription()
{
  return "هذا الشكل الهرمي للأدلة تم ترتيبه أبجديا بصورة تقريبية، وليس ترتيبا أبجديا كاملا:";
}
QCString TranslatorArabic::trDirReference(const char *dirName) { return " مرجع الدليل" + text(dirName); }
QCString TranslatorArabic::trDir(bool first_capital, bool singular)
{
  // This text is English, so both flags count here. The stem stops before the letters that change:
  // capital and plural give "Director" plus "ies", while lower case and singular give "director"
  // plus "y".
  QCString result(first_capital ? "Director" : "director");
  result += singular ? "y" : "ies";
  return result;
}
QCString TranslatorArabic::trOverloadText()
{
  return "هذه دالة عضو زائدة التحميل ، وجد أنها ملائمة. إنها تختلف عن الدالة أعلاه فقط في نوعية ال argument(s) التي تقبلها.";
}

// ---- beyond release 1.4.6 -------------------------------------------------

QCString TranslatorArabic::trEnumerationValueDocumentation() { return "Enumerator Documentation"; }
// This method and trEnumerationValueDocumentation above are declared by name in the class instead
// of through the shared macro list, so removing a body means removing its own declaration as well.
QCString TranslatorArabic::trInterfaces() { return "واجهات"; }
