#!/usr/bin/env bash
# Renders the icon's PNG sizes from the SVG (librsvg2-bin's rsvg-convert).
# Run after changing the SVG and commit the PNGs: a build then needs no
# renderer. tests/install/check-package.sh checks their sizes.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "icons/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" io.github.pulvik.pulvik.svg \
        -o "icons/${size}x${size}/apps/io.github.pulvik.pulvik.png"
done
