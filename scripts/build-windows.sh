#!/usr/bin/env bash
# Cross-builds the whole program for 64-bit Windows with MinGW-w64, against a static Qt for
# Windows, into <native build>/windows: numerant.exe and the suites, which run under Wine.
#
# usage: scripts/build-windows.sh [native build folder] [target...]   (default: build, all)
# The native build must be built: its renderers drew the pictures and the icon that the Windows
# build embeds (the Windows Qt has no Qt SVG). Qt, GoogleTest, ICU and libexiv2 for MinGW are
# built once into ~/.cache/numerant (or $NUMERANT_CACHE); Qt takes about 70 processor-minutes.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
shift || true
top=$(cd "$(dirname "$0")/.." && pwd)
cache=${NUMERANT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/numerant}
jobs=${NUMERANT_JOBS:-$(nproc)}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)

prefix=$("$top/scripts/mingw-deps.sh" "$cache/mingw")
qt=$("$top/scripts/mingw-qt.sh" "$cache/mingw")

targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
windows=$build/windows
# The host's Qt of the same version supplies moc, rcc and uic. libexiv2 is required here, as on
# Linux: a build on Windows itself may go without it.
cmake -S "$top" -B "$windows" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_FIND_ROOT_PATH="$prefix;$qt" -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" \
    -DCMAKE_CXX_FLAGS=-DU_STATIC_IMPLEMENTATION \
    -DNUMERANT_HOST_BUILD="$build" -DCMAKE_REQUIRE_FIND_PACKAGE_exiv2=ON \
    -DNUMERANT_BENCHMARKS=OFF -DNUMERANT_WERROR=ON >/dev/null
cmake --build "$windows" -j "$jobs" "${targets[@]}"
