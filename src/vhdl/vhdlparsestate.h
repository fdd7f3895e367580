// What the VHDL tokenizer and the VHDL grammar share: the last token's text
// and lines, the working entry and its filing, and the grammar's state.
// Internal to the VHDL front end.
#ifndef VHDL_VHDLPARSESTATE_H
#define VHDL_VHDLPARSESTATE_H

#include <cstdint>
#include <vector>

#include "qcstring.h"

class Entry;

struct VhdlContainer
{
  int yyLineNr = 1;
  int iLine = 0;
  QCString qstr;
  QCString fileName;
  Entry *root = 0;
};

// The state the grammar's actions keep; all of it is reset per file.
struct VhdlGrammarState
{
  Entry *lastEntity = 0;   // the entity whose declaration is open
  Entry *lastCompound = 0; // the architecture, package or package body open
  Entry *tempEntry = 0;    // the subprogram or process whose body is read
  Entry *protectedType = 0; // the protected type whose methods are read
  int currP = 0;
  int parse_sec = 0;
  int param_sec = 0;
  QCString currName;
};

VhdlContainer *getVhdlCont();
VhdlGrammarState &vhdlGrammarState();
Entry *getCurrentVhdlEntry();
Entry *vhdlCurrentRoot();
//! Files the working entry under its parent and starts a new one.
void newVhdlEntry();
//! Replaces the working entry by a fresh one without filing it.
void vhdlDiscardEntry();
//! Files a declaration the grammar could not read, by the names its
//! tokens still show, beside the working entry, which it leaves as it is.
void vhdlFileAside(const QCString &names, int line, uint64_t kind, const QCString &args, const QCString &type);
//! Forgets what was read for a construct that a syntax error cost: the
//! working entry, the comments waiting for it and an open record's.
void vhdlDropSkippedDocs();
//! Sets the working entry and state of the open body aside while a
//! subprogram declared in it is read, and gives them back at its end.
void vhdlHoldBody(bool inProcess);
void vhdlRestoreBody();
std::vector<Entry *> &getLibUse();
int getParsedLine(int token);
//! Records `line` as the one `token` last occurred on, for a word read as that token.
void setParsedLine(int token, int line);
//! The next token for the grammar; 0 at the end of the text.
int vhdlScanYYlex();
//! The text after the token read last, to the end of the file.
const char *vhdlTextAfterToken();
//! Follows the tokens the grammar reads, for the comments inside records and
//! components.
void vhdlNoteToken(int token);
//! The parentheses open after the tokens the grammar has read.
int vhdlOpenParentheses();

//! Runs the grammar over the text the tokenizer was started on.
void vhdlParse();

//! The recording operations of the grammar's actions.
void addVhdlType(const QCString &names, int line, int section, uint64_t kind, const QCString &args,
                 const QCString &type, int protection);
void createFunction(const QCString &first, uint64_t kind, const QCString &second);
void addProto(const QCString &cls, const QCString &names, const QCString &mode, const QCString &subtype,
              const QCString &bus, const QCString &init);
bool isFuncProcProced();
//! Files the protected type `name` before its methods, so that each keeps
//! its own comment; the methods read until closeProtectedType are listed
//! with it.
void openProtectedType(const QCString &name, int line);
void closeProtectedType(bool body);
//! Forgets the spellings of design-unit names met in the run.
void resetUnitSpellings();

#endif
