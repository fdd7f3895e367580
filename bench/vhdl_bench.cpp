// The VHDL tokenizer on generated files of 5 and 10 MB (entities,
// architectures, processes, "--!" blocks, one long bit-string literal per
// unit) and on the VHDL library sources of Debian's ghdl package, each
// against a baseline that counts the lines of the same bytes in the same
// run. The figures to read: `vs_baseline` (time / counting time), the MB/s
// rates, and `vs_5MB` (time / time of the 5 MB file), which stays near the
// size ratio (2) when the tokenizer is linear. The grammar runs on a file
// of signals and processes (50,000 and 2,000 per 5 MB) against tokenizing
// the same text (`vs_tokenize`), with the same `vs_5MB` ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/config.h"
#include "model/entry.h"
#include "qstrlist.h"
#include "vhdl/vhdlscanner.h"
#include "bench_support.h"

namespace
{

// The text is held in memory, so no timed part reads a file.
struct Source
{
  std::string text;
};

// Appends whole units until the text reaches `bytes`, so it overshoots by at most one unit and
// never ends inside one. A unit is well under 4096 bytes, so the reserve covers the overshoot
// without a reallocation.
std::string generateVhdl(size_t bytes)
{
  std::string text;
  text.reserve(bytes + 4096);
  for (int i = 0; text.size() < bytes; i++)
  {
    std::string n = std::to_string(i);
    text += "--! The unit e" + n + ".\n--! Details.\nentity e" + n + " is\n";
    text += "  port (clk : in std_logic; --! the clock\n        q : out std_logic_vector(7 downto 0));\n";
    text += "end entity e" + n + ";\n/*! block */\narchitecture rtl of e" + n + " is\n";
    // One token of 256 hexadecimal digits, 1024 bits, to exercise a literal far longer than its
    // neighbours.
    text += "  constant rom : std_logic_vector := X\"" + std::string(256, 'A') + "\";\n";
    text += "  signal r : unsigned(7 downto 0) := 16#FF#;\nbegin\n  process (clk) begin\n";
    // The tick appears both as an attribute mark (clk'event) and as a character literal's quote
    // ('1'), which the tokenizer has to tell apart.
    text += "    if clk'event and clk = '1' then r <= r + 1; end if; -- count\n  end process;\nend rtl;\n";
  }
  return text;
}

// Returns the seconds for one pass over all sources. The token counts are summed and handed to
// DoNotOptimize so that the result counts as used.
double tokenizeAll(const std::vector<Source> &sources)
{
  auto t0 = std::chrono::steady_clock::now();
  size_t n = 0;
  for (const Source &s : sources) n += vhdlTokenize(s.text.c_str()).size();
  benchmark::DoNotOptimize(n);
  return seconds(t0);
}

size_t bytesOf(const std::vector<Source> &sources)
{
  size_t n = 0;
  for (const Source &s : sources) n += s.text.size();
  return n;
}

// Gives a benchmark its own Config for as long as the object lives. Replacing the instance drops
// settings left by an earlier benchmark, so a setting such as QUIET has to be made after
// construction.
struct Quiet
{
  Quiet()
  {
    Config::deleteInstance();
    Config::instance()->init();
  }
  ~Quiet()
  {
    // The scanner is released while the Config instance still exists.
    vhdlFreeScanner();
    Config::deleteInstance();
  }
};

// Times tokenizing and line counting in the same iterations, so their ratio needs no division by
// the iteration count, while the rates do: 5 MB over 3 iterations in 0.9 s gives 5 * 3 / 0.9,
// about 16.7 MB/s. `firstSeconds` may be null, which leaves out `vs_5MB`.
void measure(benchmark::State &state, const std::vector<Source> &sources, double *firstSeconds)
{
  Quiet q;
  double scanSeconds = 0, baseSeconds = 0;
  for (auto _ : state)
  {
    scanSeconds += tokenizeAll(sources);
    baseSeconds += countLinesOf(sources);
  }
  double mb = (double)bytesOf(sources) / (1 << 20);
  double n = (double)state.iterations();
  state.counters["input_MB"] = mb;
  state.counters["vs_baseline"] = baseSeconds > 0 ? scanSeconds / baseSeconds : 0;
  state.counters["MB_per_s"] = scanSeconds > 0 ? mb * n / scanSeconds : 0;
  state.counters["baseline_MB_per_s"] = baseSeconds > 0 ? mb * n / baseSeconds : 0;
  if (firstSeconds)
  {
    // The first run to find 0 stores its own time per iteration and so reports a ratio of 1; later
    // runs divide by that value. The 5 MB argument therefore has to run first.
    if (*firstSeconds == 0) *firstSeconds = scanSeconds / n;
    state.counters["vs_5MB"] = *firstSeconds > 0 ? scanSeconds / n / *firstSeconds : 0;
  }
}

// These outlive a single call because each argument is a separate call; 0 means not measured yet.
// Tokenizing and parsing keep separate references, as their times are not comparable.
double g_fiveMbSeconds = 0;
double g_fiveMbParseSeconds = 0;

// One architecture of about `mb` MB: 10,000 signals and 400 processes per MB.
std::string generateDeclarations(int mb)
{
  std::string text = "architecture rtl of big is\n";
  for (int i = 0; i < 10000 * mb; i++)
    text += "  signal s" + std::to_string(i) + " : std_logic_vector(7 downto 0) := (others => '0');\n";
  text += "begin\n";
  for (int i = 0; i < 400 * mb; i++)
  {
    std::string n = std::to_string(i);
    text += "  p" + n + " : process (clk, rst) is\n    variable v : integer := 0;\n  begin\n";
    // There are fewer processes than signals, so each s<i> used here is declared: with `mb` 5, the
    // last process drives s1999 of 50,000.
    text += "    if rst = '1' then s" + n + " <= (others => '0');\n";
    text += "    elsif clk'event and clk = '1' then\n";
    // Indices 0 to 7 match the declared range 7 downto 0.
    for (int k = 0; k < 8; k++)
      text += "      s" + n + "(" + std::to_string(k) + ") <= not s" + n + "(" + std::to_string(k) + ") xor a(" +
              std::to_string(k) + ") after 1 ns;\n";
    text += "      case v is when 0 => v := 1; when others => v := v + 1; end case;\n";
    text += "    end if;\n  end process p" + n + ";\n";
  }
  return text + "end architecture rtl;\n";
}

void BM_VhdlParseGenerated(benchmark::State &state)
{
  Quiet q;
  Config_getBool("QUIET") = TRUE;
  std::string text = generateDeclarations((int)state.range(0));
  std::vector<Source> sources{{text}};
  double parseSeconds = 0, tokenSeconds = 0;
  size_t entries = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    {
      Entry root;
      QStrList files;
      VHDLLanguageScanner scanner;
      scanner.parseInput("big.vhd", text.c_str(), &root, FALSE, files);
      const QList<Entry> *units = root.children();
      // Counts the entries directly under the first top-level one; `entries` stays 0 when there is
      // none, which shows in the report that nothing was built.
      if (units && units->getFirst() && units->getFirst()->children()) entries = units->getFirst()->children()->count();
    }
    parseSeconds += seconds(t0);
    tokenSeconds += tokenizeAll(sources);
  }
  double n = (double)state.iterations();
  state.counters["input_MB"] = (double)text.size() / (1 << 20);
  state.counters["entries"] = (double)entries;
  state.counters["vs_tokenize"] = tokenSeconds > 0 ? parseSeconds / tokenSeconds : 0;
  if (g_fiveMbParseSeconds == 0) g_fiveMbParseSeconds = parseSeconds / n;
  state.counters["vs_5MB"] = parseSeconds / n / g_fiveMbParseSeconds;
}
// The time the library prints covers the whole loop body, tokenizing included; the parser's own
// cost is in the counters. A fixed iteration count also avoids trial runs, which would set the 5
// MB reference early.
BENCHMARK(BM_VhdlParseGenerated)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_VhdlGenerated(benchmark::State &state)
{
  std::vector<Source> sources{{generateVhdl((size_t)state.range(0) << 20)}};
  measure(state, sources, &g_fiveMbSeconds);
}
BENCHMARK(BM_VhdlGenerated)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_VhdlGhdlLibraries(benchmark::State &state)
{
  std::vector<Source> sources;
  std::error_code ec;
  // A root that is absent is skipped, and both are read when both exist.
  for (const char *root : {"/usr/lib/ghdl", "/usr/lib/x86_64-linux-gnu/ghdl"})
  {
    if (!std::filesystem::exists(root, ec)) continue;
    for (auto &e : std::filesystem::recursive_directory_iterator(root, ec))
    {
      std::string ext = e.path().extension().string();
      if (ext != ".vhd" && ext != ".vhdl") continue;
      std::ifstream in(e.path(), std::ios::binary);
      sources.push_back({std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())});
    }
  }
  if (sources.empty())
  {
    state.SkipWithError("no VHDL library sources: install the Debian package ghdl");
    // After SkipWithError this loop runs no iterations.
    for (auto _ : state)
    {
    }
    return;
  }
  // Library sources have no 5 MB reference, hence the null pointer.
  measure(state, sources, 0);
  state.counters["files"] = (double)sources.size();
}
BENCHMARK(BM_VhdlGhdlLibraries)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
