#!/usr/bin/env bash
# Installs the Debian 12 packages that building and running the program need
# ("program"), or those and what the tests need besides ("tests", the
# default), or what cross-building the Windows program needs ("windows"),
# and its installer besides ("windows-packages");
# skips the apt run when everything is there already.
set -euo pipefail

program_packages=(
  # build
  cmake g++ make pkg-config qt6-base-dev libgl-dev libxcb1-dev
  # the window on a Wayland desktop, natively (its client library too, which
  # the display check loads)
  qt6-wayland
  # the stock dialogs' texts in Japanese
  qt6-translations-l10n
  # Japanese fonts for the window and the page
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation fontconfig
  # opens the help page and the maker's addresses
  xdg-utils
)

test_packages=(
  # unit and GUI tests, benchmarks, formatting
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  # the fuzz targets: Clang with libFuzzer and its sanitizers
  clang libclang-rt-14-dev
  # end-to-end and browser tests; the installed program's accessibility tree
  xvfb xauth xdotool x11-utils python3 python3-xlib imagemagick chromium
  # the bookmarks export imported by a real browser into a new profile
  firefox-esr
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
  # a Wayland desktop without X, for the Wayland session test
  weston
  # the package and its desktop files
  dpkg-dev file lintian desktop-file-utils appstream
  # the Windows build and its tests under Wine (scripts/test-windows.sh), and
  # the check that the Windows headers and ours compile together; a window
  # manager, without which every window that closes stalls Wine; the
  # installer, which the tests install and uninstall under Wine
  g++-mingw-w64-x86-64 googletest wine64 locales openbox nsis
  # Wine's own faces, which it draws its frame controls with: a recommendation
  # of Wine's, which this script does not install
  fonts-wine
)

# The Windows program: the cross compiler, and the build machine's own for
# the tool that draws its icon and cursor files.
windows_packages=(cmake g++ make g++-mingw-w64-x86-64)
# Its installer.
windows_installer_packages=(nsis)

case "${1:-tests}" in
  program) packages=("${program_packages[@]}") ;;
  tests) packages=("${program_packages[@]}" "${test_packages[@]}") ;;
  windows) packages=("${windows_packages[@]}") ;;
  windows-packages) packages=("${windows_packages[@]}" "${windows_installer_packages[@]}") ;;
  *)
    echo "usage: $0 [program|tests|windows|windows-packages]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Root needs no sudo, and a machine set up as root may have none.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
apt_options=(-q -o DPkg::Lock::Timeout=600)
echo "Installing: ${missing[*]}"
# apt-get waits for dpkg's lock when told to, but an update fails at once when
# another one holds the package lists: that is waited for here, in the C
# locale, whose message this matches.
for ((tries = 1; ; tries++)); do
  status=0
  output=$("${as_root[@]}" env LC_ALL=C apt-get "${apt_options[@]}" update 2>&1) || status=$?
  [ "$status" -ne 0 ] && [[ $output == *"Could not get lock"* ]] && ((tries < 120)) || break
  [ "$tries" -gt 1 ] || echo "Waiting for the package manager that holds its lock..."
  sleep 5
done
echo "$output"
[ "$status" -eq 0 ] || exit "$status"
# Only what is named and what it needs: the packages' recommendations are a
# desktop's worth, which neither the build nor the tests use.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" install -y \
  --no-install-recommends "${missing[@]}"
