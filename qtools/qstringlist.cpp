// String lists: splitting, joining, filtering and sorting. The operations
// that take a regular expression live with the pattern operations of QString.
#include "qstringlist.h"

#include <algorithm>
#include <vector>

#include "qstrlist.h"

namespace
{
// Appends one piece of a split: empty pieces become null strings when
// allowed and are dropped otherwise.
void addPiece(QStringList &lst, const QString &str, uint from, uint to, bool allowEmptyEntries)
{
  if (to > from)
    lst.append(str.mid(from, to - from));
  else if (allowEmptyEntries)
    lst.append(QString());
}
} // namespace

QStringList QStringList::fromStrList(const QStrList &ascii)
{
  QStringList res;
  for (QListIterator<char> it(ascii); it.current(); ++it) res.append(QString(it.current()));
  return res;
}

void QStringList::sort()
{
  uint n = count();
  if (n < 2) return;
  // Heap sort over a 1-based heap with the smallest item at the root.
  std::vector<QString> heap(n + 1);
  uint size = 0;
  for (ConstIterator it = static_cast<const QStringList *>(this)->begin();
       it != static_cast<const QStringList *>(this)->end(); ++it)
  {
    heap[++size] = *it;
    uint i = size;
    while (i > 1 && heap[i] < heap[i / 2])
    {
      std::swap(heap[i], heap[i / 2]);
      i /= 2;
    }
  }
  for (Iterator out = begin(); out != end(); ++out)
  {
    *out = heap[1];
    heap[1] = heap[size];
    size--;
    uint r = 1;
    while (r <= size / 2)
    {
      uint child = 2 * r;
      if (child < size && heap[child + 1] < heap[child]) child++;
      if (!(heap[child] < heap[r])) break;
      std::swap(heap[r], heap[child]);
      r = child;
    }
  }
}

QStringList QStringList::split(const QString &sep, const QString &str, bool allowEmptyEntries)
{
  QStringList lst;
  uint j = 0;
  // An empty separator would be found at the same place forever: it splits
  // nothing.
  if (!sep.isEmpty())
  {
    int i = str.find(sep, 0);
    while (i != -1)
    {
      addPiece(lst, str, j, static_cast<uint>(i), allowEmptyEntries);
      j = static_cast<uint>(i) + sep.length();
      i = str.find(sep, static_cast<int>(j));
    }
  }
  addPiece(lst, str, j, std::max(j, str.length()), allowEmptyEntries);
  return lst;
}

QStringList QStringList::split(const QChar &sep, const QString &str, bool allowEmptyEntries)
{
  return split(QString(sep), str, allowEmptyEntries);
}

QStringList QStringList::split(const QCString &sep, const QCString &str, bool allowEmptyEntries)
{
  return split(QString(sep.data()), QString(str.data()), allowEmptyEntries);
}

QString QStringList::join(const QString &sep) const
{
  QString res;
  bool already = false;
  for (ConstIterator it = begin(); it != end(); ++it)
  {
    if (already) res += sep;
    already = true;
    res += *it;
  }
  return res;
}

QStringList QStringList::grep(const QString &str, bool cs) const
{
  QStringList res;
  for (ConstIterator it = begin(); it != end(); ++it)
    if ((*it).contains(str, cs)) res.append(*it);
  return res;
}
