// The output sequence: its announced steps and their conditions, the tag
// file it writes, the dot font kept until the dot jobs ran, the Qt help file
// name, and which classes, namespaces and examples get pages.
#include "driver/pass_fixture.h"

#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "base/ftextstream.h"
#include "driver/outputdrivers.h"
#include "driver/outputphase.h"
#include "doc/cmdmapper.h"
#include "graph/dot.h"
#include "output/htmlgen.h"
#include "output/layout.h"
#include "graph/logos.h"
#include "base/resources.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "output/outputlist.h"
#include "translator/language.h"
#include "doc/formula.h"
#include "doc/indexintf.h"
#include "model/classdef.h"
#include "util/image.h"
#include "../output/recording_generator.h"

namespace
{

// Runs the output sequence, or single generators from it, on small models built in memory and
// checks the progress lines, the files written and the calls that reach indices and generators.
// The fixture points the HTML, LaTeX and RTF output at a temporary folder and switches the
// optional steps off, so that a test turns on just what it needs. Options, the output list, the
// dot manager and the layout are global, so a test sets them before the run and they are put back
// afterwards. Index probes record the state at the moment the index lists are finished, which
// shows the order of steps that the final files alone would hide.
class OutputPhaseTest : public PassFixture
{
protected:
  void SetUp() override
  {
    PassFixture::SetUp();
    setTranslator("English"); // the HTML set-up writes translated texts; freed with the registries
    // All three folders are made, even for formats switched off below, because a test may turn
    // those on after the set-up.
    for (const char *format : {"HTML", "LATEX", "RTF"})
    {
      std::string dir = m_dir.file(format);
      mkdir(dir.c_str(), 0755);
      Config_getString((std::string(format) + "_OUTPUT").c_str()) = dir.c_str();
    }
    setOptions({{"GENERATE_HTML", true},
                {"GENERATE_LATEX", false},
                {"GENERATE_MAN", false},
                {"GENERATE_RTF", false},
                {"SEARCHENGINE", false},
                {"GENERATE_LEGEND", false},
                {"HAVE_DOT", false},
                {"USE_HTAGS", false}});
  }
  // Has to leave a state from which SetUp() can start again, since the test of the steps calls the
  // pair itself between its cases. The base class goes last, mirroring SetUp().
  void TearDown() override
  {
    DotManager::reset();
    Config::optionsChanged();
    delete g_outputList;
    // Cleared so that a second TearDown() deletes null and not the same list again.
    g_outputList = 0;
    g_s.clear();
    PassFixture::TearDown();
  }
  // Assigns through the references Config_getBool() returns and reports the change once, after the
  // whole batch. Options not named keep their value.
  static void setOptions(std::initializer_list<std::pair<const char *, bool>> options)
  {
    for (const auto &o : options) Config_getBool(o.first) = o.second;
    Config::optionsChanged();
  }
  //! The announced steps of one run of the sequence.
  static std::vector<std::string> announcements()
  {
    std::string out = outputOf([] { runOutputSteps(); });
    std::vector<std::string> lines;
    std::string::size_type start = 0, end;
    // A line counts only when a newline ends it: "a\nb\nc" gives a and b, and the rest is dropped.
    while ((end = out.find('\n', start)) != std::string::npos)
    {
      lines.push_back(out.substr(start, end - start));
      start = end + 1;
    }
    return lines;
  }
};

TEST_F(OutputPhaseTest, StepsAreAnnouncedInOrderWhenTheirConditionsHold)
{
  const std::vector<std::string> common = {"Generating example documentation...", "Generating file sources...",
                                           "Generating file documentation...",    "Generating page documentation...",
                                           "Generating group documentation...",   "Generating class documentation...",
                                           "Generating namespace index..."};
  // Puts the common steps between those that come before and after them; both lists are taken by
  // value, so common itself stays as it is for the next case.
  auto with = [&](std::vector<std::string> before, std::vector<std::string> after) {
    before.insert(before.end(), common.begin(), common.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
  };
  const struct
  {
    // Changes on top of the fixture's defaults; an empty list tests the defaults themselves.
    std::vector<std::pair<const char *, bool>> options;
    // The complete output in order: a step too many, missing or misplaced fails the case.
    std::vector<std::string> expected;
  } cases[] = {
      {{}, with({"Generating style sheet..."}, {"Generating directory documentation...", "finalizing index lists..."})},
      {{{"SEARCHENGINE", true}, {"SERVER_BASED_SEARCH", true}, {"GENERATE_LEGEND", true}, {"GENERATE_XML", true}},
       with({"Generating style sheet...", "Generating search indices..."},
            {"Generating graph info page...", "Generating directory documentation...", "finalizing index lists...",
             "Generating XML output...", "Generating search index"})},
      // Search needs HTML; htags replaces the source listings.
      {{{"GENERATE_HTML", false},
        {"SEARCHENGINE", true},
        {"GENERATE_RTF", true},
        {"HAVE_DOT", true},
        {"GENERATE_PERLMOD", true}},
       {"Generating style sheet...", "Generating example documentation...", "Generating file sources...",
        "Generating file documentation...", "Generating page documentation...", "Generating group documentation...",
        "Generating class documentation...", "Generating namespace index...", "Generating directory documentation...",
        "finalizing index lists...", "Generating Perl module output...", "Combining RTF output...", "Running dot..."}},
  };
  for (const auto &c : cases)
  {
    // The framework has already run SetUp() for this test, so each case tears down first and then
    // starts from the defaults. Without it, GENERATE_XML from the second case would still be on in
    // the third. The last SetUp() is matched by the framework's own TearDown().
    TearDown();
    SetUp();
    for (const auto &o : c.options) Config_getBool(o.first) = o.second;
    Config::optionsChanged();
    EXPECT_EQ(announcements(), c.expected);
  }
  TearDown();
  SetUp();
  // htags indexes the input folder: give it an empty one, not the working directory.
  std::string src = m_dir.file("src");
  mkdir(src.c_str(), 0755);
  Config_getList("INPUT").clear();
  Config_getList("INPUT").append(src.c_str());
  Config_getBool("USE_HTAGS") = true;
  Config::optionsChanged();
  std::vector<std::string> withHtags = announcements();
  // Counts two steps instead of comparing the whole list: the listings are gone, while the
  // documentation of the files is still made.
  EXPECT_EQ(std::count(withHtags.begin(), withHtags.end(), "Generating file sources..."), 0);
  EXPECT_EQ(std::count(withHtags.begin(), withHtags.end(), "Generating file documentation..."), 1);
}

// The dot jobs render with the font: it must still be there when they run,
// and it goes afterwards only with DOT_CLEANUP.
TEST_F(OutputPhaseTest, DotFontIsThereWhileTheDotJobsRun)
{
  const Resource *font = findResource("graph/FreeSans.ttf");
  if (font == 0 || font->size == 0) GTEST_SKIP() << "this build carries no font (run scripts/install-deps.sh)";
  std::string html = m_dir.file("HTML"), latex = m_dir.file("LATEX"), rtf = m_dir.file("RTF");
  std::string bin = m_dir.file("bin"), log = m_dir.file("fonts.log");
  mkdir(bin.c_str(), 0755);
  TempDir::writeFile(bin + "/dot", "#!/bin/sh\necho \"$DOTFONTPATH\" >> '" + log +
                                       "'\n"
                                       "for d in '" +
                                       html + "' '" + latex + "' '" + rtf +
                                       "'; do [ -f \"$d/FreeSans.ttf\" ] && echo \"$d\" >> '" + log +
                                       "'; done\nexit 0\n");
  chmod((bin + "/dot").c_str(), 0755);
  Config_getString("DOT_FONTPATH") = "";
  for (bool cleanup : {true, false})
  {
    // The second round must not inherit the first one's dot manager, HTML state or output list, or
    // it would not set up its output anew.
    DotManager::reset();
    Config::optionsChanged();
    resetHtmlGenState();
    delete g_outputList;
    g_outputList = 0;
    Config_getString("DOT_PATH") = (bin + "/").c_str();
    Config_getInt("DOT_NUM_THREADS") = 1;
    Config::optionsChanged();
    setOptions({{"GENERATE_LATEX", true}, {"GENERATE_RTF", true}, {"HAVE_DOT", true}, {"DOT_CLEANUP", cleanup}});
    // The script appends, so lines of the round before have to go. In the first round there is no
    // file yet and the call fails without effect.
    unlink(log.c_str());
    // The model has no graphs, so one job is queued by hand. The script ignores its arguments,
    // which is why g.dot need not exist.
    DotRunner *r = new DotRunner(m_dir.file("g.dot").c_str(), m_dir.path().c_str(), FALSE);
    r->addJob("png", m_dir.file("g.png").c_str());
    DotManager::instance()->addRun(r);
    outputOf([] { runOutputSteps(); });
    // The HTML folder comes twice: first as the font path handed to dot, then as the first of the
    // three folders found to hold the font.
    EXPECT_EQ(TempDir::read(log), html + "\n" + html + "\n" + latex + "\n" + rtf + "\n") << cleanup;
    // Looks again after the run: with cleanup true the font must be gone from all three folders,
    // with false it must be in each.
    for (const std::string &d : {html, latex, rtf})
      EXPECT_EQ(access((d + "/FreeSans.ttf").c_str(), F_OK) == 0, !cleanup) << d;
  }
}

TEST_F(OutputPhaseTest, TagFileHasItsFrameAndTheMainPage)
{
  std::string tagFile = m_dir.file("out.tag");
  Config_getString("GENERATE_TAGFILE") = tagFile.c_str();
  Config::optionsChanged();
  // The ampersand in the title checks that text is escaped on its way into the XML, as &amp; in
  // the expected file.
  Lumenta::mainPage = new PageDef("/p/main.md", 1, "index", "", "Tom & Jerry");
  Lumenta::mainPage->setFileName("index");
  outputOf([] { runOutputSteps(); });
  EXPECT_EQ(TempDir::read(tagFile), "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n"
                                    "<tagfile>\n"
                                    "  <compound kind=\"page\">\n"
                                    "    <name>index</name>\n"
                                    "    <title>Tom &amp; Jerry</title>\n"
                                    "    <filename>index</filename>\n"
                                    "  </compound>\n"
                                    "</tagfile>\n");
}

// Notes, when the index lists are finished, whether the diagram is on disk.
class ImageCheckingIndex : public IndexIntf
{
public:
  // Keeps the address of the caller's string and writes to it in finalize(), so that string has to
  // live until the run is over.
  explicit ImageCheckingIndex(std::string *seen, std::string path) : m_seen(seen), m_path(std::move(path)) {}
  void initialize() override {}
  // Takes its sample when called, in the middle of the sequence. A check after the run could not
  // tell a diagram written in time from one written at the very end.
  void finalize() override
  {
    *m_seen =
        std::to_string(queuedImageCount()) + " queued, " + (access(m_path.c_str(), F_OK) == 0 ? "on disk" : "missing");
  }
  void incContentsDepth() override {}
  void decContentsDepth() override {}
  void addContentsItem(bool, const char *, const char *, const char *, const char *, bool, bool, Definition *) override
  {
  }
  void addIndexItem(Definition *, MemberDef *, const char *, const char *) override {}
  void addIndexFile(const char *) override {}
  void addImageFile(const char *) override {}
  void addStyleSheetFile(const char *) override {}

private:
  std::string *m_seen;
  std::string m_path;
};

TEST_F(OutputPhaseTest, AClassDiagramIsOnDiskBeforeTheStepsAfterItsOwn)
{
  Config_getBool("EXTRACT_ALL") = true;
  Config_getBool("CLASS_DIAGRAMS") = true;
  Config::optionsChanged();
  ClassDef *base = new ClassDef("/p/a.h", 1, 1, "Base", ClassDef::Class);
  ClassDef *derived = new ClassDef("/p/a.h", 2, 1, "Derived", ClassDef::Class);
  for (ClassDef *cd : {base, derived})
  {
    cd->setOuterScope(Lumenta::globalScope);
    cd->setBriefDescription("A class.", "/p/a.h", 1);
    Lumenta::classSDict->append(cd->name(), cd);
  }
  // The relation is entered from both sides, since each class keeps its own list: Derived its
  // bases, Base its subclasses.
  derived->insertBaseClass(base, 0, Public, Normal, 0);
  base->insertSubClass(derived, Public, Normal, 0);
  // The path is worked out before the run because the index takes it at construction.
  std::string png = m_dir.file("HTML") + "/" + derived->getOutputFileBase().data() + ".png", seen;
  Lumenta::indexList->addIndex(new ImageCheckingIndex(&seen, png));
  // Adds the inheritance graph to the layout of class pages, so that the page of Derived asks for
  // its diagram.
  LayoutDocManager::instance().addEntry(LayoutDocManager::Class,
                                        new LayoutDocEntrySimple(LayoutDocEntry::ClassInheritanceGraph));
  outputOf([] { runOutputSteps(); });
  // The layout manager is a single shared instance; an entry left in it would put diagrams on the
  // class pages of later tests.
  LayoutDocManager::instance().clear(LayoutDocManager::Class);
  EXPECT_EQ(seen, "0 queued, on disk");
  EXPECT_EQ(queuedImageCount(), 0u);
}

// Notes the images the help indices were given by the time their lists are
// finished.
class ImageListingIndex : public IndexIntf
{
public:
  explicit ImageListingIndex(std::string *seen) : m_seen(seen) {}
  void initialize() override {}
  // The names are handed over only here, so an image added after the lists are finished does not
  // show up in the result.
  void finalize() override { *m_seen = m_images; }
  void incContentsDepth() override {}
  void decContentsDepth() override {}
  void addContentsItem(bool, const char *, const char *, const char *, const char *, bool, bool, Definition *) override
  {
  }
  void addIndexItem(Definition *, MemberDef *, const char *, const char *) override {}
  void addIndexFile(const char *) override {}
  // The blank after each name lets a search tell whole names apart.
  void addImageFile(const char *name) override { m_images += std::string(name) + " "; }
  void addStyleSheetFile(const char *) override {}

private:
  std::string *m_seen;
  std::string m_images;
};

TEST_F(OutputPhaseTest, FormulaImagesAreInTheHelpIndicesBeforeTheirListsAreFinished)
{
  Formula *f = new Formula("$x^2$");
  Lumenta::formulaList->append(f);
  std::string seen;
  Lumenta::indexList->addIndex(new ImageListingIndex(&seen));
  outputOf([] { runOutputSteps(); });
  // The blanks on both sides ask for a whole name: form_1.png is not found inside xform_1.png. The
  // leading one also means that another image must be listed before it.
  EXPECT_NE(seen.find(" form_" + std::to_string(f->getId()) + ".png "), std::string::npos) << seen;
}

TEST_F(OutputPhaseTest, UnwritableTagFileEndsTheRun)
{
  Config_getString("GENERATE_TAGFILE") = m_dir.path().c_str(); // a directory
  Config::optionsChanged();
  // The run happens in a child process, so its exit with code 1 does not end the test program.
  EXPECT_EXIT(runOutputSteps(), ::testing::ExitedWithCode(1), "");
}

TEST_F(OutputPhaseTest, SymbolDumpQuotesEveryValue)
{
  // The quote in the path is what matters: inside an SQL string it has to be doubled, so it's.h is
  // expected as it''s.h.
  ClassDef *cd = new ClassDef("/p/it's.h", 12, 1, "Q", ClassDef::Class);
  cd->setOuterScope(Lumenta::globalScope);
  Lumenta::classSDict->append("Q", cd);
  QGString text;
  {
    // The inner block ends the stream's life before the text is read.
    FTextStream t(&text);
    dumpSymbol(t, cd);
  }
  EXPECT_EQ(std::string(text.data()), "REPLACE INTO symbols (symbol_id,scope_id,name,file,line) VALUES('classQ" +
                                          str(Lumenta::htmlFileExtension) + "','','Q','/p/it''s.h','12');\n");
}

class ClassPagesTest : public OutputPhaseTest
{
protected:
  // Registers the class under its scope and in the global dictionary. An inner class can thus be
  // reached on two ways, and the expected output shows that it still gets one page.
  ClassDef *addClass(const char *name, Definition *outer)
  {
    ClassDef *cd = new ClassDef("/p/a.h", 1, 1, name, ClassDef::Class);
    cd->setOuterScope(outer);
    if (outer != Lumenta::globalScope) outer->addInnerCompound(cd);
    Lumenta::classSDict->append(name, cd);
    return cd;
  }
};

TEST_F(ClassPagesTest, GlobalClassesHereTheRestThroughTheirNamespace)
{
  ClassDef *g = addClass("G", Lumenta::globalScope);
  addClass("G::Inner", g);
  addClass("Hidden", Lumenta::globalScope)->setHidden(TRUE);
  // An instance of a template, marked by its master, gets no page of its own; neither does the
  // hidden class above.
  addClass("G<int>", Lumenta::globalScope)->setTemplateMaster(g);
  NamespaceDef *nd = new NamespaceDef("/p/a.h", 1, 1, "N");
  nd->setOuterScope(Lumenta::globalScope);
  nd->setBriefDescription("Documented.", "/p/a.h", 1);
  Lumenta::namespaceSDict->append("N", nd);
  // Has no brief text, unlike N, and so gets no line of its own below, though its class U::D still
  // does.
  NamespaceDef *undocumented = new NamespaceDef("/p/a.h", 1, 1, "U");
  undocumented->setOuterScope(Lumenta::globalScope);
  Lumenta::namespaceSDict->append("U", undocumented);
  addClass("U::D", undocumented);
  addClass("N::C", nd);
  addClass("N::C<int>", nd)->setTemplateMaster(g);

  // The generators are called directly here and not through runOutputSteps(), so the test supplies
  // the list; TearDown() deletes it.
  g_outputList = new OutputList(TRUE);
  // inner classes get their pages through their outer class
  EXPECT_EQ(outputOf([] { generateClassDocs(); }),
            "Generating docs for compound G...\nGenerating docs for nested compound G::Inner...\n");
  EXPECT_EQ(outputOf([] { generateNamespaceDocs(); }),
            "Generating docs for namespace N\nGenerating docs for compound N::C...\n"
            "Generating docs for compound U::D...\n");
}

class ExamplePagesTest : public RecordingOutputTest
{
protected:
  // The doc parser's mappers go with a clean-up; a test before this one may have run it.
  void SetUp() override { Mappers::createMappers(); }
};

TEST_F(ExamplePagesTest, ExamplesAreFramedPagesWithoutManPages)
{
  // Starts from freshly initialised options, since this fixture does not go through the set-up of
  // the pass tests.
  Config::deleteInstance();
  Config::instance()->init();
  Lumenta::exampleSDict = new PageSDict(17);
  // The dictionary owns its pages: deleting it at the end frees pd too.
  Lumenta::exampleSDict->setAutoDelete(TRUE);
  PageDef *pd = new PageDef("/p/ex.txt", 3, "foo.cpp", "An example.", "");
  pd->setFileName("foo_8cpp-example");
  Lumenta::exampleSDict->append("foo.cpp", pd);
  // Borrowed from the fixture, and set to null again after the call: the TearDown() of the other
  // tests deletes whatever g_outputList points to.
  g_outputList = &ol;
  testing::internal::CaptureStdout();
  generateExampleDocs();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Generating docs for example foo.cpp...\n");
  g_outputList = 0;
  // The man generator is present but switched off while examples are written, so not one call
  // reaches it.
  EXPECT_TRUE(man->log.empty());
  EXPECT_TRUE(man->active()); // enabled again afterwards
  std::vector<std::string> frame;
  // Keeps the calls that begin with one of the six names and drops the rest, leaving the order of
  // the page's frame without its contents.
  for (const std::string &call : html->log)
    for (const char *op : {"startFile(", "startTitleHead(", "docify(", "endTitleHead(", "startContents(", "endFile("})
      if (call.compare(0, strlen(op), op) == 0) frame.push_back(op);
  EXPECT_EQ(frame, (std::vector<std::string>{"startFile(", "startTitleHead(", "docify(", "endTitleHead(",
                                             "startContents(", "endFile("}));
  EXPECT_EQ(html->calls("startFile(")[0], "startFile(\"foo_8cpp-example\", \"foo_8cpp-example\", \"foo.cpp\")");
  EXPECT_EQ(html->calls("docify(\"foo.cpp\")").size(), 1u);
  delete Lumenta::exampleSDict;
  Lumenta::exampleSDict = 0;
  // Drops the options set up here so that a later test does not pick them up.
  Config::deleteInstance();
}

} // namespace
