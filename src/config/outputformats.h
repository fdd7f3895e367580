// The output formats, listed once: the option that turns each on, the
// option naming its folder, and how it is made. Code that walks the
// formats walks this table, so that a format added here is seen by all.
#ifndef CONFIG_OUTPUTFORMATS_H
#define CONFIG_OUTPUTFORMATS_H

#include <stddef.h>

#include "qcstring.h"
#include "config/options.h"

struct OutputFormat
{
  const char *generateOption;   //!< the option that turns it on
  bool Options::*generate;      //!< the same, read
  QCString Options::*outputDir; //!< its folder, or null for none of its own
  const char *dirOption;        //!< the option naming that folder
  const char *defaultDir;       //!< the folder below OUTPUT_DIRECTORY by default
  bool pageFormat;              //!< written page by page through the output list
  bool drawsGraphs;             //!< takes dot images (and their font)
};

//! Every format, in the order their folders are made.
extern const OutputFormat k_outputFormats[];
extern const size_t k_outputFormatCount;

//! Whether the options turn `f` on.
inline bool formatEnabled(const Options &o, const OutputFormat &f) { return o.*f.generate; }

#endif
