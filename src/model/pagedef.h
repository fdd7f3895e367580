// A free-standing documentation page: a related page, a generated list
// page, an example page or the main page. Pages form a tree of sub-pages.
#ifndef MODEL_PAGEDEF_H
#define MODEL_PAGEDEF_H

#include "qcstring.h"
#include "base/sortdict.h"
#include "model/definition.h"

class GroupDef;
class OutputList;
class PageSDict;

class PageDef : public Definition
{
public:
  //! `f` and `l` tell where the page was found, `n` is its label, `d` its
  //! documentation and `t` its title.
  PageDef(const char *f, int l, const char *n, const char *d, const char *t);

  // ---- overridden operations of Definition, in slot order -------------
  //! Deletes the sub-page dictionary, not the sub-pages.
  ~PageDef() override;
  DefType definitionType() const override { return TypePage; }
  QCString displayName(bool = TRUE) const override;
  QCString getOutputFileBase() const override;
  QCString anchor() const override { return QCString(); }
  bool isLinkableInProject() const override;
  bool isLinkable() const override;
  //! Accepts pages only: they become sub-pages.
  void addInnerCompound(Definition *def) override;

  // ---- further operations ---------------------------------------------------
  void setFileName(const char *name) { m_fileName = name; }
  //! The page's own file name, also when the page is shown in its group's.
  const QCString &fileName() const { return m_fileName; }
  QCString title() const { return m_title; }
  //! The first group the page belongs to, or null.
  GroupDef *getGroupDef() const;
  PageSDict *getSubPages() const { return m_subPageDict; }
  void setShowToc(bool b) { m_showToc = b; }
  bool showToc() const { return m_showToc; }
  void setPageScope(Definition *d) { m_pageScope = d; }
  Definition *getPageScope() const { return m_pageScope; }
  //! The pages below take their depth from it.
  void setNestingLevel(int l);
  int nestingLevel() const { return m_nestingLevel; }
  bool hasSubPages() const;
  bool hasParentPage() const;
  //! Shown in the index of related pages.
  bool visibleInIndex() const;
  //! Counted as a documented page.
  bool documentedPage() const;
  void findSectionsInDocumentation();
  //! The page's own file (HTML and man; LaTeX and RTF only for a page at
  //! the top of the page tree), its tag-file compound and index entry.
  void writeDocumentation(OutputList &ol);
  //! The page's text and, for LaTeX and RTF, its sub-pages as sections.
  void writePageDocumentation(OutputList &ol);

private:
  void writeTitles(OutputList &ol, const QCString &manPageName);
  void writeSubPageSections(OutputList &ol);
  void writeTagFileCompound();

  PageDef(const PageDef &) = delete;
  PageDef &operator=(const PageDef &) = delete;

  QCString m_fileName;
  QCString m_title;
  PageSDict *m_subPageDict; // owned; the sub-pages are not
  Definition *m_pageScope;  // not owned
  int m_nestingLevel;
  bool m_showToc;
};

//! Pages by name, ordered by name ignoring case; it does not own them unless
//! its owner turns auto-delete on.
class PageSDict : public SDict<PageDef>
{
public:
  PageSDict(int size) : SDict<PageDef>(size) {}
  ~PageSDict() override {}
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

#endif
