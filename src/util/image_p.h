// Private helpers of the image module, shared with the colour style.
#ifndef LUMENTA_UTIL_IMAGE_P_H
#define LUMENTA_UTIL_IMAGE_P_H

#include "qglobal.h"

class ColoredImage;

enum PngWriteStatus : int {
  PngWritten,
  PngNotOpened,  //!< the file could not be created
  PngNotWritten, //!< encoding failed (writing or closing failed: reported)
  PngRefused     //!< a link or a directory at the name, or a failed write: reported
};

//! Saves `img`; a file that cannot be created or encoded is left for the
//! caller to report in its words.
PngWriteStatus writeColoredImagePng(const ColoredImage &img, const char *fileName);

//! HTML_COLORSTYLE_HUE, HTML_COLORSTYLE_SAT and HTML_COLORSTYLE_GAMMA.
struct ColorStyle
{
  int hue;
  int sat;
  int gamma;
};
ColorStyle readColorStyle();

//! The tint of grey level `grey` (0..255) as red, green and blue bytes:
//! lightness pow(grey / 255, gamma / 100) at the given hue and saturation.
void tintGreyLevel(int grey, int hue, int sat, int gamma, int rgb[3]);

#endif
