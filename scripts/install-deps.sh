#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need; skips the
# apt run when everything is there already.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev libxcb1-dev libwayland-dev qt6-translations-l10n
  # the check that the Windows headers and ours compile together
  g++-mingw-w64-x86-64
  # the window on a Wayland desktop, natively
  qt6-wayland
  # Japanese fonts for the window and the page
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation fontconfig
  # end-to-end and browser tests
  xvfb xauth xdotool x11-utils python3 python3-xlib imagemagick chromium weston
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
