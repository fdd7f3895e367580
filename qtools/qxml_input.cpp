// The XML input source over a text stream: the raw bytes of the stream's
// device are decoded by the source itself, not by the stream.
#include "qtextstream.h"
#include "qxml.h"

QXmlInputSource::QXmlInputSource(QTextStream &stream) : input(qxmlEmptyString())
{
  QIODevice *dev = stream.device();
  if (!dev) return;
  QByteArray rawData;
  if (dev->isDirectAccess())
  {
    rawData = dev->readAll();
  }
  else
  {
    const uint block = 512;
    uint nread = 0;
    while (!dev->atEnd())
    {
      rawData.resize(nread + block);
      int got = dev->readBlock(rawData.data() + nread, block);
      if (got <= 0) break;
      nread += static_cast<uint>(got);
    }
    rawData.resize(nread);
  }
  readInput(rawData);
}
