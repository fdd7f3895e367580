// The platform layer: everything that reaches the operating system in a way
// that differs between platforms goes through these functions.
#ifndef PORTABLE_H
#define PORTABLE_H

#include <stdio.h>
#include <sys/types.h>

#include <string>

#include "qcstring.h"

typedef off_t portable_off_t;

// The status of a program run that was ended because it ran past the tool
// time limit (portable_toolTimeLimit); no exit code or wait status has
// this value.
const int PORTABLE_TIMED_OUT = -2;

// Runs the program `command` with the arguments `args` and waits for that
// child alone. The program (blanks around it dropped, and one pair of double
// quotes around the whole) is quoted for the shell like an argument, so that
// none of its characters is interpreted; `args` is shell text. The line
// "exec <program> <args>" goes to /bin/sh -c, so the child is the program
// itself. It reads from /dev/null and stays in this process's group.
// Returns the exit code (0 to 255), the raw wait status for a child ended by
// a signal, 127 when the program or the shell cannot be started, -1 when no
// process could be made or the wait failed, 1 for a null command, and
// PORTABLE_TIMED_OUT when the program ran past the tool time limit: it is
// then asked to stop (SIGTERM) and killed after a short grace.
//
// Every file name, path or text that comes from the input or the output
// tree must go through portable_shellQuote before it becomes part of
// `args` (or of a portable_popen command line); only the user's own
// configured commands (the filters) run as written.
int portable_system(const char *command, const char *args, bool commandHasConsole = true);
// The line portable_system hands to /bin/sh -c for `command` and `args`.
QCString portable_commandLine(const char *command, const char *args);

// The seconds one run of an external program may take: 600, or the
// environment variable LUMENTA_TOOL_TIME_LIMIT (read once) when it holds a
// positive number. Far above what any real graph, chart or formula needs.
int portable_toolTimeLimit();
// Test seam: the limit for the runs that follow; 0 gives back the default.
void portable_setToolTimeLimit(int seconds);
// The moment (for portable_processEnded) by which a program started now
// must have ended.
long long portable_toolDeadline();
// How a failed run ended, for the caller's message: "exit code=N", or
// "stopped after N seconds" for PORTABLE_TIMED_OUT.
QCString portable_statusText(int status);

// Starting a program without waiting for it. `argv` (null-ended, the
// program first, looked up in PATH) is handed over word for word, no shell
// in between; the child reads from /dev/null and runs in the directory
// `dir` (null: this process's), with its standard output and error written
// to the open files `outFd` and `errFd` (-1: this process's). The child's id, or -1 with `*status` set as
// portable_system would give it (127: the program could not be executed,
// -1: no process could be made).
pid_t portable_startProcess(const char *const *argv, const char *dir, int outFd, int errFd, int *status);
// A file without a name, to catch a started program's output in and read
// it back once the program has ended: nothing is made in any folder, so
// there is nothing to plant a link under or to remove. -1 when none can
// be made. Not handed on to other programs this process starts.
int portable_openCapture();
// What was written to the capture `fd`, from its start; the capture is
// closed. False when it could not be read.
bool portable_readCapture(int fd, std::string &text);
// Whether the child `pid` made by portable_startProcess has ended, waiting
// for it when `block`; its status then in `*status`, coded as
// portable_system's (-1 when the wait failed). With a `deadline` (from
// portable_toolDeadline; 0 for none) a child still running when it has
// passed is ended as portable_system ends it, and counts as ended with the
// status PORTABLE_TIMED_OUT; a blocking call waits no longer than that.
bool portable_processEnded(pid_t pid, bool block, int *status, long long deadline = 0);

// `word` quoted for /bin/sh: in single quotes, each single quote written as
// '\''; the shell hands the program exactly the bytes of `word`.
QCString portable_shellQuote(const QCString &word);

// The platform's popen and pclose (see portable_system for quoting).
FILE *portable_popen(const char *name, const char *type);
int portable_pclose(FILE *stream);

// The process environment.
const char *portable_getenv(const char *variable);
void portable_setenv(const char *name, const char *value);
void portable_unsetenv(const char *variable);

FILE *portable_fopen(const char *fileName, const char *mode);
portable_off_t portable_fseek(FILE *f, portable_off_t offset, int whence);
portable_off_t portable_ftell(FILE *f);

char portable_pathSeparator();
char portable_pathListSeparator();
const char *portable_ghostScriptCommand();
const char *portable_commandExtension();
bool portable_fileSystemIsCaseSensitive();
bool portable_isAbsolutePath(const char *fileName);

void portable_sleep(int ms);

// The process id; a test may fix it with portable_setPidOverride (0 gives
// back the real one).
unsigned int portable_pid();
void portable_setPidOverride(unsigned int pid);

// The wall clock (seconds and microseconds since the epoch) that every
// current date and time of the system is read from; a test installs its own
// clock with portable_setClockOverride (null gives back the system clock).
typedef void (*portable_clock_fn)(long *secs, long *usecs);
void portable_currentTime(long *secs, long *usecs);
void portable_setClockOverride(portable_clock_fn fn);

// Time spent waiting for external tools.
void portable_sysTimerStart();
void portable_sysTimerStop();
double portable_getSysElapsedTime();

// Character-set conversion through the C library's iconv; the handle
// (void*)-1 reports failure (also for a null name).
extern "C"
{
  void *portable_iconv_open(const char *tocode, const char *fromcode);
  size_t portable_iconv(void *cd, char **inbuf, size_t *inbytesleft, char **outbuf, size_t *outbytesleft);
  int portable_iconv_close(void *cd);
}

#endif
