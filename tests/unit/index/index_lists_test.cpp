#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index/index.h"
#include "doc/indexintf.h"
#include "model/lumenta.h"
#include "output/layout.h"
#include "output/outputlist.h"
#include "index_fixture.h"
#include "output/recording_generator.h"
#include "testsupport/classdef_support.h"
#include "testsupport/recording_index.h"

namespace
{

using Lines = std::vector<std::string>;

class ListIndexTest : public IndexOutputTest<ClassModelTest>
{
protected:
  void SetUp() override
  {
    IndexOutputTest::SetUp();
    Lumenta::classSDict = new ClassSDict(17);
    Lumenta::namespaceSDict = new NamespaceSDict(17);
    LayoutDocManager::instance().init();
  }
  void TearDown() override
  {
    EXPECT_TRUE(Lumenta::indexList->isEnabled());
    drop(Lumenta::classSDict);
    drop(Lumenta::namespaceSDict);
    IndexOutputTest::TearDown();
  }
  NamespaceDef *ns(const char *name, bool documented)
  {
    NamespaceDef *nd = own(new NamespaceDef("a.h", 1, 1, name));
    if (documented) nd->setBriefDescription("A namespace.", "a.h", 1);
    nd->setOuterScope(Lumenta::globalScope);
    Lumenta::namespaceSDict->append(name, nd);
    return nd;
  }
  ClassDef *listed(const char *name, Definition *scope = 0)
  {
    ClassDef *cd = klass(name);
    Lumenta::classSDict->append(name, cd);
    if (scope)
    {
      cd->setOuterScope(scope);
      scope->addInnerCompound(cd);
    }
    else
      cd->setOuterScope(Lumenta::globalScope);
    return cd;
  }
  // Help-index item names with "  " per level.
  Lines outline() const
  {
    Lines result;
    int depth = 0;
    for (const std::string &l : m_index)
    {
      if (l == "idx: incContentsDepth()")
        depth++;
      else if (l == "idx: decContentsDepth()")
        depth--;
      else
      {
        size_t q = l.find('"');
        result.push_back(std::string(2 * depth, ' ') + l.substr(q + 1, l.find('"', q + 1) - q - 1));
      }
    }
    EXPECT_EQ(0, depth);
    return result;
  }
  std::string htmlText() const
  {
    std::string s;
    for (const std::string &l : html->calls("writeString(")) s += l;
    return s;
  }
};

TEST_F(ListIndexTest, ClassListNestsClassesUnderScopesAndSkipsAnonymousOnes)
{
  NamespaceDef *undocumented = ns("geo", false);
  listed("Point", undocumented);
  NamespaceDef *anon = ns("@0", true);
  listed("Hidden", anon);
  ClassDef *outer = listed("Outer");
  listed("Inner", outer);
  listed("Plain");
  countDataStructures();
  ASSERT_EQ(5, annotatedClasses);
  writeAnnotatedIndex(ol);
  // Inner enters through Outer's members, not from the list walk.
  EXPECT_EQ((Lines{"Class List", "  geo", "    Point", "  Outer", "    Inner", "  Plain"}), outline());
  EXPECT_EQ(std::string::npos, htmlText().find("Hidden"));
  EXPECT_NE(std::string::npos, htmlText().find("<table class=\"directory\">"));
  // The printed list shows every listed class once, in dictionary order.
  EXPECT_EQ(5u, latex->calls("writeObjectLink(").size());
  EXPECT_TRUE(html->calls("writeObjectLink(").empty());
}

TEST_F(ListIndexTest, NamespaceListLeavesOutNamespacesWithOnlyClasses)
{
  NamespaceDef *withClass = ns("geo", false);
  listed("Point", withClass);
  ns("util", true);
  countDataStructures();
  ASSERT_EQ(1, documentedNamespaces);
  writeNamespaceIndex(ol);
  EXPECT_EQ((Lines{"Namespace List", "  util"}), outline());
  EXPECT_EQ(1u, latex->calls("writeObjectLink(").size());
  EXPECT_EQ(1u, html->calls("startFile(\"namespaces\"").size());
}

TEST_F(ListIndexTest, NothingListedNoPages)
{
  writeAnnotatedIndex(ol);
  writeNamespaceIndex(ol);
  EXPECT_TRUE(html->log.empty());
  EXPECT_TRUE(m_index.empty());
}

TEST_F(ListIndexTest, DiamondExpandsTheSharedClassUnderItsFirstParentOnly)
{
  ClassDef *a = listed("A");
  ClassDef *b = listed("B");
  ClassDef *c = listed("C");
  ClassDef *d = listed("D");
  ClassDef *e = listed("E");
  auto derive = [](ClassDef *derived, ClassDef *base) {
    derived->insertBaseClass(base, base->name(), Public, Normal);
    base->insertSubClass(derived, Public, Normal);
  };
  derive(b, a);
  derive(c, a);
  derive(d, b);
  derive(d, c);
  derive(e, d);
  countDataStructures();
  ASSERT_EQ(1, hierarchyClasses);
  writeHierarchicalIndex(ol);
  EXPECT_EQ((Lines{"Class Hierarchy", "  A", "    B", "      D", "        E", "    C", "      D"}), outline());
  // The printed list has the same shape: A B D E C D.
  EXPECT_EQ(6u, latex->calls("startIndexItem(").size());
  EXPECT_EQ(1u, html->calls("startFile(\"hierarchy\"").size());
  EXPECT_TRUE(html->calls("startIndexItem(").empty());
  EXPECT_NE(std::string::npos, htmlText().find("<table class=\"directory\">"));
}

TEST_F(ListIndexTest, NoDerivedClassesNoHierarchy)
{
  listed("A");
  listed("B");
  countDataStructures();
  EXPECT_EQ(0, hierarchyClasses);
  writeHierarchicalIndex(ol);
  EXPECT_TRUE(html->log.empty());
  EXPECT_TRUE(m_index.empty());
}

TEST(LetterToLabelTest, Table)
{
  struct Case
  {
    char letter;
    const char *label;
  };
  const Case cases[] = {{'F', "F"}, {'7', "7"}, {'_', "_"}, {':', "0x3a"}, {'~', "0x7e"}, {' ', "0x20"}};
  for (const Case &c : cases) EXPECT_EQ(std::string(c.label), std::string(letterToLabel(c.letter).data())) << c.letter;
  // a letter beyond ASCII is the whole character, in UTF-8
  EXPECT_EQ(std::string("\xc3\x84"), std::string(letterToLabel(0xc4).data()));
  EXPECT_EQ(std::string("\xe4\xb8\xad"), std::string(letterToLabel(0x4e2d).data()));
}

class AlphaIndexTest : public ListIndexTest
{
protected:
  // The alphabetical page's table rows, one string each.
  Lines tableRows()
  {
    html->clearLog();
    countDataStructures();
    writeAlphabeticalIndex(ol);
    std::string text;
    for (const std::string &l : html->log)
    {
      if (l.compare(0, 13, "writeString(\"") == 0)
        text += l.substr(13, l.size() - 15);
      else if (l.compare(0, 16, "writeObjectLink(") == 0)
        text += "[" + l.substr(l.rfind(", \"") + 3, l.size() - l.rfind(", \"") - 5) + "]";
    }
    // Rows end in "</tr>" and a line end; the header cell's inner table
    // does not.
    Lines rows;
    size_t end = text.rfind("</table>\n");
    for (size_t p = text.find("<tr>"), q; p != std::string::npos && p < end; p = q + 6)
    {
      q = text.find("</tr>\n", p);
      if (q == std::string::npos) break;
      rows.push_back(text.substr(p, q - p));
    }
    m_text = text;
    return rows;
  }
  std::string m_text;
};

TEST_F(AlphaIndexTest, OneColumnOneClassEndsWithASingleEmptyCell)
{
  Config_getInt("COLS_IN_ALPHA_INDEX") = 1;
  Config::optionsChanged();
  listed("Foo");
  Lines rows = tableRows();
  ASSERT_EQ(4u, rows.size()) << m_text;
  EXPECT_NE(std::string::npos, rows[0].find("<a name=\"letter_F\"></a>"));
  EXPECT_EQ("<tr>", rows[1]); // covered by the header's second row
  EXPECT_NE(std::string::npos, rows[2].find("[Foo]"));
  EXPECT_EQ("<tr><td></td>", rows[3]);
  EXPECT_NE(std::string::npos, m_text.find("<a class=\"qindex\" href=\"#letter_F\">F</a>"));
}

TEST_F(AlphaIndexTest, IgnoredPrefixDecidesLetterAndOrder)
{
  Config_getList("IGNORE_PREFIX").append("Q");
  Config::optionsChanged();
  resetUtilState();
  Config_getInt("COLS_IN_ALPHA_INDEX") = 1;
  Config::optionsChanged();
  for (const char *name : {"QWidget", "Queue", "Q", "Apricot", "apple", "Beta"}) listed(name);
  tableRows();
  std::string order;
  for (size_t p = m_text.find('['); p != std::string::npos; p = m_text.find('[', p + 1))
    order += m_text.substr(p + 1, m_text.find(']', p) - p - 1) + " ";
  EXPECT_EQ("apple Apricot Beta Q Queue QWidget ", order) << m_text;
  for (const char *anchor : {"letter_A", "letter_B", "letter_Q", "letter_U", "letter_W"})
    EXPECT_NE(std::string::npos, m_text.find(std::string("<a name=\"") + anchor + "\">")) << anchor;
  // Queue under U, QWidget under W.
  EXPECT_LT(m_text.find("letter_U\"></a>"), m_text.find("[Queue]"));
  EXPECT_LT(m_text.find("[Queue]"), m_text.find("letter_W\"></a>"));
}

TEST_F(AlphaIndexTest, LetterBeyondAsciiIsTheWholeCharacter)
{
  // Ä and Ö share their first byte: each is a letter of its own.
  for (const char *name : {"\xc3\x96l", "Zed", "\xc3\x84rger"}) listed(name);
  tableRows();
  for (const char *letter : {"Z", "\xc3\x84", "\xc3\x96"})
  {
    std::string l(letter);
    EXPECT_NE(std::string::npos, m_text.find("<a name=\"letter_" + l + "\"></a>")) << l << m_text;
    EXPECT_NE(std::string::npos, m_text.find("href=\"#letter_" + l + "\">" + l + "</a>")) << l;
  }
  EXPECT_LT(m_text.find("[Zed]"), m_text.find("[\xc3\x84rger]"));
  EXPECT_LT(m_text.find("[\xc3\x84rger]"), m_text.find("[\xc3\x96l]"));
}

TEST_F(AlphaIndexTest, EqualSortKeysEndInReverseDictionaryOrder)
{
  Config_getList("IGNORE_PREFIX").append("Q");
  Config::optionsChanged();
  resetUtilState();
  Config_getInt("COLS_IN_ALPHA_INDEX") = 1;
  Config::optionsChanged();
  for (const char *name : {"QFoo", "Foo", "foo2", "Fa"}) listed(name);
  tableRows();
  EXPECT_LT(m_text.find("[Fa]"), m_text.find("[Foo]"));
  EXPECT_LT(m_text.find("[Foo]"), m_text.find("[QFoo]"));
  EXPECT_LT(m_text.find("[QFoo]"), m_text.find("[foo2]"));
}

TEST_F(AlphaIndexTest, HeaderStaysAboveItsFirstClassAcrossColumns)
{
  Config_getInt("COLS_IN_ALPHA_INDEX") = 2;
  Config::optionsChanged();
  for (const char *name : {"Aa", "Ab", "Ba", "Bb"}) listed(name);
  Lines rows = tableRows();
  // 2 headers * 2 + 4 classes = 8 items, 4 rows per column: A fills the
  // first column, B starts the second at the top.
  ASSERT_GE(rows.size(), 4u) << m_text;
  EXPECT_NE(std::string::npos, rows[0].find("letter_A"));
  EXPECT_NE(std::string::npos, rows[0].find("letter_B"));
  EXPECT_NE(std::string::npos, rows[2].find("[Aa]"));
  EXPECT_NE(std::string::npos, rows[2].find("[Ba]"));
}

} // namespace
