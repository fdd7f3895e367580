// The parse phase: output directories, temporary stores, input collection,
// the parse of every input file and the building passes.
#ifndef DRIVER_PARSEPHASE_H
#define DRIVER_PARSEPHASE_H

#include "qcstring.h"
#include "qstrlist.h"

class BufStr;
class Entry;
class EntryNav;
class FileDef;
class ParserInterface;

void parseInput();

//! The output directory of one format, from `formatDirOption` (emptied:
//! `baseDirName` + `defaultDirName`; relative: below `baseDirName`), stored
//! back into the option. A directory that cannot be made ends the run.
QCString createOutputDirectory(const QCString &baseDirName, const char *formatDirOption, const char *defaultDirName);
//! With HAVE_DOT: DOTFONTPATH from DOT_FONTPATH, else "." before the
//! value the environment holds.
void setDotFontSearchPath();
//! Reads one TAGFILES entry ("file" or "file=destination") into `root`.
void readTagFile(Entry *root, const char *tl);
//! The extension that selects a file's front end: from the last "." of
//! the file name (not of the directories), ".no_extension" without one.
QCString fileExtension(const char *fileName);
//! The front end for the file's extension, else the default one.
ParserInterface *getParserForFile(const char *fileName);
void parseFiles(Entry *root, EntryNav *rootNav);
//! The FileDef of an input file, null for none.
FileDef *inputFileDef(const QCString &fileName);
//! The file that holds the text of `root` and so its body: the file of its
//! node, unless the preprocessor's line markers placed it in another one (a
//! file included inside a class, a namespace or a function); that is the
//! input file of that name, or none when it is no input.
FileDef *entryBodyFile(const EntryNav *nav, const Entry *root);
//! Whether readFileText preprocesses the file.
bool fileIsPreprocessed(ParserInterface *parser, const char *fn);
//! A file's text as the front end reads it: preprocessed when the front
//! end asks for it and ENABLE_PREPROCESSING is on, read as it is otherwise;
//! says which ("Preprocessing ..." / "Reading ...").
void readFileText(ParserInterface *parser, const char *fn, BufStr &preBuf);
//! Converts the comments of the text readFileText gave and hands it to the
//! front end, which adds the file's entries to `root`.
void scanFileText(ParserInterface *parser, Entry *root, const char *fn, BufStr &preBuf, bool sameTu,
                  QStrList &filesInSameTu);
void parseFile(ParserInterface *parser, Entry *root, EntryNav *rootNav, FileDef *fd, const char *fn, bool sameTu,
               QStrList &filesInSameTu);

#endif
