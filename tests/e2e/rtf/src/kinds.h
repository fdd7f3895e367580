/** @file kinds.h
 *  A header with every kind of text.
 */

/**
 * @brief A café with a rule: a ≤ b, see http://example.com/menu?a=1.
 *
 * Written by Stra&szlig;e &amp; Co, &copy; 2026. A comment quoting
 * INCLUDETEXT "x.rtf" stays text.
 *
 * -# first
 *   -# inner one
 *     - deep
 *   -# inner two
 * -# second
 * -# third
 *
 * <pre>
 * int a;
 * int b;
 * </pre>
 *
 * @code
 * int f(int x) { return x; }
 * @endcode
 *
 * @verbatim
 * raw {braces} \here
 * @endverbatim
 *
 * <table>
 * <tr><th>Head</th><th>More</th></tr>
 * <tr><td>cell</td><td align="right">right</td></tr>
 * </table>
 *
 * The formula \f$\alpha + \beta\f$ and \addindex a}b entry.
 *
 * @image rtf pic.png "A picture"
 *
 * @dontinclude snip.cpp
 * @skip start
 * @until end
 * @line tail
 *
 * @snippet snip.cpp part
 *
 * @note A note.
 * @todo Finish the café.
 */
class Kinds
{
  public:
    /**
     * @brief Moves the kinds.
     * @param[in] x the distance
     * @param[out] y the result
     * @retval 0 on success
     * @return the status
     * @see Kinds
     */
    int move(int x, int *y);
};
