// The font the dot graphs are drawn with, written where dot looks for it.
#ifndef GRAPH_LOGOS_H
#define GRAPH_LOGOS_H

//! Writes "FreeSans.ttf" into `dir`.
void writeLumFont(const char *dir);
//! Removes "FreeSans.ttf" from `dir`; a missing file is not reported.
void removeLumFont(const char *dir);

#endif
