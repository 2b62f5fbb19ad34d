#!/usr/bin/env bash
# The 64-bit driver helper on its own, as corvexa-setup.exe carries it, in a
# 64-bit Wine prefix: a command line it does not know is refused with exit
# code 2 and "failed 00000057" (ERROR_INVALID_PARAMETER), a missing INF
# fails with exit code 1 and the system's code, and the INF is stored with
# "ok" and exit code 0.
#   helper_test.sh <corvexa-setup.exe> <an INF file>
set -u
case "${1:-}" in -h|--help) sed -n '2,/^set -u/s/^#   \([a-z_]*\.sh\)/usage: \1/p' "$0"; exit 0 ;; esac
[ $# -eq 2 ] || { echo "usage: helper_test.sh <corvexa-setup.exe> <an INF file>" >&2; exit 2; }
exe=$1 inf=$2
work=$(mktemp -d /tmp/corvexa-helper.XXXXXX) || exit 1
cleanup() { wineserver -k >/dev/null 2>&1; rm -rf "$work"; }
trap cleanup EXIT
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
unset DISPLAY WAYLAND_DISPLAY
wrestool -x --raw --type=10 --name=CORVEXA_DRIVER64 "$exe" >"$work/helper.exe" 2>/dev/null
[ -s "$work/helper.exe" ] || { echo "helper_test: no helper in $exe" >&2; exit 1; }
wineboot -i >/dev/null 2>&1 || { echo "helper_test: wineboot failed" >&2; exit 1; }
cp "$inf" "$work/driver.inf"
# The program names its INF copy with the system's separators.
windows_path() { echo "Z:$1" | tr '/' '\\'; }
driver=$(windows_path "$work/driver.inf")
missing=$(windows_path "$work/missing.inf")
failed=0
check() {   # <wanted exit code> <wanted reply pattern> <arguments...>
  local code=$1 pattern=$2 reply status
  shift 2
  wine "$work/helper.exe" "$@" >"$work/reply" 2>/dev/null
  status=$?
  reply=$(head -c 200 "$work/reply" | head -n 1 | tr -d '\r')
  echo "helper $*: exit code $status, reply \"$reply\""
  [ "$status" = "$code" ] || { echo "helper_test: exit code $status, wanted $code" >&2; failed=1; }
  [[ "$reply" =~ ^$pattern$ ]] || { echo "helper_test: reply \"$reply\", wanted $pattern" >&2; failed=1; }
}
check 2 'failed 00000057'
check 2 'failed 00000057' install "$driver"
check 2 'failed 00000057' update 12x 'USB\Class_02&SubClass_02&Prot_01' "$driver"
check 1 'failed [0-9A-F]{8}' store "$missing"
check 0 ok store "$driver"
cmp -s "$inf" "$(grep -l -F "$(head -n 1 "$inf" | tr -d '\r')" "$WINEPREFIX"/drive_c/windows/inf/*.inf | head -n 1)" ||
  { echo "helper_test: the INF is not in the system's INF directory" >&2; failed=1; }
exit $failed
