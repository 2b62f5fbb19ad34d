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
set -u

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
