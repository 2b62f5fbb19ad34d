#!/usr/bin/env bash
# The Windows build's sources as scripts/windows_deps.sh takes them: a
# tarball, a repository (bare or not) or an unpacked tree of the pinned tag
# is taken only with the pinned commit and files; anything else is refused
# with a message naming the variable, and every missing source is named in
# one message. On a small repository of our own, with pins of our own.
#   sources_test.sh <project root>
set -u
case "${1:-}" in -h|--help) sed -n '2,/^set -u/s/^#   \([a-z_]*\.sh\)/usage: \1/p' "$0"; exit 0 ;; esac
root=$1
corvexa_root=$root
# shellcheck source=/dev/null
source "$root/scripts/windows_deps.sh"
command -v git >/dev/null || { echo "git is needed"; exit 1; }

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
export GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1
g() { git -c user.name=t -c user.email=t@example.invalid -c init.defaultBranch=main "$@"; }

# The upstream of "alpha": tag v1, then a later commit tagged v2.
up=$work/alpha-upstream
mkdir -p "$up/src" && cd "$up" || exit 1
g init -q .
printf 'int alpha;\n' >src/alpha.c
printf 'the licence\n' >LICENSE
printf '#!/bin/sh\n' >configure && chmod 755 configure
g add -A && g commit -qm one && g tag v1
commit=$(g rev-parse HEAD)
printf 'int alpha2;\n' >>src/alpha.c
g commit -qam two && g tag v2
other=$(g rev-parse HEAD)
cd "$work" || exit 1
content=$(mkdir -p "$work/ref" && git -C "$up" archive v1 | tar -x -C "$work/ref" && corvexa_content_id "$work/ref")

corvexa_pins=$work/pins.txt
printf 'alpha file://%s v1 %s %s CORVEXA_SRC_ALPHA LICENSE\n' "$up" "$commit" "$content" >"$corvexa_pins"
printf 'beta file://%s/none v1 %s %s CORVEXA_SRC_BETA LICENSE\n' "$work" "$commit" "$content" >>"$corvexa_pins"
corvexa_dep_names=alpha
corvexa_deps_dir=$work/deps

# The sources, one of each kind.
mkdir -p "$work/deps"
git -C "$up" archive --prefix=alpha-v1/ v1 | gzip -n >"$work/with-prefix.tar.gz"
git -C "$up" archive v1 >"$work/no-prefix.tar"
git -C "$up" archive --prefix=alpha-v2/ v2 | gzip -n >"$work/other-commit.tar.gz"
# The pinned commit's id, other files: a changed file in the same archive.
mkdir -p "$work/forged" && tar -xzf "$work/with-prefix.tar.gz" -C "$work/forged"
printf 'int evil;\n' >>"$work/forged/alpha-v1/src/alpha.c"
(cd "$work/forged" && tar -cf - alpha-v1) >"$work/forged-body.tar"
# git get-tar-commit-id reads the first header, git's own (a pax global
# header and its record, 1024 bytes): the forged files follow it.
head -c 1024 "$work/no-prefix.tar" >"$work/forged.tar"
cat "$work/forged-body.tar" >>"$work/forged.tar"
g clone -q --bare "$up" "$work/bare.git"
g clone -q "$up" "$work/clone"
g clone -q --bare "$up" "$work/moved.git" && git -C "$work/moved.git" tag -f v1 v2 >/dev/null
g clone -q --bare "$up" "$work/untagged.git" && git -C "$work/untagged.git" tag -d v1 >/dev/null
cp -a "$work/ref" "$work/tree"
cp -a "$work/ref" "$work/tree-changed" && printf 'built\n' >"$work/tree-changed/alpha.o"
mkdir -p "$work/bare-looking/objects" "$work/bare-looking/refs" && printf 'garbage\n' >"$work/bare-looking/HEAD"
printf 'not an archive\n' >"$work/notes.txt"
cp "$work/with-prefix.tar.gz" "$work/deps/alpha-v1.tar.gz"

status=0
# case | source (empty: none, the deps folder decides) | deps folder | expected: ok or a part of the message
cases=(
  "tarball with the tag's prefix|$work/with-prefix.tar.gz|$work/none|ok"
  "tarball without a prefix|$work/no-prefix.tar|$work/none|ok"
  "tarball of another commit|$work/other-commit.tar.gz|$work/none|made from commit $other, not v1's pinned $commit"
  "tarball with the pinned commit's id and other files|$work/forged.tar|$work/none|its files are not those of alpha v1"
  "bare repository|$work/bare.git|$work/none|ok"
  "repository with a work tree|$work/clone|$work/none|ok"
  "repository whose tag moved|$work/moved.git|$work/none|its tag v1 is commit $other, not the pinned $commit"
  "repository without the tag|$work/untagged.git|$work/none|holds no tag v1 of alpha"
  "unpacked tree|$work/tree|$work/none|ok"
  "unpacked tree with a file of its own|$work/tree-changed|$work/none|its files are not those of alpha v1"
  "a bare repository git cannot read|$work/bare-looking|$work/none|looks like a bare git repository that git cannot read"
  "a file that is no archive|$work/notes.txt|$work/none|neither a tarball"
  "no variable: the deps folder's tarball||$work/deps|ok"
)
for row in "${cases[@]}"; do
  IFS='|' read -r what src deps want <<<"$row"
  rm -rf "$work/out"
  out=$(CORVEXA_SRC_ALPHA=$src corvexa_deps_dir=$deps corvexa_fetch_source alpha "$work/out" 2>&1)
  result=$?
  if [ "$want" = ok ]; then
    if [ $result = 0 ] && diff -r "$work/ref" "$work/out" >/dev/null && [ -x "$work/out/configure" ]; then
      echo "ok: $what"
    else
      echo "FAILED: $what: not taken as the pinned files ($result): $out"; status=1
    fi
  elif [ $result != 0 ] && [[ $out == *"$want"* ]] && [[ $out == *CORVEXA_SRC_ALPHA* || -z $src ]]; then
    echo "ok: $what: refused: $out"
  else
    echo "FAILED: $what: expected a refusal with \"$want\", got ($result): $out"; status=1
  fi
done

# Every dependency without a source is named in one message, with its
# variable; one whose variable names nothing is named as such.
corvexa_dep_names="alpha beta"
out=$(CORVEXA_SRC_ALPHA=$work/absent corvexa_deps_dir=$work/none corvexa_check_sources probe 2>&1)
result=$?
if [ $result != 0 ] && [[ $out == *"CORVEXA_SRC_ALPHA=$work/absent does not exist"* ]] &&
   [[ $out == *"no source for beta v1"*"set CORVEXA_SRC_BETA"* ]]; then
  echo "ok: missing sources named at once: $out"
else
  echo "FAILED: missing sources not named at once ($result): $out"; status=1
fi
out=$(corvexa_deps_dir=$work/none CORVEXA_SRC_ALPHA=$work/tree CORVEXA_SRC_BETA=$work/bare.git corvexa_check_sources probe 2>&1) ||
  { echo "FAILED: sources there, yet: $out"; status=1; }

# The build itself, with no local source and no repository that answers
# (no ../shared, no network): one message names both, and nothing is built.
printf 'alpha file://%s/gone v1 %s %s CORVEXA_SRC_ALPHA LICENSE\n' "$work" "$commit" "$content" >"$work/offline-pins.txt"
printf 'beta file://%s/none v1 %s %s CORVEXA_SRC_BETA LICENSE\n' "$work" "$commit" "$content" >>"$work/offline-pins.txt"
corvexa_prefix_dir() { echo "$work/prefix"; }
out=$(corvexa_pins=$work/offline-pins.txt corvexa_deps_dir=$work/none corvexa_build_deps 2>&1)
result=$?
if [ $result != 0 ] && [[ $out == *"no source for alpha v1, beta v1"*"set CORVEXA_SRC_ALPHA, CORVEXA_SRC_BETA"* ]] &&
   [ ! -e "$work/prefix" ] && [ ! -e "$work/prefix.work" ]; then
  echo "ok: the build names every missing source before it builds anything: $out"
else
  echo "FAILED: the build without sources ($result), prefix $(ls -d "$work"/prefix* 2>/dev/null): $out"; status=1
fi
exit $status
