# shellcheck shell=bash
# What ./run and ./test share. Sourced from the project's root.

# Prints the packages of packages.txt; those below its [test] line only for "all".
listed_packages() {
    local last='/^\[test\]/,$d'
    [ "$1" = all ] && last='/^\[test\]/d'
    sed -e "$last" -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt
}

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(listed_packages "$1"); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    echo "Installing missing packages: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION]...
build() {
    local folder=$1 target=$2
    shift 2
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@" >/dev/null
    cmake --build "$folder" --target "$target" --parallel "${JOBS:-$(nproc)}"
}
