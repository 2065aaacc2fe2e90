#!/usr/bin/env bash
# Checks the desktop integration and the Debian package built in the given build directory:
# the desktop entry and AppStream file pass their validators, lintian finds neither errors nor
# warnings in the package, the package unpacks into a fresh root with the folder context menu
# entries and a desktop entry that claims no MIME type, its program starts, and (under CI, as
# root) it installs with apt-get, its menu entry and icons are in place, the installed program
# starts, and it removes without leaving a file behind.
set -euo pipefail
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)

# Not the Dolphin service menu: the validator allows MimeType and Actions only to applications.
desktop-file-validate "$top/packaging/com.example.numerant.desktop"
appstreamcli validate --no-net --pedantic "$top/packaging/com.example.numerant.metainfo.xml"

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/numerant_*.deb | head -n 1)
echo "Built $deb"
# Debian's own package checker; informational tags are printed but do not fail the check.
lintian --fail-on error,warning "$deb"
echo "lintian: no errors, no warnings"

# The program has no way to quit by itself: it passes when it is still running after a few
# seconds (timeout's status 124) rather than crashing or failing to start.
starts() {
    local status=0
    QT_QPA_PLATFORM=offscreen timeout 3 "$@" || status=$?
    if [[ $status -ne 124 ]]; then
        echo "$* exited with status $status instead of running" >&2
        return 1
    fi
}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for file in usr/bin/numerant usr/share/applications/com.example.numerant.desktop \
    usr/share/metainfo/com.example.numerant.metainfo.xml usr/share/man/man1/numerant.1.gz \
    usr/share/doc/numerant/copyright usr/share/doc/numerant/changelog.gz \
    usr/share/icons/hicolor/32x32/apps/numerant.png usr/share/icons/hicolor/256x256/apps/numerant.png \
    usr/share/kio/servicemenus/numerant-servicemenu.desktop usr/share/nemo/actions/numerant.nemo_action; do
    [[ -e "$root/$file" ]] || { echo "missing from the package: $file" >&2; exit 1; }
done
# A MIME type would make the program what opens every folder wherever no default is set.
if grep -Eq '^MimeType[[:space:]]*=' "$root/usr/share/applications/com.example.numerant.desktop"; then
    echo "the desktop entry claims a MIME type" >&2
    exit 1
fi
(cd "$root" && starts ./usr/bin/numerant)
# The command line needs no display at all.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/numerant" --version >/dev/null
echo "Unpacked package starts"

if [[ "${CI:-}" == "true" && $(id -u) -eq 0 ]]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq "$(realpath "$deb")" >/dev/null
    files=$(dpkg -L numerant)
    command -v numerant >/dev/null
    [[ -e /usr/share/applications/com.example.numerant.desktop ]]
    [[ -e /usr/share/icons/hicolor/48x48/apps/numerant.png ]]
    (cd /tmp && starts numerant)
    apt-get purge -y -qq numerant >/dev/null
    leftovers=0
    while IFS= read -r file; do
        if [[ -f "$file" ]]; then
            echo "left behind after removal: $file" >&2
            leftovers=1
        fi
    done <<<"$files"
    ((leftovers == 0))
    echo "Package installs, starts and removes cleanly"
fi
