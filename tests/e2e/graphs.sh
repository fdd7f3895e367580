# Class, collaboration, include and included-by graphs drawn by real dot:
# the pages carry their images and maps, the images are sound, an unchanged
# rerun draws nothing, and one or four page workers write the same pages.
skip() { echo "SKIP: $*"; exit 77; }
command -v dot >/dev/null 2>&1 || skip "graphviz (dot) is not installed"

mkdir src
cat > src/a.h <<'SRC'
/** @file a.h The a header. */
#include "b.h"
#include <vector>

/** The bar. */
class Bar {};

/** The base. */
class Base {};

/** A Foo. */
class Foo : public Base
{
  public:
    /** The bar it holds. */
    Bar m_bar;
};

/** A derived class with a quote in its brief: "x". */
class Derived : protected Foo {};
SRC
cat > src/b.h <<'SRC'
/** @file b.h The b header. */
/** Calls g. */
void f();
SRC
config() { printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nFULL_PATH_NAMES = NO\nHAVE_DOT = YES\nHTML_TIMESTAMP = NO\n%s\n' "$@" > Vezuzida; }

config "DOT_CLEANUP = NO"
run Vezuzida
expect_eq "status" 0 "$rc"
[ -s err.txt ] && fail "messages: $(cat err.txt)"
grep -q "^Running dot for graph " out.txt || fail "no dot run: $(cat out.txt)"
h=out/html

grep -qF '<div class="center"><img src="classFoo__inherit__graph.png" border="0" usemap="#Foo_inherit__map" alt="Inheritance graph"/></div>' $h/classFoo.html \
  || fail "no inheritance graph on classFoo.html"
grep -A1 'usemap="#Foo_inherit__map"' $h/classFoo.html | grep -qF '<map name="Foo_inherit__map" id="Foo_inherit__map">' \
  || fail "the inheritance map does not follow its image"
grep -q 'href="classBase.html"' $h/classFoo.html || fail "no area for Base"
grep -qF 'usemap="#Foo_coll__map" alt="Collaboration graph"' $h/classFoo.html || fail "no collaboration graph"
grep -q 'color="darkorchid3",fontsize="10",style="dashed",label=" m_bar"' $h/classFoo__coll__graph.dot \
  || fail "the usage edge: $(cat $h/classFoo__coll__graph.dot)"
grep -q 'color="darkgreen"' $h/classDerived__inherit__graph.dot || fail "protected inheritance is not darkgreen"
# Bar has no relation: no graph, and its page keeps no marker.
grep -q 'classBar__' $h/classBar.html && fail "a trivial graph on classBar.html"
grep -qF '<img src="a_8h__incl.png" border="0" usemap="#a_8h" alt=""/>' $h/a_8h.html || fail "no include graph on a_8h.html"
grep -qF 'usemap="#b_8hdep"' $h/b_8h.html || fail "no included-by graph on b_8h.html"
grep -q 'label="vector"' $h/a_8h__incl.dot || fail "the unresolved include is not drawn"
grep -qF '<table border="0" cellspacing="10" cellpadding="0">' $h/inherits.html || fail "no hierarchy table"
grep -qF '<img src="inherit_graph_0.png" border="0" alt="" usemap="#Bar"/>' $h/inherits.html \
  || fail "the first group is not Bar: $(grep inherit_graph_ $h/inherits.html)"
grep -q 'inherit_graph_1.png' $h/inherits.html || fail "the Base group is not drawn"
grep -qF 'src="graph_legend.png"' $h/graph_legend.html || fail "no legend image"
grep -rlE '<!-- (MAP|SVG) [0-9]+ -->' $h && fail "markers left"
for png in $h/*_graph.png $h/*_incl.png $h/graph_legend.png $h/inherit_graph_*.png; do
  pngcheck -q "$png" >/dev/null || fail "pngcheck: $png"
done
python3 "$FIXTURES/check_site.py" $h > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"

# Unchanged: nothing drawn again, the maps go straight into the pages.
cp $h/classFoo.html first.html
run Vezuzida
expect_eq "rerun status" 0 "$rc"
grep -q "Running dot for graph" out.txt && fail "an unchanged rerun draws again: $(cat out.txt)"
diff first.html $h/classFoo.html > /dev/null || fail "the rerun writes another class page"

# A deleted image is drawn again, alone.
rm $h/classFoo__coll__graph.png
run Vezuzida
expect_eq "graphs drawn after a deletion" "1" "$(grep -c '^Running dot for graph ' out.txt)"

# Page workers leave the same pages as one process.
for jobs in 1 4; do
  rm -rf out
  (LUMENTA_JOBS=$jobs run Vezuzida; expect_eq "status with $jobs" 0 "$rc")
  mv out/html html-$jobs
done
diff -r html-1 html-4 > jobs.txt || fail "4 workers differ from 1: $(head -5 jobs.txt)"

# A group whose dot text cannot be written is reported and left out; the
# table still closes.
rm -rf out
mkdir -p out/html/inherit_graph_0.dot
run Vezuzida
grep -q "inherit_graph_0.dot" err.txt || fail "no message: $(cat err.txt)"
grep -q 'inherit_graph_1.png' $h/inherits.html || fail "the next group is lost"
sed -n '/cellspacing="10"/,$p' $h/inherits.html | grep -q '^</table>' \
  || fail "the table is not closed"
grep -q 'inherit_graph_0.png' $h/inherits.html && fail "the unwritable group is drawn"
rmdir out/html/inherit_graph_0.dot

# SVG images are well-formed.
config "DOT_CLEANUP = YES" "DOT_IMAGE_FORMAT = svg"
rm -rf out
run Vezuzida
expect_eq "svg status" 0 "$rc"
ls $h/*_graph.svg > /dev/null 2>&1 || fail "no svg graph"
for svg in $h/*_graph.svg $h/*_incl.svg $h/inherit_graph_*.svg; do
  xmllint --noout "$svg" || fail "xmllint: $svg"
done
[ -z "$(find $h -name '*.dot')" ] || fail "dot files left with DOT_CLEANUP"
python3 "$FIXTURES/check_site.py" $h > faults.txt || fail "faults in the svg pages: $(head -5 faults.txt)"
true
