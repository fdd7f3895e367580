/*
 * Supplies the Persian wording of generated documentation: its methods return titles, labels and
 * sentences by value, with some phrases kept in English. Fixed texts are plain literals, while the
 * longer sentences are put together from pieces chosen by the arguments, such as extractAll,
 * single or the compound kind, and by optimizeForC(). Names that arrive as char pointers pass
 * through text() before they are joined to a literal. List sentences get their middle part from
 * trWriteList(), and singular or plural nouns come from noun(). The methods store nothing between
 * calls, so they need no particular order.
 */
#include "translator/translator_fa.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// The kind words of the titles and of the "generated from" sentence; Service
// and Singleton have none.
static const char *compoundWord(CompoundTypeScope::CompoundType compType, bool title)
{
  // The title form opens with a space and the sentence form does not. trCompoundReference() glues
  // the word to text that ends in a letter, while trGeneratedFromFiles() puts it behind a piece
  // that already ends in spaces. Moving a space here therefore has to be matched in that caller.
  // The results point to string literals, so nobody has to free them.
  switch (compType)
  {
    case CompoundTypeScope::Class: return title ? " کلاس" : "کلاس";
    case CompoundTypeScope::Struct: return title ? " ساختار داده" : "ساختار داده";
    case CompoundTypeScope::Union: return title ? " Union" : "union";
    case CompoundTypeScope::Interface: return title ? " Interface" : "interface";
    case CompoundTypeScope::Protocol: return title ? " Protocol" : "protocol";
    case CompoundTypeScope::Category: return title ? " Category" : "category";
    case CompoundTypeScope::Exception: return title ? " استثناء" : "استثناء";
    // A kind without a case of its own gives an empty string, not a null pointer, so both callers
    // append the result without a test and the kind word is simply left out.
    default: return "";
  }
}

// The Fortran titles stay English.
static const char *fortranWord(CompoundTypeScope::CompoundType compType)
{
  // The words have to begin with a lower-case ASCII letter. trGeneratedFromFilesFortran() uses
  // them unchanged in the middle of a sentence, and trCompoundReferenceFortran() raises the first
  // letter by arithmetic on its character code. Fortran terms replace the C++ ones, so Class gives
  // "module" and Struct gives "type".
  switch (compType)
  {
    case CompoundTypeScope::Class: return "module";
    case CompoundTypeScope::Struct: return "type";
    case CompoundTypeScope::Union: return "union";
    case CompoundTypeScope::Interface: return "interface";
    case CompoundTypeScope::Protocol: return "protocol";
    case CompoundTypeScope::Category: return "category";
    case CompoundTypeScope::Exception: return "exception";
    // Must stay an empty string and not become null: trCompoundReferenceFortran() reads the first
    // character straight away and takes the terminator there as "no kind word".
    default: return "";
  }
}

// ---- identification -------------------------------------------------------

QCString TranslatorPersian::idLanguage() { return "persian"; }
// A default-built string, so this language names no LaTeX support command of its own.
QCString TranslatorPersian::latexLanguageSupportCommand() { return QCString(); }
// Has to agree with the encoding in which the literals of this file are compiled, because the
// Persian texts are returned as they stand, without any conversion here.
QCString TranslatorPersian::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString TranslatorPersian::trRelatedFunctions() { return "توابع مربوط"; }
QCString TranslatorPersian::trRelatedSubscript() { return "(لازم به ذکر است که اينها توابع عضو نيستند)"; }
QCString TranslatorPersian::trDetailedDescription() { return "توضيحات جزئی"; }
QCString TranslatorPersian::trMemberTypedefDocumentation() { return "مستندات تعریف گونه ها"; }
QCString TranslatorPersian::trMemberEnumerationDocumentation() { return "مستندات شمارش های عضو"; }
QCString TranslatorPersian::trMemberFunctionDocumentation() { return "مستندات توابع عضو"; }
QCString TranslatorPersian::trMemberDataDocumentation()
{
  // optimizeForC() is asked on each call and its answer is not kept, here and in the other methods
  // that have a separate wording for C. Both arms are plain literals, and the QCString is built
  // from the one chosen.
  return optimizeForC() ? "Field مستندات" : "مستندات متغيير های عضو";
}
QCString TranslatorPersian::trMore() { return "بيشتر..."; }
QCString TranslatorPersian::trListOfAllMembers() { return "ليست تمام اعضاء "; }
QCString TranslatorPersian::trMemberList() { return "ليست اعضاء"; }
// Only the first half of a sentence, "this is the complete list of all members of". The text of
// trIncludingInheritedMembers() reads as its end, so the two should be reworded together.
QCString TranslatorPersian::trThisIsTheListOfAllMembers() { return "اين ليست کامل همه اعضای  "; }
QCString TranslatorPersian::trIncludingInheritedMembers() { return "شامل همه ی اعضای به ارث برده شده می باشد."; }
QCString TranslatorPersian::trGeneratedAutomatically(const char *s)
{
  QCString result("تولید شده توسط نرم افزار Lumenta ");
  // Only a null pointer drops the "for" phrase. An empty string passes the test, and the phrase is
  // then added around whatever text() makes of it. The piece brings its own leading space, which
  // adds to the trailing one of the opening text.
  if (s) result += " برای " + text(s);
  result += " از کد برنامه ";
  return result;
}
QCString TranslatorPersian::trEnumName() { return "نام شمارشی"; }
QCString TranslatorPersian::trEnumValue() { return "مقدار شمارشی"; }
QCString TranslatorPersian::trDefinedIn() { return "تعريف شده در"; }
QCString TranslatorPersian::trModules() { return "Modules"; }
QCString TranslatorPersian::trClassHierarchy() { return "سلسله مراتب کلاس ها"; }
// For C output the classes are called data structures. The same choice is made again in
// trCompoundIndex(), trClassDocumentation(), trCompounds() and trClasses(), so a new term has to
// be carried through all of them to keep headings and indexes in step.
QCString TranslatorPersian::trCompoundList() { return optimizeForC() ? "ساختار های داده " : "ليست کلاس ها "; }
QCString TranslatorPersian::trFileList() { return "ليست پرونده ها"; }
QCString TranslatorPersian::trCompoundMembers() { return optimizeForC() ? "فضاهای داده ها" : "اعضاء کلاس ها"; }
QCString TranslatorPersian::trFileMembers() { return optimizeForC() ? "Globals" : "اعضاء پرونده"; }
QCString TranslatorPersian::trRelatedPages() { return "صفحات مربوط"; }
QCString TranslatorPersian::trExamples() { return "مثال ها"; }
QCString TranslatorPersian::trSearch() { return "جستجو"; }
QCString TranslatorPersian::trClassHierarchyDescription()
{
  return "ليست و سلسله مراتب درختی کلاس ها به صورت مرتب شده :";
}
QCString TranslatorPersian::trFileListDescription(bool extractAll)
{
  QCString result("ليست همه ي پرونده های ");
  // The remark "(documented)" goes in only when undocumented files are left out, that is when
  // extractAll is false. It ends in a space of its own, so the sentence reads on correctly with or
  // without it. The other list descriptions with this flag handle the remark in the same way.
  if (!extractAll) result += "(مستند شده) ";
  result += " :";
  return result;
}
QCString TranslatorPersian::trCompoundListDescription()
{
  return optimizeForC() ? "ليست ساختارهای داده به همراه توضيحی کوتاه :"
                        : "ليست کلاس ها ، ساختارهای داده و ... به همراه توضيحات مختصر راجع به آنها :";
}
QCString TranslatorPersian::trCompoundMembersDescription(bool extractAll)
{
  QCString result(" در ذيل ليست  ");
  // Two independent choices shape this sentence: extractAll picks "all the members" or "those
  // members that are documented", and optimizeForC() picks the terms for structures or classes.
  // That makes four possible sentences, for instance extractAll false with C output gives "those
  // members that are documented ... data structures ... data structure documentation".
  result += extractAll ? "همه ی اعضاء " : "آن اعضايي که مستند شده اند ";
  result += " به همراه ارتباطشان با ";
  // This line and the next ask the same question, once for the noun and once for the documentation
  // it refers to. They have to be changed as a pair, or one sentence would speak of structures and
  // classes at once.
  result += optimizeForC() ? "ساختارهای داده " : "كلاس ها ";
  result += optimizeForC() ? "و مستندات ساختار داده برای هر عضو " : "و مستندات کلاس برای هر عضو ";
  result += "را مشاهده ميکنيد :";
  return result;
}
QCString TranslatorPersian::trFileMembersDescription(bool extractAll)
{
  QCString result("ليست همه ی توابع ، متغيير ها، تعاريف و ... ");
  // Unlike trFileListDescription(), the sentence goes on after the optional remark, so the remark
  // has to stay at this point and cannot be moved to the end.
  if (!extractAll) result += "(مستند شده) ";
  result += " به همراه ارتباط آنها ";
  result += "با پرونده هايی که به آن مربوط اند :";
  return result;
}
QCString TranslatorPersian::trExamplesDescription() { return "ليست همه ی مثال ها :"; }
QCString TranslatorPersian::trRelatedPagesDescription() { return "ليست همه ی صفحات مستندات مربوط :"; }
QCString TranslatorPersian::trModulesDescription() { return "ليست همه ی ماژول ها :"; }
QCString TranslatorPersian::trDocumentation() { return "مستندات"; }
QCString TranslatorPersian::trModuleIndex() { return "فهرست ماژول ها"; }
QCString TranslatorPersian::trHierarchicalIndex() { return "فهرست سلسله مراتب"; }
QCString TranslatorPersian::trCompoundIndex() { return optimizeForC() ? "فهرست ساختار داده ها" : "فهرست کلاس های"; }
QCString TranslatorPersian::trFileIndex() { return "فهرست پرونده ها"; }
QCString TranslatorPersian::trModuleDocumentation() { return "مستندات ماژول"; }
QCString TranslatorPersian::trClassDocumentation()
{
  return optimizeForC() ? "مستندات ساختار داده ها" : "مستندات کلاس ها";
}
QCString TranslatorPersian::trFileDocumentation() { return "مستندات پرونده"; }
QCString TranslatorPersian::trExampleDocumentation() { return "مستندات مثال"; }
QCString TranslatorPersian::trPageDocumentation() { return "مستندات صفحه"; }
QCString TranslatorPersian::trReferenceManual() { return "راهنمای مرجع"; }
QCString TranslatorPersian::trDefines() { return "تعاريف"; }
QCString TranslatorPersian::trFuncProtos() { return "الگوهای توابع"; }
QCString TranslatorPersian::trTypedefs() { return "تعریف گونه ها"; }
QCString TranslatorPersian::trEnumerations() { return "شمارش ها"; }
QCString TranslatorPersian::trFunctions() { return "توابع"; }
QCString TranslatorPersian::trVariables() { return "متغيير ها"; }
QCString TranslatorPersian::trEnumerationValues() { return "مقادیر شمارش"; }
QCString TranslatorPersian::trDefineDocumentation() { return "Define Documentation"; }
QCString TranslatorPersian::trFunctionPrototypeDocumentation() { return "مستندات الگوهای توابع"; }
QCString TranslatorPersian::trTypedefDocumentation() { return "Typedef"; }
QCString TranslatorPersian::trEnumerationTypeDocumentation() { return "مستندات نوع شمارش"; }
QCString TranslatorPersian::trFunctionDocumentation() { return "مستندات توابع"; }
QCString TranslatorPersian::trVariableDocumentation() { return "مستندات متغيير ها"; }
QCString TranslatorPersian::trCompounds() { return optimizeForC() ? "ساختارهای داده" : "کلاس ها"; }
// The sentence stands in a right-to-left division of its own, opened and
// closed here, so the footer around it stays well formed.
QCString TranslatorPersian::trGeneratedAt(const char *date, const char *projName)
{
  QCString result("<div dir=\"rtl\">");
  result += "توليد شده در " + text(date);
  // A null project name leaves out the whole "for" phrase, preposition included. The date has no
  // such test and is handed to text() as it comes. The closing word means "by", and the sentence
  // itself names no generator after it.
  if (projName) result += " برای " + text(projName);
  result += " توسط";
  result += "</div>";
  return result;
}
QCString TranslatorPersian::trWrittenBy() { return "نوشته شده توسط"; }
QCString TranslatorPersian::trClassDiagram(const char *clName) { return text(clName) + " نمودار وراثت برای  :"; }
QCString TranslatorPersian::trForInternalUseOnly() { return ".فقط برای استعمال داخلی"; }
QCString TranslatorPersian::trWarning() { return "اخطار"; }
QCString TranslatorPersian::trVersion() { return "نسخه"; }
QCString TranslatorPersian::trDate() { return "تاريخ"; }
QCString TranslatorPersian::trReturns() { return "خروجی"; }
QCString TranslatorPersian::trSeeAlso() { return "See also"; }
QCString TranslatorPersian::trParameters() { return "پارامترها"; }
QCString TranslatorPersian::trExceptions() { return "استثناء ها"; }
QCString TranslatorPersian::trGeneratedBy() { return "توليد شده توسط"; }
QCString TranslatorPersian::trNamespaceList() { return "ليست فضاهای نام"; }
QCString TranslatorPersian::trNamespaceListDescription(bool extractAll)
{
  QCString result("در ذيل ليستی از همه ی فضاهای نام  ");
  if (!extractAll) result += "(مستند سازی شده) ";
  result += "به همراه توضيح کوتاه آنها مشاهده می کنيد :";
  return result;
}
QCString TranslatorPersian::trFriends() { return "کلاس های دوست"; }
QCString TranslatorPersian::trRelatedFunctionDocumentation() { return "مستندات توابع مربوط و دوست"; }
QCString TranslatorPersian::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                                bool isTemplate)
{
  // The name comes first, then the word for "reference", the kind and the word for "template". For
  // Foo, Class and isTemplate true the pieces follow as "Foo", "reference", "class", "template";
  // for a Service without template only the first two are left.
  QCString result = text(clName) + " مرجع";
  // Asks for the title form because the text so far ends without a space; the sentence form would
  // run into the word before it.
  result += compoundWord(compType, true);
  if (isTemplate) result += " قالب";
  return result;
}
QCString TranslatorPersian::trFileReference(const char *fileName) { return text(fileName) + " مرجع پرونده"; }
QCString TranslatorPersian::trNamespaceReference(const char *namespaceName)
{
  return text(namespaceName) + " مرجع فضای نام";
}
QCString TranslatorPersian::trPublicMembers() { return "توابع عمومی عضو کلاس"; }
QCString TranslatorPersian::trPublicSlots() { return "های عمومی Slot"; }
QCString TranslatorPersian::trSignals() { return "سيگنال ها"; }
QCString TranslatorPersian::trStaticPublicMembers() { return "توابع ثابت عمومی عضو کلاس"; }
// The same text as the private member functions.
QCString TranslatorPersian::trProtectedMembers() { return "توابع خصوصی عضو کلاس"; }
QCString TranslatorPersian::trProtectedSlots() { return "های محافظت شده Slot"; }
QCString TranslatorPersian::trStaticProtectedMembers() { return "توابع ثابت محافظت شده عضو کلاس"; }
QCString TranslatorPersian::trPrivateMembers() { return "توابع خصوصی عضو کلاس"; }
QCString TranslatorPersian::trPrivateSlots() { return "های خصوصی Slot"; }
QCString TranslatorPersian::trStaticPrivateMembers() { return "توابع خصوصی ثابت عضو کلاس"; }
// Hands over the separator between entries and the one before the last entry, which is the Persian
// "and". Both carry their own spaces. The count is passed on unchecked, so what a count of zero
// yields is up to writeMarkerList(). The sentences for inheritance, reimplementation and
// implementation all depend on this result.
QCString TranslatorPersian::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " و "); }
// The list sentences go through the interface, as the English ones do.
QCString TranslatorPersian::trInheritsList(int numEntries)
{
  // trWriteList() returns a QCString, and that is what allows + with the literals on both sides;
  // two bare literals could not be added to each other. The other list sentences are joined in the
  // same way.
  return ".را به ارث می برد " + trWriteList(numEntries) + ".";
}
QCString TranslatorPersian::trInheritedByList(int numEntries)
{
  return ".اين کلاس را به ارث برده است " + trWriteList(numEntries) + ".";
}
QCString TranslatorPersian::trReimplementedFromList(int numEntries)
{
  return "Reimplemented from " + trWriteList(numEntries) + ".";
}
QCString TranslatorPersian::trReimplementedInList(int numEntries)
{
  return "تعریف شده است " + trWriteList(numEntries) + "دوباره در ";
}
QCString TranslatorPersian::trNamespaceMembers() { return "اعضای فضاهای نام"; }
QCString TranslatorPersian::trNamespaceMemberDescription(bool extractAll)
{
  QCString result("ليست همه اعضای فضای نام  ");
  if (!extractAll) result += "(مستند شده) ";
  result += " با ارتباطشان با";
  result += "فضاهای نامی که به آن مربوط اند را مشاهده ميکنيد :";
  return result;
}
QCString TranslatorPersian::trNamespaceIndex() { return "فهرست فضاهای نام"; }
QCString TranslatorPersian::trNamespaceDocumentation() { return "مستندات فضاهای نام"; }
QCString TranslatorPersian::trNamespaces() { return "فضاهای نام"; }
QCString TranslatorPersian::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("مستندات اين  ");
  // Takes the sentence form, without a leading space, since the opening piece already ends in
  // spaces. With an empty word the sentence simply carries on with "from the file".
  result += compoundWord(compType, false);
  result += " از روی پرونده ";
  // The plural is a separate ending placed after the word for "file". With single true the text
  // says "from the following file", with single false the ending is added and it says "files"; the
  // rest of the sentence is shared.
  if (!single) result += "های ";
  result += "زير توليد شده است :";
  return result;
}
QCString TranslatorPersian::trAlphabeticalList() { return "ليست الفبايي"; }
QCString TranslatorPersian::trReturnValues() { return "مقادير بازگشتی"; }
QCString TranslatorPersian::trMainPage() { return "صفحه اصلی"; }
QCString TranslatorPersian::trPageAbbreviation() { return "ص."; }
// The markers are numbered by meaning, not by position: @0 follows the word for "line" and @1 the
// word for "file". A translation may move them about in the sentence but has to keep each number
// with its noun.
QCString TranslatorPersian::trDefinedAtLineInSourceFile() { return ".در خط @0 از پرونده @1 تعريف شده است"; }
// Here @0 stands for the file, not for the line as in trDefinedAtLineInSourceFile(), since this
// sentence has just one marker.
QCString TranslatorPersian::trDefinedInSourceFile() { return ".در فايل @0 تعريف شده است"; }
QCString TranslatorPersian::trDeprecated() { return "منسوخ شده"; }
QCString TranslatorPersian::trCollaborationDiagram(const char *clName)
{
  return "Collaboration diagram for " + text(clName) + ":";
}
QCString TranslatorPersian::trInclDepGraph(const char *fName) { return "نمودار شامل شدن ها برای " + text(fName) + ":"; }
QCString TranslatorPersian::trConstructorDocumentation() { return "مستندات توباع آغازین و پایانی"; }
QCString TranslatorPersian::trGotoSourceCode() { return "کد منبع اين پرونده"; }
QCString TranslatorPersian::trGotoDocumentation() { return "توضيحات اين پرونده"; }
QCString TranslatorPersian::trPrecondition() { return "پیش شرط"; }
QCString TranslatorPersian::trPostcondition() { return "پس شرط"; }
QCString TranslatorPersian::trInvariant() { return "Invariant"; }
QCString TranslatorPersian::trInitialValue() { return "مقدار اوليه :"; }
QCString TranslatorPersian::trCode() { return "کد"; }
QCString TranslatorPersian::trGraphicalHierarchy() { return "سلسله مراتب گرافيکی کلاس"; }
QCString TranslatorPersian::trGotoGraphicalHierarchy() { return "نمایش نمودار درختی گرافیکی کلاس"; }
QCString TranslatorPersian::trGotoTextualHierarchy() { return "نمایش نمودار درختی متنی کلاس"; }
QCString TranslatorPersian::trPageIndex() { return "فهرست صفحات"; }
QCString TranslatorPersian::trNote() { return "نکته"; }
QCString TranslatorPersian::trPublicTypes() { return "های عمومی Type"; }
QCString TranslatorPersian::trPublicAttribs() { return optimizeForC() ? "فضاهای داده ها" : "خواص (متغييرهای) عمومی"; }
QCString TranslatorPersian::trStaticPublicAttribs() { return "خواص (متغييرهای) عمومی ثابت"; }
QCString TranslatorPersian::trProtectedTypes() { return "های حفاظت شده Type"; }
QCString TranslatorPersian::trProtectedAttribs() { return "خواص (متغييرهای) حفاظت شده"; }
QCString TranslatorPersian::trStaticProtectedAttribs() { return "خواص (متغييرهای) حفاظت شده ثابت"; }
QCString TranslatorPersian::trPrivateTypes() { return "های خصوصی Type"; }
QCString TranslatorPersian::trPrivateAttribs() { return "خواص (متغييرهای) خصوصی"; }
QCString TranslatorPersian::trStaticPrivateAttribs() { return "خواص (متغييرهای) خصوصی ثابت"; }
QCString TranslatorPersian::trTodo() { return "برای انجام"; }
QCString TranslatorPersian::trTodoList() { return "ليست کارهاي آينده"; }
QCString TranslatorPersian::trReferencedBy() { return " استفاده شده توسط"; }
QCString TranslatorPersian::trRemarks() { return "ملاحظات"; }
QCString TranslatorPersian::trAttention() { return "توجه"; }
QCString TranslatorPersian::trInclByDepGraph()
{
  return "این نمودار فایل هایی را که این فایل را به طور مستقیم یا غیر مستقیم استفاده کرده اند نشان می دهد";
}
QCString TranslatorPersian::trSince() { return "از"; }
QCString TranslatorPersian::trLegendTitle() { return "راهنمای نمودار"; }
// The image name is completed at run time: a DOT_IMAGE_FORMAT of "png" turns "graph_legend." into
// "graph_legend.png". That option has to remain a string object, because + cannot join the literal
// before it to another bare char pointer.
QCString TranslatorPersian::trLegendDocs()
{
  // The adjacent literals merge into one before the first +, so there is no comma or operator
  // between them, and each line break in the result needs its explicit \n. A doubled backslash
  // leaves a single one in the text, as in \code and \endcode, which have to stay paired around
  // the example. The percent signs are ordinary characters, since nothing is formatted here.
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
         "<li>%A box with a red border denotes a documented struct or class for"
         "which not all inheritance/containment relations are shown. %A graph is "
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
QCString TranslatorPersian::trLegend() { return "راهنما"; }
QCString TranslatorPersian::trTest() { return "تست"; }
QCString TranslatorPersian::trTestList() { return "Test List"; }
QCString TranslatorPersian::trDCOPMethods() { return "DCOP توابع عضو"; }
QCString TranslatorPersian::trProperties() { return "خاصیت ها"; }
QCString TranslatorPersian::trPropertyDocumentation() { return "مستندات خاصیت"; }
QCString TranslatorPersian::trClasses() { return optimizeForC() ? "ساختار های داده" : "كلاس ها"; }
QCString TranslatorPersian::trPackage(const char *name) { return "Package " + text(name); }
QCString TranslatorPersian::trPackageList() { return "لیست بسته ها"; }
QCString TranslatorPersian::trPackageListDescription() { return "لیست بسته ها به همراه توضیح مختر در صورت وجود :"; }
QCString TranslatorPersian::trPackages() { return "بسته ها"; }
QCString TranslatorPersian::trDefineValue() { return "مقدار:"; }
QCString TranslatorPersian::trBug() { return "اشکال"; }
QCString TranslatorPersian::trBugList() { return "لیست اشکالات"; }
QCString TranslatorPersian::trRTFansicp() { return "1256"; }
QCString TranslatorPersian::trRTFCharSet() { return "178"; }
QCString TranslatorPersian::trRTFGeneralIndex() { return "فهرست"; }
QCString TranslatorPersian::trClass(bool first_capital, bool singular)
{
  // The arguments after the two flags are the capitalised form, the lower-case form and the plural
  // ending. Persian script has no letter case, so the first two are equal here, whereas trGroup(),
  // trGlobal() and trAuthor() have English words that really differ.
  return noun(first_capital, singular, "کلاس", "کلاس", "ها");
}
// The capital flag is ignored and true is passed in its place, which is why the lower-case form
// may be left empty. Passing the real flag on would first require a proper word in that position.
// trDir(), trModule() and trSubprogram() follow the same pattern.
QCString TranslatorPersian::trFile(bool, bool singular) { return noun(true, singular, "پرونده", "", " ها"); }
QCString TranslatorPersian::trNamespace(bool first_capital, bool singular)
{
  // The word itself ends in a space, so the plural ending is given without one. In trFile() it is
  // the other way round; word and ending should be edited together to keep exactly one gap between
  // them.
  return noun(first_capital, singular, "فضای نام ", "فضای نام ", "ها");
}
QCString TranslatorPersian::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Group", "group", "s");
}
QCString TranslatorPersian::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "صفحه", "صفحه", " ها ");
}
QCString TranslatorPersian::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "عضو", "عضو", "ها");
}
QCString TranslatorPersian::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Global", "global", "s");
}
QCString TranslatorPersian::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Author", "author", "s");
}
QCString TranslatorPersian::trReferences() { return "را استفاده می کند: "; }
QCString TranslatorPersian::trImplementedFromList(int numEntries)
{
  return "را تکميل می کند " + trWriteList(numEntries) + ".";
}
QCString TranslatorPersian::trImplementedInList(int numEntries)
{
  return ".تکميل شده است " + trWriteList(numEntries) + " در";
}
QCString TranslatorPersian::trRTFTableOfContents() { return "فهرست"; }
QCString TranslatorPersian::trDeprecatedList() { return "لیست آیتم های از رده خارج"; }
QCString TranslatorPersian::trEvents() { return "رویداد ها"; }
QCString TranslatorPersian::trEventDocumentation() { return "مستندات رویداد"; }
QCString TranslatorPersian::trPackageTypes() { return "انواع بسته ها"; }
QCString TranslatorPersian::trPackageMembers() { return "توابع بسته ها"; }
QCString TranslatorPersian::trStaticPackageMembers() { return "Static Package Functions"; }
QCString TranslatorPersian::trPackageAttribs() { return "خواص بسته ها"; }
QCString TranslatorPersian::trStaticPackageAttribs() { return "Static Package Attributes"; }
QCString TranslatorPersian::trAll() { return "همه"; }
QCString TranslatorPersian::trCallGraph() { return "نمودار صدا زدن برای این تابع :"; }
QCString TranslatorPersian::trSearchForIndex() { return "جستجو برای"; }
QCString TranslatorPersian::trSearchResultsTitle() { return "نتايج جستجو"; }
QCString TranslatorPersian::trSearchResults(int numDocuments)
{
  // Zero and one have sentences of their own because their wording differs from the plural and
  // mentions no number.
  if (numDocuments == 0) return "متاسفانه هیچ صفحه ای برای جستجو ی شما یافت نشد.";
  if (numDocuments == 1) return "یک سند برای این مورد یافت شد.";
  // Any other count ends up here. The number is not filled in: $num leaves this method as literal
  // text, so it has to survive any translation of the sentence exactly as spelled.
  return "Found <b>$num</b> documents matching your query. Showing best matches first.";
}
QCString TranslatorPersian::trSearchMatches() { return "Matches:"; }
// The parameter is a non-const reference, so a caller needs a named QCString and cannot pass a
// temporary. It is only read: + builds a new string and leaves filename unchanged.
QCString TranslatorPersian::trSourceFile(QCString &filename) { return filename + " کد و پرونده منبع"; }
QCString TranslatorPersian::trDirIndex() { return "ساختار و سلسله مراتب شاخه ها"; }
QCString TranslatorPersian::trDirDocumentation() { return "مستندات دايرکتوری"; }
QCString TranslatorPersian::trDirectories() { return "شاخه ها"; }
QCString TranslatorPersian::trDirDescription()
{
  return "در ذيل ساختار شاخه ها و دايرکتوری ها را نسبتا مرتب شده می بينيد :";
}
QCString TranslatorPersian::trDirReference(const char *dirName) { return text(dirName) + " مرجع شاخه ی"; }
QCString TranslatorPersian::trDir(bool, bool singular) { return noun(true, singular, "شاخه", "", " ها "); }
QCString TranslatorPersian::trOverloadText()
{
  return "This is an overloaded member function, provided for convenience. It differs from the "
         "above function only in what argument(s) it accepts.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString TranslatorPersian::trCallerGraph() { return "نمودار صدا زننده های این تابع:"; }
QCString TranslatorPersian::trEnumerationValueDocumentation() { return "مستندات مقادیر شمارشی"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString TranslatorPersian::trMemberFunctionDocumentationFortran() { return "مستندات توابع عضو و زیربرنامه ها"; }
QCString TranslatorPersian::trCompoundListFortran() { return "لیست ساختار های داده"; }
QCString TranslatorPersian::trCompoundMembersFortran() { return "فیلدهای داده"; }
QCString TranslatorPersian::trCompoundListDescriptionFortran() { return "ساختار های داده به همراه توضیح کوتاه :"; }
QCString TranslatorPersian::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result("لیست همه ی اعضای ");
  // The flag is used twice in this method. When it is false the remark "(documented)" is inserted
  // here, and further down the sentence also ends differently.
  if (!extractAll) result += "(مستند شده) ";
  result += "انواع داده به همراه ارتباطشان با ";
  // With everything extracted the members are related to "the data types they belong to";
  // otherwise the sentence points to "the data structure documentation for each member". Only the
  // first ending brings a colon.
  result += extractAll ? "انواع داده ای که به آن مربوط اند :" : "مستندات ساختار داده برای هر عضو";
  return result;
}
QCString TranslatorPersian::trCompoundIndexFortran() { return "Data Type Index"; }
QCString TranslatorPersian::trTypeDocumentation() { return "Data Type Documentation"; }
QCString TranslatorPersian::trSubprograms() { return "توابع و زیربرنامه ها"; }
QCString TranslatorPersian::trSubprogramDocumentation() { return "مستندات توابع و زیربرنامه ها"; }
QCString TranslatorPersian::trDataTypes() { return "انواع داده ها"; }
QCString TranslatorPersian::trModulesList() { return "لیست ماژول ها"; }
// The same text whether or not everything is extracted.
QCString TranslatorPersian::trModulesListDescription(bool) { return "لیست همه ی ماژول ها به همراه توضیح کوتاه :"; }
QCString TranslatorPersian::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType,
                                                       bool isTemplate)
{
  QCString result = text(clName);
  const char *word = fortranWord(compType);
  // Capitalises the first letter and appends the rest: for "module", 'm' is 109, and 109 - 97 + 65
  // = 77 is 'M', which gives " Module". The cast is needed because the arithmetic yields an int.
  // Without the test, an empty word would turn its terminator into a stray character, and word + 1
  // would point past the end of the literal.
  if (*word) result += QCString(" ") + (char)(word[0] - 'a' + 'A') + (word + 1);
  // The English order is name, kind, "Template", "Reference", so Foo as a Struct template becomes
  // "Foo Type Template Reference". Each piece starts with its own space, so a piece left out
  // leaves no gap.
  if (isTemplate) result += " Template";
  result += " Reference";
  return result;
}
QCString TranslatorPersian::trModuleReference(const char *namespaceName)
{
  return text(namespaceName) + " Module Reference";
}
QCString TranslatorPersian::trModulesMembers() { return "اعضای ماژول"; }
// The flag stays unnamed because the text is the same whether or not everything is extracted, as
// in trModulesListDescription().
QCString TranslatorPersian::trModulesMemberDescription(bool)
{
  return "لیست همه ی اعضای ماژول به همراه ارتباطشان با مستندات ماژول هر عضو :";
}
QCString TranslatorPersian::trModulesIndex() { return "Modules Index"; }
QCString TranslatorPersian::trModule(bool, bool singular) { return noun(true, singular, "ماژول", "", " ها"); }
QCString TranslatorPersian::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("The documentation for this ");
  // Uses the lower-case word as it is: Struct with single false gives "The documentation for this
  // type was generated from the following files:".
  result += fortranWord(compType);
  result += " was generated from the following file";
  // The plural "s" and the colon are chosen together, since the text before them ends directly in
  // "file".
  result += single ? ":" : "s:";
  return result;
}
QCString TranslatorPersian::trType(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Type", "type", "s");
}
QCString TranslatorPersian::trSubprogram(bool, bool singular) { return noun(true, singular, "زیربرنامه", "", " ها "); }
QCString TranslatorPersian::trTypeConstraints() { return "Type Constraints"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString TranslatorPersian::trDirRelation(const char *name) { return text(name) + " Relation"; }
QCString TranslatorPersian::trLoading() { return "در حال بارگذاری..."; }
QCString TranslatorPersian::trGlobalNamespace() { return "فضای نام کلی"; }
QCString TranslatorPersian::trSearching() { return "در حال جستجو..."; }
QCString TranslatorPersian::trNoMatches() { return "مورد مشابهی یافت نشد"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString TranslatorPersian::trDirDependency(const char *name)
{
  return "نمودار وابستگی دایرکتوری ها برای " + text(name);
}
QCString TranslatorPersian::trFileIn(const char *name) { return "پرونده ای در " + text(name); }
QCString TranslatorPersian::trIncludesFileIn(const char *name) { return "Includes file in " + text(name); }
// dayOfWeek counts from 1 for Monday to 7 for Sunday, and month from 1 for January to 12 for
// December. The months are those of the Gregorian calendar under their Persian names, and year and
// day are printed as given, with no change of calendar.
QCString TranslatorPersian::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                                       bool includeTime)
{
  // Tuesday carries a zero-width non-joiner after its first two letters.
  static const char *const days[] = {"دوشنبه", "سه\u200cشنبه", "چهارشنبه", "پنجشنبه", "جمعه", "شنبه", "یکشنبه"};
  // The order is the lookup key: month 1 reads entry 0 and month 12 reads entry 11. The days above
  // follow the same scheme, so dayOfWeek 2 reads entry 1, Tuesday.
  static const char *const months[] = {"ژانویه", "فوریه", "مارس",    "آوریل", "می",     "جون",
                                       "جولای",  "آگوست", "سپتامبر", "اکتبر", "نوامبر", "دسامبر"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // Months 0 and 13 both fail the range test and give "?". The test has to come before the
  // subscript, and the fallback also ensures that the %s below always receives a valid string.
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  // The order is day name, day, month name, year. The arguments have to match the format one by
  // one in number and type, as sprintf relies on the format alone. The day is not padded, so the
  // fifth appears as a single digit.
  sdate.sprintf("%s %d %s %d", dayName, day, monthName, year);
  if (includeTime)
  {
    QCString stime;
    // The precision .2 pads each value to at least two digits: 9, 5 and 7 give " 09:05:07". The
    // leading space separates the time from the year, so nothing is left dangling when includeTime
    // is false.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  // The conversion comes last, on the joined string, so that the digits of the date and those of
  // the time are both covered. Converting before the time is appended would leave the time with
  // the ASCII digits that sprintf writes.
  return convertDigitsToFarsi(sdate);
}
