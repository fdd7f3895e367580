// The options' values as the program uses them: one typed field per option
// of the table, named as in the configuration file. The record is filled
// from the configuration by one function after every change of it (made,
// read, checked, adjusted; Config::optionsChanged() after a direct write),
// so every layer reads the checked values without a lookup by name.
#ifndef LUMENTA_CONFIG_OPTIONS_H
#define LUMENTA_CONFIG_OPTIONS_H

#include "qcstring.h"
#include "qstrlist.h"

struct Options
{
#define LUMENTA_INFO(key, ...)
#define LUMENTA_STRING(name, ...) QCString name;
#define LUMENTA_LIST(name, ...) QStrList name;
#define LUMENTA_ENUM(name, ...) QCString name;
#define LUMENTA_INT(name, ...) int name = 0;
#define LUMENTA_BOOL(name, ...) bool name = false;
#define LUMENTA_PLATFORM_BOOL(name, ...) bool name = false;
#define LUMENTA_OBSOLETE(name)
#define LUMENTA_DISABLED(name)
#include "config/options.def"
};

// Written only by the configuration (Config::fillOptions); read through
// options().
extern Options g_options;
extern bool g_optionsFilled;

//! Makes the registry, whose defaults fill the record (a first read before
//! the configuration is made, as in tests).
void fillDefaultOptions();

inline const Options &options()
{
  if (!g_optionsFilled) fillDefaultOptions();
  return g_options;
}

#endif
