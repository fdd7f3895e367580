// The UML box of a class node: its attribute and operation compartments,
// the limit on their length and the names its edges already show.
#include <gtest/gtest.h>

#include <string>

#include "qgstring.h"
#include "base/ftextstream.h"
#include "graph/dot.h"
#include "testsupport/classdef_support.h"

namespace
{

// Builds small class models, wraps a class in a DotNode and compares the label that writeBox
// produces for a collaboration graph. label() does the wrapping and cuts the label out of the
// written text; attributes() spells out the expected attribute lines. Options and node numbering
// are global, so both are reset before and after each test.
class DotUmlTest : public ClassModelTest
{
protected:
  void SetUp() override
  {
    ClassModelTest::SetUp();
    Config::optionsChanged();
    resetReNumbering();
    Config_getBool("UML_LOOK") = true;
    Config::optionsChanged();
  }
  void TearDown() override
  {
    Config::optionsChanged();
    resetReNumbering();
    ClassModelTest::TearDown();
  }
  //! The label of the class's box, with an edge labelled `edgeLabel`.
  std::string label(ClassDef *cd, const char *edgeLabel = 0)
  {
    DotNode node(1, cd->name(), 0, 0, FALSE, cd);
    DotNode other(2, "O", 0, 0);
    if (edgeLabel) node.addChild(&other, EdgeInfo::Purple, EdgeInfo::Dashed, edgeLabel);
    QGString buf;
    {
      // The stream lives in its own block, so it is gone before `buf` is read.
      FTextStream t(&buf);
      node.writeBox(t, DotNode::Collaboration, BITMAP, FALSE, FALSE);
    }
    std::string box = buf.data() ? buf.data() : "";
    // 7 is the length of label=", so the text starts right behind the opening quote and ends
    // before the height attribute.
    size_t start = box.find("label=\"") + 7;
    return box.substr(start, box.find("\",height") - start);
  }
  std::string attributes(int n, const char *prefix = "+ a")
  {
    std::string s;
    for (int i = 0; i < n; i++) s += prefix + std::to_string(i) + "\\l";
    return s;
  }
};

TEST_F(DotUmlTest, CompartmentsAndTheirLimit)
{
  Config_getInt("UML_LIMIT_NUM_FIELDS") = 10;
  Config::optionsChanged();
  ClassDef *empty = klass("E");
  EXPECT_EQ(label(empty), "{E\\n||}");

  ClassDef *c16 = klass("C16");
  for (int i = 0; i < 16; i++) add(c16, ("a" + std::to_string(i)).c_str(), "", MemberType_Variable);
  add(c16, "run", "()");
  EXPECT_EQ(label(c16), "{C16\\n|" + attributes(10) + "and 6 more...\\l|+ run()\\l}");

  // With a limit of 10, 15 attributes are still shown whole, while 16 are cut to 10 and "6 more".
  ClassDef *c15 = klass("C15");
  for (int i = 0; i < 15; i++) add(c15, ("a" + std::to_string(i)).c_str(), "", MemberType_Variable);
  EXPECT_EQ(label(c15), "{C15\\n|" + attributes(15) + "|}");

  Config::optionsChanged();
  resetReNumbering();
  Config_getBool("UML_LOOK") = true;
  // A limit of 0 means no limit: all 16 appear.
  Config_getInt("UML_LIMIT_NUM_FIELDS") = 0;
  Config::optionsChanged();
  EXPECT_EQ(label(c16), "{C16\\n|" + attributes(16) + "|+ run()\\l}");
}

// A member an edge label names is not repeated among the attributes.
TEST_F(DotUmlTest, EdgeLabelsHideTheirAttributes)
{
  ClassDef *cd = klass("C");
  add(cd, "m_a", "", MemberType_Variable);
  add(cd, "m_b", "", MemberType_Variable, Protected);
  add(cd, "m_a", "()");
  // Each line of the edge label is matched by name without its sign, so "-m_a" hides the public "+
  // m_a". The operation of the same name stays.
  EXPECT_EQ(label(cd, "-m_a\n#other"), "{C\\n|# m_b\\l|+ m_a()\\l}");
  EXPECT_EQ(label(cd), "{C\\n|+ m_a\\l# m_b\\l|+ m_a()\\l}");
}

} // namespace
