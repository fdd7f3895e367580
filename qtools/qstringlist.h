/*
 * Declares a string list that adds no data to its value list, so a QValueList of strings converts
 * to it freely; splitting and grep build new lists, while sort() rewrites the items in place.
 */
#ifndef QSTRINGLIST_H
#define QSTRINGLIST_H

#include "qstring.h"
#include "qvaluelist.h"

class QRegExp;
class QStrList;

// A value list of strings with splitting, joining, filtering and sorting.
class QStringList : public QValueList<QString>
{
public:
  QStringList() {}
  QStringList(const QStringList &l) : QValueList<QString>(l) {}
  QStringList(const QValueList<QString> &l) : QValueList<QString>(l) {}
  QStringList &operator=(const QStringList &l) = default;

  static QStringList fromStrList(const QStrList &ascii);

  void sort();

  // Splitting "a,,b" at "," gives two items, or three with a null string in the middle when empty
  // entries are allowed.
  static QStringList split(const QString &sep, const QString &str, bool allowEmptyEntries = false);
  static QStringList split(const QChar &sep, const QString &str, bool allowEmptyEntries = false);
  static QStringList split(const QCString &sep, const QCString &str, bool allowEmptyEntries = false);
  static QStringList split(const QRegExp &sep, const QString &str, bool allowEmptyEntries = false);

  QString join(const QString &sep) const;

  QStringList grep(const QString &str, bool cs = true) const;
  QStringList grep(const QRegExp &expr) const;
};

#endif
