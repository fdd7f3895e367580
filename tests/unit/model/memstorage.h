// An in-memory byte stream for the marshalling tests.
#ifndef TESTS_MODEL_MEMSTORAGE_H
#define TESTS_MODEL_MEMSTORAGE_H

#include <string>

#include "model/marshal.h"

// Keeps one byte string that writes extend at the end and reads consume from the front through
// m_pos, so what was written can be read back from the same object.
class MemStorage : public StorageIntf
{
public:
  MemStorage() {}
  explicit MemStorage(const std::string &bytes) : m_bytes(bytes) {}

  int read(char *buf, uint size) override
  {
    // A short read is no error: with 3 bytes left and size 8, n is 3.
    size_t n = m_bytes.size() - m_pos < size ? m_bytes.size() - m_pos : size;
    m_bytes.copy(buf, n, m_pos);
    m_pos += n;
    return (int)n;
  }
  int write(const char *buf, uint size) override
  {
    // An oversized write is refused whole, leaving m_bytes unchanged.
    if (m_limit >= 0 && m_bytes.size() + size > (size_t)m_limit) return -1;
    m_bytes.append(buf, size);
    return (int)size;
  }
  long long bytesLeft() const override { return (long long)(m_bytes.size() - m_pos); }

  const std::string &bytes() const { return m_bytes; }
  // Writes beyond `limit` bytes fail, as on a full disk.
  void setWriteLimit(long long limit) { m_limit = limit; }

private:
  std::string m_bytes;
  size_t m_pos = 0;
  long long m_limit = -1;
};

#endif
