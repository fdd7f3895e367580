// How a run ends early: the exit handler that removes the temporary stores
// and the handler of the signals that stop a run.
#ifndef DRIVER_TERMINATION_H
#define DRIVER_TERMINATION_H

#include <sys/types.h>

//! Exit handler: unless the run completed, prints "Exiting...", removes
//! both store files and stops the programs and workers still running.
void exitLumenta();
//! The end of a run whose output file could not be written (the reason is
//! reported): the exit handlers clean up as for any early end, and say
//! nothing after the report; status 1.
[[noreturn]] void endRunAfterOutputFailure();
//! Handler of SIGINT, SIGTERM, SIGHUP and SIGPIPE: prints "Cleaning up...",
//! removes both store files, stops the run's own workers and programs
//! (never the group of whoever started the run) and ends with status 1.
void stopLumenta(int sig);
//! Installs stopLumenta for those signals, and the same clean-up for a
//! failed allocation and for a fault (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
//! SIGABRT; the fault then ends the process as before), and
//! endRunAfterOutputFailure for an output
//! file that cannot be written. The store names are not known yet; the handler
//! removes nothing until stopHandlerStoreNames has run.
void installStopHandler();
//! Hands the store names to the stop handler.
void stopHandlerStoreNames(const char *entryDBFileName, const char *objDBFileName);
//! fork() for a worker process: the parent's stop handler stops the worker
//! as well; a stopped worker stops the programs it started and nothing
//! else, and leaves the stores and the messages to its parent.
pid_t forkWorker();
//! The status of a worker that ran out of memory; it says nothing itself,
//! its parent reports it.
const int k_workerOutOfMemoryStatus = 3;
//! The status of a worker whose log could not be written (a full disk, a
//! file-size limit); its parent reports it.
const int k_workerLogFailedStatus = 4;
//! To be called once a worker of forkWorker has been reaped.
void workerReaped(pid_t pid);

#endif
