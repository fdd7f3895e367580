// In-memory images: an indexed raster with a built-in bitmap font for the
// diagrams and formulas, a tinted RGB(A) raster for the HTML images, and the
// PNG encoding (the indexed files laid out here, the others by LodePNG) and
// writing of the files.
#include "util/image.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <lodepng.h>
#include <zlib.h>

#include "base/portable.h"
#include "base/replacefile.h"
#include "config/options.h"
#include "config/message.h"
#include "util/image_p.h"
#include "util/util_p.h"

namespace
{

struct Color
{
  uchar red;
  uchar green;
  uchar blue;
  uchar alpha;
};

// Diagram palette; entries 2 and 3 follow the colour style and are
// recomputed by every Image construction.
Color palette[] = {
    {0xff, 0xff, 0xff, 0x00}, {0x00, 0x00, 0x00, 0xff}, {0xff, 0xff, 0xc0, 0xff}, {0x9f, 0x9f, 0x60, 0xff},
    {0x90, 0x00, 0x00, 0xff}, {0x00, 0x90, 0x00, 0xff}, {0x00, 0x00, 0x90, 0xff}, {0xc0, 0xc0, 0xc0, 0xff},
};

// Formula palette with FORMULA_TRANSPARENT: black at rising opacity.
const Color palette2[] = {
    {0, 0, 0, 0},   {0, 0, 0, 46},  {0, 0, 0, 72},  {0, 0, 0, 93},  {0, 0, 0, 111}, {0, 0, 0, 128},
    {0, 0, 0, 143}, {0, 0, 0, 158}, {0, 0, 0, 172}, {0, 0, 0, 185}, {0, 0, 0, 197}, {0, 0, 0, 210},
    {0, 0, 0, 221}, {0, 0, 0, 233}, {0, 0, 0, 244}, {0, 0, 0, 255},
};

// Formula palette without FORMULA_TRANSPARENT: opaque greys from white to black.
const Color palette3[] = {
    {255, 255, 255, 255}, {224, 224, 224, 255}, {208, 208, 208, 255}, {192, 192, 192, 255},
    {176, 176, 176, 255}, {160, 160, 160, 255}, {144, 144, 144, 255}, {128, 128, 128, 255},
    {112, 112, 112, 255}, {96, 96, 96, 255},    {80, 80, 80, 255},    {64, 64, 64, 255},
    {48, 48, 48, 255},    {32, 32, 32, 255},    {16, 16, 16, 255},    {0, 0, 0, 255},
};

//----------------------------------------------------------------------------
// The built-in font: glyphs for the characters 32 to 127 side by side in one
// strip of bits, 12 rows of charSetWidth bytes.

constexpr int charSetWidth = 80;
constexpr int charHeight = 12;
constexpr int numChars = 96;
constexpr int glyphsPerBand = 16;

// Advance widths in pixels, blank columns for spacing included.
constexpr uchar charWidth[numChars] = {
    5,  3,  5, 7, 7, 11, 9, 3,  4, 4, 7, 7, 4, 7,  4, 4,  // 32-47
    7,  7,  7, 7, 7, 7,  7, 7,  7, 7, 3, 3, 7, 7,  7, 7,  // 48-63
    12, 9,  8, 9, 9, 8,  8, 9,  9, 3, 7, 8, 7, 11, 9, 10, // 64-79
    8,  10, 8, 8, 7, 8,  9, 11, 9, 9, 9, 3, 4, 3,  6, 7,  // 80-95
    3,  7,  7, 7, 7, 7,  4, 7,  7, 3, 3, 6, 3, 9,  7, 7,  // 96-111
    7,  6,  5, 6, 3, 7,  7, 9,  6, 7, 6, 4, 3, 4,  7, 5,  // 112-127
};

// The glyphs drawn as text, 16 per band: each row of a band holds the
// glyphs' rows of exactly their widths, separated by one blank; '#' is ink.
// Capitals and digits stand on rows 0 to 8 (row 8 is the baseline),
// descenders use rows 9 to 11.
constexpr const char *fontArt[numChars / glyphsPerBand][charHeight] = {
    //   ! " # $ % & ' ( ) * + , - . /
    {
        "..... .#. .#.#. ....... ...#... ..##....#.. ..##..... .#. ..#. .#.. ....... ....... .... ....... .... ..#.",
        "..... .#. .#.#. ..#.#.. ..####. .#..#..#... .#..#.... .#. .#.. ..#. ...#... ....... .... ....... .... ..#.",
        "..... .#. .#.#. ..#.#.. .#.#... .#..#..#... .#..#.... .#. .#.. ..#. .#.#.#. ....... .... ....... .... ..#.",
        "..... .#. ..... .#####. .#.#... ..##..#.... ..##..... ... .#.. ..#. ..###.. ...#... .... ....... .... ..#.",
        "..... .#. ..... ..#.#.. ..###.. .....#..... ..##..... ... .#.. ..#. .#.#.#. ...#... .... ....... .... ..#.",
        "..... .#. ..... .#####. ...#.#. ....#..##.. .#..#..#. ... .#.. ..#. ...#... .#####. .... .#####. .... .#..",
        "..... .#. ..... ..#.#.. ...#.#. ...#..#..#. .#...##.. ... .#.. ..#. ....... ...#... .... ....... .... .#..",
        "..... ... ..... ..#.#.. .####.. ...#..#..#. .#...##.. ... .#.. ..#. ....... ...#... ..#. ....... .... .#..",
        "..... .#. ..... ....... ...#... ..#....##.. ..###..#. ... .#.. ..#. ....... ....... ..#. ....... .#.. .#..",
        "..... ... ..... ....... ....... ........... ......... ... .#.. ..#. ....... ....... .#.. ....... .... ....",
        "..... ... ..... ....... ....... ........... ......... ... ..#. .#.. ....... ....... .... ....... .... ....",
        "..... ... ..... ....... ....... ........... ......... ... .... .... ....... ....... .... ....... .... ....",
    },
    // 0 1 2 3 4 5 6 7 8 9 : ; < = > ?
    {
        "..###.. ...#... ..###.. ..###.. ....#.. .#####. ..###.. .#####. ..###.. ..###.. ... ... ....... ....... ....... ..###..",
        ".#...#. ..##... .#...#. .#...#. ...##.. .#..... .#...#. .....#. .#...#. .#...#. ... ... ....... ....... ....... .#...#.",
        ".#...#. .#.#... .....#. .....#. ..#.#.. .#..... .#..... ....#.. .#...#. .#...#. ... ... ....... ....... ....... .....#.",
        ".#..##. ...#... .....#. .....#. .#..#.. .####.. .#..... ....#.. .#...#. .#...#. ... ... .....#. ....... .#..... ....#..",
        ".#.#.#. ...#... ....#.. ...##.. .#..#.. .....#. .####.. ...#... ..###.. ..####. .#. .#. ...##.. .#####. ..##... ...#...",
        ".##..#. ...#... ...#... .....#. .#####. .....#. .#...#. ...#... .#...#. .....#. ... ... .##.... ....... ....##. ...#...",
        ".#...#. ...#... ..#.... .....#. ....#.. .....#. .#...#. ..#.... .#...#. .....#. ... ... ...##.. .#####. ..##... ...#...",
        ".#...#. ...#... .#..... .#...#. ....#.. .#...#. .#...#. ..#.... .#...#. .#...#. ... ... .....#. ....... .#..... .......",
        "..###.. .#####. .#####. ..###.. ....#.. ..###.. ..###.. ..#.... ..###.. ..###.. .#. .#. ....... ....... ....... ...#...",
        "....... ....... ....... ....... ....... ....... ....... ....... ....... ....... ... .#. ....... ....... ....... .......",
        "....... ....... ....... ....... ....... ....... ....... ....... ....... ....... ... ... ....... ....... ....... .......",
        "....... ....... ....... ....... ....... ....... ....... ....... ....... ....... ... ... ....... ....... ....... .......",
    },
    // @ A B C D E F G H I J K L M N O
    {
        "...######... ....#.... .#####.. ...####.. .#####... .######. .######. ...####.. .#.....#. .#. .....#. .#....#. .#..... .#.......#. .#.....#. ...####...",
        "..#......#.. ...#.#... .#....#. ..#....#. .#....#.. .#...... .#...... ..#....#. .#.....#. .#. .....#. .#...#.. .#..... .##.....##. .##....#. ..#....#..",
        ".#..####..#. ...#.#... .#....#. .#....... .#.....#. .#...... .#...... .#....... .#.....#. .#. .....#. .#..#... .#..... .#.#...#.#. .#.#...#. .#......#.",
        ".#.#...#..#. ..#...#.. .#....#. .#....... .#.....#. .#...... .#...... .#....... .#.....#. .#. .....#. .#.#.... .#..... .#.#...#.#. .#.#...#. .#......#.",
        ".#.#...#..#. ..#...#.. .#####.. .#....... .#.....#. .#####.. .#####.. .#...###. .#######. .#. .....#. .##..... .#..... .#..#.#..#. .#..#..#. .#......#.",
        ".#.#...#..#. ..#####.. .#....#. .#....... .#.....#. .#...... .#...... .#.....#. .#.....#. .#. .....#. .#.#.... .#..... .#..#.#..#. .#...#.#. .#......#.",
        ".#..###.##.. .#.....#. .#....#. .#....... .#.....#. .#...... .#...... .#.....#. .#.....#. .#. .#...#. .#..#... .#..... .#...#...#. .#...#.#. .#......#.",
        ".#.......... .#.....#. .#....#. ..#....#. .#....#.. .#...... .#...... ..#....#. .#.....#. .#. .#...#. .#...#.. .#..... .#...#...#. .#....##. ..#....#..",
        "..#......#.. .#.....#. .#####.. ...####.. .#####... .######. .#...... ...####.. .#.....#. .#. ..###.. .#....#. .#####. .#.......#. .#.....#. ...####...",
        "...######... ......... ........ ......... ......... ........ ........ ......... ......... ... ....... ........ ....... ........... ......... ..........",
        "............ ......... ........ ......... ......... ........ ........ ......... ......... ... ....... ........ ....... ........... ......... ..........",
        "............ ......... ........ ......... ......... ........ ........ ......... ......... ... ....... ........ ....... ........... ......... ..........",
    },
    // P Q R S T U V W X Y Z [ \ ] ^ _
    {
        ".#####.. ...####... .#####.. ..####.. .#####. .#....#. .#.....#. .#.......#. .#.....#. .#.....#. .#######. .## .#.. ##. ..##.. .......",
        ".#....#. ..#....#.. .#....#. .#....#. ...#... .#....#. .#.....#. .#.......#. ..#...#.. ..#...#.. .......#. .#. .#.. .#. .#..#. .......",
        ".#....#. .#......#. .#....#. .#...... ...#... .#....#. ..#...#.. .#...#...#. ..#...#.. ..#...#.. ......#.. .#. .#.. .#. ...... .......",
        ".#....#. .#......#. .#....#. .#...... ...#... .#....#. ..#...#.. .#...#...#. ...#.#... ...#.#... .....#... .#. .#.. .#. ...... .......",
        ".#####.. .#......#. .#####.. ..####.. ...#... .#....#. ..#...#.. ..#.#.#.#.. ....#.... ....#.... ....#.... .#. .#.. .#. ...... .......",
        ".#...... .#......#. .#..#... ......#. ...#... .#....#. ...#.#... ..#.#.#.#.. ...#.#... ....#.... ...#..... .#. ..#. .#. ...... .......",
        ".#...... .#....#.#. .#...#.. ......#. ...#... .#....#. ...#.#... ..#.#.#.#.. ..#...#.. ....#.... ..#...... .#. ..#. .#. ...... .......",
        ".#...... ..#....#.. .#....#. .#....#. ...#... .#....#. ....#.... ...#...#... ..#...#.. ....#.... .#....... .#. ..#. .#. ...... .......",
        ".#...... ...####.#. .#....#. ..####.. ...#... ..####.. ....#.... ...#...#... .#.....#. ....#.... .#######. .#. ..#. .#. ...... .......",
        "........ .......... ........ ........ ....... ........ ......... ........... ......... ......... ......... .#. .... .#. ...... .......",
        "........ .......... ........ ........ ....... ........ ......... ........... ......... ......... ......... .## .... ##. ...... .#####.",
        "........ .......... ........ ........ ....... ........ ......... ........... ......... ......... ......... ... .... ... ...... .......",
    },
    // ` a b c d e f g h i j k l m n o
    {
        "#.. ....... .#..... ....... .....#. ....... ..#. ....... .#..... ... ... .#.... .#. ......... ....... .......",
        ".#. ....... .#..... ....... .....#. ....... .#.. ....... .#..... .#. .#. .#.... .#. ......... ....... .......",
        "... ....... .#..... ....... .....#. ....... .#.. ....... .#..... ... ... .#.... .#. ......... ....... .......",
        "... ..###.. .####.. ..###.. ..####. ..###.. .##. ..####. .####.. .#. .#. .#..#. .#. .######.. .####.. ..###..",
        "... .....#. .#...#. .#...#. .#...#. .#...#. .#.. .#...#. .#...#. .#. .#. .#.#.. .#. .#..#..#. .#...#. .#...#.",
        "... ..####. .#...#. .#..... .#...#. .#####. .#.. .#...#. .#...#. .#. .#. .##... .#. .#..#..#. .#...#. .#...#.",
        "... .#...#. .#...#. .#..... .#...#. .#..... .#.. .#...#. .#...#. .#. .#. .##... .#. .#..#..#. .#...#. .#...#.",
        "... .#...#. .#...#. .#...#. .#...#. .#...#. .#.. .#...#. .#...#. .#. .#. .#.#.. .#. .#..#..#. .#...#. .#...#.",
        "... ..####. .####.. ..###.. ..####. ..###.. .#.. ..####. .#...#. .#. .#. .#..#. .#. .#..#..#. .#...#. ..###..",
        "... ....... ....... ....... ....... ....... .... .....#. ....... ... .#. ...... ... ......... ....... .......",
        "... ....... ....... ....... ....... ....... .... .#...#. ....... ... .#. ...... ... ......... ....... .......",
        "... ....... ....... ....... ....... ....... .... ..###.. ....... ... #.. ...... ... ......... ....... .......",
    },
    // p q r s t u v w x y z { | } ~ DEL
    {
        "....... ...... ..... ...... ... ....... ....... ......... ...... ....... ...... ..#. .#. .#.. ....... .###.",
        "....... ...... ..... ...... .#. ....... ....... ......... ...... ....... ...... ..#. .#. .#.. ....... .###.",
        "....... ...... ..... ...... .#. ....... ....... ......... ...... ....... ...... ..#. .#. .#.. ....... .###.",
        ".####.. ..###. .#.#. ..###. ### .#...#. .#...#. .#.....#. .#..#. .#...#. .####. ..#. .#. .#.. ....... .###.",
        ".#...#. .#..#. .##.. .#.... .#. .#...#. .#...#. .#..#..#. .#..#. .#...#. ....#. .#.. .#. ..#. ..#.... .###.",
        ".#...#. .#..#. .#... ..##.. .#. .#...#. ..#.#.. .#..#..#. ..##.. .#...#. ...#.. ..#. .#. .#.. .#.#.#. .###.",
        ".#...#. .#..#. .#... ....#. .#. .#...#. ..#.#.. ..#.#.#.. ..##.. ..#.#.. ..#... ..#. .#. .#.. ....#.. .###.",
        ".#...#. .#..#. .#... ....#. .#. .#...#. ...#... ..#.#.#.. .#..#. ..#.#.. .#.... ..#. .#. .#.. ....... .###.",
        ".####.. ..###. .#... .###.. .#. ..####. ...#... ...#.#... .#..#. ...#... .####. ..#. .#. .#.. ....... .###.",
        ".#..... ....#. ..... ...... ... ....... ....... ......... ...... ...#... ...... ..#. .#. .#.. ....... .....",
        ".#..... ....#. ..... ...... ... ....... ....... ......... ...... ..#.... ...... .... .#. .... ....... .....",
        ".#..... ....#. ..... ...... ... ....... ....... ......... ...... .#..... ...... .... ... .... ....... .....",
    },
};

struct FontStrip
{
  uchar raw[charSetWidth * charHeight];
  unsigned short pos[numChars];
  bool wellFormed;
};

// Packs the drawn glyphs into the bit strip (most significant bit leftmost)
// at compile time; a malformed drawing fails the build.
constexpr FontStrip buildFont()
{
  FontStrip f{};
  int col = 0;
  for (int c = 0; c < numChars; c++)
  {
    f.pos[c] = static_cast<unsigned short>(col);
    col += charWidth[c];
  }
  f.wellFormed = col <= charSetWidth * 8;
  for (int band = 0; band < numChars / glyphsPerBand && f.wellFormed; band++)
  {
    for (int row = 0; row < charHeight && f.wellFormed; row++)
    {
      const char *p = fontArt[band][row];
      for (int g = 0; g < glyphsPerBand && f.wellFormed; g++)
      {
        const int c = band * glyphsPerBand + g;
        if (g > 0 && *p++ != ' ') f.wellFormed = false;
        for (int j = 0; j < charWidth[c] && f.wellFormed; j++, p++)
        {
          const int x = f.pos[c] + j;
          if (*p == '#')
            f.raw[row * charSetWidth + x / 8] |= static_cast<uchar>(0x80 >> (x % 8));
          else if (*p != '.')
            f.wellFormed = false;
        }
      }
      if (*p != '\0') f.wellFormed = false;
    }
  }
  return f;
}

constexpr FontStrip g_font = buildFont();
static_assert(g_font.wellFormed, "every glyph drawing must match its width");

// Each glyph's rows as bit masks, bit j for its column j: text is drawn
// one inked pixel at a time, not one bit test per cell of the glyph.
struct GlyphRows
{
  unsigned short rows[numChars][charHeight];
};

constexpr GlyphRows buildGlyphRows()
{
  GlyphRows g{};
  for (int c = 0; c < numChars; c++)
    for (int row = 0; row < charHeight; row++)
      for (int j = 0; j < charWidth[c]; j++)
      {
        const int col = g_font.pos[c] + j;
        if (g_font.raw[row * charSetWidth + col / 8] & (0x80 >> (col % 8)))
          g.rows[c][row] = static_cast<unsigned short>(g.rows[c][row] | (1u << j));
      }
  return g;
}

constexpr int widestGlyph()
{
  int w = 0;
  for (int c = 0; c < numChars; c++) w = charWidth[c] > w ? charWidth[c] : w;
  return w;
}
static_assert(widestGlyph() <= 16, "a glyph row fits its mask");

constexpr GlyphRows g_glyphRows = buildGlyphRows();

uint glyphWidth(char c)
{
  const uchar code = static_cast<uchar>(c);
  return code >= 32 && code <= 127 ? charWidth[code - 32] : 0;
}

//----------------------------------------------------------------------------
// Colour style

// A colour component in 0..1 as a byte, truncated; out-of-range values
// (an extreme gamma makes the lightness infinite) are clamped rather than
// converted with undefined results.
uchar componentByte(double v)
{
  const double scaled = v * 255.0;
  if (!(scaled > 0.0)) return 0;
  if (scaled >= 255.0) return 255;
  return static_cast<uchar>(scaled);
}

//----------------------------------------------------------------------------
// Writing the files

// Writes `size` bytes to `fileName` through the replacement routine, so a
// failed write never leaves a truncated image. A name that cannot be created
// is left to the callers' words; a refused name and a failed write are
// reported here, by the name.
PngWriteStatus writeFileBytes(const char *fileName, const uchar *buf, size_t size)
{
  if (fileName == 0 || *fileName == '\0') return PngNotOpened;
  ReplaceFile out(err);
  // A failed write is reported by the name alone, whenever it is found.
  out.letLinkWait();
  if (!out.open(fileName, 0)) return out.refused() ? PngRefused : PngNotOpened;
  out.file().writeBlock(reinterpret_cast<const char *>(buf), static_cast<uint>(size));
  return out.commit() ? PngWritten : PngRefused;
}

// LodePNG's error for a failed allocation, which the deflate below gives
// for one as well.
const unsigned k_pngOutOfMemory = 83;

// The Adler-32 checksum of `n` bytes, as zlib's adler32(1, p, n) gives it.
// zlib's own took a byte at a time, a twentieth of the deflate of an image;
// with SSE2 sixteen bytes go at a time, weighted 16 down to 1.
uint32_t adler32Of(const uchar *p, size_t n)
{
  const uint32_t mod = 65521;
  // The most bytes after which the sums still fit 32 bits (zlib's NMAX).
  const size_t blockMax = 5552;
  uint64_t a = 1, b = 0;
  while (n > 0)
  {
    const size_t block = std::min(n, blockMax);
    size_t i = 0;
#if defined(__SSE2__)
    const size_t chunks = block / 16;
    if (chunks > 0)
    {
      const __m128i zero = _mm_setzero_si128();
      const __m128i weightsFirst = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
      const __m128i weightsLast = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
      // the bytes' sum, the sum of that sum before each chunk, and the
      // weighted sum within each chunk
      __m128i sum = zero, prefixSums = zero, weighted = zero;
      for (size_t c = 0; c < chunks; c++, i += 16)
      {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        prefixSums = _mm_add_epi32(prefixSums, sum);
        sum = _mm_add_epi32(sum, _mm_sad_epu8(v, zero));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), weightsFirst));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), weightsLast));
      }
      uint32_t lanes[4];
      _mm_storeu_si128(reinterpret_cast<__m128i *>(lanes), sum);
      const uint64_t bytesSum = uint64_t(lanes[0]) + lanes[2];
      _mm_storeu_si128(reinterpret_cast<__m128i *>(lanes), prefixSums);
      const uint64_t prefix = uint64_t(lanes[0]) + lanes[2];
      _mm_storeu_si128(reinterpret_cast<__m128i *>(lanes), weighted);
      const uint64_t inChunks = uint64_t(lanes[0]) + lanes[1] + lanes[2] + lanes[3];
      b += 16 * chunks * a + 16 * prefix + inChunks;
      a += bytesSum;
    }
#endif
    for (; i < block; i++)
    {
      a += p[i];
      b += a;
    }
    a %= mod;
    b %= mod;
    p += block;
    n -= block;
  }
  return static_cast<uint32_t>(b << 16 | a);
}

// The image data stream, deflated by zlib at its default level: files of
// about the size LodePNG's own deflate wrote, in a fraction of its time
// (that deflate was most of what a class diagram cost). zlib deflates the
// bare stream; its header and checksum are put around it here. The result
// is malloc'ed, as LodePNG frees it.
unsigned zlibCompress(unsigned char **out, size_t *outSize, const unsigned char *in, size_t inSize,
                      const LodePNGCompressSettings *)
{
  *out = 0;
  *outSize = 0;
  if (inSize > UINT_MAX) return 1; // one call of deflate takes at most this much
  z_stream zs;
  memset(&zs, 0, sizeof(zs));
  int rc = deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  if (rc != Z_OK) return rc == Z_MEM_ERROR ? k_pngOutOfMemory : 1;
  // The header zlib writes for a 32K window at the default level; the
  // checksum of the data follows the stream, most significant byte first.
  static const unsigned char header[2] = {0x78, 0x9c};
  const size_t trailer = 4;
  const uLong bound = deflateBound(&zs, static_cast<uLong>(inSize)) + sizeof(header) + trailer;
  unsigned char *buf = static_cast<unsigned char *>(malloc(bound));
  rc = Z_MEM_ERROR;
  if (buf != 0)
  {
    memcpy(buf, header, sizeof(header));
    zs.next_in = const_cast<Bytef *>(in);
    zs.avail_in = static_cast<uInt>(inSize);
    zs.next_out = buf + sizeof(header);
    zs.avail_out = static_cast<uInt>(bound - sizeof(header) - trailer);
    rc = deflate(&zs, Z_FINISH);
  }
  const size_t written = sizeof(header) + zs.total_out;
  deflateEnd(&zs);
  if (rc != Z_STREAM_END)
  {
    free(buf);
    return rc == Z_MEM_ERROR ? k_pngOutOfMemory : 1;
  }
  const uint32_t sum = adler32Of(in, inSize);
  for (size_t i = 0; i < trailer; i++) buf[written + i] = static_cast<unsigned char>(sum >> (8 * (trailer - 1 - i)));
  *out = buf;
  *outSize = written + trailer;
  return 0;
}

// Packs `n` pixels two a byte, the first in the high half. Each 16-bit
// lane of a register holds a pair, the first pixel in its low byte, which
// becomes first << 4 | second; then the lanes close up. Thirty-two pixels
// go at a time with SSE2, eight in a 64-bit word elsewhere (a byte-by-byte
// loop took a diagram's whole raster at a few instructions a pixel).
void packNibbles(const uchar *in, size_t n, uchar *out)
{
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i low = _mm_set1_epi8(0x0f), lane = _mm_set1_epi16(0x00ff);
  for (; i + 32 <= n; i += 32)
  {
    __m128i a = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i)), low);
    __m128i b = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i + 16)), low);
    a = _mm_and_si128(_mm_or_si128(_mm_slli_epi16(a, 4), _mm_srli_epi16(a, 8)), lane);
    b = _mm_and_si128(_mm_or_si128(_mm_slli_epi16(b, 4), _mm_srli_epi16(b, 8)), lane);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i / 2), _mm_packus_epi16(a, b));
  }
#endif
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  for (; i + 8 <= n; i += 8)
  {
    uint64_t v;
    memcpy(&v, in + i, sizeof(v));
    v &= 0x0f0f0f0f0f0f0f0fULL;
    v = ((v << 4) | (v >> 8)) & 0x00ff00ff00ff00ffULL;
    v = (v | (v >> 8)) & 0x0000ffff0000ffffULL;
    const uint32_t packed = static_cast<uint32_t>(v | (v >> 16));
    memcpy(out + i / 2, &packed, sizeof(packed));
  }
#endif
  for (; i + 1 < n; i += 2) out[i / 2] = static_cast<uchar>(((in[i] & 0xf) << 4) | (in[i + 1] & 0xf));
  if (i < n) out[i / 2] = static_cast<uchar>((in[i] & 0xf) << 4);
}

void putBigEndian32(uchar *p, size_t v)
{
  p[0] = static_cast<uchar>(v >> 24);
  p[1] = static_cast<uchar>(v >> 16);
  p[2] = static_cast<uchar>(v >> 8);
  p[3] = static_cast<uchar>(v);
}

// Writes one chunk at `p` (length, type, the `size` bytes of `data`, CRC)
// and returns the end of it.
uchar *putChunk(uchar *p, const char *type, const uchar *data, size_t size)
{
  putBigEndian32(p, size);
  memcpy(p + 4, type, 4);
  if (size > 0) memcpy(p + 8, data, size);
  putBigEndian32(p + 8 + size, crc32(0, p + 4, static_cast<uInt>(4 + size)));
  return p + 12 + size;
}

// An indexed image of 1 to 256 colours, laid out in the bytes LodePNG
// wrote for it (IHDR, PLTE, a tRNS up to the last translucent colour,
// one IDAT, IEND), without LodePNG: its byte-by-byte filter pass over the
// raster cost a tenth of the deflate. Every row is stored unfiltered, as
// LodePNG stores an indexed image's.
unsigned encodePalettePng(unsigned char **png, size_t *pngSize, const uchar *pixels, int w, int h,
                          const Color *pal, int palSize)
{
  // Up to 16 colours take 4 bits a pixel: half the data to deflate, and
  // smaller files. An odd width keeps 8 bits, as padding each row to a
  // byte costs more than it saves.
  const bool nibbles = palSize <= 16 && w % 2 == 0;
  const size_t width = static_cast<size_t>(w), height = static_cast<size_t>(h);
  const size_t rowBytes = nibbles ? width / 2 : width;
  const size_t rawSize = height * (rowBytes + 1);
  // (malloc'ed: a failed allocation is reported as LodePNG's own are)
  std::unique_ptr<uchar, void (*)(void *)> raw(static_cast<uchar *>(malloc(rawSize)), free);
  if (!raw) return k_pngOutOfMemory;
  for (size_t y = 0; y < height; y++)
  {
    uchar *row = raw.get() + y * (rowBytes + 1);
    row[0] = 0; // filter type None
    if (nibbles)
      packNibbles(pixels + y * width, width, row + 1);
    else
      memcpy(row + 1, pixels + y * width, width);
  }
  unsigned char *z = 0;
  size_t zSize = 0;
  unsigned error = zlibCompress(&z, &zSize, raw.get(), rawSize, 0);
  raw.reset();
  if (error != 0) return error;
  std::unique_ptr<uchar, void (*)(void *)> idat(z, free);
  if (zSize > 0x7fffffffu) return 1; // longer than a chunk may be

  uchar header[13];
  putBigEndian32(header, width);
  putBigEndian32(header + 4, height);
  header[8] = nibbles ? 4 : 8;
  header[9] = 3; // indexed colour
  header[10] = header[11] = header[12] = 0;
  uchar colours[3 * 256], alphas[256];
  int translucent = 0;
  for (int i = 0; i < palSize; i++)
  {
    colours[3 * i] = pal[i].red;
    colours[3 * i + 1] = pal[i].green;
    colours[3 * i + 2] = pal[i].blue;
    alphas[i] = pal[i].alpha;
    if (pal[i].alpha != 255) translucent = i + 1;
  }
  static const uchar signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const size_t size = sizeof(signature) + (12 + sizeof(header)) + (12 + 3 * static_cast<size_t>(palSize)) +
                      (translucent > 0 ? 12 + static_cast<size_t>(translucent) : 0) + (12 + zSize) + 12;
  uchar *out = static_cast<uchar *>(malloc(size));
  if (out == 0) return k_pngOutOfMemory;
  memcpy(out, signature, sizeof(signature));
  uchar *p = putChunk(out + sizeof(signature), "IHDR", header, sizeof(header));
  p = putChunk(p, "PLTE", colours, 3 * static_cast<size_t>(palSize));
  if (translucent > 0) p = putChunk(p, "tRNS", alphas, static_cast<size_t>(translucent));
  p = putChunk(p, "IDAT", idat.get(), zSize);
  putChunk(p, "IEND", 0, 0);
  *png = out;
  *pngSize = size;
  return 0;
}

// The LodePNG adapter: encodes `pixels` (`w` x `h`, laid out as `rawType`)
// as a PNG of colour type `pngType` with 8 bits per channel or index, the
// library's own colour choice switched off. Plain buffers only, so the
// queue's threads may run it; the PNG is malloc'ed into `*png`.
unsigned encodePng(unsigned char **png, size_t *pngSize, const uchar *pixels, int w, int h, LodePNGColorType pngType,
                   LodePNGColorType rawType, const Color *pal, int palSize)
{
  *png = 0;
  *pngSize = 0;
  if (pngType == LCT_PALETTE && rawType == LCT_PALETTE && palSize > 0 && palSize <= 256 && w > 0 && h > 0)
    return encodePalettePng(png, pngSize, pixels, w, h, pal, palSize);
  LodePNGState state;
  lodepng_state_init(&state);
  state.encoder.auto_convert = 0;
  state.encoder.zlibsettings.custom_zlib = zlibCompress;
  state.info_png.color.colortype = pngType;
  state.info_png.color.bitdepth = 8;
  state.info_raw.colortype = rawType;
  state.info_raw.bitdepth = 8;
  unsigned error = 0;
  for (int i = 0; i < palSize && error == 0; i++)
  {
    const Color &c = pal[i];
    error = lodepng_palette_add(&state.info_png.color, c.red, c.green, c.blue, c.alpha);
    if (error == 0) error = lodepng_palette_add(&state.info_raw, c.red, c.green, c.blue, c.alpha);
  }
  if (error == 0)
    error = lodepng_encode(png, pngSize, pixels, static_cast<unsigned>(w), static_cast<unsigned>(h), &state);
  lodepng_state_cleanup(&state);
  return error;
}

// Writes what encodePng made (and frees it). An image that could not be
// encoded for want of memory ends the run as every failed allocation does,
// rather than being one of thousands of images reported unwritten.
PngWriteStatus writeEncoded(const char *fileName, unsigned error, unsigned char *png, size_t pngSize)
{
  if (error == k_pngOutOfMemory) qt_out_of_memory();
  PngWriteStatus status = error == 0 ? writeFileBytes(fileName, png, pngSize) : PngNotWritten;
  free(png);
  return status;
}

PngWriteStatus writePng(const char *fileName, const uchar *pixels, int w, int h, LodePNGColorType pngType,
                        LodePNGColorType rawType, const Color *pal = 0, int palSize = 0)
{
  unsigned char *png = 0;
  size_t pngSize = 0;
  unsigned error = encodePng(&png, &pngSize, pixels, w, h, pngType, rawType, pal, palSize);
  return writeEncoded(fileName, error, png, pngSize);
}

bool reportUnwritten(PngWriteStatus status, const char *fileName)
{
  if (status == PngWritten) return true;
  if (status != PngRefused) err("could not write to file %s\n", fileName ? fileName : "");
  return false;
}

//----------------------------------------------------------------------------
// Queued images. Each is encoded on a thread of its own that touches only
// the job's plain buffers; the file routine and the reporters are not
// thread-safe, so the job is joined and its file written on the caller's
// thread, in the order the images were queued.

struct QueuedPng
{
  std::string fileName;
  // Freed once encoded: a big diagram's pixels need not wait for the write.
  std::unique_ptr<uchar[]> pixels;
  int width = 0;
  int height = 0;
  std::vector<Color> palette;
  // Set by the encoder; read only after the join.
  unsigned char *png = 0;
  size_t pngSize = 0;
  unsigned error = 0;
  pthread_t thread;
  bool threaded = false;
  pid_t owner = getpid(); // a forked process inherits the job, not its thread
};

void encodeQueued(QueuedPng &job)
{
  job.error = encodePng(&job.png, &job.pngSize, job.pixels.get(), job.width, job.height, LCT_PALETTE, LCT_PALETTE,
                        job.palette.data(), static_cast<int>(job.palette.size()));
  job.pixels.reset();
}

void *encodeOnThread(void *job)
{
  encodeQueued(*static_cast<QueuedPng *>(job));
  return 0;
}

bool g_encodeOnThreads = true;

// Without a thread (none could be started, or none wanted) the job is
// encoded when written.
void startEncoder(QueuedPng &job)
{
  if (!g_encodeOnThreads) return;
  // Interrupts are the main thread's to handle.
  sigset_t intOnly, oldMask;
  sigemptyset(&intOnly);
  sigaddset(&intOnly, SIGINT);
  pthread_sigmask(SIG_BLOCK, &intOnly, &oldMask);
  job.threaded = pthread_create(&job.thread, 0, encodeOnThread, &job) == 0;
  pthread_sigmask(SIG_SETMASK, &oldMask, 0);
}

std::deque<std::unique_ptr<QueuedPng>> g_pngQueue;
size_t g_pngQueueLimit = 0;

// Bounds the memory the waiting pixels take, and the threads. Two encoders
// keep up with the pages; each thread's heap keeps a few megabytes the rest
// of the run never reuses, so more cost memory for little time.
size_t pngQueueLimit()
{
  if (g_pngQueueLimit > 0) return g_pngQueueLimit;
  // The processor count is read from the system each time it is asked.
  static const size_t limit = std::min<size_t>(std::max(std::thread::hardware_concurrency(), 1u), 2);
  return limit;
}

bool writeOldestQueued()
{
  std::unique_ptr<QueuedPng> job = std::move(g_pngQueue.front());
  g_pngQueue.pop_front();
  // The process that queued it writes it, once.
  if (job->owner != getpid()) return true;
  if (job->threaded)
    pthread_join(job->thread, 0);
  else
    encodeQueued(*job);
  const char *name = job->fileName.c_str();
  return reportUnwritten(writeEncoded(name, job->error, job->png, job->pngSize), name);
}

// A run that ends early still writes what it queued.
void writeQueuedAtExit() { writeQueuedImages(); }

// Clips the offsets [0, len) of a run starting at `start` to the pixels
// 0 .. limit - 1; wide integers keep extreme coordinates from overflowing.
void clipRun(long long start, long long len, long long limit, long long &from, long long &to)
{
  from = std::max(0LL, -start);
  to = std::min(len, limit - start);
}

} // namespace

//----------------------------------------------------------------------------

ColorStyle readColorStyle()
{
  return {options().HTML_COLORSTYLE_HUE, options().HTML_COLORSTYLE_SAT, options().HTML_COLORSTYLE_GAMMA};
}

void tintGreyLevel(int grey, int hue, int sat, int gamma, int rgb[3])
{
  const double lightness = std::pow(grey / 255.0, gamma / 100.0);
  double r, g, b;
  ColoredImage::hsl2rgb(hue / 360.0, sat / 255.0, lightness, &r, &g, &b);
  rgb[0] = componentByte(r);
  rgb[1] = componentByte(g);
  rgb[2] = componentByte(b);
}

//----------------------------------------------------------------------------

Image::Image(int w, int h) : width(std::max(w, 0)), height(std::max(h, 0))
{
  data = new uchar[static_cast<size_t>(width) * static_cast<size_t>(height)]();

  const ColorStyle cs = readColorStyle();
  int rgb[3];
  tintGreyLevel(235, cs.hue, cs.sat, cs.gamma, rgb);
  palette[2] = {uchar(rgb[0]), uchar(rgb[1]), uchar(rgb[2]), 255};
  tintGreyLevel(138, cs.hue, cs.sat, cs.gamma, rgb);
  palette[3] = {uchar(rgb[0]), uchar(rgb[1]), uchar(rgb[2]), 255};
}

Image::~Image() { delete[] data; }

void Image::setPixel(int x, int y, uchar val)
{
  if (x >= 0 && x < width && y >= 0 && y < height) data[static_cast<size_t>(y) * width + x] = val;
}

uchar Image::getPixel(int x, int y) const
{
  if (x >= 0 && x < width && y >= 0 && y < height) return data[static_cast<size_t>(y) * width + x];
  return 0;
}

void Image::writeChar(int x, int y, char c, uchar fg)
{
  const uchar code = static_cast<uchar>(c);
  if (code < 32 || code > 127) return;
  const int glyph = code - 32;
  // a glyph wholly inside, as a diagram's labels are, needs no clipping
  const bool inside = x >= 0 && y >= 0 && x <= width - charWidth[glyph] && y <= height - charHeight;
  for (int row = 0; row < charHeight; row++)
  {
    uint bits = g_glyphRows.rows[glyph][row];
    if (inside)
    {
      uchar *line = data + static_cast<size_t>(y + row) * width + x;
      for (; bits; bits &= bits - 1) line[__builtin_ctz(bits)] = fg;
      continue;
    }
    for (; bits; bits &= bits - 1) setPixel(x + __builtin_ctz(bits), y + row, fg);
  }
}

void Image::writeString(int x, int y, const char *s, uchar fg)
{
  if (s == 0) return;
  for (; *s; s++)
  {
    writeChar(x, y, *s, fg);
    x += static_cast<int>(glyphWidth(*s));
  }
}

uint Image::stringLength(const char *s)
{
  uint w = 0;
  if (s == 0) return 0;
  for (; *s; s++) w += glyphWidth(*s);
  return w;
}

void Image::drawHorzLine(int y, int xs, int xe, uchar colIndex, uint mask)
{
  if (y < 0 || y >= height) return;
  long long from, to;
  clipRun(xs, static_cast<long long>(xe) - xs + 1, width, from, to);
  if (to <= from) return;
  uchar *row = data + static_cast<size_t>(y) * width;
  if (mask == 0xffffffffu) // a solid line: the run at once
  {
    memset(row + (xs + from), colIndex, static_cast<size_t>(to - from));
    return;
  }
  for (long long k = from; k < to; k++)
  {
    if (mask & (1u << (((k + 1) / 2) % 32))) row[xs + k] = colIndex;
  }
}

void Image::drawHorzArrow(int y, int xs, int xe, uchar colIndex, uint mask)
{
  drawHorzLine(y, xs, xe, colIndex, mask);
  for (int i = 0; i < 6; i++) drawVertLine(xe - i, y - i / 2, y + i / 2, colIndex, 0xffffffff);
}

void Image::drawVertLine(int x, int ys, int ye, uchar colIndex, uint mask)
{
  if (x < 0 || x >= width) return;
  long long from, to;
  clipRun(ys, static_cast<long long>(ye) - ys + 1, height, from, to);
  for (long long k = from; k < to; k++)
  {
    if (mask & (1u << (k % 32))) data[static_cast<size_t>(ys + k) * width + x] = colIndex;
  }
}

void Image::drawVertArrow(int x, int ys, int ye, uchar colIndex, uint mask)
{
  drawVertLine(x, ys, ye, colIndex, mask);
  for (int i = 0; i < 6; i++) drawHorzLine(ys + i, x - i / 2, x + i / 2, colIndex, 0xffffffff);
}

void Image::drawRect(int x, int y, int w, int h, uchar colIndex, uint mask)
{
  drawHorzLine(y, x, x + w - 1, colIndex, mask);
  drawHorzLine(y + h - 1, x, x + w - 1, colIndex, mask);
  drawVertLine(x, y, y + h - 1, colIndex, mask);
  drawVertLine(x + w - 1, y, y + h - 1, colIndex, mask);
}

void Image::fillRect(int x, int y, int lwidth, int lheight, uchar colIndex, uint mask)
{
  long long i0, i1, j0, j1;
  clipRun(x, lwidth, width, i0, i1);
  clipRun(y, lheight, height, j0, j1);
  for (long long j = j0; j < j1; j++)
  {
    uchar *row = data + static_cast<size_t>(y + j) * width;
    if (mask == 0xffffffffu) // a solid box: whole rows at once
    {
      if (i1 > i0) memset(row + (x + i0), colIndex, static_cast<size_t>(i1 - i0));
      continue;
    }
    for (long long i = i0; i < i1; i++)
    {
      if (mask & (1u << ((i + j) % 32))) row[x + i] = colIndex;
    }
  }
}

// The palette of `mode` (see Image::save) and its size.
static const Color *paletteOf(int mode, int &size)
{
  const bool transparent = options().FORMULA_TRANSPARENT;
  if (mode == 0)
  {
    size = sizeof(palette) / sizeof(palette[0]);
    return palette;
  }
  size = 16;
  return transparent ? palette2 : palette3;
}

bool Image::save(const char *fileName, int mode)
{
  int palSize = 0;
  const Color *pal = paletteOf(mode, palSize);
  return reportUnwritten(writePng(fileName, data, width, height, LCT_PALETTE, LCT_PALETTE, pal, palSize), fileName);
}

std::string Image::encoded(int mode) const
{
  int palSize = 0;
  const Color *pal = paletteOf(mode, palSize);
  unsigned char *png = 0;
  size_t pngSize = 0;
  unsigned error = encodePng(&png, &pngSize, data, width, height, LCT_PALETTE, LCT_PALETTE, pal, palSize);
  std::string bytes;
  if (error == 0 && png) bytes.assign(reinterpret_cast<const char *>(png), pngSize);
  free(png);
  return bytes;
}

bool Image::saveEncoded(const char *fileName, const std::string &png)
{
  return reportUnwritten(writeFileBytes(fileName, reinterpret_cast<const uchar *>(png.data()), png.size()), fileName);
}

// Queues `job` with the pixels it was given.
static void queueJob(std::unique_ptr<QueuedPng> job, const char *fileName, int width, int height, int mode)
{
  job->fileName = fileName ? fileName : "";
  job->width = width;
  job->height = height;
  int palSize = 0;
  const Color *pal = paletteOf(mode, palSize);
  job->palette.assign(pal, pal + palSize);
  while (g_pngQueue.size() >= pngQueueLimit()) writeOldestQueued();
  static bool atExit = false;
  if (!atExit) atExit = atexit(writeQueuedAtExit) == 0;
  startEncoder(*job);
  g_pngQueue.push_back(std::move(job));
}

void Image::saveQueued(const char *fileName, int mode) &
{
  auto job = std::make_unique<QueuedPng>();
  const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
  job->pixels.reset(new uchar[n]);
  if (n > 0) memcpy(job->pixels.get(), data, n);
  queueJob(std::move(job), fileName, width, height, mode);
}

void Image::saveQueued(const char *fileName, int mode) &&
{
  auto job = std::make_unique<QueuedPng>();
  job->pixels.reset(data);
  const int w = width, h = height;
  data = nullptr;
  width = height = 0;
  queueJob(std::move(job), fileName, w, h, mode);
}

bool writeQueuedImages()
{
  bool ok = true;
  while (!g_pngQueue.empty()) ok = writeOldestQueued() && ok;
  return ok;
}

size_t queuedImageCount() { return g_pngQueue.size(); }

void setImageQueueLimit(size_t limit) { g_pngQueueLimit = limit; }

void encodeQueuedImagesOnThreads(bool onThreads) { g_encodeOnThreads = onThreads; }

//----------------------------------------------------------------------------

void ColoredImage::hsl2rgb(double h, double s, double l, double *pRed, double *pGreen, double *pBlue)
{
  double r = l, g = l, b = l;
  const double v = l <= 0.5 ? l * (1.0 + s) : l + s - l * s;
  if (v > 0)
  {
    const double m = l + l - v;
    const double sv = (v - m) / v;
    const double h6 = h * 6.0;
    const int sextant = static_cast<int>(h6);
    const double fract = h6 - sextant;
    const double vsf = v * sv * fract;
    const double mid1 = m + vsf;
    const double mid2 = v - vsf;
    switch (sextant)
    {
      case 0:
        r = v;
        g = mid1;
        b = m;
        break;
      case 1:
        r = mid2;
        g = v;
        b = m;
        break;
      case 2:
        r = m;
        g = v;
        b = mid1;
        break;
      case 3:
        r = m;
        g = mid2;
        b = v;
        break;
      case 4:
        r = mid1;
        g = m;
        b = v;
        break;
      case 5:
        r = v;
        g = m;
        b = mid2;
        break;
      default: break; // h outside [0, 1): the grey stands
    }
  }
  *pRed = r;
  *pGreen = g;
  *pBlue = b;
}

ColoredImage::ColoredImage(int width, int height, const uchar *greyLevels, const uchar *alphaLevels, int saturation,
                           int hue, int gamma)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_hasAlpha(alphaLevels != 0)
{
  const size_t n = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
  m_data = static_cast<uchar *>(malloc(std::max<size_t>(n * 4, 1)));
  for (size_t i = 0; i < n; i++)
  {
    int rgb[3];
    tintGreyLevel(greyLevels ? greyLevels[i] : 0, hue, saturation, gamma, rgb);
    m_data[i * 4 + 0] = static_cast<uchar>(rgb[0]);
    m_data[i * 4 + 1] = static_cast<uchar>(rgb[1]);
    m_data[i * 4 + 2] = static_cast<uchar>(rgb[2]);
    m_data[i * 4 + 3] = alphaLevels ? alphaLevels[i] : 255;
  }
}

ColoredImage::~ColoredImage() { free(m_data); }

PngWriteStatus writeColoredImagePng(const ColoredImage &img, const char *fileName)
{
  // The buffer always holds four bytes per pixel; an opaque image drops the
  // alpha channel in the file.
  return writePng(fileName, img.m_data, img.m_width, img.m_height, img.m_hasAlpha ? LCT_RGBA : LCT_RGB, LCT_RGBA);
}

bool ColoredImage::save(const char *fileName)
{
  return reportUnwritten(writeColoredImagePng(*this, fileName), fileName);
}
