#ifndef LUMENTA_TESTS_CONFIG_TEST_UTIL_H
#define LUMENTA_TESTS_CONFIG_TEST_UTIL_H

#include <string>

#include "base/ftextstream.h"
#include "config/config.h"
#include "qgstring.h"
#include "testsupport/tempdir.h"

// A registry with every option at its default.
inline Config *freshConfig()
{
  Config::deleteInstance();
  Config *config = Config::instance();
  config->init();
  return config;
}

inline std::string templateText(bool brief, bool update)
{
  QGString out;
  {
    FTextStream t(&out);
    Config::instance()->writeTemplate(t, brief, update);
  }
  return out.data() ? std::string(out.data(), out.length()) : std::string();
}

inline std::string xmlText()
{
  QGString out;
  {
    FTextStream t(&out);
    Config::instance()->writeXML(t);
  }
  return out.data() ? std::string(out.data(), out.length()) : std::string();
}

// A scratch directory, removed with its contents at the end of the test.
class ScratchDir : public TempDir
{
public:
  // Writes `contents` into the file `name` and returns its path.
  std::string file(const std::string &name, const std::string &contents) const { return write(name, contents); }
};

// Reads `text` as a configuration file into the current registry.
inline bool parseText(const ScratchDir &dir, const std::string &text, const char *name = "test.cfg")
{
  std::string path = dir.file(name, text);
  return Config::instance()->parse(path.c_str());
}

// Keeps the working directory of the test process.
class WorkingDir
{
public:
  explicit WorkingDir(const std::string &dir)
  {
    char buf[4096];
    m_old = getcwd(buf, sizeof(buf)) ? buf : "/";
    if (chdir(dir.c_str()) != 0) perror("chdir");
  }
  ~WorkingDir()
  {
    if (chdir(m_old.c_str()) != 0) perror("chdir");
  }

private:
  std::string m_old;
};

#endif
