#!/usr/bin/env bash
# bench/deep_chain.sh [--binary PATH] [--depth N]
#
# A line of classes N and 2N deep, each with one documented method and
# deriving from the one before, so every page lists all the methods above
# it: the pages are quadratic by nature (N(N-1)/2 inherited rows). Runs the
# program on both and prints per depth the wall time, peak memory, the bytes
# of the HTML pages, of the whole output (with the class diagrams' pictures)
# and the inherited rows, then the figures that must stay flat from N to
# 2N: seconds per MB of pages and peak memory per row (which falls towards
# the fixed part as the rows grow), and the plain ratios 2N/N of time and
# output (4 is quadratic, 2.0 linear). A class diagram reaches at most
# MAX_DOT_GRAPH_DEPTH levels (1,000 by default), so beyond that depth the
# pictures stop growing. N is 500 by default.
# Without --binary it builds the optimised program itself, as ./run.sh does.
set -euo pipefail

. "$(dirname "$0")/depth_args.sh"

# one_run N -> "seconds kilobytes pagebytes rows"
one_run() {
  local n="$1" d="$work/d$1"
  mkdir -p "$d/src"
  {
    echo '/** C0 */ class C0 { public: /** f0 */ void f0(); };'
    for ((i = 1; i < n; i++)); do
      echo "/** C$i */ class C$i : public C$((i - 1)) { public: /** f$i */ void f$i(); };"
    done
  } > "$d/src/chain.h"
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nQUIET = YES\nHTML_TIMESTAMP = NO\n' > "$d/Vezuzida"
  (cd "$d" && /usr/bin/time -f '%e %M' -o time.txt "$binary" Vezuzida >/dev/null 2>err.txt) ||
    { echo "deep_chain.sh: the run at depth $n failed: $(tail -n 3 "$d/err.txt")" >&2; exit 1; }
  local bytes total
  bytes=$(cat "$d"/out/html/*.html | wc -c)
  total=$(du -sb "$d/out" | cut -f1)
  echo "$(cat "$d/time.txt") $bytes $total $((n * (n - 1) / 2))"
  rm -rf "$d"
}

small=$(one_run "$depth")
large=$(one_run $((2 * depth)))
python3 - "$depth" "$small" "$large" <<'PY'
import sys
n = int(sys.argv[1])
rows = []
for depth, fig in ((n, sys.argv[2]), (2 * n, sys.argv[3])):
    s, kb, b, out, r = fig.split()
    s, kb, b, out, r = float(s), int(kb), int(b), int(out), int(r)
    rows.append((s / (b / 1e6), kb * 1024 / r, s, out))
    print("depth %6d: %7.2f s  %8d KB peak  %8.1f MB pages  %8.1f MB output  %9d inherited rows  %.3f s/MB  %7.1f B/row"
          % (depth, s, kb, b / 1e6, out / 1e6, r, s / (b / 1e6), kb * 1024 / r))
print("growth 2N/N: time per page MB x%.2f (flat is 1), memory per row x%.2f (at most 1)"
      % (rows[1][0] / rows[0][0], rows[1][1] / rows[0][1]))
print("ratio 2N/N: time %.2f, output %.2f (2.0 is linear)"
      % (rows[1][2] / rows[0][2] if rows[0][2] > 0 else 0, rows[1][3] / rows[0][3]))
PY
