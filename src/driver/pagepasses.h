// The building passes for related pages, the main page and examples, and
// the links of sections in generated lists and grouped pages.
#ifndef DRIVER_PAGEPASSES_H
#define DRIVER_PAGEPASSES_H

class EntryNav;
struct PassState;

void buildExampleList(EntryNav *rootNav);
void buildPageList(EntryNav *rootNav);
//! The first main page block in tree order makes the main page "index".
void findMainPage(EntryNav *rootNav);
void computePageRelations(EntryNav *rootNav);
//! A page that is its own sub-page ends the run (status 1).
void checkPageRelations();
void resolveUserReferences();

//! The rows of the pass table.
void exampleListStep(PassState &state);
void pageListStep(PassState &state);
void mainPageStep(PassState &state);
void pageRelationsStep(PassState &state);
void userReferencesStep(PassState &state);

#endif
