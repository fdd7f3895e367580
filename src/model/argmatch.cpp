// Argument-list matching through canonical types, merging of a
// declaration's and a definition's arguments, and class distances.
#include "model/resolve.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qregexp.h"
#include "base/debug.h"
#include "base/escape.h"
#include "config/message.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/linkify.h"
#include "model/memberdef.h"

namespace
{

// Equal texts, a null and an empty text alike.
bool sameText(const QCString &a, const QCString &b) { return qstrcmp(qTextOrEmpty(a), qTextOrEmpty(b)) == 0; }

QCString extractCanonicalType(Definition *d, FileDef *fs, QCString type);
QCString getCanonicalTypeForIdentifier(Definition *d, FileDef *fs, const QCString &word, QCString *tSpec,
                                       int count = 0);

QCString getCanonicalTemplateSpec(Definition *d, FileDef *fs, const QCString &spec)
{
  QCString templSpec = spec.stripWhiteSpace();
  if (!templSpec.isEmpty() && templSpec.at(0) == '<')
  {
    templSpec = "< " + extractCanonicalType(d, fs, templSpec.mid(1).stripWhiteSpace());
  }
  QCString resolvedType = resolveTypeDef(d, templSpec);
  if (!resolvedType.isEmpty()) templSpec = resolvedType;
  return templSpec;
}

bool isJavaScope(Definition *d, FileDef *fs);

// A Java nested type named through its class ("Gen::Feature" after
// "import p.Gen;"): the class is found as a name of its own, the nested
// type in it.
ClassDef *javaNestedClass(Definition *d, FileDef *fs, const QCString &word)
{
  int sep = word.find("::");
  if (sep <= 0 || !isJavaScope(d, fs)) return 0;
  ClassDef *outer = getResolvedClass(d, fs, word.left((uint)sep), 0, 0, TRUE, TRUE);
  if (outer == 0 || outer->isUsedOnly()) return 0;
  ClassDef *cd = getClassOrGeneric(outer->name() + word.mid((uint)sep));
  return cd && !cd->isUsedOnly() ? cd : 0;
}

QCString getCanonicalTypeForIdentifier(Definition *d, FileDef *fs, const QCString &word, QCString *tSpec, int count)
{
  if (count > 10) return word; // a chain of typedefs that does not end
  QCString templSpec;
  if (tSpec && !tSpec->isEmpty()) templSpec = stripDeclKeywords(getCanonicalTemplateSpec(d, fs, *tSpec));

  MemberDef *mType = 0;
  QCString ts;
  QCString resolvedType;
  ClassDef *cd = getResolvedClass(d, fs, word + templSpec, &mType, &ts, TRUE, TRUE, &resolvedType);
  bool isTemplInst = cd && !templSpec.isEmpty();
  if (!cd && !templSpec.isEmpty())
  {
    cd = getResolvedClass(d, fs, word, &mType, &ts, TRUE, TRUE, &resolvedType);
  }
  if (cd && cd->isUsedOnly()) cd = 0; // known only from its use, never declared
  if (cd == 0) cd = javaNestedClass(d, fs, word);

  QCString result;
  if (cd)
  {
    if ((Definition *)cd == d && tSpec) tSpec->resize(0);
    if (mType && mType->isTypedef())
    {
      result = resolvedType + ts;
    }
    else
    {
      if (isTemplInst)
      {
        // the specifier is part of the instance's name
        templSpec.resize(0);
        if (tSpec) tSpec->resize(0);
      }
      else if (!ts.isEmpty() && templSpec.isEmpty())
      {
        templSpec = stripDeclKeywords(getCanonicalTemplateSpec(d, fs, ts));
      }
      result = removeRedundantWhiteSpace(cd->qualifiedName() + templSpec);
      if (cd->isTemplate() && tSpec)
      {
        result = templSpec.isEmpty() ? cd->qualifiedNameWithTemplateParameters() : cd->name() + templSpec;
        tSpec->resize(0);
      }
      if (ts.isEmpty() && !templSpec.isEmpty() && !cd->isTemplate() && tSpec)
      {
        tSpec->resize(0); // a class from a tag file used as a template
      }
    }
  }
  else if (mType && mType->isEnumerate())
  {
    result = mType->qualifiedName();
  }
  else if (mType && mType->isTypedef())
  {
    QCString type = mType->typeString();
    result = !sameText(type, word) ? getCanonicalTypeForIdentifier(d, fs, type, tSpec, count + 1) : type;
  }
  else
  {
    QCString type = resolveTypeDef(d, word);
    result = type.isEmpty() ? word : type;
  }
  return result;
}

// Whether `word` with the template specifier `templSpec` names the class
// `d` itself, as "L<T>" does in "L<T>::iterator" written for a member of
// L<T>: the scope is then redundant, the name after it is looked up in `d`
// anyway.
bool namesScopeItself(Definition *d, FileDef *fs, const QCString &word, const QCString &templSpec)
{
  if (d == 0 || d->definitionType() != DefinitionIntf::TypeClass) return false;
  ClassDef *cd = static_cast<ClassDef *>(d);
  if (!templSpec.isEmpty() &&
      removeRedundantWhiteSpace(templSpec) != removeRedundantWhiteSpace(tempArgListToString(cd->templateArguments())))
  {
    // a partial specialisation names itself by its arguments, "V<2, T>"
    QCString spelled = removeRedundantWhiteSpace(word + templSpec);
    QCString own = removeRedundantWhiteSpace(cd->name());
    return own == spelled || own.right(spelled.length() + 2) == "::" + spelled;
  }
  return getResolvedClass(d, fs, word, 0, 0, TRUE, TRUE) == cd;
}

// A Java type names a nested type through its class with a ".": "Gen.Feature"
// is looked up as "Gen::Feature" ("..." of a variable arity stays).
QCString javaScopedType(const QCString &type)
{
  QCString result;
  uint len = type.length();
  for (uint i = 0; i < len; i++)
  {
    char c = type.at(i);
    bool between = c == '.' && i > 0 && i + 1 < len && (isId((uchar)type.at(i - 1)) && isId((uchar)type.at(i + 1)));
    if (between)
      result += "::";
    else
      result += c;
  }
  return result;
}

bool isJavaScope(Definition *d, FileDef *fs)
{
  return (d && d->getLanguage() == SrcLangExt_Java) || (fs && fs->getLanguage() == SrcLangExt_Java);
}

// Inside a class template its bare name is the class itself ("vec" in
// vec<1, T, Q> is vec<1, T, Q>): the template arguments it stands for,
// else empty.
QCString injectedClassArguments(Definition *d, const QCString &word)
{
  if (d == 0 || d->definitionType() != DefinitionIntf::TypeClass || d->getLanguage() != SrcLangExt_Cpp)
    return QCString();
  ClassDef *cd = static_cast<ClassDef *>(d);
  QCString local = cd->localName();
  int ts = local.find('<');
  if (ts > 0)
    return local.left((uint)ts).stripWhiteSpace() == word ? local.mid((uint)ts) : QCString();
  if (local != word || cd->templateArguments() == 0) return QCString();
  return tempArgListToString(cd->templateArguments());
}

// A Java parameter's annotations and "final" ("@Nullable final String")
// are no part of its type: an override may add or drop them.
QCString withoutJavaModifiers(const QCString &type)
{
  const char *t = qTextOrEmpty(type);
  uint i = 0, len = type.length();
  for (;;)
  {
    while (i < len && isspace((uchar)t[i])) i++;
    if (t[i] == '@' && i + 1 < len && isId((uchar)t[i + 1]))
    {
      i++;
      while (i < len && (isId((uchar)t[i]) || t[i] == '.')) i++;
      uint j = i;
      while (j < len && isspace((uchar)t[j])) j++;
      if (t[j] != '(') continue;
      for (int depth = 0; j < len; j++)
      {
        if (t[j] == '(')
          depth++;
        else if (t[j] == ')' && --depth == 0)
          break;
      }
      if (j == len) return type; // an unclosed argument list: leave it as written
      i = j + 1;
      continue;
    }
    if (qstrncmp(t + i, "final", 5) == 0 && i + 5 < len && isspace((uchar)t[i + 5]))
    {
      i += 5;
      continue;
    }
    return type.mid(i);
  }
}

// Objective-C's nullability qualifiers ("nonnull NSString *", "NSString *
// _Nullable") are no part of a type: a definition may leave out what its
// declaration says.
QCString withoutNullability(const QCString &type)
{
  static const char *const qualifiers[] = {"nonnull",    "nullable",          "null_unspecified",  "null_resettable",
                                           "_Nonnull",   "_Nullable",         "_Null_unspecified", "__nonnull",
                                           "__nullable", "__null_unspecified"};
  QCString result;
  const char *t = qTextOrEmpty(type);
  for (uint i = 0, len = type.length(); i < len;)
  {
    if (!isId((uchar)t[i]))
    {
      result += t[i++];
      continue;
    }
    uint e = i;
    while (e < len && isId((uchar)t[e])) e++;
    QCString word(t + i, e - i);
    bool qualifier = false;
    for (const char *q : qualifiers)
      if (word == q) qualifier = true;
    if (!qualifier) result += word;
    i = e;
  }
  return result.stripWhiteSpace();
}

bool isObjCScope(Definition *d, FileDef *fs)
{
  return (d && d->getLanguage() == SrcLangExt_ObjC) || (fs && fs->getLanguage() == SrcLangExt_ObjC);
}

QCString extractCanonicalType(Definition *d, FileDef *fs, QCString type)
{
  type = type.stripWhiteSpace();
  if (isJavaScope(d, fs)) type = withoutJavaModifiers(type);
  if (isObjCScope(d, fs)) type = withoutNullability(type);
  if (isJavaScope(d, fs) && type.find('.') != -1) type = javaScopedType(type);
  stripIrrelevantConstVolatile(type);
  type.stripPrefix("class ");
  type.stripPrefix("struct ");
  type.stripPrefix("union ");
  type.stripPrefix("enum ");
  type.stripPrefix("typename ");
  type = removeRedundantWhiteSpace(type);

  static const QRegExp re("[a-z_A-Z\\x80-\\xFF][a-z_A-Z0-9\\x80-\\xFF]*");
  QCString canType;
  QCString templSpec;
  QCString word;
  int i;
  int p = 0;
  int pp = 0;
  while ((i = extractClassNameFromType(type, p, word, templSpec)) != -1)
  {
    canType += type.mid((uint)pp, (uint)(i - pp));
    if (type.mid((uint)p, 2) == "::" && namesScopeItself(d, fs, word, templSpec))
    {
      pp = p = p + 2;
      continue;
    }
    // a name after "C<T>::" is one of that scope's, not one of `d`'s
    bool inOtherScope = i >= 3 && type.mid((uint)(i - 3), 3) == ">::" && i - 2 >= pp;
    if (templSpec.isEmpty() && !inOtherScope) templSpec = injectedClassArguments(d, word);
    QCString ct = inOtherScope ? word : getCanonicalTypeForIdentifier(d, fs, word, &templSpec);
    if (ct.isEmpty() && type.mid((uint)p, 2) == "::")
    {
      p += 2; // the identifier named the scope itself
    }
    else
    {
      canType += ct;
    }
    if (!templSpec.isEmpty())
    {
      int tp = 0;
      int tl;
      int ti;
      while ((ti = re.match(templSpec, tp, &tl)) != -1)
      {
        canType += templSpec.mid((uint)tp, (uint)(ti - tp));
        canType += getCanonicalTypeForIdentifier(d, fs, templSpec.mid((uint)ti, (uint)tl), 0);
        tp = ti + tl;
      }
      canType += templSpec.mid((uint)tp);
    }
    pp = p;
  }
  canType += type.mid((uint)pp);
  return removeRedundantWhiteSpace(canType);
}

// `type` without its attribute specifiers ("[[maybe_unused]] int"): they
// make no signature.
QCString withoutAttributes(const QCString &type)
{
  int start = type.find("[[");
  if (start == -1) return type;
  QCString result;
  int p = 0;
  while (start != -1)
  {
    int end = type.find("]]", start + 2);
    if (end == -1) break;
    result += type.mid((uint)p, (uint)(start - p));
    p = end + 2;
    start = type.find("[[", p);
  }
  result += type.mid((uint)p);
  return result.stripWhiteSpace();
}

// The type text of `arg` whose canonical form is its canonical type: its
// name only where the name is a part of the type.
QCString argumentTypeText(const Argument *arg)
{
  QCString type = arg->type.stripWhiteSpace();
  const QCString &name = arg->name;
  if ((type == "const" || type == "volatile") && !name.isEmpty())
  {
    type += " ";
    type += name; // the name was the real type
  }
  if (name == "const" || name == "volatile")
  {
    if (!type.isEmpty()) type += " ";
    type += name;
  }
  if (!arg->array.isEmpty()) type += arg->array;
  return withoutAttributes(type);
}

// Whether argumentTypeText gives the type of `arg` as it stands, asked of
// every argument compared: most are, and need no text made.
bool typeTextIsType(const Argument *arg)
{
  const QCString &type = arg->type;
  uint len = type.length();
  if (len == 0 || isspace((uchar)type.at(0)) || isspace((uchar)type.at(len - 1))) return false;
  if (type == "const" || type == "volatile" || arg->name == "const" || arg->name == "volatile") return false;
  return arg->array.isEmpty() && type.find("[[") == -1;
}

QCString extractCanonicalArgType(Definition *d, FileDef *fs, const Argument *arg)
{
  return extractCanonicalType(d, fs, argumentTypeText(arg));
}

// Whether a blank and `name` end the type; asked of every pair of
// arguments compared, so the text " name" is not made.
bool nameEndsType(const QCString &name, const QCString &type)
{
  uint n = name.length(), len = type.length();
  if (len < n + 1) return false;
  const char *end = type.data() + (len - n);
  return end[-1] == ' ' && (n == 0 || memcmp(end, name.data(), n) == 0);
}

unsigned long g_argumentEdits = 0;

// While the pages are written, comparing two lists leaves them as they
// stand: a page must not see what the comparisons of the pages before it
// did, whatever their order or process.
bool g_listsFrozen = false;

typedef std::unordered_map<ScopedNameKey, QCString, ScopedNameKeyHash> CanonicalTypes;

// The canonical types computed while the lists are frozen, for a scope, a
// file and an argument's texts: a value of these alone, the same for every
// caller whatever came first.
CanonicalTypes g_frozenCanTypes;
// With `-d lookup`: the uses of a canonical type the building passes kept,
// and how many of them this caller's scope would read otherwise.
unsigned long g_keptUses = 0, g_keptOtherwise = 0;

// The canonical type of `a` as `memory` holds it, computed the first time.
// It is kept by the type text it is made of, so that the arguments of one
// type and other names share it. A file takes part in it only through its
// using directives and declarations (as in the keys of the lookup cache)
// and its language: the files without any share it. With `-d lookup` a
// type remembered must be the one computed afresh.
QCString rememberedCanonicalType(CanonicalTypes &memory, Definition *scope, FileDef *fileScope, const Argument *a)
{
  bool asItStands = typeTextIsType(a);
  QCString made;
  if (!asItStands) made = argumentTypeText(a);
  const QCString &type = asItStands ? a->type : made;
  // most types are met before: the key is put together in one buffer,
  // copied only for a type that is new
  static ScopedNameKey key;
  const FileDef *fileKey = fileHasUsing(fileScope) ? fileScope : 0;
  SrcLangExt fileLang = fileScope ? fileScope->getLanguage() : SrcLangExt_Unknown;
  key.scope = scope;
  key.fileScope = fileKey;
  key.name.assign(qTextOrEmpty(type));
  appendKeyLanguage(key.name, fileLang);
  auto known = memory.find(key);
  if (known == memory.end())
  {
    QCString canonical = extractCanonicalType(scope, fileScope, type);
    // the extraction may have made keys of its own in the buffer
    ScopedNameKey own{scope, fileKey, qTextOrEmpty(type)};
    appendKeyLanguage(own.name, fileLang);
    return memory.emplace(std::move(own), canonical).first->second;
  }
  if (Debug::isFlagSet(Debug::Lookup))
  {
    QCString fresh = extractCanonicalArgType(scope, fileScope, a);
    if (!sameText(fresh, known->second))
      reportLookupMismatch("canonical type", a->type + (a->name.isEmpty() ? "" : " " + a->name), scope, fileScope,
                           known->second, fresh);
  }
  return known->second;
}

QCString frozenCanonicalType(Definition *scope, FileDef *fileScope, const Argument *a)
{
  if (!a->canType.isEmpty())
  {
    // kept by the building passes: part of the frozen model
    if (Debug::isFlagSet(Debug::Lookup))
    {
      g_keptUses++;
      if (!sameText(extractCanonicalArgType(scope, fileScope, a), a->canType)) g_keptOtherwise++;
    }
    return a->canType;
  }
  return rememberedCanonicalType(g_frozenCanTypes, scope, fileScope, a);
}

// While the passes that match declarations with definitions run, the
// canonical types of the arguments they compare, by scope, file and
// texts: these passes add no type, and most lists they compare are copies
// made for one comparison (the parameters renamed), whose types would be
// computed afresh each time.
int g_matchingPasses = 0;
CanonicalTypes g_matchedCanTypes;

QCString matchedCanonicalType(Definition *scope, FileDef *fileScope, const Argument *a)
{
  if (g_matchingPasses == 0) return extractCanonicalArgType(scope, fileScope, a);
  return rememberedCanonicalType(g_matchedCanTypes, scope, fileScope, a);
}

// The text without its type arguments: "Subscriber< ? super T >" is
// "Subscriber".
QCString withoutTypeArguments(const QCString &type)
{
  QCString result;
  int depth = 0;
  for (const char *c = qTextOrEmpty(type); *c; c++)
  {
    if (*c == '<') depth++;
    else if (*c == '>' && depth > 0) depth--;
    else if (depth == 0) result += *c;
  }
  return removeRedundantWhiteSpace(result);
}

// Two canonical argument types are the same; in Java also two whose
// erasures are: one class cannot declare both, so a method of a subclass
// with the erasure of a base's method overrides it.
bool sameArgumentType(const QCString &src, const QCString &dst, bool java)
{
  if (sameText(src, dst)) return true;
  return java && src.find('<') != -1 && dst.find('<') != -1 &&
         sameText(withoutTypeArguments(src), withoutTypeArguments(dst));
}

// The argument's name was really the last word of its type.
void moveNameIntoType(Argument *a, const QCString &nameText)
{
  g_argumentEdits++;
  a->type += nameText;
  a->name.resize(0);
  a->canType.resize(0);
}

bool matchArgument2(Definition *srcScope, FileDef *srcFileScope, Argument *srcA, Definition *dstScope,
                    FileDef *dstFileScope, Argument *dstA)
{
  QCString srcType = srcA->type;
  QCString dstType = dstA->type;
  stripIrrelevantConstVolatile(srcType);
  stripIrrelevantConstVolatile(dstType);
  if (g_listsFrozen)
  {
    // the name moves into the type of a copy, for this comparison only
    Argument moved;
    const Argument *src = srcA, *dst = dstA;
    if (nameEndsType(srcA->name, dstType))
    {
      moved = *srcA;
      moved.type += " " + srcA->name;
      moved.name.resize(0);
      src = &moved;
    }
    else if (nameEndsType(dstA->name, srcType))
    {
      moved = *dstA;
      moved.type += " " + dstA->name;
      moved.name.resize(0);
      dst = &moved;
    }
    return sameArgumentType(frozenCanonicalType(srcScope, srcFileScope, src),
                            frozenCanonicalType(dstScope, dstFileScope, dst), isJavaScope(srcScope, srcFileScope));
  }
  if (nameEndsType(srcA->name, dstType))
  {
    moveNameIntoType(srcA, " " + srcA->name);
  }
  else if (nameEndsType(dstA->name, srcType))
  {
    moveNameIntoType(dstA, " " + dstA->name);
  }
  if (srcA->canType.isEmpty()) srcA->canType = matchedCanonicalType(srcScope, srcFileScope, srcA);
  if (dstA->canType.isEmpty()) dstA->canType = matchedCanonicalType(dstScope, dstFileScope, dstA);
  return sameArgumentType(srcA->canType, dstA->canType, isJavaScope(srcScope, srcFileScope));
}

// What the counts and qualifiers of two lists decide before any argument
// is compared: "(void)" against "()" matches, lists of other lengths (or
// qualifiers, when asked) do not, and the rest are compared argument by
// argument.
enum class ListShapes
{
  VoidAgainstEmpty,
  Excluded,
  SameLength
};

ListShapes compareListShapes(const ArgumentList *srcAl, const ArgumentList *dstAl, bool checkCV)
{
  if ((srcAl->count() == 0 && isVoidList(dstAl)) || (dstAl->count() == 0 && isVoidList(srcAl)))
    return ListShapes::VoidAgainstEmpty;
  if (srcAl->count() != dstAl->count()) return ListShapes::Excluded;
  if (checkCV &&
      (srcAl->constSpecifier != dstAl->constSpecifier || srcAl->volatileSpecifier != dstAl->volatileSpecifier))
  {
    return ListShapes::Excluded;
  }
  return ListShapes::SameLength;
}

// The distance depends only on the class and the level reached, so each
// pair is computed once per query. This walk stands only for a hierarchy
// with a cycle, which it reports after at most 256 visits per class.
typedef std::map<std::pair<const ClassDef *, int>, int> DistanceMemo;

int minClassDistanceRec(const ClassDef *cd, const ClassDef *bcd, int level, DistanceMemo &memo)
{
  if (cd == bcd) return level;
  if (level >= 256)
  {
    warn_uncond_once("class %s seem to have a recursive inheritance relation!\n", cd->name().data());
    return -1;
  }
  std::pair<const ClassDef *, int> key(cd, level);
  DistanceMemo::const_iterator hit = memo.find(key);
  if (hit != memo.end()) return hit->second;
  int m = 100000;
  if (BaseClassList *bcl = cd->baseClasses())
  {
    BaseClassListIterator bcli(*bcl);
    for (BaseClassDef *bcdi; (bcdi = bcli.current()); ++bcli)
    {
      if (bcdi->classDef == 0) continue;
      int mc = minClassDistanceRec(bcdi->classDef, bcd, level + 1, memo);
      if (mc == -1) return -1;
      if (mc < m) m = mc;
    }
  }
  memo[key] = m;
  return m;
}

const int NO_DISTANCE = 100000;
const int CYCLIC_DISTANCE = -1;

// The fewest inheritance steps from `cd` up to `bcd` (NO_DISTANCE when it is
// no base), or CYCLIC_DISTANCE when a cycle of bases is reached without
// passing `bcd`. Each class is visited once, on a stack of its own, so a
// hierarchy of any depth is measured.
int baseDistance(const ClassDef *cd, const ClassDef *bcd)
{
  const int onPath = -2;
  struct Frame
  {
    const ClassDef *cd;
    BaseClassListIterator it;
    int best;
  };
  std::unordered_map<const ClassDef *, int> dist; // onPath, or the final distance
  std::vector<Frame> stack;
  auto enter = [&](const ClassDef *c) {
    BaseClassList *bcl = c == bcd ? 0 : c->baseClasses();
    if (!bcl)
    {
      dist[c] = c == bcd ? 0 : NO_DISTANCE;
      return;
    }
    dist[c] = onPath;
    stack.push_back(Frame{c, BaseClassListIterator(*bcl), NO_DISTANCE});
  };
  enter(cd);
  while (!stack.empty())
  {
    Frame &f = stack.back();
    BaseClassDef *bcdi = f.it.current();
    if (!bcdi)
    {
      int d = f.best;
      dist[f.cd] = d;
      stack.pop_back();
      if (!stack.empty() && d != NO_DISTANCE) stack.back().best = std::min(stack.back().best, d + 1);
      continue;
    }
    const ClassDef *b = bcdi->classDef;
    if (b == 0)
    {
      ++f.it;
      continue;
    }
    auto known = dist.find(b);
    if (known == dist.end())
    {
      enter(b); // may move `f`; the base is taken again once measured
      continue;
    }
    if (known->second == onPath) return CYCLIC_DISTANCE;
    ++f.it;
    if (known->second != NO_DISTANCE) f.best = std::min(f.best, known->second + 1);
  }
  return dist[cd];
}

} // namespace

bool matchMayEditArguments(const ArgumentList *srcAl, const ArgumentList *dstAl, bool checkCV)
{
  if (srcAl == 0 || dstAl == 0) return false;
  ListShapes shapes = compareListShapes(srcAl, dstAl, checkCV);
  if (shapes != ListShapes::SameLength) return shapes == ListShapes::VoidAgainstEmpty;
  // every position, as if all before it matched
  ArgumentListIterator srcAli(*srcAl);
  ArgumentListIterator dstAli(*dstAl);
  for (Argument *srcA, *dstA; (srcA = srcAli.current()) && (dstA = dstAli.current()); ++srcAli, ++dstAli)
  {
    QCString srcType = srcA->type;
    QCString dstType = dstA->type;
    stripIrrelevantConstVolatile(srcType);
    stripIrrelevantConstVolatile(dstType);
    if (nameEndsType(srcA->name, dstType) || nameEndsType(dstA->name, srcType)) return true;
  }
  return false;
}

void setArgumentListsFrozen(bool frozen)
{
  if (!frozen && g_listsFrozen && Debug::isFlagSet(Debug::Lookup))
  {
    Debug::print(Debug::Lookup, 0,
                 "canonical argument types kept from the building passes: %lu uses, %lu read otherwise from "
                 "the caller's scope\n",
                 g_keptUses, g_keptOtherwise);
  }
  g_listsFrozen = frozen;
  g_frozenCanTypes.clear();
  g_keptUses = g_keptOtherwise = 0;
}

bool argumentListsFrozen() { return g_listsFrozen; }

MatchingPass::MatchingPass() { g_matchingPasses++; }

MatchingPass::~MatchingPass()
{
  if (--g_matchingPasses == 0) g_matchedCanTypes.clear();
}

void appendVoidArgument(ArgumentList *al)
{
  if (g_listsFrozen) return;
  Argument *a = new Argument;
  a->type = "void";
  al->append(a);
  g_argumentEdits++;
}

bool argumentCountsExclude(const ArgumentList *srcAl, const ArgumentList *dstAl, bool checkCV)
{
  return srcAl && dstAl && compareListShapes(srcAl, dstAl, checkCV) == ListShapes::Excluded;
}

bool matchArguments2(Definition *srcScope, FileDef *srcFileScope, ArgumentList *srcAl, Definition *dstScope,
                     FileDef *dstFileScope, ArgumentList *dstAl, bool checkCV)
{
  ASSERT_TEXT(srcScope != 0 && dstScope != 0, "srcScope!=0 && dstScope!=0");
  if (srcAl == 0 || dstAl == 0) return srcAl == dstAl;
  switch (compareListShapes(srcAl, dstAl, checkCV))
  {
  case ListShapes::VoidAgainstEmpty:
    // the empty list gains the void argument too, unless the lists are frozen
    appendVoidArgument(srcAl->count() == 0 ? srcAl : dstAl);
    return true;
  case ListShapes::Excluded:
    return false;
  case ListShapes::SameLength:
    break;
  }
  ArgumentListIterator srcAli(*srcAl);
  ArgumentListIterator dstAli(*dstAl);
  for (Argument *srcA, *dstA; (srcA = srcAli.current()) && (dstA = dstAli.current()); ++srcAli, ++dstAli)
  {
    if (!matchArgument2(srcScope, srcFileScope, srcA, dstScope, dstFileScope, dstA)) return false;
  }
  return true;
}

void mergeArguments(ArgumentList *srcAl, ArgumentList *dstAl, bool forceNameOverwrite)
{
  if (srcAl == 0 || dstAl == 0 || srcAl->count() != dstAl->count()) return;

  ArgumentListIterator srcAli(*srcAl);
  ArgumentListIterator dstAli(*dstAl);
  for (Argument *srcA, *dstA; (srcA = srcAli.current()) && (dstA = dstAli.current()); ++srcAli, ++dstAli)
  {
    QCString srcType = srcA->type;
    QCString srcName = srcA->name;
    QCString dstType = dstA->type;
    QCString dstName = dstA->name;

    if (srcA->defval.isEmpty() && !dstA->defval.isEmpty())
      srcA->defval = dstA->defval;
    else if (!srcA->defval.isEmpty() && dstA->defval.isEmpty())
      dstA->defval = srcA->defval;

    // a qualifier the parser took for the name, as in 'const A *const'
    for (Argument *a : {srcA, dstA})
    {
      if (a->name == "const" || a->name == "volatile")
      {
        a->type += " " + a->name;
        a->name.resize(0);
      }
    }

    if (sameText(srcA->type, dstA->type))
    {
      if (srcA->name.isEmpty() && !dstA->name.isEmpty())
      {
        srcA->type = dstA->type;
        srcA->name = dstA->name;
      }
      else if (!srcA->name.isEmpty() && dstA->name.isEmpty())
      {
        dstA->type = srcA->type;
        dstA->name = srcA->name;
      }
      else if (!srcA->name.isEmpty() && !dstA->name.isEmpty())
      {
        if (forceNameOverwrite)
          srcA->name = dstA->name;
        else if (srcA->docs.isEmpty() && !dstA->docs.isEmpty())
          srcA->name = dstA->name;
        else if (!srcA->docs.isEmpty() && dstA->docs.isEmpty())
          dstA->name = srcA->name;
      }
    }
    else
    {
      srcA->type = srcA->type.stripWhiteSpace();
      dstA->type = dstA->type.stripWhiteSpace();
      if (sameText(srcA->type + " " + srcA->name, dstA->type))
      {
        srcA->type = srcA->type + " " + srcA->name;
        srcA->name = dstA->name;
      }
      else if (sameText(dstA->type + " " + dstA->name, srcA->type))
      {
        dstA->type = dstA->type + " " + dstA->name;
        dstA->name = srcA->name;
      }
      else if (srcA->name.isEmpty() && !dstA->name.isEmpty())
      {
        srcA->name = dstA->name;
      }
      else if (dstA->name.isEmpty() && !srcA->name.isEmpty())
      {
        dstA->name = srcA->name;
      }
    }

    int i1 = srcA->type.find("::");
    int i2 = dstA->type.find("::");
    if (i1 != -1 && i2 == -1 && sameText(srcA->type.mid((uint)i1 + 2), dstA->type))
    {
      dstA->type = srcA->type.left((uint)i1 + 2) + dstA->type;
      dstA->name = srcA->name;
    }
    else if (i1 == -1 && i2 != -1 && sameText(dstA->type.mid((uint)i2 + 2), srcA->type))
    {
      srcA->type = dstA->type.left((uint)i2 + 2) + srcA->type;
      srcA->name = dstA->name;
    }

    if (srcA->docs.isEmpty() && !dstA->docs.isEmpty())
      srcA->docs = dstA->docs;
    else if (dstA->docs.isEmpty() && !srcA->docs.isEmpty())
      dstA->docs = srcA->docs;

    // a canonical type cached for the old type or name no longer holds
    if (!sameText(srcType, srcA->type) || !sameText(srcName, srcA->name)) srcA->canType.resize(0);
    if (!sameText(dstType, dstA->type) || !sameText(dstName, dstA->name)) dstA->canType.resize(0);
  }
}

int minClassDistance(const ClassDef *cd, const ClassDef *bcd, int level)
{
  if (bcd && bcd->categoryOf()) bcd = bcd->categoryOf(); // a category stands for the class it extends
  if (cd == 0 || bcd == 0) return cd == bcd ? level : 100000;
  int d = baseDistance(cd, bcd);
  if (d == CYCLIC_DISTANCE)
  {
    DistanceMemo memo;
    return minClassDistanceRec(cd, bcd, level, memo);
  }
  return d == NO_DISTANCE ? NO_DISTANCE : level + d;
}

unsigned long argumentEditCount() { return g_argumentEdits; }

void countArgumentEdit() { g_argumentEdits++; }
