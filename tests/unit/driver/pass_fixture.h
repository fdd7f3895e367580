// A parse result made by hand, as the C-family front end would leave it:
// entries below one root per file, stored in a fresh entry store and read
// back by the building passes, with the driver's registries around them.
#ifndef TESTS_DRIVER_PASS_FIXTURE_H
#define TESTS_DRIVER_PASS_FIXTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "qcache.h"
#include "base/debug.h"
#include "config/config.h"
#include "config/message.h"
#include "driver/findmember.h"
#include "driver/lumenta.h"
#include "driver/relationpasses.h"
#include "driver/variablepasses.h"
#include "driver/runstate.h"
#include "model/classdef.h"
#include "model/definition.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/filestorage.h"
#include "model/lumenta.h"
#include "model/namespacedef.h"
#include "testsupport/tempdir.h"

class PassFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Config::deleteInstance();
    Config::instance()->init();
    initWarningFormat();
    Config::optionsChanged();
    initLumenta();
    createFileNameDicts();
    Lumenta::lookupCache = Lumenta::createLookupCache(0);
    g_usingDeclarations.clear();
    Config::optionsChanged();
    resetRelationPassState();
    m_storage.reset(new FileStorage(m_dir.file("entries.tmp").c_str()));
    ASSERT_TRUE(m_storage->open(IO_WriteOnly));
    Entry *root = new Entry;
    m_rootNav = new EntryNav(0, root);
    m_rootNav->setEntry(root);
  }

  void TearDown() override
  {
    delete m_rootNav;
    g_storage = 0;
    m_storage.reset();
    g_usingDeclarations.clear();
    delete Lumenta::lookupCache;
    Lumenta::lookupCache = 0;
    cleanUpLumenta();
    Debug::clearFlag("classes");
    resetWarningState();
    Config::deleteInstance();
  }

  //! An input file at the absolute `path`, registered as input collection does.
  FileDef *inputFile(const std::string &path)
  {
    std::string::size_type slash = path.rfind('/');
    std::string dir = path.substr(0, slash + 1), name = path.substr(slash + 1);
    FileDef *fd = new FileDef(dir.c_str(), name.c_str());
    FileName *fn = Lumenta::inputNameDict->find(name.c_str());
    if (fn == 0)
    {
      fn = new FileName(path.c_str(), name.c_str());
      Lumenta::inputNameList->inSort(fn);
      Lumenta::inputNameDict->insert(name.c_str(), fn);
    }
    fn->append(fd);
    return fd;
  }

  //! A child of `parent` (null: a fresh top-level entry) of that section and
  //! name, declared in `file` at `line`.
  static Entry *entry(Entry *parent, int section, const char *name, const char *file = "/p/a.h", int line = 1)
  {
    Entry *e = new Entry;
    e->section = section;
    e->name = name;
    e->fileName = file;
    e->startLine = line;
    e->lang = SrcLangExt_Cpp;
    if (parent) parent->addSubEntry(e);
    return e;
  }

  //! Files the entries below `fileRoot` under `fd`, as parsing one file does.
  void parsed(FileDef *fd, Entry *fileRoot)
  {
    fileRoot->createNavigationIndex(m_rootNav, m_storage.get(), fd);
    delete fileRoot;
  }

  //! Closes the store for writing and opens it for the passes.
  EntryNav *stored()
  {
    EXPECT_TRUE(m_storage->close());
    EXPECT_TRUE(m_storage->open(IO_ReadOnly));
    g_storage = m_storage.get();
    return m_rootNav;
  }

  //! What `fn` writes to standard error (the warnings).
  static std::string warningsOf(const std::function<void()> &fn)
  {
    testing::internal::CaptureStderr();
    fn();
    return testing::internal::GetCapturedStderr();
  }

  //! What `fn` writes to standard output (the debug traces).
  static std::string outputOf(const std::function<void()> &fn)
  {
    testing::internal::CaptureStdout();
    fn();
    return testing::internal::GetCapturedStdout();
  }

  static std::string str(const QCString &s) { return s.data() ? std::string(s.data(), s.length()) : std::string(); }

  static std::string outerName(const Definition *d)
  {
    Definition *o = d ? d->getOuterScope() : 0;
    return o == 0 ? "<none>" : o == Lumenta::globalScope ? "<global>" : str(o->name());
  }

  //! The keys of a dictionary of definitions, in its order, space-separated.
  template <class Dict>
  static std::string names(const Dict *dict)
  {
    std::string s;
    if (dict == 0) return s;
    typename Dict::Iterator it(*dict);
    for (; it.current(); ++it) s += (s.empty() ? "" : " ") + str(it.current()->name());
    return s;
  }

  TempDir m_dir;
  std::unique_ptr<FileStorage> m_storage;
  EntryNav *m_rootNav = 0;
};

#endif
