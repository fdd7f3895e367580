/*
 * Checks what addMembersToIndex() reports to the help index for a class and its members. The
 * fixture swaps the global index list for one holding a recorder, which turns index calls into
 * text lines in m_index. A test builds a class with klass(), gives it members, calls enter() and
 * compares those lines with expected text. Options and index state are globals, so they are reset
 * around a test and between cases that change options.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index/index.h"
#include "doc/indexintf.h"
#include "model/lumenta.h"
#include "output/layout.h"
#include "testsupport/classdef_support.h"
#include "testsupport/recording_index.h"

namespace
{

using Lines = std::vector<std::string>;

class MemberHelpIndexTest : public ClassModelTest
{
protected:
  void SetUp() override
  {
    // Option values are cached when first read; without dropping them here, a value read by one
    // test could still hold in the next.
    Config::optionsChanged();
    ClassModelTest::SetUp();
    resetIndexState();
    m_savedIndexList = Lumenta::indexList;
    Lumenta::indexList = new IndexList;
    Lumenta::indexList->addIndex(new RecordingIndex("idx", m_index));
    LayoutDocManager::instance().init();
  }
  void TearDown() override
  {
    // The test's own list is deleted while the global still points to it; restoring the saved
    // pointer first would lose it.
    delete Lumenta::indexList;
    Lumenta::indexList = m_savedIndexList;
    Config::optionsChanged();
    resetIndexState();
    ClassModelTest::TearDown();
  }
  void enter(ClassDef *cd, bool addToIndex = true, bool preventSeparateIndex = false)
  {
    addMembersToIndex(cd, LayoutDocManager::Class, cd->displayName(FALSE), cd->anchor(), addToIndex,
                      preventSeparateIndex);
  }
  // Builds the text the recorder writes for one item. Flags print as 0 or 1, and an empty file or
  // a null or empty anchor prints as an unquoted null: item(false, "area", "f", "a1", false, true)
  // gives idx: addContentsItem(0,"area",null,"f","a1",0,1,null).
  static std::string item(bool isDir, const char *name, const std::string &file, const char *anchor, bool sep, bool nav,
                          bool def = false)
  {
    return "idx: addContentsItem(" + std::to_string(isDir) + ",\"" + name + "\",null," +
           (file.empty() ? std::string("null") : "\"" + file + "\"") + "," +
           (anchor && *anchor ? std::string("\"") + anchor + "\"" : std::string("null")) + "," + std::to_string(sep) +
           "," + std::to_string(nav) + "," + (def ? "def" : "null") + ")";
  }
  MemberDef *documented(ClassDef *cd, const char *name, MemberType t = MemberType_Function)
  {
    MemberDef *md = add(cd, name, "()", t);
    md->setDocumentation("Does it.", "a.h", 10);
    return md;
  }

  Lines m_index;
  IndexList *m_savedIndexList = 0;
};

// Without members the class gets one item and no depth calls. A find() result of 0 means that the
// line starts with the given text.
TEST_F(MemberHelpIndexTest, ClassWithoutMembersIsALeaf)
{
  ClassDef *cd = klass("Empty");
  enter(cd);
  ASSERT_EQ(1u, m_index.size());
  EXPECT_EQ(0u, m_index[0].find("idx: addContentsItem(0,\"Empty\","));
  EXPECT_NE(std::string::npos, m_index[0].find(",0,1,def)"));
}

// m_size is created before area but expected after it, so creation order does not count.
// preventSeparateIndex changes just the sep flag of the class item from 1 to 0; the member lines
// stay the same.
TEST_F(MemberHelpIndexTest, MembersFollowThePageOrderUnderTheClass)
{
  ClassDef *cd = klass("Shape");
  MemberDef *v = documented(cd, "m_size", MemberType_Variable);
  MemberDef *f = documented(cd, "area");
  // Anchors have to exist before enter(): item() prints an empty one as null, so the comparison
  // could otherwise pass without any anchor.
  cd->computeAnchors();
  ASSERT_FALSE(f->anchor().isEmpty());
  std::string file = str(cd->getOutputFileBase());
  for (bool prevent : {false, true})
  {
    m_index.clear();
    enter(cd, true, prevent);
    ASSERT_EQ(5u, m_index.size()) << ::testing::PrintToString(m_index);
    EXPECT_EQ(0u, m_index[0].find("idx: addContentsItem(1,\"Shape\","));
    EXPECT_NE(std::string::npos, m_index[0].find(prevent ? ",0,1,def)" : ",1,1,def)"));
    EXPECT_EQ("idx: incContentsDepth()", m_index[1]);
    EXPECT_EQ(item(false, "area", file, f->anchor(), false, true), m_index[2]);
    EXPECT_EQ(item(false, "m_size", file, v->anchor(), false, true), m_index[3]);
    EXPECT_EQ("idx: decContentsDepth()", m_index[4]);
  }
}

TEST_F(MemberHelpIndexTest, UndocumentedAndStaticMembersFollowTheirOptions)
{
  struct Case
  {
    bool hideUndoc;
    bool extractStatic;
    Lines names;
  };
  // shared is static and documented; the third case shows that its documentation does not keep it
  // in the index once EXTRACT_STATIC is off.
  const Case cases[] = {
      {false, true, {"documented", "undocumented", "shared"}},
      {true, true, {"documented", "shared"}},
      {false, false, {"documented", "undocumented"}},
  };
  for (const Case &c : cases)
  {
    Config::optionsChanged();
    releaseOwned();
    resetIndexState();
    setOption("HIDE_UNDOC_MEMBERS", c.hideUndoc);
    setOption("EXTRACT_STATIC", c.extractStatic);
    ClassDef *cd = klass("Holder");
    documented(cd, "documented");
    add(cd, "undocumented", "()");
    add(cd, "~Holder", "()"); // on no page: neither listed nor documented there
    MemberDef *s = add(cd, "shared", "()", MemberType_Function, Public, TRUE);
    s->setDocumentation("Shared.", "a.h", 10);
    m_index.clear();
    enter(cd);
    Lines names;
    // Takes the text between the first two quotes of leaf items, so addContentsItem(0,"shared",...
    // yields shared. The class item has 1 as its first argument and is skipped.
    for (const std::string &l : m_index)
      if (l.find("addContentsItem(0,") != std::string::npos)
        names.push_back(l.substr(l.find('"') + 1, l.find('"', l.find('"') + 1) - l.find('"') - 1));
    EXPECT_EQ(c.names, names) << c.hideUndoc << c.extractStatic;
  }
}

TEST_F(MemberHelpIndexTest, EnumValuesNestUnderTheirEnumUnlessAnonymous)
{
  ClassDef *cd = klass("Palette");
  for (const char *enumName : {"Colour", "@0"})
  {
    MemberDef *e = documented(cd, enumName, MemberType_Enumeration);
    for (const char *value : {"Red", "Green"})
    {
      MemberDef *v = add(cd, value, "", MemberType_EnumValue);
      v->setDocumentation("A value.", "a.h", 10);
      e->insertEnumField(v);
    }
  }
  enter(cd);
  Lines shape;
  // Drops the five characters of "idx: " and the arguments but keeps an item's quoted name: idx:
  // addContentsItem(0,"Red",... becomes addContentsItem"Red", and a depth call becomes its bare
  // name.
  for (const std::string &l : m_index)
    shape.push_back(
        l.substr(5, l.find('(') - 5) +
        (l.find("addContentsItem") == 5 ? l.substr(l.find('"'), l.find('"', l.find('"') + 1) - l.find('"') + 1) : ""));
  // The values also appear as members of their own in the class.
  EXPECT_EQ(1, std::count(shape.begin(), shape.end(), "addContentsItem\"Colour\""));
  EXPECT_EQ(0, std::count(shape.begin(), shape.end(), "addContentsItem\"@0\""));
  auto colour = std::find(shape.begin(), shape.end(), "addContentsItem\"Colour\"");
  ASSERT_NE(shape.end(), colour);
  EXPECT_EQ((Lines{"addContentsItem\"Colour\"", "incContentsDepth", "addContentsItem\"Red\"",
                   "addContentsItem\"Green\"", "decContentsDepth"}),
            Lines(colour, colour + 5));
  int depth = 0;
  for (const std::string &s : shape)
  {
    if (s == "incContentsDepth") depth++;
    if (s == "decContentsDepth") depth--;
  }
  EXPECT_EQ(0, depth);
  EXPECT_EQ(2, std::count(shape.begin(), shape.end(), "incContentsDepth")); // class level and Colour only
}

} // namespace
