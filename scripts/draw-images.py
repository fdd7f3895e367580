#!/usr/bin/env python3
"""Draws the grey-level images the HTML output tints to its colour style.

    scripts/draw-images.py [--preview DIR]

Writes resources/html/images/lumenta.png (the footer logo: the name),
sync_on.png and sync_off.png (the navigation tree's synchronisation button:
a link, and the same link broken) as 8-bit grey-and-alpha PNG files. The
program reads their grey levels and opacities and tints them as it does the
other navigation images. With --preview, enlarged copies on white are written
to DIR as well, for looking at them.

Only the standard library is used; the same script always draws the same
pixels. Shapes are strokes (segments and arcs of a given width) sampled
8 x 8 times per pixel, so edges are smooth at the small sizes.
"""
import math
import os
import struct
import sys
import zlib

SAMPLES = 8

# ---------------------------------------------------------------------------
# Geometry: distance from a point to a stroke's centre line


def dist_segment(px, py, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length2))
    return math.hypot(px - (x0 + t * dx), py - (y0 + t * dy))


def dist_arc(px, py, cx, cy, r, a0, a1):
    """Arc of radius r about (cx, cy) from angle a0 to a1 (radians, a0 < a1,
    y pointing down, so growing angles turn clockwise on screen)."""
    t = math.atan2(py - cy, px - cx)
    while t < a0:
        t += 2 * math.pi
    if t <= a1:
        return abs(math.hypot(px - cx, py - cy) - r)
    ends = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in (a0, a1)]
    return min(math.hypot(px - ex, py - ey) for ex, ey in ends)


class Shape:
    """Strokes of one width; a point is covered when it is within half the
    width of any of them."""

    def __init__(self, width):
        self.half = width / 2.0
        self.strokes = []

    def seg(self, x0, y0, x1, y1):
        self.strokes.append(lambda px, py: dist_segment(px, py, x0, y0, x1, y1))

    def arc(self, cx, cy, r, a0, a1):
        self.strokes.append(lambda px, py: dist_arc(px, py, cx, cy, r, a0, a1))

    def covers(self, px, py):
        return any(s(px, py) <= self.half for s in self.strokes)


def coverage(w, h, covers):
    """Fraction of each pixel covered, row by row, as bytes 0..255."""
    out = []
    step = 1.0 / SAMPLES
    for y in range(h):
        for x in range(w):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    if covers(x + (sx + 0.5) * step, y + (sy + 0.5) * step):
                        hits += 1
            out.append((hits * 255 + SAMPLES * SAMPLES // 2) // (SAMPLES * SAMPLES))
    return out


# ---------------------------------------------------------------------------
# The logo: the name in a plain geometric lower-case

STROKE = 3.0
X_HEIGHT = 12.0
ASCENDER = 6.0  # above the x-height
GAP = 2.2  # between letters


def bowl_radius():
    return (X_HEIGHT - STROKE) / 2.0


def letter(shape, ch, x, top, base):
    """Adds letter `ch` with its left edge at x; returns its width."""
    s = STROKE / 2.0
    r = bowl_radius()
    xh = top  # top of the x-height
    mid = (top + base) / 2.0
    left = x + s
    if ch == "l":
        shape.seg(left, xh - ASCENDER, left, base - s)
        return STROKE
    if ch == "n" or ch == "m":
        rr = r if ch == "n" else r * 0.78
        arches = 1 if ch == "n" else 2
        shape.seg(left, xh + s, left, base - s)
        cy = xh + s + rr
        for i in range(arches):
            cx = left + rr + 2 * rr * i
            shape.arc(cx, cy, rr, math.pi, 2 * math.pi)
            shape.seg(cx + rr, cy, cx + rr, base - s)
        return 2 * rr * arches + STROKE
    if ch == "u":
        cy = base - s - r
        shape.seg(left, xh + s, left, cy)
        shape.arc(left + r, cy, r, 0, math.pi)
        shape.seg(left + 2 * r, xh + s, left + 2 * r, base - s)
        return 2 * r + STROKE
    if ch == "e":
        cx = left + r
        shape.seg(cx - r, mid, cx + r, mid)
        shape.arc(cx, mid, r, 0.28 * math.pi, 2 * math.pi)
        return 2 * r + STROKE
    if ch == "a":
        cx = left + r
        shape.arc(cx, mid, r, 0, 2 * math.pi)
        shape.seg(cx + r, xh + s, cx + r, base - s)
        return 2 * r + STROKE
    if ch == "t":
        hook = 2.4
        stem = left + 1.6
        shape.seg(stem, xh - ASCENDER * 0.6, stem, base - s - hook)
        shape.arc(stem + hook, base - s - hook, hook, 0.5 * math.pi, math.pi)
        shape.seg(stem + hook, base - s, stem + hook + 1.2, base - s)
        shape.seg(stem - 1.6, xh + s, stem + 3.6, xh + s)
        return 1.6 + hook + 1.2 + STROKE
    raise ValueError(ch)


def logo(w, h, word="lumenta"):
    # Measure once at the left edge, then centre.
    probe = Shape(STROKE)
    width = sum(letter(probe, c, 0, 0, 0) for c in word) + GAP * (len(word) - 1)
    shape = Shape(STROKE)
    full = X_HEIGHT + ASCENDER
    top = (h - full) / 2.0 + ASCENDER
    base = top + X_HEIGHT
    x = (w - width) / 2.0
    for c in word:
        x += letter(shape, c, x, top, base) + GAP
    alpha = coverage(w, h, shape.covers)
    return [0x30] * (w * h), alpha


# ---------------------------------------------------------------------------
# The synchronisation button: two rings of a chain and the bar joining them;
# switched off, the bar is drawn in the background's grey, so the link shows
# broken. Both share one opacity table.

def sync_images(w, h):
    width = 2.4
    r = 4.6  # half the height of a ring
    cy = h / 2.0
    rings = Shape(width)
    bar = Shape(width)
    # Left ring open to the right, right ring open to the left.
    lcx0, lcx1 = 2.2 + r, 9.4
    rcx0, rcx1 = w - 9.4, w - 2.2 - r
    rings.arc(lcx0, cy, r, 0.5 * math.pi, 1.5 * math.pi)
    rings.seg(lcx0, cy - r, lcx1, cy - r)
    rings.seg(lcx0, cy + r, lcx1, cy + r)
    rings.arc(rcx1, cy, r, -0.5 * math.pi, 0.5 * math.pi)
    rings.seg(rcx0, cy - r, rcx1, cy - r)
    rings.seg(rcx0, cy + r, rcx1, cy + r)
    bar.seg(7.6, cy, w - 7.6, cy)
    ring_cover = coverage(w, h, rings.covers)
    bar_cover = coverage(w, h, bar.covers)
    alpha = [max(a, b) for a, b in zip(ring_cover, bar_cover)]
    on = [0x30] * (w * h)
    off = [0x30 if a >= b else 0xF0 for a, b in zip(ring_cover, bar_cover)]
    return (on, alpha), (off, alpha)


# ---------------------------------------------------------------------------
# PNG writing


def png_grey_alpha(w, h, grey, alpha):
    rows = b""
    for y in range(h):
        row = bytearray([0])
        for x in range(w):
            i = y * w + x
            row += bytes([grey[i], alpha[i]])
        rows += bytes(row)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", w, h, 8, 4, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def png_preview(w, h, grey, alpha, scale):
    """An enlarged opaque copy on white, as a plain grey PNG."""
    pw, ph = w * scale, h * scale
    flat = [(g * a + 255 * (255 - a) + 127) // 255 for g, a in zip(grey, alpha)]
    rows = b""
    for y in range(ph):
        row = bytearray([0])
        for x in range(pw):
            row.append(flat[(y // scale) * w + x // scale])
        rows += bytes(row)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", pw, ph, 8, 0, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def main(argv):
    preview = None
    if len(argv) == 3 and argv[1] == "--preview":
        preview = argv[2]
    elif len(argv) != 1:
        sys.stderr.write(__doc__)
        return 2
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "html", "images")
    os.makedirs(root, exist_ok=True)
    images = {"lumenta.png": (104, 31) + logo(104, 31)}
    (on, alpha), (off, _) = sync_images(24, 24)
    images["sync_on.png"] = (24, 24, on, alpha)
    images["sync_off.png"] = (24, 24, off, alpha)
    for name, (w, h, grey, alpha) in sorted(images.items()):
        with open(os.path.join(root, name), "wb") as f:
            f.write(png_grey_alpha(w, h, grey, alpha))
        if preview:
            os.makedirs(preview, exist_ok=True)
            with open(os.path.join(preview, name), "wb") as f:
                f.write(png_preview(w, h, grey, alpha, 8))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
