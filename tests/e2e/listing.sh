# Source listings of C-family files: font classes, line numbers bound to
# the definitions they start, links to the symbols used and the "Referenced
# by" lists they record, search words, stripped special comments, and a
# token larger than the scanner's usual buffer.
mkdir -p src
cat > src/a.h <<'H'
/** @file a.h The header. */
/** Helper g. */
int g(int x);
/** Calls g. */
int f(int y);
/** Global counter. */
extern int counter;
H
cat > src/a.cpp <<'C'
#include "a.h"
/** @file a.cpp The code. */
/**
 * Left out of the listing.
 */
int counter = 0;
int g(int x)
{
  return x;
}
// note
int f(int y)
{
  int counter = 1;
  return g(y) + counter;
}
C
cat > src/shapes.h <<'H'
/** @file shapes.h Shapes. */
/** A base. */
class B { public: /** Draws. */ void g(); };
/** A derived class. */
class A : public B
{
  public:
    /** Moves. */ void m();
    /** Uses b. */ void f(B b);
};
H
cat > src/shapes.cpp <<'C'
/** @file shapes.cpp Uses of the shapes. */
#include "shapes.h"
void A::f(B b) { b.g(); }
/** Makes an A. */
void use(void *p)
{
  A a; a.m();
  static_cast<const B*>(p);
  for each (int i in v) {}
}
template<typename T> class Box {};
/** Locals declared with auto, no blank before the "=". */
int locals()
{
  auto x=1;
  auto *p=&x;
  return *p;
}
C
cat > src/foo.m <<'M'
/** @file foo.m Messages. */
/** A class. */
@interface Foo : NSObject
/** Makes one. */
+ (Foo *)alloc;
@end
@implementation Foo
+ (Foo *)alloc { return [[Foo alloc] init]; }
- (void)run { [self doThis:1 withThat:x]; }
@end
void last() { [obj msg
  on two lines
M
# A minified script: one string of 1 MB on one line.
python3 -c "print('/** @file big.js A script. */\nvar s = \"' + 'a' * (1 << 20) + '\";')" > src/big.js
cat > Vezuzida <<'V'
INPUT = src
FILE_PATTERNS = *.h *.cpp *.js *.m
OUTPUT_DIRECTORY = out
GENERATE_LATEX = NO
SOURCE_BROWSER = YES
REFERENCED_BY_RELATION = YES
REFERENCES_RELATION = YES
SEARCHENGINE = YES
SERVER_BASED_SEARCH = YES
HTML_TIMESTAMP = NO
V
# Several page-writing processes: the references a listing records reach
# the documentation pages written after it (compared with one process below).
export LUMENTA_JOBS=4
run
expect_eq "status" 0 "$rc"
page=out/html/a_8cpp_source.html
[ -f "$page" ] || fail "no listing of a.cpp"
for want in '<span class="keywordtype">int</span>' '<span class="keywordflow">return</span>' \
    '<span class="comment">// note</span>' \
    '<span class="preprocessor">#include &quot;<a class="code" href="a_8h.html">a.h</a>&quot;</span>'; do
  grep -qF "$want" "$page" || fail "$page lacks $want"
done
# f's first line is numbered with a link to f's documentation; others are
# plain numbers.
f_anchor=$(grep -o 'href="a_8h.html#[a-z0-9]*">f</a>' out/html/a_8h.html | head -1 | sed 's/.*#\([a-z0-9]*\)".*/\1/')
[ -n "$f_anchor" ] || fail "no anchor of f found"
grep -qF "<div class=\"line\"><a name=\"l00012\"></a><span class=\"lineno\"><a class=\"code\" href=\"a_8h.html#$f_anchor\">   12</a></span>&#160;" "$page" \
  || fail "line 12 does not link to f"
grep -qF '<a name="l00013"></a><span class="lineno">   13</span>' "$page" || fail "line 13 is not a plain number"
# The stripped block leaves lines 3-5 out and line 6 keeps its number.
grep -q 'l00003\|l00004\|l00005' "$page" && fail "the special comment's lines are listed"
grep -q 'name="l00006"' "$page" || fail "line 6 lost its number"
grep -q 'Left out' "$page" && fail "the special comment is listed"
# The call of g links to g; the local counter stays plain.
grep -q '<a class="code" href="[^"]*#[a-z0-9]*"[^>]*>g</a>(y)' "$page" || fail "the call of g is not linked"
grep -qF '<span class="keywordflow">return</span> <a' "$page" || fail "no link after return"
grep -F '(y) + ' "$page" | grep_q '(y) + counter;' || fail "the local counter is linked: $(grep -F '(y) + ' "$page")"
grep -q 'Referenced by <a class="el" href="a_8cpp_source.html#l00012">f()</a>' out/html/a_8h.html \
  || fail "g's documentation lacks \"Referenced by f\""
grep -qa 'counter' out/html/search/search.idx || fail "no listing word in the search index"

# Class heads, member calls through objects, casts and template heads.
page=out/html/shapes_8h_source.html
grep -qF '<span class="keyword">class </span><a class="code" href="classA.html">A</a> : <span class="keyword">public</span> <a class="code" href="classB.html">B</a>' "$page" \
  || fail "the head of A: $(grep -F 'class </span>' "$page")"
page=out/html/shapes_8cpp_source.html
grep -q 'b\.<a class="code" href="classB.html#[a-z0-9]*"[^>]*>g</a>()' "$page" || fail "b.g() does not link to B::g"
grep -q 'a\.<a class="code" href="classA.html#[a-z0-9]*"[^>]*>m</a>()' "$page" || fail "a.m() does not link to A::m"
for want in '<span class="keyword">static_cast&lt;</span><span class="keyword">const </span><a class="code" href="classB.html">B</a>*<span class="keyword">&gt;</span>(p)' \
    '<span class="keywordflow">for each</span> (<span class="keywordtype">int</span> i <span class="keywordflow">in</span> v)' \
    '<span class="keyword">template</span>&lt;<span class="keyword">typename</span> T&gt; <span class="keyword">class </span><a class="code" href="classBox.html">Box</a>' \
    '<span class="keyword">auto</span> x=1;' '<span class="keyword">auto</span> *p=&amp;x;'; do
  grep -qF "$want" "$page" || fail "$page lacks $want"
done
grep -q 'References <a class="el" href="classB.html#[a-z0-9]*">B::g()</a>' out/html/classA.html \
  || fail "A::f lacks \"References B::g()\": $(grep -o 'References.\{0,80\}' out/html/classA.html)"
# Objective-C messages; a message never closed keeps its lines.
page=out/html/foo_8m_source.html
grep -q '\[\[<a class="code" href="interfaceFoo.html">Foo</a> <a class="code" href="interfaceFoo.html#[a-z0-9]*"[^>]*>alloc</a>\]' "$page" \
  || fail "[[Foo alloc] init] is not linked: $(grep -F 'alloc]' "$page")"
grep -qF '[<span class="keyword">self</span> doThis:1 withThat:x]' "$page" || fail "self is no keyword"
for n in 10 11 12; do grep -q "name=\"l000$n\"" "$page" || fail "line $n of foo.m is missing"; done
grep -qF 'on two lines' "$page" || fail "the text of the open message is lost"
python3 "$FIXTURES/check_site.py" out/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"
[ -f out/html/big_8js_source.html ] || fail "the script is not listed"
grep -q "aaaa&quot;</span>;" out/html/big_8js_source.html || fail "the long string is cut"

mkdir serial && cp -r src Vezuzida serial/
(cd serial && LUMENTA_JOBS=1 run && exit "$rc") || fail "one-process run: status $?"
diff -r out/html serial/out/html >/dev/null || fail "one process and four write different pages"

# Without listings the references are still recorded, by parsing the code.
mkdir nolisting && cp -r src nolisting/ && sed 's/^SOURCE_BROWSER = YES$/SOURCE_BROWSER = NO/' Vezuzida > nolisting/Vezuzida
(cd nolisting && run && exit "$rc") || fail "run without listings: status $?"
grep -qxF "Parsing code for file src/a.cpp..." nolisting/out.txt || fail "a.cpp is not parsed for its references"
[ -f nolisting/out/html/a_8cpp_source.html ] && fail "a listing was written"
grep -q 'Referenced by <a class="el" href="a_8h.html#[0-9a-f]*">f()</a>' nolisting/out/html/a_8h.html \
  || fail "no \"Referenced by\" without listings: $(grep -o 'Referenced by.\{0,80\}' nolisting/out/html/a_8h.html)"

# The same call in files of one process links in each to the file's own
# static function, in listings written before and after one another.
mkdir -p statics/src
for n in one two three; do
  printf '/** @file %s.c The %s file. */\n/** The %s helper. */\nstatic int helper(void) { return 1; }\n/** Calls it. */\nint call_%s(void) { return helper() + helper(); }\n' \
    "$n" "$n" "$n" "$n" > "statics/src/$n.c"
done
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nSOURCE_BROWSER = YES\nEXTRACT_STATIC = YES\n' > statics/Vezuzida
(cd statics && LUMENTA_JOBS=1 run && exit "$rc") || fail "run of the static helpers: status $?"
for n in one two three; do
  expect_eq "calls of $n's own helper in its listing" 2 \
    "$(grep -o "<a class=\"code\" href=\"${n}_8c.html#[0-9a-f]*\">helper</a>()" "statics/out/html/${n}_8c_source.html" | wc -l)"
done
true
