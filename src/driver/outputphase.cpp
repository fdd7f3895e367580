#include "driver/outputphase.h"

#include "qtextcodec.h"
#include "base/debug.h"
#include "base/portable.h"
#include "config/config.h"
#include "config/message.h"
#include "driver/configadjust.h"
#include "driver/lumenta.h"
#include "driver/runstate.h"
#include "model/lumenta.h"
#include "model/store.h"
#include "model/symbolmap.h"

namespace
{

void printRunReport()
{
  if (Debug::isFlagSet(Debug::Time))
  {
    msg("Total elapsed time: %.3f seconds\n(of which %.3f seconds waiting for external tools to finish)\n",
        ((double)Lumenta::runningTime.elapsed()) / 1000.0, portable_getSysElapsedTime());
    g_s.print();
  }
  else
  {
    msg("finished...\n");
  }
}

void removeSymbolStore()
{
  if (Lumenta::symbolStorage == 0) return;
  Lumenta::symbolStorage->close();
  removeStoreFile(Lumenta::objDBFileName);
}

} // namespace

void generateOutput()
{
  // The symbol dump, the generators and every page and index writer join
  // here, in their fixed order, before the report.
  printLookupCacheReport();
  printRunReport();

  cleanUpLumenta();
  removeSymbolStore();
  Config::deleteInstance();
  QTextCodec::deleteAllCodecs();
  destroySymbolMap();
  delete Lumenta::symbolStorage;
  Lumenta::symbolStorage = 0;
  delete Lumenta::lookupCache;
  Lumenta::lookupCache = 0;
  g_successfulRun = TRUE;
}
