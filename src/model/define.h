// The record the preprocessor keeps for every macro.
#ifndef MODEL_DEFINE_H
#define MODEL_DEFINE_H

#include "qcstring.h"

class FileDef;

class Define
{
public:
  Define();
  // The copy has no documentation, parameter text, anchor or file object.
  Define(const Define &d);
  Define &operator=(const Define &) = delete;
  ~Define() {}

  bool hasDocumentation();

  QCString name;
  QCString definition;
  QCString fileName;
  QCString doc;
  QCString brief;
  QCString args;
  QCString anchor;
  FileDef *fileDef; // not owned
  int lineNr;
  int columnNr;
  int nargs;
  bool undef;
  bool varArgs;
  bool isPredefined;
  bool nonRecursive;
  // Set once the preprocessor's store shares the record beyond its owner:
  // replaced there, it is kept rather than deleted.
  bool pinned;
};

#endif
