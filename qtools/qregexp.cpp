// The regular-expression engine: compiler, matcher, and the pattern
// operations of the 8-bit string (QString's live in qregexp_qstring.cpp).
#include "qregexp.h"

#include <ctype.h>
#include <string.h>

#include <new>
#include <string>
#include <vector>

namespace
{

// Program words: code in the high half, value in the low half.
const uint END = 0x00000000;
const uint PWS = 0x10010000; // white space (\s)
const uint PDG = 0x10020000; // digit (\d)
const uint CCL = 0x20010000; // class; value = number of member words
const uint CCN = 0x20020000; // negated class
const uint CHR = 0x40000000; // literal; low byte of the value is compared
const uint BOL = 0x80010000;
const uint EOL = 0x80020000;
const uint BOW = 0x80030000;
const uint EOW = 0x80040000;
const uint ANY = 0x80050000;
const uint CLO = 0x80070000; // item zero or more times; value = repetition ordinal
const uint OPT = 0x80080000; // item zero or one time; value = repetition ordinal

const uint MCD = 0xFFFF0000;
const uint MVL = 0x0000FFFF;
const uint MCC = 0x20000000;

const int maxlen = 1024; // words of a program, END included

// The scratch program of one compilation. It lives on the caller's stack,
// so compiling is re-entrant, and every write is bounds-checked: a write
// that does not fit sets `overflow` instead of running past the array.
struct Scratch
{
  uint words[maxlen];
  int n = 0;
  bool overflow = false;

  void put(uint w)
  {
    if (n >= maxlen)
    {
      overflow = true;
      return;
    }
    words[n++] = w;
  }
  void insert(int at, uint w)
  {
    if (n >= maxlen)
    {
      overflow = true;
      return;
    }
    memmove(words + at + 1, words + at, (n - at) * sizeof(uint));
    words[at] = w;
    n++;
  }
};

bool isWordByte(int c) { return c >= 0 && c < 0x80 && (isalnum(c) || c == '_'); }
bool isSpaceByte(int c) { return c >= 0 && c < 0x80 && isspace(c); }
bool isDigitByte(int c) { return c >= 0 && c < 0x80 && isdigit(c); }
int lowerByte(int c) { return c < 0x80 ? tolower(c) : c; }

int hexValue(int c)
{
  if (c >= '0' && c <= '9') return c - '0';
  return tolower(c) - 'a' + 10;
}

// Reads one pattern byte or escape at p and advances p. Returns the byte
// value or one of the codes PWS, PDG, BOW, EOW; `escaped` tells whether a
// backslash introduced it.
uint charVal(const uchar *&p, bool &escaped)
{
  escaped = false;
  if (*p != '\\' || p[1] == '\0') return *p++; // a final backslash is itself
  escaped = true;
  p++;
  uint c = *p++;
  switch (lowerByte(c))
  {
    case 'b': return 8;
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    case 's': return PWS;
    case 'd': return PDG;
    case '<': return BOW;
    case '>': return EOW;
    case 'x':
    {
      uint v = 0;
      for (int i = 0; i < 4 && *p < 0x80 && isxdigit(*p); i++) v = v * 16 + hexValue(*p++);
      return v;
    }
    default: break;
  }
  if (c >= '0' && c <= '7')
  {
    uint v = c - '0';
    for (int i = 1; i < 3 && *p >= '0' && *p <= '7'; i++) v = v * 8 + (*p++ - '0');
    return v;
  }
  return c;
}

// Class members are ranges (first << 16) | last, or the codes PWS and PDG.
// Word boundaries mean nothing inside a class: they stand for '<' and '>'.
uint memberByte(uint m)
{
  if (m == BOW) return '<';
  if (m == EOW) return '>';
  return m;
}

void addMember(Scratch &prog, uint m)
{
  m = memberByte(m);
  if (m == PWS || m == PDG)
    prog.put(m);
  else
    prog.put((m << 16) | m);
}

void addRange(Scratch &prog, uint a, uint b)
{
  a = memberByte(a);
  b = memberByte(b);
  if (a == PWS || a == PDG || b == PWS || b == PDG)
  {
    // No range can span a class escape: take the three members as written.
    addMember(prog, a);
    addMember(prog, '-');
    addMember(prog, b);
    return;
  }
  if (a > b)
  {
    uint t = a;
    a = b;
    b = t;
  }
  prog.put((a << 16) | b);
}

// Compiles a class; p points just after the '['.
int compileClass(const uchar *&p, Scratch &prog)
{
  if (*p == '\0') return QRegExp::PatSyntax;
  int head = prog.n;
  prog.put(CCL);
  bool escaped;
  uint m = charVal(p, escaped);
  if (m == '^' && !escaped)
  {
    if (!prog.overflow) prog.words[head] = CCN;
    if (*p == '\0') return QRegExp::PatSyntax;
    m = charVal(p, escaped);
  }
  if (*p != '\0')
  {
    for (;;)
    {
      if (p[0] == '-' && p[1] != '\0' && p[1] != ']' && p[2] != '\0')
      {
        p++;
        bool esc2;
        uint last = charVal(p, esc2);
        addRange(prog, m, last);
      }
      else
      {
        addMember(prog, m);
      }
      if (prog.overflow) return QRegExp::PatOverflow;
      if (*p == '\0') return QRegExp::PatSyntax;
      m = charVal(p, escaped);
      if (m == ']' && !escaped) break;
      if (*p == '\0') return QRegExp::PatSyntax;
    }
  }
  if (prog.overflow) return QRegExp::PatOverflow;
  prog.words[head] |= (uint)(prog.n - head - 1);
  return QRegExp::PatOk;
}

// A wildcard pattern as a regular expression that must match the whole text.
QCString wildcardToRegExp(const QCString &wc)
{
  std::string rx = "^";
  for (const char *p = wc.data(); *p; p++)
  {
    switch (*p)
    {
      case '*': rx += ".*"; break;
      case '?': rx += '.'; break;
      case '$':
      case '+':
      case '.':
      case '\\':
      case '^':
        rx += '\\';
        rx += *p;
        break;
      case '[':
        rx += '[';
        if (p[1] == '^') // keep the negation unescaped
        {
          rx += '^';
          p++;
        }
        break;
      default: rx += *p; break;
    }
  }
  rx += '$';
  return QCString(rx.c_str());
}

bool isLiteral(uint w) { return (w & CHR) != 0; }

// True for the words a repetition may not follow.
bool isAnchorOrRepetition(uint w)
{
  if (isLiteral(w)) return false;
  uint code = w & MCD;
  return code == BOL || code == BOW || code == EOW || code == CLO || code == OPT;
}

// Number of words of the item that starts at `w`.
int itemLength(const uint *w)
{
  if (!isLiteral(*w) && (*w & MCC) && ((*w & MCD) == CCL || (*w & MCD) == CCN)) return 1 + (int)(*w & MVL);
  return 1;
}

// A small array on the stack, on the heap when larger.
template <class T, int N>
class SmallArray
{
public:
  explicit SmallArray(int n)
  {
    if (n > N)
    {
      m_heap.resize(n);
      m_p = m_heap.data();
    }
    else
    {
      m_p = m_local;
    }
  }
  T &operator[](int i) { return m_p[i]; }

private:
  T m_local[N];
  std::vector<T> m_heap;
  T *m_p;
};

// One match call over one text. Backtracking keeps an explicit stack of
// choice points (one per repetition at most), so the matcher never
// recurses. A repetition whose every choice failed records the interval of
// start positions it covered: the rest of the program depends only on the
// position, so a later visit inside that interval fails at once and one
// that runs into it skips the choices already known to fail. This keeps
// patterns like 'x.*y' linear over long texts without changing any result.
class Matcher
{
public:
  Matcher(const uint *prog, int reps, const uchar *text, int n, int bol, int before, bool cs)
      : m_prog(prog), m_text(text), m_n(n), m_bol(bol), m_before(before), m_cs(cs), m_frames(reps), m_memo(reps)
  {
    for (int i = 0; i < reps; i++) m_memo[i].lo = -1;
  }

  // The end of a match that starts at `pos`, or -1.
  int run(int pos)
  {
    int pc = 0;
    int depth = 0;
    for (;;)
    {
      int next = step(pc, pos, depth);
      if (next == kDone) return pos;
      if (next >= 0)
      {
        pc = next;
        continue;
      }
      // Backtrack to the newest choice point that has a choice left.
      for (;;)
      {
        if (depth == 0) return -1;
        Frame &f = m_frames[depth - 1];
        int p = f.pos > f.base ? lastCandidate(f.restPc, f.pos - 1, f.base) : f.base - 1;
        if (p >= f.base)
        {
          f.pos = p;
          pc = f.restPc;
          pos = p;
          break;
        }
        if (f.slot >= 0)
        {
          m_memo[f.slot].lo = f.base;
          m_memo[f.slot].hi = f.end;
        }
        depth--;
      }
    }
  }

private:
  enum { kFail = -1, kDone = -2 };

  struct Frame
  {
    int restPc; // program position after the repetition
    int pos;    // text position the rest is being tried at
    int base;   // lowest position to try
    int end;    // end of the repetition's run (for the memo)
    int slot;   // memo slot, -1 for an option
  };
  struct Failed
  {
    int lo, hi; // lo < 0: nothing known
  };

  int prevByte(int pos) const { return pos > 0 ? m_text[pos - 1] : m_before; }

  bool literal(uint w, int c) const
  {
    int lit = (int)(w & 0xFF);
    return m_cs ? c == lit : lowerByte(c) == lit;
  }

  bool inClass(const uint *w, int c) const
  {
    uint code = *w & MCD;
    if (code != CCL && code != CCN) qWarning("QRegExp: Internal error, unknown class code %08x", *w);
    bool found = false;
    int count = (int)(*w & MVL);
    for (int i = 1; i <= count && !found; i++)
    {
      uint m = w[i];
      if (m == PWS)
        found = isSpaceByte(c);
      else if (m == PDG)
        found = isDigitByte(c);
      else
        found = c < 0x80 && (uint)c >= (m >> 16) && (uint)c <= (m & MVL);
    }
    return code == CCN ? !found : found;
  }

  // Does the one-byte item at pc match the byte at pos?
  bool item(int pc, int pos) const
  {
    if (pos >= m_n) return false;
    uint w = m_prog[pc];
    int c = m_text[pos];
    if (isLiteral(w)) return literal(w, c);
    switch (w & MCD)
    {
      case CCL:
      case CCN: return inClass(m_prog + pc, c);
      case PWS: return isSpaceByte(c);
      case PDG: return isDigitByte(c);
      case ANY: return true;
      default: return false;
    }
  }

  // Executes the word at pc; returns the next pc, kFail or kDone.
  int step(int pc, int &pos, int &depth)
  {
    uint w = m_prog[pc];
    uint code = w & MCD;
    if (isLiteral(w) || code == CCL || code == CCN || code == PWS || code == PDG || code == ANY)
    {
      if (!item(pc, pos)) return kFail;
      pos++;
      return pc + itemLength(m_prog + pc);
    }
    switch (code)
    {
      case END: return kDone;
      case BOL: return pos == m_bol ? pc + 1 : kFail;
      case EOL: return pos == m_n ? pc + 1 : kFail;
      case BOW:
        if (pos < m_n && isWordByte(m_text[pos]) && (pos <= m_bol || !isWordByte(prevByte(pos)))) return pc + 1;
        return kFail;
      case EOW:
        if ((pos >= m_n || !isWordByte(m_text[pos])) && pos != m_bol && isWordByte(prevByte(pos))) return pc + 1;
        return kFail;
      case CLO: return repeat(pc, pos, depth);
      case OPT:
      {
        int itemPc = pc + 1;
        int restPc = itemPc + itemLength(m_prog + itemPc) + 1;
        if (item(itemPc, pos))
        {
          m_frames[depth++] = Frame{restPc, pos + 1, pos, 0, -1};
          pos++;
        }
        return restPc;
      }
      default: return kFail;
    }
  }

  // The highest position from `from` down to `base` at which the rest of
  // the program could start: when it begins with a literal, only where
  // that byte stands. base - 1 when there is none.
  int lastCandidate(int restPc, int from, int base) const
  {
    uint w = m_prog[restPc];
    if (!isLiteral(w)) return from;
    int p = from < m_n ? from : m_n - 1;
    while (p >= base && !literal(w, m_text[p])) p--;
    return p < base ? base - 1 : p;
  }

  int repeat(int pc, int &pos, int &depth)
  {
    int itemPc = pc + 1;
    int restPc = itemPc + itemLength(m_prog + itemPc) + 1;
    int slot = (int)(m_prog[pc] & MVL);
    Failed &known = m_memo[slot];
    bool haveKnown = known.lo >= 0;
    if (haveKnown && pos >= known.lo && pos <= known.hi) return kFail;
    int limit = (haveKnown && known.lo > pos) ? known.lo : m_n;
    int e = pos;
    if (m_prog[itemPc] == ANY)
      e = limit;
    else
      while (e < limit && item(itemPc, e)) e++;
    int end = e;
    int top = e;
    if (haveKnown && e == known.lo && known.lo > pos)
    {
      // The run continues into the known interval, whose choices all fail.
      end = known.hi;
      top = known.lo - 1;
    }
    top = lastCandidate(restPc, top, pos);
    if (top < pos)
    {
      known.lo = pos;
      known.hi = end;
      return kFail;
    }
    m_frames[depth++] = Frame{restPc, top, pos, end, slot};
    pos = top;
    return restPc;
  }

  const uint *m_prog;
  const uchar *m_text;
  int m_n;
  int m_bol;
  int m_before;
  bool m_cs;
  SmallArray<Frame, 16> m_frames;
  SmallArray<Failed, 16> m_memo;
};

} // namespace

QRegExp::QRegExp() : rxdata(0), error(PatOk), cs(TRUE), wc(FALSE) {}

QRegExp::QRegExp(const QCString &pattern, bool caseSensitive, bool wildcard)
    : rxstring(pattern), rxdata(0), error(PatOk), cs(caseSensitive), wc(wildcard)
{
  compile();
}

QRegExp::QRegExp(const QRegExp &r) : rxstring(r.rxstring), rxdata(0), error(PatOk), cs(r.cs), wc(r.wc) { compile(); }

QRegExp::~QRegExp() { delete[] rxdata; }

QRegExp &QRegExp::operator=(const QRegExp &r)
{
  if (this == &r) return *this;
  rxstring = r.rxstring;
  cs = r.cs;
  wc = r.wc;
  compile();
  return *this;
}

QRegExp &QRegExp::operator=(const QCString &pattern)
{
  rxstring = pattern;
  compile();
  return *this;
}

bool QRegExp::operator==(const QRegExp &r) const { return rxstring == r.rxstring && cs == r.cs && wc == r.wc; }

void QRegExp::setCaseSensitive(bool enable)
{
  if (cs == enable) return;
  cs = enable;
  compile();
}

void QRegExp::setWildcard(bool wildcard)
{
  if (wc == wildcard) return;
  wc = wildcard;
  compile();
}

void QRegExp::compile()
{
  delete[] rxdata;
  rxdata = 0;
  if (rxstring.isEmpty())
  {
    error = PatNull;
    return;
  }
  error = PatOk;
  QCString pat = wc ? wildcardToRegExp(rxstring) : rxstring;
  const uchar *start = (const uchar *)pat.data();
  const uchar *p = start;
  Scratch prog;
  int prev = -1; // where the previous element's words start
  uint reps = 0;
  while (*p != '\0' && error == PatOk)
  {
    int elem = prog.n;
    switch (*p)
    {
      case '^':
        prog.put(p == start ? BOL : (CHR | '^'));
        p++;
        break;
      case '$':
        prog.put(p[1] == '\0' ? EOL : (CHR | '$'));
        p++;
        break;
      case '.':
        prog.put(ANY);
        p++;
        break;
      case '[':
        p++;
        error = compileClass(p, prog);
        break;
      case '*':
      case '?':
      case '+':
      {
        if (prev < 0 || isAnchorOrRepetition(prog.words[prev]))
        {
          error = PatSyntax;
          break;
        }
        if (*p == '+')
        {
          // 'x+' is 'xx*': repeat a copy of the element.
          int len = prog.n - prev;
          int copy = prog.n;
          for (int i = 0; i < len && !prog.overflow; i++) prog.put(prog.words[prev + i]);
          prev = copy;
        }
        prog.insert(prev, (*p == '?' ? OPT : CLO) | reps++);
        prog.put(END);
        elem = prev;
        p++;
        break;
      }
      default:
      {
        bool escaped;
        uint v = charVal(p, escaped);
        if (v == PWS || v == PDG || v == BOW || v == EOW)
          prog.put(v);
        else
          prog.put(CHR | ((cs || v > 255) ? v : (uint)lowerByte((int)v)));
        break;
      }
    }
    if (prog.overflow || (error == PatOk && prog.n >= maxlen)) error = PatOverflow;
    prev = elem;
  }
  if (error != PatOk) return;
  prog.put(END); // fits: the program is below maxlen words here
  rxdata = new (std::nothrow) uint[prog.n];
  qt_check_pointer(rxdata == 0, "qregexp", __LINE__);
  if (rxdata == 0) return;
  memcpy(rxdata, prog.words, prog.n * sizeof(uint));
}

int QRegExp::match(const QCString &str, int index, int *len, bool indexIsStart) const
{
  const char *s = str.data();
  int n = s ? (int)str.length() : 0;
  return matchBytes(s ? s : "", n, index, n, indexIsStart ? index : 0, -1, len);
}

int QRegExp::matchBytes(const char *text, int textLen, int index, int lastStart, int bol, int before, int *len) const
{
  if (len) *len = 0;
  if (rxdata == 0 || error != PatOk || index < 0 || index > textLen) return -1;
  if (lastStart > textLen) lastStart = textLen;
  if (rxdata[0] == BOL) lastStart = index;
  int reps = 0;
  for (const uint *w = rxdata; *w != END; w += itemLength(w))
  {
    uint code = *w & MCD;
    if (!isLiteral(*w) && (code == CLO || code == OPT))
    {
      reps++;
      w++;                // over the repetition word; the item follows
      w += itemLength(w); // now at the item's END
    }
  }
  const uchar *t = (const uchar *)text;
  Matcher m(rxdata, reps, t, textLen, bol, before, cs);
  uint first = rxdata[0];
  bool literalFirst = isLiteral(first);
  int lit = (int)(first & 0xFF);
  for (int pos = index; pos <= lastStart; pos++)
  {
    if (literalFirst)
    {
      // Skip to the next byte that can start a match.
      if (cs)
      {
        const void *hit = pos < textLen ? memchr(t + pos, lit, textLen - pos) : 0;
        if (hit == 0) return -1;
        pos = (int)((const uchar *)hit - t);
      }
      else
      {
        while (pos < textLen && lowerByte(t[pos]) != lit) pos++;
        if (pos >= textLen) return -1;
      }
      if (pos > lastStart) return -1;
    }
    int end = m.run(pos);
    if (end >= 0)
    {
      if (len) *len = end - pos;
      return pos;
    }
  }
  return -1;
}

// ---- pattern operations of QCString ---------------------------------------

int QCString::find(const QRegExp &rx, int index) const
{
  if (index < 0) index += (int)length();
  return rx.match(*this, index, 0, TRUE);
}

int QCString::findRev(const QRegExp &rx, int index) const
{
  int n = (int)length();
  if (index < 0) index += n;
  if (index > n) return -1;
  const char *s = qTextOrEmpty(*this);
  for (int i = index; i >= 0; i--)
  {
    if (rx.matchBytes(s, n, i, i, i, -1, 0) == i) return i;
  }
  return -1;
}

int QCString::contains(const QRegExp &rx) const
{
  const char *s = qTextOrEmpty(*this);
  int n = (int)length();
  if (n == 0) return rx.matchBytes(s, 0, 0, 0, 0, -1, 0) >= 0 ? 1 : 0;
  int count = 0;
  int pos = 0;
  for (;;)
  {
    int r = rx.matchBytes(s, n, pos, n, pos, -1, 0);
    if (r < 0) break;
    count++;
    if (r >= n - 1) break;
    pos = r + 1;
  }
  return count;
}

QCString &QCString::replace(const QRegExp &rx, const char *str)
{
  if (isEmpty()) return *this;
  const char *src = qTextOrEmpty(*this);
  int n = (int)length();
  int slen = (int)qstrlen(str);
  // The result is built as we go; matching continues on the untouched tail,
  // with '^' and the byte before the tail taken from the text rewritten so far.
  std::string out;
  bool replaced = false;
  int q = 0;
  while (q < n)
  {
    int bol = out.empty() ? 0 : -1;
    int before = out.empty() ? -1 : (uchar)out.back();
    int mlen = 0;
    int r = rx.matchBytes(src + q, n - q, 0, n - q, bol, before, &mlen);
    if (r < 0) break;
    out.append(src + q, r);
    if (slen > 0) out.append(str, slen);
    q += r + mlen;
    replaced = true;
    if (mlen == 0) break;
  }
  if (!replaced) return *this;
  out.append(src + q, n - q);
  *this = out.c_str();
  return *this;
}
