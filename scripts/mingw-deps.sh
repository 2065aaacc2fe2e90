#!/usr/bin/env bash
# Builds, once, the two libraries that the Windows test build links and Debian ships for Linux
# only: GoogleTest (from the libgtest-dev sources) and the part of ICU's common library that case
# folding needs (from Debian's ICU source package), both static, with the MinGW-w64 compiler that
# uses POSIX threads. Prints the prefix they were installed to; a second run finds them there.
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

# ICU: the four units of its common library that u_foldCase reaches (the case properties are
# compiled into ucase.cpp, so no ICU data is ever loaded). ucase.cpp also holds an iterator over
# full case foldings, which single code points never use and whose one call into UnicodeString
# would pull in most of the library: that reference is made weak, so the iterator links to
# nothing and is never called.
if [[ ! -f $prefix/lib/libicuuc.a ]]; then
    log "Building ICU's case folding for MinGW-w64"
    work=$cache/icu-work
    rm -rf "$work"
    mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources.list.d"
    # Source entries derived from the machine's own binary entries, in a private apt
    # configuration: the system's lists stay as they are.
    : >"$work/apt/sources.list"
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        if [[ -f $list ]]; then
            sed -n 's/^deb \(.*\)$/deb-src \1/p' "$list" >>"$work/apt/sources.list"
        fi
    done
    for sources in /etc/apt/sources.list.d/*.sources; do
        if [[ -f $sources ]]; then
            sed 's/^Types:.*$/Types: deb-src/' "$sources" >"$work/apt/sources.list.d/${sources##*/}"
        fi
    done
    apt_options=(
        -o Dir::Etc::sourcelist="$work/apt/sources.list"
        -o Dir::Etc::sourceparts="$work/apt/sources.list.d"
        -o Dir::State::Lists="$work/apt/lists"
        -o Dir::Cache="$work/apt/cache"
        -o Debug::NoLocking=true
    )
    apt-get "${apt_options[@]}" update -qq >/dev/null
    version=$(dpkg-query -W -f='${source:Version}' libicu-dev)
    (cd "$work" && apt-get "${apt_options[@]}" source -qq "icu=$version" >/dev/null 2>&1)
    common=$(echo "$work"/icu-*/source/common)
    [[ -d $common ]] || { log "ICU's sources were not found"; exit 1; }

    mkdir -p "$work/obj"
    units=()
    for unit in ucase utrie2 utf_impl cmemory; do
        "$cxx" -std=c++17 -O2 -DU_STATIC_IMPLEMENTATION -DU_COMMON_IMPLEMENTATION -I"$common" -w \
            -c "$common/$unit.cpp" -o "$work/obj/$unit.o" &
        units+=($!)
    done
    for unit in "${units[@]}"; do
        wait "$unit"
    done
    x86_64-w64-mingw32-objcopy \
        --weaken-symbol="$(x86_64-w64-mingw32-nm "$work/obj/ucase.o" | awk '/ U .*UnicodeString5setTo/ {print $2}')" \
        "$work/obj/ucase.o"
    rm -f "$prefix/lib/libicuuc.a"
    "$ar" rcs "$prefix/lib/libicuuc.a" "$work"/obj/*.o
    mkdir -p "$prefix/include/unicode"
    cp "$common"/unicode/*.h "$prefix/include/unicode/"
    rm -rf "$work"
fi

if [[ -n $gtest_built ]]; then
    wait "$gtest_built"
fi
echo "$prefix"
