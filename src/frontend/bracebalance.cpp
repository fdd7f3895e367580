#include "frontend/bracebalance.h"
#include "pre/commentslip.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

namespace
{

struct Brace
{
  size_t pos;
  int line;
  bool open;
  bool first; // nothing but blanks before it on its line
  bool last;  // nothing but blanks after it on its line
  bool onWord; // a name runs into it, it follows a '}' or ';' on its line, or it or the lone '{' of the line before
               // repeats the other: more often a slip's brace than a block's
  bool suspect; // a brace that stands where no block opens or closes ("};{", "}private:", "private:}", "{{" or
                // "};}" ending a line, a "{" ending a line of a list the next line closes, a "{}" before
                // deeper lines, one before a directive, where the
                // preprocessor leaves what stood before a macro's name) or ends a line that repeats the one
                // before it: tried first and even where its pair looks sound, since the pairs it shifts may all
                // line up
  bool onName;  // a '{' that runs into a name and is not closed on its line ("{private:"): tried too, after the
                // '}' that close nothing
  bool twin = false; // a lone '{' with another on the line before or after: tried too, as either may be the slip's
  bool listEnd = false; // a '}' after the '}' of a line that starts with '{' ("{a, b}};"): the last row of an
                        // initializer and the end of its list, deeper than the list's '{' by its style
  bool scope = false;   // a '{' that opens a namespace
  size_t headPos = 0;   // of a namespace's '{': where the text of its "namespace" line starts
  bool semicolon = false; // a '}' with a ';' after it ("};"), which ends a declaration, not a namespace
  bool afterStatement = false; // a '}' first on its line right after a deeper statement ("  return x;"), which
                               // ends a body, not a namespace whose text is not indented
  bool flat = false;            // a '{' whose next line of code is not deeper than its own
  bool namespaceLine = false;   // a '{' on a line that names "namespace", or after one it starts
  bool endsNamespace = false;   // a '}' with a comment after it that names "namespace" ("} // namespace
                                // detail"): its writer says what it closes
};

// `w` as loaded from memory, with its first byte lowest.
inline uint64_t le64(uint64_t w)
{
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  return __builtin_bswap64(w);
#else
  return w;
#endif
}

// Whether a line's text is an access label ("protected:"), which stands in
// a class at the class's own indentation.
bool isAccessLabel(std::string_view text)
{
  for (std::string_view word : {"public", "protected", "private"})
  {
    if (text.compare(0, word.size(), word) != 0) continue;
    size_t k = text.find_first_not_of(" \t", word.size());
    return k != std::string_view::npos && text[k] == ':' && k + 1 == text.size();
  }
  return false;
}

bool isNameChar(char c)
{
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether `t` holds the word "namespace".
bool namesNamespace(std::string_view t)
{
  for (size_t k = t.find("namespace"); k != std::string_view::npos; k = t.find("namespace", k + 1))
    if ((k == 0 || !isNameChar(t[k - 1])) && (k + 9 >= t.size() || !isNameChar(t[k + 9]))) return true;
  return false;
}

// Per line: its indentation and whether it starts in code (not inside a
// comment or a string that began on an earlier line).
struct LineInfo
{
  int indent = -1; // -1: a blank line
  size_t textPos = 0;
  bool code = true;
  char lastChar = 0;   // its last character that is not a blank
  int stmtIndent = -1; // the indentation of the line its statement starts on
};

// The characters the reading stops at; all others are stepped over. Line
// ends matter only to the reading that records lines.
struct SpecialChars
{
  bool is[256];
  constexpr SpecialChars(bool lineEnds) : is()
  {
    for (unsigned char c : {'/', '"', '\'', '{', '}'}) is[c] = true;
    is[(unsigned char)'\n'] = lineEnds;
  }
};
constexpr SpecialChars k_special(true);
constexpr SpecialChars k_specialNoLineEnds(false);

constexpr uint64_t k_ones = 0x0101010101010101ull;
constexpr uint64_t k_highs = 0x8080808080808080ull;

// The high bit of each byte of `w` that is `c` (of a zero byte of w ^ c).
// A byte after a true match may be marked too, so only the lowest mark is
// sure: it is the first byte that is `c`.
inline uint64_t bytesEqualTo(uint64_t w, unsigned char c)
{
  uint64_t x = w ^ (k_ones * c);
  return (x - k_ones) & ~x & k_highs;
}

// The first character at or after `p` (before `end`) that the reading stops
// at, or `end`. The text is taken eight characters at a time, in the order
// they stand in memory.
template <bool lineEnds> const char *skipPlain(const char *p, const char *end)
{
  for (; end - p >= 8; p += 8)
  {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    w = le64(w);
    uint64_t hit = bytesEqualTo(w, '/') | bytesEqualTo(w, '"') | bytesEqualTo(w, '\'') | bytesEqualTo(w, '{') |
                   bytesEqualTo(w, '}');
    if (lineEnds) hit |= bytesEqualTo(w, '\n');
    if (hit) return p + __builtin_ctzll(hit) / 8;
  }
  const SpecialChars &stop = lineEnds ? k_special : k_specialNoLineEnds;
  while (p < end && !stop.is[(unsigned char)*p]) ++p;
  return p;
}

class BraceReader
{
public:
  BraceReader(std::string_view text, const BraceSyntax &syntax) : m_t(text), m_syn(syntax) {}

  std::string_view text() const { return m_t; }

  // Whether the braces pair up and every comment closes where it should: the usual case,
  // told by one pass that keeps nothing.
  bool pairsUp()
  {
    m_record = false;
    readLiterals();
    return m_depth == 0 && !m_underflow && openComments.empty() && openStrings.empty();
  }

  void read()
  {
    m_record = true;
    m_line = 1;
    openComments.clear();
    openCommentLines.clear();
    openCommentInner.clear();
    openStrings.clear();
    openStringLines.clear();
    m_noCommentEndFrom = std::string::npos;
    readLines();
    readLiterals();
    markStatements();
    markClosersAfterStatements();
    markEmptyPairs();
    markBracesBeforeBaseClause();
  }

private:
  // A line that goes on with the statement of the line before (a long
  // argument list before its '{') stands at that statement's indentation.
  void markStatements()
  {
    int prev = 0;
    for (size_t l = 1; l < lines.size(); ++l)
    {
      LineInfo &li = lines[l];
      if (li.indent < 0) continue;
      li.stmtIndent = li.indent;
      if (prev && li.code && !std::strchr(";{}/:", lines[prev].lastChar)) li.stmtIndent = lines[prev].stmtIndent;
      if (li.code) prev = (int)l;
    }
  }

  // See Brace::afterStatement (the code line before holds no brace and
  // ends with ';', deeper than the '}') and Brace::flat.
  void markClosersAfterStatements()
  {
    for (Brace &c : braces)
    {
      if (c.open)
      {
        for (size_t l = c.line + 1; l + 1 < lines.size(); ++l)
        {
          if (lines[l].indent < 0 || !lines[l].code || startsAside(lines[l])) continue;
          c.flat = lines[l].indent <= lines[c.line].indent;
          break;
        }
        continue;
      }
      if (!c.first) continue;
      for (int l = c.line - 1; l >= 1; --l)
      {
        const LineInfo &li = lines[l];
        if (li.indent < 0 || !li.code || startsAside(li)) continue;
        std::string_view text = lineText(li);
        c.afterStatement = li.stmtIndent > lines[c.line].indent && li.lastChar == ';' &&
                           text.find_first_of("{}") == std::string_view::npos;
        break;
      }
    }
  }

  // A line's lone "{}" after which the lines go on deeper than its own
  // closed the block they are in too early: its '}' is more likely the
  // slip's than a '}' at the block's end.
  void markEmptyPairs()
  {
    for (size_t k = 1; k < braces.size(); ++k)
    {
      Brace &c = braces[k];
      const Brace &o = braces[k - 1];
      if (c.open || !o.open || !o.first || o.line != c.line || !blanksBetween(o.pos + 1, c.pos)) continue;
      // So is the '}' of a "{}" that starts a line whose code goes on to a
      // '}' at its end ("{} return x; }"): that one closes the "{".
      if (!c.last)
      {
        const Brace *n = k + 1 < braces.size() ? &braces[k + 1] : 0;
        c.suspect = n && !n->open && n->line == c.line && n->last;
        continue;
      }
      int indent = lines[c.line].indent;
      for (size_t l = c.line + 1; l + 1 < lines.size(); ++l)
      {
        if (lines[l].indent < 0 || !lines[l].code || startsAside(lines[l])) continue;
        c.suspect = lines[l].indent > indent;
        break;
      }
      // One alone on its line where its block's '}' should stand, after the
      // block's deeper statements, is that '}' with a slip's '{' before it.
      for (int l = c.line - 1; l >= 1 && !c.suspect; --l)
      {
        if (lines[l].indent < 0 || !lines[l].code || startsAside(lines[l])) continue;
        bool lone = lines[l].stmtIndent > indent && lineText(lines[c.line]).size() == 2;
        if (lone) braces[k - 1].suspect = braces[k - 1].onWord = true;
        break;
      }
    }
  }

  // A '{' that ends a head whose base clause goes on over the lines after
  // it to a '{' of its own ("class C(int x) {\n  : B(x)\n{"), or stands
  // inside that clause ("  : {B(x)\n{"), is a slip's: closing its block
  // before that '{' would leave the body headless.
  void markBracesBeforeBaseClause()
  {
    for (Brace &b : braces)
    {
      if (!b.open || b.first) continue;
      // inside a clause's line: nothing after it may end the clause there
      bool clause = !b.last;
      if (clause)
      {
        std::string_view text = lineText(lines[b.line]);
        std::string_view rest = m_t.substr(b.pos + 1, lineEnd(b.pos) - b.pos - 1);
        if ((text[0] != ':' && text[0] != ',') || rest.find_first_of("{};/") != std::string_view::npos) continue;
      }
      for (size_t l = b.line + 1; l + 1 < lines.size(); ++l)
      {
        const LineInfo &li = lines[l];
        if (li.indent < 0 || !li.code || startsAside(li)) continue;
        std::string_view text = lineText(li);
        // (a head's '{' over the lone '{' of its body, at the head's own
        // indentation, is as much a slip's: "int f(){\n{")
        if (text[0] == '{' && (clause || (b.last && li.indent == lines[b.line].indent && text.size() == 1)))
        {
          b.suspect = true;
          break;
        }
        if (text[0] != ':' && text[0] != ',') break;
        if (text.find_first_of("{};") != std::string_view::npos)
        {
          b.suspect = text.back() == '{' && text.find_first_of("};") == std::string_view::npos &&
                      text.find('{') + 1 == text.size();
          break;
        }
        clause = true;
      }
    }
  }

  bool blanksBetween(size_t from, size_t to) const
  {
    for (size_t k = from; k < to; ++k)
      if (m_t[k] != ' ' && m_t[k] != '\t') return false;
    return true;
  }

  void readLiterals()
  {
    size_t n = m_t.size();
    size_t i = 0;
    while (i < n)
    {
      char c = m_t[i];
      if (c == '\n') { ++m_line; ++i; }
      else if (c == '/' && i + 1 < n && m_t[i + 1] == '/') i = lineEnd(i);
      else if (c == '/' && i + 1 < n && m_t[i + 1] == '*') i = skipBlockComment(i);
      else if (c == '"') i = skipString(i);
      else if (c == '\'') i = skipCharLiteral(i);
      else if (c == '{' || c == '}')
      {
        addBrace(i, c == '{');
        ++i;
      }
      else ++i;
      // Most text is none of these: step over it in one go.
      const char *p = m_t.data() + std::min(i, n), *end = m_t.data() + n;
      p = m_record ? skipPlain<true>(p, end) : skipPlain<false>(p, end);
      i = (size_t)(p - m_t.data());
    }
  }

public:
  // Whether a line starts with a comment or a directive, which stand at any
  // indentation.
  bool startsAside(const LineInfo &li) const
  {
    return m_t[li.textPos] == '#' || m_t.compare(li.textPos, 2, "//") == 0 || m_t.compare(li.textPos, 2, "/*") == 0;
  }

  // The text of a line, without its indentation and trailing blanks.
  std::string_view lineText(const LineInfo &li) const
  {
    size_t e = lineEnd(li.textPos);
    while (e > li.textPos && (m_t[e - 1] == ' ' || m_t[e - 1] == '\t' || m_t[e - 1] == '\r')) --e;
    return m_t.substr(li.textPos, e - li.textPos);
  }

  std::vector<Brace> braces;
  std::vector<LineInfo> lines; // index: line number
  std::vector<size_t> openComments;
  std::vector<int> openCommentLines;
  std::vector<int> openCommentInner; // the line of the opener inside it, or 0: never closed
  std::vector<size_t> openStrings;   // quotes that open no string: see skipString
  std::vector<int> openStringLines;

private:
  void readLines()
  {
    lines.assign(2, LineInfo());
    size_t n = m_t.size();
    size_t start = 0;
    while (start <= n)
    {
      int col = 0;
      size_t i = start;
      for (; i < n && (m_t[i] == ' ' || m_t[i] == '\t' || m_t[i] == '\r'); ++i)
        col = m_t[i] == '\t' ? col + m_syn.tabSize - col % m_syn.tabSize : col + 1;
      LineInfo li;
      if (i < n && m_t[i] != '\n')
      {
        li.indent = col;
        li.textPos = i;
      }
      size_t e = m_t.find('\n', start);
      size_t end = e == std::string::npos ? n : e;
      while (end > i && (m_t[end - 1] == ' ' || m_t[end - 1] == '\t' || m_t[end - 1] == '\r')) --end;
      if (li.indent >= 0) li.lastChar = m_t[i] == '#' ? ';' : m_t[end - 1];
      lines.back() = li;
      if (e == std::string::npos) break;
      start = e + 1;
      lines.push_back(LineInfo());
    }
    lines.push_back(LineInfo());
  }

  // Whether the '{' at `pos` comes right after a '}' or a ';' on its line
  // ("}{", "f();{"): no block opens so.
  bool followsEnd(size_t pos) const { return std::strchr("};", charBefore(pos)) != nullptr; }

  // Whether the '{' at `pos` follows an access label ("protected:{"): no
  // block opens among a class's members.
  bool followsAccessLabel(size_t pos) const
  {
    size_t k = blanksBefore(pos);
    if (k == 0 || m_t[k - 1] != ':' || (k >= 2 && m_t[k - 2] == ':')) return false;
    size_t e = blanksBefore(k - 1), b = e;
    while (b > 0 && isNameChar(m_t[b - 1])) --b;
    std::string_view word = m_t.substr(b, e - b);
    return word == "public" || word == "protected" || word == "private";
  }

  // Whether the '}' at `pos` follows a "};" on its line, whose braces before
  // it pair up: a declaration ended there, no block after it.
  bool closesAfterDeclaration(size_t pos) const
  {
    size_t k = blanksBefore(pos);
    if (k < 2 || m_t[k - 1] != ';' || charBefore(k - 1) != '}') return false;
    int depth = 0;
    for (auto b = braces.rbegin(); b != braces.rend() && b->line == m_line; ++b) depth += b->open ? 1 : -1;
    return depth <= 0;
  }

  // Whether a '{' on the line `li` opens a namespace: the line, or the one
  // before a line the brace starts, starts with "namespace".
  // Where that "namespace" line starts is put in `head`.
  bool opensNamespace(const LineInfo &li, bool first, size_t &head) const
  {
    head = li.textPos;
    if (m_t.compare(li.textPos, 9, "namespace") == 0) return true;
    if (!first || m_line < 2) return false;
    const LineInfo &before = lines[m_line - 1];
    head = before.textPos;
    return before.indent >= 0 && before.code && m_t.compare(before.textPos, 9, "namespace") == 0;
  }

  // Whether the '{' at `pos` right follows a template header ("template
  // <class T> {", on one line or more): a header heads a declaration, never
  // a block. Its '<' is looked for back from the '>' before the brace, past
  // what parentheses hold, within a few lines' text.
  bool endsTemplateHeader(size_t pos) const
  {
    size_t k = blanksBefore(pos);
    if (k == 0 || m_t[k - 1] != '>') return false;
    int angles = 0, parens = 0;
    size_t stop = k > 1024 ? k - 1024 : 0;
    for (; k > stop; --k)
    {
      char c = m_t[k - 1];
      if (c == ';' || c == '{' || c == '}') return false;
      if (c == ')') ++parens;
      else if (c == '(') --parens;
      else if (parens == 0 && c == '>') ++angles;
      else if (parens == 0 && c == '<' && --angles == 0) break;
    }
    if (k == stop) return false;
    k = blanksBefore(k - 1); // from the '<'
    return k >= 8 && m_t.compare(k - 8, 8, "template") == 0 && (k == 8 || !isNameChar(m_t[k - 9]));
  }

  // Whether the '{' at `pos` follows another one on its line, with only
  // blanks between: "{{" at a line's end opens no two blocks.
  bool doubled(size_t pos) const { return charBefore(pos) == '{'; }

  // Whether the line is an Objective-C directive that holds no block
  // ("@property (nonatomic){ BOOL flag;"): any brace on it is a slip's.
  bool inBracelessDirective(const LineInfo &li) const
  {
    if (li.indent < 0 || li.textPos >= m_t.size() || m_t[li.textPos] != '@') return false;
    std::string_view rest = m_t.substr(li.textPos + 1);
    for (std::string_view word : {"property", "synthesize", "dynamic"})
      if (rest.substr(0, word.size()) == word && (rest.size() == word.size() || !isNameChar(rest[word.size()])))
        return true;
    return false;
  }

  // The character before `pos` on its line, blanks passed over, or '\n'.
  char charBefore(size_t pos) const
  {
    size_t k = blanksBefore(pos);
    return k > 0 ? m_t[k - 1] : '\n';
  }

  // Where the blanks that end at `pos` start.
  size_t blanksBefore(size_t pos) const
  {
    while (pos > 0 && (m_t[pos - 1] == ' ' || m_t[pos - 1] == '\t')) --pos;
    return pos;
  }

  // Whether line `l` holds the same text as the line before it, a line
  // written twice.
  bool repeatsLineBefore(int l) const
  {
    if (l < 2) return false;
    const LineInfo &a = lines[l - 1], &b = lines[l];
    if (a.indent < 0 || b.indent < 0 || !a.code) return false;
    return lineText(a) == lineText(b);
  }

  // Whether the '}' at `pos` ends its line as "};" does: of two such lines
  // at one indentation, one after the other, the second closes no block.
  bool endsDeclaration(size_t pos, size_t end) const
  {
    size_t k = pos + 1;
    if (k >= end || m_t[k] != ';') return false;
    for (++k; k < end; ++k)
      if (m_t[k] != ' ' && m_t[k] != '\t' && m_t[k] != '\r') return false;
    return lines[m_line - 1].indent == lines[m_line].indent;
  }

  // Whether the '{' at `pos` runs into a name and nothing closes it on its
  // line (before `end`), or follows a name with another '{' later on its
  // line: "{private:" and "f {(int x) {" are a slip's, "{return x;}" a
  // block's.
  bool opensOnName(size_t pos, size_t end) const
  {
    std::string_view rest = m_t.substr(pos + 1, end - pos - 1);
    if (rest.find('}') != std::string_view::npos) return false;
    if (!rest.empty() && isNameChar(rest[0])) return true;
    // Between template arguments ("S<int,{ T>"), before a name and the list's end.
    size_t name = rest.find_first_not_of(" \t");
    if (std::strchr(",<", charBefore(pos)) && name != std::string_view::npos && isNameChar(rest[name]) &&
        rest.find('>') != std::string_view::npos)
      return true;
    return isNameChar(charBefore(pos)) && rest.find('{') != std::string_view::npos;
  }

  // Whether the '{' at `pos` ends a line of a list after a ',' or '<', before
  // the line that closes the list ("S<int,{\n  T>"): no block opens there.
  bool endsListLine(size_t pos, bool last) const
  {
    return last && std::strchr(",<", charBefore(pos)) && closesListAfter(m_line);
  }

  // Whether the code line after line `l` starts with a name and closes
  // more angle brackets or parentheses than it opens, before any brace or
  // ';': it ends a list that line `l` goes on ("f<a,\n  b<c>>"), which no
  // initializer's rows do.
  bool closesListAfter(int l) const
  {
    size_t n = (size_t)l + 1;
    while (n + 1 < lines.size() && lines[n].indent < 0) ++n;
    if (n + 1 >= lines.size() || !isNameChar(m_t[lines[n].textPos])) return false;
    int angles = 0, parens = 0;
    for (size_t k = lines[n].textPos; k < m_t.size() && m_t[k] != '\n'; ++k)
    {
      char c = m_t[k];
      if (std::strchr("{};/\"'", c)) break;
      angles += c == '<' ? 1 : c == '>' && m_t[k - 1] != '-' ? -1 : 0;
      parens += c == '(' ? 1 : c == ')' ? -1 : 0;
    }
    return angles < 0 || parens < 0;
  }

  // Whether the '}' at `pos` runs into a name that goes on no statement
  // ("}private:"), or follows one with more than a list's end after it, or
  // a list's separator with a name after it, on a line that holds no '{'
  // before it ("template }<", "<int, } T>"): no block ends so.
  bool closesOnName(size_t pos, size_t end) const
  {
    if (pos + 1 < end && isNameChar(m_t[pos + 1]))
    {
      size_t e = pos + 1;
      while (e < end && isNameChar(m_t[e])) ++e;
      std::string_view word = m_t.substr(pos + 1, e - pos - 1);
      return word != "else" && word != "while" && word != "catch" && word != "finally";
    }
    size_t next = pos + 1;
    while (next < end && (m_t[next] == ' ' || m_t[next] == '\t')) ++next;
    char before = charBefore(pos);
    // ending a line of a list that the next line goes on and closes
    // ("template <typename A,}\n  typename B>")
    if (next == end && std::strchr(",<", before) && closesListAfter(m_line)) return !openedOnLine(pos);
    if (next == end || std::strchr(";,)}]", m_t[next])) return false;
    if (!isNameChar(before) && !(std::strchr(",<>(", before) && isNameChar(m_t[next]))) return false;
    return !openedOnLine(pos);
  }

  // Whether a '{' stands before `pos` on its line.
  bool openedOnLine(size_t pos) const
  {
    for (size_t k = pos; k > 0 && m_t[k - 1] != '\n'; --k)
      if (m_t[k - 1] == '{') return true;
    return false;
  }

  // Whether the '}' at `pos` stands in a declaration's head, its line (from
  // `start` to `end`) holding no brace or ';' before it: after a '&' or '*'
  // with a name after it ("const T&} x"), or after a ')' or '>' with the
  // body's '{' after it, on its line or starting the next, or ending a
  // template header ("f(int a)} {", "template <class T>}"). No block ends so.
  bool closesInHead(size_t pos, size_t end, size_t start) const
  {
    for (size_t k = start; k < pos; ++k)
      if (m_t[k] == '{' || m_t[k] == '}' || m_t[k] == ';') return false;
    size_t next = pos + 1;
    while (next < end && (m_t[next] == ' ' || m_t[next] == '\t' || m_t[next] == '\r')) ++next;
    char before = charBefore(pos);
    if (before == '&' || before == '*') return next < end && isNameChar(m_t[next]);
    if (before != ')' && before != '>') return false;
    if (next < end) return m_t[next] == '{';
    if (before == '>' && m_t.compare(start, 8, "template") == 0) return true;
    size_t k = end;
    while (k < m_t.size() && std::strchr(" \t\r\n", m_t[k])) ++k;
    return k < m_t.size() && m_t[k] == '{';
  }

  size_t lineEnd(size_t i) const
  {
    size_t e = m_t.find('\n', i);
    return e == std::string::npos ? m_t.size() : e;
  }

  // Skips to `end` (an index), counting the lines passed; they start inside
  // the literal or comment.
  size_t skipTo(size_t from, size_t end)
  {
    // Only the reading that records the braces wants to know the lines.
    if (!m_record) return end;
    for (size_t k = from; k < end && k < m_t.size(); ++k)
    {
      if (m_t[k] != '\n') continue;
      ++m_line;
      if ((size_t)m_line < lines.size()) lines[m_line].code = false;
    }
    return end;
  }

  size_t skipBlockComment(size_t i)
  {
    // Once one comment is known to run to the end, so does every later one.
    size_t e = i >= m_noCommentEndFrom ? std::string::npos : m_t.find("*/", i + 2);
    int inner = e != std::string::npos ? innerOpenerLine(i, e) : 0;
    if (e != std::string::npos && !inner) return skipTo(i, e + 2);
    if (e == std::string::npos) m_noCommentEndFrom = std::min(m_noCommentEndFrom, i);
    // Never closed, or a slip's: it is taken to end at its "/*", which goes,
    // so the rest of its line is code.
    openComments.push_back(i);
    openCommentLines.push_back(m_line);
    openCommentInner.push_back(inner);
    return i + 2;
  }

  // A comment at a line's start that holds the opener of the comment whose
  // end it takes ("/*};" over a class's last lines, up to a later
  // "/** ... */"), and whose text before that opener holds the braces the
  // whole text is off by: a slip's too. The line of that opener, or 0. Kept
  // out of the reading loop, which most texts pass without recording.
  __attribute__((noinline)) int bracesOffBy(size_t open, size_t close) const
  {
    size_t owner = m_t.rfind("/*", close - 1);
    if (owner == std::string::npos || owner <= open + 1) return 0;
    long net = 0;
    int line = m_line;
    for (size_t k = open + 2; k < owner; ++k)
    {
      // the braces of the code the comment hides count, not those of its
      // literals and line comments ("*it == '}'")
      if (m_t[k] == '\'') k = skipCharLiteral(k) - 1;
      else if (m_t[k] == '"' || (m_t[k] == '/' && m_t[k + 1] == '/')) k = commentslip::literalLineEnd(m_t, k, owner);
      else if (m_t[k] == '{') ++net;
      else if (m_t[k] == '}') --net;
      else if (m_t[k] == '\n') ++line;
    }
    return net != 0 && net == -m_depth ? line : 0;
  }

  // A comment opened by a slip, as its text shows (see commentslip.h), or
  // one at a line's start whose braces the whole text is off by: the line of
  // the opener it runs into, or 0.
  int innerOpenerLine(size_t open, size_t close) const
  {
    bool codeBefore = commentslip::afterCode(m_t, open);
    if (int lines = commentslip::slipOpenedCommentLines(m_t, open, close, codeBefore)) return m_line + lines;
    return !codeBefore && m_record ? bracesOffBy(open, close) : 0;
  }

  size_t skipString(size_t i)
  {
    if (m_syn.textBlocks && m_t.compare(i, 3, "\"\"\"") == 0)
    {
      size_t e = m_t.find("\"\"\"", i + 3);
      return e == std::string::npos ? lineEnd(i) : skipTo(i, e + 3);
    }
    if (m_syn.verbatimStrings && isVerbatimStart(i)) return skipVerbatim(i);
    if (m_syn.rawStrings && i > 0 && m_t[i - 1] == 'R')
    {
      size_t open = m_t.find('(', i + 1);
      if (open != std::string::npos && open - i <= 17 &&
          m_t.find_first_of(" \t\n\\)", i + 1) >= open)
      {
        std::string closer = ")" + std::string(m_t.substr(i + 1, open - i - 1)) + "\"";
        size_t e = m_t.find(closer, open + 1);
        if (e != std::string::npos) return skipTo(i, e + closer.size());
      }
    }
    size_t n = m_t.size();
    size_t j = i + 1;
    while (j < n && m_t[j] != '"' && m_t[j] != '\n')
    {
      if (m_t[j] == '\\' && j + 1 < n)
      {
        if (m_t[j + 1] == '\n') skipTo(j + 1, j + 2);
        j += 2;
      }
      else ++j;
    }
    if (j < n && m_t[j] == '"') return j + 1;
    // A string its line does not close is a stray quote's. The readers end
    // it at the line's end, which would take the braces after it and put
    // every later brace off by one; the quote goes instead.
    // (A string a backslash continues is left as it was read.)
    std::string_view rest(m_t.data() + i + 1, j - i - 1);
    if (rest.find_first_of("{}") == std::string_view::npos || rest.find('\n') != std::string_view::npos) return j;
    openStrings.push_back(i);
    openStringLines.push_back(m_line);
    return i + 1;
  }

  bool isVerbatimStart(size_t i) const
  {
    if (i > 0 && m_t[i - 1] == '@') return true;
    return i > 1 && m_t[i - 1] == '$' && m_t[i - 2] == '@';
  }

  size_t skipVerbatim(size_t i)
  {
    size_t n = m_t.size();
    size_t j = i + 1;
    for (; j < n; ++j)
    {
      if (m_t[j] != '"') continue;
      if (j + 1 < n && m_t[j + 1] == '"') ++j;
      else break;
    }
    return skipTo(i, j < n ? j + 1 : n);
  }

  size_t skipCharLiteral(size_t i) const { return commentslip::charLiteralEnd(m_t, i); }

  void addBrace(size_t i, bool open)
  {
    if (m_record)
    {
      recordBrace(i, open);
      return;
    }
    if (open) m_depth++;
    else if (--m_depth < 0) m_underflow = true;
  }

  void recordBrace(size_t i, bool open)
  {
    Brace b;
    b.pos = i;
    b.line = m_line;
    b.open = open;
    const LineInfo &li = lines[m_line];
    b.first = li.indent >= 0 && li.textPos == i;
    size_t e = lineEnd(i);
    size_t k = i + 1;
    while (k < e && (m_t[k] == ' ' || m_t[k] == '\t' || m_t[k] == '\r')) ++k;
    b.last = k == e || m_t.compare(k, 2, "//") == 0;
    bool repeats = open && b.first && !braces.empty() && braces.back().open && braces.back().first &&
                   braces.back().last && braces.back().line + 1 == m_line;
    b.suspect = (b.first && k < e && m_t[k] == '#') || inBracelessDirective(li) ||
                (open && (followsEnd(i) || followsAccessLabel(i) || (b.last && !b.first && (repeatsLineBefore(m_line) || doubled(i))) ||
                          (b.last && endsTemplateHeader(i)) || endsListLine(i, b.last))) ||
                (!open && ((b.last && !b.first && followsEnd(i) &&
                            (m_t[li.textPos] == '}' || closesAfterDeclaration(i))) ||
                           charBefore(i) == ':' || closesOnName(i, e) || closesInHead(i, e, li.textPos) ||
                           (b.first && endsDeclaration(i, e) && repeatsLineBefore(m_line))));
    b.onName = open && opensOnName(i, e);
    b.listEnd = !open && !b.first && charBefore(i) == '}' && m_t[li.textPos] == '{';
    b.semicolon = !open && k < e && m_t[k] == ';';
    b.scope = open && opensNamespace(li, b.first, b.headPos);
    if (open)
    {
      const LineInfo &before = lines[m_line - 1];
      b.namespaceLine = b.scope || namesNamespace(m_t.substr(li.textPos, e - li.textPos)) ||
                        (b.first && m_line >= 2 && before.indent >= 0 && namesNamespace(lineText(before)));
    }
    else
    {
      b.endsNamespace = k + 1 < e && m_t[k] == '/' && (m_t[k + 1] == '/' || m_t[k + 1] == '*') &&
                        namesNamespace(m_t.substr(k, e - k));
    }
    b.onWord = (i > 0 && isNameChar(m_t[i - 1])) || (i + 1 < m_t.size() && isNameChar(m_t[i + 1])) || repeats ||
               b.suspect || b.onName;
    // Of two lone '{' on lines one after the other either may be the slip's:
    // the one left unclosed is.
    if (repeats) braces.back().onWord = braces.back().twin = b.twin = true;
    // At one indentation, the line was written twice: the first, which the
    // pairing leaves unclosed, goes.
    if (repeats && lines[braces.back().line].indent == li.indent) braces.back().suspect = true;
    braces.push_back(b);
  }

  std::string_view m_t;
  const BraceSyntax &m_syn;
  int m_line = 1;
  size_t m_noCommentEndFrom = std::string::npos;
  bool m_record = false;
  long m_depth = 0;
  bool m_underflow = false;
};

// A tried set of changes: braces left out and closing braces put in.
struct Trial
{
  std::vector<bool> dropped;
  std::vector<size_t> inserted; // text positions, sorted
  std::vector<Brace> opened;    // opening braces put in, sorted by position
};

struct Outcome
{
  int unbalanced = 0; // closing braces with no block plus blocks never closed
  int mismatches = 0; // pairs whose closing brace stands off its block's indentation
  std::vector<int> mismatched; // brace indices of both ends of each such pair
  std::vector<int> unmatched;  // brace indices left without a partner
  std::vector<std::pair<size_t, int>> closedByInsert; // an inserted '}' and the opening brace it closes
  int overruns = 0; // pairs whose block goes on past the line where its indentation ended it
  std::vector<int> overrun; // the opening braces of such pairs
  std::vector<int> openerOf; // per closing brace: the opening brace it closes, or INT_MIN
};

class BraceBalancer
{
public:
  BraceBalancer(const BraceReader &r, size_t textSize) : m_r(r), m_textSize(textSize)
  {
    m_indentEnd.assign(r.braces.size(), SIZE_MAX);
    m_lostOpener.assign(r.braces.size(), 0);
    for (size_t k = 0; k < r.braces.size(); ++k)
    {
      if (r.braces[k].open) m_indentEnd[k] = indentEnd(r.braces[k]);
      else m_lostOpener[k] = lostOpenerLine((int)k);
    }
  }

  bool mismatch(const Brace &c, const Brace &o) const
  {
    if (c.line == o.line) return false;
    int ci = m_r.lines[c.line].indent, oi = m_r.lines[o.line].indent;
    if ((c.semicolon || (c.afterStatement && o.flat)) && o.scope) return true;
    if (c.endsNamespace && !o.namespaceLine) return true;
    return c.first ? ci != oi && ci != m_r.lines[o.line].stmtIndent : ci > oi && !c.listEnd;
  }

  Outcome run(const Trial &t, bool record) const
  {
    Outcome out;
    if (record) out.openerOf.assign(m_r.braces.size(), INT_MIN);
    std::vector<int> stack; // brace indices; -1 - j for t.opened[j]
    size_t ins = 0, opened = 0;
    const std::vector<Brace> &bs = m_r.braces;
    for (size_t k = 0; k <= bs.size(); ++k)
    {
      size_t pos = k < bs.size() ? bs[k].pos : SIZE_MAX;
      for (; opened < t.opened.size() && t.opened[opened].pos <= pos; ++opened) stack.push_back(-1 - (int)opened);
      for (; ins < t.inserted.size() && t.inserted[ins] <= pos; ++ins)
      {
        if (stack.empty()) continue;
        if (record) out.closedByInsert.push_back(std::make_pair(t.inserted[ins], stack.back()));
        if (stack.back() >= 0 && t.inserted[ins] > m_indentEnd[stack.back()]) out.overruns++;
        stack.pop_back();
      }
      if (k == bs.size()) break;
      if (t.dropped[k]) continue;
      if (bs[k].open)
      {
        stack.push_back((int)k);
        continue;
      }
      if (stack.empty())
      {
        out.unbalanced++;
        if (record) out.unmatched.push_back((int)k);
        continue;
      }
      int o = stack.back();
      stack.pop_back();
      if (record) out.openerOf[k] = o;
      if (o >= 0 && bs[k].pos > m_indentEnd[o])
      {
        out.overruns++;
        if (record) out.overrun.push_back(o);
      }
      if (!mismatch(bs[k], braceOf(t, o))) continue;
      out.mismatches++;
      if (record && o >= 0)
      {
        out.mismatched.push_back((int)k);
        out.mismatched.push_back(o);
      }
    }
    out.unbalanced += (int)stack.size();
    if (record)
      for (int o : stack)
        if (o >= 0) out.unmatched.push_back(o);
    return out;
  }

  // Whether a line reads as the head of a block: a parameter list's end, or
  // a scope's keyword with the scope's name after it ("namespace glm").
  static bool isHead(std::string_view text)
  {
    if (text.back() == ')') return true;
    for (const char *key : {"namespace", "class", "struct", "union", "enum", "interface"})
    {
      for (size_t k = text.find(key); k != std::string_view::npos; k = text.find(key, k + 1))
      {
        size_t e = k + std::strlen(key);
        if ((k > 0 && isNameChar(text[k - 1])) || e >= text.size() || isNameChar(text[e])) continue;
        while (e < text.size() && text[e] == ' ') ++e;
        if (e < text.size() && isNameChar(text[e])) return true;
      }
    }
    return false;
  }

  const Brace &braceOf(const Trial &t, int id) const { return id >= 0 ? m_r.braces[id] : t.opened[-1 - id]; }

  // The line whose '{' the block that the '}' `k` closes has lost: the
  // nearest line above it at its indentation, with deeper lines between,
  // that ends as a head does ("namespace glm", "int f(void)"); or 0.
  int lostOpenerLine(int k) const
  {
    const Brace &c = m_r.braces[k];
    if (c.open || !c.first) return 0;
    int indent = m_r.lines[c.line].indent;
    bool deeper = false;
    for (int l = c.line - 1; l >= 1; --l)
    {
      const LineInfo &li = m_r.lines[l];
      if (li.indent < 0 || !li.code) continue;
      if (li.indent > indent)
      {
        deeper = true;
        continue;
      }
      // a directive stands at any indentation ("#define" lines in the block)
      if (m_r.lineText(li)[0] == '#') continue;
      std::string_view text = m_r.lineText(li);
      // An access label or a comment at the block's own indentation is inside it.
      if (li.indent == indent && (li.lastChar == ':' || text.compare(0, 2, "//") == 0)) continue;
      if (li.indent < indent || !deeper || std::strchr(";{},:\\<(", li.lastChar)) return 0;
      if (text.find_first_of("/\"'{}#") != std::string_view::npos) return 0;
      if (isObjCMethodHead(text)) return objcMethodHeadEnd(l, c.line);
      return isHead(text) && !bracedLater(l) ? l : 0;
    }
    return 0;
  }

  // An Objective-C method's head ("- (void)run:(int)n"), which may go on
  // over lines of further selector parts.
  static bool isObjCMethodHead(std::string_view text)
  {
    if (text[0] != '-' && text[0] != '+') return false;
    size_t k = text.find_first_not_of(" \t", 1);
    return k != std::string_view::npos && text[k] == '(';
  }

  // The last line of the method head starting on line `head`, before the
  // line `end`: the lines after it that start with a selector part
  // ("    dataTask:(NSURLSessionDataTask *)task") go on with it; 0 where the
  // head ends as a declaration does.
  int objcMethodHeadEnd(int head, int end) const
  {
    int last = head;
    for (int l = head + 1; l < end; ++l)
    {
      const LineInfo &li = m_r.lines[l];
      if (li.indent < 0) break;
      if (!li.code) continue;
      std::string_view text = m_r.lineText(li);
      size_t e = 0;
      while (e < text.size() && isNameChar(text[e])) ++e;
      size_t colon = text.find_first_not_of(" \t", e);
      if (e == 0 || colon == std::string_view::npos || text[colon] != ':') break;
      last = l;
    }
    return std::strchr(";{}", m_r.lines[last].lastChar) ? 0 : last;
  }

  // Whether the head on line `head` goes on over lines of a base clause or
  // of template arguments ("struct S\n  : B<\n  int> {};") to a '{' of its own.
  bool bracedLater(int head) const
  {
    char last = m_r.lines[head].lastChar;
    for (size_t l = head + 1; l + 1 < m_r.lines.size(); ++l)
    {
      const LineInfo &li = m_r.lines[l];
      if (li.indent < 0 || !li.code) continue;
      std::string_view text = m_r.lineText(li);
      if (text[0] != ':' && text[0] != ',' && !std::strchr(",<(", last)) return false;
      if (text.find('{') != std::string_view::npos) return true;
      last = li.lastChar;
    }
    return false;
  }

  // Lower is better; a tie between leaving out an opening brace and closing
  // its block goes by where it stands: one that a name runs into is the
  // likelier slip. A block that runs on past where its indentation ended it
  // only breaks a tie that nothing else breaks.
  static long score(const Outcome &o) { return ((long)o.unbalanced * 1000 + o.mismatches * 2) * 2 + o.overruns; }

  // Where the block of opening brace `o` most likely ended: before the
  // first later line of code that stands no deeper than the line of `o`.
  size_t closingPlace(int o) const
  {
    const Brace &b = m_r.braces[o];
    int indent = m_r.lines[b.line].indent;
    bool inBlock = false;
    for (size_t l = b.line + 1; l + 1 < m_r.lines.size(); ++l)
    {
      const LineInfo &li = m_r.lines[l];
      if (li.indent < 0 || !li.code) continue;
      if (li.indent > indent)
      {
        inBlock = true;
        continue;
      }
      if (li.indent == indent && isAccessLabel(m_r.lineText(li))) continue;
      // A block whose text starts on a line of its own without indentation
      // (a namespace, as is usual) says nothing of where it ends; an
      // indented lone '{' that is no namespace's opened an empty body.
      return inBlock || !b.last || (b.first && indent > 0 && !b.scope) ? li.textPos : m_textSize;
    }
    return m_textSize;
  }

  // Whether a '}' at the indentation of the opening brace `b`, which says
  // no namespace's, stands at `place`: the block ends there with its own
  // '}', and a '{' inside it is the likelier slip than a '}' lost before it.
  bool closesHere(size_t place, const Brace &b) const
  {
    if (place >= m_textSize || m_r.text()[place] != '}') return false;
    auto at = std::lower_bound(m_r.braces.begin(), m_r.braces.end(), place,
                               [](const Brace &x, size_t pos) { return x.pos < pos; });
    return at != m_r.braces.end() && at->pos == place && !at->endsNamespace &&
           m_r.lines[at->line].indent == m_r.lines[b.line].indent;
  }

  // Whether the opening brace `o` (INT_MIN: none) stands on line `head` or
  // after it: the block of its '}' has its '{', on a line that goes on the head.
  bool opensAfter(int o, int head) const { return o >= 0 && m_r.braces[o].line >= head; }

  // Where the indentation says the block of the opening brace `b` ends: the
  // first later line of code, past comments, directives and labels, that
  // stands no deeper than the brace's line, once deeper lines were seen or
  // the brace has text after it; SIZE_MAX where it says nothing (a namespace
  // whose text is not indented).
  size_t indentEnd(const Brace &b) const
  {
    int indent = m_r.lines[b.line].indent;
    bool inBlock = false;
    for (size_t l = b.line + 1; l + 1 < m_r.lines.size(); ++l)
    {
      const LineInfo &li = m_r.lines[l];
      if (li.indent < 0 || !li.code || li.lastChar == ':' || m_r.startsAside(li)) continue;
      if (li.indent > indent)
      {
        inBlock = true;
        continue;
      }
      return inBlock || !b.last ? li.textPos : SIZE_MAX;
    }
    return SIZE_MAX;
  }

  // Appends the first few of `braces` that `cand` does not hold yet.
  static void addCandidates(std::vector<int> &cand, const std::vector<int> &braces)
  {
    size_t limit = cand.size() + 64;
    for (int k : braces)
    {
      if (cand.size() == limit) break;
      if (std::find(cand.begin(), cand.end(), k) == cand.end()) cand.push_back(k);
    }
  }

  bool improve(Trial &t, std::vector<BraceRepair> &repairs) const
  {
    Outcome base = run(t, true);
    if (base.unbalanced == 0) return false;
    // A brace that stands where no block opens or closes comes first, then a
    // '}' that closes nothing: leaving it out changes no pair, so it wins a
    // tie against a brace whose dropping only moves the damage elsewhere.
    // Then a '{' that runs into a name, the braces of pairs that stand off each other's indentation, then
    // the blocks never closed. Each kind has a quota, so that a file whose
    // style puts many pairs off their indentation does not crowd out the
    // lone brace.
    std::vector<int> strayClose, neverClosed, suspects, onName, headless;
    for (int k : base.unmatched) (m_r.braces[k].open ? neverClosed : strayClose).push_back(k);
    for (size_t k = 0; k < m_r.braces.size(); ++k)
    {
      if (t.dropped[k]) continue;
      if (m_r.braces[k].suspect) suspects.push_back((int)k);
      else if (m_r.braces[k].onName || m_r.braces[k].twin) onName.push_back((int)k);
      // A block whose head stands there without its '{' pairs the braces
      // after it off by one, which where nothing is indented shows nowhere.
      else if (m_lostOpener[k] && !opensAfter(base.openerOf[k], m_lostOpener[k])) headless.push_back((int)k);
    }
    std::vector<int> cand;
    addCandidates(cand, suspects);
    addCandidates(cand, headless);
    addCandidates(cand, strayClose);
    addCandidates(cand, onName);
    addCandidates(cand, base.mismatched);
    addCandidates(cand, base.overrun);
    addCandidates(cand, neverClosed);

    long best = score(base);
    Trial bestTrial;
    BraceRepair bestRepair{BraceRepair::DroppedClose, 0, 0};
    auto consider = [&](const Trial &tried, long s, const BraceRepair &repair) {
      if (s >= best) return;
      best = s;
      bestTrial = tried;
      bestRepair = repair;
    };
    // A namespace opened again right inside the one of its name lost that
    // one's '}' before it: tried first, as the likeliest place of all.
    for (const std::pair<int, int> &p : reopenedNamespaces(t))
    {
      size_t place = m_r.braces[p.second].headPos;
      Trial add = t;
      add.inserted.insert(std::upper_bound(add.inserted.begin(), add.inserted.end(), place), place);
      consider(add, score(run(add, false)), {BraceRepair::AddedClose, lineAt(place), m_r.braces[p.first].line});
    }
    for (int k : cand)
    {
      const Brace &b = m_r.braces[k];
      // A '}' whose block's head is there, only its '{' lost, keeps the
      // block: it wins a tie against leaving a brace out.
      if (int head = b.open ? 0 : m_lostOpener[k])
      {
        Trial open = t;
        Brace o = b;
        o.line = head;
        o.open = true;
        o.first = false;
        o.last = true;
        o.pos = m_r.lines[head].textPos + m_r.lineText(m_r.lines[head]).size();
        o.namespaceLine = namesNamespace(m_r.lineText(m_r.lines[head]));
        o.endsNamespace = false;
        auto at = std::upper_bound(open.opened.begin(), open.opened.end(), o.pos,
                                   [](size_t pos, const Brace &x) { return pos < x.pos; });
        open.opened.insert(at, o);
        consider(open, score(run(open, false)) - 2, {BraceRepair::AddedOpen, head, b.line});
      }
      Trial drop = t;
      drop.dropped[k] = true;
      // A brace that stands where none can is as likely a slip's as a lost '{'.
      long weight = b.suspect ? -1 : b.open && !b.onWord ? 1 : 0;
      consider(drop, score(run(drop, false)) + weight * 2,
               {b.open ? BraceRepair::DroppedOpen : BraceRepair::DroppedClose, b.line, b.line});
      if (!b.open) continue;
      size_t place = closingPlace(k);
      Trial add = t;
      add.inserted.insert(std::upper_bound(add.inserted.begin(), add.inserted.end(), place), place);
      consider(add, score(run(add, false)) + (b.onWord || closesHere(place, b) ? 2 : 0),
               {BraceRepair::AddedClose, lineAt(place), b.line});
    }
    if (best >= score(base) || run(bestTrial, false).unbalanced >= base.unbalanced) return false;
    t = bestTrial;
    if (bestRepair.kind == BraceRepair::AddedClose) bestRepair.openLine = insertedFor(t, bestRepair.line);
    repairs.push_back(bestRepair);
    return true;
  }

  // The name a namespace's "namespace" line at `head` gives, or empty.
  std::string_view namespaceName(size_t head) const
  {
    std::string_view t = m_r.text();
    size_t b = t.find_first_not_of(" \t", head + 9);
    size_t e = b;
    while (e < t.size() && (isNameChar(t[e]) || t[e] == ':')) ++e;
    return b == std::string_view::npos || b == head + 9 ? std::string_view() : t.substr(b, e - b);
  }

  // The first few namespace braces (outer, inner) of trial `t` where the
  // inner one opens right inside the outer and bears its name
  // ("namespace internal {" in "namespace internal {"), which no code does.
  std::vector<std::pair<int, int>> reopenedNamespaces(const Trial &t) const
  {
    std::vector<std::pair<int, int>> found;
    std::vector<int> stack;
    for (size_t k = 0; k < m_r.braces.size() && found.size() < 4; ++k)
    {
      const Brace &b = m_r.braces[k];
      if (t.dropped[k]) continue;
      if (!b.open)
      {
        if (!stack.empty()) stack.pop_back();
        continue;
      }
      if (b.scope && !stack.empty() && m_r.braces[stack.back()].scope)
      {
        std::string_view name = namespaceName(b.headPos);
        if (!name.empty() && name == namespaceName(m_r.braces[stack.back()].headPos))
          found.push_back(std::make_pair(stack.back(), (int)k));
      }
      stack.push_back((int)k);
    }
    return found;
  }

  // The line of the block an inserted closing brace (before `line`) closes.
  int insertedFor(const Trial &t, int line) const
  {
    Outcome o = run(t, true);
    for (const auto &p : o.closedByInsert)
      if (lineAt(p.first) == line) return braceOf(t, p.second).line;
    return 0;
  }

  int lineAt(size_t pos) const
  {
    if (pos >= m_textSize) return 0;
    for (size_t l = 1; l < m_r.lines.size(); ++l)
      if (m_r.lines[l].indent >= 0 && m_r.lines[l].textPos == pos) return (int)l;
    return 0;
  }

private:
  const BraceReader &m_r;
  size_t m_textSize;
  std::vector<size_t> m_indentEnd; // per opening brace: see indentEnd
  std::vector<int> m_lostOpener; // per closing brace: see lostOpenerLine
};

// The preprocessor passed the text of a comment opened at `from` on as it
// stood, up to the first "*/" after it, directive lines and all: where a
// mend makes code of it again, the directive lines there are made blanks,
// their line ends kept.
void blankRevivedDirectives(std::string &text, size_t from)
{
  size_t close = text.find("*/", from + 2);
  size_t stop = close == std::string::npos ? text.size() : close;
  size_t p = text.find('\n', from);
  bool continued = false; // the line before is a directive's that a splice continues
  while (p != std::string::npos && p < stop)
  {
    size_t start = p + 1, end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t q = start;
    while (q < end && (text[q] == ' ' || text[q] == '\t')) q++;
    bool directive = end <= stop && (continued || (q < end && text[q] == '#'));
    size_t e = end > start && text[end - 1] == '\r' ? end - 1 : end;
    continued = directive && e > start && text[e - 1] == '\\';
    if (directive) std::fill(text.begin() + (std::ptrdiff_t)start, text.begin() + (std::ptrdiff_t)e, ' ');
    p = end < text.size() ? end : std::string::npos;
  }
}

} // namespace

std::vector<BraceRepair> balanceBraces(std::string_view text, const BraceSyntax &syntax, std::string &mended)
{
  std::vector<BraceRepair> repairs;
  BraceReader reader(text, syntax);
  if (reader.pairsUp()) return repairs;

  reader.read();
  BraceBalancer balancer(reader, text.size());
  Trial trial;
  trial.dropped.assign(reader.braces.size(), false);
  // Each round mends one brace; a text with more slips than that is left
  // to the readers' own recovery.
  for (int round = 0; round < 4 && balancer.improve(trial, repairs); ++round) {}
  if (repairs.empty() && reader.openComments.empty() && reader.openStrings.empty()) return repairs;

  mended.assign(text.data(), text.size());
  for (size_t k = 0; k < reader.braces.size(); ++k)
    if (trial.dropped[k]) mended[reader.braces[k].pos] = ' ';
  for (size_t k = 0; k < reader.openComments.size(); ++k)
  {
    size_t p = reader.openComments[k];
    mended[p] = ' ';
    mended[p + 1] = ' ';
    int inner = reader.openCommentInner[k];
    int line = reader.openCommentLines[k];
    blankRevivedDirectives(mended, p);
    repairs.push_back({inner ? BraceRepair::CutComment : BraceRepair::OpenComment, inner ? inner : line, line});
  }
  for (size_t k = 0; k < reader.openStrings.size(); ++k)
  {
    mended[reader.openStrings[k]] = ' ';
    repairs.push_back({BraceRepair::OpenString, reader.openStringLines[k], reader.openStringLines[k]});
  }
  // Put in from the end, so that the positions before stay.
  std::vector<std::pair<size_t, char>> added;
  for (size_t pos : trial.inserted) added.push_back({pos, '}'});
  for (const Brace &b : trial.opened) added.push_back({b.pos, '{'});
  std::sort(added.begin(), added.end());
  for (auto it = added.rbegin(); it != added.rend(); ++it) mended.insert(it->first, 1, it->second);
  return repairs;
}
