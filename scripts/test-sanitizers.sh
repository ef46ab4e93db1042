#!/usr/bin/env bash
# The sanitizers stage of the test command: builds the program and every test
# suite with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ and runs the whole ctest suite there, the window tests
# offscreen and the end-to-end test under Xvfb. Any report fails the stage.
set -euo pipefail
cd "$(dirname "$0")/.."
started_s=$SECONDS

. scripts/lib/sanitizer-options.sh

# The build also lists each suite's tests by running it, so the settings
# above are in force there too. Benchmarks are left out: they measure speed.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPULVIK_SANITIZE=address,undefined -DPULVIK_BUILD_BENCH=OFF -DPULVIK_BUILD_FUZZ=OFF
cmake --build build-sanitize -j2
(cd build-sanitize && ctest --output-on-failure --timeout 600 -j2)

echo "sanitizers stage took $((SECONDS - started_s)) s"
