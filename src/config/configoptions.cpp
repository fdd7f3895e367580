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
    "If the GENERATE_HTML tag is set to YES, lumenta writes the documentation as\n"
    "HTML pages: the main page index.html, a page per class, namespace, file,\n"
    "group and related page, the lists and indexes, and the style sheets, scripts\n"
    "and images they use. Set it to NO when you only want a tag file\n"
    "(GENERATE_TAGFILE) or another format; the other options of this section then\n"
    "have no effect.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_String, "HTML_OUTPUT",
    "The HTML_OUTPUT tag names the directory that receives the HTML pages. A\n"
    "relative path is taken below OUTPUT_DIRECTORY, an absolute path is used as it\n"
    "is. The directory is created when it does not exist; when that fails, lumenta\n"
    "ends the run. Open index.html in this directory to read the result.\n"
    "The default value is: html.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    "html", 0, 0, 0, 2, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "HTML_FILE_EXTENSION",
    "The HTML_FILE_EXTENSION tag sets the file name extension, with its leading\n"
    "dot, of every HTML page lumenta writes, for example .htm or .xhtml; the links\n"
    "between the pages use it as well. An empty value falls back to .html.\n"
    "The default value is: .html.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    ".html", 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "HTML_HEADER",
    "The HTML_HEADER tag names a file whose text replaces the built-in header at\n"
    "the top of every HTML page, for example to add a banner, meta tags or scripts\n"
    "of your own. To start from the built-in header, footer and style sheet, let\n"
    "lumenta write them and edit the copies:\n"
    "    lumenta -w html header.html footer.html stylesheet.css\n"
    "In the file these keywords are replaced for each page: $title (the page\n"
    "title), $projectname, $projectnumber, $projectbrief, $projectlogo, $relpath^\n"
    "(the path from the page to the HTML directory; put it in front of links to\n"
    "files there, as in $relpath^lumenta.css), $stylesheet, $extrastylesheet,\n"
    "$treeview, $search, $searchbox, $mathjax, $date, $datetime, $year and\n"
    "$lumentaversion. A part between <!--BEGIN NAME--> and <!--END NAME--> stays\n"
    "only when NAME is set (GENERATE_TREEVIEW, SEARCHENGINE, DISABLE_INDEX,\n"
    "PROJECT_NAME, PROJECT_NUMBER, PROJECT_BRIEF or PROJECT_LOGO); one between\n"
    "<!--BEGIN !NAME--> and <!--END !NAME--> stays only when it is not. Write the\n"
    "starting point again after upgrading lumenta, since the built-in header may\n"
    "change. lumenta ends the run when the file does not exist.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "HTML_FOOTER",
    "The HTML_FOOTER tag names a file whose text replaces the built-in footer at\n"
    "the end of every HTML page. It takes the keywords and conditional blocks\n"
    "described at HTML_HEADER, among them $generatedby (the \"Generated by\" line,\n"
    "with the date and time when HTML_TIMESTAMP is YES), $datetime and\n"
    "$lumentaversion. The command\n"
    "    lumenta -w html header.html footer.html stylesheet.css\n"
    "writes the built-in footer as a starting point. lumenta ends the run when the\n"
    "file does not exist.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "HTML_STYLESHEET",
    "The HTML_STYLESHEET tag names a cascading style sheet that replaces the\n"
    "built-in one (lumenta.css) on every HTML page; it is copied into the HTML\n"
    "directory under its own file name. As it has to provide every rule the pages\n"
    "use, start from the sheet that\n"
    "    lumenta -w html header.html footer.html stylesheet.css\n"
    "writes. To change only a few rules, leave this tag empty and use\n"
    "HTML_EXTRA_STYLESHEET. When the file does not exist, lumenta reports it and\n"
    "the pages keep the built-in style sheet.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "HTML_EXTRA_STYLESHEET",
    "The HTML_EXTRA_STYLESHEET tag names a style sheet of your own that every HTML\n"
    "page loads after the standard ones, so its rules override theirs; this is the\n"
    "easy way to change colours, fonts or sizes without copying the whole built-in\n"
    "sheet. The file is copied into the HTML directory under its own file name,\n"
    "for example\n"
    "    HTML_EXTRA_STYLESHEET = my_colours.css\n"
    "When the file does not exist, lumenta reports it and the pages go without it.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_List, "HTML_EXTRA_FILES",
    "The HTML_EXTRA_FILES tag lists further files, such as images or scripts that\n"
    "your header, footer or documentation refers to, that lumenta copies into the\n"
    "HTML directory, each under its own file name (directories are dropped). Refer\n"
    "to them from a header or footer with $relpath^ and the file name. A file that\n"
    "does not exist is reported and skipped.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Int, "HTML_COLORSTYLE_HUE",
    "The HTML_COLORSTYLE_HUE tag sets the hue of the colours with which lumenta\n"
    "tints the style sheets and images of the HTML output, as an angle on the\n"
    "colour wheel: 0 is red, 60 yellow, 120 green, 180 cyan, 240 blue and 300\n"
    "purple. The default 220 gives the usual blue. HTML_COLORSTYLE_SAT and\n"
    "HTML_COLORSTYLE_GAMMA set the strength and the brightness of the tint.\n"
    "Minimum value: 0, maximum value: 359, default value: 220.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 359, 220, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Int, "HTML_COLORSTYLE_SAT",
    "The HTML_COLORSTYLE_SAT tag sets how strongly the HTML output is tinted with\n"
    "the hue of HTML_COLORSTYLE_HUE: 0 gives plain greys, 255 the most vivid\n"
    "colours, and values in between anything from pale to intense.\n"
    "Minimum value: 0, maximum value: 255, default value: 100.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 255, 100, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Int, "HTML_COLORSTYLE_GAMMA",
    "The HTML_COLORSTYLE_GAMMA tag sets the gamma correction, in percent, applied\n"
    "to the lightness of the colours of the HTML output: 100 leaves it unchanged,\n"
    "values below 100 make the output lighter and values above 100 darker. With\n"
    "the default 80 the output is a little lighter than the stored colours.\n"
    "Minimum value: 40, maximum value: 240, default value: 80.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 40, 240, 80, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Bool, "HTML_TIMESTAMP",
    "If the HTML_TIMESTAMP tag is set to YES, the footer of every HTML page says\n"
    "when it was generated, with date and time; with NO it says only by which\n"
    "program. NO makes repeated runs on the same input write the same pages, which\n"
    "helps when the output is kept under version control or compared.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Bool, "HTML_DYNAMIC_SECTIONS",
    "If the HTML_DYNAMIC_SECTIONS tag is set to YES, the sections of a page that\n"
    "hold diagrams and graphs will start collapsed, and the reader opens or closes\n"
    "each one by clicking its heading; this needs a browser with JavaScript. With\n"
    "NO these sections are always shown in full. Diagrams and graphs are not drawn\n"
    "yet, so for now the tag changes no page.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Int, "HTML_INDEX_NUM_ENTRIES",
    "The HTML_INDEX_NUM_ENTRIES tag sets how many rows the tree-like indexes (the\n"
    "class list, the file list and the like) show when a page opens: lumenta opens\n"
    "as many levels of the tree as fit within this number of rows, and the reader\n"
    "opens the rest by clicking. 0 opens every level; 1 shows only the top level,\n"
    "as does any number smaller than the top level's row count. Larger values open\n"
    "more levels.\n"
    "Minimum value: 0, maximum value: 9999, default value: 100.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 9999, 100, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Bool, "GENERATE_DOCSET",
    "If the GENERATE_DOCSET tag is set to YES, lumenta also writes the index files\n"
    "of a documentation set for Apple's Xcode into the HTML directory, together\n"
    "with a Makefile. Running make in that directory then builds the set with\n"
    "Apple's docset tools (which must be installed) and make install copies it\n"
    "where Xcode finds it. DOCSET_FEEDNAME, DOCSET_BUNDLE_ID, DOCSET_PUBLISHER_ID\n"
    "and DOCSET_PUBLISHER_NAME describe the set.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "DOCSET_FEEDNAME",
    "The DOCSET_FEEDNAME tag sets the name of the documentation feed that the\n"
    "documentation set belongs to. Xcode groups the sets of one feed under this\n"
    "title, so several projects can share one feed name.\n"
    "The default value is: Lumenta generated docs.\n"
    "This tag requires that the tag GENERATE_DOCSET is set to YES.",
    "Lumenta generated docs", 0, 0, 0, 0, nullptr, "GENERATE_DOCSET"},
  {ConfigOption::O_String, "DOCSET_BUNDLE_ID",
    "The DOCSET_BUNDLE_ID tag sets the unique identifier of the documentation set\n"
    "in reverse domain name form, for example com.mycompany.MyDocSet. It also\n"
    "names the bundle that make builds (com.mycompany.MyDocSet.docset). Give every\n"
    "project its own identifier.\n"
    "The default value is: org.lumenta.Project.\n"
    "This tag requires that the tag GENERATE_DOCSET is set to YES.",
    "org.lumenta.Project", 0, 0, 0, 0, nullptr, "GENERATE_DOCSET"},
  {ConfigOption::O_String, "DOCSET_PUBLISHER_ID",
    "The DOCSET_PUBLISHER_ID tag sets the unique identifier of the publisher of\n"
    "the documentation set in reverse domain name form, for example\n"
    "com.mycompany.documentation.\n"
    "The default value is: org.lumenta.Publisher.\n"
    "This tag requires that the tag GENERATE_DOCSET is set to YES.",
    "org.lumenta.Publisher", 0, 0, 0, 0, nullptr, "GENERATE_DOCSET"},
  {ConfigOption::O_String, "DOCSET_PUBLISHER_NAME",
    "The DOCSET_PUBLISHER_NAME tag sets the name of the publisher of the\n"
    "documentation set, as Xcode shows it.\n"
    "The default value is: Publisher.\n"
    "This tag requires that the tag GENERATE_DOCSET is set to YES.",
    "Publisher", 0, 0, 0, 0, nullptr, "GENERATE_DOCSET"},
  {ConfigOption::O_Bool, "GENERATE_HTMLHELP",
    "If the GENERATE_HTMLHELP tag is set to YES, lumenta also writes the project,\n"
    "contents and index files of a Microsoft HTML Help project (index.hhp,\n"
    "index.hhc and index.hhk) into the HTML directory. The HTML Help compiler\n"
    "turns them into one compiled help file (.chm): set HHC_LOCATION to have\n"
    "lumenta run it, or run it yourself on index.hhp. The compiled help brings its\n"
    "own contents tree and search, so the consistency check switches\n"
    "GENERATE_TREEVIEW and SEARCHENGINE off, with a message, when this tag is set.\n"
    "The tag needs GENERATE_HTML; without it lumenta only warns.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "CHM_FILE",
    "The CHM_FILE tag names the compiled help file (.chm) that the HTML Help\n"
    "compiler writes, for example ../myproject.chm. A relative name is taken from\n"
    "the HTML directory, where the compiler runs. When it is empty the compiler\n"
    "chooses the name.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_HTMLHELP"},
  {ConfigOption::O_String, "HHC_LOCATION",
    "The HHC_LOCATION tag names the HTML Help compiler (hhc.exe), with its path\n"
    "when it is not on the search path, for example\n"
    "    HHC_LOCATION = \"C:/Program Files (x86)/HTML Help Workshop/hhc.exe\"\n"
    "When it is set, lumenta runs it on index.hhp in the HTML directory after all\n"
    "pages are written and reports when it fails. When it is empty, no compiler\n"
    "runs and the HTML Help project files stay for you to compile.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_HTMLHELP"},
  {ConfigOption::O_Bool, "GENERATE_CHI",
    "If the GENERATE_CHI tag is set to YES, the HTML Help compiler writes the\n"
    "index into a separate .chi file beside the compiled help file; with NO the\n"
    "index is part of the .chm file.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTMLHELP"},
  {ConfigOption::O_String, "CHM_INDEX_ENCODING",
    "The CHM_INDEX_ENCODING tag sets the character set in which lumenta writes the\n"
    "titles and keywords of the HTML Help contents, index and project files, for\n"
    "example CP1252 for Western European text. The help viewer reads these files\n"
    "in the code page of the system, not as UTF-8. An empty value means CP1250;\n"
    "lumenta ends the run when it cannot convert to the named character set.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTMLHELP"},
  {ConfigOption::O_Bool, "BINARY_TOC",
    "If the BINARY_TOC tag is set to YES, the HTML Help project asks the compiler\n"
    "for a binary table of contents, and the folders of the contents carry no\n"
    "links of their own. With NO the table of contents stays in text form.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTMLHELP"},
  {ConfigOption::O_Bool, "TOC_EXPAND",
    "The TOC_EXPAND tag asks for the members of groups to be added to the contents\n"
    "of the help projects and to the tree view. The value is read from the\n"
    "configuration, but none of the help writers uses it yet, so setting it\n"
    "changes no output.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTMLHELP"},
  {ConfigOption::O_Bool, "GENERATE_QHP",
    "If the GENERATE_QHP tag is set to YES, lumenta also writes a Qt help project\n"
    "file (index.qhp) into the HTML directory. The qhelpgenerator tool turns it\n"
    "and the pages into a compressed help file (.qch) that Qt Assistant and Qt\n"
    "Creator show: set QHG_LOCATION to have lumenta run it. QHP_NAMESPACE and\n"
    "QHP_VIRTUAL_FOLDER must not be empty; the consistency check fills in a value\n"
    "for either one that is empty, with a message.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "QCH_FILE",
    "The QCH_FILE tag names the compressed help file (.qch) that qhelpgenerator\n"
    "writes, relative to the HTML directory. When it is empty the name is ../qch/\n"
    "followed by PROJECT_NAME (or index), a dash and PROJECT_NUMBER when that is\n"
    "set, and .qch, for example ../qch/MyProject-1.2.qch.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_QHP is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_QHP"},
  {ConfigOption::O_String, "QHP_NAMESPACE",
    "The QHP_NAMESPACE tag sets the namespace of the Qt help project, a unique\n"
    "name in reverse domain name form such as com.mycompany.myproject.1.2. Qt\n"
    "Assistant tells registered help files apart by it, so give every project (and\n"
    "every version you want to keep side by side) its own namespace.\n"
    "The default value is: org.lumenta.Project.\n"
    "This tag requires that the tag GENERATE_QHP is set to YES.",
    "org.lumenta.Project", 0, 0, 0, 0, nullptr, "GENERATE_QHP"},
  {ConfigOption::O_String, "QHP_VIRTUAL_FOLDER",
    "The QHP_VIRTUAL_FOLDER tag sets the virtual folder of the Qt help project,\n"
    "the folder under which the help viewer addresses the pages, for example doc.\n"
    "The default value is: doc.\n"
    "This tag requires that the tag GENERATE_QHP is set to YES.",
    "doc", 0, 0, 0, 0, nullptr, "GENERATE_QHP"},
  {ConfigOption::O_String, "QHP_CUST_FILTER_NAME",
    "The QHP_CUST_FILTER_NAME tag sets the name of a custom filter of the Qt help\n"
    "project, under which Qt Assistant lets the reader select this documentation.\n"
    "When it is empty the project has no custom filter, even when\n"
    "QHP_CUST_FILTER_ATTRS is set.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_QHP is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_QHP"},
  {ConfigOption::O_String, "QHP_CUST_FILTER_ATTRS",
    "The QHP_CUST_FILTER_ATTRS tag lists, separated by blanks, the filter\n"
    "attributes of the custom filter named by QHP_CUST_FILTER_NAME, for example\n"
    "    QHP_CUST_FILTER_ATTRS = myproject 1.2\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_QHP is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_QHP"},
  {ConfigOption::O_String, "QHP_SECT_FILTER_ATTRS",
    "The QHP_SECT_FILTER_ATTRS tag lists, separated by blanks, the filter\n"
    "attributes of the filter section of the Qt help project; the pages of this\n"
    "documentation carry them. The attribute lumenta is always added.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_QHP is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_QHP"},
  {ConfigOption::O_String, "QHG_LOCATION",
    "The QHG_LOCATION tag names the qhelpgenerator program, with its path when it\n"
    "is not on the search path. When it is set, lumenta runs it in the HTML\n"
    "directory after all pages are written, on index.qhp, writing the file of\n"
    "QCH_FILE, and reports when it fails. When it is empty, no tool runs.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_QHP is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_QHP"},
  {ConfigOption::O_Bool, "GENERATE_ECLIPSEHELP",
    "If the GENERATE_ECLIPSEHELP tag is set to YES, lumenta also writes the table\n"
    "of contents (toc.xml) and the plug-in description (plugin.xml) of an Eclipse\n"
    "help plug-in into the HTML directory. To install it, copy the HTML directory\n"
    "into the plugins directory of Eclipse under the name of ECLIPSE_DOC_ID, and\n"
    "restart Eclipse.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_String, "ECLIPSE_DOC_ID",
    "The ECLIPSE_DOC_ID tag sets the unique identifier of the Eclipse help plug-in\n"
    "in reverse domain name form, for example com.mycompany.myproject. It is also\n"
    "the name of the directory under which the plug-in is installed.\n"
    "The default value is: org.lumenta.Project.\n"
    "This tag requires that the tag GENERATE_ECLIPSEHELP is set to YES.",
    "org.lumenta.Project", 0, 0, 0, 0, nullptr, "GENERATE_ECLIPSEHELP"},
  {ConfigOption::O_Bool, "DISABLE_INDEX",
    "If the DISABLE_INDEX tag is set to YES, the HTML pages have no condensed\n"
    "index, the row of tabs and menus at the top of each page that leads to the\n"
    "main page, the lists and the indexes. This fits when GENERATE_TREEVIEW gives\n"
    "the pages a navigation tree instead, or when your own HTML_HEADER provides\n"
    "the navigation; without either the reader can reach the indexes only from the\n"
    "main page.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Bool, "GENERATE_TREEVIEW",
    "If the GENERATE_TREEVIEW tag is set to YES, every HTML page gets a panel at\n"
    "its side with a tree of the whole documentation (pages, groups, namespaces,\n"
    "classes and files) in which the reader navigates; the panel can be resized by\n"
    "dragging and needs a browser with JavaScript. The panel can replace the tabs\n"
    "at the top of the pages: set DISABLE_INDEX to YES to drop those.\n"
    "TREEVIEW_WIDTH sets the panel's initial width. HTML Help brings a tree of its\n"
    "own, so the consistency check switches this tag off when GENERATE_HTMLHELP is\n"
    "set.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Int, "ENUM_VALUES_PER_LINE",
    "The ENUM_VALUES_PER_LINE tag sets how many values of an enumeration the\n"
    "overview of a page shows on one line; an enumeration with more values is\n"
    "broken into several lines. 0 shows no values at all, only the enumeration's\n"
    "name; larger values give fewer, longer lines.\n"
    "Minimum value: 0, maximum value: 20, default value: 4.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 20, 4, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Int, "TREEVIEW_WIDTH",
    "The TREEVIEW_WIDTH tag sets the initial width, in pixels, of the tree panel\n"
    "that GENERATE_TREEVIEW adds to the pages. The reader can still drag it wider\n"
    "or narrower.\n"
    "Minimum value: 0, maximum value: 1500, default value: 250.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 1500, 250, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Bool, "EXT_LINKS_IN_WINDOW",
    "If the EXT_LINKS_IN_WINDOW tag is set to YES, links to symbols documented by\n"
    "other projects (imported through TAGFILES) open in a separate browser window\n"
    "or tab. With NO they open in the same window as the other links.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Int, "FORMULA_FONTSIZE",
    "The FORMULA_FONTSIZE tag sets the font size, in points, of the formulas that\n"
    "lumenta will render as images for the HTML pages when USE_MATHJAX is NO;\n"
    "larger values give larger images. Rendering formulas as images (which needs\n"
    "latex, dvips and Ghostscript) is not supported yet, so this tag has no effect\n"
    "for now.\n"
    "Minimum value: 8, maximum value: 50, default value: 10.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 8, 50, 10, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Bool, "FORMULA_TRANSPARENT",
    "The FORMULA_TRANSPARENT tag chooses the background of the formula images that\n"
    "lumenta will write for the HTML pages when USE_MATHJAX is NO: with YES it is\n"
    "transparent, so the formulas fit any page colour; with NO it is white.\n"
    "Rendering formulas as images is not supported yet, so this tag has no effect\n"
    "for now.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Bool, "USE_MATHJAX",
    "If the USE_MATHJAX tag is set to YES, the formulas of the documentation (as\n"
    "written with \\f$ and \\f[) are rendered in the reader's browser by the MathJax\n"
    "script instead of as images. The pages load MathJax from MATHJAX_RELPATH, by\n"
    "default from the internet, so the reader needs access to it. MATHJAX_FORMAT,\n"
    "MATHJAX_EXTENSIONS and MATHJAX_CODEFILE adjust it.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Enum, "MATHJAX_FORMAT",
    "The MATHJAX_FORMAT tag chooses how MathJax displays the formulas: HTML-CSS\n"
    "writes them with HTML and style sheets, which works in every browser;\n"
    "NativeMML uses the browser's own MathML support, which is fast where the\n"
    "browser has it; SVG draws them as scalable vector graphics, which look the\n"
    "same in every browser and print well. Another value is reported by the\n"
    "consistency check and replaced by HTML-CSS.\n"
    "Possible values are: HTML-CSS, NativeMML and SVG.\n"
    "The default value is: HTML-CSS.\n"
    "This tag requires that the tag USE_MATHJAX is set to YES.",
    "HTML-CSS", 0, 0, 0, 0, k_values_MATHJAX_FORMAT, "USE_MATHJAX"},
  {ConfigOption::O_String, "MATHJAX_RELPATH",
    "The MATHJAX_RELPATH tag says where the pages find MathJax: an address on the\n"
    "web, such as the default public distribution, or the path of a copy of your\n"
    "own. A path that starts with .. is taken relative to the HTML directory, for\n"
    "example ../mathjax when MathJax is installed beside it; a local copy works\n"
    "without internet access.\n"
    "The default value is: https://cdn.jsdelivr.net/npm/mathjax@2.\n"
    "This tag requires that the tag USE_MATHJAX is set to YES.",
    "https://cdn.jsdelivr.net/npm/mathjax@2", 0, 0, 0, 0, nullptr, "USE_MATHJAX"},
  {ConfigOption::O_List, "MATHJAX_EXTENSIONS",
    "The MATHJAX_EXTENSIONS tag lists MathJax extensions that the pages load in\n"
    "addition to the standard ones, for example\n"
    "    MATHJAX_EXTENSIONS = TeX/AMSmath TeX/AMSsymbols\n"
    "This tag requires that the tag USE_MATHJAX is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "USE_MATHJAX"},
  {ConfigOption::O_String, "MATHJAX_CODEFILE",
    "The MATHJAX_CODEFILE tag names a file of JavaScript code that the pages run\n"
    "when MathJax starts, for example a MathJax.Hub.Config call that defines\n"
    "macros of your own. lumenta ends the run when USE_MATHJAX is set and the file\n"
    "does not exist.\n"
    "The default value is empty.\n"
    "This tag requires that the tag USE_MATHJAX is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "USE_MATHJAX"},
  {ConfigOption::O_Bool, "SEARCHENGINE",
    "If the SEARCHENGINE tag is set to YES, every HTML page gets a search box that\n"
    "finds classes, functions, files and other symbols by name as the reader\n"
    "types. By default the search runs in the browser from index files that\n"
    "lumenta writes into the search directory, so it needs no web server and works\n"
    "from a local copy; SERVER_BASED_SEARCH moves it to a web server, and\n"
    "EXTERNAL_SEARCH to an outside search engine. HTML Help has a search of its\n"
    "own, so the consistency check switches this tag off when GENERATE_HTMLHELP is\n"
    "set.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag GENERATE_HTML is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "GENERATE_HTML"},
  {ConfigOption::O_Bool, "SERVER_BASED_SEARCH",
    "If the SERVER_BASED_SEARCH tag is set to YES, the search box sends the query\n"
    "to a web server instead of searching in the browser. lumenta then writes a\n"
    "search page with PHP scripts and a word index (search/search.idx) into the\n"
    "HTML directory; the pages must be served by a web server that runs PHP, and\n"
    "full-text search of the documentation becomes possible. With EXTERNAL_SEARCH\n"
    "set as well, an outside search engine answers instead.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag SEARCHENGINE is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "SEARCHENGINE"},
  {ConfigOption::O_Bool, "EXTERNAL_SEARCH",
    "If the EXTERNAL_SEARCH tag is set to YES (together with SERVER_BASED_SEARCH),\n"
    "lumenta does not index the words itself: it writes the text of the\n"
    "documentation into SEARCHDATA_FILE for an outside indexing tool, and the\n"
    "search page sends queries to the search engine at SEARCHENGINE_URL. Several\n"
    "projects can share one engine; see EXTERNAL_SEARCH_ID and\n"
    "EXTRA_SEARCH_MAPPINGS.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag SEARCHENGINE is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "SEARCHENGINE"},
  {ConfigOption::O_String, "SEARCHENGINE_URL",
    "The SEARCHENGINE_URL tag sets the address of the outside search engine that\n"
    "answers the queries when EXTERNAL_SEARCH is set, for example\n"
    "http://localhost:8080/search.\n"
    "The default value is empty.\n"
    "This tag requires that the tag SEARCHENGINE is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "SEARCHENGINE"},
  {ConfigOption::O_String, "SEARCHDATA_FILE",
    "The SEARCHDATA_FILE tag names the file into which lumenta writes the words of\n"
    "the documentation for an outside indexer when EXTERNAL_SEARCH is set. A\n"
    "relative name is taken below OUTPUT_DIRECTORY; an empty value means\n"
    "searchdata.xml.\n"
    "The default value is: searchdata.xml.\n"
    "This tag requires that the tag SEARCHENGINE is set to YES.",
    "searchdata.xml", 0, 0, 0, 1, nullptr, "SEARCHENGINE"},
  {ConfigOption::O_String, "EXTERNAL_SEARCH_ID",
    "The EXTERNAL_SEARCH_ID tag sets a short name for this project that marks each\n"
    "of its documents in SEARCHDATA_FILE, so that one outside search engine can\n"
    "serve several projects and link each hit to the right documentation (see\n"
    "EXTRA_SEARCH_MAPPINGS). It is used with EXTERNAL_SEARCH.\n"
    "The default value is empty.\n"
    "This tag requires that the tag SEARCHENGINE is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "SEARCHENGINE"},
  {ConfigOption::O_List, "EXTRA_SEARCH_MAPPINGS",
    "The EXTRA_SEARCH_MAPPINGS tag lets the search page of this project show hits\n"
    "from other projects fed into the same outside search engine. Each item is the\n"
    "EXTERNAL_SEARCH_ID of another project, \"=\" and the location of its HTML\n"
    "documentation, relative to this one or absolute, for example\n"
    "    EXTRA_SEARCH_MAPPINGS = tagname1=loc1 tagname2=loc2\n"
    "It is used with EXTERNAL_SEARCH; items without \"=\" are ignored.\n"
    "This tag requires that the tag SEARCHENGINE is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "SEARCHENGINE"},
  {ConfigOption::O_Info, "LaTeX",
    "configuration options related to the LaTeX output",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_LATEX",
    "If the GENERATE_LATEX tag is set to YES, lumenta will write the LaTeX sources\n"
    "of a printable reference manual: refman.tex with one .tex file per page, a\n"
    "style file, and a Makefile that runs LATEX_CMD_NAME (or pdflatex) and\n"
    "MAKEINDEX_CMD_NAME to produce the manual. The LaTeX output is not supported\n"
    "yet: for now the run only creates the LaTeX directory and copies\n"
    "LATEX_EXTRA_FILES into it, so set this tag to NO unless you want that.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_String, "LATEX_OUTPUT",
    "The LATEX_OUTPUT tag names the directory that receives the LaTeX sources. A\n"
    "relative path is taken below OUTPUT_DIRECTORY, an absolute path is used as it\n"
    "is; the directory is created when it does not exist.\n"
    "The default value is: latex.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    "latex", 0, 0, 0, 2, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_String, "LATEX_CMD_NAME",
    "The LATEX_CMD_NAME tag names the LaTeX program that the Makefile of the LaTeX\n"
    "output will run, for example latex or lualatex, with its path when it is not\n"
    "on the search path. With USE_PDFLATEX set to YES the Makefile runs pdflatex\n"
    "instead. lumenta itself will run this program to render formulas as images\n"
    "for the HTML output when USE_MATHJAX is NO.\n"
    "The default value is: latex.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    "latex", 0, 0, 0, 1, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_String, "MAKEINDEX_CMD_NAME",
    "The MAKEINDEX_CMD_NAME tag names the program that the Makefile of the LaTeX\n"
    "output will run to sort the index of the manual, for example makeindex or\n"
    "texindy.\n"
    "The default value is: makeindex.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    "makeindex", 0, 0, 0, 1, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_Bool, "COMPACT_LATEX",
    "If the COMPACT_LATEX tag is set to YES, the LaTeX output will be a more\n"
    "compact document: the article class with sections instead of the book class\n"
    "with chapters, and no empty pages between the parts, which saves paper when\n"
    "the manual is printed.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_Enum, "PAPER_TYPE",
    "The PAPER_TYPE tag chooses the paper size of the LaTeX manual: a4 (210 x 297\n"
    "mm), letter (8.5 x 11 inches), legal (8.5 x 14 inches) or executive (7.25 x\n"
    "10.5 inches). The value is read without regard to case; a4wide, from older\n"
    "configuration files, is accepted and gives a4. The consistency check turns an\n"
    "empty value into a4 and reports any other value.\n"
    "Possible values are: a4, letter, legal and executive.\n"
    "The default value is: a4.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    "a4", 0, 0, 0, 0, k_values_PAPER_TYPE, "GENERATE_LATEX"},
  {ConfigOption::O_List, "EXTRA_PACKAGES",
    "The EXTRA_PACKAGES tag lists LaTeX packages that the LaTeX manual, and the\n"
    "formulas rendered as images for HTML, will load with \\usepackage, for example\n"
    "    EXTRA_PACKAGES = amsmath amssymb\n"
    "to use their commands in formulas. Give package names only, without options.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_String, "LATEX_HEADER",
    "The LATEX_HEADER tag names a file that will replace the start of the LaTeX\n"
    "manual: everything up to the first chapter, including the document class, the\n"
    "packages and the title page. The keywords $projectname, $projectnumber,\n"
    "$projectbrief, $datetime, $date, $year and $lumentaversion in it are\n"
    "replaced. The file must hold the whole preamble, \\begin{document} and the\n"
    "title page. lumenta ends the run when the file does not exist.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_String, "LATEX_FOOTER",
    "The LATEX_FOOTER tag names a file that will replace the end of the LaTeX\n"
    "manual: everything after the last chapter, with the index. It takes the same\n"
    "keywords as LATEX_HEADER and must end with \\end{document}.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_List, "LATEX_EXTRA_FILES",
    "The LATEX_EXTRA_FILES tag lists files, such as style files or images that\n"
    "LATEX_HEADER and LATEX_FOOTER use, that lumenta copies into the LaTeX\n"
    "directory, each under its own file name. A file that does not exist is\n"
    "reported and skipped.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_Bool, "PDF_HYPERLINKS",
    "If the PDF_HYPERLINKS tag is set to YES, the LaTeX manual will be prepared\n"
    "for conversion to PDF with hyperlinks: references become links that jump to\n"
    "their target, and the PDF gets a clickable table of contents. With NO the\n"
    "references give page numbers, which suits a printed manual. Use it with\n"
    "USE_PDFLATEX.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_Bool, "USE_PDFLATEX",
    "If the USE_PDFLATEX tag is set to YES, the Makefile of the LaTeX output will\n"
    "run pdflatex to make refman.pdf directly, and images are used in PDF form\n"
    "(EPS images are converted with epstopdf); LATEX_CMD_NAME is then not used.\n"
    "With NO the Makefile runs LATEX_CMD_NAME and makes DVI and PostScript files.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_Bool, "LATEX_BATCHMODE",
    "If the LATEX_BATCHMODE tag is set to YES, the LaTeX files will tell LaTeX to\n"
    "run in batch mode: it goes on past errors instead of stopping to ask what to\n"
    "do, which is what unattended builds need. With NO LaTeX stops at the first\n"
    "error and waits for input.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_Bool, "LATEX_HIDE_INDICES",
    "If the LATEX_HIDE_INDICES tag is set to YES, the LaTeX manual will leave out\n"
    "the index chapters (the module, namespace, class and file indexes and the\n"
    "hierarchy) and hold only the documentation chapters.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_Bool, "LATEX_SOURCE_CODE",
    "If the LATEX_SOURCE_CODE tag is set to YES, the LaTeX manual will include the\n"
    "source listings of the files, with line numbers that the documentation refers\n"
    "to. It takes effect together with SOURCE_BROWSER, which decides whether\n"
    "listings are made at all; with NO the listings appear in the HTML output\n"
    "only.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_String, "LATEX_BIB_STYLE",
    "The LATEX_BIB_STYLE tag sets the BibTeX style of the bibliography that \\cite\n"
    "commands and CITE_BIB_FILES produce, for example plain, alpha or abbrv, or\n"
    "one of your own. It needs the bibtex program. An empty value means plain.\n"
    "The default value is: plain.\n"
    "This tag requires that the tag GENERATE_LATEX is set to YES.",
    "plain", 0, 0, 0, 0, nullptr, "GENERATE_LATEX"},
  {ConfigOption::O_Info, "RTF",
    "configuration options related to the RTF output",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_RTF",
    "If the GENERATE_RTF tag is set to YES, lumenta will write the documentation\n"
    "as one Rich Text Format document (refman.rtf) that word processors open and\n"
    "print. The RTF output is not supported yet: for now the run only creates the\n"
    "RTF directory.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "RTF_OUTPUT",
    "The RTF_OUTPUT tag names the directory that receives the RTF document. A\n"
    "relative path is taken below OUTPUT_DIRECTORY, an absolute path is used as it\n"
    "is; the directory is created when it does not exist.\n"
    "The default value is: rtf.\n"
    "This tag requires that the tag GENERATE_RTF is set to YES.",
    "rtf", 0, 0, 0, 2, nullptr, "GENERATE_RTF"},
  {ConfigOption::O_Bool, "COMPACT_RTF",
    "If the COMPACT_RTF tag is set to YES, the chapters and sections of the RTF\n"
    "document will follow each other separated by a rule instead of each starting\n"
    "on a new page, which makes the document shorter.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_RTF is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_RTF"},
  {ConfigOption::O_Bool, "RTF_HYPERLINKS",
    "If the RTF_HYPERLINKS tag is set to YES, references in the RTF document will\n"
    "be hyperlink fields that a word processor follows with a click; this suits\n"
    "reading on screen or conversion to PDF. With NO they are printed as page\n"
    "numbers.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_RTF is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_RTF"},
  {ConfigOption::O_String, "RTF_STYLESHEET_FILE",
    "The RTF_STYLESHEET_FILE tag names a file of style definitions that will\n"
    "replace the built-in styles of the RTF document, for example its fonts and\n"
    "heading sizes. Each line assigns a style by name; styles the file does not\n"
    "name keep their built-in form. A template with the built-in styles will be\n"
    "written with lumenta -w rtf styleSheetFile.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_RTF is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_RTF"},
  {ConfigOption::O_String, "RTF_EXTENSIONS_FILE",
    "The RTF_EXTENSIONS_FILE tag names a file of variables, such as the title,\n"
    "subject, author, company and comments, that will fill the document\n"
    "information and the title page of the RTF document. A template will be\n"
    "written with lumenta -e rtf extensionsFile.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_RTF is set to YES.",
    nullptr, 0, 0, 0, 1, nullptr, "GENERATE_RTF"},
  {ConfigOption::O_Info, "Man",
    "configuration options related to the man page output",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_MAN",
    "If the GENERATE_MAN tag is set to YES, lumenta will write man pages: one page\n"
    "in troff format for each class, namespace, file and group, which the man\n"
    "command shows once MAN_OUTPUT is on its search path (MANPATH). The man page\n"
    "output is not supported yet: for now the run only creates the man directory.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "MAN_OUTPUT",
    "The MAN_OUTPUT tag names the directory that receives the man pages; the pages\n"
    "go into a subdirectory named after the section (man3 for the default\n"
    "MAN_EXTENSION). A relative path is taken below OUTPUT_DIRECTORY, an absolute\n"
    "path is used as it is; the directory is created when it does not exist.\n"
    "The default value is: man.\n"
    "This tag requires that the tag GENERATE_MAN is set to YES.",
    "man", 0, 0, 0, 2, nullptr, "GENERATE_MAN"},
  {ConfigOption::O_String, "MAN_EXTENSION",
    "The MAN_EXTENSION tag sets the file name extension of the man pages, a dot\n"
    "followed by the manual section and an optional suffix, for example .3 for\n"
    "library calls or .3x; the section also names the subdirectory (man3, man3x).\n"
    "An empty value becomes .3.\n"
    "The default value is: .3.\n"
    "This tag requires that the tag GENERATE_MAN is set to YES.",
    ".3", 0, 0, 0, 0, nullptr, "GENERATE_MAN"},
  {ConfigOption::O_Bool, "MAN_LINKS",
    "If the MAN_LINKS tag is set to YES, lumenta will also write, for each member\n"
    "documented on a man page, a small page under the member's own name that\n"
    "refers to that page, so that man finds a function by its name as well as by\n"
    "its class or file. With NO only the pages of classes, files, namespaces and\n"
    "groups exist.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_MAN is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_MAN"},
  {ConfigOption::O_Info, "XML",
    "configuration options related to the XML output",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_XML",
    "If the GENERATE_XML tag is set to YES, lumenta will write the whole symbol\n"
    "model as XML for other tools: index.xml with one entry per class, file,\n"
    "namespace, group and page, one XML file for each of those, and their schemas\n"
    "(index.xsd and compound.xsd). The XML output is not supported yet: for now\n"
    "the run only creates the XML directory.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "XML_OUTPUT",
    "The XML_OUTPUT tag names the directory that receives the XML files. A\n"
    "relative path is taken below OUTPUT_DIRECTORY, an absolute path is used as it\n"
    "is; the directory is created when it does not exist.\n"
    "The default value is: xml.\n"
    "This tag requires that the tag GENERATE_XML is set to YES.",
    "xml", 0, 0, 0, 2, nullptr, "GENERATE_XML"},
  {ConfigOption::O_String, "XML_SCHEMA",
    "The XML_SCHEMA tag is kept for older configuration files: the XML output will\n"
    "not read it, since its files always name the schemas index.xsd and\n"
    "compound.xsd that are written beside them.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_XML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_XML"},
  {ConfigOption::O_String, "XML_DTD",
    "The XML_DTD tag is kept for older configuration files: the XML output will\n"
    "not read it, since its files carry no document type declaration and are\n"
    "described by schemas instead.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_XML is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_XML"},
  {ConfigOption::O_Bool, "XML_PROGRAMLISTING",
    "If the XML_PROGRAMLISTING tag is set to YES, the XML file of each source file\n"
    "will contain its complete listing, line by line, with the symbols in it\n"
    "marked up. With NO the listings are left out, which makes the XML output much\n"
    "smaller.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag GENERATE_XML is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "GENERATE_XML"},
  {ConfigOption::O_Info, "Docbook",
    "configuration options related to the DOCBOOK output",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_DOCBOOK",
    "If the GENERATE_DOCBOOK tag is set to YES, lumenta will write the\n"
    "documentation as a DocBook 5.0 book: index.xml, which pulls in one file per\n"
    "class, file, namespace, group and page through XInclude, for DocBook tools\n"
    "that turn it into PDF or other formats. The DocBook output is not supported\n"
    "yet: for now the run only creates the DocBook directory.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "DOCBOOK_OUTPUT",
    "The DOCBOOK_OUTPUT tag names the directory that receives the DocBook files. A\n"
    "relative path is taken below OUTPUT_DIRECTORY, an absolute path is used as it\n"
    "is; the directory is created when it does not exist.\n"
    "The default value is: docbook.\n"
    "This tag requires that the tag GENERATE_DOCBOOK is set to YES.",
    "docbook", 0, 0, 0, 2, nullptr, "GENERATE_DOCBOOK"},
  {ConfigOption::O_Info, "DEF",
    "configuration options for the AutoGen Definitions output",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_AUTOGEN_DEF",
    "If the GENERATE_AUTOGEN_DEF tag is set to YES, lumenta will write an AutoGen\n"
    "definitions file (def/lumenta.def below OUTPUT_DIRECTORY) that describes the\n"
    "classes and files with their members, for the AutoGen tool to turn into code\n"
    "or text. The AutoGen output is not supported yet, so setting this tag writes\n"
    "nothing for now.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Info, "PerlMod",
    "configuration options related to the Perl module output",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_PERLMOD",
    "If the GENERATE_PERLMOD tag is set to YES, lumenta will write the\n"
    "documentation as a Perl module (LumeDocs.pm, with its structure in\n"
    "LumeStructure.pm, a Makefile and lumerules.make in the directory perlmod\n"
    "below OUTPUT_DIRECTORY), from which Perl scripts of your own can build any\n"
    "output. The Perl module output is not supported yet, so setting this tag\n"
    "writes nothing for now.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "PERLMOD_LATEX",
    "If the PERLMOD_LATEX tag is set to YES, the Perl module output will also\n"
    "contain Perl scripts, LaTeX files and Makefile rules that turn the module\n"
    "into a PDF or DVI document (make pdf, make dvi); these need perl and LaTeX.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag GENERATE_PERLMOD is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_PERLMOD"},
  {ConfigOption::O_Bool, "PERLMOD_PRETTY",
    "If the PERLMOD_PRETTY tag is set to YES, the Perl module will be laid out for\n"
    "human readers, one element per line with indentation. With NO it is written\n"
    "without that layout, which makes it smaller; Perl reads both the same way.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag GENERATE_PERLMOD is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "GENERATE_PERLMOD"},
  {ConfigOption::O_String, "PERLMOD_MAKEVAR_PREFIX",
    "The PERLMOD_MAKEVAR_PREFIX tag sets a text that will be put in front of the\n"
    "name of every make variable in the generated rules file (lumerules.make) and\n"
    "Makefile, so that the rules of several Perl modules can be included in one\n"
    "Makefile without their variables clashing, for example MYPROJECT_.\n"
    "The default value is empty.\n"
    "This tag requires that the tag GENERATE_PERLMOD is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "GENERATE_PERLMOD"},
  {ConfigOption::O_Info, "Preprocessor",
    "Configuration options related to the preprocessor",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "ENABLE_PREPROCESSING",
    "If the ENABLE_PREPROCESSING tag is set to YES, lumenta runs the C\n"
    "preprocessor over the C-family sources before it reads them: #if, #ifdef and\n"
    "the other conditional directives decide which code is documented, and\n"
    "#include and #define are followed. The options below decide whether macros\n"
    "are expanded too. With NO every line of a file is read as it stands, code of\n"
    "all branches of an #if included.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "MACRO_EXPANSION",
    "If the MACRO_EXPANSION tag is set to YES, the preprocessor replaces macro\n"
    "names in the code by their definitions, so lumenta documents the code as the\n"
    "compiler sees it. With the default NO only conditional compilation\n"
    "(#if/#ifdef) is evaluated and macros stay in the text as they are written.\n"
    "\n"
    "That default leaves declarations that start with macros misread: with an\n"
    "export macro, as in \"MYLIB_API class Widget\", or a namespace macro such as\n"
    "BEGIN_NAMESPACE(mylib), the class or namespace is missing from the\n"
    "documentation or has the wrong name. Set MACRO_EXPANSION to YES and set\n"
    "INCLUDE_PATH to the directories of the headers that define those macros (or\n"
    "define them yourself in PREDEFINED, for example \"MYLIB_API=\"). To expand only\n"
    "such macros and leave all others alone, also set EXPAND_ONLY_PREDEF to YES.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "ENABLE_PREPROCESSING"},
  {ConfigOption::O_Bool, "EXPAND_ONLY_PREDEF",
    "If the EXPAND_ONLY_PREDEF tag is set to YES (with MACRO_EXPANSION set to\n"
    "YES), the preprocessor expands only the macros listed in PREDEFINED and\n"
    "EXPAND_AS_DEFINED; every other macro stays in the code as written. This keeps\n"
    "the documented code close to the source while the macros that confuse the\n"
    "reading of declarations are still replaced. With NO every macro is expanded.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "ENABLE_PREPROCESSING"},
  {ConfigOption::O_Bool, "SEARCH_INCLUDES",
    "If the SEARCH_INCLUDES tag is set to YES, the preprocessor records each\n"
    "header that an #include names under its full path, looking for it beside the\n"
    "including file and then in the INCLUDE_PATH directories. A header is read\n"
    "only the first time it is included in a run; this record is what gives every\n"
    "later file that includes it the header's macros again. With NO a header that\n"
    "is not beside the including file keeps only its bare name, and a second file\n"
    "that includes it does not see its macros.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "ENABLE_PREPROCESSING"},
  {ConfigOption::O_List, "INCLUDE_PATH",
    "The INCLUDE_PATH tag lists directories where the preprocessor looks for\n"
    "header files that #include directives name but that are not part of the\n"
    "input, for example\n"
    "    INCLUDE_PATH = include third_party/mylib/include\n"
    "The files found there are not documented; their macro definitions are used.\n"
    "This is what code that declares with macros needs: without it an export macro\n"
    "(MYLIB_API class Widget) or a namespace macro (BEGIN_NAMESPACE) of a header\n"
    "outside the input stays unknown, and the declarations that start with it are\n"
    "misread. Set MACRO_EXPANSION to YES together with this tag. A directory that\n"
    "does not exist is reported.\n"
    "This tag requires that the tag SEARCH_INCLUDES is set to YES.",
    nullptr, 0, 0, 0, 2, nullptr, "SEARCH_INCLUDES"},
  {ConfigOption::O_List, "INCLUDE_FILE_PATTERNS",
    "The INCLUDE_FILE_PATTERNS tag lists wildcard patterns, such as *.h and *.hpp,\n"
    "that tell which files of the INCLUDE_PATH directories lumenta collects as\n"
    "known header files when it starts (sub-directories too when RECURSIVE is\n"
    "YES). When it is empty the patterns of FILE_PATTERNS are used.\n"
    "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "ENABLE_PREPROCESSING"},
  {ConfigOption::O_List, "PREDEFINED",
    "The PREDEFINED tag lists macros that are defined before any source file is\n"
    "preprocessed, as if given with -D to a compiler. Each item is a name alone\n"
    "(defined as 1), NAME=value, or a function-like macro NAME(x)=body; write\n"
    "NAME= to define a macro as empty, and := instead of = to keep the value from\n"
    "being expanded again. Put an item with blanks in double quotes. Examples:\n"
    "    PREDEFINED = MYLIB_API= \\\n"
    "                 \"BEGIN_NAMESPACE(n)=namespace n {\" END_NAMESPACE=} \\\n"
    "                 \"NS_ENUM(type, name)=enum name : type\" \\\n"
    "                 \"API_AVAILABLE(x)=\" TARGET_OS_IPHONE=0 __has_feature(x)=1\n"
    "A macro tested in #if, such as the availability and feature macros\n"
    "TARGET_OS_IPHONE or __has_feature, takes effect whether or not macros are\n"
    "expanded; macros in the code itself, like MYLIB_API, API_AVAILABLE or\n"
    "NS_ENUM, are replaced only when MACRO_EXPANSION is YES.\n"
    "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "ENABLE_PREPROCESSING"},
  {ConfigOption::O_List, "EXPAND_AS_DEFINED",
    "The EXPAND_AS_DEFINED tag lists names of macros that the preprocessor expands\n"
    "with the definition found in the sources (a #define in the input or in a\n"
    "header of INCLUDE_PATH), even when EXPAND_ONLY_PREDEF is set. Use it when the\n"
    "definition in the code is what you want, instead of restating it in\n"
    "PREDEFINED, for example\n"
    "    EXPAND_AS_DEFINED = DECLARE_HANDLE DECLARE_PROPERTY\n"
    "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "ENABLE_PREPROCESSING"},
  {ConfigOption::O_Bool, "SKIP_FUNCTION_MACROS",
    "If the SKIP_FUNCTION_MACROS tag is set to YES, the preprocessor drops lines\n"
    "that hold nothing but a call of a function-like macro whose name is all upper\n"
    "case, such as \"DECLARE_DYNAMIC(Widget)\" without a semicolon, when the macro\n"
    "is not expanded (MACRO_EXPANSION off, or the macro unknown or outside\n"
    "EXPAND_ONLY_PREDEF). Such lines would otherwise be misread as the start of a\n"
    "declaration and spoil the one that follows. With NO they are read as code.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "ENABLE_PREPROCESSING"},
  {ConfigOption::O_Info, "External",
    "Configuration::additions related to external references",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "TAGFILES",
    "The TAGFILES tag lists tag files of other projects, written by their\n"
    "GENERATE_TAGFILE, so that this documentation links to theirs: names of their\n"
    "classes, functions and files become links to their pages. After each file you\n"
    "may give, after \"=\", where its documentation lives: a URL, or a path that\n"
    "starts with . or .. and is taken from this project's HTML directory, for\n"
    "example\n"
    "    TAGFILES = ../base/base.tag=../../base/html \\\n"
    "               qt.tag=https://doc.example.org/qt\n"
    "A tag file given without a location is read, but the links to its symbols\n"
    "then work only when both projects write their pages into the same directory.\n"
    "A file that does not exist is reported and skipped.",
    nullptr, 0, 0, 0, 1, nullptr, nullptr},
  {ConfigOption::O_String, "GENERATE_TAGFILE",
    "The GENERATE_TAGFILE tag names a tag file that lumenta writes: a list of the\n"
    "classes, namespaces, files, groups, pages and members documented here, with\n"
    "the pages and anchors where they are. Other projects read it through their\n"
    "TAGFILES to link to this documentation. Leave it empty to write no tag file.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 1, nullptr, nullptr},
  {ConfigOption::O_Bool, "ALLEXTERNALS",
    "If the ALLEXTERNALS tag is set to YES, classes and files that are known only\n"
    "from tag files (TAGFILES) are listed in the class and file lists and in the\n"
    "class hierarchy. With NO the lists show this project's own classes and files\n"
    "only.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTERNAL_GROUPS",
    "If the EXTERNAL_GROUPS tag is set to YES, groups known only from tag files\n"
    "are listed in the modules index, marked as [external]. With NO the modules\n"
    "index shows this project's groups only.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTERNAL_PAGES",
    "If the EXTERNAL_PAGES tag is set to YES, related pages known only from tag\n"
    "files are listed in the index of related pages. With NO that index shows this\n"
    "project's pages only.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_String, "PERL_PATH",
    "The PERL_PATH tag names the perl interpreter, for configuration files that\n"
    "set it. lumenta does not run perl itself, so the value changes nothing; the\n"
    "Perl module output (GENERATE_PERLMOD) will call perl through its own\n"
    "Makefile.\n"
    "The default value is: /usr/bin/perl.",
    "/usr/bin/perl", 0, 0, 0, 2, nullptr, nullptr},
  {ConfigOption::O_Info, "Dot",
    "Configuration options related to the dot tool",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "CLASS_DIAGRAMS",
    "If the CLASS_DIAGRAMS tag is set to YES, each class page will show a diagram\n"
    "of the class with its base and derived classes, drawn by lumenta itself\n"
    "without further tools. With HAVE_DOT set, the graph of CLASS_GRAPH is shown\n"
    "instead, and the diagram only where that graph would be too big. Diagrams and\n"
    "graphs are not drawn yet, so this tag has no effect for now.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_String, "MSCGEN_PATH",
    "The MSCGEN_PATH tag names the directory of the mscgen tool, which will draw\n"
    "the message sequence charts of \\msc blocks and \\mscfile commands. When it is\n"
    "empty, mscgen is looked up on the search path. The consistency check reports\n"
    "a directory that holds no mscgen program and clears the value. Charts are not\n"
    "drawn yet.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "HIDE_UNDOC_RELATIONS",
    "If the HIDE_UNDOC_RELATIONS tag is set to YES, graphs and diagrams will leave\n"
    "out relations, such as inheritance, usage and includes, to classes and files\n"
    "that are not documented. With NO lumenta also records undocumented classes\n"
    "that documented ones use or derive from, so that graphs can show them. Graphs\n"
    "are not drawn yet.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "HAVE_DOT",
    "If the HAVE_DOT tag is set to YES, lumenta will draw the graphs chosen in\n"
    "this section (class, collaboration, include, call and directory graphs and\n"
    "the graphical class hierarchy) with the dot tool of Graphviz, which must be\n"
    "installed (see DOT_PATH). Graphs are not drawn yet: for now this tag only\n"
    "adds the pages that will hold the graphical class hierarchy and the graph\n"
    "legend, without their images. The other options of this section take effect\n"
    "only when it is YES.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Int, "DOT_NUM_THREADS",
    "The DOT_NUM_THREADS tag sets how many dot processes run at the same time\n"
    "while the graphs are drawn. 0 means one more than the number of processors; 1\n"
    "runs them one after another; larger values finish sooner on a machine with\n"
    "many cores but use more memory. Graphs are not drawn yet.\n"
    "Minimum value: 0, maximum value: 32, default value: 0.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 32, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_String, "DOT_FONTNAME",
    "The DOT_FONTNAME tag names the font that the graphs will use for their\n"
    "labels, a font name that dot finds among the system's fonts or in\n"
    "DOT_FONTPATH; an empty value means Helvetica. The consistency check warns\n"
    "when the value is FreeSans or FreeSans.ttf, since lumenta does not ship a\n"
    "font of its own. Graphs are not drawn yet.\n"
    "The default value is: Helvetica.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    "Helvetica", 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Int, "DOT_FONTSIZE",
    "The DOT_FONTSIZE tag sets the size, in points, of the font of the graph\n"
    "labels; larger values make larger nodes and graphs.\n"
    "Minimum value: 4, maximum value: 24, default value: 10.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 4, 24, 10, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_String, "DOT_FONTPATH",
    "The DOT_FONTPATH tag names the directory where dot looks for the font of\n"
    "DOT_FONTNAME, when it is not installed on the system. lumenta passes it to\n"
    "dot through the DOTFONTPATH environment variable; when it is empty, dot\n"
    "searches the output directory and the DOTFONTPATH already set.\n"
    "The default value is empty.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "CLASS_GRAPH",
    "If the CLASS_GRAPH tag is set to YES, each class page will show a graph of\n"
    "the class's base classes and derived classes, drawn with dot; CLASS_DIAGRAMS\n"
    "then applies only to classes whose graph would be too big. Graphs are not\n"
    "drawn yet.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "COLLABORATION_GRAPH",
    "If the COLLABORATION_GRAPH tag is set to YES, each class page will show a\n"
    "graph of the classes it inherits from and the classes it uses through its\n"
    "member variables, with the variables' names on the arrows. Graphs are not\n"
    "drawn yet.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "GROUP_GRAPHS",
    "If the GROUP_GRAPHS tag is set to YES, each group page will show a graph of\n"
    "the group's relations to its parent groups and sub-groups. Graphs are not\n"
    "drawn yet.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "UML_LOOK",
    "If the UML_LOOK tag is set to YES, the class and collaboration graphs will be\n"
    "drawn in the style of UML class diagrams: each class a box with its\n"
    "attributes and operations (see UML_LIMIT_NUM_FIELDS), and the graphs have no\n"
    "legend link. Graphs are not drawn yet.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Int, "UML_LIMIT_NUM_FIELDS",
    "The UML_LIMIT_NUM_FIELDS tag sets how many attributes and how many operations\n"
    "of one kind a class box shows with UML_LOOK before the rest is summarised in\n"
    "one line that gives their number; a list that exceeds the limit by at most\n"
    "half is shown in full. 0 shows every member; smaller values give smaller\n"
    "boxes.\n"
    "Minimum value: 0, maximum value: 100, default value: 10.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 100, 10, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "TEMPLATE_RELATIONS",
    "If the TEMPLATE_RELATIONS tag is set to YES, the class and collaboration\n"
    "graphs will also show the relations between a template and its instances,\n"
    "with the template arguments on the arrows. Graphs are not drawn yet.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "INCLUDE_GRAPH",
    "If the INCLUDE_GRAPH tag is set to YES, each file page will show a graph of\n"
    "the files that the file includes, directly and indirectly. Graphs are not\n"
    "drawn yet.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "INCLUDED_BY_GRAPH",
    "If the INCLUDED_BY_GRAPH tag is set to YES, each page of a header file will\n"
    "show a graph of the files that include it, directly and indirectly. Graphs\n"
    "are not drawn yet.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "CALL_GRAPH",
    "If the CALL_GRAPH tag is set to YES, each function will get a graph of the\n"
    "functions it calls, directly and indirectly. It will make lumenta parse every\n"
    "function body for its calls, which costs time on large projects; to get\n"
    "graphs for a few functions only, leave it NO and use the \\callgraph command\n"
    "in their documentation. Graphs are not drawn yet.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "CALLER_GRAPH",
    "If the CALLER_GRAPH tag is set to YES, each function will get a graph of the\n"
    "functions that call it, directly and indirectly. As with CALL_GRAPH, every\n"
    "function body will be parsed for its calls; the \\callergraph command asks for\n"
    "the graph of a single function. Graphs are not drawn yet.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "GRAPHICAL_HIERARCHY",
    "If the GRAPHICAL_HIERARCHY tag is set to YES (with HAVE_DOT), the class\n"
    "hierarchy page gets a link to a graphical version of the hierarchy, a page of\n"
    "graphs of all classes and their inheritance. That page is written, but its\n"
    "graphs are not drawn yet.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "DIRECTORY_GRAPH",
    "If the DIRECTORY_GRAPH tag is set to YES, lumenta works out which directories\n"
    "depend on which others through the #include directives of their files, and\n"
    "each directory page will show a graph of those dependencies. Graphs are not\n"
    "drawn yet.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Enum, "DOT_IMAGE_FORMAT",
    "The DOT_IMAGE_FORMAT tag chooses the image format of the graphs in the HTML\n"
    "pages: png gives bitmaps that every browser shows; jpg and gif give bitmaps\n"
    "too, jpg of lower quality for line drawings; svg gives scalable vector\n"
    "graphics that stay sharp when zoomed and can be made interactive with\n"
    "INTERACTIVE_SVG. An empty value becomes png. Graphs are not drawn yet.\n"
    "Possible values are: png, jpg, gif and svg.\n"
    "The default value is: png.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    "png", 0, 0, 0, 0, k_values_DOT_IMAGE_FORMAT, "HAVE_DOT"},
  {ConfigOption::O_Bool, "INTERACTIVE_SVG",
    "If the INTERACTIVE_SVG tag is set to YES and DOT_IMAGE_FORMAT is svg, large\n"
    "graphs will be shown in a viewer in which the reader zooms and pans with the\n"
    "mouse; lumenta writes the script for it (svgpan.js) into the HTML directory.\n"
    "Graphs are not drawn yet.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_String, "DOT_PATH",
    "The DOT_PATH tag names the directory of the dot program of Graphviz, or the\n"
    "program itself, for example /usr/local/bin or /usr/local/bin/dot. When it is\n"
    "empty, dot is looked up on the search path. The consistency check reports a\n"
    "value where no dot program is found and clears it. Graphs are not drawn yet.\n"
    "The default value is empty.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 2, nullptr, "HAVE_DOT"},
  {ConfigOption::O_List, "DOTFILE_DIRS",
    "The DOTFILE_DIRS tag lists directories that hold dot files, the graph\n"
    "descriptions that the \\dotfile command includes in the documentation; a name\n"
    "that \\dotfile gives is looked up there. A name that is found nowhere is\n"
    "reported. Drawing the included graphs is not supported yet.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 2, nullptr, "HAVE_DOT"},
  {ConfigOption::O_List, "MSCFILE_DIRS",
    "The MSCFILE_DIRS tag lists directories that hold msc files, the message\n"
    "sequence charts that the \\mscfile command includes in the documentation; a\n"
    "name that \\mscfile gives is looked up there. A name that is found nowhere is\n"
    "reported. Drawing the charts (with mscgen, see MSCGEN_PATH) is not supported\n"
    "yet.",
    nullptr, 0, 0, 0, 2, nullptr, nullptr},
  {ConfigOption::O_Int, "DOT_GRAPH_MAX_NODES",
    "The DOT_GRAPH_MAX_NODES tag sets the largest number of nodes that one graph\n"
    "shows. Nodes beyond it are left out and the nodes whose relations are cut are\n"
    "marked; a graph whose root alone has this many direct relations or more is\n"
    "not drawn, with a warning that suggests raising the value. Larger values give\n"
    "complete but bigger graphs. Graphs are not drawn yet.\n"
    "Minimum value: 0, maximum value: 10000, default value: 50.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 10000, 50, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Int, "MAX_DOT_GRAPH_DEPTH",
    "The MAX_DOT_GRAPH_DEPTH tag sets how many levels away from its root a graph\n"
    "reaches: 1 shows only the direct relations, larger values reach further.\n"
    "Nodes beyond the limit are left out and the nodes whose relations are cut are\n"
    "marked. Together with DOT_GRAPH_MAX_NODES it keeps the graphs of large\n"
    "projects readable. The default 0 stands for no limit (the consistency check\n"
    "makes it 1000). Graphs are not drawn yet.\n"
    "Minimum value: 0, maximum value: 1000, default value: 0.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 1000, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "DOT_TRANSPARENT",
    "If the DOT_TRANSPARENT tag is set to YES, the graphs will have a transparent\n"
    "background, and their nodes no white fill, so that they fit pages of any\n"
    "colour. Some browsers and viewers show transparent images poorly. Graphs are\n"
    "not drawn yet.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "DOT_MULTI_TARGETS",
    "If the DOT_MULTI_TARGETS tag is set to YES, lumenta will let dot write all\n"
    "the files of one graph (the image and its clickable map) in a single run\n"
    "instead of one run per file, which is faster. It needs a version of dot that\n"
    "accepts several -o options. Graphs are not drawn yet.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "GENERATE_LEGEND",
    "If the GENERATE_LEGEND tag is set to YES (with HAVE_DOT), lumenta writes a\n"
    "legend page (graph_legend) that explains the boxes, colours and arrows of the\n"
    "graphs, and the class graphs will link to it (not with UML_LOOK). Graphs and\n"
    "the legend's own example graph are not drawn yet.\n"
    "The default value is: YES.\n"
    "This tag requires that the tag HAVE_DOT is set to YES.",
    nullptr, 0, 0, 1, 0, nullptr, "HAVE_DOT"},
  {ConfigOption::O_Bool, "DOT_CLEANUP",
    "If the DOT_CLEANUP tag is set to YES, the intermediate .dot and .msc files\n"
    "from which graphs and charts are drawn, such as those that lumenta writes\n"
    "into the HTML directory for \\dot and \\msc blocks, are removed once they have\n"
    "been used. Set it to NO to keep them, for example to find out why a graph\n"
    "looks wrong. Drawing the graphs themselves is not supported yet.\n"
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
