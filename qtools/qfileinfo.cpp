/*
 * Answers questions about a path from a stored stat result and takes the path's text apart.
 * Queries on type, owner, permissions, size and times go through status, which calls doStat when
 * nothing is stored or caching is off, and they fall back to a neutral value when that fails. The
 * access tests ask the system on each call and bypass the stored result. The result sits behind a
 * mutable pointer so that const queries can fill it, and setFile drops it because it belongs to
 * the old path.
 */
#include "qfileinfo.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "qdir.h"
#include "qfile.h"

struct QFileInfoCache
{
  struct stat st;
  bool isSymLink = false;
};

namespace
{
// As an unsigned 32-bit value this is 4294967294; ownerId and groupId return it when there is no
// status.
const uint noId = static_cast<uint>(-2); // all bits set but the lowest
}

QFileInfo::QFileInfo() : fic(0), cache(TRUE) {}

QFileInfo::QFileInfo(const QString &file) : fn(file), fic(0), cache(TRUE) {}

QFileInfo::QFileInfo(const QFile &file) : fn(file.name()), fic(0), cache(TRUE) {}

QFileInfo::QFileInfo(const QDir &d, const QString &fileName) : fn(d.filePath(fileName, TRUE)), fic(0), cache(TRUE) {}

// Clones the stored result, since each object deletes its own.
QFileInfo::QFileInfo(const QFileInfo &fi) : fn(fi.fn), fic(fi.fic ? new QFileInfoCache(*fi.fic) : 0), cache(fi.cache) {}

QFileInfo::~QFileInfo() { delete fic; }

QFileInfo &QFileInfo::operator=(const QFileInfo &fi)
{
  // Without this test, self-assignment would delete the result and then copy from the freed
  // memory.
  if (this == &fi) return *this;
  fn = fi.fn;
  cache = fi.cache;
  delete fic;
  fic = fi.fic ? new QFileInfoCache(*fi.fic) : 0;
  return *this;
}

void QFileInfo::setFile(const QString &file)
{
  fn = file;
  refresh();
}

void QFileInfo::setFile(const QFile &file) { setFile(file.name()); }

void QFileInfo::setFile(const QDir &d, const QString &fileName) { setFile(d.filePath(fileName, TRUE)); }

void QFileInfo::refresh() const
{
  delete fic;
  fic = 0;
}

void QFileInfo::setCaching(bool enable)
{
  if (cache == enable) return;
  cache = enable;
  // A result taken while caching was off may be old, so the next query takes a new one.
  if (cache) refresh();
}

// access follows symbolic links, so a dangling link does not exist here, and it checks against the
// real user id, not the effective one.
bool QFileInfo::accessible(int how) const
{
  if (fn.isEmpty()) return false;
  return access(QFile::encodeName(fn).data(), how) == 0;
}

bool QFileInfo::exists() const { return accessible(F_OK); }

bool QFileInfo::isReadable() const { return accessible(R_OK); }

bool QFileInfo::isWritable() const { return accessible(W_OK); }

bool QFileInfo::isExecutable() const { return accessible(X_OK); }

void QFileInfo::doStat() const
{
  if (!fic) fic = new QFileInfoCache;
  fic->isSymLink = false;
  QCString name = QFile::encodeName(fn);
  const char *path = qTextOrEmpty(name);
  // lstat looks at the link itself, which is the only way to notice one. For a link, stat then
  // overwrites the data with the target's, so isSymLink and isFile can both be true.
  if (lstat(path, &fic->st) == 0)
  {
    if (!S_ISLNK(fic->st.st_mode)) return;
    fic->isSymLink = true;
  }
  if (stat(path, &fic->st) != 0)
  {
    // A dangling link gives no information at all.
    delete fic;
    fic = 0;
  }
}

bool QFileInfo::status() const
{
  if (!fic || !cache) doStat();
  return fic != 0;
}

bool QFileInfo::isFile() const { return status() && S_ISREG(fic->st.st_mode); }

bool QFileInfo::isDir() const { return status() && S_ISDIR(fic->st.st_mode); }

bool QFileInfo::isSymLink() const { return status() && fic->isSymLink; }

QString QFileInfo::readLink() const
{
  QCString name = QFile::encodeName(fn);
  std::vector<char> buf(256);
  for (;;)
  {
    ssize_t n = ::readlink(qTextOrEmpty(name), buf.data(), buf.size());
    if (n < 0) return QString();
    // readlink does not report a cut, so a result that fills the buffer is doubtful: 256 bytes in
    // a buffer of 256 lead to another try with 512.
    if (static_cast<size_t>(n) < buf.size()) return QFile::decodeName(QCString(buf.data(), static_cast<uint>(n)));
    buf.resize(buf.size() * 2); // the text may have been cut: read again
  }
}

QString QFileInfo::owner() const
{
  if (!status()) return QString();
  // The entry lies in storage that later lookups may overwrite, so the name is converted straight
  // away.
  struct passwd *pw = getpwuid(fic->st.st_uid);
  return pw ? QFile::decodeName(QCString(pw->pw_name)) : QString();
}

uint QFileInfo::ownerId() const { return status() ? static_cast<uint>(fic->st.st_uid) : noId; }

QString QFileInfo::group() const
{
  if (!status()) return QString();
  struct group *gr = getgrgid(fic->st.st_gid);
  return gr ? QFile::decodeName(QCString(gr->gr_name)) : QString();
}

uint QFileInfo::groupId() const { return status() ? static_cast<uint>(fic->st.st_gid) : noId; }

bool QFileInfo::permission(int permissionSpec) const
{
  if (permissionSpec == 0)
  {
    qWarning("QFileInfo::permission: permissionSpec is 0");
    return true;
  }
  if (!status()) return false;
  // All requested bits must be present: mode 0644 passes for 0600 but fails for 0700, where only
  // 0600 remains after masking.
  int mask = static_cast<int>(fic->st.st_mode) & permissionSpec;
  return mask == permissionSpec;
}

uint QFileInfo::size() const { return status() ? static_cast<uint>(fic->st.st_size) : 0; }

QDateTime QFileInfo::lastModified() const
{
  QDateTime dt;
  if (status()) dt.setTime_t(static_cast<uint>(fic->st.st_mtime));
  return dt;
}

QDateTime QFileInfo::lastRead() const
{
  QDateTime dt;
  if (status()) dt.setTime_t(static_cast<uint>(fic->st.st_atime));
  return dt;
}

QString QFileInfo::fileName() const
{
  int p = fn.findRev('/');
  return p == -1 ? fn : fn.mid(static_cast<uint>(p) + 1);
}

QString QFileInfo::absFilePath() const
{
  if (QDir::isRelativePath(fn))
  {
    QString tmp = QDir::currentDirPath();
    tmp += QChar('/');
    tmp += fn;
    return QDir::cleanDirPath(tmp);
  }
  return QDir::cleanDirPath(fn);
}

// Cuts at the first dot, so "a.tar.gz" gives "a", and a name that starts with a dot gives an empty
// base.
QString QFileInfo::baseName() const
{
  QString name = fileName();
  int pos = name.find('.');
  return pos == -1 ? name : name.left(static_cast<uint>(pos));
}

QString QFileInfo::extension(bool complete) const
{
  QString name = fileName();
  // For "a.tar.gz" the complete extension is "tar.gz" and the short one "gz".
  int pos = complete ? name.find('.') : name.findRev('.');
  if (pos == -1) return QString::fromLatin1("");
  return name.mid(static_cast<uint>(pos) + 1);
}

QString QFileInfo::dirPath(bool absPath) const
{
  QString s = absPath ? absFilePath() : fn;
  int pos = s.findRev('/');
  if (pos == -1) return QString::fromLatin1(".");
  // "/x" has its only slash at 0, and cutting there would lose the root. "/a/b" gives "/a", and a
  // bare "x" gives ".".
  if (pos == 0) return QString::fromLatin1("/");
  return s.left(static_cast<uint>(pos));
}

QDir QFileInfo::dir(bool absPath) const { return QDir(dirPath(absPath), QString::null, QDir::IgnoreCase, QDir::All); }

bool QFileInfo::isRelative() const { return QDir::isRelativePath(fn); }

bool QFileInfo::convertToAbs()
{
  if (isRelative()) fn = absFilePath();
  return QDir::isRelativePath(fn);
}
