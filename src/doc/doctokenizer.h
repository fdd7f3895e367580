// The documentation tokenizer: turns one documentation text into the
// tokens the validating parser reads, and finds section labels before any
// output is written.
#ifndef DOC_DOCTOKENIZER_H
#define DOC_DOCTOKENIZER_H

#include <vector>

#include "qcstring.h"

#include "doc/htmlattrib.h"
#include "model/docblockplace.h"

class Definition;
class MemberGroup;

//! Token kinds returned by doctokenizerYYlex (0: the end of the text or of
//! a command's argument) and the parse results, in one space.
enum Tokens {
  TK_EOF = 0,
  TK_WORD = 1,
  TK_LNKWORD = 2,
  TK_WHITESPACE = 3,
  TK_LISTITEM = 4,
  TK_ENDLIST = 5,
  TK_COMMAND = 6,
  TK_HTMLTAG = 7,
  TK_SYMBOL = 8,
  TK_NEWPARA = 9,
  TK_RCSTAG = 10,
  TK_URL = 11,

  // Results of the parse operations, kept above every token kind so that a
  // handler's result 1..0xFFFF can be handled as the next token.
  Ret_OK = 0x10000,
  Ret_SimpleSec = 0x10001,
  Ret_ListItem = 0x10002,
  Ret_Section = 0x10003,
  Ret_Subsection = 0x10004,
  Ret_Subsubsection = 0x10005,
  Ret_Paragraph = 0x10006,
  Ret_EndList = 0x10008,
  Ret_DescData = 0x1000A,
  Ret_DescTitle = 0x1000B,
  Ret_EndDesc = 0x1000C,
  Ret_TableRow = 0x1000D,
  Ret_TableCell = 0x1000E,
  Ret_TableHCell = 0x1000F,
  Ret_EndTable = 0x10010,
  Ret_Internal = 0x10011,
  Ret_CloseXml = 0x10013,
  Ret_EndBlockQuote = 0x10014,
  Ret_CopyDoc = 0x10015
};

//! The current token. One record owned by the parser; the tokenizer writes
//! into the one g_token points to. A field the token kind does not fill
//! keeps what an earlier token left in it.
struct TokenInfo
{
  enum ParamDir { Unspecified = 0, In = 1, Out = 2, InOut = 3 };

  TokenInfo()
      : unknownChar('\0'), isEnumList(false), indent(0), id(-1), endTag(false), emptyTag(false), isEMailAddr(false),
        paramDir(Unspecified)
  {
  }

  char unknownChar;
  QCString name;   // word, command, tag, symbol, keyword or address
  QCString text;   // value of a revision-control keyword, the reference of a Java value command
  bool isEnumList; // numbered list item
  int indent;      // column of a list marker, end-of-list dot or paragraph
  QCString sectionId;
  QCString simpleSectName;
  QCString simpleSectText;
  QCString verb; // the text of a raw block
  int id;        // list item number, formula number, cross-reference item number
  HtmlAttribList attribs;
  bool endTag;    // "</name>"
  bool emptyTag;  // "<name/>"
  QCString chars; // white space, or the value of a title attribute
  bool isEMailAddr;
  ParamDir paramDir;   // direction given after \param
  char cmdChar = '\\'; // the "\\" or "@" a command was written with
};

// The parser points this at its current token before reading.
extern TokenInfo *g_token;
extern int doctokenizerYYlineno;

//! The name of a token kind, "ERROR" for any other value.
const char *tokToString(int token);

//! Column after the first `length` characters of `str` (tabs to TAB_SIZE).
int computeIndent(const char *str, int length);

//! Fills g_token's tag fields from the text of one tag, "<" to ">".
void handleHtmlTag(const char *text);

//! Verbatim text without its leading and trailing blank lines.
QCString stripEmptyLines(const QCString &s);

// Tokenizing one text. `input` is not copied; it must outlive the reading.
void doctokenizerYYinit(const char *input, const char *fileName);
//! The file the text being read came from, for the tokenizer's warnings.
void doctokenizerYYsetFileName(const char *fileName);
int doctokenizerYYlex();
void doctokenizerYYcleanup();

//! The blocks of the text being read, whose first line is `startLine` in
//! `fileName`; empty for a text of one block. A new context starts empty.
void doctokenizerYYsetPlaces(const char *fileName, int startLine, std::vector<DocBlockPlace> places);
//! The last line of the text being read (set after doctokenizerYYinit).
void doctokenizerYYsetTextEnd(int lastLine);
//! The block of a joined text that line `line` of it belongs to, -1 for a
//! text of one block; doctokenizerYYblockEnd gives a block's last line.
int doctokenizerYYblockOf(int line);
int doctokenizerYYblockEnd(int block);
//! Turns a line of the text being read into the file and line of the block
//! it belongs to; any other place is left as it is.
void doctokenizerYYplace(QCString &file, int &line);
QCString doctokenizerYYplaceFile(const char *file, int line);
int doctokenizerYYplaceLine(const char *file, int line);
void doctokenizerYYpushContext();
bool doctokenizerYYpopContext();
void doctokenizerYYpushBackHtmlTag(const char *tag);
void doctokenizerYYpushBackCommand();
void doctokenizerYYpushBackNewPara();
void doctokenizerYYsetInsidePre(bool b);

// Section-finding mode: registers the output file of every section and
// anchor label in the text; reads the whole text in one call. False when
// the text named no label and drew no warning.
bool doctokenizerYYFindSections(const char *input, Definition *d, MemberGroup *mg, const char *fileName);

// State switches: the state read by the next doctokenizerYYlex call.
void doctokenizerYYsetStatePara();
void doctokenizerYYsetStateTitle();
void doctokenizerYYsetStateTitleAttrValue();
void doctokenizerYYsetStateCode();
void doctokenizerYYsetStateXmlCode();
void doctokenizerYYsetStateHtmlOnly();
void doctokenizerYYsetStateManOnly();
void doctokenizerYYsetStateLatexOnly();
void doctokenizerYYsetStateRtfOnly();
void doctokenizerYYsetStateXmlOnly();
void doctokenizerYYsetStateDbOnly();
void doctokenizerYYsetStateVerbatim();
void doctokenizerYYsetStateDot();
void doctokenizerYYsetStateMsc();
void doctokenizerYYsetStateParam();
void doctokenizerYYsetStateXRefItem();
void doctokenizerYYsetStateFile();
void doctokenizerYYsetStatePattern();
void doctokenizerYYsetStateLink();
void doctokenizerYYsetStateCite();
void doctokenizerYYsetStateRef();
//! The target of \copydoc and its kin, then the paragraph again.
void doctokenizerYYsetStateCopyTarget();
void doctokenizerYYsetStateInternalRef();
void doctokenizerYYsetStateText();
void doctokenizerYYsetStateSkipTitle();
void doctokenizerYYsetStateAnchor();
void doctokenizerYYsetStateSnippet();

#endif
