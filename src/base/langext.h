// The source languages, one bit each. They sit below the symbol model
// because the utilities choose a language from a file name long before any
// symbol exists.
#ifndef LUMENTA_BASE_LANGEXT_H
#define LUMENTA_BASE_LANGEXT_H

// One bit per language, so that a set of languages is a mask.
enum SrcLangExt {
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

// The languages whose names live in one world: what a name of one family
// means is never an entity of another, so links and scopes stay within a
// family. The C scanner's languages are one family; Markdown, like an
// unknown language, is text of no family and may name anything.
enum SrcLangFamily {
  SrcLangFamily_Any = 0,
  SrcLangFamily_C,
  SrcLangFamily_Java,
  SrcLangFamily_CSharp,
  SrcLangFamily_PHP,
  SrcLangFamily_Python,
  SrcLangFamily_Fortran,
  SrcLangFamily_VHDL,
  SrcLangFamily_DBus,
  SrcLangFamily_Tcl
};

inline SrcLangFamily srcLangFamily(SrcLangExt lang)
{
  switch (lang)
  {
    case SrcLangExt_IDL:
    case SrcLangExt_D:
    case SrcLangExt_ObjC:
    case SrcLangExt_Cpp:
    case SrcLangExt_JS: return SrcLangFamily_C;
    case SrcLangExt_Java: return SrcLangFamily_Java;
    case SrcLangExt_CSharp: return SrcLangFamily_CSharp;
    case SrcLangExt_PHP: return SrcLangFamily_PHP;
    case SrcLangExt_Python: return SrcLangFamily_Python;
    case SrcLangExt_Fortran: return SrcLangFamily_Fortran;
    case SrcLangExt_VHDL: return SrcLangFamily_VHDL;
    case SrcLangExt_XML: return SrcLangFamily_DBus;
    case SrcLangExt_Tcl: return SrcLangFamily_Tcl;
    default: return SrcLangFamily_Any;
  }
}

//! Whether a name written in `a` may mean an entity of `b`.
inline bool sameLanguageFamily(SrcLangExt a, SrcLangExt b)
{
  SrcLangFamily fa = srcLangFamily(a), fb = srcLangFamily(b);
  return fa == SrcLangFamily_Any || fb == SrcLangFamily_Any || fa == fb;
}

//! A short word for the family, for names that must tell two families'
//! scopes of one name apart; empty for SrcLangFamily_Any.
inline const char *srcLangFamilyWord(SrcLangFamily f)
{
  static const char *const words[] = {"", "cpp", "java", "cs", "php", "py", "f", "vhdl", "dbus", "tcl"};
  return words[f];
}

#endif
