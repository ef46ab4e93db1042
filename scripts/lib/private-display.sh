# Sourced by the scripts that run the real program from outside: a private
# copy of it beside its language files and a first config.ini, and a private
# Xvfb, so that no real config.ini or display is touched. The Windows test
# stage takes its Xvfb from here too; tests/e2e/run_e2e.py starts its own the
# same way (-displayfd), as it must hold and kill the server itself.

# copy_program PROGRAM WORK: the copy goes to WORK/pulvik; WORK/runtime
# serves as XDG_RUNTIME_DIR.
copy_program() {
    local program="$1" work="$2" repo
    repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
    mkdir -p "$work/pulvik" "$work/runtime"
    chmod 700 "$work/runtime"
    cp "$program" "$work/pulvik/pulvik"
    cp -r "$repo/lang" "$work/pulvik/lang"
    printf '[about]\nLang=da\n' >"$work/pulvik/config.ini"
}

# start_xvfb WORK [SCREEN]: starts Xvfb on a display it picks itself (a free
# one, so parallel runs never meet), with a screen of SCREEN (1024x768x24),
# sets xvfb_pid and exports DISPLAY. Returns 1, with Xvfb's log on stderr,
# when it does not start.
start_xvfb() {
    local work="$1" screen="${2:-1024x768x24}"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
}

# stop_private_run: ends the program (program_pid) and Xvfb (xvfb_pid), if
# they still run, and waits for them.
stop_private_run() {
    [ -z "${program_pid:-}" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "${xvfb_pid:-}" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
