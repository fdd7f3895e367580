// The macro store: per-file records that own their macros, the visible
// table that only points to them, and the replay through includes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "pre/definemanager.h"

namespace
{

Define *makeDefine(const char *name, const char *definition)
{
  Define *def = new Define;
  def->name = name;
  def->definition = definition;
  return def;
}

std::string visible(const char *name)
{
  const Define *def = DefineManager::instance().isDefined(name);
  return def ? std::string(def->definition.data() ? def->definition.data() : "") : "<none>";
}

class DefineManagerTest : public ::testing::Test
{
protected:
  void TearDown() override { DefineManager::deleteInstance(); }
};

TEST_F(DefineManagerTest, IncludeReplaysMacrosAndOwnDefinitionsShadow)
{
  DefineManager &dm = DefineManager::instance();
  dm.startContext("a.c");
  dm.addInclude("a.c", "h.h");
  dm.addFileToContext("h.h"); // not met yet: nothing to replay
  dm.addDefine("h.h", makeDefine("M", "1"));
  dm.addDefine("h.h", makeDefine("H", "h"));
  EXPECT_EQ(visible("M"), "1");
  dm.endContext();
  EXPECT_EQ(visible("M"), "<none>");

  // a second file only sees H's macros once it includes it
  dm.startContext("b.c");
  EXPECT_EQ(visible("M"), "<none>");
  dm.addDefine("b.c", makeDefine("M", "own"));
  dm.addInclude("b.c", "h.h");
  dm.addFileToContext("h.h");
  EXPECT_EQ(visible("M"), "1");
  EXPECT_EQ(visible("H"), "h");
  dm.addDefine("b.c", makeDefine("M", "again"));
  EXPECT_EQ(visible("M"), "again");
  dm.endContext();

  // H's record is untouched by the shadowing
  dm.startContext(0);
  dm.addFileToContext("h.h");
  EXPECT_EQ(visible("M"), "1");
}

TEST_F(DefineManagerTest, AFileIncludedBeforeItIsReadSeesItsFirstIncluder)
{
  DefineManager &dm = DefineManager::instance();
  dm.startContext("t.hpp");
  dm.addDefine("t.hpp", makeDefine("Q", "inline"));
  dm.keepIncluderContext("t.inl");
  dm.addDefine("t.hpp", makeDefine("Q", "later"));
  dm.addDefine("t.hpp", makeDefine("AFTER", "1"));
  dm.endContext();
  dm.startContext("u.hpp");
  dm.addDefine("u.hpp", makeDefine("Q", "other"));
  dm.keepIncluderContext("t.inl"); // the first include counts
  dm.keepIncluderContext("t.hpp"); // read already: nothing kept
  dm.endContext();

  dm.startContext("t.inl");
  dm.addIncluderContext();
  EXPECT_EQ(visible("Q"), "inline"); // as at the include, a copy
  EXPECT_EQ(visible("AFTER"), "<none>");
  dm.endContext();
  EXPECT_EQ(visible("Q"), "<none>");
  dm.startContext("t.hpp");
  dm.addIncluderContext();
  EXPECT_EQ(visible("Q"), "<none>");
  dm.endContext();

  EXPECT_TRUE(dm.isObjectMacroName("AFTER"));
  EXPECT_FALSE(dm.isObjectMacroName("NONE"));
  Define *fn = makeDefine("FN", "x");
  fn->nargs = 1;
  dm.addDefine("u.hpp", fn);
  EXPECT_FALSE(dm.isObjectMacroName("FN")); // a function-like macro names no type part
}

TEST_F(DefineManagerTest, ReplayFollowsIncludesOnceAndEndsCycles)
{
  DefineManager &dm = DefineManager::instance();
  dm.startContext("h.h");
  dm.addDefine("h.h", makeDefine("HM", "h"));
  dm.addDefine("h.h", makeDefine("BOTH", "from h"));
  dm.addInclude("h.h", "g.h");
  dm.addInclude("h.h", "g.h");
  dm.addDefine("g.h", makeDefine("GM", "g"));
  dm.addDefine("g.h", makeDefine("BOTH", "from g"));
  dm.addInclude("g.h", "h.h");
  dm.endContext();

  dm.startContext("a.c");
  dm.addFileToContext("h.h");
  EXPECT_EQ(visible("HM"), "h");
  EXPECT_EQ(visible("GM"), "g");
  // the included file first, the file's own macros override
  EXPECT_EQ(visible("BOTH"), "from h");
  EXPECT_EQ(dm.defineContext().count(), 3u);
}

TEST_F(DefineManagerTest, RedefinitionReplacesAndNullNamesAreIgnored)
{
  DefineManager &dm = DefineManager::instance();
  dm.startContext("a.c");
  dm.addDefine("a.c", makeDefine("X", "1"));
  dm.addDefine("a.c", makeDefine("X", "2")); // the first record is deleted
  EXPECT_EQ(visible("X"), "2");
  EXPECT_EQ(dm.defineContext().count(), 1u);
  dm.addDefine(0, makeDefine("Y", "lost")); // nobody owns it: deleted
  EXPECT_EQ(visible("Y"), "<none>");
  dm.addInclude(0, "a.c");
  dm.addInclude("a.c", 0);
  dm.addFileToContext(0);
  dm.startContext(0);
  EXPECT_EQ(dm.defineContext().count(), 0u);
  dm.addFileToContext("a.c");
  EXPECT_EQ(visible("X"), "2");
}

// The visible table iterates as a dictionary of 1009 buckets does: the
// debug dump shows that order.
TEST_F(DefineManagerTest, VisibleOrderIsThatOfTheDictionary)
{
  QDict<Define> reference(1009);
  std::vector<Define *> owned;
  DefineManager &dm = DefineManager::instance();
  dm.startContext("a.c");
  for (int i = 0; i < 3000; i++)
  {
    std::string name = "M" + std::to_string(i * 7919 % 2503);
    Define *def = makeDefine(name.c_str(), "v");
    dm.addDefine("a.c", def);
    reference.remove(name.c_str());
    reference.insert(name.c_str(), def);
  }
  std::vector<std::string> expected, actual;
  for (QDictIterator<Define> it(reference); it.current(); ++it) expected.push_back(it.currentKey());
  for (const Define *def : dm.defineContext().ordered()) actual.push_back(def->name.data());
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(dm.defineContext().count(), reference.count());
}

// Adding, replacing and removing names in an order that makes long probe
// runs and wraps them around the table: every name stays findable, removed
// ones are gone, and the order is still the dictionary's.
TEST(DefineDictTest, RemovalsKeepEveryOtherNameFindableAndTheOrder)
{
  DefineDict dict(17, FALSE);
  QDict<Define> reference(17);
  std::map<std::string, Define *> expected;
  std::vector<std::unique_ptr<Define>> owned;
  for (int i = 0; i < 4000; i++)
  {
    std::string name = "N" + std::to_string(i * 7919 % 701);
    if (i % 3 == 2)
    {
      dict.remove(name.c_str());
      reference.remove(name.c_str());
      expected.erase(name);
    }
    else
    {
      owned.emplace_back(makeDefine(name.c_str(), "v"));
      dict.replace(owned.back().get());
      reference.remove(name.c_str());
      reference.insert(name.c_str(), owned.back().get());
      expected[name] = owned.back().get();
    }
    if (i % 500 != 0) continue;
    for (int k = 0; k < 701; k++)
    {
      std::string probe = "N" + std::to_string(k);
      auto it = expected.find(probe);
      ASSERT_EQ(dict.find(probe.c_str()), it == expected.end() ? 0 : it->second) << probe << " after " << i;
    }
  }
  std::vector<Define *> order;
  for (QDictIterator<Define> it(reference); it.current(); ++it) order.push_back(it.current());
  EXPECT_EQ(dict.ordered(), order);
  EXPECT_EQ(dict.count(), expected.size());
  dict.clear();
  EXPECT_EQ(dict.find("N1"), nullptr);
  EXPECT_TRUE(dict.ordered().empty());
}

} // namespace

//----------------------------------------------------------------------------
// The replay through includes against a plain recursive walk, on runs of
// the kind the preprocessor makes: every file read in turn, a header read
// at file scope once per run, its macros replayed at every later include.

struct ShapeFile
{
  std::string name;
  // "#NAME" defines NAME, ">FILE" includes FILE
  std::vector<std::string> items;
};

class ReferenceStore
{
public:
  struct Record
  {
    Record() : includes(17), defines(257, FALSE) {}
    QDict<void> includes;
    DefineDict defines;
  };
  ReferenceStore() : context(1009, FALSE) {}
  Record *recordFor(const std::string &name)
  {
    std::unique_ptr<Record> &r = m_records[name];
    if (!r) r.reset(new Record);
    return r.get();
  }
  void addFileToContext(const std::string &name)
  {
    auto it = m_records.find(name);
    if (it == m_records.end())
    {
      recordFor(name);
      return;
    }
    std::set<std::string> visited{name};
    collect(it->second.get(), visited);
  }
  DefineDict context;

private:
  void collect(Record *r, std::set<std::string> &visited)
  {
    for (QDictIterator<void> it(r->includes); it.current(); ++it)
    {
      auto f = m_records.find(it.currentKey());
      if (f != m_records.end() && visited.insert(it.currentKey()).second) collect(f->second.get(), visited);
    }
    for (Define *def : r->defines.ordered()) context.replace(def);
  }
  std::map<std::string, std::unique_ptr<Record>> m_records;
};

class ShapeRun
{
public:
  explicit ShapeRun(const std::vector<ShapeFile> &files) : m_files(files) {}

  // Every file read in turn; returns the first difference, or "".
  std::string run()
  {
    for (const ShapeFile &f : m_files)
    {
      DefineManager::instance().startContext(f.name.c_str());
      m_ref.context.clear();
      m_ref.recordFor(f.name);
      std::vector<std::string> open;
      std::string diff = read(f.name, open);
      if (!diff.empty()) return diff;
      DefineManager::instance().endContext();
    }
    return std::string();
  }

private:
  const ShapeFile *find(const std::string &name) const
  {
    for (const ShapeFile &f : m_files)
      if (f.name == name) return &f;
    return 0;
  }
  // Same names, same records, same order.
  std::string compare(const std::string &where) const
  {
    const std::vector<Define *> &e = m_ref.context.ordered();
    const std::vector<Define *> &a = DefineManager::instance().defineContext().ordered();
    return e == a ? std::string() : "differs after " + where;
  }
  std::string read(const std::string &name, std::vector<std::string> &open)
  {
    const ShapeFile *f = find(name);
    if (f == 0) return std::string();
    open.push_back(name);
    for (const std::string &item : f->items)
    {
      std::string arg = item.substr(1);
      if (item[0] == '#')
      {
        Define *def = makeDefine(arg.c_str(), (name + ":" + std::to_string(m_serial++)).c_str());
        DefineManager::instance().addDefine(name.c_str(), def);
        m_ref.recordFor(name)->defines.replace(def);
        m_ref.context.replace(def);
        continue;
      }
      DefineManager::instance().addInclude(name.c_str(), arg.c_str());
      m_ref.recordFor(name)->includes.insert(arg.c_str(), (void *)0x8);
      DefineManager::instance().addFileToContext(arg.c_str());
      m_ref.addFileToContext(arg);
      std::string diff = compare(name + " including " + arg);
      if (!diff.empty()) return diff;
      bool isOpen = std::find(open.begin(), open.end(), arg) != open.end();
      if (!isOpen && m_readOnce.insert(arg).second)
      {
        diff = read(arg, open);
        if (!diff.empty()) return diff;
      }
    }
    open.pop_back();
    return std::string();
  }

  const std::vector<ShapeFile> &m_files;
  ReferenceStore m_ref;
  std::set<std::string> m_readOnce;
  int m_serial = 0;
};

std::vector<ShapeFile> chain(int n, bool guarded, int macrosPerFile = 1)
{
  std::vector<ShapeFile> files;
  for (int i = 0; i < n; i++)
  {
    ShapeFile f{"h" + std::to_string(1000 + i) + ".h", {}};
    if (guarded) f.items.push_back("#G" + std::to_string(i));
    for (int m = 1; m < macrosPerFile; m++) f.items.push_back("#M" + std::to_string(i) + "_" + std::to_string(m));
    if (i + 1 < n) f.items.push_back(">h" + std::to_string(1001 + i) + ".h");
    files.push_back(f);
  }
  return files;
}

TEST_F(DefineManagerTest, ReplayMatchesARecursiveWalkForEveryIncludeShape)
{
  struct Case
  {
    const char *shape;
    std::vector<ShapeFile> files;
  };
  const std::vector<Case> cases = {
      {"guarded chain", chain(60, TRUE)},
      {"unguarded chain", chain(60, FALSE)},
      {"diamond",
       {{"a.c", {">l.h", "#A", ">r.h"}},
        {"l.h", {"#L", "#SHARED", ">base.h"}},
        {"r.h", {">base.h", "#SHARED", "#R"}},
        {"base.h", {"#BASE", "#SHARED"}},
        {"b.c", {">r.h", ">l.h", "#B"}}}},
      // the part of the walk from top.h of l.h or r.h, whichever comes
      // second, skips base.h: included alone it must replay base.h too
      {"diamond below a common header",
       {{"top.h", {">l.h", ">r.h", "#TOP"}},
        {"l.h", {">base.h", "#L"}},
        {"r.h", {">base.h", "#R"}},
        {"base.h", {"#B"}},
        {"t.c", {">top.h"}},
        {"u.c", {">r.h"}},
        {"v.c", {">l.h"}}}},
      {"cycle",
       {{"x.h", {"#X", ">y.h"}},
        {"y.h", {"#Y", ">z.h", "#BOTH"}},
        {"z.h", {">x.h", "#Z", "#BOTH"}},
        {"u.c", {">z.h", ">y.h", ">x.h"}}}},
      {"self include and include of a file never read",
       {{"s.h", {"#S", ">s.h", ">absent.h", "#T"}}, {"v.c", {">absent.h", ">s.h"}}}},
      // a macro defined again between two includes of the same files
      {"redefinition in between",
       {{"c.h", {"#C"}},
        {"d.h", {">c.h", "#D"}},
        {"m.c", {">d.h", "#C", ">d.h", "#D", ">c.h", ">d.h"}},
        {"n.c", {">d.h", "#C", ">c.h"}}}},
      {"common header of many files",
       {{"all.h", {">p.h", ">q.h", "#ALL"}},
        {"p.h", {"#P", ">q.h"}},
        {"q.h", {"#Q"}},
        {"f1.c", {">all.h", "#F1"}},
        {"f2.c", {">all.h", ">p.h"}},
        {"f3.c", {"#Q", ">all.h", ">q.h", ">all.h"}}}},
      {"long chain of large headers", chain(50, TRUE, 20)},
  };
  for (const Case &c : cases)
  {
    // past the memory the remembered replays may keep in all
    if (c.files.size() == 50) DefineManager::instance().setCollectedLimit(100);
    ShapeRun run(c.files);
    EXPECT_EQ(run.run(), "") << c.shape;
    DefineManager::deleteInstance();
  }
}
