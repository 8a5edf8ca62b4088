#!/usr/bin/env bash
# Saves the English screenshots of the main window and of every dialog, docs/screenshots/en/,
# as the window walk test opens them (Qt's offscreen platform, no display needed).
# Usage: bash scripts/screenshots-en.sh [BUILD_DIR]   (default build/release, built already)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
QT_QPA_PLATFORM=offscreen TESVO_SCREENSHOTS=$shots \
  ctest --test-dir "$build" -R '^WindowWalkTest\.InEnglish' --output-on-failure >/dev/null
out=$root/docs/screenshots/en
rm -rf "$out"
mkdir -p "$out"
for shot in "$shots"/en-*.png; do
  cp "$shot" "$out/${shot##*/en-}"
done
echo "screenshots-en: $(ls "$out" | wc -l) screenshots in $out"
