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

//! Whether the first `end` bytes of `text` end with a command that reads a
//! word after it (`\param`, `\ref`, `\b` ...) and has none.
bool endsWaitingForArgument(const QCString &text, int end);

#endif
