#!/usr/bin/env python3
"""Draws the stand-in pictures and sounds that the widgets and pages embed:
the AC and floor-heating pictures (PNG), the curtain pictures (GIF), the mood
pictures of the panel mood keys and the panel's main pictures (JPEG), the
security pages' action pictures (GIF), the project menu's pictures (PNG) and
the three message sounds (WAV).

Only the standard library is used, so the build needs nothing but python3.
Usage: make_standins.py <output folder> [--list]
With --list it prints the relative paths it writes, one a line, and writes
nothing (the build takes its list of outputs from there)."""
import io
import math
import os
import struct
import sys
import wave
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated_file import write_if_changed  # noqa: E402

# ---------------------------------------------------------------- drawing


class Canvas:
    """An RGBA raster with a few filled shapes; enough for simple icons."""

    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = [list(fill) for _ in range(width * height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            if len(colour) == 3:
                colour = (*colour, 255)
            self.pixels[y * self.width + x] = list(colour)

    def get(self, x, y):
        return self.pixels[y * self.width + x]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.put(x, y, colour)

    def disc(self, cx, cy, r, colour, inner=-1.0):
        for y in range(self.height):
            for x in range(self.width):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if inner < d <= r:
                    self.put(x, y, colour)

    def polygon(self, points, colour):
        for y in range(self.height):
            for x in range(self.width):
                if _inside(points, x + 0.5, y + 0.5):
                    self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        for y in range(self.height):
            for x in range(self.width):
                if _segment_distance(x + 0.5, y + 0.5, x0, y0, x1, y1) <= width / 2:
                    self.put(x, y, colour)

    def digits(self, text, x, y, scale, colour):
        for ch in text:
            rows = DIGIT_FONT[ch]
            for row, bits in enumerate(rows):
                for col in range(3):
                    if bits[col] == "#":
                        self.rect(x + col * scale, y + row * scale, x + (col + 1) * scale,
                                  y + (row + 1) * scale, colour)
            x += 4 * scale


def _inside(points, x, y):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def _segment_distance(px, py, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length))
    return math.hypot(px - (x0 + t * dx), py - (y0 + t * dy))


DIGIT_FONT = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "3": ["###", "..#", "###", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", "..#", "..#", "..#"],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "###"],
}

# ---------------------------------------------------------------- file formats


def write_png(canvas, path):
    raw = bytearray()
    for y in range(canvas.height):
        raw.append(0)  # no filter
        for x in range(canvas.width):
            raw.extend(canvas.get(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 6, 0, 0, 0)
    write_if_changed(path, b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                     + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def write_gif(canvas, path):
    """A one-frame GIF. Colours are reduced to the canvas's own (at most 255,
    index 0 transparent); the codes are written uncompressed at 9 bits with a
    clear code often enough that the code size never grows."""
    palette = [(0, 0, 0)]
    indices = []
    for px in canvas.pixels:
        if px[3] < 128:
            indices.append(0)
            continue
        colour = tuple(px[:3])
        if colour not in palette:
            palette.append(colour)
        indices.append(palette.index(colour))
    if len(palette) > 256:
        raise ValueError("too many colours for a GIF")
    palette += [(0, 0, 0)] * (256 - len(palette))

    clear, end = 256, 257
    codes = []
    for start in range(0, len(indices), 250):
        codes.append(clear)
        codes.extend(indices[start:start + 250])
    codes.append(end)
    stream = bytearray()
    bits = nbits = 0
    for code in codes:
        bits |= code << nbits
        nbits += 9
        while nbits >= 8:
            stream.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8
    if nbits:
        stream.append(bits & 0xFF)

    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", canvas.width, canvas.height, 0xF7, 0, 0)
    for colour in palette:
        data += bytes(colour)
    data += b"\x21\xF9\x04\x01\x00\x00\x00\x00"  # index 0 is transparent
    data += b"\x2C" + struct.pack("<HHHHB", 0, 0, canvas.width, canvas.height, 0)
    data += b"\x08"
    for start in range(0, len(stream), 255):
        block = stream[start:start + 255]
        data += bytes([len(block)]) + block
    data += b"\x00\x3B"
    write_if_changed(path, bytes(data))


# Baseline JPEG: 4:4:4 YCbCr, the example quantisation and Huffman tables.
_ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27,
           20, 13, 6, 7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58,
           59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63]
_LUMA_Q = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69,
           56, 14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81,
           104, 113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
_CHROMA_Q = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
             99, 99, 47, 66, 99, 99, 99, 99, 99, 99] + [99] * 32
_DC_LUMA = ([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0], list(range(12)))
_DC_CHROMA = ([0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0], list(range(12)))
_AC_LUMA = ([0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D], bytes.fromhex(
    "01020300041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25262728"
    "292a3435363738393a434445464748494a535455565758595a636465666768696a737475767778797a83848586878889"
    "8a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2"
    "e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9fa"))
_AC_CHROMA = ([0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77], bytes.fromhex(
    "000102031104052131061241510761711322328108144291a1b1c109233352f0156272d10a162434e125f11718191a26"
    "2728292a35363738393a434445464748494a535455565758595a636465666768696a737475767778797a828384858687"
    "88898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9da"
    "e2e3e4e5e6e7e8e9eaf2f3f4f5f6f7f8f9fa"))


def _huffman_codes(table):
    counts, symbols = table
    codes = {}
    code = 0
    k = 0
    for length in range(1, 17):
        for _ in range(counts[length - 1]):
            codes[symbols[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


_COS = [[math.cos((2 * x + 1) * u * math.pi / 16) * (math.sqrt(0.5) if u == 0 else 1.0) / 2
         for x in range(8)] for u in range(8)]


def _dct(block, _cache={}):
    # The pictures are mostly flat, so most blocks repeat.
    key = tuple(block)
    if key in _cache:
        return _cache[key]
    rows = [[sum(_COS[u][x] * block[y * 8 + x] for x in range(8)) for u in range(8)] for y in range(8)]
    _cache[key] = [sum(_COS[v][y] * rows[y][u] for y in range(8)) for v in range(8) for u in range(8)]
    return _cache[key]


class _BitWriter:
    def __init__(self):
        self.data = bytearray()
        self.acc = 0
        self.count = 0

    def write(self, value, length):
        self.acc = (self.acc << length) | (value & ((1 << length) - 1))
        self.count += length
        while self.count >= 8:
            self.count -= 8
            byte = (self.acc >> self.count) & 0xFF
            self.data.append(byte)
            if byte == 0xFF:
                self.data.append(0)  # byte stuffing
        self.acc &= (1 << self.count) - 1

    def flush(self):
        # Pads the last byte with 1 bits.
        if self.count:
            self.write((1 << (8 - self.count)) - 1, 8 - self.count)


def _magnitude(value):
    size = abs(value).bit_length()
    return size, (value if value >= 0 else value + (1 << size) - 1)


def write_jpeg(canvas, path):
    w, h = canvas.width, canvas.height
    planes = ([], [], [])
    for y in range(h):
        for x in range(w):
            r, g, b, _ = canvas.get(x, y)
            planes[0].append(0.299 * r + 0.587 * g + 0.114 * b - 128)
            planes[1].append(-0.168736 * r - 0.331264 * g + 0.5 * b)
            planes[2].append(0.5 * r - 0.418688 * g - 0.081312 * b)
    quant = (_LUMA_Q, _CHROMA_Q, _CHROMA_Q)
    dc_codes = (_huffman_codes(_DC_LUMA), _huffman_codes(_DC_CHROMA), _huffman_codes(_DC_CHROMA))
    ac_codes = (_huffman_codes(_AC_LUMA), _huffman_codes(_AC_CHROMA), _huffman_codes(_AC_CHROMA))
    previous_dc = [0, 0, 0]
    out = _BitWriter()
    for by in range(0, h, 8):
        for bx in range(0, w, 8):
            for c in range(3):
                block = [planes[c][min(by + y, h - 1) * w + min(bx + x, w - 1)]
                         for y in range(8) for x in range(8)]
                coefficients = _dct(block)
                q = [int(round(coefficients[_ZIGZAG[i]] / quant[c][i])) for i in range(64)]
                size, bits = _magnitude(q[0] - previous_dc[c])
                previous_dc[c] = q[0]
                out.write(*dc_codes[c][size])
                out.write(bits, size)
                write_ac_codes(q, ac_codes[c], out.write)
    out.flush()
    write_if_changed(path, jpeg_file(w, h, bytes(out.data)))


def write_ac_codes(q, codes, write):
    """The Huffman codes of a block's AC coefficients (q in zig-zag order)."""
    run = 0
    for value in q[1:]:
        if value == 0:
            run += 1
            continue
        while run > 15:
            write(*codes[0xF0])
            run -= 16
        size, bits = _magnitude(value)
        write(*codes[(run << 4) | size])
        write(bits, size)
        run = 0
    if run:
        write(*codes[0x00])


def jpeg_file(w, h, scan):
    """A baseline colour JPEG file around its entropy-coded scan."""

    def segment(marker, payload):
        return bytes([0xFF, marker]) + struct.pack(">H", len(payload) + 2) + payload

    data = b"\xFF\xD8" + segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    for table_id, table in enumerate((_LUMA_Q, _CHROMA_Q)):
        data += segment(0xDB, bytes([table_id]) + bytes(table))
    data += segment(0xC0, struct.pack(">BHHB", 8, h, w, 3) + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1]))
    for klass_id, (counts, symbols) in ((0x00, _DC_LUMA), (0x10, _AC_LUMA), (0x01, _DC_CHROMA),
                                        (0x11, _AC_CHROMA)):
        data += segment(0xC4, bytes([klass_id]) + bytes(counts) + bytes(symbols))
    data += segment(0xDA, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    return data + scan + b"\xFF\xD9"


def write_tone(path, notes):
    """8 kHz, 8-bit mono: a few short notes (frequency Hz, duration s)."""
    rate = 8000
    frames = bytearray()
    for frequency, duration in notes:
        count = int(rate * duration)
        for i in range(count):
            fade = min(1.0, i / 80, (count - i) / 80)
            frames.append(int(128 + 90 * fade * math.sin(2 * math.pi * frequency * i / rate)))
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(rate)
        out.writeframes(bytes(frames))
    write_if_changed(path, buffer.getvalue())


# ---------------------------------------------------------------- the pictures

WHITE = (240, 240, 240)
GREY = (140, 140, 140)
BLUE = (60, 140, 230)
ORANGE = (240, 140, 30)
GREEN = (60, 200, 90)
RED = (220, 50, 50)
CYAN = (60, 210, 220)


def arrow(size, up, colour):
    c = Canvas(size, size)
    m = size / 6
    if up:
        c.polygon([(size / 2, m), (size - m, size - m), (m, size - m)], colour)
    else:
        c.polygon([(m, m), (size - m, m), (size / 2, size - m)], colour)
    return c


def power(size, colour):
    c = Canvas(size, size)
    c.disc(size / 2, size / 2 + 2, size * 0.38, colour, inner=size * 0.28)
    c.rect(int(size / 2 - 6), 0, int(size / 2 + 6), int(size / 2), (0, 0, 0, 0))
    c.line(size / 2, size * 0.12, size / 2, size * 0.5, 5, colour)
    return c


def air_conditioner():
    c = Canvas(48, 48)
    c.rect(4, 12, 44, 32, WHITE)
    c.rect(8, 26, 40, 28, GREY)
    for x in (14, 24, 34):
        c.line(x, 36, x - 4, 44, 2, BLUE)
    return c


def button_background():
    c = Canvas(96, 48)
    c.rect(2, 4, 94, 44, (70, 70, 80))
    c.rect(4, 6, 92, 42, (40, 40, 50))
    return c


def fan_speed(bars):
    c = Canvas(48, 48)
    c.disc(14, 24, 10, WHITE, inner=6)
    if bars == 0:
        c.polygon([(30, 40), (37, 8), (44, 40)], CYAN)  # an "A" for auto
        c.rect(33, 28, 41, 31, (0, 0, 0, 0))
    for i in range(bars):
        c.rect(28 + i * 6, 36 - i * 10, 32 + i * 6, 40, CYAN)
    return c


def mode_picture(kind):
    c = Canvas(48, 48)
    if kind == "cool":
        for angle in range(0, 180, 60):
            a = math.radians(angle)
            c.line(24 - 18 * math.cos(a), 24 - 18 * math.sin(a), 24 + 18 * math.cos(a),
                   24 + 18 * math.sin(a), 3, BLUE)
    elif kind == "heat":
        c.disc(24, 24, 10, ORANGE)
        for angle in range(0, 360, 45):
            a = math.radians(angle)
            c.line(24 + 14 * math.cos(a), 24 + 14 * math.sin(a), 24 + 20 * math.cos(a),
                   24 + 20 * math.sin(a), 3, ORANGE)
    elif kind == "fan":
        for angle in range(0, 360, 120):
            a = math.radians(angle)
            c.line(24, 24, 24 + 18 * math.cos(a), 24 + 18 * math.sin(a), 7, CYAN)
        c.disc(24, 24, 4, WHITE)
    else:  # auto
        c.disc(24, 24, 20, GREEN, inner=16)
        c.polygon([(16, 34), (24, 12), (32, 34)], GREEN)
    return c


def curtain_picture(kind):
    size = 36
    c = Canvas(size, size)
    if kind in ("tilt", "lift"):
        c.rect(2, 3, 34, 6, GREY)
        if kind == "tilt":
            for y in range(9, 33, 5):
                c.line(6, y + 2, 30, y - 1, 2, WHITE)
        else:
            c.rect(5, 7, 31, 30, WHITE)
            c.rect(5, 30, 31, 32, GREY)
        return c
    icons = {
        "tilt_open": [(6, 18), (30, 18)],
        "tilt_close": [(6, 26), (30, 10)],
        "lift_open": [(6, 10), (30, 10)],
        "lift_close": [(6, 30), (30, 30)],
    }
    if kind == "tilt_stop":
        c.rect(10, 10, 26, 26, RED)
    elif kind in icons:
        (x0, y0), (x1, y1) = icons[kind]
        c.rect(4, 3, 32, 6, GREY)
        c.line(x0, y0, x1, y1, 4, WHITE)
    elif kind == "lift_up":
        c = arrow(size, True, GREEN)
    elif kind == "lift_down":
        c = arrow(size, False, GREEN)
    return c


def mood_picture(number, width, height, hue_seed=0):
    hue = (number * 47 + hue_seed) % 360
    c = Canvas(width, height)
    for y in range(height):
        shade = 0.55 + 0.45 * y / height
        r, g, b = _hue_colour(hue)
        colour = (int(r * shade), int(g * shade), int(b * shade))
        for x in range(width):
            c.put(x, y, colour)
    text = "%02d" % number
    scale = max(3, width // 12)
    text_width = (len(text) * 4 - 1) * scale
    c.digits(text, (width - text_width) // 2, (height - 5 * scale) // 2, scale, WHITE)
    return c


def key_icon(number, hue_seed, size=32):
    """A gallery icon: a coloured ring with the picture's number, on a
    transparent ground of the collection's picture size."""
    c = Canvas(size, size)
    c.disc(size / 2, size / 2, size / 2 - 1, _hue_colour((number * 37 + hue_seed) % 360), inner=size / 2 - 4)
    text = "%d" % number
    scale = 2
    c.digits(text, (size - (len(text) * 4 - 1) * scale) // 2, (size - 5 * scale) // 2, scale, WHITE)
    return c


def unknown_picture():
    """The placeholder of a picture the program does not carry: a grey ring."""
    c = Canvas(64, 64)
    c.disc(32, 32, 30, GREY, inner=24)
    c.rect(29, 18, 35, 38, GREY)
    c.rect(29, 42, 35, 48, GREY)
    return c


def unknown_sized(width, height):
    """The placeholder of a picture cell of another size: a grey frame with a mark."""
    c = Canvas(width, height, (255, 255, 255, 255))
    c.rect(0, 0, width, 2, GREY)
    c.rect(0, height - 2, width, height, GREY)
    c.rect(0, 0, 2, height, GREY)
    c.rect(width - 2, 0, width, height, GREY)
    c.rect(width // 2 - 3, height // 4, width // 2 + 3, height * 3 // 4, GREY)
    return c


def mono_icon(number):
    """A black-and-white panel icon: a white ring with the number on black."""
    c = Canvas(48, 48, (0, 0, 0, 255))
    c.disc(24, 24, 22, WHITE, inner=18)
    text = "%d" % number
    c.digits(text, (48 - (len(text) * 4 - 1) * 2) // 2, (48 - 5 * 2) // 2, 2, WHITE)
    return c


def gallery_numbers():
    """The general gallery's files: 000 to 372 but 049 and 088 to 099, and 512 to 515."""
    return [n for n in range(373) if n != 49 and not 88 <= n <= 99] + list(range(512, 516))


def _hue_colour(hue):
    h = hue / 60
    x = 1 - abs(h % 2 - 1)
    r, g, b = [(1, x, 0), (x, 1, 0), (0, 1, x), (0, x, 1), (x, 0, 1), (1, 0, x)][int(h) % 6]
    return int(60 + 150 * r), int(60 + 150 * g), int(60 + 150 * b)


def logic_gate(kind, hot):
    """The logic diagram's palette and relation pictures: a gate body with its
    inputs and output; NAND and NOR with the negating circle, OR curved."""
    c = Canvas(64, 64, (250, 250, 250, 255) if not hot else (255, 230, 150, 255))
    ink = (30, 30, 30)
    if kind == "invalid":
        c.polygon([(18, 12), (18, 50), (28, 41), (36, 56), (41, 53), (33, 38), (46, 38)], ink)
        return c
    for y in (24, 40):
        c.line(6, y, 20, y, 2, ink)
    c.line(50, 32, 60, 32, 2, ink)
    if kind in ("or", "nor"):
        c.polygon([(16, 16), (30, 16), (46, 32), (30, 48), (16, 48), (22, 32)], ink)
    elif kind in ("and", "nand"):
        c.rect(18, 16, 32, 48, ink)
        c.disc(32, 32, 16, ink)
    else:
        c.rect(18, 18, 46, 46, ink)
    if kind in ("nand", "nor"):
        c.disc(50, 32, 4, ink, inner=2)
    return c


def save_picture():
    c = Canvas(32, 32, (0, 0, 0, 0))
    c.rect(3, 3, 29, 29, BLUE)
    c.rect(8, 3, 24, 12, WHITE)
    c.rect(7, 18, 25, 29, WHITE)
    return c


def security_icon(number):
    """The security pages' action pictures: a shield with the action's number."""
    c = Canvas(48, 48)
    colour = _hue_colour((number * 23) % 360)
    c.polygon([(6, 4), (42, 4), (42, 24), (24, 45), (6, 24)], colour)
    text = "%d" % number
    c.digits(text, (48 - (len(text) * 4 - 1) * 3) // 2, 10, 3, WHITE)
    return c


def menu_icon(kind):
    """The project menu's pictures: a page (new, new project, close), a folder
    (open) and a floppy disc (save, save as)."""
    c = Canvas(24, 24)
    ink = (40, 40, 40)
    if kind in ("new", "new project", "fileclose"):
        c.rect(4, 2, 19, 22, ink)
        c.rect(5, 3, 18, 21, WHITE)
        if kind == "new project":
            c.rect(9, 11, 21, 14, GREEN)
            c.rect(14, 6, 17, 19, GREEN)
        elif kind == "fileclose":
            c.line(8, 8, 16, 16, 2.5, RED)
            c.line(16, 8, 8, 16, 2.5, RED)
    elif kind == "open":
        c.polygon([(2, 6), (9, 6), (11, 8), (21, 8), (21, 20), (2, 20)], (0xE0, 0xB0, 0x30))
        c.polygon([(5, 11), (23, 11), (20, 20), (2, 20)], (0xF0, 0xCC, 0x50))
    else:
        c.rect(3, 3, 21, 21, BLUE)
        c.rect(7, 3, 17, 9, WHITE)
        c.rect(6, 13, 18, 21, WHITE)
        if kind == "save_as":
            c.line(12, 20, 22, 10, 3, (0xE0, 0x90, 0x20))
    return c


def switch_picture(on):
    """A slide switch: a rounded track with its knob at the right when on."""
    c = Canvas(64, 40, (0, 0, 0, 0))
    track = GREEN if on else GREY
    c.disc(20, 20, 14, track)
    c.disc(44, 20, 14, track)
    c.rect(20, 6, 44, 34, track)
    c.disc(44 if on else 20, 20, 11, WHITE)
    return c


def outputs():
    """(relative path, writer) for every stand-in."""
    items = [
        ("myImages/png/ac/hou.png", lambda p: write_png(arrow(48, False, WHITE), p)),
        ("myImages/png/ac/qian.png", lambda p: write_png(arrow(48, True, WHITE), p)),
        ("myImages/png/ac/on.png", lambda p: write_png(power(48, GREEN), p)),
        ("myImages/png/ac/off.png", lambda p: write_png(power(48, GREY), p)),
        ("myImages/png/ac/airconditoner.png", lambda p: write_png(air_conditioner(), p)),
        ("myImages/png/ac/btn_bg.png", lambda p: write_png(button_background(), p)),
    ]
    for name, bars in (("auto", 0), ("low", 1), ("medium", 2), ("high", 3)):
        items.append(("myImages/png/ac/speed/speed_%s.png" % name,
                      lambda p, bars=bars: write_png(fan_speed(bars), p)))
    for kind in ("cool", "heat", "fan", "auto"):
        items.append(("myImages/png/ac/mode/mode_%s.png" % kind,
                      lambda p, kind=kind: write_png(mode_picture(kind), p)))
    for kind in ("tilt", "tilt_open", "tilt_stop", "tilt_close", "lift", "lift_open", "lift_close",
                 "lift_up", "lift_down"):
        items.append(("myImages/gif/curtain/curtain_%s.gif" % kind,
                      lambda p, kind=kind: write_gif(curtain_picture(kind), p)))
    for number in range(13, 31):
        items.append(("myImages/jpg/orvel_moods/%02d.jpg" % number,
                      lambda p, n=number: write_jpeg(mood_picture(n, 48, 64), p)))
    for number in range(13, 25):
        items.append(("myImages/jpg/orvel_moods_new/%02d.jpg" % number,
                      lambda p, n=number: write_jpeg(mood_picture(n, 64, 64, hue_seed=200), p)))
    for number in gallery_numbers():
        items.append(("myImages/gif/icon_collect/%03d.gif" % number,
                      lambda p, n=number: write_gif(key_icon(n, 0, 64 if n < 512 else 96), p)))
    for number in range(62):
        items.append(("myImages/gif/orvel_collect/%03d.gif" % number,
                      lambda p, n=number: write_gif(key_icon(n, 120, 75), p)))
    for number in list(range(1, 10)) + [255]:
        items.append(("myImages/jpg/orvel_main_page/%d.jpg" % number,
                      lambda p, n=number: write_jpeg(mood_picture(n, 80, 107, hue_seed=300), p)))
    for number in range(1, 31):
        items.append(("myImages/gif/security_module/icon%d.gif" % number,
                      lambda p, n=number: write_gif(security_icon(n), p)))
    for kind in ("new", "new project", "open", "save", "save_as", "fileclose"):
        items.append(("myImages/png/%s.png" % kind, lambda p, k=kind: write_png(menu_icon(k), p)))
    items.append(("myImages/png/unknown/unknown64.png", lambda p: write_png(unknown_picture(), p)))
    for width, height in ((75, 75), (160, 40), (192, 64)):
        items.append(("myImages/png/unknown/unknown%d.png" % width,
                      lambda p, w=width, h=height: write_png(unknown_sized(w, h), p)))
    for number in range(24):
        items.append(("myImages/gif/ulv_collect/%03d.gif" % number,
                      lambda p, n=number: write_gif(mono_icon(n), p)))
    items.append(("myImages/png/switch_on.png", lambda p: write_png(switch_picture(True), p)))
    items.append(("myImages/png/switch_off.png", lambda p: write_png(switch_picture(False), p)))
    # PNG data under the names the logic diagram editor loads (the reader goes by content).
    for kind, name in (("invalid", "invalid"), ("none", "noRelation"), ("and", "and"), ("or", "or"),
                       ("nand", "nand"), ("nor", "nor")):
        for hot in (False, True):
            items.append(("myImages/bmp/logic_%s%s.bmp" % (name, "_hot" if hot else ""),
                          lambda p, k=kind, h=hot: write_png(logic_gate(k, h), p)))
    items.append(("myImages/bmp/save.bmp", lambda p: write_png(save_picture(), p)))
    items += [
        ("myFiles/audio/failed.wav", lambda p: write_tone(p, [(440, 0.12), (330, 0.18)])),
        ("myFiles/audio/success.wav", lambda p: write_tone(p, [(660, 0.08), (880, 0.12)])),
        ("myFiles/audio/tip.wav", lambda p: write_tone(p, [(740, 0.1)])),
    ]
    return items


def main(argv):
    if len(argv) < 2:
        sys.exit("usage: make_standins.py <output folder> [--list]")
    if "--list" in argv[2:]:
        for path, _ in outputs():
            print(path)
        return
    for path, writer in outputs():
        target = os.path.join(argv[1], path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        writer(target)


if __name__ == "__main__":
    main(sys.argv)
