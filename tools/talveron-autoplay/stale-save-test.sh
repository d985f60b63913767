#!/bin/sh
# A game whose saves all fail keeps an older save: the autoplay must say the
# game stopped, not that it ended. The save file is made read-only after a
# one-round game; as root, which read-only files do not stop, both games run
# as "nobody". Usage: stale-save-test.sh AUTOPLAY SCENARIO
set -u
autoplay=$1
scenario=$2
folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
chmod 777 "$folder"
as_user() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
    else
        "$@"
    fi
}
# The games read the scenario from the folder too: "nobody" may not reach
# the checkout (a clone in a private folder).
cp "$scenario" "$(dirname "$scenario")/talveron.amf" "$folder/" || exit 1
scenario=$folder/$(basename "$scenario")
chmod 644 "$folder"/*
cd "$folder" || exit 1
first=$(as_user "$autoplay" "$scenario" --rounds 1 --quiet --save "$folder/game.TL") || {
    echo "the one-round game did not end"
    exit 1
}
# The game may run a round or two past its end, as the rolls decide.
saved=$(echo "$first" | sed -n 's/.*seed [0-9]*, \([0-9]*\) rounds.*/\1/p')
chmod 444 "$folder/game.TL"
output=$(as_user "$autoplay" "$scenario" --rounds 3 --quiet --save "$folder/game.TL")
status=$?
echo "$output"
if [ "$status" -ne 1 ] || ! echo "$output" | grep -q "the last save holds round $saved, not the last round"; then
    echo "expected exit status 1 and the stale save named, got $status"
    exit 1
fi
