// Test support for the definition base: a concrete definition whose kind,
// linkability, output file base and anchor a test chooses, and a fixture
// with a fresh configuration, the symbol map, the section registry and the
// English translator, which owns every definition a test makes.
#ifndef TESTSUPPORT_DEFINITION_SUPPORT_H
#define TESTSUPPORT_DEFINITION_SUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/config.h"
#include "config/message.h"
#include "model/definition.h"
#include "model/lumenta.h"
#include "model/section.h"
#include "model/symbolmap.h"
#include "translator/language.h"
#include "util/util.h"

// Only kinds the base never casts to their class may be used here (class,
// namespace, package, directory with no further use); files, members,
// groups and pages are the real kinds.
class TestDefinition : public Definition
{
public:
  TestDefinition(const char *name, DefType type = TypeClass, bool isSymbol = TRUE, const char *file = "a.cpp",
                 int line = 1, const char *brief = 0, const char *doc = 0)
      : Definition(file, line, 1, name, brief, doc, isSymbol), m_type(type), m_linkable(TRUE)
  {
  }
  DefType definitionType() const override { return m_type; }
  QCString displayName(bool) const override { return name(); }
  QCString getOutputFileBase() const override { return m_fileBase; }
  QCString anchor() const override { return m_anchor; }
  bool isLinkableInProject() const override { return m_linkable; }
  bool isLinkable() const override { return m_linkable; }

  DefType m_type;
  bool m_linkable;
  QCString m_fileBase;
  QCString m_anchor;
};

inline std::string toStd(const QCString &s) { return s.data() ? std::string(s.data(), s.length()) : std::string(); }

// Every option at its default, nothing remembered from an earlier test, and
// the registries the definition base uses; owns every definition a test
// makes. Usable as a base beside any test fixture.
class DefinitionModel
{
public:
  DefinitionModel()
  {
    Config::deleteInstance();
    Config::instance()->init();
    Config::optionsChanged();
    resetUtilState();
    initWarningFormat();
    setTranslator("English");
    Lumenta::symbolMap = new QDict<DefinitionIntf>(50177);
    Lumenta::clangUsrMap = new QDict<Definition>(50177);
    Lumenta::sectionDict = new SectionDict(257);
    Lumenta::sectionDict->setAutoDelete(TRUE);
    Lumenta::htmlFileExtension = ".html";
  }

  virtual ~DefinitionModel()
  {
    // Newest first: a copy or a child goes before what it came from.
    while (!m_owned.empty()) m_owned.pop_back();
    destroySymbolMap();
    delete Lumenta::sectionDict;
    Lumenta::sectionDict = 0;
    resetWarningState();
    Config::deleteInstance();
    Config::optionsChanged();
    resetUtilState();
  }

  DefinitionModel(const DefinitionModel &) = delete;
  DefinitionModel &operator=(const DefinitionModel &) = delete;

  // Takes ownership of `d` for the rest of the test.
  template <class T>
  T *own(T *d)
  {
    m_owned.emplace_back(d);
    return d;
  }

  TestDefinition *def(const char *name, DefinitionIntf::DefType type = DefinitionIntf::TypeClass)
  {
    return own(new TestDefinition(name, type));
  }

  // Releases `d` early (it must have been made by own()).
  void destroy(Definition *d)
  {
    for (auto it = m_owned.begin(); it != m_owned.end(); ++it)
    {
      if (it->get() == d)
      {
        m_owned.erase(it);
        return;
      }
    }
    ADD_FAILURE() << "not owned by the test";
  }

private:
  std::vector<std::unique_ptr<Definition>> m_owned;
};

class DefinitionModelTest : public ::testing::Test, protected DefinitionModel
{
};

#endif
