#!/usr/bin/env bash
# bench/real.sh [--binary PATH] [--corpus NAME]... [--no-scale] [--keep]
#
# Documents real headers installed from Debian packages (Eigen 3 from
# libeigen3-dev, fmt from libfmt-dev), copied into a temporary folder, with
# EXTRACT_ALL, HTML, search and the navigation tree on. Prints per corpus the
# wall time, peak memory, input MB, pages written and MB/s, the same figures
# for `ctags -R` on the same folder (the fastest of three runs) as the floor
# of a pure tag scan and the ratio, and a scaling line: the corpus once
# against the corpus twice (the folder copied under a second name).
#
# Without --binary it builds the optimised program itself, as ./run.sh does.
# Exits non-zero when lumenta fails, crashes or runs past the time bound
# (LUMENTA_BENCH_TIMEOUT seconds, 1800 by default); a missed target is
# printed, not fatal, since timings depend on the machine.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
binary=""
corpora=()
scale=1
keep=0
timeout_s="${LUMENTA_BENCH_TIMEOUT:-1800}"

usage() { sed -n '2,3p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) [ $# -ge 2 ] || usage; binary="$2"; shift 2 ;;
    --corpus) [ $# -ge 2 ] || usage; corpora+=("$2"); shift 2 ;;
    --no-scale) scale=0; shift ;;
    --keep) keep=1; shift ;;
    *) usage ;;
  esac
done
[ ${#corpora[@]} -gt 0 ] || corpora=(eigen fmt)

# corpus NAME -> the installed folder it copies
corpus_dir() {
  case "$1" in
    eigen) echo /usr/include/eigen3 ;;
    fmt) echo /usr/include/fmt ;;
    *) echo "real.sh: unknown corpus '$1' (eigen, fmt)" >&2; return 1 ;;
  esac
}

for tool in /usr/bin/time ctags timeout; do
  command -v "$tool" >/dev/null 2>&1 ||
    { echo "real.sh: '$tool' is missing; run scripts/install-deps.sh" >&2; exit 2; }
done
for c in "${corpora[@]}"; do
  d="$(corpus_dir "$c")" || exit 2
  [ -d "$d" ] || { echo "real.sh: $d is missing; run scripts/install-deps.sh" >&2; exit 2; }
done

if [ -z "$binary" ]; then
  echo "building the optimised program..." >&2
  cmake -S "$here" -B "$here/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DLUMENTA_TESTS=OFF >/dev/null
  cmake --build "$here/build/release" -j "$(nproc)" --target lumenta >/dev/null
  binary="$here/build/release/lumenta"
fi
[ -x "$binary" ] || { echo "real.sh: no program at '$binary'" >&2; exit 2; }
binary="$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")"

work="$(mktemp -d "${TMPDIR:-/tmp}/lumenta-real.XXXXXX")"
if [ "$keep" -eq 0 ]; then trap 'rm -rf "$work"' EXIT; else echo "keeping $work" >&2; fi

# timed LOG CMD...: runs CMD under /usr/bin/time -v and the time bound, the
# command's own output in LOG.out/LOG.err, the accounting in LOG.time.
# Sets t_wall (seconds), t_rss (MB) and t_status (exit status, or 128+signal).
timed() {
  local log="$1"; shift
  set +e
  timeout --kill-after=10 "$timeout_s" /usr/bin/time -v -o "$log.time" "$@" >"$log.out" 2>"$log.err"
  t_status=$?
  set -e
  local sig
  sig="$(sed -n 's/.*Command terminated by signal \([0-9]*\).*/\1/p' "$log.time" 2>/dev/null)"
  [ -n "$sig" ] && t_status=$((128 + sig))
  t_wall="$(awk -F': ' '/Elapsed \(wall clock\)/ {
      n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; printf "%.2f", s }' "$log.time" 2>/dev/null)"
  t_rss="$(awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$log.time" 2>/dev/null)"
  [ -n "$t_wall" ] || t_wall=0
  [ -n "$t_rss" ] || t_rss=0
}

# make_config DIR: the generated template with the options this run needs.
make_config() {
  local dir="$1"
  (cd "$dir" && "$binary" -s -g Vezuzida >/dev/null) ||
    { echo "real.sh: 'lumenta -s -g' failed" >&2; return 1; }
  sed -i -E \
    -e 's/^(INPUT +=).*/\1 src/' \
    -e 's/^(RECURSIVE +=).*/\1 YES/' \
    -e 's/^(EXTRACT_ALL +=).*/\1 YES/' \
    -e 's/^(GENERATE_HTML +=).*/\1 YES/' \
    -e 's/^(SEARCHENGINE +=).*/\1 YES/' \
    -e 's/^(GENERATE_TREEVIEW +=).*/\1 YES/' \
    -e 's/^(GENERATE_LATEX +=).*/\1 NO/' \
    -e 's/^(HTML_TIMESTAMP +=).*/\1 NO/' \
    -e 's/^(OUTPUT_DIRECTORY +=).*/\1 out/' \
    "$dir/Vezuzida"
}

# run_lumenta DIR: documents DIR/src into DIR/out; fails the bench on a
# failed or crashed run. Sets the t_* figures and pages.
run_lumenta() {
  local dir="$1"
  make_config "$dir" || return 1
  pushd "$dir" >/dev/null
  timed "$dir/lumenta" "$binary" Vezuzida
  popd >/dev/null
  if [ "$t_status" -ne 0 ]; then
    if [ "$t_status" -eq 124 ] || [ "$t_status" -eq 137 ]; then
      echo "real.sh: lumenta ran past ${timeout_s}s on $dir" >&2
    else
      echo "real.sh: lumenta exited with status $t_status on $dir" >&2
    fi
    tail -n 20 "$dir/lumenta.err" >&2
    return 1
  fi
  pages="$(find "$dir/out/html" -name '*.html' | wc -l)"
}

mb_of() { du -sb "$1" | awk '{ printf "%.2f", $1 / 1048576 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
# verdict VALUE LIMIT: "ok" when VALUE <= LIMIT
verdict() { awk -v v="$1" -v l="$2" 'BEGIN { print (v != "n/a" && v <= l) ? "ok" : "MISSED" }'; }

status=0
printf '%-8s %9s %9s %9s %7s %8s %9s %9s %7s %9s\n' corpus "input MB" "wall s" "peak MB" pages "MB/s" \
  "ctags s" "ctags MB" x-ctags warnings
for c in "${corpora[@]}"; do
  src="$(corpus_dir "$c")"
  one="$work/$c-1"
  mkdir -p "$one/src"
  cp -r "$src" "$one/src/"
  input_mb="$(mb_of "$one/src")"

  # The floor is a fraction of a second, so one noisy run would swing the
  # ratio: the fastest of three counts.
  ctags_wall="" ctags_rss=0
  for _ in 1 2 3; do
    timed "$work/$c-ctags" ctags -R -f "$work/$c.tags" "$one/src"
    [ "$t_status" -eq 0 ] || break
    if [ -z "$ctags_wall" ] || awk -v a="$t_wall" -v b="$ctags_wall" 'BEGIN { exit !(a < b) }'; then
      ctags_wall="$t_wall" ctags_rss="$t_rss"
    fi
  done
  if [ "$t_status" -ne 0 ]; then
    echo "real.sh: ctags failed on $c (status $t_status)" >&2; status=1; continue
  fi

  if ! run_lumenta "$one"; then status=1; continue; fi
  wall1="$t_wall" rss1="$t_rss" pages1="$pages"
  warnings="$(grep -c 'Warning:' "$one/lumenta.err" || true)"
  mbs="$(ratio "$input_mb" "$wall1")"
  x_ctags="$(ratio "$wall1" "$ctags_wall")"
  printf '%-8s %9s %9s %9s %7s %8s %9s %9s %7s %9s\n' "$c" "$input_mb" "$wall1" "$rss1" "$pages1" "$mbs" \
    "$ctags_wall" "$ctags_rss" "$x_ctags" "$warnings"
  echo "  target: within 20x ctags: $(verdict "$x_ctags" 20); under 1024 MB peak: $(verdict "$rss1" 1024)"

  if [ "$scale" -eq 1 ]; then
    two="$work/$c-2"
    mkdir -p "$two/src"
    cp -r "$src" "$two/src/"
    cp -r "$src" "$two/src/$(basename "$src")-copy"
    if ! run_lumenta "$two"; then status=1; continue; fi
    x_two="$(ratio "$t_wall" "$wall1")"
    echo "  scaling: once ${wall1}s, twice ${t_wall}s, ratio $x_two (peak ${rss1} -> ${t_rss} MB," \
         "pages $pages1 -> $pages); target at most 2.2x: $(verdict "$x_two" 2.2)"
    rm -rf "$two"
  fi
  [ "$keep" -eq 1 ] || rm -rf "$one"
done
exit $status
