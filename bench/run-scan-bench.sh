#!/usr/bin/env bash
# Scan benchmark: collections of many albums made from the demo collection by hard links (so they
# cost no disk), each scanned by kelvaro-cli, by a small TagLib scanner and by the floor (open,
# 4 KiB head, 4 KiB tail, close) over the same walk, with a warm page cache. Then the system calls
# per audio file and the directory listings per album folder of one kelvaro-cli scan.
#   bench/run-scan-bench.sh BUILD_DIR [COPIES...]      (default: 200 2000)
# BENCH_RUNS (default 5) rounds of the three runs each collection; the median run of each counts.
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

# Each program is timed the same way, as a whole run from outside: from its start to its exit,
# under /usr/bin/time for its processor time and peak memory, with the shell's own clock (no
# process started for the clock inside the interval). The three take turns, round after round, so
# that whatever else the machine does falls on all of them alike; one run of each is printed, its
# median by wall time. The two baselines also print the time of their walk alone, measured inside
# the program.
runs=${BENCH_RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Appends "seconds cpu kilobytes output-file" of one run of the program to $work/NAME.
run_once() {
  local name=$1 start end output
  shift
  output=$(mktemp -p "$work")
  start=$EPOCHREALTIME
  /usr/bin/time -f '%M %U %S' -o "$work/stats" "$@" >"$output"
  end=$EPOCHREALTIME
  read -r kb user system < <(tail -1 "$work/stats")
  awk -v s="$start" -v e="$end" -v u="$user" -v y="$system" -v kb="$kb" -v o="$output" \
    'BEGIN { printf "%.4f %.2f %d %s\n", e - s, u + y, kb, o }' >>"$work/$name"
}

# Prints the median run of the program and sets seconds[NAME] to its wall time.
declare -A seconds
report() {
  local name=$1 files=$2 t cpu kb output
  read -r t cpu kb output < <(sort -n "$work/$name" | awk '{ line[NR] = $0 } END { print line[int((NR + 1) / 2)] }')
  seconds[$name]=$t
  sed 's/^/    inside: /' "$output"
  awk -v name="$name" -v f="$files" -v t="$t" -v cpu="$cpu" -v kb="$kb" -v runs="$runs" 'BEGIN {
    printf "%-18s %7d files  %7.3f s  %9.0f files/s  %.1f us/file  cpu %.2f s  peak %.0f MB  (median of %d)\n",
      name, f, t, (t > 0 ? f / t : 0), t * 1e6 / f, cpu, kb / 1024, runs }'
  rm -f "$work/$name"
}

for copies in "${sizes[@]}"; do
  collection=$(collection_of "$copies")
  files=$(find "$collection" -type f \( -iname '*.mp3' -o -iname '*.ogg' -o -iname '*.flac' -o -iname '*.wv' \
    -o -iname '*.mpc' -o -iname '*.ape' -o -iname '*.wav' -o -iname '*.wma' \) -not -path '*/RECYCLER/*' | wc -l)
  echo
  echo "collection: $copies copies of the demo collection, $files audio files"
  # Warm the page cache once so every run reads from memory.
  "$build/bench/kelvaro-bench-baseline" "$collection" >/dev/null
  taglib=()
  if [ -x "$build/bench/kelvaro-bench-taglib" ]; then
    taglib=("$build/bench/kelvaro-bench-taglib" "$collection")
  else
    echo "taglib             (not built: libtag1-dev missing)"
  fi
  for ((round = 0; round < runs; round++)); do
    run_once floor "$build/bench/kelvaro-bench-baseline" "$collection"
    [ ${#taglib[@]} -eq 0 ] || run_once taglib "${taglib[@]}"
    run_once "kelvaro-cli scan" "$cli" scan --format json --output /dev/null "$collection"
  done
  report floor "$files"
  [ ${#taglib[@]} -eq 0 ] || report taglib "$files"
  report "kelvaro-cli scan" "$files"
  awk -v floor="${seconds[floor]}" -v taglib="${seconds[taglib]:-0}" -v scan="${seconds[kelvaro-cli scan]}" 'BEGIN {
    printf "kelvaro-cli scan:  %.2fx faster than taglib, %.2fx the floor\n", (taglib > 0 ? taglib / scan : 0), scan / floor }'
done

if command -v strace >/dev/null; then
  trace=$(mktemp)
  echo
  echo "system calls of kelvaro-cli scan --jobs 1 over the demo collection:"
  strace -f -qq -o "$trace" "$cli" scan --jobs 1 --format json --output /dev/null "$demo"
  /usr/bin/python3 "$root/bench/count-syscalls.py" "$trace"
  rm -f "$trace"
fi
