// The networks the class, collaboration, include and call graphs build: one node
// per key, distances, visibility within depth and budget, truncation, the
// drawing direction, and which relations are left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qgstring.h"
#include "base/ftextstream.h"
#include "graph/dot.h"
#include "model/filedef.h"
#include "testsupport/classdef_support.h"

namespace
{

std::string txt(const QCString &s) { return s.data() ? std::string(s.data(), s.length()) : std::string(); }

// Builds small models of classes, files and members for the graph constructors to walk. Node
// numbers and option readings outlive a graph, so resetGraphs() runs before and after each test,
// and again before a test changes a limit. The new limit is then set and optionsChanged() called
// before the next graph is built.
class DotClassGraphTest : public ClassModelTest
{
protected:
  void SetUp() override
  {
    ClassModelTest::SetUp();
    resetGraphs();
    // What the configuration check makes of the default 0: no limit.
    Config_getInt("MAX_DOT_GRAPH_DEPTH") = 1000;
    Config::optionsChanged();
  }
  void TearDown() override
  {
    resetGraphs();
    ClassModelTest::TearDown();
  }
  static void resetGraphs()
  {
    Config::optionsChanged();
    resetReNumbering();
    DotClassGraph::resetNodeNumbers();
    DotInclDepGraph::resetNodeNumbers();
    DotCallGraph::resetNodeNumbers();
  }
  // The relation is entered on both classes, since an inheritance graph looks up through the bases
  // and down through the subclasses. Without insertSubClass() a class would not find those derived
  // from it.
  void derive(ClassDef *derived, ClassDef *base, Protection p = Public, const char *templ = 0)
  {
    derived->insertBaseClass(base, 0, p, Normal, templ);
    base->insertSubClass(derived, p, Normal, templ);
  }
  static int count(QList<DotNode> *l) { return l ? (int)l->count() : 0; }
  //! A function of `cd` with its anchor, as the building passes leave it.
  MemberDef *fn(ClassDef *cd, const char *name, const char *args = "", MemberType t = MemberType_Function,
                Protection prot = Public, bool documented = TRUE)
  {
    MemberDef *md = add(cd, name, args, t, prot);
    if (documented) md->setBriefDescription("Does it.", "a.h", 1);
    // The anchor is part of the key, so it has to be set before key() or a call graph asks for it.
    // It also keeps two overloads apart.
    md->setAnchor();
    return md;
  }
  // Both ends record the call: a call graph follows the references, a caller graph the
  // referenced-by entries.
  static void calls(MemberDef *from, MemberDef *to)
  {
    from->addSourceReferences(to);
    to->addSourceReferencedBy(from);
  }
  static std::string key(MemberDef *md) { return "$" + txt(md->getOutputFileBase()) + "#" + txt(md->anchor()); }
  // Labels come in list order, so comparing the result also checks how the graph sorts its nodes.
  // A null list gives an empty result.
  static std::vector<std::string> labels(QList<DotNode> *l)
  {
    std::vector<std::string> out;
    if (l)
    {
      QListIterator<DotNode> it(*l);
      for (DotNode *n; (n = it.current()); ++it) out.push_back(txt(n->label()));
    }
    return out;
  }
  FileDef *file(const char *name)
  {
    FileDef *fd = own(new FileDef("/p/", name));
    fd->setBriefDescription("A file.", name, 1);
    return fd;
  }
};

// D reaches A through B and through C. Both paths end at one node, two steps away, and each adds
// an entry to its parents, so that list holds two. Children are the base classes here, and parents
// the nodes they were reached from.
TEST_F(DotClassGraphTest, DiamondIsOneNodeAtItsShortestDistance)
{
  ClassDef *a = klass("A"), *b = klass("B"), *c = klass("C"), *d = klass("D");
  derive(b, a);
  derive(c, a);
  derive(d, b);
  derive(d, c);
  DotClassGraph g(d, DotNode::Inheritance);
  DotNode *na = g.findNode("A");
  ASSERT_NE(na, nullptr);
  EXPECT_EQ(na->distance(), 2);
  EXPECT_EQ(count(na->parents()), 2);
  EXPECT_EQ(count(g.root()->children()), 2);
  EXPECT_TRUE(na->isVisible());
  EXPECT_FALSE(na->isTruncated());
  EXPECT_FALSE(g.isTrivial());
  EXPECT_EQ(txt(g.diskName()), "classD_inherit_graph");
}

// D derives from T twice, once with <int>. The arguments are part of both key and label, so the
// two relations end in separate nodes instead of one T.
TEST_F(DotClassGraphTest, TemplateArgumentsMakeTheirOwnNode)
{
  ClassDef *t = klass("T"), *d = klass("D");
  derive(d, t, Public, "<int>");
  derive(d, t);
  DotClassGraph g(d, DotNode::Inheritance);
  ASSERT_NE(g.findNode("T<int>"), nullptr);
  ASSERT_NE(g.findNode("T"), nullptr);
  EXPECT_NE(g.findNode("T<int>"), g.findNode("T"));
  EXPECT_EQ(txt(g.findNode("T<int>")->label()), "T<int>");
}

// A has B above it, C above B, and E below it. At depth 1 the direct neighbours B and E are drawn,
// but C, two steps away, is not. B is marked truncated for that, while A, whose neighbours are all
// drawn, is not.
TEST_F(DotClassGraphTest, DepthAndBudget)
{
  ClassDef *a = klass("A"), *b = klass("B"), *c = klass("C"), *e = klass("E");
  derive(a, b);
  derive(b, c);
  derive(e, a);
  {
    Config_getInt("MAX_DOT_GRAPH_DEPTH") = 1;
    Config::optionsChanged();
    DotClassGraph g(a, DotNode::Inheritance);
    EXPECT_TRUE(g.findNode("B")->isVisible());
    EXPECT_TRUE(g.findNode("E")->isVisible());
    EXPECT_FALSE(g.findNode("C")->isVisible());
    EXPECT_TRUE(g.findNode("B")->isTruncated());
    EXPECT_FALSE(g.root()->isTruncated());
    // The data export has the nodes the drawing leaves out.
    QGString xml;
    {
      FTextStream t(&xml);
      g.writeXML(t);
    }
    EXPECT_NE(std::string(xml.data()).find("<label>C</label>"), std::string::npos);
  }
  resetGraphs();
  Config_getInt("MAX_DOT_GRAPH_DEPTH") = 1000;
  // The root uses up a budget of 1, so both neighbours are hidden and the root itself is marked
  // truncated. With the depth back at 1000, the budget is the only cause.
  Config_getInt("DOT_GRAPH_MAX_NODES") = 1;
  Config::optionsChanged();
  DotClassGraph g(a, DotNode::Inheritance);
  EXPECT_TRUE(g.root()->isVisible());
  EXPECT_FALSE(g.findNode("B")->isVisible());
  EXPECT_FALSE(g.findNode("E")->isVisible());
  EXPECT_TRUE(g.root()->isTruncated());
  EXPECT_TRUE(g.isTooBig());
}

// Ten names of nine characters put 90 on one level and turn the drawing; eight make 72 and do not,
// so the limit lies between. With UML_LOOK on, ten names do not turn it either.
TEST_F(DotClassGraphTest, WideLevelsAreDrawnLeftToRight)
{
  struct Case
  {
    int derived;
    bool uml;
    bool lr;
  } cases[] = {{10, false, true}, {10, true, false}, {8, false, false}};
  for (const Case &c : cases)
  {
    resetGraphs();
    Config_getBool("UML_LOOK") = c.uml;
    Config::optionsChanged();
    ClassDef *root = klass("R");
    for (int i = 0; i < c.derived; i++)
    {
      std::string name = "Derived_" + std::to_string(i); // nine characters
      derive(klass(name.c_str()), root);
    }
    DotClassGraph g(root, DotNode::Inheritance);
    EXPECT_EQ(g.lrRank(), c.lr) << c.derived << " derived, UML " << c.uml;
  }
}

// U is made directly and gets no description, so with EXTRACT_ALL off it counts as undocumented.
// While such classes are shown, T is reached through U. Once HIDE_UNDOC_CLASSES drops U, the walk
// stops there: T has a page of its own but no other path from A, and A is left alone in a trivial
// graph.
TEST_F(DotClassGraphTest, UndocumentedClassesAndWhatIsBehindThem)
{
  setOption("EXTRACT_ALL", false);
  ClassDef *a = klass("A"), *t = klass("T");
  ClassDef *u = own(new ClassDef("a.h", 1, 1, "U", ClassDef::Class));
  derive(a, u);
  derive(u, t);
  {
    DotClassGraph g(a, DotNode::Inheritance);
    EXPECT_NE(g.findNode("U"), nullptr);
    EXPECT_EQ(txt(g.findNode("T")->url()), "$classT");
  }
  setOption("HIDE_UNDOC_CLASSES", true);
  DotClassGraph g(a, DotNode::Inheritance);
  EXPECT_EQ(g.findNode("U"), nullptr);
  EXPECT_EQ(g.findNode("T"), nullptr);
  EXPECT_TRUE(g.isTrivial());
}

TEST_F(DotClassGraphTest, EdgesByRelation)
{
  ClassDef *a = klass("A"), *p = klass("P"), *user = klass("User");
  derive(a, p, Protected);
  // Eleven names are one more than a label lists. The ten that fit have nine newlines between them
  // and one more stands before the dots, which makes the ten counted below.
  for (int i = 0; i < 11; i++) user->addUsedClass(a, ("m" + std::to_string(i)).c_str(), Public);
  ClassDef *few = klass("Few");
  few->addUsedClass(a, "m_a", Public);
  DotClassGraph inh(a, DotNode::Inheritance);
  EdgeInfo *ei = inh.root()->edgeInfo()->at(0);
  EXPECT_EQ(ei->m_color, EdgeInfo::Green);
  EXPECT_EQ(ei->m_style, EdgeInfo::Solid);

  DotClassGraph coll(user, DotNode::Collaboration);
  ASSERT_EQ(count(coll.root()->children()), 1);
  ei = coll.root()->edgeInfo()->at(0);
  EXPECT_EQ(ei->m_color, EdgeInfo::Purple);
  EXPECT_EQ(ei->m_style, EdgeInfo::Dashed);
  // Ten names in the accessors' order, one a line, then "...".
  std::string label = txt(ei->m_label);
  EXPECT_EQ(std::count(label.begin(), label.end(), '\n'), 10) << label;
  EXPECT_EQ(label.substr(label.size() - 4), "\n...");
  EXPECT_EQ(label.find("\n\n"), std::string::npos);
  // Building upwards only: the used class's base is there, its user is not.
  EXPECT_NE(coll.findNode("P"), nullptr);
  DotClassGraph one(few, DotNode::Collaboration);
  EXPECT_EQ(txt(one.root()->edgeInfo()->at(0)->m_label), "m_a");
  EXPECT_EQ(txt(one.diskName()), "classFew_coll_graph");

  // No bases and no uses: trivial, unless the UML box lists the members.
  DotClassGraph lone(p, DotNode::Collaboration);
  EXPECT_TRUE(lone.isTrivial());
  resetGraphs();
  Config_getBool("UML_LOOK") = true;
  Config::optionsChanged();
  DotClassGraph uml(p, DotNode::Collaboration);
  EXPECT_FALSE(uml.isTrivial());
}

TEST_F(DotClassGraphTest, IncludeGraphs)
{
  // With these three options off, the undocumented u.h has neither a page nor a listing to link
  // to.
  setOption("EXTRACT_ALL", false);
  setOption("SOURCE_BROWSER", false);
  setOption("VERBATIM_HEADERS", false);
  Config::optionsChanged();
  FileDef *a = file("a.h"), *b = file("b.h"), *c = file("c.h");
  FileDef *undoc = own(new FileDef("/p/", "u.h"));
  a->addIncludeDependency(b, "b.h", TRUE, FALSE, FALSE);
  // There is no FileDef behind this include, so its node is keyed by the name as written, while
  // known files are keyed by their full path.
  a->addIncludeDependency(0, "vector", FALSE, FALSE, FALSE);
  a->addIncludeDependency(undoc, "u.h", TRUE, FALSE, FALSE);
  b->addIncludeDependency(c, "c.h", TRUE, FALSE, FALSE);
  // This closes a cycle. The node of b.h is found again, gains c.h as its second parent and keeps
  // distance 1; it must not be expanded again, or the walk would not end.
  c->addIncludeDependency(b, "b.h", TRUE, FALSE, FALSE);
  c->addIncludedByDependency(b, "b.h", TRUE, FALSE);
  setOption("HIDE_UNDOC_RELATIONS", false);
  {
    DotInclDepGraph g(a, FALSE);
    DotNode *nb = g.findNode("/p/b.h");
    ASSERT_NE(nb, nullptr);
    EXPECT_EQ(txt(nb->label()), "b.h");
    EXPECT_EQ(count(nb->parents()), 2); // a, and c found again
    EXPECT_EQ(nb->distance(), 1);
    DotNode *vec = g.findNode("vector");
    ASSERT_NE(vec, nullptr);
    EXPECT_EQ(txt(vec->url()), "");
    EXPECT_EQ(vec->children(), nullptr);
    ASSERT_NE(g.findNode("/p/u.h"), nullptr);
    EXPECT_EQ(txt(g.findNode("/p/u.h")->url()), "");
    EXPECT_EQ(txt(g.findNode("/p/c.h")->url()), "$c_8h");
    EXPECT_EQ(g.findNode("/p/c.h")->distance(), 2);
    EXPECT_FALSE(g.isTrivial());
    EXPECT_EQ(txt(g.diskName()), txt(a->getFileBase()) + "_incl");
    // The root links the file's page: the XML output exports it.
    EXPECT_EQ(txt(g.root()->url()), "$a_8h");
  }
  setOption("HIDE_UNDOC_RELATIONS", true);
  resetGraphs();
  Config_getInt("MAX_DOT_GRAPH_DEPTH") = 1;
  Config::optionsChanged();
  {
    // Without page or listing, u.h is removed by HIDE_UNDOC_RELATIONS. At depth 1, b.h is drawn
    // but truncated, since c.h behind it is hidden.
    DotInclDepGraph g(a, FALSE);
    EXPECT_EQ(g.findNode("/p/u.h"), nullptr);
    EXPECT_NE(g.findNode("vector"), nullptr); // unresolved: always drawn
    EXPECT_TRUE(g.findNode("/p/b.h")->isVisible());
    EXPECT_TRUE(g.findNode("/p/b.h")->isTruncated());
    EXPECT_FALSE(g.findNode("/p/c.h")->isVisible());
  }
  DotInclDepGraph by(c, TRUE);
  EXPECT_EQ(txt(by.diskName()), txt(c->getFileBase()) + "_dep_incl");
  EXPECT_NE(by.findNode("/p/b.h"), nullptr);
  DotInclDepGraph none(undoc, FALSE);
  EXPECT_TRUE(none.isTrivial());
  {
    // An undocumented header with a listing links to the listing.
    setOption("SOURCE_BROWSER", true);
    Config::optionsChanged();
    resetGraphs();
    Config_getInt("MAX_DOT_GRAPH_DEPTH") = 1000;
    Config::optionsChanged();
    // HIDE_UNDOC_RELATIONS is still on: having a listing is enough to keep u.h, and its url points
    // there.
    DotInclDepGraph g(a, FALSE);
    ASSERT_NE(g.findNode("/p/u.h"), nullptr);
    EXPECT_EQ(txt(g.findNode("/p/u.h")->url()), "$" + txt(undoc->getSourceFileBase()));
  }

  resetGraphs();
  // A count of direct includes equal to the limit is already too big, so with three of them 3 is
  // exceeded and 4 is not.
  Config_getInt("DOT_GRAPH_MAX_NODES") = 3; // b, vector and the listed u.h
  Config::optionsChanged();
  EXPECT_TRUE(DotInclDepGraph(a, FALSE).isTooBig());
  resetGraphs();
  Config_getInt("DOT_GRAPH_MAX_NODES") = 4;
  Config::optionsChanged();
  EXPECT_FALSE(DotInclDepGraph(a, FALSE).isTooBig());
}

// The calls run f to g to h to i, with g calling f back and i calling itself. A function already
// in the graph is linked to its node and not followed again; without that, f and g would be
// expanded forever.
TEST_F(DotClassGraphTest, CallGraphsFollowReferencesToAnyDepth)
{
  ClassDef *c = klass("C");
  MemberDef *f = fn(c, "f"), *g = fn(c, "g"), *h = fn(c, "h"), *i = fn(c, "i");
  MemberDef *h2 = fn(c, "h", "(int x)");
  MemberDef *v = fn(c, "v", "", MemberType_Variable);
  calls(f, g);
  calls(g, h);
  calls(f, h2); // an overload: its own anchor, its own node
  calls(h, i);
  calls(g, f); // back to the root: linked, not expanded again
  calls(f, v); // variables are not drawn
  calls(i, i); // a self edge
  Config_getInt("MAX_DOT_GRAPH_DEPTH") = 2;
  Config::optionsChanged();
  DotCallGraph cg(f, FALSE);
  EXPECT_EQ(txt(cg.root()->url()), key(f));
  EXPECT_EQ(txt(cg.diskName()), txt(c->getOutputFileBase()) + "_" + txt(f->anchor()) + "_cgraph");
  DotNode *ng = cg.findNode(key(g).c_str()), *nh = cg.findNode(key(h).c_str());
  DotNode *nh2 = cg.findNode(key(h2).c_str()), *ni = cg.findNode(key(i).c_str());
  ASSERT_TRUE(ng && nh && nh2 && ni);
  EXPECT_NE(nh, nh2);
  EXPECT_EQ(cg.findNode(key(v).c_str()), nullptr);
  EXPECT_EQ(labels(cg.root()->children()), (std::vector<std::string>{"C::g", "C::h"}));
  EXPECT_EQ(labels(ng->children()), (std::vector<std::string>{"C::f", "C::h"})); // by name, whatever the call order
  EXPECT_EQ(count(cg.root()->parents()), 1);                                     // g calls f back
  EXPECT_EQ(ni->distance(), 3);
  EXPECT_EQ(count(ni->children()), 1); // i calls itself
  EXPECT_EQ(ni->children()->getFirst(), ni);
  // Depth 2: h is drawn and marked truncated, i is built but hidden.
  EXPECT_TRUE(nh->isVisible());
  EXPECT_TRUE(nh->isTruncated());
  EXPECT_FALSE(nh2->isTruncated());
  EXPECT_FALSE(ni->isVisible());
  EXPECT_FALSE(cg.isTrivial());
  EXPECT_FALSE(cg.isTooBig());

  // The direction turns round: children are now the callers, so i has h and itself below it, and f
  // is found by way of g and h.
  DotCallGraph callers(i, TRUE);
  EXPECT_EQ(txt(callers.diskName()), txt(c->getOutputFileBase()) + "_" + txt(i->anchor()) + "_icgraph");
  EXPECT_EQ(labels(callers.root()->children()), (std::vector<std::string>{"C::h", "C::i"}));
  EXPECT_NE(callers.findNode(key(f).c_str()), nullptr);
  EXPECT_TRUE(DotCallGraph(h2, FALSE).isTrivial());

  // A function calling exactly DOT_GRAPH_MAX_NODES members is too big.
  resetGraphs();
  Config_getInt("DOT_GRAPH_MAX_NODES") = 2;
  Config::optionsChanged();
  // g calls h and f, so its two callees reach a limit of 2 but not one of 3.
  EXPECT_TRUE(DotCallGraph(g, FALSE).isTooBig());
  resetGraphs();
  Config_getInt("DOT_GRAPH_MAX_NODES") = 3;
  Config::optionsChanged();
  EXPECT_FALSE(DotCallGraph(g, FALSE).isTooBig());
}

// A node links the member's block only where a page writes it; a member
// left out of every page is drawn without a link, as callee and as root.
TEST_F(DotClassGraphTest, CallGraphNodesLinkOnlyWrittenMembers)
{
  struct Case
  {
    Protection prot;
    bool documented, extractPrivate, linked;
  } cases[] = {{Public, TRUE, FALSE, TRUE},
               {Public, FALSE, FALSE, FALSE},
               {Private, TRUE, FALSE, FALSE},
               {Private, TRUE, TRUE, TRUE}};
  int row = 0;
  for (const Case &k : cases)
  {
    setOption("EXTRACT_PRIVATE", k.extractPrivate);
    resetGraphs();
    ClassDef *c = klass(("C" + std::to_string(row++)).c_str());
    MemberDef *f = fn(c, "f"), *t = fn(c, "t", "", MemberType_Function, k.prot, k.documented);
    calls(f, t);
    DotCallGraph cg(f, FALSE);
    DotNode *nt = cg.findNode(key(t).c_str());
    ASSERT_NE(nt, nullptr) << row;
    // The node can be found by its key in every row; what changes is the url. The public member is
    // linked when documented, the documented private one only with EXTRACT_PRIVATE.
    EXPECT_EQ(txt(nt->url()), k.linked ? key(t) : "") << row;
    DotCallGraph callers(t, TRUE);
    EXPECT_EQ(txt(callers.root()->url()), k.linked ? key(t) : "") << row;
    EXPECT_EQ(txt(callers.findNode(key(f).c_str())->url()), key(f)) << row;
  }
}

// Hiding scopes shortens names within the root's own class: f and g lose their C::, but e belongs
// to D and keeps its scope. The order goes by the bare member name, so D::e stands ahead of C::g.
TEST_F(DotClassGraphTest, CallGraphLabelsWithHiddenScopes)
{
  ClassDef *c = klass("C"), *d = klass("D");
  MemberDef *f = fn(c, "f"), *g = fn(c, "g"), *e = fn(d, "e");
  e->setBriefDescription("Does \"e\".", "a.h", 1);
  calls(f, g);
  calls(f, e);
  struct Case
  {
    bool hide;
    std::vector<std::string> labels;
    std::string root;
  } cases[] = {{false, {"D::e", "C::g"}, "C::f"}, {true, {"D::e", "g"}, "f"}};
  for (const Case &k : cases)
  {
    setOption("HIDE_SCOPE_NAMES", k.hide);
    resetGraphs();
    DotCallGraph cg(f, FALSE);
    EXPECT_EQ(labels(cg.root()->children()), k.labels) << k.hide;
    EXPECT_EQ(txt(cg.root()->label()), k.root);
    // The root carries no tooltip although f has a brief description; the callee e below does show
    // its own.
    EXPECT_EQ(txt(cg.root()->tooltip()), "");
    EXPECT_EQ(txt(cg.findNode(key(e).c_str())->tooltip()), txt(e->briefDescriptionAsTooltip()));
  }
}

} // namespace
