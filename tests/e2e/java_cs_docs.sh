# Java and C# documentation as its users write it: annotations before
# fields, "*/" inside a run of "///" lines, {@link} through imports and by
# erased parameter types, HTML5 id anchors, Java's type parameter, value
# and label forms, and the C# <see> and <code> forms.

# members DIR: the "kind name" of every compound and member of the XML index.
members() { sed -n 's/.*kind="\([a-z]*\)"><name>\([^<]*\)<.*/\1 \2/p' "$1/out/xml/index.xml"; }
# document DIR [LINES]: documents DIR with XML output and any extra option lines.
document() {
  printf 'INPUT = .\nEXTRACT_ALL = YES\nGENERATE_XML = YES\nGENERATE_LATEX = NO\nOUTPUT_DIRECTORY = out\n%s\n' "${2:-}" > "$1/Vezuzida"
  (cd "$1" && run Vezuzida && echo "$rc" > rc.txt)
  expect_eq "$1 status" 0 "$(cat "$1/rc.txt")"
}
# memberdefs FILE: every member of an XML page, one a line.
memberdefs() { sed -n '/<memberdef /,/<\/memberdef>/p' "$1" | tr -d '\n' | sed 's/<\/memberdef>/&\n/g'; }
# refs FILE: "text -> refid" of every reference of an XML page.
refs() { sed -e 's/<ref /\n<ref /g' "$1" | sed -n 's/^<ref refid="\([^"]*\)"[^>]*>\([^<]*\)<\/ref>.*/\2 -> \1/p'; }

# --- annotations, qualified or not, with arguments or not, before members
mkdir -p annot
cat > annot/A.java <<'E'
package p;
/** A. */
public class A {
  @jdk.internal.vm.annotation.Contended("fjpctl") // segregate
  volatile long ctl;
  @java.io.Serial
  private static final long serialVersionUID = 1L;
  @a.B(x = 1, y = {2, 3})
  int e;
  @a.B(x = ")")
  public void m() {}
}
E
document annot
[ -s annot/err.txt ] && fail "annotation messages: $(head -n 3 annot/err.txt)"
expect_eq "annotated members" "class p::A
variable ctl
variable e
variable serialVersionUID
function m" "$(members annot | grep -v '^file\|^namespace')"

# --- "*/" in the text of a run of "///" lines ends nothing
mkdir -p lines
cat > lines/A.cs <<'E'
namespace P {
  public class A {
    /// <summary>
    /// Strips comments like <c>/* note */</c> from
    /// the text and returns it.
    /// </summary>
    /// <code>
    /// var s = Strip("/* x */");
    /// </code>
    public string Strip(string s) { return s; }
    /// <summary>Other.</summary>
    public void Other() {}
  }
}
E
document lines
[ -s lines/err.txt ] && fail "line comment messages: $(head -n 3 lines/err.txt)"
expect_eq "members after the comment" "class P::A
function Strip
function Other" "$(members lines | grep -v '^file\|^namespace')"
grep -q 'Strips comments like <computeroutput>/\* note \*/</computeroutput> from the text and returns it.' \
  lines/out/xml/classP_1_1A.xml || fail "summary cut: $(grep -o 'Strips.*' lines/out/xml/classP_1_1A.xml)"
grep -q 'var s = Strip(&quot;/\* x \*/&quot;);' lines/out/xml/classP_1_1A.xml ||
  fail "code changed: $(grep -o 'var s.*' lines/out/xml/classP_1_1A.xml)"
grep -q '!----' lines/out/xml/classP_1_1A.xml && fail "the split comment end shows"

# --- {@link} forms: imports, erased parameter types (a type parameter by
#     its bound), generic types with a nested type, an overloaded name
#     without a list (the first one there is to link to), a label with "@";
#     the constructor shares the class's plain name
mkdir -p links/p links/q
cat > links/q/Tok.java <<'E'
package q;
import p.Box;
import p.Map;
/** Tok, filled through {@link Box#get} of a {@link Map}. */
public class Tok {
  /** Get. */
  public <T> T get(Class<?> c) { return null; }
  /** H. */
  public void h(int x) {}
}
E
cat > links/p/A.java <<'E'
package p;
import q.Tok;
/**
 * Links: {@link Tok}, {@link Tok#get(Class)}, {@link #m(Class)},
 * {@link #n(java.util.List)}, {@link #n(List)}, {@link q.Tok}, {@link Tok#h(int)},
 * {@link Map}, {@link Map.Entry}, {@link #acquire}, {@link Box#get},
 * {@link JsonAdapter @JsonAdapter}, {@link #m(String)}, {@link #set(int[])},
 * {@link A#kids()}, {@link p.A}, {@link #runChild(Object, Tok)},
 * {@link #sort(Comparable[])}, {@link #lock} and {@link #lock(long)}.
 * The limit is {@value #LIMIT}, not {@value Integer#MAX_VALUE}.
 * @param <T> the value type
 */
public class A<T> {
  /** The limit. */
  public static final int LIMIT = 10;
  /** M.
   * @param <U> the element type
   * @param c the class
   */
  public <U> void m(Class<U> c) {}
  /** N. */
  public void n(java.util.List<String> l) {}
  /** Acquire 1. */
  public void acquire() {}
  /** Acquire 2. */
  public void acquire(int n) {}
  /** Sets.
   * @param modifiers the modifiers
   */
  public void set(int... modifiers) {}
  private Runnable r = new Runnable() { public void run() {} };
  /** Makes. */
  public A() {}
  /** Kids. */
  protected java.util.List<T> kids() { return null; }
  /** Runs. */
  protected void runChild(T child, Tok n) {}
  /** Sorts. */
  public <C extends Comparable<C>> void sort(C[] a) {}
  /** Locks, hidden. */
  final int lock(Object node, long arg, boolean shared) { return 0; }
  /** Locks. */
  public final void lock(long arg) {}
}
E
cat > links/p/Map.java <<'E'
package p;
/** A map. */
public interface Map<K, V> {
  /** An entry. */
  interface Entry<K, V> { }
}
E
cat > links/p/Box.java <<'E'
package p;
/** A box. */
public interface Box<T> {
  /** Get. */
  T get();
}
E
cat > links/p/Own.java <<'E'
package p;
/** Named by its full name in its own comment: {@link p.Own}. */
public class Own {
  /** Makes. */
  public Own() {}
}
E
cat > links/p/JsonAdapter.java <<'E'
package p;
/** An adapter. */
public class JsonAdapter { }
E
cat > links/p/J.java <<'E'
package p;
/**
 * Builds: {@link Builder}, {@link Builder#names(String[])}, {@link J.Builder#plain},
 * {@link Inner.Deep} and {@link Inner.Deep#d()}.
 * @see Builder#plain()
 */
public class J<T> {
  /** Builder: {@link #names(String[])}.
   * @see #plain
   */
  public static class Builder {
    /** Names. */
    public Builder names(final String... names) { return this; }
    /** Plain. */
    public void plain() {}
  }
  /** Inner: {@link Deep#d()}. */
  public static class Inner<U> {
    /** Deep: {@link #d()}. */
    public static class Deep {
      /** D. */
      public void d() {}
    }
  }
}
E
cat > links/p/K.java <<'E'
package p;
/** K: {@link Builder#make(Object)}, a generic Builder while J's plain one has the name too. */
public class K<T> {
  /** Builder. */
  public static final class Builder<T> {
    /** Makes. */
    public Builder<T> make(final Object o) { return this; }
  }
}
E
document links "RECURSIVE = YES"
# the one wrong list is the only message
line=$(grep -n '#m(String)' links/p/A.java | cut -d: -f1)
vline=$(grep -n 'MAX_VALUE' links/p/A.java | cut -d: -f1)
expect_eq "link messages" "$PWD/links/p/A.java:$line: Warning: unable to resolve link to \`#m(String)' for \\link command
$PWD/links/p/A.java:$vline: Warning: unable to resolve reference to \`Integer#MAX_VALUE' for {@value}" \
  "$(cat links/err.txt)"
page=$(ls links/out/xml/classp_1_1A*.xml | grep -v _1a)
# ref TEXT [PAGE]: the target of the first link TEXT of PAGE (A's page).
ref() { refs "${2:-$page}" | grep -F -- "$1 -> " | head -n 1 | sed 's/.* -> //'; }
anchor_of() { sed -n "s/.*memberdef kind=\"[a-z]*\" id=\"\([^\"]*\)\".*/\1/p" "$1" | sed -n "${2}p"; }
# TEXT|TARGET[|PAGE]: PAGE is the "classp_1_1" page of the comment (A's)
while IFS='|' read -r text target stem; do
  got=$(ref "$text" "${stem:+links/out/xml/classp_1_1$stem.xml}")
  case "$got" in
    $target) ;;
    *) fail "link $text${stem:+ of $stem}: [$got], wanted $target" ;;
  esac
done <<'ROWS'
Tok|classq_1_1Tok
Tok#get(Class)|classq_1_1Tok_1*
m(Class)|classp_1_1A_3_01T_01_4_1*
n(java.util.List)|classp_1_1A_3_01T_01_4_1*
n(List)|classp_1_1A_3_01T_01_4_1*
Tok#h(int)|classq_1_1Tok_1*
Map|interfacep_1_1Map_3_01K_00_01V_01_4
Map.Entry|interfacep_1_1Map_3_01K_00_01V_01_4_1_1Entry_3_01K_00_01V_01_4
acquire|classp_1_1A_3_01T_01_4_1*
Box#get|interfacep_1_1Box_3_01T_01_4_1*
set(int[])|classp_1_1A_3_01T_01_4_1*
A#kids()|classp_1_1A_3_01T_01_4_1*
p.A|classp_1_1A_3_01T_01_4
runChild(Object, Tok)|classp_1_1A_3_01T_01_4_1*
sort(Comparable[])|classp_1_1A_3_01T_01_4_1*
lock|classp_1_1A_3_01T_01_4_1*
Builder|classp_1_1J_3_01T_01_4_1_1Builder|J_3_01T_01_4
Builder#names(String[])|classp_1_1J_3_01T_01_4_1_1Builder_1*|J_3_01T_01_4
J.Builder#plain|classp_1_1J_3_01T_01_4_1_1Builder_1*|J_3_01T_01_4
Inner.Deep|classp_1_1J_3_01T_01_4_1_1Inner_3_01U_01_4_1_1Deep|J_3_01T_01_4
Inner.Deep#d()|classp_1_1J_3_01T_01_4_1_1Inner_3_01U_01_4_1_1Deep_1*|J_3_01T_01_4
plain()|classp_1_1J_3_01T_01_4_1_1Builder_1*|J_3_01T_01_4
names(String[])|classp_1_1J_3_01T_01_4_1_1Builder_1*|J_3_01T_01_4_1_1Builder
plain|classp_1_1J_3_01T_01_4_1_1Builder_1*|J_3_01T_01_4_1_1Builder
Deep#d()|classp_1_1J_3_01T_01_4_1_1Inner_3_01U_01_4_1_1Deep_1*|J_3_01T_01_4_1_1Inner_3_01U_01_4
d()|classp_1_1J_3_01T_01_4_1_1Inner_3_01U_01_4_1_1Deep_1*|J_3_01T_01_4_1_1Inner_3_01U_01_4_1_1Deep
Builder#make(Object)|classp_1_1K_3_01T_01_4_1_1Builder_3_01T_01_4_1*|K_3_01T_01_4
ROWS
expect_eq "a name alone links its first linkable overload" "$(ref 'lock(long)')" "$(ref lock)"
expect_eq "a class's own full name" "p.Own -> classp_1_1Own" "$(refs links/out/xml/classp_1_1Own.xml)"
# through imports to generic interfaces of another package
expect_eq "imported generic links" "Box#get -> interfacep_1_1Box_3_01T_01_4_1
Map -> interfacep_1_1Map_3_01K_00_01V_01_4" \
  "$(refs links/out/xml/classq_1_1Tok.xml | grep -v '^Tok' | sed 's/\(_1\)[0-9a-f]\{33\}$/\1/')"
grep -q '<ref refid="classp_1_1JsonAdapter" kindref="compound">@JsonAdapter</ref>' "$page" ||
  fail "label with @: $(grep -o '[^ ]*JsonAdapter.\{0,60\}' "$page" | head -n 2)"
grep -q 'The limit is <ref refid="classp_1_1A_3_01T_01_4_1[^"]*" kindref="member">10</ref>.' "$page" ||
  fail "value: $(grep -o 'The limit is.\{0,80\}' "$page")"
grep -q '<argsstring>(int... modifiers)</argsstring>' "$page" || fail "varargs glued: $(grep -o '(int\.\.\.[^<]*' "$page")"

# --- links by erasure: a static method's own type parameters and their
#     bounds, generic arguments in the link or the declaration, "..." and
#     "[]" for each other, in {@link} and @see; each lands on its overload,
#     and what javadoc rejects stays unresolved. C++ keeps its exact lists.
mkdir -p erased
cat > erased/U.java <<'E'
package p;
import java.util.List;
import java.util.concurrent.ConcurrentMap;
import java.util.function.Supplier;
/**
 * {@link #clone(Object)} {@link #getIfNull(Object, Object)} {@link #getIfNull(Object, Supplier)}
 * {@link #insert(int, Object[], Object...)} {@link #of(Comparable, Comparable)}
 * {@link #putIfAbsent(ConcurrentMap, Object, Object)} {@link #max(Comparable...)}
 * {@link #max(Comparable[])} {@link #names(String[])} {@link #names(String...)}
 * {@link #raise(Throwable)} {@link #sizes(List)} {@link #sizes(List<String>)}
 * {@link #enumMap(Class, Object)}
 * {@link #clone(String)} {@link #raise(Object)} {@link #max(Comparable)} {@link #names(String)}
 * @see #notEmpty(Object[])
 * @see #notEmpty(Object[], String, Object...)
 */
public class U {
  /** clone */
  public static <T> T clone(final T obj) { return obj; }
  /** getIfNull supplier */
  public static <T> T getIfNull(final T object, final Supplier<T> defaultSupplier) { return object; }
  /** getIfNull value */
  public static <T> T getIfNull(final T object, final T defaultValue) { return object; }
  /** insert */
  public static <T> T[] insert(final int index, final T[] array, final T... values) { return array; }
  /** of */
  public static <T extends Comparable<? super T>> U of(final T from, final T to) { return null; }
  /** putIfAbsent */
  public static <K, V> V putIfAbsent(final ConcurrentMap<K, V> map, final K key, final V value) { return value; }
  /** max */
  @SafeVarargs
  public static <T extends Comparable<? super T>> T max(final T... values) { return null; }
  /** names */
  public U names(final String... names) { return this; }
  /** raise */
  public static <T extends Throwable> T raise(final T throwable) { return throwable; }
  /** sizes */
  public int sizes(List<String> l) { return 0; }
  /** enumMap
   * @param <E> the enumeration
   * @param <K> the key
   * @param c the class
   * @param key the key
   */
  public static <E extends Enum<E>, K> void enumMap(final Class<E> c, final K key) { }
  /** notEmpty */
  public static <T> T[] notEmpty(final T[] array) { return array; }
  /** notEmpty message */
  public static <T> T[] notEmpty(final T[] array, final String message, final Object... values) { return array; }
}
E
cat > erased/k.h <<'E'
/** K. \link K::pick(Object) pick\endlink */
class K {
 public:
  /** pick */
  template <class T> static T pick(T a);
};
E
document erased
line=$(grep -n 'clone(String)' erased/U.java | cut -d: -f1)
expect_eq "erased link messages" "$(for t in '#clone(String)' '#max(Comparable)' '#names(String)' '#raise(Object)'; do
  echo "$PWD/erased/U.java:$line: Warning: unable to resolve link to \`$t' for \\link command"; done)
$PWD/erased/k.h:1: Warning: unable to resolve link to \`K::pick(Object)' for \\link command" "$(sort erased/err.txt)"
page=erased/out/xml/classp_1_1U.xml
# text_of REFID: the description of the member REFID of the page.
text_of() { awk -v id="id=\"$1\"" 'index($0, id) { on = 1 } on && /<para>/ { sub(/.*<para>/, ""); sub(/ *<.*/, ""); print; exit }' "$page"; }
while IFS='|' read -r text wanted; do
  id=$(refs "$page" | sed 's/&lt;/</g; s/&gt;/>/g' | grep -F -- "$text -> " | head -n 1 | sed 's/.* -> //')
  expect_eq "erased link $text" "$wanted" "$(text_of "$id")"
done <<'ROWS'
clone(Object)|clone
getIfNull(Object, Object)|getIfNull value
getIfNull(Object, Supplier)|getIfNull supplier
insert(int, Object[], Object...)|insert
of(Comparable, Comparable)|of
putIfAbsent(ConcurrentMap, Object, Object)|putIfAbsent
max(Comparable...)|max
max(Comparable[])|max
names(String[])|names
names(String...)|names
raise(Throwable)|raise
sizes(List)|sizes
sizes(List<String>)|sizes
enumMap(Class, Object)|enumMap
notEmpty(Object[])|notEmpty
notEmpty(Object[], String, Object...)|notEmpty message
ROWS

# --- a block command left open ends with its comment: reported once, at
#     the command, and the declarations after it are read as usual; a
#     qualified {@value} links to its constant
mkdir -p blocks
cat > blocks/A.java <<'E'
package p;
/** Doc of A. */
public class A {
    /** Doc of f, the same @code Description}. */
    public void f() {}
    /**
     * Doc of v. \verbatim
     * kept
     */
    public void v() {}
    /** Doc of d.
     * \htmlonly <b> */
    public void d() {}
    /** Doc of m. \latexonly x */
    public void m() {}
    /** Doc of x,
     * \f[ x^2 */
    public void x() {}
    /** Up to {@value B#MAX}, not {@value Double#MAX_VALUE}. */
    public void g() {}
}
E
cat > blocks/B.java <<'E'
package p;
/** B. */
public class B {
    /** The most. */
    public static final int MAX = 7;
}
E
document blocks
expect_eq "block messages" "$PWD/blocks/A.java:4: Warning: reached end of comment while inside a @code block; check for missing @endcode tag!
$PWD/blocks/A.java:7: Warning: reached end of comment while inside a @verbatim block; check for missing @endverbatim tag!
$PWD/blocks/A.java:12: Warning: reached end of comment while inside a @htmlonly block; check for missing @endhtmlonly tag!
$PWD/blocks/A.java:14: Warning: reached end of comment while inside a @latexonly block; check for missing @endlatexonly tag!
$PWD/blocks/A.java:17: Warning: End of comment block while inside formula.
$PWD/blocks/A.java:19: Warning: unable to resolve reference to \`Double#MAX_VALUE' for {@value}" "$(cat blocks/err.txt)"
expect_eq "members after open blocks" "class p::A
function f
function v
function d
function m
function x
function g" "$(members blocks | grep -v '^file\|^namespace\|B\|MAX')"
page=blocks/out/xml/classp_1_1A.xml
grep -q 'Up to <ref refid="classp_1_1B_1[^"]*" kindref="member">7</ref>, not' "$page" ||
  fail "qualified value: $(grep -o 'Up to.\{0,80\}' "$page")"

# --- a generic method's bounded type parameters keep their words and are
#     documented by "@param <T>"
mkdir -p bounds
cat > bounds/A.java <<'E'
package p;
/** A. */
public class A {
  /** Sorted.
   * @param <T> the type
   * @param array the array
   * @return whether
   */
  public static <T extends Comparable<? super T>> boolean isSorted(final T[] array) { return true; }
  /** Fill.
   * @param <T> the type
   * @param <E> the error
   * @param a the array
   */
  public static <T, E extends Throwable & java.io.Serializable> T[] fill(T[] a) { return a; }
  /** Built.
   * @param <T> the type
   * @param b the builder
   */
  <T extends Comparable<T>> A(final java.util.List<T> b) { }
}
E
document bounds
[ -s bounds/err.txt ] && fail "type parameter messages: $(head -n 3 bounds/err.txt)"
expect_eq "bounded type parameters" 'static <T extends Comparable<? super T>> boolean p.A.isSorted
static <T,E extends Throwable & java.io.Serializable> T [] p.A.fill
<T extends Comparable<T>> p.A.A' \
  "$(sed -n 's/ *<definition>\(.*\)<\/definition>/\1/p' bounds/out/xml/classp_1_1A.xml |
     sed -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g')"

# --- HTML5 id anchors are anchors, as name anchors are
mkdir -p anchors
cat > anchors/L.java <<'E'
package p;
/**
 * Lists.
 * <h2><a id="unmodifiable">Unmodifiable Lists</a></h2>
 * <h2><a name="old">Old</a></h2>
 * See <a href="#unmodifiable">above</a> and <a href="#old">old</a>.
 */
public class L { }
E
document anchors
[ -s anchors/err.txt ] && fail "anchor messages: $(head -n 3 anchors/err.txt)"
for id in unmodifiable old; do
  grep -q "<a class=\"anchor\" id=\"$id\"></a>" anchors/out/html/classp_1_1L.html ||
    fail "no anchor $id: $(grep -o '<a [^>]*>' anchors/out/html/classp_1_1L.html | tr '\n' ' ')"
  grep -q "<anchor id=\"_1$id\"/>" anchors/out/xml/classp_1_1L.xml || fail "no XML anchor $id"
done
grep -q 'Unmodifiable Lists' anchors/out/html/classp_1_1L.html || fail "anchor text lost"

# --- C#: keywords, generic crefs, a self-closing code element, nullable types
mkdir -p cs
cat > cs/A.cs <<'E'
namespace P {
  /// <summary>A box.</summary>
  public class Box<T> {
    /// <summary>Gets.</summary>
    public T Get(int i) { return default(T); }
  }
  /// <summary>Uses.</summary>
  public class U {
    /// <summary>
    /// A <see langword="null"/> value is returned; see <see cref="Box{T}"/> and <see cref="Box{T}.Get(int)"/>.
    /// </summary>
    /// <code source="x.cs" region="r"/>
    /// <param name="value">The value.</param>
    public object? Find(object? value) { return null; }
    /// <summary>After.</summary>
    public void After() {}
  }
}
E
document cs
[ -s cs/err.txt ] && fail "c# messages: $(head -n 3 cs/err.txt)"
page=cs/out/xml/classP_1_1U.xml
grep -q 'A <computeroutput>null</computeroutput> value is returned' "$page" ||
  fail "keyword lost: $(grep -o 'A .\{0,60\}value is returned' "$page")"
expect_eq "generic crefs" "Box<T> -> classP_1_1Box_3_01T_01_4
Box<T>.Get(int) -> classP_1_1Box_3_01T_01_4_1" \
  "$(refs "$page" | sed -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/\(_1\)[0-9a-f]\{33\}$/\1/')"
grep -q '<argsstring>(object? value)</argsstring>' "$page" || fail "nullable glued: $(grep -o '(object?[^<]*' "$page")"
members cs | grep_q -x 'function After' || fail "member after the code element lost"

# --- C# crefs: a value through its enumeration, documentation-ID prefixes
#     (not shown), an extension method without its "this" and "params",
#     a cref that names nothing warns as {@link} does; a code
#     block in an exception keeps the exception whole, out of the brief
mkdir -p crefs
cat > crefs/A.cs <<'E'
namespace N {
  /// <summary>Levels.</summary>
  public enum Level { Info, Warning }
  /// <summary>A value.</summary>
  public class V {
    /// <summary>Runs.</summary>
    public void Run() {}
  }
  /// <summary>Extensions.</summary>
  public static class X {
    /// <summary>Names.</summary>
    public static string Name(this string s, params int[] n) { return s; }
  }
  /// <summary>Uses <see cref="Level.Warning"/>, <see cref="T:N.V"/>, <see cref="M:N.V.Run"/>, <see cref="X.Name(string, int[])"/> and <see cref="Nope"/>.</summary>
  public class U {
    /// <exception cref="T:System.ArgumentNullException">When <paramref name="output"/> is <code>null</code></exception>
    public void W(string output) {}
  }
}
E
document crefs
line=$(grep -n 'cref="Nope"' crefs/A.cs | cut -d: -f1)
expect_eq "cref messages" "$PWD/crefs/A.cs:$line: Warning: unable to resolve link to \`Nope' for \\link command" \
  "$(cat crefs/err.txt)"
page=crefs/out/xml/classN_1_1U.xml
expect_eq "cref links" "Level.Warning -> namespaceN_1
N.V -> classN_1_1V
N.V.Run -> classN_1_1V_1
X.Name(string, int[]) -> classN_1_1X_1" "$(refs "$page" | sed 's/\(_1\)[0-9a-f]\{33,66\}$/\1/')"
grep -q '<parametername>System.ArgumentNullException</parametername>' "$page" || fail "exception keeps its prefix"
w=$(sed -n '/<name>W<\/name>/,/<\/memberdef>/p' "$page" | tr -d '\n')
case "$w" in
  *'<briefdescription>        </briefdescription>'*'<parameterlist kind="exception">'*'<para>When <emphasis>output</emphasis>  is <computeroutput>null</computeroutput></para></parameterdescription>'*) ;;
  *) fail "exception split: $w" ;;
esac

# --- C# primary constructors and records: the type stays a type; an
#     attribute of a type parameter is no part of the name; a constructor
#     with an initializer and an expression body is a constructor
mkdir -p records
cat > records/A.cs <<'E'
namespace P {
  /// <summary>A formatter.</summary>
  class Clitic(string conjunction) : IFormatter
  {
    /// <summary>Formats.</summary>
    public string Format(string s) => conjunction + s;
  }
  /// <summary>A scale.</summary>
  readonly record struct Scale(long Value, string Word);
  /// <summary>A rate.</summary>
  public record Rate(int Bytes)
  {
    /// <summary>Per second.</summary>
    public int PerSecond { get; set; }
  }
  /// <summary>A point.</summary>
  public record Point(int X, int Y);
  /// <summary>After them.</summary>
  public class Plain { }
  /// <summary>A registry.</summary>
  class Registry : Base
  {
    /// <summary>Makes one.</summary>
    public Registry()
        : base(_ => new Formatter("&;"))
        => Registrations.Register(this);
    /// <summary>After it.</summary>
    public void Next() {}
  }
  /// <summary>A cache.</summary>
  static class Cache<[Dynamic(Members.Public)] T> where T : struct
  {
    /// <summary>Names.</summary>
    public static string Name<[Dynamic(Members.Public)] U>(U u) => "";
  }
}
E
document records
[ -s records/err.txt ] && fail "record messages: $(head -n 3 records/err.txt)"
expect_eq "records and primary constructors" "class P::Cache&lt; T &gt;
function Name&lt; U &gt;
class P::Clitic
function Format
class P::Plain
class P::Point
class P::Rate
property PerSecond
class P::Registry
function Registry
function Next
struct P::Scale" "$(members records | grep -v '^file\|^namespace')"
grep -q '<basecompoundref[^>]*>IFormatter</basecompoundref>' records/out/xml/classP_1_1Clitic.xml ||
  fail "base after the primary constructor lost"
# --- C# explicit interface implementations: the interface stands before
#     the name, in the definition and in the declaration row; the type and
#     the name are the member's own, so a public member of the same name
#     (and type) is a member beside it. One row a member of N.C: the
#     declaration, then its definition, type, name and declaration row.
mkdir -p explicit
explicit_cases='void I.F(int x) { }|void N.C.I.F|void|F|void I.F (int x)
public void F(string s) { }|void N.C.F|void|F|void F (string s)
int I.P { get { return 1; } }|int N.C.I.P|int|P|int I.P [get]
public int P { get; }|int N.C.P|int|P|int P [get]
event EventHandler I.E { add { } remove { } }|EventHandler N.C.I.E|EventHandler|E|EventHandler I.E [add, remove]
int I.this[int i] { get { return i; } }|int N.C.I.this[int i]|int|this[int i]|int I.this[int i] [get]
int IG<int>.Get() { return 0; }|int N.C.IG<int>.Get|int|Get|int IG<int>.Get ()
IEnumerator IEnumerable.GetEnumerator() { return null; }|IEnumerator N.C.IEnumerable.GetEnumerator|IEnumerator|GetEnumerator|IEnumerator IEnumerable.GetEnumerator ()
void System.IDisposable.Dispose() { }|void N.C.System.IDisposable.Dispose|void|Dispose|void System.IDisposable.Dispose ()
(int a, int b) IT.Pair() => (1, 2);|(int a, int b) N.C.IT.Pair|(int a, int b)|Pair|(int a, int b) IT.Pair ()
static C IAdd<C>.operator +(C a, C b) => a;|static C N.C.IAdd<C>.operator+|C|operator+|static C IAdd<C>.operator+ (C a, C b)'
{
  echo 'namespace N {'
  echo '  public interface I { void F(int x); int P { get; } event EventHandler E; int this[int i] { get; } }'
  echo '  public interface IG<T> { T Get(); }'
  echo '  public interface IT { (int a, int b) Pair(); }'
  echo '  public interface IAdd<T> { static abstract T operator +(T a, T b); }'
  echo '  /// <summary>C.</summary>'
  echo '  public class C : I, IG<int>, IT, IAdd<C>, System.Collections.IEnumerable, System.IDisposable {'
  echo "$explicit_cases" | while IFS='|' read -r decl _; do printf '    /// <summary>M.</summary>\n    %s\n' "$decl"; done
  echo '  }'
  echo '}'
} > explicit/A.cs
document explicit 'EXTRACT_PRIVATE = YES'
[ -s explicit/err.txt ] && fail "explicit implementation messages: $(head -n 3 explicit/err.txt)"
# definition|type|name of every member of N.C, in the page's order
members_of_c=$(memberdefs explicit/out/xml/classN_1_1C.xml |
  sed -n 's/.*<type>\(.*\)<\/type>.*<definition>\([^<]*\)<\/definition>.*<name>\([^<]*\)<\/name>.*/\2|\1|\3/p' |
  sed -e 's/<[^>]*>//g' -e 's/&lt;/</g' -e 's/&gt;/>/g' | sort)
expect_eq "explicit implementations in the XML" "$(echo "$explicit_cases" | cut -d'|' -f2-4 | sort)" "$members_of_c"
# the text of every declaration row of the class page
rows=$(grep '<tr class="memitem:' explicit/out/html/classN_1_1C.html |
  sed -e 's/<[^>]*>//g' -e 's/&#160;/ /g' -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/  */ /g' -e 's/ *$//')
echo "$explicit_cases" | cut -d'|' -f5 | while read -r row; do
  printf '%s\n' "$rows" | grep_q -x -F "$row" || fail "declaration row [$row] not among: $rows"
done
# Without scope names the interface still names the member.
document explicit 'EXTRACT_PRIVATE = YES
HIDE_SCOPE_NAMES = YES'
grep -q '<definition>void I.F</definition>' explicit/out/xml/classN_1_1C.xml ||
  fail "unscoped definition: $(grep -o '<definition>void[^<]*F</definition>' explicit/out/xml/classN_1_1C.xml)"
# --- C# expression bodies: a member "T Name => expr;" without an argument
#     list (an indexer, an explicit implementation, static, with a generic,
#     nullable, tuple or array type, the "=>" on the next line) is a
#     gettable property with its type and its own text, listed with the
#     properties; a field whose initializer holds a lambda stays a
#     variable, a method with an expression body a function. One row a
#     member of N.E: the declaration, then kind, static and gettable, type,
#     name and the declaration row of the page.
mkdir -p exprbody
exprbody_cases='public int X => 1;|property no yes|int|X|int X [get]
public int this[int i] => i * 2;|property no yes|int|this[int i]|int this[int i] [get]
int I.P => 2;|property no yes|int|P|int I.P [get]
public static E Instance => s_e;|property yes yes|E|Instance|static E Instance [get]
public Dictionary<string, List<int>> D => new() { { "a;", null }, { "b", null } };|property no yes|Dictionary< string, List< int > >|D|Dictionary< string, List< int > > D [get]
public string? S => $"{X};";|property no yes|string?|S|string? S [get]
public (int a, string b) T => (1, "b");|property no yes|(int a, string b)|T|(int a, string b) T [get]
public int[] A => new[] { 1, 2 };|property no yes|int[]|A|int[] A [get]
public string W => X switch { 1 => "a", _ => "b" };|property no yes|string|W|string W [get]
public static int March\n        => 3;|property yes yes|int|March|static int March [get]
public int Y { get => 2; }|property no yes|int|Y|int Y [get]
public int M() => 3;|function no -|int|M|int M ()
public int F = 4;|variable no -|int|F|int F = 4
public Func<int, int> L = x => x + 1;|variable no -|Func< int, int >|L|Func< int, int > L = x => x + 1
private static E s_e = null;|variable yes -|E|s_e|static E s_e = null'
{
  echo 'namespace N {'
  echo '  public interface I { int P { get; } }'
  echo '  /// <summary>E.</summary>'
  echo '  public class E : I {'
  echo "$exprbody_cases" | while IFS='|' read -r decl _ _ name _; do printf '    /// <summary>Of %s.</summary>\n    %b\n' "$name" "$decl"; done
  echo '  }'
  echo '}'
} > exprbody/A.cs
document exprbody 'EXTRACT_PRIVATE = YES'
[ -s exprbody/err.txt ] && fail "expression body messages: $(head -n 3 exprbody/err.txt)"
# kind static gettable|type|name|brief of every member of N.E
members_of_e=$(memberdefs exprbody/out/xml/classN_1_1E.xml | sed 's/<memberdef kind="\([a-z]*\)"[^>]* static="\([a-z]*\)"\([^>]* gettable="\([a-z]*\)"\)\{0,1\}/\1 \2 \4|/' |
  sed -n 's/^ *\([a-z]* [a-z]* [a-z]*\) *|.*<type>\(.*\)<\/type>.*<name>\([^<]*\)<\/name>.*<briefdescription>\(.*\)<\/briefdescription>.*/\1|\2|\3|\4/p' |
  sed -e 's/<[^>]*>//g' -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/^\([a-z]* [a-z]*\) |/\1 -|/' -e 's/| *\([^|]*[^ |]\) *$/|\1/' | sort)
expect_eq "expression bodies in the XML" \
  "$(echo "$exprbody_cases" | cut -d'|' -f2-4 | sed 's/\(.*|\)\(.*\)/&|Of \2./' | sort)" "$members_of_e"
# the class's own declaration rows in the page's property section, then
# all rows
page=exprbody/out/html/classN_1_1E.html
row_text() { sed -e 's/<[^>]*>//g' -e 's/&#160;/ /g' -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&quot;/"/g' -e 's/  */ /g' -e 's/ *$//'; }
property_rows=$(sed -n '/name="properties"/,/<\/table>/p' "$page" | grep '<tr class="memitem:[^" ]*"' | row_text | sort)
expect_eq "property section" "$(echo "$exprbody_cases" | grep '|property ' | cut -d'|' -f5 | sort)" "$property_rows"
rows=$(grep '<tr class="memitem:' "$page" | row_text)
echo "$exprbody_cases" | cut -d'|' -f5 | while read -r row; do
  printf '%s\n' "$rows" | grep_q -x -F "$row" || fail "declaration row [$row] not among: $rows"
done
true
