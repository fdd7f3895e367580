// A plain file used as the byte stream of the entry store.
#ifndef MODEL_FILESTORAGE_H
#define MODEL_FILESTORAGE_H

#include <stdio.h>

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

private:
  // Reports the first failed write; later ones add nothing.
  void reportWriteError();

  bool m_readOnly;
  FILE *m_file; // one buffered stream: records are written value by value
  // A file opened for reading is mapped whole (m_map, m_size): records are
  // read back in another order than written, and a stream would refill
  // its buffer after every seek.
  QCString m_name;
  bool m_writeErrorReported;
};

#endif
