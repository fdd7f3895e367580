// The root of everything that can stand in the symbol map: a single
// definition, or the list of the definitions that share one map key.
#ifndef DEFINITIONINTF_H
#define DEFINITIONINTF_H

#include "qlist.h"

class DefinitionIntf
{
public:
    enum DefType
    {
        TypeClass = 0,
        TypeFile = 1,
        TypeNamespace = 2,
        TypeMember = 3,
        TypeGroup = 4,
        TypePackage = 5,
        TypePage = 6,
        TypeDir = 7,
        TypeSymbolList = 8
    };

    DefinitionIntf() {}
    virtual ~DefinitionIntf() {}
    virtual DefType definitionType() const = 0;
};

// The definitions sharing one key of the symbol map, in registration order.
// It never owns them. The items are held through their common root so the
// map works before (and apart from) the concrete definition kinds.
class DefinitionList : public QList<DefinitionIntf>, public DefinitionIntf
{
public:
    ~DefinitionList() override {}
    DefType definitionType() const override { return TypeSymbolList; }
};

class DefinitionListIterator : public QListIterator<DefinitionIntf>
{
public:
    DefinitionListIterator(const DefinitionList &l) : QListIterator<DefinitionIntf>(l) {}
    ~DefinitionListIterator() {}
};

#endif
