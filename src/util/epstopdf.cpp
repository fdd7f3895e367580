// The epstopdf runs of the LaTeX output's figures, started as their EPS
// files are written and waited for at the end of the output step: one run
// at a time made the LaTeX output of a large class library take many times
// as long as its HTML.
#include "util/epstopdf.h"

#include <pthread.h>
#include <stdlib.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "qdir.h"
#include "qthread.h"
#include "base/portable.h"
#include "config/options.h"
#include "config/message.h"

namespace
{

struct Conversion
{
  QCString dir;  // where it runs
  QCString base; // the files without ".eps" and ".pdf", as the message names them
  pid_t pid = -1;
  long long deadline = 0;
  int status = 0;
  bool started = false;
  bool ended = false;
};

// Every conversion queued since the last wait, in queue order; runs only
// from the thread that writes the pages.
std::vector<Conversion> g_conversions;
size_t g_nextToStart = 0;
std::vector<size_t> g_running; // indexes into g_conversions
std::set<std::string> g_busy;  // the files of the running ones
int g_limit = 0;               // read when the first conversion of a batch is queued
void (*g_hook)(const QCString &, const QCString &) = nullptr;

std::string keyOf(const Conversion &c)
{
  return std::string(c.dir.data() ? c.dir.data() : "") + '\0' + (c.base.data() ? c.base.data() : "");
}

void start(Conversion &c, size_t index)
{
  c.started = true;
  // The names come from the input and the output folder: quoted, so that
  // the shell sees only file names, as in every other run.
  const QCString args = portable_shellQuote(c.base + ".eps") + " --outfile=" + portable_shellQuote(c.base + ".pdf");
  const QCString line = portable_commandLine("epstopdf", args);
  const char *argv[] = {"/bin/sh", "-c", line.data(), nullptr};
  c.deadline = portable_toolDeadline();
  c.pid = portable_startProcess(argv, c.dir.isEmpty() ? nullptr : c.dir.data(), -1, -1, &c.status);
  if (c.pid == -1)
  {
    c.ended = true;
    return;
  }
  g_running.push_back(index);
  g_busy.insert(keyOf(c));
}

// Reaps the runs that ended (with `block`, waits until one did when any
// runs) and starts the waiting ones the limit allows, in queue order. A
// conversion of a file whose earlier one still runs waits for it, and so do
// the ones queued after it.
void advance(bool block)
{
  for (;;)
  {
    bool reaped = false;
    for (size_t k = 0; k < g_running.size();)
    {
      Conversion &c = g_conversions[g_running[k]];
      if (!portable_processEnded(c.pid, false, &c.status, c.deadline))
      {
        k++;
        continue;
      }
      c.ended = true;
      g_busy.erase(keyOf(c));
      g_running.erase(g_running.begin() + static_cast<long>(k));
      reaped = true;
    }
    while (g_nextToStart < g_conversions.size() && static_cast<int>(g_running.size()) < g_limit)
    {
      Conversion &next = g_conversions[g_nextToStart];
      if (g_busy.count(keyOf(next)) != 0) break;
      start(next, g_nextToStart);
      g_nextToStart++;
    }
    if (!block || reaped || g_running.empty()) return;
    portable_sleep(5);
  }
}

void finishAtExit() { finishEpsToPdf(); }

// A process forked while conversions run (a page worker) does not own them:
// the parent waits for them and reports them.
void forgetInChild()
{
  g_conversions.clear();
  g_nextToStart = 0;
  g_running.clear();
  g_busy.clear();
}

} // namespace

int epsToPdfLimit(int option, int processors)
{
  if (option >= 1) return std::min(option, 32);
  return std::max(1, std::min(processors, 32));
}

void setEpsToPdfHook(void (*hook)(const QCString &dir, const QCString &base)) { g_hook = hook; }

void queueEpsToPdf(const QCString &base) { queueEpsToPdfIn(QDir::currentDirPath().utf8(), base); }

void queueEpsToPdfIn(const QCString &dir, const QCString &base)
{
  if (g_hook)
  {
    g_hook(dir, base);
    return;
  }
  static bool registered = false;
  if (!registered)
  {
    registered = true;
    atexit(finishAtExit);
    pthread_atfork(nullptr, nullptr, forgetInChild);
  }
  if (g_conversions.empty()) g_limit = epsToPdfLimit(options().DOT_NUM_THREADS, QThread::idealThreadCount());
  Conversion c;
  c.dir = dir;
  c.base = base;
  g_conversions.push_back(c);
  advance(false);
}

size_t queuedEpsToPdfCount() { return g_conversions.size(); }

bool finishEpsToPdf()
{
  if (g_conversions.empty()) return true;
  portable_sysTimerStart();
  while (g_nextToStart < g_conversions.size() || !g_running.empty()) advance(true);
  portable_sysTimerStop();
  bool ok = true;
  for (const Conversion &c : g_conversions)
  {
    if (c.status == 0) continue;
    ok = false;
    err("Problems running epstopdf. Check your TeX installation! (%s.eps: %s)\n", c.base.data(),
        portable_statusText(c.status).data());
    noteMissingOutput(MissingPdfFigure, (c.dir + "/" + c.base).data());
  }
  g_conversions.clear();
  g_nextToStart = 0;
  return ok;
}
