#!/usr/bin/env bash
# bench/alias_chain.sh [--binary PATH] [--depth N]
#
# A chain of N and 2N aliases (12500 by default), each using the next, read
# from ALIASES and used once in a comment. Prints the processor time (user
# and system, steadier than the wall time on a busy machine) and the peak
# memory at both lengths and the time ratio: setting up the aliases is
# linear, so the ratio should stay near 2, not 4.
set -euo pipefail

depth_default=12500
. "$(dirname "$0")/depth_args.sh"

make_case() { # N DIR
  local n=$1 d=$2 i
  mkdir -p "$d/src"
  { printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nQUIET = YES\nHTML_TIMESTAMP = NO\n'
    for ((i = 0; i < n - 1; i++)); do printf 'ALIASES += a%d=\\a%d\n' "$i" $((i + 1)); done
    printf 'ALIASES += "a%d=end of the chain"\n' $((n - 1)); } > "$d/Vezuzida"
  printf '/** \\file */\n/** Says \\a0. */\nvoid f();\n' > "$d/src/a.h"
}

# run_case DIR: prints "seconds KB"; the chain must have reached the page.
run_case() {
  local d=$1
  (cd "$d" && /usr/bin/time -f '%U %S %M' -o time.txt "$binary" Vezuzida > /dev/null 2> err.txt) ||
    { echo "lumenta failed in $d" >&2; cat "$d/err.txt" >&2; exit 1; }
  grep -q 'Says end of the chain' "$d"/out/html/a_8h.html ||
    { echo "the alias chain did not expand in $d" >&2; exit 1; }
  awk '{ printf "%.2f %s\n", $1 + $2, $3 }' "$d/time.txt"
}

n=$depth
make_case "$n" "$work/chain-1"
make_case $((n * 2)) "$work/chain-2"
r1="$(run_case "$work/chain-1")"
r2="$(run_case "$work/chain-2")"
read -r t1 m1 <<< "$r1"
read -r t2 m2 <<< "$r2"
printf '%-8s %7s %8s %9s %7s %8s %9s %7s\n' case N s KB 2N s KB t-ratio
printf '%-8s %7d %8s %9s %7d %8s %9s %7s\n' aliases "$n" "$t1" "$m1" $((n * 2)) "$t2" "$m2" \
  "$(awk -v a="$t1" -v b="$t2" 'BEGIN { printf "%.2f", (a > 0 ? b / a : 0) }')"
