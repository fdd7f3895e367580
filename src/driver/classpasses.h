// The class list: one ClassDef per class-like entry or compound
// documentation block, its include file, and the placing of every class in
// its enclosing scope.
#ifndef DRIVER_CLASSPASSES_H
#define DRIVER_CLASSPASSES_H

#include "qcstring.h"
#include "model/classdef.h"

class Entry;
class EntryNav;
class FileDef;

//! Makes or updates the class of every declared compound below `rootNav`.
void buildClassList(EntryNav *rootNav);
//! The same for compound documentation blocks (a class never declared is
//! made by its block).
void buildClassDocList(EntryNav *rootNav);
//! Creates or updates the class of one entry.
void addClassToContext(EntryNav *rootNav);
//! The compound kind an entry's section and specifier bits denote.
ClassDef::CompoundType convertToCompoundType(int section, uint64 specifier);
//! Decides which header the page of `cd` names.
void addIncludeFile(ClassDef *cd, FileDef *ifd, Entry *root);
//! Places every class in its enclosing scope.
void resolveClassNestingRelations();

#endif
