#!/usr/bin/env bash
# Keeps the Windows-only sources from rotting on a Linux machine: the resource script compiles
# with the MinGW resource compiler, and the Windows units of the platform layer (which use no Qt)
# compile with the MinGW C++ compiler.
set -euo pipefail
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

x86_64-w64-mingw32-windres -I "$build/packaging/icons" -O coff -o "$out/numerant.res" "$top/packaging/windows/numerant.rc"
echo "Windows resources compile"

shopt -s nullglob
sources=("$top"/src/platform/*Windows.cpp)
for source in "${sources[@]}"; do
    x86_64-w64-mingw32-g++-posix -std=c++20 -Wall -Wextra -Werror -fsyntax-only \
        -I "$top/src" "$source"
done
echo "Windows platform sources compile (${#sources[@]} files)"
