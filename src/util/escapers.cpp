// Escapers that read options or keep run-long state (LaTeX, RTF bookmarks),
// small text filters used by the writers, UTF-8 character stepping and
// plain-text renderings. The pure XML, HTML and JavaScript escapers live in
// base/escape.
#include "util/util.h"

#include <ctype.h>

#include "base/ftextstream.h"
#include "base/growbuf.h"
#include "config/options.h"
#include "qdict.h"
#include "util/util_p.h"

namespace
{

bool isLatexControlByte(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f; }

// The characters above ASCII that pdflatex sets with the encodings the
// manual loads (T1, TS1, LGR through textalpha, T2A), checked against TeX
// Live; any other one stops the run with "not set up for use with LaTeX".
const uint g_latexSettable[][2] = {
    {0x00A0, 0x00B7}, {0x00B9, 0x0125}, {0x0128, 0x0137}, {0x0139, 0x013E}, {0x0141, 0x0148}, {0x014A, 0x0165},
    {0x0168, 0x017E}, {0x0192, 0x0192}, {0x01C4, 0x01D4}, {0x01E2, 0x01E3}, {0x01E6, 0x01EB}, {0x01F0, 0x01F0},
    {0x01F4, 0x01F5}, {0x0218, 0x021B}, {0x0232, 0x0233}, {0x0237, 0x0237}, {0x02C6, 0x02C7}, {0x02D8, 0x02D9},
    {0x02DB, 0x02DD}, {0x0374, 0x0375}, {0x037A, 0x037A}, {0x037E, 0x037E}, {0x0384, 0x038A}, {0x038C, 0x038C},
    {0x038E, 0x03A1}, {0x03A3, 0x03CE}, {0x03D8, 0x03DD}, {0x03DF, 0x03E1}, {0x0400, 0x045F}, {0x0490, 0x0493},
    {0x0496, 0x049D}, {0x04A0, 0x04A5}, {0x04AA, 0x04AB}, {0x04AE, 0x04B3}, {0x04B6, 0x04BB}, {0x04C0, 0x04C2},
    {0x04D0, 0x04DF}, {0x04E2, 0x04E9}, {0x04EC, 0x04F5}, {0x04F8, 0x04F9}, {0x0E3F, 0x0E3F}, {0x1E02, 0x1E03},
    {0x1E0D, 0x1E0D}, {0x1E1E, 0x1E21}, {0x1E25, 0x1E25}, {0x1E30, 0x1E31}, {0x1E37, 0x1E37}, {0x1E43, 0x1E43},
    {0x1E45, 0x1E45}, {0x1E47, 0x1E47}, {0x1E5B, 0x1E5B}, {0x1E63, 0x1E63}, {0x1E6D, 0x1E6D}, {0x1E8E, 0x1E91},
    {0x1E9E, 0x1E9E}, {0x1EF2, 0x1EF3}, {0x1F00, 0x1F15}, {0x1F18, 0x1F1D}, {0x1F20, 0x1F45}, {0x1F48, 0x1F4D},
    {0x1F50, 0x1F57}, {0x1F59, 0x1F59}, {0x1F5B, 0x1F5B}, {0x1F5D, 0x1F5D}, {0x1F5F, 0x1F7D}, {0x1F80, 0x1FB4},
    {0x1FB6, 0x1FC4}, {0x1FC6, 0x1FD3}, {0x1FD6, 0x1FDB}, {0x1FDD, 0x1FEF}, {0x1FF2, 0x1FF4}, {0x1FF6, 0x1FFE},
    {0x200C, 0x200C}, {0x2010, 0x2016}, {0x2018, 0x201A}, {0x201C, 0x201E}, {0x2020, 0x2022}, {0x2026, 0x2026},
    {0x2030, 0x2031}, {0x2039, 0x203B}, {0x203D, 0x203D}, {0x2044, 0x2044}, {0x204E, 0x204E}, {0x2052, 0x2052},
    {0x20A1, 0x20A1}, {0x20A4, 0x20A4}, {0x20A6, 0x20A6}, {0x20A9, 0x20A9}, {0x20AB, 0x20AC}, {0x20B1, 0x20B1},
    {0x2103, 0x2103}, {0x2116, 0x2117}, {0x211E, 0x211E}, {0x2120, 0x2120}, {0x2122, 0x2122}, {0x2126, 0x2127},
    {0x212E, 0x212E}, {0x2190, 0x2193}, {0x2329, 0x232A}, {0x2422, 0x2423}, {0x25E6, 0x25E6}, {0x25EF, 0x25EF},
    {0x266A, 0x266A}, {0x27E8, 0x27E9}, {0x3008, 0x3009}, {0xFB00, 0xFB06}, {0xFEFF, 0xFEFF}, {0x10144, 0x10146},
};

bool latexSettable(uint cp)
{
  const size_t n = sizeof(g_latexSettable) / sizeof(g_latexSettable[0]);
  size_t lo = 0, hi = n;
  while (lo < hi)
  {
    size_t mid = (lo + hi) / 2;
    if (cp < g_latexSettable[mid][0])
      hi = mid;
    else if (cp > g_latexSettable[mid][1])
      lo = mid + 1;
    else
      return true;
  }
  return false;
}

// Cyrillic glyphs live in T2A only: a run of them switches to it.
bool latexCyrillic(uint cp) { return cp >= 0x400 && cp <= 0x52F; }

// Reads one UTF-8 character at `p` (its lead byte already taken as `c`);
// returns its code point and advances `p`, or 0xFFFD for bytes that form no
// well-formed character (then the lead byte and the continuation bytes that
// follow it are taken: a cut or overlong sequence is one stand-in).
uint readUtf8(unsigned char c, const unsigned char *&p)
{
  unsigned cp = 0;
  // p[-1] is the lead byte; the text ends in a NUL, which no sequence holds.
  int len = decodeUtf8(p - 1, 4, cp);
  if (len > 0)
  {
    p += len - 1;
    return cp;
  }
  int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
  for (int k = 0; k < extra && (*p & 0xC0) == 0x80; k++) p++;
  return 0xFFFD;
}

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
      if (lineEnds >= 2)
        result += ' ';
      else
        result += QCString(p, (uint)(q - p));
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

uint filterLatexString(FTextStream &t, const char *str, bool insideTabbing, bool insidePre, bool insideItem)
{
  if (str == 0 || *str == '\0') return 0;
  uint unsettable = 0;
  bool inCyrillic = false;
  const unsigned char *p = (const unsigned char *)str;
  unsigned char pc = '\0'; // the previous input byte; none at the start
  while (*p)
  {
    unsigned char c = *p++;
    // LaTeX reads no control character as text; the XML output drops them too
    if (isLatexControlByte(c)) continue;
    uint cp = c;
    const unsigned char *start = p - 1;
    if (c >= 0x80) cp = readUtf8(c, p);
    if (inCyrillic && !latexCyrillic(cp))
    {
      t << "}";
      inCyrillic = false;
    }
    if (c >= 0x80)
    {
      // the hyphenation hint a name's "." gives before a letter
      if (!insidePre && !insideTabbing && pc == '.' && isId(c)) t << "\\-";
      if (latexSettable(cp))
      {
        if (latexCyrillic(cp) && !inCyrillic)
        {
          t << "\\LumeCyrillic{";
          inCyrillic = true;
        }
        for (const unsigned char *q = start; q < p; q++) t << (char)*q;
      }
      else
      {
        // shown, not dropped: the reader sees which character was there
        QCString hex;
        hex.sprintf("%04X", cp);
        t << "\\LumeCodePoint{" << hex << "}";
        if (unsettable == 0) unsettable = cp;
      }
      pc = p[-1];
      continue;
    }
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
        if (insideTabbing)
          t << "\\_";
        else
          t << "\\-\\_\\-";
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
        if (options().PDF_HYPERLINKS || insideItem)
          t << "\\mbox{[}";
        else
          t << "[";
        break;
      case ']':
        if (pc == '[') t << "$\\,$";
        if (options().PDF_HYPERLINKS || insideItem)
          t << "\\mbox{]}";
        else
          t << "]";
        break;
      case '\\':
        if (*p == '<')
        {
          t << "$<$";
          p++;
        }
        else if (*p == '>')
        {
          t << "$>$";
          p++;
        }
        else
          t << "\\textbackslash{}";
        break;
      default:
        // hyphenation hints inside long names
        if (!insideTabbing &&
            ((c >= 'A' && c <= 'Z' && pc != '\0' && pc != ' ') || (c == ':' && pc != ':') || (pc == '.' && isId(c))))
        {
          t << "\\-";
        }
        t << (char)c;
        break;
    }
    pc = c;
  }
  if (inCyrillic) t << "}";
  return unsettable;
}

uint filterLatexVerbatim(FTextStream &t, const char *str)
{
  uint unsettable = 0;
  const unsigned char *p = (const unsigned char *)str;
  while (p && *p)
  {
    unsigned char c = *p++;
    if (isLatexControlByte(c)) continue;
    if (c < 0x80)
    {
      t << (char)c;
      continue;
    }
    const unsigned char *start = p - 1;
    uint cp = readUtf8(c, p);
    if (latexSettable(cp) && !latexCyrillic(cp))
    {
      for (const unsigned char *q = start; q < p; q++) t << (char)*q;
      continue;
    }
    // a verbatim text expands no command: the code point as plain text
    QCString hex;
    hex.sprintf("U+%04X", cp);
    t << hex;
    if (unsettable == 0) unsettable = cp;
  }
  return unsettable;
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
      case '\n':
      case '\r': break;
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
  int tabSize = options().TAB_SIZE;
  if (tabSize < 1) tabSize = 1;
  auto nextTabStop = [tabSize](int col) { return (col / tabSize + 1) * tabSize; };

  // the smallest column at which a line has its first visible byte
  int indent = 1000000;
  int col = 0;
  bool lineStart = TRUE;
  for (const char *p = s.data(); *p; p++)
  {
    char c = *p;
    if (c == '\n')
    {
      col = 0;
      lineStart = TRUE;
    }
    else if (!lineStart)
      continue;
    else if (c == '\t')
      col = nextTabStop(col);
    else if (c == ' ')
      col++;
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
    // a numerical entity "&#123;" or a named one "&name;", whole before len
    int i = startPos + 1;
    bool numerical = i < len && s[i] == '#';
    if (numerical) i++;
    int first = i;
    while (i < len && (numerical ? s[i] >= '0' && s[i] <= '9'
                                 : (s[i] >= 'a' && s[i] <= 'z') || (s[i] >= 'A' && s[i] <= 'Z') || s[i] == '_'))
      i++;
    if (i > first && i < len && s[i] == ';') bytes = i + 1 - startPos;
  }
  return startPos + bytes;
}

namespace
{

CommentAsTextHook g_commentAsTextHook = 0;

} // namespace

void setCommentAsTextHook(CommentAsTextHook hook) { g_commentAsTextHook = hook; }

QCString parseCommentAsText(Definition *scope, MemberDef *md, const QCString &doc, const QCString &fileName, int lineNr)
{
  if (doc.isEmpty()) return QCString();
  QCString text = g_commentAsTextHook ? g_commentAsTextHook(scope, md, doc, fileName, lineNr) : doc;
  QCString result = convertCharEntitiesToUTF8(text);
  int l = (int)result.length();
  const char *s = static_cast<const QCString &>(result).data();
  // a byte below 0x80 other than '&' is a character of its own
  auto next = [&](int pos) {
    uchar b = (uchar)s[pos];
    return b < 0x80 && b != '&' ? pos + 1 : nextUtf8CharPosition(result, l, pos);
  };
  int i = 0;
  int charCnt = 0;
  while (i < l && charCnt < 80)
  {
    i = next(i);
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
      i = next(i);
      charCnt++;
    }
  }
  if (addEllipsis || charCnt == 100) result = result.left((uint)i) + "...";
  return result;
}
