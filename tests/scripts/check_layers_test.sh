#!/usr/bin/env bash
# check_layers_test.sh CHECKER: runs the include-order check on a small tree
# with one violation of each kind it must find, then on the same tree made
# clean, then with a module override planted in the order page, then with a
# broken order.
set -euo pipefail
checker="$1"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"

fail() { echo "FAIL: $*" >&2; exit 1; }
# put FILE LINES...: writes one line per argument
put() { local f="$1"; shift; mkdir -p "$(dirname "$f")"; printf '%s\n' "$@" > "$f"; }
check() { set +e; out=$(bash "$checker" "$tree" 2>&1); rc=$?; set -e; }

put src/README.md '# Layers of the fixture' '## Layers' \
    '1. `low` — lowest' '2. `mid` — middle' '3. `high` — highest' \
    '## Notes' \
    '    - `folder/module` in layer `otherfolder` — an indented example, not an entry'
put qtools/qa.h '#include "qb.h"'
put qtools/qb.h '#pragma once'
put qtools/qc.cpp '#include "low/l.h"'
put src/low/l.h '#include "qa.h"' '#include "mid/m.h"'
put src/low/l.cpp '#if __has_include("high/h.h")' '#include "high/h.h"' '#endif' '  #  include "../mid/m.h"'
put src/low/bridge.h '#pragma once'
put src/low/bridge.cpp '#include "mid/m.h"'
put src/low/l2.cpp '#include "bridge.h"' '#include <high/h.h>'
put src/mid/m.h '#include "low/l.h"' '#include "mid/m2.h"' '#include "high/gone.h"'
put src/high/h.h '#include "low/l.h"' '#include "mid/m.h"'
put src/high/s.l '%{' '#include "mid/m.h"' '%}'
put src/other/o.cpp '#include "low/l.h"'

check
expected='qtools/qc.cpp:1: includes low/l.h from a higher layer
src/low/bridge.cpp:1: includes mid/m.h from a higher layer
src/low/l.cpp:2: includes high/h.h from a higher layer
src/low/l.cpp:4: includes mid/m.h from a higher layer
src/low/l.h:2: includes mid/m.h from a higher layer
src/mid/m.h:3: includes high/gone.h from a higher layer
src/other: folder not listed in src/README.md'
[ "$rc" -eq 1 ] || fail "violations: exit status $rc"
[ "$out" = "$expected" ] || fail "violations: got
$out"

put qtools/qc.cpp '#include "qa.h"'
put src/low/l.h '#include "qa.h"'
put src/low/l.cpp '#include "low/l.h"'
put src/low/bridge.cpp '#include "low/l.h"'
put src/low/l2.cpp '#include "l.h"'
put src/mid/m.h '#include "low/bridge.h"'
rm -r src/other
check
[ "$rc" -eq 0 ] && [ -z "$out" ] || fail "clean tree: exit status $rc, output [$out]"

# The old override form, under any heading, fails the check by itself.
cp src/README.md README.keep
printf '%s\n' '- `low/bridge` in layer `mid` — reaches into mid' >> src/README.md
check
[ "$rc" -eq 2 ] || fail "override line: exit status $rc"
case "$out" in *"src/README.md:8: override of low/bridge refused"*) ;; *) fail "override line: got [$out]" ;; esac
mv README.keep src/README.md

sed -i 's/^2\. `mid`/3. `mid`/' src/README.md
check
[ "$rc" -eq 2 ] || fail "layers out of order: exit status $rc"
case "$out" in *"layer 3 out of order"*) ;; *) fail "layers out of order: got [$out]" ;; esac
