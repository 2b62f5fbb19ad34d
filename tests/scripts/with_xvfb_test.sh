#!/usr/bin/env bash
# tests/with_xvfb.sh as the window tests meet it: the server the command
# reaches is its own, also where another server answers on the number it
# tries first; runs at once each get their own; without Xvfb it says so and
# exits 77.
#   with_xvfb_test.sh <project root>
set -u
case "${1:-}" in -h|--help) sed -n '2,/^set -u/s/^#   \([a-z_]*\.sh\)/usage: \1/p' "$0"; exit 0 ;; esac
root=$1
with_xvfb="$root/tests/with_xvfb.sh"
for tool in Xvfb xdpyinfo xprop; do
  command -v "$tool" >/dev/null 2>&1 || { echo "not run: $tool is missing" >&2; exit 77; }
done
work=$(mktemp -d) || exit 1
decoy_pid=""
trap '[ -n "$decoy_pid" ] && kill "$decoy_pid" 2>/dev/null; rm -rf "$work"' EXIT
status=0
fail() { echo "FAILED: $*"; status=1; }

# What the command sees: its display and the screen's size (ours is 1024x768).
seen() { DISPLAY= bash "$with_xvfb" sh -c 'echo "$DISPLAY $(xdpyinfo | sed -n "s/ *dimensions: *\([0-9x]*\).*/\1/p")"'; }

# Another server that answers on a number through its abstract socket only,
# with no lock file and no socket file here: the host's server seen from a
# chroot. (Its own lock and socket file are removed to make it so.)
for _ in $(seq 20); do
  decoy=$(( RANDOM % 30000 + 100 ))
  [ -e "/tmp/.X$decoy-lock" ] && continue
  Xvfb ":$decoy" -ac -nolisten tcp -screen 0 640x480x24 >/dev/null 2>&1 &
  decoy_pid=$!
  for _ in $(seq 100); do
    DISPLAY=":$decoy" xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
  done
  DISPLAY=":$decoy" xdpyinfo >/dev/null 2>&1 && break
  kill "$decoy_pid" 2>/dev/null; wait "$decoy_pid" 2>/dev/null; decoy_pid=""
done
[ -n "$decoy_pid" ] || { echo "FAILED: no decoy server could be started"; exit 1; }
rm -f "/tmp/.X$decoy-lock" "/tmp/.X11-unix/X$decoy"
if [ "$(DISPLAY=":$decoy" xdpyinfo 2>/dev/null | sed -n 's/ *dimensions: *\([0-9x]*\).*/\1/p')" != 640x480 ]; then
  fail "the decoy on :$decoy does not answer through its abstract socket alone"
fi
for attempt in 1 2 3 4 5; do
  got=$(WITH_XVFB_DISPLAY=$decoy seen)
  if [ "$got" = ":$decoy 640x480" ] || [ "${got#* }" != 1024x768 ] || [ "${got% *}" = ":$decoy" ]; then
    fail "with another server answering on :$decoy, run $attempt reached \"$got\", not a server of its own"
  fi
done
[ $status = 0 ] && echo "ok: another server on the first number tried is passed by ($got)"
kill "$decoy_pid" 2>/dev/null; wait "$decoy_pid" 2>/dev/null; decoy_pid=""

# Runs at once: each marks its root window and must find its own mark only.
# A client stays connected meanwhile (the last one leaving resets a server):
# it has connected once it has said the property is not there yet.
for i in 1 2 3 4 5 6; do
  DISPLAY= bash "$with_xvfb" sh -c '
    xprop -root -spy CORVEXA_RUN >"$1" 2>&1 & spy=$!
    n=0; until [ -s "$1" ] || [ $n -ge 200 ]; do sleep 0.05; n=$((n + 1)); done
    xprop -root -f CORVEXA_RUN 8s -set CORVEXA_RUN "run '"$i"'" && sleep 1 &&
      xprop -root CORVEXA_RUN; kill $spy' sh "$work/spy$i" >"$work/run$i" 2>&1 &
done
wait
for i in 1 2 3 4 5 6; do
  if ! grep -qx "CORVEXA_RUN(STRING) = \"run $i\"" "$work/run$i"; then
    fail "run $i of six at once did not have a server of its own: $(cat "$work/run$i")"
  fi
done
[ $status = 0 ] && echo "ok: six runs at once, six servers"

# Without Xvfb: not run, saying so, with the skip code.
out=$(PATH=/nonexistent /bin/bash "$with_xvfb" true 2>&1)
result=$?
if [ $result = 77 ] && [[ $out == *"not run: window tests need Xvfb xdpyinfo xdotool"* ]]; then
  echo "ok: without the tools: $out"
else
  fail "without the tools: exit $result: $out"
fi
exit $status
