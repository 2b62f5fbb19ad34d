#!/usr/bin/env bash
# Runs a command under a private Xvfb server of its own:
#   with_xvfb.sh <command> [args...]
# The server accepts any local client (-ac), so a test may also start parts
# of itself under an unprivileged user id. DISPLAY is set for the command.
#
# The display number is drawn at random from a wide range instead of taking
# the lowest free one: a server that is still shutting down removes its
# socket after it has given up its number, and a new server on that same
# number would lose its socket to it.
#
# No other server can answer on the display. X clients try the number's
# abstract socket first (one namespace with the host of a chroot or a
# container, whose servers leave no lock file in our /tmp), then its socket
# file in /tmp/.X11-unix. The server refuses a number whose abstract socket
# another holds, and writes the number to -displayfd only once it listens on
# both; until then a lock file, a socket or an answer on the number may be
# another server's. (The client library of Debian 12 takes no socket path
# in DISPLAY, so a socket folder of our own cannot be named to clients.)
#
# Listing a test program's cases (--gtest_list_tests, as test discovery does
# at build time) opens no window, so it runs without a server: a build needs
# no X server. Where Xvfb or the tools the window tests use are missing, the
# test is not run: the reason goes to stderr and the exit status is 77, which
# the window tests declare as their skip code. WITH_XVFB_DISPLAY=<n> makes
# <n> the first number tried (its own test uses it).
set -u
case "${1:-}" in -h|--help) sed -n '2,/^set -u/s/^#   \([a-z_]*\.sh\)/usage: \1/p' "$0"; exit 0 ;; esac

for arg in "$@"; do
  if [ "$arg" = --gtest_list_tests ]; then
    exec "$@"
  fi
done
missing=""
for tool in Xvfb xdpyinfo xdotool; do
  command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
if [ -n "$missing" ]; then
  echo "with_xvfb.sh: not run: window tests need${missing} (Debian packages xvfb x11-utils xdotool)" >&2
  exit 77
fi

xvfb_pid=""
private=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb-XXXXXX") || exit 1
stop_server() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  fi
}
trap 'stop_server; rm -rf "$private"' EXIT

ready=""
number=${WITH_XVFB_DISPLAY:-}
for _ in $(seq 30); do
  [ -n "$number" ] || number=$(( RANDOM % 30000 + 100 ))
  # A number another server holds here (it would refuse us anyway).
  if [ -e "/tmp/.X$number-lock" ]; then
    number=""
    continue
  fi
  rm -f "$private/ready"
  mkfifo "$private/ready" || exit 1
  # Opened both ways here first, so that neither side's open waits for the
  # other's (a server that never starts cannot hold this script up).
  exec 4<>"$private/ready"
  # The server writes its number to the pipe once it listens on every socket
  # of it; it exits at once when it cannot.
  Xvfb ":$number" -ac -nolisten tcp -nopn -displayfd 3 -screen 0 1024x768x24 \
    3>"$private/ready" 4<&- >/dev/null 2>&1 &
  xvfb_pid=$!
  said=""
  # Up to ten seconds for the server to be ready, while it runs.
  for _ in $(seq 100); do
    read -r -t 0.1 said <&4 && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
  done
  exec 4<&-
  if [ "$said" = "$number" ] && kill -0 "$xvfb_pid" 2>/dev/null &&
     DISPLAY=":$number" xdpyinfo >/dev/null 2>&1; then
    ready=1
    break
  fi
  stop_server
  number=""
done
if [ -z "$ready" ]; then
  echo "with_xvfb.sh: no Xvfb server could be started" >&2
  exit 1
fi

export DISPLAY=":$number"
"$@"
status=$?
stop_server
exit $status
