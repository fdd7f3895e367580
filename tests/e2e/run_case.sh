#!/usr/bin/env bash
# run_case.sh BINARY SCRIPT WORKDIR
# Runs one end-to-end case in a fresh working directory. The case script
# sees LUMENTA (the binary), FIXTURES (tests/e2e) and the helpers below.
set -euo pipefail
export LUMENTA="$1"
script="$2"
work="$3"
export FIXTURES
FIXTURES="$(cd "$(dirname "$script")" && pwd)"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }
# expect_eq WHAT EXPECTED ACTUAL
expect_eq() {
  if [ "$2" != "$3" ]; then
    fail "$1: expected [$2], got [$3]"
  fi
}
# run ARGS...: runs the binary, leaving its output in out.txt and err.txt
# and its exit status in $rc, without ending the case on a failure.
run() { set +e; "$LUMENTA" "$@" >out.txt 2>err.txt; rc=$?; set -e; }
export -f fail expect_eq run
source "$script"
