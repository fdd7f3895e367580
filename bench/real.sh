#!/usr/bin/env bash
# bench/real.sh [--binary PATH] [--corpus NAME]... [--set TAG=VALUE]... [--format NAME]... [--no-scale] [--keep]
#
# Documents real headers installed from Debian packages (Eigen 3 from
# libeigen3-dev, fmt from libfmt-dev, boost/math from libboost-dev, glm from
# libglm-dev), copied into a temporary folder, with EXTRACT_ALL, HTML, search
# and the navigation tree on. Every corpus is measured two ways:
#   tu      the headers one translation unit including the corpus's main
#           headers reads (`clang++ -MM`, those inside the corpus folder);
#   folder  every header of the folder.
# For each it prints the wall time, peak memory, input MB, pages written and
# MB/s, the same figures for `ctags` on the same files (the fastest of three
# runs) as the floor of a pure tag scan and the ratio. The translation unit
# is also documented by clang-doc (clang-tools-14; Markdown, since Debian
# ships none of its HTML assets), a documentation generator that parses
# what it documents: its wall time and peak beside lumenta's, with the goals
# of half its time and half its peak. Then, for the folder, the goal of
# 8x ctags -R at most, and:
#   rerun    with settings, the same run again on the output it left;
#   jobs     the wall time with LUMENTA_JOBS = 1, 2, 4, 8 and all cores;
#   scaling  the corpus once against the corpus twice (copied under a
#            second name: every name has twice the candidates);
# and at the end the disjoint line: Eigen, and boost/math with glm, alone
# and together (their sum is the target).
# Eigen (alone, in the large corpus and in the disjoint line) is documented
# with EXTRA_PACKAGES = amsmath amssymb, as Eigen's own settings do: its
# formulas need them.
# The corpus fortran is the Fortran pair of /work/shared/corpora (the LAPACK
# subset and the Fortran standard library, its .fypp templates mapped to
# Fortran; ctags reads them as Fortran too), with the goal of 1.5x ctags -R.
# The corpus large is about 100 MB of Debian's C++ headers (Eigen, glm,
# libstdc++ 12 and Boost but for fusion, phoenix and spirit): its folder is
# also documented with GENERATE_LATEX = YES, the default, against the goal
# of 1.3x the run without LaTeX; the job counts and the scaling run are
# left out for it, as too long.
# The corpus python is every .py file of the Python 3.11 library (from
# libpython3.11-stdlib); it has no translation unit.
# The corpus vhdl is the VHDL library sources of ghdl (/usr/lib/ghdl/src,
# from the Debian package ghdl); it has no translation unit either, and is
# documented with OPTIMIZE_OUTPUT_VHDL and SOURCE_BROWSER (the declaration
# sections and the listings). On the shared 15-core build machine (61
# files, 2.2 MB): 1.9 s wall, 31 MB peak, 404 pages; once against twice
# 2.28x, over the 2.2x target: two fifths of the time are the listings,
# which the C-family highlighter still writes and whose name lookups grow
# with the twice-defined packages.
#
# --set TAG=VALUE (repeatable) changes a setting of every run; --format NAME
# (repeatable) switches on one more output format (GENERATE_NAME = YES).
# With either, the folder is also documented once without them (the plain
# HTML run) and the two are printed side by side.
# Without --binary it builds the optimised program itself, as ./run.sh does.
# Exits non-zero when lumenta fails, crashes or runs past the time bound
# (LUMENTA_BENCH_TIMEOUT seconds, 1800 by default); a missed target is
# printed, not fatal, since timings depend on the machine.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
binary=""
corpora=()
settings=()
scale=1
keep=0
timeout_s="${LUMENTA_BENCH_TIMEOUT:-1800}"

usage() { sed -n '2p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) [ $# -ge 2 ] || usage; binary="$2"; shift 2 ;;
    --corpus) [ $# -ge 2 ] || usage; corpora+=("$2"); shift 2 ;;
    --set)
      [ $# -ge 2 ] || usage
      [[ "$2" =~ ^[A-Z][A-Z0-9_]*=.*$ ]] || { echo "real.sh: --set wants TAG=VALUE, not '$2'" >&2; exit 2; }
      settings+=("$2"); shift 2 ;;
    --format)
      [ $# -ge 2 ] || usage
      [[ "$2" =~ ^[A-Za-z_]+$ ]] || { echo "real.sh: unknown format '$2'" >&2; exit 2; }
      fmt_name="$(echo "$2" | tr '[:lower:]' '[:upper:]')"
      [ "$fmt_name" = DEF ] && fmt_name=AUTOGEN_DEF # the AutoGen definitions output
      settings+=("GENERATE_${fmt_name}=YES"); shift 2 ;;
    --no-scale) scale=0; shift ;;
    --keep) keep=1; shift ;;
    *) usage ;;
  esac
done
[ ${#corpora[@]} -gt 0 ] || corpora=(eigen fmt)

# corpus_dirs NAME -> the installed folders it copies, one a line
corpus_dirs() {
  case "$1" in
    eigen) echo /usr/include/eigen3 ;;
    fmt) echo /usr/include/fmt ;;
    boostmath-glm) printf '%s\n' /usr/include/boost/math /usr/include/glm ;;
    python) echo /usr/lib/python3.11 ;;
    vhdl) echo /usr/lib/ghdl/src ;;
    fortran) printf '%s\n' /work/shared/corpora/lapack-subset /work/shared/corpora/fortran-stdlib ;;
    large)
      printf '%s\n' /usr/include/eigen3 /usr/include/glm /usr/include/c++/12
      find /usr/include/boost -mindepth 1 -maxdepth 1 -type d ! -name fusion ! -name phoenix ! -name spirit | sort ;;
    *) echo "real.sh: unknown corpus '$1' (eigen, fmt, python, vhdl, fortran, large)" >&2; return 1 ;;
  esac
}
# corpus_options NAME -> the settings the corpus is always documented with
corpus_options() {
  case "$1" in
    vhdl) printf '%s\n' OPTIMIZE_OUTPUT_VHDL=YES SOURCE_BROWSER=YES ;;
    fortran) printf '%s\n' 'EXTENSION_MAPPING=fypp=fortran' 'FILE_PATTERNS=*.f *.f90 *.F90 *.fypp' ;;
    # Eigen's formulas use amsmath and amssymb, as its own settings say
    eigen|large) printf '%s\n' 'EXTRA_PACKAGES=amsmath amssymb' ;;
  esac
}
# ctags_options NAME -> what ctags needs to read the corpus as lumenta does
ctags_options() {
  case "$1" in
    fortran) echo '--langmap=fortran:+.fypp.F90' ;;
  esac
}
corpus_set=()
# main_headers NAME -> the headers the translation unit includes, relative
# to the folder above the corpus copy
main_headers() {
  case "$1" in
    eigen) printf '%s\n' eigen3/Eigen/Dense eigen3/Eigen/Sparse eigen3/Eigen/Geometry ;;
    fmt) printf '%s\n' fmt/format.h fmt/chrono.h fmt/ranges.h ;;
  esac
}

clang_doc="$(command -v clang-doc-14 || command -v clang-doc || true)"
for tool in /usr/bin/time ctags timeout clang++ "${clang_doc:-clang-doc-14}"; do
  command -v "$tool" >/dev/null 2>&1 ||
    { echo "real.sh: '$tool' is missing; run scripts/install-deps.sh" >&2; exit 2; }
done
needed=("${corpora[@]}")
[ "$scale" -eq 1 ] && needed+=(eigen boostmath-glm)
for c in "${needed[@]}"; do
  dirs="$(corpus_dirs "$c")" || exit 2
  for d in $dirs; do
    [ -d "$d" ] || { echo "real.sh: $d is missing; run scripts/install-deps.sh" >&2; exit 2; }
  done
done

. "$here/bench/release_binary.sh"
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

# set_option FILE TAG VALUE: replaces the setting, or appends it when the
# template has no such line.
set_option() {
  local file="$1" tag="$2" value="$3"
  if grep -qE "^$tag +=" "$file"; then
    TAG="$tag" VALUE="$value" awk '
      BEGIN { tag = ENVIRON["TAG"]; value = ENVIRON["VALUE"] }
      $0 ~ "^" tag " +=" { print tag " = " value; next } { print }' "$file" >"$file.new"
    mv "$file.new" "$file"
  else
    printf '%s = %s\n' "$tag" "$value" >>"$file"
  fi
}

# make_config DIR INPUT: the generated template with the options this run
# needs; INPUT is "src" or a file holding one input path a line.
make_config() {
  local dir="$1" input="$2" cfg="$1/Vezuzida"
  (cd "$dir" && "$binary" -s -g Vezuzida >/dev/null) ||
    { echo "real.sh: 'lumenta -s -g' failed" >&2; return 1; }
  local s
  for s in RECURSIVE=YES EXTRACT_ALL=YES GENERATE_HTML=YES SEARCHENGINE=YES GENERATE_TREEVIEW=YES \
           GENERATE_LATEX=NO HTML_TIMESTAMP=NO OUTPUT_DIRECTORY=out "${corpus_set[@]}" "${settings[@]}"; do
    set_option "$cfg" "${s%%=*}" "${s#*=}"
  done
  if [ "$input" = src ]; then
    set_option "$cfg" INPUT src
  else
    set_option "$cfg" INPUT ""
    sed 's/^/INPUT += /' "$input" >>"$cfg"
  fi
}

# run_lumenta DIR INPUT [JOBS]: documents INPUT (see make_config) into
# DIR/out with LUMENTA_JOBS=JOBS (unset when empty); fails the bench on a
# failed or crashed run. Sets the t_* figures and pages.
run_lumenta() {
  local dir="$1" input="$2" jobs="${3:-}"
  [ "${keep_out:-0}" -eq 1 ] || rm -rf "$dir/out"
  make_config "$dir" "$input" || return 1
  pushd "$dir" >/dev/null
  if [ -n "$jobs" ]; then
    timed "$dir/lumenta" env LUMENTA_JOBS="$jobs" "$binary" Vezuzida
  else
    timed "$dir/lumenta" env -u LUMENTA_JOBS "$binary" Vezuzida
  fi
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

# copy_corpus NAME DIR [SUFFIX]: the corpus's folders into DIR/src, each
# named with SUFFIX after its own name (the Python corpus: its .py files only)
copy_corpus() {
  mkdir -p "$2/src"
  local d
  for d in $(corpus_dirs "$1"); do
    if [ "$1" = python ]; then
      mkdir -p "$2/src/$(basename "$d")${3:-}"
      (cd "$d" && find . -name '*.py' -print0 | xargs -0 cp --parents -t "$2/src/$(basename "$d")${3:-}")
    else
      cp -r "$d" "$2/src/$(basename "$d")${3:-}"
    fi
  done
}

# tu_inputs NAME DIR LIST: the headers of the corpus copy in DIR/src that a
# translation unit including the corpus's main headers reads, one a line,
# into LIST; false when the corpus has no main headers.
tu_inputs() {
  local name="$1" dir="$2" list="$3" h
  [ -n "$(main_headers "$name")" ] || return 1
  : >"$dir/tu.cpp"
  for h in $(main_headers "$name"); do printf '#include <%s>\n' "$h" >>"$dir/tu.cpp"; done
  clang++ -std=c++17 -MM -I"$dir/src" "$dir/tu.cpp" >"$dir/tu.deps" 2>"$dir/tu.deps.err" ||
    { echo "real.sh: clang++ -MM failed on the $name translation unit" >&2; cat "$dir/tu.deps.err" >&2; exit 2; }
  # one path a line; the headers outside the copy (the C++ library) go
  tr -s ' \\' '\n\n' <"$dir/tu.deps" | grep -F "$dir/src/" | xargs -r realpath -e | sort -u >"$list"
}

mb_of() { du -sbc "$@" | tail -n 1 | awk '{ printf "%.2f", $1 / 1048576 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
# verdict VALUE LIMIT: "ok" when VALUE <= LIMIT
verdict() { awk -v v="$1" -v l="$2" 'BEGIN { print (v != "n/a" && v <= l) ? "ok" : "MISSED" }'; }
# goal TEXT RATIO LIMIT FIGURES: the goal's line, "met" when RATIO <= LIMIT
goal() {
  local met
  met="$(awk -v v="$2" -v l="$3" 'BEGIN { print (v != "n/a" && v <= l) ? "met" : "missed" }')"
  echo "  goal: $1: $met (${2}x; $4)"
}

# clang_doc_run NAME DIR: clang-doc on the translation unit DIR/tu.cpp, the
# corpus copy on the include path, into a folder of its own; false when it
# failed. Sets the t_* figures and cdoc_files.
clang_doc_run() {
  local out="$work/$1-clang-doc"
  rm -rf "$out"
  mkdir -p "$out/docs"
  # Its default executor reads a compilation database; the standalone one
  # takes the file and the flags after --, as clang++ -MM was given them.
  timed "$out/run" "$clang_doc" --executor=standalone --format=md --output="$out/docs" "$2/tu.cpp" -- \
    -std=c++17 -I"$2/src"
  cdoc_files="$(find "$out/docs" -type f | wc -l)"
  rm -rf "$out/docs"
  [ "$t_status" -eq 0 ] || { tail -n 20 "$out/run.err" >&2; return 1; }
}

# ctags_floor LOG ARGS...: the fastest of three ctags runs into
# ctags_wall/ctags_rss; false when ctags failed.
ctags_floor() {
  local log="$1"; shift
  ctags_wall="" ctags_rss=0
  for _ in 1 2 3; do
    timed "$log" ctags -f "$log.tags" "$@"
    [ "$t_status" -eq 0 ] || return 1
    if [ -z "$ctags_wall" ] || awk -v a="$t_wall" -v b="$ctags_wall" 'BEGIN { exit !(a < b) }'; then
      ctags_wall="$t_wall" ctags_rss="$t_rss"
    fi
  done
}

status=0
row() { printf '%-14s %-6s %6s %9s %8s %8s %7s %7s %8s %8s %7s %8s\n' "$@"; }
[ ${#settings[@]} -eq 0 ] || echo "settings: ${settings[*]}"
row corpus set files "input MB" "wall s" "peak MB" pages "MB/s" "ctags s" "ctags MB" x-ctags warnings
declare -A folder_wall
for c in "${corpora[@]}"; do
  one="$work/$c-1"
  mapfile -t corpus_set < <(corpus_options "$c")
  copy_corpus "$c" "$one"

  # (a) the same files as one translation unit reads
  if tu_inputs "$c" "$one" "$one/tu.list"; then
    if ctags_floor "$work/$c-tu-ctags" -L "$one/tu.list"; then
      if run_lumenta "$one" "$one/tu.list"; then
        row "$c" tu "$(wc -l <"$one/tu.list")" "$(mb_of $(cat "$one/tu.list"))" "$t_wall" "$t_rss" "$pages" \
          "$(ratio "$(mb_of $(cat "$one/tu.list"))" "$t_wall")" "$ctags_wall" "$ctags_rss" \
          "$(ratio "$t_wall" "$ctags_wall")" "$(grep -c 'Warning:' "$one/lumenta.err" || true)"
        tu_wall="$t_wall" tu_rss="$t_rss"
        if clang_doc_run "$c" "$one"; then
          x_wall="$(ratio "$tu_wall" "$t_wall")" x_rss="$(ratio "$tu_rss" "$t_rss")"
          echo "  clang-doc: ${t_wall}s, peak ${t_rss} MB, files $cdoc_files; lumenta ${x_wall}x its wall," \
               "${x_rss}x its peak"
          goal "tu wall <= 0.5x clang-doc" "$x_wall" 0.5 "lumenta ${tu_wall}s, clang-doc ${t_wall}s"
          goal "tu peak <= 0.5x clang-doc" "$x_rss" 0.5 "lumenta ${tu_rss} MB, clang-doc ${t_rss} MB"
        else
          echo "real.sh: clang-doc failed on the $c translation unit (status $t_status)" >&2; status=1
        fi
      else
        status=1
      fi
    else
      echo "real.sh: ctags failed on the $c translation unit (status $t_status)" >&2; status=1
    fi
  fi

  # (b) the whole folder
  if ! ctags_floor "$work/$c-ctags" $(ctags_options "$c") -R "$one/src"; then
    echo "real.sh: ctags failed on $c (status $t_status)" >&2; status=1; continue
  fi
  if ! run_lumenta "$one" src; then status=1; continue; fi
  wall1="$t_wall" rss1="$t_rss" pages1="$pages"
  folder_wall[$c]="$wall1"
  input_mb="$(mb_of "$one/src")"
  x_ctags="$(ratio "$wall1" "$ctags_wall")"
  row "$c" folder "$(find "$one/src" -type f | wc -l)" "$input_mb" "$wall1" "$rss1" "$pages1" \
    "$(ratio "$input_mb" "$wall1")" "$ctags_wall" "$ctags_rss" "$x_ctags" \
    "$(grep -c 'Warning:' "$one/lumenta.err" || true)"
  if [ "$c" = fortran ]; then
    goal "folder wall within 1.5x ctags -R" "$x_ctags" 1.5 "lumenta ${wall1}s, ctags ${ctags_wall}s"
  else
    goal "folder wall within 8x ctags -R" "$x_ctags" 8 "lumenta ${wall1}s, ctags ${ctags_wall}s"
  fi
  # The default LaTeX output beside the HTML: the class diagrams' figures
  # and the manual's pages.
  if [ "$c" = large ]; then
    saved=("${settings[@]}")
    settings+=(GENERATE_LATEX=YES)
    if run_lumenta "$one" src; then
      x_latex="$(ratio "$t_wall" "$wall1")"
      goal "with LaTeX within 1.3x of without" "$x_latex" 1.3 "${t_wall}s (peak ${t_rss} MB) against ${wall1}s"
    else
      status=1
    fi
    settings=("${saved[@]}")
    [ "$keep" -eq 1 ] || rm -rf "$one"
    continue
  fi
  echo "  target: under 1024 MB peak: $(verdict "$rss1" 1024)"

  # With settings of its own the run stands beside the plain HTML run, and
  # beside itself again on its own output (what it keeps, such as drawn
  # graphs, is not made again).
  if [ ${#settings[@]} -gt 0 ]; then
    if keep_out=1 run_lumenta "$one" src; then
      echo "  unchanged rerun: ${t_wall}s, peak ${t_rss} MB; $(ratio "$t_wall" "$wall1")x the first run"
    else
      status=1
    fi
    saved=("${settings[@]}")
    settings=()
    if run_lumenta "$one" src; then
      echo "  plain HTML: ${t_wall}s, peak ${t_rss} MB, pages $pages; with the settings" \
           "$(ratio "$wall1" "$t_wall")x the time, $(ratio "$rss1" "$t_rss")x the peak"
    else
      status=1
    fi
    settings=("${saved[@]}")
  fi

  # The page-writing workers: the time with each count against one.
  line="  jobs:"
  cores="$(nproc)"
  base=""
  for j in 1 2 4 8 "$cores"; do
    if ! run_lumenta "$one" src "$j"; then status=1; break; fi
    [ -n "$base" ] || base="$t_wall"
    line="$line $j: ${t_wall}s ($(ratio "$t_wall" "$base")),"
  done
  echo "${line%,}"

  if [ "$scale" -eq 1 ]; then
    two="$work/$c-2"
    copy_corpus "$c" "$two"
    copy_corpus "$c" "$two" -copy
    if ! run_lumenta "$two" src; then status=1; continue; fi
    x_two="$(ratio "$t_wall" "$wall1")"
    echo "  scaling: once ${wall1}s, twice ${t_wall}s, ratio $x_two (peak ${rss1} -> ${t_rss} MB," \
         "pages $pages1 -> $pages); target at most 2.2x: $(verdict "$x_two" 2.2)"
    rm -rf "$two"
  fi
  [ "$keep" -eq 1 ] || rm -rf "$one"
done

# Disjoint corpora: together they should cost the sum of each alone
# (with Eigen's settings, which boost/math and glm need none of).
mapfile -t corpus_set < <(corpus_options eigen)
if [ "$scale" -eq 1 ]; then
  walls=()
  for c in eigen boostmath-glm; do
    if [ -n "${folder_wall[$c]:-}" ]; then walls+=("${folder_wall[$c]}"); continue; fi
    d="$work/$c-alone"
    copy_corpus "$c" "$d"
    if ! run_lumenta "$d" src; then status=1; break; fi
    walls+=("$t_wall")
    rm -rf "$d"
  done
  if [ ${#walls[@]} -eq 2 ]; then
    both="$work/both"
    copy_corpus eigen "$both"
    copy_corpus boostmath-glm "$both"
    if run_lumenta "$both" src; then
      sum="$(awk -v a="${walls[0]}" -v b="${walls[1]}" 'BEGIN { printf "%.2f", a + b }')"
      x_both="$(ratio "$t_wall" "$sum")"
      echo "disjoint: eigen ${walls[0]}s, boost/math+glm ${walls[1]}s, together ${t_wall}s" \
           "(peak ${t_rss} MB), ratio to the sum $x_both; target at most 1.10: $(verdict "$x_both" 1.10)"
    else
      status=1
    fi
    rm -rf "$both"
  fi
fi
exit $status
