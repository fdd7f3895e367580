// The objects that each documentation chapter of a printed manual (LaTeX,
// RTF) pulls in. One test serves a chapter's heading and its list of
// inputs, so the two never disagree.
#ifndef OUTPUT_MANUALCHAPTERS_H
#define OUTPUT_MANUALCHAPTERS_H

#include "model/classdef.h"
#include "model/dirdef.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/namespacedef.h"

inline bool eligible(GroupDef *gd) { return !gd->isReference(); }
inline bool eligible(DirDef *dd) { return dd->isLinkableInProject(); }
inline bool eligible(NamespaceDef *nd) { return nd->isLinkableInProject(); }
inline bool eligible(ClassDef *cd)
{
  return cd->isLinkableInProject() && cd->templateMaster() == 0 && !cd->isEmbeddedInOuterScope();
}
inline bool eligible(FileDef *fd) { return fd->isLinkableInProject(); }

template <class Dict, class Fn>
void forEligible(Dict *dict, Fn fn)
{
  if (dict == 0) return;
  typename Dict::Iterator it(*dict);
  for (; it.current(); ++it)
    if (eligible(it.current())) fn(it.current());
}

template <class Fn>
void forEligibleFiles(Fn fn)
{
  if (Lumenta::inputNameList == 0) return;
  FileNameListIterator fnli(*Lumenta::inputNameList);
  for (; fnli.current(); ++fnli)
  {
    FileNameIterator fni(*fnli.current());
    for (; fni.current(); ++fni)
      if (eligible(fni.current())) fn(fni.current());
  }
}

template <class Dict>
bool anyEligible(Dict *dict)
{
  bool found = false;
  forEligible(dict, [&](const void *) { found = true; });
  return found;
}

inline bool anyEligibleFile()
{
  bool found = false;
  forEligibleFiles([&](FileDef *) { found = true; });
  return found;
}

#endif
