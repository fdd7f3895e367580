#include "comment/blockend.h"

#include <cctype>
#include <cstring>

namespace
{

struct StyleName
{
  const char *tag;
  const char *style;
};

// The tags the documentation parser opens a style with, by the style's name
// in its messages.
const StyleName g_styleNames[] = {
    {"b", "b"},           {"strong", "b"},        {"em", "em"},         {"i", "em"},
    {"var", "em"},        {"code", "code"},       {"dfn", "code"},      {"tt", "code"},
    {"kbd", "code"},      {"c", "code"},          {"center", "center"}, {"small", "small"},
    {"sub", "subscript"}, {"sup", "superscript"}, {"span", "span"},     {"div", "div"},
    {"pre", "pre"},
};

// The style a tag of `len` bytes at `name` opens (any case), null for none.
const char *styleOf(const char *name, uint len)
{
  char lower[8];
  if (len >= sizeof(lower)) return 0; // no style tag is that long
  for (uint i = 0; i < len; i++) lower[i] = (char)tolower((unsigned char)name[i]);
  lower[len] = 0;
  for (const StyleName &s : g_styleNames)
    if (s.tag[0] == lower[0] && strcmp(s.tag, lower) == 0) return s.style;
  return 0;
}

bool isTag(const char *name, uint len, const char *tag) { return qstrnicmp(name, tag, len) == 0 && tag[len] == 0; }

// The commands whose text up to their end command is read as it stands.
const char *const g_rawBlocks[] = {"code",    "verbatim",    "htmlonly", "latexonly", "xmlonly", "rtfonly",
                                   "manonly", "docbookonly", "dot",      "msc",       "startuml"};

// The raw block the command of `len` bytes at `name` opens, null for none.
const char *rawBlockOf(const char *name, uint len)
{
  if (len < 3 || len > 11) return 0;
  for (const char *b : g_rawBlocks)
    if (strncmp(name, b, len) == 0 && b[len] == 0) return b;
  return 0;
}

bool isIdChar(char c) { return isalnum((unsigned char)c) || c == '_'; }

// Where the command `name` (after "\" or "@") next stands from `from` on, or
// the text's end.
uint findCommand(const char *s, uint len, uint from, const char *name)
{
  uint n = (uint)strlen(name);
  for (uint i = from; i + n < len; i++)
  {
    if ((s[i] == '\\' || s[i] == '@') && memcmp(s + i + 1, name, n) == 0 && !isIdChar(s[i + 1 + n])) return i;
  }
  return len;
}

// The end of a tag starting at `i` ("<" or "</", a name, attributes, an
// optional "/" and ">"), 0 when none starts there; where its name starts
// and its length in `nameStart` and `nameLen`. `ranOff` is set when the
// text ends before it could tell.
uint tagEnd(const char *s, uint len, uint i, bool &closing, uint &nameStart, uint &nameLen, bool &ranOff)
{
  uint j = i + 1;
  closing = j < len && s[j] == '/';
  if (closing) j++;
  nameStart = j;
  if (j >= len) ranOff = true;
  if (j >= len || !(isalpha((unsigned char)s[j]) || s[j] == '_')) return 0;
  while (j < len && isIdChar(s[j])) j++;
  nameLen = j - nameStart;
  if (j < len && s[j] != '>' && s[j] != '/' && !isspace((unsigned char)s[j])) return 0;
  while (j < len && s[j] != '>')
  {
    char c = s[j];
    if (c == '<') return 0;
    if (c == '"' || c == '\'')
    {
      const char *q = (const char *)memchr(s + j + 1, c, len - j - 1);
      if (q == 0)
      {
        ranOff = true;
        return 0;
      }
      j = (uint)(q - s);
    }
    j++;
  }
  if (j >= len) ranOff = true;
  return j < len ? j + 1 : 0;
}

} // namespace

std::vector<OpenStyleTag> openStyleTags(const QCString &text)
{
  StyleTagScan scan;
  scanStyleTags(text.data(), text.length(), 0, scan);
  return scan.open;
}

void scanStyleTags(const char *s, uint len, uint from, StyleTagScan &scan)
{
  std::vector<OpenStyleTag> &open = scan.open;
  bool &xmlComment = scan.xmlComment;
  uint i = from;
  while (i < len)
  {
    char c = s[i];
    if (c == '\\' || c == '@')
    {
      uint j = i + 1;
      if (j < len && !isIdChar(s[j]))
      {
        i = j + 1; // an escaped character
        continue;
      }
      while (j < len && isIdChar(s[j])) j++;
      if (j >= len) scan.clean = false;
      const char *raw = rawBlockOf(s + i + 1, j - i - 1);
      if (raw)
      {
        QCString endName = raw == QCString("startuml") ? QCString("enduml") : "end" + QCString(raw);
        uint end = findCommand(s, len, j, endName.data());
        if (end >= len) scan.clean = false;
        j = end < len ? end + 1 : len;
      }
      i = j;
      continue;
    }
    if (c != '<')
    {
      // most texts hold no tag at all: then only raw blocks are looked at
      i += 1 + (uint)strcspn(s + i + 1, "<\\@"); // the text holds no NUL
      if (i > len) i = len;
      continue;
    }
    if (i + 3 >= len) scan.clean = false; // "<!--" may end after the text
    if (i + 3 < len && strncmp(s + i, "<!--", 4) == 0)
    {
      const char *end = strstr(s + i + 4, "-->");
      if (end == 0 || (uint)(end - s) + 3 > len) scan.clean = false;
      i = end ? (uint)(end - s) + 3 : len;
      continue;
    }
    bool closing = false, ranOff = false;
    uint nameStart = 0, nameLen = 0;
    uint end = tagEnd(s, len, i, closing, nameStart, nameLen, ranOff);
    if (ranOff) scan.clean = false;
    if (end == 0)
    {
      i++;
      continue;
    }
    const char *name = s + nameStart;
    if (!closing && (isTag(name, nameLen, "summary") || isTag(name, nameLen, "remarks"))) xmlComment = true;
    if (!closing && xmlComment && isTag(name, nameLen, "code"))
    {
      const char *close = strstr(s + end, "</code>");
      if (close == 0 || (uint)(close - s) + 7 > len) scan.clean = false;
      i = close ? (uint)(close - s) + 7 : len;
      continue;
    }
    const char *style = styleOf(name, nameLen);
    if (style && closing && !open.empty() && strcmp(open.back().style, style) == 0)
      open.pop_back();
    else if (style && !closing)
      open.push_back({QCString(name, nameLen), style});
    i = end;
  }
}

namespace
{
// The commands of the documentation parser that read a word (a name, a
// target, a file) after them, across a line end.
const char *const g_argumentCommands[] = {
    "a",       "anchor",  "b",         "c",           "cite",  "copydetails", "diafile",       "dontinclude", "dotfile",
    "e",       "em",      "exception", "htmlinclude", "image", "include",     "includelineno", "javalink",    "line",
    "link",    "mscfile", "p",         "param",       "ref",   "retval",      "skip",          "skipline",    "snippet",
    "subpage", "throw",   "throws",    "tparam",      "until", "verbinclude",
};
} // namespace

bool endsWaitingForArgument(const QCString &text, int end)
{
  if (end <= 0 || end > (int)text.length()) return false;
  const char *s = text.data();
  int start = end;
  while (start > 0 && isIdChar(s[start - 1])) start--;
  if (start == end || start == 0 || (s[start - 1] != '\\' && s[start - 1] != '@')) return false;
  // "\\b" is an escaped backslash and a word
  if (start >= 2 && (s[start - 2] == '\\' || s[start - 2] == '@')) return false;
  QCString name(s + start, (uint)(end - start));
  for (const char *c : g_argumentCommands)
    if (name == c) return true;
  return false;
}
