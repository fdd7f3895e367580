# Sourced by the depth benchmarks: reads [--binary PATH] [--depth N] into
# `binary` and `depth` (N defaults to `depth_default`, else 500), and
# [--cases "A B"] into `cases` where the script sets its default list, and,
# without --binary, builds the optimised program as ./run.sh does. `usage`
# prints lines 2-3 of the calling script. Runs are timed by /usr/bin/time
# in the scratch folder `work`, removed at exit.
here="$(cd "$(dirname "$0")/.." && pwd)"
binary=""
depth=${depth_default:-500}
usage() { sed -n '2,3p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) [ $# -ge 2 ] || usage; binary="$2"; shift 2 ;;
    --depth) [ $# -ge 2 ] || usage; depth="$2"; shift 2 ;;
    --cases) [ $# -ge 2 ] && [ -n "${cases+set}" ] || usage; cases="$2"; shift 2 ;;
    *) usage ;;
  esac
done
. "$here/bench/release_binary.sh"
[ -x "$binary" ] || { echo "$(basename "$0"): no program at '$binary'" >&2; exit 2; }
binary="$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")"
[ -x /usr/bin/time ] || { echo "$(basename "$0"): /usr/bin/time is needed for the peak memory" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
