// Writing the pages of one output step in several worker processes.
#ifndef DRIVER_PAGEWORKERS_H
#define DRIVER_PAGEWORKERS_H

#include <stdint.h>

#include <functional>
#include <vector>

//! One task writes one page, or the few pages that belong together.
typedef std::vector<std::function<void()>> PageTasks;

//! Names the output step whose tasks writePages runs next (its progress
//! text), for the message about a worker that failed.
void setPageStep(const char *text);

//! The number of worker processes: LUMENTA_JOBS, else 1 (no worker).
int pageWorkerCount();

//! Runs every task in order. With more than one worker the tasks run in
//! worker processes forked from the frozen model, task i in worker
//! i % workers; everything a task adds to what the run shares (messages,
//! tag-file text, help-index and search entries, write failures) is logged
//! per task and replayed here in task order, so the output and the messages
//! are those of one process. Changes that comparing argument lists makes
//! are replayed too, and a step runs again with them where a page would
//! have seen a change another worker's page made. A worker that dies or
//! cannot log ends the run with a message naming the step.
void writePages(const PageTasks &tasks);

//! The hits and misses of the workers' lookup caches, summed over every
//! step that ran in workers; their entries are in the parent's cache.
struct WorkerLookupFigures
{
  int64_t hits = 0;
  int64_t misses = 0;
};
const WorkerLookupFigures &workerLookupFigures();

#endif
