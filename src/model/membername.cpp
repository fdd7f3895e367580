// Orders of the member-name sets and of the per-class member views.
#include "model/membername.h"

#include "model/classdef.h"
#include "model/filedef.h"
#include "model/memberdef.h"
#include "util/util.h"

// Members of one name sort by their class, else by their file; members
// with neither in common are equal, so a stable sort keeps their order.
static int compareMembersByScope(const MemberDef *m1, const MemberDef *m2)
{
    ClassDef *c1 = m1->getClassDef();
    ClassDef *c2 = m2->getClassDef();
    if (c1 && c2)
        return qstrcmp(c1->name(), c2->name());
    FileDef *f1 = m1->getFileDef();
    FileDef *f2 = m2->getFileDef();
    if (f1 && f2)
        return qstrcmp(f1->name(), f2->name());
    return 0;
}

MemberName::MemberName(const char *n) : name(n)
{
    setAutoDelete(TRUE);
}

MemberName::~MemberName()
{
}

// A name as the index sorts it: past an ignored prefix; an empty name
// sorts as no name at all.
static const char *sortKey(const char *name)
{
    return name && *name ? name + getPrefixIndex(name) : 0;
}

int MemberName::compareItems(QCollection::Item item1, QCollection::Item item2)
{
    return compareMembersByScope((const MemberDef *)item1, (const MemberDef *)item2);
}

MemberNameInfo::MemberNameInfo(const char *n) : name(n)
{
    setAutoDelete(TRUE);
}

QCString MemberInfo::scopePath() const
{
    QCString path;
    for (const MemberInfo *mi = this; mi && mi->pathBase; mi = mi->pathNext)
    {
        path += mi->pathBase->name();
        path += mi->pathDot ? "." : "::";
    }
    return path;
}

int MemberNameInfo::compareItems(QCollection::Item item1, QCollection::Item item2)
{
    return compareMembersByScope(((const MemberInfo *)item1)->memberDef, ((const MemberInfo *)item2)->memberDef);
}

int MemberNameSDict::compareItems(QCollection::Item item1, QCollection::Item item2)
{
    return qstricmp(sortKey(((const MemberName *)item1)->memberName()),
                    sortKey(((const MemberName *)item2)->memberName()));
}

int MemberNameInfoSDict::compareItems(QCollection::Item item1, QCollection::Item item2)
{
    return qstricmp(((const MemberNameInfo *)item1)->memberName(), ((const MemberNameInfo *)item2)->memberName());
}
