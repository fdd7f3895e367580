/** \file demo.h
 * Declarations whose texts hold every kind of documentation node.
 */

/** A class documented with every kind of text.

A path back\\slash and a "quoted" word, a.dot and a
"Hello" that starts a line.

Accents: ü, &uuml;, &eacute;, &ntilde;, &oslash;, &aring; and &szlig;.
Squared: x<sup>2</sup>, indexed a<sub>i</sub>.
A formula \f$\frac{a}{b} + \sqrt{x}\f$ inline.

\code
'a' == c;
const char *s = "\n";
\endcode

\verbatim
./configure --prefix=/usr
make	install "now"
\endverbatim

- bullet one
  - nested \e emphasised \b bold \c code
- bullet two

-# first
-# second

<ul><li>html item</li></ul>
<ol><li>one</li><li>two</li></ol>
<dl><dt>term</dt><dd>definition</dd></dl>
<table><tr><th>head</th></tr><tr><td>cell</td></tr></table>
<blockquote>quoted block</blockquote>
<pre>pre   formatted</pre>
<h2>A header</h2>
Line<br>break and a rule<hr>
Link: http://example.com and <a href="http://example.com/x">a ref</a>.
\par Usage
  Call start().
\note A note.
\see start()
\warning Careful with the '.' at the start.
\todo Something left.

\manonly
.\" a raw troff comment
\endmanonly
 */
class Klass
{
  public:
    /** Starts \p times times.
     * \param times how often
     * \param[in] name the name
     * \return the "result" value
     * \retval 0 success
     * \exception Error on failure
     */
    int start(int times, const char *name);
    /** The separator. */
    static const char sep = '\n';
    /** The escape. */
    const char *esc = "\\n";
};

namespace ns
{
/** A class in a namespace. */
class Klass
{
  public:
    /** Runs it. */
    void run();
};

/** Another class with a member of that name. */
class Zeta
{
  public:
    /** Runs too. */
    void run();
};
}

/** A template. */
template <typename T> class Foo
{
  public:
    /** Gets a value. */
    T get();
};

/** The int specialisation. */
template <> class Foo<int>
{
  public:
    /** Gets an int. */
    int get();
    /** Sets an int. */
    void set(int v);
};

/** \page backpage Back\\slash guide
 * A page whose title holds a backslash.
 * \section sec1 Section back\\nslash
 * Text of the section.
 */
