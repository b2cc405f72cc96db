#!/usr/bin/env bash
# Runs a Windows executable under Wine: wine-run.sh PREFIX PROGRAM [ARGS...]
# The prefix is private to the build; a Japanese locale makes Wine's ANSI code
# page 932, as on a Japanese Windows. ORLENTA_WINE_LOCALE names another for
# the program alone: Wine takes each process's code page from its own locale
# (en_US.UTF-8 gives 1252, and a locale Windows knows no code page for, such
# as hi_IN.UTF-8, gives 65001, as the system's UTF-8 option does).
set -euo pipefail
export WINEPREFIX=$1
shift
# Wine's own errors are said, so that a run Wine itself ends says why; its
# notes on what it leaves unimplemented are not.
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 WINEDEBUG=fixme-all
# No offer to install Mono or Gecko, which nothing here uses.
export WINEDLLOVERRIDES="mscoree,mshtml="
wineserver=/usr/lib/wine/wineserver
# Wine's loader sits at a fixed low address, and the kernel starts its heap
# at random up to 1 GB above it: now and then on the system data page that
# Wine maps at 0x7ffe0000, and Wine ends with status 1 ("failed to map the
# shared user data"). Without the randomisation the heap starts right after
# the loader, and every Wine process started from here inherits that.
unrandomized=(setarch "$(uname -m)" --addr-no-randomize)
wine64=/usr/lib/wine/wine64
wine() { "${unrandomized[@]}" "$wine64" "$@"; }

mkdir -p "$WINEPREFIX"
# One run at a time gets the prefix and the server ready; the rest wait.
# Neither the lock nor this run's output may go to what Wine starts here and
# keeps running, or they would stay held for good.
exec 9>"$WINEPREFIX/.lock"
flock 9
# The registry files appear only when the server exits, so a mark of our own
# says the prefix is complete.
if [ ! -e "$WINEPREFIX/.ready" ]; then
  wine wineboot --init >"$WINEPREFIX/init.log" 2>&1 9>&-
  # Windows on the X server when there is one, else on Wine's display-less
  # driver, so that tests without a display can still make windows. The
  # desktop that the first start left running took its driver already: it
  # ends with its server.
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d x11,null /f \
    >>"$WINEPREFIX/init.log" 2>&1 9>&-
  # Wine has none of the faces the program names: the machine's Japanese
  # fonts stand in for them, as they do for the Qt window.
  for replacement in ＭＳ\ Ｐゴシック=IPAPGothic ＭＳ\ ゴシック=IPAGothic ＭＳ\ 明朝=IPAMincho \
    ＭＳ\ Ｐ明朝=IPAPMincho; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${replacement%%=*}" \
      /d "${replacement#*=}" /f >>"$WINEPREFIX/init.log" 2>&1 9>&-
  done
  "$wineserver" -k 9>&- || true
  "$wineserver" -w 9>&-
  touch "$WINEPREFIX/.ready"
fi
# Wine has none of the Japanese faces a Japanese Windows has, and gives every
# face it lacks its default Japanese face, which is fixed-pitch: the dialog
# font "ＭＳ Ｐゴシック" would lose its proportional widths. The IPA fonts take
# their places.
if [ ! -e "$WINEPREFIX/.fonts" ]; then
  substitutes='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
  while read -r face stand_in; do
    wine reg add "$substitutes" /v "${face//_/ }" /d "$stand_in" /f \
      >>"$WINEPREFIX/init.log" 2>&1 9>&-
  done <<'FACES'
ＭＳ_Ｐゴシック IPAPGothic
ＭＳ_ゴシック IPAGothic
ＭＳ_Ｐ明朝 IPAPMincho
ＭＳ_明朝 IPAMincho
MS_UI_Gothic IPAPGothic
MS_PGothic IPAPGothic
MS_Gothic IPAGothic
MS_PMincho IPAPMincho
MS_Mincho IPAMincho
FACES
  # The lasting server below must be a new one, started with this run's display.
  "$wineserver" -w 9>&-
  touch "$WINEPREFIX/.fonts"
fi
# Runs one step of the server's start with its output kept aside; a step that
# fails is said with that output, so that a test that fails here is told
# from one whose program ran.
started() {
  local status=0
  "$@" </dev/null >"$WINEPREFIX/start.log" 2>&1 9>&- || status=$?
  if [ "$status" -ne 0 ]; then
    echo "wine-run.sh: $(basename "$1") ${2:-} exited with status $status while the server started:" >&2
    cat "$WINEPREFIX/start.log" >&2
    exit "$status"
  fi
}

# A server that outlives each run keeps the next start warm; its first
# program starts Wine's own services, which live as long. Status 2: a server
# is running already.
status=0
"$wineserver" -p60 </dev/null >/dev/null 2>&1 9>&- || status=$?
if [ "$status" -eq 0 ]; then
  started wine wineboot
  # The desktop process starts with the first window and lives as long as
  # the server, holding the output of the program it started from: a window
  # made here starts it, so that no test's output stays held and its run
  # lasts until the server ends.
  started wine rundll32.exe user32.dll,GetDesktopWindow
elif [ "$status" -ne 2 ]; then
  # Said, so that a test that fails here is told from one whose program ran.
  echo "wine-run.sh: wineserver -p60 exited with status $status" >&2
  exit "$status"
fi
exec 9>&-
# Through env, so that this shell never sets a locale the machine may lack.
locale=${ORLENTA_WINE_LOCALE:-$LANG}
exec env LANG="$locale" LC_ALL="$locale" "${unrandomized[@]}" "$wine64" "$@"
