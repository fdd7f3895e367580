// The scan of a C-family, Fortran, Python or Tcl file depends on earlier files
// only through a few counters and registries (anonymous scope numbers,
// Fortran's enumeration names, formulas, sections, citations, namespace
// aliases, member groups, cross-reference items, the documentation a
// Fortran submodule leaves for its module), and on the preprocessor's,
// which the parent builds file by file in input order. So the workers scan
// with the scanners set to record instead of registering, and the parent
// adds each file's record in input order.
#include "driver/parseworkers.h"

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/futex.h>
#include <sys/syscall.h>
#endif

#include <algorithm>
#include <atomic>
#include <climits>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "base/bufstr.h"
#include "base/debug.h"
#include "base/portable.h"
#include "comment/scanrecord.h"
#include "config/message.h"
#include "doc/cite.h"
#include "driver/pageworkers.h"
#include "driver/parsephase.h"
#include "driver/runstate.h"
#include "driver/termination.h"
#include "frontend/fortranscanner.h"
#include "frontend/pyscanner.h"
#include "frontend/scanner.h"
#include "frontend/tclscanner.h"
#include "graph/figurename.h"
#include "model/entry.h"
#include "model/filestorage.h"
#include "model/lumenta.h"
#include "model/marshal.h"
#include "model/membergroup.h"
#include "model/parserintf.h"
#include "model/section.h"
#include "util/util.h"
#include "qfileinfo.h"

namespace
{

// A byte stream in memory: written into `bytes`, or read from a buffer.
class MemoryStorage : public StorageIntf
{
public:
  MemoryStorage() {}
  MemoryStorage(const char *p, size_t n)
  {
    m_map = p;
    m_size = static_cast<long long>(n);
  }
  int read(char *buf, uint size) override
  {
    long long n = m_pos < m_size ? m_size - m_pos : 0;
    if (n > static_cast<long long>(size)) n = size;
    if (n > 0) memcpy(buf, m_map + m_pos, static_cast<size_t>(n));
    m_pos += n;
    return static_cast<int>(n);
  }
  int write(const char *buf, uint size) override
  {
    bytes.append(buf, size);
    return static_cast<int>(size);
  }
  long long bytesLeft() const override { return m_map ? m_size - m_pos : -1; }
  bool atEnd() const { return m_pos == m_size; }
  std::string bytes;
};

void marshalText(StorageIntf *s, const std::string &t)
{
  marshalUInt(s, static_cast<uint>(t.size()));
  if (!t.empty()) s->write(t.data(), static_cast<uint>(t.size()));
}

bool unmarshalText(MemoryStorage &s, std::string &t)
{
  uint n = unmarshalUInt(&s);
  t.clear();
  if (s.failed() || static_cast<long long>(n) > s.bytesLeft())
  {
    s.setFailed();
    return false;
  }
  const char *p = s.readInPlace(n);
  if (n && !p) return false;
  t.assign(p ? p : "", n);
  return true;
}

// Whether a marshaled record may hold a number a worker handed out: the
// mark and ten digits (the parent renumbers such records, and copies the
// others as they are; a number of the record's own that looks so only
// costs the rewrite, which changes nothing of it).
bool mayHoldWorkerNumber(const std::string &record)
{
  const char *p = record.data(), *end = p + record.size();
  while ((p = static_cast<const char *>(memchr(p, k_provisionalMark, static_cast<size_t>(end - p)))))
  {
    if (++p + 10 <= end && std::all_of(p, p + 10, [](char c) { return c >= '0' && c <= '9'; })) return true;
  }
  return false;
}

// Whether `text` holds the byte a worker writes its numbers with.
bool holdsMark(const char *text, size_t len) { return len && memchr(text, k_provisionalMark, len) != nullptr; }

// The children of `e`, each with its record and then its own children.
void marshalTree(StorageIntf *s, const Entry *e)
{
  const QList<Entry> *children = e->children();
  marshalUInt(s, children ? children->count() : 0);
  if (children == nullptr) return;
  EntryListIterator it(*children);
  for (Entry *c; (c = it.current()); ++it)
  {
    MemoryStorage record;
    marshalEntry(&record, c);
    // the item and member group ids are numbers of the record's own
    marshalBool(s,
                (c->sli && !c->sli->isEmpty()) || c->mGrpId >= k_memberGroupBase || mayHoldWorkerNumber(record.bytes));
    marshalInt(s, static_cast<int>(c->lang));
    marshalBool(s, c->namesGroupByCommand());
    marshalText(s, record.bytes);
    marshalTree(s, c);
  }
}

//---------------------------------------------------------------------------
// The messages of one file, captured in the order given

std::string *g_messages = nullptr;

void appendMessage(std::string &log, bool toWarnFile, const std::string &onceKey, const char *text, size_t len)
{
  MemoryStorage s;
  marshalBool(&s, toWarnFile);
  marshalText(&s, onceKey);
  marshalText(&s, std::string(text, len));
  log += s.bytes;
}

void captureMessage(bool toWarnFile, const std::string &onceKey, const char *text, size_t len)
{
  if (g_messages) appendMessage(*g_messages, toWarnFile, onceKey, text, len);
}

// Prints the messages of `log`, each renumbered through `r`.
bool printMessages(const std::string &log, const ScanRenumbering *r)
{
  MemoryStorage s(log.data(), log.size());
  std::string onceKey, text, renumbered;
  while (!s.atEnd())
  {
    bool toWarnFile = unmarshalBool(&s);
    if (!unmarshalText(s, onceKey) || !unmarshalText(s, text)) return false;
    if (r && renumberScanText(*r, text.data(), text.size(), renumbered)) text.swap(renumbered);
    if (r && renumberScanText(*r, onceKey.data(), onceKey.size(), renumbered)) onceKey.swap(renumbered);
    printCapturedMessage(toWarnFile, onceKey, text.data(), text.size());
  }
  return true;
}

//---------------------------------------------------------------------------
// The files of the run

struct InputFile
{
  QCString name;
  ParserInterface *parser = nullptr;
  FileDef *fd = nullptr;
  bool scannedByWorker = false; // a C-family, Fortran, Python or Tcl file
  // Read by the worker that scans it: reading a file that is neither
  // preprocessed nor filtered depends on no file before it.
  bool readByWorker = false;
  std::string messages;         // of its preprocessing, printed at its turn
  std::unique_ptr<BufStr> text; // preprocessed
};

std::vector<InputFile> g_files;

// Reads or preprocesses file `f` into its text.
void readText(InputFile &f)
{
  QFileInfo fi(QString::fromUtf8(f.name.data()));
  f.text.reset(new BufStr((int)fi.size() + 4096));
  readFileText(f.parser, f.name, *f.text);
}
std::vector<size_t> g_workFiles; // the files the workers take, in input order

// What the parent and the workers tell each other of one file the workers
// scan, in memory they share: the parent puts its text in the text file
// once it is preprocessed, the worker that scans it its record in the
// worker's log.
struct FileSlot
{
  enum State : uint32_t { Waiting = 0, TextReady = 1, Logged = 2 };
  std::atomic<uint32_t> state;
  uint32_t worker;
  uint64_t textOffset, textLength;
  uint64_t logOffset, logLength;
  double seconds; // from taking the text to logging the record
};
// The next of g_workFiles to hand out, and a slot per work file.
std::atomic<size_t> *g_next = nullptr;
FileSlot *g_slots = nullptr;
int g_textFile = -1;

// Waits (at most `ms` milliseconds) while the slot's state is `state`.
void waitWhile(FileSlot &slot, uint32_t state, int ms)
{
#ifdef __linux__
  timespec ts{ms / 1000, (ms % 1000) * 1000000L};
  syscall(SYS_futex, reinterpret_cast<uint32_t *>(&slot.state), FUTEX_WAIT, state, &ts, nullptr, 0);
#else
  (void)slot;
  (void)state;
  (void)ms;
  usleep(200);
#endif
}

// Wakes the processes waiting on the slot.
void wakeWaiting(FileSlot &slot)
{
#ifdef __linux__
  syscall(SYS_futex, reinterpret_cast<uint32_t *>(&slot.state), FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
#else
  (void)slot;
#endif
}

// Moves all `n` bytes at `offset` with pread or pwrite (`Io`); false when
// the file ends or fails first.
template <class Byte, class Io>
bool transferAt(int fd, Byte *p, size_t n, uint64_t offset, Io io)
{
  while (n > 0)
  {
    ssize_t r = io(fd, p, n, static_cast<off_t>(offset));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<size_t>(r);
    offset += static_cast<uint64_t>(r);
  }
  return true;
}

bool readAt(int fd, char *p, size_t n, uint64_t offset) { return transferAt(fd, p, n, offset, pread); }

bool writeAt(int fd, const char *p, size_t n, uint64_t offset) { return transferAt(fd, p, n, offset, pwrite); }

// Reads the text of file `f` back from the text file.
bool readTextBack(InputFile &f, const FileSlot &slot)
{
  f.text.reset(new BufStr(static_cast<int>(slot.textLength) + 4096));
  if (!readAt(g_textFile, f.text->data(), slot.textLength, slot.textOffset)) return false;
  f.text->skip(static_cast<uint>(slot.textLength));
  return true;
}

//---------------------------------------------------------------------------
// In a worker

// Whether the worker's own numbers could not be told from the text of the
// file being scanned: its name, its text or an alias it may expand holds
// the mark (the reader never lets the mark into a file's text; a file name
// and the configuration are another matter).
bool inputHoldsMark(const InputFile &f)
{
  if (holdsMark(f.name.data(), f.name.length()) || holdsMark(f.text->data(), f.text->curPos())) return true;
  static const bool aliasesHoldMark = [] {
    QDictIterator<QCString> it(Lumenta::aliasDict);
    for (QCString *value; (value = it.current()); ++it)
      if (holdsMark(value->data(), value->length())) return true;
    return false;
  }();
  return aliasesHoldMark;
}

// What the worker logs of one file (after its index and length).
std::string scanForParent(Entry *root, InputFile &f)
{
  ScanRecord record;
  setScanRecord(&record);
  std::string messages;
  g_messages = &messages;
  if (f.readByWorker) readText(f);
  scanSetAnonymousCounts(k_anonymousBase, k_namespaceBase);
  fortranSetEnumCount(k_fortranEnumBase);
  setInternalDocsOpen(false);
  Entry *fileRoot = new Entry(*root);
  QStrList filesInSameTu;
  if (inputHoldsMark(f))
    record.unreplayable |= ScanRecord::HoldsMark;
  else
    scanFileText(f.parser, fileRoot, f.name, *f.text, FALSE, filesInSameTu);
  g_messages = nullptr;
  setScanRecord(nullptr);
  int anonCount = 0, namespaceCount = 0;
  scanAnonymousCounts(anonCount, namespaceCount);

  MemoryStorage s;
  marshalUInt(&s, record.unreplayable);
  marshalBool(&s, record.internalStateRead);
  marshalBool(&s, record.internalStateSet);
  marshalBool(&s, record.internalStateAtEnd);
  marshalBool(&s, record.drawsFigure);
  marshalInt(&s, anonCount - k_anonymousBase);
  marshalInt(&s, namespaceCount - k_namespaceBase);
  marshalInt(&s, fortranEnumCount() - k_fortranEnumBase);
  marshalUInt(&s, static_cast<uint>(record.separateDocModules.size()));
  for (const std::string &m : record.separateDocModules) marshalText(&s, m);
  marshalUInt(&s, static_cast<uint>(record.formulas.size()));
  for (const ScanRecord::FormulaUse &u : record.formulas)
  {
    marshalQCString(&s, u.text);
    marshalQCString(&s, u.file);
    marshalInt(&s, u.line);
  }
  marshalUInt(&s, static_cast<uint>(record.xrefItems.size()));
  for (const ScanRecord::XRefUse &u : record.xrefItems)
  {
    marshalQCString(&s, u.listName);
    marshalQCString(&s, u.itemTitle);
    marshalQCString(&s, u.listTitle);
    marshalQCString(&s, u.text);
    marshalQCString(&s, u.file);
    marshalInt(&s, u.line);
  }
  marshalText(&s, messages);
  marshalUInt(&s, static_cast<uint>(record.cites.size()));
  for (const QCString &c : record.cites) marshalQCString(&s, c);
  marshalUInt(&s, static_cast<uint>(record.namespaceAliases.size()));
  for (const auto &a : record.namespaceAliases)
  {
    marshalQCString(&s, a.first);
    marshalQCString(&s, a.second);
  }
  QList<SectionInfo> sections;
  for (const auto &si : record.sections) sections.append(si.get());
  marshalSectionInfoList(&s, &sections);
  marshalInt(&s, static_cast<int>(fileRoot->lang));
  // documentation, read renumbered as the rest
  marshalUInt(&s, static_cast<uint>(record.separateDocsLeft.size()));
  for (const ScanRecord::SeparateDocLeft &d : record.separateDocsLeft)
  {
    marshalText(&s, d.module);
    marshalText(&s, d.procedure);
    marshalQCString(&s, d.doc.brief);
    marshalQCString(&s, d.doc.briefFile);
    marshalInt(&s, d.doc.briefLine);
    marshalQCString(&s, d.doc.doc);
    marshalQCString(&s, d.doc.docFile);
    marshalInt(&s, d.doc.docLine);
  }
  marshalUInt(&s, static_cast<uint>(record.memberGroups.size()));
  for (const std::unique_ptr<MemberGroupInfo> &g : record.memberGroups)
  {
    marshalQCString(&s, g->header);
    marshalQCString(&s, g->compoundName);
    marshalQCString(&s, g->doc);
    marshalQCString(&s, g->docFile);
    marshalInt(&s, g->docLine);
    marshalItemInfoList(&s, g->m_sli);
  }
  marshalTree(&s, fileRoot);
  delete fileRoot;
  return s.bytes;
}

// A worker that calls exit leaves at once: the exit handlers are the
// parent's, which would remove the run's stores.
void leaveWorker(int, void *) { _exit(1); }

// Takes the files one at a time, in input order, each once its text is
// there; logs each record and tells the parent where it is.
[[noreturn]] void runWorker(Entry *root, size_t worker, int log)
{
  on_exit(leaveWorker, nullptr);
  setMessageCaptureHook(captureMessage);
  pid_t parent = getppid();
  uint64_t logged = 0;
  for (size_t k; (k = g_next->fetch_add(1)) < g_workFiles.size();)
  {
    FileSlot &slot = g_slots[k];
    while (slot.state.load(std::memory_order_acquire) < FileSlot::TextReady)
    {
      if (getppid() != parent) _exit(3); // nobody waits for the record
      waitWhile(slot, FileSlot::Waiting, 50);
    }
    auto start = std::chrono::steady_clock::now();
    InputFile &f = g_files[g_workFiles[k]];
    if (!f.readByWorker)
    {
      if (!readTextBack(f, slot)) _exit(2);
    }
    std::string record = scanForParent(root, f);
    f.text.reset();
    if (!writeAt(log, record.data(), record.size(), logged)) _exit(k_workerLogFailedStatus);
    slot.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    slot.worker = static_cast<uint32_t>(worker);
    slot.logOffset = logged;
    slot.logLength = record.size();
    logged += record.size();
    slot.state.store(FileSlot::Logged, std::memory_order_release);
    wakeWaiting(slot);
  }
  _exit(0);
}

//---------------------------------------------------------------------------
// In the parent

// How much of a worker's log the parent maps to read the records in place
// (where addresses are plenty): a read would copy every record once more,
// on the parse's critical path. Pages past the log's end are never read.
const size_t k_logMapBytes = sizeof(void *) >= 8 ? size_t(1) << 36 : 0;
// The records read are let go from the parent's memory in runs of this
// size: the pages stay the log's, but would count as the parent's.
const size_t k_logReleaseBytes = size_t(4) << 20;

struct Worker
{
  pid_t pid = -1;
  FILE *log = nullptr;
  bool ended = false; // waited for
  const char *map = nullptr; // of the log, or null where it could not be mapped
  size_t released = 0;       // the mapped bytes let go, from the start
  uint64_t written = 0;      // the log's length when last asked
};

// Lets the worker's records read up to `end` go from the parent's memory
// once they make a run.
void releaseLogUpTo(Worker &w, size_t end)
{
  static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  size_t upTo = end / page * page;
  if (w.map == nullptr || upTo < w.released + k_logReleaseBytes) return;
  madvise(const_cast<char *>(w.map) + w.released, upTo - w.released, MADV_DONTNEED);
  w.released = upTo;
}

// Whether the mapped log holds its first `end` bytes: a page past the
// file's end would be no read error but a signal.
bool logHolds(Worker &w, uint64_t end)
{
  if (end > k_logMapBytes) return false;
  if (end <= w.written) return true;
  struct stat st;
  if (fstat(fileno(w.log), &st) != 0) return false;
  w.written = static_cast<uint64_t>(st.st_size);
  return end <= w.written;
}

// The entry store's segment for the records of worker `k`'s log.
uint logSegment(size_t k) { return static_cast<uint>(k) + 1; }

// Gives the entry store the mapping of the worker's log, as far as the
// records read from it reach: the store reads them there, and no copy is
// written. The rest of the mapping goes.
void handLogToStore(Worker &w, uint segment)
{
  static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  if (w.map == nullptr || w.written == 0) return;
  size_t kept = (static_cast<size_t>(w.written) + page - 1) / page * page;
  if (kept < k_logMapBytes) munmap(const_cast<char *>(w.map) + kept, k_logMapBytes - kept);
  g_storage->addSegment(segment, w.map, static_cast<size_t>(w.written), kept);
  w.map = nullptr;
}

void unmapLog(Worker &w)
{
  if (w.map) munmap(const_cast<char *>(w.map), k_logMapBytes);
  w.map = nullptr;
}

[[noreturn]] void failParse(size_t worker, const char *why)
{
  err("a worker process parsing the input files %s (worker %d)\n", why, static_cast<int>(worker) + 1);
  exit(1);
}

// Waits for worker `k` (without blocking unless `block`); a worker that
// failed ends the run. True once it has ended well.
bool workerEnded(std::vector<Worker> &workers, size_t k, bool block)
{
  Worker &w = workers[k];
  if (w.ended || w.pid <= 0) return true;
  int status = 0;
  pid_t r;
  while ((r = waitpid(w.pid, &status, block ? 0 : WNOHANG)) < 0 && errno == EINTR)
  {
  }
  if (r == 0) return false;
  workerReaped(w.pid); // reaped, or gone: its id must not be signalled again
  w.ended = true;
  char why[64];
  if (!describeWorkerEnd(r, status, why, sizeof(why))) return true;
  failParse(k, why);
}

// Waits until the record of work file `k` is logged; a worker that fails
// meanwhile ends the run.
void waitForRecord(std::vector<Worker> &workers, size_t k)
{
  FileSlot &slot = g_slots[k];
  for (uint32_t state; (state = slot.state.load(std::memory_order_acquire)) < FileSlot::Logged;)
  {
    waitWhile(slot, state, 10);
    if (slot.state.load(std::memory_order_acquire) == FileSlot::Logged) break;
    bool allEnded = true;
    for (size_t w = 0; w < workers.size(); w++) allEnded = workerEnded(workers, w, false) && allEnded;
    if (slot.state.load(std::memory_order_acquire) == FileSlot::Logged) break;
    // every worker ended well, and none logged the file
    if (allEnded) failParse(0, "ended without logging a file");
  }
}

// Whether the logs may be mapped: a map reserves no memory, but its whole
// length counts against a limit on the address space, where the parent's
// own memory would then run short. Under such a limit the records are read.
bool logsMayBeMapped()
{
  static const bool mayMap = [] {
    struct rlimit rl;
    return k_logMapBytes > 0 && getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur == RLIM_INFINITY;
  }();
  return mayMap;
}

// Starts one more worker; false when it could not be started.
bool addWorker(std::vector<Worker> &workers, Entry *root)
{
  // Nothing buffered may be written twice, by the parent and a worker.
  flushMessages();
  fflush(stdout);
  Worker w;
  w.log = portable_scratchFile();
  if (w.log) w.pid = forkWorker();
  if (w.pid == 0) runWorker(root, workers.size(), fileno(w.log));
  if (w.pid > 0)
  {
    void *map = logsMayBeMapped() ? mmap(nullptr, k_logMapBytes, PROT_READ, MAP_SHARED | MAP_NORESERVE, fileno(w.log), 0)
                              : MAP_FAILED;
    if (map != MAP_FAILED) w.map = static_cast<const char *>(map);
    workers.push_back(w);
    return true;
  }
  if (w.log) fclose(w.log);
  return false;
}

// Of the `ready` files, the ones no worker has taken: each worker takes
// its next file before the text is there, so a file waits only while
// every worker is busy with an earlier one.
size_t filesWaiting(size_t ready)
{
  size_t taken = g_next->load();
  return ready > taken ? ready - taken : 0;
}

} // namespace

bool anotherScanWorkerPays(size_t waiting, size_t toPreprocess, size_t workers, double scanSeconds,
                           double preprocessSeconds)
{
  if (scanSeconds <= 0 || workers == 0) return true;
  // the last file is scanned once it is preprocessed, however many scan
  return anotherWorkerSavesMoreThan(static_cast<double>(waiting + toPreprocess) * scanSeconds,
                                    static_cast<double>(toPreprocess) * preprocessSeconds + scanSeconds, workers,
                                    scanSeconds);
}

namespace
{

// The renumbering of the file being added, for the texts read back.
bool renumberRead(const void *renumbering, const char *text, size_t len, std::string &out)
{
  return renumberScanText(*static_cast<const ScanRenumbering *>(renumbering), text, len, out);
}

struct FileLog
{
  const char *text = nullptr;
  size_t length = 0;
  size_t worker = 0;
  // Where the log is read in place: its mapping, which the entry store
  // reads the records from as its segment `segment` (0 for none).
  const char *logStart = nullptr;
  uint segment = 0;
};

// One buffer for the logs read back, file after file: a fresh one per file
// would cost the parent, whose work is the parse's critical path, a page
// fault per page of every log. It is read over at once (a string would
// first fill it with zeros).
class LogBuffer
{
public:
  char *reserve(size_t n)
  {
    if (n > m_capacity || !m_bytes) // never null, as a storage over nothing reads as unbounded
    {
      m_capacity = std::max({n, 2 * m_capacity, size_t(4096)});
      m_bytes.reset(new char[m_capacity]);
    }
    return m_bytes.get();
  }

private:
  std::unique_ptr<char[]> m_bytes;
  size_t m_capacity = 0;
};

enum class Replay { Done, ScanHere, Broken };

// The id one process gives for the worker's id `v` of the range starting
// at `base`; `v` itself when it is not of it.
int renumberedId(int v, int base, const int *ids, size_t count)
{
  long long k = static_cast<long long>(v) - base;
  return k >= 0 && k < static_cast<long long>(count) ? ids[k] : v;
}

// The cross-reference item ids of `sli`.
void renumberItemIds(QList<ListItemInfo> *sli, const ScanRenumbering &r)
{
  if (sli == nullptr) return;
  QListIterator<ListItemInfo> it(*sli);
  for (ListItemInfo *lii; (lii = it.current()); ++it)
    lii->itemId = renumberedId(lii->itemId, k_xrefBase, r.xrefIds, r.xrefCount);
}

// The member groups a file opened (read with the renumbering in force).
bool readMemberGroups(MemoryStorage &s, const ScanRenumbering &r, std::vector<std::unique_ptr<MemberGroupInfo>> &groups)
{
  uint count = unmarshalUInt(&s);
  if (s.failed() || count >= MAX_LIST_COUNT) return false;
  for (uint i = 0; i < count && !s.failed(); i++)
  {
    std::unique_ptr<MemberGroupInfo> g(new MemberGroupInfo);
    g->header = unmarshalQCString(&s);
    g->compoundName = unmarshalQCString(&s);
    g->doc = unmarshalQCString(&s);
    g->docFile = unmarshalQCString(&s);
    g->docLine = unmarshalInt(&s);
    g->m_sli = unmarshalItemInfoList(&s);
    renumberItemIds(g->m_sli, r);
    groups.push_back(std::move(g));
  }
  return !s.failed();
}

// What the texts of a file's log say before the entries: read with the
// renumbering in force.
bool readRenumbered(MemoryStorage &s, std::string &messages, std::vector<QCString> &cites,
                    std::vector<std::pair<QCString, QCString>> &aliases, QList<SectionInfo> *&sections,
                    SrcLangExt &lang, std::vector<ScanRecord::SeparateDocLeft> &docsLeft)
{
  if (!unmarshalText(s, messages)) return false;
  uint citeCount = unmarshalUInt(&s);
  if (s.failed() || citeCount >= MAX_LIST_COUNT) return false;
  cites.resize(citeCount);
  for (QCString &c : cites) c = unmarshalQCString(&s);
  uint aliasCount = unmarshalUInt(&s);
  if (s.failed() || aliasCount >= MAX_LIST_COUNT) return false;
  aliases.resize(aliasCount);
  for (auto &a : aliases)
  {
    a.first = unmarshalQCString(&s);
    a.second = unmarshalQCString(&s);
  }
  sections = unmarshalSectionInfoList(&s);
  lang = static_cast<SrcLangExt>(unmarshalInt(&s));
  uint docCount = unmarshalUInt(&s);
  if (s.failed() || docCount >= MAX_LIST_COUNT) return false;
  docsLeft.resize(docCount);
  for (ScanRecord::SeparateDocLeft &d : docsLeft)
  {
    if (!unmarshalText(s, d.module) || !unmarshalText(s, d.procedure)) return false;
    d.doc.brief = unmarshalQCString(&s);
    d.doc.briefFile = unmarshalQCString(&s);
    d.doc.briefLine = unmarshalInt(&s);
    d.doc.doc = unmarshalQCString(&s);
    d.doc.docFile = unmarshalQCString(&s);
    d.doc.docLine = unmarshalInt(&s);
  }
  return !s.failed();
}

// Adds the entries of a file's log below `parent`, as createNavigationIndex
// adds a scanned tree: each record is read by the entry store where the
// worker logged it (or written to it as marshaled, where the log is not
// mapped), or read and written again renumbered.
bool addTree(MemoryStorage &s, EntryNav *parent, FileDef *fd, const ScanRenumbering &r, const FileLog &log)
{
  uint n = unmarshalUInt(&s);
  if (s.failed() || n >= MAX_LIST_COUNT) return false;
  for (uint i = 0; i < n; i++)
  {
    bool renumber = unmarshalBool(&s);
    SrcLangExt lang = static_cast<SrcLangExt>(unmarshalInt(&s));
    bool namesGroup = unmarshalBool(&s);
    uint length = unmarshalUInt(&s);
    const char *bytes = s.failed() ? nullptr : s.readInPlace(length);
    if (bytes == nullptr) return false;
    MemoryStorage record(bytes, length);
    EntryNav *nav;
    if (renumber)
    {
      record.setTextRewrite(renumberRead, &r);
      std::unique_ptr<Entry> e(unmarshalEntry(&record));
      record.setTextRewrite(nullptr, nullptr);
      if (!e) return false;
      renumberItemIds(e->sli, r);
      e->mGrpId = renumberedId(e->mGrpId, k_memberGroupBase, r.memberGroupIds, r.memberGroupCount);
      nav = new EntryNav(parent, e.get());
      parent->addChild(nav);
      nav->setFileDef(fd);
      nav->saveEntry(e.get(), g_storage);
    }
    else
    {
      unmarshalUInt(&record); // the record marker
      QCString name = unmarshalQCString(&record);
      QCString type = unmarshalQCString(&record);
      int section = unmarshalInt(&record);
      if (record.failed()) return false;
      nav = new EntryNav(parent, section, std::move(type), std::move(name), lang, namesGroup);
      parent->addChild(nav);
      nav->setFileDef(fd);
      if (log.segment)
        nav->setRecordOffset(FileStorage::segmentOffset(log.segment, bytes - log.logStart));
      else
        nav->saveRecord(bytes, length, g_storage);
    }
    if (!addTree(s, nav, fd, r, log)) return false;
  }
  return true;
}

// Adds what file `f`'s log says, as if this process had scanned it; or
// says that this process must scan it (having changed nothing).
Replay replayFile(Entry *root, EntryNav *rootNav, const InputFile &f, const FileLog &log)
{
  MemoryStorage s(log.text, log.length);
  unsigned unreplayable = unmarshalUInt(&s);
  bool internalRead = unmarshalBool(&s);
  bool internalSet = unmarshalBool(&s);
  bool internalAtEnd = unmarshalBool(&s);
  bool drawsFigure = unmarshalBool(&s);
  int anonUsed = unmarshalInt(&s);
  int namespaceUsed = unmarshalInt(&s);
  int enumsUsed = unmarshalInt(&s);
  uint moduleCount = unmarshalUInt(&s);
  if (s.failed() || moduleCount >= MAX_LIST_COUNT) return Replay::Broken;
  // A module the file reads takes the documentation of its separate
  // procedures that earlier files left waiting: this process has it.
  bool docsWaiting = false;
  std::string module;
  for (uint i = 0; i < moduleCount; i++)
  {
    if (!unmarshalText(s, module)) return Replay::Broken;
    docsWaiting = docsWaiting || fortranDocsPendingFor(module);
  }
  uint formulaCount = unmarshalUInt(&s);
  if (s.failed() || formulaCount >= MAX_LIST_COUNT || anonUsed < 0 || namespaceUsed < 0 || enumsUsed < 0)
    return Replay::Broken;
  if (unreplayable != 0 || docsWaiting) return Replay::ScanHere;
  // The warning about an \endinternal without \internal depends on the
  // state earlier files left.
  if (internalRead && internalDocsOpen()) return Replay::ScanHere;

  int anonStart = 0, namespaceNumber = 0;
  scanAnonymousCounts(anonStart, namespaceNumber);
  int enumStart = fortranEnumCount();
  std::vector<int> ids;
  for (uint i = 0; i < formulaCount && !s.failed(); i++)
  {
    QCString text = unmarshalQCString(&s);
    QCString file = unmarshalQCString(&s);
    int line = unmarshalInt(&s);
    if (!s.failed()) ids.push_back(registerFormula(text, file, line));
  }
  if (s.failed()) return Replay::Broken;
  ScanRenumbering r;
  r.anonStart = anonStart;
  r.anonUsed = anonUsed;
  r.namespaceNumber = namespaceNumber;
  r.namespaceUsed = namespaceUsed > 0;
  r.enumStart = enumStart;
  r.enumUsed = enumsUsed;
  r.formulaIds = ids.data();
  r.formulaCount = ids.size();

  // The items' texts are read renumbered already; then their ids are known.
  s.setTextRewrite(renumberRead, &r);
  std::vector<int> xrefIds;
  uint xrefCount = unmarshalUInt(&s);
  for (uint i = 0; i < xrefCount && !s.failed() && xrefCount < MAX_LIST_COUNT; i++)
  {
    QCString listName = unmarshalQCString(&s);
    QCString itemTitle = unmarshalQCString(&s);
    QCString listTitle = unmarshalQCString(&s);
    QCString text = unmarshalQCString(&s);
    QCString file = unmarshalQCString(&s);
    int line = unmarshalInt(&s);
    if (!s.failed()) xrefIds.push_back(registerXRefItem(listName, itemTitle, listTitle, text, file, line));
  }
  r.xrefIds = xrefIds.data();
  r.xrefCount = xrefIds.size();

  std::string messages;
  std::vector<QCString> cites;
  std::vector<std::pair<QCString, QCString>> aliases;
  QList<SectionInfo> *sections = nullptr;
  SrcLangExt lang = SrcLangExt_Unknown;
  std::vector<ScanRecord::SeparateDocLeft> docsLeft;
  std::vector<std::unique_ptr<MemberGroupInfo>> groups;
  bool read = xrefCount < MAX_LIST_COUNT && readRenumbered(s, messages, cites, aliases, sections, lang, docsLeft) &&
              readMemberGroups(s, r, groups);
  s.setTextRewrite(nullptr, nullptr);
  std::unique_ptr<QList<SectionInfo>> ownedSections(sections);
  if (!read || !printMessages(messages, &r)) return Replay::Broken;
  root->lang = lang;
  if (sections)
  {
    sections->setAutoDelete(FALSE);
    if (Lumenta::sectionDict == 0) Lumenta::sectionDict = new SectionDict(257);
    QListIterator<SectionInfo> it(*sections);
    for (SectionInfo *si; (si = it.current()); ++it) Lumenta::sectionDict->append(si->label, si);
  }
  if (!cites.empty() && Lumenta::citeDict == 0) Lumenta::citeDict = new CiteDict(257);
  for (const QCString &c : cites) Lumenta::citeDict->insert(c);
  for (const auto &a : aliases) Lumenta::namespaceAliasDict.insert(a.first, new QCString(a.second));
  if (drawsFigure) noteDocumentationFigure();
  if (internalSet) setInternalDocsOpen(internalAtEnd);
  scanSetAnonymousCounts(anonStart + anonUsed, namespaceNumber + namespaceUsed);
  fortranSetEnumCount(enumStart + enumsUsed);
  for (const ScanRecord::SeparateDocLeft &d : docsLeft) fortranAddPendingDoc(d.module, d.procedure, d.doc);
  // Filed in the order opened, each under the id one process gives it; an
  // entry's group is numbered as the file's first group of its key.
  std::vector<int> groupIds;
  for (std::unique_ptr<MemberGroupInfo> &g : groups) groupIds.push_back(registerMemberGroup(g.release()));
  r.memberGroupIds = groupIds.data();
  r.memberGroupCount = groupIds.size();
  if (!addTree(s, rootNav, f.fd, r, log) || !s.atEnd()) return Replay::Broken;
  return Replay::Done;
}

// The page workers' count; a LUMENTA_JOBS that is no number means one
// process here too, and is reported where the pages are written, as before.
int parseWorkerCount()
{
  const char *jobs = portable_getenv("LUMENTA_JOBS");
  if (jobs && *jobs)
  {
    char *end = nullptr;
    long n = strtol(jobs, &end, 10);
    if (*end != '\0' || n < 1) return 1;
  }
  return pageWorkerCount();
}

bool workersWanted(size_t workFiles)
{
  if (parseWorkerCount() <= 1 || workFiles < 2) return false;
  // Debug output of the scanners goes straight to the streams.
  const Debug::DebugMask noisy[] = {Debug::FindMembers, Debug::Functions,   Debug::Variables,   Debug::Preprocessor,
                                    Debug::Classes,     Debug::CommentCnv,  Debug::CommentScan, Debug::PrintTree,
                                    Debug::Markdown,    Debug::FilterOutput};
  for (Debug::DebugMask m : noisy)
    if (Debug::isFlagSet(m)) return false;
  return true;
}

void collectFiles()
{
  g_files.clear();
  g_workFiles.clear();
  for (const char *s = g_inputFiles.first(); s; s = g_inputFiles.next())
  {
    InputFile f;
    f.name = s;
    f.parser = getParserForFile(f.name);
    f.fd = inputFileDef(f.name);
    f.scannedByWorker = dynamic_cast<CLanguageScanner *>(f.parser) != nullptr ||
                        dynamic_cast<FortranLanguageScanner *>(f.parser) != nullptr ||
                        dynamic_cast<PythonLanguageScanner *>(f.parser) != nullptr ||
                        dynamic_cast<TclLanguageScanner *>(f.parser) != nullptr;
    f.readByWorker =
        f.scannedByWorker && !fileIsPreprocessed(f.parser, f.name) && getFileFilter(f.name, FALSE).isEmpty();
    if (f.scannedByWorker) g_workFiles.push_back(g_files.size());
    g_files.push_back(std::move(f));
  }
}

// Reads or preprocesses a file the workers scan, keeping its messages.
// With `into`, the text goes there and not to the file's own.
void readWorkFile(InputFile &f, BufStr *into)
{
  g_messages = &f.messages;
  setMessageCaptureHook(captureMessage);
  f.parser->startTranslationUnit(f.name);
  if (into)
  {
    into->clear();
    readFileText(f.parser, f.name, *into);
  }
  else
  {
    readText(f);
  }
  setMessageCaptureHook(nullptr);
  g_messages = nullptr;
}

} // namespace

namespace
{

// The value of the ten digits at `d`, or -1 when there are fewer.
long long tenDigits(const char *d, const char *end)
{
  if (end - d < 10) return -1;
  long long v = 0;
  for (const char *q = d; q < d + 10; q++)
  {
    if (*q < '0' || *q > '9') return -1;
    v = v * 10 + (*q - '0');
  }
  return v;
}

// The number one process gives for the worker's number `v` of the range
// starting at `base`, or -1 when `v` is not of it.
long long mapped(long long v, int base, const int *ids, size_t count)
{
  return v >= base && v < base + static_cast<long long>(count) ? ids[v - base] : -1;
}

// The text replacing the worker's number `v`; empty when it is none the
// file handed out.
std::string renumbered(const ScanRenumbering &r, long long v)
{
  if (v >= k_anonymousBase && v < static_cast<long long>(k_anonymousBase) + r.anonUsed)
    return std::to_string(r.anonStart + (v - k_anonymousBase));
  if (v >= k_fortranEnumBase && v < static_cast<long long>(k_fortranEnumBase) + r.enumUsed)
    return std::to_string(r.enumStart + (v - k_fortranEnumBase));
  if (v == k_namespaceBase && r.namespaceUsed) return std::to_string(r.namespaceNumber);
  long long to = mapped(v, k_formulaBase, r.formulaIds, r.formulaCount);
  if (to < 0) to = mapped(v, k_xrefBase, r.xrefIds, r.xrefCount);
  if (to >= 0) return std::to_string(to);
  // an item's anchor is padded as one process pads it
  to = mapped(v, k_xrefAnchorBase, r.xrefIds, r.xrefCount);
  if (to < 0) return std::string();
  char digits[32];
  snprintf(digits, sizeof(digits), "%06lld", to);
  return digits;
}

} // namespace

bool renumberScanText(const ScanRenumbering &r, const char *text, size_t len, std::string &out)
{
  if (len == 0) return false;
  const char *end = text + len;
  const char *copied = text;
  bool changed = false;
  for (const char *p = text;
       (p = static_cast<const char *>(memchr(p, k_provisionalMark, static_cast<size_t>(end - p))));)
  {
    std::string to = renumbered(r, tenDigits(p + 1, end));
    if (to.empty())
    {
      p++;
      continue;
    }
    if (!changed) out.clear();
    changed = true;
    out.append(copied, static_cast<size_t>(p - copied));
    out += to;
    copied = p + 11;
    p = copied;
  }
  if (changed) out.append(copied, static_cast<size_t>(end - copied));
  return changed;
}

bool parseFilesInWorkers(Entry *root, EntryNav *rootNav)
{
  collectFiles();
  if (!workersWanted(g_workFiles.size()))
  {
    g_files.clear();
    g_workFiles.clear();
    return false;
  }
  auto start = std::chrono::steady_clock::now();
  size_t n = static_cast<size_t>(parseWorkerCount());
  if (n > g_workFiles.size()) n = g_workFiles.size();
  const size_t slotsAt = 64; // past the counter, aligned for the slots
  size_t sharedBytes = slotsAt + g_workFiles.size() * sizeof(FileSlot);
  void *shared = mmap(nullptr, sharedBytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  FILE *textFile = shared != MAP_FAILED ? portable_scratchFile() : nullptr;
  std::vector<Worker> workers;
  if (textFile)
  {
    g_next = new (shared) std::atomic<size_t>(0);
    g_slots = reinterpret_cast<FileSlot *>(static_cast<char *>(shared) + slotsAt);
    for (size_t k = 0; k < g_workFiles.size(); k++)
    {
      new (&g_slots[k]) FileSlot{};
      if (g_files[g_workFiles[k]].readByWorker) g_slots[k].state.store(FileSlot::TextReady);
    }
    g_textFile = fileno(textFile);
    // Half the workers are started before the first file is preprocessed:
    // the pages of a worker started later are the parent's until either
    // writes, and the parent, whose time is the parse's, would then copy
    // each page it writes to once for every such worker. Where the scans
    // are slower than one process preprocesses, more follow as below.
    while (workers.size() < (n + 1) / 2 && addWorker(workers, root))
    {
    }
  }
  // Without processes to spare, every file is scanned here.
  bool inWorkers = !workers.empty();
  // The files whose text the workers may take: those they read, and those
  // preprocessed so far.
  size_t ready = 0;
  for (size_t k : g_workFiles) ready += g_files[k].readByWorker ? 1 : 0;
  const size_t readAtStart = ready;
  // The scans timed so far, of the files added.
  double scanSeconds = 0;
  size_t scansTimed = 0;
  auto preprocessStart = std::chrono::steady_clock::now();
  // Another worker is started while more than two files per worker wait,
  // all of them busy, and one more would end the scans sooner at the pace
  // of the scans and of the preprocessing so far: one process
  // preprocesses, and where that is slower than the scans, fewer workers
  // keep up (each costs its fork, the pages it fills as it starts, and the
  // memory the others share).
  bool forking = inWorkers;
  auto moreWorkers = [&]() {
    while (forking && workers.size() < n && filesWaiting(ready) > 2 * workers.size())
    {
      size_t preprocessed = ready - readAtStart;
      double preprocessing =
          preprocessed == 0 ? 0
                            : std::chrono::duration<double>(std::chrono::steady_clock::now() - preprocessStart).count() /
                                  static_cast<double>(preprocessed);
      if (!anotherScanWorkerPays(filesWaiting(ready), g_workFiles.size() - ready, workers.size(),
                                 scansTimed ? scanSeconds / static_cast<double>(scansTimed) : 0, preprocessing))
        break;
      forking = addWorker(workers, root);
    }
  };
  moreWorkers();

  uint64_t textEnd = 0;
  int scannedHere = 0;
  size_t merged = 0;    // the files added so far
  size_t workIndex = 0; // the next of g_workFiles to preprocess
  std::vector<size_t> workIndexOf(g_files.size(), 0);
  LogBuffer logBuffer;
  // The text of each file handed to the workers, which is kept only in the
  // text file: one buffer serves them all, as a fresh one would cost a page
  // fault per page of every text.
  BufStr handedText(1 << 16);
  for (size_t k = 0; k < g_workFiles.size(); k++) workIndexOf[g_workFiles[k]] = k;
  // Adds the files in input order while their records are there (all of
  // them with `block`).
  auto addFiles = [&](bool block) {
    for (; merged < g_files.size(); merged++)
    {
      InputFile &f = g_files[merged];
      QStrList filesInSameTu;
      if (!f.scannedByWorker)
      {
        if (f.parser) f.parser->startTranslationUnit(f.name);
        parseFile(f.parser, root, rootNav, f.fd, f.name, FALSE, filesInSameTu);
        continue;
      }
      size_t k = workIndexOf[merged];
      if (k >= workIndex) return; // not preprocessed yet
      FileLog log;
      size_t mappedEnd = 0; // of the record read in place
      Replay done = Replay::ScanHere;
      if (inWorkers)
      {
        FileSlot &slot = g_slots[k];
        if (!block && slot.state.load(std::memory_order_acquire) < FileSlot::Logged) return;
        waitForRecord(workers, k);
        scanSeconds += slot.seconds;
        scansTimed++;
        log.worker = slot.worker;
        log.length = slot.logLength;
        if (slot.worker >= workers.size()) failParse(0, "left a log that cannot be read");
        Worker &w = workers[slot.worker];
        if (w.map && logHolds(w, slot.logOffset + log.length))
        {
          log.text = w.map + slot.logOffset;
          log.logStart = w.map;
          log.segment = logSegment(slot.worker);
          mappedEnd = slot.logOffset + log.length;
        }
        else
        {
          char *bytes = logBuffer.reserve(log.length);
          log.text = bytes;
          if (!readAt(fileno(w.log), bytes, log.length, slot.logOffset))
            failParse(slot.worker, "left a log that cannot be read");
        }
      }
      printMessages(f.messages, nullptr);
      if (inWorkers) done = replayFile(root, rootNav, f, log);
      if (done == Replay::Broken) failParse(log.worker, "left a log that cannot be read");
      if (mappedEnd) releaseLogUpTo(workers[log.worker], mappedEnd);
      if (done == Replay::ScanHere)
      {
        scannedHere++;
        // what the worker's reading said is not printed
        if (!f.text && (f.readByWorker || !inWorkers))
          readText(f);
        else if (!f.text && !readTextBack(f, g_slots[k]))
        {
          err("Failed to read temporary file for the worker processes parsing the input files\n");
          exit(1);
        }
        scanFileText(f.parser, root, f.name, *f.text, FALSE, filesInSameTu);
        root->createNavigationIndex(rootNav, g_storage, f.fd);
      }
      f.text.reset();
    }
  };
  // The preprocessor's state carries from file to file: the files are
  // preprocessed here, in input order, each handed to the workers at once.
  for (size_t i = 0; i < g_files.size(); i++)
  {
    InputFile &f = g_files[i];
    if (!f.scannedByWorker)
    {
      // Another front end's file that is preprocessed takes its turn
      // before the files after it are preprocessed.
      if (fileIsPreprocessed(f.parser, f.name)) addFiles(true);
      continue;
    }
    if (inWorkers && f.readByWorker)
      f.parser->startTranslationUnit(f.name);
    else
      readWorkFile(f, inWorkers ? &handedText : nullptr);
    if (inWorkers && !f.readByWorker)
    {
      FileSlot &slot = g_slots[workIndex];
      slot.textOffset = textEnd;
      slot.textLength = handedText.curPos();
      if (!writeAt(g_textFile, handedText.data(), handedText.curPos(), textEnd))
      {
        err("Failed to write temporary file for the worker processes parsing the input files\n");
        exit(1);
      }
      textEnd += handedText.curPos();
      slot.state.store(FileSlot::TextReady, std::memory_order_release);
      wakeWaiting(slot);
      ready++;
    }
    workIndex++;
    moreWorkers();
    addFiles(false);
  }
  Debug::print(Debug::Workers, 0, "parse: %d of %d files preprocessed for %d workers (%.3f s)\n",
               static_cast<int>(g_workFiles.size()), static_cast<int>(g_files.size()), static_cast<int>(workers.size()),
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  addFiles(true);
  for (size_t k = 0; k < workers.size(); k++) workerEnded(workers, k, true);
  Debug::print(Debug::Workers, 0, "parse: %d of %d files scanned by the workers, %d here (%.3f s)\n",
               static_cast<int>(g_workFiles.size()) - scannedHere, static_cast<int>(g_workFiles.size()), scannedHere,
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  for (size_t k = 0; k < workers.size(); k++)
  {
    Worker &w = workers[k];
    handLogToStore(w, logSegment(k));
    unmapLog(w);
    if (w.log) fclose(w.log);
  }
  if (textFile) fclose(textFile);
  if (shared != MAP_FAILED) munmap(shared, sharedBytes);
  g_next = nullptr;
  g_slots = nullptr;
  g_textFile = -1;
  g_files.clear();
  g_workFiles.clear();
  return true;
}
