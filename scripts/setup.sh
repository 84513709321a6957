# shellcheck shell=bash
# What ./play and ./check share: installing the packages of packages.txt and building. To be sourced.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() {
    printf '%s\n' "$*" >&2
}

wanted_packages() {
    sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$root/packages.txt"
}

missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    wanted_packages | grep --invert-match --line-regexp --fixed-strings --regexp "$installed" || true
}

install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        # Elsewhere the packages have other names. CMake stops at the first one that is really missing.
        if [[ ! -f $root/build/build.ninja ]]; then
            say "This system has no apt. Lexivo needs its equivalents of these Debian packages:"
            wanted_packages | xargs | fold --spaces >&2
        fi
        return
    fi

    local missing
    mapfile -t missing < <(missing_packages)
    if ((${#missing[@]} == 0)); then return; fi

    say "Installing ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120)
    if ((EUID != 0)); then
        # Debian leaves sudo out when the installation was given a root password. Asking for the password once, here,
        # keeps a refusal from being repeated for the update and again for the installation.
        if ! command -v sudo >/dev/null || ! sudo --validate; then cannot_install "${missing[@]}"; fi
        apt=(sudo "${apt[@]}")
    fi
    # One unreachable source fails the update, though the others may have all that is needed.
    "${apt[@]}" update || true
    if ! "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"; then cannot_install "${missing[@]}"; fi
}

cannot_install() {
    say "Could not install the packages. As root, run: apt-get install $*"
    exit 1
}

# CMAKE_BUILD_PARALLEL_LEVEL if it is set. Otherwise one job a core, as far as there is a gigabyte of memory for each.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal:/ { print int($2 / 1000000) }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))}"
}

# build <preset> <its folder> <target>
build() {
    local preset=$1 folder=$root/$2 target=$3
    # A build folder names its own path throughout, so one that came along when the checkout was moved or copied is
    # of no use: it only stops CMake.
    local made_in
    made_in=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$folder/CMakeCache.txt" 2>/dev/null || true)
    if [[ -n $made_in && ! $made_in -ef $folder ]]; then
        say "$folder was made in $made_in. Building afresh."
        rm -rf "$folder"
    fi
    # Once it is configured, the build itself notices when that has to be done again.
    if [[ ! -f $folder/build.ninja ]]; then cmake -S "$root" --preset "$preset"; fi
    cmake --build "$folder" --target "$target" --parallel "$(job_count)"
}
