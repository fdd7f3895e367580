#include "base/portable.h"

#include <errno.h>
#include <iconv.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/debug.h"
#include "qdatetime.h"

extern char **environ;

namespace
{

QTime g_time;
double g_sysElapsedTime = 0.0;
unsigned int g_pidOverride = 0;

// The command line run by portable_system: a command holding a blank is
// quoted unless it already starts with a quote.
QCString buildCommandLine(const char *command, const char *args)
{
  QCString cmd = QCString(command).stripWhiteSpace();
  if (cmd.find('"') != 0 && cmd.find(' ') != -1) cmd = "\"" + cmd + "\"";
  cmd += " ";
  cmd += args;
  return cmd;
}

// Starts /bin/sh -c `cmdLine`; the child gets an empty signal mask, so a
// program run from a worker thread (which blocks SIGINT) can be interrupted.
int spawnShell(const QCString &cmdLine, pid_t *pid)
{
  posix_spawnattr_t attr;
  if (posix_spawnattr_init(&attr) != 0) return -1;
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
  char sh[] = "sh";
  char dashC[] = "-c";
  char *argv[] = {sh, dashC, const_cast<char *>(qTextOrEmpty(cmdLine)), 0};
  int rc = posix_spawn(pid, "/bin/sh", 0, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  return rc;
}

} // namespace

QCString portable_commandLine(const char *command, const char *args)
{
  return buildCommandLine(command, args);
}

int portable_system(const char *command, const char *args, bool)
{
  if (command == 0) return 1;
  QCString cmdLine = buildCommandLine(command, args);
  Debug::print(Debug::ExtCmd, 0, "Executing external command `%s`\n", qTextOrEmpty(cmdLine));

  // What this process buffered goes out first: a child writing to the same
  // terminal or file would otherwise cut into a line written before it.
  fflush(nullptr);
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
  for (;;)
  {
    if (waitpid(pid, &status, 0) != -1) break;
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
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
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  bool ok = true;
  if (dir) ok = posix_spawn_file_actions_addchdir_np(&actions, dir) == 0;
  if (ok && outFd != -1) ok = posix_spawn_file_actions_adddup2(&actions, outFd, 1) == 0;
  if (ok && errFd != -1) ok = posix_spawn_file_actions_adddup2(&actions, errFd, 2) == 0;
  posix_spawnattr_t attr;
  if (!ok || posix_spawnattr_init(&attr) != 0)
  {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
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

int portable_openCapture()
{
  return memfd_create("lumenta-capture", MFD_CLOEXEC);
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

bool portable_processEnded(pid_t pid, bool block, int *status)
{
  int raw = 0;
  for (;;)
  {
    pid_t r = waitpid(pid, &raw, block ? 0 : WNOHANG);
    if (r == 0) return false;
    if (r == pid) break;
    if (errno != EINTR)
    {
      *status = -1;
      return true;
    }
  }
  *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : raw;
  return true;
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

FILE *portable_popen(const char *name, const char *type)
{
  return popen(name, type);
}

int portable_pclose(FILE *stream)
{
  return pclose(stream);
}

const char *portable_getenv(const char *variable)
{
  return getenv(variable);
}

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

FILE *portable_fopen(const char *fileName, const char *mode)
{
  return fopen(fileName, mode);
}

portable_off_t portable_fseek(FILE *f, portable_off_t offset, int whence)
{
  return fseeko(f, offset, whence);
}

portable_off_t portable_ftell(FILE *f)
{
  return ftello(f);
}

char portable_pathSeparator()
{
  return '/';
}

char portable_pathListSeparator()
{
  return ':';
}

const char *portable_ghostScriptCommand()
{
  return "gs";
}

const char *portable_commandExtension()
{
  return "";
}

bool portable_fileSystemIsCaseSensitive()
{
  return true;
}

bool portable_isAbsolutePath(const char *fileName)
{
  return fileName && fileName[0] == '/';
}

void portable_sleep(int ms)
{
  usleep(static_cast<useconds_t>(ms) * 1000);
}

unsigned int portable_pid()
{
  return g_pidOverride ? g_pidOverride : static_cast<unsigned int>(getpid());
}

void portable_setPidOverride(unsigned int pid)
{
  g_pidOverride = pid;
}

void portable_currentTime(long *secs, long *usecs)
{
  qCurrentClock(secs, usecs);
}

void portable_setClockOverride(portable_clock_fn fn)
{
  qSetClockFunction(fn);
}

void portable_sysTimerStart()
{
  g_time.start();
}

void portable_sysTimerStop()
{
  g_sysElapsedTime += g_time.elapsed() / 1000.0;
}

double portable_getSysElapsedTime()
{
  return g_sysElapsedTime;
}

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

int portable_iconv_close(void *cd)
{
  return iconv_close(reinterpret_cast<iconv_t>(cd));
}
