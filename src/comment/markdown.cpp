// The Markdown processor: a chain of text-to-text passes (tab expansion,
// block quotes, block structure, inline constructs) over one documentation
// text, and the front end for Markdown files.
//
// Conventions: positions are byte offsets into the text a routine was
// given; a routine that finds nothing returns 0 (or -1 where 0 is a valid
// position). A "blank" is the space character; tabs are gone after the
// first pass.
#include "comment/markdown.h"

#include <ctype.h>
#include <string.h>

#include <algorithm>
#include <climits>
#include <map>
#include <utility>
#include <vector>

#include "qdict.h"
#include "qfileinfo.h"
#include "qstring.h"
#include "base/bufstr.h"
#include "base/debug.h"
#include "base/growbuf.h"
#include "base/substitute.h"
#include "comment/commentcnv.h"
#include "comment/commentscan.h"
#include "comment/scanrecord.h"
#include "config/message.h"
#include "config/options.h"
#include "model/entry.h"
#include "model/lumenta.h"
#include "model/section.h"
#include "util/util.h"

namespace
{

// The extra indentation that makes a code block.
const int codeBlockIndent = 4;

struct LinkRef
{
  LinkRef(const QCString &l, const QCString &t) : link(l), title(t) {}
  QCString link;
  QCString title;
};

typedef int (*InlineAction)(GrowBuf &out, const char *data, int offset, int size);

QDict<LinkRef> g_linkRefs(257);
Entry *g_current = 0;
QCString g_fileName;
InlineAction g_actions[256];
// The inline pass writes here; kept for the run so that a call does not
// allocate its own.
GrowBuf g_out;
bool g_shortcuts = true;

// What the inline pass of a conversion leaves open at the end of its text,
// where a later block's text may go on in the same line: a construct whose
// search reached the last word of the text (a quote, a code span, a tag or
// a link without its end) or emphasis without its closer in the last
// paragraph. Only text going on after such a construct reads differently
// from the text converted with it at once.
struct InlineEnd
{
  const char *end = 0;      // the end of the text the outermost pass walks
  const char *lastWord = 0; // just after its last character that is not blank
  const char *emphasis = 0; // the latest emphasis marker of that pass left unpaired
  bool open = false;
  bool unclosed = false; // a tag or <pre> of that text found no end: any later text may end it
};
InlineEnd g_inlineEnd;

//! A search of the inline pass failed or decided after looking at `p`.
inline void noteReach(const char *p)
{
  if (g_inlineEnd.lastWord && p >= g_inlineEnd.lastWord) g_inlineEnd.open = true;
}

//! A search that no line end stops failed at `end`, the end of its text.
inline void noteUnclosed(const char *end)
{
  if (end == g_inlineEnd.end) g_inlineEnd.unclosed = true;
}

inline bool isIdChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

inline bool isMarker(char c) { return c == '\\' || c == '@'; }

// `len` bytes of `data`; nothing when `len` is negative.
void convertStringFragment(QCString &result, const char *data, int len)
{
  if (len < 0) len = 0;
  result = QCString(data, (uint)len);
}

QCString bufText(GrowBuf &out)
{
  out.addChar(0);
  return QCString(out.get());
}

bool startsWithNoCase(const char *data, int size, const char *word)
{
  int l = (int)strlen(word);
  if (size < l) return false;
  for (int k = 0; k < l; k++)
  {
    if (tolower((unsigned char)data[k]) != word[k]) return false;
  }
  return true;
}

//----------------------------------------------------------------------------
// Block commands: text from such a command up to its closing command is
// copied unchanged by every pass.

struct BlockCommand
{
  const char *name;
  char follow;     // the byte that must follow the name, or 0
  bool afterBrace; // only when "{" stands before the marker
  const char *closer;
};

const BlockCommand g_blockCommands[] = {
    {"code", 0, true, "}"}, // {@code ...} of Javadoc
    {"dot", 0, false, "enddot"},
    {"code", 0, false, "endcode"},
    {"msc", 0, false, "endmsc"},
    {"verbatim", 0, false, "endverbatim"},
    {"latexonly", 0, false, "endlatexonly"},
    {"htmlonly", 0, false, "endhtmlonly"},
    {"xmlonly", 0, false, "endxmlonly"},
    {"rtfonly", 0, false, "endrtfonly"},
    {"manonly", 0, false, "endmanonly"},
    {"docbookonly", 0, false, "enddocbookonly"},
    {"f", '$', false, "f$"},
    {"f", '[', false, "f]"},
    {"f", '{', false, "f}"},
};
const int g_numBlockCommands = (int)(sizeof(g_blockCommands) / sizeof(g_blockCommands[0]));

inline int closerLength(int cmd) { return (int)strlen(g_blockCommands[cmd].closer); }

// The block command whose marker is at `data` (index into
// g_blockCommands), or -1. `offset` says whether data[-1] may be read.
int isBlockCommand(const char *data, int offset, int size)
{
  bool openBracket = offset > 0 && data[-1] == '{';
  if (offset > 0 && isMarker(data[-1])) return -1; // an escaped marker
  int end = 1;
  while (end < size && data[end] >= 'a' && data[end] <= 'z') end++;
  int len = end - 1;
  if (len == 0) return -1;
  for (int k = 0; k < g_numBlockCommands; k++)
  {
    const BlockCommand &bc = g_blockCommands[k];
    if ((int)strlen(bc.name) != len || qstrncmp(data + 1, bc.name, (uint)len) != 0) continue;
    if (bc.afterBrace && !openBracket) continue;
    if (bc.follow != 0 && (end >= size || data[end] != bc.follow)) continue;
    return k;
  }
  return -1;
}

//----------------------------------------------------------------------------
// Searches that each pass repeats from many places of the one text it
// walks. Without help they rescan the rest of the text at every block
// command or tag that has no end; the index answers them from one walk
// over the text, built on the first question.

enum QuotedTarget {
  PreEnd = 0, // "</pre>" in any letter case
  TagEnd = 1  // ">"
};

const int NONE = 0x7fffffff;

int firstAtOrAfter(const std::vector<int> &v, int from)
{
  std::vector<int>::const_iterator it = std::lower_bound(v.begin(), v.end(), from);
  return it == v.end() ? NONE : *it;
}

class TextIndex
{
public:
  TextIndex(const char *data, int size) : m_data(data), m_size(size) {}
  TextIndex(const TextIndex &) = delete;
  TextIndex &operator=(const TextIndex &) = delete;

  bool covers(const char *data, int size) const
  {
    return data >= m_data && size >= 0 && data + size <= m_data + m_size;
  }

  // The first closer of `cmd` at `from` or later whose name fits before
  // `size` (positions relative to `data`), or -1.
  int blockEnd(const char *data, int size, int from, int cmd)
  {
    std::vector<int> &v = closers(cmd);
    int base = (int)(data - m_data);
    int q = firstAtOrAfter(v, base + from);
    if (q == NONE || q - base >= size - closerLength(cmd)) return -1;
    return q - base;
  }

  // The first `target` at `from` or later that a scan starting there
  // outside a quoted string meets outside one, or -1.
  //
  // A double quote opens a string; one not preceded by "\" closes it. So
  // two scans that differ in their state stay opposite over plain quotes
  // and agree after an escaped quote. The index keeps one reference scan
  // from the start of the text; a scan that starts inside its string runs
  // opposite to it up to the next escaped quote.
  int quotedTarget(const char *data, int size, int from, QuotedTarget target)
  {
    buildQuoted();
    int base = (int)(data - m_data);
    int s = base + from;
    int end = base + size;
    if (s >= end) return -1;
    const std::vector<int> *targets = m_targets[target];
    int q;
    if (!m_inside[(size_t)s])
    {
      q = firstAtOrAfter(targets[0], s);
    }
    else
    {
      int merge = firstAtOrAfter(m_escapedQuotes, s);
      q = firstAtOrAfter(targets[1], s);
      if (q >= merge) q = merge == NONE ? NONE : firstAtOrAfter(targets[0], merge + 1);
    }
    if (q == NONE) return -1;
    bool fits = target == PreEnd ? q + 6 <= end : q < end;
    return fits ? q - base : -1;
  }

private:
  std::vector<int> &closers(int cmd)
  {
    if (m_closers.empty()) m_closers.resize((size_t)g_numBlockCommands);
    std::vector<int> &v = m_closers[(size_t)cmd];
    if (v.empty() && !m_closersBuilt[cmd])
    {
      const char *name = g_blockCommands[cmd].closer;
      int l = closerLength(cmd);
      for (int p = 1; p < m_size - l; p++)
      {
        if (isMarker(m_data[p]) && !isMarker(m_data[p - 1]) && qstrncmp(m_data + p + 1, name, (uint)l) == 0)
          v.push_back(p);
      }
      m_closersBuilt[cmd] = true;
    }
    return v;
  }

  void buildQuoted()
  {
    if (m_quotedBuilt) return;
    m_quotedBuilt = true;
    m_inside.assign((size_t)m_size + 1, false);
    bool inside = false;
    for (int p = 0; p < m_size; p++)
    {
      m_inside[(size_t)p] = inside;
      char c = m_data[p];
      if (c == '"')
      {
        bool escaped = p > 0 && m_data[p - 1] == '\\';
        if (escaped) m_escapedQuotes.push_back(p);
        if (!inside)
          inside = true;
        else if (!escaped)
          inside = false;
      }
      else if (c == '<' && startsWithNoCase(m_data + p, m_size - p, "</pre>"))
      {
        m_targets[PreEnd][inside].push_back(p);
      }
      else if (c == '>')
      {
        m_targets[TagEnd][inside].push_back(p);
      }
    }
    m_inside[(size_t)m_size] = inside;
  }

  const char *m_data;
  int m_size;
  std::vector<std::vector<int>> m_closers;
  bool m_closersBuilt[sizeof(g_blockCommands) / sizeof(g_blockCommands[0])] = {};
  bool m_quotedBuilt = false;
  std::vector<bool> m_inside;       // the reference scan is inside a string here
  std::vector<int> m_escapedQuotes; // quotes preceded by "\"
  std::vector<int> m_targets[2][2]; // per target, where the reference scan is outside / inside
};

TextIndex *g_index = 0;

// Makes the index of the text a pass walks current while the pass runs.
class IndexScope
{
public:
  IndexScope(const char *data, int size) : m_index(data, size), m_saved(g_index) { g_index = &m_index; }
  ~IndexScope() { g_index = m_saved; }
  IndexScope(const IndexScope &) = delete;
  IndexScope &operator=(const IndexScope &) = delete;

private:
  TextIndex m_index;
  TextIndex *m_saved;
};

TextIndex *indexFor(const char *data, int size)
{
  return g_shortcuts && g_index && g_index->covers(data, size) ? g_index : 0;
}

// The position of the first unescaped command marker at `from` or later
// followed by the closing name of `cmd`, the name ending within `size`;
// -1 when there is none. `from` is at least 1.
int findBlockEnd(const char *data, int size, int from, int cmd)
{
  if (TextIndex *index = indexFor(data, size)) return index->blockEnd(data, size, from, cmd);
  const char *name = g_blockCommands[cmd].closer;
  int l = closerLength(cmd);
  for (int p = from; p < size - l; p++)
  {
    if (isMarker(data[p]) && !isMarker(data[p - 1]) && qstrncmp(data + p + 1, name, (uint)l) == 0) return p;
  }
  return -1;
}

// The first `target` at `from` or later outside double-quoted strings, a
// string being opened by any double quote and closed by one not preceded
// by "\"; -1 when there is none.
int findOutsideQuotes(const char *data, int size, int from, QuotedTarget target)
{
  if (TextIndex *index = indexFor(data, size)) return index->quotedTarget(data, size, from, target);
  bool inside = false;
  for (int i = from; target == PreEnd ? i + 6 <= size : i < size; i++)
  {
    char c = data[i];
    if (c == '"')
    {
      if (!inside)
        inside = true;
      else if (data[i - 1] != '\\')
        inside = false;
    }
    else if (!inside && target == PreEnd && c == '<' && startsWithNoCase(data + i, size - i, "</pre>"))
    {
      return i;
    }
    else if (!inside && target == TagEnd && c == '>')
    {
      return i;
    }
  }
  return -1;
}

//----------------------------------------------------------------------------
// Emphasis searches. Each is a loop whose only state is its position, so
// every scan of one kind over the same text end reaches the same outcome
// from any position it passes. A memo keeps the positions of earlier scans
// with their outcome; a later scan that meets one of them stops there, and
// the many candidate markers of a paragraph without a closer cost one walk.

class LoopMemo
{
public:
  bool known(const char *pos, const char *&outcome)
  {
    while (!m_path.empty() && m_path.back().first < pos) m_path.pop_back();
    if (m_path.empty() || m_path.back().first != pos) return false;
    outcome = m_path.back().second;
    return true;
  }
  void pass(const char *pos) { m_pending.push_back(pos); }
  void settle(const char *outcome)
  {
    // m_path stays sorted downwards: every pending position lies below it
    for (std::vector<const char *>::reverse_iterator it = m_pending.rbegin(); it != m_pending.rend(); ++it)
      m_path.push_back(std::make_pair(*it, outcome));
    m_pending.clear();
  }

private:
  std::vector<std::pair<const char *, const char *>> m_path;
  std::vector<const char *> m_pending;
};

std::map<std::pair<const char *, int>, LoopMemo> g_loopMemos;

// The kinds of loop, each for "*" and for "_".
enum LoopKind { FindChar1 = 0, FindChar2 = 1, FindChar3 = 2, Emph1 = 3, Emph2 = 4, Emph3 = 5, NumLoopKinds = 6 };

LoopMemo *loopMemo(const char *data, int size, int kind, char c)
{
  if (!g_shortcuts || !indexFor(data, size)) return 0;
  return &g_loopMemos[std::make_pair(data + size, kind + (c == '*' ? 0 : NumLoopKinds))];
}

// Runs `step` (which advances `i` and returns true to go on, or sets the
// outcome and returns false) from `i` while `i` is inside the text.
// Returns the outcome, -1 for none.
template <class Step>
int memoLoop(LoopMemo *memo, const char *data, int size, int i, Step step)
{
  int outcome = -1;
  while (i < size)
  {
    if (memo)
    {
      const char *known;
      if (memo->known(data + i, known))
      {
        memo->settle(known);
        return known ? (int)(known - data) : -1;
      }
      memo->pass(data + i);
    }
    if (!step(i, outcome)) break;
  }
  if (memo) memo->settle(outcome >= 0 ? data + outcome : 0);
  return outcome;
}

// Characters after which a marker never closes emphasis.
inline bool ignoreCloseEmphChar(char c)
{
  return c == '(' || c == '{' || c == '[' || c == '<' || c == '=' || c == '+' || c == '-' || c == '\\' || c == '@';
}

inline bool isOpenEmphChar(char c)
{
  return c == '\n' || c == ' ' || c == '\'' || c == '<' || c == '{' || c == '(' || c == '[' || c == ',' || c == ':' ||
         c == ';';
}

// The position of the run of `c_size` markers `c` that closes an emphasis
// opened before `data`, or 0.
int findEmphasisChar(const char *data, int size, char c, int c_size)
{
  if (size < 2) return 0;
  LoopMemo *memo = loopMemo(data, size, FindChar1 + c_size - 1, c);
  int r = memoLoop(memo, data, size, 1, [&](int &i, int &outcome) {
    while (i < size && data[i] != c && data[i] != '`' && !isMarker(data[i]) && data[i] != '\n') i++;
    if (i >= size) return false;
    if (ignoreCloseEmphChar(data[i - 1]))
    {
      i++;
      return true;
    }
    int len = 0;
    while (i + len < size && data[i + len] == c) len++;
    if (len > 0)
    {
      if (len != c_size || (i + len < size && isIdChar(data[i + len])))
      {
        i += len;
        return true;
      }
      outcome = i;
      return false;
    }
    if (data[i] == '`') // a code span never holds the closer
    {
      int snb = 0;
      while (i < size && data[i] == '`') snb++, i++;
      int enb = 0;
      while (i < size && enb < snb)
      {
        if (data[i] == '`') enb++;
        if (snb == 1 && data[i] == '\'') break;
        i++;
      }
      return true;
    }
    if (isMarker(data[i]))
    {
      int cmd = isBlockCommand(data + i, i, size - i);
      int q = cmd < 0 ? -1 : findBlockEnd(data, size, i + 1, cmd);
      if (q >= 0)
      {
        i = q; // the closing command ends the search below
        return true;
      }
      if (i + 1 < size && isIdChar(data[i + 1])) return false; // emphasis never spans a command
      i++;
      return true;
    }
    // a newline: an empty line ends the paragraph and the search
    i++;
    while (i < size && data[i] == ' ') i++;
    return !(i >= size || data[i] == '\n');
  });
  return r < 0 ? 0 : r;
}

void processInline(GrowBuf &out, const char *data, int size);

int processEmphasis1(GrowBuf &out, const char *data, int size, char c)
{
  int start = size > 1 && data[0] == c && data[1] == c ? 1 : 0; // from the triple form
  int close = memoLoop(loopMemo(data, size, Emph1, c), data, size, start, [&](int &i, int &outcome) {
    int len = findEmphasisChar(data + i, size - i, c, 1);
    if (len == 0) return false;
    i += len;
    if (i >= size) return false;
    if (i + 1 < size && data[i + 1] == c)
    {
      i++;
      return true;
    }
    if (data[i] == c && data[i - 1] != ' ' && data[i - 1] != '\n')
    {
      outcome = i;
      return false;
    }
    return true;
  });
  if (close < 0) return 0;
  out.addStr("<em>");
  processInline(out, data, close);
  out.addStr("</em>");
  return close + 1;
}

int processEmphasis2(GrowBuf &out, const char *data, int size, char c)
{
  int close = memoLoop(loopMemo(data, size, Emph2, c), data, size, 0, [&](int &i, int &outcome) {
    int len = findEmphasisChar(data + i, size - i, c, 2);
    if (len == 0) return false;
    i += len;
    if (i + 1 < size && data[i] == c && data[i + 1] == c && data[i - 1] != ' ' && data[i - 1] != '\n')
    {
      outcome = i;
      return false;
    }
    i++;
    return true;
  });
  if (close < 0) return 0;
  out.addStr("<strong>");
  processInline(out, data, close);
  out.addStr("</strong>");
  return close + 2;
}

int processEmphasis3(GrowBuf &out, const char *data, int size, char c)
{
  int close = memoLoop(loopMemo(data, size, Emph3, c), data, size, 0, [&](int &i, int &outcome) {
    int len = findEmphasisChar(data + i, size - i, c, 3);
    if (len == 0) return false;
    i += len;
    if (data[i] != c || data[i - 1] == ' ' || data[i - 1] == '\n') return true;
    outcome = i;
    return false;
  });
  if (close < 0) return 0;
  if (close + 2 < size && data[close + 1] == c && data[close + 2] == c)
  {
    out.addStr("<em><strong>");
    processInline(out, data, close);
    out.addStr("</strong></em>");
    return close + 3;
  }
  if (close + 1 < size && data[close + 1] == c) // two closing markers: one opens emphasis inside
  {
    int len = processEmphasis1(out, data - 2, size + 2, c);
    return len == 0 ? 0 : len - 2;
  }
  int len = processEmphasis2(out, data - 1, size + 1, c);
  return len == 0 ? 0 : len - 1;
}

// Emphasis nests only a few levels in real text; the limit keeps crafted
// text from exhausting the stack.
const int maxEmphasisDepth = 64;
int g_emphasisDepth = 0;

int processEmphasis(GrowBuf &out, const char *data, int offset, int size)
{
  if (offset > 0 && !isOpenEmphChar(data[-1])) return 0;
  if (size > 1 && data[0] != data[1] && !isIdChar(data[1])) return 0;
  if (size > 2 && data[0] == data[1] && data[2] != data[0] && !isIdChar(data[2])) return 0;
  if (g_emphasisDepth >= maxEmphasisDepth) return 0;

  char c = data[0];
  int ret = 0;
  int skip = 0;
  g_emphasisDepth++;
  if (size > 2 && data[1] != c)
  {
    skip = 1;
    if (data[1] != ' ' && data[1] != '\n') ret = processEmphasis1(out, data + 1, size - 1, c);
  }
  else if (size > 3 && data[1] == c && data[2] != c)
  {
    skip = 2;
    if (data[2] != ' ' && data[2] != '\n') ret = processEmphasis2(out, data + 2, size - 2, c);
  }
  else if (size > 4 && data[1] == c && data[2] == c && data[3] != c)
  {
    skip = 3;
    if (data[3] != ' ' && data[3] != '\n') ret = processEmphasis3(out, data + 3, size - 3, c);
  }
  g_emphasisDepth--;
  // a marker of the outermost text that found no closer
  if (ret == 0 && data + size == g_inlineEnd.end && (!g_inlineEnd.emphasis || data > g_inlineEnd.emphasis))
    g_inlineEnd.emphasis = data;
  return ret == 0 ? 0 : ret + skip;
}

//----------------------------------------------------------------------------
// The other inline handlers.

QCString escapeSpecialChars(const QCString &s)
{
  if (s.isEmpty()) return "";
  GrowBuf buf;
  for (const char *p = s.data(); *p; p++)
  {
    char c = *p;
    if (c == '<' || c == '>' || c == '\\' || c == '@') buf.addChar('\\');
    buf.addChar(c);
  }
  return bufText(buf);
}

int processCodeSpan(GrowBuf &out, const char *data, int, int size)
{
  int nb = 0;
  while (nb < size && data[nb] == '`') nb++;
  int count = 0;
  int nl = 0;
  int end = nb;
  for (; end < size && count < nb && nl < 2; end++)
  {
    if (data[end] == '`')
      count++;
    else
      count = 0;
    if (data[end] == '\n') count = 0, nl++;
  }
  if (count < nb) // no closing run, or a span over an empty line
  {
    noteReach(data + end);
    return 0;
  }

  int f_begin = nb;
  while (f_begin < end && data[f_begin] == ' ') f_begin++;
  int f_end = end - nb;
  while (f_end > nb && data[f_end - 1] == ' ') f_end--;

  if (nb == 1) // `some text' is a quotation, not code; `it's` is code
  {
    for (int i = f_begin; i < f_end - 1; i++)
    {
      if (data[i] == '\'' && !isIdChar(data[i + 1])) return 0;
    }
  }
  if (f_begin < f_end)
  {
    QCString code;
    convertStringFragment(code, data + f_begin, f_end - f_begin);
    out.addStr("<tt>");
    out.addStr(escapeSpecialChars(code));
    out.addStr("</tt>");
  }
  else // an empty span leaves the blank before it as the text's end
    noteReach(data + end);
  return end;
}

void addQuotedTitle(GrowBuf &out, const QCString &title)
{
  out.addStr(" title=\"");
  out.addStr(substitute(title.simplifyWhiteSpace(), "\"", "&quot;"));
  out.addStr("\"");
}

void addQuoted(GrowBuf &out, const QCString &text)
{
  out.addStr(" \"");
  out.addStr(text);
  out.addStr("\"");
}

// Where the "[" of the text that processInline walks find their "]": the
// text is walked once, on the first "[", instead of once per "[" (a line of
// unclosed brackets made that quadratic). The walk follows processLink's:
// a character after a backslash is not looked at.
class BracketMatches
{
public:
  BracketMatches(const char *data, int size) : m_data(data), m_size(size) {}
  BracketMatches(const BracketMatches &) = delete;
  BracketMatches &operator=(const BracketMatches &) = delete;

  bool covers(const char *data, int size) const { return data >= m_data && data + size == m_data + m_size; }

  // For the "[" at `open`: the position of its "]" relative to `open`, or
  // 0 when there is none or the content would span more than one line end.
  int closer(const char *open)
  {
    build();
    int p = (int)(open - m_data);
    std::vector<std::pair<int, int>>::const_iterator it =
        std::lower_bound(m_matches.begin(), m_matches.end(), std::make_pair(p, INT_MIN));
    if (it == m_matches.end() || it->first != p || it->second < 0) return 0;
    int q = it->second;
    int lineEnds = (int)(std::lower_bound(m_lineEnds.begin(), m_lineEnds.end(), q) -
                         std::lower_bound(m_lineEnds.begin(), m_lineEnds.end(), p + 1));
    return lineEnds > 1 ? 0 : q - p;
  }

private:
  void build()
  {
    if (m_built) return;
    m_built = true;
    std::vector<size_t> open; // indexes into m_matches
    for (int x = 0; x < m_size; x++)
    {
      char c = m_data[x];
      if (x > 0 && m_data[x - 1] == '\\') continue;
      if (c == '[')
      {
        open.push_back(m_matches.size());
        m_matches.push_back(std::make_pair(x, -1));
      }
      else if (c == ']' && !open.empty())
      {
        m_matches[open.back()].second = x;
        open.pop_back();
      }
      else if (c == '\n')
      {
        m_lineEnds.push_back(x);
      }
    }
  }

  const char *m_data;
  int m_size;
  bool m_built = false;
  std::vector<std::pair<int, int>> m_matches; // "[" and its "]" (or -1), by position
  std::vector<int> m_lineEnds;                // line ends that are looked at
};

BracketMatches *g_brackets = 0;

// Makes the bracket matches of the text processInline walks current.
class BracketScope
{
public:
  BracketScope(const char *data, int size) : m_matches(data, size), m_saved(g_brackets) { g_brackets = &m_matches; }
  ~BracketScope() { g_brackets = m_saved; }
  BracketScope(const BracketScope &) = delete;
  BracketScope &operator=(const BracketScope &) = delete;

private:
  BracketMatches m_matches;
  BracketMatches *m_saved;
};

// The end of the content of the link whose "[" is at `open`, the walk
// starting at `i` (just after it): the position of the "]" relative to
// the link's start, or `size` when there is none within the text.
int findLinkContentEnd(const char *data, const char *open, int i, int size)
{
  bool escaped = open > data && open[-1] == '\\';
  if (g_shortcuts && !escaped && g_brackets && g_brackets->covers(data, size))
  {
    int q = g_brackets->closer(open);
    return q == 0 ? size : (int)(open - data) + q;
  }
  int level = 1;
  int nl = 0;
  while (i < size)
  {
    if (data[i - 1] == '\\')
    {
      // an escaped character is not looked at
    }
    else if (data[i] == '[')
    {
      level++;
    }
    else if (data[i] == ']')
    {
      if (--level <= 0) break;
    }
    else if (data[i] == '\n')
    {
      if (++nl > 1) return size;
    }
    i++;
  }
  return i;
}

int processLink(GrowBuf &out, const char *data, int, int size)
{
  QCString content, link, title;
  bool isImageLink = false;
  bool isToc = false;
  bool explicitTitle = false;
  int i = 1;
  if (data[0] == '!')
  {
    if (size < 2 || data[1] != '[') return 0;
    isImageLink = true;
    i++;
  }
  int contentStart = i;
  i = findLinkContentEnd(data, data + contentStart - 1, i, size);
  if (i >= size)
  {
    noteReach(data + i);
    return 0;
  }
  int nl;
  int contentEnd = i;
  convertStringFragment(content, data + contentStart, contentEnd - contentStart);
  if (!isImageLink && content.isEmpty()) return 0;
  i++; // over "]"
  int afterClose = i;

  while (i < size && data[i] == ' ') i++;
  if (i < size && data[i] == '\n')
  {
    i++;
    while (i < size && data[i] == ' ') i++;
  }
  noteReach(data + i); // what follows the brackets decides what they are

  if (i < size && data[i] == '(') // inline link
  {
    i++;
    while (i < size && data[i] == ' ') i++;
    if (i < size && data[i] == '<') i++;
    int linkStart = i;
    nl = 0;
    while (i < size && data[i] != '\'' && data[i] != '"' && data[i] != ')')
    {
      if (data[i] == '\n' && ++nl > 1) break;
      i++;
    }
    if (i >= size || data[i] == '\n')
    {
      noteReach(data + i);
      return 0;
    }
    convertStringFragment(link, data + linkStart, i - linkStart);
    link = link.stripWhiteSpace();
    if (link.isEmpty()) return 0;
    if (link.at(link.length() - 1) == '>') link = link.left(link.length() - 1);
    if (data[i] == '\'' || data[i] == '"')
    {
      char q = data[i];
      i++;
      int titleStart = i;
      nl = 0;
      while (i < size && data[i] != ')')
      {
        if (data[i] == '\n' && ++nl > 2) break;
        i++;
      }
      if (i >= size || data[i] == '\n')
      {
        noteReach(data + i);
        return 0;
      }
      int titleEnd = i - 1;
      while (titleEnd > titleStart && data[titleEnd] == ' ') titleEnd--;
      if (data[titleEnd] != q) return 0;
      convertStringFragment(title, data + titleStart, titleEnd - titleStart);
    }
    i++;
  }
  else if (i < size && data[i] == '[') // reference link
  {
    i++;
    int linkStart = i;
    nl = 0;
    while (i < size && data[i] != ']')
    {
      if (data[i] == '\n' && ++nl > 1) break;
      i++;
    }
    if (i >= size || data[i] == '\n')
    {
      noteReach(data + i);
      return 0;
    }
    convertStringFragment(link, data + linkStart, i - linkStart);
    link = link.stripWhiteSpace();
    if (link.isEmpty()) link = content;
    LinkRef *lr = g_linkRefs.find(link.lower());
    if (lr == 0) return 0;
    link = lr->link;
    title = lr->title;
    i++;
  }
  else if (afterClose < size && (i >= size || data[i] != ':') && !content.isEmpty()) // [name] alone
  // (also on the last line of a text: only "]" at its very end is no link)
  {
    LinkRef *lr = g_linkRefs.find(content.lower());
    if (lr)
    {
      link = lr->link;
      title = lr->title;
      explicitTitle = true;
    }
    else if (content == "TOC")
    {
      isToc = true;
    }
    else
    {
      return 0;
    }
    i = contentEnd + 1;
  }
  else
  {
    return 0;
  }

  bool isRef = link.find("@ref ") != -1 || link.find("\\ref ") != -1;
  if (isToc)
  {
    if (g_current) g_current->stat = TRUE;
  }
  else if (isImageLink)
  {
    bool ambig = false;
    FileDef *fd = isRef ? 0 : findFileDef(Lumenta::imageNameDict, link, ambig);
    if (isRef || fd)
    {
      out.addStr("@image html ");
      out.addStr(link.mid(fd ? 0 : 5));
      if (!explicitTitle && !content.isEmpty())
        addQuoted(out, content);
      else if ((content.isEmpty() || explicitTitle) && !title.isEmpty())
        addQuoted(out, title);
    }
    else
    {
      out.addStr("<img src=\"");
      out.addStr(link);
      out.addStr("\" alt=\"");
      out.addStr(content);
      out.addStr("\"");
      if (!title.isEmpty()) addQuotedTitle(out, title);
      out.addStr("/>");
    }
  }
  else if (isRef)
  {
    out.addStr(link);
    addQuoted(out, explicitTitle && !title.isEmpty() ? title : content);
  }
  else if (link.find('/') != -1 || link.find('.') != -1 || link.find('#') != -1)
  {
    out.addStr("<a href=\"");
    out.addStr(link);
    out.addStr("\"");
    if (!title.isEmpty()) addQuotedTitle(out, title);
    out.addStr(">");
    // the link text is Markdown too: an image in it (a badge) is an image
    GrowBuf text;
    processInline(text, data + contentStart, contentEnd - contentStart);
    out.addStr(bufText(text).simplifyWhiteSpace());
    out.addStr("</a>");
  }
  else // a bracketed word followed by (x) is text
  {
    return 0;
  }
  return i;
}

int processHtmlTag(GrowBuf &out, const char *data, int offset, int size)
{
  if (offset > 0 && data[-1] == '\\') return 0;
  int i = 1;
  while (i < size && isIdChar(data[i])) i++;
  int l = i - 1;
  if (l == 3 && startsWithNoCase(data + 1, size - 1, "pre"))
  {
    int q = findOutsideQuotes(data, size, i, PreEnd);
    if (q < 0)
    {
      noteUnclosed(data + size);
      return 0;
    }
    out.addStr(data, (uint)(q + 6));
    return q + 6;
  }
  if (l == 0 || i >= size)
  {
    noteReach(data + i);
    return 0;
  }
  int end = 0;
  if (data[i] == '/' && i + 1 < size && data[i + 1] == '>')
    end = i + 2;
  else if (data[i] == '>')
    end = i + 1;
  else if (data[i] == ' ')
  {
    int q = findOutsideQuotes(data, size, i + 1, TagEnd);
    if (q >= 0)
      end = q + 1;
    else
      noteUnclosed(data + size);
  }
  if (end == 0)
  {
    noteReach(data + i); // the tag's name may go on
    return 0;
  }
  out.addStr(data, (uint)end);
  return end;
}

int processSpecialCommand(GrowBuf &out, const char *data, int offset, int size)
{
  int cmd = isBlockCommand(data, offset, size);
  if (cmd >= 0)
  {
    int q = findBlockEnd(data, size, 1, cmd);
    if (q >= 0)
    {
      int end = q + 1 + closerLength(cmd);
      out.addStr(data, (uint)end);
      return end;
    }
  }
  if (size > 1 && data[0] == '\\' && strchr("[]*+-!().`_", data[1]) != 0 && data[1] != 0)
  {
    out.addChar(data[1]);
    return 2;
  }
  return 0;
}

int processNmdash(GrowBuf &out, const char *data, int, int size)
{
  int count = 1;
  while (count < 4 && count < size && data[count] == '-') count++;
  if (count == 2)
  {
    out.addStr("&ndash;");
    return 2;
  }
  if (count == 3)
  {
    out.addStr("&mdash;");
    return 3;
  }
  return 0;
}

int processQuoted(GrowBuf &out, const char *data, int, int size)
{
  int i = 1;
  int nl = 0;
  while (i < size && data[i] != '"' && nl < 2)
  {
    if (data[i] == '\n') nl++;
    i++;
  }
  if (i < size && data[i] == '"' && nl < 2)
  {
    out.addStr(data, (uint)(i + 1));
    return i + 1;
  }
  noteReach(data + i);
  return 0;
}

void initActions()
{
  static bool done = false;
  if (done) return;
  done = true;
  g_actions[(uchar)'_'] = processEmphasis;
  g_actions[(uchar)'*'] = processEmphasis;
  g_actions[(uchar)'`'] = processCodeSpan;
  g_actions[(uchar)'\\'] = processSpecialCommand;
  g_actions[(uchar)'@'] = processSpecialCommand;
  g_actions[(uchar)'['] = processLink;
  g_actions[(uchar)'!'] = processLink;
  g_actions[(uchar)'<'] = processHtmlTag;
  g_actions[(uchar)'-'] = processNmdash;
  g_actions[(uchar)'"'] = processQuoted;
}

void processInline(GrowBuf &out, const char *data, int size)
{
  BracketScope brackets(data, size);
  int i = 0;
  int end = 0;
  while (i < size)
  {
    InlineAction action = 0;
    while (end < size && (action = g_actions[(uchar)data[end]]) == 0) end++;
    out.addStr(data + i, (uint)(end - i));
    if (end >= size) break;
    i = end;
    int n = action(out, data + i, i, size - i);
    if (n == 0)
    {
      end = i + 1; // the trigger goes out with the next run of text
    }
    else
    {
      i += n;
      end = i;
    }
  }
}

//----------------------------------------------------------------------------
// The line scanner: the end of the line that starts at `i`, copying the
// blocks that no pass may touch on the way (see the passes below).

bool isPreTag(const char *data)
{
  return tolower((unsigned char)data[0]) == 'p' && tolower((unsigned char)data[1]) == 'r' &&
         tolower((unsigned char)data[2]) == 'e' && data[3] == '>';
}

void findEndOfLine(GrowBuf &out, const char *data, int size, int &pi, int &i, int &end)
{
  int nb = 0; // backtick run that opened a code span, 0 outside one
  end = i + 1;
  while (end <= size)
  {
    int p = end - 1;
    char c = data[p];
    if (c == '\n') break;
    bool unescaped = p == 0 || !isMarker(data[p - 1]);
    if (isMarker(c) && unescaped)
    {
      int cmd = isBlockCommand(data + p, p, size - p);
      int q = cmd < 0 ? -1 : findBlockEnd(data, size, p + 1, cmd);
      if (q < 0) // no block, or one without its end that protects nothing
      {
        end++;
        continue;
      }
      if (pi != -1) out.addStr(data + pi, (uint)(i - pi));
      int after = q + 1 + closerLength(cmd);
      out.addStr(data + i, (uint)(after - i));
      pi = -1;
      i = after;
      end = i + 1;
    }
    else if (nb == 0 && c == '<' && end < size - 6 && unescaped && isPreTag(data + end))
    {
      if (pi != -1) out.addStr(data + pi, (uint)(i - pi));
      out.addStr(data + i, (uint)(p - i));
      i = p + processHtmlTag(out, data + p, p, size - p);
      pi = -1;
      end = i + 1;
      break;
    }
    else if (c == '`')
    {
      int run = 0;
      while (end <= size && data[end - 1] == '`') end++, run++;
      if (nb == 0)
        nb = run;
      else if (run == nb)
        nb = 0;
    }
    else
    {
      end++;
    }
  }
  if (end > size) end = size;
}

//----------------------------------------------------------------------------
// Block quotes.

bool isBlockQuote(const char *data, int size, int indent)
{
  int i = 0;
  while (i < size && data[i] == ' ') i++;
  if (i >= indent + codeBlockIndent) return false; // that is code
  int level = 0;
  while (i < size && (data[i] == '>' || data[i] == ' '))
  {
    if (data[i] == '>') level++;
    i++;
  }
  // ">=" starts no quote
  return level > 0 && i < size && (data[i - 1] == ' ' || data[i] == '\n');
}

// Whether a quoted line is plain text, so that a quote's tags may share
// its line: nothing at its start that the block pass or the documentation
// parser reads only at a line start, nothing at its end that escapes or
// joins the tag.
bool isPlainQuoteLine(const char *data, int from, int to)
{
  int i = from;
  while (i < to && data[i] == ' ') i++;
  if (i - from >= codeBlockIndent) return false; // code
  if (i >= to || data[i] == '\n') return true;  // an empty line of the quote
  char c = data[i];
  bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (uchar)c >= 0x80;
  if (!letter) return false;
  int last = to;
  while (last > i && (data[last - 1] == '\n' || data[last - 1] == ' ')) last--;
  if (isMarker(data[last - 1])) return false;
  for (int k = i; k < last; k++)
    if (data[k] == '|') return false; // a table row
  return true;
}

// The quote's tags take no lines of their own where the quoted lines are
// plain text, so that the text after the quote keeps its line numbers in
// messages; elsewhere they stand on their own lines. Each line keeps the
// blanks before its first ">": a quote inside a list item stays inside it.
int writeBlockQuote(GrowBuf &out, const char *data, int size)
{
  struct QuotedLine
  {
    int level, start, lead, from, to;
  };
  std::vector<QuotedLine> lines;
  int i = 0;
  while (i < size)
  {
    int end = i + 1;
    while (end < size && data[end - 1] != '\n') end++;
    int j = i;
    int level = 0;
    int indent = i;
    int lead = -1;
    while (j < end && (data[j] == ' ' || data[j] == '>'))
    {
      if (data[j] == '>')
      {
        if (lead < 0) lead = j - i;
        level++;
        indent = j + 1;
      }
      else if (j > i && data[j - 1] == '>')
      {
        indent = j + 1;
      }
      j++;
    }
    if (j > i && data[j - 1] == '>' && !(j == size || data[j] == '\n')) indent--;
    if (level == 0) break; // the line after the quote
    lines.push_back({level, i, lead, indent, end});
    i = end;
  }
  // the closing tags may end the last line only before an empty line or
  // the end of the text, where no underline can make the line a header
  int after = i;
  while (after < size && data[after] == ' ') after++;
  bool emptyAfter = after >= size || data[after] == '\n';
  int curLevel = 0;
  for (size_t k = 0; k < lines.size(); k++)
  {
    const QuotedLine &l = lines[k];
    bool plain = isPlainQuoteLine(data, l.from, l.to);
    out.addStr(data + l.start, (uint)l.lead);
    for (int n = curLevel; n < l.level; n++) out.addStr(plain ? "<blockquote>" : "<blockquote>\n");
    curLevel = l.level;
    int nextLevel = k + 1 < lines.size() ? lines[k + 1].level : 0;
    bool hasNewline = data[l.to - 1] == '\n';
    int contentEnd = hasNewline ? l.to - 1 : l.to;
    out.addStr(data + l.from, (uint)(contentEnd - l.from));
    if (nextLevel < curLevel && plain && (nextLevel > 0 || emptyAfter))
    {
      for (; curLevel > nextLevel; curLevel--) out.addStr("</blockquote>");
      if (hasNewline) out.addChar('\n');
      continue;
    }
    if (hasNewline) out.addChar('\n');
    for (; curLevel > nextLevel; curLevel--) out.addStr("\n</blockquote>\n");
  }
  return i;
}

int computeIndentExcludingListMarkers(const char *data, int size);

// The indentation from which the line at `data` counts whether it is
// indented as code: that of the text, or, for a line that continues a list
// item, that of the item's text, so that a quote inside an item is a quote.
// `itemIndent` is the text indentation of the last list item (-1: none);
// a line less indented than it ends the item.
int quoteIndent(const char *data, int size, int refIndent, int &itemIndent)
{
  int blanks = 0;
  while (blanks < size && data[blanks] == ' ') blanks++;
  if (blanks >= size || data[blanks] == '\n') return refIndent; // an empty line ends no item
  int content = computeIndentExcludingListMarkers(data, size);
  if (content > blanks) // a list item
  {
    itemIndent = content;
    return refIndent;
  }
  if (blanks < itemIndent) itemIndent = -1;
  return itemIndent > refIndent ? itemIndent : refIndent;
}

QCString processQuotations(const QCString &s, int refIndent)
{
  const char *data = s.data();
  int size = (int)s.length();
  IndexScope scope(data, size);
  GrowBuf out;
  int i = 0, end = 0, pi = -1;
  int itemIndent = -1;
  while (i < size)
  {
    findEndOfLine(out, data, size, pi, i, end);
    if (pi != -1)
    {
      if (isBlockQuote(data + pi, i - pi, quoteIndent(data + pi, i - pi, refIndent, itemIndent)))
      {
        i = pi + writeBlockQuote(out, data + pi, size - pi);
        pi = -1;
        continue;
      }
      out.addStr(data + pi, (uint)(i - pi));
    }
    pi = i;
    i = end;
  }
  if (pi != -1 && pi < size)
  {
    if (isBlockQuote(data + pi, size - pi, quoteIndent(data + pi, size - pi, refIndent, itemIndent)))
      writeBlockQuote(out, data + pi, size - pi);
    else
      out.addStr(data + pi, (uint)(size - pi));
  }
  return bufText(out);
}

//----------------------------------------------------------------------------
// Headers, rulers and link reference definitions.

int isHeaderline(const char *data, int size)
{
  int i = 0;
  while (i < size && data[i] == ' ') i++;
  if (i >= size || (data[i] != '=' && data[i] != '-')) return 0;
  char c = data[i];
  int n = 0;
  while (i < size && data[i] == c) i++, n++;
  while (i < size && data[i] == ' ') i++;
  if (n < 2 || !(i >= size || data[i] == '\n')) return 0;
  return c == '=' ? 1 : 2;
}

// The id of a title ending in {#id} (only blanks after it); the title
// loses the {#id}. Empty when there is none.
QCString extractTitleId(QCString &title)
{
  const char *t = title.data();
  int len = (int)title.length();
  for (int i = 0; i + 3 < len; i++)
  {
    if (t[i] != '{' || t[i + 1] != '#') continue;
    int j = i + 2;
    if (!(isalpha((unsigned char)t[j]) || t[j] == '_')) continue;
    while (j < len && (isIdChar(t[j]) || t[j] == '_' || t[j] == '-')) j++;
    if (j >= len || t[j] != '}') continue;
    // only the first match counts
    for (int k = j + 1; k < len; k++)
    {
      if (!isspace((unsigned char)t[k])) return "";
    }
    QCString id = title.mid((uint)i + 2, (uint)(j - i - 2));
    title = title.left((uint)i);
    return id;
  }
  return "";
}

int isAtxHeader(const char *data, int size, QCString &header, QCString &id)
{
  int i = 0;
  int level = 0;
  int blanks = 0;
  while (i < size && data[i] == ' ') i++;
  if (i >= size || data[i] != '#') return 0;
  while (i < size && level < 6 && data[i] == '#') i++, level++;
  while (i < size && data[i] == ' ') i++, blanks++;
  if (level == 1 && blanks == 0) return 0; // "#name" is text
  int end = i;
  while (end < size && data[end] != '\n') end++;
  while (end > i && (data[end - 1] == '#' || data[end - 1] == ' ')) end--;
  convertStringFragment(header, data + i, end - i);
  id = extractTitleId(header);
  if (!id.isEmpty())
  {
    int k = (int)header.length() - 1;
    while (k >= 0 && (header.at((uint)k) == '#' || header.at((uint)k) == ' ')) k--;
    header = header.left((uint)(k + 1));
  }
  return level;
}

bool isHRuler(const char *data, int size)
{
  if (size > 0 && data[size - 1] == '\n') size--;
  int i = 0;
  while (i < size && data[i] == ' ') i++;
  if (i >= size) return false;
  char c = data[i];
  if (c != '*' && c != '-' && c != '_') return false;
  int n = 0;
  for (; i < size; i++)
  {
    if (data[i] == c)
      n++;
    else if (data[i] != ' ')
      return false;
  }
  return n >= 3;
}

// A header written as a section command is registered at once, under its
// id like a \section, so that references to it resolve.
void addSectionRecord(const QCString &id, const QCString &title, SectionInfo::SectionType type, int level)
{
  ScanRecord *record = scanRecord();
  if (Lumenta::sectionDict == 0) // nothing would own the record
  {
    if (record) record->unreplayable |= ScanRecord::SectionsWithoutDict;
    return;
  }
  SectionInfo *si = new SectionInfo(g_fileName, id, title, type, level);
  if (g_current && g_current->anchors) g_current->anchors->append(si);
  if (record)
    record->sections.emplace_back(si);
  else
    Lumenta::sectionDict->append(id, si);
}

const char *const g_sectionCommands[] = {0, "@section ", "@subsection ", "@subsubsection ", "@paragraph "};

void writeHeader(GrowBuf &out, int level, bool setext, const QCString &header, const QCString &id)
{
  QCString tag;
  tag.sprintf("h%d", level);
  if (!id.isEmpty() && level <= 4)
  {
    out.addStr(g_sectionCommands[level]);
    out.addStr(id);
    out.addStr(" ");
    out.addStr(header);
    out.addStr(setext ? "\n\n" : "\n");
    addSectionRecord(id, header, (SectionInfo::SectionType)level, level);
    return;
  }
  if (!id.isEmpty()) // levels 5 and 6 have no section command
  {
    out.addStr("\\anchor ");
    out.addStr(id);
    out.addStr("\n");
    addSectionRecord(id, QCString(), SectionInfo::Anchor, 0);
  }
  out.addStr("<" + tag + ">");
  out.addStr(header);
  out.addStr(setext ? "\n</" : "</");
  out.addStr(tag + ">\n");
}

void writeOneLineHeaderOrRuler(GrowBuf &out, const char *data, int size)
{
  QCString header, id;
  int level;
  if (isHRuler(data, size))
    out.addStr("<hr>\n");
  else if ((level = isAtxHeader(data, size, header, id)) > 0)
    writeHeader(out, level, false, header, id);
  else
    out.addStr(data, (uint)size);
}

int isLinkRef(const char *data, int size, QCString &refid, QCString &link, QCString &title)
{
  int i = 0;
  while (i < size && data[i] == ' ') i++;
  if (i >= size || data[i] != '[') return 0;
  i++;
  int refIdStart = i;
  while (i < size && data[i] != '\n' && data[i] != ']') i++;
  if (i >= size || data[i] != ']') return 0;
  convertStringFragment(refid, data + refIdStart, i - refIdStart);
  if (refid.isEmpty()) return 0;
  i++;
  if (i >= size || data[i] != ':') return 0;
  i++;

  while (i < size && data[i] == ' ') i++;
  if (i < size && data[i] == '\n')
  {
    i++;
    while (i < size && data[i] == ' ') i++;
  }
  if (i >= size) return 0;

  bool angled = data[i] == '<';
  if (angled) i++;
  int linkStart = i;
  while (i < size && data[i] != ' ' && data[i] != '\n') i++;
  int linkEnd = i;
  if (linkEnd > linkStart && data[linkEnd - 1] == '>') linkEnd--;
  if (linkStart == linkEnd) return 0;
  convertStringFragment(link, data + linkStart, linkEnd - linkStart);
  if (angled && linkEnd == i) // "<address >"
  {
    int k = i;
    while (k < size && data[k] == ' ') k++;
    if (k < size && data[k] == '>') i = k + 1;
  }
  if (link == "@ref" || link == "\\ref")
  {
    int argStart = i;
    while (i < size && data[i] != '\n' && data[i] != '"') i++;
    QCString refArg;
    convertStringFragment(refArg, data + argStart, i - argStart);
    link += refArg;
  }

  title = "";
  int eol = 0;
  while (i < size && data[i] == ' ') i++;
  if (i < size && data[i] == '\n')
  {
    eol = i;
    i++;
    while (i < size && data[i] == ' ') i++;
  }
  if (i >= size) return i;

  char c = data[i];
  if (c == '\'' || c == '"' || c == '(')
  {
    i++;
    if (c == '(') c = ')';
    int titleStart = i;
    while (i < size && data[i] != '\n') i++;
    eol = i;
    int end = i - 1;
    while (end > titleStart && data[end] != c) end--;
    if (end > titleStart) convertStringFragment(title, data + titleStart, end - titleStart);
  }
  while (i < size && data[i] == ' ') i++;
  if (i >= size) return i;
  return eol; // 0: something else follows the address
}

//----------------------------------------------------------------------------
// Code blocks.

int listMarkerColumns(const char *data, int size)
{
  char c = data[0];
  if (c == '-' && size > 2 && data[1] == '#' && data[2] == ' ') return 2;
  if ((c == '+' || c == '-' || c == '*') && size > 1 && data[1] == ' ') return 1;
  if (c >= '1' && c <= '9')
  {
    int j = 1;
    while (j < size && data[j] >= '0' && data[j] <= '9') j++;
    return j + 1 < size && data[j] == '.' && data[j + 1] == ' ' ? j + 1 : 0;
  }
  if (size >= 4 && startsWithNoCase(data, size, "<li>")) return 4;
  return 0;
}

// The indentation of a line, one list marker at its start counting as
// indentation, so that the text of a list item is not taken for code.
int computeIndentExcludingListMarkers(const char *data, int size)
{
  int i = 0;
  int indent = 0;
  bool markerTaken = false;
  while (i < size)
  {
    if (data[i] == ' ')
    {
      indent++, i++;
      continue;
    }
    if (markerTaken) break;
    int n = listMarkerColumns(data + i, size - i);
    if (n == 0) break;
    indent += n, i += n;
    markerTaken = true;
  }
  return indent;
}

// Whether the line at `data` (at `offset` in its text, `size` bytes)
// starts a code block; `indent` may become the indentation of the line two
// above.
bool isCodeBlock(const char *data, int offset, int size, int &indent)
{
  int indent0 = 0;
  while (indent0 < size && data[indent0] == ' ') indent0++;
  if (indent0 < codeBlockIndent) return false;
  if (indent0 >= size || data[indent0] == '\n') return false; // a blank line

  const char *text = data - offset;
  int j = offset - 1;
  while (j >= 0 && text[j] != '\n') j--; // the newline ending the line above
  if (j < 0) return indent0 >= indent + codeBlockIndent;
  int nl1 = j;
  // the line above must be empty; stop at its first other byte
  for (j = nl1 - 1; j >= 0 && text[j] != '\n'; j--)
  {
    if (text[j] != ' ') return false;
  }
  if (j < 0) return indent0 >= indent + codeBlockIndent;
  int nl2 = j;
  for (j = nl2 - 1; j >= 0 && text[j] != '\n'; j--)
  {
  }
  int start2 = j + 1;
  indent = computeIndentExcludingListMarkers(text + start2, nl2 + 1 - start2);
  return indent0 >= indent + codeBlockIndent;
}

// The block's "@verbatim" line takes the place of the empty line before it
// (the caller drops that line), and "@endverbatim" ends the last line of
// code, so the text after the block keeps its line numbers in messages.
// A code line ending in a command marker would escape the closing marker:
// then it has a line of its own.
int writeCodeBlock(GrowBuf &out, const char *data, int size, int refIndent)
{
  int i = 0;
  int emptyLines = 0;
  bool pendingNewline = false; // the last code line's line end, not yet written
  bool markerAtEnd = false;
  out.addStr("@verbatim\n");
  while (i < size)
  {
    int end = i + 1;
    while (end < size && data[end - 1] != '\n') end++;
    int j = i;
    while (j < end && data[j] == ' ') j++;
    if (j == end - 1 && data[j] == '\n')
    {
      emptyLines++;
    }
    else if (j - i >= refIndent + codeBlockIndent)
    {
      if (pendingNewline) out.addChar('\n');
      for (; emptyLines > 0; emptyLines--) out.addStr("\n");
      int from = i + refIndent + codeBlockIndent;
      int to = end;
      pendingNewline = data[to - 1] == '\n';
      if (pendingNewline) to--;
      out.addStr(data + from, (uint)(to - from));
      markerAtEnd = to > from && isMarker(data[to - 1]);
    }
    else
    {
      break; // the line after the block
    }
    i = end;
  }
  if (markerAtEnd) out.addChar('\n');
  out.addStr("@endverbatim");
  if (pendingNewline || markerAtEnd) out.addChar('\n');
  for (; emptyLines > 0; emptyLines--) out.addStr("\n");
  return i;
}

// A block fenced by runs of at least three "~". `start` is the newline of
// the opening line; the content stops before the line end in front of the
// closing fence's line (or before the fence when text precedes it on that
// line), so that the block keeps the line count of its text.
//
// The closing fence is the first later run of "~" followed only by blanks
// up to a line end. The search for it from any line start passes every
// later line start, so the answer of the last search holds for every start
// between that search and the run it found.
struct FenceSearch
{
  int from = -1;  // start of the last search
  int run = -1;   // the run it found (size: none)
  int runEnd = 0; // after the run's trailing blanks
};

bool isFencedCodeBlock(const char *data, int size, int refIndent, QCString &lang, int &start, int &end, int &offset,
                       FenceSearch &last, int base)
{
  int i = 0;
  while (i < size && data[i] == ' ') i++;
  if (i >= refIndent + codeBlockIndent) return false; // that is code
  int startTildes = 0;
  while (i < size && data[i] == '~') startTildes++, i++;
  if (startTildes < 3) return false;
  if (i < size && data[i] == '{') i++;
  int startLang = i;
  while (i < size && data[i] != '\n' && data[i] != '}' && data[i] != ' ') i++;
  convertStringFragment(lang, data + startLang, i - startLang);
  while (i < size && data[i] != '\n') i++;
  start = i;
  if (start >= size) return false;

  int run, runEnd;
  int absStart = base + start;
  if (g_shortcuts && last.from >= 0 && absStart >= last.from && absStart <= last.run)
  {
    run = last.run - base;
    runEnd = last.runEnd - base;
  }
  else
  {
    run = size;
    runEnd = size;
    while (i < size)
    {
      if (data[i] == '~')
      {
        int r = i;
        while (i < size && data[i] == '~') i++;
        while (i < size && data[i] == ' ') i++;
        if (i == size || data[i] == '\n')
        {
          run = r;
          runEnd = i;
          break;
        }
      }
      i++;
    }
    last.from = absStart;
    last.run = base + run;
    last.runEnd = base + runEnd;
  }
  if (run >= size) return false;
  int endTildes = 0;
  while (run + endTildes < size && data[run + endTildes] == '~') endTildes++;
  if (endTildes != startTildes) return false;
  int e = run;
  while (e > start && data[e - 1] == ' ') e--;
  end = data[e - 1] == '\n' ? e - 1 : run; // data[start] is a newline
  offset = runEnd;
  return true;
}

void writeFencedCodeBlock(GrowBuf &out, const char *data, const QCString &language, int start, int end)
{
  QCString lang = language;
  if (!lang.isEmpty() && lang.at(0) == '.') lang = lang.mid(1);
  out.addStr("@code");
  if (!lang.isEmpty())
  {
    out.addStr("{");
    out.addStr(lang);
    out.addStr("}");
  }
  out.addStr(data + start, (uint)(end - start));
  out.addStr("\n");
  out.addStr("@endcode");
}

//----------------------------------------------------------------------------
// Tables.

enum Alignment { AlignNone = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

Alignment markersToAlignment(bool leftMarker, bool rightMarker)
{
  if (leftMarker && rightMarker) return AlignCenter;
  if (leftMarker) return AlignLeft;
  if (rightMarker) return AlignRight;
  return AlignNone;
}

const char *alignmentAttribute(Alignment a)
{
  switch (a)
  {
    case AlignLeft: return " align=\"left\"";
    case AlignRight: return " align=\"right\"";
    case AlignCenter: return " align=\"center\"";
    case AlignNone: break;
  }
  return "";
}

// A "|" not preceded by a backslash.
inline bool isDelimiter(const char *data, int j) { return data[j] == '|' && (j == 0 || data[j - 1] != '\\'); }

int findTableColumns(const char *data, int size, int &start, int &end, int &columns)
{
  int i = 0;
  int outer = 0;
  while (i < size && data[i] == ' ') i++;
  if (i < size && data[i] == '|') i++, outer++;
  start = i;
  while (i < size && data[i] != '\n') i++;
  int eol = i < size ? i + 1 : size;
  i--;
  while (i > 0 && data[i] == ' ') i--;
  if (i > 0 && isDelimiter(data, i)) i--, outer++;
  end = i;
  columns = 0;
  if (start < end)
  {
    for (int j = start; j <= end; j++)
    {
      if (isDelimiter(data, j)) columns += columns == 0 ? 2 : 1;
    }
  }
  if (outer == 2 && columns == 0) columns = 1; // "|text|"
  return eol;
}

bool isTableBlock(const char *data, int size)
{
  int start, end, cc0, cc1, cc2;
  int i = findTableColumns(data, size, start, end, cc0);
  if (i >= size || cc0 < 1) return false;
  int ret = findTableColumns(data + i, size - i, start, end, cc1);
  for (int j = start; j <= end; j++)
  {
    char c = data[i + j];
    if (c != ':' && c != '-' && c != '|' && c != ' ') return false;
  }
  if (cc1 != cc0) return false;
  i += ret;
  findTableColumns(data + i, size - i, start, end, cc2);
  return cc2 == cc1;
}

int writeTableBlock(GrowBuf &out, const char *data, int size)
{
  int start, end, columns, cc;
  int i = findTableColumns(data, size, start, end, columns);
  int headerStart = start;
  int headerEnd = end;
  out.addStr("<table>");
  out.addStr("<tr>");

  std::vector<Alignment> alignment((size_t)columns, AlignNone);
  int ret = findTableColumns(data + i, size - i, start, end, cc);
  const char *sep = data + i;
  bool leftMarker = false, rightMarker = false, cellStarted = false;
  int k = 0;
  for (int j = start; j <= end; j++)
  {
    if (!cellStarted)
    {
      if (sep[j] == ':') leftMarker = true, cellStarted = true;
      if (sep[j] == '-') cellStarted = true;
    }
    if (sep[j] == '-')
      rightMarker = false;
    else if (sep[j] == ':')
      rightMarker = true;
    if (isDelimiter(sep, j))
    {
      if (k < columns)
      {
        alignment[(size_t)k] = markersToAlignment(leftMarker, rightMarker);
        leftMarker = rightMarker = cellStarted = false;
      }
      k++;
    }
  }
  if (k < columns) alignment[(size_t)k] = markersToAlignment(leftMarker, rightMarker);
  i += ret;

  int m = headerStart;
  for (k = 0; k < columns; k++)
  {
    out.addStr("<th");
    out.addStr(alignmentAttribute(alignment[(size_t)k]));
    out.addStr(">");
    while (m <= headerEnd && !isDelimiter(data, m)) out.addChar(data[m++]);
    m++;
  }
  out.addStr("\n</th>\n");

  while (i < size)
  {
    const char *row = data + i;
    int rowLen = findTableColumns(row, size - i, start, end, cc);
    if (cc != columns) break;
    out.addStr("<tr>");
    int cellStart = start;
    k = 0;
    for (int j = start; j <= end; j++)
    {
      if (j == cellStart)
      {
        out.addStr("<td");
        if (k < columns) out.addStr(alignmentAttribute(alignment[(size_t)k]));
        out.addStr(">");
      }
      if (isDelimiter(row, j))
      {
        cellStart = j + 1;
        k++;
      }
      else
      {
        out.addChar(row[j]);
      }
    }
    out.addChar('\n');
    i += rowLen;
  }
  out.addStr("</table> ");
  return i;
}

//----------------------------------------------------------------------------
// The passes.

QCString detab(const QCString &s, int &refIndent)
{
  const int tabSize = options().TAB_SIZE < 1 ? 1 : options().TAB_SIZE;
  const char *data = s.data();
  int size = (int)s.length();
  GrowBuf out;
  int i = 0;
  int col = 0;
  int minIndent = 1000000;
  while (i < size)
  {
    char c = data[i++];
    switch (c)
    {
      case '\t':
      {
        int stop = tabSize - (col % tabSize);
        col += stop;
        while (stop--) out.addChar(' ');
        break;
      }
      case '\n':
        out.addChar(c);
        col = 0;
        break;
      case ' ':
        out.addChar(c);
        col++;
        break;
      default:
      {
        out.addChar(c);
        uchar u = (uchar)c;
        if (u >= 128) // the rest of a UTF-8 sequence is one column with it
        {
          int more = u >= 240 ? 3 : u >= 224 ? 2 : 1;
          while (more-- > 0 && i < size) out.addChar(data[i++]);
        }
        if (col < minIndent) minIndent = col;
        col++;
      }
    }
  }
  refIndent = minIndent == 1000000 ? 0 : minIndent;
  return bufText(out);
}

// Whether `size` bytes of `data` hold only blanks and line ends.
bool isBlankLine(const char *data, int size)
{
  for (int k = 0; k < size; k++)
    if (data[k] != ' ' && data[k] != '\n') return false;
  return true;
}

// Whether nothing, or an empty line, was written last: no paragraph is
// open in `out`.
bool endsWithEmptyLine(const GrowBuf &out)
{
  int k = (int)out.getPos();
  if (k == 0) return true;
  if (out.at((uint)k - 1) != '\n') return false;
  for (k -= 2; k >= 0 && out.at((uint)k) != '\n'; k--)
    if (out.at((uint)k) != ' ') return false;
  return true;
}

QCString processBlocks(const QCString &s, int indent)
{
  const char *data = s.data();
  int size = (int)s.length();
  IndexScope scope(data, size);
  GrowBuf out;
  FenceSearch fences;
  int i = 0, end = 0, pi = -1;
  int blockIndent = indent;
  int owedLines = 0; // line ends of link reference definitions not yet written
  QCString id, link, title;

  // a text can start with a code block
  while (end < size && data[end] != '\n') end++;
  if (end < size) end++;
  if (end > 4 && isCodeBlock(data, 0, end, blockIndent)) i = writeCodeBlock(out, data, size, blockIndent);

  while (i < size)
  {
    findEndOfLine(out, data, size, pi, i, end);
    if (pi != -1)
    {
      int level, ref, blockStart, blockEnd, blockOffset;
      QCString lang;
      blockIndent = indent;
      if ((level = isHeaderline(data + i, size - i)) > 0)
      {
        while (pi < i && data[pi] == ' ') pi++;
        QCString header;
        convertStringFragment(header, data + pi, i - pi - (data[i - 1] == '\n' ? 1 : 0));
        id = extractTitleId(header);
        if (header.isEmpty()) // a ruler below an empty line, which stays
        {
          out.addStr(data + pi, (uint)(i - pi));
          out.addStr("<hr>\n");
        }
        else
          writeHeader(out, level, true, header, id);
        pi = -1;
        i = end;
        continue;
      }
      if ((ref = isLinkRef(data + pi, size - pi, id, link, title)) > 0)
      {
        g_linkRefs.insert(id.lower(), new LinkRef(link, title));
        i = pi + ref;
        // Its line end would be an empty line that splits the paragraph
        // around it: it is written at the next empty line instead, so later
        // lines keep their numbers.
        if (i < size && data[i] == '\n' && !endsWithEmptyLine(out))
        {
          i++;
          owedLines++;
        }
        pi = -1;
        continue;
      }
      if (isFencedCodeBlock(data + pi, size - pi, indent, lang, blockStart, blockEnd, blockOffset, fences, pi))
      {
        writeFencedCodeBlock(out, data + pi, lang, blockStart, blockEnd);
        i = pi + blockOffset;
        pi = -1;
        continue;
      }
      if (isCodeBlock(data + i, i, end - i, blockIndent))
      {
        i += writeCodeBlock(out, data + i, size - i, blockIndent); // the empty line above goes
        pi = -1;
        continue;
      }
      if (isTableBlock(data + pi, size - pi))
      {
        i = pi + writeTableBlock(out, data + pi, size - pi);
        pi = -1;
        continue;
      }
      writeOneLineHeaderOrRuler(out, data + pi, i - pi);
      if (owedLines > 0 && isBlankLine(data + pi, i - pi))
      {
        for (; owedLines > 0; owedLines--) out.addChar('\n');
      }
    }
    pi = i;
    i = end;
  }
  if (pi != -1 && pi < size)
  {
    if (isLinkRef(data + pi, size - pi, id, link, title))
      g_linkRefs.insert(id.lower(), new LinkRef(link, title));
    else
      writeOneLineHeaderOrRuler(out, data + pi, size - pi);
  }
  for (; owedLines > 0; owedLines--) out.addChar('\n');
  return bufText(out);
}

} // namespace

//----------------------------------------------------------------------------

namespace
{

void startInlineEnd(const QCString &s)
{
  g_inlineEnd = InlineEnd();
  g_inlineEnd.end = s.data() + s.length();
  const char *last = s.data() + s.length();
  while (last > s.data() && isspace((uchar)last[-1])) last--;
  g_inlineEnd.lastWord = last;
}

// Emphasis left unpaired stays open up to the end of its paragraph: an
// empty line before the last word ends its search.
void finishInlineEnd()
{
  const char *p = g_inlineEnd.emphasis;
  const char *last = g_inlineEnd.lastWord;
  if (p && p < last)
  {
    bool ended = false;
    while (!ended && (p = (const char *)memchr(p, '\n', (size_t)(last - p))) != 0)
    {
      for (p++; p < last && *p == ' '; p++)
      {
      }
      ended = p < last && *p == '\n';
    }
    if (!ended) g_inlineEnd.open = true;
  }
  g_inlineEnd.end = g_inlineEnd.lastWord = g_inlineEnd.emphasis = 0;
}

// The passes over `input`; `maxIndent` caps the text's least indentation
// (that of the text before it, for the part of a longer text).
QCString convertMarkdown(const QCString &fileName, Entry *e, const QCString &input, int maxIndent)
{
  initActions();
  g_linkRefs.setAutoDelete(TRUE);
  g_linkRefs.clear();
  g_current = e;
  g_fileName = fileName;
  g_inlineEnd = InlineEnd();
  if (input.isEmpty()) return input;

  g_out.clear();
  int refIndent = 0;
  QCString s = detab(input, refIndent);
  if (refIndent > maxIndent) refIndent = maxIndent;
  s = processQuotations(s, refIndent);
  s = processBlocks(s, refIndent);
  {
    IndexScope scope(s.data(), (int)s.length());
    g_loopMemos.clear();
    startInlineEnd(s);
    processInline(g_out, s.data(), (int)s.length());
    finishInlineEnd();
    g_loopMemos.clear();
  }
  g_out.addChar(0);
  Debug::print(Debug::Markdown, 0,
               "======== Markdown =========\n---- input ------- \n%s\n---- output -----\n%s\n---------\n", input.data(),
               g_out.get());
  return g_out.get();
}

// The least column of the text of the `size` bytes at `data`, which start a
// line, counted as the passes count it after tabs are expanded.
int leastColumn(const char *data, int size)
{
  const int tabSize = options().TAB_SIZE < 1 ? 1 : options().TAB_SIZE;
  int col = 0;
  int least = 1000000;
  for (int i = 0; i < size; i++)
  {
    char c = data[i];
    if (c == '\n')
      col = 0;
    else if (c == '\t')
      col += tabSize - (col % tabSize);
    else if (c == ' ')
      col++;
    else
    {
      if (col < least) least = col;
      uchar u = (uchar)c;
      if (u >= 128) i += u >= 240 ? 3 : u >= 224 ? 2 : 1;
      col++;
    }
  }
  return least;
}

// Whether the converted text `data` leaves nothing open from `from` on
// that a text after it could end: a block command without its end, a
// <pre>, a tag, an HTML comment or a link address without their ends, a
// fence. Searches only forward, in what follows `from`.
bool closedFrom(const char *data, int size, int from)
{
  for (int i = from; i < size; i++)
  {
    char c = data[i];
    if (isMarker(c))
    {
      int cmd = isBlockCommand(data + i, i, size - i);
      if (cmd < 0) continue;
      int q = findBlockEnd(data, size, i + 1, cmd);
      if (q < 0) return false;
      i = q + closerLength(cmd);
    }
    else if (c == '<')
    {
      if (i + 3 < size && strncmp(data + i, "<!--", 4) == 0) return false;
      int j = i + 1;
      while (j < size && isIdChar(data[j])) j++;
      if (j >= size) return false; // a tag's name may go on after it
      if (j == i + 1) continue;
      if (j - i - 1 == 3 && startsWithNoCase(data + i + 1, size - i - 1, "pre"))
      {
        if (findOutsideQuotes(data + i, size - i, 4, PreEnd) < 0) return false;
      }
      else if (data[j] == ' ' && findOutsideQuotes(data + i, size - i, j - i + 1, TagEnd) < 0)
        return false;
    }
    else if ((c == '`' || c == '~') && i + 2 < size && data[i + 1] == c && data[i + 2] == c)
      return false;
    else if (c == ']' && i + 1 < size && data[i + 1] == '(' && memchr(data + i, ')', (size_t)(size - i)) == 0)
      return false;
  }
  return true;
}

// Whether the paragraph the text ends in holds no table bar, which text
// going on after it could make a table row of (`plain` tells that of the
// text before `from`, `blankLine` whether its line holds only blanks before
// it). What the inline pass left open is told by the pass itself.
bool paragraphPlain(const char *data, int size, int from, bool blankLine, bool plain)
{
  for (int k = from; k < size; k++)
  {
    char c = data[k];
    if (c == '\n')
    {
      if (blankLine) plain = true; // an empty line ends the paragraph
      blankLine = true;
      continue;
    }
    if (c == ' ') continue;
    blankLine = false;
    if (c == '@' && qstrncmp(data + k, "@_fakenl", 8) == 0)
      k += 7;
    else if (c == '|')
      plain = false;
  }
  return plain;
}

} // namespace

QCString processMarkdown(const QCString &fileName, Entry *e, const QCString &input)
{
  return convertMarkdown(fileName, e, input, 1000000);
}

bool markdownInlineOpen() { return g_inlineEnd.open; }

bool markdownUnclosed() { return g_inlineEnd.unclosed; }

namespace
{

MarkdownDone doneFrom(const char *data, int size, uint from, MarkdownDone done)
{
  while (size > (int)from && isspace((uchar)data[size - 1])) size--;
  if ((int)from >= size) return done;
  // The rest of the line `from` is in goes on after the text before it
  // (that ends in no blank), at larger columns.
  int nextLine = (int)from;
  if (from > 0)
  {
    const char *nl = (const char *)memchr(data + from, '\n', (size_t)(size - (int)from));
    nextLine = nl ? (int)(nl - data) : size;
  }
  int least = leastColumn(data + nextLine, size - nextLine);
  if (least < done.indent) done.indent = least;
  if (done.closed) done.closed = closedFrom(data, size, (int)from);
  done.paraPlain = paragraphPlain(data, size, (int)from, from == 0, done.paraPlain);
  const char *last = (const char *)memrchr(data + from, '\n', (size_t)(size - (int)from));
  if (last) done.lastLineStart = (int)(last - data) + 1;
  return done;
}

} // namespace

MarkdownDone markdownDone(const QCString &text, uint from, MarkdownDone done)
{
  return doneFrom(text.data(), (int)text.length(), from, done);
}

bool processMarkdownAfter(const QCString &fileName, Entry *e, QCString &text, uint doneLength, MarkdownDone &done,
                          bool &known)
{
  const QCString &input = text;
  const char *data = input.data();
  int size = (int)input.length();
  int q = (int)doneLength;
  if ((known && !done.closed) || q <= 0 || q >= size) return false;
  // The later text starts a paragraph: the rest of the last line may only
  // close tags or count lines (what ends an earlier block there) before
  // the paragraph break. Or it goes on in the line after a blank, or on
  // the next line.
  int i = q;
  bool paragraph = true;
  while (paragraph && i < size && data[i] != '\n')
  {
    if (data[i] == ' ')
      i++;
    else if (qstrncmp(data + i, "@_fakenl", 8) == 0)
      i += 8;
    else if (data[i] == '<' && i + 2 < size && data[i + 1] == '/' && isIdChar(data[i + 2]))
    {
      int j = i + 2;
      while (j < size && isIdChar(data[j])) j++;
      paragraph = j < size && data[j] == '>';
      i = j + 1;
    }
    else
      paragraph = false;
  }
  int from = i; // where the text read in the context starts
  if (paragraph)
  {
    if (i >= size) return false;
    for (i++; i < size && data[i] == ' '; i++)
    {
    }
    paragraph = i < size && data[i] == '\n';
    from = q;
    while (from < size && data[from] != '\n') from++;
  }
  if (!paragraph && data[q] != ' ' && data[q] != '\n') return false;
  if (!known)
  {
    MarkdownDone fresh;
    fresh.inlineOpen = done.inlineOpen; // told when the text was converted
    fresh.unclosed = done.unclosed;
    done = doneFrom(data, q, 0, fresh);
    known = true;
  }
  if (!done.closed || done.unclosed) return false;
  // The converted text's last line is the context the later text is read
  // in: code below it is indented from its list marker. Indented as code
  // or quoted itself, it is read again with what follows.
  int lineStart = done.lastLineStart;
  if (lineStart < 0 || lineStart >= q) return false;
  int blanks = 0;
  while (lineStart + blanks < q && data[lineStart + blanks] == ' ') blanks++;
  if (blanks >= codeBlockIndent || lineStart + blanks >= q || data[lineStart + blanks] == '>') return false;
  int contextEnd = lineStart + blanks;
  while (contextEnd < q && (listMarkerColumns(data + contextEnd, q - contextEnd) > 0 || data[contextEnd] == ' '))
    contextEnd += data[contextEnd] == ' ' ? 1 : listMarkerColumns(data + contextEnd, q - contextEnd);
  if (contextEnd >= q || computeIndentExcludingListMarkers(data + lineStart, q - lineStart) != contextEnd - lineStart)
    return false;
  int firstLineEnd = from;
  if (!paragraph)
  {
    // Going on in the line, or on the next line: as words of a paragraph
    // of plain text, when the line starts with one, no earlier text of its
    // paragraph pairs with the later text, nothing of the later text reads
    // the line as a header or a table row, and the line does not end a
    // quote (whose closing tags stand where nothing follows it).
    char first = data[contextEnd];
    bool plainLine = isIdChar(first) || first == '<' || isMarker(first) || (uchar)first >= 0x80;
    if (!plainLine || !done.paraPlain || done.inlineOpen || done.unclosed) return false;
    int lineEnd = q;
    while (lineEnd - 8 > lineStart && qstrncmp(data + lineEnd - 8, "@_fakenl", 8) == 0) lineEnd -= 8;
    if (lineEnd - 13 >= lineStart && qstrncmp(data + lineEnd - 13, "</blockquote>", 13) == 0) return false;
    bool nextLine = data[q] == '\n';
    int laterStart = nextLine ? q + 1 : q;
    from = q;
    firstLineEnd = laterStart;
    while (firstLineEnd < size && data[firstLineEnd] != '\n') firstLineEnd++;
    if (memchr(data + q, '\t', (size_t)(firstLineEnd - q)) || memchr(data + q, '|', (size_t)(size - q))) return false;
    if (nextLine && isHeaderline(data + laterStart, size - laterStart) > 0) return false;
    if (firstLineEnd < size && isHeaderline(data + firstLineEnd + 1, size - firstLineEnd - 1) > 0) return false;
    if (nextLine) firstLineEnd = q; // its first line is one of the later lines below
  }
  // A quote in the later text would read on from the list items before it.
  for (int k = firstLineEnd; k < size; k++)
  {
    if (data[k] != '\n') continue;
    int j = k + 1;
    while (j < size && (data[j] == ' ' || data[j] == '\t')) j++;
    if (j < size && data[j] == '>') return false;
  }
  if (firstLineEnd < size && leastColumn(data + firstLineEnd + 1, size - firstLineEnd - 1) < done.indent) return false;
  // The context line keeps what the passes read of the last line: its
  // indentation and list marker.
  QCString context(data + lineStart, (uint)(contextEnd - lineStart));
  context += "x";
  QCString converted = convertMarkdown(fileName, e, context + input.mid((uint)from), done.indent);
  // link definitions would reach back into the converted text
  if (g_linkRefs.count() > 0) return false;
  if (qstrncmp(converted.data(), context.data(), context.length()) != 0 || converted.at(context.length()) != data[from])
    return false;
  done.inlineOpen = g_inlineEnd.open;
  done.unclosed = g_inlineEnd.unclosed;
  // the converted text stays; the later text's conversion takes its place
  const QCString &later = converted;
  text.truncate((uint)from);
  text.appendBytes(later.data() + context.length(), later.length() - context.length());
  return true;
}

QCString extractPageTitle(QCString &docs, QCString &id)
{
  QCString title;
  const char *data = docs.data();
  if (data == 0) return title;
  int size = (int)docs.length() + 1; // the terminating zero counts
  int ln = 0;
  int i = 0;
  while (i < size && (data[i] == ' ' || data[i] == '\n'))
  {
    if (data[i] == '\n') ln++;
    i++;
  }
  if (i >= size - 1) return title;
  int end1 = i + 1;
  while (end1 < size && data[end1 - 1] != '\n') end1++;
  QCString lead;
  lead.fill('\n', (uint)ln);
  if (end1 < size)
  {
    int end2 = end1 + 1;
    while (end2 < size && data[end2 - 1] != '\n') end2++;
    if (isHeaderline(data + end1, size - end1))
    {
      convertStringFragment(title, data + i, end1 - i - 1);
      // the title line and the underline become the page command line and
      // one empty line, so line numbers stay
      QCString lns;
      lns.fill('\n', (uint)ln + 1);
      docs = lns + docs.mid((uint)end2);
      id = extractTitleId(title);
      return title;
    }
  }
  if (isAtxHeader(data + i, end1 - i, title, id) > 0)
  {
    // the page command line stands in for the title line; the empty lines
    // above it stay
    docs = lead + docs.mid((uint)end1);
  }
  return title;
}

namespace
{

Entry *newMarkdownEntry()
{
  Entry *e = new Entry;
  e->lang = SrcLangExt_Markdown;
  return e;
}

// The path of `fileName` relative to STRIP_FROM_PATH, without the
// extension of its last component.
QCString markdownBaseName(const char *fileName)
{
  QCString path = stripFromPath(QFileInfo(QString::fromUtf8(fileName)).absFilePath().utf8());
  int dot = path.findRev('.');
  if (dot != -1 && dot > path.findRev('/')) path = path.left((uint)dot);
  return path;
}

// The path as a page name: blanks, "/" and every other character that a
// page name cannot hold ("it's.md") become "_", so that the name is read
// back whole and nothing of it spills into the title.
QCString markdownPageId(const QCString &path)
{
  QCString id = path;
  for (uint i = 0; i < id.length(); i++)
  {
    unsigned char c = (unsigned char)id.at(i);
    if (!(isalnum(c) || c >= 0x80 || strchr("_-+@&#.", c))) id.at(i) = '_';
  }
  return id;
}

ParserInterface *cppParser(ParserInterface *self)
{
  if (Lumenta::parserManager == 0) return 0;
  ParserInterface *p = Lumenta::parserManager->getParser("*.cpp");
  return p == self ? 0 : p;
}

// The first "<!--" of a page's text, outside code, that no "-->" after it
// closes, or -1. The comment scanner would drop the rest of the page with
// it.
int unclosedHtmlComment(const char *data, int size)
{
  int lastClose = -1;
  for (const char *p = data; (p = strstr(p, "-->")) != 0; p++) lastClose = (int)(p - data);
  // most pages have no opener past the last closer: nothing to follow
  if (strstr(data + lastClose + 1, "<!--") == 0) return -1;
  int fence = 0;       // the tildes of the open fence, 0: none
  int noTickUntil = 0; // the line end that no backtick before it closes
  for (int i = 0; i < size; i++)
  {
    if (i == 0 || data[i - 1] == '\n')
    {
      int j = i;
      while (j < size && data[j] == ' ') j++;
      int tildes = 0;
      while (j + tildes < size && data[j + tildes] == '~') tildes++;
      if (tildes >= 3 && (fence == 0 || tildes == fence)) fence = fence == 0 ? tildes : 0;
    }
    char c = data[i];
    if (fence > 0) continue;
    if (c == '`' && i >= noTickUntil)
    {
      int j = i + 1;
      while (j < size && data[j] != '`' && data[j] != '\n') j++;
      if (j < size && data[j] == '`')
        i = j;
      else
        noTickUntil = j;
    }
    else if (isMarker(c))
    {
      int cmd = isBlockCommand(data + i, i, size - i);
      if (cmd < 0) continue;
      int end = findBlockEnd(data, size, i + 1, cmd);
      if (end < 0) return -1; // the rest is the block's
      i = end + closerLength(cmd);
    }
    else if (c == '<' && i > lastClose && qstrncmp(data + i, "<!--", 4) == 0)
    {
      return i;
    }
  }
  return -1;
}

} // namespace

void MarkdownFileParser::parseInput(const char *fileName, const char *fileBuf, Entry *root, bool, QStrList &)
{
  groupEnterFile(fileName, 1);
  Entry *current = newMarkdownEntry();
  current->fileName = fileName;
  current->docFile = fileName;
  current->docLine = 1;

  int len = fileBuf ? (int)qstrlen(fileBuf) : 0;
  // An HTML comment left open is written as text, so that it costs itself
  // and not the rest of the page.
  QCString mended;
  int open = fileBuf ? unclosedHtmlComment(fileBuf, len) : -1;
  if (open >= 0)
  {
    mended = QCString(fileBuf, (uint)open) + "&lt;!\\-\\-" + (fileBuf + open + 4);
    int line = 1;
    for (int i = 0; i < open; i++) line += fileBuf[i] == '\n';
    warn(fileName, line, "HTML comment not closed; its \"<!--\" is kept as text");
    fileBuf = mended.data();
    len = (int)mended.length();
  }
  BufStr input(len + 1);
  BufStr output(len + 1024);
  input.addArray(fileBuf ? fileBuf : "", len);
  convertCppComments(&input, &output, fileName); // the whole file is one comment
  output.addChar(0);
  QCString docs = output.data();

  QCString id;
  uint lengthWithTitle = docs.length();
  QCString title = extractPageTitle(docs, id).stripWhiteSpace();
  // The page command line stands in for a title line taken from the text;
  // without one it is a line of its own, which the count must skip.
  bool titleLine = docs.length() != lengthWithTitle;
  QFileInfo fi(QString::fromUtf8(fileName));
  QCString fn = fi.fileName().utf8();
  QCString titleFn = fn;
  int firstDot = titleFn.find('.');
  if (firstDot != -1) titleFn = titleFn.left((uint)firstDot);
  if (id.isEmpty())
  {
    id = "md_" + markdownPageId(markdownBaseName(fileName));
  }
  if (title.isEmpty()) title = titleFn;

  const QCString &mdfileAsMainPage = options().USE_MDFILE_AS_MAINPAGE;
  if (!mdfileAsMainPage.isEmpty() && fn == mdfileAsMainPage)
    docs.prepend("@mainpage\n");
  else if (id == "mainpage" || id == "index")
    docs.prepend("@mainpage " + title + "\n");
  else
    docs.prepend("@page " + id + " " + title + "\n");

  bool markdownEnabled = Lumenta::markdownSupport;
  Lumenta::markdownSupport = TRUE; // a Markdown file is Markdown whatever the option says
  bool needsEntry = false;
  int lineNr = titleLine ? 1 : 0;
  current->docLine = lineNr;
  int position = 0;
  Protection prot = Public;
  QCString name = fileName;
  while (parseCommentBlock(this, current, docs, name, lineNr, FALSE, FALSE, FALSE, prot, position, needsEntry))
  {
    if (needsEntry)
    {
      QCString docFile = current->docFile;
      root->addSubEntry(current);
      current = newMarkdownEntry();
      current->docFile = docFile;
      current->docLine = lineNr;
    }
  }
  if (needsEntry)
    root->addSubEntry(current);
  else
    delete current; // nothing was documented in it
  groupLeaveFile(fileName, lineNr);
  Lumenta::markdownSupport = markdownEnabled;
}

void MarkdownFileParser::parseCode(CodeOutputInterface &codeOutIntf, const char *scopeName, const QCString &input,
                                   bool isExampleBlock, const char *exampleName, FileDef *fileDef, int startLine,
                                   int endLine, bool inlineFragment, MemberDef *memberDef, bool showLineNumbers,
                                   Definition *searchCtx)
{
  if (ParserInterface *p = cppParser(this))
    p->parseCode(codeOutIntf, scopeName, input, isExampleBlock, exampleName, fileDef, startLine, endLine,
                 inlineFragment, memberDef, showLineNumbers, searchCtx);
}

void MarkdownFileParser::resetCodeParserState()
{
  if (ParserInterface *p = cppParser(this)) p->resetCodeParserState();
}

void MarkdownFileParser::parsePrototype(const char *text)
{
  if (ParserInterface *p = cppParser(this)) p->parsePrototype(text);
}

void setMarkdownSearchShortcuts(bool on) { g_shortcuts = on; }
