// The comment-block scanner: blocks in, entry fields and registry records
// out.
#include "comment/commentscan_support.h"

#include "base/debug.h"
#include "comment/markdown.h"
#include "model/docblockplace.h"

#include <algorithm>
#include <cstring>
#include <random>

namespace
{

//----------------------------------------------------------------------------
// Brief, detailed and in-body text.

struct SplitCase
{
  const char *input;
  ScanFlags flags;
  bool markdown;
  const char *brief;
  const char *doc;
};

ScanFlags autoBrief()
{
  ScanFlags f;
  f.autoBrief = true;
  return f;
}

ScanFlags briefBlock()
{
  ScanFlags f;
  f.brief = true;
  return f;
}

TEST_F(CommentScanTest, SplitsBriefAndDetails)
{
  const SplitCase cases[] = {
      {"Sort the list. Uses merging.", autoBrief(), false, "Sort the list.", "Uses merging."},
      {"version 1.2 is used. More", autoBrief(), false, "version 1.2 is used.", "More"},
      {"see file.txt now. More", autoBrief(), false, "see file.txt now.", "More"},
      {"e.g. this", autoBrief(), false, "e.g.", "this"},
      {"e.g.\\ this. More", autoBrief(), false, "e.g. this.", "More"},
      {"wait... then", autoBrief(), false, "wait...", "then"},
      // a sentence ends at a period before a blank or a line end only
      {"Uses 'x.' here. More.", autoBrief(), false, "Uses 'x.' here.", "More."},
      {"Says 'wait...' here.\nMore.", autoBrief(), false, "Says 'wait...' here.", "More."},
      {"Ends \"q.\" here. More", autoBrief(), false, "Ends \"q.\" here.", "More"},
      // nothing in a Markdown code span ends the brief
      {"Use `a. b` now. More", autoBrief(), true, "Use <tt>a. b</tt> now.", "More"},
      // a blank line ends a non-empty brief; blank lines before it are dropped
      {"\n\n  \nFirst\n\nSecond", briefBlock(), false, "First", "Second"},
      {"One\nstill one\n\nTwo", briefBlock(), false, "One\nstill one", "Two"},
      {"\\brief One\n\nRest", ScanFlags(), false, "One", "Rest"},
      // the line end of a grouping command still counts for the blank line
      {"\\brief One.\n\\ingroup g\n\nRest", ScanFlags(), false, "One.", "Rest"},
      {"\\brief One.\n\\ingroup g h\n  \n\nRest", ScanFlags(), false, "One.", "Rest"},
      {"Head \\details More", briefBlock(), false, "Head", "More"},
      {"Head <p>para", briefBlock(), false, "Head", "<p>para"},
      {"Head <PRE>a -- b</pre>", briefBlock(), false, "Head", "<PRE>a -- b</pre>"},
      {"<summary>S</summary> rest", ScanFlags(), false, "<summary>S</summary>", "rest"},
      {"Head $Id: x.c 1 $ tail", briefBlock(), false, "Head", "$Id: x.c 1 $ tail"},
      {"Head\n- item", briefBlock(), false, "Head", "- item"},
      // numbered and starred items end the brief only with Markdown
      {"Head\n1. item", briefBlock(), false, "Head\n1. item", ""},
      {"Head\n* item", briefBlock(), false, "Head\n* item", ""},
      {"Head\n1. item", briefBlock(), true, "Head", "1. item"},
      {"Head\n* item", briefBlock(), true, "Head", "* item"},
      {"Head \\param x the x", briefBlock(), false, "Head", "\\param x the x"},
      {"Head \\foo x", briefBlock(), false, "Head \\foo x", ""},
      {"\\copydoc X", ScanFlags(), false, "\\copybrief X", "\\copydetails X"},
      {"a -- b --- c", ScanFlags(), false, "", "a &ndash; b &mdash; c"},
      {"<pre>a -- b</pre>", ScanFlags(), false, "", "<pre>a -- b</pre>"},
      {"| a | b |\n|---|---|\n", ScanFlags(), false, "", "| a | b |\n|---|---|"},
      {"mail me@example.com or \\\\fn here", ScanFlags(), false, "", "mail me@example.com or \\\\fn here"},
      {"say \"\\fn void f()\" now", ScanFlags(), false, "", "say \"\\fn void f()\" now"},
      {"a <!-- hidden -->b", ScanFlags(), false, "", "a b"},
      // the lines of a comment still count, with a marker the parser skips
      {"a <!-- hidden\n more --> b", ScanFlags(), false, "", "a @_fakenl b"},
      {"<!-- hidden\n more -->\nb", ScanFlags(), false, "", "b"},
      {"x \\_linebr y", ScanFlags(), false, "", "x\ny"},
      {"a \\\\f$ b", ScanFlags(), false, "", "a \\\\f$ b"},
      {"a \\@ b", ScanFlags(), false, "", "a \\@ b"},
  };
  for (const SplitCase &c : cases)
  {
    Lumenta::markdownSupport = c.markdown;
    Entry *e = scanOne(c.input, c.flags);
    EXPECT_EQ(trimmed(e->brief), c.brief) << c.input;
    EXPECT_EQ(trimmed(e->doc), c.doc) << c.input;
    EXPECT_EQ(e->section, Entry::EMPTY_SEC) << c.input;
  }
}

TEST_F(CommentScanTest, MarkdownRunsOverEveryText)
{
  Lumenta::markdownSupport = TRUE;
  ScanFlags inbody;
  inbody.inbody = true;
  Entry *e = scanOne("*b*\n\n*d* \\todo *t*", briefBlock());
  scan("*i*", inbody, e);
  EXPECT_EQ(trimmed(e->brief), "<em>b</em>");
  EXPECT_EQ(trimmed(e->doc), "<em>d</em>\\xrefitem todo 1.");
  EXPECT_EQ(trimmed(e->inbodyDocs), "<em>i</em>");
  EXPECT_EQ(trimmed(Lumenta::xrefLists->find("todo")->getRefItem(1)->text), "<em>t</em>");
}

TEST_F(CommentScanTest, SecondBriefGoesToTheDetails)
{
  Entry *e = newEntry();
  e->brief = "Existing.";
  scan("\\brief Another one.", ScanFlags(), e);
  EXPECT_EQ(str(e->brief), "Existing.");
  EXPECT_EQ(trimmed(e->doc), "Another one.");
}

// A style (a <pre>, a <b> ...) one block of an entry leaves open ends with
// that block when a later block of the entry adds text: read right after it
// (two comments before one declaration) or after a block of another entry
// (as the Fortran reader hands an argument's text to its subprogram).
TEST_F(CommentScanTest, StylesLeftOpenEndWithTheirBlock)
{
  const struct
  {
    const char *first, *later;
    ScanFlags flags;
    const char *doc;
    std::vector<std::string> warned; // the styles reported, innermost first
  } cases[] = {
      {"x\n<pre>a", "later", ScanFlags(), "x\n<pre>a</pre> later", {"pre"}},
      {"x\n<pre>a</pre>", "later", ScanFlags(), "x\n<pre>a</pre> later", {}},
      // the later block writes only a brief: the text still ends with the first
      {"x\n<pre>a", "later", briefBlock(), "x\n<pre>a", {}},
      {"x\n<b>a", "later", ScanFlags(), "x\n<b>a</b> later", {"b"}},
      {"x <B>a <I class=\"k\">b", "later", ScanFlags(), "x <B>a <I class=\"k\">b</I></B> later", {"em", "b"}},
      {"x <strong>a</strong> <tt>b</tt>", "later", ScanFlags(), "x <strong>a</strong> <tt>b</tt> later", {}},
      // a closing tag of another style leaves the open one open
      {"x <b>a</em>", "later", ScanFlags(), "x <b>a</em></b> later", {"b"}},
      // no tags in raw blocks and escapes; none but styles
      {"x \\code\n<b>\n\\endcode \\<b> <p> <br/>", "later", ScanFlags(),
       "x@code \n<b>\n\\endcode \\<b> <p> <br/> later", {}},
      // in XML documentation <code> is a block, not a style
      {"<remarks>x <code>a <b> b", "later", ScanFlags(), "<remarks>x <code>a <b> b later", {}},
  };
  for (const auto &c : cases)
  {
    for (bool otherBetween : {false, true})
    {
      Entry *e = scanOne(c.first);
      if (otherBetween) scanOne("another entry's block");
      testing::internal::CaptureStderr();
      scan(c.later, c.flags, e);
      std::string w = testing::internal::GetCapturedStderr();
      EXPECT_EQ(c.doc, trimmed(e->doc)) << c.first;
      std::string expected;
      for (const std::string &style : c.warned)
        expected += "test.cpp:" + std::to_string(1 + std::count(c.first, c.first + strlen(c.first), '\n')) +
                    ": Warning: end of comment block while expecting command </" + style + ">\n";
      EXPECT_EQ(expected, w) << c.first;
    }
  }
}

TEST_F(CommentScanTest, InbodyBlocksCollectInTheirOwnText)
{
  ScanFlags inbody;
  inbody.inbody = true;
  Entry *e = newEntry();
  scan("first \\todo fix it", inbody, e);
  scan("second", inbody, e);
  EXPECT_EQ(str(e->inbodyDocs), "first\\xrefitem todo 1.\n\nsecond ");
  EXPECT_EQ(str(e->doc), "");
  EXPECT_EQ(str(e->brief), "");
  // a style one of them leaves open ends with it (the front end gives the
  // text's first line)
  Entry *f = newEntry();
  f->inbodyLine = 1;
  scan("first <b>bold", inbody, f);
  testing::internal::CaptureStderr();
  scan("second", inbody, f);
  EXPECT_EQ(str(f->inbodyDocs), "first <b>bold</b> \n\nsecond ");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "test.cpp:1: Warning: end of comment block while expecting command </b>\n");
}

//----------------------------------------------------------------------------
// The calling protocol.

TEST_F(CommentScanTest, EmptyBlockChangesNothing)
{
  Entry *e = newEntry();
  int lineNr = 7;
  int position = 3;
  bool needsEntry = true;
  Protection prot = Protected;
  EXPECT_FALSE(
      parseCommentBlock(&m_parser, e, QCString(), "f.c", lineNr, false, false, false, prot, position, needsEntry));
  EXPECT_EQ(lineNr, 7);
  EXPECT_EQ(position, 3);
  EXPECT_TRUE(needsEntry);
  EXPECT_EQ(prot, Protected);
}

TEST_F(CommentScanTest, SecondStructuralCommandStopsBeforeIt)
{
  const std::string text = "\\fn void f()\nDoes f.\n  \\fn void g()\nDoes g.\n";
  Entry *e = newEntry();
  int lineNr = 10;
  int position = 0;
  bool needsEntry = false;
  Protection prot = Public;
  QCString comment(text.c_str());
  ASSERT_TRUE(parseCommentBlock(&m_parser, e, comment, "f.c", lineNr, false, false, false, prot, position, needsEntry));
  EXPECT_EQ(position, (int)text.find("  \\fn void g"));
  EXPECT_EQ(lineNr, 12);
  EXPECT_TRUE(needsEntry);
  EXPECT_EQ(e->section, Entry::MEMBERDOC_SEC);
  EXPECT_EQ(trimmed(e->doc), "Does f.");

  Entry *next = newEntry();
  needsEntry = false;
  EXPECT_FALSE(
      parseCommentBlock(&m_parser, next, comment, "f.c", lineNr, false, false, false, prot, position, needsEntry));
  EXPECT_EQ(position, 0);
  EXPECT_TRUE(needsEntry);
  EXPECT_EQ(lineNr, 14);
  EXPECT_EQ(trimmed(next->doc), "Does g.");
  EXPECT_EQ(m_parser.prototypes, (std::vector<std::string>{"void f()", "void g()"}));
}

// The Fortran reader reads an argument's comment into an entry of its own
// and then hands it, as a parameter's text, to the subprogram: the text of
// every argument stands at its own line in the subprogram's text, so that a
// message about it names its line.
TEST_F(CommentScanTest, LaterBlockAfterAnotherEntryKeepsItsLine)
{
  auto block = [&](Entry *e, const char *text, int line, bool brief) {
    int lineNr = line, position = 0;
    bool needsEntry = false;
    Protection prot = Public;
    parseCommentBlock(&m_parser, e, text, "f.f90", lineNr, brief, false, false, prot, position, needsEntry);
  };
  Entry *sub = newEntry();
  block(sub, "Sub.", 1, true);
  const int argLines[] = {3, 6, 9};
  for (int line : argLines)
  {
    Entry *arg = newEntry();
    block(arg, " text", line, true);
    block(sub, ("\n\n@param x" + std::to_string(line) + " text").c_str(), line - 2, true);
  }
  for (int line : argLines)
  {
    std::string name = "@param x" + std::to_string(line);
    int at = sub->doc.find(name.c_str());
    ASSERT_GE(at, 0) << str(sub->doc);
    EXPECT_EQ(line, sub->docLine + docTextLines(sub->doc.left((uint)at))) << str(sub->doc);
  }
}

// A later block of an entry that writes only its brief leaves the detailed
// text before it as it was (its blanks at the end go, as at the end of any
// block), without the line end and line markers that joining it added.
TEST_F(CommentScanTest, LaterBriefBlockLeavesTheTextBefore)
{
  const struct
  {
    const char *later;
    bool brief;
  } cases[] = {{"A brief.", true}, {"\\brief A brief.", false}};
  for (const auto &c : cases)
  {
    Entry *e = newEntry();
    e->docFile = "f.c";
    int lineNr = 1, position = 0;
    bool needsEntry = false;
    Protection prot = Public;
    parseCommentBlock(&m_parser, e, "First text.\nSecond line.  ", "f.c", lineNr, false, false, false, prot, position,
                      needsEntry);
    lineNr = 6;
    position = 0;
    parseCommentBlock(&m_parser, e, c.later, "f.c", lineNr, c.brief, false, false, prot, position, needsEntry);
    EXPECT_EQ("First text.\nSecond line.", str(e->doc)) << c.later;
    EXPECT_EQ(1, e->docLine) << c.later;
    EXPECT_EQ("A brief.", str(e->brief).substr(0, 8)) << c.later;
  }
}

// A command at the end of one block of an entry that waits for a word (a
// \param's name, a \ref's target) does not take the first word of the
// entry's next block: the blocks are a paragraph apart, on their own lines
// when there is a line between them.
TEST_F(CommentScanTest, CommandAtTheEndOfABlockTakesNothingOfTheNext)
{
  const struct
  {
    const char *first;
    int laterLine;
    const char *doc;
  } cases[] = {
      {" First @param\n ", 3, "First @param\n\n SECOND."},
      // the markers end the earlier text; the later one keeps its indent
      {" First \\ref", 5, "First \\ref@_fakenl@_fakenl\n\n SECOND."},
      // no line to spare: the later text is a line late
      {" First \\b", 2, "First \\b\n\n SECOND."},
      // an escaped backslash, a command that reads nothing
      {" First \\\\b", 3, "First \\\\b@_fakenl\n SECOND."},
      {" First \\endlink", 3, "First \\endlink@_fakenl\n SECOND."},
  };
  for (const auto &c : cases)
  {
    auto block = [&](Entry *e, const char *text, int line) {
      int lineNr = line, position = 0;
      bool needsEntry = false;
      Protection prot = Public;
      parseCommentBlock(&m_parser, e, text, "f.c", lineNr, false, false, false, prot, position, needsEntry);
    };
    Entry *e = newEntry();
    e->docFile = "f.c";
    block(e, c.first, 1);
    block(e, " SECOND.", c.laterLine);
    EXPECT_EQ(c.doc, trimmed(e->doc)) << c.first;
  }
}

// With Markdown, each block of an entry is converted once, in its place in
// the entry's text: what a later block holds reads as in the whole text
// (code after a list item is indented from the item's text, a link defined
// in it reaches back, emphasis or a code span opened before goes on in
// it), whether it starts a paragraph (as the Fortran reader hands an
// argument's text to its subprogram), the next line (a second comment
// before a declaration) or goes on in the line (a run of comments after a
// member); and the text converted before is not converted again.
TEST_F(CommentScanTest, MarkdownConvertsEachBlockOnce)
{
  const struct
  {
    const char *first, *later;
  } cases[] = {
      {"- item", "        code"}, {"- item", "     text"},     {"text", "     code"},
      {"see [x] here", "[x]: http://a.b/"}, {"a *b", "c* d"}, {"a `b", "c` d"},
      {"x y", "z\n==="},          {"a | b", "|---|---|\n| c | d |"}, {"a \"b", "c\" *d*"},
      {"foo_bar", "_baz_ qux"},     {"plain *em* text", "more **strong** text\n\n    code"},
      {"1. item\n   more", "> quote"}, {"a <b", "c> d"}, {"a \"b\" [c] `d` *e*", "f\" g` *h"},
      {"text", "# Head"}, {"text", "- item"}, {"text", "1. item"}, {"text", "```\ncode\n```"},
      {"- item", "text"}, {"text", "    code"},
  };
  struct Join
  {
    const char *prefix;
    int firstLine, laterLine;
    bool brief;
  };
  const Join joins[] = {{"\n\n", 2, 4, true}, {"", 1, 3, false}, {"", 1, 2, false}, {"", 1, 1, false}};
  auto block = [&](Entry *e, const std::string &text, int line, bool brief) {
    int lineNr = line, position = 0;
    bool needsEntry = false;
    Protection prot = Public;
    parseCommentBlock(&m_parser, e, text.c_str(), "f.f90", lineNr, brief, false, false, prot, position, needsEntry);
  };
  auto document = [&](const char *first, const char *later, const Join &j) {
    Entry *e = newEntry();
    block(e, "Brief.", 1, true);
    block(e, std::string(j.prefix) + first, j.firstLine, j.brief);
    block(e, std::string(j.prefix) + later, j.laterLine, j.brief);
    return e;
  };
  for (const auto &c : cases)
  {
    for (const Join &j : joins)
    {
      Lumenta::markdownSupport = FALSE;
      QCString raw = document(c.first, c.later, j)->doc;
      Lumenta::markdownSupport = TRUE;
      std::string whole = str(processMarkdown("f.f90", 0, raw));
      EXPECT_EQ(whole, str(document(c.first, c.later, j)->doc)) << c.first << " | " << c.later << " | " << j.laterLine;
    }
  }
  // Texts made of pieces that pair across a join, or look as if they
  // might (closed quotes, brackets, code spans and emphasis before the
  // join), three blocks to an entry: every join reads as the whole text.
  const char *pieces[] = {"a",    "b c", "*",   "**",  "_",    "`x",   "\"",   "[",      "]",  "(x.y)",
                          "<b",  "\n",  "\n\n", "\\*", "[n](x.y)", "*e*", "\"q\"",  "`c`",
                          "=",   "@ref", "x_y", "'",    "<br/>", "<a href=\"x.y\">", "!"};
  std::mt19937 random(7);
  auto piecesText = [&](size_t count) {
    std::string text = "w";
    for (size_t k = 0; k < count; k++)
    {
      const char *piece = pieces[random() % (sizeof(pieces) / sizeof(pieces[0]))];
      if (random() % 2 && piece[0] != '\n') text += ' ';
      text += piece;
      if (piece[0] == '\n') text += 'w'; // a line of text, not a header, list or ruler
    }
    return text;
  };
  for (int round = 0; round < 1000; round++)
  {
    std::string texts[3];
    for (std::string &t : texts) t = piecesText(1 + random() % 5);
    for (const Join &j : joins)
    {
      // a later block a line apart counts its lines with markers that the
      // reference, joined without Markdown, may place apart (a link across
      // the two blocks)
      if (j.laterLine == 3) continue;
      auto three = [&]() {
        Entry *e = newEntry();
        block(e, "Brief.", 1, true);
        for (int k = 0; k < 3; k++)
          block(e, std::string(j.prefix) + texts[k], j.firstLine + k * (j.laterLine - j.firstLine), j.brief);
        return e;
      };
      Lumenta::markdownSupport = FALSE;
      QCString raw = three()->doc;
      Lumenta::markdownSupport = TRUE;
      std::string whole = str(processMarkdown("f.f90", 0, raw));
      EXPECT_EQ(whole, str(three()->doc)) << texts[0] << " | " << texts[1] << " | " << texts[2] << " | " << j.laterLine;
    }
  }
  // An escaped marker stays a marker: converted again it would be
  // emphasis. Also where the later block cannot be converted alone (a
  // quote, a link definition, a command going on in the line), and where
  // another entry's block comes between (an argument's own text between
  // its subprogram's blocks).
  const char *laters[] = {"c", "> quote", "[x]: http://a.b/", "@param p text"};
  for (const char *later : laters)
  {
    for (const Join &j : joins)
    {
      Entry *e = document("a \\*b\\*", later, j);
      EXPECT_NE(str(e->doc).find("a *b*"), std::string::npos) << later << " | " << j.laterLine << " | " << str(e->doc);
      Entry *other = newEntry();
      Entry *sub = newEntry();
      block(sub, "Brief.", 1, true);
      block(sub, std::string(j.prefix) + "a \\*b\\*", j.firstLine, j.brief);
      block(other, "own text", j.firstLine, true);
      block(sub, std::string(j.prefix) + later, j.laterLine, j.brief);
      EXPECT_EQ(str(e->doc), str(sub->doc)) << later << " | " << j.laterLine;
    }
  }
}

// What the scanner remembers of an entry's last blocks (its converted
// text, where the text began, its lines) is the entry's own: a new entry
// made where a freed one lay, with a text that starts and ends as the
// freed one's did, reads its later blocks as an entry at a fresh address
// does, without the freed entry's words or lines.
TEST_F(CommentScanTest, EntryAtAFreedEntrysAddressKeepsItsOwnText)
{
  auto block = [&](Entry *e, const std::string &text, int line, bool brief) {
    int lineNr = line, position = 0;
    bool needsEntry = false;
    Protection prot = Public;
    parseCommentBlock(&m_parser, e, text.c_str(), "f.c", lineNr, brief, false, false, prot, position, needsEntry);
  };
  const std::string start = "Words at the start of it, then ", end = " and the same words at the end of the text.";
  const char *laters[] = {"> quote", "more text", "[x]: http://a.b/", "@param p text"};
  for (const char *later : laters)
  {
    for (bool markdown : {true, false})
    {
      Lumenta::markdownSupport = markdown;
      alignas(Entry) unsigned char place[sizeof(Entry)];
      Entry *freed = new (place) Entry;
      freed->docLine = 1;
      block(freed, start + "alpha alpha" + end, 1, false);
      Entry *own = newEntry();
      block(own, start + "omega omega" + end, 20, false);
      freed->~Entry();
      Entry *reused = new (place) Entry(*own);
      Entry *fresh = new Entry(*own);
      block(reused, later, 24, false);
      block(fresh, later, 24, false);
      EXPECT_EQ(std::string::npos, str(reused->doc).find("alpha")) << later << " | " << str(reused->doc);
      EXPECT_EQ(str(fresh->doc), str(reused->doc)) << later << " | " << markdown;
      EXPECT_EQ(fresh->docLine, reused->docLine) << later << " | " << markdown;
      reused->~Entry();
      delete fresh;
    }
  }
}

// An entry reset for another declaration is another entry to what
// remembers its texts, whose next text may start and end as the old did;
// one reset keeping its comment goes on with it.
TEST_F(CommentScanTest, ResetEntryIsReadWithItsNewTextOnly)
{
  auto block = [&](Entry *e, const std::string &text, int line) {
    int lineNr = line, position = 0;
    bool needsEntry = false;
    Protection prot = Public;
    parseCommentBlock(&m_parser, e, text.c_str(), "f.c", lineNr, false, false, false, prot, position, needsEntry);
  };
  const std::string start = "Words at the start of it, then ", end = " and the same words at the end of the text.";
  for (const char *later : {"> quote", "more text", "@param p text"})
  {
    for (bool markdown : {true, false})
    {
      Lumenta::markdownSupport = markdown;
      Entry *own = newEntry();
      block(own, start + "omega omega" + end, 20);
      Entry *e = newEntry();
      e->docLine = 1;
      block(e, start + "alpha alpha" + end, 1);
      uint64 serial = e->serial();
      e->resetKeepingSerial();
      EXPECT_EQ(e->serial(), serial);
      e->reset();
      EXPECT_NE(e->serial(), serial);
      e->doc = own->doc;
      e->docFile = own->docFile;
      e->docLine = own->docLine;
      Entry *fresh = newEntry();
      fresh->doc = own->doc;
      fresh->docFile = own->docFile;
      fresh->docLine = own->docLine;
      block(e, later, 24);
      block(fresh, later, 24);
      EXPECT_EQ(std::string::npos, str(e->doc).find("alpha")) << later << " | " << str(e->doc);
      EXPECT_EQ(str(fresh->doc), str(e->doc)) << later << " | " << markdown;
      EXPECT_EQ(fresh->docLine, e->docLine) << later << " | " << markdown;
    }
  }
}

TEST_F(CommentScanTest, GroupCloseStopsJustBehindIt)
{
  const std::string text = "before\n  @}\nafter\n";
  Entry *e = newEntry();
  int lineNr = 1;
  int position = 0;
  bool needsEntry = false;
  Protection prot = Public;
  QCString comment(text.c_str());
  ASSERT_TRUE(parseCommentBlock(&m_parser, e, comment, "f.c", lineNr, false, false, false, prot, position, needsEntry));
  EXPECT_EQ(position, (int)text.find("@}") + 2);
  EXPECT_TRUE(needsEntry);
  EXPECT_EQ(lineNr, 2);
  EXPECT_EQ(trimmed(e->doc), "before");
  Entry *next = newEntry();
  EXPECT_FALSE(
      parseCommentBlock(&m_parser, next, comment, "f.c", lineNr, false, false, false, prot, position, needsEntry));
  EXPECT_EQ(trimmed(next->doc), "after");
  EXPECT_FALSE(needsEntry);
}

TEST_F(CommentScanTest, OnlyAFileBlockKeepsAnEmptyParagraph)
{
  EXPECT_EQ(str(scanOne("\\file\n")->doc), "\n\n");
  EXPECT_EQ(str(scanOne("\\class C\n")->doc), "");
}

TEST_F(CommentScanTest, InterfaceCountsAsADocumentedKind)
{
  std::vector<Entry *> entries = scan("\\interface I\n\\fn void g()\n");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->section, Entry::INTERFACEDOC_SEC);
  EXPECT_EQ(str(entries[0]->name), "I");
  EXPECT_EQ(entries[1]->section, Entry::MEMBERDOC_SEC);
  EXPECT_EQ(m_parser.prototypes, std::vector<std::string>{"void g()"});
}

TEST_F(CommentScanTest, DebugFlagPrintsInputAndResult)
{
  Debug::setFlag("commentscan");
  testing::internal::CaptureStdout();
  scan("\\brief Hi\n");
  std::string out = testing::internal::GetCapturedStdout();
  Debug::clearFlag("commentscan");
  EXPECT_NE(out.find("-----------\nCommentScanner: test.cpp:1\ninput=[\n\\brief Hi\n]\n"), std::string::npos) << out;
  EXPECT_NE(out.find("brief=[line=1\nHi\n ]\ndocs=[line=2\n"), std::string::npos) << out;
}

// A line longer than any input buffer, plain and quoted, scans whole.
TEST_F(CommentScanTest, VeryLongLinesScan)
{
  std::string line(1 << 20, 'x');
  std::string quoted = "\"" + std::string(1 << 20, 'y') + "\"";
  Entry *e = scanOne("Start " + line + "\n" + quoted + "\nend");
  EXPECT_EQ(trimmed(e->doc), "Start " + line + "\n" + quoted + "\nend");
}

//----------------------------------------------------------------------------
// Special commands.

struct FieldCase
{
  const char *input;
  const char *field;
  const char *expected;
};

std::string groupsOf(const Entry *e)
{
  std::string s;
  QListIterator<Grouping> it(*e->groups);
  for (Grouping *g; (g = it.current()); ++it) s += str(g->groupname) + ":" + std::to_string((int)g->pri) + " ";
  return s;
}

std::string extendsOf(const Entry *e)
{
  std::string s;
  QListIterator<BaseInfo> it(*e->extends);
  for (BaseInfo *b; (b = it.current()); ++it) s += str(b->name) + " ";
  return s;
}

std::string field(const Entry *e, const std::string &name)
{
  if (name == "name") return str(e->name);
  if (name == "type") return str(e->type);
  if (name == "args") return str(e->args);
  if (name == "includeFile") return str(e->includeFile);
  if (name == "includeName") return str(e->includeName);
  if (name == "relates") return str(e->relates) + "/" + std::to_string((int)e->relatesType);
  if (name == "extends") return extendsOf(e);
  if (name == "groups") return groupsOf(e);
  if (name == "doc") return trimmed(e->doc);
  if (name == "brief") return trimmed(e->brief);
  if (name == "section") return std::to_string(e->section);
  if (name == "flags")
    return std::string(e->stat ? "static " : "") + (e->virt == Pure ? "pure " : "") +
           (e->callGraph ? "callgraph " : "") + (e->callerGraph ? "callergraph " : "") +
           (e->subGrouping ? "" : "nosubgrouping ") + "init=" + std::to_string(e->initLines) +
           " prot=" + std::to_string((int)e->protection);
  return "?";
}

TEST_F(CommentScanTest, CommandsFillTheEntry)
{
  const FieldCase cases[] = {
      {"\\class ns.Outer::Inner hdr.h <hdr.h>\n", "name", "ns::Outer::Inner"},
      {"\\class ns.Outer::Inner hdr.h <hdr.h>\n", "includeFile", "hdr.h"},
      {"\\class ns.Outer::Inner hdr.h <hdr.h>\n", "includeName", "<hdr.h>"},
      {"\\struct S \"s.h\"\n", "includeFile", "\"s.h\""},
      {"\\protocol P\n", "name", "P-p"},
      {"\\category Foo(Bar)\n", "name", "Foo(Bar)"},
      {"\\namespace a.b::c\n", "name", "a::b::c"},
      {"\\package org.example\n", "name", "org.example"},
      {"\\enum ns::Colour\n", "name", "ns::Colour"},
      {"\\defgroup grp.html My Group\n", "name", "grp"},
      {"\\defgroup grp.html My Group\n", "type", "My Group"},
      {"\\page intro Introduction text\n", "name", "intro"},
      {"\\page intro Introduction text\n", "args", " Introduction text\n"},
      {"\\page \"quoted\" T\n", "name", "quoted"},
      {"\\mainpage My Project\n", "args", "My Project\n"},
      // a title that ends the block is still the title
      {"\\mainpage My Project", "args", "My Project "},
      {"\\mainpage\n", "name", "mainpage"},
      {"\\file\n", "name", "test.cpp"},
      {"\\file other.h\n", "name", "other.h"},
      {"\\dir src/sub\n", "name", "src/sub"},
      {"\\relates Foo::Bar\n", "relates", "Foo::Bar/0"},
      {"\\relatesalso Foo\n", "relates", "Foo/1"},
      {"\\memberof Foo\n", "relates", "Foo/2"},
      {"\\inherit Base\n\\extends Other\n", "extends", "Base Other "},
      {"\\ingroup a b\n", "groups", "a:3 b:3 "},
      // a command ends the names and is read as a command
      {"\\ingroup a @code x\n", "groups", "a:3 "},
      {"\\ingroup a \\brief B\n", "brief", "B"},
      {"\\static \\pure \\callgraph \\callergraph \\showinitializer\n", "flags",
       "static pure callgraph callergraph init=100000 prot=0"},
      {"\\nosubgrouping \\hideinitializer \\private\n", "flags", "nosubgrouping init=0 prot=2"},
      {"\\code\nx \\endverbatim y\n\\endcode after\n", "doc", "@code \nx \\endverbatim y\n\\endcode after"},
      {"\\verbatim\n/* a */ */ b\n\\endverbatim\n", "doc", "@verbatim \n/* a */ */ b\n\\endverbatim"},
      {"\\addindex foo bar\nnext\n", "doc", "@addindex foo bar\nnext"},
      // the blank before a command in the same text stays
      {"\\param option @see other\n", "doc", "\\param option @see other"},
      // a block left open ends with its comment
      {"\\verbatim\nx\n", "doc", "@verbatim \nx\n @endverbatim"},
      {"\\refitem r1 Text\n", "doc", "@refitem r1 Text"},
      {"\\overload\n", "doc",
       "This is an overloaded member function, provided for convenience. It differs from the "
       "above function only in what argument(s) it accepts."},
      {"\\overload void f(int)\nText\n", "section", "150994944"},
      {"\\copydoc X\n", "brief", "\\copybrief X"},
      {"\\copydoc X", "doc", "\\copydetails X"},
      {"\\tableofcontents\n", "flags", "init=-1 prot=0"},
      {"\\page p T\n\\tableofcontents\n", "flags", "static init=-1 prot=0"},
  };
  for (const FieldCase &c : cases)
  {
    m_entries.clear();
    EXPECT_EQ(field(scanOne(c.input), c.field), c.expected) << c.input << " / " << c.field;
  }
}

TEST_F(CommentScanTest, SectionCommandsProtectFollowingMembers)
{
  scan("\\privatesection\n");
  EXPECT_EQ(m_prot, Private);
  scan("\\protected\n");
  EXPECT_EQ(m_prot, Private); // only the *section forms carry over
  scan("\\publicsection\n");
  EXPECT_EQ(m_prot, Public);
}

TEST_F(CommentScanTest, PrototypesReachTheFrontEnd)
{
  Entry *e = scanOne("\\fn void f(int a,\n  int b)\nText\n");
  EXPECT_EQ(e->section, Entry::MEMBERDOC_SEC);
  EXPECT_EQ(m_lastLine, 4);
  EXPECT_EQ(trimmed(e->doc), "Text");
  EXPECT_EQ(e->startLine, 1);
  m_entries.clear();
  // the end of the block ends a prototype as a line end does
  scanOne("\\def MAX(a,b)");
  scanOne("\\var int \\\n  counter\n");
  scanOne("\\overload void g(int)\n");
  scanOne("\\fn void broken(int\n");
  EXPECT_EQ(m_parser.prototypes,
            (std::vector<std::string>{"void f(int a,  int b)", "MAX(a,b) ", "int    counter", "void g(int)"}));
}

TEST_F(CommentScanTest, CommandWarnings)
{
  const struct
  {
    const char *input;
    const char *warning; // empty: none
  } cases[] = {
      {"\\defgroup grp\n", "test.cpp:1: Warning: missing title after \\defgroup grp\n"},
      {"\\addtogroup grp\n", ""},
      {"\\defgroup grp", "test.cpp:1: Warning: missing title after \\defgroup grp\n"},
      {"\\defgroup\n", "test.cpp:1: Warning: missing group name after \\defgroup\n"},
      {"\\enum\n", "test.cpp:1: Warning: missing argument after \\enum.\n"},
      {"\\class\n", "test.cpp:1: Warning: missing argument after \\class.\n"},
      {"\\page\n", "test.cpp:1: Warning: missing argument after \\page.\n"},
      {"\\relates\n", "test.cpp:1: Warning: Missing argument of \\relates or \\memberof command\n"},
      {"\\inherit ,x\n", "test.cpp:1: Warning: Invalid or missing name for \\inherit command\n"},
      {"\\ingroup\n", "test.cpp:1: Warning: Missing group name for \\ingroup command\n"},
      {"\\ingroup \\b x\n", "test.cpp:1: Warning: Missing group name for \\ingroup command\n"},
      // an open block is named at its command, once
      {"text\n\\code\nx\n", "test.cpp:2: Warning: reached end of comment while inside a @code block; check for missing "
                            "@endcode tag!\n"},
      {"text\n\\f[ x\ny\n", "test.cpp:2: Warning: End of comment block while inside formula.\n"},
      {"\\code\n*/\n\\endcode\n", "test.cpp:2: Warning: found */ without matching /* while inside a \\code block! "
                                  "Perhaps a missing \\endcode?\n"},
  };
  for (const auto &c : cases) EXPECT_EQ(warningsOf(c.input), c.warning) << c.input;
}

//----------------------------------------------------------------------------
// Groups and member groups.

TEST_F(CommentScanTest, AutomaticGroupsStampTheEntriesInside)
{
  const struct
  {
    const char *command;
    int pri;
  } cases[] = {{"defgroup", Grouping::GROUPING_AUTO_DEF},
               {"addtogroup", Grouping::GROUPING_AUTO_ADD},
               {"weakgroup", Grouping::GROUPING_AUTO_WEAK}};
  for (const auto &c : cases)
  {
    groupEnterFile("test.cpp", 1);
    std::vector<Entry *> def = scan(std::string("\\") + c.command + " io Input and output\n@{\n");
    ASSERT_EQ(def.size(), 1u);
    Entry *f = newEntry();
    Entry *g = newEntry();
    scan("@}");
    Entry *after = newEntry();
    std::string stamp = "io:" + std::to_string(c.pri) + " ";
    EXPECT_EQ(groupsOf(f), stamp) << c.command;
    EXPECT_EQ(groupsOf(g), stamp) << c.command;
    EXPECT_EQ(groupsOf(after), "") << c.command;
  }
}

TEST_F(CommentScanTest, NestedGroupsStampTheInnermost)
{
  scan("\\defgroup outer Outer\n@{\n");
  scan("\\defgroup inner Inner\n@{\n");
  Entry *e = newEntry();
  // a close marker the front end finds outside a block re-stamps the entry
  closeGroup(e, "test.cpp", 5, false);
  EXPECT_EQ(groupsOf(e), "outer:2 ");
  testing::internal::CaptureStderr();
  groupLeaveFile("test.cpp", 9);
  // named where the group still open was opened, not where the file ends
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "test.cpp:2: Warning: end of file while inside a group\n");
  // the groups end with their file: an entry a front end makes before it
  // enters the next file is in none
  EXPECT_EQ(groupsOf(newEntry()), "");
  groupEnterFile("next.cpp", 1);
  testing::internal::CaptureStderr();
  groupLeaveFile("next.cpp", 3);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Markdown shows a code span as it stands, so a group marker in one is
// text; without Markdown backticks mean nothing.
TEST_F(CommentScanTest, CodeSpansHoldNoCommands)
{
  Lumenta::markdownSupport = TRUE;
  for (const char *text : {"Second; spelled `HEAD@{1}` in code.", "See ``a`@{`` here.", "Two `lines\n@{` here."})
  {
    Entry *e = scanOne(text);
    EXPECT_EQ(e->mGrpId, -1) << text;
    EXPECT_EQ(Lumenta::memGrpInfoDict.count(), 0u) << text;
    EXPECT_NE(str(e->doc).find("\\@{"), std::string::npos) << text << ": " << str(e->doc);
    EXPECT_EQ(newEntry()->mGrpId, -1) << text;
  }
  // a quoted text in the `old style' is no code span
  Entry *quoted = scanOne("a `b' @{ c");
  EXPECT_NE(quoted->mGrpId, -1);
  scan("@}");
  Lumenta::markdownSupport = FALSE;
  Entry *plain = scanOne("spelled `HEAD@{1}` here");
  EXPECT_NE(plain->mGrpId, -1);
  scan("@}");
}

TEST_F(CommentScanTest, MemberGroupsShareIdsByHeader)
{
  groupEnterCompound("test.cpp", 1, "A");
  std::vector<Entry *> head = scan("\\name Accessors\nGet and set.\n@{\n");
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0]->section, Entry::MEMBERGRP_SEC);
  // the group's documentation belongs to the group record
  EXPECT_EQ(str(head[0]->doc), "");
  EXPECT_EQ(str(head[0]->brief), "");
  int id = head[0]->mGrpId;
  ASSERT_GT(id, 0);
  Entry *m1 = newEntry();
  Entry *m2 = newEntry();
  EXPECT_EQ(m1->mGrpId, id);
  EXPECT_EQ(m2->mGrpId, id);
  scan("@}");
  EXPECT_EQ(newEntry()->mGrpId, -1);
  MemberGroupInfo *info = Lumenta::memGrpInfoDict.find(id);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(str(info->header), "Accessors");
  EXPECT_EQ(str(info->doc), "Get and set.");
  EXPECT_EQ(str(info->compoundName), "A");

  // opened again, the group keeps its first text and record and adds the
  // new opening's text beside it
  EXPECT_EQ(scan("\\name accessors\nAgain.\n@{\n")[0]->mGrpId, id);
  scan("@}");
  EXPECT_EQ(Lumenta::memGrpInfoDict.find(id), info);
  EXPECT_EQ(str(info->doc), "Get and set.");
  ASSERT_EQ(info->reopenings.size(), 1u);
  EXPECT_EQ(str(info->latest()->header), "accessors");
  EXPECT_EQ(str(info->latest()->doc), "Again.");
  groupLeaveCompound("test.cpp", 9, "A");
  groupEnterCompound("test.cpp", 10, "B(Cat)");
  int other = scan("\\name Accessors\n@{\n")[0]->mGrpId;
  EXPECT_NE(other, id);
  EXPECT_EQ(str(Lumenta::memGrpInfoDict.find(other)->compoundName), "B");
  scan("@}");
  // groups without a header never share
  int plain1 = scan("@{\n")[0]->mGrpId;
  scan("@}");
  int plain2 = scan("@{\n")[0]->mGrpId;
  scan("@}");
  EXPECT_NE(plain1, plain2);

  // once the records are gone (a new run), a header gets a new id
  Lumenta::memGrpInfoDict.clear();
  groupEnterCompound("test.cpp", 20, "A");
  int fresh = scan("\\name Accessors\n@{\n")[0]->mGrpId;
  EXPECT_GT(fresh, other);
  EXPECT_EQ(str(Lumenta::memGrpInfoDict.find(fresh)->compoundName), "A");
  scan("@}");
}

TEST_F(CommentScanTest, NameClosesAnOpenMemberGroup)
{
  groupEnterCompound("test.cpp", 1, "A");
  int first = scan("\\name First\nDocs one.\n")[0]->mGrpId;
  Entry *member = newEntry();
  EXPECT_EQ(member->mGrpId, first);
  int second = scan("\\name Second\n")[0]->mGrpId;
  EXPECT_NE(second, first);
  EXPECT_EQ(str(Lumenta::memGrpInfoDict.find(first)->doc), "Docs one.");
  testing::internal::CaptureStderr();
  groupEnterCompound("test.cpp", 7, "Inner");
  // named where the group still open was opened: at the end of its block
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "test.cpp:2: Warning: try to put compound Inner inside a member group\n");
  EXPECT_EQ(newEntry()->mGrpId, -1);
}

//----------------------------------------------------------------------------
// Sections, anchors, formulas, citations and cross-reference items.

std::string sectionOf(const char *label)
{
  SectionInfo *si = Lumenta::sectionDict->find(label);
  if (si == 0) return "(none)";
  return str(si->title) + "|" + std::to_string((int)si->type) + "|" + std::to_string(si->level) + "|" +
         str(si->fileName);
}

TEST_F(CommentScanTest, SectionsAndAnchorsAreRegistered)
{
  const struct
  {
    const char *input;
    const char *label;
    const char *record; // title|type|level|file
    const char *doc;
  } cases[] = {
      {"\\section intro Introduction\n", "intro", "Introduction|1|1|test.cpp", "@section intro Introduction"},
      {"\\subsection s2 Sub\n", "s2", "Sub|2|2|test.cpp", "@subsection s2 Sub"},
      {"\\paragraph p1 Title with \\\\ref\n", "p1", "Title with \\ref|4|4|test.cpp",
       "@paragraph p1 Title with \\\\ref"},
      {"\\section esc A \\& B\n", "esc", "A & B|1|1|test.cpp", "@section esc A \\& B"},
      // a title that ends the block is still registered
      {"\\section s Title", "s", "Title|1|1|test.cpp", "@section s Title"},
      {"\\anchor a1\n", "a1", "|5|0|test.cpp", "@anchor a1"},
  };
  for (const auto &c : cases)
  {
    Entry *e = scanOne(c.input);
    EXPECT_EQ(sectionOf(c.label), c.record) << c.input;
    EXPECT_EQ(trimmed(e->doc), c.doc) << c.input;
    ASSERT_EQ(e->anchors->count(), 1u) << c.input;
    EXPECT_EQ(e->anchors->getFirst(), Lumenta::sectionDict->find(c.label)) << c.input;
  }
}

TEST_F(CommentScanTest, SubpagesAndCitations)
{
  Entry *page = scanOne("\\page p Title\nSee \\subpage child \"the child\" and \\cite knuth:84 here.\n");
  EXPECT_EQ(trimmed(page->doc), "See @subpage child \"the child\" and @cite knuth:84 here.");
  EXPECT_EQ(extendsOf(page), "child ");
  ASSERT_NE(Lumenta::citeDict, nullptr);
  EXPECT_NE(Lumenta::citeDict->find("knuth:84"), nullptr);
}

TEST_F(CommentScanTest, SectionWarnings)
{
  const struct
  {
    const char *input;
    const char *warning;
  } cases[] = {
      {"\\section\n", "test.cpp:1: Warning: \\section command has no label\n"},
      {"\\section ?x\n", "test.cpp:1: Warning: Invalid or missing section label\n"},
      {"\\anchor\n", "test.cpp:1: Warning: \\anchor command has no label\n"},
      {"\\anchor ?\n", "test.cpp:1: Warning: Invalid or missing anchor label\n"},
      {"\\cite\n", "test.cpp:1: Warning: \\cite command has no label\n"},
      {"\\cite ?\n", "test.cpp:1: Warning: Invalid or missing cite label\n"},
      {"\\subpage\n", "test.cpp:1: Warning: \\subpage command has no label\n"},
      {"\\class C\n\\subpage p\n",
       "test.cpp:2: Warning: found \\subpage command in a comment block that is not marked as a page!\n"},
      {"\\xrefitem\n", "test.cpp:1: Warning: Missing first argument of \\xrefitem\n"},
      {"\\xrefitem reqs Requirement\n", "test.cpp:1: Warning: Missing second argument of \\xrefitem\n"},
      {"\\xrefitem reqs \"R\"", "test.cpp:1: Warning: Missing third argument of \\xrefitem\n"},
      {"\\f$ x", "test.cpp:1: Warning: End of comment block while inside formula.\n"},
  };
  for (const auto &c : cases) EXPECT_EQ(warningsOf(c.input), c.warning) << c.input;
  // an incomplete \xrefitem files nothing
  EXPECT_EQ(Lumenta::xrefLists->find("reqs"), nullptr);
}

TEST_F(CommentScanTest, FormulasShareLabelsByText)
{
  Entry *a = scanOne("x \\f$ a+b \\f$ y\n");
  Entry *b = scanOne("\\f$  a+b\n\\f$\n");
  Entry *c = scanOne("\\f[\n  a\n\\f]\n");
  Entry *d = scanOne("\\f{eqnarray*}{ a \\f}\n");
  ASSERT_NE(Lumenta::formulaDict, nullptr);
  Formula *f = Lumenta::formulaDict->find("$ a+b $");
  ASSERT_NE(f, nullptr);
  std::string label = "\\form#" + std::to_string(f->getId());
  EXPECT_EQ(trimmed(a->doc), "x " + label + " y");
  // white space is simplified before the texts are compared
  EXPECT_EQ(trimmed(b->doc), label + "@_fakenl");
  Formula *block = Lumenta::formulaDict->find("\\[ a \\]");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(trimmed(c->doc), "\\form#" + std::to_string(block->getId()) + "@_fakenl@_fakenl");
  EXPECT_EQ(Lumenta::formulaNameDict->find(("\\form#" + std::to_string(block->getId())).c_str()), block);
  EXPECT_NE(Lumenta::formulaDict->find("\\begin{eqnarray*} a \\end{eqnarray*}"), nullptr) << str(d->doc);
}

std::string itemText(const char *list, int id)
{
  RefList *rl = Lumenta::xrefLists->find(list);
  if (rl == 0) return "(no list)";
  RefItem *item = rl->getRefItem(id);
  return item ? str(item->text) + "|" + str(item->listAnchor) : "(no item)";
}

TEST_F(CommentScanTest, CrossReferenceItems)
{
  Entry *e = scanOne("Intro.\n\\todo first\n\\todo joined\n\nText.\n\\todo second\n\n\\todo third\n");
  EXPECT_EQ(itemText("todo", 1), "first\n <p>joined|_todo000001");
  EXPECT_EQ(itemText("todo", 2), "second|_todo000002");
  EXPECT_EQ(itemText("todo", 3), "third\n |_todo000003");
  EXPECT_NE(str(e->doc).find("\\xrefitem todo 3."), std::string::npos) << str(e->doc);
  EXPECT_EQ(e->sli->count(), 3u);
  EXPECT_EQ(sectionOf("_todo000003"), "|5|0|todo");
  EXPECT_EQ(str(Lumenta::xrefLists->find("todo")->pageTitle()), "Todo List");

  Entry *r = scanOne("\\xrefitem reqs \"Requirement\" \"Requirements\" Must be fast.\n"
                     "\\xrefitem other \"O\" \"Os\" Not joined.\n");
  RefList *reqs = Lumenta::xrefLists->find("reqs");
  ASSERT_NE(reqs, nullptr);
  EXPECT_EQ(str(reqs->pageTitle()), "Requirements");
  EXPECT_EQ(str(reqs->sectionTitle()), "Requirement");
  EXPECT_EQ(itemText("reqs", 1), " Must be fast.\n|_reqs000001");
  EXPECT_EQ(itemText("other", 1), " Not joined.\n |_other000001");
  // the lines of each item still count, so the text after them keeps its
  // line numbers
  EXPECT_EQ(trimmed(r->doc), "\\xrefitem reqs 1. @_fakenl\\xrefitem other 1. @_fakenl");
}

//----------------------------------------------------------------------------
// Conditional and filtered text.

TEST_F(CommentScanTest, GuardsShowTheEnabledBranches)
{
  Config_getList("ENABLED_SECTIONS").append("A");
  Config_getList("ENABLED_SECTIONS").append("C");
  Config::optionsChanged();
  const struct
  {
    const char *input;
    const char *doc;
  } cases[] = {
      {"\\if A x \\else y \\endif z", "xz"},
      {"\\if B x \\else y \\endif z", "y z"},
      {"\\ifnot A x \\elseif B y \\else w \\endif", "w"},
      {"\\if B a \\if A b \\endif c \\endif d", "d"},
      // a condition inside a skipped branch stays hidden, and the section's
      // own branches are decided per section
      {"\\if A a \\if B b \\endif c \\elseif C d \\endif e", "a ce"},
      {"\\if A a \\else \\if C b \\endif c \\endif e", "ae"},
      {"\\if A a \\elseif C \\if C b \\endif c \\endif e", "ae"},
      {"\\if (A && !B\n  ) yes \\endif", "yes"},
      {"before\n \\if A\nshown\n \\endif\nafter", "before\nshown\n after"},
      {"\\internal hidden", ""},
      {"text \\internal hidden \\endinternal more", "textmore"},
      {"\\subsection s S\n\\internal h\n\\section t T\nshown", "@subsection s S\n\n@section t T\nshown"},
      {"\\subsection s S\n\\internal h\n\\paragraph t T\nhidden", "@subsection s S"},
      {"\\~english yes \\~dutch no \\~ all", "yes all"},
      // \internal text keeps count of its own conditions; the \endif of an
      // outer one ends it
      {"\\if A x \\internal h \\if B q \\endif r \\endif y", "xy"},
  };
  for (const auto &c : cases)
  {
    testing::internal::CaptureStderr();
    Entry *e = scanOne(c.input);
    std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(trimmed(e->doc), c.doc) << c.input;
    EXPECT_EQ(warnings, "") << c.input;
  }
}

TEST_F(CommentScanTest, GuardWarnings)
{
  const struct
  {
    const char *input;
    const char *warning;
  } cases[] = {
      {"\\if A x", "test.cpp:1: Warning: Documentation block ended in the middle of a conditional section!\n"},
      // named at the outermost section left open
      {"a\n\\if A x\n\\if B y\nz\n", "test.cpp:2: Warning: Documentation block ended in the middle of a conditional section!\n"},
      {"a\n\\if B\n\\if A y \\endif\nz\n", "test.cpp:2: Warning: Documentation block ended in the middle of a conditional section!\n"},
      {"\\else x", "test.cpp:1: Warning: found \\else without matching start command\n"},
      {"\\elseif A x", "test.cpp:1: Warning: found @elseif without matching start command\n"},
      {"\\endif x", "test.cpp:1: Warning: found \\endif without matching start command\n"},
      {"\\if\n\\endif", "test.cpp:2: Warning: found \\endif without matching start command\n"},
      {"\\if B \\endif \\endif", "test.cpp:1: Warning: found \\endif without matching start command\n"},
      {"\\if B \\else x \\endif \\else", "test.cpp:1: Warning: found \\else without matching start command\n"},
      {"\\endinternal", "test.cpp:1: Warning: found \\endinternal without matching \\internal\n"},
  };
  for (const auto &c : cases) EXPECT_EQ(warningsOf(c.input), c.warning) << c.input;
}

TEST_F(CommentScanTest, InternalDocsShownWhenConfigured)
{
  Config_getBool("INTERNAL_DOCS") = TRUE;
  Config::optionsChanged();
  EXPECT_EQ(trimmed(scanOne("a \\internal b")->doc), "a\\internal b");
  // the open internal part ends only at \endinternal, even in a later block
  EXPECT_EQ(warningsOf("\\endinternal"), "");
  EXPECT_EQ(warningsOf("\\endinternal"), "test.cpp:1: Warning: found \\endinternal without matching \\internal\n");
}

} // namespace
