#!/usr/bin/env bash
# Walks the real wizard through all six pages with the keyboard alone (Tab,
# Enter, Space, and Down in the folder and library lists):
#   keyboard_run.sh <corvexa-setup> [screenshot-dir]
# The documents folder holds the IDE folder as the first folder of its
# listing (line 2, below "../"); every library is ticked with All.
# The environment (HOME, XDG_*, CORVEXA_*) is the caller's. Needs DISPLAY.
# Ends with the wizard's exit status after Done; 2 when the walk went wrong.
set -u
exe=$1 shots=${2:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
walk_name=keyboard_run
source "$here/wizard_walk.sh"
# Keys go to the window that has the keyboard; the pointer stays where it is.
keys() {
  walk_log "keys $*"
  xdotool key --delay 150 "$@" || return 1
  sleep "$walk_settle"
}

walk_start "$exe" || exit 2
xdotool windowfocus --sync "$walk_wid" || fail "the window did not take the keyboard"

# 1. Welcome: Enter presses Next (it has the focus).
walk_wait 30 walk_middle_active || fail "welcome page: Next not active"
shot welcome
walk_grab; welcome_title=$(walk_title_ink)
keys Return
walk_wait 30 title_is_not "$welcome_title" || fail "driver page not shown after Enter"

# 2. Driver page: Enter presses the button with the focus: Next, which
# installs, for an administrator; Skip Driver Install for anyone else.
driver_ready() { walk_middle_active || walk_button_active 320 260; }
walk_wait 60 driver_ready || fail "driver page: no button became active"
shot driver
walk_grab; driver_title=$(walk_title_ink)
keys Return
walk_wait 60 title_is_not "$driver_title" || fail "driver page: still shown after Enter"

# 3. Folder page (the focus on its first widget, the path menu): Tab to the
# list, Down picks the IDE folder (Next becomes active), Enter opens it,
# Enter again presses Next.
walk_grab; folder_title=$(walk_title_ink)
keys Tab Down
walk_wait 10 walk_middle_active || fail "folder page: Next not active for the picked IDE folder"
keys Return
shot folder
walk_wait 10 walk_middle_active || fail "folder page: Next not active inside the IDE folder"
keys Return
walk_wait 30 title_is_not "$folder_title" || fail "library page not shown after Enter"

# 4. Library page (the focus on Next): Tab goes round to the list, Space
# ticks its first line, Down and Space the second; Tab to All, Space ticks
# every library; Enter presses Next.
keys Tab space Down space Tab space
shot libraries
walk_grab; library_title=$(walk_title_ink)
keys Return
walk_wait 30 title_is_not "$library_title" || fail "install page not shown after Enter"

# 5. Install page: Enter presses Install (it has the focus); then the
# finished page.
walk_wait 30 walk_all_row_active || fail "install page: buttons not all active before Install"
shot install
keys Return
walk_wait 300 walk_install_ended || fail "install did not end within 300 s"
if walk_is_failed_page; then
  shot install-failed
  fail "install failed (the page shows ERROR !!!)"
fi

# 6. Finished page: Enter presses Done, which ends the program.
shot finished
keys Return
walk_wait_exit 20
