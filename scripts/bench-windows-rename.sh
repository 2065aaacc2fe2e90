#!/usr/bin/env bash
# numerant.exe's rename of many files under Wine against a plain MoveFileExW loop over identical
# folders, in one run (bench/windows_rename_bench.cpp); prints the load average first.
#
# usage: scripts/bench-windows-rename.sh [native build folder] [files] [rounds]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
cache=${NUMERANT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/numerant}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY WAYLAND_DISPLAY
"$top/scripts/build-windows.sh" "$build" windows_rename_bench >&2
uptime
"$wine" "$build/windows/windows_rename_bench.exe" "${@:2}"
