#!/usr/bin/env bash
# The unattended install of a sample 0022 folder, the whole program timed
# from start to exit (every library, the driver left alone, a log file),
# beside the engine's own work on the same kind of folder (install_work,
# which times its run alone). Each run gets a fresh folder; prints the
# medians:  silent_ms=<ms> engine_ms=<ms> runs=<n>
#   silent_install.sh <build-dir> [runs]
set -u
build=$1 runs=${2:-10}
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
export CORVEXA_SYSTEM_DIR="$scratch/system" CORVEXA_TEMP_DIR="$scratch/temp"
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
silent=() engine=()
for ((i = 0; i < runs; i++)); do
  rm -rf "$scratch/ide" "$scratch/work"
  "$build/tools/make-sample-ide" "$scratch/ide" 0022 >/dev/null || exit 1
  start=$(date +%s%N)
  env -u DISPLAY "$build/corvexa-setup" /SILENT "/DIR=$scratch/ide" /LIBRARIES=all /DRIVER=skip \
    "/LOG=$scratch/install.log" >/dev/null || { cat "$scratch/install.log" >&2; exit 1; }
  end=$(date +%s%N)
  silent+=("$(( (end - start) / 1000 ))")
  mkdir -p "$scratch/work"
  seconds=$("$build/bench/install/install_work" "$scratch/work" 0022 | sed -n 's/.*install_work_seconds=\([0-9.]*\).*/\1/p')
  [ -n "$seconds" ] || exit 1
  engine+=("$(awk -v s="$seconds" 'BEGIN { printf "%d", s * 1e6 }')")
done
printf 'silent_ms=%s engine_ms=%s runs=%d\n' \
  "$(printf '%s\n' "${silent[@]}" | median | awk '{ printf "%.1f", $1 / 1000 }')" \
  "$(printf '%s\n' "${engine[@]}" | median | awk '{ printf "%.1f", $1 / 1000 }')" "$runs"
