// The colour style of the HTML output: the built-in greyscale images and the
// colour markers of the built-in style sheets, tinted with the configured
// hue, saturation and gamma.
#include <stdio.h>
#include <string.h>

#include <string>

#include "config/message.h"
#include "util/image.h"
#include "util/image_p.h"
#include "util/util.h"
#include "util/util_p.h"

namespace
{

ImageFileHook g_imageFileHook = 0;

int hexValue(char c)
{
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

} // namespace

void setImageFileHook(ImageFileHook hook) { g_imageFileHook = hook; }

void writeColoredImgData(const char *dir, ColoredImgDataItem *data)
{
  const ColorStyle cs = readColorStyle();
  for (ColoredImgDataItem *item = data; item && item->name; item++)
  {
    const QCString fileName = QCString(dir) + "/" + item->name;
    ColoredImage img(item->width, item->height, item->content, item->alpha, cs.sat, cs.hue, cs.gamma);
    switch (writeColoredImagePng(img, fileName.data()))
    {
      case PngWritten: break;
      case PngNotOpened: fprintf(stderr, "Warning: Cannot open file %s for writing\n", item->name); break;
      case PngNotWritten: err("could not write to file %s\n", fileName.data()); break;
      case PngRefused: break; // reported by the name already
    }
    if (g_imageFileHook) g_imageFileHook(item->name);
  }
}

QCString replaceColorMarkers(const char *str)
{
  if (str == 0 || *str == '\0') return QCString();
  const ColorStyle cs = readColorStyle();
  static const char hex[] = "0123456789ABCDEF";

  // One pass from the left, as a search for "##[0-9A-Fa-f][0-9A-Fa-f]" would
  // find the markers; the hexadecimal checks stop at the terminating NUL.
  const size_t len = strlen(str);
  std::string result;
  result.reserve(len + len / 2);
  size_t i = 0;
  while (i < len)
  {
    const int hi = str[i] == '#' && str[i + 1] == '#' ? hexValue(str[i + 2]) : -1;
    const int lo = hi >= 0 ? hexValue(str[i + 3]) : -1;
    if (lo < 0)
    {
      result += str[i++];
      continue;
    }
    int rgb[3];
    tintGreyLevel(hi * 16 + lo, cs.hue, cs.sat, cs.gamma, rgb);
    result += '#';
    for (int c : rgb)
    {
      result += hex[c >> 4];
      result += hex[c & 0xf];
    }
    i += 4;
  }
  return QCString(result.c_str());
}
