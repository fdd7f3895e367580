// File names of HTML pages.
#include "util/util.h"

#include "base/escape.h"

// Appends the shared page extension to file names when building links, and strips it from names
// that end in it.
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

QCString linkHref(const char *base, const char *file, const char *anchor)
{
  QCString url = base;
  if (file) url += QCString(file) + g_htmlFileExtension;
  if (anchor) url += QCString("#") + anchor;
  // Escaping runs once over the joined URL, so the parts must arrive unescaped.
  return convertToXML(url);
}
