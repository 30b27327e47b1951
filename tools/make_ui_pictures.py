#!/usr/bin/env python3
"""Draws the window pictures of pixelway into content/Resources/UI/ (flat shapes, rounded buttons,
icons). Only the standard library: shapes are signed-distance fields, anti-aliased over one pixel,
written as RGBA PNGs. Run it again after changing a picture:

    python3 tools/make_ui_pictures.py [content-folder]
"""
import math
import os
import struct
import sys
import zlib


def png(path, width, height, pixels):
    """Writes RGBA rows (top row first) as a PNG."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            r, g, b, a = pixels[y * width + x]
            raw += bytes((int(r * 255 + 0.5), int(g * 255 + 0.5), int(b * 255 + 0.5), int(a * 255 + 0.5)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        out.write(chunk(b"IEND", b""))


def hex_color(text, alpha=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255, int(text[2:4], 16) / 255, int(text[4:6], 16) / 255, alpha)


class Canvas:
    """An RGBA picture; shapes are painted over it in order (straight alpha, source over)."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [(0.0, 0.0, 0.0, 0.0)] * (width * height)

    def paint(self, sdf, color, shade=None):
        """Fills where sdf(x, y) < 0 (pixel centres, y down); `shade(x, y)` may tint the colour."""
        for y in range(self.h):
            cy = y + 0.5
            row = y * self.w
            for x in range(self.w):
                cx = x + 0.5
                d = sdf(cx, cy)
                if d >= 0.75:
                    continue
                cover = 1.0 if d <= -0.75 else 0.5 - d / 1.5
                r, g, b, a = (shade(cx, cy) if shade else color)
                a *= cover
                if a <= 0:
                    continue
                br, bg, bb, ba = self.px[row + x]
                oa = a + ba * (1 - a)
                if oa <= 0:
                    continue
                self.px[row + x] = ((r * a + br * ba * (1 - a)) / oa, (g * a + bg * ba * (1 - a)) / oa,
                                    (b * a + bb * ba * (1 - a)) / oa, oa)

    def save(self, path):
        png(path, self.w, self.h, self.px)


# Signed distances (negative inside).
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def rounded_rect(x0, y0, x1, y1, radius):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2

    def d(x, y):
        qx, qy = abs(x - cx) - hx + radius, abs(y - cy) - hy + radius
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius
    return d


def segment(ax, ay, bx, by, width):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - width / 2
    return d


def polygon(points):
    def d(x, y):
        best, inside = 1e9, False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(px - vx * t, py - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -best if inside else best
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def vertical(top, bottom, height):
    """A top-to-bottom gradient between two colours."""
    def shade(x, y):
        t = max(0.0, min(1.0, y / height))
        return tuple(top[i] + (bottom[i] - top[i]) * t for i in range(4))
    return shade


# Palette.
WHITE = (1, 1, 1, 1)
SHADOW = (0, 0, 0, 0.28)
GOLD, GOLD_DARK, GOLD_LIGHT = hex_color("FFC83D"), hex_color("E09A12"), hex_color("FFE58A")
GREEN, GREEN_DARK = hex_color("4CD964"), hex_color("23A046")
ORANGE, ORANGE_DARK = hex_color("FF9F2E"), hex_color("E0661B")
BLUE, BLUE_DARK = hex_color("3FA9F5"), hex_color("1F6FD0")
RED, RED_DARK = hex_color("FF5A5A"), hex_color("C82E3C")
NAVY = hex_color("1E2A4A")
PURPLE = hex_color("8A5CF6")


def button(path, w, h, light, dark):
    """A rounded button with a darker lip below and a gloss on top."""
    c = Canvas(w, h)
    r = h * 0.32
    c.paint(rounded_rect(2, 8, w - 2, h - 1, r), SHADOW)
    c.paint(rounded_rect(2, 2, w - 2, h - 8, r), dark)
    c.paint(rounded_rect(2, 2, w - 2, h - 16, r), light, vertical(light, tuple(
        light[i] * 0.85 + dark[i] * 0.15 for i in range(4)), h))
    c.paint(rounded_rect(r * 0.6, 8, w - r * 0.6, h * 0.42, r * 0.5), (1, 1, 1, 0.22))
    c.save(path)


def pill(path, w, h, color, alpha=1.0):
    c = Canvas(w, h)
    c.paint(rounded_rect(1, 1, w - 1, h - 1, h / 2 - 1), color[:3] + (alpha,))
    c.save(path)


def coin(path, size):
    c = Canvas(size, size)
    s = size / 100
    c.paint(circle(50 * s, 53 * s, 46 * s), GOLD_DARK)
    c.paint(circle(50 * s, 48 * s, 46 * s), GOLD)
    c.paint(ring(50 * s, 48 * s, 36 * s, 5 * s), GOLD_LIGHT)
    # A dollar sign from strokes: two bowls and a bar.
    stroke = 8 * s
    c.paint(union(
        segment(62 * s, 33 * s, 42 * s, 33 * s, stroke), segment(42 * s, 33 * s, 38 * s, 40 * s, stroke),
        segment(38 * s, 40 * s, 42 * s, 47 * s, stroke), segment(42 * s, 47 * s, 58 * s, 49 * s, stroke),
        segment(58 * s, 49 * s, 62 * s, 56 * s, stroke), segment(62 * s, 56 * s, 58 * s, 63 * s, stroke),
        segment(58 * s, 63 * s, 38 * s, 63 * s, stroke), segment(50 * s, 24 * s, 50 * s, 72 * s, stroke * 0.8)),
        GOLD_DARK)
    c.save(path)


def cube(path, size):
    """An isometric cube of four coloured pixels: the pixel currency."""
    c = Canvas(size, size)
    s = size / 100
    top = [(50 * s, 10 * s), (88 * s, 30 * s), (50 * s, 50 * s), (12 * s, 30 * s)]
    left = [(12 * s, 30 * s), (50 * s, 50 * s), (50 * s, 92 * s), (12 * s, 72 * s)]
    right = [(50 * s, 50 * s), (88 * s, 30 * s), (88 * s, 72 * s), (50 * s, 92 * s)]
    c.paint(polygon(top), hex_color("7FE3FF"))
    c.paint(polygon(left), hex_color("2FA4E7"))
    c.paint(polygon(right), hex_color("1B6FC2"))
    c.paint(union(segment(31 * s, 40 * s, 31 * s, 82 * s, 2.5 * s), segment(69 * s, 40 * s, 69 * s, 82 * s, 2.5 * s),
                  segment(12 * s, 51 * s, 50 * s, 71 * s, 2.5 * s), segment(50 * s, 71 * s, 88 * s, 51 * s, 2.5 * s),
                  segment(31 * s, 20 * s, 69 * s, 40 * s, 2.5 * s), segment(69 * s, 20 * s, 31 * s, 40 * s, 2.5 * s)),
            (1, 1, 1, 0.35))
    c.save(path)


def gear(path, size, color):
    c = Canvas(size, size)
    cx = cy = size / 2
    teeth, outer, inner = 8, size * 0.46, size * 0.36

    def body(x, y):
        a = math.atan2(y - cy, x - cx)
        tooth = 0.5 + 0.5 * math.cos(a * teeth)
        radius = inner + (outer - inner) * min(1.0, max(0.0, (tooth - 0.35) * 3))
        return math.hypot(x - cx, y - cy) - radius
    c.paint(circle(cx, cy + size * 0.03, size * 0.46), SHADOW)
    c.paint(subtract(body, circle(cx, cy, size * 0.15)), color)
    c.save(path)


def round_icon(path, size, bg, draw):
    c = Canvas(size, size)
    c.paint(circle(size / 2, size / 2 + size * 0.03, size * 0.47), SHADOW)
    c.paint(circle(size / 2, size / 2, size * 0.47), bg)
    draw(c, size / 100)
    c.save(path)


def vibration_glyph(c, s, color=WHITE):
    c.paint(subtract(rounded_rect(37 * s, 24 * s, 63 * s, 76 * s, 6 * s), rounded_rect(42 * s, 31 * s, 58 * s, 66 * s, 2 * s)),
            color)
    c.paint(circle(50 * s, 71 * s, 2.5 * s), color)
    for side in (-1, 1):
        c.paint(union(segment((50 + side * 20) * s, 38 * s, (50 + side * 24) * s, 50 * s, 4 * s),
                      segment((50 + side * 24) * s, 50 * s, (50 + side * 20) * s, 62 * s, 4 * s),
                      segment((50 + side * 28) * s, 34 * s, (50 + side * 33) * s, 50 * s, 4 * s),
                      segment((50 + side * 33) * s, 50 * s, (50 + side * 28) * s, 66 * s, 4 * s)), color)


def music_glyph(c, s, color=WHITE):
    c.paint(union(circle(38 * s, 68 * s, 9 * s), circle(66 * s, 62 * s, 9 * s),
                  segment(45 * s, 68 * s, 45 * s, 30 * s, 5 * s), segment(73 * s, 62 * s, 73 * s, 24 * s, 5 * s),
                  polygon([(43 * s, 26 * s), (75 * s, 19 * s), (75 * s, 30 * s), (43 * s, 37 * s)])), color)


def disable_slash(path, size):
    c = Canvas(size, size)
    c.paint(ring(size / 2, size / 2, size * 0.42, size * 0.09), RED)
    c.paint(segment(size * 0.22, size * 0.22, size * 0.78, size * 0.78, size * 0.09), RED)
    c.save(path)


def close_button(path, size):
    def draw(c, s):
        c.paint(union(segment(34 * s, 34 * s, 66 * s, 66 * s, 10 * s), segment(66 * s, 34 * s, 34 * s, 66 * s, 10 * s)),
                WHITE)
    round_icon(path, size, RED, draw)


def shine(path, size):
    """Soft rays behind the reward."""
    c = Canvas(size, size)
    cx = cy = size / 2
    rays = 12

    def rays_sdf(x, y):
        a = math.atan2(y - cy, x - cx)
        r = math.hypot(x - cx, y - cy)
        wedge = abs(((a / (2 * math.pi) * rays) % 1.0) - 0.5) - 0.22
        return max(wedge * r * 2 * math.pi / rays, r - size * 0.48)

    def fade(x, y):
        r = math.hypot(x - cx, y - cy) / (size * 0.48)
        return (1.0, 0.93, 0.55, max(0.0, 0.75 * (1 - r)))
    c.paint(rays_sdf, WHITE, fade)
    c.paint(circle(cx, cy, size * 0.22), (1, 0.95, 0.7, 0.35))
    c.save(path)


def ribbon(path, w, h, light, dark):
    c = Canvas(w, h)
    fold = h * 0.35
    c.paint(polygon([(0, h * 0.25), (fold * 1.6, h * 0.25), (fold * 1.6, h), (fold * 0.6, h * 0.8), (0, h)]), dark)
    c.paint(polygon([(w, h * 0.25), (w - fold * 1.6, h * 0.25), (w - fold * 1.6, h), (w - fold * 0.6, h * 0.8), (w, h)]),
            dark)
    c.paint(rounded_rect(fold, 0, w - fold, h * 0.8, h * 0.12), light)
    c.paint(rounded_rect(fold + 10, 8, w - fold - 10, h * 0.34, h * 0.1), (1, 1, 1, 0.18))
    c.save(path)


def fail_cross(path, size):
    c = Canvas(size, size)
    s = size / 100
    c.paint(circle(50 * s, 52 * s, 44 * s), SHADOW)
    c.paint(circle(50 * s, 50 * s, 44 * s), RED)
    c.paint(union(segment(32 * s, 32 * s, 68 * s, 68 * s, 13 * s), segment(68 * s, 32 * s, 32 * s, 68 * s, 13 * s)), WHITE)
    c.save(path)


def broken_heart(path, size):
    c = Canvas(size, size)
    s = size / 100
    heart = union(circle(34 * s, 38 * s, 20 * s), circle(66 * s, 38 * s, 20 * s),
                  polygon([(15 * s, 45 * s), (85 * s, 45 * s), (50 * s, 86 * s)]))
    crack = polygon([(50 * s, 20 * s), (56 * s, 20 * s), (46 * s, 46 * s), (58 * s, 58 * s), (48 * s, 88 * s),
                     (44 * s, 88 * s), (52 * s, 60 * s), (40 * s, 47 * s)])
    c.paint(subtract(heart, crack), RED)
    c.paint(subtract(circle(30 * s, 32 * s, 7 * s), crack), (1, 1, 1, 0.35))
    c.save(path)


def hand(path, size):
    """A pointing finger for the touch hint."""
    c = Canvas(size, size)
    s = size / 100
    shape = union(rounded_rect(40 * s, 8 * s, 56 * s, 60 * s, 8 * s), rounded_rect(30 * s, 44 * s, 80 * s, 92 * s, 16 * s),
                  rounded_rect(56 * s, 36 * s, 70 * s, 60 * s, 7 * s), rounded_rect(68 * s, 42 * s, 82 * s, 64 * s, 7 * s))
    c.paint(lambda x, y: shape(x, y) - 4 * s, NAVY)
    c.paint(shape, WHITE)
    c.save(path)


def card(path, w, h):
    c = Canvas(w, h)
    c.paint(rounded_rect(4, 12, w - 4, h - 2, 34), SHADOW)
    c.paint(rounded_rect(4, 4, w - 4, h - 12, 34), hex_color("FFFFFF"), vertical(hex_color("FFFFFF"), hex_color("E4ECF7"), h))
    c.paint(rounded_rect(16, 16, w - 16, h * 0.62, 26), hex_color("D6E6FA"))
    c.save(path)


def panel(path, w, h, color):
    c = Canvas(w, h)
    c.paint(rounded_rect(2, 2, w - 2, h - 2, 40), color)
    c.save(path)


def upgrade_picture(path, size, glyph, bg):
    def draw(c, s):
        glyph(c, s)
    round_icon(path, size, bg, draw)


def income_glyph(c, s):
    for i, y in enumerate((70, 58, 46)):
        c.paint(rounded_rect(26 * s, (y - 7) * s, 62 * s, (y + 7) * s, 7 * s), GOLD_DARK)
        c.paint(rounded_rect(26 * s, (y - 9) * s, 62 * s, (y + 4) * s, 7 * s), GOLD)
    c.paint(polygon([(72 * s, 24 * s), (86 * s, 42 * s), (77 * s, 42 * s), (77 * s, 66 * s), (67 * s, 66 * s),
                     (67 * s, 42 * s), (58 * s, 42 * s)]), WHITE)


def speed_glyph(c, s):
    c.paint(polygon([(58 * s, 14 * s), (28 * s, 56 * s), (48 * s, 56 * s), (40 * s, 88 * s), (74 * s, 42 * s),
                     (54 * s, 42 * s)]), GOLD_LIGHT)


def hurt_glyph(c, s):
    c.paint(ring(50 * s, 50 * s, 26 * s, 7 * s), WHITE)
    c.paint(union(segment(50 * s, 12 * s, 50 * s, 34 * s, 7 * s), segment(50 * s, 66 * s, 50 * s, 88 * s, 7 * s),
                  segment(12 * s, 50 * s, 34 * s, 50 * s, 7 * s), segment(66 * s, 50 * s, 88 * s, 50 * s, 7 * s)), WHITE)
    c.paint(circle(50 * s, 50 * s, 7 * s), RED)


def car_glyph(c, s):
    c.paint(union(rounded_rect(18 * s, 46 * s, 82 * s, 66 * s, 8 * s), polygon([(30 * s, 48 * s), (38 * s, 32 * s),
                                                                                   (64 * s, 32 * s), (72 * s, 48 * s)])),
            WHITE)
    c.paint(polygon([(40 * s, 46 * s), (44 * s, 36 * s), (58 * s, 36 * s), (62 * s, 46 * s)]), BLUE_DARK)
    c.paint(union(circle(34 * s, 68 * s, 9 * s), circle(66 * s, 68 * s, 9 * s)), NAVY)


def gun_glyph(c, s):
    c.paint(union(rounded_rect(20 * s, 38 * s, 80 * s, 54 * s, 6 * s), rounded_rect(26 * s, 50 * s, 42 * s, 76 * s, 5 * s),
                  rounded_rect(74 * s, 34 * s, 84 * s, 42 * s, 2 * s)), WHITE)
    c.paint(rounded_rect(48 * s, 42 * s, 74 * s, 48 * s, 2 * s), ORANGE_DARK)


def radial_ring(path, size, color):
    c = Canvas(size, size)
    c.paint(ring(size / 2, size / 2, size * 0.44, size * 0.09), color)
    c.save(path)


def spin_rays(path, size):
    c = Canvas(size, size)
    cx = cy = size / 2

    def sdf(x, y):
        a = math.atan2(y - cy, x - cx)
        r = math.hypot(x - cx, y - cy)
        wedge = abs(((a / (2 * math.pi) * 8) % 1.0) - 0.5) - 0.18
        return max(wedge * r * 2 * math.pi / 8, r - size * 0.5, size * 0.3 - r)
    c.paint(sdf, (1, 0.95, 0.6, 0.55))
    c.save(path)


def bar(path, w, h, light, dark):
    c = Canvas(w, h)
    c.paint(rounded_rect(1, 1, w - 1, h - 1, h / 2 - 1), dark)
    c.paint(rounded_rect(1, 1, w - 1, h * 0.6, h * 0.3), light)
    c.save(path)


def gradient(path, w, h, top, bottom):
    c = Canvas(w, h)
    c.paint(lambda x, y: -1.0, WHITE, vertical(top, bottom, h))
    c.save(path)


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content")
    ui = os.path.join(content, "Resources", "UI")
    sprites = os.path.join(ui, "Sprites")
    out = lambda name: os.path.join(sprites, name + ".png")  # noqa: E731

    button(out("ButtonGreen"), 560, 170, GREEN, GREEN_DARK)
    button(out("ButtonOrange"), 560, 170, ORANGE, ORANGE_DARK)
    button(out("ButtonBlue"), 560, 140, BLUE, BLUE_DARK)
    pill(out("CounterBg"), 320, 96, NAVY, 0.55)
    pill(out("CostPill"), 240, 70, NAVY, 0.85)
    coin(out("Money"), 128)
    cube(out("Pixel"), 128)
    gear(out("Gear"), 128, hex_color("F2F5FA"))
    round_icon(out("Vibration"), 128, PURPLE, lambda c, s: vibration_glyph(c, s))
    round_icon(out("VibrationOff"), 128, hex_color("8A8FA3"), lambda c, s: vibration_glyph(c, s))
    round_icon(out("Music"), 128, hex_color("FF7BAC"), lambda c, s: music_glyph(c, s))
    disable_slash(out("DisableSlash"), 128)
    close_button(out("Close"), 128)
    shine(out("Shine"), 512)
    ribbon(out("RibbonGreen"), 900, 220, GREEN, GREEN_DARK)
    ribbon(out("RibbonRed"), 900, 220, RED, RED_DARK)
    fail_cross(out("FailCross"), 360)
    broken_heart(out("BrokenHeart"), 360)
    hand(out("Hand"), 160)
    card(out("UpgradeCard"), 300, 380)
    panel(out("Panel"), 800, 1100, NAVY[:3] + (0.92,))
    radial_ring(out("Ring"), 256, GOLD)
    radial_ring(out("RingBack"), 256, (0, 0, 0, 0.35))
    spin_rays(out("SpinRays"), 256)
    round_icon(out("CarFace"), 200, BLUE, car_glyph)
    round_icon(out("GunFace"), 200, ORANGE, gun_glyph)
    bar(out("BarBg"), 820, 64, hex_color("3A4666"), hex_color("1E2A4A"))
    bar(out("BarFill"), 800, 48, hex_color("8CF0A0"), GREEN)
    coin(out("BarMarker"), 96)
    gradient(out("LoadingBg"), 108, 192, hex_color("5B8CFF"), hex_color("1E2A4A"))
    # One picture per money upgrade, named after its record class.
    upgrade = os.path.join(ui, "Upgrade")
    upgrade_picture(os.path.join(upgrade, "Income.png"), 160, income_glyph, GREEN)
    upgrade_picture(os.path.join(upgrade, "Speed.png"), 160, speed_glyph, BLUE)
    upgrade_picture(os.path.join(upgrade, "Hurt.png"), 160, hurt_glyph, RED)


if __name__ == "__main__":
    main()
