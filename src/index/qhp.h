// The Qt help project file (index.qhp): contents, keywords and the files to
// package, built in memory and written when the run finishes.
#ifndef INDEX_QHP_H
#define INDEX_QHP_H

#include <map>
#include <set>
#include <string>
#include <vector>

#include "doc/indexintf.h"
#include "index/qhpxmlwriter.h"
#include "qcstring.h"

class Qhp : public IndexIntf
{
public:
  Qhp();
  ~Qhp() override;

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

  static QCString getQhpFileName();
  static QCString getFullProjectName();

private:
  void handlePrevSection();
  void clearPrevSection();
  void setPrevSection(const char *title, const char *basename, const char *anchor, int level);
  void closeSectionsFrom(int level);
  void addFile(const char *fileName);
  void writeKeyword(const QCString &name, const QCString &id, const QCString &qualifier, const QCString &ref);

  QhpXmlWriter m_doc;
  QhpXmlWriter m_toc;
  QhpXmlWriter m_index;
  QhpXmlWriter m_files;
  std::set<std::string> m_fileNames; // each file is listed once

  QCString m_prevSectionTitle;
  QCString m_prevSectionBaseName;
  QCString m_prevSectionAnchor;
  int m_prevSectionLevel;
  int m_sectionLevel;
  // The levels of the sections open in the contents, outermost first (the
  // root at 0), so that no more sections are closed than were opened.
  std::vector<int> m_openSections;
  // The keyword ids written so far, each with its target.
  std::map<std::string, std::string> m_keywordRefs;
};

#endif
