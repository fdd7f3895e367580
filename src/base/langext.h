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

#endif
