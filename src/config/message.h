#ifndef LUMENTA_CONFIG_MESSAGE_H
#define LUMENTA_CONFIG_MESSAGE_H

#include <cstdio>
#include <string>
#include <vector>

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

//! The parts of the output an external program was to make and did not,
//! by the program that failed. A run that lacks one has not done its work:
//! each is counted where its failure is reported, and the run's last line
//! says how many are missing and why.
enum MissingOutputKind {
  MissingGraph,              //!< dot failed or was stopped
  MissingChart,              //!< mscgen failed
  MissingFormulaLatex,       //!< LaTeX did not typeset the formula
  MissingFormulaDvips,       //!< dvips did not cut the formula's page
  MissingFormulaGhostscript, //!< Ghostscript did not render it
  MissingPdfFigure,          //!< epstopdf did not convert a figure
  MissingSourcePages,        //!< htags did not write the source pages
  MissingHtmlHelp,           //!< the HTML help compiler failed
  MissingQtHelp,             //!< qhelpgenerator failed
  MissingFilteredInput,      //!< an input file's filter failed: nothing of the file is documented
  MissingGraphImage,         //!< dot ran, but left no readable image
  MissingRtfDocument,        //!< the merged RTF document failed its integrity test
  MissingFileVersion,        //!< FILE_VERSION_FILTER could not be run or was stopped
  MissingOutputKinds
};

//! Counts one missing part of the kind `kind`. A part named by `part`
//! (not null, not empty) counts once, however often its tool fails on it:
//! an image and its map are one part. Every call is also kept in order, so
//! that a worker process can hand its calls to the parent.
void noteMissingOutput(MissingOutputKind kind, const char *part = nullptr);
//! The calls of noteMissingOutput so far in this process: its kind and part each.
struct MissingOutputNote
{
  MissingOutputKind kind;
  std::string part;
};
const std::vector<MissingOutputNote> &missingOutputNotes();
//! The parts counted, of one kind or of all.
int missingOutputCount(MissingOutputKind kind);
int missingOutputTotal();
//! "3 parts of the output are missing: 2 graphs (dot failed), 1 formula
//! (latex failed)"; empty when none is.
std::string missingOutputSummary();
//! Says the summary as an error, where errors go and on standard error
//! where they go to a log file; nothing when no part is missing.
void reportMissingOutput();
//! Test seam: forgets every part counted.
void resetMissingOutput();

//! Test seam: puts the warning stream back to standard error and forgets the format.
void resetWarningState();

#endif
