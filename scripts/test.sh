#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the Linux
# build with its unit, window and end-to-end tests, the Debian package
# unpacked and checked, the same suites under the sanitizers, a short run of
# each fuzzer, and the Windows builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPULVIK_BUILD_BENCH=ON \
    -DPULVIK_BUILD_TESTS=ON
cmake --build build -j2
(cd build && ctest --output-on-failure --timeout 300 -j2)
tests/install/check-package.sh

scripts/test-sanitizers.sh
scripts/test-fuzz.sh
scripts/test-windows.sh
