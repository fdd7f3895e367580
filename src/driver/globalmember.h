// Documentation for file and namespace members, the class a definition's
// scope names, and the renaming of template parameters between a class
// declaration and an out-of-class member definition.
#ifndef DRIVER_GLOBALMEMBER_H
#define DRIVER_GLOBALMEMBER_H

#include <memory>
#include <string>

#include "qcstring.h"
#include "qlist.h"

class ArgumentList;
class ClassDef;
class Entry;
class EntryNav;
class FileDef;
class MemberDef;
class NamespaceDef;

//! Gives the loaded entry of `rootNav` to the file or namespace member
//! `name` it documents; false only for a name that cannot be a file member
//! (empty or qualified). `args` is not used.
bool findGlobalMember(EntryNav *rootNav, const QCString &namespaceName, const char *type, const char *name,
                      const char *tempArg, const char *args, const char *decl);
ClassDef *findClassDefinition(FileDef *fd, NamespaceDef *nd, const char *scopeName);
//! A member's type without the words that only its declaration in the
//! class may carry ("static", "virtual", ...) or that either side may leave
//! out ("inline", "constexpr"): an out-of-class definition of a template
//! member is compared by what remains.
QCString withoutDeclarationSpecifiers(QCString type);
//! The same for comparing the return types of a declaration and its
//! definition, without the words that name macros too ("API_DECL int" and
//! "API_INLINE int" are one type when the macros were not expanded).
QCString comparableReturnType(const QCString &type);
//! The same, with the trailing return type of `al` standing for a leading
//! "auto": "auto f() -> T" and "T f()" return one type.
QCString comparableReturnType(const QCString &type, const ArgumentList *al);
//! Whether the destination lists are a specialisation of the source lists.
bool isSpecialization(const QList<ArgumentList> &srcTempArgLists, const QList<ArgumentList> &dstTempArgLists);
//! Whether the last lists of the two are alike but for the names of their
//! parameters: as many, and each of the same kind ("typename", "int", the
//! condition of an unnamed parameter), in the destination's names.
bool sameTemplateParameterKinds(const QList<ArgumentList> &srcLists, const QList<ArgumentList> &dstLists);
//! The return type of an entry, as comparableReturnType(type, al) gives it,
//! for the many members weighed against one entry: worked out when first
//! asked for, then kept.
class EntryReturnType
{
public:
  EntryReturnType(const QCString &type, const ArgumentList *al) : m_type(type), m_al(al) {}
  const QCString &comparable();
  //! The entry's side of the key sameTemplateHead remembers by: the texts
  //! of its template list `templ`, the same for every member weighed.
  const std::string &headKey(ArgumentList *templ);

private:
  QCString m_type;
  const ArgumentList *m_al;
  bool m_done = false;
  QCString m_comparable;
  bool m_keyDone = false;
  std::string m_headKey;
};
//! While one lives, sameTemplateHead keeps what it works out for a member's
//! template head and return type against an entry's parameters, by the
//! texts it reads: for the passes that weigh each entry against every
//! overload of its name, while no macro is defined.
class TemplateHeadMemo
{
public:
  TemplateHeadMemo();
  ~TemplateHeadMemo();
  TemplateHeadMemo(const TemplateHeadMemo &) = delete;
  TemplateHeadMemo &operator=(const TemplateHeadMemo &) = delete;
};
//! Whether the template heads of the free function `md` and of `root`
//! agree: as many parameters, and the return type `type` of `root` that of
//! `md` in `root`'s names for them. `args` (`md`'s argument list) is then
//! given in those names too, in a list `renamed` owns.
bool sameTemplateHead(MemberDef *md, Entry *root, EntryReturnType &type, std::unique_ptr<ArgumentList> &renamed,
                      ArgumentList *&args);
//! Whether renaming into `al` (or into one of `lists`) can change it: a
//! nameless "class U" parameter is split into type and name when a use of
//! it is renamed.
bool renamingMaySplit(const ArgumentList &al);
bool renamingMaySplit(const QList<ArgumentList> &lists);
//! Whether the argument counts of `md` and `root` rule out that one
//! declares the other, whatever their template heads: such lists are not
//! renamed only to fail. Renaming into a nameless "class U" of the entry
//! splits it, so there (asked anew for each member: a renaming splits what
//! it meets) the heads are weighed as ever.
bool countsRuleOut(MemberDef *md, const Entry *root, bool checkCV);
//! `src` with the source template parameter names replaced by the
//! destination's (or by `funcTempArgList`'s types).
QCString substituteTemplatesInString(const QList<ArgumentList> &srcTempArgLists,
                                     const QList<ArgumentList> &dstTempArgLists, ArgumentList *funcTempArgList,
                                     const QCString &src);
void substituteTemplatesInArgList(const QList<ArgumentList> &srcTempArgLists,
                                  const QList<ArgumentList> &dstTempArgLists, ArgumentList *src, ArgumentList *dst,
                                  ArgumentList *funcTempArgs = 0);

#endif
