#!/usr/bin/env python3
"""Makes the built-in IR code data the automatic IR code dialog steps through:
the brand list (myFiles/xml/brand.xml) and the brand and code set tables of
the six appliance kinds (myFiles/ir/ircodes.bin).

These are stand-ins of our own making that no real appliance answers. They
keep the shape the program relies on: every kind's brand count, row length,
code set count and record length, the sums and the largest of the code
counts, the first rows and records that the program's checks name, the empty
AC records and the AC rows that name code sets past the AC table. Every
other name, number and byte is made up here, the same on every run.

ircodes.bin is the qCompress form (a 4-byte big-endian length, then zlib) of:
  "KIRC", u16 version 1, u16 kind count 6, then per kind
    u8 kind code, u8 record length, u16 brands, u16 row length, u16 code sets;
  then per kind its brand rows, each a u16 count and that many u16 code set
  numbers, then its records, each the record length in bytes.
All numbers are little-endian.

Usage: make_ir_codes.py OUTPUT_FOLDER"""
import os
import random
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated_file import write_if_changed  # noqa: E402

# kind code, element, brands, row length, record length, code sets, largest
# count, sum of counts
KINDS = [
    (1, "ARC", 511, 1030, 79, 1200, 1011, 25913),
    (3, "TV", 1090, 2162, 57, 13810, 2161, 16231),
    (4, "TVBOX", 1872, 551, 51, 8780, 550, 10198),
    (5, "IPTV", 143, 240, 55, 235, 230, 972),
    (6, "DVD", 615, 1302, 43, 3430, 1301, 12940),
    (7, "PJT", 165, 112, 49, 252, 111, 1960),
]

# Item texts that stand at fixed places of the list.
FIXED_NAMES = {
    "ARC": {0: "Midea", 1: "Toshiba", 7: "LG ", 38: "Toshiba"},
    "TV": {0: "(Changhong)", 2: "TCL(TCL)", 10: "(Panasonic)", 11: "(Panasonic)"},
    "TVBOX": {3: "/(Shanghai / Oriental Cable)"},
}

# The first numbers of the rows that lead their kind's list.
FIXED_ROWS = {
    "ARC": {0: [1038, 1035, 1034, 1032, 1016]},
    "TV": {0: list(range(13645, 13645 + 36))},
    "IPTV": {0: [0, 33, 56, 61, 17]},
    "PJT": {0: [246, 243, 83, 84, 85] + list(range(86, 86 + 17))},
}
FIXED_COUNTS = {"ARC": {0: 40, 2: 3, 3: 3, 4: 3}, "TV": {0: 36}, "IPTV": {0: 5}, "PJT": {0: 22}, "TVBOX": {3: 14}}

# AC rows name code sets past the 1200 of the table: 800 distinct numbers
# from 1200 to 1999 in the row with the largest count, and three of them once
# more, in rows 2, 3 and 4 (row 2 at its second place).
AC_PAST_TABLE = list(range(1200, 2000))
AC_REPEATS = {2: (1, 1999), 3: (0, 1500), 4: (-1, 1200)}
AC_EMPTY = 705
AC_LONGEST = 75

rng = random.Random(4396)


def counts_for(element, brands, row_length, largest, total):
    fixed = dict(FIXED_COUNTS.get(element, {}))
    largest_at = brands // 2
    fixed[largest_at] = largest
    rest = [i for i in range(brands) if i not in fixed]
    cap = min(largest - 1, row_length - 1)
    counts = [0] * brands
    for i, c in fixed.items():
        counts[i] = c
    for i in rest:
        counts[i] = 1
    left = total - sum(counts)
    assert left >= 0
    while left > 0:
        i = rest[rng.randrange(len(rest))]
        room = min(cap - counts[i], left, 1 + rng.randrange(8))
        if room > 0:
            counts[i] += room
            left -= room
    return counts, largest_at


def rows_for(element, brands, row_length, sets, largest, total):
    counts, largest_at = counts_for(element, brands, row_length, largest, total)
    table_end = min(sets, 1200)
    rows = []
    for i, c in enumerate(counts):
        lead = list(FIXED_ROWS.get(element, {}).get(i, []))
        # Runs of neighbouring code sets from a place of chance.
        if element == "ARC" and i == largest_at:
            start = rng.randrange(table_end)
            numbers = AC_PAST_TABLE + [(start + j) % table_end for j in range(c - len(AC_PAST_TABLE))]
        elif lead:
            pool = [n for n in range(table_end if element == "ARC" else sets) if n not in lead]
            numbers = lead + rng.sample(pool, c - len(lead))
        else:
            size = table_end if element == "ARC" else sets
            start = rng.randrange(size)
            numbers = [(start + j) % size for j in range(c)]
        if element == "ARC" and i in AC_REPEATS:
            place, number = AC_REPEATS[i]
            numbers[place] = number
        assert len(numbers) == c and 1 <= c <= row_length - 1
        rows.append(numbers)
    assert sum(len(r) for r in rows) == total
    return rows


def ir_pair(value):
    return [value & 0xFF, (value & 0xFF) ^ 0xFF]


def media_record(kind_code, k, length):
    """A record of kinds 3 to 7: format, key codes in pairs, tail."""
    keys = (length - 5) // 2
    if kind_code == 3 and k == 0:
        fmt, first, tail = 4, 0x11, [0xC0, 0x00, 0x20, 0x88]
    elif kind_code == 3 and k == 13645:
        fmt, first, tail = 1, 0x1E, [0x40, 0xBF, 0x00, 0x00]
    else:
        fmt = 4 if k % 37 == 5 else 10 if k % 41 == 7 else 1 + (k % 5 == 3)
        # A small family of key layouts, repeating every 61 code sets.
        first = (k % 61 * 7 + kind_code) % 251
        tail = ir_pair(k % 61 + kind_code) + ([0, 0] if fmt == 1 else [fmt, 0x20])
    step = 1 + (k % 61 + kind_code) % 9
    body = []
    for j in range(keys):
        body += ir_pair(first + j * step)
    return bytes([fmt] + body + tail)


def ac_records():
    records = []
    others = [k for k in range(1200) if k not in (1038, 7)]
    empty = set([1038] + rng.sample(others, AC_EMPTY - 1))
    for k in range(1200):
        if k in empty:
            data = [2, 0, 0]
        elif k == 7:
            data = [AC_LONGEST] + [(0xA0 + i * 3) & 0xFF for i in range(AC_LONGEST)]
        else:
            n = 3 + k % 70
            data = [n] + [((k >> 3) + i * 11) & 0xFF for i in range(n)]
        records.append(bytes(data + [0] * (79 - len(data))))
    assert sum(1 for r in records if r[:3] == b"\x02\x00\x00" and not any(r[3:])) == AC_EMPTY
    return records


def names_for(element, brands):
    fixed = FIXED_NAMES.get(element, {})
    names = []
    for i in range(brands):
        if i in fixed:
            names.append(fixed[i])
            continue
        plain = "Maker %s %04d" % (element, i)
        form = i % 3
        names.append(plain if form == 0 else "(%s)" % plain if form == 1 else "L%04d(%s)" % (i, plain))
    return names


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(os.path.join(out, "myFiles", "xml"), exist_ok=True)
    os.makedirs(os.path.join(out, "myFiles", "ir"), exist_ok=True)

    xml = ['<?xml version="1.0" encoding="utf-8"?>', "<general>"]
    header = b"KIRC" + struct.pack("<HH", 1, len(KINDS))
    bodies = b""
    for code, element, brands, row_length, length, sets, largest, total in KINDS:
        xml.append("\t<%s>" % element)
        for name in names_for(element, brands):
            xml.append("\t\t<item>%s</item>" % name)
        xml.append("\t</%s>" % element)
        header += struct.pack("<BBHHH", code, length, brands, row_length, sets)
        rows = rows_for(element, brands, row_length, sets, largest, total)
        for numbers in rows:
            bodies += struct.pack("<H", len(numbers)) + struct.pack("<%dH" % len(numbers), *numbers)
        records = ac_records() if code == 1 else [media_record(code, k, length) for k in range(sets)]
        assert len(records) == sets and all(len(r) == length for r in records)
        bodies += b"".join(records)
    xml.append("</general>")
    write_if_changed(os.path.join(out, "myFiles", "xml", "brand.xml"), ("\r\n".join(xml) + "\r\n").encode("ascii"))
    raw = header + bodies
    write_if_changed(os.path.join(out, "myFiles", "ir", "ircodes.bin"), struct.pack(">I", len(raw)) + zlib.compress(raw, 9))


if __name__ == "__main__":
    main()
