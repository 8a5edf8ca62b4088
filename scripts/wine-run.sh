#!/usr/bin/env bash
# scripts/wine-run.sh PROGRAM [ARGS...]: runs a Windows program under Wine in the prefix that
# scripts/wine-prefix.sh made at $WINEPREFIX, within $TESVO_WINE_SECONDS (default 600), and
# ends with the program's exit status. It is the cross build's test emulator.
set -uo pipefail
: "${WINEPREFIX:?WINEPREFIX must name a prefix made by scripts/wine-prefix.sh}"
if [ "$(readlink "$WINEPREFIX/dosdevices/com1" 2>/dev/null)" != /dev/null ]; then
  echo "wine-run: $WINEPREFIX was not made by scripts/wine-prefix.sh (COM1 is not /dev/null)" >&2
  exit 125
fi
export WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
export HOME=${HOME:-$WINEPREFIX}
exec timeout --kill-after=10 "${TESVO_WINE_SECONDS:-600}" wine "$@"
