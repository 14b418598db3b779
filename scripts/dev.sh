#!/usr/bin/env bash
# Sets up a Debian 12 machine for Talvoro and then runs the program or every test.
#   scripts/dev.sh run    build the program folder alone (no test) and start the program with its
#                         sample guides
#   scripts/dev.sh test   check that every source file is formatted, build with warnings as errors
#                         and run every test case, then the core tests again under
#                         AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzzing
#                         harness over its fixed findings and for a few seconds, then build the
#                         Debian packages and check them
#   scripts/dev.sh fuzz [seconds]   fuzz each harness for that long (60 seconds unless told)
#   scripts/dev.sh package   build the Debian packages build/package/talvoro_<version>_<arch>.deb
#                            and talvoro-calc_<version>_<arch>.deb (the Calc backend)
#   scripts/dev.sh bench  build and run the benchmarks (arguments go to both benchmark programs,
#                         the second of them on a virtual display when there is none), then print
#                         each piece of work against its floor from the same run; fails naming
#                         each benchmark that did not run to the end
#   scripts/dev.sh orca-check   build the program folder and take one question with the Orca
#                               screen reader on, checking what it said (scripts/orca-check.sh)
# Each installs whatever Debian packages are missing first and is safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

# What building and running the program needs.
PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webengine-dev-tools qt6-webchannel-dev
    qt6-charts-dev
    qt6-translations-l10n libqt6webenginecore6-bin libgl-dev
    gcab libgcab-dev
    libreoffice-dev libreoffice-calc
    libmd4c-dev libmd4c-html0-dev
)
# What making the Debian package needs on top (dpkg-shlibdeps and file for its dependencies).
PACKAGE_PACKAGES=(dpkg-dev file)
# What the tests need on top, checking the package included.
TEST_PACKAGES=(
    clang-format
    googletest libgtest-dev libbenchmark-dev
    xvfb xauth
    "${PACKAGE_PACKAGES[@]}" lintian desktop-file-utils appstream
    clang-14 libclang-rt-14-dev
)
# What the screen-reader check needs on top: a virtual display with a window manager, the
# accessibility bus, Orca with a silent speech module, and a way to press keys.
ORCA_CHECK_PACKAGES=(
    xvfb xauth openbox dbus-daemon at-spi2-core orca speech-dispatcher python3-pyatspi xdotool
)

install_missing_packages() { # packages...
    local missing=()
    for package in "$@"; do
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

# Fails, naming them, when source files differ from what the project's .clang-format makes of
# them.
check_formatting() {
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

build_package() { # build-dir; prints the packages' paths, talvoro first
    rm -f "$1"/package/*.deb
    (cd "$1" && cpack >&2)
    ls "$1"/package/talvoro_*.deb
    ls "$1"/package/talvoro-calc_*.deb 2>/dev/null || true
}

# Builds the core and its libFuzzer harnesses with clang and runs each over its fixed findings,
# then for that many seconds.
run_fuzzers() { # seconds
    CC=clang-14 CXX=clang++-14 configure_and_build build-fuzz -DTALVORO_FUZZ=ON \
        -DTALVORO_WERROR=ON -DTALVORO_FUZZ_SECONDS="$1"
    (cd build-fuzz && ctest --output-on-failure)
}

# Runs the command as it is.
directly() {
    "$@"
}

# Runs the command on the display there is, or on a virtual one when there is none.
on_a_display() {
    if [ -n "${DISPLAY:-}" ]; then
        "$@"
    else
        xvfb-run -a -s '-screen 0 1600x1000x24' "$@"
    fi
}

# Runs the benchmark program through the launcher (directly or on_a_display) and fails, naming
# them, when any benchmark it lists for these arguments has no figure of its own in the run's
# results: it stopped with an error, or the program ended before it (a crash or an abort) and no
# earlier table can stand in for it.
run_benchmarks() { # launcher, program, arguments...
    local launcher=$1 program=$2
    shift 2
    local listed results status=0
    listed=$("$launcher" "$program" --benchmark_list_tests=true "$@")
    results=$(mktemp)
    "$launcher" "$program" "$@" --benchmark_out="$results" --benchmark_out_format=csv || status=$?
    local unfinished=()
    while IFS= read -r name; do
        # A finished run's line gives its iterations right after the quoted name.
        if [ -n "$name" ] && ! awk -F, -v name="\"$name\"" \
            '$1 == name && $2 ~ /^[0-9]+$/ { found = 1 } END { exit !found }' "$results"; then
            unfinished+=("$name")
        fi
    done <<<"$listed"
    rm -f "$results"
    if [ ${#unfinished[@]} -gt 0 ]; then
        printf 'Benchmarks sin terminar: %s\n' "${unfinished[*]}" >&2
        return 1
    fi
    return "$status"
}

case "${1:-}" in
run)
    install_missing_packages "${PACKAGES[@]}"
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
    cmake --build build -j "$(nproc)" --target Talvoro
    exec build/Talvoro/Talvoro
    ;;
test)
    install_missing_packages "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    check_formatting
    configure_and_build build-ci -DTALVORO_WERROR=ON -DBUILD_TESTING=ON
    (cd build-ci && xvfb-run -a -s '-screen 0 1600x1000x24' ctest --output-on-failure)
    configure_and_build build-asan -DTALVORO_CORE_ONLY=ON -DTALVORO_SANITIZE=ON -DBUILD_TESTING=ON
    (cd build-asan && ctest --output-on-failure)
    run_fuzzers 3
    mapfile -t packages < <(build_package build-ci)
    scripts/check-package.sh "${packages[@]}"
    ;;
fuzz)
    install_missing_packages "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    run_fuzzers "${2:-60}"
    ;;
package)
    install_missing_packages "${PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
    configure_and_build build -DBUILD_TESTING=OFF
    build_package build
    ;;
bench)
    shift
    install_missing_packages "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    configure_and_build build-bench -DBUILD_TESTING=OFF
    status=0
    run_benchmarks directly build-bench/benchmarks/talvoro_benchmarks "$@" || status=$?
    # The step between questions in real HTML views, against the bare engine: on a display.
    run_benchmarks on_a_display build-bench/benchmarks/talvoro_view_benchmarks "$@" || status=$?
    exit "$status"
    ;;
orca-check)
    install_missing_packages "${PACKAGES[@]}" "${ORCA_CHECK_PACKAGES[@]}"
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
    cmake --build build -j "$(nproc)" --target Talvoro
    exec scripts/orca-check.sh build/Talvoro
    ;;
*)
    echo "uso: $0 run|test|fuzz [segundos]|package|bench|orca-check" >&2
    exit 2
    ;;
esac
