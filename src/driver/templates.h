// The -w option: the built-in templates of an output format, written for the
// user to start a customised version from.
#ifndef LUMENTA_DRIVER_TEMPLATES_H
#define LUMENTA_DRIVER_TEMPLATES_H

//! Writes the template files of `format` (null when none was given) named in
//! the command-line elements after `formatIndex`, then ends the process:
//! status 0 when every file was written, 1 otherwise.
[[noreturn]] void writeTemplateFiles(const char *format, int argc, char **argv, int formatIndex);

//! The -e option: writes the RTF extensions template named after the
//! format `format` (null when none was given), then ends the process:
//! status 0 when it was written, 1 otherwise.
[[noreturn]] void writeRtfExtensionsTemplate(const char *format, int argc, char **argv, int formatIndex);

#endif
