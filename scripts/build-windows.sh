#!/usr/bin/env bash
# Cross-builds the Windows program into build-windows/orlenta.exe with
# MinGW-w64: with "program" (the default) only the program, with no test
# configured; with "all" the unit tests too, which need GoogleTest's sources.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-program}" in
  program) with_tests=OFF targets=(--target orlenta) ;;
  all) with_tests=ON targets=() ;;
  *)
    echo "usage: $0 [program|all]" >&2
    exit 2
    ;;
esac
scripts/install-deps.sh windows
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORLENTA_WERROR=ON -DORLENTA_BUILD_TESTS=$with_tests >/dev/null
cmake --build build-windows -j"${ORLENTA_JOBS:-$(nproc)}" "${targets[@]}"
