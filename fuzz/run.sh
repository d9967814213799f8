#!/usr/bin/env bash
# Runs each fuzz target for SECONDS (60 unless told) on a copy of its seed corpus in the
# build tree, so that what the fuzzer adds never lands in the repository. Stops with a
# non-zero status at the first crash, time-out, leak or broken check; the input that did it
# is left in the build tree as crash-*, timeout-*, leak-* or oom-*.
# Usage: fuzz/run.sh [SECONDS] [BUILD-DIR]    (build first: cmake --workflow --preset fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=${2:-build/fuzz}

for target in run_program key_decoder; do
  work="$build/fuzz/$target"
  mkdir -p "$work/corpus"
  cp fuzz/corpus/"$target"/* "$work/corpus/"
  echo "== fuzz_$target for ${seconds}s"
  status=0
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" >"$work/last.log" 2>&1 ||
    status=$?
  grep -E '^(#[0-9]+[[:space:]]+DONE|stat::(number_of_executed_units|peak_rss_mb))' "$work/last.log" || true
  if ((status != 0)); then
    echo "fuzz_$target failed with status $status; the log is $work/last.log" >&2
    tail -n 40 "$work/last.log" >&2
    exit "$status"
  fi
done
