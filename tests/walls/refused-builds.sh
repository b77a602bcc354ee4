#!/bin/bash
# Build tests of the walls on a copy of the tree. Each row of the table, a line added to one
# file, must fail the build of one target with the expected message; the same target builds
# without the line, so that the line and nothing else is what the build refuses.
#
#   refused-builds.sh prepare <scratch> <source tree> <C++ compiler> <table>
#   refused-builds.sh check <scratch> <table> <kind>
#   refused-builds.sh remove <scratch>
#
# prepare copies the sources into the folder scratch and builds every target of the table
# once, so that each check then rebuilds one source. A row of the table is: kind, file,
# target, expected message (an extended regular expression), and the line added, separated by
# tabs; "\n" in the line starts a new line.
set -euo pipefail

mode=$1
scratch=$2

targets_of() {
    grep -v '^#' "$1" | cut -f3 | sort -u
}

case $mode in
prepare)
    source_dir=$3 compiler=$4 table=$5
    rm -rf "$scratch"
    mkdir -p "$scratch/src"
    # The sources alone, without build trees or version control.
    tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$scratch/src" -xf -
    # The checks compile and link nothing that moc would have to see, and without Qt's
    # generators a target builds without waiting for the libraries it links.
    cmake -S "$scratch/src" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_COMPILER="$compiler" -DZIFFERNREIGEN_TESTS=OFF \
        -DZIFFERNREIGEN_BENCHMARKS=OFF -DCMAKE_AUTOMOC=OFF -DCMAKE_AUTOUIC=OFF \
        >"$scratch/prepare.log" 2>&1 &&
        mapfile -t targets < <(targets_of "$table") &&
        cmake --build "$scratch/build" -j 4 --target "${targets[@]}" >>"$scratch/prepare.log" 2>&1 ||
        { cat "$scratch/prepare.log"; exit 1; }
    ;;
check)
    table=$3 kind=$4
    rows=0
    failures=0
    while IFS=$'\t' read -r row_kind file target expected line; do
        [[ $row_kind == "$kind" ]] || continue
        rows=$((rows + 1))
        if ! cmake --build "$scratch/build" --target "$target" >"$scratch/before.log" 2>&1; then
            echo "$file: the target $target does not build even without the line:"
            cat "$scratch/before.log"
            failures=$((failures + 1))
            continue
        fi
        cp "$scratch/src/$file" "$scratch/original"
        printf '%b\n' "$line" >>"$scratch/src/$file"
        if cmake --build "$scratch/build" --target "$target" >"$scratch/after.log" 2>&1; then
            echo "$file: the build of $target takes the line $line"
            failures=$((failures + 1))
        elif ! grep -Eq -- "$expected" "$scratch/after.log"; then
            echo "$file: the build of $target fails on the line $line, but without the message" \
                "$expected:"
            cat "$scratch/after.log"
            failures=$((failures + 1))
        else
            echo "$file: + $line -> $(grep -Eo -m1 -- "$expected" "$scratch/after.log")"
        fi
        cp "$scratch/original" "$scratch/src/$file"
    done < <(grep -v '^#' "$table")
    if ((rows == 0)); then
        echo "The table $table has no row of kind $kind."
        exit 1
    fi
    exit $((failures > 0))
    ;;
remove)
    rm -rf "$scratch"
    ;;
esac
