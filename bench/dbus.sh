#!/usr/bin/env bash
# bench/dbus.sh BUILD_DIR [PARTS]
#
# Documents the generated D-Bus interface file of 10,000 interfaces (about
# 5 MB) and its double of 20,000 with the release binary of BUILD_DIR
# (configured with -DLUMENTA_BENCH=ON, which also builds dbusxml_bench, the
# writer of the files), HTML output on, and prints wall time and peak memory
# of both runs (`/usr/bin/time -v`) and the ratio double / single. The
# target is at most 2.2 for both; a miss is printed, not fatal.
# Then one documented interface whose name has PARTS (2,500 by default) and
# twice as many dotted parts, each a namespace around the next, with the
# HTML Help, Eclipse, Qt help and docset contents on: wall time, output
# size and their ratios (2.0 is linear). The class list and the contents
# indent at most 1,024 levels, so beyond that every further part adds rows
# of the same size.
set -euo pipefail
[ $# -ge 1 ] && [ $# -le 2 ] || { sed -n '2p' "$0" | sed 's/^# //' >&2; exit 2; }
parts="${2:-2500}"
build="$(cd "$1" && pwd)"
binary="$build/lumenta"
writer="$build/bench/dbusxml_bench"
[ -x "$binary" ] && [ -x "$writer" ] || { echo "dbus.sh: $binary or $writer missing" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "dbus.sh: /usr/bin/time missing (Debian package time)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# measure COUNT -> "seconds kilobytes megabytes"
measure() {
  local dir="$work/$1"
  mkdir -p "$dir/src"
  "$writer" --write "$dir/src/services.xml" "$1"
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nEXTENSION_MAPPING = xml=dbusxml\n' > "$dir/Vezuzida"
  printf 'FILE_PATTERNS = *.xml\nQUIET = YES\nWARNINGS = NO\nSEARCHENGINE = NO\n' >> "$dir/Vezuzida"
  (cd "$dir" && /usr/bin/time -v "$binary" Vezuzida >/dev/null 2>time.txt) ||
    { echo "dbus.sh: lumenta failed on $1 interfaces: $(tail -5 "$dir/time.txt")" >&2; exit 1; }
  local wall kb
  wall="$(sed -n 's/.*Elapsed (wall clock) time.*: //p' "$dir/time.txt" | awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')"
  kb="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$dir/time.txt")"
  echo "$wall $kb $(du -m "$dir/src/services.xml" | cut -f1)"
}

read -r w1 m1 s1 <<< "$(measure 10000)"
read -r w2 m2 s2 <<< "$(measure 20000)"
awk -v w1="$w1" -v m1="$m1" -v s1="$s1" -v w2="$w2" -v m2="$m2" -v s2="$s2" 'BEGIN {
  printf "%-20s %8s %9s %9s\n", "file", "wall s", "peak MB", "input MB"
  printf "%-20s %8.2f %9.1f %9s\n", "10,000 interfaces", w1, m1 / 1024, s1
  printf "%-20s %8.2f %9.1f %9s\n", "20,000 interfaces", w2, m2 / 1024, s2
  rw = w1 > 0 ? w2 / w1 : 0; rm = m1 > 0 ? m2 / m1 : 0
  printf "ratio wall   %.2f%s\n", rw, rw <= 2.2 ? "" : "  (target 2.2 missed)"
  printf "ratio memory %.2f%s\n", rm, rm <= 2.2 ? "" : "  (target 2.2 missed)"
}'

# measure_name PARTS -> "seconds outputMB inputKB"
measure_name() {
  local dir="$work/name$1" i
  mkdir -p "$dir/src"
  {
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<node name="/x">\n  <!--* The interface. -->\n  <interface name="'
    for ((i = 0; i < $1 - 1; i++)); do printf 'p%d.' "$i"; done
    printf 'I">\n    <method name="M"/>\n  </interface>\n</node>\n'
  } > "$dir/src/deep.xml"
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nEXTENSION_MAPPING = xml=dbusxml\n' > "$dir/Vezuzida"
  printf 'FILE_PATTERNS = *.xml\nQUIET = YES\nWARNINGS = NO\nSEARCHENGINE = NO\n' >> "$dir/Vezuzida"
  printf 'GENERATE_HTMLHELP = YES\nGENERATE_ECLIPSEHELP = YES\nGENERATE_DOCSET = YES\n' >> "$dir/Vezuzida"
  printf 'GENERATE_QHP = YES\nQHP_NAMESPACE = org.example\n' >> "$dir/Vezuzida"
  (cd "$dir" && /usr/bin/time -v "$binary" Vezuzida >/dev/null 2>time.txt) ||
    { echo "dbus.sh: lumenta failed on $1 name parts: $(tail -5 "$dir/time.txt")" >&2; exit 1; }
  local wall
  wall="$(sed -n 's/.*Elapsed (wall clock) time.*: //p' "$dir/time.txt" | awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')"
  echo "$wall $(du -sk "$dir/out" | awk '{ printf "%.1f", $1 / 1024 }') $(du -k "$dir/src/deep.xml" | cut -f1)"
  rm -rf "$dir"
}

read -r w1 o1 i1 <<< "$(measure_name "$parts")"
read -r w2 o2 i2 <<< "$(measure_name $((parts * 2)))"
awk -v p="$parts" -v w1="$w1" -v o1="$o1" -v i1="$i1" -v w2="$w2" -v o2="$o2" -v i2="$i2" 'BEGIN {
  printf "\n%-20s %8s %10s %9s\n", "name", "wall s", "output MB", "input KB"
  printf "%-20s %8.2f %10.1f %9s\n", p " parts", w1, o1, i1
  printf "%-20s %8.2f %10.1f %9s\n", 2 * p " parts", w2, o2, i2
  printf "ratio wall   %.2f\n", (w1 > 0 ? w2 / w1 : 0)
  printf "ratio output %.2f (2.0 is linear)\n", (o1 > 0 ? o2 / o1 : 0)
}'
