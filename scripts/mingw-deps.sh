#!/usr/bin/env bash
# Builds, once, the libraries that the Windows build links and Debian ships for Linux only:
# GoogleTest (from the libgtest-dev sources), ICU and libexiv2 (from Debian's source packages,
# libexiv2 with expat and zlib), all static, with the MinGW-w64 compiler that uses POSIX threads.
# Prints the prefix they were installed to; a second run finds them there.
#
# usage: scripts/mingw-deps.sh [cache folder]   (default: ~/.cache/numerant/mingw)
set -euo pipefail
cache=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/numerant/mingw}
prefix=$cache/prefix
cxx=x86_64-w64-mingw32-g++-posix
ar=x86_64-w64-mingw32-ar
toolchain=$(cd "$(dirname "$0")/.." && pwd)/cmake/mingw-w64.cmake
jobs=${NUMERANT_JOBS:-$(nproc)}
mkdir -p "$cache" "$prefix/include" "$prefix/lib"
log() { echo "$*" >&2; }

# The two are built side by side.
build_gtest() {
    log "Building GoogleTest for MinGW-w64"
    rm -rf "$cache/gtest-build"
    cmake -S /usr/src/googletest -B "$cache/gtest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -Dgtest_disable_pthreads=OFF >/dev/null
    cmake --build "$cache/gtest-build" >/dev/null
    cmake --install "$cache/gtest-build" >/dev/null
    rm -rf "$cache/gtest-build"
}
gtest_built=
if [[ ! -f $prefix/lib/libgtest.a ]]; then
    build_gtest &
    gtest_built=$!
fi

# ICU: its common and i18n libraries whole, without the services the program never calls
# (formatting, transliteration, regular expressions, IDNA), and its data cut to what collation
# reads: the collation tailorings, the root and locale-alias resources and the normalization
# tables. The data is compiled into a library of its own, so nothing is loaded from disk at run
# time. The cut switches are written into the installed uconfig.h, so that every user of the
# headers sees the library as it was built.
if [[ ! -f $prefix/lib/libicudata.a ]]; then
    log "Building ICU for MinGW-w64"
    work=$cache/icu-work
    rm -rf "$work"
    version=$(dpkg-query -W -f='${source:Version}' libicu-dev)
    source=$("$(dirname "$0")/debian-source.sh" icu "$version" "$work/src")/source
    [[ -d $source/common ]] || { log "ICU's sources were not found"; exit 1; }

    cuts=(-DUCONFIG_NO_FORMATTING=1 -DUCONFIG_NO_TRANSLITERATION=1
          -DUCONFIG_NO_REGULAR_EXPRESSIONS=1 -DUCONFIG_NO_IDNA=1)
    mkdir -p "$work/obj/common" "$work/obj/i18n"
    export cxx work source
    compile() { # library unit-file implementation-macro cut-switches...
        local library=$1 file=$2 macro=$3
        shift 3
        "$cxx" -std=c++17 -O2 -DU_STATIC_IMPLEMENTATION "-D$macro" \
            "$@" -I"$source/common" -I"$source/i18n" -w \
            -c "$file" -o "$work/obj/$library/$(basename "${file%.cpp}").o"
    }
    export -f compile
    find "$source/common" -maxdepth 1 -name '*.cpp' -print0 |
        xargs -0 -P "$jobs" -I{} bash -c 'compile common "$@"' _ {} U_COMMON_IMPLEMENTATION "${cuts[@]}"
    find "$source/i18n" -maxdepth 1 -name '*.cpp' -print0 |
        xargs -0 -P "$jobs" -I{} bash -c 'compile i18n "$@"' _ {} U_I18N_IMPLEMENTATION "${cuts[@]}"

    # The data: the items collation needs, out of the full package in the source.
    data=$(echo "$source"/data/in/icudt*l.dat)
    name=$(basename "$data" .dat)
    icupkg -l "$data" |
        grep -E '^coll/|^(root|res_index|pool|keyTypeData|likelySubtags|metadata|icuver)\.res$|\.nrm$' \
            >"$work/items.txt"
    mkdir -p "$work/data"
    icupkg -x "$work/items.txt" -d "$work/data" "$data"
    icupkg -a "$work/items.txt" -s "$work/data" new "$work/$name.dat"
    # The entry point ICU looks for is the name without its endianness letter (icudt72).
    genccode -a gcc-mingw64 -e "${name%l}" -d "$work" "$work/$name.dat" >/dev/null
    x86_64-w64-mingw32-gcc -c "$work/${name}_dat.S" -o "$work/obj/${name}_dat.o"

    rm -f "$prefix"/lib/libicu*.a
    "$ar" rcs "$prefix/lib/libicuuc.a" "$work"/obj/common/*.o
    "$ar" rcs "$prefix/lib/libicui18n.a" "$work"/obj/i18n/*.o
    "$ar" rcs "$prefix/lib/libicudata.a" "$work/obj/${name}_dat.o"
    rm -rf "$prefix/include/unicode"
    mkdir -p "$prefix/include/unicode"
    cp "$source"/common/unicode/*.h "$source"/i18n/unicode/*.h "$prefix/include/unicode/"
    {
        echo "/* The services left out of this build of ICU. */"
        for cut in "${cuts[@]}"; do
            cut=${cut#-D}
            echo "#define ${cut%=*} ${cut#*=}"
        done
        cat "$prefix/include/unicode/uconfig.h"
    } >"$work/uconfig.h"
    mv "$work/uconfig.h" "$prefix/include/unicode/uconfig.h"
    rm -rf "$work"
fi

# libexiv2 at the version of the libexiv2-dev that the Linux build reads dates with, and with the
# readers that Debian turns on there and the date taken relies on: XMP, PNG, BMFF (HEIF, CR3) and
# video. Only the library: no command, no samples, no translations, no network access. Its XMP
# toolkit parses with expat and its PNG reader inflates with zlib, both built here from the
# newest Debian source that can be fetched (a security update replaces the source of the
# installed version). zlib's sources are compiled as they are: its own build adds a DLL and
# programs. Qt's bundled zlib does not clash with it: Qt prefixes its symbols.
if [[ ! -f $prefix/lib/libexiv2.a ]]; then
    log "Building libexiv2 with expat and zlib for MinGW-w64"
    work=$cache/exiv2-work
    rm -rf "$work"
    zlib=$("$(dirname "$0")/debian-source.sh" zlib "" "$work/zlib")
    mkdir -p "$work/obj"
    (cd "$work/obj" && printf '%s\0' "$zlib"/*.c |
        xargs -0 -n 1 -P "$jobs" x86_64-w64-mingw32-gcc -O2 -w -c)
    rm -f "$prefix/lib/libz.a"
    "$ar" rcs "$prefix/lib/libz.a" "$work"/obj/*.o
    cp "$zlib/zlib.h" "$zlib/zconf.h" "$prefix/include/"

    cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_FIND_ROOT_PATH="$prefix"
           -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix")
    # Without DTDs, which XMP never has: Debian's security fixes test XML_DTD as a number, where
    # expat's own CMake build defines it empty.
    expat=$("$(dirname "$0")/debian-source.sh" expat "" "$work/expat")/expat
    cmake -S "$expat" -B "$work/expat-build" "${cross[@]}" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
        -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF \
        -DEXPAT_DTD=OFF >/dev/null
    cmake --build "$work/expat-build" -j "$jobs" >/dev/null
    cmake --install "$work/expat-build" >/dev/null

    version=$(dpkg-query -W -f='${source:Version}' libexiv2-dev)
    exiv2=$("$(dirname "$0")/debian-source.sh" exiv2 "$version" "$work/exiv2")
    cmake -S "$exiv2" -B "$work/exiv2-build" "${cross[@]}" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DBUILD_SHARED_LIBS=OFF -DEXIV2_ENABLE_XMP=ON -DEXIV2_ENABLE_PNG=ON \
        -DEXIV2_ENABLE_BMFF=ON -DEXIV2_ENABLE_VIDEO=ON -DEXIV2_ENABLE_NLS=OFF \
        -DEXIV2_ENABLE_WEBREADY=OFF -DEXIV2_BUILD_EXIV2_COMMAND=OFF -DEXIV2_BUILD_SAMPLES=OFF \
        -DEXIV2_BUILD_UNIT_TESTS=OFF >/dev/null
    cmake --build "$work/exiv2-build" -j "$jobs" >/dev/null
    cmake --install "$work/exiv2-build" >/dev/null
    # The package names expat by its full path; relative to the prefix, the prefix can be copied.
    sed -i "s|$prefix/|\${_IMPORT_PREFIX}/|g" "$prefix/lib/cmake/exiv2/exiv2Config.cmake"
    rm -rf "$work"
fi

if [[ -n $gtest_built ]]; then
    wait "$gtest_built"
fi
echo "$prefix"
