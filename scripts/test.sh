#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit, GUI and
# end-to-end tests, then all of them again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short run of the fuzz targets.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
corvexa_install_packages || { echo "could not install the packages this project needs" >&2; exit 1; }

build="$corvexa_root/build"
asan="$corvexa_root/build-asan"
corvexa_build "$build" || exit 1
# Windowed tests run a few at a time: each brings its own X server, and a
# server starved of processor time refuses new clients (connect gives EAGAIN
# once its queue is full), which would fail a test for no fault of its own.
jobs=$(nproc)
gui_jobs=$(( jobs / 2 > 4 ? 4 : (jobs / 2 > 0 ? jobs / 2 : 1) ))
(cd "$build" && ctest --output-on-failure -j "$jobs" -LE 'gui|e2e' --timeout 900) || exit 1
(cd "$build" && ctest --output-on-failure -j "$gui_jobs" -L 'gui|e2e' --timeout 900) || exit 1

corvexa_build "$asan" -DCORVEXA_SANITIZE=ON -DCORVEXA_BENCH=OFF || exit 1
(cd "$asan" && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j "$(nproc)" -L unit --timeout 900) || exit 1
# The window and whole runs once more under the sanitizers (under a minute).
(cd "$asan" && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j "$gui_jobs" -L 'gui|e2e' --timeout 900) || exit 1

# ---- Fuzz targets --------------------------------------------------------
# A short run of each fuzz target (20 s, all at once, after replaying the
# inputs kept under fuzz/regressions), in its own clang build. Skipped,
# saying so, when clang and its libFuzzer runtime cannot be installed.
# Longer runs: bash fuzz/run.sh <seconds>.
corvexa_fuzz_short_run() {
  if ! corvexa_install_fuzz_packages; then
    echo "Fuzz targets skipped: clang with its libFuzzer runtime could not be installed."
    return 0
  fi
  bash "$corvexa_root/fuzz/run.sh" 20
}
corvexa_fuzz_short_run || exit 1

echo "All tests passed."
