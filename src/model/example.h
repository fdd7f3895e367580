// References from classes and members to the example files that use them.
#ifndef MODEL_EXAMPLE_H
#define MODEL_EXAMPLE_H

#include "qcstring.h"
#include "base/sortdict.h"

// One use of a class or member in an example file.
struct Example
{
  QCString anchor;
  QCString name;
  QCString file;
};

// The examples of one class or member, keyed and sorted by name. It owns its
// records.
class ExampleSDict : public SDict<Example>
{
public:
  ExampleSDict(int size = 17) : SDict<Example>(size) { setAutoDelete(TRUE); }
  ~ExampleSDict() override {}

private:
  int compareItems(QCollection::Item item1, QCollection::Item item2) override
  {
    return qstricmp(((const Example *)item1)->name, ((const Example *)item2)->name);
  }
};

// Adds the example `nameStr` to `*dict`, creating the dictionary on first
// use; false when the name is already there.
inline bool addExampleTo(ExampleSDict *&dict, const char *anchor, const char *nameStr, const char *file)
{
  if (dict == 0) dict = new ExampleSDict;
  if (dict->find(nameStr)) return FALSE;
  Example *e = new Example;
  e->anchor = anchor;
  e->name = nameStr;
  e->file = file;
  dict->inSort(nameStr, e);
  return TRUE;
}

#endif
