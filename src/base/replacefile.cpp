#include "base/replacefile.h"

#include <errno.h>
#include <stdlib.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#ifdef __linux__
#include <linux/futex.h>
#endif
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#if __has_include(<stdio_ext.h>)
#include <stdio_ext.h>
#define REPLACEFILE_UNLOCKED_STREAM 1
#endif

#include <dirent.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <new>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/portable.h"

namespace
{

// Names already tried by this process; with the process id they make a
// fresh name on the first attempt unless a crashed run left one behind.
std::atomic<unsigned> g_tempCounter(0);
std::atomic<bool> g_anyFailed(false);

const char *const k_stdoutName = "<standard output>";

// The writers alive in this process. A run that ends with exit() while a
// file is being written (a page that must not be replaced, say) would leave
// that file's temporary beside the output; the exit handler removes it.
struct LiveWriters
{
  std::mutex lock;
  std::set<ReplaceFile *> writers;
};

LiveWriters &liveWriters()
{
  static LiveWriters live;
  return live;
}

// The temporaries being written, for a stop in signal context (a stop
// signal, a failed allocation), where the writers' set and its lock cannot
// be used: fixed slots, each holding its name before it is marked live. A
// forked worker starts with none of its parent's. The states sit apart
// from the names, so that a worker forgetting them touches one page rather
// than every slot's.
enum TempSlotState { SlotFree, SlotFilling, SlotLive };
const int k_tempSlots = 256;
std::atomic<int> g_tempSlotState[k_tempSlots];
char g_tempSlotName[k_tempSlots][PATH_MAX];
// Set by a stop before it removes the temporaries: a thread that makes one
// after that removes it at once, since the process is ending.
std::atomic<bool> g_stopping(false);

// The files a stop removes besides the temporaries (removeAtStop): names
// appended to chunks that are never freed, each chunk's length published
// once the name in front of it is whole, so a handler reads only whole
// names and never takes the lock.
struct StopChunk
{
  static const size_t k_size = 1 << 16;
  std::atomic<size_t> used{0};
  std::atomic<StopChunk *> next{nullptr};
  size_t base = 0; // the bytes noted in the chunks before it
  char text[k_size];
};
std::atomic<StopChunk *> g_stopFirst{nullptr};
StopChunk *g_stopLast = nullptr;
std::mutex g_stopLock;
// A forked worker removes only what it noted itself.
size_t g_stopInherited = 0;

void removeNotedFiles()
{
  for (StopChunk *c = g_stopFirst.load(); c; c = c->next.load())
  {
    size_t used = c->used.load();
    for (size_t at = 0; at < used; at += strlen(c->text + at) + 1)
      if (c->base + at >= g_stopInherited) unlink(c->text + at);
  }
}

// The work folders a stop removes (noteWorkFolder): few at a time, so
// fixed slots as for the temporaries.
const int k_folderSlots = 8;
std::atomic<int> g_folderSlotState[k_folderSlots];
char g_folderSlotName[k_folderSlots][PATH_MAX];

// Empties the folder open as `dir`, sub-folders a few levels deep
// included, with system calls only: it runs in signal handlers. Entries
// removed while the folder is read may make a pass miss others, so it
// reads again until a pass finds nothing to remove.
void removeFolderEntries(int dir, int depth)
{
  struct Entry
  {
    uint64_t ino;
    int64_t off;
    unsigned short reclen;
    unsigned char type;
    char name[1];
  };
  alignas(8) char buf[4096];
  for (int pass = 0; pass < 4; pass++)
  {
    bool removed = false;
    lseek(dir, 0, SEEK_SET);
    for (;;)
    {
      long n = syscall(SYS_getdents64, dir, buf, sizeof(buf));
      if (n <= 0) break;
      for (long at = 0; at < n;)
      {
        const Entry *e = reinterpret_cast<const Entry *>(buf + at);
        at += e->reclen;
        const char *name = e->name;
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) continue;
        if (unlinkat(dir, name, 0) == 0)
        {
          removed = true;
          continue;
        }
        if (depth >= 4) continue;
        int sub = openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) continue;
        removeFolderEntries(sub, depth + 1);
        close(sub);
        if (unlinkat(dir, name, AT_REMOVEDIR) == 0) removed = true;
      }
    }
    if (!removed) break;
  }
}

void forgetInheritedTemps()
{
  g_stopInherited = g_stopLast ? g_stopLast->base + g_stopLast->used.load() : 0;
  // Reading first: a write would copy the page the fork shares with the parent.
  for (std::atomic<int> &state : g_tempSlotState)
    if (state.load(std::memory_order_relaxed) != SlotFree) state.store(SlotFree);
  for (std::atomic<int> &state : g_folderSlotState)
    if (state.load(std::memory_order_relaxed) != SlotFree) state.store(SlotFree);
}

void forgetInheritedTempsInWorkers()
{
  static std::once_flag forkHandler;
  std::call_once(forkHandler, [] { pthread_atfork(nullptr, nullptr, forgetInheritedTemps); });
}

int claimTempSlot(const QCString &name)
{
  forgetInheritedTempsInWorkers();
  if (name.length() >= PATH_MAX) return -1;
  for (int i = 0; i < k_tempSlots; i++)
  {
    int expected = SlotFree;
    if (g_tempSlotState[i].load(std::memory_order_relaxed) != SlotFree) continue;
    if (!g_tempSlotState[i].compare_exchange_strong(expected, SlotFilling)) continue;
    memcpy(g_tempSlotName[i], name.data(), name.length() + 1);
    g_tempSlotState[i].store(SlotLive);
    return i;
  }
  return -1; // more files open at once than slots: the exit handler still has it
}

void releaseTempSlot(int &slot)
{
  if (slot >= 0) g_tempSlotState[slot].store(SlotFree);
  slot = -1;
}

// The process id in temporary names, asked of the system once per process
// rather than once per file; a forked worker asks again.
std::atomic<unsigned> g_pid(0);

unsigned processId()
{
  static std::once_flag forkHandler;
  std::call_once(forkHandler, [] { pthread_atfork(nullptr, nullptr, [] { g_pid = 0; }); });
  unsigned pid = g_pid;
  if (pid == 0) g_pid = pid = portable_pid();
  return pid;
}

// A hidden name beside `name`, in the same directory so that the final
// rename never crosses a file system.
QCString tempNameFor(const QCString &name)
{
  int slash = name.findRev('/');
  QCString dir = slash >= 0 ? name.left(slash + 1) : QCString("");
  QCString base = slash >= 0 ? name.mid(slash + 1) : name;
  QCString n;
  n.sprintf("%u.%u", processId(), g_tempCounter++);
  return dir + "." + base + "." + n + ".tmp";
}

// Calls `make` with fresh names until one is free; `make` fails with EEXIST
// for a name that is taken. The name made is left in `result`. Returns 0 or
// the errno of the last attempt.
template <class Make>
int makeFreshName(const QCString &name, QCString &result, Make make)
{
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; attempt++)
  {
    result = tempNameFor(name);
    if (make(result)) return 0;
    error = errno;
  }
  result.resize(0);
  return error;
}

// makeFreshName for a temporary a stop must find: the name is published in
// `slot` before the file exists, since a stop signal is taken as the call
// that makes it returns, and must find what it made.
template <class Make>
int makeNotedTempName(const QCString &name, QCString &result, int &slot, Make make)
{
  return makeFreshName(name, result, [&slot, &make](const QCString &t) {
    slot = claimTempSlot(t);
    bool made = make(t);
    int error = errno;
    if (!made)
      releaseTempSlot(slot);
    else if (g_stopping.load())
      unlink(t.data());
    errno = error;
    return made;
  });
}

// A file of a new name is written unnamed in its folder and given its name
// once whole, in one link: a named temporary renamed into place changes the
// folder twice, and workers writing pages into one folder wait on its lock
// for each change. An unnamed file also leaves nothing behind however the
// process ends. Where the system makes none, or /proc is not there to link
// one by, the temporaries are named.
bool g_unnamedOff = false;

bool unnamedTemporaries()
{
  static const bool procThere = access("/proc/self/fd", X_OK) == 0;
  return procThere && !g_unnamedOff;
}

// Whether the system links an open file by its descriptor alone (newer
// systems do for the file's opener, older ones only for the privileged):
// asked by the first link of the process, whose answer a worker inherits.
enum { LinkByDescriptorUnknown, LinkByDescriptor, LinkThroughProc };
std::atomic<int> g_linkByDescriptor(LinkByDescriptorUnknown);

// Gives the unnamed file open as `fd` the name `name`; fails with EEXIST
// where anything stands there (a link there is not followed). By the
// descriptor where the system allows it: the path through /proc is looked
// up name by name in each link, which costs as much as the link itself.
bool linkUnnamed(int fd, const char *name)
{
#ifdef AT_EMPTY_PATH
  int how = g_linkByDescriptor.load(std::memory_order_relaxed);
  if (how != LinkThroughProc)
  {
    if (linkat(fd, "", AT_FDCWD, name, AT_EMPTY_PATH) == 0)
    {
      if (how == LinkByDescriptorUnknown) g_linkByDescriptor.store(LinkByDescriptor);
      return true;
    }
    // Refused for want of privilege (ENOENT from older systems), or a
    // failure of the name that the path through /proc meets as well.
    if (how == LinkByDescriptor || (errno != ENOENT && errno != EPERM)) return false;
  }
#endif
  char path[32];
  snprintf(path, sizeof(path), "/proc/self/fd/%d", fd);
  bool linked = linkat(AT_FDCWD, path, AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0;
  if (linked) g_linkByDescriptor.store(LinkThroughProc);
  return linked;
}

#ifdef O_TMPFILE
int openUnnamedIn(const QCString &dir) { return ::open(dir.data(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0644); }

// Whether an unnamed file can be given a name: a system may make them and
// still refuse the link. Asked once a process (workers inherit the answer),
// of a file of its own, by a name given and taken back beside `name`: a
// file that had a name cannot be linked again once it has none.
bool linkable(const QCString &dir, const QCString &name)
{
  static int answer = -1;
  if (answer >= 0) return answer == 1;
  int fd = openUnnamedIn(dir);
  if (fd < 0) return false; // none here; another folder may have them
  QCString probe;
  int slot = -1;
  answer = makeNotedTempName(name, probe, slot, [fd](const QCString &t) { return linkUnnamed(fd, t.data()); }) == 0;
  if (answer == 1) unlink(probe.data());
  releaseTempSlot(slot);
  ::close(fd);
  return answer == 1;
}
#endif

// An unnamed file in the folder of `name`, or -1.
int openUnnamedTemp(const QCString &name)
{
#ifdef O_TMPFILE
  if (!unnamedTemporaries()) return -1;
  int slash = name.findRev('/');
  QCString dir = slash > 0 ? name.left(slash) : slash == 0 ? QCString("/") : QCString(".");
  return linkable(dir, name) ? openUnnamedIn(dir) : -1;
#else
  (void)name;
  return -1;
#endif
}

// File systems (or protected-link settings) that refuse a second name for a file.
bool linkUnsupported(int error)
{
  return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS || error == EMLINK;
}

// The names each folder held when this process first wrote into it (a
// worker inherits its parent's). Asking the file system whether a name
// that is not there stands in a folder takes the folder's lock while it
// searches, and workers linking pages into the folder wait for it; a name
// the folder did not hold is taken as new, and what came to stand there
// since is found when the link fails, as a name taken while writing is.
struct FolderNames
{
  bool listed = false; // false: the folder could not be read, every name is looked up
  std::unordered_set<std::string> names;
};

std::mutex g_folderLock;
std::unordered_map<std::string, FolderNames> g_folders;

FolderNames listFolder(const std::string &dir)
{
  FolderNames folder;
  DIR *d = opendir(dir.c_str());
  if (d == nullptr) return folder;
  while (struct dirent *e = readdir(d)) folder.names.insert(e->d_name);
  closedir(d);
  folder.listed = true;
  return folder;
}

// Whether the folder of `name` did not hold it when listed, nor was it
// written by this process since: a page written twice in a run is looked
// up the second time, so that the text held for it can leave an unchanged
// file as it is.
bool unlistedName(const QCString &name)
{
  const char *n = name.data();
  const char *slash = strrchr(n, '/');
  std::string dir = slash == nullptr ? std::string(".") : slash == n ? std::string("/") : std::string(n, slash);
  const char *base = slash ? slash + 1 : n;
  std::lock_guard<std::mutex> guard(g_folderLock);
  auto it = g_folders.find(dir);
  if (it == g_folders.end()) it = g_folders.emplace(dir, listFolder(dir)).first;
  return it->second.listed && it->second.names.insert(base).second;
}

// The lock the page workers share for naming their new files (see
// shareLinkLock), words in memory mapped before they are forked: the
// process id of its holder, and how many sleep until it is let go. It is
// tried at each new file. A worker that must name its files now (too many
// wait, or its pages end) sleeps until it is free rather than spin in the
// kernel on the folder's lock, but only for so long: a holder that ended
// keeps no other from naming its files.
struct SharedLinkLock
{
  std::atomic<unsigned> holder;
  std::atomic<unsigned> sleepers;
};
SharedLinkLock *g_linkLock = nullptr;
static_assert(std::atomic<unsigned>::is_always_lock_free, "the lock is shared between processes");
static_assert(sizeof(std::atomic<unsigned>) == sizeof(int), "the lock is a futex word");
bool g_linksMayWait = false;
// How long a worker that must name its files waits for the lock at most.
constexpr std::chrono::milliseconds k_linkLockWaitAtMost{20};

bool takeLinkLock()
{
  unsigned none = 0;
  // Read first: a busy lock's memory is left alone by those that find it so.
  return g_linkLock->holder.load(std::memory_order_relaxed) == 0 &&
         g_linkLock->holder.compare_exchange_strong(none, processId(), std::memory_order_acquire);
}

// Sleeps while the lock's holder is still `holder`, at most `wait`.
void sleepOnLinkLock(unsigned holder, std::chrono::nanoseconds wait)
{
#if defined(__linux__) && defined(SYS_futex)
  struct timespec ts;
  ts.tv_sec = static_cast<time_t>(wait.count() / 1000000000);
  ts.tv_nsec = static_cast<long>(wait.count() % 1000000000);
  // shared between processes: not a private futex
  syscall(SYS_futex, reinterpret_cast<int *>(&g_linkLock->holder), FUTEX_WAIT, static_cast<int>(holder), &ts, nullptr, 0);
#else
  (void)holder;
  struct timespec ts = {0, static_cast<long>(std::min<std::chrono::nanoseconds>(wait, std::chrono::microseconds(50)).count())};
  nanosleep(&ts, nullptr);
#endif
}

// Takes the lock, sleeping while another holds it; false when it was not
// let go in time.
bool waitForLinkLock()
{
  if (takeLinkLock()) return true;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until = Clock::now() + k_linkLockWaitAtMost;
  std::atomic<unsigned> &sleepers = g_linkLock->sleepers;
  sleepers.fetch_add(1);
  bool taken = false;
  const unsigned self = processId();
  for (;;)
  {
    unsigned holder = g_linkLock->holder.load();
    // held here already (a report written while the waiting files are
    // named): the files are named under it
    if (holder == self) break;
    if (holder == 0)
    {
      if (g_linkLock->holder.compare_exchange_strong(holder, self)) { taken = true; break; }
      continue;
    }
    Clock::time_point now = Clock::now();
    if (now >= until) break;
    sleepOnLinkLock(holder, std::min<Clock::duration>(until - now, std::chrono::milliseconds(1)));
  }
  sleepers.fetch_sub(1);
  return taken;
}

void releaseLinkLock()
{
  g_linkLock->holder.store(0);
#if defined(__linux__) && defined(SYS_futex)
  if (g_linkLock->sleepers.load() != 0)
    syscall(SYS_futex, reinterpret_cast<int *>(&g_linkLock->holder), FUTEX_WAKE, 1, nullptr, nullptr, 0);
#endif
}

// A finished new file waiting for its name. The writers of a worker are
// used by its one thread.
struct WaitingLink
{
  QCString name;
  int fd;
  ReplaceFile::Reporter report;
  uint64_t tag;
};
std::vector<WaitingLink> g_waitingLinks;
uint64_t g_linkTag = 0;
ReplaceFile::LinkReportHook g_linkReportHook = nullptr;
// Past this many the files are named, once the lock is free or after a
// while whoever holds it: each keeps a descriptor open, and a low limit of
// open files leaves room for the rest. Where the pages' files come faster
// than one folder takes their names, fewer would have the workers take
// turns at the lock for a few files each.
const size_t k_linksWaitingAtMost = 128;
size_t linksWaitingAtMost()
{
  static const size_t most = [] {
    struct rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return k_linksWaitingAtMost;
    return std::min<size_t>(k_linksWaitingAtMost, limit.rlim_cur > 64 ? (limit.rlim_cur - 64) / 4 : 0);
  }();
  return most;
}

bool waitingFor(const QCString &name)
{
  for (const WaitingLink &w : g_waitingLinks)
    if (w.name == name) return true;
  return false;
}

} // namespace

ReplaceFile::ReplaceFile(Reporter report)
    : m_report(report), m_fh(0), m_buffer(0), m_holding(false), m_unnamed(false), m_tempFd(-1), m_targetSize(-1),
      m_backup(false), m_exists(false), m_mode(0644), m_stdout(false), m_refused(false)
{
  // Made before the handler is registered, so the handler runs first.
  LiveWriters &live = liveWriters();
  static std::once_flag handler;
  std::call_once(handler, [] { atexit(removeTemporariesAtExit); });
  std::lock_guard<std::mutex> guard(live.lock);
  live.writers.insert(this);
}

void ReplaceFile::removeTemporariesAtExit()
{
  LiveWriters &live = liveWriters();
  std::lock_guard<std::mutex> guard(live.lock);
  for (ReplaceFile *f : live.writers)
    if (!f->m_tempName.isEmpty()) unlink(f->m_tempName.data());
}

void ReplaceFile::removeTemporariesNow()
{
  g_stopping.store(true);
  for (int i = 0; i < k_tempSlots; i++)
    if (g_tempSlotState[i].load() == SlotLive) unlink(g_tempSlotName[i]);
  removeNotedFiles();
}

void ReplaceFile::removeAtStop(const char *name)
{
  size_t length = name ? strlen(name) : 0;
  if (length == 0 || length >= PATH_MAX) return;
  forgetInheritedTempsInWorkers();
  std::lock_guard<std::mutex> guard(g_stopLock);
  StopChunk *last = g_stopLast;
  if (last == nullptr || last->used.load() + length + 1 > StopChunk::k_size)
  {
    StopChunk *c = new StopChunk; // never freed: a handler may be reading it
    c->base = last ? last->base + last->used.load() : 0;
    if (last)
      last->next.store(c);
    else
      g_stopFirst.store(c);
    g_stopLast = last = c;
  }
  size_t used = last->used.load();
  memcpy(last->text + used, name, length + 1);
  last->used.store(used + length + 1);
}

int ReplaceFile::noteWorkFolder(const char *name)
{
  size_t length = name ? strlen(name) : 0;
  if (length == 0 || length >= PATH_MAX) return -1;
  forgetInheritedTempsInWorkers();
  for (int i = 0; i < k_folderSlots; i++)
  {
    int expected = SlotFree;
    if (!g_folderSlotState[i].compare_exchange_strong(expected, SlotFilling)) continue;
    memcpy(g_folderSlotName[i], name, length + 1);
    g_folderSlotState[i].store(SlotLive);
    return i;
  }
  return -1;
}

void ReplaceFile::forgetWorkFolder(int slot)
{
  if (slot >= 0 && slot < k_folderSlots) g_folderSlotState[slot].store(SlotFree);
}

void ReplaceFile::removeWorkFoldersNow()
{
  int savedErrno = errno;
  for (int i = 0; i < k_folderSlots; i++)
  {
    if (g_folderSlotState[i].load() != SlotLive) continue;
    int dir = ::open(g_folderSlotName[i], O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) continue;
    removeFolderEntries(dir, 0);
    ::close(dir);
    rmdir(g_folderSlotName[i]);
  }
  errno = savedErrno;
}

bool ReplaceFile::anyFailed() { return g_anyFailed; }

void ReplaceFile::markFailed() { g_anyFailed = true; }

void ReplaceFile::resetFailures() { g_anyFailed = false; }

void ReplaceFile::silent(const char *, ...) {}

void ReplaceFile::setUnnamedTemporaries(bool on) { g_unnamedOff = !on; }

void ReplaceFile::shareLinkLock()
{
  if (g_linkLock) return;
  void *page = mmap(nullptr, sizeof(SharedLinkLock), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  // Without it every file is named at its commit, as in one process.
  if (page == MAP_FAILED) return;
  g_linkLock = new (page) SharedLinkLock{{0}, {0}};
}

void ReplaceFile::setLinksMayWait(bool on) { g_linksMayWait = on; }

bool ReplaceFile::linksWaiting() { return !g_waitingLinks.empty(); }

void ReplaceFile::setLinkTag(uint64_t tag) { g_linkTag = tag; }

bool ReplaceFile::linksWaitingFor(uint64_t tag)
{
  for (const WaitingLink &w : g_waitingLinks)
    if (w.tag == tag) return true;
  return false;
}

void ReplaceFile::setLinkReportHook(LinkReportHook hook) { g_linkReportHook = hook; }

void ReplaceFile::setLinkLockTaken(bool taken)
{
  if (!g_linkLock) return;
  // process 1 never writes pages
  if (taken)
    g_linkLock->holder.store(1);
  else
    releaseLinkLock();
}

bool ReplaceFile::linkWaitingFiles()
{
  bool ok = true;
  // A report made while they are named may let a file of its own wait.
  while (!g_waitingLinks.empty())
  {
    bool locked = g_linkLock && waitForLinkLock();
    ok = linkTheWaiting() && ok;
    if (locked) releaseLinkLock();
  }
  return ok;
}

// Whether or not the lock is held.
bool ReplaceFile::linkTheWaiting()
{
  // Taken off the list first: a report made while they are named may
  // write a file of its own.
  std::vector<WaitingLink> waiting;
  waiting.swap(g_waitingLinks);
  bool ok = true;
  // in the order they were written
  for (const WaitingLink &w : waiting)
  {
    if (g_linkReportHook) g_linkReportHook(w.tag, true, true);
    bool named = linkNow(w.fd, w.name, w.report);
    if (g_linkReportHook) g_linkReportHook(w.tag, false, named);
    ok = named && ok;
  }
  waiting.clear();
  if (g_waitingLinks.empty()) g_waitingLinks.swap(waiting); // its room, for the next
  if (!ok) g_anyFailed = true;
  return ok;
}

// Names the whole unnamed file open as `fd` `name`, as its commit would.
bool ReplaceFile::linkNow(int fd, const QCString &name, Reporter report)
{
  if (linkUnnamed(fd, name.data())) return closeLinked(fd, name, report);
  // Something came to stand at the name: the way of a target found at the commit.
  ReplaceFile f(report);
  f.m_name = name;
  f.m_tempFd = fd;
  f.m_unnamed = true;
  return f.placeTemp();
}

ReplaceFile::~ReplaceFile()
{
  discard();
  delete[] m_buffer;
  LiveWriters &live = liveWriters();
  std::lock_guard<std::mutex> guard(live.lock);
  live.writers.erase(this);
}

ReplaceFile::DirectoryResult ReplaceFile::makeDirectory(const char *path, Reporter report)
{
  struct stat st;
  if (path == 0 || *path == '\0') return DirectoryNotMade;
  if (lstat(path, &st) == 0)
  {
    if (S_ISDIR(st.st_mode)) return DirectoryReady;
    if (!S_ISLNK(st.st_mode)) return DirectoryNotMade; // a file there: it cannot be made
    g_anyFailed = true;
    report("Cannot write %s: it is a symbolic link\n", path);
    return DirectoryRefused;
  }
  return mkdir(path, 0777) == 0 ? DirectoryReady : DirectoryNotMade;
}

bool ReplaceFile::open(const char *name, const char *openFailure, bool backup)
{
  discard();
  m_name = name ? name : "";
  m_backup = backup;
  m_refused = false;
  m_modeKept = false;
  m_stdout = m_name == "-";
  if (m_stdout) return m_file.open(IO_WriteOnly, stdout) || openFailed(openFailure);
  m_backupName = m_name + ".bak";
  if (!m_name.isEmpty() && !checkTargetAtOpen())
  {
    m_refused = true;
    g_anyFailed = true;
    return false;
  }
  return (!m_name.isEmpty() && createTemp()) || openFailed(openFailure);
}

bool ReplaceFile::openFailed(const char *openFailure)
{
  g_anyFailed = true;
  if (openFailure) m_report(openFailure, m_stdout ? k_stdoutName : m_name.isEmpty() ? "" : m_name.data());
  return false;
}

// Refuses what must never be replaced: a symbolic link (dangling or not),
// anything but a regular file, and a backup name held by anything but a
// regular file. Run at open and again just before the rename, since writing
// may take a while.
bool ReplaceFile::checkTarget()
{
  struct stat st;
  m_targetSize = -1;
  m_exists = lstat(m_name.data(), &st) == 0;
  // A new name; whatever keeps it from being created shows when the
  // temporary file is made beside it.
  if (!m_exists) return true;
  if (S_ISLNK(st.st_mode))
  {
    m_report("Cannot write %s: it is a symbolic link\n", m_name.data());
    return false;
  }
  if (!S_ISREG(st.st_mode))
  {
    m_report("Cannot write %s: it is not a regular file\n", m_name.data());
    return false;
  }
  m_mode = st.st_mode & 07777;
  m_targetSize = st.st_size;
  if (m_backup && lstat(m_backupName.data(), &st) == 0 && !S_ISREG(st.st_mode))
  {
    m_report("Cannot back up %s as %s: it is not a regular file\n", m_name.data(), m_backupName.data());
    return false;
  }
  return true;
}

// A name the folder did not hold needs no look: it is new unless it came
// to stand there since, which the commit finds. A backup is asked for
// where the file is expected to be there.
bool ReplaceFile::checkTargetAtOpen()
{
  if (m_backup || !unlistedName(m_name))
  {
    // A file of this name waiting for its name is named first, as if it
    // had been at its commit.
    if (!g_waitingLinks.empty() && waitingFor(m_name)) linkWaitingFiles();
    return checkTarget();
  }
  m_exists = false;
  m_targetSize = -1;
  return true;
}

int ReplaceFile::openNamedTemp()
{
  int fd = -1;
  makeNotedTempName(m_name, m_tempName, m_tempSlot, [&fd](const QCString &t) {
    fd = ::open(t.data(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    return fd != -1;
  });
  return fd;
}

bool ReplaceFile::createTemp()
{
  int fd = openUnnamedTemp(m_name);
  m_unnamed = fd >= 0;
  if (!m_unnamed) fd = openNamedTemp();
  if (fd < 0) return false;
  // A replaced file keeps its permissions: a private configuration must not
  // become readable by others because it was rewritten.
  if (m_exists && fchmod(fd, m_mode) != 0)
  {
    ::close(fd);
    removeTemp();
    return false;
  }
  m_modeKept = m_exists;
  m_holding = m_exists && !m_backup;
  // The descriptor stays open beside the stream where the text goes to
  // memory, and where the file has no name yet: linking it needs one.
  if (m_holding || m_unnamed) m_tempFd = fd;
  // The held text goes through the same buffered stream as a file's, its
  // full buffers into memory. An unnamed file's go to the descriptor kept
  // for the link: a stream of the descriptor's own would need a copy of
  // it, and would ask the file system for its mode and offset.
  cookie_io_functions_t holder = {0, holdText, 0, 0};
  cookie_io_functions_t unnamed = {0, writeUnnamed, 0, 0};
  m_fh = m_holding ? fopencookie(this, "w", holder) : m_unnamed ? fopencookie(this, "w", unnamed) : fdopen(fd, "w");
  if (!m_fh)
  {
    if (m_tempFd < 0) ::close(fd); // else removeTemp closes it
    removeTemp();
    return false;
  }
  // Pages run to tens of kilobytes: a buffer larger than stdio's page-sized
  // default writes most of them in one call, and one of our own spares the
  // stream asking the file system for its block size.
  if (m_buffer == 0) m_buffer = new char[k_bufferSize];
  setvbuf(m_fh, m_buffer, _IOFBF, k_bufferSize);
#ifdef REPLACEFILE_UNLOCKED_STREAM
  // Pages are written in many small pieces, each of which would otherwise
  // take the stream's lock. The stream is private to this writer, and a
  // writer is used by one thread at a time.
  __fsetlocking(m_fh, FSETLOCKING_BYCALLER);
#endif
  m_file.open(IO_WriteOnly, m_fh); // cannot fail on an open stream
  return true;
}

bool ReplaceFile::commit()
{
  if (!m_file.isOpen()) return false;
  bool ok = commitOpenFile();
  m_linkMayWait = false;
  if (!ok) g_anyFailed = true;
  return ok;
}

bool ReplaceFile::commitOpenFile()
{
  if (m_stdout)
  {
    bool ok = m_file.status() == IO_Ok;
    m_file.close(); // flushes the stream, which stays open
    if (ok && m_file.status() == IO_Ok) return true;
    m_report("Failed to write file %s!\n", k_stdoutName);
    return false;
  }
  if (!closeTemp()) return writeFailed();
  // The common case: a new name stays free, and takes the file in one link.
  if (m_unnamed && !m_exists)
  {
    if (m_linkMayWait && g_linksMayWait && g_linkLock) return linkOrLetWait();
    if (linkUnnamed(m_tempFd, m_name.data())) return closeLinkedTarget();
  }
  return placeTemp();
}

// The file joins those waiting for their names unless the lock is free,
// or too many wait; then they are named, this one last. True for a file
// left waiting.
bool ReplaceFile::linkOrLetWait()
{
  int fd = m_tempFd;
  m_tempFd = -1;
  m_unnamed = false;
  bool locked = takeLinkLock();
  if (!locked && g_waitingLinks.size() < linksWaitingAtMost())
  {
    g_waitingLinks.push_back(WaitingLink{m_name, fd, m_report, g_linkTag});
    return true;
  }
  if (!locked) locked = waitForLinkLock();
  linkTheWaiting();
  bool ok = linkNow(fd, m_name, m_report);
  if (locked) releaseLinkLock();
  return ok;
}

// The temporary, closed, takes the place of what stands at the name (or
// a name found free still).
bool ReplaceFile::placeTemp()
{
  if (!checkTarget())
  {
    removeTemp();
    return false;
  }
  if (m_exists && !m_modeKept && !keepMode()) return writeFailed();
  if (m_holding)
  {
    if (m_exists && sameAsTarget() && keepTarget()) return true;
    if (!writeHeldText()) return writeFailed();
  }
  if (!settleTemp()) return writeFailed();
  return m_backup && m_exists ? moveIntoPlaceWithBackup() : moveIntoPlace();
}

// A target found only at the commit keeps its permissions too.
bool ReplaceFile::keepMode()
{
  m_modeKept = true;
  return m_tempFd >= 0 ? fchmod(m_tempFd, m_mode) == 0 : chmod(m_tempName.data(), m_mode) == 0;
}

// The target was not there before the link: where the last close fails, it
// goes again.
bool ReplaceFile::closeLinkedTarget()
{
  int fd = m_tempFd;
  m_tempFd = -1;
  m_unnamed = false;
  return closeLinked(fd, m_name, m_report);
}

bool ReplaceFile::closeLinked(int fd, const QCString &name, Reporter report)
{
  if (::close(fd) == 0) return true;
  unlink(name.data());
  report("Failed to write file %s!\n", name.data());
  return false;
}

// The temporary gets a name of its own, beside the target it is renamed
// over, and its descriptor is closed.
bool ReplaceFile::settleTemp()
{
  if (m_unnamed)
  {
    int fd = m_tempFd;
    auto link = [fd](const QCString &t) { return linkUnnamed(fd, t.data()); };
    if (makeNotedTempName(m_name, m_tempName, m_tempSlot, link) != 0) return false;
    m_unnamed = false;
  }
  bool ok = m_tempFd < 0 || ::close(m_tempFd) == 0;
  m_tempFd = -1;
  return ok;
}

// The write status must be read before the close, which resets it.
bool ReplaceFile::closeTemp()
{
  bool ok = m_file.status() == IO_Ok;
  m_file.close();
  ok = ok && m_file.status() == IO_Ok;
  ok = fclose(m_fh) == 0 && ok;
  m_fh = 0;
  return ok;
}

// The target's bytes against the held text; a target that cannot be read
// counts as different, so the text is written.
ssize_t ReplaceFile::holdText(void *writer, const char *text, size_t size)
{
  static_cast<ReplaceFile *>(writer)->m_held.append(text, size);
  return static_cast<ssize_t>(size);
}

ssize_t ReplaceFile::writeUnnamed(void *writer, const char *text, size_t size)
{
  return static_cast<ReplaceFile *>(writer)->writeToTemp(text, size) ? static_cast<ssize_t>(size) : -1;
}

bool ReplaceFile::sameAsTarget() const
{
  const size_t heldSize = m_held.size();
  if (m_targetSize < 0 || static_cast<unsigned long long>(m_targetSize) != heldSize) return false;
  // Non-blocking: something swapped in since the check must not hang the run.
  int fd = ::open(m_name.data(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool same = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) == heldSize;
  char chunk[1 << 14];
  size_t at = 0;
  while (same && at < heldSize)
  {
    ssize_t n = ::read(fd, chunk, std::min(sizeof(chunk), heldSize - at));
    if (n < 0 && errno == EINTR) continue;
    same = n > 0 && memcmp(chunk, m_held.data() + at, static_cast<size_t>(n)) == 0;
    if (same) at += static_cast<size_t>(n);
  }
  ::close(fd);
  return same;
}

// The unchanged target stays; its times say it was written by this run, as
// a replaced file's would (make rules compare them). Where they cannot be
// set the text is written as usual.
bool ReplaceFile::keepTarget()
{
  if (utimensat(AT_FDCWD, m_name.data(), 0, AT_SYMLINK_NOFOLLOW) != 0) return false;
  removeTemp();
  return true;
}

bool ReplaceFile::writeHeldText() { return writeToTemp(m_held.data(), m_held.size()); }

bool ReplaceFile::writeToTemp(const char *text, size_t size)
{
  bool ok = true;
  size_t at = 0;
  while (ok && at < size)
  {
    ssize_t n = ::write(m_tempFd, text + at, size - at);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) at += static_cast<size_t>(n);
  }
  return ok;
}

bool ReplaceFile::moveIntoPlace()
{
  if (rename(m_tempName.data(), m_name.data()) != 0) return writeFailed();
  forgetTemp();
  return true;
}

// The old file gets a second name first, so that neither it nor an older
// backup is lost whichever step fails: the new text replaces the target in
// one rename, then the second name replaces the backup in another.
bool ReplaceFile::moveIntoPlaceWithBackup()
{
  QCString keep;
  int error = makeFreshName(m_name, keep, [this](const QCString &k) { return link(m_name.data(), k.data()) == 0; });
  if (error != 0)
  {
    if (!linkUnsupported(error)) return backupFailed(error);
    // No second name possible: move the old file aside, and back on failure.
    if (rename(m_name.data(), m_backupName.data()) != 0) return backupFailed(errno);
    if (rename(m_tempName.data(), m_name.data()) != 0)
    {
      rename(m_backupName.data(), m_name.data());
      return writeFailed();
    }
    forgetTemp();
    return true;
  }
  if (rename(m_tempName.data(), m_name.data()) != 0)
  {
    unlink(keep.data());
    return writeFailed();
  }
  forgetTemp();
  if (rename(keep.data(), m_backupName.data()) != 0)
  {
    error = errno;
    // Put the old file back: the target and the backup are as before.
    rename(keep.data(), m_name.data());
    return backupFailed(error);
  }
  return true;
}

bool ReplaceFile::writeFailed()
{
  removeTemp();
  m_report("Failed to write file %s!\n", m_name.data());
  return false;
}

bool ReplaceFile::backupFailed(int error)
{
  removeTemp();
  m_report("Cannot back up %s as %s: %s\n", m_name.data(), m_backupName.data(), strerror(error));
  return false;
}

void ReplaceFile::removeTemp()
{
  // An unnamed temporary goes with its descriptor.
  if (m_tempFd >= 0) ::close(m_tempFd);
  m_tempFd = -1;
  m_unnamed = false;
  if (m_tempName.isEmpty()) return;
  unlink(m_tempName.data());
  forgetTemp();
}

void ReplaceFile::forgetTemp()
{
  releaseTempSlot(m_tempSlot);
  m_tempName.resize(0);
}

void ReplaceFile::discard()
{
  if (m_file.isOpen()) m_file.close();
  if (m_fh)
  {
    fclose(m_fh);
    m_fh = 0;
  }
  m_held.clear();
  m_holding = false;
  removeTemp();
}

int createWorkFile(const char *name, bool readWrite)
{
  const int flags = (readWrite ? O_RDWR : O_WRONLY) | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(name, flags, 0600);
  if (fd == -1 && errno == EEXIST && unlink(name) == 0) fd = ::open(name, flags, 0600);
  return fd;
}
