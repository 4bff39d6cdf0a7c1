#!/usr/bin/env python3
"""Draws the stand-in logo: a 32x32 icon (a blue disc with a white bar),
written as an ICO file holding one 32-bit bitmap."""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated_file import write_if_changed  # noqa: E402

SIZE = 32


def pixel(x, y):
    cx = cy = (SIZE - 1) / 2
    inside = (x - cx) ** 2 + (y - cy) ** 2 <= (SIZE / 2 - 1) ** 2
    if not inside:
        return (0, 0, 0, 0)
    if 13 <= y <= 18 and 7 <= x <= 24:
        return (255, 255, 255, 255)
    return (0x75, 0x04, 0x02, 255)  # BGRA: dark blue


def main(path):
    rows = []
    for y in reversed(range(SIZE)):  # bitmaps are stored bottom-up
        rows.append(b"".join(bytes(pixel(x, y)) for x in range(SIZE)))
    xor = b"".join(rows)
    mask = b"\x00" * (SIZE * 4)  # 1-bit AND mask, rows padded to 4 bytes
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + mask
    icon = struct.pack("<HHH", 0, 1, 1)
    icon += struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    write_if_changed(path, icon + image)


if __name__ == "__main__":
    main(sys.argv[1])
