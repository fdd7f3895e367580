// Start-up and release of the global registries and the front ends, and the
// driver's run-wide state.
#include <clocale>
#include <string_view>

#include "code/code.h"
#include "code/fortrancode.h"
#include "code/pycode.h"
#include "base/portable.h"
#include "comment/markdown.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "driver/lumenta.h"
#include "driver/namespacepasses.h"
#include "driver/pendingfrontend.h"
#include "driver/runstate.h"
#include "frontend/scanner.h"
#include "frontend/dbusxmlscanner.h"
#include "frontend/tclscanner.h"
#include "frontend/fortranscanner.h"
#include "frontend/pyscanner.h"
#include "doc/cite.h"
#include "doc/formula.h"
#include "index/index.h"
#include "output/layout.h"
#include "doc/indexintf.h"
#include "model/classdef.h"
#include "model/dirdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/membergroup.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/parserintf.h"
#include "model/reflist.h"
#include "model/resolve.h"
#include "model/section.h"
#include "model/symbolmap.h"
#include "pre/pre.h"
#include "translator/language.h"
#include "util/util.h"
#include "vhdl/vhdlscanner.h"
#include "vhdl/vhdlcode.h"

Statistics g_s;
bool g_successfulRun = false;
bool g_dumpSymbolMap = false;
QCString g_configFileName;
QStrList g_inputFiles;
std::unordered_map<std::string, FileDef *> g_inputFileDefs;
QDict<void> g_pathsVisited(1009);
QDict<EntryNav> g_classEntries(1009);
QDict<FileDef> g_usingDeclarations(1009);
FileStorage *g_storage = 0;

namespace
{

int runningTimeMs() { return Lumenta::runningTime.elapsed(); }

void addImageFileToIndex(const char *name)
{
  if (Lumenta::indexList) Lumenta::indexList->addImageFile(name);
}

void registerFrontEnds()
{
  ParserManager *pm = Lumenta::parserManager;
  pm->registerParser("c", new CLanguageScanner, TRUE);
  pm->registerParser("python", new PythonLanguageScanner);
  pm->registerParser("vhdl", new VHDLLanguageScanner);
  pm->registerParser("dbusxml", new DBusXMLScanner);
  pm->registerParser("tcl", new TclLanguageScanner);
  pm->registerParser("fortran", new FortranLanguageScanner);
  pm->registerParser("md", new MarkdownFileParser);
}

void createRegistries()
{
  Lumenta::symbolMap = new QDict<DefinitionIntf>(50177);
  Lumenta::clangUsrMap = new QDict<Definition>(50177);
  Lumenta::inputNameList = new FileNameList;
  Lumenta::inputNameList->setAutoDelete(TRUE);
  Lumenta::memberNameSDict = new MemberNameSDict(10000);
  Lumenta::memberNameSDict->setAutoDelete(TRUE);
  Lumenta::memberNameSDict->setIndexGrows(TRUE);
  Lumenta::functionNameSDict = new MemberNameSDict(10000);
  Lumenta::functionNameSDict->setAutoDelete(TRUE);
  Lumenta::functionNameSDict->setIndexGrows(TRUE);
  Lumenta::groupSDict = new GroupSDict(17);
  Lumenta::groupSDict->setAutoDelete(TRUE);
  Lumenta::globalScope = new NamespaceDef("<globalScope>", 1, 1, "<globalScope>");
  Lumenta::namespaceSDict = new NamespaceSDict(20);
  Lumenta::namespaceSDict->setAutoDelete(TRUE);
  Lumenta::namespaceSDict->setIndexGrows(TRUE); // found by name for every member and scope
  Lumenta::classSDict = new ClassSDict(1009);
  Lumenta::classSDict->setAutoDelete(TRUE);
  Lumenta::classSDict->setIndexGrows(TRUE); // found by name for every class and base
  Lumenta::hiddenClasses = new ClassSDict(257);
  Lumenta::hiddenClasses->setAutoDelete(TRUE);
  Lumenta::hiddenClasses->setIndexGrows(TRUE);
  Lumenta::directories = new DirSDict(17);
  Lumenta::directories->setAutoDelete(TRUE);
  Lumenta::pageSDict = new PageSDict(1009);
  Lumenta::pageSDict->setAutoDelete(TRUE);
  Lumenta::exampleSDict = new PageSDict(1009);
  Lumenta::exampleSDict->setAutoDelete(TRUE);
  // The file-name dictionaries compare names with CASE_SENSE_NAMES, which
  // they read when made: see createFileNameDicts.
  Lumenta::memGrpInfoDict.setAutoDelete(TRUE);
  Lumenta::tagDestinationDict.setAutoDelete(TRUE);
  Lumenta::namespaceAliasDict.setAutoDelete(TRUE);
  Lumenta::dirRelations.setAutoDelete(TRUE);
  Lumenta::citeDict = new CiteDict(257);
  Lumenta::genericsDict = new GenericsSDict;
  Lumenta::indexList = new IndexList;
  Lumenta::formulaList = new FormulaList;
  Lumenta::formulaDict = new FormulaDict(1009);
  Lumenta::formulaNameDict = new FormulaDict(1009);
  Lumenta::sectionDict = new SectionDict(257);
  Lumenta::sectionDict->setAutoDelete(TRUE);
}

// A user tab's "@ref target": the page of a linkable definition, as a
// \ref in the documentation would find it.
bool layoutLinkTarget(const QCString &target, QCString &fileBase, QCString &anchor)
{
  Definition *d = 0;
  QCString resAnchor;
  if (!resolveLink(0, target, TRUE, &d, resAnchor) || d == 0 || !d->isLinkable()) return false;
  fileBase = d->getOutputFileBase();
  anchor = resAnchor;
  return true;
}

// Only membership counts.
const std::string_view k_compoundKeywords[] = {"template class", "template struct", "class",    "struct",
                                               "union",          "interface",       "exception"};

template <class T>
void freeRegistry(T *&registry)
{
  delete registry;
  registry = 0;
}

// A program the platform layer gave up (it hung too often) is an error of
// the run.
void reportToolGivenUp(const char *text) { err("%s", text); }

// A file-name dictionary that no list owns: its sets go with it.
void freeUnownedFileNames(FileNameDict *&dict)
{
  if (dict) dict->setAutoDelete(TRUE);
  freeRegistry(dict);
}

} // namespace

bool isCompoundKeyword(const QCString &type)
{
  std::string_view text(type.isEmpty() ? "" : type.data(), type.length());
  for (std::string_view keyword : k_compoundKeywords)
  {
    if (text == keyword) return true;
  }
  return false;
}

void initLumenta()
{
  const char *lang = portable_getenv("LC_ALL");
  if (lang) portable_setenv("LANG", lang);
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_CTYPE, "C");
  std::setlocale(LC_NUMERIC, "C");

  Lumenta::runningTime.start();
  setRunningTimeHook(runningTimeMs);
  portable_setToolNoticeHook(reportToolGivenUp);
  initPreprocessor();

  Lumenta::parserManager = new ParserManager;
  registerFrontEnds();
  installDocParser();
  initDefaultExtensionMapping();
  // The member index tables are reset here once the index pages exist.

  createRegistries();
  setImageFileHook(addImageFileToIndex);
  setLayoutLinkResolver(layoutLinkTarget);
}

void createFileNameDicts()
{
  if (Lumenta::inputNameDict) return; // made once per run
  Lumenta::inputNameDict = new FileNameDict(10007);
  Lumenta::includeNameDict = new FileNameDict(10007);
  Lumenta::exampleNameDict = new FileNameDict(1009);
  Lumenta::exampleNameDict->setAutoDelete(TRUE);
  Lumenta::imageNameDict = new FileNameDict(257);
  Lumenta::imageNameDict->setAutoDelete(TRUE);
  Lumenta::dotFileNameDict = new FileNameDict(257);
  Lumenta::mscFileNameDict = new FileNameDict(257);
}

void cleanUpLumenta()
{
  freeRegistry(Lumenta::sectionDict);
  freeRegistry(Lumenta::formulaDict);
  freeRegistry(Lumenta::formulaNameDict);
  freeRegistry(Lumenta::formulaList);
  freeRegistry(Lumenta::citeDict);
  freeRegistry(Lumenta::indexList);
  freeRegistry(Lumenta::genericsDict);
  freeRegistry(Lumenta::inputNameDict);
  freeUnownedFileNames(Lumenta::includeNameDict);
  freeRegistry(Lumenta::exampleNameDict);
  freeRegistry(Lumenta::imageNameDict);
  freeUnownedFileNames(Lumenta::dotFileNameDict);
  freeUnownedFileNames(Lumenta::mscFileNameDict);
  freeRegistry(Lumenta::mainPage);
  freeRegistry(Lumenta::pageSDict);
  freeRegistry(Lumenta::exampleSDict);
  freeRegistry(Lumenta::globalScope);
  freeRegistry(Lumenta::xrefLists);
  freeRegistry(Lumenta::parserManager);
  cleanUpPreprocessor();
  freeRegistry(theTranslator);
  cleanUpDocParser();
  scanFreeScanner();
  vhdlFreeScanner();
  codeFreeScanner();
  pycodeFreeScanner();
  fortrancodeFreeScanner();
  codeFreeVhdlScanner();
  // The output list is freed here once it exists.
  // The lists of same-named definitions go with the map; the definitions
  // themselves belong to their registries, freed below, and find the map
  // gone when they are deleted.
  destroySymbolMap();
  freeRegistry(Lumenta::inputNameList);
  freeRegistry(Lumenta::memberNameSDict);
  freeRegistry(Lumenta::functionNameSDict);
  freeImportedMembers();
  freeRegistry(Lumenta::groupSDict);
  freeRegistry(Lumenta::classSDict);
  freeRegistry(Lumenta::hiddenClasses);
  freeRegistry(Lumenta::namespaceSDict);
  freeRegistry(Lumenta::directories);
}
