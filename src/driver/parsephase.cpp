/*
 * Takes a run from its configuration to a parsed model. parseInput is the entry point: it settles
 * the output directories, opens two temporary stores, collects the input files, and has tag files
 * and sources parsed into an Entry tree. That tree is indexed below a root EntryNav, with the
 * entries themselves kept in g_storage. The store is written during parsing, then closed and
 * reopened for reading before the building passes run. The steps share global state (the options,
 * g_storage, g_inputFiles), so their order matters. Failures to create a directory or use a store
 * end the process with status 1.
 */
#include "driver/parsephase.h"

#include <stdlib.h>

#include <algorithm>
#include <memory>

#include "qdir.h"
#include "qfileinfo.h"
#include "base/bufstr.h"
#include "base/portable.h"
#include "base/replacefile.h"
#include "comment/commentcnv.h"
#include "config/config.h"
#include "config/options.h"
#include "config/outputformats.h"
#include "config/message.h"
#include "driver/inputfiles.h"
#include "driver/lumenta.h"
#include "driver/parseworkers.h"
#include "driver/passes.h"
#include "driver/runstate.h"
#include "driver/stlsupport.h"
#include "driver/tagreader.h"
#include "frontend/pyscanner.h"
#include "frontend/scanner.h"
#include "driver/termination.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/filestorage.h"
#include "graph/formulabitmaps.h"
#include "model/lumenta.h"
#include "model/parserintf.h"
#include "model/store.h"
#include "output/layout.h"
#include "pre/pre.h"
#include "util/util.h"
#include "vhdl/vhdldocgen.h"

namespace
{

[[noreturn]] void endRun()
{
  cleanUpLumenta();
  exit(1);
}

// Works on a reference into the configuration, so each assignment changes OUTPUT_DIRECTORY itself.
// On return the option holds an absolute path: the working directory when it was empty, otherwise
// the directory found or just created.
void makeOutputDirectory()
{
  QCString &outputDirectory = Config_getString("OUTPUT_DIRECTORY");
  if (outputDirectory.isEmpty())
  {
    outputDirectory = QDir::currentDirPath().utf8();
    return;
  }
  QDir dir(QString::fromUtf8(outputDirectory.data()));
  if (!dir.exists())
  {
    // The QDir is moved to the working directory first, because it still names the missing
    // directory; after mkdir, cd enters the new one so that absPath below yields its full path.
    dir.setPath(QDir::currentDirPath());
    if (!dir.mkdir(QString::fromUtf8(outputDirectory.data())))
    {
      err("tag OUTPUT_DIRECTORY: Output directory `%s' does not exist and cannot be created\n", outputDirectory.data());
      endRun();
    }
    msg("Notice: Output directory `%s' does not exist. I have created it for you.\n", outputDirectory.data());
    dir.cd(QString::fromUtf8(outputDirectory.data()));
  }
  outputDirectory = dir.absPath().utf8();
}

// `pattern` must hold exactly one %d, which takes the process id, so that runs sharing an output
// directory use different files. With process id 4211 and "/out", "lumenta_objdb_%d.tmp" gives
// "/out/lumenta_objdb_4211.tmp".
QCString storeName(const QCString &outputDirectory, const char *pattern)
{
  QCString name;
  name.sprintf(pattern, portable_pid());
  return outputDirectory + "/" + name;
}

// Chooses the names of both stores but opens only the symbol store; createEntryStore opens the
// other later under the name set here. The stop handler learns the names before either file is
// opened.
void openSymbolStore(const QCString &outputDirectory)
{
  Lumenta::objDBFileName = storeName(outputDirectory, "lumenta_objdb_%d.tmp");
  Lumenta::entryDBFileName = storeName(outputDirectory, "lumenta_entrydb_%d.tmp");
  stopHandlerStoreNames(Lumenta::entryDBFileName, Lumenta::objDBFileName);
  if (Lumenta::symbolStorage->open(Lumenta::objDBFileName) == -1)
  {
    err("Failed to open temporary file %s\n", Lumenta::objDBFileName.data());
    exit(1);
  }
}

// The folders of the enabled formats, made (and excluded from the input)
// in the order of the format table.
void makeFormatDirectories(const QCString &outputDirectory, QStrList &madeDirs)
{
  for (size_t i = 0; i < k_outputFormatCount; i++)
  {
    const OutputFormat &f = k_outputFormats[i];
    // Formats without a directory option are passed over. For the rest, createOutputDirectory also
    // writes the resolved path back into the option.
    if (f.dirOption && formatEnabled(options(), f))
      madeDirs.append(createOutputDirectory(outputDirectory, f.dirOption, f.defaultDir));
  }
}

void createEntryStore()
{
  g_storage = new FileStorage(Lumenta::entryDBFileName);
  if (!g_storage->open(IO_WriteOnly))
  {
    err("Failed to create temporary storage file %s\n", Lumenta::entryDBFileName.data());
    exit(1);
  }
}

void reopenEntryStore()
{
  if (!g_storage->open(IO_ReadOnly))
  {
    err("Failed to open temporary storage file %s for reading", Lumenta::entryDBFileName.data());
    exit(1);
  }
}

//! Every formula is met once the sources are read: LaTeX and the tools
//! after it can run beside the building passes instead of after them.
//! Their work is used in its step only for the same formulas and images.
void startFormulaImages()
{
  if (!options().GENERATE_HTML || options().USE_MATHJAX || g_dumpSymbolMap || Lumenta::formulaList == 0) return;
  startFormulaBitmaps(*Lumenta::formulaList, options().HTML_OUTPUT);
}

void readTagFiles(Entry *root, EntryNav *rootNav)
{
  msg("Reading and parsing tag files\n");
  const QStrList &tagFileList = options().TAGFILES;
  for (QListIterator<char> it(tagFileList); const char *s = it.current(); ++it)
  {
    readTagFile(root, s);
    // Indexed after each tag file, while g_storage is open for writing. The null FileDef marks
    // these entries as belonging to no input file, which entryBodyFile later passes on as null.
    root->createNavigationIndex(rootNav, g_storage, 0);
  }
}

} // namespace

// Wraps loadEntry so that callers need no error path: when it returns, the entry was loaded. The
// message falls back to the configured file name when g_storage is null.
void loadEntryOrExit(EntryNav *nav)
{
  if (nav->loadEntry(g_storage)) return;
  err("Failed to read an entry from temporary storage file %s\n",
      g_storage ? g_storage->name().data() : Lumenta::entryDBFileName.data());
  exit(1);
}

void closeEntryStoreOrExit(FileStorage *storage)
{
  if (storage->close()) return;
  err("Failed to close temporary storage file %s\n", storage->name().data());
  exit(1);
}

QCString createOutputDirectory(const QCString &baseDirName, const char *formatDirOption, const char *defaultDirName)
{
  QCString &formatDirName = Config_getString(formatDirOption);
  if (formatDirName.isEmpty())
  {
    formatDirName = baseDirName + defaultDirName;
  }
  else if (formatDirName.at(0) != '/' && (formatDirName.length() == 1 || formatDirName.at(1) != ':'))
  {
    formatDirName.prepend(baseDirName + "/");
  }
  // A name that is still relative (a drive letter on a system without
  // drives) is made relative to the working directory, not to itself. A
  // symbolic link there is refused, as for every folder and file the run
  // writes: every format is checked here, before any is written.
  switch (ReplaceFile::makeDirectory(formatDirName, err))
  {
    case ReplaceFile::DirectoryReady: break;
    // Only this case adds a message of its own; a refused directory goes straight to the end of
    // the run, makeDirectory having been given err to report with.
    case ReplaceFile::DirectoryNotMade: err("Could not create output directory %s\n", formatDirName.data()); // fall through
    case ReplaceFile::DirectoryRefused: endRun();
  }
  return formatDirName;
}

void setDotFontSearchPath()
{
  QCString curFontPath = options().DOT_FONTPATH;
  if (!curFontPath.isEmpty())
  {
    portable_setenv("DOTFONTPATH", curFontPath);
    return;
  }
  // With DOT_FONTPATH empty, an environment value of "/fonts" becomes ".:/fonts" where ':'
  // separates paths; an unset or empty value leaves just ".", with no trailing separator.
  QCString newFontPath = ".";
  const char *dotFontPath = portable_getenv("DOTFONTPATH");
  if (dotFontPath && *dotFontPath)
  {
    newFontPath += portable_pathListSeparator();
    newFontPath += dotFontPath;
  }
  portable_setenv("DOTFONTPATH", newFontPath);
}

void readTagFile(Entry *root, const char *tl)
{
  QCString tagLine = tl;
  QCString fileName;
  QCString destName;
  // Splits at the first '=', so a destination may itself contain one. For "a.tag=../a/html" eqPos
  // is 5: the left 5 characters give "a.tag", and the right 15 - 5 - 1 = 9 give "../a/html".
  int eqPos = tagLine.find('=');
  if (eqPos != -1)
  {
    fileName = tagLine.left((uint)eqPos).stripWhiteSpace();
    destName = tagLine.right(tagLine.length() - (uint)eqPos - 1).stripWhiteSpace();
    QFileInfo fi(QString::fromUtf8(fileName.data()));
    // Keyed by the absolute path, the same form parseTagFile is given below.
    Lumenta::tagDestinationDict.insert(fi.absFilePath().utf8(), new QCString(destName));
  }
  else
  {
    fileName = tagLine;
  }
  QFileInfo fi(QString::fromUtf8(fileName.data()));
  if (!fi.exists() || !fi.isFile())
  {
    err("Tag file `%s' does not exist or is not a file. Skipping it...\n", fileName.data());
    return;
  }
  if (!destName.isEmpty())
    msg("Reading tag file `%s', location `%s'...\n", fileName.data(), destName.data());
  else
    msg("Reading tag file `%s'...\n", fileName.data());
  parseTagFile(root, fi.absFilePath().utf8());
}

QCString fileExtension(const char *fileName)
{
  QCString fn = fileName;
  int sep = std::max(fn.findRev('/'), fn.findRev('\\'));
  // Both searches give -1 when nothing is found. "src.d/Makefile" has its dot at 3 and its
  // separator at 5, so it has no extension; "lib/a.tar.gz" gives ".gz".
  int ei = fn.findRev('.');
  // A "." in a directory name is no extension of the file.
  if (ei == -1 || ei < sep) return ".no_extension";
  return fn.mid((uint)ei);
}

ParserInterface *getParserForFile(const char *fileName)
{
  return Lumenta::parserManager ? Lumenta::parserManager->getParser(fileExtension(fileName)) : 0;
}

void parseFiles(Entry *root, EntryNav *rootNav)
{
  // True means the workers' path has added every file, including those it parsed in this process.
  // False comes before any entry is added, so the loop below can start from the first file.
  if (parseFilesInWorkers(root, rootNav)) return;
  for (const char *s = g_inputFiles.first(); s; s = g_inputFiles.next())
  {
    QCString fileName = s; // the list's cursor moves while the file is parsed
    ParserInterface *parser = getParserForFile(fileName);
    if (parser) parser->startTranslationUnit(fileName);
    QStrList filesInSameTu;
    parseFile(parser, root, rootNav, inputFileDef(fileName), fileName, FALSE, filesInSameTu);
  }
}

FileDef *inputFileDef(const QCString &fileName)
{
  auto found = g_inputFileDefs.find(std::string(fileName.data(), fileName.length()));
  return found != g_inputFileDefs.end() ? found->second : 0;
}

FileDef *entryBodyFile(const EntryNav *nav, const Entry *root)
{
  FileDef *fd = nav->fileDef();
  // The usual case: the entry's text lies in its node's own file, or there is no file to compare
  // with. Only a differing name needs the lookup.
  if (fd == 0 || root->fileName.isEmpty() || root->fileName == fd->absFilePath()) return fd;
  return inputFileDef(root->fileName);
}

bool fileIsPreprocessed(ParserInterface *parser, const char *fn)
{
  return options().ENABLE_PREPROCESSING && parser && parser->needsPreprocessing(fileExtension(fn));
}

void readFileText(ParserInterface *parser, const char *fn, BufStr &preBuf)
{
  if (fileIsPreprocessed(parser, fn))
  {
    msg("Preprocessing %s...\n", fn);
    std::unique_ptr<BufStr> inBuf = takeIncludedText(fn);
    if (!inBuf)
    {
      // the reading makes the room the file needs: its size is asked once
      inBuf.reset(new BufStr(4096));
      readInputFile(fn, *inBuf);
    }
    preprocessFile(fn, *inBuf, preBuf);
  }
  else
  {
    msg("Reading %s...\n", fn);
    readInputFile(fn, preBuf);
  }
}

// Leaves the indexing to the caller, since worker processes also call this, with a copy of the
// root whose entries they log for the parent. Without a parser the text is converted but no
// entries are added.
void scanFileText(ParserInterface *parser, Entry *root, const char *fn, BufStr &preBuf, bool sameTu,
                  QStrList &filesInSameTu)
{
  BufStr convBuf((int)preBuf.curPos() + 1024);
  convertCppComments(&preBuf, &convBuf, fn);
  // parseInput receives a bare character pointer without a length, so the text must be terminated.
  convBuf.addChar('\0');
  if (parser) parser->parseInput(fn, convBuf.data(), root, sameTu, filesInSameTu);
}

// Runs the whole sequence for one file in this process: read, convert and scan, then index.
// g_storage must be open for writing, as the index step stores the entries there.
void parseFile(ParserInterface *parser, Entry *root, EntryNav *rootNav, FileDef *fd, const char *fn, bool sameTu,
               QStrList &filesInSameTu)
{
  QFileInfo fi(QString::fromUtf8(fn));
  BufStr preBuf((int)fi.size() + 4096);
  readFileText(parser, fn, preBuf);
  scanFileText(parser, root, fn, preBuf, sameTu, filesInSameTu);
  root->createNavigationIndex(rootNav, g_storage, fd);
}

void parseInput()
{
  // Registered first, so that every later exit(1), here or in a helper, still runs exitLumenta.
  atexit(exitLumenta);
  // Checked before anything is written: a site of no sources would look
  // like a success.
  if (!anyInputSourceExists())
  {
    err("nothing was found to document: none of the sources named by INPUT in the configuration file %s exists\n",
        g_configFileName.data());
    endRun();
  }
  makeOutputDirectory();
  // OUTPUT_DIRECTORY is absolute from here on
  Config::optionsChanged();
  QCString outputDirectory = options().OUTPUT_DIRECTORY;
  Lumenta::symbolStorage = new Store;
  Lumenta::lookupCache = Lumenta::createLookupCache(options().LOOKUP_CACHE_SIZE);
  installStopHandler();
  openSymbolStore(outputDirectory);

  QStrList formatDirs;
  // Must come before searchInputFiles: the directories gathered here are appended to
  // EXCLUDE_PATTERNS, which keeps output from an earlier run from being read as input.
  makeFormatDirectories(outputDirectory, formatDirs);
  if (options().HAVE_DOT) setDotFontSearchPath();
  loadPageLayout();
  QStrList &exclPatterns = Config_getList("EXCLUDE_PATTERNS");
  for (const char *d = formatDirs.first(); d; d = formatDirs.next()) exclPatterns.append(d);
  // the format directories are absolute and kept out of the input
  Config::optionsChanged();

  searchInputFiles();
  if (options().GENERATE_HTML) readFormulaRepository(options().HTML_OUTPUT);

  // Opened before the tag files are read, because they are already indexed into it.
  createEntryStore();
  Entry *root = new Entry;
  EntryNav *rootNav = new EntryNav(0, root);
  rootNav->setEntry(root);
  readTagFiles(root, rootNav);
  if (options().BUILTIN_STL_SUPPORT) addSTLClasses(rootNav);

  g_s.begin("Parsing files\n");
  parseFiles(root, rootNav);
  // Ends the writing phase. Any worker logs were attached to the store as segments inside
  // parseFiles, so the reopened store can serve those records too.
  closeEntryStoreOrExit(g_storage);
  g_s.end();
  preFreeScanner();
  // The C-family and Python front ends release their buffers here too.
  pyscanFreeScanner();
  scanFreeScanner();
  reopenEntryStore();
  startFormulaImages();

  runBuildingPasses(rootNav);
  if (options().OPTIMIZE_OUTPUT_VHDL && options().HAVE_DOT && options().DOT_IMAGE_FORMAT == "svg")
    VhdlDocGen::writeOverview();
}
