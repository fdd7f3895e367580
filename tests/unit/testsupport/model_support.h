// What the symbol-model fixtures share: a fresh configuration, ownership of
// what a test makes, argument lists from declaration text, and the parsers
// that give the defining files their languages.
#ifndef TESTSUPPORT_MODEL_SUPPORT_H
#define TESTSUPPORT_MODEL_SUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/config.h"
#include "model/arguments.h"
#include "model/definition.h"
#include "model/lumenta.h"
#include "model/parserintf.h"
#include "testsupport/fakeparser.h"
#include "util/util.h"

class ModelTestBase : public ::testing::Test
{
protected:
  // Every option at its default.
  static void freshConfig()
  {
    Config::deleteInstance();
    Config::instance()->init();
  }

  // The languages of the defining files decide locality and generics.
  static void createParsers()
  {
    Lumenta::parserManager = new ParserManager;
    for (const char *name : {"c", "python", "fortran", "vhdl", "dbusxml", "tcl", "md"})
      Lumenta::parserManager->registerParser(name, new FakeParser, qstrcmp(name, "c") == 0);
    initDefaultExtensionMapping();
  }

  static void destroyParsers() { drop(Lumenta::parserManager); }

  // Deletes a registry and clears its global.
  template <class T>
  static void drop(T *&registry)
  {
    delete registry;
    registry = 0;
  }

  // Takes ownership of `d` for the rest of the test.
  template <class T>
  T *own(T *d)
  {
    m_owned.emplace_back(d);
    return d;
  }

  // Destroys what the test made, newest first.
  void releaseOwned()
  {
    while (!m_owned.empty()) m_owned.pop_back();
  }

  // An argument list parsed from declaration text such as "(int a, char b)".
  static ArgumentList *args(const char *text)
  {
    ArgumentList *al = new ArgumentList;
    stringToArgumentList(text, al);
    return al;
  }

  static std::string str(const QCString &s) { return s.data() ? std::string(s.data(), s.length()) : std::string(); }

private:
  std::vector<std::unique_ptr<Definition>> m_owned;
};

#endif
