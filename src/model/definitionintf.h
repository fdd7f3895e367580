// The root of everything that can stand in the symbol map: a single
// definition, or the list of the definitions that share one map key
// (DefinitionList, in model/definition.h).
#ifndef DEFINITIONINTF_H
#define DEFINITIONINTF_H

class DefinitionIntf
{
public:
  enum DefType {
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

#endif
