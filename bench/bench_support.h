// Timing helpers shared by the benchmarks: each figure is a time or a ratio
// against a baseline measured in the same run.
#ifndef LUMENTA_BENCH_SUPPORT_H
#define LUMENTA_BENCH_SUPPORT_H

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

inline double secondsOf(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

inline double seconds(std::chrono::steady_clock::time_point from)
{
  return secondsOf(std::chrono::steady_clock::now() - from);
}

//! The baseline of the text benchmarks: every byte copied once.
inline size_t copyBytes(const std::string &text)
{
  std::string copy;
  copy.reserve(text.size());
  for (char c : text) copy.push_back(c);
  benchmark::DoNotOptimize(copy.data());
  return copy.size();
}

// The same-run baseline of the scanner benchmarks: the seconds it takes to
// count the lines of every text (anything with a `text` string).
template <class Texts>
double countLinesOf(const Texts &texts)
{
  size_t lines = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (const auto &t : texts)
    for (char c : t.text)
      if (c == '\n') lines++;
  benchmark::DoNotOptimize(lines);
  return seconds(t0);
}

#endif
