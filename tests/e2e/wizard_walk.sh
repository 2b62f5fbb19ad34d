# Walking the real wizard window with xdotool: start it, click its buttons,
# tell from the screen which page and which buttons are up. Sourced by the
# end-to-end runs and by tools/demo.sh; needs DISPLAY, xdotool and ImageMagick.
#
# Positions are window-relative pixels of the wizard's fixed 500x360 layout.

walk_title="Corvexa 0.96-prerelease Installer"
walk_pid=""
walk_wid=""
walk_shot_file=""

# Button row at y = 323, 90x26: left 160, middle 260, right 390.
walk_row_y=323
walk_left_x=160
walk_middle_x=260
walk_right_x=390

walk_log() { [ -n "${WALK_VERBOSE:-}" ] && echo "walk: $*" >&2; return 0; }

# walk_start <executable> [args...]: starts the wizard in the background and
# waits for its window. Sets walk_pid and walk_wid.
#
# A wizard that could not even reach the X server ("Can't open display": a
# server starved of processor time refuses new clients once its queue is
# full) is started again, twice at most; any other early end is the
# wizard's own failure.
walk_start() {
  walk_shot_file=$(mktemp /tmp/corvexa-walk-XXXXXX.png)
  local i attempt status errors
  errors=$(mktemp /tmp/corvexa-walk-XXXXXX.err)
  for attempt in 1 2 3; do
    : >"$errors"
    "$@" 2> >(tee -a "$errors" >&2) &
    walk_pid=$!
    for i in $(seq 1 600); do
      walk_wid=$(xdotool search --name "^${walk_title}\$" 2>/dev/null | head -n 1)
      if [ -n "$walk_wid" ] && xwininfo -id "$walk_wid" 2>/dev/null | grep -q "IsViewable"; then
        rm -f "$errors"
        sleep 0.3
        return 0
      fi
      if ! kill -0 "$walk_pid" 2>/dev/null; then
        wait "$walk_pid"
        status=$?
        sleep 0.1  # the last of its messages
        if [ "$attempt" -lt 3 ] && grep -q "Can't open display" "$errors"; then
          echo "walk: the wizard could not reach the X server; starting it again" >&2
          sleep 0.5
          continue 2
        fi
        rm -f "$errors"
        echo "walk: the wizard ended before its window appeared (exit status $status)" >&2
        return 1
      fi
      sleep 0.05
    done
    rm -f "$errors"
    echo "walk: no window named \"$walk_title\" after 30 s" >&2
    return 1
  done
}

# walk_wait_exit [timeout-seconds]: waits for the wizard to end; returns its
# exit status (124 on timeout, after killing it).
walk_wait_exit() {
  local timeout=${1:-20} i
  for i in $(seq 1 $((timeout * 20))); do
    if ! kill -0 "$walk_pid" 2>/dev/null; then
      wait "$walk_pid"
      local status=$?
      rm -f "$walk_shot_file"
      return $status
    fi
    sleep 0.05
  done
  kill "$walk_pid" 2>/dev/null
  wait "$walk_pid" 2>/dev/null
  rm -f "$walk_shot_file"
  return 124
}

walk_stop() {
  [ -n "$walk_pid" ] && kill "$walk_pid" 2>/dev/null
  [ -n "$walk_pid" ] && wait "$walk_pid" 2>/dev/null
  rm -f "$walk_shot_file"
  return 0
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

# walk_grab: one picture of the window into walk_shot_file. Not of a window
# that is gone: import would wait for it for ever.
walk_grab() {
  kill -0 "$walk_pid" 2>/dev/null || return 1
  xwininfo -id "$walk_wid" >/dev/null 2>&1 || return 1
  timeout 20 import -window "$walk_wid" "$walk_shot_file" 2>/dev/null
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
    kill -0 "$walk_pid" 2>/dev/null || return 1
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
  kill -0 "$walk_pid" 2>/dev/null || return 1
  xwininfo -id "$walk_wid" >/dev/null 2>&1 || return 1
  timeout 20 import -window "$walk_wid" "$1"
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
  walk_screenshot "$(printf '%s/%02d-%s.png' "$shots" "$shot_number" "$1")"
}
fail() {
  echo "$walk_name: $*" >&2
  if [ -n "$shots" ]; then walk_screenshot "$shots/failure.png"; echo "$walk_name: screen in $shots/failure.png" >&2; fi
  walk_stop
  exit 2
}
title_is_not() { [ "$(walk_title_ink)" != "$1" ]; }
