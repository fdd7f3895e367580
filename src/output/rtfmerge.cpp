// The merge of the RTF output: the master document with every chapter file
// it includes, in one document, recoded to the output language's code page.
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "qdir.h"
#include "base/portable.h"
#include "base/replacefile.h"
#include "config/message.h"
#include "output/rtfgen.h"
#include "util/util.h"
#include "translator/language.h"
#include "translator/translator.h"

namespace
{

// The include field as the generator writes it, from the start of a line;
// a text can never produce it, since its braces and backslashes are escaped.
const char k_includeMarker[] = "{\\field\\fldedit{\\*\\fldinst INCLUDETEXT \"";
const char k_bodyMarker[] = "\\comment begin body";

int hexValue(char c)
{
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

//! Reads the quoted file name of an include field, from just after its
//! opening quote, undoing the escapes the generator writes: RTF's ("\\",
//! "\{", "\}", "\'hh") and then the field's (a backslash before a
//! backslash or a quote). False when the name is not closed on its line.
bool readFieldFileName(const char *p, const char *end, std::string &name)
{
  name.clear();
  bool fieldEscape = false;
  while (p < end)
  {
    char c = *p++;
    if (c == '\n' || c == '\r') return false;
    if (c == '\\')
    {
      if (p == end) return false;
      c = *p++;
      if (c == '\'')
      {
        int hi = end - p >= 2 ? hexValue(p[0]) : -1, lo = hi < 0 ? -1 : hexValue(p[1]);
        if (lo < 0) return false;
        c = (char)(hi * 16 + lo);
        p += 2;
        if (c == 0) return false; // no file name holds one
      }
    }
    if (fieldEscape)
    {
      name += c;
      fieldEscape = false;
    }
    else if (c == '\\')
    {
      fieldEscape = true;
    }
    else if (c == '"')
    {
      return true;
    }
    else
    {
      name += c;
    }
  }
  return false;
}

void appendHex(std::string &out, unsigned char c)
{
  static const char digits[] = "0123456789ABCDEF";
  out += "\\'";
  out += digits[c >> 4];
  out += digits[c & 15];
}

void appendUnicode(std::string &out, unsigned cp)
{
  int n = cp > 32767 ? (int)cp - 65536 : (int)cp; // RTF takes signed 16 bits
  out += "\\u" + std::to_string(n) + "?";
}

//! Recodes UTF-8 text to the code page, one character at a time, so that a
//! character the code page lacks costs that character alone: code-page
//! bytes as "\'hh", other characters as "\uN?".
class Recoder
{
public:
  explicit Recoder(const QCString &codePage)
  {
    m_cd = portable_iconv_open(("CP" + codePage).data(), "UTF-8");
    if (m_cd == (void *)-1) m_cd = 0;
  }
  ~Recoder()
  {
    if (m_cd) portable_iconv_close(m_cd);
  }

  void encode(const char *line, size_t len, std::string &out)
  {
    const unsigned char *s = (const unsigned char *)line;
    for (size_t i = 0; i < len;)
    {
      if (s[i] < 0x80)
      {
        out += (char)s[i++];
        continue;
      }
      unsigned cp = 0;
      int n = decodeUtf8(s + i, len - i, cp);
      if (n == 0) // not UTF-8: the byte as it is
      {
        appendHex(out, s[i++]);
        continue;
      }
      if (!toCodePage(line + i, n, out))
      {
        if (cp > 0xFFFF)
        {
          cp -= 0x10000;
          appendUnicode(out, 0xD800 + (cp >> 10));
          appendUnicode(out, 0xDC00 + (cp & 0x3FF));
        }
        else
        {
          appendUnicode(out, cp);
        }
      }
      i += n;
    }
  }

private:
  bool toCodePage(const char *ch, int n, std::string &out)
  {
    if (m_cd == 0) return false;
    portable_iconv(m_cd, 0, 0, 0, 0); // a fresh shift state
    char buf[16];
    char *in = const_cast<char *>(ch), *o = buf;
    size_t inLeft = n, outLeft = sizeof(buf);
    size_t r = portable_iconv(m_cd, &in, &inLeft, &o, &outLeft);
    if (r != 0 || inLeft != 0) return false; // not there, or only approximated
    for (char *p = buf; p < o; p++) appendHex(out, (unsigned char)*p);
    return true;
  }

  void *m_cd;
};

//! One line of a file, read whole.
class LineBuffer
{
public:
  LineBuffer() : m_buf(0), m_cap(0), m_len(0) {}
  ~LineBuffer() { free(m_buf); }
  bool read(FILE *f)
  {
    ssize_t n = getline(&m_buf, &m_cap, f);
    m_len = n < 0 ? 0 : (size_t)n;
    return n >= 0;
  }
  const char *data() const { return m_buf; }
  size_t length() const { return m_len; }
  void swap(LineBuffer &o)
  {
    std::swap(m_buf, o.m_buf);
    std::swap(m_cap, o.m_cap);
    std::swap(m_len, o.m_len);
  }

private:
  LineBuffer(const LineBuffer &);
  LineBuffer &operator=(const LineBuffer &);
  char *m_buf;
  size_t m_cap;
  size_t m_len;
};

struct FileCloser
{
  void operator()(FILE *f) const { fclose(f); }
};

class Merge
{
public:
  Merge(const QCString &dir, QIODevice &out) : m_dir(dir.data()), m_out(out), m_recoder(theTranslator->trRTFansicp()) {}

  //! Copies `name` (relative to the output directory) into the output:
  //! the master with its header, an included file without header and
  //! without its closing brace.
  bool copy(const std::string &name, bool master, const std::string &from, int fromLine)
  {
    std::string path = m_dir + "/" + name;
    FILE *f = fopen(path.c_str(), "rb");
    if (f == 0)
    {
      err("problems opening rtf file %s for reading\n", name.c_str());
      return false;
    }
    char real[PATH_MAX];
    std::string key = realpath(path.c_str(), real) ? real : path;
    for (const std::string &open : m_open)
    {
      if (open != key) continue;
      fclose(f);
      err("%s:%d: the RTF file %s includes itself\n", from.c_str(), fromLine, name.c_str());
      return false;
    }
    m_open.push_back(key);
    bool ok = copyOpen(f, name, master);
    m_open.pop_back();
    if (ok && !master) m_copied.push_back(path);
    return ok;
  }

  const std::vector<std::string> &copied() const { return m_copied; }
  bool writeFailed() const { return m_writeFailed; }

private:
  bool copyOpen(FILE *file, const std::string &name, bool master)
  {
    std::unique_ptr<FILE, FileCloser> f(file);
    LineBuffer cur, ahead;
    std::string included;
    int lineNr = 0;
    bool header = true;
    while (header && cur.read(f.get()))
    {
      lineNr++;
      header = strstr(cur.data(), k_bodyMarker) == 0;
      if (master) write(cur.data(), cur.length());
    }
    if (header)
    {
      err("read error in %s before end of RTF header!\n", name.c_str());
      return false;
    }
    // One line ahead: the last line of an included file loses its brace.
    for (bool have = cur.read(f.get()); have;)
    {
      lineNr++;
      bool more = ahead.read(f.get());
      if (strncmp(cur.data(), k_includeMarker, sizeof(k_includeMarker) - 1) == 0)
      {
        const char *start = cur.data() + sizeof(k_includeMarker) - 1;
        if (!readFieldFileName(start, cur.data() + cur.length(), included))
        {
          write(cur.data(), cur.length());
        }
        else if (!insideOutput(included, name, lineNr) || !copy(included, false, name, lineNr))
        {
          return false;
        }
      }
      else if (!more && !master)
      {
        // The master's group stays open: the file's closing brace goes.
        const char *close = (const char *)memrchr(cur.data(), '}', cur.length());
        if (close)
        {
          write(cur.data(), close - cur.data());
        }
        else
        {
          err("Strange, the last char was not a '}'\n");
          write(cur.data(), cur.length());
        }
      }
      else
      {
        write(cur.data(), cur.length());
      }
      cur.swap(ahead);
      have = more;
    }
    return true;
  }

  // Chapter names are relative to the output directory; raw RTF in a
  // comment could name any file, which the merge would then remove.
  static bool insideOutput(const std::string &name, const std::string &from, int line)
  {
    bool up = name == ".." || name.compare(0, 3, "../") == 0 || name.find("/../") != std::string::npos ||
              (name.size() >= 3 && name.compare(name.size() - 3, 3, "/..") == 0);
    if (!name.empty() && name[0] != '/' && !up) return true;
    err("%s:%d: the RTF include %s names a file outside the output directory\n", from.c_str(), line, name.c_str());
    return false;
  }

  void write(const char *s, size_t len)
  {
    m_line.clear();
    m_recoder.encode(s, len, m_line);
    if (m_out.writeBlock(m_line.data(), m_line.size()) != (int)m_line.size()) m_writeFailed = true;
  }

  std::string m_dir;
  QIODevice &m_out;
  Recoder m_recoder;
  std::string m_line;
  std::vector<std::string> m_open;
  std::vector<std::string> m_copied;
  bool m_writeFailed = false;
};

//! Reports the first brace mismatch of the file `name`.
void testRTFOutput(const char *name)
{
  FILE *f = fopen(name, "rb");
  if (f == 0) return;
  int depth = 0, line = 1;
  bool bad = false;
  for (int c; (c = getc(f)) != EOF;)
  {
    if (c == '\\')
    {
      c = getc(f);
      if (c == EOF) break;
      if (c == '\n') line++;
      continue;
    }
    if (c == '{')
      depth++;
    else if (c == '}' && --depth < 0)
    {
      bad = true;
      break;
    }
    else if (c == '\n')
      line++;
  }
  fclose(f);
  if (!bad && depth == 0) return;
  noteMissingOutput(MissingRtfDocument, name);
  err("RTF integrity test failed at line %d of %s due to a bracket mismatch.\n"
      "       Please try to create a small code example that produces this error \n"
      "       and send it to the Lumenta maintainers.\n",
      line, name);
}

} // namespace

bool RTFGenerator::preProcessFileInplace(const char *path, const char *name)
{
  QDir d(path);
  if (!d.exists())
  {
    err("Output dir %s does not exist!\n", path);
    return false;
  }
  QCString dir = path;
  QCString mainName = dir + "/" + name;
  ReplaceFile out(err);
  if (!out.open(mainName, "Failed to open %s for writing!\n")) return false;
  Merge merge(dir, out.file());
  if (!merge.copy(name, true, name, 0)) return false; // the temporary goes, the master stays
  if (merge.writeFailed() || !out.commit()) return false;
  // Only a complete document replaces its chapters.
  for (const std::string &f : merge.copied()) remove(f.c_str());
  testRTFOutput(mainName);
  return true;
}
