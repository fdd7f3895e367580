// File names of HTML pages.
#include "util/util.h"

QCString g_htmlFileExtension;

QCString stripExtension(const char *fName)
{
  QCString result = fName;
  const QCString &ext = g_htmlFileExtension;
  if (!ext.isEmpty() && result.length() >= ext.length() && result.right(ext.length()) == ext)
  {
    result = result.left(result.length() - ext.length());
  }
  return result;
}
