#!/usr/bin/env python3
"""Writes the report of one bot run: report.md plus level.png and gold.png
(party level and gold against play time, boss fights marked), from the
run.json the bot wrote into the same folder.

usage: report.py RUN_DIR [--summary FILE]   (--summary appends one JSON line)
"""
import json
import os
import sys


def load(run_dir):
    with open(os.path.join(run_dir, "run.json"), encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def clock(seconds):
    s = int(seconds)
    return "%d:%02d:%02d" % (s // 3600, s // 60 % 60, s % 60)


def plots(run_dir, events):
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        return "(no plots: matplotlib is not installed)"
    samples = [e for e in events if "levels" in e and e.get("map", 0) > 0]
    bosses = [e for e in events if e["event"] == "battle" and e["kind"] != 0]
    xs = [e["clock"] / 60 for e in samples]
    for name, value, label in (("level.png", lambda e: e["levels"][0], "hero level"),
                               ("gold.png", lambda e: e["gold"], "gold (G)")):
        fig, ax = plt.subplots(figsize=(8, 3.5), dpi=100)
        ax.plot(xs, [value(e) for e in samples], linewidth=1.2)
        for b in bosses:
            colour = "tab:green" if b["result"] == "won" else "tab:red"
            ax.axvline(b["clock"] / 60, color=colour, linestyle=":", linewidth=1)
            ax.annotate("B%d" % b["kind"], (b["clock"] / 60, ax.get_ylim()[1]), fontsize=7,
                        ha="center", va="bottom", color=colour, annotation_clip=False)
        ax.set_xlabel("play time (game-clock minutes)")
        ax.set_ylabel(label)
        ax.grid(alpha=0.3)
        fig.tight_layout()
        fig.savefig(os.path.join(run_dir, name))
        plt.close(fig)
    return "![level](level.png)\n\n![gold](gold.png)\n\nDotted lines: boss battles (green won, red lost)."


def report(run_dir):
    events = load(run_dir)
    end = next((e for e in reversed(events) if e["event"] == "end"), None)
    seed = next((e.get("seed") for e in events if e["event"] == "start"), "?")
    out = ["# Bot run, seed %s" % seed, ""]
    if end:
        out += ["- Result: **%s**%s" % ("reached the staff roll" if end["finished"] else "stopped",
                                        "" if end["finished"] else " — " + end["reason"]),
                "- Play time: %s game clock, %d ticks; %d key presses" % (clock(end["clock"]), end["tick"], end["keys"]),
                "- Waypoints done: %d of %d; battles: %d; defeats (reloads): %d" % (
                    end["waypoint"], end["waypoints"], end["battles"], end["defeats"]),
                "- At the end: map %d, levels %s, %d G" % (end["map"], end["levels"], end["gold"]), ""]
    out += ["## Milestones", "", "| milestone | tick | clock | levels | gold | statues | items | shot |",
            "|---|---|---|---|---|---|---|---|"]
    seen = set()
    for e in events:
        # A milestone reached again after a reload counts once, when first reached.
        if e["event"] == "milestone" and e["name"] not in seen:
            seen.add(e["name"])
            out.append("| %s | %d | %s | %s | %d | %d | %s | [%s](%s) |" % (
                e["name"], e["tick"], clock(e["clock"]), "/".join(map(str, e["levels"])), e["gold"],
                e["statues"], ", ".join(e["items"]) or "-", e["shot"] or "-", e["shot"] or "#"))
    grinds, start = [], None
    for e in events:
        if e["event"] == "grind start":
            start = e
        elif e["event"] == "grind end" and start:
            grinds.append((start, e))
            start = None
    out += ["", "## Training", ""]
    if grinds:
        out += ["| map | why | from level | to level | game-clock time | ticks |", "|---|---|---|---|---|---|"]
        for s, e in grinds:
            out.append("| %d | %s | %d | %d | %s | %d |" % (s["map"], why(s), s["levels"][0], e["levels"][0],
                                                           clock(e["seconds"]), e["ticks"]))
        out.append("")
        out.append("Training in all: %s game clock." % clock(sum(e["seconds"] for _, e in grinds)))
    else:
        out.append("None.")
    battles = [e for e in events if e["event"] == "battle"]
    out += ["", "## Plots", "", plots(run_dir, events), "", "## Battles", ""]
    won = sum(1 for b in battles if b["result"] == "won")
    out.append("%d battles: %d won, %d escaped, %d lost." % (
        len(battles), won, sum(1 for b in battles if b["result"] == "escaped"),
        sum(1 for b in battles if b["result"] == "lost")))
    out += ["", "| # | clock | map | kind | foes | turns | seconds | result | HP left |",
            "|---|---|---|---|---|---|---|---|---|"]
    for i, b in enumerate(battles, 1):
        kind = "random" if b["kind"] == 0 else "boss %d" % b["kind"]
        out.append("| %d | %s | %d | %s | %s | %d | %.1f | %s | %s |" % (
            i, clock(b["clock"]), b["battleMap"], kind, b["foes"], b["turns"], b["seconds"], b["result"],
            "/".join("%d/%d" % hm for hm in zip(b["hp"], b["maxHp"]))))
    with open(os.path.join(run_dir, "report.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    summary = {"seed": seed, "finished": bool(end and end["finished"]),
               "reason": end["reason"] if end else "no end", "clock": end["clock"] if end else 0,
               "ticks": end["tick"] if end else 0, "defeats": end["defeats"] if end else 0,
               "battles": len(battles), "milestones": list(dict.fromkeys(e["name"] for e in events if e["event"] == "milestone")),
               "bossLevels": {("boss %d" % b["kind"]): b["levels"] for b in battles
                              if b["kind"] != 0 and b["result"] == "won"},
               "training": sum(e["seconds"] for _, e in grinds)}
    return summary


def why(start):
    """Why the training took place where it did, with that map's experience a thousand ticks."""
    reason = start.get("why", "")
    rate = (start.get("yields") or {}).get(str(start["map"]))
    return "%s (%d exp a thousand ticks)" % (reason, rate[0]) if reason and rate else reason or "-"


def main():
    run_dir = sys.argv[1]
    summary = report(run_dir)
    if "--summary" in sys.argv:
        with open(sys.argv[sys.argv.index("--summary") + 1], "a", encoding="utf-8") as f:
            f.write(json.dumps(summary, ensure_ascii=False) + "\n")
    print("%s: %s" % (run_dir, "staff roll" if summary["finished"] else "stopped: " + summary["reason"]))


if __name__ == "__main__":
    main()
