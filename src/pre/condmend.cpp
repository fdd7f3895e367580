#include "pre/condmend.h"

#include <algorithm>
#include <cstring>
#include <string_view>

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

// The bytes at which the walk of a line's rest must look closer.
struct StopTable
{
  bool stop[256];
};

constexpr StopTable makeStops()
{
  StopTable t{};
  for (unsigned char c : {'\n', '\\', '/', '"', '\''}) t.stop[c] = true;
  return t;
}

constexpr StopTable k_stops = makeStops();

bool startsToken(char c)
{
  return k_stops.stop[(unsigned char)c];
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

// One reading of a file's directive lines as a compiler sees them: comments
// hide what they span, strings end with their line. With `mend`, the slips
// that hide directives are read away: a comment that hides conditional
// directives and runs into another comment's opener ends where it began, and
// a bracket or quote before a conditional directive is passed over.
class DirectiveWalk
{
public:
  DirectiveWalk(const char *text, size_t len, bool mend) : m_t(text), m_n(len), m_mend(mend) {}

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
  bool m_mend;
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
    while (m_p < m_n && isBlank(m_t[m_p])) m_p++;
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
    if (m_mend && strayBeforeConditional())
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
    char next = at(m_p);
    bool openerFollows = next == ' ' || next == '\t' || next == '(' || next == '!';
    if ((name == "if" || name == "ifdef" || name == "ifndef") && openerFollows) return Directive::Open;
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
    while (m_p < m_n)
    {
      char c = m_t[m_p];
      if (c == '\n')
      {
        m_p++;
        m_line++;
        return;
      }
      if (c == '\\' && (at(m_p + 1) == '\n' || (at(m_p + 1) == '\r' && at(m_p + 2) == '\n')))
      {
        m_p += at(m_p + 1) == '\n' ? 2 : 3;
        m_line++;
      }
      else if (c == '/' && at(m_p + 1) == '*')
      {
        blockComment();
      }
      else if (c == '/' && at(m_p + 1) == '/')
      {
        const void *nl = memchr(m_t + m_p, '\n', m_n - m_p);
        m_p = nl ? (size_t)((const char *)nl - m_t) : m_n;
      }
      else if (c == '"')
      {
        stringLiteral();
      }
      else if (c == '\'')
      {
        charLiteral();
      }
      else
      {
        // most of a file is text none of the above starts: pass it in one go
        for (m_p++; m_p < m_n && !startsToken(m_t[m_p]);) m_p++;
      }
    }
  }

  void stringLiteral()
  {
    for (m_p++; m_p < m_n; m_p++)
    {
      char c = m_t[m_p];
      if (c == '"' || c == '\n')
      {
        if (c == '"') m_p++;
        return;
      }
      if (c == '\\' && m_p + 1 < m_n)
      {
        m_p++;
        if (m_t[m_p] == '\n') m_line++;
      }
    }
  }

  // a literal as the preprocessor knows one; any other quote is a character
  void charLiteral()
  {
    size_t q = m_p + 1;
    if (at(q) == '\\')
    {
      size_t d = q + 1;
      while (d < q + 4 && at(d) >= '0' && at(d) <= '7') d++;
      if (d == q + 1 && at(d) != '\n' && d < m_n) d++;
      if (d > q + 1 && at(d) == '\'')
      {
        m_p = d + 1;
        return;
      }
    }
    else if (at(q) != '\'' && at(q) != '\n' && at(q + 1) == '\'' && q < m_n)
    {
      m_p = q + 2;
      return;
    }
    m_p++;
  }

  void blockComment()
  {
    size_t body = m_p + 2;
    size_t close = std::string_view(m_t, m_n).find("*/", body);
    size_t end = close == std::string_view::npos ? m_n : close;
    const void *nl = end > body ? memchr(m_t + body, '\n', end - body) : 0;
    if (m_mend && nl && hidesConditionalsIntoComment((size_t)((const char *)nl - m_t), end))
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

} // namespace

bool CondMends::holds(const std::vector<int> &lines, int line)
{
  return std::binary_search(lines.begin(), lines.end(), line);
}

bool isEndifSlip(const char *name, size_t len)
{
  // a cut short "#endif", or one slip of the pen from it
  return (len > 0 && len < 5 && strncmp(name, "endif", len) == 0) || isOneSlipFrom(name, (int)len, "endif");
}

CondMends findCondMends(const char *text, size_t len)
{
  CondMends mends;
  DirectiveWalk plain(text, len, false);
  plain.run();
  if (plain.depth() == 0 && !plain.closedNothing) return mends;
  DirectiveWalk mended(text, len, true);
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
