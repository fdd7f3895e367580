// Index files written as tasks: each task writes files of its own, so a
// caller that owns the processes (the driver) may run a step's tasks
// elsewhere, as long as what they add to the run's shared state (messages,
// help-index entries, search words, written files) comes out in task order.
#ifndef INDEX_INDEXTASKS_H
#define INDEX_INDEXTASKS_H

#include <functional>
#include <string>
#include <vector>

typedef std::vector<std::function<void()>> IndexTasks;
//! Per task, the files it writes where another task may write them too
//! (such tasks must run in one process, in order); empty when none does.
typedef std::vector<std::vector<std::string>> IndexTaskFiles;
//! Per task, what it is known to weigh before it runs (the entries its
//! page lists), in one measure for all tasks of a call; empty when not known.
typedef std::vector<double> IndexTaskWeights;
//! Runs every task once, with the effects of one process running them in
//! order. An empty runner stands for exactly that.
typedef std::function<void(const IndexTasks &, const IndexTaskFiles &, const IndexTaskWeights &)> IndexTaskRunner;
//! One call of a runner: its tasks and their weights.
struct IndexTaskRun
{
  IndexTasks tasks;
  IndexTaskWeights weights;
};

inline void runIndexTasks(const IndexTaskRunner &run, const IndexTasks &tasks,
                          const IndexTaskFiles &files = IndexTaskFiles(),
                          const IndexTaskWeights &weights = IndexTaskWeights())
{
  if (tasks.empty()) return;
  if (run)
  {
    run(tasks, files, weights);
    return;
  }
  for (const std::function<void()> &task : tasks) task();
}

#endif
