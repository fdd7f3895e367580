// The bridge to GNU global's htags: with USE_HTAGS the source listings are
// htags' pages under HTML/, and every source link points there.
#ifndef GRAPH_HTAGS_H
#define GRAPH_HTAGS_H

#include "qcstring.h"

struct Htags
{
  //! htags pages are in use (set by the driver).
  static bool useHtags;
  //! Runs htags in the input directory for `htmldir`; true when it ended
  //! with status 0.
  static bool execute(const QCString &htmldir);
  //! Reads `htmlDir`/HTML/FILEMAP; false when it is missing or unreadable.
  static bool loadFilemap(const QCString &htmlDir);
  //! "HTML/" + the page of the source file `path`, or empty.
  static QCString path2URL(const QCString &path);
  //! Test seam: forgets the options, the input directory and the map.
  static void reset();
};

#endif
