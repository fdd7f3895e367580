// The preprocessor's macro store: for every file met during the run the
// macros it defines and the files it includes, and the table of macros
// visible in the file being preprocessed now. A header read once at file
// scope makes its macros visible in every later includer through it.
#ifndef PRE_DEFINEMANAGER_H
#define PRE_DEFINEMANAGER_H

#include <string>
#include <unordered_map>

#include "model/define.h"
#include "qdict.h"

// Macros by name. The dictionary gives the iteration order (its buckets and
// insertion order are what the debug dump shows); the index answers the
// look-ups, so that a file with tens of thousands of macros does not walk
// long bucket chains for every name it reads. Names are unique.
class DefineDict
{
public:
  DefineDict(int buckets, bool owning);
  DefineDict(const DefineDict &) = delete;
  DefineDict &operator=(const DefineDict &) = delete;

  Define *find(const char *name) const;
  //! Adds `def`, first dropping (and, when owning, deleting) any entry of
  //! the same name.
  void replace(Define *def);
  //! Takes the entry of that name out; when owning it is deleted.
  void remove(const char *name);
  void clear();
  uint count() const { return m_dict.count(); }
  const QDict<Define> &dict() const { return m_dict; }

private:
  QDict<Define> m_dict;
  std::unordered_map<std::string, Define *> m_index;
};

class DefineManager
{
public:
  class DefinesPerFile
  {
  public:
    DefinesPerFile();
    DefinesPerFile(const DefinesPerFile &) = delete;
    DefinesPerFile &operator=(const DefinesPerFile &) = delete;
    virtual ~DefinesPerFile();

    //! Stores `def` (taking it over), replacing and deleting a record of
    //! the same name.
    void addDefine(Define *def);
    void addInclude(const char *fileName);
    //! Adds the macros of the files this one includes, then its own, to
    //! `dict`; `includeStack` holds the files visited so far, so each is
    //! visited at most once and include cycles end.
    void collectDefines(DefineDict *dict, QDict<void> &includeStack);

  private:
    DefineDict m_defines;          // owns the records
    QDict<void> m_includedFiles;
  };

  static DefineManager &instance();
  //! Deletes the instance and with it every macro record.
  static void deleteInstance();

  DefineManager(const DefineManager &) = delete;
  DefineManager &operator=(const DefineManager &) = delete;
  virtual ~DefineManager();

  void startContext(const char *fileName);
  void endContext();
  void addFileToContext(const char *fileName);
  //! Makes `def` visible and stores it under `fileName`, which owns it
  //! from then on. With a null name nothing happens and `def` is deleted.
  void addDefine(const char *fileName, Define *def);
  void addInclude(const char *fromFileName, const char *toFileName);
  Define *isDefined(const char *name) const;
  const DefineDict &defineContext() const { return m_contextDefines; }

private:
  DefineManager();
  DefinesPerFile *recordFor(const char *fileName);

  static DefineManager *theInstance;
  QDict<DefinesPerFile> m_fileMap;
  DefineDict m_contextDefines; // points to records, owns none
};

#endif
