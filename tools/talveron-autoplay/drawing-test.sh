#!/bin/sh
# Skipping the drawing changes no rule: the same seed, played with the
# windows drawn and without, saves the same bytes, by the computer alone and
# with a random person pressing through the windows.
# Usage: drawing-test.sh AUTOPLAY SCENARIO ROUNDS [AUTOPLAY OPTIONS...]
set -u
autoplay=$1
scenario=$2
rounds=$3
shift 3
folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
"$autoplay" "$scenario" --rounds "$rounds" --quiet --save "$folder/drawn.TL" "$@" || exit 1
"$autoplay" "$scenario" --rounds "$rounds" --quiet --save "$folder/undrawn.TL" --no-drawing "$@" || exit 1
if ! cmp "$folder/drawn.TL" "$folder/undrawn.TL"; then
    echo "the game without drawing saved other bytes than the game drawn"
    exit 1
fi
