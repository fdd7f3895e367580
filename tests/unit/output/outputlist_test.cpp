/*
 * Drives an OutputList whose generators log the calls they receive, and checks which generators a
 * call reaches, in which order, and how switching formats on and off works with saved states. A
 * call on the list goes to one active generator after the other, so the shared log shows both who
 * was reached and when. The later tests pass text through the list's parser: the tree goes to
 * writeDoc of the active generators, and the result tells whether nothing visible came out. A few
 * tests use a generator without a list, for its files and its default parseText.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doc/docparser.h"
#include "output/recording_generator.h"
#include "qfile.h"
#include "testsupport/tempdir.h"

namespace
{

using Lines = std::vector<std::string>;

class OutputListTest : public RecordingOutputTest
{
protected:
  // The order html, latex, man, rtf is the order of the flags in the expected vectors: {1, 0, 1,
  // 1} means only latex is off.
  std::vector<bool> states() const { return {html->active(), latex->active(), man->active(), rtf->active()}; }
};

TEST_F(OutputListTest, CallsReachActiveGeneratorsInListOrder)
{
  ol.disable(OutputGenerator::Man);
  ol.docify("a&b");
  ol.writeCodeLink("tag", "file", "anc", "name", 0);
  ol.startMemberItem("anc", 2, 0);
  // The log is grouped by call, not by generator: docify reaches all three active formats before
  // writeCodeLink reaches the first.
  EXPECT_EQ((Lines{"html: docify(\"a&b\")", "latex: docify(\"a&b\")", "rtf: docify(\"a&b\")",
                   "html: writeCodeLink(\"tag\", \"file\", \"anc\", \"name\", null)",
                   "latex: writeCodeLink(\"tag\", \"file\", \"anc\", \"name\", null)",
                   "rtf: writeCodeLink(\"tag\", \"file\", \"anc\", \"name\", null)",
                   "html: startMemberItem(\"anc\", 2, null)", "latex: startMemberItem(\"anc\", 2, null)",
                   "rtf: startMemberItem(\"anc\", 2, null)"}),
            all);
  // The count is of the generators held, so the disabled man generator is still in it.
  EXPECT_EQ(4, ol.count());
}

TEST_F(OutputListTest, ManagementByOutputType)
{
  struct Case
  {
    const char *what;
    void (*apply)(OutputList &);
    std::vector<bool> expected; // html, latex, man, rtf
  };
  const Case cases[] = {
      {"disableAllBut(Html)", [](OutputList &l) { l.disableAllBut(OutputGenerator::Html); }, {1, 0, 0, 0}},
      {"disable(Latex)", [](OutputList &l) { l.disable(OutputGenerator::Latex); }, {1, 0, 1, 1}},
      {"disableAll", [](OutputList &l) { l.disableAll(); }, {0, 0, 0, 0}},
      {"disableAll, enable(RTF)",
       [](OutputList &l) {
         l.disableAll();
         l.enable(OutputGenerator::RTF);
       },
       {0, 0, 0, 1}},
      {"disableAll, enableAll",
       [](OutputList &l) {
         l.disableAll();
         l.enableAll();
       },
       {1, 1, 1, 1}},
      // No generator answers to the other types.
      {"disableAllBut(XML)", [](OutputList &l) { l.disableAllBut(OutputGenerator::XML); }, {0, 0, 0, 0}},
      {"disable(XML), disable(DEF), disable(Perl)",
       [](OutputList &l) {
         l.disable(OutputGenerator::XML);
         l.disable(OutputGenerator::DEF);
         l.disable(OutputGenerator::Perl);
       },
       {1, 1, 1, 1}},
  };
  for (const Case &c : cases)
  {
    // With no state pushed, enableAll turns all four on, so a row starts from {1, 1, 1, 1} and not
    // from what the row before it left.
    ol.enableAll();
    c.apply(ol);
    EXPECT_EQ(c.expected, states()) << c.what;
  }
}

TEST_F(OutputListTest, IsEnabledAndGet)
{
  ol.disable(OutputGenerator::Latex);
  EXPECT_TRUE(ol.isEnabled(OutputGenerator::Html));
  EXPECT_FALSE(ol.isEnabled(OutputGenerator::Latex));
  EXPECT_FALSE(ol.isEnabled(OutputGenerator::XML));
  // A single generator answers for its own type only: man is enabled in the list, yet html says no
  // when asked about it.
  EXPECT_FALSE(html->isEnabled(OutputGenerator::Man));
  // On a generator, get is a type test that returns the generator itself on a match and null
  // otherwise.
  EXPECT_EQ(html, html->get(OutputGenerator::Html));
  EXPECT_EQ(nullptr, html->get(OutputGenerator::RTF));
  EXPECT_EQ(nullptr, latex->get(OutputGenerator::Perl));
}

TEST_F(OutputListTest, PopRestoresExactlyThePushedState)
{
  // Man goes off before the push so that the saved state differs from "all on"; otherwise a
  // restore could not be told from a plain enable.
  ol.disable(OutputGenerator::Man);
  const std::vector<bool> before = states();
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  EXPECT_EQ((std::vector<bool>{1, 0, 0, 0}), states());
  // Re-enabling returns each generator to its innermost saved state, so
  // the man generator, off at the push, stays off.
  ol.enableAll();
  EXPECT_EQ(before, states());
  // Enabling one type is bound by the saved state just as enableAll is, so this call has no effect
  // until the pop.
  ol.enable(OutputGenerator::Man);
  EXPECT_FALSE(man->active());
  // Everything is off right before the pop, so the state that comes back can only be the saved
  // one.
  ol.disableAll();
  ol.popGeneratorState();
  EXPECT_EQ(before, states());
}

TEST_F(OutputListTest, NestedSavesRestoreInnermostFirst)
{
  // Two saves are stacked here: the outer one holds {1, 1, 1, 1}, the inner one, taken after latex
  // went off, {1, 0, 1, 1}.
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Latex);
  ol.pushGeneratorState();
  ol.disableAll();
  ol.enableAll(); // back to the inner save: latex off
  EXPECT_EQ((std::vector<bool>{1, 0, 1, 1}), states());
  ol.popGeneratorState();
  EXPECT_EQ((std::vector<bool>{1, 0, 1, 1}), states());
  // The second pop reaches the outer save, the only one in which latex is on.
  ol.popGeneratorState();
  EXPECT_EQ((std::vector<bool>{1, 1, 1, 1}), states());
}

TEST_F(OutputListTest, PopOfEmptyStackWarnsAndChangesNothing)
{
  // Html is switched off first, so a pop that fell back to "active" on an empty stack would show
  // up in the last check.
  ol.disable(OutputGenerator::Html);
  testing::internal::CaptureStderr();
  html->popGeneratorState();
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, out.find("ASSERT: \"lb!=0\"")) << out;
  EXPECT_FALSE(html->active());
}

TEST(OutputGeneratorTest, BaseParseTextWritesNothing)
{
  RecordingGenerator g(OutputGenerator::Html, "html");
  // The result is true for an empty text and false for one with content, though neither is
  // written.
  EXPECT_TRUE(g.parseText(QCString()));
  EXPECT_FALSE(g.parseText(QCString("text")));
  EXPECT_TRUE(g.log.empty());
}

TEST(OutputGeneratorTest, PlainFileOpensInDirAndCloses)
{
  TempDir tmp;
  ASSERT_FALSE(tmp.path().empty());
  const std::string page = tmp.file("page.html");
  RecordingGenerator g(OutputGenerator::Html, "html");
  g.setDir(tmp.path().c_str());
  g.startPlainFile("page.html");
  EXPECT_EQ(page, g.currentFileName().data());
  EXPECT_TRUE(g.hasFile());
  g.endPlainFile();
  EXPECT_FALSE(g.hasFile());
  // Closing clears the name as well as the file handle; the file on disk stays, as the next check
  // shows.
  EXPECT_TRUE(g.currentFileName().isEmpty());
  EXPECT_TRUE(QFile::exists(QCString(page.c_str())));
}

TEST(OutputGeneratorDeathTest, PlainFileInMissingDirEndsRun)
{
  RecordingGenerator g(OutputGenerator::Html, "html");
  g.setDir("/nonexistent-dir-for-test");
  // The call ends the process, so it runs in a child, where the exit code and the message on
  // stderr are checked.
  EXPECT_EXIT(g.startPlainFile("x.html"), testing::ExitedWithCode(1),
              "Could not open file /nonexistent-dir-for-test/x.html for writing");
}

// The list parses with the documentation parser itself; the leak checker
// of the test build sees a tree that is not deleted after rendering.
class GenerateDocTest : public OutputListTest
{
};

TEST_F(GenerateDocTest, ParsedOnceAndRenderedByEveryActiveFormat)
{
  ol.disable(OutputGenerator::Latex);
  // False means that something visible was rendered.
  EXPECT_FALSE(ol.generateDoc("f.h", 3, 0, 0, QCString("Some *text*."), FALSE, FALSE));
  EXPECT_EQ(
      (Lines{"html: writeDoc(ptr, null, null)", "man: writeDoc(ptr, null, null)", "rtf: writeDoc(ptr, null, null)"}),
      all);
}

TEST_F(GenerateDocTest, NothingParsedForEmptyTextOrNoActiveFormat)
{
  EXPECT_TRUE(ol.generateDoc("f.h", 1, 0, 0, QCString(), FALSE, FALSE));
  ol.disableAll();
  // With no active format even a text with content gives true, so true stands for "nothing was
  // shown" and not for "the text was empty".
  EXPECT_TRUE(ol.generateDoc("f.h", 1, 0, 0, QCString("text"), FALSE, FALSE));
  EXPECT_TRUE(ol.parseText(QCString("text")));
  EXPECT_TRUE(all.empty());
}

TEST_F(GenerateDocTest, EmptyTreeIsRenderedButReportsNothingVisible)
{
  // An HTML comment is not an empty text: it is parsed and all four formats get a writeDoc call,
  // but the tree shows nothing, so the result is still true.
  EXPECT_TRUE(ol.generateDoc("f.h", 1, 0, 0, QCString("<!-- -->"), FALSE, FALSE));
  EXPECT_EQ(4u, all.size());
}

TEST_F(GenerateDocTest, ParseTextParsesEvenAnEmptyText)
{
  // Unlike generateDoc, parseText has no shortcut for an empty text: with the formats active,
  // there is one writeDoc call for each of the four.
  EXPECT_TRUE(ol.parseText(QCString()));
  EXPECT_EQ(4u, html->calls("writeDoc(").size() + latex->calls("writeDoc(").size() + man->calls("writeDoc(").size() +
                    rtf->calls("writeDoc(").size());
  EXPECT_FALSE(ol.parseText(QCString("Title")));
}

// Short texts come back on every page; each must still render as its own
// words, blanks and symbols however often it or a near twin was seen.
class TextCapture : public RecordingGenerator
{
public:
  TextCapture() : RecordingGenerator(OutputGenerator::Html, "html") {}
  std::string text;
  void writeDoc(DocNode *n, Definition *, MemberDef *) override
  {
    // The cast holds only because the trees reaching this generator come from parseText, whose
    // root is a DocText; a tree from generateDoc must not be sent here.
    QListIterator<DocNode> it(static_cast<DocText *>(n)->children());
    for (DocNode *c; (c = it.current()); ++it)
    {
      if (c->kind() == DocNode::Kind_Word) text += static_cast<DocWord *>(c)->word().data();
      if (c->kind() == DocNode::Kind_WhiteSpace) text += static_cast<DocWhiteSpace *>(c)->chars().data();
      // Symbols are written as their number in braces, which keeps a parsed "<" ({3} in the
      // expected text) apart from a word with the same character.
      if (c->kind() == DocNode::Kind_Symbol) text += "{" + std::to_string(static_cast<DocSymbol *>(c)->symbol()) + "}";
    }
    // The bar ends a rendering, so an empty text still leaves a trace: the expected string closes
    // with "||".
    text += "|";
  }
};

TEST(ParseTextTest, RepeatedTextsRenderAsParsedEachTime)
{
  OutputList ol(FALSE);
  TextCapture *g = new TextCapture;
  ol.add(g);
  const char *texts[] = {"Public Types", "Public Type", "Public Types", "a < b & c", "a < b & c",
                         "say \"hi\"",   "x.y::z",      "Public Type",  ""};
  std::string expected;
  for (const char *t : texts)
  {
    // Only the empty last entry should report that nothing is visible.
    EXPECT_EQ(*t == '\0', ol.parseText(QCString(t))) << t;
    std::string once = g->text;
    // Clearing between the two parses leaves just the second rendering to compare with the first.
    g->text.clear();
    ol.parseText(QCString(t));
    EXPECT_EQ(once, g->text) << t;
    g->text.clear();
    // Just the first rendering is collected, so a text that appears twice in the result is one
    // that the table lists twice. Comparing this with a literal also catches a rendering that is
    // wrong in the same way both times.
    expected += once;
  }
  EXPECT_EQ("Public Types|Public Type|Public Types|a {3} b {5} c|a {3} b {5} c|say \"hi\"|x.y::z|Public Type||",
            expected);
}

} // namespace
