// In-memory raster images drawn without any outside program and written as
// PNG files: indexed images for the class diagrams and formulas, tinted RGB(A)
// images for the HTML output's tab, navigation and folder images.
#ifndef LUMENTA_UTIL_IMAGE_H
#define LUMENTA_UTIL_IMAGE_H

#include <stddef.h>

#include <string>

#include "qglobal.h"

enum PngWriteStatus : int;

//! An 8-bit indexed raster with a small fixed palette and a built-in
//! proportional bitmap font; pixel (x, y) is data[y * width + x].
class Image
{
public:
  //! A `w` x `h` image, all index 0 (transparent white); recomputes the
  //! colour-style entries 2 and 3 of the diagram palette.
  Image(int w, int h);
  ~Image();
  Image(const Image &) = delete;
  Image &operator=(const Image &) = delete;

  void setPixel(int x, int y, uchar val);
  uchar getPixel(int x, int y) const;
  void writeChar(int x, int y, char c, uchar fg);
  void writeString(int x, int y, const char *s, uchar fg);
  void drawHorzLine(int y, int xs, int xe, uchar colIndex, uint mask);
  void drawHorzArrow(int y, int xs, int xe, uchar colIndex, uint mask);
  void drawVertLine(int x, int ys, int ye, uchar colIndex, uint mask);
  void drawVertArrow(int x, int ys, int ye, uchar colIndex, uint mask);
  void drawRect(int x, int y, int width, int height, uchar colIndex, uint mask);
  void fillRect(int x, int y, int lwidth, int lheight, uchar colIndex, uint mask);
  //! Writes the PNG file: `mode` 0 with the 8-entry diagram palette, any
  //! other value with the 16-level formula palette. False, with the file
  //! reported, when it could not be written.
  bool save(const char *fileName, int mode = 0);
  //! The file save(`mode`) writes, made in memory to be written later by
  //! saveEncoded; empty when it could not be made (save then says why).
  std::string encoded(int mode = 0) const;
  //! Writes `png`, as encoded made it, to `fileName`: false, with the file
  //! reported as save reports it, when it could not be written.
  static bool saveEncoded(const char *fileName, const std::string &png);
  //! Queues the same file for writeQueuedImages: encoded on a background
  //! thread from a copy of the pixels, written by the caller's thread.
  //! Queuing with the queue full writes the oldest image first.
  void saveQueued(const char *fileName, int mode = 0) &;
  //! The same, handing the pixels over instead of copying them: the
  //! image is left empty (0 x 0).
  void saveQueued(const char *fileName, int mode = 0) &&;
  static uint stringLength(const char *s);
  int getWidth() const { return width; }
  int getHeight() const { return height; }
  uchar *getData() const { return data; }

private:
  int width;
  int height;
  uchar *data;
};

//! Writes every queued image, in the order queued, once it is encoded;
//! false when one could not be written (reported with its file, as save
//! does). Whatever reads or lists the images, and every process forked
//! from this one, comes after it; the program's exit runs it too.
bool writeQueuedImages();
//! The images queued and not yet written.
size_t queuedImageCount();
//! Whether queued images are encoded on threads of their own (the
//! default) or by writeQueuedImages on the caller's thread.
void encodeQueuedImagesOnThreads(bool onThreads);
//! How many images may wait at once; 0 (the default) is two, or one on a
//! single core.
void setImageQueueLimit(size_t limit);

//! An RGB(A) raster made by tinting grey levels with a hue, a saturation
//! and a gamma; four bytes per pixel (red, green, blue, alpha).
class ColoredImage
{
public:
  //! `alphaLevels` may be null: the image is then opaque and saved as RGB.
  ColoredImage(int width, int height, const uchar *greyLevels, const uchar *alphaLevels, int saturation, int hue,
               int gamma);
  ~ColoredImage();
  ColoredImage(const ColoredImage &) = delete;
  ColoredImage &operator=(const ColoredImage &) = delete;

  //! Writes the PNG file (RGBA with an alpha mask, else RGB). False, with
  //! the file reported, when it could not be written.
  bool save(const char *fileName);
  //! Hue, saturation and lightness in 0..1 to red, green and blue in 0..1.
  static void hsl2rgb(double h, double s, double l, double *pRed, double *pGreen, double *pBlue);

private:
  friend PngWriteStatus writeColoredImagePng(const ColoredImage &img, const char *fileName);
  int m_width;
  int m_height;
  uchar *m_data;
  bool m_hasAlpha;
};

#endif
