// The member-group blocks of class, file, namespace and group pages: which
// groups get a block of their own, and what heads it.
#include <gtest/gtest.h>

#include "model/classdef.h"
#include "model/membergroup.h"
#include "pages/pagefixture.h"

namespace
{

// Like the fixture's probe, but documentation texts are logged too, so a
// group's subtitle shows.
class MemberGroupBlockTest : public ScopePageTest
{
protected:
  MemberGroupBlockTest()
  {
    probe->setLogDocs(true);
    setBool("EXTRACT_ALL", TRUE);
    addInfo(1, "Helpers", "Helper text.");
    addInfo(2, "[NOHEADER]", "");
    addInfo(3, "Mixed", "");
  }
  ~MemberGroupBlockTest() override
  {
    for (int id : {1, 2, 3}) delete Lumenta::memGrpInfoDict.take(id);
  }

  static void addInfo(int id, const char *header, const char *doc)
  {
    MemberGroupInfo *info = new MemberGroupInfo;
    info->header = header;
    info->doc = doc;
    delete Lumenta::memGrpInfoDict.take(id);
    Lumenta::memGrpInfoDict.insert(id, info);
  }

  // Group 1 holds two functions (one section), group 2 one function,
  // group 3 a variable and a function (two sections).
  std::vector<MemberDef *> groupedMembers()
  {
    struct Spec
    {
      const char *name;
      MemberType type;
      int group;
    };
    const Spec specs[] = {{"f", MemberType_Function, 1},
                          {"g", MemberType_Function, 1},
                          {"k", MemberType_Function, 2},
                          {"v", MemberType_Variable, 3},
                          {"w", MemberType_Function, 3}};
    std::vector<MemberDef *> out;
    for (const Spec &s : specs)
    {
      MemberDef *md =
          own(new MemberDef("a.h", 10, 1, "int", s.name, "", 0, Public, Normal, FALSE, Member, s.type, 0, 0));
      md->setBriefDescription("Brief.", "a.h", 10);
      md->setMemberGroupId(s.group);
      out.push_back(md);
    }
    return out;
  }

  // The headers of the blocks written, in order.
  std::vector<std::string> blockHeaders() const
  {
    std::vector<std::string> out;
    bool inHeader = false;
    for (const std::string &l : all)
    {
      if (l.compare(0, 24, "html: startMemberHeader(") == 0)
        inHeader = true;
      else if (inHeader && l.compare(0, 6, "text: ") == 0)
      {
        out.push_back(l.substr(6));
        inHeader = false;
      }
    }
    return out;
  }
};

struct ScopeCase
{
  const char *kind;
  std::vector<std::string> withSubGrouping;
  std::vector<std::string> withoutSubGrouping;
};

// A file or namespace writes neither a group shown inside its declaration
// list nor a "[NOHEADER]" one; a class writes the latter; a group page,
// which never places its groups in a list, writes every group.
TEST_F(MemberGroupBlockTest, PagesWriteTheGroupsWithoutASectionOfTheirOwn)
{
  const ScopeCase cases[] = {
      {"file", {"Mixed"}, {"Helpers", "Mixed"}},
      {"namespace", {"Mixed"}, {"Helpers", "Mixed"}},
      {"class", {"Mixed"}, {"Helpers", "[NOHEADER]", "Mixed"}},
      {"group", {"Helpers", "[NOHEADER]", "Mixed"}, {"Helpers", "[NOHEADER]", "Mixed"}},
  };
  for (const ScopeCase &c : cases)
  {
    for (bool subGrouping : {true, false})
    {
      SCOPED_TRACE(std::string(c.kind) + (subGrouping ? " with" : " without") + " sub-grouping");
      setBool("SUBGROUPING", subGrouping);
      all.clear();
      std::vector<MemberDef *> members = groupedMembers();
      std::string kind = c.kind;
      if (kind == "file")
      {
        FileDef *fd = documentedFile("/p/", subGrouping ? "on.h" : "off.h");
        for (MemberDef *md : members)
        {
          md->setFileDef(fd);
          fd->insertMember(md);
        }
        fd->addMembersToMemberGroup();
        fd->writeMemberGroups(ol);
      }
      else if (kind == "namespace")
      {
        NamespaceDef *nd = own(new NamespaceDef("a.h", 1, 1, subGrouping ? "on" : "off"));
        for (MemberDef *md : members)
        {
          md->setNamespace(nd);
          nd->insertMember(md);
        }
        nd->addMembersToMemberGroup();
        nd->writeMemberGroups(ol);
      }
      else if (kind == "class")
      {
        ClassDef *cd = own(new ClassDef("a.h", 1, 1, subGrouping ? "On" : "Off", ClassDef::Class));
        for (MemberDef *md : members)
        {
          md->setMemberClass(cd);
          cd->insertMember(md);
        }
        cd->addMembersToMemberGroup();
        cd->writeMemberGroups(ol, FALSE);
      }
      else
      {
        GroupDef *gd = own(new GroupDef("a.h", 1, subGrouping ? "on" : "off", "Grp"));
        for (MemberDef *md : members)
        {
          md->setGroupDef(gd, Grouping::GROUPING_INGROUP, "a.h", 1, TRUE);
          gd->insertMember(md);
        }
        gd->addMembersToMemberGroup();
        gd->writeMemberGroups(ol);
      }
      EXPECT_EQ(blockHeaders(), subGrouping ? c.withSubGrouping : c.withoutSubGrouping);
    }
  }
}

// The documentation of a group is its block's subtitle; the group anchor
// sits in the block's header, so links to the group land on it.
TEST_F(MemberGroupBlockTest, GroupDocumentationIsASubtitleBelowTheGroupAnchor)
{
  setBool("SUBGROUPING", FALSE);
  FileDef *fd = documentedFile("/p/", "a.h");
  for (MemberDef *md : groupedMembers())
  {
    md->setFileDef(fd);
    fd->insertMember(md);
  }
  fd->addMembersToMemberGroup();
  MemberGroup *helpers = fd->getMemberGroupSDict()->find(1);
  ASSERT_NE(helpers, (MemberGroup *)0);
  fd->writeMemberGroups(ol);
  std::string a = toStd(helpers->anchor());
  std::vector<std::string> anchors = html->calls("writeAnchor(");
  EXPECT_NE(std::find_if(anchors.begin(), anchors.end(),
                         [&](const std::string &l) { return l.find(a) != std::string::npos; }),
            anchors.end());
  EXPECT_NE(std::find(all.begin(), all.end(), std::string("doc: Helper text.")), all.end());
  EXPECT_EQ(html->calls("startMemberSubtitle(").size(), 1u);
}

} // namespace
