// A block comment opened by a slip ("/*private:" over a class's members,
// "f(a,/* b);") takes the code after it up to another comment's end. The
// C-family reader's brace mending makes code of such a comment again; the
// preprocessor reads its text as code for the same reason, so that the
// macros there are expanded and the directives obeyed. Both judge the
// comment by these rules, so that they agree on every comment. Inline: the
// mending's reading loop passes every character literal through here.
#ifndef PRE_COMMENTSLIP_H
#define PRE_COMMENTSLIP_H

#include <cstddef>
#include <cstring>
#include <string_view>

namespace commentslip
{

// Where the character literal whose quote is at `i` ends; i + 1 for a digit
// separator or a stray quote, which holds nothing to skip.
inline size_t charLiteralEnd(std::string_view t, size_t i)
{
  size_t n = t.size();
  if (i + 2 < n && t[i + 1] != '\\' && t[i + 1] != '\n' && t[i + 2] == '\'') return i + 3;
  if (i + 1 < n && t[i + 1] == '\\')
  {
    for (size_t j = i + 3; j < n && j < i + 12 && t[j] != '\n'; ++j)
      if (t[j] == '\'') return j + 1;
  }
  return i + 1;
}

// The last character, before `stop`, of the string or line comment that
// starts at `k` and ends with its line at the latest: its closing quote,
// or the one before its line end.
inline size_t literalLineEnd(std::string_view t, size_t k, size_t stop)
{
  bool string = t[k] == '"';
  size_t j = k + 1;
  for (; j < stop && t[j] != '\n'; ++j)
  {
    if (string && t[j] == '\\' && j + 1 < stop && t[j + 1] != '\n') ++j;
    else if (string && t[j] == '"') return j;
  }
  return j - 1;
}

// Whether the text from `from` to `to` holds a brace and a ';' outside
// its literals and line comments.
inline bool holdsCode(std::string_view t, size_t from, size_t to)
{
  bool brace = false, semicolon = false;
  for (size_t k = from; k < to && !(brace && semicolon); ++k)
  {
    char c = t[k];
    if (c == '\'') k = charLiteralEnd(t, k) - 1;
    else if (c == '"' || (c == '/' && k + 1 < t.size() && t[k + 1] == '/')) k = literalLineEnd(t, k, to);
    else if (c == '{' || c == '}') brace = true;
    else if (c == ';') semicolon = true;
  }
  return brace && semicolon;
}

// Whether text other than blanks stands before `pos` on its line.
inline bool afterCode(std::string_view t, size_t pos)
{
  for (size_t k = pos; k > 0 && t[k - 1] != '\n'; --k)
    if (t[k - 1] != ' ' && t[k - 1] != '\t' && t[k - 1] != '\r') return true;
  return false;
}

// The comment opened at `open` whose first "*/" is at `close`: how many
// lines below its opener's the line stands that shows it a slip's, or 0
// where its text shows none.
// - After code on its line, a line that starts with a comment opener of
//   its own ("/*" or "//") does.
// - At its line's start, a line that starts with "/*" does, with code (a
//   brace and a ';') before it; unless the writer closed it again after
//   the inner one's end ("*/" after "*/"): the code was commented out.
inline int slipOpenedCommentLines(std::string_view t, size_t open, size_t close, bool codeBefore)
{
  int lines = 0;
  for (size_t k = open + 2; k < close; ++k)
  {
    const void *nl = std::memchr(t.data() + k, '\n', close - k);
    if (!nl) return 0;
    k = (size_t)((const char *)nl - t.data());
    ++lines;
    size_t b = k + 1;
    while (b < close && (t[b] == ' ' || t[b] == '\t')) ++b;
    if (codeBefore)
    {
      if (t.compare(b, 2, "/*") == 0 || t.compare(b, 2, "//") == 0) return lines;
      continue;
    }
    if (t.compare(b, 2, "/*") != 0) continue;
    size_t after = t.find_first_not_of(" \t\r\n", close + 2);
    bool closedAgain = after != std::string_view::npos && t.compare(after, 2, "*/") == 0;
    return !closedAgain && holdsCode(t, open + 2, b) ? lines : 0;
  }
  return 0;
}

} // namespace commentslip

#endif
