#include "driver/passes.h"

#include "qcache.h"
#include "config/options.h"
#include "config/message.h"
#include "driver/classpasses.h"
#include "driver/docpasses.h"
#include "driver/entrywalk.h"
#include "driver/enumpasses.h"
#include "driver/findmember.h"
#include "driver/memberrelations.h"
#include "driver/functionpasses.h"
#include "driver/globalmember.h"
#include "driver/grouppasses.h"
#include "driver/pagepasses.h"
#include "driver/pageworkers.h"
#include "driver/tagless.h"
#include "driver/namespacepasses.h"
#include "driver/relationpasses.h"
#include "driver/runstate.h"
#include "driver/variablepasses.h"
#include "doc/cite.h"
#include "frontend/fortranscanner.h"
#include "graph/bibliography.h"
#include "graph/formulabitmaps.h"
#include "index/index.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/dirdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/filestorage.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/resolve.h"
#include "util/util.h"
#include "vhdl/vhdldocgen.h"

namespace
{

// A pass that works on the symbol model alone.
template <void (*Pass)()>
void modelStep(PassState &)
{
  Pass();
}

void memberRelationsStep(PassState &)
{
  mergeCategories();
  computeMemberRelations();
}

void citationPageStep(PassState &)
{
  if (Lumenta::citeDict) generateCitationPage(*Lumenta::citeDict);
}

void xrefItemsStep(PassState &)
{
  addListReferences();
  generateXRefPages();
}

void buildDirectoryList(PassState &state)
{
  buildDirectories();
  findDirDocumentation(state.rootNav);
}

// Resolutions made before the nesting of the classes was known may be wrong.
void flushAfterNesting(PassState &)
{
  if (Lumenta::lookupCache) Lumenta::lookupCache->clear();
  g_usingDeclarations.clear();
}

void namespaceListStep(PassState &state)
{
  buildNamespaceList(state.rootNav);
  findUsingDirectives(state.rootNav);
}

void classListStep(PassState &state) { buildClassList(state.rootNav); }

// The using declarations are listed here because the nesting step after
// this one places classes through them.
void classDocumentationStep(PassState &state)
{
  buildClassDocList(state.rootNav);
  buildListOfUsingDecls(state.rootNav);
}

void nestingStep(PassState &) { resolveClassNestingRelations(); }

void usingImportsStep(PassState &state)
{
  findUsingDeclImports(state.rootNav);
  findUsingDeclarations(state.rootNav);
}

void includedUsingStep(PassState &) { findIncludedUsingDirectives(); }

void enumerationsStep(PassState &state) { findEnums(state.rootNav); }

void enumValuesStep(PassState &state)
{
  addEnumValuesToEnums(state.rootNav);
  findEnumDocumentation(state.rootNav);
}

void documentedEnumsStep(PassState &) { findDocumentedEnumValues(); }

void typedefListStep(PassState &state) { buildTypedefList(state.rootNav); }

void variableListStep(PassState &state) { buildVarList(state.rootNav); }

void interfaceListStep(PassState &state) { buildInterfaceAndServiceList(state.rootNav); }

void memberListStep(PassState &state)
{
  MatchingPass canonicalTypes;
  TemplateHeadMemo templateHeads;
  buildFunctionList(state.rootNav);
}

void friendsStep(PassState &) { findFriends(); }

// The Fortran member a separate module procedure's interface makes: the
// procedure of the interface of its name, or the module's own member.
MemberDef *separateProcedureInterface(const std::string &module, const std::string &procedure)
{
  QCString name = procedure.c_str();
  ClassDef *interface = getClass((module + "::" + procedure).c_str());
  MemberDef *md = interface ? interface->getMemberByName(name) : 0;
  if (md) return md;
  ClassDef *cd = getClass(module.c_str());
  return cd ? cd->getMemberByName(name) : 0;
}

// A submodule read after its module: the bodies' documentation follows the
// interfaces' own, as it does when the submodule comes first.
void joinSeparateProcedureDocs()
{
  fortranTakeLeftDocs([](const std::string &module, const std::string &procedure,
                         const ScanRecord::SeparateProcedureDoc &d) {
    MemberDef *md = separateProcedureInterface(module, procedure);
    if (md == 0) return;
    // a second brief goes after the interface's details, not before them
    bool briefToDetails = !md->briefDescription().isEmpty();
    if (!d.brief.stripWhiteSpace().isEmpty())
    {
      if (briefToDetails)
        md->setDocumentation(d.brief, d.briefFile, d.briefLine);
      else
        md->setBriefDescription(d.brief, d.briefFile, d.briefLine);
    }
    if (!d.doc.stripWhiteSpace().isEmpty()) md->setDocumentation(d.doc, d.docFile, d.docLine);
  });
}

void memberDocumentationStep(PassState &state)
{
  findObjCMethodDefinitions(state.rootNav);
  {
    MatchingPass canonicalTypes;
    TemplateHeadMemo templateHeads;
    findMemberDocumentation(state.rootNav);
  }
  joinSeparateProcedureDocs();
  transferRelatedFunctionDocumentation();
  transferFunctionDocumentation();
}

void functionReferencesStep(PassState &) { transferFunctionReferences(); }

void defineDocumentationStep(PassState &state) { findDefineDocumentation(state.rootNav); }

void flushTemplateRelationsStep(PassState &) { flushCachedTemplateRelations(); }

// From here to the class relations the class records are only read, by
// one pass after another; the passes ask for the names of the same bases
// and member types, whose lookup forms are kept for all of them (only the
// class list changes meanwhile: it grows, as within a pass).
void inheritanceStep(PassState &state)
{
  state.classPassNames = new LookupNameMemory;
  state.classEntries = new KeptEntries;
  findClassEntries(state.rootNav);
  findInheritedTemplateInstances();
}

void usageStep(PassState &) { findUsedTemplateInstances(); }

void computeClassRelationsStep(PassState &state)
{
  computeTemplateClassRelations();
  flushUnresolvedRelations();
  if (options().OPTIMIZE_OUTPUT_VHDL) VhdlDocGen::computeVhdlComponentRelations();
  computeClassRelations();
  g_classEntries.clear();
  delete state.classEntries;
  state.classEntries = 0;
  delete state.classPassNames;
  state.classPassNames = 0;
}

template <class T>
void sortIfMade(T *dict)
{
  if (dict) dict->sort();
}

void sortLists(PassState &)
{
  sortIfMade(Lumenta::memberNameSDict);
  sortIfMade(Lumenta::functionNameSDict);
  sortIfMade(Lumenta::hiddenClasses);
  sortIfMade(Lumenta::classSDict);
}

void freeEntryTree(PassState &state)
{
  delete state.rootNav;
  state.rootNav = 0;
  if (g_storage)
  {
    g_storage->close(); // opened for reading: nothing to lose
    delete g_storage;
    g_storage = 0;
  }
  removeStoreFile(Lumenta::entryDBFileName);
}

void generateDiskNames(PassState &)
{
  if (Lumenta::inputNameList) Lumenta::inputNameList->generateDiskNames();
}

void dirDependencies(PassState &) { computeDirDependencies(); }

void sectionsInDocumentation(PassState &) { findSectionsInDocumentation(); }

// Every page's tabs ask whether the member indexes list anyone; their
// entries are read by the index pages alone. Where one pool of workers
// writes the pages, the parent files them while it waits for the workers;
// elsewhere they are filed here, as ever. VHDL's members are settled (some
// renamed) after this pass, so they are filed here, before it, too.
void memberIndexStep(PassState &)
{
  if (pagesMayGoToWorkers() && !options().OPTIMIZE_OUTPUT_VHDL)
    startMemberIndexFiling();
  else
    addMembersToIndex();
}

bool conditionHolds(const BuildStep &step) { return step.condition == nullptr || options().*step.condition; }

} // namespace

// Steps up to "Sorting lists..." read the parse tree back from the entry
// store; the later ones work on the symbol model alone.
const BuildStep g_buildSteps[] = {
    {"Building group list...\n", groupListStep, nullptr, true},
    {"Building directory list...\n", buildDirectoryList, nullptr, true},
    {"Building namespace list...\n", namespaceListStep, nullptr, true},
    {"Building file list...\n", fileListStep, nullptr, true},
    {"Building class list...\n", classListStep, nullptr, true},
    {"Associating documentation with classes...\n", classDocumentationStep, nullptr, true},
    {"Computing nesting relations for classes...\n", nestingStep, nullptr, true},
    {nullptr, flushAfterNesting, nullptr, false},
    {"Building example list...\n", exampleListStep, nullptr, true},
    {"Searching for enumerations...\n", enumerationsStep, nullptr, true},
    {"Searching for documented typedefs...\n", typedefListStep, nullptr, true},
    {"Searching for members imported via using declarations...\n", usingImportsStep, nullptr, true},
    {"Searching for included using directives...\n", includedUsingStep, nullptr, true},
    {"Searching for documented variables...\n", variableListStep, nullptr, true},
    {"Building interface member list...\n", interfaceListStep, nullptr, true},
    {"Building member list...\n", memberListStep, nullptr, true},
    {"Searching for friends...\n", friendsStep, nullptr, true},
    {"Searching for documented defines...\n", defineDocumentationStep, nullptr, true},
    {"Computing class inheritance relations...\n", inheritanceStep, nullptr, true},
    {"Computing class usage relations...\n", usageStep, nullptr, true},
    {"Searching for tag less structs...\n", tagLessClassesStep, &Options::INLINE_SIMPLE_STRUCTS, true},
    {"Flushing cached template relations that have become invalid...\n", flushTemplateRelationsStep, nullptr, true},
    {"Creating members for template instances...\n", modelStep<createTemplateInstanceMembers>, nullptr, true},
    {"Computing class relations...\n", computeClassRelationsStep, nullptr, true},
    {"Add enum values to enums...\n", enumValuesStep, nullptr, true},
    {"Searching for member function documentation...\n", memberDocumentationStep, nullptr, true},
    {"Building page list...\n", pageListStep, nullptr, true},
    {"Search for main page...\n", mainPageStep, nullptr, true},
    {"Computing page relations...\n", pageRelationsStep, nullptr, true},
    {"Determining the scope of groups...\n", groupScopeStep, nullptr, true},
    {"Sorting lists...\n", sortLists, nullptr, true},
    {"Freeing entry tree\n", freeEntryTree, nullptr, false},
    {"Determining which enums are documented\n", documentedEnumsStep, nullptr, true},
    {"Computing member relations...\n", memberRelationsStep, nullptr, true},
    {"Building full member lists recursively...\n", modelStep<buildCompleteMemberLists>, nullptr, true},
    {"Adding members to member groups.\n", modelStep<addMembersToMemberGroup>, nullptr, true},
    {"Distributing member group documentation.\n", modelStep<distributeMemberGroupDocumentation>,
     &Options::DISTRIBUTE_GROUP_DOC, true},
    {"Computing member references...\n", modelStep<computeMemberReferences>, nullptr, true},
    {"Inheriting documentation...\n", modelStep<inheritDocumentation>, &Options::INHERIT_DOCS, true},
    {"Generating disk names...\n", generateDiskNames, nullptr, true},
    {"Adding source references...\n", modelStep<addSourceReferences>, nullptr, true},
    {"Adding xrefitems...\n", xrefItemsStep, nullptr, true},
    {"Sorting member lists...\n", modelStep<sortMemberLists>, nullptr, true},
    {"Computing dependencies between directories...\n", dirDependencies, &Options::DIRECTORY_GRAPH, true},
    {"Generating citations page...\n", citationPageStep, nullptr, true},
    {"Counting data structures...\n", modelStep<countDataStructures>, nullptr, true},
    {"Resolving user defined references...\n", userReferencesStep, nullptr, true},
    {"Finding anchors and sections in the documentation...\n", sectionsInDocumentation, nullptr, true},
    {"Transferring function references...\n", functionReferencesStep, nullptr, true},
    {"Combining using relations...\n", modelStep<combineUsingRelations>, nullptr, true},
    {"Adding members to index pages...\n", memberIndexStep, nullptr, true},
    {nullptr, modelStep<VhdlDocGen::settleMembers>, nullptr, false},
    {nullptr, nullptr, nullptr, false},
};

void runBuildingPasses(EntryNav *rootNav)
{
  PassState state{rootNav, 0, 0};
  keepParsedArgumentTexts(true);
  NormalFormMemo normalForms;
  for (const BuildStep *step = g_buildSteps; step->text || step->run; step++)
  {
    if (!conditionHolds(*step)) continue;
    if (step->timed)
      g_s.begin(step->text);
    else if (step->text)
      msg("%s", step->text);
    if (step->run) step->run(state);
    if (step->timed) g_s.end();
    // The formula tools started after parsing go on as each ends; their
    // rasters wait for the pages, where this process has time to spare.
    advanceFormulaTools();
  }
  keepParsedArgumentTexts(false);
  delete state.classEntries; // null once the class relations are made
  delete state.rootNav; // null once freed
}
