#!/bin/sh
# Names are printed as the game shows them, decoded from Windows-1252:
# "England" with bytes 0xC9 and 0x80 prints "Éngl€nd" (0x80 is no Latin-1
# letter), and the court "London" with 0xF6 prints "Löndon".
# Usage: names-test.sh TALVERON_CHECK SCENARIO
set -u
folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
cp "$2" "$folder/names.SCN" || exit 1
patch() {  # offset octal-byte
    printf "\\$2" | dd of="$folder/names.SCN" bs=1 seek="$1" conv=notrunc status=none
}
# Empire 1's ShortName starts at 4 + 86 * 117 + 322 + 1; area 5's Name at 4 + 5 * 117 + 24.
patch 10389 311
patch 10393 200
patch 614 366
output=$("$1" "$folder/names.SCN")
echo "$output"
echo "$output" | grep -q "Éngl€nd (court 5 Löndon)"
