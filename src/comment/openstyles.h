// The style tags a documentation text leaves open at its end. A later
// block of the same entry is joined to the text of the earlier ones; a
// style one block leaves open must end with that block, or it would run on
// over the text of the next.
#ifndef COMMENT_OPENSTYLES_H
#define COMMENT_OPENSTYLES_H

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

#endif
