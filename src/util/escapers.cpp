// Escapers that read options or keep run-long state (LaTeX, RTF bookmarks),
// small text filters used by the writers, UTF-8 character stepping and
// plain-text renderings. The pure XML, HTML and JavaScript escapers live in
// base/escape.
#include "util/util.h"

#include <ctype.h>

#include "base/ftextstream.h"
#include "base/growbuf.h"
#include "config/config.h"
#include "qdict.h"
#include "qregexp.h"
#include "util/util_p.h"

namespace
{

bool isLatexControlByte(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f; }

// Letters, digits, "_", "-" and "." mean the same to TeX in every context and
// language; every other byte is written as "+" and two hex digits, so a label
// or a file name may hold any byte. No name the output derives carries "+"
// (file names write it as "_09"), so an escaped name meets no plain one.
QCString escapeLatexName(const char *s, bool keepSlash)
{
  static const char hex[] = "0123456789ABCDEF";
  QCString result;
  for (const unsigned char *p = (const unsigned char *)s; p && *p; p++)
  {
    unsigned char c = *p;
    if (isalnum(c) || c == '_' || c == '-' || c == '.' || (keepSlash && c == '/'))
    {
      result += (char)c;
      continue;
    }
    result += '+';
    result += hex[c >> 4];
    result += hex[c & 0xf];
  }
  return result;
}

} // namespace

QCString latexLabel(const char *file, const char *anchor, bool markAnchor)
{
  QCString label = file && *file ? stripPath(file) : QCString();
  if ((markAnchor || !label.isEmpty()) && anchor && *anchor) label += '_';
  label += anchor;
  return escapeLatexName(label, false);
}

QCString latexFileName(const char *name) { return escapeLatexName(name, true); }

QCString latexOneParagraph(const char *text)
{
  QCString result;
  const char *p = text;
  while (p && *p)
  {
    if (isspace((unsigned char)*p))
    {
      // white space holding two line ends is an empty line: one blank
      int lineEnds = 0;
      const char *q = p;
      for (; *q && isspace((unsigned char)*q); q++) lineEnds += (*q == '\n');
      if (lineEnds >= 2) result += ' ';
      else result += QCString(p, (uint)(q - p));
      p = q;
      continue;
    }
    if (*p == '\\')
    {
      // "\\par" is a line break and a word; only a control word "par" ends
      // the paragraph
      if (p[1] == '\\')
      {
        result += "\\\\";
        p += 2;
        continue;
      }
      if (qstrncmp(p, "\\par", 4) == 0 && !isalpha((unsigned char)p[4]))
      {
        result += ' ';
        p += 4;
        continue;
      }
    }
    result += *p++;
  }
  return result;
}

void filterLatexString(FTextStream &t, const char *str, bool insideTabbing, bool insidePre, bool insideItem)
{
  if (str == 0 || *str == '\0') return;
  const unsigned char *p = (const unsigned char *)str;
  unsigned char pc = '\0'; // the previous input byte; none at the start
  while (*p)
  {
    unsigned char c = *p++;
    // LaTeX reads no control character as text; the XML output drops them too
    if (isLatexControlByte(c)) continue;
    if (insidePre)
    {
      switch (c)
      {
        case '\\': t << "\\(\\backslash\\)"; break;
        case '{': t << "\\{"; break;
        case '}': t << "\\}"; break;
        case '_': t << "\\_"; break;
        default: t << (char)c; break;
      }
      pc = c;
      continue;
    }
    switch (c)
    {
      case '#': t << "\\#"; break;
      case '$': t << "\\$"; break;
      case '%': t << "\\%"; break;
      case '^': t << "$^\\wedge$"; break;
      case '&': t << "\\&"; break;
      case '*': t << "$\\ast$"; break;
      case '_':
        if (insideTabbing) t << "\\_"; else t << "\\-\\_\\-";
        break;
      case '{': t << "\\{"; break;
      case '}': t << "\\}"; break;
      case '<': t << "$<$"; break;
      case '>': t << "$>$"; break;
      case '|': t << "$|$"; break;
      case '~': t << "$\\sim$"; break;
      case '-': t << "-\\/"; break;
      case '"': t << "\\char`\\\"{}"; break;
      case '[':
        if (Config_getBool("PDF_HYPERLINKS") || insideItem) t << "\\mbox{[}"; else t << "[";
        break;
      case ']':
        if (pc == '[') t << "$\\,$";
        if (Config_getBool("PDF_HYPERLINKS") || insideItem) t << "\\mbox{]}"; else t << "]";
        break;
      case '\\':
        if (*p == '<') { t << "$<$"; p++; }
        else if (*p == '>') { t << "$>$"; p++; }
        else t << "\\textbackslash{}";
        break;
      default:
        // hyphenation hints inside long names
        if (!insideTabbing && ((c >= 'A' && c <= 'Z' && pc != '\0' && pc != ' ') || (c == ':' && pc != ':') ||
                               (pc == '.' && isId(c))))
        {
          t << "\\-";
        }
        t << (char)c;
        break;
    }
    pc = c;
  }
}

void writeLatexHrefUrl(FTextStream &t, const char *url)
{
  if (url == 0) return;
  for (const char *p = url; *p; p++)
  {
    switch (*p)
    {
      case '#': t << "\\#"; break;
      case '%': t << "\\%"; break;
      case '&': t << "\\&"; break;
      case '{': t << "\\%7B"; break;
      case '}': t << "\\%7D"; break;
      case '\\': t << "\\%5C"; break;
      case '\n': case '\r': break;
      default: t << *p; break;
    }
  }
}

QCString rtfFormatBmkStr(const char *name)
{
  static QDict<QCString> g_tagDict(5003);
  static QCString g_nextTag;
  static RunState state;
  if (state.isStale())
  {
    g_tagDict.setAutoDelete(TRUE);
    g_tagDict.clear();
    g_nextTag = "AAAAAAAAAA";
  }
  const char *key = name ? name : ""; // an empty name is a key like any other
  QCString *tag = g_tagDict.find(key);
  if (tag) return *tag;
  tag = new QCString(g_nextTag);
  g_tagDict.insert(key, tag);
  // the next tag: a ten-letter counter over A to Z
  char *nxtTag = g_nextTag.data();
  for (int i = 9; i >= 0; i--)
  {
    if (++nxtTag[i] <= 'Z') break;
    nxtTag[i] = 'A';
  }
  return *tag;
}

QCString filterTitle(const QCString &title)
{
  if (title.isEmpty()) return title;
  QCString result;
  const char *p = title.data();
  while (*p)
  {
    char c = *p++;
    char n = *p;
    // "%name" suppresses a link; the marker is dropped from the title
    if (c == '%' && ((n >= 'A' && n <= 'Z') || (n >= 'a' && n <= 'z') || n == '_')) continue;
    result += c;
  }
  return result;
}

QCString correctURL(const QCString &url, const QCString &relPath)
{
  static const char *const schemes[] = {"http:", "https:", "ftp:", "file:"};
  if (relPath.isEmpty()) return url;
  for (const char *scheme : schemes)
  {
    if (url.data() && qstrncmp(url.data(), scheme, (uint)qstrlen(scheme)) == 0) return url;
  }
  return relPath + url;
}

QCString stripIndentation(const QCString &s)
{
  if (s.isEmpty()) return s;
  static RunCached<int> tabSizeOpt;
  int tabSize = tabSizeOpt.get([] { return (int)Config_getInt("TAB_SIZE"); });
  if (tabSize < 1) tabSize = 1;
  auto nextTabStop = [tabSize](int col) { return (col / tabSize + 1) * tabSize; };

  // the smallest column at which a line has its first visible byte
  int indent = 1000000;
  int col = 0;
  bool lineStart = TRUE;
  for (const char *p = s.data(); *p; p++)
  {
    char c = *p;
    if (c == '\n') { col = 0; lineStart = TRUE; }
    else if (!lineStart) continue;
    else if (c == '\t') col = nextTabStop(col);
    else if (c == ' ') col++;
    else
    {
      if (col < indent) indent = col;
      lineStart = FALSE;
    }
  }
  if (indent == 0) return s;

  GrowBuf result;
  col = 0;
  for (const char *p = s.data(); *p; p++)
  {
    char c = *p;
    if (c == '\n')
    {
      result.addChar(c);
      col = 0;
    }
    else if (col < indent && c == ' ')
    {
      col++;
    }
    else if (col < indent && c == '\t')
    {
      int stop = nextTabStop(col);
      // the part of a tab beyond the indentation stays as blanks
      for (int k = indent; k < stop; k++) result.addChar(' ');
      col = stop;
    }
    else
    {
      result.addChar(c);
      if (col < indent) col = indent;
    }
  }
  result.addChar('\0');
  return QCString(result.get());
}

QCString extractBlock(const QCString text, const QCString marker)
{
  QCString result;
  int m1 = text.find(marker);
  if (m1 == -1 || marker.isEmpty()) return result;
  int m2 = text.find(marker, m1 + (int)marker.length());
  if (m2 == -1) return result;

  // the block starts after the line of the first marker (or at the start of
  // the last, unterminated line when the marker is there)
  int p = 0, i;
  while ((i = text.find('\n', p)) != -1)
  {
    p = i + 1;
    if (m1 < p) break;
  }
  int start = p;

  // it ends at the start of the line of the second marker
  int end = (int)text.length();
  while ((i = text.find('\n', p)) != -1)
  {
    if (m2 >= p && m2 <= i)
    {
      end = p;
      break;
    }
    p = i + 1;
  }
  return text.mid((uint)start, (uint)(end - start));
}

//----------------------------------------------------------------------------
// UTF-8 characters and plain-text renderings

const char *writeUtf8Char(FTextStream &t, const char *s)
{
  if (s == 0) return 0;
  uchar c = (uchar)*s++;
  t << (char)c;
  if (c < 0x80) return s;
  int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
  // a sequence cut by the end of the text stops at its NUL
  for (int i = 0; i < more && *s != '\0'; i++) t << *s++;
  return s;
}

int nextUtf8CharPosition(const QCString &utf8Str, int len, int startPos)
{
  int textLen = (int)utf8Str.length();
  if (len > textLen) len = textLen;
  if (startPos >= len) return len;
  if (startPos < 0) startPos = 0;
  const char *s = utf8Str.data();
  uchar b = (uchar)s[startPos];
  int bytes = 1;
  if (b >= 0x80)
  {
    int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
    while (more-- > 0 && startPos + bytes < len && s[startPos + bytes] != '\0') bytes++;
  }
  else if (b == '&')
  {
    static const QRegExp re1("&#[0-9]+;");    // numerical entity
    static const QRegExp re2("&[A-Z_a-z]+;"); // named entity
    int l = 0;
    // only a match at the start position counts
    if (re1.matchBytes(s, len, startPos, startPos, startPos, -1, &l) == startPos ||
        re2.matchBytes(s, len, startPos, startPos, startPos, -1, &l) == startPos)
    {
      bytes = l;
    }
  }
  return startPos + bytes;
}

namespace
{

CommentAsTextHook g_commentAsTextHook = 0;

} // namespace

void setCommentAsTextHook(CommentAsTextHook hook)
{
  g_commentAsTextHook = hook;
}

QCString parseCommentAsText(Definition *scope, MemberDef *md, const QCString &doc, const QCString &fileName,
                            int lineNr)
{
  if (doc.isEmpty()) return QCString();
  QCString text = g_commentAsTextHook ? g_commentAsTextHook(scope, md, doc, fileName, lineNr) : doc;
  QCString result = convertCharEntitiesToUTF8(text);
  int l = (int)result.length();
  int i = 0;
  int charCnt = 0;
  while (i < l && charCnt < 80)
  {
    i = nextUtf8CharPosition(result, l, i);
    charCnt++;
  }
  // From the 80th character on the text runs on to a comma, full stop or
  // question mark, at most to the 100th character.
  bool addEllipsis = false;
  if (charCnt == 80)
  {
    while (i < l && charCnt < 100)
    {
      char c = result.at((uint)i);
      if (c == ',' || c == '.' || c == '?') break;
      if (c >= 0 && isspace((uchar)c)) addEllipsis = true;
      i = nextUtf8CharPosition(result, l, i);
      charCnt++;
    }
  }
  if (addEllipsis || charCnt == 100) result = result.left((uint)i) + "...";
  return result;
}
