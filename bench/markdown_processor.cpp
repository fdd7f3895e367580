// The Markdown processor on a generated 10 MB page that uses every
// construct, and on three texts that make naive searches rescan: emphasis
// markers without closers in one long paragraph, "<pre>" without "</pre>",
// and block commands without their end command. Each is compared with a
// plain byte-by-byte copy of the same text in the same run (`vs_copy`:
// processor time / copy time). The pathological texts run at 1 MB and
// 4 MB in one benchmark; `ratio_4_to_1` is about 4 when the cost is linear.
// Unclosed link brackets run at 40,000 and 80,000 brackets on one line.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "comment/markdown.h"
#include "config/config.h"
#include "model/lumenta.h"
#include "model/section.h"
#include "bench_support.h"

namespace
{

// One section of a page with every construct; `n` makes its ids unique.
std::string pageChunk(int n)
{
  std::string id = std::to_string(n);
  std::string s;
  s += "# Chapter " + id + " {#ch" + id +
       "}\n\nIntro with *emphasis*, **strong**, ***both*** and _under_score_ words,\n";
  s += "`code <span>` and ``a`b``, a -- dash --- and \"quoted *text*\", \\* escapes and @ref refs.\n\n";
  s += "Setext " + id + " {#se" + id + "}\n-------\n\n";
  s += "## Usage ##\n### Details {#de" + id + "}\n##### Note {#no" + id + "}\n\n";
  s += "* * *\n\n- item one\n- item two\n  continued\n\n1. first\n2. second\n\n";
  s += "    indented code\n    more code\n\n";
  s += "~~~{.cpp}\nint main() { return 0; }\n~~~\n\n";
  s += "> quoted line\n> > nested quote\n\n";
  s += "| Left | Center | Right |\n|:-----|:------:|------:|\n| a | *b* | `c` |\n| 1 | 2 | 3 |\n\n";
  s += "[ref" + id + "]: docs/page" + id + ".html \"Title\"\n";
  s += "See [the page][ref" + id + "], [inline](http://x.org/a \"t\"), [ref" + id + "] and ![img](pic.png).\n";
  s += "[TOC]\n<b>bold</b> <a href=\"x*y*\">link</a> <br/>\n";
  s += "<pre>\n*raw* # text\n</pre>\n";
  s += "\\code\n# not a header *x*\n\\endcode\n\\f$a*b*c\\f$ and \\verbatim v \\endverbatim\n\n";
  return s;
}

std::string repeatTo(size_t bytes, const std::string &piece)
{
  std::string s;
  s.reserve(bytes + piece.size());
  while (s.size() < bytes) s += piece;
  return s;
}

std::string page(size_t bytes)
{
  std::string s;
  s.reserve(bytes + 4096);
  for (int n = 0; s.size() < bytes; n++) s += pageChunk(n);
  return s;
}

enum Pathology { OpenEmphasis, OpenPre, OpenBlockCommand };

std::string pathological(Pathology p, size_t bytes)
{
  switch (p)
  {
    case OpenEmphasis: return repeatTo(bytes, "*a _b **c __d ***e ");
    case OpenPre: return repeatTo(bytes, "x <pre> \"y\n");
    case OpenBlockCommand: return repeatTo(bytes, "a \\code b @f$ c\n");
  }
  return std::string();
}

struct Setup
{
  Setup()
  {
    Config::deleteInstance();
    Config::instance()->init();
    Lumenta::sectionDict = new SectionDict(257);
    Lumenta::sectionDict->setAutoDelete(TRUE);
    Config::optionsChanged();
  }
  ~Setup()
  {
    delete Lumenta::sectionDict;
    Lumenta::sectionDict = 0;
    Config::deleteInstance();
  }
};

// Times the processor and the copy on `text`; adds the seconds.
void timeOnce(const QCString &text, const std::string &raw, double &mdSeconds, double &copySeconds)
{
  Lumenta::sectionDict->clear();
  auto t0 = std::chrono::steady_clock::now();
  QCString out = processMarkdown("bench.md", 0, text);
  auto t1 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(copyBytes(raw));
  auto t2 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(out.data());
  mdSeconds += secondsOf(t1 - t0);
  copySeconds += secondsOf(t2 - t1);
}

void BM_Markdown_Page10MB(benchmark::State &state)
{
  Setup setup;
  const std::string raw = page(10u << 20);
  const QCString text(raw.c_str());
  double mdSeconds = 0, copySeconds = 0;
  for (auto _ : state) timeOnce(text, raw, mdSeconds, copySeconds);
  double mb = (double)raw.size() / (1 << 20) * (double)state.iterations();
  state.counters["MB_per_s"] = mdSeconds > 0 ? mb / mdSeconds : 0;
  state.counters["vs_copy"] = copySeconds > 0 ? mdSeconds / copySeconds : 0;
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)raw.size());
}
BENCHMARK(BM_Markdown_Page10MB)->Unit(benchmark::kMillisecond);

void pathologicalBench(benchmark::State &state, Pathology p)
{
  Setup setup;
  const std::string raw1 = pathological(p, 1u << 20);
  const std::string raw4 = pathological(p, 4u << 20);
  const QCString text1(raw1.c_str()), text4(raw4.c_str());
  double md1 = 0, copy1 = 0, md4 = 0, copy4 = 0;
  for (auto _ : state)
  {
    timeOnce(text1, raw1, md1, copy1);
    timeOnce(text4, raw4, md4, copy4);
  }
  double n = (double)state.iterations();
  state.counters["MB_per_s_1MB"] = md1 > 0 ? n * 1 / md1 : 0;
  state.counters["MB_per_s_4MB"] = md4 > 0 ? n * 4 / md4 : 0;
  state.counters["vs_copy_4MB"] = copy4 > 0 ? md4 / copy4 : 0;
  state.counters["ratio_4_to_1"] = md1 > 0 ? md4 / md1 : 0;
}

void BM_Markdown_OpenEmphasis(benchmark::State &state) { pathologicalBench(state, OpenEmphasis); }
BENCHMARK(BM_Markdown_OpenEmphasis)->Unit(benchmark::kMillisecond);

void BM_Markdown_OpenPre(benchmark::State &state) { pathologicalBench(state, OpenPre); }
BENCHMARK(BM_Markdown_OpenPre)->Unit(benchmark::kMillisecond);

void BM_Markdown_OpenBlockCommand(benchmark::State &state) { pathologicalBench(state, OpenBlockCommand); }
BENCHMARK(BM_Markdown_OpenBlockCommand)->Unit(benchmark::kMillisecond);

// Unclosed "[" and "![" on one line: 40,000 and 80,000 of them, each
// against a copy of its text; `ratio_80k_to_40k` is about 2 when the cost
// is linear.
void openBracketBench(benchmark::State &state, const std::string &piece)
{
  Setup setup;
  const std::string raw40 = repeatTo(40000 * piece.size(), piece);
  const std::string raw80 = repeatTo(80000 * piece.size(), piece);
  const QCString text40(raw40.c_str()), text80(raw80.c_str());
  double md40 = 0, copy40 = 0, md80 = 0, copy80 = 0;
  for (auto _ : state)
  {
    timeOnce(text40, raw40, md40, copy40);
    timeOnce(text80, raw80, md80, copy80);
  }
  state.counters["vs_copy_40k"] = copy40 > 0 ? md40 / copy40 : 0;
  state.counters["vs_copy_80k"] = copy80 > 0 ? md80 / copy80 : 0;
  state.counters["ratio_80k_to_40k"] = md40 > 0 ? md80 / md40 : 0;
}

void BM_Markdown_OpenBrackets(benchmark::State &state) { openBracketBench(state, "[a "); }
BENCHMARK(BM_Markdown_OpenBrackets)->Unit(benchmark::kMillisecond);

void BM_Markdown_OpenImageBrackets(benchmark::State &state) { openBracketBench(state, "![a "); }
BENCHMARK(BM_Markdown_OpenImageBrackets)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
