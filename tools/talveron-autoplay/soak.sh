#!/bin/sh
# Plays seeds 1..SEEDS of each committed scenario to the end with the given
# talveron-autoplay and reports games, rounds and findings; exits 1 on any.
set -u
autoplay="$1"
data="$2"
seeds="${3:-10}"
games=0 rounds=0 findings=0
for scenario in "$data"/1100.SCN "$data"/1450.SCN; do
  seed=1
  while [ "$seed" -le "$seeds" ]; do
    line=$("$autoplay" "$scenario" --seed "$seed" --quiet 2>&1)
    status=$?
    games=$((games + 1))
    if [ "$status" -eq 0 ]; then
      played=$(printf '%s\n' "$line" | sed -n 's/.*seed [0-9]*, \([0-9]*\) rounds.*/\1/p' | tail -1)
      rounds=$((rounds + ${played:-0}))
    else
      findings=$((findings + 1))
      printf 'finding: %s seed %s (exit %s)\n%s\n' "$scenario" "$seed" "$status" "$line"
    fi
    seed=$((seed + 1))
  done
done
printf 'soak: %d games, %d rounds, %d findings\n' "$games" "$rounds" "$findings"
[ "$findings" -eq 0 ]
