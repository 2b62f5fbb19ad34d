#!/usr/bin/env bash
# The engine's run over the payload at 10x its entries beside the same run
# over the product payload, each beside its per-member jar commits
# (install_floors_10x and install_floors, "pair": engine and commits taken in
# turn, fresh sample 0022 folders, every library), the two sizes taken in
# turn too, one round of each at a time. The commits rewrite the whole jar
# once per class, so at 10x the classes they grow as the square: that is the
# design's cost. The engine's own work is the rest: measured as the run less
# its own jar steps ("rest"), and, as before, the run less the commits taken
# beside it ("own": the difference of two larger numbers, so noisier).
# Prints the medians over the rounds:
#   one_ms= ten_ms= one_commits_ms= ten_commits_ms= own_one_ms= own_ten_ms= own_ratio=
#   rest_one_ms= rest_ten_ms= rest_ratio=<median of the rounds' rest at 10x / rest at 1x>
#   payload_scale.sh <build-dir> [rounds]
set -u
build=$1 rounds=${2:-5}
key() { sed -n "s/.*\<$2=\([0-9.]*\).*/\1/p" <<<"$1"; }
rows=""
for ((r = 0; r < rounds; r++)); do
  one=$("$build/bench/install/install_floors" 1 0022 pair) || exit 1
  ten=$("$build/bench/install/install_floors_10x" 1 0022 pair) || exit 1
  rows+="$(key "$one" engine_ms) $(key "$one" per_member_ms) $(key "$one" engine_rest_ms) "
  rows+="$(key "$ten" engine_ms) $(key "$ten" per_member_ms) $(key "$ten" engine_rest_ms)"$'\n'
done
awk -v rounds="$rounds" '
  function median(column,   n, i, j, t, v) {
    n = 0
    for (i = 1; i <= count; i++) v[++n] = value[i, column]
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return v[int((n + 1) / 2)]
  }
  NF == 6 {
    count++
    for (c = 1; c <= 6; c++) value[count, c] = $c
    value[count, 7] = $1 - $2; value[count, 8] = $4 - $5             # own, 1x and 10x
    value[count, 9] = ($1 - $2) > 0 ? ($4 - $5) / ($1 - $2) : 0      # own ratio
    value[count, 10] = $3 > 0 ? $6 / $3 : 0                          # rest ratio
  }
  END {
    printf "one_ms=%.1f ten_ms=%.1f one_commits_ms=%.1f ten_commits_ms=%.1f own_one_ms=%.1f own_ten_ms=%.1f own_ratio=%.2f ",
      median(1), median(4), median(2), median(5), median(7), median(8), median(9)
    printf "rest_one_ms=%.1f rest_ten_ms=%.1f rest_ratio=%.2f rounds=%d\n", median(3), median(6), median(10), rounds
  }' <<<"$rows"
