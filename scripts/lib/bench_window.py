"""The measuring half of scripts/bench-window.sh: runs each program on the
display in DISPLAY and prints its figures. Usage:
bench_window.py SECONDS NAME=COMMAND...
"""
import os
import random
import shlex
import statistics
import subprocess
import sys
import time

STARTS = 5  # start-up is timed over several starts
CLICKS = 20  # right-clicks for the menu time
TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")


def search(*criteria):
    run = subprocess.run(["xdotool", "search", "--onlyvisible", *criteria],
                         capture_output=True, text=True)
    return [int(w) for w in run.stdout.split()]


def visible_windows(pid):
    return search("--pid", str(pid))


def wait_for_window(pid, window_class, timeout=30):
    """Seconds until the process maps its first window, or None. A program
    that does not name its process on its windows (Conky) is found by its
    window class instead, on a display where nothing else runs."""
    start = time.monotonic()
    while time.monotonic() - start < timeout:
        if visible_windows(pid) or search("--class", window_class):
            return time.monotonic() - start
        time.sleep(0.01)
    return None


def start(command):
    return subprocess.Popen(shlex.split(command), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS_PER_SECOND  # utime + stime


def pss_kb(pid):
    for line in open(f"/proc/{pid}/smaps_rollup"):
        if line.startswith("Pss:"):
            return int(line.split()[1])
    return 0


def largest_mappings(pid, count=8):
    """The mappings that weigh most in PSS, by file, in kB."""
    weights, current = {}, "[anonymous]"
    for line in open(f"/proc/{pid}/smaps"):
        parts = line.split()
        if "-" in parts[0] and len(parts) >= 5:
            current = parts[5] if len(parts) >= 6 else "[anonymous]"
        elif parts[0] == "Pss:":
            weights[current] = weights.get(current, 0) + int(parts[1])
    return sorted(weights.items(), key=lambda item: -item[1])[:count]


def startup_times(name, command):
    times = []
    for _ in range(STARTS):
        process = start(command)
        shown = wait_for_window(process.pid, name)
        stop(process)
        if shown is not None:
            times.append(shown)
    return times


def menu_times(pid):
    """Right-click-to-menu times in seconds, clicks at random moments."""
    window = visible_windows(pid)[0]
    times = []
    for _ in range(CLICKS):
        time.sleep(random.uniform(0.2, 1.2))  # a random phase of the clock's second
        before = set(visible_windows(pid))
        subprocess.run(["xdotool", "mousemove", "--window", str(window), "60", "200"])
        # From just before the click: the time includes starting xdotool, so
        # it errs on the long side.
        clicked = time.monotonic()
        # Not waited for: xdotool lingers after a click.
        click = subprocess.Popen(["xdotool", "click", "3"])
        while time.monotonic() - clicked < 5:
            if set(visible_windows(pid)) - before:
                times.append(time.monotonic() - clicked)
                break
            time.sleep(0.001)
        click.wait()
        subprocess.run(["xdotool", "key", "Escape"])
        time.sleep(0.2)
    return times


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(share * (len(ordered) - 1))))]


def main():
    seconds = float(sys.argv[1])
    programs = [argument.split("=", 1) for argument in sys.argv[2:]]
    print(f"{'program':10} {'start-up ms (median)':>22} {'CPU ms/s':>10} {'PSS kB':>10}")
    clicks = []
    details = {}
    for name, command in programs:
        starts = startup_times(name, command)
        process = start(command)
        wait_for_window(process.pid, name)
        time.sleep(5)  # past start-up work
        cpu_before, wall_before = cpu_seconds(process.pid), time.monotonic()
        time.sleep(seconds)
        cpu = (cpu_seconds(process.pid) - cpu_before) / (time.monotonic() - wall_before)
        pss = pss_kb(process.pid)
        details[name] = largest_mappings(process.pid)
        if name == "pulvik":
            clicks = menu_times(process.pid)
        stop(process)
        median = statistics.median(starts) * 1000 if starts else float("nan")
        print(f"{name:10} {median:22.1f} {cpu * 1000:10.2f} {pss:10d}")
    if "pulvik" in details:
        print("\nPulvik's largest mappings by PSS (kB):")
        for path, weight in details["pulvik"]:
            print(f"  {weight:8d}  {path}")
        if clicks:
            print(f"\nright-click to menu, {len(clicks)} clicks with the clock measured: "
                  f"median {statistics.median(clicks) * 1000:.1f} ms, "
                  f"95th percentile {percentile(clicks, 0.95) * 1000:.1f} ms, "
                  f"max {max(clicks) * 1000:.1f} ms")


if __name__ == "__main__":
    main()
