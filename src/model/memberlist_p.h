// The generation of the options the member lists and their page writers
// read once per run. Only the member list model and the page layer's list
// writers include this header.
#ifndef MODEL_MEMBERLIST_P_H
#define MODEL_MEMBERLIST_P_H

//! Bumped by resetMemberListState, so every cached option is read again.
extern int g_memberListStateGeneration;

#endif
