#ifndef LUMENTA_CONFIG_CONFIGOPTIONS_H
#define LUMENTA_CONFIG_CONFIGOPTIONS_H

#include "config/config.h"

//! One row of the option table. Which fields count depends on the kind.
struct ConfigOptionDef
{
  ConfigOption::OptionType kind;
  const char *name;    //!< option name, or a section header's key
  const char *doc;     //!< help text, or a section header's title
  const char *defText; //!< default of a string or enum option
  int minVal;          //!< int range, inclusive
  int maxVal;
  int defInt;                //!< int default; bool default 0/1, or kPlatformCaseSense
  int widget;                //!< widget kind of a string or list option
  const char *const *values; //!< allowed enum values, null-terminated
  const char *depends;       //!< name of the option this one depends on
};

//! Bool default taken from the file system's case sensitivity.
const int kPlatformCaseSense = -1;

extern const ConfigOptionDef g_configOptionDefs[];
extern const int g_configOptionDefCount;

//! Registers the whole option table in the registry, in table order.
void addConfigOptions(Config *cfg);

#endif
