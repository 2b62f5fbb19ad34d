#!/usr/bin/env bash
# Installs what is missing, builds, and starts the wizard. Without a display
# it runs the demo instead: the real wizard under Xvfb, walked page by page,
# with a screenshot of each page (see tools/demo.sh). The build's output is
# in build/build.log.
#   bash scripts/run.sh [FLTK window options...]
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
case "${1:-}" in
  -h|--help)
    corvexa_help "$0"; exit 0 ;;
esac
build="$corvexa_root/build"
mkdir -p "$build"
corvexa_log="$build/build.log"
: >"$corvexa_log"
corvexa_step_count=2
corvexa_install_packages || exit 1
corvexa_build default || { echo "The build failed; full output: $corvexa_log"; exit 1; }

if [ -n "${DISPLAY:-}" ]; then
  if xdpyinfo >/dev/null 2>&1; then
    exec "$build/corvexa-setup" "$@"
  fi
  # Said aloud: a display that is set but cannot be reached (an SSH session
  # without its X forwarding, a stopped server) would otherwise look like no
  # display at all.
  echo "DISPLAY is $DISPLAY, but no X server answers there; running the demo under a private Xvfb instead."
else
  echo "No display: running the demo, the wizard walked under a private Xvfb in a scratch home of its own."
fi
# The demo never touches the user's own folders: say how to reach one.
echo "A folder of your own without a window: build/corvexa-setup --silent --dir=<folder>"
echo "(build/corvexa-setup --restore --dir=<folder> undoes it). To see the window itself, run this"
echo "command where there is a display: a desktop session, or ssh -X."
exec bash "$corvexa_root/tools/demo.sh" "$build"
