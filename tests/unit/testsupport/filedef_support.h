// Test support for files, namespaces and directories: the registries of
// input file names and directories beside the definition model, files made
// and registered the way the input collection does it, and option setters.
#ifndef TESTSUPPORT_FILEDEF_SUPPORT_H
#define TESTSUPPORT_FILEDEF_SUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config.h"
#include "model/dirdef.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/namespacedef.h"
#include "testsupport/definition_support.h"

class ScopeModelTest : public ::testing::Test, protected DefinitionModel
{
protected:
  void SetUp() override
  {
    Config::optionsChanged();
    Lumenta::inputNameList = new FileNameList;
    Lumenta::inputNameList->setAutoDelete(TRUE);
    Lumenta::inputNameDict = new FileNameDict(10007);
    Lumenta::directories = new DirSDict(17);
    Lumenta::directories->setAutoDelete(TRUE);
  }

  void TearDown() override
  {
    delete Lumenta::directories;
    Lumenta::directories = 0;
    delete Lumenta::inputNameDict;
    Lumenta::inputNameDict = 0;
    delete Lumenta::inputNameList; // deletes the files
    Lumenta::inputNameList = 0;
    Config::optionsChanged();
  }

  static void setBool(const char *name, bool value)
  {
    Config_getBool(name) = value;
    Config::optionsChanged();
  }
  static void setString(const char *name, const char *value)
  {
    Config_getString(name) = value;
    Config::optionsChanged();
  }
  static void addToList(const char *name, const char *value)
  {
    Config_getList(name).append(value);
    Config::optionsChanged();
  }

  // An input file in directory `dir` (ending in "/"), registered under its
  // name in the input registries; `ref` makes it a tag-file file.
  FileDef *file(const char *dir, const char *name, const char *ref = 0)
  {
    FileDef *fd = new FileDef(dir, name, ref);
    FileName *fn = Lumenta::inputNameDict->find(name);
    if (fn == 0)
    {
      fn = new FileName((std::string(dir) + name).c_str(), name);
      Lumenta::inputNameList->inSort(fn);
      Lumenta::inputNameDict->insert(name, fn);
    }
    fn->append(fd);
    return fd;
  }

  typedef std::vector<std::string> Names;

  // The names of the items of an ordered dictionary, in order.
  template <class T>
  static Names names(const SDict<T> *dict)
  {
    Names result;
    if (dict == 0) return result;
    typename SDict<T>::Iterator it(*dict);
    for (T *d; (d = it.current()); ++it) result.push_back(toStd(d->name()));
    return result;
  }

  // The names of the items of a list, in order.
  template <class T>
  static Names names(const QList<T> *list)
  {
    Names result;
    if (list == 0) return result;
    QListIterator<T> it(*list);
    for (T *d; (d = it.current()); ++it) result.push_back(toStd(d->name()));
    return result;
  }
};

#endif
