#!/bin/sh
# Plays seeds 1..SEEDS of each committed scenario to the end with the given
# talveron-autoplay, once by the computer alone and once with random persons
# (one or two empires chosen by the seed, played by the clicker), and reports
# games, rounds and findings; exits 1 on any.
# SOAK_JOBS games run at once (1); SOAK_FIRST_SEED starts the seeds (1);
# SOAK_PERSONS=no plays the computer's games only, =only the persons'; a game that outlasts
# SOAK_TIMEOUT seconds (900) is a finding.
set -u
# One game, run by the soak itself: --one AUTOPLAY OUTDIR SCENARIO SEED MODE.
if [ "${1:-}" = --one ]; then
  autoplay="$2" scenario="$4" seed="$5" mode="$6"
  name="$3/$(basename "$scenario").$seed.$mode"
  more=
  [ "$mode" = persons ] && more="--persons random"
  # shellcheck disable=SC2086
  line=$(timeout "${SOAK_TIMEOUT:-900}" "$autoplay" "$scenario" --seed "$seed" --quiet $more 2>&1)
  status=$?
  [ "$status" -eq 124 ] && line="$line
killed after ${SOAK_TIMEOUT:-900} s"
  [ "$status" -gt 128 ] && line="$line
killed by signal $((status - 128))"
  printf '%s\n%s\n' "$status" "$line" >"$name"
  exit 0
fi
autoplay="$1"
data="$2"
seeds="${3:-10}"
jobs="${SOAK_JOBS:-1}"
first="${SOAK_FIRST_SEED:-1}"
persons="${SOAK_PERSONS:-yes}"
out=$(mktemp -d) || exit 2
trap 'rm -rf "$out"' EXIT

list() {
  for scenario in "$data"/1100.SCN "$data"/1450.SCN; do
    seed=$first
    while [ "$seed" -lt $((first + seeds)) ]; do
      [ "$persons" = only ] || echo "$scenario $seed computer"
      [ "$persons" = no ] || echo "$scenario $seed persons"
      seed=$((seed + 1))
    done
  done
}

started=$(date +%s)
list | xargs -P "$jobs" -L 1 "$0" --one "$autoplay" "$out"

games=0 rounds=0 findings=0 personGames=0 actions=0
for result in "$out"/*.computer "$out"/*.persons; do
  [ -f "$result" ] || continue
  games=$((games + 1))
  status=$(head -1 "$result")
  line=$(sed 1d "$result")
  case "$result" in *.persons) personGames=$((personGames + 1)) ;; esac
  if [ "$status" -eq 0 ]; then
    played=$(printf '%s\n' "$line" | sed -n 's/.*seed [0-9]*, \([0-9]*\) rounds.*/\1/p' | tail -1)
    rounds=$((rounds + ${played:-0}))
    done=$(printf '%s\n' "$line" | sed -n 's/.* with \([0-9]*\) actions.*/\1/p' | tail -1)
    actions=$((actions + ${done:-0}))
  else
    findings=$((findings + 1))
    printf 'finding: %s (exit %s)\n%s\n' "$(basename "$result")" "$status" "$line"
  fi
done
printf 'soak: %d games (%d with persons, %d actions of theirs), %d rounds, %d findings, %d s\n' \
  "$games" "$personGames" "$actions" "$rounds" "$findings" $(($(date +%s) - started))
[ "$findings" -eq 0 ]
