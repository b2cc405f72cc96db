#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the Linux suite, then
# the Windows one under Wine (scripts/test-windows.sh). Arguments go to both
# ctest runs (e.g. -j4, -L unit, -R e2e_); --no-windows leaves the Windows one
# out. ORLENTA_JOBS limits the jobs of the builds and of the runs.
#
#   scripts/test.sh [--no-windows] [CTEST ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."
windows=yes
if [ "${1:-}" = --no-windows ]; then
  windows=no
  shift
fi
scripts/install-deps.sh tests
scripts/build.sh all
scripts/run-ctest.sh build "$@"
[ "$windows" = no ] || scripts/test-windows.sh "$@"
