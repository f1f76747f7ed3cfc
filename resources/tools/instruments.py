"""Pointer meters, multimeter, probes, diode, binding post, test bench and heating flask of the
experiment table. Needles are drawn by the program over these pictures."""
from svgkit import *

METER_ZERO, METER_SWEEP = 230.8, 78.4
PIVOT = (74.5, 112.0)


def dial_scale(s, cx, cy, r, values, minor, colour=INK, label_r=None, size=8, zero=METER_ZERO,
               sweep=METER_SWEEP, inward=False, tick=6):
    """A scale arc: len(values) numbered major ticks, `minor` divisions between two of them."""
    path(s, arc_path(cx, cy, r, zero, zero + sweep), stroke=colour, sw=0.9)
    majors = len(values) - 1
    total = majors * minor
    for i in range(total + 1):
        a = zero + sweep * i / total
        length = tick if i % minor == 0 else (tick * 0.7 if minor % 2 == 0 and i % (minor // 2) == 0 else tick * 0.45)
        r2 = r - length if inward else r + length
        x0, y0 = polar(cx, cy, r, a)
        x1, y1 = polar(cx, cy, r2, a)
        line(s, x0, y0, x1, y1, colour, 1.0 if i % minor == 0 else 0.6)
    lr = label_r if label_r else (r - tick - size * 0.8 if inward else r + tick + size * 0.35)
    for i, v in enumerate(values):
        a = zero + sweep * i / majors
        x, y = polar(cx, cy, lr, a)
        s.text(x, y + size * 0.35, v, size, colour)


def small_meter(kind):
    s = Svg(149, 180)
    shadow(s, 74.5, 177, 72, 3)
    bakelite_base(s, 3, 140, 143, 30, 8)
    # body and glass window
    rect(s, 8, 4, 133, 138, shade3(s, ("#55565c", "#2e2f34", "#18181c"), vertical=False), rx=6)
    rect(s, 12, 10, 125, 90, "#111114", rx=3)
    rect(s, 14, 12, 121, 86, s.linear([(0, "#fbf7ea"), (1, "#ebe4cc")]), rx=2)
    cx, cy = PIVOT
    unit = {"galvanometer": "G", "ammeter": "A", "ammeter2": "A", "voltmeter": "V", "voltmeter2": "V"}[kind]
    if kind in ("ammeter2", "voltmeter2"):
        hi, lo = (["0", "1", "2", "3"], ["0", "0.2", "0.4", "0.6"]) if kind == "ammeter2" else \
            (["0", "5", "10", "15"], ["0", "1", "2", "3"])
        dial_scale(s, cx, cy, 72, hi, 10, size=8)
        dial_scale(s, cx, cy, 66, lo, 10, colour="#b01818", inward=True, size=7, tick=5)
    else:
        dial_scale(s, cx, cy, 70, ["0", "2", "4", "6", "8", "10"], 10, size=8)
    s.text(cx, 76, unit, 18, INK, weight="bold")
    # the cover under the window hides the needle's lower end; the zero screw sits on it
    rect(s, 14, 92, 121, 6, s.linear([(0, "#2e2f34"), (1, "#1c1c20")]))
    circle(s, cx, 114, 6, s.radial([(0, "#e0e2e6"), (1, "#4a4e54")], 0.35, 0.35, 0.8))
    line(s, cx - 4, 114, cx + 4, 114, "#2a2a2e", 1.4)
    glass_highlight(s, 40, 40, 30, 30)
    if kind in ("ammeter2", "voltmeter2"):
        marks = [("−", 44), ("0.6" if kind == "ammeter2" else "3", 75), ("3" if kind == "ammeter2" else "15", 106)]
        posts = [(44, "black"), (75, "red"), (106, "red")]
    else:
        marks = [("−", 48), ("+", 101)]
        posts = [(48, "black"), (101, "red")]
    for text, x in marks:
        s.text(x, 136, text, 9, "#f0f0f0", weight="bold")
    for x, cap in posts:
        post(s, x, 150, cap, 7)
    return s


def multimeter():
    s = Svg(140, 251)
    shadow(s, 70, 248, 66, 3)
    rect(s, 3, 3, 134, 245, shade3(s, ("#5a5c62", "#303238", "#15161a"), vertical=False), rx=10)
    rect(s, 7, 7, 126, 237, "none", "#6e7078", 0.8, rx=8)
    rect(s, 10, 10, 120, 84, "#0e0e10", rx=3)
    rect(s, 12, 12, 116, 80, s.linear([(0, "#fbf7ea"), (1, "#eae2c8")]), rx=2)
    cx, cy = 70, 104
    # ohm scale (right to left) and the linear scale
    path(s, arc_path(cx, cy, 66, 225, 315), stroke="#1a6a2a", sw=1)
    for r_val in (0, 5, 10, 20, 50, 100, 500):
        a = 225 + 90 * 20 / (20 + r_val)
        x0, y0 = polar(cx, cy, 66, a)
        x1, y1 = polar(cx, cy, 71, a)
        line(s, x0, y0, x1, y1, "#1a6a2a", 0.8)
    s.text(23, 48, "∞", 7, "#1a6a2a")
    s.text(119, 48, "0", 7, "#1a6a2a")
    dial_scale(s, cx, cy, 56, ["0", "", "", "", "", ""], 5, size=6, zero=225, sweep=90, tick=4)
    s.text(cx, 66, "Ω", 8, "#1a6a2a", weight="bold")
    s.text(cx, 80, "V·A", 7, INK)
    rect(s, 12, 88, 116, 4, "#1c1c20")
    circle(s, cx, 104, 5, s.radial([(0, "#e0e2e6"), (1, "#4a4e54")], 0.35, 0.35, 0.8))
    line(s, cx - 3.5, 104, cx + 3.5, 104, "#2a2a2e", 1.2)
    # ohm-zero knob
    circle(s, 113, 128, 8, cylinder_v(s, BAKELITE))
    line(s, 113, 121, 113, 126, "#e0e0e0", 1.2)
    s.text(113, 144, "Ω0", 6, "#e0e0e0")
    # selector: ring of range marks coloured by function, and the knob (its pointer is drawn by the program)
    sx, sy = 70, 172
    colours = {1: "#9a9aa0", 2: "#3ab04a", 7: "#9a9aa0", 12: "#e04040", 17: "#4a8af0"}
    c = colours[1]
    for pos in range(1, 21):
        c = colours.get(pos, c)
        a = -90 + 18 * (pos - 1)
        x0, y0 = polar(sx, sy, 35, a)
        x1, y1 = polar(sx, sy, 40, a)
        line(s, x0, y0, x1, y1, c, 2 if pos not in range(7, 12) else 1)
    circle(s, sx, sy, 31, "#0c0c0e")
    for a in range(0, 360, 15):
        x0, y0 = polar(sx, sy, 26, a)
        x1, y1 = polar(sx, sy, 30, a)
        line(s, x0, y0, x1, y1, "#08080a", 1.4)
    circle(s, sx, sy, 29, "none", "#4a4c52", 0.8)
    circle(s, sx, sy, 24, s.radial([(0, "#6a6c72"), (0.6, "#34363c"), (1, "#1a1b1e")], 0.35, 0.3, 0.8))
    circle(s, sx, sy, 8, s.radial([(0, "#4a4c52"), (1, "#202126")], 0.4, 0.35, 0.8))
    # probe sockets
    for (x, y), ring, label in (((34, 229), RED if False else BLACK, "COM"), ((106, 229), RED, "+")):
        circle(s, x, y, 8, s.radial([(0, ring[0]), (1, ring[2])], 0.35, 0.35, 0.8))
        circle(s, x, y, 3.2, "#050505")
        s.text(x, 215, label, 7, "#e8e8e8", weight="bold")
    s.text(70, 240, "多用电表", 7, "#c8c8c8")
    return s


def probe(red):
    s = Svg(100, 100)
    colours = RED if red else BLACK
    tip = (4, 96)
    # metal needle 0..12 px, handle 12..80, boot 80..92 (along the diagonal up and to the right)
    line(s, tip[0], tip[1], tip[0] + 13, tip[1] - 13, "#9aa0a8", 2.2)
    line(s, tip[0] + 1, tip[1] - 1.5, tip[0] + 12, tip[1] - 12.5, "#eef0f2", 0.7)
    line(s, tip[0] + 13, tip[1] - 13, tip[0] + 80, tip[1] - 80, colours[2], 10)
    line(s, tip[0] + 13, tip[1] - 13, tip[0] + 80, tip[1] - 80, colours[1], 7.5)
    line(s, tip[0] + 15, tip[1] - 17, tip[0] + 78, tip[1] - 80, colours[0], 1.6, 'stroke-opacity="0.8"')
    # finger guard
    line(s, tip[0] + 13, tip[1] - 13, tip[0] + 15, tip[1] - 15, colours[2], 15)
    line(s, tip[0] + 80, tip[1] - 80, tip[0] + 92, tip[1] - 92, colours[2], 5)
    if not red:
        return mirror(s)
    return s


def mirror(s):
    s.body.insert(0, f'<g transform="translate({s.w} 0) scale(-1 1)">')
    s.body.append("</g>")
    return s


DIODE_COLOURS = [("red", "#ff4030", "#c01008"), ("yellow", "#ffd830", "#c09000"), ("blue", "#4088ff", "#1040c0")]


def diode(colour, lit, anode_left):
    s = Svg(100, 158)
    name, bright, deep = DIODE_COLOURS[colour]
    long_x, short_x = (30, 70) if anode_left else (70, 30)
    # legs: the long one is the anode
    for x, end in ((long_x, 152), (short_x, 128)):
        top_x = 44 if x < 50 else 56
        path(s, f"M{top_x},64 L{x},88 L{x},{end}", stroke="#8a9098", sw=2.4)
        path(s, f"M{top_x - 0.6},64 L{x - 0.6},88 L{x - 0.6},{end}", stroke="#e6e8ec", sw=0.7)
    if lit:
        circle(s, 50, 38, 44, s.radial([(0, bright, 0.7), (0.45, bright, 0.35), (1, bright, 0)]))
    body_alpha = 0.95 if lit else 0.7
    # flange with the flat on the cathode side
    flat = 31 if anode_left else 69
    path(s, f"M31,58 h38 v6 h-38 z", bright if lit else deep, extra=f'opacity="{body_alpha}"')
    line(s, flat, 57, flat, 65, "#f6f6f0", 1.2)
    path(s, "M34,58 L34,30 A16,16 0 0 1 66,30 L66,58 Z",
         s.radial([(0, "#fffbe8" if lit else bright, body_alpha), (0.5, bright, body_alpha * 0.85),
                   (1, deep, body_alpha)], 0.45, 0.35, 0.75), deep, 0.8)
    # lead frame inside: the anvil (cathode) and the post (anode)
    cath_x = 56 if anode_left else 44
    an_x = 44 if anode_left else 56
    path(s, f"M{cath_x},58 L{cath_x},40 L{cath_x + (-6 if anode_left else 6)},36 L{cath_x},34",
         stroke="#5a5a60", sw=2, extra='opacity="0.75"')
    line(s, an_x, 58, an_x, 38, "#5a5a60", 1.4, 'opacity="0.75"')
    line(s, an_x, 38, cath_x, 36, "#c8c8c8", 0.6, 'opacity="0.8"')
    glass_highlight(s, 47, 34, 16, 16)
    s.text(long_x + (10 if anode_left else -10), 146, "+", 10, "#c01010", weight="bold")
    return s


def binding_post():
    s = Svg(99, 44)
    shadow(s, 50, 42, 46, 2.5)
    bakelite_base(s, 4, 24, 91, 10, 8)
    rect(s, 18, 27, 64, 4, cylinder_h(s, BRASS), rx=1)
    post(s, 22, 15, "brass", 7)
    post(s, 77, 15, "brass", 7)
    return s


BENCH_METALS = [("nichrome", "#8c8e92", "#c8cacc"), ("constantan", "#b4a278", "#e2d6b4"),
                ("iron", "#55565c", "#8a8c92"), ("aluminium", "#c8ccd2", "#f0f2f4"), ("copper", "#c06a32", "#f0a878")]


def test_bench(metal):
    s = Svg(578, 48)
    _, dark, light = BENCH_METALS[metal]
    wooden_base(s, 0, 20, 578, 18, 9, slant=0)
    # ruler on the front of the board: 0 cm at x 44, 5.8625 px per cm
    rect(s, 40, 31, 492, 7, "#f4eed6", "#8a7a4a", 0.4)
    for cm in range(0, 83):
        x = 44 + cm * 5.8625
        h = 5 if cm % 10 == 0 else (3.5 if cm % 5 == 0 else 2)
        line(s, x, 31, x, 31 + h, INK, 0.6 if cm % 5 else 0.9)
        if cm % 10 == 0:
            s.text(x + (3 if cm == 0 else 0), 45, str(cm), 6.5, "#f8ecd0", weight="bold")
    s.text(552, 45, "cm", 6.5, "#f8ecd0", weight="bold")
    # the stretched wire between two brass posts
    for x in (36, 533):
        rect(s, x - 4, 19, 8, 12, cylinder_v(s, BRASS), rx=1)
        ellipse(s, x, 19, 4, 1.6, BRASS[0])
    line(s, 36, 29.2, 533, 29.2, "#000", 2.4, 'stroke-opacity="0.2"')
    line(s, 36, 28, 533, 28, dark, 2.4)
    line(s, 36, 27.3, 533, 27.3, light, 0.8)
    return s


def bench_clip(first):
    s = Svg(29, 44)
    colours = RED if first else BLACK
    contact = 29 if first else 0
    # slide block straddling the wire, with a contact knife at one edge
    rect(s, 3, 12, 23, 22, shade3(s, colours, vertical=False), rx=2)
    rect(s, 3, 30, 23, 6, colours[2], rx=1)
    kx = 26 if first else 0
    rect(s, kx, 20, 3, 14, cylinder_v(s, BRASS))
    line(s, contact - (0.5 if first else -0.5), 24, contact - (0.5 if first else -0.5), 31, "#5a4410", 0.8)
    post(s, 12 if first else 17, 7, "red" if first else "black", 5)
    return s


def flask(heating):
    s = Svg(120, 416)
    # stand: wooden base with the label plate where the heater's resistance is written
    wooden_base(s, 4, 366, 112, 14, 34, slant=2)
    rect(s, 28, 381, 64, 21, "#f4eed8", "#6a5020", 0.6, rx=2)
    for x in (14, 106):
        rect(s, x - 2, 330, 4, 38, cylinder_v(s, STEEL))
    ellipse(s, 60, 344, 48, 6, "none", "#6c737c", 3)
    # glass flask with kerosene
    glass = "M42,184 L42,232 C14,244 2,268 2,292 C2,324 28,350 60,350 C92,350 118,324 118,292 C118,268 106,244 78,232 L78,184 Z"
    path(s, glass, s.linear([(0, "#e8f2f8", 0.55), (1, "#c8dce8", 0.45)], 0, 0, 1, 0), "#7a8c98", 1)
    level = "M6,262 C12,246 30,236 42,232 L78,232 C90,236 108,246 114,262 C118,272 118,282 118,292 C118,324 92,350 60,350 C28,350 2,324 2,292 C2,282 2,272 6,262 Z"
    path(s, level, s.linear([(0, "#f6e4a0", 0.75), (1, "#e0c060", 0.8)]))
    line(s, 43, 232, 77, 232, "#c8a040", 1)
    # heater rods and coil
    coil = "#ff6a1a" if heating else "#7a6a5a"
    line(s, 36, 156, 36, 190, "#8a9098", 2.4)
    line(s, 84, 156, 84, 190, "#8a9098", 2.4)
    path(s, "M36,190 L46,206 L46,296", stroke="#8a9098", sw=2)
    path(s, "M84,190 L74,206 L74,296", stroke="#8a9098", sw=2)
    d = "M46,296 " + " ".join("c1.5,-10 3.5,-10 4,0 c0.5,10 1.5,10 0,0" for _ in range(7))
    path(s, "M46,296 " + " ".join("q1.0,-9 2,0 q1.0,9 2,0" for _ in range(7)), stroke=coil, sw=1.8)
    if heating:
        ellipse(s, 60, 296, 24, 12, s.radial([(0, "#ff8a30", 0.5), (1, "#ff8a30", 0)]))
        for x, y, r in ((50, 270, 2.2), (66, 258, 1.6), (58, 246, 1.8), (70, 280, 1.4), (44, 252, 1.3)):
            circle(s, x, y, r, "none", "#fff8e0", 0.8)
        for x in (30, 90):
            path(s, f"M{x},330 q-4,-10 0,-20 q4,-10 0,-20", stroke="#f0a040", sw=1, extra='stroke-opacity="0.6"')
    glass_highlight(s, 50, 290, 48, 48)
    line(s, 46, 188, 46, 228, OFFWHITE, 1.4, 'stroke-opacity="0.6"')
    # thermometer through the stopper; its column below the stopper is drawn here, above it by the program
    rect(s, 56.5, 4, 7, 266, s.linear([(0, "#e6eef2", 0.8), (1, "#b8c6ce", 0.8)], 0, 0, 1, 0), "#7a8a94", 0.6, rx=3.5)
    circle(s, 60, 270, 5, "#d01818")
    rect(s, 59, 160, 2, 110, "#d01818")
    for t in range(0, 81, 10):
        y = 132 - (132 - 20) * t / 80
        line(s, 63.5, y, 67, y, INK, 0.7)
        if t % 20 == 0:
            s.text(69, y + 2.3, str(t), 6, INK, anchor="start")
    s.text(69, 12, "℃", 6, INK, anchor="start")
    # rubber stopper
    path(s, "M30,162 L90,162 L82,190 L38,190 Z", s.linear([(0, "#8a3a2a"), (1, "#5a2018")], 0, 0, 1, 0))
    ellipse(s, 60, 162, 30, 4, "#a04a36")
    post(s, 36, 148, "red")
    post(s, 84, 148, "black")
    return s


def thermometer_callout():
    s = Svg(92, 190)
    # a magnified piece of the thermometer with a pointer to the left
    poly(s, [(0, 70), (12, 60), (12, 84)], "#fdf8e8", "#6a6a70", 0.8)
    rect(s, 10, 1, 80, 188, "#fdf8e8", "#6a6a70", 1.2, rx=6)
    line(s, 11, 62, 11, 82, "#fdf8e8", 2.5)
    rect(s, 30, 12, 12, 172, s.linear([(0, "#e6eef2"), (1, "#b8c6ce")], 0, 0, 1, 0), "#7a8a94", 0.8, rx=6)
    circle(s, 36, 180, 7, "#d01818")
    for t in range(0, 81, 2):
        y = 170 - (170 - 22) * t / 80
        length = 10 if t % 10 == 0 else (7 if t % 5 == 0 else 4)
        line(s, 44, y, 44 + length, y, INK, 1 if t % 10 == 0 else 0.6)
        if t % 10 == 0:
            s.text(58, y + 3.5, str(t), 9, INK, anchor="start")
    s.text(72, 12, "℃", 9, INK)
    return s


def pictures():
    out = {
        "galvanometer": small_meter("galvanometer"),
        "ammeter": small_meter("ammeter"),
        "ammeter-double-range": small_meter("ammeter2"),
        "voltmeter": small_meter("voltmeter"),
        "voltmeter-double-range": small_meter("voltmeter2"),
        "multimeter": multimeter(),
        "probe-red": probe(True),
        "probe-black": probe(False),
        "binding-post": binding_post(),
        "bench-clip-first": bench_clip(True),
        "bench-clip-second": bench_clip(False),
        "flask": flask(False),
        "flask-heating": flask(True),
        "thermometer-callout": thermometer_callout(),
    }
    for c, (name, _, _) in enumerate(DIODE_COLOURS):
        for lit in (False, True):
            for anode_left in (True, False):
                out[f"diode-{name}-{'lit' if lit else 'dark'}-{'anode-left' if anode_left else 'anode-right'}"] = \
                    diode(c, lit, anode_left)
    for m, (name, _, _) in enumerate(BENCH_METALS):
        out[f"test-bench-{name}"] = test_bench(m)
    return out
