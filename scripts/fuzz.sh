#!/usr/bin/env bash
# Builds the fuzz targets with Clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into FUZZ_BUILD (default build-fuzz/), and runs
# them from their seeds in tests/fuzz/seeds/: with no argument every target
# for FUZZ_SECONDS (default 30) each, or one target for as long as asked.
# What a run finds stays in FUZZ_BUILD/corpus/, a crash input in FUZZ_BUILD/;
# the script fails when any target finds one.
#
#   scripts/fuzz.sh [TARGET SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
all_targets=(ini_text_fuzz settings_store_fuzz desk_page_fuzz bookmarks_file_fuzz
  dropped_data_fuzz shortcut_file_fuzz code_page_fuzz)
build=${FUZZ_BUILD:-build-fuzz}
case $# in
  0) targets=("${all_targets[@]}") seconds=${FUZZ_SECONDS:-30} ;;
  2) targets=("$1") seconds=$2 ;;
  *) echo "usage: $0 [TARGET SECONDS]; targets: ${all_targets[*]}" >&2 && exit 2 ;;
esac
if [[ " ${all_targets[*]} " != *" ${targets[0]} "* ]]; then
  echo "$0: no target ${targets[0]}; targets: ${all_targets[*]}" >&2
  exit 2
fi
scripts/install-deps.sh tests
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DORLENTA_BACKEND=none -DORLENTA_BUILD_TESTS=OFF -DORLENTA_BUILD_BENCHMARKS=OFF \
  -DORLENTA_BUILD_FUZZERS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
seeds=$PWD/tests/fuzz/seeds
failed=()
for target in "${targets[@]}"; do
  corpus=corpus/${target%_fuzz}
  mkdir -p "$build/$corpus"
  # Every target runs even after one finds something, so that a run reports all.
  (cd "$build" && "./tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
    -print_final_stats=1 "$corpus" "$seeds/${target%_fuzz}") || failed+=("$target")
done
if ((${#failed[@]})); then
  echo "$0: found faults: ${failed[*]}" >&2
  exit 1
fi
