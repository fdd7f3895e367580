// Enumerations shared by the parse tree and the symbol model. Later code
// tests several of these values at once with masks, so the values are fixed.
#ifndef MODEL_TYPES_H
#define MODEL_TYPES_H

#include "base/langext.h" // SrcLangExt, which the utilities share
#include "qglobal.h"

typedef Q_UINT64 uint64;

// The numbers have a second reading: for VHDL the same field holds a VhdlKinds::DesignUnitKind, so
// 1 is Protected for a C++ class and a package body for a VHDL unit. Renumbering has to keep 0 to
// 3 valid as codes of both kinds.
enum Protection { Public = 0, Protected = 1, Private = 2, Package = 3 };

// The values exclude one another: Pure is 2, not Virtual with a further bit, so a test for Virtual
// alone misses pure virtual members.
enum Specifier { Normal = 0, Virtual = 1, Pure = 2 };

// These numbers differ from MemberType's: Signal is 1 here, while the kind table of the AutoGen
// output, indexed by MemberType, has the signal at 6. Do not cast one to the other.
enum MethodTypes { Method = 0, Signal = 1, Slot = 2, DCOP = 3, Property = 4, Event = 5 };

enum RelatesType { Simple = 0, Duplicate = 1, MemberOf = 2 };

// The kind of a member list: a running index combined with at most one of
// the four flags; every declaration list of files, namespaces and groups
// has a documentation twin.
enum MemberListType {
  // The flags begin at bit 11, well above the seven bits that the largest index, 73, needs. So
  // adding a flag gives the same number as or-ing it in: 3 + 0x0800 is 0x0803, from which either
  // part can be masked out again.
  MemberListType_privateLists = 0x0800,
  // The DocBook output passes over the class lists that carry this flag, and the AutoGen output
  // leaves them out of its count of a class's members.
  MemberListType_detailedLists = 0x1000,
  // Picks the lists from which the DocBook output writes both parts of a namespace, file or group,
  // the declarations and the entries.
  MemberListType_declarationLists = 0x2000,
  MemberListType_documentationLists = 0x4000,

  // Zero has no bit to test, so this list can be found by comparison but not with a mask.
  MemberListType_pubMethods = 0,
  MemberListType_proMethods = 1,
  MemberListType_pacMethods = 2,
  MemberListType_priMethods = 3 + MemberListType_privateLists,
  MemberListType_pubStaticMethods = 4,
  MemberListType_proStaticMethods = 5,
  MemberListType_pacStaticMethods = 6,
  MemberListType_priStaticMethods = 7 + MemberListType_privateLists,
  MemberListType_pubSlots = 8,
  MemberListType_proSlots = 9,
  MemberListType_priSlots = 10 + MemberListType_privateLists,
  MemberListType_pubAttribs = 11,
  MemberListType_proAttribs = 12,
  MemberListType_pacAttribs = 13,
  MemberListType_priAttribs = 14 + MemberListType_privateLists,
  MemberListType_pubStaticAttribs = 15,
  MemberListType_proStaticAttribs = 16,
  MemberListType_pacStaticAttribs = 17,
  MemberListType_priStaticAttribs = 18 + MemberListType_privateLists,
  MemberListType_pubTypes = 19,
  MemberListType_proTypes = 20,
  MemberListType_pacTypes = 21,
  MemberListType_priTypes = 22 + MemberListType_privateLists,
  MemberListType_related = 23,
  MemberListType_signals = 24,
  MemberListType_friends = 25,
  MemberListType_dcopMethods = 26,
  MemberListType_properties = 27,
  MemberListType_events = 28,

  MemberListType_typedefMembers = 29 + MemberListType_detailedLists,
  MemberListType_enumMembers = 30 + MemberListType_detailedLists,
  MemberListType_enumValMembers = 31 + MemberListType_detailedLists,
  MemberListType_functionMembers = 32 + MemberListType_detailedLists,
  MemberListType_relatedMembers = 33 + MemberListType_detailedLists,
  MemberListType_variableMembers = 34 + MemberListType_detailedLists,
  MemberListType_propertyMembers = 35 + MemberListType_detailedLists,
  MemberListType_eventMembers = 36 + MemberListType_detailedLists,
  MemberListType_constructors = 37 + MemberListType_detailedLists,

  MemberListType_allMembersList = 38,

  // Each index in this block has its twin 14 higher in the documentation block: 39 + 0x2000 is
  // 0x2027 and its twin 53 + 0x4000 is 0x4035. A kind added in the middle of one block alone
  // breaks this distance.
  MemberListType_decDefineMembers = 39 + MemberListType_declarationLists,
  MemberListType_decProtoMembers = 40 + MemberListType_declarationLists,
  MemberListType_decTypedefMembers = 41 + MemberListType_declarationLists,
  MemberListType_decEnumMembers = 42 + MemberListType_declarationLists,
  MemberListType_decFuncMembers = 43 + MemberListType_declarationLists,
  MemberListType_decVarMembers = 44 + MemberListType_declarationLists,
  MemberListType_decEnumValMembers = 45 + MemberListType_declarationLists,
  MemberListType_decPubSlotMembers = 46 + MemberListType_declarationLists,
  MemberListType_decProSlotMembers = 47 + MemberListType_declarationLists,
  MemberListType_decPriSlotMembers = 48 + MemberListType_declarationLists,
  MemberListType_decSignalMembers = 49 + MemberListType_declarationLists,
  MemberListType_decEventMembers = 50 + MemberListType_declarationLists,
  MemberListType_decFriendMembers = 51 + MemberListType_declarationLists,
  MemberListType_decPropMembers = 52 + MemberListType_declarationLists,

  MemberListType_docDefineMembers = 53 + MemberListType_documentationLists,
  MemberListType_docProtoMembers = 54 + MemberListType_documentationLists,
  MemberListType_docTypedefMembers = 55 + MemberListType_documentationLists,
  MemberListType_docEnumMembers = 56 + MemberListType_documentationLists,
  MemberListType_docFuncMembers = 57 + MemberListType_documentationLists,
  MemberListType_docVarMembers = 58 + MemberListType_documentationLists,
  MemberListType_docEnumValMembers = 59 + MemberListType_documentationLists,
  MemberListType_docPubSlotMembers = 60 + MemberListType_documentationLists,
  MemberListType_docProSlotMembers = 61 + MemberListType_documentationLists,
  MemberListType_docPriSlotMembers = 62 + MemberListType_documentationLists,
  MemberListType_docSignalMembers = 63 + MemberListType_documentationLists,
  MemberListType_docEventMembers = 64 + MemberListType_documentationLists,
  MemberListType_docFriendMembers = 65 + MemberListType_documentationLists,
  MemberListType_docPropMembers = 66 + MemberListType_documentationLists,

  MemberListType_redefinedBy = 67,
  MemberListType_enumFields = 68,
  MemberListType_memberGroup = 69,

  // Plain and flagged indexes alternate from here: 70 and 72 carry no flag, 71 + 0x1000 is 0x1047.
  MemberListType_interfaces = 70,
  MemberListType_interfaceMembers = 71 + MemberListType_detailedLists,
  MemberListType_services = 72,
  MemberListType_serviceMembers = 73 + MemberListType_detailedLists
};

#endif
