#!/usr/bin/env bash
# Checks an installed Pulvik under PREFIX (a `cmake --install --prefix`
# folder, or usr/ of the unpacked package): every file in its place, the
# desktop entry and AppStream metainfo valid, the icons at their sizes, the
# default config.ini, and the program answering --version and a missing
# display without one. Prints each failure; exits 1 if there was any.
# Usage: tests/install/check-layout.sh PREFIX
set -uo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
prefix="${1:?usage: $0 PREFIX}"
app_id=io.github.pulvik.pulvik
version=$(sed -n 's/^project(Pulvik VERSION \([0-9.]*\) .*/\1/p' "$repo/CMakeLists.txt")
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

files=(
    bin/pulvik
    share/pulvik/config.ini
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/icons/hicolor/scalable/apps/$app_id.svg
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    files+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for lang in "$repo"/lang/*.ini; do
    files+=("share/pulvik/lang/$(basename "$lang")")
    cmp -s "$lang" "$prefix/share/pulvik/lang/$(basename "$lang")" ||
        fail "share/pulvik/lang/$(basename "$lang") differs from lang/"
done
for file in "${files[@]}"; do
    [ -f "$prefix/$file" ] || fail "missing $file"
done
[ -x "$prefix/bin/pulvik" ] || fail "bin/pulvik is not executable"
[ "$(cat "$prefix/share/pulvik/config.ini" 2>/dev/null)" = $'[about]\nLang=da' ] ||
    fail "share/pulvik/config.ini is not the default that chooses Danish"

desktop="$prefix/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
for line in "Exec=pulvik$" "Icon=$app_id$" "Name=" "Name\[da\]=" "Comment=" "Comment\[da\]="; do
    grep -q "^$line" "$desktop" || fail "the desktop entry has no $line"
done
grep -Eq '^Categories=(.*;)?System;(.*;)?Monitor;' "$desktop" ||
    fail "the desktop entry's categories are not System and Monitor"

metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null ||
    fail "appstreamcli rejects the metainfo: $(appstreamcli validate --no-net --pedantic "$metainfo")"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"

# A PNG's width and height stand at bytes 16 to 23, big-endian.
for size in "${sizes[@]}"; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ -f "$png" ] || continue
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$width x $height" = "$size x $size" ] || fail "$png is $width x $height, not $size x $size"
done

if [ -x "$prefix/bin/pulvik" ]; then
    answer=$("$prefix/bin/pulvik" --version 2>&1)
    [ "$answer" = "Pulvik $version" ] || fail "--version printed \"$answer\""
    "$prefix/bin/pulvik" --help | grep -q -- "--version" || fail "--help names no --version"
    # No display at all: one line on standard error and exit 1, no abort.
    errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/pulvik" 2>&1 >/dev/null)
    status=$?
    [ $status = 1 ] || fail "without a display the program exited with $status"
    [[ "$errors" == "pulvik: no display to open"* && "$errors" != *$'\n'* ]] ||
        fail "without a display the program said: $errors"
fi

((failures == 0)) && echo "layout under $prefix: ok"
((failures == 0))
