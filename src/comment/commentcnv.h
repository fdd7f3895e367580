// The comment converter, run over every input text before its front end,
// and the alias expansion it applies to comment commands.
#ifndef COMMENT_COMMENTCNV_H
#define COMMENT_COMMENTCNV_H

#include <string>
#include <unordered_map>

#include "qcstring.h"

class BufStr;

//! Appends the converted text of `inBuf` (its bytes up to its current
//! length) to `outBuf`; the caller terminates `outBuf`. `fileName` gives the
//! language and locates the warnings. Not re-entrant.
void convertCppComments(BufStr *inBuf, BufStr *outBuf, const char *fileName);

//! One command text (with its braced arguments, if any) with every alias
//! in it expanded; anything that is no alias stays as written.
QCString resolveAliasCmd(const QCString &aliasCmd);

//! A "*\/" in the text of a run of "///" lines the converter makes one
//! block, split by an empty HTML comment so that it does not end the block.
//! The C-family scanner matches this text in its own rules and reads "*\/".
constexpr char commentEndInLineBlock[] = "*<!---->/";

//! The values of Lumenta::aliasDict by key. The table keeps its fixed
//! number of buckets (its order of iteration is part of the result), so
//! expanding every value of a large table looks the aliases up here.
typedef std::unordered_map<std::string, QCString *> AliasIndex;

//! The value of the alias `aliasName` (its key in Lumenta::aliasDict) with
//! the aliases it uses expanded, itself excepted. `index`, when given,
//! holds every entry of the table; `order` is the alias's place in the
//! table's order, when the values are expanded in it.
QCString expandAlias(const QCString &aliasName, const QCString &aliasValue, const AliasIndex *index = 0,
                     int order = -1);

//! Finds the aliases of the table (all in `index`) whose expansion is plain
//! text and commands that are no aliases, the same wherever it is used, and
//! within the size limit: those keep their value as written and are
//! expanded whole where they are used, as their expanded value would read.
//! `updateFlatAliases` takes their values again once they are escaped;
//! `clearFlatAliases` forgets them.
void prepareFlatAliases(const AliasIndex &index);
bool isFlatAlias(const QCString &key);
void updateFlatAliases(const AliasIndex &index);
void clearFlatAliases();

#endif
