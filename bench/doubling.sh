#!/usr/bin/env bash
# bench/doubling.sh [--binary PATH] [--depth N] [--cases "aliases using nesting overloads defined_members free_overloads defined_overloads free_and_members typedefs class_typedefs deep_args enum_values"]
#
# Inputs whose cost once grew far faster than they do, each at N, 2N and 4N
# (N scales the defaults below; --depth 1 keeps them): a chain of aliases
# each naming the one before (12,500 aliases), a header of namespaces each
# opened by a using directive and a function using one of their variables
# (1,000 directives), classes nested inside each other (250 levels) and one
# class with many overloads of one member (2,000), the same with named
# arguments, each defined outside the class (2,000), as many overloads of a
# free function, each taking a struct of its own (2,000), the same with
# named arguments, declared in a header and defined in a source (2,000), as
# many free functions and methods of a class of one name (2,000), a chain of
# typedefs each naming the one before (4,000; once exponential past 32
# links), the same chain documented inside a class (2,000), a function whose
# parameter and return types nest a template 16,000 deep, written in every
# format (once quadratic in the depth in the source listing), and one enum
# of 25,000 values with man pages and XML too; these two take a third
# doubling, 8N. Prints per
# case and size the processor time (user and system, steadier than the wall
# time on a busy machine), the peak memory and the output size, and the
# ratio of each doubling: 2.0 is linear. The nested classes write a page
# per level that names its whole path, so their output grows with the
# square of the depth and their time ratio is to be read against the output
# ratio.
set -euo pipefail

cases="aliases using nesting overloads defined_members free_overloads defined_overloads free_and_members typedefs class_typedefs deep_args enum_values"
depth_default=1
. "$(dirname "$0")/depth_args.sh"

base_size() { # KIND
  case $1 in
    aliases) echo $((12500 * depth)) ;;
    using) echo $((1000 * depth)) ;;
    nesting) echo $((250 * depth)) ;;
    overloads) echo $((2000 * depth)) ;;
    defined_members) echo $((2000 * depth)) ;;
    free_overloads) echo $((2000 * depth)) ;;
    defined_overloads) echo $((2000 * depth)) ;;
    free_and_members) echo $((2000 * depth)) ;;
    typedefs) echo $((4000 * depth)) ;;
    class_typedefs) echo $((2000 * depth)) ;;
    deep_args) echo $((16000 * depth)) ;;
    enum_values) echo $((25000 * depth)) ;;
  esac
}

steps() { # KIND
  case $1 in
    deep_args | enum_values) echo 1 2 4 8 ;;
    *) echo 1 2 4 ;;
  esac
}

nested() { # N: A<A<...A<int>...>>
  local i
  for ((i = 0; i < $1; i++)); do printf 'A<'; done
  printf 'int'
  for ((i = 0; i < $1; i++)); do printf '>'; done
}

make_case() { # KIND N DIR
  local kind=$1 n=$2 d=$3 i
  mkdir -p "$d/src"
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nQUIET = YES\nHTML_TIMESTAMP = NO\n' > "$d/Vezuzida"
  case $kind in
    aliases)
      { printf 'ALIASES = "c0=word"\n'
        for ((i = 1; i < n; i++)); do printf 'ALIASES += "c%d=w\\c%d"\n' "$i" $((i - 1)); done; } >> "$d/Vezuzida"
      printf '/** \\file */\n/** Says \\c%d. */\nvoid f();\n' $((n - 1)) > "$d/src/a.h" ;;
    using)
      { for ((i = 0; i < n; i++)); do printf 'namespace N%d { /** v */ int v%d; }\nusing namespace N%d;\n' "$i" "$i" "$i"; done
        printf 'int f() { return v0; }\n'; } > "$d/src/u.h"
      printf 'EXTRACT_ALL = YES\n' >> "$d/Vezuzida" ;;
    nesting)
      { for ((i = 0; i < n; i++)); do printf 'struct S%d {\n' "$i"; done
        printf '/** x */ int v;\n'
        for ((i = 0; i < n; i++)); do printf '};\n'; done; } > "$d/src/nest.h" ;;
    overloads)
      { printf '/** The class. */\nclass C {\npublic:\n'
        for ((i = 0; i < n; i++)); do printf '  /** o%d */ void f(int, int, T%d);\n' "$i" "$i"; done
        printf '};\n'; } > "$d/src/over.h" ;;
    defined_members)
      { for ((i = 0; i < n; i++)); do printf 'struct T%d;\n' "$i"; done
        printf '/** The class. */\nclass C {\npublic:\n'
        for ((i = 0; i < n; i++)); do printf '  /** o%d */ void f(T%d x);\n' "$i" "$i"; done
        printf '};\n'; } > "$d/src/over.h"
      { printf '#include "over.h"\n'
        for ((i = 0; i < n; i++)); do printf 'void C::f(T%d x) {}\n' "$i"; done; } > "$d/src/over.cpp" ;;
    free_overloads)
      { for ((i = 0; i < n; i++)); do printf 'struct T%d;\n' "$i"; done
        for ((i = 0; i < n; i++)); do printf '/** f %d */ void f(T%d);\n' "$i" "$i"; done; } > "$d/src/free.h" ;;
    defined_overloads)
      { for ((i = 0; i < n; i++)); do printf 'struct T%d;\n' "$i"; done
        for ((i = 0; i < n; i++)); do printf '/** f %d */ void f(T%d x);\n' "$i" "$i"; done; } > "$d/src/free.h"
      { printf '#include "free.h"\n'
        for ((i = 0; i < n; i++)); do printf 'void f(T%d x) {}\n' "$i"; done; } > "$d/src/free.cpp" ;;
    free_and_members)
      { for ((i = 0; i < n; i++)); do printf 'struct T%d;\n' "$i"; done
        for ((i = 0; i < n; i++)); do printf '/** f %d */ void f(T%d x);\n' "$i" "$i"; done
        printf '/** The class. */\nclass C {\npublic:\n'
        for ((i = 0; i < n; i++)); do printf '  /** o%d */ void f(T%d x);\n' "$i" "$i"; done
        printf '};\n'; } > "$d/src/both.h" ;;
    typedefs)
      { printf 'typedef int T0;\n'
        for ((i = 1; i < n; i++)); do printf 'typedef T%d T%d;\n' $((i - 1)) "$i"; done; } > "$d/src/chain.h" ;;
    class_typedefs)
      { printf '/** The class. */\nclass C {\npublic:\n  /** t0 */ typedef int T0;\n'
        for ((i = 1; i < n; i++)); do printf '  /** t%d */ typedef T%d T%d;\n' "$i" $((i - 1)) "$i"; done
        printf '};\n'; } > "$d/src/chain.h" ;;
    deep_args)
      printf 'GENERATE_XML = YES\nGENERATE_LATEX = YES\nGENERATE_MAN = YES\nGENERATE_RTF = YES\n' >> "$d/Vezuzida"
      { printf 'template<class T> struct A {};\n/** r */ %s deepret();\n' "$(nested "$n")"
        printf '/** f */ void deepfn(%s x);\n' "$(nested "$n")"; } > "$d/src/deep.h" ;;
    enum_values)
      printf 'GENERATE_XML = YES\nGENERATE_MAN = YES\n' >> "$d/Vezuzida"
      { printf '/** The enum. */\nenum E {\n'
        for ((i = 0; i < n; i++)); do printf '  V%d,\n' "$i"; done
        printf '};\n'; } > "$d/src/enum.h" ;;
  esac
}

# run_case DIR: prints "seconds KB outputKB"
run_case() {
  local d=$1
  (cd "$d" && /usr/bin/time -f '%U %S %M' -o time.txt "$binary" Vezuzida > /dev/null 2> err.txt) ||
    { echo "lumenta failed in $d" >&2; cat "$d/err.txt" >&2; exit 1; }
  read -r u s m < "$d/time.txt"
  echo "$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.2f", u + s }') $m $(du -sk --apparent-size "$d/out" | cut -f1)"
  rm -rf "$d/out" # the nested classes write hundreds of megabytes
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (a > 0 ? b / a : 0) }'; }

printf '%-10s %7s %8s %9s %10s %7s %7s\n' case N s KB outKB t-ratio o-ratio
for kind in $cases; do
  n=$(base_size "$kind")
  [ -n "$n" ] || { echo "doubling.sh: no case '$kind'" >&2; exit 2; }
  pt="" po=""
  for step in $(steps "$kind"); do
    make_case "$kind" $((n * step)) "$work/$kind-$step"
    read -r t m o <<< "$(run_case "$work/$kind-$step")"
    rm -rf "${work:?}/$kind-$step"
    tr="-" or="-"
    [ -n "$pt" ] && tr="$(ratio "$pt" "$t")" && or="$(ratio "$po" "$o")"
    printf '%-10s %7d %8s %9s %10s %7s %7s\n' "$kind" $((n * step)) "$t" "$m" "$o" "$tr" "$or"
    pt=$t po=$o
  done
done
