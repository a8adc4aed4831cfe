#!/usr/bin/env bash
# Builds the browser version into build-web/site: the page, the program and the assets.
# Installs what is missing, fetches Debian's sources of SDL2, its image, mixer and ttf
# libraries, FreeType, Box2D, Rubber Band, Ogg Vorbis and WebP, builds them once with emscripten into
# build-web/prefix (a library added later is fetched and built on its own),
# bakes the assets with a desktop build (build-web/native, or FF_NATIVE_BUILD's folder when
# one is at hand) and builds the game with emscripten in build-web/game.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
prefix=$out/prefix
sources=$out/src
libs=$out/libs
jobs=${FF_JOBS:-$(nproc)}

bash scripts/install-deps.sh --web
# emscripten's tools are node scripts that look for their modules where Debian puts them,
# which another vendor's node does not search.
export NODE_PATH=/usr/share/nodejs

sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
source_list=/etc/apt/sources.list.d/fingerfamily-web-src.sources

# The Debian mirror this machine already uses, for the deb-src entry.
DebianUri() {
    local uri
    uri=$(grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}' |
        grep -v security | grep -m1 debian || true)
    [[ -n $uri ]] || uri=$(grep -hs '^deb ' /etc/apt/sources.list | awk '{print $2}' |
        grep -v security | grep -m1 debian || true)
    echo "${uri:-http://deb.debian.org/debian}"
}

RemoveSourceList() {
    if [[ -f $source_list ]]; then
        "${sudo_cmd[@]}" rm -f "$source_list"
        "${sudo_cmd[@]}" apt-get update -q >/dev/null || echo "apt-get update failed after removing $source_list"
    fi
}

packages=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype box2d rubberband libogg libvorbis
    libwebp)

# The packages whose sources are not unpacked yet.
MissingSources() {
    local name
    for name in "${packages[@]}"; do
        find "$sources" -maxdepth 1 -type d -name "$name-[0-9]*" 2>/dev/null | grep -q . ||
            echo "$name"
    done
}

FetchSources() {
    local missing suite
    mapfile -t missing < <(MissingSources)
    [[ ${#missing[@]} -gt 0 ]] || return 0
    suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    mkdir -p "$sources"
    trap RemoveSourceList EXIT
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
        "$(DebianUri)" "$suite" /usr/share/keyrings/debian-archive-keyring.gpg |
        "${sudo_cmd[@]}" tee "$source_list" >/dev/null
    "${sudo_cmd[@]}" apt-get update -q >/dev/null
    (cd "$sources" && apt-get source -q "${missing[@]}" >/dev/null)
    RemoveSourceList
    trap - EXIT
}

# The one unpacked source folder of a Debian source package.
SourceDir() {
    local dir
    dir=$(find "$sources" -maxdepth 1 -type d -name "$1-[0-9]*" | sort | tail -1)
    [[ -n $dir ]] || {
        echo "no unpacked source of $1 under $sources" >&2
        exit 1
    }
    echo "$dir"
}

BuildLibrary() {
    local name=$1
    shift
    emcmake cmake -S "$(SourceDir "$name")" -B "$libs/$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$libs/$name.log"
    cmake --build "$libs/$name" -j"$jobs" >>"$libs/$name.log"
    cmake --install "$libs/$name" >>"$libs/$name.log"
}

# Rubber Band's one-file build: its own FFT and resampler, no threads, nothing else to link.
BuildRubberBand() {
    local dir
    dir=$(SourceDir rubberband)
    mkdir -p "$libs/rubberband" "$prefix/lib" "$prefix/include/rubberband"
    em++ -O2 -std=c++14 -fexceptions -c "$dir/single/RubberBandSingle.cpp" \
        -o "$libs/rubberband/RubberBandSingle.o" >"$libs/rubberband.log" 2>&1
    emar rcs "$prefix/lib/librubberband.a" "$libs/rubberband/RubberBandSingle.o"
    cp "$dir"/rubberband/*.h "$prefix/include/rubberband/"
}

# The Ogg Vorbis reader the game decodes its clips with (libvorbisfile), on libogg. CMake's
# type-size check cannot read emscripten's output, so libogg is told wasm32's sizes.
BuildVorbis() {
    BuildLibrary libogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF \
        -DHAVE_INT16_SIZE=TRUE -DINT16_SIZE=2 -DHAVE_UINT16_SIZE=TRUE -DUINT16_SIZE=2 \
        -DHAVE_INT32_SIZE=TRUE -DINT32_SIZE=4 -DHAVE_UINT32_SIZE=TRUE -DUINT32_SIZE=4 \
        -DHAVE_INT64_SIZE=TRUE -DINT64_SIZE=8
    BuildLibrary libvorbis -DINSTALL_CMAKE_PACKAGE_MODULE=OFF
}

# The lossless WebP decoder the game reads most pictures with; none of its programs.
BuildWebp() {
    BuildLibrary libwebp -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF \
        -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF \
        -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF \
        -DWEBP_BUILD_EXTRAS=OFF -DWEBP_ENABLE_SIMD=OFF
}

BuildLibraries() {
    local start=$SECONDS
    rm -rf "$libs" "$prefix"
    mkdir -p "$libs"
    BuildLibrary libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
    BuildLibrary freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    BuildLibrary box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
        -DBOX2D_BUILD_DOCS=OFF
    BuildLibrary libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF \
        -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
    BuildLibrary libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
        -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON
    BuildLibrary libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
    BuildRubberBand
    BuildVorbis
    BuildWebp
    echo "libraries built in $((SECONDS - start)) s"
    touch "$prefix/.built"
}

# glm and nlohmann_json are headers alone: Debian's copies serve the browser build as they
# are, less glm's check that the program is 64-bit like the machine.
CopyHeaderLibraries() {
    mkdir -p "$prefix/include" "$prefix/share/cmake"
    cp -r /usr/include/glm /usr/include/nlohmann "$prefix/include/"
    cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
    mkdir -p "$prefix/share/cmake/glm"
    cp /usr/share/cmake/glm/glmConfig.cmake "$prefix/share/cmake/glm/"
}

FetchSources
[[ -f $prefix/.built ]] || BuildLibraries
[[ -f $prefix/lib/librubberband.a ]] || BuildRubberBand
[[ -f $prefix/lib/libvorbisfile.a ]] || BuildVorbis
[[ -f $prefix/lib/libwebp.a ]] || BuildWebp
[[ -f $prefix/share/cmake/glm/glmConfig.cmake ]] || CopyHeaderLibraries

# The baker is a desktop program; the browser gets what it bakes.
native=${FF_NATIVE_BUILD:-$out/native}
cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$native" --target assets -j"$jobs"

emcmake cmake -S . -B "$out/game" -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DFF_WEB_ASSETS="$(realpath "$native")/assets" \
    -DFF_SITE_DIR="$out/site" >/dev/null
cmake --build "$out/game" -j"$jobs"
echo "the browser version is in $out/site (serve it, e.g. python3 -m http.server -d build-web/site)"
