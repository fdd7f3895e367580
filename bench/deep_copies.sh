#!/usr/bin/env bash
# bench/deep_copies.sh [--binary PATH] [--depth N]
#
# A chain of N and 2N documented functions, each copying the documentation
# of the one before (\copydoc), the first with a text of its own. Every
# member ends up with that text, so the output grows linearly: prints per
# length the wall time, peak memory and the members that got the text, and
# the time ratio 2N/N (near 2 when each copy is worked out once).
# N is 1000 by default.
set -euo pipefail

depth_default=1000
. "$(dirname "$0")/depth_args.sh"

# one_run N -> "seconds kilobytes members-with-the-text"
one_run() {
  local n="$1" d="$work/c$1" i
  mkdir -p "$d/src"
  {
    echo '/** \file */'
    echo '/** The base text. */ void f0();'
    for ((i = 1; i < n; i++)); do echo "/** \\copydoc f$((i - 1)) */ void f$i();"; done
  } > "$d/src/chain.h"
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nQUIET = YES\nHTML_TIMESTAMP = NO\nGENERATE_LATEX = NO\n' > "$d/Vezuzida"
  (cd "$d" && /usr/bin/time -f '%e %M' -o time.txt "$binary" Vezuzida >/dev/null 2>err.txt) ||
    { echo "deep_copies.sh: the run at length $n failed: $(tail -n 3 "$d/err.txt")" >&2; exit 1; }
  echo "$(cat "$d/time.txt") $(grep -o 'The base text' "$d/out/html/chain_8h.html" | wc -l)"
  rm -rf "$d"
}

small=$(one_run "$depth")
large=$(one_run $((2 * depth)))
read -r t1 m1 k1 <<< "$small"
read -r t2 m2 k2 <<< "$large"
printf 'length %6d: %7s s %8s KB peak %6s members with the text\n' "$depth" "$t1" "$m1" "$k1"
printf 'length %6d: %7s s %8s KB peak %6s members with the text\n' $((2 * depth)) "$t2" "$m2" "$k2"
awk -v a="$t1" -v b="$t2" 'BEGIN { printf "time ratio 2N/N: %.2f (near 2 is linear)\n", (a > 0 ? b / a : 0) }'
