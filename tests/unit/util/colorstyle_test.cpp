/*
 * Checks how colour markers in text and grey levels in images are tinted by the colour style
 * options. The image tests write real files into a temporary directory, decode them and compare
 * the pixels, while a hook records which image names were registered. The text and image tests use
 * the same style and two of the same levels, so their expected values have to agree: 235 is
 * #E8ECF5 in one and 232, 236, 245 in the other.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "util/png_test_util.h"
#include "util/util_test_util.h"

namespace
{

// At namespace level because the hook is a plain function and has no access to the fixture.
std::vector<std::string> g_registered;

void recordImage(const char *name) { g_registered.push_back(name); }

class ColorStyleTest : public ImageUtilTest
{
protected:
  void SetUp() override
  {
    ImageUtilTest::SetUp();
    // Emptied before the hook is set, so that names from an earlier test are not counted.
    g_registered.clear();
    setImageFileHook(recordImage);
  }
  void TearDown() override
  {
    // Removed first, so nothing is recorded while the base class cleans up.
    setImageFileHook(0);
    ImageUtilTest::TearDown();
  }
};

} // namespace

TEST_F(ColorStyleTest, ReplaceColorMarkers)
{
  // With no saturation and gamma 100 a level stays as it is. Gamma 80 lightens it: 255 *
  // (128/255)^0.8 is about 146.9, and the expected value is 146, or 0x92.
  static const struct
  {
    int hue, sat, gamma;
    const char *in;
    const char *out;
  } cases[] = {
      {0, 0, 100, "##80", "#808080"},
      {0, 0, 80, "##80", "#929292"},
      {220, 100, 80, "##FF", "#FFFFFF"},
      {220, 100, 80, "##00", "#000000"},
      // The tints of the diagram palette's entries 2 and 3 (levels 235, 138).
      {220, 100, 80, "color: ##EB;", "color: #E8ECF5;"},
      {220, 100, 80, "##8A", "#758FC2"},
      {220, 100, 80, "##eb ##Eb", "#E8ECF5 #E8ECF5"},
      {220, 100, 80, "###EB", "##E8ECF5"},
      {220, 100, 80, "a##EB##8Ab", "a#E8ECF5#758FC2b"},
      // Not markers: too few digits, a non-digit, a single '#'.
      {220, 100, 80, "#", "#"},
      {220, 100, 80, "##", "##"},
      {220, 100, 80, "##8", "##8"},
      {220, 100, 80, "##8g ##g8", "##8g ##g8"},
      {220, 100, 80, "#EB #8080", "#EB #8080"},
      {220, 100, 80, "no markers here", "no markers here"},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.in);
    colorStyle(c.hue, c.sat, c.gamma);
    EXPECT_EQ(str(replaceColorMarkers(c.in)), c.out);
  }
  EXPECT_TRUE(replaceColorMarkers("").isEmpty());
  EXPECT_TRUE(replaceColorMarkers(0).isEmpty());

  // The options are read once for the run.
  colorStyle(0, 0, 100);
  EXPECT_EQ(str(replaceColorMarkers("##80")), "#808080");
  // Written without calling colorStyle, so the value already in use stays; gamma 80 would
  // otherwise give #929292.
  Config_getInt("HTML_COLORSTYLE_GAMMA") = 80;
  EXPECT_EQ(str(replaceColorMarkers("##80")), "#808080");
}

TEST_F(ColorStyleTest, WriteColoredImgDataWritesAndRegistersEveryImage)
{
  colorStyle(220, 100, 80);
  const unsigned char grey[] = {235, 138, 255, 0};
  const unsigned char alpha[] = {0, 64, 128, 255};
  // A row with a null name ends the table. A null alpha pointer, as for tab_b.png, asks for an
  // image without transparency.
  ColoredImgDataItem table[] = {
      {"tab_a.png", 2, 2, grey, alpha},
      {"tab_b.png", 4, 1, grey, 0},
      {0, 0, 0, 0, 0},
  };
  writeColoredImgData(dir.path().c_str(), table);
  EXPECT_EQ(g_registered, (std::vector<std::string>{"tab_a.png", "tab_b.png"}));

  DecodedPng a = decodePng(dir.file("tab_a.png"));
  ASSERT_TRUE(a.ok);
  // PNG colour type 6 is RGB with alpha, type 2 further down is RGB alone. The alpha bytes come
  // through untinted.
  EXPECT_EQ(a.colorType, 6);
  EXPECT_EQ(a.width, 2u);
  EXPECT_EQ(a.pixels,
            (std::vector<unsigned char>{232, 236, 245, 0, 117, 143, 194, 64, 255, 255, 255, 128, 0, 0, 0, 255}));
  DecodedPng b = decodePng(dir.file("tab_b.png"));
  ASSERT_TRUE(b.ok);
  EXPECT_EQ(b.colorType, 2);
  EXPECT_EQ(b.width, 4u);
  EXPECT_EQ(b.height, 1u);
  EXPECT_EQ(b.pixels, (std::vector<unsigned char>{232, 236, 245, 117, 143, 194, 255, 255, 255, 0, 0, 0}));
}

TEST_F(ColorStyleTest, WriteColoredImgDataEdgeCases)
{
  // A table that ends at once writes and registers nothing.
  ColoredImgDataItem none[] = {{0, 0, 0, 0, 0}};
  writeColoredImgData(dir.path().c_str(), none);
  writeColoredImgData(dir.path().c_str(), 0);
  EXPECT_TRUE(g_registered.empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  // A directory at a name is refused by the full name and skipped; the next
  // entry is still written, and both are registered. A file that cannot be
  // created is announced with its bare name.
  const unsigned char grey[] = {100};
  // A directory of that name makes the first entry fail whatever the user's file permissions are.
  std::filesystem::create_directory(dir.file("busy.png"));
  ColoredImgDataItem table[] = {
      {"busy.png", 1, 1, grey, 0},
      {"ok.png", 1, 1, grey, 0},
      {0, 0, 0, 0, 0},
  };
  testing::internal::CaptureStderr();
  writeColoredImgData(dir.path().c_str(), table);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "Error: Cannot write " + dir.file("busy.png") + ": it is not a regular file\n");
  EXPECT_TRUE(decodePng(dir.file("ok.png")).ok);
  EXPECT_EQ(g_registered, (std::vector<std::string>{"busy.png", "ok.png"}));

  testing::internal::CaptureStderr();
  // table + 1 starts at ok.png, so only one message is expected.
  writeColoredImgData(dir.file("missing").c_str(), table + 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: Cannot open file ok.png for writing\n");
}
