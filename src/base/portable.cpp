#include "base/portable.h"

#include <errno.h>
#include <fcntl.h>
#include <iconv.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>

#include "base/debug.h"
#include "qdatetime.h"

extern char **environ;

namespace
{

QTime g_time;
double g_sysElapsedTime = 0.0;
unsigned int g_pidOverride = 0;

// The seconds a run may take unless LUMENTA_TOOL_TIME_LIMIT says otherwise,
// and the limit a test set instead (0: none set).
const int k_defaultToolTimeLimit = 600;
std::atomic<int> g_toolTimeLimitOverride(0);
// How long a program asked to stop may take before it is killed.
const long long k_terminateGraceMs = 2000;

int toolTimeLimitFromEnvironment()
{
  const char *value = portable_getenv("LUMENTA_TOOL_TIME_LIMIT");
  if (value == 0 || *value == '\0') return k_defaultToolTimeLimit;
  char *end = 0;
  long seconds = strtol(value, &end, 10);
  if (*end != '\0' || seconds <= 0 || seconds > INT_MAX / 1000) return k_defaultToolTimeLimit;
  return static_cast<int>(seconds);
}

long long monotonicMs()
{
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// The program as configured: without the blanks around it and without one
// pair of double quotes around the whole, the way a path with a blank used
// to be written.
QCString programName(const char *command)
{
  QCString program = QCString(command).stripWhiteSpace();
  int len = static_cast<int>(program.length());
  if (len >= 2 && program.at(0) == '"' && program.at(len - 1) == '"') program = program.mid(1, len - 2);
  // A relative path starting with '-' would be read as an option of exec
  // by some shells; the same file named from this folder is not.
  if (!program.isEmpty() && program.at(0) == '-' && program.find('/') != -1) program.prepend("./");
  return program;
}

// The line run by portable_system. The program is quoted like every
// argument, so no character of a configured path is seen by the shell; the
// shell replaces itself with the program, so the child waited for (and
// stopped at the time limit) is the program itself.
QCString buildCommandLine(const char *command, const char *args)
{
  QCString cmd = "exec " + portable_shellQuote(programName(command));
  cmd += " ";
  cmd += args;
  return cmd;
}

// Actions every started program shares: it reads nothing of ours (a tool
// asking a question gets an end of file instead of waiting for ever).
bool initFileActions(posix_spawn_file_actions_t *actions)
{
  if (posix_spawn_file_actions_init(actions) != 0) return false;
  if (posix_spawn_file_actions_addopen(actions, 0, "/dev/null", O_RDONLY, 0) == 0) return true;
  posix_spawn_file_actions_destroy(actions);
  return false;
}

// The child gets an empty signal mask, so a program run from a worker
// thread (which blocks SIGINT) can be interrupted. It stays in our process
// group, which the interrupt handler signals.
bool initSpawnAttributes(posix_spawnattr_t *attr)
{
  if (posix_spawnattr_init(attr) != 0) return false;
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(attr, &none);
  posix_spawnattr_setflags(attr, POSIX_SPAWN_SETSIGMASK);
  return true;
}

// Starts /bin/sh -c `cmdLine`.
int spawnShell(const QCString &cmdLine, pid_t *pid)
{
  posix_spawn_file_actions_t actions;
  if (!initFileActions(&actions)) return -1;
  posix_spawnattr_t attr;
  if (!initSpawnAttributes(&attr))
  {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  char sh[] = "sh";
  char dashC[] = "-c";
  char *argv[] = {sh, dashC, const_cast<char *>(qTextOrEmpty(cmdLine)), 0};
  int rc = posix_spawn(pid, "/bin/sh", &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  return rc;
}

enum WaitResult { WaitEnded, WaitFailed, WaitTimedOut };

// Reaps `pid` when it has ended, without blocking.
WaitResult reapIfEnded(pid_t pid, int *raw, bool *ended)
{
  for (;;)
  {
    pid_t r = waitpid(pid, raw, WNOHANG);
    *ended = r == pid;
    if (r == pid || r == 0) return WaitEnded;
    if (errno != EINTR) return WaitFailed;
  }
}

// Waits for `pid` until `deadline` (monotonic milliseconds) through a
// descriptor of the process, so that the thread sleeps until the child ends.
// False when the kernel offers no such descriptor.
bool pollUntil(pid_t pid, long long deadline, WaitResult *result, int *raw)
{
#ifdef SYS_pidfd_open
  int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (fd < 0) return false;
  for (;;)
  {
    bool ended = false;
    *result = reapIfEnded(pid, raw, &ended);
    if (*result == WaitFailed || ended) break;
    *result = WaitTimedOut;
    long long left = deadline - monotonicMs();
    if (left <= 0) break;
    struct pollfd pfd = {fd, POLLIN, 0};
    if (poll(&pfd, 1, left > INT_MAX ? INT_MAX : static_cast<int>(left)) < 0 && errno != EINTR)
    {
      *result = WaitFailed;
      break;
    }
  }
  close(fd);
  return true;
#else
  (void)pid, (void)deadline, (void)result, (void)raw;
  return false;
#endif
}

// Waits for `pid`, until `deadline` when it is not 0.
WaitResult waitForChild(pid_t pid, long long deadline, int *raw)
{
  if (deadline == 0)
  {
    for (;;)
    {
      if (waitpid(pid, raw, 0) == pid) return WaitEnded;
      if (errno != EINTR) return WaitFailed;
    }
  }
  WaitResult result;
  if (pollUntil(pid, deadline, &result, raw)) return result;
  // Without process descriptors: look now and then, sleeping longer the
  // longer the program runs.
  for (long long pause = 1;; pause = pause < 50 ? pause * 2 : 50)
  {
    bool ended = false;
    if (reapIfEnded(pid, raw, &ended) == WaitFailed) return WaitFailed;
    if (ended) return WaitEnded;
    long long left = deadline - monotonicMs();
    if (left <= 0) return WaitTimedOut;
    portable_sleep(static_cast<int>(left < pause ? left : pause));
  }
}

// Ends a program that ran past its time: asked first, killed when it does
// not stop within the grace, and reaped either way.
void endChild(pid_t pid)
{
  int raw = 0;
  kill(pid, SIGTERM);
  if (waitForChild(pid, monotonicMs() + k_terminateGraceMs, &raw) != WaitTimedOut) return;
  kill(pid, SIGKILL);
  waitForChild(pid, 0, &raw);
}

// The status of a reaped child as portable_system gives it.
int childStatus(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : raw; }

} // namespace

QCString portable_commandLine(const char *command, const char *args) { return buildCommandLine(command, args); }

int portable_system(const char *command, const char *args, bool)
{
  if (command == 0) return 1;
  // No program to start (the shell would say "permission denied" of it).
  if (programName(command).isEmpty()) return 127;
  QCString cmdLine = buildCommandLine(command, args);
  Debug::print(Debug::ExtCmd, 0, "Executing external command `%s`\n", qTextOrEmpty(cmdLine));

  // What this process buffered goes out first: a child writing to the same
  // terminal or file would otherwise cut into a line written before it.
  fflush(nullptr);
  long long deadline = portable_toolDeadline();
  pid_t pid = 0;
  int rc = spawnShell(cmdLine, &pid);
  if (rc != 0)
  {
    // The shell could not be executed (what the child reports as 127);
    // anything else means no process could be made.
    if (rc == ENOENT || rc == EACCES || rc == ENOEXEC || rc == ENOTDIR) return 127;
    return -1;
  }
  int status = 0;
  portable_processEnded(pid, true, &status, deadline);
  return status;
}

pid_t portable_startProcess(const char *const *argv, const char *dir, int outFd, int errFd, int *status)
{
  *status = -1;
  if (argv == 0 || argv[0] == 0) return -1;
  if (Debug::isFlagSet(Debug::ExtCmd))
  {
    QCString line;
    for (const char *const *a = argv; *a; a++) line += QCString(a == argv ? "" : " ") + *a;
    Debug::print(Debug::ExtCmd, 0, "Executing external command `%s`\n", qTextOrEmpty(line));
  }
  posix_spawn_file_actions_t actions;
  if (!initFileActions(&actions)) return -1;
  bool ok = true;
  if (dir) ok = posix_spawn_file_actions_addchdir_np(&actions, dir) == 0;
  if (ok && outFd != -1) ok = posix_spawn_file_actions_adddup2(&actions, outFd, 1) == 0;
  if (ok && errFd != -1) ok = posix_spawn_file_actions_adddup2(&actions, errFd, 2) == 0;
  posix_spawnattr_t attr;
  if (!ok || !initSpawnAttributes(&attr))
  {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  fflush(nullptr);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, argv[0], &actions, &attr, const_cast<char *const *>(argv), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0)
  {
    if (rc == ENOENT || rc == EACCES || rc == ENOEXEC || rc == ENOTDIR) *status = 127;
    return -1;
  }
  return pid;
}

int portable_openCapture() { return memfd_create("lumenta-capture", MFD_CLOEXEC); }

bool portable_readCapture(int fd, std::string &text)
{
  text.clear();
  if (fd == -1) return false;
  bool ok = true;
  char buf[4096];
  for (off_t at = 0;;)
  {
    ssize_t n = pread(fd, buf, sizeof(buf), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    text.append(buf, (size_t)n);
    at += n;
  }
  close(fd);
  return ok;
}

bool portable_processEnded(pid_t pid, bool block, int *status, long long deadline)
{
  int raw = 0;
  WaitResult result = WaitEnded;
  if (block)
  {
    result = waitForChild(pid, deadline, &raw);
  }
  else
  {
    bool ended = false;
    result = reapIfEnded(pid, &raw, &ended);
    if (result == WaitEnded && !ended)
    {
      if (deadline == 0 || monotonicMs() < deadline) return false;
      result = WaitTimedOut;
    }
  }
  if (result == WaitTimedOut)
  {
    endChild(pid);
    *status = PORTABLE_TIMED_OUT;
  }
  else
  {
    *status = result == WaitFailed ? -1 : childStatus(raw);
  }
  return true;
}

int portable_toolTimeLimit()
{
  int limit = g_toolTimeLimitOverride.load();
  if (limit > 0) return limit;
  // Read once, on whichever thread runs a tool first.
  static const int fromEnvironment = toolTimeLimitFromEnvironment();
  return fromEnvironment;
}

void portable_setToolTimeLimit(int seconds) { g_toolTimeLimitOverride.store(seconds > 0 ? seconds : 0); }

long long portable_toolDeadline() { return monotonicMs() + static_cast<long long>(portable_toolTimeLimit()) * 1000; }

QCString portable_statusText(int status)
{
  QCString text;
  int limit = portable_toolTimeLimit();
  if (status == PORTABLE_TIMED_OUT)
    text.sprintf("stopped after %d %s", limit, limit == 1 ? "second" : "seconds");
  else
    text.sprintf("exit code=%d", status);
  return text;
}

QCString portable_shellQuote(const QCString &word)
{
  QCString result = "'";
  for (const char *p = qTextOrEmpty(word); *p; p++)
  {
    if (*p == '\'')
      result += "'\\''";
    else
      result += *p;
  }
  result += '\'';
  return result;
}

FILE *portable_popen(const char *name, const char *type) { return popen(name, type); }

int portable_pclose(FILE *stream) { return pclose(stream); }

const char *portable_getenv(const char *variable) { return getenv(variable); }

void portable_setenv(const char *name, const char *value)
{
  // The C library keeps the strings it replaces reachable, so nothing leaks.
  setenv(name, value ? value : "", 1);
}

void portable_unsetenv(const char *variable)
{
  if (variable == 0 || *variable == '\0' || strchr(variable, '=') != 0) return;
  unsetenv(variable);
}

FILE *portable_fopen(const char *fileName, const char *mode) { return fopen(fileName, mode); }

portable_off_t portable_fseek(FILE *f, portable_off_t offset, int whence) { return fseeko(f, offset, whence); }

portable_off_t portable_ftell(FILE *f) { return ftello(f); }

char portable_pathSeparator() { return '/'; }

char portable_pathListSeparator() { return ':'; }

const char *portable_ghostScriptCommand() { return "gs"; }

const char *portable_commandExtension() { return ""; }

bool portable_fileSystemIsCaseSensitive() { return true; }

bool portable_isAbsolutePath(const char *fileName) { return fileName && fileName[0] == '/'; }

void portable_sleep(int ms) { usleep(static_cast<useconds_t>(ms) * 1000); }

unsigned int portable_pid() { return g_pidOverride ? g_pidOverride : static_cast<unsigned int>(getpid()); }

void portable_setPidOverride(unsigned int pid) { g_pidOverride = pid; }

void portable_currentTime(long *secs, long *usecs) { qCurrentClock(secs, usecs); }

void portable_setClockOverride(portable_clock_fn fn) { qSetClockFunction(fn); }

void portable_sysTimerStart() { g_time.start(); }

void portable_sysTimerStop() { g_sysElapsedTime += g_time.elapsed() / 1000.0; }

double portable_getSysElapsedTime() { return g_sysElapsedTime; }

void *portable_iconv_open(const char *tocode, const char *fromcode)
{
  // A missing name (an unset encoding) is an unsupported conversion.
  if (tocode == 0 || fromcode == 0)
  {
    errno = EINVAL;
    return reinterpret_cast<void *>(-1);
  }
  return reinterpret_cast<void *>(iconv_open(tocode, fromcode));
}

size_t portable_iconv(void *cd, char **inbuf, size_t *inbytesleft, char **outbuf, size_t *outbytesleft)
{
  return iconv(reinterpret_cast<iconv_t>(cd), inbuf, inbytesleft, outbuf, outbytesleft);
}

int portable_iconv_close(void *cd) { return iconv_close(reinterpret_cast<iconv_t>(cd)); }
