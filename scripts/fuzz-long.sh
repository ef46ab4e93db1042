#!/usr/bin/env bash
# Long fuzzing runs: each target until ten million inputs or the time limit,
# whichever comes first, on a scratch corpus grown from the seeds (each
# target's own and the fixtures fuzz/targets.txt names).
# Prints per target the inputs run, the time taken and any finding.
# Usage: scripts/fuzz-long.sh [seconds per target, default 1800] [target...]
set -uo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/fuzz-targets.sh

seconds="${1:-1800}"
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
    mapfile -t targets < <(fuzz_targets)
fi

fuzz/build.sh 1 || exit 1

work="$(mktemp -d -t pulvik-fuzz-XXXXXX)"
echo "Working corpora and findings in $work"
status=0
for target in "${targets[@]}"; do
    mkdir -p "$work/$target" "$work/$target-findings"
    fuzz_seeds "$target" "$work/$target-seeds" || { status=1; continue; }
    start=$(date +%s)
    build-fuzz/fuzz/"$target" -runs=10000000 -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix="$work/$target-findings/" -print_final_stats=1 \
        "$work/$target" "$work/$target-seeds" >"$work/$target.log" 2>&1
    code=$?
    elapsed=$(($(date +%s) - start))
    runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$work/$target.log" | grep -oE '[0-9]+$')
    if [[ -z "$runs" ]]; then
        runs=$(grep -oE '^#[0-9]+' "$work/$target.log" | tail -n 1 | tr -d '#')
    fi
    found=$(ls "$work/$target-findings")
    echo "$target: ${runs:-?} inputs in ${elapsed} s, exit $code, corpus $(ls "$work/$target" | wc -l) files"
    if [[ $code -ne 0 || -n "$found" ]]; then
        status=1
        echo "  FINDING:"
        grep -E 'ERROR|SUMMARY|==[0-9]+==|#[0-9]+ 0x.* in ' "$work/$target.log" | head -n 25 | sed 's/^/    /'
        for file in $found; do echo "    input: $work/$target-findings/$file"; done
    else
        echo "  no findings"
    fi
done
exit $status
