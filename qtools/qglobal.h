// Basic types and the foundation library's own diagnostics.
#ifndef QGLOBAL_H
#define QGLOBAL_H

#include <cstddef>

typedef unsigned char uchar;
typedef unsigned short ushort;
typedef unsigned int uint;
typedef unsigned long ulong;

typedef signed char Q_INT8;
typedef unsigned char Q_UINT8;
typedef short Q_INT16;
typedef unsigned short Q_UINT16;
typedef int Q_INT32;
typedef unsigned int Q_UINT32;
typedef long Q_INT64;
typedef unsigned long Q_UINT64;

#ifndef TRUE
#define TRUE true
#endif
#ifndef FALSE
#define FALSE false
#endif

#if defined(__GNUC__)
#define Q_PRINTF_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define Q_PRINTF_FORMAT(fmt, args)
#endif

// Kinds of foundation messages, as handed to an installed handler.
enum QtMsgType { QtDebugMsg = 0, QtWarningMsg = 1, QtFatalMsg = 2 };

// Receives the finished message text (no line end).
typedef void (*msg_handler)(QtMsgType, const char *);

// Returns the handler that was installed before (null if none); null removes it.
msg_handler qInstallMsgHandler(msg_handler handler);

void qDebug(const char *format, ...) Q_PRINTF_FORMAT(1, 2);
void qWarning(const char *format, ...) Q_PRINTF_FORMAT(1, 2);
// Without a handler: prints and aborts. With a handler: returns after it.
void qFatal(const char *format, ...) Q_PRINTF_FORMAT(1, 2);

// Older names of the three above.
void debug(const char *format, ...) Q_PRINTF_FORMAT(1, 2);
void warning(const char *format, ...) Q_PRINTF_FORMAT(1, 2);
void fatal(const char *format, ...) Q_PRINTF_FORMAT(1, 2);

// Reports a failed assertion as a warning naming the base name of `file`.
void qt_assert(const char *condition, const char *file, int line);

// Out-of-memory check: `failed` is true when the allocation just made gave
// null; then the run ends as qt_out_of_memory ends it. Always returns true.
bool qt_check_pointer(bool failed, const char *file, int line);

#define ASSERT(x) ((x) ? (void)0 : qt_assert(#x, __FILE__, __LINE__))
// The same check where the warning quotes a fixed text rather than the
// condition as laid out in the source, so reformatting cannot change it.
#define ASSERT_TEXT(x, text) ((x) ? (void)0 : qt_assert(text, __FILE__, __LINE__))
#define CHECK_PTR(p) qt_check_pointer((p) == 0, __FILE__, __LINE__)

// Ends the process after an allocation failed: "Error: out of memory" on
// standard error (once, whichever threads run out), the clean-up installed
// with qSetOutOfMemoryCleanup, status 1. It allocates nothing, so it works
// with no memory left.
[[noreturn]] void qt_out_of_memory();
// The clean-up of an ending run (removing its work files, stopping its
// programs); it must allocate nothing and be safe wherever the allocation
// failed. Null: none.
typedef void (*qt_oom_cleanup)();
void qSetOutOfMemoryCleanup(qt_oom_cleanup cleanup);
// In a process whose parent reports for it (a worker): no message, and
// `status` instead of 1, by which the parent tells the cause. 0: the default.
void qSetOutOfMemoryQuietStatus(int status);

// The handler that std::set_new_handler receives at start-up: a failed `new`
// ends the run through qt_out_of_memory (no exception escapes).
void qt_new_handler();

// Native word size in bits and byte order; computed once.
bool qSysInfo(int *wordSize, bool *bigEndian);

const char *qVersion();

void qSuppressObsoleteWarnings(bool suppress = TRUE);
void qObsolete(const char *obj, const char *oldfunc, const char *newfunc);
void qObsolete(const char *obj, const char *oldfunc);
void qObsolete(const char *message);

#endif
