// Shared utilities: input reading, languages by extension, paths and file
// lookup, declaration text normalisation, output file names, escapers and
// the colour style of the HTML output.
#ifndef LUMENTA_UTIL_UTIL_H
#define LUMENTA_UTIL_UTIL_H

#include <stdio.h>

#include <string>
#include <vector>

#include "base/escape.h"
#include "base/langext.h"
#include "qcstring.h"
#include "qstrlist.h"

class BufStr;
class Definition;
class FileDef;
class FileNameDict;
class FTextStream;
class MemberDef;
class QDir;
class QFileInfo;
class QFile;
class QString;

//----------------------------------------------------------------------------
// Input reading

//! Reads an input source file into `inBuf` (filtered, recoded to UTF-8, CR
//! and CR LF made LF, one newline appended, NUL-terminated). `plain`, when
//! given, says whether the text came from the file's bytes alone (no
//! filter) without a message: reading it again gives the same, silently.
bool readInputFile(const char *fileName, BufStr &inBuf, bool *plain = nullptr);
//! A whole file ("-" is standard input) with a final newline; empty on failure.
QCString fileToString(const char *name, bool filter = FALSE, bool isSourceCode = FALSE);
QCString getFileFilter(const char *name, bool isSourceCode);
QCString getFilterFromList(const char *name, const QStrList &filterList, bool &found);
//! Starts the input filter `filter` on `fileName` and returns the pipe to
//! read its output from (null when it cannot be started); the file name is
//! quoted for the shell, the user's command runs as written. `cmdLine`
//! receives the command line.
FILE *openFilter(const QCString &filter, const char *fileName, QCString &cmdLine);
//! Closes a pipe of openFilter; false, with an error reported, when the
//! filter failed, so its output is not taken for the file's text.
bool closeFilter(FILE *f, const QCString &cmdLine, const char *fileName);
//! The debug area FilterOutput's listing of what a filter produced.
void printFilterOutput(const char *text, uint len);
QCString transcodeCharacterStringToUTF8(QCString input);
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
typedef QCString (*DateTimeFormatter)(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                                      bool includeTime);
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
//! The Fortran source form a file's extension names: by the languages
//! "fortranfree" and "fortranfixed" of EXTENSION_MAPPING, else as compilers
//! take it (".f90" free, ".f" fixed ...); unknown when the text must tell.
enum FortranFormat { FortranFormat_Unknown, FortranFormat_Free, FortranFormat_Fixed };
FortranFormat fortranFormatOfFile(const QCString &fileName);
QCString langToString(SrcLangExt lang);
QCString getLanguageSpecificSeparator(SrcLangExt lang, bool classScope = FALSE);
//! The same as a fixed text, for a caller that makes no string of it.
const char *languageSpecificSeparator(SrcLangExt lang, bool classScope = FALSE);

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
//! The same for a file whose name, path as given and absolute path (as
//! QFileInfo gives them, in UTF-8) are known.
bool patternMatch(const QCString &fileName, const QCString &filePath, const QCString &absFilePath,
                  const QStrList *patList);
//! The file of that name or partial path in `fnDict` (results cached).
FileDef *findFileDef(const FileNameDict *fnDict, const char *n, bool &ambig);
//! The candidates of an ambiguous name, one "   path\n" line each.
QCString showFileDefMatches(const FileNameDict *fnDict, const char *n);

//! One file registered under a file name, as the file lookup sees it.
struct FileNameEntry
{
  FileDef *fileDef;
  QCString dirPath; //!< its directory, ending in "/"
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
// The same done to `s` itself: a text that is already normal is left as it
// is, without a copy.
void removeRedundantWhiteSpaceIn(QCString &s);
// The same for a member or scope name of `lang`: a Tcl name is a word, kept
// as written.
QCString removeRedundantWhiteSpace(const QCString &s, SrcLangExt lang);
//! While one lives, removeRedundantWhiteSpace and stripIrrelevantConstVolatile
//! keep what they work out for each text, for the next time the text comes:
//! the building passes normalise the same types and names for member after
//! member and comparison after comparison.
class NormalFormMemo
{
public:
  NormalFormMemo();
  ~NormalFormMemo();
  NormalFormMemo(const NormalFormMemo &) = delete;
  NormalFormMemo &operator=(const NormalFormMemo &) = delete;
};
// One past the end of the fypp template expression ("${k1}$") that starts at
// `s[j]` of the `l` characters of `s`, or 0. A template's names hold such
// expressions as written, and each reads as a piece of the name around it.
uint fyppExpressionEnd(const char *s, uint j, uint l);
// Position of the "<" that opens the template arguments of a function name
// ("f<int>", "operator< <T>"), past an operator's own brackets
// ("operator<=>", "operator->"), or -1.
int templateArgumentStart(const QCString &name);
// `type` with the operands of "explicit(...)" and "decltype(...)", whose
// "&&" or "*" are operators and no declarator, written over (positions
// kept), for the declarator searches.
QCString maskSpecifierOperands(const QCString &type);
bool findOperator(const QCString &s, int i);
bool findOperator2(const QCString &s, int i);
int findParameterList(const QString &name);
bool rightScopeMatch(const QCString &scope, const QCString &name);
bool leftScopeMatch(const QCString &scope, const QCString &name);
void stripIrrelevantString(QCString &target, const QCString &str);
void stripIrrelevantConstVolatile(QCString &s);
QCString stripDeclKeywords(const QCString &s);

//----------------------------------------------------------------------------
// Scope strings and words of declaration text

//! skipLiteral at a quote.
int skipQuotedLiteral(const QCString &s, int i);
//! One past the character, string or raw string literal that starts at
//! `i` (with its escapes), or `i` when none starts there (an unclosed quote,
//! a digit separator). Inline: the scans of names ask it at every byte.
inline int skipLiteral(const QCString &s, int i)
{
  if (i < 0 || i >= (int)s.length()) return i;
  char q = s.data()[i];
  return q == '\'' || q == '"' ? skipQuotedLiteral(s, i) : i;
}
//! One past the ">" that closes the template argument list whose "<" is at
//! `i`, its literals skipped whole; the length of `s` when it is unbalanced.
int endOfTemplateArguments(const QCString &s, int i);
//! `s` with every byte of its literals made "_", so that the brackets,
//! quotes, colons and "@" inside them count as text; `s` itself when it
//! holds no quote, else the masked copy, kept in `buffer`.
const QCString &maskLiterals(const QCString &s, QCString &buffer);
//! The position of the first anonymous scope marker of `name`: a "@" that
//! starts the name or follows "::", outside literals; -1 when there is none.
int findAnonymousScope(const QCString &name);
inline bool hasAnonymousScope(const QCString &name) { return findAnonymousScope(name) != -1; }
//! Start of the next scope fragment at or after `p` (leading colons
//! skipped), its length in `*l`; -1 at the end. "::" inside a template
//! argument list does not separate.
int getScopeFragment(const QCString &s, int p, int *l);
//! The last scope fragment of `name` (outside template brackets).
QCString stripScope(const char *name);
//! `rightScope` qualified by as much of `leftScope` as it does not repeat.
QCString mergeScopes(const QCString &leftScope, const QCString &rightScope);
//! Position of the last "::" that starts before the first "<", or -1.
int computeQualifiedIndex(const QCString &name);
//! The declarations of the first list in angle brackets of `text`, split
//! at its own commas: {"K extends Map<A, B>", "V"} for
//! "p::A< K extends Map<A, B>, V >"; none when it has no list.
std::vector<QCString> typeParameterDeclarations(const QCString &text);
//! Whether a Java method's `type` opens with the method's own type
//! parameters, after modifiers only: "static < T > T" does, "Map< K, V >"
//! does not.
bool startsWithJavaTypeParameters(const QCString &type);
//! Finds the next class name of a type text at or after `pos`: returns its
//! start (or -1), fills `name` and `templSpec` and moves `pos` behind them.
int extractClassNameFromType(const QCString &type, int &pos, QCString &name, QCString &templSpec,
                             SrcLangExt lang = SrcLangExt_Unknown);
//! True when every byte is a lower-case ASCII letter (also for "").
bool isLowerCase(QCString &s);
//! Whether `word` is one of the words (runs of letters, "_" and bytes of
//! 0x80 and above) of `s`.
bool containsWord(const QCString &s, const QCString &word);
//! Removes the first such word of `s` with one adjacent blank.
bool findAndRemoveWord(QCString &s, const QCString &word);
//! `s` without its leading and trailing blank lines; `docLine` advances by
//! the number of leading lines removed.
QCString stripLeadingAndTrailingEmptyLines(const QCString &s, int &docLine);
//! The same, in `s` itself: a text that keeps most of its bytes is not
//! copied.
void stripLeadingAndTrailingEmptyLinesInPlace(QCString &s, int &docLine);
//! "A::@1::B" -> "A::B": anonymous scope markers removed.
QCString removeAnonymousScopes(const QCString &s);
//! Every "@" + digits replaced by `replacement` ("__anonymous__" when null).
QCString replaceAnonymousScopes(const QCString &s, const char *replacement = 0);

//----------------------------------------------------------------------------
// Characters and plain-text renderings

//! The length of the well-formed UTF-8 character at `p` (at most `n` bytes),
//! with its code point in `cp`; 0 when the bytes there are no character
//! (stray continuation bytes, overlong forms, surrogates, beyond U+10FFFF).
//! An ASCII byte is a character of length 1.
int decodeUtf8(const unsigned char *p, size_t n, unsigned &cp);
//! `cp` appended to `out` in UTF-8.
void appendUtf8(std::string &out, unsigned int cp);
//! Writes the UTF-8 character at `s` and returns the position after it; a
//! sequence cut by the terminating NUL stops there.
const char *writeUtf8Char(FTextStream &t, const char *s);
//! The position after the character at `startPos` (a UTF-8 sequence or a
//! character entity counts as one), never beyond `len`.
int nextUtf8CharPosition(const QCString &utf8Str, int len, int startPos);
//! A documentation text as one line of plain text of about 100 characters
//! at most (tooltips).
QCString parseCommentAsText(Definition *scope, MemberDef *md, const QCString &doc, const QCString &fileName,
                            int lineNr);
//! Renders a documentation text as plain text: the documentation parser's
//! part of parseCommentAsText, installed by the layer that has the parser.
//! Without it the text is taken as it stands.
typedef QCString (*CommentAsTextHook)(Definition *scope, MemberDef *md, const QCString &doc, const QCString &fileName,
                                      int lineNr);
void setCommentAsTextHook(CommentAsTextHook hook);

//----------------------------------------------------------------------------
// Miscellaneous shared routines

//! Copies a user-supplied file; false, with an error reported, on failure.
bool copyFile(const QCString &src, const QCString &dest);
//! Whether two paths name one file (a link or another spelling included).
bool isSameFile(const char *a, const char *b);
//! Copies the open file `in` whole to `outPath` through a temporary beside
//! it; false, reporting nothing, when the copy could not be written.
bool copyFileThroughReplace(QFile &in, const QCString &outPath);
//! 'target="_blank" ' with EXT_LINKS_IN_WINDOW, else empty.
QCString externalLinkTarget();

//----------------------------------------------------------------------------
// Output file names

QCString escapeCharsInString(const char *name, bool allowDots, bool allowUnderscore = FALSE);
QCString convertNameToFile(const char *name, bool allowDots = FALSE, bool allowUnderscore = FALSE);
QCString relativePathToRoot(const char *name);
//! With CREATE_SUBDIRS, the two levels of page directories below `d`;
//! false (reported) when a symbolic link stands at one of their names.
bool createSubDirs(QDir &d);
QCString stripPath(const char *s);
//! Writes `text` into a new file (the source of an inline graph); reports
//! `message` with `shownName` when the file cannot be created.
void writeGraphSource(const QCString &fileName, const QCString &text, const char *message, const QCString &shownName);
//! The text of a graph (.dot, .msc) that the run removes once drawn, with
//! DOT_CLEANUP on: a stopped run removes it as well.
void removeGraphSourceAtStop(const QCString &fileName);
int getPrefixIndex(const char *name);
QCString substituteKeywords(const QCString &s, const char *title, const char *projName, const char *projNum,
                            const char *projBrief);

//----------------------------------------------------------------------------
// Output escapers and small text filters (convertToXML, convertToHtml,
// convertToJSString and convertCharEntitiesToUTF8 come from base/escape.h)

//! Writes `str` as LaTeX text. A character pdflatex cannot set is written as
//! its code point in a box; the first such one is returned (0: none).
uint filterLatexString(FTextStream &t, const char *str, bool insideTabbing = FALSE, bool insidePre = FALSE,
                       bool insideItem = FALSE);
//! Writes `str` as the body of a verbatim environment: as it stands, but
//! for control characters (dropped) and the characters the verbatim font
//! cannot set (their code point as text). Returns the first of those (0:
//! none).
uint filterLatexVerbatim(FTextStream &t, const char *str);
//! `file` without its path, "_" and `anchor` as a LaTeX label, a
//! reference's target or a hyper-target's name: any byte may stand in them.
//! Either part may be empty; the "_" joins two given parts, or, with
//! `markAnchor`, stands before every given anchor.
QCString latexLabel(const char *file, const char *anchor, bool markAnchor = false);
//! A page's file name (its directories kept) as LaTeX reads it with \input,
//! and as the page is written.
QCString latexFileName(const char *name);
//! `text` with its empty lines and \par commands turned into blanks, for an
//! argument that holds one paragraph (a contents line, a title, an item's
//! label).
QCString latexOneParagraph(const char *text);
//! A URL as the target of \href: "#", "%" and "&" escaped (hyperref still
//! links to the bare characters, also where \href is an argument of another
//! command), the characters that
//! would end or break the argument percent-encoded, line ends dropped.
void writeLatexHrefUrl(FTextStream &t, const char *url);
QCString rtfFormatBmkStr(const char *name);
//! The extension of HTML pages, with its dot. The run-wide setting
//! Lumenta::htmlFileExtension names this same storage; it lives here so the
//! file-name utilities need not reach up to the registries.
extern QCString g_htmlFileExtension;
//! `fName` without a trailing Lumenta::htmlFileExtension.
QCString stripExtension(const char *fName);
//! The value of a link's href attribute: `base` (the path to the output root
//! or another project's destination), the page `file` with the HTML
//! extension unless it is null, and "#" `anchor` unless it is null; escaped
//! for the attribute, as a destination comes from the configuration and a
//! page or an anchor may come from a tag file.
QCString linkHref(const char *base, const char *file, const char *anchor);
QCString filterTitle(const QCString &title);
QCString correctURL(const QCString &url, const QCString &relPath);
QCString stripIndentation(const QCString &s);
QCString extractBlock(const QCString text, const QCString marker);

//----------------------------------------------------------------------------
// Colour style of the HTML output

//! One built-in greyscale image; a table of them ends with a null `name`.
struct ColoredImgDataItem
{
  const char *name; //!< file name, written into the output directory
  unsigned short width;
  unsigned short height;
  const unsigned char *content; //!< width x height grey levels, 0 black to 255 white
  const unsigned char *alpha;   //!< width x height opacities, or null for an opaque image
};

//! Writes every image of `data` into `dir` as a PNG file tinted with the
//! HTML colour style and registers each name with the help-project indexes.
void writeColoredImgData(const char *dir, ColoredImgDataItem *data);
//! `str` with every colour marker "##" + two hexadecimal digits (a grey
//! level) replaced by its tint as "#RRGGBB".
QCString replaceColorMarkers(const char *str);

//! Registers an image file written into the HTML output with the
//! help-project indexes (addImageFile of Lumenta::indexList); the layer that
//! owns the index list installs it.
typedef void (*ImageFileHook)(const char *name);
void setImageFileHook(ImageFileHook hook);

//----------------------------------------------------------------------------
// Test seams

//! Test only: forgets what the utilities gathered during the run (the
//! short-name numbers, the RTF bookmarks, the extension map and the file
//! lookup cache); the options they read are read again after
//! Config::optionsChanged().
void resetUtilState();

#endif
