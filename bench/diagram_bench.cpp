// The built-in class diagram of the class at the bottom of a lattice of N
// levels in which every class derives from both classes of the next level
// (2^N paths), at 20 and 40 levels, against the same diagram of a plain
// chain of N bases (counter "ratio": lattice time over chain time; it stays
// flat as N grows when only the drawn rows are built).
// The PNG file of the diagram of a class with N bases and N derived classes,
// at 16 and 32, written as the pages write it, against the same pixels
// encoded with LodePNG's own deflate at its defaults (counter "ratio": file
// time over that encoding; "bytes" and "lodepng_bytes": the sizes).
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <lodepng.h>

#include "config/config.h"
#include "model/classdef.h"
#include "base/ftextstream.h"
#include "graph/diagram.h"
#include "util/image.h"
#include "bench_support.h"

namespace
{

std::vector<std::unique_ptr<ClassDef>> lattice(int levels, int perLevel)
{
  std::vector<std::unique_ptr<ClassDef>> cls;
  char buf[32];
  for (int i = 0; i < levels * perLevel + 1; i++)
  {
    snprintf(buf, sizeof(buf), "C%d", i);
    cls.emplace_back(new ClassDef("bench.h", 1, 1, buf, ClassDef::Class, 0, 0, FALSE));
  }
  // Class 0 is the root; level l holds classes 1 + l * perLevel ...
  auto link = [&](ClassDef *d, ClassDef *b) {
    d->insertBaseClass(b, b->name(), Public, Normal, 0);
    b->insertSubClass(d, Public, Normal, 0);
  };
  for (int j = 0; j < perLevel; j++) link(cls[0].get(), cls[1 + j].get());
  for (int l = 0; l + 1 < levels; l++)
    for (int k = 0; k < perLevel; k++)
      for (int j = 0; j < perLevel; j++) link(cls[1 + l * perLevel + k].get(), cls[1 + (l + 1) * perLevel + j].get());
  return cls;
}

void configureOnce()
{
  static bool configured = false;
  if (!configured)
  {
    Config::instance()->init();
    configured = true;
  }
}

void BM_ClassDiagram_Lattice(benchmark::State &state)
{
  configureOnce();
  const int levels = (int)state.range(0);
  std::vector<std::unique_ptr<ClassDef>> wide = lattice(levels, 2);
  std::vector<std::unique_ptr<ClassDef>> chain = lattice(levels, 1);
  double latticeTime = 0, chainTime = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    {
      ClassDiagram d(wide[0].get());
      benchmark::DoNotOptimize(d.baseTree().computeRows());
    }
    latticeTime += seconds(t0);
    auto t1 = std::chrono::steady_clock::now();
    {
      ClassDiagram d(chain[0].get());
      benchmark::DoNotOptimize(d.baseTree().computeRows());
    }
    chainTime += seconds(t1);
  }
  state.counters["ratio"] = chainTime > 0 ? latticeTime / chainTime : 0;
}
BENCHMARK(BM_ClassDiagram_Lattice)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

// Class 0 with `n` bases (1 .. n) and `n` derived classes (n + 1 .. 2n).
std::vector<std::unique_ptr<ClassDef>> star(int n)
{
  std::vector<std::unique_ptr<ClassDef>> cls;
  char buf[32];
  for (int i = 0; i < 2 * n + 1; i++)
  {
    snprintf(buf, sizeof(buf), "Namespace::Class%d<T>", i);
    cls.emplace_back(new ClassDef("bench.h", 1, 1, buf, ClassDef::Class, 0, 0, FALSE));
  }
  auto link = [&](ClassDef *d, ClassDef *b) {
    d->insertBaseClass(b, b->name(), Public, Normal, 0);
    b->insertSubClass(d, Public, Normal, 0);
  };
  for (int i = 1; i <= n; i++) link(cls[0].get(), cls[i].get());
  for (int i = n + 1; i <= 2 * n; i++) link(cls[i].get(), cls[0].get());
  return cls;
}

size_t fileSize(const std::string &path)
{
  FILE *f = fopen(path.c_str(), "rb");
  if (f == 0) return 0;
  fseek(f, 0, SEEK_END);
  const long n = ftell(f);
  fclose(f);
  return n > 0 ? static_cast<size_t>(n) : 0;
}

// LodePNG's encoder at its own defaults, with the colour mode of the PNG
// file `written` (the palette the diagram was saved with).
bool lodePngDefaults(lodepng::State &old, const std::string &written)
{
  std::vector<unsigned char> bytes, raw;
  lodepng::load_file(bytes, written);
  lodepng::State stored;
  stored.decoder.color_convert = 0;
  unsigned w = 0, h = 0;
  if (lodepng::decode(raw, w, h, stored, bytes) != 0) return false;
  old.encoder.auto_convert = 0;
  lodepng_color_mode_copy(&old.info_png.color, &stored.info_png.color);
  lodepng_color_mode_copy(&old.info_raw, &stored.info_png.color);
  return true;
}

void BM_ClassDiagram_Png(benchmark::State &state)
{
  configureOnce();
  std::vector<std::unique_ptr<ClassDef>> cls = star((int)state.range(0));
  char dirTemplate[] = "/tmp/lumenta-diagram-bench.XXXXXX";
  if (mkdtemp(dirTemplate) == 0)
  {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string file = std::string(dirTemplate) + "/diagram.png";
  ClassDiagram d(cls[0].get());
  FTextStream t;
  std::unique_ptr<Image> img = d.drawPicture(t, "", false);
  lodepng::State old;
  if (!img->save(file.c_str()) || !lodePngDefaults(old, file))
  {
    state.SkipWithError("the diagram could not be written");
    return;
  }
  double fileTime = 0, lodepngTime = 0;
  size_t bytes = 0, lodepngBytes = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    img->save(file.c_str());
    fileTime += seconds(t0);
    bytes = fileSize(file);
    std::vector<unsigned char> png;
    auto t1 = std::chrono::steady_clock::now();
    lodepng::encode(png, img->getData(), img->getWidth(), img->getHeight(), old);
    lodepngTime += seconds(t1);
    lodepngBytes = png.size();
  }
  unlink(file.c_str());
  rmdir(dirTemplate);
  state.counters["ratio"] = lodepngTime > 0 ? fileTime / lodepngTime : 0;
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["lodepng_bytes"] = static_cast<double>(lodepngBytes);
}
BENCHMARK(BM_ClassDiagram_Png)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
