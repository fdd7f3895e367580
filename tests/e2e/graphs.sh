# Class, collaboration, include, included-by, call, caller, group and
# directory graphs drawn by real dot:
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
cat > src/calls.c <<'SRC'
/** @file calls.c The calls. */
#include "b.h"
/** Called by f. */
void g(void) {}
void f(void) { g(); }
SRC
cat > src/groups.h <<'SRC'
/** @defgroup ga Alpha
 *  The first group. */
/** @defgroup gb Beta
 *  The second group. */
/** @ingroup ga gb
 *  A class in both groups. */
class Klass {};
SRC
mkdir -p src/app/gui src/util
cat > src/util/u.h <<'SRC'
/** @file u.h A utility. */
/** A helper. */
int helper(void);
SRC
cat > src/app/gui/w.h <<'SRC'
/** @file w.h A window. */
#include "u.h"
/** A window. */
int window(void);
SRC
config() { printf 'INPUT = src\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nFULL_PATH_NAMES = NO\nHAVE_DOT = YES\nHTML_TIMESTAMP = NO\nCALL_GRAPH = YES\nCALLER_GRAPH = YES\n%s\n' "$(printf '%s\n' "$@")" > Vezuzida; }

config "DOT_CLEANUP = NO"
run Vezuzida
expect_eq "status" 0 "$rc"
[ -s err.txt ] && fail "messages: $(cat err.txt)"
grep -q "^Running dot for graph " out.txt || fail "no dot run: $(cat out.txt)"
h=out/html

grep -qF '<div class="center"><img src="classFoo__inherit__graph.png" border="0" usemap="#Foo_inherit__map" alt="Inheritance graph"/></div>' $h/classFoo.html \
  || fail "no inheritance graph on classFoo.html"
grep -A1 'usemap="#Foo_inherit__map"' $h/classFoo.html | grep_q -F '<map name="Foo_inherit__map" id="Foo_inherit__map">' \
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
grep -qx "Generating call graph for function f" out.txt || fail "no call graph announced: $(cat out.txt)"
grep -qx "Generating caller graph for function g" out.txt || fail "no caller graph announced"
grep -qE '<img src="[a-z0-9_]+_cgraph.png" border="0" usemap="#[a-z0-9_]+_cgraph" alt=""/>' $h/b_8h.html \
  || fail "no call graph image on b_8h.html"
grep -q '_icgraph.png' $h/calls_8c.html || fail "no caller graph image on calls_8c.html"
cg=$(ls $h/*_cgraph.dot | head -1)
grep -q 'rankdir="LR"' "$cg" || fail "the call graph is not drawn left to right: $(cat "$cg")"
grep -q 'label="g"' "$cg" || fail "g is not in the call graph"
grep -q 'URL="\$calls_8c.html#a' "$cg" || fail "the callee does not link its block"
grep -qx "Generating dependency graph for group ga" out.txt || fail "no group graph announced"
grep -qF '  Node0->Node1 [shape=plaintext, label="Klass", color="orange", dir="none", style="dashed"];' $h/group__ga.dot \
  || fail "the shared class edge: $(cat $h/group__ga.dot)"
grep -qF '<center><table><tr><td><img src="group__ga.png" border="0" alt="" usemap="#group____ga"/>' $h/group__ga.html \
  || fail "no group graph image: $(grep -n group__ga.png $h/group__ga.html)"
guidot=$(grep -l 'label="gui"' $h/dir_*_dep.dot | head -1)
[ -n "$guidot" ] || fail "no directory graph for gui"
grep -q 'headlabel="1", labeldistance=1.5 headhref="dir_[0-9]*_[0-9]*.html"' "$guidot" || fail "no dependency edge: $(cat "$guidot")"
rel=$(sed -n 's/.*headhref="\(dir_[0-9]*_[0-9]*.html\)".*/\1/p' "$guidot" | head -1)
[ -f "$h/$rel" ] || fail "no relation page $rel"
grep -q 'u_8h.html' "$h/$rel" || fail "the relation page does not list u.h"
grep -qF '<table border="0" cellspacing="10" cellpadding="0">' $h/inherits.html || fail "no hierarchy table"
grep -qF '<img src="inherit_graph_0.png" border="0" alt="" usemap="#Bar"/>' $h/inherits.html \
  || fail "the first group is not Bar: $(grep inherit_graph_ $h/inherits.html)"
grep -q 'inherit_graph_1.png' $h/inherits.html || fail "the Base group is not drawn"
grep -qF 'src="graph_legend.png"' $h/graph_legend.html || fail "no legend image"
grep -rlE '<!-- (MAP|SVG) [0-9]+ -->' $h && fail "markers left"
for png in $h/*_graph.png $h/*_incl.png $h/*_cgraph.png $h/*_icgraph.png $h/group__*.png $h/dir_*_dep.png $h/graph_legend.png $h/inherit_graph_*.png; do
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
sed -n '/cellspacing="10"/,$p' $h/inherits.html | grep_q '^</table>' \
  || fail "the table is not closed"
grep -q 'inherit_graph_0.png' $h/inherits.html && fail "the unwritable group is drawn"
rmdir out/html/inherit_graph_0.dot

# SVG images are well-formed.
config "DOT_CLEANUP = YES" "DOT_IMAGE_FORMAT = svg"
rm -rf out
run Vezuzida
expect_eq "svg status" 0 "$rc"
ls $h/*_graph.svg > /dev/null 2>&1 || fail "no svg graph"
for svg in $h/*_graph.svg $h/*_incl.svg $h/*_cgraph.svg $h/group__*.svg $h/dir_*_dep.svg $h/inherit_graph_*.svg \
           $h/graph_legend.svg; do
  xmllint --noout "$svg" || fail "xmllint: $svg"
done
# The legend's example classes have no pages: none of its boxes links.
grep -q 'href=' $h/graph_legend.svg && fail "the legend links: $(grep -o 'href="[^"]*"' $h/graph_legend.svg | head -3)"
[ -z "$(find $h -name '*.dot')" ] || fail "dot files left with DOT_CLEANUP"
python3 "$FIXTURES/check_site.py" $h > faults.txt || fail "faults in the svg pages: $(head -5 faults.txt)"

# The LaTeX manual sets the graphs as figures (PDF with pdflatex, EPS with
# latex and dvips), the RTF manual references their images beside it.
if command -v pdflatex >/dev/null 2>&1 && command -v qpdf >/dev/null 2>&1 && command -v unrtf >/dev/null 2>&1; then
  config "GENERATE_LATEX = YES" "GENERATE_RTF = YES" "DIRECTORY_GRAPH = YES"
  rm -rf out
  run Vezuzida
  expect_eq "manual status" 0 "$rc"
  [ -s err.txt ] && fail "manual messages: $(cat err.txt)"
  l=out/latex
  grep -l '^% FIG' $l/*.tex && fail "figure markers left"
  for fig in classFoo.tex:classFoo__inherit__graph classFoo.tex:classFoo__coll__graph a_8h.tex:a_8h__incl \
             b_8h.tex:b_8h__dep__incl b_8h.tex:_cgraph calls_8c.tex:_icgraph group__ga.tex:group__ga; do
    grep -q '^\\includegraphics\[[a-z]*=[0-9]*pt\]{[a-z0-9_]*'"${fig#*:}}" $l/${fig%%:*} || fail "no figure ${fig#*:} in ${fig%%:*}"
  done
  grep -lq '^\\includegraphics.*_dep}' $l/dir_*.tex || fail "no directory graph figure"
  # (dot's own PDF of a graph with links is not checked: qpdf finds its
  # cross-reference table damaged; pdflatex reads it all the same.)
  head -c 5 $l/classFoo__inherit__graph.pdf | grep_q '^%PDF-' || fail "no PDF graph"
  make -C $l </dev/null > make.txt 2>&1 || fail "make in $l: $(grep -m5 '^!' $l/refman.log) $(tail -5 make.txt)"
  qpdf --check $l/refman.pdf > qpdf.txt 2>&1 || fail "refman.pdf: $(cat qpdf.txt)"
  pdftotext $l/refman.pdf refman.txt
  grep -q 'Inheritance diagram for Foo' refman.txt || fail "the manual has no class graph"
  unrtf --text out/rtf/refman.rtf > manual.txt 2>unrtf.txt || fail "unrtf: $(cat unrtf.txt)"
  grep -q 'Collaboration diagram for Foo' manual.txt || fail "unrtf reads no graph title"
  grep -q 'Collaboration diagram for Alpha' manual.txt && fail "a group graph's title without its graph"
  pictures=$(cat out/rtf/*.rtf | grep -o 'INCLUDEPICTURE "[^"]*"' | sed 's/.*"\(.*\)"/\1/')
  grep -qx 'classFoo__inherit__graph.png' <<< "$pictures" || fail "no class graph picture: $pictures"
  grep -q '_dep.png$' <<< "$pictures" || fail "no directory graph picture: $pictures"
  for p in $pictures; do pngcheck -q out/rtf/$p >/dev/null || fail "RTF picture $p"; done
  # Unchanged: the figures go straight into the pages.
  run Vezuzida
  grep -q "Running dot for graph" out.txt && fail "an unchanged manual run draws again"
  grep -l '^% FIG' $l/*.tex && fail "figure markers left on the rerun"
  grep -q '{classFoo__inherit__graph}' $l/classFoo.tex || fail "the rerun loses the figure"
  # latex and dvips read the EPS figures.
  config "GENERATE_LATEX = YES" "USE_PDFLATEX = NO"
  rm -rf out
  run Vezuzida
  expect_eq "eps status" 0 "$rc"
  head -c 11 $l/classFoo__inherit__graph.eps | grep_q '^%!PS-Adobe' || fail "no EPS graph"
  make -C $l ps </dev/null > make.txt 2>&1 || fail "make ps in $l: $(grep -m5 '^!' $l/refman.log) $(tail -5 make.txt)"
else
  echo "pdflatex, qpdf or unrtf is not installed: the graphs of the LaTeX and RTF manuals are not checked"
fi

# The fixture library with call and directory graphs on: quiet, and every
# page with its images.
mkdir lib
cp -r "$FIXTURES/library/src" lib/
{ cat "$FIXTURES/library/Vezuzida"; printf 'HAVE_DOT = YES\nCALL_GRAPH = YES\nDIRECTORY_GRAPH = YES\n'; } > lib/Vezuzida
(cd lib && run Vezuzida && expect_eq "library status" 0 "$rc" && { [ -s err.txt ] && fail "library messages: $(head -5 err.txt)"; true; })
ls lib/out/html/*_cgraph.png > /dev/null 2>&1 || fail "no call graph in the library"
ls lib/out/html/dir_*_dep.png > /dev/null 2>&1 || fail "no directory graph in the library"
python3 "$FIXTURES/check_site.py" lib/out/html > faults.txt || fail "faults in the library pages: $(head -5 faults.txt)"
true
