// The -w option's template writers.
#include "driver/templates.h"

#include <cstdlib>
#include <sys/stat.h>

#include "qcstring.h"
#include "qfile.h"
#include "base/replacefile.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "driver/lumenta.h"
#include "output/htmlgen.h"
#include "output/latexgen.h"
#include "output/rtfgen.h"
#include "translator/language.h"

namespace
{

// True for whatever stat can reach, a directory included; a stat that fails for any reason counts
// as no file.
bool fileExists(const char *name)
{
  struct stat st;
  return stat(name, &st) == 0;
}

// Runs the clean-up before exit and does not return, so the callers need no return after an error.
[[noreturn]] void finish(int status)
{
  cleanUpLumenta();
  exit(status);
}

// Writes one template file through `fill`; false when it could not be opened
// or written completely (both reported with the file name).
template <class Fill>
bool writeTemplateFile(const char *name, Fill fill)
{
  ReplaceFile f(err);
  if (!openOutputFile(name, f)) return false;
  fill(f.file());
  // `fill` returns nothing, so a write that failed on the way has to show in commit's answer.
  return f.commit();
}

// Reads the configuration the templates are written for: the given file,
// or with `fallBack` the "Vezuzida" of the working directory. The user's
// own templates of `format` are emptied: the built-in ones are written.
void readTemplateConfig(const char *configFile, bool fallBack, const char *format)
{
  // A file named on the command line wins; the working directory is looked at when none was named
  // and the caller allows it.
  if (configFile == nullptr && fallBack && fileExists("Vezuzida")) configFile = "Vezuzida";
  Config *config = Config::instance();
  config->init();
  // Without a file the values init left stand, and the steps below, check included, are skipped.
  if (configFile == nullptr) return;
  if (!config->parse(configFile))
  {
    err("error opening or reading configuration file %s!\n", configFile);
    finish(1);
  }
  config->substituteEnvironmentVars();
  config->convertStrToVal();
  QCString fmt = format;
  // For "LATEX" this empties LATEX_HEADER. It has to come after parse, which could set the name
  // again, and before check, which then sees it empty.
  Config_getString(fmt + "_HEADER") = "";
  if (fmt == "HTML") Config_getString("HTML_FOOTER") = "";
  config->check();
}

// -w html headerFile footerFile styleSheetFile [configFile]
[[noreturn]] void writeHtmlTemplates(int argc, char **argv, int formatIndex)
{
  // With the format word at index 2, arguments 3, 4 and 5 are the header, footer and style sheet,
  // and 6 the configuration. For argc 6 the test 6 < 6 fails and no configuration is passed.
  const int first = formatIndex + 1;
  readTemplateConfig(first + 3 < argc ? argv[first + 3] : nullptr, true, "HTML");
  if (first + 2 >= argc)
  {
    err("option \"-w html\" does not have enough arguments\n");
    finish(1);
  }
  // The language is an option, so the configuration must have been read by now.
  selectOutputLanguage(options().OUTPUT_LANGUAGE);
  const char *cssName = argv[first + 2];
  bool ok = writeTemplateFile(argv[first], [&](QFile &f) { HtmlGenerator::writeHeaderFile(f, cssName); });
  // The call stands left of `&& ok`, so this file is still written after an earlier one failed,
  // while `ok` stays false.
  ok = writeTemplateFile(argv[first + 1], [](QFile &f) { HtmlGenerator::writeFooterFile(f); }) && ok;
  ok = writeTemplateFile(cssName, [](QFile &f) { HtmlGenerator::writeStyleSheetFile(f); }) && ok;
  finish(ok ? 0 : 1);
}

// -w latex headerFile footerFile styleSheetFile [configFile]
[[noreturn]] void writeLatexTemplates(int argc, char **argv, int formatIndex)
{
  const int first = formatIndex + 1;
  // Unlike the HTML case, a configuration in the working directory is not picked up here; it must
  // be named.
  readTemplateConfig(first + 3 < argc ? argv[first + 3] : nullptr, false, "LATEX");
  if (first + 2 >= argc)
  {
    err("option \"-w latex\" does not have enough arguments\n");
    finish(1);
  }
  selectOutputLanguage(options().OUTPUT_LANGUAGE);
  bool ok = writeTemplateFile(argv[first], [](QFile &f) { LatexGenerator::writeHeaderFile(f); });
  ok = writeTemplateFile(argv[first + 1], [](QFile &f) { LatexGenerator::writeFooterFile(f); }) && ok;
  ok = writeTemplateFile(argv[first + 2], [](QFile &f) { LatexGenerator::writeStyleSheetFile(f); }) && ok;
  finish(ok ? 0 : 1);
}

// -w rtf styleSheetFile
[[noreturn]] void writeRtfTemplate(int argc, char **argv, int formatIndex)
{
  // This format reads no configuration and takes a single file name.
  if (formatIndex + 1 >= argc)
  {
    err("option \"-w rtf\" is missing a style sheet file name\n");
    finish(1);
  }
  finish(writeTemplateFile(argv[formatIndex + 1], [](QFile &f) { RTFGenerator::writeStyleSheetFile(f); }) ? 0 : 1);
}

} // namespace

void writeRtfExtensionsTemplate(const char *format, int argc, char **argv, int formatIndex)
{
  if (format == nullptr)
  {
    err("option -e is missing format specifier rtf.\n");
    finish(1);
  }
  // The comparison ignores case, so "RTF" is accepted as well.
  if (qstricmp(format, "rtf") != 0)
  {
    err("option \"-e\" has invalid format specifier.\n");
    finish(1);
  }
  if (formatIndex + 1 >= argc)
  {
    err("option \"-e rtf\" is missing an extensions file name\n");
    finish(1);
  }
  finish(writeTemplateFile(argv[formatIndex + 1], [](QFile &f) { RTFGenerator::writeExtensionsFile(f); }) ? 0 : 1);
}

void writeTemplateFiles(const char *format, int argc, char **argv, int formatIndex)
{
  if (format == nullptr)
  {
    err("option -w is missing format specifier rtf, html or latex\n");
    finish(1);
  }
  // The three writers end the process themselves, so the error below is reached when no format
  // matched.
  if (qstricmp(format, "rtf") == 0) writeRtfTemplate(argc, argv, formatIndex);
  if (qstricmp(format, "html") == 0) writeHtmlTemplates(argc, argv, formatIndex);
  if (qstricmp(format, "latex") == 0) writeLatexTemplates(argc, argv, formatIndex);
  err("Illegal format specifier %s: should be one of rtf, html, latex, or bst\n", format);
  finish(1);
}
