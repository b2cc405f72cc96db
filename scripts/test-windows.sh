#!/usr/bin/env bash
# Cross-builds the Windows program and its unit tests into build-windows/
# with MinGW-w64 and runs the tests and orlenta.exe's scenarios under Wine;
# arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# Wine takes its ANSI code page from the locale: 932 under ja_JP, as on a
# Japanese Windows.
if ! locale -a | grep -qix 'ja_JP\.utf-\?8'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi

# The Linux build's page writer: the Windows pages must be its bytes, re-encoded.
scripts/build.sh page-writer
scripts/build-windows.sh all
scripts/package-windows.sh

# cmake/wine-run.sh keeps one Wine server for the whole run, and the
# scenarios' session one more; they go with it.
trap 'for prefix in wine-prefix wine-prefix-e2e; do
  WINEPREFIX=$PWD/build-windows/$prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
done' EXIT
scripts/run-ctest.sh build-windows "$@"
