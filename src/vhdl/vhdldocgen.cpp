/*
 * Resolves VHDL names to the class and member definitions in the registry, sorts words into
 * highlighting classes, and offers small text helpers for the VHDL output. A member lookup goes
 * through the unit itself, then the unit that encloses it, then the packages its use clauses bring
 * in. Class and member lookups share lazily built indexes held at file level; these keep plain
 * pointers into the registry and own none of the definitions. The word dictionaries stay empty
 * until init has run, so it must come before findKeyWord.
 */
#include "vhdl/vhdldocgen.h"

#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/message.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "output/outputlist.h"
#include "vhdl/vhdltokens.h"

namespace
{

const char *const k_stdTypes[] = {"natural",   "unsigned",         "signed",    "string",     "boolean",
                                  "bit",       "bit_vector",       "character", "std_ulogic", "std_ulogic_vector",
                                  "std_logic", "std_logic_vector", "integer",   "real",       "float",
                                  "ufixed",    "sfixed",           "time"};
const char *const k_operators[] = {"abs", "and", "or", "not", "mod", "xor", "rem", "xnor", "ror", "rol", "sla", "sll"};

// Created case-insensitive and with copied keys. The number is the order in which findKeyWord asks
// them: reserved words, then standard types, then operators.
QDict<QCString> g_vhdlKeyDict0(17, FALSE, TRUE);
QDict<QCString> g_vhdlKeyDict1(17, FALSE, TRUE);
QDict<QCString> g_vhdlKeyDict2(17, FALSE, TRUE);

int g_recordCounter = 0;
int g_processCounter = 0;

// Auto-delete makes the dictionary the owner of the strings allocated here. The count is in
// elements, not bytes, so callers divide the array size by the size of one entry.
void fillDict(QDict<QCString> &dict, const char *const *words, size_t count)
{
  dict.setAutoDelete(TRUE);
  for (size_t i = 0; i < count; i++) dict.insert(words[i], new QCString(words[i]));
}

// Indexes of the class registry for the lookups, rebuilt when the registry's
// size changed since they were made.
struct LookupIndexes
{
  // Tells an index that was never built from one built for an empty registry, since both have a
  // count of 0.
  bool valid = false;
  uint count = 0;
  // Lower-case name to the first class of that name in registry order.
  std::unordered_map<std::string, ClassDef *> byLowerName;
  // Unit name to the package names of its use clauses, followed
  // transitively, in the order the package set visits them.
  std::map<std::string, std::vector<QCString>> packages;
};
LookupIndexes g_indexes;

// Lower-case name index of one member list. The count and first member recorded at build time are
// what findMemberDef compares to decide whether the index still fits the list.
struct MemberIndex
{
  uint count = 0;
  const MemberDef *first = 0;
  std::unordered_map<std::string, MemberDef *> byLowerName;
};
// Keyed by the address of the list, so entries have to go when lists are destroyed;
// resetLookupIndexes does that.
std::unordered_map<const MemberList *, MemberIndex> g_memberIndexes;

std::string lowerKey(const QCString &name)
{
  std::string k = name.data() ? name.data() : "";
  // The cast matters: tolower is undefined for negative values, which a plain char above 127 can
  // have.
  for (char &c : k) c = (char)tolower((unsigned char)c);
  return k;
}

// Returns the shared index, remade first if the number of registered classes differs. The package
// sets are cleared along with the names because they derive from the same registry; findMember
// refills them on demand. Without a registry the result is a valid, empty index.
LookupIndexes &indexes()
{
  uint count = Lumenta::classSDict ? Lumenta::classSDict->count() : 0;
  if (g_indexes.valid && g_indexes.count == count) return g_indexes;
  g_indexes.byLowerName.clear();
  g_indexes.packages.clear();
  g_indexes.count = count;
  g_indexes.valid = true;
  if (!Lumenta::classSDict) return g_indexes;
  ClassSDict::Iterator cli(*Lumenta::classSDict);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
  {
    std::string key = QCString(cd->name()).lower().data() ? QCString(cd->name()).lower().data() : "";
    // emplace leaves an existing key alone, so of two classes differing only in case the earlier
    // one in the registry is kept.
    g_indexes.byLowerName.emplace(key, cd);
  }
  return g_indexes;
}

// The unit that holds an architecture or package body: its outer scope,
// found as written, upper-cased or lower-cased.
ClassDef *outerUnit(ClassDef *cd)
{
  // For VHDL classes the protection value carries the kind of design unit, hence the cast before
  // comparing with the unit constants.
  int prot = (int)cd->protection();
  if (prot != VhdlDocGen::ARCHITECTURE_UNIT && prot != VhdlDocGen::PACKAGE_BODY_UNIT) return 0;
  Definition *outer = cd->getOuterScope();
  if (!outer) return 0;
  QCString name = outer->name();
  ClassDef *unit = VhdlDocGen::getClass(name);
  if (!unit) unit = VhdlDocGen::getClass(name.upper());
  if (!unit) unit = VhdlDocGen::getClass(name.lower());
  return unit;
}

// Variable members are searched before methods, so a name present in both lists resolves to the
// variable member.
MemberDef *findInUnit(ClassDef *cd, const QCString &memName)
{
  MemberDef *md = VhdlDocGen::findMemberDef(cd, memName, MemberListType_variableMembers);
  if (!md) md = VhdlDocGen::findMemberDef(cd, memName, MemberListType_pubMethods);
  return md;
}

// The pieces of `text` between the characters `isSep` accepts, empty
// pieces dropped.
template <class F>
std::vector<QCString> splitPieces(const char *text, F isSep)
{
  std::vector<QCString> pieces;
  std::string piece;
  // The loop has no end condition because the terminating NUL must also enter the body: it flushes
  // the last piece before the break. "work.pkg.all" split at dots gives "work", "pkg" and "all";
  // "cpu::rtl" split at colons gives just "cpu" and "rtl".
  for (const char *p = text ? text : "";; p++)
  {
    if (*p == '\0' || isSep((unsigned char)*p))
    {
      if (!piece.empty()) pieces.push_back(QCString(piece.c_str()));
      piece.clear();
      if (*p == '\0') break;
    }
    else
    {
      piece += *p;
    }
  }
  return pieces;
}

QCString trimmed(const QCString &s) { return s.stripWhiteSpace(); }

// Takes its argument by value, since deleteAllChars edits in place and the caller's string must
// stay as it is.
QCString withoutBlanks(QCString s)
{
  VhdlDocGen::deleteAllChars(s, ' ');
  return s;
}

// Returns 1 or 0 so that findFunction can add it to its mismatch count. Case matters here, unlike
// in compareString, and null equals empty.
int textDiffers(const QCString &a, const QCString &b)
{
  return qstrcmp(a.data() ? a.data() : "", b.data() ? b.data() : "") != 0 ? 1 : 0;
}

} // namespace

void VhdlDocGen::init()
{
  // Placed before the guard, so the hooks are installed on every call while the dictionaries are
  // filled only on the first.
  installFlowHooks();
  static bool done = false;
  if (done) return;
  done = true;
  g_vhdlKeyDict0.setAutoDelete(TRUE);
  // The table has no length; the row with token -1 ends the walk and is not inserted itself.
  for (const VhdlKeywordRow *row = vhdlReservedWords; row->token != -1; row++)
    g_vhdlKeyDict0.insert(row->word, new QCString(row->word));
  fillDict(g_vhdlKeyDict1, k_stdTypes, sizeof(k_stdTypes) / sizeof(k_stdTypes[0]));
  fillDict(g_vhdlKeyDict2, k_operators, sizeof(k_operators) / sizeof(k_operators[0]));
}

// Returns the style class for a word in any case, or 0 for an ordinary word. The result points to
// a static string, so callers must not delete it. A word found in several dictionaries gets the
// class of the first one asked.
const QCString *VhdlDocGen::findKeyWord(const QCString &word)
{
  static const QCString g_vhdlkeyword("vhdlkeyword");
  static const QCString g_vhdltype("comment");
  static const QCString g_vhdllogic("vhdllogic");
  if (word.isEmpty()) return 0;
  QCString w = word.lower();
  if (g_vhdlKeyDict0.find(w)) return &g_vhdlkeyword;
  if (g_vhdlKeyDict1.find(w)) return &g_vhdltype;
  if (g_vhdlKeyDict2.find(w)) return &g_vhdllogic;
  return 0;
}

ClassDef *VhdlDocGen::getClass(const char *name)
{
  if (!name || !*name || !Lumenta::classSDict) return 0;
  QCString key = QCString(name).stripWhiteSpace();
  if (key.isEmpty()) return 0;
  // A listing names a unit as its text writes it, in any case.
  ClassDef *cd = Lumenta::classSDict->find(key);
  // The spelling as written has priority; the index by lower-case name is only the fallback.
  return cd ? cd : findVhdlClass(key);
}

// Looks only at the language, the unit kind and the form of the name. It does not search for the
// entity, so the caller must already know that it is absent. For "cpu::rtl" the separator is at 3,
// giving architecture "rtl" and entity "cpu". Returns true if it warned.
bool VhdlDocGen::warnEntityNotRead(const ClassDef *cd)
{
  if (cd->getLanguage() != SrcLangExt_VHDL || (int)cd->protection() != ARCHITECTURE_UNIT) return false;
  QCString name = cd->name();
  int sep = name.findRev("::");
  if (sep <= 0) return false;
  warn(cd->getDefFileName(), cd->getDefLine(), "architecture %s is of entity %s, which no input file declares; it is documented alone",
       name.mid((size_t)sep + 2).data(), name.left((size_t)sep).data());
  return true;
}

ClassDef *VhdlDocGen::getPackageName(const QCString &name) { return getClass(name); }

MemberDef *VhdlDocGen::findMemberDef(ClassDef *cd, const QCString &key, MemberListType type)
{
  if (!cd) return 0;
  MemberList *ml = cd->getMemberList(type);
  if (!ml || ml->count() == 0) return 0;
  // Declaration lines look up every word they write: an index of the
  // list by lower-case name (the first member of a name wins, as a walk
  // of the list finds it), made again when the list changed.
  MemberIndex &mi = g_memberIndexes[ml];
  // A freshly created entry has count 0 while the list is known to be non-empty here, so the first
  // lookup fills it too.
  if (mi.count != ml->count() || mi.first != ml->getFirst())
  {
    mi.byLowerName.clear();
    mi.count = ml->count();
    mi.first = ml->getFirst();
    MemberListIterator mli(*ml);
    for (MemberDef *md; (md = mli.current()); ++mli) mi.byLowerName.emplace(lowerKey(md->name()), md);
  }
  auto it = mi.byLowerName.find(lowerKey(key));
  return it == mi.byLowerName.end() ? 0 : it->second;
}

// Adds the packages used by className, directly or through other packages, to qdict. The
// dictionary is both the result and the record of visited packages. Strings are allocated here, so
// the caller should turn on auto-delete.
void VhdlDocGen::findAllPackages(const QCString &className, QDict<QCString> &qdict)
{
  ClassDef *cd = getClass(className);
  if (!cd) return;
  MemberList *mem = cd->getMemberList(MemberListType_variableMembers);
  if (!mem) return;
  MemberListIterator fmni(*mem);
  for (MemberDef *md; (md = fmni.current()); ++fmni)
  {
    if (!isPackage(md)) continue;
    // A use clause names its package after the library, as in
    // "work.pkg.all" or "mylib.pkg"; VHDL names ignore case.
    ClassDef *cd1 = 0;
    std::vector<QCString> pieces = splitPieces(md->name(), [](unsigned char c) { return c == '.'; });
    // The full name is tried first, then the second piece: "work.pkg.all" yields the candidates
    // "work.pkg.all" and "pkg".
    std::vector<QCString> candidates{md->name()};
    if (pieces.size() > 1) candidates.push_back(pieces[1]);
    for (const QCString &name : candidates)
    {
      cd1 = getPackageName(name);
      if (!cd1) cd1 = findVhdlClass(name);
      // Requiring a package keeps an entity or other unit of the same name from being followed.
      if (cd1 && (int)cd1->protection() == PACKAGE_UNIT) break;
      cd1 = 0;
    }
    if (cd1 && qdict.find(cd1->name()) == 0)
    {
      // Must happen before the recursion: two packages that use each other would otherwise recurse
      // without end.
      qdict.insert(cd1->name(), new QCString(cd1->name()));
      findAllPackages(cd1->className(), qdict);
    }
  }
}

// The nearest declaration wins: own unit, enclosing unit, then packages in the order of the cached
// set. Returns 0 if none of them has the name.
MemberDef *VhdlDocGen::findMember(const QCString &className, const QCString &memName)
{
  ClassDef *cd = getClass(className);
  if (!cd) return 0;
  if (MemberDef *md = findInUnit(cd, memName)) return md;
  ClassDef *outer = outerUnit(cd);
  if (outer)
  {
    if (MemberDef *md = findInUnit(outer, memName)) return md;
  }
  // The package set depends only on the registry, so it is made once per
  // unit name rather than for every word looked up.
  LookupIndexes &ix = indexes();
  std::string key = className.data() ? className.data() : "";
  auto it = ix.packages.find(key);
  if (it == ix.packages.end())
  {
    QDict<QCString> packages(17, FALSE, TRUE);
    packages.setAutoDelete(TRUE);
    findAllPackages(className, packages);
    if (outer) findAllPackages(outer->className(), packages);
    // The names are copied because the dictionary deletes its strings on leaving this block. An
    // empty result is cached as well, so a unit without packages is not searched again.
    std::vector<QCString> names;
    QDictIterator<QCString> pi(packages);
    for (QCString *s; (s = pi.current()); ++pi) names.push_back(*s);
    it = ix.packages.emplace(key, names).first;
  }
  // The copy is deliberate: the retries below assign to name, and the cached list must keep its
  // spelling.
  for (QCString name : it->second)
  {
    ClassDef *pkg = getPackageName(name);
    if (!pkg) pkg = getPackageName(name = name.upper());
    if (!pkg) pkg = getPackageName(name = name.lower());
    if (!pkg) continue;
    if (MemberDef *md = findInUnit(pkg, memName)) return md;
  }
  return 0;
}

// Picks a function or procedure of the package by name, ignoring case. A member without an
// argument list matches on the name alone. For lists of equal length, parameters are compared by
// position on type and attrib, and one difference moves the search to the next member. Parameter
// names play no part.
MemberDef *VhdlDocGen::findFunction(const QList<Argument> &ql, const QCString &funcname, const QCString &package, bool)
{
  ClassDef *cd = getClass(package);
  if (!cd) return 0;
  MemberList *mlist = cd->getMemberList(MemberListType_pubMethods);
  if (!mlist) return 0;
  MemberListIterator fmni(*mlist);
  for (MemberDef *mdef; (mdef = fmni.current()); ++fmni)
  {
    if (!isProcedure(mdef) && !isVhdlFunction(mdef)) continue;
    if (compareString(funcname, mdef->name()) != 0) continue;
    ArgumentList *alp = mdef->argumentList();
    if (!alp) return mdef;
    if (alp->count() != ql.count()) return mdef;
    ArgumentListIterator ali(*alp);
    QListIterator<Argument> ali1(ql);
    int mismatches = 0;
    for (Argument *arg; (arg = ali.current()); ++ali, ++ali1)
    {
      Argument *arg1 = ali1.current();
      if (!arg1) break;
      mismatches += compareString(arg->type, arg1->type) != 0 ? 1 : 0;
      mismatches += textDiffers(withoutBlanks(arg->type), withoutBlanks(arg1->type));
      mismatches += textDiffers(withoutBlanks(arg->attrib), withoutBlanks(arg1->attrib));
    }
    if (mismatches == 0) return mdef;
  }
  return 0;
}

// getClass falls back on this lookup, so it must not call getClass in turn.
ClassDef *VhdlDocGen::findVhdlClass(const char *className)
{
  if (!className) return 0;
  LookupIndexes &ix = indexes();
  auto it = ix.byLowerName.find(QCString(className).lower().data() ? QCString(className).lower().data() : "");
  return it == ix.byLowerName.end() ? 0 : it->second;
}

// Returns the first class in registry order whose name starts with the name of cd followed by a
// colon part, as "cpu::rtl" does for "cpu". The comparison is case-sensitive.
ClassDef *VhdlDocGen::findArchitecture(const ClassDef *cd)
{
  if (!cd || !Lumenta::classSDict) return 0;
  QCString nn = cd->name();
  ClassSDict::Iterator cli(*Lumenta::classSDict);
  for (ClassDef *citer; (citer = cli.current()); ++cli)
  {
    QCString jj = citer->name();
    std::vector<QCString> ql = splitPieces(jj, [](int ch) { return ch == ':'; });
    if (ql.size() > 1 && ql[0] == nn) return citer;
  }
  return 0;
}

// Each match goes to the front, so the list ends up in reverse registry order. The strings are
// newly allocated and pass to the list's owner.
void VhdlDocGen::findAllArchitectures(QList<QCString> &qll, const ClassDef *cd)
{
  if (!cd || !Lumenta::classSDict) return;
  // an architecture is registered as entity "::" architecture
  ClassSDict::Iterator cli(*Lumenta::classSDict);
  for (ClassDef *citer; (citer = cli.current()); ++cli)
  {
    QCString jj = citer->name();
    int i = jj.find("::");
    if (cd == citer || i <= 0) continue;
    if ((int)citer->protection() != ARCHITECTURE_UNIT) continue;
    if (qstricmp(cd->name(), jj.left(i)) == 0) qll.insert(0, new QCString(jj));
  }
}

// The index counts from 0 over non-empty words, so for "a :: b" index 1 gives "b". An index out of
// range gives an empty string.
QCString VhdlDocGen::getIndexWord(const char *c, int index)
{
  std::vector<QCString> ql = splitPieces(c, [](int ch) { return isspace(ch) || ch == ':' || ch == '|'; });
  if (index < 0 || (size_t)index >= ql.size()) return "";
  return ql[index];
}

// Removes just the last occurrence of c and reports whether there was one; otherwise s is
// unchanged.
bool VhdlDocGen::deleteCharRev(QCString &s, char c)
{
  int index = s.findRev(c, -1, TRUE);
  if (index < 0) return false;
  s = s.remove(index, 1);
  return true;
}

void VhdlDocGen::deleteAllChars(QCString &s, char c)
{
  int index = s.findRev(c, -1, TRUE);
  while (index > -1)
  {
    s = s.remove(index, 1);
    index = s.findRev(c, -1, TRUE);
  }
}

void VhdlDocGen::prepareComment(QCString &qcs)
{
  const char *s = "--!";
  int index = 0;
  while (TRUE)
  {
    // Each search restarts at 0 because a removal can join the text around it into a new marker:
    // "----!!" becomes "--!", which the next turn removes.
    index = qcs.find(s, 0, TRUE);
    if (index < 0) break;
    qcs = qcs.remove(index, qstrlen(s));
  }
  qcs = qcs.stripWhiteSpace();
}

QCString VhdlDocGen::getRecordNumber()
{
  QCString s;
  s.sprintf("%d", g_recordCounter++);
  return s;
}

QCString VhdlDocGen::getProcessNumber()
{
  QCString s;
  s.sprintf("PROCESS_%d", g_processCounter++);
  return s;
}

// Drops the first six characters, then undoes the escapes in the rest: "cpu_1_1rtl" becomes
// "cpu:_1rtl" and then "cpu::rtl", while "a__b" becomes "a_b". Double underscores go first. Either
// loop stops when its first match is at position 0.
QCString VhdlDocGen::convertFileNameToClassName(QCString name)
{
  QCString n = name.remove(0, 6);
  int i = 0;
  while ((i = n.find("__")) > 0) n = n.remove(i, 1);
  while ((i = n.find("_1")) > 0) n = n.replace(i, 2, ":");
  return n;
}

void VhdlDocGen::writeLink(const MemberDef *mdef, OutputList &ol)
{
  ol.writeObjectLink(mdef->getReference(), mdef->getOutputFileBase(), mdef->anchor(), mdef->name());
}

void VhdlDocGen::startFonts(const QCString &q, const char *keyword, OutputList &ol)
{
  ol.startFontClass(keyword);
  ol.docify(q.data());
  ol.endFontClass();
}

// Returns the part before the first c and leaves the remainder in str: "a:b:c" gives "a" and
// leaves "b:c". If c is absent or comes first, the whole string is returned and str keeps its
// value, so a loop cannot wait for str to become empty.
QCString VhdlDocGen::splitString(QCString &str, char c)
{
  int i = str.find(c);
  if (i <= 0) return str;
  QCString n = str.left(i);
  str = str.mid(i + 1);
  return n;
}

// Returns 0 for equal texts, ignoring case and surrounding blanks; null counts as empty.
int VhdlDocGen::compareString(const QCString &s1, const QCString &s2)
{
  QCString str1 = trimmed(s1);
  QCString str2 = trimmed(s2);
  return qstricmp(str1.data() ? str1.data() : "", str2.data() ? str2.data() : "");
}

// Needed when classes or member lists are freed or replaced, since the indexes hold raw pointers
// and by themselves notice only a changed count or first member.
void VhdlDocGen::resetLookupIndexes()
{
  g_indexes = LookupIndexes();
  g_memberIndexes.clear();
}

// Numbering starts again at 0, so record numbers and PROCESS_ names handed out earlier will occur
// again.
void VhdlDocGen::resetCounters()
{
  g_recordCounter = 0;
  g_processCounter = 0;
}

// Expanded from the reserved word list, using the word and number of each entry and ignoring the
// name. The closing row must stay last, and no other row may carry -1, because init stops at the
// first one.
const VhdlKeywordRow vhdlReservedWords[] = {
#define VHDL_KEYWORD_ROW(word, name, number) {word, number},
    VHDL_RESERVED_WORDS(VHDL_KEYWORD_ROW)
#undef VHDL_KEYWORD_ROW
        {"zz", -1}};
