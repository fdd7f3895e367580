// The private record of a class and the options the class model and the
// class page writers read once per run. Only the class model and the page
// layer's class writers include this header.
#ifndef MODEL_CLASSDEF_P_H
#define MODEL_CLASSDEF_P_H

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "qcstring.h"
#include "qdict.h"
#include "qlist.h"
#include "qstrlist.h"
#include "base/sortdict.h"
#include "model/classdef.h"

class ClassDefImpl
{
public:
  ClassDefImpl() {}
  ~ClassDefImpl();
  ClassDefImpl(const ClassDefImpl &) = delete;
  ClassDefImpl &operator=(const ClassDefImpl &) = delete;

  QCString fileName;
  // getOutputFileBase while the model is frozen: its generation (0: none
  // kept) and whether it was asked with the XML output on.
  QCString outputFileBase;
  int outputFileBaseGeneration = 0;
  bool outputFileBaseForXml = false;
  // displayName while the model is frozen, with and without the scope,
  // and their generations (0: none kept).
  QCString displayName[2];
  int displayNameGeneration[2] = {0, 0};
  IncludeInfo *incInfo = 0;
  BaseClassList *inherits = 0;
  BaseClassList *inheritedBy = 0;
  NamespaceDef *nspace = 0;
  FileDef *fileDef = 0;
  MemberNameInfoSDict *allMemberNameInfoSDict = 0;
  ArgumentList *tempArgs = 0;
  ArgumentList *typeConstraints = 0;
  QStrList files;
  ExampleSDict *exampleSDict = 0;
  ClassDef::CompoundType compType = ClassDef::Class;
  Protection prot = Public;
  ClassSDict *innerClasses = 0;
  UsesClassDict *usesImplClassDict = 0;
  UsesClassDict *usedByImplClassDict = 0;
  UsesClassDict *usesIntfClassDict = 0;
  QDict<ClassDef> *templateInstances = 0;
  // The variable instances of the page being written, by specifier. All
  // those ever made are owned by madeInstances and go with the template:
  // what an earlier page recorded (a reference, a cached answer) may
  // still name one.
  QDict<ClassDef> *variableInstances = 0;
  std::vector<std::unique_ptr<ClassDef>> madeInstances;
  // A variable instance, or a class a code fragment declares: the page's
  // own, found by no lookup of a later page.
  bool madeByPage = false;
  // The members of a variable instance, which no run-wide name list owns.
  std::vector<std::unique_ptr<MemberDef>> ownMembers;
  // A variable instance makes the members of a name when one is first
  // asked for: a listing asks for few of a template's many members.
  std::unique_ptr<ArgumentList> pendingActualArguments;
  std::unordered_set<std::string> namesMade;
  QDict<int> *templBaseClassNames = 0;
  ClassDef *templateMaster = 0;
  QCString className;
  ClassDef *categoryOf = 0;
  QList<MemberList> memberLists;
  MemberGroupSDict *memberGroupSDict = 0;
  bool isAbstract = false;
  bool isStatic = false;
  bool membersMerged = false;
  bool isLocal = false;
  bool isTemplArg = false;
  bool subGrouping = false;
  bool usedOnly = false;
  std::unique_ptr<SDict<QCString>> vhdlSummaryTitles; // VHDL only, made on first use
  bool isSimple = false;
  MemberDef *arrowOperator = 0;
  ClassList *taggedInnerClasses = 0;
  ClassDef *tagLessRef = 0;
  bool isJavaEnum = false;
  bool isGeneric = false;
  uint64 spec = 0;

  // Derived relations are appended as they come and put into their sorted
  // places when the list is next read: one sort instead of a sorted
  // insertion each. `subSorted` is the length of the leading part that is
  // already in place; `subOrdered` is cleared when a relation was changed
  // in place, after which the pending ones are inserted one by one.
  uint subSorted = 0;
  bool subOrdered = true;
};

#endif
