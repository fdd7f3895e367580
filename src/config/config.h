#ifndef LUMENTA_CONFIG_CONFIG_H
#define LUMENTA_CONFIG_CONFIG_H

#include "qcstring.h"
#include "qstrlist.h"
#include "qlist.h"
#include "qdict.h"

class FTextStream;

//! Base of every option kind of the registry.
class ConfigOption
{
  friend class Config;

public:
  enum OptionType {
    O_Info = 0,
    O_List = 1,
    O_Enum = 2,
    O_String = 3,
    O_Int = 4,
    O_Bool = 5,
    O_Obsolete = 6,
    O_Disabled = 7
  };

  explicit ConfigOption(OptionType t);
  virtual ~ConfigOption();

  OptionType kind() const { return m_kind; }
  QCString name() const { return m_name; }
  QCString docs() const { return m_doc; }
  QCString dependsOn() const { return m_dependency; }
  void addDependency(const char *dep) { m_dependency = dep; }
  void setEncoding(const QCString &e) { m_encoding = e; }
  void setUserComment(const QCString &u) { m_userComment = u; }
  QCString encoding() const { return m_encoding; }
  QCString userComment() const { return m_userComment; }

protected:
  virtual void writeTemplate(FTextStream &t, bool sl, bool upd) = 0;
  virtual void convertStrToVal() {}
  virtual void substEnvVars() = 0;
  virtual void writeXML(FTextStream &) {}
  virtual void init() {}

  QCString convertToComment(const QCString &s, const QCString &u);
  void writeBoolValue(FTextStream &t, bool v);
  void writeIntValue(FTextStream &t, int i);
  void writeStringValue(FTextStream &t, const QCString &s);
  void writeStringList(FTextStream &t, QStrList &l);
  //! Name, padding to 23 characters and "=", after the help text.
  void writeTemplateHead(FTextStream &t, bool sl);

  QCString m_spaces;
  QCString m_name;
  QCString m_doc;
  QCString m_dependency;
  QCString m_encoding;
  QCString m_userComment;
  OptionType m_kind;
};

//! A section header: its key and one-line title.
class ConfigInfo : public ConfigOption
{
public:
  ConfigInfo(const char *name, const char *doc);
  void writeTemplate(FTextStream &t, bool sl, bool upd) override;
  void substEnvVars() override {}
};

class ConfigList : public ConfigOption
{
public:
  enum WidgetType { String = 0, File = 1, Dir = 2, FileAndDir = 3 };
  ConfigList(const char *name, const char *doc);
  void addValue(const char *v) { m_value.append(v); }
  QListIterator<char> iterator() { return QListIterator<char>(m_value); }
  QStrList *valueRef() { return &m_value; }
  void setWidgetType(WidgetType w) { m_widgetType = w; }
  WidgetType widgetType() const { return m_widgetType; }
  void writeTemplate(FTextStream &t, bool sl, bool upd) override;
  void substEnvVars() override;
  void writeXML(FTextStream &t) override;
  void init() override { m_value.clear(); }

private:
  QStrList m_value;
  WidgetType m_widgetType;
};

class ConfigEnum : public ConfigOption
{
public:
  ConfigEnum(const char *name, const char *doc, const char *defVal);
  void addValue(const char *v) { m_valueRange.append(v); }
  QListIterator<char> iterator() { return QListIterator<char>(m_valueRange); }
  QCString *valueRef() { return &m_value; }
  void writeTemplate(FTextStream &t, bool sl, bool upd) override;
  void substEnvVars() override;
  void writeXML(FTextStream &t) override;
  void init() override { m_value = m_defValue; }

private:
  QStrList m_valueRange;
  QCString m_value;
  QCString m_defValue;
};

class ConfigString : public ConfigOption
{
public:
  enum WidgetType { String = 0, File = 1, Dir = 2 };
  ConfigString(const char *name, const char *doc);
  void setWidgetType(WidgetType w) { m_widgetType = w; }
  WidgetType widgetType() const { return m_widgetType; }
  void setDefaultValue(const char *v) { m_defValue = v; }
  QCString *valueRef() { return &m_value; }
  void writeTemplate(FTextStream &t, bool sl, bool upd) override;
  void substEnvVars() override;
  void writeXML(FTextStream &t) override;
  void init() override { m_value = m_defValue; }

private:
  QCString m_value;
  QCString m_defValue;
  WidgetType m_widgetType;
};

class ConfigInt : public ConfigOption
{
public:
  ConfigInt(const char *name, const char *doc, int minVal, int maxVal, int defVal);
  QCString *valueStringRef() { return &m_valueString; }
  int *valueRef() { return &m_value; }
  int minVal() const { return m_minVal; }
  int maxVal() const { return m_maxVal; }
  void convertStrToVal() override;
  void substEnvVars() override;
  void writeTemplate(FTextStream &t, bool sl, bool upd) override;
  void writeXML(FTextStream &t) override;
  void init() override { m_value = m_defValue; }

private:
  int m_value;
  int m_defValue;
  int m_minVal;
  int m_maxVal;
  QCString m_valueString;
};

class ConfigBool : public ConfigOption
{
public:
  ConfigBool(const char *name, const char *doc, bool defVal);
  QCString *valueStringRef() { return &m_valueString; }
  bool *valueRef() { return &m_value; }
  void convertStrToVal() override;
  void substEnvVars() override;
  void writeTemplate(FTextStream &t, bool sl, bool upd) override;
  void writeXML(FTextStream &t) override;
  void init() override { m_value = m_defValue; }

private:
  bool m_value;
  bool m_defValue;
  QCString m_valueString;
};

//! A name that is still recognised but no longer has a value.
class ConfigObsolete : public ConfigOption
{
public:
  explicit ConfigObsolete(const char *name);
  void writeTemplate(FTextStream &, bool, bool) override {}
  void substEnvVars() override {}
  void writeXML(FTextStream &t) override;
};

//! A name of an option whose feature is not built into the program.
class ConfigDisabled : public ConfigOption
{
public:
  explicit ConfigDisabled(const char *name);
  void writeTemplate(FTextStream &, bool, bool) override {}
  void substEnvVars() override {}
  void writeXML(FTextStream &t) override;
};

//! The option registry, a singleton.
class Config
{
public:
  static Config *instance();
  static void deleteInstance();

  QListIterator<ConfigOption> iterator() { return QListIterator<ConfigOption>(*m_options); }

  QCString &getString(const char *fileName, int num, const char *name) const;
  QStrList &getList(const char *fileName, int num, const char *name) const;
  QCString &getEnum(const char *fileName, int num, const char *name) const;
  int &getInt(const char *fileName, int num, const char *name) const;
  bool &getBool(const char *fileName, int num, const char *name) const;

  ConfigOption *get(const char *name) const { return m_dict->find(name); }

  ConfigInfo *addInfo(const char *name, const char *doc);
  ConfigString *addString(const char *name, const char *doc);
  ConfigEnum *addEnum(const char *name, const char *doc, const char *defVal);
  ConfigList *addList(const char *name, const char *doc);
  ConfigInt *addInt(const char *name, const char *doc, int minVal, int maxVal, int defVal);
  ConfigBool *addBool(const char *name, const char *doc, bool defVal);
  ConfigOption *addObsolete(const char *name);
  ConfigOption *addDisabled(const char *name);

  void writeTemplate(FTextStream &t, bool shortIndex, bool updateOnly);
  void writeXML(FTextStream &t);

  void convertStrToVal();
  void substituteEnvironmentVars();
  void check();
  void init();

  //! Reads a configuration file ("-" is standard input); false when it cannot be read.
  bool parseString(const char *fn, const char *str);
  bool parse(const char *fn);

  void create();

  void appendUserComment(const QCString &u) { m_userComment += u; }
  QCString takeUserComment()
  {
    QCString result = m_userComment;
    m_userComment.resize(0);
    return result;
  }
  QCString userComment() const { return m_userComment; }

  //! Counts the fills of the option record: bumped whenever the
  //! configuration is made, initialised, read or checked. A value worked out
  //! from the record is kept while the count stays the same (see
  //! OptionCached).
  static int generation() { return s_generation; }
  //! Refills the option record (options()) after a direct write of an
  //! option's value; the steps that change the options do it themselves.
  static void optionsChanged();

  uint optionCount() const { return m_options->count(); }
  uint obsoleteCount() const { return m_obsolete->count(); }
  uint disabledCount() const { return m_disabled->count(); }

protected:
  Config();
  ~Config();

private:
  // Whatever a changing step does to the options, the record is refilled
  // afterwards, on every way out of it.
  struct OptionsChange
  {
    ~OptionsChange() { optionsChanged(); }
  };

  //! Copies every option's value into the record options() returns.
  static void fillOptions();

  ConfigOption *lookupOrDie(const char *fileName, int num, const char *name) const;

  QList<ConfigOption> *m_options;
  QList<ConfigOption> *m_obsolete;
  QList<ConfigOption> *m_disabled;
  QDict<ConfigOption> *m_dict;
  QCString m_userComment;
  bool m_initialized;
  static Config *m_instance;
  static int s_generation;
};

// Report routines of the configuration code: straight to standard error,
// never gated and never into the warning log.
void config_err(const char *fmt, ...);
void config_warn(const char *fmt, ...);

QCString configStringRecode(const QCString &str, const char *fromEncoding, const char *toEncoding);
void substEnvVarsInString(QCString &s);
void substEnvVarsInStrList(QStrList &sl);
void cleanUpPaths(QStrList &str);

// Getters with the caller's source position.
#define Config_getString(val) Config::instance()->getString(__FILE__, __LINE__, val)
#define Config_getInt(val) Config::instance()->getInt(__FILE__, __LINE__, val)
#define Config_getList(val) Config::instance()->getList(__FILE__, __LINE__, val)
#define Config_getEnum(val) Config::instance()->getEnum(__FILE__, __LINE__, val)
#define Config_getBool(val) Config::instance()->getBool(__FILE__, __LINE__, val)

#endif
