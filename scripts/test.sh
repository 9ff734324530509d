#!/usr/bin/env bash
# Builds everything and runs every test: a normal build, the Windows serial
# port cross-built and run under Wine, a short fuzzing run with clang's
# libFuzzer, a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the core's tests (serial port, link,
# simulated unit, end to end over pseudo-terminals) under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test

jobs=$(nproc)

echo "== release build and tests"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELM_TESTS=ON -DVELM_BENCH=ON >/dev/null
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== the Windows serial port under Wine"
scripts/wine_serial_test.sh build/release/sim/velm-sim

echo "== fuzzing (libFuzzer)"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVELM_FUZZ=ON -DVELM_TESTS=OFF -DVELM_BENCH=OFF -DVELM_GUI=OFF >/dev/null
cmake --build build/fuzz -j "$jobs"
ctest --test-dir build/fuzz --output-on-failure -L fuzz

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build and tests"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELM_SANITIZE=ON \
  -DVELM_BENCH=OFF >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== ThreadSanitizer build and the core's tests"
# The windows are left out: Debian's Qt is not built for ThreadSanitizer, so
# every event it queues between threads would be reported.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELM_TSAN=ON \
  -DVELM_BENCH=OFF -DVELM_GUI=OFF >/dev/null
cmake --build build/tsan -j "$jobs"
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  ctest --test-dir build/tsan --output-on-failure -j "$jobs"
