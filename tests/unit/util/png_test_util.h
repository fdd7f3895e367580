// Reads a written PNG file back with LodePNG, as the file stands: colour
// type, palette (with the alpha of tRNS) and the undecoded pixel bytes.
#ifndef LUMENTA_TESTS_PNG_TEST_UTIL_H
#define LUMENTA_TESTS_PNG_TEST_UTIL_H

#include <stdlib.h>

#include <array>
#include <string>
#include <vector>

#include <lodepng.h>

#include "testsupport/tempdir.h"
#include "util/util_test_util.h"

struct DecodedPng
{
  bool ok = false;
  unsigned width = 0;
  unsigned height = 0;
  int colorType = -1;
  unsigned bitDepth = 0;
  std::vector<std::array<int, 4>> palette; // red, green, blue, alpha
  std::vector<unsigned char> pixels;       // in the file's own colour type
  bool hasTrns = false;
};

inline DecodedPng decodePng(const std::string &path)
{
  DecodedPng d;
  std::string bytes = TempDir::read(path);
  if (bytes.empty()) return d;
  LodePNGState state;
  lodepng_state_init(&state);
  state.decoder.color_convert = 0; // keep palette indices and channels as stored
  unsigned char *out = 0;
  unsigned error = lodepng_decode(&out, &d.width, &d.height, &state,
                                  reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
  if (error == 0)
  {
    d.ok = true;
    d.colorType = state.info_png.color.colortype;
    d.bitDepth = state.info_png.color.bitdepth;
    for (size_t i = 0; i < state.info_png.color.palettesize; i++)
    {
      const unsigned char *p = state.info_png.color.palette + 4 * i;
      d.palette.push_back({p[0], p[1], p[2], p[3]});
    }
    size_t n = lodepng_get_raw_size(d.width, d.height, &state.info_png.color);
    unsigned bits = state.info_png.color.bitdepth;
    if (d.colorType == LCT_PALETTE && bits < 8)
    {
      // one index a pixel, as drawn (LodePNG packs them in one run)
      for (size_t i = 0; i < (size_t)d.width * d.height; i++)
      {
        size_t bit = i * bits;
        d.pixels.push_back(static_cast<unsigned char>((out[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1)));
      }
    }
    else
    {
      d.pixels.assign(out, out + n);
    }
  }
  free(out);
  lodepng_state_cleanup(&state);
  d.hasTrns = bytes.find("tRNS") != std::string::npos;
  return d;
}

// The image tests' fixture: a directory to write into and the colour
// style options the images are drawn with.
class ImageUtilTest : public UtilTest
{
protected:
  void colorStyle(int hue, int sat, int gamma)
  {
    Config_getInt("HTML_COLORSTYLE_HUE") = hue;
    Config_getInt("HTML_COLORSTYLE_SAT") = sat;
    Config_getInt("HTML_COLORSTYLE_GAMMA") = gamma;
    Config::optionsChanged();
    resetUtilState();
  }
  TempDir dir;
};

#endif
