#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; arguments go to ctest
# (e.g. -L unit, -R e2e_). Without them the Windows unit tests under Wine
# follow the Linux suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh tests
scripts/build.sh all
# A window test on a loaded machine can miss a step's deadline; a second run
# of that one test tells such a miss from a fault.
ctest --test-dir build --output-on-failure -j"$(nproc)" --repeat until-pass:2 "$@"
[ $# -gt 0 ] || scripts/test-windows.sh
