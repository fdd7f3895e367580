// The -w option's template writers.
#include "driver/templates.h"

#include <cstdlib>
#include <sys/stat.h>

#include "qcstring.h"
#include "qfile.h"
#include "base/replacefile.h"
#include "config/config.h"
#include "config/message.h"
#include "driver/lumenta.h"
#include "output/htmlgen.h"
#include "translator/language.h"

namespace
{

bool fileExists(const char *name)
{
  struct stat st;
  return stat(name, &st) == 0;
}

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
  return f.commit();
}

// -w html headerFile footerFile styleSheetFile [configFile]
[[noreturn]] void writeHtmlTemplates(int argc, char **argv, int formatIndex)
{
  const int first = formatIndex + 1;
  const char *configFile = first + 3 < argc ? argv[first + 3] : (fileExists("Vezuzida") ? "Vezuzida" : nullptr);
  Config *config = Config::instance();
  config->init();
  if (configFile)
  {
    if (!config->parse(configFile))
    {
      err("error opening or reading configuration file %s!\n", configFile);
      finish(1);
    }
    config->substituteEnvironmentVars();
    config->convertStrToVal();
    // The templates written are the built-in ones, whatever the configuration names.
    Config_getString("HTML_HEADER") = "";
    Config_getString("HTML_FOOTER") = "";
    config->check();
  }
  if (first + 2 >= argc)
  {
    err("option \"-w html\" does not have enough arguments\n");
    finish(1);
  }
  selectOutputLanguage(Config_getEnum("OUTPUT_LANGUAGE"));
  const char *cssName = argv[first + 2];
  bool ok = writeTemplateFile(argv[first], [&](QFile &f) { HtmlGenerator::writeHeaderFile(f, cssName); });
  ok = writeTemplateFile(argv[first + 1], [](QFile &f) { HtmlGenerator::writeFooterFile(f); }) && ok;
  ok = writeTemplateFile(cssName, [](QFile &f) { HtmlGenerator::writeStyleSheetFile(f); }) && ok;
  finish(ok ? 0 : 1);
}

} // namespace

void writeTemplateFiles(const char *format, int argc, char **argv, int formatIndex)
{
  if (format == nullptr)
  {
    err("option -w is missing format specifier rtf, html or latex\n");
    finish(1);
  }
  if (qstricmp(format, "html") == 0) writeHtmlTemplates(argc, argv, formatIndex);
  err("Illegal format specifier %s: should be one of rtf, html, latex, or bst\n", format);
  finish(1);
}
