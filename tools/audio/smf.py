"""Reads a Standard MIDI File (format 0 or 1, ticks per quarter note) into
what the music tools look at: each channel's notes and programs, the tempo
map, the first time signature and where the last note ends.

    song = smf.read("midi/town.mid")
    song.seconds(), song.channels[0].notes, song.bar_ticks

A file that is not well formed raises ValueError naming the fault.
"""
import struct
from pathlib import Path


class Channel:
    """One MIDI channel: the programs chosen on it, the channel's struck
    notes as (on tick, off tick, pitch), and whether any note was struck."""

    def __init__(self):
        self.programs = set()
        self.notes = []
        self.struck = False


class Song:
    def __init__(self, division):
        self.division = division   # ticks per quarter note
        self.tempos = []           # (tick, microseconds per quarter), in tick order
        self.bar_ticks = None      # a bar of the first time signature; 4/4 when there is none
        self.channels = {}         # channel 0..15 -> Channel, for every channel that has an event
        self.last_tick = 0         # the last note-on or note-off

    def seconds(self, tick=None):
        """The time at a tick (the last note event when none is given),
        through the tempo map."""
        tick = self.last_tick if tick is None else tick
        seconds, at, us = 0.0, 0, 500000
        for t, value in self.tempos:
            if t >= tick:
                break
            seconds += (t - at) * us / self.division / 1e6
            at, us = t, value
        return seconds + (tick - at) * us / self.division / 1e6


def read(path):
    return parse(Path(path).read_bytes())


def parse(data):
    try:
        return parse_chunks(data)
    except (IndexError, struct.error):
        raise ValueError("the file ends inside an event") from None


def parse_chunks(data):
    if data[:4] != b"MThd" or struct.unpack(">I", data[4:8])[0] != 6:
        raise ValueError("no MThd header")
    fmt, ntracks, division = struct.unpack(">HHH", data[8:14])
    if fmt not in (0, 1) or division & 0x8000 or division == 0:
        raise ValueError(f"unsupported format {fmt} / division {division}")
    song = Song(division)
    pos = 14
    for _ in range(ntracks):
        if data[pos:pos + 4] != b"MTrk":
            raise ValueError(f"track chunk expected at byte {pos}")
        end = pos + 8 + struct.unpack(">I", data[pos + 4:pos + 8])[0]
        if end > len(data):
            raise ValueError("track runs past the end of the file")
        read_track(data, pos + 8, end, song)
        pos = end
    song.tempos.sort()
    song.bar_ticks = song.bar_ticks or division * 4
    return song


def var_len(data, p):
    """The variable-length number at p, and the position after it."""
    value = 0
    for _ in range(4):
        byte = data[p]
        p += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, p
    raise ValueError("variable-length number too long")


def read_track(data, p, end, song):
    tick, status, ended = 0, 0, False
    sounding = {}  # (channel, pitch) -> the ticks of its note-ons not yet ended

    def varlen():
        nonlocal p
        value, p = var_len(data, p)
        return value

    while p < end:
        tick += varlen()
        if data[p] & 0x80:
            status = data[p]
            p += 1
        elif not status:
            raise ValueError("running status without a status byte")
        if status == 0xFF:
            kind = data[p]
            p += 1
            n = varlen()
            if kind == 0x51:
                song.tempos.append((tick, int.from_bytes(data[p:p + 3], "big")))
            elif kind == 0x58 and song.bar_ticks is None:
                song.bar_ticks = song.division * 4 * data[p] // (2 ** data[p + 1])
            elif kind == 0x2F:
                ended = True
            p += n
            status = 0  # a meta event or a system message ends running status
            continue
        if status in (0xF0, 0xF7):
            p += varlen()
            status = 0
            continue
        high, number = status & 0xF0, status & 0x0F
        size = 1 if high in (0xC0, 0xD0) else 2
        args = data[p:p + size]
        p += size
        channel = song.channels.setdefault(number, Channel())
        if high == 0x90 and args[1] > 0:
            channel.struck = True
            sounding.setdefault((number, args[0]), []).append(tick)
            song.last_tick = max(song.last_tick, tick)
        elif high in (0x80, 0x90):
            if sounding.get((number, args[0])):
                channel.notes.append((sounding[(number, args[0])].pop(0), tick, args[0]))
            song.last_tick = max(song.last_tick, tick)
        elif high == 0xC0:
            channel.programs.add(args[0])
    if not ended:
        raise ValueError("track without end-of-track event")
