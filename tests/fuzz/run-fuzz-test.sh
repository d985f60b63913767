#!/bin/sh
# run-fuzz.sh against stand-in fuzzers: it succeeds only when every target
# exits 0 having run inputs, and finds nothing. Usage: run-fuzz-test.sh
set -u
script=$(cd "$(dirname "$0")" && pwd)/run-fuzz.sh
build=$(mktemp -d) || exit 1
trap 'rm -rf "$build"' EXIT
mkdir -p "$build/tests/fuzz"

# A stand-in that prints what libFuzzer prints at the end and exits STATUS.
stand_in() {  # target executions status
    cat >"$build/tests/fuzz/fuzz_$1" <<STUB
#!/bin/sh
echo "#$2 DONE cov: 120 ft: 300 corp: 5/1Kb"
echo "stat::number_of_executed_units: $2"
echo "stat::average_exec_per_sec: 100"
exit $3
STUB
    chmod +x "$build/tests/fuzz/fuzz_$1"
}

failures=0
# case: what, the mask target's executions and status, whether the run passes
check() {
    stand_in scenario 500 0
    stand_in audit 500 0
    stand_in protocol 500 0
    stand_in mask "$2" "$3"
    rm -rf "$build/fuzz"
    sh "$script" "$build" 1 >"$build/out" 2>&1
    status=$?
    if { [ "$4" = pass ] && [ "$status" -ne 0 ]; } || { [ "$4" = fail ] && [ "$status" -eq 0 ]; }; then
        echo "$1: expected the run to $4, it exited $status"
        cat "$build/out"
        failures=$((failures + 1))
    fi
}
check "every target ran" 500 0 pass
check "a target exited with status 1" 500 1 fail
check "a target ran no input" 0 0 fail
check "a target printed no statistics" '' 0 fail
rm "$build/tests/fuzz/fuzz_mask"
stand_in scenario 500 0
sh "$script" "$build" 1 >"$build/out" 2>&1 && {
    echo "a missing target: expected the run to fail"
    failures=$((failures + 1))
}
[ "$failures" -eq 0 ]
