#!/usr/bin/env python3
"""The audio checker must catch the faults it is there for: a piece missing,
a broken or wrongly timed MIDI file, an effect that is silent, clipped,
too long or in the wrong format."""
import struct
import sys
import tempfile
import wave
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import check_audio  # noqa: E402


def smf(seconds, tempo_us=500000, truncate=False):
    """A one-track SMF with one note as many ticks long as `seconds` would be
    at 120 beats a minute, played at the tempo given."""
    division = 480
    ticks = int(seconds * 2 * division)

    def var(n):
        out = [n & 0x7F]
        n >>= 7
        while n:
            out.insert(0, (n & 0x7F) | 0x80)
            n >>= 7
        return bytes(out)

    body = (b"\x00\xff\x51\x03" + tempo_us.to_bytes(3, "big") + b"\x00\xc0\x00"
            + b"\x00\x90\x3c\x60" + var(ticks) + b"\x80\x3c\x00" + b"\x00\xff\x2f\x00")
    data = b"MThd" + struct.pack(">IHHH", 6, 0, 1, division) + b"MTrk" + struct.pack(">I", len(body)) + body
    return data[:-6] if truncate else data


def wav(path, seconds, level, channels=1, rate=22050):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        n = int(seconds * rate)
        w.writeframes(b"".join(struct.pack("<h", int(level * 32767 * (1 if i % 50 < 25 else -1))) * channels
                               for i in range(n)))


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        (tmp / "midi").mkdir()
        (tmp / "pieces.txt").write_text(
            "# test\ngood | loop | Good | original\nshort | loop | Short | original\n"
            "slow | once | Slow | original\nbroken | loop | Broken | original\nabsent | roll | Absent | original\n"
            "ragged | loop | Ragged | original\n")
        (tmp / "midi" / "good.mid").write_bytes(smf(60))
        (tmp / "midi" / "ragged.mid").write_bytes(smf(61))  # 30.5 bars of 4/4
        (tmp / "midi" / "short.mid").write_bytes(smf(20))
        # 8 s at 120 beats a minute, but the tempo map halves it: 16 s
        (tmp / "midi" / "slow.mid").write_bytes(smf(8, tempo_us=1000000))
        (tmp / "midi" / "broken.mid").write_bytes(smf(60, truncate=True))
        faults = "\n".join(check_audio.check_music(tmp / "pieces.txt", tmp))
        for name, expect in [("short", "must last 30-120"), ("slow", "must last 2-10"),
                             ("broken", "not a valid MIDI"), ("absent", "missing"),
                             ("ragged", "end on a bar line")]:
            if f"{name}: " not in faults or expect not in faults.split(f"{name}: ", 1)[1].split("\n")[0]:
                failures.append(f"music fault not caught: {name} ({expect})")
        if "good:" in faults:
            failures.append(f"good piece reported: {faults}")

        se = tmp / "se"
        se.mkdir()
        for name in set(n.lower() for n in check_audio.EFFECTS):
            wav(se / name, 0.3, 0.5)
        wav(se / "decision.wav", 0.3, 0.001)       # silent
        wav(se / "select.wav", 0.3, 1.0)           # clipped
        wav(se / "buzzer.wav", 5.0, 0.5)           # too long
        wav(se / "atack.wav", 0.3, 0.5, channels=2)  # stereo
        (se / "chime.wav").unlink()                # missing
        faults = check_audio.check_effects(tmp)
        text = "\n".join(faults)
        for number, expect in [(0, "silent"), (1, "clipped"), (2, "lasts"), (3, "channels"), (13, "missing")]:
            if not any(f.startswith(f"effect {number}:") and expect in f for f in faults):
                failures.append(f"effect fault not caught: {number} ({expect})")
        if "effect 7:" in text or "effect 19:" in text:
            failures.append("Crash.wav/crash.wav should resolve regardless of case: " + text)
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
