#!/usr/bin/env bash
# The Windows side on a Linux machine: the resource script compiles with the MinGW resource
# compiler, and the engine and the Qt-free core of the platform layer are cross-built with
# MinGW-w64 and their suites run under Wine, on real folders of its own drive C:. The windows
# need Qt for Windows, which is not built here (README: "Building on Windows").
#
# usage: scripts/check-windows.sh [native build folder]
# GoogleTest and ICU for MinGW and the Wine prefix are kept in ~/.cache/numerant (or
# $NUMERANT_CACHE), so that only the first run builds them.
set -euo pipefail
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
cache=${NUMERANT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/numerant}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

x86_64-w64-mingw32-windres -I "$build/packaging/icons" -O coff -o "$out/numerant.res" "$top/packaging/windows/numerant.rc"
echo "Windows resources compile"

# Console programs need no display; the prefix is made once, while the build runs, and stays
# private to these checks. Wine marks names that start with "." hidden unless ShowDotFiles is
# set; Windows never does.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
prepare_wine() {
    if [[ ! -f $WINEPREFIX/user.reg ]] || ! grep -q ShowDotFiles "$WINEPREFIX/user.reg"; then
        "$wine" wineboot --init >/dev/null 2>&1 || true
        "$wine" reg add 'HKCU\Software\Wine' /v ShowDotFiles /d Y /f >/dev/null 2>&1 || true
    fi
}
prepare_wine &
wine_ready=$!

prefix=$("$top/scripts/mingw-deps.sh" "$cache/mingw")

windows=$build/windows
cmake -S "$top" -B "$windows" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" \
    -DCMAKE_CXX_FLAGS=-DU_STATIC_IMPLEMENTATION \
    -DNUMERANT_GUI=OFF -DNUMERANT_BENCHMARKS=OFF -DNUMERANT_WERROR=ON >/dev/null
cmake --build "$windows" -j "$(nproc)"
wait "$wine_ready"
ctest --test-dir "$windows" --output-on-failure -j "$(nproc)"
# Each suite is one test here, so the reasons of the cases skipped under Wine are shown apart.
grep -h "skipped:" "$windows/Testing/Temporary/LastTest.log" | sort -u || true
