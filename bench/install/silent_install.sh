#!/usr/bin/env bash
# The unattended install of a sample 0022 folder, the whole program timed
# from start to exit (every library, the driver left alone, a log file),
# beside the engine's own work on the same kind of folder (install_work,
# which times its run alone), and beside the least other tools do for the
# same end state: `unzip -o` of an archive of the files the install writes,
# then one `zip` of the payload's classes into the jar (checked once to
# leave the tree the install leaves, but for the install's record). Each run
# gets fresh folders, the three taken in turn; prints the medians:
#   silent_ms=<ms> engine_ms=<ms> unzip_zip_ms=<ms> runs=<n>
#   silent_install.sh <build-dir> [runs]
set -u
build=$1 runs=${2:-10}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
export CORVEXA_SYSTEM_DIR="$scratch/system" CORVEXA_TEMP_DIR="$scratch/temp"
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
now_us() { echo $(( $(date +%s%N) / 1000 )); }
silent() {
  env -u DISPLAY "$build/corvexa-setup" /SILENT "/DIR=$1" /LIBRARIES=all /DRIVER=skip \
    "/LOG=$scratch/install.log" >/dev/null || { cat "$scratch/install.log" >&2; exit 1; }
}
sample() { rm -rf "$1" && "$build/tools/make-sample-ide" "$1" 0022 >/dev/null || exit 1; }

# The floor's archive: the files the install writes, as it leaves them; and
# the classes it puts into the jar, from the payload.
sample "$scratch/ref" && sample "$scratch/pristine" && silent "$scratch/ref"
(cd "$scratch/ref" && find . -type f ! -path './.corvexa/*' ! -path ./lib/pde.jar -printf '%P\n' |
  while IFS= read -r f; do cmp -s "$f" "$scratch/pristine/$f" || printf '%s\n' "$f"; done) >"$scratch/files.list"
(cd "$scratch/ref" && zip -q -X "$scratch/files.zip" -@ <"$scratch/files.list") || exit 1
classes=$root/payload/files/0022/WINDOWS
(cd "$classes" && find . -name '*.class' -printf '%P\n' | sort) >"$scratch/classes.list"
floor() {
  unzip -o -q "$scratch/files.zip" -d "$1" && (cd "$classes" && zip -q -X "$1/lib/pde.jar" -@ <"$scratch/classes.list")
}
sample "$scratch/check" && floor "$scratch/check" || exit 1
members() { unzip -v "$1" | awk 'NR > 3 && $8 != "" && $1 ~ /^[0-9]+$/ { print $7, $8 }' | sort; }
if ! diff -rq -x .corvexa -x pde.jar "$scratch/ref" "$scratch/check" >&2 ||
   [ "$(members "$scratch/ref/lib/pde.jar")" != "$(members "$scratch/check/lib/pde.jar")" ]; then
  echo "silent_install.sh: unzip + zip do not leave the tree the install leaves" >&2
  exit 1
fi

silent_runs=() engine=() floor_runs=()
for ((i = 0; i < runs; i++)); do
  sample "$scratch/ide"
  start=$(now_us); silent "$scratch/ide"; end=$(now_us)
  silent_runs+=("$((end - start))")
  rm -rf "$scratch/work" && mkdir -p "$scratch/work"
  seconds=$("$build/bench/install/install_work" "$scratch/work" 0022 | sed -n 's/.*install_work_seconds=\([0-9.]*\).*/\1/p')
  [ -n "$seconds" ] || exit 1
  engine+=("$(awk -v s="$seconds" 'BEGIN { printf "%d", s * 1e6 }')")
  sample "$scratch/by-hand"
  start=$(now_us); floor "$scratch/by-hand" || exit 1; end=$(now_us)
  floor_runs+=("$((end - start))")
done
ms() { printf '%s\n' "$@" | median | awk '{ printf "%.1f", $1 / 1000 }'; }
printf 'silent_ms=%s engine_ms=%s unzip_zip_ms=%s runs=%d\n' "$(ms "${silent_runs[@]}")" "$(ms "${engine[@]}")" \
  "$(ms "${floor_runs[@]}")" "$runs"
