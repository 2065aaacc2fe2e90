#!/usr/bin/env bash
# Fetches and unpacks one Debian source package, at one version, into a folder, through a private
# apt configuration whose source entries are derived from the machine's own binary entries: the
# system's lists stay as they are. Prints the unpacked source tree.
#
# usage: scripts/debian-source.sh SOURCE-PACKAGE VERSION FOLDER
# An empty VERSION takes the newest version that can be fetched: the archive keeps only the
# newest of each suite, and a security archive may be out of reach where the main one is not.
set -euo pipefail
package=$1 version=$2 work=$3
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources.list.d"
: >"$work/apt/sources.list"
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    if [[ -f $list ]]; then
        sed -n 's/^deb \(.*\)$/deb-src \1/p' "$list" >>"$work/apt/sources.list"
    fi
done
for sources in /etc/apt/sources.list.d/*.sources; do
    if [[ -f $sources ]]; then
        sed 's/^Types:.*$/Types: deb-src/' "$sources" >"$work/apt/sources.list.d/${sources##*/}"
    fi
done
apt_options=(
    -o Dir::Etc::sourcelist="$work/apt/sources.list"
    -o Dir::Etc::sourceparts="$work/apt/sources.list.d"
    -o Dir::State::Lists="$work/apt/lists"
    -o Dir::Cache="$work/apt/cache"
    -o Debug::NoLocking=true
)
apt-get "${apt_options[@]}" update -qq >/dev/null
versions=$version
if [[ -z $versions ]]; then
    versions=$(apt-cache "${apt_options[@]}" showsrc "$package" | sed -n 's/^Version: //p' |
        sort -u -r -V)
fi
fetched=
for candidate in $versions; do
    if (cd "$work" && apt-get "${apt_options[@]}" source -qq "$package=$candidate" >/dev/null 2>&1); then
        fetched=$candidate
        break
    fi
done
[[ -n $fetched ]] || {
    echo "The source of $package ${version:-(any version)} could not be fetched" >&2
    exit 1
}
rm -rf "$work/apt"
tree=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)
[[ -n $tree ]] || { echo "The source of $package was not unpacked" >&2; exit 1; }
echo "$tree"
