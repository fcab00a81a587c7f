#!/usr/bin/env python3
"""The glossary of the game's operations, from the headers of src/.

    glossary.py SRC_DIR OUT.md   writes the glossary (docs/glossary.md)
    glossary.py SRC_DIR --check  lists every declaration with a design name
                                 that has no one-line English explanation, and
                                 every parameter that has no English name;
                                 exit status 1 when there is one

A declaration is a function declared at namespace scope in a header. Its
explanation is the comment right above it or at the end of its line; a
section heading (a comment of dashes) explains nothing. A design name is one the design gave: written in Japanese, or one of the
program's own short names that do not read as English words (they are listed
in DESIGN_NAMES).
"""
import os
import re
import sys

# The design's ASCII names; an English-looking name is its own explanation.
DESIGN_NAMES = {
    "kwtt", "flllll", "battleccc", "grpl2", "Chrst", "Chrst2", "fin_prces", "Midiplay", "Midistop",
    "Soundpl", "Soundst", "f_bgm", "mapdisp1", "mapdisp2", "mapdisp3", "ptchr", "evttr", "evttr2",
    "Fprces", "Form_Load", "Form_Paint", "Form_KeyDown", "Form_KeyUp", "Form_Unload", "total_Timer",
    "Timer1_Timer", "chmov_off", "signread", "fileload", "filesave", "Message", "Msgbx",
}

DECL = re.compile(r"^(?:inline |constexpr |\[\[nodiscard\]\] )*(?!return\b|using\b|typedef\b)"
                  r"[A-Za-z_][\w:<>,\s&*]*?[\s&*]([^\s(&*]+)\((.*?)\)\s*(?:const)?\s*;\s*(//.*)?$")


def is_design(name):
    return any(ord(c) > 127 for c in name) or name in DESIGN_NAMES


def parameters(text):
    names = []
    depth, part = 0, ""
    for c in text + ",":
        if c in "<(":
            depth += 1
        elif c in ">)":
            depth -= 1
        if c == "," and depth == 0:
            part = part.split("=")[0].strip()
            m = re.search(r"([^\s&*]+)$", part)
            if m and part != "void" and len(part.split()) > 1:
                names.append(m.group(1))
            part = ""
        else:
            part += c
    return names


def declarations(src):
    """(header, name, parameter text, explanation or None, line number)"""
    out = []
    for root, _dirs, files in os.walk(src):
        for f in sorted(files):
            if not f.endswith(".h"):
                continue
            path = os.path.join(root, f)
            rel = os.path.relpath(path, src)
            with open(path, encoding="utf-8") as fh:
                lines = fh.read().splitlines()
            comment, depth = None, 0
            for i, line in enumerate(lines):
                stripped = line.strip()
                if depth == 0 and stripped.startswith("//"):
                    text = stripped[2:].strip()
                    if text.startswith("---"):
                        comment = None
                        continue
                    comment = text if comment is None or comment == "" else comment + " " + text
                    continue
                m = DECL.match(line) if depth == 0 else None
                if m:
                    name = m.group(1).split("::")[-1]
                    explanation = (m.group(3) or "")[2:].strip() or comment
                    out.append((rel, name, m.group(2), explanation, i + 1))
                    comment = None  # the comment above explains the first declaration only
                    continue
                if stripped == "" or not stripped.startswith(("namespace", "}", "#")):
                    comment = None
                depth += line.count("{") - line.count("}")
                if stripped.startswith("namespace") or stripped.startswith("}  // namespace"):
                    depth = max(depth, 0)
                    if stripped.startswith("namespace") and stripped.endswith("{"):
                        depth -= 1
                    if stripped.startswith("}  // namespace"):
                        depth += 1
    return out


def check(src):
    faults = []
    for rel, name, params, explanation, line in declarations(src):
        if is_design(name) and not explanation:
            faults.append("%s:%d: %s has no English explanation" % (rel, line, name))
        for p in parameters(params):
            if any(ord(c) > 127 for c in p):
                faults.append("%s:%d: %s: parameter %s has no English name" % (rel, line, name, p))
    return faults


def first_sentence(text):
    m = re.match(r"(.+?\.)(\s|$)", text)
    return m.group(1) if m else text


def write(src, out):
    rows = {}
    for rel, name, params, explanation, _line in declarations(src):
        if is_design(name):
            rows.setdefault(rel, []).append((name, explanation or ""))
    with open(out, "w", encoding="utf-8") as f:
        f.write("# Glossary\n\nThe game's operations that keep the design's names, with what they do, by\n"
                "header. Generated from the headers by `tools/glossary/glossary.py`; do not edit:\n"
                "explain a declaration in its header instead.\n")
        for rel in sorted(rows):
            f.write("\n## `src/%s`\n\n| Name | What it does |\n|---|---|\n" % rel)
            seen = set()
            for name, text in rows[rel]:
                if name in seen:
                    continue
                seen.add(name)
                f.write("| `%s` | %s |\n" % (name, first_sentence(text).replace("|", "\\|")))


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    src = sys.argv[1]
    if sys.argv[2] == "--check":
        faults = check(src)
        for fault in faults:
            print(fault)
        sys.exit(1 if faults else 0)
    write(src, sys.argv[2])


if __name__ == "__main__":
    main()
