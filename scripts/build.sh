#!/usr/bin/env bash
# Configures and builds into build/: everything, or with "program" only the
# program, with no test or benchmark configured (so no test library is needed),
# or with "page-writer" only the tool that writes a page from a settings file.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-all}" in
  program) with_tests=OFF targets=(--target orlenta) ;;
  all) with_tests=ON targets=() ;;
  page-writer) with_tests=ON targets=(--target orlenta_write_page) ;;
  *)
    echo "usage: $0 [program|all|page-writer]" >&2
    exit 2
    ;;
esac
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORLENTA_WERROR=ON \
  -DORLENTA_BUILD_TESTS=$with_tests -DORLENTA_BUILD_BENCHMARKS=$with_tests >/dev/null
cmake --build build -j"${ORLENTA_JOBS:-$(nproc)}" "${targets[@]}"
