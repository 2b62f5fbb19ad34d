#!/usr/bin/env bash
# The window's own icon as the window manager reads it (_NET_WM_ICON), set
# against a picture of the executable's icon group:
#   window_icon.sh <corvexa-setup> <icon.ico>
# Starts the wizard, prints the sizes of the icon's pictures, then for the
# 32x32 one "icon 32x32: <n> of 1024 pixels differ" (from the .ico's own
# 32x32 picture, by more than 16 in a channel), and ends the wizard. Exit 0
# when the window's 32x32 picture is the icon group's; 1 when not; 2 when
# the wizard could not be started or has no icon. Needs DISPLAY.
set -u
case "${1:-}" in -h|--help) sed -n '2,/^set -u/s/^#   \([a-z_]*\.sh\)/usage: \1/p' "$0"; exit 0 ;; esac
exe=$1 ico=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wizard_walk.sh"

walk_start "$exe" || exit 2
work=$(mktemp -d /tmp/corvexa-icon-XXXXXX)
xprop -id "$walk_wid" -notype 32c _NET_WM_ICON | sed -n 's/^_NET_WM_ICON = //p' | tr -d ' ' | tr ',' '\n' \
  >"$work/window.txt"
walk_stop
if [ ! -s "$work/window.txt" ]; then
  echo "the window has no _NET_WM_ICON"
  rm -rf "$work"
  exit 2
fi
# The .ico's 32x32 picture, one "r g b a" line a pixel.
frame=$(identify "$ico" 2>/dev/null | awk '$3 == "32x32" { sub(/.*\[/, "", $1); sub(/\].*/, "", $1); print $1; exit }')
if [ -z "$frame" ] || ! convert "$ico[$frame]" -depth 8 rgba:- | od -An -tu1 -w4 -v >"$work/want.txt"; then
  echo "$ico holds no 32x32 picture"
  rm -rf "$work"
  exit 2
fi
# _NET_WM_ICON: width, height, then width*height ARGB values, picture
# after picture. A colour counts only where the pixel is not transparent.
awk 'NR == FNR { want[FNR] = $0; next }
  { v[++n] = $1 }
  END {
    i = 1; status = 1
    while (i + 1 <= n) {
      w = v[i]; h = v[i + 1]; printf "picture %dx%d\n", w, h
      if (w == 32 && h == 32) {
        bad = 0
        for (p = 1; p <= 1024; p++) {
          x = v[i + 1 + p]; a = int(x / 16777216); c[1] = int(x / 65536) % 256; c[2] = int(x / 256) % 256; c[3] = x % 256
          split(want[p], e, " ")
          d = a - e[4]; if (d < 0) d = -d
          if (e[4] > 0) for (k = 1; k <= 3; k++) { y = c[k] - e[k]; if (y < 0) y = -y; if (y > d) d = y }
          if (d > 16) bad++
        }
        printf "icon 32x32: %d of 1024 pixels differ\n", bad
        if (bad == 0) status = 0
      }
      i += 2 + w * h
    }
    exit status
  }' "$work/want.txt" "$work/window.txt"
status=$?
rm -rf "$work"
exit $status
