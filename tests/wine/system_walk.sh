#!/usr/bin/env bash
# One Windows under Wine, walked as its users meet it: a fresh Wine prefix
# told which Windows it is (32-bit, or 64-bit through wine64, where the
# 32-bit program runs under WOW64), then
#   1. the driver page in the real window (the Windows test program's case
#      DriverPageUnderWine.SaysWhatThisSystemDoes): its text, what Next does,
#      and on 64-bit Windows that the 64-bit helper stored the INF;
#   2. the wizard itself to its driver page, a screenshot, Cancel;
#   3. corvexa-setup.exe /SILENT without /DRIVER, as an administrator (Wine's
#      user is one): its exit code and driver lines;
#   4. /SILENT /DRIVER=install: the same.
#   system_walk.sh <system> <corvexa-setup.exe> <driver_page_tests.exe> <make-sample-ide> [screenshot-dir]
# <system>: xp, 7, 7-64, 8.1-64, 10-64 or 11-64. The screenshots go into
# <screenshot-dir>/<system>/, else into $CORVEXA_TEST_SCREENSHOTS/<system>/
# when that is set. Prints what it saw; exit 0
# when every outcome is the one wanted, 1 when not, 2 when the walk could not
# be made. Needs DISPLAY.
set -u
case "${1:-}" in -h|--help) sed -n '2,/^set -u/s/^#   \([a-z_]*\.sh\)/usage: \1/p' "$0"; exit 0 ;; esac
if [ $# -lt 4 ]; then
  echo "usage: system_walk.sh <system> <corvexa-setup.exe> <driver_page_tests.exe> <make-sample-ide> [screenshot-dir]" >&2
  exit 2
fi
system=$1 setup=$2 page_tests=$3 make_ide=$4 shots=${5:-${CORVEXA_TEST_SCREENSHOTS:-}}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The prefix's kind and Wine's name for the version; what the command line
# does by default and with /DRIVER=install (Wine stages unsigned packages
# on every system, so 64-bit 8.1 and 10 install where Windows would refuse:
# the refusal is tested on the host stand-in).
helper='USB serial driver: installed by the 64-bit helper, which replied "ok"'
case "$system" in
  xp) arch=win32 version=winxp words="Windows XP (32-bit"
      default_line="USB serial driver: installed" install_line="USB serial driver: already installed" ;;
  7) arch=win32 version=win7 words="Windows 7 (32-bit"
     default_line="USB serial driver: installed" install_line="USB serial driver: already installed" ;;
  7-64) arch=win64 version=win7 words="Windows 7 (64-bit, this 32-bit program under WOW64"
        default_line=$helper install_line="USB serial driver: already installed" ;;
  8.1-64) arch=win64 version=win81 words="Windows 8.1 (64-bit, this 32-bit program under WOW64"
          default_line=$helper install_line="USB serial driver: already installed" ;;
  10-64) arch=win64 version=win10 words="Windows 10 (64-bit, this 32-bit program under WOW64"
         default_line="USB serial driver: not needed, left alone" install_line=$helper ;;
  11-64) arch=win64 version=win10 words="Windows 11 (64-bit, this 32-bit program under WOW64"
         default_line="USB serial driver: not needed, left alone" install_line=$helper ;;
  *) echo "system_walk.sh: unknown system $system" >&2; exit 2 ;;
esac

root=$(mktemp -d /tmp/corvexa-system-walk.XXXXXX) || exit 2
export WINEPREFIX=$root/prefix WINEARCH=$arch WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
cleanup() { wineserver -k >/dev/null 2>&1; rm -rf "$root"; }
trap cleanup EXIT
failed=0
bad() { echo "system_walk $system: $*" >&2; failed=1; }

wineboot -i >/dev/null 2>&1 || { echo "system_walk $system: wineboot failed" >&2; exit 2; }
winecfg /v "$version" >/dev/null 2>&1 || { echo "system_walk $system: winecfg /v $version failed" >&2; exit 2; }
if [ "$system" = 11-64 ]; then
  # Wine 8 has no Windows 11 of its own: Windows 10 with 11's build number
  # (22000 and later is 11), as both registry views hold it.
  key='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
  for view in 32 64; do
    for value in CurrentBuild CurrentBuildNumber; do
      wine reg add "$key" /v "$value" /d 22631 /f /reg:$view >/dev/null 2>&1 ||
        { echo "system_walk $system: the build number could not be set" >&2; exit 2; }
    done
  done
fi
wineserver -w

echo "== $system: Wine prefix $arch, version $version"
# 1. The driver page's text and outcome.
page=$(wine "$page_tests" --gtest_filter=DriverPageUnderWine.SaysWhatThisSystemDoes 2>&1 | tr -d '\r')
printf '%s\n' "$page" | sed -n '/^system: /,/^after Next: /p'
printf '%s\n' "$page" | grep -q "^system: $words" || bad "the page's program took the system for another"
printf '%s\n' "$page" | grep -q '\[  PASSED  \] 1 test' ||
  { printf '%s\n' "$page" | grep -E 'Failure|Expected|Which is|Actual|wanted|^  ' >&2; bad "the driver page case failed"; }

# 2. The wizard's own driver page, as its user sees it.
if [ -n "$shots" ]; then
  mkdir -p "$shots/$system"
  walk=$(CORVEXA_WINE_SETUP_EXE=$setup bash "$here/../e2e/wizard_run.sh" --driver-page \
           "$here/../e2e/wine_setup.sh" 0 none "$shots/$system" 2>&1)
  printf '%s\n' "$walk" | grep '^driver_page=' || bad "no screenshot of the driver page: $walk"
fi

# 3 and 4. The command line, into a sample folder each.
run_cli() {   # <name> <wanted exit code> <wanted line> [options...]
  local name=$1 code=$2 line=$3 status
  shift 3
  "$make_ide" "$root/ide-$name" 0022 >/dev/null || { bad "no sample folder"; return; }
  wine "$setup" /SILENT "/DIR=Z:$root/ide-$name" "/LOG=Z:$root/$name.log" "$@" >/dev/null 2>&1
  status=$?
  echo "-- /SILENT $*: exit code $status"
  tr -d '\r' <"$root/$name.log" | grep -E '^(System|USB serial driver|  )|Exit code|All 521' | grep -v '^Entry'
  [ "$status" = "$code" ] || bad "/SILENT $*: exit code $status, wanted $code"
  tr -d '\r' <"$root/$name.log" | grep -qF "System: $words" || bad "/SILENT $*: the log names another system"
  tr -d '\r' <"$root/$name.log" | awk -v l="$line" 'index($0, l) == 1 { found = 1 } END { exit !found }' ||
    bad "/SILENT $*: no line \"$line\""
  # On 32-bit Windows this process itself installs.
  if [ "$arch" = win32 ] && grep -q '64-bit helper' "$root/$name.log"; then
    bad "/SILENT $*: the 64-bit helper ran on 32-bit Windows"
  fi
}
run_cli default 0 "$default_line"
run_cli install 0 "$install_line" /DRIVER=install
staged=$(grep -l 'CDC-ACM' "$WINEPREFIX"/drive_c/windows/inf/*.inf 2>/dev/null | sed 's|.*/||' | tr '\n' ' ')
echo "-- the INF in the system's INF directory: ${staged:-none}"
[ -n "$staged" ] || bad "the INF was not staged"
leftover=$(find "$WINEPREFIX/drive_c/users" -name 'corvexa-driver64-*' 2>/dev/null)
[ -z "$leftover" ] || bad "the helper was left in the temporary folder: $leftover"
exit $failed
