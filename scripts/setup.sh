# Shared by ./play and ./check: the system packages and the build.

step() { printf '\n\033[1m== %s\033[0m\n' "$*"; }

fail() {
    printf '%s\n' "$*" >&2
    exit 1
}

# The packages of packages.txt that "play" or "check" needs.
wanted_packages() {
    local last='$'
    [ "$1" = play ] && last='/^\[check\]/'
    sed -n "1,${last}p" packages.txt | grep -vE '^(#|\[|$)'
}

install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. The build needs your system's equivalents of:"
        wanted_packages "$1" | xargs | fold -s -w 100
        return
    fi

    local package missing=() as_root=()
    for package in $(wanted_packages "$1"); do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "Please have these installed first: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    step "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    step "Building: $preset"
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "$folder" -j "${JOBS:-$(nproc)}" "$@"
}
