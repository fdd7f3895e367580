/** \file
 *  Text helpers: trimming, splitting, escaping.
 *  \ingroup utilities
 */
#ifndef TIDE_UTIL_TEXT_H
#define TIDE_UTIL_TEXT_H

#include <string>
#include <vector>

/** Utilities shared by every part of the library. */
namespace util
{
/** Text handling: the functions here never throw. */
namespace text
{

/** A list of words, in input order. */
typedef std::vector<std::string> Words;

/** Removes blanks at both ends.
 *  \param s the text
 *  \return \a s without leading and trailing blanks
 */
std::string trim(const std::string &s);

/** Splits \a s at every \a sep; see trim() for the blanks.
 *  \param s the text
 *  \param sep the separator
 *  \return the pieces, maybe empty ones
 */
Words split(const std::string &s, char sep);

/** \brief Joins \a words with \a sep between them.
 *
 *  The inverse of split() for words without \a sep.
 *  \param words the pieces
 *  \param sep the separator
 *  \return the joined text
 */
std::string join(const Words &words, char sep);

/** Escapes <, > & and " for HTML.
 *
 *  | input | output |
 *  |-------|--------|
 *  | `<`   | `&lt;` |
 *  | `&`   | `&amp;`|
 *
 *  \param s raw text
 *  \return text safe inside an element or attribute
 */
std::string escapeHtml(const std::string &s);

} // namespace text
} // namespace util

#endif
