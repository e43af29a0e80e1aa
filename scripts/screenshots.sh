#!/usr/bin/env bash
# Remakes the README's screenshots (docs/screenshots/*.png): builds the demo collection and shows
# it in the program's windows on the offscreen platform, so no display is needed.
#   screenshots.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target kelvaro-screenshots >/dev/null
bash "$root/tests/corpus/make-corpus.sh" demo "$build/demo"
QT_QPA_PLATFORM=offscreen "$build/tools/kelvaro-screenshots" "$build/demo" "$root/docs/screenshots"
