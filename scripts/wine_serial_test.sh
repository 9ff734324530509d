#!/usr/bin/env bash
# The Windows path of the serial port, under Wine: cross-builds the link core
# and its check with mingw-w64 (POSIX threads), starts a private Wine prefix,
# maps COM5 to velm-sim's pseudo-terminal and runs the check against an
# echoing far end, a simulated unit and a unit that hangs up. Every run is
# made twice: as Wine is (it refuses to wait for line events on a
# pseudo-terminal, so the port's reader looks at the line every 10 ms) and
# with a small preloaded library that lets that wait work, so the reader's
# event-driven path runs too.
#
#   scripts/wine_serial_test.sh [VELM-SIM]   (default build/release/sim/velm-sim)
set -euo pipefail
cd "$(dirname "$0")/.."
sim=${1:-build/release/sim/velm-sim}
[ -x "$sim" ] || { echo "no $sim: build the release first" >&2; exit 1; }

cmake -S . -B build/win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-posix.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELM_GUI=OFF -DVELM_TESTS=OFF -DVELM_BENCH=OFF >/dev/null
cmake --build build/win -j "$(nproc)"
check=build/win/tests/wine/serial_wine_check.exe

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
sims=()
cleanup() {
  for p in "${sims[@]}"; do kill "$p" 2>/dev/null || true; done
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cc -shared -fPIC -O2 -Wall -Wextra -o "$work/pty_modem.so" tests/wine/pty_modem_preload.c -ldl

echo "== a private Wine prefix"
wineboot -i >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; exit 1; }
wineserver -p >"$work/wineserver.log" 2>&1 || true  # stays up between the runs

failed=0
# Every wait below ends on what it waits for; the ceiling is only how long it
# may take before the check gives up, enough for a machine ten times slower
# than a busy one.
ceiling=60

# start_sim ARGS...: a new velm-sim, its line mapped to COM5. Waits until
# velm-sim has printed the path of its line (or has ended).
start_sim() {
  : >"$work/sim.out"
  "$sim" "$@" >"$work/sim.out" 2>"$work/sim.err" &
  sims+=($!)
  local pid=$! start=$SECONDS
  line=""
  # read succeeds only on a whole line, so a path half written is not taken.
  until IFS= read -r line <"$work/sim.out" && [ -n "$line" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
      IFS= read -r line <"$work/sim.out" && [ -n "$line" ] && break
      echo "velm-sim $* ended before it printed the path of its line:" >&2
      cat "$work/sim.err" >&2
      exit 1
    fi
    if [ $((SECONDS - start)) -ge $ceiling ]; then
      echo "velm-sim $* did not print the path of its line within $ceiling s:" >&2
      cat "$work/sim.err" >&2
      exit 1
    fi
    sleep 0.1
  done
  ln -sfn "$line" "$WINEPREFIX/dosdevices/com5"
}
stop_sim() { kill "${sims[-1]}" 2>/dev/null || true; wait "${sims[-1]}" 2>/dev/null || true; }

# run VARIANT MODE: the check under Wine, with or without the preload; the
# trace of Wine's serial code says which path the reader took.
run() {
  local variant=$1 mode=$2 preload=""
  [ "$variant" = "with the wait" ] && preload=$work/pty_modem.so
  rm -f "$work"/line-ready "$work"/line-done
  set +e
  LD_PRELOAD=$preload WINEDEBUG=trace+comm timeout 600 wine "$check" "$mode" COM5 \
    "Z:$(echo "$work" | tr / '\\')" >"$work/out" 2>"$work/trace"
  local status=$?
  set -e
  sed "s/^/  [$variant] $mode: /" "$work/out" | grep -E '(ok|FAIL|note) ' || true
  if [ $status -eq 124 ]; then
    echo "  [$variant] $mode: the check had not ended after 600 s" >&2
    failed=$((failed + 1))
  elif [ $status -ne 0 ]; then
    echo "  [$variant] $mode: exit status $status" >&2
    failed=$((failed + 1))
  fi
  local waits
  waits=$(grep -c 'wait_for_event' "$work/trace" || true)
  if [ -n "$preload" ] && [ "$waits" -eq 0 ]; then
    echo "  [$variant] $mode: the reader never waited for a line event" >&2
    failed=$((failed + 1))
  elif [ -z "$preload" ] && [ "$waits" -ne 0 ]; then
    echo "  [$variant] $mode: Wine waited after all; the polling path did not run" >&2
    failed=$((failed + 1))
  fi
}

# While the check holds the port open, the line as Linux sees it. Waits
# until the check says the port is open (it waits for line-done in turn).
look_at_line() {
  local start=$SECONDS
  : >"$work/stty"
  until [ -f "$work/line-ready" ]; do
    if [ $((SECONDS - start)) -ge $ceiling ]; then
      echo "the check did not say the port was open within $ceiling s" >"$work/stty"
      return
    fi
    sleep 0.05
  done
  stty -F "$line" -a >"$work/stty" 2>&1 || true
  touch "$work/line-done"
}

for variant in "as Wine is" "with the wait"; do
  echo "== the serial port, $variant"
  start_sim --echo
  look_at_line &
  looker=$!
  run "$variant" echo
  wait $looker || true
  for want in "speed 9600 baud" "-parenb" " cs8" "-cstopb" "-crtscts" "-ixon" "-ixoff"; do
    if ! grep -q -- "$want" "$work/stty"; then
      echo "  [$variant] the line is not as set: no \"$want\" in:" >&2
      cat "$work/stty" >&2
      failed=$((failed + 1))
    fi
  done
  stop_sim

  start_sim
  run "$variant" unit
  stop_sim

  # Connecting takes two frames, then the check asks for the stream every
  # 200 ms: the unit hangs up about two seconds into it.
  start_sim --hangup-after 12
  run "$variant" hangup
  stop_sim
done

if [ $failed -ne 0 ]; then
  echo "the Windows serial port: $failed failed" >&2
  exit 1
fi
echo "the Windows serial port: all checks passed, with and without the wait"
