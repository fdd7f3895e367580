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
    "VEZUZIDA_ENCODING names the character set in which the values of this\n"
    "configuration file are written. Every value after this tag is read in that\n"
    "character set until the tag appears again, and lumenta -u writes those values\n"
    "back in it. The names are those of iconv (the list of `iconv -l`), for\n"
    "example UTF-8 or ISO-8859-1.\n"
    "The default value is: UTF-8.",
    "UTF-8", 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "PROJECT_NAME",
    "PROJECT_NAME is the name of the project. It is the title of the main page,\n"
    "stands at the top of every HTML page and in each page's window title, and\n"
    "names the project in the help projects (HTML Help, Qt help, Eclipse help,\n"
    "docsets). A name with blanks must be put in double quotes, as the default\n"
    "shows.\n"
    "The default value is: My Project.",
    "My Project", 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "PROJECT_NUMBER",
    "PROJECT_NUMBER is a version or revision text, for example 1.4.2 or a revision\n"
    "id of the version control system. It is shown after PROJECT_NAME in the page\n"
    "header and the main page title, and written into the help projects as their\n"
    "version.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "PROJECT_BRIEF",
    "PROJECT_BRIEF is an optional one-line description of the project, shown below\n"
    "the project name at the top of every HTML page. Keep it short; put it in\n"
    "double quotes when it has blanks.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "PROJECT_LOGO",
    "PROJECT_LOGO names an image file (for example doc/logo.png) that is copied\n"
    "into the HTML output directory and shown at the top of every HTML page,\n"
    "beside the project name. A file that does not exist is reported with \"Project\n"
    "logo ... specified by PROJECT_LOGO does not exist!\" and the pages are written\n"
    "without a logo.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 1, nullptr, nullptr},
  {ConfigOption::O_String, "OUTPUT_DIRECTORY",
    "OUTPUT_DIRECTORY is the base directory of all output: each output format\n"
    "writes into its own sub-directory below it (html by default, see HTML_OUTPUT\n"
    "and the other *_OUTPUT tags). A relative path is taken from the directory\n"
    "lumenta is started in; the directory is made when it does not exist. If left\n"
    "empty the output goes below the directory lumenta is started in.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 2, nullptr, nullptr},
  {ConfigOption::O_Bool, "CREATE_SUBDIRS",
    "Set CREATE_SUBDIRS to YES to spread the output files of each format over 4096\n"
    "sub-directories in two levels (d0 to df, each with d00 to dff) instead of\n"
    "writing them all into one directory. A project with very many source files\n"
    "and classes otherwise puts thousands of files into one directory, which slows\n"
    "some file systems down. The links between the pages follow the\n"
    "sub-directories; with NO all files of a format stand side by side.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Enum, "OUTPUT_LANGUAGE",
    "OUTPUT_LANGUAGE chooses the language of the fixed texts that lumenta writes\n"
    "into the output, such as section headings (\"Public Member Functions\"), the\n"
    "names of the index pages and the search box. So far only English texts are\n"
    "built: choosing another language writes the warning \"Output language ... not\n"
    "supported! Using English instead.\" and the output is in English.\n"
    "Possible values are: Afrikaans, Arabic, Brazilian, Catalan, Chinese,\n"
    "Chinese-Traditional, Croatian, Czech, Danish, Dutch, English, Esperanto,\n"
    "Farsi, Finnish, French, German, Greek, Hungarian, Italian, Japanese,\n"
    "Japanese-en, Korean, Korean-en, Latvian, Norwegian, Macedonian, Persian,\n"
    "Polish, Portuguese, Romanian, Russian, Serbian, Slovak, Slovene, Spanish,\n"
    "Swedish, Turkish, Ukrainian and Vietnamese.\n"
    "The default value is: English.",
    "English", 0, 0, 0, 0, k_values_OUTPUT_LANGUAGE, nullptr},
  {ConfigOption::O_Bool, "BRIEF_MEMBER_DESC",
    "Set BRIEF_MEMBER_DESC to YES to show each member's brief description after\n"
    "the member in the member lists, the declaration summaries at the top of\n"
    "class, namespace, file and group pages. With NO those lists show the\n"
    "declarations only. See also REPEAT_BRIEF.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "REPEAT_BRIEF",
    "Set REPEAT_BRIEF to YES to repeat the brief description of a class or member\n"
    "at the start of its detailed description. With NO the detailed description\n"
    "shows only the detailed text, and the brief description appears only in the\n"
    "member lists (see BRIEF_MEMBER_DESC).\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_List, "ABBREVIATE_BRIEF",
    "ABBREVIATE_BRIEF lists the phrases that are cut from the front of a brief\n"
    "description where it is shown in lists: with the default phrases the brief\n"
    "\"The Foo class is a container.\" of class Foo is listed as \"Container\". The\n"
    "phrases are tried in order, each once, and compared with case; \"$name\" in a\n"
    "phrase stands for the name of the class, file or member without its scope.\n"
    "Example:\n"
    "ABBREVIATE_BRIEF = \"The $name class\" is provides a an the\n"
    "If left empty these phrases are used: \"The $name class\", \"The $name widget\",\n"
    "\"The $name file\", is, provides, specifies, contains, represents, a, an and\n"
    "the.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "ALWAYS_DETAILED_SEC",
    "Set ALWAYS_DETAILED_SEC to YES to give a member a detailed documentation\n"
    "block even when it has only a brief description. Together with REPEAT_BRIEF\n"
    "this shows the brief text again in that block. With NO a member with only a\n"
    "brief description is shown in the member list alone.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "INLINE_INHERITED_MEMB",
    "Set INLINE_INHERITED_MEMB to YES to show the inherited members of a class in\n"
    "its own member lists and documentation, as if they were declared in the class\n"
    "itself; constructors, destructors and assignment operators of the base\n"
    "classes are left out. With NO a class page lists inherited members in\n"
    "sections of their own that link to the base class. OPTIMIZE_OUTPUT_VHDL sets\n"
    "this tag to NO.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "FULL_PATH_NAMES",
    "Set FULL_PATH_NAMES to YES to show files with their path (shortened by\n"
    "STRIP_FROM_PATH) in the file list, the file page titles and the include lines\n"
    "of class pages; files with the same name in different directories then stay\n"
    "apart. With NO only the file name is shown.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_List, "STRIP_FROM_PATH",
    "STRIP_FROM_PATH lists the leading directory parts that are cut from the paths\n"
    "of files and directories shown in the output, when FULL_PATH_NAMES is YES.\n"
    "The longest entry that a path begins with is cut; an entry can be absolute or\n"
    "relative to the directory lumenta is started in. Example:\n"
    "STRIP_FROM_PATH = /home/me/project/ src/\n"
    "If left empty the directory lumenta is started in is stripped.\n"
    "This tag requires that the tag FULL_PATH_NAMES is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "FULL_PATH_NAMES"},
  {ConfigOption::O_List, "STRIP_FROM_INC_PATH",
    "STRIP_FROM_INC_PATH lists the leading directory parts that are cut from the\n"
    "path of a header when a class page shows which file to include to use the\n"
    "class, and when a header is looked up under that name. Use it when your users\n"
    "write #include \"lib/widget.h\" rather than the header's full path: for example\n"
    "STRIP_FROM_INC_PATH = include/.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SHORT_NAMES",
    "Set SHORT_NAMES to YES to give the output files short generated names\n"
    "(a00001, a00002, ...) instead of names made from the class, namespace or file\n"
    "name. That helps on file systems that cannot hold long names, but the names\n"
    "no longer tell which page is which. With NO the names follow the documented\n"
    "names (see also CASE_SENSE_NAMES).\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "JAVADOC_AUTOBRIEF",
    "Set JAVADOC_AUTOBRIEF to YES to take the first sentence of a JavaDoc-style\n"
    "comment block (/** ... */) as its brief description, up to the first period\n"
    "followed by a blank or a line end. With NO such a block needs an explicit\n"
    "\\brief command for a brief description, and its text is all detailed\n"
    "description.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "QT_AUTOBRIEF",
    "Set QT_AUTOBRIEF to YES to take the first sentence of a Qt-style comment\n"
    "block (/*! ... */) as its brief description, up to the first period followed\n"
    "by a blank or a line end. With NO such a block needs an explicit \\brief\n"
    "command for a brief description.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "MULTILINE_CPP_IS_BRIEF",
    "Set MULTILINE_CPP_IS_BRIEF to YES to read a run of several special line\n"
    "comments (/// or //!) as a brief description. By default such a run is a\n"
    "detailed description and only a single line counts as brief.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "INHERIT_DOCS",
    "Set INHERIT_DOCS to YES to let an undocumented member that reimplements a\n"
    "documented member of a base class take over that member's documentation. With\n"
    "NO such members stay undocumented. OPTIMIZE_OUTPUT_VHDL sets this tag to NO.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SEPARATE_MEMBER_PAGES",
    "Set SEPARATE_MEMBER_PAGES to YES to give the detailed documentation of every\n"
    "member a page of its own, linked from the member lists; with NO the members\n"
    "are documented on the page of their class, namespace, file or group. It does\n"
    "not go with INLINE_GROUPED_CLASSES: when both are YES the configuration check\n"
    "reports it and sets SEPARATE_MEMBER_PAGES to NO.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Int, "TAB_SIZE",
    "The TAB_SIZE tag sets the number of columns between tab stops. Tabs in code\n"
    "fragments, source listings and inline sources are expanded to blanks up to\n"
    "the next tab stop, so set it to what your editor uses to keep the indentation\n"
    "of your code.\n"
    "Minimum value: 1, maximum value: 16, default value: 4.",
    nullptr, 1, 16, 4, 0, nullptr, nullptr},
  {ConfigOption::O_List, "ALIASES",
    "ALIASES defines your own documentation commands, one \"name=value\" per item:\n"
    "the command \\name in a comment is replaced by value before the comment is\n"
    "read. In the value, \\n starts a new line of the comment. An alias with\n"
    "arguments is written \"name{n}=value\"; it is used as \\name{arg1,...,argn}, and\n"
    "\\1, \\2, ... in the value stand for the arguments (an alias of one argument\n"
    "takes the whole text, commas included). Examples:\n"
    "ALIASES = \"sideeffect=@par Side Effects:\\n\" \\\n"
    "          \"reqs{1}=@par Requirement \\1:\\n\"\n"
    "An alias may use other aliases. A later item with the same name replaces an\n"
    "earlier one. An item that is not of the form name=value or name{n}=value is\n"
    "reported with \"Illegal alias format\".",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "TCL_SUBST",
    "TCL_SUBST lists Tcl command names to read as other commands, one\n"
    "\"name=command\" per item; with myproc=proc a command myproc would declare a\n"
    "procedure as proc does. The Tcl front end that reads it is not built yet: Tcl\n"
    "files are read but give no entries, and this tag has no effect.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "OPTIMIZE_OUTPUT_FOR_C",
    "Set OPTIMIZE_OUTPUT_FOR_C to YES for a project that is written in C: the\n"
    "output then speaks of data structures and fields instead of classes and\n"
    "members (for example \"Data Structures\" and \"Data Fields\" in the index and\n"
    "headings).\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "OPTIMIZE_OUTPUT_JAVA",
    "Set OPTIMIZE_OUTPUT_JAVA to YES for a project that is written in Java: the\n"
    "pages are laid out and named for Java (packages instead of namespaces, for\n"
    "example). Members are then never marked inline: the configuration check sets\n"
    "INLINE_INFO to NO.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "OPTIMIZE_FOR_FORTRAN",
    "Set OPTIMIZE_FOR_FORTRAN to YES for a project that is written in Fortran: the\n"
    "index pages and headings name modules and data types instead of namespaces\n"
    "and classes. The Fortran front end is not built yet: Fortran files are read\n"
    "but give no entries.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "OPTIMIZE_OUTPUT_VHDL",
    "Set OPTIMIZE_OUTPUT_VHDL to YES for a project that is written in VHDL: the\n"
    "index pages and headings name design units and packages instead of classes\n"
    "and namespaces. The configuration check then assumes INLINE_INHERITED_MEMB =\n"
    "NO, INHERIT_DOCS = NO, HIDE_SCOPE_NAMES = YES, EXTRACT_PRIVATE = YES,\n"
    "EXTRACT_PACKAGE = YES and ENABLE_PREPROCESSING = NO, sets them so and lists\n"
    "every setting it changed in a warning. The VHDL front end is not built yet:\n"
    "VHDL files are read but give no entries.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "EXTENSION_MAPPING",
    "EXTENSION_MAPPING chooses the language a file is read as from its extension,\n"
    "one \"ext=language\" per item, the extension without its dot. The language is\n"
    "one of idl, java, javascript, csharp, d, php, objective-c, c, c++, python,\n"
    "fortran, vhdl, dbusxml, tcl and md (Markdown). Example:\n"
    "EXTENSION_MAPPING = inc=Fortran f=C tpp=c++\n"
    "Each mapping is announced with \"Adding custom extension mapping\"; an unknown\n"
    "language is reported and the item ignored. A mapping replaces the built-in\n"
    "one for that extension (.inc is PHP, .m Objective-C); files with an unknown\n"
    "extension are read as C++. Files of a mapped extension are read from\n"
    "directories only when FILE_PATTERNS takes them, for example *.tpp.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "MARKDOWN_SUPPORT",
    "Set MARKDOWN_SUPPORT to YES to read the documentation comments as Markdown:\n"
    "headings, lists, emphasis, code spans and blocks, links and tables turn into\n"
    "formatted output. With NO the comments are read as plain documentation text\n"
    "and Markdown syntax is shown as it is written; switch it off only when your\n"
    "comments use those characters in other ways.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "AUTOLINK_SUPPORT",
    "Set AUTOLINK_SUPPORT to YES to link every word in the documentation that is\n"
    "the name of a documented class, namespace or file to its documentation. A\n"
    "word written with a leading % is never linked, and the % is dropped. With NO\n"
    "only the \\ref and \\link commands make links.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "BUILTIN_STL_SUPPORT",
    "Set BUILTIN_STL_SUPPORT to YES if your code uses the C++ standard library\n"
    "classes (std::string, std::vector and the other containers) without their\n"
    "headers among the input: lumenta then knows those classes, so that\n"
    "declarations and definitions whose types use them are matched. With NO they\n"
    "are unknown names.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "CPP_CLI_SUPPORT",
    "Set CPP_CLI_SUPPORT to YES if your project uses Microsoft's C++/CLI language\n"
    "extensions (ref and value classes, properties, handles such as String^): the\n"
    "C++ parser then reads those constructs. With NO they are read as plain C++\n"
    "and may be misread.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SIP_SUPPORT",
    "Set SIP_SUPPORT to YES if your project consists of sip sources (the interface\n"
    "files of Python bindings written in C++-like syntax): inheritance without a\n"
    "protection keyword is then taken as public instead of private.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "IDL_PROPERTY_SUPPORT",
    "Set IDL_PROPERTY_SUPPORT to YES to show a pair of IDL get and put methods of\n"
    "a property (Microsoft's IDL propget and propput attributes) as one property\n"
    "member. With NO they are documented as two separate methods.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "DISTRIBUTE_GROUP_DOC",
    "Set DISTRIBUTE_GROUP_DOC to YES to give every member of a member group (a set\n"
    "of members marked with @{ and @}) the documentation of the group's first\n"
    "member when only that one is documented. With NO the other members stay\n"
    "undocumented.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SUBGROUPING",
    "Set SUBGROUPING to YES to place the member groups of a class (members between\n"
    "@{ and @}) as sub-sections inside the section of their kind, for example\n"
    "among the public member functions. With NO each member group is a section of\n"
    "its own. The \\nosubgrouping command turns it off for one class.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "INLINE_GROUPED_CLASSES",
    "Set INLINE_GROUPED_CLASSES to YES to document the classes, structs and unions\n"
    "of a group (see \\ingroup) inside the group page itself, instead of on a page\n"
    "of their own linked from it. This does not go with SEPARATE_MEMBER_PAGES:\n"
    "when both are YES the configuration check reports it and sets\n"
    "SEPARATE_MEMBER_PAGES to NO.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "INLINE_SIMPLE_STRUCTS",
    "Set INLINE_SIMPLE_STRUCTS to YES to document structs, classes and unions that\n"
    "have only public data fields and no other members inside the page of the\n"
    "scope that holds them (the file, namespace, group or class), provided that\n"
    "scope is documented. With NO they get a page of their own.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "TYPEDEF_HIDES_STRUCT",
    "Set TYPEDEF_HIDES_STRUCT to YES for C code that writes typedef struct { ... }\n"
    "TypeS; a struct, union or enum named by a typedef is then documented under\n"
    "the typedef's name (TypeS) as if it were declared with that name. With NO the\n"
    "struct and the typedef are documented apart, the typedef as a member of its\n"
    "file or namespace.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Int, "LOOKUP_CACHE_SIZE",
    "The LOOKUP_CACHE_SIZE tag sets the size of the cache that lumenta keeps while\n"
    "it resolves symbol names. The cache holds 2^(16+LOOKUP_CACHE_SIZE) symbols,\n"
    "so the default 0 gives 65536 and every step doubles it; a larger cache costs\n"
    "memory, a smaller one makes large projects slower. At the end of a run\n"
    "lumenta reports how well the cache was used and suggests a better value when\n"
    "misses were frequent.\n"
    "Minimum value: 0, maximum value: 9, default value: 0.",
    nullptr, 0, 9, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Info, "Build",
    "Build related configuration options",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTRACT_ALL",
    "Set EXTRACT_ALL to YES to document every class, namespace, file and member\n"
    "lumenta finds, as if each had a documentation comment; the pages then show\n"
    "the declarations of undocumented code too. Private and static members still\n"
    "need EXTRACT_PRIVATE and EXTRACT_STATIC. With NO only documented entities get\n"
    "documentation, and WARN_IF_UNDOCUMENTED warns about the others; with YES\n"
    "those warnings are not given.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTRACT_PRIVATE",
    "Set EXTRACT_PRIVATE to YES to include the private members and private nested\n"
    "classes of classes in the documentation. With NO they are left out.\n"
    "OPTIMIZE_OUTPUT_VHDL sets this tag to YES.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTRACT_PACKAGE",
    "Set EXTRACT_PACKAGE to YES to include members with package or internal\n"
    "visibility in the documentation. With NO they are left out.\n"
    "OPTIMIZE_OUTPUT_VHDL sets this tag to YES.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTRACT_STATIC",
    "Set EXTRACT_STATIC to YES to include static members that belong to no class\n"
    "(static functions and variables of a file) in the documentation, and to give\n"
    "static classes, such as Java's static nested classes, their pages and their\n"
    "places in the class lists. With NO those are left out.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTRACT_LOCAL_CLASSES",
    "Set EXTRACT_LOCAL_CLASSES to YES to include the classes and structs that are\n"
    "defined in source files (not in headers) in the documentation. With NO only\n"
    "classes defined in header files are documented.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTRACT_LOCAL_METHODS",
    "Set EXTRACT_LOCAL_METHODS to YES to include the Objective-C methods that are\n"
    "defined only in a class's implementation section and not declared in its\n"
    "interface. With NO only the methods of the interface are documented.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXTRACT_ANON_NSPACES",
    "Set EXTRACT_ANON_NSPACES to YES to document the members of anonymous\n"
    "namespaces; each anonymous namespace gets a page, named after the file that\n"
    "holds it. With NO anonymous namespaces and their members are left out.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "HIDE_UNDOC_MEMBERS",
    "Set HIDE_UNDOC_MEMBERS to YES to leave the undocumented members of documented\n"
    "classes, namespaces, files and groups out of the member lists and the\n"
    "detailed documentation. With NO they are listed with their declarations. Has\n"
    "no effect when EXTRACT_ALL is YES.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "HIDE_UNDOC_CLASSES",
    "Set HIDE_UNDOC_CLASSES to YES to leave undocumented classes out of the class\n"
    "hierarchy and out of the class lists of the files and namespaces that hold\n"
    "them. With NO they are listed there, without a page of their own. Has no\n"
    "effect when EXTRACT_ALL is YES.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "HIDE_FRIEND_COMPOUNDS",
    "Set HIDE_FRIEND_COMPOUNDS to YES to leave friend class, struct and union\n"
    "declarations (friend class X;) out of the member lists and the documentation,\n"
    "including the indexes. With NO they are listed among the friends of the\n"
    "class.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "HIDE_IN_BODY_DOCS",
    "Set HIDE_IN_BODY_DOCS to YES to ignore the documentation comments inside\n"
    "function bodies. With NO those comments are added to the detailed description\n"
    "of the function, after the comment before it.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "INTERNAL_DOCS",
    "Set INTERNAL_DOCS to YES to include the documentation that follows an\n"
    "\\internal command; use it for a build of the documentation for the developers\n"
    "of the code. With NO that text is left out, up to the end of the comment\n"
    "block or section.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "CASE_SENSE_NAMES",
    "Set CASE_SENSE_NAMES to YES to keep upper-case letters in the names of the\n"
    "output files, so that the class Foo is written to classFoo.html. With NO\n"
    "every upper-case letter is written as an underscore and the lower-case letter\n"
    "(class_foo.html), so that names that differ only in case still get different\n"
    "files; set NO when the output goes to a file system that ignores case, such\n"
    "as on Windows or macOS.\n"
    "The default value is YES on systems with case-sensitive file names, such as\n"
    "Linux and Mac OS X, and NO on Windows.",
    nullptr, 0, 0, kPlatformCaseSense, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "HIDE_SCOPE_NAMES",
    "Set HIDE_SCOPE_NAMES to YES to show classes and members with their own name\n"
    "only, without the namespace and class names in front (Widget instead of\n"
    "gui::Widget) in titles and lists. With NO the full scope is shown.\n"
    "OPTIMIZE_OUTPUT_VHDL sets this tag to YES.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SHOW_INCLUDE_FILES",
    "Set SHOW_INCLUDE_FILES to YES to list, on the page of a file, the files it\n"
    "includes. With NO that list is left out. A layout file (LAYOUT_FILE) can\n"
    "place or hide the list too.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "FORCE_LOCAL_INCLUDES",
    "Set FORCE_LOCAL_INCLUDES to YES to show the include line of a class page with\n"
    "double quotes (#include \"widget.h\") instead of angle brackets (#include\n"
    "<widget.h>).\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "INLINE_INFO",
    "Set INLINE_INFO to YES to mark inline members as inline in the documentation.\n"
    "With NO the mark is left out. OPTIMIZE_OUTPUT_JAVA makes the configuration\n"
    "check set this tag to NO.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SORT_MEMBER_DOCS",
    "Set SORT_MEMBER_DOCS to YES to sort the detailed documentation of the members\n"
    "of classes, namespaces, files and groups by name. With NO the members are\n"
    "documented in the order they are declared in.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SORT_BRIEF_DOCS",
    "Set SORT_BRIEF_DOCS to YES to sort the member lists (the declaration\n"
    "summaries with brief descriptions) of classes, namespaces, files and groups\n"
    "by name. With NO they follow the order of declaration.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SORT_MEMBERS_CTORS_1ST",
    "Set SORT_MEMBERS_CTORS_1ST to YES to list constructors and destructors first\n"
    "when members are sorted (SORT_BRIEF_DOCS, SORT_MEMBER_DOCS). With NO they are\n"
    "sorted by name like all other members.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SORT_GROUP_NAMES",
    "Set SORT_GROUP_NAMES to YES to sort the groups (modules) in the group\n"
    "hierarchy and on the group pages by title. With NO they keep the order in\n"
    "which they are defined.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SORT_BY_SCOPE_NAME",
    "Set SORT_BY_SCOPE_NAME to YES to sort the class list by the full name,\n"
    "namespace included (so gui::Button comes after core::Window). With NO it is\n"
    "sorted by the class name alone.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "STRICT_PROTO_MATCHING",
    "Set STRICT_PROTO_MATCHING to YES to match a function definition with its\n"
    "declaration only when every parameter type resolves to the same type. With NO\n"
    "a parameter type that cannot be resolved is compared as it is written, which\n"
    "also pairs functions whose types lumenta does not know.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_TODOLIST",
    "Set GENERATE_TODOLIST to YES to collect the items of all \\todo commands on a\n"
    "\"Todo List\" page, linked from each item. With NO the page is not written, and\n"
    "the \\todo items are left out of the documentation.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_TESTLIST",
    "Set GENERATE_TESTLIST to YES to collect the items of all \\test commands on a\n"
    "\"Test List\" page, linked from each item. With NO the page is not written, and\n"
    "the \\test items are left out of the documentation.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_BUGLIST",
    "Set GENERATE_BUGLIST to YES to collect the items of all \\bug commands on a\n"
    "\"Bug List\" page, linked from each item. With NO the page is not written, and\n"
    "the \\bug items are left out of the documentation.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "GENERATE_DEPRECATEDLIST",
    "Set GENERATE_DEPRECATEDLIST to YES to collect the items of all \\deprecated\n"
    "commands on a \"Deprecated List\" page, linked from each item. With NO the page\n"
    "is not written, and the \\deprecated items are left out of the documentation.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_List, "ENABLED_SECTIONS",
    "ENABLED_SECTIONS lists the labels of the conditional sections that are\n"
    "included: a part of a comment between \\if label (or \\cond label) and its\n"
    "\\endif (or \\endcond) is only documented when label is listed here. The\n"
    "condition may combine labels with !, && and || and parentheses, for example\n"
    "\\if (linux && !legacy). Example: ENABLED_SECTIONS = linux internal",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Int, "MAX_INITIALIZER_LINES",
    "The MAX_INITIALIZER_LINES tag sets the longest initial value, in lines, of a\n"
    "variable or the longest value of a macro that is still shown in the\n"
    "documentation; longer ones are left out. 0 hides all initializers. The\n"
    "\\showinitializer and \\hideinitializer commands override it for one member.\n"
    "Minimum value: 0, maximum value: 10000, default value: 30.",
    nullptr, 0, 10000, 30, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SHOW_USED_FILES",
    "Set SHOW_USED_FILES to YES to end the page of a class with the list of the\n"
    "files that its documentation was generated from. With NO the list is left\n"
    "out.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SHOW_FILES",
    "Set SHOW_FILES to YES to write the Files page (the file list) and its tab in\n"
    "the index. With NO the page and tab are left out and files get no pages of\n"
    "their own.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SHOW_NAMESPACES",
    "Set SHOW_NAMESPACES to YES to write the Namespaces page (the namespace list)\n"
    "and its tab in the index. With NO the page and tab are left out.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_String, "FILE_VERSION_FILTER",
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
    nullptr, 0, 0, 0, 1, nullptr, nullptr},
  {ConfigOption::O_String, "LAYOUT_FILE",
    "LAYOUT_FILE names an XML layout file that decides which parts the pages show\n"
    "and in what order (the sections of class, file and namespace pages) and which\n"
    "tabs the navigation has. Run lumenta -l to write the default layout into\n"
    "LumentaLayout.xml, edit it, and name it here; a file that cannot be read is\n"
    "reported. A relative name is taken from the directory lumenta is started in.\n"
    "If left empty, LumentaLayout.xml is read from that directory when it exists,\n"
    "and otherwise the default layout is used.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 1, nullptr, nullptr},
  {ConfigOption::O_List, "CITE_BIB_FILES",
    "CITE_BIB_FILES lists the BibTeX files (.bib) whose entries \\cite commands\n"
    "refer to. Citations are not built yet: a \\cite command warns that its key is\n"
    "not resolved, and no bibliography page is written.",
    nullptr, 0, 0, 0, 1, nullptr, nullptr},
  {ConfigOption::O_Info, "Messages",
    "configuration options related to warning and progress messages",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "QUIET",
    "Set QUIET to YES to turn off the progress messages that lumenta writes to\n"
    "standard output (such as \"Searching for files to process...\"). Warnings and\n"
    "errors are not affected; see WARNINGS.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "WARNINGS",
    "Set WARNINGS to YES to write the general warnings (such as missing input\n"
    "files or unresolved names) to standard error or to WARN_LOGFILE. With NO they\n"
    "are turned off; errors are still reported, and the warnings about\n"
    "undocumented members and documentation errors are turned on and off by\n"
    "WARN_IF_UNDOCUMENTED and WARN_IF_DOC_ERROR.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "WARN_IF_UNDOCUMENTED",
    "Set WARN_IF_UNDOCUMENTED to YES to warn about every undocumented member of\n"
    "the documented classes, files and namespaces, so you can see what is still\n"
    "missing. With EXTRACT_ALL = YES nothing counts as undocumented, so there are\n"
    "no such warnings.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "WARN_IF_DOC_ERROR",
    "Set WARN_IF_DOC_ERROR to YES to warn about errors in the documentation\n"
    "comments, such as unknown commands, wrongly nested HTML tags or parameters\n"
    "that the function does not have.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "WARN_NO_PARAMDOC",
    "Set WARN_NO_PARAMDOC to YES to warn about documented functions whose\n"
    "parameters, or whose return value, are not documented (\\param, \\return).\n"
    "These warnings are given only when WARN_IF_UNDOCUMENTED and WARN_IF_DOC_ERROR\n"
    "are YES and EXTRACT_ALL is NO.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "WARN_FORMAT",
    "The WARN_FORMAT tag sets the form of a warning that belongs to a file and\n"
    "line. The format should contain the tags $file, $line and $text, which are\n"
    "replaced by the file and line number where the warning arose and by the\n"
    "warning text; each of them that is missing is reported, and an empty value\n"
    "becomes \"$file:$line $text\". It may also contain $version, which is replaced\n"
    "by the version of the file (see FILE_VERSION_FILTER). The default suits\n"
    "editors that jump to the file and line of a compiler message.\n"
    "The default value is: $file:$line: $text.",
    "$file:$line: $text", 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_String, "WARN_LOGFILE",
    "WARN_LOGFILE names a file that receives the warnings and errors instead of\n"
    "standard error, for example warnings.log. The file is written anew on each\n"
    "run; a file that cannot be opened is reported and the warnings go to standard\n"
    "error. If left empty the warnings go to standard error.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 1, nullptr, nullptr},
  {ConfigOption::O_Info, "Input",
    "configuration options related to the input files",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "INPUT",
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
    nullptr, 0, 0, 0, 3, nullptr, nullptr},
  {ConfigOption::O_String, "INPUT_ENCODING",
    "INPUT_ENCODING names the character set of the input files, which lumenta\n"
    "converts to UTF-8 before reading them. The names are those of iconv (the list\n"
    "of `iconv -l`), for example ISO-8859-1 or CP1252. Text that is not valid\n"
    "UTF-8 after the conversion is reported with the file and line, and its bad\n"
    "bytes are shown as U+FFFD.\n"
    "The default value is: UTF-8.",
    "UTF-8", 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "FILE_PATTERNS",
    "FILE_PATTERNS lists the wildcard patterns (* and ?) that choose which files\n"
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
    "names).",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "RECURSIVE",
    "Set RECURSIVE to YES to search the sub-directories of the INPUT directories\n"
    "too, at any depth (hidden directories, whose names start with a dot, are\n"
    "skipped). With NO only the files directly inside each INPUT directory are\n"
    "read. The same tag decides whether the directories of IMAGE_PATH are searched\n"
    "below their top level.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "EXCLUDE",
    "EXCLUDE lists files and directories below INPUT that are not read, for\n"
    "example generated code or third-party sources; a directory leaves out all the\n"
    "files below it that would be read. Relative names are taken from the\n"
    "directory lumenta is started in. Example:\n"
    "EXCLUDE = src/generated third_party/zlib\n"
    "See also EXCLUDE_PATTERNS.",
    nullptr, 0, 0, 0, 3, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXCLUDE_SYMLINKS",
    "Set EXCLUDE_SYMLINKS to YES to skip files and directories that are symbolic\n"
    "links when the input is searched. With NO links are followed; a directory\n"
    "link that leads back to a directory already searched is not searched again.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "EXCLUDE_PATTERNS",
    "EXCLUDE_PATTERNS lists wildcard patterns of files and directories that are\n"
    "left out of the input. A pattern is matched against the file's name, its path\n"
    "and its absolute path, so to leave out every test directory write:\n"
    "EXCLUDE_PATTERNS = */test/* *_private.h\n"
    "A directory that matches is not searched at all.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "EXCLUDE_SYMBOLS",
    "EXCLUDE_SYMBOLS lists names of namespaces, classes, functions and other\n"
    "symbols that are hidden in the output. An entry matches whole names or whole\n"
    "parts of scoped names: detail hides detail, ns::detail and detail::Impl, but\n"
    "not details. A * matches any text (*Test, Impl*); a leading ^ or trailing $\n"
    "anchors the entry at the start or end of the full name. Example:\n"
    "EXCLUDE_SYMBOLS = detail *_impl",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "EXAMPLE_PATH",
    "EXAMPLE_PATH lists the files and directories that hold the example code named\n"
    "by the \\example, \\include, \\dontinclude and \\snippet commands. Directories\n"
    "are searched for EXAMPLE_PATTERNS, below their top level only when\n"
    "EXAMPLE_RECURSIVE is YES.",
    nullptr, 0, 0, 0, 2, nullptr, nullptr},
  {ConfigOption::O_List, "EXAMPLE_PATTERNS",
    "EXAMPLE_PATTERNS lists the wildcard patterns of the files that are taken from\n"
    "the directories of EXAMPLE_PATH, for example *.cpp *.h. If left empty all\n"
    "files are taken (*).",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "EXAMPLE_RECURSIVE",
    "Set EXAMPLE_RECURSIVE to YES to search the sub-directories of the\n"
    "EXAMPLE_PATH directories for examples too. With NO only the files directly\n"
    "inside those directories are found.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "IMAGE_PATH",
    "IMAGE_PATH lists the files and directories that hold the images included with\n"
    "the \\image command and Markdown image links; the images that are used are\n"
    "copied into the output, and an image that is not found is reported and taken\n"
    "as an external link. Directories are searched below their top level only when\n"
    "RECURSIVE is YES.",
    nullptr, 0, 0, 0, 2, nullptr, nullptr},
  {ConfigOption::O_String, "INPUT_FILTER",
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
    nullptr, 0, 0, 0, 1, nullptr, nullptr},
  {ConfigOption::O_List, "FILTER_PATTERNS",
    "FILTER_PATTERNS chooses an input filter per file pattern, one\n"
    "\"pattern=filter\" per item; a file that matches a pattern is read through that\n"
    "filter (run as INPUT_FILTER describes) and other files through INPUT_FILTER.\n"
    "The filter here is a single program path, without arguments: a blank in it\n"
    "counts as part of the path. Example:\n"
    "FILTER_PATTERNS = *.cpp=./tools/strip_macros.sh *.proto=./tools/proto2cpp\n"
    "Source listings are filtered only with FILTER_SOURCE_FILES.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "FILTER_SOURCE_FILES",
    "Set FILTER_SOURCE_FILES to YES to run the input filters (INPUT_FILTER,\n"
    "FILTER_PATTERNS) on the text of source listings and inline sources too, so\n"
    "that the listings show the filtered text. With NO the listings show the files\n"
    "as they are, while the documentation is still read through the filters.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_List, "FILTER_SOURCE_PATTERNS",
    "FILTER_SOURCE_PATTERNS chooses a filter per file pattern for source listings\n"
    "only, in the form of FILTER_PATTERNS. A pattern listed with an empty filter\n"
    "(*.h=) leaves those files unfiltered in the listings; files that no pattern\n"
    "matches use FILTER_PATTERNS and INPUT_FILTER.\n"
    "This tag requires that the tag FILTER_SOURCE_FILES is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "FILTER_SOURCE_FILES"},
  {ConfigOption::O_String, "USE_MDFILE_AS_MAINPAGE",
    "USE_MDFILE_AS_MAINPAGE names a Markdown file of the input whose contents\n"
    "become the main page (index.html). The file must also be read, through INPUT,\n"
    "and is named here by its file name alone: README.md, not docs/README.md. If\n"
    "left empty the main page comes from a \\mainpage command.\n"
    "The default value is empty.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Info, "Source Browser",
    "configuration options related to source browsing",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "SOURCE_BROWSER",
    "Set SOURCE_BROWSER to YES to write a listing page of every source file and to\n"
    "link the documentation of each entity to the place in the listing where it is\n"
    "defined. The listings are plain for now: no symbol links or colours are\n"
    "written yet. With NO only headers get listings, and only when\n"
    "VERBATIM_HEADERS is YES.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "INLINE_SOURCES",
    "Set INLINE_SOURCES to YES to show the source text of the body of each\n"
    "function and class in its detailed documentation. With NO the body is only\n"
    "reachable through the source listing (SOURCE_BROWSER).\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "STRIP_CODE_COMMENTS",
    "Set STRIP_CODE_COMMENTS to YES to leave the special documentation comments\n"
    "(/** */, /*! */, /// and //!) out of source listings and inline sources,\n"
    "since their text is in the documentation already; ordinary comments are\n"
    "always shown. The listings are plain for now and show every comment, so the\n"
    "tag has no effect on them yet.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "REFERENCED_BY_RELATION",
    "Set REFERENCED_BY_RELATION to YES to list, with each documented function, the\n"
    "functions that call or use it (\"Referenced by\"). The references are found by\n"
    "the source highlighter, which is not built yet, so the lists stay empty for\n"
    "now.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "REFERENCES_RELATION",
    "Set REFERENCES_RELATION to YES to list, with each documented function, the\n"
    "functions and variables that it calls or uses (\"References\"). The references\n"
    "are found by the source highlighter, which is not built yet, so the lists\n"
    "stay empty for now.\n"
    "The default value is: NO.",
    nullptr, 0, 0, 0, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "REFERENCES_LINK_SOURCE",
    "Set REFERENCES_LINK_SOURCE to YES to let the entries of the References and\n"
    "Referenced by lists (REFERENCES_RELATION, REFERENCED_BY_RELATION) link to the\n"
    "source listing; with NO they link to the documentation of the function where\n"
    "it has any.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Bool, "USE_HTAGS",
    "Set USE_HTAGS to YES to let source references point to pages made by the\n"
    "htags tool of GNU Global instead of lumenta's own source listings. Running\n"
    "htags is not built yet: with YES lumenta writes no source listings of its\n"
    "own, so keep it NO.\n"
    "The default value is: NO.\n"
    "This tag requires that the tag SOURCE_BROWSER is set to YES.",
    nullptr, 0, 0, 0, 0, nullptr, "SOURCE_BROWSER"},
  {ConfigOption::O_Bool, "VERBATIM_HEADERS",
    "Set VERBATIM_HEADERS to YES to write a listing of every header file, so that\n"
    "the page of each class that names its header links to a verbatim copy of it.\n"
    "With NO headers get listings only when SOURCE_BROWSER is YES.\n"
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
    "Set ALPHABETICAL_INDEX to YES to show the alphabetical index of all classes,\n"
    "structs, unions and interfaces (the \"Class Index\" page and tab), grouped by\n"
    "their first letter. With NO the tab is hidden. See COLS_IN_ALPHA_INDEX and\n"
    "IGNORE_PREFIX.\n"
    "The default value is: YES.",
    nullptr, 0, 0, 1, 0, nullptr, nullptr},
  {ConfigOption::O_Int, "COLS_IN_ALPHA_INDEX",
    "The COLS_IN_ALPHA_INDEX tag sets the number of columns of the alphabetical\n"
    "class index. More columns make the index shorter and wider; lower it for long\n"
    "class names.\n"
    "Minimum value: 1, maximum value: 20, default value: 5.\n"
    "This tag requires that the tag ALPHABETICAL_INDEX is set to YES.",
    nullptr, 1, 20, 5, 0, nullptr, "ALPHABETICAL_INDEX"},
  {ConfigOption::O_List, "IGNORE_PREFIX",
    "IGNORE_PREFIX lists prefixes that the alphabetical indexes skip when they\n"
    "sort and group names by their first letter, for a project whose names share a\n"
    "prefix: with IGNORE_PREFIX = Q the class QWidget is listed under W. The first\n"
    "prefix a name begins with (compared with case) is skipped, and only when the\n"
    "name is longer than it.\n"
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
