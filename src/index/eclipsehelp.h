// The Eclipse help plugin: the table of contents (toc.xml) and the plugin
// descriptor (plugin.xml) in the HTML output directory.
#ifndef INDEX_ECLIPSEHELP_H
#define INDEX_ECLIPSEHELP_H

#include <vector>

#include "base/ftextstream.h"
#include "doc/indexintf.h"

class ReplaceFile;

class EclipseHelp : public IndexIntf
{
public:
  EclipseHelp();
  ~EclipseHelp() override;

  void initialize() override;
  void finalize() override;
  void incContentsDepth() override;
  void decContentsDepth() override;
  void addContentsItem(bool isDir, const char *name, const char *ref, const char *file, const char *anchor,
                       bool separateIndex, bool addToNavIndex, Definition *def) override;
  void addIndexItem(Definition *, MemberDef *, const char *, const char *) override {}
  void addIndexFile(const char *) override {}
  void addImageFile(const char *) override {}
  void addStyleSheetFile(const char *) override {}

private:
  void indent();
  void closedTag();
  bool openedTag();

  int m_depth;
  bool m_endtag;
  int m_openTags;
  // Per open level: whether entering it opened a topic, which its end must close.
  std::vector<bool> m_levelOpened;
  ReplaceFile *m_tocfile;
  FTextStream m_tocstream;

  EclipseHelp(const EclipseHelp &);
  EclipseHelp &operator=(const EclipseHelp &);
};

#endif
