#ifndef LUMENTA_CONFIG_MESSAGE_H
#define LUMENTA_CONFIG_MESSAGE_H

#include <cstdio>
#include <string>

#include "qcstring.h"

// Progress, warning and error reporters of the whole run.

void msg(const char *fmt, ...);
void warn(const char *file, int line, const char *fmt, ...);
void warn_simple(const char *file, int line, const char *text);
void warn_undoc(const char *file, int line, const char *fmt, ...);
void warn_doc_error(const char *file, int line, const char *fmt, ...);
void warn_uncond(const char *fmt, ...);
//! warn_uncond for a fault of the model that every lookup meeting it would
//! report again (a cycle of namespace aliases or base classes): said once
//! per run, on the first lookup that meets it.
void warn_uncond_once(const char *fmt, ...);
void err(const char *fmt, ...);

//! On: a located message repeating the file, line and text of one printed
//! before is dropped (a text parsed for several places gives its messages
//! once). The run turns it on; off by default and after a reset.
void setWarnOncePerPlace(bool on);

//! Takes the warning format and opens WARN_LOGFILE; after the configuration check.
void initWarningFormat();

//! The version text of an input file for "$version"; empty when unknown.
//! The symbol model installs the lookup once input files are registered.
typedef QCString (*WarnFileVersionHook)(const char *fileName);
void setWarnFileVersionHook(WarnFileVersionHook hook);

//! Milliseconds since the start of the run for the "time" prefix of msg.
//! Until the driver installs its run timer, a stopwatch started with the
//! process is read.
typedef int (*RunningTimeHook)();
void setRunningTimeHook(RunningTimeHook hook);

//! While a hook is set, every message goes to it, finished, instead of to
//! its stream: standard output, or the warning stream (`toWarnFile`).
//! `onceKey` is not empty for a located message printed once per place;
//! such messages are handed over every time, and the judgement is left to
//! printCapturedMessage. Worker processes that write pages capture their
//! messages so that the parent prints them in page order.
typedef void (*MessageCaptureHook)(bool toWarnFile, const std::string &onceKey, const char *text, size_t len);
void setMessageCaptureHook(MessageCaptureHook hook);

//! Prints a message a capture hook was handed, as it would have been printed.
void printCapturedMessage(bool toWarnFile, const std::string &onceKey, const char *text, size_t len);

//! Flushes standard output and the warning stream.
void flushMessages();

//! Test seam: puts the warning stream back to standard error and forgets the format.
void resetWarningState();

#endif
