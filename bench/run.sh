#!/usr/bin/env bash
# Runs every benchmark and prints one table: each measure of ours beside its
# floor, measured in the same run, and their ratio.
#   bash bench/run.sh [build-dir]
# The build is the preset "bench" of CMakePresets.json (the Release build,
# the benchmarks without the tests, in build-bench/), or that preset in the
# build directory given. Times are medians; the install engine's floors and
# start-up are taken in turn, round by round, and Google Benchmark's
# repetitions interleaved, so a ratio compares runs made side by side.
# Start-up and memory run under a private Xvfb.
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/common.sh"
case "${1:-}" in
  -h|--help) corvexa_help "$0"; exit 0 ;;
esac
build=${1:-$(corvexa_preset_dir bench)}
mkdir -p "$build" && build=$(cd "$build" && pwd)
log="$build/bench.log"
: >"$log"

step() { printf '%s ... ' "$1" >&2; }
done_step() { echo "done" >&2; }

step "building ($build, Release)"
if ! { corvexa_in_root cmake --preset bench -B "$build" &&
       cmake --build "$build" -j "$(corvexa_jobs)"; } >>"$log" 2>&1; then
  echo "failed; see $log" >&2
  exit 1
fi
done_step

# bench_csv <program> [options...]: "name,real_time,unit" lines of Google
# Benchmark's CSV output: the medians of 9 repetitions, interleaved at random
# with the other benchmarks of the program.
bench_csv() {
  "$@" --benchmark_format=csv --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true 2>>"$log" | tee -a "$log" |
    awk -F, 'NR > 1 && $1 != "" { gsub(/"/, "", $1); print $1 "," $3 "," $5 }'
}
# value <csv> <name>: the median time of that benchmark, in ms.
value() {
  awk -F, -v want="$2_median" '$1 == want {
      t = $2; if ($3 == "us") t /= 1000; else if ($3 == "ns") t /= 1e6; else if ($3 == "s") t *= 1000
      printf "%.3f", t; exit }' <<<"$1"
}

step "recognition"
detect=$(bench_csv "$build/bench/detect/bench_detect")
done_step

step "install engine and its floors (0022, 11 rounds)"
install=$("$build/bench/install/install_floors" 11 0022 2>>"$log")
echo "$install" >>"$log"
done_step

step "unattended install (0022, 10 runs)"
silent=$(bash "$root/bench/install/silent_install.sh" "$build" 10 2>>"$log")
echo "$silent" >>"$log"
done_step

step "payload at 10x its entries (0022, 5 rounds)"
scale=$(bash "$root/bench/install/payload_scale.sh" "$build" 5 2>>"$log")
echo "$scale" >>"$log"
done_step

# The Windows build's engine under Wine, when that build (with its tests) is here.
wine_exe=$(corvexa_preset_dir windows)/tests/wine/install_floors.exe
wine=""
if [ -f "$wine_exe" ] && command -v wine >/dev/null; then
  step "install engine under Wine, its per-member commits and its files there (0022, 7 rounds)"
  wine=$(bash "$root/bench/install/wine_floors.sh" "$wine_exe" 7 2>>"$log")
  echo "$wine" >>"$log"
  done_step
fi

step "INF presence scan"
driver=$(bench_csv "$build/bench/driver/driver_bench")
done_step

step "start-up and memory (Xvfb)"
startup=$(bash "$root/tests/with_xvfb.sh" bash "$root/bench/ui/startup.sh" "$build" 15 2>>"$log")
memory=$(bash "$root/tests/with_xvfb.sh" bash "$root/bench/ui/install_memory.sh" "$build" 2>>"$log")
echo "$startup" >>"$log"
echo "$memory" >>"$log"
done_step

key() { sed -n "s/.*\<$2=\(-\{0,1\}[0-9.]*\).*/\1/p" <<<"$1"; }

# short <number>: three significant figures or so.
short() {
  [ -n "$1" ] && awk -v v="$1" 'BEGIN { if (v >= 100) printf "%.0f", v; else if (v >= 10) printf "%.1f", v; else printf "%.2f", v }'
}
row() { # what, ours, floor, unit, floor is [, ratio]
  local ratio=${6:-"-"}
  if [ -z "${6:-}" ] && [ -n "$2" ] && [ -n "$3" ]; then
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
  "bare FLTK 1.3 window, one picture, one label" "$(key "$startup" wizard_ratio)"
row "start-up to MapNotify, Documents an 0022 IDE" "$(key "$startup" sample_ms)" "$(key "$startup" bare_ms)" ms \
  "bare FLTK 1.3 window, one picture, one label" "$(key "$startup" sample_ratio)"
row "recognition of an 0022 folder" "$(value "$detect" BM_recognise_sample_0022)" \
  "$(value "$detect" BM_libzip_floor_0022)" ms "libzip: 2 checked opens, reading the 2 members"
row "recognition of a folder that is no IDE" "$(value "$detect" BM_recognise_non_ide_folder)" "" ms "(no jar is opened)"
engine=$(key "$install" engine_ms)
pair() { # what, floor key, floor is: the ratio is the median of the rounds' pairs
  row "$1" "$engine" "$(key "$install" "$2_ms")" ms "$3" "$(key "$install" "ratio_$2")"
}
# The headline is the least work that leaves the same folder; below it the
# parts of that floor, then what the design itself costs and writes, which
# are the engine's own choices and no floor.
pair "install engine, 0022, 521 entries" cp_one "cp -r of the same files, then one commit of the $(key "$install" commits) classes"
pair "  floor: cp -r of the same files" cp "cp -r, the jar left alone"
pair "  floor: one commit of the same members" one_commit "the $(key "$install" commits) classes in one libzip commit"
pair "  the design's cost: per-member commits" per_member "its $(key "$install" commits) jar commits alone, each writing the whole jar"
pair "  beside: the engine's own write volume" write_limit "its $(key "$install" engine_written_mb) MB written into one file (bandwidth)"
if [ -n "$wine" ]; then
  row "install engine under Wine, 0022" "$(key "$wine" engine_ms)" "$(key "$wine" per_member_ms)" ms \
    "its $(key "$wine" commits) per-member jar commits there (the design's cost)" "$(key "$wine" ratio_per_member)"
  row "  floor: its other files, temporary + rename" "$(key "$wine" engine_rest_ms)" "$(key "$wine" files_ms)" ms \
    "the files it writes besides the jar, each renamed over its name"
  row "  beside: its commits and those files" "$(key "$wine" engine_ms)" \
    "$(awk -v a="$(key "$wine" per_member_ms)" -v b="$(key "$wine" files_ms)" 'BEGIN { if (a != "" && b != "") print a + b }')" ms \
    "the two rows above added: what it writes, the least way each" "$(key "$wine" ratio_commits_and_files)"
else
  row "install engine under Wine, 0022" "" "" ms "skipped: no Windows build with its tests (scripts/windows.sh --test)"
fi
row "install engine, payload at 10x (5,210 entries)" "$(key "$scale" ten_ms)" \
  "$(awk -v v="$(key "$scale" one_ms)" 'BEGIN { if (v != "") print v * 10 }')" ms \
  "10 x the run over the 521 entries"
row "  its jar commits at 10x (940 classes)" "$(key "$scale" ten_commits_ms)" \
  "$(awk -v v="$(key "$scale" one_commits_ms)" 'BEGIN { if (v != "") print v * 10 }')" ms \
  "10 x those at 1x (each commit rewrites the jar)"
row "  the rest, engine less its own jar steps, 10x" "$(key "$scale" rest_ten_ms)" \
  "$(awk -v v="$(key "$scale" rest_one_ms)" 'BEGIN { if (v != "") print v * 10 }')" ms \
  "10 x the same at 1x (measured step by step)" \
  "$(awk -v r="$(key "$scale" rest_ratio)" 'BEGIN { if (r != "") printf "%.2f", r / 10 }')"
row "unattended install, 0022, whole program" "$(key "$silent" silent_ms)" "$(key "$silent" engine_ms)" ms \
  "install_work: the engine's run alone"
row "  beside: unzip -o + one zip, same end state" "$(key "$silent" silent_ms)" "$(key "$silent" unzip_zip_ms)" ms \
  "unzip of the files it writes, one zip of the classes"
if [ -n "$(value "$driver" BM_read_same_files)" ]; then
  row "INF presence scan, 1,499 files (not found)" "$(value "$driver" BM_presence_scan_missing)" \
    "$(value "$driver" BM_read_same_files)" ms "reading the same files whole"
else
  row "INF presence scan, 1,499 files" "" "" ms "skipped: ../shared/testdata/inf not found"
fi
row "peak memory through an install" "$(mb "$(key "$memory" install_kb)")" "$(mb "$(key "$memory" bare_install_kb)")" MB \
  "the bare window doing the same install work"
row "  beside: the wizard's own start-up" "$(mb "$(key "$memory" install_kb)")" "$(mb "$(key "$startup" wizard_kb)")" MB \
  "the wizard at start-up (what the install adds)"
row "peak memory at start-up" "$(mb "$(key "$startup" wizard_kb)")" "$(mb "$(key "$startup" bare_kb)")" MB \
  "bare FLTK 1.3 window, one picture, one label"
echo
echo "Full output: $log"
