// Big-endian encodings of the numbers, strings, lists and records that an
// entry holds, written to and read from a byte stream.
#ifndef MODEL_MARSHAL_H
#define MODEL_MARSHAL_H

#include <stddef.h>

#include <string>

#include "qcstring.h"
#include "qgstring.h"
#include "qlist.h"
#include "model/types.h"

class ArgumentList;
struct BaseInfo;
struct Grouping;
struct SectionInfo;
struct ListItemInfo;
class Entry;

// A byte stream. A short transfer marks the stream as failed; the readers
// below then stop and give empty values, so a corrupt or short stream never
// turns into large allocations or reads of garbage.
class StorageIntf
{
public:
  virtual ~StorageIntf() {}
  virtual int read(char *buf, uint size) = 0;
  virtual int write(const char *buf, uint size) = 0;
  // Bytes that can still be read, or -1 when the stream cannot tell.
  virtual long long bytesLeft() const { return -1; }
  // The next `size` bytes where the stream holds them in memory, the read
  // position moved past them; null when it holds none or fewer (read()
  // then serves, and tells the short transfer). Not virtual: every number
  // and string of a record is read through it.
  const char *readInPlace(uint size)
  {
    if (m_map == 0 || m_pos < 0 || m_pos > m_size || (long long)size > m_size - m_pos) return 0;
    const char *bytes = m_map + m_pos;
    m_pos += size;
    return bytes;
  }

  bool failed() const { return m_failed; }
  void setFailed() { m_failed = TRUE; }
  void clearFailed() { m_failed = FALSE; }

  //! A reader renumbering what the writer numbered provisionally has every
  //! text read from this stream pass `rewrite`, which gives the text to use
  //! instead in `out` (returning true). Null for none.
  typedef bool (*TextRewrite)(const void *context, const char *text, size_t len, std::string &out);
  void setTextRewrite(TextRewrite rewrite, const void *context)
  {
    m_rewrite = rewrite;
    m_rewriteContext = context;
  }
  bool rewriteText(const char *text, size_t len, std::string &out) const
  {
    return m_rewrite && m_rewrite(m_rewriteContext, text, len, out);
  }

protected:
  // A stream that holds its bytes in memory names them here; the position
  // is the stream's own, for reading and writing alike.
  const char *m_map = 0;
  long long m_size = 0;
  long long m_pos = 0;

private:
  bool m_failed = FALSE;
  TextRewrite m_rewrite = 0;
  const void *m_rewriteContext = 0;
};

// Count written for a null list.
const uint NULL_LIST = 0xffffffff;
// Lists at least this long exist only in a corrupt stream.
const uint MAX_LIST_COUNT = 1000000;

void marshalInt(StorageIntf *s, int v);
void marshalUInt(StorageIntf *s, uint v);
void marshalUInt64(StorageIntf *s, uint64 v);
void marshalBool(StorageIntf *s, bool b);
void marshalQCString(StorageIntf *s, const QCString &str);
void marshalQGString(StorageIntf *s, const QGString &str);
void marshalArgumentList(StorageIntf *s, ArgumentList *argList);
void marshalArgumentLists(StorageIntf *s, QList<ArgumentList> *argLists);
void marshalBaseInfoList(StorageIntf *s, QList<BaseInfo> *baseList);
void marshalGroupingList(StorageIntf *s, QList<Grouping> *groupList);
void marshalSectionInfoList(StorageIntf *s, QList<SectionInfo> *anchors);
void marshalItemInfoList(StorageIntf *s, QList<ListItemInfo> *sli);
void marshalEntry(StorageIntf *s, Entry *e);

int unmarshalInt(StorageIntf *s);
uint unmarshalUInt(StorageIntf *s);
uint64 unmarshalUInt64(StorageIntf *s);
bool unmarshalBool(StorageIntf *s);
QCString unmarshalQCString(StorageIntf *s);
QGString unmarshalQGString(StorageIntf *s);
ArgumentList *unmarshalArgumentList(StorageIntf *s);
QList<ArgumentList> *unmarshalArgumentLists(StorageIntf *s);
QList<BaseInfo> *unmarshalBaseInfoList(StorageIntf *s);
QList<Grouping> *unmarshalGroupingList(StorageIntf *s);
QList<SectionInfo> *unmarshalSectionInfoList(StorageIntf *s);
QList<ListItemInfo> *unmarshalItemInfoList(StorageIntf *s);
// Null when the record does not start with the record marker or the stream
// fails before its end.
Entry *unmarshalEntry(StorageIntf *s);

#endif
