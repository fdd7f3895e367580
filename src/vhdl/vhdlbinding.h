// What the VHDL grammar records about the design hierarchy: the
// instantiations found in architectures and packages, the items of
// configuration declarations and of `for ... use` binding clauses, and the
// label paths both carry. Read after all files are parsed, when instances
// are bound to entities.
#ifndef VHDL_VHDLBINDING_H
#define VHDL_VHDLBINDING_H

#include <vector>

#include "qcstring.h"

class Entry;

//! One configuration item.
struct VhdlConfNode
{
  VhdlConfNode(const char *a, const char *b, const char *config, const char *cs, bool leaf)
      : confVhdl(config), arch(QCString(a).lower()), binding(QCString(b).lower()), compSpec(cs), level(0), isLeaf(leaf),
        isInlineConf(false)
  {
  }
  QCString confVhdl;
  QCString arch;
  QCString binding;
  QCString compSpec;
  int level;
  bool isLeaf;
  bool isInlineConf;
};

//! Appends "|" and `label` to `path`.
void pushLabel(QCString &path, const QCString &label);
//! Cuts `path` before its last "|" and answers the rest; an empty text (and
//! `path` unchanged) when it holds no "|".
QCString popLabel(QCString &path);

//! The label and configuration state of the file being read.
struct VhdlLabelState
{
  QCString genLabels;
  QCString lab;
  QCString forL;
  QCString confName;
  QCString compSpec;
  int levelCounter = 0;
  int yyLineNr = 0;
};
VhdlLabelState &vhdlLabelState();
//! Nothing of one file's labels or configuration reaches the next.
void resetVhdlLabelState();

//! Records the instantiation `n` of unit `instName` (keyword `comp`, may be
//! null) at line `iLine`.
void addCompInst(const char *n, const char *instName, const char *comp, int iLine);
//! Records a configuration item.
void addConfigureNode(const char *a, const char *b, bool isRoot, bool isLeave, bool inlineConf = false);

//! The records of the whole run, owned here.
std::vector<Entry *> &getVhdlInstList();
std::vector<VhdlConfNode *> &getVhdlConfiguration();
//! Frees the records and the flow-chart state at the end of a run.
void vhdlFreeBindings();

#endif
