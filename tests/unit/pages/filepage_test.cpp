// The file documentation page, its tag-file compound and the source
// listing, by their call logs.
#include "model/filedef.h"

#include <gtest/gtest.h>

#include "pages/pagefixture.h"
#include "translator/translator_en.h"

#include <algorithm>

namespace
{

using FilePageTest = ScopePageTest;

// The calls of each generator are compared as text, so the order of the relations, the quoting and
// the final break of each line are all pinned. The same writeIncludeFiles() call also fills the
// tag file, which is checked at the end.
TEST_F(FilePageTest, IncludeListSkipsIndirectRelationsAndLinksOnlyInHtml)
{
  // With the source browser on, the file names link to the listing pages, hence the "_source"
  // targets expected below.
  setBool("SOURCE_BROWSER", TRUE);
  openTagFile();
  FileDef *a = documentedFile("/p/inc/", "a.h");
  FileDef *b = documentedFile("/p/inc/", "b.h");
  FileDef *x = documentedFile("/p/src/", "x.java");
  FileDef *c = documentedFile("/p/inc/", "c.h");
  // The flags act in this order: the first puts the name in quotes, the second turns "#include"
  // into "#import", the third drops the relation from the list. A null file leaves just the name,
  // which is then written as plain text.
  a->addIncludeDependency(b, "b.h", TRUE, FALSE, FALSE);
  a->addIncludeDependency(0, "vector", FALSE, FALSE, FALSE);
  a->addIncludeDependency(c, "c.h", TRUE, FALSE, TRUE);
  a->addIncludeDependency(x, "x.java", FALSE, FALSE, FALSE);
  a->addIncludeDependency(0, "Cocoa/Cocoa.h", FALSE, TRUE, FALSE);
  a->writeIncludeFiles(ol);

  const std::vector<std::string> ops = {"docify", "writeObjectLink", "lineBreak"};
  // The x.java entry has all its flags FALSE and still gets "import", quotes and a semicolon: the
  // language of the file decides here, not the flags. c.h has no line because its last flag is
  // TRUE.
  EXPECT_EQ(
      only(html->log, ops),
      (std::vector<std::string>{
          "docify(\"#include \")", "docify(\"\"\")",  "writeObjectLink(null, \"b_8h_source\", null, \"b.h\")",
          "docify(\"\"\")",        "lineBreak(null)", //
          "docify(\"#include \")", "docify(\"<\")",   "docify(\"vector\")",
          "docify(\">\")",         "lineBreak(null)", //
          "docify(\"import \")",   "docify(\"\"\")",  "writeObjectLink(null, \"x_8java_source\", null, \"x.java\")",
          "docify(\"\"\")",        "docify(\";\")",
          "lineBreak(null)", //
          "docify(\"#import \")",  "docify(\"<\")",   "docify(\"Cocoa/Cocoa.h\")",
          "docify(\">\")",         "lineBreak(null)"}));
  // Element 2 follows "#include " and the opening quote. LaTeX gets the bare name there, where
  // HTML has the link.
  EXPECT_EQ(only(latex->log, {"docify", "writeObjectLink"})[2], "docify(\"b.h\")");
  // Writing a link for one format means switching others off for a moment. A format left off here
  // would lose the rest of its page.
  for (RecordingGenerator *g : {html, latex, man, rtf}) EXPECT_TRUE(g->active()) << g->name();
  // Relations without a file (vector, Cocoa/Cocoa.h) get no element, nor does the indirect c.h.
  // For x.java both attributes are "yes" although the flags passed were FALSE.
  EXPECT_EQ(tagText(), "    <includes id=\"b_8h\" name=\"b.h\" local=\"yes\" imported=\"no\">b.h</includes>\n"
                       "    <includes id=\"x_8java\" name=\"x.java\" local=\"yes\" imported=\"yes\">"
                       "x.java</includes>\n");
}

// The file is given no directory, so its title carries the full path and there is no navigation
// path. The ampersand in the name runs through three spellings: "_6" in file names, plain in
// titles, and an entity in the tag file.
TEST_F(FilePageTest, PageWithoutDirectoryParsesTheLongTitleEverywhereAndWritesAMinimalCompound)
{
  // The command prints the same version for every file. The trailing "true" takes up anything
  // appended to the command line, so the output stays exactly "2.1".
  Config_getString("FILE_VERSION_FILTER") = "printf 2.1; true";
  Config::optionsChanged();
  openTagFile();
  FileDef *fd = documentedFile("/p/", "a&b.h");
  fd->writeDocumentation(ol);

  EXPECT_EQ(html->calls("startFile(")[0], "startFile(\"a_6b_8h\", \"a&b.h\", \"/p/a&b.h File Reference\")");
  // The version follows the title directly, without the blank that the title of a source page puts
  // before it.
  EXPECT_EQ(html->calls("endTitleHead(")[0], "endTitleHead(\"a_6b_8h\", \"/p/a&b.h(2.1)\")");
  EXPECT_EQ(html->calls("docify(")[0], "docify(\"(2.1)\")");
  EXPECT_TRUE(latex->calls("startProjectNumber(").empty());
  EXPECT_TRUE(html->calls("writeNavigationPath(").empty());
  // A line with "text: " in the shared log is text handed to the parser, as opposed to a call on a
  // generator. The title has to show up there with its full path.
  EXPECT_NE(std::find(all.begin(), all.end(), "text: /p/a&b.h File Reference"), all.end());
  // With no includes, members or documentation elements to add, the name, path and filename are
  // the whole compound. The filename has no extension here, unlike that of a directory compound.
  EXPECT_EQ(tagText(), "  <compound kind=\"file\">\n"
                       "    <name>a&amp;b.h</name>\n"
                       "    <path>/p/</path>\n"
                       "    <filename>a_6b_8h</filename>\n"
                       "  </compound>\n");
}

TEST_F(FilePageTest, PageInADirectoryParsesTheShortTitleInHtml)
{
  FileDef *fd = documentedFile("/p/inc/", "a.h");
  DirDef *dir = own(new DirDef("/p/inc/"));
  // Setting the directory on the file is enough for this page; the directory itself is not told
  // about the file.
  fd->setDirDef(dir);
  Config_getBool("FULL_PATH_NAMES") = FALSE;
  Config::optionsChanged();
  fd->writeDocumentation(ol);
  std::vector<std::string> texts;
  // The six characters compared are the prefix "text: ", which keeps parser input and drops the
  // generator calls that share the log.
  for (const std::string &l : all)
    if (l.compare(0, 6, "text: ") == 0 && l.find("File Reference") != std::string::npos) texts.push_back(l);
  EXPECT_FALSE(texts.empty());
}

// The layout opens the member documentation and has no entry that closes it, followed by an entry
// that belongs to class pages. The page must report the foreign entry and still leave the output
// state as it found it.
TEST_F(FilePageTest, ForeignLayoutEntryIsReportedAndAnOpenDocBracketIsClosed)
{
  // Separate member pages are what make the opening entry matter: it then takes HTML out of the
  // output and silences documentation warnings until the bracket is closed.
  setBool("SEPARATE_MEMBER_PAGES", TRUE);
  LayoutDocManager::instance().clear(LayoutDocManager::File);
  LayoutDocManager::instance().addEntry(LayoutDocManager::File,
                                        new LayoutDocEntrySimple(LayoutDocEntry::MemberDefStart));
  LayoutDocManager::instance().addEntry(LayoutDocManager::File,
                                        new LayoutDocEntrySimple(LayoutDocEntry::ClassIncludes));
  FileDef *fd = documentedFile("/p/", "a.h");
  // The capture has to begin before the page is written and be fetched before the checks, so that
  // the report does not go to the real stderr.
  testing::internal::CaptureStderr();
  fd->writeDocumentation(ol);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Internal inconsistency: member 10 should not be part of LayoutDocManager::File entry list"),
            std::string::npos)
      << err;
  // Both states are global to the run: HTML left off or warnings left suppressed would carry over
  // to the pages written next.
  EXPECT_TRUE(html->active());
  EXPECT_FALSE(Lumenta::suppressDocWarnings);
}

// One file on disk is first listed and then merely parsed. The first half checks line numbers,
// font classes and the collected text, the second that parsing reaches no generator.
TEST_F(FilePageTest, SourcePageListsEveryLineAndParseSourceWritesNothing)
{
  std::string path = m_dir.path() + "/";
  {
    // The stream is a temporary that ends with the statement, so the text is flushed and the file
    // closed before writeSource() reads it.
    std::ofstream(path + "a.h") << "#include <vector>\nint x;\n";
  }
  Config_getString("FILE_VERSION_FILTER") = "printf 3; true";
  Config::optionsChanged();
  FileDef *fd = documentedFile(path.c_str(), "a.h");
  QStrList same;
  fd->writeSource(ol, FALSE, same);

  EXPECT_EQ(html->calls("startFile(")[0], "startFile(\"a_8h_source\", null, \"" + path + "a.h (3) Source File\")");
  EXPECT_EQ(only(html->log, {"writeLineNumber", "startCodeLine", "startTextLink", "startFontClass"}),
            (std::vector<std::string>{"startTextLink(\"a_8h\", null)", "writeLineNumber(null, null, null, 1)",
                                      "startCodeLine(true)", "startFontClass(\"preprocessor\")",
                                      "writeLineNumber(null, null, null, 2)", "startCodeLine(true)",
                                      "startFontClass(\"keywordtype\")"}));
  std::string text;
  // Cuts the argument out of the logged call: 8 characters for the name, parenthesis and quote in
  // front, 2 behind. For codify("int"), 13 characters long, substr(8, 3) gives "int".
  for (const std::string &c : html->calls("codify(\"")) text += c.substr(8, c.size() - 10);
  // The line ends are missing because a new line is expressed by the code line calls and not by a
  // character in the text.
  EXPECT_EQ(text, "#include <vector>int x;");
  EXPECT_TRUE(latex->calls("codify(").empty());
  EXPECT_TRUE(man->calls("startFile(").empty());
  for (RecordingGenerator *g : {html, latex, man, rtf}) EXPECT_TRUE(g->active()) << g->name();

  // The generators' own logs and the shared one are separate stores, so both have to be emptied
  // before the silence of parseSource() can be checked.
  for (RecordingGenerator *g : {html, latex, man, rtf}) g->clearLog();
  all.clear();
  fd->parseSource(FALSE, same);
  EXPECT_TRUE(all.empty());
}

// LaTeX gets the listing only with LATEX_SOURCE_CODE, and never the link
// back to the documentation; a file without documentation gets no such
// link anywhere.
TEST_F(FilePageTest, ListingFormatsAndTheLinkToTheDocumentation)
{
  std::string path = m_dir.path() + "/";
  {
    std::ofstream(path + "a.h") << "int x;\n";
  }
  struct Case
  {
    // Columns: the LaTeX option, whether the file is documented, then the expected LaTeX lines and
    // HTML links. {true, false, 1, 0} is an undocumented file that LaTeX lists as one line while
    // HTML has no link back.
    bool latexSource;
    bool documented;
    size_t latexLines;
    size_t htmlLinks;
  } cases[] = {{false, true, 0, 1}, {true, true, 1, 1}, {true, false, 1, 0}};
  for (const Case &c : cases)
  {
    SCOPED_TRACE(std::to_string(c.latexSource) + " " + std::to_string(c.documented));
    setBool("LATEX_SOURCE_CODE", c.latexSource);
    Config::optionsChanged();
    // Each round takes a new file object for the same path, so the documentation of one round
    // cannot show up in the next.
    FileDef *fd = c.documented ? documentedFile(path.c_str(), "a.h") : own(new FileDef(path.c_str(), "a.h"));
    for (RecordingGenerator *g : {html, latex, man, rtf}) g->clearLog();
    QStrList same;
    fd->writeSource(ol, FALSE, same);
    // The source has a single line, so one endCodeLine() means a complete listing and zero means
    // none.
    EXPECT_EQ(latex->calls("endCodeLine(").size(), c.latexLines);
    EXPECT_TRUE(latex->calls("startTextLink(").empty());
    EXPECT_EQ(html->calls("startTextLink(").size(), c.htmlLinks);
    EXPECT_TRUE(man->calls("codify(").empty());
    for (RecordingGenerator *g : {html, latex, man, rtf}) EXPECT_TRUE(g->active()) << g->name();
  }
}

// Include elements are written by the include list section: a layout
// without it leaves the compound without them.
TEST_F(FilePageTest, LayoutWithoutIncludeListWritesNoIncludeElements)
{
  openTagFile();
  LayoutDocManager::instance().clear(LayoutDocManager::File);
  LayoutDocManager::instance().addEntry(LayoutDocManager::File, new LayoutDocEntrySimple(LayoutDocEntry::BriefDesc));
  FileDef *a = documentedFile("/p/", "a.h");
  FileDef *b = documentedFile("/p/", "b.h");
  // The relation is there and b.h is documented, so the missing element can be due to the layout
  // alone.
  a->addIncludeDependency(b, "b.h", TRUE, FALSE, FALSE);
  a->writeDocumentation(ol);
  EXPECT_EQ(tagText().find("<includes"), std::string::npos);
}

// The summary block opens with its first link and is closed only when a
// link was written.
TEST_F(FilePageTest, SummaryBlockOnlyForVisibleSections)
{
  // The function is given no documentation, so without this option it would not count as visible
  // and neither round would have a section.
  setBool("EXTRACT_ALL", TRUE);
  for (bool withMember : {false, true})
  {
    SCOPED_TRACE(withMember);
    FileDef *fd = documentedFile("/p/", withMember ? "with.h" : "without.h");
    if (withMember)
    {
      MemberDef *md = own(
          new MemberDef("a.h", 10, 1, "void", "f", "()", 0, Public, Normal, FALSE, Member, MemberType_Function, 0, 0));
      // The two sides are linked separately: the member learns its file, and the file lists the
      // member.
      md->setFileDef(fd);
      fd->insertMember(md);
    }
    html->clearLog();
    fd->writeSummaryLinks(ol);
    std::vector<std::string> links = html->calls("writeSummaryLink(");
    // The final "true" marks the first link of the block, the one that has to open it. Without a
    // member there is nothing to open and so nothing to close.
    EXPECT_EQ(links, withMember ? std::vector<std::string>{"writeSummaryLink(null, \"func-members\", "
                                                           "\"Functions\", true)"}
                                : std::vector<std::string>{});
    EXPECT_EQ(html->calls("writeString(\"  </div>\n\")").size(), withMember ? 1u : 0u);
    // The LaTeX log is not cleared between the rounds, so this covers everything written so far.
    EXPECT_TRUE(latex->log.empty());
  }
}

// The same directory is seen in two ways: the page shows what a reader can visit, while the tag
// file also lists z.doc, the file without documentation.
TEST_F(FilePageTest, DirectoryPageListsSubDirectoriesThenFilesAndFillsItsCompound)
{
  setBool("SOURCE_BROWSER", TRUE);
  openTagFile();
  DirDef *p = own(new DirDef("/p/"));
  DirDef *inc = own(new DirDef("/p/inc/"));
  p->addSubDir(inc);
  FileDef *a = documentedFile("/p/", "a.h");
  FileDef *hidden = own(new FileDef("/p/", "z.doc"));
  p->addFile(a);
  p->addFile(hidden);
  p->writeDocumentation(ol);

  // a.h is written twice, as a link to its documentation and then as a bold link to its source.
  // z.doc has no row at all.
  EXPECT_EQ(only(html->log, {"startMemberHeader", "writeObjectLink", "startBold", "startTextLink"}),
            (std::vector<std::string>{"startMemberHeader(\"subdirs\")",
                                      "writeObjectLink(null, \"" + toStd(inc->getOutputFileBase()) + "\", null, \"" +
                                          toStd(inc->shortName()) + "\")",
                                      "startMemberHeader(\"files\")", "writeObjectLink(null, \"a_8h\", null, \"a.h\")",
                                      "startTextLink(\"a_8h_source\", null)", "startBold()"}));
  EXPECT_TRUE(latex->calls("startTextLink(").empty());
  std::string tag = tagText();
  EXPECT_EQ(tag, "  <compound kind=\"dir\">\n"
                 "    <name>" +
                     toStd(p->displayName()) +
                     "</name>\n"
                     "    <path>/p/</path>\n"
                     "    <filename>" +
                     toStd(p->getOutputFileBase()) +
                     ".html</filename>\n"
                     "    <dir>" +
                     toStd(inc->displayName()) +
                     "</dir>\n"
                     "    <file>a.h</file>\n"
                     "    <file>z.doc</file>\n"
                     "  </compound>\n");
}

// The sentence about the source file normally holds a marker that the file's link replaces. With a
// translation that has no marker the sentence is left out, and only an empty paragraph remains.
TEST_F(FilePageTest, SourceSentenceWithoutMarkerLeavesAnEmptyParagraph)
{
  struct NoMarker : public TranslatorEnglish
  {
    QCString trDefinedInSourceFile() override { return "Defined in a file."; }
  } noMarker;
  setBool("SOURCE_BROWSER", TRUE);
  FileDef *fd = documentedFile("/p/", "a.h");
  // The translator is a global that now points to a local object. It must be put back before the
  // test ends, or later code would use a destroyed object.
  Translator *saved = theTranslator;
  theTranslator = &noMarker;
  fd->writeDetailedDescription(ol, "Detailed Description");
  theTranslator = saved;
  std::vector<std::string> calls = only(html->log, {"startParagraph", "endParagraph", "writeObjectLink"});
  EXPECT_EQ(calls, (std::vector<std::string>{"startParagraph()", "endParagraph()"}));
  EXPECT_EQ(std::count(all.begin(), all.end(), "text: Defined in a file."), 0);

  // The counterpart with the regular translator: the same file does get its link, so the earlier
  // absence comes from the sentence and not from the set-up.
  html->clearLog();
  fd->writeDetailedDescription(ol, "Detailed Description");
  EXPECT_EQ(only(html->log, {"writeObjectLink"}),
            std::vector<std::string>{"writeObjectLink(null, \"a_8h_source\", null, \"a.h\")"});
}

// The "More..." link to the details appears only when there are details
// to go to, or the brief is repeated there.
TEST_F(FilePageTest, BriefLinksToDetailsOnlyWhenThereAreSome)
{
  struct Case
  {
    // The last row has no details, yet one link: with the brief repeated there, the detailed
    // section exists after all.
    bool repeatBrief;
    const char *details;
    size_t links;
  } cases[] = {{false, "", 0}, {false, "Details.", 1}, {true, "", 1}};
  for (const Case &c : cases)
  {
    setBool("REPEAT_BRIEF", c.repeatBrief);
    Config::optionsChanged();
    FileDef *fd = own(new FileDef("/p/", "a.h"));
    fd->setBriefDescription("Brief.", "a.h", 1);
    if (*c.details) fd->setDocumentation(c.details, "a.h", 2);
    html->clearLog();
    latex->clearLog();
    fd->writeBriefDescription(ol);
    EXPECT_EQ(html->calls("startTextLink(").size(), c.links) << c.repeatBrief << " " << c.details;
    EXPECT_TRUE(latex->calls("startTextLink(").empty());
    // The synopsis closes the brief whether or not a link was written.
    EXPECT_EQ(html->log.back(), "writeSynopsis()");
  }
}

TEST_F(FilePageTest, QuickMemberLinksMarkTheCurrentMemberAndLeaveExternalOnesUnlinked)
{
  // Output files in subdirectories are what put the "../../" in front of the expected links.
  Config_getBool("CREATE_SUBDIRS") = TRUE;
  Config::optionsChanged();
  FileDef *fd = documentedFile("/p/", "a.h");
  // an external member that the project would not link itself (private)
  // is listed without a link
  auto member = [&](const char *name, const char *ref) {
    MemberDef *md = own(new MemberDef("a.h", 10, 1, "int", name, "()", 0, ref ? Private : Public, Normal, FALSE, Member,
                                      MemberType_Function, 0, 0));
    md->setDocumentation("Doc.", "a.h", 10);
    md->setFileDef(fd);
    if (ref) md->setReference(ref);
    fd->insertMember(md);
    return md;
  };
  MemberDef *f = member("f", 0);
  MemberDef *g = member("g<int>", 0);
  member("ext", "other.tag");
  // The expected links are built from the anchors, so these must be computed after the members are
  // inserted and before the table is written.
  fd->computeAnchors();
  fd->writeQuickMemberLinks(ol, f);

  std::string text;
  // 13 characters in front and 2 behind enclose the string argument of a logged writeString()
  // call. Joining the pieces makes the check independent of how the table is split over calls.
  for (const std::string &call : html->calls("writeString(")) text += call.substr(13, call.size() - 15);
  std::string fLink = "../../" + toStd(f->getOutputFileBase()) + ".html#" + toStd(f->anchor());
  std::string gLink = "../../" + toStd(g->getOutputFileBase()) + ".html#" + toStd(g->anchor());
  // The current member f has the highlighted class. The name g<int> appears with blanks inside its
  // brackets and with entities, and the external member leaves an empty cell.
  EXPECT_EQ(text, "      <div class=\"navtab\">\n        <table>\n"
                  "          <tr><td class=\"navtab\"><a class=\"qindexHL\" href=\"" +
                      fLink +
                      "\">f</a></td></tr>\n"
                      "          <tr><td class=\"navtab\"><a class=\"qindex\" href=\"" +
                      gLink +
                      "\">g&lt; int &gt;</a></td></tr>\n"
                      "          <tr><td class=\"navtab\"></td></tr>\n"
                      "        </table>\n      </div>\n");
}

} // namespace
