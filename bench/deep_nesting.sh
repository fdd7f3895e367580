#!/usr/bin/env bash
# bench/deep_nesting.sh [--binary PATH] [--depth N] [--cases "namespaces pages classes"]
#
# Deep nesting at depth N and 2N (500 by default): nested namespaces with a
# documented function at the bottom (EXTRACT_ALL), a chain of sub-pages and
# a chain of single-base classes (ten times as deep) read from a tag file
# ending in a class of the project; --cases picks some of them. Prints per
# case the wall time, peak memory and output size at both depths and the
# ratios (2.0 is linear). Every page names its whole path, so up to a depth
# of 1,024 the output itself grows with the square of the depth (ratio
# about 4) and the time ratio should stay near the output ratio, not above
# it. Beyond that the rows of the class, namespace and page lists stop
# growing (their indent is bounded); what still grows is the navigation
# path each namespace page carries, one link per enclosing namespace.
set -euo pipefail

cases="namespaces pages classes"
. "$(dirname "$0")/depth_args.sh"

make_case() { # KIND N DIR
  local kind=$1 n=$2 d=$3 i
  mkdir -p "$d/src"
  case $kind in
    namespaces)
      { for ((i = 0; i < n; i++)); do printf 'namespace n%d {\n' "$i"; done
        printf '/** A documented function. */\nvoid f();\n'
        for ((i = 0; i < n; i++)); do printf '}\n'; done; } > "$d/src/deep.h"
      printf 'EXTRACT_ALL = YES\n' > "$d/Vezuzida" ;;
    pages)
      { for ((i = 0; i < n; i++)); do printf '/** \\page p%d Page %d\n \\subpage p%d\n */\n' "$i" "$i" $((i + 1)); done
        printf '/** \\page p%d Page %d\n text\n */\n' "$n" "$n"; } > "$d/src/pages.h"
      : > "$d/Vezuzida" ;;
    classes)
      { printf '<?xml version="1.0"?>\n<tagfile>\n'
        printf '  <compound kind="class">\n    <name>C0</name>\n    <filename>classC0.html</filename>\n  </compound>\n'
        for ((i = 1; i < n; i++)); do
          printf '  <compound kind="class">\n    <name>C%d</name>\n    <filename>classC%d.html</filename>\n    <base>C%d</base>\n  </compound>\n' "$i" "$i" $((i - 1))
        done
        printf '</tagfile>\n'; } > "$d/ext.tag"
      printf '/** A local class. */\nclass Local : public C%d {};\n' $((n - 1)) > "$d/src/local.h"
      printf 'TAGFILES = ext.tag=http://ext\n' > "$d/Vezuzida" ;;
  esac
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHTML_TIMESTAMP = NO\n' >> "$d/Vezuzida"
}

# run_case DIR: prints "seconds KB outputKB"
run_case() {
  local d=$1
  (cd "$d" && /usr/bin/time -f '%e %M' -o time.txt "$binary" Vezuzida > /dev/null 2> err.txt) ||
    { echo "lumenta failed in $d" >&2; cat "$d/err.txt" >&2; exit 1; }
  echo "$(cat "$d/time.txt") $(du -sk --apparent-size "$d/out" | cut -f1)"
  rm -rf "$d/out" # a deep run writes gigabytes
}

printf '%-10s %6s %9s %9s %10s %6s %9s %9s %10s %7s %7s\n' case N s KB outKB 2N s KB outKB t-ratio o-ratio
for kind in $cases; do
  n=$depth
  [ "$kind" = classes ] && n=$((depth * 10))
  make_case "$kind" "$n" "$work/$kind-1"
  make_case "$kind" $((n * 2)) "$work/$kind-2"
  read -r t1 m1 o1 <<< "$(run_case "$work/$kind-1")"
  read -r t2 m2 o2 <<< "$(run_case "$work/$kind-2")"
  printf '%-10s %6d %9s %9s %10s %6d %9s %9s %10s %7s %7s\n' "$kind" "$n" "$t1" "$m1" "$o1" $((n * 2)) "$t2" "$m2" "$o2" \
    "$(awk -v a="$t1" -v b="$t2" 'BEGIN { printf "%.2f", (a > 0 ? b / a : 0) }')" \
    "$(awk -v a="$o1" -v b="$o2" 'BEGIN { printf "%.2f", (a > 0 ? b / a : 0) }')"
done
