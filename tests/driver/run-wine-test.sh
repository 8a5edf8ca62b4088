#!/usr/bin/env bash
# run-wine-test.sh WINDOWS_BUILD_DIR WORK_DIR
# Runs driver-loader-wine-test with the real iogate.sys in a fresh 32-bit Wine prefix made by
# scripts/wine-prefix.sh: from the program folder, from a folder without iogate.sys, and from
# a folder too deep for the image path. Wine hosts kernel drivers in a user-mode process and stubs the I/O-map
# routines: this checks the installation path and the driver's entry, create and unload
# routines, not the port grant itself.
set -uo pipefail
windows=$1
work=$2

if ! command -v wine >/dev/null 2>&1; then
  echo "iogate_wine: skipped: wine is not installed on this system"
  exit 0
fi
for file in iogate.sys driver-loader-wine-test.exe; do
  if [ ! -f "$windows/$file" ]; then
    echo "iogate_wine: $windows/$file is missing; build the tesvo_windows target first"
    exit 1
  fi
done

root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX=$work/prefix
rm -rf "$work"
mkdir -p "$work/app" "$work/bare"

stop_prefix() {
  timeout 60 wineserver -k >/dev/null 2>&1
  timeout 60 wineserver -w >/dev/null 2>&1
}
trap stop_prefix EXIT

echo "== creating the prefix"
if ! bash "$root/scripts/wine-prefix.sh" "$WINEPREFIX"; then
  echo "iogate_wine: the prefix $WINEPREFIX could not be made"
  exit 1
fi

cp "$windows/iogate.sys" "$windows/driver-loader-wine-test.exe" "$work/app/"
cp "$windows/driver-loader-wine-test.exe" "$work/bare/"

# A folder whose Windows path (Z: and the backslashed Unix path) takes 252 bytes with its
# final backslash: the program t.exe fits in 260 bytes, the image path does not.
deep=$work/deep
while [ $(( ${#deep} + 3 )) -lt 252 ]; do
  room=$(( 252 - 3 - ${#deep} - 1 ))
  [ "$room" -gt 200 ] && room=200
  deep=$deep/$(printf 'd%.0s' $(seq 1 "$room"))
done
mkdir -p "$deep"
cp "$windows/driver-loader-wine-test.exe" "$deep/t.exe"

failed=0
run() {
  echo "== $1"
  shift
  TESVO_WINE_SECONDS=300 bash "$root/scripts/wine-run.sh" "$@"
  local rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "iogate_wine: '$*' ended with status $rc"
    failed=1
  fi
}
run "program folder with iogate.sys" "$work/app/driver-loader-wine-test.exe"
run "program folder without iogate.sys" "$work/bare/driver-loader-wine-test.exe" missing
run "program folder too deep" "$deep/t.exe" deep
exit $failed
