#!/usr/bin/env bash
# The engine's run over the payload at 10x its entries beside the same run
# over the product payload (install_work_10x and install_work, both into a
# fresh sample 0022 folder, every library), taken in turn; prints the
# medians and the median of the pairs' ratios:
#   one_ms=<ms> ten_ms=<ms> ratio=<ten/one> entries=<n> runs=<n>
#   payload_scale.sh <build-dir> [runs]
set -u
build=$1 runs=${2:-5}
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
seconds_of() { sed -n 's/.*install_work_seconds=\([0-9.]*\).*/\1/p' <<<"$1"; }
one=() ten=() ratios=() entries=""
for ((i = 0; i < runs; i++)); do
  rm -rf "$scratch/one" "$scratch/ten" && mkdir -p "$scratch/one" "$scratch/ten" || exit 1
  a=$("$build/bench/install/install_work" "$scratch/one" 0022) || exit 1
  b=$("$build/bench/install/install_work_10x" "$scratch/ten" 0022) || exit 1
  entries=$(sed -n 's/.*entries=\([0-9]*\).*/\1/p' <<<"$b")
  one+=("$(seconds_of "$a")") ten+=("$(seconds_of "$b")")
  ratios+=("$(awk -v a="$(seconds_of "$a")" -v b="$(seconds_of "$b")" 'BEGIN { printf "%.3f", b / a }')")
done
printf 'one_ms=%s ten_ms=%s ratio=%s entries=%s runs=%d\n' \
  "$(printf '%s\n' "${one[@]}" | median | awk '{ printf "%.1f", $1 * 1000 }')" \
  "$(printf '%s\n' "${ten[@]}" | median | awk '{ printf "%.1f", $1 * 1000 }')" \
  "$(printf '%s\n' "${ratios[@]}" | median)" "$entries" "$runs"
