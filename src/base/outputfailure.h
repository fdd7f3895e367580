// The one way a writer gives up on an output file it cannot write (a page,
// a support file, an output directory): the reason has been reported, and
// the run ends with status 1 once the driver has removed its work files,
// so that the report is the last thing the user sees.
#ifndef BASE_OUTPUTFAILURE_H
#define BASE_OUTPUTFAILURE_H

//! What ends the run; installed by the driver (the whole run's clean-up in
//! the main process, the worker's own end in a page worker). It does not
//! return.
typedef void (*OutputFailureAction)();
void setOutputFailureAction(OutputFailureAction action);

//! Ends the run after a file of the output could not be written; the
//! caller has reported why. Without an installed action: exit status 1.
[[noreturn]] void outputFileFailed();

#endif
