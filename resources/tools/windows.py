"""Pictures of the instrument windows: enlarged dials, zero screw and screwdriver, the multimeter's
face and selector, the resistance box's face and knob; the icons and cursors."""
from svgkit import *
from instruments import dial_scale, METER_ZERO, METER_SWEEP

DIAL_PIVOT = (220.5, 262.0)


def dial_face(kind):
    s = Svg(441, 310)
    rect(s, 0, 0, 441, 310, shade3(s, ("#4a4b50", "#2c2d32", "#18181c"), vertical=False))
    rect(s, 8, 8, 425, 220, "#0c0c0e", rx=8)
    rect(s, 12, 12, 417, 210, s.linear([(0, "#fcf9ee"), (1, "#eee7d0")]), rx=6)
    cx, cy = DIAL_PIVOT
    # anti-parallax mirror band
    path(s, arc_path(cx, cy, 184, METER_ZERO - 1, METER_ZERO + METER_SWEEP + 1), stroke="#b8c2cc", sw=7)
    path(s, arc_path(cx, cy, 185.5, METER_ZERO - 1, METER_ZERO + METER_SWEEP + 1), stroke="#e8eef4", sw=1.5)
    if kind == "galvanometer":
        dial_scale(s, cx, cy, 198, ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"], 5, size=15, tick=12)
        unit, note = "G", "灵敏电流计"
    elif kind == "ammeter":
        dial_scale(s, cx, cy, 198, ["0", "1", "2", "3"], 10, size=16, tick=12)
        dial_scale(s, cx, cy, 170, ["0", "0.2", "0.4", "0.6"], 10, colour="#b01818", size=14, inward=True, tick=9)
        unit, note = "A", "双量程电流表  0.6A / 3A"
    else:
        dial_scale(s, cx, cy, 198, ["0", "5", "10", "15"], 10, size=16, tick=12)
        dial_scale(s, cx, cy, 170, ["0", "1", "2", "3"], 10, colour="#b01818", size=14, inward=True, tick=9)
        unit, note = "V", "双量程电压表  3V / 15V"
    s.text(cx, 172, unit, 40, INK, weight="bold")
    s.text(cx, 198, note, 11, "#4a4a4a")
    s.text(60, 208, "—", 12, INK, anchor="start")
    s.text(380, 208, "2.5", 11, INK)
    circle(s, 380, 204, 9, "none", INK, 0.8)
    # the cover below the window, with the recess of the zero screw
    rect(s, 12, 222, 417, 4, "#111114")
    circle(s, 221, 275, 27, s.radial([(0, "#0c0c0e"), (1, "#3a3b40")], 0.5, 0.5, 0.5))
    circle(s, 221, 275, 27, "none", "#5e6066", 1)
    s.text(221, 304, "调零", 9, "#c8c8cc")
    glass_highlight(s, 90, 100, 70, 70)
    return s


def zero_screw():
    s = Svg(50, 50)
    circle(s, 25.6, 26, 19, "#000", extra='opacity="0.35"')
    circle(s, 25, 25, 19, s.radial([(0, "#c8ced6"), (0.8, "#aab0b8"), (1, "#7c838c")]))
    circle(s, 25, 25, 19, "none", "#3a3e44", 1)
    rect(s, 8, 22.5, 34, 5, s.linear([(0, "#2a2c30"), (1, "#5a5e64")]), rx=1.5)
    circle(s, 25, 11, 1.8, "#c01818")
    return s


def screwdriver():
    s = Svg(124, 48)
    tip = (120, 6)
    ux, uy = -0.95, 0.311  # toward the handle, lower left
    def at(d, off=0):
        return tip[0] + ux * d - uy * off, tip[1] + uy * d + ux * off * -1
    x0, y0 = at(0)
    x1, y1 = at(52)
    line(s, x0, y0, x1, y1, "#5a6068", 4.5)
    line(s, x0, y0, x1, y1, "#c8ced6", 3)
    line(s, x0 - 0.5, y0 - 1, x1 - 0.5, y1 - 1, "#f2f4f6", 0.8)
    h0 = at(52)
    h1 = at(122)
    line(s, h0[0], h0[1], h1[0], h1[1], "#8a1010", 15)
    line(s, h0[0], h0[1], h1[0], h1[1], "#d8262a", 12)
    line(s, h0[0] - 1, h0[1] - 3.5, h1[0] - 1, h1[1] - 3.5, "#ff8a8a", 2, 'stroke-opacity="0.8"')
    m0 = at(60)
    m1 = at(70)
    line(s, m0[0], m0[1], m1[0], m1[1], "#f0c020", 15)
    return s


def light(size, cx, cy, r):
    """Light from the upper left over a turning part: drawn over every frame, never turned."""
    s = Svg(size, size)
    circle(s, cx, cy, r, s.radial([(0, OFFWHITE, 0.22), (0.45, OFFWHITE, 0.05), (0.7, "#000000", 0.0),
                                   (1, "#000000", 0.3)], 0.36, 0.32, 0.75))
    return s


def selector_knob():
    """The multimeter's selector, pointing at 0° (3 o'clock); the table turns it per position."""
    s = Svg(186, 186)
    c = 93
    circle(s, c + 2, c + 3, 88, "#000", extra='opacity="0.35"')
    circle(s, c, c, 88, s.radial([(0, "#3e4046"), (0.8, "#2e3034"), (1, "#1a1b1e")]))
    for a in range(0, 360, 12):
        x0, y0 = polar(c, c, 80, a)
        x1, y1 = polar(c, c, 87, a)
        line(s, x0, y0, x1, y1, "#0a0a0c", 2)
    circle(s, c, c, 74, s.radial([(0, "#3a3c42"), (1, "#24252a")]))
    # the raised bar with the pointer line at its right end
    rect(s, 12, c - 13, 166, 32, "#000000", rx=16, extra='opacity="0.45"')
    rect(s, 10, c - 16, 166, 32, s.linear([(0, "#2a2b30"), (0.5, "#141518"), (1, "#2a2b30")]), rx=16)
    rect(s, 10, c - 16, 166, 32, "none", "#6a6c74", 1.2, rx=16)
    path(s, f"M{c + 40},{c} L{c + 84},{c}", stroke="#f0f0ea", sw=4)
    poly(s, [(c + 86, c), (c + 74, c - 6), (c + 74, c + 6)], "#f0f0ea")
    return s


def multimeter_face():
    s = Svg(420, 612)
    rect(s, 0, 0, 420, 612, shade3(s, ("#54565c", "#2e3034", "#17181b"), vertical=False), rx=18)
    rect(s, 6, 6, 408, 600, "none", "#6e7078", 1.2, rx=14)
    # meter window with its scales; the needle is drawn over it from y 218 up
    rect(s, 12, 12, 396, 210, "#0c0c0e", rx=8)
    rect(s, 16, 16, 388, 202, s.linear([(0, "#fcf9ee"), (1, "#ece4ca")]), rx=6)
    cx, cy = 209, 256
    green, black, red = "#1a6a2a", INK, "#b01818"
    path(s, arc_path(cx, cy, 188, 225, 315), stroke=green, sw=1.2)
    for r_val in [0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 40, 50, 70, 100, 150, 200, 300, 500, 1000, 2000]:
        a = 225 + 90 * 20 / (20 + r_val)
        major = r_val in (0, 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000)
        labelled = r_val in (0, 1, 2, 5, 10, 20, 50, 100, 200)
        x0, y0 = polar(cx, cy, 188, a)
        x1, y1 = polar(cx, cy, 198 if major else 194, a)
        line(s, x0, y0, x1, y1, green, 1.1 if major else 0.7)
        if labelled:
            x, y = polar(cx, cy, 208, a)
            s.text(x, y + 4, {1000: "1k", 2000: "2k"}.get(r_val, str(r_val)), 10, green)
    x, y = polar(cx, cy, 208, 225)
    s.text(x - 4, y + 4, "∞", 12, green)
    s.text(356, 64, "Ω", 16, green, weight="bold")
    path(s, arc_path(cx, cy, 176, 224, 316), stroke="#b8c2cc", sw=6)
    path(s, arc_path(cx, cy, 177.5, 224, 316), stroke="#e8eef4", sw=1.2)
    dial_scale(s, cx, cy, 160, ["0", "50", "100", "150", "200", "250"], 10, colour=black, size=10, zero=225,
               sweep=90, inward=True, tick=8, label_r=143)
    dial_scale(s, cx, cy, 160, ["0", "10", "20", "30", "40", "50"], 10, colour=black, size=10, zero=225, sweep=90,
               inward=True, tick=0.01, label_r=129)
    dial_scale(s, cx, cy, 160, ["0", "2", "4", "6", "8", "10"], 10, colour=red, size=10, zero=225, sweep=90,
               inward=True, tick=0.01, label_r=115)
    s.text(62, 178, "DC", 11, black, weight="bold")
    s.text(209, 186, "V · mA", 12, black)
    s.text(209, 206, "多用电表", 11, "#4a4a4a")
    rect(s, 16, 214, 388, 6, "#141416")
    # zero screw recess, ohm-zero knob (part of this face), selector recess and range marks
    circle(s, 207, 287, 27, s.radial([(0, "#0c0c0e"), (1, "#3a3b40")], 0.5, 0.5, 0.5))
    s.text(207, 330, "机械调零", 10, "#c8c8cc")
    circle(s, 336, 373, 36, "#000", extra='opacity="0.35"')
    circle(s, 335, 371, 35, s.radial([(0, "#5a5c62"), (1, "#17181b")], 0.35, 0.3, 0.8))
    for a in range(0, 360, 15):
        x0, y0 = polar(335, 371, 30, a)
        x1, y1 = polar(335, 371, 35, a)
        line(s, x0, y0, x1, y1, "#0a0a0c", 1.6)
    circle(s, 335, 371, 22, s.radial([(0, "#4a4c52"), (1, "#222326")], 0.4, 0.35, 0.8))
    line(s, 335, 352, 335, 362, "#f0f0ea", 2.5)
    s.text(335, 326, "Ω调零", 11, "#e8e8ea", weight="bold")
    circle(s, 210, 477, 96, "#0a0a0c")
    labels = {1: "OFF", 2: "×10k", 3: "×1k", 4: "×100", 5: "×10", 6: "×1", 12: "500", 13: "250", 14: "50",
              15: "10", 16: "2.5", 17: "1mA", 18: "10mA", 19: "100mA", 20: "1A"}
    colours = {1: "#d0d0d4", 2: "#6ad07a", 7: "#808088", 12: "#ff7a7a", 17: "#8ab8ff"}
    c = colours[1]
    for pos in range(1, 21):
        c = colours.get(pos, c)
        a = -90 + 18 * (pos - 1)
        x0, y0 = polar(210, 477, 98, a)
        x1, y1 = polar(210, 477, 103, a)
        line(s, x0, y0, x1, y1, c, 2)
        if pos in labels:
            x, y = polar(210, 477, 118, a)
            s.text(x, y + 4, labels[pos], 11, c, weight="bold")
    s.text(326, 462, "Ω", 14, "#6ad07a", weight="bold")
    s.text(76, 560, "V", 14, "#ff7a7a", weight="bold")
    s.text(70, 400, "mA", 13, "#8ab8ff", weight="bold")
    # probe sockets
    for x, ring, label in ((52, BLACK, "COM"), (368, RED, "+")):
        circle(s, x, 572, 17, s.radial([(0, ring[0]), (1, ring[2])], 0.35, 0.35, 0.8))
        circle(s, x, 572, 7, "#050505")
        s.text(x, 544, label, 12, "#e8e8ea", weight="bold")
    return s


KNOB_CENTRE = (49, 52)
PANEL = "#1f2024"


def decade_knob():
    """Digit 0 at the bottom, the others 36° apart counter-clockwise; the table turns it per digit."""
    s = Svg(100, 100)
    cx, cy = KNOB_CENTRE
    circle(s, cx + 1.5, cy + 2, 47, "#000", extra='opacity="0.4"')
    circle(s, cx, cy, 47, s.radial([(0, "#f2ecd8"), (1, "#ddd2b4")]))
    circle(s, cx, cy, 47, "none", "#6a5c3a", 1)
    for d in range(10):
        a = 90 - 36 * d  # screen angle: 90 is straight down; counter-clockwise on screen decreases it
        x, y = polar(cx, cy, 37, a)
        # the digit's top points at the centre, so it stands upright when it reaches the bottom
        s.text(x, y + 5, str(d), 14, INK, weight="bold", rotate=a - 90)
        tx0, ty0 = polar(cx, cy, 44, a + 18)
        tx1, ty1 = polar(cx, cy, 47, a + 18)
        line(s, tx0, ty0, tx1, ty1, "#6a5c3a", 1)
    circle(s, cx, cy, 25, s.radial([(0, "#34363c"), (1, "#1a1b1e")]))
    rect(s, cx - 6, cy - 24, 12, 48, s.linear([(0, "#2a2c30"), (0.5, "#3c3e44"), (1, "#2a2c30")], 0, 0, 1, 0), rx=5)
    return s


def resistance_box_face():
    s = Svg(500, 330)
    rect(s, 0, 0, 500, 330, s.linear([(0, "#c08040"), (1, "#8a5224")]))
    rect(s, 8, 8, 484, 314, PANEL, "#0a0a0c", 1.5, rx=4)
    knobs = [((165, 238), "×0.1"), ((331, 238), "×1"), ((82, 74), "×10"), ((248, 74), "×100"), ((416, 74), "×1000")]
    for (x, y), mult in knobs:
        circle(s, x, y, 52, "#141518")
        circle(s, x, y, 52, "none", "#3a3c42", 1)
        poly(s, [(x, y + 50), (x - 6, y + 60), (x + 6, y + 60)], "#e0c040")
        s.text(x, y + 74, mult, 14, "#e8e4d8", weight="bold")
    for x, cap, label in ((420, "red", "0"), (468, "black", "9999.9Ω")):
        circle(s, x, 230, 20, "#141518")
        post(s, x, 214, cap, 12)
        s.text(x, 268, label, 12, "#e8e4d8", weight="bold")
    rect(s, 22, 180, 92, 44, "#e6dcc0", "#6a5020", 1, rx=3)
    s.text(68, 200, "电阻箱", 14, "#2a1a00", weight="bold")
    s.text(68, 217, "0~9999.9Ω", 11, "#2a1a00")
    return s


def check_mark():
    s = Svg(12, 12)
    path(s, "M2,6.5 L5,9.5 L10.5,2.5", stroke="#1a8a2a", sw=2.2)
    return s


def question_mark():
    s = Svg(12, 12)
    path(s, "M3.5,4 C3.5,1.5 8.5,1.5 8.5,4 C8.5,6 6,6 6,8", stroke="#1a50c0", sw=1.8)
    circle(s, 6, 10.5, 1.1, "#1a50c0")
    return s


def brush_cursor():
    s = Svg(32, 32)
    line(s, 13, 19, 28, 4, "#7a4a1a", 4)
    line(s, 13, 19, 28, 4, "#c8883a", 2)
    line(s, 11, 21, 15, 17, "#9aa0a8", 5)
    path(s, "M3,28 C4,24 7,21 10,20 L12,22 C11,25 8,28 3,28 Z", "#d02020", "#401010", 0.8)
    return s


def eraser_cursor():
    s = Svg(32, 32)
    poly(s, [(6, 22), (18, 8), (28, 16), (16, 30)], "#f29ab0", "#5a2030", 1)
    poly(s, [(6, 22), (11, 16), (21, 24), (16, 30)], "#5a78c8", "#1a2a5a", 1)
    line(s, 4, 30, 14, 30, "#5a5a5a", 1)
    return s


def pictures():
    return {
        "dial-galvanometer": dial_face("galvanometer"),
        "dial-ammeter": dial_face("ammeter"),
        "dial-voltmeter": dial_face("voltmeter"),
        "zero-screw": zero_screw(),
        "screwdriver": screwdriver(),
        "multimeter-selector": selector_knob(),
        "multimeter-selector-light": light(186, 93, 93, 88),
        "decade-knob-light": light(100, KNOB_CENTRE[0], KNOB_CENTRE[1], 47),
        "zero-screw-light": light(50, 25, 25, 19),
        "multimeter-face": multimeter_face(),
        "decade-knob": decade_knob(),
        "resistance-box-face": resistance_box_face(),
        "check-mark": check_mark(),
        "question-mark": question_mark(),
        "cursor-brush": brush_cursor(),
        "cursor-eraser": eraser_cursor(),
    }
