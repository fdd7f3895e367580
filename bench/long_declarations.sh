#!/usr/bin/env bash
# bench/long_declarations.sh [--binary PATH] [--depth N]
#
# The first N, 2N, 4N and 8N lines (N is 100 by default) of boost's
# geometry/srs/projections/epsg_traits.hpp: one macro-generated declaration
# a line, each a long template type without a closing ";", listed with
# SOURCE_BROWSER. Where boost is not installed, a file of the same shape is
# generated. Prints per size the wall time and peak memory and the ratio of
# each doubling (2.0 is linear, 4 quadratic), then the same for the lines
# with a ";" added to each declaration, the baseline of a normal listing.
# Without --binary it builds the optimised program itself, as ./run.sh does.
set -euo pipefail

depth_default=100
. "$(dirname "$0")/depth_args.sh"

header=/usr/include/boost/geometry/srs/projections/epsg_traits.hpp
source="$work/epsg_traits.hpp"
lines=$((8 * depth))
if [ -r "$header" ]; then
  head -n "$lines" "$header" > "$source"
else
  echo "long_declarations.sh: $header is not installed; generating its shape" >&2
  {
    printf 'namespace boost { namespace geometry { namespace projections {\nnamespace detail {\n'
    printf 'template <int EPSG>\nstruct epsg_traits\n{\n};\n\n'
    for ((i = 0; i < lines; i++)); do
      printf 'BOOST_GEOMETRY_PROJECTIONS_DETAIL_SRID_TRAITS_BEG(epsg, %d) ' $((2000 + i))
      printf 'srs::spar::parameters<srs::spar::proj_tmerc,srs::spar::lat_0<>,srs::spar::lon_0<>,srs::spar::k<>,'
      printf 'srs::spar::x_0<>,srs::spar::y_0<>,srs::spar::ellps_clrk80,srs::spar::units_m,srs::spar::no_defs> '
      printf 'BOOST_GEOMETRY_PROJECTIONS_DETAIL_SRID_TRAITS_MID() (srs::spar::proj_tmerc(),'
      printf 'srs::spar::lat_0<>(0),srs::spar::lon_0<>(-%d),srs::spar::k<>(0.9995),' $((i % 180))
      printf 'srs::spar::x_0<>(400000),srs::spar::y_0<>(0)) BOOST_GEOMETRY_PROJECTIONS_DETAIL_SRID_TRAITS_END()\n'
    done
  } > "$source"
fi

# one_run LINES SEMICOLON -> "seconds kilobytes"
one_run() {
  local n="$1" d="$work/r$1$2"
  mkdir -p "$d/src"
  if [ "$2" = ";" ]; then
    head -n "$n" "$source" | sed 's/_END()$/_END();/' > "$d/src/epsg_traits.hpp"
  else
    head -n "$n" "$source" > "$d/src/epsg_traits.hpp"
  fi
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nQUIET = YES\nWARNINGS = NO\nGENERATE_LATEX = NO\nHTML_TIMESTAMP = NO\nSOURCE_BROWSER = YES\n' > "$d/Vezuzida"
  (cd "$d" && /usr/bin/time -f '%e %M' -o time.txt "$binary" Vezuzida >/dev/null 2>err.txt) ||
    { echo "long_declarations.sh: the run on $n lines failed: $(tail -n 3 "$d/err.txt")" >&2; exit 1; }
  cat "$d/time.txt"
  rm -rf "$d"
}

figures=()
for semi in "" ";"; do
  for n in "$depth" $((2 * depth)) $((4 * depth)) $((8 * depth)); do
    figures+=("$n${semi:+s} $(one_run "$n" "$semi")")
  done
done
python3 - "${figures[@]}" <<'PY'
import sys
previous = {}
for fig in sys.argv[1:]:
    n, s, kb = fig.split()
    kind = "with ;" if n.endswith("s") else "as is "
    n, s, kb = int(n.rstrip("s")), float(s), int(kb)
    ratio = ""
    if kind in previous and previous[kind] > 0:
        ratio = "  x%.2f of half the lines" % (s / previous[kind])
    previous[kind] = s
    print("%s %5d lines: %7.2f s  %8d KB peak%s" % (kind, n, s, kb, ratio))
PY
