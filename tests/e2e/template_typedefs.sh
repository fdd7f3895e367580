# A typedef of a class template read through two uses with other template
# arguments: each use links to the class its own argument names, whatever
# the lookup cache holds.
mkdir -p src
cat > src/wrap.h <<'H'
/** @file wrap.h Wrapped types. */
/** The first. */
struct X { /** Reads. */ int a(); };
/** The second. */
struct Y { /** Reads. */ int b(); };
/** Gives back its argument. */
template <class T> struct Wrap
{
  /** The argument. */
  typedef T type;
};
/** Nobody reads through it. */
template <class T> struct Plain
{
  /** The argument. */
  T value;
};
/** Uses both. */
struct User
{
  /** One. */
  typedef Wrap<X>::type XT;
  /** The other. */
  typedef Wrap<Y>::type YT;
  /** Gets one. */
  XT getX();
  /** Gets the other. */
  YT getY();
};
H
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHTML_TIMESTAMP = NO\nSOURCE_BROWSER = YES\n' > Vezuzida

# the listing links each typedef's name to the class it stands for
links() { grep -o '<a class="code" href="struct[XY].html">[XY]T</a>' out/html/wrap_8h_source.html | sed 's/<a class="code" href="\(.*\)\.html">\(.*\)<\/a>/\2=\1/' | tr '\n' ' '; }
run Vezuzida
expect_eq "status" 0 "$rc"
expect_eq "typedef links" "XT=structX YT=structY " "$(links)"
cp out/html/wrap_8h_source.html listing-default.html
# a template's head is printed alike whether or not a listing or a lookup
# substituted into it before its page was written
head_of() { grep -o 'template&lt;class T *&gt;' "out/html/$1" | sort -u | tr '\n' ' '; }
expect_eq "head of a template read through" "template&lt;class T&gt; " "$(head_of structWrap.html)"
expect_eq "head of a template nobody reads through" "template&lt;class T&gt; " "$(head_of structPlain.html)"

# a cache of one entry gives the same page
rm -rf out
LUMENTA_TEST_LOOKUP_CACHE_ROOM=1 run Vezuzida
expect_eq "status with a tiny cache" 0 "$rc"
cmp -s listing-default.html out/html/wrap_8h_source.html || fail "the listing depends on the cache size"
