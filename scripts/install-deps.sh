#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those
# that are missing. Safe to run on every build.
set -u

packages=(cmake ninja-build g++ flex bison libgtest-dev libbenchmark-dev
          libmd-dev liblodepng-dev ccache libeigen3-dev)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
    echo "install-deps: cannot install ${missing[*]}: not root and no sudo" >&2
    exit 1
  fi
fi

export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq >/dev/null 2>&1 || echo "install-deps: apt-get update failed" >&2
status=0
for p in "${missing[@]}"; do
  if ! $sudo apt-get install -y -qq --no-install-recommends "$p" >/dev/null 2>&1; then
    echo "install-deps: could not install package '$p'" >&2
    status=1
  fi
done
exit $status
