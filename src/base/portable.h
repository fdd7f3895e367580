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
// The status of a program not started because it was stopped at the time
// limit three times already in this run (see portable_toolGivenUp).
const int PORTABLE_NOT_RUN = -3;

// Runs the program `command` with the arguments `args` and waits for that
// child alone. The program (blanks around it dropped, and one pair of double
// quotes around the whole) is quoted for the shell like an argument, so that
// none of its characters is interpreted; `args` is shell text. The line
// "exec <program> <args>" goes to /bin/sh -c, so the child is the program
// itself. It reads from /dev/null and runs in a process group of its own.
// Returns the exit code (0 to 255), the raw wait status for a child ended by
// a signal, 127 when the program or the shell cannot be started, -1 when no
// process could be made or the wait failed, 1 for a null command,
// PORTABLE_TIMED_OUT when the program ran past the tool time limit (its
// whole group is then asked to stop (SIGTERM) and killed after a short
// grace), and PORTABLE_NOT_RUN when the program was given up.
//
// Every file name, path or text that comes from the input or the output
// tree must go through portable_shellQuote before it becomes part of
// `args` (or of a filter's arguments); only the user's own
// configured commands (the filters) run as written.
int portable_system(const char *command, const char *args, bool commandHasConsole = true);
// The line portable_system hands to /bin/sh -c for `command` and `args`.
QCString portable_commandLine(const char *command, const char *args);

// The program a configured command names: without the blanks around it
// and one pair of double quotes around the whole (the way a path with a
// blank used to be written); a relative path starting with '-' is named
// from this folder, so that no shell reads it as an option.
QCString portable_programName(const char *command);

// The absolute path of the running program, for files that must start it
// again later (a make rule); "lumenta" when the system cannot tell.
QCString portable_executablePath();

// The seconds one run of an external program may take: 600, or the
// environment variable LUMENTA_TOOL_TIME_LIMIT (read once) when it holds a
// positive number. Far above what any real graph, chart or formula needs.
int portable_toolTimeLimit();
// Test seam: the limit for the runs that follow; 0 gives back the default.
// Every program given up (see portable_toolGivenUp) may be run again.
void portable_setToolTimeLimit(int seconds);
// The moment (for portable_processEnded) by which a program started now
// must have ended.
long long portable_toolDeadline();
// How a failed run ended, for the caller's message: "exit code=N",
// "stopped after N seconds" for PORTABLE_TIMED_OUT, or "not run, having
// been stopped at the time limit 3 times" for PORTABLE_NOT_RUN.
QCString portable_statusText(int status);

// Whether `program` (as the caller names it: the configured command of
// portable_system, argv[0] of portable_startProcess, a filter's command)
// was stopped at the time limit three times in this run; it is then not
// started again, and the runs asked for fail at once with PORTABLE_NOT_RUN.
// The moment a program is given up it is named once through the notice
// hook (standard error without one).
bool portable_toolGivenUp(const char *program);
typedef void (*portable_notice_fn)(const char *text);
void portable_setToolNoticeHook(portable_notice_fn fn);

// Starting a program without waiting for it. `argv` (null-ended, the
// program first, looked up in PATH) is handed over word for word, no shell
// in between; the child reads from /dev/null and runs in the directory
// `dir` (null: this process's), with its standard output and error written
// to the open files `outFd` and `errFd` (-1: this process's), in a process
// group of its own. The child's id, or -1 with `*status` set as
// portable_system would give it (127: the program could not be executed,
// -1: no process could be made, PORTABLE_NOT_RUN: the program was given up).
pid_t portable_startProcess(const char *const *argv, const char *dir, int outFd, int errFd, int *status);
// The same, the child reading its standard input from the open file `inFd`.
pid_t portable_startProcessReading(const char *const *argv, const char *dir, int inFd, int outFd, int errFd,
                                   int *status);
// Writes the `length` bytes at `text` to the socket `fd`, as much at a
// time as it takes; false when they could not all be written (the reader
// is gone, which raises no signal).
bool portable_sendAll(int fd, const char *text, size_t length);
// A file without a name, to catch a started program's output in and read
// it back once the program has ended: nothing is made in any folder, so
// there is nothing to plant a link under or to remove. -1 when none can
// be made. Not handed on to other programs this process starts.
int portable_openCapture();
// What was written to the capture `fd`, from its start; the capture is
// closed. False when it could not be read.
bool portable_readCapture(int fd, std::string &text);
// A file for what this process and its forked workers hand each other,
// opened for reading and writing, with no name: in memory where the system
// has such files (a file on disk costs its making and each write its
// journal, and the texts never outlive the run), else a temporary file.
// Null when neither can be made.
FILE *portable_scratchFile();
// Whether the child `pid` made by portable_startProcess has ended, waiting
// for it when `block`; its status then in `*status`, coded as
// portable_system's (-1 when the wait failed). With a `deadline` (from
// portable_toolDeadline; 0 for none) a child still running when it has
// passed is ended as portable_system ends it, and counts as ended with the
// status PORTABLE_TIMED_OUT; a blocking call waits no longer than that.
bool portable_processEnded(pid_t pid, bool block, int *status, long long deadline = 0);

// Runs the user's filter: "`command` `args`" goes to /bin/sh -c as written
// (`args` must be quoted, see portable_shellQuote), reading /dev/null, in a
// process group of its own, bounded by the tool time limit like every other
// program. Its output is read through the stream returned (null when it
// could not be started: `*status` as portable_system's); close it with
// portable_closeFilter. A filter given up gives an empty stream.
FILE *portable_openFilter(const char *command, const char *args, int *status);
// Closes a stream of portable_openFilter and returns how the filter ended:
// its wait status as pclose gives it, PORTABLE_TIMED_OUT, PORTABLE_NOT_RUN,
// or -1 when the wait failed.
int portable_closeFilter(FILE *f);

// The processes an ending run stops besides the programs started here
// (which are stopped by their groups): the workers a caller forks, added
// once forked and removed once reaped.
void portable_addChild(pid_t pid);
void portable_removeChild(pid_t pid);
// In a process just forked: the parent's children are not its own.
void portable_forgetChildren();
// Stops every program still running (its whole group) and every added
// child: asked (SIGTERM), then, after at most `graceMs`, killed. No program
// is started afterwards. Safe in a signal handler (it allocates nothing
// and takes no lock) and never signals the group of whoever started us.
void portable_stopChildren(int graceMs);

// `word` quoted for /bin/sh: in single quotes, each single quote written as
// '\''; the shell hands the program exactly the bytes of `word`.
QCString portable_shellQuote(const QCString &word);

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

//! A regular file that claims to be empty but is not (the files of /proc):
//! its size says nothing of its text.
bool portable_isSizelessFile(const char *path);

#endif
