// Shared utilities: input reading, languages by extension, paths and file
// lookup, declaration text normalisation, output file names and escapers.
#ifndef LUMENTA_UTIL_UTIL_H
#define LUMENTA_UTIL_UTIL_H

#include <vector>

#include "qcstring.h"
#include "qstrlist.h"
#include "model/types.h"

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
QCString dateToString(bool includeTime);
QCString yearToString();

//----------------------------------------------------------------------------
// Language by extension

//! Maps `extension` (with or without its dot) to `language` (a name of
//! EXTENSION_MAPPING); false for an unknown language or an empty extension.
bool updateLanguageMapping(const QCString &extension, const QCString &language);
void initDefaultExtensionMapping();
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
//! Entry::SOURCE_SEC, Entry::HEADER_SEC or 0, from the name's extension.
int guessSection(const char *name);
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

//! An ASCII letter or digit, "_", or any byte of a multi-byte character.
inline bool isId(int c)
{
  return c == '_' || c >= 128 || c < 0 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9');
}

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
// Output escapers and small text filters

QCString convertToXML(const char *s);
QCString convertToHtml(const char *s, bool keepEntities = TRUE);
QCString convertToJSString(const char *s);
QCString convertCharEntitiesToUTF8(const QCString &s);
void filterLatexString(FTextStream &t, const char *str, bool insideTabbing = FALSE, bool insidePre = FALSE,
                       bool insideItem = FALSE);
QCString rtfFormatBmkStr(const char *name);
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
