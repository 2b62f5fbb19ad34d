# Walking the real wizard window with xdotool: start it, click its buttons,
# tell from the screen which page and which buttons are up. Sourced by the
# end-to-end runs and by tools/demo.sh; needs DISPLAY, xdotool and ImageMagick.
#
# Positions are window-relative pixels of the wizard's fixed 500x360 layout.

# The window's title, from the one VERSION file of the project.
walk_version=$(head -n 1 "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/VERSION")
walk_title="Corvexa $walk_version Installer"
walk_pid=""
walk_wid=""
walk_shot_file=""
# What the wizard writes (stdout and stderr) goes to this file, never to the
# walk's own output: a wizard left running must not hold the pipe of the
# test that reads the walk's output until its time limit.
walk_output=""

# Button row at y = 323, 90x26: left 160, middle 260, right 390.
walk_row_y=323
walk_left_x=160
walk_middle_x=260
walk_right_x=390

# How long the window may take to appear, in seconds.
walk_start_timeout=${WALK_START_TIMEOUT:-30}

walk_log() { [ -n "${WALK_VERBOSE:-}" ] && echo "walk: $*" >&2; return 0; }

# walk_running: true while the wizard's process is there (and not a zombie).
walk_running() {
  [ -n "$walk_pid" ] && kill -0 "$walk_pid" 2>/dev/null &&
    [ "$(ps -o stat= -p "$walk_pid" 2>/dev/null | cut -c1)" != Z ]
}

# walk_state: what the wizard is doing, for the reader of a failed walk: its
# process (state, processor time, what it waits in) and the end of what it
# wrote.
walk_state() {
  [ -n "$walk_pid" ] || return 0
  if walk_running; then
    echo "walk: the wizard (pid $walk_pid) is still running:" >&2
    ps -o pid=,stat=,etime=,time=,pcpu=,wchan:24=,args= -p "$walk_pid" 2>/dev/null | sed 's/^/walk:   /' >&2
  else
    echo "walk: the wizard (pid $walk_pid) has ended" >&2
  fi
  if [ -n "$walk_output" ] && [ -s "$walk_output" ]; then
    echo "walk: the wizard's last output:" >&2
    tail -n 20 "$walk_output" | sed 's/^/walk:   /' >&2
  fi
  return 0
}

# walk_stop: ends the wizard, whatever it is doing: TERM, then KILL after
# 5 s; never waits longer than that. Removes the walk's files.
walk_stop() {
  local i
  if [ -n "$walk_pid" ]; then
    kill "$walk_pid" 2>/dev/null
    for i in $(seq 1 100); do walk_running || break; sleep 0.05; done
    if walk_running; then
      echo "walk: the wizard (pid $walk_pid) did not end on TERM; killing it" >&2
      kill -KILL "$walk_pid" 2>/dev/null
      for i in $(seq 1 100); do walk_running || break; sleep 0.05; done
    fi
    walk_running || wait "$walk_pid" 2>/dev/null
    walk_pid=""
  fi
  rm -f "$walk_shot_file" "$walk_output"
  return 0
}

# Whatever way the walk ends (an error, a signal, a caller's exit), the
# wizard ends with it.
trap 'walk_stop' EXIT
trap 'walk_state; exit 2' INT TERM HUP

# walk_start <executable> [args...]: starts the wizard in the background and
# waits for its window. Sets walk_pid and walk_wid.
#
# A wizard that could not even reach the X server ("Can't open display": a
# server starved of processor time refuses new clients once its queue is
# full) is started again, twice at most; any other early end is the
# wizard's own failure. A window that does not appear in time stops the
# wizard, its state printed first.
walk_start() {
  walk_shot_file=$(mktemp /tmp/corvexa-walk-XXXXXX.png)
  walk_output=$(mktemp /tmp/corvexa-walk-XXXXXX.out)
  local i attempt status
  for attempt in 1 2 3; do
    : >"$walk_output"
    "$@" >"$walk_output" 2>&1 </dev/null &
    walk_pid=$!
    for i in $(seq 1 $((walk_start_timeout * 20))); do
      walk_wid=$(xdotool search --name "^${walk_title}\$" 2>/dev/null | head -n 1)
      if [ -n "$walk_wid" ] && xwininfo -id "$walk_wid" 2>/dev/null | grep -q "IsViewable"; then
        sleep 0.3
        return 0
      fi
      if ! walk_running; then
        wait "$walk_pid"
        status=$?
        if [ "$attempt" -lt 3 ] && grep -q "Can't open display" "$walk_output"; then
          echo "walk: the wizard could not reach the X server; starting it again" >&2
          walk_pid=""
          sleep 0.5
          continue 2
        fi
        echo "walk: the wizard ended before its window appeared (exit status $status)" >&2
        walk_state
        walk_pid=""
        return 1
      fi
      sleep 0.05
    done
    echo "walk: no window named \"$walk_title\" after $walk_start_timeout s; stopping the wizard" >&2
    walk_state
    walk_stop
    return 1
  done
}

# walk_wait_exit [timeout-seconds]: waits for the wizard to end; returns its
# exit status (124 on timeout, after printing its state and stopping it).
walk_wait_exit() {
  local timeout=${1:-20} i status
  for i in $(seq 1 $((timeout * 20))); do
    if ! walk_running; then
      wait "$walk_pid"
      status=$?
      walk_pid=""
      rm -f "$walk_shot_file" "$walk_output"
      return $status
    fi
    sleep 0.05
  done
  echo "walk: the wizard did not end within $timeout s; stopping it" >&2
  walk_state
  walk_stop
  return 124
}

# A moment after each click for the window to handle it and repaint.
walk_settle=${WALK_SETTLE:-0.25}

walk_click() {
  walk_log "click $1,$2"
  xdotool mousemove --window "$walk_wid" "$1" "$2" click 1 || return 1
  sleep "$walk_settle"
}

walk_double_click() {
  walk_log "double click $1,$2"
  xdotool mousemove --window "$walk_wid" "$1" "$2" click --repeat 2 --delay 80 1 || return 1
  sleep "$walk_settle"
}

# Clicks the middle of a 90x26 button of the bottom row: left, middle, right.
walk_press() {
  local x
  case $1 in
    left) x=$walk_left_x ;; middle) x=$walk_middle_x ;; right) x=$walk_right_x ;;
    *) echo "walk_press: left, middle or right" >&2; return 1 ;;
  esac
  walk_click $((x + 45)) $((walk_row_y + 13))
}

# walk_window_gone: true once the wizard has ended or its window is no more.
# ImageMagick's import, given a window that is gone, waits for the user to
# pick one with the mouse, which under Xvfb never comes: every picture is
# taken only after this check, and within a time limit.
walk_window_gone() {
  ! kill -0 "$walk_pid" 2>/dev/null || ! xwininfo -id "$walk_wid" >/dev/null 2>&1
}

# walk_import <file>: the window alone into that file; fails at once, saying
# so, when the window has gone away.
walk_import() {
  if ! walk_window_gone && timeout 20 import -window "$walk_wid" "$1" 2>/dev/null; then
    return 0
  fi
  # Gone before the picture, or while it was taken.
  if walk_window_gone; then
    echo "walk: the wizard's window went away (the wizard has ended)" >&2
  else
    echo "walk: no picture of the wizard's window could be taken" >&2
  fi
  return 1
}

# walk_grab: one picture of the window into walk_shot_file.
walk_grab() {
  walk_import "$walk_shot_file"
}

# walk_ink x y w h: the number of dark (near-black) pixels in that area of the
# last grab. Labels are black; frames, inactive labels and grey are lighter.
walk_ink() {
  convert "$walk_shot_file" -crop "${3}x${4}+${1}+${2}" +repage -colorspace Gray \
    -threshold 20% -format '%[fx:round(w*h*(1-mean))]' info: 2>/dev/null
}

# walk_button_active x [y]: 0 when the button at x,y (90x26) shows a black,
# that is active, label in the last grab.
walk_button_active() {
  local y=${2:-$walk_row_y}
  [ "$(walk_ink $(($1 + 6)) $((y + 4)) 78 18)" -gt 0 ]
}

# walk_title_ink: dark pixels of the page title right of x = 100 (the
# finished page's short "Finished" ends before it; every other page title
# with a header reaches beyond it).
walk_title_ink() {
  walk_ink 100 4 290 24
}

# walk_wait <timeout-seconds> <condition command...>: grabs the window until
# the condition holds. walk_seen_at is the time (date +%s.%N) of the grab
# that showed it, walk_unseen_at that of the last grab that did not (empty
# when the first one did): the change happened between the two.
walk_wait() {
  local timeout=$1; shift
  local end=$((SECONDS + timeout)) at
  walk_seen_at="" walk_unseen_at=""
  while :; do
    at=$(date +%s.%N)
    walk_grab || return 1
    if "$@"; then
      walk_seen_at=$at
      return 0
    fi
    walk_unseen_at=$at
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

walk_is_finished_page() {
  [ "$(walk_title_ink)" -eq 0 ] && walk_button_active $walk_right_x &&
    ! walk_button_active $walk_middle_x && ! walk_button_active $walk_left_x
}

# The install page after a failure: only Cancel is active, the title stays.
walk_is_failed_page() {
  [ "$(walk_title_ink)" -gt 0 ] && walk_button_active $walk_right_x &&
    ! walk_button_active $walk_middle_x && ! walk_button_active $walk_left_x
}

walk_install_ended() { walk_is_finished_page || walk_is_failed_page; }

walk_middle_active() { walk_button_active $walk_middle_x; }
walk_all_row_active() {
  walk_button_active $walk_left_x && walk_button_active $walk_middle_x && walk_button_active $walk_right_x
}
walk_row_inactive() {
  ! walk_button_active $walk_left_x && ! walk_button_active $walk_middle_x && ! walk_button_active $walk_right_x
}

# walk_screenshot <file>: the window alone (500x360), as a user would
# capture it.
walk_screenshot() {
  walk_import "$1"
}

# What every walk script shares, named after the walk ($walk_name) and
# saving screenshots into $shots (none when empty):
# shot <page>: the next numbered screenshot; fail <why>: say why, keep the
# screen, stop the wizard and exit 2; title_is_not <ink>: the page title
# has changed from the one measured.
shot_number=0
shot() {
  [ -z "$shots" ] && return 0
  shot_number=$((shot_number + 1))
  walk_screenshot "$(printf '%s/%02d-%s.png' "$shots" "$shot_number" "$1")" ||
    fail "no screenshot of the $1 page"
}
fail() {
  echo "$walk_name: $*" >&2
  if [ -n "$shots" ] && ! walk_window_gone && walk_screenshot "$shots/failure.png"; then
    echo "$walk_name: screen in $shots/failure.png" >&2
  fi
  walk_state
  walk_stop
  exit 2
}
title_is_not() { [ "$(walk_title_ink)" != "$1" ]; }
