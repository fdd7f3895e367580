// A plain file used as the byte stream of the entry store.
#ifndef MODEL_FILESTORAGE_H
#define MODEL_FILESTORAGE_H

#include <stdio.h>

#include <vector>

#include "qcstring.h"
#include "model/marshal.h"

class FileStorage : public StorageIntf
{
public:
  FileStorage();
  explicit FileStorage(const QCString &name);
  FileStorage(const FileStorage &) = delete;
  FileStorage &operator=(const FileStorage &) = delete;
  ~FileStorage() override;

  void setName(const char *name) { m_name = name; }
  const QCString &name() const { return m_name; }

  // IO_WriteOnly creates the file, which must not exist as anything but a
  // stale regular file; a link planted under the name is never followed.
  // IO_ReadOnly opens an existing regular file.
  bool open(int mode);
  // False when buffered bytes could not be written (a full disk).
  bool close();
  int read(char *buf, uint size) override;
  int write(const char *buf, uint size) override;
  bool seek(long long pos);
  long long pos() const { return m_pos; }
  long long bytesLeft() const override;

  //! Where a record at `offset` of segment `index` (1 and up) is read.
  static long long segmentOffset(uint index, long long offset) { return ((long long)index << k_segmentShift) + offset; }
  //! Lets records marshaled into another file be read in place, from its
  //! mapping `map` (of `mappedSize` bytes, of which the first `size` are
  //! the file's): the storage takes the mapping over and unmaps it when it
  //! is closed after reading, or destroyed. A record there is at
  //! segmentOffset(index, its offset in the file).
  void addSegment(uint index, const char *map, size_t size, size_t mappedSize);

private:
  static const int k_segmentShift = 40;
  struct Segment
  {
    const char *map;
    long long size;
    size_t mappedSize;
  };
  void dropSegments();

  // Reports the first failed write; later ones add nothing.
  void reportWriteError();

  bool m_readOnly;
  FILE *m_file; // one buffered stream: records are written value by value
  // A file opened for reading is mapped whole (m_fileMap, m_fileSize):
  // records are read back in another order than written, and a stream
  // would refill its buffer after every seek. m_map and m_size name the
  // bytes of the last seek, the file's or a segment's.
  const char *m_fileMap = 0;
  long long m_fileSize = 0;
  std::vector<Segment> m_segments; // segment i + 1 at i; a null map for none
  QCString m_name;
  bool m_writeErrorReported;
};

#endif
