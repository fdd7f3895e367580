// A directory path with listing settings, and path utilities.
#ifndef QDIR_H
#define QDIR_H

#include "qfileinfo.h"
#include "qlist.h"
#include "qstring.h"
#include "qstringlist.h"
#include "qstrlist.h"

// A listing's entries; owns its items.
class QFileInfoList : public QList<QFileInfo>
{
};

typedef QListIterator<QFileInfo> QFileInfoListIterator;

class QDir
{
public:
  // The four low values are single bits to be combined, and TypeMask gathers them: 0x001 | 0x002 |
  // 0x004 | 0x008 is 0x00F. All is 0x007, so it leaves NoSymLinks out. AccessMask 0x3F0 spans the
  // bits from Readable up to System and shares none with TypeMask.
  enum FilterSpec {
    Dirs = 0x001,
    Files = 0x002,
    Drives = 0x004,
    NoSymLinks = 0x008,
    All = 0x007,
    TypeMask = 0x00F,
    Readable = 0x010,
    Writable = 0x020,
    Executable = 0x040,
    RWEMask = 0x070,
    Modified = 0x080,
    Hidden = 0x100,
    System = 0x200,
    AccessMask = 0x3F0,
    // The default argument of the listing methods. As -1 has every bit set, it must be compared as
    // a whole value before any single bit is tested.
    DefaultFilter = -1
  };

  // The two low bits hold one sort key as a number, not as flags: Unsorted, 0x03, equals Time |
  // Size. Mask with SortByMask and compare; the higher bits are independent. For example 0x16 is
  // Size with DirsFirst and IgnoreCase.
  enum SortSpec {
    Name = 0x00,
    Time = 0x01,
    Size = 0x02,
    Unsorted = 0x03,
    SortByMask = 0x03,
    DirsFirst = 0x04,
    Reversed = 0x08,
    IgnoreCase = 0x10,
    DefaultSort = -1
  };

  QDir();
  QDir(const QString &path, const QString &nameFilter = QString::null, int sortSpec = Name | IgnoreCase,
       int filterSpec = All);
  // Written out because the object holds raw pointers to its lists: a memberwise copy would leave
  // two objects pointing at the same ones.
  QDir(const QDir &d);
  virtual ~QDir();

  QDir &operator=(const QDir &d);
  QDir &operator=(const QString &path);

  virtual void setPath(const QString &path);
  virtual QString path() const;
  virtual QString absPath() const;
  // Resolves symbolic links; null when the path is not a directory.
  virtual QString canonicalPath() const;

  virtual QString dirName() const;
  virtual QString filePath(const QString &fileName, bool acceptAbsPath = TRUE) const;
  virtual QString absFilePath(const QString &fileName, bool acceptAbsPath = TRUE) const;

  static QString convertSeparators(const QString &pathName);

  virtual bool cd(const QString &dirName, bool acceptAbsPath = TRUE);
  virtual bool cdUp();

  QString nameFilter() const { return nameFilt; }
  virtual void setNameFilter(const QString &nameFilter);
  FilterSpec filter() const { return filtS; }
  // Takes an int because or-ing enumerators gives one, and the result, such as 0x011 for Dirs |
  // Readable, need not be an enumerator itself.
  virtual void setFilter(int filterSpec);
  SortSpec sorting() const { return sortS; }
  virtual void setSorting(int sortSpec);
  bool matchAllDirs() const { return allDirs; }
  virtual void setMatchAllDirs(bool enable);

  uint count() const;
  QString operator[](int index) const;

  // Default arguments come from the static type at the call, so an override in a subclass must
  // repeat the same ones to behave alike through a base reference.
  virtual QStrList encodedEntryList(int filterSpec = DefaultFilter, int sortSpec = DefaultSort) const;
  virtual QStrList encodedEntryList(const QString &nameFilter, int filterSpec = DefaultFilter,
                                    int sortSpec = DefaultSort) const;
  virtual QStringList entryList(int filterSpec = DefaultFilter, int sortSpec = DefaultSort) const;
  virtual QStringList entryList(const QString &nameFilter, int filterSpec = DefaultFilter,
                                int sortSpec = DefaultSort) const;
  // Owned by this object and valid until its next listing; null when the
  // directory cannot be read.
  virtual const QFileInfoList *entryInfoList(int filterSpec = DefaultFilter, int sortSpec = DefaultSort) const;
  virtual const QFileInfoList *entryInfoList(const QString &nameFilter, int filterSpec = DefaultFilter,
                                             int sortSpec = DefaultSort) const;

  static const QFileInfoList *drives();

  virtual bool mkdir(const QString &dirName, bool acceptAbsPath = TRUE) const;
  virtual bool rmdir(const QString &dirName, bool acceptAbsPath = TRUE) const;

  virtual bool isReadable() const;
  virtual bool exists() const;
  virtual bool isRoot() const;
  virtual bool isRelative() const;
  virtual void convertToAbs();

  virtual bool operator==(const QDir &d) const;
  // Goes through the virtual comparison, so a subclass that overrides operator== changes both
  // operators together.
  virtual bool operator!=(const QDir &d) const { return !(*this == d); }

  virtual bool remove(const QString &fileName, bool acceptAbsPath = TRUE);
  virtual bool rename(const QString &name, const QString &newName, bool acceptAbsPaths = TRUE);
  virtual bool exists(const QString &name, bool acceptAbsPath = TRUE);

  static char separator() { return '/'; }

  static bool setCurrent(const QString &path);
  static QDir current();
  static QDir home();
  static QDir root();
  static QString currentDirPath();
  static QString homeDirPath();
  static QString rootDirPath();

  static bool match(const QStringList &filters, const QString &fileName);
  static bool match(const QString &filter, const QString &fileName);
  static QString cleanDirPath(const QString &dirPath);
  static bool isRelativePath(const QString &path);

protected:
  virtual bool readDirEntries(const QString &nameFilter, int filterSpec, int sortSpec);

private:
  void init();

  QString dPath;
  QStringList *fList;
  QFileInfoList *fiList;
  QString nameFilt;
  FilterSpec filtS;
  SortSpec sortS;
  // One-bit unsigned fields keep only the lowest bit of what is stored: TRUE gives 1, while a raw
  // mask result such as 0x200 would give 0.
  uint dirty : 1;
  uint allDirs : 1;
};

#endif
