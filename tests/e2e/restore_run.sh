#!/usr/bin/env bash
# Walks the real wizard to a restore with the keyboard alone: Enter on the
# welcome and driver pages, on the folder page (the documents folder is the
# installed IDE folder) Tab from Next to Restore... and Enter, Enter on the
# question's Restore, then Enter on Done of the restore's page:
#   restore_run.sh <corvexa-setup> [screenshot-dir]
# The environment (HOME, XDG_*, CORVEXA_*) is the caller's. Needs DISPLAY.
# Ends with the wizard's exit status after Done; 2 when the walk went wrong.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
case "${1:-}" in
  -h|--help) sed -n '2,/^set -u/s/^#   \([a-z_]*\.sh\)/usage: \1/p' "$0"; exit 0 ;;
esac
if [ $# -lt 1 ]; then
  echo "usage: restore_run.sh <corvexa-setup> [screenshot-dir]" >&2
  exit 2
fi
exe=$1 shots=${2:-}
walk_name=restore_run
source "$here/wizard_walk.sh"

keys() {
  walk_log "keys $*"
  xdotool key --delay 150 "$@" || return 1
  sleep "$walk_settle"
}

walk_start "$exe" || exit 2
xdotool windowfocus --sync "$walk_wid" || fail "the window did not take the keyboard"
walk_wait 30 walk_middle_active || fail "welcome page: Next not active"
walk_grab; title=$(walk_title_ink)
keys Return
walk_wait 30 title_is_not "$title" || fail "driver page not shown"
driver_ready() { walk_middle_active || walk_button_active 320 260; }
walk_wait 60 driver_ready || fail "driver page: no button became active"
walk_grab; title=$(walk_title_ink)
keys Return
walk_wait 60 title_is_not "$title" || fail "folder page not shown"
# The folder page: Next has the focus; Restore... is the next widget.
walk_wait 30 walk_middle_active || fail "folder page: the installed folder is not accepted"
walk_wait 10 walk_button_active 40 || fail "folder page: no Restore... button"
shot folder-with-record
walk_grab; title=$(walk_title_ink)
keys Tab Return
# The question on the install page: Install inactive, Restore (left) active.
walk_wait 10 title_is_not "$title" || fail "the question's page not shown"
walk_wait 10 walk_button_active 40 || fail "no Restore on the question"
walk_grab; walk_button_active $walk_middle_x && fail "the question's Install is active"
shot restore-question
walk_grab; title=$(walk_title_ink)
keys Return
walk_wait 120 title_is_not "$title" || fail "the restore's page not shown"
walk_wait 10 walk_button_active $walk_right_x || fail "restore page: Done not active"
shot restored
keys Return
walk_wait_exit 20
