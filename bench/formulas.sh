#!/usr/bin/env bash
# bench/formulas.sh [--binary PATH] [--baseline PATH] [--count N] [--classes M] [--bad K]
#
# N formulas (50 by default) on the page of one file, typeset by the real
# latex, dvips and Ghostscript, beside M documented classes (2000 by
# default) that fill the HTML folder as a real project's pages do; with
# --bad, K of the formulas (spread evenly) are ones LaTeX stops on, which
# get no image. Prints
# the median of three runs of the "Generating bitmaps for formulas" step
# row of `-d time` and of the whole run; with --baseline, the same for that
# program in the same run and the ratios program / baseline.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
binary="" baseline="" count=50 classes=2000 bad=0
usage() { sed -n '2,2p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) [ $# -ge 2 ] || usage; binary="$2"; shift 2 ;;
    --baseline) [ $# -ge 2 ] || usage; baseline="$2"; shift 2 ;;
    --count) [ $# -ge 2 ] || usage; count="$2"; shift 2 ;;
    --classes) [ $# -ge 2 ] || usage; classes="$2"; shift 2 ;;
    --bad) [ $# -ge 2 ] || usage; bad="$2"; shift 2 ;;
    *) usage ;;
  esac
done
for tool in latex dvips gs; do
  command -v "$tool" >/dev/null || { echo "formulas.sh: $tool is needed (texlive, ghostscript)" >&2; exit 2; }
done
. "$here/bench/release_binary.sh"
for b in "$binary" ${baseline:+"$baseline"}; do
  [ -x "$b" ] || { echo "formulas.sh: no program at '$b'" >&2; exit 2; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/src"
awk -v n="$count" -v bad="$bad" 'BEGIN {
  print "/** \\file"
  for (i = 0; i < n; i++) {
    # an undefined command: LaTeX stops on it
    rel = (bad > 0 && (i * bad) % n < bad) ? "\\leqslant" : "="
    printf " * Formula %d: \\f$ \\sum_{k=0}^{%d} x_k^{%d} %s \\frac{a_{%d}}{b + %d} \\f$\n", i, i + 1, i % 7 + 2, rel, i, i
  }
  print " */" }' > "$work/src/formulas.h"
awk -v n="$classes" 'BEGIN { for (i = 0; i < n; i++) printf "/** Class %d. */\nclass C%d { public: int m%d; };\n", i, i, i }' \
  > "$work/src/classes.h"
printf '%s\n' 'INPUT = src' 'OUTPUT_DIRECTORY = out' 'WARNINGS = NO' 'HTML_TIMESTAMP = NO' 'GENERATE_LATEX = NO' \
  'EXTRACT_ALL = YES' 'SEARCHENGINE = YES' 'GENERATE_TREEVIEW = YES' > "$work/Vezuzida"

# one_run PROGRAM -> "step-seconds whole-seconds"
one_run() {
  rm -rf "$work/out"
  local status=0
  (cd "$work" && "$1" -d time Vezuzida >stdout.txt 2>stderr.txt) || status=$?
  # with --bad the formulas LaTeX stops on are missing parts: status 2
  local expected=0
  [ "$bad" -gt 0 ] && expected=2
  [ "$status" = "$expected" ] ||
    { echo "formulas.sh: the run of $1 ended with status $status: $(tail -n 3 "$work/stderr.txt")" >&2; exit 1; }
  local images
  images=$(ls "$work/out/html" | grep -c '^form_.*\.png$' || true)
  [ "$images" = "$((count - bad))" ] || { echo "formulas.sh: $1 made $images of $((count - bad)) images" >&2; exit 1; }
  awk '/^Spent .* Generating bitmaps for formulas/ { step = $2 }
       / Total elapsed time: / { for (i = 1; i < NF; i++) if ($i == "time:") whole = $(i + 1) }
       END { print step + 0, whole + 0 }' "$work/stdout.txt"
}
median() { sort -n | sed -n 2p; }

declare -A step whole
programs=("$binary")
[ -n "$baseline" ] && programs+=("$baseline")
for p in "${programs[@]}"; do step[$p]="" whole[$p]=""; done
for run in 1 2 3; do
  for p in "${programs[@]}"; do
    read -r s w <<< "$(one_run "$p")"
    step[$p]+="$s"$'\n' whole[$p]+="$w"$'\n'
  done
done
for p in "${programs[@]}"; do
  printf '%-10s %3d formulas, %5d classes: step %7.3f s, whole run %7.3f s (medians of 3)\n' \
    "$([ "$p" = "$binary" ] && echo program || echo baseline)" "$count" "$classes" \
    "$(printf '%s' "${step[$p]}" | median)" "$(printf '%s' "${whole[$p]}" | median)"
done
if [ -n "$baseline" ]; then
  awk -v a="$(printf '%s' "${step[$binary]}" | median)" -v b="$(printf '%s' "${step[$baseline]}" | median)" \
      -v c="$(printf '%s' "${whole[$binary]}" | median)" -v d="$(printf '%s' "${whole[$baseline]}" | median)" \
    'BEGIN { printf "ratio program / baseline: step %.2f, whole run %.2f\n", (b > 0 ? a / b : 0), (d > 0 ? c / d : 0) }'
fi
