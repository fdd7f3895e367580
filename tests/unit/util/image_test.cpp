#include "util/image.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <set>
#include <utility>

#include <zlib.h>

#include "util/png_test_util.h"
#include "util/util_test_util.h"

namespace
{

using Pal = std::array<int, 4>;
using Pixels = std::set<std::pair<int, int>>;

class ImageTest : public ImageUtilTest
{
};

// The pixels of `img` that hold a non-zero index.
Pixels inked(const Image &img)
{
  Pixels s;
  for (int y = 0; y < img.getHeight(); y++)
    for (int x = 0; x < img.getWidth(); x++)
      if (img.getPixel(x, y)) s.insert({x, y});
  return s;
}

bool rowHasInk(char c, int row)
{
  Image img(20, 12);
  img.writeChar(0, 0, c, 1);
  for (int x = 0; x < 20; x++)
    if (img.getPixel(x, row)) return true;
  return false;
}

} // namespace

TEST_F(ImageTest, NewImageIsTransparentWhitePaletteImage)
{
  std::string path = dir.file("new.png");
  {
    Image img(10, 10);
    ASSERT_TRUE(img.save(path.c_str(), 0));
  }
  DecodedPng png = decodePng(path);
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.width, 10u);
  EXPECT_EQ(png.height, 10u);
  EXPECT_EQ(png.colorType, 3);
  EXPECT_EQ(png.bitDepth, 4u); // eight colours: four bits a pixel
  EXPECT_TRUE(png.hasTrns);
  // Defaults: HUE 220, SAT 100, GAMMA 80.
  std::vector<Pal> expected = {{255, 255, 255, 0}, {0, 0, 0, 255},   {232, 236, 245, 255}, {117, 143, 194, 255},
                               {144, 0, 0, 255},   {0, 144, 0, 255}, {0, 0, 144, 255},     {192, 192, 192, 255}};
  EXPECT_EQ(png.palette, expected);
  EXPECT_EQ(png.pixels, std::vector<unsigned char>(100, 0));
}

TEST_F(ImageTest, PaletteEntriesFollowColourStyleOfTheFirstConstruction)
{
  static const struct
  {
    int hue, sat, gamma;
    Pal entry2, entry3;
  } cases[] = {
      {220, 100, 80, {232, 236, 245, 255}, {117, 143, 194, 255}},
      {0, 0, 100, {235, 235, 235, 255}, {138, 138, 138, 255}},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.hue * 1000000 + c.sat * 1000 + c.gamma);
    colorStyle(c.hue, c.sat, c.gamma);
    std::string path = dir.file("style.png");
    {
      Image first(1, 1);
      // Options are read once: a later change does not reach the palette.
      Config_getInt("HTML_COLORSTYLE_SAT") = 0;
      Image img(1, 1);
      ASSERT_TRUE(img.save(path.c_str()));
    }
    DecodedPng png = decodePng(path);
    ASSERT_EQ(png.palette.size(), 8u);
    EXPECT_EQ(png.palette[2], c.entry2);
    EXPECT_EQ(png.palette[3], c.entry3);
  }
}

TEST_F(ImageTest, FormulaPalettesFollowFormulaTransparent)
{
  for (bool transparent : {true, false})
  {
    SCOPED_TRACE(transparent);
    Config_getBool("FORMULA_TRANSPARENT") = transparent;
    Config::optionsChanged();
    resetUtilState();
    std::string path = dir.file("formula.png");
    {
      Image img(16, 1);
      for (int i = 0; i < 16; i++) img.setPixel(i, 0, (uchar)i);
      ASSERT_TRUE(img.save(path.c_str(), 1));
    }
    DecodedPng png = decodePng(path);
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.colorType, 3);
    ASSERT_EQ(png.palette.size(), 16u);
    EXPECT_EQ(png.hasTrns, transparent);
    if (transparent)
    {
      EXPECT_EQ(png.palette[0], (Pal{0, 0, 0, 0}));
      EXPECT_EQ(png.palette[1], (Pal{0, 0, 0, 46}));
      EXPECT_EQ(png.palette[15], (Pal{0, 0, 0, 255}));
    }
    else
    {
      EXPECT_EQ(png.palette[0], (Pal{255, 255, 255, 255}));
      EXPECT_EQ(png.palette[1], (Pal{224, 224, 224, 255}));
      EXPECT_EQ(png.palette[2], (Pal{208, 208, 208, 255}));
      EXPECT_EQ(png.palette[15], (Pal{0, 0, 0, 255}));
    }
    std::vector<unsigned char> expected;
    for (int i = 0; i < 16; i++) expected.push_back((unsigned char)i);
    EXPECT_EQ(png.pixels, expected);
  }
}

TEST_F(ImageTest, SavedPixelsAreTheDrawnIndices)
{
  std::string path = dir.file("drawn.png");
  Image img(40, 14);
  img.writeString(1, 1, "Ag", 1);
  img.drawRect(0, 0, 40, 14, 4, 0xffffffff);
  img.fillRect(30, 3, 5, 5, 7, 0x3);
  ASSERT_TRUE(img.save(path.c_str()));
  DecodedPng png = decodePng(path);
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.pixels, std::vector<unsigned char>(img.getData(), img.getData() + 40 * 14));
  // even widths are packed two pixels a byte, in runs of thirty-two and of
  // eight and a rest
  const int sizes[][2] = {{2, 1}, {2, 3}, {6, 3}, {10, 5}, {18, 1}, {34, 3}, {64, 2}, {46, 1}};
  for (const auto &size : sizes)
  {
    Image small(size[0], size[1]);
    for (int y = 0; y < size[1]; y++)
      for (int x = 0; x < size[0]; x++) small.setPixel(x, y, (uchar)((x * 5 + y * 3) % 8));
    ASSERT_TRUE(small.save(path.c_str()));
    png = decodePng(path);
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.bitDepth, 4u) << size[0] << "x" << size[1];
    EXPECT_EQ(png.pixels, std::vector<unsigned char>(small.getData(), small.getData() + size[0] * size[1]))
        << size[0] << "x" << size[1];
  }
  // an odd width keeps a byte a pixel
  Image odd(41, 14);
  odd.fillRect(40, 0, 1, 14, 5, 0xffffffff);
  ASSERT_TRUE(odd.save(path.c_str()));
  png = decodePng(path);
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.bitDepth, 8u);
  EXPECT_EQ(png.pixels, std::vector<unsigned char>(odd.getData(), odd.getData() + 41 * 14));
}

TEST_F(ImageTest, PixelsOutsideTheImageAreIgnored)
{
  Image img(4, 3);
  for (auto p : {std::pair<int, int>{-1, 0}, {4, 0}, {0, -1}, {0, 3}}) img.setPixel(p.first, p.second, 1);
  EXPECT_TRUE(inked(img).empty());
  img.setPixel(3, 2, 5);
  EXPECT_EQ(img.getPixel(3, 2), 5);
  EXPECT_EQ(img.getPixel(4, 2), 0);
  EXPECT_EQ(img.getPixel(-1, -1), 0);

  // Shapes that run off every edge are clipped, also with extreme ends.
  img.drawHorzLine(1, -100, 100, 1, 0xffffffff);
  img.drawVertLine(2, INT_MIN, INT_MAX, 1, 0xffffffff);
  img.fillRect(-5, -5, 7, 7, 2, 0xffffffff);
  img.fillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 2, 0xffffffff);
  EXPECT_EQ(img.getPixel(0, 0), 2);
  EXPECT_EQ(img.getPixel(3, 1), 1);
  EXPECT_EQ(img.getPixel(2, 2), 1);

  Image empty(-3, 5); // a negative size is an empty image, not a huge one
  EXPECT_EQ(empty.getWidth(), 0);
  empty.setPixel(0, 0, 1);
  EXPECT_EQ(empty.getPixel(0, 0), 0);
}

TEST_F(ImageTest, DashMasks)
{
  static const struct
  {
    const char *what;
    int kind; // 0 horizontal line, 1 vertical line, 2 filled rectangle
    int len;
    uint mask;
    Pixels expected;
  } cases[] = {
      {"solid horizontal", 0, 3, 0xffffffff, {{0, 0}, {1, 0}, {2, 0}}},
      {"horizontal bit 0", 0, 8, 0x1, {{0, 0}}},
      {"horizontal bit 1", 0, 8, 0x2, {{1, 0}, {2, 0}}},
      {"horizontal wraps after 64 pixels", 0, 70, 0x1, {{0, 0}, {63, 0}, {64, 0}}},
      {"vertical bit 1", 1, 8, 0x2, {{0, 1}}},
      {"vertical wraps after 32 pixels", 1, 70, 0x1, {{0, 0}, {0, 32}, {0, 64}}},
      {"fill bit 0", 2, 3, 0x1, {{0, 0}}},
      {"fill bits 0 and 2", 2, 3, 0x5, {{0, 0}, {2, 0}, {1, 1}, {0, 2}}},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.what);
    Image img(80, 80);
    if (c.kind == 0) img.drawHorzLine(0, 0, c.len - 1, 3, c.mask);
    if (c.kind == 1) img.drawVertLine(0, 0, c.len - 1, 3, c.mask);
    if (c.kind == 2) img.fillRect(0, 0, c.len, c.len, 3, c.mask);
    EXPECT_EQ(inked(img), c.expected);
    for (auto p : c.expected) EXPECT_EQ(img.getPixel(p.first, p.second), 3);
  }

  // The dash phase counts from the start of the line, wherever it lies.
  Image img(20, 20);
  img.drawHorzLine(5, 4, 11, 1, 0x2);
  img.drawVertLine(15, 6, 13, 1, 0x2);
  EXPECT_EQ(inked(img), (Pixels{{5, 5}, {6, 5}, {15, 7}}));

  // An end before its start draws nothing.
  Image back(10, 10);
  back.drawHorzLine(0, 5, 4, 1, 0xffffffff);
  back.drawVertLine(0, 5, 4, 1, 0xffffffff);
  back.fillRect(0, 0, 0, 5, 1, 0xffffffff);
  back.fillRect(0, 0, 5, -1, 1, 0xffffffff);
  EXPECT_TRUE(inked(back).empty());
}

TEST_F(ImageTest, ArrowsAndRectangles)
{
  // Heads only (mask 0): six solid strokes 1, 1, 3, 3, 5, 5 pixels long.
  Image h(20, 20);
  h.drawHorzArrow(10, 0, 15, 1, 0);
  EXPECT_EQ(inked(h), (Pixels{{15, 10},
                              {14, 10},
                              {13, 9},
                              {13, 10},
                              {13, 11},
                              {12, 9},
                              {12, 10},
                              {12, 11},
                              {11, 8},
                              {11, 9},
                              {11, 10},
                              {11, 11},
                              {11, 12},
                              {10, 8},
                              {10, 9},
                              {10, 10},
                              {10, 11},
                              {10, 12}}));
  Image v(20, 20);
  v.drawVertArrow(10, 2, 19, 1, 0);
  EXPECT_EQ(inked(v), (Pixels{{10, 2},
                              {10, 3},
                              {9, 4},
                              {10, 4},
                              {11, 4},
                              {9, 5},
                              {10, 5},
                              {11, 5},
                              {8, 6},
                              {9, 6},
                              {10, 6},
                              {11, 6},
                              {12, 6},
                              {8, 7},
                              {9, 7},
                              {10, 7},
                              {11, 7},
                              {12, 7}}));
  // The shaft follows the mask, the head is solid.
  Image s(20, 20);
  s.drawHorzArrow(10, 0, 15, 2, 0xffffffff);
  EXPECT_EQ(inked(s).size(), 18u + 10u);

  Image r(6, 5);
  r.drawRect(1, 1, 4, 3, 6, 0xffffffff);
  EXPECT_EQ(inked(r), (Pixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}));
}

TEST_F(ImageTest, StringLengthUsesTheGlyphWidths)
{
  EXPECT_EQ(Image::stringLength("AB"), 17u);
  EXPECT_EQ(Image::stringLength(""), 0u);
  EXPECT_EQ(Image::stringLength(0), 0u);
  EXPECT_EQ(Image::stringLength(" !Wi~\x7f"), 5u + 3 + 11 + 3 + 7 + 5);
  // Characters without a glyph count nothing.
  EXPECT_EQ(Image::stringLength("A\x01\n\xc3\xa9"
                                "B"),
            17u);
  int sum = 0;
  char s[2] = {0, 0};
  for (int c = 32; c < 128; c++)
  {
    s[0] = (char)c;
    sum += (int)Image::stringLength(s);
  }
  EXPECT_EQ(sum, 636);
}

TEST_F(ImageTest, GlyphsStandOnTheBaselineWithinTheirWidth)
{
  for (int c = 33; c < 128; c++)
  {
    SCOPED_TRACE(c);
    Image img(20, 20);
    img.writeChar(2, 3, (char)c, 5);
    Pixels ink = inked(img);
    EXPECT_FALSE(ink.empty());
    char s[2] = {(char)c, 0};
    for (auto p : ink)
    {
      EXPECT_GE(p.first, 2);
      EXPECT_LT(p.first, 2 + (int)Image::stringLength(s));
      EXPECT_GE(p.second, 3);
      EXPECT_LT(p.second, 3 + 12);
      EXPECT_EQ(img.getPixel(p.first, p.second), 5);
    }
  }
  for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
  {
    SCOPED_TRACE(c);
    EXPECT_TRUE(rowHasInk(c, 0));
    EXPECT_TRUE(rowHasInk(c, 8));
    for (int row = 9; row < 12; row++) EXPECT_FALSE(rowHasInk(c, row));
  }
  for (char c : std::string("gjpqy"))
  {
    SCOPED_TRACE(c);
    EXPECT_TRUE(rowHasInk(c, 10));
  }
  for (char c : std::string("aceimnorsuvwxz"))
  {
    SCOPED_TRACE(c);
    EXPECT_FALSE(rowHasInk(c, 0));
    EXPECT_TRUE(rowHasInk(c, 8));
  }
}

TEST_F(ImageTest, WriteCharAndWriteString)
{
  Image blank(20, 20);
  for (int c : {0, 10, 31, 128, 200, 255}) blank.writeChar(0, 0, (char)c, 1);
  blank.writeChar(0, 0, ' ', 1);
  blank.writeString(0, 0, 0, 1);
  EXPECT_TRUE(inked(blank).empty());

  // A glyph leaves the pixels of its clear bits as they were.
  Image over(20, 20);
  over.fillRect(0, 0, 20, 20, 7, 0xffffffff);
  over.writeChar(0, 0, 'I', 1);
  EXPECT_EQ(over.getPixel(0, 0), 7);
  EXPECT_EQ(over.getPixel(1, 0), 1);
  EXPECT_EQ(over.getPixel(1, 9), 7);

  // Each character sits at the sum of the widths before it, control
  // characters taking no room.
  Image str(40, 12), chars(40, 12);
  str.writeString(3, 0, "A\tBy", 2);
  chars.writeChar(3, 0, 'A', 2);
  chars.writeChar(12, 0, 'B', 2);
  chars.writeChar(20, 0, 'y', 2);
  EXPECT_EQ(inked(str), inked(chars));

  // Glyphs are clipped at the edges: what is left of one is what it
  // inks of the same place in a larger image ('W' fills the small one's
  // width exactly at x 0, its height at y 0).
  const int places[][2] = {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}, {-3, -4}, {6, 5}};
  for (const auto &at : places)
  {
    Image edge(11, 12), large(41, 42);
    edge.writeChar(at[0], at[1], 'W', 1);
    large.writeChar(at[0] + 15, at[1] + 15, 'W', 1);
    Pixels inside;
    for (auto p : inked(large))
    {
      int x = p.first - 15, y = p.second - 15;
      if (x >= 0 && x < 11 && y >= 0 && y < 12) inside.insert({x, y});
    }
    EXPECT_FALSE(inside.empty());
    EXPECT_EQ(inked(edge), inside) << at[0] << "," << at[1];
  }
}

TEST_F(ImageTest, Hsl2Rgb)
{
  static const struct
  {
    double h, s, l;
    double r, g, b;
  } cases[] = {
      {0.3, 0.0, 0.25, 0.25, 0.25, 0.25},  // no saturation: grey
      {1.0, 1.0, 0.5, 0.5, 0.5, 0.5},      // sextant 6: grey
      {0.0, 1.0, 0.5, 1.0, 0.0, 0.0},      // red
      {1.0 / 3, 1.0, 0.5, 0.0, 1.0, 0.0},  // green
      {2.0 / 3, 1.0, 0.5, 0.0, 0.0, 1.0},  // blue
      {0.5, 1.0, 0.75, 0.5, 1.0, 1.0},     // light cyan (l above one half)
      {1.0 / 12, 1.0, 0.5, 1.0, 0.5, 0.0}, // orange: half way in sextant 0
      {0.7, 1.0, 0.0, 0.0, 0.0, 0.0},      // black: v is 0
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.h);
    double r = -1, g = -1, b = -1;
    ColoredImage::hsl2rgb(c.h, c.s, c.l, &r, &g, &b);
    EXPECT_NEAR(r, c.r, 1e-9);
    EXPECT_NEAR(g, c.g, 1e-9);
    EXPECT_NEAR(b, c.b, 1e-9);
  }
}

TEST_F(ImageTest, ColoredImageIsRgbWithoutMaskAndRgbaWithIt)
{
  const uchar grey[] = {0, 255, 235, 138};
  const uchar alpha[] = {10, 20, 30, 255};
  std::string rgb = dir.file("rgb.png"), rgba = dir.file("rgba.png");
  {
    ColoredImage opaque(2, 2, grey, 0, 100, 220, 80);
    ASSERT_TRUE(opaque.save(rgb.c_str()));
    ColoredImage masked(2, 2, grey, alpha, 100, 220, 80);
    ASSERT_TRUE(masked.save(rgba.c_str()));
  }
  DecodedPng p = decodePng(rgb);
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.colorType, 2);
  EXPECT_EQ(p.bitDepth, 8u);
  // The tints of 235 and 138 are the diagram palette's entries 2 and 3.
  EXPECT_EQ(p.pixels, (std::vector<unsigned char>{0, 0, 0, 255, 255, 255, 232, 236, 245, 117, 143, 194}));
  DecodedPng q = decodePng(rgba);
  ASSERT_TRUE(q.ok);
  EXPECT_EQ(q.colorType, 6);
  EXPECT_EQ(q.pixels,
            (std::vector<unsigned char>{0, 0, 0, 10, 255, 255, 255, 20, 232, 236, 245, 30, 117, 143, 194, 255}));

  // An extreme gamma is clamped, not converted with undefined results.
  const uchar black[] = {0};
  std::string odd = dir.file("odd.png");
  {
    ColoredImage img(1, 1, black, 0, 0, 0, -100);
    ASSERT_TRUE(img.save(odd.c_str()));
  }
  EXPECT_EQ(decodePng(odd).pixels, (std::vector<unsigned char>{255, 255, 255}));
}

TEST_F(ImageTest, SaveReportsFilesThatCannotBeWritten)
{
  const uchar grey[] = {1, 2, 3, 4};
  std::string missingDir = dir.file("nodir/x.png");
  Image img(4, 4);
  ColoredImage colored(2, 2, grey, 0, 100, 220, 80);

  testing::internal::CaptureStderr();
  EXPECT_FALSE(img.save(missingDir.c_str()));
  EXPECT_FALSE(colored.save(missingDir.c_str()));
  EXPECT_FALSE(img.save(dir.path().c_str())); // a directory is refused
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("could not write to file " + missingDir + "\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Cannot write " + dir.path() + ": it is not a regular file\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("could not write to file " + dir.path() + "\n"), std::string::npos) << "reported twice: " << out;
  EXPECT_TRUE(std::filesystem::is_directory(dir.path()));
}

// Some of everything the diagrams draw, clipped to any size.
void drawSample(Image &img)
{
  const int w = img.getWidth(), h = img.getHeight();
  img.fillRect(1, 1, w - 2, h - 2, 2, 0xffffffff);
  img.drawRect(0, 0, w, h, 3, 0xffffffff);
  img.writeString(2, 2, "Base<T>", 1);
  img.drawHorzArrow(h / 2, 0, w - 1, 6, 0x55555555);
  img.drawVertLine(w / 2, 0, h - 1, 4, 0xffffffff);
  for (int i = 0; i < 16; i++) img.setPixel(i, h - 1, (uchar)i);
}

// `file` decoded to RGBA, and the same pixels encoded with LodePNG's own
// deflate at its defaults (as the images were once written) and decoded
// again; empty when either fails.
std::pair<std::vector<unsigned char>, std::vector<unsigned char>> decodedBesideLodePng(const std::string &file)
{
  std::pair<std::vector<unsigned char>, std::vector<unsigned char>> r;
  std::string bytes = TempDir::read(file);
  unsigned w = 0, h = 0;
  if (lodepng::decode(r.first, w, h, reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size()) != 0)
    return {};
  // The stored form (indices and palette, or the channels) to encode again.
  lodepng::State stored;
  stored.decoder.color_convert = 0;
  std::vector<unsigned char> raw, again, decoded;
  if (lodepng::decode(raw, w, h, stored, reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size()) != 0)
    return {};
  lodepng::State old;
  old.encoder.auto_convert = 0;
  lodepng_color_mode_copy(&old.info_png.color, &stored.info_png.color);
  lodepng_color_mode_copy(&old.info_raw, &stored.info_png.color);
  if (lodepng::encode(again, raw, w, h, old) != 0) return {};
  if (lodepng::decode(r.second, w, h, again) != 0) return {};
  return r;
}

TEST_F(ImageTest, WrittenImagesLookTheSameAsLodePngsOwnAndPassPngcheck)
{
  const bool havePngcheck = system("command -v pngcheck >/dev/null 2>&1") == 0;
  std::vector<std::string> files;
  // Diagram sizes from a single box to a wide hierarchy, and a formula.
  static const struct
  {
    int w, h, mode;
  } sizes[] = {{1, 1, 0}, {97, 30, 0}, {1500, 400, 0}, {120, 20, 1}};
  for (const auto &c : sizes)
  {
    files.push_back(dir.file("img" + std::to_string(files.size()) + ".png"));
    Image img(c.w, c.h);
    drawSample(img);
    ASSERT_TRUE(img.save(files.back().c_str(), c.mode));
  }
  // Noise that does not deflate: the stream may come out larger than its input.
  {
    files.push_back(dir.file("noise.png"));
    Image img(257, 131);
    unsigned x = 12345;
    for (int i = 0; i < 257 * 131; i++)
    {
      x = x * 1103515245u + 12345u;
      img.getData()[i] = static_cast<uchar>((x >> 16) % 8);
    }
    ASSERT_TRUE(img.save(files.back().c_str()));
  }
  // The HTML images, opaque and with an alpha mask.
  std::vector<uchar> grey(64 * 24), alpha(64 * 24);
  for (size_t i = 0; i < grey.size(); i++)
  {
    grey[i] = static_cast<uchar>(i * 7);
    alpha[i] = static_cast<uchar>(255 - i % 200);
  }
  for (const uchar *mask : {static_cast<const uchar *>(0), static_cast<const uchar *>(alpha.data())})
  {
    files.push_back(dir.file("colored" + std::to_string(files.size()) + ".png"));
    ColoredImage img(64, 24, grey.data(), mask, 100, 220, 80);
    ASSERT_TRUE(img.save(files.back().c_str()));
  }
  for (const std::string &f : files)
  {
    SCOPED_TRACE(f);
    auto pixels = decodedBesideLodePng(f);
    ASSERT_FALSE(pixels.first.empty());
    EXPECT_TRUE(pixels.first == pixels.second);
    if (havePngcheck)
    {
      EXPECT_EQ(system(("pngcheck -q '" + f + "' >/dev/null").c_str()), 0);
    }
  }
  if (!havePngcheck) GTEST_SKIP() << "pngcheck is not installed: the files were not checked with it";
}

namespace
{

// LodePNG's custom deflate: zlib's at its default level, as the images use.
unsigned zlibDefault(unsigned char **out, size_t *outSize, const unsigned char *in, size_t inSize,
                     const LodePNGCompressSettings *)
{
  uLongf size = compressBound(static_cast<uLong>(inSize));
  *out = static_cast<unsigned char *>(malloc(size));
  if (*out == 0 || compress2(*out, &size, in, static_cast<uLong>(inSize), Z_DEFAULT_COMPRESSION) != Z_OK) return 1;
  *outSize = size;
  return 0;
}

// The bytes LodePNG writes for the indexed image in `file`: its palette
// and indices, 4 bits a pixel for up to 16 colours and an even width.
std::string lodePngBytesOf(const std::string &file)
{
  DecodedPng d = decodePng(file);
  if (!d.ok || d.colorType != LCT_PALETTE) return {};
  const unsigned bits = d.palette.size() <= 16 && d.width % 2 == 0 ? 4 : 8;
  std::vector<unsigned char> raw;
  for (size_t i = 0; i < d.pixels.size(); i++)
  {
    if (bits == 8)
      raw.push_back(d.pixels[i]);
    else if (i % 2 == 0)
      raw.push_back(static_cast<unsigned char>(d.pixels[i] << 4));
    else
      raw.back() |= d.pixels[i];
  }
  LodePNGState state;
  lodepng_state_init(&state);
  state.encoder.auto_convert = 0;
  state.encoder.zlibsettings.custom_zlib = zlibDefault;
  for (LodePNGColorMode *mode : {&state.info_png.color, &state.info_raw})
  {
    mode->colortype = LCT_PALETTE;
    mode->bitdepth = bits;
    for (const Pal &c : d.palette) lodepng_palette_add(mode, c[0], c[1], c[2], c[3]);
  }
  unsigned char *out = 0;
  size_t size = 0;
  std::string bytes;
  if (lodepng_encode(&out, &size, raw.data(), d.width, d.height, &state) == 0)
    bytes.assign(reinterpret_cast<char *>(out), size);
  free(out);
  lodepng_state_cleanup(&state);
  return bytes;
}

} // namespace

// Indexed images are laid out without LodePNG and their checksum is summed
// apart from zlib: the files must stay the bytes LodePNG wrote with zlib's
// checksum, whatever the bit depth and however many colours are translucent
// (a tRNS of one entry, of fifteen, or none). A raster of the highest index
// sums the largest values a block of the checksum can take.
TEST_F(ImageTest, IndexedImagesAreTheBytesLodePngWrites)
{
  static const struct
  {
    int w, h, mode;
    bool transparent;
    int fill = -1; // an index for every pixel; -1: the sample drawing
  } cases[] = {
      {1, 1, 0, true},      {2, 1, 0, true},    {97, 30, 0, true},  {96, 30, 0, true},
      {1500, 400, 0, true}, {120, 20, 1, true}, {121, 20, 1, true}, {120, 20, 1, false},
      {2000, 300, 1, true, 15}, {333, 77, 1, false, 15},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " mode " + std::to_string(c.mode));
    Config_getBool("FORMULA_TRANSPARENT") = c.transparent;
    Config::optionsChanged();
    resetUtilState();
    const std::string file = dir.file("indexed.png");
    Image img(c.w, c.h);
    if (c.fill < 0)
      drawSample(img);
    else
      img.fillRect(0, 0, c.w, c.h, static_cast<uchar>(c.fill), 0xffffffff);
    ASSERT_TRUE(img.save(file.c_str(), c.mode));
    const std::string expected = lodePngBytesOf(file);
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(TempDir::read(file) == expected);
  }
}

TEST_F(ImageTest, QueuedImagesAreTheBytesOfTheDirectPath)
{
  static const struct
  {
    int w, h, mode;
    bool transparent;
    size_t limit; // 0: the default
    bool onThreads = true;
  } cases[] = {
      {1, 1, 0, true, 0},       {7, 3, 0, true, 1},   {300, 40, 0, true, 2},
      {1200, 250, 0, true, 0},  {64, 16, 1, true, 0}, {64, 16, 1, false, 1},
      {300, 40, 0, true, 2, false}, {64, 16, 1, false, 0, false},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " mode " + std::to_string(c.mode));
    Config_getBool("FORMULA_TRANSPARENT") = c.transparent;
    Config::optionsChanged();
    resetUtilState();
    setImageQueueLimit(c.limit);
    encodeQueuedImagesOnThreads(c.onThreads);
    std::string direct = dir.file("direct.png");
    std::vector<std::string> queued = {dir.file("q0.png"), dir.file("q1.png"), dir.file("q2.png")};
    {
      Image img(c.w, c.h);
      drawSample(img);
      ASSERT_TRUE(img.save(direct.c_str(), c.mode));
      for (const std::string &q : queued) img.saveQueued(q.c_str(), c.mode);
      // The queue keeps its own pixels: the image may change or go.
      img.fillRect(0, 0, c.w, c.h, 1, 0xffffffff);
    }
    std::string handed = dir.file("handed.png");
    {
      Image img(c.w, c.h);
      drawSample(img);
      std::move(img).saveQueued(handed.c_str(), c.mode);
      // Its pixels went to the queue: nothing is left to draw on.
      EXPECT_EQ(img.getWidth(), 0);
      EXPECT_EQ(img.getHeight(), 0);
      img.fillRect(0, 0, c.w, c.h, 1, 0xffffffff);
    }
    EXPECT_TRUE(writeQueuedImages());
    EXPECT_EQ(queuedImageCount(), 0u);
    queued.push_back(handed);
    for (const std::string &q : queued) EXPECT_EQ(TempDir::read(q), TempDir::read(direct)) << q;
  }
  setImageQueueLimit(0);
  encodeQueuedImagesOnThreads(true);
}

// An image encoded ahead of its turn (the formulas' images are, while the
// pages are written) is the file save writes, and failing to write it
// says what save says.
TEST_F(ImageTest, EncodedImagesAreTheBytesAndTheWordsOfSave)
{
  for (int mode : {0, 1})
  {
    SCOPED_TRACE("mode " + std::to_string(mode));
    Image img(64, 16);
    drawSample(img);
    std::string direct = dir.file("direct.png"), later = dir.file("later.png");
    std::string png = img.encoded(mode);
    ASSERT_FALSE(png.empty());
    // drawn over after encoding: the bytes are the image as it was
    img.fillRect(0, 0, 64, 16, 1, 0xffffffff);
    ASSERT_TRUE(Image::saveEncoded(later.c_str(), png));
    Image again(64, 16);
    drawSample(again);
    ASSERT_TRUE(again.save(direct.c_str(), mode));
    EXPECT_EQ(TempDir::read(later), TempDir::read(direct));
  }
  std::string sub = dir.file("sub.png");
  ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
  Image img(8, 8);
  std::string png = img.encoded();
  for (const std::string &name : {dir.file("no/a.png"), sub, std::string()})
  {
    SCOPED_TRACE(name);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(img.save(name.c_str()));
    std::string saved = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Image::saveEncoded(name.c_str(), png));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), saved);
  }
  EXPECT_TRUE(std::filesystem::is_directory(sub));
}

TEST_F(ImageTest, AQueuedImageKeepsThePaletteItWasQueuedWith)
{
  colorStyle(220, 100, 80);
  std::string direct = dir.file("direct.png"), queued = dir.file("queued.png");
  {
    Image img(40, 12);
    drawSample(img);
    ASSERT_TRUE(img.save(direct.c_str()));
    img.saveQueued(queued.c_str());
  }
  colorStyle(0, 0, 100);
  Image later(1, 1); // recomputes the palette's colour-style entries
  ASSERT_TRUE(writeQueuedImages());
  EXPECT_EQ(TempDir::read(queued), TempDir::read(direct));
}

TEST_F(ImageTest, QueuedImagesAreWrittenInOrderAndFailuresReportedInTheDirectWords)
{
  std::string sub = dir.file("sub.png");
  ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
  const std::string names[] = {dir.file("no/a.png"), dir.file("good.png"), sub, dir.file("no/b.png"), ""};
  Image img(8, 8);
  testing::internal::CaptureStderr();
  for (const std::string &n : names) img.save(n.c_str());
  const std::string expected = testing::internal::GetCapturedStderr();
  ASSERT_NE(expected, "");
  unlink(names[1].c_str());

  setImageQueueLimit(2);
  testing::internal::CaptureStderr();
  img.saveQueued(names[0].c_str());
  img.saveQueued(names[1].c_str());
  EXPECT_EQ(queuedImageCount(), 2u);
  img.saveQueued(names[2].c_str()); // the queue is full: the oldest goes first
  std::string early = testing::internal::GetCapturedStderr();
  EXPECT_EQ(queuedImageCount(), 2u);
  testing::internal::CaptureStderr();
  img.saveQueued(names[3].c_str());
  img.saveQueued(names[4].c_str());
  EXPECT_FALSE(writeQueuedImages());
  std::string late = testing::internal::GetCapturedStderr();
  setImageQueueLimit(0);
  EXPECT_EQ(early, "Error: could not write to file " + names[0] + "\n");
  EXPECT_EQ(early + late, expected);
  EXPECT_EQ(queuedImageCount(), 0u);
  EXPECT_TRUE(decodePng(names[1]).ok);
  EXPECT_TRUE(std::filesystem::is_directory(sub));
  EXPECT_TRUE(writeQueuedImages()) << "nothing left to fail";
}

TEST_F(ImageTest, ImagesQueuedWhenTheProgramExitsAreWritten)
{
  std::string direct = dir.file("direct.png"), queued = dir.file("atexit.png");
  Image img(200, 30);
  drawSample(img);
  ASSERT_TRUE(img.save(direct.c_str()));
  EXPECT_EXIT(
      {
        img.saveQueued(queued.c_str());
        exit(3);
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(TempDir::read(queued), TempDir::read(direct));
}

// Runs `body` in a child whose files may not grow beyond 16 bytes (a full
// disk); gives its exit code and what it wrote to standard error.
template <class Body>
std::pair<int, std::string> runOnFullDisk(Body body)
{
  int fds[2];
  if (pipe(fds) != 0) return {-1, ""};
  pid_t pid = fork();
  if (pid == 0)
  {
    close(fds[0]);
    dup2(fds[1], 2);
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit lim = {16, 16};
    setrlimit(RLIMIT_FSIZE, &lim);
    _exit(body() ? 0 : 3);
  }
  close(fds[1]);
  std::string err;
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof(buf))) > 0;) err.append(buf, (size_t)n);
  close(fds[0]);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return {-1, err};
  return {WEXITSTATUS(status), err};
}

TEST_F(ImageTest, SaveFailsOnAFullDisk)
{
  // The old image stays whole and no temporary file is left beside it.
  std::string path = dir.file("full.png");
  TempDir::writeFile(path, "old image");
  std::vector<uchar> grey(2500, 128);
  auto diagram = [&] {
    Image img(50, 50);
    img.drawRect(0, 0, 50, 50, 1, 0xffffffff);
    return img.save(path.c_str());
  };
  auto tinted = [&] {
    ColoredImage img(50, 50, grey.data(), 0, 100, 220, 80);
    return img.save(path.c_str());
  };
  ColoredImgDataItem table[] = {{"full.png", 50, 50, grey.data(), 0}, {0, 0, 0, 0, 0}};
  auto fromTable = [&] {
    writeColoredImgData(dir.path().c_str(), table);
    return false;
  };
  std::pair<int, std::string> results[] = {runOnFullDisk(diagram), runOnFullDisk(tinted), runOnFullDisk(fromTable)};
  for (const auto &r : results)
  {
    EXPECT_EQ(r.first, 3);
    EXPECT_EQ(r.second, "Error: Failed to write file " + path + "!\n");
  }
  EXPECT_EQ(TempDir::read(path), "old image");
  int entries = 0;
  for (auto &e : std::filesystem::directory_iterator(dir.path())) entries += e.exists();
  EXPECT_EQ(entries, 1);
}

TEST_F(ImageTest, SaveReplacesAFileAndRefusesALink)
{
  std::string target = dir.write("target.txt", "keep me");
  std::string link = dir.file("link.png");
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  std::string plain = dir.write("plain.png", "old");
  Image img(3, 3);
  EXPECT_FALSE(img.save(link.c_str())) << "a link is never written through";
  ASSERT_TRUE(img.save(plain.c_str()));
  EXPECT_EQ(TempDir::read(target), "keep me");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_TRUE(decodePng(plain).ok);
  struct stat st;
  ASSERT_EQ(stat(plain.c_str(), &st), 0);
  mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask); // the replaced file keeps its mode
}
