#!/usr/bin/env bash
# Builds the Windows installer with NSIS: numerant.exe cross-built (scripts/build-windows.sh),
# then packaging/windows/numerant.nsi. Prints the installer's path.
#
# usage: scripts/package-windows.sh [native build folder]   (default: build)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build-windows.sh" "$build" numerant >&2
version=$(sed -n 's/^project(Numerant VERSION \([0-9.]*\) .*/\1/p' "$top/CMakeLists.txt")
installer=$build/numerant-$version-win64-setup.exe
makensis -V2 -DVERSION="$version" -DEXE="$build/windows/src/app/numerant.exe" \
    -DICON="$build/packaging/icons/numerant.ico" -DOUTFILE="$installer" \
    "$top/packaging/windows/numerant.nsi" >&2
echo "$installer"
