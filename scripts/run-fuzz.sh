#!/usr/bin/env bash
# Runs every fuzz target of a KELVARO_FUZZ build for a while, one after the other, and prints
# executions and coverage per target.
#
#   run-fuzz.sh BUILD_DIR SECONDS [TARGET...]     TARGET is a name such as "wav" or "cuesheet"
#
# Each target starts from its committed seeds (tests/fuzz/corpus/NAME) and the regression inputs
# (tests/fuzz/regressions); what it learns goes to BUILD_DIR/fuzz-corpus/NAME and is kept for the
# next run. A crash, leak, sanitizer report or an input taking over a second is written to
# BUILD_DIR/fuzz-findings/ and makes the script fail once all targets have run; the fixed input
# belongs in tests/fuzz/regressions/, where make test replays it through every target.
set -uo pipefail

BUILD=${1:?usage: run-fuzz.sh BUILD_DIR SECONDS [TARGET...]}
SECONDS_PER_TARGET=${2:?usage: run-fuzz.sh BUILD_DIR SECONDS [TARGET...]}
shift 2
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BIN_DIR=$BUILD/tests/fuzz
FINDINGS=$BUILD/fuzz-findings
mkdir -p "$FINDINGS"

if (($#)); then
    targets=("$@")
else
    targets=()
    for bin in "$BIN_DIR"/fuzz-*; do
        [ -f "$bin" ] && [ -x "$bin" ] && targets+=("${bin##*/fuzz-}")
    done
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$ROOT/tests/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

failed=()
printf '%-10s %12s %10s %8s %8s %6s  %s\n' target executions exec/s cov ft corpus result
for name in "${targets[@]}"; do
    bin=$BIN_DIR/fuzz-$name
    [ -x "$bin" ] || { echo "run-fuzz: no target $bin" >&2; failed+=("$name"); continue; }
    work=$BUILD/fuzz-corpus/$name
    seeds=$ROOT/tests/fuzz/corpus/$name
    mkdir -p "$work" "$seeds"
    log=$FINDINGS/$name.log
    "$bin" -max_total_time="$SECONDS_PER_TARGET" -timeout=1 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$FINDINGS/$name-" \
        "$work" "$seeds" "$ROOT/tests/fuzz/regressions" >"$log" 2>&1
    status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    last=$(grep -E '^#[0-9]+' "$log" | tail -1)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
    corpus=$(find "$work" -type f | wc -l)
    result=ok
    if ((status != 0)); then
        result="FAILED (see $log)"
        failed+=("$name")
    fi
    printf '%-10s %12s %10s %8s %8s %6s  %s\n' "$name" "${runs:-?}" "${speed:-?}" "${cov:-?}" "${ft:-?}" "$corpus" "$result"
done

if ((${#failed[@]})); then
    echo "run-fuzz: findings in: ${failed[*]}" >&2
    exit 1
fi
