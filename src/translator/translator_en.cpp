#include "translator/translator_en.h"

#include "translator/translator_helpers.h"
#include "config/options.h"

static QCString dotImageFormat() { return options().DOT_IMAGE_FORMAT; }

static QCString listOfAll(bool extractAll, const char *what)
{
  return listOfAll("Here is a list of all ", extractAll, "documented ", what);
}

// The kind words of the compound page titles and of the "generated from"
// sentences; Service and Singleton have none.
static const char *compoundWord(CompoundTypeScope::CompoundType compType, bool fortran, bool capital)
{
  switch (compType)
  {
    case CompoundTypeScope::Class: return fortran ? (capital ? " Module" : "module") : (capital ? " Class" : "class");
    case CompoundTypeScope::Struct: return fortran ? (capital ? " Type" : "type") : (capital ? " Struct" : "struct");
    case CompoundTypeScope::Union: return capital ? " Union" : "union";
    case CompoundTypeScope::Interface: return capital ? " Interface" : "interface";
    case CompoundTypeScope::Protocol: return capital ? " Protocol" : "protocol";
    case CompoundTypeScope::Category: return capital ? " Category" : "category";
    case CompoundTypeScope::Exception: return capital ? " Exception" : "exception";
    default: return "";
  }
}

static QCString compoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate,
                                  bool fortran)
{
  QCString result = text(clName);
  result += compoundWord(compType, fortran, true);
  if (isTemplate) result += " Template";
  result += " Reference";
  return result;
}

static QCString generatedFromFiles(const char *what, bool single)
{
  QCString result("The documentation for this ");
  result += what;
  result += " was generated from the following file";
  result += single ? ":" : "s:";
  return result;
}

// Services and singletons have no word among the compound kinds; their own
// word keeps the sentence whole instead of leaving a gap.
static QCString compoundGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool fortran, bool single)
{
  if (compType == CompoundTypeScope::Service) return generatedFromFiles("service", single);
  if (compType == CompoundTypeScope::Singleton) return generatedFromFiles("singleton", single);
  return generatedFromFiles(compoundWord(compType, fortran, false), single);
}

// ---- identification -------------------------------------------------------

QCString TranslatorEnglish::idLanguage() { return "english"; }
QCString TranslatorEnglish::latexLanguageSupportCommand() { return QCString(); }
QCString TranslatorEnglish::idLanguageCharset() { return "iso-8859-1"; }

// ---- base texts -----------------------------------------------------------

QCString TranslatorEnglish::trRelatedFunctions() { return "Related Functions"; }
QCString TranslatorEnglish::trRelatedSubscript() { return "(Note that these are not member functions.)"; }
QCString TranslatorEnglish::trDetailedDescription() { return "Detailed Description"; }
QCString TranslatorEnglish::trMemberTypedefDocumentation() { return "Member Typedef Documentation"; }
QCString TranslatorEnglish::trMemberEnumerationDocumentation() { return "Member Enumeration Documentation"; }
QCString TranslatorEnglish::trMemberFunctionDocumentation() { return "Member Function Documentation"; }
QCString TranslatorEnglish::trMemberDataDocumentation()
{
  return optimizeForC() ? "Field Documentation" : "Member Data Documentation";
}
QCString TranslatorEnglish::trMore() { return "More..."; }
QCString TranslatorEnglish::trListOfAllMembers() { return "List of all members"; }
QCString TranslatorEnglish::trMemberList() { return "Member List"; }
QCString TranslatorEnglish::trThisIsTheListOfAllMembers() { return "This is the complete list of members for "; }
QCString TranslatorEnglish::trIncludingInheritedMembers() { return ", including all inherited members."; }
QCString TranslatorEnglish::trGeneratedAutomatically(const char *s)
{
  QCString result("Generated automatically by Lumenta");
  if (s && *s) result += QCString(" for ") + s; // an empty name would leave a gap
  result += " from the source code.";
  return result;
}
QCString TranslatorEnglish::trEnumName() { return "enum name"; }
QCString TranslatorEnglish::trEnumValue() { return "enum value"; }
QCString TranslatorEnglish::trDefinedIn() { return "defined in"; }
QCString TranslatorEnglish::trModules() { return "Modules"; }
QCString TranslatorEnglish::trClassHierarchy() { return "Class Hierarchy"; }
QCString TranslatorEnglish::trCompoundList() { return optimizeForC() ? "Data Structures" : "Class List"; }
QCString TranslatorEnglish::trFileList() { return "File List"; }
QCString TranslatorEnglish::trCompoundMembers() { return optimizeForC() ? "Data Fields" : "Class Members"; }
QCString TranslatorEnglish::trFileMembers() { return optimizeForC() ? "Globals" : "File Members"; }
QCString TranslatorEnglish::trRelatedPages() { return "Related Pages"; }
QCString TranslatorEnglish::trExamples() { return "Examples"; }
QCString TranslatorEnglish::trSearch() { return "Search"; }
QCString TranslatorEnglish::trClassHierarchyDescription()
{
  return "This inheritance list is sorted roughly, but not completely, alphabetically:";
}
QCString TranslatorEnglish::trFileListDescription(bool extractAll)
{
  return listOfAll(extractAll, "files with brief descriptions:");
}
QCString TranslatorEnglish::trCompoundListDescription()
{
  return optimizeForC() ? "Here are the data structures with brief descriptions:"
                        : "Here are the classes, structs, unions and interfaces with brief descriptions:";
}
QCString TranslatorEnglish::trCompoundMembersDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll, optimizeForC() ? "struct and union fields" : "class members");
  result += " with links to ";
  bool c = optimizeForC();
  if (!extractAll)
    result += c ? "the struct/union documentation for each field:" : "the class documentation for each member:";
  else
    result += c ? "the structures/unions they belong to:" : "the classes they belong to:";
  return result;
}
QCString TranslatorEnglish::trFileMembersDescription(bool extractAll)
{
  QCString result =
      listOfAll(extractAll, optimizeForC() ? "functions, variables, defines, enums, and typedefs" : "file members");
  result += " with links to ";
  result += extractAll ? "the files they belong to:" : "the documentation:";
  return result;
}
QCString TranslatorEnglish::trExamplesDescription() { return "Here is a list of all examples:"; }
QCString TranslatorEnglish::trRelatedPagesDescription() { return "Here is a list of all related documentation pages:"; }
QCString TranslatorEnglish::trModulesDescription() { return "Here is a list of all modules:"; }
QCString TranslatorEnglish::trDocumentation() { return "Documentation"; }
QCString TranslatorEnglish::trModuleIndex() { return "Module Index"; }
QCString TranslatorEnglish::trHierarchicalIndex() { return "Hierarchical Index"; }
QCString TranslatorEnglish::trCompoundIndex() { return optimizeForC() ? "Data Structure Index" : "Class Index"; }
QCString TranslatorEnglish::trFileIndex() { return "File Index"; }
QCString TranslatorEnglish::trModuleDocumentation() { return "Module Documentation"; }
QCString TranslatorEnglish::trClassDocumentation()
{
  return optimizeForC() ? "Data Structure Documentation" : "Class Documentation";
}
QCString TranslatorEnglish::trFileDocumentation() { return "File Documentation"; }
QCString TranslatorEnglish::trExampleDocumentation() { return "Example Documentation"; }
QCString TranslatorEnglish::trPageDocumentation() { return "Page Documentation"; }
QCString TranslatorEnglish::trReferenceManual() { return "Reference Manual"; }
QCString TranslatorEnglish::trDefines() { return "Macros"; }
QCString TranslatorEnglish::trFuncProtos() { return "Function Prototypes"; }
QCString TranslatorEnglish::trTypedefs() { return "Typedefs"; }
QCString TranslatorEnglish::trEnumerations() { return "Enumerations"; }
QCString TranslatorEnglish::trFunctions() { return "Functions"; }
QCString TranslatorEnglish::trVariables() { return "Variables"; }
QCString TranslatorEnglish::trEnumerationValues() { return "Enumerator"; }
QCString TranslatorEnglish::trDefineDocumentation() { return "Macro Definition Documentation"; }
QCString TranslatorEnglish::trFunctionPrototypeDocumentation() { return "Function Prototype Documentation"; }
QCString TranslatorEnglish::trTypedefDocumentation() { return "Typedef Documentation"; }
QCString TranslatorEnglish::trEnumerationTypeDocumentation() { return "Enumeration Type Documentation"; }
QCString TranslatorEnglish::trFunctionDocumentation() { return "Function Documentation"; }
QCString TranslatorEnglish::trVariableDocumentation() { return "Variable Documentation"; }
QCString TranslatorEnglish::trCompounds() { return optimizeForC() ? "Data Structures" : "Classes"; }
QCString TranslatorEnglish::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Generated on ") + date;
  if (projName && *projName) result += QCString(" for ") + projName; // an empty name would leave a gap
  result += " by";
  return result;
}
QCString TranslatorEnglish::trWrittenBy() { return "written by"; }
QCString TranslatorEnglish::trClassDiagram(const char *clName)
{
  return QCString("Inheritance diagram for ") + clName + ":";
}
QCString TranslatorEnglish::trForInternalUseOnly() { return "For internal use only."; }
QCString TranslatorEnglish::trWarning() { return "Warning"; }
QCString TranslatorEnglish::trVersion() { return "Version"; }
QCString TranslatorEnglish::trDate() { return "Date"; }
QCString TranslatorEnglish::trReturns() { return "Returns"; }
QCString TranslatorEnglish::trSeeAlso() { return "See Also"; }
QCString TranslatorEnglish::trParameters() { return "Parameters"; }
QCString TranslatorEnglish::trExceptions() { return "Exceptions"; }
QCString TranslatorEnglish::trGeneratedBy() { return "Generated by"; }
QCString TranslatorEnglish::trNamespaceList() { return "Namespace List"; }
QCString TranslatorEnglish::trNamespaceListDescription(bool extractAll)
{
  return listOfAll(extractAll, "namespaces with brief descriptions:");
}
QCString TranslatorEnglish::trFriends() { return "Friends"; }
QCString TranslatorEnglish::trRelatedFunctionDocumentation() { return "Friends And Related Function Documentation"; }
QCString TranslatorEnglish::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                                bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, false);
}
QCString TranslatorEnglish::trFileReference(const char *fileName) { return text(fileName) + " File Reference"; }
QCString TranslatorEnglish::trNamespaceReference(const char *namespaceName)
{
  return text(namespaceName) + " Namespace Reference";
}
QCString TranslatorEnglish::trPublicMembers() { return "Public Member Functions"; }
QCString TranslatorEnglish::trPublicSlots() { return "Public Slots"; }
QCString TranslatorEnglish::trSignals() { return "Signals"; }
QCString TranslatorEnglish::trStaticPublicMembers() { return "Static Public Member Functions"; }
QCString TranslatorEnglish::trProtectedMembers() { return "Protected Member Functions"; }
QCString TranslatorEnglish::trProtectedSlots() { return "Protected Slots"; }
QCString TranslatorEnglish::trStaticProtectedMembers() { return "Static Protected Member Functions"; }
QCString TranslatorEnglish::trPrivateMembers() { return "Private Member Functions"; }
QCString TranslatorEnglish::trPrivateSlots() { return "Private Slots"; }
QCString TranslatorEnglish::trStaticPrivateMembers() { return "Static Private Member Functions"; }
QCString TranslatorEnglish::trWriteList(int numEntries)
{
  QCString result;
  for (int i = 0; i < numEntries; i++)
  {
    result += generateMarker(i);
    if (i != numEntries - 1) result += i < numEntries - 2 ? ", " : ", and ";
  }
  return result;
}
// The list sentences go through the interface, so a translation that only
// overrides trWriteList changes all of them.
QCString TranslatorEnglish::trInheritsList(int numEntries) { return "Inherits " + trWriteList(numEntries) + "."; }
QCString TranslatorEnglish::trInheritedByList(int numEntries)
{
  return "Inherited by " + trWriteList(numEntries) + ".";
}
QCString TranslatorEnglish::trReimplementedFromList(int numEntries)
{
  return "Reimplemented from " + trWriteList(numEntries) + ".";
}
QCString TranslatorEnglish::trReimplementedInList(int numEntries)
{
  return "Reimplemented in " + trWriteList(numEntries) + ".";
}
QCString TranslatorEnglish::trNamespaceMembers() { return "Namespace Members"; }
QCString TranslatorEnglish::trNamespaceMemberDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll, "namespace members with links to ");
  result += extractAll ? "the namespace documentation for each member:" : "the namespaces they belong to:";
  return result;
}
QCString TranslatorEnglish::trNamespaceIndex() { return "Namespace Index"; }
QCString TranslatorEnglish::trNamespaceDocumentation() { return "Namespace Documentation"; }
QCString TranslatorEnglish::trNamespaces() { return "Namespaces"; }
QCString TranslatorEnglish::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  return compoundGeneratedFromFiles(compType, false, single);
}
QCString TranslatorEnglish::trAlphabeticalList() { return "Alphabetical List"; }
QCString TranslatorEnglish::trReturnValues() { return "Return values"; }
QCString TranslatorEnglish::trMainPage() { return "Main Page"; }
QCString TranslatorEnglish::trPageAbbreviation() { return "p."; }
QCString TranslatorEnglish::trDefinedAtLineInSourceFile() { return "Definition at line @0 of file @1."; }
QCString TranslatorEnglish::trDefinedInSourceFile() { return "Definition in file @0."; }
QCString TranslatorEnglish::trDeprecated() { return "Deprecated"; }
QCString TranslatorEnglish::trCollaborationDiagram(const char *clName)
{
  return QCString("Collaboration diagram for ") + clName + ":";
}
QCString TranslatorEnglish::trInclDepGraph(const char *fName)
{
  return QCString("Include dependency graph for ") + fName + ":";
}
QCString TranslatorEnglish::trConstructorDocumentation() { return "Constructor & Destructor Documentation"; }
QCString TranslatorEnglish::trGotoSourceCode() { return "Go to the source code of this file."; }
QCString TranslatorEnglish::trGotoDocumentation() { return "Go to the documentation of this file."; }
QCString TranslatorEnglish::trPrecondition() { return "Precondition"; }
QCString TranslatorEnglish::trPostcondition() { return "Postcondition"; }
QCString TranslatorEnglish::trInvariant() { return "Invariant"; }
QCString TranslatorEnglish::trInitialValue() { return "Initial value:"; }
QCString TranslatorEnglish::trCode() { return "code"; }
QCString TranslatorEnglish::trGraphicalHierarchy() { return "Graphical Class Hierarchy"; }
QCString TranslatorEnglish::trGotoGraphicalHierarchy() { return "Go to the graphical class hierarchy"; }
QCString TranslatorEnglish::trGotoTextualHierarchy() { return "Go to the textual class hierarchy"; }
QCString TranslatorEnglish::trPageIndex() { return "Page Index"; }
QCString TranslatorEnglish::trNote() { return "Note"; }
QCString TranslatorEnglish::trPublicTypes() { return "Public Types"; }
QCString TranslatorEnglish::trPublicAttribs() { return optimizeForC() ? "Data Fields" : "Public Attributes"; }
QCString TranslatorEnglish::trStaticPublicAttribs() { return "Static Public Attributes"; }
QCString TranslatorEnglish::trProtectedTypes() { return "Protected Types"; }
QCString TranslatorEnglish::trProtectedAttribs() { return "Protected Attributes"; }
QCString TranslatorEnglish::trStaticProtectedAttribs() { return "Static Protected Attributes"; }
QCString TranslatorEnglish::trPrivateTypes() { return "Private Types"; }
QCString TranslatorEnglish::trPrivateAttribs() { return "Private Attributes"; }
QCString TranslatorEnglish::trStaticPrivateAttribs() { return "Static Private Attributes"; }
QCString TranslatorEnglish::trTodo() { return "Todo"; }
QCString TranslatorEnglish::trTodoList() { return "Todo List"; }
QCString TranslatorEnglish::trReferencedBy() { return "Referenced by"; }
QCString TranslatorEnglish::trRemarks() { return "Remarks"; }
QCString TranslatorEnglish::trAttention() { return "Attention"; }
QCString TranslatorEnglish::trInclByDepGraph()
{
  return "This graph shows which files directly or indirectly include this file:";
}
QCString TranslatorEnglish::trSince() { return "Since"; }
QCString TranslatorEnglish::trLegendTitle() { return "Graph Legend"; }
QCString TranslatorEnglish::trLegendDocs()
{
  return "This page explains how to read the graphs that Lumenta generates.<p>\n"
         "Consider the following example:\n"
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
         "This will result in the following graph:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         dotImageFormat() +
         "\"></center></p>\n"
         "<p>\n"
         "The boxes in the graph above have the following meaning:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%A filled gray box is the struct or class the graph is for.</li>\n"
         "<li>%A box with a black border is a documented struct or class.</li>\n"
         "<li>%A box with a grey border is an undocumented struct or class.</li>\n"
         "<li>%A box with a red border is a documented struct or class for which not all "
         "inheritance or containment relations are shown, because the graph was truncated "
         "to fit within its bounds.</li>\n"
         "</ul>\n"
         "<p>\n"
         "The arrows have the following meaning:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%A dark blue arrow shows public inheritance between two classes.</li>\n"
         "<li>%A dark green arrow shows protected inheritance.</li>\n"
         "<li>%A dark red arrow shows private inheritance.</li>\n"
         "<li>%A purple dashed arrow shows that a class is contained in or used by another "
         "class; it is labelled with the variable(s) through which the class is reached.</li>\n"
         "<li>%A yellow dashed arrow joins a template instance and the template it was "
         "instantiated from; it is labelled with the template arguments of the instance.</li>\n"
         "</ul>\n";
}
QCString TranslatorEnglish::trLegend() { return "legend"; }
QCString TranslatorEnglish::trTest() { return "Test"; }
QCString TranslatorEnglish::trTestList() { return "Test List"; }
QCString TranslatorEnglish::trDCOPMethods() { return "DCOP Member Functions"; }
QCString TranslatorEnglish::trProperties() { return "Properties"; }
QCString TranslatorEnglish::trPropertyDocumentation() { return "Property Documentation"; }
QCString TranslatorEnglish::trClasses() { return optimizeForC() ? "Data Structures" : "Classes"; }
QCString TranslatorEnglish::trPackage(const char *name) { return QCString("Package ") + name; }
QCString TranslatorEnglish::trPackageList() { return "Package List"; }
QCString TranslatorEnglish::trPackageListDescription()
{
  return "Here are the packages with brief descriptions (if available):";
}
QCString TranslatorEnglish::trPackages() { return "Packages"; }
QCString TranslatorEnglish::trDefineValue() { return "Value:"; }
QCString TranslatorEnglish::trBug() { return "Bug"; }
QCString TranslatorEnglish::trBugList() { return "Bug List"; }
QCString TranslatorEnglish::trRTFansicp() { return "1252"; }
QCString TranslatorEnglish::trRTFCharSet() { return "0"; }
QCString TranslatorEnglish::trRTFGeneralIndex() { return "Index"; }
QCString TranslatorEnglish::trClass(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Class", "class", "", "es");
}
QCString TranslatorEnglish::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "File", "file", "", "s");
}
QCString TranslatorEnglish::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Namespace", "namespace", "", "s");
}
QCString TranslatorEnglish::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Group", "group", "", "s");
}
QCString TranslatorEnglish::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Page", "page", "", "s");
}
QCString TranslatorEnglish::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Member", "member", "", "s");
}
QCString TranslatorEnglish::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Global", "global", "", "s");
}
QCString TranslatorEnglish::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Author", "author", "", "s");
}
QCString TranslatorEnglish::trReferences() { return "References"; }
QCString TranslatorEnglish::trImplementedFromList(int numEntries)
{
  return "Implements " + trWriteList(numEntries) + ".";
}
QCString TranslatorEnglish::trImplementedInList(int numEntries)
{
  return "Implemented in " + trWriteList(numEntries) + ".";
}
QCString TranslatorEnglish::trRTFTableOfContents() { return "Table of Contents"; }
QCString TranslatorEnglish::trDeprecatedList() { return "Deprecated List"; }
QCString TranslatorEnglish::trEvents() { return "Events"; }
QCString TranslatorEnglish::trEventDocumentation() { return "Event Documentation"; }
QCString TranslatorEnglish::trPackageTypes() { return "Package Types"; }
QCString TranslatorEnglish::trPackageMembers() { return "Package Functions"; }
QCString TranslatorEnglish::trStaticPackageMembers() { return "Static Package Functions"; }
QCString TranslatorEnglish::trPackageAttribs() { return "Package Attributes"; }
QCString TranslatorEnglish::trStaticPackageAttribs() { return "Static Package Attributes"; }
QCString TranslatorEnglish::trAll() { return "All"; }
QCString TranslatorEnglish::trCallGraph() { return "Here is the call graph for this function:"; }
QCString TranslatorEnglish::trSearchForIndex() { return "Search for"; }
QCString TranslatorEnglish::trSearchResultsTitle() { return "Search Results"; }
QCString TranslatorEnglish::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Sorry, no documents matching your query.";
  if (numDocuments == 1) return "Found <b>1</b> document matching your query.";
  return "Found <b>$num</b> documents matching your query. Showing best matches first.";
}
QCString TranslatorEnglish::trSearchMatches() { return "Matches:"; }
QCString TranslatorEnglish::trSourceFile(QCString &filename) { return filename + " Source File"; }
QCString TranslatorEnglish::trDirIndex() { return "Directory Hierarchy"; }
QCString TranslatorEnglish::trDirDocumentation() { return "Directory Documentation"; }
QCString TranslatorEnglish::trDirectories() { return "Directories"; }
QCString TranslatorEnglish::trDirDescription()
{
  return "This directory hierarchy is sorted roughly, but not completely, alphabetically:";
}
QCString TranslatorEnglish::trDirReference(const char *dirName) { return text(dirName) + " Directory Reference"; }
QCString TranslatorEnglish::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Director", "director", "y", "ies");
}
QCString TranslatorEnglish::trOverloadText()
{
  return "This is an overloaded member function, provided for convenience. It differs from the "
         "above function only in what argument(s) it accepts.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString TranslatorEnglish::trCallerGraph() { return "Here is the caller graph for this function:"; }
QCString TranslatorEnglish::trEnumerationValueDocumentation() { return "Enumerator Documentation"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString TranslatorEnglish::trMemberFunctionDocumentationFortran()
{
  return "Member Function/Subroutine Documentation";
}
QCString TranslatorEnglish::trCompoundListFortran() { return "Data Types List"; }
QCString TranslatorEnglish::trCompoundMembersFortran() { return "Data Fields"; }
QCString TranslatorEnglish::trCompoundListDescriptionFortran()
{
  return "Here are the data types with brief descriptions:";
}
QCString TranslatorEnglish::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = listOfAll(extractAll, "data types members");
  result += " with links to ";
  result += extractAll ? "the data types they belong to:" : "the data structure documentation for each member";
  return result;
}
QCString TranslatorEnglish::trCompoundIndexFortran() { return "Data Type Index"; }
QCString TranslatorEnglish::trTypeDocumentation() { return "Data Type Documentation"; }
QCString TranslatorEnglish::trSubprograms() { return "Functions/Subroutines"; }
QCString TranslatorEnglish::trSubprogramDocumentation() { return "Function/Subroutine Documentation"; }
QCString TranslatorEnglish::trDataTypes() { return "Data Types"; }
QCString TranslatorEnglish::trModulesList() { return "Modules List"; }
QCString TranslatorEnglish::trModulesListDescription(bool extractAll)
{
  return listOfAll(extractAll, "modules with brief descriptions:");
}
QCString TranslatorEnglish::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType,
                                                       bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, true);
}
QCString TranslatorEnglish::trModuleReference(const char *namespaceName)
{
  return text(namespaceName) + " Module Reference";
}
QCString TranslatorEnglish::trModulesMembers() { return "Module Members"; }
QCString TranslatorEnglish::trModulesMemberDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll, "module members with links to ");
  result += extractAll ? "the module documentation for each member:" : "the modules they belong to:";
  return result;
}
QCString TranslatorEnglish::trModulesIndex() { return "Modules Index"; }
QCString TranslatorEnglish::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Module", "module", "", "s");
}
QCString TranslatorEnglish::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  return compoundGeneratedFromFiles(compType, true, single);
}
QCString TranslatorEnglish::trType(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Type", "type", "", "s");
}
QCString TranslatorEnglish::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Subprogram", "subprogram", "", "s");
}
QCString TranslatorEnglish::trTypeConstraints() { return "Type Constraints"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString TranslatorEnglish::trDirRelation(const char *name) { return text(name) + " Relation"; }
QCString TranslatorEnglish::trLoading() { return "Loading..."; }
QCString TranslatorEnglish::trGlobalNamespace() { return "Global Namespace"; }
QCString TranslatorEnglish::trSearching() { return "Searching..."; }
QCString TranslatorEnglish::trNoMatches() { return "No Matches"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString TranslatorEnglish::trDirDependency(const char *name)
{
  return QCString("Directory dependency graph for ") + name;
}
QCString TranslatorEnglish::trFileIn(const char *name) { return QCString("File in ") + name; }
QCString TranslatorEnglish::trIncludesFileIn(const char *name) { return QCString("Includes file in ") + name; }
QCString TranslatorEnglish::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                                       bool includeTime)
{
  static const char *const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Callers pass calendar values; anything else gets a "?" rather than a
  // read outside the name lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  sdate.sprintf("%s %s %d %d", dayName, monthName, day, year);
  if (includeTime)
  {
    QCString stime;
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString TranslatorEnglish::trCiteReferences() { return "Bibliographic References"; }
QCString TranslatorEnglish::trCopyright() { return "Copyright"; }
QCString TranslatorEnglish::trDirDepGraph(const char *name)
{
  return QCString("Directory dependency graph for ") + name + ":";
}

// ---- release 1.8.0 --------------------------------------------------------

QCString TranslatorEnglish::trDetailLevel() { return "detail level"; }
QCString TranslatorEnglish::trTemplateParameters() { return "Template Parameters"; }
QCString TranslatorEnglish::trAndMore(const QCString &number) { return "and " + number + " more..."; }
QCString TranslatorEnglish::trEnumGeneratedFromFiles(bool single)
{
  QCString result("The documentation for this enum was generated from the following file");
  if (!single) result += "s";
  result += ":";
  return result;
}
QCString TranslatorEnglish::trEnumReference(const char *name) { return text(name) + " Enum Reference"; }
QCString TranslatorEnglish::trInheritedFrom(const char *members, const char *what)
{
  return text(members) + " inherited from " + what;
}
QCString TranslatorEnglish::trAdditionalInheritedMembers() { return "Additional Inherited Members"; }

// ---- release 1.8.2 --------------------------------------------------------

QCString TranslatorEnglish::trPanelSynchronisationTooltip(bool enable)
{
  return QCString("click to ") + (enable ? "enable" : "disable") + " panel synchronisation";
}
QCString TranslatorEnglish::trProvidedByCategory() { return "Provided by category @1."; }
QCString TranslatorEnglish::trExtendsClass() { return "Extends class @1."; }
QCString TranslatorEnglish::trClassMethods() { return "Class Methods"; }
QCString TranslatorEnglish::trInstanceMethods() { return "Instance Methods"; }
QCString TranslatorEnglish::trMethodDocumentation() { return "Method Documentation"; }
QCString TranslatorEnglish::trDesignOverview() { return "Design Overview"; }

// ---- release 1.8.4 --------------------------------------------------------

QCString TranslatorEnglish::trInterfaces() { return "Exported Interfaces"; }
QCString TranslatorEnglish::trServices() { return "Included Services"; }
QCString TranslatorEnglish::trConstantGroups() { return "Constant Groups"; }
QCString TranslatorEnglish::trConstantGroupReference(const char *namespaceName)
{
  return text(namespaceName) + " Constant Group Reference";
}
QCString TranslatorEnglish::trServiceReference(const char *sName) { return text(sName) + " Service Reference"; }
QCString TranslatorEnglish::trSingletonReference(const char *sName) { return text(sName) + " Singleton Reference"; }
QCString TranslatorEnglish::trServiceGeneratedFromFiles(bool single) { return generatedFromFiles("service", single); }
QCString TranslatorEnglish::trSingletonGeneratedFromFiles(bool single)
{
  return generatedFromFiles("singleton", single);
}
