// The names of the pages the output writes under fixed names (the index
// pages, the main page, the reference manual), which no definition's page
// may take.
#ifndef MODEL_FIXEDPAGES_H
#define MODEL_FIXEDPAGES_H

#include "qcstring.h"

//! True when `fileBase` (an output file name without extension) is the name
//! of a page written under a fixed name, or of one of the pages of a member
//! index or a user group.
bool isFixedPageName(const QCString &fileBase);

//! `fileBase` itself when it is not a fixed page's name; else the name with
//! "_" after it, which no escaped name of a class, namespace, file or group
//! ends in (a "_" of a name is doubled, the escape codes put text after it).
QCString avoidFixedPageName(const QCString &fileBase);

#endif
