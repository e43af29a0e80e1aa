#!/usr/bin/env bash
# Scan benchmark: collections of many albums made from the demo collection by hard links (so they
# cost no disk), each scanned in one run by kelvaro-cli, by a small TagLib scanner and by the floor
# (open, 4 KiB head, 4 KiB tail, close) over the same walk, with a warm page cache. Then the system
# calls per audio file and the directory listings per album folder of one kelvaro-cli scan.
#   bench/run-scan-bench.sh BUILD_DIR [COPIES...]      (default: 200 2000)
set -euo pipefail

build=${1:-build}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(200 2000)
root=$(cd "$(dirname "$0")/.." && pwd)
demo="$build/demo"
cli="$build/src/kelvaro-cli"

bash "$root/tests/corpus/make-corpus.sh" demo "$demo"
echo "machine: $(nproc) online processors; kelvaro-cli uses all of them"

collection_of() {
  local copies=$1 collection="$build/bench-collection-$1"
  if [ ! -f "$collection/.complete" ]; then
    rm -rf "$collection"
    mkdir -p "$collection"
    for i in $(seq -w 1 "$copies"); do
      cp -al "$demo" "$collection/Shelf $i"
    done
    touch "$collection/.complete"
  fi
  echo "$collection"
}

for copies in "${sizes[@]}"; do
  collection=$(collection_of "$copies")
  files=$(find "$collection" -type f \( -iname '*.mp3' -o -iname '*.ogg' -o -iname '*.flac' -o -iname '*.wv' \
    -o -iname '*.mpc' -o -iname '*.ape' -o -iname '*.wav' -o -iname '*.wma' \) -not -path '*/RECYCLER/*' | wc -l)
  echo
  echo "collection: $copies copies of the demo collection, $files audio files"
  # Warm the page cache once so every run reads from memory.
  "$build/bench/kelvaro-bench-baseline" "$collection" >/dev/null
  "$build/bench/kelvaro-bench-baseline" "$collection"
  if [ -x "$build/bench/kelvaro-bench-taglib" ]; then
    "$build/bench/kelvaro-bench-taglib" "$collection"
  else
    echo "taglib             (not built: libtag1-dev missing)"
  fi
  stats=$(mktemp)
  start=$(date +%s.%N)
  /usr/bin/time -f '%M' -o "$stats" "$cli" scan --format json --output /dev/null "$collection"
  end=$(date +%s.%N)
  awk -v f="$files" -v s="$start" -v e="$end" -v kb="$(tail -1 "$stats")" 'BEGIN {
    t = e - s; printf "%-18s %7d files  %7.2f s  %9.0f files/s  %.1f us/file  peak %.0f MB\n",
      "kelvaro-cli scan", f, t, (t > 0 ? f / t : 0), t * 1e6 / f, kb / 1024 }'
  rm -f "$stats"
done

if command -v strace >/dev/null; then
  trace=$(mktemp)
  echo
  echo "system calls of kelvaro-cli scan --jobs 1 over the demo collection:"
  strace -f -qq -o "$trace" "$cli" scan --jobs 1 --format json --output /dev/null "$demo"
  /usr/bin/python3 "$root/bench/count-syscalls.py" "$trace"
  rm -f "$trace"
fi
