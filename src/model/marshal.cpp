/*
 * Stores parsed entries in a byte stream and rebuilds them, field by field and without field
 * names, so each reader must consume what its writer produced in the same order and widths.
 * Numbers are fixed-width with the highest byte first, strings are a length and their bytes, and
 * lists are a count (or a null marker) and their elements. An error is remembered by the stream
 * itself: from then on writes do nothing and reads give zeros, empty strings or null lists. This
 * lets long runs of fields go without a check after each one. The caller asks the stream for its
 * state at the end, as reading an entry does before it hands out the result.
 */
#include "model/marshal.h"

#include <string.h>

#include <string>

#include "model/arguments.h"
#include "model/entry.h"
#include "model/section.h"

// The record marker, the characters "LUM!".
static const uint HEADER = ('L' << 24) | ('U' << 16) | ('M' << 8) | '!';

// Strings are read in pieces of this size, so that a stream that cannot tell
// its size never makes one large allocation for a corrupt length.
static const uint READ_CHUNK = 65536;

static void writeBytes(StorageIntf *s, const char *buf, uint len)
{
  // Leaving early on length 0 also keeps the null data of an empty string away from the stream. A
  // write that takes fewer bytes than asked marks the stream as failed.
  if (s->failed() || len == 0) return;
  if (s->write(buf, len) != (int)len) s->setFailed();
}

// Fills `buf` with zeros when the stream has failed or fails now.
static bool readBytes(StorageIntf *s, char *buf, uint len)
{
  // The in-place bytes are tried first and a copying read is the fallback. A short read counts as
  // a failure, and what it did deliver is overwritten with zeros below, so callers can decode
  // `buf` without testing the result.
  if (!s->failed())
  {
    if (len == 0) return TRUE;
    if (const char *bytes = s->readInPlace(len))
    {
      memcpy(buf, bytes, len);
      return TRUE;
    }
    if (s->read(buf, len) == (int)len) return TRUE;
  }
  s->setFailed();
  for (uint i = 0; i < len; i++) buf[i] = 0;
  return FALSE;
}

void marshalUInt(StorageIntf *s, uint v)
{
  // Shifting fixes the byte order whatever the machine uses: 258 is written as 0, 0, 1, 2.
  char b[4];
  b[0] = (char)(v >> 24);
  b[1] = (char)(v >> 16);
  b[2] = (char)(v >> 8);
  b[3] = (char)v;
  writeBytes(s, b, 4);
}

// Negative values survive the round trip through the unsigned type: -1 goes out as four bytes
// 0xff, and the cast in unmarshalInt makes it -1 again.
void marshalInt(StorageIntf *s, int v) { marshalUInt(s, (uint)v); }

void marshalUInt64(StorageIntf *s, uint64 v)
{
  // The high half goes first, as readUInt64 expects.
  marshalUInt(s, (uint)(v >> 32));
  marshalUInt(s, (uint)(v & 0xffffffffu));
}

void marshalBool(StorageIntf *s, bool b)
{
  char c = b ? 1 : 0;
  writeBytes(s, &c, 1);
}

void marshalQCString(StorageIntf *s, const QCString &str)
{
  // The length goes out without a terminating zero. Null and empty strings both become length 0,
  // so the difference between them is not kept.
  uint l = str.length();
  marshalUInt(s, l);
  writeBytes(s, str.data(), l);
}

// Uses the same layout as marshalQCString: four bytes of length, then the text.
void marshalQGString(StorageIntf *s, const QGString &str)
{
  uint l = str.length();
  marshalUInt(s, l);
  writeBytes(s, str.data(), l);
}

// In place where the stream holds the bytes: most of a record is numbers,
// read here without a call each.
[[gnu::always_inline]] static inline uint readUInt(StorageIntf *s)
{
  uchar b[4];
  // A failed stream is not asked for bytes in place; it takes the readBytes path, which fills `b`
  // with zeros, so the result is then 0.
  const uchar *p = s->failed() ? 0 : (const uchar *)s->readInPlace(4);
  if (p == 0)
  {
    readBytes(s, (char *)b, 4);
    p = b;
  }
  // The bytes must be unsigned here: 0, 0, 1, 200 gives 256 + 200 = 456, whereas a signed char
  // would turn 200 into -56 and set all the upper bits.
  return ((uint)p[0] << 24) | ((uint)p[1] << 16) | ((uint)p[2] << 8) | (uint)p[3];
}

uint unmarshalUInt(StorageIntf *s) { return readUInt(s); }

int unmarshalInt(StorageIntf *s) { return (int)readUInt(s); }

[[gnu::always_inline]] static inline uint64 readUInt64(StorageIntf *s)
{
  // Two statements, because the operands of one `|` expression may be evaluated in either order,
  // which could swap the halves.
  uint64 hi = readUInt(s);
  uint64 lo = readUInt(s);
  return (hi << 32) | lo;
}

uint64 unmarshalUInt64(StorageIntf *s) { return readUInt64(s); }

[[gnu::always_inline]] static inline bool readBool(StorageIntf *s)
{
  const char *p = s->failed() ? 0 : s->readInPlace(1);
  // Any non-zero byte counts as true, though marshalBool writes only 0 or 1. On a failed stream
  // the result is false.
  if (p) return *p != 0;
  char c;
  readBytes(s, &c, 1);
  return c != 0;
}

bool unmarshalBool(StorageIntf *s) { return readBool(s); }

// The `len` bytes of a string whose length was read; a length beyond what
// the stream still holds marks it as failed.
static bool readTextOfLength(StorageIntf *s, uint len, std::string &text)
{
  // A negative answer means the size is unknown; the length is then not checked up front, and the
  // chunked reading below limits how much is allocated before the data runs out.
  long long left = s->bytesLeft();
  if (left >= 0 && (long long)len > left)
  {
    s->setFailed();
    return FALSE;
  }
  // Continues from the current size, so `text` must be empty on entry. A length of 150000 is read
  // as 65536, 65536 and 18928 bytes.
  while (text.size() < len)
  {
    size_t start = text.size();
    uint n = len - (uint)start < READ_CHUNK ? len - (uint)start : READ_CHUNK;
    text.resize(start + n);
    if (!readBytes(s, &text[start], n)) return FALSE;
  }
  return TRUE;
}

// Entries are read back pass after pass: one buffer serves every string,
// so a string costs one allocation, its own.
static std::string &textBuffer()
{
  // The buffer is shared by all callers and emptied by each call, so a text must be copied out
  // before the next string is read. Being static and unguarded, it ties the reading of strings to
  // one thread at a time.
  static std::string text;
  text.clear();
  return text;
}

// The text of a string whose length `len` (not 0) was read.
static QCString textOfLength(StorageIntf *s, uint len)
{
  std::string &text = textBuffer();
  // taken where the stream holds it, without a copy in between
  if (const char *bytes = s->readInPlace(len))
  {
    // When the stream rewrites the text, the result is in `text`; otherwise the stream's own bytes
    // are used and the buffer stays unused.
    if (s->rewriteText(bytes, len, text)) return QCString(text.data(), (uint)text.size());
    return QCString(bytes, len);
  }
  if (!readTextOfLength(s, len, text) || text.empty()) return QCString();
  // The rewritten text needs a string of its own, since the input points into `text`.
  std::string rewritten;
  if (s->rewriteText(text.data(), text.size(), rewritten)) text.swap(rewritten);
  // up to the first zero byte, as the text of a C string
  return QCString(text.data(), (uint)text.size());
}

QCString unmarshalQCString(StorageIntf *s)
{
  // On a failed stream the length reads as 0, so the result is a null string either way.
  uint len = readUInt(s);
  if (s->failed() || len == 0) return QCString();
  return textOfLength(s, len);
}

// A string read into `field`, which is still null: most strings of a record
// are empty, and these are left as they are, with no string made and moved.
template <class Text>
[[gnu::always_inline]] static inline void unmarshalInto(StorageIntf *s, Text &field)
{
  // Length 0 leaves `field` untouched instead of clearing it, which is why the field has to start
  // out null.
  uint len = readUInt(s);
  if (s->failed() || len == 0) return;
  field = textOfLength(s, len);
}

// A long text read into `field`, which is still empty: most records have
// no body or initializer.
static void unmarshalInto(StorageIntf *s, QGString &field)
{
  // For a QGString field this overload is chosen over the template, as a non-template function
  // wins when both match equally well. It always goes through the buffer, and the assignment from
  // a C string ends the text at its first zero byte.
  uint len = readUInt(s);
  if (s->failed() || len == 0) return;
  std::string &text = textBuffer();
  if (!readTextOfLength(s, len, text) || text.empty()) return;
  std::string rewritten;
  if (s->rewriteText(text.data(), text.size(), rewritten)) text.swap(rewritten);
  field = text.c_str();
}

QGString unmarshalQGString(StorageIntf *s)
{
  QGString result;
  unmarshalInto(s, result);
  return result;
}

// An enumeration value in 0..maxValue; anything else is a corrupt stream
// (and must never be loaded into the enumeration).
[[gnu::always_inline]] static inline int unmarshalEnum(StorageIntf *s, int maxValue)
{
  // Values above the int range turn negative in the cast and are caught by the first test. A
  // failed stream delivers 0, which passes.
  int v = (int)readUInt(s);
  if (v < 0 || v > maxValue)
  {
    s->setFailed();
    return 0;
  }
  return v;
}

// Writes the count of a list, or the null marker.
template <class T>
static bool marshalCount(StorageIntf *s, QList<T> *list)
{
  // Null and empty stay distinct: a null list is stored as the marker alone and read back as null,
  // an empty one as count 0 and read back as an empty list. The result false tells the caller to
  // write nothing more for this list.
  if (list == 0)
  {
    marshalUInt(s, NULL_LIST);
    return FALSE;
  }
  marshalUInt(s, list->count());
  return TRUE;
}

// The count of a list; false for a null list or a failed stream.
static bool unmarshalCount(StorageIntf *s, uint &count)
{
  // The null marker is recognised before the limit is tested, so a null list is not taken for an
  // oversized one. Callers return null in every false case; only the stream's failed state tells a
  // corrupt count from a stored null list.
  count = readUInt(s);
  if (s->failed() || count == NULL_LIST) return FALSE;
  if (count >= MAX_LIST_COUNT)
  {
    ASSERT_TEXT(count < 1000000, "count<1000000");
    s->setFailed();
    return FALSE;
  }
  return TRUE;
}

void marshalArgumentList(StorageIntf *s, ArgumentList *argList)
{
  if (!marshalCount(s, argList)) return;
  ArgumentListIterator ali(*argList);
  for (Argument *a; (a = ali.current()); ++ali)
  {
    marshalQCString(s, a->attrib);
    marshalQCString(s, a->type);
    marshalQCString(s, a->canType);
    marshalQCString(s, a->name);
    marshalQCString(s, a->array);
    marshalQCString(s, a->defval);
    marshalQCString(s, a->docs);
  }
  // The qualifiers follow the arguments, and are written for an empty list too; for a null list
  // nothing comes after the marker.
  marshalBool(s, argList->constSpecifier);
  marshalBool(s, argList->volatileSpecifier);
  marshalBool(s, argList->pureSpecifier);
  marshalQCString(s, argList->trailingReturnType);
}

// If the stream fails midway, the list read so far is still returned, with its qualifiers false. A
// non-null result is therefore no proof of success; the caller has to check the stream.
ArgumentList *unmarshalArgumentList(StorageIntf *s)
{
  uint count;
  if (!unmarshalCount(s, count)) return 0;
  ArgumentList *result = new ArgumentList;
  for (uint i = 0; i < count && !s->failed(); i++)
  {
    Argument *a = new Argument;
    unmarshalInto(s, a->attrib);
    unmarshalInto(s, a->type);
    unmarshalInto(s, a->canType);
    unmarshalInto(s, a->name);
    unmarshalInto(s, a->array);
    unmarshalInto(s, a->defval);
    unmarshalInto(s, a->docs);
    result->append(a);
  }
  result->constSpecifier = readBool(s);
  result->volatileSpecifier = readBool(s);
  result->pureSpecifier = readBool(s);
  unmarshalInto(s, result->trailingReturnType);
  return result;
}

void marshalArgumentLists(StorageIntf *s, QList<ArgumentList> *argLists)
{
  if (!marshalCount(s, argLists)) return;
  QListIterator<ArgumentList> ali(*argLists);
  for (ArgumentList *al; (al = ali.current()); ++ali) marshalArgumentList(s, al);
}

QList<ArgumentList> *unmarshalArgumentLists(StorageIntf *s)
{
  uint count;
  if (!unmarshalCount(s, count)) return 0;
  QList<ArgumentList> *result = new QList<ArgumentList>;
  // The list owns its elements, so deleting it deletes them as well.
  result->setAutoDelete(TRUE);
  for (uint i = 0; i < count && !s->failed(); i++)
  {
    // A stored null list has no place in a list of lists.
    ArgumentList *al = unmarshalArgumentList(s);
    // The null also occurs when the stream fails while the inner count is read; the loop then ends
    // at its next test.
    if (al) result->append(al);
  }
  return result;
}

void marshalBaseInfoList(StorageIntf *s, QList<BaseInfo> *baseList)
{
  if (!marshalCount(s, baseList)) return;
  QListIterator<BaseInfo> bli(*baseList);
  for (BaseInfo *bi; (bi = bli.current()); ++bli)
  {
    // Enumerations are written as plain four-byte integers; the range is checked only when they
    // are read back.
    marshalQCString(s, bi->name);
    marshalInt(s, (int)bi->prot);
    marshalInt(s, (int)bi->virt);
  }
}

QList<BaseInfo> *unmarshalBaseInfoList(StorageIntf *s)
{
  uint count;
  if (!unmarshalCount(s, count)) return 0;
  QList<BaseInfo> *result = new QList<BaseInfo>;
  result->setAutoDelete(TRUE);
  for (uint i = 0; i < count && !s->failed(); i++)
  {
    // The fields are read into locals one statement at a time, because the order in which
    // constructor arguments are evaluated is not fixed and the stream has to be read in the order
    // it was written.
    QCString name = unmarshalQCString(s);
    Protection prot = (Protection)unmarshalEnum(s, Package);
    Specifier virt = (Specifier)unmarshalEnum(s, Pure);
    result->append(new BaseInfo(name, prot, virt));
  }
  return result;
}

void marshalGroupingList(StorageIntf *s, QList<Grouping> *groupList)
{
  if (!marshalCount(s, groupList)) return;
  QListIterator<Grouping> gli(*groupList);
  for (Grouping *g; (g = gli.current()); ++gli)
  {
    marshalQCString(s, g->groupname);
    marshalInt(s, (int)g->pri);
    marshalInt(s, g->lineNr);
  }
}

QList<Grouping> *unmarshalGroupingList(StorageIntf *s)
{
  uint count;
  if (!unmarshalCount(s, count)) return 0;
  QList<Grouping> *result = new QList<Grouping>;
  result->setAutoDelete(TRUE);
  for (uint i = 0; i < count && !s->failed(); i++)
  {
    QCString name = unmarshalQCString(s);
    // An out-of-range priority fails the stream and becomes 0; this element is still appended, and
    // the loop stops after it.
    Grouping::GroupPri_t prio = (Grouping::GroupPri_t)unmarshalEnum(s, Grouping::GROUPING_HIGHEST);
    int line = (int)readUInt(s);
    result->append(new Grouping(name, prio, line));
  }
  return result;
}

void marshalSectionInfoList(StorageIntf *s, QList<SectionInfo> *anchors)
{
  if (!marshalCount(s, anchors)) return;
  QListIterator<SectionInfo> sli(*anchors);
  for (SectionInfo *si; (si = sli.current()); ++sli)
  {
    marshalQCString(s, si->label);
    marshalQCString(s, si->title);
    marshalQCString(s, si->ref);
    marshalInt(s, (int)si->type);
    marshalQCString(s, si->fileName);
    marshalInt(s, si->level);
  }
}

QList<SectionInfo> *unmarshalSectionInfoList(StorageIntf *s)
{
  uint count;
  if (!unmarshalCount(s, count)) return 0;
  QList<SectionInfo> *result = new QList<SectionInfo>;
  result->setAutoDelete(TRUE);
  for (uint i = 0; i < count && !s->failed(); i++)
  {
    // These reads follow the order of marshalSectionInfoList, not that of the constructor, which
    // takes the file name first and the reference last.
    QCString label = unmarshalQCString(s);
    QCString title = unmarshalQCString(s);
    QCString ref = unmarshalQCString(s);
    SectionInfo::SectionType type = (SectionInfo::SectionType)unmarshalEnum(s, SectionInfo::Anchor);
    QCString fileName = unmarshalQCString(s);
    int level = (int)readUInt(s);
    result->append(new SectionInfo(fileName, label, title, type, level, ref));
  }
  return result;
}

void marshalItemInfoList(StorageIntf *s, QList<ListItemInfo> *sli)
{
  if (!marshalCount(s, sli)) return;
  QListIterator<ListItemInfo> lii(*sli);
  for (ListItemInfo *lli; (lli = lii.current()); ++lii)
  {
    marshalQCString(s, lli->type);
    marshalInt(s, lli->itemId);
  }
}

// An item during which the stream fails is still appended, with 0 for its id, so the list is
// usable only if the stream has not failed.
QList<ListItemInfo> *unmarshalItemInfoList(StorageIntf *s)
{
  uint count;
  if (!unmarshalCount(s, count)) return 0;
  QList<ListItemInfo> *result = new QList<ListItemInfo>;
  result->setAutoDelete(TRUE);
  for (uint i = 0; i < count && !s->failed(); i++)
  {
    ListItemInfo *lii = new ListItemInfo;
    lii->type = unmarshalQCString(s);
    lii->itemId = (int)readUInt(s);
    result->append(lii);
  }
  return result;
}

// The order of these calls is the record format. A field added, removed or moved here needs the
// same change in unmarshalEntry, otherwise every later field is read from the wrong bytes. There
// is no result: a failed write shows only in the stream's state.
void marshalEntry(StorageIntf *s, Entry *e)
{
  marshalUInt(s, HEADER);
  marshalQCString(s, e->name);
  marshalQCString(s, e->type);
  marshalInt(s, e->section);
  marshalInt(s, (int)e->protection);
  marshalInt(s, (int)e->mtype);
  marshalUInt64(s, e->spec);
  marshalInt(s, e->initLines);
  marshalBool(s, e->stat);
  marshalBool(s, e->explicitExternal);
  marshalBool(s, e->proto);
  marshalBool(s, e->subGrouping);
  marshalBool(s, e->callGraph);
  marshalBool(s, e->callerGraph);
  marshalInt(s, (int)e->virt);
  marshalQCString(s, e->args);
  marshalQCString(s, e->bitfields);
  marshalArgumentList(s, e->argList);
  marshalArgumentLists(s, e->tArgLists);
  marshalQGString(s, e->program);
  marshalQGString(s, e->initializer);
  marshalQCString(s, e->includeFile);
  marshalQCString(s, e->includeName);
  marshalQCString(s, e->doc);
  marshalInt(s, e->docLine);
  marshalQCString(s, e->docFile);
  marshalQCString(s, e->brief);
  marshalInt(s, e->briefLine);
  marshalQCString(s, e->briefFile);
  marshalQCString(s, e->inbodyDocs);
  marshalInt(s, e->inbodyLine);
  marshalQCString(s, e->inbodyFile);
  marshalQCString(s, e->relates);
  marshalInt(s, (int)e->relatesType);
  marshalQCString(s, e->read);
  marshalQCString(s, e->write);
  marshalQCString(s, e->inside);
  marshalQCString(s, e->exception);
  marshalArgumentList(s, e->typeConstr);
  marshalInt(s, e->bodyLine);
  marshalInt(s, e->endBodyLine);
  marshalInt(s, e->mGrpId);
  marshalBaseInfoList(s, e->extends);
  marshalGroupingList(s, e->groups);
  marshalSectionInfoList(s, e->anchors);
  marshalQCString(s, e->fileName);
  marshalInt(s, e->startLine);
  marshalItemInfoList(s, e->sli);
  marshalInt(s, (int)e->lang);
  marshalBool(s, e->hidden);
  marshalBool(s, e->artificial);
  marshalInt(s, (int)e->groupDocType);
  marshalQCString(s, e->id);
}

// Every bit a language can have.
static const int LANG_MAX = 2 * SrcLangExt_Markdown - 1;

Entry *unmarshalEntry(StorageIntf *s)
{
  uint header = unmarshalUInt(s);
  // Tested before the marker, because a failed read gives 0 and would otherwise be reported by the
  // assertion as a wrong header.
  if (s->failed()) return 0;
  if (header != HEADER)
  {
    ASSERT_TEXT(header == HEADER, "header==HEADER");
    s->setFailed();
    return 0;
  }
  // The entry must start without texts and lists: a stored empty string leaves its field as it is,
  // and the list pointers below are assigned without deleting what they held.
  Entry *e = new Entry(Entry::ForRecord());
  unmarshalInto(s, e->name);
  unmarshalInto(s, e->type);
  e->section = (int)readUInt(s);
  e->protection = (Protection)unmarshalEnum(s, Package);
  e->mtype = (MethodTypes)unmarshalEnum(s, Event);
  e->spec = readUInt64(s);
  e->initLines = (int)readUInt(s);
  e->stat = readBool(s);
  e->explicitExternal = readBool(s);
  e->proto = readBool(s);
  e->subGrouping = readBool(s);
  e->callGraph = readBool(s);
  e->callerGraph = readBool(s);
  e->virt = (Specifier)unmarshalEnum(s, Pure);
  unmarshalInto(s, e->args);
  unmarshalInto(s, e->bitfields);
  // Null if the entry had no argument list, as opposed to an empty one.
  e->argList = unmarshalArgumentList(s);
  e->tArgLists = unmarshalArgumentLists(s);
  unmarshalInto(s, e->program);
  unmarshalInto(s, e->initializer);
  unmarshalInto(s, e->includeFile);
  unmarshalInto(s, e->includeName);
  unmarshalInto(s, e->doc);
  e->docLine = (int)readUInt(s);
  unmarshalInto(s, e->docFile);
  unmarshalInto(s, e->brief);
  e->briefLine = (int)readUInt(s);
  unmarshalInto(s, e->briefFile);
  unmarshalInto(s, e->inbodyDocs);
  e->inbodyLine = (int)readUInt(s);
  unmarshalInto(s, e->inbodyFile);
  unmarshalInto(s, e->relates);
  e->relatesType = (RelatesType)unmarshalEnum(s, MemberOf);
  unmarshalInto(s, e->read);
  unmarshalInto(s, e->write);
  unmarshalInto(s, e->inside);
  unmarshalInto(s, e->exception);
  e->typeConstr = unmarshalArgumentList(s);
  e->bodyLine = (int)readUInt(s);
  e->endBodyLine = (int)readUInt(s);
  e->mGrpId = (int)readUInt(s);
  e->extends = unmarshalBaseInfoList(s);
  e->groups = unmarshalGroupingList(s);
  e->anchors = unmarshalSectionInfoList(s); // owns its copies
  unmarshalInto(s, e->fileName);
  e->startLine = (int)readUInt(s);
  e->sli = unmarshalItemInfoList(s);
  // Languages are bits, so the limit admits their combinations too: were the highest bit 8, it
  // would be 15, which covers any mix of 1, 2, 4 and 8.
  e->lang = (SrcLangExt)unmarshalEnum(s, LANG_MAX);
  e->hidden = readBool(s);
  e->artificial = readBool(s);
  e->groupDocType = (Entry::GroupDocType)unmarshalEnum(s, Entry::GROUPDOC_WEAK);
  unmarshalInto(s, e->id);
  // One check serves all the reads above. If the data ends inside `args`, say, the numbers after
  // it become 0, the strings stay empty and the lists null; the partly filled entry is then
  // deleted, never returned.
  if (s->failed())
  {
    delete e;
    return 0;
  }
  return e;
}
