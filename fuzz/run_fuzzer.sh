#!/bin/sh
# run_fuzzer.sh FUZZER CORPUS WORKDIR: fuzz for a few seconds from a copy of
# CORPUS; any crash fails the run and leaves its input in WORKDIR.
set -eu
fuzzer=$1 corpus=$2 work=$3
rm -rf "$work" && mkdir -p "$work/corpus"
cp "$corpus"/* "$work/corpus/"
cd "$work"
exec "$fuzzer" -max_total_time="${VELM_FUZZ_SECONDS:-10}" -max_len=512 corpus
