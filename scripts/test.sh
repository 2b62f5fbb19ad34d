#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit, GUI and
# end-to-end tests, then all of them again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short run of the fuzz targets. The screen shows each step and a summary; the
# full output is in build/test.log. The last line is
#   tests: <n> passed, <n> failed, <n> skipped
# and the line before it says what was skipped and why.
#   bash scripts/test.sh
# Configure, build and test go through the presets of CMakePresets.json
# (default, asan, fuzz; test presets unit, window, asan-unit, asan-window);
# the counts come from CTest's JUnit report (scripts/ctest_counts.py).
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
case "${1:-}" in
  -h|--help)
    corvexa_help "$0"; exit 0 ;;
  "") ;;
  *) echo "usage: bash scripts/test.sh (it takes no arguments; --help says what it does)" >&2; exit 2 ;;
esac

build="$corvexa_root/build"
mkdir -p "$build"
corvexa_log="$build/test.log"
: >"$corvexa_log"
corvexa_step_count=9
# The fuzz step's compiler, when it is missing and can be installed, is a
# step of its own, counted from the start.
fuzz_install=""
if corvexa_fuzz_packages_missing && corvexa_may_install; then
  fuzz_install=1
  corvexa_step_count=$((corvexa_step_count + 1))
fi

corvexa_install_packages || exit 1

# The third-party corpora live beside the project, never in it.
testdata="$(cd "$corvexa_root/.." && pwd)/shared/testdata"
missing_corpora=""
[ -d "$testdata/pngsuite" ] || missing_corpora="$missing_corpora PNG"
[ -d "$testdata/inf" ] || missing_corpora="$missing_corpora INF"
missing_corpora=${missing_corpora# }
case $missing_corpora in
  "PNG INF") missing_text="the PNG and INF corpora are" ;;
  *) missing_text="the $missing_corpora corpus is" ;;
esac
if [ -n "$missing_corpora" ] && [ -n "${CI:-}" ]; then
  echo "CI is set, and $missing_text missing from $testdata:"
  echo "under CI the tests that read them fail instead of skipping."
fi

total_passed=0 total_failed=0 total_skipped=0
skip_reasons=$(mktemp) failed_names=$(mktemp)
trap 'rm -f "$skip_reasons" "$failed_names"' EXIT

# run_tests <what> <test preset> [ctest options...]: one ctest run as a step,
# then its counts, from CTest's own JUnit report, on the screen and in the
# totals.
run_tests() {
  local title=$1 preset=$2; shift 2
  local report
  report=$(mktemp /tmp/corvexa-ctest-XXXXXX.xml)
  corvexa_run_step "$title" corvexa_in_root ctest --preset "$preset" --output-junit "$report" "$@"
  local status=$?
  local counts p=0 f=0 s=0
  if [ -s "$report" ]; then
    counts=$(python3 "$corvexa_root/scripts/ctest_counts.py" "$report" "$skip_reasons" "$failed_names")
    read -r p f s <<<"$counts"
  fi
  rm -f "$report"
  # A failing ctest whose cases all passed (a crash at exit, a test that
  # never started) still counts as a failure.
  if [ $status -ne 0 ] && [ "$f" -eq 0 ]; then
    f=1
    echo "$title: ctest failed" >>"$failed_names"
  fi
  echo "      $p passed, $f failed, $s skipped"
  total_passed=$((total_passed + p)) total_failed=$((total_failed + f)) total_skipped=$((total_skipped + s))
}

# The closing lines: what was skipped and why, what failed, then the counts
# in the one shape every reader (and CI) takes.
finish() {
  python3 "$corvexa_root/scripts/ctest_counts.py" --closing "$skip_reasons" "$failed_names" \
    "$total_passed" "$total_failed" "$total_skipped" "$corvexa_root" "$corvexa_log" "$missing_corpora"
  exit $?
}

if ! corvexa_build default; then
  echo "The build failed, so no test ran. Full output: $corvexa_log"
  echo "tests: 0 passed, 1 failed, 0 skipped"
  exit 1
fi
jobs=$(corvexa_jobs) window_jobs=$(corvexa_window_jobs)
run_tests "unit tests" unit -j "$jobs"
run_tests "window tests (Xvfb)" window -j "$window_jobs"

if corvexa_build asan; then
  run_tests "unit tests, sanitizer build" asan-unit -j "$jobs"
  # The window and whole runs once more under the sanitizers.
  run_tests "window tests, sanitizer build" asan-window -j "$window_jobs"
else
  corvexa_step_not_run "unit tests, sanitizer build" "the sanitizer build failed"
  corvexa_step_not_run "window tests, sanitizer build" "the sanitizer build failed"
  total_failed=$((total_failed + 1))
  echo "sanitizer build" >>"$failed_names"
fi

# ---- Fuzz targets --------------------------------------------------------
# A short run of each fuzz target (20 s, all at once, after replaying the
# inputs kept under fuzz/regressions), in its own clang build; it counts as
# one result. Skipped, saying so, when clang and its libFuzzer runtime cannot
# be installed (their install is a step on the screen like the others).
# Longer runs: bash fuzz/run.sh <seconds>.
fuzz_why=""
if [ -n "$fuzz_install" ]; then
  corvexa_run_step "install clang and its fuzzing runtime" corvexa_install_fuzz_packages ||
    fuzz_why="clang with its libFuzzer runtime could not be installed (apt-get's output is in the log)"
elif corvexa_fuzz_packages_missing; then
  fuzz_why="clang with its libFuzzer runtime is missing, and without root or sudo it cannot be installed (root installs it: apt-get install $(corvexa_fuzz_packages_named))"
fi
if [ -z "$fuzz_why" ]; then
  fuzz_from=$(wc -l <"$corvexa_log")
  if corvexa_run_step "fuzz targets (20 s)" bash "$corvexa_root/fuzz/run.sh" 20; then
    total_passed=$((total_passed + 1))
  else
    total_failed=$((total_failed + 1))
    echo "fuzz targets (see fuzz/run.sh's lines in the log)" >>"$failed_names"
  fi
  # Its table: target, seconds, executions, findings.
  tail -n +"$((fuzz_from + 1))" "$corvexa_log" | grep -E '^[a-z_]+ +[0-9?]+ +[0-9?]+ +[0-9?]+' | sed 's/^/      /'
else
  corvexa_step_number=$((corvexa_step_number + 1))
  echo "$(corvexa_step_label "fuzz targets") skipped: $fuzz_why"
  echo "fuzz targets skipped: $fuzz_why" >>"$corvexa_log"
  total_skipped=$((total_skipped + 1))
  echo "fuzz targets: $fuzz_why" >>"$skip_reasons"
fi
finish
