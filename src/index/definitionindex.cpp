// The sections of a definition's documentation as contents items of the
// help indexes.
#include "model/definition.h"

#include "doc/indexintf.h"
#include "model/definition_p.h"
#include "model/lumenta.h"

void Definition::addSectionsToIndex()
{
  IndexList *index = Lumenta::indexList;
  if (m_impl->rare().sectionDict == 0 || index == 0) return;
  int level = 1;
  SectionDict::Iterator it(*m_impl->rare().sectionDict);
  for (SectionInfo *si; (si = it.current()); ++it)
  {
    if (!isListedSection(si)) continue;
    int nextLevel = (int)si->type;
    // The section type serves as the depth: going from type 1 to 3 opens two levels, and going
    // back closes two. The loop after the last section closes what is still open, so the index
    // returns to the depth it had.
    for (; level < nextLevel; level++) index->incContentsDepth();
    for (; level > nextLevel; level--) index->decContentsDepth();
    QCString title = si->title.isEmpty() ? si->label : si->title;
    index->addContentsItem(TRUE, title, getReference(), getOutputFileBase(), si->label, FALSE, TRUE, 0);
  }
  for (; level > 1; level--) index->decContentsDepth();
}
