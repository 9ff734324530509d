#!/usr/bin/env bash
# Builds everything and runs every test: a normal build with all its tests,
# the Windows serial port cross-built and run under Wine, one clang build
# with AddressSanitizer and UndefinedBehaviorSanitizer that runs every test
# and a short fuzzing run of each libFuzzer target, and the core's tests
# (serial port, link, simulated unit, end to end over pseudo-terminals) under
# ThreadSanitizer.
#
#   scripts/test.sh [--quick | --under-load]
#
# Stages that mostly wait (tests, Wine) run beside a build that keeps the
# cores busy, so the whole takes about the CPU time of the builds. Each
# stage writes to a log of its own in build/logs; the log is shown whole
# when the stage ends, with its time. The command fails if any stage fails,
# after the others have ended.
#
# --quick: the release build and its tests alone, a step before the whole.
# --under-load: all of it while two CPU-bound processes keep both cores busy
# besides, as on a pilot's or a contributor's busy machine.
set -euo pipefail
cd "$(dirname "$0")/.."

quick=0
case ${1:-} in
  "") ;;
  --quick) quick=1 ;;
  --under-load) exec scripts/test_under_load.sh ;;
  -h | --help)
    sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"
    exit 0
    ;;
  *)
    echo "usage: $0 [--quick | --under-load]" >&2
    exit 2
    ;;
esac
[ $# -le 1 ] || { echo "usage: $0 [--quick | --under-load]" >&2; exit 2; }

scripts/setup.sh test

# Every stage in a process group of its own, so that it can be ended whole.
set -m
jobs=$(nproc)
logs=build/logs
mkdir -p "$logs"
rm -f "$logs"/*.log "$logs/times"
began=$SECONDS
failed=()
declare -A pid=() started=() name_of=()

# stage NAME COMMAND...: runs COMMAND in the background, its output in
# build/logs/NAME.log.
stage() {
  local name=$1
  shift
  echo "== $name: started at $((SECONDS - began)) s"
  "$@" >"$logs/$name.log" 2>&1 &
  pid[$name]=$!
  name_of[$!]=$name
  started[$name]=$SECONDS
}

# next_done: waits for whichever stage ends first, shows its log and how it
# went, and leaves its name in $finished.
next_done() {
  local status=0 ended=""
  wait -n -p ended "${pid[@]}" || status=$?
  finished=${name_of[$ended]}
  unset "pid[$finished]"
  local took=$((SECONDS - ${started[$finished]}))
  echo
  echo "==== $finished ($took s) ===="
  cat "$logs/$finished.log"
  if [ $status -eq 0 ]; then
    echo "== $finished: passed in $took s"
  else
    echo "== $finished: FAILED (exit status $status) after $took s"
    failed+=("$finished")
  fi
  printf '%6d s  %s\n' "$took" "$finished" >>"$logs/times"
  [ $status -eq 0 ]
}

# Ends the stages still running when the command is interrupted or fails.
stop_stages() {
  local p
  for p in "${pid[@]}"; do kill -- "-$p" 2>/dev/null || true; done
}
trap stop_stages EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The tool as it ships (optimised), with line tables for the tests' stack
# traces rather than full debugging information, which only takes time here.
release_build() {
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DVELM_TESTS=ON -DVELM_BENCH=ON &&
    cmake --build build/release -j "$jobs"
}

# More tests at once than cores: most of them wait on pseudo-terminals and
# timers. The package check, the longest, is started first (its COST).
release_tests() {
  ctest --test-dir build/release --output-on-failure -j $((2 * jobs))
}

# One clang build for both: everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (optimised a little, as the sanitizers advise,
# with line tables for their reports), the libraries the fuzz targets call
# traced for libFuzzer, and the fuzz targets.
sanitizer_build() {
  cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DVELM_SANITIZE=ON -DVELM_FUZZ=ON -DVELM_BENCH=OFF &&
    cmake --build build/asan -j "$jobs"
}

# Every test under the sanitizers, and a short run of each fuzz target. The
# package check is the release build's: packaging this build again would
# check nothing more.
sanitizer_tests() {
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/asan --output-on-failure -j $((2 * jobs)) -LE '^package$'
}

# The windows are left out: Debian's Qt is not built for ThreadSanitizer, so
# every event it queues between threads would be reported. Optimised a
# little, as ThreadSanitizer advises, with line tables for its reports.
tsan_build() {
  cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DVELM_TSAN=ON -DVELM_BENCH=OFF -DVELM_GUI=OFF &&
    cmake --build build/tsan -j "$jobs"
}

tsan_tests() {
  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
    ctest --test-dir build/tsan --output-on-failure -j $((2 * jobs))
}

# The release build first: the Wine check and the release tests need it.
# Then, while those wait on their pseudo-terminals, the sanitizer build
# keeps the cores busy; once it is done, its tests run beside the
# ThreadSanitizer build, and that build's tests come last.
#
# Nothing runs beside the release build, so its log is shown as it grows;
# it is waited for in the background, as every stage is, so that a signal
# ends the command at once.
first="release build"
echo "== $first: started"
release_build >"$logs/$first.log" 2>&1 &
pid[$first]=$!
tail -n +1 -f --pid="$!" "$logs/$first.log" &
status=0
wait "${pid[$first]}" || status=$?
unset "pid[$first]"
wait
if [ $status -ne 0 ]; then
  echo "== release build: FAILED (exit status $status); nothing else was run" >&2
  exit 1
fi
printf '%6d s  %s\n' $((SECONDS - began)) "release build" >>"$logs/times"
echo "== release build: passed in $((SECONDS - began)) s"
stage "release tests" release_tests
if [ $quick -eq 0 ]; then
  stage "Windows serial port under Wine" scripts/wine_serial_test.sh build/release/sim/velm-sim
  stage "sanitizer build" sanitizer_build
fi
while [ ${#pid[@]} -gt 0 ]; do
  if next_done; then
    case $finished in
      "sanitizer build")
        stage "sanitizer tests and fuzzing" sanitizer_tests
        stage "ThreadSanitizer build" tsan_build
        ;;
      "ThreadSanitizer build") stage "ThreadSanitizer tests" tsan_tests ;;
    esac
  elif [ "$finished" = "sanitizer build" ]; then
    stage "ThreadSanitizer build" tsan_build  # its check is apart from the sanitizers'
  fi
done
trap - EXIT

echo
echo "== times:"
cat "$logs/times"
printf '%6d s  %s\n' $((SECONDS - began)) "all"
if [ ${#failed[@]} -ne 0 ]; then
  printf 'FAILED: %s\n' "${failed[@]}" >&2
  exit 1
fi
if [ $quick -eq 1 ]; then
  echo "the release build and its tests passed; scripts/test.sh runs everything"
else
  echo "every stage passed"
fi
