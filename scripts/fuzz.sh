#!/usr/bin/env bash
# Builds the fuzz targets with Clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, and runs each for
# FUZZ_SECONDS (default 30) from its seeds in tests/fuzz/seeds/. What a run
# finds stays in build-fuzz/corpus/; a crash input in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh tests
targets=(bookmarks_file_fuzz dropped_data_fuzz)
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DORLENTA_BACKEND=none -DORLENTA_BUILD_TESTS=OFF -DORLENTA_BUILD_BENCHMARKS=OFF \
  -DORLENTA_BUILD_FUZZERS=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/${target%_fuzz}
  mkdir -p "$corpus"
  (cd build-fuzz && "./tests/fuzz/$target" -max_total_time="${FUZZ_SECONDS:-30}" \
    -timeout=10 -print_final_stats=1 "../$corpus" "../tests/fuzz/seeds/${target%_fuzz}")
done
