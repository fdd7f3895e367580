// The VHDL support: the keyword classes for highlighting, the lookups that
// link names in declarations and code to the members and design units that
// define them, and the small text routines the front end and the page
// writers share. The kinds and titles come from the model (VhdlKinds).
#ifndef VHDL_VHDLDOCGEN_H
#define VHDL_VHDLDOCGEN_H

#include <vector>

#include "model/types.h"
#include "model/vhdlkinds.h"
#include "qcstring.h"
#include "qdict.h"
#include "qlist.h"

class Argument;
class ArgumentList;
class ClassDef;
class Definition;
class Entry;
class FileDef;
class GroupDef;
class LayoutNavEntry;
class MemberDef;
class MemberList;
class NamespaceDef;
class OutputList;
struct VhdlConfNode;

class VhdlDocGen : public VhdlKinds
{
public:
  VhdlDocGen() {}
  virtual ~VhdlDocGen() {}

  //! Fills the keyword dictionaries; once, before any VHDL file is read.
  static void init();
  //! The font class of `word` for highlighting, or null; the texts are
  //! owned here.
  static const QCString *findKeyWord(const QCString &word);

  static ClassDef *getClass(const char *name);
  static ClassDef *getPackageName(const QCString &name);
  static MemberDef *findMemberDef(ClassDef *cd, const QCString &key, MemberListType type);
  //! The member `memName` visible from design unit `className`: the unit,
  //! its entity for an architecture or package body, then the packages of
  //! their use clauses, followed transitively.
  static MemberDef *findMember(const QCString &className, const QCString &memName);
  static void findAllPackages(const QCString &className, QDict<QCString> &qdict);
  static MemberDef *findFunction(const QList<Argument> &ql, const QCString &funcname, const QCString &package,
                                 bool type);
  static ClassDef *findVhdlClass(const char *className);
  static ClassDef *findArchitecture(const ClassDef *cd);
  static void findAllArchitectures(QList<QCString> &qll, const ClassDef *cd);
  //! For a unit no scope was found for: where `cd` is an architecture whose
  //! entity was not read, says so at its line and answers true.
  static bool warnEntityNotRead(const ClassDef *cd);

  static QCString getIndexWord(const char *c, int index);
  static bool deleteCharRev(QCString &s, char c);
  static void deleteAllChars(QCString &s, char c);
  static void prepareComment(QCString &qcs);
  static QCString getRecordNumber();
  static QCString getProcessNumber();
  static QCString convertFileNameToClassName(QCString name);

  static void writeLink(const MemberDef *mdef, OutputList &ol);
  static void startFonts(const QCString &q, const char *keyword, OutputList &ol);
  static QCString splitString(QCString &str, char c);
  static int compareString(const QCString &s1, const QCString &s2);

  // The declaration writer: VHDL texts in their font classes with links,
  // prototypes, parameter lists, counterpart lines, code blocks, the
  // declaration sections of a page and a member's documentation heading.
  static void formatString(const QCString &s, OutputList &ol, const MemberDef *mdef);
  static void writeFormatString(const QCString &s, OutputList &ol, const MemberDef *mdef);
  static bool isNumber(const QCString &s);
  static void writeStringLink(const MemberDef *mdef, QCString mem, OutputList &ol);
  static void writeFunctionProto(OutputList &ol, const ArgumentList *al, const MemberDef *mdef);
  static void writeProcedureProto(OutputList &ol, const ArgumentList *al, const MemberDef *mdef);
  static void writeProcessProto(OutputList &ol, const ArgumentList *al, const MemberDef *mdef);
  static bool writeFuncProcDocu(const MemberDef *md, OutputList &ol, const ArgumentList *al, bool type = false);
  static QCString convertArgumentListToString(const ArgumentList *al, bool func);
  static void writeRecorUnit(const QCString &largs, OutputList &ol, const MemberDef *mdef);
  static void writeRecUnitDocu(const MemberDef *md, OutputList &ol, const QCString &largs);
  static void writeVhdlLink(const ClassDef *ccd, OutputList &ol, QCString &type, QCString &nn, QCString &behav);
  static void writeInlineClassLink(const ClassDef *cd, OutputList &ol);
  static bool writeClassType(const ClassDef *cd, OutputList &ol, QCString &cname);
  static void writeSource(const MemberDef *mdef, OutputList &ol, const QCString &cname);
  static void parseFuncProto(const char *text, QList<Argument> &al, QCString &name, QCString &ret, bool doc = false);
  static void writeVhdlDeclarations(MemberList *ml, OutputList &ol, GroupDef *gd, ClassDef *cd, FileDef *fd,
                                    NamespaceDef *nd);
  static void writeVHDLDeclarations(MemberList *ml, OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd,
                                    GroupDef *gd, const char *title, const char *subtitle, bool showEnumValues,
                                    uint64 specifier);
  //! One section of kinds already repaired and known to be present.
  static void writeSection(MemberList *ml, OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                           const char *title, const char *subtitle, uint64 specifier);
  static void writePlainVHDLDeclarations(MemberList *ml, OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd,
                                         GroupDef *gd, uint64 specifier);
  static void writeVHDLDeclaration(MemberDef *mdef, OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd,
                                   GroupDef *gd, bool inGroup);
  static bool writeVHDLTypeDocumentation(const MemberDef *mdef, const Definition *d, OutputList &ol);
  //! Adds the headings (also the anchors) of the sections `ml` gets that
  //! `titles` lacks, in section order.
  static void sectionTitles(MemberList *ml, std::vector<QCString> &titles);
  //! Gives every VHDL member the kind, texts and name its pages show,
  //! once the model is built: the pages only read it.
  static void settleMembers();
  //! For tests: the next page writes its counterpart line again.
  static void resetDeclarationState();

  // Constraint files: each constraint line of a ".ucf" (or, with
  // `altera`, ".qsf") text becomes a constraint entry below `entity`.
  static void parseUCF(const char *input, Entry *entity, const QCString &fileName, bool altera);
  static void writeUCFLink(const MemberDef *mdef, OutputList &ol);
  //! Adds the design overview and the first constraint file to the
  //! navigation below `lne`; always false.
  static bool findConstraintFile(LayoutNavEntry *lne);

  //! Writes the design overview of all entities as a dot graph and its
  //! SVG image.
  static void writeOverview();
  //! The text of the overview's dot file.
  static QCString overviewText();
  static QList<MemberDef> *getPorts(ClassDef *cd);

  //! The lookups answer from indexes of the class registry made on first
  //! use; this drops them (the registry was changed, or for tests).
  static void resetLookupIndexes();
  //! For tests: the record and process counters start again at 0.
  static void resetCounters();

  // ---- flow charts and the design hierarchy ---------------------------------
  //! The member whose flow chart is being built or shown; null when none.
  static void setFlowMember(const MemberDef *md);
  static const MemberDef *getFlowMember();
  //! Builds the flow chart of `mdef` once per run by reading its body
  //! again; later requests only make it the flow member.
  static void createFlowChart(const MemberDef *mdef);
  //! Forgets the charts of the run (and the flow member).
  static void resetFlowCharts();
  //! Connects the documentation parser and the output to the flow charts.
  static void installFlowHooks();

  //! Binds the configuration items, then the remaining instantiations,
  //! and records the design hierarchy in the class model.
  static void computeVhdlComponentRelations();
  static QCString parseForConfig(QCString &entity, QCString &arch);
  static QCString parseForBinding(QCString &entity, QCString &arch);
  static void assignBinding(VhdlConfNode *conf);
  static void addInstance(ClassDef *classEntity, ClassDef *ar, ClassDef *cd, Entry *cur, ClassDef *archBind = 0);
  static bool isSubClass(ClassDef *cd, ClassDef *scd, bool followInstances, int level);
  static void addBaseClass(ClassDef *cd, ClassDef *ent);
};

#endif
