#!/usr/bin/env bash
# The sanitizers stage of the test command: builds the program and every test
# suite with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ and runs the whole ctest suite there, the window tests
# offscreen and the end-to-end test under Xvfb. Any report fails the stage.
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$(pwd)"
started_s=$SECONDS

# Every finding stops the program that made it with a stack; leaks are
# checked at each program's exit. The suppressions cover only what the
# window toolkit and its libraries keep for the life of the process, and name
# library functions, so allocation stacks are taken in full through the
# libraries built without frame pointers.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:fast_unwind_on_malloc=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$repo/tests/sanitizer/lsan.supp:print_suppressions=0"

# The build also lists each suite's tests by running it, so the settings
# above are in force there too. Benchmarks are left out: they measure speed.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPULVIK_SANITIZE=address,undefined -DPULVIK_BUILD_BENCH=OFF -DPULVIK_BUILD_FUZZ=OFF
cmake --build build-sanitize -j2
(cd build-sanitize && ctest --output-on-failure --timeout 600 -j2)

echo "sanitizers stage took $((SECONDS - started_s)) s"
