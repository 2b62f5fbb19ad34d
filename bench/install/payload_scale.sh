#!/usr/bin/env bash
# The engine's run over the payload at 10x its entries beside the same run
# over the product payload, each beside its per-member jar commits
# (install_floors_10x and install_floors, "pair": engine and commits taken in
# turn, fresh sample 0022 folders, every library). The commits rewrite the
# whole jar once per class, so at 10x the classes they grow as the square:
# that is the design's cost. The engine's own work is the rest. Prints the
# medians:  one_ms= ten_ms= one_commits_ms= ten_commits_ms= own_ratio=<(ten - its commits) / (one - its commits)>
#   payload_scale.sh <build-dir> [rounds]
set -u
build=$1 rounds=${2:-5}
key() { sed -n "s/.*\<$2=\([0-9.]*\).*/\1/p" <<<"$1"; }
one=$("$build/bench/install/install_floors" "$rounds" 0022 pair) || exit 1
ten=$("$build/bench/install/install_floors_10x" "$rounds" 0022 pair) || exit 1
awk -v e1="$(key "$one" engine_ms)" -v p1="$(key "$one" per_member_ms)" -v e10="$(key "$ten" engine_ms)" \
  -v p10="$(key "$ten" per_member_ms)" 'BEGIN {
    printf "one_ms=%.1f ten_ms=%.1f one_commits_ms=%.1f ten_commits_ms=%.1f own_one_ms=%.1f own_ten_ms=%.1f own_ratio=%.2f rounds=%d\n",
      e1, e10, p1, p10, e1 - p1, e10 - p10, (e10 - p10) / (e1 - p1), '"$rounds"' }'
