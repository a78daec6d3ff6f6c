#!/usr/bin/env bash
# web/deps.sh PREFIX: builds the C and C++ libraries the game links, for WebAssembly, from
# Debian's source packages into PREFIX (lib/ and include/). Header-only libraries are copied from
# the machine's own -dev packages. The source entries are the machine's own apt sources turned
# into deb-src lines in a private apt directory, so nothing here names a host. A library already
# built into PREFIX (PREFIX/.built/NAME) is kept.
set -euo pipefail
prefix=$1
work=$prefix.work
here=$(cd "$(dirname "$0")" && pwd)
jobs=${JOBS:-$(nproc)}
# Configure scripts run their test programs under node, whose fetch would stop them loading the wasm.
export NODE_OPTIONS=--no-experimental-fetch NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
rm -rf "$work"
mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/apt/cache/archives/partial" \
  "$prefix/lib" "$prefix/include" "$prefix/.built"
: >"$work/apt/sources.list"
shopt -s nullglob
for f in /etc/apt/sources.list.d/*.sources; do
  sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$work/apt/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -nE 's/^deb[[:space:]]/deb-src /p' "$f" >>"$work/apt/sources.list"
done
apt_opts=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
  -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache" -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=root")
cd "$work"
# Library, then its Debian source package.
libraries=(zlib:zlib png:libpng1.6 freetype:freetype harfbuzz:harfbuzz sdl2:libsdl2 sdl2_ttf:libsdl2-ttf
  sdl2_image:libsdl2-image sdl2_mixer:libsdl2-mixer jpeg:libjpeg-turbo sqlite:sqlite3 sodium:libsodium
  gmp:gmp datrie:libdatrie thai:libthai headers:)
wanted=()
for entry in "${libraries[@]}"; do
  [ -f "$prefix/.built/${entry%%:*}" ] || [ -z "${entry#*:}" ] || wanted+=("${entry#*:}")
done
if [ ${#wanted[@]} -gt 0 ]; then
  apt-get "${apt_opts[@]}" update -qq
  apt-get "${apt_opts[@]}" source -qq "${wanted[@]}" 2>&1 | grep -v '^dpkg-source: info' || true
fi
src() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

common=(-O2)
# cc_lib NAME FLAGS... -- SOURCES...: compiles the sources and archives them as libNAME.a.
cc_lib() {
  local name=$1; shift
  local flags=() objs=() pids=()
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done; shift
  mkdir -p "$work/obj/$name"
  for s in "$@"; do
    local o="$work/obj/$name/$(basename "${s%.*}").o"
    local compiler=emcc
    case "$s" in *.cc | *.cpp) compiler=em++ ;; esac
    "$compiler" "${common[@]}" "${flags[@]}" -c "$s" -o "$o" &
    pids+=($!); objs+=("$o")
    if [ ${#pids[@]} -ge "$jobs" ]; then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
  done
  for p in "${pids[@]}"; do wait "$p"; done
  emar rcs "$prefix/lib/lib$name.a" "${objs[@]}"
}

build_zlib() {
d=$(src zlib)
cc_lib z -DHAVE_UNISTD_H -- "$d"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
cp "$d"/zlib.h "$d"/zconf.h "$prefix/include/"
}
build_png() {
d=$(src libpng1.6)
cp "$d/scripts/pnglibconf.h.prebuilt" "$d/pnglibconf.h"
cc_lib png -I"$prefix/include" -- "$d"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c
cp "$d"/png.h "$d"/pngconf.h "$d"/pnglibconf.h "$prefix/include/"
}
build_freetype() {
d=$(src freetype)
emcmake cmake -S "$d" -B "$work/build/freetype" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
  -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
  -DPNG_LIBRARY="$prefix/lib/libpng.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" >/dev/null
cmake --build "$work/build/freetype" -j "$jobs" >/dev/null
cmake --install "$work/build/freetype" >/dev/null
}
build_harfbuzz() {
d=$(src harfbuzz)
cc_lib harfbuzz -DHAVE_FREETYPE=1 -I"$prefix/include/freetype2" -fno-exceptions -fno-rtti -- "$d/src/harfbuzz.cc"
mkdir -p "$prefix/include/harfbuzz"
cp "$d"/src/hb.h "$d"/src/hb-*.h "$prefix/include/harfbuzz/"
}
build_sdl2() {
d=$(src libsdl2)
emcmake cmake -S "$d" -B "$work/build/sdl2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF >/dev/null
cmake --build "$work/build/sdl2" -j "$jobs" >/dev/null
cmake --install "$work/build/sdl2" >/dev/null
}
sdl_inc=(-I"$prefix/include/SDL2" -I"$prefix/include")
build_sdl2_ttf() {
d=$(src libsdl2-ttf)
cc_lib SDL2_ttf "${sdl_inc[@]}" -I"$prefix/include/freetype2" -I"$prefix/include/harfbuzz" -DTTF_USE_HARFBUZZ=1 -- "$d/SDL_ttf.c"
cp "$d/SDL_ttf.h" "$prefix/include/SDL2/"
}
build_sdl2_image() {
d=$(src libsdl2-image)
# IMG.c calls every format's init; the formats left out compile to stubs.
cc_lib SDL2_image "${sdl_inc[@]}" -DLOAD_PNG -DSAVE_PNG=1 -- "$d"/{IMG,IMG_png,IMG_avif,IMG_jpg,IMG_jxl,IMG_tif,IMG_webp}.c
cp "$d/SDL_image.h" "$prefix/include/SDL2/"
}
build_sdl2_mixer() {
d=$(src libsdl2-mixer)
cc_lib SDL2_mixer "${sdl_inc[@]}" -I"$d/include" -I"$d/src" -I"$d/src/codecs" -- \
  "$d"/src/{mixer,music,effect_position,effect_stereoreverse,effects_internal,utils}.c \
  "$d"/src/codecs/{load_aiff,load_voc,music_wav}.c
cp "$d/include/SDL_mixer.h" "$prefix/include/SDL2/"
}
build_jpeg() {
d=$(src libjpeg-turbo)
emcmake cmake -S "$d" -B "$work/build/jpeg" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
  -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DSIZE_T=4 >/dev/null  # its size probe misreads under node
cmake --build "$work/build/jpeg" -j "$jobs" --target jpeg-static >/dev/null
cp "$work/build/jpeg/libjpeg.a" "$prefix/lib/"
cp "$d/jpeglib.h" "$d/jmorecfg.h" "$d/jerror.h" "$work/build/jpeg/jconfig.h" "$prefix/include/"
}
build_sqlite() {
d=$(src sqlite3)
mkdir -p "$work/build/sqlite"
(cd "$work/build/sqlite" && "$d/configure" --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c >/dev/null)
cc_lib sqlite3 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 -- "$work/build/sqlite/sqlite3.c"
cp "$work/build/sqlite/sqlite3.h" "$work/build/sqlite/sqlite3ext.h" "$prefix/include/"
}
build_sodium() {
d=$(src libsodium)
mkdir -p "$work/build/sodium"
(cd "$d" && autoreconf -fi >/dev/null 2>&1)
(cd "$work/build/sodium" && emconfigure "$d/configure" --prefix="$prefix" --disable-shared --enable-static \
  --disable-ssp --disable-asm --without-pthreads --enable-minimal CFLAGS=-O2 >/dev/null &&
  emmake make -j "$jobs" >/dev/null && emmake make install >/dev/null)
}
build_gmp() {
d=$(src gmp)
mkdir -p "$work/build/gmp"
(cd "$d" && autoreconf -fi >/dev/null 2>&1)
(cd "$work/build/gmp" && emconfigure "$d/configure" --prefix="$prefix" --host=none --disable-assembly \
  --enable-cxx --disable-shared CC_FOR_BUILD=gcc CFLAGS=-O2 CXXFLAGS="-O2 -fwasm-exceptions" >/dev/null &&
  emmake make -j "$jobs" >/dev/null && emmake make install >/dev/null)
}
build_datrie() {
d=$(src libdatrie)
cc_lib datrie -I"$d" -- "$d"/datrie/{alpha-map,darray,dstring,fileutils,tail,trie,trie-string}.c
mkdir -p "$prefix/include/datrie"
cp "$d"/datrie/{alpha-map,trie,triedefs,typedefs}.h "$prefix/include/datrie/"
}
# Only the word breaker and what it calls. Its dictionary is the machine's libthai-data file (the
# same on every architecture), which the page carries at the path the library looks in.
build_thai() {
d=$(src libthai)
cc_lib thai -I"$prefix/include" -I"$d/include" -I"$d/src" -DDICT_DIR='"/usr/share/libthai"' -DDICT_NAME='"thbrk"' -- \
  "$d"/src/thbrk/{brk-common,brk-ctype,brk-maximal,thbrk}.c "$d"/src/thwbrk/thwbrk.c "$d"/src/thwchar/thwchar.c \
  "$d"/src/thctype/thctype.c
mkdir -p "$prefix/include/thai" "$prefix/share/libthai"
cp "$d"/include/thai/*.h "$prefix/include/thai/"
cp /usr/share/libthai/thbrk.tri "$prefix/share/libthai/"
}
build_headers() {
for h in glm nlohmann tweeny; do
  cp -r "/usr/include/$h" "$prefix/include/"
done
}

for entry in "${libraries[@]}"; do
  name=${entry%%:*}
  [ -f "$prefix/.built/$name" ] && continue
  echo "web deps: $name"
  "build_$name"
  touch "$prefix/.built/$name"
done
[ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
