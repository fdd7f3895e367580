// Stands in for frontend/declinfo.h, the declaration splitter of the
// C-family front end, until that front end joins the tree.
#ifndef DRIVER_DECLINFO_FWD_H
#define DRIVER_DECLINFO_FWD_H

#include "qcstring.h"

//! Splits `decl` into class scope `cl`, type `t`, name `n`, argument text
//! `a`, template list after the name `ftl` and exception text `exc`.
void parseFuncDecl(const QCString &decl, bool objC, QCString &cl, QCString &t, QCString &n, QCString &a,
                   QCString &ftl, QCString &exc);

#endif
