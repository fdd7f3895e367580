// Runs of text the preprocessor reads by hand: the bytes a run takes, and
// the search for the first byte it does not.
#ifndef PRE_RUNCLASS_H
#define PRE_RUNCLASS_H

#include <string>

#if defined(__SSE2__) && defined(__GNUC__)
#include <emmintrin.h>
#include <tmmintrin.h>
#define RUNCLASS_BLOCKS 1
#endif

// The characters a run read by hand takes: every byte but those of `out`
// (which may hold a NUL), and the bytes from 0x80 on only where `high`
// says so.
class RunClass
{
public:
  bool in[256];

  RunClass(const std::string &out, bool high)
  {
    for (int x = 0; x < 256; x++) in[x] = high || x < 0x80;
    for (unsigned char x : out) in[x] = false;
#ifdef RUNCLASS_BLOCKS
    // Bit h of entry l of the low table is set where the byte 16 * h + l
    // (below 0x80) ends a run.
    alignas(16) unsigned char low[16] = {0}, high8[16] = {0};
    for (int x = 0; x < 0x80; x++)
      if (!in[x]) low[x & 15] |= (unsigned char)(1u << (x >> 4));
    for (int h = 0; h < 8; h++) high8[h] = (unsigned char)(1u << h);
    m_lowTable = _mm_load_si128(reinterpret_cast<const __m128i *>(low));
    m_highBits = _mm_load_si128(reinterpret_cast<const __m128i *>(high8));
    m_highStops = !high;
    __builtin_cpu_init();
    m_blocks = __builtin_cpu_supports("ssse3");
#endif
  }

  // The first byte from `p` on the class does not take, or `end`.
  const char *runEnd(const char *p, const char *end) const
  {
    // Most of the text of a file passes here, mostly in short runs: the
    // first bytes are taken one by one without a bound test each, longer
    // runs sixteen bytes at a time.
    if (end - p >= 8)
    {
#pragma GCC unroll 8
      for (int k = 0; k < 8; k++)
        if (!in[(unsigned char)p[k]]) return p + k;
      p += 8;
#ifdef RUNCLASS_BLOCKS
      if (m_blocks) p = blockRunEnd(p, end, m_lowTable, m_highBits, m_highStops);
#endif
    }
    while (p < end && in[(unsigned char)*p]) p++;
    return p;
  }

private:
#ifdef RUNCLASS_BLOCKS
  __m128i m_lowTable;
  __m128i m_highBits;
  bool m_highStops = false;
  bool m_blocks = false;

  // Up to the block of sixteen bytes that holds a byte ending the run, or
  // the last whole block before `end`: each byte's low half picks its entry
  // of the low table, its high half the bit in it.
  __attribute__((target("ssse3"))) static const char *blockRunEnd(const char *p, const char *end, __m128i lowTable,
                                                                  __m128i highBits, bool highStops)
  {
    const __m128i nibble = _mm_set1_epi8(0x0f);
    for (; end - p >= 16; p += 16)
    {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
      __m128i lowHalf = _mm_and_si128(v, nibble);
      __m128i highHalf = _mm_and_si128(_mm_srli_epi16(v, 4), nibble);
      __m128i hit = _mm_and_si128(_mm_shuffle_epi8(lowTable, lowHalf), _mm_shuffle_epi8(highBits, highHalf));
      unsigned mask = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(hit, _mm_setzero_si128())) ^ 0xffffu;
      // a byte from 0x80 on has its sign bit set
      if (highStops) mask |= (unsigned)_mm_movemask_epi8(v);
      if (mask) return p + __builtin_ctz(mask);
    }
    return p;
  }
#endif
};

#endif
