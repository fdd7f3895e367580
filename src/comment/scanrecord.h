// What a scan of one input file adds to the registries the run shares, kept
// aside while a worker process scans files for the parent: the parent adds
// it in input order, as one process would have added it while scanning.
#ifndef COMMENT_SCANRECORD_H
#define COMMENT_SCANRECORD_H

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qcstring.h"

class MemberGroupInfo;
struct SectionInfo;

struct ScanRecord
{
  // Why the parent must scan the file itself: bits of the changes kept
  // nowhere else (their numbers or lookups depend on earlier files).
  enum Unreplayable : unsigned { SectionsWithoutDict = 2, HoldsMark = 4 };
  unsigned unreplayable = 0;

  struct FormulaUse
  {
    QCString text;
    QCString file;
    int line;
  };
  //! The formulas in the order first met; a formula's label in the scanned
  //! text is "\form#" and the number k_formulaBase plus its index here.
  std::vector<FormulaUse> formulas;
  std::map<std::string, int> formulaIndex;
  struct XRefUse
  {
    QCString listName, itemTitle, listTitle, text, file;
    int line;
  };
  //! The cross-reference items in the order filed; an item's id in the
  //! entries is k_xrefBase plus its index here.
  std::vector<XRefUse> xrefItems;
  std::vector<QCString> cites;
  std::vector<std::pair<QCString, QCString>> namespaceAliases;
  //! Sections and anchors in the order registered; the record owns them
  //! (the entries' anchor lists only point at them).
  std::vector<std::unique_ptr<SectionInfo>> sections;
  //! The member groups opened, in order, each as the scan left it; the id
  //! of each in the entries is k_memberGroupBase plus the index of the
  //! first group of the file with its compound and header.
  std::vector<std::unique_ptr<MemberGroupInfo>> memberGroups;
  std::vector<int> memberGroupIds;
  bool drawsFigure = false;
  // \internal ... \endinternal may span blocks and files: whether the file
  // read the state it started with (an \endinternal before any \internal)
  // and the state it left, when it changed it.
  bool internalStateRead = false;
  bool internalStateSet = false;
  bool internalStateAtEnd = false;

  //! Fortran: the documentation of separate module procedure bodies read
  //! before the module that declares them, which that module's interfaces
  //! take when it is read, maybe from a later file.
  struct SeparateProcedureDoc
  {
    QCString brief, briefFile, doc, docFile;
    int briefLine = -1, docLine = -1;
  };
  //! The modules (by lower-case name) whose waiting documentation the file
  //! looked for; what an earlier file left for one of them is not in the
  //! worker that scans the file.
  std::vector<std::string> separateDocModules;
  //! What the file leaves waiting for later files: module, procedure (both
  //! by lower-case name), documentation.
  struct SeparateDocLeft
  {
    std::string module, procedure;
    SeparateProcedureDoc doc;
  };
  std::vector<SeparateDocLeft> separateDocsLeft;

  ScanRecord();
  ~ScanRecord();
  ScanRecord(const ScanRecord &) = delete;
  ScanRecord &operator=(const ScanRecord &) = delete;
};

//! A worker writes each number it hands out from a base below as this byte
//! and ten digits, so that the parent renumbers exactly what the worker
//! numbered and never the user's text: the reader makes every input valid
//! UTF-8, where the byte cannot occur, and a file whose name, text or
//! aliases hold it all the same is scanned by the parent (HoldsMark).
const char k_provisionalMark = '\xff';
//! The bases: far above any number one run reaches, of one width, and far
//! enough apart that the number alone tells its kind.
const int k_anonymousBase = 1000000000;
//! Fortran's made-up enumeration names have a count of their own.
const int k_fortranEnumBase = 1100000000;
const int k_formulaBase = 1200000000;
//! Member group ids are numbers of the entries, never of a text.
const int k_memberGroupBase = 1300000000;
const int k_xrefBase = 1500000000;
//! An item's anchor carries its number padded to six digits.
const int k_xrefAnchorBase = 1700000000;
//! The number of the anonymous namespaces of the file a worker scans.
const int k_namespaceBase = 2000000000;

//! The text of number `n` as the scanners write it into names and
//! documentation: the digits, after the mark in a worker.
QCString scanNumberText(int n);

//! The record the scanners fill instead of the registries; null (the
//! default) while they change the registries themselves.
ScanRecord *scanRecord();
void setScanRecord(ScanRecord *record);

//! The id of formula `text` in the run's formula registry (a new one when
//! no formula has that text yet); a formula learns the place it is first
//! used.
int registerFormula(const QCString &text, const char *file, int line);

//! Files a new item of the cross-reference list `listName` (made, with
//! its titles, when there is none yet); returns its id.
int registerXRefItem(const char *listName, const char *itemTitle, const char *listTitle, const QCString &text,
                     const char *file, int line);
//! The anchor of item `itemId` of list `listName` ("_" list id).
QCString xrefAnchorLabel(const char *listName, int itemId);

//! Files member group `info` (the run takes it) as opening it files it:
//! under the id of an earlier group with its compound and header, else a
//! new one; returns the id.
int registerMemberGroup(MemberGroupInfo *info);

//! The state of \internal documentation that later blocks see.
bool internalDocsOpen();
void setInternalDocsOpen(bool open);

#endif
