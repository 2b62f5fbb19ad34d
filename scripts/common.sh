# Shared by scripts/run.sh and scripts/test.sh: install what is missing,
# configure and build through the presets of CMakePresets.json, with one line
# per step on the screen and everything else in a log file; and by every
# script: the job count, a scratch home for the wizard, --help. Sourced, not
# run.

corvexa_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the project builds, runs and tests with.
corvexa_packages="build-essential cmake pkg-config libfltk1.3-dev libpng-dev libzip-dev zlib1g-dev
  libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick unzip zip fonts-dejavu-core
  util-linux x11-utils procps python3"

# Where the steps' full output goes; each script names its own. A script
# that sets corvexa_step_count gets its steps numbered.
corvexa_log=/dev/null
corvexa_step_number=0
corvexa_step_count=0

# True when the screen is a terminal: progress is then redrawn in place.
# Asked once here, as the steps' own output goes through pipes.
if [ -t 1 ]; then corvexa_is_tty=1; else corvexa_is_tty=""; fi
corvexa_tty() { [ -n "$corvexa_is_tty" ]; }

# corvexa_step_label <what>: the step as the screen shows it.
corvexa_step_label() {
  if [ "$corvexa_step_count" -gt 0 ]; then
    printf '[%d/%d] %s' "$corvexa_step_number" "$corvexa_step_count" "$1"
  else
    printf '%s' "$1"
  fi
}

# corvexa_step <what>: starts the next step on the screen.
corvexa_step() {
  corvexa_step_number=$((corvexa_step_number + 1))
  corvexa_step_started=$SECONDS
  printf '%s ' "$(corvexa_step_label "$1")"
  printf '\n==== %s\n' "$1" >>"$corvexa_log"
}

# corvexa_step_not_run <what> <why>: a step that cannot run, on its line.
corvexa_step_not_run() {
  corvexa_step_number=$((corvexa_step_number + 1))
  echo "$(corvexa_step_label "$1") not run: $2"
  printf '\n==== %s: not run: %s\n' "$1" "$2" >>"$corvexa_log"
}

# corvexa_step_end <result>: closes the step's line, with its time.
corvexa_step_end() {
  corvexa_tty && printf '\r\033[K%s ' "$(corvexa_step_label "$corvexa_step_title")"
  echo "$1 ($((SECONDS - corvexa_step_started)) s)"
}

# corvexa_progress: reads a build's or ctest's output and shows how far it
# got: "[ 45%]" (make), "[12/70]" (ninja) or "12/450 Test" (ctest).
corvexa_progress() {
  awk -v tty="$(corvexa_tty && echo 1)" -v title="$1" '
    {
      shown = ""; percent = -1
      if (match($0, /^\[ *[0-9]+%\]/)) {
        v = substr($0, 2, RLENGTH - 3); gsub(/ /, "", v); shown = v "%"; percent = v + 0
      } else if (match($0, /^\[[0-9]+\/[0-9]+\]/) || match($0, /^ *[0-9]+\/[0-9]+ Test +#/)) {
        v = substr($0, 1, RLENGTH); gsub(/[^0-9\/]/, "", v); shown = v
        split(v, part, "/"); if (part[2] > 0) percent = int(part[1] * 100 / part[2])
      }
      if (shown == "" || shown == last) next
      last = shown
      if (tty) { printf "\r\033[K%s %s", title, shown; fflush() }
      else if (percent >= next_mark) {
        # Off a terminal: a mark each quarter of the way, on the same line.
        printf "%s ", shown; fflush()
        while (next_mark <= percent) next_mark += 25
      }
    }'
}

# corvexa_run_step <what> <command...>: runs one step with its output in the
# log and its progress on the screen; ends the line with done or FAILED.
corvexa_run_step() {
  local title=$1; shift
  corvexa_step "$title"
  corvexa_step_title=$title
  "$@" 2>&1 | tee -a "$corvexa_log" | corvexa_progress "$(corvexa_step_label "$title")"
  local status=${PIPESTATUS[0]}
  if [ "$status" -eq 0 ]; then corvexa_step_end done; else corvexa_step_end FAILED; fi
  return "$status"
}

# corvexa_missing_packages [package...]: those given, or of the project's
# list, that are not installed.
corvexa_missing_packages() {
  local missing="" p
  for p in ${*:-$corvexa_packages}; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  echo "${missing# }"
}

# corvexa_may_install: true when packages can be installed here, as root or
# through sudo.
corvexa_may_install() { [ "$(id -u)" = 0 ] || command -v sudo >/dev/null 2>&1; }

# corvexa_apt_install <package...>: apt-get update and install, through sudo
# when this is not root; apt-get's output on stdout.
corvexa_apt_install() {
  local sudo="" apt="apt-get -o DPkg::Lock::Timeout=900"
  [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo $apt update -q && $sudo env DEBIAN_FRONTEND=noninteractive $apt install -y -q --no-install-recommends "$@"
}

# corvexa_install_packages [package...]: installs those given, or the
# project's list, that are missing: with apt-get as root, through sudo
# otherwise, as a step of its own (counted here: it comes first). Without
# either it names them and the command that installs them, and fails.
corvexa_install_packages() {
  local missing
  missing=$(corvexa_missing_packages "$@")
  [ -z "$missing" ] && return 0
  if ! corvexa_may_install; then
    echo "These Debian packages are missing: $missing"
    echo "You are not root and there is no sudo. Install them with this one command (it asks for"
    echo "root's password), then run this script again:"
    echo
    echo "  su -c 'apt-get update && apt-get install -y --no-install-recommends $missing'"
    echo
    return 1
  fi
  local count
  count=$(wc -w <<<"$missing")
  [ "$corvexa_step_count" -gt 0 ] && corvexa_step_count=$((corvexa_step_count + 1))
  # shellcheck disable=SC2086 # one word per package
  if ! corvexa_run_step "install $count packages" corvexa_apt_install $missing; then
    echo "Installing $missing failed; apt-get's output is in $corvexa_log" >&2
    return 1
  fi
}

# The fuzz targets need clang and its sanitizer and libFuzzer runtimes,
# which Debian ships as libclang-rt-<major>-dev and clang only recommends.
# corvexa_fuzz_packages_missing: true when either is not installed.
corvexa_fuzz_packages_missing() {
  local major
  [ -n "$(corvexa_missing_packages clang)" ] && return 0
  major=$(clang++ -dumpversion 2>/dev/null | cut -d. -f1)
  [ -z "$major" ] || [ -n "$(corvexa_missing_packages "libclang-rt-$major-dev")" ]
}

# corvexa_fuzz_packages_named: the packages to install by name, for a
# message: the runtime's version as clang's own package names it.
corvexa_fuzz_packages_named() {
  local major
  major=$(clang++ -dumpversion 2>/dev/null | cut -d. -f1)
  [ -n "$major" ] || major=$(apt-cache depends clang 2>/dev/null | sed -n 's/.*Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -1)
  echo "clang libclang-rt-${major:-<version>}-dev"
}

# corvexa_install_fuzz_packages: installs clang, then the runtimes of its
# version (the body of a step; apt-get's output on stdout).
corvexa_install_fuzz_packages() {
  local major
  if [ -n "$(corvexa_missing_packages clang)" ]; then
    corvexa_apt_install clang || return 1
  fi
  major=$(clang++ -dumpversion 2>/dev/null | cut -d. -f1)
  [ -n "$major" ] || { echo "clang++ gives no version"; return 1; }
  [ -z "$(corvexa_missing_packages "libclang-rt-$major-dev")" ] ||
    corvexa_apt_install "libclang-rt-$major-dev"
}

# corvexa_jobs: how many compilers or tests run at once: $CORVEXA_JOBS, else
# the processors, at most 8. corvexa_window_jobs: how many windowed tests run
# at once, fewer:
# each brings its own X server, and a server starved of processor time
# refuses new clients (connect gives EAGAIN once its queue is full), which
# would fail a test for no fault of its own.
corvexa_jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 1)
  echo "${CORVEXA_JOBS:-$((n > 8 ? 8 : n))}"
}
corvexa_window_jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 1)
  n=$((n / 2))
  echo $((n > 4 ? 4 : (n > 0 ? n : 1)))
}

# corvexa_preset_dir <preset>: the build directory of a configure preset of
# CMakePresets.json.
corvexa_preset_dir() {
  case $1 in
    default) echo "$corvexa_root/build" ;;
    windows) echo "$corvexa_root/build-win32" ;;
    windows-host) echo "$corvexa_root/build-win32/host" ;;
    windows-release) echo "$corvexa_root/build-win32-release" ;;
    windows-release-host) echo "$corvexa_root/build-win32-release/host" ;;
    *) echo "$corvexa_root/build-$1" ;;
  esac
}

# corvexa_in_root <command...>: runs it in the project's folder, where cmake
# and ctest find CMakePresets.json.
corvexa_in_root() { (cd "$corvexa_root" && "$@"); }

# corvexa_build <preset>: configure and build with that preset of
# CMakePresets.json, as two steps.
corvexa_build() {
  local preset=$1 dir
  dir=$(corvexa_preset_dir "$preset")
  dir=${dir#"$corvexa_root"/}/
  if ! corvexa_run_step "configure ($dir)" corvexa_in_root cmake --preset "$preset"; then
    corvexa_step_not_run "build ($dir)" "the configure failed"
    return 1
  fi
  corvexa_run_step "build ($dir)" corvexa_in_root cmake --build --preset "$preset" -j "$(corvexa_jobs)" || {
    # The compiler's messages, where the user looks first.
    if [ "$corvexa_log" = /dev/null ]; then
      corvexa_in_root cmake --build --preset "$preset"
    else
      grep -E -A5 'error|Error' "$corvexa_log" | tail -40 >&2
    fi
    return 1
  }
}

# corvexa_scratch_home <dir>: makes a home of its own for one run of the
# wizard in <dir> (home/ with an empty Documents folder named in
# user-dirs.dirs, system/ for the stand-in driver store, temp/ mode 0700);
# corvexa_use_home <dir> points HOME, XDG_* and CORVEXA_* at it.
corvexa_scratch_home() {
  mkdir -p "$1/home/Documents" "$1/home/.config" "$1/system" "$1/temp" || return 1
  chmod 0700 "$1/temp"
  # shellcheck disable=SC2016 # the file names $HOME itself
  echo 'XDG_DOCUMENTS_DIR="$HOME/Documents"' >"$1/home/.config/user-dirs.dirs"
}
corvexa_use_home() {
  export HOME="$1/home" XDG_CONFIG_HOME="$1/home/.config" XDG_DATA_HOME="$1/home/.local/share"
  export CORVEXA_SYSTEM_DIR="$1/system" CORVEXA_TEMP_DIR="$1/temp"
  unset XDG_RUNTIME_DIR
}

# corvexa_help <script>: the script's opening comment, as its --help.
corvexa_help() {
  sed -n '2,/^set -u/p' "$1" | sed '$d; /^[^#]/d; s/^# \{0,1\}//'
}
