/*
 * Builds contents trees with FTVHelp and checks their shape, the inline HTML table, and the
 * script, index and style files of the side panel. Items join the current depth and move under
 * their parent when that depth closes, so the tests pair incContentsDepth with decContentsDepth
 * before they look at children. Table tests render into a string through generateTreeViewInline,
 * while panel tests call finalize and read the files from a temporary folder. Settings, the Qt
 * message handler, the layout, the translator and the task runner are shared by the whole process,
 * so what a test changes there has to be considered for the tests after it.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/ftextstream.h"
#include "index/ftvhelp.h"
#include "index/index.h"
#include "output/layout.h"
#include "model/filedef.h"
#include "qgstring.h"
#include "testsupport/definition_support.h"
#include "testsupport/tempdir.h"
#include "translator/translator_en.h"

namespace
{

using Lines = std::vector<std::string>;

// Global because a Qt message handler is a plain function pointer and cannot carry a reference to
// the fixture. SetUp empties it, so each test sees just its own messages.
std::vector<std::string> g_qtMessages;
void recordMessage(QtMsgType, const char *msg) { g_qtMessages.push_back(msg); }

// A file that cannot be opened gives an empty string, so tests that ask whether a file was written
// use std::filesystem::exists instead.
std::string readFile(const std::string &name)
{
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The newline that ends the text adds no empty element, while an empty line in the middle would:
// "a\n\nb\n" gives "a", "", "b".
Lines splitLines(const std::string &s)
{
  Lines lines;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

class FTVHelpTest : public ::testing::Test, protected DefinitionModel
{
protected:
  void SetUp() override
  {
    Config_getString("HTML_OUTPUT") = dir.path().c_str();
    Config_getString("PROJECT_NAME") = "Proj";
    Config::optionsChanged();
    g_qtMessages.clear();
    // Keeps the handler that was active before, for TearDown to put back.
    m_savedHandler = qInstallMsgHandler(recordMessage);
  }
  void TearDown() override { qInstallMsgHandler(m_savedHandler); }

  // A leaf (or a folder with `dir`) at the current depth.
  void item(FTVHelp &h, const char *name, const char *file, bool dir = false, const char *anchor = 0,
            bool separate = false, Definition *d = 0)
  {
    // The parameter `dir` hides the fixture's folder of the same name here. Items are added with
    // the flag for the navigation index set; a test that wants it cleared calls addContentsItem
    // itself.
    h.addContentsItem(dir, name, 0, file, anchor, separate, true, d);
  }

  // Roots A (children A1, A2), B, C.
  void fillABC(FTVHelp &h)
  {
    item(h, "A", "a", true);
    h.incContentsDepth();
    item(h, "A1", "a1");
    item(h, "A2", "a2");
    h.decContentsDepth();
    item(h, "B", "b");
    item(h, "C", "c");
  }

  static std::string inlineTable(FTVHelp &h)
  {
    // The stream lives in an inner block, so it is destroyed before the string is read and can
    // hold back no text.
    QGString out;
    {
      FTextStream t(&out);
      h.generateTreeViewInline(t);
    }
    // data() may be null for an empty result, and a std::string must not be built from a null
    // pointer.
    return out.data() ? out.data() : "";
  }

  std::string file(const std::string &name) const { return readFile(dir.file(name)); }

  TempDir dir;
  msg_handler m_savedHandler = 0;
};

// Writes a node list as compact text, so that one comparison covers names, order, indices and
// nesting. Each node is name#index, with an L if it is the last of its siblings and its children
// in parentheses: a folder A with the single child B gives "A#0L(B#0L)".
std::string names(const QList<FTVNode> &nl)
{
  std::string s;
  QListIterator<FTVNode> it(nl);
  for (FTVNode *n; (n = it.current()); ++it)
  {
    // The text is empty only before the first sibling, so the space separates siblings and never
    // leads.
    s += s.empty() ? "" : " ";
    s += n->name();
    s += "#" + std::to_string(n->index) + (n->isLast ? "L" : "");
    if (!n->children().isEmpty()) s += "(" + names(n->children()) + ")";
  }
  return s;
}

//----------------------------------------------------------------------------
// Building the tree

TEST_F(FTVHelpTest, LevelsMoveUnderTheirParentWhenItCloses)
{
  FTVHelp h(FALSE);
  item(h, "A", "a", true);
  h.incContentsDepth();
  item(h, "A1", "a1", true);
  h.incContentsDepth();
  item(h, "A1x", "a1x");
  h.decContentsDepth();
  item(h, "A2", "a2");
  h.decContentsDepth();
  item(h, "B", "b");
  // A1x moved under A1 when the inner depth closed, and A1 and A2 under A when the outer one did.
  // Indices restart at 0 in each child list.
  EXPECT_EQ(names(h.rootNodes()), "A#0(A1#0(A1x#0L) A2#1L) B#1L");

  const FTVNode *a1x = h.rootNodes().getFirst()->children().getFirst()->children().getFirst();
  EXPECT_STREQ(a1x->parent->name(), "A1");
  // The label has an index for every level from the root to the node, each followed by an
  // underscore, so it can serve as a unique row id.
  EXPECT_EQ(generateIndentLabel(a1x, 0), QCString("0_0_0_"));
  EXPECT_EQ(pathToNode(a1x, a1x), QCString("0,0,0"));
  // every node on the way that is not the leaf ends with a comma
  EXPECT_EQ(pathToNode(a1x, a1x->parent), QCString("0,0,"));
  EXPECT_TRUE(g_qtMessages.empty());
}

TEST_F(FTVHelpTest, PathsCarryIndicesOfSeveralDigits)
{
  // The 11 leaves take the indices 0 to 10, so P gets 11, and the last of its 10 children gets 9.
  // Index 11 has two digits and must come out whole.
  FTVHelp h(FALSE);
  for (int i = 0; i < 11; i++) item(h, "R", "r");
  item(h, "P", "p", true);
  h.incContentsDepth();
  for (int i = 0; i < 10; i++) item(h, "C", "c");
  h.decContentsDepth();
  const FTVNode *last = h.rootNodes().getLast()->children().getLast();
  EXPECT_EQ(pathToNode(last, last), QCString("11,9"));
}

TEST_F(FTVHelpTest, ItemsWithoutParentJoinTheNextParentThatCloses)
{
  FTVHelp h(FALSE);
  // X lands one level down while the root level is still empty, so closing the level finds no item
  // to take it. It stays at that level until P closes, and therefore comes before Y among P's
  // children.
  h.incContentsDepth();
  item(h, "X", "x"); // no item above it yet
  h.decContentsDepth();
  item(h, "P", "p", true);
  h.incContentsDepth();
  item(h, "Y", "y");
  h.decContentsDepth();
  EXPECT_EQ(names(h.rootNodes()), "P#0L(X#0 Y#1L)");
}

TEST_F(FTVHelpTest, UnclosedLevelsAreFreedWithTheTree)
{
  // The sanitizer's leak check sees nodes that no list owns.
  FTVHelp h(FALSE);
  item(h, "A", "a", true);
  h.incContentsDepth();
  item(h, "A1", "a1");
  h.incContentsDepth();
  item(h, "A1x", "a1x");
  // Neither depth was closed, so A1 has not moved under A yet and A still shows no children.
  EXPECT_EQ(names(h.rootNodes()), "A#0L");
}

// A decrement at the root level reports the failed condition through the Qt message handler and
// leaves the depth at 0, so B still becomes a root next to A.
TEST_F(FTVHelpTest, UnbalancedDecrementWarnsAndChangesNothing)
{
  FTVHelp h(FALSE);
  item(h, "A", "a", true);
  h.decContentsDepth();
  ASSERT_EQ(g_qtMessages.size(), 1u);
  EXPECT_NE(g_qtMessages[0].find("\"m_indent>0\""), std::string::npos) << g_qtMessages[0];
  item(h, "B", "b");
  EXPECT_EQ(names(h.rootNodes()), "A#0 B#1L");
}

TEST_F(FTVHelpTest, NestingPastTheLastLevelStaysThereSilently)
{
  // Ten more than the limit, so the last increments cannot open a level of their own.
  const int depth = MAX_INDENT + 10;
  FTVHelp h(FALSE);
  for (int i = 0; i < depth; i++)
  {
    item(h, "n", "n", true);
    h.incContentsDepth();
  }
  item(h, "deep", "deep");
  for (int i = 0; i < depth; i++) h.decContentsDepth();
  // input may nest this deep: no internal text, and the decrements pair
  // up with the increments
  EXPECT_TRUE(g_qtMessages.empty()) << g_qtMessages[0];
  item(h, "B", "b"); // back at the root level

  // Levels 0..1022 hold one folder each; the last level holds the 11
  // folders beyond it and the leaf as siblings.
  const FTVNode *n = h.rootNodes().getFirst();
  // Starts at the folder of level 0 and takes one step per round, so after MAX_INDENT - 2 steps n
  // is the last folder that has a level to itself. Its children are the ones that share the
  // deepest level.
  for (int level = 0; level < MAX_INDENT - 2; level++)
  {
    ASSERT_EQ(n->children().count(), 1u) << level;
    n = n->children().getFirst();
  }
  // With the 1024 levels described above, depth is 1034: 1034 - 1023 = 11 folders plus the leaf
  // make 12 children.
  EXPECT_EQ(n->children().count(), (uint)(depth - (MAX_INDENT - 1) + 1));
  EXPECT_STREQ(n->children().getLast()->name(), "deep");
  EXPECT_EQ(n->children().getLast()->parent, n);
  EXPECT_EQ(h.rootNodes().count(), 2u);
}

// The first character of the file decides the form. A plain name gets the extension and, if there
// is one, the anchor. With '!' the mark is dropped and the rest used as it is, and with '^' the
// text is returned with its mark. Both marked forms ignore the anchor.
TEST_F(FTVHelpTest, Node2URL)
{
  struct Case
  {
    const char *file;
    const char *anchor;
    const char *url;
  };
  const Case cases[] = {
      {"classA", 0, "classA.html"},
      {"classA", "a1b2", "classA.html#a1b2"},
      {"!rel/page.html", "ignored", "rel/page.html"},
      {"^http://example.org/x", "ignored", "^http://example.org/x"},
  };
  for (const Case &c : cases)
  {
    FTVNode n(false, 0, c.file, c.anchor, "n", false, true, 0);
    EXPECT_EQ(toStd(FTVHelp::node2URL(&n)), c.url) << c.file;
  }
}

// The cases mix null, empty and filled texts. A reference or file given as "" must read back as a
// null pointer, just like one given as null, so that code can test the pointer alone.
TEST_F(FTVHelpTest, NodeFieldsReadBack)
{
  struct Case
  {
    const char *ref, *file, *anchor, *name;
  };
  const Case cases[] = {
      {0, 0, 0, "none"},
      {"", "", "", ""},
      {"tags.tag", "classA", "a1b2", "A::f"},
      {0, "!rel/page.html", 0, "page"},
      {0, "classB", "a9", ""},
  };
  for (const Case &c : cases)
  {
    FTVNode n(true, c.ref, c.file, c.anchor, c.name, true, false, 0);
    SCOPED_TRACE(c.name);
    // the shared texts are null when empty, as the writers test them
    EXPECT_EQ(toStd(n.ref), c.ref && *c.ref ? c.ref : "");
    EXPECT_EQ(n.ref == 0, !(c.ref && *c.ref));
    EXPECT_EQ(toStd(n.file), c.file && *c.file ? c.file : "");
    EXPECT_EQ(n.file == 0, !(c.file && *c.file));
    EXPECT_EQ(toStd(n.anchor()), c.anchor ? c.anchor : "");
    EXPECT_EQ(toStd(n.name()), c.name);
    // A node that has not been added to a tree counts as the last of its siblings.
    EXPECT_TRUE(n.isDir && n.separateIndex && !n.addToNavIndex && n.isLast);
    EXPECT_TRUE(n.children().isEmpty());
  }
}

TEST_F(FTVHelpTest, ItemsOfOnePageShareItsFileName)
{
  FTVHelp h(FALSE);
  // Two strings have two buffers, so equal pointers in the nodes can only come from sharing inside
  // the tree, not from the caller passing one pointer twice.
  std::string a = "classA", b = "classA"; // two texts, one name
  item(h, "A", a.c_str(), true);
  h.incContentsDepth();
  item(h, "f", b.c_str(), false, "a1");
  h.decContentsDepth();
  const FTVNode *cls = h.rootNodes().getFirst();
  const FTVNode *f = cls->children().getFirst();
  EXPECT_EQ(cls->file, f->file);
  // True because f has the same file as the class above it; the class is a root and has no parent
  // to repeat.
  EXPECT_TRUE(dupOfParent(f));
  EXPECT_FALSE(dupOfParent(cls));
}

//----------------------------------------------------------------------------
// The inline table

TEST_F(FTVHelpTest, InlineTableHidesLevelsThatDoNotFit)
{
  // Two rows are wanted. The roots A and B< fill them, and opening the next level would make four,
  // so A1 and A2 are written with display:none and A gets a closed folder image. The level
  // selector still offers both levels.
  Config_getInt("HTML_INDEX_NUM_ENTRIES") = 2;
  Config::optionsChanged();
  FTVHelp h(FALSE);
  item(h, "A", "a", true);
  h.incContentsDepth();
  item(h, "A1", "a1");
  item(h, "A2", "a2");
  h.decContentsDepth();
  item(h, "B<", "b");
  EXPECT_EQ(
      inlineTable(h),
      "<div class=\"directory\">\n"
      "<div class=\"levels\">[detail level "
      "<span onclick=\"javascript:toggleLevel(1);\">1</span>"
      "<span onclick=\"javascript:toggleLevel(2);\">2</span>]</div>"
      "<table class=\"directory\">\n"
      "<tr id=\"row_0_\" class=\"even\"><td class=\"entry\">"
      "<img id=\"arr_0_\" src=\"ftv2pnode.png\" alt=\"o\" width=\"16\" height=\"22\" onclick=\"toggleFolder('0_')\"/>"
      "<img id=\"img_0_\" src=\"ftv2folderclosed.png\" alt=\"+\" width=\"24\" height=\"22\" onclick=\"toggleFolder('0_')\"/>"
      "<a class=\"el\" href=\"a.html\" target=\"_self\">A</a></td><td class=\"desc\"></td></tr>\n"
      "<tr id=\"row_0_0_\" style=\"display:none;\"><td class=\"entry\">"
      "<img src=\"ftv2vertline.png\" alt=\"|\" width=\"16\" height=\"22\" />"
      "<img src=\"ftv2node.png\" alt=\"o\" width=\"16\" height=\"22\" />"
      "<img src=\"ftv2doc.png\" alt=\"*\" width=\"24\" height=\"22\" />"
      "<a class=\"el\" href=\"a1.html\" target=\"_self\">A1</a></td><td class=\"desc\"></td></tr>\n"
      "<tr id=\"row_0_1_\" style=\"display:none;\"><td class=\"entry\">"
      "<img src=\"ftv2vertline.png\" alt=\"|\" width=\"16\" height=\"22\" />"
      "<img src=\"ftv2lastnode.png\" alt=\"\\\" width=\"16\" height=\"22\" />"
      "<img src=\"ftv2doc.png\" alt=\"*\" width=\"24\" height=\"22\" />"
      "<a class=\"el\" href=\"a2.html\" target=\"_self\">A2</a></td><td class=\"desc\"></td></tr>\n"
      "<tr id=\"row_1_\"><td class=\"entry\">"
      "<img src=\"ftv2lastnode.png\" alt=\"\\\" width=\"16\" height=\"22\" />"
      "<img src=\"ftv2doc.png\" alt=\"*\" width=\"24\" height=\"22\" />"
      "<a class=\"el\" href=\"b.html\" target=\"_self\">B&lt;</a></td><td class=\"desc\"></td></tr>\n"
      "</table>\n"
      "</div><!-- directory -->\n");
}

// The spacers in front of the row of `name`: "|" for a vertical line, the
// width for a blank.
std::string indentOf(const std::string &table, const std::string &name)
{
  // Finds the link that shows the name, goes back to the start of its table cell and walks the
  // images in between. Only vertical lines and blanks are recorded; arrows, node joints and icons
  // match neither branch and are passed over.
  size_t end = table.find(">" + name + "</a>");
  size_t p = table.rfind("<td class=\"entry\">", end);
  std::string spacers;
  for (p = table.find("<img ", p); p < end; p = table.find("<img ", p + 1))
  {
    // Cut at the closing bracket, so the searches below cannot match an attribute of a later
    // image.
    std::string img = table.substr(p, table.find('>', p) - p);
    if (img.find("ftv2vertline.png") != std::string::npos)
      spacers += "|";
    else if (img.find("ftv2blank.png") != std::string::npos)
    {
      // The 7 is the length of the text width=" and puts w on the first digit. A blank of width
      // 272 adds "272 " to the result.
      size_t w = img.find("width=\"") + 7;
      spacers += img.substr(w, img.find('"', w) - w) + " ";
    }
  }
  return spacers;
}

// Each folder that is a last child puts a blank of 16 in front of the rows below it, and one with
// a later sibling puts a vertical line. Up to 16 blanks in a row stay separate, and a longer run
// becomes one image of the same total width: 17 * 16 = 272, 19 * 16 = 304. A vertical line ends a
// run, so the count starts again after it, as the last case shows with 16 blanks, a line and then
// 17.
TEST_F(FTVHelpTest, LongRunsOfBlankSpacersBecomeOneWideSpacer)
{
  struct Case
  {
    std::string folders; // from the root: 'L' a last child, 'N' one with a sibling after it
    std::string indent;
  };
  const std::string l16(16, 'L'), b16 = "16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 ";
  const Case cases[] = {
      {"", ""},
      {"LLL", "16 16 16 "},
      {l16, b16},                        // up to the limit every level has its own
      {l16 + "L", "272 "},               // one more and the run is one image
      {"NLLLLLLLLLLLLLLLLLLL", "|304 "}, // a line before the run
      {"LLLLLLLLLLLLLLLLLLLNLL", "304 |16 16 "},
      {l16 + "N" + l16 + "L", b16 + "|272 "},
  };
  for (const Case &c : cases)
  {
    FTVHelp h(FALSE);
    for (size_t i = 0; i < c.folders.size(); i++)
    {
      item(h, "n", "n", true);
      h.incContentsDepth();
    }
    item(h, "deep", "deep");
    // Closes the folders from the innermost outwards. A sibling added right after its folder
    // closes is what makes that folder not the last child. The test i-- > 0 compares before it
    // subtracts, so the unsigned counter is never used below zero.
    for (size_t i = c.folders.size(); i-- > 0;)
    {
      h.decContentsDepth();
      if (c.folders[i] == 'N') item(h, "sibling", "s");
    }
    std::string table = inlineTable(h);
    EXPECT_EQ(indentOf(table, "deep"), c.indent) << c.folders;
    // the row ids still name every level, so folding works as before
    std::string id = "<tr id=\"row_";
    // Runs one time more than there are folders, because the leaf has an index of its own. Every
    // index is 0, as each item on the way is the first at its depth.
    for (size_t i = 0; i <= c.folders.size(); i++) id += "0_";
    EXPECT_NE(table.find(id + "\""), std::string::npos) << c.folders;
  }
}

// The opening of every row, in order.
Lines rowHeads(const std::string &table)
{
  // Each entry runs from "<tr " to its closing bracket, so ids, classes and styles are compared
  // but the cells are not. The search goes on at p + 1 to avoid finding the same row again.
  Lines heads;
  for (size_t p = table.find("<tr "); p != std::string::npos; p = table.find("<tr ", p + 1))
    heads.push_back(table.substr(p, table.find('>', p) - p + 1));
  return heads;
}

// The class "even" goes to every second visible row, starting with the first. With all five rows
// shown that is A, A2 and C. With the children hidden A and C have it and B does not, because the
// hidden rows A1 and A2 do not advance the count.
TEST_F(FTVHelpTest, InlineTableStripesOnlyShownRows)
{
  const std::string hidden = " style=\"display:none;\">";
  struct Case
  {
    int numEntries;
    Lines heads;
  };
  const Lines allShown = {"<tr id=\"row_0_\" class=\"even\">", "<tr id=\"row_0_0_\">",
                          "<tr id=\"row_0_1_\" class=\"even\">", "<tr id=\"row_1_\">",
                          "<tr id=\"row_2_\" class=\"even\">"};
  const Lines rootsOnly = {"<tr id=\"row_0_\" class=\"even\">", "<tr id=\"row_0_0_\"" + hidden,
                           "<tr id=\"row_0_1_\"" + hidden, "<tr id=\"row_1_\">", "<tr id=\"row_2_\" class=\"even\">"};
  // The tree has 3 roots and 2 children, so opening both levels takes 5 rows. A limit of 5 allows
  // that and 4 does not.
  const Case cases[] = {
      {0, allShown},  // no preference: every level shown
      {5, allShown},  // everything fits exactly
      {4, rootsOnly}, // level 2 needs 5 rows
      {1, rootsOnly}, // fewer than the roots: the roots are still shown
  };
  for (const Case &c : cases)
  {
    Config_getInt("HTML_INDEX_NUM_ENTRIES") = c.numEntries;
    Config::optionsChanged();
    FTVHelp h(FALSE);
    fillABC(h);
    EXPECT_EQ(rowHeads(inlineTable(h)), c.heads) << c.numEntries;
  }
}

// One level leaves nothing to choose between, so the selector is left out. The only row is also
// the last of its level and gets the closing joint image.
TEST_F(FTVHelpTest, InlineTableOfOneLeafHasNoLevelSelector)
{
  FTVHelp h(FALSE);
  item(h, "Only", "only");
  std::string t = inlineTable(h);
  EXPECT_EQ(t.find("levels"), std::string::npos) << t;
  EXPECT_EQ(rowHeads(t), Lines({"<tr id=\"row_0_\" class=\"even\">"}));
  EXPECT_NE(t.find("ftv2lastnode.png"), std::string::npos) << t;
}

TEST_F(FTVHelpTest, InlineTableIconsAndDescriptions)
{
  // With no limit on the rows the namespace is shown open, which the arrow image checked below
  // depends on.
  Config_getInt("HTML_INDEX_NUM_ENTRIES") = 0;
  Config::optionsChanged();
  Definition *ns = own(new TestDefinition("ns", DefinitionIntf::TypeNamespace, TRUE, "a.cpp", 1, "Space & time."));
  Definition *cls = own(new TestDefinition("ns::K", DefinitionIntf::TypeClass, TRUE, "a.cpp", 2, "Holds a<b."));
  Definition *marked =
      own(new TestDefinition("ns::M", DefinitionIntf::TypeClass, TRUE, "a.cpp", 3, "Keeps \\a n in <b>bold</b>."));
  // Built with TRUE, so links target the frame "basefrm"; the table tests that pass FALSE expect
  // "_self".
  FTVHelp h(TRUE);
  item(h, "ns", "namespacens", true, 0, false, ns);
  h.incContentsDepth();
  item(h, "K", "classK", false, 0, false, cls);
  item(h, "M", "classM", false, 0, false, marked);
  h.decContentsDepth();
  std::string t = inlineTable(h);
  // An open arrow, then the namespace badge in place of the folder image.
  EXPECT_NE(t.find("onclick=\"toggleFolder('0_')\"/><img src=\"ftv2ns.png\" alt=\"N\" width=\"24\" height=\"22\" />"
                   "<a class=\"el\" href=\"namespacens.html\" target=\"basefrm\">ns</a>"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("<img id=\"arr_0_\" src=\"ftv2mlastnode.png\""), std::string::npos) << t;
  // The badge replaces the image that would carry this id, so it must not occur in the table.
  EXPECT_EQ(t.find("img_0_"), std::string::npos) << t;
  EXPECT_NE(t.find("<img src=\"ftv2cl.png\" alt=\"C\" width=\"24\" height=\"22\" />"), std::string::npos) << t;
  // Briefs are escaped for HTML and lose their final period: "Space & time." becomes "Space &amp;
  // time " with a blank at the end.
  EXPECT_NE(t.find("<td class=\"desc\">Space &amp; time </td>"), std::string::npos) << t;
  EXPECT_NE(t.find("<td class=\"desc\">Holds a&lt;b </td>"), std::string::npos) << t;
  // The brief is documentation: its commands are rendered, not shown.
  EXPECT_NE(t.find("<td class=\"desc\">Keeps <em>n</em> in <b>bold</b> </td>"), std::string::npos) << t;
}

//----------------------------------------------------------------------------
// The side-panel files

TEST_F(FTVHelpTest, NavTreeAndIndexFiles)
{
  FTVHelp h(TRUE);
  item(h, "A", "a", true);
  h.incContentsDepth();
  item(h, "A1 \"q\"", "a1", false, "x");
  h.decContentsDepth();
  // The entry is written with null for its link and adds no URL to the index, but it still takes
  // position 1 among the roots. That is why D is listed as [2].
  h.addContentsItem(false, "C", 0, 0, 0, false, false, 0); // no link
  item(h, "D", "Zed");                                     // sorts before lower case
  h.finalize();

  std::string nav = file("navtree.js");
  // Compares the text up to the first message variable. NAVTREEINDEX holds the first URL of each
  // index file, here just "Zed.html", as there is one file and 'Z' sorts before 'a'.
  EXPECT_EQ(nav.substr(0, nav.find("var SYNCONMSG")), "var NAVTREE =\n"
                                                      "[\n"
                                                      "  [ \"Proj\", \"index.html\", [\n"
                                                      "    [ \"A\", \"a.html\", [\n"
                                                      "      [ \"A1 \\\"q\\\"\", \"a1.html#x\", null ]\n"
                                                      "    ] ],\n"
                                                      "    [ \"C\", null, null ],\n"
                                                      "    [ \"D\", \"Zed.html\", null ]\n"
                                                      "  ] ]\n"
                                                      "];\n"
                                                      "\n"
                                                      "var NAVTREEINDEX =\n"
                                                      "[\n"
                                                      "\"Zed.html\"\n"
                                                      "];\n"
                                                      "\n");
  EXPECT_NE(nav.find("var SYNCONMSG = 'click to disable panel synchronisation';\n"
                     "var SYNCOFFMSG = 'click to enable panel synchronisation';\n"),
            std::string::npos);
  EXPECT_NE(nav.find("function initNavTree(toroot, relpath)"), std::string::npos);
  // The number list after each URL is the path to its node: "a1.html#x" is child 0 of root 0. The
  // main page stands for the tree's root and has an empty path.
  EXPECT_EQ(file("navtreeindex0.js"), "var NAVTREEINDEX0 =\n"
                                      "{\n"
                                      "\"Zed.html\":[2],\n"
                                      "\"a.html\":[0],\n"
                                      "\"a1.html#x\":[0,0],\n"
                                      "\"index.html\":[]\n"
                                      "};\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("navtreeindex1.js")));
  EXPECT_NE(file("navtree.css").find("width: 250px;"), std::string::npos);
  EXPECT_NE(file("resize.js").find("function initResizable()"), std::string::npos);
  for (const char *img : {"ftv2doc.png", "ftv2pnode.png", "ftv2splitbar.png", "ftv2blank.png"})
    EXPECT_TRUE(std::filesystem::exists(dir.file(img))) << img;
}

// The index is sorted by the whole URL, byte by byte, though an entry keeps
// it in pieces (file, extension, anchor).
TEST_F(FTVHelpTest, NavIndexSortsByTheWholeUrl)
{
  FTVHelp h(TRUE);
  item(h, "1", "a", false, "z");    // a.html#z
  item(h, "2", "a.html_x");         // a.html_x.html: '_' after '#'
  item(h, "3", "a.", false, "q");   // a..html#q: '.' before 'h'
  item(h, "4", "a");                // a.html: a prefix of the rest
  item(h, "5", "!a.htm");           // a.htm, written as given
  item(h, "6", "^http://x/a.html"); // kept with its mark
  h.finalize();
  // The numbers are the positions in which the items were added, so they show how sorting moved
  // them. '^' comes before 'a', "a.htm" is a prefix of "a.html" and goes first, and '#' comes
  // before '_', which puts a.html#z ahead of a.html_x.html.
  Lines lines = splitLines(file("navtreeindex0.js"));
  EXPECT_EQ(lines,
            Lines({"var NAVTREEINDEX0 =", "{", "\"^http://x/a.html\":[5],", "\"a..html#q\":[2],", "\"a.htm\":[4],",
                   "\"a.html\":[3],", "\"a.html#z\":[0],", "\"a.html_x.html\":[1],", "\"index.html\":[]", "};"}));
}

// Quotes and backslashes of a file name or an anchor are escaped in every
// entry, also in entries of a file an earlier entry named.
TEST_F(FTVHelpTest, NavIndexEscapesEveryUrl)
{
  FTVHelp h(TRUE);
  item(h, "1", "it's", false, "a\"b");
  item(h, "2", "it's", false, "c\\d");
  item(h, "3", "it's");
  h.finalize();
  // Three entries share one file, with a quote in its name. The one without an anchor sorts first
  // as the prefix of the others, and the quote and the backslash in the anchors are escaped as
  // well.
  Lines lines = splitLines(file("navtreeindex0.js"));
  EXPECT_EQ(lines, Lines({"var NAVTREEINDEX0 =", "{", "\"index.html\":[],", "\"it\\'s.html\":[2],",
                          "\"it\\'s.html#a\\\"b\":[0],", "\"it\\'s.html#c\\\\d\":[1]", "};"}));
}

// Without items the root entry gets no child list, and the index holds the main page alone.
TEST_F(FTVHelpTest, EmptyTreeHasOnlyTheRootEntry)
{
  FTVHelp h(TRUE);
  h.finalize();
  std::string nav = file("navtree.js");
  EXPECT_EQ(nav.substr(0, nav.find("];")), "var NAVTREE =\n[\n  [ \"Proj\", \"index.html\", ]\n");
  EXPECT_EQ(file("navtreeindex0.js"), "var NAVTREEINDEX0 =\n{\n\"index.html\":[]\n};\n");
}

// The page index is in the navigation index only where it is written: for
// related pages, with a tab of its own.
TEST_F(FTVHelpTest, PageIndexIsListedOnlyWhereItIsWritten)
{
  // The layout is a single shared object and indexedPages a global, so both are cleared again at
  // the end to keep the last case from affecting later tests.
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  root->clear();
  const struct
  {
    int pages;
    bool tab;
    bool listed;
  } cases[] = {{0, false, false}, {0, true, false}, {2, false, false}, {2, true, true}};
  // The four cases separate the two conditions: pages without a tab and a tab without pages each
  // leave "pages.html" out, and only both together list it.
  for (const auto &c : cases)
  {
    root->clear();
    if (c.tab) new LayoutNavEntry(root, LayoutNavEntry::Pages, true, "pages", "Related Pages", "");
    indexedPages = c.pages;
    FTVHelp h(TRUE);
    h.finalize();
    std::string index = file("navtreeindex0.js");
    EXPECT_EQ(c.listed, index.find("\"pages.html\"") != std::string::npos) << c.pages << " " << c.tab << index;
  }
  indexedPages = 0;
  root->clear();
}

TEST_F(FTVHelpTest, NavIndexSplitsAfter250Entries)
{
  FTVHelp h(TRUE);
  // Zero padding makes byte order equal to number order; without it p10 would sort before p2.
  for (int i = 0; i < 250; i++) item(h, "p", QCString().sprintf("p%03d", i));
  h.finalize(); // with the index: 251 URLs

  Lines first = splitLines(file("navtreeindex0.js"));
  // Two opening lines, 250 entries and the closing line. "index.html" sorts before the p names and
  // takes one of the 250 places, so p000 to p248 fill the rest and p249 starts the second file.
  ASSERT_EQ(first.size(), 2u + 250u + 1u);
  EXPECT_EQ(first[2], "\"index.html\":[],");
  EXPECT_EQ(first[3], "\"p000.html\":[0],");
  EXPECT_EQ(first[251], "\"p248.html\":[248]"); // the last of a file has no comma
  EXPECT_EQ(first[252], "};");
  EXPECT_EQ(file("navtreeindex1.js"), "var NAVTREEINDEX1 =\n{\n\"p249.html\":[249]\n};\n");
  // The list in navtree.js names the first URL of each of the two files, so a URL can be assigned
  // to its file by comparing it with these.
  std::string nav = file("navtree.js");
  EXPECT_NE(nav.find("var NAVTREEINDEX =\n[\n\"index.html\",\n\"p249.html\"\n];\n"), std::string::npos);
}

// Bytes past ASCII sort after it; entries with one URL keep the tree's order.
TEST_F(FTVHelpTest, NavIndexSortsBytesUnsignedAndKeepsTiesInTreeOrder)
{
  // The three entries for "a" have equal URLs and must come out as 2, 3, 4, the order in which
  // they were added. The bytes of the first name are above 127, so they sort last only if compared
  // as unsigned values.
  FTVHelp h(TRUE);
  item(h, "1", "\xc3\xa9t\xc3\xa9"); // \xc3 > 'z'
  item(h, "2", "z");
  item(h, "3", "a");
  item(h, "4", "a");
  item(h, "5", "a");
  h.finalize();
  Lines lines = splitLines(file("navtreeindex0.js"));
  EXPECT_EQ(lines, Lines({"var NAVTREEINDEX0 =", "{", "\"a.html\":[2],", "\"a.html\":[3],", "\"a.html\":[4],",
                          "\"index.html\":[],", "\"z.html\":[1],", "\"\xc3\xa9t\xc3\xa9.html\":[0]", "};"}));
}

// Only the children of the file that could not be made leave the index:
// not its own entry, not its siblings, not what the enclosing file holds.
// The same when the files are written as tasks after the walk (by the page
// workers in a run): the walk knows beforehand which cannot be made, a
// file in a missing folder or a name held by a symbolic link, and the
// failures are reported in the order the walk meets them.
TEST_F(FTVHelpTest, UnwritableNestedChildFileDropsOnlyItsChildren)
{
  // Makes one folder that exists and one name held by a link, while "nosuch" is never created. So
  // g.js can be written, h.js lacks its folder and linked.js is refused because of the link.
  std::filesystem::create_directory(dir.file("grp"));
  std::filesystem::create_symlink(dir.file("elsewhere.js"), dir.file("linked.js"));
  size_t tasksRun = 0;
  // Runs the tasks one after another in the order given and counts them through a reference to the
  // local counter. There is one file entry for each task.
  IndexTaskRunner inOrder = [&tasksRun](const IndexTasks &tasks, const IndexTaskFiles &files,
                                        const IndexTaskWeights &) {
    EXPECT_EQ(files.size(), tasks.size());
    for (const auto &task : tasks) task();
    tasksRun += tasks.size();
  };
  for (bool asTasks : {false, true})
  {
    // An empty runner means the files are written during the walk. Both rounds build the same tree
    // and must give the same files and messages.
    setNavTreeFileRunner(asTasks ? inOrder : IndexTaskRunner());
    FTVHelp h(TRUE);
    item(h, "G", "grp/g", true, 0, true);
    h.incContentsDepth();
    item(h, "x", "x");
    item(h, "H", "nosuch/h", true, 0, true);
    h.incContentsDepth();
    item(h, "hleaf", "hleaf");
    h.decContentsDepth();
    item(h, "y", "y");
    h.decContentsDepth();
    item(h, "L", "linked", true, 0, true);
    h.incContentsDepth();
    item(h, "lleaf", "lleaf");
    h.decContentsDepth();
    item(h, "after", "after");
    testing::internal::CaptureStderr();
    h.finalize();
    std::string errText = testing::internal::GetCapturedStderr();
    // Only the order of the two messages is compared: H comes before L in the tree, so its failure
    // is reported first.
    size_t missing = errText.find(dir.file("nosuch/h.js")), linked = errText.find(dir.file("linked.js"));
    EXPECT_NE(missing, std::string::npos) << asTasks << errText;
    EXPECT_NE(linked, std::string::npos) << asTasks << errText;
    EXPECT_LT(missing, linked) << asTasks << errText;
    // hleaf and lleaf are gone, as the files that would hold them cannot be made. H and L keep
    // their own entries, and y stays at [0,2], so dropping children does not renumber what
    // remains.
    Lines lines = splitLines(file("navtreeindex0.js"));
    EXPECT_EQ(lines, Lines({"var NAVTREEINDEX0 =", "{", "\"after.html\":[2],", "\"grp/g.html\":[0],",
                            "\"index.html\":[],", "\"linked.html\":[1],", "\"nosuch/h.html\":[0,1],",
                            "\"x.html\":[0,0],", "\"y.html\":[0,2]", "};"}))
        << asTasks;
    EXPECT_EQ(file("grp/g.js").find("var g =\n"), 0u) << asTasks;
  }
  // The runner refers to a counter that ends with this test, so it must not stay installed for
  // later ones.
  setNavTreeFileRunner(IndexTaskRunner());
  // The first round runs without the runner and adds nothing, so the count comes from the second
  // round alone.
  EXPECT_EQ(tasksRun, 4u); // g.js, h.js, linked.js and navtreeindex0.js, each a task
}

// G's children go to grp/a-b.js. G2 has the same file as its parent and would overwrite that
// script, so its own children go to a file with "_dup" added. E is marked separate too but has no
// children, so it gets null instead of a file name.
TEST_F(FTVHelpTest, SeparateChildrenGoToFilesOfTheirOwn)
{
  std::filesystem::create_directory(dir.file("grp"));
  FTVHelp h(TRUE);
  item(h, "G", "grp/a-b", true, 0, true);
  h.incContentsDepth();
  item(h, "G2", "grp/a-b", true, 0, true); // same file as its parent
  h.incContentsDepth();
  item(h, "leaf", "leaf");
  h.decContentsDepth();
  h.decContentsDepth();
  item(h, "E", "e", true, 0, true); // separate, but no children
  h.finalize();

  std::string nav = file("navtree.js");
  EXPECT_NE(nav.find("    [ \"G\", \"grp/a-b.html\", \"grp/a-b\" ],\n    [ \"E\", \"e.html\", null ]\n"),
            std::string::npos)
      << nav;
  // The variable takes the file name without its folder and with '-' turned into '_', since a
  // script name cannot contain '-'.
  EXPECT_EQ(file("grp/a-b.js"), "var a_b =\n[\n    [ \"G2\", \"grp/a-b.html\", \"grp/a-b_dup\" ]\n];");
  EXPECT_EQ(file("grp/a-b_dup.js"), "var a_b_dup =\n[\n    [ \"leaf\", \"leaf.html\", null ]\n];");
  // The separately stored nodes are in the index too.
  EXPECT_NE(file("navtreeindex0.js").find("\"leaf.html\":[0,0,0]"), std::string::npos);
  EXPECT_EQ(convertFileId2Var("d1/d23/x-y-z"), QCString("x_y_z"));
}

// A node shown in several trees writes its children's file each time: the
// file ends with the last text, whether the texts differ in length or not.
TEST_F(FTVHelpTest, ChildFileWrittenAgainHoldsTheLastText)
{
  // The pairs cover a second text of the same length, a return to the first text after another, a
  // repeated text and a longer one.
  const std::vector<std::vector<const char *>> cases = {{"x", "y"}, {"x", "y", "x"}, {"x", "x"}, {"x", "long"}};
  for (const auto &children : cases)
  {
    FTVHelp h(TRUE);
    // Every round adds another root G with the same file, so g.js is written once per child, and
    // the last child decides what it holds.
    for (const char *child : children)
    {
      item(h, "G", "g", true, 0, true);
      h.incContentsDepth();
      item(h, child, child);
      h.decContentsDepth();
    }
    h.finalize();
    std::string last = children.back();
    EXPECT_EQ(file("g.js"), "var g =\n[\n    [ \"" + last + "\", \"" + last + ".html\", null ]\n];") << last;
  }
}

// With source browsing on, a file has a documentation page and a source page. Both URLs lead to
// the same node, so both entries carry the path [0].
TEST_F(FTVHelpTest, FileWithSourcePageHasTwoIndexEntries)
{
  Config_getBool("SOURCE_BROWSER") = true;
  Config::optionsChanged();
  FileDef *fd = own(new FileDef("/src/", "a.cpp"));
  fd->setBriefDescription("A file.", "a.cpp", 1);
  FTVHelp h(TRUE);
  item(h, "a.cpp", toStd(fd->getOutputFileBase()).c_str(), false, 0, false, fd);
  h.finalize();
  std::string index = file("navtreeindex0.js");
  EXPECT_NE(index.find("\"" + toStd(fd->getOutputFileBase()) + ".html\":[0],\n"), std::string::npos) << index;
  EXPECT_NE(index.find("\"" + toStd(fd->getSourceFileBase()) + ".html\":[0],\n"), std::string::npos) << index;
}

TEST_F(FTVHelpTest, ScriptsParseWithQuotesInTheTooltips)
{
  struct Quoting : public TranslatorEnglish
  {
    QCString trPanelSynchronisationTooltip(bool enable) override { return enable ? "don't \\ sync" : "it's on"; }
  } quoting;
  // The replacement is a local object, so the global pointer must be set back before this function
  // returns. That happens right after finalize, ahead of the checks and the possible skip.
  Translator *saved = theTranslator;
  theTranslator = &quoting;
  FTVHelp h(TRUE);
  item(h, "it's", "p'q");
  h.finalize();
  theTranslator = saved;

  std::string nav = file("navtree.js");
  // SYNCONMSG takes the text for enable == false and SYNCOFFMSG the one for true: each message
  // offers the opposite of the current state. Quotes and backslashes are escaped to keep the
  // string literals intact.
  EXPECT_NE(nav.find("var SYNCONMSG = 'it\\'s on';\nvar SYNCOFFMSG = 'don\\'t \\\\ sync';\n"), std::string::npos);
  // The text checks above need no extra program, so only the syntax check is skipped without node.
  if (system("node --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "node is not installed";
  for (const char *js : {"navtree.js", "navtreeindex0.js", "resize.js"})
    EXPECT_EQ(system(("node --check " + dir.file(js)).c_str()), 0) << js;
}

TEST_F(FTVHelpTest, UnwritableFilesAreReportedAndTheRestWritten)
{
  // A folder that already has the file's name makes opening it for writing fail, whatever rights
  // the user running the test has.
  std::filesystem::create_directory(dir.file("navtree.js"));
  std::filesystem::create_directory(dir.file("navtree.css"));
  FTVHelp h(TRUE);
  item(h, "A", "a");
  testing::internal::CaptureStderr();
  h.finalize();
  std::string errText = testing::internal::GetCapturedStderr();
  for (const char *name : {"navtree.js", "navtree.css"})
    EXPECT_NE(errText.find("Error: Cannot write " + dir.file(name)), std::string::npos) << errText;
  // The index file is not made when navtree.js fails, while resize.js does not depend on it and is
  // still written.
  EXPECT_FALSE(std::filesystem::exists(dir.file("navtreeindex0.js")));
  EXPECT_TRUE(std::filesystem::exists(dir.file("resize.js")));
}

// Without a task runner the failure shows up while the tree is being written. The run goes on:
// navtree.js is completed and the index is written without the leaf.
TEST_F(FTVHelpTest, ChildFileThatCannotBeCreatedIsReported)
{
  FTVHelp h(TRUE);
  item(h, "G", "nosuch/g", true, 0, true);
  h.incContentsDepth();
  item(h, "leaf", "leaf");
  h.decContentsDepth();
  testing::internal::CaptureStderr();
  h.finalize();
  std::string errText = testing::internal::GetCapturedStderr();
  EXPECT_NE(errText.find("Could not open file " + dir.file("nosuch/g.js") + " for writing"), std::string::npos)
      << errText;
  // The entry still names the file; the children are missing from the index.
  EXPECT_NE(file("navtree.js").find("    [ \"G\", \"nosuch/g.html\", \"nosuch/g\" ]\n  ] ]\n];"), std::string::npos);
  EXPECT_EQ(file("navtreeindex0.js").find("leaf.html"), std::string::npos);
}

} // namespace
