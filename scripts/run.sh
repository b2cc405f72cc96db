#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -x build/orlenta ]; then
  exec build/orlenta
fi
echo "The core is built and tested; the window arrives next." >&2
