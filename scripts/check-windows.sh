#!/usr/bin/env bash
# The Windows side on a Linux machine: the whole program cross-built with MinGW-w64 against a
# static Qt for Windows, and its suites run under Wine: the engine's and the platform's on real
# folders of Wine's drive C:, the window suites offscreen, and numerant.exe started in a virtual
# display, where its main window must appear and close again.
#
# usage: scripts/check-windows.sh [native build folder]
# The build is scripts/build-windows.sh's. Qt, GoogleTest, ICU and libexiv2 for MinGW and the
# Wine prefix are kept in ~/.cache/numerant (or $NUMERANT_CACHE), so that only the first run
# builds them.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
cache=${NUMERANT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/numerant}
jobs=${NUMERANT_JOBS:-$(nproc)}

# The prefix is made once, while the build runs, and stays private to these checks. Wine marks
# names that start with "." hidden unless ShowDotFiles is set; Windows never does. The suites
# need no display: every window is offscreen.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY WAYLAND_DISPLAY
prepare_wine() {
    if [[ ! -f $WINEPREFIX/user.reg ]] || ! grep -q ShowDotFiles "$WINEPREFIX/user.reg"; then
        "$wine" wineboot --init >/dev/null 2>&1 || true
        "$wine" reg add 'HKCU\Software\Wine' /v ShowDotFiles /d Y /f >/dev/null 2>&1 || true
    fi
}
prepare_wine &
wine_ready=$!

"$top/scripts/build-windows.sh" "$build"
windows=$build/windows
wait "$wine_ready"
ctest --test-dir "$windows" --output-on-failure -j "$jobs"
# Each suite is one test here, so the reasons of the cases skipped under Wine are shown apart.
grep -h "skipped:" "$windows/Testing/Temporary/LastTest.log" | sed 's/^ *//' | sort -u || true

# The program itself: its main window, found by its title, and closed as a user would.
exe=$windows/src/app/numerant.exe
xvfb-run -a -s "-screen 0 1280x1024x24" env wine="$wine" exe="$exe" bash -c '
    "$wine" "$exe" >/dev/null 2>&1 &
    program=$!
    if ! window=$(timeout 120 xdotool search --sync --onlyvisible --name "^Numerant\$" | head -n 1); then
        echo "numerant.exe showed no window titled \"Numerant\"" >&2
        kill "$program" 2>/dev/null
        exit 1
    fi
    # The close is asked again every 5 s: on a loaded machine the first request can reach the
    # program before its window takes messages, and is lost.
    for tick in $(seq 0 299); do
        if [ $((tick % 50)) -eq 0 ]; then
            "$wine" taskkill /IM numerant.exe >/dev/null 2>&1
        fi
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$program" 2>/dev/null; then
        echo "numerant.exe did not close" >&2
        kill "$program"
        exit 1
    fi
    wait "$program"
'
echo "numerant.exe ($(du -h "$exe" | cut -f1)) opened its main window under Wine and closed it"
