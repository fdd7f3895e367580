// What the member passes share: filing a member under its name, and the
// declaration types they treat alike.
#ifndef DRIVER_MEMBERFILING_H
#define DRIVER_MEMBERFILING_H

#include "qcstring.h"
#include "driver/runstate.h"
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

#endif
