// Sections, sub-sections, paragraphs, anchors and page labels found in
// documentation.
#ifndef MODEL_SECTION_H
#define MODEL_SECTION_H

#include "qcstring.h"
#include "base/sortdict.h"

class Definition;

struct SectionInfo
{
  // Page to Paragraph rise from 0 to 4 with depth of nesting; Anchor, 5, is no deeper level
  // despite its higher number.
  enum SectionType { Page = 0, Section = 1, Subsection = 2, Subsubsection = 3, Paragraph = 4, Anchor = 5 };
  // `definition` starts null, so readers must allow for an entry not yet tied to one.
  SectionInfo(const char *f, const char *l, const char *t, SectionType st, int lev, const char *r = 0)
      : label(l), title(t), type(st), ref(r), definition(0), fileName(f), generated(FALSE), level(lev)
  {
  }
  // The copy points at the same Definition as its source; neither deletes it.
  SectionInfo(const SectionInfo &s) = default;
  SectionInfo &operator=(const SectionInfo &s) = default;

  QCString label;
  QCString title;
  SectionType type;
  QCString ref;
  Definition *definition; // not owned
  QCString fileName;
  bool generated;
  int level;
};

class SectionDict : public SDict<SectionInfo>
{
public:
  SectionDict(int size) : SDict<SectionInfo>(size) {}
  ~SectionDict() override {}
};

#endif
