#ifndef DECLINFO_H
#define DECLINFO_H

#include "qcstring.h"

//! Splits a member declaration such as `virtual int A::f(int a) const throw(E)`
//! into its scope `cl`, type `t`, name `n`, argument text with trailer `a`,
//! the template argument list written after the name `ftl`, and the exception
//! list `exc`. `ftl` is assigned only when the name carries "<...>";
//! a null `decl` leaves every output untouched. `objC` keeps `A(Cat)` together.
void parseFuncDecl(const QCString &decl, bool objC, QCString &cl, QCString &t, QCString &n, QCString &a, QCString &ftl,
                   QCString &exc);

#endif
