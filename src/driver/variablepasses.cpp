/*
 * Turns the variable, typedef, property, interface and service entries of the parsed tree into
 * members of classes, namespaces and files. The two variable passes walk the tree and send what
 * they select through addVariable to addVariableEntry, which repairs type, name and args, works
 * out the scope and hands over to addVariableToClass or addVariableToFile. These first look for a
 * matching member and add the documentation to it; otherwise they create one and set the entry's
 * section to EMPTY_SEC, so that a later variable pass skips it. During a pass,
 * ClassMemberIndexScope keeps an index of class members and the last scope's class in shared
 * globals.
 */
#include "driver/variablepasses.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "qregexp.h"
#include "base/debug.h"
#include "base/substitute.h"
#include "config/options.h"
#include "config/message.h"
#include "driver/entrywalk.h"
#include "driver/memberfiling.h"
#include "driver/memberdocs.h"
#include "driver/parsephase.h"
#include "driver/relationpasses.h"
#include "driver/runstate.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/linkify.h"
#include "model/resolve.h"
#include "util/util.h"

namespace
{

const QRegExp &identifier()
{
  static const QRegExp re("[a-z_A-Z][a-z_A-Z0-9]*");
  return re;
}

// Characters that can open a value but not a type: digits, quotes and some operators. They tell a
// constructor argument from a parameter.
const QRegExp &initChars()
{
  static const QRegExp re("[0-9\"'&*!^]+");
  return re;
}

// The match must lie at position 0: "3.0" qualifies, "x3" matches at 1 and does not.
bool startsWithInitChar(const QCString &s) { return !s.isEmpty() && initChars().match(s) == 0; }

// For "(var[10])" this returns "var" with position 1 and length 3. Without an identifier the
// result is empty and the position -1.
QCString firstIdentifier(const QCString &s, int *pos = 0, int *len = 0)
{
  int l = 0;
  int i = s.isEmpty() ? -1 : identifier().match(s, 0, &l);
  if (pos) *pos = i;
  if (len) *len = l;
  return i == -1 ? QCString() : s.mid(i, l);
}

// The class members of a name by class, in the name's order, while the
// variable passes run: a name that many classes share (a property of every
// interface) is then not walked whole for each variable added. The name's
// list grows at its end meanwhile; where it changed otherwise the record is
// built anew.
struct ClassMembersOfName
{
  // How many members of the name are filed in byClass, and the one that was at the end then;
  // together they show whether the list has merely grown.
  uint seen = 0;
  MemberDef *last = 0;
  std::unordered_map<const ClassDef *, std::vector<MemberDef *>> byClass;
};
// Also switches the scope memory in scopeClass. While it is false, addVariableToClass walks the
// name's whole list.
bool g_indexClassMembers = false;
std::unordered_map<const MemberName *, ClassMembersOfName> g_classMembersOfName;

// The class a variable's scope names, and the scope as a class name. The
// variables of a class come one after another with the same scope, so a
// variable pass keeps the answer for the last scope; it reads only the class
// and namespace lists, which grow and are never changed otherwise, so it
// holds while their sizes do.
struct ScopeClass
{
  QCString scope;
  QCString classScope;
  ClassDef *cd = 0;
  // An empty scope is a valid question, so an empty `scope` cannot stand for "nothing remembered
  // yet".
  bool known = false;
  ScopeListsStamp lists;
};

ScopeClass g_scopeClass;

// Sets the index up for the length of one variable pass.
struct ClassMemberIndexScope
{
  // Must not be nested: the end of an inner one would switch the index off for the outer one too.
  ClassMemberIndexScope()
  {
    g_classMembersOfName.clear();
    g_indexClassMembers = true;
    g_scopeClass = ScopeClass();
  }
  ~ClassMemberIndexScope()
  {
    // The records hold bare pointers to names, classes and members and are not kept up to date
    // outside a pass, so they go with it.
    g_indexClassMembers = false;
    g_classMembersOfName.clear();
    g_scopeClass = ScopeClass();
  }
};

// The members of `mn` in class `cd`, in the name's order.
const std::vector<MemberDef *> &classMembersOfName(MemberName *mn, const ClassDef *cd)
{
  ClassMembersOfName &ix = g_classMembersOfName[mn];
  uint count = mn->count();
  // the members added since, taken from the end back; the one before them
  // must be the last one seen
  std::vector<MemberDef *> added;
  MemberNameIterator mni(*mn);
  mni.toLast();
  // With 2 seen and 4 present this takes the fourth and the third member and leaves the iterator
  // on the second, which has to be `last` if the list only grew at its end.
  for (uint i = ix.seen; i < count; i++, --mni) added.push_back(mni.current());
  if (count < ix.seen || (ix.seen > 0 && mni.current() != ix.last))
  {
    // `ix` refers to the record in the map, so the assignment resets it in place. The refill again
    // runs from the end, as the loop below expects.
    ix = ClassMembersOfName();
    added.clear();
    for (mni.toLast(); MemberDef *md = mni.current(); --mni) added.push_back(md);
  }
  // `added` holds the newest member first; walking it in reverse restores the name's order within
  // each class.
  for (auto it = added.rbegin(); it != added.rend(); ++it) ix.byClass[(*it)->getClassDef()].push_back(*it);
  ix.seen = count;
  ix.last = mn->getLast();
  // The result is a reference, so the empty answer has to outlive the call.
  static const std::vector<MemberDef *> none;
  auto found = ix.byClass.find(cd);
  return found != ix.byClass.end() ? found->second : none;
}

bool inlineSimpleStructs() { return options().INLINE_SIMPLE_STRUCTS; }

template <class Fn>
void walkVariables(EntryNav *nav, Fn fn)
{
  // A node comes before its children, and the starting node is passed to `fn` whatever its
  // section. An enum below it is left out together with all it contains.
  fn(nav);
  if (nav->children() == 0) return;
  EntryNavListIterator eli(*nav->children());
  for (EntryNav *child; (child = eli.current()); ++eli)
  {
    if (child->section() != Entry::ENUM_SEC) walkVariables(child, fn);
  }
}

// `int *(var[10]);` arrives as name "int *" and args "(var[10])".
void recoverFromRedundantParentheses(Entry *root)
{
  root->type = root->name;
  int i, l;
  root->name = firstIdentifier(root->args, &i, &l);
  if (i == -1)
  {
    // No identifier was found, so the name is empty by now as well.
    root->args = "";
    return;
  }
  // For "(var[10])" the name ends at 4 and the ')' is at 8, so mid(4, 4) leaves "[10]" as the
  // args. Without a ')' the whole rest is kept.
  int e = root->args.find(')', i + l);
  root->args = e == -1 ? root->args.mid(i + l) : root->args.mid(i + l, e - i - l);
}

// `isFuncPtr` is the position of the pointer's '(' in the type, or -1. What follows the name in
// the source moves from the type to the front of the args, so that type, name and args read
// correctly in a row.
void splitFunctionPointer(Entry *root, int isFuncPtr)
{
  Debug::print(Debug::Variables, 0, "  functionPtr? %s\n", isFuncPtr != -1 ? "yes" : "no");
  if (isFuncPtr != -1)
  {
    int ai = root->type.find('[', isFuncPtr);
    if (ai > isFuncPtr) // an array of function pointers
    {
      // For the type "void (*[4])" with args "(int)", '[' is at 7 of 11 characters: the last 4
      // move over, giving "void (*" and "[4])(int)".
      root->args.prepend(root->type.right(root->type.length() - ai));
      root->type = root->type.left(ai);
    }
    else if (root->type.find(')', isFuncPtr) != -1)
    {
      // "void (*)" with args "(int)" becomes "void (*" and ")(int)", leaving the place after the
      // '*' to the name.
      root->type = root->type.left(root->type.length() - 1);
      root->args.prepend(")");
    }
  }
  else if (root->type.find("typedef ") != -1 && root->type.right(2) == "()")
  {
    // A typedef of a function type: "typedef int ()" becomes "typedef int (" with ")" put before
    // the args.
    root->type = root->type.left(root->type.length() - 1);
    root->args.prepend(")");
  }
}

// The name of a scope that is none.
const QCString g_noScopeName;

// The name of the scope the variable is declared in: a parent's, read in
// place (a scope's name is long, and every variable asks for it).
const QCString &enclosingScopeName(EntryNav *nav, const Entry *root)
{
  // The result refers to a string of the parent node or to g_noScopeName, so it must not be used
  // after that node is gone.
  EntryNav *parent = nav->parent();
  if ((root->spec & Entry::Ivar) && parent && parent->section() == Entry::OBJCIMPL_SEC) return parent->name();
  // Nameless scopes are stepped over. The first ancestor that is no scope ends the search, even if
  // a named scope lies above it.
  for (EntryNav *p = nav->parent(); p && (p->section() & Entry::SCOPE_MASK); p = p->parent())
  {
    if (!p->name().isEmpty()) return p->name();
  }
  return g_noScopeName;
}

MemberType variableKind(Entry *root)
{
  // The text of the type is asked before mtype, so a property or event whose type starts with
  // "typedef " counts as a typedef.
  QCString type = root->type.stripWhiteSpace();
  if (type == "@") return MemberType_EnumValue;
  if (startsWith(type, "typedef ")) return MemberType_Typedef;
  if (startsWith(type, "friend ")) return MemberType_Friend;
  if (root->mtype == Property) return MemberType_Property;
  if (root->mtype == Event) return MemberType_Event;
  return MemberType_Variable;
}

// A member of a tag-less struct is also a member one level up.
MemberDef *addToEnclosingScope(EntryNav *nav, Entry *root, const QCString &scope, const QCString &annScopePrefix,
                               MemberType mtype, const QCString &name, Relationship relation)
{
  // If the anonymous part of "A::@1" is found at 3, left(1) gives "A". A position of 2 or less
  // leaves nothing in front, and the prefix without its closing "::" is used instead.
  int si = findAnonymousScope(scope);
  QCString pScope = scope.left(si > 2 ? si - 2 : 0);
  if (!pScope.isEmpty())
    pScope.prepend(annScopePrefix);
  else if (annScopePrefix.length() > 2)
    pScope = annScopePrefix.left(annScopePrefix.length() - 2);
  // A name starting with '@' marks an anonymous member, which gets no second entry one level up.
  if (!name.isEmpty() && name.at(0) == '@') return 0;
  ClassDef *pcd = pScope.isEmpty() ? 0 : getClass(pScope);
  if (pcd) return addVariableToClass(nav, pcd, mtype, name, TRUE, 0, root->protection, relation);
  // Without an enclosing class a plain variable goes to the file or namespace. Other kinds get no
  // second member, and the caller receives null.
  if (mtype == MemberType_Variable) return addVariableToFile(nav, mtype, pScope, name, TRUE, 0);
  return 0;
}

// The result refers to the one shared record, which a later call may overwrite. A scope without a
// class is remembered too; once a class is added the lists differ and the question is asked again.
const ScopeClass &scopeClass(const QCString &scope)
{
  ScopeClass &last = g_scopeClass;
  ScopeListsStamp lists = ScopeListsStamp::current();
  if (g_indexClassMembers && last.known && last.scope == scope && last.lists.sameClasses(lists) &&
      last.lists.sameNamespaces(lists))
    return last;
  last.scope = scope;
  last.classScope = stripTemplateSpecifiersFromScope(stripAnonymousNamespaceScope(scope), FALSE);
  last.cd = getClass(scope);
  // The scope as written is tried first, then the name without template specifiers and anonymous
  // namespaces, if that is a different one.
  if (last.cd == 0 && last.classScope != scope) last.cd = getClass(last.classScope);
  last.known = true;
  last.lists = lists;
  return last;
}

void addVariableEntry(EntryNav *nav, Entry *root, int isFuncPtr)
{
  Debug::print(
      Debug::Variables, 0, "VARIABLE_SEC: \n  type=`%s' name=`%s' args=`%s' bodyLine=`%d' mGrpId=%d relates=%s\n",
      root->type.data(), root->name.data(), root->args.data(), root->bodyLine, root->mGrpId, root->relates.data());
  // With an empty type, a '*' or '&' in the name means that the reader took the type for the name.
  // Operators are excepted because these characters belong to their names.
  if (root->type.isEmpty() && root->name.find("operator") == -1 &&
      (root->name.find('*') != -1 || root->name.find('&') != -1))
  {
    recoverFromRedundantParentheses(root);
  }
  else
  {
    // -1 from the caller means that no position is known yet, so it is searched for here. An alias
    // is not searched.
    if (isFuncPtr == -1 && !(root->spec & Entry::Alias)) isFuncPtr = findFunctionPtr(root->type, root->lang);
    splitFunctionPointer(root, isFuncPtr);
  }
  QCString name = removeRedundantWhiteSpace(root->name);
  const QCString &enclosing = enclosingScopeName(nav, root);
  if (name.find("::") != -1)
  {
    // A qualified definition such as `int A::count = 0;` is documented
    // through its declaration in the class.
    ClassDef *cd = isFriendCompound(root->type) && !enclosing.isEmpty() ? getClass(enclosing) : 0;
    if (cd) addVariableToClass(nav, cd, MemberType_Friend, name, FALSE, 0, Public, Member);
    return;
  }
  MemberType mtype = variableKind(root);
  Relationship relation = Member;
  QCString relatedScope;
  if (!root->relates.isEmpty())
  {
    relation = root->relatesType == MemberOf ? Foreign : Related;
    // A related class found under the name as given, or one named outside any scope, is used
    // unchanged; otherwise the name is taken relative to the enclosing scope.
    if (getClass(root->relates) || enclosing.isEmpty())
      relatedScope = root->relates;
    else
      relatedScope = mergeScopes(enclosing, root->relates);
  }
  // Binds to one of two strings without a copy; relatedScope is declared outside the branch above
  // so that it lives long enough.
  const QCString &scope = root->relates.isEmpty() ? enclosing : relatedScope;
  const ScopeClass &sc = scopeClass(scope);
  uint classScopeLength = sc.classScope.length();
  // The part stripped from the front: if "@1::A" has the class scope "A", the first 5 - 1 = 4
  // characters give "@1::".
  QCString annScopePrefix =
      scope.length() > classScopeLength ? scope.left(scope.length() - classScopeLength) : QCString();
  // Copied out now, since `sc` refers to the shared record of scopeClass.
  ClassDef *cd = sc.cd;
  if (cd)
  {
    MemberDef *annMember = 0;
    // The member one level up is made first, because the struct's own member is given a pointer to
    // it. When simple structs are shown inline there is none, and annMember stays null.
    if (hasAnonymousScope(scope) && !inlineSimpleStructs())
      annMember = addToEnclosingScope(nav, root, scope, annScopePrefix, mtype, name, relation);
    addVariableToClass(nav, cd, mtype, name, FALSE, annMember, root->protection, relation);
  }
  else if (mtype == MemberType_Friend)
  {
    // A class head the reader could not see (an unexpanded macro, say)
    // leaves its friends at file or namespace scope, where none can be.
    warn(root->fileName, root->startLine, "friend declaration of '%s' outside a class; it is ignored", name.data());
  }
  else if (!name.isEmpty())
  {
    addVariableToFile(nav, mtype, scope, name, FALSE, 0);
  }
}

void dropLeadingStatic(QCString &def)
{
  // Takes off the 7 characters of "static ", at the front only. The member still learns of it
  // through root->stat.
  if (startsWith(def, "static ")) def = def.mid(7);
}

void appendPiece(std::string &text, const QCString &piece)
{
  // An empty piece is skipped, so that its data pointer is not handed to append.
  if (!piece.isEmpty()) text.append(piece.data(), piece.length());
}

// "using N::name = T" for an alias, else the type, the scoped name and args;
// the scope is `scope` and `separator` unless `unscoped`. Put together in one
// buffer: every variable has one.
QCString variableDefinition(Entry *root, bool unscoped, const QCString &scope, const char *separator,
                            const QCString &iface, const QCString &name)
{
  bool alias = (root->spec & Entry::Alias) != 0;
  std::string text;
  // The 16 spare characters cover the fixed parts, at most "using ", "::" and " = ", which make
  // 11.
  text.reserve(root->type.length() + scope.length() + iface.length() + name.length() + root->args.length() + 16);
  if (alias)
    text += "using ";
  else
  {
    appendPiece(text, root->type);
    text += ' ';
  }
  if (!unscoped)
  {
    appendPiece(text, scope);
    text += separator;
  }
  appendPiece(text, iface);
  appendPiece(text, name);
  if (alias)
  {
    text += " = ";
    // An alias's type carries seven leading characters that are not part of the target. A type no
    // longer than that leaves nothing after the '=', and the args are not used.
    if (root->type.length() > 7) text.append(root->type.data() + 7, root->type.length() - 7);
  }
  else
    appendPiece(text, root->args);
  return QCString(text.data(), (uint)text.size());
}

// The settings that class and file variables share. They are made for a new member; a member found
// again gets its documentation through addMemberDocs.
void fillNewVariable(EntryNav *nav, Entry *root, MemberDef *md, bool fromAnnScope, MemberDef *fromAnnMemb)
{
  md->setTagInfo(nav->tagInfo());
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  md->addSectionsToDefinition(root->anchors);
  md->setFromAnonymousScope(fromAnnScope);
  md->setFromAnonymousMember(fromAnnMemb);
  md->setInitializer(root->initializer);
  md->setMaxInitLines(root->initLines);
  md->setMemberGroupId(root->mGrpId);
  md->setMemberSpecifiers(root->spec);
  md->enableCallGraph(root->callGraph);
  md->enableCallerGraph(root->callerGraph);
  md->setLanguage(root->lang);
  md->setId(root->id);
}

bool isSameFileVariable(Entry *root, NamespaceDef *nd, MemberDef *md)
{
  FileDef *mfd = md->getFileDef();
  // Outside a namespace the file must be the same, so equal names in two files remain two
  // variables. Within a namespace the file does not matter here.
  bool sameScope = (nd == 0 && md->getNamespaceDef() == 0 && mfd && mfd->absFilePath() == root->fileName) ||
                   (nd && md->getNamespaceDef() == nd);
  if (!sameScope || md->isDefine() || md->isEnumerate() || mfd == 0) return FALSE;
  // In PHP, assignments to different elements of one array share the name and differ in the args,
  // so they count as separate variables.
  bool phpArrayElement =
      md->getLanguage() == SrcLangExt_PHP && QCString(md->argsString()) != root->args && root->args.find('[') != -1;
  // Statics of one namespace that stand in two files are separate objects despite the shared name
  // and scope.
  bool staticsOfTwoFiles = md->isStatic() && root->stat && mfd->absFilePath() != root->fileName;
  return !phpArrayElement && !staticsOfTwoFiles;
}

// A struct that a typedef hides takes the typedef's name and documentation.
bool hideStructBehindTypedef(Entry *root, const QCString &name)
{
  QCString ttype = root->type;
  // "typedef struct S_t" loses 8 characters, then 7, and leaves "S_t", whose class is looked up. A
  // type that is neither struct nor union is left alone.
  if (startsWith(ttype, "typedef ")) ttype = ttype.mid(8).stripWhiteSpace();
  if (startsWith(ttype, "struct "))
    ttype = ttype.mid(7);
  else if (startsWith(ttype, "union "))
    ttype = ttype.mid(6);
  else
    return FALSE;
  ClassDef *cd = getClass(firstIdentifier(ttype));
  if (cd == 0) return FALSE;
  cd->setClassName(name);
  // The class has just been renamed, so scope names remembered from before must not be used again.
  QualifiedScopeMemo::forget();
  cd->setDocumentation(root->doc, root->docFile, root->docLine);
  cd->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  return TRUE;
}

QCString fileVariableDefinition(Entry *root, NamespaceDef *nd, const QCString &name)
{
  if (nd && !nd->name().isEmpty() && nd->name().at(0) != '@' && !options().HIDE_SCOPE_NAMES)
  {
    QCString prefix = nd->name() + getLanguageSpecificSeparator(nd->getLanguage());
    // The prefix is passed in the place of the interface, directly before the name, with the scope
    // switched off: "int" and "x" in namespace N give "int N::x".
    return root->type.isEmpty() ? prefix + name + root->args
                                : variableDefinition(root, true, QCString(), "", prefix, name);
  }
  // The tests go from special to general: this one comes before the '@' test, and the alias before
  // the plain form, which would print the alias's type whole.
  if (root->type.isEmpty() || root->name.isEmpty()) return name + root->args;
  if (name.at(0) == '@') return root->type; // the dummy variable of an anonymous union
  if (root->spec & Entry::Alias) return "using " + root->name + " = " + root->type.mid(7);
  return root->type + " " + name + root->args;
}

bool hasClassType(Definition *ctx, FileDef *fd, const QCString &type)
{
  // The whole type is tried first, so "vector<int>" can find a specialisation; then the part
  // before the '<' is tried.
  if (getResolvedClass(ctx, fd, type)) return TRUE;
  int i = type.find('<');
  return i != -1 && getResolvedClass(ctx, fd, type.left(i));
}

// true, false, or -1 to go on with the next argument.
int argumentSaysConstructor(Definition *ctx, FileDef *fd, Argument *a)
{
  static const char *const k_builtinWords[] = {"int",    "long",  "float",    "double", "char",
                                               "signed", "const", "unsigned", "void"};
  // A name or a default value is the mark of a parameter, as in `int x`, unless the name itself
  // starts like a value.
  if (!a->name.isEmpty() || !a->defval.isEmpty()) return startsWithInitChar(a->name) ? 1 : 0;
  // A known class, a typedef, or a type ending in '*' or '&' reads as a parameter type, so the
  // declaration is a function.
  if (a->type.isEmpty() || getResolvedClass(ctx, fd, a->type)) return 0;
  if (checkIfTypedef(ctx, fd, a->type)) return 0;
  if (a->type.right(1) == "*" || a->type.right(1) == "&") return 0;
  // In `A a(10)` the reader files "10" as the argument's type; starting with a digit, it can only
  // be a value.
  if (startsWithInitChar(a->type)) return 1;
  QCString resType = resolveTypeDef(ctx, a->type);
  if (resType.isEmpty()) resType = a->type;
  // The first word decides: "unsigned int" gives "unsigned", a built-in type and hence a
  // parameter.
  QCString word = firstIdentifier(resType);
  for (const char *w : k_builtinWords)
  {
    if (word == w) return 0;
  }
  // An unknown word such as `n` may be a variable or a type not seen, so it settles nothing.
  return -1;
}

// Whether the arguments of a function-like declaration read as the
// constructor arguments of a variable of class type.
bool argumentsSayConstructor(Definition *ctx, FileDef *fd, Entry *root)
{
  if (root->argList == 0 || root->argList->count() == 0) return FALSE; // a prototype
  ArgumentListIterator ali(*root->argList);
  for (Argument *a; (a = ali.current()); ++ali)
  {
    int answer = argumentSaysConstructor(ctx, fd, a);
    // The first argument with a clear answer decides. With `n` unknown, `A a(n, 3)` is a
    // constructor call through the 3, and `A a(n, int)` a function through the int.
    if (answer != -1) return answer == 1;
  }
  // No argument looked like a parameter, so unknown names are taken for variables.
  return TRUE;
}

} // namespace

// Returns the position of the '(' that opens a pointer declarator in the type, or -1. `pLength` is
// set on success only, so a caller must not read it after -1.
int findFunctionPtr(const QCString &type, int lang, int *pLength)
{
  if (lang == SrcLangExt_Fortran) return -1;
  // the pointer's declarator opens with a '(': most types hold none
  if (type.find('(') == -1) return -1;
  static const QRegExp re("([^)]*[\\*\\^][^)]*)");
  int bb = type.find('<'), be = type.findRev('>');
  int l = 0;
  // The position found in the masked copy is used as an index into the real type, so the masking
  // must not shift any character.
  int i = type.isEmpty() ? -1 : re.match(maskSpecifierOperands(type), 0, &l);
  if (i == -1 || type.find("operator") != -1) return -1;
  // Outside a typedef, a type containing ")(" does not count as a function pointer.
  if (type.find(")(") != -1 && type.find("typedef ") == -1) return -1;
  // The match lies within template arguments: in "A<int(*)>" the '(' at 5 is between 1 and 8.
  // Without angle brackets both ends are -1 and the test fails.
  if (bb < i && i < be) return -1;
  if (pLength) *pLength = l;
  return i;
}

bool isVarWithConstructor(EntryNav *nav)
{
  // What the navigation node knows comes first: most functions are ruled
  // out without reading their record back from the entry store.
  if (parentSection(nav) == Entry::CLASS_SEC) return FALSE;
  FileDef *fd = nav->fileDef();
  // Judged by the end of the file name alone, so a declaration in a ".h" file counts as a function
  // even if the code is C++.
  if (fd && (fd->name().right(2) == ".c" || fd->name().right(2) == ".h")) return FALSE;
  if (nav->type().isEmpty()) return FALSE;
  Definition *ctx = 0;
  // Looked up among namespaces only; with any other parent the context is null and the types are
  // resolved without one.
  if (nav->parent() && !nav->parent()->name().isEmpty()) ctx = Lumenta::namespaceSDict->find(nav->parent()->name());
  QCString type = nav->type();
  // Works on a copy, so "static const A" is looked up as "A" while the entry keeps its type.
  for (const char *word : {"const", "static", "volatile"}) findAndRemoveWord(type, word);
  if (!hasClassType(ctx, fd, type)) return FALSE;
  bool result = FALSE;
  withEntry(nav, [&](EntryNav *, Entry *root) { result = argumentsSayConstructor(ctx, fd, root); });
  return result;
}

void addVariable(EntryNav *rootNav, int isFuncPtr)
{
  // addVariableToClass and addVariableToFile ask the node for its entry, so they have to run
  // inside this callback.
  withEntry(rootNav, [&](EntryNav *nav, Entry *root) { addVariableEntry(nav, root, isFuncPtr); });
}

void buildTypedefList(EntryNav *rootNav)
{
  // Both objects have to live for the whole walk: one switches the member index on, and their
  // destructors end what they keep.
  ClassMemberIndexScope indexed;
  QualifiedScopeMemo scopes;
  walkVariables(rootNav, [](EntryNav *nav) {
    if (!nav->name().isEmpty() && nav->section() == Entry::VARIABLE_SEC && nav->type().find("typedef ") != -1)
      addVariable(nav, -1);
  });
}

void buildVarList(EntryNav *rootNav)
{
  ClassMemberIndexScope indexed;
  QualifiedScopeMemo scopes;
  walkVariables(rootNav, [](EntryNav *nav) {
    int section = nav->section();
    if (section != Entry::VARIABLE_SEC && section != Entry::FUNCTION_SEC) return;
    // Nameless entries are skipped, as are those whose type is a compound keyword.
    if (nav->name().isEmpty() || isCompoundKeyword(nav->type())) return;
    if (section == Entry::VARIABLE_SEC)
    {
      addVariable(nav, -1);
      return;
    }
    // An entry read as a function may still be a variable: either its type holds a pointer
    // declarator, whose position is passed on to spare a second search, or its arguments read as
    // constructor arguments.
    int i = findFunctionPtr(nav->type(), nav->lang());
    if (i != -1)
      addVariable(nav, i);
    else if (isVarWithConstructor(nav))
      addVariable(nav, -1);
  });
}

MemberDef *addVariableToClass(EntryNav *rootNav, ClassDef *cd, MemberType mtype, const QCString &name,
                              bool fromAnnScope, MemberDef *fromAnnMemb, Protection prot, Relationship related)
{
  Entry *root = rootNav->entry();
  QCString iface = takeExplicitInterface(root);
  SrcLangExt lang = cd->getLanguage();
  const char *scopeSeparator = lang == SrcLangExt_Java || lang == SrcLangExt_CSharp ? "." : "::";
  // Storage for a scope name that has to be put together; declared here so that it outlives the
  // reference below.
  QCString madeScope;
  const QCString &qualScope = qualifiedScopeOf(cd, scopeSeparator, madeScope);
  Debug::print(Debug::Variables, 0, "  class variable:\n    `%s' `%s'::`%s' `%s' prot=`%d ann=%d init=`%s'\n",
               root->type.data(), qualScope.data(), name.data(), root->args.data(), root->protection, fromAnnScope,
               root->initializer.data());
  bool hideScope = options().HIDE_SCOPE_NAMES;
  QCString def;
  if (!root->type.isEmpty())
  {
    // Related members and friends do not belong to the class's scope, so they are written without
    // it: "int count" instead of "int A::count".
    bool unscoped = related != Member || mtype == MemberType_Friend || hideScope;
    def = variableDefinition(root, unscoped, qualScope, scopeSeparator, iface, name);
  }
  else
  {
    def = (hideScope ? QCString() : qualScope + scopeSeparator) + iface + name + root->args;
  }
  dropLeadingStatic(def);

  MemberName *mn = Lumenta::memberNameSDict->find(name);
  if (mn)
  {
    // normalised at the first member of the class: most names are another class's
    QCString type;
    bool typeKnown = false;
    std::vector<MemberDef *> all;
    if (!g_indexClassMembers)
    {
      MemberNameIterator mni(*mn);
      for (MemberDef *md; (md = mni.current()); ++mni) all.push_back(md);
    }
    const std::vector<MemberDef *> &candidates = g_indexClassMembers ? classMembersOfName(mn, cd) : all;
    for (MemberDef *md : candidates)
    {
      // Needed for the unindexed list, which holds the members of other classes too; indexed
      // candidates pass it anyway.
      if (md->getClassDef() != cd) continue;
      if (!typeKnown) type = removeRedundantWhiteSpace(root->type), typeKnown = true;
      // Name, class, type and explicit interface must all agree for a redeclaration. A difference
      // in one of them leads to a new member.
      if (type != md->typeString() || iface != md->explicitInterface()) continue;
      // An Objective-C property that matches an instance variable turns that member into a
      // property instead of adding a second one.
      if (root->lang == SrcLangExt_ObjC && root->mtype == Property && md->memberType() == MemberType_Variable)
      {
        md->setProtection(root->protection);
        cd->reclassifyMember(md, MemberType_Property);
      }
      addMemberDocs(rootNav, md, def, 0, FALSE);
      return md;
    }
  }
  // The last of the template argument lists is the one that goes with the member; the lists before
  // it are not passed on.
  ArgumentList *tArgList = root->tArgLists ? root->tArgLists->getLast() : 0;
  // A property may be virtual, and so overridden; a variable may not.
  Specifier virt = mtype == MemberType_Property ? root->virt : Normal;
  MemberDef *md = new MemberDef(root->fileName, root->startLine, root->startColumn, root->type, name, root->args, 0,
                                prot, virt, root->stat, related, mtype, tArgList, 0);
  md->setMemberClass(cd);
  md->setExplicitInterface(iface);
  // The text is moved out, so `def` must not be read after this.
  md->setDefinition(std::move(def));
  md->setBitfields(root->bitfields);
  md->setBodySegment(root->bodyLine, root->endBodyLine);
  md->setReadAccessor(root->read);
  md->setWriteAccessor(root->write);
  md->setHidden(root->hidden);
  md->setArtificial(root->artificial);
  fillNewVariable(rootNav, root, md, fromAnnScope, fromAnnMemb);
  addMemberToGroups(root, md);
  md->setBodyDef(entryBodyFile(rootNav, root));
  // Added at the end of the name's list, which lets the next classMembersOfName call pick it up
  // without building its record anew.
  appendToMemberName(Lumenta::memberNameSDict, md);
  cd->insertMember(md);
  md->setRefItems(root->sli);
  cd->insertUsedFile(root->fileName);
  rootNav->changeSection(Entry::EMPTY_SEC);
  return md;
}

MemberDef *addVariableToFile(EntryNav *rootNav, MemberType mtype, const QCString &scope, const QCString &name,
                             bool fromAnnScope, MemberDef *fromAnnMemb)
{
  Entry *root = rootNav->entry();
  Debug::print(Debug::Variables, 0,
               "  global variable:\n    type=`%s' scope=`%s' name=`%s' args=`%s' prot=`%d mtype=%d lang=%d\n",
               root->type.data(), scope.data(), name.data(), root->args.data(), root->protection, root->mtype,
               root->lang);
  // When the struct takes over the typedef's name there is no member to return, so callers must
  // expect null, as they must for an anonymous scope below.
  if (mtype == MemberType_Typedef && options().TYPEDEF_HIDES_STRUCT && hideStructBehindTypedef(root, name)) return 0;
  if (hasAnonymousScope(scope)) return 0;
  NamespaceDef *nd = scope.isEmpty() ? 0 : getResolvedNamespace(scope, root->lang);
  QCString def = fileVariableDefinition(root, nd, name);
  dropLeadingStatic(def);

  MemberName *mn = Lumenta::functionNameSDict->find(name);
  if (mn)
  {
    MemberNameIterator mni(*mn);
    for (MemberDef *md; (md = mni.current()); ++mni)
    {
      if (!isSameFileVariable(root, nd, md)) continue;
      Debug::print(Debug::Variables, 0, "    variable already found: scope=%s\n",
                   md->getOuterScope() ? md->getOuterScope()->name().data() : "");
      addMemberDocs(rootNav, md, def, 0, FALSE);
      md->setRefItems(root->sli);
      return md;
    }
  }
  Debug::print(Debug::Variables, 0, "    new variable, nd=%s!\n", nd ? nd->name().data() : "<global>");
  ArgumentList *tArgList = root->tArgLists ? root->tArgLists->getLast() : 0;
  MemberDef *md = new MemberDef(root->fileName, root->startLine, root->startColumn, root->type, name, root->args, 0,
                                Public, Normal, root->stat, Member, mtype, tArgList, 0);
  fillNewVariable(rootNav, root, md, fromAnnScope, fromAnnMemb);
  md->setDefinition(std::move(def));
  md->setExplicitExternal(root->explicitExternal);
  // A declaration marked explicitly external defines nothing here, so it gets no body position and
  // no body file.
  if (!root->explicitExternal)
  {
    md->setBodySegment(root->bodyLine, root->endBodyLine);
    md->setBodyDef(entryBodyFile(rootNav, root));
  }
  addMemberToGroups(root, md);
  md->setRefItems(root->sli);
  // A namespace whose name starts with '@' is anonymous and gets no member; the variable is then
  // listed under its file alone.
  if (nd && !nd->name().isEmpty() && nd->name().at(0) != '@')
  {
    md->setNamespace(nd);
    nd->insertMember(md);
  }
  // A variable of a named namespace is filed here as well, so it belongs to both the namespace and
  // the file.
  FileDef *fd = rootNav->fileDef();
  if (fd)
  {
    md->setFileDef(fd);
    fd->insertMember(md);
  }
  // File and namespace variables go into the function name list, class members into
  // memberNameSDict; the search above has to use the same list.
  appendToMemberName(Lumenta::functionNameSDict, md);
  rootNav->changeSection(Entry::EMPTY_SEC);
  return md;
}

void addInterfaceOrServiceToServiceOrSingleton(EntryNav *rootNav, ClassDef *cd, const QCString &rname)
{
  Entry *root = rootNav->entry();
  // Read now, because the section is overwritten with EMPTY_SEC further down.
  MemberType type = rootNav->section() == Entry::EXPORTED_INTERFACE_SEC ? MemberType_Interface : MemberType_Service;
  MemberDef *md = new MemberDef(root->fileName, root->startLine, root->startColumn, root->type, rname, "", "",
                                root->protection, root->virt, root->stat, Member, type, 0, root->argList);
  md->setTagInfo(rootNav->tagInfo());
  md->setMemberClass(cd);
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setDocsForDefinition(FALSE);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  md->setBodySegment(root->bodyLine, root->endBodyLine);
  md->setMemberSpecifiers(root->spec);
  md->setMemberGroupId(root->mGrpId);
  md->setTypeConstraints(root->typeConstr);
  md->setLanguage(root->lang);
  md->setBodyDef(entryBodyFile(rootNav, root));
  md->setFileDef(rootNav->fileDef());
  md->addSectionsToDefinition(root->anchors);
  QCString def = root->type + " " + rname;
  md->setDefinition(def);
  md->enableCallGraph(root->callGraph);
  md->enableCallerGraph(root->callerGraph);
  appendToMemberName(Lumenta::memberNameSDict, md);
  cd->insertMember(md);
  // Drawn as a base in the diagrams; an optional interface dashed.
  BaseInfo base(rname, (root->spec & Entry::Optional) ? Protected : Public, Normal);
  // A documented class is looked for first; the second call accepts an undocumented one when the
  // first found none.
  if (!findClassRelation(rootNav, cd, cd, &base, 0, DocumentedOnly, TRUE))
    findClassRelation(rootNav, cd, cd, &base, 0, Undocumented, TRUE);
  cd->insertUsedFile(root->fileName);
  addMemberToGroups(root, md);
  rootNav->changeSection(Entry::EMPTY_SEC);
  md->setRefItems(root->sli);
  Debug::print(Debug::Functions, 0, "  Interface Member:\n    `%s' `%s' proto=%d\n    def=`%s'\n", root->type.data(),
               rname.data(), root->proto, def.data());
}

void buildInterfaceAndServiceList(EntryNav *rootNav)
{
  int sec = rootNav->section();
  if (sec == Entry::EXPORTED_INTERFACE_SEC || sec == Entry::INCLUDED_SERVICE_SEC)
  {
    withEntry(rootNav, [](EntryNav *nav, Entry *root) {
      Debug::print(Debug::Functions, 0,
                   "EXPORTED_INTERFACE_SEC:\n  `%s' `%s'::`%s' `%s' relates=`%s' relatesType=`%d' file=`%s' "
                   "line=`%d' bodyLine=`%d' #tArgLists=%d mGrpId=%d spec=%lld proto=%d docFile=%s\n",
                   root->type.data(), nav->parent() ? nav->parent()->name().data() : "", root->name.data(),
                   root->args.data(), root->relates.data(), root->relatesType, root->fileName.data(), root->startLine,
                   root->bodyLine, root->tArgLists ? (int)root->tArgLists->count() : -1, root->mGrpId,
                   (long long)root->spec, root->proto, root->docFile.data());
      QCString rname = removeRedundantWhiteSpace(root->name);
      if (rname.isEmpty())
      {
        warn(root->fileName, root->startLine, "Illegal member name found.");
        // Leaves the callback only; the children of this node are still visited below.
        return;
      }
      // Without a parent there is no class, and the entry ends in the warning below.
      ClassDef *cd = nav->parent() ? getClass(nav->parent()->name()) : 0;
      if (cd && (cd->compoundType() == ClassDef::Interface || cd->compoundType() == ClassDef::Service ||
                 cd->compoundType() == ClassDef::Singleton))
        addInterfaceOrServiceToServiceOrSingleton(nav, cd, rname);
      else
        warn(root->fileName, root->startLine, "%s is not inside an interface, service or singleton and is ignored.",
             rname.data());
    });
  }
  SrcLangExt lang = rootNav->lang();
  // A language other than IDL ends the descent here. An unknown one has to pass, or IDL entries
  // below a node without a language would be missed.
  if ((lang != SrcLangExt_Unknown && lang != SrcLangExt_IDL) || rootNav->children() == 0) return;
  EntryNavListIterator eli(*rootNav->children());
  for (EntryNav *child; (child = eli.current()); ++eli) buildInterfaceAndServiceList(child);
}
