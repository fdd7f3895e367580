// The dependency graph of a directory: which directories are drawn, in
// which boxes, which dependencies become edges, the relations they link to,
// and names that would break the dot text.
#include <gtest/gtest.h>

#include <string>

#include "qgstring.h"
#include "base/ftextstream.h"
#include "graph/dot.h"
#include "model/dirdef.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "testsupport/classdef_support.h"

namespace
{

std::string txt(const QCString &s) { return s.data() ? std::string(s.data(), s.length()) : std::string(); }

class DotDirDepsTest : public ClassModelTest
{
protected:
  void SetUp() override
  {
    ClassModelTest::SetUp();
    Config::optionsChanged();
    resetReNumbering();
    Lumenta::dirRelations.setAutoDelete(TRUE);
    setOption("FULL_PATH_NAMES", false); // short names are the last component
  }
  void TearDown() override
  {
    Lumenta::dirRelations.clear();
    Config::optionsChanged();
    resetReNumbering();
    ClassModelTest::TearDown();
  }
  DirDef *dir(const char *path, DirDef *parent = 0)
  {
    DirDef *d = own(new DirDef(path));
    if (parent) parent->addSubDir(d);
    return d;
  }
  FileDef *file(const char *path, const char *name) { return own(new FileDef(path, name)); }
  static std::string graphOf(DirDef *d)
  {
    QGString buf;
    {
      FTextStream t(&buf);
      writeDotDirDepGraph(t, d);
    }
    return buf.data() ? std::string(buf.data()) : std::string();
  }
  static std::string base(DirDef *d) { return txt(d->getOutputFileBase()); }
};

TEST_F(DotDirDepsTest, DrawnDirectoriesAndEdges)
{
  DirDef *src = dir("/p/src/"), *app = dir("/p/src/app/", src), *gui = dir("/p/src/app/gui/", app);
  DirDef *util = dir("/p/src/util/", src), *deep = dir("/p/src/util/deep/", util);
  FileDef *g1 = file("/p/src/app/gui/", "w.cpp"), *g2 = file("/p/src/app/gui/", "v.cpp");
  FileDef *u = file("/p/src/util/", "u.h"), *a = file("/p/src/app/", "a.h");
  gui->addUsesDependency(util, g1, u, FALSE);
  gui->addUsesDependency(util, g2, u, FALSE);
  gui->addUsesDependency(app, g1, a, FALSE); // its parent: never drawn
  (void)deep;

  std::string text = graphOf(gui);
  // The parent's cluster, the directory alone in a filled box.
  EXPECT_NE(text.find("  subgraph cluster" + base(app) +
                      " {\n    graph [ bgcolor=\"#ddddee\", pencolor=\"black\", "
                      "label=\"app\" "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("  " + base(gui) + " [shape=box, label=\"gui\", style=\"filled\", fillcolor=\"#eeeeff\","),
            std::string::npos);
  // util sits beside app, the ancestor: drawn, red for its sub-directory.
  EXPECT_NE(text.find("  " + base(util) +
                      " [shape=box label=\"util\" fillcolor=\"white\" style=\"filled\" "
                      "color=\"red\" URL=\"" +
                      base(util) + ".html\"];\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("  " + base(app) + " [shape=box"), std::string::npos);
  QCString rel;
  rel.sprintf("dir_%06d_%06d", gui->dirCount(), util->dirCount());
  EXPECT_NE(text.find("  " + base(gui) + "->" + base(util) + " [headlabel=\"2\", labeldistance=1.5 headhref=\"" +
                      txt(rel) + ".html\"];\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.substr(text.size() - 2), "}\n");
  ASSERT_NE(Lumenta::dirRelations.find(rel), nullptr);
  EXPECT_EQ(Lumenta::dirRelations.find(rel)->source(), gui);
  uint relations = Lumenta::dirRelations.count();
  graphOf(gui);
  EXPECT_EQ(Lumenta::dirRelations.count(), relations); // entered once

  // From src: its sub-directories in its cluster; app's inherited use of
  // util is drawn between the two, src's own inherited uses are not.
  text = graphOf(src);
  EXPECT_NE(text.find("    " + base(app) + " [shape=box label=\"app\" color=\"red\""), std::string::npos) << text;
  EXPECT_NE(text.find("    " + base(util) + " [shape=box label=\"util\" color=\"red\""), std::string::npos);
  EXPECT_NE(text.find("  " + base(app) + "->" + base(util) + " [headlabel=\"2\""), std::string::npos) << text;
  EXPECT_EQ(text.find("  " + base(src) + "->"), std::string::npos);
}

TEST_F(DotDirDepsTest, QuotesInNamesStayInsideTheirValues)
{
  DirDef *top = dir("/p/a\"b/"), *sub = dir("/p/a\"b/c\\/", top);
  std::string text = graphOf(sub);
  EXPECT_NE(text.find("label=\"a\\\"b\" fontname"), std::string::npos) << text;
  EXPECT_NE(text.find("label=\"c\\\\\", style"), std::string::npos) << text;
  EXPECT_EQ(text.substr(0, text.find('\n')), "digraph \"c\\\\\" {");
}

} // namespace
