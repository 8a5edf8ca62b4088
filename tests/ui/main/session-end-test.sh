#!/usr/bin/env bash
# The desktop's session end: SIGTERM and SIGHUP close the running window as its close box
# does, so the settings it writes on closing are written and the program ends by itself. A
# start-up message box that is up (tesvo.ini without device rows, or not a file at all) is
# closed as well, so the program ends then too.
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

# Starts the program in FOLDER, sends it SIGNAL once it catches the session-end signals, and
# waits for it to end by itself; a program that does not is stopped after a minute. Gives the
# exit status, or nothing when the handlers never came.
run_and_signal() {
  local folder=$1 signal=$2 runner pid="" status=0
  (cd "$folder" && exec timeout -s KILL 60 ./tesvo </dev/null >"$folder/out.txt" 2>&1) &
  runner=$!
  for _ in $(seq 1 400); do
    pid=$(pgrep -P "$runner" -x tesvo || true)
    if [[ -n $pid ]] && catches "$pid" 15 && catches "$pid" 1; then break; fi
    pid=""
    sleep 0.05
  done
  if [[ -z $pid ]]; then
    kill -KILL "$runner" 2>/dev/null || true
    wait "$runner" 2>/dev/null || true
    return 0
  fi
  kill -s "$signal" "$pid"
  wait "$runner" || status=$?
  echo "$status"
}

for signal in TERM HUP; do
  folder="$work/$signal"
  mkdir -p "$folder"
  cp "$program" "$folder/tesvo"
  # selectDevice outside the list: device 0 is current, and only a close writes 0 back.
  sed -e 's/^port=.*/port=LPT2/' -e 's/^selectDevice=.*/selectDevice=99/' "$shipped" \
    >"$folder/tesvo.ini"
  status=$(run_and_signal "$folder" "$signal")
  if [[ -z $status ]]; then
    echo "FAIL: SIG$signal: the program never caught the session-end signals"
    failures=$((failures + 1)); continue
  fi
  if ((status != 0)); then
    echo "FAIL: SIG$signal: the program ended with status $status"; cat "$folder/out.txt"
    failures=$((failures + 1))
  fi
  grep -qx 'selectDevice=0' "$folder/tesvo.ini" ||
    { echo "FAIL: SIG$signal: selectDevice not written on closing"; failures=$((failures + 1)); }
  grep -qx 'port=LPT2' "$folder/tesvo.ini" ||
    { echo "FAIL: SIG$signal: port not kept"; failures=$((failures + 1)); }

  # The start-up's message boxes: over the main window when tesvo.ini has no device rows,
  # before any window when tesvo.ini is a folder. Only the signal can end these runs: no one
  # answers the box.
  for startup in "no device rows" "a folder"; do
    folder="$work/$signal-${startup// /-}"
    mkdir -p "$folder"
    cp "$program" "$folder/tesvo"
    if [[ $startup == "a folder" ]]; then
      mkdir "$folder/tesvo.ini"
    else
      printf '[setting]\nport=LPT2\n' >"$folder/tesvo.ini"
    fi
    status=$(run_and_signal "$folder" "$signal")
    if [[ -z $status ]]; then
      echo "FAIL: SIG$signal, $startup: the program never caught the session-end signals"
      failures=$((failures + 1))
    elif ((status != 0)); then
      echo "FAIL: SIG$signal, $startup: the start-up box kept the program (status $status)"
      cat "$folder/out.txt"
      failures=$((failures + 1))
    fi
  done
done

if ((failures)); then exit 1; fi
echo "session end: SIGTERM and SIGHUP close the window and write its settings, and close the start-up boxes"
