#include "pre/definemanager.h"

//----------------------------------------------------------------------------

DefineDict::DefineDict(int buckets, bool owning) : m_dict(buckets)
{
  m_dict.setAutoDelete(owning);
}

Define *DefineDict::find(const char *name) const
{
  if (name == 0) return 0;
  auto it = m_index.find(name);
  return it == m_index.end() ? 0 : it->second;
}

void DefineDict::replace(Define *def)
{
  if (find(def->name) == def) return;
  remove(def->name);
  m_dict.insert(def->name, def);
  m_index[def->name.data()] = def;
}

void DefineDict::remove(const char *name)
{
  if (name == 0) return;
  auto it = m_index.find(name);
  if (it == m_index.end()) return;
  m_index.erase(it);
  m_dict.remove(name);
}

void DefineDict::clear()
{
  m_index.clear();
  m_dict.clear();
}

//----------------------------------------------------------------------------

DefineManager::DefinesPerFile::DefinesPerFile() : m_defines(257, TRUE), m_includedFiles(17) {}

DefineManager::DefinesPerFile::~DefinesPerFile() {}

void DefineManager::DefinesPerFile::addDefine(Define *def)
{
  m_defines.replace(def);
}

void DefineManager::DefinesPerFile::addInclude(const char *fileName)
{
  // the value only marks presence
  m_includedFiles.insert(fileName, (void *)0x8);
}

void DefineManager::DefinesPerFile::collectDefines(DefineDict *dict, QDict<void> &includeStack)
{
  QDictIterator<void> di(m_includedFiles);
  for (di.toFirst(); di.current(); ++di)
  {
    const char *incFile = di.currentKey();
    DefinesPerFile *dpf = DefineManager::instance().m_fileMap.find(incFile);
    if (dpf && includeStack.find(incFile) == 0)
    {
      includeStack.insert(incFile, (void *)0x8);
      dpf->collectDefines(dict, includeStack);
    }
  }
  QDictIterator<Define> dli(m_defines.dict());
  for (dli.toFirst(); dli.current(); ++dli)
  {
    dict->replace(dli.current());
  }
}

//----------------------------------------------------------------------------

DefineManager *DefineManager::theInstance = 0;

DefineManager::DefineManager() : m_fileMap(1009), m_contextDefines(1009, FALSE)
{
  m_fileMap.setAutoDelete(TRUE);
}

DefineManager::~DefineManager()
{
  // the visible table points into the records: empty it before they go
  m_contextDefines.clear();
}

DefineManager &DefineManager::instance()
{
  if (theInstance == 0) theInstance = new DefineManager;
  return *theInstance;
}

void DefineManager::deleteInstance()
{
  delete theInstance;
  theInstance = 0;
}

DefineManager::DefinesPerFile *DefineManager::recordFor(const char *fileName)
{
  DefinesPerFile *dpf = m_fileMap.find(fileName);
  if (dpf == 0)
  {
    dpf = new DefinesPerFile;
    m_fileMap.insert(fileName, dpf);
  }
  return dpf;
}

void DefineManager::startContext(const char *fileName)
{
  m_contextDefines.clear();
  if (fileName == 0) return;
  recordFor(fileName);
}

void DefineManager::endContext()
{
  m_contextDefines.clear();
}

void DefineManager::addFileToContext(const char *fileName)
{
  if (fileName == 0) return;
  DefinesPerFile *dpf = m_fileMap.find(fileName);
  if (dpf == 0)
  {
    recordFor(fileName);
    return;
  }
  // the file itself counts as visited, so an include cycle back to it
  // does not replay it twice
  QDict<void> includeStack(17);
  includeStack.insert(fileName, (void *)0x8);
  dpf->collectDefines(&m_contextDefines, includeStack);
}

void DefineManager::addDefine(const char *fileName, Define *def)
{
  if (def == 0) return;
  if (fileName == 0)
  {
    // nobody would own it
    delete def;
    return;
  }
  // removing the visible entry first keeps it from pointing at a record
  // that the file's own replacement deletes
  m_contextDefines.replace(def);
  recordFor(fileName)->addDefine(def);
}

void DefineManager::addInclude(const char *fromFileName, const char *toFileName)
{
  if (fromFileName == 0 || toFileName == 0) return;
  recordFor(fromFileName)->addInclude(toFileName);
}

Define *DefineManager::isDefined(const char *name) const
{
  return m_contextDefines.find(name);
}
