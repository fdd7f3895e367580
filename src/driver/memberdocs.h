// Merging a documentation block or a second declaration into the member it
// describes.
#ifndef DRIVER_MEMBERDOCS_H
#define DRIVER_MEMBERDOCS_H

class ArgumentList;
class EntryNav;
class MemberDef;

//! Merges the loaded entry of `rootNav` into `md`: definition text,
//! arguments (`al` when given), documentation (`overload` prefixes the
//! overload text), initializer, body, graphs, groups and member group.
void addMemberDocs(EntryNav *rootNav, MemberDef *md, const char *funcDecl, ArgumentList *al, bool overload);

#endif
