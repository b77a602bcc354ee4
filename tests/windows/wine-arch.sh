# Sourced by the Windows tests that make a Wine prefix, choose where the 32-bit program runs,
# or wait for the programs of a prefix, and by the test command, which makes that root early.
# The 32-bit program runs in a prefix of 32-bit Windows alone, where it is the system's own
# width, when the machine's Wine makes one; a Wine built for WoW64 alone (Debian's from Wine 10
# in unstable) makes 64-bit prefixes only and runs 32-bit programs in them, as a 64-bit Windows
# does. Wine tells which it is only by refusing a 32-bit prefix, which it does before it looks
# for the prefix, so the question is asked of a prefix that cannot be made. A 64-bit Wine
# without its 32-bit half refuses the same way (Debian 13's wine64 without wine32), but runs
# no 32-bit program: WoW64 needs Wine's own 32-bit Windows libraries beside the 64-bit ones.

# Status 0 when the machine's Wine runs 32-bit programs through WoW64 in a 64-bit prefix.
wine_is_wow64() {
    local probe answer folder
    probe=$(mktemp -d)
    answer=$(WINEARCH=win32 WINEPREFIX=$probe/absent/prefix WINEDEBUG=-all wine cmd /c exit 2>&1 </dev/null)
    rm -rf "$probe"
    [[ $answer == *"not supported in wow64 mode"* ]] || return 1
    for folder in /usr/lib/x86_64-linux-gnu/wine /usr/lib/wine /usr/lib64/wine; do
        [[ -f $folder/i386-windows/ntdll.dll ]] && return 0
    done
    return 1
}

# The machine's Debian release, whose root with 32-bit Wine the 32-bit program's tests run in.
machine_release() {
    local release
    release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    # Testing and unstable both name the coming release there (and "codename/sid" in
    # debian_version); which of the two the machine follows, only apt's index of its archive
    # says.
    if [[ $(cat /etc/debian_version 2>/dev/null) == */sid ]]; then
        release=$(apt-get indextargets --format '$(CODENAME)' 'Identifier: Packages' |
            grep -v -- - | head -n 1)
    fi
    echo "${release:-sid}"
}

# Exports WINEARCH for a prefix of the given architecture (x86_64 or i686).
export_wine_arch() {
    if [[ $1 == i686 ]] && ! wine_is_wow64; then
        export WINEARCH=win32
    fi
}

# The machine's wineserver, which waits for and ends the programs of a prefix: on the PATH
# where the release's Wine puts it there, and otherwise (unstable's, from Wine 10 on) in
# Wine's own folder.
if ! command -v wineserver >/dev/null; then
    wineserver() {
        local server
        for server in /usr/lib/wine/wineserver /usr/lib/x86_64-linux-gnu/wine/wineserver; do
            [[ -x $server ]] && { "$server" "$@"; return; }
        done
        echo "wineserver is missing" >&2
        return 127
    }
fi
