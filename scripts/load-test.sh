#!/usr/bin/env bash
# scripts/load-test.sh [RUNS]: runs the README's test command RUNS times (default 3), each on a
# fresh clone of this checkout's HEAD, while every core is kept busy by a spinning process,
# and prints how long each run took and whether it passed. The tests must not care how fast
# the machine is: a red run here is a test waiting on time instead of on its condition.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-3}
cores=$(nproc)
work=$(mktemp -d "${TMPDIR:-/tmp}/tesvo-load.XXXXXX")
load=()
stop_load() {
  ((${#load[@]})) && kill "${load[@]}" 2>/dev/null || true
  load=()
}
trap 'stop_load; rm -rf "$work"' EXIT

failed=0
for ((run = 1; run <= runs; run++)); do
  clone="$work/run$run"
  git clone -q --no-hardlinks "$root" "$clone"
  git -C "$clone" checkout -q "$(git -C "$root" rev-parse HEAD)"
  for ((i = 0; i < cores; i++)); do
    (while :; do :; done) &
    load+=($!)
  done
  started=$SECONDS
  status=0
  bash "$clone/scripts/test.sh" >"$work/run$run.log" 2>&1 || status=$?
  stop_load
  took=$((SECONDS - started))
  if ((status == 0)); then
    echo "load test: run $run of $runs passed in ${took} s with $cores busy cores"
  else
    failed=$((failed + 1))
    cp "$work/run$run.log" "$root/load-test-run$run.log"
    echo "load test: run $run of $runs FAILED (status $status) after ${took} s;" \
      "its output is in load-test-run$run.log"
  fi
  rm -rf "$clone"
done
((failed == 0))
