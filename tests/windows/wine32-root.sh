#!/bin/bash
# Runs a command inside a Debian root of the given release that has 32-bit Wine, for the 32-bit
# Windows program's tests: 32-bit Wine needs the i386 architecture in dpkg, which the build
# machine's own Debian is not to be given. The root is made once, from the release's minimal
# root, and kept in the user's cache with what its apt fetched; the folders named after the
# command stay at the same place inside it, so that paths in the build keep their meaning.
# Usage: wine32-root.sh RELEASE FOLDER... -- COMMAND [ARGUMENT...]
# Status: the command's; 77 with one line on stdout, saying why, when the machine cannot make
# the root (no root rights, no mirror, no 32-bit Wine that installs in the release).
set -uo pipefail
release=$1
shift
folders=()
while (($# > 0)) && [[ $1 != -- ]]; do
    folders+=("$(realpath "$1")")
    shift
done
shift
mirror=http://deb.debian.org/debian
cache=${XDG_CACHE_HOME:-$HOME/.cache}/ziffernreigen
root=${ZIFFERNREIGEN_WINE32_ROOT:-$cache/wine32-root-$release}
packages=(wine wine32 wine64 cmake xvfb xauth openbox xdotool xclip x11-utils imagemagick procps nsis
    binutils-mingw-w64-x86-64
    binutils-mingw-w64-i686)

skip() {
    echo "skipped: the 32-bit Windows tests and the installers $*"
    exit 77
}
[[ $(id -u) -eq 0 ]] || skip "need root, for the root's chroot and its mounts"

mounts=()
unmount_all() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; --i)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}"
    done
    mounts=()
}
trap unmount_all EXIT
mount_into() {
    mkdir -p "$root$2"
    mount "${@:3}" "$1" "$root$2" && mounts+=("$root$2")
}
mount_system() {
    mount_into proc /proc -t proc
    mount_into /sys /sys --rbind
    mount --make-rslave "$root/sys"
    mount_into /dev /dev --bind
    mount_into /dev/pts /dev/pts --bind
    mount_into /dev/shm /dev/shm --bind
}
in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}

# The root is complete once it has every package of the list; a root of an earlier list gets
# what the list has added.
if [[ "$(cat "$root/.complete" 2>/dev/null)" != "${packages[*]}" ]]; then
    if [[ ! -f $root/.complete ]]; then
        echo "making a $release root with 32-bit Wine once, in $root"
        rm -rf "$root"
        mkdir -p "$root"
        tarball=$cache/$release-minbase.tar
        if [[ -s $tarball ]]; then
            tar -C "$root" -xf "$tarball"
        else
            command -v debootstrap >/dev/null || skip "need debootstrap to make the root"
            debootstrap --variant=minbase "$release" "$root" "$mirror" >"$root.log" 2>&1 ||
                skip "cannot reach the Debian mirror $mirror"
        fi
    fi
    mkdir -p "$cache/archives-$release/partial"
    mount_system
    mount_into "$cache/archives-$release" /var/cache/apt/archives --bind
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # The root trusts the archive as the machine's own apt does: a machine whose mirror keeps
    # an index past its valid-until date (a frozen copy of unstable, whose index is valid for
    # days only) has told its apt not to check that date, and the root's apt is told the same.
    check_valid_until=true
    if command -v apt-config >/dev/null; then
        eval "$(apt-config shell check_valid_until Acquire::Check-Valid-Until)"
    fi
    if [[ $check_valid_until == false ]]; then
        echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99ziffernreigen-valid-until"
    fi
    in_root dpkg --add-architecture i386
    { in_root apt-get update -q && in_root apt-get install -y -q --no-install-recommends "${packages[@]}"; } \
        >"$root.log" 2>&1 ||
        skip "cannot install 32-bit Wine in the $release root: $(sed -n '/^E: /{s/^E: //;s/:$//;p;q}' "$root.log") (see $root.log)"
    unmount_all
    echo "${packages[*]}" >"$root/.complete"
fi

mount_system
for folder in "${folders[@]}"; do
    mount_into "$folder" "$folder" --bind
done
chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    CI="${CI:-}" "$@"
