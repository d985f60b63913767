#!/bin/sh
# The planner's copy of a game plays on as the game itself does: a game is
# copied as one empire's computer turn starts and its rolls reseeded there;
# the planner, given the copy, the seed and Hard's own plan, plays the same
# game to its end and saves the very bytes the game saved.
# Usage: replay-test.sh AUTOPLAY PLANNER SCENARIO ROUND EMPIRE SEED
set -u
autoplay=$1 planner=$2 scenario=$3 round=$4 empire=$5 seed=$6
folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
"$autoplay" "$scenario" --seed 3 --rounds $((round + 2)) --level "$empire=Hard" --quiet --no-drawing \
    --fork "$round:$empire:$seed:$folder/turn" --save "$folder/game.TL" || exit 1
# The planner finds the map in its working folder, as the game starts it.
cd "$(dirname "$scenario")" || exit 1
"$planner" --replay 0 "$seed" --save "$folder/copy.TL" < "$folder/turn" > /dev/null || exit 1
if ! cmp "$folder/game.TL" "$folder/copy.TL"; then
    echo "the copy of round $round, empire $empire played on differently from the game"
    exit 1
fi
