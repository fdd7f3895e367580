// The option registry and table, environment substitution, conversion,
// the consistency check and the template and XML writers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "config/config.h"
#include "config/config_test_util.h"
#include "config/options.h"

namespace
{

// Copies each entry into a std::string so that tests can compare whole lists with ==. The loop
// ends on the null pointer that current() gives past the last entry; an empty string is not null,
// so empty items are kept and counted.
std::vector<std::string> items(const QStrList &l)
{
  std::vector<std::string> result;
  for (QListIterator<char> it(l); const char *s = it.current(); ++it) result.push_back(s);
  return result;
}

QStrList makeList(const std::vector<std::string> &v)
{
  // TRUE asks for deep copies. The list is returned by value while the c_str() pointers belong to
  // the caller's vector, often a temporary, so a shallow list would be left with dangling
  // pointers.
  QStrList l(TRUE);
  for (const std::string &s : v) l.append(s.c_str());
  return l;
}

// getline drops the line ends, and a final newline adds no extra element, while blank lines inside
// the text stay as empty strings. "a\n\nb\n" gives three elements, which the line counts of the
// template tests rely on.
std::vector<std::string> lines(const std::string &text)
{
  std::vector<std::string> result;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) result.push_back(line);
  return result;
}

std::string lineStartingWith(const std::string &text, const std::string &prefix)
{
  for (const std::string &l : lines(text))
  {
    // A line shorter than the prefix simply compares unequal; position 0 is valid even for an
    // empty line, so compare() does not throw.
    if (l.compare(0, prefix.size(), prefix) == 0) return l;
  }
  return "<none>";
}

// The current value of any option as text.
std::string valueText(const char *name)
{
  // Reads the typed value through valueRef(), not the text kept from the configuration file. After
  // parsing alone, an int or bool therefore still shows its earlier value until convertStrToVal()
  // has run.
  ConfigOption *opt = Config::instance()->get(name);
  if (opt == nullptr) return "<unknown>";
  // The casts below are unchecked, so each case must name the class that belongs to its kind.
  switch (opt->kind())
  {
    case ConfigOption::O_Int: return std::to_string(*static_cast<ConfigInt *>(opt)->valueRef());
    case ConfigOption::O_Bool: return *static_cast<ConfigBool *>(opt)->valueRef() ? "YES" : "NO";
    case ConfigOption::O_String:
    {
      QCString &v = *static_cast<ConfigString *>(opt)->valueRef();
      // The data() pointer of an empty QCString may be null, and building a std::string from null
      // is undefined, so empty values are turned into "" first.
      return v.isEmpty() ? "" : v.data();
    }
    case ConfigOption::O_Enum:
    {
      QCString &v = *static_cast<ConfigEnum *>(opt)->valueRef();
      return v.isEmpty() ? "" : v.data();
    }
    // Lists, section headers, obsolete and disabled entries have no single value to show and end
    // here. Tests read lists through Config_getList() and items() instead.
    default: return "<kind>";
  }
}

// The configuration is a process-wide singleton, so each test starts from a new one and removes it
// afterwards; otherwise values set in one test would leak into the next. The scratch directory is
// a member and thus exists before SetUp() runs.
class ConfigTest : public ::testing::Test
{
protected:
  void SetUp() override { freshConfig(); }
  void TearDown() override { Config::deleteInstance(); }
  ScratchDir m_dir;
};

//----------------------------------------------------------------------------
// registry and table

TEST_F(ConfigTest, TableHoldsEveryOptionInItsKind)
{
  // operator[] starts a missing kind at 0, so a kind that never occurs shows up as a plain count
  // mismatch.
  std::map<int, int> kinds;
  QListIterator<ConfigOption> it = Config::instance()->iterator();
  ConfigOption *first = it.current();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->kind(), ConfigOption::O_Info);
  EXPECT_STREQ(first->name().data(), "Project");
  ++it;
  EXPECT_STREQ(it.current()->name().data(), "VEZUZIDA_ENCODING");
  // The option table: 17 section headers and 251 options by kind, then the
  // obsolete and disabled names, which are not in the option list.
  for (it.toFirst(); it.current(); ++it) kinds[it.current()->kind()]++;
  // The kinds after the headers add up to the 251 options: 139 + 61 + 31 + 16 + 4. Adding an
  // option to the table means changing its kind's count here and the line count in
  // BriefTemplateLayout.
  EXPECT_EQ(kinds[ConfigOption::O_Info], 17);
  EXPECT_EQ(kinds[ConfigOption::O_Bool], 139);
  EXPECT_EQ(kinds[ConfigOption::O_String], 61);
  EXPECT_EQ(kinds[ConfigOption::O_List], 31);
  EXPECT_EQ(kinds[ConfigOption::O_Int], 16);
  EXPECT_EQ(kinds[ConfigOption::O_Enum], 4);
  EXPECT_EQ(Config::instance()->obsoleteCount(), 17u);
  EXPECT_EQ(Config::instance()->disabledCount(), 2u);
  // Lookup by name and iteration cover different sets: get() finds obsolete and disabled names
  // that the iterator does not visit, while the section header "Project" is visited but get()
  // returns null for it.
  EXPECT_EQ(Config::instance()->get("CGI_NAME")->kind(), ConfigOption::O_Obsolete);
  EXPECT_EQ(Config::instance()->get("CLANG_OPTIONS")->kind(), ConfigOption::O_Disabled);
  EXPECT_EQ(Config::instance()->get("Project"), nullptr);
}

TEST_F(ConfigTest, DefaultsAfterInit)
{
  // Values as text in the form valueText() gives them, so booleans read YES or NO and an unset
  // string is "".
  const std::pair<const char *, const char *> defaults[] = {
      {"TAB_SIZE", "4"},
      {"WARN_FORMAT", "$file:$line: $text"},
      {"OUTPUT_LANGUAGE", "English"},
      {"PROJECT_NAME", "My Project"},
      {"VEZUZIDA_ENCODING", "UTF-8"},
      {"CASE_SENSE_NAMES", "YES"},
      {"GENERATE_HTML", "YES"},
      {"GENERATE_RTF", "NO"},
      {"MAX_INITIALIZER_LINES", "30"},
      {"LOOKUP_CACHE_SIZE", "0"},
      {"DOT_NUM_THREADS", "0"},
      {"DOT_IMAGE_FORMAT", "png"},
      {"PAPER_TYPE", "a4"},
      {"HTML_FILE_EXTENSION", ".html"},
      {"HTML_OUTPUT", "html"},
      {"HTML_COLORSTYLE_HUE", "220"},
      {"PERL_PATH", "/usr/bin/perl"},
      {"DOCSET_FEEDNAME", "Lumenta generated docs"},
      {"SEARCHDATA_FILE", "searchdata.xml"},
      {"MATHJAX_FORMAT", "HTML-CSS"},
      {"PROJECT_NUMBER", ""},
  };
  for (const auto &d : defaults) EXPECT_EQ(valueText(d.first), d.second) << d.first;
  // Lists are checked apart from the table above because valueText() gives only "<kind>" for them.
  EXPECT_TRUE(Config_getList("INPUT").isEmpty());
  EXPECT_TRUE(Config_getList("FILE_PATTERNS").isEmpty());
  // three options share one identifier, the publisher has another
  EXPECT_EQ(valueText("DOCSET_BUNDLE_ID"), valueText("QHP_NAMESPACE"));
  EXPECT_EQ(valueText("DOCSET_BUNDLE_ID"), valueText("ECLIPSE_DOC_ID"));
  EXPECT_NE(valueText("DOCSET_BUNDLE_ID"), valueText("DOCSET_PUBLISHER_ID"));
  // Without this, the two equalities above would also hold if the three identifiers were all
  // empty.
  EXPECT_FALSE(valueText("DOCSET_BUNDLE_ID").empty());
}

TEST_F(ConfigTest, RangesValuesAndDependencies)
{
  // get() returns the base class and the cast is not checked, so the name used here must belong to
  // an integer option.
  ConfigInt *tab = static_cast<ConfigInt *>(Config::instance()->get("TAB_SIZE"));
  EXPECT_EQ(tab->minVal(), 1);
  EXPECT_EQ(tab->maxVal(), 16);
  ConfigInt *threads = static_cast<ConfigInt *>(Config::instance()->get("DOT_NUM_THREADS"));
  EXPECT_EQ(threads->maxVal(), 32);

  ConfigEnum *lang = static_cast<ConfigEnum *>(Config::instance()->get("OUTPUT_LANGUAGE"));
  std::vector<std::string> langs;
  // The iterator walks the allowed values of the enum, not its current value.
  for (QListIterator<char> it = lang->iterator(); it.current(); ++it) langs.push_back(it.current());
  // The language names in their registration order, which puts Norwegian
  // before Macedonian.
  ASSERT_EQ(langs.size(), 39u);
  // Indices count from 0, so these are the 25th and 26th names. Sorting the names or inserting one
  // earlier in the list would move them.
  EXPECT_EQ(langs[24], "Norwegian");
  EXPECT_EQ(langs[25], "Macedonian");

  // Each pair is an option and the option it depends on; an empty second part means that it has no
  // dependency.
  const std::pair<const char *, const char *> deps[] = {
      {"STRIP_FROM_PATH", "FULL_PATH_NAMES"},
      {"COLS_IN_ALPHA_INDEX", "ALPHABETICAL_INDEX"},
      {"INCLUDE_PATH", "SEARCH_INCLUDES"},
      {"DOT_FONTNAME", "HAVE_DOT"},
      {"MATHJAX_FORMAT", "USE_MATHJAX"},
      {"SERVER_BASED_SEARCH", "SEARCHENGINE"},
      {"MSCFILE_DIRS", ""},
      {"CLASS_DIAGRAMS", ""},
      {"MSCGEN_PATH", ""},
      {"HAVE_DOT", ""},
  };
  for (const auto &d : deps)
  {
    QCString dep = Config::instance()->get(d.first)->dependsOn();
    EXPECT_EQ(std::string(dep.isEmpty() ? "" : dep.data()), d.second) << d.first;
  }
}

TEST_F(ConfigTest, CreateTwiceRegistersNothing)
{
  // The fixture has already filled the table, so this create() is the repeated call. It must leave
  // the number of options as it was and not append the obsolete names a second time.
  uint before = Config::instance()->optionCount();
  Config::instance()->create();
  EXPECT_EQ(Config::instance()->optionCount(), before);
  EXPECT_EQ(Config::instance()->obsoleteCount(), 17u);
}

TEST_F(ConfigTest, InitRestoresDefaultsButKeepsValueTexts)
{
  // Parsing puts strings and lists straight into their values, but an int is kept as text until
  // conversion.
  ASSERT_TRUE(parseText(m_dir, "TAB_SIZE = 8\nINPUT = a b\nPROJECT_NAME = x\n"));
  Config::instance()->init();
  EXPECT_TRUE(Config_getList("INPUT").isEmpty());
  EXPECT_EQ(valueText("PROJECT_NAME"), "My Project");
  EXPECT_EQ(Config_getInt("TAB_SIZE"), 4);
  // init() reset the int to 4 but left the text "8" from the parse, so converting now brings back
  // 8. Code that calls init() to start over must therefore not expect a later conversion to yield
  // the defaults.
  Config::instance()->convertStrToVal();
  EXPECT_EQ(Config_getInt("TAB_SIZE"), 8);
}

TEST_F(ConfigTest, GettersEndTheRunOnUnknownOrWrongKind)
{
  Config *c = Config::instance();
  // EXPECT_EXIT runs the call in a child process, so the exit does not end the test program and
  // the registry here is untouched. The text is a pattern searched for in the child's stderr.
  // Names are case-sensitive: "quiet" is unknown although QUIET exists.
  EXPECT_EXIT(c->getBool("f.cpp", 7, "quiet"), ::testing::ExitedWithCode(1),
              "f.cpp<7>: Internal error: Requested unknown option quiet!");
  EXPECT_EXIT(c->getString("f.cpp", 8, "Project"), ::testing::ExitedWithCode(1),
              "f.cpp<8>: Internal error: Requested unknown option Project!");
  EXPECT_EXIT(c->getString("f.cpp", 1, "TAB_SIZE"), ::testing::ExitedWithCode(1),
              "f.cpp<1>: Internal error: Requested option TAB_SIZE not of string type!");
  EXPECT_EXIT(c->getList("f.cpp", 2, "QUIET"), ::testing::ExitedWithCode(1),
              "f.cpp<2>: Internal error: Requested option QUIET not of list type!");
  EXPECT_EXIT(c->getEnum("f.cpp", 3, "INPUT"), ::testing::ExitedWithCode(1),
              "f.cpp<3>: Internal error: Requested option INPUT not of enum type!");
  // Obsolete and disabled names are found by the lookup, so asking for them fails on the kind and
  // not as an unknown option.
  EXPECT_EXIT(c->getInt("f.cpp", 4, "CGI_NAME"), ::testing::ExitedWithCode(1),
              "f.cpp<4>: Internal error: Requested option CGI_NAME not of integer type!");
  EXPECT_EXIT(c->getBool("f.cpp", 5, "CLANG_OPTIONS"), ::testing::ExitedWithCode(1),
              "f.cpp<5>: Internal error: Requested option CLANG_OPTIONS not of boolean type!");
}

TEST_F(ConfigTest, InitEndsTheRunOnAnUnknownDependency)
{
  // "Project" exists as a section header only, so as the target of a dependency it counts as
  // unknown, just like a name that was never registered.
  for (const char *dep : {"NO_SUCH_OPTION", "Project"})
  {
    freshConfig();
    // Adding the dependency is accepted without complaint; the name is resolved only in init().
    // This allows an option to name another one that is registered later.
    Config::instance()->addBool("ZZ_TEST", "doc", FALSE)->addDependency(dep);
    EXPECT_EXIT(Config::instance()->init(), ::testing::ExitedWithCode(1),
                std::string("Warning: Config option 'ZZ_TEST' has invalid depends relation on unknown option '") + dep +
                    "'");
  }
}

TEST_F(ConfigTest, GetterReferencesAreLive)
{
  // The getter returns a reference to the stored value, so the assignment changes the option
  // itself. optionsChanged() must follow such a write and must not put the old value back.
  Config_getInt("TAB_SIZE") = 9;
  Config::optionsChanged();
  EXPECT_EQ(Config_getInt("TAB_SIZE"), 9);
  Config_getList("INPUT").append("x");
  Config::optionsChanged();
  EXPECT_EQ(items(Config_getList("INPUT")), std::vector<std::string>{"x"});
}

//----------------------------------------------------------------------------
// environment substitution

TEST_F(ConfigTest, SubstituteInString)
{
  setenv("LUM_HOME", "/home/x", 1);
  // A value with blanks around a further reference: the result "b" shows both that values are
  // expanded in turn and that the outer blanks are stripped.
  setenv("LUM_A", " $(LUM_B) ", 1);
  setenv("LUM_B", "b", 1);
  setenv("LUM_P", "p", 1);
  // The name itself contains parentheses, which exercises the second form of reference that the
  // substitution knows.
  setenv("LUM_Q(R)", "qr", 1);
  // The next three variables form cycles of length one and two; expansion has to stop instead of
  // looping for ever.
  setenv("LUM_SELF", "x$(LUM_SELF)y", 1);
  setenv("LUM_PING", "$(LUM_PONG)", 1);
  setenv("LUM_PONG", "<$(LUM_PING)>", 1);
  unsetenv("LUM_UNSET");
  // Pairs of input and result. In "$(LUM_Q(R)) $(LUM_P)" the first plain match is LUM_P, and the
  // search goes on behind it, so the earlier reference is left. With the two swapped, both are
  // replaced. In "$(LUM_PONG)$(LUM_PONG)" the second reference is expanded like the first: the
  // guard against cycles follows one chain of expansion and does not bar a name for the rest of
  // the string.
  const std::pair<const char *, const char *> cases[] = {
      {"$(LUM_HOME)/doc", "/home/x/doc"},
      {"$(LUM_UNSET)/doc", "/doc"},
      {"$(LUM_A)", "b"},
      {"My Project ", "My Project"},
      {"$(LUM_P) $(LUM_Q(R))", "p qr"},
      // the plain form is searched first and the search moves past it
      {"$(LUM_Q(R)) $(LUM_P)", "$(LUM_Q(R)) p"},
      {"$(LUM_B", "$(LUM_B"},
      {"$()", "$()"},
      // references back into the chain stay as written
      {"$(LUM_SELF)", "x$(LUM_SELF)y"},
      {"$(LUM_PING)", "<$(LUM_PING)>"},
      {"$(LUM_PONG)$(LUM_PONG)", "<$(LUM_PONG)><$(LUM_PONG)>"},
  };
  for (const auto &c : cases)
  {
    QCString s = c.first;
    substEnvVarsInString(s);
    EXPECT_EQ(std::string(s.isEmpty() ? "" : s.data()), c.second) << c.first;
  }
}

TEST_F(ConfigTest, SubstituteInList)
{
  // Unquoted items (no blank before expansion) are split into words.
  setenv("LUM_SRC", "a b", 1);
  // Quotes inside the variable's value group words: "x y" z gives the items x y and z.
  setenv("LUM_QSRC", "\"x y\" z", 1);
  // Characters directly in front of an opening quote are not kept: ab"c d" yields only c d.
  setenv("LUM_ABQ", "ab\"c d\"", 1);
  // The second quote is escaped and so does not close the first one. The rest of the value becomes
  // one item, with the backslash still in it.
  setenv("LUM_UNT", "\"x\\\" y", 1);
  // An empty pair of quotes gives an empty item of its own, and the b behind it starts a new one.
  setenv("LUM_EMPTYQ", "a\"\"b", 1);
  unsetenv("LUM_UNSET");
  const struct
  {
    // A trailing blank marks an item that was quoted in the file. Such an item is expanded but
    // stays whole: "$(LUM_SRC) " becomes the single item "a b". The mark also decides what an
    // unset variable leaves behind: nothing for an unquoted item, an empty item for a quoted one.
    std::vector<std::string> in;
    std::vector<std::string> out;
  } cases[] = {
      {{"$(LUM_SRC)"}, {"a", "b"}},    {{"$(LUM_SRC) "}, {"a b"}},
      {{"$(LUM_QSRC)"}, {"x y", "z"}}, {{"first", "$(LUM_UNSET)", "last"}, {"first", "last"}},
      {{"$(LUM_UNSET) "}, {""}},       {{"$(LUM_ABQ)"}, {"c d"}},
      {{"$(LUM_UNT)"}, {"x\\\" y"}},   {{"$(LUM_EMPTYQ)"}, {"", "b"}},
  };
  for (const auto &c : cases)
  {
    QStrList l = makeList(c.in);
    substEnvVarsInStrList(l);
    EXPECT_EQ(items(l), c.out) << c.in[0];
  }
}

//----------------------------------------------------------------------------
// conversion

TEST_F(ConfigTest, ConvertIntAndBoolTexts)
{
  // Blanks around a text are ignored, and boolean words match in any of the letter cases tried
  // here. A number out of range is not clamped: 99 for TAB_SIZE gives the default 4, not the upper
  // bound 16, the same as for "abc".
  const struct
  {
    const char *name;
    const char *text;
    const char *value;
    const char *warning;
  } cases[] = {
      {"TAB_SIZE", "8", "8", ""},
      {"TAB_SIZE", " 16 ", "16", ""},
      {"TAB_SIZE", "99", "4",
       "Warning: argument `99' for option TAB_SIZE is not a valid number in the range [1..16]!\n"
       "Using the default: 4!\n"},
      {"TAB_SIZE", "abc", "4",
       "Warning: argument `abc' for option TAB_SIZE is not a valid number in the range [1..16]!\n"
       "Using the default: 4!\n"},
      {"QUIET", "Yes", "YES", ""},
      {"QUIET", "TRUE", "YES", ""},
      {"QUIET", "all", "YES", ""},
      {"QUIET", "1", "YES", ""},
      {"WARNINGS", "none", "NO", ""},
      {"WARNINGS", " No ", "NO", ""},
      {"QUIET", "maybe", "NO",
       "Warning: argument `maybe' for option QUIET is not a valid boolean value\nUsing the default: NO!\n"},
  };
  for (const auto &c : cases)
  {
    // A new registry for each row, since the text set for one row would otherwise be converted
    // again, and warned about again, in the next.
    freshConfig();
    ConfigOption *opt = Config::instance()->get(c.name);
    // The int and bool classes each have their own valueStringRef(), so the cast goes by kind.
    // Rows may name only options of these two kinds.
    QCString *text = opt->kind() == ConfigOption::O_Int ? static_cast<ConfigInt *>(opt)->valueStringRef()
                                                        : static_cast<ConfigBool *>(opt)->valueStringRef();
    *text = c.text;
    testing::internal::CaptureStderr();
    Config::instance()->convertStrToVal();
    // The captured text covers the conversion of the whole registry, so an empty expectation also
    // means that no other option gave a warning.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.warning) << c.text;
    EXPECT_EQ(valueText(c.name), c.value) << c.text;
  }
}

TEST_F(ConfigTest, CleanUpPaths)
{
  std::filesystem::create_directories(m_dir.path() + "/src/lib");
  WorkingDir cwd(m_dir.path());
  // Taken from the current directory and not from m_dir, because the two spellings can differ when
  // the scratch path goes through a symbolic link.
  std::string abs = std::filesystem::current_path().string();
  // Existing directories become absolute and end in a slash. A path that does not exist only has
  // its backslashes turned round, and "/abs/" comes back as given.
  QStrList l = makeList({"src\\lib", "missing\\dir", "/abs/", "src"});
  cleanUpPaths(l);
  EXPECT_EQ(items(l), (std::vector<std::string>{abs + "/src/lib/", "missing/dir", "/abs/", abs + "/src/"}));
}

//----------------------------------------------------------------------------
// consistency check

class CheckTest : public ConfigTest
{
protected:
  // Reads, expands and converts a configuration text.
  void prepare(const std::string &text)
  {
    // check() is called many times within one test, so the registry made by SetUp() is not enough;
    // settings of an earlier text would remain in force.
    freshConfig();
    EXPECT_TRUE(parseText(m_dir, text));
    Config::instance()->substituteEnvironmentVars();
    // Conversion works on the texts that parsing stored, so it has to come after the read, and it
    // must precede check(), which looks at the typed values.
    Config::instance()->convertStrToVal();
  }
  // Runs the check on a configuration text; returns its messages.
  std::string check(const std::string &text)
  {
    prepare(text);
    // Capturing starts only after prepare(), so the returned text holds the messages of the check
    // alone and can be compared exactly.
    testing::internal::CaptureStderr();
    Config::instance()->check();
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(CheckTest, EmptyConfigurationGetsItsFallbacks)
{
  // With no INPUT given, the check falls back to the current directory, so the test moves into its
  // scratch directory to know the result.
  WorkingDir cwd(m_dir.path());
  std::string abs = std::filesystem::current_path().string();
  EXPECT_EQ(check(""), "");
  // The two fallbacks differ in form: INPUT gets the directory without a closing slash,
  // STRIP_FROM_PATH gets it with one.
  EXPECT_EQ(items(Config_getList("INPUT")), std::vector<std::string>{abs});
  EXPECT_EQ(items(Config_getList("STRIP_FROM_PATH")), std::vector<std::string>{abs + "/"});
  EXPECT_EQ(items(Config_getList("EXAMPLE_PATTERNS")), std::vector<std::string>{"*"});
  // 34 default patterns, and 21 upper-case ones on a case-sensitive file
  // system; the phrases to abbreviate are eleven.
  std::vector<std::string> patterns = items(Config_getList("FILE_PATTERNS"));
  ASSERT_EQ(patterns.size(), 55u);
  // Indices 0 to 33 are the default patterns and 34 to 54 their upper-case forms, so the three
  // entries tested are the first and last of the former and the last of the latter.
  EXPECT_EQ(patterns[0], "*.c");
  EXPECT_EQ(patterns[33], "*.markdown");
  EXPECT_EQ(patterns[54], "*.MARKDOWN");
  std::vector<std::string> abbrev = items(Config_getList("ABBREVIATE_BRIEF"));
  ASSERT_EQ(abbrev.size(), 11u);
  EXPECT_EQ(abbrev[0], "The $name class");
  EXPECT_EQ(abbrev[10], "the");
}

TEST_F(CheckTest, ValuesAreCorrectedAndReported)
{
  const struct
  {
    // Configuration text of one row, read into a new registry, so options it does not name have
    // their defaults. This is why the first GENERATE_HTMLHELP message is followed by one about
    // SEARCHENGINE, which the row never sets.
    const char *text;
    // The option looked at after the check. Rows that are only about messages name TAB_SIZE, which
    // should simply still be 4.
    const char *option;
    // Not every reported value is replaced: the paper type b5 draws an error yet stays, while a
    // bad MATHJAX_FORMAT goes back to HTML-CSS. An emptied WARN_FORMAT becomes "$file:$line
    // $text", which lacks the second colon of the initial default.
    const char *value;
    // The complete stderr output, so an additional message fails the row. The VHDL row lists just
    // the settings that had to change; HIDE_SCOPE_NAMES and EXTRACT_PACKAGE are already YES there
    // and are not mentioned. A tag file counts as an output, which silences the warning about
    // having none.
    const char *messages;
  } cases[] = {
      // The message text is the configuration checker's own, typo included.
      {"WARN_FORMAT = $file:$line", "WARN_FORMAT", "$file:$line",
       "Warning: warning format does not contain a $text tag!\n"},
      {"WARN_FORMAT = $text", "WARN_FORMAT", "$text",
       "Warning: warning format does not contain a $file tag!\n"
       "Warning: warning format does not contain a $line tag!\n"},
      {"WARN_FORMAT =", "WARN_FORMAT", "$file:$line $text", ""},
      {"PAPER_TYPE = A4Wide", "PAPER_TYPE", "a4wide", ""},
      {"PAPER_TYPE = b5", "PAPER_TYPE", "b5", "Error: Unknown page type specified\n"},
      {"OUTPUT_LANGUAGE = \" \"", "OUTPUT_LANGUAGE", "English", ""},
      {"MAN_EXTENSION =", "MAN_EXTENSION", ".3", ""},
      {"DOT_PATH = /nowhere", "DOT_PATH", "", "Warning: the dot tool could not be found at /nowhere\n"},
      {"MSCGEN_PATH = /nowhere", "MSCGEN_PATH", "", "Warning: the mscgen tool could not be found at /nowhere\n"},
      {"MATHJAX_FORMAT = PNG", "MATHJAX_FORMAT", "HTML-CSS",
       "Error: Unsupported value for MATHJAX_FORMAT: Should be one of HTML-CSS, NativeMML, or SVG\n"},
      {"GENERATE_HTMLHELP = YES\nGENERATE_TREEVIEW = YES", "GENERATE_TREEVIEW", "NO",
       "Error: When enabling GENERATE_HTMLHELP the tree view (GENERATE_TREEVIEW) should be disabled. "
       "I'll do it for you.\n"
       "Error: When enabling GENERATE_HTMLHELP the search engine (SEARCHENGINE) should be disabled. "
       "I'll do it for you.\n"},
      {"SEPARATE_MEMBER_PAGES = YES\nINLINE_GROUPED_CLASSES = YES", "SEPARATE_MEMBER_PAGES", "NO",
       "Error: When enabling INLINE_GROUPED_CLASSES the SEPARATE_MEMBER_PAGES option should be disabled. "
       "I'll do it for you.\n"},
      {"OPTIMIZE_OUTPUT_JAVA = YES", "INLINE_INFO", "NO", ""},
      {"GENERATE_QHP = YES\nQHP_VIRTUAL_FOLDER =", "QHP_VIRTUAL_FOLDER", "doc",
       "Error: GENERATE_QHP=YES requires QHP_VIRTUAL_FOLDER to be set. Using 'doc' as default!\n"},
      {"ALIASES = \"sum{2}=\\1+\\2\" ok=1 \"sum(2)=x\" =x", "TAB_SIZE", "4",
       "Error: Illegal alias format `sum(2)=x'. Use \"name=value\" or \"name{n}=value\", where n is the number of "
       "arguments\n"
       "Error: Illegal alias format `=x'. Use \"name=value\" or \"name{n}=value\", where n is the number of "
       "arguments\n"},
      {"GENERATE_HTML = NO\nGENERATE_LATEX = NO", "GENERATE_HTML", "NO",
       "Warning: No output formats selected! Set at least one of the main GENERATE_* options to YES.\n"},
      {"GENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_TAGFILE = t.tag", "GENERATE_HTML", "NO", ""},
      {"MAX_DOT_GRAPH_DEPTH = 0", "MAX_DOT_GRAPH_DEPTH", "1000", ""},
      {"INPUT = /no/such/input", "TAB_SIZE", "4", "Warning: tag INPUT: input source `/no/such/input' does not exist\n"},
      {"OPTIMIZE_OUTPUT_VHDL = YES\nHIDE_SCOPE_NAMES = YES\nEXTRACT_PACKAGE = YES", "ENABLE_PREPROCESSING", "NO",
       "Warning: enabling OPTIMIZE_OUTPUT_VHDL assumes the following settings:\n"
       "  INHERIT_DOCS           = NO (was YES)\n"
       "  EXTRACT_PRIVATE        = YES (was NO)\n"
       "  ENABLE_PREPROCESSING   = NO (was YES)\n"},
  };
  for (const auto &c : cases)
  {
    // This has to come before valueText(), because check() builds the registry that the next line
    // reads.
    EXPECT_EQ(check(c.text), c.messages) << c.text;
    EXPECT_EQ(valueText(c.option), c.value) << c.text;
  }
}

TEST_F(CheckTest, ToolPathsBecomeDirectories)
{
  std::filesystem::create_directories(m_dir.path() + "/bin");
  // Empty files are enough here: the tools are looked up by name and are not run by these checks.
  m_dir.file("bin/dot", "");
  m_dir.file("bin/mscgen", "");
  const std::string bin = m_dir.path() + "/bin";
  // A path to the dot program itself is cut back to its directory, which is stored with a closing
  // slash. Giving the directory leads to the same value.
  EXPECT_EQ(check("DOT_PATH = " + bin + "/dot"), "");
  EXPECT_EQ(valueText("DOT_PATH"), bin + "/");
  EXPECT_EQ(check("DOT_PATH = " + bin + "\nMSCGEN_PATH = " + bin), "");
  EXPECT_EQ(valueText("DOT_PATH"), bin + "/");
  EXPECT_EQ(valueText("MSCGEN_PATH"), bin + "/");
  // unlike dot, mscgen must be given as its directory
  EXPECT_EQ(check("MSCGEN_PATH = " + bin + "/mscgen"),
            "Warning: the mscgen tool could not be found at " + bin + "/mscgen\n");
}

TEST_F(CheckTest, OptionalNumbersAreClamped)
{
  // Brings the registry into a checked state once. The loop then changes single values and checks
  // again on the same registry, without reading a text in between.
  check("");
  const struct
  {
    const char *name;
    int set;
    // The hue is an angle: 725 becomes 725 - 2 * 360 = 5, but a negative one becomes 0 and does
    // not wrap round to 355. Saturation is held within 0 to 255 and gamma within 40 to 240.
    int expected;
  } cases[] = {
      {"HTML_COLORSTYLE_HUE", -5, 0}, {"HTML_COLORSTYLE_HUE", 725, 5},   {"HTML_COLORSTYLE_SAT", 300, 255},
      {"HTML_COLORSTYLE_SAT", -1, 0}, {"HTML_COLORSTYLE_GAMMA", 10, 40}, {"HTML_COLORSTYLE_GAMMA", 999, 240},
  };
  for (const auto &c : cases)
  {
    Config_getInt(c.name) = c.set;
    Config::optionsChanged();
    testing::internal::CaptureStderr();
    Config::instance()->check();
    // The messages are not compared here, but the capture must be ended, since only one can be
    // open at a time.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Config_getInt(c.name), c.expected) << c.name << " " << c.set;
  }
}

// The record the layers read holds the values as checked, and follows
// every later change that goes through the configuration.
TEST_F(CheckTest, RecordHoldsTheCheckedValues)
{
  freshConfig();
  // The reference is kept while check() replaces the registry below, so the record has to stay the
  // same object and be refilled in place.
  const Options &o = options();
  EXPECT_EQ(std::string(o.PROJECT_NAME.data()), "My Project");
  EXPECT_EQ(o.TAB_SIZE, 4);
  EXPECT_TRUE(o.GENERATE_HTML);
  EXPECT_FALSE(o.EXTRACT_ALL);

  // No message is expected although two values get corrected: lower-casing the paper type and
  // filling in an empty WARN_FORMAT are silent. Switching off HTML alone is silent too, because
  // LaTeX output is on by default.
  EXPECT_EQ(check("PROJECT_NAME = Foo\nTAB_SIZE = 8\nEXTRACT_ALL = YES\nGENERATE_HTML = NO\n"
                  "PAPER_TYPE = \" LETTER \"\nWARN_FORMAT =\nEXCLUDE_PATTERNS = *.x */y/*\n"),
            "");
  EXPECT_EQ(std::string(o.PROJECT_NAME.data()), "Foo");
  EXPECT_EQ(o.TAB_SIZE, 8);
  EXPECT_TRUE(o.EXTRACT_ALL);
  EXPECT_FALSE(o.GENERATE_HTML);
  // the check's corrections and fallbacks, not the texts as read
  EXPECT_EQ(std::string(o.PAPER_TYPE.data()), "letter");
  EXPECT_EQ(std::string(o.WARN_FORMAT.data()), "$file:$line $text");
  EXPECT_EQ(items(o.EXCLUDE_PATTERNS), (std::vector<std::string>{"*.x", "*/y/*"}));
  EXPECT_EQ(items(o.ABBREVIATE_BRIEF).size(), 11u);

  // a direct write is seen once the configuration is told of it
  Config_getBool("EXTRACT_ALL") = FALSE;
  // One optionsChanged() after both writes is enough; the record is brought up to date for the
  // bool and the list together.
  Config_getList("EXCLUDE_PATTERNS").append("z");
  Config::optionsChanged();
  EXPECT_FALSE(o.EXTRACT_ALL);
  EXPECT_EQ(items(o.EXCLUDE_PATTERNS), (std::vector<std::string>{"*.x", "*/y/*", "z"}));

  // a new registry leaves nothing of the old values behind
  freshConfig();
  EXPECT_EQ(std::string(options().PROJECT_NAME.data()), "My Project");
  EXPECT_TRUE(options().EXCLUDE_PATTERNS.isEmpty());
  EXPECT_EQ(options().TAB_SIZE, 4);
}

TEST_F(CheckTest, MissingHeaderEndsTheRun)
{
  const std::pair<const char *, const char *> cases[] = {
      {"HTML_HEADER = /no/h.html", "Error: tag HTML_HEADER: header file `/no/h.html' does not exist"},
      {"HTML_FOOTER = /no/f.html", "Error: tag HTML_FOOTER: footer file `/no/f.html' does not exist"},
      {"LATEX_HEADER = /no/h.tex", "Error: tag LATEX_HEADER: header file `/no/h.tex' does not exist"},
      {"USE_MATHJAX = YES\nMATHJAX_CODEFILE = /no/m.js", "Error: tag MATHJAX_CODEFILE file `/no/m.js' does not exist"},
  };
  for (const auto &c : cases)
  {
    // Reading happens outside EXPECT_EXIT, so only an exit from the check itself can satisfy the
    // expectation. A missing file named by these options ends the run, unlike a missing INPUT
    // source, which only gives a warning.
    prepare(c.first);
    EXPECT_EXIT(Config::instance()->check(), ::testing::ExitedWithCode(1), c.second);
  }
  // the code file only counts with MathJax on
  EXPECT_EQ(check("MATHJAX_CODEFILE = /no/m.js"), "");
}

//----------------------------------------------------------------------------
// template writer

TEST_F(ConfigTest, BriefTemplateLayout)
{
  // The first argument selects the brief layout without help texts, the second one update mode,
  // which writes the texts as read instead of the current values.
  std::string text = templateText(true, false);
  // The expected count works out as 2 + 3 * 17 + 251 = 304.
  std::vector<std::string> l = lines(text);
  // The version line, an empty line, three lines for each of the 17 section
  // headers and one for each of the 251 options.
  ASSERT_EQ(l.size(), 304u);
  const std::string rule = "#" + std::string(75, '-');
  EXPECT_EQ(l[0], "# Vezuzida 1.8.4");
  EXPECT_EQ(l[1], "");
  EXPECT_EQ(l[2], rule);
  EXPECT_EQ(l[3], "# Project related configuration options");
  EXPECT_EQ(l[4], rule);
  // Names are padded to 23 columns before the equals sign. An empty value leaves nothing behind
  // it, not even a blank.
  EXPECT_EQ(l[5], "VEZUZIDA_ENCODING      = UTF-8");
  EXPECT_EQ(l[6], "PROJECT_NAME           = \"My Project\"");
  EXPECT_EQ(l[7], "PROJECT_NUMBER         =");
  EXPECT_EQ(lineStartingWith(text, "TAB_SIZE"), "TAB_SIZE               = 4");
  // This name is exactly 23 characters long, so the equals sign follows it directly.
  EXPECT_EQ(lineStartingWith(text, "GENERATE_DEPRECATEDLIST"), "GENERATE_DEPRECATEDLIST= YES");
  EXPECT_EQ(lineStartingWith(text, "WARN_FORMAT"), "WARN_FORMAT            = \"$file:$line: $text\"");
  EXPECT_EQ(lineStartingWith(text, "CLANG_OPTIONS"), "<none>");
  EXPECT_EQ(lineStartingWith(text, "CGI_NAME"), "<none>");
}

TEST_F(ConfigTest, FullTemplateHeaderAndHelpTexts)
{
  // An option added now comes last in the list, so its help text and line form the end of the
  // output.
  Config::instance()->addString("ZZ_TEST", "  First line\nSecond line\n\nThird  ");
  std::string text = templateText(false, false);
  // With a start position of 0, rfind() can match only at the very beginning, so this is a test
  // for a prefix.
  EXPECT_EQ(text.rfind("# Vezuzida 1.8.4\n\n"
                       "# This file describes the settings to be used by the documentation system\n",
                       0),
            0u);
  EXPECT_NE(text.find("\n#       TAG += value [value, ...]\n"
                      "# Values that contain spaces should be placed between quotes (\" \").\n"
                      "\n#---"),
            std::string::npos);
  // Blanks at both ends of the help text are removed, each line gets "# " in front, and an empty
  // line becomes a bare "#". The 7 letters of ZZ_TEST and 16 blanks make up the 23 columns.
  std::string tail = "\n\n# First line\n# Second line\n#\n# Third\n\nZZ_TEST" + std::string(16, ' ') + "=\n";
  // For a shorter text the unsigned subtraction below would wrap and substr() would throw, so the
  // test stops here in that case.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(ConfigTest, StringValuesAreQuotedWhereNeeded)
{
  // Blanks, tabs, a hash sign and quotes make quoting necessary, and inner quotes are escaped. A
  // value ending in a backslash gets a blank before the closing quote; otherwise the backslash
  // would escape that quote on reading. The blank does no harm, as trailing blanks are stripped
  // later.
  const std::pair<const char *, const char *> cases[] = {
      {"plain", "PROJECT_NAME           = plain"},
      {"My Project ", "PROJECT_NAME           = \"My Project\""},
      {"a\"b", "PROJECT_NAME           = \"a\\\"b\""},
      {"a#b", "PROJECT_NAME           = \"a#b\""},
      {"tab\there", "PROJECT_NAME           = \"tab\there\""},
      {"", "PROJECT_NAME           ="},
      {"a b c\\", "PROJECT_NAME           = \"a b c\\ \""},
  };
  for (const auto &c : cases)
  {
    Config_getString("PROJECT_NAME") = c.first;
    Config::optionsChanged();
    EXPECT_EQ(lineStartingWith(templateText(true, false), "PROJECT_NAME"), c.second) << c.first;
  }
}

TEST_F(ConfigTest, ListLayout)
{
  QStrList &input = Config_getList("INPUT");
  input.append("a");
  // The blank at the end is dropped when writing, but the inner one still forces quotes.
  input.append("b c ");
  input.append("d");
  Config::optionsChanged();
  std::string text = templateText(true, false);
  // Each further item stands on a line of its own after a backslash. The 24 blanks and one more
  // put it in column 25, under the first item, which follows 23 columns of name and "= ".
  std::string expected =
      "INPUT                  = a \\\n" + std::string(24, ' ') + " \"b c\" \\\n" + std::string(24, ' ') + " d\n";
  EXPECT_NE(text.find(expected), std::string::npos) << text;
}

TEST_F(ConfigTest, UpdateWritesTheTextsAsRead)
{
  // There is no conversion after this read, so the int and bool options hold their texts beside
  // values that are still the defaults. Lines starting with ## are user comments: one before an
  // option goes with that option, one after the last option is kept for the end.
  ASSERT_TRUE(parseText(m_dir, "QUIET = yes\nTAB_SIZE = 08\n## about the name\nPROJECT_NAME = x\n## at the end\n"));
  std::string update = templateText(true, true);
  EXPECT_EQ(lineStartingWith(update, "QUIET"), "QUIET                  = yes");
  // Written as 08, not normalised to 8, so an update leaves the user's own spelling alone.
  EXPECT_EQ(lineStartingWith(update, "TAB_SIZE"), "TAB_SIZE               = 08");
  EXPECT_NE(update.find("\n## about the name\nPROJECT_NAME           = x\n"), std::string::npos);
  // The comment that had no option behind it follows the last option of the table, separated by an
  // empty line.
  const std::string end = "= YES\n\n## at the end\n";
  EXPECT_EQ(update.substr(update.size() - end.size()), end);
  std::string full = templateText(false, true);
  // In the full layout the user's comment stands between the help text and the option, with an
  // empty line on either side.
  EXPECT_NE(full.find(".\n\n## about the name\n\nPROJECT_NAME           = x\n"), std::string::npos);
  // Without update mode the typed values are written, and since nothing was converted, these are
  // still the defaults.
  std::string fresh = templateText(true, false);
  EXPECT_EQ(lineStartingWith(fresh, "QUIET"), "QUIET                  = NO");
  EXPECT_EQ(lineStartingWith(fresh, "TAB_SIZE"), "TAB_SIZE               = 4");
}

TEST_F(ConfigTest, UpdateKeepsTheFileEncoding)
{
  // The encoding applies from its own line onwards. The byte e9, an accented e in ISO-8859-1,
  // therefore occurs once before the declaration and once after it.
  ASSERT_TRUE(
      parseText(m_dir, "PROJECT_BRIEF = \"a\xe9\"\nVEZUZIDA_ENCODING = ISO-8859-1\nPROJECT_NAME = \"caf\xe9\"\n"));
  // Held in memory as UTF-8, where the letter takes two bytes. The blank at the end is the mark of
  // a quoted value, which substitution would later strip.
  EXPECT_EQ(valueText("PROJECT_NAME"), "caf\xc3\xa9 ");
  // Writing converts back to the declared encoding, so the name returns to the single byte e9.
  std::string update = templateText(true, true);
  EXPECT_EQ(lineStartingWith(update, "PROJECT_NAME"), "PROJECT_NAME           = \"caf\xe9\"");
  // read before the declaration: taken as it stands
  EXPECT_EQ(lineStartingWith(update, "PROJECT_BRIEF"), "PROJECT_BRIEF          = \"a\xe9\"");
}

// Whatever a value holds, writing it and reading it back gives it again,
// and the next line is still its own option.
TEST_F(ConfigTest, TemplateRoundTrip)
{
  // Endings and characters that quoting could get wrong: a final backslash, with and without
  // blanks in the value, a lone quote, an escaped quote, the hash sign and repeated blanks.
  const char *values[] = {"a b c\\", "C:\\dir\\", "x\"y", "a#b", "\"", "\\\"", "two  blanks", "end\\ "};
  for (const char *v : values)
  {
    freshConfig();
    Config_getString("PROJECT_NAME") = v;
    // PROJECT_NUMBER is written on the line after PROJECT_NAME. If a final backslash were read as
    // a line continuation, that line would be swallowed and this value lost.
    Config_getString("PROJECT_NUMBER") = "1.0";
    Config_getList("INPUT").append(v);
    Config_getList("INPUT").append("next");
    Config::optionsChanged();
    std::string text = templateText(true, false);
    // The second new registry makes sure that the values compared below come from the text and are
    // not left over from the writing side.
    freshConfig();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(parseText(m_dir, text));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << v;
    // Strips the blank that reading leaves on quoted values. Conversion can be skipped, since only
    // strings and a list are compared.
    Config::instance()->substituteEnvironmentVars();
    QCString expected = QCString(v).stripWhiteSpace();
    EXPECT_EQ(valueText("PROJECT_NAME"), expected.data()) << v;
    EXPECT_EQ(valueText("PROJECT_NUMBER"), "1.0") << v;
    EXPECT_EQ(items(Config_getList("INPUT")), (std::vector<std::string>{expected.data(), "next"})) << v;
  }
}

//----------------------------------------------------------------------------
// XML writer

TEST_F(ConfigTest, XmlDescription)
{
  // The help text holds the five characters that have to be escaped in XML. Being added last, the
  // option is written after the table's own options and just before the obsolete ones.
  Config::instance()->addString("ZZ_TEST", "<a & 'b' \"c\">")->addDependency("QUIET");
  // Gives the list one entry, so that the output has a nested value element to look for.
  Config_getList("FILE_PATTERNS").append("*.c");
  Config::optionsChanged();
  std::string xml = xmlText();
  // Fragments that show how each kind is written: booleans as 1 or 0, strings and lists with a
  // format, integers with their range, enums with the default ahead of the help text and the
  // allowed values nested. They are searched for one by one, so their order relative to each other
  // is not tested.
  const char *expected[] = {
      "<lumentaconfig>\n  <group name='Project' docs='Project related configuration options'>\n"
      "    <option type='string' id='VEZUZIDA_ENCODING' format='string' docs='\n",
      "    <option type='bool' id='BRIEF_MEMBER_DESC' docs='\n",
      "' defval='1'/>\n    <option type='bool' id='REPEAT_BRIEF' docs='\n",
      "    <option type='string' id='PROJECT_LOGO' format='file' docs='\n",
      "    <option type='string' id='OUTPUT_DIRECTORY' format='dir' docs='\n",
      "    <option type='list' id='INPUT' format='filedir' docs='\n",
      "    <option type='int' id='TAB_SIZE' docs='\n",
      "' minval='1' maxval='16' defval='4'/>\n",
      "' minval='1' maxval='20' defval='5' depends='ALPHABETICAL_INDEX'/>\n",
      "    <option type='enum' id='PAPER_TYPE' defval='a4' docs='\n",
      "' depends='GENERATE_LATEX'>\n      <value name='a4'/>\n      <value name='letter'/>\n"
      "      <value name='legal'/>\n      <value name='executive'/>\n    </option>\n",
      "    <option type='list' id='FILE_PATTERNS' format='string' docs='\n",
      "'>\n      <value name='*.c'/>\n    </option>\n",
      "defval='$file:$line: $text'/>\n",
      "  </group>\n  <group name='HTML' docs='configuration options related to the HTML output'>\n",
      "    <option type='string' id='ZZ_TEST' format='string' docs='\n&lt;a &amp; &apos;b&apos; &quot;c&quot;&gt;' "
      "defval='' depends='QUIET'/>\n"
      "    <option type='obsolete' id='USE_WINDOWS_ENCODING'/>\n",
      "    <option type='obsolete' id='SYMBOL_CACHE_SIZE'/>\n  </group>\n</lumentaconfig>\n",
  };
  for (const char *e : expected) EXPECT_NE(xml.find(e), std::string::npos) << e;
  // Disabled options are left out altogether, while obsolete ones appear with nothing but their
  // name.
  EXPECT_EQ(xml.find("CLANG_OPTIONS"), std::string::npos);
  // The closing tag has 16 characters and the newline makes 17, so nothing may follow it.
  EXPECT_EQ(xml.substr(xml.size() - 17), "</lumentaconfig>\n");
}

} // namespace
