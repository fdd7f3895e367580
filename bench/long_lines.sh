#!/usr/bin/env bash
# bench/long_lines.sh [--binary PATH] [--depth N] [--cases "trailing baseblank basex listblank ncommands docstring"]
#
# Long runs on one line whose cost once grew with the square of the run,
# each at N, 2N and 4N (N scales the defaults below; --depth 1 keeps them):
# member comments after declarations on one line (10,000), a base list with
# a run of blanks and newlines (400,000 each) or of stray "\x" pairs
# (40,000), a base list whose source listing meets a blank run after
# "public" (1,000,000), adjacent "\n" commands in one comment (400,000) and
# a run of quotes in a Python docstring (1,000,000). Prints per case and
# size the processor time (user and system), the peak memory and the ratio
# of each doubling: 2.0 is linear.
set -euo pipefail

cases="trailing baseblank basex listblank ncommands docstring"
depth_default=1
. "$(dirname "$0")/depth_args.sh"

base_size() { # KIND
  case $1 in
    trailing) echo $((10000 * depth)) ;;
    basex) echo $((40000 * depth)) ;;
    baseblank | ncommands) echo $((400000 * depth)) ;;
    listblank | docstring) echo $((1000000 * depth)) ;;
  esac
}

# repeat N TEXT: TEXT N times, without a line end
repeat() { T="$2" awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++) printf "%s", ENVIRON["T"] }'; }

make_case() { # KIND N DIR
  local kind=$1 n=$2 d=$3 input=t.h
  mkdir -p "$d"
  case $kind in
    trailing)
      { echo '/** @file */'
        awk -v n="$n" 'BEGIN { for (i = 0; i < n; i++) printf "int v%d; /**< v */ ", i; print "" }'; } > "$d/t.h" ;;
    baseblank)
      { printf '/** A. */\nclass A : public B'; repeat "$n" ' '; repeat "$n" $'\n'; echo '{ int x; };'; } > "$d/t.h" ;;
    basex)
      { printf '/** A. */\nclass A : public B'; repeat "$n" '\x'; echo '{ int x; };'; } > "$d/t.h" ;;
    listblank)
      { printf '/** A. */\nclass A : public'; repeat "$n" ' '; echo 'B { int x; };'; } > "$d/t.h" ;;
    ncommands)
      { printf '/** @file */\n/** Text '; repeat "$n" '\n'; printf ' end. */\nint x;\n'; } > "$d/t.h" ;;
    docstring)
      input=t.py
      { echo 'def f():'; printf '    """doc'; repeat "$n" '"'; echo; } > "$d/t.py" ;;
  esac
  printf 'INPUT = %s\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_XML = YES\n' "$input" > "$d/Vezuzida"
  printf 'EXTRACT_ALL = YES\nQUIET = YES\nWARNINGS = NO\n' >> "$d/Vezuzida"
}

# run_case DIR: prints "seconds KB"
run_case() {
  local d=$1
  (cd "$d" && /usr/bin/time -f '%U %S %M' -o time.txt "$binary" Vezuzida > /dev/null 2> err.txt) ||
    { echo "lumenta failed in $d" >&2; cat "$d/err.txt" >&2; exit 1; }
  read -r u s m < "$d/time.txt"
  echo "$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.2f", u + s }') $m"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (a > 0 ? b / a : 0) }'; }

printf '%-10s %7s %8s %9s %7s\n' case N s KB t-ratio
for kind in $cases; do
  n=$(base_size "$kind")
  [ -n "$n" ] || { echo "long_lines.sh: no case '$kind'" >&2; exit 2; }
  pt=""
  for step in 1 2 4; do
    make_case "$kind" $((n * step)) "$work/$kind-$step"
    read -r t m <<< "$(run_case "$work/$kind-$step")"
    rm -rf "${work:?}/$kind-$step"
    tr="-"
    [ -n "$pt" ] && tr="$(ratio "$pt" "$t")"
    printf '%-10s %7d %8s %9s %7s\n' "$kind" $((n * step)) "$t" "$m" "$tr"
    pt=$t
  done
done
