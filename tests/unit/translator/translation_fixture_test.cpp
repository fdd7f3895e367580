// Runs every translation fixture (tests/unit/translator/fixtures/<key>.txt):
// each row through the language selection and through the class itself,
// then checks by rule every text the fixture does not spell out.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/portable.h"
#include "config/config.h"
#include "translator/language.h"
#include "translator/languagetable.h"
#include "translator_calls.h"

namespace
{

// The raw classes of the language table, by fixture key, with the table's
// wrapping.
struct TableClass
{
  std::function<Translator *()> create;
  bool wrapped;
};

#define LUMENTA_TABLE_CLASS(key, cls, charset, wrapped, help) {key, {[] { return new cls; }, wrapped}},
const std::map<std::string, TableClass> k_classes = {LUMENTA_TRANSLATIONS(LUMENTA_TABLE_CLASS)};
#undef LUMENTA_TABLE_CLASS

// ---- arguments --------------------------------------------------------------

// One field per argument name of the operation table; each name has one type.
struct FixtureArgs
{
  std::map<std::string, std::string> strings; // absent means null
  std::map<std::string, bool> bools;
  std::map<std::string, int> ints;
  CompoundTypeScope::CompoundType compType = CompoundTypeScope::Class;
  std::string filename, number;

  const char *str(const char *name) const
  {
    auto it = strings.find(name);
    return it == strings.end() ? nullptr : it->second.c_str();
  }
  bool flag(const char *name) const
  {
    auto it = bools.find(name);
    return it != bools.end() && it->second;
  }
  int num(const char *name) const
  {
    auto it = ints.find(name);
    return it == ints.end() ? 0 : it->second;
  }
};

#define FIXTURE_LOCALS(a)                                                                                              \
  [[maybe_unused]] const char *s = a.str("s"), *date = a.str("date"), *projName = a.str("projName");                   \
  [[maybe_unused]] const char *clName = a.str("clName"), *fileName = a.str("fileName");                                \
  [[maybe_unused]] const char *namespaceName = a.str("namespaceName"), *fName = a.str("fName");                        \
  [[maybe_unused]] const char *name = a.str("name"), *dirName = a.str("dirName"), *sName = a.str("sName");             \
  [[maybe_unused]] const char *members = a.str("members"), *what = a.str("what");                                      \
  [[maybe_unused]] bool extractAll = a.flag("extractAll"), isTemplate = a.flag("isTemplate");                          \
  [[maybe_unused]] bool single = a.flag("single"), first_capital = a.flag("first_capital");                            \
  [[maybe_unused]] bool singular = a.flag("singular"), includeTime = a.flag("includeTime");                            \
  [[maybe_unused]] bool enable = a.flag("enable");                                                                     \
  [[maybe_unused]] int numEntries = a.num("numEntries"), numDocuments = a.num("numDocuments");                         \
  [[maybe_unused]] int year = a.num("year"), month = a.num("month"), day = a.num("day");                               \
  [[maybe_unused]] int dayOfWeek = a.num("dayOfWeek"), hour = a.num("hour"), minutes = a.num("minutes");               \
  [[maybe_unused]] int seconds = a.num("seconds");                                                                     \
  [[maybe_unused]] CompoundTypeScope::CompoundType compType = a.compType;                                              \
  [[maybe_unused]] QCString filename(a.filename.c_str()), number(a.number.c_str());

struct Dispatch
{
  const char *name;
  const char *args; // "(clName, compType, isTemplate)"
  TranslatorRelease group;
  bool ident;
  QCString (*call)(Translator &tr, const FixtureArgs &a);
};

#define FIXTURE_TEXT_ROW(group, op, params, args)                                                                      \
  {#op, #args, TranslatorRelease::group, false, [](Translator &tr, const FixtureArgs &a) -> QCString {                 \
     FIXTURE_LOCALS(a)                                                                                                 \
     return tr.op args;                                                                                                \
   }},
#define FIXTURE_IDENT_ROW(op)                                                                                          \
  {#op, "()", TranslatorRelease::base, true, [](Translator &tr, const FixtureArgs &) { return tr.op(); }},
const Dispatch k_dispatch[] = {TRANSLATOR_IDENT_OPS(FIXTURE_IDENT_ROW) TRANSLATOR_TEXT_OPS(FIXTURE_TEXT_ROW)};
#undef FIXTURE_TEXT_ROW
#undef FIXTURE_IDENT_ROW

const Dispatch *findOperation(const std::string &name)
{
  for (const Dispatch &d : k_dispatch)
    if (name == d.name) return &d;
  return nullptr;
}

std::vector<std::string> argNames(const char *args)
{
  std::vector<std::string> names;
  std::string cur;
  for (const char *p = args; *p; ++p)
  {
    if (*p == '(' || *p == ' ') continue;
    if (*p == ',' || *p == ')')
    {
      if (!cur.empty()) names.push_back(cur);
      cur.clear();
    }
    else
      cur += *p;
  }
  return names;
}

bool compoundType(const std::string &word, CompoundTypeScope::CompoundType &t)
{
  static const std::map<std::string, CompoundTypeScope::CompoundType> types = {
      {"Class", CompoundTypeScope::Class},         {"Struct", CompoundTypeScope::Struct},
      {"Union", CompoundTypeScope::Union},         {"Interface", CompoundTypeScope::Interface},
      {"Protocol", CompoundTypeScope::Protocol},   {"Category", CompoundTypeScope::Category},
      {"Exception", CompoundTypeScope::Exception}, {"Service", CompoundTypeScope::Service},
      {"Singleton", CompoundTypeScope::Singleton}};
  auto it = types.find(word);
  if (it == types.end()) return false;
  t = it->second;
  return true;
}

// ---- fixture rows -----------------------------------------------------------

// A quoted text with C escapes starting at s[pos]; pos ends after the quote.
bool readQuoted(const std::string &s, size_t &pos, std::string &out)
{
  if (pos >= s.size() || s[pos] != '"') return false;
  out.clear();
  for (++pos; pos < s.size(); ++pos)
  {
    char c = s[pos];
    if (c == '"')
    {
      ++pos;
      return true;
    }
    if (c == '\\' && pos + 1 < s.size())
    {
      c = s[++pos];
      out += c == 'n' ? '\n' : c;
    }
    else
      out += c;
  }
  return false;
}

struct Row
{
  int line;
  std::string text; // as written, for messages
  const Dispatch *op = nullptr;
  FixtureArgs args;
  bool forC = false;
  std::string dotFormat = "png";
  bool classOnly = false; // the recoding wrapper passes an empty name on as null
  bool runOnly = false;   // a name outside the class's set is kept by the wrapper alone
  std::string expected;
};

struct Fixture
{
  std::string file, key, charset, base;
  // The first release group answered in English, when the class implements
  // groups of its adapter's release itself; empty: the base.
  std::string englishFrom;
  bool wrapped = false;
  std::set<std::string> english;
  std::set<std::string> beyond; // own operations of releases after the base
  std::set<std::string> empty;  // own operations whose text is empty on purpose
  // Own operations that spell the count out, at the arguments of the rule
  // check, where English carries a marker; their rows show the texts.
  std::set<std::string> spelled;
  std::vector<Row> rows;
};

// Fills args from the literals between the parentheses; false on a row the
// harness cannot read.
bool readArguments(const std::string &list, Row &row, std::string &error)
{
  std::vector<std::string> literals;
  size_t pos = 0;
  while (pos < list.size())
  {
    while (pos < list.size() && (list[pos] == ' ' || list[pos] == ',')) ++pos;
    if (pos >= list.size()) break;
    if (list[pos] == '"')
    {
      std::string q;
      if (!readQuoted(list, pos, q)) return error = "unclosed quote", false;
      literals.push_back("\"" + q);
    }
    else
    {
      size_t end = list.find(',', pos);
      if (end == std::string::npos) end = list.size();
      std::string word = list.substr(pos, end - pos);
      while (!word.empty() && word.back() == ' ') word.pop_back();
      literals.push_back(word);
      pos = end;
    }
  }
  std::vector<std::string> names = argNames(row.op->args);
  if (names.size() != literals.size()) return error = "wrong number of arguments", false;
  for (size_t i = 0; i < names.size(); ++i)
  {
    const std::string &n = names[i], &lit = literals[i];
    bool quoted = !lit.empty() && lit[0] == '"';
    if (n == "compType")
    {
      if (!compoundType(lit, row.args.compType)) return error = "unknown compound type " + lit, false;
    }
    else if (n == "filename" || n == "number")
    {
      if (!quoted) return error = n + " takes a quoted text", false;
      (n == "filename" ? row.args.filename : row.args.number) = lit.substr(1);
    }
    else if (quoted)
      row.args.strings[n] = lit.substr(1);
    else if (lit == "null")
      row.args.strings.erase(n);
    else if (lit == "true" || lit == "false")
      row.args.bools[n] = lit == "true";
    else
    {
      char *end = nullptr;
      long v = strtol(lit.c_str(), &end, 10);
      if (lit.empty() || *end) return error = "cannot read argument " + lit, false;
      row.args.ints[n] = (int)v;
    }
  }
  return true;
}

bool readRow(const std::string &line, Row &row, std::string &error)
{
  size_t open = line.find('(');
  size_t arrow = line.find(" -> ");
  if (open == std::string::npos || arrow == std::string::npos) return error = "not a row", false;
  row.op = findOperation(line.substr(0, open));
  if (!row.op) return error = "unknown operation", false;
  // The closing parenthesis of the call is the last one before any option
  // or the arrow.
  size_t head = line.find(" [");
  if (head == std::string::npos || head > arrow) head = arrow;
  size_t close = line.rfind(')', head);
  if (close == std::string::npos || close < open) return error = "no closing parenthesis", false;
  if (!readArguments(line.substr(open + 1, close - open - 1), row, error)) return false;
  std::istringstream opts(line.substr(close + 1, arrow - close - 1));
  std::string opt;
  while (opts >> opt)
  {
    if (opt == "[C=on]")
      row.forC = true;
    else if (opt == "[C=off]")
      row.forC = false;
    else if (opt == "[class]")
      row.classOnly = true;
    else if (opt == "[run]")
      row.runOnly = true;
    else if (opt.rfind("[dot=", 0) == 0 && opt.back() == ']')
      row.dotFormat = opt.substr(5, opt.size() - 6);
    else
      return error = "unknown option " + opt, false;
  }
  size_t pos = arrow + 4;
  if (!readQuoted(line, pos, row.expected) || pos != line.size()) return error = "expected text not quoted", false;
  return true;
}

bool readFixture(const std::string &path, Fixture &fx)
{
  std::ifstream in(path);
  if (!in) return false;
  fx.file = path;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n)
  {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "key")
      words >> fx.key;
    else if (word == "charset")
      words >> fx.charset;
    else if (word == "base")
      words >> fx.base;
    else if (word == "english-from" || word == "adapter")
      words >> fx.englishFrom;
    else if (word == "wrapped")
    {
      words >> word;
      fx.wrapped = word == "yes";
    }
    else if (word == "english")
    {
      while (words >> word) fx.english.insert(word);
    }
    else if (word == "beyond")
    {
      while (words >> word) fx.beyond.insert(word);
    }
    else if (word == "empty")
    {
      while (words >> word) fx.empty.insert(word);
    }
    else if (word == "spelled")
    {
      while (words >> word) fx.spelled.insert(word);
    }
    else
    {
      Row row;
      row.line = n;
      row.text = line;
      std::string error;
      EXPECT_TRUE(readRow(line, row, error)) << path << ":" << n << ": " << error;
      if (row.op) fx.rows.push_back(row);
    }
  }
  return true;
}

std::vector<Fixture> allFixtures()
{
  std::vector<std::string> paths;
  const std::string dir = LUMENTA_SOURCE_DIR "/tests/unit/translator/fixtures";
  if (DIR *d = opendir(dir.c_str()))
  {
    while (dirent *e = readdir(d))
    {
      std::string n = e->d_name;
      if (n.size() > 4 && n.compare(n.size() - 4, 4, ".txt") == 0) paths.push_back(dir + "/" + n);
    }
    closedir(d);
  }
  std::sort(paths.begin(), paths.end());
  std::vector<Fixture> fixtures;
  for (const std::string &p : paths)
  {
    Fixture fx;
    if (readFixture(p, fx)) fixtures.push_back(fx);
  }
  return fixtures;
}

// ---- helpers ----------------------------------------------------------------

// The fixture's UTF-8 text in the class's own set; empty on failure.
bool recode(const std::string &utf8, const std::string &charset, std::string &out)
{
  void *cd = portable_iconv_open(charset.c_str(), "UTF-8");
  if (cd == (void *)-1) return false;
  std::vector<char> buf(utf8.size() * 4 + 16);
  char *in = const_cast<char *>(utf8.data()), *o = buf.data();
  size_t inLeft = utf8.size(), outLeft = buf.size();
  size_t r = portable_iconv(cd, &in, &inLeft, &o, &outLeft);
  portable_iconv_close(cd);
  if (r == (size_t)-1) return false;
  out.assign(buf.data(), o);
  return true;
}

bool validIn(const std::string &bytes, const std::string &charset)
{
  std::string utf8;
  void *cd = portable_iconv_open("UTF-8", charset.c_str());
  if (cd == (void *)-1) return false;
  std::vector<char> buf(bytes.size() * 4 + 16);
  char *in = const_cast<char *>(bytes.data()), *o = buf.data();
  size_t inLeft = bytes.size(), outLeft = buf.size();
  size_t r = portable_iconv(cd, &in, &inLeft, &o, &outLeft);
  portable_iconv_close(cd);
  return r != (size_t)-1 && inLeft == 0;
}

std::string str(const QCString &s) { return qTextOrEmpty(s); }

// The options a row or a check needs, put back afterwards.
class Options
{
public:
  Options() : m_forC(Config_getBool("OPTIMIZE_OUTPUT_FOR_C")), m_format(Config_getEnum("DOT_IMAGE_FORMAT"))
  {
    m_savedForC = m_forC;
    m_savedFormat = m_format;
  }
  ~Options()
  {
    m_forC = m_savedForC;
    m_format = m_savedFormat;
    Config::optionsChanged();
  }
  void set(bool forC, const std::string &format)
  {
    m_forC = forC;
    m_format = format.c_str();
    Config::optionsChanged();
  }

private:
  bool &m_forC;
  QCString &m_format;
  bool m_savedForC;
  QCString m_savedFormat;
};

TranslatorRelease releaseOf(const std::string &base)
{
  static const std::map<std::string, TranslatorRelease> releases = {
      {"1.4.6", TranslatorRelease::r1_4_6}, {"1.5.4", TranslatorRelease::r1_5_4}, {"1.6.0", TranslatorRelease::r1_6_0},
      {"1.6.3", TranslatorRelease::r1_6_3}, {"1.7.5", TranslatorRelease::r1_7_5}, {"1.8.0", TranslatorRelease::r1_8_0},
      {"1.8.2", TranslatorRelease::r1_8_2}, {"1.8.4", TranslatorRelease::r1_8_4}};
  auto it = releases.find(base);
  return it == releases.end() ? TranslatorRelease::base : it->second;
}

const std::vector<Fixture> &fixtures()
{
  static const std::vector<Fixture> all = allFixtures();
  return all;
}

// ---- tests ------------------------------------------------------------------

TEST(TranslationFixtures, EveryFixtureNamesABuiltClass)
{
  ASSERT_FALSE(fixtures().empty());
  for (const Fixture &fx : fixtures())
  {
    auto cls = k_classes.find(fx.key);
    ASSERT_NE(cls, k_classes.end()) << fx.file;
    EXPECT_EQ(fx.wrapped, cls->second.wrapped) << fx.file << ": wrapping differs from the language table";
    EXPECT_FALSE(fx.charset.empty()) << fx.file;
    // "none": the class derives from the interface itself and answers every
    // operation.
    EXPECT_TRUE(fx.base == "none" || releaseOf(fx.base) != TranslatorRelease::base) << fx.file << ": base " << fx.base;
  }
}

// Every row, through the selection by key (as the run sees it, in UTF-8)
// and through the class itself (in its own set).
TEST(TranslationFixtures, RowsGiveTheirTexts)
{
  for (const Fixture &fx : fixtures())
  {
    auto make = k_classes.find(fx.key);
    if (make == k_classes.end()) continue;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(setTranslator(fx.key.c_str())) << fx.key;
    testing::internal::GetCapturedStderr();
    std::unique_ptr<Translator> raw(make->second.create());
    for (const Row &row : fx.rows)
    {
      Options options;
      options.set(row.forC, row.dotFormat);
      const std::string where = fx.file + ":" + std::to_string(row.line) + ": " + row.text;
      if (!row.classOnly)
      {
        EXPECT_EQ(str(row.op->call(*theTranslator, row.args)), row.expected) << where;
      }
      if (row.runOnly) continue;
      std::string own;
      if (row.op->ident)
        own = row.expected; // identities are the same bytes in every set
      else if (!fx.wrapped)
        own = row.expected; // nothing recodes an unwrapped class: its texts are the output's UTF-8
      else
        ASSERT_TRUE(recode(row.expected, fx.charset, own)) << where << ": not in " << fx.charset;
      // A wrapped class sees its name arguments as the decoder hands them
      // over: in its own set (an empty one stays empty, a null one null);
      // the file name goes unconverted.
      FixtureArgs rawArgs;
      rawArgs = row.args;
      if (fx.wrapped)
      {
        rawArgs.strings.clear();
        for (const auto &arg : row.args.strings)
        {
          std::string own;
          ASSERT_TRUE(recode(arg.second, fx.charset, own)) << where << ": not in " << fx.charset;
          rawArgs.strings[arg.first] = own;
        }
      }
      EXPECT_EQ(str(row.op->call(*raw, rawArgs)), own) << where << " (class)";
    }
  }
}

// The operations of releases after the class's own come from the adapter in
// English; every own text is in the class's set, non-empty, translated
// unless the fixture says it stays English, and keeps the English markers.
TEST(TranslationFixtures, TextsFollowTheRules)
{
  TranslatorEnglish en;
  for (const Fixture &fx : fixtures())
  {
    auto make = k_classes.find(fx.key);
    if (make == k_classes.end()) continue;
    std::unique_ptr<Translator> tr(make->second.create());
    const TranslatorRelease base = releaseOf(fx.englishFrom.empty() ? fx.base : fx.englishFrom);
    const bool complete = fx.base == "none";
    std::map<std::string, std::string> english;
    forEachTextOperation(en, [&](TranslatorRelease, const char *name, const QCString &r) { english[name] = str(r); });
    for (bool forC : {false, true})
    {
      Options options;
      options.set(forC, "png");
      forEachTextOperation(*tr, [&](TranslatorRelease group, const char *name, const QCString &r) {
        const std::string text = str(r), ref = english[name];
        const std::string where = fx.key + " " + name + (forC ? " (C)" : "");
        if (!complete && group >= base && !fx.beyond.count(name))
        {
          EXPECT_EQ(text, ref) << where << " comes from the adapter";
          return;
        }
        if (!fx.empty.count(name))
        {
          EXPECT_FALSE(text.empty()) << where;
        }
        const std::string set = fx.wrapped ? fx.charset : "UTF-8";
        EXPECT_TRUE(validIn(text, set)) << where << " is not " << set;
        if (!fx.english.count(name))
        {
          EXPECT_NE(text, ref) << where << " is the English text";
        }
        for (const char *marker : {"@0", "@1", "@2", "$num"})
        {
          if (ref.find(marker) == std::string::npos || fx.spelled.count(name)) continue;
          EXPECT_NE(text.find(marker), std::string::npos) << where << " lacks " << marker;
        }
      });
    }
    for (const std::string &name : fx.english)
      EXPECT_NE(findOperation(name), nullptr) << fx.file << ": english " << name;
    for (const std::string &name : fx.beyond) EXPECT_NE(findOperation(name), nullptr) << fx.file << ": beyond " << name;
    for (const std::string &name : fx.empty) EXPECT_NE(findOperation(name), nullptr) << fx.file << ": empty " << name;
    for (const std::string &name : fx.spelled)
      EXPECT_NE(findOperation(name), nullptr) << fx.file << ": spelled " << name;

    Options options;
    options.set(false, "svg");
    const std::string legend = str(tr->trLegendDocs());
    for (const char *piece : {"<center>", "</center>", "graph_legend.svg"})
      EXPECT_NE(legend.find(piece), std::string::npos) << fx.key << " legend lacks " << piece;

    const std::string latex = str(tr->latexLanguageSupportCommand());
    std::istringstream lines(latex);
    for (std::string l; std::getline(lines, l);) EXPECT_EQ(l.rfind("\\", 0), 0u) << fx.key << " LaTeX line " << l;
    // The preamble writer ends the text with a line feed, so a single line
    // may come without one; lines before it need theirs.
    if (latex.find('\n') != std::string::npos)
    {
      EXPECT_EQ(latex.back(), '\n') << fx.key;
    }

    EXPECT_EQ(str(tr->idLanguageCharset()), fx.charset) << fx.key;
    std::string id = fx.key == "farsi" ? "persian" : fx.key;
    if (fx.key == "serbian-cyrilic") id = "serbian";
    if (fx.key == "brazilian") id = "brazil";
    EXPECT_EQ(str(tr->idLanguage()), id);
    EXPECT_EQ(str(tr->updateNeededMessage()),
              complete ? std::string()
                       : "The selected output language \"" + id + "\" has not been updated\nsince release " + fx.base +
                             ".  As a result some sentences may appear in English.\n\n");
  }
}

// Null and empty texts for every name argument, and days and months
// outside the calendar: no operation reads through a null or past a table.
TEST(TranslationFixtures, NullEmptyAndOutOfRangeArguments)
{
  for (const Fixture &fx : fixtures())
  {
    auto make = k_classes.find(fx.key);
    if (make == k_classes.end()) continue;
    std::unique_ptr<Translator> tr(make->second.create());
    FixtureArgs nulls, empties;
    for (const char *n : {"s", "date", "projName", "clName", "fileName", "namespaceName", "fName", "name", "dirName",
                          "sName", "members", "what"})
      empties.strings[n] = "";
    for (int dow : {0, 8, -1})
      for (const FixtureArgs *a : {&nulls, &empties})
      {
        FixtureArgs args = *a;
        args.ints = {{"dayOfWeek", dow}, {"month", dow == 0 ? 13 : dow}, {"numEntries", 2}, {"numDocuments", 0}};
        for (const Dispatch &d : k_dispatch) d.call(*tr, args);
      }
    // Languages that write the year first put the "?" after it.
    const bool yearFirst = fx.key == "chinese" || fx.key == "chinese-traditional";
    if (yearFirst)
    {
      const std::string date = str(tr->trDateTime(2024, 13, 1, 0, 0, 0, 0, false));
      const std::string year = "2024年";
      ASSERT_EQ(date.compare(0, year.size(), year), 0) << fx.key << ": " << date;
      EXPECT_EQ(date.find('?'), date.find_first_not_of(' ', year.size())) << fx.key << ": " << date;
    }
    else
      EXPECT_EQ(str(tr->trDateTime(2024, 13, 1, 0, 0, 0, 0, false)).find('?'), 0u) << fx.key;
  }
}

} // namespace
