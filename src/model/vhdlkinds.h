// The vocabulary of VHDL in the symbol model: the numbers of the member and
// design-unit kinds the VHDL front end stores, their titles, the fixed
// titles of the VHDL index pages, the kind predicates and the display names
// of design units. The model, the layout and the indexes read these, so
// they live here; the VHDL support (VhdlDocGen) builds on them.
#ifndef MODEL_VHDLKINDS_H
#define MODEL_VHDLKINDS_H

#include "model/types.h"
#include "qcstring.h"

class ClassDef;
class MemberDef;

struct VhdlKinds
{
  //! Member kinds, stored in Entry::spec and returned by
  //! MemberDef::getMemberSpecifiers(); 0 is no VHDL kind.
  enum VhdlKind {
    LIBRARY = 1,
    ENTITY,
    PACKAGE_BODY,
    ARCHITECTURE,
    PACKAGE,
    ATTRIBUTE,
    SIGNAL,
    COMPONENT,
    CONSTANT,
    TYPE,
    SUBTYPE,
    FUNCTION,
    RECORD,
    PROCEDURE,
    USE,
    PROCESS,
    PORT,
    UNITS,
    GENERIC,
    INSTANTIATION,
    GROUP,
    VHDL_FILE,
    SHARED_VARIABLE,
    CONFIGURATION,
    ALIAS,
    MISCELLANEOUS,
    CONSTRAINT
  };

  //! Design-unit kinds, kept in a class's protection field; the member
  //! kind of the same unit is the code plus 2.
  enum DesignUnitKind { ENTITY_UNIT = 0, PACKAGE_BODY_UNIT, ARCHITECTURE_UNIT, PACKAGE_UNIT };

  //! The title of member kind `type`; "Class" outside the table.
  static QCString trVhdlType(uint64 type, bool sing = true);
  //! The label beside a member of kind `type`; empty outside the table.
  static QCString trTypeString(uint64 type);
  //! The lower-case word of design-unit code `prot`; empty otherwise.
  static QCString getProtectionName(int prot);
  //! A design unit's display name: a package body without its leading
  //! "_", every other unit with "::" shown as ".".
  static QCString getClassName(const ClassDef *cd);
  //! `name` without the "-N" a unit of the same name as one in another
  //! file is registered with (in each "::" part).
  static QCString withoutCopyMark(const QCString &name);
  //! The base of a design unit's page title (with a trailing blank).
  static QCString getClassTitle(const ClassDef *cd);

  static QCString trDesignUnitHierarchy();
  static QCString trDesignUnitList();
  static QCString trDesignUnitMembers();
  static QCString trDesignUnitListDescription();
  static QCString trDesignUnitIndex();
  static QCString trDesignUnits();
  static QCString trFunctionAndProc();

  static bool isConstraint(const MemberDef *mdef);
  static bool isConfig(const MemberDef *mdef);
  static bool isAlias(const MemberDef *mdef);
  static bool isLibrary(const MemberDef *mdef);
  static bool isGeneric(const MemberDef *mdef);
  static bool isPort(const MemberDef *mdef);
  static bool isComponent(const MemberDef *mdef);
  //! True for a use clause (kind 15); a package member has no predicate.
  static bool isPackage(const MemberDef *mdef);
  static bool isEntity(const MemberDef *mdef);
  static bool isConstant(const MemberDef *mdef);
  static bool isVType(const MemberDef *mdef);
  static bool isSubType(const MemberDef *mdef);
  static bool isVhdlFunction(const MemberDef *mdef);
  static bool isProcess(const MemberDef *mdef);
  static bool isSignal(const MemberDef *mdef);
  static bool isAttribute(const MemberDef *mdef);
  static bool isSignals(const MemberDef *mdef);
  static bool isProcedure(const MemberDef *mdef);
  static bool isRecord(const MemberDef *mdef);
  static bool isArchitecture(const MemberDef *mdef);
  static bool isUnit(const MemberDef *mdef);
  static bool isPackageBody(const MemberDef *mdef);
  static bool isVariable(const MemberDef *mdef);
  static bool isFile(const MemberDef *mdef);
  static bool isGroup(const MemberDef *mdef);
  static bool isCompInst(const MemberDef *mdef);
  static bool isMisc(const MemberDef *mdef);
};

#endif
