// The built-in class diagram: the layout of its two trees as (row, x) per
// row, the measures the picture is sized from, pixels at key points of the
// picture and the image map's area lines.
#include <gtest/gtest.h>

#include <string.h>
#include <iostream>

#include <stdlib.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/ftextstream.h"
#include "graph/diagram.h"
#include "qgstring.h"
#include "testsupport/classdef_support.h"
#include "util/epstopdf.h"
#include "util/image.h"

namespace
{

typedef std::vector<std::vector<int>> Layout; // x of each item, per row

Layout layoutOf(const TreeDiagram &t)
{
  Layout l;
  for (uint r = 0; r < t.count(); r++)
  {
    std::vector<int> xs;
    for (uint i = 0; i < t.row(r)->count(); i++) xs.push_back(t.row(r)->at(i)->xPos());
    l.push_back(xs);
  }
  return l;
}

std::vector<std::string> labelsOf(const TreeDiagram &t, uint r)
{
  std::vector<std::string> v;
  for (uint i = 0; i < t.row(r)->count(); i++) v.push_back(t.row(r)->at(i)->label().data());
  return v;
}

class ClassDiagramTest : public ClassModelTest
{
protected:
  void derive(ClassDef *derived, ClassDef *base, Protection p = Public, Specifier v = Normal, const char *templ = 0)
  {
    derived->insertBaseClass(base, 0, p, v, templ);
    base->insertSubClass(derived, p, v, templ);
  }
  //! Classes named prefix0 .. prefix(n-1), in name order.
  std::vector<ClassDef *> classes(const char *prefix, int n)
  {
    std::vector<ClassDef *> v;
    for (int i = 0; i < n; i++) v.push_back(klass((QCString(prefix) + (char)('a' + i)).data()));
    return v;
  }
};

TEST_F(ClassDiagramTest, TreesFollowTheVisibleRelations)
{
  ClassDef *a = klass("A"), *b = klass("B"), *c = klass("C"), *d = klass("D"), *anon = klass("@0");
  derive(b, a);          // B : A
  derive(c, b, Private); // C : private B, so A is not shown above C
  derive(c, anon);       // an anonymous base is not visible
  derive(d, c);
  {
    ClassDiagram cd(c);
    EXPECT_EQ(layoutOf(cd.baseTree()), (Layout{{0}, {0}}));
    EXPECT_EQ(labelsOf(cd.baseTree(), 1), std::vector<std::string>{"B"});
    EXPECT_EQ(layoutOf(cd.superTree()), (Layout{{0}, {0}}));
    EXPECT_EQ(cd.baseTree().computeRows(), 2u);
  }
  {
    // In the derived direction a private relation hides nothing.
    ClassDiagram cd(a);
    EXPECT_EQ(layoutOf(cd.baseTree()), (Layout{{0}}));
    EXPECT_EQ(cd.baseTree().computeRows(), 1u);
    EXPECT_EQ(layoutOf(cd.superTree()), (Layout{{0}, {0}, {0}, {0}}));
  }
}

TEST_F(ClassDiagramTest, DiamondShowsTheSharedBaseOncePerPath)
{
  ClassDef *a = klass("A"), *b = klass("B"), *c = klass("C"), *d = klass("D");
  derive(b, a);
  derive(c, a);
  derive(d, b);
  derive(d, c);
  ClassDiagram cd(d);
  // The root centres over its two bases, each over its own A.
  EXPECT_EQ(layoutOf(cd.baseTree()), (Layout{{50}, {0, 100}, {0, 100}}));
  EXPECT_EQ(labelsOf(cd.baseTree(), 2), (std::vector<std::string>{"A", "A"}));
  // Both roots share one x.
  EXPECT_EQ(layoutOf(cd.superTree()), (Layout{{50}}));
}

TEST_F(ClassDiagramTest, CycleIsDrawnOnceAroundAndEnds)
{
  ClassDef *a = klass("A"), *b = klass("B");
  derive(a, b);
  derive(b, a);
  ClassDiagram cd(a);
  ASSERT_EQ(cd.baseTree().count(), 3u);
  EXPECT_EQ(labelsOf(cd.baseTree(), 2), std::vector<std::string>{"A"});
  EXPECT_EQ(cd.superTree().count(), 3u);
  QGString sink;
  FTextStream t(&sink);
  EXPECT_EQ(cd.drawPicture(t, "", false)->getHeight(), 5 * 24 + 4 * 32);
}

TEST_F(ClassDiagramTest, EightItemsMakeTheListRow)
{
  struct Case
  {
    int derived;
    Layout layout;
    uint rows;
  };
  const Case cases[] = {
      {7, Layout{{300}, {0, 100, 200, 300, 400, 500, 600}}, 2},
      // One column right of the root holds the whole stack.
      {8, Layout{{0}, {100, 100, 100, 100, 100, 100, 100, 100}}, 9},
  };
  for (const Case &c : cases)
  {
    ClassDef *root = klass(QCString().sprintf("R%d", c.derived));
    for (ClassDef *d : classes(QCString().sprintf("D%d", c.derived), c.derived)) derive(d, root);
    ClassDiagram cd(root);
    EXPECT_EQ(layoutOf(cd.superTree()), c.layout) << c.derived;
    EXPECT_EQ(cd.superTree().computeRows(), c.rows) << c.derived;
    EXPECT_TRUE(cd.superTree().row(1)->at(0)->isInList() == (c.derived == 8)) << c.derived;
  }
}

TEST_F(ClassDiagramTest, ListRowOfGroupsOfOneAndThree)
{
  // Root R with derived P, Q, S, T; P and S have one child each, Q three and
  // T three: row 2 holds 8 items.
  ClassDef *r = klass("R");
  std::vector<ClassDef *> mid = {klass("P"), klass("Q"), klass("S"), klass("T")};
  for (ClassDef *m : mid) derive(m, r);
  derive(klass("Pa"), mid[0]);
  for (ClassDef *c : classes("Q", 3)) derive(c, mid[1]);
  derive(klass("Sa"), mid[2]);
  for (ClassDef *c : classes("T", 3)) derive(c, mid[3]);
  // Rows beyond the list row are neither counted nor measured.
  ClassDef *deep = klass("Zwidewidewidewidewidewide");
  derive(deep, klass("Qa") /* a fresh class, unrelated */);
  ClassDiagram cd(r);
  const TreeDiagram &t = cd.superTree();
  ASSERT_EQ(t.count(), 3u);
  // Collapsed to 0 100 200 200 300 400 500 500, centred (S moves right over
  // its child, T with it, R over Q and S), then the heads of the groups of
  // three move onto their siblings' column: single children stay under
  // their parent, a group of three shares one column right of its parent.
  EXPECT_EQ(layoutOf(t), (Layout{{200}, {0, 100, 300, 400}, {0, 200, 200, 200, 300, 500, 500, 500}}));
  EXPECT_EQ(t.computeRows(), 2u + 3u);
  uint maxX = 0;
  t.computeExtremes(0, &maxX);
  EXPECT_EQ(maxX, 500u);
}

TEST_F(ClassDiagramTest, DeepDiamondLatticeLaysOutAndStopsAtTheListRow)
{
  // Two classes per level, each deriving from both of the level above:
  // 2^40 paths, of which only the rows up to the list row matter.
  std::vector<ClassDef *> prev = {klass("L0a"), klass("L0b")};
  ClassDef *root = klass("Root");
  derive(root, prev[0]);
  derive(root, prev[1]);
  for (int level = 1; level < 40; level++)
  {
    std::vector<ClassDef *> next = {klass(QCString().sprintf("L%da", level)), klass(QCString().sprintf("L%db", level))};
    for (ClassDef *p : prev)
      for (ClassDef *n : next) derive(p, n);
    prev = next;
  }
  ClassDiagram cd(root);
  const TreeDiagram &t = cd.baseTree();
  // Row 3 holds 8 bases and is the list row; the rows after it are built
  // only as far as the depth-first walk went before a row filled up.
  ASSERT_GE(t.count(), 5u);
  EXPECT_EQ(t.row(3)->count(), 8u);
  EXPECT_TRUE(t.row(3)->at(7)->children().size() == 2);
  EXPECT_TRUE(t.row(3)->at(0)->isInList());
  EXPECT_EQ(t.computeRows(), 3u + 2u);
}

TEST_F(ClassDiagramTest, LabelsCarryTemplateArgumentsAndMayLoseTheirScope)
{
  ClassDef *base = klass("ns::Base"), *foo = klass("ns::Foo");
  derive(foo, base, Public, Normal, "<int>");
  {
    ClassDiagram cd(foo);
    EXPECT_EQ(labelsOf(cd.baseTree(), 1), std::vector<std::string>{"ns::Base<int>"});
  }
  setOption("HIDE_SCOPE_NAMES", true);
  ClassDiagram cd(foo);
  EXPECT_EQ(labelsOf(cd.baseTree(), 1), std::vector<std::string>{"Base<int>"});
}

TEST_F(ClassDiagramTest, OneBasePictureAndItsArea)
{
  ClassDef *base = klass("Base"), *foo = klass("Foo");
  derive(foo, base);
  ClassDiagram cd(foo);
  QGString s;
  FTextStream t(&s);
  std::unique_ptr<Image> img = cd.drawPicture(t, "", true);
  const int w = img->getWidth();
  EXPECT_EQ(w, (int)Image::stringLength("Base") + 12);
  ASSERT_EQ(img->getHeight(), 80);
  EXPECT_EQ(std::string(s.data()),
            "<area href=\"classBase.html\" title=\"A class.\" alt=\"Base\" shape=\"rect\" coords=\"0,0," +
                std::to_string(w) + ",24\"/>\n");
  // Base: tinted fill and border; the root: transparent fill, black border.
  EXPECT_EQ(img->getPixel(0, 0), 3);
  EXPECT_EQ(img->getPixel(1, 1), 2);
  EXPECT_EQ(img->getPixel(0, 56), 1);
  EXPECT_EQ(img->getPixel(1, 57), 0);
  // Public lines in dark blue: the arrow's tip under Base, the line into Foo.
  const int c = w / 2;
  EXPECT_EQ(img->getPixel(c, 24), 6);
  EXPECT_EQ(img->getPixel(c, 50), 6);
  EXPECT_EQ(img->getPixel(c + 3, 30), 0);
}

TEST_F(ClassDiagramTest, BoxStylesFollowTheRelationAndTheClass)
{
  ClassDef *v = klass("V"), *foo = klass("Foo");
  ClassDef *u = klass("U");
  u->setArtificial(TRUE); // shown in the hierarchy, but without a page
  derive(foo, u);
  derive(foo, v, Public, Virtual);
  ClassDiagram cd(foo);
  QGString s;
  FTextStream t(&s);
  std::unique_ptr<Image> img = cd.drawPicture(t, "", true);
  // U, not linkable: grey fill, black border, no area; V's virtual outline
  // breaks every four pixels.
  const int w = (img->getWidth() - 10) / 2;
  EXPECT_EQ(img->getPixel(2, 2), 7);
  EXPECT_EQ(img->getPixel(0, 0), 1);
  EXPECT_EQ(std::string(s.data()).find("classU"), std::string::npos);
  const int vx = w + 10;
  std::string border;
  for (int y = 0; y < 16; y++) border += char('0' + img->getPixel(vx, y));
  EXPECT_EQ(border, "0000333300003333");
  EXPECT_NE(std::string(s.data()).find("href=\"classV.html\""), std::string::npos);
}

TEST_F(ClassDiagramTest, ExternalClassAreaLeadsIntoItsDocumentation)
{
  ClassDef *ext = external("Ext", "classExt"), *foo = klass("Foo");
  derive(foo, ext);
  Lumenta::tagDestinationDict.setAutoDelete(TRUE);
  Lumenta::tagDestinationDict.insert("ext.tag", new QCString("../ext/html"));
  setOption("EXT_LINKS_IN_WINDOW", true);
  ClassDiagram cd(foo);
  QGString s;
  FTextStream t(&s);
  cd.drawPicture(t, "../", true);
  Lumenta::tagDestinationDict.clear();
  EXPECT_EQ(std::string(s.data() ? s.data() : ""),
            "<area target=\"_blank\" lumenta=\"ext.tag:../../ext/html/\" href=\"../../ext/html/classExt.html\" "
            "alt=\"Ext\" shape=\"rect\" coords=\"0,0," +
                std::to_string(Image::stringLength("Foo") + 12) + ",24\"/>\n");
}

TEST_F(ClassDiagramTest, MixedProtectionsStyleEachLineAndTheSharedOne)
{
  ClassDef *root = klass("R"), *a = klass("A"), *b = klass("B");
  derive(a, root, Private);
  derive(b, root, Public);
  ClassDiagram cd(root);
  QGString sink;
  FTextStream t(&sink);
  std::unique_ptr<Image> img = cd.drawPicture(t, "", false);
  const int w = (img->getWidth() - 10) / 2;
  // A's line (rows 40 to 56) dotted in dark red, B's in dark blue; the bus
  // on row 40 takes the public style.
  EXPECT_EQ(img->getPixel(w / 2, 51), 4);
  EXPECT_EQ(img->getPixel(w / 2, 50), 0);
  EXPECT_EQ(img->getPixel(w + 10 + w / 2, 50), 6);
  EXPECT_EQ(img->getPixel(w / 2 + 2, 40), 6);
  EXPECT_EQ(img->getPixel(w / 2 + 3, 40), 6);
}

TEST_F(ClassDiagramTest, StacksCarryChildMarks)
{
  ClassDef *root = klass("R");
  std::vector<ClassDef *> d = classes("D", 9);
  for (ClassDef *c : d) derive(c, root);
  derive(klass("E"), d[0]);
  ClassDiagram cd(root);
  QGString sink;
  FTextStream t(&sink);
  std::unique_ptr<Image> img = cd.drawPicture(t, "", false);
  const TreeDiagram &st = cd.superTree();
  ASSERT_EQ(st.computeRows(), 10u);
  EXPECT_EQ(img->getHeight(), 10 * 24 + 9 * 32);
  const int w = (img->getWidth() - 10) / 2;
  // The first derived class stands next to the root's row, one column right,
  // its mark in the lower right corner.
  const int x = w + 10, y = 56;
  EXPECT_EQ(img->getPixel(x + w - 2, y + 24 - 2), 3);
  EXPECT_EQ(img->getPixel(x + w - 6, y + 24 - 2), 3);
  // The second one has no mark.
  EXPECT_EQ(img->getPixel(x + w - 2, y + 56 + 24 - 2), 2);
  // The spine under the root's centre, a plain line to each box.
  EXPECT_EQ(img->getPixel(w / 2, y + 12 + 56), 6);
  EXPECT_EQ(img->getPixel(w / 2 + 5, y + 12 + 56), 6);
}

TEST_F(ClassDiagramTest, DepthLimitCutsBothTreesAndMarksTheCutBoxes)
{
  // C0 <- C1 <- ... <- C9, drawn for C5: five bases above it, four derived
  // classes below.
  std::vector<ClassDef *> c;
  for (int i = 0; i < 10; i++) c.push_back(klass(QCString().sprintf("C%d", i)));
  for (int i = 1; i < 10; i++) derive(c[i], c[i - 1]);
  struct Case
  {
    int maxDepth;
    uint baseRows, superRows;
    bool baseCut, superCut; // the farthest box carries the mark
  };
  const Case cases[] = {
      {0, 6, 5, false, false},                            // no limit
      {2, 3, 3, true, true},      {4, 5, 5, true, false}, // C9 has nothing below to leave out
      {5, 6, 5, false, false},                            // nor C0 above
      {1000, 6, 5, false, false},
  };
  for (const Case &k : cases)
  {
    Config_getInt("MAX_DOT_GRAPH_DEPTH") = k.maxDepth;
    Config::optionsChanged();
    ClassDiagram cd(c[5]);
    const TreeDiagram &bt = cd.baseTree(), &st = cd.superTree();
    ASSERT_EQ(bt.count(), k.baseRows) << k.maxDepth;
    ASSERT_EQ(st.count(), k.superRows) << k.maxDepth;
    EXPECT_EQ(bt.computeRows(), k.baseRows);
    EXPECT_EQ(bt.row(k.baseRows - 1)->at(0)->isTruncated(), k.baseCut) << k.maxDepth;
    EXPECT_EQ(st.row(k.superRows - 1)->at(0)->isTruncated(), k.superCut) << k.maxDepth;
    for (uint r = 0; r + 1 < k.baseRows; r++) EXPECT_FALSE(bt.row(r)->at(0)->isTruncated());
    QGString sink;
    FTextStream t(&sink);
    std::unique_ptr<Image> img = cd.drawPicture(t, "", false);
    const uint rows = k.baseRows + k.superRows - 1;
    EXPECT_EQ(img->getHeight(), rows * 24 + (rows - 1) * 32) << k.maxDepth;
    if (k.maxDepth != 2) continue;
    // The mark sits in the lower right corner of the top and bottom boxes;
    // the boxes between carry none.
    const int w = img->getWidth();
    EXPECT_EQ(img->getPixel(w - 2, 24 - 2), 3);
    EXPECT_EQ(img->getPixel(w - 2, 56 + 24 - 2), 2);
    EXPECT_EQ(img->getPixel(w - 2, 4 * 56 + 24 - 2), 3);
  }
  // The graphs' node limit bounds the depth too: a tree deeper than it has
  // more boxes than a graph may draw.
  Config_getInt("MAX_DOT_GRAPH_DEPTH") = 0;
  Config::optionsChanged();
  const int nodes = Config_getInt("DOT_GRAPH_MAX_NODES");
  Config_getInt("DOT_GRAPH_MAX_NODES") = 3;
  Config::optionsChanged();
  ClassDiagram cd(c[5]);
  EXPECT_EQ(cd.baseTree().count(), 4u);
  EXPECT_EQ(cd.superTree().count(), 4u);
  EXPECT_TRUE(cd.baseTree().row(3)->at(0)->isTruncated());
  EXPECT_TRUE(cd.superTree().row(3)->at(0)->isTruncated());
  Config_getInt("DOT_GRAPH_MAX_NODES") = nodes;
  Config::optionsChanged();
}

//----------------------------------------------------------------------------
// The EPS figure

class ClassDiagramFigureTest : public ClassDiagramTest
{
protected:
  void SetUp() override
  {
    ClassDiagramTest::SetUp();
    Config_getBool("USE_PDFLATEX") = false;
    Config::optionsChanged();
    char tmpl[] = "/tmp/diagram_testXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    m_dir = tmpl;
  }
  void TearDown() override
  {
    if (system(("rm -rf '" + m_dir + "'").c_str()) != 0) ADD_FAILURE() << "cleanup";
    ClassDiagramTest::TearDown();
  }
  //! Writes the figure of `root`; returns the EPS text, the page text in `page`.
  std::string figure(ClassDef *root, std::string *page = 0)
  {
    ClassDiagram cd(root);
    QGString s;
    FTextStream t(&s);
    cd.writeFigure(t, m_dir.c_str(), "fig");
    if (page) *page = s.data() ? s.data() : "";
    std::ifstream in(m_dir + "/fig.eps");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  //! The lines after `marker`.
  static std::string after(const std::string &eps, const char *marker)
  {
    size_t p = eps.find(marker);
    return p == std::string::npos ? std::string() : eps.substr(p + strlen(marker));
  }
  std::string m_dir;
};

TEST_F(ClassDiagramFigureTest, OneBaseFigureAndItsProgram)
{
  ClassDef *base = klass("Base"), *foo = klass("Foo");
  derive(foo, base);
  std::string page;
  const std::string eps = figure(foo, &page);
  EXPECT_EQ(page, "\\begin{figure}[H]\n\\begin{center}\n\\leavevmode\n\\includegraphics[height=2.000000cm]{fig}\n"
                  "\\end{center}\n\\end{figure}\n");
  EXPECT_EQ(eps.compare(0, 24, "%!PS-Adobe-2.0 EPSF-2.0\n"), 0);
  EXPECT_NE(eps.find("\n/rows 2 def\n/cols 1 def\n"), std::string::npos);
  EXPECT_NE(eps.find("\n(Foo) cw\n(Base) cw\n/boxwidth"), std::string::npos);
  EXPECT_EQ(after(eps, "% ----- classes -----\n\n"),
            " (Foo) 0.000000 0.000000 box\n (Base) 0.000000 1.000000 box\n\n% ----- relations -----\n\n"
            "solid\n0 0.000000 0.000000 out\nsolid\n1 0.000000 1.000000 in\n");
}

TEST_F(ClassDiagramFigureTest, VirtualBasesMarksAndProtections)
{
  ClassDef *root = klass("R"), *v = klass("V"), *pub = klass("A"), *priv = klass("B");
  derive(root, v, Public, Virtual);
  derive(pub, root, Public);
  derive(priv, root, Private);
  const std::string eps = figure(root);
  EXPECT_NE(eps.find("\ndashed\n (V) 0.500000 2.000000 box\nsolid\n"), std::string::npos) << eps;
  // The root's line and the bus take the least restrictive protection; each
  // derived class's line its own.
  const std::string rel = after(eps, "% ----- relations -----\n\n");
  EXPECT_NE(rel.find("solid\n1 0.500000 0.250000 out\nsolid\n0.000000 1.000000 1.000000 conn\n"), std::string::npos)
      << rel;
  EXPECT_NE(rel.find("solid\n0 0.000000 0.750000 in\ndotted\n0 1.000000 0.750000 in\n"), std::string::npos) << rel;

  // Nine derived classes stack; one with a derived class of its own is marked.
  ClassDef *r9 = klass("S");
  std::vector<ClassDef *> d = classes("D", 9);
  for (ClassDef *c : d) derive(c, r9);
  derive(klass("E"), d[0]);
  const std::string stack = figure(r9);
  EXPECT_NE(stack.find(" (Da) 1.000000 8.000000 box\n1.000000 8.000000 mark\n (Db) 1.000000 7.000000 box\n"),
            std::string::npos)
      << stack;
}

TEST_F(ClassDiagramFigureTest, DepthLimitMarksTheCutBoxes)
{
  ClassDef *a = klass("A"), *b = klass("B"), *root = klass("R"), *d = klass("D"), *e = klass("E");
  derive(b, a);
  derive(root, b);
  derive(d, root);
  derive(e, d);
  Config_getInt("MAX_DOT_GRAPH_DEPTH") = 1;
  Config::optionsChanged();
  const std::string eps = figure(root);
  EXPECT_NE(eps.find("\n/rows 3 def\n"), std::string::npos) << eps;
  EXPECT_NE(eps.find(" (B) 0.000000 2.000000 box\n0.000000 2.000000 mark\n"), std::string::npos) << eps;
  EXPECT_NE(eps.find(" (D) 0.000000 0.000000 box\n0.000000 0.000000 mark\n"), std::string::npos) << eps;
  EXPECT_EQ(eps.find("(A)"), std::string::npos) << eps;
  EXPECT_EQ(eps.find("(E)"), std::string::npos) << eps;
}

TEST_F(ClassDiagramFigureTest, HeightRuleAndEscapedLabels)
{
  // Twenty box rows: 12 cm high.
  ClassDef *prev = klass("C00");
  ClassDef *root = prev;
  for (int i = 1; i < 20; i++)
  {
    ClassDef *b = klass(QCString().sprintf("C%02d", i));
    derive(prev, b);
    prev = b;
  }
  std::string page;
  figure(root, &page);
  EXPECT_NE(page.find("[height=12.000000cm]"), std::string::npos) << page;

  // Wide at 2 cm: the height shrinks until the width is 14 cm.
  ClassDef *w = klass("W");
  for (ClassDef *c : classes("AVeryLongDerivedClassName", 7)) derive(c, w);
  figure(w, &page);
  const double h = atof(page.substr(page.find("height=") + 7).c_str());
  EXPECT_GT(h, 0.5);
  EXPECT_LT(h, 2.0);

  // A label with a backslash and an unbalanced parenthesis stays a string.
  ClassDef *odd = klass("Odd"), *t = klass("T");
  derive(odd, t, Public, Normal, "<(\\>");
  const std::string eps = figure(odd);
  EXPECT_NE(eps.find("\n(T<\\(\\\\>) cw\n"), std::string::npos) << eps;
  EXPECT_NE(eps.find(" (T<\\(\\\\>) 0.000000 1.000000 box\n"), std::string::npos) << eps;
  if (system("command -v gs >/dev/null 2>&1") != 0)
  {
    std::cout << "ghostscript is not installed: the figure is not rendered\n";
    return;
  }
  const std::string cmd = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox '" + m_dir + "/fig.eps' >/dev/null 2>&1";
  EXPECT_EQ(system(cmd.c_str()), 0);
}

//! The number after `key` in `text`, from `from` on; -1 when absent.
double numberAfter(const std::string &text, const std::string &key, size_t from = 0)
{
  size_t p = text.find(key, from);
  return p == std::string::npos ? -1 : atof(text.c_str() + p + key.size());
}

TEST_F(ClassDiagramFigureTest, PdfFormDrawnAsTheProgramDraws)
{
  Config_getBool("USE_PDFLATEX") = true;
  Config::optionsChanged();
  ClassDef *base = klass("Base"), *foo = klass("Foo"), *v = klass("V"), *t = klass("T"), *odd = klass("Odd");
  derive(foo, base);
  derive(foo, v, Public, Virtual);
  derive(foo, t, Public, Normal, "<(\\>\xe9");
  derive(odd, foo, Private);
  const std::string eps = figure(foo);
  EXPECT_EQ(queuedEpsToPdfCount(), 0u) << "a converter was queued";
  std::ifstream in(m_dir + "/fig.pdf", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string pdf = ss.str();
  ASSERT_EQ(pdf.compare(0, 9, "%PDF-1.4\n"), 0) << pdf;
  EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");

  // The cross-reference table points at each object, the stream's length
  // is its own, and the page is the EPS figure's bounding box.
  const size_t xref = static_cast<size_t>(numberAfter(pdf, "startxref\n"));
  ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
  for (int k = 1; k <= 5; k++)
  {
    const size_t entry = xref + strlen("xref\n0 6\n") + 20 * static_cast<size_t>(k);
    const size_t at = static_cast<size_t>(atol(pdf.c_str() + entry));
    const std::string head = std::to_string(k) + " 0 obj\n";
    EXPECT_EQ(pdf.compare(at, head.size(), head), 0) << k;
  }
  const size_t body = pdf.find("stream\n") + 7;
  EXPECT_EQ(static_cast<double>(pdf.find("endstream") - body), numberAfter(pdf, "/Length "));
  const double height = numberAfter(eps, "%%BoundingBox: 0 0 500 ");
  EXPECT_NEAR(numberAfter(pdf, "/MediaBox [0 0 500 "), height, 0.005);

  // The boxes: one outline and label each, the widest label ten units
  // (the margin) from its box's left side, every label 14 above its box's
  // bottom; the virtual base dashed; labels escaped as PDF strings.
  size_t boxes = 0;
  for (size_t p = pdf.find(" re S\n"); p != std::string::npos; p = pdf.find(" re S\n", p + 1)) boxes++;
  EXPECT_EQ(boxes, 5u);
  const size_t baseLabel = pdf.find("(Base) Tj");
  ASSERT_NE(baseLabel, std::string::npos) << pdf;
  const size_t box = pdf.rfind("q 2 w ", baseLabel);
  const double x = numberAfter(pdf, "q 2 w ", box);
  const double y = atof(pdf.c_str() + pdf.find(' ', box + 6));
  const double width = atof(pdf.c_str() + pdf.find(' ', pdf.find(' ', box + 6) + 1));
  const double tx = numberAfter(pdf, "Tf ", box);
  const double ty = atof(pdf.c_str() + pdf.find(' ', pdf.find("Tf ", box) + 3));
  // "Base" in Times-Roman at 24 is 46.656 wide; the template's label is
  // wider.
  EXPECT_GT(width, 46.656 + 20);
  EXPECT_NEAR(ty - y, 14, 0.002);
  EXPECT_GT(tx - x, 10);
  EXPECT_NE(pdf.find("[5] 0 d\nq 2 w "), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("(T<\\(\\\\>\\351) Tj"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("(Odd) Tj"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("/BaseFont /Times-Roman"), std::string::npos);
  if (system("command -v qpdf >/dev/null 2>&1") == 0)
  {
    EXPECT_EQ(system(("qpdf --check '" + m_dir + "/fig.pdf' >/dev/null 2>&1").c_str()), 0);
  }

  // Without another label wider than "Base", its text starts at the margin.
  ClassDef *a = klass("Aaa"), *b = klass("Bbbbbbb");
  derive(a, b);
  figure(a);
  std::ifstream in2(m_dir + "/fig.pdf", std::ios::binary);
  std::stringstream ss2;
  ss2 << in2.rdbuf();
  const std::string pdf2 = ss2.str();
  const size_t wide = pdf2.rfind("q 2 w ", pdf2.find("(Bbbbbbb) Tj"));
  EXPECT_NEAR(numberAfter(pdf2, "Tf ", wide) - numberAfter(pdf2, "q 2 w ", wide), 10, 0.002) << pdf2;
}

} // namespace
