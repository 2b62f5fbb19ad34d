#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit, GUI and
# end-to-end tests, then the unit tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
corvexa_install_packages || { echo "could not install the packages this project needs" >&2; exit 1; }

build="$corvexa_root/build"
asan="$corvexa_root/build-asan"
corvexa_build "$build" || exit 1
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 900) || exit 1

corvexa_build "$asan" -DCORVEXA_SANITIZE=ON -DCORVEXA_BENCH=OFF || exit 1
(cd "$asan" && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j "$(nproc)" -L unit --timeout 900) || exit 1
echo "All tests passed."
