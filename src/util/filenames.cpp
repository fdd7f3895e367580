// Output file names: escaping, short names, the sub-directory tree, and the
// small routines around page names and header templates.
#include "util/util.h"

#include <string.h>

#include "base/ftextstream.h"
#include "base/replacefile.h"
#include "base/substitute.h"
#include "config/message.h"
#include "config/options.h"
#include "base/version.h"
#include "qdict.h"
#include "qdir.h"
#include "base/growbuf.h"
#include "util/md5.h"
#include "util/util_p.h"

namespace
{

// The replacement of a byte that is not safe in a file name, or null.
constexpr const char *fileNameEscape(unsigned char c)
{
  switch (c)
  {
    case ':': return "_1";
    case '/': return "_2";
    case '<': return "_3";
    case '>': return "_4";
    case '*': return "_5";
    case '&': return "_6";
    case '|': return "_7";
    case '!': return "_9";
    case ',': return "_00";
    case ' ': return "_01";
    case '{': return "_02";
    case '}': return "_03";
    case '?': return "_04";
    case '^': return "_05";
    case '%': return "_06";
    case '(': return "_07";
    case ')': return "_08";
    case '+': return "_09";
    case '=': return "_0A";
    case '$': return "_0B";
    case '\\': return "_0C";
    // A quote ends an HTML attribute and "#" starts a link's fragment; the
    // codes above stay as they are, since tag files and old links name them.
    case '"': return "_0D";
    case '\'': return "_0E";
    case '#': return "_0F";
    default: return 0;
  }
}

// A control character, which no link of a page may hold: written in hex
// like the bytes of multi-byte characters.
constexpr bool isHexEscaped(unsigned char c) { return c >= 0x80 || c < 0x20 || c == 0x7f; }

// The bytes a file name keeps as they stand whatever the options: all but
// the escaped ones, '_', '.', capitals, control characters and bytes of
// multi-byte characters.
struct PlainFileNameChars
{
  bool table[256];
  constexpr PlainFileNameChars() : table()
  {
    for (int c = 1; c < 0x80; c++)
      table[c] = fileNameEscape((unsigned char)c) == 0 && c != '_' && c != '.' && !(c >= 'A' && c <= 'Z') &&
                 !isHexEscaped((unsigned char)c);
  }
};

constexpr PlainFileNameChars g_plainFileNameChars;

bool caseSenseNames() { return options().CASE_SENSE_NAMES; }

} // namespace

QCString escapeCharsInString(const char *name, bool allowDots, bool allowUnderscore)
{
  static GrowBuf growBuf;
  growBuf.clear();
  if (name == 0) return QCString("");
  bool caseSense = caseSenseNames();
  static const char hex[] = "0123456789ABCDEF";
  for (const unsigned char *p = (const unsigned char *)name; *p; p++)
  {
    // a run of bytes that stand as they are is copied in one piece
    const unsigned char *run = p;
    while (g_plainFileNameChars.table[*run] || (caseSense && *run >= 'A' && *run <= 'Z')) run++;
    if (run > p)
    {
      growBuf.addStr((const char *)p, (uint)(run - p));
      p = run - 1;
      continue;
    }
    unsigned char c = *p;
    const char *r = fileNameEscape(c);
    if (r)
    {
      growBuf.addStr(r);
    }
    else if (c == '_')
    {
      growBuf.addStr(allowUnderscore ? "_" : "__");
    }
    else if (c == '.')
    {
      growBuf.addStr(allowDots ? "." : "_8");
    }
    else if (isHexEscaped(c))
    {
      growBuf.addStr("_x");
      growBuf.addChar(hex[c >> 4]);
      growBuf.addChar(hex[c & 0xf]);
    }
    else if (!caseSense && c >= 'A' && c <= 'Z')
    {
      growBuf.addChar('_');
      growBuf.addChar((char)(c - 'A' + 'a'));
    }
    else
    {
      growBuf.addChar((char)c);
    }
  }
  growBuf.addChar('\0');
  return QCString(growBuf.get());
}

QCString convertNameToFile(const char *name, bool allowDots, bool allowUnderscore)
{
  static QDict<int> g_shortNames(10007);
  static int g_usedNames = 1;
  static RunState state;
  if (state.isStale())
  {
    g_shortNames.setAutoDelete(TRUE);
    g_shortNames.clear();
    g_usedNames = 1;
  }
  bool shortNames = options().SHORT_NAMES;
  bool createSubdirs = options().CREATE_SUBDIRS;

  QCString result;
  if (shortNames)
  {
    const char *key = name ? name : ""; // an empty name is a key like any other
    int *num = g_shortNames.find(key);
    if (num == 0)
    {
      num = new int(g_usedNames++);
      g_shortNames.insert(key, num);
    }
    result.sprintf("a%05d", *num);
  }
  else
  {
    result = escapeCharsInString(name, allowDots, allowUnderscore);
    if (result.length() >= 128)
    {
      // keep the name unique but within the limits of the file systems
      result = result.left(96) + md5Hex(result);
    }
  }
  if (createSubdirs)
  {
    unsigned char md5_sig[16];
    MD5Buffer((const unsigned char *)result.data(), result.length(), md5_sig);
    int l1Dir = md5_sig[14] & 0xf;
    int l2Dir = md5_sig[15];
    QCString prefix;
    prefix.sprintf("d%x/d%02x/", l1Dir, l2Dir);
    result.prepend(prefix);
  }
  return result;
}

QCString relativePathToRoot(const char *name)
{
  if (options().CREATE_SUBDIRS)
  {
    if (name == 0 || strchr(name, '/') != 0) return "../../";
  }
  return "";
}

bool createSubDirs(QDir &d)
{
  if (!options().CREATE_SUBDIRS) return true;
  QCString base = d.path().utf8() + "/";
  // A directory that cannot be made is skipped (its pages fail to open);
  // a link is refused, since the pages would be written where it points.
  auto make = [&base](const QCString &sub) {
    return ReplaceFile::makeDirectory(base + sub, err) != ReplaceFile::DirectoryRefused;
  };
  bool ok = true;
  for (int l1 = 0; l1 < 16; l1++)
  {
    QCString subdir;
    subdir.sprintf("d%x", l1);
    if (!make(subdir))
    {
      ok = false;
      continue;
    }
    for (int l2 = 0; l2 < 256; l2++)
    {
      QCString subsubdir;
      subsubdir.sprintf("d%x/d%02x", l1, l2);
      if (!make(subsubdir)) ok = false;
    }
  }
  return ok;
}

QCString stripPath(const char *s)
{
  QCString result = s;
  int i = result.findRev('/');
  if (i != -1) result = result.mid((uint)i + 1);
  i = result.findRev('\\');
  if (i != -1) result = result.mid((uint)i + 1);
  return result;
}

// Takes a plain string: sorting compares names through it, and a copy per
// comparison would cost more than the comparison.
int getPrefixIndex(const char *name)
{
  if (name == 0 || *name == '\0') return 0;
  const QStrList &sl = options().IGNORE_PREFIX;
  if (sl.isEmpty()) return 0; // the usual case, asked at every comparison of a sort
  QListIterator<char> it(sl);
  for (const char *s; (s = it.current()) != 0; ++it)
  {
    uint l = (uint)qstrlen(s);
    if (qstrncmp(name, s, l) == 0 && name[l] != '\0') return (int)l; // longer than the prefix
  }
  return 0;
}

QCString substituteKeywords(const QCString &s, const char *title, const char *projName, const char *projNum,
                            const char *projBrief)
{
  QCString result = s;
  if (title) result = substitute(result, "$title", title);
  result = substitute(result, "$datetime", dateToString(TRUE));
  result = substitute(result, "$date", dateToString(FALSE));
  result = substitute(result, "$year", yearToString());
  result = substitute(result, "$lumentaversion", versionString);
  result = substitute(result, "$projectname", projName);
  result = substitute(result, "$projectnumber", projNum);
  result = substitute(result, "$projectbrief", projBrief);
  result = substitute(result, "$projectlogo", stripPath(options().PROJECT_LOGO));
  return result;
}

void removeGraphSourceAtStop(const QCString &fileName)
{
  if (options().DOT_CLEANUP) ReplaceFile::removeAtStop(fileName);
}

void writeGraphSource(const QCString &fileName, const QCString &text, const char *message, const QCString &shownName)
{
  ReplaceFile file(err);
  if (!file.open(fileName, 0))
  {
    if (!file.refused()) err(message, shownName.data());
    return;
  }
  removeGraphSourceAtStop(fileName);
  {
    FTextStream t(&file.file());
    t << text;
  }
  file.commit(); // a failed write is reported by the name
}
