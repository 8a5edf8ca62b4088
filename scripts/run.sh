#!/usr/bin/env bash
# Sets up, builds and runs the main job.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
bash scripts/build.sh build/release
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then exec ./build/release/ui/main/tesvo; elif command -v xvfb-run > /dev/null; then echo "run.sh: no display here, so the window runs on a virtual one (xvfb-run); set DISPLAY to see it" >&2; exec xvfb-run -a ./build/release/ui/main/tesvo; else echo "run.sh: no display: set DISPLAY, or run it as: xvfb-run -a ./build/release/ui/main/tesvo" >&2; exit 1; fi
