// Foundation library: process-wide diagnostics live here.
#include "qglobal.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <string>

// The release program's allocator, mimalloc, looks for the C++ new handler
// through a weak stand-in of its own that finds none, and then aborts
// without a word; it reports every failed allocation to an error function
// first, which ends the run as the new handler does. Where mimalloc is not
// linked (the sanitizer builds) the call is absent.
#if __has_include(<mimalloc.h>)
#include <mimalloc.h>
#pragma weak mi_register_error
#define QGLOBAL_MIMALLOC 1
#endif

static msg_handler g_handler = 0;

msg_handler qInstallMsgHandler(msg_handler handler)
{
  msg_handler old = g_handler;
  g_handler = handler;
  return old;
}

static void emitMessage(QtMsgType kind, const char *format, va_list ap)
{
  if (g_handler)
  {
    char buf[8196]; // on the stack: reporting must not allocate
    vsnprintf(buf, sizeof(buf), format, ap);
    g_handler(kind, buf);
    return; // a fatal message with a handler lets the caller go on
  }
  vfprintf(stderr, format, ap);
  fputc('\n', stderr);
  if (kind == QtFatalMsg)
  {
    abort();
  }
}

#define Q_DEFINE_EMITTER(name, kind)                                                                                   \
  void name(const char *format, ...)                                                                                   \
  {                                                                                                                    \
    va_list ap;                                                                                                        \
    va_start(ap, format);                                                                                              \
    emitMessage(kind, format, ap);                                                                                     \
    va_end(ap);                                                                                                        \
  }

Q_DEFINE_EMITTER(qDebug, QtDebugMsg)
Q_DEFINE_EMITTER(qWarning, QtWarningMsg)
Q_DEFINE_EMITTER(qFatal, QtFatalMsg)
Q_DEFINE_EMITTER(debug, QtDebugMsg)
Q_DEFINE_EMITTER(warning, QtWarningMsg)
Q_DEFINE_EMITTER(fatal, QtFatalMsg)

static const char *baseName(const char *file)
{
  if (file == 0) return "";
  const char *slash = strrchr(file, '/');
  return slash ? slash + 1 : file;
}

void qt_assert(const char *condition, const char *file, int line)
{
  qWarning("ASSERT: \"%s\" in %s (%d)", condition, baseName(file), line);
}

bool qt_check_pointer(bool failed, const char *, int)
{
  if (failed) qt_out_of_memory();
  return true;
}

namespace
{
std::atomic<qt_oom_cleanup> g_oomCleanup(nullptr);
std::atomic<int> g_oomQuietStatus(0);
std::atomic_flag g_oomReported = ATOMIC_FLAG_INIT;
const char k_oomText[] = "Error: out of memory\n";
} // namespace

void qSetOutOfMemoryCleanup(qt_oom_cleanup cleanup) { g_oomCleanup.store(cleanup); }

void qSetOutOfMemoryQuietStatus(int status) { g_oomQuietStatus.store(status); }

void qt_out_of_memory()
{
  // Another thread that runs out as well waits for the first to end the
  // process, so the error is given once.
  if (g_oomReported.test_and_set())
  {
    for (;;) pause();
  }
  // A stop signal now would end the clean-up with the stop's status.
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
  // Nothing here may allocate: what was printed so far goes out from the
  // buffers it is in, then the prepared text, written directly.
  fflush(stdout);
  int quietStatus = g_oomQuietStatus.load();
  if (quietStatus == 0)
  {
    ssize_t n = write(STDERR_FILENO, k_oomText, sizeof(k_oomText) - 1);
    (void)n;
  }
  qt_oom_cleanup cleanup = g_oomCleanup.load();
  if (cleanup) cleanup();
  _exit(quietStatus != 0 ? quietStatus : 1);
}

void qt_new_handler()
{
  // Retrying the allocation would only fail again, and throwing is not an
  // option, so the run ends here.
  qt_out_of_memory();
}

namespace
{
#ifdef QGLOBAL_MIMALLOC
void allocatorError(int err, void *)
{
  // Too large a request is as much out of memory as an empty heap; other
  // errors (a bad free) keep the allocator's own handling.
  if (err == ENOMEM || err == EOVERFLOW) qt_out_of_memory();
}
#endif

struct NewHandlerInstaller
{
  NewHandlerInstaller()
  {
    std::set_new_handler(qt_new_handler);
#ifdef QGLOBAL_MIMALLOC
    if (mi_register_error) mi_register_error(allocatorError, nullptr);
#endif
  }
};
const NewHandlerInstaller g_newHandlerInstaller;
} // namespace

// ---- system information ---------------------------------------------------

static bool g_sysInfoKnown = false;
static int g_wordSize = 0;
static bool g_bigEndian = false;

bool qSysInfo(int *wordSize, bool *bigEndian)
{
  ASSERT(wordSize != 0);
  ASSERT(bigEndian != 0);
  if (wordSize == 0 || bigEndian == 0) return false;
  if (g_sysInfoKnown)
  {
    *wordSize = g_wordSize;
    *bigEndian = g_bigEndian;
    return true;
  }
  g_sysInfoKnown = true;

  int size = 0;
  for (uint n = ~0u; n != 0; n >>= 1) size++;
  g_wordSize = size;
  *wordSize = size;
  if (size != 64 && size != 32 && size != 16)
  {
    qFatal("qSysInfo: Unsupported system word size %d", size);
    return false;
  }

  const ushort v16 = 0x1234;
  uchar b16[2];
  memcpy(b16, &v16, sizeof(b16));
  const bool be16 = b16[0] == 0x12;

  const Q_UINT32 v32 = 0x12345678;
  uchar b32[4];
  memcpy(b32, &v32, sizeof(b32));
  bool be32;
  if (b32[0] == 0x12 && b32[1] == 0x34 && b32[2] == 0x56 && b32[3] == 0x78)
    be32 = true;
  else if (b32[0] == 0x78 && b32[1] == 0x56 && b32[2] == 0x34 && b32[3] == 0x12)
    be32 = false;
  else
    be32 = !be16;

  if (be16 != be32)
  {
    qFatal("qSysInfo: Inconsistent system byte order");
    return false;
  }
  g_bigEndian = be32;
  *bigEndian = be32;
  return true;
}

const char *qVersion() { return "2.2.3"; }

// ---- obsolete-call warnings -----------------------------------------------

static bool g_suppressObsolete = false;

void qSuppressObsoleteWarnings(bool suppress) { g_suppressObsolete = suppress; }

// True the first time `key` is seen. The first question of the process also
// prints the notice about obsolete functions.
static bool firstObsoleteWarning(const char *obj, const char *oldfunc)
{
  static std::set<std::string> s_seen;
  static bool s_noticed = false;
  if (!s_noticed)
  {
    s_noticed = true;
    qDebug("You are using obsolete functions of the foundation library.");
    qDebug("Call qSuppressObsoleteWarnings() to suppress obsolete warnings.");
  }
  std::string key = obj ? obj : "";
  key += "::";
  key += oldfunc ? oldfunc : "";
  return s_seen.insert(key).second;
}

void qObsolete(const char *obj, const char *oldfunc, const char *newfunc)
{
  if (g_suppressObsolete) return;
  if (!firstObsoleteWarning(obj, oldfunc)) return;
  if (obj)
    qDebug("%s::%s: This function is obsolete, use %s instead.", obj, oldfunc, newfunc);
  else
    qDebug("%s: This function is obsolete, use %s instead.", oldfunc, newfunc);
}

void qObsolete(const char *obj, const char *oldfunc)
{
  if (g_suppressObsolete) return;
  if (!firstObsoleteWarning(obj, oldfunc)) return;
  if (obj)
    qDebug("%s::%s: This function is obsolete.", obj, oldfunc);
  else
    qDebug("%s: This function is obsolete.", oldfunc);
}

void qObsolete(const char *message)
{
  if (g_suppressObsolete) return;
  if (!firstObsoleteWarning("Qt", message)) return;
  qDebug("%s", message);
}
