#!/usr/bin/env bash
# Installs what is missing, checks the include order, builds with the
# sanitizers and runs every test. The test builds keep line tables only
# (-g1): the sanitizers' reports still name file and line, and the tree of
# some eighty test programs stays a few gigabytes instead of a dozen.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/check-layers.sh
jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMENTA_SANITIZE=ON \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
cmake --build build/test -j "$jobs"
# The dot worker threads under ThreadSanitizer, in a build of their own (it
# cannot be combined with AddressSanitizer).
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMENTA_TSAN=ON \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
cmake --build build/tsan -j "$jobs" --target graph_dot_test
TSAN_OPTIONS="halt_on_error=1:${TSAN_OPTIONS:-}" build/tsan/tests/unit/graph_dot_test \
  --gtest_filter='DotRunTest.*:DotGraphTest.*' --gtest_brief=1
# A memory limit needs the program's own allocator, which the sanitizers
# replace: the out-of-memory case also runs on the optimised program.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DLUMENTA_TESTS=OFF >/dev/null
cmake --build build/release -j "$jobs" --target lumenta >/dev/null
LUMENTA_SANITIZED=OFF bash tests/e2e/run_case.sh "$PWD/build/release/lumenta" \
  "$PWD/tests/e2e/out_of_memory.sh" "$PWD/build/release/e2e/out_of_memory"
echo "out_of_memory (optimised program): passed"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
cd build/test
exec ctest --output-on-failure -j "$jobs"
