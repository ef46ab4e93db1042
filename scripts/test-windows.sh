#!/usr/bin/env bash
# The Windows stage of the test command: cross-builds the 64-bit and 32-bit
# Windows programs with mingw-w64, runs every 64-bit test program and the
# INI cross-check under Wine in a fresh prefix, and checks that no program
# needs a DLL beyond Windows' own. This kernel runs no 32-bit x86 code, so
# the 32-bit build is built and linked but not run here. PULVIK_JOBS sets the
# build jobs (2).
set -euo pipefail
cd "$(dirname "$0")/.."

start=$(date +%s)
# PULVIK_WINDOWS_BUILD_APP=OFF builds the tests of the lower layers only.
build_app=${PULVIK_WINDOWS_BUILD_APP:-ON}
wine=/usr/lib/wine/wine64

# DLLs every Windows has; anything else would have to ship beside the .exe.
system_dlls='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comctl32|comdlg32|mpr|msvcrt|ws2_32|winmm|uxtheme|dwmapi|imm32|version|shlwapi|uuid|winspool\.drv)\.dll$'

build() {  # folder toolchain
    cmake -S . -B "$1" -G Ninja -DCMAKE_TOOLCHAIN_FILE="cmake/$2" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPULVIK_BUILD_APP="$build_app" >/dev/null
    cmake --build "$1" -j"${PULVIK_JOBS:-2}"
}

check_dlls() {  # exe
    local dll bad=0
    for dll in $(x86_64-w64-mingw32-objdump -p "$1" | awk '/DLL Name/ {print tolower($3)}'); do
        if ! [[ $dll =~ $system_dlls ]]; then
            echo "FAIL: $1 needs $dll"
            bad=1
        fi
    done
    return $bad
}

echo "== building build-win64 (x86_64) and build-win32 (i686)"
build build-win64 mingw-x86_64.cmake
build build-win32 mingw-i686.cmake

programs64=$(ls build-win64/*.exe build-win64/tests/*.exe 2>/dev/null || true)
programs32=$(ls build-win32/*.exe build-win32/tests/*.exe 2>/dev/null || true)
failed=0
echo "== DLLs the programs need"
for exe in $programs64 $programs32; do
    check_dlls "$exe" || failed=1
done
[ $failed = 0 ] && echo "only Windows' own DLLs"
echo "== the programs' manifests"
for exe in build-win64/pulvik.exe build-win32/pulvik.exe; do
    [ -f "$exe" ] || continue
    # Runs as the invoking user; no supportedOS entry that would change what
    # the version query answers.
    if ! grep -aq 'level="asInvoker"' "$exe" || grep -aq '<supportedOS' "$exe"; then
        echo "FAIL: $exe lacks the asInvoker manifest"
        failed=1
    fi
done

prefix=$(mktemp -d /tmp/pulvik-wine.XXXXXX)
logs=$(mktemp -d /tmp/pulvik-wine-logs.XXXXXX)
xvfb_pid=
cleanup() {
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$prefix" "$logs"
}
trap cleanup EXIT
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine maps file names beyond ASCII through the locale: a UTF-8 one of its
# own, so the stage passes where no LANG is set at all.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# Wine draws windows through X: the window tests get a screen of their own.
. scripts/lib/private-display.sh
start_xvfb "$logs" 1280x1024x24

echo "== preparing a fresh Wine prefix"
boot_start=$(date +%s)
"$wine" wineboot -i >"$logs/wineboot.log" 2>&1
echo "wineboot took $(( $(date +%s) - boot_start )) s"

echo "== running the 64-bit tests under Wine"
for exe in build-win64/tests/*.exe; do
    name=$(basename "$exe" .exe)
    set +e
    "$wine" "$exe" >"$logs/$name.log" 2>&1
    status=$?
    set -e
    if [ $status = 0 ]; then
        echo "ok   $name: $(grep -E '^\[  PASSED  \]|difference' "$logs/$name.log" | tail -1)"
    else
        echo "FAIL $name (exit $status):"
        grep -E '^\[  FAILED  \]|Failure|DIFFERENT|FAIL' "$logs/$name.log" | head -40 || tail -20 "$logs/$name.log"
        failed=1
    fi
done
echo "== the 32-bit build (build-win32) is built and linked but not run here: this kernel runs no 32-bit x86 code"
echo "test-windows.sh took $(( $(date +%s) - start )) s"
exit $failed
