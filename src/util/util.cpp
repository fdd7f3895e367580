// Reading input files (filters, byte-order marks, recoding, line ends), date
// texts, documentation-text trimming, file copies, links into other projects,
// protection visibility, and the test reset of the utilities' run-long state.
#include "util/util.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "base/bufstr.h"
#include "base/debug.h"
#include "base/portable.h"
#include "base/replacefile.h"
#include "config/options.h"
#include "config/message.h"
#include "qdatetime.h"
#include "qfile.h"
#include "qfileinfo.h"
#include "qregexp.h"
#include "util/util_p.h"

int g_utilStateGeneration = 0;

void resetUtilState() { g_utilStateGeneration++; }

//----------------------------------------------------------------------------
// Filters

QCString getFilterFromList(const char *name, const QStrList &filterList, bool &found)
{
  found = FALSE;
  QListIterator<char> it(filterList);
  for (const char *entry; (entry = it.current()) != 0; ++it)
  {
    QCString fs = entry;
    int i = fs.find('=');
    if (i == -1) continue;
    QCString pattern = fs.left((uint)i);
    QCString command = fs.mid((uint)i + 1);
    QRegExp re(pattern, portable_fileSystemIsCaseSensitive(), TRUE);
    if (re.match(name) == -1) continue;
    // a program path with a blank in it stays one word
    if (command.find(' ') != -1) command = "\"" + command + "\"";
    found = TRUE;
    return command;
  }
  return QCString();
}

QCString getFileFilter(const char *name, bool isSourceCode)
{
  if (name == 0) return QCString();
  QCString filterName;
  bool found = FALSE;
  const QStrList &filterSrcList = options().FILTER_SOURCE_PATTERNS;
  if (isSourceCode && !filterSrcList.isEmpty())
  {
    filterName = getFilterFromList(name, filterSrcList, found);
  }
  if (!found && filterName.isEmpty())
  {
    filterName = getFilterFromList(name, options().FILTER_PATTERNS, found);
  }
  if (!found)
  {
    filterName = options().INPUT_FILTER;
  }
  return filterName;
}

// Runs `filter` on `fileName`; the file name is quoted for the shell, the
// user's command runs as written.
FILE *openFilter(const QCString &filter, const char *fileName, QCString &cmdLine)
{
  QCString quoted = portable_shellQuote(fileName);
  cmdLine = filter + " " + quoted;
  Debug::print(Debug::ExtCmd, 0, "Executing popen(`%s`)\n", cmdLine.data());
  int status = 0;
  return portable_openFilter(filter, quoted, &status);
}

// Closes the stream of a filter; a filter that failed is reported, so a
// file is never documented from the half or empty output of a broken or
// stopped filter.
bool closeFilter(FILE *f, const QCString &cmdLine, const char *fileName)
{
  int status = portable_closeFilter(f);
  if (status == 0) return TRUE;
  noteMissingOutput(MissingFilteredInput, fileName);
  if (status == PORTABLE_TIMED_OUT)
  {
    err("filter `%s' was %s while reading file %s\n", cmdLine.data(), portable_statusText(status).data(), fileName);
  }
  else if (status == PORTABLE_NOT_RUN)
  {
    err("filter `%s' for file %s was %s\n", cmdLine.data(), fileName, portable_statusText(status).data());
  }
  else if (status != -1 && WIFEXITED(status))
  {
    err("filter `%s' failed with exit status %d while reading file %s\n", cmdLine.data(), WEXITSTATUS(status),
        fileName);
  }
  else
  {
    err("filter `%s' did not finish normally while reading file %s\n", cmdLine.data(), fileName);
  }
  return FALSE;
}

void printFilterOutput(const char *text, uint len)
{
  if (!Debug::isFlagSet(Debug::FilterOutput)) return;
  QCString s(text, len);
  Debug::print(Debug::FilterOutput, 0, "Filter output\n");
  Debug::print(Debug::FilterOutput, 0, "-------------\n%s\n-------------\n", s.data() ? s.data() : "");
}

namespace
{

// Reads a stream to its end in blocks of 4096 bytes, growing geometrically.
void readAll(FILE *f, std::string &out)
{
  const size_t blockSize = 4096;
  size_t len = out.size();
  for (;;)
  {
    if (out.size() < len + blockSize) out.resize(std::max(out.size() * 2, len + blockSize));
    size_t n = fread(&out[len], 1, blockSize, f);
    len += n;
    if (n < blockSize) break;
  }
  out.resize(len);
}

// Line ends and NUL bytes of text read from a stream, then the newline
// that such text always gets.
QCString streamText(std::string &buf)
{
  int len = buf.empty() ? 0 : filterCRLF(&buf[0], (int)buf.size());
  buf.resize((size_t)len);
  buf += '\n';
  return QCString(buf.data(), (uint)buf.size());
}

// Length of the well-formed UTF-8 sequence at p (at most n bytes), or 0 when
// the bytes there are not one: stray continuation bytes, overlong forms,
// surrogates and code points above U+10FFFF are all rejected.
int utf8SequenceLength(const unsigned char *p, int n)
{
  unsigned char c = p[0];
  if (c < 0x80) return 1;
  int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
  if (len == 0 || c > 0xF4 || len > n) return 0;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c == 0xE0)
    lo = 0xA0;
  else if (c == 0xED)
    hi = 0x9F;
  else if (c == 0xF0)
    lo = 0x90;
  else if (c == 0xF4)
    hi = 0x8F;
  if (p[1] < lo || p[1] > hi) return 0;
  for (int i = 2; i < len; i++)
  {
    if ((p[i] & 0xC0) != 0x80) return 0;
  }
  return len;
}

// The end of the run of ASCII bytes at `i`, tested four words at a time,
// then a word at a time.
int asciiRunEnd(const unsigned char *p, int i, int size)
{
  const uint64_t high = 0x8080808080808080ull;
  for (uint64_t w[4]; i + 32 <= size; i += 32)
  {
    memcpy(w, p + i, 32);
    if ((w[0] | w[1] | w[2] | w[3]) & high) break;
  }
  for (uint64_t w; i + 8 <= size; i += 8)
  {
    memcpy(&w, p + i, 8);
    if (w & high) break;
  }
  while (i < size && p[i] < 0x80) i++;
  return i;
}

// The line of the first byte of text[0..size) that is not part of
// well-formed UTF-8, or 0 when there is none.
int firstInvalidUtf8Line(const char *text, int size)
{
  // ASCII is valid, and a line end is never inside a sequence: the lines
  // are counted only once a bad byte is found.
  const unsigned char *p = (const unsigned char *)text;
  for (int i = asciiRunEnd(p, 0, size); i < size; i = asciiRunEnd(p, i, size))
  {
    int len = utf8SequenceLength(p + i, size - i);
    if (len == 0) return 1 + (int)std::count(p, p + i, (unsigned char)'\n');
    i += len;
  }
  return 0;
}

// The text with each byte that is not part of a valid sequence as U+FFFD.
std::string replaceInvalidUtf8(const char *text, int size)
{
  const unsigned char *p = (const unsigned char *)text;
  std::string fixed;
  fixed.reserve((size_t)size + 16);
  for (int i = 0, len = 0; i < size; i += len)
  {
    if ((len = utf8SequenceLength(p + i, size - i)) > 0)
    {
      fixed.append(text + i, (size_t)len);
    }
    else
    {
      fixed += "\xEF\xBF\xBD";
      len = 1;
    }
  }
  return fixed;
}

// Text taken as UTF-8 goes into pages that say they are UTF-8: makes the
// text from `start` on well-formed, giving the line of the first bad byte
// (0 when the text was valid and is left untouched).
int repairUtf8(BufStr &buf, uint start)
{
  int line = firstInvalidUtf8Line(buf.data() + start, (int)(buf.curPos() - start));
  if (line == 0) return 0;
  std::string fixed = replaceInvalidUtf8(buf.data() + start, (int)(buf.curPos() - start));
  buf.shrink(start);
  buf.addArray(fixed.data(), (int)fixed.size());
  return line;
}

// For text read as UTF-8 as it stands; text whose recoding failed is kept
// exactly as read. Taken by value: a file's text is moved through, not copied.
QCString repairUtf8(QCString text)
{
  QCString enc = options().INPUT_ENCODING;
  if (qstricmp(enc, "UTF-8") != 0 && qstricmp(enc, "UTF8") != 0) return text;
  if (firstInvalidUtf8Line(text.data(), (int)text.length()) == 0) return text;
  return QCString(replaceInvalidUtf8(text.data(), (int)text.length()).c_str());
}

// Text that starts with a UTF-16 byte-order mark, as UTF-8 without the
// mark. A unit that is no part of a valid sequence (a lone surrogate, an odd
// last byte) becomes U+FFFD, so a file that only looks like UTF-16 is still
// read; `badLine` is the line of the first such unit (0 when there is none).
std::string utf16ToUtf8(const unsigned char *p, int size, int &badLine)
{
  bool bigEndian = p[0] == 0xFE;
  std::string out;
  out.reserve((size_t)size * 3 / 2 + 16);
  badLine = 0;
  int line = 1;
  auto unitAt = [&](int i) { return bigEndian ? (p[i] << 8) | p[i + 1] : (p[i + 1] << 8) | p[i]; };
  auto bad = [&]() {
    if (badLine == 0) badLine = line;
    out += "\xEF\xBF\xBD";
  };
  for (int i = 2; i < size;)
  {
    if (i + 1 >= size)
    {
      bad();
      break;
    }
    unsigned int c = (unsigned int)unitAt(i);
    i += 2;
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < size && unitAt(i) >= 0xDC00 && unitAt(i) < 0xE000)
    {
      c = 0x10000 + ((c - 0xD800) << 10) + ((unsigned int)unitAt(i) - 0xDC00);
      i += 2;
    }
    else if (c >= 0xD800 && c < 0xE000)
    {
      bad();
      continue;
    }
    appendUtf8(out, c);
    if (c == '\n') line++;
  }
  return out;
}

void terminateText(BufStr &buf)
{
  if (buf.curPos() + 1 >= (uint)buf.size()) buf.resize(buf.curPos() + 1);
  buf.data()[buf.curPos()] = '\0';
}

} // namespace

int decodeUtf8(const unsigned char *p, size_t n, unsigned &cp)
{
  if (n == 0) return 0;
  int len = utf8SequenceLength(p, n > 4 ? 4 : (int)n);
  if (len == 0) return 0;
  cp = len == 1 ? p[0] : p[0] & (0x7F >> len);
  for (int i = 1; i < len; i++) cp = (cp << 6) | (p[i] & 0x3F);
  return len;
}

void appendUtf8(std::string &out, unsigned int c)
{
  if (c < 0x80)
  {
    out += (char)c;
  }
  else if (c < 0x800)
  {
    out += (char)(0xC0 | (c >> 6));
    out += (char)(0x80 | (c & 0x3F));
  }
  else if (c < 0x10000)
  {
    out += (char)(0xE0 | (c >> 12));
    out += (char)(0x80 | ((c >> 6) & 0x3F));
    out += (char)(0x80 | (c & 0x3F));
  }
  else
  {
    out += (char)(0xF0 | (c >> 18));
    out += (char)(0x80 | ((c >> 12) & 0x3F));
    out += (char)(0x80 | ((c >> 6) & 0x3F));
    out += (char)(0x80 | (c & 0x3F));
  }
}

//----------------------------------------------------------------------------
// Recoding

int transcodeCharacterBuffer(const char *fileName, BufStr &srcBuf, int size, const char *inputEncoding,
                             const char *outputEncoding)
{
  // an empty name would make iconv use the locale's character set
  if (inputEncoding == 0 || outputEncoding == 0 || *inputEncoding == '\0' || *outputEncoding == '\0')
  {
    return size;
  }
  if (qstricmp(inputEncoding, outputEncoding) == 0) return size;
  void *cd = portable_iconv_open(outputEncoding, inputEncoding);
  if (cd == (void *)(-1))
  {
    err("unsupported character conversion: '%s'->'%s': %s\n"
        "Check the INPUT_ENCODING setting in the config file!\n",
        inputEncoding, outputEncoding, strerror(errno));
    exit(1);
  }
  size_t tmpBufSize = (size_t)size * 4 + 1;
  char *tmpBuf = (char *)malloc(tmpBufSize);
  CHECK_PTR(tmpBuf);
  char *srcPtr = srcBuf.data();
  size_t inLeft = (size_t)size;
  char *dstPtr = tmpBuf;
  size_t outLeft = tmpBufSize;
  size_t rc = portable_iconv(cd, &srcPtr, &inLeft, &dstPtr, &outLeft);
  if (rc == (size_t)(-1))
  {
    portable_iconv_close(cd);
    free(tmpBuf);
    err("%s: failed to translate characters from %s to %s: check INPUT_ENCODING\n", fileName, inputEncoding,
        outputEncoding);
    exit(1);
  }
  int newSize = (int)(tmpBufSize - outLeft);
  srcBuf.shrink((uint)newSize);
  memcpy(srcBuf.data(), tmpBuf, (size_t)newSize);
  free(tmpBuf);
  portable_iconv_close(cd);
  return newSize;
}

QCString transcodeCharacterStringToUTF8(QCString input)
{
  const QCString &inputEncoding = options().INPUT_ENCODING;
  const char *outputEncoding = "UTF-8";
  if (inputEncoding.isEmpty() || qstricmp(inputEncoding, outputEncoding) == 0) return input;
  int inputSize = (int)input.length();
  size_t outLeft = (size_t)inputSize * 4 + 1;
  QCString output((int)outLeft);
  void *cd = portable_iconv_open(outputEncoding, inputEncoding);
  if (cd == (void *)(-1))
  {
    err("unsupported character conversion: '%s'->'%s'\n", inputEncoding.data(), outputEncoding);
    return input;
  }
  char *inputPtr = (char *)(input.data() ? input.data() : "");
  char *outputPtr = output.data();
  size_t inLeft = (size_t)inputSize;
  size_t outSize = outLeft;
  bool ok = portable_iconv(cd, &inputPtr, &inLeft, &outputPtr, &outLeft) != (size_t)(-1);
  portable_iconv_close(cd);
  if (!ok)
  {
    err("failed to translate characters from %s to %s: check INPUT_ENCODING\ninput=[%s]\n", inputEncoding.data(),
        outputEncoding, input.data() ? input.data() : "");
    return input;
  }
  return QCString(output.data(), (uint)(outSize - outLeft));
}

//----------------------------------------------------------------------------
// Reading

namespace
{
int firstCROrNul(const char *buf, int len)
{
  const void *cr = memchr(buf, '\r', (size_t)len);
  int end = cr ? (int)((const char *)cr - buf) : len;
  const void *nul = memchr(buf, '\0', (size_t)end);
  return nul ? (int)((const char *)nul - buf) : end;
}
} // namespace

int filterCRLF(char *buf, int len)
{
  // Up to the first carriage return or NUL every byte stays where it is:
  // most files have neither, and are not copied onto themselves.
  int start = firstCROrNul(buf, len);
  int dest = start;
  for (int src = start; src < len; src++)
  {
    char c = buf[src];
    if (c == '\r')
    {
      buf[dest++] = '\n';
      if (src + 1 < len && buf[src + 1] == '\n') src++;
    }
    else if (c == '\0' && src + 1 < len - 1)
    {
      buf[dest++] = ' ';
    }
    else
    {
      buf[dest++] = c;
    }
  }
  return dest;
}

bool readInputFile(const char *fileName, BufStr &inBuf, bool *plain)
{
  if (plain) *plain = FALSE;
  if (fileName == 0) return FALSE;
  QCString filterName = getFileFilter(fileName, FALSE);
  if (!filterName.isEmpty() && !QFileInfo(fileName).exists()) return FALSE;
  uint start = inBuf.curPos();
  if (filterName.isEmpty())
  {
    // Opened first and asked for its size once open: the name is looked up
    // once where most reads find their file.
    QFile f(fileName);
    if (!f.open(IO_ReadOnly))
    {
      if (!QFileInfo(fileName).exists()) return FALSE;
      err("could not open file %s\n", fileName);
      return FALSE;
    }
    uint size = f.size();
    inBuf.skip(size);
    if (f.readBlock(inBuf.data() + start, size) != (int)size)
    {
      err("problems while reading file %s\n", fileName);
      return FALSE;
    }
  }
  else
  {
    QCString cmdLine;
    FILE *f = openFilter(filterName, fileName, cmdLine);
    if (f == 0)
    {
      err("could not execute filter %s\n", filterName.data());
      noteMissingOutput(MissingFilteredInput, fileName);
      return FALSE;
    }
    const int bufSize = 1024;
    char buf[bufSize];
    size_t numRead;
    while ((numRead = fread(buf, 1, bufSize, f)) > 0)
    {
      inBuf.addArray(buf, (int)numRead);
    }
    bool ok = closeFilter(f, cmdLine, fileName);
    printFilterOutput(inBuf.data() + start, inBuf.curPos() - start);
    if (!ok) return FALSE;
  }

  bool warned = FALSE;
  int size = (int)(inBuf.curPos() - start);
  const unsigned char *p = (const unsigned char *)inBuf.data() + start;
  if (size >= 2 && ((p[0] == 0xFF && p[1] == 0xFE) || (p[0] == 0xFE && p[1] == 0xFF)))
  {
    int badUnitLine = 0;
    std::string text = utf16ToUtf8(p, size, badUnitLine);
    inBuf.shrink(start);
    inBuf.addArray(text.data(), (int)text.size());
    if (badUnitLine > 0)
    {
      warned = TRUE;
      warn(fileName, badUnitLine,
           "input starts with a UTF-16 byte-order mark but is not valid UTF-16 (first "
           "bad unit on this line); such units are shown as U+FFFD");
    }
  }
  else if (size >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
  {
    inBuf.dropFromStart(3);
  }
  else
  {
    QCString enc = options().INPUT_ENCODING;
    transcodeCharacterBuffer(fileName, inBuf, (int)inBuf.curPos(), enc, "UTF-8");
  }
  // Text taken as UTF-8 goes into pages that say they are UTF-8: bytes that
  // are not become U+FFFD, and the user is told where, once per file.
  int badLine = repairUtf8(inBuf, start);
  if (badLine > 0)
  {
    warned = TRUE;
    warn(fileName, badLine,
         "input is not valid UTF-8 (first bad byte on this line); such bytes are shown as "
         "U+FFFD. Set INPUT_ENCODING to the file's character set");
  }

  inBuf.addChar('\n');
  int newLen = filterCRLF(inBuf.data(), (int)inBuf.curPos());
  if (newLen != (int)inBuf.curPos()) inBuf.shrink((uint)newLen);
  terminateText(inBuf);
  if (plain) *plain = filterName.isEmpty() && !warned;
  return TRUE;
}

QCString fileToString(const char *name, bool filter, bool isSourceCode)
{
  if (name == 0 || name[0] == '\0') return QCString();
  if (qstrcmp(name, "-") == 0)
  {
    if (stdin == 0)
    {
      err("cannot open file `%s' for reading\n", name);
      return QCString();
    }
    std::string contents;
    readAll(stdin, contents);
    return streamText(contents); // standard input is taken as UTF-8
  }
  QFileInfo fi(name);
  if (!fi.exists() || !fi.isFile())
  {
    err("file `%s' not found\n", name);
    return QCString();
  }
  QCString filterName = getFileFilter(name, isSourceCode);
  if (filter && !filterName.isEmpty())
  {
    QCString cmdLine;
    FILE *f = openFilter(filterName, name, cmdLine);
    if (f == 0)
    {
      err("could not execute filter %s\n", filterName.data());
      noteMissingOutput(MissingFilteredInput, name);
      return QCString();
    }
    std::string contents;
    readAll(f, contents);
    bool ok = closeFilter(f, cmdLine, name);
    printFilterOutput(contents.data(), (uint)contents.size());
    if (!ok) return QCString();
    return repairUtf8(transcodeCharacterStringToUTF8(streamText(contents)));
  }
  QFile f(name);
  if (!f.open(IO_ReadOnly))
  {
    err("cannot open file `%s' for reading\n", name);
    return QCString();
  }
  uint size = (uint)fi.size();
  // read straight into the string that is returned: a file's text is big
  QCString text((int)size + 3, QCString::Unfilled());
  if (text.isNull()) return QCString();
  char *buf = text.data();
  int numRead = f.readBlock(buf, size);
  if (numRead < 0) numRead = 0;
  size = (uint)numRead; // a file that shrank while it was read keeps what was there
  buf[size] = (size > 0 && buf[size - 1] != '\n') ? '\n' : '\0';
  buf[size + 1] = '\0';
  int len = filterCRLF(buf, (int)size + 2);
  uint textLen = (uint)strnlen(buf, (size_t)len);
  if (textLen == 0) return QCString();
  text.truncate(textLen);
  // bytes that are not UTF-8 are shown as in the parsed text, which warned
  return repairUtf8(transcodeCharacterStringToUTF8(std::move(text)));
}

//----------------------------------------------------------------------------
// Dates

namespace
{
DateTimeFormatter g_dateTimeFormatter = 0;
} // namespace

void setDateTimeFormatter(DateTimeFormatter fn) { g_dateTimeFormatter = fn; }

QCString dateToString(bool includeTime)
{
  if (g_dateTimeFormatter == 0) return QCString();
  QDateTime current = QDateTime::currentDateTime();
  return g_dateTimeFormatter(current.date().year(), current.date().month(), current.date().day(),
                             current.date().dayOfWeek(), current.time().hour(), current.time().minute(),
                             current.time().second(), includeTime);
}

QCString yearToString()
{
  const QDate &d = QDate::currentDate();
  QCString result;
  result.sprintf("%d", d.year());
  return result;
}

//----------------------------------------------------------------------------
// Documentation text

namespace
{

// Where the text of the `l` bytes at `p` starts and ends without its
// leading and trailing blank lines: [li, bi); li -1 and bi -1 when there
// are none. `docLine` advances by the leading lines.
void emptyLinesBounds(const char *p, int l, int &li, int &bi, int &docLine)
{
  // leading blank lines: the kept text starts after the last newline met
  li = -1;
  for (int i = 0; i < l; i++)
  {
    char c = p[i];
    if (c == '\n')
    {
      li = i + 1;
      docLine++;
    }
    else if (c != ' ' && c != '\t' && c != '\r')
    {
      break;
    }
  }
  // trailing blank lines: the kept text ends at the earliest newline met
  bi = -1;
  for (int b = l - 1; b >= 0; b--)
  {
    char c = p[b];
    if (c == '\n')
      bi = b;
    else if (c != ' ' && c != '\t' && c != '\r')
      break;
  }
}

} // namespace

QCString stripLeadingAndTrailingEmptyLines(const QCString &s, int &docLine)
{
  const char *p = s.data();
  if (p == 0) return QCString();
  int l = (int)s.length();
  int li, bi;
  emptyLinesBounds(p, l, li, bi, docLine);
  if (li == -1 && bi == -1) return s;
  if (bi == -1) bi = l;
  if (li == -1) li = 0;
  if (bi <= li) return QCString(); // only blank lines
  return s.mid((uint)li, (uint)(bi - li));
}

void stripLeadingAndTrailingEmptyLinesInPlace(QCString &s, int &docLine)
{
  const QCString &text = s;
  if (text.data() == 0) return;
  int l = (int)text.length();
  int li, bi;
  emptyLinesBounds(text.data(), l, li, bi, docLine);
  if (li == -1 && bi == -1) return;
  if (bi == -1) bi = l;
  if (li == -1) li = 0;
  if (bi <= li)
  {
    s = QCString(); // only blank lines
    return;
  }
  s.truncate((uint)bi);
  if (li > 0) s.remove(0, (uint)li);
}

//----------------------------------------------------------------------------
// Miscellaneous shared routines

bool copyFile(const QCString &src, const QCString &dest)
{
  QFile sf(src);
  if (!sf.open(IO_ReadOnly))
  {
    err("could not open user specified file %s\n", src.data());
    return false;
  }
  QFileInfo fi(src);
  uint size = (uint)fi.size();
  std::string buffer(size, '\0');
  int got = size > 0 ? sf.readBlock(&buffer[0], size) : 0;
  sf.close();
  if (got != (int)size)
  {
    err("could not open user specified file %s\n", src.data());
    return false;
  }
  // A link or directory at the destination and a failed write are
  // reported by the replacement itself.
  ReplaceFile out(err);
  if (!out.open(dest.data(), "could not write to file %s\n")) return false;
  out.file().writeBlock(buffer.data(), size);
  return out.commit();
}

bool isSameFile(const char *a, const char *b)
{
  struct stat sa, sb;
  if (stat(a, &sa) != 0 || stat(b, &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool copyFileThroughReplace(QFile &in, const QCString &outPath)
{
  uint size = in.size();
  std::string buffer(size, '\0');
  bool ok = size == 0 || in.readBlock(&buffer[0], size) == (int)size;
  ReplaceFile out(ReplaceFile::silent);
  ok = ok && out.open(outPath.data(), "");
  if (!ok) return false;
  out.file().writeBlock(buffer.data(), size);
  return out.commit();
}

QCString externalLinkTarget() { return options().EXT_LINKS_IN_WINDOW ? "target=\"_blank\" " : ""; }
