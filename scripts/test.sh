#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the Linux suite, then
# the Windows unit tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
scripts/test-windows.sh
