#!/bin/bash
# The package on brand-new minimal Debian roots, Debian 12 and Debian 13 at once, as Debian and
# a person would meet it: in each, the binary package is built from the source package by an
# unprivileged user, with its tests, and both are linted with that release's own lintian; apt
# installs it; the program must be on PATH, its desktop entry and icons where the desktop
# looks, its window must open for a normal user on an X server and Alt+C end it with status 0;
# the package's autopkgtest must pass; and apt purge must leave none of its files behind. Each
# root's lines carry its release's name. Needs root and a reachable Debian mirror; says why
# and passes when the machine allows neither.
# Usage: fresh-install.sh PACKAGE_DIR [RELEASE...] (holding the .dsc and its tarballs; the
# releases by code name, bookworm and trixie unless named)
packages=$(realpath "$1")
shift
mirror=http://deb.debian.org/debian
user=tester

skip() {
    echo "skipped: the fresh-root test $*"
    exit 0
}

[[ $(id -u) -eq 0 ]] || skip "needs root, for debootstrap, chroot and its mounts"
command -v debootstrap >/dev/null || skip "needs debootstrap, which is not installed"
dsc=$(ls "$packages"/*.dsc 2>/dev/null | head -n1)
[[ -n "$dsc" ]] || { echo "no source package in $packages"; exit 1; }

# Each release's root in a process of its own, all at once; the lines of each carry its name,
# and the test fails when one of them fails.
if [[ -z "${FRESH_ROOT_RELEASE:-}" ]]; then
    releases=("$@")
    ((${#releases[@]} > 0)) || releases=(bookworm trixie)
    pids=()
    for release in "${releases[@]}"; do
        # pipefail, so that the root's status, not the line prefixer's, is the pipe's.
        (set -o pipefail
            FRESH_ROOT_RELEASE=$release bash "$0" "$packages" 2>&1 | sed -u "s/^/[$release] /") &
        pids+=($!)
    done
    status=0
    for i in "${!releases[@]}"; do
        wait "${pids[i]}" || { echo "FAILED: the fresh ${releases[i]} root"; status=1; }
    done
    exit "$status"
fi
release=$FRESH_ROOT_RELEASE
E2E_DIR=$(cd "$(dirname "$0")/../e2e" && pwd)
source "$E2E_DIR/desktop.sh"

# Shows the end of a step's log and ends the test.
step_failed() {
    tail -n 30 "$E2E_WORK/$2"
    fail "$1"
    finish
}

# The root is made once and kept, with the packages apt fetched (each release's apart, so
# that the roots' apt runs do not wait for each other's lock), for later runs.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/ziffernreigen
tarball=$cache/$release-minbase.tar
archives=$cache/archives-$release
mkdir -p "$archives/partial"
if [[ ! -s "$tarball" ]]; then
    echo "making a minimal $release root once, in $tarball"
    debootstrap --variant=minbase "$release" "$E2E_WORK/new" "$mirror" >"$E2E_WORK/debootstrap.log" 2>&1 ||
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
bind "$archives" /var/cache/apt/archives
cp /etc/resolv.conf "$root/etc/resolv.conf"
in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
# A command as the unprivileged user, in their home.
as_user() {
    chroot "$root" runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="/home/$user" \
        LANG=C.UTF-8 DISPLAY="${DISPLAY:-}" sh -c "cd && $1"
}
# A fresh install knows its mirror's package lists.
in_root apt-get update -q >"$E2E_WORK/update.log" 2>&1 ||
    { tail -n 5 "$E2E_WORK/update.log"; skip "cannot reach the Debian mirror $mirror"; }
in_root useradd --create-home "$user"

# The binary package, built from the source package with its tests, as Debian's build
# daemons build it: only the build dependencies installed, and no root for the build.
mkdir -p "$root/home/$user/source"
cp "$dsc" "$packages"/*.tar.* "$root/home/$user/source/"
in_root chown -R "$user:" "/home/$user/source"
dsc_name=$(basename "$dsc")
in_root sh -c "apt-get install -y -q --no-install-recommends build-essential dpkg-dev &&
    apt-get build-dep -y -q /home/$user/source/$dsc_name" >"$E2E_WORK/build-deps.log" 2>&1 ||
    step_failed "installing the build dependencies" build-deps.log
if as_user "cd source && dpkg-source -x $dsc_name tree && cd tree &&
    dpkg-buildpackage -b -us -uc -j$(nproc)" >"$E2E_WORK/build.log" 2>&1; then
    echo "ok: $user built the binary package from $dsc_name: $(grep -o '[0-9]*% tests passed.*' "$E2E_WORK/build.log")"
else
    step_failed "building the binary package from $dsc_name" build.log
fi
deb=$(cd "$root/home/$user/source" && ls ziffernreigen_*.deb)

# Both packages, with the lintian of this release.
in_root apt-get install -y -q --no-install-recommends lintian >"$E2E_WORK/lintian-install.log" 2>&1 ||
    step_failed "installing lintian" lintian-install.log
if as_user "cd source && tree/tools/lint-package ziffernreigen_*.changes $dsc_name" >"$E2E_WORK/lintian.log" 2>&1; then
    echo "ok: lintian $(in_root dpkg-query -W -f='${Version}' lintian) finds no error or warning in $dsc_name and the binary packages"
else
    step_failed "lintian on the packages built here" lintian.log
fi

if in_root sh -c "cd /home/$user/source && apt-get install -y -q ./$deb" >"$E2E_WORK/install.log" 2>&1; then
    echo "ok: apt install ./$deb"
else
    step_failed "apt install ./$deb" install.log
fi
expect_eq "$(in_root sh -c 'command -v ziffernreigen')" /usr/bin/ziffernreigen "on PATH"
app_id=de.ziffernreigen.Ziffernreigen
for file in usr/share/applications/$app_id.desktop usr/share/icons/hicolor/32x32/apps/$app_id.png \
    usr/share/icons/hicolor/64x64/apps/$app_id.png usr/share/icons/hicolor/128x128/apps/$app_id.png \
    usr/share/metainfo/$app_id.metainfo.xml; do
    expect_eq "$([[ -s "$root/$file" ]] && echo there)" there "/$file"
done

# The package's own autopkgtest, on the null backend inside this root, as the normal user;
# before the X server below, whose socket it would see.
in_root apt-get install -y -q --no-install-recommends autopkgtest >"$E2E_WORK/autopkgtest-install.log" 2>&1 ||
    step_failed "installing autopkgtest" autopkgtest-install.log
in_root autopkgtest --user="$user" "/home/$user/source/$deb" "/home/$user/source/tree" -- null \
    >"$E2E_WORK/autopkgtest.log" 2>&1
status=$?
grep -E '^(window|autopkgtest) ' "$E2E_WORK/autopkgtest.log" | tail -n 5
if ((status != 0)); then
    tail -n 40 "$E2E_WORK/autopkgtest.log"
fi
expect_eq "$status" 0 "the autopkgtest passes in the fresh root"

# The installed program, for the normal user, on an X server of ours reached through its
# socket.
start_desktop
bind /tmp/.X11-unix /tmp/.X11-unix
run_installed() {
    as_user /usr/bin/ziffernreigen
}
PROGRAM=run_installed
start_program
echo "ok: the installed program opened its window for $user"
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
echo "the fresh $release root took $SECONDS s"
finish
