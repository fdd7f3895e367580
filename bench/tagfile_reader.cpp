// Reading a generated tag file of one class with many members into entries,
// against a plain std::string pass that counts the members in the same
// bytes. The figure to read is the counter `vs_scan` (reader time / scan
// time): it stays flat from 10,000 to 100,000 members when the reader is
// linear in the number of members. The second argument gives every member a
// document anchor too, which the section dictionary registers.
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "config/config.h"
#include "config/message.h"
#include "driver/lumenta.h"
#include "driver/tagreader.h"
#include "model/entry.h"
#include "bench_support.h"

namespace
{

std::string tagFileText(long members, bool anchors)
{
  std::string text = "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n<tagfile>\n"
                     "  <compound kind=\"class\">\n    <name>Big</name>\n    <filename>classBig.html</filename>\n";
  for (long i = 0; i < members; i++)
  {
    std::string n = std::to_string(i);
    text += "    <member kind=\"function\">\n      <type>int</type>\n      <name>f" + n +
            "</name>\n      <anchorfile>classBig.html</anchorfile>\n      <anchor>a" + n +
            "</anchor>\n      <arglist>(int x)</arglist>\n";
    if (anchors) text += "      <docanchor file=\"classBig.html\">d" + n + "</docanchor>\n";
    text += "    </member>\n";
  }
  return text + "  </compound>\n</tagfile>\n";
}

size_t countMembers(const std::string &text)
{
  size_t count = 0;
  for (size_t p = text.find("<member "); p != std::string::npos; p = text.find("<member ", p + 1)) count++;
  return count;
}

void BM_TagFileRead(benchmark::State &state)
{
  const long members = state.range(0);
  const std::string text = tagFileText(members, state.range(1) != 0);
  char path[] = "/tmp/lumenta_bench_XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0)
  {
    state.SkipWithError("no temporary file");
    return;
  }
  close(fd);
  std::ofstream(path, std::ios::binary) << text;
  Config::deleteInstance();
  Config::instance()->init();
  double readSeconds = 0;
  double scanSeconds = 0;
  size_t built = 0;
  for (auto _ : state)
  {
    initLumenta();
    createFileNameDicts();
    Entry root;
    auto t0 = std::chrono::steady_clock::now();
    parseTagFile(&root, path);
    auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(countMembers(text));
    auto t2 = std::chrono::steady_clock::now();
    readSeconds += secondsOf(t1 - t0);
    scanSeconds += secondsOf(t2 - t1);
    built = root.children()->count() == 1 ? root.children()->getFirst()->children()->count() : 0;
    cleanUpLumenta();
  }
  unlink(path);
  if (built != (size_t)members) state.SkipWithError("members were not all built");
  state.counters["vs_scan"] = scanSeconds > 0 ? readSeconds / scanSeconds : 0;
  state.counters["read_us_per_member"] = readSeconds * 1e6 / ((double)members * (double)state.iterations());
  Config::deleteInstance();
}
BENCHMARK(BM_TagFileRead)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
