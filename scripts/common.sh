# Shared by scripts/run.sh and scripts/test.sh: install what is missing,
# then configure and build. Sourced, not run.

corvexa_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the project builds, runs and tests with.
corvexa_packages="build-essential cmake pkg-config libfltk1.3-dev libpng-dev libzip-dev zlib1g-dev
  libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick unzip zip fonts-dejavu-core
  util-linux x11-utils procps"

# corvexa_install_packages [package...]: those given, or the project's list.
corvexa_install_packages() {
  local missing="" p
  for p in ${*:-$corvexa_packages}; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  echo "Installing:$missing"
  local sudo=""
  if [ "$(id -u)" != 0 ]; then sudo="sudo"; fi
  local log
  log=$(mktemp)
  if ! { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq \
      --no-install-recommends $missing; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}

# clang, and its sanitizer and libFuzzer runtimes for the fuzz targets:
# Debian ships those as libclang-rt-<major>-dev, which clang only recommends.
corvexa_install_fuzz_packages() {
  corvexa_install_packages clang || return 1
  local major
  major=$(clang++ -dumpversion 2>/dev/null | cut -d. -f1)
  [ -n "$major" ] || return 1
  corvexa_install_packages "libclang-rt-$major-dev"
}

# corvexa_build <build-dir> [cmake options...]
corvexa_build() {
  local dir=$1; shift
  cmake -S "$corvexa_root" -B "$dir" "$@" >/dev/null || return 1
  cmake --build "$dir" -j "$(nproc)" >/dev/null || {
    # Show the failure in full.
    cmake --build "$dir"
    return 1
  }
}
