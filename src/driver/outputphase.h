// The output phase of a run.
#ifndef DRIVER_OUTPUTPHASE_H
#define DRIVER_OUTPUTPHASE_H

#include "qcstring.h"
#include "qstrlist.h"

class Definition;
class FTextStream;

//! Writes the output, reports on the run and frees what the run built
//! (when freeModelAtExit holds). With -m the symbol dump replaces all of it
//! and the run ends there.
void generateOutput();
//! The exit status of a run that got to its end: 1 when an output file
//! could not be written, 2 when every file was written but parts an
//! external program was to make are missing (`partsMissing`), else 0.
int runExitStatus(bool fileNotWritten, int partsMissing);
//! Whether the model is freed before the process ends: not in an optimised
//! build without sanitizers, where the process ending takes it back faster.
bool freeModelAtExit();
//! Called first in main: where freeModelAtExit does not hold, a run that
//! ended there (endRun) ends after the exit handlers registered since,
//! without the destructors of the objects made before main, which free
//! nothing the system would not take back.
void endRunWithoutTeardown();
//! The status main returns, `status`, noted for endRunWithoutTeardown.
int endRun(int status);

//! The steps between choosing the generators and the run report, in order.
void runOutputSteps();

//! One announced step; a null text runs silently, a null condition always.
struct OutputStep
{
  const char *text;
  void (*run)();
  bool (*condition)();
};
extern const OutputStep g_outputSteps[];

void copyStyleSheet();
void copyLogo();
//! Copies the files of the list option `filesOption` into `outputDir`.
void copyExtraFiles(const char *filesOption, const QStrList &files, const QCString &outputDir);

//! Writes "symbols.sql" in the working directory; false (reported) when it
//! cannot be written.
bool dumpSymbolMap();
void dumpSymbol(FTextStream &t, Definition *d);

#endif
