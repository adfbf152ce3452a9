#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Padlark developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/: a few small inputs
each, the common shapes and the damaged ones the readers must survive. Run it again after a
change of a format; the fuzzer finds the rest."""

import os
import shutil
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus")


def logfont(face=b"DejaVu Sans", height=-13, weight=400, italic=0, underline=0, strike=0,
            charset=0, pitch=0x22, terminate=True):
    name = face[:32] if not terminate else (face[:31] + b"\0")
    return struct.pack("<5i8B32s", height, 0, 0, 0, weight, italic, underline, strike, charset,
                       0, 0, 0, pitch, name.ljust(32, b"\0"))


def note(text=b"", x=40, y=50, memoboard=0, board_color=0, color=0, font_color=12, font=None,
         alarm=0, day=0, month=0, year=0, hour=0, minute=0, repeat=0, every=0, kind=-1,
         desktop=1, terminate=True):
    body = text if not terminate else text[:1023] + b"\0"
    rec = struct.pack("<5i", x, y, memoboard, board_color, color)
    rec += body[:1028].ljust(1028, b"\0")
    rec += struct.pack("<i", font_color) + (font or logfont())
    rec += struct.pack("<B3x5iB3x2iB3x", alarm, day, month, year, hour, minute, repeat, every,
                       kind, desktop)
    assert len(rec) == 1152, len(rec)
    return rec


def program(path=b"", name=b"", args=b"", start=b"", alarm=0, day=0, month=0, year=0, hour=0,
            minute=0, repeat=0, every=0, kind=0, show=1, fill=False):
    def field(b, n):
        # fill: no NUL at all, the text runs to the end of its field
        return b.ljust(n, b"x")[:n] if fill else b[: n - 1].ljust(n, b"\0")

    rec = field(path, 260) + field(name, 256) + field(args, 256) + field(start, 260)
    rec += struct.pack("<B3x5iB3x2iB3x4x", alarm, day, month, year, hour, minute, repeat, every,
                       kind, show)
    assert len(rec) == 1076, len(rec)
    return rec


def settings(selector, value, text):
    return bytes([selector]) + value + b"\0" + text


CORPORA = {
    "noterecords": {
        "empty": b"",
        "one-note": note(b"buy milk\r\nand bread", color=3, alarm=1, day=14, month=12,
                         year=2026, hour=21, minute=5),
        "latin1-monthly": note("caf\u00e9 \u00e0 midi".encode("latin-1"), alarm=1, day=31,
                               month=1, year=2100, hour=9, repeat=1, every=1, kind=2),
        "utf8-last-day": note("\u00fcber \u20ac \U0001F600\ttab".encode("utf-8"), alarm=1,
                              day=29, month=2, year=2024, repeat=1, every=1, kind=4,
                              font=logfont(b"Noto Serif", height=20, weight=700, italic=1)),
        "damaged": note(b"x" * 1028, color=99, font_color=-7, alarm=1, day=31, month=2,
                        year=99999, hour=25, minute=61, repeat=1, every=2**31 - 1, kind=3,
                        font=logfont(b"F" * 32, height=-2**31, weight=-5, terminate=False),
                        terminate=False),
        "two-and-a-tail": note(b"first") + note(b"second", x=-20, y=3000) + b"\x01" * 100,
    },
    "settings": {
        "typical": settings(0, b"/home/user/.local/share/padlark/",
                            b"[Program]\nProgram Path=/home/user/.local/share/padlark/\n\n"
                            b"[Notes]\nDefault Note Color=3\nRandom Note Color=0\n\n"
                            b"[Alarm Settings]\nDate Format=1\nEvery=  5 minutes\n"),
        "crlf-new-key": settings(6, b"milk and bread",
                                 b"[Memoboards]\r\nMaximum Memoboards=3\r\n"
                                 b"Memoboard Name 1=Work\r\n\r\n[Find]\r\n"),
        "odd-lines": settings(4, b"+12x",
                              b"; a comment\nstray=before any section\n[Alarm Settings\n"
                              b"[ alarm settings ]\n  DATE FORMAT = -0017\nEvery\n=5\n"
                              b"[Window Status]PosX=1\n[alarm settings]\nEvery=9\nPosX=3"),
        "remove": settings(0x80 | 7, b"",
                           b"[Window Status]\nPosX=10\nPosY=20\nposx=30\n"),
        "empty-file": settings(2, b"4", b""),
        "no-value": settings(1, b"", b"[Notes]\nDefault Note Color=\n"),
    },
    "programlist": {
        "empty": b"",
        "one-weekly": program(b"/usr/bin/xmessage", b"Reminder", b'-center "stand up"',
                              b"/tmp", alarm=1, day=7, month=3, year=2026, hour=8, minute=30,
                              repeat=1, every=1, kind=1, show=2),
        "same-minute": program(b"/bin/true", b"A", alarm=1, day=1, month=1, year=2030)
        + program(b"/bin/false", b"B", alarm=1, day=1, month=1, year=2030)
        + program(b"/bin/echo", b"C", args=b"'a b' \"c\\\" d\"", alarm=2, day=1, month=1,
                  year=2030),
        "damaged": program(b"p", b"n", b'"unclosed', b"s", alarm=1, day=31, month=4,
                           year=-4, hour=99, repeat=1, every=-3, kind=9, show=200, fill=True)
        + b"\xff" * 500,
    },
    "fontfile": {
        "short": b"\x01" * 10,
        "builtin": logfont() + struct.pack("<HB", 96, 12),
        "bold-italic-cell-height": logfont(b"Noto Serif", height=20, weight=700, italic=1,
                                           underline=1, strike=1) + struct.pack("<HB", 0, 3),
        "damaged": logfont(b"\xc3" * 32, height=-2**31, weight=2**31 - 1, italic=255,
                           terminate=False) + struct.pack("<HB", 65535, 200),
        "zero": b"\0" * 60,
    },
    "request": {
        "show": b"padlark-request 1\nshow\n",
        "new-note": b"padlark-request 1\nnew-note\nbuy milk\nand bread",
        "memoboard": b"padlark-request 1\nshow-memoboard\nWork",
        "find": "padlark-request 1\nfind\ncaf\u00e9".encode("utf-8"),
        "no-text": b"padlark-request 1\nnew-note",
        "other-version": b"padlark-request 2\nshow\n",
    },
    "commandline": {
        "plain": b"padlark",
        "new-note-words": b"padlark\0--new-note\0buy\0milk",
        "new-note-equals": b"padlark\0--new-note=call the plumber",
        "memoboard": b"padlark\0--show-memoboard\0  Work  ",
        "two-finds": b"padlark\0--find\0milk\0--find\0bread",
        "qt-options-help": b"padlark\0-platform\0offscreen\0--help",
        "unknown": b"padlark\0--bogus\0-v",
        "double-dash": b"padlark\0--\0--new-note=x",
    },
}


def main():
    for target, inputs in CORPORA.items():
        folder = os.path.join(OUT, target)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        for name, data in inputs.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
