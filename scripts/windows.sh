#!/usr/bin/env bash
# The Windows program: builds build-win32/corvexa-setup.exe (32-bit, static,
# cross-built with mingw-w64), and with --test runs its tests under Wine.
#   bash scripts/windows.sh [--test]
#
# Installs the Debian packages it needs (mingw-w64, Wine with its 32-bit
# part, GoogleTest's sources), builds FLTK, libpng, libzip and zlib at the
# tags of cmake/windows-pins.txt into a cache (${XDG_CACHE_HOME:-~/.cache}/
# corvexa/<key>/) that later runs reuse, builds the build-time tools for this
# machine (build-win32/host/), then the program. Each dependency's source is
# the local copy its variable names (CORVEXA_SRC_FLTK, CORVEXA_SRC_LIBZIP,
# CORVEXA_SRC_LIBPNG, CORVEXA_SRC_ZLIB: a git repository holding the tag,
# or an unpacked tree), else a clone of its upstream repository.
#
# --test runs the tests built for Windows under Wine (CTest's emulator) and
# the end-to-end walks of corvexa-setup.exe under Wine and Xvfb.
#   bash scripts/windows.sh --sources-reachable
# only says whether the sources can be had (exit 0) or why not (exit 1).
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$corvexa_root/scripts/windows_deps.sh"

mode=build
case "${1:-}" in
  "") ;;
  --test) mode=test ;;
  --sources-reachable) mode=reachable ;;
  *) echo "usage: bash scripts/windows.sh [--test]" >&2; exit 2 ;;
esac

# Debian packages of the Windows build, on top of the project's own.
corvexa_windows_packages="mingw-w64 wine wine32 googletest"

corvexa_install_windows_packages() {
  local sudo=""
  [ "$(id -u)" != 0 ] && sudo="sudo"
  local log
  log=$(mktemp)
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    # Wine runs 32-bit programs with its 32-bit part, from the i386 archive.
    echo "Adding the i386 architecture for wine32"
    $sudo dpkg --add-architecture i386 || { rm -f "$log"; return 1; }
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq >"$log" 2>&1 || { cat "$log" >&2; rm -f "$log"; return 1; }
  fi
  local missing="" p
  for p in $corvexa_windows_packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  if [ -n "$missing" ]; then
    echo "Installing:$missing"
    if ! { $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq &&
           DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
             --no-install-recommends $missing; } >"$log" 2>&1; then
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
  fi
  rm -f "$log"
}

if [ "$mode" = reachable ]; then
  command -v git >/dev/null || { echo "git is not installed"; exit 1; }
  if ! command -v $corvexa_triplet-g++-posix >/dev/null; then
    # Without the compiler the cache key cannot be computed; the sources
    # alone decide.
    corvexa_cache_key() { echo none; }
  fi
  corvexa_sources_reachable
  exit $?
fi

start=$SECONDS
corvexa_install_packages || { echo "could not install the packages this project needs" >&2; exit 1; }
corvexa_install_windows_packages || { echo "could not install the packages of the Windows build" >&2; exit 1; }

corvexa_build_deps || { echo "windows.sh: the dependencies could not be built" >&2; exit 1; }

out="$corvexa_root/build-win32"
host="$out/host"
exe="$out/corvexa-setup.exe"
jobs=$corvexa_jobs

# The build-time tools for this machine; with --test also the end-to-end
# walk of the Windows executable, which runs here and starts it under Wine.
host_tests=OFF
host_targets="embed_payload make-sample-ide make-ico"
if [ "$mode" = test ]; then
  host_tests=ON
  host_targets="$host_targets wine_e2e_test wine_cli_test"
fi
cmake -S "$corvexa_root" -B "$host" -DCORVEXA_TESTS=$host_tests -DCORVEXA_BENCH=OFF \
  -DCORVEXA_WINE_SETUP="$exe" >"$out.host.log" 2>&1 || { cat "$out.host.log" >&2; exit 1; }
# shellcheck disable=SC2086
cmake --build "$host" -j "$jobs" --target $host_targets >>"$out.host.log" 2>&1 ||
  { tail -60 "$out.host.log" >&2; exit 1; }
rm -f "$out.host.log"

win_tests=OFF
[ "$mode" = test ] && win_tests=ON
cmake -S "$corvexa_root" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$corvexa_toolchain" \
  -DCORVEXA_WIN32_PREFIX="$corvexa_prefix" -DCORVEXA_HOST_TOOLS="$host" \
  -DCORVEXA_TESTS=$win_tests -DCORVEXA_BENCH=OFF >/dev/null || exit 1
cmake --build "$out" -j "$jobs" >"$out/build.log" 2>&1 || { tail -60 "$out/build.log" >&2; exit 1; }
echo "Built $exe ($((SECONDS - start)) s)"
file "$exe" 2>/dev/null | sed 's/^[^:]*: /  /'

[ "$mode" = test ] || exit 0

# Tests built for Windows, under Wine; then the walks of the executable.
(cd "$out" && ctest --output-on-failure -j "$jobs" -L wine --timeout 900) || exit 1
jobs_gui=$(( jobs / 2 > 4 ? 4 : (jobs / 2 > 0 ? jobs / 2 : 1) ))
(cd "$host" && ctest --output-on-failure -j "$jobs_gui" -L wine_e2e --timeout 900) || exit 1
echo "Windows build: all tests passed under Wine ($((SECONDS - start)) s)."
