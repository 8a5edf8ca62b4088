#!/usr/bin/env bash
# WINEPREFIX=<prefix of scripts/wine-prefix.sh> cli-wine-test.sh PACKAGE_ZIP HOST_CLI WORK_DIR
# Unpacks the Windows package into a folder with a Japanese name and runs its tesvo-cli.exe
# under Wine on the simulator, for the first device of every family in the device list, on
# LPT1 and on COM1: write, verify, read, id and erase, the same commands as the Linux build's
# tesvo-cli gets beside it. The exit statuses, the output (without Windows' CR before LF), the
# HEX files read and the chips' memory files must be the same byte for byte.
set -uo pipefail
zip=$1
host_cli=$2
work=$3
root=$(cd "$(dirname "$0")/../../.." && pwd)

rm -rf "$work"
mkdir -p "$work"

program="$work/書き込み"
mkdir -p "$program" "$work/linux"
if ! unzip -q "$zip" -d "$work/unpacked"; then
  echo "cli-wine-test: $zip does not unpack"
  exit 1
fi
cp -r "$work/unpacked/tesvo/." "$program/"
cp "$host_cli" "$work/linux/tesvo-cli"
# Both in Japanese, whatever language the system and Wine have.
printf '\n[option]\nlanguage=ja\n' >>"$program/tesvo.ini"
cp "$program/tesvo.ini" "$work/linux/tesvo.ini"

windows_cli() { (cd "$1" && TESVO_WINE_SECONDS=300 bash "$root/scripts/wine-run.sh" "$program/tesvo-cli.exe" "${@:2}"); }
linux_cli() { (cd "$1" && timeout 300 "$work/linux/tesvo-cli" "${@:2}"); }

# A HEX file with the first 64 program words and 8 data bytes filled: record by record, the
# checksum being the two's complement of the byte sum.
hex_file() {
  awk -v dataBase="$1" 'function record(address, bytes, n,   sum, i, line) {
      line = sprintf(":%02X%04X00", n, address); sum = n + int(address / 256) + address % 256
      for (i = 0; i < n; i++) { line = line sprintf("%02X", bytes[i]); sum += bytes[i] }
      print line sprintf("%02X", (256 - sum % 256) % 256)
    }
    BEGIN {
      for (r = 0; r < 8; r++) {
        for (w = 0; w < 8; w++) { word = ((r * 8 + w) * 613 + 5) % 16384; b[2*w] = word % 256; b[2*w+1] = int(word / 256) }
        record(r * 16, b, 16)
      }
      for (k = 0; k < 8; k++) { d[2*k] = (k * 37 + 11) % 256; d[2*k+1] = 0 }
      record(dataBase * 2, d, 16)
      print ":00000001FF"
    }'
}

failed=0
check_same() {
  local what=$1 linux=$2 windows=$3
  if ! cmp -s "$linux" "$windows"; then
    echo "FAIL $what differs:"
    diff <(od -c "$linux" | head -20) <(od -c "$windows" | head -20) | head -20
    failed=1
  fi
}

# One family on one port, in folders of its own for each build.
run_family() {
  local part=$1 dataBase=$2 port=$3
  local name="${part}-${port}"
  local before=$failed
  for build in linux windows; do
    local dir="$work/$build-$name"
    mkdir -p "$dir"
    hex_file "$dataBase" >"$dir/書込.hex"
    # id names the part it finds; the others are told the part, since some rows have no ID.
    for command in "write 書込.hex --device $part" "verify 書込.hex --device $part" \
      "read 読出.hex --device $part" "id" "erase --device $part"; do
      # shellcheck disable=SC2086
      ${build}_cli "$dir" $command --sim "$part" --sim-file チップ.mem --port "$port" \
        >"$dir/out.txt" 2>"$dir/err.txt"
      echo "$command: $?" >>"$dir/statuses.txt"
      tr -d '\r' <"$dir/out.txt" >>"$dir/output.txt"
      tr -d '\r' <"$dir/err.txt" >>"$dir/output.txt"
      cp "$dir/チップ.mem" "$dir/memory-after-${command%% *}.mem" 2>/dev/null
    done
  done
  local linux="$work/linux-$name" windows="$work/windows-$name"
  check_same "$name exit statuses" "$linux/statuses.txt" "$windows/statuses.txt"
  check_same "$name output" "$linux/output.txt" "$windows/output.txt"
  check_same "$name HEX file read" "$linux/読出.hex" "$windows/読出.hex"
  for command in write verify read id erase; do
    check_same "$name memory file after $command" "$linux/memory-after-$command.mem" \
      "$windows/memory-after-$command.mem"
  done
  if ! grep -q "^write .*: 0$" "$windows/statuses.txt"; then
    echo "FAIL $name: the write did not succeed"; cat "$windows/output.txt"; failed=1
  fi
  if [ "$failed" -eq "$before" ]; then echo "ok   $name: $(tr '\n' ' ' <"$windows/statuses.txt")"; fi
}

# Both builds give the one version of the project.
linux_version=$(linux_cli "$work" --version 2>&1)
windows_version=$(windows_cli "$work" --version 2>&1 | tr -d '\r')
if [ "$windows_version" != "$linux_version" ] || [[ "$windows_version" != "tesvo-cli "* ]]; then
  echo "FAIL tesvo-cli.exe --version: '$windows_version', tesvo-cli --version: '$linux_version'"
  failed=1
else
  echo "ok   --version: $windows_version"
fi

# The first device of each family, with its data EEPROM's word address.
families=$(cd "$work/linux" && ./tesvo-cli devices | awk '
  { name = $2; type = ""; for (i = 3; i <= NF; i++) if ($i ~ /^devType=/) type = substr($i, 9)
    if (type != "" && !(type in seen)) { seen[type] = 1; print name } }')
if [ -z "$families" ]; then
  echo "cli-wine-test: the device list is empty"
  exit 1
fi
for part in $families; do
  dataBase=$(awk -v want="$part" -F= '
    /^\[device/ { section = 1; name = ""; base = "" }
    $1 == "devName" { name = $2 } $1 == "dataBase" { base = $2 }
    name == want && base != "" { print base; exit }' "$work/linux/tesvo.ini" | tr -d '\r')
  for port in LPT1 COM1; do
    run_family "$part" "$((dataBase))" "$port"
  done
done

# The unpacked package as it is, the way a user starts it.
echo "== the unpacked package: write and verify on the simulator"
hex_file 8448 >"$program/file.hex"
if ! windows_cli "$program" write file.hex --sim 16F877A --port LPT1 >"$work/package.txt" 2>&1; then
  echo "FAIL tesvo-cli.exe write file.hex --sim 16F877A --port LPT1 in the unpacked package:"
  cat "$work/package.txt"
  failed=1
fi
exit $failed
