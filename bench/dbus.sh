#!/usr/bin/env bash
# bench/dbus.sh BUILD_DIR
#
# Documents the generated D-Bus interface file of 10,000 interfaces (about
# 5 MB) and its double of 20,000 with the release binary of BUILD_DIR
# (configured with -DLUMENTA_BENCH=ON, which also builds dbusxml_bench, the
# writer of the files), HTML output on, and prints wall time and peak memory
# of both runs (`/usr/bin/time -v`) and the ratio double / single. The
# target is at most 2.2 for both; a miss is printed, not fatal.
set -euo pipefail
[ $# -eq 1 ] || { sed -n '2p' "$0" | sed 's/^# //' >&2; exit 2; }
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
