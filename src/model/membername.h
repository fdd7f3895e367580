// The run-wide sets of members that share one name, and the per-class view
// of its members by name (how each one is seen from that class).
#ifndef MODEL_MEMBERNAME_H
#define MODEL_MEMBERNAME_H

#include "qcstring.h"
#include "qlist.h"
#include "base/sortdict.h"
#include "model/types.h"

class ClassDef;
class MemberDef;

// All members of one name (without scope). It owns its members.
class MemberName : public QList<MemberDef>
{
public:
    MemberName(const char *name);
    ~MemberName() override;
    const char *memberName() const { return name; }

private:
    int compareItems(QCollection::Item item1, QCollection::Item item2) override;
    QCString name;
};

// A member as seen from one class.
struct MemberInfo
{
    MemberInfo(MemberDef *md, Protection p, Specifier v, bool inh)
        : memberDef(md), prot(p), virt(v), inherited(inh), ambigClass(0)
    {
    }

    //! The bases the member is reached through, each name followed by its
    //! separator ("B::A::"); empty for the class's own members.
    QCString scopePath() const;
    //! Makes the path `base` followed by `next`'s path; `dot` picks "."
    //! over "::" after the base's name.
    void setScopePath(ClassDef *base, bool dot, const MemberInfo *next)
    {
        pathBase = base;
        pathDot = dot;
        pathNext = next;
    }
    //! Takes over `mi`'s path.
    void copyScopePath(const MemberInfo *mi) { setScopePath(mi->pathBase, mi->pathDot, mi->pathNext); }

    MemberDef *memberDef; // not owned
    Protection prot;
    Specifier virt;
    bool inherited;

private:
    // Each class of a deep hierarchy holds a record per inherited member, so
    // the path is kept as a link to the base's record (which lives as long
    // as the base) and spelt out only where it is compared. The flag sits
    // beside the other small fields to keep the record small.
    bool pathDot = false;

public:
    QCString ambiguityResolutionScope;
    ClassDef *ambigClass; // not owned

private:
    ClassDef *pathBase = 0;           // not owned
    const MemberInfo *pathNext = 0;   // not owned: the record in pathBase
};

// The records of one name; it owns the records, not their members.
class MemberNameInfo : public QList<MemberInfo>
{
public:
    MemberNameInfo(const char *name);
    ~MemberNameInfo() override {}
    const char *memberName() const { return name; }

private:
    int compareItems(QCollection::Item item1, QCollection::Item item2) override;
    QCString name;
};

class MemberNameIterator : public QListIterator<MemberDef>
{
public:
    MemberNameIterator(const MemberName &list) : QListIterator<MemberDef>(list) {}
};

class MemberNameInfoIterator : public QListIterator<MemberInfo>
{
public:
    MemberNameInfoIterator(const MemberNameInfo &list) : QListIterator<MemberInfo>(list) {}
};

// Member names, ordered ignoring an IGNORE_PREFIX prefix and case.
class MemberNameSDict : public SDict<MemberName>
{
public:
    MemberNameSDict(int size) : SDict<MemberName>(size) {}
    ~MemberNameSDict() override {}

private:
    int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

// The members of one class or group by name, ordered ignoring case.
class MemberNameInfoSDict : public SDict<MemberNameInfo>
{
public:
    MemberNameInfoSDict(int size) : SDict<MemberNameInfo>(size) {}
    ~MemberNameInfoSDict() override {}

private:
    int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

#endif
