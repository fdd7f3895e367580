// The VHDL highlighter on generated listings of 5 and 10 MB, and on one
// line of 100,000 to 200,000 words and one of as many blanks, written
// through the HTML code writer, against that writer's codify of the same
// text in the same iteration (html_codify's baseline). `vs_codify` is the
// highlighter's time over codify's; `vs_small` is the time over that of
// the 5 MB listing (or the line of 100,000), near 2 when the highlighter
// is linear. The model is empty: every lookup is made and missed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "base/ftextstream.h"
#include "model/filedef.h"
#include "output/htmlgen.h"
#include "qgstring.h"
#include "vhdl/vhdlcode.h"
#include "vhdl/vhdldocgen.h"
#include "bench_support.h"
#include "empty_model.h"

namespace
{

// Entities with ports, architectures with signals, a component, an
// instantiation and a process, a package body with a function.
std::string generateListing(size_t bytes)
{
  std::string text;
  text.reserve(bytes + 4096);
  for (int i = 0; text.size() < bytes; i++)
  {
    std::string n = "u" + std::to_string(i);
    text += "library ieee;\nuse ieee.std_logic_1164.all;\n--! Entity " + n + ".\nentity e_" + n +
            " is\n"
            "  generic (w : natural := 8);\n  port (\n    clk : in  std_logic;  -- the clock\n"
            "    d   : in  std_logic_vector(w - 1 downto 0);\n    q   : out std_logic_vector(7 downto 0)\n"
            "  );\nend entity e_" +
            n + ";\n\narchitecture rtl of e_" + n +
            " is\n"
            "  signal r : std_logic_vector(7 downto 0) := (others => '0');\n  component c_" +
            n +
            "\n"
            "    port (x : in bit; y : out bit);\n  end component;\nbegin\n"
            "  u1 : entity work.c_" +
            n +
            "(rtl) port map (x => clk, y => open);\n"
            "  p1 : process (clk)\n    variable v : integer := 16#FF#;\n  begin\n"
            "    if rising_edge(clk) then\n      r <= d(7 downto 0) and \"0101\";\n    end if;\n"
            "  end process;\n  q <= r;\nend architecture rtl;\n\npackage body p_" +
            n +
            " is\n"
            "  function f (a : integer) return integer is\n  begin\n    return a + 1;\n"
            "  end function f;\nend package body;\n";
  }
  return text;
}

std::string generateWordLine(size_t count)
{
  std::string text;
  for (size_t i = 0; i < count; i++) text += "word" + std::to_string(i % 97) + " ";
  return text + "\n";
}

std::string generateBlankLine(size_t count) { return std::string(count * 6, ' ') + "x\n"; }

double highlightOnce(const std::string &text)
{
  QGString out;
  FileDef fd("/bench/", "big.vhd");
  QCString s(text.data(), (uint)text.size());
  auto t0 = std::chrono::steady_clock::now();
  {
    FTextStream t(&out);
    HtmlCodeGenerator cg(t, "");
    parseVhdlCode(cg, 0, s, FALSE, 0, &fd, -1, -1, FALSE, 0, TRUE, 0);
  }
  double elapsed = seconds(t0);
  benchmark::DoNotOptimize(out.length());
  return elapsed;
}

double codifyOnce(const std::string &text)
{
  QGString out;
  auto t0 = std::chrono::steady_clock::now();
  {
    FTextStream t(&out);
    HtmlCodeGenerator cg(t, "");
    cg.codify(text.c_str());
  }
  double elapsed = seconds(t0);
  benchmark::DoNotOptimize(out.length());
  return elapsed;
}

template <class Gen>
void runHighlight(benchmark::State &state, Gen generate, size_t big, size_t small)
{
  std::string b = generate(big), sm = generate(small);
  EmptyModel model(codeFreeVhdlScanner);
  resetHtmlGenState();
  VhdlDocGen::init();
  double highlight = 0, smallHighlight = 0, codify = 0;
  for (auto _ : state)
  {
    smallHighlight += highlightOnce(sm);
    highlight += highlightOnce(b);
    codify += codifyOnce(b);
  }
  double mb = (double)b.size() / (1 << 20);
  state.counters["input_MB"] = mb;
  state.counters["vs_codify"] = codify > 0 ? highlight / codify : 0;
  state.counters["vs_small"] = smallHighlight > 0 ? highlight / smallHighlight : 0;
  state.counters["highlight_MB_per_s"] = highlight > 0 ? mb * (double)state.iterations() / highlight : 0;
}

void BM_HighlightListing(benchmark::State &state)
{
  runHighlight(state, generateListing, (size_t)state.range(0) << 20, 5u << 20);
}
BENCHMARK(BM_HighlightListing)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);

// Argument: thousands of words on the line; 100,000 is the reference.
void BM_HighlightWordLine(benchmark::State &state)
{
  runHighlight(state, generateWordLine, (size_t)state.range(0) * 1000, 100000);
}
BENCHMARK(BM_HighlightWordLine)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_HighlightBlankLine(benchmark::State &state)
{
  runHighlight(state, generateBlankLine, (size_t)state.range(0) * 1000, 100000);
}
BENCHMARK(BM_HighlightBlankLine)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
