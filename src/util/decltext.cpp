// Canonical spacing and small comparisons of declaration and type texts,
// literals in names, scope strings, words of declarations and anonymous
// scope markers.
#include "util/util.h"

#include <ctype.h>
#include <string.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/options.h"
#include "qregexp.h"
#include "qstring.h"
#include "base/growbuf.h"
#include "util/util_p.h"

namespace
{

inline bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Whether `s[j]` starts a name, "$name" or "&$name" (PHP variables), or a
// template expression that starts a name.
bool nameFollows(const char *s, uint j, uint l)
{
  if (j >= l) return false;
  if (isId(s[j]) || fyppExpressionEnd(s, j, l)) return true;
  if (j + 1 < l && s[j] == '$' && isId(s[j + 1])) return true;
  return j + 2 < l && s[j] == '&' && s[j + 1] == '$' && isId(s[j + 2]);
}

// Whether the text before `s[i]` ends a type with a suffix that a
// parameter's name follows after a blank: Java varargs ("int... values")
// and a C# nullable type ("object? value").
bool typeSuffixEnds(const char *s, uint i)
{
  if (i >= 3 && s[i - 1] == '.' && s[i - 2] == '.' && s[i - 3] == '.') return true;
  return i >= 2 && s[i - 1] == '?' && (isId(s[i - 2]) || s[i - 2] == '>' || s[i - 2] == ']');
}

// Whether `s[j]` starts the bound of a Java wildcard ("? extends T", "? super T").
bool wildcardBoundFollows(const char *s, uint j, uint l)
{
  for (const char *word : {"extends", "super"})
  {
    uint n = (uint)qstrlen(word);
    if (j + n < l && qstrncmp(s + j, word, n) == 0 && !isId(s[j + n])) return true;
  }
  return false;
}

// Whether `s[j]` starts a Tcl optional argument ("?name?") that ends the text
// or is followed by a blank; a C condition "a ? b : c" never has that shape.
bool tclOptionalFollows(const char *s, uint j, uint l)
{
  if (j + 2 >= l || s[j] != '?' || !isId(s[j + 1])) return false;
  uint k = j + 1;
  while (k < l && isId(s[k])) k++;
  return k < l && s[k] == '?' && (k + 1 == l || isWhite(s[k + 1]));
}

// Whether `s[e - 1]` ends a Java modifier that a generic method's type
// parameters follow ("static <T> T"): the blank stays, "static<T>" would
// read as a template.
bool javaModifierEnds(const char *s, uint e)
{
  for (const char *word : {"static", "final", "abstract", "synchronized", "native", "default"})
  {
    uint n = (uint)qstrlen(word);
    if (e >= n && qstrncmp(s + e - n, word, n) == 0 && (e == n || !isId(s[e - n - 1]))) return true;
  }
  return false;
}

// Whether `s[e - 1]` closes a Tcl optional argument ("?name?").
bool tclOptionalEnds(const char *s, uint e)
{
  if (e < 3 || s[e - 1] != '?' || !isId(s[e - 2])) return false;
  uint k = e - 2;
  while (k > 0 && isId(s[k - 1])) k--;
  return k > 0 && s[k - 1] == '?' && (k == 1 || isWhite(s[k - 2]));
}

// Whether the white space before `s[i]` follows a "=": a quoted default
// value is then written as every other one is, right after the "=".
bool assignedBefore(const char *s, uint i)
{
  while (i > 0 && isWhite(s[i - 1])) i--;
  return i > 0 && s[i - 1] == '=';
}

// A keyword counter: the number of characters of `word` matched so far,
// where the match must start a word.
inline void advance(uint &count, uint limit, const char *word, const char *s, uint i)
{
  if (count < limit && s[i] == word[count] && (count > 0 || i == 0 || !isId(s[i - 1])))
    count++;
  else
    count = 0;
}

// Position of the last "operator" starting at or before `i`, or -1.
int operatorBefore(const QCString &s, int i)
{
  if (i < 0) return -1;
  return s.findRev("operator", i);
}

} // namespace

bool findOperator(const QCString &s, int i)
{
  int b = operatorBefore(s, i);
  if (b == -1) return false;
  for (int k = b + 8; k < i; k++)
  {
    if (!isWhite(s.at((uint)k))) return false;
  }
  return true;
}

bool findOperator2(const QCString &s, int i)
{
  int b = operatorBefore(s, i);
  if (b == -1) return false;
  for (int k = b + 8; k < i; k++)
  {
    if (isId(s.at((uint)k))) return false;
  }
  return true;
}

namespace
{

// Characters on which the normaliser may change a text: around every other
// character it copies the text as it stands.
struct ReshapingChars
{
  bool table[256];
  constexpr ReshapingChars() : table()
  {
    for (const char *p = "\"<>,')*&@$-^% \t\n\v\f\r"; *p; p++) table[(uchar)*p] = true;
  }
};

constexpr ReshapingChars g_reshaping;

// Characters the normaliser copies as they stand wherever they are, and on
// which both of its keyword counters start again from nothing: none
// reshapes the text or is a letter of "const:" or "virtual:".
struct PlainChars
{
  bool table[256];
  constexpr PlainChars() : table()
  {
    for (int c = 1; c < 256; c++) table[c] = !g_reshaping.table[c];
    for (const char *p = "const:virtual:"; *p; p++) table[(uchar)*p] = false;
  }
};

constexpr PlainChars g_plainChars;

// Whether the normaliser would give `s` back unchanged without looking at
// it more closely: none of its characters reshapes the text and neither
// keyword that gets a blank after it occurs. Most names and types of
// declarations are of this kind.
bool normalisedAsItStands(const char *s)
{
  for (const char *p = s; *p; p++)
  {
    if (g_reshaping.table[(uchar)*p]) return false;
  }
  return strstr(s, "const") == 0 && strstr(s, "virtual") == 0;
}

// The characters isId() accepts, as a table for the word loop.
struct WordChars
{
  bool table[256];
  constexpr WordChars() : table()
  {
    for (int c = 0; c < 256; c++)
      table[c] = c == '_' || c >= 128 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  }
};

constexpr WordChars g_wordChars;

// The same without the bytes past ASCII.
struct AsciiWordChars
{
  bool table[256];
  constexpr AsciiWordChars() : table()
  {
    for (int c = 0; c < 256; c++) table[c] = c < 128 && g_wordChars.table[c];
  }
};

constexpr AsciiWordChars g_asciiWordChars;

// The normalised text of a non-empty `s`, worked out character by character.
QCString normaliseWhiteSpace(const QCString &s, bool cliSupport)
{
  static GrowBuf growBuf;
  growBuf.clear();

  static const char constScope[] = "const:";
  static const char virtualScope[] = "virtual:";
  const char *src = s.data();
  uint l = s.length();
  uint csp = 0, vsp = 0;
  uint literalEnd = 0; // one past the last literal or template expression copied
  // the operator tests scan backwards; most texts have no "operator" at all
  int firstOperator = s.find("operator");
  auto afterOperator = [&](uint i) {
    return firstOperator != -1 && firstOperator <= (int)i && findOperator(s, (int)i);
  };
  auto afterOperator2 = [&](uint i) {
    return firstOperator != -1 && firstOperator <= (int)i && findOperator2(s, (int)i);
  };
  for (uint i = 0; i < l; i++)
  {
    char c = src[i];
    // A word that cannot be one of the two keywords (they start with "c"
    // and "v") is copied whole: none of its characters reshapes the text,
    // and after it both counters start again.
    if (g_wordChars.table[(uchar)c] && c != 'c' && c != 'v' &&
        (i == 0 || (!g_wordChars.table[(uchar)src[i - 1]] && src[i - 1] != ')')))
    {
      csp = vsp = 0;
      uint e = i + 1;
      while (e < l && g_wordChars.table[(uchar)src[e]]) e++;
      growBuf.addBytes(src + i, e - i);
      i = e - 1;
      continue;
    }
    if (g_plainChars.table[(uchar)c] && !(i > 0 && src[i - 1] == ')' && isId(c)))
    {
      csp = vsp = 0; // as both counters would miss it
      growBuf.addChar(c);
      continue;
    }
    advance(csp, 6, constScope, src, i);
    advance(vsp, 8, virtualScope, src, i);
    // an ordinary character is copied unless it ends a keyword that gets a
    // blank or is a word right after ')'
    if (!g_reshaping.table[(uchar)c] && !(c == 't' && csp == 5) && !(c == 'l' && vsp == 7) &&
        !(i > 0 && src[i - 1] == ')' && isId(c)))
    {
      growBuf.addChar(c);
      continue;
    }
    char pc = i > 0 ? src[i - 1] : '\0';
    bool hasNext = i + 1 < l;
    char nc = hasNext ? src[i + 1] : '\0';

    if (c == '"' || c == '\'')
    {
      int e = skipLiteral(s, (int)i);
      if (e > (int)i) // a literal is copied as it stands
      {
        if (pc == ' ' && !assignedBefore(src, i)) growBuf.addChar(' ');
        growBuf.addStr(src + i, (uint)e - i);
        i = (uint)e - 1;
        literalEnd = (uint)e;
        continue;
      }
    }
    uint fyppEnd = c == '$' && nc == '{' ? fyppExpressionEnd(src, i, l) : 0;
    if (fyppEnd > 0) // copied as it stands, glued to the name before it
    {
      growBuf.addStr(src + i, fyppEnd - i);
      i = fyppEnd - 1;
      literalEnd = fyppEnd;
      continue;
    }
    if (c == '"') // not a whole literal: copied as is up to the next quote
    {
      growBuf.addChar(c);
      i++;
      while (i < l)
      {
        char cc = src[i];
        growBuf.addChar(cc);
        if (cc == '\\' && i + 1 < l)
        {
          growBuf.addChar(src[++i]);
        }
        else if (cc == '"')
        {
          break;
        }
        i++;
      }
      continue;
    }
    if (i + 2 < l && c == '<' && (isId(nc) || isWhite(nc)) && (i < 8 || !afterOperator(i)))
    {
      growBuf.addStr("< ");
      continue;
    }
    if (i > 0 && c == '>' && (isId(pc) || isWhite(pc) || pc == '*' || pc == '&') && (i < 8 || !afterOperator(i)))
    {
      growBuf.addStr(" >");
      continue;
    }
    if (i > 0 && c == ',' && !isWhite(pc) && nameFollows(src, i + 1, l))
    {
      growBuf.addStr(", ");
      continue;
    }
    if (i > 0 && ((isId(c) && pc == ')') || (c == '\'' && pc == ' ' && !assignedBefore(src, i))))
    {
      growBuf.addChar(' ');
      growBuf.addChar(c);
      continue;
    }
    if ((c == 't' && csp == 5) || (c == 'l' && vsp == 7))
    {
      if (hasNext && !isId(nc) && nc != ')' && nc != ',')
      {
        growBuf.addChar(c);
        growBuf.addChar(' ');
        if (nc == ' ') i++;
        if (c == 't')
          csp = 0;
        else
          vsp = 0;
        continue;
      }
    }
    if (isWhite(c))
    {
      // A run of white space is judged by the characters around the whole
      // run and folds to one blank: 'unsigned  int' keeps a blank, and a
      // line end inside a name never reaches file names or scripts.
      if (i == 0 || isWhite(pc)) continue;
      uint j = i + 1;
      while (j < l && isWhite(src[j])) j++;
      bool keep = ((isId(pc) || pc == ')' || pc == ',' || pc == '>' || pc == ']') && nameFollows(src, j, l)) ||
                  (literalEnd == i && i > 0 && nameFollows(src, j, l)) ||
                  // Python's "*" and "**" parameters after a comma
                  (pc == ',' && j < l && src[j] == '*') || (pc == '?' && wildcardBoundFollows(src, j, l)) ||
                  (typeSuffixEnds(src, i) && nameFollows(src, j, l)) ||
                  ((isId(pc) || literalEnd == i || tclOptionalEnds(src, i)) && tclOptionalFollows(src, j, l)) ||
                  (tclOptionalEnds(src, i) && nameFollows(src, j, l)) ||
                  (j < l && src[j] == '<' && javaModifierEnds(src, i));
      if (!keep) continue;
      c = ' ';
    }
    uint pos = growBuf.getPos();
    char last = pos > 0 ? growBuf.at(pos - 1) : '\0';
    if ((c == '*' || c == '&' || c == '@' || c == '$') && pos > 0 && (isId(last) || last == '>') &&
        !((c == '*' || c == '&') && afterOperator2(i)))
    {
      growBuf.addChar(' ');
    }
    else if (c == '-' && last == ')' && nc == '>')
    {
      growBuf.addChar(' ');
    }
    growBuf.addChar(c);
    if (cliSupport && (c == '^' || c == '%') && i >= 2 && isId(pc) && !afterOperator(i))
    {
      growBuf.addChar(' '); // C++/CLI handle and tracking reference
    }
  }
  growBuf.addChar('\0');
  return QCString(growBuf.get());
}

} // namespace

uint fyppExpressionEnd(const char *s, uint j, uint l)
{
  if (j + 3 >= l || s[j] != '$' || s[j + 1] != '{') return 0;
  for (uint k = j + 2; k + 1 < l && s[k] != '\n'; k++)
  {
    if (s[k] == '}') return s[k + 1] == '$' ? k + 2 : 0;
  }
  return 0;
}

namespace
{
int g_normalFormMemos = 0;

// Texts and what was made of them. The building passes ask it for most
// types and arguments they read: it is looked up in place, without a key
// made for the look-up, and its slots lie in one array, so that a look-up
// reads one slot and the text it compares.
class TextMemo
{
public:
  // A text and what was made of it; most texts come back as they are,
  // and are kept once.
  struct Entry
  {
    QCString text;
    QCString made; // null where it is the text
    bool same;
    const QCString &result() const { return same ? text : made; }
  };
  const Entry *find(const char *text, uint len, size_t hash) const
  {
    if (m_slots.empty()) return 0;
    size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask)
    {
      const Slot &slot = m_slots[i];
      if (slot.entry == 0) return 0;
      const Entry &e = m_entries[slot.entry - 1];
      if (slot.hash == hash && e.text.length() == len && memcmp(e.text.data(), text, len) == 0) return &e;
    }
  }
  // Whether `made` is the text itself.
  bool insert(const char *text, uint len, size_t hash, const QCString &made)
  {
    if ((m_entries.size() + 1) * 2 > m_slots.size()) grow();
    bool same = made.length() == len && memcmp(made.data(), text, len) == 0;
    m_entries.push_back(Entry{QCString(text, len), same ? QCString() : made, same});
    place(hash, (uint32_t)m_entries.size());
    return same;
  }
  void clear()
  {
    std::vector<Slot>().swap(m_slots);
    std::vector<Entry>().swap(m_entries);
  }

private:
  struct Slot
  {
    size_t hash;
    uint32_t entry; // one past its index in m_entries; 0 for a free slot
  };
  void place(size_t hash, uint32_t entry)
  {
    size_t mask = m_slots.size() - 1;
    size_t i = hash & mask;
    while (m_slots[i].entry != 0) i = (i + 1) & mask;
    m_slots[i] = Slot{hash, entry};
  }
  void grow()
  {
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(old.empty() ? 1024 : old.size() * 2, Slot{0, 0});
    for (const Slot &slot : old)
    {
      if (slot.entry != 0) place(slot.hash, slot.entry);
    }
  }
  std::vector<Slot> m_slots;
  std::vector<Entry> m_entries;
};

TextMemo g_normalForms;
TextMemo g_withoutQualifiers;

// `make(s)`, kept in `memory` while a NormalFormMemo lives.
template <class Make>
QCString remembered(TextMemo &memory, const QCString &s, Make make)
{
  uint len = s.length();
  if (g_normalFormMemos == 0 || len == 0) return make(s);
  size_t hash = std::hash<std::string_view>()(std::string_view(s.data(), len));
  if (const TextMemo::Entry *known = memory.find(s.data(), len, hash)) return known->result();
  QCString made = make(s);
  memory.insert(s.data(), len, hash, made);
  return made;
}

// `s` turned into `make(s)` in place, as `s = remembered(memory, s, make)`
// would turn it; a text that comes back as it is is left alone.
template <class Make>
void rememberedIn(TextMemo &memory, QCString &s, Make make)
{
  uint len = s.length();
  if (g_normalFormMemos == 0 || len == 0)
  {
    s = make(s);
    return;
  }
  size_t hash = std::hash<std::string_view>()(std::string_view(s.data(), len));
  if (const TextMemo::Entry *known = memory.find(s.data(), len, hash))
  {
    if (!known->same) s = known->made;
    return;
  }
  QCString made = make(s);
  if (!memory.insert(s.data(), len, hash, made)) s = std::move(made);
}
} // namespace

NormalFormMemo::NormalFormMemo() { g_normalFormMemos++; }

NormalFormMemo::~NormalFormMemo()
{
  if (--g_normalFormMemos > 0) return;
  g_normalForms.clear();
  g_withoutQualifiers.clear();
}

namespace
{
QCString normaliseWithOptions(const QCString &t) { return normaliseWhiteSpace(t, options().CPP_CLI_SUPPORT); }

QCString normalForm(const QCString &s) { return remembered(g_normalForms, s, normaliseWithOptions); }
} // namespace

namespace
{
// Whether the normaliser would give `s` back unchanged, told without running it.
bool normalAsItStands(const QCString &s)
{
  if (s.isEmpty()) return true;
  if (normalisedAsItStands(s.data())) return true;
  // Words with one blank between each two ("int", "const Index i") have
  // nothing to change either.
  auto isWordChar = [](char c) { return g_asciiWordChars.table[(uchar)c]; };
  const char *p = s.data();
  const char *e = p + s.length();
  while (p < e && isWordChar(*p))
  {
    while (p < e && isWordChar(*p)) p++;
    if (p + 1 < e && *p == ' ' && isWordChar(p[1])) p++;
  }
  return p == e;
}
} // namespace

QCString removeRedundantWhiteSpace(const QCString &s) { return normalAsItStands(s) ? s : normalForm(s); }

void removeRedundantWhiteSpaceIn(QCString &s)
{
  if (!normalAsItStands(s)) rememberedIn(g_normalForms, s, normaliseWithOptions);
}

QCString maskSpecifierOperands(const QCString &type)
{
  if (type.find("explicit") == -1 && type.find("decltype") == -1) return type;
  QCString result = type;
  int len = (int)result.length();
  for (const char *word : {"explicit", "decltype"})
  {
    int wl = (int)qstrlen(word);
    for (int i = result.find(word); i != -1; i = result.find(word, i + wl))
    {
      int j = i + wl;
      if ((i > 0 && isId((unsigned char)result.at((uint)i - 1))) || isId((unsigned char)result.at((uint)j))) continue;
      while (result.at((uint)j) == ' ') j++;
      if (result.at((uint)j) != '(') continue;
      for (int depth = 0; j < len; j++)
      {
        char c = result.at((uint)j);
        if (c == '(') depth++;
        else if (c == ')') depth--;
        result[j] = '_';
        if (depth == 0) break;
      }
    }
  }
  return result;
}

int templateArgumentStart(const QCString &name)
{
  int from = 0;
  if (qstrncmp(name.data(), "operator", 8) == 0)
  {
    // the longest symbol that holds angle brackets comes first
    static const char *const angled[] = {"<=>", "<<=", ">>=", "<<", ">>", "<=", ">=", "->", "<", ">", 0};
    from = 8;
    while (name.at((uint)from) == ' ' || name.at((uint)from) == '\t') from++;
    for (const char *const *sym = angled; *sym; sym++)
    {
      uint len = qstrlen(*sym);
      if (qstrncmp(name.data() + from, *sym, len) == 0)
      {
        from += (int)len;
        break;
      }
    }
  }
  return name.find('<', from);
}

QCString removeRedundantWhiteSpace(const QCString &s, SrcLangExt lang)
{
  return lang == SrcLangExt_Tcl ? s : removeRedundantWhiteSpace(s);
}

int findParameterList(const QString &name)
{
  int pos = -1;
  int templateDepth = 0;
  for (;;)
  {
    if (templateDepth > 0)
    {
      int close = name.findRev(QChar('>'), pos);
      int open = name.findRev(QChar('<'), pos);
      if (close != -1 && close > open)
      {
        templateDepth++;
        pos = close - 1;
      }
      else
      {
        templateDepth--;
        pos = open - 1;
      }
    }
    else
    {
      int close = name.findRev(QChar('>'), pos);
      int paren = name.findRev(QChar('('), pos);
      if (close != -1 && close > paren)
      {
        pos = close - 1;
        templateDepth = 1;
      }
      else
      {
        return paren;
      }
    }
    if (pos < 0) return -1;
  }
}

bool rightScopeMatch(const QCString &scope, const QCString &name)
{
  uint sl = scope.length(), nl = name.length();
  return name == scope || (sl > nl && scope.right(nl) == name && scope.at(sl - nl - 1) == ':');
}

bool leftScopeMatch(const QCString &scope, const QCString &name)
{
  uint sl = scope.length(), nl = name.length();
  return name == scope || (sl > nl && scope.left(nl) == name && scope.at(nl) == ':');
}

void stripIrrelevantString(QCString &target, const QCString &str)
{
  if (target == str)
  {
    target.resize(0);
    return;
  }
  if (str.isEmpty()) return;
  int i, p = 0;
  int l = (int)str.length();
  bool changed = false;
  while ((i = target.find(str, p)) != -1)
  {
    int tl = (int)target.length();
    bool isMatch = (i == 0 || !isId(target.at((uint)i - 1))) && (i + l == tl || !isId(target.at((uint)(i + l))));
    if (!isMatch)
    {
      p = i + l;
      continue;
    }
    QCString after = target.mid((uint)(i + l));
    if (after.find('*') == -1 && after.find('&') == -1)
    {
      target = target.left((uint)i) + after;
      p = i;
    }
    else
    {
      // a pointer or reference follows: the qualifier belongs to the type in front
      target = str + " " + target.left((uint)i) + after;
      p = i + l + 1;
    }
    changed = true;
  }
  if (changed) target = target.stripWhiteSpace();
}

void stripIrrelevantConstVolatile(QCString &s)
{
  // the qualifiers are words of five letters at least
  if (s.length() < 5) return;
  rememberedIn(g_withoutQualifiers, s, [](QCString t) {
    stripIrrelevantString(t, "const");
    stripIrrelevantString(t, "volatile");
    return t;
  });
}

QCString stripDeclKeywords(const QCString &s)
{
  static const char *const keywords[] = {" class ", " typename ", " union ", " struct "};
  for (const char *kw : keywords)
  {
    int i = s.find(kw);
    if (i != -1)
    {
      uint kl = (uint)qstrlen(kw);
      return s.left((uint)i) + s.mid((uint)i + kl - 1);
    }
  }
  return s;
}

//----------------------------------------------------------------------------
// Literals in names

namespace
{

// Whether a literal may open at `e`: no word runs into it but its encoding
// prefix ("L", "u", "U", "u8"), if it has one.
bool literalPrefixEndsAt(const char *s, int e)
{
  int p = e;
  if (p >= 2 && s[p - 2] == 'u' && s[p - 1] == '8')
    p -= 2;
  else if (p >= 1 && (s[p - 1] == 'u' || s[p - 1] == 'U' || s[p - 1] == 'L'))
    p--;
  return p == 0 || !isId((uchar)s[p - 1]);
}

// One past the end of the raw string whose opening quote is at `q`, or -1.
int rawStringEnd(const char *s, int l, int q)
{
  int d = q + 1;
  while (d < l && d - q - 1 < 16 && s[d] != '(' && s[d] != ')' && s[d] != '\\' && s[d] != '"' && !isspace((uchar)s[d]))
    d++;
  if (d >= l || s[d] != '(') return -1;
  int dl = d - q - 1;
  for (int i = d + 1; i + dl + 1 < l; i++)
  {
    if (s[i] == ')' && s[i + dl + 1] == '"' && qstrncmp(s + i + 1, s + q + 1, (uint)dl) == 0) return i + dl + 2;
  }
  return -1;
}

} // namespace

int skipQuotedLiteral(const QCString &s, int i)
{
  const char *d = s.data();
  int l = (int)s.length();
  if (i < 0 || i >= l) return i;
  char q = d[i];
  if (q != '\'' && q != '"') return i;
  if (q == '"' && i > 0 && d[i - 1] == 'R' && literalPrefixEndsAt(d, i - 1))
  {
    int e = rawStringEnd(d, l, i);
    return e == -1 ? i : e;
  }
  // a quote right after a number or a word is a digit separator, not a literal
  if (!literalPrefixEndsAt(d, i)) return i;
  for (int e = i + 1; e < l; e++)
  {
    if (d[e] == '\\')
      e++;
    else if (d[e] == q)
      return e + 1;
    else if (d[e] == '\n')
      break;
  }
  return i;
}

const QCString &maskLiterals(const QCString &s, QCString &buffer)
{
  const char *d = s.data();
  if (d == 0 || (strchr(d, '\'') == 0 && strchr(d, '"') == 0)) return s;
  buffer = s.copy();
  int l = (int)s.length();
  for (int i = 0; i < l;)
  {
    int e = skipLiteral(s, i);
    if (e == i)
    {
      i++;
      continue;
    }
    for (; i < e; i++) buffer.at((uint)i) = '_';
  }
  return buffer;
}

int findAnonymousScope(const QCString &name)
{
  const char *d = name.data();
  if (d == 0 || strchr(d, '@') == 0) return -1;
  int l = (int)name.length();
  for (int i = 0; i < l;)
  {
    int e = skipLiteral(name, i);
    if (e != i)
    {
      i = e;
      continue;
    }
    if (d[i] == '@' && (i == 0 || (i >= 2 && d[i - 1] == ':' && d[i - 2] == ':'))) return i;
    i++;
  }
  return -1;
}

//----------------------------------------------------------------------------
// Scope strings

namespace
{
// The bytes a scope walk stops at: outside a template argument list (bit 1)
// ':', '<' and the quotes; inside one (bit 2) the brackets and the quotes.
struct ScopeStops
{
  unsigned char table[256];
  constexpr ScopeStops() : table()
  {
    for (const char *p = ":<\"'"; *p; p++) table[(uchar)*p] |= 1;
    for (const char *p = "<>\"'"; *p; p++) table[(uchar)*p] |= 2;
  }
};

constexpr ScopeStops g_scopeStops;

// The first position from `p` on (up to `sl`) that holds an angle bracket
// or a quote; `sl` when there is none.
int nextBracketOrQuote(const char *s, int p, int sl)
{
  while (p < sl && !(g_scopeStops.table[(uchar)s[p]] & 2)) p++;
  return p;
}

// Past the literal that starts at the quote `at`, or past the quote alone
// where none does.
int pastQuote(const QCString &s, int at)
{
  int e = skipQuotedLiteral(s, at);
  return e > at ? e : at + 1;
}
} // namespace

int endOfTemplateArguments(const QCString &s, int i)
{
  const char *d = s.data();
  const int l = (int)s.length();
  int e = i + 1;
  int count = 1;
  while (e < l && count > 0)
  {
    e = nextBracketOrQuote(d, e, l); // the bytes between change nothing
    if (e >= l) break;
    char c = d[e];
    if (c == '<' || c == '>')
    {
      count += c == '<' ? 1 : -1;
      e++;
      continue;
    }
    e = pastQuote(s, e); // the brackets of a literal are text
  }
  return e;
}

int getScopeFragment(const QCString &name, int p, int *l)
{
  // Walked from p, a literal skipped whole where one starts: p is 0 or the
  // end of the fragment before, so it stands outside any literal, and the
  // walk reads what a masked copy would show without one being made (and the
  // whole name scanned) for every fragment of a deeply nested name. Runs of
  // bytes that cannot end or open anything are passed over at once: scopes
  // are long, and every fragment of them is walked.
  const char *s = name.data();
  const int sl = (int)name.length();
  if (p < 0 || p >= sl) return -1;
  while (p < sl && s[p] == ':') p++;
  int sp = p;
  for (;;)
  {
    while (sp < sl && !(g_scopeStops.table[(uchar)s[sp]] & 1)) sp++;
    if (sp >= sl || s[sp] == ':') break;
    if (s[sp] != '<')
    {
      sp = pastQuote(name, sp);
      continue;
    }
    // a template argument list: "::" inside it does not separate
    sp = endOfTemplateArguments(name, sp);
  }
  *l = sp - p;
  return p;
}

QCString stripScope(const char *name)
{
  QCString result = name;
  if (result.isNull() || strchr(result.data(), ':') == 0) return result; // no scope to strip
  QCString buffer;
  const QCString &masked = maskLiterals(result, buffer);
  int l = (int)result.length();
  // The second pass ignores brackets that turned out to be unbalanced.
  for (int pass = 0; pass < 2; pass++)
  {
    bool unbalanced = false;
    int p = l - 1;
    while (p >= 0 && !unbalanced)
    {
      char c = masked.at((uint)p);
      if (c == ':' && p > 0 && masked.at((uint)p - 1) == ':') return result.right((uint)(l - p - 1));
      if (c != '>' || pass == 1)
      {
        p--;
        continue;
      }
      int count = 1;
      p--;
      while (p >= 0 && count > 0)
      {
        char b = masked.at((uint)p);
        if ((b == '<' || b == '>') && p > 0 && masked.at((uint)p - 1) == b)
        {
          p -= 2; // a shift operator
          continue;
        }
        if (b == '>')
          count++;
        else if (b == '<')
          count--;
        p--;
      }
      unbalanced = count > 0;
    }
    if (!unbalanced) break;
  }
  return result;
}

QCString mergeScopes(const QCString &leftScope, const QCString &rightScope)
{
  if (leftScopeMatch(rightScope, leftScope)) return rightScope;
  QCString result;
  bool found = false;
  int p = (int)leftScope.length();
  int i;
  // the leftmost "::" whose right part begins the right scope wins
  while (p >= 0 && (i = leftScope.findRev("::", p)) != -1)
  {
    if (leftScopeMatch(rightScope, leftScope.mid((uint)i + 2)))
    {
      result = leftScope.left((uint)i + 2) + rightScope;
      found = true;
    }
    p = i - 1;
  }
  if (found) return result;
  result = leftScope;
  if (!result.isEmpty() && !rightScope.isEmpty()) result += "::";
  result += rightScope;
  return result;
}

std::vector<QCString> typeParameterDeclarations(const QCString &text)
{
  std::vector<QCString> decls;
  int depth = 0;
  QCString item;
  for (const char *c = text.data(); c && *c; c++)
  {
    if (*c == '<' && depth++ == 0) continue;
    bool closes = *c == '>' && depth > 0 && --depth == 0;
    if (closes || (depth == 1 && *c == ','))
    {
      decls.push_back(item.stripWhiteSpace());
      item.resize(0);
      if (closes) return decls;
    }
    else if (depth >= 1)
      item += *c;
  }
  return decls;
}

bool startsWithJavaTypeParameters(const QCString &type)
{
  static const char *const modifiers[] = {"public",   "protected",    "private", "static",  "final",
                                          "abstract", "synchronized", "native",  "default", "strictfp"};
  int open = type.find('<');
  if (open == -1) return false;
  QCString before = type.left((uint)open).simplifyWhiteSpace();
  for (int p = 0; p < (int)before.length();)
  {
    int blank = before.find(' ', p);
    int end = blank == -1 ? (int)before.length() : blank;
    QCString word = before.mid((uint)p, (uint)(end - p));
    if (std::find_if(std::begin(modifiers), std::end(modifiers), [&](const char *m) { return word == m; }) ==
        std::end(modifiers))
      return false;
    p = end + 1;
  }
  return true;
}

int computeQualifiedIndex(const QCString &name)
{
  int i = name.find('<');
  return name.findRev("::", i == -1 ? (int)name.length() : i);
}

namespace
{
// The pattern "[a-z_A-Z\x80-\xFF][a-z_A-Z0-9:\x80-\xFF]*" as the regular
// expressions read it: its ranges of escaped bytes match no byte, so a name
// is made of ASCII letters, '_' and (after the first) digits and ':'.
bool startsTypeName(uchar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool goesOnInTypeName(uchar c) { return startsTypeName(c) || (c >= '0' && c <= '9') || c == ':'; }

// The first name at or after `from`, its length in `len`; -1 if none.
// Scanned by hand: every member type of every class is read so.
int findTypeName(const QCString &s, int from, int *len)
{
  *len = 0;
  int n = (int)s.length();
  if (from < 0 || from > n) return -1;
  const uchar *p = (const uchar *)s.data();
  for (int i = from; i < n; i++)
  {
    if (!startsTypeName(p[i])) continue;
    int e = i + 1;
    while (e < n && goesOnInTypeName(p[e])) e++;
    *len = e - i;
    return i;
  }
  return -1;
}
} // namespace

int extractClassNameFromType(const QCString &type, int &pos, QCString &name, QCString &templSpec, SrcLangExt lang)
{
  static const QRegExp re_ftn("[a-z_A-Z\\x80-\\xFF][()=_a-z_A-Z0-9:\\x80-\\xFF]*");
  int typeLen = (int)type.length();
  const QRegExp *re = 0;
  if (lang == SrcLangExt_Fortran)
  {
    if (pos >= 0 && pos < typeLen && type.at((uint)pos) == ',') return -1;
    // a derived type keeps to the plain names
    if (type.left(4).lower() != "type") re = &re_ftn;
  }
  name.resize(0);
  templSpec.resize(0);
  int l = 0;
  int i = typeLen <= 0 ? -1 : re ? re->match(type, pos, &l) : findTypeName(type, pos, &l);
  if (i == -1)
  {
    pos = typeLen;
    return -1;
  }
  name = type.mid((uint)i, (uint)l);
  int ts = i + l;
  while (ts < typeLen && type.at((uint)ts) == ' ') ts++;
  if (ts < typeLen && type.at((uint)ts) == '<')
  {
    QCString buffer;
    const QCString &masked = maskLiterals(type, buffer);
    int te = ts + 1;
    int brCount = 1;
    while (te < typeLen && brCount > 0)
    {
      char c = masked.at((uint)te);
      if ((c == '<' || c == '>') && te + 1 < typeLen && masked.at((uint)te + 1) == c)
      {
        te += 2; // a shift operator
        continue;
      }
      if (c == '<')
        brCount++;
      else if (c == '>')
        brCount--;
      te++;
    }
    templSpec = type.mid((uint)ts, (uint)(te - ts));
    pos = te;
  }
  else
  {
    pos = i + l;
  }
  return i;
}

//----------------------------------------------------------------------------
// Words of declaration text

bool isLowerCase(QCString &s)
{
  const char *p = s.data();
  if (p == 0) return true;
  for (; *p; p++)
  {
    if (*p < 'a' || *p > 'z') return false;
  }
  return true;
}

namespace
{

// A byte of a word: a letter, '_' or any byte of a multi-byte character;
// digits part words ("int32_t" holds the word "int").
bool isWordByte(uchar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80; }

// The first word of `s` equal to `word`: its position and length, or -1.
// A plain scan: it is asked for the words of every function type.
int findWord(const QCString &s, const QCString &word, int *len)
{
  const char *d = s.data();
  const uint n = d ? s.length() : 0;
  const uint wl = word.length();
  uint i = 0;
  while (i < n)
  {
    if (!isWordByte((uchar)d[i]))
    {
      i++;
      continue;
    }
    uint e = i + 1;
    while (e < n && isWordByte((uchar)d[e])) e++;
    if (e - i == wl && memcmp(d + i, word.data(), wl) == 0)
    {
      *len = (int)wl;
      return (int)i;
    }
    i = e;
  }
  return -1;
}

} // namespace

bool containsWord(const QCString &s, const QCString &word)
{
  int l;
  return findWord(s, word, &l) != -1;
}

bool findAndRemoveWord(QCString &s, const QCString &word)
{
  int l;
  int i = findWord(s, word, &l);
  if (i == -1) return false;
  int start = i;
  int end = i + l;
  if (start > 0 && isspace((uchar)s.at((uint)start - 1)))
    start--;
  else if (end < (int)s.length() && isspace((uchar)s.at((uint)end)))
    end++;
  s = s.left((uint)start) + s.mid((uint)end);
  return true;
}

//----------------------------------------------------------------------------
// Anonymous scopes

QCString removeAnonymousScopes(const QCString &s)
{
  QCString result;
  if (s.isEmpty()) return result;
  // most types name no anonymous scope: nothing to match then
  if (memchr(s.data(), '@', s.length()) == 0) return s;
  static const QRegExp re("[ :]*@[0-9]+[: ]*");
  // a "@" in a literal is text
  QCString buffer;
  const QCString &masked = maskLiterals(s, buffer);
  int i;
  int l;
  int p = 0;
  while ((i = re.match(masked, p, &l)) != -1 && l > 0)
  {
    result += s.mid((uint)p, (uint)(i - p));
    // "::" stays only when the marker stood between two scopes
    int at = masked.find('@', i);
    bool colonBefore = s.mid((uint)i, (uint)(at - i)).find(':') != -1;
    bool colonAfter = s.mid((uint)at, (uint)(i + l - at)).find(':') != -1;
    if (colonBefore && colonAfter) result += "::";
    p = i + l;
  }
  result += s.mid((uint)p);
  return result;
}

QCString replaceAnonymousScopes(const QCString &s, const char *replacement)
{
  QCString result;
  if (s.isEmpty()) return result;
  static const QRegExp re("@[0-9]+");
  QCString buffer;
  const QCString &masked = maskLiterals(s, buffer);
  int i;
  int l;
  int p = 0;
  while ((i = re.match(masked, p, &l)) != -1 && l > 0)
  {
    result += s.mid((uint)p, (uint)(i - p));
    result += replacement ? replacement : "__anonymous__";
    p = i + l;
  }
  result += s.mid((uint)p);
  return result;
}
