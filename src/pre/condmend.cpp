#include "pre/condmend.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "util/misspelling.h"

namespace
{

bool isBlank(char c)
{
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

bool isIdChar(char c)
{
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Which of the sixteen bytes from `p` on are among `Bytes`, one bit each.
template <char... Bytes>
unsigned bytesIn(const char *p)
{
#if defined(__SSE2__)
  __m128i v = _mm_loadu_si128((const __m128i *)p);
  __m128i hit = _mm_setzero_si128();
  ((hit = _mm_or_si128(hit, _mm_cmpeq_epi8(v, _mm_set1_epi8(Bytes)))), ...);
  return (unsigned)_mm_movemask_epi8(hit);
#else
  unsigned bits = 0;
  for (int i = 0; i < 16; i++)
    if (((p[i] == Bytes) || ...)) bits |= 1u << i;
  return bits;
#endif
}

// The first of the bytes `Bytes` from `p` on, or `end`. Most of a file
// holds none of the bytes a reader must look at, so it is passed sixteen
// bytes at a time.
template <char... Bytes>
const char *findFirstOf(const char *p, const char *end)
{
  for (; end - p >= 16; p += 16)
    if (unsigned bits = bytesIn<Bytes...>(p)) return p + __builtin_ctz(bits);
  while (p < end && !((*p == Bytes) || ...)) p++;
  return p;
}

// The next byte from `p` on that may start a token: a line end, a line
// splice, a comment, a string or a character.
const char *nextTokenStart(const char *p, const char *end)
{
  return findFirstOf<'\n', '\\', '/', '"', '\''>(p, end);
}

const char *pastBlanks(const char *p, const char *end)
{
  while (p < end && isBlank(*p)) p++;
  return p;
}

// what may follow the name of an #ifdef or #ifndef that opens a conditional
bool opensAfter(char next)
{
  return next == ' ' || next == '\t' || next == '(' || next == '!';
}

// what may follow "if": any byte that ends the name, but the line's end
bool ifOpensAfter(char next)
{
  return next != '\0' && next != '\r' && next != '\n' && !isIdChar(next);
}

bool endsName(char next)
{
  return !isIdChar(next);
}

bool isOpener(std::string_view name, char next)
{
  return name == "if" ? ifOpensAfter(next) : (name == "ifdef" || name == "ifndef") && opensAfter(next);
}

bool isConditionalName(std::string_view name)
{
  return name == "if" || name == "ifdef" || name == "ifndef" || name == "elif" || name == "else" || name == "endif";
}

enum class Directive
{
  Other,
  Open,
  Close,
  Branch, // #else or #elif
  EndifSlip
};

// A conditional open at some point of the walk.
struct OpenConditional
{
  int line;
  // the first blank line directly inside it after its last #else or #elif:
  // where a lost #endif most likely stood
  int blank = 0;
};

struct Candidate
{
  int line;
  bool endif; // else an opener repeated
};

// The pieces of a line's rest that a compiler reads as one token, each from
// its first byte `p` to the byte after it, in the text up to `end`.
struct Tokens
{
  const char *end;

  char at(const char *q) const { return q < end ? *q : '\0'; }

  // a line splice, or a backslash
  const char *afterBackslash(const char *p) const
  {
    return p + (at(p + 1) == '\n' ? 2 : at(p + 1) == '\r' && at(p + 2) == '\n' ? 3 : 1);
  }

  // the first "*/" from `body` on, or 0: its '/' with a '*' before it
  const char *commentCloser(const char *body) const
  {
    for (const char *q = body + 1; q < end; q++)
    {
      q = (const char *)memchr(q, '/', (size_t)(end - q));
      if (!q) break;
      if (q[-1] == '*') return q - 1;
    }
    return 0;
  }

  // a comment, to its line end for one that runs to it, or a slash
  const char *afterSlash(const char *p) const
  {
    if (at(p + 1) == '/')
    {
      const void *nl = memchr(p, '\n', (size_t)(end - p));
      return nl ? (const char *)nl : end;
    }
    if (at(p + 1) != '*') return p + 1;
    const char *closer = commentCloser(p + 2);
    return closer ? closer + 2 : end;
  }

  // a string, which ends with its line
  const char *afterString(const char *p) const
  {
    for (p++; p < end; p++)
    {
      if (*p == '"') return p + 1;
      if (*p == '\n') return p;
      if (*p == '\\' && p + 1 < end) p++;
    }
    return p;
  }

  // a literal as the preprocessor knows one; any other quote is a character
  const char *afterQuote(const char *p) const
  {
    const char *q = p + 1;
    if (at(q) == '\\')
    {
      const char *d = q + 1;
      while (d < q + 4 && at(d) >= '0' && at(d) <= '7') d++;
      if (d == q + 1 && at(d) != '\n' && d < end) d++;
      if (d > q + 1 && at(d) == '\'') return d + 1;
    }
    else if (at(q) != '\'' && at(q) != '\n' && at(q + 1) == '\'' && q < end)
    {
      return q + 2;
    }
    return p + 1;
  }

  // the rest of a logical line from `p`, its line end included
  const char *restOfLine(const char *p) const
  {
    for (;;)
    {
      p = nextTokenStart(p, end);
      if (p >= end) return end;
      char c = *p;
      if (c == '\n') return p + 1;
      if (c == '\\')
        p = afterBackslash(p);
      else if (c == '/')
        p = afterSlash(p);
      else if (c == '"')
        p = afterString(p);
      else
        p = afterQuote(p);
    }
  }
};

// Whether a file's conditionals balance, read as a compiler reads its
// directive lines: comments hide what they span, strings end with their
// line. Most files balance, and a header is asked again for each input that
// reads it, so this is one lean pass that keeps no lines. It stops at line
// ends, at '#' and where a comment or a line splice may start; a quote
// matters only where one of the last two follows it on its line, and then
// that line's rest is read token by token.
class BalanceCheck
{
public:
  BalanceCheck(const char *text, size_t len) : m_tokens{text + len}, m_code(text), m_lineStart(text) {}

  bool run()
  {
    const char *p = m_code, *end = m_tokens.end;
    while (!m_closedNothing && p < end)
    {
      // the stops among the next sixteen bytes, in turn, up to one that
      // moves the reading on; or, near the end, the next stop
      const char *base = p;
      unsigned stops = end - p >= 16 ? stopsIn(p) : 1;
      if (end - p < 16 && (base = nextStop(p, end)) >= end) break;
      const char *next = 0;
      for (; stops && !next; stops &= stops - 1) next = atStop(base + __builtin_ctz(stops));
      p = next ? next : end - p >= 16 ? p + 16 : base + 1;
    }
    return m_depth == 0 && !m_closedNothing;
  }

private:
  Tokens m_tokens;
  const char *m_code; // from here the text is code, no string or comment
  const char *m_lineStart; // where the line being read starts, or 0 when it continues another
  int m_depth = 0;
  bool m_closedNothing = false; // an #endif with no conditional open: no balance

  static const char *nextStop(const char *p, const char *end) { return findFirstOf<'\n', '#', '/', '\\'>(p, end); }

  // which of the sixteen bytes from `p` on are stops, one bit each
  static unsigned stopsIn(const char *p) { return bytesIn<'\n', '#', '/', '\\'>(p); }

  // The stop at `s` read; where the reading goes on, or 0 for the next stop.
  const char *atStop(const char *s)
  {
    if (*s == '\n')
    {
      m_code = m_lineStart = s + 1;
      return 0;
    }
    // elsewhere on a line a '#' may be in a string
    if (*s == '#') return atLineStart(s) ? (m_code = directive(s)) : 0;
    size_t len = (size_t)(s - m_code);
    if (memchr(m_code, '"', len) || memchr(m_code, '\'', len)) return m_code = m_lineStart = m_tokens.restOfLine(m_code);
    const char *after = *s == '\\' ? m_tokens.afterBackslash(s) : m_tokens.afterSlash(s);
    // a line splice, or a comment over a line end, leaves no line start
    if (after - s > 1 && (*s == '\\' || memchr(s, '\n', (size_t)(after - s)))) m_lineStart = 0;
    return m_code = after;
  }

  bool atLineStart(const char *hash) const
  {
    return m_lineStart && pastBlanks(m_lineStart, hash) == hash;
  }

  // whether the directive's name at `name` is `word`, followed by a byte
  // `follows` allows
  template <size_t N>
  bool named(const char *name, const char (&word)[N], bool (*follows)(char)) const
  {
    return (size_t)(m_tokens.end - name) >= N - 1 && memcmp(name, word, N - 1) == 0 && follows(m_tokens.at(name + N - 1));
  }

  // the directive whose '#' is at `hash`; where the code after it starts
  const char *directive(const char *hash)
  {
    m_lineStart = 0;
    const char *name = pastBlanks(hash + 1, m_tokens.end);
    if (named(name, "if", ifOpensAfter) || named(name, "ifdef", opensAfter) || named(name, "ifndef", opensAfter))
    {
      m_depth++;
    }
    else if (named(name, "endif", endsName))
    {
      if (m_depth == 0)
        m_closedNothing = true;
      else
        m_depth--;
    }
    return name; // a name holds no stop and no quote
  }
};

// One reading of a file's directive lines as a compiler sees them, comments
// hiding what they span and strings ending with their line, with the slips
// that hide directives read away: a comment that hides conditional
// directives and runs into another comment's opener ends where it began, and
// a bracket or quote before a conditional directive is passed over.
class DirectiveWalk
{
public:
  DirectiveWalk(const char *text, size_t len) : m_t(text), m_n(len), m_tokens{text + len} {}

  void run()
  {
    while (m_p < m_n) line();
  }

  int depth() const { return (int)m_open.size(); }
  bool closedNothing = false; // an #endif with no conditional open
  std::vector<Candidate> candidates;
  std::vector<int> strayComments;
  std::vector<int> strayPrefixes;

  // Where the one #endif the file lacks most likely stood, or 0. The
  // conditional left open is the one the walk leaves open, except in a
  // header whose guard is left open: the file's last #endif is the guard's,
  // and the conditional it closed in the walk is the one that lost its own.
  int lostEndifLine() const
  {
    if (m_open.size() != 1) return 0;
    bool guardOpen = m_open[0].line == m_guardLine;
    int blank = guardOpen ? m_lastClosed.blank : m_open[0].blank;
    return blank < m_lastTextLine ? blank : 0; // blank lines that end the file end nothing
  }

private:
  const char *m_t;
  size_t m_n;
  Tokens m_tokens;
  size_t m_p = 0;
  int m_line = 1;
  int m_prevOpenLine = 0;
  std::string_view m_prevOpenText;
  std::vector<OpenConditional> m_open;
  OpenConditional m_lastClosed{0};
  bool m_anyDirective = false;
  int m_guardLine = -1; // the line of an #ifndef that is the file's first directive
  int m_lastTextLine = 0;

  char at(size_t i) const { return i < m_n ? m_t[i] : '\0'; }

  void skipBlanks()
  {
    m_p = (size_t)(pastBlanks(m_t + m_p, m_t + m_n) - m_t);
  }

  // the physical line from `start`, without its trailing blanks
  std::string_view lineText(size_t start) const
  {
    const void *nl = memchr(m_t + start, '\n', m_n - start);
    size_t end = nl ? (size_t)((const char *)nl - m_t) : m_n;
    while (end > start && isBlank(m_t[end - 1])) end--;
    return std::string_view(m_t + start, end - start);
  }

  void line()
  {
    size_t start = m_p;
    skipBlanks();
    if (strayBeforeConditional())
    {
      strayPrefixes.push_back(m_line);
      for (m_p++; isBlank(at(m_p));) m_p++;
    }
    if (at(m_p) != '#')
    {
      bool blank = at(m_p) == '\n' || at(m_p) == '\0';
      if (blank && !m_open.empty() && m_open.back().blank == 0) m_open.back().blank = m_line;
      if (!blank) m_lastTextLine = m_line;
      rest();
      return;
    }
    m_lastTextLine = m_line;
    m_p++;
    skipBlanks();
    size_t name = m_p;
    while (m_p < m_n && isIdChar(m_t[m_p])) m_p++;
    std::string_view word(m_t + name, m_p - name);
    if (!m_anyDirective && word == "ifndef") m_guardLine = m_line;
    m_anyDirective = true;
    directive(classify(word), start);
    rest();
  }

  // One stray bracket or quote before a conditional directive, which it
  // turns into a line of code.
  bool strayBeforeConditional() const
  {
    if (!strchr("{}()<>\"'", at(m_p)) || at(m_p) == '\0') return false;
    size_t j = m_p + 1;
    while (isBlank(at(j))) j++;
    if (at(j) != '#') return false;
    for (j++; isBlank(at(j));) j++;
    size_t name = j;
    while (j < m_n && isIdChar(m_t[j])) j++;
    return isConditionalName(std::string_view(m_t + name, j - name));
  }

  Directive classify(std::string_view name) const
  {
    if (isOpener(name, at(m_p))) return Directive::Open;
    if (name == "endif") return Directive::Close;
    if (name == "else" || name == "elif") return Directive::Branch;
    if (isEndifSlip(name.data(), name.size())) return Directive::EndifSlip;
    return Directive::Other;
  }

  void directive(Directive d, size_t start)
  {
    if (d == Directive::Open)
    {
      std::string_view text = lineText(start);
      if (m_prevOpenLine == m_line - 1 && text == m_prevOpenText) candidates.push_back({m_line, false});
      m_prevOpenLine = m_line;
      m_prevOpenText = text;
      m_open.push_back({m_line});
    }
    else if (d == Directive::Close)
    {
      if (m_open.empty())
      {
        closedNothing = true;
        return;
      }
      m_lastClosed = m_open.back();
      m_open.pop_back();
    }
    else if (d == Directive::Branch && !m_open.empty())
    {
      m_open.back().blank = 0;
    }
    else if (d == Directive::EndifSlip && !m_open.empty())
    {
      candidates.push_back({m_line, true});
    }
  }

  // the rest of a logical line, its line end included
  void rest()
  {
    const char *p = m_t + m_p, *end = m_t + m_n;
    while ((p = nextTokenStart(p, end)) < end)
    {
      const char *from = p;
      if (*p == '\n')
      {
        m_p = (size_t)(p + 1 - m_t);
        m_line++;
        return;
      }
      if (*p == '/' && m_tokens.at(p + 1) == '*')
      {
        m_p = (size_t)(p - m_t);
        blockComment();
        p = m_t + m_p;
        continue;
      }
      p = *p == '\\' ? m_tokens.afterBackslash(p) : *p == '/' ? m_tokens.afterSlash(p) : *p == '"' ? m_tokens.afterString(p) : m_tokens.afterQuote(p);
      m_line += (int)std::count(from, p, '\n'); // a line splice, in a string too
    }
    m_p = m_n;
  }

  void blockComment()
  {
    size_t body = m_p + 2;
    const char *closer = m_tokens.commentCloser(m_t + body);
    size_t end = closer ? (size_t)(closer - m_t) : m_n;
    const void *nl = end > body ? memchr(m_t + body, '\n', end - body) : 0;
    if (nl && hidesConditionalsIntoComment((size_t)((const char *)nl - m_t), end))
    {
      strayComments.push_back(m_line);
      m_p = body;
      return;
    }
    m_line += (int)std::count(m_t + m_p, m_t + end, '\n');
    m_p = end < m_n ? end + 2 : m_n;
  }

  // Whether the comment text from its first line end `from` to its closer
  // `to` holds a conditional directive line and another comment's opener.
  bool hidesConditionalsIntoComment(size_t from, size_t to) const
  {
    bool hides = false, opener = false;
    for (size_t i = from; i < to && !(hides && opener); i++)
    {
      if (m_t[i] == '/' && at(i + 1) == '*') opener = true;
      if (m_t[i] != '\n' || hides) continue;
      size_t j = i + 1;
      while (j < to && isBlank(m_t[j])) j++;
      if (j >= to || m_t[j] != '#') continue;
      for (j++; j < to && isBlank(m_t[j]); j++) {}
      size_t name = j;
      while (j < to && isIdChar(m_t[j])) j++;
      hides = isConditionalName(std::string_view(m_t + name, j - name));
    }
    return hides && opener;
  }
};

// The '/' at `p` read after those before it: whether it opens a comment
// inside the comment whose text starts at `body` (0 outside one).
bool openerInComment(const char *p, const char *end, const char *&body)
{
  // a '/' that closes the comment may start another opener
  if (body && p - 1 >= body && p[-1] == '*') body = 0;
  if (p + 1 >= end || p[1] != '*') return false;
  if (body) return true;
  body = p + 2;
  return false;
}

// The start of the line `lines` line ends on from `p`, or 0 where the text
// holds fewer, read sixteen bytes at a time.
const char *afterLineEnds(const char *p, const char *end, int lines)
{
  if (lines <= 0) return p;
  for (; end - p >= 16; p += 16)
    for (unsigned bits = bytesIn<'\n'>(p); bits; bits &= bits - 1)
      if (--lines == 0) return p + __builtin_ctz(bits) + 1;
  for (; p < end; p++)
    if (*p == '\n' && --lines == 0) return p + 1;
  return 0;
}

// The start of line `line` of `text`, or 0 where the text holds no such
// line; `cursor` is moved there.
const char *lineStart(const char *text, size_t len, LineCursor &cursor, int line)
{
  if (line < cursor.line) cursor = LineCursor();
  const char *p = afterLineEnds(text + cursor.pos, text + len, line - cursor.line);
  if (!p) return 0;
  cursor.pos = (size_t)(p - text);
  cursor.line = line;
  return p;
}

// The line from `start` without its line end and trailing blanks.
std::string_view trimmedLine(const char *start, const char *end)
{
  const char *nl = (const char *)memchr(start, '\n', (size_t)(end - start));
  const char *e = nl ? nl : end;
  while (e > start && isBlank(e[-1])) e--;
  return std::string_view(start, (size_t)(e - start));
}

} // namespace

bool CondMends::holds(const std::vector<int> &lines, int line)
{
  return std::binary_search(lines.begin(), lines.end(), line);
}

bool commentHoldsOpener(const char *text, size_t len)
{
  const char *end = text + len;
  const char *body = 0; // the text of the comment open, from its opener's end
  for (const char *p = text; (p = (const char *)memchr(p, '/', (size_t)(end - p))); p++)
    if (openerInComment(p, end, body)) return true;
  return false;
}

bool lineIsBlank(const char *text, size_t len, LineCursor &cursor, int line)
{
  const char *p = lineStart(text, len, cursor, line), *end = text + len;
  if (!p) return true; // no such line: let the mends tell
  p = pastBlanks(p, end);
  return p == end || *p == '\n' || *p == '\0';
}

bool lineRepeatsPrevious(const char *text, size_t len, LineCursor &cursor, int line)
{
  const char *end = text + len;
  // the first line repeats an empty one
  std::string_view before;
  if (line >= 2)
  {
    const char *b = lineStart(text, len, cursor, line - 1);
    if (!b) return true;
    before = trimmedLine(b, end);
  }
  const char *p = lineStart(text, len, cursor, line);
  return !p || trimmedLine(p, end) == before;
}

bool isEndifSlip(const char *name, size_t len)
{
  // a cut short "#endif", or one slip of the pen from it
  return (len > 0 && len < 5 && strncmp(name, "endif", len) == 0) || isOneSlipFrom(name, (int)len, "endif");
}

bool conditionalsBalance(const char *text, size_t len)
{
  return BalanceCheck(text, len).run();
}

CondMends findCondMends(const char *text, size_t len)
{
  CondMends mends;
  if (conditionalsBalance(text, len)) return mends;
  DirectiveWalk mended(text, len);
  mended.run();
  mends.commentLines = mended.strayComments;
  mends.prefixLines = mended.strayPrefixes;
  // the first slips in the file are read as what the conditionals lack
  int lacking = mended.depth();
  for (const Candidate &c : mended.candidates)
  {
    if (lacking <= 0) break;
    (c.endif ? mends.endifLines : mends.repeatLines).push_back(c.line);
    lacking--;
  }
  // no slip to mend: the section ends where its #endif most likely stood
  int lost = mended.candidates.empty() ? mended.lostEndifLine() : 0;
  if (lost > 0) mends.blankEndifLines.push_back(lost);
  return mends;
}
