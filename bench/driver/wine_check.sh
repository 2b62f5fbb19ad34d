#!/usr/bin/env bash
# The driver page's first check under Wine, with a system INF directory of
# the size a real Windows has (a fresh Windows 10 holds over 700 INF files;
# a used one 1,500 and more, a store that was never cleaned ten times that),
# beside the least work the check can do: listing the directory once with
# FindFirstFile and reading each INF file whole, on one thread, and the same
# shared out to as many threads as the check's scan uses:
#   bash bench/driver/wine_check.sh [sizes] [runs]
# sizes: a comma list of INF counts (default 1500,15000). Fills a private Wine
# prefix's C:\windows\inf with copies of ../shared/testdata/inf's real INF
# files up to each size (our INF missing, so every file is read) and runs
# build-win32/tests/wine/driver_check_work.exe, which the Windows build's
# tests build (bash scripts/windows.sh --test). Prints one line a size: the
# check, its floor and ratio, the shared floor and ratio, the extraction of
# the payload's INF alone, the same files only opened and closed by the
# setup services on one thread (the part of the check that is the system's
# own), and the check with our INF present under a name Windows gives
# (oem<N>.inf). Run it under taskset to see fewer processors.
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
exe=$root/build-win32/tests/wine/driver_check_work.exe
corpus=$root/../shared/testdata/inf
ours=$root/payload/files/cdc_acm_class.inf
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
printf '%-44s %10s %10s %6s %12s %6s %9s %11s %11s\n' "Measure (our INF missing: every file read)" "check" "floor" "ratio" \
  "floor, Nthr" "ratio" "extract" "system open" "present"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
have=$own i=0
for size in ${sizes//,/ }; do
  while [ "$have" -lt "$size" ]; do
    cp "${files[$((i % ${#files[@]}))]}" "$inf/bench$i.inf"
    i=$((i + 1)) have=$((have + 1))
  done
  out=$(wine "$exe" 'C:\windows\inf' "$runs" 2>&1) || { echo "$out" >&2; exit 1; }
  get() { echo "$out" | sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }
  check=$(get driver_check_median_ms) floor=$(get read_same_files_median_ms) shared=$(get read_shared_median_ms)
  extract=$(get extract_median_ms) opened=$(get open_each_median_ms) listed=$(get inf_files) threads=$(get threads)
  # Our INF where Windows puts one it installed, among the others.
  cp "$ours" "$inf/oem$size.inf"
  out=$(wine "$exe" 'C:\windows\inf' "$runs" check 2>&1) || { echo "$out" >&2; exit 1; }
  rm -f "$inf/oem$size.inf"
  present=$(get driver_check_median_ms)
  [ "$(get missing)" = 0 ] || { echo "our INF as oem$size.inf was not found: $out" >&2; exit 1; }
  printf '%-44s %7s ms %7s ms %6s %9s ms %6s %6s ms %8s ms %8s ms\n' \
    "driver check, $listed INF files (median of $runs)" "$check" "$floor" "$(ratio "$check" "$floor")" \
    "$shared" "$(ratio "$check" "$shared")" "$extract" "$opened" "$present"
done
echo "(the check's scan and the shared floor on $threads threads; $(nproc) processors here)"
