#!/usr/bin/env bash
# Builds the Windows package on Debian 12: build/windows/tesvo-windows.zip with tesvo.exe,
# tesvo-cli.exe, iogate.sys, tesvo.ini (port instructions, portBackend=direct), Help.txt and
# Help-en.txt in a folder tesvo.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
bash scripts/build.sh build/windows -DTESVO_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake"
echo "windows-package: $root/build/windows/tesvo-windows.zip"
