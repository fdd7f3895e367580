#!/usr/bin/env bash
# bench/fortran_tree.sh [--binary PATH] [--bench PATH] [--keep]
#
# Documents generated Fortran trees of 10 and 20 MB (free- and fixed-form
# files of about 1 MB each, written by fortran_bench --tree; Debian offers no
# Fortran source corpus) with HTML output, and prints the wall time and peak
# memory of each run (/usr/bin/time -v) and the ratios of the 20 MB run to
# the 10 MB run; twice the input should cost at most 2.2 times as much. Each
# tree is documented twice: as it is, and with SOURCE_BROWSER on, which adds
# the highlighted listings (and their cost beside the run without them).
# Without --binary and --bench it builds the optimised program and the
# benchmark in build/release. A missed target is printed, not fatal.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
binary=""
bench=""
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary="$2"; shift 2 ;;
    --bench) bench="$2"; shift 2 ;;
    --keep) keep=1; shift ;;
    *) sed -n '2p' "$0" | sed 's/^# //' >&2; exit 2 ;;
  esac
done
if [ -z "$binary" ] || [ -z "$bench" ]; then
  cmake -S "$here" -B "$here/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DLUMENTA_TESTS=OFF -DLUMENTA_BENCH=ON >/dev/null
  cmake --build "$here/build/release" -j 4 --target lumenta fortran_bench >/dev/null
  binary="${binary:-$here/build/release/lumenta}"
  bench="${bench:-$here/build/release/bench/fortran_bench}"
fi

work="$(mktemp -d /tmp/lumenta_fortran_tree_XXXXXX)"
[ "$keep" = 1 ] || trap 'rm -rf "$work"' EXIT

declare -A wall rss
for mb in 10 20; do
  "$bench" --tree "$work/src$mb" "$mb"
  for mode in plain listings; do
    run="$work/run$mb$mode"
    mkdir -p "$run"
    printf 'INPUT = %s\nOUTPUT_DIRECTORY = %s\nEXTRACT_ALL = YES\nGENERATE_LATEX = NO\nQUIET = YES\nWARNINGS = NO\n' \
      "$work/src$mb" "$run/out" > "$run/Vezuzida"
    [ "$mode" = plain ] || printf 'SOURCE_BROWSER = YES\n' >> "$run/Vezuzida"
    (cd "$run" && /usr/bin/time -v -o "$run/time" "$binary" >/dev/null 2>"$run/err") ||
      { echo "fortran_tree.sh: lumenta failed on the $mb MB tree ($mode): $(tail -3 "$run/err")" >&2; exit 1; }
    wall[$mb$mode]="$(awk -F': ' '/Elapsed \(wall clock\)/ {
        n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; printf "%.2f", s }' "$run/time")"
    rss[$mb$mode]="$(awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$run/time")"
    pages="$(find "$run/out/html" -name '*.html' | wc -l)"
    input="$(du -sm "$work/src$mb" | cut -f1)"
    echo "tree ${mb}MB ($mode): input ${input} MB, wall ${wall[$mb$mode]} s, peak ${rss[$mb$mode]} MB, pages $pages"
    rm -rf "$run/out"
  done
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
missed=0
for mode in plain listings; do
  tw="$(ratio "${wall[20$mode]}" "${wall[10$mode]}")"
  tm="$(ratio "${rss[20$mode]}" "${rss[10$mode]}")"
  echo "20MB / 10MB ($mode): wall ${tw}x, peak memory ${tm}x (target: at most 2.2x)"
  awk -v t="$tw" -v m="$tm" 'BEGIN { exit (t <= 2.2 && m <= 2.2) ? 0 : 1 }' || missed=1
done
for mb in 10 20; do
  echo "listings / plain at ${mb}MB: wall $(ratio "${wall[${mb}listings]}" "${wall[${mb}plain]}")x," \
    "peak memory $(ratio "${rss[${mb}listings]}" "${rss[${mb}plain]}")x"
done
[ "$missed" = 0 ] || echo "target missed"
