#include "driver/termination.h"

#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "qdir.h"
#include "config/options.h"
#include "config/message.h"
#include "driver/runstate.h"
#include "model/lumenta.h"

namespace
{

// The interrupt handler runs in signal context, where neither the reporters
// nor the containers may be used: everything it needs is prepared here
// beforehand as plain bytes, and it only calls write, unlink, killpg and
// _exit.
const char k_cleanUpText[] = "Cleaning up...\n";
volatile sig_atomic_t g_stopQuiet = 0;
// Written only by the main thread, which the handler interrupts and never
// returns to: it sees either the old name or the new one, never one freed.
char *volatile g_stopEntryDB = nullptr;
char *volatile g_stopObjDB = nullptr;

char *preparedCopy(const char *s)
{
  if (s == nullptr || *s == '\0') return nullptr;
  return strdup(s);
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
  msg("Exiting...\n");
  removeStoreFile(Lumenta::entryDBFileName);
  removeStoreFile(Lumenta::objDBFileName);
}

void stopLumenta(int)
{
  if (!g_stopQuiet)
  {
    ssize_t n = write(STDOUT_FILENO, k_cleanUpText, sizeof(k_cleanUpText) - 1);
    (void)n;
  }
  const char *entryDB = g_stopEntryDB;
  const char *objDB = g_stopObjDB;
  if (entryDB) unlink(entryDB);
  if (objDB) unlink(objDB);
  // Running external tools (filters, dot) share the process group.
  killpg(0, SIGINT);
  _exit(1);
}

void installStopHandler()
{
  g_stopQuiet = options().QUIET ? 1 : 0;
  struct sigaction sa;
  memset(&sa, 0, sizeof(sa));
  sa.sa_handler = stopLumenta;
  sigemptyset(&sa.sa_mask);
  // SIGINT stays blocked while the handler runs, so the signal it sends to
  // its own group is still pending when it ends the process.
  sa.sa_flags = 0;
  sigaction(SIGINT, &sa, nullptr);
}

void stopHandlerStoreNames(const char *entryDBFileName, const char *objDBFileName)
{
  // Published one at a time: the handler sees either no name or a whole one.
  char *entryDB = preparedCopy(entryDBFileName);
  char *objDB = preparedCopy(objDBFileName);
  char *oldEntryDB = g_stopEntryDB;
  char *oldObjDB = g_stopObjDB;
  g_stopEntryDB = entryDB;
  g_stopObjDB = objDB;
  free(oldEntryDB);
  free(oldObjDB);
}
