// The output steps that walk the registries and have each file, class,
// namespace, group, page and example write its pages through g_outputList.
#ifndef DRIVER_OUTPUTDRIVERS_H
#define DRIVER_OUTPUTDRIVERS_H

class ClassDef;
class OutputList;

//! The generators of the run, in the order HTML, LaTeX, man, RTF.
extern OutputList *g_outputList;

void generateExampleDocs();
void generateFileSources();
void generateFileDocs();
void generatePageDocs();
void generateGroupDocs();
//! The announcement of generateClassDocs; class pages written by other
//! steps are timed under it too.
extern const char g_classDocsStep[];
void generateClassDocs();
void generateNamespaceDocs();
//! Whether `cd` gets a page of its own: linkable here and no template
//! instance. Its inner classes are walked either way.
bool classGetsPage(const ClassDef *cd);

#endif
