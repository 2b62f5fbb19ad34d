#!/usr/bin/env bash
# Recognition of a sample 0022 folder beside checking its two jar members by
# hand on the same folder:
#   unzip -p lib/pde.jar processing/app/Base.class processing/app/Editor.class | cksum
# Usage: bench/detect/compare.sh [build-dir] [runs]
set -eu
build=$(cd "${1:-build}" && pwd)
runs=${2:-200}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
folder="$tmp/arduino-0022"
"$build/tools/make-sample-ide" "$folder" 0022 >/dev/null

cd "$folder"
start=$(date +%s%N)
for _ in $(seq "$runs"); do
  unzip -p lib/pde.jar processing/app/Base.class processing/app/Editor.class | cksum >/dev/null
done
end=$(date +%s%N)
pipeline_us=$(( (end - start) / runs / 1000 ))

# real_time of the benchmark, in microseconds (the benchmark reports in us).
ours_us=$(CORVEXA_BENCH_FOLDER="$folder/" "$build/bench/detect/bench_detect" \
  --benchmark_filter=BM_recognise_sample_0022 --benchmark_format=csv 2>/dev/null |
  awk -F, '/^"?BM_recognise_sample_0022/ { printf "%d", $3 }')

echo "unzip -p | cksum, 2 members:        ${pipeline_us} us per run (${runs} runs)"
echo "recognise_folder on the same folder: ${ours_us} us per call"
awk -v a="$pipeline_us" -v b="$ours_us" 'BEGIN { if (b > 0) printf "ratio (pipeline / recognise_folder): %.1f\n", a / b }'
