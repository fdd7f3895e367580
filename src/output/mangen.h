// The man page generator: one troff page per documented entity in
// MAN_OUTPUT/man<section>, written with the classic man macros, and with
// MAN_LINKS one small link page per member that sources its page.
#ifndef OUTPUT_MANGEN_H
#define OUTPUT_MANGEN_H

#include <memory>

#include "qcstring.h"
#include "qgstring.h"
#include "base/ftextstream.h"
#include "output/outputgen.h"

//! The manual section suffix, without a leading dot: it names the page
//! directory, the file suffix and the section field of ".TH". Read from
//! MAN_EXTENSION at every call; a suffix that does not start with a digit
//! from 1 to 8 gets "3" in front.
QCString getExtension();
//! The file name of the page or link page for `name`: "::" and ":" as one
//! "_", the characters troff or the shell would take apart ("!%&*+/<>^~"
//! and the blank) as "_", a result of 128 bytes or more cut to 96 and the
//! MD5 of the whole in hex appended, and "." + suffix appended unless
//! already there. A null name gives "noname".
QCString buildFileName(const char *name);
//! The link page of a member named `name` (MAN_LINKS): its plain name,
//! without the scope.
QCString manLinkPageName(const char *name);

//! How a text is escaped for troff.
enum class ManText {
  Running,  //!< running text
  Argument, //!< running text inside a quoted request argument: a line end is a blank
  Title,    //!< a field of ".TH": as an argument, and "%" is no page number
  Code      //!< code: tabs expanded, one column per UTF-8 character
};

//! The column and line-start state an escaped text leaves.
struct ManTextState
{
  int col = 0;
  bool firstCol = false;
};

//! Writes `s` escaped for troff: a backslash as "\e", "\&" before every "."
//! and "'" (so no line begins a request), a double quote as "\(dq" (so it
//! ends no argument), control characters other than tab and line end
//! dropped (troff rejects them), a line end resets the column.
//! `state` receives the column and whether the text ended a line. Shared by
//! the generator's text and code operations and the man visitor.
void writeManEscaped(FTextStream &t, const char *s, ManText mode, ManTextState &state);

class ManGenerator : public TypedOutputGenerator
{
public:
  ManGenerator();
  ~ManGenerator() override;

  //! Creates MAN_OUTPUT and its section directory; ends the run with
  //! status 1 when either cannot be made.
  static void init();

  void writeDoc(DocNode *n, Definition *ctx, MemberDef *md) override;
#define MAN_DECLARE_OP(name, params, args) void name params override;
  OUTPUT_CODE_OPS(MAN_DECLARE_OP)
  OUTPUT_DOC_OPS(MAN_DECLARE_OP)
  OUTPUT_PAGE_OPS(MAN_DECLARE_OP)
#undef MAN_DECLARE_OP

  // The line and paragraph state, for tests.
  bool atFirstCol() const { return firstCol; }
  bool atParagraph() const { return paragraph; }
  int column() const { return col; }
  bool inTabbing() const { return insideTabbing; }
  bool inTitleHeader() const { return inHeader; }

private:
  void lineStart();
  void newParagraph();
  void blockTitle(const char *title);
  void escape(const char *s, ManText mode);
  void endNameLine();

  bool firstCol;
  bool paragraph;
  int col;
  bool insideTabbing;
  bool inHeader;
  // The page's file name and title from startFile: what the NAME line says
  // when the page writes no brief there.
  QCString m_manName;
  QCString m_pageTitle;
  // While the NAME line is open: the page's own device, and the text written
  // after its " \\- " so far.
  QIODevice *m_pageDevice;
  QGString m_description;
  std::unique_ptr<FTextStream> m_descriptionStream;
  // While a declaration row's quoted ".RI" argument is open: the font
  // that a continued argument starts with.
  const char *m_rowArgument;
  // While a quoted request argument (".SH \"...\"", ".RI \"...\"") is
  // open: text written there must not end its line.
  bool m_inArgument;
};

#endif
