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
export -f fail expect_eq
source "$script"
