// The design hierarchy: the label paths and instance records of the grammar,
// the configuration items, the texts the binding takes apart, and the
// relations and instantiation members the binding records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/classdef.h"
#include "model/entry.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "testsupport/classdef_support.h"
#include "testsupport/tempdir.h"
#include "vhdl/vhdlbinding.h"
#include "vhdl/vhdldocgen.h"
#include "vhdl/vhdlscanner.h"

namespace
{

// A null QCString becomes "", since a std::string must not be built from a null pointer; null and
// empty therefore compare equal in these tests.
std::string s(const QCString &q) { return q.data() ? q.data() : ""; }

// The scanner, the bindings and the class dictionary live outside the fixture, so they are cleared
// on both sides of a test. A test registers its units, parses its text and then calls bind(),
// which reads both.
class VhdlBindingTest : public ClassModelTest
{
protected:
  void SetUp() override
  {
    ClassModelTest::SetUp();
    // With QUIET on, bind() returns an empty text; a test that wants the reports switches it off
    // and, as here, calls optionsChanged() after the write.
    Config_getBool("QUIET") = TRUE;
    Config::optionsChanged();
    Lumenta::classSDict = new ClassSDict(1009);
    VhdlDocGen::resetLookupIndexes();
    vhdlFreeScanner();
    vhdlFreeBindings();
  }
  void TearDown() override
  {
    vhdlFreeScanner();
    vhdlFreeBindings();
    drop(Lumenta::classSDict);
    VhdlDocGen::resetLookupIndexes();
    ClassModelTest::TearDown();
  }

  // The Entry tree dies with this call, while the instance list and the configuration nodes are
  // read after it. Records from several calls in one test gather in the same lists.
  void parse(const std::string &text)
  {
    std::string path = m_dir.write("d" + std::to_string(m_files++) + ".vhd", text);
    Entry root;
    QStrList files;
    VHDLLanguageScanner scanner;
    scanner.parseInput(path.c_str(), text.c_str(), &root, FALSE, files);
  }

  // An architecture is registered under its qualified name, such as "top::struct", beside its
  // entity "top". The indexes are reset after the append because a new unit changes what a lookup
  // by name can find.
  ClassDef *unit(const char *name)
  {
    ClassDef *cd = klass(name, ClassDef::Class, "d.vhd");
    cd->setLanguage(SrcLangExt_VHDL);
    Lumenta::classSDict->append(name, cd);
    VhdlDocGen::resetLookupIndexes();
    return cd;
  }

  // The used names of `cd`'s base units, and the names of the units
  // derived from it.
  static std::string bases(ClassDef *cd)
  {
    std::string r;
    if (!cd->baseClasses()) return r;
    BaseClassListIterator it(*cd->baseClasses());
    // The used name carries the instance count, so three instances of alu give "alu(3);" and a
    // single one gives "alu;". A unit with no base gives "".
    for (BaseClassDef *b; (b = it.current()); ++it) r += s(b->usedName) + ";";
    return r;
  }
  static std::string derived(ClassDef *cd)
  {
    std::string r;
    if (!cd->subClasses()) return r;
    BaseClassListIterator it(*cd->subClasses());
    // Here the unit's own name is taken, so no count appears: the unit with "alu(3);" as its base
    // shows up as plain "top;".
    for (BaseClassDef *b; (b = it.current()); ++it) r += s(b->classDef->name()) + ";";
    return r;
  }

  // The instantiation member `name` of `cd`, or null.
  static MemberDef *instance(ClassDef *cd, const char *name)
  {
    // A unit without members may have no dictionary at all, hence the null check before the
    // lookup. If members share the name, the first one is returned.
    MemberNameInfo *mni = cd->memberNameInfoSDict() ? cd->memberNameInfoSDict()->find(name) : 0;
    return mni && mni->getFirst() ? mni->getFirst()->memberDef : 0;
  }

  // Binds everything parsed so far to the units registered by now and returns what was written to
  // stderr meanwhile. Units may be added after parse(), but not after this call if they are to be
  // found.
  std::string bind()
  {
    testing::internal::CaptureStderr();
    VhdlDocGen::computeVhdlComponentRelations();
    return testing::internal::GetCapturedStderr();
  }

  TempDir m_dir;
  // Numbers the files d0.vhd, d1.vhd and so on, so that a second parse() in a test does not
  // overwrite the first file.
  int m_files = 0;
};

TEST(VhdlLabels, PushAndPop)
{
  QCString p;
  pushLabel(p, "rtl");
  pushLabel(p, "g1");
  EXPECT_EQ("|rtl|g1", s(p));
  // popLabel() shortens its argument in place and returns the path that is left, not the label
  // taken off: "|rtl|g1" gives "|rtl" both ways.
  EXPECT_EQ("|rtl", s(popLabel(p)));
  EXPECT_EQ("|rtl", s(p));
  EXPECT_EQ("", s(popLabel(p)));
  EXPECT_EQ("", s(p));
  // Without a '|' there is no label to take off: the result is empty, but the argument keeps its
  // text.
  QCString none = "plain";
  EXPECT_EQ("", s(popLabel(none)));
  EXPECT_EQ("plain", s(none));
}

TEST_F(VhdlBindingTest, InstanceRecordsAndTheirLabelPaths)
{
  parse("entity e is begin u0 : c port map (a => b); end entity;\n"
        "architecture rtl of top is\nbegin\n"
        " gen1 : for i in 0 to 1 generate\n  gen2 : if true generate\n   U1 : C port map (a => b);\n"
        "  end generate;\n end generate;\n"
        " u2 : entity work.E(A) port map (a => b);\n"
        " b1 : block begin u3 : component c port map (a => b); end block;\nend architecture;\n");
  std::vector<Entry *> &l = getVhdlInstList();
  // The count must hold before l[0] to l[2] are read. It also shows that u0, which stands in an
  // entity and not in an architecture, leaves no record.
  ASSERT_EQ(3u, l.size());
  struct Row
  {
    const char *name, *type, *includeName, *exception, *read, *write, *args;
    int line;
  };
  // Names and types come out in lower case. The full path in exception is split into read, the
  // architecture, and write, the labels below it: "|rtl" and "|gen1|gen2" join to
  // "|rtl|gen1|gen2". An instance directly in the architecture, like u2, leaves both parts empty.
  // The word before the unit name, if written, goes to includeName.
  const Row rows[] = {
      {"u1", "c", "", "|rtl|gen1|gen2", "|rtl", "|gen1|gen2", "top::rtl", 6},
      {"u2", "work.e (a)", "entity", "|rtl", "", "", "top::rtl", 9},
      {"u3", "c", "component", "|rtl|b1", "|rtl", "|b1", "top::rtl", 10},
  };
  for (size_t i = 0; i < 3; i++)
  {
    const Row &r = rows[i];
    const Entry *e = l[i];
    EXPECT_EQ(r.name, s(e->name));
    EXPECT_EQ(r.type, s(e->type)) << r.name;
    EXPECT_EQ(r.includeName, s(e->includeName)) << r.name;
    EXPECT_EQ(r.exception, s(e->exception)) << r.name;
    EXPECT_EQ(r.read, s(e->read)) << r.name;
    EXPECT_EQ(r.write, s(e->write)) << r.name;
    EXPECT_EQ(r.args, s(e->args)) << r.name;
    EXPECT_EQ(r.line, e->startLine) << r.name;
    EXPECT_EQ((int)VhdlDocGen::INSTANTIATION, (int)e->spec) << r.name;
  }
  // Nothing of this file's paths reaches the next.
  parse("architecture a of b is begin u9 : c port map (x => y); end;\n");
  // The list keeps the three earlier records, so the new one is at its back.
  EXPECT_EQ("|a", s(getVhdlInstList().back()->exception));
}

TEST_F(VhdlBindingTest, ConfigurationNodes)
{
  parse("configuration cfg of top is\n for struct\n  for u1 : alu use entity work.alu(rtl); end for;\n"
        "  for all : adder use open; end for;\n end for;\nend configuration;\n"
        "architecture a of top2 is\n for u5 : alu use entity work.alu;\nbegin\nend architecture;\n");
  std::vector<VhdlConfNode *> &c = getVhdlConfiguration();
  ASSERT_EQ(4u, c.size());
  struct Row
  {
    const char *confVhdl, *arch, *binding, *compSpec;
    int level;
    bool leaf, inl;
  };
  // Level counts the nesting of the for items: struct is 0, the component items inside it are 1.
  // The binding is put together again from tokens, which is why "work.alu(rtl)" gains blanks and
  // "open" ends in one. An item inside an architecture is named entity::architecture, and it is no
  // leaf although it names a component.
  const Row rows[] = {
      {"cfg::top", "struct", "", "|struct", 0, false, false},
      {"cfg::top", "u1:alu", "entity work.alu ( rtl )", "|struct", 1, true, false},
      {"cfg::top", "all:adder", "open ", "|struct", 1, true, false},
      {"top2::a", "u5:alu", "entity work.alu", "|struct|alu", 0, false, true},
  };
  for (size_t i = 0; i < 4; i++)
  {
    const Row &r = rows[i];
    EXPECT_EQ(r.confVhdl, s(c[i]->confVhdl)) << i;
    EXPECT_EQ(r.arch, s(c[i]->arch)) << i;
    EXPECT_EQ(r.binding, s(c[i]->binding)) << i;
    EXPECT_EQ(r.level, c[i]->level) << i;
    EXPECT_EQ(r.leaf, c[i]->isLeaf) << i;
    EXPECT_EQ(r.inl, c[i]->isInlineConf) << i;
    if (!r.inl)
    {
      EXPECT_EQ(r.compSpec, s(c[i]->compSpec)) << i;
    }
  }
}

TEST(VhdlBindingTexts, ParseForConfigAndBinding)
{
  struct Case
  {
    bool binding;
    const char *in, *answer, *entity, *arch;
  };
  // The library prefix is dropped and the architecture moves from the brackets to arch. With
  // nothing after the colon, as in "u1:", the entity keeps the whole text, and "open " likewise
  // stays as it was, trailing blank included.
  const Case cases[] = {
      {false, "u1:work.alu(rtl)", "u1", "alu", "rtl"},
      {false, "u1,u2:alu", "u1,u2", "alu", ""},
      {false, "struct", "", "struct", ""},
      {false, "u1:", "u1", "u1:", ""},
      {false, ":", "", ":", ""},
      {true, "entity work.alu ( rtl )", "entity", "alu", "rtl"},
      {true, "configuration lib.cfg", "configuration", "cfg", ""},
      {true, "open ", "open", "open ", ""},
      {true, "", "", "", ""},
  };
  for (const Case &c : cases)
  {
    // The entity argument is both input and output: it goes in as the whole text and comes back as
    // the bare name, so each case needs its own copy.
    QCString entity = c.in;
    QCString arch;
    QCString answer = c.binding ? VhdlDocGen::parseForBinding(entity, arch) : VhdlDocGen::parseForConfig(entity, arch);
    EXPECT_EQ(c.answer, s(answer)) << c.in;
    EXPECT_EQ(c.entity, s(entity)) << c.in;
    EXPECT_EQ(c.arch, s(arch)) << c.in;
  }
}

// The relation is recorded between the entities, top and alu, while the instantiation members go
// to the architecture top::struct. u1, u2 and u3 share one relation, whatever the case or library
// prefix; u4 finds no unit and adds none.
TEST_F(VhdlBindingTest, DefaultBindingCountsInstances)
{
  ClassDef *alu = unit("alu");
  ClassDef *top = unit("top");
  ClassDef *st = unit("top::struct");
  parse("architecture struct of top is\nbegin\n u1 : alu port map (a => b);\n"
        " u2 : entity work.ALU port map (a => b);\n u3 : alu port map (a => b);\n"
        " u4 : nothere port map (a => b);\nend architecture;\n");
  // Each binding is reported on a line of its own, unless QUIET.
  Config_getBool("QUIET") = FALSE;
  Config::optionsChanged();
  std::string err = bind();
  EXPECT_EQ("alu(3);", bases(top));
  EXPECT_EQ("top;", derived(alu));
  for (const char *m : {"u1", "u2", "u3", "u4"}) ASSERT_NE(nullptr, instance(st, m)) << m;
  // An instance whose unit is unknown still becomes a member, with the written name as its type.
  EXPECT_EQ("nothere", s(instance(st, "u4")->typeString()));
  EXPECT_EQ((uint64)VhdlDocGen::INSTANTIATION, instance(st, "u1")->getMemberSpecifiers());
  // The 3 is the line of u1 in the parsed text. The hierarchy part keeps the library prefix, as u2
  // shows with work.alu, while the entity part drops it.
  EXPECT_NE(std::string::npos, err.find(":3:Info: Elaborating entity alu for hierarchy alu::u1]\n")) << err;
  EXPECT_NE(std::string::npos, err.find("Info: Elaborating entity alu for hierarchy work.alu::u2]")) << err;
  EXPECT_NE(std::string::npos, err.find("Info: Elaborating entity nothere for hierarchy nothere::u4]")) << err;
  EXPECT_EQ(0u, err.find("[")) << err;
  EXPECT_EQ(std::string::npos, err.find("\n\n")) << err;
}

// An architecture whose entity was not read (its head lost to a slip, or
// in a file not read) keeps its instances, with no relation recorded.
TEST_F(VhdlBindingTest, InstancesWithoutTheirArchitecturesEntity)
{
  ClassDef *alu = unit("alu");
  // The entity "top" is left unregistered on purpose, so there is no unit that could hold the
  // relation to alu.
  ClassDef *st = unit("top::struct");
  parse("architecture struct of top is\nbegin\n u1 : alu port map (a => b);\n"
        " u2 : nothere port map (a => b);\nend architecture;\n");
  bind();
  ASSERT_NE(nullptr, instance(st, "u1"));
  ASSERT_NE(nullptr, instance(st, "u2"));
  EXPECT_EQ("alu", s(instance(st, "u1")->typeString()));
  EXPECT_EQ("nothere", s(instance(st, "u2")->typeString()));
  EXPECT_EQ("", derived(alu));
}

TEST_F(VhdlBindingTest, QuietBindsWithoutReports)
{
  unit("alu");
  ClassDef *top = unit("top");
  unit("top::struct");
  parse("architecture struct of top is\nbegin\n u1 : alu port map (a => b);\nend architecture;\n");
  EXPECT_EQ("", bind());
  // The relation is checked too, because an empty output alone would also fit a binding that did
  // nothing.
  EXPECT_EQ("alu;", bases(top));
}

TEST_F(VhdlBindingTest, ConfigurationItemsBindFirst)
{
  unit("alu");
  ClassDef *alu2 = unit("alu2");
  unit("alu3");
  ClassDef *top = unit("top");
  unit("top::struct");
  ClassDef *other = unit("other");
  unit("other::a");
  // The ALL item reaches u1 and u2 although the letter case differs, and it wins over the
  // registered unit alu. u7 gets to alu3 through the item in its architecture, u8 by naming cfg2
  // itself. Both configurations stand after the instances that use them, so binding has to wait
  // for the whole text.
  parse("architecture struct of top is\nbegin\n u1 : Alu port map (a => b);\n u2 : alu port map (a => b);\n"
        " u3 : adder port map (a => b);\nend architecture;\n"
        "configuration cfg of top is\n for struct\n  for ALL : ALU use entity work.alu2; end for;\n"
        "  for u3 : adder use open; end for;\n end for;\nend configuration;\n"
        "architecture a of other is\n for u7 : adder use configuration work.cfg2;\nbegin\n"
        " u7 : adder port map (a => b);\n u8 : configuration work.cfg2;\nend architecture;\n"
        "configuration cfg2 of alu3 is for rtl end for; end configuration;\n");
  unit("adder");
  bind();
  // Both instances of component alu go to alu2; u3 is left open and so
  // bound to its own name, adder.
  EXPECT_EQ("alu2(2);adder;", bases(top));
  EXPECT_EQ("top;", derived(alu2));
  // A configuration binds the entity it configures.
  EXPECT_EQ("alu3(2);", bases(other));
}

TEST_F(VhdlBindingTest, SelfInstancesAndCycles)
{
  ClassDef *a = unit("a");
  unit("a::rtl");
  ClassDef *b = unit("b");
  unit("b::rtl");
  parse("architecture rtl of a is begin u1 : a port map (x => y); u2 : b port map (x => y); end;\n"
        "architecture rtl of b is begin u3 : a port map (x => y); end;\n");
  std::string err = bind();
  // u1 instantiates the entity it belongs to and adds no relation, so b is the one base of a.
  EXPECT_EQ("b;", bases(a));
  EXPECT_EQ("a;", bases(b));
  EXPECT_EQ(std::string::npos, err.find("hierarchy a::u1")) << err;
  // a and b are now derived from each other, so a search has to remember where it has been in
  // order to end. The query for the unrelated c finds no early match and has to exhaust the cycle.
  EXPECT_TRUE(VhdlDocGen::isSubClass(a, b, true, 0));
  EXPECT_TRUE(VhdlDocGen::isSubClass(a, a, true, 0));
  ClassDef *c = unit("c");
  EXPECT_FALSE(VhdlDocGen::isSubClass(a, c, true, 0));
}

// A diamond lattice 40 levels deep: each unit is asked once.
TEST_F(VhdlBindingTest, SubClassQueriesVisitEachUnitOnce)
{
  // Both units of a level are linked to both units of the next, so the paths from l0a double at
  // each step, to 2^39 at the last level. A search that followed each path separately would not
  // finish in useful time.
  std::vector<ClassDef *> prev{unit("l0a"), unit("l0b")};
  for (int level = 1; level < 40; level++)
  {
    std::vector<ClassDef *> cur{unit(("l" + std::to_string(level) + "a").c_str()),
                                unit(("l" + std::to_string(level) + "b").c_str())};
    for (ClassDef *p : prev)
      for (ClassDef *c : cur) p->insertSubClass(c, Public, Normal, 0);
    prev = cur;
  }
  ClassDef *lonely = unit("lonely");
  // The negative query is the costly one: with no match to stop at, the search has to cover all
  // that l0a reaches.
  EXPECT_FALSE(VhdlDocGen::isSubClass(Lumenta::classSDict->find("l0a"), lonely, true, 0));
  EXPECT_TRUE(VhdlDocGen::isSubClass(Lumenta::classSDict->find("l0a"), prev[1], true, 0));
}

} // namespace
