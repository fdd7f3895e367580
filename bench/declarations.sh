#!/usr/bin/env bash
# bench/declarations.sh [--binary PATH] [--depth N]
#
# A header of N and one of 2N global variables ("int vK;", about 12 bytes
# each), documented as the real-header runs are (EXTRACT_ALL, HTML with the
# search index and the tree view). Prints per size the wall time, the peak
# memory and the peak per input byte, then the cost of the N variables
# the larger header adds per byte they add (the figure that decides how
# large a file of declarations fits), and the time ratio 2N/N.
# N is 100000 by default.
set -euo pipefail

depth_default=100000
. "$(dirname "$0")/depth_args.sh"

# one_run N -> "seconds kilobytes input-bytes"
one_run() {
  local n="$1" d="$work/d$1"
  mkdir -p "$d/src"
  awk -v n="$n" 'BEGIN { for (i = 0; i < n; i++) printf "int v%d;\n", i }' > "$d/src/vars.h"
  printf '%s\n' 'INPUT = src' 'OUTPUT_DIRECTORY = out' 'QUIET = YES' 'WARNINGS = NO' 'HTML_TIMESTAMP = NO' \
    'GENERATE_LATEX = NO' 'EXTRACT_ALL = YES' 'SEARCHENGINE = YES' 'GENERATE_TREEVIEW = YES' > "$d/Vezuzida"
  (cd "$d" && /usr/bin/time -f '%e %M' -o time.txt "$binary" Vezuzida >/dev/null 2>err.txt) ||
    { echo "declarations.sh: the run of $n variables failed: $(tail -n 3 "$d/err.txt")" >&2; exit 1; }
  echo "$(cat "$d/time.txt") $(wc -c < "$d/src/vars.h")"
  rm -rf "$d"
}

small=$(one_run "$depth")
large=$(one_run $((2 * depth)))
read -r t1 m1 b1 <<< "$small"
read -r t2 m2 b2 <<< "$large"
for row in "$depth $t1 $m1 $b1" "$((2 * depth)) $t2 $m2 $b2"; do
  read -r n t m b <<< "$row"
  awk -v n="$n" -v t="$t" -v m="$m" -v b="$b" \
    'BEGIN { printf "%8d variables (%9d bytes): %7s s %8d KB peak %6.1f bytes of peak per input byte\n", n, b, t, m, m * 1024 / b }'
done
awk -v m1="$m1" -v m2="$m2" -v b1="$b1" -v b2="$b2" -v t1="$t1" -v t2="$t2" 'BEGIN {
  printf "added: %.1f bytes of peak per added input byte\n", (m2 - m1) * 1024 / (b2 - b1)
  printf "time ratio 2N/N: %.2f (near 2 is linear)\n", (t1 > 0 ? t2 / t1 : 0) }'
