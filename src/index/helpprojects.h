// What the driver's output step needs of the help projects: registering
// the sinks with the index list and running the help compilers afterwards.
#ifndef INDEX_HELPPROJECTS_H
#define INDEX_HELPPROJECTS_H

#include "qcstring.h"

class IndexList;

//! Adds the sinks whose options are set, in the order Eclipse help, HTML
//! Help, Qt help, navigation tree, docsets. Call only with HTML output.
void registerHelpIndexSinks(IndexList *list);

//! Runs HHC_LOCATION on index.hhp inside HTML_OUTPUT; a failure is reported
//! and the run goes on. False on a non-zero status.
bool runHtmlHelpCompiler();

//! Runs QHG_LOCATION on index.qhp inside HTML_OUTPUT, writing getQchFileName().
bool runQHelpGenerator();

//! QCH_FILE, or "../qch/" + (PROJECT_NAME or "index") [+ "-" + PROJECT_NUMBER] + ".qch".
QCString getQchFileName();

#endif
