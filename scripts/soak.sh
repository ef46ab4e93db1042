#!/usr/bin/env bash
# Runs the program for a long while and watches its memory and CPU time, to
# show that a day-long run neither grows nor spins.
# Usage: scripts/soak.sh [MINUTES [PROGRAM]]  (defaults: 10,
# build-sanitize/pulvik). Builds nothing. A sanitizer build is closed like a
# user closes it, so LeakSanitizer reports at exit; the run fails when that
# report (or any other sanitizer report) names something not suppressed, or
# when the program does not exit with 0. A normal build (build/pulvik) gives
# plain figures and is checked for its exit status only.
# It runs on a copy in a temporary folder under its own Xvfb, so no real
# config.ini or display is touched.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
. "$repo/scripts/lib/private-display.sh"
minutes="${1:-10}"
program="$(realpath "${2:-$repo/build-sanitize/pulvik}")"
[[ "$minutes" =~ ^[1-9][0-9]*$ ]] || { echo "minutes must be a whole number above 0" >&2; exit 2; }
[ -x "$program" ] || { echo "no built program at $program" >&2; exit 1; }
warm_up_s=10
exit_wait_s=60

sanitized=no
if readelf -d "$program" 2>/dev/null | grep -q 'libasan' ||
    nm "$program" 2>/dev/null | grep -q ' __asan_init'; then
    sanitized=yes
fi

work="$(mktemp -d /tmp/pulvik-soak-XXXXXX)"
xvfb_pid="" program_pid=""
cleanup() {
    stop_private_run
    if [ "${keep_work:-no}" = yes ]; then
        echo "program log and files kept in $work" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    keep_work=yes
    exit 1
}

copy_program "$program" "$work"
mkdir -p "$work/elsewhere"
start_xvfb "$work" || fail "Xvfb did not start"

# The sanitizer settings of the test command; a normal build ignores them.
# A small quarantine of freed memory, so that after the first minutes the RSS
# shows the program's own growth and not the sanitizer's holding back; the
# suppressions used are listed at exit.
. "$repo/scripts/lib/sanitizer-options.sh"
ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=16"
LSAN_OPTIONS="${LSAN_OPTIONS/print_suppressions=0/print_suppressions=1}"

(cd "$work/elsewhere" && exec env -u SESSION_MANAGER -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
    LANG=C.UTF-8 LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" "$work/pulvik/pulvik") \
    >"$work/pulvik.log" 2>&1 &
program_pid=$!

window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n1) || {
    cat "$work/pulvik.log" >&2
    fail "the window did not appear"
}
sleep "$warm_up_s"

clock_ticks=$(getconf CLK_TCK)
# Prints "RSS_kB CPU_ticks" of the program, or fails when it is gone.
sample() {
    local rss stat
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$program_pid/status" 2>/dev/null) || return 1
    stat=$(cat "/proc/$program_pid/stat" 2>/dev/null) || return 1
    # utime and stime are fields 14 and 15; the name in brackets may hold blanks.
    set -- ${stat##*) }
    echo "$rss $((${12} + ${13}))"
}

echo "pulvik soak: $program, sanitized: $sanitized, $minutes min after ${warm_up_s} s warm-up"
printf '%8s %10s %9s %7s\n' "time" "RSS kB" "CPU s" "CPU %"
start_s=$SECONDS
last_s=$start_s last_ticks="" first_rss="" rss="" peak_rss=0
report() {
    local now_s=$SECONDS ticks percent="-"
    read -r rss ticks < <(sample) || fail "the program ended during the run (see $work/pulvik.log)"
    if [ -n "$last_ticks" ] && ((now_s > last_s)); then
        percent=$(awk -v d="$((ticks - last_ticks))" -v hz="$clock_ticks" -v s="$((now_s - last_s))" \
            'BEGIN {printf "%.1f", 100 * d / hz / s}')
    fi
    printf '%5d:%02d %10d %9s %7s\n' $(((now_s - start_s) / 60)) $(((now_s - start_s) % 60)) "$rss" \
        "$(awk -v t="$ticks" -v hz="$clock_ticks" 'BEGIN {printf "%.2f", t / hz}')" "$percent"
    first_rss=${first_rss:-$rss}
    ((rss > peak_rss)) && peak_rss=$rss
    last_s=$now_s last_ticks=$ticks
}
report
half_rss=$rss
for ((minute = 1; minute <= minutes; minute++)); do
    sleep $((start_s + 60 * minute - SECONDS))
    report
    ((minute != minutes / 2)) || half_rss=$rss
done
# The sanitizer holds freed memory back for a while before reusing it, so its
# RSS first climbs by that quarantine; the second half is the program's own.
echo "RSS from first to last sample: $((rss - first_rss)) kB; over the second half: $((rss - half_rss)) kB; peak $peak_rss kB"

# Close it as a window manager's close button does, so the closing step runs
# and the program ends by itself.
/usr/bin/python3 - "$window" <<'EOF' || fail "could not ask the window to close"
import sys
from Xlib import X, display, protocol
screen = display.Display()
window = screen.create_resource_object("window", int(sys.argv[1]))
atom = screen.intern_atom
window.send_event(protocol.event.ClientMessage(
    window=window, client_type=atom("WM_PROTOCOLS"),
    data=(32, [atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0])), event_mask=X.NoEventMask)
screen.flush()
EOF

for _ in $(seq $((exit_wait_s * 10))); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end within ${exit_wait_s} s of the close"
status=0
wait "$program_pid" || status=$?
program_pid=""

if grep -qE 'ERROR: (Leak|Address)Sanitizer|runtime error:' "$work/pulvik.log"; then
    cat "$work/pulvik.log" >&2
    fail "a sanitizer reported a finding"
fi
((status == 0)) || { cat "$work/pulvik.log" >&2; fail "the program exited with $status"; }
if [ "$sanitized" = yes ]; then
    echo "suppressed at exit (libraries' process-lifetime data):"
    sed -n '/^Suppressions used:/,/^-----/p' "$work/pulvik.log" | grep -vE '^(Suppressions used:|-+$)' |
        sed 's/^/  /' || true
fi
echo "PASS: closed cleanly, exit status 0"
