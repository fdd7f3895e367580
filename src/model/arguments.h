// Function and template parameters as read from declaration text.
#ifndef MODEL_ARGUMENTS_H
#define MODEL_ARGUMENTS_H

#include "qcstring.h"
#include "qlist.h"

class StorageIntf;

struct Argument
{
    Argument() {}
    // canType is a cache of the argument matching and is not copied.
    Argument(const Argument &a)
        : attrib(a.attrib), type(a.type), name(a.name), array(a.array), defval(a.defval), docs(a.docs)
    {
    }
    Argument &operator=(const Argument &a)
    {
        if (this != &a)
        {
            attrib = a.attrib;
            type = a.type;
            canType.resize(0);
            name = a.name;
            array = a.array;
            defval = a.defval;
            docs = a.docs;
        }
        return *this;
    }
    bool hasDocumentation() const { return !name.isEmpty() && !docs.isEmpty(); }

    QCString attrib;
    QCString type;
    QCString canType;
    QCString name;
    QCString array;
    QCString defval;
    QCString docs;
};

// Owns its arguments.
class ArgumentList : public QList<Argument>
{
public:
    ArgumentList() { setAutoDelete(TRUE); }
    ArgumentList(const ArgumentList &) = delete;
    ArgumentList &operator=(const ArgumentList &) = delete;
    ~ArgumentList() override {}

    bool hasDocumentation() const;
    // The caller owns the copy.
    ArgumentList *deepCopy() const;

    static ArgumentList *unmarshal(StorageIntf *s);
    static void marshal(StorageIntf *s, ArgumentList *argList);

    bool constSpecifier = FALSE;
    bool volatileSpecifier = FALSE;
    bool pureSpecifier = FALSE;
    QCString trailingReturnType;
};

typedef QListIterator<Argument> ArgumentListIterator;

// Appends the parameters found in `argsString` ("(...)" or "<...>") to
// `al`; text after the list that belongs to the return type goes to
// `extraTypeChars` when given.
void stringToArgumentList(const char *argsString, ArgumentList *al, QCString *extraTypeChars = 0);

#endif
