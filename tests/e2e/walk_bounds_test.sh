#!/usr/bin/env bash
# The window walks never wait without a bound and never leave the wizard
# behind: each case starts wizard_run.sh on a stand-in wizard that misbehaves
# (no window ever, a window gone at once, an early end), reads the walk's
# output through a pipe as the end-to-end tests do, and checks that the walk
# ended in time with exit 2, said why, printed the wizard's state and output,
# and that the stand-in is gone.
#   walk_bounds_test.sh
# Needs DISPLAY (xdotool searches the X server). Exit 0 when every case
# holds, 1 otherwise.
set -u
case "${1:-}" in -h|--help) sed -n '2,/^set -u/s/^#   \([a-z_]*\.sh\)/usage: \1/p' "$0"; exit 0 ;; esac
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d /tmp/corvexa-walk-bounds-XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0

# A stand-in wizard: writes its pid (into $STAND_IN_PID_FILE), says something on both outputs, then
# does what the case asks, its stdout still the walk's if the walk let it be.
cat >"$work/never_shows.sh" <<'STAND_IN'
#!/usr/bin/env bash
echo $$ >"$STAND_IN_PID_FILE"
echo "stand-in started"
echo "stand-in warning" >&2
# Deaf to TERM, as a wizard stuck in its event loop under Wine can be.
trap '' TERM
exec sleep 600
STAND_IN
cat >"$work/ends_early.sh" <<'STAND_IN'
#!/usr/bin/env bash
echo $$ >"$STAND_IN_PID_FILE"
echo "stand-in cannot go on" >&2
exit 7
STAND_IN
# A window of the wizard's title that goes away after a moment (xmessage,
# of the window tests' x11-utils), its process then gone too.
version=$(head -n 1 "$here/../../VERSION")
cat >"$work/window_gone.sh" <<STAND_IN
#!/usr/bin/env bash
echo \$\$ >"\$STAND_IN_PID_FILE"
echo "stand-in window"
exec xmessage -title "Corvexa $version Installer" -timeout 3 "a window that goes away"
STAND_IN
chmod +x "$work"/*.sh

# check <name> <max-seconds> <stand-in> <what the output must hold>...
check() {
  local name=$1 limit=$2 stand_in=$3; shift 3
  local pid_file="$work/$name.pid" started ended output status pid
  rm -f "$pid_file"
  started=$SECONDS
  # The pipe of $(...) is the walk's stdout: a stand-in that still held it
  # would keep this waiting (for at most the outer time-out).
  output=$(STAND_IN_PID_FILE=$pid_file WALK_START_TIMEOUT=2 timeout 120 bash "$here/wizard_run.sh" "$work/$stand_in" 0 none 2>&1)
  status=$?
  ended=$SECONDS
  local problems=""
  [ "$status" -eq 2 ] || problems="$problems exit status $status, not 2;"
  [ $((ended - started)) -le "$limit" ] || problems="$problems took $((ended - started)) s, more than $limit;"
  local want
  for want in "$@"; do
    grep -qF -- "$want" <<<"$output" || problems="$problems no \"$want\" in the output;"
  done
  pid=$(cat "$pid_file" 2>/dev/null)
  if [ -z "$pid" ]; then
    problems="$problems the stand-in never ran;"
  elif kill -0 "$pid" 2>/dev/null; then
    problems="$problems the stand-in (pid $pid) is still running;"
    kill -KILL "$pid" 2>/dev/null
  fi
  if [ -n "$problems" ]; then
    echo "FAIL $name:$problems"
    sed 's/^/  | /' <<<"$output"
    failures=$((failures + 1))
  else
    echo "ok   $name ($((ended - started)) s)"
  fi
}

# The window never comes: the walk gives up after its 2 s, prints the
# wizard's state and output, and stops it, TERM being ignored.
check no-window 20 never_shows.sh "no window named" "is still running" "stand-in started" \
  "stand-in warning" "did not end on TERM; killing it"
# The window goes away in the middle of the walk: the walk says so and ends.
check window-gone 40 window_gone.sh "window went away" "stand-in window"
# The wizard ends first: its status and its last words.
check ends-early 20 ends_early.sh "ended before its window appeared (exit status 7)" "stand-in cannot go on"

# The walk itself stopped from outside (a test's time limit): the wizard
# goes with it.
pid_file="$work/stopped.pid"
STAND_IN_PID_FILE=$pid_file WALK_START_TIMEOUT=60 bash "$here/wizard_run.sh" "$work/never_shows.sh" 0 none >"$work/stopped.out" 2>&1 &
walk=$!
for _ in $(seq 1 100); do [ -s "$pid_file" ] && break; sleep 0.05; done
sleep 0.5
kill -TERM "$walk"
for _ in $(seq 1 300); do kill -0 "$walk" 2>/dev/null || break; sleep 0.05; done
pid=$(cat "$pid_file" 2>/dev/null)
if kill -0 "$walk" 2>/dev/null; then
  echo "FAIL stopped-walk: the walk did not end within 15 s of TERM"
  kill -KILL "$walk"; failures=$((failures + 1))
elif [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null; then
  echo "FAIL stopped-walk: the stand-in (pid ${pid:-?}) outlived the walk"
  [ -n "$pid" ] && kill -KILL "$pid"
  failures=$((failures + 1))
else
  echo "ok   stopped-walk"
fi

[ "$failures" -eq 0 ]
