// The build directory of a documentation set for Apple's Xcode tools: a
// makefile, the bundle's property list, the contents and the symbol tokens.
#ifndef INDEX_DOCSETS_H
#define INDEX_DOCSETS_H

#include <vector>

#include "base/ftextstream.h"
#include "doc/indexintf.h"
#include "qcstring.h"
#include "qdict.h"

// An index writer that receives the contents and symbol callbacks of IndexIntf and keeps two
// output files, each pointer paired with a text stream. The depth counter and the per-level flags
// belong together: firstNode() uses the first to index the second.
class ReplaceFile;

class DocSets : public IndexIntf
{
public:
  DocSets();
  ~DocSets() override;

  void initialize() override;
  void finalize() override;
  void incContentsDepth() override;
  void decContentsDepth() override;
  void addContentsItem(bool isDir, const char *name, const char *ref, const char *file, const char *anchor,
                       bool separateIndex, bool addToNavIndex, Definition *def) override;
  void addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor, const char *title) override;
  void addIndexFile(const char *) override {}
  void addImageFile(const char *) override {}
  void addStyleSheetFile(const char *) override {}

private:
  void writeToken(FTextStream &t, const Definition *d, const QCString &type, const QCString &lang,
                  const char *scope = 0, const char *anchor = 0, const char *decl = 0);
  QCString indent() const;
  // Levels count from 1, so depth 1 reads element 0. The depth must be at least 1 and no more than
  // the vector's size, as nothing checks it here. The result is assignable.
  std::vector<bool>::reference firstNode() { return m_firstNode[m_dc - 1]; }

  ReplaceFile *m_nf;
  ReplaceFile *m_tf;
  FTextStream m_nts;
  FTextStream m_tts;
  int m_dc;
  std::vector<bool> m_firstNode;
  QDict<void> m_scopes;

  DocSets(const DocSets &);
  DocSets &operator=(const DocSets &);
};

#endif
