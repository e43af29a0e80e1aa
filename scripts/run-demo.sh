#!/usr/bin/env bash
# Makes the demo collection in the build tree and shows it: in the Kelvaro window, scanned at
# start, when there is a display; as the command-line table otherwise.
set -euo pipefail

build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
demo="$build/demo"
settings="$build/demo-settings/Settings.ini"

bash "$root/tests/corpus/make-corpus.sh" demo "$demo"

if [ ! -f "$settings" ]; then
  mkdir -p "$(dirname "$settings")"
  printf '[Other]\r\nScanOnStart=1\r\n' > "$settings"
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/src/kelvaro" --settings "$settings" "$(cd "$demo" && pwd)"
fi
echo "No display: scanning the demo collection with kelvaro-cli instead." >&2
exec "$build/src/kelvaro-cli" scan --settings "$settings" "$demo"
