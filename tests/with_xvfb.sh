#!/usr/bin/env bash
# Runs a command under a private Xvfb server of its own:
#   with_xvfb.sh <command> [args...]
# The server accepts any local client (-ac), so a test may also start parts
# of itself under an unprivileged user id. DISPLAY is set for the command.
set -u
fifo_dir=$(mktemp -d)
mkfifo "$fifo_dir/fd"
Xvfb -displayfd 3 -ac -nolisten tcp -screen 0 1024x768x24 3>"$fifo_dir/fd" >/dev/null 2>&1 &
xvfb_pid=$!
read -r display_number <"$fifo_dir/fd"
rm -rf "$fifo_dir"
if [ -z "${display_number:-}" ]; then
  echo "with_xvfb.sh: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$display_number"
# The server names its display once it listens; still, give it a moment to
# answer before the test's first client connects.
for _ in $(seq 50); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
"$@"
status=$?
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
exit $status
