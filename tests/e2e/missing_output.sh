# A run whose output lacks what an external program was to make has not
# done its work: each part a tool did not make (a graph dot failed on or
# was stopped at the time limit, a chart mscgen failed on, a formula LaTeX
# rejected, an image epstopdf did not convert, the file a help compiler
# was to make) is counted by its kind,
# the last line says how many are missing and why, and the status is 2;
# a file that could not be written keeps status 1. A run whose tools all
# succeed ends with 0 and says nothing of the kind. The count is the same
# with one process and with workers.
mkdir src fake
cat > src/a.h <<'SRC'
/** The base. */
class B {};
/** Derived from B. */
class D : public B {};
SRC
# fake NAME STATUS: a program that says nothing and exits with STATUS.
fake() { printf '#!/bin/sh\nexit %s\n' "$2" > "fake/$1"; chmod +x "fake/$1"; }
fake dot 1
fake mscgen 1
fake latex 1
fake hhc 1
fake qhg 1
printf '#!/bin/sh\nexec sleep 60\n' > fake/slowdot
mkdir slow && mv fake/slowdot slow/dot && chmod +x slow/dot
# Two graphs only: the class graphs of D and B.
graphs='HAVE_DOT = YES
CLASS_GRAPH = YES
COLLABORATION_GRAPH = NO
GRAPHICAL_HIERARCHY = NO
DIRECTORY_GRAPH = NO
GENERATE_LEGEND = NO'
config() { { printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nQUIET = YES\n'; printf '%s\n' "$@"; } > Vezuzida; }
# trun ARGS...: run, bounded, so that a hang fails the case instead of holding it.
trun() {
  rm -rf out
  set +e; timeout 300 "$LUMENTA" "$@" >out.txt 2>err.txt; rc=$?; set -e
  [ "$rc" != 124 ] || fail "the run did not end: $(tail -3 err.txt)"
}
# expect_missing WHAT STATUS LINE: the run's status, and its last line of
# standard error (none of the kind for an empty LINE).
expect_missing() {
  expect_eq "status ($1)" "$2" "$rc"
  if [ -z "$3" ]; then
    if grep -q 'of the output \(is\|are\) missing' err.txt; then fail "parts said missing ($1): $(cat err.txt)"; fi
  else
    expect_eq "last line ($1)" "$3" "$(tail -n 1 err.txt)"
  fi
}

chart='/** A talk.
 *  \msc
 *    a,b;
 *    a->b [label="hi"];
 *  \endmsc
 */
class T {};'
formula='/** @file f.h A formula: \f$a^2\f$. */'

# One tool failing at a time.
config "$graphs" "DOT_PATH = $PWD/fake"
trun Vezuzida
expect_missing "dot fails" 2 "Error: 2 parts of the output are missing: 2 graphs (dot failed)"
grep -q "Problems running dot" err.txt || fail "the failing dot is not reported"

config "$graphs" "DOT_PATH = $PWD/slow"
LUMENTA_TOOL_TIME_LIMIT=1 trun Vezuzida
expect_missing "dot stopped" 2 "Error: 2 parts of the output are missing: 2 graphs (dot failed)"
grep -q "stopped after 1 second," err.txt || fail "the stopped dot is not reported: $(cat err.txt)"

echo "$chart" > src/t.h
config "MSCGEN_PATH = $PWD/fake"
trun Vezuzida
# the chart's image and its map are one part
expect_missing "mscgen fails" 2 "Error: 1 part of the output is missing: 1 chart (mscgen failed)"
rm src/t.h

echo "$formula" > src/f.h
config "LATEX_CMD_NAME = $PWD/fake/latex"
trun Vezuzida
expect_missing "latex fails" 2 "Error: 1 part of the output is missing: 1 formula (latex failed)"
rm src/f.h

config 'GENERATE_HTMLHELP = YES' "HHC_LOCATION = $PWD/fake/hhc"
trun Vezuzida
expect_missing "help compiler fails" 2 \
  "Error: 1 part of the output is missing: 1 compiled HTML help file (the html help compiler failed)"

config 'GENERATE_QHP = YES' 'QHP_NAMESPACE = org.example' "QHG_LOCATION = $PWD/fake/qhg"
trun Vezuzida
expect_missing "qhelpgenerator fails" 2 "Error: 1 part of the output is missing: 1 Qt help file (qhelpgenerator failed)"

# Failures reported as errors that leave a part out though no tool of the
# list above failed: an input filter that fails (its file's declarations
# are missing from every page), a dot text dot draws no image for (an
# empty \dot block: the page links a missing image), raw RTF that breaks
# the merged document.
printf '#!/bin/sh\nexit 3\n' > fail.sh
chmod +x fail.sh
printf '/** Filtered. */\nint filtered;\n' > src/z.h
config "FILTER_PATTERNS = *z.h=$PWD/fail.sh"
trun Vezuzida
expect_missing "filter fails" 2 "Error: 1 part of the output is missing: 1 input file (its filter failed)"
grep -q "failed with exit status 3" err.txt || fail "the failing filter is not reported: $(cat err.txt)"
rm src/z.h
if command -v dot >/dev/null; then
  printf '/** @file e.h Empty.\n *  \\dot\n *  \\enddot\n */\n' > src/e.h
  config 'HAVE_DOT = YES' 'CLASS_GRAPH = NO' 'COLLABORATION_GRAPH = NO' 'GRAPHICAL_HIERARCHY = NO' \
    'INCLUDE_GRAPH = NO' 'INCLUDED_BY_GRAPH = NO' 'DIRECTORY_GRAPH = NO' 'GENERATE_LEGEND = NO'
  trun Vezuzida
  expect_missing "empty dot block" 2 "Error: 1 part of the output is missing: 1 graph image (dot made no image)"
  rm src/e.h
else
  echo "dot missing: the empty dot block is not tried"
fi
printf '/** @file r.h Raw.\n *  \\rtfonly\n *  }}\n *  \\endrtfonly\n */\n' > src/r.h
config 'GENERATE_HTML = NO' 'GENERATE_RTF = YES' 'COMPACT_RTF = YES'
trun Vezuzida
expect_missing "broken RTF" 2 "Error: 1 part of the output is missing: 1 RTF document (the integrity test failed)"
grep -q "RTF integrity test failed" err.txt || fail "the broken RTF is not reported: $(cat err.txt)"
rm src/r.h

# A version filter stopped at the time limit leaves the file without the
# version its pages show; one that runs and prints nothing (a file outside
# version control) has no version, and nothing is missing.
printf '#!/bin/sh\nexec sleep 60\n' > slowversion.sh
printf '#!/bin/sh\nexit 1\n' > noversion.sh
chmod +x slowversion.sh noversion.sh
config "FILE_VERSION_FILTER = $PWD/slowversion.sh"
LUMENTA_TOOL_TIME_LIMIT=1 trun Vezuzida
expect_missing "version filter stopped" 2 "Error: 1 part of the output is missing: 1 file version (the version filter failed)"
grep -q "for the version of file .*a.h was stopped after 1 second" err.txt ||
  fail "the stopped version filter is not reported: $(cat err.txt)"
config "FILE_VERSION_FILTER = $PWD/noversion.sh"
trun Vezuzida
expect_missing "no version" 0 ""

# The EPS images of the LaTeX manual, which epstopdf turns into PDF (the
# class diagrams' PDF form is written directly).
fake epstopdf 1
mkdir img
printf '%%!PS-Adobe-2.0 EPSF-2.0\n%%%%BoundingBox: 0 0 10 10\n' > img/fig.eps
printf '/** @file g.h Figures.\n *  \\image latex fig.eps\n */\n' > src/g.h
config 'GENERATE_HTML = NO' 'GENERATE_LATEX = YES' 'IMAGE_PATH = img'
PATH="$PWD/fake:$PATH" trun Vezuzida
expect_missing "epstopdf fails" 2 "Error: 1 part of the output is missing: 1 PDF figure (epstopdf failed)"
rm fake/epstopdf src/g.h

# Several at once, in the same words with one process and with workers; the
# line reaches standard error also when the messages go to a log file.
echo "$chart" > src/t.h
echo "$formula" > src/f.h
all="Error: 4 parts of the output are missing: 2 graphs (dot failed), 1 chart (mscgen failed), 1 formula (latex failed)"
for jobs in 1 4; do
  config "$graphs" "DOT_PATH = $PWD/fake" "MSCGEN_PATH = $PWD/fake" "LATEX_CMD_NAME = $PWD/fake/latex"
  LUMENTA_JOBS=$jobs trun Vezuzida
  expect_missing "all fail, $jobs jobs" 2 "$all"
done
config "$graphs" "DOT_PATH = $PWD/fake" "MSCGEN_PATH = $PWD/fake" "LATEX_CMD_NAME = $PWD/fake/latex" \
  "WARN_LOGFILE = $PWD/warn.log"
trun Vezuzida
expect_missing "with a log file" 2 "$all"
expect_eq "the log's last line" "$all" "$(tail -n 1 warn.log)"

# A file that could not be written (a copy the run goes on after)
# outweighs the missing parts: status 1.
echo extra > extra.txt
echo "HTML_EXTRA_FILES = extra.txt" >> Vezuzida
rm -rf out
mkdir -p out/html/extra.txt
set +e; timeout 300 "$LUMENTA" Vezuzida >out.txt 2>err.txt; rc=$?; set -e
expect_missing "a file not written" 1 "$all"
grep -q "extra.txt" warn.log || fail "the file not written is not reported: $(cat warn.log)"
rm -f src/t.h src/f.h

# A real LaTeX rejecting a formula, where there is one.
if command -v latex >/dev/null 2>&1 && command -v dvips >/dev/null 2>&1 && command -v gs >/dev/null 2>&1; then
  printf '/** @file f.h Formulas: \\f$a^2\\f$ and\n * \\f$\\nosuchmacro\\f$. */\n' > src/f.h
  config
  trun Vezuzida </dev/null
  expect_missing "latex rejects a formula" 2 "Error: 1 part of the output is missing: 1 formula (latex failed)"
  grep -q "^Error: $PWD/src/f.h:2: no image form_1.png for the formula" err.txt ||
    fail "the rejected formula is not reported by its place: $(cat err.txt)"
  [ -s out/html/form_0.png ] || fail "the good formula has no image"
  rm src/f.h
else
  echo "latex, dvips or gs is not installed: no formula rejected by LaTeX"
fi

# Every tool succeeding: status 0, nothing missing.
if command -v dot >/dev/null 2>&1; then
  config "$graphs"
else
  config
fi
trun Vezuzida
expect_missing "clean run" 0 ""
true
