#!/usr/bin/env python3
"""Plays the game with the bot over several seeds, each on a fresh copy of the
runtime folder (no settings, no saves), checks that each run used keys alone
(its key log replayed by lorvendale-headless arrives at the same state) and
writes a report per seed plus a summary into OUT.

usage: playtest.py --bot BOT --game-dir DIR --out OUT [--seeds 1,2,...]
                   [--goal MILESTONE] [--max-ticks N] [--jobs N] [--no-replay] [--fast]
Exit 0 when every run reached its goal (the staff roll by default) and
replayed alike.
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SETTINGS = ("speed", "fontcfg.txt", "savelist", "save1", "save2", "save3")
# Keys and ticks, and the switch that stops drawing (the game plays the same).
ALLOWED = ("tick", "press", "down", "up", "pictures")


def fresh_copy(game_dir, into):
    def skip(_d, names):
        return [n for n in names if n.lower().rstrip(".") in SETTINGS or n.lower().startswith("save")]
    shutil.copytree(game_dir, into, ignore=skip)


def keys_only(key_log):
    """The first line that is not a key or a tick, or None."""
    with open(key_log, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split()
            if words and not words[0].startswith("#") and words[0] not in ALLOWED:
                return "%s:%d: %s" % (key_log, number, line.strip())
    return None


def started_from_saves(run_json):
    """What the run says of a development start from saves, or None."""
    try:
        with open(run_json, encoding="utf-8") as f:
            return json.loads(f.readline()).get("development")
    except (OSError, ValueError):
        return None


def run_seed(args, seed):
    out = os.path.join(args.out, "seed-%d" % seed)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    problems = []
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "game")
        fresh_copy(args.game_dir, folder)
        cmd = [args.bot, "--game-dir", folder, "--out", out, "--seed", str(seed), "--max-ticks", str(args.max_ticks)]
        if args.goal:
            cmd += ["--goal", args.goal]
        if args.fast:
            cmd += ["--pictures", "off"]
        r = subprocess.run(cmd, capture_output=True, text=True)
        if r.returncode != 0:
            problems.append("the bot stopped short (exit %d)%s" % (r.returncode, (": " + r.stderr.strip()) if r.stderr.strip() else ""))
    key_log = os.path.join(out, "keys.lvs")
    started = started_from_saves(os.path.join(out, "run.json"))
    if started:
        problems.append("not a first start: " + started)
    bad = keys_only(key_log)
    if bad:
        problems.append("not a key or a tick: " + bad)
    if not args.no_replay and not bad:
        with tempfile.TemporaryDirectory() as work:
            folder = os.path.join(work, "game")
            fresh_copy(args.game_dir, folder)
            script = os.path.join(work, "replay.lvs")
            with open(script, "w", encoding="utf-8") as f:
                f.write(open(key_log, encoding="utf-8").read())
                f.write(open(os.path.join(out, "final.lvs"), encoding="utf-8").read())
            r = subprocess.run([os.path.join(folder, "lorvendale-headless"), "--game-dir", folder, "--seed", str(seed),
                                "--script", script], capture_output=True, text=True)
            if r.returncode != 0:
                problems.append("the key log does not replay to the same state: " + r.stderr.strip()[-300:])
    summary_file = os.path.join(out, "summary.json")
    if os.path.exists(summary_file):
        os.remove(summary_file)
    subprocess.run([sys.executable, os.path.join(HERE, "report.py"), out, "--summary", summary_file],
                   capture_output=True, text=True)
    summary = json.load(open(summary_file, encoding="utf-8")) if os.path.exists(summary_file) else {"seed": seed}
    if not args.goal and summary.get("finished") and "staff roll" not in (summary.get("milestones") or []):
        problems.append("the program closed without the staff roll")
    summary["problems"] = problems
    return summary


def clock(seconds):
    s = int(seconds)
    return "%d:%02d:%02d" % (s // 3600, s // 60 % 60, s % 60)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--bot", required=True)
    p.add_argument("--game-dir", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--seeds", default="1,2,3,4,5,6,7,8")
    p.add_argument("--goal", default="")
    p.add_argument("--max-ticks", type=int, default=20000000)
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--no-replay", action="store_true")
    p.add_argument("--fast", action="store_true", help="no drawing: no screenshots, several times faster")
    args = p.parse_args()
    os.makedirs(args.out, exist_ok=True)
    seeds = [int(s) for s in args.seeds.split(",") if s]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda s: run_seed(args, s), seeds))
    lines = ["# Playtest: %d seeds, goal %s" % (len(seeds), args.goal or "the staff roll"), "",
             "| seed | result | furthest milestone | ticks | play time | defeats | battles | training | problems |",
             "|---|---|---|---|---|---|---|---|---|"]
    ok = True
    for r in results:
        good = r.get("finished") and not r["problems"]
        ok = ok and good
        lines.append("| [%d](seed-%d/report.md) | %s | %s | %s | %s | %s | %s | %s | %s |" % (
            r["seed"], r["seed"], "reached" if r.get("finished") else "stopped: " + r.get("reason", "?"),
            (r.get("milestones") or ["-"])[-1], r.get("ticks", "-"), clock(r.get("clock", 0)), r.get("defeats", "-"),
            r.get("battles", "-"), clock(r.get("training", 0)), "; ".join(r["problems"]) or "-"))
    boss_rows = {}
    for r in results:
        for boss, levels in (r.get("bossLevels") or {}).items():
            boss_rows.setdefault(boss, []).append(levels[0])
    if boss_rows:
        lines += ["", "Hero level when each boss was beaten:", "", "| boss | levels over the seeds |", "|---|---|"]
        for boss in sorted(boss_rows, key=lambda b: int(b.split()[1])):
            lines.append("| %s | %s |" % (boss, ", ".join(map(str, boss_rows[boss]))))
    with open(os.path.join(args.out, "summary.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print("\n".join(lines))
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
