// The option table: every option, section header, obsolete and disabled
// name, in registration order. The registry is filled from it, and the
// template and XML writers follow the registry.
#include "config/configoptions.h"
#include "base/portable.h"

namespace
{
const char *const k_values_OUTPUT_LANGUAGE[] = {
  "Afrikaans", "Arabic", "Brazilian", "Catalan", "Chinese",
  "Chinese-Traditional", "Croatian", "Czech", "Danish", "Dutch",
  "English", "Esperanto", "Farsi", "Finnish", "French",
  "German", "Greek", "Hungarian", "Italian", "Japanese",
  "Japanese-en", "Korean", "Korean-en", "Latvian", "Norwegian",
  "Macedonian", "Persian", "Polish", "Portuguese", "Romanian",
  "Russian", "Serbian", "Slovak", "Slovene", "Spanish",
  "Swedish", "Turkish", "Ukrainian", "Vietnamese",
  nullptr};
const char *const k_values_MATHJAX_FORMAT[] = {
  "HTML-CSS", "NativeMML", "SVG",
  nullptr};
const char *const k_values_PAPER_TYPE[] = {
  "a4", "letter", "legal", "executive",
  nullptr};
const char *const k_values_DOT_IMAGE_FORMAT[] = {
  "png", "jpg", "gif", "svg",
  nullptr};
} // namespace

const ConfigOptionDef g_configOptionDefs[] = {
  {ConfigOption::O_Info, "Project",
    "Project related configuration options",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "VEZUZIDA_ENCODING",
    "The VEZUZIDA_ENCODING tag specifies: character set of the configuration text\n"
    "that follows this tag.\n"
    "Every value after this tag is read in this character set until the tag\n"
    "appears again. See the iconv documentation for the names of the possible\n"
    "encodings.\n"
    "The default value is: UTF-8.",
    "UTF-8", 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "PROJECT_NAME",
    "The PROJECT_NAME tag specifies: name that identifies the project on every\n"
    "page.\n"
    "The default value is: My Project.",
    "My Project", 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "PROJECT_NUMBER",
    "The PROJECT_NUMBER tag specifies: project or revision number shown with the\n"
    "name.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "PROJECT_BRIEF",
    "The PROJECT_BRIEF tag specifies: one-line project description at the top of\n"
    "each page.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "PROJECT_LOGO",
    "The PROJECT_LOGO tag specifies: logo image included in the documentation.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 1, nullptr, nullptr},
  {ConfigOption::O_String, "OUTPUT_DIRECTORY",
    "The OUTPUT_DIRECTORY tag specifies: base directory of all output; a relative\n"
    "path is taken from the working directory.\n"
    "If left empty the working directory is used.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 2, nullptr, nullptr},
  {ConfigOption::O_Bool, "CREATE_SUBDIRS",
    "Setting CREATE_SUBDIRS to YES enables: spread output files over 4096\n"
    "sub-directories in two levels per output format.\n"
    "This keeps the file system fast when very many source files produce output.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Enum, "OUTPUT_LANGUAGE",
    "The OUTPUT_LANGUAGE tag specifies: language of all fixed output text.\n"
    "Possible values are: Afrikaans, Arabic, Brazilian, Catalan, Chinese,\n"
    "Chinese-Traditional, Croatian, Czech, Danish, Dutch, English, Esperanto,\n"
    "Farsi, Finnish, French, German, Greek, Hungarian, Italian, Japanese,\n"
    "Japanese-en, Korean, Korean-en, Latvian, Norwegian, Macedonian, Persian,\n"
    "Polish, Portuguese, Romanian, Russian, Serbian, Slovak, Slovene, Spanish,\n"
    "Swedish, Turkish, Ukrainian and Vietnamese.\n"
    "The default value is: English.",
    "English", 0, 0, 0, 0, k_values_OUTPUT_LANGUAGE, nullptr},
  {ConfigOption::O_Bool, "BRIEF_MEMBER_DESC",
    "Setting BRIEF_MEMBER_DESC to YES enables: brief descriptions after the\n"
    "members in member lists.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "REPEAT_BRIEF",
    "Setting REPEAT_BRIEF to YES enables: brief description repeated before the\n"
    "detailed description.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_List, "ABBREVIATE_BRIEF",
    "The ABBREVIATE_BRIEF tag specifies: leading phrases stripped from brief\n"
    "descriptions in listings (\"$name\" stands for the entity name).\n"
    "If left empty these phrases are used: \"The $name class\", \"The $name widget\",\n"
    "\"The $name file\", is, provides, specifies, contains, represents, a, an and\n"
    "the.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "ALWAYS_DETAILED_SEC",
    "Setting ALWAYS_DETAILED_SEC to YES enables: detailed section even when there\n"
    "is only a brief description.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "INLINE_INHERITED_MEMB",
    "Setting INLINE_INHERITED_MEMB to YES enables: inherited members shown as if\n"
    "they were the class's own (not constructors, destructors or assignment\n"
    "operators of bases).\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "FULL_PATH_NAMES",
    "Setting FULL_PATH_NAMES to YES enables: file names shown with their path in\n"
    "file lists and headers.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_List, "STRIP_FROM_PATH",
    "The STRIP_FROM_PATH tag specifies: leading path parts stripped from shown\n"
    "file paths.\n"
    "If left empty the working directory is stripped.\n"
    "This tag requires that the tag FULL_PATH_NAMES is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "FULL_PATH_NAMES"},
  {ConfigOption::O_List, "STRIP_FROM_INC_PATH",
    "The STRIP_FROM_INC_PATH tag specifies: leading path parts stripped from the\n"
    "include shown for a class.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SHORT_NAMES",
    "Setting SHORT_NAMES to YES enables: short, less readable output file names.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "JAVADOC_AUTOBRIEF",
    "Setting JAVADOC_AUTOBRIEF to YES enables: first sentence of a JavaDoc-style\n"
    "block is its brief description.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "QT_AUTOBRIEF",
    "Setting QT_AUTOBRIEF to YES enables: first sentence of a block opened with\n"
    "an exclamation mark is its brief description.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "MULTILINE_CPP_IS_BRIEF",
    "Setting MULTILINE_CPP_IS_BRIEF to YES enables: a multi-line run of line\n"
    "comments of the special kind counts as a brief description.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "INHERIT_DOCS",
    "Setting INHERIT_DOCS to YES enables: an undocumented member takes the\n"
    "documentation of the member it reimplements.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SEPARATE_MEMBER_PAGES",
    "Setting SEPARATE_MEMBER_PAGES to YES enables: one page per member.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Int, "TAB_SIZE",
    "The TAB_SIZE tag specifies: spaces per tab when code fragments are expanded.\n"
    "Blanks are inserted for each tab in code fragments.\n"
    "Minimum value: 1, maximum value: 16, default value: 4.",
    nullptr, 1, 16, 4, 0, nullptr, nullptr},
  {ConfigOption::O_List, "ALIASES",
    "The ALIASES tag specifies: user commands, each \"name=value\".\n"
    "For example \"sideeffect=@par Side Effects:\\n\" adds the command \\sideeffect;\n"
    "a \"\\n\" in the value starts a new paragraph line. The form \"name{n}=value\"\n"
    "takes n arguments written \\1 to \\n.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "TCL_SUBST",
    "The TCL_SUBST tag specifies: word-to-keyword mappings for Tcl, each\n"
    "\"name=value\".",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "OPTIMIZE_OUTPUT_FOR_C",
    "Setting OPTIMIZE_OUTPUT_FOR_C to YES enables: output tailored to C.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "OPTIMIZE_OUTPUT_JAVA",
    "Setting OPTIMIZE_OUTPUT_JAVA to YES enables: output tailored to Java.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "OPTIMIZE_FOR_FORTRAN",
    "Setting OPTIMIZE_FOR_FORTRAN to YES enables: output tailored to Fortran.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "OPTIMIZE_OUTPUT_VHDL",
    "Setting OPTIMIZE_OUTPUT_VHDL to YES enables: output tailored to VHDL.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "EXTENSION_MAPPING",
    "The EXTENSION_MAPPING tag specifies: parser per file extension, each\n"
    "\"ext=language\".\n"
    "The language is one of idl, java, javascript, csharp, d, php, objective-c,\n"
    "c, c++, python, fortran, vhdl, dbusxml, tcl and md. For example \"inc=Fortran\n"
    "f=C\".",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "MARKDOWN_SUPPORT",
    "Setting MARKDOWN_SUPPORT to YES enables: comments processed as Markdown.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "AUTOLINK_SUPPORT",
    "Setting AUTOLINK_SUPPORT to YES enables: words that name documented classes\n"
    "or namespaces link automatically.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "BUILTIN_STL_SUPPORT",
    "Setting BUILTIN_STL_SUPPORT to YES enables: standard container classes known\n"
    "when declarations and definitions are matched.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "CPP_CLI_SUPPORT",
    "Setting CPP_CLI_SUPPORT to YES enables: C++/CLI parsing.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SIP_SUPPORT",
    "Setting SIP_SUPPORT to YES enables: sip sources: inheritance without a\n"
    "protection keyword is public.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "IDL_PROPERTY_SUPPORT",
    "Setting IDL_PROPERTY_SUPPORT to YES enables: IDL get and put methods shown\n"
    "as one property.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "DISTRIBUTE_GROUP_DOC",
    "Setting DISTRIBUTE_GROUP_DOC to YES enables: documentation of a member\n"
    "group's first member reused for the others.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SUBGROUPING",
    "Setting SUBGROUPING to YES enables: member groups placed as sub-groups of\n"
    "their kind's section.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "INLINE_GROUPED_CLASSES",
    "Setting INLINE_GROUPED_CLASSES to YES enables: classes shown inside the\n"
    "group page that holds them.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "INLINE_SIMPLE_STRUCTS",
    "Setting INLINE_SIMPLE_STRUCTS to YES enables: structures with only public\n"
    "data shown inline in their documented scope.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "TYPEDEF_HIDES_STRUCT",
    "Setting TYPEDEF_HIDES_STRUCT to YES enables: a typedef of a struct, union or\n"
    "enum documented as that type under the typedef's name.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Int, "LOOKUP_CACHE_SIZE",
    "The LOOKUP_CACHE_SIZE tag specifies: symbol lookup cache of 2^(16+value)\n"
    "entries.\n"
    "The cache holds 2^(16+LOOKUP_CACHE_SIZE) symbols, so the default 0 gives\n"
    "65536 symbols. At the end of a run lumenta reports how well the cache was\n"
    "used and suggests a better value when misses were frequent.\n"
    "Minimum value: 0, maximum value: 9, default value: 0.",
    nullptr, 0, 9, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Info, "Build",
    "Build related configuration options",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTRACT_ALL",
    "Setting EXTRACT_ALL to YES enables: every entity treated as documented.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTRACT_PRIVATE",
    "Setting EXTRACT_PRIVATE to YES enables: private class members included.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTRACT_PACKAGE",
    "Setting EXTRACT_PACKAGE to YES enables: package and internal members\n"
    "included.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTRACT_STATIC",
    "Setting EXTRACT_STATIC to YES enables: static file members included.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTRACT_LOCAL_CLASSES",
    "Setting EXTRACT_LOCAL_CLASSES to YES enables: classes defined in source\n"
    "files included.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTRACT_LOCAL_METHODS",
    "Setting EXTRACT_LOCAL_METHODS to YES enables: Objective-C methods defined\n"
    "only in the implementation included.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTRACT_ANON_NSPACES",
    "Setting EXTRACT_ANON_NSPACES to YES enables: anonymous namespaces shown,\n"
    "named after their file.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "HIDE_UNDOC_MEMBERS",
    "Setting HIDE_UNDOC_MEMBERS to YES enables: undocumented members of\n"
    "documented scopes hidden.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "HIDE_UNDOC_CLASSES",
    "Setting HIDE_UNDOC_CLASSES to YES enables: undocumented classes hidden.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "HIDE_FRIEND_COMPOUNDS",
    "Setting HIDE_FRIEND_COMPOUNDS to YES enables: friend class, struct and union\n"
    "declarations hidden.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "HIDE_IN_BODY_DOCS",
    "Setting HIDE_IN_BODY_DOCS to YES enables: documentation inside function\n"
    "bodies dropped.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "INTERNAL_DOCS",
    "Setting INTERNAL_DOCS to YES enables: text after an internal-only command\n"
    "included.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "CASE_SENSE_NAMES",
    "Setting CASE_SENSE_NAMES to YES enables: output file names may keep\n"
    "upper-case letters (NO: lower case only).\n"
    "The default value is YES on systems with case-sensitive file names, such as\n"
    "Linux and Mac OS X, and NO on Windows.",
    nullptr, 0, 0, kPlatformCaseSense, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "HIDE_SCOPE_NAMES",
    "Setting HIDE_SCOPE_NAMES to YES enables: members shown without their class\n"
    "and namespace scope.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SHOW_INCLUDE_FILES",
    "Setting SHOW_INCLUDE_FILES to YES enables: a file's page lists what it\n"
    "includes.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "FORCE_LOCAL_INCLUDES",
    "Setting FORCE_LOCAL_INCLUDES to YES enables: includes listed with double\n"
    "quotes instead of angle brackets.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "INLINE_INFO",
    "Setting INLINE_INFO to YES enables: inline members marked as inline.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SORT_MEMBER_DOCS",
    "Setting SORT_MEMBER_DOCS to YES enables: detailed member documentation\n"
    "sorted by name (NO: declaration order).\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SORT_BRIEF_DOCS",
    "Setting SORT_BRIEF_DOCS to YES enables: brief member lists sorted by name.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SORT_MEMBERS_CTORS_1ST",
    "Setting SORT_MEMBERS_CTORS_1ST to YES enables: constructors and destructors\n"
    "listed first.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SORT_GROUP_NAMES",
    "Setting SORT_GROUP_NAMES to YES enables: group hierarchy sorted by name.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SORT_BY_SCOPE_NAME",
    "Setting SORT_BY_SCOPE_NAME to YES enables: class list sorted by fully\n"
    "qualified name.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "STRICT_PROTO_MATCHING",
    "Setting STRICT_PROTO_MATCHING to YES enables: declaration and definition\n"
    "match only when all parameter types resolve.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_TODOLIST",
    "Setting GENERATE_TODOLIST to YES enables: the todo list page.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_TESTLIST",
    "Setting GENERATE_TESTLIST to YES enables: the test list page.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_BUGLIST",
    "Setting GENERATE_BUGLIST to YES enables: the bug list page.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_DEPRECATEDLIST",
    "Setting GENERATE_DEPRECATEDLIST to YES enables: the deprecated list page.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_List, "ENABLED_SECTIONS",
    "The ENABLED_SECTIONS tag specifies: labels of enabled conditional sections.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Int, "MAX_INITIALIZER_LINES",
    "The MAX_INITIALIZER_LINES tag specifies: longest initializer (in lines)\n"
    "still shown; 0 hides all.\n"
    "Minimum value: 0, maximum value: 10000, default value: 30.",
    nullptr, 0, 10000, 30, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SHOW_USED_FILES",
    "Setting SHOW_USED_FILES to YES enables: list of source files at the end of a\n"
    "class page.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SHOW_FILES",
    "Setting SHOW_FILES to YES enables: the Files page and its index entry.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SHOW_NAMESPACES",
    "Setting SHOW_NAMESPACES to YES enables: the Namespaces page and its index\n"
    "entry.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_String, "FILE_VERSION_FILTER",
    "The FILE_VERSION_FILTER tag specifies: command run with an input file name;\n"
    "its standard output is that file's version.\n"
    "The command is run as the filter, a blank and the file name in double\n"
    "quotes.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 1, nullptr, nullptr},
  {ConfigOption::O_String, "LAYOUT_FILE",
    "The LAYOUT_FILE tag specifies: page layout file.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 1, nullptr, nullptr},
  {ConfigOption::O_List, "CITE_BIB_FILES",
    "The CITE_BIB_FILES tag specifies: BibTeX files for citations.",
    nullptr, 0, 0, 0, 1, nullptr, nullptr},
  {ConfigOption::O_Info, "Messages",
    "configuration options related to warning and progress messages",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "QUIET",
    "Setting QUIET to YES enables: progress messages off.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "WARNINGS",
    "Setting WARNINGS to YES enables: warnings on.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "WARN_IF_UNDOCUMENTED",
    "Setting WARN_IF_UNDOCUMENTED to YES enables: warnings for undocumented\n"
    "members.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "WARN_IF_DOC_ERROR",
    "Setting WARN_IF_DOC_ERROR to YES enables: warnings for errors in\n"
    "documentation.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "WARN_NO_PARAMDOC",
    "Setting WARN_NO_PARAMDOC to YES enables: warnings for documented functions\n"
    "without parameter or return documentation.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "WARN_FORMAT",
    "The WARN_FORMAT tag specifies: format of located warnings.\n"
    "The format should contain the tags $file, $line and $text, which are\n"
    "replaced by the file and line number where the warning arose and by the\n"
    "warning text. It may also contain $version, which is replaced by the version\n"
    "of the file (see FILE_VERSION_FILTER).\n"
    "The default value is: $file:$line: $text.",
    "$file:$line: $text", 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "WARN_LOGFILE",
    "The WARN_LOGFILE tag specifies: file that receives warnings and errors;\n"
    "empty: standard error.\n"
    "If left empty the warnings go to standard error.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 1, nullptr, nullptr},
  {ConfigOption::O_Info, "Input",
    "configuration options related to the input files",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "INPUT",
    "The INPUT tag specifies: files and directories to read.\n"
    "If left empty the working directory is searched.",
    nullptr, 0, 0, 0, 3, nullptr, nullptr},
  {ConfigOption::O_String, "INPUT_ENCODING",
    "The INPUT_ENCODING tag specifies: character set of the input files.\n"
    "See the iconv documentation for the names of the possible encodings.\n"
    "The default value is: UTF-8.",
    "UTF-8", 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "FILE_PATTERNS",
    "The FILE_PATTERNS tag specifies: wildcard patterns of files taken from input\n"
    "directories.\n"
    "If left empty these patterns are used: *.c, *.cc, *.cxx, *.cpp, *.c++,\n"
    "*.java, *.ii, *.ixx, *.ipp, *.i++, *.inl, *.h, *.hh, *.hxx, *.hpp, *.h++,\n"
    "*.idl, *.odl, *.cs, *.php, *.php3, *.inc, *.m, *.mm, *.lum, *.py, *.f90,\n"
    "*.f, *.for, *.vhd, *.vhdl, *.tcl, *.md and *.markdown (and their upper-case\n"
    "forms on systems with case-sensitive file names).",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "RECURSIVE",
    "Setting RECURSIVE to YES enables: sub-directories of input directories\n"
    "searched too.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "EXCLUDE",
    "The EXCLUDE tag specifies: files and directories left out of the input.",
    nullptr, 0, 0, 0, 3, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXCLUDE_SYMLINKS",
    "Setting EXCLUDE_SYMLINKS to YES enables: symbolic links left out of the\n"
    "input.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "EXCLUDE_PATTERNS",
    "The EXCLUDE_PATTERNS tag specifies: wildcard patterns, matched against\n"
    "absolute paths, of files left out.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "EXCLUDE_SYMBOLS",
    "The EXCLUDE_SYMBOLS tag specifies: symbol names, or patterns with *, left\n"
    "out of the output.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "EXAMPLE_PATH",
    "The EXAMPLE_PATH tag specifies: files and directories holding example code.",
    nullptr, 0, 0, 0, 2, nullptr, nullptr},
  {ConfigOption::O_List, "EXAMPLE_PATTERNS",
    "The EXAMPLE_PATTERNS tag specifies: wildcard patterns of example files.\n"
    "If left empty all files are taken (*).",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXAMPLE_RECURSIVE",
    "Setting EXAMPLE_RECURSIVE to YES enables: example directories searched\n"
    "recursively.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "IMAGE_PATH",
    "The IMAGE_PATH tag specifies: files and directories holding images.",
    nullptr, 0, 0, 0, 2, nullptr, nullptr},
  {ConfigOption::O_String, "INPUT_FILTER",
    "The INPUT_FILTER tag specifies: command run with an input file name; its\n"
    "output is read instead of the file.\n"
    "The command is run as the filter, a blank and the file name; lumenta reads\n"
    "its standard output.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 1, nullptr, nullptr},
  {ConfigOption::O_List, "FILTER_PATTERNS",
    "The FILTER_PATTERNS tag specifies: filters per file pattern, each\n"
    "\"pattern=filter\".",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "FILTER_SOURCE_FILES",
    "Setting FILTER_SOURCE_FILES to YES enables: input filters applied to source\n"
    "listings too.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "FILTER_SOURCE_PATTERNS",
    "The FILTER_SOURCE_PATTERNS tag specifies: source-listing filters per\n"
    "pattern; a pattern with an empty filter is not filtered.\n"
    "This tag requires that the tag FILTER_SOURCE_FILES is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "FILTER_SOURCE_FILES"},
  {ConfigOption::O_String, "USE_MDFILE_AS_MAINPAGE",
    "The USE_MDFILE_AS_MAINPAGE tag specifies: Markdown input file whose contents\n"
    "become the main page.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Info, "Source Browser",
    "configuration options related to source browsing",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SOURCE_BROWSER",
    "Setting SOURCE_BROWSER to YES enables: source listings written and\n"
    "cross-referenced.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "INLINE_SOURCES",
    "Setting INLINE_SOURCES to YES enables: bodies of functions and classes shown\n"
    "in the documentation.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "STRIP_CODE_COMMENTS",
    "Setting STRIP_CODE_COMMENTS to YES enables: special comment blocks hidden in\n"
    "source listings.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "REFERENCED_BY_RELATION",
    "Setting REFERENCED_BY_RELATION to YES enables: each documented function\n"
    "lists the functions that reference it.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "REFERENCES_RELATION",
    "Setting REFERENCES_RELATION to YES enables: each documented function lists\n"
    "the entities it uses.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "REFERENCES_LINK_SOURCE",
    "Setting REFERENCES_LINK_SOURCE to YES enables: those lists link to source\n"
    "listings instead of documentation.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "USE_HTAGS",
    "Setting USE_HTAGS to YES enables: source references point to the output of\n"
    "the htags tool.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag SOURCE_BROWSER is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "SOURCE_BROWSER"},
  {ConfigOption::O_Bool, "VERBATIM_HEADERS",
    "Setting VERBATIM_HEADERS to YES enables: verbatim copy of the header of each\n"
    "class that names one.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Disabled, "CLANG_ASSISTED_PARSING",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Disabled, "CLANG_OPTIONS",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Info, "Index",
    "configuration options related to the alphabetical class index",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "ALPHABETICAL_INDEX",
    "Setting ALPHABETICAL_INDEX to YES enables: alphabetical index of all\n"
    "compounds.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Int, "COLS_IN_ALPHA_INDEX",
    "The COLS_IN_ALPHA_INDEX tag specifies: columns of that index.\n"
    "Minimum value: 1, maximum value: 20, default value: 5.\n"
    "This tag requires that the tag ALPHABETICAL_INDEX is set to YES.",
    nullptr, 1, 20, 5, 0, nullptr, "ALPHABETICAL_INDEX"},
  {ConfigOption::O_List, "IGNORE_PREFIX",
    "The IGNORE_PREFIX tag specifies: prefixes ignored when index entries are\n"
    "grouped.\n"
    "This tag requires that the tag ALPHABETICAL_INDEX is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "ALPHABETICAL_INDEX"},
  {ConfigOption::O_Info, "HTML",
    "configuration options related to the HTML output",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_HTML",
    "Setting GENERATE_HTML to YES enables: HTML output.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_String, "HTML_OUTPUT",
    "The HTML_OUTPUT tag specifies: HTML directory; a relative path is taken\n"
    "under OUTPUT_DIRECTORY.\n"
    "The default value is: html.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    "html", 0, 0, 0, 2, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "HTML_FILE_EXTENSION",
    "The HTML_FILE_EXTENSION tag specifies: file extension of HTML pages.\n"
    "The default value is: .html.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    ".html", 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "HTML_HEADER",
    "The HTML_HEADER tag specifies: user header template for every page.\n"
    "lumenta ends the run when the file does not exist.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "HTML_FOOTER",
    "The HTML_FOOTER tag specifies: user footer template for every page.\n"
    "lumenta ends the run when the file does not exist.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "HTML_STYLESHEET",
    "The HTML_STYLESHEET tag specifies: user style sheet used by every page.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "HTML_EXTRA_STYLESHEET",
    "The HTML_EXTRA_STYLESHEET tag specifies: additional style sheet included\n"
    "after the standard ones.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_List, "HTML_EXTRA_FILES",
    "The HTML_EXTRA_FILES tag specifies: extra files copied into the HTML\n"
    "directory.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Int, "HTML_COLORSTYLE_HUE",
    "The HTML_COLORSTYLE_HUE tag specifies: hue of the colour scheme, an angle on\n"
    "the colour wheel.\n"
    "Minimum value: 0, maximum value: 359, default value: 220.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 359, 220, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Int, "HTML_COLORSTYLE_SAT",
    "The HTML_COLORSTYLE_SAT tag specifies: saturation of the colour scheme (0\n"
    "greys only, 255 most vivid).\n"
    "Minimum value: 0, maximum value: 255, default value: 100.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 255, 100, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Int, "HTML_COLORSTYLE_GAMMA",
    "The HTML_COLORSTYLE_GAMMA tag specifies: gamma times 100 applied to\n"
    "luminance (100 unchanged).\n"
    "Minimum value: 40, maximum value: 240, default value: 80.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 40, 240, 80, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Bool, "HTML_TIMESTAMP",
    "Setting HTML_TIMESTAMP to YES enables: date and time of generation in each\n"
    "page footer.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Bool, "HTML_DYNAMIC_SECTIONS",
    "Setting HTML_DYNAMIC_SECTIONS to YES enables: sections that can be shown and\n"
    "hidden after loading.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Int, "HTML_INDEX_NUM_ENTRIES",
    "The HTML_INDEX_NUM_ENTRIES tag specifies: entries initially visible in tree\n"
    "indexes (0 fully expanded, 1 fully collapsed).\n"
    "Minimum value: 0, maximum value: 9999, default value: 100.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 9999, 100, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Bool, "GENERATE_DOCSET",
    "Setting GENERATE_DOCSET to YES enables: docset index files and their\n"
    "makefile.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "DOCSET_FEEDNAME",
    "The DOCSET_FEEDNAME tag specifies: name of the documentation feed.\n"
    "The default value is: Lumenta generated docs.\n"
    "This tag requires that the tag GENERATE_DOCSET is set to YES.",
    "Lumenta generated docs", 0, 0, 0, 0, nullptr, "GENERATE_DOCSET"},
  {ConfigOption::O_String, "DOCSET_BUNDLE_ID",
    "The DOCSET_BUNDLE_ID tag specifies: identifier of the documentation set\n"
    "bundle.\n"
    "The default value is: org.lumenta.Project.\n"
    "This tag requires that the tag GENERATE_DOCSET is set to YES.",
    "org.lumenta.Project", 0, 0, 0, 0, nullptr, "GENERATE_DOCSET"},
  {ConfigOption::O_String, "DOCSET_PUBLISHER_ID",
    "The DOCSET_PUBLISHER_ID tag specifies: identifier of the publisher.\n"
    "The default value is: org.lumenta.Publisher.\n"
    "This tag requires that the tag GENERATE_DOCSET is set to YES.",
    "org.lumenta.Publisher", 0, 0, 0, 0, nullptr, "GENERATE_DOCSET"},
  {ConfigOption::O_String, "DOCSET_PUBLISHER_NAME",
    "The DOCSET_PUBLISHER_NAME tag specifies: name of the publisher.\n"
    "The default value is: Publisher.\n"
    "This tag requires that the tag GENERATE_DOCSET is set to YES.",
    "Publisher", 0, 0, 0, 0, nullptr, "GENERATE_DOCSET"},
  {ConfigOption::O_Bool, "GENERATE_HTMLHELP",
    "Setting GENERATE_HTMLHELP to YES enables: HTML Help project, contents and\n"
    "index files.\n"
    "The tree view and the search engine are switched off when this is set.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "CHM_FILE",
    "The CHM_FILE tag specifies: name of the compiled help file.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_HTMLHELP"},
  {ConfigOption::O_String, "HHC_LOCATION",
    "The HHC_LOCATION tag specifies: path of the HTML Help compiler; run when\n"
    "set.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_HTMLHELP"},
  {ConfigOption::O_Bool, "GENERATE_CHI",
    "Setting GENERATE_CHI to YES enables: separate index file beside the compiled\n"
    "help file.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTMLHELP"},
  {ConfigOption::O_String, "CHM_INDEX_ENCODING",
    "The CHM_INDEX_ENCODING tag specifies: character set of the HTML Help index,\n"
    "contents and project file.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTMLHELP"},
  {ConfigOption::O_Bool, "BINARY_TOC",
    "Setting BINARY_TOC to YES enables: binary table of contents in the compiled\n"
    "help file.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTMLHELP"},
  {ConfigOption::O_Bool, "TOC_EXPAND",
    "Setting TOC_EXPAND to YES enables: group members added to the help contents\n"
    "and the tree view.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTMLHELP"},
  {ConfigOption::O_Bool, "GENERATE_QHP",
    "Setting GENERATE_QHP to YES enables: help project file (.qhp) for the\n"
    "qhelpgenerator tool.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "QCH_FILE",
    "The QCH_FILE tag specifies: name of the compressed help file, relative to\n"
    "the HTML directory.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_QHP is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_QHP"},
  {ConfigOption::O_String, "QHP_NAMESPACE",
    "The QHP_NAMESPACE tag specifies: namespace of the help project.\n"
    "The default value is: org.lumenta.Project.\n"
    "This tag requires that the tag GENERATE_QHP is set to YES.",
    "org.lumenta.Project", 0, 0, 0, 0, nullptr, "GENERATE_QHP"},
  {ConfigOption::O_String, "QHP_VIRTUAL_FOLDER",
    "The QHP_VIRTUAL_FOLDER tag specifies: virtual folder of the help project.\n"
    "The default value is: doc.\n"
    "This tag requires that the tag GENERATE_QHP is set to YES.",
    "doc", 0, 0, 0, 0, nullptr, "GENERATE_QHP"},
  {ConfigOption::O_String, "QHP_CUST_FILTER_NAME",
    "The QHP_CUST_FILTER_NAME tag specifies: name of a custom filter.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_QHP is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_QHP"},
  {ConfigOption::O_String, "QHP_CUST_FILTER_ATTRS",
    "The QHP_CUST_FILTER_ATTRS tag specifies: attributes of the custom filter.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_QHP is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_QHP"},
  {ConfigOption::O_String, "QHP_SECT_FILTER_ATTRS",
    "The QHP_SECT_FILTER_ATTRS tag specifies: filter attributes of the project's\n"
    "filter section.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_QHP is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_QHP"},
  {ConfigOption::O_String, "QHG_LOCATION",
    "The QHG_LOCATION tag specifies: path of qhelpgenerator; run when set.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_QHP is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_QHP"},
  {ConfigOption::O_Bool, "GENERATE_ECLIPSEHELP",
    "Setting GENERATE_ECLIPSEHELP to YES enables: index files of an Eclipse help\n"
    "plug-in.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "ECLIPSE_DOC_ID",
    "The ECLIPSE_DOC_ID tag specifies: identifier of that plug-in.\n"
    "The default value is: org.lumenta.Project.\n"
    "This tag requires that the tag GENERATE_ECLIPSEHELP is set to YES.",
    "org.lumenta.Project", 0, 0, 0, 0, nullptr, "GENERATE_ECLIPSEHELP"},
  {ConfigOption::O_Bool, "DISABLE_INDEX",
    "Setting DISABLE_INDEX to YES enables: condensed index (tabs) at the top of\n"
    "each page switched off.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Bool, "GENERATE_TREEVIEW",
    "Setting GENERATE_TREEVIEW to YES enables: side panel with a tree index.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Int, "ENUM_VALUES_PER_LINE",
    "The ENUM_VALUES_PER_LINE tag specifies: enum values per line in overviews; 0\n"
    "hides them.\n"
    "Minimum value: 0, maximum value: 20, default value: 4.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 20, 4, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Int, "TREEVIEW_WIDTH",
    "The TREEVIEW_WIDTH tag specifies: initial width of the tree panel in pixels.\n"
    "Minimum value: 0, maximum value: 1500, default value: 250.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 1500, 250, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Bool, "EXT_LINKS_IN_WINDOW",
    "Setting EXT_LINKS_IN_WINDOW to YES enables: links to symbols from tag files\n"
    "open in a separate window.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Int, "FORMULA_FONTSIZE",
    "The FORMULA_FONTSIZE tag specifies: font size of formula images.\n"
    "Minimum value: 8, maximum value: 50, default value: 10.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 8, 50, 10, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Bool, "FORMULA_TRANSPARENT",
    "Setting FORMULA_TRANSPARENT to YES enables: transparent formula images.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Bool, "USE_MATHJAX",
    "Setting USE_MATHJAX to YES enables: formulas rendered by MathJax instead of\n"
    "images.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Enum, "MATHJAX_FORMAT",
    "The MATHJAX_FORMAT tag specifies: MathJax output format.\n"
    "Possible values are: HTML-CSS, NativeMML and SVG.\n"
    "The default value is: HTML-CSS.\n"
    "This tag requires that the tag USE_MATHJAX is set to YES.",
    "HTML-CSS", 0, 0, 0, 0, k_values_MATHJAX_FORMAT, "USE_MATHJAX"},
  {ConfigOption::O_String, "MATHJAX_RELPATH",
    "The MATHJAX_RELPATH tag specifies: location of MathJax, relative to the HTML\n"
    "directory.\n"
    "The default value is: https://cdn.jsdelivr.net/npm/mathjax@2.\n"
    "This tag requires that the tag USE_MATHJAX is set to YES.",
    "https://cdn.jsdelivr.net/npm/mathjax@2", 0, 0, 0, 0, nullptr, "USE_MATHJAX"},
  {ConfigOption::O_List, "MATHJAX_EXTENSIONS",
    "The MATHJAX_EXTENSIONS tag specifies: MathJax extensions to enable.\n"
    "This tag requires that the tag USE_MATHJAX is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "USE_MATHJAX"},
  {ConfigOption::O_String, "MATHJAX_CODEFILE",
    "The MATHJAX_CODEFILE tag specifies: file of script code run when MathJax\n"
    "starts.\n"
    "lumenta ends the run when USE_MATHJAX is set and the file does not exist.\n"
    "The default value is empty.\n"
    "This tag requires that the tag USE_MATHJAX is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "USE_MATHJAX"},
  {ConfigOption::O_Bool, "SEARCHENGINE",
    "Setting SEARCHENGINE to YES enables: search box in the HTML output.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Bool, "SERVER_BASED_SEARCH",
    "Setting SERVER_BASED_SEARCH to YES enables: search through a web server\n"
    "instead of a script in the page.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag SEARCHENGINE is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "SEARCHENGINE"},
  {ConfigOption::O_Bool, "EXTERNAL_SEARCH",
    "Setting EXTERNAL_SEARCH to YES enables: search data written for an external\n"
    "indexer instead of the server script.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag SEARCHENGINE is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "SEARCHENGINE"},
  {ConfigOption::O_String, "SEARCHENGINE_URL",
    "The SEARCHENGINE_URL tag specifies: address of the external search engine.\n"
    "The default value is empty.\n"
    "This tag requires that the tag SEARCHENGINE is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "SEARCHENGINE"},
  {ConfigOption::O_String, "SEARCHDATA_FILE",
    "The SEARCHDATA_FILE tag specifies: file of unindexed search data.\n"
    "The default value is: searchdata.xml.\n"
    "This tag requires that the tag SEARCHENGINE is set to YES.",
    "searchdata.xml", 0, 0, 0, 1, nullptr, "SEARCHENGINE"},
  {ConfigOption::O_String, "EXTERNAL_SEARCH_ID",
    "The EXTERNAL_SEARCH_ID tag specifies: identifier of this project in the\n"
    "external index.\n"
    "The default value is empty.\n"
    "This tag requires that the tag SEARCHENGINE is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "SEARCHENGINE"},
  {ConfigOption::O_List, "EXTRA_SEARCH_MAPPINGS",
    "The EXTRA_SEARCH_MAPPINGS tag specifies: other projects in the same index,\n"
    "each an identifier, \"=\" and a location.\n"
    "This tag requires that the tag SEARCHENGINE is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "SEARCHENGINE"},
  {ConfigOption::O_Info, "LaTeX",
    "configuration options related to the LaTeX output",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_LATEX",
    "Setting GENERATE_LATEX to YES enables: LaTeX output.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_String, "LATEX_OUTPUT",
    "The LATEX_OUTPUT tag specifies: LaTeX directory; a relative path is taken\n"
    "under OUTPUT_DIRECTORY.\n"
    "The default value is: latex.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    "latex", 0, 0, 0, 2, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_String, "LATEX_CMD_NAME",
    "The LATEX_CMD_NAME tag specifies: LaTeX command.\n"
    "The default value is: latex.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    "latex", 0, 0, 0, 1, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_String, "MAKEINDEX_CMD_NAME",
    "The MAKEINDEX_CMD_NAME tag specifies: index-building command.\n"
    "The default value is: makeindex.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    "makeindex", 0, 0, 0, 1, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_Bool, "COMPACT_LATEX",
    "Setting COMPACT_LATEX to YES enables: more compact LaTeX documents.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_Enum, "PAPER_TYPE",
    "The PAPER_TYPE tag specifies: paper size.\n"
    "The value a4wide is accepted as well.\n"
    "Possible values are: a4, letter, legal and executive.\n"
    "The default value is: a4.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    "a4", 0, 0, 0, 0, k_values_PAPER_TYPE, "GENERATE_LATEX"},
  {ConfigOption::O_List, "EXTRA_PACKAGES",
    "The EXTRA_PACKAGES tag specifies: extra LaTeX packages.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_String, "LATEX_HEADER",
    "The LATEX_HEADER tag specifies: user header, everything up to the first\n"
    "chapter.\n"
    "lumenta ends the run when the file does not exist.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_String, "LATEX_FOOTER",
    "The LATEX_FOOTER tag specifies: user footer, everything after the last\n"
    "chapter.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_List, "LATEX_EXTRA_FILES",
    "The LATEX_EXTRA_FILES tag specifies: extra files copied into the LaTeX\n"
    "directory.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_Bool, "PDF_HYPERLINKS",
    "Setting PDF_HYPERLINKS to YES enables: hyperlinks instead of page\n"
    "references, for PDF.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_Bool, "USE_PDFLATEX",
    "Setting USE_PDFLATEX to YES enables: pdflatex used in the generated\n"
    "makefile.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_Bool, "LATEX_BATCHMODE",
    "Setting LATEX_BATCHMODE to YES enables: batch mode command in the generated\n"
    "files.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_Bool, "LATEX_HIDE_INDICES",
    "Setting LATEX_HIDE_INDICES to YES enables: index chapters left out.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_Bool, "LATEX_SOURCE_CODE",
    "Setting LATEX_SOURCE_CODE to YES enables: highlighted source code in the\n"
    "LaTeX output.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_String, "LATEX_BIB_STYLE",
    "The LATEX_BIB_STYLE tag specifies: bibliography style.\n"
    "The default value is: plain.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    "plain", 0, 0, 0, 0, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_Info, "RTF",
    "configuration options related to the RTF output",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_RTF",
    "Setting GENERATE_RTF to YES enables: RTF output.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "RTF_OUTPUT",
    "The RTF_OUTPUT tag specifies: RTF directory; a relative path is taken under\n"
    "OUTPUT_DIRECTORY.\n"
    "The default value is: rtf.\n"
    "This tag requires that the tag GENERATE_RTF is set to YES.",
    "rtf", 0, 0, 0, 2, nullptr, "GENERATE_RTF"},
  {ConfigOption::O_Bool, "COMPACT_RTF",
    "Setting COMPACT_RTF to YES enables: more compact RTF documents.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_RTF is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_RTF"},
  {ConfigOption::O_Bool, "RTF_HYPERLINKS",
    "Setting RTF_HYPERLINKS to YES enables: hyperlink fields instead of page\n"
    "references.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_RTF is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_RTF"},
  {ConfigOption::O_String, "RTF_STYLESHEET_FILE",
    "The RTF_STYLESHEET_FILE tag specifies: file of style sheet definitions.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_RTF is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_RTF"},
  {ConfigOption::O_String, "RTF_EXTENSIONS_FILE",
    "The RTF_EXTENSIONS_FILE tag specifies: file of variables for the RTF\n"
    "document.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_RTF is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_RTF"},
  {ConfigOption::O_Info, "Man",
    "configuration options related to the man page output",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_MAN",
    "Setting GENERATE_MAN to YES enables: man pages.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "MAN_OUTPUT",
    "The MAN_OUTPUT tag specifies: man directory; a relative path is taken under\n"
    "OUTPUT_DIRECTORY.\n"
    "The default value is: man.\n"
    "This tag requires that the tag GENERATE_MAN is set to YES.",
    "man", 0, 0, 0, 2, nullptr, "GENERATE_MAN"},
  {ConfigOption::O_String, "MAN_EXTENSION",
    "The MAN_EXTENSION tag specifies: extension (section) of man pages.\n"
    "The default value is: .3.\n"
    "This tag requires that the tag GENERATE_MAN is set to YES.",
    ".3", 0, 0, 0, 0, nullptr, "GENERATE_MAN"},
  {ConfigOption::O_Bool, "MAN_LINKS",
    "Setting MAN_LINKS to YES enables: one extra file per documented entity that\n"
    "sources the real page.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_MAN is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_MAN"},
  {ConfigOption::O_Info, "XML",
    "configuration options related to the XML output",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_XML",
    "Setting GENERATE_XML to YES enables: XML output.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "XML_OUTPUT",
    "The XML_OUTPUT tag specifies: XML directory; a relative path is taken under\n"
    "OUTPUT_DIRECTORY.\n"
    "The default value is: xml.\n"
    "This tag requires that the tag GENERATE_XML is set to YES.",
    "xml", 0, 0, 0, 2, nullptr, "GENERATE_XML"},
  {ConfigOption::O_String, "XML_SCHEMA",
    "The XML_SCHEMA tag specifies: schema named in the XML files.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_XML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_XML"},
  {ConfigOption::O_String, "XML_DTD",
    "The XML_DTD tag specifies: DTD named in the XML files.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_XML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_XML"},
  {ConfigOption::O_Bool, "XML_PROGRAMLISTING",
    "Setting XML_PROGRAMLISTING to YES enables: program listings in the XML\n"
    "output.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag GENERATE_XML is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "GENERATE_XML"},
  {ConfigOption::O_Info, "Docbook",
    "configuration options related to the DOCBOOK output",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_DOCBOOK",
    "Setting GENERATE_DOCBOOK to YES enables: DocBook output.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "DOCBOOK_OUTPUT",
    "The DOCBOOK_OUTPUT tag specifies: DocBook directory; a relative path is\n"
    "taken under OUTPUT_DIRECTORY.\n"
    "The default value is: docbook.\n"
    "This tag requires that the tag GENERATE_DOCBOOK is set to YES.",
    "docbook", 0, 0, 0, 2, nullptr, "GENERATE_DOCBOOK"},
  {ConfigOption::O_Info, "DEF",
    "configuration options for the AutoGen Definitions output",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_AUTOGEN_DEF",
    "Setting GENERATE_AUTOGEN_DEF to YES enables: AutoGen definitions file.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Info, "PerlMod",
    "configuration options related to the Perl module output",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_PERLMOD",
    "Setting GENERATE_PERLMOD to YES enables: Perl module output.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "PERLMOD_LATEX",
    "Setting PERLMOD_LATEX to YES enables: makefile rules, Perl scripts and LaTeX\n"
    "for PDF and DVI from the Perl module.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_PERLMOD is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_PERLMOD"},
  {ConfigOption::O_Bool, "PERLMOD_PRETTY",
    "Setting PERLMOD_PRETTY to YES enables: Perl module formatted for human\n"
    "readers.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag GENERATE_PERLMOD is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "GENERATE_PERLMOD"},
  {ConfigOption::O_String, "PERLMOD_MAKEVAR_PREFIX",
    "The PERLMOD_MAKEVAR_PREFIX tag specifies: prefix of the make variables in\n"
    "the generated rules file.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_PERLMOD is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_PERLMOD"},
  {ConfigOption::O_Info, "Preprocessor",
    "Configuration options related to the preprocessor",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "ENABLE_PREPROCESSING",
    "Setting ENABLE_PREPROCESSING to YES enables: preprocessor directives\n"
    "evaluated.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "MACRO_EXPANSION",
    "Setting MACRO_EXPANSION to YES enables: macro names expanded (NO:\n"
    "conditional compilation only).\n"
    "The default value is: NO.\n"
    "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "ENABLE_PREPROCESSING"},
  {ConfigOption::O_Bool, "EXPAND_ONLY_PREDEF",
    "Setting EXPAND_ONLY_PREDEF to YES enables: expansion limited to the macros\n"
    "of PREDEFINED and EXPAND_AS_DEFINED.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "ENABLE_PREPROCESSING"},
  {ConfigOption::O_Bool, "SEARCH_INCLUDES",
    "Setting SEARCH_INCLUDES to YES enables: included files searched along\n"
    "INCLUDE_PATH.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "ENABLE_PREPROCESSING"},
  {ConfigOption::O_List, "INCLUDE_PATH",
    "The INCLUDE_PATH tag specifies: directories of include files that are not\n"
    "input.\n"
    "This tag requires that the tag SEARCH_INCLUDES is set to YES.",
    nullptr, 0, 0, 0, 2, nullptr, "SEARCH_INCLUDES"},
  {ConfigOption::O_List, "INCLUDE_FILE_PATTERNS",
    "The INCLUDE_FILE_PATTERNS tag specifies: wildcard patterns of header files\n"
    "there; empty: FILE_PATTERNS.\n"
    "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "ENABLE_PREPROCESSING"},
  {ConfigOption::O_List, "PREDEFINED",
    "The PREDEFINED tag specifies: macros defined before preprocessing, each\n"
    "\"name\" or \"name=definition\".\n"
    "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "ENABLE_PREPROCESSING"},
  {ConfigOption::O_List, "EXPAND_AS_DEFINED",
    "The EXPAND_AS_DEFINED tag specifies: macros expanded with the definition\n"
    "found in the sources.\n"
    "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "ENABLE_PREPROCESSING"},
  {ConfigOption::O_Bool, "SKIP_FUNCTION_MACROS",
    "Setting SKIP_FUNCTION_MACROS to YES enables: lone upper-case function-like\n"
    "macro calls without a semicolon removed.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "ENABLE_PREPROCESSING"},
  {ConfigOption::O_Info, "External",
    "Configuration::additions related to external references",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "TAGFILES",
    "The TAGFILES tag specifies: tag files to read, each optionally followed by\n"
    "\"=\" and the location of its documentation.",
    nullptr, 0, 0, 0, 1, nullptr, nullptr},
  {ConfigOption::O_String, "GENERATE_TAGFILE",
    "The GENERATE_TAGFILE tag specifies: tag file to write.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 1, nullptr, nullptr},
  {ConfigOption::O_Bool, "ALLEXTERNALS",
    "Setting ALLEXTERNALS to YES enables: all external classes listed in the\n"
    "class index.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTERNAL_GROUPS",
    "Setting EXTERNAL_GROUPS to YES enables: external groups listed in the\n"
    "modules index.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTERNAL_PAGES",
    "Setting EXTERNAL_PAGES to YES enables: external pages listed in the related\n"
    "pages index.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_String, "PERL_PATH",
    "The PERL_PATH tag specifies: path of the perl interpreter.\n"
    "The default value is: /usr/bin/perl.",
    "/usr/bin/perl", 0, 0, 0, 2, nullptr, nullptr},
  {ConfigOption::O_Info, "Dot",
    "Configuration options related to the dot tool",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "CLASS_DIAGRAMS",
    "Setting CLASS_DIAGRAMS to YES enables: built-in inheritance diagrams.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_String, "MSCGEN_PATH",
    "The MSCGEN_PATH tag specifies: directory of the mscgen tool; empty: the\n"
    "search path.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "HIDE_UNDOC_RELATIONS",
    "Setting HIDE_UNDOC_RELATIONS to YES enables: relations to undocumented\n"
    "targets hidden in graphs.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "HAVE_DOT",
    "Setting HAVE_DOT to YES enables: the dot tool is available.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Int, "DOT_NUM_THREADS",
    "The DOT_NUM_THREADS tag specifies: parallel dot runs; 0: taken from the\n"
    "processor count.\n"
    "The value 0 means one more than the number of processors.\n"
    "Minimum value: 0, maximum value: 32, default value: 0.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 32, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_String, "DOT_FONTNAME",
    "The DOT_FONTNAME tag specifies: font of dot graphs.\n"
    "lumenta does not ship a font of its own.\n"
    "The default value is: Helvetica.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    "Helvetica", 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Int, "DOT_FONTSIZE",
    "The DOT_FONTSIZE tag specifies: font size of dot graphs, in points.\n"
    "Minimum value: 4, maximum value: 24, default value: 10.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 4, 24, 10, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_String, "DOT_FONTPATH",
    "The DOT_FONTPATH tag specifies: directory where dot finds the font.\n"
    "The default value is empty.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "CLASS_GRAPH",
    "Setting CLASS_GRAPH to YES enables: inheritance graph per class.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "COLLABORATION_GRAPH",
    "Setting COLLABORATION_GRAPH to YES enables: collaboration graph per class.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "GROUP_GRAPHS",
    "Setting GROUP_GRAPHS to YES enables: dependency graph per group.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "UML_LOOK",
    "Setting UML_LOOK to YES enables: UML-like graph style.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Int, "UML_LIMIT_NUM_FIELDS",
    "The UML_LIMIT_NUM_FIELDS tag specifies: fields and methods shown per kind in\n"
    "a UML node; 0: no limit.\n"
    "Minimum value: 0, maximum value: 100, default value: 10.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 100, 10, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "TEMPLATE_RELATIONS",
    "Setting TEMPLATE_RELATIONS to YES enables: relations between templates and\n"
    "their instances in graphs.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "INCLUDE_GRAPH",
    "Setting INCLUDE_GRAPH to YES enables: include graph per file.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "INCLUDED_BY_GRAPH",
    "Setting INCLUDED_BY_GRAPH to YES enables: included-by graph per header.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "CALL_GRAPH",
    "Setting CALL_GRAPH to YES enables: call graph per function.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "CALLER_GRAPH",
    "Setting CALLER_GRAPH to YES enables: caller graph per function.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "GRAPHICAL_HIERARCHY",
    "Setting GRAPHICAL_HIERARCHY to YES enables: graphical class hierarchy.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "DIRECTORY_GRAPH",
    "Setting DIRECTORY_GRAPH to YES enables: directory dependency graphs.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Enum, "DOT_IMAGE_FORMAT",
    "The DOT_IMAGE_FORMAT tag specifies: image format of dot output.\n"
    "Possible values are: png, jpg, gif and svg.\n"
    "The default value is: png.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    "png", 0, 0, 0, 0, k_values_DOT_IMAGE_FORMAT, "HAVE_DOT"},
  {ConfigOption::O_Bool, "INTERACTIVE_SVG",
    "Setting INTERACTIVE_SVG to YES enables: SVG images that can be zoomed and\n"
    "panned.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_String, "DOT_PATH",
    "The DOT_PATH tag specifies: directory of the dot tool; empty: the search\n"
    "path.\n"
    "The value may also name the dot program itself.\n"
    "The default value is empty.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 2, nullptr, "HAVE_DOT"},
  {ConfigOption::O_List, "DOTFILE_DIRS",
    "The DOTFILE_DIRS tag specifies: directories of dot files.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 2, nullptr, "HAVE_DOT"},
  {ConfigOption::O_List, "MSCFILE_DIRS",
    "The MSCFILE_DIRS tag specifies: directories of msc files.",
    nullptr, 0, 0, 0, 2, nullptr, nullptr},
  {ConfigOption::O_Int, "DOT_GRAPH_MAX_NODES",
    "The DOT_GRAPH_MAX_NODES tag specifies: node budget of a graph.\n"
    "Minimum value: 0, maximum value: 10000, default value: 50.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 10000, 50, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Int, "MAX_DOT_GRAPH_DEPTH",
    "The MAX_DOT_GRAPH_DEPTH tag specifies: depth limit of a graph; 0: none.\n"
    "The value 0 stands for no limit (1000).\n"
    "Minimum value: 0, maximum value: 1000, default value: 0.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 1000, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "DOT_TRANSPARENT",
    "Setting DOT_TRANSPARENT to YES enables: transparent graph background.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "DOT_MULTI_TARGETS",
    "Setting DOT_MULTI_TARGETS to YES enables: several output files per dot run.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "GENERATE_LEGEND",
    "Setting GENERATE_LEGEND to YES enables: legend page for the graphs.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "DOT_CLEANUP",
    "Setting DOT_CLEANUP to YES enables: intermediate dot files removed.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Obsolete, "USE_WINDOWS_ENCODING",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Obsolete, "DETAILS_AT_TOP",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Obsolete, "QTHELP_FILE",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Obsolete, "QTHELP_CONFIG",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Obsolete, "LUMENTA2QTHELP_LOC",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Obsolete, "MAX_DOT_GRAPH_WIDTH",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Obsolete, "MAX_DOT_GRAPH_HEIGHT",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Obsolete, "CGI_NAME",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Obsolete, "CGI_URL",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Obsolete, "DOC_URL",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Obsolete, "DOC_ABSPATH",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Obsolete, "BIN_ABSPATH",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Obsolete, "EXT_DOC_PATHS",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Obsolete, "USE_INLINE_TREES",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Obsolete, "SHOW_DIRECTORIES",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Obsolete, "HTML_ALIGN_MEMBERS",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Obsolete, "SYMBOL_CACHE_SIZE",
    nullptr,
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
};

const int g_configOptionDefCount = sizeof(g_configOptionDefs) / sizeof(g_configOptionDefs[0]);

void addConfigOptions(Config *cfg)
{
  const bool caseSense = portable_fileSystemIsCaseSensitive();
  for (int i = 0; i < g_configOptionDefCount; i++)
  {
    const ConfigOptionDef &d = g_configOptionDefs[i];
    ConfigOption *opt = nullptr;
    switch (d.kind)
    {
      case ConfigOption::O_Info:
        opt = cfg->addInfo(d.name, d.doc);
        break;
      case ConfigOption::O_String:
      {
        ConfigString *cs = cfg->addString(d.name, d.doc);
        if (d.defText) cs->setDefaultValue(d.defText);
        if (d.widget) cs->setWidgetType(static_cast<ConfigString::WidgetType>(d.widget));
        opt = cs;
        break;
      }
      case ConfigOption::O_List:
      {
        ConfigList *cl = cfg->addList(d.name, d.doc);
        if (d.widget) cl->setWidgetType(static_cast<ConfigList::WidgetType>(d.widget));
        opt = cl;
        break;
      }
      case ConfigOption::O_Enum:
      {
        ConfigEnum *ce = cfg->addEnum(d.name, d.doc, d.defText);
        for (const char *const *v = d.values; v && *v; v++) ce->addValue(*v);
        opt = ce;
        break;
      }
      case ConfigOption::O_Int:
        opt = cfg->addInt(d.name, d.doc, d.minVal, d.maxVal, d.defInt);
        break;
      case ConfigOption::O_Bool:
        opt = cfg->addBool(d.name, d.doc,
                           d.defInt == kPlatformCaseSense ? caseSense : d.defInt != 0);
        break;
      case ConfigOption::O_Obsolete:
        opt = cfg->addObsolete(d.name);
        break;
      case ConfigOption::O_Disabled:
        opt = cfg->addDisabled(d.name);
        break;
    }
    if (opt && d.depends) opt->addDependency(d.depends);
  }
}
