// How a run ends early: the exit handler that removes the temporary stores
// and the interrupt handler.
#ifndef DRIVER_TERMINATION_H
#define DRIVER_TERMINATION_H

//! Exit handler: unless the run completed, prints "Exiting..." and removes
//! both store files.
void exitLumenta();
//! SIGINT handler: prints "Cleaning up...", removes both store files,
//! interrupts the process group and ends with status 1.
void stopLumenta(int sig);
//! Installs stopLumenta for SIGINT. The store names are not known yet; the
//! handler removes nothing until stopHandlerStoreNames has run.
void installStopHandler();
//! Hands the store names to the interrupt handler.
void stopHandlerStoreNames(const char *entryDBFileName, const char *objDBFileName);

#endif
