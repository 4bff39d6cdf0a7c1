#!/usr/bin/env python3
"""Draws the device-model pictures the device list shows: one JPEG for each
picture named by the model table (data/referencetable_maptype.cpp), with the
family's colour band and name, an outline of the family's device (a DIN-rail
module, a wall plate with its buttons, a ceiling sensor, ...) and the model
name, so that an installer tells the families apart at a glance. They are
stand-ins of our own drawing, not photographs of the devices.

Usage: make_model_pictures.py MODEL_TABLE_SOURCE OUTPUT_FOLDER [--list]
With --list it prints the files it writes, relative to the folder, and writes
nothing. Only the standard library is used."""
import os
import re
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated_file import write_if_changed  # noqa: E402
from make_standins import (_AC_CHROMA, _AC_LUMA, _CHROMA_Q, _COS, _DC_CHROMA, _DC_LUMA, _LUMA_Q,  # noqa: E402
                           _ZIGZAG, _BitWriter, _huffman_codes, _magnitude, jpeg_file, write_ac_codes)

FOLDER = "myImages/jpg/model/"
SIZE = 256

ROW = re.compile(r'^\s*\{(\d+),\s*"((?:[^"\\]|\\.)*)",\s*"((?:[^"\\]|\\.)*)",\s*"([^"]+)"\}')


def model_rows(source):
    """(type, model, description, picture) of every row of the table."""
    rows = []
    with open(source, encoding="utf-8") as table:
        for line in table:
            match = ROW.match(line)
            if match:
                rows.append((int(match.group(1)), match.group(2), match.group(3), match.group(4)))
    return rows


# ---------------------------------------------------------------- families

# Checked in order: the first family whose words the model or its description
# holds. A panel with an IR emitter is a panel, a thermostat on Zigbee is a thermostat.
FAMILIES = [
    ("hotel", "HOTEL", (0x8E, 0x44, 0xAD), ["hotel"]),
    ("app", "APP", (0x34, 0x98, 0xDB), ["app", "cloud", "pc"]),
    ("gateway", "GATEWAY", (0x5D, 0x6D, 0x7E), ["gateway", "converter", "com port", "ip port"]),
    ("thermostat", "THERMOSTAT", (0xE6, 0x7E, 0x22), ["thermostat"]),
    ("screen", "SCREEN", (0x16, 0xA0, 0x85), ["touch", "tft", "switch screen"]),
    ("panel", "PANEL", (0x29, 0x80, 0xB9), ["panel", "keypad", "push button"]),
    ("switch", "SWITCH", (0x27, 0xAE, 0x60), ["wall switch", "socket"]),
    ("ir", "IR", (0xC0, 0x39, 0x2B), ["ir emitter", "auto ir"]),
    ("dimmer", "DIMMER", (0xD4, 0xA0, 0x17), ["dimmer"]),
    ("air", "AIR", (0x1E, 0x88, 0xE5), ["air conditioning", "purifier", "dehumid", "hvac"]),
    ("sensor", "SENSOR", (0x00, 0x8C, 0x8C), ["sensor", "radar", "motion", "weather"]),
    ("relay", "RELAY", (0x2C, 0x3E, 0x90), ["relay", "valve", "coupler", "room control"]),
    ("motor", "MOTOR", (0x79, 0x55, 0x48), ["motor", "curtain", "roller", "lift"]),
    ("audio", "AUDIO", (0xAD, 0x14, 0x57), ["audio", "music"]),
    ("meter", "METER", (0x6A, 0x8D, 0x12), ["meter"]),
    ("security", "SECURITY", (0xB7, 0x1C, 0x1C), ["security", "gsm"]),
    ("bell", "BELL", (0xEF, 0x6C, 0x00), ["bell"]),
    ("module", "MODULE", (0x45, 0x5A, 0x64), []),
]


def family_of(model, description):
    # Words match from their start: "relay" finds "relays", "roller" not "controller".
    words = "%s %s" % (model.lower().replace("-", " "), description.lower())
    for family in FAMILIES:
        if not family[3] or any(re.search(r"\b" + re.escape(word), words) for word in family[3]):
            return family
    return FAMILIES[-1]


def count_in(description, noun):
    match = re.search(r"(\d+) %s" % noun, description)
    return int(match.group(1)) if match else 0


# ---------------------------------------------------------------- drawing

WHITE = (255, 255, 255)
DARK = (0x30, 0x30, 0x30)
GREY = (0xB0, 0xB0, 0xB0)
LIGHT = (0xE8, 0xE8, 0xE8)


def ycc(colour):
    r, g, b = colour
    y = 0.299 * r + 0.587 * g + 0.114 * b
    return (round(y), round(128 - 0.168736 * r - 0.331264 * g + 0.5 * b),
            round(128 + 0.5 * r - 0.418688 * g - 0.081312 * b))


class Picture:
    """Three planes (Y, Cb, Cr) filled by spans of rows: fast enough in plain Python."""

    def __init__(self, size, colour):
        self.size = size
        self.planes = [bytearray([v]) * (size * size) for v in ycc(colour)]

    def span(self, y, x0, x1, colour):
        if not 0 <= y < self.size:
            return
        x0, x1 = max(0, int(x0)), min(self.size, int(x1))
        if x1 <= x0:
            return
        start = y * self.size
        for plane, value in zip(self.planes, ycc(colour)):
            plane[start + x0:start + x1] = bytes([value]) * (x1 - x0)

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(int(y0), int(y1)):
            self.span(y, x0, x1, colour)

    def frame(self, x0, y0, x1, y1, width, colour):
        self.rect(x0, y0, x1, y0 + width, colour)
        self.rect(x0, y1 - width, x1, y1, colour)
        self.rect(x0, y0, x0 + width, y1, colour)
        self.rect(x1 - width, y0, x1, y1, colour)

    def disc(self, cx, cy, r, colour, inner=0.0, top_only=False):
        for y in range(int(cy - r), int(cy + r) + 1):
            dy = y + 0.5 - cy
            if top_only and dy > 0:
                break
            if dy * dy > r * r:
                continue
            half = (r * r - dy * dy) ** 0.5
            if inner and dy * dy < inner * inner:
                hole = (inner * inner - dy * dy) ** 0.5
                self.span(y, cx - half, cx - hole, colour)
                self.span(y, cx + hole, cx + half, colour)
            else:
                self.span(y, cx - half, cx + half, colour)

    def text(self, text, x, y, scale, colour):
        for ch in text:
            rows = FONT.get(ch, FONT["?"])
            for row, bits in enumerate(rows):
                for col, bit in enumerate(bits):
                    if bit == "#":
                        self.rect(x + (col + 1) * scale, y + (row + 1) * scale,
                                  x + (col + 2) * scale, y + (row + 2) * scale, colour)
            x += 8 * scale


# A 5x7 capital font in an 8x8 cell (drawn from the cell's second row and column).
FONT = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "J": ["..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": ["..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."],
    "-": [".....", ".....", ".....", "#####", ".....", ".....", "....."],
    ".": [".....", ".....", ".....", ".....", ".....", ".##..", ".##.."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
    "?": [".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."],
}


def wrap(model, width):
    """The model name in lines of at most width characters, broken after a dash."""
    lines, line = [], ""
    for part in re.findall(r"[^-]+-?", model):
        if line and len(line) + len(part) > width:
            lines.append(line)
            line = ""
        line += part
        while len(line) > width:
            lines.append(line[:width])
            line = line[width:]
    if line:
        lines.append(line)
    return lines


def din_module(p, colour, terminals=6):
    # A DIN-rail module seen from the front: body, a coloured front strip and
    # the screw terminals along the top and bottom.
    p.rect(64, 56, 192, 176, LIGHT)
    p.frame(64, 56, 192, 176, 4, DARK)
    p.rect(80, 96, 176, 136, colour)
    step = 112 // terminals
    for i in range(terminals):
        x = 72 + i * step
        p.rect(x + 2, 64, x + step - 4, 80, GREY)
        p.rect(x + 2, 152, x + step - 4, 168, GREY)


def wall_plate(p, colour, buttons):
    p.rect(64, 48, 192, 176, WHITE)
    p.frame(64, 48, 192, 176, 4, DARK)
    buttons = max(1, min(buttons, 12))
    cols = 1 if buttons == 1 else 2 if buttons <= 8 else 3
    rows = (buttons + cols - 1) // cols
    w, h = 96 // cols, 96 // rows
    for i in range(buttons):
        x, y = 80 + (i % cols) * w, 64 + (i // cols) * h
        p.rect(x + 3, y + 3, x + w - 3, y + h - 3, colour)


def draw_family(p, key, colour, description):
    if key in ("relay", "dimmer", "module"):
        din_module(p, colour)
        if key == "dimmer":
            p.disc(128, 116, 14, WHITE)
            p.rect(122, 128, 134, 134, WHITE)
        elif key == "relay":
            p.frame(110, 104, 146, 128, 4, WHITE)
    elif key == "panel":
        wall_plate(p, colour, count_in(description, "button") or 4)
    elif key == "switch":
        wall_plate(p, colour, count_in(description, "channel") or 1)
    elif key == "screen":
        p.rect(56, 56, 200, 168, DARK)
        p.rect(68, 68, 188, 148, colour)
        p.disc(128, 158, 4, GREY)
    elif key == "thermostat":
        p.rect(64, 48, 192, 176, WHITE)
        p.frame(64, 48, 192, 176, 4, DARK)
        p.disc(128, 112, 44, colour, inner=30)
        p.rect(124, 84, 132, 124, DARK)
        p.disc(128, 128, 9, DARK)
    elif key == "sensor":
        p.disc(128, 112, 60, LIGHT)
        p.disc(128, 112, 60, DARK, inner=56)
        p.disc(128, 112, 26, colour)
        p.disc(128, 112, 40, colour, inner=36)
    elif key == "ir":
        p.disc(128, 150, 30, DARK, top_only=True)
        for r in (48, 64, 80):
            p.disc(128, 150, r, colour, inner=r - 6, top_only=True)
        p.rect(92, 150, 164, 164, DARK)
    elif key == "gateway":
        p.rect(56, 96, 200, 168, LIGHT)
        p.frame(56, 96, 200, 168, 4, DARK)
        p.rect(80, 48, 88, 96, DARK)
        p.rect(168, 48, 176, 96, DARK)
        for i in range(4):
            p.rect(72 + i * 30, 136, 92 + i * 30, 156, colour)
        for i in range(3):
            p.disc(84 + i * 16, 116, 4, colour)
    elif key == "motor":
        p.rect(48, 52, 208, 64, DARK)
        for i in range(8):
            p.rect(52 + i * 20, 64, 64 + i * 20, 176, colour if i % 2 == 0 else LIGHT)
    elif key == "audio":
        # A speaker cabinet: woofer and tweeter.
        p.rect(80, 44, 176, 180, DARK)
        p.disc(128, 140, 30, colour, inner=10)
        p.disc(128, 82, 16, colour, inner=6)
    elif key == "meter":
        p.rect(72, 48, 184, 176, LIGHT)
        p.frame(72, 48, 184, 176, 4, DARK)
        p.rect(88, 64, 168, 96, DARK)
        for i in range(4):
            p.rect(94 + i * 18, 72, 106 + i * 18, 88, colour)
        p.disc(128, 136, 24, colour)
    elif key == "security":
        p.disc(128, 96, 32, DARK, inner=20, top_only=True)
        p.rect(96, 96, 108, 100, DARK)
        p.rect(148, 96, 160, 100, DARK)
        p.rect(84, 100, 172, 172, colour)
        p.disc(128, 128, 10, DARK)
        p.rect(124, 132, 132, 152, DARK)
    elif key == "app":
        p.disc(104, 124, 28, colour)
        p.disc(144, 108, 36, colour)
        p.disc(172, 132, 20, colour)
        p.rect(80, 132, 180, 152, colour)
    elif key == "hotel":
        p.rect(88, 40, 168, 184, WHITE)
        p.frame(88, 40, 168, 184, 4, DARK)
        p.rect(104, 64, 152, 72, DARK)
        p.rect(100, 112, 156, 152, colour)
        p.disc(128, 168, 5, GREY)
    elif key == "air":
        p.rect(40, 72, 216, 152, WHITE)
        p.frame(40, 72, 216, 152, 4, DARK)
        for y in (120, 130, 140):
            p.rect(52, y, 204, y + 4, colour)
        p.disc(192, 92, 5, colour)
    elif key == "bell":
        p.disc(128, 112, 44, colour, top_only=True)
        p.rect(84, 112, 172, 140, colour)
        p.rect(72, 140, 184, 148, DARK)
        p.disc(128, 156, 10, DARK)


def draw(model, description):
    key, label, colour, _ = family_of(model, description)
    p = Picture(SIZE, WHITE)
    # Every edge below sits on the 8-pixel grid, so the blocks of one family
    # repeat from picture to picture and the encoder computes each once.
    p.rect(0, 0, SIZE, 32, colour)
    p.text(label, (SIZE - len(label) * 16) // 16 * 8, 8, 2, WHITE)
    draw_family(p, key, colour, description)
    lines = wrap(model, 15)[:3]
    y = 248 - 24 * len(lines)
    for line in lines:
        p.text(line, (SIZE - len(line) * 16) // 16 * 8, y, 2, DARK)
        y += 24
    p.frame(0, 0, SIZE, SIZE, 4, colour)
    return p


# ---------------------------------------------------------------- JPEG


_ENCODED = {}


def encoded(block, c, tables, codes):
    """The quantised DC of one 8x8 block of bytes and its AC codes joined into
    one (bits, length) pair; blocks repeat, so each is computed once."""
    key = (block, c)
    found = _ENCODED.get(key)
    if found is None:
        values = [v - 128 for v in block]
        rows = [[sum(_COS[u][x] * values[y * 8 + x] for x in range(8)) for u in range(8)] for y in range(8)]
        coefficients = [sum(_COS[v][y] * rows[y][u] for y in range(8)) for v in range(8) for u in range(8)]
        table = tables[c]
        q = [int(round(coefficients[_ZIGZAG[i]] / table[i])) for i in range(64)]
        bits, total = 0, 0

        def put(value, length):
            nonlocal bits, total
            bits = (bits << length) | (value & ((1 << length) - 1))
            total += length

        write_ac_codes(q, codes[1], put)
        found = (q[0], bits, total)
        _ENCODED[key] = found
    return found


_CODES = None


def write_jpeg(picture, path):
    global _CODES
    if _CODES is None:
        _CODES = ((_huffman_codes(_DC_LUMA), _huffman_codes(_AC_LUMA)),
                  (_huffman_codes(_DC_CHROMA), _huffman_codes(_AC_CHROMA)))
    size = picture.size
    tables = (_LUMA_Q, _CHROMA_Q, _CHROMA_Q)
    previous = [0, 0, 0]
    out = _BitWriter()
    views = [memoryview(plane) for plane in picture.planes]
    rows = [y * size for y in range(8)]
    for by in range(0, size, 8):
        for bx in range(0, size, 8):
            offsets = [by * size + bx + r for r in rows]
            for c, view in enumerate(views):
                block = b"".join([view[o:o + 8] for o in offsets])
                codes = _CODES[0 if c == 0 else 1]
                dc, ac_bits, ac_length = encoded(block, c, tables, codes)
                length, bits = _magnitude(dc - previous[c])
                previous[c] = dc
                out.write(*codes[0][length])
                out.write(bits, length)
                out.write(ac_bits, ac_length)
    out.flush()
    write_if_changed(path, jpeg_file(size, size, bytes(out.data)))


def main(source, folder, listing):
    rows = model_rows(source)
    if not rows:
        sys.exit("no model rows found in " + source)
    if listing:
        print("\n".join(FOLDER + row[3] for row in rows))
        return
    os.makedirs(os.path.join(folder, FOLDER), exist_ok=True)
    for _, model, description, picture in rows:
        write_jpeg(draw(model, description), os.path.join(folder, FOLDER, picture))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], len(sys.argv) > 3 and sys.argv[3] == "--list")
