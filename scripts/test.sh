#!/usr/bin/env bash
# Sets up and runs every test: the warnings-as-errors build, the sanitizer build, the fuzzers,
# and the 32-bit Windows build under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== build: warnings as errors"
bash scripts/build.sh build/release -DTESVO_WERROR=ON
(cd build/release && ctest --output-on-failure -j "$jobs" --timeout 900)

echo "== build: AddressSanitizer + UndefinedBehaviorSanitizer"
bash scripts/build.sh build/asan -DTESVO_WERROR=ON -DTESVO_SANITIZE=ON -DTESVO_BENCH=OFF
(cd build/asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs" --timeout 900 -LE 'wine|slow')

echo "== build: fuzzers"
bash scripts/build.sh build/fuzz -DTESVO_FUZZ=ON -DTESVO_WERROR=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
(cd build/fuzz && ctest --output-on-failure -j "$jobs" -L fuzz)

echo "== build: 32-bit Windows (mingw-w64), tests under Wine"
bash scripts/build.sh build/windows -DTESVO_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DTESVO_HOST_CLI="$root/build/release/cli/tesvo-cli"
# The window's tests need an X server for Wine; one for the whole run, so that Wine's
# desktop process keeps its display from the first test to the last.
(cd build/windows && xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure -j "$jobs" --timeout 900)
