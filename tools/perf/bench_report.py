#!/usr/bin/env python3
"""Writes BUILD/bench/report.md: every performance goal with the figure
measured on this machine, the machine's memcpy bandwidth and how each figure
is measured. Run by `make bench` after the benchmarks are built.

usage: bench_report.py --build BUILD [--quick]

Runs BUILD/bench/lv_bench (Google Benchmark), tools/perf/route_speed.py on
the recorded route and tools/perf/desktop_perf.py on the real window under
Xvfb (when there is no X server already; desktop figures are left out when
neither is there). --quick takes fewer samples.
"""
import argparse
import json
import os
import platform
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def run(cmd, **kw):
    r = subprocess.run(cmd, capture_output=True, text=True, **kw)
    if r.returncode != 0:
        print("bench_report: %s failed:\n%s%s" % (" ".join(cmd), r.stdout, r.stderr), file=sys.stderr)
        return None
    return r.stdout


def figures(text):
    """'name: value unit' lines -> {name: value}."""
    out = {}
    for line in (text or "").splitlines():
        m = re.match(r"^([a-z][a-z ]+): ([0-9.]+)", line)
        if m:
            out[m.group(1)] = float(m.group(2))
    return out


def benchmarks(build, quick):
    path = os.path.join(build, "bench", "lv_bench.json")
    cmd = [os.path.join(build, "bench", "lv_bench"), "--benchmark_out=" + path, "--benchmark_out_format=json",
           "--benchmark_repetitions=%d" % (1 if quick else 3), "--benchmark_report_aggregates_only=true"]
    if run(cmd) is None:
        return {}, {}
    with open(path) as f:
        data = json.load(f)
    times, rates = {}, {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name", "median") != "median" and b.get("run_type") == "aggregate":
            continue
        name = b.get("run_name", b["name"])
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
        times[name] = b["real_time"] * scale  # milliseconds
        if "bytes_per_second" in b:
            rates[name] = b["bytes_per_second"]
    return times, rates


def desktop(build, quick):
    cmd = [sys.executable, os.path.join(HERE, "desktop_perf.py"), "--game-dir", os.path.join(build, "game"),
           "--runs", "5" if quick else "9", "--seconds", "10" if quick else "20", "all"]
    if not os.environ.get("DISPLAY"):
        xvfb = shutil.which("xvfb-run")
        if not xvfb:
            return {}, "no X server and no xvfb-run"
        # (-noreset: no server reset between one start of the game and the next)
        cmd = [xvfb, "-a", "-s", "-screen 0 1024x768x24 -nolisten tcp -noreset"] + cmd
    out = run(cmd)
    return figures(out), out or ""


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--quick", action="store_true")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    started = time.time()

    times, rates = benchmarks(build, args.quick)
    route_cmd = [sys.executable, os.path.join(HERE, "route_speed.py"), os.path.join(build, "game"),
                 "--runs", "1" if args.quick else "3"]
    route = figures(run(route_cmd))
    blind = figures(run(route_cmd + ["--pictures-off"]))
    desk, desk_text = desktop(build, args.quick)

    memcpy_ms = times.get("BM_MemcpyStepBytes/pictures:34")
    bandwidth = rates.get("BM_MemcpyStepBytes/pictures:34")

    def ratio(name):
        return times[name] / memcpy_ms if memcpy_ms and name in times else None

    def show(v, fmt):
        return "not measured" if v is None else fmt % v

    rows = [
        ("Music change on the game thread", "<= 5 ms",
         show(times.get("BM_MusicChange/synthesized:0/min_time:2.000/real_time"), "%.3f ms"),
         "`BM_MusicChange`: stop, close, open and play alternating two pieces through the desktop platform "
         "(SDL dummy video and audio drivers), wall time; pieces with their renderings. Synthesized by the "
         "live synthesizer (no rendering): %s"
         % show(times.get("BM_MusicChange/synthesized:1/min_time:2.000/real_time"), "%.3f ms")),
        ("Idle at the title, music playing", "<= 1 % of a core", show(desk.get("idle"), "%.2f %%"),
         "`desktop_perf.py idle`: the real game under Xvfb, SDL's dummy audio driver (music decoded and mixed), "
         "user + system time from /proc over the measured seconds after 5 s to settle"),
        ("Resident memory at the title", "<= 120 MB", show(desk.get("memory rss"), "%.1f MB"),
         "`desktop_perf.py memory`: VmRSS of the real game at the title (peak VmHWM %s)"
         % show(desk.get("memory peak"), "%.1f MB")),
        ("Walking with a held arrow key", "<= 15 % of a core", show(desk.get("walk"), "%.2f %%"),
         "`desktop_perf.py walk`: a game saved in the first town, loaded at the title; xdotool holds Right "
         "and Left in turn, 0.65 s each; CPU from /proc"),
        ("Desktop field step against memcpy of its bytes", "<= 1.3 x", show(ratio("BM_FieldStepDesktop"), "%.2f x"),
         "`BM_FieldStepDesktop` / `BM_MemcpyStepBytes`: one step of 34 pictures with the desktop's picture "
         "queue behind every copy, against memcpy of the bytes its copies move (%s); the headless step, "
         "which leaves out the scroll pictures nobody sees, takes %s"
         % (show(memcpy_ms, "%.2f ms"), show(times.get("BM_FieldStepHeadless"), "%.2f ms"))),
        ("Exec to the first window", "<= 80 ms", show(desk.get("startup window"), "%.1f ms"),
         "`desktop_perf.py startup`: from the exec to the window's MapNotify on the X server (median)"),
        ("Exec to the first game picture", "<= 200 ms", show(desk.get("startup picture"), "%.1f ms"),
         "`desktop_perf.py startup`: from the exec to the first window contents that are not black, read "
         "back with XGetImage (median)"),
        ("Headless against real time, recorded route, no pictures drawn", ">= 1000 x",
         show(blind.get("route speed"), "%.0f x"),
         "`route_speed.py --pictures-off`: the route's virtual time (%s) over the runner's CPU time (%s), best of "
         "runs, with the runner's `pictures off` (nothing the game decides reads a pixel; "
         "`compare_runs.py --after-pictures-off` shows the same state and sound calls after every tick)"
         % (show(blind.get("route game"), "%.0f s"), show(blind.get("route cpu"), "%.2f s"))),
        ("Headless against real time, recorded route, every picture drawn", "-",
         show(route.get("route speed"), "%.0f x"),
         "`route_speed.py`: as above, drawing every picture the player would see (CPU %s; most of it is "
         "copying whole 785 x 587 surfaces at memory speed)" % show(route.get("route cpu"), "%.2f s")),
    ]

    lines = ["# Performance report", "",
             "Machine: %s, %d cores, %s. memcpy bandwidth: %s. Written %s in %.0f s."
             % (platform.processor() or platform.machine(), os.cpu_count() or 0, platform.platform(),
                show(bandwidth / 1e9 if bandwidth else None, "%.1f GB/s"),
                time.strftime("%Y-%m-%d %H:%M"), time.time() - started), "",
             "| Goal | Target | Figure | Method |", "|---|---|---|---|"]
    lines += ["| %s | %s | %s | %s |" % r for r in rows]
    lines += ["", "## Every benchmark (median, wall time)", "", "| Benchmark | ms |", "|---|---|"]
    lines += ["| `%s` | %.3f |" % (n, t) for n, t in sorted(times.items())]
    lines += ["", "## The desktop tool's output", "", "```", desk_text.strip() or "(not run)", "```", ""]
    out_dir = os.path.join(build, "bench")
    os.makedirs(out_dir, exist_ok=True)
    report = os.path.join(out_dir, "report.md")
    with open(report, "w") as f:
        f.write("\n".join(lines))
    print("\n".join(lines[:len(rows) + 6]))
    print("written to " + report)


if __name__ == "__main__":
    main()
