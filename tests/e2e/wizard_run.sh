#!/usr/bin/env bash
# Walks the real wizard through all six pages, with xdotool clicks or with
# the keyboard alone (Tab, Enter, Space, and Down in the folder and library
# lists):
#   wizard_run.sh [--keys | --driver-page] <corvexa-setup> <folder-line> <libraries> [screenshot-dir]
# <folder-line>: the line of the folder list (1 = first, "../") that holds
# the IDE folder, double-clicked (with --keys: picked with Down, opened with
# Enter) to enter it; 0 when the documents folder is itself the IDE folder.
# <libraries>: "all" (the All button), "none", or a comma list of library
# list lines to tick ("1,3,7"). With --keys, the walk also ticks the first
# two lines before All, and a list is ticked in rising order.
# --driver-page: Next to the driver page, its screenshot once the check is
# done, then Cancel (the other arguments are not used but must be there).
# The environment (HOME, XDG_*, CORVEXA_*) is the caller's. Needs DISPLAY.
# With WALK_RETRY_MARKER set, a failed install page is not the end: its
# screenshot is taken, the marker file is made (the test's holder of a file
# then lets go of it), and Retry is pressed once; "retried=1" is printed.
# WALK_AT_FAILURE, when set, is a shell command run just before the marker.
# Prints "driver_page=needs_install" or "driver_page=installed" (what the
# driver page found), "install_seconds=<s>" (Install to the finished page)
# and "install_within=<s>" (how far off that can be, from how often the
# screen is checked), and ends with the wizard's exit status after Done; 2
# when the walk went wrong.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
walk_with=clicks walk_name=wizard_run
case "${1:-}" in
  -h|--help) sed -n '2,/^set -u/s/^#   \([a-z_]*\.sh\)/usage: \1/p' "$0"; exit 0 ;;
  --keys) walk_with=keys walk_name=keyboard_run; shift ;;
  --driver-page) walk_with=driver; shift ;;
esac
if [ $# -lt 3 ]; then
  echo "usage: wizard_run.sh [--keys | --driver-page] <corvexa-setup> <folder-line> <libraries> [screenshot-dir]" >&2
  exit 2
fi
exe=$1 folder_line=$2 libraries=$3 shots=${4:-}
source "$here/wizard_walk.sh"

# Folder list: Fl_File_Browser at 32,112; library list: Fl_Check_Browser
# at 16,100. Line n's middle, from the lists' frame and line height.
folder_line_y() { echo $((123 + ($1 - 1) * 19)); }
library_line_y() { echo $((109 + ($1 - 1) * 16)); }

# Keys go to the window that has the keyboard; the pointer stays where it is.
keys() {
  walk_log "keys $*"
  xdotool key --delay 150 "$@" || return 1
  sleep "$walk_settle"
}
keys_mode() { [ "$walk_with" = keys ]; }

# forward: the page's forward button (Next, Install, Done): clicked, or
# Enter, which presses it as it has the focus.
forward() { if keys_mode; then keys Return; else walk_press middle; fi; }

walk_start "$exe" || exit 2
if keys_mode; then
  xdotool windowfocus --sync "$walk_wid" || fail "the window did not take the keyboard"
fi

# 1. Welcome: Back inactive, Next and Cancel active.
walk_wait 30 walk_middle_active || fail "welcome page: Next not active"
walk_grab; walk_button_active $walk_left_x && fail "welcome page: Back is active"
shot welcome
walk_grab; welcome_title=$(walk_title_ink)
forward
walk_wait 30 title_is_not "$welcome_title" || fail "driver page not shown after Next"

# 2. Driver page: wait for the check to enable the buttons. An administrator
# installs with Next (or moves on when the driver is already there); anyone
# else skips. With the keyboard, Enter presses the button with the focus:
# Next when it is active, else Skip Driver Install.
driver_ready() { walk_middle_active || walk_button_active 320 260; }
walk_wait 60 driver_ready || fail "driver page: no button became active"
# Skip Driver Install is shown while the driver is missing, hidden once found.
walk_grab
if walk_button_active 320 260; then echo "driver_page=needs_install"; else echo "driver_page=installed"; fi
if [ "$walk_with" = driver ]; then
  walk_wait 10 walk_button_active $walk_right_x || fail "driver page: Cancel not active"
  shot driver
  walk_press right
  walk_wait_exit 20
  exit $?
fi
shot driver
walk_grab; driver_title=$(walk_title_ink)
if keys_mode; then
  keys Return
elif walk_middle_active; then
  walk_press middle
else
  walk_click 395 273
fi
walk_wait 60 title_is_not "$driver_title" || fail "driver page: still shown after Next or Skip"

# 3. Folder page: enter the IDE folder's line, then Next. With the keyboard
# (the focus on the page's first widget, the path menu): Tab to the list,
# Down to the line (Next becomes active), Enter opens it.
walk_grab; folder_title=$(walk_title_ink)
if [ "$folder_line" != 0 ]; then
  if keys_mode; then
    keys Tab
    for ((line = 1; line < folder_line; line++)); do keys Down; done
    walk_wait 10 walk_middle_active || fail "folder page: Next not active for the picked IDE folder"
    keys Return
  else
    walk_double_click 100 "$(folder_line_y "$folder_line")"
  fi
fi
walk_wait 30 walk_middle_active || fail "folder page: Next not active inside the IDE folder"
shot folder
forward
walk_wait 30 title_is_not "$folder_title" || fail "library page not shown after Next"

# 4. Library page: tick, then Next. With the keyboard (the focus on Next):
# Tab goes round to the list, Space ticks the current line, Down moves;
# Tab from the list to All.
if keys_mode; then
  case $libraries in
    all) keys Tab space Down space Tab space ;;
    none) ;;
    *)
      keys Tab
      at=1
      for line in $(tr ',' '\n' <<<"$libraries" | sort -n); do
        for ((; at < line; at++)); do keys Down; done
        keys space
      done ;;
  esac
else
  case $libraries in
    all) walk_click 44 82 ;;
    none) ;;
    *) for line in ${libraries//,/ }; do walk_click 60 "$(library_line_y "$line")"; done ;;
  esac
fi
shot libraries
walk_grab; library_title=$(walk_title_ink)
forward

# 5. Install page: Install, then wait for the finished page.
walk_wait 30 title_is_not "$library_title" || fail "install page not shown"
walk_wait 30 walk_all_row_active || fail "install page: buttons not all active before Install"
shot install
start=$(date +%s.%N)
forward
sleep 0.5
shot installing
walk_wait 300 walk_install_ended || fail "install did not end within 300 s"
if walk_is_failed_page && [ -n "${WALK_RETRY_MARKER:-}" ]; then
  shot install-failed-retry
  # What the caller wants to see of the folder while the failure shows.
  if [ -n "${WALK_AT_FAILURE:-}" ]; then bash -c "$WALK_AT_FAILURE" || fail "WALK_AT_FAILURE failed"; fi
  : >"$WALK_RETRY_MARKER" || fail "cannot make $WALK_RETRY_MARKER"
  sleep 1
  # Retry, left of the button row.
  walk_click 90 336
  echo "retried=1"
  sleep 0.5
  walk_wait 300 walk_install_ended || fail "install did not end within 300 s after Retry"
fi
if walk_is_failed_page; then
  shot install-failed
  fail "install failed (the page shows ERROR !!!)"
fi
# The page changed after the last grab that did not show it (or the click)
# and before the first that did; the time is the middle of that span, so the
# walk's own sleeps and screen checks are not counted as install time.
echo "install_seconds=$(awk -v s="$start" -v u="${walk_unseen_at:-$start}" -v e="$walk_seen_at" \
  'BEGIN { if (u < s) u = s; printf "%.2f", (u + e) / 2 - s }')"
echo "install_within=$(awk -v s="$start" -v u="${walk_unseen_at:-$start}" -v e="$walk_seen_at" \
  'BEGIN { if (u < s) u = s; printf "%.2f", (e - u) / 2 }')"

# 6. Finished page: only Done is active; Done (Enter: it has the focus) ends
# the program.
shot finished
if keys_mode; then keys Return; else walk_press right; fi
walk_wait_exit 20
