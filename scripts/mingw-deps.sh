#!/usr/bin/env bash
# Builds, once, the two libraries that the Windows build links and Debian ships for Linux only:
# GoogleTest (from the libgtest-dev sources) and ICU (from Debian's ICU source package), both
# static, with the MinGW-w64 compiler that uses POSIX threads. Prints the prefix they were installed to; a second run finds them there.
#
# usage: scripts/mingw-deps.sh [cache folder]   (default: ~/.cache/numerant/mingw)
set -euo pipefail
cache=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/numerant/mingw}
prefix=$cache/prefix
cxx=x86_64-w64-mingw32-g++-posix
ar=x86_64-w64-mingw32-ar
mkdir -p "$cache" "$prefix/include" "$prefix/lib"
log() { echo "$*" >&2; }

# The two are built side by side.
build_gtest() {
    log "Building GoogleTest for MinGW-w64"
    rm -rf "$cache/gtest-build"
    cmake -S /usr/src/googletest -B "$cache/gtest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$(cd "$(dirname "$0")/.." && pwd)/cmake/mingw-w64.cmake" \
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
    jobs=${NUMERANT_JOBS:-$(nproc)}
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

if [[ -n $gtest_built ]]; then
    wait "$gtest_built"
fi
echo "$prefix"
