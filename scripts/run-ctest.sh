#!/usr/bin/env bash
# Runs the tests of a build folder with ctest, ORLENTA_JOBS (default: every
# processor) at once; further arguments go to ctest. A failed test runs once
# more, and the tests that needed that are named at the end: a second run
# tells a fault from a miss on a loaded machine, and the names keep it from
# hiding a flake.
#
#   scripts/run-ctest.sh BUILD_FOLDER [CTEST ARGUMENTS...]
set -euo pipefail
build=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
ctest --test-dir "$build" --output-on-failure -j"${ORLENTA_JOBS:-$(nproc)}" \
  --repeat until-pass:2 "$@" | tee "$log" || status=$?
# ctest says "Start N: name" for each run of a test.
rerun=$(sed -n 's/^ *Start \+[0-9]\+: //p' "$log" | sort | uniq -d)
if [ -n "$rerun" ]; then
  echo "$0: these tests failed once in $build and were run again:" >&2
  sed 's/^/  /' <<<"$rerun" >&2
fi
exit "$status"
