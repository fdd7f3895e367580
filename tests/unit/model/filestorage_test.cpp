#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "qiodevice.h"
#include "model/entry.h"
#include "model/filestorage.h"
#include "entryfixture.h"
#include "memstorage.h"
#include "testsupport/mutate.h"
#include "testsupport/tempdir.h"

namespace
{

// Stand-ins for file objects: the navigation tree only keeps the pointers.
FileDef *fakeFile(int i)
{
  static int files[4];
  return reinterpret_cast<FileDef *>(&files[i]);
}

// A parsed file: two top-level entries, the second with a nested child.
void parseInto(Entry *root, int seed)
{
  Entry *a = makeFullEntry(seed);
  Entry *b = makeFullEntry(seed + 1);
  b->section = Entry::CLASS_SEC;
  b->addSubEntry(makeFullEntry(seed + 2));
  root->addSubEntry(a);
  root->addSubEntry(b);
}

class EntryStore : public ::testing::Test
{
protected:
  void SetUp() override { m_name = QCString(m_dir.file("lumenta_entrydb_7.tmp").c_str()); }

  void reopenForReading(FileStorage &storage)
  {
    ASSERT_TRUE(storage.close());
    ASSERT_TRUE(storage.open(IO_ReadOnly));
  }

  TempDir m_dir;
  QCString m_name;
};

// Loads every node and compares it with the original entry, node by node.
void expectTreeEqual(EntryNav *nav, const QList<Entry> *originals, FileStorage &storage, FileDef *fd)
{
  ASSERT_NE(nav->children(), nullptr);
  ASSERT_EQ(nav->children()->count(), originals->count());
  EntryNavListIterator ni(*nav->children());
  EntryListIterator ei(*originals);
  for (EntryNav *child; (child = ni.current()); ++ni, ++ei)
  {
    Entry *orig = ei.current();
    EXPECT_EQ(child->parent(), nav);
    EXPECT_EQ(child->fileDef(), fd);
    EXPECT_EQ(child->section(), orig->section);
    EXPECT_EQ(str(child->name()), str(orig->name));
    ASSERT_TRUE(child->loadEntry(&storage));
    expectStoredFieldsEqual(orig, child->entry());
    child->releaseEntry();
    EXPECT_EQ(child->entry(), nullptr);
    if (orig->children()->count() > 0)
      expectTreeEqual(child, orig->children(), storage, fd);
    else
      EXPECT_EQ(child->children(), nullptr);
  }
}

TEST_F(EntryStore, TreeStoredAndReloadedNodeByNode)
{
  FileStorage storage(m_name);
  ASSERT_TRUE(storage.open(IO_WriteOnly));
  Entry *rootEntry = new Entry;
  EntryNav rootNav(0, rootEntry);
  rootNav.setEntry(rootEntry);

  // A tag file's entries: no file object, the tag origin kept on the node.
  Entry *tagged = makeFullEntry(10);
  tagged->tagInfo = new TagInfo;
  tagged->tagInfo->tagName = "other.tag";
  rootEntry->addSubEntry(tagged);
  std::unique_ptr<Entry> tagCopy(new Entry(*rootEntry));
  rootEntry->createNavigationIndex(&rootNav, &storage, 0);

  std::unique_ptr<Entry> copies[2];
  for (int f = 0; f < 2; f++)
  {
    parseInto(rootEntry, 20 * (f + 1));
    copies[f].reset(new Entry(*rootEntry));
    rootEntry->createNavigationIndex(&rootNav, &storage, fakeFile(f));
    EXPECT_EQ(rootEntry->children()->count(), 0u);
  }
  // A file without entries adds and writes nothing.
  long long end = storage.pos();
  rootEntry->createNavigationIndex(&rootNav, &storage, fakeFile(3));
  EXPECT_EQ(storage.pos(), end);
  ASSERT_EQ(rootNav.children()->count(), 5u);
  reopenForReading(storage);

  EntryNav *tagNav = rootNav.children()->getFirst();
  ASSERT_NE(tagNav->tagInfo(), nullptr);
  EXPECT_EQ(str(tagNav->tagInfo()->tagName), "other.tag");
  EXPECT_EQ(tagNav->fileDef(), nullptr);

  // Check the children of the root by slices: the tag entry, then the
  // two entries of each file.
  QList<Entry> expectedAll;
  expectedAll.append(tagCopy->children()->getFirst());
  for (auto &c : copies)
  {
    QListIterator<Entry> it(*c->children());
    for (Entry *e; (e = it.current()); ++it) expectedAll.append(e);
  }
  ASSERT_EQ(rootNav.children()->count(), expectedAll.count());
  for (uint i = 0; i < expectedAll.count(); i++)
  {
    EntryNav *n = const_cast<QList<EntryNav> *>(rootNav.children())->at(i);
    Entry *orig = expectedAll.at(i);
    ASSERT_TRUE(n->loadEntry(&storage));
    expectStoredFieldsEqual(orig, n->entry());
    n->releaseEntry();
    if (orig->children()->count() > 0) expectTreeEqual(n, orig->children(), storage, fakeFile(i < 3 ? 0 : 1));
  }
  EXPECT_EQ(rootNav.entry(), rootEntry);
}

TEST_F(EntryStore, NodeStates)
{
  FileStorage storage(m_name);
  ASSERT_TRUE(storage.open(IO_WriteOnly));
  std::unique_ptr<Entry> e(makeFullEntry(1));
  EntryNav saved(0, e.get());
  ASSERT_TRUE(saved.saveEntry(e.get(), &storage));
  EntryNav unsaved(0, e.get());
  reopenForReading(storage);

  EXPECT_FALSE(unsaved.loadEntry(&storage));

  // Each load gives a fresh copy: changes to an earlier one do not stay.
  ASSERT_TRUE(saved.loadEntry(&storage));
  saved.entry()->doc = "changed";
  ASSERT_TRUE(saved.loadEntry(&storage));
  EXPECT_EQ(str(saved.entry()->doc), "detailed1");

  // The node's section wins over the stored one.
  saved.changeSection(Entry::VARIABLE_SEC);
  ASSERT_TRUE(saved.loadEntry(&storage));
  EXPECT_EQ(saved.entry()->section, Entry::VARIABLE_SEC);

  // A store that cannot seek leaves the loaded copy in place.
  FileStorage closed;
  EXPECT_FALSE(saved.loadEntry(&closed));
  ASSERT_NE(saved.entry(), nullptr);
  EXPECT_EQ(saved.entry()->section, Entry::VARIABLE_SEC);
  saved.releaseEntry();

  // An entry attached in memory never touches the store.
  EntryNav memory(0, e.get());
  Entry *attached = new Entry;
  memory.setEntry(attached);
  EXPECT_TRUE(memory.loadEntry(&closed));
  memory.releaseEntry();
  EXPECT_EQ(memory.entry(), attached);
}

// The name is predictable: the store is created exclusively, so a link
// planted under it is removed rather than followed.
TEST_F(EntryStore, PlantedLinkIsNotFollowed)
{
  std::string target = m_dir.file("victim");
  TempDir::writeFile(target, "precious");
  ASSERT_EQ(symlink(target.c_str(), m_name.data()), 0);
  FileStorage storage(m_name);
  ASSERT_TRUE(storage.open(IO_WriteOnly));
  marshalInt(&storage, 1);
  ASSERT_TRUE(storage.close());
  EXPECT_EQ(TempDir::read(target), "precious");
  struct stat st;
  ASSERT_EQ(lstat(m_name.data(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_size, 4);
}

// A file-size limit for this process, as on a full disk; the old limit and
// signal disposition come back however the test ends.
class FileSizeLimit
{
public:
  explicit FileSizeLimit(rlim_t bytes)
  {
    m_ok = getrlimit(RLIMIT_FSIZE, &m_old) == 0;
    m_oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = m_old;
    small.rlim_cur = bytes;
    m_ok = m_ok && setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FileSizeLimit()
  {
    setrlimit(RLIMIT_FSIZE, &m_old);
    signal(SIGXFSZ, m_oldHandler);
  }
  bool ok() const { return m_ok; }

private:
  struct rlimit m_old;
  void (*m_oldHandler)(int);
  bool m_ok;
};

// A full disk must show as a failed save and close, not as a store that
// reads back garbage later: the store opens, the first records are saved,
// and a save past the limit fails with a message naming the store.
TEST_F(EntryStore, FailedWriteIsReported)
{
  std::unique_ptr<Entry> e(makeFullEntry(1));
  e->doc = QCString(std::string(10000, 'x').c_str());
  std::vector<std::unique_ptr<EntryNav>> navs;
  FileStorage storage(m_name);
  int firstFailed = -1;
  bool closed = TRUE;
  {
    FileSizeLimit limit(8192);
    ASSERT_TRUE(limit.ok());
    testing::internal::CaptureStderr();
    bool opened = storage.open(IO_WriteOnly);
    // Records go through a 64 KiB buffer: enough of them to fill it
    // several times over, so that a write reaches the full file.
    for (int i = 0; opened && i < 40 && firstFailed < 0; i++)
    {
      navs.emplace_back(new EntryNav(0, e.get()));
      if (!navs.back()->saveEntry(e.get(), &storage)) firstFailed = i;
    }
    closed = storage.close();
    std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(opened);
    EXPECT_NE(errors.find("Failed to write temporary storage file"), std::string::npos) << errors;
    EXPECT_NE(errors.find("lumenta_entrydb_7.tmp"), std::string::npos) << errors;
  }
  EXPECT_GT(firstFailed, 0) << "a save past the limit fails, the first one does not";
  EXPECT_FALSE(closed);
}

// The passes read records back in another order than they were written;
// every seek lands on its own record, and reading past the end gives
// nothing rather than bytes from elsewhere.
TEST_F(EntryStore, RecordsReadBackInAnyOrder)
{
  std::vector<std::unique_ptr<Entry>> originals;
  std::vector<std::unique_ptr<EntryNav>> navs;
  FileStorage storage(m_name);
  ASSERT_TRUE(storage.open(IO_WriteOnly));
  for (int i = 0; i < 4; i++)
  {
    originals.emplace_back(makeFullEntry(10 * i));
    navs.emplace_back(new EntryNav(0, originals.back().get()));
    ASSERT_TRUE(navs.back()->saveEntry(originals.back().get(), &storage));
  }
  long long end = storage.pos();
  reopenForReading(storage);
  for (int i : {3, 0, 2, 1, 3})
  {
    ASSERT_TRUE(navs[i]->loadEntry(&storage)) << i;
    expectStoredFieldsEqual(originals[i].get(), navs[i]->entry());
    navs[i]->releaseEntry();
  }
  char byte;
  ASSERT_TRUE(storage.seek(end));
  EXPECT_EQ(0, storage.read(&byte, 1));
  EXPECT_EQ(0, storage.bytesLeft());
  ASSERT_TRUE(storage.seek(end + 100));
  EXPECT_EQ(0, storage.read(&byte, 1));
}

// Records marshaled into other files (a worker's log, behind bytes of its
// own) are read in place from their mappings, given as segments, in any
// order with the store's own; the segments outlive the store's reopening,
// and an offset outside a segment, or of one never given, loads nothing.
TEST_F(EntryStore, RecordsOfSegmentsReadInPlace)
{
  for (bool ownRecords : {true, false}) // an empty own file is read by a stream
  {
    SCOPED_TRACE(ownRecords ? "with records of its own" : "with none");
    std::vector<std::unique_ptr<Entry>> originals;
    std::vector<std::unique_ptr<EntryNav>> navs;
    FileStorage storage(m_name);
    ASSERT_TRUE(storage.open(IO_WriteOnly));
    for (uint segment : {1u, 3u})
    {
      MemStorage log;
      log.write("header", 6);
      std::vector<long long> offsets;
      for (int i = 0; i < 2; i++)
      {
        originals.emplace_back(makeFullEntry(static_cast<int>(10 * segment) + i));
        offsets.push_back(static_cast<long long>(log.bytes().size()));
        marshalEntry(&log, originals.back().get());
      }
      std::string path = m_dir.file("log" + std::to_string(segment));
      FILE *f = fopen(path.c_str(), "wb");
      ASSERT_NE(f, nullptr);
      ASSERT_EQ(fwrite(log.bytes().data(), 1, log.bytes().size(), f), log.bytes().size());
      fclose(f);
      int fd = open(path.c_str(), O_RDONLY);
      void *map = mmap(nullptr, log.bytes().size(), PROT_READ, MAP_SHARED, fd, 0);
      close(fd);
      ASSERT_NE(map, MAP_FAILED);
      storage.addSegment(segment, static_cast<const char *>(map), log.bytes().size(), log.bytes().size());
      for (long long offset : offsets)
      {
        navs.emplace_back(new EntryNav(0, originals[navs.size()].get()));
        navs.back()->setRecordOffset(FileStorage::segmentOffset(segment, offset));
      }
      if (!ownRecords) continue;
      originals.emplace_back(makeFullEntry(static_cast<int>(segment)));
      navs.emplace_back(new EntryNav(0, originals.back().get()));
      ASSERT_TRUE(navs.back()->saveEntry(originals.back().get(), &storage));
    }
    reopenForReading(storage);
    std::vector<size_t> order;
    for (size_t i = navs.size(); i-- > 0;) order.push_back(i);
    order.push_back(0);
    for (size_t i : order)
    {
      ASSERT_TRUE(navs[i]->loadEntry(&storage)) << i;
      expectStoredFieldsEqual(originals[i].get(), navs[i]->entry());
      navs[i]->releaseEntry();
    }
    Entry proto;
    for (long long offset : {FileStorage::segmentOffset(1, 1 << 20), FileStorage::segmentOffset(2, 0),
                             FileStorage::segmentOffset(9, 0)})
    {
      EntryNav outside(0, &proto);
      outside.setRecordOffset(offset);
      EXPECT_FALSE(outside.loadEntry(&storage)) << offset;
    }
  }
}

// Truncated and mutated stores: nothing crashes, leaks or reads past the
// file, and every load either gives an entry or fails with a message that
// names the store; a store cut short never loads all of its records.
TEST_F(EntryStore, FuzzedStoreFiles)
{
  Entry proto;
  std::vector<std::unique_ptr<EntryNav>> navs;
  std::vector<long long> offsets;
  {
    FileStorage storage(m_name);
    ASSERT_TRUE(storage.open(IO_WriteOnly));
    for (int i = 0; i < 3; i++)
    {
      std::unique_ptr<Entry> e(makeFullEntry(i));
      navs.emplace_back(new EntryNav(0, &proto));
      offsets.push_back(storage.pos());
      ASSERT_TRUE(navs.back()->saveEntry(e.get(), &storage));
    }
    ASSERT_TRUE(storage.close());
  }
  const std::string good = TempDir::read(m_name.data());
  std::string errors;
  auto loadAll = [&](const std::string &bytes) {
    TempDir::writeFile(m_name.data(), bytes);
    FileStorage storage(m_name);
    EXPECT_TRUE(storage.open(IO_ReadOnly));
    int loaded = 0;
    for (auto &nav : navs)
    {
      testing::internal::CaptureStderr();
      bool ok = nav->loadEntry(&storage);
      std::string said = testing::internal::GetCapturedStderr();
      errors += said;
      EXPECT_EQ(ok, nav->entry() != nullptr);
      if (ok)
      {
        loaded++;
        EXPECT_EQ(said.find("Failed to read"), std::string::npos) << said;
      }
      else
      {
        EXPECT_NE(said.find("Failed to read the entry record at offset"), std::string::npos) << said;
        EXPECT_NE(said.find("lumenta_entrydb_7.tmp"), std::string::npos) << said;
      }
      nav->releaseEntry();
    }
    return loaded;
  };
  EXPECT_EQ(loadAll(good), 3);
  for (const std::string &cut : truncations(good, 7)) EXPECT_LT(loadAll(cut), 3) << "truncated to " << cut.size();
  for (const std::string &m : Mutator(7).replaceOnly().maxEdits(4).copies(good, 300)) loadAll(m);
  // A bad record marker stops that record with a message naming the
  // store; the records around it still load.
  std::string bad = good;
  bad[(size_t)offsets[1]] = 'X';
  errors.clear();
  EXPECT_EQ(loadAll(bad), 2);
  EXPECT_NE(errors.find("\"header==HEADER\""), std::string::npos) << errors;
}

} // namespace
