#!/usr/bin/env bash
# Builds and runs the core benchmarks; prints medians over repetitions.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cd build
./bench/core_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
  --benchmark_filter="${1:-.}" | grep -E 'median|^Benchmark|^-'
