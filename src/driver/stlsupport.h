// The built-in standard library classes: a made-up namespace std whose
// class templates user code can name as bases and member types.
#ifndef DRIVER_STLSUPPORT_H
#define DRIVER_STLSUPPORT_H

class EntryNav;

//! One built-in class; a null text means none.
struct STLInfo
{
  const char *className;
  const char *baseClass1;
  const char *baseClass2;
  const char *templType1;
  const char *templName1;
  const char *templType2;
  const char *templName2;
  bool virtualInheritance;
  bool iterators;
};

//! The built-in classes in order, ended by a row without class name.
extern const STLInfo g_stlinfo[];

//! Adds namespace std and its classes below `rootNav`, as entries held in
//! memory rather than in the entry store.
void addSTLClasses(EntryNav *rootNav);

#endif
