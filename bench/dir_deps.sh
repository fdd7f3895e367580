#!/usr/bin/env bash
# bench/dir_deps.sh [--binary PATH] [--depth N]
#
# A generated tree of N folders (1,000 by default) and of 2N, three levels
# deep below src/, each folder holding three headers that include a shared
# configuration header, the fourth header of the next folder and that of a
# folder far away, so every include makes the including folder and its
# parents depend on the included folder and its parents. Runs with HAVE_DOT
# (the dependencies are computed only where graphs can be drawn) but only
# the XML output, so no graph is drawn, and prints per size the wall time,
# the peak memory and the seconds between "Computing dependencies between
# directories..." and the next step (from `-d time`), then the ratios 2N/N
# of the whole run and of that step (2.0 is linear, 4 quadratic).
# Without --binary it builds the optimised program itself, as ./run.sh does.
set -euo pipefail

depth_default=1000
. "$(dirname "$0")/depth_args.sh"

# folder_of I -> the path of folder I below src
folder_of() { echo "g$(($1 % 10))/h$(($1 / 10 % 10))/d$1"; }

# one_run N -> "seconds kilobytes stepseconds"
one_run() {
  local n="$1" d="$work/d$1" i j f
  mkdir -p "$d/src/common"
  for ((j = 0; j < 8; j++)); do echo "/** Shared configuration $j. */ #define CFG$j 1" > "$d/src/common/cfg$j.h"; done
  for ((i = 0; i < n; i++)); do
    f="$d/src/$(folder_of "$i")"
    mkdir -p "$f"
    # headers 0-2 include, header 3 includes nothing: no chains, so the
    # include graphs of the files stay small
    for ((j = 0; j < 3; j++)); do
      printf '#include "cfg%d.h"\n#include "f%d_3.h"\n#include "f%d_3.h"\n/** Class %d of folder %d. */\nclass C%d_%d {};\n' \
        $(((i + j) % 8)) $(((i + 1 + j) % n)) $(((i * 7 + n / 2 + j) % n)) "$j" "$i" "$i" "$j" > "$f/f${i}_$j.h"
    done
    printf '/** Class 3 of folder %d. */\nclass C%d_3 {};\n' "$i" "$i" > "$f/f${i}_3.h"
  done
  printf 'INPUT = src\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\nQUIET = NO\nHAVE_DOT = YES\nDIRECTORY_GRAPH = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\n' > "$d/Vezuzida"
  (cd "$d" && /usr/bin/time -f '%e %M' -o time.txt "$binary" -d time Vezuzida >log.txt 2>err.txt) ||
    { echo "dir_deps.sh: the run at $n folders failed: $(tail -n 3 "$d/err.txt")" >&2; exit 1; }
  local step
  step=$(awk '/sec: Computing dependencies between directories/ { t = $1; next } t != "" { print $1 - t; exit }' "$d/log.txt")
  [ -n "$step" ] || { echo "dir_deps.sh: no dependency step in the log at $n folders" >&2; exit 1; }
  echo "$(cat "$d/time.txt") $step"
  rm -rf "$d"
}

small=$(one_run "$depth")
large=$(one_run $((2 * depth)))
python3 - "$depth" "$small" "$large" <<'PY'
import sys
n = int(sys.argv[1])
figs = []
for folders, fig in ((n, sys.argv[2]), (2 * n, sys.argv[3])):
    s, kb, step = fig.split()
    s, kb, step = float(s), int(kb), float(step)
    figs.append((s, step))
    print("folders %6d: %7.2f s  %8d KB peak  %7.3f s computing the dependencies" % (folders, s, kb, step))
ratio = lambda a, b: b / a if a > 0 else 0
print("ratio 2N/N: time %.2f, dependency step %.2f (2.0 is linear)"
      % (ratio(figs[0][0], figs[1][0]), ratio(figs[0][1], figs[1][1])))
PY
