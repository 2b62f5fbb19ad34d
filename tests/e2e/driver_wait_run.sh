#!/usr/bin/env bash
# Next on the welcome page, then watches the driver page until its check
# has enabled a button:
#   driver_wait_run.sh <corvexa-setup> [screenshot-dir]
# Prints "waiting_seen=1" when some picture of the window showed the driver
# page with its waiting message and every button of its row inactive before
# the check ended (0 when the window went from the welcome page straight to
# the finished check), "waiting_seconds=<s>" (first such picture to the end
# of the check) and "check_seconds=<s>" (Next to the end of the check); then
# ends the wizard. Exit 0, or 2 when the walk went wrong. Needs DISPLAY.
set -u
case "${1:-}" in -h|--help) sed -n '2,/^set -u/s/^#   \([a-z_]*\.sh\)/usage: \1/p' "$0"; exit 0 ;; esac
exe=$1 shots=${2:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
walk_name=driver_wait_run
source "$here/wizard_walk.sh"

walk_start "$exe" || exit 2
walk_wait 30 walk_middle_active || fail "welcome page: Next not active"
walk_grab; welcome_title=$(walk_title_ink)
walk_press middle
pressed=$(date +%s.%N)
seen_at=""
driver_ready() { walk_middle_active || walk_button_active 320 260 || walk_button_active 30 260; }
end=$((SECONDS + 120))
while :; do
  at=$(date +%s.%N)
  walk_grab
  if title_is_not "$welcome_title" && driver_ready; then
    break
  fi
  # The driver page's header, its message box (32,92 436x152) holding text,
  # and no button of the row active.
  if [ -z "$seen_at" ] && title_is_not "$welcome_title" && walk_row_inactive &&
     [ "$(walk_ink 36 96 420 60)" -gt 0 ]; then
    seen_at=$at
    shot waiting
  fi
  [ $SECONDS -ge $end ] && fail "the driver check did not end within 120 s"
  sleep 0.05
done
echo "waiting_seen=$([ -n "$seen_at" ] && echo 1 || echo 0)"
echo "waiting_seconds=$(awk -v s="${seen_at:-$at}" -v e="$at" 'BEGIN { printf "%.2f", e - s }')"
echo "check_seconds=$(awk -v s="$pressed" -v e="$at" 'BEGIN { printf "%.2f", e - s }')"
walk_stop
exit 0
