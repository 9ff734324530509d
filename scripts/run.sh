#!/usr/bin/env bash
# Builds the tool and starts it. Without a unit's USB serial device
# (/dev/ttyUSB*, /dev/ttyACM*) it starts in demo mode, with a simulated unit
# first in the port list. Arguments are passed on to velm.
#
# The build in build/app holds the tool alone, without tests and benchmarks:
# what the Debian packages install, so `cpack -G DEB` can follow in it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELM_TESTS=OFF -DVELM_BENCH=OFF >/dev/null
cmake --build build/app -j "$(nproc)"

args=("$@")
if ! compgen -G "/dev/ttyUSB*" >/dev/null && ! compgen -G "/dev/ttyACM*" >/dev/null; then
  echo "velm: no USB serial device found; starting in demo mode with a simulated unit."
  args=(--demo "${args[@]}")
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "velm: no display: run this from a desktop session (or set QT_QPA_PLATFORM)." >&2
  exit 1
fi
exec build/app/src/app/velm "${args[@]}"
