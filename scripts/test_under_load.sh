#!/usr/bin/env bash
# The test command on a busy machine: scripts/test.sh while two CPU-bound
# processes keep both cores busy besides, as a pilot's or a contributor's
# machine would be. The load ends with the command, however that ends.
#
#   scripts/test_under_load.sh      (also: scripts/test.sh --under-load)
set -euo pipefail
cd "$(dirname "$0")/.."

me=$$
burners=()
stop_load() {
  local p
  for p in "${burners[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${burners[@]}"; do wait "$p" 2>/dev/null || true; done
}
trap stop_load EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Each spins in user space and looks many times a second whether this
# script is still there, so that it also ends when the script is killed
# outright (SIGKILL, which no trap sees).
for _ in 1 2; do
  (
    trap - EXIT INT TERM
    while [ -d "/proc/$me" ]; do
      for ((i = 0; i < 50000; i++)); do :; done
    done
  ) &
  burners+=($!)
done
echo "== two CPU-bound processes keep both cores busy: ${burners[*]}"

status=0
scripts/test.sh || status=$?
echo "== under load: the test command ended with exit status $status"
exit $status
