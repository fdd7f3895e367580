#!/usr/bin/env bash
# bench/long_names.sh [--binary PATH] [--depth N]
#
# One huge documented identifier of N bytes and of 2N (250000 by default),
# one case per language: a C++ variable, a Python class, a Fortran
# subroutine, a Tcl procedure and a VHDL entity, each the only symbol of its
# file, with EXTRACT_ALL and the client-side search index (SEARCHENGINE,
# on by default). Prints per case the wall time and peak memory at both
# lengths and the ratios; the output grows with the name, so 2.0 is linear
# and a ratio near 4 means a step is quadratic in the length of a name.
set -euo pipefail

depth_default=250000
. "$(dirname "$0")/depth_args.sh"

make_case() { # KIND N DIR
  local kind=$1 n=$2 d=$3 name pattern
  mkdir -p "$d/src"
  name=$(head -c "$n" /dev/zero | tr '\0' a)
  case $kind in
    cpp)
      printf '/** A documented variable. */\nint x%s;\n' "$name" > "$d/src/long.h"
      pattern='*.h' ;;
    python)
      printf 'class C%s:\n    """A documented class."""\n    pass\n' "$name" > "$d/src/long.py"
      pattern='*.py' ;;
    fortran)
      printf '!> A documented subroutine.\nsubroutine s%s()\nend subroutine\n' "$name" > "$d/src/long.f90"
      pattern='*.f90' ;;
    tcl)
      printf '## A documented procedure.\nproc p%s {} {}\n' "$name" > "$d/src/long.tcl"
      pattern='*.tcl' ;;
    vhdl)
      printf -- '--! A documented entity.\nentity e%s is\nend entity;\n' "$name" > "$d/src/long.vhd"
      pattern='*.vhd' ;;
  esac
  printf 'INPUT = src\nFILE_PATTERNS = %s\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHTML_TIMESTAMP = NO\nEXTRACT_ALL = YES\nSEARCHENGINE = YES\n' \
    "$pattern" > "$d/Vezuzida"
}

# run_case DIR: prints "seconds KB"
run_case() {
  local d=$1
  (cd "$d" && /usr/bin/time -f '%e %M' -o time.txt "$binary" Vezuzida > /dev/null 2> err.txt) ||
    { echo "lumenta failed in $d" >&2; cat "$d/err.txt" >&2; exit 1; }
  cat "$d/time.txt"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (a > 0 ? b / a : 0) }'; }

printf '%-8s %8s %7s %8s %8s %7s %8s %7s %7s\n' case N s KB 2N s KB t-ratio m-ratio
for kind in cpp python fortran tcl vhdl; do
  make_case "$kind" "$depth" "$work/$kind-1"
  make_case "$kind" $((depth * 2)) "$work/$kind-2"
  read -r t1 m1 <<< "$(run_case "$work/$kind-1")"
  read -r t2 m2 <<< "$(run_case "$work/$kind-2")"
  printf '%-8s %8d %7s %8s %8d %7s %8s %7s %7s\n' "$kind" "$depth" "$t1" "$m1" $((depth * 2)) "$t2" "$m2" \
    "$(ratio "$t1" "$t2")" "$(ratio "$m1" "$m2")"
  rm -rf "$work/$kind-1" "$work/$kind-2"
done
