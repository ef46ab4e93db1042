#!/usr/bin/env bash
# The fuzz stage of the test command: builds the libFuzzer targets with clang
# and runs each briefly on its seed corpus (its own seeds and the fixtures
# fuzz/targets.txt names, gathered at run time). Any crash, sanitizer report or
# broken check fails the stage; the input that did it is kept in
# build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/fuzz-targets.sh

runs="${PULVIK_FUZZ_RUNS:-50000}"
seconds="${PULVIK_FUZZ_SECONDS:-45}"

fuzz/build.sh

findings="build-fuzz/findings"
mkdir -p "$findings"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failed=()
while read -r target; do
    mkdir -p "$work/$target"
    fuzz_seeds "$target" "$work/$target-seeds"
    echo "== $target: $runs runs or $seconds s"
    # New inputs go to the scratch folder; the seeds stay as they are.
    if ! build-fuzz/fuzz/"$target" -runs="$runs" -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix="$findings/$target-" -print_final_stats=0 \
        "$work/$target" "$work/$target-seeds" >"$work/$target.log" 2>&1; then
        failed+=("$target")
        tail -n 60 "$work/$target.log"
    else
        grep -E '^Done [0-9]+ runs' "$work/$target.log" || true
    fi
done < <(fuzz_targets)

if ((${#failed[@]} > 0)); then
    echo "Fuzzing found faults in: ${failed[*]} (inputs in $findings/)" >&2
    exit 1
fi
echo "Fuzz stage passed."
