# Figures that documentation text draws: \dot, \dotfile, \msc and \mscfile
# through the real dot and mscgen. Two dot files of one name give two
# pictures, the user's files stay, the images and maps are sound.
skip() { echo "SKIP: $*"; exit 77; }
command -v dot >/dev/null 2>&1 || skip "graphviz (dot) is not installed"
command -v pngcheck >/dev/null 2>&1 || skip "pngcheck is not installed"

mkdir -p src/graphs src/a src/b src/charts
printf 'digraph G { m -> n; }\n' > src/graphs/flow.part.dot
printf 'digraph G { x -> y [URL="\\\\ref Foo"]; }\n' > src/a/flow.dot
printf 'digraph G { p -> q -> r; }\n' > src/b/flow.dot
printf 'msc { c,d; c->d [label="ask", URL="\\ref Foo"]; }\n' > src/charts/talk.msc
cat > src/a.h <<'SRC'
/** @file a.h The a header. */
/** A Foo.
 *  \dotfile graphs/flow.part.dot "The flow"
 *  \dotfile a/flow.dot
 *  \dotfile b/flow.dot
 *  \dotfile missing.dot
 *  \dot
 *  digraph X { r -> s; }
 *  \enddot
 */
class Foo {};

/** A Bar.
 *  \msc
 *  a,b; a->b [label="go", URL="http://x.org/?a=1&b=2"]; b->a [label="back", URL="\ref Foo"];
 *  \endmsc
 *  \mscfile talk.msc
 */
class Bar {};
SRC
config() {
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nFULL_PATH_NAMES = NO\nHTML_TIMESTAMP = NO\n' > Vezuzida
  printf 'RECURSIVE = YES\nDOTFILE_DIRS = src\nMSCFILE_DIRS = src\nDOT_CLEANUP = YES\nCREATE_SUBDIRS = YES\n%s\n' "$@" >> Vezuzida
}

config ""
run Vezuzida
expect_eq "status" 0 "$rc"
grep -v 'missing.dot is not found' err.txt | grep . && fail "messages: $(cat err.txt)"
h=out/html
page=$(grep -rl 'class="dotgraph"' $h --include=*.html | head -1)
[ -n "$page" ] || fail "no page with a dot figure"
grep -qF '<img src="../../dot_flow.png" alt="dot_flow.png" border="0" usemap="#dot_flow.map"/>' "$page" \
  || fail "no image for graphs/flow.part.dot: $(grep -F '<img' "$page")"
grep -qF '<map name="dot_flow.map" id="dot_flow.map">' "$page" || fail "no map for dot_flow"
# a/flow.dot and b/flow.dot: two pictures, not one written twice
grep -qF 'usemap="#dot_flow_2.map"' "$page" || fail "the second flow.dot has no picture of its own"
grep -qF 'usemap="#dot_flow_3.map"' "$page" || fail "the third flow.dot has no picture of its own"
grep -A1 'usemap="#dot_flow_2.map"' "$page" | grep_q 'href="../../[^"]*classFoo.html"' \
  || fail "the \\ref in a/flow.dot is not resolved: $(grep -A1 dot_flow_2 "$page")"
for f in dot_flow dot_flow_2 dot_flow_3 dot_inline_dotgraph_1; do
  pngcheck -q $h/$f.png >/dev/null || fail "$f.png is not a sound PNG"
done
cmp -s $h/dot_flow_2.png $h/dot_flow_3.png && fail "two graphs, one picture"
# the user's files stay under DOT_CLEANUP; maps and inline sources go
for f in src/graphs/flow.part.dot src/a/flow.dot src/b/flow.dot src/charts/talk.msc; do
  [ -f "$f" ] || fail "$f was removed"
done
ls $h/*.map $h/inline_dotgraph_* src/charts/*.map 2>/dev/null | grep . && fail "left behind: $(ls $h/*.map)"
python3 "$FIXTURES/check_site.py" $h > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"

# SVG: a figure link, the picture is well-formed XML
config "DOT_IMAGE_FORMAT = svg"
rm -rf out
run Vezuzida
expect_eq "status (svg)" 0 "$rc"
page=$(grep -rl 'class="dotgraph"' $h --include=*.html | head -1)
grep -qF 'src="../../dot_flow.svg"' "$page" || fail "no SVG figure link: $(grep -F 'dot_flow' "$page")"
grep -qF 'usemap="#dot_flow.map"' "$page" && fail "an image map with SVG"
if command -v xmllint >/dev/null 2>&1; then
  for f in dot_flow dot_flow_2 dot_flow_3; do xmllint --noout $h/$f.svg || fail "$f.svg is not well-formed"; done
fi

# Figures on file pages, which worker processes may write: the names and
# the pictures do not depend on the number of workers
mkdir -p wsrc/a wsrc/b
printf 'digraph G { a -> b; }\n' > wsrc/a/flow.dot
printf 'digraph G { c -> d -> e; }\n' > wsrc/b/flow.dot
for i in 1 2 3 4 5 6; do
  d=a; [ $((i % 2)) = 0 ] && d=b
  printf '/** @file w%d.h File %d.\n *  \\dotfile %s/flow.dot\n *  \\dot\n *  digraph X%d { r%d -> s%d; }\n *  \\enddot\n */\n' \
    $i $i $d $i $i $i > wsrc/w$i.h
done
printf 'INPUT = wsrc\nOUTPUT_DIRECTORY = wout\nGENERATE_LATEX = NO\nHTML_TIMESTAMP = NO\nRECURSIVE = YES\nDOTFILE_DIRS = wsrc\n' > Wconf
for jobs in 1 4; do
  rm -rf wout
  LUMENTA_JOBS=$jobs run Wconf
  expect_eq "status (LUMENTA_JOBS=$jobs)" 0 "$rc"
  [ -s err.txt ] && fail "messages with LUMENTA_JOBS=$jobs: $(cat err.txt)"
  mv wout wout$jobs
done
diff -r wout1 wout4 > jobs.diff || fail "the figures depend on the workers: $(head -5 jobs.diff)"
expect_eq "pictures" 8 "$(ls wout4/html/dot_*.png | wc -l)"
cmp -s wout4/html/dot_flow.png wout4/html/dot_flow_2.png && fail "two dot files, one picture"

# Each output folder numbers its own figures: the first inline graph of the
# LaTeX and RTF pages is not numbered after the HTML folder's
mkdir -p lsrc
printf '/** A Foo.\n *  \\dot\n *  digraph X { r -> s; }\n *  \\enddot\n */\nclass Foo {};\n' > lsrc/a.h
printf 'INPUT = lsrc\nOUTPUT_DIRECTORY = lout\nHTML_TIMESTAMP = NO\nGENERATE_RTF = YES\n' > Lconf
run Lconf
expect_eq "status (latex)" 0 "$rc"
grep -qF '{dot_inline_dotgraph_1}' lout/latex/classFoo.tex || fail "LaTeX figure: $(grep -o 'dot_inline[^}]*' lout/latex/classFoo.tex)"
[ -f lout/latex/dot_inline_dotgraph_1.pdf ] || fail "no LaTeX picture: $(ls lout/latex | grep dot_)"
grep -qF 'INCLUDEPICTURE "dot_inline_dotgraph_1.png"' lout/rtf/refman.rtf \
  || fail "RTF figure: $(grep -o 'INCLUDEPICTURE "[^"]*"' lout/rtf/refman.rtf)"
[ -f lout/rtf/dot_inline_dotgraph_1.png ] || fail "no RTF picture: $(ls lout/rtf | grep dot_)"
[ -f lout/html/dot_inline_dotgraph_1.png ] || fail "no HTML picture"

# Formulas as images: only new ones are typeset, the repository keeps them
formulas() {
  mkdir -p fsrc
  printf '/** @file f.h The f header. */\n/** A Baz: \\f$a^2\\f$ and \\f$\\sqrt{x}\\f$. */\nclass Baz {};\n' > fsrc/f.h
  printf 'INPUT = fsrc\nOUTPUT_DIRECTORY = fout\nGENERATE_LATEX = NO\nHTML_TIMESTAMP = NO\nLATEX_BATCHMODE = YES\n' > Fconf
  run Fconf
  expect_eq "status (formulas)" 0 "$rc"
  [ -s err.txt ] && fail "formula messages: $(cat err.txt)"
  grep -qx 'Generating image form_0.png for formula' out.txt || fail "form_0 not made: $(cat out.txt)"
  pngcheck -q fout/html/form_0.png >/dev/null || fail "form_0.png is not a sound PNG"
  grep -qxF '\form#0:$a^2$' fout/html/formula.repository || fail "repository: $(cat fout/html/formula.repository)"
  grep -qF 'src="form_1.png"' fout/html/classBaz.html || fail "no formula image on the page"
  ls fout/html | grep -E '^_form' && fail "work files left"
  run Fconf
  grep -qx 'Reading formula repository...' out.txt || fail "the repository is not read"
  grep -q 'Generating image form_' out.txt && fail "a rerun typeset again: $(cat out.txt)"
  python3 "$FIXTURES/check_site.py" fout/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"
}
missing=""
if command -v latex >/dev/null && command -v dvips >/dev/null && command -v gs >/dev/null; then formulas
else missing="$missing latex/dvips/ghostscript"; fi

charts() {
config ""
rm -rf out
run Vezuzida
page=$(grep -rl 'class="mscgraph"' $h --include=*.html | head -1)
[ -n "$page" ] || fail "no page with a chart"
grep -qF '<img src="../../msc_inline_mscgraph_1.png" alt="msc_inline_mscgraph_1" border="0" usemap="#msc_inline_mscgraph_1.map"/>' "$page" \
  || fail "no image for the inline chart: $(grep -F '<img' "$page")"
grep -qF '<area href="http://x.org/?a=1&amp;b=2" shape="rect"' "$page" || fail "the chart's URL is not escaped"
grep -qF '<img src="../../msc_talk.png" alt="msc_talk" border="0" usemap="#msc_talk.map"/>' "$page" \
  || fail "no image for talk.msc"
grep -A1 'name="msc_talk.map"' "$page" | grep_q 'href="../../[^"]*classFoo.html"' || fail "the chart's \\ref is not resolved"
for f in msc_inline_mscgraph_1 msc_talk; do pngcheck -q $h/$f.png >/dev/null || fail "$f.png is not a sound PNG"; done
ls $h/*.map $h/inline_mscgraph_* src/charts/*.map 2>/dev/null | grep . && fail "left behind"
python3 "$FIXTURES/check_site.py" $h > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"

# mscgen failing: the chart is named, the run goes on, and ends saying
# that the charts are missing
mkdir badbin && printf '#!/bin/sh\nexit 3\n' > badbin/mscgen && chmod +x badbin/mscgen
config "MSCGEN_PATH = $PWD/badbin/"
rm -rf out
run Vezuzida
expect_eq "status (failing mscgen)" 2 "$rc"
expect_eq "last line (failing mscgen)" "Error: 2 parts of the output are missing: 2 charts (mscgen failed)" \
  "$(tail -n 1 err.txt)"
grep -q 'Problems running mscgen on the chart .*talk.msc: exit code=3' err.txt || fail "no message: $(cat err.txt)"
}
if command -v mscgen >/dev/null 2>&1; then charts; else missing="$missing mscgen"; fi

# Figure files that are not found: two warnings, no tool run for any
# format, no output that names an image, and a LaTeX manual that builds.
mkdir -p nsrc nbin
printf '/** @file\n * graph: \\dotfile nothere.dot "caption"\n * chart: \\mscfile nothere.msc\n */\n' > nsrc/a.h
for t in dot mscgen; do printf '#!/bin/sh\necho "$@" >> "%s/calls"\nexit 1\n' "$PWD/nbin" > nbin/$t; chmod +x nbin/$t; done
printf 'INPUT = nsrc\nOUTPUT_DIRECTORY = nout\nGENERATE_RTF = YES\nGENERATE_DOCBOOK = YES\nGENERATE_XML = YES\n' > Nconf
printf 'DOT_PATH = %s/nbin\nMSCGEN_PATH = %s/nbin/\nQUIET = YES\n' "$PWD" "$PWD" >> Nconf
run Nconf
expect_eq "status (figures not found)" 0 "$rc"
expect_eq "messages (figures not found)" \
  "a.h: included dot file nothere.dot is not found in any of the paths specified via DOTFILE_DIRS!
a.h: included msc file nothere.msc is not found in any of the paths specified via MSCFILE_DIRS!" \
  "$(sed 's/^.*\/\(a\.h\):[0-9]*: Warning:/\1:/' err.txt)"
[ -e nbin/calls ] && fail "a tool ran for a figure that was not found: $(cat nbin/calls)"
grep -rlE 'dot_|msc_|nothere' nout && fail "an output names the missing figures"
if command -v pdflatex >/dev/null 2>&1; then
  set +e; timeout 300 make -C nout/latex </dev/null > make.txt 2>&1; status=$?; set -e
  [ "$status" -eq 0 ] || fail "make of the LaTeX manual (status $status): $(grep -m3 '^!' nout/latex/refman.log) $(tail -3 make.txt)"
else
  missing="$missing pdflatex"
fi

# USE_HTAGS: htags writes the source pages, the links go there
sources() {
  mkdir -p hsrc
  printf '/** @file h.h The h header. */\n/** A Qux. */\nclass Qux { public: /** g */ void g(); };\n' > hsrc/h.h
  printf 'INPUT = hsrc\nOUTPUT_DIRECTORY = hout\nGENERATE_LATEX = NO\nHTML_TIMESTAMP = NO\nUSE_HTAGS = YES\nSOURCE_BROWSER = YES\nQUIET = YES\n' > Hconf
  run Hconf
  expect_eq "status (htags)" 0 "$rc"
  [ -s err.txt ] && fail "htags messages: $(cat err.txt)"
  grep -qP '^h\.h\tS/\d+\.html$' hout/html/HTML/FILEMAP || fail "FILEMAP: $(cat hout/html/HTML/FILEMAP)"
  grep -q 'href="HTML/S/[0-9]*.html#l00003"' hout/html/classQux.html || fail "no source link into HTML/"
  ls hout/html | grep_q '_source.html' && fail "own source pages with htags"
  printf 'INPUT = hsrc fsrc\n' >> Hconf
  rm -rf hout
  run Hconf
  expect_eq "status (two inputs)" 2 "$rc"
  expect_eq "last line (two inputs)" "Error: 1 part of the output is missing: 1 source browser (htags failed)" \
    "$(tail -n 1 err.txt)"
  grep -qF 'If you use USE_HTAGS then INPUT should specific a single directory. ' err.txt || fail "no message: $(cat err.txt)"
  grep -qF 'USE_HTAGS is YES but htags(1) failed. ' err.txt || fail "no failure message: $(cat err.txt)"
}
if command -v htags >/dev/null 2>&1; then sources; else missing="$missing htags"; fi
[ -n "$missing" ] && skip "not installed:$missing (the other figures passed)"
exit 0
