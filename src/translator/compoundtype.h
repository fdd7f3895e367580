// The kinds of compound a class entity can be. The translator names them and
// the symbol model records them; `ClassDef` inherits this scope, so the
// values read as `ClassDef::Class`, `ClassDef::Struct`, ... everywhere.
#ifndef TRANSLATOR_COMPOUNDTYPE_H
#define TRANSLATOR_COMPOUNDTYPE_H

class CompoundTypeScope
{
public:
  enum CompoundType {
    Class = 0,
    Struct = 1,
    Union = 2,
    Interface = 3,
    Protocol = 4,
    Category = 5,
    Exception = 6,
    Service = 7,
    Singleton = 8
  };
};

#endif
