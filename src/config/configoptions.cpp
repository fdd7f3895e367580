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

void addConfigOptions(Config *cfg)
{
  const bool caseSense = portable_fileSystemIsCaseSensitive();
  for (int i = 0; i < g_configOptionDefCount; i++)
  {
    const ConfigOptionDef &d = g_configOptionDefs[i];
    ConfigOption *opt = nullptr;
    switch (d.kind)
    {
      case ConfigOption::O_Info: opt = cfg->addInfo(d.name, d.doc); break;
      case ConfigOption::O_String:
      {
        ConfigString *cs = cfg->addString(d.name, d.doc);
        if (d.defText) cs->setDefaultValue(d.defText);
        if (d.widget) cs->setWidgetType(static_cast<ConfigString::WidgetType>(d.widget));
        opt = cs;
        break;
      }
      case ConfigOption::O_List:
      {
        ConfigList *cl = cfg->addList(d.name, d.doc);
        if (d.widget) cl->setWidgetType(static_cast<ConfigList::WidgetType>(d.widget));
        opt = cl;
        break;
      }
      case ConfigOption::O_Enum:
      {
        ConfigEnum *ce = cfg->addEnum(d.name, d.doc, d.defText);
        for (const char *const *v = d.values; v && *v; v++) ce->addValue(*v);
        opt = ce;
        break;
      }
      case ConfigOption::O_Int: opt = cfg->addInt(d.name, d.doc, d.minVal, d.maxVal, d.defInt); break;
      case ConfigOption::O_Bool:
        opt = cfg->addBool(d.name, d.doc, d.defInt == kPlatformCaseSense ? caseSense : d.defInt != 0);
        break;
      case ConfigOption::O_Obsolete: opt = cfg->addObsolete(d.name); break;
      case ConfigOption::O_Disabled: opt = cfg->addDisabled(d.name); break;
    }
    if (opt && d.depends) opt->addDependency(d.depends);
  }
}
