// What the member passes share: filing a member under its name, and the
// declaration types they treat alike.
#ifndef DRIVER_MEMBERFILING_H
#define DRIVER_MEMBERFILING_H

#include "qcstring.h"
#include "driver/runstate.h"
#include "model/entry.h"
#include "model/memberdef.h"
#include "model/membername.h"

//! Appends `md` to the set `name` of `dict`, making the set when absent.
inline void appendToMemberName(MemberNameSDict *dict, const QCString &name, MemberDef *md)
{
  MemberName *mn = dict->find(name);
  if (mn == 0)
  {
    mn = new MemberName(name);
    dict->append(name, mn);
  }
  mn->append(md);
}

//! The same under the member's own name.
inline void appendToMemberName(MemberNameSDict *dict, MemberDef *md) { appendToMemberName(dict, md->name(), md); }

//! "friend class", "friend struct" or "friend union".
inline bool isFriendCompound(const QCString &type)
{
  return type == "friend class" || type == "friend struct" || type == "friend union";
}

//! A type that is only a compound keyword ("class", "template struct", ...).
inline bool isCompoundKeyword(const QCString &type) { return !type.isEmpty() && g_compoundKeywordDict.find(type) != 0; }

//! C#: takes the interface of an explicit implementation off the end of the
//! type and returns it with its dot ("I." of "void I.F()", "IList<T>." of
//! "T IList<T>.this[int i]"); the scanner leaves it there as it leaves the
//! qualifier of a dotted type. Empty, and the type unchanged, otherwise.
inline QCString takeExplicitInterface(Entry *root)
{
  QCString &type = root->type;
  int len = (int)type.length();
  if (root->lang != SrcLangExt_CSharp || len < 2 || type.at(len - 1) != '.') return QCString();
  int depth = 0, i = len - 1;
  for (; i >= 0; i--)
  {
    char c = type.at(i);
    if (c == '>' || c == ')' || c == ']')
      depth++;
    else if (c == '<' || c == '(' || c == '[')
      depth--;
    else if (depth == 0 && (c == ' ' || c == '\t' || c == '\n'))
      break;
  }
  QCString iface = type.mid(i + 1);
  type = type.left(i + 1).stripWhiteSpace();
  return iface;
}

#endif
