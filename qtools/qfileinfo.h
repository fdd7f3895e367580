// What the file system says about one path, and the parts of its name.
#ifndef QFILEINFO_H
#define QFILEINFO_H

#include "qdatetime.h"
#include "qglobal.h"
#include "qstring.h"

class QDir;
class QFile;
struct QFileInfoCache;

class QFileInfo
{
public:
  QFileInfo();
  QFileInfo(const QString &file);
  QFileInfo(const QFile &file);
  QFileInfo(const QDir &d, const QString &fileName);
  QFileInfo(const QFileInfo &fi);
  ~QFileInfo();

  QFileInfo &operator=(const QFileInfo &fi);

  void setFile(const QString &file);
  void setFile(const QFile &file);
  void setFile(const QDir &d, const QString &fileName);

  bool exists() const;
  void refresh() const;
  bool caching() const { return cache; }
  void setCaching(bool enable);

  QString filePath() const { return fn; }
  QString fileName() const;
  QString absFilePath() const;
  QString baseName() const;
  QString extension(bool complete = TRUE) const;
  QString dirPath(bool absPath = FALSE) const;
  QDir dir(bool absPath = FALSE) const;

  bool isReadable() const;
  bool isWritable() const;
  bool isExecutable() const;

  bool isRelative() const;
  bool convertToAbs();

  bool isFile() const;
  bool isDir() const;
  bool isSymLink() const;

  QString readLink() const;

  QString owner() const;
  uint ownerId() const;
  QString group() const;
  uint groupId() const;

  // `permissionSpec` is a mask of the nine POSIX permission bits.
  bool permission(int permissionSpec) const;

  uint size() const;

  QDateTime lastModified() const;
  QDateTime lastRead() const;

private:
  // Takes the status when none is cached or caching is off; false when
  // the path cannot be examined.
  bool status() const;
  void doStat() const;
  bool accessible(int how) const;

  QString fn;
  mutable QFileInfoCache *fic;
  bool cache;
};

#endif
