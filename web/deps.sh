#!/usr/bin/env bash
# Builds the libraries the browser build links, from Debian's source packages,
# with emscripten: web/deps.sh CACHE. Each library is built once into
# CACHE/<hash of this script>/prefix; a changed script builds them anew.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=$1
key=$(sha256sum "$here/deps.sh" | cut -c1-12)
top=$cache/$key
src=$top/src prefix=$top/prefix stamps=$top/stamps
mkdir -p "$src" "$prefix" "$stamps"
jobs=${QUORVEX_JOBS:-$(nproc)}
# Configure scripts run what they compile under node, whose fetch cannot load
# a local file the way emscripten's start-up code asks it to.
export NODE_OPTIONS=--no-experimental-fetch NODE_PATH=/usr/share/nodejs

# The prefix alone is searched, never the machine's own libraries.
cmake_common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)

# Unpacks Debian's source of PACKAGE into src/PACKAGE (patches applied) and echoes the folder.
unpack() {
  local package=$1
  if [ ! -d "$src/$package" ]; then
    rm -rf "$src/$package.tmp" && mkdir -p "$src/$package.tmp"
    (cd "$src/$package.tmp" && apt-get source -qq "$package" >&2) ||
      { echo "web/deps.sh: apt-get source $package failed (is a deb-src entry there? scripts/web adds it)" >&2; exit 1; }
    local tree
    tree=$(find "$src/$package.tmp" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    mv "$tree" "$src/$package" && rm -rf "$src/$package.tmp"
  fi
  echo "$src/$package"
}

# Builds PACKAGE with its CMake files and the options given.
cmake_build() {
  local package=$1
  shift
  local tree
  tree=$(unpack "$package")
  emcmake cmake -S "$tree" -B "$tree/build-web" "${cmake_common[@]}" "$@" >/dev/null
  cmake --build "$tree/build-web" --parallel "$jobs" >/dev/null
  cmake --install "$tree/build-web" >/dev/null
}

# SQLite's source tree makes its one-file form natively (it needs tclsh), then
# that file is compiled for the browser: one thread, no loadable extensions,
# and no write-ahead log (it needs shared memory the page's files lack), so the
# store keeps SQLite's rollback journal, as safe against a torn save.
sqlite_build() {
  local tree
  tree=$(unpack sqlite3)
  mkdir -p "$tree/build-native"
  (cd "$tree/build-native" && ../configure --disable-tcl >/dev/null && make -j"$jobs" sqlite3.c >/dev/null)
  emcc -O2 -c "$tree/build-native/sqlite3.c" -o "$tree/build-native/sqlite3.o" \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL
  emar rcs "$prefix/lib/libsqlite3.a" "$tree/build-native/sqlite3.o"
  cp "$tree/build-native/sqlite3.h" "$prefix/include/"
  local version
  version=$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$tree/build-native/sqlite3.h")
  printf 'prefix=%s\nName: sqlite3\nDescription: SQLite\nVersion: %s\nLibs: -L${prefix}/lib -lsqlite3\nCflags: -I${prefix}/include\n' \
    "$prefix" "$version" > "$prefix/lib/pkgconfig/sqlite3.pc"
}

# Builds PACKAGE with its configure script and the options given.
configure_build() {
  local package=$1
  shift
  local tree
  tree=$(unpack "$package")
  (cd "$tree" && emconfigure ./configure --prefix="$prefix" --disable-shared --enable-static "$@" >/dev/null &&
    emmake make -j"$jobs" >/dev/null && emmake make install >/dev/null)
}

# SDL2_ttf's CMake files write no pkg-config file for a static library.
sdl2_ttf_build() {
  cmake_build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  printf 'prefix=%s\nName: SDL2_ttf\nDescription: SDL2_ttf\nVersion: 2\nRequires: sdl2\nRequires.private: freetype2\nLibs: -L${prefix}/lib -lSDL2_ttf\nCflags: -I${prefix}/include/SDL2\n' \
    "$prefix" > "$prefix/lib/pkgconfig/SDL2_ttf.pc"
}

zlib_build() {
  local tree
  tree=$(unpack zlib)
  (cd "$tree" && emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
    emmake make -j"$jobs" libz.a >/dev/null && emmake make install >/dev/null)
}

# The JSON library is headers only: a copy beside the others, with its CMake files.
json_copy() {
  cp -r /usr/include/nlohmann "$prefix/include/"
  mkdir -p "$prefix/share/cmake"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
}

# Runs one library's build once, its output in a log of its own that is shown
# when the build fails.
step() {
  local name=$1
  shift
  [ -e "$stamps/$name" ] && return 0
  local start=$SECONDS log=$top/logs/$name.log
  mkdir -p "$top/logs"
  if ! ("$@") >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "web/deps.sh: building $name failed; the whole output is in $log" >&2
    exit 1
  fi
  touch "$stamps/$name"
  echo "web: built $name in $((SECONDS - start)) s" >&2
}

mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"
step json json_copy
step zlib zlib_build
step libpng cmake_build libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
step libogg configure_build libogg
step libvorbis configure_build libvorbis --disable-docs --disable-examples --disable-oggtest \
  PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
step freetype cmake_build freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
step sdl2 cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
step sdl2-ttf sdl2_ttf_build
step sqlite sqlite_build
echo "$prefix"
