#!/bin/sh
# A whole game with every empire the computer at its standard play, on the
# frozen scenarios beside this script, must save the very bytes it always
# did: any change to the standard player's choices or rolls shows here.
# Usage: pinned-game.sh AUTOPLAY SCENARIO SEED SHA256
set -u
autoplay=$1
scenario=$2
seed=$3
expected=$4
folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
"$autoplay" "$scenario" --seed "$seed" --quiet --save "$folder/game.TL" || exit 1
actual=$(sha256sum "$folder/game.TL" | cut -d' ' -f1)
if [ "$actual" != "$expected" ]; then
    echo "seed $seed of $scenario saved $actual, not the pinned $expected"
    exit 1
fi
