# Sourced by the other scripts: which Debian packages each job needs, and how to get the missing ones.
# shellcheck shell=bash

# install_missing PACKAGE...: touches the package manager only when something is missing.
install_missing() {
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed" ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

install_for_preset() {
    local packages=(cmake ninja-build)
    case $1 in
        release) packages+=(g++ zlib1g-dev libgtest-dev libbenchmark-dev) ;;
        sanitize) packages+=(g++ zlib1g-dev libgtest-dev) ;;
        windows) packages+=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest wine wine64) ;;
        fuzz) packages+=(g++ zlib1g-dev clang libclang-rt-dev) ;;
        *) echo "Unknown preset '$1': use release, sanitize, windows or fuzz." >&2; return 2 ;;
    esac
    install_missing "${packages[@]}"
}
