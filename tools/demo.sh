#!/usr/bin/env bash
# The demo: the real wizard under a private Xvfb, walked through all six
# pages with real clicks into a sample Arduino 0022 folder, with a
# screenshot of each page and a summary of what was installed.
#   tools/demo.sh <build-dir>
# Everything it writes lives in a scratch home under /tmp (removed at the
# end) except the screenshots of the window (500x360 each) and a contact
# sheet of all of them side by side, which go to demo-output/ in the project;
# the last picture is the driver page in a second run after the install.
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/common.sh"
case "${1:-}" in -h|--help) corvexa_help "$0"; exit 0 ;; esac
build=$(cd "${1:?usage: tools/demo.sh <build-dir>}" && pwd) || exit 1
exe="$build/corvexa-setup"
maker="$build/tools/make-sample-ide"
release=0022
# Library list lines to tick: DogLcd, IRremote, OneWire.
library_lines="2,3,10"
out="$root/demo-output"

for tool in "$exe" "$maker"; do
  [ -x "$tool" ] || { echo "demo: $tool is missing; build first" >&2; exit 1; }
done
started=$(date +%s.%N)

scratch=$(mktemp -d /tmp/corvexa-demo-XXXXXX) || exit 1
chmod 0755 "$scratch"
trap 'rm -rf "$scratch"' EXIT
corvexa_scratch_home "$scratch" || exit 1
corvexa_use_home "$scratch"
ide="$HOME/Documents/arduino-$release"
"$maker" "$ide" "$release" || exit 1

rm -rf "$out"
mkdir -p "$out"

# What the folder and its jar hold before.
list_tree() { (cd "$ide" && find . -type f -print0 | sort -z | xargs -0 md5sum); }
list_jar() { unzip -v "$ide/lib/pde.jar" | awk '$1 ~ /^[0-9]+$/ && NF >= 8 { print $NF, $7 }' | LC_ALL=C sort; }
list_libraries() { (cd "$ide/libraries" && find . -mindepth 1 -maxdepth 1 -type d | sed 's/^\.\///' | LC_ALL=C sort); }
list_tree >"$scratch/tree-before"
list_jar >"$scratch/jar-before"
list_libraries >"$scratch/libraries-before"

echo "Corvexa demo: sample Arduino $release folder $ide"
echo "Walking the wizard under Xvfb (screenshots into $out) ..."
walk_log="$scratch/walk.log"
bash "$root/tests/with_xvfb.sh" bash "$root/tests/e2e/wizard_run.sh" "$exe" 2 "$library_lines" "$out" \
  >"$walk_log" 2>&1
status=$?
finished=$(date +%s.%N)
install_seconds=$(sed -n 's/^install_seconds=//p' "$walk_log")
install_within=$(sed -n 's/^install_within=//p' "$walk_log")
grep -v -e '^install_seconds=' -e '^install_within=' "$walk_log"
# The driver page after the install, in a second run: the driver found when
# it was installed (as root), else still missing.
if [ $status -eq 0 ]; then
  mkdir "$scratch/again"
  if bash "$root/tests/with_xvfb.sh" bash "$root/tests/e2e/wizard_run.sh" --driver-page "$exe" 0 none \
      "$scratch/again" >>"$walk_log" 2>&1; then
    mv "$scratch/again/02-driver.png" "$out/08-driver-after-install.png"
  else
    echo "demo: no picture of the driver page after the install" >&2
  fi
fi
# Every page side by side, in the order they were taken (each picture's own
# page offset dropped, so that they line up).
sheet="$out/contact-sheet.png"
shots=("$out"/[0-9][0-9]-*.png)
if [ -e "${shots[0]}" ]; then
  convert "${shots[@]}" +repage -bordercolor white -border 4 +append +repage "$sheet" 2>/dev/null ||
    echo "demo: could not write $sheet" >&2
fi

list_tree >"$scratch/tree-after"
list_jar >"$scratch/jar-after"
list_libraries >"$scratch/libraries-after"

# Files new or changed in the folder, by where they went.
changed=$(diff "$scratch/tree-before" "$scratch/tree-after" | sed -n 's/^> [0-9a-f]*  \.\///p')
count_below() { printf '%s\n' "$changed" | grep -c "^$1" ; }
written=$(printf '%s\n' "$changed" | grep -vc -e '^lib/pde.jar$' -e '^$')
replaced=$(LC_ALL=C join "$scratch/jar-before" "$scratch/jar-after" | awk '$2 != $3' | wc -l)
added=$(LC_ALL=C join -v 2 "$scratch/jar-before" "$scratch/jar-after" | wc -l)
# Libraries by where the payload carries them: add-on libraries (installed
# only when ticked) and the release's own.
manifest="$root/payload/manifest.txt"
addons=$(sed -n 's/^libraries\/\([^/]*\)\/.*/\1/p' "$manifest" | LC_ALL=C sort -u)
written_libraries=$(printf '%s\n' "$changed" | sed -n 's/^libraries\/\([^/]*\)\/.*/\1/p' | LC_ALL=C sort -u)
libraries=$(LC_ALL=C comm -12 <(printf '%s\n' "$written_libraries") <(printf '%s\n' "$addons") | tr '\n' ' ')
release_libraries=$(LC_ALL=C comm -23 <(printf '%s\n' "$written_libraries") <(printf '%s\n' "$addons") | tr '\n' ' ')
store=$(cd "$CORVEXA_SYSTEM_DIR" 2>/dev/null && find . -type f | sed 's/^\.\///' | LC_ALL=C sort | tr '\n' ' ')
store_note=""
for inf in "$CORVEXA_SYSTEM_DIR"/inf/*.inf; do
  [ -f "$inf" ] && cmp -s "$inf" "$root/payload/files/cdc_acm_class.inf" &&
    store_note=" ($(basename "$inf") is the payload's cdc_acm_class.inf)"
done

echo
echo "Summary"
echo "  release:            $release ($ide)"
echo "  files written:      $written (tools $(count_below hardware/tools/), src $(count_below src/)," \
  "keywords $(count_below lib/keywords.txt), cores $(count_below hardware/mirubo/cores/)," \
  "libraries $(count_below libraries/), examples $(count_below examples/), boards.txt $(count_below hardware/mirubo/boards.txt))"
echo "  lib/pde.jar:        $replaced members replaced, $added added; unzip -t: $(unzip -tqq "$ide/lib/pde.jar" >/dev/null 2>&1 && echo ok || echo FAILED)"
echo "  libraries:          ${libraries:-none}(ticked); the release's own: ${release_libraries:-none}"
echo "  driver store:       ${store:-empty}${store_note}"
echo "  install page:       ${install_seconds:-?} s (within ${install_within:-?} s) from Install to the finished page"
echo "  elapsed:            $(awk "BEGIN{printf \"%.1f\", $finished - $started}") s"
echo "  screenshots:        $out"
ls "$out" | sed 's/^/                      /'
if [ $status -eq 0 ]; then
  echo "  Done:               corvexa-setup ended with status 0"
else
  echo "  FAILED:             the walk ended with status $status" >&2
fi
exit $status
