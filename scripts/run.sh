#!/usr/bin/env bash
# Installs what is missing, builds, and starts the wizard. Without a display
# it runs the demo instead: the real wizard under Xvfb, walked page by page,
# with a screenshot of each page (see tools/demo.sh).
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
corvexa_install_packages || { echo "could not install the packages this project needs" >&2; exit 1; }
build="$corvexa_root/build"
corvexa_build "$build" || exit 1

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$build/corvexa-setup" "$@"
fi
exec bash "$corvexa_root/tools/demo.sh" "$build"
