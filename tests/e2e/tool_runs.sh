# External programs named by the configuration. A tool folder whose name
# holds characters the shell would read (DOT_PATH, MSCGEN_PATH,
# HHC_LOCATION) runs the program in it and nothing else; a dot that hangs
# is stopped at the time limit, named, and the run goes on with the other
# graphs, then ends with status 2 for the graph missing; the VHDL flow
# charts and the design overview use the dot of DOT_PATH like every other
# graph. Every run is bounded by `timeout`.
skip() { echo "SKIP: $*"; exit 77; }
command -v dot >/dev/null 2>&1 || skip "graphviz (dot) is not installed"
realdot=$(command -v dot)

mkdir src
cat > src/a.h <<'SRC'
/** The base. */
class B {};
/** Derived from B. */
class D : public B {};
SRC
config() { printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHAVE_DOT = YES\nQUIET = YES\n%s\n' "$@" > Vezuzida; }
# trun ARGS...: run, bounded, so that a hang fails the case instead of holding it.
trun() {
  rm -rf out
  set +e; timeout 300 "$LUMENTA" "$@" >out.txt 2>err.txt; rc=$?; set -e
  [ "$rc" != 124 ] || fail "the run did not end: $(tail -3 err.txt)"
}
# wrapper DIR TOOL REAL: TOOL in DIR notes each call beside it and runs REAL.
wrapper() {
  mkdir -p "$1"
  printf '#!/bin/sh\necho "$@" >> "$(dirname "$0")/calls"\nexec %s "$@"\n' "$3" > "$1/$2"
  chmod +x "$1/$2"
}
no_pwned() { if find . -name 'PWNED*' | grep_q .; then fail "a command in a folder name ran ($1)"; fi; }
graphs_drawn() {
  for g in classB__inherit__graph classD__inherit__graph; do
    [ -s "out/html/$g.png" ] || fail "$g.png not drawn ($1): $(head -3 err.txt)"
  done
}

# Folder names reach the tool path through an environment variable, so that
# every character (a double quote, "$(") can be written.
folders=('semi;x' 'semi;touch${IFS}PWNED;x' 'par(1)' 'amp&x' "it's" 'dq"x' 'bt`touch PWNED`x'
         'dollar$(touch PWNED)x' 'sp `touch PWNED` x' '-lead' '$HOME')
i=0
for f in "${folders[@]}"; do
  i=$((i + 1))
  dir="$PWD/bin$i/$f"
  wrapper "$dir" dot "$realdot"
  config 'DOT_PATH = $(TOOL_DIR)'
  TOOL_DIR="$dir" trun Vezuzida
  expect_eq "status ($f)" 0 "$rc"
  [ -s err.txt ] && fail "messages ($f): $(head -3 err.txt)"
  [ -s "$dir/calls" ] || fail "the dot in $f did not run"
  graphs_drawn "$f"
  no_pwned "$f"
done
# Written in the configuration file itself.
wrapper "$PWD/binq/sp \`touch PWNED2\` x" dot "$realdot"
config "DOT_PATH = \"$PWD/binq/sp \`touch PWNED2\` x\""
trun Vezuzida
expect_eq "status (quoted in the file)" 0 "$rc"
graphs_drawn "quoted in the file"
no_pwned "quoted in the file"

# A dot that hangs on one graph: stopped after the limit, named; the other
# graphs and the pages are written.
mkdir -p 'hang bin'
printf '#!/bin/sh\ncase "$1" in *classD__inherit__graph.dot) exec sleep 600;; esac\nexec %s "$@"\n' "$realdot" \
  > 'hang bin/dot'
chmod +x 'hang bin/dot'
config "DOT_PATH = \"$PWD/hang bin\""
start=$(date +%s)
LUMENTA_TOOL_TIME_LIMIT=2 trun Vezuzida
took=$(($(date +%s) - start))
# the graph it did not draw is missing: the run says so and fails
expect_eq "status (hanging dot)" 2 "$rc"
expect_eq "last line (hanging dot)" "Error: 1 part of the output is missing: 1 graph (dot failed)" "$(tail -n 1 err.txt)"
grep -q "Problems running dot: stopped after 2 seconds, command='$PWD/hang bin/dot', arguments=''$PWD/out/html/classD__inherit__graph.dot'" \
  err.txt || fail "the stopped graph is not named: $(cat err.txt)"
[ -s out/html/classB__inherit__graph.png ] || fail "the other graph is not drawn"
[ -s out/html/classD.html ] && [ -s out/html/index.html ] || fail "pages missing after the hanging dot"
[ "$took" -lt 120 ] || fail "the hanging dot held the run for $took seconds"

# Message sequence charts through MSCGEN_PATH.
if command -v mscgen >/dev/null 2>&1; then
  cat > src/t.h <<'SRC'
/** A talk.
 *  \msc
 *    a,b;
 *    a->b [label="hi"];
 *  \endmsc
 */
class T {};
SRC
  dir="$PWD/msbin/ms\`touch PWNEDMSC\`x \$(touch PWNEDMSC)"
  wrapper "$dir" mscgen "$(command -v mscgen)"
  config 'MSCGEN_PATH = $(TOOL_DIR)' 'HAVE_DOT = NO'
  TOOL_DIR="$dir" trun Vezuzida
  expect_eq "status (mscgen)" 0 "$rc"
  [ -s "$dir/calls" ] || fail "the mscgen in the folder did not run: $(head -3 err.txt)"
  [ -s out/html/msc_inline_mscgraph_1.png ] || fail "the chart is not drawn: $(head -3 err.txt)"
  no_pwned "MSCGEN_PATH"
  rm src/t.h
else
  echo "mscgen is not installed: MSCGEN_PATH is not run"
fi

# The help compiler named by HHC_LOCATION, in such a folder.
dir="$PWD/hhc;touch PWNEDHHC/h\`touch PWNEDHHC\`'x"
mkdir -p "$dir"
printf '#!/bin/sh\necho "ran $*" > "$(dirname "$0")/calls"\n' > "$dir/hhc"
chmod +x "$dir/hhc"
config 'HAVE_DOT = NO' 'GENERATE_HTMLHELP = YES' 'HHC_LOCATION = $(TOOL_DIR)/hhc'
TOOL_DIR="$dir" trun Vezuzida
expect_eq "status (help compiler)" 0 "$rc"
expect_eq "the help compiler's run" "ran index.hhp" "$(cat "$dir/calls" 2>/dev/null)"
no_pwned "HHC_LOCATION"

# VHDL flow charts and the design overview: the dot of DOT_PATH draws them,
# not one found on PATH.
cp -r "$FIXTURES/vhdl/design" design
wrapper "$PWD/vhdl dot" dot "$realdot"
printf 'INPUT = design\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nQUIET = YES\nOPTIMIZE_OUTPUT_VHDL = YES\nHAVE_DOT = YES\nDOT_IMAGE_FORMAT = svg\nDOT_PATH = "%s"\n' \
  "$PWD/vhdl dot" > Vvhdl
trun Vvhdl
expect_eq "status (VHDL)" 0 "$rc"
grep -q 'flow_design.dot' "vhdl dot/calls" || fail "the flow charts did not use DOT_PATH: $(cat err.txt)"
grep -q 'vhdl_design.dot' "vhdl dot/calls" || fail "the design overview did not use DOT_PATH"
[ -s out/html/tick_1.svg ] || fail "the flow chart is not drawn"
[ -s out/html/vhdl_design_overview.html ] || fail "the design overview is not drawn"
true
