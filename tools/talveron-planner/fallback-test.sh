#!/bin/sh
# An Expert whose planner fails plays as Hard: a planner that is missing,
# fails, answers nonsense or no plan there is, or is too late, leaves the
# same game as Hard's on the same seed, save for the byte that keeps the
# empire's level.
# Usage: fallback-test.sh AUTOPLAY SCENARIO
set -u
autoplay=$1 scenario=$2
folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
printf '#!/bin/sh\necho "plan 99"\n' > "$folder/no-such-plan"
printf '#!/bin/sh\necho "the best plan"\n' > "$folder/nonsense"
printf '#!/bin/sh\nsleep 10\necho "plan 1"\n' > "$folder/late"
chmod +x "$folder/no-such-plan" "$folder/nonsense" "$folder/late"
# Empire 3's level is the first byte of its record: header, 86 areas, 3 records before it.
level_byte=$((4 + 86 * 117 + 3 * 322 + 1))
"$autoplay" "$scenario" --seed 4 --rounds 1 --level 3=Hard --quiet --no-drawing --save "$folder/hard.TL" || exit 1
status=0
for planner in "$folder/missing" /bin/false "$folder/no-such-plan" "$folder/nonsense" "$folder/late"; do
    TALVERON_PLANNER=$planner "$autoplay" "$scenario" --seed 4 --rounds 1 --level 3=Expert --quiet --no-drawing \
        --save "$folder/expert.TL" 2>/dev/null || { echo "$planner: the game stopped"; status=1; continue; }
    differing=$(cmp -l "$folder/hard.TL" "$folder/expert.TL" | awk '{print $1}' | tr '\n' ' ')
    if [ "$differing" != "$level_byte " ]; then
        echo "$planner: the Expert's game differs from Hard's at bytes $differing(only $level_byte expected)"
        status=1
    fi
done
exit $status
