#!/usr/bin/env bash
# bench/eps_conversions.sh [--binary PATH] [--depth N]
#
# A header of N and 2N classes (200 by default), each with a base, so that
# every class page carries a class diagram: documented with LaTeX on (HTML
# off, USE_PDFLATEX, so each diagram has its EPS and its PDF form) and
# with HTML only. Prints the wall time of both at N and 2N, the ratio of
# the LaTeX run to the HTML run at each, and the 2N/N ratio of the LaTeX
# runs: near 2 when the figures cost the same each.
set -euo pipefail

depth_default=200
. "$(dirname "$0")/depth_args.sh"

make_case() { # N DIR
  local n=$1 d=$2 i
  mkdir -p "$d/src"
  for ((i = 0; i < n; i++)); do
    printf '/** Base %d. */\nclass Base%d {};\n/** Class %d. */\nclass Class%d : public Base%d {};\n' $i $i $i $i $i
  done > "$d/src/classes.h"
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nQUIET = YES\nHAVE_DOT = NO\nCLASS_DIAGRAMS = YES\nHTML_TIMESTAMP = NO\n' > "$d/common"
  { cat "$d/common"; printf 'GENERATE_HTML = NO\nGENERATE_LATEX = YES\nUSE_PDFLATEX = YES\n'; } > "$d/latex"
  { cat "$d/common"; printf 'GENERATE_HTML = YES\nGENERATE_LATEX = NO\n'; } > "$d/html"
}

# run_case DIR CONFIG: prints the wall seconds; with LaTeX, every diagram
# must have its PDF.
run_case() {
  local d=$1 config=$2
  rm -rf "$d/out"
  (cd "$d" && /usr/bin/time -f '%e' -o time.txt "$binary" "$config" > /dev/null 2> err.txt) ||
    { echo "lumenta failed in $d" >&2; cat "$d/err.txt" >&2; exit 1; }
  if [ "$config" = latex ]; then
    local eps pdfs=0
    for eps in "$d"/out/latex/class*.eps; do
      [ -s "${eps%.eps}.pdf" ] || { echo "no PDF for $eps" >&2; cat "$d/err.txt" >&2; exit 1; }
      pdfs=$((pdfs + 1))
    done
    [ "$pdfs" -gt 0 ] || { echo "no diagrams in $d" >&2; exit 1; }
  fi
  cat "$d/time.txt"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (a > 0 ? b / a : 0) }'; }

n=$depth
make_case "$n" "$work/c1"
make_case $((n * 2)) "$work/c2"
l1="$(run_case "$work/c1" latex)"
h1="$(run_case "$work/c1" html)"
l2="$(run_case "$work/c2" latex)"
h2="$(run_case "$work/c2" html)"
printf '%-6s %8s %8s %8s %8s %8s %8s %8s\n' N latex-s html-s l/h 2N latex-s html-s l/h
printf '%-6d %8s %8s %8s %8d %8s %8s %8s\n' "$n" "$l1" "$h1" "$(ratio "$h1" "$l1")" $((n * 2)) "$l2" "$h2" \
  "$(ratio "$h2" "$l2")"
printf 'LaTeX 2N/N time ratio: %s\n' "$(ratio "$l1" "$l2")"
