#!/usr/bin/env bash
# Time from starting the program to its main window shown, in one virtual display, for the Linux
# build and for numerant.exe under Wine, in an empty directory; best of 5 each. The window counts
# as shown once the X server maps it visible (xdotool), which follows its first paint. Wine is
# measured with its server already running, as it is for every program after the first, and
# once from cold.
#
# usage: scripts/bench-windows-startup.sh [native build folder]   (after make test-windows)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
cache=${NUMERANT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/numerant}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")
export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
export linux=$build/src/app/numerant exe=$build/windows/src/app/numerant.exe wine wineserver
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    empty=$(mktemp -d)
    cd "$empty"
    # Seconds from the start of the command to the window titled Numerant shown; it is then
    # closed and waited for.
    shown() {
        local started program
        started=$(date +%s.%N)
        "$@" >/dev/null 2>&1 &
        program=$!
        timeout 120 xdotool search --sync --onlyvisible --name "^Numerant\$" >/dev/null
        echo "$(date +%s.%N) - $started" | bc
        kill "$program" 2>/dev/null || true
        wait "$program" 2>/dev/null || true
        while xdotool search --name "^Numerant\$" >/dev/null 2>&1; do sleep 0.05; done
    }
    best() {
        local best=1000 time
        for _ in 1 2 3 4 5; do
            time=$(shown "$@")
            best=$(echo "if ($time < $best) $time else $best" | bc)
        done
        echo "$best"
    }
    "$wineserver" -k 2>/dev/null || true
    cold=$(shown "$wine" "$exe")
    "$wineserver" -p &
    linux_time=$(best "$linux")
    wine_time=$(best "$wine" "$exe")
    "$wineserver" -k 2>/dev/null || true
    printf "Start to the main window shown, best of 5, empty directory\n"
    printf "  Linux build                 %6.3f s\n" "$linux_time"
    printf "  numerant.exe under Wine     %6.3f s   %.2f x the Linux build (target: at most 2 x)\n" \
        "$wine_time" "$(echo "$wine_time / $linux_time" | bc -l)"
    printf "  the same, Wine from cold    %6.3f s\n" "$cold"
    rm -rf "$empty"
'
