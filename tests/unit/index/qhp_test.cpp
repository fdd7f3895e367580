/*
 * Writes small Qt help projects through Qhp and compares the resulting index.qhp with the expected
 * XML. The fixture directs the output to a temporary directory, and the tests follow one order:
 * set the options, announce them, initialize, add contents, keywords and files, finalize, and then
 * read the file back. The cases cover nesting of the contents, the root title, filter attributes
 * and the references of keywords.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>

#include "index/qhp.h"
#include "testsupport/definition_support.h"
#include "testsupport/memberdef_support.h"
#include "testsupport/tempdir.h"

namespace
{

// Binary mode keeps the line ends as written, so the comparison is exact. A file that cannot be
// opened yields an empty string, which shows up as a failed expectation rather than an error here.
std::string readFile(const std::string &name)
{
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class QhpTest : public MemberModelTest
{
protected:
  void SetUp() override
  {
    MemberModelTest::SetUp();
    Lumenta::htmlFileExtension = ".html";
    // The helper qhp reads index.qhp from this same directory, so the two have to agree.
    Config_getString("HTML_OUTPUT") = dir.path().c_str();
    Config_getString("QHP_NAMESPACE") = "org.x";
    Config_getString("QHP_VIRTUAL_FOLDER") = "doc";
    Config::optionsChanged();
  }
  std::string qhp() { return readFile(dir.file("index.qhp")); }
  // Adds a plain contents entry; leaving out the anchor gives a reference to the page alone.
  static void item(Qhp &q, const char *name, const char *file, const char *anchor = 0)
  {
    q.addContentsItem(false, name, 0, file, anchor, false, false, 0);
  }
  // The toc element, without its indentation.
  std::string toc()
  {
    std::string s = qhp(), out;
    // The 6 is the length of the closing tag, so both tags are part of the result.
    size_t b = s.find("<toc>"), e = s.find("</toc>");
    std::istringstream in(s.substr(b, e - b + 6));
    for (std::string l; std::getline(in, l);) out += l.substr(l.find_first_not_of(' ')) + "\n";
    return out;
  }

  // A fixture object is built anew for each test, so no test sees the file of another.
  TempDir dir;
};

TEST_F(QhpTest, WholeDocument)
{
  // The ampersand has to be escaped in the XML, here in the root title.
  Config_getString("PROJECT_NAME") = "P&Q";
  Config_getString("QHP_CUST_FILTER_NAME") = "My";
  // Leading, trailing and doubled blanks must not produce empty attributes: two come out, a and b.
  Config_getString("QHP_CUST_FILTER_ATTRS") = " a  b ";
  Config::optionsChanged();
  TestDefinition *cls = own(new TestDefinition("A", DefinitionIntf::TypeClass));
  cls->m_fileBase = "classA";
  MemberDef *f = member("f");
  Qhp q;
  q.initialize();
  item(q, "P&Q", "index"); // stands for the root
  item(q, "Classes", "annotated");
  // Going a level deeper makes the entry before it an open section that encloses what follows. An
  // entry with nothing below it, such as f, is written as a self-closing element.
  q.incContentsDepth();
  item(q, "A", "classA");
  q.incContentsDepth();
  item(q, "f", "classA", "af");
  q.decContentsDepth();
  q.decContentsDepth();
  // An entry marked with ^ is an outside address and is left out of the contents. The ! mark is
  // removed and the name used as given, so no second .html is added to rel/p.html.
  item(q, "Web", "^http://x");
  item(q, "Rel", "!rel/p.html", "t");
  // Without a title the keyword takes the member's name, and its id is qualified to A::f. With a
  // title and no member, as in the next call, the title serves as both name and id.
  q.addIndexItem(cls, f, "af", 0);
  q.addIndexItem(cls, 0, 0, "Title");
  q.addIndexFile("classA.html");
  q.addStyleSheetFile("tabs.css");
  q.finalize();
  EXPECT_EQ(qhp(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<QtHelpProject version=\"1.0\">\n"
                   "  <namespace>org.x</namespace>\n"
                   "  <virtualFolder>doc</virtualFolder>\n"
                   "  <customFilter name=\"My\">\n"
                   "    <filterAttribute>a</filterAttribute>\n"
                   "    <filterAttribute>b</filterAttribute>\n"
                   "  </customFilter>\n"
                   "  <filterSection>\n"
                   "    <filterAttribute>lumenta</filterAttribute>\n"
                   "    <toc>\n"
                   "      <section title=\"P&amp;Q\" ref=\"index.html\">\n"
                   "        <section title=\"Classes\" ref=\"annotated.html\">\n"
                   "          <section title=\"A\" ref=\"classA.html\">\n"
                   "            <section title=\"f\" ref=\"classA.html#af\" />\n"
                   "          </section>\n"
                   "        </section>\n"
                   "        <section title=\"Rel\" ref=\"rel/p.html#t\" />\n"
                   "      </section>\n"
                   "    </toc>\n"
                   "    <keywords>\n"
                   "      <keyword name=\"f\" id=\"A::f\" ref=\"classA.html#af\" />\n"
                   "      <keyword name=\"Title\" id=\"Title\" ref=\"classA.html\" />\n"
                   "    </keywords>\n"
                   "    <files>\n"
                   "      <file>classA.html</file>\n"
                   "      <file>tabs.css</file>\n"
                   "    </files>\n"
                   "  </filterSection>\n"
                   "</QtHelpProject>\n");
  // The exact comparison has already run, so a machine without the tool loses only the check that
  // the file is well-formed.
  if (system("xmllint --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
  EXPECT_EQ(system(("xmllint --noout " + dir.file("index.qhp")).c_str()), 0);
}

TEST_F(QhpTest, RootTitleAndFilters)
{
  struct Case
  {
    const char *name, *number, *custName, *sectAttrs;
    std::string root, filters;
  };
  // An empty project name falls back to Root, and a number is appended after a blank. The
  // section's own attribute is added only if the option does not name it: x gains lumenta after
  // it, while lumenta y stays as it is. The trailing toc tag in the last case proves that nothing
  // follows y.
  const Case cases[] = {
      {"", "", "", "", "<section title=\"Root\" ref=\"index.html\">", "<filterAttribute>lumenta</filterAttribute>"},
      {"", "1.0", "", "x", "<section title=\"Root 1.0\"",
       "<filterAttribute>x</filterAttribute>\n    <filterAttribute>lumenta</filterAttribute>"},
      {"P", "2", "", "lumenta y", "<section title=\"P 2\"",
       "<filterAttribute>lumenta</filterAttribute>\n    <filterAttribute>y</filterAttribute>\n    <toc>"},
  };
  for (const Case &c : cases)
  {
    Config_getString("PROJECT_NAME") = c.name;
    Config_getString("PROJECT_NUMBER") = c.number;
    Config_getString("QHP_CUST_FILTER_ATTRS") = "ignored"; // without a filter name
    Config_getString("QHP_SECT_FILTER_ATTRS") = c.sectAttrs;
    Config::optionsChanged();
    // A new object for each round writes the same file again, so the text read below belongs to
    // the current case.
    Qhp q;
    q.initialize();
    q.finalize();
    std::string s = qhp();
    EXPECT_NE(s.find(c.root), std::string::npos) << s;
    EXPECT_NE(s.find(c.filters), std::string::npos) << s;
    EXPECT_EQ(s.find("customFilter"), std::string::npos) << s;
  }
}

TEST_F(QhpTest, SectionsCloseOnlyWhatWasOpened)
{
  // A level opened without an item of its own (hidden enumeration values
  // sit one level deeper than their enumeration's siblings).
  Config_getString("PROJECT_NAME") = "";
  Config::optionsChanged();
  Qhp q;
  q.initialize();
  item(q, "E", "e");
  q.incContentsDepth();
  // No entry was added since the level above, so this level has no section to open, and leaving it
  // must not write a closing tag. Two levels are left below, but only the section of E closes
  // before F.
  q.incContentsDepth();
  item(q, "v", "e", "v");
  q.decContentsDepth();
  q.decContentsDepth();
  item(q, "F", "f");
  q.finalize();
  EXPECT_EQ(toc(), "<toc>\n"
                   "<section title=\"Root\" ref=\"index.html\">\n"
                   "<section title=\"E\" ref=\"e.html\">\n"
                   "<section title=\"v\" ref=\"e.html#v\" />\n"
                   "</section>\n"
                   "<section title=\"F\" ref=\"f.html\" />\n"
                   "</section>\n"
                   "</toc>\n");
}

TEST_F(QhpTest, MemberKeywordPages)
{
  TestDefinition *cls = own(new TestDefinition("A", DefinitionIntf::TypeClass));
  cls->m_fileBase = "classA";
  MemberDef *f = member("f");
  // The keyword must be the same with the option on and off.
  for (bool separate : {false, true})
  {
    Config_getBool("SEPARATE_MEMBER_PAGES") = separate;
    Config::optionsChanged();
    Qhp q;
    q.initialize();
    // The title given here replaces the member's name in both the keyword and its id, giving
    // A::alias.
    q.addIndexItem(cls, f, "x", "alias");
    // Such an entry is dropped. The expected text ends with the closing keywords tag right after
    // alias, so an extra keyword would fail the test.
    q.addIndexItem(0, f, 0, 0); // no context to be found
    q.finalize();
    // A member without a block of its own leads to the page that lists
    // it, whether members get pages of their own or not.
    std::string page = "classA";
    std::string s = qhp();
    EXPECT_NE(s.find("<keyword name=\"alias\" id=\"A::alias\" ref=\"" + page + ".html#x\" />\n    </keywords>"),
              std::string::npos)
        << s;
  }
}

} // namespace
