# What ./run and ./test do before they build. They source this file with $root set to the project's folder.

wanted_packages() {
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$root/packages.txt" | sort
}

missing_packages() {
    dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' |
        sed -n 's/^installed //p' | sort -u | comm -13 - <(wanted_packages)
}

# Other systems name their packages differently, so there the list is only shown, until a build has been configured.
list_packages() {
    [[ -f $root/build/build.ninja ]] && return
    echo "This is not Debian 12, so nothing is installed. Skarvel needs your system's equivalents of:"
    wanted_packages | xargs | fold -s -w 100
}

install_packages() {
    if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
        list_packages
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0

    if ((EUID == 0)); then
        echo "Installing: ${missing[*]}"
    elif command -v sudo >/dev/null; then
        echo "Installing through sudo, which may ask for your password: ${missing[*]}"
        as_root=(sudo)
    else
        echo "Please run this as root first: apt-get install ${missing[*]}" >&2
        return 1
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures a preset. SKARVEL_WERROR=ON in the environment makes warnings errors.
configure() {
    cmake -S "$root" --preset "$1" --log-level=WARNING ${SKARVEL_WERROR:+"-DSKARVEL_WERROR=$SKARVEL_WERROR"}
}

# Builds a preset and runs its tests. Further arguments go to ctest.
build_and_test() (
    cd "$root"
    configure "$1"
    cmake --build --preset "$1"
    ctest --preset "$1" --parallel "$(nproc)" --no-tests=error "${@:2}"
)
