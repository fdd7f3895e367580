/*
 * Keeps one temporary file behind a single position that reads and writes share, each advancing it
 * by the bytes actually moved. A successful open fills the first block and leaves the position at
 * 512, just past it. Close returns the state to Init, which open demands, so a store can be opened
 * again; with no file open, transfers return -1.
 */
#include "model/store.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include "base/replacefile.h"

Store::Store() : m_file(0), m_front(0), m_cur(0), m_head(0), m_state(Init), m_reads(0), m_writes(0) {}

Store::~Store()
{
  close();
  freeBlocks();
}

void Store::freeBlocks()
{
  while (m_head)
  {
    Node *next = m_head->next;
    delete m_head;
    m_head = next;
  }
}

static FILE *createStoreFile(const char *name)
{
  int fd = createWorkFile(name, true);
  if (fd == -1) return 0;
  FILE *f = fdopen(fd, "w+b");
  // fdopen takes over the descriptor only on success, so a failure must close it here.
  if (f == 0) ::close(fd);
  return f;
}

int Store::open(const char *name)
{
  ASSERT_TEXT(m_state == Init, "m_state==Init");
  if (m_state != Init || name == 0) return -1;
  m_file = createStoreFile(name);
  if (m_file == 0) return -1;
  static const char header[8] = {'L', 'U', 'M', 'E', 'N', 'T', 'A', 0};
  bool ok = TRUE;
  for (int i = 0; i < BLOCK_SIZE && ok; i++) ok = fputc(header[i % 8], m_file) != EOF;
  // Buffering can hide a write error from fputc; the flush brings it out before open reports
  // success.
  if (!ok || fflush(m_file) != 0)
  {
    fclose(m_file);
    m_file = 0;
    return -1;
  }
  m_front = BLOCK_SIZE;
  m_cur = BLOCK_SIZE;
  freeBlocks();
  m_state = Reading;
  return 0;
}

void Store::close()
{
  if (m_file) fclose(m_file);
  m_file = 0;
  m_state = Init;
}

int Store::read(char *buf, uint size)
{
  if (m_file == 0 || portable_fseek(m_file, m_cur, SEEK_SET) == -1) return -1;
  m_state = Reading;
  size_t n = fread(buf, 1, size, m_file);
  m_cur += (portable_off_t)n;
  m_reads++;
  return (int)n;
}

int Store::write(const char *buf, uint size)
{
  // C wants a repositioning between a read and a following write on one stream, so the seek
  // matters even at an unchanged offset.
  if (m_file == 0 || portable_fseek(m_file, m_cur, SEEK_SET) == -1) return -1;
  m_state = Writing;
  size_t n = fwrite(buf, 1, size, m_file);
  m_cur += (portable_off_t)n;
  if (m_cur > m_front) m_front = m_cur;
  m_writes++;
  return (int)n;
}
