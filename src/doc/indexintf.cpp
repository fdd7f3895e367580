#include "doc/indexintf.h"

void IndexList::initialize()
{
  foreach (&IndexIntf::initialize)
    ;
}

void IndexList::finalize()
{
  foreach (&IndexIntf::finalize)
    ;
}

void IndexList::incContentsDepth()
{
  if (m_enabled)
    foreach (&IndexIntf::incContentsDepth)
      ;
}

void IndexList::decContentsDepth()
{
  if (m_enabled)
    foreach (&IndexIntf::decContentsDepth)
      ;
}

void IndexList::addContentsItem(bool isDir, const char *name, const char *ref, const char *file, const char *anchor,
                                bool separateIndex, bool addToNavIndex, Definition *def)
{
  if (m_enabled)
    foreach (&IndexIntf::addContentsItem, isDir, name, ref, file, anchor, separateIndex, addToNavIndex, def)
      ;
}

void IndexList::addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor, const char *title)
{
  if (m_enabled)
    foreach (&IndexIntf::addIndexItem, context, md, sectionAnchor, title)
      ;
}

void IndexList::addIndexFile(const char *name)
{
  if (m_enabled)
    foreach (&IndexIntf::addIndexFile, name)
      ;
}

void IndexList::addImageFile(const char *name)
{
  if (m_enabled)
    foreach (&IndexIntf::addImageFile, name)
      ;
}

void IndexList::addStyleSheetFile(const char *name)
{
  if (m_enabled)
    foreach (&IndexIntf::addStyleSheetFile, name)
      ;
}
