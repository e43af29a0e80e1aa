#!/usr/bin/env bash
# Scan benchmark: a collection of many albums made from the demo collection by hard links
# (so it costs no disk), scanned by kelvaro-cli, beside the head-and-tail baseline.
#   bench/run-scan-bench.sh BUILD_DIR [COPIES]
set -euo pipefail

build=${1:-build}
copies=${2:-200}
root=$(cd "$(dirname "$0")/.." && pwd)
demo="$build/demo"
collection="$build/bench-collection-$copies"

bash "$root/tests/corpus/make-corpus.sh" demo "$demo"
if [ ! -f "$collection/.complete" ]; then
  rm -rf "$collection"
  mkdir -p "$collection"
  for i in $(seq -w 1 "$copies"); do
    cp -al "$demo" "$collection/Shelf $i"
  done
  touch "$collection/.complete"
fi

files=$(find "$collection" -type f \( -iname '*.mp3' -o -iname '*.ogg' -o -iname '*.flac' -o -iname '*.wv' \
  -o -iname '*.mpc' -o -iname '*.ape' -o -iname '*.wav' -o -iname '*.wma' \) -not -path '*/RECYCLER/*' | wc -l)
echo "collection: $copies copies of the demo collection, $files audio files"

# Warm the page cache once so both runs read from memory.
"$build/bench/kelvaro-bench-baseline" "$collection" >/dev/null
"$build/bench/kelvaro-bench-baseline" "$collection"

start=$(date +%s.%N)
"$build/src/kelvaro-cli" scan --format json --output /dev/null "$collection"
end=$(date +%s.%N)
awk -v f="$files" -v s="$start" -v e="$end" 'BEGIN { t = e - s; printf "kelvaro-cli scan: %d files, %.2f s, %.0f files/s\n", f, t, (t > 0 ? f / t : 0) }'
