#!/usr/bin/env bash
# Installs what building, running and testing Pulvik need on Debian 12.
set -euo pipefail
packages=(
    # build
    cmake ninja-build g++ qt6-base-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
    # the faces the layout was drawn for (Tahoma and MS Sans Serif metrics)
    fonts-wine fonts-dejavu-core
    # time-zone rules, for local start times and their tests
    tzdata
    # running and looking at the window without a screen
    xvfb xauth xdotool x11-utils imagemagick python3-xlib
    # sanitizers and fuzzing
    clang libclang-rt-14-dev
    # a file system that never answers, for the dead-drive tests
    fuse3 libfuse3-dev
    # the Windows build and its tests
    mingw-w64 g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
    gcc-mingw-w64-x86-64-posix gcc-mingw-w64-i686-posix wine64 wine
)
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
