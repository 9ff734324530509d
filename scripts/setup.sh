#!/usr/bin/env bash
# Installs the Debian 12 packages a command needs, and nothing that is
# already there.
#
#   setup.sh run    building and running the tool, and building its package
#   setup.sh test   that, and everything the tests need
set -euo pipefail

mode=${1:-test}

# Building and running the tool: compilers, Qt 6 with its translation tools
# and its own Chinese texts, a font for the Chinese texts, libudev for
# following serial devices as they are plugged in; dpkg-dev and file for
# `cpack -G DEB`.
run_packages=(
  cmake ninja-build g++ pkg-config libudev-dev
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-wqy-microhei fonts-wqy-zenhei
  dpkg-dev file
)
# The tests on top: GoogleTest, clang with libFuzzer and the sanitizers'
# runtime, the desktop-entry, AppStream and package checkers (with man for
# the manual pages), lrzsz (a real XMODEM receiver), a German locale, and
# Wine with mingw-w64 for the Windows serial port.
test_packages=(
  libgtest-dev libgmock-dev
  clang libclang-rt-14-dev
  desktop-file-utils appstream lintian man-db locales
  lrzsz
  wine wine64 g++-mingw-w64-x86-64-posix
)

case $mode in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# A German locale, so the tests can check that numbers never follow it.
need_locale() {
  [ "$mode" = test ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'
}

if [ ${#missing[@]} -eq 0 ] && ! need_locale; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    {
      echo "This needs root to install packages, and there is no sudo here."
      if [ ${#missing[@]} -gt 0 ]; then
        echo "As root (su -), run:"
        echo "  apt-get install --no-install-recommends ${missing[*]}"
      fi
      need_locale && echo "  localedef -i de_DE -f UTF-8 de_DE.UTF-8"
      echo "then run this command again."
    } >&2
    exit 1
  fi
  as_root=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if need_locale; then
  "${as_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
exit 0
