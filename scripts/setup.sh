#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, and nothing that is
# already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  desktop-file-utils appstream dpkg-dev file locales
  fonts-wqy-microhei fonts-wqy-zenhei
  lrzsz
  wine wine64 g++-mingw-w64-x86-64-posix
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# A German locale, so the tests can check that numbers never follow it.
need_locale() { ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; }

if [ ${#missing[@]} -eq 0 ]; then
  need_locale && $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
  exit 0
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
need_locale && $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
exit 0
