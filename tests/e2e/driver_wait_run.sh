#!/usr/bin/env bash
# Next on the welcome page, then catches the driver check at work: the
# wizard is stopped (SIGSTOP) the moment the first of the INF files named
# <pattern> in <inf-dir> is opened, which only the check's scan does, its
# window is pictured, and it goes on until its check has enabled a button:
#   driver_wait_run.sh <corvexa-setup> <inf-dir> <pattern> [screenshot-dir]
# Prints "waiting_seen=1" when that picture showed the driver page with its
# waiting message and every button of its row inactive (0 when it showed
# anything else: the welcome page, or a check that had ended),
# "stopped_at=<file>" (the file whose opening stopped it) and
# "check_seconds=<s>" (Next to the end of the check); then ends the wizard.
# However fast the scan is, the picture is taken while it runs, so what it
# shows was drawn before the scan began. Exit 0, or 2 when the walk went
# wrong. Needs DISPLAY and python3 (for inotify).
set -u
case "${1:-}" in -h|--help) sed -n '2,/^set -u/s/^#   \([a-z_]*\.sh\)/usage: \1/p' "$0"; exit 0 ;; esac
exe=$1 inf_dir=$2 pattern=$3 shots=${4:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
walk_name=driver_wait_run
source "$here/wizard_walk.sh"

watch_file=$(mktemp /tmp/corvexa-driver-wait-XXXXXX)
watcher=""
stopped=""
cleanup() {
  [ -n "$stopped" ] && kill -CONT "$stopped" 2>/dev/null
  [ -n "$watcher" ] && kill "$watcher" 2>/dev/null
  rm -f "$watch_file"
  walk_stop
}
trap cleanup EXIT

walk_start "$exe" || exit 2
walk_wait 30 walk_middle_active || fail "welcome page: Next not active"
walk_grab; welcome_title=$(walk_title_ink)
wizard=$(xdotool getwindowpid "$walk_wid" 2>/dev/null)
[ -n "$wizard" ] || fail "the window names no process"

# Says "watching" once the watch is set; at the first file opened in the
# directory that matches the pattern (letter case aside) it stops the
# wizard at once and says "opened <name>".
python3 - "$inf_dir" "$pattern" "$wizard" >"$watch_file" 2>&1 <<'EOF' &
import ctypes, fnmatch, os, signal, struct, sys
libc = ctypes.CDLL(None, use_errno=True)
fd = libc.inotify_init1(0)
IN_OPEN = 0x20
if fd < 0 or libc.inotify_add_watch(fd, os.fsencode(sys.argv[1]), IN_OPEN) < 0:
    print("no watch:", os.strerror(ctypes.get_errno()), flush=True)
    sys.exit(1)
print("watching", flush=True)
while True:
    data = os.read(fd, 65536)
    at = 0
    while at < len(data):
        _, mask, _, length = struct.unpack_from("iIII", data, at)
        name = data[at + 16:at + 16 + length].rstrip(b"\0").decode("utf-8", "replace")
        at += 16 + length
        if fnmatch.fnmatch(name.lower(), sys.argv[2].lower()):
            os.kill(int(sys.argv[3]), signal.SIGSTOP)
            print("opened " + name, flush=True)
            sys.exit(0)
EOF
watcher=$!
for i in $(seq 1 200); do grep -q '^watching' "$watch_file" && break; sleep 0.05; done
grep -q '^watching' "$watch_file" || fail "no watch on $inf_dir: $(cat "$watch_file")"

walk_press middle
pressed=$(date +%s.%N)
# The watcher ends at the scan's first file, the wizard stopped there.
end=$((SECONDS + 120))
while kill -0 "$watcher" 2>/dev/null; do
  [ $SECONDS -ge $end ] && fail "the driver check opened no file of $inf_dir within 120 s"
  sleep 0.01
done
watcher=""
opened=$(sed -n 's/^opened //p' "$watch_file")
[ -n "$opened" ] || fail "the watch ended without stopping the wizard: $(cat "$watch_file")"
stopped=$wizard
[ "$(ps -o stat= -p "$wizard" 2>/dev/null | cut -c1)" = T ] || fail "the wizard is not stopped"
walk_grab
# The driver page's header, its message box (32,92 436x152) holding text,
# and no button of the row active.
seen=0
if title_is_not "$welcome_title" && walk_row_inactive && [ "$(walk_ink 36 96 420 60)" -gt 0 ]; then
  seen=1
  shot waiting
fi
kill -CONT "$wizard"
stopped=""

driver_ready() { walk_middle_active || walk_button_active 320 260 || walk_button_active 30 260; }
end=$((SECONDS + 120))
while :; do
  walk_grab
  title_is_not "$welcome_title" && driver_ready && break
  [ $SECONDS -ge $end ] && fail "the driver check did not end within 120 s"
  sleep 0.05
done
at=$(date +%s.%N)
echo "waiting_seen=$seen"
echo "stopped_at=$opened"
echo "check_seconds=$(awk -v s="$pressed" -v e="$at" 'BEGIN { printf "%.2f", e - s }')"
exit 0
