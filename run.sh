#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and runs it with
# the given arguments in the caller's working directory.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DLUMENTA_TESTS=OFF >/dev/null
cmake --build "$here/build/release" -j "$(nproc)" --target lumenta >/dev/null
exec "$here/build/release/lumenta" "$@"
