// Formula images for the HTML output: LaTeX typesets the formulas that have
// no image yet, dvips cuts each page out, Ghostscript renders it at four
// times the size, and the raster is reduced to 16 grey levels. The formula
// repository keeps the formulas' ids and texts for the next run.
#ifndef GRAPH_FORMULABITMAPS_H
#define GRAPH_FORMULABITMAPS_H

#include <string>
#include <vector>

#include "qcstring.h"

class FormulaList;

//! Makes form_<id>.png in `path` for every formula of `list` without one
//! and rewrites `path`/formula.repository. The tools run in a folder of
//! their own below `path`, several pages at a time, and nothing of their
//! work stays; the messages and the images are those of one page after the
//! other. When LaTeX does not give every formula its page, the formulas go
//! to smaller documents, those it stopped on alone, so that a few bad
//! formulas cost a few LaTeX runs: one that fails alone is reported with
//! the place it was met, and the others get their images.
void generateBitmaps(const FormulaList &list, const char *path);

//! Lists the images generateBitmaps makes for `list` with the help
//! indices' other images, in their order; the images may be made later.
void registerFormulaImages(const FormulaList &list);

//! Starts the tools for generateBitmaps(`list`, `path`) ahead of its step,
//! where they can run beside the pages: their output is caught and said in
//! the step, and the step uses the work only when the formulas and their
//! images are still those seen here (otherwise it is dropped unseen). Left
//! to the step where LaTeX could ask the terminal what to do.
void startFormulaBitmaps(const FormulaList &list, const char *path);
//! Moves the early work on as far as the tools are, without waiting; true
//! while a tool of it still runs or a raster waits to be reduced, so that
//! a caller with time to spare asks again soon.
bool advanceFormulaBitmaps();
//! The same for a caller with no time to spare: the next tools are
//! started, and the rasters that came in wait for advanceFormulaBitmaps
//! or the step. True while a tool still runs.
bool advanceFormulaTools();
//! Whether the last of these calls found nothing to do but wait for the
//! tools that run (none had ended): a caller that only waits may then
//! sleep a while before it asks again.
bool formulaToolsOnlyWaited();

//! The same for the last stretch before generateBitmaps(`list`, `path`),
//! in which nothing else writes the formulas' images or the tools' files:
//! the images of the pages whose turn would say nothing but that they are
//! made are written too, a few a call; their turn says so, and what the
//! writing said, in its place. The step then takes the work without asking
//! again whether it fits.
bool advanceFormulaImages(const FormulaList &list, const char *path);

//! Test seam: how many pages go through dvips and Ghostscript at a time;
//! 0, the default, is one per processor.
void setFormulaToolRunLimit(int n);

//! Reads `dir`/formula.repository into the formula registries (the ids come
//! out as the lines' positions); a missing file reads nothing.
void readFormulaRepository(const QCString &dir);

//! The Ghostscript raster size and resolution for a bounding box of `w` x `h`
//! points at FORMULA_FONTSIZE `fontSize`.
struct FormulaRaster
{
  int gx;
  int gy;
  int res;
};
FormulaRaster formulaRaster(int w, int h, int fontSize);

//! The 16-level image of a raw PPM raster: `width` x `height` levels (0
//! white, 15 black), a quarter of the raster's size. False, with the
//! message reported, when the text is not a whole P6 raster.
bool reduceFormulaRaster(const std::string &pnm, int &width, int &height, std::vector<unsigned char> &levels);

#endif
