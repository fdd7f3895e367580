// What the member passes share: filing a member under its name, and the
// declaration types they treat alike.
#ifndef DRIVER_MEMBERFILING_H
#define DRIVER_MEMBERFILING_H

#include "qcstring.h"
#include "base/substitute.h"
#include "driver/runstate.h"
#include "model/classdef.h"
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

//! Whether `s` starts with `prefix`, told without making its left part.
inline bool startsWith(const QCString &s, const char *prefix)
{
  return qstrncmp(s.data(), prefix, qstrlen(prefix)) == 0;
}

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

//! While one lives, qualifiedScopeOf() keeps the qualified name with
//! template parameters of the class it was last asked for: the members of a
//! class come one after another, and the passes that keep one move no class
//! into another scope and change no template parameters. A pass that
//! renames a class calls forget().
class QualifiedScopeMemo
{
public:
  QualifiedScopeMemo() : m_outer(s_current) { s_current = this; }
  ~QualifiedScopeMemo() { s_current = m_outer; }
  QualifiedScopeMemo(const QualifiedScopeMemo &) = delete;
  QualifiedScopeMemo &operator=(const QualifiedScopeMemo &) = delete;
  //! The name, read in place from the memo while one lives, else made in
  //! `made`.
  static const QCString &of(const ClassDef *cd, QCString &made)
  {
    QualifiedScopeMemo *m = s_current;
    if (m == 0) return made = cd->qualifiedNameWithTemplateParameters();
    if (m->m_class != cd)
    {
      m->m_name = cd->qualifiedNameWithTemplateParameters();
      m->m_class = cd;
    }
    return m->m_name;
  }
  static void forget()
  {
    for (QualifiedScopeMemo *m = s_current; m; m = m->m_outer) m->m_class = 0;
  }

private:
  QualifiedScopeMemo *m_outer;
  const ClassDef *m_class = 0;
  QCString m_name;
  static inline QualifiedScopeMemo *s_current = nullptr;
};

//! The qualified name with template parameters of `cd`, with `separator`
//! for each "::" of it: read in place where the separator is "::" (most
//! members' scopes are long), else made in `made`. Holds until the next
//! member is filed.
inline const QCString &qualifiedScopeOf(const ClassDef *cd, const char *separator, QCString &made)
{
  const QCString &scope = QualifiedScopeMemo::of(cd, made);
  if (qstrcmp(separator, "::") == 0) return scope;
  made = substitute(scope, "::", separator);
  return made;
}

#endif
