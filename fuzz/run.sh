#!/usr/bin/env bash
# Runs both fuzz targets side by side for SECONDS (60 unless told), each on a copy of its
# seed corpus in the build tree, so that what the fuzzer adds never lands in the
# repository. A target stops at its first crash, time-out, leak or broken check, and the
# script then ends with a non-zero status once the other is done too; the input that did it
# is left in the build tree as crash-*, timeout-*, leak-* or oom-*.
# Usage: fuzz/run.sh [SECONDS] [BUILD-DIR]    (build first: cmake --workflow --preset fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=${2:-build/fuzz}

targets=(run_program key_decoder)

# One target's run, its whole log in last.log beside its corpus.
fuzz() {
  local work="$build/fuzz/$1"
  mkdir -p "$work/corpus"
  cp fuzz/corpus/"$1"/* "$work/corpus/"
  "$build/fuzz/fuzz_$1" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" >"$work/last.log" 2>&1
}

# The targets side by side, each on a core of its own; then each one's outcome in turn.
pids=()
for target in "${targets[@]}"; do
  fuzz "$target" &
  pids+=($!)
done
echo "== ${targets[*]/#/fuzz_} side by side for ${seconds}s"
failed=0
for i in "${!targets[@]}"; do
  target=${targets[i]}
  work="$build/fuzz/$target"
  status=0
  wait "${pids[i]}" || status=$?
  echo "== fuzz_$target"
  grep -E '^(#[0-9]+[[:space:]]+DONE|stat::(number_of_executed_units|peak_rss_mb))' "$work/last.log" || true
  if ((status != 0)); then
    echo "fuzz_$target failed with status $status; the log is $work/last.log" >&2
    tail -n 40 "$work/last.log" >&2
    failed=$status
  fi
done
exit "$failed"
