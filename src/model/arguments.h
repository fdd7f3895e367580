// Function and template parameters as read from declaration text.
#ifndef MODEL_ARGUMENTS_H
#define MODEL_ARGUMENTS_H

#include <utility>

#include "qcstring.h"
#include "qlist.h"

class StorageIntf;

//! A text most arguments leave unset: one pointer, with the text on the
//! heap only once one is given (a null text stays null, an empty one
//! empty). Reads as a QCString.
class SparseText
{
public:
  SparseText() {}
  SparseText(const SparseText &o) : m_s(o.m_s ? new QCString(*o.m_s) : 0) {}
  SparseText(SparseText &&o) noexcept : m_s(o.m_s) { o.m_s = 0; }
  ~SparseText() { delete m_s; }
  SparseText &operator=(const SparseText &o)
  {
    if (this != &o) set(o.str());
    return *this;
  }
  SparseText &operator=(SparseText &&o) noexcept
  {
    std::swap(m_s, o.m_s);
    return *this;
  }
  SparseText &operator=(const QCString &s)
  {
    set(s);
    return *this;
  }
  SparseText &operator=(const char *s)
  {
    set(QCString(s));
    return *this;
  }
  template <class T>
  SparseText &operator+=(const T &s)
  {
    QCString t = str();
    t += s;
    set(t);
    return *this;
  }

  operator const QCString &() const { return str(); }
  operator const char *() const { return str().data(); }
  const QCString &str() const { return m_s ? *m_s : s_null; }
  bool isNull() const { return m_s == 0 || m_s->isNull(); }
  bool isEmpty() const { return m_s == 0 || m_s->isEmpty(); }
  uint length() const { return m_s ? m_s->length() : 0; }
  const char *data() const { return str().data(); }
  char at(uint i) const { return str().at(i); }
  QCString mid(uint index, uint len = 0xffffffff) const { return str().mid(index, len); }
  QCString left(uint len) const { return str().left(len); }
  QCString right(uint len) const { return str().right(len); }
  QCString lower() const { return str().lower(); }
  QCString stripWhiteSpace() const { return str().stripWhiteSpace(); }
  template <class... A>
  int find(A... a) const
  {
    return str().find(a...);
  }
  //! Only clearing is asked of a cached text.
  void resize(uint len)
  {
    if (len == 0) set(QCString());
  }

private:
  void set(const QCString &s)
  {
    if (s.isNull())
    {
      delete m_s;
      m_s = 0;
    }
    else if (m_s)
    {
      *m_s = s;
    }
    else
    {
      m_s = new QCString(s);
    }
  }

  QCString *m_s = 0;
  static const QCString s_null;
};

// Exact matches, so that the two readings of a SparseText never compete.
inline QCString operator+(const QCString &a, const SparseText &b) { return a + b.str(); }
inline QCString operator+(const SparseText &a, const QCString &b) { return a.str() + b; }
inline QCString operator+(const SparseText &a, const char *b) { return a.str() + b; }
inline QCString operator+(const char *a, const SparseText &b) { return a + b.str(); }
inline QCString operator+(const SparseText &a, char b) { return a.str() + b; }
inline QCString &operator+=(QCString &a, const SparseText &b) { return a += b.str(); }
inline bool operator==(const SparseText &a, const SparseText &b) { return a.str() == b.str(); }
inline bool operator==(const SparseText &a, const QCString &b) { return a.str() == b; }
inline bool operator==(const QCString &a, const SparseText &b) { return a == b.str(); }
inline bool operator==(const SparseText &a, const char *b) { return a.str() == b; }
inline bool operator!=(const SparseText &a, const SparseText &b) { return !(a == b); }
inline bool operator!=(const SparseText &a, const QCString &b) { return !(a == b); }
inline bool operator!=(const QCString &a, const SparseText &b) { return !(a == b); }
inline bool operator!=(const SparseText &a, const char *b) { return !(a == b); }

//! The canonical type the matching found for an argument, kept until the
//! class lookups may answer otherwise: invalidateAll() then drops every
//! one at once, each reading as unset until it is given again. One
//! pointer, as most arguments are never matched.
class CanonicalTypeText
{
public:
  CanonicalTypeText() {}
  CanonicalTypeText(const CanonicalTypeText &) = delete;
  CanonicalTypeText &operator=(const CanonicalTypeText &) = delete;
  ~CanonicalTypeText() { delete m_held; }
  CanonicalTypeText &operator=(const QCString &s)
  {
    set(s);
    return *this;
  }

  operator const QCString &() const { return str(); }
  const QCString &str() const { return valid() ? m_held->text : s_null; }
  bool isEmpty() const { return !valid() || m_held->text.isEmpty(); }
  //! Only clearing is asked of a cached text.
  void resize(uint len)
  {
    if (len == 0) clear();
  }

  static void invalidateAll() { s_generation++; }

private:
  struct Held
  {
    QCString text;
    unsigned generation;
  };
  bool valid() const { return m_held && m_held->generation == s_generation; }
  void clear()
  {
    delete m_held;
    m_held = 0;
  }
  void set(const QCString &s)
  {
    if (s.isNull())
    {
      clear();
      return;
    }
    if (!m_held) m_held = new Held;
    m_held->text = s;
    m_held->generation = s_generation;
  }

  Held *m_held = 0;
  static unsigned s_generation;
  static const QCString s_null;
};

// The type and name every argument has are plain texts; the rest is set on
// few of them, and there are many arguments.
struct Argument
{
  Argument() {}
  // canType is a cache of the argument matching and is not copied.
  Argument(const Argument &a)
      : attrib(a.attrib), type(a.type), name(a.name), array(a.array), defval(a.defval), docs(a.docs)
  {
  }
  Argument &operator=(const Argument &a)
  {
    if (this != &a)
    {
      attrib = a.attrib;
      type = a.type;
      canType.resize(0);
      name = a.name;
      array = a.array;
      defval = a.defval;
      docs = a.docs;
    }
    return *this;
  }
  bool hasDocumentation() const { return !name.isEmpty() && !docs.isEmpty(); }

  SparseText attrib;
  QCString type;
  CanonicalTypeText canType;
  QCString name;
  SparseText array;
  SparseText defval;
  SparseText docs;
};

// Owns its arguments.
class ArgumentList : public QList<Argument>
{
public:
  ArgumentList() { setAutoDelete(TRUE); }
  ArgumentList(const ArgumentList &) = delete;
  ArgumentList &operator=(const ArgumentList &) = delete;
  ~ArgumentList() override {}

  bool hasDocumentation() const;
  // The caller owns the copy.
  ArgumentList *deepCopy() const;

  static ArgumentList *unmarshal(StorageIntf *s);
  static void marshal(StorageIntf *s, ArgumentList *argList);

  bool constSpecifier = FALSE;
  bool volatileSpecifier = FALSE;
  bool pureSpecifier = FALSE;
  QCString trailingReturnType;
};

typedef QListIterator<Argument> ArgumentListIterator;

// "(void)": a list that declares no parameters in C's way, and so matches
// an empty one.
inline bool isVoidList(const ArgumentList *al) { return al && al->count() == 1 && al->getFirst()->type == "void"; }

// Appends the parameters found in `argsString` ("(...)" or "<...>") to
// `al`; text after the list that belongs to the return type goes to
// `extraTypeChars` when given.
void stringToArgumentList(const char *argsString, ArgumentList *al, QCString *extraTypeChars = 0);
// A "<" after `textBefore` compares when that text ends with ")"
// ("sizeof(T) < 8"): no template name stands before it.
bool lessThanAfterParenthesis(const QCString &textBefore);
// While on, each text is scanned once and its result copied for every later
// call with it; off frees what was kept.
void keepParsedArgumentTexts(bool keep);

#endif
