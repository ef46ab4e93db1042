#!/usr/bin/env bash
# The package stage of the test command: makes the .deb with
# scripts/package.sh, unpacks it and checks its files, its fields, that the
# program in it is stripped and that lintian finds no error; and checks the
# layout `cmake --install --prefix` gives from the same build.
set -uo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$repo"
build="${PULVIK_PACKAGE_BUILD:-build-package}"
work=$(mktemp -d /tmp/pulvik-check-package.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

start=$(date +%s)
deb=$(scripts/package.sh | tail -n 1) || { echo "FAIL: scripts/package.sh failed"; exit 1; }
echo "== $deb"
dpkg -x "$deb" "$work/unpacked" || { echo "FAIL: dpkg -x could not unpack $deb"; exit 1; }

tests/install/check-layout.sh "$work/unpacked/usr" || fail "the package's layout"
cmake --install "$build" --prefix "$work/prefix" >/dev/null &&
    tests/install/check-layout.sh "$work/prefix" || fail "the layout of cmake --install"

docs="$work/unpacked/usr/share/doc/pulvik"
grep -q '^License: Expat' "$docs/copyright" 2>/dev/null || fail "no MIT (Expat) licence in the copyright file"
gzip -t "$docs/changelog.Debian.gz" 2>/dev/null || fail "no changelog.Debian.gz"

# The package names in Depends, without their version limits.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | awk '{print $1}')
for needed in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-wine; do
    grep -qx "$needed" <<<"$depends" || fail "Depends names no $needed"
done

sections=$(readelf -S "$work/unpacked/usr/bin/pulvik")
if grep -Eq '\.symtab|\.debug_' <<<"$sections"; then
    fail "usr/bin/pulvik is not stripped"
fi

lintian_report=$(lintian "$deb" 2>&1 | grep -v 'running with root privileges')
if grep -q '^E:' <<<"$lintian_report"; then
    fail "lintian reports errors"
fi
[ -z "$lintian_report" ] || echo "$lintian_report"

echo "check-package.sh took $(($(date +%s) - start)) s"
((failures == 0)) && echo "PASS: package and install layout"
((failures == 0))
