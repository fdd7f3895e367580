// One list of the pages written under fixed names, checked where
// definitions get their file names.
#include "model/fixedpages.h"

#include <ctype.h>
#include <string.h>

namespace
{

const char *const k_fixedPages[] = {
    "index",    "pages", "modules",  "namespaces",   "annotated", "classes", "hierarchy",
    "inherits", "files", "examples", "graph_legend", "search",    "refman",
};

// The member indexes: a page per filter, and one more per letter when the
// index is split ("_0x" and the letter's two hex digits after the name).
const char *const k_memberIndexPages[] = {
    "functions",
    "functions_func",
    "functions_vars",
    "functions_type",
    "functions_enum",
    "functions_eval",
    "functions_prop",
    "functions_evnt",
    "functions_rela",
    "globals",
    "globals_func",
    "globals_vars",
    "globals_type",
    "globals_enum",
    "globals_eval",
    "globals_defs",
    "namespacemembers",
    "namespacemembers_func",
    "namespacemembers_vars",
    "namespacemembers_type",
    "namespacemembers_enum",
    "namespacemembers_eval",
};

bool isLetterSuffix(const char *s)
{
  return s[0] == '_' && s[1] == '0' && s[2] == 'x' && isxdigit((unsigned char)s[3]) && isxdigit((unsigned char)s[4]) &&
         s[5] == 0;
}

// The user groups of the navigation tabs: "usergroup" and a number.
bool isUserGroupPage(const char *s)
{
  if (strncmp(s, "usergroup", 9) != 0 || s[9] == 0) return false;
  for (s += 9; *s; s++)
    if (!isdigit((unsigned char)*s)) return false;
  return true;
}

} // namespace

bool isFixedPageName(const QCString &fileBase)
{
  const char *s = fileBase.data();
  if (s == 0 || *s == 0) return false;
  for (const char *name : k_fixedPages)
    if (strcmp(s, name) == 0) return true;
  for (const char *name : k_memberIndexPages)
  {
    size_t l = strlen(name);
    if (strncmp(s, name, l) == 0 && (s[l] == 0 || isLetterSuffix(s + l))) return true;
  }
  return isUserGroupPage(s);
}

QCString avoidFixedPageName(const QCString &fileBase) { return isFixedPageName(fileBase) ? fileBase + "_" : fileBase; }
