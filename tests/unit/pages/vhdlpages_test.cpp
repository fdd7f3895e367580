// The VHDL branches of the class page writers: the page title, the label of
// a member, the label in the all-members list, the heading and kind word of
// a unit in a class list, and the kind word of the annotated class list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index/index.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/vhdlkinds.h"
#include "output/layout.h"
#include "output/recording_generator.h"
#include "testsupport/classdef_support.h"

namespace
{

class VhdlPagesTest : public ClassModelTest
{
protected:
  VhdlPagesTest() : ol(FALSE)
  {
    html = new RecordingGenerator(OutputGenerator::Html, "html");
    ol.add(html);
  }
  // The base class is set up first, then the layout is initialised again for the page writers.
  void SetUp() override
  {
    ClassModelTest::SetUp();
    LayoutDocManager::instance().init();
  }

  // For a VHDL unit the protection field holds the design unit kind, so an entity has ENTITY_UNIT
  // there and not an access level. Code that reads the protection must look at the language first.
  ClassDef *unit(const char *name, VhdlKinds::DesignUnitKind kind)
  {
    ClassDef *cd = klass(name, ClassDef::Class, "d.vhd");
    cd->setProtection((Protection)kind);
    cd->setLanguage(SrcLangExt_VHDL);
    return cd;
  }

  std::vector<std::string> labels(MemberDef *md, Definition *container)
  {
    QStrList sl;
    md->_getLabels(sl, container);
    std::vector<std::string> out;
    for (const char *s = sl.first(); s; s = sl.next()) out.push_back(s);
    return out;
  }

  // Finds the first entry equal to the whole call text, arguments included, or gives -1. Callers
  // that use the result as an offset must rule out -1 first.
  static int indexOf(const std::vector<std::string> &log, const std::string &call)
  {
    for (size_t i = 0; i < log.size(); i++)
      if (log[i] == call) return (int)i;
    return -1;
  }

  OutputList ol;
  // Handed to ol in the constructor, and the list owns it from then on, so it must not be deleted
  // here.
  RecordingGenerator *html;
};

TEST_F(VhdlPagesTest, MemberLabelIsTheKindLabel)
{
  ClassDef *e = unit("alu", VhdlKinds::ENTITY_UNIT);
  struct Row
  {
    VhdlKinds::VhdlKind kind;
    const char *label;
  } rows[] = {{VhdlKinds::SIGNAL, "Signal"}, {VhdlKinds::USE, "Package"}, {VhdlKinds::PORT, "Port"}};
  for (const Row &r : rows)
  {
    MemberDef *md = member(e, "m", "", MemberType_Variable, Public, TRUE);
    md->setLanguage(SrcLangExt_VHDL);
    // The VHDL kind of a member sits in its specifiers, much as the kind of a unit sits in its
    // protection.
    md->setMemberSpecifiers(r.kind);
    EXPECT_EQ(std::vector<std::string>{r.label}, labels(md, e)) << r.kind;
  }
}

TEST_F(VhdlPagesTest, OneSummaryLinkPerKindOfMember)
{
  ClassDef *e = unit("alu", VhdlKinds::ENTITY_UNIT);
  // Signal comes twice on purpose: three members must give two links, in the order in which the
  // kinds first appear.
  for (VhdlKinds::VhdlKind k : {VhdlKinds::SIGNAL, VhdlKinds::PORT, VhdlKinds::SIGNAL})
  {
    MemberDef *md = member(e, "m", "", MemberType_Variable);
    md->setMemberSpecifiers(k);
    e->insertMember(md);
  }
  e->writeSummaryLinks(ol);
  std::vector<std::string> links = html->calls("writeSummaryLink(");
  ASSERT_EQ(2u, links.size());
  // The last argument is true for the first link and false for the one after it.
  EXPECT_EQ("writeSummaryLink(null, \"Signals\", \"Signals\", true)", links[0]);
  EXPECT_EQ("writeSummaryLink(null, \"Ports\", \"Ports\", false)", links[1]);
}

TEST_F(VhdlPagesTest, UnitRowNamesItsKindAfterTheLink)
{
  ClassDef *rtl = unit("rtl", VhdlKinds::ARCHITECTURE_UNIT);
  // Starts false and is set by the writer once it has written a row.
  bool found = false;
  rtl->writeDeclarationLink(ol, found, 0, FALSE);
  ASSERT_TRUE(found);
  const std::vector<std::string> &h = html->log;
  // Not linkable here: the name is bold.
  int name = indexOf(h, "docify(\"rtl\")");
  ASSERT_NE(-1, name) << ::testing::PrintToString(h);
  // Offsets count from the name: bold opens one call before it, the space is two calls after it
  // and the kind word four after.
  EXPECT_EQ("startBold()", h[name - 1]);
  EXPECT_EQ("writeString(\" \")", h[name + 2]);
  EXPECT_EQ("writeString(\"architecture\")", h[name + 4]);
  // unit() builds each unit as ClassDef::Class, yet that generic word must not show up.
  EXPECT_EQ(-1, indexOf(h, "writeString(\"class\")"));
}

TEST_F(VhdlPagesTest, PageTitleIsTheUnitTitle)
{
  ClassDef *body = unit("_pkg", VhdlKinds::PACKAGE_BODY_UNIT);
  body->writeDocumentation(ol);
  std::vector<std::string> files = html->calls("startFile(");
  ASSERT_EQ(1u, files.size());
  // The leading underscore of _pkg is gone from the title, and the two spaces before "Reference"
  // are part of the expected text.
  EXPECT_NE(std::string::npos, files[0].find("\"pkg Package Body  Reference\"")) << files[0];
}

TEST_F(VhdlPagesTest, AnnotatedListNamesTheKindFirst)
{
  // The list writer takes no classes as arguments, so the unit has to be registered here.
  Lumenta::classSDict = new ClassSDict(17);
  ClassDef *e = unit("alu", VhdlKinds::ENTITY_UNIT);
  Lumenta::classSDict->append("alu", e);
  writeAnnotatedClassList(ol);
  // Dropped ahead of the assertions, since a failing ASSERT returns at once and would leave the
  // dictionary behind.
  drop(Lumenta::classSDict);
  const std::vector<std::string> &h = html->log;
  int kind = indexOf(h, "docify(\"entity\")");
  ASSERT_NE(-1, kind);
  EXPECT_EQ("writeString(\" \")", h[kind + 1]);
  // A result of 0 means the call starts with this text; its remaining arguments are left open.
  EXPECT_EQ(0u, h[kind + 2].find("writeObjectLink(null, \"classalu\""));
}

} // namespace
