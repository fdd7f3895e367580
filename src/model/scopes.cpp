// Scope and template strings that consult the registries: namespace and
// class parts of a name, template specifiers of scopes, template argument
// substitution and namespace aliases.
#include "model/resolve.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "config/message.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/namespacedef.h"
#include "model/symbolmap.h"

namespace
{

// ASCII letters and '_' only: a byte from 0x80 on ends an identifier here,
// as it always has in these texts.
constexpr bool isIdentifierStart(uchar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// The formal arguments whose default values are being substituted: a
// default that refers, directly or through other defaults, back to one of
// them is left as written instead of recursing without end.
std::vector<const Argument *> g_defaultsInProgress;

bool defaultInProgress(const Argument *a)
{
  for (const Argument *p : g_defaultsInProgress)
  {
    if (p == a) return true;
  }
  return false;
}

bool allFormalsSplit(ArgumentList *formalArgs);

// The defaults of one instance's formals, each substituted once (see
// InstanceDefaults).
InstanceDefaults::Made *g_instanceDefaults = 0;

QCString substituteDefault(const Argument *formArg, ArgumentList *formalArgs, ArgumentList *actualArgs)
{
  // A default substituted within no other one reads only the two lists;
  // once every formal is split, nothing changes them.
  InstanceDefaults::Made *made = g_instanceDefaults;
  bool kept = made && made->formals == formalArgs && made->actuals == actualArgs && g_defaultsInProgress.empty() &&
              allFormalsSplit(formalArgs);
  if (kept)
  {
    for (const auto &known : made->defaults)
      if (known.first == formArg) return known.second;
  }
  g_defaultsInProgress.push_back(formArg);
  QCString result = substituteTemplateArgumentsInString(formArg->defval, formalArgs, actualArgs);
  g_defaultsInProgress.pop_back();
  if (kept) made->defaults.emplace_back(formArg, result);
  return result;
}

// An unnamed 'class X' or 'typename X' formal argument names X. The split
// is counted like the changes argument matching makes. The class templates
// of the model are split before the pages are written, so a page splits
// only the lists it made itself.
void splitUnnamedFormal(Argument *formArg)
{
  if (!formArg->name.isEmpty()) return;
  if (formArg->type.left(6) == "class ")
  {
    formArg->name = formArg->type.mid(6);
    formArg->type = "class";
  }
  else if (formArg->type.left(9) == "typename ")
  {
    formArg->name = formArg->type.mid(9);
    formArg->type = "typename";
  }
  else
    return;
  countArgumentEdit();
}

// The hashes of every namespace and namespace alias name of the frozen
// model: a deep scope name has as many prefixes as levels, each as long as
// the name, and hashing each anew for the registries costs the square of
// the name per lookup.
struct NamespaceNameHashes
{
  int generation = 0;
  uint namespaces = 0;
  uint aliases = 0;
  std::unordered_set<uint64_t> hashes;
};

} // namespace

uint64_t extendNameHash(uint64_t h, char c) { return h * 1099511628211ull + (uchar)c + 1; }

uint64_t nameHash(const char *s)
{
  uint64_t h = 0;
  for (; s && *s; s++) h = extendNameHash(h, *s);
  return h;
}

const std::unordered_set<uint64_t> *namespaceNameHashes()
{
  static NamespaceNameHashes g_names;
  int generation = frozenModelGeneration();
  if (generation == 0) return 0;
  uint namespaces = Lumenta::namespaceSDict ? Lumenta::namespaceSDict->count() : 0;
  uint aliases = Lumenta::namespaceAliasDict.count();
  if (g_names.generation != generation || g_names.namespaces != namespaces || g_names.aliases != aliases)
  {
    g_names.hashes.clear();
    if (Lumenta::namespaceSDict)
    {
      NamespaceSDict::IteratorDict it(*Lumenta::namespaceSDict);
      for (; it.current(); ++it) g_names.hashes.insert(nameHash(it.currentKey()));
    }
    QDictIterator<QCString> ai(Lumenta::namespaceAliasDict);
    for (; ai.current(); ++ai) g_names.hashes.insert(nameHash(ai.currentKey()));
    g_names.generation = generation;
    g_names.namespaces = namespaces;
    g_names.aliases = aliases;
  }
  return &g_names.hashes;
}

// By hand: these run for every text of every template instance member.
int findIdentifier(const QCString &s, int from, int *len)
{
  const uchar *d = (const uchar *)s.data();
  int l = (int)s.length();
  // the bytes that start an identifier (1) or go on with one (1 or 2)
  struct IdentifierBytes
  {
    uchar kind[256];
    constexpr IdentifierBytes() : kind()
    {
      for (int c = 0; c < 256; c++) kind[c] = isIdentifierStart((uchar)c) ? 1 : (c >= '0' && c <= '9') ? 2 : 0;
    }
  };
  static constexpr IdentifierBytes bytes;
  for (int i = from < 0 ? 0 : from; i < l; i++)
  {
    if (bytes.kind[d[i]] != 1) continue;
    int e = i + 1;
    while (e < l && bytes.kind[d[e]] != 0) e++;
    *len = e - i;
    return i;
  }
  return -1;
}

void extractNamespaceName(const QCString &scopeName, QCString &className, QCString &namespaceName, bool allowEmptyClass)
{
  QCString clName = scopeName;
  NamespaceDef *nd = 0;
  bool found = false;
  if (!clName.isEmpty() && (nd = getResolvedNamespace(clName)) && getClass(clName) == 0)
  {
    // the whole name is a namespace (and not a class)
    namespaceName = nd->name();
    className.resize(0);
    found = true;
  }
  const std::unordered_set<uint64_t> *names = found ? 0 : namespaceNameHashes();
  std::vector<uint64_t> prefixHashes;
  if (names)
  {
    prefixHashes.resize(clName.length() + 1);
    for (uint k = 0; k < clName.length(); k++) prefixHashes[k + 1] = extendNameHash(prefixHashes[k], clName.at(k));
  }
  int p = (int)clName.length() - 2;
  int i;
  while (!found && p >= 0 && (i = clName.findRev("::", p)) != -1)
  {
    if (names && names->count(prefixHashes[(size_t)i]) == 0)
    {
      p = i - 1;
      continue;
    }
    QCString prefix = clName.left((uint)i);
    if (i > 0 && (nd = getResolvedNamespace(prefix)) && getClass(prefix) == 0)
    {
      namespaceName = nd->name();
      className = clName.mid((uint)i + 2);
      found = true;
    }
    p = i - 1;
  }
  if (!found)
  {
    className = scopeName;
    namespaceName.resize(0);
  }
  if (className.isEmpty() && !namespaceName.isEmpty() && !allowEmptyClass)
  {
    // a class and a namespace of the same name: the class wins
    className = namespaceName;
    namespaceName.resize(0);
  }
  if (className.right(2) == "-p") className = className.left(className.length() - 2);
}

QCString stripTemplateSpecifiersFromScope(const QCString &fullName, bool parentOnly, QCString *pLastScopeStripped)
{
  int i = fullName.find('<');
  if (i == -1) return fullName;
  QCString result;
  int p = 0;
  int l = (int)fullName.length();
  while (i != -1)
  {
    int e = endOfTemplateArguments(fullName, i);
    if (parentOnly && fullName.find("::", e) == -1) break; // the last scope keeps its specifier
    result += fullName.mid((uint)p, (uint)(i - p));
    QCString spec = fullName.mid((uint)i, (uint)(e - i));
    if (getClass(result + spec) != 0)
    {
      result += spec; // an explicit specialisation
    }
    else if (pLastScopeStripped)
    {
      *pLastScopeStripped = spec;
    }
    p = e;
    i = fullName.find('<', p);
  }
  result += fullName.right((uint)(l - p));
  return result;
}

QCString stripJavaTypeParametersFromScope(const QCString &fullName)
{
  // only a Java generic type (filed by its plain name) has a list to drop
  int i = fullName.find('<');
  if (i == -1 || !anyPlainGenericNames()) return fullName;
  QCString result;
  int p = 0;
  while (i != -1)
  {
    int e = endOfTemplateArguments(fullName, i);
    if (fullName.find("::", e) == -1) break; // the last scope keeps its list
    ClassDef *cd = getClass(fullName.left((uint)e));
    if (cd && cd->getLanguage() == SrcLangExt_Java)
    {
      result += fullName.mid((uint)p, (uint)(i - p)).stripWhiteSpace();
      p = e;
    }
    i = fullName.find('<', e);
  }
  return result + fullName.mid((uint)p);
}

namespace
{

// A template parameter read as "typename T" keeps its name at the end of
// its type.
QCString parameterName(const Argument &a)
{
  if (!a.name.isEmpty()) return a.name;
  int i = (int)a.type.length() - 1;
  while (i >= 0 && (isIdentifierStart((uchar)a.type.at((uint)i)) || isdigit((uchar)a.type.at((uint)i)))) i--;
  return i > 0 ? a.type.mid((uint)i + 1) : QCString();
}

// `text` with each identifier that names a parameter of `params` replaced
// by its position: two spellings of one specialisation that differ only
// in their parameter names become equal.
QCString withPositionalParameters(const QCString &text, const ArgumentList *params)
{
  QCString result;
  int p = 0;
  int l;
  int i;
  while ((i = findIdentifier(text, p, &l)) != -1)
  {
    result += text.mid((uint)p, (uint)(i - p));
    QCString id = text.mid((uint)i, (uint)l);
    int pos = 0;
    bool found = false;
    ArgumentListIterator ali(*params);
    for (Argument *a; !found && (a = ali.current()); ++ali)
    {
      found = parameterName(*a) == id;
      if (!found) pos++;
    }
    result += found ? QCString().sprintf("$%d", pos) : id;
    p = i + l;
  }
  return result + text.mid((uint)p);
}

// The registered classes whose names hold a template specifier, sorted by
// name, so that the classes a prefix starts are one range. Made again when
// the class registry is another or has changed its size or its ends: in a
// run it only grows, or is sorted once, and names never change once
// registered.
bool nameLess(const ClassDef *a, const ClassDef *b) { return strcmp(a->name().data(), b->name().data()) < 0; }

const std::vector<ClassDef *> &classesWithSpecifiers()
{
  static const ClassSDict *s_dict = 0;
  static int s_count = -1;
  static ClassDef *s_first = 0, *s_last = 0;
  static std::vector<ClassDef *> s_byName;
  const ClassSDict *dict = Lumenta::classSDict;
  int count = dict->count();
  ClassDef *first = count > 0 ? dict->at(0) : 0;
  ClassDef *last = count > 0 ? dict->at((uint)count - 1) : 0;
  if (dict == s_dict && count == s_count && first == s_first && last == s_last) return s_byName;
  s_dict = dict, s_count = count, s_first = first, s_last = last;
  s_byName.clear();
  ClassSDict::Iterator cli(*dict);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
    if (cd->name().find('<') != -1) s_byName.push_back(cd);
  std::sort(s_byName.begin(), s_byName.end(), nameLess);
  return s_byName;
}

// The registered partial specialisation `prefix` + `spec` stands for when
// `spec` is written with the parameter names of one of `lists`, or an
// empty text when there is none or more than one.
QCString registeredSpecialisation(const QCString &prefix, const QCString &spec, const QList<ArgumentList> &lists)
{
  // written out for the first class of the prefix only: most prefixes have none
  std::vector<QCString> written;
  bool writtenOut = false;
  auto writeOut = [&] {
    QListIterator<ArgumentList> li(lists);
    for (ArgumentList *al; (al = li.current()); ++li) written.push_back(withPositionalParameters(spec, al));
    writtenOut = true;
  };
  QCString start = prefix + "<";
  QCString found;
  // Which class comes first does not matter: two different matches give none.
  const std::vector<ClassDef *> &byName = classesWithSpecifiers();
  auto it = std::lower_bound(byName.begin(), byName.end(), start.data(),
                             [](const ClassDef *cd, const char *key) { return strcmp(cd->name().data(), key) < 0; });
  for (; it != byName.end() && strncmp((*it)->name().data(), start.data(), start.length()) == 0; ++it)
  {
    ClassDef *cd = *it;
    const QCString &name = cd->name();
    if (cd->templateArguments() == 0) continue;
    QCString own = name.mid(prefix.length());
    if (endOfTemplateArguments(own, 0) != (int)own.length()) continue; // a nested class of a specialisation
    QCString positional = withPositionalParameters(own, cd->templateArguments());
    if (!writtenOut) writeOut();
    for (const QCString &w : written)
    {
      if (w != positional) continue;
      if (!found.isEmpty() && found != own) return QCString();
      found = own;
    }
  }
  return found;
}

} // namespace

QCString respellSpecialisedScopes(const QCString &scope, const QList<ArgumentList> *tArgLists)
{
  if (tArgLists == 0 || tArgLists->isEmpty() || Lumenta::classSDict == 0 || scope.find('<') == -1) return scope;
  QCString result;
  int p = 0;
  for (int i = scope.find('<'); i != -1; i = scope.find('<', p))
  {
    int e = endOfTemplateArguments(scope, i);
    result += scope.mid((uint)p, (uint)(i - p));
    QCString spec = scope.mid((uint)i, (uint)(e - i));
    QCString registeredPrefix = stripTemplateSpecifiersFromScope(result, FALSE);
    if (getClass(registeredPrefix + spec) == 0)
    {
      QCString own = registeredSpecialisation(registeredPrefix, spec, *tArgLists);
      if (!own.isEmpty()) spec = own;
    }
    result += spec;
    p = e;
  }
  return result + scope.mid((uint)p);
}

QCString insertTemplateSpecifierInScope(const QCString &scope, const QCString &templ)
{
  QCString result = scope;
  if (templ.isEmpty() || scope.find('<') != -1) return result;
  int si;
  int pi = 0;
  while ((si = scope.find("::", pi)) != -1)
  {
    QCString prefix = scope.left((uint)si);
    ClassDef *cd = 0;
    if (getClass(prefix + templ) || ((cd = getClass(prefix)) && cd->templateArguments())) break;
    pi = si + 2;
  }
  if (si == -1) return result + templ;
  return scope.left((uint)si) + templ + scope.mid((uint)si);
}

QCString normalizeNonTemplateArgumentsInString(const QCString &name, Definition *context,
                                               const ArgumentList *formalArgs)
{
  int p = name.find('<');
  if (p == -1) return name;
  p++;
  QCString result = name.left((uint)p);
  int l;
  int i;
  while ((i = findIdentifier(name, p, &l)) != -1)
  {
    result += name.mid((uint)p, (uint)(i - p));
    QCString n = name.mid((uint)i, (uint)l);
    bool isFormal = false;
    if (formalArgs)
    {
      ArgumentListIterator formAli(*formalArgs);
      for (Argument *formArg; (formArg = formAli.current()) && !isFormal; ++formAli)
      {
        isFormal = formArg->name == n;
      }
    }
    ClassDef *cd = isFormal ? 0 : getResolvedClass(context, 0, n);
    result += cd ? cd->name() : n;
    p = i + l;
  }
  result += name.mid((uint)p);
  return removeRedundantWhiteSpace(result);
}

namespace
{
void readArguments(ArgumentList *al, std::vector<Argument *> &args)
{
  args.clear();
  if (al == 0) return;
  ArgumentListIterator it(*al);
  for (Argument *a; (a = it.current()); ++it) args.push_back(a);
}

// The arrays a substitution reads its lists into: one pair per depth of
// substitutions within substitutions (a default value substituted in
// turn), kept from text to text so that each text does without making
// them anew.
struct ArgumentArrays
{
  std::vector<Argument *> formals, actuals;
  std::string text; // the substituted text as it is put together
};

class ArgumentArraysInUse
{
public:
  ArgumentArraysInUse(ArgumentList *formalArgs, ArgumentList *actualArgs)
  {
    static std::vector<std::unique_ptr<ArgumentArrays>> pool;
    if (s_depth == pool.size()) pool.emplace_back(new ArgumentArrays);
    m_arrays = pool[s_depth++].get();
    readArguments(formalArgs, m_arrays->formals);
    readArguments(actualArgs, m_arrays->actuals);
  }
  ~ArgumentArraysInUse() { s_depth--; }
  ArgumentArraysInUse(const ArgumentArraysInUse &) = delete;
  ArgumentArraysInUse &operator=(const ArgumentArraysInUse &) = delete;
  const std::vector<Argument *> &formals() const { return m_arrays->formals; }
  const std::vector<Argument *> &actuals() const { return m_arrays->actuals; }
  std::string &text() const { return m_arrays->text; }

private:
  static size_t s_depth;
  ArgumentArrays *m_arrays;
};
size_t ArgumentArraysInUse::s_depth = 0;

// A word that names a formal: where it is, how long, and the first formal
// of that name.
struct WordPlace
{
  int at;
  int len;
  size_t formal;
};
using WordPlaces = std::vector<WordPlace>;
} // namespace

// The words of each text that are the name of a formal of one list, where
// they are and how long: found once while a template's instances take its
// members, whose texts are the same for every instance.
struct FormalWords
{
  ArgumentList *formals = 0;
  std::vector<Argument *> formalArray; // read at the first text
  bool allSplit = false;
  std::deque<std::string> texts; // the keys' texts, which stay where they are
  std::unordered_map<std::string_view, WordPlaces> places;
  // By where a text lies: the template's members keep their texts in place
  // while every instance reads them, and a long text is compared faster
  // than it is hashed. A text found there is still compared whole, so one
  // freed and another put in its place is no match.
  std::unordered_map<const char *, const std::pair<const std::string_view, WordPlaces> *> byAddress;
};

namespace
{
FormalWords *g_formalWords = 0;

bool startsWith(const QCString &s, const char *prefix, uint n)
{
  return s.length() >= n && qstrncmp(s.data(), prefix, n) == 0;
}

// Whether splitting an unnamed formal would leave `a` as it is.
bool isSplit(const Argument *a)
{
  return !a->name.isEmpty() || (!startsWith(a->type, "class ", 6) && !startsWith(a->type, "typename ", 9));
}

// Whether `type` is the formal `n` (not empty) or a name in its scope, as
// leftScopeMatch tells, without a copy of the type's left part.
bool namesScopeOf(const QCString &type, const QCString &n)
{
  uint tl = type.length(), nl = n.length();
  return type == n || (tl > nl && qstrncmp(type.data(), n.data(), nl) == 0 && type.at(nl) == ':');
}

// The index of the first formal named `word`, or the count of formals.
size_t formalNamed(const std::vector<Argument *> &formals, const char *word, int len)
{
  size_t k = 0;
  for (; k < formals.size(); k++)
  {
    const QCString &n = formals[k]->name;
    if (n.length() == (uint)len && qstrncmp(n.data(), word, (uint)len) == 0) break;
  }
  return k;
}

// The remembered words of `text` that name a formal of `formalArgs`, or
// null where they are not remembered. Only once every formal is split does a
// word name the same formal for each instance; before, the walk over the
// words splits them as it goes.
const WordPlaces *formalWordsOf(const QCString &text, ArgumentList *formalArgs)
{
  FormalWords *fw = g_formalWords;
  if (fw == 0 || fw->formals != formalArgs) return 0;
  const std::vector<Argument *> &formals = fw->formalArray;
  if (!fw->allSplit)
  {
    readArguments(formalArgs, fw->formalArray);
    fw->allSplit = std::all_of(formals.begin(), formals.end(), isSplit);
  }
  if (!fw->allSplit) return 0;
  std::string_view key(text.data() ? text.data() : "", text.length());
  auto seen = fw->byAddress.find(key.data());
  if (seen != fw->byAddress.end() && seen->second->first == key) return &seen->second->second;
  auto known = fw->places.find(key);
  if (known != fw->places.end())
  {
    fw->byAddress[key.data()] = &*known;
    return &known->second;
  }
  fw->texts.emplace_back(key);
  auto made = fw->places.emplace(std::string_view(fw->texts.back()), WordPlaces()).first;
  fw->byAddress[key.data()] = &*made;
  WordPlaces &places = made->second;
  int p = 0;
  int l;
  int i;
  while ((i = findIdentifier(text, p, &l)) != -1)
  {
    size_t k = formalNamed(formals, text.data() + i, l);
    if (k < formals.size()) places.push_back(WordPlace{i, l, k});
    p = i + l;
  }
  return &places;
}
} // namespace

namespace
{
bool allFormalsSplit(ArgumentList *formalArgs)
{
  ArgumentListIterator it(*formalArgs);
  for (Argument *a; (a = it.current()); ++it)
    if (!isSplit(a)) return false;
  return true;
}
} // namespace

InstanceDefaults::InstanceDefaults(ArgumentList *formalArgs, ArgumentList *actualArgs)
    : m_made{formalArgs, actualArgs, {}}, m_outer(g_instanceDefaults)
{
  g_instanceDefaults = &m_made;
}

InstanceDefaults::~InstanceDefaults() { g_instanceDefaults = m_outer; }

TemplateFormalWords::TemplateFormalWords(ArgumentList *formalArgs) : m_outer(g_formalWords)
{
  m_words = new FormalWords;
  m_words->formals = formalArgs;
  g_formalWords = m_words;
}

TemplateFormalWords::~TemplateFormalWords()
{
  g_formalWords = m_outer;
  delete m_words;
}

QCString substituteTemplateArgumentsInString(const QCString &name, ArgumentList *formalArgs, ArgumentList *actualArgs)
{
  if (formalArgs == 0) return name;
  if (name.isEmpty()) return QCString(); // as stripped below: many texts of a member are unset
  const WordPlaces *places = formalWordsOf(name, formalArgs);
  if (places && places->empty()) return name.stripWhiteSpace(); // no formal to replace
  // Most words of a declaration are no formal: they are copied from the
  // text as they stand, and no word is made a string of its own. The lists
  // are read into arrays once; a formal is split when a word first reaches
  // it, as a walk of the list for each word would.
  ArgumentArraysInUse arrays(formalArgs, actualArgs);
  const std::vector<Argument *> &formals = arrays.formals();
  const std::vector<Argument *> &actuals = arrays.actuals();
  size_t split = 0; // the formals before it are split
  // The text between replacements is copied in one piece when the next
  // replacement comes; a text that names no formal is not copied at all.
  // The text is put together in one buffer, kept for the next text at this
  // depth, and made a string once at the end.
  std::string &result = arrays.text();
  result.clear();
  bool replaced = false;
  int copied = 0; // the text before it is in `result`
  // the text before the word is copied; what replaces it is appended
  auto replacing = [&](int at, int len) {
    if (at > copied) result.append(name.data() + copied, (size_t)(at - copied));
    copied = at + len;
    replaced = true;
  };
  auto add = [&](const QCString &s) { result.append(s.data() ? s.data() : "", s.length()); };
  // The formals before `from` have other names than the word.
  auto substituteWord = [&](int i, int l, size_t from) {
    bool found = false;
    for (size_t k = from; !found && k < formals.size(); k++)
    {
      Argument *formArg = formals[k];
      Argument *actArg = actualArgs && k < actuals.size() ? actuals[k] : 0;
      if (k == split)
      {
        splitUnnamedFormal(formArg);
        split++;
      }
      // read through a const name: the writable data() would have its
      // length counted again at each word
      const QCString &n = formArg->name;
      if (n.length() != (uint)l || qstrncmp(n.data(), name.data() + i, (uint)l) != 0) continue;
      const QCString &ftype = formArg->type;
      bool isType = ftype == "class" || ftype == "typename" || startsWith(ftype, "template", 8);
      if (isType && actArg && !actArg->type.isEmpty())
      {
        // "A" is not replaced by "A::T": that would grow without end
        if (!namesScopeOf(actArg->type, n))
        {
          replacing(i, l);
          add(actArg->type);
          result += ' ';
          if (!actArg->name.isEmpty()) // as in "unsigned" "int"
          {
            add(actArg->name);
            result += ' ';
          }
          found = true;
        }
      }
      else if (actArg == 0 && !formArg->defval.isEmpty() && formArg->defval != name && !defaultInProgress(formArg))
      {
        QCString by = substituteDefault(formArg, formalArgs, actualArgs);
        replacing(i, l);
        add(by);
        result += ' ';
        found = true;
      }
    }
  };
  if (places)
  {
    for (const WordPlace &w : *places) substituteWord(w.at, w.len, w.formal);
  }
  else
  {
    int p = 0;
    int l;
    int i;
    while ((i = findIdentifier(name, p, &l)) != -1)
    {
      substituteWord(i, l, 0);
      p = i + l;
    }
  }
  if (!replaced) return name.stripWhiteSpace();
  if ((uint)copied < name.length()) result.append(name.data() + copied, name.length() - (uint)copied);
  // stripped of white space as QCString::stripWhiteSpace() strips it
  auto white = [](char c) { return isspace((uchar)c) != 0; };
  size_t start = 0, end = result.size();
  while (start < end && white(result[start])) start++;
  while (end > start && white(result[end - 1])) end--;
  if (start == end) return QCString();
  return QCString(result.data() + start, (uint)(end - start));
}

void splitUnnamedFormals(ArgumentList *formalArgs)
{
  ArgumentListIterator it(*formalArgs);
  for (Argument *a; (a = it.current()); ++it) splitUnnamedFormal(a);
}

QList<ArgumentList> *copyArgumentLists(const QList<ArgumentList> *srcLists)
{
  ASSERT_TEXT(srcLists != 0, "srcLists!=0");
  QList<ArgumentList> *dstLists = new QList<ArgumentList>;
  dstLists->setAutoDelete(TRUE);
  if (srcLists)
  {
    QListIterator<ArgumentList> sli(*srcLists);
    for (ArgumentList *sl; (sl = sli.current()); ++sli) dstLists->append(sl->deepCopy());
  }
  return dstLists;
}

void replaceNamespaceAliases(QCString &scope, int i)
{
  // An alias chain that comes back to an earlier name would be replaced
  // for ever; as in getResolvedNamespace, at most 10 aliases are followed.
  const int maxAliases = 10;
  int replaced = 0;
  while (i > 0)
  {
    QCString ns = scope.left((uint)i);
    QCString *s = Lumenta::namespaceAliasDict[ns];
    if (s == 0) break;
    if (replaced == maxAliases)
    {
      warn_uncond_once("possible recursive namespace alias detected for %s!\n", ns.data());
      break;
    }
    scope = *s + scope.mid((uint)i);
    i = (int)s->length();
    replaced++;
    if (i > 0 && ns == scope.left((uint)i)) break; // the target begins with the alias itself
  }
}
