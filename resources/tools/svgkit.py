"""Shared drawing helpers for the apparatus pictures: one palette, one light direction (from the
upper left), the same terminals and bases everywhere. Pure white is never used, because the
picture tables treat white pixels as transparent."""
import math

FONT = "WenQuanYi Micro Hei"

# Palette
WOOD = ("#e0b27a", "#c48a4c", "#9c6532")
WOOD_FRONT = ("#b07238", "#8a5424")
BAKELITE = ("#4a4a4e", "#2a2a2e", "#161618")
BRASS = ("#fbe7a1", "#d8ae48", "#94701e")
STEEL = ("#f2f4f6", "#b8bec6", "#6c737c")
RED = ("#ff7a7a", "#d2232a", "#7d0e12")
BLACK = ("#8a8a8e", "#2c2c30", "#0a0a0c")
BLUE = ("#8fb8ff", "#2459c8", "#0f2c6e")
CREAM = "#f8f3e3"
INK = "#1a1a1a"
OFFWHITE = "#fdfdf8"

CAPS = {"red": RED, "black": BLACK, "blue": BLUE, "brass": BRASS}

_ids = [0]


def uid(prefix):
    _ids[0] += 1
    return f"{prefix}{_ids[0]}"


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []

    def add(self, s):
        self.body.append(s)
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = uid("g")
        st = _stops(stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{st}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = uid("r")
        st = _stops(stops)
        f = "" if fx is None else f' fx="{fx}" fy="{fy}"'
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{f}>{st}</radialGradient>')
        return f"url(#{gid})"

    def text(self, x, y, s, size=10, fill=INK, anchor="middle", weight="normal", rotate=None, family=FONT):
        tr = f' transform="rotate({rotate} {x} {y})"' if rotate is not None else ""
        self.add(f'<text x="{x:.2f}" y="{y:.2f}" font-family="{family}" font-size="{size}" fill="{fill}" '
                 f'text-anchor="{anchor}" font-weight="{weight}"{tr}>{s}</text>')

    def render(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{self.w}" '
                f'height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n<defs>{"".join(self.defs)}</defs>\n'
                + "\n".join(self.body) + "\n</svg>\n")


def _stops(stops):
    out = []
    for o, c, a in _norm(stops):
        op = "" if a == 1 else ' stop-opacity="%s"' % a
        out.append('<stop offset="%s" stop-color="%s"%s/>' % (o, c, op))
    return "".join(out)


def _norm(stops):
    out = []
    for s in stops:
        if len(s) == 2:
            out.append((s[0], s[1], 1))
        else:
            out.append(s)
    return out


def shade3(svg, colours, vertical=True):
    """A gradient lit from the upper left: light, middle, dark."""
    hi, mid, lo = colours
    if vertical:
        return svg.linear([(0, hi), (0.45, mid), (1, lo)], 0, 0, 0, 1)
    return svg.linear([(0, hi), (0.35, mid), (1, lo)], 0, 0, 1, 0)


def cylinder_h(svg, colours):
    """Shading of a horizontal cylinder (axis left-right): light band near the top."""
    hi, mid, lo = colours
    return svg.linear([(0, mid), (0.25, hi), (0.55, mid), (1, lo)], 0, 0, 0, 1)


def cylinder_v(svg, colours):
    """Shading of an upright cylinder: light band left of centre."""
    hi, mid, lo = colours
    return svg.linear([(0, lo), (0.28, hi), (0.6, mid), (1, lo)], 0, 0, 1, 0)


def p(*pts):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in pts)


def poly(svg, pts, fill, stroke="none", sw=1, extra=""):
    svg.add(f'<polygon points="{p(*pts)}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" {extra}/>')


def rect(svg, x, y, w, h, fill, stroke="none", sw=1, rx=0, extra=""):
    svg.add(f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" rx="{rx}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}" {extra}/>')


def ellipse(svg, cx, cy, rx, ry, fill, stroke="none", sw=1, extra=""):
    svg.add(f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx:.2f}" ry="{ry:.2f}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{sw}" {extra}/>')


def circle(svg, cx, cy, r, fill, stroke="none", sw=1, extra=""):
    ellipse(svg, cx, cy, r, r, fill, stroke, sw, extra)


def line(svg, x1, y1, x2, y2, stroke=INK, sw=1, extra=""):
    svg.add(f'<line x1="{x1:.2f}" y1="{y1:.2f}" x2="{x2:.2f}" y2="{y2:.2f}" stroke="{stroke}" stroke-width="{sw}" '
            f'stroke-linecap="round" {extra}/>')


def path(svg, d, fill="none", stroke="none", sw=1, extra=""):
    svg.add(f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linecap="round" '
            f'stroke-linejoin="round" {extra}/>')


def wooden_base(svg, x, y_top, w, depth, front, slant=0, grain=True):
    """A wooden board seen from slightly above: top face y_top..y_top+depth, front face below."""
    top = y_top
    mid = y_top + depth
    poly(svg, [(x + slant, top), (x + w, top), (x + w - slant, mid), (x, mid)], shade3(svg, WOOD))
    rect(svg, x, mid, w - slant, front, svg.linear([(0, WOOD_FRONT[0]), (1, WOOD_FRONT[1])]))
    if slant:
        poly(svg, [(x + w - slant, mid), (x + w, top), (x + w, top + front), (x + w - slant, mid + front)],
             "#7a4a1e")
    if grain:
        for i in range(1, 4):
            gy = top + depth * i / 4
            path(svg, f"M{x + 6},{gy:.1f} q{w * 0.25:.1f},{-1.5 if i % 2 else 1.5} {w * 0.5:.1f},0 "
                      f"t{w * 0.45:.1f},0", stroke="#9a6630", sw=0.6, extra='stroke-opacity="0.45"')
    line(svg, x + 1, mid, x + w - slant - 1, mid, "#f0c890", 0.8, 'stroke-opacity="0.7"')


def bakelite_base(svg, x, y_top, w, depth, front):
    rect(svg, x, y_top, w, depth, shade3(svg, BAKELITE), rx=2)
    rect(svg, x, y_top + depth, w, front, svg.linear([(0, "#202023"), (1, "#0c0c0e")]), rx=1)
    line(svg, x + 2, y_top + 1, x + w - 2, y_top + 1, "#6a6a70", 0.8)


def post(svg, x, y, cap="red", r=6):
    """A binding post standing on a surface; (x, y) is the centre of the cap's top, where a wire ends.
    The post reaches down to y + 15 (its nut rests there)."""
    colours = CAPS[cap]
    ry = r * 0.42
    # nut and washer
    ellipse(svg, x, y + 14, r + 3, ry + 1.2, "#5a4412")
    rect(svg, x - r - 3, y + 11, 2 * r + 6, 3, cylinder_v(svg, BRASS))
    ellipse(svg, x, y + 11, r + 3, ry + 1.2, BRASS[0])
    # threaded stem
    rect(svg, x - 2.2, y + 5, 4.4, 6, cylinder_v(svg, BRASS))
    for i in range(3):
        line(svg, x - 2.2, y + 6.5 + 1.6 * i, x + 2.2, y + 7.3 + 1.6 * i, BRASS[2], 0.6)
    # knurled cap
    ellipse(svg, x, y + 6, r, ry, colours[2])
    rect(svg, x - r, y, 2 * r, 6, cylinder_v(svg, colours))
    for i in range(-r + 2, r - 1, 2):
        line(svg, x + i, y + 0.8, x + i, y + 5.4, colours[2], 0.5, 'stroke-opacity="0.5"')
    ellipse(svg, x, y, r, ry, svg.radial([(0, colours[0]), (1, colours[1])], 0.35, 0.3, 0.8))
    ellipse(svg, x - r * 0.35, y - ry * 0.25, r * 0.3, ry * 0.35, OFFWHITE, extra='opacity="0.55"')


def screw_terminal(svg, x, y, ring="red", r=6):
    """A flat screw terminal seen from the front/above: a coloured insulating ring and a brass
    screw head; (x, y) is its centre, where a wire ends."""
    colours = CAPS[ring]
    circle(svg, x + 0.6, y + 0.8, r + 1, "#000", extra='opacity="0.25"')
    circle(svg, x, y, r, svg.radial([(0, colours[0]), (0.6, colours[1]), (1, colours[2])], 0.35, 0.35, 0.75))
    circle(svg, x, y, r * 0.58, svg.radial([(0, BRASS[0]), (0.7, BRASS[1]), (1, BRASS[2])], 0.35, 0.35, 0.8))
    line(svg, x - r * 0.45, y - r * 0.2, x + r * 0.45, y + r * 0.2, BRASS[2], 1.1)


def glass_highlight(svg, cx, cy, rx, ry):
    path(svg, f"M{cx - rx * 0.62:.1f},{cy + ry * 0.1:.1f} a{rx * 0.7:.1f},{ry * 0.75:.1f} 0 0 1 "
              f"{rx * 0.55:.1f},{-ry * 0.62:.1f}", stroke=OFFWHITE, sw=max(1.2, rx * 0.12),
         extra='stroke-opacity="0.75"')


def shadow(svg, cx, cy, rx, ry, opacity=0.22):
    ellipse(svg, cx, cy, rx, ry, svg.radial([(0, "#000000", opacity), (1, "#000000", 0)]))


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def arc_path(cx, cy, r, a0, a1):
    x0, y0 = polar(cx, cy, r, a0)
    x1, y1 = polar(cx, cy, r, a1)
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{x0:.2f},{y0:.2f} A{r:.2f},{r:.2f} 0 {large} {sweep} {x1:.2f},{y1:.2f}"


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return s
