#!/usr/bin/env bash
# Builds what a Windows user downloads into build-windows/: the installer
# orlenta-<version>-setup.exe and the zip orlenta-<version>-windows-x64.zip.
# A build folder configured already keeps its settings, its tests among them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows-packages
[ -f build-windows/CMakeCache.txt ] || scripts/build-windows.sh program
cmake -S . -B build-windows -DORLENTA_BUILD_WINDOWS_PACKAGES=ON >/dev/null
cmake --build build-windows -j"${ORLENTA_JOBS:-$(nproc)}" --target windows_packages
ls build-windows/orlenta-*-setup.exe build-windows/orlenta-*-windows-x64.zip
