#!/bin/bash
# Runs the Windows builds' tests under Wine: the 64-bit program's in-process suite and its end
# to end checks on the build machine's own 64-bit Wine; the 32-bit program's whole suite, and
# both installers (NSIS makes 32-bit installers), in a Debian root of the build machine's
# release that has 32-bit Wine, with the folders the tests read at their own places in it.
# Usage: run.sh BUILD_X86_64 BUILD_I686
set -uo pipefail
cd "$(dirname "$0")/../.."
build64=$(realpath "$1")
build32=$(realpath "$2")
jobs=${ZIFFERNREIGEN_JOBS:-$(nproc)}
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[[ -n $release ]] || release=sid
status=0

ctest --test-dir "$build64" --output-on-failure --parallel "$jobs" -E '^windows\.Installer$' || status=1

cache=${XDG_CACHE_HOME:-$HOME/.cache}/ziffernreigen/qt-windows
folders=("$PWD" "$cache")
for folder in /usr/lib/gcc/x86_64-w64-mingw32 /usr/lib/gcc/i686-w64-mingw32 /usr/x86_64-w64-mingw32 \
    /usr/i686-w64-mingw32 /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation \
    /usr/share/doc/gcc-mingw-w64-base /usr/share/doc/mingw-w64-common /usr/share/doc/fonts-liberation2; do
    # Of the two folders of the font, a release may have only one.
    [[ -d $folder ]] && folders+=("$folder")
done
root_status=0
bash tests/windows/wine32-root.sh "$release" "${folders[@]}" -- bash -c "
    status=0
    ctest --test-dir '$build64' --output-on-failure -R '^windows\.Installer\$' || status=1
    ctest --test-dir '$build32' --output-on-failure --parallel $jobs || status=1
    exit \$status" || root_status=$?
if ((root_status == 77)); then
    echo "skipped: the 32-bit Windows tests and the installers, without a root for 32-bit Wine"
elif ((root_status != 0)); then
    status=1
fi
exit "$status"
