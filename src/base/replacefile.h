// Writing a file where a user's file may stand. The text goes into a
// temporary file beside the target, which is renamed over the target only
// after every write and the close succeeded (for a target that does not
// exist, the temporary has no name until it is linked as the target). A symbolic link at the target is
// never followed, and directories, devices, FIFOs and sockets are never
// written. On any failure the temporary is removed and the target, and its
// backup, stay exactly as they were. A writer and its file() are used by one
// thread at a time: the stream takes no locks.
//
// Where the target exists (and no backup is asked for), the text is kept in
// memory until the commit: a text equal to the target's bytes leaves the
// target in place with its times brought up to date, so a rerun that
// changes nothing neither writes the page again nor moves a file over it
// (which the file system makes costly where the target exists).
#ifndef REPLACEFILE_H
#define REPLACEFILE_H

#include <stdio.h>
#include <stdint.h>
#include <sys/types.h>

#include <string>

#include "base/ftextstream.h"
// Every writer of a file that must be written ends the run through it.
#include "base/outputfailure.h"
#include "qcstring.h"
#include "qfile.h"

// A work file of the run, not an output file: read back while the run goes
// on and removed at its end, so it is written in place. It is created
// exclusively (mode 0600) so that a link planted under its predictable name
// is never followed; a stale file an earlier run left under the name is
// removed first (the name only, never what a link points to). `readWrite`
// opens it for reading too. A descriptor, or -1 with errno set.
int createWorkFile(const char *name, bool readWrite);

class ReplaceFile
{
public:
  // How diagnostics are reported (the system's err); this layer cannot
  // reach the reporters itself.
  typedef void (*Reporter)(const char *fmt, ...);

  explicit ReplaceFile(Reporter report);
  // A reporter that says nothing, for callers that report a failure in
  // their own words.
  static void silent(const char *fmt, ...);
  // An uncommitted temporary is removed.
  ~ReplaceFile();

  // Prepares writing `name`; "-" is standard output. `openFailure` is the
  // writer's own message (one %s, the name) for a file that cannot be
  // created; null when the caller reports that itself. With `backup`, an
  // existing file is kept as name.bak once the new text is in place. False,
  // with the diagnostic reported, when the target must not or cannot be
  // written.
  bool open(const char *name, const char *openFailure, bool backup = false);
  // The last open failed because of what stands at the name (a link, a
  // directory, a device), not because the file could not be created; the
  // refusal has been reported.
  bool refused() const { return m_refused; }
  // The device to write the text to; closing it is commit()'s work.
  QFile &file() { return m_file; }
  // Checks every write, closes the temporary and moves it into place
  // (standard output: checks and flushes). False, with the diagnostic
  // reported, when anything failed; nothing has changed then.
  bool commit();
  // Drops what was written; the target stays as it was.
  void discard();

  enum DirectoryResult {
    DirectoryReady,
    DirectoryRefused, //!< something else stands at the name; reported
    DirectoryNotMade  //!< not made (a file stands there, or mkdir failed); the caller reports it
  };
  // Makes the directory `path` where the run writes files below it. A
  // symbolic link there is refused, since every file written below would
  // land wherever it points; an existing directory is used as it is.
  static DirectoryResult makeDirectory(const char *path, Reporter report);

  // Whether any file of this process could not be written (refused,
  // not created, or not finished), so that the run ends with a failure
  // status however the writer went on.
  static bool anyFailed();
  // Counts a failure of another process writing for this run (a worker).
  static void markFailed();
  //! Test seam: forgets earlier failures.
  static void resetFailures();
  //! Test seam: off, every temporary is named, as where the system makes
  //! no unnamed files.
  static void setUnnamedTemporaries(bool on);

  // Processes writing files into one folder at once wait on the folder's
  // own lock for each other's links, spinning. Page workers share a lock
  // of their own instead, taken at a commit only where it is free: a
  // worker that finds it taken keeps its finished new files unnamed (open,
  // whole) and goes on; it names them once it has the lock. When too many
  // wait, and before it says its pages are written, it sleeps until the
  // lock is free, for a while at most, then names them whoever holds it.
  //! Made by the process that forks the workers, before the first fork.
  static void shareLinkLock();
  //! In a worker: the new files of writers that let their link wait
  //! (letLinkWait) may wait for it. Off: every file is named at its commit.
  static void setLinksMayWait(bool on);
  //! Names every file waiting for its name now, once the lock is free or
  //! after a while whoever holds it.
  //! False when one could not be named: reported by its name with the
  //! writer's reporter, and counted as a failure of the run.
  static bool linkWaitingFiles();
  //! Whether files wait for their names.
  static bool linksWaiting();
  //! The files let wait from now on belong to `tag` (a worker's page).
  static void setLinkTag(uint64_t tag);
  //! Whether a file of `tag` waits for its name.
  static bool linksWaitingFor(uint64_t tag);
  //! Called around the naming of each waiting file, whenever it is named:
  //! `enter` true before, then false after with whether it was named, so
  //! that what naming it reports goes with the tag it was written under.
  typedef void (*LinkReportHook)(uint64_t tag, bool enter, bool named);
  static void setLinkReportHook(LinkReportHook hook);
  //! Test seam: the shared lock as a process that ended holding it leaves
  //! it (taken), or free.
  static void setLinkLockTaken(bool taken);
  //! The next new file of this writer (up to its commit) may wait for its
  //! name: nothing in this process reads it back before the waiting files
  //! are named, and nothing it does next depends on whether it was written.
  void letLinkWait() { m_linkMayWait = true; }

  //! Removes the temporaries of the files being written; safe in a signal
  //! handler, for a run stopped there (or after a failed allocation).
  static void removeTemporariesNow();
  //! Notes a file the run removes itself once done with it (the font dot
  //! reads, a graph's .dot text), so that a stopped run removes it as well:
  //! removeTemporariesNow does.
  static void removeAtStop(const char *name);
  //! Notes a folder of work files that the run makes and removes itself
  //! (where the formula tools run), so that a stopped run removes it and
  //! what is in it as well; the number returned is for forgetWorkFolder,
  //! -1 when too many are noted at once.
  static int noteWorkFolder(const char *name);
  //! The folder of noteWorkFolder's number `slot` is gone (or is no longer
  //! the run's to remove).
  static void forgetWorkFolder(int slot);
  //! Removes the noted work folders with their files; safe in a signal
  //! handler. Runs once the programs writing into them have been stopped.
  static void removeWorkFoldersNow();

private:
  ReplaceFile(const ReplaceFile &);
  ReplaceFile &operator=(const ReplaceFile &);

  static void removeTemporariesAtExit();
  bool openFailed(const char *openFailure);
  bool commitOpenFile();
  bool checkTarget();
  bool checkTargetAtOpen();
  bool keepMode();
  bool createTemp();
  int openNamedTemp();
  bool moveIntoPlace();
  bool moveIntoPlaceWithBackup();
  bool closeTemp();
  bool closeHeldText();
  bool closeLinkedTarget();
  static bool closeLinked(int fd, const QCString &name, Reporter report);
  bool linkOrLetWait();
  static bool linkNow(int fd, const QCString &name, Reporter report);
  static bool linkTheWaiting();
  bool placeTemp();
  bool settleTemp();
  bool sameAsTarget() const;
  bool keepTarget();
  bool writeHeldText();
  static ssize_t holdText(void *writer, const char *text, size_t size);
  static ssize_t writeUnnamed(void *writer, const char *text, size_t size);
  bool writeToTemp(const char *text, size_t size);
  void removeTemp();
  void forgetTemp();
  bool writeFailed();
  bool backupFailed(int error);

  Reporter m_report;
  QFile m_file;
  FILE *m_fh;
  char *m_buffer; // the stream's, kept for the next file
  // The text held in memory for an existing target, and the temporary's
  // descriptor it goes to if it differs from the target. A temporary
  // without a name yet (m_unnamed) is reached through the descriptor too.
  bool m_holding;
  bool m_unnamed;
  int m_tempFd;
  std::string m_held;
  long long m_targetSize; // as the last check found it
  static const size_t k_bufferSize = 1 << 16;
  QCString m_name;
  QCString m_backupName;
  QCString m_tempName;
  int m_tempSlot = -1; // where a stop in signal context finds the temporary
  bool m_backup;
  bool m_exists;
  unsigned m_mode; // permissions of the file being replaced
  bool m_modeKept = false; // given to the temporary
  bool m_stdout;
  bool m_refused;
  bool m_linkMayWait = false;
};

// A text file written through a ReplaceFile, with the writer's message for
// a file that cannot be opened (one %s, the name).
class ReplaceTextFile
{
public:
  ReplaceTextFile(ReplaceFile::Reporter report, const char *openFailure) : m_file(report), m_openFailure(openFailure) {}
  bool open(const QCString &name)
  {
    if (!m_file.open(name, m_openFailure)) return false;
    m_t.setDevice(&m_file.file());
    return true;
  }
  FTextStream &t() { return m_t; }
  bool commit()
  {
    m_t.setDevice(0);
    return m_file.commit();
  }

private:
  ReplaceFile m_file;
  const char *m_openFailure;
  FTextStream m_t;
};

#endif
