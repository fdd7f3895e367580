// Changing the working directory for the length of an external tool's run.
#ifndef GRAPH_WORKDIR_H
#define GRAPH_WORKDIR_H

#include "qcstring.h"
#include "qdir.h"

//! Makes `dir` the working directory; the one before comes back when the
//! guard goes, on every return.
class WorkingDirGuard
{
public:
  explicit WorkingDirGuard(const QCString &dir) : m_oldDir(QDir::currentDirPath())
  {
    QDir::setCurrent(QString::fromUtf8(dir));
  }
  ~WorkingDirGuard() { QDir::setCurrent(m_oldDir); }
  WorkingDirGuard(const WorkingDirGuard &) = delete;
  WorkingDirGuard &operator=(const WorkingDirGuard &) = delete;

private:
  QString m_oldDir;
};

#endif
