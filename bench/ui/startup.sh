#!/usr/bin/env bash
# Start-up time of the wizard: from exec until its window is visible, over
# several runs, in a scratch home (and a sample 0022 IDE as the documents
# folder with --sample, so the first recognition reads a real jar).
#   bench/ui/startup.sh <build> [--sample] [runs]
# Needs a display (run it under tests/with_xvfb.sh without one) and xdotool.
set -u
build=${1:?usage: startup.sh <build> [--sample] [runs]}
shift
sample=0
if [ "${1:-}" = "--sample" ]; then sample=1; shift; fi
runs=${1:-10}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home/Documents" "$scratch/system" "$scratch/temp"
chmod 700 "$scratch/temp"
if [ $sample = 1 ]; then "$build/tools/make-sample-ide" "$scratch/home/Documents" 0022 >/dev/null || exit 1; fi
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share"
export CORVEXA_SYSTEM_DIR="$scratch/system" CORVEXA_TEMP_DIR="$scratch/temp"
title='Corvexa 0.96-prerelease Installer'
times=()
for ((i = 0; i < runs; ++i)); do
  start=$(date +%s%N)
  "$build/corvexa-setup" &
  pid=$!
  # A tight poll: xdotool's own --sync waits in half-second steps.
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do sleep 0.002; done
  end=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null
  times+=($(( (end - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start-up to visible window over $runs runs (ms): ${times[*]}"
echo "median ${sorted[$((runs / 2))]} ms, fastest ${sorted[0]} ms (includes one xdotool poll, ~5 ms)"
