// The HTML Help project: the contents (index.hhc), the keyword index
// (index.hhk) and the project file (index.hhp) the help compiler reads.
#ifndef INDEX_HTMLHELP_H
#define INDEX_HTMLHELP_H

#include "base/ftextstream.h"
#include "doc/indexintf.h"
#include "qcstring.h"
#include "qdict.h"
#include "qstrlist.h"

class ReplaceFile;
class HtmlHelpIndex;

class HtmlHelp : public IndexIntf
{
public:
  HtmlHelp();
  ~HtmlHelp() override;

  void initialize() override;
  void finalize() override;
  void incContentsDepth() override;
  void decContentsDepth() override;
  void addContentsItem(bool isDir, const char *name, const char *ref, const char *file, const char *anchor,
                       bool separateIndex, bool addToNavIndex, Definition *def) override;
  void addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor, const char *title) override;
  void addIndexFile(const char *name) override;
  void addImageFile(const char *name) override;
  void addStyleSheetFile(const char *name) override;

  //! `s` converted from UTF-8 to CHM_INDEX_ENCODING, a character that
  //! encoding lacks as "?"; bytes that are no UTF-8 are kept.
  QCString recode(const QCString &s);
  //! A recoded display text, safe inside a quoted attribute value; a
  //! character the encoding lacks is a character reference.
  QCString recodeAttribute(const QCString &s);

private:
  void createProjectFile();
  QCString convert(const QCString &s, bool references);

  ReplaceFile *cf;
  ReplaceFile *kf;
  FTextStream cts;
  FTextStream kts;
  HtmlHelpIndex *index;
  int dc;
  QStrList indexFiles;
  QStrList imageFiles;
  QDict<void> indexFileDict;
  void *m_fromUtf8;
  bool m_binaryTOC; // read once, in initialize()
  bool m_separateMemberPages;

  HtmlHelp(const HtmlHelp &);
  HtmlHelp &operator=(const HtmlHelp &);
};

//! The page (file base) and anchor a help index entry of member `md` seen
//! from `context` leads to: the page that documents the member, which for
//! a namespace member listed by its file is not the file's page; for a
//! member with no block of its own (of an undocumented namespace, say), the
//! page of `context` that lists it, without the member's anchor.
void memberHelpTarget(Definition *context, MemberDef *md, const char *sectionAnchor, QCString &page,
                      QCString &anchor);

//! The "Language" value of the project file for the current translator.
QCString getLanguageString();

#endif
