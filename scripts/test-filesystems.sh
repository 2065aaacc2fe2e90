#!/usr/bin/env bash
# Runs the disk rename and undo suites and the listing cases on the media where photos live: a
# FAT image through fusefat and an NTFS image through ntfs-3g, both FUSE file systems. Prints a
# "skipped: ..." line and succeeds when FUSE or the tools are not available; unmounts and removes
# the images on every way out.
set -euo pipefail
build=${1:-build}

skip() {
    echo "skipped: real file systems: $*"
    exit 0
}

[[ -c /dev/fuse && -r /dev/fuse && -w /dev/fuse ]] || skip "/dev/fuse is not usable here"
for tool in mkfs.vfat fusefat mkntfs ntfs-3g setfattr; do
    command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps.sh installs it, as root)"
done

work=$(mktemp -d)
mounted=()
cleanup() {
    for point in "${mounted[@]}"; do
        # A file system that stopped answering is cut off first, so that the unmount cannot hang.
        connection=$(mountpoint -d "$point" 2>/dev/null | cut -d: -f2) || connection=
        if [[ -n $connection && -w /sys/fs/fuse/connections/$connection/abort && $failed == 1 ]]; then
            echo 1 >"/sys/fs/fuse/connections/$connection/abort"
        fi
        fusermount -u "$point" 2>/dev/null || umount "$point" 2>/dev/null || umount -l "$point" || true
    done
    rm -rf "$work"
}
failed=0
trap cleanup EXIT
trap 'exit 130' INT TERM

# Mounts the image made by the given commands at $work/<name>; skips when FUSE refuses.
mount_image() {
    local name=$1 mount_command=$2
    mkdir -p "$work/$name"
    if ! $mount_command "$work/$name.img" "$work/$name" >"$work/$name.log" 2>&1; then
        cat "$work/$name.log" >&2
        skip "$name could not be mounted through FUSE here"
    fi
    # A remount mounts the same point again: it is listed once.
    [[ " ${mounted[*]} " == *" $work/$name "* ]] || mounted+=("$work/$name")
}

declare -A mount_commands=([fat]="fusefat -o rw+" [ntfs]="ntfs-3g")
truncate -s 16M "$work/fat.img"
mkfs.vfat -n NUMERANT "$work/fat.img" >/dev/null
mount_image fat "${mount_commands[fat]}"

truncate -s 16M "$work/ntfs.img"
mkntfs -F -f -q "$work/ntfs.img" >/dev/null 2>&1
mount_image ntfs "${mount_commands[ntfs]}"

# A rename from the command line, the image unmounted and mounted again (as a card taken out and
# put back, or the program started after a restart), then its undo: the FUSE file system numbers
# its files and its device afresh, and the undo must know them all the same.
undo_after_remount() {
    local name=$1 dir=$work/$name/remount state=$work/state-$name
    mkdir -p "$dir" "$state"
    # Times long past: fusefat stamps a renamed file with the time of its rename.
    for file in a.jpg b.jpg c.jpg; do
        echo "$file" >"$dir/$file"
        touch -d '2024-06-01 12:00:03' "$dir/$file"
    done
    XDG_STATE_HOME=$state "$build/src/app/numerant" rename --prefix p --all "$dir"
    fusermount -u "$work/$name"
    mount_image "$name" "${mount_commands[$name]}"
    if ! XDG_STATE_HOME=$state timeout -s KILL 60 "$build/src/app/numerant" undo; then
        failed=1
        exit 1
    fi
    for file in a.jpg b.jpg c.jpg; do
        if [[ $(cat "$dir/$file" 2>/dev/null) != "$file" ]]; then
            echo "undo after a remount of $name: $file did not get its name back" >&2
            ls -la "$dir" >&2
            failed=1
            exit 1
        fi
    done
    rm -rf "$dir"
    echo "undo after a remount of $name: every file got its name back"
}

# The disk rename and undo suites and the listing cases; the property test stays on /tmp, since
# its model of names is that of a file system that tells letter case apart and takes any bytes.
# Each run has a time limit: a FUSE daemon that stops answering must not stall the whole test.
filter_rename='BatchRenameDiskTest.*:*EscapingPrefixTest*:UndoRenameDiskTest.*:*UndoTableTest*:Renumber*'
filter_listing='DirectoryReaderTest.FilesMarkedHiddenOrSystemAreNotListed:DirectoryReaderTest.DirectoryWithoutPlainFilesListsEmpty'
run() {
    local name=$1 suite=$2 filter=$3 folds=()
    # FAT compares names without letter case; ntfs-3g tells letter case apart.
    [[ $name == fat ]] && folds=(NUMERANT_TEST_FOLDS_CASE=1)
    # Both images keep names as Windows does, and the rename must refuse what Windows refuses.
    if ! env NUMERANT_TEST_ROOT="$work/$name" NUMERANT_TEST_WINDOWS_NAMES=1 "${folds[@]}" \
        timeout -s KILL 300 "$build/tests/platform/$suite" --gtest_brief=1 \
        --gtest_filter="$filter"; then
        failed=1
        exit 1
    fi
}
for name in fat ntfs; do
    echo "== on $name ($(stat -f -c %T "$work/$name"))"
    if [[ $name == fat ]]; then
        # fusefat 1.0 loops for ever, without an answer, on a rename from one spelling of a file
        # to another (DSC_0001.JPG to dsc_0001.JPG), and a directory it moves comes out empty, so
        # those cases are left to vfat and NTFS.
        echo "skipped: BatchRenameDiskTest.ChangesOnlyTheLetterCase on fusefat, which never answers that rename"
        echo "skipped: UndoRenameDiskTest.AnotherDirectoryAtThePathIsLeftAlone on fusefat, which empties a directory it moves"
        run "$name" rename_tests "$filter_rename:-*ChangesOnlyTheLetterCase:*AnotherDirectoryAtThePathIsLeftAlone"
    else
        # A FUSE mount numbers its device afresh each time, so that a folder there is known by
        # its path: one put in the place of another is taken for it (its files are still
        # checked one by one, and nothing of the other is moved).
        echo "skipped: UndoRenameDiskTest.AnotherDirectoryAtThePathIsLeftAlone on ntfs-3g, where a folder is known by its path"
        run "$name" rename_tests "$filter_rename:-*AnotherDirectoryAtThePathIsLeftAlone"
    fi
    run "$name" platform_tests "$filter_listing"
    undo_after_remount "$name"
done
