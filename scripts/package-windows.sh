#!/usr/bin/env bash
# Builds the Windows installer with NSIS: numerant.exe cross-built (scripts/build-windows.sh),
# then packaging/windows/numerant.nsi; then tries it under Wine. Prints the installer's path.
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

# Tried in a Wine prefix of its own, in a virtual display: installed silently, with the program,
# the Start menu shortcut and the folders' context menu entry; installed again while the program
# runs, which the installer closes through its window; uninstalled while it runs, with none of
# them left, nor the program's own registry key; and both made to fail (a folder in the way of
# numerant.exe, a program that does not close), which silent mode must end with exit code 2,
# nothing removed. Wine's own menu integration is off, so that nothing reaches this
# machine's desktop menus.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")
trial=$(mktemp -d)
trap '"$wineserver" -k 2>/dev/null || true; chmod -R u+w "$trial" 2>/dev/null; rm -rf "$trial"' EXIT
export WINEPREFIX=$trial WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
export wine wineserver installer
xvfb-run -a -s "-screen 0 1280x1024x24" bash -euo pipefail -c '
user=$(id -un)
installed=$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/Numerant
folder="C:\\users\\$user\\AppData\\Local\\Programs\\Numerant"
shortcut="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Numerant.lnk"
menu="Software\\\\\\\\Classes\\\\\\\\Directory\\\\\\\\shell\\\\\\\\Numerant"
fail() { echo "installer: $*" >&2; exit 1; }
# Starts the installed program with the arguments and waits for its window; its process id in
# $program.
start_program() {
    "$wine" "$folder\\numerant.exe" "$@" >/dev/null 2>&1 &
    program=$!
    timeout 120 xdotool search --sync --onlyvisible --name "^Numerant\$" >/dev/null ||
        fail "the installed program showed no window"
}
ended() {
    for _ in $(seq 100); do
        kill -0 "$program" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}
# The uninstaller in place (_?=), so that its exit code is its own.
uninstall() { "$wine" "$folder\\uninstall.exe" /S "_?=$folder" >/dev/null 2>&1; }

"$wine" "$installer" /S >/dev/null 2>&1 || fail "the silent install failed"
"$wineserver" -w
[[ -f $installed/numerant.exe && -f $installed/uninstall.exe ]] || fail "numerant.exe was not installed"
[[ -f $shortcut ]] || fail "no Start menu shortcut"
grep -q "^\[$menu\]" "$WINEPREFIX/user.reg" || fail "no context menu entry for folders"
grep -q "^@=\"Number files with Numerant\"" "$WINEPREFIX/user.reg" || fail "the entry'"'"'s text is wrong"

start_program
touch -d "2000-01-01" "$installed/numerant.exe"
"$wine" "$installer" /S >/dev/null 2>&1 || fail "the silent install over the running program failed"
ended || fail "the install left the program running"
[[ $(stat -c %Y "$installed/numerant.exe") -gt 946684800 ]] || fail "the install did not replace numerant.exe"
echo "A silent install closes the running program through its window and replaces it" >&2

start_program
uninstall || fail "the silent uninstall of the running program failed"
ended || fail "the uninstall left the program running"
"$wineserver" -w
[[ ! -e $installed/numerant.exe && ! -e $shortcut ]] || fail "the uninstaller left files"
! grep -q "Numerant" "$WINEPREFIX/user.reg" || fail "the uninstaller left registry entries: $(grep Numerant "$WINEPREFIX/user.reg")"
echo "A silent uninstall closes the running program and leaves no file and no registry key" >&2

mkdir -p "$installed/numerant.exe"
status=0
"$wine" "$installer" /S >/dev/null 2>&1 || status=$?
[[ $status -eq 2 ]] || fail "an install that cannot replace numerant.exe ended with $status, not 2"
rmdir "$installed/numerant.exe"
"$wine" "$installer" /S >/dev/null 2>&1 || fail "the silent install failed"
"$wineserver" -w
# The program with its error box open (a folder that is not there) does not close by itself.
start_program "C:\\absent"
status=0
uninstall || status=$?
[[ $status -eq 2 ]] || fail "an uninstall that cannot remove numerant.exe ended with $status, not 2"
[[ -f $installed/numerant.exe && -f $shortcut ]] || fail "the failed uninstall removed what it could"
kill "$program"
echo "Silent runs that cannot replace or remove numerant.exe end with exit code 2" >&2
'
echo "The installer installs and uninstalls cleanly under Wine" >&2
echo "$installer"
