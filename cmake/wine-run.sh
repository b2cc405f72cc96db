#!/usr/bin/env bash
# Runs a Windows executable under Wine: wine-run.sh PREFIX PROGRAM [ARGS...]
# The prefix is private to the build; a Japanese locale makes Wine's ANSI code
# page 932, as on a Japanese Windows.
set -euo pipefail
export WINEPREFIX=$1
shift
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 WINEDEBUG=-all
# No offer to install Mono or Gecko, which nothing here uses.
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

mkdir -p "$WINEPREFIX"
# One run at a time gets the prefix and the server ready; the rest wait.
# Neither the lock nor this run's output may go to what Wine starts here and
# keeps running, or they would stay held for good.
exec 9>"$WINEPREFIX/.lock"
flock 9
# The registry files appear only when the server exits, so a mark of our own
# says the prefix is complete.
if [ ! -e "$WINEPREFIX/.ready" ]; then
  "$wine" wineboot --init >"$WINEPREFIX/init.log" 2>&1 9>&-
  touch "$WINEPREFIX/.ready"
fi
# A server that outlives each run keeps the next start warm; its first
# program starts Wine's own services, which live as long. Status 2: a server
# is running already.
status=0
"$wineserver" -p60 </dev/null >/dev/null 2>&1 9>&- || status=$?
if [ "$status" -eq 0 ]; then
  "$wine" wineboot </dev/null >/dev/null 2>&1 9>&-
elif [ "$status" -ne 2 ]; then
  exit "$status"
fi
exec 9>&-
exec "$wine" "$@"
