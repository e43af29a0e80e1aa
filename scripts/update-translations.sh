#!/usr/bin/env bash
# Brings translations/kelvaro_en.ts up to date with every tr() text and .ui caption of the sources.
# New texts arrive unfinished: translate them in Qt Linguist (or by hand in the .ts) and commit.
#   update-translations.sh [TS_FILE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ts=${1:-$root/translations/kelvaro_en.ts}
/usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete -source-language ru_RU -target-language en \
  "$root/src" -ts "$ts"
