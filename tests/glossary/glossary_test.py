#!/usr/bin/env python3
"""The glossary holds: every declaration with a design name in src/ has its
one-line English explanation and English parameter names, docs/glossary.md
is what the headers say, and the check does catch a declaration without one.

usage: glossary_test.py SOURCE_DIR
"""
import os
import subprocess
import sys
import tempfile

root = sys.argv[1]
tool = os.path.join(root, "tools", "glossary", "glossary.py")
failures = []


def run(*args):
    return subprocess.run([sys.executable, tool, *args], capture_output=True, text=True)


r = run(os.path.join(root, "src"), "--check")
if r.returncode != 0:
    failures.append("declarations without an explanation or English parameters:\n" + r.stdout)

with tempfile.TemporaryDirectory() as work:
    out = os.path.join(work, "glossary.md")
    run(os.path.join(root, "src"), out)
    with open(out, encoding="utf-8") as a, open(os.path.join(root, "docs", "glossary.md"), encoding="utf-8") as b:
        if a.read() != b.read():
            failures.append("docs/glossary.md is out of date: run tools/glossary/glossary.py src docs/glossary.md")

    # A small header: what the check must find, and what it must let pass.
    os.makedirs(os.path.join(work, "src", "demo"))
    with open(os.path.join(work, "src", "demo", "demo.h"), "w", encoding="utf-8") as f:
        f.write("""#pragma once
namespace lv {

// --- A section heading explains nothing --------------------------------------
void 敵遭遇(GameState& g, int battleNo);
// Explained above.
void 次ターン(GameState& g);
void 戦闘開始(GameState& g);  // explained at the end of its line
void kwtt(GameState& g);
void Soundpl(GameState& g, int 効果音ID);  // explained, but its parameter is not English
void plainEnglishName(GameState& g);

}  // namespace lv
""")
    r = run(os.path.join(work, "src"), "--check")
    found = r.stdout
    cases = [("敵遭遇 has no", True), ("次ターン has no", False), ("戦闘開始 has no", False),
             ("kwtt has no", True), ("parameter 効果音ID", True), ("Soundpl has no", False),
             ("plainEnglishName", False)]
    for text, expected in cases:
        if (text in found) != expected:
            failures.append("check on the demo header: %r %s\n%s" % (text, "missing" if expected else "reported", found))
    if r.returncode != 1:
        failures.append("the check passed a header with faults")

if failures:
    print("FAIL\n" + "\n".join(failures))
    sys.exit(1)
print("ok")
