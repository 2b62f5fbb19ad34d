#!/usr/bin/env bash
# The driver page's first check under Wine, with a system INF directory of
# the size a real Windows has (a fresh Windows 10 holds over 700 INF files;
# a used one 1,500 and more, a store that was never cleaned ten times that),
# beside the least work the check can do: listing the directory once with
# FindFirstFile and reading each INF file whole:
#   bash bench/driver/wine_check.sh [sizes] [runs]
# sizes: a comma list of INF counts (default 1500,15000). Fills a private Wine
# prefix's C:\windows\inf with copies of ../shared/testdata/inf's real INF
# files up to each size (our INF missing, so every file is read) and runs
# build-win32/tests/wine/driver_check_work.exe, which the Windows build's
# tests build (bash scripts/windows.sh --test). Prints one line a size; its
# last column is the same files only opened and closed by the setup
# services, the part of the check that is the system's own.
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
exe=$root/build-win32/tests/wine/driver_check_work.exe
corpus=$root/../shared/testdata/inf
sizes=${1:-1500,15000} runs=${2:-5}
[ -f "$exe" ] || { echo "no $exe: build the Windows tests first (bash scripts/windows.sh --test)" >&2; exit 2; }
files=()
for f in "$corpus"/*; do
  case ${f,,} in *.inf) [ -f "$f" ] && files+=("$f") ;; esac
done
[ ${#files[@]} -gt 0 ] || { echo "no INF corpus at $corpus (it lives beside the clone, not in it)" >&2; exit 2; }

prefix=$(mktemp -d /tmp/corvexa-wine-bench-XXXXXX)
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null; rm -rf "$prefix"' EXIT
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1 || { echo "wineboot failed" >&2; exit 1; }
inf=$prefix/drive_c/windows/inf
own=$(find "$inf" -maxdepth 1 -iname '*.inf' | wc -l)
echo "Wine $(wine --version 2>/dev/null | sed 's/^wine-//'), its own INF files: $own; corpus: ${#files[@]} real INF files, repeated"
printf '%-44s %10s %10s %7s %12s\n' "Measure (our INF missing: every file read)" "check" "floor" "ratio" "system open"
have=$own i=0
for size in ${sizes//,/ }; do
  while [ "$have" -lt "$size" ]; do
    cp "${files[$((i % ${#files[@]}))]}" "$inf/bench$i.inf"
    i=$((i + 1)) have=$((have + 1))
  done
  out=$(wine "$exe" 'C:\windows\inf' "$runs" 2>&1) || { echo "$out" >&2; exit 1; }
  check=$(echo "$out" | sed -n 's/.*driver_check_median_ms=\([0-9.]*\).*/\1/p')
  floor=$(echo "$out" | sed -n 's/.*read_same_files_median_ms=\([0-9.]*\).*/\1/p')
  opened=$(echo "$out" | sed -n 's/.*open_each_median_ms=\([0-9.]*\).*/\1/p')
  listed=$(echo "$out" | sed -n 's/.*inf_files=\([0-9]*\).*/\1/p')
  printf '%-44s %7s ms %7s ms %7s %9s ms\n' "driver check, $listed INF files (median of $runs)" "$check" "$floor" \
    "$(awk -v a="$check" -v b="$floor" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')" "$opened"
done
