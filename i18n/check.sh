#!/bin/sh
# Lists the unfinished entries of translation files; exit 1 when there are any.
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- i18n/talveron_*.ts
status=0
for ts in "$@"; do
    count=$(grep -c 'type="unfinished"' "$ts")
    if [ "$count" -gt 0 ]; then
        echo "$ts: $count unfinished:"
        awk '/<source>/ { text = ""; open = 1 }
             open { text = text (text == "" ? "" : "\\n") $0 }
             /<\/source>/ { open = 0; sub(/^ *<source>/, "", text); sub(/<\/source>.*/, "", text) }
             /type="unfinished"/ { print "    " text }' "$ts"
        status=1
    else
        echo "$ts: complete"
    fi
done
exit $status
