#ifndef QGARRAY_H
#define QGARRAY_H

#include "qglobal.h"
#include "qshared.h"

// Explicitly shared, reference-counted block of bytes. Copies share one
// block; only detach, duplicate, assign and setRawData give an array a
// block of its own, so a change through one copy is seen by all others.
class QGArray
{
public:
  struct array_data : public QShared
  {
    array_data() : data(0), len(0) {}
    char *data;
    uint len;
  };

  QGArray();
  explicit QGArray(int size);
  QGArray(const QGArray &a);
  virtual ~QGArray();

  QGArray &operator=(const QGArray &a) { return assign(a); }

  virtual void detach() { duplicate(*this); }

  char *data() const { return shd->data; }
  uint nrefs() const { return shd->count; }
  uint size() const { return shd->len; }
  bool isEqual(const QGArray &a) const;

  bool resize(uint newsize);
  bool fill(const char *d, int len, uint sz);

  QGArray &assign(const QGArray &a);
  QGArray &assign(const char *d, uint len);
  QGArray &duplicate(const QGArray &a);
  QGArray &duplicate(const char *d, uint len);
  void store(const char *d, uint len);

  QGArray &setRawData(const char *d, uint len);
  void resetRawData(const char *d, uint len);

  int find(const char *d, uint index, uint sz) const;
  int contains(const char *d, uint sz) const;

  void sort(uint sz);
  int bsearch(const char *d, uint sz) const;

  // Byte at position index; an index out of range is reported and the
  // first byte is used instead (null for an array without data).
  char *at(uint index) const;

  bool setExpand(uint index, const char *d, uint sz);

protected:
  virtual array_data *newData();
  virtual void deleteData(array_data *p);

private:
  // Leaves a shared block to its other owners or empties a private one.
  void dropData();
  array_data *shd;
};

#endif
