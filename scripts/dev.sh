#!/usr/bin/env bash
# Sets up a Debian 12 machine for Talvoro and then runs the program or every test.
#   scripts/dev.sh run    build the program folder and start the program with its sample guides
#   scripts/dev.sh test   build with warnings as errors and run every test suite, then the core
#                         tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# Both install whatever Debian packages are missing first and are safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
    cmake ninja-build g++ pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webengine-dev-tools qt6-webchannel-dev
    qt6-translations-l10n libqt6webenginecore6-bin libgl-dev
    gcab libgcab-dev
    libreoffice-dev libreoffice-calc
    googletest libgtest-dev libbenchmark-dev
    xvfb xauth
)

install_missing_packages() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Instalando paquetes: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
}

configure_and_build() { # build-dir, extra cmake arguments...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" -j "$(nproc)"
}

case "${1:-}" in
run)
    install_missing_packages
    configure_and_build build
    exec build/Talvoro/Talvoro
    ;;
test)
    install_missing_packages
    configure_and_build build-ci -DTALVORO_WERROR=ON
    (cd build-ci && xvfb-run -a -s '-screen 0 1600x1000x24' ctest --output-on-failure)
    configure_and_build build-asan -DTALVORO_CORE_ONLY=ON -DTALVORO_SANITIZE=ON
    (cd build-asan && ctest --output-on-failure)
    ;;
*)
    echo "uso: $0 run|test" >&2
    exit 2
    ;;
esac
