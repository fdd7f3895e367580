#!/usr/bin/env bash
# Installs what is missing, checks the include order, builds with the
# sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/check-layers.sh
jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMENTA_SANITIZE=ON \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
cmake --build build/test -j "$jobs"
# The dot worker threads under ThreadSanitizer, in a build of their own (it
# cannot be combined with AddressSanitizer).
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMENTA_TSAN=ON \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
cmake --build build/tsan -j "$jobs" --target graph_dot_test
TSAN_OPTIONS="halt_on_error=1:${TSAN_OPTIONS:-}" build/tsan/tests/unit/graph_dot_test \
  --gtest_filter='DotRunTest.*:DotGraphTest.*' --gtest_brief=1
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
cd build/test
exec ctest --output-on-failure -j "$jobs"
