// The citation labels found in documentation, with the texts a
// bibliography fills in later.
#ifndef DOC_CITE_H
#define DOC_CITE_H

#include "qcstring.h"
#include "qdict.h"
#include "qstrlist.h"
#include "config/options.h"

//! The names the bibliography page and its entries' anchors are made of.
struct CiteConsts
{
  static constexpr const char *fileName = "citelist";
  static constexpr const char *anchorPrefix = "CITEREF_";
};

struct CiteInfo
{
  CiteInfo(const char *label_, const char *text_ = 0, const char *fullText_ = 0, const char *ref_ = 0)
      : label(label_), text(text_), fullText(fullText_), ref(ref_)
  {
  }
  QCString label;
  QCString text;
  QCString fullText;
  QCString ref;
};

class CiteDict
{
public:
  //! Labels are found in any letter case.
  CiteDict(int size = 257) : m_entries(size, FALSE) { m_entries.setAutoDelete(TRUE); }
  //! Registers `label` with empty texts; an earlier record of the label
  //! is shadowed, not checked.
  void insert(const char *label) { m_entries.insert(label, new CiteInfo(label)); }
  CiteInfo *find(const char *label) const { return m_entries.find(label); }
  int count() const { return (int)m_entries.count(); }
  //! True when there is nothing to make a bibliography of: no bib file
  //! configured or no label cited.
  bool isEmpty() const { return options().CITE_BIB_FILES.count() == 0 || m_entries.count() == 0; }
  //! The records in the dictionary's order (a label cited twice is there twice).
  const QDict<CiteInfo> &entries() const { return m_entries; }
  void clear() { m_entries.clear(); }

private:
  QDict<CiteInfo> m_entries;
};

#endif
