#!/usr/bin/env python3
"""The MIDI reader the music tools share: notes paired on their own channel,
running status, the tempo map and the time signature, and a clear fault for
a file cut short."""
import struct
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "audio"))
import smf  # noqa: E402


def track(*events):
    body = b"".join(events) + b"\x00\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(body)) + body


def song(*tracks, division=480):
    return b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), division) + b"".join(tracks)


class Reader(unittest.TestCase):
    def test_one_track_of_two_channels(self):
        data = song(track(
            b"\x00\xff\x58\x04\x03\x02\x18\x08",   # 3/4
            b"\x00\xc1\x28",                        # channel 2: violin
            b"\x00\x91\x3c\x60",                    # channel 2 strikes C at 0
            b"\x81\x70\x90\x3c\x60",                # channel 1 strikes the same C at 240
            b"\x81\x70\x80\x3c\x00",                # and ends it at 480
            b"\x00\x90\x3e\x60",                    # channel 1: D at 480
            b"\x83\x60\x3e\x00",                    # running status: a note-on at no velocity ends it at 960
            b"\x00\xff\x51\x03\x0f\x42\x40",        # from 960 a quarter lasts a second
            b"\x83\x60\x81\x3c\x00"))               # channel 2 ends its C at 1440
        s = smf.parse(data)
        self.assertEqual(s.channels[0].notes, [(240, 480, 60), (480, 960, 62)])
        self.assertEqual(s.channels[1].notes, [(0, 1440, 60)])
        self.assertEqual(s.channels[1].programs, {40})
        self.assertEqual((s.last_tick, s.bar_ticks), (1440, 1440))
        self.assertAlmostEqual(s.seconds(), 2 * 0.5 + 1.0)

    def test_faults(self):
        good = song(track(b"\x00\x90\x3c\x60", b"\x60\x80\x3c\x00"))
        cases = [
            (good[:-3], "past the end of the file"),
            (song(b"MTrk" + struct.pack(">I", 3) + b"\x00\x90\x3c"), "ends inside an event"),
            (good.replace(b"\x00\xff\x2f\x00", b"\x00\xff\x01\x00"), "end-of-track"),
            (song(track(b"\x00\x3c\x60")), "running status"),
            (b"RIFF" + good[4:], "MThd"),
        ]
        for data, fault in cases:
            with self.subTest(fault=fault):
                with self.assertRaises(ValueError) as e:
                    smf.parse(data)
                self.assertIn(fault, str(e.exception))


if __name__ == "__main__":
    unittest.main()
