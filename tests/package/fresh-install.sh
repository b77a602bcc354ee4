#!/bin/bash
# Installs the built package into a brand-new minimal Debian 12 root with apt, as a person
# would on a fresh machine: the program must be on PATH, its desktop entry and icons where
# the desktop looks, its window must open on an X server and Alt+C end it with status 0, and
# apt purge must leave none of its files behind. Needs root and a reachable Debian mirror;
# says why and passes when the machine allows neither.
# Usage: fresh-install.sh PACKAGE.deb
set -uo pipefail
deb=$(realpath "$1")
E2E_DIR=$(cd "$(dirname "$0")/../e2e" && pwd)
source "$E2E_DIR/desktop.sh"
mirror=http://deb.debian.org/debian

skip() {
    echo "skipped: the fresh-root install test $*"
    exit 0
}

[[ $(id -u) -eq 0 ]] || skip "needs root, for debootstrap, chroot and its mounts"
command -v debootstrap >/dev/null || skip "needs debootstrap, which is not installed"

# The root is made once and kept, with the packages apt fetched, for later runs.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/ziffernreigen
tarball=$cache/bookworm-minbase.tar
mkdir -p "$cache/archives/partial"
if [[ ! -s "$tarball" ]]; then
    echo "making a minimal Debian 12 root once, in $tarball"
    debootstrap --variant=minbase bookworm "$E2E_WORK/new" "$mirror" >"$E2E_WORK/debootstrap.log" 2>&1 ||
        { tail -n 5 "$E2E_WORK/debootstrap.log"; skip "cannot reach the Debian mirror $mirror"; }
    tar -C "$E2E_WORK/new" -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
    rm -rf "$E2E_WORK/new"
fi

root=$E2E_WORK/root
mkdir -p "$root"
tar -C "$root" -xf "$tarball"
mounts=()
unmount_all() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; --i)); do
        umount -l "${mounts[i]}" 2>/dev/null
    done
    # Never delete through a mount that is still there.
    if grep -q " $root" /proc/mounts; then
        echo "left in place, still mounted: $root"
        E2E_WORK=
    fi
}
trap 'unmount_all; e2e_cleanup' EXIT
bind() {
    mkdir -p "$root$2"
    mount --bind "$1" "$root$2" && mounts+=("$root$2")
}
mount -t proc proc "$root/proc" && mounts+=("$root/proc")
bind "$cache/archives" /var/cache/apt/archives
cp /etc/resolv.conf "$root/etc/resolv.conf"
in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
# A fresh install knows its mirror's package lists.
in_root apt-get update -q >"$E2E_WORK/update.log" 2>&1 ||
    { tail -n 5 "$E2E_WORK/update.log"; skip "cannot reach the Debian mirror $mirror"; }

cp "$deb" "$root/tmp/"
name=$(basename "$deb")
if in_root sh -c "cd /tmp && apt install -y ./$name" >"$E2E_WORK/install.log" 2>&1; then
    echo "ok: apt install ./$name"
else
    tail -n 20 "$E2E_WORK/install.log"
    fail "apt install ./$name"
    finish
fi
expect_eq "$(in_root sh -c 'command -v ziffernreigen')" /usr/bin/ziffernreigen "on PATH"
app_id=de.ziffernreigen.Ziffernreigen
for file in usr/share/applications/$app_id.desktop usr/share/icons/hicolor/32x32/apps/$app_id.png \
    usr/share/icons/hicolor/64x64/apps/$app_id.png usr/share/icons/hicolor/128x128/apps/$app_id.png \
    usr/share/metainfo/$app_id.metainfo.xml; do
    expect_eq "$([[ -s "$root/$file" ]] && echo there)" there "/$file"
done

# The installed program on an X server of ours, reached through its socket.
start_desktop
bind /tmp/.X11-unix /tmp/.X11-unix
run_installed() {
    chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" \
        /usr/bin/ziffernreigen
}
PROGRAM=run_installed
start_program
echo "ok: the installed program opened its window"
press_keys alt+c
wait_for_exit
expect_eq "$EXIT_STATUS" 0 "Alt+C ends the installed program with status 0"

in_root dpkg-query -L ziffernreigen >"$E2E_WORK/files"
in_root apt-get purge -y -q ziffernreigen >"$E2E_WORK/purge.log" 2>&1 || fail "apt purge"
left=()
while IFS= read -r file; do
    [[ -e "$root$file" && ! -d "$root$file" ]] && left+=("$file")
done <"$E2E_WORK/files"
expect_eq "${left[*]}" "" "apt purge leaves none of the package's files"
finish
