#!/bin/sh
# Lists the unfinished entries of translation files; exit 1 when there are any.
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- i18n/talveron_*.ts
status=0
for ts in "$@"; do
    count=$(grep -c 'type="unfinished"' "$ts")
    if [ "$count" -gt 0 ]; then
        echo "$ts: $count unfinished:"
        grep -B2 'type="unfinished"' "$ts" | sed -n 's/.*<source>\(.*\)<\/source>.*/    \1/p'
        status=1
    else
        echo "$ts: complete"
    fi
done
exit $status
