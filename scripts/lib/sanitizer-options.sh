# Sourced by the scripts that run sanitizer builds: every finding stops the
# program that made it with a stack; leaks are checked at each program's exit.
# The suppressions cover only what the window toolkit and its libraries keep
# for the life of the process, and name library functions, so allocation
# stacks are taken in full through the libraries built without frame pointers.
sanitizer_repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:fast_unwind_on_malloc=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$sanitizer_repo/tests/sanitizer/lsan.supp:print_suppressions=0"
