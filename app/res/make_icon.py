#!/usr/bin/env python3
"""Draws kw62's icon - a dimension line with arrows over a ruler - and writes
it as a Windows .ico with the sizes the shell asks for.

    python3 make_icon.py kw62.ico            # write it
    python3 make_icon.py --check kw62.ico    # fail unless the file is what it draws

The shapes are in unit coordinates (0..1, y down) and are sampled several
times per pixel (more at the small sizes), so every size is drawn from the same
picture and stays smooth.
"""
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 256)

NAVY = (31, 58, 147)
WOOD = (242, 201, 76)
WOOD_EDGE = (138, 90, 0)


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def triangle(a, b, c):
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

    def inside(x, y):
        s1, s2, s3 = side(a, b, x, y), side(b, c, x, y), side(c, a, x, y)
        return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)

    return inside


def picture():
    """The shapes, back to front, each with its colour."""
    shapes = [
        (rect(0.06, 0.56, 0.94, 0.88), WOOD_EDGE),
        (rect(0.09, 0.59, 0.91, 0.85), WOOD),
    ]
    for k in range(9):
        x = 0.14 + k * 0.09
        bottom = 0.74 if k % 2 == 0 else 0.67
        shapes.append((rect(x - 0.015, 0.59, x + 0.015, bottom), WOOD_EDGE))
    shapes += [
        (rect(0.10, 0.08, 0.14, 0.50), NAVY),  # extension lines
        (rect(0.86, 0.08, 0.90, 0.50), NAVY),
        (rect(0.20, 0.27, 0.80, 0.33), NAVY),  # the dimension line
        (triangle((0.14, 0.30), (0.34, 0.17), (0.34, 0.43)), NAVY),
        (triangle((0.86, 0.30), (0.66, 0.17), (0.66, 0.43)), NAVY),
    ]
    return shapes


def render(size, shapes):
    """Rows of (r, g, b, a), top row first."""
    samples = 8 if size <= 32 else 2
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / size
                    y = (py + (sy + 0.5) / samples) / size
                    colour = None
                    for inside, c in shapes:
                        if inside(x, y):
                            colour = c
                    if colour:
                        r, g, b, hits = r + colour[0], g + colour[1], b + colour[2], hits + 1
            if hits:
                row.append((r // hits, g // hits, b // hits, 255 * hits // (samples * samples)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def dib(size, rows):
    """A 32-bit bitmap entry: header, colours bottom-up, an all-clear AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_row = ((size + 31) // 32) * 4
    return header + pixels + bytes(mask_row * size)


def png(size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in rows)
    ihdr = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def icon_bytes():
    shapes = picture()
    images = []
    for size in SIZES:
        rows = render(size, shapes)
        images.append((size, png(size, rows) if size >= 256 else dib(size, rows)))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(data for _, data in images)
    return out


def entries(ico):
    """The images of an .ico file, each as (width, height, data)."""
    count = struct.unpack_from("<H", ico, 4)[0]
    out = []
    for i in range(count):
        w, h, _, _, _, _, size, offset = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i)
        out.append((w, h, ico[offset:offset + size]))
    return out


def pixels(data):
    """A PNG's header and unpacked pixels (zlib may pack the same pixels
    differently from one version to the next); other images as they are."""
    if not data.startswith(b"\x89PNG"):
        return data
    pos, header, packed = 8, b"", b""
    while pos < len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            packed += body
        pos += 12 + length
    return header, zlib.decompress(packed)


def main(args):
    if args and args[0] == "--check":
        with open(args[1], "rb") as f:
            stored = [(w, h, pixels(d)) for w, h, d in entries(f.read())]
        if stored != [(w, h, pixels(d)) for w, h, d in entries(icon_bytes())]:
            sys.exit(args[1] + " is not what make_icon.py draws; run it again and commit the icon")
        return
    with open(args[0] if args else "kw62.ico", "wb") as f:
        f.write(icon_bytes())


if __name__ == "__main__":
    main(sys.argv[1:])
