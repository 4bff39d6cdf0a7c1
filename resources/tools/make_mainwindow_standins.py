#!/usr/bin/env python3
"""Makes the stand-ins the main window and the Zigbee gateway dialog embed:
the two gateway application programs (opaque bytes the tool only sends) and
the status, network and picture icons of the device list, the help icon,
the load test's lamps, the area setup's lamp icons and the gateway light
and curtain dialogs' lamp and level pictures.

Usage: make_mainwindow_standins.py OUTPUT_FOLDER [--list]
With --list it prints the files it writes, relative to the folder."""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated_file import write_if_changed  # noqa: E402

GATEWAY_APPS = {
    "myFiles/gateway_app/v4100/KezGatewayApp": (b"KEZ-GATEWAY-APP V4100 stand-in\n", 3000),
    "myFiles/gateway_app/v5100/KezGatewayApp": (b"KEZ-GATEWAY-APP V5100 H5 stand-in\n", 2600),
}

GREEN = (0x20, 0xB0, 0x30)
RED = (0xD0, 0x20, 0x20)
GREY = (0x90, 0x90, 0x90)
BLUE = (0x20, 0x50, 0xC0)
YELLOW = (0xF0, 0xC8, 0x20)

ICONS = {
    "myImages/icons/ok.ico": ("disc", GREEN),
    "myImages/icons/cancel.ico": ("cross", RED),
    "myImages/icons/green.ico": ("dot", GREEN),
    "myImages/icons/red.ico": ("dot", RED),
    # The IR learner's idle and trying states.
    "myImages/icons/gray.ico": ("dot", GREY),
    "myImages/icons/blue.ico": ("dot", BLUE),
    "myImages/icons/search.ico": ("ring", BLUE),
    # The area setup's channels, online and offline.
    "myImages/icons/lamp.ico": ("lamp", YELLOW),
    "myImages/icons/lamp_off.ico": ("lamp", GREY),
    # The gateway light dialogs' lamp: dimmed and full.
    "myImages/icons/lamp_on_min.ico": ("lamp", (0xB0, 0x98, 0x40)),
    "myImages/icons/lamp_on_max.ico": ("lamp", YELLOW),
}

PNGS = {
    "myImages/png/zigbee/zigbee_online.png": ("zigbee", GREEN, 32),
    "myImages/png/zigbee/zigbee_offline.png": ("zigbee", GREY, 32),
    # The converter page's remote key, shown beside the kind buttons.
    "myImages/png/zigbee/remoteKey.png": ("remote", GREY, 96),
    "myImages/png/logo.png": ("logo", BLUE, 64),
    "myImages/png/help.png": ("help", BLUE, 24),
}
# The gateway curtain dialog's level: how far the curtain is closed, in tens.
for closed in range(0, 101, 10):
    PNGS["myImages/png/curtain/curtain_close_percent_%d.png" % closed] = ("curtain%d" % closed, BLUE, 36)

# The load test's lamps, as 24-bit bitmaps.
BMPS = {
    "myImages/bmp/lamp_on.bmp": ("lamp", YELLOW, 100),
    "myImages/bmp/lamp_off.bmp": ("lamp", GREY, 100),
}

JPEGS = ["myImages/jpg/model/unknown.jpg"]


def outputs():
    return list(GATEWAY_APPS) + list(ICONS) + list(PNGS) + list(BMPS) + JPEGS


def gateway_app(header, size):
    # A fixed byte pattern, so every build embeds the same program.
    data = bytearray(header)
    value = 0x5A
    while len(data) < size:
        value = (value * 73 + 41) & 0xFF
        data.append(value)
    return bytes(data[:size])


def segment_distance(px, py, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy)))
    cx, cy = x0 + t * dx, y0 + t * dy
    return ((px - cx) ** 2 + (py - cy) ** 2) ** 0.5


def shape_pixel(shape, colour, x, y, size):
    """RGBA of one pixel of a small drawn icon."""
    c = (size - 1) / 2
    dx, dy = x - c, y - c
    r2 = dx * dx + dy * dy
    outer = (size / 2 - 1) ** 2
    clear = (0, 0, 0, 0)
    if shape == "disc":
        if r2 > outer:
            return clear
        tick = [(0.27, 0.52), (0.44, 0.69), (0.74, 0.34)]
        near = min(segment_distance(x / size, y / size, *tick[i], *tick[i + 1]) for i in range(2))
        return (255, 255, 255, 255) if near < 0.07 else colour + (255,)
    if shape == "cross":
        if r2 > outer:
            return clear
        if abs(dx - dy) < size * 0.09 or abs(dx + dy) < size * 0.09:
            return (255, 255, 255, 255)
        return colour + (255,)
    if shape == "dot":
        return colour + (255,) if r2 <= (size / 3) ** 2 else clear
    if shape == "ring":
        inner = (size / 4) ** 2
        if inner <= r2 <= (size / 2.6) ** 2 and y < size * 0.75:
            return colour + (255,)
        if abs(dx - dy) < size * 0.07 and dx > size * 0.15 and dx < size * 0.45:
            return colour + (255,)
        return clear
    if shape == "help":
        if r2 > outer:
            return clear
        # A question mark: an open arc, its stem and a dot.
        u, v = dx / size, dy / size
        ring = ((u * u + (v + 0.12) ** 2) ** 0.5)
        arc = 0.1 < ring < 0.2 and not (u < 0 and v > -0.12)
        stem = abs(u) < 0.06 and -0.02 < v < 0.14
        dot = abs(u) < 0.06 and 0.22 < v < 0.32
        return (255, 255, 255, 255) if (arc or stem or dot) else colour + (255,)
    if shape == "lamp":
        # A bulb over its base on white.
        if r2 <= (size * 0.3) ** 2 and y < size * 0.7:
            return colour + (255,)
        if abs(dx) < size * 0.12 and size * 0.62 <= y < size * 0.85:
            return (0x60, 0x60, 0x60, 255)
        return (255, 255, 255, 255)
    if shape == "zigbee":
        if r2 > outer:
            return clear
        z = (y < size * 0.32 or y > size * 0.68 or abs((x - c) + (y - c)) < size * 0.09) and \
            size * 0.25 < x < size * 0.75 and size * 0.22 < y < size * 0.78
        return (255, 255, 255, 255) if z else colour + (255,)
    if shape == "remote":
        # A rounded hand-held remote with four keys and a lit top.
        body = abs(dx) < size * 0.2 and abs(dy) < size * 0.42
        if not body:
            return clear
        u, v = dx / size, dy / size
        if v < -0.3 and abs(u) < 0.05:
            return GREEN + (255,)
        for ky in (-0.15, 0.0, 0.15, 0.3):
            if abs(v - ky) < 0.045 and abs(u) < 0.1:
                return (255, 255, 255, 255)
        return colour + (255,)
    if shape.startswith("curtain"):
        # A window whose cloth comes down from the top as far as it is closed.
        closed = int(shape[len("curtain"):])
        if x < 2 or y < 2 or x >= size - 2 or y >= size - 2:
            return (0x60, 0x60, 0x60, 255)
        if y < 2 + (size - 4) * closed / 100:
            return colour + (255,)
        return (0xE8, 0xF0, 0xFF, 255)
    if shape == "logo":
        if abs(dy) > size * 0.3:
            return clear
        bar = abs(dy) < size * 0.08 and abs(dx) < size * 0.35
        return (255, 255, 255, 255) if bar else colour + (255,)
    return clear


def write_ico(path, shape, colour, size=32):
    rows = []
    for y in reversed(range(size)):  # bitmaps are stored bottom-up, BGRA
        row = b""
        for x in range(size):
            r, g, b, a = shape_pixel(shape, colour, x, y, size)
            row += bytes((b, g, r, a))
        rows.append(row)
    xor = b"".join(rows)
    mask = b"\x00" * (((size + 31) // 32) * 4 * size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + mask
    icon = struct.pack("<HHH", 0, 1, 1)
    icon += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 6 + 16)
    write_if_changed(path, icon + image)


def write_png(path, shape, colour, size):
    raw = b""
    for y in range(size):
        raw += b"\x00" + b"".join(bytes(shape_pixel(shape, colour, x, y, size)) for x in range(size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    write_if_changed(path, png)


def write_bmp(path, shape, colour, size):
    stride = (size * 3 + 3) & ~3
    pixels = b""
    for y in reversed(range(size)):  # bottom-up, BGR
        row = b"".join(bytes((b, g, r)) for r, g, b, _ in (shape_pixel(shape, colour, x, y, size) for x in range(size)))
        pixels += row + b"\x00" * (stride - len(row))
    header = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    write_if_changed(path, struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(pixels), 0, 0, 14 + len(header))
                     + header + pixels)


# A baseline grey JPEG made of flat 8x8 blocks: only DC coefficients, so the
# encoder needs no transform.
DC_BITS = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
DC_VALUES = list(range(12))
AC_BITS = [1] + [0] * 15  # one code: end of block
AC_VALUES = [0x00]


def huffman_codes(bits, values):
    codes = {}
    code = 0
    k = 0
    for length in range(1, 17):
        for _ in range(bits[length - 1]):
            codes[values[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.count = 0

    def write(self, value, length):
        for i in reversed(range(length)):
            self.acc = (self.acc << 1) | ((value >> i) & 1)
            self.count += 1
            if self.count == 8:
                self.out.append(self.acc)
                if self.acc == 0xFF:
                    self.out.append(0)
                self.acc = 0
                self.count = 0

    def flush(self):
        while self.count:
            self.write(1, 1)
        return bytes(self.out)


def block_grey(bx, by, blocks):
    # A question mark on a light background, in 8x8-pixel cells.
    c = blocks / 2
    x, y = bx - c + 0.5, by - c + 0.5
    r = (x * x + (y + blocks * 0.12) ** 2) ** 0.5
    arc = blocks * 0.18 < r < blocks * 0.3 and not (x < 0 and y > -blocks * 0.12)
    stem = abs(x) < blocks * 0.06 and -blocks * 0.02 < y < blocks * 0.18
    dot = abs(x) < blocks * 0.06 and blocks * 0.25 < y < blocks * 0.33
    return 70 if (arc or stem or dot) else 225


def write_jpeg(path, size=256):
    blocks = size // 8
    dc = huffman_codes(DC_BITS, DC_VALUES)
    ac = huffman_codes(AC_BITS, AC_VALUES)
    bits = BitWriter()
    previous = 0
    for by in range(blocks):
        for bx in range(blocks):
            value = 8 * (block_grey(bx, by, blocks) - 128)
            diff = value - previous
            previous = value
            category = abs(diff).bit_length()
            code, length = dc[category]
            bits.write(code, length)
            if category:
                bits.write(diff if diff > 0 else diff + (1 << category) - 1, category)
            code, length = ac[0x00]
            bits.write(code, length)
    scan = bits.flush()

    def segment(marker, payload):
        return struct.pack(">BBH", 0xFF, marker, len(payload) + 2) + payload

    jpeg = b"\xff\xd8"
    jpeg += segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    jpeg += segment(0xDB, b"\x00" + b"\x01" * 64)
    jpeg += segment(0xC0, struct.pack(">BHHB", 8, size, size, 1) + b"\x01\x11\x00")
    jpeg += segment(0xC4, b"\x00" + bytes(DC_BITS) + bytes(DC_VALUES))
    jpeg += segment(0xC4, b"\x10" + bytes(AC_BITS) + bytes(AC_VALUES))
    jpeg += segment(0xDA, b"\x01\x01\x00\x00\x3f\x00")
    jpeg += scan + b"\xff\xd9"
    write_if_changed(path, jpeg)


def main(folder):
    for name in outputs():
        os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
    for name, (header, size) in GATEWAY_APPS.items():
        write_if_changed(os.path.join(folder, name), gateway_app(header, size))
    for name, (shape, colour) in ICONS.items():
        write_ico(os.path.join(folder, name), shape, colour)
    for name, (shape, colour, size) in PNGS.items():
        write_png(os.path.join(folder, name), shape, colour, size)
    for name, (shape, colour, size) in BMPS.items():
        write_bmp(os.path.join(folder, name), shape, colour, size)
    for name in JPEGS:
        write_jpeg(os.path.join(folder, name))


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[2] == "--list":
        print("\n".join(outputs()))
    else:
        main(sys.argv[1])
