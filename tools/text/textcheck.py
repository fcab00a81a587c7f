#!/usr/bin/env python3
"""Checks the game's words in content/text/ against the rules the game relies on.

Usage: textcheck.py TEXT_DIR [UNIFONT_JP_HEX]

Every problem is printed as FILE:LINE: message; the exit status is 1 if there
was any. The scene scripts address cells by number, so a missing or extra cell
is as bad as a wrong word.
"""
import ast
import re
import sys
from pathlib import Path

# Cells of the scenario table that hold a line, by page: (first, last, except).
ASSIGNED = {
    0: (0, 43, ()), 1: (0, 19, ()), 2: (0, 30, ()), 3: (0, 23, ()),
    4: (0, 3, ()), 5: (0, 88, ()), 6: (0, 70, (6, 8, 9, 12, 13, 15, 16)),
    7: (1, 10, ()), 8: (0, 11, ()), 9: (0, 6, ()), 10: (0, 25, ()),
    11: (0, 24, ()), 12: (0, 11, ()), 13: (0, 33, ()),
    14: (0, 38, (11, 12)), 15: (0, 54, (17,)), 16: (0, 20, ()),
}
ASSIGNED_COUNT = 514

# Built by the game from fixed text and the currency unit; never in the file.
BUILT = {(5, 87), (5, 88), (6, 3), (6, 4), (14, 36), (14, 37), (7, 2), (8, 0), (8, 1)}

# The game appends this to the fortune teller's greeting.
FORTUNE_GREETING = (6, 24)
FORTUNE_ENDING = "占いは128G。"

# Lines whose words are fixed: shops, inns, ports, switches, power, floors.
FIXED = {
    (1, 8): "店主：いらっしゃい。", (1, 9): "うちのウエポンズ、ケチなものだが買えよ！",
    (1, 10): "おいおい、冷やかしかよー？", (1, 11): "金がねぇと商品を売る訳にはいかねぇぜ！",
    (1, 12): "ありがとよ！", (1, 13): "いらっしゃい。",
    (1, 14): "うちの薬、健康に最適なもの取り揃えているわ．",
    (1, 15): "買っておいたほうが万一の時に役立つのに・・・・。",
    (1, 16): "金がたりないわね・・・・。", (1, 17): "ありがとう！",
    (1, 18): "アイテムがいっぱいよ。", (1, 19): "アイテムがいっぱいだ！",
    (5, 36): "Ｐ00：パートナーがいない・・・・・。",
    (5, 75): "いらっしゃい。", (5, 76): "当店の商品、高級品そろっているアル！",
    (5, 77): "ちょっと、買わないんなら帰るアル！",
    (5, 78): "何を寝ぼけておるアル？#その所持金では売れないアル。",
    (5, 79): "ありがとアル！", (5, 80): "いらっしゃい。",
    (5, 81): "うちの薬、健康に最適なもの取り揃えているわ．",
    (5, 82): "買っておいたほうが万一の時に役立つのに・・・・。",
    (5, 83): "金がたりないわね・・・・。", (5, 84): "ありがとう！",
    (5, 85): "アイテムがいっぱいアル！", (5, 86): "アイテムがいっぱいよ。",
    (6, 61): "いらっしゃいませ、ファーストフードはいかがですか？",
    (6, 62): "お金が足りません。", (6, 63): "買わないんですか？",
    (6, 64): "ありがとうございました。",
    (6, 65): "いらっしゃい、帰る前に土産買わない？", (6, 66): "お金が足りないよ。",
    (6, 67): "何も買わないの？", (6, 68): "ありがとう！",
    (6, 69): "荷物がいっぱいです。", (6, 70): "荷物がいっぱいだよ。",
    (7, 1): "店主：いらっしゃい、買い物？宿泊？貸し船？",
    (7, 3): "店主：冷やかしに用はない！帰った！帰った！",
    (7, 4): "店主：宿泊はこちらへ。", (7, 5): "店主：お金が足りないぞ！",
    (7, 6): "店主：当店ではこれを扱っているんだが・・・・、",
    (7, 7): "店主：ありがとよ！", (7, 8): "店主：向こうの島まで・・・・、",
    (7, 9): "店主：出航だ！", (7, 10): "店主：アイテムがいっぱいだ！",
    (8, 2): "店主：貧乏人に用はない！", (8, 10): "店主：海岸まで", (8, 11): "店主：出航だー！",
    (14, 10): "パワーオン！", (14, 13): "スイッチを入れた。", (14, 14): "スイッチを切った。",
    (14, 24): "いらっしゃい。", (14, 25): "うちのウエポンズ、高級なものだが買えよ！",
    (14, 26): "何も買わないのか？", (14, 27): "お金が足りないぞ！", (14, 28): "ありがとよ！",
    (14, 29): "いらっしゃい。", (14, 30): "うちの薬、健康に最適なもの取り揃えているわ．",
    (14, 31): "買っておいたほうが万一の時に役立つのに・・・・。",
    (14, 32): "金がたりないわね・・・・。", (14, 33): "ありがとう！",
    (14, 34): "アイテムがいっぱいだ！", (14, 35): "アイテムがいっぱいよ。",
    (15, 7): "Ｐ00：あれっ、この階へのスイッチが無効になっている。",
}

# Texts of the word files whose words are the game's own from the start: the
# menus' choices, the setup's prompts, the signs, the chests' and the warp's
# words, the battle's fixed lines. Each must read as it stands here.
FIXED_WORDS = {
    "menus.txt": {
        'command': 'アイテム#魔法#貴重品#ステータス#保存#読み込み',
        'magicKinds': '回復#秘伝',
        'buyOrSell': '買う#売る',
        'portWithShop': '買い物に来た#船を借りたい#休憩',
        'port': '船を借りたい#休憩',
        'roof': '屋上',
        'file.prompt': 'ファイルを選択してください。',
        'file.play': 'プレイする',
        'file.load': '読み込む',
        'file.save': '保存する',
        'file.start': 'スタート',
        'file.new': 'Newファイル',
        'setup.speeds': '167MHz～500MHz#500MHz～1．5GHz#1．5GHz～',
        'setup.speedHelp': 'ゲームの前の設定を行います。#あなたのマシンのCPUの速度に応じて#↑↓キーで選択肢を選んで#リターンキーを押してください。',
        'setup.fonts': 'ミルカノ・Sフォント#システム・ゴシック#システム・明朝体',
        'setup.fontHelp': '自分のお好みのフォントを↑↓キーで#選択肢を選んでリターンキーを押してください。',
        'status.none': '未装着',
        'status.full': '満タン',
        'name.title': '★☆★☆★名前を入力して下さい。★☆★☆★',
        'name.choose1': 'カーソルキー：カーソル移動\u3000リターン：入力',
        'name.choose2': 'シフト   ：確定、消去モードへ',
        'name.edit1': '←  ：消去   \u3000→：空白  ↑↓：ページ',
        'name.edit2': 'シフト：選択モードへ   リターン：名前決定',
        'name.confirm1': 'この名前でいいのですか？',
        'name.confirm2': 'シフト：いいえ   リターン：はい',
    },
    "field.txt": {
        'sign.11-4.0': '橋が下がっています。',
        'sign.11-4.1': '橋は渡れます。',
        'sign.11-6': 'チェノルタウン',
        'sign.12-12': '炎の水晶の眠る神殿',
        'sign.22-7': '←見世物小屋\u3000↑占い\u3000→ゲームコーナー',
        'sign.23-7': '↑廃墟\u3000←海の家',
        'sign.23-8': '↑変電所 →灯台',
        'sign.28-1': 'タイマー電源',
        'sign.29-2': '変電所：関係者以外立入禁止！',
        'sign.30-8': '関係者以外立入禁止！',
        'sign.34-6': 'ワープマシーン',
        'sign.37-4': 'ワープマシーン',
        'sign.37-5': 'スカイタウンへようこそ！',
        'sign.51-2': 'クイズの間1',
        'sign.52-2': 'クイズの間2',
        'chest.water': '水の水晶',
        'chest.thunder': '雷の水晶',
        'chest.fire': '炎の水晶',
        'chest.statue': '黄金像',
        'chest.found': 'を手に入れた！',
        'chest.full': '荷物がいっぱいだ。',
        'warp.sky': 'スカイタウン',
        'warp.ice': '氷の洞窟',
        'warp.start': 'へのワープ開始',
        'wall': 'カベがある',
    },
    "battle.txt": {
        'glare.paralysis': '麻痺にらみ',
        'glare.stone': '石化にらみ',
    },
}

# Read as signs ("Ｃ7" + text + "Ｃ4↓"): no name codes there.
SIGN_CELLS = {(14, 9), (14, 38)}

STAFF_CAPTIONS = {
    0: "★Staff★", 3: "Main Programmer", 9: "Event Scene", 10: "Programmer",
    17: "Battle Scene", 18: " Programmer ", 24: "Map schroll ", 25: "Programmer",
    31: "Commands Input ", 32: "  Programmer  ", 39: "Items Select", 40: " Programmer",
    46: "Music・Sound Play", 47: "   Programmer    ", 53: "Character Designer",
    59: "Enemies Designer", 65: "Map chips", 71: "Event graphic", 77: "Map layout",
    83: "Original Music", 89: "Other Music", 114: "Arranged by", 120: "Sound Effects",
    126: "Reference for", 127: "cult quiz", 160: "Scenario", 166: "Director",
    172: "Executive Producer", 180: "  Thank you        ", 181: "   for playing！   ",
    203: "*",
}
STAFF_NAME_LINES = (5, 12, 20, 27, 34, 42, 49, 55, 61, 67, 73, 79, 85, 115, 122,
                    162, 168, 174, 182)
STAFF_MUSIC_LINES = (91,)
STAFF_QUIZ_LINES = (130, 132, 137, 139, 144, 146, 153, 154)

QUIZ_COUNTS = {0: 104, 1: 72}
COLS, ROWS = 22, 4
NAME_MAX = 4
EFFECT_MAX = 36

# Line-start and line-end rules of Japanese typesetting. ＠ is drawn as the
# closing quotation mark. ・ is handled apart: a row may open with an
# ellipsis (・・・) but not with the tail of one or with a lone middle dot.
OPENING = "「『（【〈《〔［｛“‘([{"
CLOSING = "、。，．！？）」』】〉》〕］｝”’,.!?)]}＠：；:;"
NO_START = CLOSING + "ー～〜ゝゞヽヾ々ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
NAME = "\0"  # stands for a name code in a row's glyphs

problems = []


def problem(where, msg):
    problems.append(f"{where}: {msg}")


def read_table(path, fields):
    """Yields (line number, fields) of the data lines of a text table."""
    try:
        raw = path.read_bytes()
    except OSError as e:
        problem(path, f"cannot read: {e}")
        return
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        problem(path, f"not UTF-8: {e}")
        return
    if "\r" in text:
        problem(path, "CR found; lines must end with LF only")
    for no, line in enumerate(text.split("\n"), 1):
        if not line or line.startswith("#"):
            continue
        parts = line.split("\t")
        if len(parts) != fields:
            problem(f"{path.name}:{no}", f"expected {fields} tab-separated fields, got {len(parts)}")
            continue
        yield no, parts


def markup_problems(text, names_allowed=True):
    """Checks the renderer's markup; returns the problems found."""
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c in "Ｃｃ":
            d = text[i + 1:i + 2]
            if not re.fullmatch("[0-7]", d):
                out.append(f"colour code needs a digit 0-7 after {c}, got {d!r}")
            i += 2
            continue
        if c in "Ｓｓ":
            d = text[i + 1:i + 5]
            if not re.fullmatch("[0-9]{4}", d) or int(d) > EFFECT_MAX:
                out.append(f"sound code needs four digits naming effect 0..{EFFECT_MAX}, got {d!r}")
            i += 5
            continue
        if c in "Ｐｐ":
            d = text[i + 1:i + 3]
            if not names_allowed:
                out.append("name code in a text that is not shown by the message window")
            elif not re.fullmatch("[0-9]{2}", d):
                out.append(f"name code needs two digits, got {d!r}")
            i += 3
            continue
        if c in "Ｑｑ":
            out.append("Ｑ cuts off the sound effect; write the letter some other way")
        i += 1
    return out


def rows_used(text, start_x=0):
    """Rows the renderer needs: wraps before a glyph past x = 672, '#' breaks,
    spaces advance without wrapping, markup takes no room and a name code takes
    the room of the longest name."""
    x, y = start_x, 0
    top = 0
    i = 0
    while i < len(text):
        c = text[i]
        if c in " 　":
            x += 32
            i += 1
            continue
        if c in "Ｃｃ":
            i += 2
            continue
        if c in "Ｓｓ":
            i += 5
            continue
        if c == "#":
            x, y = start_x, y + 32
            i += 1
            continue
        if c in "Ｐｐ":
            glyphs, i = NAME_MAX, i + 3
        else:
            glyphs, i = 1, i + 1
        for _ in range(glyphs):
            if x > 672:
                x, y = start_x, y + 32
            top = max(top, y)
            x += 32
    return top // 32 + 1


def rows_of(text):
    """The rows a text shows, split at '#', each the list of what takes a cell
    (glyphs, spaces, NAME for a name code); markup takes none."""
    rows, row = [], []
    i = 0
    while i < len(text):
        c = text[i]
        if c in "Ｃｃ":
            i += 2
        elif c in "Ｓｓ":
            i += 5
        elif c in "Ｐｐ":
            row.append(NAME)
            i += 3
        elif c == "#":
            rows.append(row)
            row = []
            i += 1
        else:
            row.append(c)
            i += 1
    rows.append(row)
    return rows


def cells(row):
    """Cells a row takes: a name at its longest; trailing spaces never wrap."""
    while row and row[-1] in " 　":
        row = row[:-1]
    return sum(NAME_MAX if c == NAME else 1 for c in row)


def script_of(c):
    """K kanji, H hiragana, T katakana, L letters and digits, N a name, P the rest."""
    if c == NAME:
        return "N"
    o = ord(c)
    if c in "々〆ヶ" or 0x4E00 <= o <= 0x9FFF or 0x3400 <= o <= 0x4DBF:
        return "K"
    if 0x3041 <= o <= 0x309F:
        return "H"
    if c == "ー" or (0x30A1 <= o <= 0x30FA) or c in "ヽヾ":
        return "T"
    if c.isascii() and c.isalnum() or 0xFF10 <= o <= 0xFF19 or 0xFF21 <= o <= 0xFF3A or 0xFF41 <= o <= 0xFF5A:
        return "L"
    return "P"


# Hiragana that end a phrase: particles, the te-form, the conditional. Other
# hiragana before a kanji may be okurigana inside a word (入り口, 赤い服).
PHRASE_END = "はがをにへとでもてばらどのよねさかやしず"


def splits_word(a, b, before=""):
    """True when a row ending in a (after the glyph before) and the next row
    starting with b may cut a word in two. A break is safe after punctuation
    (a closing bracket only before something that is not hiragana, a middle
    dot only where it ends an ellipsis; an ellipsis starts a row only after
    punctuation), before an opening bracket, after a
    phrase-ending hiragana before kanji, katakana or a name, and after a kanji
    or katakana word before a name. Anything else (inside a run of one script,
    a word cut from its particle or its okurigana, a number cut from its
    counter, the prefix お/ご cut from its noun, 水・雷 cut at the dot) is taken
    as a split."""
    sa, sb = script_of(a), script_of(b)
    if b == "・":  # an ellipsis opens a row only after punctuation
        return sa != "P" or a in OPENING
    if b in OPENING or sb == "P":
        return False
    if a == "・":
        return before != "・" and sb in "KTLN"
    if a in "」』）＠":
        return sb == "H"
    if sa == "P" and a not in OPENING:
        return False
    if sa == "H":
        return not (sb in "KTN" and a in PHRASE_END)
    if sa in "KT":
        return sb != "N"
    return True


def layout_problems(text, cols=COLS, rows_max=ROWS):
    """Where a text breaks badly in its window: a row longer than the cells
    that fit (the renderer would wrap it wherever it falls), too many rows, a
    row that starts with closing punctuation, a prolonged-sound mark or a small
    kana, a row that ends with an opening bracket, a break that cuts a word."""
    out = []
    rows = rows_of(text)
    if len(rows) > rows_max:
        out.append(f"{len(rows)} rows, the window holds {rows_max}")
    for n, row in enumerate(rows, 1):
        if cells(row) > cols:
            out.append(f"row {n} takes {cells(row)} cells, {cols} fit")
        if not row:
            out.append(f"row {n} is empty")
    for n in range(1, len(rows)):
        prev, row = rows[n - 1], rows[n]
        if not prev or not row:
            continue
        a, b = prev[-1], row[0]
        shown = lambda c: "the name" if c == NAME else repr(c)
        if b in NO_START:
            out.append(f"row {n + 1} starts with {b!r}")
        elif b == "・" and (a == "・" or row[1:2] != ["・"]):
            out.append(f"row {n + 1} starts with a cut-off {b!r}")
        if a in OPENING:
            out.append(f"row {n} ends with {a!r}")
        elif splits_word(a, b, prev[-2] if len(prev) > 1 else ""):
            out.append(f"the break between {shown(a)} and {shown(b)} (rows {n}, {n + 1}) cuts a word")
    return out


def check_scenario(path, fixed=FIXED):
    cells = {}
    for no, (addr, text) in read_table(path, 2):
        where = f"{path.name}:{no}"
        m = re.fullmatch(r"(\d+)-(\d+)", addr)
        if not m:
            problem(where, f"bad address {addr!r}")
            continue
        cell = (int(m[1]), int(m[2]))
        if not (0 <= cell[0] <= 16 and 0 <= cell[1] <= 128):
            problem(where, f"address {addr} outside pages 0..16, lines 0..128")
            continue
        if cell in cells:
            problem(where, f"address {addr} given twice")
            continue
        cells[cell] = (no, text)
        if cell in BUILT:
            problem(where, f"{addr} is built by the game and must not be in the file")
        if not text:
            problem(where, f"{addr} is empty")
        if len(text) > 67:
            problem(where, f"{addr} has {len(text)} characters, at most 67")
        for msg in markup_problems(text, names_allowed=cell not in SIGN_CELLS):
            problem(where, f"{addr}: {msg}")
        shown = text + (FORTUNE_ENDING if cell == FORTUNE_GREETING else "")
        shown = ("Ｃ7" + shown if cell in SIGN_CELLS else shown) + "Ｃ4↓"
        for msg in layout_problems(shown):
            problem(where, f"{addr}: {msg}")
        # The words of a fixed line are fixed; where it breaks is not.
        if cell in fixed and text.replace("#", "") != fixed[cell].replace("#", ""):
            problem(where, f"{addr} must read {fixed[cell]!r}")
    expected = set()
    for page, (first, last, skip) in ASSIGNED.items():
        expected |= {(page, line) for line in range(first, last + 1) if line not in skip}
    if len(expected) != ASSIGNED_COUNT:
        problem(path.name, f"the table of assigned cells holds {len(expected)} cells")
    for cell in sorted(expected - BUILT - cells.keys()):
        problem(path.name, f"cell {cell[0]}-{cell[1]} is missing")
    for cell in sorted(cells.keys() - expected):
        problem(f"{path.name}:{cells[cell][0]}", f"cell {cell[0]}-{cell[1]} is not one the game uses")
    return cells


def check_built_cells(path):
    """The price lines (prices.txt: PAGE-LINE<TAB>TEXT, {0} the currency
    unit), which the game builds into scenario cells, must lay out like every
    other line."""
    found = {}
    for no, (address, text) in read_table(path, 2):
        m = re.fullmatch(r"(\d+)-(\d+)", address)
        cell = (int(m[1]), int(m[2])) if m else None
        if cell not in BUILT | {FORTUNE_GREETING}:
            problem(f"{path.name}:{no}", f"{address} is not a price line")
            continue
        if cell in found:
            problem(f"{path.name}:{no}", f"{address} given twice")
        text = text.replace("{0}", "G")
        found[cell] = text
        if cell == FORTUNE_GREETING:  # appended to a line of scenario.txt: checked with it
            continue
        for msg in layout_problems(text + "Ｃ4↓"):
            problem(f"{path.name}:{no}", f"{cell[0]}-{cell[1]}: {msg}")
    for cell in sorted((BUILT | {FORTUNE_GREETING}) - found.keys()):
        problem(path.name, f"the price line {cell[0]}-{cell[1]} is missing")
    return list(found.values())


def check_quiz(path):
    sets = {0: {}, 1: {}}
    texts = []
    for no, (addr, question, *answers) in read_table(path, 6):
        where = f"{path.name}:{no}"
        m = re.fullmatch(r"(\d+)-(\d+)", addr)
        if not m or int(m[1]) not in sets or int(m[2]) > 200:
            problem(where, f"bad address {addr!r}")
            continue
        qset, idx = int(m[1]), int(m[2])
        if idx in sets[qset]:
            problem(where, f"question {addr} given twice")
            continue
        sets[qset][idx] = no
        texts += [question] + answers
        if not question or len(question) > 62:
            problem(where, f"question has {len(question)} characters, 1..62 allowed")
        for msg in layout_problems(question):
            problem(where, f"question: {msg}")
        for msg in markup_problems(question, names_allowed=False):
            problem(where, msg)
        for a in answers:
            if not a or len(a) > 22 or "#" in a:
                problem(where, f"answer {a!r} must be 1..22 characters without '#'")
            for msg in markup_problems(a, names_allowed=False):
                problem(where, f"answer {a!r}: {msg}")
        if len(set(answers)) != 4:
            problem(where, "the four answers must differ")
    for qset, want in QUIZ_COUNTS.items():
        got = sorted(sets[qset])
        if got != list(range(want)):
            problem(path.name, f"set {qset} must hold questions 0..{want - 1}, holds {len(got)}")
    return texts


def check_staffroll(path):
    lines = {}
    for no, (addr, text) in read_table(path, 2):
        where = f"{path.name}:{no}"
        if not addr.isdigit() or int(addr) > 300:
            problem(where, f"bad index {addr!r}")
            continue
        if int(addr) in lines:
            problem(where, f"index {addr} given twice")
            continue
        lines[int(addr)] = text
        n = len(text)
        if rows_used(text, start_x=(768 - 32 * n) // 2) > 1:
            problem(where, f"line {addr} is too long to stay on one centred row")
        for msg in markup_problems(text, names_allowed=False):
            problem(where, f"line {addr}: {msg}")
    for idx, caption in STAFF_CAPTIONS.items():
        if lines.get(idx) != caption:
            problem(path.name, f"line {idx} must read {caption!r}, reads {lines.get(idx)!r}")
    stars = [i for i, t in lines.items() if t == "*"]
    if stars != [203]:
        problem(path.name, f"'*' must stand on line 203 alone, found on {stars}")
    for idx in STAFF_NAME_LINES + STAFF_MUSIC_LINES + STAFF_QUIZ_LINES:
        if not lines.get(idx, "").strip():
            problem(path.name, f"credit line {idx} is empty")
    credits = path.parent.parent / "music" / "credits.txt"
    if credits.exists():
        # The roll names every piece of other music the way the music credits do.
        section = credits.read_text(encoding="utf-8").split("Other Music", 1)[-1].split("Arranged by", 1)[0]
        shown = {lines.get(i, "").strip() for i in range(91, 113)}
        for want in (l.strip() for l in section.splitlines()):
            if want and want not in shown:
                problem(path.name, f"music credit {want!r} of {credits.name} is not on lines 91-112")
    allowed = set(STAFF_CAPTIONS) | set(STAFF_NAME_LINES) | set(STAFF_MUSIC_LINES) | set(STAFF_QUIZ_LINES)
    allowed |= set(range(91, 113)) | set(range(130, 155))
    for idx in sorted(set(lines) - allowed):
        problem(path.name, f"line {idx} should be empty")
    return list(lines.values())


def check_names(path):
    names = {}
    for no, (key, text) in read_table(path, 2):
        names[key] = text
        if key.startswith("plate"):
            for msg in layout_problems("Ｃ7" + text + "Ｃ4↓"):
                problem(f"{path.name}:{no}", f"name plate: {msg}")
        for msg in markup_problems(text, names_allowed=False):
            problem(f"{path.name}:{no}", msg)
    want = ["companion1", "companion2", "companion3", "hero", "plate53", "plate54"]
    if sorted(names) != sorted(want):
        problem(path.name, f"keys must be exactly {want}, got {sorted(names)}")
    for key in want[:3]:
        if not 1 <= len(names.get(key, "")) <= NAME_MAX:
            problem(path.name, f"{key} must be 1..{NAME_MAX} characters")
    hero = names.get("hero", "")
    if len(hero) != 2 or any(ord(c) < 0x3000 for c in hero):
        problem(path.name, "hero must be two full-width characters")
    return list(names.values())


# The keyed word files of the code's words (KEY<TAB>TEXT); the game checks
# their keys and holes at start-up, this checks the markup, the glyphs and
# how each text lies in the window that shows it.
WORD_FILES = ["tables.txt", "field.txt", "menus.txt", "battle.txt"]


class Window:
    """Where the game shows a text: cells a row holds and rows. In running
    text '#' breaks a sentence and the line rules apply; in a list each row
    stands alone (a menu's choices, a label over its value). `before` and
    `after` are what the game draws around the text."""

    def __init__(self, cols, rows, running=True, before="", after=""):
        self.cols, self.rows, self.running, self.before, self.after = cols, rows, running, before, after


def listed(cols, rows):
    return Window(cols, rows, running=False)


MESSAGE = Window(COLS, ROWS)                     # the message windows at the bottom and the top
SIGN = Window(COLS, ROWS, True, "Ｃ7", "Ｃ4↓")   # a sign or a find, in the field's message window
BATTLE = Window(COLS, 1, True, "Ｃ7")            # the battle's message line
BAR = listed(COLS, 1)                            # a bar of the file list
STATUS_LEFT = listed(9, 1)    # the status screen from x = 145, up to its right column at 448
STATUS_RIGHT = listed(8, 1)   # from x = 448 to the wrap at 672
STATUS_WIDE = listed(17, 1)   # a row without a right column, from x = 145
SPELL_TEXT = Window(COLS, ROWS - 1)              # the spell list's line, below its costs

# How each text of the word files is shown: (window, stand-ins for its holes
# {0}, {1}, ..., template). A stand-in is a number at its most digits,
# "name" (a member's name, counted at its longest), "text" (the key's own
# text), or the longest of a table: "item", "place", "spell", "ailment",
# "spell.text", "find" (an item or another find of a chest). The template
# builds what the window shows from {text} and other keys of the same file.
SHOWN = {
    "menus.txt": {
        "command": (listed(5, 6), ()),            # Cmw, 160 x 192 pixels inside
        "magicKinds": (listed(2, 2), ()),         # Choice, 64 x 64
        "buyOrSell": (listed(2, 2), ()),
        "portWithShop": (listed(6, 3), ()),       # choice2, 192 x 96
        "port": (listed(6, 3), ()),
        "floor": (listed(2, 1), ("9",)),          # a row of the floor list, 64 wide
        "roof": (listed(2, 1), ()),
        "file.prompt": (MESSAGE, ()),             # in Msgbx2, followed by the list's verb
        "file.play": (MESSAGE, (), "{file.prompt}{text}"),
        "file.load": (MESSAGE, (), "{file.prompt}{text}"),
        "file.save": (MESSAGE, (), "{file.prompt}{text}"),
        "file.start": (BAR, ()),
        "file.new": (BAR, ()),
        "file.used": (BAR, ("99", "place")),
        "file.saveFailed": (MESSAGE, ()),
        "file.loadRefused": (MESSAGE, ()),
        # ConfigrationS is 412 pixels wide inside: its 13th cell keeps 28 of
        # its 32 pixels, room for the half-width glyph these rows end with.
        "setup.speeds": (listed(13, 3), ()),
        "setup.fonts": (listed(13, 3), ()),
        "setup.speedHelp": (MESSAGE, ()),
        "setup.fontHelp": (MESSAGE, ()),
        "status.ailment": (STATUS_RIGHT, ("ailment",)),
        "status.hp": (STATUS_LEFT, ("999",)),
        "status.mp": (STATUS_RIGHT, ("999",)),
        "status.maxHp": (STATUS_LEFT, ("999",)),
        "status.maxMp": (STATUS_RIGHT, ("999",)),
        "status.attack": (STATUS_LEFT, ("999",)),
        "status.defense": (STATUS_RIGHT, ("999",)),
        "status.agility": (STATUS_LEFT, ("999",)),
        "status.level": (STATUS_RIGHT, ("99",)),
        "status.exp": (STATUS_WIDE, ("999999",)),
        "status.toNext": (STATUS_WIDE, ("999999",)),
        "status.weapon": (STATUS_WIDE, ("item",)),
        "status.armour": (STATUS_WIDE, ("item",)),
        "status.accessory": (listed(18, 1), ("item",)),  # from x = 113
        "status.gold": (STATUS_WIDE, ("999999",)),
        "status.none": (STATUS_WIDE, ("text",), "{status.weapon}"),
        "status.full": (STATUS_WIDE, ("text",), "{status.exp}"),
        "shop.price": (listed(8, 2), ("99999",)),      # price1, 269 x 65
        "shop.sellPrice": (listed(8, 2), ("99999",)),
        "shop.purse": (listed(8, 2), ("999999", "G")),  # price2, the same size
        "magic.line": (listed(COLS, ROWS), ("99", "999", "spell.text")),
        "quiz.count": (listed(5, 2), ("20", "20")),     # quizqsn, 160 x 64
        "name.title": (listed(21, 1), ()),              # on the screen from x = 16
        "name.choose1": (listed(COLS, 1), ()),
        "name.choose2": (listed(COLS, 1), ()),
        "name.edit1": (listed(COLS, 1), ()),
        "name.edit2": (listed(COLS, 1), ()),
        "name.confirm1": (listed(COLS, 1), ()),
        "name.confirm2": (listed(COLS, 1), ()),
    },
    "battle.txt": {
        "gold": (BATTLE, ("99999",)),
        "levelUp": (BATTLE, ("name",)),
        "learned": (BATTLE, ("name", "spell")),
        "cutOff": (BATTLE, ()),
        "glare.paralysis": (BATTLE, ()),
        "glare.stone": (BATTLE, ()),
    },
    "field.txt": {
        "sign.": (SIGN, ()),  # every sign
        "chest.water": (SIGN, (), "{text}{chest.found}"),
        "chest.thunder": (SIGN, (), "{text}{chest.found}"),
        "chest.fire": (SIGN, (), "{text}{chest.found}"),
        "chest.statue": (SIGN, (), "{text}{chest.found}"),
        "chest.found": (SIGN, (), "{find}{text}"),
        "chest.full": (SIGN, ()),
        "warp.sky": (SIGN, (), "{text}{warp.start}"),
        "warp.ice": (SIGN, (), "{text}{warp.start}"),
        "warp.start": (SIGN, (), "{warp.sky}{text}"),
        "wall": (SIGN, ()),
    },
    "tables.txt": {
        "spell": (BATTLE, ()),  # an enemy's spell is named on the battle's message line
        "spell.text": (SPELL_TEXT, ()),
        "hiddenSpell.text": (SPELL_TEXT, ()),
    },
}


def table_key(name, key):
    """The entry of SHOWN for a key: its own, or its kind's (sign.4-8 is a
    sign, spell12.text a spell's text); None for a text this check does not
    lay out (the other names of the tables, which other texts hold)."""
    shown = SHOWN.get(name, {})
    if key in shown:
        return key
    if name == "field.txt" and key.startswith("sign."):
        return "sign."
    if name == "tables.txt" and re.fullmatch(r"spell\d+(\.text)?", key):
        return "spell.text" if key.endswith(".text") else "spell"
    return None


def stand_ins(words):
    """The longest value of each table a hole may show."""
    tables, field = words.get("tables.txt", {}), words.get("field.txt", {})

    def longest(pattern, extra=()):
        found = [t for k, t in tables.items() if re.fullmatch(pattern, k)] + list(extra)
        return max(found, key=lambda t: len(rows_of(t)[0]), default="")
    finds = [field.get(k, "") for k in ("chest.water", "chest.thunder", "chest.fire", "chest.statue")]
    return {"name": "Ｐ00", "item": longest(r"item\d+"), "place": longest(r"place\d+"),
            "spell": longest(r"spell\d+"), "ailment": longest(r"ailment\d+"),
            "spell.text": longest(r"spell\d+\.text", [tables.get("hiddenSpell.text", "")]),
            "find": longest(r"item\d+", finds)}


def shown_text(name, key, words, fills):
    """The text as its window shows it, holes filled with their stand-ins."""
    window, holes, *template = SHOWN[name][table_key(name, key)]
    own = words[name]
    text = re.sub(r"\{([a-z][\w.]*)\}", lambda m: own[key] if m[1] == "text" else fills.get(m[1], own.get(m[1], "")),
                  template[0] if template else "{text}")
    for n, hole in enumerate(holes):
        text = text.replace("{%d}" % n, own[key] if hole == "text" else fills.get(hole, hole))
    return window.before + text + window.after


def window_problems(text, window):
    """How a text breaks in its window: running text by the line rules, a
    list row by row."""
    if window.running:
        return layout_problems(text, window.cols, window.rows)
    out = []
    rows = rows_of(text)
    if len(rows) > window.rows:
        out.append(f"{len(rows)} rows, the window holds {window.rows}")
    for n, row in enumerate(rows, 1):
        if cells(row) > window.cols:
            out.append(f"row {n} takes {cells(row)} cells, {window.cols} fit")
        if not row:
            out.append(f"row {n} is empty")
    return out


def check_words(path):
    texts, lines = {}, {}
    for no, (key, text) in read_table(path, 2):
        texts[key], lines[key] = text, no
        for msg in markup_problems(text, names_allowed=False):
            problem(f"{path.name}:{no}", msg)
    return texts, lines


def check_word_layout(words, lines):
    """Every text of the word files as its window shows it."""
    fills = stand_ins(words)
    for name in WORD_FILES:
        for key, no in lines.get(name, {}).items():
            if table_key(name, key) is None:
                if name != "tables.txt":
                    problem(f"{name}:{no}", f"how the game shows {key!r} is not known to this check")
                continue
            window = SHOWN[name][table_key(name, key)][0]
            for msg in window_problems(shown_text(name, key, words, fills), window):
                problem(f"{name}:{no}", f"{key}: {msg}")


def check_fixed_words(words, lines, fixed=FIXED_WORDS):
    """The texts of FIXED_WORDS read exactly as they stand there."""
    for name, texts in fixed.items():
        for key, want in texts.items():
            where = f"{name}:{lines.get(name, {}).get(key, 0)}"
            if key not in words.get(name, {}):
                problem(where, f"{key} is missing; it must read {want!r}")
            elif words[name][key] != want:
                problem(where, f"{key} must read {want!r}")


def check_glyphs(texts, hexfile):
    width = {}
    for line in Path(hexfile).read_text(encoding="ascii").splitlines():
        code, _, bits = line.partition(":")
        if code:
            width[int(code, 16)] = 16 if len(bits) == 64 else 8
    # The font draws a few characters with another one's glyph.
    glyph_of = {}
    font_tool = Path(__file__).resolve().parents[1] / "font" / "build_font.py"
    if font_tool.exists():
        m = re.search(r"^GLYPH_OF = (\{.*\})$", font_tool.read_text(encoding="utf-8"), re.M)
        glyph_of = ast.literal_eval(m.group(1)) if m else {}
    used = {glyph_of.get(c, c) for t in texts for c in t}
    missing = sorted(c for c in used if ord(c) not in width)
    if missing:
        problem(hexfile, "characters without a glyph: " + " ".join(f"{c}(U+{ord(c):04X})" for c in missing))
    # A half-width glyph in a 32-pixel cell looks squeezed; only ASCII and the
    # characters of the given texts may use one.
    given = {c for t in list(FIXED.values()) + list(STAFF_CAPTIONS.values()) for c in t}
    given |= set("αγτΤ")  # the Greek letters of the spells', items' and enemies' names
    narrow = sorted(c for c in used if width.get(ord(c)) == 8 and ord(c) > 0x7F and c not in given)
    if narrow:
        problem(hexfile, "characters with only a half-width glyph: " + " ".join(f"{c}(U+{ord(c):04X})" for c in narrow))


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    d = Path(argv[1])
    cells = check_scenario(d / "scenario.txt")
    texts = [t for _, t in cells.values()]
    texts += check_quiz(d / "quiz.txt")
    texts += check_staffroll(d / "staffroll.txt")
    texts += check_names(d / "names.txt")
    words, lines = {}, {}
    for name in WORD_FILES:
        words[name], lines[name] = check_words(d / name)
        texts += list(words[name].values())
    check_word_layout(words, lines)
    check_fixed_words(words, lines)
    texts += check_built_cells(d / "prices.txt")
    if len(argv) > 2 and Path(argv[2]).exists():
        check_glyphs(texts, argv[2])
    for p in problems:
        print(p)
    print(f"textcheck: {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
