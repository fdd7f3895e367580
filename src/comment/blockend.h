// What a documentation text leaves open at its end. A later block of the
// same entry is joined to the text of the earlier ones; a style one block
// leaves open, or a command still waiting for its argument, must end with
// that block, or it would take the text of the next.
#ifndef COMMENT_BLOCKEND_H
#define COMMENT_BLOCKEND_H

#include <vector>

#include "qcstring.h"

struct OpenStyleTag
{
  QCString tag;      // as written, to close it with the same name
  const char *style; // the name the documentation parser's messages use
};

//! The style tags (`<b>`, `<em>`, `<pre>` ...) `text` leaves open, outermost
//! first, paired as the documentation parser pairs them: a closing tag ends
//! the innermost open style only when it is of that style. Raw blocks
//! (`\code`, `\verbatim`, ...), HTML comments and escaped characters hold no
//! tags; after `<summary>` or `<remarks>`, `<code>` opens a code block.
std::vector<OpenStyleTag> openStyleTags(const QCString &text);

//! Where a scan for the style tags a text leaves open stands at the end of
//! the bytes it read, so that it can go on with bytes added after them.
struct StyleTagScan
{
  std::vector<OpenStyleTag> open;
  bool xmlComment = false;
  //! Nothing read reaches the end: no tag, raw block or comment without
  //! its end, no command name at the very end. Otherwise bytes added
  //! after them may end it, and the scan must read the whole text again.
  bool clean = true;
};

//! Goes on with `scan` over the bytes of `s` from `from` to `len`, as
//! `openStyleTags` reads them.
void scanStyleTags(const char *s, uint len, uint from, StyleTagScan &scan);

//! Whether the first `end` bytes of `text` end with a command that reads a
//! word after it (`\param`, `\ref`, `\b` ...) and has none.
bool endsWaitingForArgument(const QCString &text, int end);

#endif
