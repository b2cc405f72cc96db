#!/usr/bin/env bash
# Builds orlenta and the bare Qt window with the same controls, then times
# their start-up and peak memory side by side under a private Xvfb.
# Arguments go to measure_startup.py (e.g. --runs 31); BUILD_DIR picks the
# build folder (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORLENTA_BACKEND=qt \
  -DORLENTA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"${ORLENTA_JOBS:-$(nproc)}" --target orlenta orlenta_bare_window
exec /usr/bin/python3 -B bench/startup/measure_startup.py --orlenta "$build/orlenta" \
  --bare "$build/bench/startup/orlenta_bare_window" "$@"
