#include "model/symbolmap.h"

#include "base/sortdict.h"
#include "model/definitionintf.h"
#include "model/lumenta.h"
#include "qglobal.h"

// Position in SDict_primes of the bucket count the map is kept at once it
// outgrows it. Process-wide and only ever growing, so a map created later
// starts from where the previous one ended.
static int g_symbolMapSizeIndex = 9;

static bool isList(const DefinitionIntf *di)
{
    return di->definitionType() == DefinitionIntf::TypeSymbolList;
}

bool addToSymbolMap(const char *key, DefinitionIntf *d)
{
    QDict<DefinitionIntf> *map = Lumenta::symbolMap;
    if (key == 0 || *key == '\0' || map == 0 || d == 0)
        return false;
    DefinitionIntf *di = map->find(key);
    if (di == 0)
    {
        map->insert(key, d);
    }
    else if (isList(di))
    {
        static_cast<DefinitionList *>(di)->append(d);
    }
    else
    {
        map->take(key);
        DefinitionList *dl = new DefinitionList;
        dl->append(di);
        dl->append(d);
        map->insert(key, dl);
    }
    if (map->count() > SDict_primes[g_symbolMapSizeIndex])
    {
        g_symbolMapSizeIndex++;
        map->resize(SDict_primes[g_symbolMapSizeIndex]);
    }
    return true;
}

void removeFromSymbolMap(const char *key, DefinitionIntf *d)
{
    QDict<DefinitionIntf> *map = Lumenta::symbolMap;
    if (key == 0 || *key == '\0' || map == 0 || d == 0)
        return;
    DefinitionIntf *di = map->find(key);
    if (di == 0)
        return;
    if (di == d)
    {
        map->take(key);
        return;
    }
    // Another single definition under the key is not ours to touch.
    bool found = isList(di) && static_cast<DefinitionList *>(di)->removeRef(d);
    ASSERT(found);
    if (!found)
        return;
    DefinitionList *dl = static_cast<DefinitionList *>(di);
    if (dl->isEmpty())
    {
        map->take(key);
        delete dl;
    }
}

void destroySymbolMap()
{
    QDict<DefinitionIntf> *map = Lumenta::symbolMap;
    Lumenta::symbolMap = 0;
    if (map == 0)
        return;
    {
        QDictIterator<DefinitionIntf> it(*map);
        DefinitionIntf *di;
        for (; (di = it.current()); ++it)
        {
            if (isList(di))
                delete static_cast<DefinitionList *>(di);
        }
    }
    delete map;
}
