// Every flex scanner that reads a whole text, on a text whose one token is
// 1 MB and 4 MB long, against copying the same bytes in the same run. A
// token longer than the scanner's buffer makes flex grow the buffer and
// scan the token again; when each refill fills the room it is offered this
// costs a constant number of passes, otherwise the token's length squared.
// The figure to read is `vs_copy` (scanner time / copy time): it stays flat
// from 1 MB to 4 MB when the scanner is linear in the length of a token.
// The declaration splitter is not here: it uses REJECT, so its buffer
// cannot grow, and a declaration longer than the buffer ends the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "base/bufstr.h"
#include "comment/commentcnv.h"
#include "comment/commentscan.h"
#include "config/config.h"
#include "doc/doctokenizer.h"
#include "frontend/scanner.h"
#include "model/arguments.h"
#include "model/entry.h"
#include "model/lumenta.h"
#include "model/section.h"
#include "pre/constexp.h"
#include "pre/pre.h"
#include "qstrlist.h"
#include "translator/language.h"
#include "util/util.h"
#include "bench_support.h"

namespace
{

std::string identifier(size_t bytes)
{
  std::string id;
  id.reserve(bytes);
  for (size_t i = 0; i < bytes; i++) id += (char)('a' + i % 26);
  return id;
}

void setUp()
{
  Config::deleteInstance();
  Config::instance()->init();
  Config_getBool("QUIET") = TRUE;
  Config_getBool("WARNINGS") = FALSE;
  setTranslator("English");
  initDefaultExtensionMapping();
}

// One scanner: the text made from the token, and the scan of that text.
struct Case
{
  std::string (*make)(const std::string &token);
  void (*scan)(const std::string &text);
};

void run(benchmark::State &state, const Case &c)
{
  setUp();
  const std::string text = c.make(identifier((size_t)state.range(0) << 20));
  double scanSeconds = 0, copySeconds = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    c.scan(text);
    scanSeconds += seconds(t0);
    // the quickest of a few copies, so that one slow pass on a busy
    // machine does not move the figure
    double copy = 0;
    for (int k = 0; k < 5; k++)
    {
      auto t1 = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(copyBytes(text));
      double d = seconds(t1);
      if (k == 0 || d < copy) copy = d;
    }
    copySeconds += copy;
  }
  state.counters["vs_copy"] = copySeconds > 0 ? scanSeconds / copySeconds : 0;
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
  Config::deleteInstance();
}

// ---- the scanners --------------------------------------------------------

std::string argumentList(const std::string &id) { return "(int " + id + ", char *b = 0) const"; }
void scanArguments(const std::string &text)
{
  ArgumentList al;
  stringToArgumentList(text.c_str(), &al);
  benchmark::DoNotOptimize(al.count());
}

std::string declaration(const std::string &id) { return "int " + id + ";\n"; }
void preprocess(const std::string &text)
{
  initPreprocessor();
  BufStr in((int)text.size() + 1);
  in.addArray(text.data(), (int)text.size());
  BufStr out((int)text.size() + 4096);
  preprocessFile("/bench/long.h", in, out);
  benchmark::DoNotOptimize(out.curPos());
  cleanUpPreprocessor();
}

void scanCode(const std::string &text)
{
  CLanguageScanner scanner;
  QStrList files;
  std::unique_ptr<Entry> root(new Entry);
  scanner.parseInput("/bench/long.cpp", text.c_str(), root.get(), FALSE, files);
  benchmark::DoNotOptimize(root.get());
}

void convertComments(const std::string &text)
{
  BufStr in((int)text.size() + 1);
  in.addArray(text.data(), (int)text.size());
  BufStr out((int)text.size() + 4096);
  convertCppComments(&in, &out, "/bench/long.cpp");
  benchmark::DoNotOptimize(out.curPos());
}

std::string briefWord(const std::string &id) { return "\\brief " + id + "\n"; }
void scanCommentBlock(const std::string &text)
{
  Lumenta::sectionDict = new SectionDict(257);
  Lumenta::sectionDict->setAutoDelete(TRUE);
  Lumenta::markdownSupport = FALSE;
  Entry e;
  int position = 0;
  bool needsEntry = false;
  Protection prot = Public;
  int lineNr = 1;
  QCString comment(text.c_str());
  while (parseCommentBlock(0, &e, comment, "/bench/long.cpp", lineNr, false, false, false, prot, position, needsEntry))
  {
  }
  benchmark::DoNotOptimize(e.brief.data());
  delete Lumenta::sectionDict;
  Lumenta::sectionDict = 0;
}

std::string plainWord(const std::string &id) { return "See " + id + " here.\n"; }
void tokenizeDoc(const std::string &text)
{
  TokenInfo token;
  g_token = &token;
  doctokenizerYYinit(text.c_str(), "/bench/long.txt");
  size_t tokens = 0;
  while (doctokenizerYYlex() != 0) tokens++;
  doctokenizerYYcleanup();
  g_token = 0;
  benchmark::DoNotOptimize(tokens);
}

std::string number(const std::string &id)
{
  std::string digits(id.size(), '1');
  return digits + " > 0";
}
void evaluateExpression(const std::string &text)
{
  benchmark::DoNotOptimize(parseCppExpression("/bench/long.h", 1, QCString(text.c_str())));
}

std::string configValue(const std::string &id) { return "PROJECT_NAME = " + id + "\n"; }
void readConfig(const std::string &text) { Config::instance()->parseString("bench.cfg", text.c_str()); }

void BM_LongToken_ArgumentList(benchmark::State &state) { run(state, {argumentList, scanArguments}); }
void BM_LongToken_Preprocessor(benchmark::State &state) { run(state, {declaration, preprocess}); }
void BM_LongToken_CScanner(benchmark::State &state) { run(state, {declaration, scanCode}); }
void BM_LongToken_CommentConverter(benchmark::State &state) { run(state, {declaration, convertComments}); }
void BM_LongToken_CommentScanner(benchmark::State &state) { run(state, {briefWord, scanCommentBlock}); }
void BM_LongToken_DocTokenizer(benchmark::State &state) { run(state, {plainWord, tokenizeDoc}); }
void BM_LongToken_ConstantExpression(benchmark::State &state) { run(state, {number, evaluateExpression}); }
void BM_LongToken_Configuration(benchmark::State &state) { run(state, {configValue, readConfig}); }

#define LONG_TOKEN(bm) BENCHMARK(bm)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1)
LONG_TOKEN(BM_LongToken_ArgumentList);
LONG_TOKEN(BM_LongToken_Preprocessor);
LONG_TOKEN(BM_LongToken_CScanner);
LONG_TOKEN(BM_LongToken_CommentConverter);
LONG_TOKEN(BM_LongToken_CommentScanner);
LONG_TOKEN(BM_LongToken_DocTokenizer);
LONG_TOKEN(BM_LongToken_ConstantExpression);
LONG_TOKEN(BM_LongToken_Configuration);

} // namespace

BENCHMARK_MAIN();
