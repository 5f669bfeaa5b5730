# Sourced by ./run and ./check: the Debian packages they need, and how to get the missing ones.

GAME_PACKAGES=(
    g++ cmake ninja-build pkgconf ccache mold
    libsdl2-dev libsdl2-image-dev libgles-dev libegl1 libgl1-mesa-dri libfreetype-dev fonts-inter famfamfam-flag-png
    libopenal-dev libbullet-dev librecast-dev libglm-dev libfmt-dev nlohmann-json3-dev libcli11-dev
    libssl-dev zlib1g-dev libcurl4-openssl-dev ca-certificates libsqlite3-dev tzdata
)
CHECK_PACKAGES=(clang-format libgtest-dev libgmock-dev openssl xvfb xauth xdotool jq)
# Only tools/soak builds the fuzzers. Debian's clang 14 cannot read the standard library's ranges; 16 can.
FUZZ_PACKAGES=(clang-16 libclang-rt-16-dev)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Make sure that you have the equivalents of: $*"
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
