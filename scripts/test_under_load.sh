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
command=""
stop_load() {
  local p
  [ -n "$command" ] && kill "$command" 2>/dev/null
  for p in "${burners[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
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

# In the background and waited for, so that a signal reaches the trap at once.
scripts/test.sh &
command=$!
status=0
wait "$command" || status=$?
command=""
echo "== under load: the test command ended with exit status $status"
exit $status
