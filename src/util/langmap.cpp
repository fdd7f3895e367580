// The source language and front end of a file, chosen by its extension.
#include "util/util.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <string>

#include "config/message.h"
#include "qdict.h"
#include "util/util_p.h"

namespace
{

// One row ties a language name to the parser that reads it and to the id kept for its extensions.
// Several names may share an id: "c" and "c++" both give SrcLangExt_Cpp.
struct Lang2ExtMap
{
  // Must be lower case, because updateLanguageMapping lowers the requested name before comparing;
  // null marks the end of the table.
  const char *langName;
  const char *parserName;
  SrcLangExt parserId;
};

// The search has no count and stops at the null langName, so the closing row must stay last.
const Lang2ExtMap g_lang2extMap[] = {
    {"idl", "c", SrcLangExt_IDL},
    {"java", "c", SrcLangExt_Java},
    {"javascript", "c", SrcLangExt_JS},
    {"csharp", "c", SrcLangExt_CSharp},
    {"d", "c", SrcLangExt_D},
    {"php", "c", SrcLangExt_PHP},
    {"objective-c", "c", SrcLangExt_ObjC},
    {"c", "c", SrcLangExt_Cpp},
    {"c++", "c", SrcLangExt_Cpp},
    {"python", "python", SrcLangExt_Python},
    {"fortran", "fortran", SrcLangExt_Fortran},
    // Fortran whose source form the extension states, whatever the text looks like.
    {"fortranfree", "fortran", SrcLangExt_Fortran},
    {"fortranfixed", "fortran", SrcLangExt_Fortran},
    {"vhdl", "vhdl", SrcLangExt_VHDL},
    {"dbusxml", "dbusxml", SrcLangExt_XML},
    {"tcl", "tcl", SrcLangExt_Tcl},
    {"md", "md", SrcLangExt_Markdown},
    {0, 0, (SrcLangExt)0},
};

// The default extensions and their languages, installed at start-up.
const char *const g_defaultExtensions[][2] = {
    {".idl", "idl"},        {".ddl", "idl"},     {".odl", "idl"},   {".java", "java"},     {".as", "javascript"},
    {".js", "javascript"},  {".cs", "csharp"},   {".d", "d"},       {".php", "php"},       {".php4", "php"},
    {".php5", "php"},       {".inc", "php"},     {".phtml", "php"}, {".m", "objective-c"}, {".M", "objective-c"},
    {".mm", "objective-c"}, {".py", "python"},   {".f", "fortran"}, {".for", "fortran"},   {".f90", "fortran"},
    {".vhd", "vhdl"},       {".vhdl", "vhdl"},   {".tcl", "tcl"},   {".ucf", "vhdl"},      {".qsf", "vhdl"},
    {".md", "md"},          {".markdown", "md"},
};

// The source form compilers take from an extension; other extensions
// leave it to the text.
const struct
{
  // Lower case with its dot, since fortranFormatOfFile compares it with a lowered extension.
  const char *ext;
  FortranFormat form;
} g_defaultFortranForms[] = {
    {".f90", FortranFormat_Free},  {".f95", FortranFormat_Free},  {".f03", FortranFormat_Free},
    {".f08", FortranFormat_Free},  {".f", FortranFormat_Fixed},   {".for", FortranFormat_Fixed},
    {".ftn", FortranFormat_Fixed},
};

// While this is null, updateLanguageMapping reports an error for each mapping it adds.
ExtensionRegistrar g_extensionRegistrar = 0;

// Maps a lower-case extension with its dot to a heap-allocated SrcLangExt value that the
// dictionary owns. After a stale state empties it, lookups give C++ until mappings are installed
// again.
QDict<int> &extLookup()
{
  static QDict<int> g_extLookup(17);
  static RunState state;
  if (state.isStale())
  {
    // Set before clear(), so that the old int values are deleted and not leaked.
    g_extLookup.setAutoDelete(TRUE);
    g_extLookup.clear();
  }
  return g_extLookup;
}

// The forms EXTENSION_MAPPING gave, by lower-case extension with its dot.
std::map<std::string, FortranFormat> &userFortranForms()
{
  static std::map<std::string, FortranFormat> g_forms;
  static RunState state;
  if (state.isStale()) g_forms.clear();
  return g_forms;
}

} // namespace

void setExtensionRegistrar(ExtensionRegistrar fn) { g_extensionRegistrar = fn; }

// Returns FALSE, with nothing changed, for an unknown language or an empty extension. "F90" with
// "FortranFree" stores ".f90" as Fortran and records the free form.
bool updateLanguageMapping(const QCString &extension, const QCString &language)
{
  QCString langName = language.lower();
  const Lang2ExtMap *p = g_lang2extMap;
  while (p->langName && langName != p->langName) p++;
  if (p->langName == 0) return FALSE;

  // Lowering makes ".M" and ".m" one entry, so the later of the two replaces the earlier.
  QCString extName = extension.lower();
  if (extName.isEmpty()) return FALSE;
  if (extName.at(0) != '.') extName.prepend(".");
  QDict<int> &lookup = extLookup();
  lookup.setAutoDelete(TRUE);
  if (lookup.find(extName) != 0) lookup.remove(extName); // the newest mapping wins
  lookup.insert(extName, new int(p->parserId));
  // Naming the form decides it; plain "fortran" leaves what was said before.
  if (langName == "fortranfree") userFortranForms()[extName.data()] = FortranFormat_Free;
  if (langName == "fortranfixed") userFortranForms()[extName.data()] = FortranFormat_Fixed;
  // A refused registration is only reported: the language mapping stays in place and the result is
  // still TRUE.
  if (g_extensionRegistrar == 0 || !g_extensionRegistrar(extName, p->parserName))
  {
    err("Failed to assign extension %s to parser %s for language %s\n", extName.data(), p->parserName, language.data());
  }
  return TRUE;
}

// Call setExtensionRegistrar first, or every default row reports a failed assignment. Running this
// after user mappings would overwrite those for the same extensions.
void initDefaultExtensionMapping()
{
  extLookup().setAutoDelete(TRUE);
  for (const auto &row : g_defaultExtensions) updateLanguageMapping(row[0], row[1]);
}

// For "src/Foo.PY" the last dot is at 7 of 10 characters, so n is 3 and the key ".py" gives
// Python. No dot or an unmapped extension gives C++.
SrcLangExt getLanguageFromFileName(const QCString &fileName)
{
  int i = fileName.findRev('.');
  if (i != -1)
  {
    // Every member made asks for its file's language: a short extension is
    // lowered in place instead of in two new strings.
    uint n = fileName.length() - (uint)i;
    const char *ext = fileName.data() + i;
    char lowered[32];
    const char *key = 0;
    QCString extStr;
    // The strict comparison leaves room for the closing NUL, so at most 31 characters take this
    // path.
    if (n < sizeof(lowered) && strnlen(ext, n) == n)
    {
      // The uchar cast matters for bytes above 127: tolower is undefined for negative values other
      // than EOF.
      for (uint k = 0; k < n; k++) lowered[k] = (char)tolower((uchar)ext[k]);
      lowered[n] = '\0';
      key = lowered;
    }
    else
    {
      extStr = fileName.right(n).lower();
      key = extStr.data();
    }
    if (key && *key)
    {
      int *pVal = extLookup().find(key);
      if (pVal) return (SrcLangExt)*pVal;
    }
  }
  return SrcLangExt_Cpp;
}

// Forms named by the user come before the built-in ones. The language mapping is not consulted, so
// ".f95" is free form even when no language is mapped to it.
FortranFormat fortranFormatOfFile(const QCString &fileName)
{
  int slash = std::max(fileName.findRev('/'), fileName.findRev('\\'));
  int dot = fileName.findRev('.');
  // A dot before the last separator belongs to a directory: "src.f90/readme" has its dot at 3 and
  // slash at 7, so the form is unknown.
  if (dot == -1 || dot < slash) return FortranFormat_Unknown;
  QCString ext = fileName.mid((uint)dot).lower();
  std::map<std::string, FortranFormat> &user = userFortranForms();
  auto it = user.find(ext.data());
  if (it != user.end()) return it->second;
  for (const auto &row : g_defaultFortranForms)
  {
    if (ext == row.ext) return row.form;
  }
  return FortranFormat_Unknown;
}

QCString langToString(SrcLangExt lang)
{
  switch (lang)
  {
    case SrcLangExt_Unknown: return "Unknown";
    case SrcLangExt_IDL: return "IDL";
    case SrcLangExt_Java: return "Java";
    case SrcLangExt_CSharp: return "C#";
    case SrcLangExt_D: return "D";
    case SrcLangExt_PHP: return "PHP";
    case SrcLangExt_ObjC: return "Objective-C";
    case SrcLangExt_Cpp: return "C++";
    case SrcLangExt_JS: return "Javascript";
    case SrcLangExt_Python: return "Python";
    case SrcLangExt_Fortran: return "Fortran";
    case SrcLangExt_VHDL: return "VHDL";
    case SrcLangExt_XML: return "XML";
    case SrcLangExt_Tcl: return "Tcl";
    case SrcLangExt_Markdown: return "Markdown";
  }
  // Reached for a value that matches no enumerator above.
  return "Unknown";
}

// PHP alone depends on classScope: a backslash outside class scope, "::" within it. The result is
// a string literal, so callers must not free it.
const char *languageSpecificSeparator(SrcLangExt lang, bool classScope)
{
  if (lang == SrcLangExt_Java || lang == SrcLangExt_CSharp || lang == SrcLangExt_VHDL || lang == SrcLangExt_Python)
  {
    return ".";
  }
  if (lang == SrcLangExt_PHP && !classScope) return "\\";
  return "::";
}

QCString getLanguageSpecificSeparator(SrcLangExt lang, bool classScope)
{
  return languageSpecificSeparator(lang, classScope);
}
