#!/usr/bin/env bash
# Installs what building and running need, builds Pulvik into build/ and
# starts it. A first build leaves the test suites out, so no test framework
# is needed; scripts/test.sh turns them on.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
tests_option=()
[ -f build/CMakeCache.txt ] || tests_option=(-DPULVIK_BUILD_TESTS=OFF)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${tests_option[@]}"
cmake --build build -j2 --target pulvik
exec build/pulvik "$@"
