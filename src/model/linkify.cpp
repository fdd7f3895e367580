// Automatic linking of declaration text and the small text builders that
// the member and class writers use beside it.
#include "model/linkify.h"

#include <stdlib.h>

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "qregexp.h"
#include "base/debug.h"
#include "base/substitute.h"
#include "config/message.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/example.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/symbolmap.h"
#include "util/util.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "model/resolve.h"

//----------------------------------------------------------------------------
// Automatic linking

namespace
{

bool isLinkableFor(const Definition *d, bool external) { return external ? d->isLinkable() : d->isLinkableInProject(); }

// What a word may link to as seen from a scope, before the linkability and
// the text's own symbol decide: the typedef and the class it names (or the
// Objective-C protocol), and the member it names once that is asked for.
struct WordTargets
{
  MemberDef *typeDef = 0;
  ClassDef *cd = 0;
  bool membersLooked = false;
  MemberDef *md = 0; // when found
};

WordTargets classTargets(Definition *scope, FileDef *fileScope, const QCString &matchWord)
{
  WordTargets t;
  t.cd = getResolvedClass(scope, fileScope, matchWord, &t.typeDef);
  if (t.cd == 0) t.cd = getClass(matchWord);
  if (t.cd == 0) t.cd = getClass(matchWord + "-p"); // an Objective-C protocol
  return t;
}

MemberDef *memberTarget(Definition *scope, QCString matchWord)
{
  QCString scopeName;
  int m = matchWord.findRev("::");
  if (scope && (scope->definitionType() == DefinitionIntf::TypeClass ||
                scope->definitionType() == DefinitionIntf::TypeNamespace))
  {
    scopeName = scope->name();
  }
  else if (m != -1)
  {
    scopeName = matchWord.left((uint)m);
    matchWord = matchWord.mid((uint)m + 2);
  }
  MemberDef *md = 0;
  ClassDef *cd = 0;
  FileDef *fd = 0;
  NamespaceDef *nd = 0;
  GroupDef *gd = 0;
  // the other results only place the member: a word never links to a
  // namespace, file, group or page
  return getDefs(scopeName, matchWord, 0, md, cd, fd, nd, gd) ? md : 0;
}

// In a project that mixes languages, a Python name never means a C++
// entity of the same spelling, nor the other way round.
bool sameLanguageWorld(const Definition *context, const Definition *target)
{
  if (context == 0 || target == 0) return true;
  return sameLanguageFamily(context->getLanguage(), target->getLanguage());
}

// With the model frozen the same words come back in text after text of the
// same scope; their targets are remembered per scope, file (when it imports
// anything) and word.
int g_wordMemoGeneration = 0;
std::unordered_map<ScopedNameKey, WordTargets, ScopedNameKeyHash> g_wordMemo;

// Many words ("const", "void", a macro's name, a function's) name no class,
// typedef or enumeration at all, and many no member either: what they link
// to then does not depend on the scope, and a memory by word alone spares
// the look-ups in every new scope.
struct ScopeFreeTargets
{
  bool classesFree = false; // the class targets below hold for any scope
  ClassDef *cd = 0;
  bool membersFree = false; // no scope finds a member
};
std::unordered_map<std::string, ScopeFreeTargets> g_scopeFreeMemo;

// Whether the class look-up of `word` finds nothing in any scope, before
// it weighs anything: no class, typedef or enumeration has the name of its
// last fragment (as the look-up reads it).
bool classesScopeFree(const QCString &word)
{
  if (Lumenta::symbolMap == 0) return true;
  QCString templateParams;
  QCString name = stripTemplateSpecifiersFromScope(removeRedundantWhiteSpace(word), TRUE, &templateParams);
  if (!templateParams.isEmpty()) return false;
  int qualifier = computeQualifiedIndex(name);
  if (qualifier != -1) name = name.mid((uint)qualifier + 2);
  if (name.isEmpty()) return true;
  // the look-up weighs the protocols of the name only when nothing else has it
  DefinitionIntf *di = Lumenta::symbolMap->find(name);
  if (di == 0) di = findProtocolSymbol(name);
  return !classNameTypeLike(name, di);
}

// Whether no scope finds a member for `word`: no class, namespace or file
// member has the name of its last fragment.
bool membersScopeFree(const QCString &word)
{
  QCString name = word;
  int m = word.findRev("::");
  if (m != -1 && m < (int)word.length() - 2) name = word.mid((uint)m + 2);
  auto known = [&name](MemberNameSDict *dict) { return dict && !name.isEmpty() && dict->find(name); };
  return !known(Lumenta::memberNameSDict) && !known(Lumenta::functionNameSDict);
}

const ScopeFreeTargets &scopeFreeTargetsOf(const std::string &word)
{
  auto it = g_scopeFreeMemo.find(word);
  if (it != g_scopeFreeMemo.end()) return it->second;
  QCString w(word.c_str(), (uint)word.length());
  ScopeFreeTargets t;
  t.classesFree = classesScopeFree(w);
  if (t.classesFree)
  {
    t.cd = getClass(w);
    if (t.cd == 0) t.cd = getClass(w + "-p");
  }
  t.membersFree = membersScopeFree(w);
  return g_scopeFreeMemo.emplace(word, t).first->second;
}

QCString describeTarget(const Definition *d) { return d ? d->qualifiedName() : QCString("nothing"); }

// The class targets of a word not met in this scope yet.
WordTargets frozenClassTargets(Definition *scope, FileDef *fileScope, const QCString &matchWord,
                               const std::string &word)
{
  const ScopeFreeTargets &free = scopeFreeTargetsOf(word);
  WordTargets t;
  if (free.classesFree)
  {
    t.cd = free.cd;
  }
  else
  {
    // the classes of a page ask for the same names: where the answer is
    // the namespace's, its lookup serves them all
    Definition *from = classLookupSharedScope(scope, matchWord);
    t = classTargets(from, fileScope, matchWord);
    if (from != scope && Debug::isFlagSet(Debug::Lookup))
    {
      WordTargets own = classTargets(scope, fileScope, matchWord);
      if (own.cd != t.cd || own.typeDef != t.typeDef)
        reportLookupMismatch("class", matchWord, scope, fileScope,
                             describeTarget(t.typeDef) + " " + describeTarget(t.cd),
                             describeTarget(own.typeDef) + " " + describeTarget(own.cd));
    }
  }
  t.membersLooked = free.membersFree; // nothing to find then
  return t;
}

// With `-d lookup` remembered targets are computed again, from no kept
// answer (lookups, typedef values, substitutions), each time a text uses them, and the first that differs
// stops the run: pages written in worker processes compute what they need
// themselves, which gives what one process remembers only while the
// targets do not depend on what was computed before them.
void checkRemembered(const WordTargets &t, Definition *scope, FileDef *fileScope, const QCString &matchWord,
                     const std::string &word)
{
  forgetFrozenAnswers();
  WordTargets again = frozenClassTargets(scope, fileScope, matchWord, word);
  const char *what = 0;
  QCString was, now;
  if (again.typeDef != t.typeDef || again.cd != t.cd)
  {
    what = "class";
    was = describeTarget(t.typeDef) + " " + describeTarget(t.cd);
    now = describeTarget(again.typeDef) + " " + describeTarget(again.cd);
  }
  else if (t.membersLooked)
  {
    MemberDef *md = again.membersLooked ? 0 : memberTarget(scope, matchWord);
    if (md != t.md)
    {
      what = "member";
      was = describeTarget(t.md);
      now = describeTarget(md);
    }
  }
  if (what == 0) return;
  QCString scopeName = scope == 0 || scope == Lumenta::globalScope ? QCString("<global>") : scope->qualifiedName();
  err("%s: the %s targets of '%s' remembered in scope '%s' differ from those computed again: %s, now %s\n",
      fileScope ? fileScope->absFilePath().data() : "<no file>", what, word.c_str(), scopeName.data(), was.data(),
      now.data());
  exit(1);
}

// The memory of the model's current generation.
std::unordered_map<ScopedNameKey, WordTargets, ScopedNameKeyHash> &wordMemo(int generation)
{
  if (generation != g_wordMemoGeneration)
  {
    g_wordMemo.clear();
    g_scopeFreeMemo.clear();
    g_wordMemoGeneration = generation;
  }
  return g_wordMemo;
}

bool scopeMadeByPage(const Definition *scope)
{
  return scope && scope->definitionType() == Definition::TypeClass &&
         static_cast<const ClassDef *>(scope)->isMadeByPage();
}

// Whether the targets of the words seen from `scope` are remembered: while
// the model is frozen, except in a scope a page made, which is that page's
// own (what is remembered for it would be found by a later page whose
// scope came to the same address).
bool targetsRemembered(const Definition *scope) { return frozenModelGeneration() != 0 && !scopeMadeByPage(scope); }

inline QCString asQCString(const std::string &s) { return QCString(s.c_str(), (uint)s.length()); }

// The targets of the word `key`, from memory while they are remembered
// (the member target is added to them once asked for). The word is made a
// string of the look-ups only for the look-ups.
WordTargets &targetsOf(Definition *scope, FileDef *fileScope, const std::string &key, WordTargets &local,
                       ScopedNameKey &probe)
{
  if (!targetsRemembered(scope))
  {
    local = classTargets(scope, fileScope, asQCString(key));
    return local;
  }
  auto &memo = wordMemo(frozenModelGeneration());
  // the probe's name keeps its buffer from word to word
  probe.scope = scope;
  probe.fileScope = fileHasUsing(fileScope) ? fileScope : 0;
  probe.name.assign(key);
  auto it = memo.find(probe);
  if (it == memo.end())
  {
    WordTargets t;
    t = frozenClassTargets(scope, fileScope, asQCString(key), probe.name);
    it = memo.emplace(probe, t).first;
  }
  else if (Debug::isFlagSet(Debug::Lookup))
  {
    checkRemembered(it->second, scope, fileScope, asQCString(key), probe.name);
  }
  return it->second;
}

// The symbol a word links to, or null: a typedef, a class, a protocol, then
// a member.
Definition *linkTarget(Definition *scope, FileDef *fileScope, Definition *self, bool external,
                       const std::string &key, ScopedNameKey &probe)
{
  WordTargets local;
  WordTargets &t = targetsOf(scope, fileScope, key, local, probe);
  // the typedef first: a typedef and a class of one name link to the typedef
  if (t.typeDef && isLinkableFor(t.typeDef, external) && t.typeDef->getOuterScope() != self) return t.typeDef;
  if (t.cd && isLinkableFor(t.cd, external) && t.cd != self) return t.cd;
  if (!t.membersLooked)
  {
    t.md = memberTarget(scope, asQCString(key));
    t.membersLooked = true;
  }
  MemberDef *md = t.md;
  // overloads of `self` share its name and are not linked either
  if (md && isLinkableFor(md, external) && md != self && (self == 0 || md->name() != self->name())) return md;
  return 0;
}

// The words that may link: a letter, '_' or a byte of a multi-byte
// character first, then also digits and "~!$\\.:".
inline bool startsLinkWord(uchar c)
{
  return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

inline bool continuesLinkWord(uchar c)
{
  return startsLinkWord(c) || (c >= '0' && c <= '9') || c == '~' || c == '!' || c == '$' || c == '\\' || c == '.' ||
         c == ':';
}

// The position of the first word of `s` at or after `from`, or -1; its
// length in `len`.
int findLinkWord(const char *s, int length, int from, int *len)
{
  int i = from;
  while (i < length && !startsLinkWord((uchar)s[i])) i++;
  if (i >= length) return -1;
  int j = i + 1;
  while (j < length && continuesLinkWord((uchar)s[j])) j++;
  *len = j - i;
  return i;
}

// An empty piece of text is written as no text at all.
inline const char *textOrNull(const char *s) { return *s ? s : 0; }

inline const char *textOrNull(const std::string &s) { return s.empty() ? 0 : s.c_str(); }

// Where a long gap is broken: the position and the number of its
// characters that stay before the break; -1 for no break.
int findSplitPoint(const QCString &gap, int &offset)
{
  static const QRegExp regExpSplit("(?!:),");
  offset = 1;
  int i = gap.find(regExpSplit, 0);
  if (i == -1)
  {
    i = gap.find('<');
    if (i != -1) offset = 0;
  }
  if (i == -1) i = gap.find('>');
  if (i == -1) i = gap.find(' ');
  return i;
}

} // namespace

void linkifyText(const TextGeneratorIntf &out, Definition *scope, FileDef *fileScope, Definition *self,
                 const char *text, bool autoBreak, bool external, bool keepSpaces, int indentLevel)
{
  // const: the non-const accessors would make every length() a recount
  const QCString txtStr(text);
  int strLen = (int)txtStr.length();
  if (strLen == 0) return;
  const char *txt = txtStr.data();
  const Definition *context = self ? self : scope ? scope : fileScope;
  NamespaceLookupLanguage lookupLanguage(context ? context->getLanguage() : SrcLangExt_Unknown);

  // A word met again in this text links as it did the first time: kept
  // here only where the targets are not remembered anyway.
  bool remembered = targetsRemembered(scope);
  std::unordered_map<std::string, Definition *> resolved;
  // The buffers are filled anew for each word (no allocation per word).
  std::string gap, word;
  ScopedNameKey probe{0, 0, std::string()};
  int matchLen;
  int index = 0;
  int newIndex;
  int skipIndex = 0;
  int floatingIndex = 0;
  while ((newIndex = findLinkWord(txt, strLen, index, &matchLen)) != -1)
  {
    // a word after a digit (as in 0x1F) ends all linking
    if (newIndex > 0 && txt[newIndex - 1] >= '0' && txt[newIndex - 1] <= '9') break;
    bool insideString = false;
    for (int i = index; i < newIndex; i++)
    {
      if (txt[i] == '"') insideString = !insideString;
    }

    floatingIndex += newIndex - skipIndex + matchLen;
    gap.assign(txt + skipIndex, (size_t)(newIndex - skipIndex));
    int offset;
    int split;
    if (strLen > 35 && floatingIndex > 30 && autoBreak && (split = findSplitPoint(gap.c_str(), offset)) != -1)
    {
      int gapLen = (int)gap.length();
      out.writeString(textOrNull(gap.substr(0, (size_t)(split + offset))), keepSpaces);
      out.writeBreak(indentLevel == 0 ? 0 : indentLevel + 1);
      out.writeString(textOrNull(gap.c_str() + split + offset), keepSpaces);
      floatingIndex = gapLen - split - offset + matchLen;
    }
    else
    {
      out.writeString(textOrNull(gap), keepSpaces);
    }

    word.assign(txt + newIndex, (size_t)matchLen);
    Definition *target = 0;
    if (!insideString)
    {
      // "\\" (PHP) and "." (Java, C#) separate scopes as "::" does
      bool otherSeparator = word.find_first_of("\\.") != std::string::npos;
      std::string substituted;
      const std::string *key = &word;
      if (otherSeparator)
      {
        substituted = substitute(substitute(word.c_str(), "\\", "::"), ".", "::").data();
        key = &substituted;
      }
      auto hit = remembered ? resolved.end() : resolved.find(*key);
      if (hit != resolved.end())
      {
        target = hit->second;
      }
      else
      {
        target = linkTarget(scope, fileScope, self, external, *key, probe);
        if (target && !sameLanguageWorld(context, target)) target = 0;
        if (!remembered) resolved.emplace(*key, target);
      }
    }
    if (target)
      out.writeLink(target->getReference(), target->getOutputFileBase(), target->anchor(), word.c_str());
    else
      out.writeString(word.c_str(), keepSpaces);
    skipIndex = index = newIndex + matchLen;
  }
  out.writeString(textOrNull(txt + skipIndex), keepSpaces);
}

//----------------------------------------------------------------------------
// Text builders

QCString argListToString(ArgumentList *al, bool useCanonicalType, bool showDefVals)
{
  QCString result;
  if (al == 0) return result;
  result += "(";
  ArgumentListIterator ali(*al);
  for (Argument *a = ali.current(); a;)
  {
    QCString type1 = useCanonicalType && !a->canType.isEmpty() ? a->canType : a->type;
    QCString type2;
    int i = type1.find(")("); // a function pointer: the name goes inside
    if (i != -1)
    {
      type2 = type1.mid((uint)i);
      type1 = type1.left((uint)i);
    }
    if (!a->attrib.isEmpty()) result += a->attrib + " ";
    if (!a->name.isEmpty() || !a->array.isEmpty())
      result += type1 + " " + a->name + type2 + a->array;
    else
      result += type1 + type2;
    if (!a->defval.isEmpty() && showDefVals) result += "=" + a->defval;
    ++ali;
    a = ali.current();
    if (a) result += ", ";
  }
  result += ")";
  if (al->constSpecifier) result += " const";
  if (al->volatileSpecifier) result += " volatile";
  if (!al->trailingReturnType.isEmpty()) result += al->trailingReturnType; // holds its " -> "
  if (al->pureSpecifier) result += " =0";
  return removeRedundantWhiteSpace(result);
}

QCString tempArgListToString(ArgumentList *al)
{
  QCString result;
  if (al == 0) return result;
  result = "<";
  ArgumentListIterator ali(*al);
  for (Argument *a = ali.current(); a;)
  {
    if (!a->name.isEmpty())
    {
      // the variance of a C# generic parameter
      if (a->type == "out")
        result += "out ";
      else if (a->type == "in")
        result += "in ";
      result += a->name;
    }
    else
    {
      // the name is the identifier at the end of the type
      int i = (int)a->type.length() - 1;
      while (i >= 0 && isId(a->type.at((uint)i))) i--;
      result += i > 0 ? a->type.mid((uint)i + 1) : a->type;
    }
    ++ali;
    a = ali.current();
    if (a) result += ", ";
  }
  result += ">";
  return removeRedundantWhiteSpace(result);
}

void setAnchors(MemberList *ml)
{
  if (ml == 0) return;
  MemberListIterator mli(*ml);
  for (MemberDef *md; (md = mli.current()); ++mli)
  {
    // A member of a template instance shows its template's anchor: a
    // digest of its own would never be read.
    bool instance = md->templateMaster() && md->templateMaster() != md;
    if (md->isReference() || instance) continue;
    // a class lists its members alone, unless they are grouped
    if (AnchorRound::listedAgain(md) && !AnchorRound::kept().insert(md).second) continue;
    md->setAnchor();
  }
}

void makeAnchorsUnique(MemberList *ml, PageAnchors &taken)
{
  if (ml == 0) return;
  // By the anchor and salt a member came with: the first salt of that plain anchor
  // not known to be taken, so that of many members alike each takes the
  // next free one at once instead of trying all those before it (a
  // member's own anchor is never above the salt it comes with).
  std::unordered_map<std::string, int> nextFree;
  MemberListIterator mli(*ml);
  for (MemberDef *md; (md = mli.current()); ++mli)
  {
    // Members that borrow another member's anchor, and members of other
    // projects, keep theirs.
    if (md->isReference() || (md->templateMaster() && md->templateMaster() != md) ||
        (md->getGroupAlias() && md->getGroupAlias() != md))
      continue;
    int saltCame = md->anchorSalt();
    std::string came; // made at the first clash only: most anchors are free
    bool jumped = false;
    for (;;)
    {
      // the anchor's text moves into the map: a free one is copied no more
      auto it = taken.try_emplace(qTextOrEmpty(md->anchor()), md).first;
      // a member shown through another member of its group has that
      // member's anchor whatever its own: moving its own on would
      // never end
      if (it->second == md || (md->getGroupDef() && md->getGroupMember() && md->getGroupMember() != md)) break;
      if (!jumped) came = it->first + '#' + std::to_string(saltCame);
      auto known = jumped ? nextFree.end() : nextFree.find(came);
      jumped = true;
      md->disambiguateAnchor(known != nextFree.end() ? known->second : 0);
    }
    if (md->anchorSalt() != saltCame) nextFree[came] = md->anchorSalt() + 1;
  }
}

QCString stripAnonymousNamespaceScope(const QCString &s)
{
  int i;
  int p = 0;
  int l;
  QCString newScope;
  int sl = (int)s.length();
  // Without an anonymous namespace the name comes back as it stands from
  // its first fragment on, whichever scopes are known, when its fragments
  // are joined by plain "::": then the look-up of every prefix (quadratic
  // in the depth of the name) is skipped.
  if (!hasAnonymousScope(s))
  {
    int first = -1;
    int end = -1;
    bool plain = true;
    while (plain && (i = getScopeFragment(s, p, &l)) != -1)
    {
      if (first == -1)
        first = i;
      else
        plain = i == end + 2 && s.at((uint)end) == ':' && s.at((uint)end + 1) == ':';
      plain = plain && l > 0;
      end = i + l;
      p = end;
    }
    if (plain && first == -1) return newScope;
    if (plain && end == sl) return s.mid((uint)first);
    p = 0;
  }
  while ((i = getScopeFragment(s, p, &l)) != -1)
  {
    bool known = Lumenta::namespaceSDict && Lumenta::namespaceSDict->find(s.left((uint)(i + l))) != 0;
    if (known)
    {
      if (s.at((uint)i) != '@') // an anonymous namespace is dropped
      {
        if (!newScope.isEmpty()) newScope += "::";
        newScope += s.mid((uint)i, (uint)l);
      }
    }
    else if (i < sl)
    {
      if (!newScope.isEmpty()) newScope += "::";
      newScope += s.mid((uint)i);
      break;
    }
    p = i + l;
  }
  return newScope;
}
