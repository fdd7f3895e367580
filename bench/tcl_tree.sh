#!/usr/bin/env bash
# bench/tcl_tree.sh [--binary PATH]
#
# Generated Tcl trees of 5 and 10 MB: files of 200 KB, each a namespace
# with a nested one, documented procedures, classes and control
# structures, every name its own (the driver compares a new member with
# every one of its name, and sorts each new namespace into its list), with
# HTML output, EXTRACT_ALL and SOURCE_BROWSER. Prints per size the wall time
# and peak memory (/usr/bin/time -v) and the ratios of the 10 MB run to the
# 5 MB one; the target is at most 2.2 for twice the input. A missed target
# is printed, not fatal.
set -euo pipefail

. "$(dirname "$0")/depth_args.sh"

make_tree() { # MB DIR
  mkdir -p "$2/src"
  python3 - "$1" "$2/src" <<'PY'
import sys
mb, out = int(sys.argv[1]), sys.argv[2]
total, f, i = 0, 0, 0
while total < mb << 20:
    parts = ["## File namespace f%d.\nnamespace eval f%d {\n    namespace eval inner {}\n" % (f, f)]
    size = 0
    while size < 200 * 1024:
        n = str(i)
        t = ("    ## Adds.\n    # Details.\n    proc p%s {x {y 2}} {\n"
             "\tset z [expr {$x + $y}]\n\tif {$z > 1} {\n\t    return [p%s $z]\n\t} else {\n\t    return \"$y\"\n\t}\n    }\n"
             "    proc inner::q%s {args} { foreach a $args { puts $a } } ;#< Prints.\n") % (n, n, n)
        if i % 10 == 0:
            t += "    itcl::class C%s {\n\tmethod m%s {} { return [p%s 1] }\n\tvariable v%s\n    }\n" % (n, n, n, n)
        parts.append(t)
        size += len(t)
        i += 1
    parts.append("}\n")
    open("%s/f%04d.tcl" % (out, f), "w").write("".join(parts))
    total += size
    f += 1
PY
  printf 'INPUT = src\nFILE_PATTERNS = *.tcl\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nEXTRACT_ALL = YES\n' > "$2/Vezuzida"
  printf 'SOURCE_BROWSER = YES\nHTML_TIMESTAMP = NO\nQUIET = YES\nWARNINGS = NO\n' >> "$2/Vezuzida"
}

declare -A wall rss
for mb in 5 10; do
  d="$work/t$mb"
  make_tree "$mb" "$d"
  (cd "$d" && /usr/bin/time -v -o time.txt "$binary" Vezuzida >out.txt 2>err.txt) ||
    { echo "tcl_tree: lumenta failed on the $mb MB tree: $(tail -3 "$d/err.txt")" >&2; exit 1; }
  wall[$mb]="$(awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0;
      for (i = 1; i <= n; i++) s = s * 60 + p[i]; printf "%.2f", s }' "$d/time.txt")"
  rss[$mb]="$(awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$d/time.txt")"
  echo "tcl ${mb} MB: wall ${wall[$mb]} s, peak ${rss[$mb]} MB, $(find "$d/out/html" -name '*.html' | wc -l) pages"
done
tr="$(awk -v a="${wall[10]}" -v b="${wall[5]}" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')"
mr="$(awk -v a="${rss[10]}" -v b="${rss[5]}" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')"
echo "10 MB / 5 MB: wall ${tr}x, peak memory ${mr}x (target at most 2.2)"
awk -v t="$tr" -v m="$mr" 'BEGIN { exit !(t > 2.2 || m > 2.2) }' && echo "target missed" || true
