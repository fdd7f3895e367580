# Java, D and JavaScript sources through the C-family front end, as a first
# user of those languages writes them.

# --- Java ---------------------------------------------------------------
mkdir -p java
cat > java/TimeUnit.java <<'J'
package acme;
/** A unit. */
public class TimeUnit { }
J
cat > java/Box.java <<'J'
package acme;
/** A box.
 * @param <T> the value type
 */
public interface Box<T> {
    /** Puts a value.
     * @param v the value
     */
    void put(T v);
}
J
cat > java/User.java <<'J'
package acme;

import java.util.Collection;

/**
 * A user holds the result of an {@code async} computation.
 * Defined in {@code void} "one-way" style; see {@code Map<K, V> & @x}.
 * Names {@link Missing} and {@link #convert(long, TimeUnit) the converter}.
 * Plain {@linkplain TimeUnit a unit}.
 * Fills {@link Box} through {@link Box#put}.
 * <pre>{@code
 * User u = make();
 * u.run();
 * }</pre>
 * @see Box
 */
public class User {
    /** Converts.
     * @param d the duration
     * @param u the unit
     * @return converted
     */
    public long convert(long d, TimeUnit u) { return d; }

    /** Stores a box.
     * @param b the box
     */
    public void store(Box<String> b) { }

    /** Runs all.
     * @param tasks the tasks
     * @throws InterruptedException if interrupted
     */
    public void invokeAll(Collection<? extends Runnable> tasks) throws InterruptedException { }
}
J
printf 'INPUT = java\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nJAVADOC_AUTOBRIEF = YES\nFILE_PATTERNS = *.java\n' > Vezuzida
run
expect_eq "java status" 0 "$rc"
page=out/html/classacme_1_1User.html
[ -f "$page" ] || fail "no page for User"
# Only the unresolvable name is reported; a throws clause needs no parentheses.
# The warning names the line of the link, not the first line of the comment.
line=$(grep -n 'Names {@link Missing}' java/User.java | cut -d: -f1)
expect_eq "java warnings" "$PWD/java/User.java:$line: Warning: unable to resolve link to \`Missing' for \\link command" \
  "$(cat err.txt)"
# Each row: what the page must hold, as a fixed string.
while IFS='|' read -r what text; do
  grep -qF -- "$text" "$page" || fail "$what: no [$text] in $page"
done <<'ROWS'
inline code keeps the brief whole|<p>A user holds the result of an <code>async</code> computation.
inline code inside its sentence|Defined in <code>void</code> "one-way" style
inline code shows commands and markup as text|<code>Map&lt;K, V&gt; &amp; @x</code>
unresolved link is its text|Names Missing and
signature with blanks is the target|<a class="el" href="classacme_1_1User.html#
linkplain is a link|Plain <a class="el" href="classacme_1_1TimeUnit.html">a unit</a>.
pre and code make one block|<div class="fragment"><div class="line">User u = make();</div>
wildcard keeps its blank|Collection&lt;? extends Runnable &gt;
throws clause written|throws InterruptedException
generic type by its plain name|Fills <a class="el" href="interfaceacme_1_1Box_3_01T_01_4.html">Box</a> through <a class="el" href="interfaceacme_1_1Box_3_01T_01_4.html#
generic type in a see block|<dd><a class="el" href="interfaceacme_1_1Box_3_01T_01_4.html" title="A box. ">Box</a>
generic type in a signature|(<a class="el" href="interfaceacme_1_1Box_3_01T_01_4.html">Box</a>&lt; String &gt; b)
ROWS
grep -qF 'href=""' "$page" && fail "an empty link target in $page"
grep -qF '<pre><div class="fragment">' "$page" && fail "a code block inside a preformatted span"
grep -qF 'TimeUnit) the converter' "$page" && fail "the signature was cut at its blank"
grep -qF 'a unit}' "$page" && fail "a stray brace after linkplain"

# --- D and JavaScript -------------------------------------------------------
mkdir -p d js
cat > d/strs.d <<'D'
/** Strings. */
module strs;

/** A brace in a backtick string. */
auto s = `{`;
/** A brace in a raw string. */
auto r = r"{\";

/** Uses strings in its body. */
void f() { auto t = `}`; auto u = r"}\"; }

/** After the strings. */
struct After { }

/** Also after. */
class Later { }
D
cat > d/open.d <<'D'
/** Left open. */
module open;

/** Never closed. */
struct Open {
  int x;
D
cat > js/shape.js <<'JS'
/** A shape. */
class Shape {
}

/**
 * A square.
 * @extends Shape
 */
class Square extends Shape {
}
JS
printf 'INPUT = d js\nOUTPUT_DIRECTORY = out2\nGENERATE_LATEX = NO\nFILE_PATTERNS = *.d *.js\nCLASS_DIAGRAMS = NO\n' > Vezuzida
run
expect_eq "d/js status" 0 "$rc"
for p in structstrs_1_1After.html classstrs_1_1Later.html classSquare.html; do
  [ -f "out2/html/$p" ] || fail "no page $p: $(ls out2/html | grep -v png | tr '\n' ' ')"
done
grep -q "^$PWD/d/open.d:[0-9]*: Warning: the body opened here is not closed; it is taken to end with the file" err.txt ||
  fail "the unfinished file was not reported: $(cat err.txt)"
expect_eq "d/js other warnings" "" "$(grep -v "open.d" err.txt || true)"
grep -qF 'strs::f' out2/html/namespacestrs.html 2>/dev/null || grep_q -F '>f<' out2/html/namespacestrs.html ||
  fail "function f missing from namespace strs"
expect_eq "base named in code and comment" 1 "$(grep -o 'Inherits <a[^>]*>Shape</a>' out2/html/classSquare.html | wc -l)"
grep -qF 'Inherited by <a class="el" href="classSquare.html">Square</a>.' out2/html/classShape.html ||
  fail "subclass listed other than once: $(grep -o 'Inherited by.*' out2/html/classShape.html)"

# --- Input without a matching file ------------------------------------------
printf 'INPUT = d js\nOUTPUT_DIRECTORY = out3\nGENERATE_LATEX = NO\n' > Vezuzida
run
expect_eq "no-match status" 0 "$rc"
expect_eq "no-match warning" "Warning: no file in the directories of INPUT matches FILE_PATTERNS of configuration file Vezuzida; add the patterns of the sources (such as *.d or *.js) to FILE_PATTERNS" \
  "$(cat err.txt)"
true
