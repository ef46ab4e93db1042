#!/usr/bin/env bash
# Makes the Debian package dist/pulvik_<version>_<arch>.deb: a Release build
# with Debian's hardening flags, installed into a staging folder under /usr
# with a stripped program, the copyright file and changelog Debian asks
# for, and Depends worked out from the libraries the program links.
# PULVIK_PACKAGE_BUILD sets the build folder (build-package).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package

build="${PULVIK_PACKAGE_BUILD:-build-package}"
maintainer="The Pulvik developers <developers@pulvik.invalid>"
# The version and release date are set once, in CMakeLists.txt.
upstream_version=$(sed -n 's/^project(Pulvik VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
release_date=$(sed -n 's/^set(PULVIK_RELEASE_DATE \(.*\))$/\1/p' CMakeLists.txt)
[ -n "$upstream_version" ] && [ -n "$release_date" ] || {
    echo "package.sh: no version or release date in CMakeLists.txt" >&2
    exit 1
}
version="$upstream_version-1"
arch=$(dpkg --print-architecture)
deb="dist/pulvik_${version}_${arch}.deb"

# Debian's hardening flags, given outright so that a changed set reaches an
# existing build folder too.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" -DPULVIK_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"${PULVIK_JOBS:-2}" --target pulvik

umask 022
work=$(mktemp -d /tmp/pulvik-package.XXXXXX)
trap 'rm -rf "$work"' EXIT
# Laid out as a source tree's debian/<package>/, where dpkg-shlibdeps
# expects a package's files.
root="$work/src/debian/pulvik"
DESTDIR="$root" cmake --install "$build" >/dev/null
# As Debian's own packaging strips a program: symbols, debugging data and
# the compiler's notes go.
strip --remove-section=.comment --remove-section=.note "$root/usr/bin/pulvik"

docs="$root/usr/share/doc/pulvik"
mkdir -p "$docs"
{
    echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    echo "Upstream-Name: Pulvik"
    echo "Upstream-Contact: $maintainer"
    echo
    echo "Files: *"
    echo "Copyright: 2026 The Pulvik developers"
    echo "License: Expat"
    # The licence text after its copyright line, as DEP-5 indents it.
    sed -n '/^Copyright/,$p' LICENSE | tail -n +2 | sed -e '1{/^$/d}' -e 's/^$/./' -e 's/^/ /'
} >"$docs/copyright"
{
    echo "pulvik ($version) unstable; urgency=medium"
    echo
    echo "  * Release $upstream_version."
    echo
    echo " -- $maintainer  $(date -u -R -d "$release_date 12:00")"
} | gzip -9n >"$docs/changelog.Debian.gz"

# dpkg-shlibdeps reads the package's name from the source tree's control
# file; the Qt X11 backend is a plugin it cannot see.
printf 'Source: pulvik\n\nPackage: pulvik\nArchitecture: any\n' >"$work/src/debian/control"
mkdir -p "$root/DEBIAN"
shlib_depends=$(cd "$work/src" && dpkg-shlibdeps -O debian/pulvik/usr/bin/pulvik |
    sed -n 's/^shlibs:Depends=//p')
depends="$shlib_depends, qt6-qpa-plugins, fonts-wine"

cat >"$root/DEBIAN/control" <<CONTROL
Package: pulvik
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)
Depends: $depends
Recommends: qt6-wayland
Section: utils
Priority: optional
Description: small window of live facts about this computer
 Pulvik shows, in one fixed-size window, when the computer was started and
 how long it has run, the operating system's name, the processor's clock
 measured with the time-stamp counter, and the used, free and total space
 of a chosen drive and of physical memory as pie gauges and figures.
 .
 Its captions come from Danish or English language files, switched while
 it runs, and the window opens where it was last closed.
CONTROL
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
chmod 0644 "$root/DEBIAN/md5sums" "$root/DEBIAN/control"

mkdir -p dist
dpkg-deb --build --root-owner-group "$root" "$deb" >/dev/null
echo "$deb"
