// A small declaration splitter for the member-documentation tests: it
// knows "type scope::name(args) qualifiers" and nothing more.
#include "driver/declinfo_fwd.h"

void parseFuncDecl(const QCString &decl, bool, QCString &cl, QCString &t, QCString &n, QCString &a, QCString &ftl,
                   QCString &exc)
{
  cl = t = n = a = ftl = exc = QCString();
  QCString d = decl.stripWhiteSpace();
  int paren = d.find('(');
  QCString before = paren == -1 ? d : d.left(paren).stripWhiteSpace();
  if (paren != -1) a = d.mid(paren);
  int space = before.findRev(' ');
  QCString name = space == -1 ? before : before.mid(space + 1);
  if (space != -1) t = before.left(space).stripWhiteSpace();
  int sep = name.findRev("::");
  if (sep == -1)
  {
    n = name;
    return;
  }
  cl = name.left(sep);
  n = name.mid(sep + 2);
}
