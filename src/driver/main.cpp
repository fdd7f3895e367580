#include "qthread.h"
#include "base/replacefile.h"
#include "config/message.h"
#include "driver/configadjust.h"
#include "driver/lumenta.h"
#include "driver/outputphase.h"
#include "driver/pageworkers.h"
#include "driver/parsephase.h"

int main(int argc, char **argv)
{
  // before any exit handler of the run
  endRunWithoutTeardown();
  initLumenta();
  // the pages are written by as many workers as there are processors,
  // unless LUMENTA_JOBS says otherwise
  setDefaultPageWorkerCount(QThread::idealThreadCount());
  // a text parsed for several pages reports each fault once
  setWarnOncePerPlace(true);
  readConfiguration(argc, argv);
  checkConfiguration();
  adjustConfiguration();
  parseInput();
  generateOutput();
  // The last line: the parts an external program was to make and did not.
  reportMissingOutput();
  return endRun(runExitStatus(ReplaceFile::anyFailed(), missingOutputTotal()));
}
