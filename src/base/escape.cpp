#include "base/escape.h"

#include <string.h>

#include "base/growbuf.h"
#include "qdict.h"

namespace
{

// Replacement of one byte, or null when the byte is copied.
typedef const char *(*ByteEscape)(char c);

// The escape is a template argument so that it is inlined into the loop.
template <ByteEscape escape>
QCString escapeBytes(GrowBuf &growBuf, const char *s)
{
  growBuf.clear();
  if (s == 0) return QCString();
  // Most texts need no escape: they are copied whole.
  const char *p = s;
  while (*p && escape(*p) == 0) p++;
  if (*p == 0) return QCString(s);
  growBuf.addStr(s, (uint)(p - s));
  for (; *p; p++)
  {
    const char *r = escape(*p);
    if (r)
      growBuf.addStr(r);
    else
      growBuf.addChar(*p);
  }
  growBuf.addChar('\0');
  return QCString(growBuf.get());
}

const char *xmlEscape(char c)
{
  switch (c)
  {
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '&': return "&amp;";
    case '\'': return "&apos;";
    case '"': return "&quot;";
    default:
      // No other control character may stand in an XML document at all.
      return isForbiddenControl(c) ? "" : 0;
  }
}

const char *htmlEscape(char c)
{
  switch (c)
  {
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '&': return "&amp;";
    case '\'': return "&#39;";
    case '"': return "&quot;";
    default:
      // as in XML: a browser shows nothing for it, an XML reader stops
      return isForbiddenControl(c) ? "" : 0;
  }
}

// A control character inside a script's string literal ends the line or
// the literal; each one is written as an escape.
const char *jsControlEscape(char c)
{
  static const char *const named[] = {"\\u0000", "\\u0001", "\\u0002", "\\u0003", "\\u0004", "\\u0005", "\\u0006",
                                      "\\u0007", "\\b",     "\\t",     "\\n",     "\\u000b", "\\f",     "\\r",
                                      "\\u000e", "\\u000f", "\\u0010", "\\u0011", "\\u0012", "\\u0013", "\\u0014",
                                      "\\u0015", "\\u0016", "\\u0017", "\\u0018", "\\u0019", "\\u001a", "\\u001b",
                                      "\\u001c", "\\u001d", "\\u001e", "\\u001f"};
  unsigned char u = static_cast<unsigned char>(c);
  if (u < 0x20) return named[u];
  return 0;
}

const char *jsEscape(char c)
{
  switch (c)
  {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    default: return jsControlEscape(c);
  }
}

const char *jsLiteralEscape(char c)
{
  switch (c)
  {
    case '\'': return "\\'";
    default: return jsEscape(c);
  }
}

// Named character entities and their UTF-8 text.
struct EntityRow
{
  const char *name;
  const char *utf8;
};

const EntityRow g_entities[] = {
    {"copy", "\xC2\xA9"},       // U+00A9
    {"tm", "\xE2\x84\xA2"},     // U+2122
    {"trade", "\xE2\x84\xA2"},  // U+2122
    {"reg", "\xC2\xAE"},        // U+00AE
    {"lsquo", "\xE2\x80\x98"},  // U+2018
    {"rsquo", "\xE2\x80\x99"},  // U+2019
    {"ldquo", "\xE2\x80\x9C"},  // U+201C
    {"rdquo", "\xE2\x80\x9D"},  // U+201D
    {"ndash", "\xE2\x80\x93"},  // U+2013
    {"mdash", "\xE2\x80\x94"},  // U+2014
    {"Auml", "\xC3\x84"},       // U+00C4
    {"Euml", "\xC3\x8B"},       // U+00CB
    {"Iuml", "\xC3\x8F"},       // U+00CF
    {"Ouml", "\xC3\x96"},       // U+00D6
    {"Uuml", "\xC3\x9C"},       // U+00DC
    {"Yuml", "\xC5\xB8"},       // U+0178
    {"auml", "\xC3\xA4"},       // U+00E4
    {"euml", "\xC3\xAB"},       // U+00EB
    {"iuml", "\xC3\xAF"},       // U+00EF
    {"ouml", "\xC3\xB6"},       // U+00F6
    {"uuml", "\xC3\xBC"},       // U+00FC
    {"yuml", "\xC3\xBF"},       // U+00FF
    {"Aacute", "\xC3\x81"},     // U+00C1
    {"Eacute", "\xC3\x89"},     // U+00C9
    {"Iacute", "\xC3\x8D"},     // U+00CD
    {"Oacute", "\xC3\x93"},     // U+00D3
    {"Uacute", "\xC3\x9A"},     // U+00DA
    {"aacute", "\xC3\xA1"},     // U+00E1
    {"eacute", "\xC3\xA9"},     // U+00E9
    {"iacute", "\xC3\xAD"},     // U+00ED
    {"oacute", "\xC3\xB3"},     // U+00F3
    {"uacute", "\xC3\xBA"},     // U+00FA
    {"Agrave", "\xC3\x80"},     // U+00C0
    {"Egrave", "\xC3\x88"},     // U+00C8
    {"Igrave", "\xC3\x8C"},     // U+00CC
    {"Ograve", "\xC3\x92"},     // U+00D2
    {"Ugrave", "\xC3\x99"},     // U+00D9
    {"agrave", "\xC3\xA0"},     // U+00E0
    {"egrave", "\xC3\xA8"},     // U+00E8
    {"igrave", "\xC3\xAC"},     // U+00EC
    {"ograve", "\xC3\xB2"},     // U+00F2
    {"ugrave", "\xC3\xB9"},     // U+00F9
    {"Acirc", "\xC3\x82"},      // U+00C2
    {"Ecirc", "\xC3\x8A"},      // U+00CA
    {"Icirc", "\xC3\x8E"},      // U+00CE
    {"Ocirc", "\xC3\x94"},      // U+00D4
    {"Ucirc", "\xC3\x9B"},      // U+00DB
    {"acirc", "\xC3\xA2"},      // U+00E2
    {"ecirc", "\xC3\xAA"},      // U+00EA
    {"icirc", "\xC3\xAE"},      // U+00EE
    {"ocirc", "\xC3\xB4"},      // U+00F4
    {"ucirc", "\xC3\xBB"},      // U+00FB
    {"Atilde", "\xC3\x83"},     // U+00C3
    {"Ntilde", "\xC3\x91"},     // U+00D1
    {"Otilde", "\xC3\x95"},     // U+00D5
    {"atilde", "\xC3\xA3"},     // U+00E3
    {"ntilde", "\xC3\xB1"},     // U+00F1
    {"otilde", "\xC3\xB5"},     // U+00F5
    {"szlig", "\xC3\x9F"},      // U+00DF
    {"Ccedil", "\xC3\x87"},     // U+00C7
    {"ccedil", "\xC3\xA7"},     // U+00E7
    {"Aring", "\xC3\x85"},      // U+00C5
    {"aring", "\xC3\xA5"},      // U+00E5
    {"nbsp", "\xC2\xA0"},       // U+00A0
    {"Gamma", "\xCE\x93"},      // U+0393
    {"Delta", "\xCE\x94"},      // U+0394
    {"Theta", "\xCE\x98"},      // U+0398
    {"Lambda", "\xCE\x9B"},     // U+039B
    {"Xi", "\xCE\x9E"},         // U+039E
    {"Pi", "\xCE\xA0"},         // U+03A0
    {"Sigma", "\xCE\xA3"},      // U+03A3
    {"Upsilon", "\xCE\xA5"},    // U+03A5
    {"Phi", "\xCE\xA6"},        // U+03A6
    {"Psi", "\xCE\xA8"},        // U+03A8
    {"Omega", "\xCE\xA9"},      // U+03A9
    {"alpha", "\xCE\xB1"},      // U+03B1
    {"beta", "\xCE\xB2"},       // U+03B2
    {"gamma", "\xCE\xB3"},      // U+03B3
    {"delta", "\xCE\xB4"},      // U+03B4
    {"epsilon", "\xCE\xB5"},    // U+03B5
    {"zeta", "\xCE\xB6"},       // U+03B6
    {"eta", "\xCE\xB7"},        // U+03B7
    {"theta", "\xCE\xB8"},      // U+03B8
    {"iota", "\xCE\xB9"},       // U+03B9
    {"kappa", "\xCE\xBA"},      // U+03BA
    {"lambda", "\xCE\xBB"},     // U+03BB
    {"mu", "\xCE\xBC"},         // U+03BC
    {"nu", "\xCE\xBD"},         // U+03BD
    {"xi", "\xCE\xBE"},         // U+03BE
    {"pi", "\xCF\x80"},         // U+03C0
    {"rho", "\xCF\x81"},        // U+03C1
    {"sigma", "\xCF\x83"},      // U+03C3
    {"tau", "\xCF\x84"},        // U+03C4
    {"upsilon", "\xCF\x85"},    // U+03C5
    {"phi", "\xCF\x86"},        // U+03C6
    {"chi", "\xCF\x87"},        // U+03C7
    {"psi", "\xCF\x88"},        // U+03C8
    {"omega", "\xCF\x89"},      // U+03C9
    {"sigmaf", "\xCF\x82"},     // U+03C2
    {"sect", "\xC2\xA7"},       // U+00A7
    {"deg", "\xC2\xB0"},        // U+00B0
    {"prime", "\xE2\x80\xB2"},  // U+2032
    {"Prime", "\xE2\x80\xB3"},  // U+2033
    {"infin", "\xE2\x88\x9E"},  // U+221E
    {"empty", "\xE2\x88\x85"},  // U+2205
    {"plusmn", "\xC2\xB1"},     // U+00B1
    {"times", "\xC3\x97"},      // U+00D7
    {"minus", "\xE2\x88\x92"},  // U+2212
    {"sdot", "\xE2\x8B\x85"},   // U+22C5
    {"part", "\xE2\x88\x82"},   // U+2202
    {"nabla", "\xE2\x88\x87"},  // U+2207
    {"radic", "\xE2\x88\x9A"},  // U+221A
    {"perp", "\xE2\x8A\xA5"},   // U+22A5
    {"sum", "\xE2\x88\x91"},    // U+2211
    {"int", "\xE2\x88\xAB"},    // U+222B
    {"prod", "\xE2\x88\x8F"},   // U+220F
    {"sim", "\xE2\x88\xBC"},    // U+223C
    {"asymp", "\xE2\x89\x88"},  // U+2248
    {"ne", "\xE2\x89\xA0"},     // U+2260
    {"equiv", "\xE2\x89\xA1"},  // U+2261
    {"prop", "\xE2\x88\x9D"},   // U+221D
    {"le", "\xE2\x89\xA4"},     // U+2264
    {"ge", "\xE2\x89\xA5"},     // U+2265
    {"larr", "\xE2\x86\x90"},   // U+2190
    {"rarr", "\xE2\x86\x92"},   // U+2192
    {"isin", "\xE2\x88\x88"},   // U+2208
    {"notin", "\xE2\x88\x89"},  // U+2209
    {"lceil", "\xE2\x8C\x88"},  // U+2308
    {"rceil", "\xE2\x8C\x89"},  // U+2309
    {"lfloor", "\xE2\x8C\x8A"}, // U+230A
    {"rfloor", "\xE2\x8C\x8B"}, // U+230B
};

} // namespace

QCString convertToXML(const char *s)
{
  static GrowBuf growBuf;
  return escapeBytes<xmlEscape>(growBuf, s);
}

QCString convertToHtml(const char *s, bool keepEntities)
{
  static GrowBuf growBuf;
  if (!keepEntities) return escapeBytes<htmlEscape>(growBuf, s);
  growBuf.clear();
  if (s == 0) return QCString();
  const char *p = s;
  while (*p)
  {
    char c = *p;
    if (c != '&')
    {
      const char *r = htmlEscape(c);
      if (r)
        growBuf.addStr(r);
      else
        growBuf.addChar(c);
      p++;
      continue;
    }
    // an entity that is already there is kept as it is
    const char *e = p + 1;
    while (*e && (isId(*e) || *e == '#')) e++;
    if (*e == ';')
    {
      growBuf.addStr(p, (uint)(e - p + 1));
      p = e + 1;
    }
    else
    {
      growBuf.addStr("&amp;");
      p++;
    }
  }
  growBuf.addChar('\0');
  return QCString(growBuf.get());
}

QCString convertToJSString(const char *s)
{
  static GrowBuf growBuf;
  if (s == 0) return QCString();
  return convertCharEntitiesToUTF8(escapeBytes<jsEscape>(growBuf, s));
}

QCString convertToJSLiteral(const char *s)
{
  static GrowBuf growBuf;
  return escapeBytes<jsLiteralEscape>(growBuf, s);
}

namespace
{

// The replacement of every byte, looked up once: the text is scanned byte
// by byte, and most bytes are copied.
template <ByteEscape escape>
struct EscapeTable
{
  EscapeTable()
  {
    for (int c = 0; c < 256; c++) replacement[c] = escape((char)c);
    replacement[0] = ""; // the end of the text stops the copied run
  }
  const char *replacement[256];
};

template <ByteEscape escape>
void appendEscaped(std::string &out, const char *s)
{
  static const EscapeTable<escape> table;
  if (s == 0) return;
  const unsigned char *p = (const unsigned char *)s;
  for (;; p++)
  {
    // the run up to the next byte to escape, whole
    const unsigned char *run = p;
    while (table.replacement[*p] == 0) p++;
    out.append((const char *)run, (size_t)(p - run));
    if (*p == 0) return;
    out += table.replacement[*p];
  }
}

// The markup escape leaves no byte the literal escapes: its entities are
// letters, '#' and ';', and it drops the control characters it forbids.
const char *xmlJsLiteralEscape(char c)
{
  const char *r = xmlEscape(c);
  return r ? r : jsLiteralEscape(c);
}

} // namespace

void appendJSLiteral(std::string &out, const char *s) { appendEscaped<jsLiteralEscape>(out, s); }

void appendXMLAsJSLiteral(std::string &out, const char *s) { appendEscaped<xmlJsLiteralEscape>(out, s); }

void appendJSString(std::string &out, const char *s)
{
  // Without an entity the text is only escaped; the escapes start with a
  // backslash, so they neither make nor break one.
  if (s == 0) return;
  if (strchr(s, '&') == 0)
  {
    appendEscaped<jsEscape>(out, s);
    return;
  }
  QCString text = convertToJSString(s);
  if (!text.isEmpty()) out.append(text.data(), text.length());
}

QCString convertCharEntitiesToUTF8(const QCString &s)
{
  static QDict<char> entityMap(127);
  static bool init = TRUE;
  static GrowBuf growBuf;
  if (s.isEmpty()) return QCString("");
  const char *text = s.data();
  // no entity: the text up to its end, as the loop below gives it
  if (strchr(text, '&') == 0) return QCString(text);
  if (init)
  {
    for (const EntityRow &row : g_entities) entityMap.insert(row.name, (char *)row.utf8);
    init = FALSE;
  }
  growBuf.clear();
  // each "&letters;" in turn, looked up by its letters
  const char *p = text;
  for (const char *amp = strchr(p, '&'); amp; amp = strchr(amp + 1, '&'))
  {
    const char *e = amp + 1;
    while ((*e >= 'a' && *e <= 'z') || (*e >= 'A' && *e <= 'Z')) e++;
    if (e == amp + 1 || *e != ';') continue;
    growBuf.addStr(p, (uint)(amp - p));
    QCString entity(amp + 1, (uint)(e - amp - 1));
    const char *code = entityMap.find(entity);
    if (code)
      growBuf.addStr(code);
    else
      growBuf.addStr(amp, (uint)(e + 1 - amp));
    p = e + 1;
    amp = e; // the next '&' is after the entity
  }
  growBuf.addStr(p);
  growBuf.addChar('\0');
  return QCString(growBuf.get());
}
