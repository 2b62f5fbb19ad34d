#!/usr/bin/env bash
# Runs every benchmark and prints one table: each measure of ours beside its
# floor, measured in the same run, and their ratio.
#   bash bench/run.sh [build-dir]
# The build directory (default build/) is configured and built first with the
# benchmarks on. Start-up and memory run under a private Xvfb.
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
mkdir -p "$build" && build=$(cd "$build" && pwd)
log="$build/bench.log"
: >"$log"

step() { printf '%s ... ' "$1" >&2; }
done_step() { echo "done" >&2; }

step "building ($build)"
if ! { cmake -S "$root" -B "$build" -DCORVEXA_BENCH=ON && cmake --build "$build" -j "$(($(nproc) > 8 ? 8 : $(nproc)))"; } >>"$log" 2>&1; then
  echo "failed; see $log" >&2
  exit 1
fi
done_step

# bench_csv <program> <filter>: "name,real_time,unit" lines of Google
# Benchmark's CSV output (its times are real time per iteration).
bench_csv() {
  "$@" --benchmark_format=csv 2>>"$log" | tee -a "$log" |
    awk -F, 'NR > 1 && $1 != "" { gsub(/"/, "", $1); print $1 "," $3 "," $5 }'
}
# value <csv> <name prefix>: the time of the first row whose name starts so, in ms.
value() {
  awk -F, -v want="$2" 'index($1, want) == 1 {
      t = $2; if ($3 == "us") t /= 1000; else if ($3 == "ns") t /= 1e6; else if ($3 == "s") t *= 1000
      printf "%.3f", t; exit }' <<<"$1"
}

step "recognition"
detect=$(bench_csv "$build/bench/detect/bench_detect")
detect_no_init=$(CORVEXA_BENCH_NO_INIT=1 bench_csv "$build/bench/detect/bench_detect" \
  --benchmark_filter='sample_0022|floor')
done_step

step "install engine (0022, 10 runs each)"
install=$(bench_csv "$build/bench/install/install_bench" --benchmark_filter='/2/')
done_step

step "unattended install (0022, 10 runs)"
silent=$(bash "$root/bench/install/silent_install.sh" "$build" 10 2>>"$log")
echo "$silent" >>"$log"
done_step

step "INF presence scan"
driver=$(bench_csv "$build/bench/driver/driver_bench")
done_step

step "start-up and memory (Xvfb)"
startup=$(bash "$root/tests/with_xvfb.sh" bash "$root/bench/ui/startup.sh" "$build" 15 2>>"$log")
memory=$(bash "$root/tests/with_xvfb.sh" bash "$root/bench/ui/install_memory.sh" "$build" 2>>"$log")
echo "$startup" >>"$log"
echo "$memory" >>"$log"
done_step

key() { sed -n "s/.*\<$2=\([0-9.]*\).*/\1/p" <<<"$1"; }

# short <number>: three significant figures or so.
short() {
  [ -n "$1" ] && awk -v v="$1" 'BEGIN { if (v >= 100) printf "%.0f", v; else if (v >= 10) printf "%.1f", v; else printf "%.2f", v }'
}
row() { # what, ours, floor, unit, floor is
  local ratio="-"
  if [ -n "$2" ] && [ -n "$3" ]; then
    ratio=$(awk -v a="$2" -v b="$3" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')
  fi
  local ours floor
  ours=$(short "$2") floor=$(short "$3")
  printf '%-44s %10s %10s %7s  %s\n' "$1" "${ours:-n/a}${ours:+ $4}" "${floor:-n/a}${floor:+ $4}" "$ratio" "$5"
}
mb() { [ -n "$1" ] && awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

echo
printf '%-44s %10s %10s %7s  %s\n' "Measure" "ours" "floor" "ratio" "floor (same run)"
row "start-up to MapNotify" "$(key "$startup" wizard_ms)" "$(key "$startup" bare_ms)" ms \
  "bare FLTK 1.3 window with one picture"
row "start-up to MapNotify, Documents an 0022 IDE" "$(key "$startup" sample_ms)" "$(key "$startup" bare_ms)" ms \
  "bare FLTK 1.3 window with one picture"
row "recognition of an 0022 folder" "$(value "$detect" BM_recognise_sample_0022)" \
  "$(value "$detect" BM_libzip_floor_0022)" ms "libzip: 2 checked opens, reading the 2 members"
row "  the same, TZ unset, without platform_init" "$(value "$detect_no_init" BM_recognise_sample_0022)" \
  "$(value "$detect" BM_recognise_sample_0022)" ms "the same with platform_init (TZ set once)"
row "recognition of a folder that is no IDE" "$(value "$detect" BM_recognise_non_ide_folder)" "" ms "(no jar is opened)"
row "install engine, 0022, 521 entries" "$(value "$install" engine/2)" "$(value "$install" jar_commits/2)" ms \
  "its per-member jar commits alone"
row "  beside: cp -r of the same files" "$(value "$install" engine/2)" "$(value "$install" cp_only/2)" ms \
  "cp -r"
row "  beside: cp -r + one zip of the classes" "$(value "$install" engine/2)" "$(value "$install" by_hand/2)" ms \
  "cp -r + zip"
row "unattended install, 0022, whole program" "$(key "$silent" silent_ms)" "$(key "$silent" engine_ms)" ms \
  "install_work: the engine's run alone"
if [ -n "$(value "$driver" BM_read_same_files)" ]; then
  row "INF presence scan, 1,500 files (not found)" "$(value "$driver" BM_presence_scan_missing)" \
    "$(value "$driver" BM_read_same_files)" ms "reading the same files whole"
else
  row "INF presence scan, 1,500 files" "" "" ms "skipped: ../shared/testdata/inf not found"
fi
row "peak memory through an install" "$(mb "$(key "$memory" install_kb)")" "$(mb "$(key "$startup" bare_kb)")" MB \
  "bare FLTK 1.3 window with one picture"
row "peak memory at start-up" "$(mb "$(key "$startup" wizard_kb)")" "$(mb "$(key "$startup" bare_kb)")" MB \
  "bare FLTK 1.3 window with one picture"
echo
echo "Full output: $log"
