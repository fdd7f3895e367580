#!/usr/bin/env bash
# Checks that includes go one way: every #include "..." of src/ and qtools/
# names a header of its own layer or a lower one, in the order written in
# src/README.md (the single statement of it). Prints one line per violation
#   file:line: includes folder/x.h from a higher layer
# and exits 1 when there is any; exits 2 when the README cannot be read or
# is malformed (layers out of order, a folder twice, an override line).
#
# Usage: scripts/check-layers.sh [ROOT]   (ROOT defaults to the source tree)
set -euo pipefail

root=${1:-"$(dirname "$0")/.."}
cd "$root"
readme=src/README.md
if [ ! -f "$readme" ]; then
  echo "check-layers: $readme not found" >&2
  exit 2
fi

# The order: "N. `folder` - ..." lines under "## Layers", at the start of
# the line (indented lines are examples). Every module is in the layer of
# its folder: a line in the old override form ("- `folder/module` in layer
# `folder`"), under any heading, is refused.
table=$(mktemp)
files=$(mktemp)
trap 'rm -f "$table" "$files"' EXIT

awk '
  /^## / { section = $0; next }
  /^- `[A-Za-z0-9_]+\/[A-Za-z0-9_]+` in layer `[A-Za-z0-9_]+`/ {
    mod = $2; gsub(/`/, "", mod)
    printf "check-layers: %s:%d: override of %s refused: every module is in the layer of its folder\n", FILENAME, FNR, mod > "/dev/stderr"
    bad = 1
    next
  }
  section == "## Layers" && /^[0-9]+\. `[A-Za-z0-9_]+`/ {
    n = $1; sub(/\.$/, "", n)
    folder = $2; gsub(/`/, "", folder)
    if (n + 0 != ++expected) { printf "check-layers: %s:%d: layer %s out of order\n", FILENAME, FNR, n > "/dev/stderr"; bad = 1 }
    if (folder in seen) { printf "check-layers: %s:%d: folder %s listed twice\n", FILENAME, FNR, folder > "/dev/stderr"; bad = 1 }
    seen[folder] = n
    print folder, n
    next
  }
  END {
    if (expected == 0) { printf "check-layers: %s: no numbered layers under \"## Layers\"\n", FILENAME > "/dev/stderr"; bad = 1 }
    exit bad ? 2 : 0
  }
' "$readme" > "$table" || exit 2

find src qtools -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.l' -o -name '*.y' \) | LC_ALL=C sort > "$files"

args=()
while IFS= read -r f; do args+=("$f"); done < "$files"

awk '
  # "a/./b/../c" -> "a/c"; empty when it climbs above the root
  function normalise(path,    n, p, out, k, i) {
    n = split(path, p, "/"); k = 0
    for (i = 1; i <= n; i++) {
      if (p[i] == "" || p[i] == ".") continue
      if (p[i] == "..") { if (k == 0) return ""; k--; continue }
      out[++k] = p[i]
    }
    path = ""
    for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
    return path
  }
  # The layer of a path under src/ (the layer of its folder), or 0 for
  # none (an unlisted folder).
  function layerOf(path,    p) {
    split(path, p, "/")
    if (p[2] in layer) return layer[p[2]]
    return 0
  }
  # The file an include names, as the compiler finds it: beside the
  # including file, then under the include roots src/ and qtools/. A missing
  # header whose first part is a layer folder still counts as that folder.
  function resolve(inc, dir,    c, p) {
    c = normalise(dir "/" inc); if (c in exists) return c
    c = normalise("src/" inc); if (c in exists) return c
    c = normalise("qtools/" inc); if (c in exists) return c
    split(inc, p, "/")
    if (p[1] in layer) return normalise("src/" inc)
    return ""
  }
  FILENAME == table { layer[$1] = $2; next }
  FILENAME == files { exists[$0] = 1; next }
  FNR == 1 {
    dir = FILENAME; sub(/\/[^\/]*$/, "", dir)
    own = 0
    if (FILENAME ~ /^src\//) {
      own = layerOf(FILENAME)
      if (own == 0) {
        split(FILENAME, p, "/")
        if (!(p[2] in reported)) {
          printf "src/%s: folder not listed in src/README.md\n", p[2]
          reported[p[2]] = 1; status = 1
        }
      }
    }
  }
  /^[ \t]*#[ \t]*include[ \t]*"/ {
    inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*$/, "", inc)
    target = resolve(inc, dir)
    if (target !~ /^src\//) next
    if (FILENAME ~ /^qtools\// || (own > 0 && layerOf(target) > own)) {
      printf "%s:%d: includes %s from a higher layer\n", FILENAME, FNR, substr(target, 5)
      status = 1
    }
  }
  END { exit status }
' table="$table" files="$files" "$table" "$files" "${args[@]}"
