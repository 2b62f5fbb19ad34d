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
fi
exec bash "$corvexa_root/tools/demo.sh" "$build"
