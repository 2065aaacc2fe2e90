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

# Tried in a Wine prefix of its own: installed silently, with the program, the Start menu
# shortcut and the folders' context menu entry; uninstalled, with none of them left. Wine's own
# menu integration is off, so that nothing reaches this machine's desktop menus.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")
trial=$(mktemp -d)
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$trial"' EXIT
export WINEPREFIX=$trial WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
user=$(id -un)
installed=$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/Numerant
shortcut="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Numerant.lnk"
menu='Software\\\\Classes\\\\Directory\\\\shell\\\\Numerant'
fail() { echo "installer: $*" >&2; exit 1; }
"$wine" "$installer" /S >/dev/null 2>&1 || fail "the silent install failed"
"$wineserver" -w
[[ -f $installed/numerant.exe && -f $installed/uninstall.exe ]] || fail "numerant.exe was not installed"
[[ -f $shortcut ]] || fail "no Start menu shortcut"
grep -q "^\[$menu\]" "$WINEPREFIX/user.reg" || fail "no context menu entry for folders"
grep -q '^@="Number files with Numerant"' "$WINEPREFIX/user.reg" || fail "the entry's text is wrong"
"$wine" "C:\\users\\$user\\AppData\\Local\\Programs\\Numerant\\uninstall.exe" /S >/dev/null 2>&1 ||
    fail "the silent uninstall failed"
"$wineserver" -w
[[ ! -e $installed && ! -e $shortcut ]] || fail "the uninstaller left files"
! grep -q "Numerant" "$WINEPREFIX/user.reg" || fail "the uninstaller left registry entries"
echo "The installer installs and uninstalls cleanly under Wine" >&2
echo "$installer"
