#!/bin/sh
# Plays seeds FIRST..FIRST+SEEDS-1 of one scenario with every empire played by
# the computer, JOBS games at a time, and summarises them: wins per empire,
# the spread of victory points, the games where an empire held no land after
# round 10, and the empires standing after round 10 and at the end.
#   balance.sh [--autoplay PROGRAM] SCENARIO [SEEDS [JOBS [FIRST]]]
# PROGRAM defaults to build/tools/talveron-autoplay/talveron-autoplay.
set -u
autoplay=build/tools/talveron-autoplay/talveron-autoplay
if [ "${1:-}" = --autoplay ]; then
  autoplay="$2"
  shift 2
fi
# One game, run by the script itself: --one AUTOPLAY OUTDIR SCENARIO SEED.
if [ "${1:-}" = --one ]; then
  "$2" "$4" --seed "$5" >"$3/$5.out" 2>&1
  echo "$?" >"$3/$5.rc"
  exit 0
fi
scenario="${1:?usage: balance.sh [--autoplay PROGRAM] SCENARIO [SEEDS [JOBS [FIRST]]]}"
seeds="${2:-60}"
jobs="${3:-4}"
first="${4:-1}"
[ -x "$autoplay" ] || { echo "balance.sh: no $autoplay (cmake --build build --target talveron-autoplay)" >&2; exit 2; }
out=$(mktemp -d) || exit 2
trap 'rm -rf "$out"' EXIT

started=$(date +%s)
seq "$first" $((first + seeds - 1)) | xargs -P "$jobs" -I{} "$0" --one "$autoplay" "$out" "$scenario" {}
elapsed=$(($(date +%s) - started))

for rc in "$out"/*.rc; do
  seed=$(basename "$rc" .rc)
  echo "== $seed $(cat "$rc")"
  cat "$out/$seed.out"
done | awk -v scenario="$scenario" -v elapsed="$elapsed" '
function sortnum(a, n,   i, j, t) {
  for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
}
function spread(a, n) {
  if (!n) return "-"
  sortnum(a, n)
  return a[1] "-" a[n] " (median " a[int((n + 1) / 2)] ")"
}
/^== / { rc = $3; games++; if (rc != 0) failed++; next }
/^round / {
  n = split($0, part, " \\| ")
  round = $2 + 0
  for (i = 2; i <= n; i++) {
    k = split(part[i], w, " ")
    name = w[1]; for (j = 2; j <= k - 6; j++) name = name " " w[j]
    if (!(name in known)) { known[name] = 1; order[++empires] = name }
    areas = w[k - 5] + 0
    if (round == 10 && areas == 0) { dead10[name]++; deadGame[games] = 1 }
    vp[name] = w[k - 1] + 0
  }
  next
}
/ winner / {
  line = $0
  sub(/.* winner /, "", line)
  who = line; sub(/ with [0-9]+ victory points.*/, "", who)
  wins[who]++
  ended++
  s = line; sub(/.* with /, "", s); sub(/ victory.*/, "", s); top[ended] = s + 0
  s = line; sub(/.*\(lowest /, "", s); sub(/\).*/, "", s); low[ended] = s + 0
  s = line; sub(/.*standing /, "", s); sub(/ after.*/, "", s); st10 += s; if (s + 0 < empires) short10++
  s = line; sub(/.* and /, "", s); sub(/ at the end.*/, "", s); stEnd += s; if (s + 0 < empires) shortEnd++
  s = $0; sub(/.*seed [0-9]+, /, "", s); sub(/ rounds.*/, "", s); rounds[ended] = s + 0
  for (e = 1; e <= empires; e++) { sumVP[order[e]] += vp[order[e]] }
  next
}
END {
  printf "%s: %d games, %d played to the end, %d failed, %d s\n", scenario, games, ended, failed + 0, elapsed
  if (!ended) exit 1
  printf "%-12s %6s %7s %12s %16s\n", "empire", "wins", "share", "mean VP", "no land at 10"
  for (e = 1; e <= empires; e++) {
    name = order[e]
    printf "%-12s %6d %6.1f%% %12.0f %16d\n", name, wins[name], 100 * wins[name] / ended, sumVP[name] / ended, dead10[name]
  }
  printf "rounds: %s\n", spread(rounds, ended)
  printf "winner VP: %s\n", spread(top, ended)
  printf "last VP: %s\n", spread(low, ended)
  printf "standing after round 10: mean %.2f, fewer than %d in %d games (%.1f%%)\n", st10 / ended, empires, short10, 100 * short10 / ended
  printf "standing at the end: mean %.2f, fewer than %d in %d games (%.1f%%)\n", stEnd / ended, empires, shortEnd, 100 * shortEnd / ended
}'
