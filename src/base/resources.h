#ifndef LUMENTA_BASE_RESOURCES_H
#define LUMENTA_BASE_RESOURCES_H

//! One fixed file carried inside the binary (style sheets, scripts,
//! templates, the default layout). `data` is followed by a zero byte that
//! `size` does not count, so text resources can be used as C strings.
struct Resource
{
  const char *name; //!< path relative to resources/
  const unsigned char *data;
  unsigned int size;
};

//! Returns the embedded file with the given name, or null when there is none.
const Resource *findResource(const char *name);

#endif
