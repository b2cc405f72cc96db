#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; arguments go to ctest
# (e.g. -L unit, -R e2e_). Without them the Windows unit tests under Wine
# follow the Linux suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh tests
scripts/build.sh all
ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
[ $# -gt 0 ] || scripts/test-windows.sh
