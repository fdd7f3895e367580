// The option table: every option, section header, obsolete and disabled
// name, in registration order. The registry is filled from it, and the
// template and XML writers follow the registry.
#include "config/configoptions.h"
#include "base/portable.h"
#include "config/outputlanguages.h"

namespace
{
const char *const k_values_OUTPUT_LANGUAGE[] = {LUMENTA_OUTPUT_LANGUAGE_VALUES nullptr};
const char *const k_values_MATHJAX_FORMAT[] = {"HTML-CSS", "NativeMML", "SVG", nullptr};
const char *const k_values_PAPER_TYPE[] = {"a4", "letter", "legal", "executive", nullptr};
const char *const k_values_DOT_IMAGE_FORMAT[] = {"png", "jpg", "gif", "svg", nullptr};

// One maker per kind, so that a row names what it sets; the fields a kind
// does not use stay zero.
constexpr ConfigOptionDef infoOption(const char *name, const char *title)
{
  return {ConfigOption::O_Info, name, title, nullptr, 0, 0, 0, 0, nullptr, nullptr};
}
constexpr ConfigOptionDef stringOption(const char *name, const char *doc, const char *defText,
                                       ConfigString::WidgetType widget = ConfigString::String,
                                       const char *depends = nullptr)
{
  return {ConfigOption::O_String, name, doc, defText, 0, 0, 0, widget, nullptr, depends};
}
constexpr ConfigOptionDef listOption(const char *name, const char *doc,
                                     ConfigList::WidgetType widget = ConfigList::String, const char *depends = nullptr)
{
  return {ConfigOption::O_List, name, doc, nullptr, 0, 0, 0, widget, nullptr, depends};
}
constexpr ConfigOptionDef enumOption(const char *name, const char *doc, const char *defText, const char *const *values,
                                     const char *depends = nullptr)
{
  return {ConfigOption::O_Enum, name, doc, defText, 0, 0, 0, 0, values, depends};
}
constexpr ConfigOptionDef intOption(const char *name, const char *doc, int minVal, int maxVal, int defVal,
                                    const char *depends = nullptr)
{
  return {ConfigOption::O_Int, name, doc, nullptr, minVal, maxVal, defVal, 0, nullptr, depends};
}
constexpr ConfigOptionDef boolOption(const char *name, const char *doc, bool defVal, const char *depends = nullptr)
{
  return {ConfigOption::O_Bool, name, doc, nullptr, 0, 0, defVal ? 1 : 0, 0, nullptr, depends};
}
//! A bool whose default is the file system's case sensitivity.
constexpr ConfigOptionDef platformBoolOption(const char *name, const char *doc, const char *depends = nullptr)
{
  return {ConfigOption::O_Bool, name, doc, nullptr, 0, 0, kPlatformCaseSense, 0, nullptr, depends};
}
constexpr ConfigOptionDef obsoleteOption(const char *name)
{
  return {ConfigOption::O_Obsolete, name, nullptr, nullptr, 0, 0, 0, 0, nullptr, nullptr};
}
constexpr ConfigOptionDef disabledOption(const char *name)
{
  return {ConfigOption::O_Disabled, name, nullptr, nullptr, 0, 0, 0, 0, nullptr, nullptr};
}
} // namespace

const ConfigOptionDef g_configOptionDefs[] = {
#define LUMENTA_INFO(key, ...) infoOption(key, __VA_ARGS__),
#define LUMENTA_STRING(name, ...) stringOption(#name, __VA_ARGS__),
#define LUMENTA_LIST(name, ...) listOption(#name, __VA_ARGS__),
#define LUMENTA_ENUM(name, ...) enumOption(#name, __VA_ARGS__),
#define LUMENTA_INT(name, ...) intOption(#name, __VA_ARGS__),
#define LUMENTA_BOOL(name, ...) boolOption(#name, __VA_ARGS__),
#define LUMENTA_PLATFORM_BOOL(name, ...) platformBoolOption(#name, __VA_ARGS__),
#define LUMENTA_OBSOLETE(name) obsoleteOption(#name),
#define LUMENTA_DISABLED(name) disabledOption(#name),
#include "config/options.def"
};

const int g_configOptionDefCount = sizeof(g_configOptionDefs) / sizeof(g_configOptionDefs[0]);

namespace
{
// Appends the words to the text, wrapped greedily at 78 columns as the
// hand-written lines of the help texts are.
void appendWrapped(QCString &text, const QCString &sentence)
{
  int width = 0;
  int start = 0;
  const int len = sentence.length();
  text += '\n';
  while (start < len)
  {
    int end = sentence.find(' ', start);
    if (end < 0) end = len;
    const int n = end - start;
    if (width > 0 && width + 1 + n > 78)
    {
      text += '\n';
      width = 0;
    }
    else if (width > 0)
    {
      text += ' ';
      width++;
    }
    text += sentence.mid(start, n);
    width += n;
    start = end + 1;
  }
}

// The help text of an option: its own text, then the sentences every option
// of its kind ends with, made from the row itself so that they always say
// what the row sets: the values of an enum, the default, the range of an int,
// and the option it depends on.
QCString optionHelp(const ConfigOptionDef &d)
{
  QCString text = d.doc;
  switch (d.kind)
  {
    case ConfigOption::O_Enum:
    {
      QCString values = "Possible values are:";
      int count = 0;
      for (const char *const *v = d.values; v && *v; v++) count++;
      for (int i = 0; i < count; i++)
        values += QCString(i == 0 ? " " : i + 1 == count ? " and " : ", ") + d.values[i];
      appendWrapped(text, values + ".");
      appendWrapped(text, QCString("The default value is: ") + d.defText + ".");
      break;
    }
    case ConfigOption::O_String:
      appendWrapped(text, d.defText ? QCString("The default value is: ") + d.defText + "."
                                    : QCString("The default value is empty."));
      break;
    case ConfigOption::O_Int:
      appendWrapped(text, "Minimum value: " + QCString().setNum(d.minVal) + ", maximum value: " +
                              QCString().setNum(d.maxVal) + ", default value: " + QCString().setNum(d.defInt) +
                              ".");
      break;
    case ConfigOption::O_Bool:
      // the platform's default differs from system to system: its row says so
      if (d.defInt != kPlatformCaseSense) appendWrapped(text, d.defInt ? "The default value is: YES." : "The default value is: NO.");
      break;
    default: break;
  }
  if (d.depends) appendWrapped(text, QCString("This tag requires that the tag ") + d.depends + " is set to YES.");
  return text;
}
} // namespace

void addConfigOptions(Config *cfg)
{
  const bool caseSense = portable_fileSystemIsCaseSensitive();
  for (int i = 0; i < g_configOptionDefCount; i++)
  {
    const ConfigOptionDef &d = g_configOptionDefs[i];
    const QCString help = d.kind == ConfigOption::O_Info ? QCString(d.doc) : optionHelp(d);
    const char *doc = help.data();
    ConfigOption *opt = nullptr;
    switch (d.kind)
    {
      case ConfigOption::O_Info: opt = cfg->addInfo(d.name, doc); break;
      case ConfigOption::O_String:
      {
        ConfigString *cs = cfg->addString(d.name, doc);
        if (d.defText) cs->setDefaultValue(d.defText);
        if (d.widget) cs->setWidgetType(static_cast<ConfigString::WidgetType>(d.widget));
        opt = cs;
        break;
      }
      case ConfigOption::O_List:
      {
        ConfigList *cl = cfg->addList(d.name, doc);
        if (d.widget) cl->setWidgetType(static_cast<ConfigList::WidgetType>(d.widget));
        opt = cl;
        break;
      }
      case ConfigOption::O_Enum:
      {
        ConfigEnum *ce = cfg->addEnum(d.name, doc, d.defText);
        for (const char *const *v = d.values; v && *v; v++) ce->addValue(*v);
        opt = ce;
        break;
      }
      case ConfigOption::O_Int: opt = cfg->addInt(d.name, doc, d.minVal, d.maxVal, d.defInt); break;
      case ConfigOption::O_Bool:
        opt = cfg->addBool(d.name, doc, d.defInt == kPlatformCaseSense ? caseSense : d.defInt != 0);
        break;
      case ConfigOption::O_Obsolete: opt = cfg->addObsolete(d.name); break;
      case ConfigOption::O_Disabled: opt = cfg->addDisabled(d.name); break;
    }
    if (opt && d.depends) opt->addDependency(d.depends);
  }
}
