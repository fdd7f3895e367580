// The abstract operations through which every page writer, documentation
// visitor and code highlighter produces output, whatever the format.
//
// The operations are listed once, in the tables below, in the order of the
// interfaces' virtual slots. The abstract classes here, the forwarding of
// OutputList and the test recorder are all expanded from them, so an
// operation is added in one place.
#ifndef OUTPUT_OUTPUTGEN_H
#define OUTPUT_OUTPUTGEN_H

#include <initializer_list>

#include "qcstring.h"
#include "qstack.h"
#include "base/ftextstream.h"
#include "model/section.h"

// Turns the operation tables into a chain of interfaces: code operations at the root, document
// operations on top, and page operations added only for the format generators. A generator writes
// through its stream `t`, which is bound to a file between startPlainFile() and endPlainFile(),
// and keeps one flag telling whether its format is on. TypedOutputGenerator changes that flag by
// comparing a requested format with its own, and a stack of saved flags lets nested callers
// restore it. OutputDocInterface offers the same control over a set of formats, and OutputOnly
// ties a push and its matching pop to a scope.
class ReplaceFile;
class Definition;
class MemberDef;
class DocNode;
class ClassDiagram;
class DotClassGraph;
class DotInclDepGraph;
class DotGroupCollaboration;
class DotCallGraph;
class DotDirDeps;
class DotGfxHierarchyTable;

//! Which tab of the quick links is marked as the current one.
enum HighlightedItem {
  // The values are written by hand, and C++ accepts two enumerators with the same number without
  // complaint. An entry put in the middle as "= 5" would compare equal to HLI_Classes, so either
  // renumber what follows or add new entries after 17.
  HLI_None = 0,
  HLI_Main = 1,
  HLI_Modules = 2,
  HLI_Namespaces = 3,
  HLI_Hierarchy = 4,
  HLI_Classes = 5,
  HLI_Annotated = 6,
  HLI_Files = 7,
  HLI_NamespaceMembers = 8,
  HLI_Functions = 9,
  HLI_Globals = 10,
  HLI_Pages = 11,
  HLI_Examples = 12,
  HLI_Search = 13,
  HLI_UserGroup = 14,
  HLI_ClassVisible = 15,
  HLI_NamespaceVisible = 16,
  HLI_FileVisible = 17
};

//! Chapters of the printed manual.
enum IndexSections {
  // These names are unscoped and so land in the global namespace. A value is handed to both
  // startIndexSection() and endIndexSection(), which lets a generator close a chapter by the same
  // case with which it opened it. isPageDocumentation and isPageDocumentation2 are separate
  // values, so a switch needs a case for each.
  isTitlePageStart = 0,
  isTitlePageAuthor = 1,
  isMainPage = 2,
  isModuleIndex = 3,
  isDirIndex = 4,
  isNamespaceIndex = 5,
  isClassHierarchyIndex = 6,
  isCompoundIndex = 7,
  isFileIndex = 8,
  isPageIndex = 9,
  isModuleDocumentation = 10,
  isDirDocumentation = 11,
  isNamespaceDocumentation = 12,
  isClassDocumentation = 13,
  isFileDocumentation = 14,
  isExampleDocumentation = 15,
  isPageDocumentation = 16,
  isPageDocumentation2 = 17,
  isEndIndex = 18
};

// Each row: X(name, (parameters), (argument names)).

// Code listings.
#define OUTPUT_CODE_OPS(X)                                                                                             \
  X(codify, (const char *text), (text))                                                                                \
  X(writeCodeLink, (const char *ref, const char *file, const char *anchor, const char *name, const char *tooltip),     \
    (ref, file, anchor, name, tooltip))                                                                                \
  X(writeLineNumber, (const char *ref, const char *file, const char *anchor, int lineNumber),                          \
    (ref, file, anchor, lineNumber))                                                                                   \
  X(startCodeLine, (bool hasLineNumbers), (hasLineNumbers))                                                            \
  X(endCodeLine, (), ())                                                                                               \
  X(startCodeAnchor, (const char *label), (label))                                                                     \
  X(endCodeAnchor, (), ())                                                                                             \
  X(startFontClass, (const char *s), (s))                                                                              \
  X(endFontClass, (), ())                                                                                              \
  X(writeCodeAnchor, (const char *anchor), (anchor))                                                                   \
  X(setCurrentDoc, (Definition * context, const char *anchor, bool isSourceFile), (context, anchor, isSourceFile))     \
  X(addWord, (const char *word, bool hiPriority), (word, hiPriority))

// Document formatting (after parseText, which is not in the table).
#define OUTPUT_DOC_OPS(X)                                                                                              \
  X(startItemList, (), ())                                                                                             \
  X(startItemListItem, (), ())                                                                                         \
  X(endItemListItem, (), ())                                                                                           \
  X(endItemList, (), ())                                                                                               \
  X(docify, (const char *str), (str))                                                                                  \
  X(writeChar, (char c), (c))                                                                                          \
  X(writeString, (const char *text), (text))                                                                           \
  X(startParagraph, (), ())                                                                                            \
  X(endParagraph, (), ())                                                                                              \
  X(writeObjectLink, (const char *ref, const char *f, const char *anchor, const char *name), (ref, f, anchor, name))   \
  X(startHtmlLink, (const char *url), (url))                                                                           \
  X(endHtmlLink, (), ())                                                                                               \
  X(startBold, (), ())                                                                                                 \
  X(endBold, (), ())                                                                                                   \
  X(startTypewriter, (), ())                                                                                           \
  X(endTypewriter, (), ())                                                                                             \
  X(startEmphasis, (), ())                                                                                             \
  X(endEmphasis, (), ())                                                                                               \
  X(startCodeFragment, (), ())                                                                                         \
  X(endCodeFragment, (), ())                                                                                           \
  X(writeRuler, (), ())                                                                                                \
  X(startDescription, (), ())                                                                                          \
  X(endDescription, (), ())                                                                                            \
  X(startDescItem, (), ())                                                                                             \
  X(startDescForItem, (), ())                                                                                          \
  X(endDescForItem, (), ())                                                                                            \
  X(endDescItem, (), ())                                                                                               \
  X(startCenter, (), ())                                                                                               \
  X(endCenter, (), ())                                                                                                 \
  X(startSmall, (), ())                                                                                                \
  X(endSmall, (), ())                                                                                                  \
  X(startSimpleSect, (SectionTypes t, const char *filename, const char *anchor, const char *title),                    \
    (t, filename, anchor, title))                                                                                      \
  X(endSimpleSect, (), ())                                                                                             \
  X(startParamList, (ParamListTypes t, const char *title), (t, title))                                                 \
  X(endParamList, (), ())                                                                                              \
  X(startTitle, (), ())                                                                                                \
  X(endTitle, (), ())                                                                                                  \
  X(writeAnchor, (const char *fName, const char *name), (fName, name))                                                 \
  X(startSection, (const char *lab, const char *title, SectionInfo::SectionType type), (lab, title, type))             \
  X(endSection, (const char *lab, SectionInfo::SectionType type), (lab, type))                                         \
  X(lineBreak, (const char *style), (style))                                                                           \
  X(addIndexItem, (const char *s1, const char *s2), (s1, s2))                                                          \
  X(writeNonBreakableSpace, (int n), (n))                                                                              \
  X(startDescTable, (const char *title), (title))                                                                      \
  X(endDescTable, (), ())                                                                                              \
  X(startDescTableTitle, (), ())                                                                                       \
  X(endDescTableTitle, (), ())                                                                                         \
  X(startDescTableData, (), ())                                                                                        \
  X(endDescTableData, (), ())                                                                                          \
  X(startTextLink, (const char *f, const char *anchor), (f, anchor))                                                   \
  X(endTextLink, (), ())                                                                                               \
  X(startPageRef, (), ())                                                                                              \
  X(endPageRef, (const char *clname, const char *anchor), (clname, anchor))                                            \
  X(startSubsection, (), ())                                                                                           \
  X(endSubsection, (), ())                                                                                             \
  X(startSubsubsection, (), ())                                                                                        \
  X(endSubsubsection, (), ())

// Page-level operations of the format generators (after the control
// operations, which are not in the table).
#define OUTPUT_PAGE_OPS(X)                                                                                             \
  X(startFile, (const char *name, const char *manName, const char *title), (name, manName, title))                     \
  X(writeSearchInfo, (), ())                                                                                           \
  X(writeFooter, (const char *navPath), (navPath))                                                                     \
  X(endFile, (), ())                                                                                                   \
  X(startIndexSection, (IndexSections is), (is))                                                                       \
  X(endIndexSection, (IndexSections is), (is))                                                                         \
  X(writePageLink, (const char *name, bool first), (name, first))                                                      \
  X(startProjectNumber, (), ())                                                                                        \
  X(endProjectNumber, (), ())                                                                                          \
  X(writeStyleInfo, (int part), (part))                                                                                \
  X(startTitleHead, (const char *fileName), (fileName))                                                                \
  X(endTitleHead, (const char *fileName, const char *name), (fileName, name))                                          \
  X(startIndexListItem, (), ())                                                                                        \
  X(endIndexListItem, (), ())                                                                                          \
  X(startIndexList, (), ())                                                                                            \
  X(endIndexList, (), ())                                                                                              \
  X(startIndexKey, (), ())                                                                                             \
  X(endIndexKey, (), ())                                                                                               \
  X(startIndexValue, (bool hasBrief), (hasBrief))                                                                      \
  X(endIndexValue, (const char *name, bool hasBrief), (name, hasBrief))                                                \
  X(startIndexItem, (const char *ref, const char *f), (ref, f))                                                        \
  X(endIndexItem, (const char *ref, const char *f), (ref, f))                                                          \
  X(startGroupHeader, (int extraIndentLevel), (extraIndentLevel))                                                      \
  X(endGroupHeader, (int extraIndentLevel), (extraIndentLevel))                                                        \
  X(startMemberSections, (), ())                                                                                       \
  X(endMemberSections, (), ())                                                                                         \
  X(startHeaderSection, (), ())                                                                                        \
  X(endHeaderSection, (), ())                                                                                          \
  X(startMemberHeader, (const char *anchor), (anchor))                                                                 \
  X(endMemberHeader, (), ())                                                                                           \
  X(startMemberSubtitle, (), ())                                                                                       \
  X(endMemberSubtitle, (), ())                                                                                         \
  X(startMemberDocList, (), ())                                                                                        \
  X(endMemberDocList, (), ())                                                                                          \
  X(startMemberList, (), ())                                                                                           \
  X(endMemberList, (), ())                                                                                             \
  X(startInlineHeader, (), ())                                                                                         \
  X(endInlineHeader, (), ())                                                                                           \
  X(startAnonTypeScope, (int indent), (indent))                                                                        \
  X(endAnonTypeScope, (int indent), (indent))                                                                          \
  X(startMemberItem, (const char *anchor, int annoType, const char *inheritId), (anchor, annoType, inheritId))         \
  X(endMemberItem, (), ())                                                                                             \
  X(startMemberTemplateParams, (), ())                                                                                 \
  X(endMemberTemplateParams, (const char *anchor, const char *inheritId), (anchor, inheritId))                         \
  X(startMemberGroupHeader, (bool hasHeader), (hasHeader))                                                             \
  X(endMemberGroupHeader, (), ())                                                                                      \
  X(startMemberGroupDocs, (), ())                                                                                      \
  X(endMemberGroupDocs, (), ())                                                                                        \
  X(startMemberGroup, (), ())                                                                                          \
  X(endMemberGroup, (bool hasHeader), (hasHeader))                                                                     \
  X(insertMemberAlign, (bool templ), (templ))                                                                          \
  X(startMemberDoc, (const char *clname, const char *memname, const char *anchor, const char *title, bool showInline), \
    (clname, memname, anchor, title, showInline))                                                                      \
  X(endMemberDoc, (bool hasArgs), (hasArgs))                                                                           \
  X(startLumeAnchor, (const char *fName, const char *manName, const char *anchor, const char *name, const char *args), \
    (fName, manName, anchor, name, args))                                                                              \
  X(endLumeAnchor, (const char *fName, const char *anchor), (fName, anchor))                                           \
  X(writeLatexSpacing, (), ())                                                                                         \
  X(writeStartAnnoItem, (const char *type, const char *f, const char *path, const char *name), (type, f, path, name))  \
  X(writeEndAnnoItem, (const char *name), (name))                                                                      \
  X(startMemberDescription, (const char *anchor, const char *inheritId), (anchor, inheritId))                          \
  X(endMemberDescription, (), ())                                                                                      \
  X(startMemberDeclaration, (), ())                                                                                    \
  X(endMemberDeclaration, (const char *anchor, const char *inheritId), (anchor, inheritId))                            \
  X(writeInheritedSectionTitle,                                                                                        \
    (const char *id, const char *ref, const char *file, const char *anchor, const char *title, const char *name),      \
    (id, ref, file, anchor, title, name))                                                                              \
  X(startIndent, (), ())                                                                                               \
  X(endIndent, (), ())                                                                                                 \
  X(writeSynopsis, (), ())                                                                                             \
  X(startClassDiagram, (), ())                                                                                         \
  X(endClassDiagram, (const ClassDiagram &d, const char *fileName, const char *name), (d, fileName, name))             \
  X(startDotGraph, (), ())                                                                                             \
  X(endDotGraph, (const DotClassGraph &g), (g))                                                                        \
  X(startInclDepGraph, (), ())                                                                                         \
  X(endInclDepGraph, (const DotInclDepGraph &g), (g))                                                                  \
  X(startGroupCollaboration, (), ())                                                                                   \
  X(endGroupCollaboration, (const DotGroupCollaboration &g), (g))                                                      \
  X(startCallGraph, (), ())                                                                                            \
  X(endCallGraph, (const DotCallGraph &g), (g))                                                                        \
  X(startDirDepGraph, (), ())                                                                                          \
  X(endDirDepGraph, (const DotDirDeps &g), (g))                                                                        \
  X(writeGraphicalHierarchy, (const DotGfxHierarchyTable &g), (g))                                                     \
  X(startQuickIndices, (), ())                                                                                         \
  X(endQuickIndices, (), ())                                                                                           \
  X(writeSplitBar, (const char *name), (name))                                                                         \
  X(writeNavigationPath, (const char *s), (s))                                                                         \
  X(writeLogo, (), ())                                                                                                 \
  X(writeQuickLinks, (bool compact, HighlightedItem hli, const char *file), (compact, hli, file))                      \
  X(writeSummaryLink, (const char *file, const char *anchor, const char *title, bool first),                           \
    (file, anchor, title, first))                                                                                      \
  X(startContents, (), ())                                                                                             \
  X(endContents, (), ())                                                                                               \
  X(startTextBlock, (bool dense), (dense))                                                                             \
  X(endTextBlock, (bool paraBreak), (paraBreak))                                                                       \
  X(lastIndexPage, (), ())                                                                                             \
  X(startMemberDocPrefixItem, (), ())                                                                                  \
  X(endMemberDocPrefixItem, (), ())                                                                                    \
  X(startMemberDocName, (bool align), (align))                                                                         \
  X(endMemberDocName, (), ())                                                                                          \
  X(startParameterType, (bool first, const char *key), (first, key))                                                   \
  X(endParameterType, (), ())                                                                                          \
  X(startParameterName, (bool one), (one))                                                                             \
  X(endParameterName, (bool last, bool emptyList, bool closeBracket), (last, emptyList, closeBracket))                 \
  X(startParameterList, (bool openBracket), (openBracket))                                                             \
  X(endParameterList, (), ())                                                                                          \
  X(exceptionEntry, (const char *prefix, bool closeBracket), (prefix, closeBracket))                                   \
  X(startConstraintList, (const char *header), (header))                                                               \
  X(startConstraintParam, (), ())                                                                                      \
  X(endConstraintParam, (), ())                                                                                        \
  X(startConstraintType, (), ())                                                                                       \
  X(endConstraintType, (), ())                                                                                         \
  X(startConstraintDocs, (), ())                                                                                       \
  X(endConstraintDocs, (), ())                                                                                         \
  X(endConstraintList, (), ())                                                                                         \
  X(startMemberDocSimple, (), ())                                                                                      \
  X(endMemberDocSimple, (), ())                                                                                        \
  X(startInlineMemberType, (), ())                                                                                     \
  X(endInlineMemberType, (), ())                                                                                       \
  X(startInlineMemberName, (), ())                                                                                     \
  X(endInlineMemberName, (), ())                                                                                       \
  X(startInlineMemberDoc, (), ())                                                                                      \
  X(endInlineMemberDoc, (), ())                                                                                        \
  X(startLabels, (), ())                                                                                               \
  X(writeLabel, (const char *l, bool isLast), (l, isLast))                                                             \
  X(endLabels, (), ())

// Turns one table row into a pure virtual function. `params` arrives with its own parentheses,
// which also keep the commas inside it from splitting the macro argument, so the codify row
// becomes "virtual void codify (const char *text) = 0;". `args` is not used here. Every operation
// made this way returns void, and a new row leaves each derived class abstract until it implements
// the operation. The macro is undefined at the end of the header, so it does not leak into the
// files that include it.
#define OUTPUT_PURE_OP(name, params, args) virtual void name params = 0;

//! Output of code listings; also implemented by the code-only writers.
class CodeOutputInterface
{
public:
  // Virtual, so that a writer deleted through a pointer to this interface runs its own destructor.
  virtual ~CodeOutputInterface() {}
  // No semicolon follows, because each expanded row already ends in its own. The rows become
  // virtual slots in table order, so moving a row changes the layout for everything compiled
  // against this header.
  OUTPUT_CODE_OPS(OUTPUT_PURE_OP)
};

//! The code output of a listing that is parsed only for its references:
//! every operation does nothing.
class DevNullCodeDocInterface : public CodeOutputInterface
{
public:
  // Takes any number of arguments of any type by const reference and drops them. Passing the
  // parameters here counts as using them, so the empty operations below raise no unused-parameter
  // warnings. An empty pack is fine too, which the rows without parameters need.
  template <class... T>
  static void ignore(const T &...)
  {
  }
// Here the third column of the table is put to use: `args` carries its parentheses and so serves
// directly as the argument list of a call. The codify row becomes "void codify (const char *text)
// override { ignore (text); }", and endCodeLine, whose list is empty, calls "ignore ()".
#define DEVNULL_OP(name, params, args)                                                                                 \
  void name params override { ignore args; }
  // Declarations and empty bodies come from the same table, so a new code operation gets its
  // do-nothing version here without further work and the class can still be instantiated.
  OUTPUT_CODE_OPS(DEVNULL_OP)
#undef DEVNULL_OP
};

//! The document-formatting operations shared by generators and the output list.
class BaseOutputDocInterface : public CodeOutputInterface
{
public:
  ~BaseOutputDocInterface() override {}

  // Must stand before the expansion of OUTPUT_DOC_OPS below, because the startParamList row names
  // this type without a qualifier. Generators that expand the same table to declare their
  // overrides find it through inheritance.
  enum ParamListTypes { Param = 0, RetVal = 1, Exception = 2 };
  // Used by startSimpleSect and needed before the table for the same reason. It is not the type
  // that startSection takes: that one is SectionInfo::SectionType, one letter shorter and from
  // another header.
  enum SectionTypes { EnumValues = 0, Examples = 1 };

  //! Parses and writes a short text. Only the output list parses; a plain
  //! generator writes nothing and tells whether the text is empty.
  virtual bool parseText(const QCString &s) { return s.isEmpty(); }

  // parseText() stays outside the table because it returns a value and has a default body, while a
  // row can only describe a void operation that is pure here.
  OUTPUT_DOC_OPS(OUTPUT_PURE_OP)
};

//! The state and file handling shared by the page-oriented format generators.
class OutputGenerator : public BaseOutputDocInterface
{
public:
  // The numbers double as bit positions in OutputTypes, so each must be distinct, not negative and
  // smaller than the bit width of unsigned. Html = 0 becomes the bit value 1, and Perl = 6 becomes
  // 64.
  enum OutputType { Html = 0, Latex = 1, Man = 2, RTF = 3, XML = 4, DEF = 5, Perl = 6 };

  // A new generator is enabled, has no file open and has no saved state. The stack is set to own
  // its entries, so flags pushed but never popped are freed along with it.
  OutputGenerator();
  // Detaches the stream before deleting the file, since `t` writes to a device inside that file
  // object. It does not commit: a page has to be finished with endPlainFile() before the generator
  // goes away.
  ~OutputGenerator() override;

  // Control operations; every generator implements them for its own type.
  virtual void enable() = 0;
  // Affects the current state only. States saved by pushGeneratorState() are untouched, so a later
  // pop can turn the generator on again.
  virtual void disable() = 0;
  // The three conditional forms are meant to be sent to every generator alike: each one compares
  // `o` with its own type, and the caller need not know which generator it is talking to.
  virtual void enableIf(OutputType o) = 0;
  virtual void disableIf(OutputType o) = 0;
  virtual void disableIfNot(OutputType o) = 0;
  virtual bool isEnabled(OutputType o) = 0;
  // Doubles as a type test. A generator of another type answers null, as TypedOutputGenerator
  // shows, so the result has to be checked before it is used.
  virtual OutputGenerator *get(OutputType o) = 0;
  virtual OutputType outputType() const = 0;
  // Takes a parsed documentation tree, unlike the table operations, which take ready pieces of
  // text. It is in no table, so a generator has to declare this override by hand next to its
  // expanded ones.
  virtual void writeDoc(DocNode *n, Definition *ctx, MemberDef *md) = 0;

  // Expanded here and not in BaseOutputDocInterface, so the page operations do not become part of
  // OutputDocInterface, which shares that base. A concrete generator therefore implements all
  // three tables, the control operations and writeDoc().
  OUTPUT_PAGE_OPS(OUTPUT_PURE_OP)

  bool isEnabled() const { return active; }
  //! Opens dir/name for writing and binds `t` to it; ends the run with
  //! status 1 when the file cannot be opened or must not be replaced.
  void startPlainFile(const char *name);
  // The stream is unbound first, then the file is committed, which moves the finished page to its
  // name, and only then deleted. The pointer is set to null and the name emptied, so a second call
  // without a new startPlainFile() finds nothing to commit and does no harm.
  void endPlainFile();
  // Saves a copy of the current flag without changing it. The copy is allocated because QStack
  // holds pointers, not values. From here until the matching pop, the saved value is also the most
  // that enable() will grant.
  void pushGeneratorState();
  // Takes the saved flag off the stack before applying it, so enable() measures itself against the
  // next outer level and not against the entry being removed. The entry is deleted here because
  // pop() hands it over to the caller. With nothing saved, the assertion reports it and the flag
  // stays as it was.
  void popGeneratorState();

protected:
  // Bound to the device of `file` while a page is open. It has to be unbound before that file is
  // deleted, an order that startPlainFile(), endPlainFile() and the destructor all follow.
  FTextStream t;
  // Owned by the generator and null while no page is open. startPlainFile() deletes a file that is
  // still open without committing it, so a page must be ended before the next one is started.
  ReplaceFile *file;
  // The full path of the open page, built as `dir` + "/" + name. It is empty again after
  // endPlainFile(), so code that needs the path has to read it before that call.
  QCString fileName;
  // The output directory, without a trailing slash because startPlainFile() adds one. It has to be
  // set before the first page is opened: an empty value would make "index" into "/index", at the
  // root of the file system.
  QCString dir;
  // Whether this generator's format is on. It is only a record: startPlainFile() and
  // endPlainFile() do not look at it, so a caller that wants to skip a disabled format has to ask
  // isEnabled() first.
  bool active;
  // One saved flag per open pushGeneratorState(), the innermost on top. Besides restoring the
  // state, the top entry acts as a ceiling for enable() in TypedOutputGenerator.
  QStack<bool> *genStack;

private:
  // Copying is kept private because the class owns `file` and `genStack` through raw pointers. A
  // member-by-member copy would have both objects delete the same file and the same stack.
  OutputGenerator(const OutputGenerator &);
  OutputGenerator &operator=(const OutputGenerator &);
};

//! The enabling rules of a generator of one output type, which every format
//! generator shares; a format derives from this and adds its rendering.
class TypedOutputGenerator : public OutputGenerator
{
public:
  // The type is set once here and no member function changes it, so the comparisons below give the
  // same answer for the generator's whole life.
  explicit TypedOutputGenerator(OutputType type) : m_type(type) {}

  // Turns the generator on only as far as the last saved state allows. If the flag was FALSE when
  // it was pushed, the top entry is FALSE and this call leaves the generator off, so a nested
  // writer cannot switch on a format that its caller had switched off. With an empty stack, top()
  // gives null and the result is TRUE.
  void enable() override { active = genStack->top() ? *genStack->top() : TRUE; }
  // Needs no look at the stack: switching off is allowed at any level, and popGeneratorState()
  // brings back what was saved.
  void disable() override { active = FALSE; }
  // Does nothing for another type; in particular it does not switch this generator off. It goes
  // through enable(), so the ceiling set by the last saved state holds here too.
  void enableIf(OutputType o) override
  {
    if (o == m_type) enable();
  }
  // The counterpart for one format: a Man generator ignores disableIf(Html) and switches off on
  // disableIf(Man).
  void disableIf(OutputType o) override
  {
    if (o == m_type) disable();
  }
  // Leaves at most the generator of type `o` on. A Man generator switches off on
  // disableIfNot(Html), while on disableIfNot(Man) it keeps the state it has, so one that was
  // already off stays off.
  void disableIfNot(OutputType o) override
  {
    if (o != m_type) disable();
  }
  // False for any other type, which says nothing about whether that format is enabled in its own
  // generator. Declaring this overload hides the base's isEnabled() without arguments, and the
  // using-declaration below makes that one callable again.
  bool isEnabled(OutputType o) override { return o == m_type && active; }
  // The pointer returned is this object itself, so the caller gets no ownership and must not
  // delete it.
  OutputGenerator *get(OutputType o) override { return o == m_type ? this : 0; }
  using OutputGenerator::isEnabled;

  OutputType outputType() const override { return m_type; }

private:
  OutputType m_type;
};

//! A set of output formats: the ones a writer's text is meant for, so that
//! a format added later receives only what is written for it.
class OutputTypes
{
public:
  // The empty set names no format, so passing it to disableAllBut() keeps none of them.
  OutputTypes() : m_bits(0) {}
  // Not explicit, so a braced list of formats can be given directly where an OutputTypes is
  // expected, as in the constructor of OutputOnly. {Html, Man} sets bits 0 and 2, which gives
  // m_bits = 1 + 4 = 5. A format listed twice changes nothing, because its bit is already set.
  OutputTypes(std::initializer_list<OutputGenerator::OutputType> types) : m_bits(0)
  {
    // Relies on the default `when` of add(), so every listed format goes in without a condition.
    for (OutputGenerator::OutputType t : types) add(t);
  }
  //! Adds `t` when `when` holds.
  OutputTypes &add(OutputGenerator::OutputType t, bool when = true)
  {
    // Only ever sets a bit. With `when` false the set stays as it is, and a format added earlier
    // is not taken out. XML = 4, for example, sets 1u << 4 = 16.
    if (when) m_bits |= 1u << t;
    // Returning the set allows calls to be chained, so a fixed format and one that depends on a
    // setting can be added in a single expression.
    return *this;
  }
  // Moves the bit of `t` to the lowest place and masks off the rest. For {Html, Man}, m_bits is 5:
  // Man gives 5 >> 2 = 1, so true, and Latex gives 5 >> 1 = 2, whose lowest bit is 0, so false.
  bool contains(OutputGenerator::OutputType t) const { return (m_bits >> t) & 1u; }
  bool isEmpty() const { return m_bits == 0; }

private:
  // One bit per OutputType, at the position of its number. Two sets holding the same formats have
  // the same value, in whatever order these were added.
  unsigned m_bits;
};

//! The operations with which a writer narrows the set of formats that
//! receive the following calls.
class OutputDocInterface : public BaseOutputDocInterface
{
public:
  ~OutputDocInterface() override {}
  // A single format selects this overload without ambiguity, because OutputTypes has no
  // constructor that takes a lone OutputType.
  virtual void disableAllBut(OutputGenerator::OutputType o) = 0;
  //! Of the formats enabled now, keeps those of `kept` only.
  virtual void disableAllBut(const OutputTypes &kept) = 0;
  virtual void enableAll() = 0;
  virtual void disableAll() = 0;
  // Unlike the parameterless disable() of a generator, this one names its format, because an
  // object behind this interface stands for several formats at once. OutputGenerator is not
  // derived from this class; the two only share BaseOutputDocInterface.
  virtual void disable(OutputGenerator::OutputType o) = 0;
  virtual void enable(OutputGenerator::OutputType o) = 0;
  virtual bool isEnabled(OutputGenerator::OutputType o) = 0;
  // Saves the enabled state so that later narrowing can be undone. Calls nest, and each needs its
  // own popGeneratorState(); where the change should last for a block, OutputOnly supplies the
  // pair.
  virtual void pushGeneratorState() = 0;
  // Brings back the state of the latest push that has not been popped yet, so pushes and pops have
  // to be balanced along every path, early returns included.
  virtual void popGeneratorState() = 0;
};

//! The formats that receive the calls made while it lives: those of `kept`
//! among the ones enabled before; the state before is back at its end.
class OutputOnly
{
public:
  // Keeps a reference to `od`, which must therefore outlive this object. `kept` is read only
  // during construction, so a temporary or a braced list will do.
  OutputOnly(OutputDocInterface &od, const OutputTypes &kept) : m_od(od)
  {
    // Has to come before the narrowing. The other way round, the narrowed set would be the one
    // saved, and the destructor would bring that back instead of the formats enabled before.
    m_od.pushGeneratorState();
    // Narrows and never widens, so nested objects intersect. With {Html, Man} outside and {Man,
    // RTF} inside, the inner block reaches Man alone: RTF was already off when the inner object
    // was made.
    m_od.disableAllBut(kept);
  }
  // Runs however the scope is left, by an early return or an exception as well. The object needs a
  // name: an unnamed temporary is destroyed at the end of its own statement, before the calls it
  // was meant to cover. Any push made inside the scope has to be popped before this point, or this
  // pop restores the wrong level.
  ~OutputOnly() { m_od.popGeneratorState(); }

private:
  // A copy would pop a second time for a single push and so undo a state saved by an outer caller.
  OutputOnly(const OutputOnly &);
  OutputOnly &operator=(const OutputOnly &);
  // Borrowed, not owned: the destructor restores the state of this object but does not delete it.
  OutputDocInterface &m_od;
};

//! Copies the image that the image lookup found under `baseName` among
//! the files of IMAGE_PATH into the output directory `outputDir`. An image
//! that already stands there (or is linked there) is left alone, and any
//! failure is silent: the page still names the image.
void copyRegisteredImage(const QCString &baseName, const QCString &outputDir);

//! Whether the paragraph `p` stands inside another one (an inherited text
//! copied in): the XML formats nest no paragraphs, so the writers close the
//! outer one before it and open it again after it.
bool paragraphInParagraph(DocNode *p);

//! A documentation text for an output that writes it as it is stored
//! (DocBook's briefs in member lists, AutoGen's descriptions): without the
//! line markers of joined texts, and with each formula's own text where
//! the comment scanner put the label it is filed under.
QCString rawDocText(const QCString &doc);

#undef OUTPUT_PURE_OP

#endif
