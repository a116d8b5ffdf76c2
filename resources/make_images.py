#!/usr/bin/env python3
"""Regenerates the window icon and the About box picture.

Run from anywhere:  python3 resources/make_images.py
Only the standard library is used, and the output is byte-for-byte
reproducible, so the generated files can be committed and rebuilt at will.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The classic 16-colour Windows palette, in its usual order, so the .ico
# entries look the same on ancient displays as on new ones.
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
           (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
           (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
           (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, GREY = 0, 8
# Fuchsia never appears in the artwork, so its slot doubles as the
# transparent colour; black has to stay opaque for the bars.
CLEAR = 13

# 3x5 digit-like marks for the large icon ('#' = ink).
GLYPHS_3X5 = {
    '0': "###|#.#|#.#|#.#|###", '1': ".#.|##.|.#.|.#.|###",
    '2': "###|..#|###|#..|###", '3': "###|..#|.##|..#|###",
    '4': "#.#|#.#|###|..#|..#", '5': "###|#..|###|..#|###",
    '6': "###|#..|###|#.#|###", '7': "###|..#|.#.|.#.|.#.",
    '8': "###|#.#|###|#.#|###", '9': "###|#.#|###|..#|###",
}
# 2x3 marks for the small icon: too small to read, enough to suggest digits.
GLYPHS_2X3 = {'a': "##|.#|##", 'b': "#.|##|##", 'c': "##|#.|##", 'd': "#.|#.|##"}


def stamp(img, glyph, x0, y0, colour):
    for dy, row in enumerate(glyph.split('|')):
        for dx, ch in enumerate(row):
            if ch == '#':
                img[y0 + dy][x0 + dx] = colour


def barcode(size, columns, bar_rows, guard_end, marks, glyphs, ink):
    """columns: '|' = normal bar, 'G' = guard bar reaching into the digit row."""
    img = [[CLEAR] * size for _ in range(size)]
    top, bottom = bar_rows
    for x, ch in enumerate(columns):
        end = guard_end if ch == 'G' else bottom
        if ch in '|G':
            for y in range(top, end + 1):
                img[y][x] = BLACK
    for x, y, key in marks:
        stamp(img, glyphs[key], x, y, ink)
    return img


def icon_32():
    cols = "....G.G" + ".||.|||." + ".G.G." + "|.|..||." + "G.G."
    digits = [(0, 23, '5'), (8, 23, '2'), (12, 23, '7'),
              (20, 23, '0'), (24, 23, '4')]
    return barcode(32, cols, (4, 21), 27, digits, GLYPHS_3X5, BLACK)


def icon_16():
    cols = ".G.||.|.G.||.|.G"
    marks = [(2, 11, 'a'), (5, 11, 'b'), (9, 11, 'c'), (12, 11, 'd')]
    return barcode(16, cols, (2, 9), 13, marks, GLYPHS_2X3, GREY)


def chunk(tag, data):
    body = tag + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(width, height, colour_type, depth, rows, extra=b""):
    ihdr = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0)
    raw = b"".join(b"\0" + bytes(r) for r in rows)   # filter 0 on every row
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + extra +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def pack4(row):
    return bytes((row[i] << 4) | row[i + 1] for i in range(0, len(row), 2))


def icon_png(img):
    plte = b"".join(bytes(c) for c in PALETTE)
    trns = bytes([255] * CLEAR + [0])
    n = len(img)
    return png(n, n, 3, 4, [pack4(r) for r in img],
               chunk(b"PLTE", plte) + chunk(b"tRNS", trns))


def ico(images):
    """Classic icon file: 4 bpp DIB + 1 bpp AND mask per entry."""
    blobs = []
    for img in images:
        n = len(img)
        header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 4, 0, 0, 0, 0, 16, 0)
        pal = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
        xor, mask = b"", b""
        for row in reversed(img):                  # DIBs are stored bottom-up
            xor += pack4([0 if p == CLEAR else p for p in row]).ljust((n // 2 + 3) & ~3, b"\0")
            bits = 0
            for p in row:
                bits = (bits << 1) | (p == CLEAR)
            mask += bits.to_bytes(n // 8, "big").ljust(4 * ((n + 31) // 32), b"\0")
        blobs.append((n, header + pal + xor + mask))
    out = struct.pack("<HHH", 0, 1, len(blobs))
    offset = 6 + 16 * len(blobs)
    for n, data in blobs:
        out += struct.pack("<BBBBHHII", n, n, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in blobs)


# --- About box picture ------------------------------------------------------
W, H = 640, 480
PAPER_TOP = (251, 248, 241)     # warm paper where the credits sit
PAPER_FAR = (219, 229, 240)     # drifts to a pale sky blue further out
INK = (86, 108, 138)            # slate used, very thinly, for the dice

# (centre x, centre y, side, rotation in degrees, face). Only the dice left
# of x = 140 in the top 198 rows are ever seen; the rest keep the picture
# whole in case the dialog grows one day.
DICE = [(68, 58, 58, -12, 5), (52, 152, 44, 17, 3), (114, 114, 28, 33, 2),
        (560, 70, 64, 22, 6), (600, 220, 40, -18, 1), (250, 330, 56, -8, 4),
        (90, 330, 62, 26, 6), (420, 420, 50, 14, 3), (570, 400, 70, -24, 2),
        (200, 450, 34, 40, 1)]
PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
        4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
        6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def mix(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def cover(d):
    """Anti-aliased coverage from a signed distance in pixels."""
    return min(1.0, max(0.0, 0.5 - d))


def draw_die(px, cx, cy, side, angle, face):
    h, r = side / 2, side * 0.18
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    reach = int(h * 1.5) + 4
    for y in range(max(0, cy - reach), min(H, cy + reach)):
        for x in range(max(0, cx - reach), min(W, cx + reach)):
            dx, dy = x - cx, y - cy
            u, v = dx * ca + dy * sa, -dx * sa + dy * ca
            qx, qy = abs(u) - h + r, abs(v) - h + r
            d = math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
            sx, sy = abs(u - 1.5) - h + r, abs(v - 2.5) - h + r  # soft drop shadow
            ds = math.hypot(max(sx, 0), max(sy, 0)) + min(max(sx, sy), 0) - r
            c = px[y][x]
            c = mix(c, INK, 0.06 * min(1.0, max(0.0, (2.5 - ds) / 5)))
            c = mix(c, (255, 255, 255), 0.55 * cover(d))
            c = mix(c, INK, 0.22 * cover(abs(d) - 0.6))
            for pu, pv in PIPS[face]:
                dp = math.hypot(u - pu * h * 0.5, v - pv * h * 0.5) - side * 0.085
                c = mix(c, INK, 0.28 * cover(dp))
            px[y][x] = c


def about():
    px = [[mix(PAPER_TOP, PAPER_FAR, min(1.0, (x / W) * 0.5 + (y / H) * 0.6))
           for x in range(W)] for y in range(H)]
    for die in DICE:
        draw_die(px, *die)
    rows = [bytes(int(round(v)) for c in row for v in c) for row in px]
    return png(W, H, 2, 8, rows)


def main():
    big, small = icon_32(), icon_16()
    outputs = {"icon-32.png": icon_png(big), "icon-16.png": icon_png(small),
               "kestrin3.ico": ico([big, small]), "about.png": about()}
    for name, data in outputs.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
