#!/usr/bin/env bash
# Measures the running window beside two peers, Conky and GKrellM, in one run
# on a private Xvfb: start-up to the first mapped window, steady CPU time per
# second, PSS (and what the program's largest mappings are), a bare Qt
# window's PSS as the floor a Qt program cannot go under, and Pulvik's
# right-click-to-menu time with the clock measurement on. Prints figures;
# asserts nothing. Installs the peers and the tools it uses.
# Usage: scripts/bench-window.sh [SECONDS]   (steady-state span, default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"

scripts/install-deps.sh bench

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target pulvik

work=$(mktemp -d /tmp/pulvik-bench-window.XXXXXX)
source scripts/lib/private-display.sh
trap 'stop_private_run; rm -rf "$work"' EXIT
copy_program build/pulvik "$work"

# The floor: a bare Qt Widgets window, built here.
cat >"$work/bare.cpp" <<'EOF'
#include <QApplication>
#include <QWidget>
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(586, 280);
    window.setWindowTitle("bare");
    window.show();
    return app.exec();
}
EOF
# shellcheck disable=SC2046
g++ -O2 -fPIC -o "$work/bare" "$work/bare.cpp" $(pkg-config --cflags --libs Qt6Widgets)

# Conky in a window of its own, refreshed once a second, as Pulvik is.
cat >"$work/conky.conf" <<'EOF'
conky.config = { own_window = true, own_window_type = 'normal', update_interval = 1,
                 out_to_x = true, double_buffer = true, use_xft = true,
                 font = 'DejaVu Sans Mono:size=9' }
conky.text = [[
Uptime: $uptime
CPU: $freq MHz
RAM: $mem / $memmax
Disk /: $fs_used / $fs_size
]]
EOF

start_xvfb "$work" 1280x1024x24
export XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb HOME="$work"
/usr/bin/python3 scripts/lib/bench_window.py "$seconds" \
    "pulvik=$work/pulvik/pulvik" \
    "conky=conky -c $work/conky.conf" \
    "gkrellm=gkrellm" \
    "bare-qt=$work/bare"
