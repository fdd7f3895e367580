// The preprocessor on chains of headers each including the next, every
// header an input file read in turn as a run reads them, against reading
// the same files plainly in the same run. The figures to read: `vs_read`
// (preprocessing all files / reading them) for 1,000, 2,000 and 4,000
// guarded headers, and for 10,000 headers without guards.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/bufstr.h"
#include "config/config.h"
#include "pre/pre.h"
#include "util/util.h"
#include "bench_support.h"

namespace
{

std::string headerName(int i)
{
  char name[32];
  snprintf(name, sizeof(name), "h%05d.h", i);
  return name;
}

// h00000.h includes h00001.h, and so on; the guarded ones define their guard.
std::vector<std::string> writeChain(const std::string &dir, int files, bool guarded)
{
  std::vector<std::string> paths;
  for (int i = 0; i < files; i++)
  {
    std::string guard = "H" + std::to_string(i);
    std::string text;
    if (guarded) text += "#ifndef " + guard + "\n#define " + guard + "\n";
    if (i + 1 < files) text += "#include \"" + headerName(i + 1) + "\"\n";
    text += "int f" + std::to_string(i) + "(void);\n";
    if (guarded) text += "#endif\n";
    std::string path = dir + "/" + headerName(i);
    FILE *f = fopen(path.c_str(), "w");
    if (f == 0) return std::vector<std::string>();
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
    paths.push_back(path);
  }
  return paths;
}

double readAll(const std::vector<std::string> &paths, size_t &bytes)
{
  auto t0 = std::chrono::steady_clock::now();
  bytes = 0;
  for (const std::string &p : paths)
  {
    BufStr in(4096);
    if (readInputFile(p.c_str(), in)) bytes += in.curPos();
  }
  return seconds(t0);
}

double preprocessAll(const std::vector<std::string> &paths, size_t &bytes)
{
  cleanUpPreprocessor();
  resetPreprocessorState();
  initPreprocessor();
  auto t0 = std::chrono::steady_clock::now();
  bytes = 0;
  for (const std::string &p : paths)
  {
    BufStr in(4096);
    if (!readInputFile(p.c_str(), in)) continue;
    BufStr out(4096);
    preprocessFile(p.c_str(), in, out);
    bytes += out.curPos();
  }
  return seconds(t0);
}

void BM_IncludeChain(benchmark::State &state)
{
  const int files = (int)state.range(0);
  const bool guarded = state.range(1) != 0;
  char dirTemplate[] = "/tmp/lumenta-chain-XXXXXX";
  if (mkdtemp(dirTemplate) == 0)
  {
    state.SkipWithError("no scratch folder");
    return;
  }
  std::string dir = dirTemplate;
  std::vector<std::string> paths = writeChain(dir, files, guarded);
  Config::deleteInstance();
  Config::instance()->init();
  double preSeconds = 0, readSeconds = 0;
  size_t outBytes = 0, inBytes = 0;
  for (auto _ : state)
  {
    readSeconds += readAll(paths, inBytes);
    preSeconds += preprocessAll(paths, outBytes);
  }
  if (paths.size() != (size_t)files || outBytes < inBytes / 4) state.SkipWithError("the chain was not read");
  state.counters["files"] = files;
  state.counters["vs_read"] = readSeconds > 0 ? preSeconds / readSeconds : 0;
  state.counters["pre_s"] = preSeconds / (double)state.iterations();
  preFreeScanner();
  cleanUpPreprocessor();
  Config::deleteInstance();
  for (const std::string &p : paths) std::remove(p.c_str());
  std::remove(dir.c_str());
}
BENCHMARK(BM_IncludeChain)
    ->Args({1000, 1})
    ->Args({2000, 1})
    ->Args({4000, 1})
    ->Args({10000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
