# What the scripts share. Source it; it changes to the root of the repository.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

readonly build_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest)
readonly wine_packages=(wine wine64)

# Installs those of the given Debian packages that are missing.
install_packages() {
    local missing=() package as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

configure() {
    cmake --preset "$1" --log-level=WARNING --no-warn-unused-cli >/dev/null
}

# build <preset> [<target>...]
build() {
    local preset=$1
    shift
    configure "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}

# Runs a command, and all that it starts, without address randomisation where the system allows that. Under newer
# kernels the sanitizers of GCC 12 cannot cope with it, and about one Wine process in 8,000 dies as it starts, because
# its heap has landed where Windows keeps its shared user data.
at_fixed_addresses() {
    if setarch -R true 2>/dev/null; then
        setarch -R "$@"
    else
        "$@"
    fi
}

# Starts a Wine of the project's own, with no display, and stops it when the script ends.
start_wine() {
    export WINEPREFIX=$PWD/build/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winedbg.exe='
    unset DISPLAY WAYLAND_DISPLAY
    mkdir -p "$WINEPREFIX"
    trap 'wineserver -k && wineserver -w || true' EXIT
    # Wine's services would hold on to our output and keep whoever reads it waiting.
    wineserver -p </dev/null &>/dev/null || true
    at_fixed_addresses wineboot </dev/null &>/dev/null
}

# run_under_wine <program> [<argument>...]: installs what it needs, builds it and runs it.
run_under_wine() {
    install_packages "${build_packages[@]}" "${wine_packages[@]}"
    build windows "$1"
    start_wine
    at_fixed_addresses wine "build/windows/bin/$1.exe" "${@:2}"
}
