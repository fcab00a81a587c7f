"""The characters the game shows: every character of the text data files
(the font generator builds its table from these alone) and, for the font
test, of the string literals in the game's sources that hold non-ASCII text,
so that a text left in the code cannot hold a character the table lacks."""
import pathlib

# Characters of a text that are never drawn as glyphs: line ends, the tab
# between address and text, the blanks (they only advance) and "#", the
# line break of the markup.
NOT_DRAWN = set("\r\n\t #\u3000")


def data_chars(text_dir):
    """{character: first "file:line"} of the data files' texts."""
    found = {}
    for path in sorted(pathlib.Path(text_dir).glob("*.txt")):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if not line or line.startswith("#"):
                continue
            # The address (before the first tab) is not shown; the texts are.
            text = line.split("\t", 1)[1] if "\t" in line else line
            for ch in text:
                if ch not in NOT_DRAWN:
                    found.setdefault(ch, f"{path.name}:{number}")
    return found


def string_literals(source):
    """The contents of the string literals of a C++ source, comments skipped."""
    out = []
    i, n = 0, len(source)
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            i = source.find("\n", i)
            i = n if i < 0 else i
        elif source.startswith("/*", i):
            i = source.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif c == "'":
            # A character literal; skip it whole so a quote inside is not a string.
            j = i + 1
            while j < n and source[j] != "'" and source[j] != "\n":
                j += 2 if source[j] == "\\" else 1
            i = j + 1
        elif c == '"':
            if source[max(0, i - 1)] == "R" and source.find("(", i) > 0:
                # Raw string R"delim( ... )delim"
                open_paren = source.find("(", i)
                delim = source[i + 1:open_paren]
                end = source.find(")" + delim + '"', open_paren)
                end = n if end < 0 else end
                out.append(source[open_paren + 1:end])
                i = end + len(delim) + 2
                continue
            j = i + 1
            buf = []
            while j < n and source[j] != '"' and source[j] != "\n":
                if source[j] == "\\":
                    j += 2
                    continue
                buf.append(source[j])
                j += 1
            out.append("".join(buf))
            i = j + 1
        else:
            i += 1
    return out


def code_chars(src_dir):
    """{character: first "file:line"} of the sources' fixed texts: the string
    literals that hold a non-ASCII character (ASCII-only literals are file
    names, keys and messages for the log, not shown texts)."""
    found = {}
    root = pathlib.Path(src_dir)
    for path in sorted(list(root.rglob("*.cpp")) + list(root.rglob("*.h"))):
        if "platform" in path.relative_to(root).parts:
            continue  # the platform layer shows no game text
        source = path.read_text(encoding="utf-8")
        for literal in string_literals(source):
            if all(ord(ch) < 128 for ch in literal):
                continue
            for ch in literal:
                if ch not in NOT_DRAWN:
                    found.setdefault(ch, f"{path.relative_to(root)}")
    return found


def shown_chars(text_dir, src_dir):
    chars = dict(code_chars(src_dir))
    for ch, where in data_chars(text_dir).items():
        chars.setdefault(ch, where)
    return chars
