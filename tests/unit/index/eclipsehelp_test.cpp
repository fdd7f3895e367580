/*
 * Drives EclipseHelp in a temporary output folder and compares the toc.xml and plugin.xml it
 * leaves there with the exact expected text. The fixture points HTML_OUTPUT at that folder first;
 * a test then calls initialize, adds items between depth changes, calls finalize and only then
 * reads the files. Where xmllint is installed, it also parses the result.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>

#include "config/config_test_util.h"
#include "config/message.h"
#include "index/eclipsehelp.h"
#include "model/lumenta.h"
#include "testsupport/tempdir.h"

namespace
{

// Binary mode keeps line ends as written, and a file that cannot be opened reads as an empty
// string.
std::string readFile(const std::string &name)
{
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class EclipseHelpTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    freshConfig();
    initWarningFormat();
    Lumenta::htmlFileExtension = ".html";
    Config_getString("HTML_OUTPUT") = dir.path().c_str();
    Config::optionsChanged();
  }
  void TearDown() override
  {
    resetWarningState();
    Config::deleteInstance();
  }
  // The folder flag stays false even for items that get children, so nesting comes from the depth
  // calls alone.
  static void item(EclipseHelp &e, const char *name, const char *file, const char *anchor = 0)
  {
    e.addContentsItem(false, name, 0, file, anchor, false, false, 0);
  }
  bool wellFormed(const char *name) { return system(("xmllint --noout " + dir.file(name)).c_str()) == 0; }
  static bool haveXmllint() { return system("xmllint --version > /dev/null 2>&1") == 0; }

  TempDir dir;
};

TEST_F(EclipseHelpTest, TopicsNestAndOutsideLinksAreLeftOut)
{
  Config_getString("PROJECT_NAME") = "A&B";
  Config_getString("ECLIPSE_DOC_ID") = "org.x.doc";
  Config::optionsChanged();
  EclipseHelp e;
  e.initialize();
  item(e, "Leaf <1>", "leaf", "an");
  item(e, "Folder", "folder");
  e.incContentsDepth();
  // The '^' mark makes this an outside link. It gets no topic, and its children Inner and Sibling
  // become children of Folder.
  item(e, "Web", "^http://e.org/");
  e.incContentsDepth(); // the children of a left-out item
  item(e, "Inner", 0);
  e.incContentsDepth();
  item(e, "Deep", "!rel/d.html?a=1&b=2", "ignored");
  e.decContentsDepth();
  item(e, "Sibling", "sib");
  e.decContentsDepth();
  item(e, "After", "after");
  e.decContentsDepth();
  item(e, "Last", "last");
  e.finalize();
  // Indentation follows the depth while nesting skips Web: Inner, two levels below Folder, has six
  // spaces, and After, one level below, has four.
  EXPECT_EQ(readFile(dir.file("toc.xml")), "<toc label=\"A&amp;B\" topic=\"index.html\">\n"
                                           "  <topic label=\"Leaf &lt;1&gt;\" href=\"leaf.html#an\"/>\n"
                                           "  <topic label=\"Folder\" href=\"folder.html\">\n"
                                           "      <topic label=\"Inner\">\n"
                                           "        <topic label=\"Deep\" href=\"rel/d.html?a=1&amp;b=2\"/>\n"
                                           "      </topic>\n"
                                           "      <topic label=\"Sibling\" href=\"sib.html\"/>\n"
                                           "    <topic label=\"After\" href=\"after.html\"/>\n"
                                           "  </topic>\n"
                                           "  <topic label=\"Last\" href=\"last.html\"/>\n"
                                           "</toc>\n");
  EXPECT_EQ(readFile(dir.file("plugin.xml")), "<plugin name=\"org.x.doc\" id=\"org.x.doc\"\n"
                                              "        version=\"1.0.0\" provider-name=\"Lumenta\">\n"
                                              "  <extension point=\"org.eclipse.help.toc\">\n"
                                              "    <toc file=\"toc.xml\" primary=\"true\" />\n"
                                              "  </extension>\n"
                                              "</plugin>\n");
  // Skipping comes after the text comparisons, so those run on machines without xmllint too.
  if (!haveXmllint()) GTEST_SKIP() << "xmllint is not installed";
  EXPECT_TRUE(wellFormed("toc.xml"));
  EXPECT_TRUE(wellFormed("plugin.xml"));
}

TEST_F(EclipseHelpTest, EmptyContents)
{
  // With an empty project name the label falls back to a fixed text.
  Config_getString("PROJECT_NAME") = "";
  Config::optionsChanged();
  EclipseHelp e;
  e.initialize();
  e.decContentsDepth(); // unbalanced: ignored
  e.finalize();
  EXPECT_EQ(readFile(dir.file("toc.xml")), "<toc label=\"Lumenta generated documentation\" topic=\"index.html\">\n"
                                           "</toc>\n");
}

using EclipseHelpDeathTest = EclipseHelpTest;

// EXPECT_EXIT runs the block in a child process, so the exit with code 1 does not end the test
// program. The folder "missing" is never created, which makes opening toc.xml fail.
TEST_F(EclipseHelpDeathTest, TocThatCannotBeCreatedEndsTheRun)
{
  Config_getString("HTML_OUTPUT") = dir.file("missing").c_str();
  Config::optionsChanged();
  EXPECT_EXIT(
      {
        EclipseHelp e;
        e.initialize();
      },
      testing::ExitedWithCode(1), "Could not open file .*missing/toc.xml for writing");
}

} // namespace
