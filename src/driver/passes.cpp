#include "driver/passes.h"

#include "qcache.h"
#include "config/config.h"
#include "config/message.h"
#include "driver/docpasses.h"
#include "driver/runstate.h"
#include "model/classdef.h"
#include "model/dirdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/filestorage.h"
#include "model/lumenta.h"
#include "model/membername.h"

namespace
{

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

void defineDocumentationStep(PassState &state)
{
  findDefineDocumentation(state.rootNav);
}

void flushTemplateRelationsStep(PassState &)
{
  flushCachedTemplateRelations();
}

void computeClassRelationsStep(PassState &)
{
  // computeTemplateClassRelations joins here, before the flush.
  flushUnresolvedRelations();
  // The VHDL component relations and computeClassRelations join here.
  g_classEntries.clear();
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

void dirDependencies(PassState &)
{
  computeDirDependencies();
}

void sectionsInDocumentation(PassState &)
{
  findSectionsInDocumentation();
}

bool conditionHolds(const BuildStep &step)
{
  return step.condition == 0 || Config_getBool(step.condition);
}

} // namespace

// Steps up to "Sorting lists..." read the parse tree back from the entry
// store; the later ones work on the symbol model alone.
const BuildStep g_buildSteps[] = {
    {"Building group list...\n", nullptr, nullptr, true},
    {"Building directory list...\n", buildDirectoryList, nullptr, true},
    {"Building namespace list...\n", nullptr, nullptr, true},
    {"Building file list...\n", nullptr, nullptr, true},
    {"Building class list...\n", nullptr, nullptr, true},
    {"Associating documentation with classes...\n", nullptr, nullptr, true},
    {"Computing nesting relations for classes...\n", nullptr, nullptr, true},
    {nullptr, flushAfterNesting, nullptr, false},
    {"Building example list...\n", nullptr, nullptr, true},
    {"Searching for enumerations...\n", nullptr, nullptr, true},
    {"Searching for documented typedefs...\n", nullptr, nullptr, true},
    {"Searching for members imported via using declarations...\n", nullptr, nullptr, true},
    {"Searching for included using directives...\n", nullptr, nullptr, true},
    {"Searching for documented variables...\n", nullptr, nullptr, true},
    {"Building interface member list...\n", nullptr, nullptr, true},
    {"Building member list...\n", nullptr, nullptr, true},
    {"Searching for friends...\n", nullptr, nullptr, true},
    {"Searching for documented defines...\n", defineDocumentationStep, nullptr, true},
    {"Computing class inheritance relations...\n", nullptr, nullptr, true},
    {"Computing class usage relations...\n", nullptr, nullptr, true},
    {"Searching for tag less structs...\n", nullptr, "INLINE_SIMPLE_STRUCTS", true},
    {"Flushing cached template relations that have become invalid...\n", flushTemplateRelationsStep, nullptr,
     true},
    {"Creating members for template instances...\n", nullptr, nullptr, true},
    {"Computing class relations...\n", computeClassRelationsStep, nullptr, true},
    {"Add enum values to enums...\n", nullptr, nullptr, true},
    {"Searching for member function documentation...\n", nullptr, nullptr, true},
    {"Building page list...\n", nullptr, nullptr, true},
    {"Search for main page...\n", nullptr, nullptr, true},
    {"Computing page relations...\n", nullptr, nullptr, true},
    {"Determining the scope of groups...\n", nullptr, nullptr, true},
    {"Sorting lists...\n", sortLists, nullptr, true},
    {"Freeing entry tree\n", freeEntryTree, nullptr, false},
    {"Determining which enums are documented\n", nullptr, nullptr, true},
    {"Computing member relations...\n", nullptr, nullptr, true},
    {"Building full member lists recursively...\n", nullptr, nullptr, true},
    {"Adding members to member groups.\n", nullptr, nullptr, true},
    {"Distributing member group documentation.\n", nullptr, "DISTRIBUTE_GROUP_DOC", true},
    {"Computing member references...\n", nullptr, nullptr, true},
    {"Inheriting documentation...\n", nullptr, "INHERIT_DOCS", true},
    {"Generating disk names...\n", generateDiskNames, nullptr, true},
    {"Adding source references...\n", nullptr, nullptr, true},
    {"Adding xrefitems...\n", nullptr, nullptr, true},
    {"Sorting member lists...\n", nullptr, nullptr, true},
    {"Computing dependencies between directories...\n", dirDependencies, "DIRECTORY_GRAPH", true},
    {"Generating citations page...\n", nullptr, nullptr, true},
    {"Counting data structures...\n", nullptr, nullptr, true},
    {"Resolving user defined references...\n", nullptr, nullptr, true},
    {"Finding anchors and sections in the documentation...\n", sectionsInDocumentation, nullptr, true},
    {"Transferring function references...\n", nullptr, nullptr, true},
    {"Combining using relations...\n", nullptr, nullptr, true},
    {"Adding members to index pages...\n", nullptr, nullptr, true},
    {nullptr, nullptr, nullptr, false},
};

void runBuildingPasses(EntryNav *rootNav)
{
  PassState state{rootNav};
  for (const BuildStep *step = g_buildSteps; step->text || step->run; step++)
  {
    if (!conditionHolds(*step)) continue;
    if (step->timed)
      g_s.begin(step->text);
    else if (step->text)
      msg("%s", step->text);
    if (step->run) step->run(state);
    if (step->timed) g_s.end();
  }
  delete state.rootNav; // null once freed
}

void addSTLClasses(EntryNav *)
{
  // The built-in standard library classes join here.
}
