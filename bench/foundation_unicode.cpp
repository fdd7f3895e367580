// The UTF-8 round trip of Unicode strings (decode into a QString, encode
// back), against a plain std::u16string conversion of the same text. Two
// sizes show that the cost grows linearly.
#include <benchmark/benchmark.h>

#include <string>

#include "qcstring.h"
#include "qstring.h"

namespace
{

// Mixed text: ASCII words with two-, three- and four-byte sequences.
std::string makeText(size_t bytes)
{
  // The euro sign and the "5" are separate literals because a hex escape takes as many hex digits
  // as follow: written together, "\xAC5" would be read as one escape.
  static const char *const pieces[] = {"lorem ",
                                       "ipsum ",
                                       "caf\xC3\xA9 ",
                                       "\xE2\x82\xAC"
                                       "5 ",
                                       "\xF0\x9F\x98\x80 ",
                                       "dolor\n"};
  std::string s;
  s.reserve(bytes + 16);
  // Since 7 % 6 is 1, the pieces come in table order, 34 bytes a round. Whole pieces are appended,
  // so no sequence is cut and the text may pass the requested size by up to 5 bytes.
  for (size_t i = 0; s.size() < bytes; i++) s += pieces[(i * 7) % 6];
  return s;
}

void BM_QString_Utf8RoundTrip(benchmark::State &state)
{
  const std::string text = makeText(static_cast<size_t>(state.range(0)));
  const QCString input(text.c_str());
  for (auto _ : state)
  {
    QString s(input);
    QCString back = s.utf8();
    benchmark::DoNotOptimize(back.data());
    // Only the lengths are compared, which keeps the check cheap inside the timed loop.
    if (back.length() != input.length()) state.SkipWithError("round trip changed the text");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  // The complexity fit requested at registration needs this size from each run.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_QString_Utf8RoundTrip)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Baseline: the same conversion into and out of std::u16string.
void BM_StdU16_Utf8RoundTrip(benchmark::State &state)
{
  const std::string text = makeText(static_cast<size_t>(state.range(0)));
  for (auto _ : state)
  {
    std::u16string w;
    // UTF-16 never needs more units than UTF-8 needs bytes, so this avoids reallocation.
    w.reserve(text.size());
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text.data());
    const unsigned char *e = p + text.size();
    while (p < e)
    {
      unsigned c = *p++;
      // The lead byte tells how many continuation bytes follow. For E2 82 AC need is 2, the mask
      // leaves 2, and two shifts by six bits give 0x20AC. This relies on well-formed input, as
      // makeText() produces.
      int need = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
      c &= need == 0 ? 0x7F : need == 1 ? 0x1F : need == 2 ? 0x0F : 0x07;
      while (need-- > 0 && p < e) c = (c << 6) | (*p++ & 0x3F);
      if (c >= 0x10000)
      {
        // Code points above 0xFFFF become a surrogate pair: 0x1F600 leaves 0xF600, which splits
        // into 0xD83D and 0xDE00.
        c -= 0x10000;
        w += static_cast<char16_t>(0xD800 + (c >> 10));
        w += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
      }
      else
      {
        w += static_cast<char16_t>(c);
      }
    }
    std::string back;
    // Three bytes per unit is the upper bound, as a surrogate pair takes four bytes for two units.
    back.reserve(w.size() * 3);
    for (size_t i = 0; i < w.size(); i++)
    {
      unsigned u = w[i];
      if (u < 0x80)
      {
        back += static_cast<char>(u);
      }
      else if (u < 0x800)
      {
        back += static_cast<char>(0xC0 | (u >> 6));
        back += static_cast<char>(0x80 | (u & 0x3F));
      }
      else if (u >= 0xD800 && u < 0xDC00 && i + 1 < w.size())
      {
        // Joins the pair again and steps i past its second half: 0xD83D and 0xDE00 give 0x1F600,
        // written as F0 9F 98 80. The second half is not tested, because the decoder above writes
        // surrogates only in pairs.
        unsigned cp = 0x10000 + ((u - 0xD800) << 10) + (w[++i] - 0xDC00);
        back += static_cast<char>(0xF0 | (cp >> 18));
        back += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        back += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        back += static_cast<char>(0x80 | (cp & 0x3F));
      }
      else
      {
        back += static_cast<char>(0xE0 | (u >> 12));
        back += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        back += static_cast<char>(0x80 | (u & 0x3F));
      }
    }
    benchmark::DoNotOptimize(back.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StdU16_Utf8RoundTrip)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
