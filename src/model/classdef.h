// A compound type of the symbol model (class, struct, union, interface,
// protocol, category, exception, service, singleton) with its relations,
// member lists, template instances and output names; and the containers of
// classes: plain lists, ordered dictionaries and the C# generics registry.
#ifndef MODEL_CLASSDEF_H
#define MODEL_CLASSDEF_H

#include <unordered_set>
#include <vector>

#include "qcstring.h"
#include "qdict.h"
#include "qintdict.h"
#include "qlist.h"
#include "qstrlist.h"
#include "base/sortdict.h"
#include "model/definition.h"
#include "model/memberdef.h"
#include "model/types.h"
#include "translator/compoundtype.h"

class ArgumentList;
class BaseClassList;
struct BaseClassDef;
class OutputList;
class ClassDef;
typedef std::unordered_set<const ClassDef *> ClassVisitSet;
class ClassDefImpl;
class ClassList;
class ClassSDict;
class ExampleSDict;
class FileDef;
class GroupDef;
class MemberDef;
class MemberGroup;
class MemberGroupSDict;
class MemberList;
class MemberNameInfo;
class MemberNameInfoSDict;
class NamespaceDef;
class UsesClassDict;
struct IncludeInfo;

class ClassDef : public Definition, public CompoundTypeScope
{
public:
  //! `lref` is the tag file of an external class and `fName` the file
  //! name the tag file gives (both null for the project's own classes).
  ClassDef(const char *fileName, int startLine, int startColumn, const char *name, CompoundType ct,
           const char *lref = 0, const char *fName = 0, bool isSymbol = TRUE, bool isJavaEnum = FALSE);

  // ---- overridden operations of Definition, in slot order -------------
  ~ClassDef() override;
  DefType definitionType() const override { return TypeClass; }
  QCString displayName(bool includeScope = TRUE) const override;
  QCString getOutputFileBase() const override;
  QCString anchor() const override;
  QCString getSourceFileBase() const override;
  bool hasDocumentation() const override;
  bool isLinkableInProject() const override;
  bool isLinkable() const override;
  QCString getReference() const override;
  bool isReference() const override;
  Definition *findInnerCompound(const char *name) override;
  void addInnerCompound(Definition *d) override;

  // ---- simple accessors -------------------------------------------------
  CompoundType compoundType() const;
  //! The compound word: "class", "struct", ..., "module" for Fortran.
  QCString compoundTypeString() const;
  Protection protection() const;
  BaseClassList *baseClasses() const;
  //! The first base class that has a brief or detailed text, or null.
  ClassDef *documentedBaseClass() const;
  //! Sorted by the derived class's name ignoring case.
  BaseClassList *subClasses() const;
  MemberNameInfoSDict *memberNameInfoSDict() const;
  ArgumentList *templateArguments() const;
  ArgumentList *typeConstraints() const;
  NamespaceDef *getNamespaceDef() const;
  FileDef *getFileDef() const;
  QDict<ClassDef> *getTemplateInstances() const;
  ClassDef *templateMaster() const;
  bool isTemplate() const;
  //! A variable instance or a class a code fragment declares: it lasts for
  //! the page that made it.
  bool isMadeByPage() const;
  IncludeInfo *includeInfo() const;
  UsesClassDict *usedImplementationClasses() const;
  UsesClassDict *usedByImplementationClasses() const;
  UsesClassDict *usedInterfaceClasses() const;
  bool isTemplateArgument() const;
  ClassDef *categoryOf() const;
  QList<MemberList> &getMemberLists() const;
  MemberGroupSDict *getMemberGroupSDict() const;
  //! The nested classes, or null.
  ClassSDict *getClassSDict() const;
  bool isLocal() const;
  bool isUsedOnly() const;
  bool isSimple() const;
  //! The "operator->" member, or null.
  MemberDef *isSmartPointer() const;
  ClassList *taggedInnerClasses() const;
  ClassDef *tagLessReference() const;
  bool isJavaEnum() const;
  bool isGeneric() const;
  QDict<int> *getTemplateBaseClassNames() const;
  const QStrList &getFiles() const;
  ExampleSDict *exampleList() const;
  bool subGrouping() const;
  bool isStatic() const;
  bool hiddenAsFileLocal() const;
  uint64 getClassSpecifier() const;
  //! For VHDL: the titles of the kinds of members present, first seen first.
  const SDict<QCString> &vhdlSummaryTitles() const;

  // ---- derived flags ----------------------------------------------------
  bool isAbstract() const;
  bool isFinal() const;
  bool isSealed() const;
  bool isPublished() const;
  bool isObjectiveC() const;
  bool isCSharp() const;
  //! An Objective-C class extension: a name ending in empty brackets.
  bool isExtension() const;

  // ---- setters ----------------------------------------------------------
  void setNamespace(NamespaceDef *nd);
  void setFileDef(FileDef *fd);
  void setSubGrouping(bool enabled);
  void setProtection(Protection p);
  void setIsStatic(bool b);
  void setCompoundType(CompoundType t);
  void setTemplateMaster(ClassDef *tm);
  void setMadeByPage();
  void makeTemplateArgument(bool b = TRUE);
  void setCategoryOf(ClassDef *cd);
  void setUsedOnly(bool b);
  void setTagLessReference(ClassDef *cd);
  void setClassSpecifier(uint64 spec);

  // ---- relation builders ------------------------------------------------
  void insertBaseClass(ClassDef *cd, const char *name, Protection p, Specifier s, const char *t = 0);
  void insertSubClass(ClassDef *cd, Protection p, Specifier s, const char *t = 0);
  void addUsedClass(ClassDef *cd, const char *accessName, Protection prot);
  void addUsedByClass(ClassDef *cd, const char *accessName, Protection prot);
  void insertUsedFile(const char *f);
  void setIncludeFile(FileDef *fd, const char *incName, bool local, bool force);
  //! Forgets the header, so that the class's definition names its own.
  void clearIncludeFile();
  //! False, and nothing recorded, when an example of that name exists.
  bool addExample(const char *anchor, const char *name, const char *file);
  bool hasExamples() const;
  //! Copies the arguments; null is ignored.
  void setTemplateArguments(ArgumentList *al);
  void setTypeConstraints(ArgumentList *al);
  void setTemplateBaseClassNames(QDict<int> *templateNames);
  void addTaggedInnerClass(ClassDef *cd);

  // ---- member insertion and member lists --------------------------------
  void insertMember(MemberDef *md);
  void reclassifyMember(MemberDef *md, MemberType t);
  void removeMemberFromLists(MemberDef *md);
  MemberList *createMemberList(MemberListType lt);
  MemberList *getMemberList(MemberListType lt) const;
  void sortMemberLists();
  void addMembersToMemberGroup();
  void computeAnchors();
  void distributeMemberGroupDocumentation();
  void findSectionsInDocumentation();
  void addListReferences();
  void setGroupDefForAllMembers(GroupDef *g, Grouping::GroupPri_t pri, const QCString &fileName, int startLine,
                                bool hasDocs);
  //! The nearest linkable member of that name, own or inherited.
  MemberDef *getMemberByName(const QCString &name) const;
  bool isAccessibleMember(MemberDef *md);

  // ---- inheritance, merged members and class relations -------------------
  void mergeMembers();
  void mergeCategory(ClassDef *category);
  //! Whether `bcd` is a direct or indirect base of this class.
  bool isBaseClass(ClassDef *bcd, bool followInstances);
  //! Whether `cd` is a direct or indirect derived class of this class.
  bool isSubClass(ClassDef *cd);
  //! Whether this class, or a class derived from it, is the project's own.
  bool hasNonReferenceSuperClass();
  //! Whether that walk counts this class as the project's own.
  bool isProjectClassInHierarchy();
  //! The classes that walk goes on to from this one (the derived classes
  //! and their template instances), appended to `out`.
  void appendHierarchyChildren(std::vector<ClassDef *> &out);

  // ---- templates, instances and qualified names -------------------------
  //! `freshInstance` tells whether the instance was created by this call.
  ClassDef *insertTemplateInstance(const QCString &fileName, int startLine, int startColumn, const QCString &templSpec,
                                   bool &freshInstance);
  //! The instance of this template for `templSpec` that listings and code
  //! fragments use, made at the first use since the last call of
  //! forgetVariableInstances.
  ClassDef *getVariableInstance(const char *templSpec);
  //! Starts a page: the variable instances made so far are no longer
  //! found, so each page makes those it uses and writes the same whatever
  //! pages came before it. They stay alive (what the page remembered may
  //! name them) until their templates are deleted; no member of the model
  //! keeps a reference to theirs.
  static void forgetVariableInstances();
  //! Does to this template now what making its instance for `templSpec`
  //! would do to it, while the instance waits for its first use: copying
  //! the members names every unnamed formal argument ("typename T").
  void prepareVariableInstance(const char *templSpec);
  void addMembersToTemplateInstance(ClassDef *cd, const char *templSpec, bool findableByName = true);
  //! Appends the parameter lists of the enclosing classes, outermost first,
  //! then this class's own.
  // ---- the class page (written by pages/classpage.cpp) -----------------
  void writeDocumentation(OutputList &ol);
  void writeDocumentationContents(OutputList &ol, const QCString &pageTitle);
  void addClassAttributes(OutputList &ol);
  void writeBriefDescription(OutputList &ol, bool exampleFlag);
  void writeMoreLink(OutputList &ol, const QCString &anchor);
  void writeDetailedDescription(OutputList &ol, const QCString &pageType, bool exampleFlag, const QCString &title,
                                const QCString &anchor);
  void writeDetailedDocumentationBody(OutputList &ol);
  void writeIncludeFiles(OutputList &ol);
  //! The inheritance graph with HAVE_DOT, and the textual base and
  //! derived class lists (then only in man pages).
  void writeInheritanceGraph(OutputList &ol);
  void writeCollaborationGraph(OutputList &ol);
  void writeAuthorSection(OutputList &ol);
  void writeNestedClasses(OutputList &ol, const QCString &title);
  void writeInlineClasses(OutputList &ol);
  void showUsedFiles(OutputList &ol);
  void writeMemberGroups(OutputList &ol, bool showInline);
  //! The class's line in a class list; `found` tells whether the list is
  //! open already.
  void writeDeclarationLink(OutputList &ol, bool &found, const char *header, bool localNames);

  //! The links to the page's sections in the HTML title area.
  void writeSummaryLinks(OutputList &ol) override;
  //! The navigation table of the class's own members on a member page.
  void writeQuickMemberLinks(OutputList &ol, MemberDef *currentMd) const override;
  //! The pages of the nested classes (and their all-members pages),
  //! recursively.
  void writeDocumentationForInnerClasses(OutputList &ol);
  //! The class's documentation block inside another page; its tag-file
  //! element follows the element of that page.
  void writeInlineDocumentation(OutputList &ol);
  void writeSimpleMemberDocumentation(OutputList &ol, MemberListType lt);
  //! The HTML page listing all members, inherited ones included.
  void writeMemberList(OutputList &ol);

  // ---- tag file (written by pages/classpage.cpp) ------------------------
  //! The opening lines of the class's compound element.
  void writeTagFileMarker();
  //! The lines of the linkable base classes, inside the open element.
  void writeTagFileBaseLines();
  //! The line that lists this class inside its container's element.
  void writeTagFileClassLine();
  //! A class shown inside another page: its element is written complete
  //! once the element that is open now has been closed.
  void queueTagFileElement();

  // ---- member sections of the page (written by pages/classmembers.cpp) --
  void startMemberDeclarations(OutputList &ol);
  //! The additional inherited members, then the end of the sections.
  void endMemberDeclarations(OutputList &ol);
  //! With SEPARATE_MEMBER_PAGES the documentation goes to the other
  //! formats only, without documentation warnings, until its end.
  void startMemberDocumentation(OutputList &ol);
  void endMemberDocumentation(OutputList &ol);
  void writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title, const char *subTitle = 0,
                               bool showInline = FALSE, ClassDef *inheritedFrom = 0, int lt2 = -1, bool invert = FALSE,
                               ClassVisitSet *visitedClasses = 0);
  void writeInheritedMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title,
                                        ClassDef *inheritedFrom, bool invert, ClassVisitSet *visitedClasses);
  void writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &title, bool showInline = FALSE);
  void writePlainMemberDeclaration(OutputList &ol, MemberListType lt, bool inGroup, ClassDef *inheritedFrom,
                                   const char *inheritId);
  int countAdditionalInheritedMembers();
  void writeAdditionalInheritedMembers(OutputList &ol);
  //! With SEPARATE_MEMBER_PAGES: the pages of the documented members.
  void writeMemberPages(OutputList &ol);

  // ---- inherited members and inline declarations (pages/classmembers.cpp)
  //! Writes an anonymous compound inside the declaration row of `md`: its
  //! keyword, its name and its members; the caller closes the brace.
  void writeDeclaration(OutputList &ol, MemberDef *md, bool inGroup, ClassDef *inheritedFrom, const char *inheritId);
  //! Inheritable members of list `lt` from `inheritedFrom`, with those of
  //! member groups that have (`additional`) or lack a section of their own.
  int countMembersIncludingGrouped(MemberListType lt, ClassDef *inheritedFrom, bool additional);
  //! What the bases add to list `lt` when this class has none of it; each
  //! (class, list type) pair counts once, so cycles and diamonds are safe.
  int countInheritedDecMembers(MemberListType lt);
  void addGroupedInheritedMembers(OutputList &ol, MemberListType lt, ClassDef *inheritedFrom,
                                  const QCString &inheritId);

  void getTemplateParameterLists(QList<ArgumentList> &lists) const;
  //! The actual lists are consumed from `actualParams`'s current item on,
  //! outermost class first.
  QCString qualifiedNameWithTemplateParameters(QList<ArgumentList> *actualParams = 0) const;
  const QCString &className() const;
  void setClassName(const char *name);

  // ---- output names, anchors and linkability ----------------------------
  QCString getFileBase() const;
  QCString getInstanceOutputFileBase() const;
  QCString getMemberListFileName() const;
  bool isEmbeddedInOuterScope() const;
  bool isVisibleInHierarchy();
  //! The tests of isVisibleInHierarchy besides the walk to a class of the
  //! project: named, of a visible protection, documented or shown anyway,
  //! not a hidden static.
  bool passesHierarchyFilters();

  //! Scratch mark for traversals of other subsystems.
  bool visited;

private:
  ClassDef(const ClassDef &) = delete;
  ClassDef &operator=(const ClassDef &) = delete;

  QCString computeOutputFileBase() const;
  QCString computeDisplayName(bool includeScope) const;
  void internalInsertMember(MemberDef *md, Protection prot, bool addToAllList);
  void addMemberToList(MemberListType lt, MemberDef *md, bool isBrief);
  void addUsage(UsesClassDict *&dict, ClassDef *cd, const char *accessName, Protection prot);
  void flushSubClasses() const;
  //! Merges the members `bcd` gives this class; its base merged its own.
  void mergeBaseMembers(BaseClassDef *bcd, bool inlineInheritedMembers);
  //! Adds the instances of the members `mni` of template `cd`.
  void addTemplateInstanceMembers(ClassDef *cd, MemberNameInfo &mni, ArgumentList *actualArguments,
                                  bool findableByName);
  //! A variable instance makes the members named `name` of its template
  //! when first asked for them.
  void makePendingMembers(const QCString &name) const;
  void makeAllPendingMembers() const;

  ClassDefImpl *m_impl; // owned
};

//! One inheritance relation: the base class in an `inherits` list, the
//! derived class in an `inheritedBy` list.
struct BaseClassDef
{
  BaseClassDef(ClassDef *cd, const char *n, Protection p, Specifier v, const char *t)
      : classDef(cd), usedName(n), prot(p), virt(v), templSpecifiers(t)
  {
  }
  ClassDef *classDef; // not owned
  QCString usedName;
  Protection prot;
  Specifier virt;
  QCString templSpecifiers;
};

//! Inheritance relations; owns its records and orders them by the related
//! class's name ignoring case.
class BaseClassList : public QList<BaseClassDef>
{
public:
  BaseClassList() { setAutoDelete(TRUE); }
  ~BaseClassList() override {}
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

class BaseClassListIterator : public QListIterator<BaseClassDef>
{
public:
  BaseClassListIterator(const BaseClassList &bcl) : QListIterator<BaseClassDef>(bcl) {}
};

//! Closes the open compound element of `d` in the tag file (its anchors and
//! the closing line), then writes the complete elements of the classes
//! queued meanwhile. Every compound writer ends its element here. Written
//! by pages/classpage.cpp.
void endTagFileCompound(Definition *d);

//! One usage relation with the names of the members through which it runs.
struct UsesClassDef
{
  UsesClassDef(ClassDef *cd);
  ~UsesClassDef();
  UsesClassDef(const UsesClassDef &) = delete;
  UsesClassDef &operator=(const UsesClassDef &) = delete;
  //! Adds `s` once.
  void addAccessor(const char *s);

  ClassDef *classDef;     // not owned
  QDict<void> *accessors; // owned; the values are markers only
  QCString templSpecifiers;
  bool containment;
};

//! Usage relations keyed by the related class's full name; owns them.
class UsesClassDict : public QDict<UsesClassDef>
{
public:
  UsesClassDict() : QDict<UsesClassDef>(17) { setAutoDelete(TRUE); }
  ~UsesClassDict() override {}
};

class UsesClassDictIterator : public QDictIterator<UsesClassDef>
{
public:
  UsesClassDictIterator(const QDict<UsesClassDef> &d) : QDictIterator<UsesClassDef>(d) {}
};

//! A plain list of classes; it does not own them.
class ClassList : public QList<ClassDef>
{
public:
  ClassList() {}
  ~ClassList() override {}
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

class ClassListIterator : public QListIterator<ClassDef>
{
public:
  ClassListIterator(const ClassList &list) : QListIterator<ClassDef>(list) {}
};

//! Classes by name, in the order of the class lists; it does not own them
//! unless its owner turns auto-delete on.
class ClassSDict : public SDict<ClassDef>
{
public:
  ClassSDict(int size = 17) : SDict<ClassDef>(size) {}
  ~ClassSDict() override {}
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
  //! The order of compareItems, with each class's name read once.
  void sort();
  //! Whether at least one class would be listed; `filter` restricts the
  //! compound kind when given.
  bool declVisible(const ClassDef::CompoundType *filter = 0) const;
  //! The class list section of a page: one declaration row per listed
  //! class, under `header` (opened with the first row).
  void writeDeclaration(OutputList &ol, const ClassDef::CompoundType *filter, const char *header, bool localNames);
  //! The inline documentation of the classes embedded in the page of
  //! `container` (null when the caller is not a group page).
  void writeDocumentation(OutputList &ol, Definition *container = 0);
};

//! The variants of one generic class by their number of type parameters.
class GenericsCollection : public QIntDict<ClassDef>
{
public:
  GenericsCollection() : QIntDict<ClassDef>(17) {}
  ~GenericsCollection() override {}
};

//! The C# generic classes by name without parameter list.
class GenericsSDict
{
public:
  GenericsSDict() : m_dict(17) { m_dict.setAutoDelete(TRUE); }
  ~GenericsSDict() {}
  //! `key` is the name with its parameter list; the first class stored
  //! for a number of parameters stays.
  void insert(const QCString &key, ClassDef *cd);
  ClassDef *find(const QCString &key);

private:
  SDict<GenericsCollection> m_dict;
};

#endif
