#!/usr/bin/env bash
# Takes a picture of the running main window, to hold beside the layout plan.
# Usage: scripts/screenshot.sh [PROGRAM [PNG]]  (defaults: build/pulvik,
# docs/screenshot.png). Builds nothing: the program must be built already.
# It runs on a copy in a temporary folder under its own Xvfb, in Danish, so
# no real config.ini or display is touched.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
. "$repo/scripts/lib/private-display.sh"
program="$(realpath "${1:-$repo/build/pulvik}")"
png="$(realpath -m "${2:-$repo/docs/screenshot.png}")"
[ -x "$program" ] || { echo "no built program at $program" >&2; exit 1; }

work="$(mktemp -d /tmp/pulvik-shot-XXXXXX)"
xvfb_pid="" program_pid=""
cleanup() {
    stop_private_run
    rm -rf "$work"
}
trap cleanup EXIT

copy_program "$program" "$work"
start_xvfb "$work"

# A Danish locale for the figures' separators and names (Qt carries its own
# locale data); started from the temporary folder, not from the repository.
(cd "$work" && exec env -u SESSION_MANAGER QT_QPA_PLATFORM=xcb LANG=da_DK.UTF-8 LC_ALL= \
    LC_CTYPE=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" "$work/pulvik/pulvik") \
    >"$work/pulvik.log" 2>&1 &
program_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n1) || {
    echo "the window did not appear" >&2
    cat "$work/pulvik.log" >&2
    exit 1
}
# Let every timer tick a few times, so the figures are live, not the design's.
sleep 4
mkdir -p "$(dirname "$png")"
import -window "$window" "$png"
echo "wrote $png"
