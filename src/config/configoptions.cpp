// The option table: every option, section header, obsolete and disabled
// name, in registration order. The registry is filled from it, and the
// template and XML writers follow the registry.
#include "config/configoptions.h"
#include "base/portable.h"
#include "config/outputlanguages.h"

namespace
{
const char *const k_values_OUTPUT_LANGUAGE[] = {LUMENTA_OUTPUT_LANGUAGE_VALUES nullptr};
const char *const k_values_MATHJAX_FORMAT[] = {"HTML-CSS", "NativeMML", "SVG", nullptr};
const char *const k_values_PAPER_TYPE[] = {"a4", "letter", "legal", "executive", nullptr};
const char *const k_values_DOT_IMAGE_FORMAT[] = {"png", "jpg", "gif", "svg", nullptr};

// One maker per kind, so that a row names what it sets; the fields a kind
// does not use stay zero.
constexpr ConfigOptionDef infoOption(const char *name, const char *title)
{
  return {ConfigOption::O_Info, name, title, nullptr, 0, 0, 0, 0, nullptr, nullptr};
}
constexpr ConfigOptionDef stringOption(const char *name, const char *doc, const char *defText,
                                       ConfigString::WidgetType widget = ConfigString::String,
                                       const char *depends = nullptr)
{
  return {ConfigOption::O_String, name, doc, defText, 0, 0, 0, widget, nullptr, depends};
}
constexpr ConfigOptionDef listOption(const char *name, const char *doc,
                                     ConfigList::WidgetType widget = ConfigList::String, const char *depends = nullptr)
{
  return {ConfigOption::O_List, name, doc, nullptr, 0, 0, 0, widget, nullptr, depends};
}
constexpr ConfigOptionDef enumOption(const char *name, const char *doc, const char *defText, const char *const *values,
                                     const char *depends = nullptr)
{
  return {ConfigOption::O_Enum, name, doc, defText, 0, 0, 0, 0, values, depends};
}
constexpr ConfigOptionDef intOption(const char *name, const char *doc, int minVal, int maxVal, int defVal,
                                    const char *depends = nullptr)
{
  return {ConfigOption::O_Int, name, doc, nullptr, minVal, maxVal, defVal, 0, nullptr, depends};
}
constexpr ConfigOptionDef boolOption(const char *name, const char *doc, bool defVal, const char *depends = nullptr)
{
  return {ConfigOption::O_Bool, name, doc, nullptr, 0, 0, defVal ? 1 : 0, 0, nullptr, depends};
}
//! A bool whose default is the file system's case sensitivity.
constexpr ConfigOptionDef platformBoolOption(const char *name, const char *doc, const char *depends = nullptr)
{
  return {ConfigOption::O_Bool, name, doc, nullptr, 0, 0, kPlatformCaseSense, 0, nullptr, depends};
}
constexpr ConfigOptionDef obsoleteOption(const char *name)
{
  return {ConfigOption::O_Obsolete, name, nullptr, nullptr, 0, 0, 0, 0, nullptr, nullptr};
}
constexpr ConfigOptionDef disabledOption(const char *name)
{
  return {ConfigOption::O_Disabled, name, nullptr, nullptr, 0, 0, 0, 0, nullptr, nullptr};
}
} // namespace

const ConfigOptionDef g_configOptionDefs[] = {
    infoOption("Project", "Project related configuration options"),
    stringOption("VEZUZIDA_ENCODING",
                 "VEZUZIDA_ENCODING names the character set in which the values of this\n"
                 "configuration file are written. Every value after this tag is read in that\n"
                 "character set until the tag appears again, and lumenta -u writes those values\n"
                 "back in it. The names are those of iconv (the list of `iconv -l`), for\n"
                 "example UTF-8 or ISO-8859-1.\n"
                 "The default value is: UTF-8.",
                 "UTF-8"),
    stringOption("PROJECT_NAME",
                 "PROJECT_NAME is the name of the project. It is the title of the main page,\n"
                 "stands at the top of every HTML page and in each page's window title, and\n"
                 "names the project in the help projects (HTML Help, Qt help, Eclipse help,\n"
                 "docsets). A name with blanks must be put in double quotes, as the default\n"
                 "shows.\n"
                 "The default value is: My Project.",
                 "My Project"),
    stringOption("PROJECT_NUMBER",
                 "PROJECT_NUMBER is a version or revision text, for example 1.4.2 or a revision\n"
                 "id of the version control system. It is shown after PROJECT_NAME in the page\n"
                 "header and the main page title, and written into the help projects as their\n"
                 "version.\n"
                 "The default value is empty.",
                 nullptr),
    stringOption("PROJECT_BRIEF",
                 "PROJECT_BRIEF is an optional one-line description of the project, shown below\n"
                 "the project name at the top of every HTML page. Keep it short; put it in\n"
                 "double quotes when it has blanks.\n"
                 "The default value is empty.",
                 nullptr),
    stringOption("PROJECT_LOGO",
                 "PROJECT_LOGO names an image file (for example doc/logo.png) that is copied\n"
                 "into the HTML output directory and shown at the top of every HTML page,\n"
                 "beside the project name. A file that does not exist is reported with \"Project\n"
                 "logo ... specified by PROJECT_LOGO does not exist!\" and the pages are written\n"
                 "without a logo.\n"
                 "The default value is empty.",
                 nullptr, ConfigString::File),
    stringOption("OUTPUT_DIRECTORY",
                 "OUTPUT_DIRECTORY is the base directory of all output: each output format\n"
                 "writes into its own sub-directory below it (html by default, see HTML_OUTPUT\n"
                 "and the other *_OUTPUT tags). A relative path is taken from the directory\n"
                 "lumenta is started in; the directory is made when it does not exist. If left\n"
                 "empty the output goes below the directory lumenta is started in.\n"
                 "The default value is empty.",
                 nullptr, ConfigString::Dir),
    boolOption("CREATE_SUBDIRS",
               "Set CREATE_SUBDIRS to YES to spread the output files of each format over 4096\n"
               "sub-directories in two levels (d0 to df, each with d00 to dff) instead of\n"
               "writing them all into one directory. A project with very many source files\n"
               "and classes otherwise puts thousands of files into one directory, which slows\n"
               "some file systems down. The links between the pages follow the\n"
               "sub-directories; with NO all files of a format stand side by side.\n"
               "The default value is: NO.",
               false),
    enumOption("OUTPUT_LANGUAGE",
               "OUTPUT_LANGUAGE chooses the language of the fixed texts that lumenta writes\n"
               "into the output, such as section headings (\"Public Member Functions\"), the\n"
               "names of the index pages and the search box. Every value below has its texts\n"
               "except Latvian: choosing it writes the warning \"Output language ... not\n"
               "supported! Using English instead.\" and the output is in English. A\n"
               "translation older than the English texts writes the newer ones in English\n"
               "and says so with a warning when it is chosen.\n" LUMENTA_OUTPUT_LANGUAGE_SENTENCE
               "The default value is: English.",
               "English", k_values_OUTPUT_LANGUAGE),
    boolOption("BRIEF_MEMBER_DESC",
               "Set BRIEF_MEMBER_DESC to YES to show each member's brief description after\n"
               "the member in the member lists, the declaration summaries at the top of\n"
               "class, namespace, file and group pages. With NO those lists show the\n"
               "declarations only. See also REPEAT_BRIEF.\n"
               "The default value is: YES.",
               true),
    boolOption("REPEAT_BRIEF",
               "Set REPEAT_BRIEF to YES to repeat the brief description of a class or member\n"
               "at the start of its detailed description. With NO the detailed description\n"
               "shows only the detailed text, and the brief description appears only in the\n"
               "member lists (see BRIEF_MEMBER_DESC).\n"
               "The default value is: YES.",
               true),
    listOption("ABBREVIATE_BRIEF", "ABBREVIATE_BRIEF lists the phrases that are cut from the front of a brief\n"
                                   "description where it is shown in lists: with the default phrases the brief\n"
                                   "\"The Foo class is a container.\" of class Foo is listed as \"Container\". The\n"
                                   "phrases are tried in order, each once, and compared with case; \"$name\" in a\n"
                                   "phrase stands for the name of the class, file or member without its scope.\n"
                                   "Example:\n"
                                   "ABBREVIATE_BRIEF = \"The $name class\" is provides a an the\n"
                                   "If left empty these phrases are used: \"The $name class\", \"The $name widget\",\n"
                                   "\"The $name file\", is, provides, specifies, contains, represents, a, an and\n"
                                   "the."),
    boolOption("ALWAYS_DETAILED_SEC",
               "Set ALWAYS_DETAILED_SEC to YES to give a member a detailed documentation\n"
               "block even when it has only a brief description. Together with REPEAT_BRIEF\n"
               "this shows the brief text again in that block. With NO a member with only a\n"
               "brief description is shown in the member list alone.\n"
               "The default value is: NO.",
               false),
    boolOption("INLINE_INHERITED_MEMB",
               "Set INLINE_INHERITED_MEMB to YES to show the inherited members of a class in\n"
               "its own member lists and documentation, as if they were declared in the class\n"
               "itself; constructors, destructors and assignment operators of the base\n"
               "classes are left out. With NO a class page lists inherited members in\n"
               "sections of their own that link to the base class. OPTIMIZE_OUTPUT_VHDL sets\n"
               "this tag to NO.\n"
               "The default value is: NO.",
               false),
    boolOption("FULL_PATH_NAMES",
               "Set FULL_PATH_NAMES to YES to show files with their path (shortened by\n"
               "STRIP_FROM_PATH) in the file list, the file page titles and the include lines\n"
               "of class pages; files with the same name in different directories then stay\n"
               "apart. With NO only the file name is shown.\n"
               "The default value is: YES.",
               true),
    listOption("STRIP_FROM_PATH",
               "STRIP_FROM_PATH lists the leading directory parts that are cut from the paths\n"
               "of files and directories shown in the output, when FULL_PATH_NAMES is YES.\n"
               "The longest entry that a path begins with is cut; an entry can be absolute or\n"
               "relative to the directory lumenta is started in. Example:\n"
               "STRIP_FROM_PATH = /home/me/project/ src/\n"
               "If left empty the directory lumenta is started in is stripped.\n"
               "This tag requires that the tag FULL_PATH_NAMES is set to YES.",
               ConfigList::String, "FULL_PATH_NAMES"),
    listOption("STRIP_FROM_INC_PATH",
               "STRIP_FROM_INC_PATH lists the leading directory parts that are cut from the\n"
               "path of a header when a class page shows which file to include to use the\n"
               "class, and when a header is looked up under that name. Use it when your users\n"
               "write #include \"lib/widget.h\" rather than the header's full path: for example\n"
               "STRIP_FROM_INC_PATH = include/."),
    boolOption("SHORT_NAMES",
               "Set SHORT_NAMES to YES to give the output files short generated names\n"
               "(a00001, a00002, ...) instead of names made from the class, namespace or file\n"
               "name. That helps on file systems that cannot hold long names, but the names\n"
               "no longer tell which page is which. With NO the names follow the documented\n"
               "names (see also CASE_SENSE_NAMES).\n"
               "The default value is: NO.",
               false),
    boolOption("JAVADOC_AUTOBRIEF",
               "Set JAVADOC_AUTOBRIEF to YES to take the first sentence of a JavaDoc-style\n"
               "comment block (/** ... */) as its brief description, up to the first period\n"
               "followed by a blank or a line end. With NO such a block needs an explicit\n"
               "\\brief command for a brief description, and its text is all detailed\n"
               "description.\n"
               "The default value is: NO.",
               false),
    boolOption("QT_AUTOBRIEF",
               "Set QT_AUTOBRIEF to YES to take the first sentence of a Qt-style comment\n"
               "block (/*! ... */) as its brief description, up to the first period followed\n"
               "by a blank or a line end. With NO such a block needs an explicit \\brief\n"
               "command for a brief description.\n"
               "The default value is: NO.",
               false),
    boolOption("MULTILINE_CPP_IS_BRIEF",
               "Set MULTILINE_CPP_IS_BRIEF to YES to read a run of several special line\n"
               "comments (/// or //!) as a brief description. By default such a run is a\n"
               "detailed description and only a single line counts as brief.\n"
               "The default value is: NO.",
               false),
    boolOption("INHERIT_DOCS",
               "Set INHERIT_DOCS to YES to let an undocumented member that reimplements a\n"
               "documented member of a base class take over that member's documentation. With\n"
               "NO such members stay undocumented. OPTIMIZE_OUTPUT_VHDL sets this tag to NO.\n"
               "The default value is: YES.",
               true),
    boolOption("SEPARATE_MEMBER_PAGES",
               "Set SEPARATE_MEMBER_PAGES to YES to give the detailed documentation of every\n"
               "member a page of its own, linked from the member lists; with NO the members\n"
               "are documented on the page of their class, namespace, file or group. It does\n"
               "not go with INLINE_GROUPED_CLASSES: when both are YES the configuration check\n"
               "reports it and sets SEPARATE_MEMBER_PAGES to NO.\n"
               "The default value is: NO.",
               false),
    intOption("TAB_SIZE",
              "The TAB_SIZE tag sets the number of columns between tab stops. Tabs in code\n"
              "fragments, source listings and inline sources are expanded to blanks up to\n"
              "the next tab stop, so set it to what your editor uses to keep the indentation\n"
              "of your code.\n"
              "Minimum value: 1, maximum value: 16, default value: 4.",
              1, 16, 4),
    listOption("ALIASES", "ALIASES defines your own documentation commands, one \"name=value\" per item:\n"
                          "the command \\name in a comment is replaced by value before the comment is\n"
                          "read. In the value, \\n starts a new line of the comment. An alias with\n"
                          "arguments is written \"name{n}=value\"; it is used as \\name{arg1,...,argn}, and\n"
                          "\\1, \\2, ... in the value stand for the arguments (an alias of one argument\n"
                          "takes the whole text, commas included). Examples:\n"
                          "ALIASES = \"sideeffect=@par Side Effects:\\n\" \\\n"
                          "          \"reqs{1}=@par Requirement \\1:\\n\"\n"
                          "An alias may use other aliases. A later item with the same name replaces an\n"
                          "earlier one. An item that is not of the form name=value or name{n}=value is\n"
                          "reported with \"Illegal alias format\"."),
    listOption("TCL_SUBST", "TCL_SUBST lists Tcl command names to read as other commands, one\n"
                            "\"name=command\" per item: with myproc=proc a command myproc declares a\n"
                            "procedure as proc does. Use it for the wrappers your project defines around\n"
                            "the Tcl commands that declare things."),
    boolOption("OPTIMIZE_OUTPUT_FOR_C",
               "Set OPTIMIZE_OUTPUT_FOR_C to YES for a project that is written in C: the\n"
               "output then speaks of data structures and fields instead of classes and\n"
               "members (for example \"Data Structures\" and \"Data Fields\" in the index and\n"
               "headings).\n"
               "The default value is: NO.",
               false),
    boolOption("OPTIMIZE_OUTPUT_JAVA",
               "Set OPTIMIZE_OUTPUT_JAVA to YES for a project that is written in Java: the\n"
               "pages are laid out and named for Java (packages instead of namespaces, for\n"
               "example). Members are then never marked inline: the configuration check sets\n"
               "INLINE_INFO to NO.\n"
               "The default value is: NO.",
               false),
    boolOption("OPTIMIZE_FOR_FORTRAN",
               "Set OPTIMIZE_FOR_FORTRAN to YES for a project that is written in Fortran: the\n"
               "index pages and headings name modules, data types and subprograms instead of\n"
               "namespaces, classes and functions.\n"
               "The default value is: NO.",
               false),
    boolOption("OPTIMIZE_OUTPUT_VHDL",
               "Set OPTIMIZE_OUTPUT_VHDL to YES for a project that is written in VHDL: the\n"
               "index pages and headings name design units and packages instead of classes\n"
               "and namespaces. The configuration check then assumes INLINE_INHERITED_MEMB =\n"
               "NO, INHERIT_DOCS = NO, HIDE_SCOPE_NAMES = YES, EXTRACT_PRIVATE = YES,\n"
               "EXTRACT_PACKAGE = YES and ENABLE_PREPROCESSING = NO, sets them so and lists\n"
               "every setting it changed in a warning.\n"
               "The default value is: NO.",
               false),
    listOption("EXTENSION_MAPPING", "EXTENSION_MAPPING chooses the language a file is read as from its extension,\n"
                                    "one \"ext=language\" per item, the extension without its dot. The language is\n"
                                    "one of idl, java, javascript, csharp, d, php, objective-c, c, c++, python,\n"
                                    "fortran, vhdl, dbusxml, tcl and md (Markdown). Example:\n"
                                    "EXTENSION_MAPPING = inc=Fortran f=C tpp=c++\n"
                                    "Each mapping is announced with \"Adding custom extension mapping\"; an unknown\n"
                                    "language is reported and the item ignored. A mapping replaces the built-in\n"
                                    "one for that extension (.inc is PHP, .m Objective-C); files with an unknown\n"
                                    "extension are read as C++. Files of a mapped extension are read from\n"
                                    "directories only when FILE_PATTERNS takes them, for example *.tpp."),
    boolOption("MARKDOWN_SUPPORT",
               "Set MARKDOWN_SUPPORT to YES to read the documentation comments as Markdown:\n"
               "headings, lists, emphasis, code spans and blocks, links and tables turn into\n"
               "formatted output. With NO the comments are read as plain documentation text\n"
               "and Markdown syntax is shown as it is written; switch it off only when your\n"
               "comments use those characters in other ways.\n"
               "The default value is: YES.",
               true),
    boolOption("AUTOLINK_SUPPORT",
               "Set AUTOLINK_SUPPORT to YES to link every word in the documentation that is\n"
               "the name of a documented class, namespace or file to its documentation. A\n"
               "word written with a leading % is never linked, and the % is dropped. With NO\n"
               "only the \\ref and \\link commands make links.\n"
               "The default value is: YES.",
               true),
    boolOption("BUILTIN_STL_SUPPORT",
               "Set BUILTIN_STL_SUPPORT to YES if your code uses the C++ standard library\n"
               "classes (std::string, std::vector and the other containers) without their\n"
               "headers among the input: lumenta then knows those classes, so that\n"
               "declarations and definitions whose types use them are matched. With NO they\n"
               "are unknown names.\n"
               "The default value is: NO.",
               false),
    boolOption("CPP_CLI_SUPPORT",
               "Set CPP_CLI_SUPPORT to YES if your project uses Microsoft's C++/CLI language\n"
               "extensions (ref and value classes, properties, handles such as String^): the\n"
               "C++ parser then reads those constructs. With NO they are read as plain C++\n"
               "and may be misread.\n"
               "The default value is: NO.",
               false),
    boolOption("SIP_SUPPORT",
               "Set SIP_SUPPORT to YES if your project consists of sip sources (the interface\n"
               "files of Python bindings written in C++-like syntax): inheritance without a\n"
               "protection keyword is then taken as public instead of private.\n"
               "The default value is: NO.",
               false),
    boolOption("IDL_PROPERTY_SUPPORT",
               "Set IDL_PROPERTY_SUPPORT to YES to show a pair of IDL get and put methods of\n"
               "a property (Microsoft's IDL propget and propput attributes) as one property\n"
               "member. With NO they are documented as two separate methods.\n"
               "The default value is: YES.",
               true),
    boolOption("DISTRIBUTE_GROUP_DOC",
               "Set DISTRIBUTE_GROUP_DOC to YES to give every member of a member group (a set\n"
               "of members marked with @{ and @}) the documentation of the group's first\n"
               "member when only that one is documented. With NO the other members stay\n"
               "undocumented.\n"
               "The default value is: NO.",
               false),
    boolOption("SUBGROUPING",
               "Set SUBGROUPING to YES to place the member groups of a class (members between\n"
               "@{ and @}) as sub-sections inside the section of their kind, for example\n"
               "among the public member functions. With NO each member group is a section of\n"
               "its own. The \\nosubgrouping command turns it off for one class.\n"
               "The default value is: YES.",
               true),
    boolOption("INLINE_GROUPED_CLASSES",
               "Set INLINE_GROUPED_CLASSES to YES to document the classes, structs and unions\n"
               "of a group (see \\ingroup) inside the group page itself, instead of on a page\n"
               "of their own linked from it. This does not go with SEPARATE_MEMBER_PAGES:\n"
               "when both are YES the configuration check reports it and sets\n"
               "SEPARATE_MEMBER_PAGES to NO.\n"
               "The default value is: NO.",
               false),
    boolOption("INLINE_SIMPLE_STRUCTS",
               "Set INLINE_SIMPLE_STRUCTS to YES to document structs, classes and unions that\n"
               "have only public data fields and no other members inside the page of the\n"
               "scope that holds them (the file, namespace, group or class), provided that\n"
               "scope is documented. With NO they get a page of their own.\n"
               "The default value is: NO.",
               false),
    boolOption("TYPEDEF_HIDES_STRUCT",
               "Set TYPEDEF_HIDES_STRUCT to YES for C code that writes typedef struct { ... }\n"
               "TypeS; a struct, union or enum named by a typedef is then documented under\n"
               "the typedef's name (TypeS) as if it were declared with that name. With NO the\n"
               "struct and the typedef are documented apart, the typedef as a member of its\n"
               "file or namespace.\n"
               "The default value is: NO.",
               false),
    intOption("LOOKUP_CACHE_SIZE",
              "The LOOKUP_CACHE_SIZE tag sets the size of the cache that lumenta keeps while\n"
              "it resolves symbol names. The cache holds 2^(16+LOOKUP_CACHE_SIZE) symbols,\n"
              "so the default 0 gives 65536 and every step doubles it; a larger cache costs\n"
              "memory, a smaller one makes large projects slower. At the end of a run\n"
              "lumenta reports how well the cache was used and suggests a better value when\n"
              "misses were frequent.\n"
              "Minimum value: 0, maximum value: 9, default value: 0.",
              0, 9, 0),
    infoOption("Build", "Build related configuration options"),
    boolOption("EXTRACT_ALL",
               "Set EXTRACT_ALL to YES to document every class, namespace, file and member\n"
               "lumenta finds, as if each had a documentation comment; the pages then show\n"
               "the declarations of undocumented code too. Private and static members still\n"
               "need EXTRACT_PRIVATE and EXTRACT_STATIC. With NO only documented entities get\n"
               "documentation, and WARN_IF_UNDOCUMENTED warns about the others; with YES\n"
               "those warnings are not given.\n"
               "The default value is: NO.",
               false),
    boolOption("EXTRACT_PRIVATE",
               "Set EXTRACT_PRIVATE to YES to include the private members and private nested\n"
               "classes of classes in the documentation. With NO they are left out.\n"
               "OPTIMIZE_OUTPUT_VHDL sets this tag to YES.\n"
               "The default value is: NO.",
               false),
    boolOption("EXTRACT_PACKAGE",
               "Set EXTRACT_PACKAGE to YES to include members with package or internal\n"
               "visibility in the documentation. With NO they are left out.\n"
               "OPTIMIZE_OUTPUT_VHDL sets this tag to YES.\n"
               "The default value is: NO.",
               false),
    boolOption("EXTRACT_STATIC",
               "Set EXTRACT_STATIC to YES to include static members that belong to no class\n"
               "(static functions and variables of a file) in the documentation, and to give\n"
               "static classes, such as Java's static nested classes, their pages and their\n"
               "places in the class lists. With NO those are left out.\n"
               "The default value is: NO.",
               false),
    boolOption("EXTRACT_LOCAL_CLASSES",
               "Set EXTRACT_LOCAL_CLASSES to YES to include the classes and structs that are\n"
               "defined in source files (not in headers) in the documentation. With NO only\n"
               "classes defined in header files are documented.\n"
               "The default value is: YES.",
               true),
    boolOption("EXTRACT_LOCAL_METHODS",
               "Set EXTRACT_LOCAL_METHODS to YES to include the Objective-C methods that are\n"
               "defined only in a class's implementation section and not declared in its\n"
               "interface. With NO only the methods of the interface are documented.\n"
               "The default value is: NO.",
               false),
    boolOption("EXTRACT_ANON_NSPACES",
               "Set EXTRACT_ANON_NSPACES to YES to document the members of anonymous\n"
               "namespaces; each anonymous namespace gets a page, named after the file that\n"
               "holds it. With NO anonymous namespaces and their members are left out.\n"
               "The default value is: NO.",
               false),
    boolOption("HIDE_UNDOC_MEMBERS",
               "Set HIDE_UNDOC_MEMBERS to YES to leave the undocumented members of documented\n"
               "classes, namespaces, files and groups out of the member lists and the\n"
               "detailed documentation. With NO they are listed with their declarations. Has\n"
               "no effect when EXTRACT_ALL is YES.\n"
               "The default value is: NO.",
               false),
    boolOption("HIDE_UNDOC_CLASSES",
               "Set HIDE_UNDOC_CLASSES to YES to leave undocumented classes out of the class\n"
               "hierarchy and out of the class lists of the files and namespaces that hold\n"
               "them. With NO they are listed there, without a page of their own. Has no\n"
               "effect when EXTRACT_ALL is YES.\n"
               "The default value is: NO.",
               false),
    boolOption("HIDE_FRIEND_COMPOUNDS",
               "Set HIDE_FRIEND_COMPOUNDS to YES to leave friend class, struct and union\n"
               "declarations (friend class X;) out of the member lists and the documentation,\n"
               "including the indexes. With NO they are listed among the friends of the\n"
               "class.\n"
               "The default value is: NO.",
               false),
    boolOption("HIDE_IN_BODY_DOCS",
               "Set HIDE_IN_BODY_DOCS to YES to ignore the documentation comments inside\n"
               "function bodies. With NO those comments are added to the detailed description\n"
               "of the function, after the comment before it.\n"
               "The default value is: NO.",
               false),
    boolOption("INTERNAL_DOCS",
               "Set INTERNAL_DOCS to YES to include the documentation that follows an\n"
               "\\internal command; use it for a build of the documentation for the developers\n"
               "of the code. With NO that text is left out, up to the end of the comment\n"
               "block or section.\n"
               "The default value is: NO.",
               false),
    platformBoolOption("CASE_SENSE_NAMES",
                       "Set CASE_SENSE_NAMES to YES to keep upper-case letters in the names of the\n"
                       "output files, so that the class Foo is written to classFoo.html. With NO\n"
                       "every upper-case letter is written as an underscore and the lower-case letter\n"
                       "(class_foo.html), so that names that differ only in case still get different\n"
                       "files; set NO when the output goes to a file system that ignores case, such\n"
                       "as on Windows or macOS.\n"
                       "The default value is YES on systems with case-sensitive file names, such as\n"
                       "Linux and Mac OS X, and NO on Windows."),
    boolOption("HIDE_SCOPE_NAMES",
               "Set HIDE_SCOPE_NAMES to YES to show classes and members with their own name\n"
               "only, without the namespace and class names in front (Widget instead of\n"
               "gui::Widget) in titles and lists. With NO the full scope is shown.\n"
               "OPTIMIZE_OUTPUT_VHDL sets this tag to YES.\n"
               "The default value is: NO.",
               false),
    boolOption("SHOW_INCLUDE_FILES",
               "Set SHOW_INCLUDE_FILES to YES to list, on the page of a file, the files it\n"
               "includes. With NO that list is left out. A layout file (LAYOUT_FILE) can\n"
               "place or hide the list too.\n"
               "The default value is: YES.",
               true),
    boolOption("FORCE_LOCAL_INCLUDES",
               "Set FORCE_LOCAL_INCLUDES to YES to show the include line of a class page with\n"
               "double quotes (#include \"widget.h\") instead of angle brackets (#include\n"
               "<widget.h>).\n"
               "The default value is: NO.",
               false),
    boolOption("INLINE_INFO",
               "Set INLINE_INFO to YES to mark inline members as inline in the documentation.\n"
               "With NO the mark is left out. OPTIMIZE_OUTPUT_JAVA makes the configuration\n"
               "check set this tag to NO.\n"
               "The default value is: YES.",
               true),
    boolOption("SORT_MEMBER_DOCS",
               "Set SORT_MEMBER_DOCS to YES to sort the detailed documentation of the members\n"
               "of classes, namespaces, files and groups by name. With NO the members are\n"
               "documented in the order they are declared in.\n"
               "The default value is: YES.",
               true),
    boolOption("SORT_BRIEF_DOCS",
               "Set SORT_BRIEF_DOCS to YES to sort the member lists (the declaration\n"
               "summaries with brief descriptions) of classes, namespaces, files and groups\n"
               "by name. With NO they follow the order of declaration.\n"
               "The default value is: NO.",
               false),
    boolOption("SORT_MEMBERS_CTORS_1ST",
               "Set SORT_MEMBERS_CTORS_1ST to YES to list constructors and destructors first\n"
               "when members are sorted (SORT_BRIEF_DOCS, SORT_MEMBER_DOCS). With NO they are\n"
               "sorted by name like all other members.\n"
               "The default value is: NO.",
               false),
    boolOption("SORT_GROUP_NAMES",
               "Set SORT_GROUP_NAMES to YES to sort the groups (modules) in the group\n"
               "hierarchy and on the group pages by title. With NO they keep the order in\n"
               "which they are defined.\n"
               "The default value is: NO.",
               false),
    boolOption("SORT_BY_SCOPE_NAME",
               "Set SORT_BY_SCOPE_NAME to YES to sort the class list by the full name,\n"
               "namespace included (so gui::Button comes after core::Window). With NO it is\n"
               "sorted by the class name alone.\n"
               "The default value is: NO.",
               false),
    boolOption("STRICT_PROTO_MATCHING",
               "Set STRICT_PROTO_MATCHING to YES to match a function definition with its\n"
               "declaration only when every parameter type resolves to the same type. With NO\n"
               "a parameter type that cannot be resolved is compared as it is written, which\n"
               "also pairs functions whose types lumenta does not know.\n"
               "The default value is: NO.",
               false),
    boolOption("GENERATE_TODOLIST",
               "Set GENERATE_TODOLIST to YES to collect the items of all \\todo commands on a\n"
               "\"Todo List\" page, linked from each item. With NO the page is not written, and\n"
               "the \\todo items are left out of the documentation.\n"
               "The default value is: YES.",
               true),
    boolOption("GENERATE_TESTLIST",
               "Set GENERATE_TESTLIST to YES to collect the items of all \\test commands on a\n"
               "\"Test List\" page, linked from each item. With NO the page is not written, and\n"
               "the \\test items are left out of the documentation.\n"
               "The default value is: YES.",
               true),
    boolOption("GENERATE_BUGLIST",
               "Set GENERATE_BUGLIST to YES to collect the items of all \\bug commands on a\n"
               "\"Bug List\" page, linked from each item. With NO the page is not written, and\n"
               "the \\bug items are left out of the documentation.\n"
               "The default value is: YES.",
               true),
    boolOption("GENERATE_DEPRECATEDLIST",
               "Set GENERATE_DEPRECATEDLIST to YES to collect the items of all \\deprecated\n"
               "commands on a \"Deprecated List\" page, linked from each item. With NO the page\n"
               "is not written, and the \\deprecated items are left out of the documentation.\n"
               "The default value is: YES.",
               true),
    listOption("ENABLED_SECTIONS", "ENABLED_SECTIONS lists the labels of the conditional sections that are\n"
                                   "included: a part of a comment between \\if label (or \\cond label) and its\n"
                                   "\\endif (or \\endcond) is only documented when label is listed here. The\n"
                                   "condition may combine labels with !, && and || and parentheses, for example\n"
                                   "\\if (linux && !legacy). Example: ENABLED_SECTIONS = linux internal"),
    intOption("MAX_INITIALIZER_LINES",
              "The MAX_INITIALIZER_LINES tag sets the longest initial value, in lines, of a\n"
              "variable or the longest value of a macro that is still shown in the\n"
              "documentation; longer ones are left out. 0 hides all initializers. The\n"
              "\\showinitializer and \\hideinitializer commands override it for one member.\n"
              "Minimum value: 0, maximum value: 10000, default value: 30.",
              0, 10000, 30),
    boolOption("SHOW_USED_FILES",
               "Set SHOW_USED_FILES to YES to end the page of a class with the list of the\n"
               "files that its documentation was generated from. With NO the list is left\n"
               "out.\n"
               "The default value is: YES.",
               true),
    boolOption("SHOW_FILES",
               "Set SHOW_FILES to YES to write the Files page (the file list) and its tab in\n"
               "the index. With NO the page and tab are left out and files get no pages of\n"
               "their own.\n"
               "The default value is: YES.",
               true),
    boolOption("SHOW_NAMESPACES",
               "Set SHOW_NAMESPACES to YES to write the Namespaces page (the namespace list)\n"
               "and its tab in the index. With NO the page and tab are left out.\n"
               "The default value is: YES.",
               true),
    stringOption("FILE_VERSION_FILTER",
                 "FILE_VERSION_FILTER is a command that tells the version of an input file, for\n"
                 "example the revision under version control. lumenta runs the command followed\n"
                 "by a blank and the file name (quoted for the shell) and takes what it writes\n"
                 "to standard output, without surrounding blanks, as the file's version; the\n"
                 "command is run as written, so it may carry arguments. Example:\n"
                 "FILE_VERSION_FILTER = \"git log -n 1 --format=%h --\"\n"
                 "The version is shown after the file's name in the list of files at the end of\n"
                 "class pages (SHOW_USED_FILES) and in warnings whose WARN_FORMAT has $version.\n"
                 "If left empty no versions are asked for.\n"
                 "The default value is empty.",
                 nullptr, ConfigString::File),
    stringOption("LAYOUT_FILE",
                 "LAYOUT_FILE names an XML layout file that decides which parts the pages show\n"
                 "and in what order (the sections of class, file and namespace pages) and which\n"
                 "tabs the navigation has. Run lumenta -l to write the default layout into\n"
                 "LumentaLayout.xml, edit it, and name it here; a file that cannot be read is\n"
                 "reported. A relative name is taken from the directory lumenta is started in.\n"
                 "If left empty, LumentaLayout.xml is read from that directory when it exists,\n"
                 "and otherwise the default layout is used.\n"
                 "The default value is empty.",
                 nullptr, ConfigString::File),
    listOption("CITE_BIB_FILES",
               "CITE_BIB_FILES lists the BibTeX files (.bib) whose entries \\cite commands\n"
               "refer to; the extension may be left out. The cited entries are listed on a\n"
               "bibliography page, made by running perl and bibtex, which must be installed;\n"
               "the LaTeX output passes the files to BibTeX with the style of LATEX_BIB_STYLE.\n"
               "A file that does not exist is reported, and a \\cite key that no file holds is\n"
               "reported as unresolved.",
               ConfigList::File),
    infoOption("Messages", "configuration options related to warning and progress messages"),
    boolOption("QUIET",
               "Set QUIET to YES to turn off the progress messages that lumenta writes to\n"
               "standard output (such as \"Searching for files to process...\"). Warnings and\n"
               "errors are not affected; see WARNINGS.\n"
               "The default value is: NO.",
               false),
    boolOption("WARNINGS",
               "Set WARNINGS to YES to write the general warnings (such as missing input\n"
               "files or unresolved names) to standard error or to WARN_LOGFILE. With NO they\n"
               "are turned off; errors are still reported, and the warnings about\n"
               "undocumented members and documentation errors are turned on and off by\n"
               "WARN_IF_UNDOCUMENTED and WARN_IF_DOC_ERROR.\n"
               "The default value is: YES.",
               true),
    boolOption("WARN_IF_UNDOCUMENTED",
               "Set WARN_IF_UNDOCUMENTED to YES to warn about every undocumented member of\n"
               "the documented classes, files and namespaces, so you can see what is still\n"
               "missing. With EXTRACT_ALL = YES nothing counts as undocumented, so there are\n"
               "no such warnings.\n"
               "The default value is: YES.",
               true),
    boolOption("WARN_IF_DOC_ERROR",
               "Set WARN_IF_DOC_ERROR to YES to warn about errors in the documentation\n"
               "comments, such as unknown commands, wrongly nested HTML tags or parameters\n"
               "that the function does not have.\n"
               "The default value is: YES.",
               true),
    boolOption("WARN_NO_PARAMDOC",
               "Set WARN_NO_PARAMDOC to YES to warn about documented functions whose\n"
               "parameters, or whose return value, are not documented (\\param, \\return).\n"
               "These warnings are given only when WARN_IF_UNDOCUMENTED and WARN_IF_DOC_ERROR\n"
               "are YES and EXTRACT_ALL is NO.\n"
               "The default value is: NO.",
               false),
    stringOption("WARN_FORMAT",
                 "The WARN_FORMAT tag sets the form of a warning that belongs to a file and\n"
                 "line. The format should contain the tags $file, $line and $text, which are\n"
                 "replaced by the file and line number where the warning arose and by the\n"
                 "warning text; each of them that is missing is reported, and an empty value\n"
                 "becomes \"$file:$line $text\". It may also contain $version, which is replaced\n"
                 "by the version of the file (see FILE_VERSION_FILTER). The default suits\n"
                 "editors that jump to the file and line of a compiler message.\n"
                 "The default value is: $file:$line: $text.",
                 "$file:$line: $text"),
    stringOption("WARN_LOGFILE",
                 "WARN_LOGFILE names a file that receives the warnings and errors instead of\n"
                 "standard error, for example warnings.log. The file is written anew on each\n"
                 "run; a file that cannot be opened is reported and the warnings go to standard\n"
                 "error. If left empty the warnings go to standard error.\n"
                 "The default value is empty.",
                 nullptr, ConfigString::File),
    infoOption("Input", "configuration options related to the input files"),
    listOption("INPUT",
               "INPUT lists the files and directories that hold the sources to document,\n"
               "separated by blanks; put a name with blanks in double quotes, and continue a\n"
               "long list on the next line after a backslash. Example:\n"
               "INPUT = include src/core README.md\n"
               "A directory is searched for the files that FILE_PATTERNS names, its\n"
               "sub-directories too when RECURSIVE is YES; a file named here is read whatever\n"
               "its name. Relative names are taken from the directory lumenta is started in.\n"
               "A name that does not exist is reported (\"tag INPUT: input source ... does not\n"
               "exist\") and skipped. EXCLUDE, EXCLUDE_PATTERNS and EXCLUDE_SYMLINKS leave\n"
               "files out again. If left empty the directory lumenta is started in is read.\n"
               "With the default settings, code whose declarations start with macros (export\n"
               "macros as in MYLIB_API class Widget, or namespace macros) is misread: set\n"
               "MACRO_EXPANSION to YES and INCLUDE_PATH to the directories of the headers\n"
               "that define the macros (preprocessor options below).",
               ConfigList::FileAndDir),
    stringOption("INPUT_ENCODING",
                 "INPUT_ENCODING names the character set of the input files, which lumenta\n"
                 "converts to UTF-8 before reading them. The names are those of iconv (the list\n"
                 "of `iconv -l`), for example ISO-8859-1 or CP1252. Text that is not valid\n"
                 "UTF-8 after the conversion is reported with the file and line, and its bad\n"
                 "bytes are shown as U+FFFD.\n"
                 "The default value is: UTF-8.",
                 "UTF-8"),
    listOption("FILE_PATTERNS", "FILE_PATTERNS lists the wildcard patterns (* and ?) that choose which files\n"
                                "are read from the directories of INPUT; a pattern is matched against the\n"
                                "file's name and its path. Files named directly in INPUT are read whatever the\n"
                                "patterns say. The defaults below are used only when the tag is left empty:\n"
                                "any pattern given here, also with +=, replaces all of them. So to read D and\n"
                                "JavaScript files as well, list every pattern you need, for example:\n"
                                "FILE_PATTERNS = *.c *.cpp *.h *.hpp *.md *.d *.js\n"
                                "The language a file is read as follows its extension (.d is D, .js\n"
                                "JavaScript; see EXTENSION_MAPPING). If left empty these patterns are used:\n"
                                "*.c, *.cc, *.cxx, *.cpp, *.c++, *.java, *.ii, *.ixx, *.ipp, *.i++, *.inl,\n"
                                "*.h, *.hh, *.hxx, *.hpp, *.h++, *.idl, *.odl, *.cs, *.php, *.php3, *.inc,\n"
                                "*.m, *.mm, *.lum, *.py, *.f90, *.f, *.for, *.vhd, *.vhdl, *.tcl, *.md and\n"
                                "*.markdown (and their upper-case forms on systems with case-sensitive file\n"
                                "names)."),
    boolOption("RECURSIVE",
               "Set RECURSIVE to YES to search the sub-directories of the INPUT directories\n"
               "too, at any depth (hidden directories, whose names start with a dot, are\n"
               "skipped). With NO only the files directly inside each INPUT directory are\n"
               "read. The same tag decides whether the directories of IMAGE_PATH are searched\n"
               "below their top level.\n"
               "The default value is: NO.",
               false),
    listOption("EXCLUDE",
               "EXCLUDE lists files and directories below INPUT that are not read, for\n"
               "example generated code or third-party sources; a directory leaves out all the\n"
               "files below it that would be read. Relative names are taken from the\n"
               "directory lumenta is started in. Example:\n"
               "EXCLUDE = src/generated third_party/zlib\n"
               "See also EXCLUDE_PATTERNS.",
               ConfigList::FileAndDir),
    boolOption("EXCLUDE_SYMLINKS",
               "Set EXCLUDE_SYMLINKS to YES to skip files and directories that are symbolic\n"
               "links when the input is searched. With NO links are followed; a directory\n"
               "link that leads back to a directory already searched is not searched again.\n"
               "The default value is: NO.",
               false),
    listOption("EXCLUDE_PATTERNS", "EXCLUDE_PATTERNS lists wildcard patterns of files and directories that are\n"
                                   "left out of the input. A pattern is matched against the file's name, its path\n"
                                   "and its absolute path, so to leave out every test directory write:\n"
                                   "EXCLUDE_PATTERNS = */test/* *_private.h\n"
                                   "A directory that matches is not searched at all."),
    listOption("EXCLUDE_SYMBOLS", "EXCLUDE_SYMBOLS lists names of namespaces, classes, functions and other\n"
                                  "symbols that are hidden in the output. An entry matches whole names or whole\n"
                                  "parts of scoped names: detail hides detail, ns::detail and detail::Impl, but\n"
                                  "not details. A * matches any text (*Test, Impl*); a leading ^ or trailing $\n"
                                  "anchors the entry at the start or end of the full name. Example:\n"
                                  "EXCLUDE_SYMBOLS = detail *_impl"),
    listOption("EXAMPLE_PATH",
               "EXAMPLE_PATH lists the files and directories that hold the example code named\n"
               "by the \\example, \\include, \\dontinclude and \\snippet commands. Directories\n"
               "are searched for EXAMPLE_PATTERNS, below their top level only when\n"
               "EXAMPLE_RECURSIVE is YES.",
               ConfigList::Dir),
    listOption("EXAMPLE_PATTERNS", "EXAMPLE_PATTERNS lists the wildcard patterns of the files that are taken from\n"
                                   "the directories of EXAMPLE_PATH, for example *.cpp *.h. If left empty all\n"
                                   "files are taken (*)."),
    boolOption("EXAMPLE_RECURSIVE",
               "Set EXAMPLE_RECURSIVE to YES to search the sub-directories of the\n"
               "EXAMPLE_PATH directories for examples too. With NO only the files directly\n"
               "inside those directories are found.\n"
               "The default value is: NO.",
               false),
    listOption("IMAGE_PATH",
               "IMAGE_PATH lists the files and directories that hold the images included with\n"
               "the \\image command and Markdown image links; the images that are used are\n"
               "copied into the output, and an image that is not found is reported and taken\n"
               "as an external link. Directories are searched below their top level only when\n"
               "RECURSIVE is YES.",
               ConfigList::Dir),
    stringOption("INPUT_FILTER",
                 "INPUT_FILTER is a program that lumenta runs on every input file before\n"
                 "reading it, for example to turn a language it does not read into C++-like\n"
                 "declarations. lumenta runs the command as written, followed by a blank and\n"
                 "the file's name (quoted for the shell), and reads what the program writes to\n"
                 "standard output instead of the file; a filter that fails is reported and the\n"
                 "file is not read. Example:\n"
                 "INPUT_FILTER = \"sed -e s/MYLIB_EXPORT//\"\n"
                 "FILTER_PATTERNS chooses a filter per file pattern instead; source listings\n"
                 "are filtered only with FILTER_SOURCE_FILES.\n"
                 "The default value is empty.",
                 nullptr, ConfigString::File),
    listOption("FILTER_PATTERNS", "FILTER_PATTERNS chooses an input filter per file pattern, one\n"
                                  "\"pattern=filter\" per item; a file that matches a pattern is read through that\n"
                                  "filter (run as INPUT_FILTER describes) and other files through INPUT_FILTER.\n"
                                  "The filter here is a single program path, without arguments: a blank in it\n"
                                  "counts as part of the path. Example:\n"
                                  "FILTER_PATTERNS = *.cpp=./tools/strip_macros.sh *.proto=./tools/proto2cpp\n"
                                  "Source listings are filtered only with FILTER_SOURCE_FILES."),
    boolOption("FILTER_SOURCE_FILES",
               "Set FILTER_SOURCE_FILES to YES to run the input filters (INPUT_FILTER,\n"
               "FILTER_PATTERNS) on the text of source listings and inline sources too, so\n"
               "that the listings show the filtered text. With NO the listings show the files\n"
               "as they are, while the documentation is still read through the filters.\n"
               "The default value is: NO.",
               false),
    listOption("FILTER_SOURCE_PATTERNS",
               "FILTER_SOURCE_PATTERNS chooses a filter per file pattern for source listings\n"
               "only, in the form of FILTER_PATTERNS. A pattern listed with an empty filter\n"
               "(*.h=) leaves those files unfiltered in the listings; files that no pattern\n"
               "matches use FILTER_PATTERNS and INPUT_FILTER.\n"
               "This tag requires that the tag FILTER_SOURCE_FILES is set to YES.",
               ConfigList::String, "FILTER_SOURCE_FILES"),
    stringOption("USE_MDFILE_AS_MAINPAGE",
                 "USE_MDFILE_AS_MAINPAGE names a Markdown file of the input whose contents\n"
                 "become the main page (index.html). The file must also be read, through INPUT,\n"
                 "and is named here by its file name alone: README.md, not docs/README.md. If\n"
                 "left empty the main page comes from a \\mainpage command.\n"
                 "The default value is empty.",
                 nullptr),
    infoOption("Source Browser", "configuration options related to source browsing"),
    boolOption("SOURCE_BROWSER",
               "Set SOURCE_BROWSER to YES to write a listing page of every source file and to\n"
               "link the documentation of each entity to the place in the listing where it is\n"
               "defined. The listings are highlighted, and the names in them link to their\n"
               "documentation. With NO only headers get listings, and only when\n"
               "VERBATIM_HEADERS is YES.\n"
               "The default value is: NO.",
               false),
    boolOption("INLINE_SOURCES",
               "Set INLINE_SOURCES to YES to show the source text of the body of each\n"
               "function and class in its detailed documentation. With NO the body is only\n"
               "reachable through the source listing (SOURCE_BROWSER).\n"
               "The default value is: NO.",
               false),
    boolOption("STRIP_CODE_COMMENTS",
               "Set STRIP_CODE_COMMENTS to YES to leave the special documentation comments\n"
               "(/** */, /*! */, /// and //!) out of source listings and inline sources,\n"
               "since their text is in the documentation already; ordinary comments are\n"
               "always shown.\n"
               "The default value is: YES.",
               true),
    boolOption("REFERENCED_BY_RELATION",
               "Set REFERENCED_BY_RELATION to YES to list, with each documented function, the\n"
               "functions that call or use it (\"Referenced by\"). The references are found by\n"
               "reading every function body, which costs time on large projects.\n"
               "The default value is: NO.",
               false),
    boolOption("REFERENCES_RELATION",
               "Set REFERENCES_RELATION to YES to list, with each documented function, the\n"
               "functions and variables that it calls or uses (\"References\"). The references\n"
               "are found by reading every function body, which costs time on large projects.\n"
               "The default value is: NO.",
               false),
    boolOption("REFERENCES_LINK_SOURCE",
               "Set REFERENCES_LINK_SOURCE to YES to let the entries of the References and\n"
               "Referenced by lists (REFERENCES_RELATION, REFERENCED_BY_RELATION) link to the\n"
               "source listing; with NO they link to the documentation of the function where\n"
               "it has any.\n"
               "The default value is: YES.",
               true),
    boolOption("USE_HTAGS",
               "Set USE_HTAGS to YES to let source references point to pages made by the\n"
               "htags tool of GNU Global instead of lumenta's own source listings. lumenta\n"
               "then runs htags, which must be installed, in the one directory that INPUT\n"
               "names (or the directory lumenta is started in when INPUT is empty) and writes\n"
               "no source listings of its own; INPUT with several entries is reported as an\n"
               "error.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag SOURCE_BROWSER is set to YES.",
               false, "SOURCE_BROWSER"),
    boolOption("VERBATIM_HEADERS",
               "Set VERBATIM_HEADERS to YES to write a listing of every header file, so that\n"
               "the page of each class that names its header links to a verbatim copy of it.\n"
               "With NO headers get listings only when SOURCE_BROWSER is YES.\n"
               "The default value is: YES.",
               true),
    disabledOption("CLANG_ASSISTED_PARSING"),
    disabledOption("CLANG_OPTIONS"),
    infoOption("Index", "configuration options related to the alphabetical class index"),
    boolOption("ALPHABETICAL_INDEX",
               "Set ALPHABETICAL_INDEX to YES to show the alphabetical index of all classes,\n"
               "structs, unions and interfaces (the \"Class Index\" page and tab), grouped by\n"
               "their first letter. With NO the tab is hidden. See COLS_IN_ALPHA_INDEX and\n"
               "IGNORE_PREFIX.\n"
               "The default value is: YES.",
               true),
    intOption("COLS_IN_ALPHA_INDEX",
              "The COLS_IN_ALPHA_INDEX tag sets the number of columns of the alphabetical\n"
              "class index. More columns make the index shorter and wider; lower it for long\n"
              "class names.\n"
              "Minimum value: 1, maximum value: 20, default value: 5.\n"
              "This tag requires that the tag ALPHABETICAL_INDEX is set to YES.",
              1, 20, 5, "ALPHABETICAL_INDEX"),
    listOption("IGNORE_PREFIX",
               "IGNORE_PREFIX lists prefixes that the alphabetical indexes skip when they\n"
               "sort and group names by their first letter, for a project whose names share a\n"
               "prefix: with IGNORE_PREFIX = Q the class QWidget is listed under W. The first\n"
               "prefix a name begins with (compared with case) is skipped, and only when the\n"
               "name is longer than it.\n"
               "This tag requires that the tag ALPHABETICAL_INDEX is set to YES.",
               ConfigList::String, "ALPHABETICAL_INDEX"),
    infoOption("HTML", "configuration options related to the HTML output"),
    boolOption("GENERATE_HTML",
               "If the GENERATE_HTML tag is set to YES, lumenta writes the documentation as\n"
               "HTML pages: the main page index.html, a page per class, namespace, file,\n"
               "group and related page, the lists and indexes, and the style sheets, scripts\n"
               "and images they use. Set it to NO when you only want a tag file\n"
               "(GENERATE_TAGFILE) or another format; the other options of this section then\n"
               "have no effect.\n"
               "The default value is: YES.",
               true),
    stringOption("HTML_OUTPUT",
                 "The HTML_OUTPUT tag names the directory that receives the HTML pages. A\n"
                 "relative path is taken below OUTPUT_DIRECTORY, an absolute path is used as it\n"
                 "is. The directory is created when it does not exist; when that fails, lumenta\n"
                 "ends the run. Open index.html in this directory to read the result.\n"
                 "The default value is: html.\n"
                 "This tag requires that the tag GENERATE_HTML is set to YES.",
                 "html", ConfigString::Dir, "GENERATE_HTML"),
    stringOption("HTML_FILE_EXTENSION",
                 "The HTML_FILE_EXTENSION tag sets the file name extension, with its leading\n"
                 "dot, of every HTML page lumenta writes, for example .htm or .xhtml; the links\n"
                 "between the pages use it as well. An empty value falls back to .html.\n"
                 "The default value is: .html.\n"
                 "This tag requires that the tag GENERATE_HTML is set to YES.",
                 ".html", ConfigString::String, "GENERATE_HTML"),
    stringOption("HTML_HEADER",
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
                 nullptr, ConfigString::File, "GENERATE_HTML"),
    stringOption("HTML_FOOTER",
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
                 nullptr, ConfigString::File, "GENERATE_HTML"),
    stringOption("HTML_STYLESHEET",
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
                 nullptr, ConfigString::File, "GENERATE_HTML"),
    stringOption("HTML_EXTRA_STYLESHEET",
                 "The HTML_EXTRA_STYLESHEET tag names a style sheet of your own that every HTML\n"
                 "page loads after the standard ones, so its rules override theirs; this is the\n"
                 "easy way to change colours, fonts or sizes without copying the whole built-in\n"
                 "sheet. The file is copied into the HTML directory under its own file name,\n"
                 "for example\n"
                 "    HTML_EXTRA_STYLESHEET = my_colours.css\n"
                 "When the file does not exist, lumenta reports it and the pages go without it.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag GENERATE_HTML is set to YES.",
                 nullptr, ConfigString::File, "GENERATE_HTML"),
    listOption("HTML_EXTRA_FILES",
               "The HTML_EXTRA_FILES tag lists further files, such as images or scripts that\n"
               "your header, footer or documentation refers to, that lumenta copies into the\n"
               "HTML directory, each under its own file name (directories are dropped). Refer\n"
               "to them from a header or footer with $relpath^ and the file name. A file that\n"
               "does not exist is reported and skipped.\n"
               "This tag requires that the tag GENERATE_HTML is set to YES.",
               ConfigList::File, "GENERATE_HTML"),
    intOption("HTML_COLORSTYLE_HUE",
              "The HTML_COLORSTYLE_HUE tag sets the hue of the colours with which lumenta\n"
              "tints the style sheets and images of the HTML output, as an angle on the\n"
              "colour wheel: 0 is red, 60 yellow, 120 green, 180 cyan, 240 blue and 300\n"
              "purple. The default 220 gives the usual blue. HTML_COLORSTYLE_SAT and\n"
              "HTML_COLORSTYLE_GAMMA set the strength and the brightness of the tint.\n"
              "Minimum value: 0, maximum value: 359, default value: 220.\n"
              "This tag requires that the tag GENERATE_HTML is set to YES.",
              0, 359, 220, "GENERATE_HTML"),
    intOption("HTML_COLORSTYLE_SAT",
              "The HTML_COLORSTYLE_SAT tag sets how strongly the HTML output is tinted with\n"
              "the hue of HTML_COLORSTYLE_HUE: 0 gives plain greys, 255 the most vivid\n"
              "colours, and values in between anything from pale to intense.\n"
              "Minimum value: 0, maximum value: 255, default value: 100.\n"
              "This tag requires that the tag GENERATE_HTML is set to YES.",
              0, 255, 100, "GENERATE_HTML"),
    intOption("HTML_COLORSTYLE_GAMMA",
              "The HTML_COLORSTYLE_GAMMA tag sets the gamma correction, in percent, applied\n"
              "to the lightness of the colours of the HTML output: 100 leaves it unchanged,\n"
              "values below 100 make the output lighter and values above 100 darker. With\n"
              "the default 80 the output is a little lighter than the stored colours.\n"
              "Minimum value: 40, maximum value: 240, default value: 80.\n"
              "This tag requires that the tag GENERATE_HTML is set to YES.",
              40, 240, 80, "GENERATE_HTML"),
    boolOption("HTML_TIMESTAMP",
               "If the HTML_TIMESTAMP tag is set to YES, the footer of every HTML page says\n"
               "when it was generated, with date and time; with NO it says only by which\n"
               "program. NO makes repeated runs on the same input write the same pages, which\n"
               "helps when the output is kept under version control or compared.\n"
               "The default value is: YES.\n"
               "This tag requires that the tag GENERATE_HTML is set to YES.",
               true, "GENERATE_HTML"),
    boolOption("HTML_DYNAMIC_SECTIONS",
               "If the HTML_DYNAMIC_SECTIONS tag is set to YES, the sections of a page that\n"
               "hold diagrams and graphs start collapsed, and the reader opens or closes each\n"
               "one by clicking its heading; this needs a browser with JavaScript. With NO\n"
               "these sections are always shown in full.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_HTML is set to YES.",
               false, "GENERATE_HTML"),
    intOption("HTML_INDEX_NUM_ENTRIES",
              "The HTML_INDEX_NUM_ENTRIES tag sets how many rows the tree-like indexes (the\n"
              "class list, the file list and the like) show when a page opens: lumenta opens\n"
              "as many levels of the tree as fit within this number of rows, and the reader\n"
              "opens the rest by clicking. 0 opens every level; 1 shows only the top level,\n"
              "as does any number smaller than the top level's row count. Larger values open\n"
              "more levels.\n"
              "Minimum value: 0, maximum value: 9999, default value: 100.\n"
              "This tag requires that the tag GENERATE_HTML is set to YES.",
              0, 9999, 100, "GENERATE_HTML"),
    boolOption("GENERATE_DOCSET",
               "If the GENERATE_DOCSET tag is set to YES, lumenta also writes the index files\n"
               "of a documentation set for Apple's Xcode into the HTML directory, together\n"
               "with a Makefile. Running make in that directory then builds the set with\n"
               "Apple's docset tools (which must be installed) and make install copies it\n"
               "where Xcode finds it. DOCSET_FEEDNAME, DOCSET_BUNDLE_ID, DOCSET_PUBLISHER_ID\n"
               "and DOCSET_PUBLISHER_NAME describe the set.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_HTML is set to YES.",
               false, "GENERATE_HTML"),
    stringOption("DOCSET_FEEDNAME",
                 "The DOCSET_FEEDNAME tag sets the name of the documentation feed that the\n"
                 "documentation set belongs to. Xcode groups the sets of one feed under this\n"
                 "title, so several projects can share one feed name.\n"
                 "The default value is: Lumenta generated docs.\n"
                 "This tag requires that the tag GENERATE_DOCSET is set to YES.",
                 "Lumenta generated docs", ConfigString::String, "GENERATE_DOCSET"),
    stringOption("DOCSET_BUNDLE_ID",
                 "The DOCSET_BUNDLE_ID tag sets the unique identifier of the documentation set\n"
                 "in reverse domain name form, for example com.mycompany.MyDocSet. It also\n"
                 "names the bundle that make builds (com.mycompany.MyDocSet.docset). Give every\n"
                 "project its own identifier.\n"
                 "The default value is: org.lumenta.Project.\n"
                 "This tag requires that the tag GENERATE_DOCSET is set to YES.",
                 "org.lumenta.Project", ConfigString::String, "GENERATE_DOCSET"),
    stringOption("DOCSET_PUBLISHER_ID",
                 "The DOCSET_PUBLISHER_ID tag sets the unique identifier of the publisher of\n"
                 "the documentation set in reverse domain name form, for example\n"
                 "com.mycompany.documentation.\n"
                 "The default value is: org.lumenta.Publisher.\n"
                 "This tag requires that the tag GENERATE_DOCSET is set to YES.",
                 "org.lumenta.Publisher", ConfigString::String, "GENERATE_DOCSET"),
    stringOption("DOCSET_PUBLISHER_NAME",
                 "The DOCSET_PUBLISHER_NAME tag sets the name of the publisher of the\n"
                 "documentation set, as Xcode shows it.\n"
                 "The default value is: Publisher.\n"
                 "This tag requires that the tag GENERATE_DOCSET is set to YES.",
                 "Publisher", ConfigString::String, "GENERATE_DOCSET"),
    boolOption("GENERATE_HTMLHELP",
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
               false, "GENERATE_HTML"),
    stringOption("CHM_FILE",
                 "The CHM_FILE tag names the compiled help file (.chm) that the HTML Help\n"
                 "compiler writes, for example ../myproject.chm. A relative name is taken from\n"
                 "the HTML directory, where the compiler runs. When it is empty the compiler\n"
                 "chooses the name.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
                 nullptr, ConfigString::File, "GENERATE_HTMLHELP"),
    stringOption("HHC_LOCATION",
                 "The HHC_LOCATION tag names the HTML Help compiler (hhc.exe), with its path\n"
                 "when it is not on the search path, for example\n"
                 "    HHC_LOCATION = \"C:/Program Files (x86)/HTML Help Workshop/hhc.exe\"\n"
                 "When it is set, lumenta runs it on index.hhp in the HTML directory after all\n"
                 "pages are written and reports when it fails. When it is empty, no compiler\n"
                 "runs and the HTML Help project files stay for you to compile.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
                 nullptr, ConfigString::File, "GENERATE_HTMLHELP"),
    boolOption("GENERATE_CHI",
               "If the GENERATE_CHI tag is set to YES, the HTML Help compiler writes the\n"
               "index into a separate .chi file beside the compiled help file; with NO the\n"
               "index is part of the .chm file.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
               false, "GENERATE_HTMLHELP"),
    stringOption("CHM_INDEX_ENCODING",
                 "The CHM_INDEX_ENCODING tag sets the character set in which lumenta writes the\n"
                 "titles and keywords of the HTML Help contents, index and project files, for\n"
                 "example CP1252 for Western European text. The help viewer reads these files\n"
                 "in the code page of the system, not as UTF-8. An empty value means CP1250;\n"
                 "lumenta ends the run when it cannot convert to the named character set.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
                 nullptr, ConfigString::String, "GENERATE_HTMLHELP"),
    boolOption("BINARY_TOC",
               "If the BINARY_TOC tag is set to YES, the HTML Help project asks the compiler\n"
               "for a binary table of contents, and the folders of the contents carry no\n"
               "links of their own. With NO the table of contents stays in text form.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
               false, "GENERATE_HTMLHELP"),
    boolOption("TOC_EXPAND",
               "The TOC_EXPAND tag is kept for older configuration files: no help project and\n"
               "no tree view reads it, so it changes no output. The members of a group are\n"
               "listed on the group's page, which the contents lead to.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_HTMLHELP is set to YES.",
               false, "GENERATE_HTMLHELP"),
    boolOption("GENERATE_QHP",
               "If the GENERATE_QHP tag is set to YES, lumenta also writes a Qt help project\n"
               "file (index.qhp) into the HTML directory. The qhelpgenerator tool turns it\n"
               "and the pages into a compressed help file (.qch) that Qt Assistant and Qt\n"
               "Creator show: set QHG_LOCATION to have lumenta run it. QHP_NAMESPACE and\n"
               "QHP_VIRTUAL_FOLDER must not be empty; the consistency check fills in a value\n"
               "for either one that is empty, with a message.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_HTML is set to YES.",
               false, "GENERATE_HTML"),
    stringOption("QCH_FILE",
                 "The QCH_FILE tag names the compressed help file (.qch) that qhelpgenerator\n"
                 "writes, relative to the HTML directory. When it is empty the name is ../qch/\n"
                 "followed by PROJECT_NAME (or index), a dash and PROJECT_NUMBER when that is\n"
                 "set, and .qch, for example ../qch/MyProject-1.2.qch.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag GENERATE_QHP is set to YES.",
                 nullptr, ConfigString::File, "GENERATE_QHP"),
    stringOption("QHP_NAMESPACE",
                 "The QHP_NAMESPACE tag sets the namespace of the Qt help project, a unique\n"
                 "name in reverse domain name form such as com.mycompany.myproject.1.2. Qt\n"
                 "Assistant tells registered help files apart by it, so give every project (and\n"
                 "every version you want to keep side by side) its own namespace.\n"
                 "The default value is: org.lumenta.Project.\n"
                 "This tag requires that the tag GENERATE_QHP is set to YES.",
                 "org.lumenta.Project", ConfigString::String, "GENERATE_QHP"),
    stringOption("QHP_VIRTUAL_FOLDER",
                 "The QHP_VIRTUAL_FOLDER tag sets the virtual folder of the Qt help project,\n"
                 "the folder under which the help viewer addresses the pages, for example doc.\n"
                 "The default value is: doc.\n"
                 "This tag requires that the tag GENERATE_QHP is set to YES.",
                 "doc", ConfigString::String, "GENERATE_QHP"),
    stringOption("QHP_CUST_FILTER_NAME",
                 "The QHP_CUST_FILTER_NAME tag sets the name of a custom filter of the Qt help\n"
                 "project, under which Qt Assistant lets the reader select this documentation.\n"
                 "When it is empty the project has no custom filter, even when\n"
                 "QHP_CUST_FILTER_ATTRS is set.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag GENERATE_QHP is set to YES.",
                 nullptr, ConfigString::String, "GENERATE_QHP"),
    stringOption("QHP_CUST_FILTER_ATTRS",
                 "The QHP_CUST_FILTER_ATTRS tag lists, separated by blanks, the filter\n"
                 "attributes of the custom filter named by QHP_CUST_FILTER_NAME, for example\n"
                 "    QHP_CUST_FILTER_ATTRS = myproject 1.2\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag GENERATE_QHP is set to YES.",
                 nullptr, ConfigString::String, "GENERATE_QHP"),
    stringOption("QHP_SECT_FILTER_ATTRS",
                 "The QHP_SECT_FILTER_ATTRS tag lists, separated by blanks, the filter\n"
                 "attributes of the filter section of the Qt help project; the pages of this\n"
                 "documentation carry them. The attribute lumenta is always added.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag GENERATE_QHP is set to YES.",
                 nullptr, ConfigString::String, "GENERATE_QHP"),
    stringOption("QHG_LOCATION",
                 "The QHG_LOCATION tag names the qhelpgenerator program, with its path when it\n"
                 "is not on the search path. When it is set, lumenta runs it in the HTML\n"
                 "directory after all pages are written, on index.qhp, writing the file of\n"
                 "QCH_FILE, and reports when it fails. When it is empty, no tool runs.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag GENERATE_QHP is set to YES.",
                 nullptr, ConfigString::File, "GENERATE_QHP"),
    boolOption("GENERATE_ECLIPSEHELP",
               "If the GENERATE_ECLIPSEHELP tag is set to YES, lumenta also writes the table\n"
               "of contents (toc.xml) and the plug-in description (plugin.xml) of an Eclipse\n"
               "help plug-in into the HTML directory. To install it, copy the HTML directory\n"
               "into the plugins directory of Eclipse under the name of ECLIPSE_DOC_ID, and\n"
               "restart Eclipse.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_HTML is set to YES.",
               false, "GENERATE_HTML"),
    stringOption("ECLIPSE_DOC_ID",
                 "The ECLIPSE_DOC_ID tag sets the unique identifier of the Eclipse help plug-in\n"
                 "in reverse domain name form, for example com.mycompany.myproject. It is also\n"
                 "the name of the directory under which the plug-in is installed.\n"
                 "The default value is: org.lumenta.Project.\n"
                 "This tag requires that the tag GENERATE_ECLIPSEHELP is set to YES.",
                 "org.lumenta.Project", ConfigString::String, "GENERATE_ECLIPSEHELP"),
    boolOption("DISABLE_INDEX",
               "If the DISABLE_INDEX tag is set to YES, the HTML pages have no condensed\n"
               "index, the row of tabs and menus at the top of each page that leads to the\n"
               "main page, the lists and the indexes. This fits when GENERATE_TREEVIEW gives\n"
               "the pages a navigation tree instead, or when your own HTML_HEADER provides\n"
               "the navigation; without either the reader can reach the indexes only from the\n"
               "main page.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_HTML is set to YES.",
               false, "GENERATE_HTML"),
    boolOption("GENERATE_TREEVIEW",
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
               false, "GENERATE_HTML"),
    intOption("ENUM_VALUES_PER_LINE",
              "The ENUM_VALUES_PER_LINE tag sets how many values of an enumeration the\n"
              "overview of a page shows on one line; an enumeration with more values is\n"
              "broken into several lines. 0 shows no values at all, only the enumeration's\n"
              "name; larger values give fewer, longer lines.\n"
              "Minimum value: 0, maximum value: 20, default value: 4.\n"
              "This tag requires that the tag GENERATE_HTML is set to YES.",
              0, 20, 4, "GENERATE_HTML"),
    intOption("TREEVIEW_WIDTH",
              "The TREEVIEW_WIDTH tag sets the initial width, in pixels, of the tree panel\n"
              "that GENERATE_TREEVIEW adds to the pages. The reader can still drag it wider\n"
              "or narrower.\n"
              "Minimum value: 0, maximum value: 1500, default value: 250.\n"
              "This tag requires that the tag GENERATE_HTML is set to YES.",
              0, 1500, 250, "GENERATE_HTML"),
    boolOption("EXT_LINKS_IN_WINDOW",
               "If the EXT_LINKS_IN_WINDOW tag is set to YES, links to symbols documented by\n"
               "other projects (imported through TAGFILES) open in a separate browser window\n"
               "or tab. With NO they open in the same window as the other links.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_HTML is set to YES.",
               false, "GENERATE_HTML"),
    intOption("FORMULA_FONTSIZE",
              "The FORMULA_FONTSIZE tag sets the font size, in points, of the formulas that\n"
              "lumenta renders as images for the HTML pages when USE_MATHJAX is NO; larger\n"
              "values give larger images. The images are made with latex (LATEX_CMD_NAME),\n"
              "dvips and Ghostscript, which must be installed.\n"
              "Minimum value: 8, maximum value: 50, default value: 10.\n"
              "This tag requires that the tag GENERATE_HTML is set to YES.",
              8, 50, 10, "GENERATE_HTML"),
    boolOption("FORMULA_TRANSPARENT",
               "The FORMULA_TRANSPARENT tag chooses the background of the formula images that\n"
               "lumenta writes for the HTML pages when USE_MATHJAX is NO: with YES it is\n"
               "transparent, so the formulas fit any page colour; with NO it is white.\n"
               "The default value is: YES.\n"
               "This tag requires that the tag GENERATE_HTML is set to YES.",
               true, "GENERATE_HTML"),
    boolOption("USE_MATHJAX",
               "If the USE_MATHJAX tag is set to YES, the formulas of the documentation (as\n"
               "written with \\f$ and \\f[) are rendered in the reader's browser by the MathJax\n"
               "script instead of as images. The pages load MathJax from MATHJAX_RELPATH, by\n"
               "default from the internet, so the reader needs access to it. MATHJAX_FORMAT,\n"
               "MATHJAX_EXTENSIONS and MATHJAX_CODEFILE adjust it.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_HTML is set to YES.",
               false, "GENERATE_HTML"),
    enumOption("MATHJAX_FORMAT",
               "The MATHJAX_FORMAT tag chooses how MathJax displays the formulas: HTML-CSS\n"
               "writes them with HTML and style sheets, which works in every browser;\n"
               "NativeMML uses the browser's own MathML support, which is fast where the\n"
               "browser has it; SVG draws them as scalable vector graphics, which look the\n"
               "same in every browser and print well. Another value is reported by the\n"
               "consistency check and replaced by HTML-CSS.\n"
               "Possible values are: HTML-CSS, NativeMML and SVG.\n"
               "The default value is: HTML-CSS.\n"
               "This tag requires that the tag USE_MATHJAX is set to YES.",
               "HTML-CSS", k_values_MATHJAX_FORMAT, "USE_MATHJAX"),
    stringOption("MATHJAX_RELPATH",
                 "The MATHJAX_RELPATH tag says where the pages find MathJax: an address on the\n"
                 "web, such as the default public distribution, or the path of a copy of your\n"
                 "own. A path that starts with .. is taken relative to the HTML directory, for\n"
                 "example ../mathjax when MathJax is installed beside it; a local copy works\n"
                 "without internet access.\n"
                 "The default value is: https://cdn.jsdelivr.net/npm/mathjax@2.\n"
                 "This tag requires that the tag USE_MATHJAX is set to YES.",
                 "https://cdn.jsdelivr.net/npm/mathjax@2", ConfigString::String, "USE_MATHJAX"),
    listOption("MATHJAX_EXTENSIONS",
               "The MATHJAX_EXTENSIONS tag lists MathJax extensions that the pages load in\n"
               "addition to the standard ones, for example\n"
               "    MATHJAX_EXTENSIONS = TeX/AMSmath TeX/AMSsymbols\n"
               "This tag requires that the tag USE_MATHJAX is set to YES.",
               ConfigList::String, "USE_MATHJAX"),
    stringOption("MATHJAX_CODEFILE",
                 "The MATHJAX_CODEFILE tag names a file of JavaScript code that the pages run\n"
                 "when MathJax starts, for example a MathJax.Hub.Config call that defines\n"
                 "macros of your own. lumenta ends the run when USE_MATHJAX is set and the file\n"
                 "does not exist.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag USE_MATHJAX is set to YES.",
                 nullptr, ConfigString::String, "USE_MATHJAX"),
    boolOption("SEARCHENGINE",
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
               true, "GENERATE_HTML"),
    boolOption("SERVER_BASED_SEARCH",
               "If the SERVER_BASED_SEARCH tag is set to YES, the search box sends the query\n"
               "to a web server instead of searching in the browser. lumenta then writes a\n"
               "search page with PHP scripts and a word index (search/search.idx) into the\n"
               "HTML directory; the pages must be served by a web server that runs PHP, and\n"
               "full-text search of the documentation becomes possible. With EXTERNAL_SEARCH\n"
               "set as well, an outside search engine answers instead.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag SEARCHENGINE is set to YES.",
               false, "SEARCHENGINE"),
    boolOption("EXTERNAL_SEARCH",
               "If the EXTERNAL_SEARCH tag is set to YES (together with SERVER_BASED_SEARCH),\n"
               "lumenta does not index the words itself: it writes the text of the\n"
               "documentation into SEARCHDATA_FILE for an outside indexing tool, and the\n"
               "search page sends queries to the search engine at SEARCHENGINE_URL. Several\n"
               "projects can share one engine; see EXTERNAL_SEARCH_ID and\n"
               "EXTRA_SEARCH_MAPPINGS.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag SEARCHENGINE is set to YES.",
               false, "SEARCHENGINE"),
    stringOption("SEARCHENGINE_URL",
                 "The SEARCHENGINE_URL tag sets the address of the outside search engine that\n"
                 "answers the queries when EXTERNAL_SEARCH is set, for example\n"
                 "http://localhost:8080/search.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag SEARCHENGINE is set to YES.",
                 nullptr, ConfigString::String, "SEARCHENGINE"),
    stringOption("SEARCHDATA_FILE",
                 "The SEARCHDATA_FILE tag names the file into which lumenta writes the words of\n"
                 "the documentation for an outside indexer when EXTERNAL_SEARCH is set. A\n"
                 "relative name is taken below OUTPUT_DIRECTORY; an empty value means\n"
                 "searchdata.xml.\n"
                 "The default value is: searchdata.xml.\n"
                 "This tag requires that the tag SEARCHENGINE is set to YES.",
                 "searchdata.xml", ConfigString::File, "SEARCHENGINE"),
    stringOption("EXTERNAL_SEARCH_ID",
                 "The EXTERNAL_SEARCH_ID tag sets a short name for this project that marks each\n"
                 "of its documents in SEARCHDATA_FILE, so that one outside search engine can\n"
                 "serve several projects and link each hit to the right documentation (see\n"
                 "EXTRA_SEARCH_MAPPINGS). It is used with EXTERNAL_SEARCH.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag SEARCHENGINE is set to YES.",
                 nullptr, ConfigString::String, "SEARCHENGINE"),
    listOption("EXTRA_SEARCH_MAPPINGS",
               "The EXTRA_SEARCH_MAPPINGS tag lets the search page of this project show hits\n"
               "from other projects fed into the same outside search engine. Each item is the\n"
               "EXTERNAL_SEARCH_ID of another project, \"=\" and the location of its HTML\n"
               "documentation, relative to this one or absolute, for example\n"
               "    EXTRA_SEARCH_MAPPINGS = tagname1=loc1 tagname2=loc2\n"
               "It is used with EXTERNAL_SEARCH; items without \"=\" are ignored.\n"
               "This tag requires that the tag SEARCHENGINE is set to YES.",
               ConfigList::String, "SEARCHENGINE"),
    infoOption("LaTeX", "configuration options related to the LaTeX output"),
    boolOption("GENERATE_LATEX",
               "If the GENERATE_LATEX tag is set to YES, lumenta writes the LaTeX sources of\n"
               "a printable reference manual: refman.tex with one .tex file per page, a style\n"
               "file, and a Makefile that runs LATEX_CMD_NAME (or pdflatex) and\n"
               "MAKEINDEX_CMD_NAME to produce the manual. Run make in the LaTeX directory to\n"
               "get refman.pdf or refman.dvi.\n"
               "The default value is: YES.",
               true),
    stringOption("LATEX_OUTPUT",
                 "The LATEX_OUTPUT tag names the directory that receives the LaTeX sources. A\n"
                 "relative path is taken below OUTPUT_DIRECTORY, an absolute path is used as it\n"
                 "is; the directory is created when it does not exist.\n"
                 "The default value is: latex.\n"
                 "This tag requires that the tag GENERATE_LATEX is set to YES.",
                 "latex", ConfigString::Dir, "GENERATE_LATEX"),
    stringOption("LATEX_CMD_NAME",
                 "The LATEX_CMD_NAME tag names the LaTeX program that the Makefile of the LaTeX\n"
                 "output runs, for example latex or lualatex, with its path when it is not on\n"
                 "the search path. With USE_PDFLATEX set to YES the Makefile runs pdflatex\n"
                 "instead. lumenta itself runs this program to render formulas as images for\n"
                 "the HTML output when USE_MATHJAX is NO.\n"
                 "The default value is: latex.\n"
                 "This tag requires that the tag GENERATE_LATEX is set to YES.",
                 "latex", ConfigString::File, "GENERATE_LATEX"),
    stringOption("MAKEINDEX_CMD_NAME",
                 "The MAKEINDEX_CMD_NAME tag names the program that the Makefile of the LaTeX\n"
                 "output runs to sort the index of the manual, for example makeindex or texindy.\n"
                 "The default value is: makeindex.\n"
                 "This tag requires that the tag GENERATE_LATEX is set to YES.",
                 "makeindex", ConfigString::File, "GENERATE_LATEX"),
    boolOption("COMPACT_LATEX",
               "If the COMPACT_LATEX tag is set to YES, the LaTeX output is a more compact\n"
               "document: the article class with sections instead of the book class with\n"
               "chapters, and no empty pages between the parts, which saves paper when the\n"
               "manual is printed.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_LATEX is set to YES.",
               false, "GENERATE_LATEX"),
    enumOption("PAPER_TYPE",
               "The PAPER_TYPE tag chooses the paper size of the LaTeX manual: a4 (210 x 297\n"
               "mm), letter (8.5 x 11 inches), legal (8.5 x 14 inches) or executive (7.25 x\n"
               "10.5 inches). The value is read without regard to case; a4wide, from older\n"
               "configuration files, is accepted and gives a4. The consistency check turns an\n"
               "empty value into a4 and reports any other value.\n"
               "Possible values are: a4, letter, legal and executive.\n"
               "The default value is: a4.\n"
               "This tag requires that the tag GENERATE_LATEX is set to YES.",
               "a4", k_values_PAPER_TYPE, "GENERATE_LATEX"),
    listOption("EXTRA_PACKAGES",
               "The EXTRA_PACKAGES tag lists LaTeX packages that the LaTeX manual, and the\n"
               "formulas rendered as images for HTML, load with \\usepackage, for example\n"
               "    EXTRA_PACKAGES = amsmath amssymb\n"
               "to use their commands in formulas. Give package names only, without options.\n"
               "This tag requires that the tag GENERATE_LATEX is set to YES.",
               ConfigList::String, "GENERATE_LATEX"),
    stringOption("LATEX_HEADER",
                 "The LATEX_HEADER tag names a file that replaces the start of the LaTeX manual:\n"
                 "everything up to the first chapter, including the document class, the packages\n"
                 "and the title page. The keywords $projectname, $projectnumber, $projectbrief,\n"
                 "$datetime, $date, $year and $lumentaversion in it are replaced. The file must\n"
                 "hold the whole preamble, \\begin{document} and the title page. lumenta ends the\n"
                 "run when the file does not exist.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag GENERATE_LATEX is set to YES.",
                 nullptr, ConfigString::File, "GENERATE_LATEX"),
    stringOption("LATEX_FOOTER",
                 "The LATEX_FOOTER tag names a file that replaces the end of the LaTeX manual:\n"
                 "everything after the last chapter, with the index. It takes the same keywords\n"
                 "as LATEX_HEADER and must end with \\end{document}.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag GENERATE_LATEX is set to YES.",
                 nullptr, ConfigString::File, "GENERATE_LATEX"),
    listOption("LATEX_EXTRA_FILES",
               "The LATEX_EXTRA_FILES tag lists files, such as style files or images that\n"
               "LATEX_HEADER and LATEX_FOOTER use, that lumenta copies into the LaTeX\n"
               "directory, each under its own file name. A file that does not exist is\n"
               "reported and skipped.\n"
               "This tag requires that the tag GENERATE_LATEX is set to YES.",
               ConfigList::File, "GENERATE_LATEX"),
    boolOption("PDF_HYPERLINKS",
               "If the PDF_HYPERLINKS tag is set to YES, the LaTeX manual is prepared for\n"
               "conversion to PDF with hyperlinks: references become links that jump to their\n"
               "target, and the PDF gets a clickable table of contents. With NO the references\n"
               "give page numbers, which suits a printed manual. Use it with USE_PDFLATEX.\n"
               "The default value is: YES.\n"
               "This tag requires that the tag GENERATE_LATEX is set to YES.",
               true, "GENERATE_LATEX"),
    boolOption("USE_PDFLATEX",
               "If the USE_PDFLATEX tag is set to YES, the Makefile of the LaTeX output runs\n"
               "pdflatex to make refman.pdf directly, and images are used in PDF form (EPS\n"
               "images are converted with epstopdf); LATEX_CMD_NAME is then not used. With NO\n"
               "the Makefile runs LATEX_CMD_NAME and makes DVI and PostScript files.\n"
               "The default value is: YES.\n"
               "This tag requires that the tag GENERATE_LATEX is set to YES.",
               true, "GENERATE_LATEX"),
    boolOption("LATEX_BATCHMODE",
               "If the LATEX_BATCHMODE tag is set to YES, the LaTeX files tell LaTeX to run in\n"
               "batch mode: it goes on past errors instead of stopping to ask what to do,\n"
               "which is what unattended builds need. With NO LaTeX stops at the first error\n"
               "and waits for input.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_LATEX is set to YES.",
               false, "GENERATE_LATEX"),
    boolOption("LATEX_HIDE_INDICES",
               "If the LATEX_HIDE_INDICES tag is set to YES, the LaTeX manual leaves out the\n"
               "index chapters (the module, namespace, class and file indexes and the\n"
               "hierarchy) and holds only the documentation chapters.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_LATEX is set to YES.",
               false, "GENERATE_LATEX"),
    boolOption("LATEX_SOURCE_CODE",
               "If the LATEX_SOURCE_CODE tag is set to YES, the LaTeX manual includes the\n"
               "source listings of the files, with line numbers that the documentation refers\n"
               "to. It takes effect together with SOURCE_BROWSER, which decides whether\n"
               "listings are made at all; with NO the listings appear in the HTML output only.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_LATEX is set to YES.",
               false, "GENERATE_LATEX"),
    stringOption("LATEX_BIB_STYLE",
                 "The LATEX_BIB_STYLE tag sets the BibTeX style of the bibliography that \\cite\n"
                 "commands and CITE_BIB_FILES produce, for example plain, alpha or abbrv, or\n"
                 "one of your own. It needs the bibtex program. An empty value means plain.\n"
                 "The default value is: plain.\n"
                 "This tag requires that the tag GENERATE_LATEX is set to YES.",
                 "plain", ConfigString::String, "GENERATE_LATEX"),
    infoOption("RTF", "configuration options related to the RTF output"),
    boolOption("GENERATE_RTF",
               "If the GENERATE_RTF tag is set to YES, lumenta writes the documentation as\n"
               "one Rich Text Format document (refman.rtf) that word processors open and\n"
               "print.\n"
               "The default value is: NO.",
               false),
    stringOption("RTF_OUTPUT",
                 "The RTF_OUTPUT tag names the directory that receives the RTF document. A\n"
                 "relative path is taken below OUTPUT_DIRECTORY, an absolute path is used as it\n"
                 "is; the directory is created when it does not exist.\n"
                 "The default value is: rtf.\n"
                 "This tag requires that the tag GENERATE_RTF is set to YES.",
                 "rtf", ConfigString::Dir, "GENERATE_RTF"),
    boolOption("COMPACT_RTF",
               "If the COMPACT_RTF tag is set to YES, the chapters and sections of the RTF\n"
               "document follow each other separated by a rule instead of each starting on a\n"
               "new page, which makes the document shorter.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_RTF is set to YES.",
               false, "GENERATE_RTF"),
    boolOption("RTF_HYPERLINKS",
               "If the RTF_HYPERLINKS tag is set to YES, references in the RTF document are\n"
               "hyperlink fields that a word processor follows with a click; this suits\n"
               "reading on screen or conversion to PDF. With NO they are printed as page\n"
               "numbers.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_RTF is set to YES.",
               false, "GENERATE_RTF"),
    stringOption("RTF_STYLESHEET_FILE",
                 "The RTF_STYLESHEET_FILE tag names a file of style definitions that replace the\n"
                 "built-in styles of the RTF document, for example its fonts and heading sizes.\n"
                 "Each line assigns a style by name; styles the file does not name keep their\n"
                 "built-in form. A template with the built-in styles is written with\n"
                 "lumenta -w rtf styleSheetFile.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag GENERATE_RTF is set to YES.",
                 nullptr, ConfigString::File, "GENERATE_RTF"),
    stringOption("RTF_EXTENSIONS_FILE",
                 "The RTF_EXTENSIONS_FILE tag names a file of variables, such as the title,\n"
                 "subject, author, company and comments, that fill the document information and\n"
                 "the title page of the RTF document. A template is written with\n"
                 "lumenta -e rtf extensionsFile.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag GENERATE_RTF is set to YES.",
                 nullptr, ConfigString::File, "GENERATE_RTF"),
    infoOption("Man", "configuration options related to the man page output"),
    boolOption("GENERATE_MAN",
               "If the GENERATE_MAN tag is set to YES, lumenta writes man pages: one page in\n"
               "troff format for each class, namespace, file and group, which the man command\n"
               "shows once MAN_OUTPUT is on its search path (MANPATH).\n"
               "The default value is: NO.",
               false),
    stringOption("MAN_OUTPUT",
                 "The MAN_OUTPUT tag names the directory that receives the man pages; the pages\n"
                 "go into a subdirectory named after the section (man3 for the default\n"
                 "MAN_EXTENSION). A relative path is taken below OUTPUT_DIRECTORY, an absolute\n"
                 "path is used as it is; the directory is created when it does not exist.\n"
                 "The default value is: man.\n"
                 "This tag requires that the tag GENERATE_MAN is set to YES.",
                 "man", ConfigString::Dir, "GENERATE_MAN"),
    stringOption("MAN_EXTENSION",
                 "The MAN_EXTENSION tag sets the file name extension of the man pages, a dot\n"
                 "followed by the manual section and an optional suffix, for example .3 for\n"
                 "library calls or .3x; the section also names the subdirectory (man3, man3x).\n"
                 "An empty value becomes .3.\n"
                 "The default value is: .3.\n"
                 "This tag requires that the tag GENERATE_MAN is set to YES.",
                 ".3", ConfigString::String, "GENERATE_MAN"),
    boolOption("MAN_LINKS",
               "If the MAN_LINKS tag is set to YES, lumenta also writes, for each member\n"
               "documented on a man page, a small page under the member's own name that refers\n"
               "to that page, so that man finds a function by its name as well as by its class\n"
               "or file. With NO only the pages of classes, files, namespaces and groups\n"
               "exist.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_MAN is set to YES.",
               false, "GENERATE_MAN"),
    infoOption("XML", "configuration options related to the XML output"),
    boolOption("GENERATE_XML",
               "If the GENERATE_XML tag is set to YES, lumenta writes the whole symbol model\n"
               "as XML for other tools: index.xml with one entry per class, file, namespace,\n"
               "group and page, one XML file for each of those, and their schemas (index.xsd\n"
               "and compound.xsd).\n"
               "The default value is: NO.",
               false),
    stringOption("XML_OUTPUT",
                 "The XML_OUTPUT tag names the directory that receives the XML files. A\n"
                 "relative path is taken below OUTPUT_DIRECTORY, an absolute path is used as it\n"
                 "is; the directory is created when it does not exist.\n"
                 "The default value is: xml.\n"
                 "This tag requires that the tag GENERATE_XML is set to YES.",
                 "xml", ConfigString::Dir, "GENERATE_XML"),
    stringOption("XML_SCHEMA",
                 "The XML_SCHEMA tag is kept for older configuration files: the XML output does\n"
                 "not read it, since its files always name the schemas index.xsd and\n"
                 "compound.xsd that are written beside them.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag GENERATE_XML is set to YES.",
                 nullptr, ConfigString::String, "GENERATE_XML"),
    stringOption("XML_DTD",
                 "The XML_DTD tag is kept for older configuration files: the XML output does not\n"
                 "read it, since its files carry no document type declaration and are described\n"
                 "by schemas instead.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag GENERATE_XML is set to YES.",
                 nullptr, ConfigString::String, "GENERATE_XML"),
    boolOption("XML_PROGRAMLISTING",
               "If the XML_PROGRAMLISTING tag is set to YES, the XML file of each source file\n"
               "contains its complete listing, line by line, with the symbols in it marked up.\n"
               "With NO the listings are left out, which makes the XML output much smaller.\n"
               "The default value is: YES.\n"
               "This tag requires that the tag GENERATE_XML is set to YES.",
               true, "GENERATE_XML"),
    infoOption("Docbook", "configuration options related to the DOCBOOK output"),
    boolOption("GENERATE_DOCBOOK",
               "If the GENERATE_DOCBOOK tag is set to YES, lumenta writes the documentation\n"
               "as a DocBook 5.0 book: index.xml, which pulls in one file per class, file,\n"
               "namespace, group and page through XInclude, for DocBook tools that turn it\n"
               "into PDF or other formats.\n"
               "The default value is: NO.",
               false),
    stringOption("DOCBOOK_OUTPUT",
                 "The DOCBOOK_OUTPUT tag names the directory that receives the DocBook files. A\n"
                 "relative path is taken below OUTPUT_DIRECTORY, an absolute path is used as it\n"
                 "is; the directory is created when it does not exist.\n"
                 "The default value is: docbook.\n"
                 "This tag requires that the tag GENERATE_DOCBOOK is set to YES.",
                 "docbook", ConfigString::Dir, "GENERATE_DOCBOOK"),
    infoOption("DEF", "configuration options for the AutoGen Definitions output"),
    boolOption("GENERATE_AUTOGEN_DEF",
               "If the GENERATE_AUTOGEN_DEF tag is set to YES, lumenta writes an AutoGen\n"
               "definitions file (def/lumenta.def below OUTPUT_DIRECTORY) that describes the\n"
               "classes and files with their members, for the AutoGen tool to turn into code\n"
               "or text.\n"
               "The default value is: NO.",
               false),
    infoOption("PerlMod", "configuration options related to the Perl module output"),
    boolOption("GENERATE_PERLMOD",
               "If the GENERATE_PERLMOD tag is set to YES, lumenta writes the documentation\n"
               "as a Perl module (LumeDocs.pm, with its structure in LumeStructure.pm, a\n"
               "Makefile and lumerules.make in the directory perlmod below OUTPUT_DIRECTORY),\n"
               "from which Perl scripts of your own can build any output.\n"
               "The default value is: NO.",
               false),
    boolOption("PERLMOD_LATEX",
               "If the PERLMOD_LATEX tag is set to YES, the Perl module output also contains\n"
               "Perl scripts, LaTeX files and Makefile rules that turn the module into a PDF\n"
               "or DVI document (make pdf, make dvi); these need perl and LaTeX.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag GENERATE_PERLMOD is set to YES.",
               false, "GENERATE_PERLMOD"),
    boolOption("PERLMOD_PRETTY",
               "If the PERLMOD_PRETTY tag is set to YES, the Perl module is laid out for human\n"
               "readers, one element per line with indentation. With NO it is written without\n"
               "that layout, which makes it smaller; Perl reads both the same way.\n"
               "The default value is: YES.\n"
               "This tag requires that the tag GENERATE_PERLMOD is set to YES.",
               true, "GENERATE_PERLMOD"),
    stringOption("PERLMOD_MAKEVAR_PREFIX",
                 "The PERLMOD_MAKEVAR_PREFIX tag sets a text that is put in front of the name of\n"
                 "every make variable in the generated rules file (lumerules.make) and Makefile,\n"
                 "so that the rules of several Perl modules can be included in one Makefile\n"
                 "without their variables clashing, for example MYPROJECT_.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag GENERATE_PERLMOD is set to YES.",
                 nullptr, ConfigString::String, "GENERATE_PERLMOD"),
    infoOption("Preprocessor", "Configuration options related to the preprocessor"),
    boolOption("ENABLE_PREPROCESSING",
               "If the ENABLE_PREPROCESSING tag is set to YES, lumenta runs the C\n"
               "preprocessor over the C-family sources before it reads them: #if, #ifdef and\n"
               "the other conditional directives decide which code is documented, and\n"
               "#include and #define are followed. The options below decide whether macros\n"
               "are expanded too. With NO every line of a file is read as it stands, code of\n"
               "all branches of an #if included.\n"
               "The default value is: YES.",
               true),
    boolOption("MACRO_EXPANSION",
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
               false, "ENABLE_PREPROCESSING"),
    boolOption("EXPAND_ONLY_PREDEF",
               "If the EXPAND_ONLY_PREDEF tag is set to YES (with MACRO_EXPANSION set to\n"
               "YES), the preprocessor expands only the macros listed in PREDEFINED and\n"
               "EXPAND_AS_DEFINED; every other macro stays in the code as written. This keeps\n"
               "the documented code close to the source while the macros that confuse the\n"
               "reading of declarations are still replaced. With NO every macro is expanded.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
               false, "ENABLE_PREPROCESSING"),
    boolOption("SEARCH_INCLUDES",
               "If the SEARCH_INCLUDES tag is set to YES, the preprocessor records each\n"
               "header that an #include names under its full path, looking for it beside the\n"
               "including file and then in the INCLUDE_PATH directories. A header is read\n"
               "only the first time it is included in a run; this record is what gives every\n"
               "later file that includes it the header's macros again. With NO a header that\n"
               "is not beside the including file keeps only its bare name, and a second file\n"
               "that includes it does not see its macros.\n"
               "The default value is: YES.\n"
               "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
               true, "ENABLE_PREPROCESSING"),
    listOption("INCLUDE_PATH",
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
               ConfigList::Dir, "SEARCH_INCLUDES"),
    listOption("INCLUDE_FILE_PATTERNS",
               "The INCLUDE_FILE_PATTERNS tag lists wildcard patterns, such as *.h and *.hpp,\n"
               "that tell which files of the INCLUDE_PATH directories lumenta collects as\n"
               "known header files when it starts (sub-directories too when RECURSIVE is\n"
               "YES). When it is empty the patterns of FILE_PATTERNS are used.\n"
               "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
               ConfigList::String, "ENABLE_PREPROCESSING"),
    listOption("PREDEFINED",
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
               ConfigList::String, "ENABLE_PREPROCESSING"),
    listOption("EXPAND_AS_DEFINED",
               "The EXPAND_AS_DEFINED tag lists names of macros that the preprocessor expands\n"
               "with the definition found in the sources (a #define in the input or in a\n"
               "header of INCLUDE_PATH), even when EXPAND_ONLY_PREDEF is set. Use it when the\n"
               "definition in the code is what you want, instead of restating it in\n"
               "PREDEFINED, for example\n"
               "    EXPAND_AS_DEFINED = DECLARE_HANDLE DECLARE_PROPERTY\n"
               "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
               ConfigList::String, "ENABLE_PREPROCESSING"),
    boolOption("SKIP_FUNCTION_MACROS",
               "If the SKIP_FUNCTION_MACROS tag is set to YES, the preprocessor drops lines\n"
               "that hold nothing but a call of a function-like macro whose name is all upper\n"
               "case, such as \"DECLARE_DYNAMIC(Widget)\" without a semicolon, when the macro\n"
               "is not expanded (MACRO_EXPANSION off, or the macro unknown or outside\n"
               "EXPAND_ONLY_PREDEF). Such lines would otherwise be misread as the start of a\n"
               "declaration and spoil the one that follows. With NO they are read as code.\n"
               "The default value is: YES.\n"
               "This tag requires that the tag ENABLE_PREPROCESSING is set to YES.",
               true, "ENABLE_PREPROCESSING"),
    infoOption("External", "Configuration::additions related to external references"),
    listOption("TAGFILES",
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
               ConfigList::File),
    stringOption("GENERATE_TAGFILE",
                 "The GENERATE_TAGFILE tag names a tag file that lumenta writes: a list of the\n"
                 "classes, namespaces, files, groups, pages and members documented here, with\n"
                 "the pages and anchors where they are. Other projects read it through their\n"
                 "TAGFILES to link to this documentation. Leave it empty to write no tag file.\n"
                 "The default value is empty.",
                 nullptr, ConfigString::File),
    boolOption("ALLEXTERNALS",
               "If the ALLEXTERNALS tag is set to YES, classes and files that are known only\n"
               "from tag files (TAGFILES) are listed in the class and file lists and in the\n"
               "class hierarchy. With NO the lists show this project's own classes and files\n"
               "only.\n"
               "The default value is: NO.",
               false),
    boolOption("EXTERNAL_GROUPS",
               "If the EXTERNAL_GROUPS tag is set to YES, groups known only from tag files\n"
               "are listed in the modules index, marked as [external]. With NO the modules\n"
               "index shows this project's groups only.\n"
               "The default value is: YES.",
               true),
    boolOption("EXTERNAL_PAGES",
               "If the EXTERNAL_PAGES tag is set to YES, related pages known only from tag\n"
               "files are listed in the index of related pages. With NO that index shows this\n"
               "project's pages only.\n"
               "The default value is: YES.",
               true),
    stringOption("PERL_PATH",
                 "The PERL_PATH tag is kept for configuration files that set it: lumenta does\n"
                 "not read it. The citations (CITE_BIB_FILES) run the perl found on the search\n"
                 "path, and the Makefile of the Perl module output (GENERATE_PERLMOD) calls perl\n"
                 "by name; put the directory of your perl on the search path instead.\n"
                 "The default value is: /usr/bin/perl.",
                 "/usr/bin/perl", ConfigString::Dir),
    infoOption("Dot", "Configuration options related to the dot tool"),
    boolOption("CLASS_DIAGRAMS",
               "If the CLASS_DIAGRAMS tag is set to YES, each class page shows a diagram of\n"
               "the class with its base and derived classes, drawn by lumenta itself without\n"
               "further tools. With HAVE_DOT set, the graph that dot draws is shown instead\n"
               "(see CLASS_GRAPH).\n"
               "The default value is: YES.",
               true),
    stringOption("MSCGEN_PATH",
                 "The MSCGEN_PATH tag names the directory of the mscgen tool, which draws the\n"
                 "message sequence charts of \\msc blocks and \\mscfile commands. When it is\n"
                 "empty, mscgen is looked up on the search path. The consistency check reports\n"
                 "a directory that holds no mscgen program and clears the value.\n"
                 "The default value is empty.",
                 nullptr),
    boolOption("HIDE_UNDOC_RELATIONS",
               "If the HIDE_UNDOC_RELATIONS tag is set to YES, graphs and diagrams leave out\n"
               "relations, such as inheritance, usage and includes, to classes and files that\n"
               "are not documented. With NO lumenta also records undocumented classes that\n"
               "documented ones use or derive from, so that graphs show them.\n"
               "The default value is: YES.",
               true),
    boolOption("HAVE_DOT",
               "If the HAVE_DOT tag is set to YES, lumenta draws the graphs chosen in this\n"
               "section (class, collaboration, include, call and directory graphs and the\n"
               "graphical class hierarchy) with the dot tool of Graphviz, which must be\n"
               "installed (see DOT_PATH). The other options of this section take effect only\n"
               "when it is YES.\n"
               "The default value is: NO.",
               false),
    intOption("DOT_NUM_THREADS",
              "The DOT_NUM_THREADS tag sets how many dot processes run at the same time\n"
              "while the graphs are drawn. 0 means one more than the number of processors; 1\n"
              "runs them one after another; larger values finish sooner on a machine with\n"
              "many cores but use more memory.\n"
              "Minimum value: 0, maximum value: 32, default value: 0.\n"
              "This tag requires that the tag HAVE_DOT is set to YES.",
              0, 32, 0, "HAVE_DOT"),
    stringOption("DOT_FONTNAME",
                 "The DOT_FONTNAME tag names the font that the graphs use for their labels, a\n"
                 "font name that dot finds among the system's fonts or in DOT_FONTPATH; an\n"
                 "empty value means Helvetica. The consistency check warns when the value is\n"
                 "FreeSans or FreeSans.ttf, since lumenta does not ship a font of its own.\n"
                 "The default value is: Helvetica.\n"
                 "This tag requires that the tag HAVE_DOT is set to YES.",
                 "Helvetica", ConfigString::String, "HAVE_DOT"),
    intOption("DOT_FONTSIZE",
              "The DOT_FONTSIZE tag sets the size, in points, of the font of the graph\n"
              "labels; larger values make larger nodes and graphs.\n"
              "Minimum value: 4, maximum value: 24, default value: 10.\n"
              "This tag requires that the tag HAVE_DOT is set to YES.",
              4, 24, 10, "HAVE_DOT"),
    stringOption("DOT_FONTPATH",
                 "The DOT_FONTPATH tag names the directory where dot looks for the font of\n"
                 "DOT_FONTNAME, when it is not installed on the system. lumenta passes it to\n"
                 "dot through the DOTFONTPATH environment variable; when it is empty, dot\n"
                 "searches the output directory and the DOTFONTPATH already set.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag HAVE_DOT is set to YES.",
                 nullptr, ConfigString::String, "HAVE_DOT"),
    boolOption("CLASS_GRAPH",
               "If the CLASS_GRAPH tag is set to YES, each class page shows a graph of the\n"
               "class's base classes and derived classes, drawn with dot, in place of the\n"
               "diagram of CLASS_DIAGRAMS.\n"
               "The default value is: YES.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               true, "HAVE_DOT"),
    boolOption("COLLABORATION_GRAPH",
               "If the COLLABORATION_GRAPH tag is set to YES, each class page shows a graph\n"
               "of the classes it inherits from and the classes it uses through its member\n"
               "variables, with the variables' names on the arrows.\n"
               "The default value is: YES.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               true, "HAVE_DOT"),
    boolOption("GROUP_GRAPHS",
               "If the GROUP_GRAPHS tag is set to YES, each group page shows a graph of the\n"
               "group's relations to its parent groups and sub-groups.\n"
               "The default value is: YES.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               true, "HAVE_DOT"),
    boolOption("UML_LOOK",
               "If the UML_LOOK tag is set to YES, the class and collaboration graphs are\n"
               "drawn in the style of UML class diagrams: each class a box with its\n"
               "attributes and operations (see UML_LIMIT_NUM_FIELDS), and the graphs have no\n"
               "legend link.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               false, "HAVE_DOT"),
    intOption("UML_LIMIT_NUM_FIELDS",
              "The UML_LIMIT_NUM_FIELDS tag sets how many attributes and how many operations\n"
              "of one kind a class box shows with UML_LOOK before the rest is summarised in\n"
              "one line that gives their number; a list that exceeds the limit by at most\n"
              "half is shown in full. 0 shows every member; smaller values give smaller\n"
              "boxes.\n"
              "Minimum value: 0, maximum value: 100, default value: 10.\n"
              "This tag requires that the tag HAVE_DOT is set to YES.",
              0, 100, 10, "HAVE_DOT"),
    boolOption("TEMPLATE_RELATIONS",
               "If the TEMPLATE_RELATIONS tag is set to YES, the class and collaboration\n"
               "graphs also show the relations between a template and its instances, with\n"
               "the template arguments on the arrows.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               false, "HAVE_DOT"),
    boolOption("INCLUDE_GRAPH",
               "If the INCLUDE_GRAPH tag is set to YES, each file page shows a graph of the\n"
               "files that the file includes, directly and indirectly.\n"
               "The default value is: YES.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               true, "HAVE_DOT"),
    boolOption("INCLUDED_BY_GRAPH",
               "If the INCLUDED_BY_GRAPH tag is set to YES, each page of a header file shows\n"
               "a graph of the files that include it, directly and indirectly.\n"
               "The default value is: YES.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               true, "HAVE_DOT"),
    boolOption("CALL_GRAPH",
               "If the CALL_GRAPH tag is set to YES, each function gets a graph of the\n"
               "functions it calls, directly and indirectly. It makes lumenta read every\n"
               "function body for its calls, which costs time on large projects; to get\n"
               "graphs for a few functions only, leave it NO and use the \\callgraph command\n"
               "in their documentation.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               false, "HAVE_DOT"),
    boolOption("CALLER_GRAPH",
               "If the CALLER_GRAPH tag is set to YES, each function gets a graph of the\n"
               "functions that call it, directly and indirectly. As with CALL_GRAPH, every\n"
               "function body is read for its calls; the \\callergraph command asks for the\n"
               "graph of a single function.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               false, "HAVE_DOT"),
    boolOption("GRAPHICAL_HIERARCHY",
               "If the GRAPHICAL_HIERARCHY tag is set to YES (with HAVE_DOT), the class\n"
               "hierarchy page gets a link to a graphical version of the hierarchy, a page of\n"
               "graphs of all classes and their inheritance.\n"
               "The default value is: YES.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               true, "HAVE_DOT"),
    boolOption("DIRECTORY_GRAPH",
               "If the DIRECTORY_GRAPH tag is set to YES, lumenta works out which directories\n"
               "depend on which others through the #include directives of their files, and\n"
               "each directory page shows a graph of those dependencies.\n"
               "The default value is: YES.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               true, "HAVE_DOT"),
    enumOption("DOT_IMAGE_FORMAT",
               "The DOT_IMAGE_FORMAT tag chooses the image format of the graphs in the HTML\n"
               "pages: png gives bitmaps that every browser shows; jpg and gif give bitmaps\n"
               "too, jpg of lower quality for line drawings; svg gives scalable vector\n"
               "graphics that stay sharp when zoomed and can be made interactive with\n"
               "INTERACTIVE_SVG. An empty value becomes png.\n"
               "Possible values are: png, jpg, gif and svg.\n"
               "The default value is: png.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               "png", k_values_DOT_IMAGE_FORMAT, "HAVE_DOT"),
    boolOption("INTERACTIVE_SVG",
               "If the INTERACTIVE_SVG tag is set to YES and DOT_IMAGE_FORMAT is svg, large\n"
               "graphs are shown in a viewer in which the reader zooms and pans with the\n"
               "mouse; lumenta writes the script for it (svgpan.js) into the HTML directory.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               false, "HAVE_DOT"),
    stringOption("DOT_PATH",
                 "The DOT_PATH tag names the directory of the dot program of Graphviz, or the\n"
                 "program itself, for example /usr/local/bin or /usr/local/bin/dot. When it is\n"
                 "empty, dot is looked up on the search path. The consistency check reports a\n"
                 "value where no dot program is found and clears it.\n"
                 "The default value is empty.\n"
                 "This tag requires that the tag HAVE_DOT is set to YES.",
                 nullptr, ConfigString::Dir, "HAVE_DOT"),
    listOption("DOTFILE_DIRS",
               "The DOTFILE_DIRS tag lists directories that hold dot files, the graph\n"
               "descriptions that the \\dotfile command includes in the documentation; a name\n"
               "that \\dotfile gives is looked up there, and the graph is drawn with dot. A\n"
               "name that is found nowhere is reported.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               ConfigList::Dir, "HAVE_DOT"),
    listOption("MSCFILE_DIRS",
               "The MSCFILE_DIRS tag lists directories that hold msc files, the message\n"
               "sequence charts that the \\mscfile command includes in the documentation; a\n"
               "name that \\mscfile gives is looked up there, and the chart is drawn with\n"
               "mscgen (see MSCGEN_PATH). A name that is found nowhere is reported.",
               ConfigList::Dir),
    intOption("DOT_GRAPH_MAX_NODES",
              "The DOT_GRAPH_MAX_NODES tag sets the largest number of nodes that one graph\n"
              "shows. Nodes beyond it are left out and the nodes whose relations are cut are\n"
              "marked; a graph whose root alone has this many direct relations or more is\n"
              "not drawn, with a warning that suggests raising the value. Larger values give\n"
              "complete but bigger graphs. The built-in class diagram (CLASS_DIAGRAMS) shows\n"
              "at most this many levels of bases and of derived classes.\n"
              "Minimum value: 0, maximum value: 10000, default value: 50.\n"
              "This tag requires that the tag HAVE_DOT is set to YES.",
              0, 10000, 50, "HAVE_DOT"),
    intOption("MAX_DOT_GRAPH_DEPTH",
              "The MAX_DOT_GRAPH_DEPTH tag sets how many levels away from its root a graph\n"
              "reaches: 1 shows only the direct relations, larger values reach further.\n"
              "Nodes beyond the limit are left out and the nodes whose relations are cut are\n"
              "marked. Together with DOT_GRAPH_MAX_NODES it keeps the graphs of large\n"
              "projects readable; the built-in class diagram (CLASS_DIAGRAMS) keeps to both\n"
              "limits too. The default 0 stands for no limit (the consistency check makes it\n"
              "1000).\n"
              "Minimum value: 0, maximum value: 1000, default value: 0.\n"
              "This tag requires that the tag HAVE_DOT is set to YES.",
              0, 1000, 0, "HAVE_DOT"),
    boolOption("DOT_TRANSPARENT",
               "If the DOT_TRANSPARENT tag is set to YES, the graphs have a transparent\n"
               "background, and their nodes no white fill, so that they fit pages of any\n"
               "colour. Some browsers and viewers show transparent images poorly.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               false, "HAVE_DOT"),
    boolOption("DOT_MULTI_TARGETS",
               "If the DOT_MULTI_TARGETS tag is set to YES, lumenta lets dot write all the\n"
               "files of one graph (the image and its clickable map) in a single run instead\n"
               "of one run per file, which is faster. It needs a version of dot that accepts\n"
               "several -o options.\n"
               "The default value is: NO.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               false, "HAVE_DOT"),
    boolOption("GENERATE_LEGEND",
               "If the GENERATE_LEGEND tag is set to YES (with HAVE_DOT), lumenta writes a\n"
               "legend page (graph_legend) that explains the boxes, colours and arrows of the\n"
               "graphs with an example graph, and the class graphs link to it (not with\n"
               "UML_LOOK).\n"
               "The default value is: YES.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               true, "HAVE_DOT"),
    boolOption("DOT_CLEANUP",
               "If the DOT_CLEANUP tag is set to YES, the intermediate .dot and .msc files\n"
               "from which graphs and charts are drawn, such as those that lumenta writes\n"
               "into the HTML directory for \\dot and \\msc blocks, are removed once they have\n"
               "been used. Set it to NO to keep them, for example to find out why a graph\n"
               "looks wrong.\n"
               "The default value is: YES.\n"
               "This tag requires that the tag HAVE_DOT is set to YES.",
               true, "HAVE_DOT"),
    obsoleteOption("USE_WINDOWS_ENCODING"),
    obsoleteOption("DETAILS_AT_TOP"),
    obsoleteOption("QTHELP_FILE"),
    obsoleteOption("QTHELP_CONFIG"),
    obsoleteOption("LUMENTA2QTHELP_LOC"),
    obsoleteOption("MAX_DOT_GRAPH_WIDTH"),
    obsoleteOption("MAX_DOT_GRAPH_HEIGHT"),
    obsoleteOption("CGI_NAME"),
    obsoleteOption("CGI_URL"),
    obsoleteOption("DOC_URL"),
    obsoleteOption("DOC_ABSPATH"),
    obsoleteOption("BIN_ABSPATH"),
    obsoleteOption("EXT_DOC_PATHS"),
    obsoleteOption("USE_INLINE_TREES"),
    obsoleteOption("SHOW_DIRECTORIES"),
    obsoleteOption("HTML_ALIGN_MEMBERS"),
    obsoleteOption("SYMBOL_CACHE_SIZE"),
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
      case ConfigOption::O_Info: opt = cfg->addInfo(d.name, d.doc); break;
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
      case ConfigOption::O_Int: opt = cfg->addInt(d.name, d.doc, d.minVal, d.maxVal, d.defInt); break;
      case ConfigOption::O_Bool:
        opt = cfg->addBool(d.name, d.doc, d.defInt == kPlatformCaseSense ? caseSense : d.defInt != 0);
        break;
      case ConfigOption::O_Obsolete: opt = cfg->addObsolete(d.name); break;
      case ConfigOption::O_Disabled: opt = cfg->addDisabled(d.name); break;
    }
    if (opt && d.depends) opt->addDependency(d.depends);
  }
}
