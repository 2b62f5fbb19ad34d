#!/usr/bin/env bash
# Builds the fuzz targets with clang (in build-fuzz, or $CORVEXA_FUZZ_BUILD),
# replays the inputs kept under fuzz/regressions/<target>/, then runs every
# target for the given number of seconds (default 30), all side by side.
# Each is seeded from the payload's files of its kind (the merge also from a
# stock boards.txt) and, for the INF and PNG readers, the shared corpora
# beside the project (../shared/testdata), read where they are. Prints one line per target: seconds, executions,
# findings; what a target found is in <build>/fuzz-work/<target>/findings/.
#   fuzz/run.sh [seconds]                       a short run of all of them
#   fuzz/run.sh 3600                            a long one
#   FUZZ_TARGETS="png inf" fuzz/run.sh 600      only some
# Exit status 1 when a regression input fails or a target found something.
# The build is the preset "fuzz" of CMakePresets.json.
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/common.sh"
case "${1:-}" in
  -h|--help) corvexa_help "$0"; exit 0 ;;
esac
seconds=${1:-30}
build=${CORVEXA_FUZZ_BUILD:-$root/build-fuzz}
targets=${FUZZ_TARGETS:-"inf criteria locations boards_merge png manifest"}
testdata="$root/../shared/testdata"
jobs=$(corvexa_jobs)

# The compiler and its libFuzzer runtime first, said plainly (test.sh
# installs them where it can).
if corvexa_fuzz_packages_missing; then
  echo "fuzz: clang with its libFuzzer runtime is missing; install it (as root): apt-get install $(corvexa_fuzz_packages_named)" >&2
  exit 1
fi
if ! corvexa_in_root cmake --preset fuzz -B "$build" >/dev/null; then
  echo "fuzz: cannot configure the clang build in $build" >&2
  exit 1
fi
if ! cmake --build "$build" -j "$jobs" --target corvexa_fuzz_targets >/dev/null; then
  cmake --build "$build" --target corvexa_fuzz_targets
  exit 1
fi

if [ ! -d "$testdata/inf" ] || [ ! -d "$testdata/pngsuite" ]; then
  if [ -n "${CI:-}" ]; then
    echo "fuzz: the shared corpora are missing at $testdata" >&2
    exit 1
  fi
  echo "fuzz: the shared corpora are not at $testdata; seeding from the payload only"
fi

# The seed files of one target, one path a line.
seeds_of() {
  local files="$root/payload/files"
  case $1 in
    inf) ls "$files"/*.inf "$testdata"/inf/*.inf ;;
    criteria) ls "$files"/*/WINDOWS/directory_criteria.txt ;;
    locations) ls "$files"/*/WINDOWS/locations.txt ;;
    boards_merge) ls "$files"/*/boards.txt "$work/sample/hardware/arduino/boards.txt" ;;
    png) find "$files" -name '*.png'; ls "$testdata"/pngsuite/*.png ;;
    manifest) ls "$root/payload/manifest.txt" ;;
  esac 2>/dev/null
}

work="$build/fuzz-work"
failed=0
# A stock IDE folder, for the boards.txt that ships with it.
rm -rf "$work/sample"
"$build/tools/make-sample-ide" "$work/sample" 0022 >/dev/null || exit 1
for t in $targets; do
  w="$work/$t"
  rm -rf "$w/seeds" "$w/findings" "$w/tmp"
  mkdir -p "$w/seeds" "$w/corpus" "$w/findings" "$w/tmp"
  # Copies, so a file that changes while the fuzzer reads it changes nothing.
  seeds_of "$t" | while IFS= read -r f; do cp "$f" "$w/seeds/$(echo "$f" | md5sum | cut -c1-16)"; done
  kept="$root/fuzz/regressions/$t"
  if [ -d "$kept" ] && [ -n "$(ls -A "$kept")" ]; then
    # The same time and memory limits as the run: some kept inputs were slow.
    if ! (cd "$w" && TMPDIR="$w/tmp" "$build/fuzz/fuzz_$t" -timeout=10 -rss_limit_mb=2048 "$kept"/* \
        >"$w/regressions.log" 2>&1); then
      echo "fuzz: a kept input of $t fails again; see $w/regressions.log" >&2
      failed=1
    fi
  fi
done

# All targets at once; each gets one core. Its output (libpng's warnings
# included) goes to its log, sanitizer reports too.
for t in $targets; do
  w="$work/$t"
  (cd "$w" && start=$(date +%s) &&
    TMPDIR="$w/tmp" ASAN_OPTIONS=${ASAN_OPTIONS:-} UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -close_fd_mask=3 -artifact_prefix="$w/findings/" "$w/corpus" "$w/seeds" >"$w/fuzz.log" 2>&1
    echo $(( $(date +%s) - start )) >"$w/seconds") &
done
wait

printf '%-14s %8s %12s %9s\n' target seconds executions findings
for t in $targets; do
  w="$work/$t"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$w/fuzz.log" | tail -1)
  found=$(find "$w/findings" -type f | wc -l)
  printf '%-14s %8s %12s %9s\n' "$t" "$(cat "$w/seconds" 2>/dev/null || echo '?')" "${runs:-?}" "$found"
  if [ "$found" -gt 0 ] || [ -z "$runs" ]; then
    failed=1
    echo "  see $w/fuzz.log" >&2
  fi
done
exit $failed
