#!/usr/bin/env bash
# The Windows program: builds build-win32/corvexa-setup.exe (32-bit, static,
# cross-built with mingw-w64), and with --test runs its tests under Wine.
#   bash scripts/windows.sh [--test | --release | --help]
#
# Installs the Debian packages it needs (mingw-w64, Wine with its 32-bit
# part, GoogleTest's sources, git, file, icoutils, libxml2-utils, xz-utils,
# bzip2), builds FLTK, libpng, libzip and zlib at the pins of
# cmake/windows-pins.txt into a cache (${XDG_CACHE_HOME:-~/.cache}/corvexa/
# <key>/) that later runs reuse, builds the build-time tools for this
# machine (build-win32/host/), then the program. Where each dependency's source comes from (a variable, the
# tarballs of ../shared/deps, a clone) is told in scripts/windows_deps.sh.
# Configure, build and test go through the presets of CMakePresets.json
# (windows-host, windows; for --release windows-release-host and
# windows-release; test presets windows and wine-e2e).
#
# --test runs the tests built for Windows under Wine (CTest's emulator) and
# the end-to-end walks of corvexa-setup.exe under Wine and Xvfb.
# --release builds the program to hand out, in build-win32-release/: Release,
# stripped, the same bytes from the same commit and sources wherever it is
# built; once the executable has passed its checks, build-win32-release/dist/
# holds corvexa-setup.exe, SHA256SUMS, THIRD-PARTY-NOTICES.txt and
# LICENSE.txt.
#   bash scripts/windows.sh --sources-reachable
# only says whether the sources can be had (exit 0) or why not (exit 1).
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$corvexa_root/scripts/windows_deps.sh"

mode=build
case "${1:-}" in
  "") ;;
  --test) mode=test ;;
  --release) mode=release ;;
  --sources-reachable) mode=reachable ;;
  -h|--help) corvexa_help "$0"; exit 0 ;;
  *) echo "usage: bash scripts/windows.sh [--test | --release | --sources-reachable | --help]" >&2; exit 2 ;;
esac

# Debian packages of the Windows build, on top of the project's own: the
# cross compiler, Wine, GoogleTest's sources, git (the sources and their
# checks), file, icoutils and libxml2-utils (the checks of the executable:
# its kind, resources and manifest), xz-utils and
# bzip2 (tarballs so compressed).
corvexa_windows_packages="mingw-w64 wine wine32 googletest git file icoutils libxml2-utils xz-utils bzip2"

# The project's packages and the Windows build's that are missing, and the
# i386 architecture that wine32 comes from, installed in one go. As a user
# with neither root nor sudo: the one command that does it all.
corvexa_install_windows_packages() {
  local missing="" p need_i386=""
  dpkg --print-foreign-architectures | grep -qx i386 || need_i386=1
  for p in $corvexa_packages $corvexa_windows_packages; do
    # wine32 is an i386 package; before the architecture is added it is
    # known by that name only.
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
      dpkg-query -W -f='${Status}' "$p:i386" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  missing=${missing# }
  [ -z "$missing" ] && [ -z "$need_i386" ] && return 0
  local arch="" sudo=""
  [ -n "$need_i386" ] && arch="dpkg --add-architecture i386 && "
  if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "The Windows build needs these Debian packages: $missing${need_i386:+ (wine32 from the i386 architecture)}"
      echo "You are not root and there is no sudo. Install them with this one command (it asks for"
      echo "root's password), then run this script again:"
      echo
      echo "  su -c '${arch}apt-get update && apt-get install -y --no-install-recommends $missing'"
      echo
      return 1
    fi
    sudo="sudo"
  fi
  local apt="apt-get -o DPkg::Lock::Timeout=900" log
  log=$(mktemp)
  if [ -n "$need_i386" ]; then
    # Wine runs 32-bit programs with its 32-bit part, from the i386 archive.
    echo "Adding the i386 architecture for wine32"
    $sudo dpkg --add-architecture i386 || { rm -f "$log"; return 1; }
  fi
  echo "Installing: ${missing:-(none; updating the package lists for i386)}"
  if ! { $sudo $apt update -qq &&
         { [ -z "$missing" ] || DEBIAN_FRONTEND=noninteractive $sudo $apt install -y -qq \
             --no-install-recommends $missing; }; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}

if [ "$mode" = reachable ]; then
  if ! command -v "$(corvexa_cross_cc)" >/dev/null || ! command -v git >/dev/null; then
    # Without the compiler the cache key cannot be computed, without git no
    # remote asked: the local sources alone decide (the build installs both).
    corvexa_cache_key() { echo none; }
  fi
  corvexa_sources_reachable
  exit $?
fi

start=$SECONDS
corvexa_install_windows_packages || { echo "could not install the packages of the Windows build" >&2; exit 1; }

corvexa_build_deps || { echo "windows.sh: the dependencies could not be built" >&2; exit 1; }

# The presets of CMakePresets.json: windows-host and windows, or for a
# release windows-release-host and windows-release.
preset=windows
if [ "$mode" = release ]; then
  preset=windows-release
  # A release is built from nothing but the commit and the pinned sources.
  rm -rf "$(corvexa_preset_dir "$preset")"
  # The time compilers and tools may write in is the commit's.
  if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$corvexa_root" log -1 --format=%ct 2>/dev/null) || SOURCE_DATE_EPOCH=0
    [ -n "$SOURCE_DATE_EPOCH" ] || SOURCE_DATE_EPOCH=0
  fi
  export SOURCE_DATE_EPOCH
  # Locale and time zone of the build machine stay out of the bytes.
  export LC_ALL=C TZ=UTC
fi
out=$(corvexa_preset_dir "$preset")
mkdir -p "$out"
exe="$out/corvexa-setup.exe"
jobs=$(corvexa_jobs)
# The windows preset reads the built dependencies' prefix from here.
export CORVEXA_WIN32_PREFIX="$corvexa_prefix"

# The build-time tools for this machine; with --test also the end-to-end
# walk of the Windows executable, which runs here and starts it under Wine.
host_tests=OFF
host_targets=()
if [ "$mode" = test ]; then
  host_tests=ON
  host_targets=(--target embed_payload make-sample-ide make-ico wine_e2e_test wine_cli_test)
fi
corvexa_in_root cmake --preset "$preset-host" -DCORVEXA_TESTS=$host_tests >"$out.host.log" 2>&1 ||
  { cat "$out.host.log" >&2; exit 1; }
corvexa_in_root cmake --build --preset "$preset-host" -j "$jobs" "${host_targets[@]}" >>"$out.host.log" 2>&1 ||
  { tail -60 "$out.host.log" >&2; exit 1; }
rm -f "$out.host.log"

win_tests=OFF
[ "$mode" = test ] && win_tests=ON
corvexa_in_root cmake --preset "$preset" -DCORVEXA_TESTS=$win_tests >"$out/configure.log" 2>&1 ||
  { cat "$out/configure.log" >&2; exit 1; }
corvexa_in_root cmake --build --preset "$preset" -j "$jobs" >"$out/build.log" 2>&1 ||
  { tail -60 "$out/build.log" >&2; exit 1; }
echo "Built $exe ($((SECONDS - start)) s)"
file "$exe" 2>/dev/null | sed 's/^[^:]*: /  /'

if [ "$mode" = release ]; then
  dist="$out/dist"
  # What Windows and its users will see of it, checked before anything is
  # handed out: dist/ is made whole beside it and named only then.
  bash "$corvexa_root/tests/wine/check_executable.sh" --release "$exe" \
    "$corvexa_triplet-objdump" "$corvexa_root/VERSION" >"$out/check.log" 2>&1 ||
    { cat "$out/check.log" >&2; echo "the release executable fails its checks; nothing was put into $dist" >&2; exit 1; }
  staged="$out/dist.partial"
  rm -rf "$dist" "$staged"
  mkdir -p "$staged"
  cp "$exe" "$staged/corvexa-setup.exe" || exit 1
  # The licences of what is linked in, from the pinned sources themselves.
  {
    echo "corvexa-setup.exe contains the following libraries, linked in statically."
    echo "Their licences follow, each as its source at the named tag carries it."
    for name in $corvexa_dep_names; do
      echo
      echo "================================================================================"
      echo "$name $(corvexa_pin "$name" 3) (commit $(corvexa_pin "$name" 4))"
      echo "$(corvexa_pin "$name" 2), file $(corvexa_pin "$name" 7)"
      echo "================================================================================"
      echo
      cat "$corvexa_prefix/share/licences/$name" || exit 1
    done
    echo
    echo "================================================================================"
    echo "mingw-w64 runtime (start-up code, C runtime glue, winpthreads)"
    echo "================================================================================"
    echo
    echo "The GCC runtime (libgcc, libstdc++) linked in is under the GPL with the GCC"
    echo "Runtime Library Exception, which asks no notice of a program built with it."
    rt_copyright=/usr/share/doc/mingw-w64-i686-dev/copyright
    if [ -f "$rt_copyright" ]; then
      echo "The mingw-w64 runtime's notices, as its Debian package gives them:"
      echo
      cat "$rt_copyright"
    fi
  } >"$staged/THIRD-PARTY-NOTICES.txt" || { echo "could not write THIRD-PARTY-NOTICES.txt" >&2; exit 1; }
  cp "$corvexa_root/LICENSE" "$staged/LICENSE.txt" || exit 1
  (cd "$staged" && sha256sum corvexa-setup.exe >SHA256SUMS) || exit 1
  mv "$staged" "$dist" || exit 1
  echo "Release in $dist:"
  (cd "$dist" && ls -l corvexa-setup.exe SHA256SUMS THIRD-PARTY-NOTICES.txt LICENSE.txt | awk '{ print "  " $5 "  " $9 }')
  sed 's/^/  /' "$dist/SHA256SUMS"
  exit 0
fi

[ "$mode" = test ] || exit 0

# Tests built for Windows, under Wine; then the walks of the executable.
corvexa_in_root ctest --preset windows -j "$jobs" || exit 1
corvexa_in_root ctest --preset wine-e2e -j "$(corvexa_window_jobs)" || exit 1
echo "Windows build: all tests passed under Wine ($((SECONDS - start)) s)."
