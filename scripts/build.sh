#!/usr/bin/env bash
# Configures and builds into build/: everything, or with "program" only the
# program, with no test or benchmark configured (so no test library is needed).
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-all}" in
  program) with_tests=OFF targets=(--target orlenta) ;;
  all) with_tests=ON targets=() ;;
  *)
    echo "usage: $0 [program|all]" >&2
    exit 2
    ;;
esac
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORLENTA_BUILD_TESTS=$with_tests \
  -DORLENTA_BUILD_BENCHMARKS=$with_tests >/dev/null
cmake --build build -j"$(nproc)" "${targets[@]}"
