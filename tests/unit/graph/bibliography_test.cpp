// The bibliography: the bib file lists, the LaTeX commands, reading the
// formatted work file back, and the citation page through a fake perl (its
// arguments, the files it finds and leaves) and through the real perl and
// bibtex.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "qdir.h"
#include "qgstring.h"
#include "base/ftextstream.h"
#include "doc/cite.h"
#include "graph/bibliography.h"
#include "model/pagedef.h"
#include "testsupport/resolve_support.h"
#include "testsupport/tempdir.h"

namespace
{

// A null data() becomes "" here, because building a std::string from a null pointer is undefined
// behaviour.
std::string latexBibliography(const CiteDict &dict)
{
  QGString text;
  FTextStream t(&text);
  writeLatexBibliography(t, dict);
  return text.data() ? text.data() : "";
}

// Replaces the whole list instead of adding to it, so a test can call this repeatedly and an empty
// list clears the option. As with the other option edits here, the change goes through the
// returned reference and is followed by optionsChanged().
void setBibFiles(std::initializer_list<const char *> files)
{
  QStrList &l = Config_getList("CITE_BIB_FILES");
  l.clear();
  for (const char *f : files) l.append(f);
  Config::optionsChanged();
}

// F_OK asks only whether the path exists, so a file without read permission counts too.
bool exists(const std::string &p) { return access(p.c_str(), F_OK) == 0; }

class BibliographyTest : public ResolveModelTest
{
protected:
  // The base fixture goes first, as the options below are set on top of its state. PATH is saved
  // before fakePerl() can change it.
  void SetUp() override
  {
    ResolveModelTest::SetUp();
    m_oldPath = getenv("PATH") ? getenv("PATH") : "";
    // The space in the name makes every test here run with an output path that would split into
    // two words if it reached a shell unquoted.
    m_out = m_dir.file("out dir");
    mkdir(m_out.c_str(), 0755);
    Config_getString("OUTPUT_DIRECTORY") = m_out.c_str();
    // LaTeX output stays off unless a test turns it on; RealPerlAndBibtex does, and then also
    // supplies its own LATEX_OUTPUT directory.
    Config_getBool("GENERATE_LATEX") = FALSE;
    Config::optionsChanged();
  }
  // setenv() changes the whole process, so without this reset later tests would still find the
  // fake perl first.
  void TearDown() override
  {
    setenv("PATH", m_oldPath.c_str(), 1);
    ResolveModelTest::TearDown();
  }

  //! A perl that logs its directory and arguments, copies the bib files it
  //! sees and the work file to the log, answers with `bibliography` between
  //! the markers and ends with `status`.
  void fakePerl(const std::string &bibliography, int status)
  {
    // The script's `pwd >` starts a fresh log on each run and the rest appends. The argument loop
    // leaves `work` holding the last argument, the work file. The listing is taken before
    // `$work.new` exists, so that name is not logged, and LC_ALL=C fixes its order. sed then keeps
    // the lines before the old BEGIN marker, and the new marked block is added behind them.
    std::string bin = m_dir.file("bin");
    mkdir(bin.c_str(), 0755);
    // The answer travels through a file, so its quotes and angle brackets need no escaping inside
    // the script.
    m_dir.write("answer", bibliography);
    std::string log = m_dir.file("perl.log");
    std::string script = "#!/bin/sh\npwd > '" + log + "'\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + log +
                         "'; work=\"$a\"; done\nLC_ALL=C ls >> '" + log +
                         "'\n"
                         "sed -n '/BEGIN BIBLIOGRAPHY/q;p' \"$work\" > \"$work.new\"\n"
                         "echo '<!-- BEGIN BIBLIOGRAPHY -->' >> \"$work.new\"\ncat '" +
                         m_dir.file("answer") +
                         "' >> \"$work.new\"\necho '<!-- END BIBLIOGRAPHY -->' >> \"$work.new\"\n"
                         "mv \"$work.new\" \"$work\"\nexit " +
                         std::to_string(status) + "\n";
    TempDir::writeFile(bin + "/perl", script);
    chmod((bin + "/perl").c_str(), 0755);
    // The fake directory comes first so that it wins the lookup; the old path must stay behind it
    // because the script itself calls ls, sed, cat and mv.
    setenv("PATH", (bin + ":" + m_oldPath).c_str(), 1);
  }
  std::string perlLog() { return TempDir::read(m_dir.file("perl.log")); }

  // Both streams are captured so the run prints nothing into the test output, but only the stderr
  // text is returned, since the messages are checked there.
  std::string generate(CiteDict &dict)
  {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    generateCitationPage(dict);
    testing::internal::GetCapturedStdout();
    return testing::internal::GetCapturedStderr();
  }

  TempDir m_dir;
  // Serves both as the value TearDown() restores and as the tail of the PATH that fakePerl() sets.
  std::string m_oldPath;
  std::string m_out;
};

TEST_F(BibliographyTest, ListsOfBibFiles)
{
  struct Case
  {
    std::initializer_list<const char *> files;
    // `stripped` is the result with TRUE, joined by commas; `quoted` is the one with FALSE, joined
    // by spaces.
    const char *stripped, *quoted;
  };
  // Directories are dropped in both forms. "refs" gains the extension when quoted, while
  // "a/b.c.bib" loses only its last one and gives "b.c". A name that strips to nothing leaves no
  // stray comma: "b.c,c". A single quote is written as '\'' so that the shell reads the name as
  // one word.
  const Case cases[] = {
      {{"refs", "/data/lit.bib"}, "refs,lit", "'refs.bib' 'lit.bib'"},
      {{"a/b.c.bib", "x/", "c"}, "b.c,c", "'b.c.bib' '.bib' 'c.bib'"}, // "x/" without ".bib" is empty
      {{"it's $(x).bib"}, "it's $(x)", "'it'\\''s $(x).bib'"},
      {{}, "", ""},
  };
  for (const Case &c : cases)
  {
    setBibFiles(c.files);
    EXPECT_EQ(std::string(getListOfBibFiles(",", TRUE).data() ? getListOfBibFiles(",", TRUE).data() : ""), c.stripped);
    EXPECT_EQ(std::string(getListOfBibFiles(" ", FALSE).data() ? getListOfBibFiles(" ", FALSE).data() : ""), c.quoted);
  }
}

TEST_F(BibliographyTest, LatexCommands)
{
  CiteDict dict(17);
  EXPECT_EQ(latexBibliography(dict), "");
  dict.insert("knuth84");
  // without bib files the commands are still written; nothing is empty then
  EXPECT_TRUE(dict.isEmpty());
  // The dictionary itself is unchanged between the two isEmpty() checks: it counts as empty until
  // there is both a citation and a bib file.
  setBibFiles({"refs", "/data/lit.bib"});
  EXPECT_FALSE(dict.isEmpty());
  EXPECT_EQ(latexBibliography(dict),
            "% Bibliography\n\\newpage\n\\phantomsection\n\\addcontentsline{toc}{part}{"
            "Bibliographic References}\n\\bibliographystyle{plain}\n\\bibliography{refs,lit}\n\n");
  Config_getString("LATEX_BIB_STYLE") = "alpha";
  Config::optionsChanged();
  EXPECT_NE(latexBibliography(dict).find("\\bibliographystyle{alpha}\n"), std::string::npos);
}

TEST_F(BibliographyTest, ReadingTheWorkFile)
{
  // Lookup ignores case, yet each spelling keeps its own record, hence five entries at the end.
  CiteDict dict(17);
  dict.insert("knuth84");
  dict.insert("Knuth84");
  dict.insert("KNUTH84"); // cited thrice: the last record carries the text
  dict.insert("lamport");
  dict.insert("other");
  // Only the knuth84 line yields a text. The first "other" anchor stands before the BEGIN marker
  // and the second is on an unterminated line. In the lamport line the closing marks precede the
  // name, so no number can be cut out. "unknown" has no record and none is added, but its line
  // still belongs to the page.
  std::string work = m_dir.write("citelist.doc",
                                 "<a name=\"CITEREF_other\">[9]</a> outside the list\n"
                                 "<!-- BEGIN BIBLIOGRAPHY -->\n"
                                 "<dl>\n"
                                 "<dt><a name=\"CITEREF_knuth84\">[2]</a></dt><dd>\n"
                                 "Knuth.\n"
                                 "\">[3]</a> <a name=\"CITEREF_lamport\">\n" // marks out of order
                                 "<dt><a name=\"CITEREF_unknown\">[4]</a></dt><dd>\n"
                                 "</dl>\n"
                                 "<!-- END BIBLIOGRAPHY -->\n"
                                 "<!-- BEGIN BIBLIOGRAPHY -->\n"
                                 "<a name=\"CITEREF_other\">[5]</a>"); // no line end: not read
  // The page is the text between the markers, copied line by line without the markers themselves.
  QCString page = readBibliography(dict, work.c_str());
  EXPECT_EQ(std::string(page.data()), "<dl>\n<dt><a name=\"CITEREF_knuth84\">[2]</a></dt><dd>\nKnuth.\n"
                                      "\">[3]</a> <a name=\"CITEREF_lamport\">\n"
                                      "<dt><a name=\"CITEREF_unknown\">[4]</a></dt><dd>\n</dl>\n");
  ASSERT_NE(dict.find("knuth84"), nullptr);
  EXPECT_EQ(dict.find("kNuth84")->text, "[2]");
  // the anchor's spelling, so that every spelling links to it
  EXPECT_EQ(dict.find("KNUTH84")->label, "knuth84");
  EXPECT_EQ(dict.count(), 5);
  EXPECT_TRUE(dict.find("lamport")->text.isEmpty());
  EXPECT_TRUE(dict.find("other")->text.isEmpty());

  testing::internal::CaptureStderr();
  // An unreadable work file gives an empty page and a message, not an abort.
  EXPECT_TRUE(readBibliography(dict, m_dir.file("none.doc").c_str()).isEmpty());
  EXPECT_NE(
      testing::internal::GetCapturedStderr().find("could not open file " + m_dir.file("none.doc") + " for reading"),
      std::string::npos);
}

TEST_F(BibliographyTest, PageThroughTheScript)
{
  // The answer spells the key in lower case while the test cites "KEY84", so the number arrives
  // only if matching ignores case.
  fakePerl("<dt><a name=\"CITEREF_key84\">[1]</a></dt><dd>\nKnuth.\n</dd>\n", 0);
  // If this directory name were expanded by a shell, the embedded touch would create a file called
  // pwned. The checks below look for it in two places, and one in the output directory would show
  // up in the logged listing.
  std::string odd = m_dir.file("bibs $(touch pwned) `x` 'q'");
  mkdir(odd.c_str(), 0755);
  TempDir::writeFile(odd + "/refs.bib", "@misc{key84, title={T}}\n");
  TempDir::writeFile(m_out + "/local.bib", "mine\n");
  TempDir::writeFile(m_out + "/taken.bib", "the user's\n");
  TempDir::writeFile(m_dir.file("taken.bib"), "another\n");
  // Four situations in one run: a file to copy, given without its extension; one already in the
  // output directory; one whose name is taken there by a different file; and one that does not
  // exist.
  setBibFiles({(odd + "/refs").c_str(), (m_out + "/local.bib").c_str(), m_dir.file("taken.bib").c_str(),
               m_dir.file("missing").c_str()});
  CiteDict dict(17);
  dict.insert("KEY84");
  QString cwd = QDir::currentDirPath();
  std::string messages = generate(dict);

  // The script runs inside the output directory, as its logged pwd shows, so the caller's
  // directory has to be restored afterwards.
  EXPECT_EQ(QDir::currentDirPath(), cwd);
  EXPECT_NE(messages.find("bib file " + m_dir.file("missing.bib") + " not found!"), std::string::npos) << messages;
  EXPECT_NE(messages.find(m_dir.file("taken.bib") + " not copied"), std::string::npos) << messages;
  EXPECT_EQ(messages.find("cannot be rendered"), std::string::npos) << messages;
  // directory, the script, the bib names without directories, the work file
  // and the files the script sees
  EXPECT_EQ(perlLog(), m_out + "\n" + m_out + "/bib2xhtml.pl\nrefs.bib\nlocal.bib\ntaken.bib\nmissing.bib\n" + m_out +
                           "/citelist.doc\nbib2xhtml.pl\ncitelist.doc\nlocal.bib\nlumenta.bst\nrefs.bib\ntaken.bib\n");
  EXPECT_FALSE(exists(m_dir.file("pwned")));
  EXPECT_FALSE(exists(odd + "/pwned"));
  ASSERT_NE(dict.find("key84"), nullptr);
  EXPECT_EQ(dict.find("key84")->text, "[1]");
  PageDef *page = Lumenta::pageSDict->find("citelist");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(std::string(page->title().data()), "Bibliographic References");
  // The answer's final line end is no longer there in the page's documentation.
  EXPECT_EQ(std::string(page->documentation().data()), "<dt><a name=\"CITEREF_key84\">[1]</a></dt><dd>\nKnuth.\n</dd>");
  // only what this run wrote goes
  for (const char *gone : {"citelist.doc", "bib2xhtml.pl", "lumenta.bst", "refs.bib"})
    EXPECT_FALSE(exists(m_out + "/" + gone)) << gone;
  // Comparing contents, not mere existence, also shows that neither file was overwritten.
  EXPECT_EQ(TempDir::read(m_out + "/local.bib"), "mine\n");
  EXPECT_EQ(TempDir::read(m_out + "/taken.bib"), "the user's\n");
}

TEST_F(BibliographyTest, FailingScript)
{
  // The answer is well formed, so the exit status of 3 alone has to cause the message.
  fakePerl("<dt><a name=\"CITEREF_key84\">[1]</a></dt><dd>\n", 3);
  TempDir::writeFile(m_dir.file("refs.bib"), "@misc{key84, title={T}}\n");
  setBibFiles({m_dir.file("refs").c_str()});
  CiteDict dict(17);
  dict.insert("key84");
  std::string messages = generate(dict);
  EXPECT_NE(messages.find("citations cannot be rendered: the bibliography step failed (exit code 3); cited labels "
                          "are shown as written"),
            std::string::npos)
      << messages;
  // The copied bib file is removed after a failed run as well.
  EXPECT_FALSE(exists(m_out + "/refs.bib"));

  // nothing cited or no bib file: no page, no run
  unlink(m_dir.file("perl.log").c_str());
  CiteDict none(17);
  EXPECT_EQ(generate(none), "");
  setBibFiles({});
  EXPECT_EQ(generate(dict), "");
  EXPECT_FALSE(exists(m_dir.file("perl.log")));
}

TEST_F(BibliographyTest, RealPerlAndBibtex)
{
  if (system("command -v perl >/dev/null 2>&1 && command -v bibtex >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "perl or bibtex is not installed";
  // The entries mix braces, TeX accents, HTML characters and documentation commands, so that each
  // kind of conversion shows up in the page text checked below.
  TempDir::writeFile(m_dir.file("refs.bib"),
                     "@article{Key84, author={Donald E. Knuth and others}, title={Literate {P}rogramming \\& <C> "
                     "@x \\#1 50\\%}, journal={The Computer Journal}, volume=27, pages={97--111}, year=1984}\n"
                     "@book{lamport, author={Leslie Lamport}, title={{\\LaTeX}: Gr{\\\"o}{\\ss}e}, year=1986}\n");
  setBibFiles({m_dir.file("refs").c_str()});
  Config_getBool("GENERATE_LATEX") = TRUE;
  Config::optionsChanged();
  // This directory lies outside the output directory, so the bib copy expected in it is separate
  // from the one that is cleaned up.
  std::string latex = m_dir.file("latex");
  mkdir(latex.c_str(), 0755);
  Config_getString("LATEX_OUTPUT") = latex.c_str();
  Config::optionsChanged();
  CiteDict dict(17);
  dict.insert("lamport");
  dict.insert("key84");
  dict.insert("KEY84");
  // A key the bib file lacks simply keeps an empty text; the run does not count as failed because
  // of it.
  dict.insert("nosuch");
  std::string messages = generate(dict);
  EXPECT_EQ(messages.find("cannot be rendered"), std::string::npos) << messages;
  ASSERT_NE(dict.find("key84"), nullptr);
  // The label takes the bib file's spelling, which neither citation used, so that it matches the
  // anchor in the page.
  EXPECT_EQ(dict.find("key84")->label, "Key84");
  // Two entries get two numbers although key84 is cited in two spellings. Either order is
  // accepted.
  QCString numbers = dict.find("key84")->text + dict.find("lamport")->text;
  EXPECT_TRUE(numbers == "[1][2]" || numbers == "[2][1]") << numbers.data();
  EXPECT_TRUE(dict.find("nosuch")->text.isEmpty());
  std::string page = Lumenta::pageSDict->find("citelist")->documentation().data();
  EXPECT_NE(page.find("<dt><a name=\"CITEREF_Key84\">"), std::string::npos) << page;
  // the entry text is documentation text: markup and commands escaped
  EXPECT_NE(page.find("Literate Programming &amp; &lt;C&gt; \\@x \\#1 50\\%"), std::string::npos) << page;
  EXPECT_NE(page.find("LaTeX: Gr&ouml;&szlig;e"), std::string::npos) << page;
  EXPECT_EQ(TempDir::read(latex + "/refs.bib"), TempDir::read(m_dir.file("refs.bib")));
  // Besides the work file, the side files that bibtex reads and writes must be gone too.
  for (const char *gone : {"citelist.doc", "citelist.aux", "citelist.bbl", "citelist.blg", "refs.bib"})
    EXPECT_FALSE(exists(m_out + "/" + gone)) << gone;
}

} // namespace
