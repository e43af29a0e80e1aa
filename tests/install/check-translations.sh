#!/usr/bin/env bash
# Every text of the sources has an English translation: lupdate run over the sources into a copy
# of the committed .ts must leave no entry unfinished (a new or changed text arrives unfinished).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
copy=$(mktemp --suffix=.ts)
trap 'rm -f "$copy"' EXIT
cp "$root/translations/kelvaro_en.ts" "$copy"
bash "$root/scripts/update-translations.sh" "$copy"
unfinished=$(/usr/bin/python3 - "$copy" <<'PY'
import sys, xml.etree.ElementTree as ET
for message in ET.parse(sys.argv[1]).getroot().iter('message'):
    if message.find('translation').get('type') == 'unfinished':
        print('  ' + (message.find('source').text or '').replace('\n', '\\n'))
PY
)
if [ -n "$unfinished" ]; then
  echo "check-translations: texts without an English translation (run scripts/update-translations.sh):" >&2
  echo "$unfinished" >&2
  exit 1
fi
if ! cmp -s "$copy" "$root/translations/kelvaro_en.ts"; then
  echo "check-translations: translations/kelvaro_en.ts is out of date; run scripts/update-translations.sh" >&2
  diff "$root/translations/kelvaro_en.ts" "$copy" | head -20 >&2
  exit 1
fi
echo "check-translations: every text is translated"
