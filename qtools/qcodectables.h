// Byte-to-Unicode rows of the 8-bit table codecs (generated data).
#ifndef QCODECTABLES_H
#define QCODECTABLES_H

#include "qglobal.h"

enum { QCodecTableRowCount = 25 };

struct QCodecTableRow
{
  const char *name;
  int mib;
  ushort values[128]; // code points of the bytes 0x80..0xFF
};

extern const QCodecTableRow unicodevalues[QCodecTableRowCount];

#endif
