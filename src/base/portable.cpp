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
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>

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

// The line run by portable_system. The program is quoted like every
// argument, so no character of a configured path is seen by the shell; the
// shell replaces itself with the program, so the child waited for (and
// stopped at the time limit) is the program itself.
QCString buildCommandLine(const char *command, const char *args)
{
  QCString cmd = "exec " + portable_shellQuote(portable_programName(command));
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
// thread (which blocks SIGINT) can be interrupted, and a process group of
// its own, so that it and whatever it starts can be stopped together
// without touching the group of whoever started us.
bool initSpawnAttributes(posix_spawnattr_t *attr)
{
  if (posix_spawnattr_init(attr) != 0) return false;
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(attr, &none);
  posix_spawnattr_setpgroup(attr, 0);
  posix_spawnattr_setflags(attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
  return true;
}

//----------------------------------------------------------------------------
// The processes an ending run stops: every started program's group (as
// minus its id) and the workers the driver forks (as their id). Read by a
// signal handler, so plain lock-free slots; a child that finds no free slot
// is still stopped at its time limit, only not by an interrupt.

const int k_childSlots = 512;
std::atomic<pid_t> g_children[k_childSlots];
// Set once the run is being stopped: no further program is started.
std::atomic<bool> g_stopping(false);

void addChild(pid_t entry)
{
  for (std::atomic<pid_t> &slot : g_children)
  {
    pid_t free = 0;
    if (slot.compare_exchange_strong(free, entry)) return;
  }
}

void removeChild(pid_t entry)
{
  for (std::atomic<pid_t> &slot : g_children)
  {
    pid_t expected = entry;
    if (slot.compare_exchange_strong(expected, 0)) return;
  }
}

// The signals that end a run, blocked while a program is started and
// recorded, so that the handler never misses one started just before.
void blockStopSignals(sigset_t *old)
{
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGHUP);
  sigaddset(&stops, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &stops, old);
}

// Whether the child `pid` has ended (or is not ours to wait for), without
// reaping it: while it is unreaped its id still names its group, which
// can then be signalled safely.
bool hasEnded(pid_t pid)
{
  siginfo_t info;
  memset(&info, 0, sizeof(info));
  if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return errno != EINTR;
  return info.si_pid != 0;
}

// Starts `file` (looked up in PATH with `searchPath`) with `argv`: standard
// input `inFd` when not -1, else /dev/null, in `dir` when given, standard
// output and error to `outFd` and `errFd` when not -1, in a process group
// of its own. The error number of posix_spawn, or -1 when nothing could be
// prepared.
int spawnProgram(const char *file, bool searchPath, char *const *argv, const char *dir, int outFd, int errFd,
                 pid_t *pid, int inFd = -1)
{
  posix_spawn_file_actions_t actions;
  if (!initFileActions(&actions)) return -1;
  bool ok = true;
  if (dir) ok = posix_spawn_file_actions_addchdir_np(&actions, dir) == 0;
  if (ok && inFd != -1) ok = posix_spawn_file_actions_adddup2(&actions, inFd, 0) == 0;
  if (ok && outFd != -1) ok = posix_spawn_file_actions_adddup2(&actions, outFd, 1) == 0;
  if (ok && errFd != -1) ok = posix_spawn_file_actions_adddup2(&actions, errFd, 2) == 0;
  posix_spawnattr_t attr;
  if (!ok || !initSpawnAttributes(&attr))
  {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  sigset_t old;
  blockStopSignals(&old);
  int rc = -1;
  if (!g_stopping.load())
  {
    rc = searchPath ? posix_spawnp(pid, file, &actions, &attr, argv, environ)
                    : posix_spawn(pid, file, &actions, &attr, argv, environ);
    if (rc == 0) addChild(-*pid);
    // A stop handled on another thread meanwhile may have looked already.
    if (rc == 0 && g_stopping.load()) kill(-*pid, SIGKILL);
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  return rc;
}

// The words of /bin/sh -c `cmdLine`, for as long as `cmdLine` lives.
struct ShellWords
{
  explicit ShellWords(const QCString &cmdLine) : argv{sh, dashC, const_cast<char *>(qTextOrEmpty(cmdLine)), 0} {}
  char sh[3] = "sh";
  char dashC[3] = "-c";
  char *argv[4];
};

// A start that failed as portable_system reports it: 127 when the program
// (or the shell) could not be executed, -1 when no process could be made.
int startFailureStatus(int rc) { return rc == ENOENT || rc == EACCES || rc == ENOEXEC || rc == ENOTDIR ? 127 : -1; }

//----------------------------------------------------------------------------
// Programs that keep running past the limit. Each program (as configured)
// is given up once it was stopped there k_timeoutsBeforeGivingUp times: a
// tool that hangs on every graph of a large project would otherwise hold
// the run for hours.

const int k_timeoutsBeforeGivingUp = 3;

struct ToolRecord
{
  std::mutex lock;
  std::map<std::string, int> timeouts; // program -> times stopped at the limit
  std::map<pid_t, std::string> running; // started child -> its program
  std::map<FILE *, int> filters;        // a filter's stream -> how it ended
  portable_notice_fn notice = nullptr;
};

// Never destroyed: programs are still waited for by exit handlers.
ToolRecord &toolRecord()
{
  static ToolRecord *record = new ToolRecord;
  return *record;
}

bool givenUp(const std::string &program)
{
  ToolRecord &r = toolRecord();
  std::lock_guard<std::mutex> guard(r.lock);
  auto it = r.timeouts.find(program);
  return it != r.timeouts.end() && it->second >= k_timeoutsBeforeGivingUp;
}

void noteStarted(pid_t pid, const std::string &program)
{
  ToolRecord &r = toolRecord();
  std::lock_guard<std::mutex> guard(r.lock);
  r.running[pid] = program;
}

// The child `pid` was reaped; a run stopped at the limit is counted against
// its program, which is named once when it is given up.
void noteEnded(pid_t pid, bool timedOut)
{
  ToolRecord &r = toolRecord();
  std::string program;
  portable_notice_fn notice = nullptr;
  {
    std::lock_guard<std::mutex> guard(r.lock);
    auto it = r.running.find(pid);
    if (it == r.running.end()) return;
    program = it->second;
    r.running.erase(it);
    if (!timedOut || ++r.timeouts[program] != k_timeoutsBeforeGivingUp) return;
    notice = r.notice;
  }
  int limit = portable_toolTimeLimit();
  char text[512];
  snprintf(text, sizeof(text),
           "program `%.400s' was stopped at the time limit of %d %s %d times; it is not run again in this run\n",
           program.c_str(), limit, limit == 1 ? "second" : "seconds", k_timeoutsBeforeGivingUp);
  if (notice)
    notice(text);
  else
    fputs(text, stderr);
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

// Ends a program that ran past its time, with whatever it started: the
// group is asked first (and woken, should a member be stopped), killed when
// the program does not end within the grace, and the program reaped. The
// group is killed even when the program ended in time, for what it left
// running; it is reaped only after that, so its id names no other group.
void endChild(pid_t pid)
{
  kill(-pid, SIGTERM);
  kill(-pid, SIGCONT);
  long long until = monotonicMs() + k_terminateGraceMs;
  for (long long pause = 1; !hasEnded(pid) && monotonicMs() < until; pause = pause < 50 ? pause * 2 : 50)
    portable_sleep(static_cast<int>(pause));
  kill(-pid, SIGKILL);
  int raw = 0;
  waitForChild(pid, 0, &raw);
}

// The status of a reaped child as portable_system gives it.
int childStatus(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : raw; }

// Whether the started child `pid` has ended (waiting for it when `block`),
// ended at `deadline` (0: none) when it runs past it. Once it has, it is
// reaped and forgotten, `*raw` holds its wait status and the result says
// how the wait ended.
bool awaitChild(pid_t pid, bool block, long long deadline, WaitResult *result, int *raw)
{
  *raw = 0;
  if (block)
  {
    *result = waitForChild(pid, deadline, raw);
  }
  else
  {
    bool ended = false;
    *result = reapIfEnded(pid, raw, &ended);
    if (*result == WaitEnded && !ended)
    {
      if (deadline == 0 || monotonicMs() < deadline) return false;
      *result = WaitTimedOut;
    }
  }
  if (*result == WaitTimedOut) endChild(pid);
  removeChild(-pid);
  noteEnded(pid, *result == WaitTimedOut);
  return true;
}

// Starts `file` as spawnProgram does, unless the program `program` was
// given up; the child's id, or -1 with `*status` set as portable_system
// would give it.
pid_t startTool(const std::string &program, const char *file, bool searchPath, char *const *argv, const char *dir,
                int outFd, int errFd, int *status, int inFd = -1)
{
  *status = -1;
  if (givenUp(program))
  {
    *status = PORTABLE_NOT_RUN;
    return -1;
  }
  // What this process buffered goes out first: a child writing to the same
  // terminal or file would otherwise cut into a line written before it.
  fflush(nullptr);
  pid_t pid = -1;
  int rc = spawnProgram(file, searchPath, argv, dir, outFd, errFd, &pid, inFd);
  if (rc != 0)
  {
    *status = startFailureStatus(rc);
    return -1;
  }
  noteStarted(pid, program);
  return pid;
}

} // namespace

// The program as configured: without the blanks around it and without one
// pair of double quotes around the whole, the way a path with a blank used
// to be written.
QCString portable_programName(const char *command)
{
  QCString program = QCString(command).stripWhiteSpace();
  int len = static_cast<int>(program.length());
  if (len >= 2 && program.at(0) == '"' && program.at(len - 1) == '"') program = program.mid(1, len - 2);
  // A relative path starting with '-' would be read as an option of exec
  // by some shells; the same file named from this folder is not.
  if (!program.isEmpty() && program.at(0) == '-' && program.find('/') != -1) program.prepend("./");
  return program;
}

QCString portable_executablePath()
{
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0 || n >= static_cast<ssize_t>(sizeof(buf) - 1)) return "lumenta";
  buf[n] = '\0';
  return QCString(buf);
}

QCString portable_commandLine(const char *command, const char *args) { return buildCommandLine(command, args); }

int portable_system(const char *command, const char *args, bool)
{
  if (command == 0) return 1;
  // No program to start (the shell would say "permission denied" of it).
  QCString program = portable_programName(command);
  if (program.isEmpty()) return 127;
  QCString cmdLine = buildCommandLine(command, args);
  Debug::print(Debug::ExtCmd, 0, "Executing external command `%s`\n", qTextOrEmpty(cmdLine));
  long long deadline = portable_toolDeadline();
  ShellWords words(cmdLine);
  int status = 0;
  pid_t pid = startTool(qTextOrEmpty(program), "/bin/sh", false, words.argv, nullptr, -1, -1, &status);
  if (pid == -1) return status;
  portable_processEnded(pid, true, &status, deadline);
  return status;
}

pid_t portable_startProcess(const char *const *argv, const char *dir, int outFd, int errFd, int *status)
{
  return portable_startProcessReading(argv, dir, -1, outFd, errFd, status);
}

pid_t portable_startProcessReading(const char *const *argv, const char *dir, int inFd, int outFd, int errFd,
                                   int *status)
{
  *status = -1;
  if (argv == 0 || argv[0] == 0) return -1;
  if (Debug::isFlagSet(Debug::ExtCmd))
  {
    QCString line;
    for (const char *const *a = argv; *a; a++) line += QCString(a == argv ? "" : " ") + *a;
    Debug::print(Debug::ExtCmd, 0, "Executing external command `%s`\n", qTextOrEmpty(line));
  }
  return startTool(argv[0], argv[0], true, const_cast<char *const *>(argv), dir, outFd, errFd, status, inFd);
}

bool portable_sendAll(int fd, const char *text, size_t length)
{
  while (length > 0)
  {
    ssize_t n = send(fd, text, length, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

FILE *portable_openFilter(const char *command, const char *args, int *status)
{
  *status = -1;
  if (command == 0) return nullptr;
  std::string program = command;
  int out = -1;
  FILE *f = nullptr;
  if (givenUp(program))
  {
    // Read as an empty text; its close tells why.
    *status = PORTABLE_NOT_RUN;
    f = fopen("/dev/null", "r");
  }
  else if ((out = portable_openCapture()) != -1)
  {
    QCString cmdLine = QCString(command) + " " + qTextOrEmpty(args);
    ShellWords words(cmdLine);
    long long deadline = portable_toolDeadline();
    pid_t pid = startTool(program, "/bin/sh", false, words.argv, nullptr, out, -1, status);
    if (pid == -1)
    {
      close(out);
      return nullptr;
    }
    WaitResult result = WaitEnded;
    int raw = 0;
    awaitChild(pid, true, deadline, &result, &raw);
    *status = result == WaitTimedOut ? PORTABLE_TIMED_OUT : result == WaitFailed ? -1 : raw;
    if (lseek(out, 0, SEEK_SET) == 0) f = fdopen(out, "r");
    if (f == nullptr) close(out);
  }
  if (f == nullptr) return nullptr;
  ToolRecord &r = toolRecord();
  std::lock_guard<std::mutex> guard(r.lock);
  r.filters[f] = *status;
  return f;
}

int portable_closeFilter(FILE *f)
{
  if (f == nullptr) return -1;
  int status = -1;
  {
    ToolRecord &r = toolRecord();
    std::lock_guard<std::mutex> guard(r.lock);
    auto it = r.filters.find(f);
    if (it != r.filters.end())
    {
      status = it->second;
      r.filters.erase(it);
    }
  }
  fclose(f);
  return status;
}

int portable_openCapture() { return memfd_create("lumenta-capture", MFD_CLOEXEC); }

FILE *portable_scratchFile()
{
#ifdef __linux__
  int fd = memfd_create("lumenta-scratch", MFD_CLOEXEC);
  if (fd >= 0)
  {
    if (FILE *f = fdopen(fd, "w+b")) return f;
    close(fd);
  }
#endif
  return tmpfile();
}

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
  WaitResult result = WaitEnded;
  int raw = 0;
  if (!awaitChild(pid, block, deadline, &result, &raw)) return false;
  if (result == WaitTimedOut)
    *status = PORTABLE_TIMED_OUT;
  else
    *status = result == WaitFailed ? -1 : childStatus(raw);
  return true;
}

bool portable_toolGivenUp(const char *program) { return program && givenUp(program); }

void portable_setToolNoticeHook(portable_notice_fn fn)
{
  ToolRecord &r = toolRecord();
  std::lock_guard<std::mutex> guard(r.lock);
  r.notice = fn;
}

void portable_addChild(pid_t pid)
{
  if (pid > 0) addChild(pid);
}

void portable_removeChild(pid_t pid)
{
  if (pid > 0) removeChild(pid);
}

void portable_forgetChildren()
{
  for (std::atomic<pid_t> &slot : g_children) slot.store(0);
  g_stopping.store(false);
}

void portable_stopChildren(int graceMs)
{
  // Only kill, waitid, clock_gettime and poll below: this runs in signal
  // handlers.
  g_stopping.store(true);
  for (std::atomic<pid_t> &slot : g_children)
  {
    pid_t entry = slot.load();
    if (entry == 0) continue;
    kill(entry, SIGTERM);
    kill(entry, SIGCONT);
  }
  long long until = monotonicMs() + graceMs;
  for (;;)
  {
    bool running = false;
    for (std::atomic<pid_t> &slot : g_children)
    {
      pid_t entry = slot.load();
      if (entry != 0 && !hasEnded(entry < 0 ? -entry : entry)) running = true;
    }
    if (!running || monotonicMs() >= until) break;
    poll(nullptr, 0, 10);
  }
  // What did not stop, and whatever the programs left in their groups.
  for (std::atomic<pid_t> &slot : g_children)
  {
    pid_t entry = slot.load();
    if (entry != 0) kill(entry, SIGKILL);
  }
}

int portable_toolTimeLimit()
{
  int limit = g_toolTimeLimitOverride.load();
  if (limit > 0) return limit;
  // Read once, on whichever thread runs a tool first.
  static const int fromEnvironment = toolTimeLimitFromEnvironment();
  return fromEnvironment;
}

void portable_setToolTimeLimit(int seconds)
{
  g_toolTimeLimitOverride.store(seconds > 0 ? seconds : 0);
  ToolRecord &r = toolRecord();
  std::lock_guard<std::mutex> guard(r.lock);
  r.timeouts.clear();
}

long long portable_toolDeadline() { return monotonicMs() + static_cast<long long>(portable_toolTimeLimit()) * 1000; }

QCString portable_statusText(int status)
{
  QCString text;
  int limit = portable_toolTimeLimit();
  if (status == PORTABLE_TIMED_OUT)
    text.sprintf("stopped after %d %s", limit, limit == 1 ? "second" : "seconds");
  else if (status == PORTABLE_NOT_RUN)
    text.sprintf("not run, having been stopped at the time limit %d times", k_timeoutsBeforeGivingUp);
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

bool portable_isSizelessFile(const char *path)
{
  struct stat st;
  if (path == 0 || stat(path, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0) return false;
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  char c;
  ssize_t n = read(fd, &c, 1);
  close(fd);
  return n == 1;
}
