# Shared by the scripts beside it. Leaves the caller's working folder alone.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

# install_packages [LIST]
install_packages() {
    local package missing=() sudo=()
    for package in $(grep -v '^#' "${1:-$root/scripts/packages.txt}"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    install_packages
    cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$root/build/$preset" -j "$jobs" --target "$@"
}

set_sanitizer_options() {
    # The address sanitizer's record of the thread storage of libraries opened at run time is
    # sometimes wrong on this C library (a block at 0x2881), and the leak check then dies reading
    # it. Such storage is not searched for pointers then; no test holds memory only there.
    export ASAN_OPTIONS=intercept_tls_get_addr=0
    export LSAN_OPTIONS="suppressions=$root/tests/support/leaks.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1
    # Qt and the font libraries are not instrumented, so their own locking is invisible.
    export TSAN_OPTIONS="ignore_noninstrumented_modules=1:halt_on_error=1:second_deadlock_stack=1"
}
