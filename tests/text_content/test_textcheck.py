#!/usr/bin/env python3
"""Faults the text checker must catch, on small hand-made texts."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "text"))
import rebreak  # noqa: E402
import textcheck  # noqa: E402


class WindowFit(unittest.TestCase):
    def test_rows(self):
        cases = [
            ("あ" * 22, 1),             # a full row
            ("あ" * 23, 2),             # the 23rd glyph wraps
            ("あ" * 22 + "#い", 2),     # a break right after a full row adds no empty row
            ("あ#い#う#え", 4),
            ("あ#い#う#え#お", 5),
            ("Ｃ6あＣ7" * 22, 1),       # colour codes take no room
            ("Ｓ0012" + "あ" * 22, 1),  # nor do sound codes
            ("Ｐ00" + "あ" * 19, 2),    # a name code takes the room of a four-letter name
            ("あ" * 22 + "　", 1),      # a space does not wrap
        ]
        for text, rows in cases:
            with self.subTest(text=text):
                self.assertEqual(textcheck.rows_used(text), rows)

    def test_centred_start(self):
        self.assertEqual(textcheck.rows_used("あ" * 20, start_x=(768 - 640) // 2), 1)
        self.assertEqual(textcheck.rows_used("あ" * 21, start_x=(768 - 672) // 2), 2)


class Layout(unittest.TestCase):
    def test_each_fault_is_caught(self):
        cases = [
            # (text, the fault's words, or None for a good layout)
            ("あ" * 22, None),
            ("あ" * 23, "row 1 takes 23 cells"),                 # the renderer would wrap it anywhere
            ("Ｐ00：" + "あ" * 17, None),                        # a name counts at its longest
            ("Ｐ00：" + "あ" * 18, "row 1 takes 23 cells"),
            ("あ#い#う#え#お", "5 rows"),
            ("あ##い", "row 2 is empty"),
            ("うなされてたわね#。", "starts with '。'"),          # closing punctuation
            ("アレ#？", "starts with '？'"),
            ("ゲ#ーム", "starts with 'ー'"),                      # prolonged-sound mark
            ("ちょ#っと", "starts with 'っ'"),                    # small kana
            ("キャ#ッスル", "starts with 'ッ'"),
            ("ハリー・#ポッター", "cuts a word"),                  # the dot joins a name
            ("水・#雷", "cuts a word"),
            ("こう言った「#はい」", "ends with '「'"),            # opening bracket at the end
            ("マンス#タウン", "cuts a word"),                     # inside a katakana run
            ("いい度#胸だ", "cuts a word"),                       # inside a kanji run
            ("町#の人", "cuts a word"),                           # a word cut from its particle
            ("見#た", "cuts a word"),                             # okurigana
            ("入り#口", "cuts a word"),
            ("32#本", "cuts a word"),                             # a number cut from its counter
            ("お#金", "cuts a word"),                             # the prefix お
            ("Ｐ00#は", "cuts a word"),                           # a name cut from its particle
            ("「ラピュタ」#の主人公", "cuts a word"),
            ("役立つのに#・・・・。", "cuts a word"),              # an ellipsis torn from its sentence
            ("そうか・#・・", "cut-off '・'"),
            ("a piece#of cake", "cuts a word"),                   # English breaks at a space
            ("a piece #of cake", None),
            ("夜もふけたころ・・・#その時", None),
            ("姉さん。#・・・変な夢", None),
            ("町の#人", None),
            ("黄金像を#見つけたら", None),
            ("ようこそＣ6#ゲアゲスＣ7城へ", "cuts a word"),         # markup does not hide a cut
            ("わたしはＣ6リンファＣ7。#あれ？", None),
            ("姉：わたしも#Ｐ00と同じ", None),
        ]
        for text, fault in cases:
            with self.subTest(text=text):
                found = "\n".join(textcheck.layout_problems(text))
                if fault is None:
                    self.assertEqual(found, "")
                else:
                    self.assertIn(fault, found)

    def test_the_file_checks_apply_it(self):
        textcheck.problems.clear()
        with tempfile.TemporaryDirectory() as d:
            path = Path(d) / "quiz.txt"
            path.write_text("0-0\tマンス#タウンは？\tあ\tい\tう\tえ\n", encoding="utf-8")
            textcheck.check_quiz(path)
            path = Path(d) / "scenario.txt"
            path.write_text("1-0\t" + "あ" * 22 + "\n1-1\tあ#" + "い" * 22 + "\n", encoding="utf-8")
            textcheck.check_scenario(path, fixed={})
        found = "\n".join(textcheck.problems)
        textcheck.problems.clear()
        self.assertIn("quiz.txt:1: question: the break between 'ス' and 'タ'", found)
        # The closing arrow takes the last cell of the last row.
        self.assertIn("1-0: row 1 takes 23 cells", found)
        self.assertIn("1-1: row 2 takes 23 cells", found)


class Rebreak(unittest.TestCase):
    def test_new_breaks_pass_the_check_and_keep_the_words(self):
        cases = [
            "姉：おはよう、Ｐ00。ずいぶんうなされてたわね。",
            "マスター：おかげで森の北の遊園地Ｃ6えみゅーず02Ｃ7も営業を再開したそうだ。",
            "ゲアゲス：夢の中までのぞきに来るとは、いい度胸だ。",
            "She (　) tennis every day.#（　）に入る語は？",
        ]
        for text in cases:
            with self.subTest(text=text):
                new = rebreak.layout(text, rebreak.ARROW, textcheck.COLS, textcheck.ROWS, 67)
                self.assertIsNotNone(new)
                self.assertEqual(textcheck.layout_problems(new + rebreak.ARROW), [])
                self.assertEqual(new.replace("#", ""), text.replace("#", ""))

    def test_a_line_that_cannot_fit_is_left_to_the_writer(self):
        self.assertIsNone(rebreak.layout("あ" * 90, rebreak.ARROW, textcheck.COLS, textcheck.ROWS, 120))


class BuiltCells(unittest.TestCase):
    def test_price_lines_lay_out_too(self):
        textcheck.problems.clear()
        with tempfile.TemporaryDirectory() as d:
            path = Path(d) / "prices.txt"
            path.write_text(
                "7-2\t店主：宿泊は一人256{0}、貸し船は一人160{0}\n"
                "8-0\t店主：いらっしゃい、宿泊は一人256{0}\n"
                "9-9\tA\n", encoding="utf-8")
            texts = textcheck.check_built_cells(path)
        found = "\n".join(textcheck.problems)
        textcheck.problems.clear()
        self.assertIn("店主：いらっしゃい、宿泊は一人256G", texts)
        self.assertIn("prices.txt:1: 7-2: row 1 takes 24 cells", found)
        self.assertNotIn("8-0:", found)
        self.assertIn("prices.txt:3: 9-9 is not a price line", found)
        self.assertIn("the price line 5-87 is missing", found)


class WordFiles(unittest.TestCase):
    """The code's words as their windows show them: the holes at their
    longest, what the game draws around a text, a list row by row."""

    TABLES = {"spell1": "スタチューエクストラクター", "item1": "エフェクトディフェンダα"}

    def faults(self, name, key, text):
        textcheck.problems.clear()
        with tempfile.TemporaryDirectory() as d:
            words, lines = {}, {}
            for file in textcheck.WORD_FILES:
                body = {"tables.txt": self.TABLES}.get(file, {})
                if file == name:
                    body = {**body, key: text}
                path = Path(d) / file
                path.write_text("".join(f"{k}\t{v}\n" for k, v in body.items()), encoding="utf-8")
                words[file], lines[file] = textcheck.check_words(path)
            textcheck.check_word_layout(words, lines)
        found = "\n".join(textcheck.problems)
        textcheck.problems.clear()
        return found

    def test_each_fault_is_caught(self):
        cases = [
            # (file, key, text, the fault's words, or None)
            ("field.txt", "sign.4-8", "←廃墟　↑えみゅーず02　→チェノルタウン", None),
            # a blank at the end pushes the key-wait arrow onto a row of its own
            ("field.txt", "sign.4-8", "←廃墟　↑えみゅーず02　→チェノルタウン ", "row 1 takes 23 cells, 22 fit"),
            ("field.txt", "chest.found", "を手に入れた！", None),
            ("field.txt", "chest.found", "を、ついに手に入れた！", "row 1 takes 24 cells"),  # after the longest item
            ("menus.txt", "command", "アイテム#魔法#ステータス", None),  # the rows of a list stand alone
            ("menus.txt", "command", "ステータス画面", "row 1 takes 7 cells, 5 fit"),
            ("menus.txt", "quiz.count", "第{0}問#{1}問正解です", "row 2 takes 7 cells, 5 fit"),
            ("menus.txt", "setup.speedHelp", "ゲームの前の設#定を行います。", "cuts a word"),  # running text
            ("battle.txt", "learned", "{0}、{1}取得！", None),
            ("battle.txt", "learned", "{0}は{1}の魔法を覚えた！", "row 1 takes 26 cells"),
            ("battle.txt", "cutOff", "回り込まれて#しまった", "2 rows, the window holds 1"),
            ("tables.txt", "spell2.text", "味方一人のHPを全回#復", "cuts a word"),  # below the costs
            ("menus.txt", "colour", "赤", "how the game shows 'colour' is not known"),
        ]
        for name, key, text, fault in cases:
            with self.subTest(key=key, text=text):
                found = self.faults(name, key, text)
                if fault is None:
                    self.assertEqual(found, "")
                else:
                    self.assertIn(fault, found)


    def test_fixed_words_stand_as_given(self):
        fixed = {"menus.txt": {"port": "船を借りたい#休憩"}, "field.txt": {"sign.23-8": "↑変電所 →灯台"}}
        cases = [
            ({"menus.txt": {"port": "船を借りたい#休憩"}, "field.txt": {"sign.23-8": "↑変電所 →灯台"}}, []),
            # another word, another blank, a missing key
            ({"menus.txt": {"port": "船を借りたい#宿泊"}, "field.txt": {"sign.23-8": "↑変電所 →灯台"}},
             ["port must read"]),
            ({"menus.txt": {"port": "船を借りたい#休憩"}, "field.txt": {"sign.23-8": "↑変電所　→灯台"}},
             ["sign.23-8 must read"]),
            ({"menus.txt": {}, "field.txt": {"sign.23-8": "↑変電所 →灯台"}}, ["port is missing"]),
        ]
        for words, faults in cases:
            with self.subTest(words=words):
                textcheck.problems.clear()
                textcheck.check_fixed_words(words, {}, fixed)
                found = list(textcheck.problems)
                textcheck.problems.clear()
                self.assertEqual(len(found), len(faults), found)
                for fault, msg in zip(faults, found):
                    self.assertIn(fault, msg)


class Markup(unittest.TestCase):
    def test_codes(self):
        good = ["Ｃ0あＣ7", "Ｓ0036あ", "Ｐ00：あ", "ｃ4↓"]
        bad = ["Ｃ8あ", "Ｃあ", "Ｓ0037", "Ｓ12", "Ｐ0：", "Ｑあ"]
        for text in good:
            with self.subTest(text=text):
                self.assertEqual(textcheck.markup_problems(text), [])
        for text in bad:
            with self.subTest(text=text):
                self.assertNotEqual(textcheck.markup_problems(text), [])
        self.assertNotEqual(textcheck.markup_problems("Ｐ00", names_allowed=False), [])


class Scenario(unittest.TestCase):
    def run_on(self, body, fixed=None):
        textcheck.problems.clear()
        with tempfile.TemporaryDirectory() as d:
            path = Path(d) / "scenario.txt"
            path.write_text(body, encoding="utf-8")
            textcheck.check_scenario(path, fixed=fixed or {})
        found = list(textcheck.problems)
        textcheck.problems.clear()
        return found

    def test_cells(self):
        found = self.run_on("# comment\n0-0\tあ\n0-0\tい\n5-87\tう\n6-6\tえ\n17-0\tお\nx\n")
        text = "\n".join(found)
        self.assertIn("given twice", text)
        self.assertIn("built by the game", text)
        self.assertIn("6-6 is not one the game uses", text)
        self.assertIn("outside pages", text)
        self.assertIn("tab-separated", text)
        self.assertIn("cell 0-1 is missing", text)
        self.assertNotIn("cell 0-0 is missing", text)

    def test_line_rules(self):
        found = "\n".join(self.run_on(
            "1-0\t" + "あ" * 68 + "\n"       # too long
            "1-1\tあ#い#う#え#お\n"             # five rows
            "14-9\tＰ00の札\n"                 # signs get no name codes
            "6-24\tあ#い#う#" + "え" * 15 + "\n"  # fits alone, not with its fixed ending
            "1-2\tちがう\n"
            "1-3\tいらっしゃいませ、#ようこそ\n",   # a fixed line may break anywhere good
            fixed={(1, 2): "店主：いらっしゃい。", (1, 3): "いらっしゃいませ、ようこそ"}))
        self.assertIn("1-0 has 68 characters", found)
        self.assertIn("1-1: 5 rows", found)
        self.assertIn("14-9: name code", found)
        self.assertIn("6-24: row 4 takes 24 cells", found)
        self.assertIn("1-2 must read", found)
        self.assertNotIn(" 1-3", found)


class StaffRoll(unittest.TestCase):
    def test_captions_end_and_music(self):
        textcheck.problems.clear()
        with tempfile.TemporaryDirectory() as d:
            (Path(d) / "text").mkdir()
            (Path(d) / "music").mkdir()
            (Path(d) / "music" / "credits.txt").write_text(
                "Other Music\nSome Dance\n A. Composer\n\nArranged by\nUs\n", encoding="utf-8")
            path = Path(d) / "text" / "staffroll.txt"
            path.write_text("0\t★Staff★\n91\tSome Dance\n190\t*\n", encoding="utf-8")
            textcheck.check_staffroll(path)
        found = "\n".join(textcheck.problems)
        textcheck.problems.clear()
        self.assertIn("line 3 must read 'Main Programmer'", found)
        self.assertNotIn("line 0 must read", found)
        self.assertIn("'*' must stand on line 203 alone, found on [190]", found)
        self.assertIn("'A. Composer' of credits.txt is not on lines 91-112", found)
        self.assertNotIn("'Some Dance'", found)
        self.assertIn("line 190 should be empty", found)


if __name__ == "__main__":
    unittest.main()
