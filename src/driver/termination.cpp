#include "driver/termination.h"

#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <vector>

#include "qdir.h"
#include "qglobal.h"
#include "base/outputfailure.h"
#include "base/portable.h"
#include "base/replacefile.h"
#include "config/options.h"
#include "config/message.h"
#include "driver/outputphase.h"
#include "driver/runstate.h"
#include "model/lumenta.h"

namespace
{

// The stop handler runs in signal context (and after a failed allocation),
// where neither the reporters nor the containers may be used: everything
// it needs is prepared beforehand as plain bytes, and it only calls write,
// unlink, kill, waitid, poll and _exit.
const char k_cleanUpText[] = "Cleaning up...\n";
volatile sig_atomic_t g_stopQuiet = 0;
// In a worker process: its parent owns the stores and reports.
volatile sig_atomic_t g_inWorker = 0;
// Replaced whole and never freed (set once or twice a run): a handler on
// any thread sees either the old name or the new one, never one freed.
char *volatile g_stopEntryDB = nullptr;
char *volatile g_stopObjDB = nullptr;
// An output file could not be written: its report is the run's last word.
bool g_outputFailed = false;

// How long the programs and workers of a stopped run get to end before
// they are killed; a worker's own programs get less, so that it is done
// before its parent kills it.
const int k_stopGraceMs = 2000;
const int k_workerStopGraceMs = 1000;

// The signals that stop a run.
const int k_stopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

char *preparedCopy(const char *s)
{
  if (s == nullptr || *s == '\0') return nullptr;
  return strdup(s);
}

// Removes the stores and stops what the run started; safe in a signal
// handler.
void stopRunNow()
{
  const char *entryDB = g_stopEntryDB;
  const char *objDB = g_stopObjDB;
  if (entryDB) unlink(entryDB);
  if (objDB) unlink(objDB);
  ReplaceFile::removeTemporariesNow();
  portable_stopChildren(g_inWorker ? k_workerStopGraceMs : k_stopGraceMs);
  // the programs that wrote into them have ended
  ReplaceFile::removeWorkFoldersNow();
}

void setStopAction(void (*action)(int))
{
  struct sigaction sa;
  memset(&sa, 0, sizeof(sa));
  sa.sa_handler = action;
  // A second stop signal waits until the first has ended the process.
  sigemptyset(&sa.sa_mask);
  for (int sig : k_stopSignals) sigaddset(&sa.sa_mask, sig);
  sa.sa_flags = 0;
  for (int sig : k_stopSignals) sigaction(sig, &sa, nullptr);
}

// A fault (a crash, an abort) still leaves no temporary, store or program
// behind; the fault itself then ends the process as it would have, reported
// by whoever handled it before (the system, or a sanitizer).
const int k_faultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
const size_t k_faultSignalCount = sizeof(k_faultSignals) / sizeof(k_faultSignals[0]);
struct sigaction g_faultPrevious[k_faultSignalCount];

void faultCleanUp(int sig, siginfo_t *info, void *)
{
  stopRunNow();
  for (size_t i = 0; i < k_faultSignalCount; i++)
    if (k_faultSignals[i] == sig) sigaction(sig, &g_faultPrevious[i], nullptr);
  // A fault of the code happens again when the handler returns; a signal
  // that was sent (or raised by abort) is sent again, and arrives then.
  bool synchronous = sig != SIGABRT && info != nullptr && info->si_code > 0;
  if (!synchronous) raise(sig);
}

void installFaultCleanUp()
{
  struct sigaction sa;
  memset(&sa, 0, sizeof(sa));
  sa.sa_sigaction = faultCleanUp;
  sa.sa_flags = SA_SIGINFO;
  sigemptyset(&sa.sa_mask);
  for (int sig : k_stopSignals) sigaddset(&sa.sa_mask, sig);
  for (size_t i = 0; i < k_faultSignalCount; i++)
    sigaction(k_faultSignals[i], &sa, &g_faultPrevious[i]);
}

} // namespace

void removeStoreFile(const QCString &name)
{
  if (name.isEmpty()) return;
  QDir thisDir;
  thisDir.remove(QString::fromUtf8(name.data()), TRUE);
}

void exitLumenta()
{
  if (g_successfulRun) return;
  if (!g_outputFailed) msg("Exiting...\n");
  // what a complete run removes once done with it goes as well
  ReplaceFile::removeTemporariesNow();
  removeStoreFile(Lumenta::entryDBFileName);
  removeStoreFile(Lumenta::objDBFileName);
  // A run that ends early leaves no program of its own running.
  portable_stopChildren(k_stopGraceMs);
  ReplaceFile::removeWorkFoldersNow();
}

void stopLumenta(int)
{
  // A broken pipe is reported too: the message may reach a terminal or a
  // log when only the standard output was cut.
  if (!g_stopQuiet && !g_inWorker)
  {
    ssize_t n = write(STDOUT_FILENO, k_cleanUpText, sizeof(k_cleanUpText) - 1);
    (void)n;
  }
  stopRunNow();
  _exit(1);
}

void endRunAfterOutputFailure()
{
  g_outputFailed = true;
  flushMessages();
  // Also where the failure comes in an exit handler after main returned
  // (a queued write): the run ends with this status, not main's.
  endRun(1);
  // The exit handlers remove the temporaries and the stores and stop the
  // programs still running.
  exit(1);
}

void installStopHandler()
{
  setOutputFailureAction(endRunAfterOutputFailure);
  g_stopQuiet = options().QUIET ? 1 : 0;
  setStopAction(stopLumenta);
  // Past a file-size limit a write then fails with EFBIG, and the run ends
  // as on a full disk, with the file named and nothing of it left.
  signal(SIGXFSZ, SIG_IGN);
  qSetOutOfMemoryCleanup(stopRunNow);
  installFaultCleanUp();
}

void stopHandlerStoreNames(const char *entryDBFileName, const char *objDBFileName)
{
  // Published one at a time: the handler sees either no name or a whole one.
  char *entryDB = preparedCopy(entryDBFileName);
  char *objDB = preparedCopy(objDBFileName);
  static std::vector<char *> retired; // kept reachable, for the leak checker
  char *oldEntryDB = g_stopEntryDB;
  char *oldObjDB = g_stopObjDB;
  retired.push_back(oldEntryDB);
  retired.push_back(oldObjDB);
  g_stopEntryDB = entryDB;
  g_stopObjDB = objDB;
}

pid_t forkWorker()
{
  // No stop signal between the fork and the worker's record: the handler
  // of either process would miss the other.
  sigset_t stops, old;
  sigemptyset(&stops);
  for (int sig : k_stopSignals) sigaddset(&stops, sig);
  sigprocmask(SIG_BLOCK, &stops, &old);
  pid_t pid = fork();
  if (pid == 0)
  {
    // The stores and the programs running are the parent's; a stopped
    // worker stops only what it started itself, and says nothing.
    g_inWorker = 1;
    g_stopEntryDB = nullptr;
    g_stopObjDB = nullptr;
    portable_forgetChildren();
    setStopAction(stopLumenta);
    // A worker that writes pages installs its own end.
    setOutputFailureAction(nullptr);
    qSetOutOfMemoryCleanup(stopRunNow);
    qSetOutOfMemoryQuietStatus(k_workerOutOfMemoryStatus);
  }
  else if (pid > 0)
  {
    portable_addChild(pid);
  }
  sigprocmask(SIG_SETMASK, &old, nullptr);
  return pid;
}

void workerReaped(pid_t pid) { portable_removeChild(pid); }
