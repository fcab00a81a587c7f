#!/usr/bin/env python3
"""Renders a MIDI piece once, at build time, into the Ogg Vorbis stream the
game plays instead of synthesizing it live (which costs a core's percent or
more all the time music plays, and the 141 MB soundfont in memory).

usage: render.py PIECE.mid OUT.ogg --soundfont SF2 [--rate 22050]

The stream holds the piece twice over, rendered as one run, so that the
second time through begins with the last notes of the first still ringing:
a piece that repeats plays the first time, then the second time round and
round (from its start again at its end), with no seam; a piece played once
stops after the first. The game tells the two halves apart by the piece's
length, which it reads from the MIDI file as for its own clock.

The stream carries the FNV-1a hash of the MIDI file it was rendered from
(comment LV_MIDI_FNV1A64), so a changed MIDI file is synthesized live
rather than played from a stale rendering. Needs the `fluidsynth` and
`sox` programs.
"""
import argparse
import os
import struct
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "audio"))
from smf import var_len  # noqa: E402  (the shared MIDI reader's number reading)


def fnv1a64(data):
    h = 0xCBF29CE484222325
    for b in data:
        h ^= b
        h = (h * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return h


def write_var_len(v):
    out = [v & 0x7F]
    v >>= 7
    while v:
        out.append(0x80 | (v & 0x7F))
        v >>= 7
    return bytes(reversed(out))


def read_track(data):
    """(absolute tick, event bytes with explicit status) for each event but the end of track; and the end tick."""
    events, pos, tick, status = [], 0, 0, 0
    while pos < len(data):
        delta, pos = var_len(data, pos)
        tick += delta
        c = data[pos]
        if c == 0xFF:
            kind = data[pos + 1]
            length, after = var_len(data, pos + 2)
            if kind == 0x2F:
                return events, tick
            events.append((tick, data[pos:after + length]))
            pos = after + length
        elif c in (0xF0, 0xF7):
            length, after = var_len(data, pos + 1)
            events.append((tick, data[pos:after + length]))
            pos = after + length
        else:
            if c & 0x80:
                status = c
                pos += 1
            size = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            events.append((tick, bytes([status]) + data[pos:pos + size]))
            pos += size
    return events, tick


def doubled(midi):
    """The piece followed by itself, one length (in ticks, the longest track's end) later."""
    if midi[:4] != b"MThd":
        raise ValueError("not a MIDI file")
    header_len = struct.unpack(">I", midi[4:8])[0]
    fmt, ntracks, division = struct.unpack(">HHH", midi[8:14])
    pos = 8 + header_len
    tracks = []
    for _ in range(ntracks):
        if midi[pos:pos + 4] != b"MTrk":
            raise ValueError("track chunk expected")
        length = struct.unpack(">I", midi[pos + 4:pos + 8])[0]
        tracks.append(read_track(midi[pos + 8:pos + 8 + length]))
        pos += 8 + length
    end = max((t[1] for t in tracks), default=0)
    first_tempo = b"\xFF\x51\x03\x07\xA1\x20"  # 120 beats a minute unless the piece says otherwise at its start
    for tick, ev in tracks[0][0] if tracks else []:
        if tick > 0:
            break
        if ev[:2] == b"\xFF\x51":
            first_tempo = ev
    out = bytearray(b"MThd" + struct.pack(">IHHH", 6, 1 if fmt == 0 else fmt, ntracks, division))
    for index, (events, _) in enumerate(tracks):
        second = [(end, first_tempo)] if index == 0 else []
        all_events = events + second + [(t + end, ev) for t, ev in events]
        body, last = bytearray(), 0
        for t, ev in all_events:
            body += write_var_len(t - last) + ev
            last = t
        body += write_var_len(2 * end - last) + b"\xFF\x2F\x00"
        out += b"MTrk" + struct.pack(">I", len(body)) + body
    return bytes(out)


def midi_length_seconds(midi):
    """The piece's length by its tempo map (what the game's clock reads)."""
    header_len = struct.unpack(">I", midi[4:8])[0]
    _, ntracks, division = struct.unpack(">HHH", midi[8:14])
    pos, tempos, end = 8 + header_len, {}, 0
    for _ in range(ntracks):
        length = struct.unpack(">I", midi[pos + 4:pos + 8])[0]
        events, track_end = read_track(midi[pos + 8:pos + 8 + length])
        end = max(end, track_end)
        for t, ev in events:
            if ev[:2] == b"\xFF\x51" and len(ev) >= 6:
                tempos[t] = (ev[3] << 16) | (ev[4] << 8) | ev[5]
        pos += 8 + length
    seconds, tick, tempo = 0.0, 0, 500000
    for t in sorted(tempos):
        if t >= end:
            break
        seconds += (t - tick) * tempo / division / 1e6
        tick, tempo = t, tempos[t]
    return seconds + (end - tick) * tempo / division / 1e6


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("midi")
    ap.add_argument("out")
    ap.add_argument("--soundfont", required=True)
    ap.add_argument("--rate", type=int, default=22050)
    args = ap.parse_args()
    with open(args.midi, "rb") as f:
        midi = f.read()
    try:
        twice = doubled(midi)
        seconds = midi_length_seconds(midi)
    except (ValueError, IndexError, struct.error) as e:
        sys.exit("%s: cannot render: %s" % (args.midi, e))
    frames = int(round(2 * seconds * args.rate))
    with tempfile.TemporaryDirectory() as work:
        mid, wav = os.path.join(work, "twice.mid"), os.path.join(work, "twice.wav")
        with open(mid, "wb") as f:
            f.write(twice)
        # The game's synthesizer settings: no chorus, SDL_mixer's loudness.
        subprocess.run(["fluidsynth", "-n", "-i", "-q", "-C", "0", "-g", "1.2", "-r", str(args.rate),
                        "-o", "player.reset-synth=0", "-o", "synth.cpu-cores=1",
                        "-F", wav, "-T", "wav", "-O", "s16", args.soundfont, mid],
                       check=True, stdout=subprocess.DEVNULL)
        # Exactly two lengths: cut what rings on after, pad what ends early.
        with wave.open(wav, "rb") as w:
            short = frames - w.getnframes()
        fit = ["pad", "0", "%ds" % short] if short > 0 else ["trim", "0", "%ds" % frames]
        tmp = args.out + ".tmp.ogg"
        subprocess.run(["sox", "-q", wav, "-C", "2", "--comment", "LV_MIDI_FNV1A64=%016x" % fnv1a64(midi),
                        "-t", "ogg", tmp] + fit,
                       check=True)
        os.replace(tmp, args.out)


if __name__ == "__main__":
    main()
