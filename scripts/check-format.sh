#!/usr/bin/env bash
# Fails when a C++ file in the tree is not laid out as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
find . \( -path ./.git -o -path './build*' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) \
  -print0 | xargs -0 clang-format --dry-run --Werror
