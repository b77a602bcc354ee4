#!/bin/bash
# Runs the Windows builds' tests under Wine: the 64-bit program's in-process suite and its end
# to end checks on the build machine's own 64-bit Wine; the 32-bit program's whole suite, and
# both installers (NSIS makes 32-bit installers), on that Wine too where it runs 32-bit programs
# through WoW64, and otherwise in a Debian root of the build machine's release that has 32-bit
# Wine, with the folders the tests read at their own places in it.
# Usage: run.sh BUILD_X86_64 BUILD_I686
set -uo pipefail
cd "$(dirname "$0")/../.."
build64=$(realpath "$1")
build32=$(realpath "$2")
jobs=${ZIFFERNREIGEN_JOBS:-$(nproc)}
status=0

# Each build's Wine prefix is made before its tests are listed. The listing runs each test
# program under a timeout of its own, and the first program that runs makes the prefix, which
# on a busy machine can take longer than that (Wine 10 in WoW64 mode most of all).
make_prefix() {
    bash tests/windows/wine.sh "$1/wine-prefix" "$2" -- cmd /c exit </dev/null >/dev/null 2>&1
}

source tests/windows/wine-arch.sh
if wine_is_wow64; then
    make_prefix "$build64" x86_64
    make_prefix "$build32" i686
    ctest --test-dir "$build64" --output-on-failure --parallel "$jobs" || status=1
    ctest --test-dir "$build32" --output-on-failure --parallel "$jobs" || status=1
    exit "$status"
fi

make_prefix "$build64" x86_64
ctest --test-dir "$build64" --output-on-failure --parallel "$jobs" -E '^windows\.Installer$' || status=1

release=$(machine_release)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/ziffernreigen/qt-windows
folders=("$PWD" "$cache")
for folder in /usr/lib/gcc/x86_64-w64-mingw32 /usr/lib/gcc/i686-w64-mingw32 /usr/x86_64-w64-mingw32 \
    /usr/i686-w64-mingw32 /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation \
    /usr/share/doc/gcc-mingw-w64-base /usr/share/doc/mingw-w64-common /usr/share/doc/fonts-liberation2 \
    /usr/share/doc/fonts-liberation; do
    [[ -d $folder ]] && folders+=("$folder")
done
root_status=0
bash tests/windows/wine32-root.sh "$release" "${folders[@]}" -- bash -c "
    status=0
    bash '$PWD/tests/windows/wine.sh' '$build32/wine-prefix' i686 -- cmd /c exit </dev/null >/dev/null 2>&1
    ctest --test-dir '$build64' --output-on-failure -R '^windows\.Installer\$' || status=1
    ctest --test-dir '$build32' --output-on-failure --parallel $jobs || status=1
    exit \$status" || root_status=$?
# Status 77 is a skip, which wine32-root.sh has already given its one line for.
if ((root_status != 0 && root_status != 77)); then
    status=1
fi
exit "$status"
