// The output steps that walk the registries and have each file, class,
// namespace, group, page and example write its pages through g_outputList.
#ifndef DRIVER_OUTPUTDRIVERS_H
#define DRIVER_OUTPUTDRIVERS_H

#include <stddef.h>

#include "driver/pageworkers.h"

class ClassDef;
class OutputList;

//! The generators of the run, in the order HTML, LaTeX, man, RTF.
extern OutputList *g_outputList;

void generateExampleDocs();
void generateFileSources();
void generateFileDocs();
void generatePageDocs();
void generateGroupDocs();
//! The announcement of generateClassDocs; class pages written by other
//! steps are timed under it too.
extern const char g_classDocsStep[];
void generateClassDocs();
void generateNamespaceDocs();
//! The steps above whose pages are known before the first of them begins.
enum PagedStep
{
  FileSourcePages,
  FileDocPages,
  PageDocPages,
  GroupDocPages,
  ClassDocPages,
  NamespaceDocPages,
  PagedStepCount
};
//! Builds the pages of the `wanted` steps now, so that the workers forked
//! for the first of them hold the pages of all; each step then writes
//! the pages built, until forgetPagedSteps.
void buildPagedStepsAhead(const bool wanted[PagedStepCount]);
//! Appends `tasks` to the pages of step `k` built ahead, as pages held
//! for a later step (PageStep::heldFrom); the index of the first in the
//! step's tasks, or -1 where the step was not built ahead or has no
//! pages of its own.
size_t holdWithPagedStep(PagedStep k, const PageTasks &tasks, const PageWeights &weights);
//! The pages of step `k` built ahead, null where they were not.
const PageStep *pagedStepBuilt(PagedStep k);
void forgetPagedSteps();
//! Whether `cd` gets a page of its own: linkable here and no template
//! instance. Its inner classes are walked either way.
bool classGetsPage(const ClassDef *cd);

#endif
