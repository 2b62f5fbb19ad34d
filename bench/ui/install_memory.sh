#!/usr/bin/env bash
# Peak memory of the wizard through a whole install: the real wizard walked
# with clicks (tests/e2e/wizard_run.sh) into a sample 0022 folder, every
# library ticked, the driver skipped or installed; map_timer --wait reports
# the wizard's peak resident size when Done ends it.
#   bench/ui/install_memory.sh <build>
# Beside it, the floor: the bare window (bench/ui/bare_window) doing the
# same install work in its own process. Needs a display of its own (run it
# under tests/with_xvfb.sh). Prints
#   install_kb=<peak kB> status=<the wizard's exit status>
#   bare_install_kb=<peak kB> ...
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
case "${1:-}" in -h|--help) corvexa_help "$0"; exit 0 ;; esac
build=$(cd "${1:?usage: install_memory.sh <build>}" && pwd) || exit 1
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
timer="$build/bench/ui/map_timer"
for tool in "$timer" "$build/corvexa-setup" "$build/tools/make-sample-ide"; do
  [ -x "$tool" ] || { echo "install_memory.sh: $tool is missing; build first" >&2; exit 1; }
done
scratch=$(mktemp -d /tmp/corvexa-install-memory-XXXXXX) || exit 1
chmod 0755 "$scratch"
trap 'rm -rf "$scratch"' EXIT
corvexa_scratch_home "$scratch"
corvexa_use_home "$scratch"
rmdir "$HOME/Documents"
"$build/tools/make-sample-ide" "$HOME/Documents/arduino-0022" 0022 >/dev/null || exit 1

# The walk starts one executable; this one runs the wizard under map_timer.
cat >"$scratch/measured-setup" <<MEASURED
#!/bin/sh
exec "$timer" --wait --out "$scratch/rss" -- "$build/corvexa-setup" "\$@"
MEASURED
chmod +x "$scratch/measured-setup"
# Line 2 of the folder list is arduino-0022/ (line 1 is ../).
bash "$root/tests/e2e/wizard_run.sh" "$scratch/measured-setup" 2 all >"$scratch/walk.log" 2>&1
walk=$?
if [ $walk -ne 0 ] || [ ! -s "$scratch/rss" ]; then
  echo "install_memory.sh: the walk failed (status $walk):" >&2
  cat "$scratch/walk.log" >&2
  exit 1
fi
sed 's/max_rss_kb=/install_kb=/' "$scratch/rss"

# Its floor: the bare window doing the same install work into a fresh
# sample 0022 folder, every library.
rm -rf "$HOME/Documents/arduino-0022"
"$build/tools/make-sample-ide" "$HOME/Documents/arduino-0022" 0022 >/dev/null || exit 1
"$timer" --wait --out "$scratch/bare-rss" -- "$build/bench/ui/bare_window" \
  "$root/payload/files/screenshot.png" --install "$HOME/Documents/arduino-0022/" >/dev/null || exit 1
sed 's/max_rss_kb=/bare_install_kb=/' "$scratch/bare-rss"
