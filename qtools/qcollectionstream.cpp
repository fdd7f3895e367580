// Data-stream serialisation of the pointer containers: each writes its
// structure (counts and keys) and hands the items to its item serialisers.
#include <string.h>

#include "qdatastream.h"
#include "qgdict.h"
#include "qglist.h"
#include "qgvector.h"
#include "qiodevice.h"
#include "qserialise.h"
#include "qstrlist.h"

namespace
{
// The most items damaged data could still hold: on a random-access device
// every item takes at least one byte of what remains.
uint plausibleCount(QDataStream &s, uint count)
{
  QIODevice *dev = s.device();
  if (!dev || !dev->isDirectAccess() || dev->at() < 0) return count;
  uint pos = static_cast<uint>(dev->at());
  uint size = dev->size();
  uint left = pos < size ? size - pos : 0;
  return count < left ? count : left;
}
} // namespace

// ---- lists -------------------------------------------------------------------------

QDataStream &QGList::write(QDataStream &s) const
{
  s << static_cast<Q_UINT32>(count());
  for (QLNode *n = firstNode; n; n = n->next) write(s, n->data);
  return s;
}

QDataStream &QGList::read(QDataStream &s)
{
  Q_UINT32 num = 0;
  s >> num;
  clear();
  for (Q_UINT32 i = 0; i < num && !qt_stream_exhausted(s); i++)
  {
    Item d = 0;
    read(s, d);
    if (!d) break;
    // The item read is the list's own: it does not pass through newItem.
    QLNode *n = new QLNode(d);
    CHECK_PTR(n);
    n->prev = lastNode;
    if (lastNode)
      lastNode->next = n;
    else
      firstNode = n;
    lastNode = n;
    numNodes++;
  }
  curNode = firstNode;
  curIndex = curNode ? 0 : -1;
  return s;
}

QDataStream &operator<<(QDataStream &s, const QGList &x) { return x.write(s); }

QDataStream &operator>>(QDataStream &s, QGList &x) { return x.read(s); }

QDataStream &QStrList::write(QDataStream &s, Item d) const { return s << static_cast<const char *>(d); }

QDataStream &QStrList::read(QDataStream &s, Item &d)
{
  char *str = 0;
  uint len = 0;
  s.readBytes(str, len);
  // Damaged data may lack the NUL: the last byte becomes one, so that the
  // string never runs past its storage.
  if (str) str[len - 1] = '\0';
  d = str;
  return s;
}

// ---- dictionaries --------------------------------------------------------------------

QDataStream &QGDict::write(QDataStream &s) const
{
  s << static_cast<Q_UINT32>(count());
  // The iterator runs chain 0 upward, each chain from its head.
  QGDictIterator it(*this);
  it.toFirst();
  for (uint i = 0; i < count(); i++, ++it)
  {
    switch (keytype)
    {
      case StringKey: s << it.getKeyString(); break;
      case AsciiKey: s << it.getKeyAscii(); break;
      case IntKey: s << static_cast<Q_UINT32>(it.getKeyInt()); break;
      default:
        s << static_cast<Q_UINT32>(0); // pointers are not stored
        break;
    }
    write(s, it.get());
  }
  return s;
}

QDataStream &QGDict::read(QDataStream &s)
{
  Q_UINT32 num = 0;
  s >> num;
  clear();
  for (Q_UINT32 i = 0; i < num && !qt_stream_exhausted(s); i++)
  {
    Item d = 0;
    switch (keytype)
    {
      case StringKey:
      {
        QString k;
        s >> k;
        read(s, d);
        if (!d) return s;
        look_string(k, d, op_insert);
        break;
      }
      case AsciiKey:
      {
        char *k = 0;
        s >> k;
        read(s, d);
        if (!d || !k)
        {
          delete[] k;
          if (d) deleteItem(d);
          return s;
        }
        look_ascii(k, d, op_insert);
        // A copying dictionary made its own copy; otherwise it keeps k.
        if (copyk) delete[] k;
        break;
      }
      case IntKey:
      {
        Q_UINT32 k = 0;
        s >> k;
        read(s, d);
        if (!d) return s;
        look_int(static_cast<long>(k), d, op_insert);
        break;
      }
      default:
      {
        Q_UINT32 k = 0;
        s >> k;
        read(s, d);
        if (!d) return s;
        if (k)
          look_ptr(reinterpret_cast<void *>(static_cast<ulong>(k)), d, op_insert);
        else
          deleteItem(d); // every stored pointer key is 0: the item has no place
        break;
      }
    }
  }
  return s;
}

QDataStream &operator<<(QDataStream &s, const QGDict &x) { return x.write(s); }

QDataStream &operator>>(QDataStream &s, QGDict &x) { return x.read(s); }

// ---- vectors -------------------------------------------------------------------------

QDataStream &QGVector::write(QDataStream &s) const
{
  s << static_cast<Q_UINT32>(count());
  for (uint i = 0; i < len; i++)
  {
    if (vec[i]) write(s, vec[i]);
  }
  return s;
}

QDataStream &QGVector::read(QDataStream &s)
{
  Q_UINT32 num = 0;
  s >> num;
  clear();
  uint slots = plausibleCount(s, num);
  resize(slots);
  for (uint i = 0; i < slots && !qt_stream_exhausted(s); i++)
  {
    Item d = 0;
    read(s, d);
    if (!d) break;
    // The item read is the vector's own: it does not pass through newItem.
    vec[i] = d;
    numItems++;
  }
  return s;
}

QDataStream &operator<<(QDataStream &s, const QGVector &x) { return x.write(s); }

QDataStream &operator>>(QDataStream &s, QGVector &x) { return x.read(s); }
