#!/usr/bin/env bash
# Builds and runs the core and bookmarks-import benchmarks; prints medians
# over repetitions. The argument, if any, filters the benchmarks by name.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cd build
for bench in core_bench bookmarks_bench; do
  ./bench/$bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
    --benchmark_filter="${1:-.}" | grep -E 'median|^Benchmark|^-'
done
