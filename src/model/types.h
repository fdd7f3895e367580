// Enumerations shared by the parse tree and the symbol model. Later code
// tests several of these values at once with masks, so the values are fixed.
#ifndef MODEL_TYPES_H
#define MODEL_TYPES_H

#include "qglobal.h"

typedef Q_UINT64 uint64;

enum Protection
{
    Public = 0,
    Protected = 1,
    Private = 2,
    Package = 3
};

enum Specifier
{
    Normal = 0,
    Virtual = 1,
    Pure = 2
};

enum MethodTypes
{
    Method = 0,
    Signal = 1,
    Slot = 2,
    DCOP = 3,
    Property = 4,
    Event = 5
};

enum RelatesType
{
    Simple = 0,
    Duplicate = 1,
    MemberOf = 2
};

// One bit per language, so that a set of languages is a mask.
enum SrcLangExt
{
    SrcLangExt_Unknown = 0,
    SrcLangExt_IDL = 0x00008,
    SrcLangExt_Java = 0x00010,
    SrcLangExt_CSharp = 0x00020,
    SrcLangExt_D = 0x00040,
    SrcLangExt_PHP = 0x00080,
    SrcLangExt_ObjC = 0x00100,
    SrcLangExt_Cpp = 0x00200,
    SrcLangExt_JS = 0x00400,
    SrcLangExt_Python = 0x00800,
    SrcLangExt_Fortran = 0x01000,
    SrcLangExt_VHDL = 0x02000,
    SrcLangExt_XML = 0x04000,
    SrcLangExt_Tcl = 0x08000,
    SrcLangExt_Markdown = 0x10000
};

#endif
