# Sourced by the bench scripts: without --binary, builds the optimised
# program as ./run.sh does and points $binary at it. Wants $here (the
# checkout) and $binary (empty when not given).
if [ -z "$binary" ]; then
  echo "building the optimised program..." >&2
  cmake -S "$here" -B "$here/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DLUMENTA_TESTS=OFF >/dev/null
  cmake --build "$here/build/release" -j "$(nproc)" --target lumenta >/dev/null
  binary="$here/build/release/lumenta"
fi
