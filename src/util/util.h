// Shared utilities: input reading, languages by extension, paths and file
// lookup, declaration text normalisation, output file names and escapers.
#ifndef LUMENTA_UTIL_UTIL_H
#define LUMENTA_UTIL_UTIL_H

#include <vector>

#include "base/escape.h"
#include "base/langext.h"
#include "qcstring.h"
#include "qstrlist.h"

class BufStr;
class FileDef;
class FileNameDict;
class FTextStream;
class QDir;
class QFileInfo;
class QString;

//----------------------------------------------------------------------------
// Input reading

//! Reads an input source file into `inBuf` (filtered, recoded to UTF-8, CR
//! and CR LF made LF, one newline appended, NUL-terminated).
bool readInputFile(const char *fileName, BufStr &inBuf);
//! A whole file ("-" is standard input) with a final newline; empty on failure.
QCString fileToString(const char *name, bool filter = FALSE, bool isSourceCode = FALSE);
QCString getFileFilter(const char *name, bool isSourceCode);
QCString getFilterFromList(const char *name, const QStrList &filterList, bool &found);
QCString transcodeCharacterStringToUTF8(const QCString &input);
int transcodeCharacterBuffer(const char *fileName, BufStr &srcBuf, int size, const char *inputEncoding,
                             const char *outputEncoding);
//! CR LF and lone CR become LF, NUL bytes before the last two become blanks.
int filterCRLF(char *buf, int len);
//! The date (and with `includeTime` the time) as the output language writes
//! it; empty until an output language is selected.
QCString dateToString(bool includeTime);
//! Writes a date in the output language (as Translator::trDateTime does);
//! selecting the output language installs it with setDateTimeFormatter, so
//! the utilities need not know the translator.
typedef QCString (*DateTimeFormatter)(int year, int month, int day, int dayOfWeek, int hour, int minutes,
                                      int seconds, bool includeTime);
void setDateTimeFormatter(DateTimeFormatter fn);
QCString yearToString();

//----------------------------------------------------------------------------
// Language by extension

//! Maps `extension` (with or without its dot) to `language` (a name of
//! EXTENSION_MAPPING); false for an unknown language or an empty extension.
bool updateLanguageMapping(const QCString &extension, const QCString &language);
void initDefaultExtensionMapping();
//! Binds an extension (lower case, with its dot) to the front end registered
//! under `parserName`; false when there is none. The parser registry of the
//! symbol model installs it with setExtensionRegistrar, so the language map
//! reaches the parser manager without depending on it.
typedef bool (*ExtensionRegistrar)(const char *extension, const char *parserName);
void setExtensionRegistrar(ExtensionRegistrar fn);
SrcLangExt getLanguageFromFileName(const QCString &fileName);
QCString langToString(SrcLangExt lang);
QCString getLanguageSpecificSeparator(SrcLangExt lang, bool classScope = FALSE);

//----------------------------------------------------------------------------
// Paths, file kinds, file patterns and file lookup

QCString stripFromPath(const QCString &path, const QStrList &list);
//! Without the longest STRIP_FROM_PATH prefix.
QCString stripFromPath(const QCString &path);
//! Without the longest STRIP_FROM_INC_PATH prefix.
QCString stripFromIncludePath(const QCString &path);
// guessSection, the file kind by extension, lives with the parse tree
// (model/entry.h) because its answers are the tree's section kinds.
bool patternMatch(const QFileInfo &fi, const QStrList *patList);
//! The file of that name or partial path in `fnDict` (results cached).
FileDef *findFileDef(const FileNameDict *fnDict, const char *n, bool &ambig);
//! The candidates of an ambiguous name, one "   path\n" line each.
QCString showFileDefMatches(const FileNameDict *fnDict, const char *n);

//! One file registered under a file name, as the file lookup sees it.
struct FileNameEntry
{
  FileDef *fileDef;
  QCString dirPath;     //!< its directory, ending in "/"
  QCString absFilePath;
};
//! The files registered under `fileName` in `fnDict`, in the dictionary's
//! order; the symbol model installs it with setFileNameDictLookup.
typedef std::vector<FileNameEntry> (*FileNameDictLookup)(const FileNameDict *fnDict, const char *fileName);
void setFileNameDictLookup(FileNameDictLookup fn);

//----------------------------------------------------------------------------
// Declaration text normalisation

// isId comes from base/escape.h.

QCString removeRedundantWhiteSpace(const QCString &s);
bool findOperator(const QCString &s, int i);
bool findOperator2(const QCString &s, int i);
int findParameterList(const QString &name);
bool rightScopeMatch(const QCString &scope, const QCString &name);
bool leftScopeMatch(const QCString &scope, const QCString &name);
void stripIrrelevantString(QCString &target, const QCString &str);
void stripIrrelevantConstVolatile(QCString &s);
QCString stripDeclKeywords(const QCString &s);

//----------------------------------------------------------------------------
// Output file names

QCString escapeCharsInString(const char *name, bool allowDots, bool allowUnderscore = FALSE);
QCString convertNameToFile(const char *name, bool allowDots = FALSE, bool allowUnderscore = FALSE);
QCString relativePathToRoot(const char *name);
void createSubDirs(QDir &d);
QCString stripPath(const char *s);
int getPrefixIndex(const QCString &name);
QCString substituteKeywords(const QCString &s, const char *title, const char *projName, const char *projNum,
                            const char *projBrief);

//----------------------------------------------------------------------------
// Output escapers and small text filters (convertToXML, convertToHtml,
// convertToJSString and convertCharEntitiesToUTF8 come from base/escape.h)

void filterLatexString(FTextStream &t, const char *str, bool insideTabbing = FALSE, bool insidePre = FALSE,
                       bool insideItem = FALSE);
QCString rtfFormatBmkStr(const char *name);
//! The extension of HTML pages, with its dot. The run-wide setting
//! Lumenta::htmlFileExtension names this same storage; it lives here so the
//! file-name utilities need not reach up to the registries.
extern QCString g_htmlFileExtension;
//! `fName` without a trailing Lumenta::htmlFileExtension.
QCString stripExtension(const char *fName);
QCString filterTitle(const QCString &title);
QCString correctURL(const QCString &url, const QCString &relPath);
QCString stripIndentation(const QCString &s);
QCString extractBlock(const QCString text, const QCString marker);

//----------------------------------------------------------------------------
// Test seams

//! Test only: forgets what the utilities read once and keep for the run (the
//! options CPP_CLI_SUPPORT, CASE_SENSE_NAMES, SHORT_NAMES, CREATE_SUBDIRS,
//! IGNORE_PREFIX, INPUT_ENCODING and TAB_SIZE, the short-name numbers, the
//! RTF bookmarks, the extension map and the file lookup cache), so one test
//! binary can run cases with different settings.
void resetUtilState();

#endif
