#!/usr/bin/env bash
# The desktop's session end: SIGTERM and SIGHUP close the running window as its close box
# does, so the settings it writes on closing are written and the program ends by itself.
# Usage: session-end-test.sh PROGRAM SHIPPED_INI
set -euo pipefail
program=$1
shipped=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
export QT_QPA_PLATFORM=offscreen

# Whether process PID catches signal NUMBER (its handlers are in place).
catches() {
  local mask
  mask=$(sed -n 's/^SigCgt:\s*//p' "/proc/$1/status" 2>/dev/null) || return 1
  [[ -n $mask ]] && (( (16#$mask >> ($2 - 1)) & 1 ))
}

for signal in TERM HUP; do
  folder="$work/$signal"
  mkdir -p "$folder"
  cp "$program" "$folder/tesvo"
  # selectDevice outside the list: device 0 is current, and only a close writes 0 back.
  sed -e 's/^port=.*/port=LPT2/' -e 's/^selectDevice=.*/selectDevice=99/' "$shipped" \
    >"$folder/tesvo.ini"
  # The limits only end a program that hangs: no busy machine comes near them.
  (cd "$folder" && exec timeout -s KILL 600 ./tesvo </dev/null >"$folder/out.txt" 2>&1) &
  runner=$!
  pid=""
  started=$SECONDS
  # Until the program has its handlers in place, or has ended without them.
  while kill -0 "$runner" 2>/dev/null && ((SECONDS - started < 300)); do
    pid=$(pgrep -P "$runner" -x tesvo || true)
    if [[ -n $pid ]] && catches "$pid" 15 && catches "$pid" 1; then break; fi
    pid=""
    sleep 0.05
  done
  if [[ -z $pid ]]; then
    echo "FAIL: SIG$signal: the program never caught the session-end signals" \
      "(waited $((SECONDS - started)) s)"
    cat "$folder/out.txt"
    failures=$((failures + 1)); kill -KILL "$runner" 2>/dev/null || true; continue
  fi
  kill -s "$signal" "$pid"
  status=0
  wait "$runner" || status=$?
  if ((status != 0)); then
    echo "FAIL: SIG$signal: the program ended with status $status"; cat "$folder/out.txt"
    failures=$((failures + 1))
  fi
  grep -qx 'selectDevice=0' "$folder/tesvo.ini" ||
    { echo "FAIL: SIG$signal: selectDevice not written on closing"; failures=$((failures + 1)); }
  grep -qx 'port=LPT2' "$folder/tesvo.ini" ||
    { echo "FAIL: SIG$signal: port not kept"; failures=$((failures + 1)); }
done

if ((failures)); then exit 1; fi
echo "session end: SIGTERM and SIGHUP close the window and write its settings"
