#!/usr/bin/env bash
# Walks the real wizard to the folder page and reports what it shows:
#   folder_page_run.sh <corvexa-setup> [screenshot-dir] [drive-line]
# Prints "menu_text_right=<x>": the right end of the path menu's text (a
# short path such as "C:/" ends near its left), "first_line_right=<x>":
# the right end of the text of the list's first line (0: the list is
# empty; a folder's name is short; a line of a message reaches across the
# list), and "next_active=0|1". With <drive-line>, it then chooses
# "[All Drives]" (the path menu's second item, below the documents folder
# "C:/"), double-clicks that line of the drives, and prints the same again
# with "entered_" before each name. Then it ends the wizard. Exit 0, or 2
# when the walk went wrong. Needs DISPLAY.
set -u
case "${1:-}" in -h|--help) sed -n '2,/^set -u/s/^#   \([a-z_]*\.sh\)/usage: \1/p' "$0"; exit 0 ;; esac
exe=$1 shots=${2:-} drive_line=${3:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
walk_name=folder_page_run
source "$here/wizard_walk.sh"

# The right end (window x) of the dark pixels in an area of the last grab;
# 0 when there are none.
ink_right() {
  convert "$walk_shot_file" -crop "${3}x${4}+${1}+${2}" +repage -fuzz 25% -fill white +opaque black \
    -colorspace Gray -threshold 50% txt:- 2>/dev/null |
    awk -F'[,:]' -v x0="$1" 'NR > 1 && $0 ~ /#000000|gray\(0\)/ { if ($1 + 0 > r) r = $1 + 0; seen = 1 }
      END { print seen ? x0 + r + 1 : 0 }'
}

walk_start "$exe" || exit 2
walk_wait 30 walk_middle_active || fail "welcome page: Next not active"
walk_grab; welcome_title=$(walk_title_ink)
walk_press middle
walk_wait 30 title_is_not "$welcome_title" || fail "driver page not shown"
driver_ready() { walk_middle_active || walk_button_active 320 260; }
walk_wait 60 driver_ready || fail "driver page: no button became active"
walk_grab; driver_title=$(walk_title_ink)
if walk_button_active 320 260; then walk_click 395 273; else walk_press middle; fi
walk_wait 60 title_is_not "$driver_title" || fail "driver page: still shown after Skip or Next"
sleep 0.5
walk_grab
shot folder
# Path menu at 32,75 (436x30): its text left of the arrow. List at 32,112:
# the first line, 19 pixels high, inside the frame.
report() {
  echo "${1}menu_text_right=$(ink_right 36 79 400 22)"
  echo "${1}first_line_right=$(ink_right 35 114 410 18)"
  if walk_middle_active; then echo "${1}next_active=1"; else echo "${1}next_active=0"; fi
}
report ""
if [ -n "$drive_line" ]; then
  # The menu opens over the choice with its chosen item; Down, Enter takes
  # the next one.
  walk_click 200 90
  xdotool key --delay 150 Down Return
  sleep "$walk_settle"
  walk_double_click 100 $((123 + (drive_line - 1) * 19))
  sleep 1
  kill -0 "$walk_pid" 2>/dev/null || fail "the wizard ended after the drive was entered"
  walk_grab
  shot drive
  report entered_
fi
walk_stop
exit 0
