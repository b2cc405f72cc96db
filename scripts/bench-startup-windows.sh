#!/usr/bin/env bash
# Builds orlenta.exe and the bare Win32 dialog with the same template into
# build-windows/, then times their start-up and peak memory side by side
# under Wine, in a Wine session of their own: an Xvfb with openbox and one
# warm Wine server. Arguments go to measure_startup.py (e.g. --runs 31).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-windows
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORLENTA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"${ORLENTA_JOBS:-$(nproc)}" --target orlenta orlenta_bare_dialog

export PYTHONPATH=$PWD/tests/e2e/window:$PWD/tests/e2e/windows
session=(/usr/bin/python3 -B tests/e2e/windows/wine_session.py)
state=$build/bench-session
prefix=$PWD/$build/wine-prefix-bench
"${session[@]}" start "$state" "$PWD/cmake/wine-run.sh" "$prefix"
trap '"${session[@]}" stop "$state" "$PWD/cmake/wine-run.sh" "$prefix"' EXIT
/usr/bin/python3 -B bench/startup/measure_startup.py --wine-session "$state" \
  --orlenta "$build/orlenta.exe" --bare "$build/bench/startup/orlenta_bare_dialog.exe" "$@"
