// The comment-block scanner: turns one documentation block (comment
// markers already removed) into the fields of the entry a front end is
// building, and keeps the group state of the file being parsed.
#ifndef COMMENT_COMMENTSCAN_H
#define COMMENT_COMMENTSCAN_H

#include "qcstring.h"
#include "model/types.h"

class Entry;
class ParserInterface;

//! Scans `comment` from offset `position` for `curEntry`.
//! `parser` is the calling front end (its parsePrototype() reads the
//! prototypes of \fn, \def and \overload). `lineNr` is the line of the
//! block on entry and the line where scanning stopped on return. `isBrief`:
//! the whole block is a brief; `isAutoBriefOn`: its first sentence is;
//! `isInbody`: the block stands inside a function body. `prot` is the
//! protection of following members (changed by \publicsection and kin).
//! Returns true when the block documents a further entity: the caller then
//! starts a new entry (if `newEntryNeeded`) and calls again with the same
//! text and the returned `position` and `lineNr`. On false `position` is 0;
//! `newEntryNeeded` set means the block gave the entry a kind and the
//! declaration that follows needs a fresh entry. An empty `comment` returns
//! false and changes none of the in/out arguments.
bool parseCommentBlock(ParserInterface *parser, Entry *curEntry, const QCString &comment, const QCString &fileName,
                       int &lineNr, bool isBrief, bool isAutoBriefOn, bool isInbody, Protection &prot, int &position,
                       bool &newEntryNeeded);

//! Group bookkeeping the front ends report to while they walk a file.
//! Every front end calls groupEnterFile before the first entry of a file
//! and groupLeaveFile at its end, which closes what the file left open.
void groupEnterFile(const char *fileName, int line);
void groupLeaveFile(const char *fileName, int line);
void groupEnterCompound(const char *fileName, int line, const char *name);
void groupLeaveCompound(const char *fileName, int line, const char *name);
//! Stamps a new entry with the open member group and automatic group.
void initGroupInfo(Entry *e);
//! Group markers (@{ and @}); `foundInline` is true for a marker inside a
//! documentation block, false for one the front end found outside.
void openGroup(Entry *e, const char *fileName, int line);
void closeGroup(Entry *e, const char *fileName, int line, bool foundInline);

#endif
