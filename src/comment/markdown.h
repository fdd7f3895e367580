// The Markdown processor, which rewrites the Markdown of a documentation
// text into the documentation language (commands, HTML tags and plain
// text), and the front end that reads a whole Markdown file as one page.
#ifndef COMMENT_MARKDOWN_H
#define COMMENT_MARKDOWN_H

#include "qcstring.h"
#include "model/parserintf.h"
#include "model/types.h"

class Entry;

//! `input` with its Markdown converted. Sections found in it are filed in
//! Lumenta::sectionDict and on `e` (which may be null); `[TOC]` sets the
//! `stat` flag of `e`. Link definitions are visible inside this text only.
//! Not re-entrant.
QCString processMarkdown(const QCString &fileName, Entry *e, const QCString &input);

//! Whether the text the last conversion read leaves open at its end what a
//! text going on in its last line could end: a quote, a code span, a tag or
//! a link whose search reached the end, or emphasis without its closer in
//! the last paragraph.
bool markdownInlineOpen();

//! Whether the text the last conversion read holds a tag or a <pre> without
//! its end, which text after it, on any line, could end.
bool markdownUnclosed();

//! What the conversion of a later block needs to know of a converted text.
struct MarkdownDone
{
  int indent = 1000000; // the least column its text starts at
  bool closed = true;   // it leaves nothing open that a later text could end
  //! Its last paragraph holds no table bar.
  bool paraPlain = true;
  //! The inline pass left a construct open at its end (see markdownInlineOpen).
  bool inlineOpen = false;
  //! A tag or <pre> of it has no end (see markdownUnclosed).
  bool unclosed = false;
  int lastLineStart = 0; // where its last line starts
};

//! `done` updated with the converted text of `text` from `from` on (a whole
//! converted text: `from` 0 and a fresh `done`); `done` tells of the text
//! before `from` without its trailing blanks, and so does the result.
MarkdownDone markdownDone(const QCString &text, uint from, MarkdownDone done);

//! `text` is a converted text of `doneLength` bytes (`done` tells what
//! it leaves) and the text a later block of the same entry added after it:
//! the rest of the last line, a paragraph break and the block's own text,
//! or the block's text going on in the last line after a blank or on the
//! next line.
//! When nothing of the later text can change how the converted one reads,
//! the later text in `text` is converted in its place, and the result is
//! true; else false, `text` is left as it is and the caller converts the
//! whole text. Each block so costs its own text.
//! `done` is worked out from the converted text when `known` is false, only
//! once the later text is seen to follow it as a paragraph of its own.
bool processMarkdownAfter(const QCString &fileName, Entry *e, QCString &text, uint doneLength, MarkdownDone &done,
                          bool &known);

//! The title at the start of the Markdown text `docs`: a first line
//! underlined with "=" or "-", or a first line that is a "#" header. The
//! title is taken out of `docs`; an id written as {#id} goes to `id`.
QCString extractPageTitle(QCString &docs, QCString &id);

//! The front end of Markdown input files: each file becomes one page (or
//! the main page), parsed by the comment-block scanner with Markdown on.
//! Code to highlight goes to the front end of "*.cpp".
class MarkdownFileParser : public ParserInterface
{
public:
  ~MarkdownFileParser() override {}
  void startTranslationUnit(const char *) override {}
  void finishTranslationUnit() override {}
  void parseInput(const char *fileName, const char *fileBuf, Entry *root, bool sameTranslationUnit,
                  QStrList &filesInSameTranslationUnit) override;
  bool needsPreprocessing(const QCString &) override { return FALSE; }
  void parseCode(CodeOutputInterface &codeOutIntf, const char *scopeName, const QCString &input, bool isExampleBlock,
                 const char *exampleName = 0, FileDef *fileDef = 0, int startLine = -1, int endLine = -1,
                 bool inlineFragment = FALSE, MemberDef *memberDef = 0, bool showLineNumbers = TRUE,
                 Definition *searchCtx = 0) override;
  void resetCodeParserState() override;
  void parsePrototype(const char *text) override;
};

//! Test seam: with `on` false the processor uses its plain searches instead
//! of the remembered ones, so that a test can compare the two.
void setMarkdownSearchShortcuts(bool on);

#endif
