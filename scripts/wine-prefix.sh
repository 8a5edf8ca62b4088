#!/usr/bin/env bash
# scripts/wine-prefix.sh PREFIX: makes PREFIX a fresh 32-bit Wine prefix that is safe to test in.
#
# A fresh prefix links COM1 to /dev/ttyS0, which on the build machines is the system console.
# Here COM1 to COM4 and LPT1 to LPT3 lead to /dev/null (Wine's port settings, which its mount
# manager reads at every start, and the dosdevices links themselves), so that a program that
# claims a port opens nothing real, and the crash dialog is off, so that an
# unhandled exception ends the program instead of waiting for someone to click. The dialogs'
# faces ＭＳ ゴシック and ＭＳ Ｐゴシック are not installed: Wine is told to draw them with the IPA
# Gothic faces, without which Japanese shows as boxes; so is MS UI Gothic, the face Wine's own
# caption font falls back on for Japanese. No window manager runs beside Xvfb, and Wine waits
# two seconds for one on every window it would let a manager handle: it draws its windows
# itself (Managed=N). Every Wine
# command runs under a time limit. Programs are run in the prefix with scripts/wine-run.sh.
set -euo pipefail
prefix=${1:?usage: wine-prefix.sh PREFIX}
case $prefix in /*) ;; *) prefix=$PWD/$prefix ;; esac

if ! command -v wine >/dev/null 2>&1; then
  echo "wine-prefix: wine is not installed" >&2
  exit 1
fi

export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all
# No Mono or Gecko installer: nothing here needs them, and they would be fetched.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine keeps per-user state under HOME; a bare CI environment may have none.
export HOME=${HOME:-$prefix}

timeout 60 wineserver -k >/dev/null 2>&1 || true
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"

# The port settings go into the registry before the first boot, so that even the boot's own
# mount manager links the ports to /dev/null. A prefix folder that exists already gets no
# drive links from Wine, so they are made here as Wine makes them: C: and Z: (the root).
mkdir -p "$prefix/dosdevices" "$prefix/drive_c"
ln -s ../drive_c "$prefix/dosdevices/c:"
ln -s / "$prefix/dosdevices/z:"
mkdir "$prefix/dosdevices/com256" "$prefix/dosdevices/lpt256"
# Wine's mount manager gives every serial or parallel device it finds (/dev/ttyS0 among them)
# the first port number that no setting holds. Settings can hold the numbers 1 to 255, and
# they all lead to /dev/null; the last number, 256, which no setting can hold, is a folder in
# dosdevices, where the mount manager cannot make its link.
{
  cat <<'REG'
WINE REGISTRY Version 2
;; All keys relative to \\Machine

#arch=win32

[Software\\Wine\\Ports] 1700000000
REG
  for n in $(seq 1 255); do
    printf '"COM%d"="/dev/null"\n"LPT%d"="/dev/null"\n' "$n" "$n"
  done
} >"$prefix/system.reg"
cat >"$prefix/user.reg" <<'REG'
WINE REGISTRY Version 2
;; All keys relative to \\User\\S-1-5-21-0-0-0-1000

#arch=win32

[Software\\Wine\\WineDbg] 1700000000
"ShowCrashNotification"=dword:00000000

[Software\\Wine\\Fonts\\Replacements] 1700000000
"\xff2d\xff33 \x30b4\x30b7\x30c3\x30af"="IPAGothic"
"\xff2d\xff33 \xff30\x30b4\x30b7\x30c3\x30af"="IPAPGothic"
"MS UI Gothic"="IPAPGothic"

[Software\\Wine\\X11 Driver] 1700000000
"Managed"="N"
REG
link_ports() {
  for port in com1 com2 com3 com4 lpt1 lpt2 lpt3; do
    ln -sfn /dev/null "$prefix/dosdevices/$port"
  done
}
link_ports

if ! timeout 300 wineboot -i >/dev/null 2>&1; then
  echo "wine-prefix: wineboot could not create $prefix" >&2
  exit 1
fi
timeout 120 wineserver -w || true

# Check what the boot left, rather than trust it: the ports the programs use, and every other
# port the boot may have linked.
link_ports
extra=$(cd "$prefix/dosdevices" && ls -d com* lpt* 2>/dev/null | grep -vx 'com256\|lpt256' || true)
for port in com1 com2 com3 com4 lpt1 lpt2 lpt3 $extra; do
  target=$(readlink "$prefix/dosdevices/$port")
  if [ "$target" != /dev/null ]; then
    echo "wine-prefix: $port leads to $target, not /dev/null" >&2
    exit 1
  fi
done
for want in '"COM1"="/dev/null"' '"COM4"="/dev/null"' '"COM255"="/dev/null"' '"LPT1"="/dev/null"'; do
  if ! grep -qF "$want" "$prefix/system.reg"; then
    echo "wine-prefix: the port setting $want did not survive the boot" >&2
    exit 1
  fi
done
if ! grep -qF '"ShowCrashNotification"=dword:00000000' "$prefix/user.reg"; then
  echo "wine-prefix: the crash dialog setting did not survive the boot" >&2
  exit 1
fi
for want in '"\xff2d\xff33 \x30b4\x30b7\x30c3\x30af"="IPAGothic"' \
  '"\xff2d\xff33 \xff30\x30b4\x30b7\x30c3\x30af"="IPAPGothic"' '"Managed"="N"'; do
  if ! grep -qF "$want" "$prefix/user.reg"; then
    echo "wine-prefix: the display setting $want did not survive the boot" >&2
    exit 1
  fi
done
for port in com256 lpt256; do
  if [ -L "$prefix/dosdevices/$port" ] || [ ! -d "$prefix/dosdevices/$port" ]; then
    echo "wine-prefix: $port is no longer the folder that keeps it from a device" >&2
    exit 1
  fi
done
echo "wine-prefix: $prefix ready"
