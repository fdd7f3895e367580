// The output phase of a run.
#ifndef DRIVER_OUTPUTPHASE_H
#define DRIVER_OUTPUTPHASE_H

//! Writes the output, reports on the run and frees what the run built.
void generateOutput();

#endif
