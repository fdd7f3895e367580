// The collaboration graph of a group: which groups become nodes, how the
// shared entities are gathered on one edge per kind, and the dot text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qgstring.h"
#include "base/ftextstream.h"
#include "graph/dot.h"
#include "model/filedef.h"
#include "testsupport/groupdef_support.h"

namespace
{

// Tests data() first because building a std::string from a null pointer is undefined; passing the
// length avoids a search for the end.
std::string txt(const QCString &s) { return s.data() ? std::string(s.data(), s.length()) : std::string(); }

// Groups, classes and members come from the base fixture's helpers. A test must finish its
// memberships before it constructs a DotGroupCollaboration, since the nodes and edges are gathered
// in the constructor.
class DotGroupGraphTest : public GroupModelTest
{
protected:
  void SetUp() override
  {
    GroupModelTest::SetUp();
    Config::optionsChanged();
    resetReNumbering();
  }
  void TearDown() override
  {
    Config::optionsChanged();
    resetReNumbering();
    GroupModelTest::TearDown();
  }
  // Enters the membership on both sides, in the group's class list and in the class's list of
  // groups, for each of the two groups.
  void share(ClassDef *cd, GroupDef *a, GroupDef *b)
  {
    for (GroupDef *g : {a, b})
    {
      g->addClass(cd);
      cd->makePartOfGroup(g);
    }
  }
  // Node lines and edge lines both begin with two spaces and Node, so the arrow tells them apart.
  // The search goes on from the end of the line, and the edges come out in the order of the text.
  static std::vector<std::string> edgeLines(const DotGroupCollaboration &g)
  {
    std::vector<std::string> lines;
    std::string text = txt(g.dotText(BITMAP));
    size_t pos = 0;
    while ((pos = text.find("  Node", pos)) != std::string::npos)
    {
      size_t end = text.find('\n', pos);
      std::string line = text.substr(pos, end - pos);
      if (line.find("->") != std::string::npos) lines.push_back(line);
      pos = end;
    }
    return lines;
  }
};

TEST_F(DotGroupGraphTest, SharedEntitiesMakeOneEdgePerKind)
{
  GroupDef *a = group("ga", "Alpha"), *b = group("gb", "Beta");
  ClassDef *k1 = klass("Klass"), *k2 = klass("K2"), *own1 = klass("Own");
  share(k1, a, b);
  share(k2, a, b);
  a->addClass(own1);
  own1->makePartOfGroup(a);
  MemberDef *m = member(klass("Holder"), "fn");
  // Needed for the member's link below, which ends in # and the anchor.
  m->setAnchor();
  for (GroupDef *g : {a, b})
  {
    g->insertMember(m);
    m->makePartOfGroup(g);
  }
  DotGroupCollaboration g(a);
  EXPECT_FALSE(g.isTrivial());
  EXPECT_EQ(g.findNode("ga"), g.root());
  ASSERT_NE(g.findNode("gb"), nullptr);
  EXPECT_EQ(g.findNode("gb")->number(), 1);
  EXPECT_EQ(txt(g.findNode("gb")->label()), "Beta");
  EXPECT_EQ(txt(g.findNode("gb")->tooltip()), txt(b->briefDescriptionAsTooltip()));
  EXPECT_EQ(txt(g.root()->url()), "$" + txt(a->getOutputFileBase()));
  // The member edge comes before the class edge although the classes were shared first. Klass and
  // K2 sit in one label, while Own, which is in one group, appears nowhere.
  EXPECT_EQ(
      edgeLines(g),
      (std::vector<std::string>{
          "  Node0->Node1 [shape=plaintext, label=\"Holder::fn\", color=\"darkorchid3\", dir=\"none\", style=\"dashed\"];",
          "  Node0->Node1 [shape=plaintext, label=\"Klass\\nK2\", color=\"orange\", dir=\"none\", "
          "style=\"dashed\"];"}));
  const DotGroupCollaboration::Edge *e = g.edges().getLast();
  // Links on an edge carry the .html ending; the root's url above does not.
  EXPECT_EQ(txt(e->links.getFirst()->url), "$" + txt(k1->getOutputFileBase()) + ".html");
  EXPECT_EQ(txt(g.edges().getFirst()->links.getFirst()->url),
            "$" + txt(m->getOutputFileBase()) + ".html#" + txt(m->anchor()));

  // The group alone, and a class only in it: nothing to draw.
  GroupDef *lone = group("gl");
  ClassDef *own2 = klass("Own2");
  lone->addClass(own2);
  own2->makePartOfGroup(lone);
  EXPECT_TRUE(DotGroupCollaboration(lone).isTrivial());
}

TEST_F(DotGroupGraphTest, ParentsSubGroupsAndTheHeader)
{
  GroupDef *p = group("gp", "A & B"), *c = group("gc", "Child"), *s = group("gs", "Sub");
  c->makePartOfGroup(p);
  p->addGroup(c);
  c->addGroup(s);
  s->makePartOfGroup(c);
  // A file in both the parent and the child gives that pair a second edge, beside the one for the
  // hierarchy.
  FileDef *fd = own(new FileDef("/p/", "x.h"));
  for (GroupDef *g : {p, c})
  {
    g->addFile(fd);
    fd->makePartOfGroup(g);
  }
  DotGroupCollaboration g(c);
  // Hierarchy edges start at the parent: Node1 is the parent of the root Node0, and Node2 is the
  // root's sub-group. The edge for the shared file starts at the root instead.
  EXPECT_EQ(edgeLines(g),
            (std::vector<std::string>{
                "  Node1->Node0 [shape=plaintext, color=\"midnightblue\", dir=\"back\", style=\"solid\"];",
                "  Node0->Node2 [shape=plaintext, color=\"midnightblue\", dir=\"back\", style=\"solid\"];",
                "  Node0->Node1 [shape=plaintext, label=\"x.h\", color=\"darkgreen\", dir=\"none\", "
                "style=\"dashed\"];"}));
  std::string text = txt(g.dotText(BITMAP));
  EXPECT_EQ(text.substr(0, text.find("  edge")), "digraph \"Child\"\n{\n");
  EXPECT_NE(text.find("shape=record];\n  rankdir=LR;\n"), std::string::npos);
  // The 22 characters reach through the line with the brace, the escaped ampersand counting as
  // five of them.
  EXPECT_EQ(txt(DotGroupCollaboration(p).dotText(BITMAP)).substr(0, 22), "digraph \"A &amp; B\"\n{\n");
}

// Nine names are listed in full and end in c8. Ten already get dots after c9, although none is
// left out, and eleven drop c10.
TEST_F(DotGroupGraphTest, LabelsStopAfterTenNames)
{
  struct Case
  {
    int names;
    const char *tail;
  } cases[] = {{9, "c8\""}, {10, "c9\\n...\""}, {11, "c9\\n...\""}};
  for (const Case &k : cases)
  {
    GroupDef *a = group(("a" + std::to_string(k.names)).c_str());
    GroupDef *b = group(("b" + std::to_string(k.names)).c_str());
    for (int i = 0; i < k.names; i++) share(klass(("c" + std::to_string(i)).c_str()), a, b);
    std::vector<std::string> lines = edgeLines(DotGroupCollaboration(a));
    ASSERT_EQ(lines.size(), 1u);
    // Cut from label= up to the next attribute, so the tail is compared together with its closing
    // quote.
    std::string label = lines[0].substr(lines[0].find("label="));
    label = label.substr(0, label.find(", color"));
    EXPECT_EQ(label.substr(label.size() - std::string(k.tail).size()), k.tail) << k.names;
    EXPECT_EQ(label.find("c10"), std::string::npos);
  }
}

} // namespace
