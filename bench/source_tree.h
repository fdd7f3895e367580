// Reading a folder of real sources into memory for the text benchmarks, so
// that the timed part reads no file.
#ifndef LUMENTA_BENCH_SOURCE_TREE_H
#define LUMENTA_BENCH_SOURCE_TREE_H

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "qcstring.h"
#include "qdir.h"
#include "qfileinfo.h"

struct BenchSource
{
  std::string name; // the file's own name
  std::string path; // its absolute path
  std::string text;
};

//! Every file under `dir`, in name order, symbolic links left out.
inline void readSourceTree(const QCString &dir, std::vector<BenchSource> &out)
{
  QDir d(dir);
  const QFileInfoList *list = d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoSymLinks, QDir::Name);
  if (!list) return;
  QFileInfoListIterator it(*list);
  for (QFileInfo *fi; (fi = it.current()); ++it)
  {
    QCString name = fi->fileName().utf8();
    if (name == "." || name == "..") continue;
    QCString path = fi->absFilePath().utf8();
    if (fi->isDir())
    {
      readSourceTree(path, out);
      continue;
    }
    std::ifstream in(path.data(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    out.push_back({name.data(), path.data(), ss.str()});
  }
}

inline size_t bytesOf(const std::vector<BenchSource> &sources)
{
  size_t n = 0;
  for (const BenchSource &s : sources) n += s.text.size();
  return n;
}

#endif
