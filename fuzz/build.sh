#!/usr/bin/env bash
# Configures build-fuzz with clang and builds the fuzz targets named in
# fuzz/targets.txt. Usage: fuzz/build.sh [parallel jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/fuzz-targets.sh
jobs="${1:-2}"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPULVIK_BUILD_APP=OFF -DPULVIK_BUILD_TESTS=OFF -DPULVIK_BUILD_FUZZ=ON >/dev/null
# shellcheck disable=SC2046
cmake --build build-fuzz -j"$jobs" --target $(fuzz_targets)
