// The command line and the configuration steps.
#include "driver/lumenta.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "qfileinfo.h"
#include "base/ftextstream.h"
#include "base/portable.h"
#include "base/replacefile.h"
#include "config/config.h"
#include "base/debug.h"
#include "config/message.h"
#include "base/version.h"
#include "driver/templates.h"
#include "driver/runstate.h"
#include "output/layout.h"
#include "output/perlmodgen.h"

bool g_dumpConfigAsXML = false;

namespace
{

// Asks only whether the name can be found, not whether it can be read; a file that fails there is
// reported later, when parse() returns false.
bool fileExists(const char *name)
{
  struct stat st;
  return stat(name, &st) == 0;
}

// The argument of the one-letter option at argv[optind]: attached, or the
// next element unless that is another option.
const char *getArg(int argc, char **argv, int &optind)
{
  // The caller's loop has made sure that a character follows the dash, so index 2 is at worst the
  // terminating zero. With "-lmy.xml" the result points into that element and optind stays; with
  // "-l my.xml" optind moves on to "my.xml". Null means that no argument was given.
  const char *s = nullptr;
  if (std::strlen(&argv[optind][2]) > 0)
  {
    s = &argv[optind][2];
  }
  else if (optind + 1 < argc && argv[optind + 1][0] != '-')
  {
    s = argv[++optind];
  }
  return s;
}

// Ends the process with status 1, so callers need no break or return after it, and a name they
// failed to set is not used further on.
[[noreturn]] void usage(const char *name)
{
  msg("Lumenta version %s\n\n", versionString);
  msg("You can use lumenta in a number of ways:\n\n");
  msg("1) Use lumenta to generate a template configuration file:\n");
  msg("    %s [-s] -g [configName]\n\n", name);
  msg("    If - is used for configName lumenta will write to standard output.\n\n");
  msg("2) Use lumenta to update an old configuration file:\n");
  msg("    %s [-s] -u [configName]\n\n", name);
  msg("3) Use lumenta to generate documentation using an existing ");
  msg("configuration file:\n");
  msg("    %s [configName]\n\n", name);
  msg("    If - is used for configName lumenta will read from standard input.\n\n");
  msg("4) Use lumenta to generate a template file controlling the layout of the\n");
  msg("   generated documentation:\n");
  msg("    %s -l layoutFileName.xml\n\n", name);
  msg("5) Use lumenta to generate a template style sheet file for RTF, HTML or Latex.\n");
  msg("    RTF:        %s -w rtf styleSheetFile\n", name);
  msg("    HTML:       %s -w html headerFile footerFile styleSheetFile [configFile]\n", name);
  msg("    LaTeX:      %s -w latex headerFile footerFile styleSheetFile [configFile]\n\n", name);
  msg("6) Use lumenta to generate an rtf extensions file\n");
  msg("    RTF:   %s -e rtf extensionsFile\n\n", name);
  msg("If -s is specified the comments in the config file will be omitted.\n");
  msg("If configName is omitted `Vezuzida' will be used as a default.\n\n");
  exit(1);
}

} // namespace

bool openOutputFile(const char *name, ReplaceFile &f)
{
  // The last argument asks for the backup that dumpConfigAsXML() does without.
  return f.open(name, "Cannot open file %s for writing\n", true);
}

void generateConfigFile(const char *configFile, bool shortList, bool updateOnly)
{
  ReplaceFile f(err);
  if (!openOutputFile(configFile, f)) exit(1);
  {
    // The inner block ends the stream's life before commit(), so that no text is still held in it
    // when the file is put in place.
    FTextStream t(&f.file());
    Config::instance()->writeTemplate(t, shortList, updateOnly);
  }
  if (!f.commit()) exit(1);
  // With "-" the template itself went to standard output, so no message about a created file
  // follows it.
  if (std::strcmp(configFile, "-") == 0) return;
  if (!updateOnly)
  {
    msg("\n\nConfiguration file `%s' created.\n\n", configFile);
    msg("Now edit the configuration file and enter\n\n");
    // A run without arguments looks for these two names itself, so the hint leaves the name out:
    // after "-g" alone it reads "lumenta", after "-g my.cfg" it reads "lumenta my.cfg".
    if (std::strcmp(configFile, "Vezuzida") != 0 && std::strcmp(configFile, "vezuzida") != 0)
      msg("  lumenta %s\n\n", configFile);
    else
      msg("  lumenta\n\n");
    msg("to generate the documentation for your project\n\n");
  }
  else
  {
    msg("\n\nConfiguration file `%s' updated.\n\n", configFile);
  }
}

bool dumpConfigAsXML()
{
  // A tool's description, not a user's file: replaced without a backup.
  ReplaceFile f(err);
  // Failure is returned rather than ending the process here; readConfiguration() turns it into the
  // exit status.
  if (!f.open("config.xml", "Cannot open file %s for writing\n")) return false;
  {
    FTextStream t(&f.file());
    Config::instance()->writeXML(t);
  }
  return f.commit();
}

void readConfiguration(int argc, char **argv)
{
  int optind = 1;
  const char *configName = nullptr;
  const char *genConfigName = nullptr;
  bool genConfig = false;
  bool shortList = false;
  bool updateConfig = false;
  bool genLayout = false;
  const char *layoutName = nullptr;
  // Stops at the first element that is no option. A lone "-" has no letter after the dash, so it
  // ends the loop too and is left to be taken as the configuration name for standard input.
  while (
      optind < argc && argv[optind][0] == '-' &&
      (std::isalpha(static_cast<unsigned char>(argv[optind][1])) || argv[optind][1] == '?' || argv[optind][1] == '-'))
  {
    // The options -g, -u, -l, -s and -x only record what was asked, and the work is done after the
    // loop. So "-s -g my.cfg" and "-g my.cfg -s" give the same result.
    switch (argv[optind][1])
    {
      case 'g':
        genConfig = true;
        genConfigName = getArg(argc, argv, optind);
        if (genConfigName == nullptr)
        {
          // getArg() refuses an element that starts with a dash, so the "-" for standard output
          // has to be recognised here, and stepped over by hand.
          if (optind + 1 < argc && std::strcmp(argv[optind + 1], "-") == 0)
          {
            genConfigName = "-";
            optind++;
          }
          else
          {
            genConfigName = "Vezuzida";
          }
        }
        break;
      case 'u': updateConfig = true; break;
      case 'l':
        genLayout = true;
        layoutName = getArg(argc, argv, optind);
        if (layoutName == nullptr) layoutName = "LumentaLayout.xml";
        break;
      case 's': shortList = true; break;
      case 'm': g_dumpSymbolMap = true; break;
      case 'd':
      {
        const char *label = getArg(argc, argv, optind);
        if (label) Debug::setFlag(label);
        break;
      }
      case 'w':
      {
        const char *format = getArg(argc, argv, optind);
        writeTemplateFiles(format, argc, argv, optind);
      }
      case 'e':
      {
        const char *format = getArg(argc, argv, optind);
        writeRtfExtensionsTemplate(format, argc, argv, optind);
      }
      case 'x': g_dumpConfigAsXML = true; break;
      // Without a buffer, messages show up as they are written, even when standard output is a
      // pipe or a file.
      case 'b': setvbuf(stdout, nullptr, _IONBF, 0); break;
      case 'h':
      case '?': usage(argv[0]);
      case '-':
        if (std::strcmp(&argv[optind][2], "help") == 0)
        {
          usage(argv[0]);
        }
        else if (std::strcmp(&argv[optind][2], "version") == 0)
        {
          printf("%s\n", versionString);
          cleanUpLumenta();
          exit(0);
        }
        break;
      default: err("Unknown option -%c\n", argv[optind][1]); usage(argv[0]);
    }
    // getArg() leaves optind on the last element it used, so one step reaches the next option in
    // either form of argument.
    optind++;
  }

  Config::instance()->init();

  // Handled before any configuration file is looked for, so -g works in an empty folder and takes
  // precedence over -l and -u.
  if (genConfig)
  {
    if (g_dumpConfigAsXML)
    {
      // The XML needs option values that are expanded and converted; main() does this only after
      // readConfiguration() returns, which this branch never does.
      checkConfiguration();
      generateConfigFile(genConfigName, shortList);
      exit(dumpConfigAsXML() ? 0 : 1);
    }
    generateConfigFile(genConfigName, shortList);
    cleanUpLumenta();
    exit(0);
  }

  if (genLayout)
  {
    // A layout file that cannot be written is a failed run.
    bool written = writeDefaultLayoutFile(layoutName);
    cleanUpLumenta();
    exit(written ? 0 : 1);
  }

  // Past this block configName is set, since the branches that find no file end in usage().
  // "Vezuzida" is tried before "vezuzida".
  if (optind >= argc)
  {
    if (fileExists("Vezuzida"))
    {
      configName = "Vezuzida";
    }
    else if (fileExists("vezuzida"))
    {
      configName = "vezuzida";
    }
    else
    {
      err("Vezuzida not found and no input file specified!\n");
      usage(argv[0]);
    }
  }
  else
  {
    // "-" names no file on disk, so it is let through by name.
    if (fileExists(argv[optind]) || std::strcmp(argv[optind], "-") == 0)
    {
      configName = argv[optind];
    }
    else
    {
      err("configuration file %s not found!\n", argv[optind]);
      usage(argv[0]);
    }
  }

  g_configFileName = configName;
  if (!Config::instance()->parse(configName))
  {
    err("could not open or read configuration file %s!\n", configName);
    cleanUpLumenta();
    exit(1);
  }
  setPerlModVezuzida(QFileInfo(QString(configName)).absFilePath().utf8());

  // Comes after parse(), because the template is rewritten under the same name from the values
  // just read, and before checkConfiguration(), which would expand environment variables in them.
  if (updateConfig)
  {
    generateConfigFile(configName, shortList, true);
    cleanUpLumenta();
    exit(0);
  }
}

void checkConfiguration()
{
  Config *config = Config::instance();
  // The order matters: an option given through an environment variable has to be replaced by its
  // text before that text can be converted to a number or switch, and check() then looks at the
  // converted values.
  config->substituteEnvironmentVars();
  config->convertStrToVal();
  config->check();
  initWarningFormat();
}
