#!/usr/bin/env bash
# Builds and runs the benchmarks, each against its floor measured in the same
# run: the core and bookmarks-import benchmarks (medians over repetitions),
# then the whole-process figures (measure_processes.py). The argument, if
# any, filters the first two by name. The start-up benchmarks are
# bench-startup.sh and bench-startup-windows.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cd build
for bench in core_bench bookmarks_bench; do
  ./bench/$bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
    --benchmark_filter="${1:-.}" | grep -E 'median|^Benchmark|^-'
done
/usr/bin/python3 -B ../bench/measure_processes.py .
