// Pages: their names and links, the page tree and where a page is listed.
#include "model/pagedef.h"

#include "base/escape.h"
#include "config/options.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/membergroup.h"
#include "model/namespacedef.h"
#include "model/reflist.h"
#include "model/section.h"
#include "util/util.h"

namespace
{

bool externalPages() { return options().EXTERNAL_PAGES; }

} // namespace

PageDef::PageDef(const char *f, int l, const char *n, const char *d, const char *t)
    : Definition(f, l, 1, n), m_title(t), m_subPageDict(new PageSDict(7)), m_pageScope(0), m_nestingLevel(0),
      m_showToc(FALSE)
{
  setDocumentation(d, f, l);
}

PageDef::~PageDef() { delete m_subPageDict; }

QCString PageDef::displayName(bool) const { return !m_title.isEmpty() ? m_title : name(); }

QCString PageDef::getOutputFileBase() const
{
  GroupDef *gd = getGroupDef();
  return gd ? gd->getOutputFileBase() : m_fileName;
}

bool PageDef::isLinkableInProject() const { return !isReference(); }

bool PageDef::isLinkable() const { return isLinkableInProject() || isReference(); }

void PageDef::addInnerCompound(Definition *def)
{
  if (!def || def->definitionType() != TypePage) return;
  PageDef *pd = static_cast<PageDef *>(def);
  // A page below itself would make the page tree, and every walk of it,
  // endless.
  for (Definition *d = this; d && d->definitionType() == TypePage; d = d->getOuterScope())
  {
    if (d == pd) return;
  }
  m_subPageDict->append(pd->name(), pd);
  pd->setOuterScope(this);
  pd->setNestingLevel(this == Lumenta::mainPage ? m_nestingLevel : m_nestingLevel + 1);
}

void PageDef::setNestingLevel(int l)
{
  m_nestingLevel = l;
  // The pages below follow, so that a page added under a parent after
  // its own sub-pages still tells their depth right.
  PageSDict::Iterator it(*m_subPageDict);
  for (PageDef *pd; (pd = it.current()); ++it)
  {
    if (pd->getOuterScope() == this) pd->setNestingLevel(this == Lumenta::mainPage ? l : l + 1);
  }
}

GroupDef *PageDef::getGroupDef() const
{
  GroupList *groups = partOfGroups();
  return groups ? groups->getFirst() : 0;
}

bool PageDef::hasSubPages() const { return m_subPageDict->count() > 0; }

bool PageDef::hasParentPage() const
{
  Definition *outer = getOuterScope();
  return outer && outer->definitionType() == TypePage;
}

bool PageDef::visibleInIndex() const { return !getGroupDef() && (!isReference() || externalPages()); }

bool PageDef::documentedPage() const { return !getGroupDef() && !isReference(); }

void PageDef::findSectionsInDocumentation() { docFindSections(documentation(), this, 0, docFile()); }

int PageSDict::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  return qstricmp(((const PageDef *)item1)->name(), ((const PageDef *)item2)->name());
}
