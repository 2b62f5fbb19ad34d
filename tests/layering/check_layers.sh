#!/usr/bin/env bash
# The layers point one way. Each folder of the program may include the
# headers of the folders listed for it and of no other; a folder's own parts
# (its headers named *_internal.h) only itself; only ui/ includes FLTK; only
# platform/ includes an operating-system header or asks which system it is
# built for.
#   check_layers.sh <source-root>   check the tree; exit 1 naming each break
#   check_layers.sh --self-test     check that a planted break of each kind is found
set -u
case "${1:-}" in -h|--help) sed -n '2,/^set -u/s/^#   \([a-z_]*\.sh\)/usage: \1/p' "$0"; exit 0 ;; esac

# folder -> the folders whose headers it may include (itself included)
declare -A allowed=(
  [base]="base"
  [payload]="base payload"
  [platform]="base platform"
  [detect]="base payload platform detect"
  [install]="base payload platform detect install"
  [driver]="base payload platform detect install driver"
  [cli]="base payload platform detect install driver cli"
  [ui]="base payload platform detect install driver cli ui"
)
order="base payload platform detect install driver cli ui"
os_headers='(sys/[^>]*|dirent|unistd|fcntl|pwd|grp|dlfcn|windows|winbase|winreg|setupapi|cfgmgr32|newdev|shlobj|shellapi|io|direct)\.h'

check_tree() {
  local root=$1 breaks=0 folder file line number text target
  for folder in $order; do
    [ -d "$root/$folder" ] || continue
    while IFS= read -r file; do
      # Only preprocessor lines matter; grep hands them over with their numbers.
      while IFS= read -r line; do
        number=${line%%:*}
        line=${line#*:}
        text="$folder/${file#"$root/$folder/"}:$number"
        if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([a-z_]+)/ ]]; then
          target=${BASH_REMATCH[1]}
          if [ -n "${allowed[$target]+set}" ] && [[ " ${allowed[$folder]} " != *" $target "* ]]; then
            echo "layering: $text includes \"$target/...\", but $folder/ may use only: ${allowed[$folder]}"
            breaks=$((breaks + 1))
          elif [ "$target" != "$folder" ] && [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"[a-z_]+/([a-z_]+_internal\.h)\" ]]; then
            echo "layering: $text includes \"$target/${BASH_REMATCH[1]}\", the parts of $target/ that are its own; $folder/ uses $target/'s interface"
            breaks=$((breaks + 1))
          fi
        elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<FL/ ]] && [ "$folder" != ui ]; then
          echo "layering: $text includes an FLTK header; only ui/ may"
          breaks=$((breaks + 1))
        elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<$os_headers\> ]] && [ "$folder" != platform ]; then
          echo "layering: $text includes the system header <${BASH_REMATCH[1]}.h>; only platform/ may"
          breaks=$((breaks + 1))
        elif [[ $line =~ ^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif).*WIN32 ]] && [ "$folder" != platform ]; then
          echo "layering: $text asks which system it is built for; only platform/ may"
          breaks=$((breaks + 1))
        fi
      done < <(grep -n '^[[:space:]]*#' "$file")
    done < <(find "$root/$folder" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) | LC_ALL=C sort)
  done
  return $((breaks > 0))
}

if [ "${1:-}" = --self-test ]; then
  scratch=$(mktemp -d) || exit 1
  trap 'rm -rf "$scratch"' EXIT
  mkdir -p "$scratch/install" "$scratch/detect" "$scratch/driver" "$scratch/ui"
  printf '#include "install/install.h"\n#include "ui/ui.h"\n' >"$scratch/install/up.cpp"
  printf '#include <FL/Fl.H>\n' >"$scratch/detect/widgets.cpp"
  printf '#include <stdio.h>\n#include <sys/stat.h>\n' >"$scratch/driver/os.cpp"
  printf '#ifdef _WIN32\n#endif\n' >"$scratch/driver/which.h"
  printf '#include "install/install.h"\n#include <FL/Fl.H>\n' >"$scratch/ui/fine.cpp"
  mkdir -p "$scratch/cli"
  printf '#include "install/install.h"\n#include "install/install_internal.h"\n' >"$scratch/cli/inside.cpp"
  printf '#include "install/install_internal.h"\n' >"$scratch/install/own.cpp"
  output=$(check_tree "$scratch") && { echo "self-test: the planted breaks were not found"; exit 1; }
  failed=0
  for want in 'install/up.cpp:2 includes "ui/...", but install/ may use only' \
              'detect/widgets.cpp:1 includes an FLTK header' \
              'driver/os.cpp:2 includes the system header <sys/stat.h>' \
              'driver/which.h:1 asks which system' \
              'cli/inside.cpp:2 includes "install/install_internal.h", the parts of install/ that are its own'; do
    grep -qF "$want" <<<"$output" || { echo "self-test: not reported: $want"; failed=1; }
  done
  if grep -q 'ui/fine.cpp\|install/up.cpp:1\|os.cpp:1\|cli/inside.cpp:1\|install/own.cpp' <<<"$output"; then
    echo "self-test: an allowed include was reported:"; echo "$output"; failed=1
  fi
  [ $failed = 0 ] && echo "self-test: each planted break was found"
  exit $failed
fi

root=${1:?usage: check_layers.sh <source-root> | --self-test}
if check_tree "$root"; then
  echo "layering: every include points down"
else
  exit 1
fi
