// The RTF output's linear parts:
//   merge  a master including 40 chapter files of 2 and 20 MB in all (text
//          with accented letters and characters outside the code page, one
//          line of 1 MB), merged into refman.rtf, against copying the same
//          files byte for byte into one file in the same iteration;
//   table  a 1,000- and 10,000-row table rendered by the RTF visitor;
//   pre    a preformatted block of 0.1 and 1 MB rendered by the visitor;
// both against writing the same text raw into the stream. "ratio" is the
// RTF time over the baseline's; it stays flat as the input grows tenfold
// when the work is linear.
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <string>

#include "qgstring.h"
#include "config/config.h"
#include "model/lumenta.h"
#include "bench_support.h"

#define private public
#define protected public
#include "doc/docparser.h"
#undef private
#undef protected

#include "output/rtfdocvisitor.h"
#include "output/rtfgen.h"
#include "output/rtfstyle.h"
#include "translator/language.h"

namespace
{

const char k_header[] = "{\\rtf1\\ansi\n{\\stylesheet\n}\n{\\comment begin body}\n";

std::string makeBody(size_t size)
{
  static const char *const lines[] = {
      "{\\b caf\xc3\xa9} na\xc3\xafve text with a rule a \xe2\x89\xa4 b\\par\n",
      "plain ASCII line of the documentation, nothing to recode here\\par\n",
      "{\\f2 int main() \\{ return 0; \\}}\\par\n",
  };
  std::string body;
  for (size_t i = 0; body.size() < size; i++) body += lines[i % 3];
  return body;
}

void BM_RtfMerge(benchmark::State &state)
{
  char tmpl[] = "/tmp/rtf_bench_XXXXXX";
  const char *dir = mkdtemp(tmpl);
  if (dir == 0)
  {
    state.SkipWithError("no scratch directory");
    return;
  }
  Config::instance()->init();
  setTranslator("english");
  const int chapters = 40;
  const size_t total = (size_t)state.range(0);
  std::string body = makeBody(total / chapters);
  std::string longLine(1 << 20, 'x');
  for (size_t i = 0; i < longLine.size(); i += 97) longLine.replace(i, 2, "\xc3\xa9");
  double merge = 0, copy = 0;
  for (auto _ : state)
  {
    std::string master = k_header;
    for (int c = 0; c < chapters; c++)
    {
      std::string name = "ch" + std::to_string(c) + ".rtf";
      std::ofstream(std::string(dir) + "/" + name, std::ios::binary)
          << k_header << body << (c == 0 ? longLine + "\n" : std::string()) << "}";
      master +=
          "{\\field\\fldedit{\\*\\fldinst INCLUDETEXT \"" + name + "\" \\\\*MERGEFORMAT}{\\fldrslt includedstuff}}\n";
    }
    std::ofstream(std::string(dir) + "/refman.rtf", std::ios::binary) << master << "}";
    auto t1 = std::chrono::steady_clock::now();
    {
      std::ofstream out(std::string(dir) + "/copy.rtf", std::ios::binary);
      for (int c = 0; c < chapters; c++)
      {
        std::ifstream in(std::string(dir) + "/ch" + std::to_string(c) + ".rtf", std::ios::binary);
        out << in.rdbuf();
      }
    }
    copy += seconds(t1);
    auto t0 = std::chrono::steady_clock::now();
    if (!RTFGenerator::preProcessFileInplace(dir, "refman.rtf")) state.SkipWithError("merge failed");
    merge += seconds(t0);
  }
  state.counters["ratio"] = copy > 0 ? merge / copy : 0;
  state.counters["MB_per_second"] = merge > 0 ? (double)total * (double)state.iterations() / merge / 1e6 : 0;
  std::string rm = std::string("rm -rf ") + dir;
  if (system(rm.c_str()) != 0) state.SkipWithError("scratch directory left behind");
}

template <class P>
DocPara *para(P *parent)
{
  DocPara *p = new DocPara(parent);
  parent->children().append(p);
  return p;
}

//! The visitor's time on `root` over writing `raw` into a stream.
void renderAgainstRaw(benchmark::State &state, DocNode &root, const std::string &raw)
{
  Config::instance()->init();
  setTranslator("english");
  loadDefaultStyles(rtf_Style);
  double rtf = 0, plain = 0;
  for (auto _ : state)
  {
    QGString buf;
    FTextStream s(&buf);
    RTFGenerator g;
    g.bindStream(s);
    auto t0 = std::chrono::steady_clock::now();
    RTFDocVisitor v(s, g, "");
    root.accept(&v);
    rtf += seconds(t0);
    QGString rawBuf;
    FTextStream rs(&rawBuf);
    auto t1 = std::chrono::steady_clock::now();
    rs << raw.c_str();
    plain += seconds(t1);
  }
  state.counters["ratio"] = plain > 0 ? rtf / plain : 0;
}

void BM_RtfTable(benchmark::State &state)
{
  DocRoot root(false, true);
  DocPara *p = para(&root);
  DocHtmlTable *table = new DocHtmlTable(p, HtmlAttribList());
  p->children().append(table);
  std::string raw;
  for (int r = 0; r < state.range(0); r++)
  {
    DocHtmlRow *row = new DocHtmlRow(table, HtmlAttribList());
    table->children().append(row);
    for (int c = 0; c < 3; c++)
    {
      DocHtmlCell *cell = new DocHtmlCell(row, HtmlAttribList(), r == 0);
      row->children().append(cell);
      DocPara *cp = para(cell);
      cp->children().append(new DocWord(cp, "cell{text}"));
      raw += "cell{text} ";
    }
  }
  renderAgainstRaw(state, root, raw);
}

void BM_RtfPre(benchmark::State &state)
{
  DocRoot root(false, true);
  DocPara *p = para(&root);
  p->children().append(new DocStyleChange(p, 0, DocStyleChange::Preformatted, true));
  std::string raw;
  while (raw.size() < (size_t)state.range(0))
  {
    p->children().append(new DocWord(p, "int\\x{a};"));
    p->children().append(new DocWhiteSpace(p, "\n    "));
    raw += "int\\x{a};\n    ";
  }
  p->children().append(new DocStyleChange(p, 0, DocStyleChange::Preformatted, false));
  renderAgainstRaw(state, root, raw);
}

BENCHMARK(BM_RtfMerge)->Arg(2 << 20)->Arg(20 << 20)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RtfTable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RtfPre)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
