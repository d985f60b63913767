#!/bin/sh
# The tournament's processes, files and clean stop. A style against itself
# plays the same games twice, so every pair is level; Ctrl-C stops the games
# under way, leaves no worker behind and still reports.
# Usage: tournament-test.sh TOURNAMENT DATA
set -u
tournament=$1
data=$2
folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
cp "$data/talveron.amf" "$data/1450.SCN" "$folder/" || exit 1
fail() {
    echo "$1"
    exit 1
}

"$tournament" --a Standard --b standard/balanced --seeds 1 --rounds 2 --jobs 4 "$folder/1450.SCN" \
    --csv "$folder/t.csv" --png "$folder/t.png" > "$folder/out.txt" || fail "the tournament failed: $(cat "$folder/out.txt")"
grep -q "^16 of 16 games played to the end" "$folder/out.txt" || fail "not every game was played: $(cat "$folder/out.txt")"
[ "$(wc -l < "$folder/t.csv")" -eq 19 ] || fail "the CSV file has not a header and two rows for each of 8 seats and all"
# better and worse are columns 17 and 18: none, since both sides play the same games
awk -F, 'NR > 1 && ($17 != 0 || $18 != 0) { bad = 1 } END { exit bad }' "$folder/t.csv" ||
    fail "a style against itself gave a pair that is not level"
[ -s "$folder/t.png" ] || fail "no chart"

"$tournament" --balance 200 --rounds 3 --jobs 2 "$folder/1450.SCN" > "$folder/stopped.txt" &
pid=$!
sleep 0.5
kill -INT "$pid"
wait "$pid"
status=$?
[ "$status" -eq 130 ] || fail "Ctrl-C gave exit status $status, not 130"
grep -q "stopped by the user" "$folder/stopped.txt" || fail "no report after Ctrl-C: $(cat "$folder/stopped.txt")"
sleep 0.5
if pgrep -f -- "--worker $folder" > /dev/null; then fail "a worker outlived the tournament"; fi
exit 0
