// File names of HTML pages.
#include "util/util.h"

#include "model/lumenta.h"

QCString stripExtension(const char *fName)
{
  QCString result = fName;
  const QCString &ext = Lumenta::htmlFileExtension;
  if (!ext.isEmpty() && result.length() >= ext.length() && result.right(ext.length()) == ext)
  {
    result = result.left(result.length() - ext.length());
  }
  return result;
}
