#!/bin/bash
# What is shipped, and the installer under Wine. The zip holds the program with exactly the
# libraries it loads: each library it ships is loaded by the program or by another library or
# plugin it ships, and each library that one of them loads is shipped or is part of Windows.
# The installer, run silently, puts the same files into the programs' folder, a Start-menu
# entry and an entry in the list of installed programs, and the installed program answers;
# its uninstaller, run silently, leaves nothing of them behind.
# Usage: installer.sh x86_64|i686 BUILD_DIR VERSION STYLE_PLUGIN
set -uo pipefail
arch=$1
build=$2
version=$3
style_plugin=$4
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
failures=0
export WINEPREFIX=$work/wine WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
unset DISPLAY WAYLAND_DISPLAY
# Without a display, Wine from version 10 on tries Wayland, whose library says on stderr that
# there is no runtime folder where the user has none (as under CI): a folder of the test's
# own, with no compositor in it, leaves the program's answer alone.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
cleanup() {
    wineserver -k 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}
expect_eq() {
    if [[ "$1" == "$2" ]]; then
        echo "ok: $3"
    else
        fail "$3: expected [$2], got [$1]"
    fi
}

bits=64
# The 32-bit program in a prefix of 32-bit Windows alone, where it is the system's own width.
[[ $arch == i686 ]] && bits=32 && export WINEARCH=win32
name=ziffernreigen-$version-win$bits
"$source_dir/tools/windows-package" "$arch" "$build" "$work/out" >"$work/package.log" 2>&1 ||
    { cat "$work/package.log"; echo "FAILED: the package could not be made"; exit 1; }

# The zip, unpacked.
mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$work/out/$name.zip") ||
    { echo "FAILED: the zip cannot be unpacked"; exit 1; }
shipped=$work/zip/$name
gcc_support=libgcc_s_seh-1.dll
[[ $bits == 32 ]] && gcc_support=libgcc_s_dw2-1.dll
expect_eq "$(cd "$shipped" && find . -name '*.exe' -o -name '*.dll' | LC_ALL=C sort | tr '\n' ' ')" \
    "$(printf '%s\n' ./Qt6Core.dll ./Qt6Gui.dll ./Qt6Widgets.dll "./$gcc_support" ./libstdc++-6.dll \
        ./libwinpthread-1.dll ./plugins/platforms/qwindows.dll \
        "./plugins/styles/$style_plugin" ./ziffernreigen.exe | LC_ALL=C sort | tr '\n' ' ')" \
    "the zip holds the program, Qt's three libraries, two plugins and the runtime"
for file in fonts/LiberationSans-Regular.ttf translations/qtbase_de.qm qt.conf \
    licenses/Ziffernreigen.txt licenses/Qt/LGPL-3.0-only.txt licenses/Qt/GPL-3.0-only.txt \
    licenses/Qt/Qt-source.txt licenses/GCC-runtime.txt licenses/MinGW-w64-runtime.txt \
    licenses/Liberation-fonts.txt; do
    [[ -s $shipped/$file ]] || fail "the zip lacks $file"
done

# The libraries each shipped program and library loads, by their names in lower case.
objdump=$arch-w64-mingw32-objdump
imports() {
    "$objdump" -p "$1" | sed -n 's/^\tDLL Name: //p' | tr 'A-Z' 'a-z'
}
wineboot --init >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; echo "FAILED: no Wine prefix"; exit 1; }
if [[ $bits == 64 ]]; then
    system=$WINEPREFIX/drive_c/windows/system32
else
    # A 32-bit program's system folder; in a prefix of 32-bit Wine alone it is system32.
    system=$WINEPREFIX/drive_c/windows/syswow64
    [[ -d $system ]] || system=$WINEPREFIX/drive_c/windows/system32
fi
shipped_libraries=$(cd "$shipped" && find . -maxdepth 1 -name '*.dll' -printf '%f\n' | tr 'A-Z' 'a-z' | sort)
loaded=""
while IFS= read -r binary; do
    while IFS= read -r library; do
        loaded+="$library"$'\n'
        if ! grep -qx "$library" <<<"$shipped_libraries" &&
            [[ ! -e $system/$library && $library != api-ms-win-* ]]; then
            fail "$(basename "$binary") loads $library, which is neither shipped nor part of Windows"
        fi
    done < <(imports "$binary")
done < <(find "$shipped" -name '*.exe' -o -name '*.dll')
while IFS= read -r library; do
    grep -qx "$library" <<<"$loaded" || fail "$library is shipped, but nothing loads it"
done <<<"$shipped_libraries"
echo "ok: the shipped libraries are the ones loaded"

# The installer, silently.
status=0
wine "$work/out/$name-setup.exe" /S >"$work/setup.log" 2>&1 || status=$?
wineserver -w
expect_eq "$status" 0 "the silent install ends with status 0"
if [[ $bits == 64 ]]; then
    installed=$WINEPREFIX/drive_c/Program\ Files/Ziffernreigen
else
    installed=$WINEPREFIX/drive_c/Program\ Files\ \(x86\)/Ziffernreigen
    [[ -d $installed ]] || installed=$WINEPREFIX/drive_c/Program\ Files/Ziffernreigen
fi
expect_eq "$(cd "$installed" 2>/dev/null && find . -type f ! -name uninstall.exe | LC_ALL=C sort | md5sum)" \
    "$(cd "$shipped" && find . -type f | LC_ALL=C sort | md5sum)" \
    "the installed files are the shipped ones"
[[ -f $installed/uninstall.exe ]] || fail "no uninstaller was installed"
for file in $(cd "$shipped" && find . -type f); do
    cmp -s "$shipped/$file" "$installed/$file" || fail "the installed $file differs from the shipped one"
done
shortcut=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Ziffernreigen.lnk
[[ -f $shortcut ]] && echo "ok: the Start menu has an entry" || fail "the Start menu has no entry"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ziffernreigen'
# The entry sits in the registry's view of the program's own width, where Windows lists it.
view=/reg:$bits
entry() {
    wine reg query "$key" /v "$1" "$view" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
expect_eq "$(entry DisplayName) $(entry DisplayVersion)" "Ziffernreigen $version" \
    "the installed programs list the program with its version"
expect_eq "$(entry UninstallString)" "\"$(winepath -w "$installed" 2>/dev/null | tr -d '\r')\\uninstall.exe\"" \
    "the entry names the uninstaller"
status=0
wine "$installed/ziffernreigen.exe" --version >"$work/version" 2>&1 </dev/null || status=$?
expect_eq "$status $(tr -d '\r' <"$work/version")" "0 ziffernreigen $version" "the installed program answers"

# The uninstaller, silently: it copies itself away and goes on from there, so its end is
# that of every program in the prefix.
status=0
wine "$installed/uninstall.exe" /S >"$work/uninstall.log" 2>&1 || status=$?
wineserver -w
expect_eq "$status" 0 "the silent uninstall ends with status 0"
[[ -e $installed ]] && fail "the uninstall left $(cd "$installed" && find . | tr '\n' ' ')" ||
    echo "ok: the program's folder is gone"
[[ -e $shortcut ]] && fail "the uninstall left the Start-menu entry" || echo "ok: the Start-menu entry is gone"
if wine reg query "$key" "$view" >/dev/null 2>&1; then
    fail "the uninstall left the entry among the installed programs"
else
    echo "ok: the entry among the installed programs is gone"
fi

if ((failures > 0)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
