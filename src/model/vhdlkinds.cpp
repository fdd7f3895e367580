/*
 * Turns the kind numbers that the VHDL front end stores in members and classes into titles, labels
 * and display names, and answers which kind a member has. One table, read through a range-checked
 * lookup, serves the titles and labels, so its rows must follow the order of the member kinds. A
 * design unit takes the same way: its code comes from the class's protection field and is moved up
 * by two to give the member kind. Display names are made from the registered name, first without
 * the copy mark, then in the form that the unit's code asks for.
 */
#include "model/vhdlkinds.h"

#include <cctype>

#include "base/substitute.h"
#include "model/classdef.h"
#include "model/memberdef.h"

namespace
{

// The label is the word beside a member and may differ from the title: row 15, the use clause, is
// labelled "Package".
struct KindRow
{
  const char *singular;
  const char *plural;
  const char *label;
};

// Indexed by kind - 1.
const KindRow k_kinds[] = {
    {"Library", "Libraries", "Library"},
    {"Entity", "Entities", "Entity"},
    {"Package Body", "Package Body", "Package Body"},
    {"Architecture", "Architectures", "Architecture"},
    {"Package", "Packages", "Package"},
    {"Attribute", "Attributes", "Attribute"},
    {"Signal", "Signals", "Signal"},
    {"Component", "Components", "Component"},
    {"Constant", "Constants", "Constant"},
    {"Type", "Types", "Type"},
    {"Subtype", "Subtypes", "Subtype"},
    {"Function", "Functions", "Function"},
    {"Record", "Records", "Record"},
    {"Procedure", "Procedures", "Procedure"},
    {"use clause", "Use Clauses", "Package"},
    {"Process", "Processes", "Process"},
    {"Port", "Ports", "Port"},
    {"Units", "Units", "Units"},
    {"Generic", "Generics", "Generic"},
    {"Instantiation", "Instantiations", "Instantiation"},
    {"Group", "Groups", "Group"},
    {"File", "Files", "File"},
    {"Shared Variable", "Shared Variables", "Shared Variable"},
    {"Configuration", "Configurations", "Configuration"},
    {"Alias", "Aliases", "Alias"},
    {"Miscellaneous", "Miscellaneous", "Miscellaneous"},
    {"Constraints", "Constraints", "Constraints"},
};
// Taken from the table, so the bound in kindRow() follows a new row by itself; the 27 rows match
// the last kind, CONSTRAINT.
const uint64 k_kindCount = sizeof(k_kinds) / sizeof(k_kinds[0]);

// Null for 0 and for numbers past the table, which callers turn into their own default; 15 gives
// k_kinds[14].
const KindRow *kindRow(uint64 type) { return type >= 1 && type <= k_kindCount ? &k_kinds[type - 1] : 0; }

const char *const k_unitNames[] = {"entity", "package body", "architecture", "package"};

// Compares the whole value, not bits: the kinds are running numbers, and 3 shares its bits with 1
// and 2. The member must not be null.
bool hasKind(const MemberDef *mdef, VhdlKinds::VhdlKind kind) { return mdef->getMemberSpecifiers() == (uint64)kind; }

} // namespace

QCString VhdlKinds::trVhdlType(uint64 type, bool sing)
{
  const KindRow *row = kindRow(type);
  if (!row) return "Class";
  return sing ? row->singular : row->plural;
}

QCString VhdlKinds::trTypeString(uint64 type)
{
  const KindRow *row = kindRow(type);
  return row ? QCString(row->label) : QCString("");
}

QCString VhdlKinds::getProtectionName(int prot)
{
  if (prot < 0 || prot > PACKAGE_UNIT) return "";
  return k_unitNames[prot];
}

// A unit of the same name as one in another file is registered with "-N"
// added (no VHDL identifier holds a "-"); it shows its own name.
QCString VhdlKinds::withoutCopyMark(const QCString &name)
{
  // Goes through the name part by part: in "lib::adder-2" the second part starts at 5 and ends at
  // 12, the digits start at 11 with a "-" before them, and the result is "lib::adder".
  QCString out;
  int p = 0;
  int len = (int)name.length();
  while (p <= len)
  {
    int e = name.find("::", p);
    if (e == -1) e = len;
    int d = e;
    while (d > p && isdigit((unsigned char)name.at((uint)d - 1))) d--;
    // A mark needs a digit, a "-" before it and some name before that, so a part such as "-2"
    // stays whole. A part starting with a backslash, as VHDL's extended identifiers do, is copied
    // unchanged, since a "-" may belong to it.
    bool marked = d < e && d - 1 > p && name.at((uint)d - 1) == '-' && name.at((uint)p) != '\\';
    out += name.mid((uint)p, (uint)((marked ? d - 1 : e) - p));
    if (e == len) break;
    out += "::";
    p = e + 2;
  }
  return out;
}

QCString VhdlKinds::getClassName(const ClassDef *cd)
{
  if (!cd) return "";
  QCString name = withoutCopyMark(cd->name());
  // A package body returns here, before "::" is replaced; "_util" shows as "util".
  if ((int)cd->protection() == PACKAGE_BODY_UNIT) return name.left(1) == "_" ? name.mid(1) : name;
  // the full name: an architecture's local name lacks its entity
  return substitute(name, "::", ".");
}

QCString VhdlKinds::getClassTitle(const ClassDef *cd)
{
  if (!cd) return "";
  // The shift by two turns a design-unit code into a member kind: ARCHITECTURE_UNIT, 2, becomes 4
  // and gives "Architecture".
  return getClassName(cd) + " " + trVhdlType((uint64)cd->protection() + 2, true) + " ";
}

QCString VhdlKinds::trDesignUnitHierarchy() { return "Design Unit Hierarchy"; }
QCString VhdlKinds::trDesignUnitList() { return "Design Unit List"; }
QCString VhdlKinds::trDesignUnitMembers() { return "Design Unit Members"; }
QCString VhdlKinds::trDesignUnitListDescription()
{
  return "Here is a list of all design unit members with links to the Entities  they belong to:";
}
QCString VhdlKinds::trDesignUnitIndex() { return "Design Unit Index"; }
QCString VhdlKinds::trDesignUnits() { return "Design Units"; }
QCString VhdlKinds::trFunctionAndProc() { return "Functions/Procedures/Processes"; }

// The predicates differ only in the kind they test, and the name does not always give it away:
// isPackage tests USE, isVariable tests SHARED_VARIABLE, and isSignal and isSignals test the same
// SIGNAL.
bool VhdlKinds::isConstraint(const MemberDef *mdef) { return hasKind(mdef, CONSTRAINT); }
bool VhdlKinds::isConfig(const MemberDef *mdef) { return hasKind(mdef, CONFIGURATION); }
bool VhdlKinds::isAlias(const MemberDef *mdef) { return hasKind(mdef, ALIAS); }
bool VhdlKinds::isLibrary(const MemberDef *mdef) { return hasKind(mdef, LIBRARY); }
bool VhdlKinds::isGeneric(const MemberDef *mdef) { return hasKind(mdef, GENERIC); }
bool VhdlKinds::isPort(const MemberDef *mdef) { return hasKind(mdef, PORT); }
bool VhdlKinds::isComponent(const MemberDef *mdef) { return hasKind(mdef, COMPONENT); }
bool VhdlKinds::isPackage(const MemberDef *mdef) { return hasKind(mdef, USE); }
bool VhdlKinds::isEntity(const MemberDef *mdef) { return hasKind(mdef, ENTITY); }
bool VhdlKinds::isConstant(const MemberDef *mdef) { return hasKind(mdef, CONSTANT); }
bool VhdlKinds::isVType(const MemberDef *mdef) { return hasKind(mdef, TYPE); }
bool VhdlKinds::isSubType(const MemberDef *mdef) { return hasKind(mdef, SUBTYPE); }
bool VhdlKinds::isVhdlFunction(const MemberDef *mdef) { return hasKind(mdef, FUNCTION); }
bool VhdlKinds::isProcess(const MemberDef *mdef) { return hasKind(mdef, PROCESS); }
bool VhdlKinds::isSignal(const MemberDef *mdef) { return hasKind(mdef, SIGNAL); }
bool VhdlKinds::isAttribute(const MemberDef *mdef) { return hasKind(mdef, ATTRIBUTE); }
bool VhdlKinds::isSignals(const MemberDef *mdef) { return hasKind(mdef, SIGNAL); }
bool VhdlKinds::isProcedure(const MemberDef *mdef) { return hasKind(mdef, PROCEDURE); }
bool VhdlKinds::isRecord(const MemberDef *mdef) { return hasKind(mdef, RECORD); }
bool VhdlKinds::isArchitecture(const MemberDef *mdef) { return hasKind(mdef, ARCHITECTURE); }
bool VhdlKinds::isUnit(const MemberDef *mdef) { return hasKind(mdef, UNITS); }
bool VhdlKinds::isPackageBody(const MemberDef *mdef) { return hasKind(mdef, PACKAGE_BODY); }
bool VhdlKinds::isVariable(const MemberDef *mdef) { return hasKind(mdef, SHARED_VARIABLE); }
bool VhdlKinds::isFile(const MemberDef *mdef) { return hasKind(mdef, VHDL_FILE); }
bool VhdlKinds::isGroup(const MemberDef *mdef) { return hasKind(mdef, GROUP); }
bool VhdlKinds::isCompInst(const MemberDef *mdef) { return hasKind(mdef, INSTANTIATION); }
bool VhdlKinds::isMisc(const MemberDef *mdef) { return hasKind(mdef, MISCELLANEOUS); }
