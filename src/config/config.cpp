// The option registry: option kinds, registration, getters, environment
// substitution, typed conversion, the consistency check and the writers.
#include "config/config.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/escape.h"
#include "base/ftextstream.h"
#include "base/portable.h"
#include "base/version.h"
#include "config/configoptions.h"
#include "config/options.h"
#include "config/outputformats.h"

namespace fs = std::filesystem;

// Made by the first instance() call and null again after deleteInstance().
Config *Config::m_instance = nullptr;
// Goes up by one with each optionsChanged() call, so a differing count shows that the options were
// copied again since.
int Config::s_generation = 0;
// A typed copy of the registry's values. fillOptions() overwrites it, so a lasting change has to
// be made in the registry.
Options g_options;
// True while g_options mirrors a live registry, false once fillOptions() has reset it to a default
// Options.
bool g_optionsFilled = false;

void fillDefaultOptions() { Config::instance(); }

//----------------------------------------------------------------------------
// report routines

void config_err(const char *fmt, ...)
{
  // The arguments go straight to vfprintf, so their number and types must match the format;
  // nothing is added to the text, not even a line end.
  va_list args;
  va_start(args, fmt);
  vfprintf(stderr, fmt, args);
  va_end(args);
}

void config_warn(const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  vfprintf(stderr, fmt, args);
  va_end(args);
}

//----------------------------------------------------------------------------
// option kinds

ConfigOption::ConfigOption(OptionType t) : m_kind(t) { m_spaces.fill(' ', 40); }

ConfigOption::~ConfigOption() {}

// A section heading rather than a setting: it has a name and a text but no value.
ConfigInfo::ConfigInfo(const char *name, const char *doc) : ConfigOption(O_Info)
{
  m_name = name;
  m_doc = doc;
}

// TRUE makes the list keep deep copies of its strings, so callers can append the data of a
// temporary string.
ConfigList::ConfigList(const char *name, const char *doc) : ConfigOption(O_List), m_value(TRUE), m_widgetType(String)
{
  m_name = name;
  m_doc = doc;
}

// The value starts out equal to the default. m_valueRange holds the allowed values, which
// writeXML() lists.
ConfigEnum::ConfigEnum(const char *name, const char *doc, const char *defVal) : ConfigOption(O_Enum), m_valueRange(TRUE)
{
  m_name = name;
  m_doc = doc;
  m_value = defVal;
  m_defValue = defVal;
}

ConfigString::ConfigString(const char *name, const char *doc) : ConfigOption(O_String), m_widgetType(String)
{
  m_name = name;
  m_doc = doc;
}

// minVal and maxVal are both allowed values; convertStrToVal() refuses text outside them, but
// defVal is stored without a test.
ConfigInt::ConfigInt(const char *name, const char *doc, int minVal, int maxVal, int defVal)
    : ConfigOption(O_Int), m_value(defVal), m_defValue(defVal), m_minVal(minVal), m_maxVal(maxVal)
{
  m_name = name;
  m_doc = doc;
}

ConfigBool::ConfigBool(const char *name, const char *doc, bool defVal)
    : ConfigOption(O_Bool), m_value(defVal), m_defValue(defVal)
{
  m_name = name;
  m_doc = doc;
}

ConfigObsolete::ConfigObsolete(const char *name) : ConfigOption(O_Obsolete) { m_name = name; }

ConfigDisabled::ConfigDisabled(const char *name) : ConfigOption(O_Disabled) { m_name = name; }

//----------------------------------------------------------------------------
// registry

Config::Config()
{
  // Each option is owned by exactly one of the three lists, which delete their options with them.
  // The dictionary only points at the same objects for lookup by name and must not delete them
  // too.
  m_options = new QList<ConfigOption>;
  m_obsolete = new QList<ConfigOption>;
  m_disabled = new QList<ConfigOption>;
  m_dict = new QDict<ConfigOption>(257);
  m_options->setAutoDelete(TRUE);
  m_obsolete->setAutoDelete(TRUE);
  m_disabled->setAutoDelete(TRUE);
  // create() tests this flag, so it has to be cleared before the call.
  m_initialized = FALSE;
  create();
}

Config::~Config()
{
  delete m_options;
  delete m_obsolete;
  delete m_disabled;
  delete m_dict;
}

Config *Config::instance()
{
  // The registry is built on first use. m_instance must be set before fillOptions() runs, because
  // fillOptions() takes a null pointer to mean that there is no registry and resets g_options.
  if (m_instance == nullptr)
  {
    m_instance = new Config;
    fillOptions();
  }
  return m_instance;
}

void Config::optionsChanged()
{
  // The count is raised before the copy, so code that runs during the refill already sees the new
  // generation.
  s_generation++;
  fillOptions();
}

void Config::fillOptions()
{
  // Without a registry (after deleteInstance) the record holds no values
  // either; the next read makes a fresh registry.
  if (m_instance == nullptr)
  {
    g_options = Options();
    g_optionsFilled = false;
    return;
  }
  g_optionsFilled = true;
  const Config &c = *m_instance;
  Options &o = g_options;
// options.def is read with each entry turned into one assignment: an integer entry N becomes o.N =
// c.getInt(file, line, "N"). Headings, obsolete and disabled entries hold no value and expand to
// nothing. An entry whose kind differs from the registered option ends the program in the getter.
#define LUMENTA_INFO(key, ...)
#define LUMENTA_STRING(name, ...) o.name = c.getString(__FILE__, __LINE__, #name);
#define LUMENTA_LIST(name, ...) o.name = c.getList(__FILE__, __LINE__, #name);
#define LUMENTA_ENUM(name, ...) o.name = c.getEnum(__FILE__, __LINE__, #name);
#define LUMENTA_INT(name, ...) o.name = c.getInt(__FILE__, __LINE__, #name);
#define LUMENTA_BOOL(name, ...) o.name = c.getBool(__FILE__, __LINE__, #name);
#define LUMENTA_PLATFORM_BOOL(name, ...) o.name = c.getBool(__FILE__, __LINE__, #name);
#define LUMENTA_OBSOLETE(name)
#define LUMENTA_DISABLED(name)
#include "config/options.def"
}

void Config::deleteInstance()
{
  // Declared first so that it is destroyed last, at the end of the function, when m_instance is
  // already null.
  OptionsChange change;
  delete m_instance;
  m_instance = nullptr;
}

void Config::create()
{
  OptionsChange change;
  // Keeps a second call from registering all options again, which would put each of them twice
  // into the lists and the dictionary.
  if (m_initialized) return;
  m_initialized = TRUE;
  addConfigOptions(this);
}

ConfigInfo *Config::addInfo(const char *name, const char *doc)
{
  // A heading goes into the ordered list only, not into the dictionary, so a lookup by name cannot
  // find it. Its place in the list decides which options follow it in the written files.
  ConfigInfo *result = new ConfigInfo(name, doc);
  m_options->append(result);
  return result;
}

ConfigString *Config::addString(const char *name, const char *doc)
{
  // The registry owns the new option; the returned pointer is for setting further properties and
  // must not be deleted. Registration order is also the order in which the options are written
  // out.
  ConfigString *result = new ConfigString(name, doc);
  m_options->append(result);
  m_dict->insert(name, result);
  return result;
}

ConfigEnum *Config::addEnum(const char *name, const char *doc, const char *defVal)
{
  ConfigEnum *result = new ConfigEnum(name, doc, defVal);
  m_options->append(result);
  m_dict->insert(name, result);
  return result;
}

ConfigList *Config::addList(const char *name, const char *doc)
{
  // The list starts empty here; options that need default items get them from the caller or later
  // in check().
  ConfigList *result = new ConfigList(name, doc);
  m_options->append(result);
  m_dict->insert(name, result);
  return result;
}

ConfigInt *Config::addInt(const char *name, const char *doc, int minVal, int maxVal, int defVal)
{
  ConfigInt *result = new ConfigInt(name, doc, minVal, maxVal, defVal);
  m_options->append(result);
  m_dict->insert(name, result);
  return result;
}

ConfigBool *Config::addBool(const char *name, const char *doc, bool defVal)
{
  ConfigBool *result = new ConfigBool(name, doc, defVal);
  m_options->append(result);
  m_dict->insert(name, result);
  return result;
}

ConfigOption *Config::addObsolete(const char *name)
{
  // Obsolete options are kept out of m_options, so the passes that initialise, expand, convert and
  // write the template skip them. The dictionary still knows the name, but the typed getters
  // refuse it because its kind is O_Obsolete.
  ConfigObsolete *result = new ConfigObsolete(name);
  m_obsolete->append(result);
  m_dict->insert(name, result);
  return result;
}

ConfigOption *Config::addDisabled(const char *name)
{
  // As with obsolete options, the name is known to the dictionary while the passes over m_options
  // do not reach it.
  ConfigDisabled *result = new ConfigDisabled(name);
  m_disabled->append(result);
  m_dict->insert(name, result);
  return result;
}

void Config::init()
{
  OptionsChange change;
  QListIterator<ConfigOption> it(*m_options);
  ConfigOption *option;
  // All options are initialised in a first pass; the dependencies are checked in a second one over
  // the same iterator, which toFirst() rewinds.
  for (; (option = it.current()); ++it) option->init();

  for (it.toFirst(); (option = it.current()); ++it)
  {
    QCString depName = option->dependsOn();
    if (depName.isEmpty()) continue;
    // A dependency on a name that is not registered is an error in the option table, not in the
    // user's settings, so it ends the program.
    if (get(depName) == nullptr)
    {
      config_err("Warning: Config option '%s' has invalid depends relation on unknown option '%s'\n",
                 option->name().data(), depName.data());
      exit(1);
    }
  }
}

ConfigOption *Config::lookupOrDie(const char *fileName, int num, const char *name) const
{
  // An unknown name ends the program, so the callers can use the result without testing it. The
  // file and line in the message are those of the code that asked.
  ConfigOption *opt = m_dict->find(name);
  if (opt == nullptr)
  {
    config_err("%s<%d>: Internal error: Requested unknown option %s!\n", fileName, num, name);
    exit(1);
  }
  return opt;
}

// One checked getter per kind; the message names the kind asked for.
#define CONFIG_GETTER(Ret, Func, Kind, Class, What)                                                                    \
  Ret &Config::Func(const char *fileName, int num, const char *name) const                                             \
  {                                                                                                                    \
    ConfigOption *opt = lookupOrDie(fileName, num, name);                                                              \
    if (opt->kind() != ConfigOption::Kind)                                                                             \
    {                                                                                                                  \
      config_err("%s<%d>: Internal error: Requested option %s not of " What " type!\n", fileName, num, name);          \
      exit(1);                                                                                                         \
    }                                                                                                                  \
    return *static_cast<Class *>(opt)->valueRef();                                                                     \
  }

// Each getter returns a reference to the value stored in the option, not a copy: an assignment
// through it changes the registry, which check() relies on. The kind is compared before the cast,
// because a cast to the wrong class would read another type's memory.
CONFIG_GETTER(QCString, getString, O_String, ConfigString, "string")
CONFIG_GETTER(QStrList, getList, O_List, ConfigList, "list")
CONFIG_GETTER(QCString, getEnum, O_Enum, ConfigEnum, "enum")
CONFIG_GETTER(int, getInt, O_Int, ConfigInt, "integer")
CONFIG_GETTER(bool, getBool, O_Bool, ConfigBool, "boolean")

#undef CONFIG_GETTER

//----------------------------------------------------------------------------
// character sets

QCString configStringRecode(const QCString &str, const char *fromEncoding, const char *toEncoding)
{
  // A missing or empty encoding name, or the same name twice, means there is nothing to convert.
  // The names are compared as plain text, so two spellings of one encoding still go through iconv.
  if (fromEncoding == nullptr || toEncoding == nullptr || *fromEncoding == '\0' || *toEncoding == '\0' ||
      qstrcmp(fromEncoding, toEncoding) == 0)
  {
    return str;
  }
  // The target encoding comes first, as in iconv_open; swapping the two would convert the wrong
  // way round.
  void *cd = portable_iconv_open(toEncoding, fromEncoding);
  if (cd == (void *)(-1))
  {
    fprintf(stderr, "Error: unsupported character conversion: '%s'->'%s'\n", fromEncoding, toEncoding);
    exit(1);
  }
  size_t iLeft = str.length();
  // iconv is called once, with no retry on a full buffer, so there is room for four output bytes
  // per input byte: 10 bytes get 41. The extra byte keeps the buffer from being empty for an empty
  // string.
  size_t oSize = iLeft * 4 + 1;
  std::vector<char> output(oSize);
  char *srcPtr = const_cast<char *>(str.data() ? str.data() : "");
  char *dstPtr = output.data();
  size_t oLeft = oSize;
  // iconv moves both pointers forward and lowers both counts, so oLeft ends up as the unused space
  // and oSize - oLeft as the number of bytes written.
  if (portable_iconv(cd, &srcPtr, &iLeft, &dstPtr, &oLeft) == (size_t)(-1))
  {
    fprintf(stderr, "Error: failed to translate characters from %s to %s: %s\n", fromEncoding, toEncoding,
            strerror(errno));
    exit(1);
  }
  portable_iconv_close(cd);
  return QCString(output.data(), static_cast<uint>(oSize - oLeft));
}

//----------------------------------------------------------------------------
// environment substitution

namespace
{

bool isEnvNameChar(char c)
{
  // Round brackets are not name characters, so a name such as "A(B)" needs a matcher of its own,
  // matchBracketedRef().
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}

// Length of a run of name characters at p.
size_t nameRun(const std::string &s, size_t p)
{
  // Stops at the end of the string; a start at or past the end gives 0.
  size_t e = p;
  while (e < s.size() && isEnvNameChar(s[e])) e++;
  return e - p;
}

// Length of "$(NAME)" at i, or 0.
size_t matchPlainRef(const std::string &s, size_t i)
{
  // compare() clips at the end of the string, so a lone "$" as last character simply does not
  // match.
  if (s.compare(i, 2, "$(") != 0) return 0;
  size_t n = nameRun(s, i + 2);
  // An empty name "$()" is no reference, nor is one whose bracket is not closed.
  if (n == 0 || i + 2 + n >= s.size() || s[i + 2 + n] != ')') return 0;
  // The three extra characters are "$(" and ")": "$(HOME)" has a name of 4 and a length of 7.
  return n + 3;
}

// Length of "$(NAME(NAME))" at i, or 0.
size_t matchBracketedRef(const std::string &s, size_t i)
{
  if (s.compare(i, 2, "$(") != 0) return 0;
  // For "$(ProgramFiles(x86))" p goes from 2 to 14 after the first name, to 15 after the bracket
  // and to 18 after "x86"; with "))" the length is 20.
  size_t p = i + 2;
  size_t n = nameRun(s, p);
  if (n == 0) return 0;
  p += n;
  if (p >= s.size() || s[p] != '(') return 0;
  p++;
  n = nameRun(s, p);
  if (n == 0) return 0;
  p += n;
  if (s.compare(p, 2, "))") != 0) return 0;
  return p + 2 - i;
}

bool findRef(const std::string &s, size_t from, size_t (*matcher)(const std::string &, size_t), size_t &pos,
             size_t &len)
{
  // A "$" that starts no reference is passed over and the search goes on behind it. pos and len
  // are set only when the result is true.
  for (size_t i = s.find('$', from); i != std::string::npos; i = s.find('$', i + 1))
  {
    size_t l = matcher(s, i);
    if (l > 0)
    {
      pos = i;
      len = l;
      return true;
    }
  }
  return false;
}

std::string stripWS(const std::string &s)
{
  const char *ws = " \t\n\v\f\r";
  size_t b = s.find_first_not_of(ws);
  // Text of nothing but white space becomes empty; without this test the substr() below would
  // start at npos and throw.
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

// `chain` holds the names being expanded around this call: a name that
// refers back to itself is left as written instead of recursing forever.
std::string substEnv(const std::string &in, std::vector<std::string> &chain)
{
  std::string s = in;
  if (s.empty()) return s;
  size_t p = 0;
  size_t i = 0, l = 0;
  // The bracketed form is looked for only when no plain reference is left from p on. Both searches
  // start at p, so text that has been put in is not scanned a second time.
  while (findRef(s, p, matchPlainRef, i, l) || findRef(s, p, matchBracketedRef, i, l))
  {
    // Drops "$(" in front and one ")" behind. For the bracketed form this leaves the inner pair in
    // the name: length 20 gives the 17 characters "ProgramFiles(x86)".
    std::string name = s.substr(i + 2, l - 3);
    bool inChain = false;
    for (const std::string &c : chain) inChain = inChain || c == name;
    // With A set to "$(B)" and B to "$(A)", expanding "$(A)" reaches "$(A)" again two levels down.
    // It stays as written there, and p moves past it so that the loop ends.
    if (inChain)
    {
      p = i + l;
      continue;
    }
    const char *value = portable_getenv(name.c_str());
    chain.push_back(name);
    // The value is expanded and trimmed before it goes in; an unset variable counts as empty, so
    // its reference disappears.
    std::string repl = substEnv(value ? value : "", chain);
    // Only the names around the current call may stay in the chain. Without the pop, the second
    // half of "$(A)$(A)" would be taken for a cycle.
    chain.pop_back();
    s.replace(i, l, repl);
    // p skips the length of the replacement, not of the reference, since the string may have grown
    // or shrunk.
    p = i + repl.size();
  }
  // Trimming happens at each level, so a value " x " goes into the surrounding text as "x".
  return stripWS(s);
}

// Splits an expanded unquoted list item into its words.
std::vector<std::string> splitWords(const std::string &s)
{
  // A line such as a b "c d" gives the three words a, b and c d. Quotes group text with blanks and
  // are not part of the word.
  std::vector<std::string> words;
  size_t i = 0, n = s.size();
  while (i < n)
  {
    while (i < n && (s[i] == ' ' || s[i] == '\t')) i++;
    if (i >= n) break;
    size_t p = i;
    while (i < n && s[i] != ' ' && s[i] != '\t' && s[i] != '"') i++;
    if (i < n && s[i] == '"')
    {
      // what stands before the opening quote is dropped
      size_t start = ++i;
      while (i < n && s[i] != '"')
      {
        // An escaped character cannot end the word, so \" does not count as the closing quote. The
        // backslash itself stays in the word.
        if (s[i] == '\\' && i + 1 < n) i++;
        i++;
      }
      // Without a closing quote the word runs to the end of the text. Two quotes side by side give
      // an empty word, which is kept.
      words.push_back(s.substr(start, (i < n ? i : n) - start));
      if (i < n) i++; // the closing quote
    }
    else
    {
      words.push_back(s.substr(p, i - p));
    }
  }
  return words;
}

} // namespace

void substEnvVarsInString(QCString &s)
{
  // Leaves early so that a string without data is never handed to std::string.
  if (s.isEmpty()) return;
  std::vector<std::string> chain;
  s = substEnv(s.data(), chain).c_str();
}

void substEnvVarsInStrList(QStrList &sl)
{
  std::vector<std::string> result;
  for (const char *item = sl.first(); item; item = sl.next())
  {
    std::string text = item;
    // An item holding a blank or tab counts as quoted: its expansion stays one item, even an empty
    // one. Any other item is split, so "$(DIRS)" with the value "a b" becomes two items, and one
    // that expands to nothing is dropped.
    bool wasQuoted = text.find_first_of(" \t") != std::string::npos;
    std::vector<std::string> chain;
    std::string expanded = substEnv(text, chain);
    if (wasQuoted)
    {
      result.push_back(expanded);
    }
    else if (!expanded.empty())
    {
      for (const std::string &w : splitWords(expanded)) result.push_back(w);
    }
  }
  // The results are gathered aside first, because first() and next() walk the list with its own
  // cursor, which must not be disturbed by changes on the way.
  sl.clear();
  for (const std::string &r : result) sl.append(r.c_str());
}

void ConfigString::substEnvVars() { substEnvVarsInString(m_value); }

void ConfigEnum::substEnvVars() { substEnvVarsInString(m_value); }

// Numbers are expanded in their text form; m_value changes only when convertStrToVal() reads that
// text.
void ConfigInt::substEnvVars() { substEnvVarsInString(m_valueString); }

void ConfigBool::substEnvVars() { substEnvVarsInString(m_valueString); }

void ConfigList::substEnvVars() { substEnvVarsInStrList(m_value); }

void Config::substituteEnvironmentVars()
{
  OptionsChange change;
  QListIterator<ConfigOption> it(*m_options);
  ConfigOption *option;
  // Has to run before convertStrToVal(): a number or boolean given as "$(NAME)" could not be
  // parsed while the reference is still in its text.
  for (; (option = it.current()); ++it) option->substEnvVars();
}

//----------------------------------------------------------------------------
// typed conversion

void ConfigInt::convertStrToVal()
{
  // No text means the option was not given, so the value stays as it is.
  if (m_valueString.isEmpty()) return;
  bool ok = FALSE;
  int val = m_valueString.toInt(&ok);
  // Both limits are included. On failure m_value is left untouched, and that number is the one the
  // message names.
  if (!ok || val < m_minVal || val > m_maxVal)
  {
    config_warn("Warning: argument `%s' for option %s is not a valid number in the range [%d..%d]!\n"
                "Using the default: %d!\n",
                m_valueString.data(), m_name.data(), m_minVal, m_maxVal, m_value);
    return;
  }
  m_value = val;
}

void ConfigBool::convertStrToVal()
{
  // Blanks around the word and its case do not matter: " Yes " is read as yes. Text that matches
  // neither group leaves the value alone.
  QCString val = m_valueString.stripWhiteSpace().lower();
  if (val.isEmpty()) return;
  if (val == "yes" || val == "true" || val == "1" || val == "all")
  {
    m_value = TRUE;
  }
  else if (val == "no" || val == "false" || val == "0" || val == "none")
  {
    m_value = FALSE;
  }
  else
  {
    config_warn("Warning: argument `%s' for option %s is not a valid boolean value\n"
                "Using the default: %s!\n",
                m_valueString.data(), m_name.data(), m_value ? "YES" : "NO");
  }
}

void Config::convertStrToVal()
{
  OptionsChange change;
  QListIterator<ConfigOption> it(*m_options);
  ConfigOption *option;
  // Works option by option, so one bad value is reported and the rest are still converted.
  for (; (option = it.current()); ++it) option->convertStrToVal();
}

//----------------------------------------------------------------------------
// paths

namespace
{

bool pathExists(const char *name)
{
  // The error_code form keeps a path that cannot be examined from throwing; it then counts as
  // absent. A null or empty name is absent too.
  std::error_code ec;
  return name && *name && fs::exists(fs::path(name), ec);
}

bool isDirectory(const char *name)
{
  std::error_code ec;
  return name && *name && fs::is_directory(fs::path(name), ec);
}

bool isRegularFile(const std::string &name)
{
  std::error_code ec;
  return !name.empty() && fs::is_regular_file(fs::path(name), ec);
}

std::string absolutePath(const std::string &name)
{
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(name), ec);
  // Normalising works on the text alone: "/a/b/../c/" becomes "/a/c/" without following links. The
  // slash at the end is then removed, except for the root "/", which would otherwise become empty.
  std::string s = p.lexically_normal().string();
  if (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string absoluteDirOf(const std::string &file)
{
  // The name is made absolute before its parent is taken, because a bare file name like "dot" has
  // an empty parent.
  return absolutePath(fs::path(absolutePath(file)).parent_path().string());
}

QCString currentDirPath()
{
  std::error_code ec;
  std::string cwd = fs::current_path(ec).string();
  return QCString(cwd.c_str());
}

} // namespace

void cleanUpPaths(QStrList &str)
{
  std::vector<std::string> items;
  for (const char *item = str.first(); item; item = str.next())
  {
    std::string path = item;
    for (char &c : path)
    {
      // Backslashes are turned first, since the tests below look for "/" only. This change stays
      // even when the item is otherwise kept as typed.
      if (c == '\\') c = '/';
    }
    // A path is absolute when it starts with "/" or has a drive letter, as in "C:/"; the size test
    // rejects a bare "C:".
    bool absolute = !path.empty() && (path[0] == '/' || (path.size() >= 3 && path[1] == ':'));
    // An absolute path that already ends in "/" needs no work. One that names no existing
    // directory is kept, so a prefix that is not on this machine survives.
    if (!(absolute && path.back() == '/') && isDirectory(path.c_str()))
    {
      path = absolutePath(path);
      // absolutePath() removes the final slash, so it is put back here: with /work as current
      // directory, "src" becomes "/work/src/". The root already ends in one and does not get a
      // second.
      if (path.empty() || path.back() != '/') path += '/';
    }
    items.push_back(path);
  }
  str.clear();
  for (const std::string &s : items) str.append(s.c_str());
}

//----------------------------------------------------------------------------
// consistency check

namespace
{

// "name[ \t]*=" or "name{digits}[ \t]*=" at the start of the text.
bool isAliasFormat(const char *s)
{
  const char *p = s;
  // A name starts with a letter or underscore and may go on with digits, so "note=x" and "ref{2}
  // =x" pass while "2x=y" fails. None of the loops below accepts the terminating zero, so they
  // stop at the end of the text.
  auto isStart = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  auto isWord = [&](char c) { return isStart(c) || (c >= '0' && c <= '9'); };
  if (!p || !isStart(*p)) return false;
  while (isWord(*p)) p++;
  if (*p == '{')
  {
    p++;
    while (*p >= '0' && *p <= '9') p++;
    if (*p != '}') return false;
    p++;
  }
  while (*p == ' ' || *p == '\t') p++;
  return *p == '=';
}

void checkFileOption(const char *optName, const char *message)
{
  QCString &name = Config_getString(optName);
  // An empty option means no file was asked for and passes. A name that is given but not found
  // ends the program; message must hold one %s for it.
  if (!name.isEmpty() && !pathExists(name.data()))
  {
    config_err(message, name.data());
    exit(1);
  }
}

void fillIfEmpty(QStrList &list, const char *const *values)
{
  // A list the user has filled is never added to. values must end with a null pointer, which stops
  // the loop.
  if (!list.isEmpty()) return;
  for (const char *const *v = values; *v; v++) list.append(*v);
}

void stripOrDefault(QCString &value, const char *def)
{
  // The value is trimmed in place, so a value of blanks alone also gets the default.
  value = value.stripWhiteSpace();
  if (value.isEmpty()) value = def;
}

// A tool directory ends in "/"; an unusable one becomes empty.
void checkToolPath(QCString &value, const char *tool, bool acceptProgram, const char *message)
{
  // Empty means no tool directory was configured, which needs no message.
  if (value.isEmpty()) return;
  std::string v = value.data();
  // With acceptProgram the value may name the program itself, and its directory is kept. The file
  // name is not compared with tool.
  if (acceptProgram && isRegularFile(v))
  {
    value = (absoluteDirOf(v) + "/").c_str();
    return;
  }
  // Otherwise the value is taken as a directory: "/usr/bin" with the tool "dot" is kept as
  // "/usr/bin/" if the program is found there.
  std::string candidate = v + "/" + tool + portable_commandExtension();
  if (isRegularFile(candidate))
  {
    value = (absoluteDirOf(candidate) + "/").c_str();
    return;
  }
  // The message has to come before the value is emptied, as it prints it.
  config_err(message, value.data());
  value.resize(0);
}

const char *const k_defaultFilePatterns[] = {
    "*.c",   "*.cc",  "*.cxx", "*.cpp", "*.c++", "*.java", "*.ii",   "*.ixx", "*.ipp",  "*.i++",      "*.inl", "*.h",
    "*.hh",  "*.hxx", "*.hpp", "*.h++", "*.idl", "*.odl",  "*.cs",   "*.php", "*.php3", "*.inc",      "*.m",   "*.mm",
    "*.lum", "*.py",  "*.f90", "*.f",   "*.for", "*.vhd",  "*.vhdl", "*.tcl", "*.md",   "*.markdown", nullptr};

// The capital forms of common patterns. check() adds them only where the file system tells "*.C"
// from "*.c".
const char *const k_caseSensitivePatterns[] = {
    "*.C", "*.CC", "*.C++", "*.II",  "*.I++", "*.H",   "*.HH",   "*.H++", "*.CS", "*.PHP",      "*.PHP3",
    "*.M", "*.MM", "*.PY",  "*.F90", "*.F",   "*.VHD", "*.VHDL", "*.TCL", "*.MD", "*.MARKDOWN", nullptr};

const char *const k_abbreviateBrief[] = {"The $name class",
                                         "The $name widget",
                                         "The $name file",
                                         "is",
                                         "provides",
                                         "specifies",
                                         "contains",
                                         "represents",
                                         "a",
                                         "an",
                                         "the",
                                         nullptr};

// Lower case only, because check() lowers the user's value before it compares.
const char *const k_paperTypes[] = {"a4", "a4wide", "letter", "legal", "executive", nullptr};

// The namespace the check falls back to when QHP_NAMESPACE is empty.
const char *const k_fallbackQhpNamespace = "org.lumenta.doc";

bool inList(const QCString &v, const char *const *values)
{
  for (const char *const *p = values; *p; p++)
  {
    // Compares whole strings with regard to case, so callers have to normalise the value first.
    if (v == *p) return true;
  }
  return false;
}

} // namespace

void Config::check()
{
  OptionsChange change;
  // 1. warning format
  QCString &warnFormat = Config_getString("WARN_FORMAT");
  // A format of blanks alone is replaced. One that lacks a tag is only reported and used as it
  // stands.
  if (warnFormat.stripWhiteSpace().isEmpty())
  {
    warnFormat = "$file:$line $text";
  }
  else
  {
    if (warnFormat.find("$file") == -1) config_err("Warning: warning format does not contain a $file tag!\n");
    if (warnFormat.find("$line") == -1) config_err("Warning: warning format does not contain a $line tag!\n");
    if (warnFormat.find("$text") == -1) config_err("Warning: warning format does not contain a $text tag!\n");
  }

  // 2.-5. simple fallbacks
  QCString &manExtension = Config_getString("MAN_EXTENSION");
  if (manExtension.isEmpty()) manExtension = ".3";

  QCString &paperType = Config_getEnum("PAPER_TYPE");
  // "A4 " and "a4" mean the same after this. An unknown type is reported below but not replaced.
  paperType = paperType.lower().stripWhiteSpace();
  if (paperType.isEmpty()) paperType = "a4";
  if (!inList(paperType, k_paperTypes)) config_err("Error: Unknown page type specified\n");

  stripOrDefault(Config_getEnum("OUTPUT_LANGUAGE"), "English");
  stripOrDefault(Config_getString("HTML_FILE_EXTENSION"), ".html");

  // 6.-7. path stripping
  QStrList &stripFromPath = Config_getList("STRIP_FROM_PATH");
  // With no prefix given, the current directory is used. STRIP_FROM_INC_PATH below has no such
  // fallback and stays empty.
  if (stripFromPath.isEmpty())
  {
    stripFromPath.append((currentDirPath() + "/").data());
  }
  else
  {
    cleanUpPaths(stripFromPath);
  }
  cleanUpPaths(Config_getList("STRIP_FROM_INC_PATH"));

  // 8.-11. files that must exist
  checkFileOption("HTML_HEADER", "Error: tag HTML_HEADER: header file `%s' does not exist\n");
  checkFileOption("HTML_FOOTER", "Error: tag HTML_FOOTER: footer file `%s' does not exist\n");
  // The code file is looked at only while MathJax is on, so a wrong name in an unused option does
  // not end the run.
  if (Config_getBool("USE_MATHJAX"))
  {
    checkFileOption("MATHJAX_CODEFILE", "Error: tag MATHJAX_CODEFILE file `%s' does not exist\n");
  }
  checkFileOption("LATEX_HEADER", "Error: tag LATEX_HEADER: header file `%s' does not exist\n");

  // 12. include path
  QStrList &includePath = Config_getList("INCLUDE_PATH");
  for (const char *s = includePath.first(); s; s = includePath.next())
  {
    // A missing include directory is only a warning and stays in the list, unlike the header and
    // footer files above.
    if (!pathExists(s)) config_err("Warning: tag INCLUDE_PATH: include path `%s' does not exist\n", s);
  }

  // 13. aliases
  QStrList &aliasList = Config_getList("ALIASES");
  for (const char *s = aliasList.first(); s; s = aliasList.next())
  {
    QCString alias = QCString(s).stripWhiteSpace();
    // A malformed alias is reported but not removed. The trimmed text is used for the test and the
    // message; the list keeps its item unchanged.
    if (!isAliasFormat(alias.data()))
    {
      config_err("Error: Illegal alias format `%s'. Use \"name=value\" or \"name{n}=value\", "
                 "where n is the number of arguments\n",
                 alias.data());
    }
  }

  // 14.-16. combinations that do not work together
  bool &generateTreeView = Config_getBool("GENERATE_TREEVIEW");
  bool &searchEngine = Config_getBool("SEARCHENGINE");
  // A plain copy is enough here because HTML help wins each conflict and is not changed; the two
  // options above are references so that they can be switched off in the registry.
  bool generateHtmlHelp = Config_getBool("GENERATE_HTMLHELP");
  if (generateTreeView && generateHtmlHelp)
  {
    config_err("Error: When enabling GENERATE_HTMLHELP the tree view (GENERATE_TREEVIEW) should be "
               "disabled. I'll do it for you.\n");
    generateTreeView = FALSE;
  }
  if (searchEngine && generateHtmlHelp)
  {
    config_err("Error: When enabling GENERATE_HTMLHELP the search engine (SEARCHENGINE) should be "
               "disabled. I'll do it for you.\n");
    searchEngine = FALSE;
  }
  bool &separateMemberPages = Config_getBool("SEPARATE_MEMBER_PAGES");
  // Grouped classes shown inline win over separate member pages.
  if (separateMemberPages && Config_getBool("INLINE_GROUPED_CLASSES"))
  {
    config_err("Error: When enabling INLINE_GROUPED_CLASSES the SEPARATE_MEMBER_PAGES option should "
               "be disabled. I'll do it for you.\n");
    separateMemberPages = FALSE;
  }

  // 17.-20. dot and mscgen
  stripOrDefault(Config_getEnum("DOT_IMAGE_FORMAT"), "png");
  QCString &dotFontName = Config_getString("DOT_FONTNAME");
  if (dotFontName == "FreeSans" || dotFontName == "FreeSans.ttf")
  {
    config_err("Warning: lumenta no longer ships with the FreeSans font.\n"
               "You may want to clear or change DOT_FONTPATH.\n"
               "Otherwise you run the risk that the wrong font is being used for dot generated "
               "graphs.\n");
  }
  // DOT_PATH may name the program or its directory, MSCGEN_PATH only a directory.
  checkToolPath(Config_getString("DOT_PATH"), "dot", true, "Warning: the dot tool could not be found at %s\n");
  checkToolPath(Config_getString("MSCGEN_PATH"), "mscgen", false,
                "Warning: the mscgen tool could not be found at %s\n");

  // 21.-23. input
  QStrList &inputSources = Config_getList("INPUT");
  // Without INPUT the current directory is read. Sources that do not exist are reported and left
  // in the list.
  if (inputSources.isEmpty())
  {
    inputSources.append(currentDirPath().data());
  }
  else
  {
    for (const char *s = inputSources.first(); s; s = inputSources.next())
    {
      if (!pathExists(s)) config_err("Warning: tag INPUT: input source `%s' does not exist\n", s);
    }
  }
  QStrList &filePatterns = Config_getList("FILE_PATTERNS");
  // One test covers both sets of patterns: after the first fill the list is no longer empty, so a
  // second emptiness test would leave the capital forms out.
  if (filePatterns.isEmpty())
  {
    fillIfEmpty(filePatterns, k_defaultFilePatterns);
    if (portable_fileSystemIsCaseSensitive())
    {
      for (const char *const *v = k_caseSensitivePatterns; *v; v++) filePatterns.append(*v);
    }
  }
  QStrList &examplePatterns = Config_getList("EXAMPLE_PATTERNS");
  if (examplePatterns.isEmpty()) examplePatterns.append("*");

  // 24.-25. output formats
  bool anyFormat = false;
  // The formats come from the k_outputFormats table, so each generateOption named there must be a
  // registered boolean, or the getter ends the program.
  for (size_t i = 0; i < k_outputFormatCount; i++)
    anyFormat = anyFormat || Config_getBool(k_outputFormats[i].generateOption);
  // A tag file alone counts as output, so a run that writes only that gives no warning.
  if (!anyFormat && Config_getString("GENERATE_TAGFILE").isEmpty())
  {
    config_err("Warning: No output formats selected! Set at least one of the main GENERATE_* options to YES.\n");
  }
  if (!Config_getBool("GENERATE_HTML") && Config_getBool("GENERATE_HTMLHELP"))
  {
    config_err("Warning: GENERATE_HTMLHELP=YES requires GENERATE_HTML=YES.\n");
  }

  // 26. Qt help project
  if (Config_getBool("GENERATE_QHP"))
  {
    QCString &qhpNamespace = Config_getString("QHP_NAMESPACE");
    // Both Qt help settings are repaired on the spot, after a message, so the run goes on with
    // usable values.
    if (qhpNamespace.isEmpty())
    {
      config_err("Error: GENERATE_QHP=YES requires QHP_NAMESPACE to be set. Using '%s' as default!.\n",
                 k_fallbackQhpNamespace);
      qhpNamespace = k_fallbackQhpNamespace;
    }
    QCString &qhpVirtualFolder = Config_getString("QHP_VIRTUAL_FOLDER");
    if (qhpVirtualFolder.isEmpty())
    {
      config_err("Error: GENERATE_QHP=YES requires QHP_VIRTUAL_FOLDER to be set. Using 'doc' as default!\n");
      qhpVirtualFolder = "doc";
    }
  }

  // 27.-31. silent corrections
  bool &inlineInfo = Config_getBool("INLINE_INFO");
  if (Config_getBool("OPTIMIZE_OUTPUT_JAVA") && inlineInfo) inlineInfo = FALSE;

  int &depth = Config_getInt("MAX_DOT_GRAPH_DEPTH");
  // Zero is replaced by 1000, so code that reads the depth after check() does not meet it.
  if (depth == 0) depth = 1000;

  int &hue = Config_getInt("HTML_COLORSTYLE_HUE");
  // The hue is an angle and wraps round: 360 becomes 0 and 370 becomes 10. Negative values go to 0
  // instead of wrapping.
  if (hue < 0)
    hue = 0;
  else if (hue >= 360)
    hue = hue % 360;

  int &sat = Config_getInt("HTML_COLORSTYLE_SAT");
  // Saturation has no wrap-round and is held within 0 to 255, so 300 becomes 255.
  if (sat < 0)
    sat = 0;
  else if (sat > 255)
    sat = 255;

  int &gamma = Config_getInt("HTML_COLORSTYLE_GAMMA");
  // Gamma is held within 40 to 240 in the same way, so 0 becomes 40.
  if (gamma < 40)
    gamma = 40;
  else if (gamma > 240)
    gamma = 240;

  // 32. MathJax format
  QCString &mathJaxFormat = Config_getEnum("MATHJAX_FORMAT");
  // An empty value passes without a message and stays empty. The names are compared with regard to
  // case.
  if (!mathJaxFormat.isEmpty() && mathJaxFormat != "HTML-CSS" && mathJaxFormat != "NativeMML" && mathJaxFormat != "SVG")
  {
    config_err("Error: Unsupported value for MATHJAX_FORMAT: Should be one of HTML-CSS, NativeMML, or SVG\n");
    mathJaxFormat = "HTML-CSS";
  }

  // 33. abbreviations
  fillIfEmpty(Config_getList("ABBREVIATE_BRIEF"), k_abbreviateBrief);

  // 34. VHDL assumes a fixed set of settings
  if (Config_getBool("OPTIMIZE_OUTPUT_VHDL"))
  {
    bool &inlineInheritedMember = Config_getBool("INLINE_INHERITED_MEMB");
    bool &inheritDocs = Config_getBool("INHERIT_DOCS");
    bool &hideScopeNames = Config_getBool("HIDE_SCOPE_NAMES");
    bool &extractPrivate = Config_getBool("EXTRACT_PRIVATE");
    bool &enablePreprocessing = Config_getBool("ENABLE_PREPROCESSING");
    bool &extractPackage = Config_getBool("EXTRACT_PACKAGE");
    if (inlineInheritedMember || inheritDocs || !hideScopeNames || !extractPrivate || !extractPackage)
    {
      config_err("Warning: enabling OPTIMIZE_OUTPUT_VHDL assumes the following settings:\n%s%s%s%s%s%s",
                 inlineInheritedMember ? "  INLINE_INHERITED_MEMB  = NO (was YES)\n" : "",
                 inheritDocs ? "  INHERIT_DOCS           = NO (was YES)\n" : "",
                 !hideScopeNames ? "  HIDE_SCOPE_NAMES       = YES (was NO)\n" : "",
                 !extractPrivate ? "  EXTRACT_PRIVATE        = YES (was NO)\n" : "",
                 enablePreprocessing ? "  ENABLE_PREPROCESSING   = NO (was YES)\n" : "",
                 !extractPackage ? "  EXTRACT_PACKAGE        = YES (was NO)\n" : "");
      // The assignments must follow the message, which tests the old values to tell which lines to
      // print.
      inlineInheritedMember = FALSE;
      inheritDocs = FALSE;
      hideScopeNames = TRUE;
      extractPrivate = TRUE;
      enablePreprocessing = FALSE;
      extractPackage = TRUE;
    }
  }
}

//----------------------------------------------------------------------------
// template writer

QCString ConfigOption::convertToComment(const QCString &s, const QCString &u)
{
  QCString result;
  if (!s.isEmpty())
  {
    QCString tmp = s.stripWhiteSpace();
    const char *p = tmp.data() ? tmp.data() : "";
    // Each line of the text gets "#" and, unless it is empty, a blank: "a", an empty line and "b"
    // become "# a", "#" and "# b". p already points at the next character when a line end is
    // handled, which is how an empty line is noticed.
    result += "#";
    if (*p && *p != '\n') result += " ";
    char c;
    while ((c = *p++))
    {
      if (c == '\n')
      {
        result += "\n#";
        if (*p && *p != '\n') result += " ";
      }
      else
      {
        result += c;
      }
    }
    result += "\n";
  }
  if (!u.isEmpty())
  {
    if (!result.isEmpty()) result += "\n";
    // The user's comment is added as it is, without marks of its own, so it must already be in
    // comment form.
    result += u;
  }
  return result;
}

void ConfigOption::writeBoolValue(FTextStream &t, bool v) { t << " " << (v ? "YES" : "NO"); }

void ConfigOption::writeIntValue(FTextStream &t, int i) { t << " " << i; }

void ConfigOption::writeStringValue(FTextStream &t, const QCString &s)
{
  // Values are held in UTF-8 and written in the option's own encoding.
  QCString se = configStringRecode(s, "UTF-8", m_encoding);
  // Nothing is written for an empty value, not even the blank, so the line ends at "=".
  if (se.isEmpty()) return;
  t << " ";
  const char *p = se.data();
  bool needsQuotes = false;
  for (const char *q = p; *q; q++)
  {
    char c = *q;
    // Each of these characters would end or change an unquoted value when the file is read, so one
    // of them is enough to quote the whole value.
    if (c == ' ' || c == '\n' || c == '\t' || c == '"' || c == '#') needsQuotes = true;
  }
  if (!needsQuotes)
  {
    t << se;
    return;
  }
  t << "\"";
  char last = 0;
  for (; *p; p++)
  {
    char c = *p;
    // A single blank at the very end forces the quotes but is not written: "abc " comes out as abc
    // in quotes.
    if (c == ' ' && p[1] == '\0') break; // the blank that marks a quoted value
    if (c == '"') t << "\\";
    t << c;
    last = c;
  }
  // A backslash right before the closing quote would escape it when read
  // back; a blank in between keeps the quote, and is stripped on use.
  if (last == '\\') t << " ";
  t << "\"";
}

void ConfigOption::writeStringList(FTextStream &t, QStrList &l)
{
  QListIterator<char> it(l);
  const char *s = it.current();
  bool first = true;
  while (s)
  {
    // These 24 blanks match a name padded to 23 columns plus "=", so later items line up under the
    // first.
    if (!first) t << "                        ";
    first = false;
    writeStringValue(t, s);
    ++it;
    s = it.current();
    // The backslash continues the line and is written only when another item follows; after the
    // last one it would draw the next option into the list.
    if (s) t << " \\\n";
  }
}

void ConfigOption::writeTemplateHead(FTextStream &t, bool sl)
{
  // The short form leaves out the option's documentation but keeps what the user wrote in front of
  // it.
  if (!sl)
  {
    t << "\n";
    t << convertToComment(m_doc, m_userComment);
    t << "\n";
  }
  else if (!m_userComment.isEmpty())
  {
    t << convertToComment(QCString(), m_userComment);
  }
  t << m_name;
  uint len = m_name.length();
  // Pads the name to 23 columns: MAN_EXTENSION has 13 characters and gets 10 blanks. The test also
  // protects the unsigned subtraction from wrapping for longer names, which are followed directly
  // by "=".
  if (len < 23) t << m_spaces.left(23 - len);
  t << "=";
}

void ConfigInfo::writeTemplate(FTextStream &t, bool sl, bool)
{
  if (!sl) t << "\n";
  t << "#---------------------------------------------------------------------------\n";
  t << "# " << m_doc << "\n";
  t << "#---------------------------------------------------------------------------\n";
}

void ConfigList::writeTemplate(FTextStream &t, bool sl, bool)
{
  writeTemplateHead(t, sl);
  writeStringList(t, m_value);
  t << "\n";
}

void ConfigEnum::writeTemplate(FTextStream &t, bool sl, bool)
{
  writeTemplateHead(t, sl);
  writeStringValue(t, m_value);
  t << "\n";
}

void ConfigString::writeTemplate(FTextStream &t, bool sl, bool)
{
  writeTemplateHead(t, sl);
  writeStringValue(t, m_value);
  t << "\n";
}

void ConfigInt::writeTemplate(FTextStream &t, bool sl, bool upd)
{
  writeTemplateHead(t, sl);
  // In an update the option's own text is written back rather than the number, so a text that
  // convertStrToVal() refused is not lost. Without such text the current value is written.
  if (upd && !m_valueString.isEmpty())
    writeStringValue(t, m_valueString);
  else
    writeIntValue(t, m_value);
  t << "\n";
}

void ConfigBool::writeTemplate(FTextStream &t, bool sl, bool upd)
{
  writeTemplateHead(t, sl);
  // Here too the text wins in an update, so "true" stays "true" instead of becoming YES.
  if (upd && !m_valueString.isEmpty())
    writeStringValue(t, m_valueString);
  else
    writeBoolValue(t, m_value);
  t << "\n";
}

void Config::writeTemplate(FTextStream &t, bool sl, bool upd)
{
  t << "# Vezuzida " << versionString << "\n\n";
  if (!sl)
  {
    t << "# This file describes the settings to be used by the documentation system\n";
    t << "# lumenta ("
      << "https://www.lumenta.org/"
      << ") for a project.\n";
    t << "#\n";
    t << "# All text after a double hash (##) is considered a comment and is placed\n";
    t << "# in front of the TAG it is preceding .\n";
    t << "# All text after a hash (#) is considered a comment and will be ignored.\n";
    t << "# The format is:\n";
    t << "#       TAG = value [value, ...]\n";
    t << "# For lists items can also be appended using:\n";
    t << "#       TAG += value [value, ...]\n";
    t << "# Values that contain spaces should be placed between quotes (\" \").\n";
  }
  QListIterator<ConfigOption> it(*m_options);
  ConfigOption *option;
  // Headings are options of this list as well, so they appear in front of the options registered
  // after them. Obsolete and disabled options are in other lists and are not written.
  for (; (option = it.current()); ++it) option->writeTemplate(t, sl, upd);
  // Comment text held by the registry itself, not by one option, goes to the end of the file.
  if (!m_userComment.isEmpty())
  {
    t << "\n";
    t << m_userComment;
  }
}

//----------------------------------------------------------------------------
// XML writer

namespace
{

void writeDependency(FTextStream &t, const QCString &dep)
{
  // The attribute brings its own leading blank, so callers can write it directly after the
  // previous one.
  if (!dep.isEmpty()) t << " depends='" << dep << "'";
}

const char *stringFormat(int widget)
{
  // Called with the widget kinds of both ConfigList and ConfigString, so the two classes must give
  // File, Dir and FileAndDir the same numbers.
  switch (widget)
  {
    case ConfigList::File: return "file";
    case ConfigList::Dir: return "dir";
    case ConfigList::FileAndDir: return "filedir";
    default: return "string";
  }
}

} // namespace

void ConfigList::writeXML(FTextStream &t)
{
  t << "    <option type='list' id='" << convertToXML(m_name) << "' format='" << stringFormat(m_widgetType)
    << "' docs='\n"
    << convertToXML(m_doc) << "'";
  writeDependency(t, m_dependency);
  t << ">\n";
  // Walks the list with its own cursor, so nothing called in the loop may move through m_value.
  for (const char *p = m_value.first(); p; p = m_value.next())
  {
    t << "      <value name='" << convertToXML(p) << "'/>\n";
  }
  t << "    </option>\n";
}

void ConfigEnum::writeXML(FTextStream &t)
{
  t << "    <option type='enum' id='" << convertToXML(m_name) << "' defval='" << convertToXML(m_defValue)
    << "' docs='\n"
    << convertToXML(m_doc) << "'";
  writeDependency(t, m_dependency);
  t << ">\n";
  // Lists the allowed values, not the current one; the default is in the defval attribute.
  for (const char *p = m_valueRange.first(); p; p = m_valueRange.next())
  {
    t << "      <value name='" << convertToXML(p) << "'/>\n";
  }
  t << "    </option>\n";
}

void ConfigString::writeXML(FTextStream &t)
{
  t << "    <option type='string' id='" << convertToXML(m_name) << "' format='" << stringFormat(m_widgetType)
    << "' docs='\n"
    << convertToXML(m_doc) << "' defval='" << convertToXML(m_defValue) << "'";
  writeDependency(t, m_dependency);
  t << "/>\n";
}

void ConfigInt::writeXML(FTextStream &t)
{
  t << "    <option type='int' id='" << convertToXML(m_name) << "' docs='\n"
    << convertToXML(m_doc) << "' minval='" << m_minVal << "' maxval='" << m_maxVal << "' defval='" << m_defValue << "'";
  writeDependency(t, m_dependency);
  t << "/>\n";
}

void ConfigBool::writeXML(FTextStream &t)
{
  t << "    <option type='bool' id='" << convertToXML(m_name) << "' docs='\n"
    << convertToXML(m_doc) << "' defval='" << (m_defValue ? 1 : 0) << "'";
  // The dependency is still part of the opening tag, so it has to come before the closing "/>".
  writeDependency(t, m_dependency);
  t << "/>\n";
}

void ConfigObsolete::writeXML(FTextStream &t)
{
  t << "    <option type='obsolete' id='" << convertToXML(m_name) << "'/>\n";
}

void ConfigDisabled::writeXML(FTextStream &t)
{
  t << "    <option type='disabled' id='" << convertToXML(m_name) << "'/>\n";
}

void Config::writeXML(FTextStream &t)
{
  t << "<lumentaconfig>\n";
  bool first = true;
  QListIterator<ConfigOption> it(*m_options);
  ConfigOption *option;
  for (; (option = it.current()); ++it)
  {
    if (option->kind() == ConfigOption::O_Info)
    {
      // A heading opens a group, which stays open until the next heading or the end. The first
      // heading has nothing to close.
      if (!first) t << "  </group>\n";
      t << "  <group name='" << option->name() << "' docs='" << option->docs() << "'>\n";
      first = false;
    }
    else
    {
      option->writeXML(t);
    }
  }
  // The obsolete options are written before the last group is closed, so they become part of it.
  QListIterator<ConfigOption> obs(*m_obsolete);
  for (; (option = obs.current()); ++obs) option->writeXML(t);
  // first is still true when no heading was met; then no group is open and none may be closed.
  if (!first) t << "  </group>\n";
  t << "</lumentaconfig>\n";
}
