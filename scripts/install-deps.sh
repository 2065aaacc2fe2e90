#!/usr/bin/env bash
# Installs, with apt-get, whatever the build, the tests and the benchmarks need and the machine
# lacks. Safe to run again: it does nothing when every package is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config ccache clang-14 libclang-rt-14-dev
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libicu-dev libgtest-dev libgmock-dev libbenchmark-dev libexiv2-dev exiv2
    # DejaVu Sans has Latin, Cyrillic and Arabic, Droid Sans Fallback Japanese and Chinese: the
    # windows' fit is measured with real glyphs in every language.
    fontconfig fonts-dejavu-core fonts-liberation2 fonts-droid-fallback xvfb xauth locales
    rename
    dpkg-dev file desktop-file-utils appstream lintian
    binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix wine64 icu-devtools nsis xdotool
    fuse3 fusefat ntfs-3g dosfstools mtools attr
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
    echo "These packages are missing: ${missing[*]}" >&2
    echo "Run 'sudo $0' (or install them with apt-get) and try again." >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
