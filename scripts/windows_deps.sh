# The Windows build's dependencies: FLTK, libpng, libzip and zlib at the tags
# of cmake/windows-pins.txt, and GoogleTest from Debian's source package,
# cross-built as static libraries into one prefix that is cached per set of
# pins. Sourced by scripts/windows.sh, not run.
#
# Any change to this file, the pins, the toolchain file or the compiler gives
# a new cache key, so a stale prefix is never reused.

corvexa_pins="$corvexa_root/cmake/windows-pins.txt"
corvexa_toolchain="$corvexa_root/cmake/toolchain-i686-w64-mingw32.cmake"
corvexa_triplet=i686-w64-mingw32
# The compilers the toolchain file names (win32 thread model, for XP).
corvexa_cc=$corvexa_triplet-gcc-win32
corvexa_cxx=$corvexa_triplet-g++-win32
corvexa_jobs=$(( $(nproc) > 8 ? 8 : $(nproc) ))

corvexa_cache_key() {
  {
    cat "$corvexa_pins" "$corvexa_toolchain" "${BASH_SOURCE[0]}" "$corvexa_root/cmake/gtest-custom-port.h"
    $corvexa_cxx --version | head -1
    dpkg-query -W -f='${Version}\n' googletest 2>/dev/null
  } | sha256sum | cut -c1-16
}

# corvexa_pin <name> <field>: field 2 is the repository, 3 the tag, 4 the
# variable that may name a local copy.
corvexa_pin() {
  awk -v n="$1" -v f="$2" '$1 == n { print $f }' "$corvexa_pins"
}

# corvexa_fetch_source <name> <dest>: the pinned tree of <name> unpacked into
# <dest>, from the local copy the variable names (a git repository, bare or
# not, holding the tag, or an unpacked source tree) or else cloned from the
# upstream repository.
corvexa_fetch_source() {
  local name=$1 dest=$2 repo tag var src
  repo=$(corvexa_pin "$name" 2)
  tag=$(corvexa_pin "$name" 3)
  var=$(corvexa_pin "$name" 4)
  src=${!var:-}
  rm -rf "$dest"
  mkdir -p "$dest"
  if [ -n "$src" ]; then
    local gitdir=""
    if [ -d "$src/.git" ] || [ -f "$src/.git" ]; then
      gitdir=$(git -C "$src" rev-parse --absolute-git-dir 2>/dev/null)
    elif git --git-dir="$src" rev-parse --git-dir >/dev/null 2>&1; then
      gitdir=$src
    fi
    if [ -n "$gitdir" ]; then
      if ! git --git-dir="$gitdir" rev-parse --verify -q "$tag^{commit}" >/dev/null; then
        echo "$var=$src holds no tag $tag of $name" >&2
        return 1
      fi
      git --git-dir="$gitdir" archive --format=tar "$tag" | tar -x -C "$dest" || return 1
    elif [ -d "$src" ]; then
      # An unpacked tree: taken as it is, said so since its version is not checked.
      echo "$name: using the unpacked tree $var=$src as $tag"
      cp -a "$src/." "$dest/" || return 1
      rm -rf "$dest/.git"
    else
      echo "$var=$src is neither a git repository nor a source tree" >&2
      return 1
    fi
    return 0
  fi
  if ! git -c advice.detachedHead=false clone -q --depth 1 --branch "$tag" "$repo" "$dest" 2>/dev/null; then
    echo "could not clone $name $tag from $repo; set $var to a local git repository or source tree holding it" >&2
    return 1
  fi
  rm -rf "$dest/.git"
}

# Every source reachable? Used by CI to decide whether to build at all: the
# variables, else the cache, else the network.
corvexa_sources_reachable() {
  [ -f "$(corvexa_prefix_dir)/complete" ] && return 0
  local name repo var src
  for name in zlib libpng libzip fltk; do
    var=$(corvexa_pin "$name" 4)
    src=${!var:-}
    if [ -n "$src" ]; then
      [ -e "$src" ] || { echo "$var=$src does not exist"; return 1; }
      continue
    fi
    repo=$(corvexa_pin "$name" 2)
    if ! timeout 60 git ls-remote -q "$repo" "$(corvexa_pin "$name" 3)" >/dev/null 2>&1; then
      echo "no local copy of $name ($var unset), no cached build, and $repo cannot be reached"
      return 1
    fi
  done
}

corvexa_prefix_dir() {
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/corvexa/$(corvexa_cache_key)"
}

# corvexa_cmake_dep <source> <build> [options...]: configure, build, install.
corvexa_cmake_dep() {
  local src=$1 bld=$2; shift 2
  cmake -S "$src" -B "$bld" -DCMAKE_TOOLCHAIN_FILE="$corvexa_toolchain" \
    -DCORVEXA_WIN32_PREFIX="$corvexa_prefix" -DCMAKE_INSTALL_PREFIX="$corvexa_prefix" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF "$@" >"$bld.log" 2>&1 &&
    cmake --build "$bld" -j "$corvexa_jobs" >>"$bld.log" 2>&1 &&
    cmake --install "$bld" >>"$bld.log" 2>&1 || { tail -40 "$bld.log" >&2; return 1; }
}

# Builds the prefix unless a complete one is cached; sets corvexa_prefix.
corvexa_build_deps() {
  corvexa_prefix=$(corvexa_prefix_dir)
  if [ -f "$corvexa_prefix/complete" ]; then
    echo "Windows dependencies: cached in $corvexa_prefix"
    return 0
  fi
  local work="$corvexa_prefix.work"
  rm -rf "$corvexa_prefix" "$work"
  mkdir -p "$corvexa_prefix/include" "$corvexa_prefix/lib" "$work" || return 1
  echo "Windows dependencies: building into $corvexa_prefix"
  local name
  for name in zlib libpng libzip fltk; do
    corvexa_fetch_source "$name" "$work/$name" || return 1
  done

  # zlib's own makefile for MinGW gives a plain libz.a (its CMake build
  # would also make a DLL and an import library that finders prefer).
  make -C "$work/zlib" -f win32/Makefile.gcc PREFIX=$corvexa_triplet- CC=$corvexa_cc -j "$corvexa_jobs" libz.a \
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
