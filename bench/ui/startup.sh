#!/usr/bin/env bash
# Start-up of the wizard to the X server's MapNotify of its window, beside
# the floor, a bare FLTK window showing one picture of the same size
# and one label (bare_window), measured in the same run with runs taken in turn:
#   bench/ui/startup.sh <build> [runs]
# Needs a display of its own (the first window mapped must be the program's):
# run it under tests/with_xvfb.sh. Prints one line of key=value medians:
#   wizard_ratio sample_ratio (the median of each run's ratio to the bare
#   window's run beside it), bare_ms wizard_ms sample_ms (Documents holds a
#   sample 0022 IDE, so the first recognition reads a real jar) and the peak
#   resident sizes at that moment, bare_kb wizard_kb sample_kb.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
case "${1:-}" in -h|--help) corvexa_help "$0"; exit 0 ;; esac
build=$(cd "${1:?usage: startup.sh <build> [runs]}" && pwd) || exit 1
runs=${2:-15}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
timer="$build/bench/ui/map_timer"
bare="$build/bench/ui/bare_window"
for tool in "$timer" "$bare" "$build/corvexa-setup" "$build/tools/make-sample-ide"; do
  [ -x "$tool" ] || { echo "startup.sh: $tool is missing; build first" >&2; exit 1; }
done
scratch=$(mktemp -d /tmp/corvexa-startup-XXXXXX) || exit 1
trap 'rm -rf "$scratch"' EXIT

# Two scratch homes: an empty Documents folder, and one that is an 0022 IDE.
corvexa_scratch_home "$scratch/plain"
corvexa_scratch_home "$scratch/sample"
rmdir "$scratch/sample/home/Documents"
"$build/tools/make-sample-ide" "$scratch/sample/home/Documents" 0022 >/dev/null || exit 1

# run_in <home-dir> <command...>: one timed start in that home; started
# again, twice at most, when it could not reach the X server (a server
# starved of processor time refuses new clients).
run_in() {
  local attempt
  for attempt in 1 2 3; do
    (corvexa_use_home "$1"; shift; exec "$timer" -- "$@") 2>"$scratch/errors" && return 0
    grep -q "cannot open the display" "$scratch/errors" || break
    sleep 0.5
  done
  cat "$scratch/errors" >&2
  return 1
}

: >"$scratch/bare" ; : >"$scratch/wizard" ; : >"$scratch/sample.txt"
for ((i = 0; i < runs; ++i)); do
  run_in "$scratch/plain" "$bare" "$root/payload/files/screenshot.png" >>"$scratch/bare" || exit 1
  run_in "$scratch/plain" "$build/corvexa-setup" >>"$scratch/wizard" || exit 1
  run_in "$scratch/sample" "$build/corvexa-setup" >>"$scratch/sample.txt" || exit 1
done

# median <file> <key>
median() {
  sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
# ratio <file> <file>: the median of the runs' ratios, each run's pair taken in turn.
ratio() {
  paste -d' ' <(sed -n 's/.*map_ms=\([0-9.]*\).*/\1/p' "$1") <(sed -n 's/.*map_ms=\([0-9.]*\).*/\1/p' "$2") |
    awk '$2 > 0 { print $1 / $2 }' | sort -n | awk '{ v[NR] = $1 } END { printf "%.2f", v[int((NR + 1) / 2)] }'
}
echo "wizard_ratio=$(ratio "$scratch/wizard" "$scratch/bare") sample_ratio=$(ratio "$scratch/sample.txt" "$scratch/bare")" \
  "bare_ms=$(median "$scratch/bare" map_ms) wizard_ms=$(median "$scratch/wizard" map_ms)" \
  "sample_ms=$(median "$scratch/sample.txt" map_ms) bare_kb=$(median "$scratch/bare" max_rss_kb)" \
  "wizard_kb=$(median "$scratch/wizard" max_rss_kb) sample_kb=$(median "$scratch/sample.txt" max_rss_kb) runs=$runs"
