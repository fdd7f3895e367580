#!/usr/bin/env bash
# bench/jobs.sh [--binary PATH] [--depth N]
#
# N and 2N documented classes in headers of their own, one in eight with
# forty times the members of the others (pages of uneven weight), written
# with one process (LUMENTA_JOBS=1) and with the default number of workers
# (the processors). Prints per size both wall times and the speed-up, then
# the time ratio 2N/N with workers. N is 400 by default.
set -euo pipefail

depth_default=400
. "$(dirname "$0")/depth_args.sh"

# make_project N -> the project folder
make_project() {
  local n="$1" d="$work/p$1"
  mkdir -p "$d/src"
  awk -v n="$n" -v dir="$d/src" 'BEGIN {
    for (i = 0; i < n; i++) {
      f = dir "/c" i ".h"
      members = (i % 8 == 0) ? 200 : 5
      printf "/** \\file */\n/** Class %d. */\nclass C%d {\npublic:\n", i, i > f
      for (m = 0; m < members; m++)
        printf "  /** Member %d of C%d, see C%d::m%d. */\n  int m%d(int a, const char *b);\n", m, i, i, (m + 1) % members, m > f
      printf "};\n" > f
      close(f)
    } }'
  printf '%s\n' 'INPUT = src' 'OUTPUT_DIRECTORY = out' 'QUIET = YES' 'WARNINGS = NO' 'HTML_TIMESTAMP = NO' \
    'GENERATE_LATEX = NO' 'EXTRACT_ALL = YES' 'SEARCHENGINE = YES' 'GENERATE_TREEVIEW = YES' > "$d/Vezuzida"
  echo "$d"
}

# one_run DIR JOBS -> seconds ("" for the default number of workers)
one_run() {
  local d="$1" jobs="$2"
  rm -rf "$d/out"
  if [ -n "$jobs" ]; then
    (cd "$d" && LUMENTA_JOBS="$jobs" /usr/bin/time -f '%e' -o time.txt "$binary" Vezuzida >/dev/null 2>err.txt)
  else
    (cd "$d" && env -u LUMENTA_JOBS /usr/bin/time -f '%e' -o time.txt "$binary" Vezuzida >/dev/null 2>err.txt)
  fi || { echo "jobs.sh: the run in $d failed: $(tail -n 3 "$d/err.txt")" >&2; exit 1; }
  cat "$d/time.txt"
}

workers=$(nproc)
results=()
for n in "$depth" $((2 * depth)); do
  d=$(make_project "$n")
  one=$(one_run "$d" 1)
  many=$(one_run "$d" "")
  results+=("$many")
  awk -v n="$n" -v one="$one" -v many="$many" -v w="$workers" \
    'BEGIN { printf "%6d classes: %7.2f s in one process, %7.2f s with %d workers, speed-up %.2f\n", n, one, many, w, (many > 0 ? one / many : 0) }'
  rm -rf "$d"
done
awk -v t1="${results[0]}" -v t2="${results[1]}" \
  'BEGIN { printf "time ratio 2N/N with workers: %.2f (near 2 is linear)\n", (t1 > 0 ? t2 / t1 : 0) }'
