#!/bin/bash
# Stages an install and checks the desktop entry, the AppStream metainfo and the icons.
# Usage: validate-install.sh BUILD_DIR APP_ID VERSION RELEASE_DATE
set -euo pipefail
build_dir=$1
app_id=$2
version=$3
release_date=$4
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr >/dev/null

for file in bin/ziffernreigen share/applications/$app_id.desktop \
    share/metainfo/$app_id.metainfo.xml share/icons/hicolor/32x32/apps/$app_id.png \
    share/icons/hicolor/64x64/apps/$app_id.png share/icons/hicolor/128x128/apps/$app_id.png \
    share/man/man1/ziffernreigen.1 share/man/de/man1/ziffernreigen.1; do
    if [[ ! -s "$stage/usr/$file" ]]; then
        echo "missing from the install: $file"
        exit 1
    fi
done

# desktop-file-validate reports hints with exit status 0, so any output is a failure.
report=$(desktop-file-validate "$stage/usr/share/applications/$app_id.desktop" 2>&1) || true
if [[ -n "$report" ]]; then
    echo "desktop-file-validate: $report"
    exit 1
fi
grep -qx "Name=Ziffernreigen" "$stage/usr/share/applications/$app_id.desktop"
grep -qx "Terminal=false" "$stage/usr/share/applications/$app_id.desktop"

# Each manual as man shows it, the English and the German one: groff has nothing to warn
# about, the page names the buttons as the window does, in its own language's sections, and
# its last line names the program's version and release date. The lines are joined, so that
# where man breaks them does not matter.
check_manual() {
    local page=$1 sections=$2 manual_lines manual caption section footer
    manual_lines=$(MANWIDTH=200 LC_ALL=C.UTF-8 man --warnings -l "$stage/usr/share/man/$page" 2>&1)
    if grep -q "warning" <<<"$manual_lines"; then
        echo "man warns about $page: $manual_lines"
        exit 1
    fi
    manual=$(tr -s ' \n' '  ' <<<"$manual_lines")
    for caption in "Ziffernreigen berechen!" "Wiederholen (Alt+W)" "Schließen (Alt+C)"; do
        if [[ "$manual" != *"$caption"* ]]; then
            echo "the manual $page does not say: $caption"
            exit 1
        fi
    done
    for section in $sections; do
        if ! grep -qx "$section" <<<"$manual_lines"; then
            echo "the manual $page has no section $section"
            exit 1
        fi
    done
    footer=$(grep -v '^[[:space:]]*$' <<<"$manual_lines" | tail -n 1)
    if [[ "$footer" != *"Ziffernreigen $version"* || "$footer" != *"$release_date"* ]]; then
        echo "the manual $page's footer does not name Ziffernreigen $version of $release_date: $footer"
        exit 1
    fi
}
check_manual man1/ziffernreigen.1 "NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT"
check_manual de/man1/ziffernreigen.1 "BEZEICHNUNG ÜBERSICHT BESCHREIBUNG OPTIONEN UMGEBUNG"

# Every paragraph of the AppStream description in English has its German one.
metainfo=$stage/usr/share/metainfo/$app_id.metainfo.xml
english=$(grep -c '<p>' "$metainfo")
german=$(grep -c '<p xml:lang="de">' "$metainfo")
if [[ $english -eq 0 || $english -ne $german ]]; then
    echo "the AppStream description has $english English paragraphs and $german German ones"
    exit 1
fi

# Any error or warning of the validator fails, but the missing homepage (see the tool).
"$(dirname "$0")/../../tools/appstream-validate" "$stage/usr/share/metainfo/$app_id.metainfo.xml" --pedantic

for size in 32 64 128; do
    actual=$(identify -format %wx%h "$stage/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
    if [[ "$actual" != "${size}x$size" ]]; then
        echo "the ${size}x$size icon is $actual"
        exit 1
    fi
done
echo "install validates"
