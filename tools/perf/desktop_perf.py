#!/usr/bin/env python3
"""Measures the real game in its window: start-up, idle and walking CPU and
resident memory. Run under an X server, e.g.:

  xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" \
      python3 tools/perf/desktop_perf.py --game-dir build/game all

Each run plays on a copy of the runtime folder. The headless runner goes
through the setup (middle speed class, the bitmap font) and saves a game in
the first town, so the real game starts at the title and can load it.

  startup  exec to the first mapped window and to the first picture that is
           not black (median of --runs), watched from outside over X11
  idle     share of one core over --seconds at the title, music playing
  memory   resident memory at the title (VmRSS, and the peak VmHWM)
  walk     share of one core over --seconds while an arrow key is held,
           walking right and left in the first town (keys by xdotool)

Prints one "name: value unit" line per figure (and thread shares), which
tools/perf/bench_report.py reads. The sound device is SDL's dummy driver
unless SDL_AUDIODRIVER is set: the music is synthesized and mixed as on a
desktop, only not heard.
"""
import argparse
import ctypes
import ctypes.util
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile

from perf_common import fresh_copy
import time


# Setup (middle speed, bitmap font), then a game saved in the first town.
# `enter` skips the new game, so the party is made what a new game makes it
# (a hero with a name, every member at level 1): saves are checked for sense.
PREPARE = """tick 1
press Down
press Return
press Return
enter 3 0
until gameMode == 5 max 300
set partySize 1
set memberName[0] "ロル"
set level[0] 1
set level[1] 1
set level[2] 1
set level[3] 1
set maxHp[0] 30
set maxHp[1] 30
set maxHp[2] 30
set maxHp[3] 30
set hp[0] 30
set gameMode 3
set menuScreen 7
set fileCursor 0
press Return
tick 20
expect saveMap[0] == 3
"""


def prepare(game_dir, work):
    folder = os.path.join(work, "game")
    fresh_copy(game_dir, folder)
    r = subprocess.run([os.path.join(folder, "lorvendale-headless"), "--game-dir", folder, "--script", "-"],
                       input=PREPARE, text=True, capture_output=True)
    if r.returncode != 0:
        sys.exit("the runner could not prepare the folder: " + r.stderr)
    return folder


def start_game(folder):
    env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    return subprocess.Popen([os.path.join(folder, "lorvendale")], env=env)


def stop_game(game):
    if game.poll() is None:
        game.send_signal(signal.SIGTERM)
        try:
            game.wait(timeout=20)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()


def cpu_seconds(stat_path):
    with open(stat_path) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def per_thread(pid):
    out = {}
    for tid in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/comm" % (pid, tid)) as f:
                name = f.read().strip()
            out[name] = out.get(name, 0) + cpu_seconds("/proc/%d/task/%s/stat" % (pid, tid))
        except OSError:
            pass
    return out


def measure_cpu(game, seconds, during=None):
    stat = "/proc/%d/stat" % game.pid
    c0, t0, w0 = cpu_seconds(stat), per_thread(game.pid), time.monotonic()
    if during:
        during(seconds)
    else:
        time.sleep(seconds)
    used, elapsed = cpu_seconds(stat) - c0, time.monotonic() - w0
    t1 = per_thread(game.pid)
    threads = {n: 100 * (t1[n] - t0.get(n, 0)) / elapsed for n in t1 if t1[n] - t0.get(n, 0) > 0}
    return 100 * used / elapsed, threads


def report_cpu(name, share, threads):
    print("%s: %.2f %%" % (name, share))
    for n in sorted(threads, key=lambda k: -threads[k]):
        print("  %s thread %s: %.2f %%" % (name, n, threads[n]))


def window_id(pid, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        r = subprocess.run(["xdotool", "search", "--pid", str(pid)], capture_output=True, text=True)
        ids = r.stdout.split()
        if ids:
            return ids[-1]
        time.sleep(0.1)
    return None


def key(action, name, window):
    subprocess.run(["xdotool", action, "--window", window, name], check=False)


# --- Start-up, watched over X11 --------------------------------------------

class X11:
    """Just enough Xlib through ctypes to see a window mapped and read its pixels."""

    SUBSTRUCTURE_NOTIFY = 1 << 19
    MAP_NOTIFY = 19
    Z_PIXMAP = 2

    def __init__(self):
        path = ctypes.util.find_library("X11")
        if not path:
            raise OSError("libX11 not found")
        x = ctypes.CDLL(path)
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XGetImage.restype = ctypes.c_void_p
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XDestroyImage = None  # a macro; the image is freed through its own function table
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        self.x = x
        self.handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
        x.XSetErrorHandler(ctypes.cast(self.handler, ctypes.c_void_p))
        self.display = x.XOpenDisplay(None)
        if not self.display:
            raise OSError("no X display")
        self.root = x.XDefaultRootWindow(self.display)

    def watch_maps(self):
        self.x.XSelectInput(self.display, self.root, self.SUBSTRUCTURE_NOTIFY)
        self.x.XSync(self.display, 1)  # drop what came before

    def next_mapped(self, deadline):
        event = ctypes.create_string_buffer(192)
        while time.monotonic() < deadline:
            while self.x.XPending(self.display):
                self.x.XNextEvent(self.display, event)
                if ctypes.c_int.from_buffer(event, 0).value == self.MAP_NOTIFY:
                    return ctypes.c_ulong.from_buffer(event, 40).value
            time.sleep(0.0005)
        return None

    def lit(self, window, width=736, height=544):
        """True when some pixel of the window is not black (a sparse look)."""
        image = self.x.XGetImage(self.display, window, 0, 0, width, height, 0xFFFFFFFF, self.Z_PIXMAP)
        if not image:
            return False
        data = ctypes.c_void_p.from_address(image + 16).value
        stride = ctypes.c_int.from_address(image + 44).value
        size = stride * height
        raw = ctypes.string_at(data, size)
        ctypes.CDLL(None).free(ctypes.c_void_p(data))
        self.x.XFree(ctypes.c_void_p(image))
        return raw.count(0) < len(raw) * 0.98 and any(raw[i] for i in range(0, size, 64))


def startup(folder, runs):
    x = X11()
    maps, pictures = [], []
    for _ in range(runs):
        x.watch_maps()
        t0 = time.monotonic()
        game = start_game(folder)
        try:
            window = x.next_mapped(t0 + 20)
            if window is None:
                sys.exit("the game showed no window")
            maps.append(1000 * (time.monotonic() - t0))
            while not x.lit(window):
                if time.monotonic() - t0 > 20:
                    sys.exit("the game showed no picture")
                time.sleep(0.001)
            pictures.append(1000 * (time.monotonic() - t0))
        finally:
            stop_game(game)
        time.sleep(0.3)
    print("startup window: %.1f ms" % statistics.median(maps))
    print("startup picture: %.1f ms" % statistics.median(pictures))
    print("  startup runs window: %s ms" % " ".join("%.0f" % v for v in maps))
    print("  startup runs picture: %s ms" % " ".join("%.0f" % v for v in pictures))


def at_title(folder, settle):
    game = start_game(folder)
    time.sleep(settle)
    if game.poll() is not None:
        sys.exit("the game ended early with status %d" % game.returncode)
    return game


def idle(folder, settle, seconds):
    game = at_title(folder, settle)
    try:
        report_cpu("idle", *measure_cpu(game, seconds))
    finally:
        stop_game(game)


def memory(folder, settle):
    game = at_title(folder, settle)
    try:
        with open("/proc/%d/status" % game.pid) as f:
            status = dict(line.split(":", 1) for line in f if ":" in line)
        print("memory rss: %.1f MB" % (int(status["VmRSS"].split()[0]) / 1024))
        print("memory peak: %.1f MB" % (int(status["VmHWM"].split()[0]) / 1024))
    finally:
        stop_game(game)


def walk(folder, settle, seconds):
    game = at_title(folder, settle)
    try:
        window = window_id(game.pid)
        if not window:
            sys.exit("no window to send keys to")
        key("key", "Return", window)  # the file list
        time.sleep(1)
        key("key", "Return", window)  # load the first file: the first town
        time.sleep(4)

        def hold_arrows(total):
            end = time.monotonic() + total
            arrow = "Right"
            while time.monotonic() < end:
                key("keydown", arrow, window)
                time.sleep(min(0.65, max(0.0, end - time.monotonic())))
                key("keyup", arrow, window)
                arrow = "Left" if arrow == "Right" else "Right"

        report_cpu("walk", *measure_cpu(game, seconds, hold_arrows))
    finally:
        stop_game(game)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game-dir", required=True)
    ap.add_argument("--seconds", type=float, default=10)
    ap.add_argument("--settle", type=float, default=5, help="seconds to let the title settle first")
    ap.add_argument("--runs", type=int, default=7, help="start-ups to take the median of")
    ap.add_argument("what", nargs="*", default=["all"], choices=["all", "startup", "idle", "memory", "walk"])
    args = ap.parse_args()
    what = {"startup", "idle", "memory", "walk"} if "all" in args.what else set(args.what)

    work = tempfile.mkdtemp(prefix="lv-perf-")
    try:
        folder = prepare(args.game_dir, work)
        if "startup" in what:
            startup(folder, args.runs)
        if "memory" in what:
            memory(folder, args.settle)
        if "idle" in what:
            idle(folder, args.settle, args.seconds)
        if "walk" in what:
            walk(folder, args.settle, args.seconds)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
