/*
 * Writes the built-in font resource into a folder as FreeSans.ttf and deletes it there again under
 * the same fixed name.
 */
#include "graph/logos.h"

#include <stdio.h>

#include "qdir.h"
#include "base/replacefile.h"
#include "base/resources.h"
#include "config/message.h"

void writeLumFont(const char *dir)
{
  const Resource *font = findResource("graph/FreeSans.ttf");
  // A build without the font package carries none; dot uses its own fonts.
  if (font == 0 || font->size == 0) return;
  QCString fileName = QCString(dir) + "/FreeSans.ttf";
  ReplaceFile f(err);
  if (!f.open(fileName, 0))
  {
    // Nothing is printed here for a refused file; either way the function returns before anything
    // is written or committed.
    if (!f.refused()) fprintf(stderr, "error: Cannot open file %s for writing\n", fileName.data());
    return;
  }
  ReplaceFile::removeAtStop(fileName);
  f.file().writeBlock((const char *)font->data, font->size);
  f.commit();
}

void removeLumFont(const char *dir)
{
  QDir d(QString::fromUtf8(dir));
  d.remove("FreeSans.ttf");
}
