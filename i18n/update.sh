#!/bin/sh
# Gathers every marked text of src/ into the translation files (new texts
# come in unfinished, texts gone from the code are dropped), then lists what
# is left to translate. Usage: i18n/update.sh [ts files...]; default: all.
set -e
cd "$(dirname "$0")/.."
LUPDATE=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
[ $# -gt 0 ] || set -- i18n/talveron_*.ts
# Its notes on classes without Q_OBJECT do not matter: every text is in the context Tx.
"$LUPDATE" -silent -locations none -no-obsolete -tr-function-alias QT_TR_NOOP+=N src -ts "$@" 2>&1 |
    grep -v "lacks Q_OBJECT macro\|Qualifying with unknown namespace" || true
exec i18n/check.sh "$@"
