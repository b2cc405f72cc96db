#!/usr/bin/env bash
# Cross-builds everything but the Qt window for Windows into build-windows/
# with MinGW-w64 and runs its unit tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# Wine takes its ANSI code page from the locale: 932 under ja_JP, as on a
# Japanese Windows.
if ! locale -a | grep -qix 'ja_JP\.utf-\?8'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi

cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-windows -j"$(nproc)"

# cmake/wine-run.sh keeps one Wine server for the whole run; it goes with it.
trap 'WINEPREFIX=$PWD/build-windows/wine-prefix /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
# Wine's loader now and then trips an assertion of its own as a test program
# exits, after every test in it passed; a second run of that one test tells
# such a fault from ours.
ctest --test-dir build-windows --output-on-failure -j"$(nproc)" --repeat until-pass:2
