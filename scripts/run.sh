#!/usr/bin/env bash
# Installs what the program needs, builds only the program, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Said before anything is installed or built: without a display the window
# cannot open.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display to open the window on; run it in a desktop session" \
    "(neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
  exit 1
fi
scripts/install-deps.sh program
scripts/build.sh program
exec build/orlenta
