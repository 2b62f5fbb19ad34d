#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit, GUI and
# end-to-end tests, then all of them again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short run of the fuzz targets. The screen shows each step and a summary; the
# full output is in build/test.log. The last line is
#   tests: <n> passed, <n> failed, <n> skipped
# and the line before it says what was skipped and why.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build="$corvexa_root/build"
asan="$corvexa_root/build-asan"
mkdir -p "$build"
corvexa_log="$build/test.log"
: >"$corvexa_log"
corvexa_step_count=9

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

# count_results <LastTest.log>: passed, failed and skipped test cases of one
# ctest run, counted from each test's own output: a Google Test program's
# summary lines (one ctest test may run many cases), a window test that
# with_xvfb.sh did not run, or else ctest's verdict. Prints "P F S" and
# appends the skip reasons and failed names to their files.
count_results() {
  awk -v reasons="$skip_reasons" -v failures="$failed_names" '
    function finish() {
      if (!open_test) return
      if (xvfb != "") { s += 1; print xvfb >> reasons }
      else if (gtest) {
        p += gp; s += gs; f += gf
        for (i = 1; i <= nr; i++) print reason[i] >> reasons
        for (i = 1; i <= nf; i++) print failed[i] >> failures
        if (!passed && gf == 0) { f += 1; print name >> failures }
      } else if (passed) p += 1
      else { f += 1; print name >> failures }
      open_test = 0
    }
    /^[0-9]+\/[0-9]+ Testing: / {
      finish(); open_test = 1; name = substr($0, index($0, ": ") + 2)
      gtest = 0; gp = gs = gf = 0; nr = nf = 0; xvfb = ""; passed = 0; want_reason = 0; next
    }
    !open_test { next }
    want_reason { reason[++nr] = ($0 == "" ? "(no reason given)" : $0); want_reason = 0; next }
    /: Skipped$/ { want_reason = 1; next }
    /^with_xvfb\.sh: not run: / { xvfb = substr($0, length("with_xvfb.sh: not run: ") + 1); next }
    /^\[==========\] [0-9]+ tests? from .* ran\./ { gtest = 1; next }
    /^\[  PASSED  \] [0-9]+ tests?\./ { gp = $4; next }
    /^\[  SKIPPED \] [0-9]+ tests?,/ { gs = $4; next }
    /^\[  FAILED  \] [0-9]+ tests?,/ { gf = $4; next }
    /^\[  FAILED  \] / { n = $4; sub(/,$/, "", n); failed[++nf] = n; next }
    # The verdict: "Test Passed." or, for a skip, "Test Pass Reason:".
    /^Test Pass/ { passed = 1; next }
    /^".*" end time: / { finish() }
    END { finish(); printf "%d %d %d\n", p, f, s }
  ' "$1"
}

# run_tests <what> <build-dir> [ctest options...]: one ctest run as a step,
# then its counts on the screen and in the totals.
run_tests() {
  local title=$1 dir=$2; shift 2
  rm -f "$dir/Testing/Temporary/LastTest.log"
  (cd "$dir" && corvexa_run_step "$title" ctest --output-on-failure --timeout 900 "$@")
  local status=$?
  corvexa_step_number=$((corvexa_step_number + 1))
  local counts p=0 f=0 s=0
  if [ -f "$dir/Testing/Temporary/LastTest.log" ]; then
    counts=$(count_results "$dir/Testing/Temporary/LastTest.log")
    read -r p f s <<<"$counts"
  fi
  # A failing ctest whose cases all passed (a crash at exit, a test that
  # never started) still counts as a failure.
  if [ $status -ne 0 ] && [ "$f" -eq 0 ]; then
    f=1
    echo "$title: ctest failed" >>"$failed_names"
  fi
  echo "      $p passed, $f failed, $s skipped"
  total_passed=$((total_passed + p)) total_failed=$((total_failed + f)) total_skipped=$((total_skipped + s))
}

# The closing lines: what ran, what was skipped and why, then the counts in
# the one shape every reader (and CI) takes.
finish() {
  local total=$((total_passed + total_failed + total_skipped))
  local corpus_skips other_skips why=""
  # Reasons name paths in full; they read shorter from the project.
  sed -i "s|$corvexa_root/\.\./shared/testdata|../shared/testdata|g" "$skip_reasons"
  corpus_skips=$(grep -c 'not found at \.\./shared/testdata' "$skip_reasons")
  other_skips=$((total_skipped - corpus_skips))
  if [ "$other_skips" -gt 0 ]; then
    if [ "$corpus_skips" -gt 0 ]; then echo "Skipped for other reasons:"; else echo "Skipped:"; fi
    grep -v 'not found at \.\./shared/testdata' "$skip_reasons" | sort | uniq -c | sort -rn | head -8 |
      sed 's/^ *\([0-9]*\) /  \1: /'
  fi
  if [ -s "$failed_names" ]; then
    local failed_count
    failed_count=$(sort -u "$failed_names" | wc -l)
    echo "Failed:"
    sort -u "$failed_names" | head -10 | sed 's/^/  /'
    [ "$failed_count" -gt 10 ] && echo "  ... and $((failed_count - 10)) more (see the log)"
  fi
  if [ "$corpus_skips" -gt 0 ]; then
    case $missing_corpora in
      "PNG INF") why="../shared/testdata not found (PNG and INF corpora)" ;;
      PNG) why="../shared/testdata/pngsuite not found (PNG corpus)" ;;
      INF) why="../shared/testdata/inf not found (INF corpus)" ;;
      *) why="a corpus of ../shared/testdata not found" ;;
    esac
    [ "$other_skips" -gt 0 ] && why="$why; $other_skips for the other reasons above"
  elif [ "$total_skipped" -gt 0 ]; then
    why="for the reasons above"
  fi
  if [ -n "${CI:-}" ] && [ -n "$missing_corpora" ]; then
    echo "CI is set, and $missing_text missing from $testdata: the tests that read them failed."
  fi
  echo "Full output: $corvexa_log"
  local line="$total tests: $total_passed passed"
  [ "$total_failed" -gt 0 ] && line="$line, $total_failed failed"
  [ "$total_skipped" -gt 0 ] && line="$line, $total_skipped skipped: $why"
  echo "$line"
  echo "tests: $total_passed passed, $total_failed failed, $total_skipped skipped"
  [ "$total_failed" -eq 0 ]
  exit $?
}

if ! corvexa_build "$build"; then
  echo "The build failed, so no test ran. Full output: $corvexa_log"
  echo "tests: 0 passed, 1 failed, 0 skipped"
  exit 1
fi
# Windowed tests run a few at a time: each brings its own X server, and a
# server starved of processor time refuses new clients (connect gives EAGAIN
# once its queue is full), which would fail a test for no fault of its own.
jobs=$(nproc)
gui_jobs=$(( jobs / 2 > 4 ? 4 : (jobs / 2 > 0 ? jobs / 2 : 1) ))
run_tests "unit tests" "$build" -j "$jobs" -LE 'gui|e2e'
run_tests "window tests (Xvfb)" "$build" -j "$gui_jobs" -L 'gui|e2e'

if corvexa_build "$asan" -DCORVEXA_SANITIZE=ON -DCORVEXA_BENCH=OFF; then
  ASAN_OPTIONS=detect_leaks=0 run_tests "unit tests, sanitizer build" "$asan" -j "$jobs" -L unit
  # The window and whole runs once more under the sanitizers (under a minute).
  ASAN_OPTIONS=detect_leaks=0 run_tests "window tests, sanitizer build" "$asan" -j "$gui_jobs" -L 'gui|e2e'
else
  total_failed=$((total_failed + 1))
  echo "sanitizer build" >>"$failed_names"
fi

# ---- Fuzz targets --------------------------------------------------------
# A short run of each fuzz target (20 s, all at once, after replaying the
# inputs kept under fuzz/regressions), in its own clang build; it counts as
# one result. Skipped, saying so, when clang and its libFuzzer runtime cannot
# be installed. Longer runs: bash fuzz/run.sh <seconds>.
if corvexa_install_fuzz_packages >>"$corvexa_log" 2>&1; then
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
  echo "[$corvexa_step_number/$corvexa_step_count] fuzz targets skipped: clang with its libFuzzer runtime could not be installed"
  total_skipped=$((total_skipped + 1))
  echo "fuzz targets: clang with its libFuzzer runtime could not be installed" >>"$skip_reasons"
fi
finish
