# The Windows build's dependencies: FLTK, libpng, libzip and zlib at the tags
# of cmake/windows-pins.txt, and GoogleTest from Debian's source package,
# cross-built as static libraries into one prefix that is cached per set of
# pins. Sourced by scripts/windows.sh (after scripts/common.sh, whose
# corvexa_jobs gives the job count), not run.
#
# Any change to this file, the pins, the toolchain file or the compiler gives
# a new cache key, so a stale prefix is never reused.
#
# Each dependency's source, first found of:
#   1. the file or folder its variable names (CORVEXA_SRC_ZLIB, ...): a
#      `git archive` tarball of the tag, a git repository holding the tag
#      (bare or not), or an unpacked tree of the tag;
#   2. <name>-<tag>.tar.gz in CORVEXA_DEPS_DIR (default: ../shared/deps
#      beside the project);
#   3. a clone of the upstream repository at the tag.
# Whatever the source, its files must be the pinned ones: a tarball's and a
# repository's commit must be the pinned commit, and every source's files
# must have the pinned content id (the git tree hash of the tag's archive).

corvexa_pins="$corvexa_root/cmake/windows-pins.txt"
corvexa_toolchain="$corvexa_root/cmake/toolchain-i686-w64-mingw32.cmake"
corvexa_triplet=i686-w64-mingw32
corvexa_deps_dir=${CORVEXA_DEPS_DIR:-$corvexa_root/../shared/deps}
corvexa_dep_names="zlib libpng libzip fltk"

# The C compiler the toolchain file names, for the cache key and zlib's
# makefile; read from the file so that a change of its name needs no change
# here.
corvexa_cross_cc() {
  sed -n 's/^set(CMAKE_C_COMPILER \(.*\))$/\1/p' "$corvexa_toolchain" | sed "s/\${corvexa_triplet}/$corvexa_triplet/"
}

corvexa_cache_key() {
  {
    cat "$corvexa_pins" "$corvexa_toolchain" "${BASH_SOURCE[0]}" "$corvexa_root/cmake/gtest-custom-port.h"
    "$(corvexa_cross_cc)" --version | head -1
    dpkg-query -W -f='${Version}\n' googletest 2>/dev/null
  } | sha256sum | cut -c1-16
}

# corvexa_pin <name> <field>: 2 the repository, 3 the tag, 4 the commit, 5
# the content id, 6 the variable that may name a local copy, 7 the licence
# file.
corvexa_pin() {
  awk -v n="$1" -v f="$2" '$1 == n { print $f }' "$corvexa_pins"
}

# git with no user or system configuration: what a source holds must not
# depend on the machine's settings (autocrlf and the like).
corvexa_git() {
  GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1 git -c core.autocrlf=false -c core.filemode=true \
    -c core.symlinks=true "$@"
}

# corvexa_content_id <dir>: the git tree hash of every file below <dir>, the
# id that `git archive` of the same tree has.
corvexa_content_id() {
  local dir=$1 g id status
  g=$(mktemp -d) || return 1
  corvexa_git --git-dir="$g" --work-tree="$dir" init -q &&
    corvexa_git --git-dir="$g" --work-tree="$dir" add -A -f &&
    id=$(corvexa_git --git-dir="$g" --work-tree="$dir" write-tree)
  status=$?
  rm -rf "$g"
  [ "$status" = 0 ] && echo "$id"
  return $status
}

# corvexa_source_kind <path>: tarball, repository, bare-looking (a bare
# repository git cannot read), tree, or missing.
corvexa_source_kind() {
  local src=$1
  if [ -f "$src" ]; then
    case $src in
      *.tar|*.tar.gz|*.tgz|*.tar.xz|*.tar.bz2) echo tarball ;;
      *) echo file ;;
    esac
  elif [ -d "$src" ]; then
    if [ -e "$src/.git" ]; then
      echo repository
    elif [ -f "$src/HEAD" ] && [ -d "$src/objects" ] && [ -d "$src/refs" ]; then
      # A bare repository's own layout; never taken for a source tree.
      if command -v git >/dev/null && corvexa_git --git-dir="$src" rev-parse --git-dir >/dev/null 2>&1; then
        echo repository
      else
        echo bare-looking
      fi
    else
      echo tree
    fi
  else
    echo missing
  fi
}

# corvexa_source <name>: the local source of <name> (the variable's value,
# else the tarball in the deps folder), or nothing when it is to be cloned.
corvexa_source() {
  local name=$1 var tag
  var=$(corvexa_pin "$name" 6)
  tag=$(corvexa_pin "$name" 3)
  if [ -n "${!var:-}" ]; then
    echo "${!var}"
  elif [ -f "$corvexa_deps_dir/$name-$tag.tar.gz" ]; then
    echo "$corvexa_deps_dir/$name-$tag.tar.gz"
  fi
}

# corvexa_check_sources [probe]: 0 when every dependency has a source; else
# one message naming every dependency without one (and its variable), or
# whose variable names nothing usable. With "probe", the upstream repository
# of each one without a local source is asked (all at once) whether it can
# be reached; without, a clone is taken to work.
corvexa_check_sources() {
  local probe=${1:-} name var src kind bad="" unreachable="" names="" asked="" answers pids=""
  answers=$(mktemp -d) || return 1
  for name in $corvexa_dep_names; do
    var=$(corvexa_pin "$name" 6)
    src=$(corvexa_source "$name")
    if [ -n "$src" ]; then
      kind=$(corvexa_source_kind "$src")
      case $kind in
        missing) bad="$bad"$'\n'"  $var=$src does not exist" ;;
        file) bad="$bad"$'\n'"  $var=$src is a file but not a tar archive" ;;
        bare-looking) command -v git >/dev/null &&
          bad="$bad"$'\n'"  $var=$src looks like a bare git repository that git cannot read" ;;
      esac
      continue
    fi
    [ "$probe" = probe ] || continue
    asked="$asked $name"
    if command -v git >/dev/null; then
      { timeout 30 git ls-remote -q "$(corvexa_pin "$name" 2)" "$(corvexa_pin "$name" 3)" >/dev/null 2>&1 &&
          touch "$answers/$name"; } &
      pids="$pids $!"
    fi
  done
  # shellcheck disable=SC2086 # one word per process
  [ -z "$pids" ] || wait $pids
  for name in $asked; do
    if [ ! -e "$answers/$name" ]; then
      unreachable="${unreachable:+$unreachable, }$(corvexa_pin "$name" 6)"
      names="${names:+$names, }$name $(corvexa_pin "$name" 3)"
    fi
  done
  rm -rf "$answers"
  if [ -n "$unreachable" ]; then
    local asking="the upstream repositories cannot be reached"
    command -v git >/dev/null ||
      asking="git is not installed to ask the upstream repositories (the build installs it)"
    bad="$bad"$'\n'"  no source for $names: no <name>-<tag>.tar.gz in $corvexa_deps_dir, and $asking; set $unreachable"
  fi
  [ -z "$bad" ] && return 0
  echo "the Windows build's sources:$bad"
  echo "  (each variable may name a \`git archive\` tarball of the pinned tag, a git repository holding it, or an unpacked tree of it; cmake/windows-pins.txt names the tags)"
  return 1
}

# corvexa_unpack_tarball <tarball> <dest>: its files into <dest>, without
# the one top folder that `git archive --prefix` gives them.
corvexa_unpack_tarball() {
  local tarball=$1 dest=$2 tops
  tar -xf "$tarball" -C "$dest" || return 1
  tops=$(find "$dest" -mindepth 1 -maxdepth 1 | wc -l)
  if [ "$tops" = 1 ] && [ -d "$(find "$dest" -mindepth 1 -maxdepth 1)" ]; then
    local top
    top=$(find "$dest" -mindepth 1 -maxdepth 1)
    (shopt -s dotglob && mv "$top"/* "$dest"/) && rmdir "$top"
  fi
}

# corvexa_tar_commit <tarball>: the commit id `git archive` wrote into it.
corvexa_tar_commit() {
  case $1 in
    *.gz|*.tgz) gzip -dc "$1" ;;
    *.xz) xz -dc "$1" ;;
    *.bz2) bzip2 -dc "$1" ;;
    *) cat "$1" ;;
  esac | git get-tar-commit-id
}

# corvexa_fetch_source <name> <dest>: the pinned tree of <name> unpacked into
# <dest>, checked against its pinned commit and content.
corvexa_fetch_source() {
  local name=$1 dest=$2 repo tag commit content var src kind got said
  repo=$(corvexa_pin "$name" 2)
  tag=$(corvexa_pin "$name" 3)
  commit=$(corvexa_pin "$name" 4)
  content=$(corvexa_pin "$name" 5)
  var=$(corvexa_pin "$name" 6)
  src=$(corvexa_source "$name")
  rm -rf "$dest"
  mkdir -p "$dest"
  local what="$var=$src"
  if [ -z "$src" ]; then
    what="the clone of $repo"
    if ! corvexa_git -c advice.detachedHead=false clone -q --depth 1 --branch "$tag" "$repo" "$dest" 2>/dev/null; then
      echo "could not clone $name $tag from $repo; set $var to a tarball, git repository or source tree of it" >&2
      return 1
    fi
    got=$(corvexa_git -C "$dest" rev-parse HEAD)
    [ "$got" = "$commit" ] || { echo "$what: tag $tag is commit $got, not the pinned $commit" >&2; return 1; }
    rm -rf "$dest/.git"
    said="$name: cloned $tag ($commit)"
  else
    kind=$(corvexa_source_kind "$src")
    case $kind in
      tarball)
        got=$(corvexa_tar_commit "$src" 2>/dev/null)
        if [ "$got" != "$commit" ]; then
          echo "$what: made from commit ${got:-(none recorded)}, not $tag's pinned $commit" >&2
          return 1
        fi
        corvexa_unpack_tarball "$src" "$dest" || { echo "$what: could not be unpacked" >&2; return 1; }
        said="$name: tarball of $tag ($commit)" ;;
      repository)
        local gitdir
        if [ -e "$src/.git" ]; then gitdir=$(corvexa_git -C "$src" rev-parse --absolute-git-dir 2>/dev/null)
        else gitdir=$src; fi
        got=$(corvexa_git --git-dir="$gitdir" rev-parse --verify -q "$tag^{commit}")
        if [ -z "$got" ]; then
          echo "$what holds no tag $tag of $name" >&2
          return 1
        fi
        if [ "$got" != "$commit" ]; then
          echo "$what: its tag $tag is commit $got, not the pinned $commit" >&2
          return 1
        fi
        corvexa_git --git-dir="$gitdir" archive --format=tar "$tag" | tar -x -C "$dest" || return 1
        said="$name: git repository at $tag ($commit)" ;;
      tree)
        cp -a "$src/." "$dest/" || return 1
        rm -rf "$dest/.git"
        said="$name: unpacked tree of $tag" ;;
      bare-looking)
        echo "$what looks like a bare git repository that git cannot read" >&2
        return 1 ;;
      *)
        echo "$what is neither a tarball, a git repository nor a source tree" >&2
        return 1 ;;
    esac
  fi
  got=$(corvexa_content_id "$dest") || { echo "$what: its files could not be read" >&2; return 1; }
  if [ "$got" != "$content" ]; then
    echo "$what: its files are not those of $name $tag (content $got, pinned $content)" >&2
    return 1
  fi
  echo "$said, its files as pinned"
}

# Every source reachable? Used by CI to decide whether to build at all: the
# cache, else the local sources, else the network.
corvexa_sources_reachable() {
  [ -f "$(corvexa_prefix_dir)/complete" ] && return 0
  corvexa_check_sources probe
}

corvexa_prefix_dir() {
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/corvexa/$(corvexa_cache_key)"
}

# The dependencies' own paths stay out of what they compile, so that the
# same sources give the same libraries wherever the cache is.
corvexa_dep_cflags() {
  echo "-ffile-prefix-map=$1=/deps/$(basename "$1")"
}

# corvexa_cmake_dep <source> <build> [options...]: configure, build, install.
corvexa_cmake_dep() {
  local src=$1 bld=$2; shift 2
  local map
  map="$(corvexa_dep_cflags "$src") $(corvexa_dep_cflags "$bld")"
  cmake -S "$src" -B "$bld" -DCMAKE_TOOLCHAIN_FILE="$corvexa_toolchain" \
    -DCORVEXA_WIN32_PREFIX="$corvexa_prefix" -DCMAKE_INSTALL_PREFIX="$corvexa_prefix" \
    -DCMAKE_C_FLAGS="$map" -DCMAKE_CXX_FLAGS="$map" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF "$@" >"$bld.log" 2>&1 &&
    cmake --build "$bld" -j "$(corvexa_jobs)" >>"$bld.log" 2>&1 &&
    cmake --install "$bld" >>"$bld.log" 2>&1 || { tail -40 "$bld.log" >&2; return 1; }
}

# Builds the prefix unless a complete one is cached; sets corvexa_prefix.
# The prefix keeps each dependency's licence text (share/licences/<name>).
corvexa_build_deps() {
  corvexa_prefix=$(corvexa_prefix_dir)
  if [ -f "$corvexa_prefix/complete" ]; then
    echo "Windows dependencies: cached in $corvexa_prefix"
    return 0
  fi
  # Every source is found (or its repository answers) before anything is
  # built, so that one message names all that are missing.
  corvexa_check_sources probe || return 1
  local work="$corvexa_prefix.work"
  rm -rf "$corvexa_prefix" "$work"
  mkdir -p "$corvexa_prefix/include" "$corvexa_prefix/lib" "$corvexa_prefix/share/licences" "$work" || return 1
  echo "Windows dependencies: building into $corvexa_prefix"
  local name
  for name in $corvexa_dep_names; do
    corvexa_fetch_source "$name" "$work/$name" || return 1
    cp "$work/$name/$(corvexa_pin "$name" 7)" "$corvexa_prefix/share/licences/$name" || return 1
  done

  # zlib's own makefile for MinGW gives a plain libz.a (its CMake build
  # would also make a DLL and an import library that finders prefer).
  make -C "$work/zlib" -f win32/Makefile.gcc PREFIX=$corvexa_triplet- CC="$(corvexa_cross_cc)" \
    LOC="$(corvexa_dep_cflags "$work/zlib")" -j "$(corvexa_jobs)" libz.a \
    >"$work/zlib.log" 2>&1 || { tail -40 "$work/zlib.log" >&2; return 1; }
  cp "$work/zlib/zlib.h" "$work/zlib/zconf.h" "$corvexa_prefix/include/" &&
    cp "$work/zlib/libz.a" "$corvexa_prefix/lib/" || return 1

  corvexa_cmake_dep "$work/libpng" "$work/libpng-build" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$corvexa_prefix" || return 1

  corvexa_cmake_dep "$work/libzip" "$work/libzip-build" -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF \
    -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF \
    -DENABLE_LZMA=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
    -DZLIB_ROOT="$corvexa_prefix" || return 1

  # FLTK's own header check does not look in the cross prefix: tell it the
  # libpng found there has the header and the calls FLTK tests for.
  corvexa_cmake_dep "$work/fltk" "$work/fltk-build" -DOPTION_USE_SYSTEM_LIBPNG=ON \
    -DOPTION_USE_SYSTEM_ZLIB=ON -DOPTION_USE_SYSTEM_LIBJPEG=OFF -DOPTION_USE_GL=OFF \
    -DOPTION_BUILD_SHARED_LIBS=OFF -DFLTK_BUILD_TEST=OFF -DFLTK_BUILD_EXAMPLES=OFF \
    -DHAVE_PNG_H=1 -DHAVE_PNG_GET_VALID=1 -DHAVE_PNG_SET_TRNS_TO_ALPHA=1 \
    -DZLIB_ROOT="$corvexa_prefix" -DPNG_PNG_INCLUDE_DIR="$corvexa_prefix/include" || return 1

  # GoogleTest for the tests under Wine, from Debian's source package.
  # Its port hook replaced by ours: the win32 thread model has no std::mutex.
  cp -a /usr/src/googletest "$work/googletest" &&
    cp "$corvexa_root/cmake/gtest-custom-port.h" "$work/googletest/googletest/include/gtest/internal/custom/gtest-port.h" ||
    return 1
  corvexa_cmake_dep "$work/googletest" "$work/googletest-build" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
    || return 1

  rm -rf "$work"
  touch "$corvexa_prefix/complete"
}
