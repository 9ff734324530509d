#!/usr/bin/env bash
# Start of the process until the main window is shown (offscreen), and its
# resident memory then, over several runs.
set -euo pipefail
usage="usage: startup_bench.sh VELM [RUNS] [VELM OPTIONS...]
Starts VELM (offscreen) RUNS times (10) until its main window is shown, and
reports the median and worst time and the resident memory then."
case ${1:-} in
  -h | --help) echo "$usage"; exit 0 ;;
  "") echo "$usage" >&2; exit 2 ;;
esac
velm=$1 runs=${2:-10}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "RUNS is a whole number from 1" >&2; echo "$usage" >&2; exit 2; }
shift $(( $# < 2 ? $# : 2 ))
export QT_QPA_PLATFORM=offscreen
# A configuration folder of its own: the runs start alike and leave the
# user's remembered state alone.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  line=$("$velm" --startup-probe "$@" 2>/dev/null | grep '^shown')
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000000 )) ${line#shown }"
done | sort -n | awk '{ ms[NR] = $1; kb[NR] = $2 }
  END { printf "start-up to main window shown, %d runs: median %d ms, worst %d ms; resident %.1f MB\n",
        NR, ms[int((NR + 1) / 2)], ms[NR], kb[int((NR + 1) / 2)] / 1024 }'
