#!/usr/bin/env bash
# Builds, once, Qt for 64-bit Windows: Debian's own qtbase source, at the version of the host's
# Qt tools (whose moc, rcc and uic it uses), static, with the MinGW-w64 compilers that use POSIX
# threads. Only the modules the program and its window suites link (Core, Gui, Widgets, Test,
# and the windows and offscreen platforms) are kept. The build tree is removed after the install;
# a second run finds the install and prints its prefix at once.
#
# usage: scripts/mingw-qt.sh [cache folder]   (default: ~/.cache/numerant/mingw)
# NUMERANT_JOBS sets the build's parallelism (default: the number of processors).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cache=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/numerant/mingw}
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
prefix=$cache/qt-$version
jobs=${NUMERANT_JOBS:-$(nproc)}
log() { echo "$*" >&2; }

if [[ -f $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi

log "Building Qt $version for MinGW-w64 (once; about 70 processor-minutes)"
work=$cache/qt-work
rm -rf "$work" "$prefix"
mkdir -p "$work"
source=$("$top/scripts/debian-source.sh" qt6-base "$version" "$work/src")

configure=(
    -prefix "$prefix"
    -release
    # One executable that needs no Qt, compiler or C++ library DLLs beside it.
    -static -static-runtime
    -xplatform win32-g++
    # moc, rcc, uic and the build's CMake helpers come from the host's Qt of the same version.
    -qt-host-path /usr
    -nomake examples -nomake tests
    # The windows draw with the raster engine; nothing in the program uses OpenGL or Vulkan.
    -no-opengl -no-feature-vulkan
    # D-Bus is a Linux desktop service.
    -no-dbus
    # The listing's collation links ICU itself; Qt's own text needs only its built-in tables.
    -no-icu
    # The program never goes on the network nor reads compressed resources.
    -no-openssl -no-zstd -no-feature-network
    # Qt's bundled copies, so that no Windows builds of these libraries are needed. PNG is the
    # format of the pictures and the icon; JPEG and GIF are never read through Qt (the date a
    # picture was taken is read by the program's own reader).
    -qt-zlib -qt-libpng -no-libjpeg -no-gif
    -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
    # Modules and features the program never uses: their build time is saved.
    -no-feature-sql -no-feature-printsupport -no-feature-concurrent -no-feature-xml
    -no-feature-pdf -no-feature-textodfwriter
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    # Debian's tarball removes the tablet (wintab) headers this feature needs.
    -no-feature-tabletevent
    # Without Direct2D the DirectWrite 3 font engine must go too, or the windows platform plugin
    # fails to link (Qt 6.4).
    -no-feature-direct2d -no-feature-directwrite3
    # A Debian patch builds androiddeployqt whenever Qt is cross-compiled; neither deployment
    # tool has any use here.
    -no-feature-androiddeployqt -no-feature-windeployqt
    --
    -G Ninja
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake"
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
mkdir -p "$work/build"
(cd "$work/build" && "$source/configure" "${configure[@]}") >"$work/configure.log" 2>&1 || {
    tail -n 40 "$work/configure.log" >&2
    exit 1
}
cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 || {
    grep -B 5 -A 20 -m 3 "FAILED\|error:" "$work/build.log" >&2 || tail -n 40 "$work/build.log" >&2
    exit 1
}
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
