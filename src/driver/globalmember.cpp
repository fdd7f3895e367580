#include "driver/globalmember.h"

#include <ctype.h>
#include <string.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/debug.h"
#include "config/options.h"
#include "config/message.h"
#include "driver/memberdocs.h"
#include "driver/memberfiling.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/linkify.h"
#include "model/resolve.h"
#include "pre/definemanager.h"
#include "util/util.h"

namespace
{

bool usedThroughDirective(FileDef *fd, MemberDef *md)
{
  NamespaceDef *nd = md->getNamespaceDef();
  return fd && fd->getUsedNamespaces() && nd && fd->getUsedNamespaces()->find(nd->qualifiedName()) != 0;
}

bool isCandidateScope(const QCString &namespaceName, FileDef *fd, MemberDef *md)
{
  NamespaceDef *nd = md->getNamespaceDef();
  return (namespaceName.isEmpty() && nd == 0) || (nd && nd->name() == namespaceName) || usedThroughDirective(fd, md);
}

// `rnd`: the entry's namespace, the same for every member weighed.
bool matchesEntry(EntryNav *nav, Entry *root, NamespaceDef *rnd, EntryReturnType &type, MemberName *mn,
                  MemberDef *md)
{
  std::unique_ptr<ArgumentList> renamed;
  ArgumentList *mdAl = md->argumentList();
  if (countsRuleOut(md, root, FALSE)) return FALSE;
  if (!sameTemplateHead(md, root, type, renamed, mdAl)) return FALSE;
  bool matching = (mdAl == 0 && (root->argList == 0 || root->argList->count() == 0)) || md->isVariable() ||
                  md->isTypedef() ||
                  matchArguments2(md->getOuterScope(), md->getFileDef(), mdAl,
                                  rnd ? (Definition *)rnd : (Definition *)Lumenta::globalScope, nav->fileDef(),
                                  root->argList, FALSE);
  // A block is not given to a static function of that name in another file.
  if (matching && md->isStatic() && md->getDefFileName() != root->fileName && mn->count() > 1) matching = FALSE;
  return matching;
}

// The no-match warning lists file names and declarations that may hold a
// "%" (say "operator%" or "100%done.cpp"): it is printed as plain text.
void warnNoMatchingFileMember(Entry *root, const char *decl, MemberName *mn)
{
  QCString text = "no matching file member found for \n";
  text += decl;
  if (root->argList) text += argListToString(root->argList, TRUE);
  if (mn->count() > 0)
  {
    text += "\nPossible candidates:\n";
    MemberNameIterator mni(*mn);
    for (MemberDef *md; (md = mni.current()); ++mni)
    {
      QCString line;
      line.sprintf("' at line %d of file ", md->getDefLine());
      text += " '" + QCString(md->declaration()) + line + md->getDefFileName() + "\n";
    }
  }
  warn_simple(root->fileName, root->startLine, text);
}

// The length of the "class " or "typename " that starts the type of a
// nameless parameter ("class U"), else 0.
int unnamedParameterKeyword(const Argument *a)
{
  if (a == 0 || !a->name.isEmpty() || a->type.isNull()) return 0;
  // asked of every parameter a renaming passes: the first letter rules
  // out most types at once
  const char *t = a->type.data();
  const char *const *kws = 0;
  static const char *const classWords[] = {"class ", "class... ", 0};
  static const char *const typenameWords[] = {"typename ", "typename... ", 0};
  if (t[0] == 'c') kws = classWords;
  else if (t[0] == 't') kws = typenameWords;
  for (; kws && *kws; kws++)
  {
    int l = qstrlen(*kws);
    if (qstrncmp(t, *kws, (uint)l) == 0) return l;
  }
  return 0;
}

// Splits a nameless "class U" parameter into type "class" and name "U".
void splitUnnamedParameter(Argument *tda)
{
  int l = unnamedParameterKeyword(tda);
  if (l == 0) return;
  tda->name = tda->type.mid(l).stripWhiteSpace();
  tda->type = tda->type.left(l).stripWhiteSpace();
}

bool isWhite(char c) { return isspace((uchar)c) != 0; }

// The name template parameter `a` gives its uses (a member template
// declared in its class keeps "typename U" whole as the type), as `len`
// bytes of its own text at `name`; false where it has no text. It is asked
// for every word of every type compared, so no string is made.
bool templateParameterName(const Argument *a, const char *&name, uint &len)
{
  int l = unnamedParameterKeyword(a);
  const QCString &text = l ? a->type : a->name;
  if (text.isNull()) return FALSE;
  const char *b = text.data() + l;
  const char *e = b + strnlen(b, text.length() - (uint)l);
  if (l)
  {
    while (b < e && isWhite(*b)) b++;
    while (e > b && isWhite(e[-1])) e--;
  }
  name = b;
  len = (uint)(e - b);
  return TRUE;
}

// Whether the `len` bytes at `word` are that name.
bool isTemplateParameterName(const Argument *a, const char *word, uint len)
{
  const char *name;
  uint nameLen;
  return templateParameterName(a, name, nameLen) && nameLen == len && memcmp(name, word, len) == 0;
}

// Whether substituteName can replace the word at all: it names a
// parameter of one of the source lists that a destination list pairs.
bool namesTemplateParameter(const QList<ArgumentList> &srcLists, const QList<ArgumentList> &dstLists,
                            const char *word, uint len)
{
  QListIterator<ArgumentList> srcIt(srcLists), dstIt(dstLists);
  for (; srcIt.current() && dstIt.current(); ++srcIt, ++dstIt)
  {
    ArgumentListIterator tsaIt(*srcIt.current());
    for (Argument *tsa; (tsa = tsaIt.current()); ++tsaIt)
    {
      if (isTemplateParameterName(tsa, word, len)) return TRUE;
    }
  }
  return FALSE;
}

bool startsIdentifier(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

// The next identifier ("[A-Za-z_][A-Za-z_0-9]*") of `s` at or after `p`:
// its start, or -1, and its length in `len`.
int nextIdentifier(const QCString &s, int p, int *len)
{
  const char *d = s.data();
  int n = d ? (int)s.length() : 0;
  while (p < n && !startsIdentifier(d[p])) p++;
  if (p >= n) return -1;
  int e = p + 1;
  while (e < n && (startsIdentifier(d[e]) || (d[e] >= '0' && d[e] <= '9'))) e++;
  *len = e - p;
  return p;
}

// Appends what `s.mid(from, n)` holds, as `+=` would.
void appendPart(QCString &dst, const QCString &s, int from, int n)
{
  if (s.isNull() || n <= 0) return;
  const char *b = s.data() + from;
  uint l = (uint)strnlen(b, (size_t)n);
  if (l > 0) dst.appendBytes(b, l);
}

// The replacement of one identifier, or the identifier itself.
QCString substituteName(const QList<ArgumentList> &srcLists, const QList<ArgumentList> &dstLists,
                        ArgumentList *funcTempArgList, const QCString &name)
{
  QListIterator<ArgumentList> srcIt(srcLists), dstIt(dstLists);
  for (; srcIt.current() && dstIt.current(); ++srcIt, ++dstIt)
  {
    ArgumentListIterator tsaIt(*srcIt.current()), tdaIt(*dstIt.current());
    ArgumentListIterator *faIt = funcTempArgList ? new ArgumentListIterator(*funcTempArgList) : 0;
    QCString result;
    bool found = FALSE;
    for (Argument *tsa; !found && (tsa = tsaIt.current()); ++tsaIt)
    {
      Argument *tda = tdaIt.current();
      Argument *fa = faIt ? faIt->current() : 0;
      if (isTemplateParameterName(tsa, name.data(), name.length()))
      {
        splitUnnamedParameter(tda);
        if (tda && !tda->name.isEmpty())
        {
          result = tda->name;
          found = TRUE;
        }
        else if (fa)
        {
          result = fa->type;
          found = TRUE;
        }
      }
      if (tda)
        ++tdaIt;
      else if (fa)
        ++(*faIt);
    }
    delete faIt;
    if (found) return result;
  }
  return name;
}

// Whether substituteName gives every word back as it is: each destination
// parameter it may pick bears the name of the source parameter it pairs,
// or none, and none is a nameless "class U" that a renaming would split.
// A declaration and its definition mostly name their parameters alike.
bool renamesNothing(const QList<ArgumentList> &srcLists, const QList<ArgumentList> &dstLists)
{
  QListIterator<ArgumentList> srcIt(srcLists), dstIt(dstLists);
  for (; srcIt.current() && dstIt.current(); ++srcIt, ++dstIt)
  {
    ArgumentListIterator tsaIt(*srcIt.current()), tdaIt(*dstIt.current());
    for (Argument *tsa, *tda; (tsa = tsaIt.current()) && (tda = tdaIt.current()); ++tsaIt, ++tdaIt)
    {
      if (unnamedParameterKeyword(tda)) return FALSE;
      if (!tda->name.isEmpty() && !isTemplateParameterName(tsa, tda->name.data(), tda->name.length())) return FALSE;
    }
  }
  return TRUE;
}

// The source parameters a renaming without function template arguments
// may meet, each with the destination parameter it pairs (or none), in
// the order substituteName tries them: read once for all the words of the
// texts of one renaming. A destination parameter is read when it is met,
// as the renaming may have split it.
class ParameterPairs
{
public:
  ParameterPairs(const QList<ArgumentList> &srcLists, const QList<ArgumentList> &dstLists)
  {
    QListIterator<ArgumentList> srcIt(srcLists), dstIt(dstLists);
    for (; srcIt.current() && dstIt.current(); ++srcIt, ++dstIt)
    {
      ArgumentListIterator tsaIt(*srcIt.current()), tdaIt(*dstIt.current());
      for (Argument *tsa; (tsa = tsaIt.current()); ++tsaIt)
      {
        Argument *tda = tdaIt.current();
        if (tda) ++tdaIt;
        addPair(tsa, tda);
      }
    }
    // a split parameter of both sides would change a name read here
    for (const Pair &a : m_pairs)
      for (const Pair &b : m_pairs)
        if (a.tda && a.tda == b.tsa) m_valid = false;
  }
  bool valid() const { return m_valid; }
  // Appends the word's replacement, or the word.
  void appendRenamed(QCString &dst, const char *word, uint len) const
  {
    for (const Pair &pair : m_pairs)
    {
      if (pair.len != len || memcmp(pair.name, word, len) != 0) continue;
      splitUnnamedParameter(pair.tda);
      if (pair.tda && !pair.tda->name.isEmpty())
      {
        dst += pair.tda->name;
        return;
      }
    }
    dst.appendBytes(word, len);
  }

private:
  struct Pair
  {
    const char *name;
    uint len;
    Argument *tsa, *tda;
  };
  void addPair(Argument *tsa, Argument *tda)
  {
    const char *name;
    uint len;
    if (templateParameterName(tsa, name, len)) m_pairs.push_back({name, len, tsa, tda});
  }
  std::vector<Pair> m_pairs;
  bool m_valid = true;
};

template <class Rename>
QCString renameWords(const QCString &src, Rename rename)
{
  QCString dst;
  int i, p = 0, l;
  while ((i = nextIdentifier(src, p, &l)) != -1)
  {
    appendPart(dst, src, p, i - p);
    rename(dst, src.data() + i, (uint)l);
    p = i + l;
  }
  if (p == 0) return src; // "right" of all the text is a copy of it
  appendPart(dst, src, p, (int)src.length() - p);
  return dst;
}

QCString renameTemplateWords(const ParameterPairs &pairs, const QCString &src)
{
  return renameWords(src, [&](QCString &dst, const char *word, uint len) { pairs.appendRenamed(dst, word, len); });
}

QCString renameTemplateWords(const QList<ArgumentList> &srcTempArgLists, const QList<ArgumentList> &dstTempArgLists,
                             ArgumentList *funcTempArgList, const QCString &src)
{
  return renameWords(src, [&](QCString &dst, const char *word, uint len) {
    if (namesTemplateParameter(srcTempArgLists, dstTempArgLists, word, len))
      dst += substituteName(srcTempArgLists, dstTempArgLists, funcTempArgList, QCString(word, len));
    else
      dst.appendBytes(word, len);
  });
}

// Renames texts one after another, each as renameTemplateWords does.
class Renamer
{
public:
  Renamer(const QList<ArgumentList> &srcLists, const QList<ArgumentList> &dstLists, ArgumentList *funcTempArgs)
      : m_src(srcLists), m_dst(dstLists), m_funcTempArgs(funcTempArgs)
  {
    if (funcTempArgs == 0) m_pairs.reset(new ParameterPairs(srcLists, dstLists));
    if (m_pairs && !m_pairs->valid()) m_pairs.reset();
  }
  QCString operator()(const QCString &text) const
  {
    return m_pairs ? renameTemplateWords(*m_pairs, text) : renameTemplateWords(m_src, m_dst, m_funcTempArgs, text);
  }

private:
  const QList<ArgumentList> &m_src, &m_dst;
  ArgumentList *m_funcTempArgs;
  std::unique_ptr<ParameterPairs> m_pairs;
};
} // namespace

bool findGlobalMember(EntryNav *rootNav, const QCString &namespaceName, const char *type, const char *name,
                      const char *tempArg, const char *, const char *decl)
{
  Entry *root = rootNav->entry();
  Debug::print(Debug::FindMembers, 0, "2. findGlobalMember(namespace=%s,type=%s,name=%s,tempArg=%s,decl=%s)\n",
               namespaceName.data(), type, name, tempArg, decl);
  QCString n = name;
  if (n.isEmpty() || n.find("::") != -1) return FALSE;
  MemberName *mn = Lumenta::functionNameSDict->find(n + tempArg);
  if (mn == 0) mn = Lumenta::functionNameSDict->find(n);
  if (mn == 0)
  {
    QCString t = root->type;
    if (!isFriendCompound(t) && !(options().TYPEDEF_HIDES_STRUCT && t.find("typedef ") != -1))
      warn(root->fileName, root->startLine, "documented symbol `%s' was not declared or defined.", decl);
    return TRUE;
  }
  Debug::print(Debug::FindMembers, 0, "3. Found symbol scope\n");
  EntryReturnType entryType(type, root->argList);
  NamespaceDef *rnd = namespaceName.isEmpty() ? 0 : findNamespaceFor(namespaceName, root->lang);
  MemberNameIterator mni(*mn);
  for (MemberDef *md; (md = mni.current()); ++mni)
  {
    if (!isCandidateScope(namespaceName, rootNav->fileDef(), md)) continue;
    Debug::print(Debug::FindMembers, 0, "4. Try to add member `%s' to scope `%s'\n", md->name().data(),
                 namespaceName.data());
    if (!matchesEntry(rootNav, root, rnd, entryType, mn, md)) continue;
    Debug::print(Debug::FindMembers, 0, "5. Match found\n");
    addMemberDocs(rootNav, md, decl, root->argList, FALSE);
    return TRUE;
  }
  if (root->relatesType != Duplicate && root->section == Entry::FUNCTION_SEC) warnNoMatchingFileMember(root, decl, mn);
  return TRUE;
}

ClassDef *findClassDefinition(FileDef *fd, NamespaceDef *nd, const char *scopeName)
{
  return getResolvedClass(nd, fd, scopeName, 0, 0, TRUE, TRUE);
}

QCString withoutDeclarationSpecifiers(QCString type)
{
  static const char *const words[] = {"static ", "virtual ", "explicit ", "inline ", "constexpr "};
  type = type.stripWhiteSpace();
  for (bool stripped = true; stripped;)
  {
    stripped = false;
    for (const char *w : words)
    {
      if (type.stripPrefix(w))
      {
        type = type.stripWhiteSpace();
        stripped = true;
      }
    }
  }
  return type;
}

namespace
{
int g_headMemos = 0;
// The comparable forms of the return types met while a memo lives, by
// text: the overloads of a name mostly spell their types alike.
std::unordered_map<std::string, QCString> g_comparableTypes;

QCString workedComparableReturnType(const QCString &type)
{
  DefineManager &macros = DefineManager::instance();
  QCString kept;
  int i, p = 0, l;
  while ((i = nextIdentifier(type, p, &l)) != -1)
  {
    appendPart(kept, type, p, i - p);
    QCString word(type.data() + i, (uint)l);
    if (!macros.isObjectMacroName(word)) kept += word;
    p = i + l;
  }
  appendPart(kept, type, p, (int)type.length() - p);
  return withoutDeclarationSpecifiers(removeRedundantWhiteSpace(kept));
}
} // namespace

QCString comparableReturnType(const QCString &type)
{
  if (g_headMemos == 0) return workedComparableReturnType(type);
  static std::string key;
  key.assign(qTextOrEmpty(type));
  auto known = g_comparableTypes.find(key);
  if (known != g_comparableTypes.end()) return known->second;
  QCString comparable = workedComparableReturnType(type);
  return g_comparableTypes.emplace(qTextOrEmpty(type), comparable).first->second;
}

namespace
{
// `result`, a comparable return type, with the trailing return type
// `trailingReturnType` standing for a leading "auto".
QCString withTrailingReturnType(const QCString &result, const QCString &trailingReturnType)
{
  // "auto f() -> T" returns the T that "T f()" spells in front
  if (result != "auto") return result;
  QCString trailing = trailingReturnType.stripWhiteSpace();
  if (!trailing.stripPrefix("->")) return result;
  return comparableReturnType(trailing);
}

} // namespace

bool renamingMaySplit(const ArgumentList &al)
{
  ArgumentListIterator it(al);
  for (Argument *a; (a = it.current()); ++it)
  {
    if (unnamedParameterKeyword(a)) return TRUE;
  }
  return FALSE;
}

bool renamingMaySplit(const QList<ArgumentList> &lists)
{
  QListIterator<ArgumentList> it(lists);
  for (ArgumentList *al; (al = it.current()); ++it)
  {
    if (renamingMaySplit(*al)) return true;
  }
  return false;
}

bool countsRuleOut(MemberDef *md, const Entry *root, bool checkCV)
{
  if (md->isVariable() || md->isTypedef()) return FALSE; // matched by name alone
  if (!argumentCountsExclude(md->argumentList(), root->argList, checkCV)) return FALSE;
  return !(root->tArgLists && renamingMaySplit(*root->tArgLists));
}

QCString comparableReturnType(const QCString &type, const ArgumentList *al)
{
  QCString result = comparableReturnType(type);
  if (al == 0) return result;
  return withTrailingReturnType(result, al->trailingReturnType);
}

const QCString &EntryReturnType::comparable()
{
  if (!m_done) m_comparable = comparableReturnType(m_type, m_al);
  m_done = true;
  return m_comparable;
}

bool isSpecialization(const QList<ArgumentList> &srcTempArgLists, const QList<ArgumentList> &dstTempArgLists)
{
  QListIterator<ArgumentList> srcIt(srcTempArgLists), dstIt(dstTempArgLists);
  for (; srcIt.current(); ++srcIt, ++dstIt)
  {
    if (dstIt.current() == 0 || srcIt.current()->count() != dstIt.current()->count()) return TRUE;
  }
  return FALSE;
}

// What a template parameter is, without its name: "typename", "int", or the
// condition of an unnamed "enable_if" parameter. "class" and "typename"
// declare the same kind of parameter.
QCString templateParameterKind(const Argument *a)
{
  int l = unnamedParameterKeyword(a);
  QCString kind = removeRedundantWhiteSpace(l ? a->type.left(l) : a->type);
  if (kind == "class" || kind == "class...") kind = "typename" + kind.mid(5);
  return kind;
}

namespace
{
// sameTemplateParameterKinds of two last lists of one length.
bool workedSameTemplateParameterKinds(const QList<ArgumentList> &srcLists, const QList<ArgumentList> &dstLists)
{
  ArgumentList *src = srcLists.getLast(), *dst = dstLists.getLast();
  bool copyOnly = renamesNothing(srcLists, dstLists);
  std::unique_ptr<Renamer> rename(copyOnly ? 0 : new Renamer(srcLists, dstLists, 0));
  ArgumentListIterator si(*src), di(*dst);
  for (Argument *sa, *da; (sa = si.current()) && (da = di.current()); ++si, ++di)
  {
    Argument renamed(*sa);
    if (!copyOnly) renamed.type = (*rename)(sa->type);
    if (templateParameterKind(&renamed) != templateParameterKind(da)) return FALSE;
  }
  return TRUE;
}
} // namespace

namespace
{
// A member's side of sameTemplateHead against an entry's parameters: its
// parameters of the same kinds as the entry's, and if so its return type
// in the entry's names, made comparable.
// The places (list, parameter) of parameters of a set of lists. A renaming
// splits a nameless "class U" parameter of the destination when it meets a
// use of it; an answer remembered by the texts of the lists keeps the
// places it split, and a lookup that finds it splits them again, in lists
// that read alike.
typedef std::vector<std::pair<int, int>> ParameterPlaces;

template <class Visit>
void forEachParameter(const QList<ArgumentList> &lists, Visit visit)
{
  QListIterator<ArgumentList> it(lists);
  int l = 0;
  for (ArgumentList *al; (al = it.current()); ++it, ++l)
  {
    ArgumentListIterator ai(*al);
    int i = 0;
    for (Argument *a; (a = ai.current()); ++ai, ++i) visit(l, i, a);
  }
}

ParameterPlaces namelessPlaces(const QList<ArgumentList> &lists)
{
  ParameterPlaces places;
  forEachParameter(lists, [&](int l, int i, Argument *a) {
    if (unnamedParameterKeyword(a)) places.push_back({l, i});
  });
  return places;
}

// Of the nameless places `before`, those split since.
ParameterPlaces splitSince(const ParameterPlaces &before, const QList<ArgumentList> &lists)
{
  ParameterPlaces split;
  size_t k = 0;
  forEachParameter(lists, [&](int l, int i, Argument *a) {
    if (k < before.size() && before[k] == std::make_pair(l, i))
    {
      if (!unnamedParameterKeyword(a)) split.push_back(before[k]);
      k++;
    }
  });
  return split;
}

void splitAgain(const ParameterPlaces &places, const QList<ArgumentList> &lists)
{
  if (places.empty()) return;
  size_t k = 0;
  forEachParameter(lists, [&](int l, int i, Argument *a) {
    if (k < places.size() && places[k] == std::make_pair(l, i))
    {
      splitUnnamedParameter(a);
      k++;
    }
  });
}

struct MemberHead
{
  bool sameKinds = false;
  QCString comparable;
  ParameterPlaces split; // of the entry's list, where it had nameless parameters
};

MemberHead memberHead(const QList<ArgumentList> &mdLists, const QList<ArgumentList> &rootLists, MemberDef *md)
{
  MemberHead head;
  head.sameKinds = sameTemplateParameterKinds(mdLists, rootLists);
  if (head.sameKinds)
    head.comparable = comparableReturnType(substituteTemplatesInString(mdLists, rootLists, 0, md->typeString()));
  return head;
}

std::unordered_map<std::string, MemberHead> g_memberHeads;

// A text of a key: a mark, then the text to its end; the texts hold no
// NUL, so that no two keys of other texts are alike.
void addKeyPart(std::string &key, const char *text)
{
  key += 't';
  if (text) key += text;
  key += '\0';
}

// The same for a string, by its length (the key of a text that holds a
// zero byte only tells more apart), written at `p`, where room is made for
// it; returns the end.
char *putKeyPart(char *p, const QCString &text)
{
  *p++ = 't';
  uint n = text.isNull() ? 0 : text.length();
  if (n) memcpy(p, text.data(), n);
  p += n;
  *p++ = '\0';
  return p;
}

// A key is made for every member weighed: its room is made at once and
// the parts copied in, instead of growing it a part at a time.
void addKeyParts(std::string &key, ArgumentList *al)
{
  size_t at = key.size();
  size_t size = at + 1;
  ArgumentListIterator it(*al);
  for (Argument *a; (a = it.current()); ++it) size += a->type.length() + a->name.length() + 4;
  key.resize(size);
  char *p = &key[at];
  for (it.toFirst(); Argument *a = it.current(); ++it)
  {
    p = putKeyPart(p, a->type);
    p = putKeyPart(p, a->name);
  }
  *p = 'e';
}

// The one-list forms of a member's and an entry's template lists, made
// only where a head is worked out or a list renamed: most members are
// weighed by a remembered head alone.
struct HeadLists
{
  ArgumentList *mdTempl, *rootTempl;
  HeadLists(ArgumentList *m, ArgumentList *r) : mdTempl(m), rootTempl(r) {}
  const QList<ArgumentList> &md() { return made().first; }
  const QList<ArgumentList> &root() { return made().second; }

private:
  typedef std::pair<QList<ArgumentList>, QList<ArgumentList>> Lists;
  Lists &made()
  {
    if (!m_made)
    {
      m_made.reset(new Lists);
      m_made->first.append(mdTempl);
      m_made->second.append(rootTempl);
    }
    return *m_made;
  }
  std::unique_ptr<Lists> m_made;
};

// memberHead, kept by the texts it reads while a memo is alive. Where the
// entry's list has no nameless parameter (`splits` false) renaming leaves
// it as it is, and the entry's part of the key is made once for all the
// members weighed against it; else it is read anew, as each renaming may
// split a parameter, and the splits are made again on a lookup. The key is
// put together in one buffer, copied only when it is new. The head
// returned stands until the next call.
const MemberHead &rememberedHead(HeadLists &lists, MemberDef *md, EntryReturnType &type, bool splits)
{
  static MemberHead worked;
  if (g_headMemos == 0) return worked = memberHead(lists.md(), lists.root(), md);
  static std::string key;
  key.clear();
  addKeyParts(key, lists.mdTempl);
  if (splits)
  {
    key += 's';
    addKeyParts(key, lists.rootTempl);
  }
  else
    key += type.headKey(lists.rootTempl);
  addKeyPart(key, md->typeString());
  auto known = g_memberHeads.find(key);
  if (known != g_memberHeads.end())
  {
    if (!known->second.split.empty()) splitAgain(known->second.split, lists.root());
    return known->second;
  }
  // before the key is copied in, so that no other use of the buffer comes between
  ParameterPlaces nameless;
  if (splits) nameless = namelessPlaces(lists.root());
  MemberHead head = memberHead(lists.md(), lists.root(), md);
  if (splits) head.split = splitSince(nameless, lists.root());
  return g_memberHeads.emplace(key, head).first->second;
}
} // namespace

namespace
{
// What sameTemplateParameterKinds answered while a memo lives, by the
// texts of both sides' lists: the overloads of a class and the definitions
// of their members mostly have one template head.
struct KindsAnswer
{
  bool same;
  ParameterPlaces split; // of the destination lists
};
std::unordered_map<std::string, KindsAnswer> g_parameterKinds;

void addListsKey(std::string &key, const QList<ArgumentList> &lists)
{
  QListIterator<ArgumentList> it(lists);
  for (ArgumentList *al; (al = it.current()); ++it) addKeyParts(key, al);
  key += 'L';
}

} // namespace

bool sameTemplateParameterKinds(const QList<ArgumentList> &srcLists, const QList<ArgumentList> &dstLists)
{
  ArgumentList *src = srcLists.getLast(), *dst = dstLists.getLast();
  if (src == 0 || dst == 0) return src == dst;
  if (src->count() != dst->count()) return FALSE;
  if (g_headMemos == 0) return workedSameTemplateParameterKinds(srcLists, dstLists);
  static std::string key;
  key.clear();
  addListsKey(key, srcLists);
  addListsKey(key, dstLists);
  auto known = g_parameterKinds.find(key);
  if (known != g_parameterKinds.end())
  {
    splitAgain(known->second.split, dstLists);
    return known->second.same;
  }
  std::string own = key; // before the comparison, which may make keys of its own
  ParameterPlaces nameless = namelessPlaces(dstLists);
  KindsAnswer answer{workedSameTemplateParameterKinds(srcLists, dstLists), ParameterPlaces()};
  if (!nameless.empty()) answer.split = splitSince(nameless, dstLists);
  return g_parameterKinds.emplace(std::move(own), std::move(answer)).first->second.same;
}

const std::string &EntryReturnType::headKey(ArgumentList *templ)
{
  if (!m_keyDone) addKeyParts(m_headKey, templ);
  m_keyDone = true;
  return m_headKey;
}

TemplateHeadMemo::TemplateHeadMemo() { g_headMemos++; }

TemplateHeadMemo::~TemplateHeadMemo()
{
  if (--g_headMemos > 0) return;
  g_memberHeads.clear();
  g_comparableTypes.clear();
  g_parameterKinds.clear();
}

bool sameTemplateHead(MemberDef *md, Entry *root, EntryReturnType &type, std::unique_ptr<ArgumentList> &renamed,
                      ArgumentList *&args)
{
  ArgumentList *mdTempl = md->templateArguments();
  ArgumentList *rootTempl = root->tArgLists ? root->tArgLists->getLast() : 0;
  if (mdTempl == 0 || rootTempl == 0) return TRUE;
  // lists of two lengths are never of the same kinds: no head is worked
  // out or looked up for them
  if (mdTempl->count() != rootTempl->count()) return FALSE;
  HeadLists lists(mdTempl, rootTempl);
  // Renaming may split a nameless "class U" parameter of the entry when
  // it first meets a use of it: then every renaming is done, and in order.
  bool splits = renamingMaySplit(*rootTempl);
  const MemberHead &head = rememberedHead(lists, md, type, splits);
  if (!head.sameKinds) return FALSE;
  std::unique_ptr<ArgumentList> mdRenamed;
  // Most members fail on the return type: their arguments are renamed
  // after it agrees.
  auto renameArgs = [&] {
    mdRenamed.reset(new ArgumentList);
    substituteTemplatesInArgList(lists.md(), lists.root(), args, mdRenamed.get());
  };
  if (args && splits) renameArgs();
  if (args && head.comparable == "auto")
  {
    QCString trailing = mdRenamed ? mdRenamed->trailingReturnType
                                  : substituteTemplatesInString(lists.md(), lists.root(), 0, args->trailingReturnType);
    if (withTrailingReturnType(head.comparable, trailing) != type.comparable()) return FALSE;
  }
  else if (head.comparable != type.comparable())
    return FALSE;
  if (args == 0) return TRUE;
  if (!mdRenamed) renameArgs();
  renamed = std::move(mdRenamed);
  args = renamed.get();
  return TRUE;
}

QCString substituteTemplatesInString(const QList<ArgumentList> &srcTempArgLists,
                                     const QList<ArgumentList> &dstTempArgLists, ArgumentList *funcTempArgList,
                                     const QCString &src)
{
  if (funcTempArgList == 0 && renamesNothing(srcTempArgLists, dstTempArgLists)) return src;
  return Renamer(srcTempArgLists, dstTempArgLists, funcTempArgList)(src);
}

void substituteTemplatesInArgList(const QList<ArgumentList> &srcTempArgLists,
                                  const QList<ArgumentList> &dstTempArgLists, ArgumentList *src, ArgumentList *dst,
                                  ArgumentList *funcTempArgs)
{
  if (src == 0 || dst == 0) return;
  // the lists are asked once whether they rename anything, not per text
  bool copyOnly = funcTempArgs == 0 && renamesNothing(srcTempArgLists, dstTempArgLists);
  std::unique_ptr<Renamer> rename(copyOnly ? 0 : new Renamer(srcTempArgLists, dstTempArgLists, funcTempArgs));
  auto renamed = [&](const QCString &text) { return copyOnly ? text : (*rename)(text); };
  ArgumentListIterator sai(*src);
  for (Argument *sa; (sa = sai.current()); ++sai)
  {
    Argument *da = new Argument(*sa);
    da->type = renamed(sa->type);
    da->array = renamed(sa->array);
    dst->append(da);
  }
  dst->constSpecifier = src->constSpecifier;
  dst->volatileSpecifier = src->volatileSpecifier;
  dst->pureSpecifier = src->pureSpecifier;
  dst->trailingReturnType = renamed(src->trailingReturnType);
}
