#!/usr/bin/env bash
# The install engine of the Windows build under Wine beside its per-member
# jar commits there, taken in turn round by round (install_floors.exe
# "pair", built with the Windows build's tests: bash scripts/windows.sh
# --test, or its target install_floors), and beside the floor of its other
# files there, in a private 32-bit Wine prefix whose Windows version is
# `version` (default win10). Prints the program's key=value line:
#   engine_ms=... per_member_ms=... files_ms=... ratio_per_member=...
#   ratio_commits_and_files=...
#   wine_floors.sh <install_floors.exe> [rounds] [version]
set -u
exe=$1 rounds=${2:-11} version=${3:-win10}
[ -f "$exe" ] || { echo "no $exe: build the Windows tests first (bash scripts/windows.sh --test)" >&2; exit 2; }
prefix=$(mktemp -d /tmp/corvexa-wine-floors-XXXXXX) || exit 1
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null; rm -rf "$prefix"' EXIT
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1 || { echo "wineboot failed" >&2; exit 1; }
winecfg /v "$version" >/dev/null 2>&1
wine "$exe" "$rounds" 0022 pair 2>&1 | tr -d '\r' | grep 'engine_ms=' || { echo "install_floors.exe failed" >&2; exit 1; }
