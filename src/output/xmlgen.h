// The XML output: a file per compound, index.xml and the two schemas. It
// is not an output-list generator; it walks the model on its own after the
// pages have been written. Listings come through the code writer below.
#ifndef OUTPUT_XMLGEN_H
#define OUTPUT_XMLGEN_H

#include <vector>

#include "qcstring.h"
#include "model/docblockplace.h"
#include "model/linkify.h"
#include "output/outputgen.h"

class FTextStream;
class ArgumentList;
class ClassDef;
class ClassSDict;
class Definition;
class DirDef;
class DirList;
class FileDef;
class FileList;
class GroupDef;
class GroupList;
class MemberDef;
class MemberGroup;
class MemberList;
class NamespaceDef;
class NamespaceSDict;
class PageDef;
class PageSDict;

//! Turns the highlighters' calls into codeline, highlight, sp, ref and
//! anchor markup.
class XMLCodeGenerator : public CodeOutputInterface
{
public:
  explicit XMLCodeGenerator(FTextStream &t);
  ~XMLCodeGenerator() override {}

  void codify(const char *text) override;
  void writeCodeLink(const char *ref, const char *file, const char *anchor, const char *name,
                     const char *tooltip) override;
  void writeLineNumber(const char *extRef, const char *compId, const char *anchorId, int l) override;
  void startCodeLine(bool) override;
  void endCodeLine() override;
  void startCodeAnchor(const char *id) override;
  void endCodeAnchor() override;
  void startFontClass(const char *colorClass) override;
  void endFontClass() override;
  void writeCodeAnchor(const char *) override {}
  void setCurrentDoc(Definition *, const char *, bool) override {}
  void addWord(const char *, bool) override {}
  //! Closes a code line that is still open.
  void finish();

private:
  void openNormalHighlight();

  FTextStream &m_t;
  QCString m_refId;
  QCString m_external;
  int m_lineNumber;
  bool m_isMemberRef;
  int col;
  bool m_insideCodeLine;
  bool m_normalHLNeedStartTag;
  bool m_insideSpecialHL;
  //! A highlight opened where no code line is open (after the last one).
  bool m_highlightOutsideLine = false;
};

//! The sink through which linked type texts reach a compound file.
class TextGeneratorXMLImpl : public TextGeneratorIntf
{
public:
  explicit TextGeneratorXMLImpl(FTextStream &t) : m_t(t) {}
  void writeString(const char *s, bool) const override;
  void writeBreak(int) const override {}
  void writeLink(const char *extRef, const char *file, const char *anchor, const char *text) const override;

private:
  FTextStream &m_t;
};

//! Code text of a listing: blanks as <sp/>, tabs to the next stop, markup
//! characters as entities, control characters but LF and CR dropped.
void writeXMLCodeString(FTextStream &t, const char *s, int &col);
//! The same for every XML-based output: `blank` spells one blank.
void writeMarkupCodeString(FTextStream &t, const char *s, int &col, const char *blank);
//! One ref element on the current line; any of the texts may be null.
void writeXMLLink(FTextStream &t, const char *extRef, const char *compoundId, const char *anchorId, const char *text,
                  const char *tooltip);

// Shared element writers.
void writeXMLHeader(FTextStream &t);
void writeTemplateArgumentList(ArgumentList *al, FTextStream &t, Definition *scope, FileDef *fileScope, int indent);
//! The template parameter list element of both XML-based outputs; types
//! and default values are linked through `linker`.
void writeTemplateParamList(ArgumentList *al, FTextStream &t, const TextGeneratorIntf &linker, Definition *scope,
                            FileDef *fileScope, int indent);
void writeMemberTemplateLists(MemberDef *md, FTextStream &t);
void writeTemplateList(ClassDef *cd, FTextStream &t);
//! `places`: where the blocks of a joined text were written, for a text
//! that is not the detailed text of `md` or `scope`.
void writeXMLDocBlock(FTextStream &t, const QCString &fileName, int lineNr, Definition *scope, MemberDef *md,
                      const QCString &text, const std::vector<DocBlockPlace> *places = 0);
void writeXMLCodeBlock(FTextStream &t, FileDef *fd);
void writeMemberReference(FTextStream &t, Definition *def, MemberDef *rmd, const char *tagName);
void stripQualifiers(QCString &typeStr);
QCString classOutputFileBase(ClassDef *cd);
QCString memberOutputFileBase(MemberDef *md);

// Member sections.
//! The section kind of a member list type; null for a type without one.
const char *xmlSectionKind(int listType);
//! `id`, given for a member group, is the id its links name; `group`, the
//! group whose text `documentation` is, tells where that was written.
void generateXMLSection(Definition *d, FTextStream &ti, FTextStream &t, MemberList *ml, const char *kind,
                        const char *header = 0, const char *documentation = 0, const char *id = 0,
                        const MemberGroup *group = 0);
//! False when the member is not written (an enum value, hidden).
bool generateXMLForMember(MemberDef *md, FTextStream &ti, FTextStream &t, Definition *def);
void writeListOfAllMembers(ClassDef *cd, FTextStream &t);

// Compound files.
void generateXMLForClass(ClassDef *cd, FTextStream &ti);
void generateXMLForNamespace(NamespaceDef *nd, FTextStream &ti);
void generateXMLForFile(FileDef *fd, FTextStream &ti);
void generateXMLForGroup(GroupDef *gd, FTextStream &ti);
void generateXMLForDir(DirDef *dd, FTextStream &ti);
void generateXMLForPage(PageDef *pd, FTextStream &ti, bool isExample);
void writeInnerClasses(const ClassSDict *cl, FTextStream &t);
void writeInnerNamespaces(const NamespaceSDict *nl, FTextStream &t);
void writeInnerFiles(const FileList *fl, FTextStream &t);
void writeInnerPages(const PageSDict *pl, FTextStream &t);
void writeInnerGroups(const GroupList *gl, FTextStream &t);
void writeInnerDirs(const DirList *dl, FTextStream &t);

// The driver; the schemas and the merge script are embedded files.
void generateXML();
void writeCombineScript();

#endif
