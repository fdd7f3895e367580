// Writing the pages of one output step in several worker processes.
#ifndef DRIVER_PAGEWORKERS_H
#define DRIVER_PAGEWORKERS_H

#include <stdint.h>
#include <stddef.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

//! One task writes one page, or the few pages that belong together.
typedef std::vector<std::function<void()>> PageTasks;
//! The output files each task writes, where two tasks may write the same.
typedef std::vector<std::vector<std::string>> PageFiles;
//! What each task is known to weigh before it runs (the size of what it
//! writes, the members it lists), in any one measure for the step.
typedef std::vector<double> PageWeights;

//! Names the output step whose tasks writePages runs next (its progress
//! text), for the message about a worker that failed.
void setPageStep(const char *text);

//! What a call of the idle work leaves: none of it, more to move on, or
//! more that only waits for programs it started to end (this process,
//! when it only waits for the pace of the pages, then sleeps until it
//! looks at the pace again rather than calling again at once).
enum class IdleWork { Done, Moving, Waiting };
//! Work of this process that moves on between its pages and while it
//! waits for the workers (tool runs started ahead of their step); `work`
//! says what it leaves. Null for none.
void setPageIdleWork(IdleWork (*work)());
//! Whether this process writes the first pages of a step whose workers
//! start after them: idle work done now holds them all back.
bool writingPagesBeforeWorkers();
//! Whether this process only waits for the pace of the workers' pages,
//! with nothing of its own to do: idle work paced to leave a busy process
//! its time may go on at once.
bool waitingForPagePace();

//! Whether the pages of the next steps ask none of the answers of the
//! members and classes that the workers of later steps inherit (the search
//! results, which list names and files only): these are then stored while
//! the workers write the pages, rather than before they are forked.
void setPageStepAsksNoAnswers(bool on);

//! The number of worker processes: LUMENTA_JOBS, else the default count
//! (1, no worker, unless the program set another).
int pageWorkerCount();

//! The number of workers when LUMENTA_JOBS is not set: the program gives
//! the machine's processors.
void setDefaultPageWorkerCount(int n);

//! Whether writePages fits the workers it forks to the step's work (the
//! default): a step whose tasks are few, or were cheap where it ran before
//! in this process, is written by fewer workers or here, and its first
//! pages are written here while their pace says the step is too light for
//! a worker. Off, every worker the count allows is forked (for tests of
//! what workers record).
void setPageWorkerSizing(bool on);

//! The clock (seconds from any start) by which writePages times the tasks
//! and the forks that the sizing weighs (setPageWorkerSizing); null gives
//! back the system's steady clock for the tasks and the forking thread's
//! processor time for the forks. For tests, which fix what a page and a
//! fork seem to take.
void setPageClock(double (*seconds)());
//! The clock the forks alone are timed by, after setPageClock; null gives
//! back the forking thread's processor time. For tests.
void setPageForkClock(double (*seconds)());

//! Whether one more worker beside `running` ones ends work of `workLeft`
//! seconds, shared among them, more than `start` seconds sooner; the work
//! ends no sooner than `parentLeft`, the parent's own work left. The page
//! steps weigh their workers by it, and the parse its scanning workers.
bool anotherWorkerSavesMoreThan(double workLeft, double parentLeft, size_t running, double start);

//! Forgets what the steps of this run left for the later ones (what each
//! step's pages took, the answers stored before the first fork, the
//! warning about LUMENTA_JOBS), as at the start of a run: for tests, which
//! write pages of several models in one process.
void resetPageWorkerRun();

//! The lookup cache's hits and misses counted in the worker processes, for
//! the pages they wrote.
void pageWorkerCacheCounts(int64_t &hits, int64_t &misses);

//! Runs every task in order. With more than one worker the tasks run in
//! worker processes forked from the frozen model (as many as the step's
//! work is worth, see setPageWorkerSizing), handed out in runs of
//! neighbouring ones to the worker that asks next (tasks that write one of
//! the same `files` to the same worker), each worker writing its tasks in
//! task order;
//! everything a task adds to what the run shares (messages,
//! tag-file text, help-index and search entries, references, write
//! failures) is logged per task and replayed here in task order, so the
//! output and the messages are those of one process. No page changes the
//! model another page sees; the remembered links each worker computes
//! itself. A page that drew a figure no other process names alike is
//! written by the parent, with the pages after it, after replaying the
//! pages before.
//! A worker that dies or cannot log ends the run with a message naming the
//! step.
//! With `seconds`, it receives the seconds each task took where it last ran
//! (a worker or here), zero where they could not be measured.
//! With `weights`, the few units far heavier than the rest are handed out
//! early (after the first workers' first runs), one at a time, so that none
//! of them starts last and holds the step's end.
void writePages(const PageTasks &tasks, const PageFiles &files = PageFiles(), std::vector<double> *seconds = nullptr,
                const PageWeights &weights = PageWeights());

//! The pages of one output step, known before the step begins, and what
//! the step then does to the model the pages of later steps read (null for
//! nothing).
struct PageStep
{
  PageTasks tasks;
  PageFiles files;
  PageWeights weights;
  std::function<void()> after;
  //! The tasks from here on are pages of a later step, written by the
  //! workers with this step's but replayed in their own place
  //! (replayHeldPages); none where it is the number of tasks or more.
  size_t heldFrom = static_cast<size_t>(-1);
  //! The held pages are work the step's workers are forked for too, at
  //! their own pace; otherwise they are taken by the workers the step's
  //! own pages pay for.
  bool heldPagesPay = false;
};

//! Appends `tasks` to `step` as pages held for a later step (heldFrom is
//! the first held one); the index of the first of them. Their weights are
//! `weights`, or nothing where those are not one a task, and they write
//! no file the step's pages share.
size_t appendHeldPages(PageStep &step, const PageTasks &tasks, const PageWeights &weights);

//! writePages of the step's pages, then its `after`. A step of the open
//! pool (openPagePool) is written by the pool's workers.
void writePageStep(const PageStep &step, std::vector<double> *seconds = nullptr);
//! What writePageStep does once the step's pages are written: the step's
//! `after`, which the pool's workers are then told to do too.
void afterPageStep(const PageStep &step);

//! Does what the held pages [from, end) of the last step that held pages
//! (PageStep::heldFrom; counted from the first held) recorded, in order,
//! where the pool's workers wrote them; from the first page they did not
//! (a page that cannot be replayed, or a step written here) on, the pages
//! are written here. False, doing nothing, where the model the pool's
//! workers read has gained something since they were handed the step:
//! the caller then writes the pages as it would have.
bool replayHeldPages(size_t from, size_t end);
//! Drops the held pages (when the pool ends).
void forgetHeldPages();

//! Whether writePages may hand pages to workers in this run (more than one
//! worker, and nothing that keeps the pages here).
bool pagesMayGoToWorkers();

//! Keeps the workers forked for the pages of these steps, which are built
//! before any of them is written, for all of them: a worker is forked the
//! first time a step wants one more than the pool holds, and then writes
//! the pages it is handed of each later step (the pace of the workers is
//! that of writePages, where a worker forked before costs only what handing
//! it the step was measured to take, not a fork). What the model gains between the steps (the
//! references the listings record, each step's `after`) is sent to the
//! workers, in the order the model gained it here. No pool is opened where
//! the pages are written in this process anyway.
void openPagePool(const std::vector<const PageStep *> &steps);

//! Lets the pool's workers end (they are reaped later, or at the end of the
//! run); no step of it is written after.
void closePagePool();

//! Says in `why` how a worker process ended badly, waitpid having returned
//! `r` for it with `status`; false (and `why` empty) when it ended well.
bool describeWorkerEnd(pid_t r, int status, char *why, size_t size);

#endif
