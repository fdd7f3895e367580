// The DocBook output: a book file, index.xml, that pulls one section file
// per compound in through XInclude. Like the XML output it is no
// output-list generator; it walks the model on its own after the pages.
#ifndef OUTPUT_DOCBOOKGEN_H
#define OUTPUT_DOCBOOKGEN_H

#include <vector>

#include "qcstring.h"
#include "model/docblockplace.h"
#include "model/linkify.h"
#include "output/outputgen.h"

class FTextStream;
class ClassDef;
class Definition;
class DirDef;
class FileDef;
class GroupDef;
class MemberDef;
class MemberGroup;
class MemberList;
class NamespaceDef;
class PageDef;

//! Turns the highlighters' calls into the plain text of a programlisting:
//! a line number first, blanks as character references, highlighting as
//! emphasis.
class DocbookCodeGenerator : public CodeOutputInterface
{
public:
  explicit DocbookCodeGenerator(FTextStream &t);
  ~DocbookCodeGenerator() override {}

  void codify(const char *text) override;
  void writeCodeLink(const char *ref, const char *file, const char *anchor, const char *name,
                     const char *tooltip) override;
  void writeLineNumber(const char *extRef, const char *compId, const char *anchorId, int l) override;
  void startCodeLine(bool) override;
  void endCodeLine() override;
  void startCodeAnchor(const char *id) override;
  void endCodeAnchor() override;
  void startFontClass(const char *) override;
  void endFontClass() override;
  void writeCodeAnchor(const char *) override {}
  void setCurrentDoc(Definition *, const char *, bool) override {}
  void addWord(const char *, bool) override {}
  //! Closes a code line that is still open.
  void finish();

private:
  FTextStream &m_t;
  QCString m_refId;
  int m_lineNumber;
  int col;
  bool m_insideCodeLine;
};

//! The sink through which linked type texts reach a section file.
class TextGeneratorDocbookImpl : public TextGeneratorIntf
{
public:
  explicit TextGeneratorDocbookImpl(FTextStream &t) : m_t(t) {}
  void writeString(const char *s, bool) const override;
  void writeBreak(int) const override {}
  void writeLink(const char *extRef, const char *file, const char *anchor, const char *text) const override;

private:
  FTextStream &m_t;
};

// Shared writers.
void writeDocbookHeaderMainpage(FTextStream &t);
void writeDocbookHeader_ID(FTextStream &t, const QCString &id);
void writeDocbookLink(FTextStream &t, const char *extRef, const char *compoundId, const char *anchorId,
                      const char *text, const char *tooltip);
void writeDocbookDocBlock(FTextStream &t, const QCString &fileName, int lineNr, Definition *scope, MemberDef *md,
                          const QCString &text, const std::vector<DocBlockPlace> *places = 0);
//! Code text of a listing: blanks as "&#32;", tabs to the next stop,
//! markup characters as entities, control characters but LF and CR dropped.
void writeDocbookCodeString(FTextStream &t, const char *s, int &col);

// Member sections and entries.
//! `id`, given for a member group, is the id its links name; `group`, the
//! group whose text `documentation` is, tells where that was written.
void generateDocbookSection(Definition *d, FTextStream &t, MemberList *ml, bool detailed = false,
                            const char *header = 0, const char *documentation = 0, const char *id = 0,
                            const MemberGroup *group = 0);
void generateDocbookForMember(MemberDef *md, FTextStream &t, Definition *def, bool detailed);

// Compound files; each appends its include line to the book `ti` once its
// file is written.
void generateDocbookForClass(ClassDef *cd, FTextStream &ti);
void generateDocbookForNamespace(NamespaceDef *nd, FTextStream &ti);
void generateDocbookForFile(FileDef *fd, FTextStream &ti);
void generateDocbookForGroup(GroupDef *gd, FTextStream &ti);
void generateDocbookForDir(DirDef *dd, FTextStream &ti);
void generateDocbookForPage(PageDef *pd, FTextStream &ti, bool isExample);

//! The book and every compound file.
void generateDocbook();

#endif
