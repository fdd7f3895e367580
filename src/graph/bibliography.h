// The bibliography of the cited labels: the citation page for every format
// but LaTeX (perl runs our script, the script runs bibtex), and the
// bibliography commands of the LaTeX manual, which BibTeX fills in there.
#ifndef GRAPH_BIBLIOGRAPHY_H
#define GRAPH_BIBLIOGRAPHY_H

#include "qcstring.h"

class CiteDict;
class FTextStream;

//! The names of CITE_BIB_FILES without their directories, joined by `sep`:
//! with `stripExtension` without ".bib", else with ".bib" and each quoted
//! for the shell.
QCString getListOfBibFiles(const QCString &sep, bool stripExtension);

//! Formats the bibliography, gives every cited label its number and
//! registers the page "citelist"; nothing when `dict` is empty.
void generateCitationPage(CiteDict &dict);

//! The page text of a formatted work file, with the labels' numbers
//! stored in `dict`.
QCString readBibliography(CiteDict &dict, const QCString &workFile);

//! The LaTeX bibliography commands; nothing when no label was cited.
void writeLatexBibliography(FTextStream &t, const CiteDict &dict);

#endif
