#!/usr/bin/env bash
# The Windows program: builds build-win32/corvexa-setup.exe (32-bit, static,
# cross-built with mingw-w64), and with --test runs its tests under Wine.
#   bash scripts/windows.sh [--test | --release [--sign <certificate> <key> [--timestamp <url>]] [--helper <file>] | --help]
#
# Installs the Debian packages it needs (mingw-w64, Wine with its 32-bit
# and 64-bit parts, GoogleTest's sources, git, file, icoutils,
# libxml2-utils, xz-utils, bzip2, osslsigncode, openssl), builds FLTK,
# libpng, libzip and zlib at the pins of cmake/windows-pins.txt into a cache
# (${XDG_CACHE_HOME:-~/.cache}/corvexa/<key>/) that later runs reuse, builds
# the build-time tools for this machine (build-win32/host/), then the
# program. Where each dependency's source comes from (a variable, the
# tarballs of ../shared/deps, a clone) is told in scripts/windows_deps.sh.
# Configure, build and test go through the presets of CMakePresets.json
# (windows-host, windows; for --release windows-release-host and
# windows-release; test presets windows and wine-e2e).
#
# --test runs the tests built for Windows under Wine (CTest's emulator) and
# the end-to-end walks of corvexa-setup.exe under Wine and Xvfb.
# --release builds the program to hand out, in build-win32-release/: Release,
# stripped, the same bytes from the same commit and sources wherever it is
# built; once it has passed its checks, build-win32-release/dist/ holds
# corvexa-setup.exe, the 64-bit driver helper it carries
# (corvexa-driver64.exe), SHA256SUMS, THIRD-PARTY-NOTICES.txt and
# LICENSE.txt. With --sign, the helper is signed first and
# carried signed, then the executable is signed (osslsigncode, Authenticode
# SHA-256; --timestamp adds an RFC 3161 time stamp from that server);
# SHA256SUMS lists the signed files and UNSIGNED-SHA256SUMS the bytes their
# signatures' removal gives back, which are the build's. --helper <file>
# carries that helper (a signed release's) instead of the one built, to
# rebuild a signed release's unsigned bytes.
#   bash scripts/windows.sh --sources-reachable
# only says whether the sources can be had (exit 0) or why not (exit 1).
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$corvexa_root/scripts/windows_deps.sh"

usage="usage: bash scripts/windows.sh [--test | --release [--sign <certificate> <key> [--timestamp <url>]] [--helper <file>] | --sources-reachable | --help]"
mode=build
sign_certificate="" sign_key="" sign_url="" carried_helper=""
case "${1:-}" in
  "") ;;
  --test) mode=test ;;
  --release) mode=release ;;
  --sources-reachable) mode=reachable ;;
  -h|--help) corvexa_help "$0"; exit 0 ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
[ $# -gt 0 ] && shift
while [ "$mode" = release ] && [ $# -gt 0 ]; do
  case "$1" in
    --sign) [ $# -ge 3 ] || { echo "$usage" >&2; exit 2; }
            sign_certificate=$(realpath -e "$2" 2>/dev/null) || { echo "no certificate file $2" >&2; exit 2; }
            sign_key=$(realpath -e "$3" 2>/dev/null) || { echo "no key file $3" >&2; exit 2; }
            shift 3 ;;
    --timestamp) [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }; sign_url=$2; shift 2 ;;
    --helper) [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
              carried_helper=$(realpath -e "$2" 2>/dev/null) || { echo "no helper file $2" >&2; exit 2; }
              shift 2 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
[ $# -eq 0 ] || { echo "$usage" >&2; exit 2; }
if [ -n "$sign_url" ] && [ -z "$sign_certificate" ]; then echo "--timestamp needs --sign" >&2; exit 2; fi
if [ -n "$sign_certificate" ] && [ -n "$carried_helper" ]; then echo "--sign signs the helper it builds: no --helper" >&2; exit 2; fi
source "$corvexa_root/scripts/windows_sign.sh"

# Debian packages of the Windows build, on top of the project's own: the
# cross compiler (mingw-w64: the 32-bit program and its 64-bit driver
# helper), Wine with its 32-bit part and its 64-bit one (wine64: the
# 64-bit Windows of the tests), GoogleTest's sources, git (the sources and
# their checks), file, icoutils and libxml2-utils (the checks of the
# executable: its kind, resources and manifest), xz-utils and bzip2
# (tarballs so compressed), osslsigncode and openssl (signing the release,
# and its test with a throwaway certificate).
corvexa_windows_packages="mingw-w64 wine wine32 wine64 googletest git file icoutils libxml2-utils xz-utils bzip2 osslsigncode openssl"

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
# The program, carrying the helper it builds or the one named.
build_program() {   # [<helper to carry>]
  corvexa_in_root cmake --preset "$preset" -DCORVEXA_TESTS=$win_tests "-DCORVEXA_DRIVER_HELPER_FILE=${1:-}" \
    >"$out/configure.log" 2>&1 || { cat "$out/configure.log" >&2; return 1; }
  corvexa_in_root cmake --build --preset "$preset" -j "$jobs" >"$out/build.log" 2>&1 ||
    { tail -60 "$out/build.log" >&2; return 1; }
}
build_program "$carried_helper" || exit 1
helper="${carried_helper:-$out/platform/corvexa-driver64.exe}"
# A release is made whole in dist.partial/ and named dist/ only once it has
# passed its checks: a failed check hands nothing out.
staged="$out/dist.partial"
if [ -n "$sign_certificate" ]; then
  # The helper is signed first and carried signed; the program is built
  # again around it, then signed itself below.
  rm -rf "$staged"
  mkdir -p "$staged"
  corvexa_sign "$helper" "$staged/corvexa-driver64.exe" "$sign_certificate" "$sign_key" \
    "Corvexa driver helper" "$sign_url" || exit 1
  helper="$staged/corvexa-driver64.exe"
  build_program "$helper" || exit 1
fi
echo "Built $exe ($((SECONDS - start)) s)"
file "$exe" 2>/dev/null | sed 's/^[^:]*: /  /'

if [ "$mode" = release ]; then
  dist="$out/dist"
  if [ "$helper" != "$staged/corvexa-driver64.exe" ]; then
    rm -rf "$staged"
    mkdir -p "$staged"
    cp "$helper" "$staged/corvexa-driver64.exe" || exit 1
  fi
  rm -rf "$dist"
  if [ -n "$sign_certificate" ]; then
    corvexa_sign "$exe" "$staged/corvexa-setup.exe" "$sign_certificate" "$sign_key" \
      "Corvexa Installer" "$sign_url" || exit 1
  else
    cp "$exe" "$staged/corvexa-setup.exe" || exit 1
  fi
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
  (cd "$staged" && sha256sum corvexa-setup.exe corvexa-driver64.exe >SHA256SUMS) || exit 1
  if [ -n "$sign_certificate" ]; then
    # What removing the signatures gives back must be the built bytes, or
    # nobody could check the signed files against a build of their own.
    unsigned_exe=$(corvexa_unsigned_sha256 "$staged/corvexa-setup.exe") || exit 1
    unsigned_helper=$(corvexa_unsigned_sha256 "$staged/corvexa-driver64.exe") || exit 1
    [ "$unsigned_exe" = "$(sha256sum "$exe" | cut -d' ' -f1)" ] ||
      { echo "the signed corvexa-setup.exe does not give back the built bytes" >&2; exit 1; }
    [ "$unsigned_helper" = "$(sha256sum "$out/platform/corvexa-driver64.exe" | cut -d' ' -f1)" ] ||
      { echo "the signed helper does not give back the built bytes" >&2; exit 1; }
    printf '%s  %s\n' "$unsigned_exe" corvexa-setup.unsigned.exe "$unsigned_helper" corvexa-driver64.unsigned.exe \
      >"$staged/UNSIGNED-SHA256SUMS" || exit 1
  fi
  # What Windows and its users will see of it, checked before it is named.
  bash "$corvexa_root/tests/wine/check_executable.sh" --release "$staged/corvexa-setup.exe" \
    "$corvexa_triplet-objdump" "$corvexa_root/VERSION" >"$out/check.log" 2>&1 ||
    { cat "$out/check.log" >&2; rm -rf "$staged"
      echo "the release executable fails its checks; nothing was put into $dist" >&2; exit 1; }
  mv "$staged" "$dist" || exit 1
  echo "Release in $dist:"
  (cd "$dist" && ls -l corvexa-setup.exe corvexa-driver64.exe SHA256SUMS THIRD-PARTY-NOTICES.txt LICENSE.txt \
     | awk '{ print "  " $5 "  " $9 }')
  sed 's/^/  /' "$dist/SHA256SUMS"
  if [ -f "$dist/UNSIGNED-SHA256SUMS" ]; then
    echo "Signed; with the signatures removed (osslsigncode remove-signature) they are the built bytes:"
    sed 's/^/  /' "$dist/UNSIGNED-SHA256SUMS"
  fi
  exit 0
fi

[ "$mode" = test ] || exit 0

# Tests built for Windows, under Wine; then the walks of the executable.
corvexa_in_root ctest --preset windows -j "$jobs" || exit 1
corvexa_in_root ctest --preset wine-e2e -j "$(corvexa_window_jobs)" || exit 1
echo "Windows build: all tests passed under Wine ($((SECONDS - start)) s)."
