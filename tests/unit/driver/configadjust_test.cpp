// Derived settings, the alias table and the lookup-cache advice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comment/commentcnv.h"
#include "config/config.h"
#include "driver/configadjust.h"
#include "model/lumenta.h"

namespace
{

class ConfigAdjustTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Config::deleteInstance();
    Config::instance()->init();
    Lumenta::aliasDict.clear();
  }
  void TearDown() override
  {
    Lumenta::aliasDict.clear();
    clearFlatAliases();
    Config::deleteInstance();
  }

  static void readAliasList(const std::vector<std::string> &entries)
  {
    std::vector<const char *> values;
    for (const std::string &e : entries) values.push_back(e.c_str());
    setList("ALIASES", values);
    readAliases();
  }
  static std::string use(const char *command)
  {
    QCString r = resolveAliasCmd(command);
    return r.data() ? r.data() : "";
  }

  static void setList(const char *option, const std::vector<const char *> &values)
  {
    QStrList &l = Config_getList(option);
    l.clear();
    for (const char *v : values) l.append(v);
    Config::optionsChanged();
  }

  static std::string alias(const char *name)
  {
    QCString *v = Lumenta::aliasDict.find(name);
    if (v == 0) return "<none>";
    return v->data() ? v->data() : "";
  }
};

TEST_F(ConfigAdjustTest, AliasTableTakesNamesValuesAndEscapesLineBreaks)
{
  setList("ALIASES", {
                         "br=one\\ntwo", // a backslash-n between words
                         "end=tail\\n",  // ... and at the end
                         "keep=\\note \\name \\namespace \\nosubgrouping",
                         "mixed=\\nobody", // not one of the kept commands
                         "=nameless",      // empty name
                         "   =blanks",     // only blanks before "="
                         "noequals",       // no "="
                         "lead= value",    // the blank after "=" is kept
                         " spaced  =v",    // blanks around the name go
                         "twice=first",
                         "twice=second", // the last definition wins
                         "outer=<\\inner>",
                         "inner=IN",
                     });
  readAliases();
  const struct
  {
    const char *name;
    const char *value;
  } cases[] = {
      {"br", "one\\_linebr two"},
      {"end", "tail\\_linebr "},
      {"keep", "\\note \\name \\namespace \\nosubgrouping"},
      {"mixed", "\\_linebr obody"},
      {"lead", " value"},
      {"spaced", "v"},
      {"twice", "second"},
      {"outer", "<\\inner>"}, // expanded where it is used
      {"inner", "IN"},
      {"noequals", "<none>"},
      {"", "<none>"},
  };
  for (const auto &c : cases) EXPECT_EQ(c.value, alias(c.name)) << c.name;
  EXPECT_EQ(9u, Lumenta::aliasDict.count());
  EXPECT_EQ("<IN>", use("\\outer"));
}

// The values are expanded in the table's order, each seeing the values
// expanded before it: for aliases that use each other the order decides,
// and a table too big for its buckets keeps it.
TEST_F(ConfigAdjustTest, AliasesExpandInTableOrder)
{
  std::vector<std::string> entries = {"cyc1=\\cyc2 one", "cyc2=\\cyc3 two", "cyc3=\\cyc1 three"};
  for (int i = 0; i < 600; i++) entries.push_back("c" + std::to_string(i) + "=\\c" + std::to_string(i + 1) + ".");
  entries.push_back("c600=end");
  std::vector<const char *> values;
  for (const std::string &e : entries) values.push_back(e.c_str());
  setList("ALIASES", values);
  readAliases();
  EXPECT_EQ("\\cyc1 three two one", alias("cyc1"));
  EXPECT_EQ("\\cyc1 three two one three two", alias("cyc2"));
  EXPECT_EQ("\\cyc1 three two one three", alias("cyc3"));
  // the chain is plain text: kept as written and expanded where it is used
  EXPECT_EQ("\\c1.", alias("c0"));
  EXPECT_EQ("end" + std::string(600, '.'), use("\\c0"));
  EXPECT_EQ("end.", use("@c599"));
}

// The aliases whose expansion is plain text keep their values as written;
// used anywhere, they give what their expanded values gave, beside those
// that loop, take arguments or make new commands where texts join.
TEST_F(ConfigAdjustTest, PlainAliasesExpandWhereUsedAsTheirExpandedValues)
{
  std::vector<std::string> entries = {"c0=word"};
  const int links = 4000;
  for (int i = 1; i < links; i++) entries.push_back("c" + std::to_string(i) + "=w\\c" + std::to_string(i - 1));
  for (const char *e : {
           "joined=\\b\\c0", // a command right before a use: "\bword" ...
           "bword=BW",       // ... names this alias once joined
           "lb=one\\n two",  // a line break, escaped in the value
           "uses=<\\lb>", "nx=NX",
           "usen=a\\nx b",       // a use the line-break escape would take
           "wrap{1}=(\\1:\\c2)", // arguments around a plain alias
           "loop=\\loop!", "intoloop=[\\loop]",
           "mail=me@home.org \\c1", // an at-sign that starts no alias
       })
    entries.push_back(e);
  readAliasList(entries);
  const struct
  {
    const char *command;
    std::string expansion;
  } cases[] = {
      {"\\c3999", std::string(links - 1, 'w') + "word"},
      {"\\c2 and @c1.", "wwword and wword."},
      {"\\joined", "BW"},
      {"\\uses", "<one\\_linebr  two>"},
      {"\\usen", "aNX b"},
      {"\\wrap{z}", "(z:wwword)"},
      {"\\intoloop", "[\\loop!!]"}, // its value "[\\loop!]" expanded once more
      {"\\mail", "me@home.org wword"},
      {"\\c0{x}", "\\c0{x}"}, // another argument count is no alias
  };
  for (const auto &c : cases) EXPECT_EQ(c.expansion, use(c.command)) << c.command;
  // no value holds the expansion of the chain
  size_t stored = 0;
  QDictIterator<QCString> it(Lumenta::aliasDict);
  for (QCString *v; (v = it.current()); ++it) stored += v->length();
  EXPECT_LT(stored, (size_t)links * 16);
}

TEST_F(ConfigAdjustTest, IdealCacheParamFollowsSignificantBits)
{
  const struct
  {
    unsigned misses;
    int expected;
  } cases[] = {
      {0, 0},
      {1, 0},
      {98303u * 2 / 3, 0}, // 65535: still fits the smallest cache
      {65536, 1},
      {150000u * 2 / 3, 1}, // 100000 has 17 significant bits
      {131072, 2},
      {1u << 24, 9},
      {1u << 25, 9}, // clamped
      {0xffffffffu, 9},
  };
  for (const auto &c : cases) EXPECT_EQ(c.expected, computeIdealCacheParam(c.misses)) << c.misses;
}

TEST_F(ConfigAdjustTest, DerivedSettings)
{
  Config_getInt("TAB_SIZE") = 4;
  Config_getBool("CALLER_GRAPH") = TRUE;
  Config_getBool("MARKDOWN_SUPPORT") = FALSE;
  Config_getString("HTML_FILE_EXTENSION") = ".xhtml";
  Config::optionsChanged();
  setList("EXPAND_AS_DEFINED", {"FOO", "BAR", "FOO"});
  Lumenta::expandAsDefinedDict.clear();
  adjustConfiguration();
  EXPECT_STREQ("    ", Lumenta::spaces.data());
  EXPECT_TRUE(Lumenta::parseSourcesNeeded);
  EXPECT_FALSE(Lumenta::markdownSupport);
  EXPECT_STREQ(".xhtml", Lumenta::htmlFileExtension.data());
  EXPECT_EQ(2u, Lumenta::expandAsDefinedDict.count());

  Config_getInt("TAB_SIZE") = 0;
  Config_getBool("CALLER_GRAPH") = FALSE;
  Config::optionsChanged();
  adjustConfiguration();
  EXPECT_TRUE(Lumenta::spaces.isEmpty());
  EXPECT_FALSE(Lumenta::parseSourcesNeeded);
  Lumenta::expandAsDefinedDict.clear();
  Lumenta::htmlFileExtension = ".html";
}

} // namespace
