#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; arguments go to ctest
# (e.g. -L unit, -R e2e_).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh tests
scripts/build.sh all
ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
