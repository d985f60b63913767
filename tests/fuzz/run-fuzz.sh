#!/bin/sh
# Runs each coverage-guided fuzz target for SECONDS on its own corpus, which
# starts from the seeds and keeps what it learns from run to run, and sums up
# executions, coverage and findings. A target that fails (any exit status
# but 0) or runs no input fails the run. Usage: run-fuzz.sh BUILD_DIR [SECONDS]
set -u
build=$1
seconds=${2:-60}
source=$(cd "$(dirname "$0")/../.." && pwd)
found=0
total=0
broken=''
printf '%-9s %12s %8s %8s %7s %9s\n' target executions exec/s coverage corpus findings
for target in scenario mask audit protocol; do
    corpus=$build/fuzz/corpus/$target
    findings=$build/fuzz/findings/$target
    log=$build/fuzz/$target.log
    mkdir -p "$corpus" "$findings"
    case $target in
        mask) kinds='*.amf' ;;
        protocol) kinds='*.cbor' ;;
        *) kinds='*.SCN *.TL' ;;
    esac
    for folder in "$source/data" "$source/tests/fuzz/seeds" "$source/tests/fuzz/seeds/$target" \
        "$source/tests/fuzz/regressions/$target"; do
        for kind in $kinds; do
            for file in "$folder"/$kind; do
                [ -f "$file" ] && cp "$file" "$corpus/"
            done
        done
    done
    QT_QPA_PLATFORM=offscreen "$build/tests/fuzz/fuzz_$target" "$corpus" -max_total_time="$seconds" \
        -print_final_stats=1 -timeout=10 -rss_limit_mb=4096 -artifact_prefix="$findings/" >"$log" 2>&1
    status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    case $runs in '' | *[!0-9]*) runs='' ;; esac
    if [ "$status" -ne 0 ]; then
        broken="$broken
$target: the fuzzer exited with status $status (see $log)"
    elif [ "${runs:-0}" -eq 0 ]; then
        broken="$broken
$target: no input was run (see $log)"
    fi
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    cov=$(grep -E '^#[0-9]+' "$log" | tail -n 1 | sed -n 's/.* cov: \([0-9]*\).*/\1/p')
    size=$(find "$corpus" -type f | wc -l)
    count=$(find "$findings" -type f | wc -l)
    printf '%-9s %12s %8s %8s %7s %9s\n' "$target" "${runs:-?}" "${speed:-?}" "${cov:-?}" "$size" "$count"
    total=$((total + ${runs:-0}))
    found=$((found + count))
done
echo "total executions: $total; findings: $found (in $build/fuzz/findings, logs in $build/fuzz)"
if [ "$found" -ne 0 ]; then
    echo "Each finding becomes a test case: copy it to tests/fuzz/regressions/<target>/."
fi
if [ -n "$broken" ]; then
    echo "failed:$broken"
fi
[ "$found" -eq 0 ] && [ -z "$broken" ]
