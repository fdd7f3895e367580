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

FileStorage::~FileStorage() { close(); }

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
  if (m_file || m_map || m_name.isEmpty()) return FALSE;
  m_readOnly = (mode & IO_ReadWrite) == IO_ReadOnly;
  clearFailed();
  m_writeErrorReported = FALSE;
  m_pos = 0;
  m_size = 0;
  int fd;
  if (m_readOnly)
  {
    fd = ::open(m_name.data(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    if (fd != -1 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)))
    {
      ::close(fd);
      fd = -1;
    }
    if (fd != -1) m_size = (long long)st.st_size;
  }
  else
  {
    fd = createWorkFile(m_name.data(), false);
  }
  if (fd == -1) return FALSE;
  if (m_readOnly && (m_map = mapWhole(fd, m_size)) != 0)
  {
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
  if (m_map)
  {
    munmap(const_cast<char *>(m_map), (size_t)m_size);
    m_map = 0;
    return TRUE;
  }
  if (m_file == 0) return TRUE;
  bool ok = fclose(m_file) == 0;
  m_file = 0;
  if (!ok && !m_readOnly)
  {
    setFailed();
    reportWriteError();
  }
  return ok && !(failed() && !m_readOnly);
}

int FileStorage::read(char *buf, uint size)
{
  if (m_map)
  {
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
  if (m_map && pos >= 0)
  {
    m_pos = pos;
    return TRUE;
  }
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
