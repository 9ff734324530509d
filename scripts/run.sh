#!/usr/bin/env bash
# Builds the tool and starts it. The main window is not built yet: for now
# this starts the simulated unit, which a test program or a serial terminal
# can talk to.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)"
echo "velm: the main window is not built yet; starting the simulated unit (velm-sim)."
echo "velm: its line is printed below; stop it with Ctrl+C."
exec build/release/sim/velm-sim "$@"
