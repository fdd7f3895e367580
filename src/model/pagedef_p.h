// State of the pages shared by the model and the page writer.
#ifndef MODEL_PAGEDEF_P_H
#define MODEL_PAGEDEF_P_H

// GENERATE_TREEVIEW, read once by the page writer and forgotten by
// resetPageDefState(): -1 not read yet.
extern int g_pageTreeView;

#endif
