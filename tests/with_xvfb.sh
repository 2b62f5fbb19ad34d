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
# Listing a test program's cases (--gtest_list_tests, as test discovery does
# at build time) opens no window, so it runs without a server: a build needs
# no X server. Where Xvfb or the tools the window tests use are missing, the
# test is not run: the reason goes to stderr and the exit status is 77, which
# the window tests declare as their skip code.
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
stop_server() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  fi
}
trap stop_server EXIT

ready=""
for _ in $(seq 30); do
  number=$(( RANDOM % 30000 + 100 ))
  [ -e "/tmp/.X$number-lock" ] && continue
  Xvfb ":$number" -ac -nolisten tcp -screen 0 1024x768x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  # Up to ten seconds for the server to answer; it exits at once when
  # another server holds the number.
  for _ in $(seq 200); do
    kill -0 "$xvfb_pid" 2>/dev/null || break
    # The server answering must be ours: the lock names the server that
    # holds the number.
    if DISPLAY=":$number" xdpyinfo >/dev/null 2>&1 &&
       [ "$(tr -d ' \n' <"/tmp/.X$number-lock" 2>/dev/null)" = "$xvfb_pid" ]; then
      ready=1
      break
    fi
    sleep 0.05
  done
  [ -n "$ready" ] && break
  stop_server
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
