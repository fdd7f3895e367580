// State of the groups shared by the model and the page writer.
#ifndef MODEL_GROUPDEF_P_H
#define MODEL_GROUPDEF_P_H

// The generation of the options the groups read once and keep for the run;
// resetGroupDefState() bumps it.
extern int g_groupStateGeneration;

#endif
