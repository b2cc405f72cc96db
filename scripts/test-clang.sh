#!/usr/bin/env bash
# Builds everything with Clang, as a Release build, into build-clang/ and runs
# the tests that the compiler makes a difference to: all but the end-to-end
# ones, which scripts/test.sh runs on the GCC build. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh tests
cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
  -DORLENTA_WERROR=ON -DORLENTA_BUILD_TESTS=ON -DORLENTA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-clang -j"${ORLENTA_JOBS:-$(nproc)}"
scripts/run-ctest.sh build-clang -LE e2e "$@"
