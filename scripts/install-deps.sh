#!/usr/bin/env bash
# Installs what Pulvik needs on Debian 12, by purpose:
#   scripts/install-deps.sh run      building and running the program
#   scripts/install-deps.sh package  making the .deb (scripts/package.sh)
#   scripts/install-deps.sh test     everything the test command uses
#   scripts/install-deps.sh bench    the peers scripts/bench-window.sh runs
# Several purposes may be named at once; "test" takes the other two along.
set -euo pipefail

run_packages=(
    cmake ninja-build g++ qt6-base-dev
    # the display probe asks the X server through libxcb
    libxcb1-dev
    # the faces the layout was drawn for (Tahoma and MS Sans Serif metrics)
    fonts-wine fonts-dejavu-core
    # time-zone rules, for local start times
    tzdata
)
package_packages=(
    # dpkg-shlibdeps, the package's checker
    dpkg-dev lintian
)
test_packages=(
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    # running and looking at the window without a screen
    xvfb xauth xdotool x11-utils imagemagick python3-xlib
    # reading the window as a screen reader does
    at-spi2-core python3-pyatspi dbus
    # the window under a real window manager and under Wayland
    openbox wmctrl weston qt6-wayland
    # sanitizers and fuzzing
    clang libclang-rt-14-dev
    # a file system that never answers, for the dead-drive tests
    fuse3 libfuse3-dev
    # the Windows build and its tests
    mingw-w64 g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
    gcc-mingw-w64-x86-64-posix gcc-mingw-w64-i686-posix wine64 wine
    # checks of the desktop entry and the AppStream metainfo
    desktop-file-utils appstream
)

# The peers scripts/bench-window.sh measures the window beside.
bench_packages=(conky-std gkrellm xvfb xdotool)

packages=()
for purpose in "${@:-run}"; do
    case "$purpose" in
        run) packages+=("${run_packages[@]}") ;;
        package) packages+=("${run_packages[@]}" "${package_packages[@]}") ;;
        test) packages+=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
        bench) packages+=("${run_packages[@]}" "${bench_packages[@]}") ;;
        *) echo "usage: $0 [run|package|test|bench]..." >&2; exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends \
        -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi
