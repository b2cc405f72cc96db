#!/usr/bin/env bash
# Builds the unit and GUI tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitized/ and runs them; arguments go
# to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh tests
cmake -S . -B build-sanitized -DCMAKE_BUILD_TYPE=Debug -DORLENTA_SANITIZE=ON -DORLENTA_WERROR=ON \
  -DORLENTA_BUILD_TESTS=ON -DORLENTA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitized -j"${ORLENTA_JOBS:-$(nproc)}" --target unit_tests gui_tests window_tests \
  backend_contract_fake backend_contract_qt
UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-sanitized --output-on-failure \
  -j"${ORLENTA_JOBS:-$(nproc)}" -L "unit|gui" "$@"
