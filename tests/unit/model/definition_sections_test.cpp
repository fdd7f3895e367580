// Sections, anchors and the table of contents of a definition.
#include "model/definition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/memberdef.h"
#include "output/recording_generator.h"
#include "qbuffer.h"
#include "testsupport/definition_support.h"
#include "testsupport/recording_index.h"

namespace
{

class DefinitionSectionsTest : public RecordingOutputTest, protected DefinitionModel
{
protected:
  // Records `sections` ("label:type:title", the type a digit of
  // SectionInfo::SectionType) in `d` as the driver does, from an entry's
  // anchor list.
  void record(Definition *d, std::vector<std::string> sections)
  {
    QList<SectionInfo> anchors; // the registry keeps copies
    anchors.setAutoDelete(TRUE);
    for (const std::string &s : sections)
    {
      size_t c1 = s.find(':'), c2 = s.find(':', c1 + 1);
      std::string label = s.substr(0, c1);
      int type = std::stoi(s.substr(c1 + 1, c2 - c1 - 1));
      std::string title = s.substr(c2 + 1);
      SectionInfo *si = new SectionInfo("page.dox", label.c_str(), title.c_str(), (SectionInfo::SectionType)type, type);
      anchors.append(si);
    }
    d->addSectionsToDefinition(&anchors);
  }

  static std::vector<std::string> strings(const std::vector<std::string> &parts)
  {
    std::vector<std::string> out;
    for (const std::string &p : parts) out.push_back("writeString(\"" + p + "\")");
    return out;
  }

  std::vector<std::string> tocOf(Definition *d)
  {
    html->clearLog();
    d->writeToc(ol);
    for (RecordingGenerator *g : {latex, man, rtf}) EXPECT_TRUE(g->log.empty()) << g->name();
    return html->log;
  }

  std::vector<std::string> tocHead() const
  {
    return {"<div class=\"toc\">", "<h3>", toStd(theTranslator->trRTFTableOfContents()), "</h3>\n", "<ul>"};
  }

  static std::string item(int level, const char *label, const char *title)
  {
    return "<li class=\"level" + std::to_string(level) + "\"><a href=\"#" + label + "\">" + title + "</a>";
  }
};

// A label keeps the first record registered for it; each definition lists
// a label once, and the record names the last definition that listed it.
TEST_F(DefinitionSectionsTest, RecordingSections)
{
  TestDefinition *a = def("A"), *b = def("B");
  a->addSectionsToDefinition(0);
  EXPECT_FALSE(a->hasSections());
  record(a, {"intro:1:Introduction", "here:5:"});
  record(a, {"intro:2:Other title"});
  record(b, {"intro:1:Again", "here:5:"});

  SectionInfo *intro = Lumenta::sectionDict->find("intro");
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(toStd(intro->title), "Introduction");
  EXPECT_EQ(intro->type, SectionInfo::Section);
  EXPECT_EQ(intro->definition, b);
  EXPECT_EQ(Lumenta::sectionDict->count(), 2);
  EXPECT_TRUE(a->hasSections());

  TestDefinition *anchorsOnly = def("C");
  record(anchorsOnly, {"p:0:Page", "x:5:"});
  EXPECT_FALSE(anchorsOnly->hasSections());
  EXPECT_EQ(tocOf(anchorsOnly),
            strings({"<div class=\"toc\">", "<h3>", "Table of Contents", "</h3>\n", "<ul>", "</ul>\n", "</div>\n"}));
}

// The table of contents nests by level and closes what it opened, HTML
// only; titles are written as they are.
TEST_F(DefinitionSectionsTest, TableOfContents)
{
  TestDefinition *d = def("D");
  EXPECT_TRUE(tocOf(d).empty()); // no sections recorded: nothing at all
  record(d, {"a:1:A", "b:2:B", "x:5:", "c:1:<C>"});
  std::vector<std::string> expected = tocHead();
  for (const std::string &s : {item(1, "a", "A"), std::string("<ul>"), item(2, "b", "B"), std::string("</li>\n"),
                               std::string("</ul>\n"), std::string("</li>\n"), item(1, "c", "<C>"),
                               std::string("</li>\n"), std::string("</ul>\n"), std::string("</div>\n")})
    expected.push_back(s);
  EXPECT_EQ(tocOf(d), strings(expected));

  TestDefinition *deep = def("E");
  record(deep, {"s:3:S", "p:4:P"});
  expected = tocHead();
  for (const std::string &s :
       {std::string("<ul>"), std::string("<ul>"), item(3, "s", "S"), std::string("<ul>"), item(4, "p", "P"),
        std::string("</li>\n"), std::string("</ul>\n"), std::string("</li>\n"), std::string("</ul>\n"),
        std::string("</ul>\n"), std::string("</ul>\n"), std::string("</div>\n")})
    expected.push_back(s);
  EXPECT_EQ(tocOf(deep), strings(expected));
}

// The sections go to the contents of the index, nested by level, each
// named by its title or else its label.
TEST_F(DefinitionSectionsTest, SectionsToIndex)
{
  std::vector<std::string> log;
  IndexList *saved = Lumenta::indexList;
  IndexList index;
  index.addIndex(new RecordingIndex("nav", log));
  Lumenta::indexList = &index;

  TestDefinition *d = def("D");
  d->m_fileBase = "page_d";
  d->addSectionsToIndex(); // nothing recorded yet
  record(d, {"a:1:A", "b:3:", "x:5:Anchor", "c:2:C"});
  d->addSectionsToIndex();
  Lumenta::indexList = saved;

  auto entry = [](const char *name, const char *anchor) {
    return std::string("nav: addContentsItem(1,\"") + name + "\",null,\"page_d\",\"" + anchor + "\",0,1,null)";
  };
  EXPECT_EQ(log, (std::vector<std::string>{entry("A", "a"), "nav: incContentsDepth()", "nav: incContentsDepth()",
                                           entry("b", "b"), "nav: decContentsDepth()", entry("C", "c"),
                                           "nav: decContentsDepth()"}));
}

// Every anchor that is not generated is a line of the open compound in the
// tag file; file, title and label are escaped for XML; a member's lines
// are indented two more blanks.
TEST_F(DefinitionSectionsTest, AnchorsInTheTagFile)
{
  QBuffer buf;
  buf.open(IO_WriteOnly);
  Lumenta::tagFile.setDevice(&buf);
  TestDefinition *d = def("D");
  record(d, {"a&b:1:Fish & <Chips>", "plain:5:", "gen:5:"});
  Lumenta::sectionDict->find("gen")->generated = TRUE;
  Lumenta::sectionDict->find("plain")->fileName = "dir/\"odd\"<1>.dox";

  d->writeDocAnchorsToTagFile(); // GENERATE_TAGFILE unset: nothing
  EXPECT_EQ(buf.buffer().size(), 0u);

  Config_getString("GENERATE_TAGFILE") = "out.tag";
  Config::optionsChanged();
  d->writeDocAnchorsToTagFile();
  MemberDef *md =
      own(new MemberDef("a.cpp", 1, 1, "int", "f", "()", 0, Public, Normal, FALSE, Member, MemberType_Function, 0, 0));
  record(md, {"m:5:"});
  md->writeDocAnchorsToTagFile();
  Lumenta::tagFile.unsetDevice();

  QByteArray bytes = buf.buffer();
  EXPECT_EQ(std::string(bytes.data(), bytes.size()),
            "    <docanchor file=\"page.dox\" title=\"Fish &amp; &lt;Chips&gt;\">a&amp;b</docanchor>\n"
            "    <docanchor file=\"dir/&quot;odd&quot;&lt;1&gt;.dox\">plain</docanchor>\n"
            "      <docanchor file=\"page.dox\">m</docanchor>\n");
}

} // namespace
