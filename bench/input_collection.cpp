// Input collection of one folder holding 10,000 and 20,000 files, against
// a plain listing of the same folder (every entry read and its status
// taken, the names sorted) in the same run. The figure to read is
// `vs_listing` (collection time / listing time): it stays flat from 10,000
// to 20,000 files when collecting is n log n like the listing.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "config/config.h"
#include "driver/inputfiles.h"
#include "model/filedef.h"
#include "bench_support.h"

namespace
{

// A fresh folder of `count` empty headers, named in an order that differs
// from their sorted one; removed with the object.
class Folder
{
public:
  explicit Folder(int count)
  {
    char tmpl[] = "/tmp/lumenta_bench_XXXXXX";
    const char *p = mkdtemp(tmpl);
    m_path = p ? p : "";
    for (int i = 0; i < count && p; i++)
    {
      int k = (int)(((long long)i * 7919) % count);
      std::string name = m_path + "/" + (k % 2 ? "F" : "f") + std::to_string(k) + ".h";
      if (FILE *f = fopen(name.c_str(), "w")) fclose(f);
      m_files.push_back(name);
    }
  }
  ~Folder()
  {
    for (const std::string &f : m_files) unlink(f.c_str());
    if (!m_path.empty()) rmdir(m_path.c_str());
  }
  const std::string &path() const { return m_path; }

private:
  std::string m_path;
  std::vector<std::string> m_files;
};

size_t listFolder(const std::string &path)
{
  std::vector<std::string> names;
  if (DIR *d = opendir(path.c_str()))
  {
    while (struct dirent *e = readdir(d))
    {
      std::string full = path + "/" + e->d_name;
      struct stat st;
      if (stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(e->d_name);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names.size();
}

void BM_InputCollection_OneFolder(benchmark::State &state)
{
  Config::deleteInstance();
  Config::instance()->init();
  Config_getBool("QUIET") = TRUE;
  const int count = (int)state.range(0);
  Folder folder(count);
  double collectSeconds = 0, listSeconds = 0;
  size_t names = 0;
  for (auto _ : state)
  {
    Config::optionsChanged();
    FileNameList fnList;
    fnList.setAutoDelete(TRUE);
    FileNameDict fnDict(10007);
    QStrList paths;
    QDict<void> killDict(10007);
    auto t0 = std::chrono::steady_clock::now();
    readFileOrDirectory(folder.path().c_str(), &fnList, &fnDict, 0, 0, 0, &paths, 0, FALSE, TRUE, &killDict);
    auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(listFolder(folder.path()));
    auto t2 = std::chrono::steady_clock::now();
    names = fnList.count();
    collectSeconds += secondsOf(t1 - t0);
    listSeconds += secondsOf(t2 - t1);
  }
  if (names != (size_t)count) state.SkipWithError("not every file was collected");
  state.counters["vs_listing"] = listSeconds > 0 ? collectSeconds / listSeconds : 0;
  Config::optionsChanged();
  Config::deleteInstance();
}
BENCHMARK(BM_InputCollection_OneFolder)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
