// Until the C-family front end joins the tree the program links this
// splitter, which splits nothing; the front end's own replaces it.
#include "driver/declinfo_fwd.h"

void parseFuncDecl(const QCString &, bool, QCString &cl, QCString &t, QCString &n, QCString &a, QCString &ftl,
                   QCString &exc)
{
  cl = t = n = a = ftl = exc = QCString();
}
