// The debug tree printer: indentation, leaves sharing a line, and the
// texts of nodes and symbols.
#include <gtest/gtest.h>

#include <string>

#include "doc/docparser.h"
#include "doc/printdocvisitor.h"

namespace
{

// Builds small document trees by hand, runs PrintDocVisitor over them and compares the text it
// writes to standard output. print() captures that text for one tree with a new visitor, so a tree
// can be printed, extended and printed again. add() links a node into a child list and hands it
// back, so that further children can be hung below it. In the expected texts one dot stands for
// one nesting level.
std::string print(DocNode *root)
{
  testing::internal::CaptureStdout();
  PrintDocVisitor v;
  root->accept(&v);
  // The capture redirects the file descriptor, so text held in the stdio buffer reaches it only
  // when flushed.
  fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

// T is deduced from the new node, so the caller gets a DocPara * or DocHtmlTable * back and can go
// on to its children() without a cast.
template <class T>
T *add(QList<DocNode> &children, T *node)
{
  children.append(node);
  return node;
}

} // namespace

TEST(PrintDocVisitorTest, LeavesShareALineAndCompositesIndent)
{
  DocRoot root(false, false);
  DocPara *para = add(root.children(), new DocPara(&root));
  add(para->children(), new DocWord(para, "a"));
  // The two tabs have to come out as a single blank, giving "a b".
  add(para->children(), new DocWhiteSpace(para, "\t\t"));
  add(para->children(), new DocWord(para, "b"));
  EXPECT_EQ(print(&root), "<root>\n.<para>\n..a b\n.</para>\n</root>\n");

  // The table follows the words in the same paragraph, so the second print also checks that an
  // open line of leaves is ended before a composite starts.
  DocHtmlTable *table = add(para->children(), new DocHtmlTable(para, HtmlAttribList()));
  DocHtmlRow *row = add(table->children(), new DocHtmlRow(table, HtmlAttribList()));
  // The last argument picks the tag: true prints <th>, false prints <td>.
  add(row->children(), new DocHtmlCell(row, HtmlAttribList(), true));
  add(row->children(), new DocHtmlCell(row, HtmlAttribList(), false));
  DocSection *sect = add(root.children(), new DocSection(&root, 2, "s"));
  add(sect->children(), new DocLineBreak(sect));
  DocSimpleSect *ss = add(sect->children(), new DocSimpleSect(sect, DocSimpleSect::Invar));
  // Style changes are leaves, so the two share a line. The last argument tells start from end:
  // Bold with true prints <bold>, Subscript with false prints </sub>.
  add(ss->children(), new DocStyleChange(ss, 0, DocStyleChange::Bold, true));
  add(ss->children(), new DocStyleChange(ss, 0, DocStyleChange::Subscript, false));
  // The row hung in by hand is counted, rows="1", but its two cells leave cols="0": appending
  // cells to the list does not raise the column count.
  EXPECT_EQ(print(&root), "<root>\n"
                          ".<para>\n"
                          "..a b\n"
                          "..<table rows=\"1\" cols=\"0\">\n"
                          "...<tr>\n"
                          "....<th>\n"
                          "....</th>\n"
                          "....<td>\n"
                          "....</td>\n"
                          "...</tr>\n"
                          "..</table>\n"
                          ".</para>\n"
                          ".<sect2>\n"
                          "..<br/>\n"
                          "..<simplesect type=invar>\n"
                          "...<bold></sub>\n"
                          "..</simplesect>\n"
                          ".</sect2>\n"
                          "</root>\n");
}

TEST(PrintDocVisitorTest, ListsAndTheirKinds)
{
  DocText text;
  // The third argument picks the tag: true gives <ol> here, false gives <ul> for the nested list
  // below.
  DocAutoList *ol = add(text.children(), new DocAutoList(&text, 0, true, 1));
  DocAutoListItem *item = add(ol->children(), new DocAutoListItem(ol, 0, 1));
  DocPara *para = add(item->children(), new DocPara(item));
  add(para->children(), new DocURL(para, "http://x", false));
  // Added while the line of the URL is still open, so that line must be ended first. An empty list
  // still prints both of its tags.
  DocAutoList *ul = add(para->children(), new DocAutoList(para, 2, false, 2));
  (void)ul;
  // Prints the same <ol> and <li> as the automatic list above, so the output does not tell the two
  // sorts of list apart.
  DocHtmlList *hl = add(text.children(), new DocHtmlList(&text, HtmlAttribList(), DocHtmlList::Ordered));
  add(hl->children(), new DocHtmlListItem(hl, HtmlAttribList(), 1));
  DocHtmlDescList *dl = add(text.children(), new DocHtmlDescList(&text, HtmlAttribList()));
  add(dl->children(), new DocHtmlDescTitle(dl, HtmlAttribList()));
  add(dl->children(), new DocHtmlDescData(dl));
  add(text.children(), new DocSimpleSect(&text, DocSimpleSect::Rcs));
  EXPECT_EQ(print(&text), "<text>\n"
                          ".<ol>\n"
                          "..<li>\n"
                          "...<para>\n"
                          "....http://x\n"
                          "....<ul>\n"
                          "....</ul>\n"
                          "...</para>\n"
                          "..</li>\n"
                          ".</ol>\n"
                          ".<ol>\n"
                          "..<li>\n"
                          "..</li>\n"
                          ".</ol>\n"
                          ".<dl>\n"
                          "..<dt>\n"
                          "..</dt>\n"
                          "..<dd>\n"
                          "..</dd>\n"
                          ".</dl>\n"
                          ".<simplesect type=rcs>\n"
                          ".</simplesect>\n"
                          "</text>\n");
}

TEST(PrintDocVisitorTest, Symbols)
{
  const struct
  {
    DocSymbol::SymType kind;
    // Used by the accent kinds, where Uml with 'o' builds "&ouml;". It is 0 for kinds with a fixed
    // text, and Slash prints the message even with its 'o'.
    char letter;
    const char *text;
  } cases[] = {
      {DocSymbol::Uml, 'o', "&ouml;"},
      {DocSymbol::Ring, 'A', "&Aring;"},
      {DocSymbol::Tm, 0, "unknown symbol found\n"},
      {DocSymbol::Reg, 0, "unknown symbol found\n"},
      {DocSymbol::Slash, 'o', "unknown symbol found\n"},
      {DocSymbol::Unknown, 0, "unknown symbol found\n"},
      {DocSymbol::DoubleColon, 0, "unknown symbol found\n"},
      {DocSymbol::BSlash, 0, "\\"},
      {DocSymbol::Percent, 0, "%"},
      {DocSymbol::Quot, 0, "\""},
      {DocSymbol::Pipe, 0, "|"},
      {DocSymbol::Copy, 0, "&copy;"},
      {DocSymbol::Szlig, 0, "&szlig;"},
      {DocSymbol::Aelig, 0, "&aelig;"},
      {DocSymbol::AElig, 0, "&AElig;"},
      {DocSymbol::Grkvarsigma, 0, "&sigmaf;"},
      {DocSymbol::RightFloor, 0, "&rfloor;"},
  };
  for (const auto &c : cases)
  {
    DocRoot root(false, false);
    add(root.children(), new DocSymbol(&root, c.kind, c.letter));
    // The "\n" before "</root>" ends the line of the leaf. The unknown-symbol message brings a
    // line break of its own, so an empty line follows it.
    EXPECT_EQ(print(&root), std::string("<root>\n.") + c.text + "\n</root>\n") << (int)c.kind;
  }
}
