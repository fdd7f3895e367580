// A file whose #if, #ifdef and #ifndef lines outnumber its #endif lines
// cannot be compiled, and read as it stands a section of it runs to the end
// of the file. The slip is most often one directive line: an #endif cut
// short or misspelt, an opener written twice, a bracket or quote that makes
// a line of code of one, or a comment that hides the directives below it up
// to another comment's end. Where no such line is found, the #endif itself was lost, most likely
// before the first blank line after the section's last branch. Read with
// those lines mended, the damage stays in the section the slip is in. A
// file whose conditionals balance gets no mends at all.
#ifndef PRE_CONDMEND_H
#define PRE_CONDMEND_H

#include <cstddef>
#include <vector>

struct CondMends
{
  std::vector<int> endifLines;   // unknown directives read as #endif
  std::vector<int> repeatLines;  // openers that repeat the line before them, ignored
  std::vector<int> commentLines; // lines whose unclosed comment opener is ignored, on a directive line or skipped
  std::vector<int> prefixLines;  // a stray bracket or quote before a conditional directive, ignored
  std::vector<int> blankEndifLines; // a blank line that ends a skipped section whose #endif is lost

  // whether the sorted `lines` hold `line`
  static bool holds(const std::vector<int> &lines, int line);
};

// Whether the conditionals of the file `text` balance as a compiler reads
// them: then it has no mends.
bool conditionalsBalance(const char *text, size_t len);

// The mends of the file `text`, its lines counted from 1.
CondMends findCondMends(const char *text, size_t len);

// Whether some comment opener's text, up to the first "*/" after it, holds
// another opener, every "/*" of the text counted, in strings and comments
// too. Without one no comment hides directives into another comment's end,
// so no line of the file is a comment's to mend.
bool commentHoldsOpener(const char *text, size_t len);

// Where a reading that moves forward through a text's lines stands: the
// start of line `line`, counted from 1.
struct LineCursor
{
  size_t pos = 0;
  int line = 1;
};

// Whether line `line` of the file `text` holds blanks only, as a blank line
// that may end a section whose #endif is lost; also when the text has no
// such line. `cursor` is moved to that line.
bool lineIsBlank(const char *text, size_t len, LineCursor &cursor, int line);

// Whether line `line` of `text` is the line before it again, blanks at their
// ends aside, as an opener written twice is; also when the text has no such
// lines. `cursor` is moved to that line.
bool lineRepeatsPrevious(const char *text, size_t len, LineCursor &cursor, int line);

// Whether a directive name is "endif" cut short, or with one letter dropped,
// added or changed, or two neighbours swapped.
bool isEndifSlip(const char *name, size_t len);

#endif
