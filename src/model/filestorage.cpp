/*
 * Gives the entry store one byte stream that is written through buffered stdio and read back
 * mostly from memory mappings. A file opened for reading is mapped whole; an empty file, or one
 * that cannot be mapped, is read through the stream instead. seek chooses the bytes the next reads
 * take: the bits from 40 up of a position hold a segment index, with 0 for the file itself and
 * higher values for mappings passed to addSegment. read and bytesLeft then work from the position
 * and size that seek left. A name must be set before open.
 */
#include "model/filestorage.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <string.h>
#include <unistd.h>

#include "qiodevice.h"
#include "base/replacefile.h"
#include "config/message.h"

FileStorage::FileStorage() : m_readOnly(FALSE), m_file(0), m_writeErrorReported(FALSE) {}

FileStorage::FileStorage(const QCString &name) : FileStorage() { m_name = name; }

FileStorage::~FileStorage()
{
  close();
  // close drops the segments only after reading, so this call unmaps those added to a storage last
  // used for writing or never opened.
  dropSegments();
}

// A whole regular file mapped for reading, or null (an empty file, or no
// mapping possible: the stream reads it then).
static const char *mapWhole(int fd, long long size)
{
  if (size <= 0) return 0;
  void *p = mmap(0, (size_t)size, PROT_READ, MAP_PRIVATE, fd, 0);
  return p == MAP_FAILED ? 0 : static_cast<const char *>(p);
}

bool FileStorage::open(int mode)
{
  // A second open without a close would lose the stream or mapping still held, so it is refused.
  if (m_file || m_fileMap || m_name.isEmpty()) return FALSE;
  m_readOnly = (mode & IO_ReadWrite) == IO_ReadOnly;
  clearFailed();
  m_writeErrorReported = FALSE;
  m_pos = 0;
  m_size = m_fileSize = 0;
  m_map = 0;
  int fd;
  if (m_readOnly)
  {
    fd = ::open(m_name.data(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    // The check is made on the open descriptor, not on the path, so it covers the very file that
    // is read.
    if (fd != -1 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)))
    {
      ::close(fd);
      fd = -1;
    }
    if (fd != -1) m_size = m_fileSize = (long long)st.st_size;
  }
  else
  {
    fd = createWorkFile(m_name.data(), false);
  }
  if (fd == -1) return FALSE;
  if (m_readOnly && (m_fileMap = mapWhole(fd, m_size)) != 0)
  {
    m_map = m_fileMap;
    ::close(fd); // the mapping stays
    return TRUE;
  }
  m_file = fdopen(fd, m_readOnly ? "rb" : "wb");
  if (m_file == 0)
  {
    ::close(fd);
    return FALSE;
  }
  // Records go value by value; a larger buffer keeps the calls cheap.
  setvbuf(m_file, 0, _IOFBF, 1 << 16);
  return TRUE;
}

bool FileStorage::close()
{
  // m_map may point into a segment or into the file's mapping, so it is cleared before either is
  // unmapped.
  m_map = 0;
  if (m_readOnly) dropSegments();
  if (m_fileMap)
  {
    munmap(const_cast<char *>(m_fileMap), (size_t)m_fileSize);
    m_fileMap = 0;
    return TRUE;
  }
  if (m_file == 0) return TRUE;
  // Up to 64 KiB may still be buffered, so a full disk can show up first in this flush. The stream
  // is gone even when fclose fails.
  bool ok = fclose(m_file) == 0;
  m_file = 0;
  if (!ok && !m_readOnly)
  {
    setFailed();
    reportWriteError();
  }
  return ok && !(failed() && !m_readOnly);
}

void FileStorage::addSegment(uint index, const char *map, size_t size, size_t mappedSize)
{
  if (index == 0) return;
  // Skipped indexes get null maps: adding segment 3 first leaves 1 and 2 null, and seek refuses
  // them.
  if (m_segments.size() < index) m_segments.resize(index, Segment{0, 0, 0});
  Segment &s = m_segments[index - 1];
  if (s.map) munmap(const_cast<char *>(s.map), s.mappedSize);
  s = Segment{map, (long long)size, mappedSize};
}

void FileStorage::dropSegments()
{
  for (const Segment &s : m_segments)
    if (s.map) munmap(const_cast<char *>(s.map), s.mappedSize);
  m_segments.clear();
}

int FileStorage::read(char *buf, uint size)
{
  if (m_map)
  {
    // seek does not check a mapped position against the size, so one past the end reads 0 bytes.
    // With 100 bytes and position 90, a read of 20 returns 10.
    long long n = m_pos < m_size ? m_size - m_pos : 0;
    if (n > (long long)size) n = size;
    if (n > 0) memcpy(buf, m_map + m_pos, (size_t)n);
    m_pos += n;
    return (int)n;
  }
  if (m_file == 0 || !m_readOnly) return -1;
  size_t n = fread(buf, 1, size, m_file);
  m_pos += (long long)n;
  return (int)n;
}

int FileStorage::write(const char *buf, uint size)
{
  if (m_file == 0) return -1;
  ASSERT_TEXT(m_readOnly == FALSE, "m_readOnly==FALSE");
  if (m_readOnly) return -1;
    // One stream, one thread: the lock fwrite takes per value is pure cost.
#ifdef __GLIBC__
  size_t n = fwrite_unlocked(buf, 1, size, m_file);
#else
  size_t n = fwrite(buf, 1, size, m_file);
#endif
  m_pos += (long long)n;
  if (n != size) reportWriteError();
  return (int)n;
}

bool FileStorage::seek(long long pos)
{
  // Position (2 << 40) + 100 gives index 2, which is m_segments[1], read from its byte 100.
  long long index = pos >> k_segmentShift;
  if (m_readOnly && index > 0)
  {
    // a record of a segment: the stream reads on from there
    if (index > (long long)m_segments.size() || m_segments[(size_t)index - 1].map == 0) return FALSE;
    const Segment &s = m_segments[(size_t)index - 1];
    m_map = s.map;
    m_size = s.size;
    m_pos = pos - segmentOffset((uint)index, 0);
    return TRUE;
  }
  if (m_fileMap && pos >= 0)
  {
    m_map = m_fileMap;
    m_size = m_fileSize;
    m_pos = pos;
    return TRUE;
  }
  // With no mapping chosen, read falls back to the stream. A negative position also ends here and
  // fails.
  m_map = 0;
  m_size = m_fileSize;
  if (m_file == 0 || pos < 0 || fseeko(m_file, (off_t)pos, SEEK_SET) != 0) return FALSE;
  m_pos = pos;
  return TRUE;
}

long long FileStorage::bytesLeft() const
{
  if (!m_readOnly) return -1;
  return m_pos < m_size ? m_size - m_pos : 0;
}

void FileStorage::reportWriteError()
{
  if (m_writeErrorReported) return;
  m_writeErrorReported = TRUE;
  err("Failed to write temporary storage file %s: %s\n", m_name.data(), strerror(errno));
}
