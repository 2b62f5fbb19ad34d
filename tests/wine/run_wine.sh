#!/usr/bin/env bash
# CTest's cross-compiling emulator for the Windows build: runs one Windows
# program under Wine, in the build's own Wine prefix (made on first use),
# with Wine's own messages off.
#   run_wine.sh <program.exe> [args...]
set -u
case "${1:-}" in -h|--help) sed -n '2,/^set -u/s/^#   \([a-z_]*\.sh\)/usage: \1/p' "$0"; exit 0 ;; esac
export WINEPREFIX=${CORVEXA_WINEPREFIX:?CORVEXA_WINEPREFIX names the Wine prefix of the Windows tests}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer dialogs in a fresh prefix.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEARCH=win32
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  # One process makes the prefix; the others wait for it.
  flock "$WINEPREFIX/.making" wineboot -i >/dev/null 2>&1
fi
exec wine "$@"
