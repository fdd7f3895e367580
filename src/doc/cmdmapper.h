// Command and HTML/XML tag identifiers of the documentation language, and
// the lookups that turn a name into one.
#ifndef DOC_CMDMAPPER_H
#define DOC_CMDMAPPER_H

#include "qdict.h"

struct CommandMap
{
  const char *cmdName;
  int cmdId;
};

//! Set in the id of every command that opens a simple or parameter section.
const int SIMPLESECT_BIT = 0x1000;

enum CommandType {
  CMD_UNKNOWN = 0,
  CMD_ADDINDEX = 1,
  CMD_AMP = 2,
  CMD_ANCHOR = 3,
  CMD_AT = 4,
  CMD_BOLD = 8,
  CMD_BSLASH = 9,
  CMD_CODE = 10,
  CMD_COPYDOC = 11,
  CMD_DOLLAR = 13,
  CMD_DONTINCLUDE = 14,
  CMD_DOTFILE = 15,
  CMD_EMPHASIS = 16,
  CMD_ENDCODE = 17,
  CMD_ENDHTMLONLY = 18,
  CMD_ENDLATEXONLY = 19,
  CMD_ENDLINK = 20,
  CMD_ENDSECREFLIST = 21,
  CMD_ENDVERBATIM = 22,
  CMD_ENDXMLONLY = 23,
  CMD_FORMULA = 25,
  CMD_GREATER = 26,
  CMD_HASH = 27,
  CMD_HTMLINCLUDE = 28,
  CMD_HTMLONLY = 29,
  CMD_IMAGE = 30,
  CMD_INCLUDE = 31,
  CMD_INTERNAL = 32,
  CMD_INTERNALREF = 33,
  CMD_LATEXONLY = 35,
  CMD_LESS = 36,
  CMD_LI = 37,
  CMD_LINE = 38,
  CMD_LINEBREAK = 39,
  CMD_LINK = 40,
  CMD_PERCENT = 44,
  CMD_REF = 47,
  CMD_REFITEM = 48,
  CMD_SECREFLIST = 53,
  CMD_SECTION = 54,
  CMD_SUBPAGE = 55,
  CMD_SUBSECTION = 56,
  CMD_SUBSUBSECTION = 57,
  CMD_PARAGRAPH = 58,
  CMD_SKIP = 60,
  CMD_SKIPLINE = 61,
  CMD_STARTCODE = 62,
  CMD_JAVALINK = 63,
  CMD_UNTIL = 64,
  CMD_VERBATIM = 65,
  CMD_VERBINCLUDE = 66,
  CMD_XMLONLY = 70,
  CMD_DOT = 71,
  CMD_ENDDOT = 72,
  CMD_MSC = 73,
  CMD_ENDMSC = 74,
  CMD_MANONLY = 75,
  CMD_ENDMANONLY = 76,
  CMD_INCLUDELINENO = 77,
  CMD_INHERITDOC = 78,
  CMD_COPYBRIEF = 80,
  CMD_COPYDETAILS = 81,
  CMD_QUOTE = 82,
  CMD_MSCFILE = 83,
  CMD_DCOLON = 84,
  CMD_CITE = 86,
  CMD_SNIPPET = 87,
  CMD_RTFONLY = 88,
  CMD_ENDRTFONLY = 89,
  CMD_PIPE = 90,
  CMD_VHDLFLOW = 91,
  CMD_DOCBOOKONLY = 92,
  CMD_ENDDOCBOOKONLY = 93,
  CMD_ITEMSCOPE = 94,
  CMD_JAVAVALUE = 95,
  CMD_ATTENTION = SIMPLESECT_BIT | 0x05,
  CMD_AUTHOR = SIMPLESECT_BIT | 0x06,
  CMD_AUTHORS = SIMPLESECT_BIT | 0x07,
  CMD_DATE = SIMPLESECT_BIT | 0x0C,
  CMD_EXCEPTION = SIMPLESECT_BIT | 0x18,
  CMD_INVARIANT = SIMPLESECT_BIT | 0x22,
  CMD_NOTE = SIMPLESECT_BIT | 0x29,
  CMD_PAR = SIMPLESECT_BIT | 0x2A,
  CMD_PARAM = SIMPLESECT_BIT | 0x2B,
  CMD_POST = SIMPLESECT_BIT | 0x2D,
  CMD_PRE = SIMPLESECT_BIT | 0x2E,
  CMD_REMARK = SIMPLESECT_BIT | 0x31,
  CMD_RETURN = SIMPLESECT_BIT | 0x32,
  CMD_RETVAL = SIMPLESECT_BIT | 0x33,
  CMD_SEE = SIMPLESECT_BIT | 0x34,
  CMD_SINCE = SIMPLESECT_BIT | 0x3B,
  CMD_VERSION = SIMPLESECT_BIT | 0x43,
  CMD_WARNING = SIMPLESECT_BIT | 0x44,
  CMD_XREFITEM = SIMPLESECT_BIT | 0x45,
  CMD_TPARAM = SIMPLESECT_BIT | 0x4F,
  CMD_COPYRIGHT = SIMPLESECT_BIT | 0x55
};

enum HtmlTagType {
  HTML_UNKNOWN = 0,
  HTML_CENTER = 1,
  HTML_TABLE = 2,
  HTML_CAPTION = 3,
  HTML_SMALL = 4,
  HTML_CODE = 5,
  HTML_IMG = 6,
  HTML_PRE = 7,
  HTML_SUB = 8,
  HTML_SUP = 9,
  HTML_TR = 10,
  HTML_TD = 11,
  HTML_TH = 12,
  HTML_OL = 13,
  HTML_UL = 14,
  HTML_LI = 15,
  HTML_EMPHASIS = 16,
  HTML_HR = 17,
  HTML_DL = 18,
  HTML_DT = 19,
  HTML_DD = 20,
  HTML_BR = 21,
  HTML_A = 22,
  HTML_BOLD = 23,
  HTML_P = 24,
  HTML_H1 = 25,
  HTML_H2 = 26,
  HTML_H3 = 27,
  HTML_H4 = 28,
  HTML_H5 = 29,
  HTML_H6 = 30,
  HTML_SPAN = 31,
  HTML_DIV = 32,
  HTML_BLOCKQUOTE = 33,
  XML_C = 0x100,
  XML_DESCRIPTION = 0x102,
  XML_EXAMPLE = 0x103,
  XML_EXCEPTION = 0x104,
  XML_INCLUDE = 0x105,
  XML_ITEM = 0x106,
  XML_LIST = 0x107,
  XML_LISTHEADER = 0x108,
  XML_PARA = 0x109,
  XML_PARAM = 0x10A,
  XML_PARAMREF = 0x10B,
  XML_PERMISSION = 0x10C,
  XML_REMARKS = 0x10D,
  XML_RETURNS = 0x10E,
  XML_SEE = 0x10F,
  XML_SEEALSO = 0x110,
  XML_SUMMARY = 0x111,
  XML_TERM = 0x112,
  XML_TYPEPARAM = 0x113,
  XML_TYPEPARAMREF = 0x114,
  XML_VALUE = 0x115,
  XML_INHERITDOC = 0x116
};

//! Whether the command opens a block whose text goes as it stands into the
//! one output it names (\htmlonly and its kin).
bool isFormatOnlyCommand(int cmdId);
//! The same by the command's name, for the comment scanner.
bool isFormatOnlyCommand(const char *name);

//! Name-to-id lookup built from one table.
class Mapper
{
public:
  Mapper(const CommandMap *cm, bool caseSensitive);
  //! The id of `name`, or 0 for an unknown, null or empty name.
  int map(const char *name);

private:
  QDict<int> m_map;
  bool m_cs;
};

struct Mappers
{
  //! Builds the mappers again after freeMappers(), for a run that follows a clean-up.
  static void createMappers();
  static void freeMappers();
  static Mapper *cmdMapper;     // case-sensitive
  static Mapper *htmlTagMapper; // not case-sensitive
};

#endif
