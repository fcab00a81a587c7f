#!/usr/bin/env python3
"""Measures the CPU the game uses while it waits at the title: the `idle`
figure of tools/perf/desktop_perf.py, kept under its old name.

Run under an X server, e.g.:
  xvfb-run -a -s "-screen 0 1024x768x24 -noreset" python3 tools/runner/idle_cpu.py --game-dir build/game
"""
import os
import sys

perf = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "perf", "desktop_perf.py")
os.execv(sys.executable, [sys.executable, perf] + sys.argv[1:] + ["idle"])
