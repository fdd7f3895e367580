/*
 * Writes small LaTeX pages through LatexGenerator into a temporary directory and compares the
 * bytes read back with exact expected text. The first fixture runs a fresh generator per page,
 * passing it to a callback between startFile() and endFile(). The second fixture builds on the
 * class model and a small drawing dot program, and also looks at the page after DotManager has
 * run, when graph markers have turned into figures. Options, the citation dictionary and the group
 * dictionary are global, so an option change is followed by Config::optionsChanged() before output
 * is made, and pointers to local dictionaries are set back to 0 before those go away.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "config/config_test_util.h"
#include "graph/dot_support.h"
#include "testsupport/classdef_support.h"
#include "testsupport/tempdir.h"
#include "doc/cite.h"
#include "doc/docparser.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "output/latexgen.h"
#include "translator/language.h"
#include "util/util.h"

namespace
{

// Reads in binary mode so that line ends and non-ASCII bytes compare exactly. A file that cannot
// be opened yields an empty string, the same as an empty file.
std::string readFile(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

class LatexGenTest : public ::testing::Test
{
protected:
  // Each test starts from a fresh configuration, so options changed by an earlier test do not leak
  // in. The four options set here are the baseline that the expected strings rely on.
  void SetUp() override
  {
    freshConfig();
    setTranslator("English");
    Config::optionsChanged();
    resetUtilState();
    Config_getString("LATEX_OUTPUT") = dir.path().c_str();
    Config_getBool("PDF_HYPERLINKS") = true;
    Config_getBool("USE_PDFLATEX") = true;
    Config_getInt("TAB_SIZE") = 4;
    Config::optionsChanged();
    Lumenta::spaces = "                ";
  }
  void TearDown() override
  {
    Config::optionsChanged();
    resetUtilState();
    Config::deleteInstance();
  }
  // For boolean options changed between two pages: the new value is announced at once, so the next
  // page() call sees it.
  void set(const char *option, bool value)
  {
    Config_getBool(option) = value;
    Config::optionsChanged();
  }
  // The text a page named `name` gets from `fill`.
  std::string page(const std::function<void(LatexGenerator &)> &fill, const char *name = "page")
  {
    // The generator is still alive when the file is read at the end, so endFile() itself has to
    // complete the file on disk.
    LatexGenerator g;
    g.startFile(name, 0, 0);
    fill(g);
    g.endFile();
    // Works for names that startFile() extends by a plain .tex. A name that already has a suffix,
    // or holds bytes that get encoded, needs its own generator and readFile() call.
    return readFile(dir.file(std::string(name) + ".tex"));
  }
  TempDir dir;
};

TEST_F(LatexGenTest, StartFileAddsTexUnlessTheNameHasIt)
{
  struct Case
  {
    const char *name, *file;
  } cases[] = {{"refman", "refman.tex"}, {"lumenta.sty", "lumenta.sty"}, {"x.tex", "x.tex"}, {"a.TEX", "a.TEX.tex"}};
  for (const Case &c : cases)
  {
    LatexGenerator g;
    g.startFile(c.name, 0, 0);
    g.writeString("x");
    g.endFile();
    EXPECT_EQ(readFile(dir.file(c.file)), "x") << c.name;
  }
}

TEST_F(LatexGenTest, CodifyExpandsTabsAndFoldsLongChunks)
{
  std::string longLine(200, 'x');
  // With TAB_SIZE 4 the tab after one character fills columns 1 to 3, so b ends at column 5.
  // Columns count source characters, not written ones: {_} is three columns though its escaped
  // form takes six. A form feed is dropped and a newline restarts the count. The form feed literal
  // is split in two because a following b would be read as another hex digit.
  struct Case
  {
    std::string in, out;
    // Expected column after the text. For the 200 x's it is 92, the length of the second chunk,
    // since 108 + 92 = 200.
    int col;
  } cases[] = {
      {"a\tb", "a   b", 5},
      {longLine, "\n      " + std::string(108, 'x') + std::string(92, 'x'), 92},
      {"a b", "a b", 3},
      {"\xE2\x82\xAC!", "\xE2\x82\xAC!", 2},        // a three-byte character is one column
      {"ab\xE2\x82", "ab\\LumeCodePoint{FFFD}", 3}, // a sequence cut at the end stops there, shown
      {"a\x0c"
       "b\nc",
       "ab\nc", 1},
      {"{_}", "\\{\\_\\}", 3},
  };
  for (const Case &c : cases)
  {
    // The column has to be fetched inside the callback, as the generator is gone once page()
    // returns. The start value -1 cannot pass for a real column.
    int col = -1;
    std::string text = page([&](LatexGenerator &g) {
      g.codify(c.in.c_str());
      col = g.column();
    });
    EXPECT_EQ(text, c.out) << c.in;
    EXPECT_EQ(col, c.col) << c.in;
  }
}

TEST_F(LatexGenTest, CodeLinksFoldAtEightyAndNumberLines)
{
  std::string text = page([](LatexGenerator &g) {
    g.codify(std::string(70, 'a').c_str());
    // The line already holds 70 columns and the link text adds 20, which passes 80, so a line
    // break and six blanks come first. The column is then 20: neither the indent nor the
    // \hyperlink markup is counted. The target drops the directories and joins file and anchor,
    // giving classA_x1.
    g.writeCodeLink(0, "d1/d2/classA", "x1", "abcdefghijklmnopqrst", 0);
    EXPECT_EQ(g.column(), 20);
  });
  EXPECT_EQ(text, std::string(70, 'a') + "\n      \\hyperlink{classA_x1}{abcdefghijklmnopqrst}");
  // a name linked elsewhere (an external reference) is code text all the same
  text = page([](LatexGenerator &g) { g.writeCodeLink("ext", "classA", "x1", "my_var&x", 0); });
  EXPECT_EQ(text, "my\\_var&x");

  // With source code output on, a line number is padded to five digits, gets a target built from
  // the page's own name (abc_l00007) and links to the definition. With it off, just the bare
  // number and a blank are written.
  Config_getBool("LATEX_SOURCE_CODE") = true;
  Config::optionsChanged();
  text = page([](LatexGenerator &g) { g.writeLineNumber(0, "classA", "x1", 7); }, "abc");
  EXPECT_EQ(text, "\\hypertarget{abc_l00007}{}\\hyperlink{classA_x1}{00007} ");
  Config_getBool("LATEX_SOURCE_CODE") = false;
  Config::optionsChanged();
  text = page([](LatexGenerator &g) { g.writeLineNumber(0, "classA", "x1", 7); }, "abc");
  EXPECT_EQ(text, "7 ");
}

// makeindex gives !, @, | and the double quote a meaning of their own, so each is preceded by a
// double quote, in the sort key before the @ as well as in the displayed text after it. The bare !
// in the cls/mem case is the real separator between entry and subentry. Without a first string
// nothing is written, even if a second is given.
TEST_F(LatexGenTest, IndexEntriesQuoteWhatMakeindexActsOn)
{
  struct Case
  {
    const char *s1, *s2, *out;
  } cases[] = {
      {"operator!=", 0, "\\index{operator\"!=@{operator\"!=}}"},
      {"operator|", 0, "\\index{operator\\texttt{\"|}@{operator\\texttt{\"|}}}"},
      {"a@b", 0, "\\index{a\"@b@{a\"@b}}"},
      {"q\"x", 0, "\\index{q\"\"x@{q\"\"x}}"},
      {"50%", 0, "\\index{50\\%@{50\\%}}"},
      {"v[2]", 0, "\\index{v\\mbox{[}2\\mbox{]}@{v[2]}}"},
      {"cls", "mem", "\\index{cls@{cls}!mem@{mem}}"},
      {0, "mem", ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(page([&](LatexGenerator &g) { g.addIndexItem(c.s1, c.s2); }), c.out) << (c.s1 ? c.s1 : "null");
}

TEST_F(LatexGenTest, MemberDocWritesIndexEntriesAndLevel)
{
  // A member is indexed twice, under its class and by itself with the class as subentry. The
  // section title keeps a@b unquoted, as it is not an index argument. Links stay disabled from
  // startMemberDoc() until endMemberDoc().
  EXPECT_EQ(page([](LatexGenerator &g) {
              g.startMemberDoc("C", "a@b", "x", "a@b", false);
              EXPECT_TRUE(g.linksDisabled());
              g.endMemberDoc(false);
              EXPECT_FALSE(g.linksDisabled());
            }),
            "\\index{C@{C}!a\"@b@{a\"@b}}\n\\index{a\"@b@{a\"@b}!C@{C}}\n"
            "\\subsubsection[{a@b}]{\\setlength{\\rightskip}{0pt plus 5cm}}");
  // Both bars of || are quoted one by one, and the angle brackets are written in math mode.
  EXPECT_EQ(page([](LatexGenerator &g) { g.startMemberDoc("C<a||b>", "m", "x", "m", false); }),
            "\\index{C$<$a\\texttt{\"|}\\texttt{\"|}b$>$@{C$<$a\\texttt{\"|}\\texttt{\"|}b$>$}!m@{m}}\n"
            "\\index{m@{m}!C$<$a\\texttt{\"|}\\texttt{\"|}b$>$@{C$<$a\\texttt{\"|}\\texttt{\"|}b$>$}}\n"
            "\\subsubsection[{m}]{\\setlength{\\rightskip}{0pt plus 5cm}");
  // A member named @0 gets no index entries, even though a class name is passed.
  EXPECT_EQ(page([](LatexGenerator &g) { g.startMemberDoc("C", "@0", "x", "t", true); }),
            "\\subparagraph[{t}]{\\setlength{\\rightskip}{0pt plus 5cm}");
  set("COMPACT_LATEX", true);
  // Compact output moves the ordinary heading from \subsubsection down to \paragraph. With the
  // last argument true the heading is \subparagraph in both modes.
  EXPECT_EQ(page([](LatexGenerator &g) { g.startMemberDoc(0, "@0", "x", "t", true); }),
            "\\subparagraph[{t}]{\\setlength{\\rightskip}{0pt plus 5cm}");
  EXPECT_EQ(page([](LatexGenerator &g) { g.startMemberDoc(0, "@0", "x", "t", false); }),
            "\\paragraph[{t}]{\\setlength{\\rightskip}{0pt plus 5cm}");
}

TEST_F(LatexGenTest, GroupHeaderLevels)
{
  // Compact mode acts as if the level were one higher: level 0 gives \subsubsection, which is
  // plain level 1. Past the deepest heading the result falls back to \subsection, so that happens
  // at level 4 in plain mode and already at level 3 in compact mode.
  const char *plain[] = {"\\subsection{", "\\subsubsection{", "\\paragraph{", "\\subparagraph*{", "\\subsection{"};
  const char *compact[] = {"\\subsubsection{", "\\paragraph{", "\\subparagraph*{", "\\subsection{", "\\subsection{"};
  for (int level = 0; level < 5; level++)
  {
    Config_getBool("COMPACT_LATEX") = false;
    Config::optionsChanged();
    EXPECT_EQ(page([&](LatexGenerator &g) { g.startGroupHeader(level); }), plain[level]) << level;
    Config_getBool("COMPACT_LATEX") = true;
    Config::optionsChanged();
    EXPECT_EQ(page([&](LatexGenerator &g) { g.startGroupHeader(level); }), compact[level]) << level;
  }
}

TEST_F(LatexGenTest, AnonymousScopesWriteTabStopsInsteadOfItems)
{
  std::string text = page([](LatexGenerator &g) {
    // The outermost scope, indent 0, opens the tabbing environment, and its matching end closes
    // it. Nested scopes change the indent but write no environment of their own.
    g.startAnonTypeScope(0);
    EXPECT_TRUE(g.isInsideTabbing());
    g.startMemberList();
    g.startMemberItem(0, 0, 0);
    g.endMemberItem();
    g.startAnonTypeScope(2);
    // Inside the scope of indent 2 the description is led by four tab stops, two more than the
    // indent.
    g.startMemberDescription(0, 0);
    g.endMemberDescription();
    // Ending an inner scope must leave the tabbing environment open.
    g.endAnonTypeScope(1);
    EXPECT_TRUE(g.isInsideTabbing());
    g.endMemberList();
    g.endAnonTypeScope(0);
    EXPECT_FALSE(g.isInsideTabbing());
    // Outside tabbing an item is written as \item again. Started with 3, it also wraps its
    // template parameters in a \footnotesize group.
    g.startMemberItem(0, 3, 0);
    g.startMemberTemplateParams();
    g.endMemberTemplateParams(0, 0);
    g.endMemberItem();
    // The templated item has ended, so this call adds nothing: the expected text goes straight on
    // to the labels.
    g.startMemberTemplateParams();
    g.startLabels();
    g.writeLabel("a", false);
    g.writeLabel("b", false);
    // The last argument marks the final label, which is the one without a comma after it.
    g.writeLabel("c", true);
  });
  EXPECT_EQ(text, "\\begin{tabbing}\nxx\\=xx\\=xx\\=xx\\=xx\\=xx\\=xx\\=xx\\=xx\\=\\kill\n"
                  "\\\\\n"
                  "\\>\\>\\>\\>{\\em }\\\\\n"
                  "\n\\end{tabbing}"
                  "\\item \n{\\footnotesize }\\\\\n"
                  "\\hspace{0.3cm}{\\ttfamily [a]}, {\\ttfamily [b]}, {\\ttfamily [c]}");
}

TEST_F(LatexGenTest, LinksTargetsAndLabelsFollowTheirSwitches)
{
  // The same calls are replayed under different switches, so the expected texts can be compared
  // piece by piece. They cover an external reference, a missing anchor and a missing file name.
  auto ops = [](LatexGenerator &g) {
    g.writeObjectLink("ext", "classA", "a1", "x_y");
    g.writeObjectLink(0, "d5/d3a/classA", 0, "n");
    g.writeObjectLink(0, 0, "a1", "n");
    g.startTextLink(0, "a1");
    g.endTextLink();
    g.startLumeAnchor("d5/d3a/classA", 0, "a1", 0, 0);
    g.endLumeAnchor("d5/d3a/classA", "a1");
    g.startPageRef();
    g.endPageRef("d5/d3a/classA", "a1");
    g.endIndexValue("d5/d3a/classA", false);
    g.startHtmlLink("http://x/a#b%c{d}");
    g.endHtmlLink();
  };
  // The external reference becomes bold text instead of a link. A missing file leaves just the
  // anchor for an object link, but startTextLink() keeps the underscore, giving _a1. In the URL, #
  // and % are escaped with a backslash and braces are percent-encoded.
  EXPECT_EQ(page(ops), "{\\bf x\\-\\_\\-y}\\hyperlink{classA}{n}\\hyperlink{a1}{n}\\hyperlink{_a1}{}"
                       "\\hypertarget{classA_a1}{}\\label{classA_a1}\n"
                       " \\lumeref{}{}{classA_a1}}{\\pageref{classA}}{}\n"
                       "\\href{http://x/a\\#b\\%c\\%7Bd\\%7D}{\\tt }");
  set("USE_PDFLATEX", false);
  // Without pdflatex the anchor loses its \hypertarget and keeps its \label. The links themselves
  // do not change.
  EXPECT_EQ(page(ops), "{\\bf x\\-\\_\\-y}\\hyperlink{classA}{n}\\hyperlink{a1}{n}\\hyperlink{_a1}{}"
                       "\\label{classA_a1}\n"
                       " \\lumeref{}{}{classA_a1}}{\\pageref{classA}}{}\n"
                       "\\href{http://x/a\\#b\\%c\\%7Bd\\%7D}{\\tt }");
  set("PDF_HYPERLINKS", false);
  // With hyperlinks off, an object link falls back to bold and an HTML link to an opening
  // typewriter group without \href. The group header that follows shows that nothing else was
  // written in between.
  EXPECT_EQ(page([](LatexGenerator &g) {
              g.writeObjectLink(0, "classA", "a1", "n");
              g.startHtmlLink("u");
              g.startGroupHeader(0);
            }),
            "{\\bf n}{\\tt \\subsection{");
}

// Every label, reference and hyper-target made of a file and an anchor
// names the same thing the same way, whatever bytes the names hold; the
// page is written under the name \input reads.
TEST_F(LatexGenTest, LabelsOfHostileNamesAgreeEverywhere)
{
  // The name holds characters that TeX treats specially, both kinds of quote and a control byte.
  // The directories in front must not reach the labels.
  const char *file = "d1/d2/a#b~c\"d'e\x01";
  // Each such byte becomes a plus sign and two uppercase hex digits: # is 23, ~ is 7E, the double
  // quote is 22 and the control byte is 01.
  const std::string label = "a+23b+7Ec+22d+27e+01";
  const std::string text = page([&](LatexGenerator &g) {
    g.writeObjectLink(0, file, "a1", "n");
    g.startTextLink(file, "a1");
    g.endTextLink();
    g.startLumeAnchor(file, 0, "a1", 0, 0);
    g.endLumeAnchor(file, "a1");
    g.endPageRef(file, "a1");
    g.writeAnchor(file, "a1");
    g.startTitleHead(file);
    g.endTitleHead(file, "t");
    g.endIndexValue(file, false);
    g.writeEndAnnoItem(file);
    g.endIndexItem(0, file);
    g.startCodeAnchor(file);
    g.writeCodeLink(0, file, "a1", "c", 0);
    // Here the directories stay, since \input needs a path. Just the last component is encoded.
    g.writePageLink(file, false);
  });
  const std::string at = label + "_a1";
  EXPECT_EQ(text, "\\hyperlink{" + at + "}{n}\\hyperlink{" + at + "}{}\\hypertarget{" + at + "}{}\\label{" + at +
                      "}\n}{" + at + "}\\label{a1}\n\\hypertarget{" + at + "}{}\n\\hypertarget{" + label +
                      "}{\\section{}\n\\label{" + label + "}\\index{t@{t}}\n}\n}{\\pageref{" + label +
                      "}}{}\n}{\\pageref{" + label + "}}{}\n}{\\pageref{" + label + "}}{}\n\\hypertarget{" + label +
                      "}{}\\hyperlink{" + at + "}{c}\\input{d1/d2/" + label + "}\n");
  // The file on disk must carry the encoded name too, or the \input above would not find it.
  // page() cannot check this because it reads back under the raw name.
  LatexGenerator g;
  g.startFile("a#b~c\"d", 0, 0);
  g.writeString("x");
  g.endFile();
  EXPECT_EQ(readFile(dir.file("a+23b+7Ec+22d.tex")), "x");
}

// A text written into an argument that holds one paragraph (a contents
// line, a title, an item's label) loses its paragraph breaks; elsewhere
// they stay.
TEST_F(LatexGenTest, OneParagraphArgumentsCollapseParagraphBreaks)
{
  // Two one-word paragraphs are the smallest document with a break between paragraphs. The same
  // tree is written again in each context below.
  DocRoot root(false, false);
  DocPara *first = new DocPara(&root);
  first->children().append(new DocWord(first, "Brief"));
  root.children().append(first);
  DocPara *second = new DocPara(&root);
  second->children().append(new DocWord(second, "Detail"));
  root.children().append(second);
  // Each start and end pair switches the one-paragraph mode on and off. Inside it a break shrinks
  // to one blank, giving "Brief Detail " with a trailing blank for the second paragraph.
  const std::string text = page([&](LatexGenerator &g) {
    g.startIndexKey();
    g.writeDoc(&root, 0, 0);
    g.endIndexValue("f", false);
    g.writeStartAnnoItem(0, 0, 0, "n");
    // A break asked for by startParagraph() is collapsed as well: the expected line has nothing
    // but blanks between the bold name and Brief.
    g.startParagraph();
    g.writeDoc(&root, 0, 0);
    g.writeEndAnnoItem("f");
    g.startDescItem();
    g.writeDoc(&root, 0, 0);
    g.endDescItem();
    g.startMemberDoc(0, 0, 0, "t", false);
    g.writeDoc(&root, 0, 0);
    g.endMemberDoc(false);
    // Written after endMemberDoc(), so the breaks must be back. If the mode leaked, this would
    // still be one line.
    g.writeDoc(&root, 0, 0);
  });
  // (the paragraphs are not marked last, so each ends with a break)
  EXPECT_EQ(text, "\\item\\contentsline{section}{Brief Detail }{\\pageref{f}}{}\n"
                  "\\item\\contentsline{section}{\\bf n}  Brief Detail }{\\pageref{f}}{}\n"
                  "\\item[Brief Detail ]\n"
                  "\\subsubsection[{t}]{\\setlength{\\rightskip}{0pt plus 5cm}Brief Detail }"
                  "Brief\n\nDetail\n\n");
}

TEST_F(LatexGenTest, MakefileVariants)
{
  Config_getString("MAKEINDEX_CMD_NAME") = "makeindex";
  // The pdflatex rules below do not use this command name. It first shows up once USE_PDFLATEX is
  // off.
  Config_getString("LATEX_CMD_NAME") = "mylatex";
  Config::optionsChanged();
  LatexGenerator::init();
  std::string mk = readFile(dir.file("Makefile"));
  // The doubled dollar signs are for make, which passes a single one on to the shell. The loop
  // reruns pdflatex at most five times, as latex_count goes from 5 down to 0.
  EXPECT_EQ(mk, "all: refman.pdf\n\npdf: refman.pdf\n\nrefman.pdf: clean refman.tex\n\tpdflatex refman\n"
                "\t'makeindex' refman.idx\n\tpdflatex refman\n\tlatex_count=5 ; \\\n"
                "\twhile egrep -s 'Rerun (LaTeX|to get cross-references right)' refman.log && "
                "[ $$latex_count -gt 0 ] ;\\\n\t    do \\\n\t      echo \"Rerunning latex....\" ;\\\n"
                "\t      latex_count=`expr $$latex_count - 1` ;\\\n\t      pdflatex refman ;\\\n\t    done\n"
                "\t'makeindex' refman.idx\n\tpdflatex refman\n\n\nclean:\n"
                "\trm -f *.ps *.dvi *.aux *.toc *.idx *.ind *.ilg *.log *.out *.brf *.blg *.bbl refman.pdf\n");
  Config_getBool("USE_PDFLATEX") = false;
  Config::optionsChanged();
  LatexGenerator::init();
  mk = readFile(dir.file("Makefile"));
  EXPECT_EQ(mk.substr(0, 17), "all: refman.dvi\n\n");
  EXPECT_NE(mk.find("refman.dvi: clean refman.tex lumenta.sty\n\techo \"Running latex...\"\n\t'mylatex' refman.tex\n"),
            std::string::npos);
  EXPECT_EQ(mk.find("bibtex"), std::string::npos);
  CiteDict cites;
  cites.insert("k");
  // The global points at a local dictionary and is reset to 0 further down, before that goes out
  // of scope. bibtex needs both a citation and a bibliography file, so the two are added one after
  // the other.
  Lumenta::citeDict = &cites;
  LatexGenerator::init(); // no bib file: nothing for bibtex
  EXPECT_EQ(readFile(dir.file("Makefile")).find("bibtex"), std::string::npos);
  Config_getList("CITE_BIB_FILES").append("refs");
  Config::optionsChanged();
  LatexGenerator::init();
  // Kept for the bibtex check at the end of the test, because the next init() overwrites the
  // Makefile.
  mk = readFile(dir.file("Makefile"));
  Lumenta::citeDict = 0;
  // A program path is one word to the shell and to make, whatever it holds.
  Config_getString("MAKEINDEX_CMD_NAME") = " \"/opt/my tools/it's$(x)`y`/mk\" ";
  // An empty command name falls back to latex.
  Config_getString("LATEX_CMD_NAME") = "";
  Config::optionsChanged();
  LatexGenerator::init();
  std::string quoted = readFile(dir.file("Makefile"));
  // Outer blanks and double quotes are stripped and the rest is put in single quotes. An inner
  // single quote closes the string, adds an escaped quote and opens it again, while $ is doubled
  // so that make does not expand $(x). The backticks need no change, being literal within single
  // quotes.
  EXPECT_NE(quoted.find("\t'/opt/my tools/it'\\''s$$(x)`y`/mk' refman.idx\n"), std::string::npos) << quoted;
  EXPECT_NE(quoted.find("\t'latex' refman.tex\n"), std::string::npos) << quoted;
  EXPECT_NE(mk.find("\techo \"Running bibtex...\"\n\tbibtex refman\n\techo \"Rerunning latex....\"\n\t'mylatex' "
                    "refman.tex\n\techo \"Rerunning latex....\"\n"),
            std::string::npos);
}

TEST_F(LatexGenTest, HeaderFollowsTheOptions)
{
  Config_getString("PROJECT_NAME") = "my_lib & co";
  Config_getBool("LATEX_BATCHMODE") = true;
  Config_getEnum("PAPER_TYPE") = "a4wide";
  Config::optionsChanged();
  set("USE_PDFLATEX", false);
  std::string text = page([](LatexGenerator &g) {
    g.startIndexSection(isTitlePageStart);
    g.startIndexSection(isMainPage);
    g.endIndexSection(isMainPage);
  });
  // The batch mode command has to come before \documentclass to cover the whole run, so the very
  // start of the file is compared.
  EXPECT_EQ(text.substr(0, 42), "\\batchmode\n\\documentclass[twoside]{book}\n\n");
  EXPECT_NE(text.find("  a4paper,%\n"), std::string::npos);
  // The project name is escaped for LaTeX, with optional hyphenation points around the underscore.
  EXPECT_NE(text.find(" for my\\-\\_\\-lib \\& co by Lumenta }}\n"), std::string::npos);
  EXPECT_EQ(text.find("pageanchor"), std::string::npos);
  EXPECT_NE(text.find("\\usepackage[pdftex,pagebackref=true]{hyperref}"), std::string::npos);
  EXPECT_NE(text.find("{\\Large \\chapter{}\n\\label{index}\\hypertarget{index}{}\\input{index}\n"), std::string::npos);

  // Compact output uses the article class, which has no chapters, so the header must not mention
  // \chaptermark.
  Config_getBool("COMPACT_LATEX") = true;
  Config_getEnum("PAPER_TYPE") = "letter";
  Config::optionsChanged();
  text = page([](LatexGenerator &g) {
    g.startIndexSection(isTitlePageStart);
    g.endIndexSection(isTitlePageAuthor);
    g.endIndexSection(isEndIndex);
  });
  EXPECT_NE(text.find("\\documentclass[twoside]{article}\n"), std::string::npos);
  EXPECT_NE(text.find("  letterpaper,%\n"), std::string::npos);
  EXPECT_EQ(text.find("chaptermark"), std::string::npos);
  EXPECT_EQ(text.find("clearemptydoublepage\n\\tableofcontents"), std::string::npos);
  const std::string end = "}\n\\printindex\n\n\\end{document}\n";
  // Compares the tail of the text, so nothing may follow \end{document}.
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

TEST_F(LatexGenTest, GroupsAfterTheFirstAreIncludedAndReferencesLeftOut)
{
  GroupSDict groups(17);
  // Makes the dictionary delete the groups allocated below, so the test does not free them.
  groups.setAutoDelete(TRUE);
  const char *names[] = {"a", "b", "c"};
  for (const char *n : names) groups.append(n, new GroupDef("g.h", 1, n, n));
  // A group with a reference comes from elsewhere and has no page here to include, so b is
  // skipped.
  groups.find("b")->setReference("other.tag");
  Lumenta::groupSDict = &groups;
  std::string text = page([](LatexGenerator &g) {
    g.startIndexSection(isModuleDocumentation);
    g.endIndexSection(isModuleDocumentation);
  });
  // Together with b, all three groups are now external. The section must then be empty, without
  // even a \chapter heading.
  groups.find("a")->setReference("other.tag");
  groups.find("c")->setReference("other.tag");
  std::string none = page([](LatexGenerator &g) {
    g.startIndexSection(isModuleDocumentation);
    g.endIndexSection(isModuleDocumentation);
  });
  Lumenta::groupSDict = 0;
  // The first group written uses \input and later ones \include, which starts a new page.
  EXPECT_EQ(text, "\\chapter{}\n\\input{group__a}\n\\include{group__c}\n");
  EXPECT_EQ(none, "");
}

TEST_F(LatexGenTest, StyleFileOnlyForPartZero)
{
  LatexGenerator g;
  g.writeStyleInfo(1);
  // Opens the file directly because readFile() returns the same empty string for a missing file
  // and an empty one.
  EXPECT_FALSE(std::ifstream(dir.file("lumenta.sty")).good());
  g.writeStyleInfo(0);
  std::string sty = readFile(dir.file("lumenta.sty"));
  EXPECT_EQ(sty.substr(0, 53), "\\NeedsTeXFormat{LaTeX2e}\n\\ProvidesPackage{lumenta}\n\n%");
  // This is the three-argument macro that endPageRef() writes, so pages depend on the style file
  // defining it.
  EXPECT_NE(sty.find("\\newcommand{\\lumeref}[3]"), std::string::npos);
}

} // namespace

namespace
{

// Graphs on LaTeX pages, drawn by a dot that writes an image of 100 by 50
// points, as EPS or PDF.
class LatexGraphTest : public ClassModelTest
{
protected:
  void SetUp() override
  {
    ClassModelTest::SetUp();
    resetDotState();
    Config::optionsChanged();
    Config_getString("LATEX_OUTPUT") = out.path().c_str();
    Config_getInt("DOT_NUM_THREADS") = 1;
    Config_getInt("MAX_DOT_GRAPH_DEPTH") = 1000;
    Config::optionsChanged();
    // The fake image carries both an EPS bounding box and a PDF media box, so one program serves
    // both formats. The width of 100 is what figure() expects as 100pt.
    installDrawingDot(bin.path(), "%%PageBoundingBox: 0 0 100 50\n/MediaBox [0 0 100 50]\n");
  }
  void TearDown() override
  {
    resetDotState();
    Config::optionsChanged();
    ClassModelTest::TearDown();
  }
  //! The page `name` as written, and after the dot phase.
  std::pair<std::string, std::string> page(const char *name, const std::function<void(LatexGenerator &)> &fill)
  {
    // Dropping graphs queued by earlier pages leaves the dot phase with just this page's work.
    // Files already in the output directory stay, which is what lets a rerun find its image.
    resetDotState();
    Config::optionsChanged();
    Config_getInt("DOT_NUM_THREADS") = 1;
    Config::optionsChanged();
    {
      // The block closes the page and destroys its generator before the dot phase, which rewrites
      // that same file.
      LatexGenerator g;
      g.startFile(name, 0, 0);
      fill(g);
      g.endFile();
    }
    std::string written = readFile(out.file(std::string(name) + ".tex"));
    // Progress messages are captured so that a test can tell from an empty string that nothing was
    // drawn.
    testing::internal::CaptureStdout();
    DotManager::instance()->run();
    progress = testing::internal::GetCapturedStdout();
    return {written, readFile(out.file(std::string(name) + ".tex"))};
  }
  // The image is named without an extension, so the expected text is the same for EPS and PDF.
  static std::string figure(const char *base)
  {
    return std::string("\\nopagebreak\n\\begin{figure}[H]\n\\begin{center}\n\\leavevmode\n"
                       "\\includegraphics[width=100pt]{") +
           base + "}\n\\end{center}\n\\end{figure}\n";
  }

  TempDir out, bin;
  std::string progress;
};

} // namespace

// The first run leaves a marker that the dot phase replaces by the figure;
// an unchanged rerun writes the figure at once and draws nothing.
TEST_F(LatexGraphTest, GraphsBecomeFiguresOfTheirPages)
{
  FileDef *a = own(new FileDef("/p/", "a.h")), *b = own(new FileDef("/p/", "b.h"));
  a->setBriefDescription("A file.", "a.h", 1);
  b->setBriefDescription("A file.", "b.h", 1);
  a->addIncludeDependency(b, "b.h", TRUE, FALSE, FALSE);
  ClassDef *base = klass("Base"), *derived = klass("Derived");
  // The relation is entered from both ends, as each call records one direction.
  derived->insertBaseClass(base, 0, Public, Normal, 0);
  base->insertSubClass(derived, Public, Normal, 0);
  // The PDF pass comes first. The EPS pass must still begin with a marker, since the PDF image it
  // finds does not serve it.
  for (bool pdf : {true, false})
  {
    Config_getBool("USE_PDFLATEX") = pdf;
    Config::optionsChanged();
    const char *image = pdf ? "a_8h__incl.pdf" : "a_8h__incl.eps";
    auto include = [&](LatexGenerator &g) {
      g.startInclDepGraph();
      g.endInclDepGraph(DotInclDepGraph(a, FALSE));
    };
    auto first = page("a_8h", include);
    // Before the dot phase the page holds a numbered marker in a LaTeX comment, which is later
    // replaced in place.
    EXPECT_EQ(first.first, "\n% FIG 0\n") << pdf;
    EXPECT_EQ(first.second, "\n" + figure("a_8h__incl")) << pdf;
    EXPECT_NE(readFile(out.file(image)), "") << pdf;
    // Same graph and same output directory, so the image from the first run is reused and its size
    // is known while the page is being written.
    auto again = page("a_8h", include);
    EXPECT_EQ(again.first, figure("a_8h__incl")) << pdf;
    EXPECT_EQ(progress, "") << pdf;
  }
  // A class graph passes through the same marker and replacement, here with EPS images because the
  // loop ended with pdflatex off.
  auto cls = page("classDerived", [&](LatexGenerator &g) {
    g.startDotGraph();
    g.endDotGraph(DotClassGraph(derived, DotNode::Inheritance));
  });
  EXPECT_EQ(cls.second, "\n\n\n" + figure("classDerived__inherit__graph"));
}
