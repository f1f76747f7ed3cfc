"""Switches, lamps, bell, resistors, resistance box, rheostat and motor of the experiment table."""
from svgkit import *


# ---- Knife switches ----
def blade(s, px, py, length, angle, handle=16):
    """A copper knife blade pivoting at (px, py), angle in degrees (0 to the right, negative up),
    with its insulating handle at the free end."""
    ex, ey = polar(px, py, length, angle)
    hx, hy = polar(px, py, length + handle, angle)
    line(s, px, py + 1.2, ex, ey + 1.2, "#000", 4.5, 'stroke-opacity="0.25"')
    line(s, px, py, ex, ey, "#b8642a", 4.2)
    line(s, px, py - 1, ex, ey - 1, "#f0a870", 1.2)
    line(s, ex, ey, hx, hy, "#1c1c1e", 7)
    line(s, ex, ey - 1.5, hx, hy - 1.5, "#5a5a60", 1.6)
    circle(s, hx, hy, 4.2, shade3(s, BAKELITE))


def hinge(s, x, y):
    rect(s, x - 7, y - 5, 14, 11, cylinder_v(s, BRASS), rx=1.5)
    circle(s, x, y, 2.6, BRASS[2])
    circle(s, x - 0.6, y - 0.6, 1.3, BRASS[0])


def jaw(s, x, y):
    rect(s, x - 7, y - 7, 4, 13, cylinder_v(s, BRASS), rx=1)
    rect(s, x + 3, y - 7, 4, 13, cylinder_v(s, BRASS), rx=1)
    rect(s, x - 8, y + 3, 16, 4, BRASS[1], rx=1)


def porcelain_base(s, x, w):
    shadow(s, x + w / 2, 77, w / 2, 3)
    poly(s, [(x + 4, 48), (x + w - 4, 48), (x + w, 64), (x, 64)],
         s.linear([(0, "#f4efe2"), (1, "#d8d0bc")]))
    rect(s, x, 64, w, 13, s.linear([(0, "#c9c0a8"), (1, "#a69c84")]), rx=2)
    line(s, x + 5, 49, x + w - 5, 49, "#fbf8ee", 1)


def switch(closed):
    s = Svg(153, 80)
    porcelain_base(s, 3, 147)
    line(s, 15, 56, 34, 54, "#8a6a20", 2.2)
    line(s, 106, 54, 138, 56, "#8a6a20", 2.2)
    jaw(s, 106, 50)
    hinge(s, 34, 50)
    blade(s, 34, 50, 72, 0 if closed else -30)
    post(s, 15, 42, "red")
    post(s, 138, 42, "black")
    return s


def double_throw(state):
    s = Svg(206, 80)
    porcelain_base(s, 3, 200)
    line(s, 14, 56, 48, 54, "#8a6a20", 2.2)
    line(s, 158, 54, 192, 56, "#8a6a20", 2.2)
    line(s, 103, 56, 103, 66, "#8a6a20", 2.2)
    jaw(s, 48, 50)
    jaw(s, 158, 50)
    hinge(s, 103, 50)
    right = state >= 2
    closed = state in (1, 3)
    angle = (0 if closed else -36) if right else (180 if closed else 216)
    blade(s, 103, 50, 55, angle, 14)
    post(s, 14, 42, "red")
    post(s, 192, 42, "black")
    screw_terminal(s, 103, 70, "brass", 7)
    return s


# ---- Lamps ----
LAMP_STATES = ["dark", "red-filament", "low", "bright", "dazzling", "burnt"]


def lamp(state):
    s = Svg(153, 113)
    cx, cy, r = 76.5, 34, 24
    wooden_base(s, 3, 84, 147, 14, 13, slant=3)
    shadow(s, 76.5, 96, 60, 4, 0.12)
    # brass strips from the posts to the holder
    line(s, 17, 92, 62, 90, "#a07a22", 2.2)
    line(s, 136, 92, 91, 90, "#a07a22", 2.2)
    # holder (bakelite) and screw base
    rect(s, 60, 66, 33, 25, cylinder_v(s, BAKELITE), rx=3)
    ellipse(s, 76.5, 66, 16.5, 4, "#4c4c50")
    rect(s, 66, 55, 21, 12, cylinder_v(s, STEEL), rx=2)
    for i in range(4):
        line(s, 66, 57 + 2.6 * i, 87, 58.5 + 2.6 * i, STEEL[2], 0.8)
    glow = {1: ("#ff4010", 0.35, 18), 2: ("#ffa030", 0.45, 28), 3: ("#ffe070", 0.6, 34),
            4: ("#fffbe0", 0.85, 36)}.get(state)
    if glow:
        colour, alpha, gr = glow
        circle(s, cx, cy, gr, s.radial([(0, colour, alpha), (0.55, colour, alpha * 0.5), (1, colour, 0)]))
    glass = {0: ("#e6f0f6", 0.35), 1: ("#f0d8c8", 0.4), 2: ("#fff0c0", 0.55), 3: ("#fff6c8", 0.75),
             4: ("#fffef0", 0.92), 5: ("#6a6660", 0.55)}[state]
    path(s, f"M68,56 C68,48 52,44 52,{cy} A{r},{r} 0 1 1 101,{cy} C101,44 85,48 85,56 Z",
         s.radial([(0, glass[0], glass[1]), (1, glass[0], glass[1] * 0.7)], 0.4, 0.35, 0.7),
         "#8a9aa4", 0.9, 'stroke-opacity="0.8"')
    if state == 5:
        # soot on the crown
        ellipse(s, cx, cy - 10, 17, 10, s.radial([(0, "#1a1410", 0.7), (1, "#1a1410", 0.05)]))
    # supports and filament
    line(s, 72, 56, 70, 38, "#7a7a80", 0.9)
    line(s, 81, 56, 83, 38, "#7a7a80", 0.9)
    line(s, 76.5, 56, 76.5, 28, "#9a9aa0", 0.8)
    fil = {0: "#5a5a5a", 1: "#d23a10", 2: "#ff9a20", 3: "#fff080", 4: "#fffff0", 5: "#4a4440"}[state]
    if state == 5:
        path(s, "M70,38 q2,-5 4,0 q2,5 3,1", stroke=fil, sw=1.2)
        path(s, "M83,38 q-2,-4 -3,-1", stroke=fil, sw=1.2)
    else:
        d = "M70,38 " + " ".join("q1.1,-4 2.2,0" for _ in range(6))
        path(s, d, stroke=fil, sw=1.6 if state >= 3 else 1.2)
    if state == 4:
        for a in range(0, 360, 30):
            x0, y0 = polar(cx, cy, 27, a)
            x1, y1 = polar(cx, cy, 35 if a % 60 else 38, a)
            if y1 < 56:
                line(s, x0, y0, x1, y1, "#fff3b0", 1.4, 'stroke-opacity="0.9"')
    glass_highlight(s, cx - 4, cy - 2, r, r)
    post(s, 17, 77, "red")
    post(s, 136, 77, "black")
    return s


def temperature_badge():
    s = Svg(153, 113)
    rect(s, 58, 99, 37, 11, "#f0e6c8", "#6a5020", 0.6, rx=2)
    rect(s, 61.5, 100.5, 2.6, 6.5, "#fdfdf8", "#7a1010", 0.5, rx=1.2)
    rect(s, 62.1, 103, 1.4, 4, "#d01818")
    circle(s, 62.8, 107.8, 1.7, "#d01818")
    s.text(80, 108, "变阻", 7.5, "#5a2a00", weight="bold")
    return s


# ---- Bell ----
def bell(ringing):
    s = Svg(154, 121)
    wooden_base(s, 3, 92, 148, 14, 13, slant=3)
    # gong on its post
    rect(s, 47, 60, 6, 34, cylinder_v(s, STEEL))
    path(s, "M18,62 C18,30 32,14 50,14 C68,14 82,30 82,62 Z", s.linear(
        [(0, "#fbe9a8"), (0.3, "#e2b84a"), (0.75, "#a87a1c"), (1, "#6e4c0a")], 0, 0, 1, 0), "#6e4c0a", 0.8)
    ellipse(s, 50, 62, 32, 4.5, "#8a6412")
    path(s, "M30,50 C30,34 38,24 48,21", stroke="#fff4c8", sw=2.4, extra='stroke-opacity="0.7"')
    circle(s, 50, 14, 3, BRASS[1])
    # electromagnet: two coils on an iron yoke
    rect(s, 96, 84, 40, 8, cylinder_h(s, STEEL), rx=1)
    for x in (100, 118):
        rect(s, x, 44, 16, 40, cylinder_v(s, ("#f0a060", "#c0602a", "#6a2a0a")), rx=3)
        for i in range(9):
            line(s, x + 0.5, 47 + 4 * i, x + 15.5, 48 + 4 * i, "#8a3a12", 0.7)
        ellipse(s, x + 8, 44, 8, 2.5, "#7a7a80")
    # the spring armature and the hammer
    swing = -11 if ringing else 0
    ax, ay = 96, 36
    hx, hy = 80 + swing * 0.5, 60 + swing * 0.2
    rect(s, 126, 30, 6, 54, cylinder_v(s, STEEL))
    line(s, 129, 32, ax + 4, ay - 2, "#9aa0a8", 2.2)
    rect(s, ax - 2, ay - 4, 26, 6, cylinder_h(s, STEEL), rx=1)
    line(s, ax, ay, hx + 3, hy - 3, "#9aa0a8", 2)
    circle(s, hx, hy, 5, s.radial([(0, "#f0f2f4"), (1, "#505860")], 0.35, 0.35, 0.8))
    # leads from the posts
    line(s, 16, 100, 40, 96, "#b06a20", 1.6)
    line(s, 138, 100, 134, 90, "#b06a20", 1.6)
    line(s, 40, 96, 112, 90, "#b06a20", 1.4)
    if ringing:
        for i, r in enumerate((40, 48)):
            path(s, arc_path(50, 40, r, 200, 250), stroke="#d06010", sw=1.6 - 0.4 * i)
        path(s, arc_path(50, 40, 40, 290, 320), stroke="#d06010", sw=1.4)
        for x, y in ((8, 20), (90, 10)):
            s.text(x, y, "♪", 12, "#c05010", anchor="start")
    post(s, 16, 85, "red")
    post(s, 138, 85, "black")
    return s


# ---- Resistor ----
def resistor(broken):
    s = Svg(150, 45)
    wooden_base(s, 2, 24, 146, 11, 9, slant=2)
    # leads from the terminals up to the body
    line(s, 13, 31, 30, 18, "#a0a4aa", 1.8)
    line(s, 137, 31, 120, 18, "#a0a4aa", 1.8)
    line(s, 30, 18, 42, 18, "#a0a4aa", 1.8)
    line(s, 108, 18, 120, 18, "#a0a4aa", 1.8)
    body = cylinder_h(s, ("#f5e6c0", "#d8bd86", "#8a6a3a"))
    if broken:
        path(s, "M42,10 h30 l-3,5 l4,4 l-3,7 h-28 z", body, "#6a4a20", 0.6)
        path(s, "M78,10 h30 v16 h-33 l4,-6 l-4,-4 z", body, "#6a4a20", 0.6)
        ellipse(s, 74, 18, 9, 9, s.radial([(0, "#1a1208", 0.9), (1, "#1a1208", 0)]))
        for x, c in ((48, "#8a5a2a"), (56, "#1a1a1a"), (88, "#1a1a1a"), (98, "#d8a820")):
            rect(s, x, 10, 3.5, 16, c)
    else:
        rect(s, 42, 10, 66, 16, body, "#6a4a20", 0.6, rx=5)
        # brown, black, black, gold: 10 Ω ± 5 %, the value a new resistor has
        for x, c in ((50, "#8a5a2a"), (58, "#1a1a1a"), (66, "#1a1a1a"), (96, "#d8a820")):
            rect(s, x, 10, 3.5, 16, c)
    screw_terminal(s, 13, 31, "red")
    screw_terminal(s, 137, 31, "black")
    return s


# ---- Resistance box (the table's picture) ----
def resistance_box():
    s = Svg(175, 112)
    x0, x1, yf, dx, dy = 4, 146, 62, 26, -46
    shadow(s, 90, 108, 84, 4)
    poly(s, [(x1, yf), (x1 + dx, yf + dy), (x1 + dx, 108 + dy), (x1, 108)], "#6a3c16")
    rect(s, x0, yf, x1 - x0, 108 - yf, s.linear([(0, "#b9773a"), (1, "#8a5220")]))
    for i in range(3):
        line(s, x0 + 4, yf + 10 + 13 * i, x1 - 4, yf + 12 + 13 * i, "#7a4818", 0.6, 'stroke-opacity="0.5"')
    poly(s, [(x0, yf), (x1, yf), (x1 + dx, yf + dy), (x0 + dx, yf + dy)], shade3(s, BAKELITE))
    rect(s, 40, 74, 72, 16, "#ece4c8", "#5a4010", 0.6, rx=2)
    s.text(76, 86, "电阻箱", 10, "#2a1a00", weight="bold")

    def on_top(u, v):
        return x0 + u * (x1 - x0) + v * dx, yf + v * dy

    for u, v in ((0.14, 0.68), (0.37, 0.68), (0.6, 0.68), (0.14, 0.3), (0.37, 0.3)):
        kx, ky = on_top(u, v)
        ellipse(s, kx, ky + 2, 13, 6, "#0a0a0a")
        rect(s, kx - 12, ky - 5, 24, 6, cylinder_v(s, ("#f4ecd8", "#d2c6a4", "#8a7c5a")), rx=2)
        ellipse(s, kx, ky - 5, 12, 5, "#e6dcc0")
        ellipse(s, kx, ky - 6, 6, 2.6, cylinder_v(s, BAKELITE))
        line(s, kx, ky - 3, kx, ky + 1, "#c01010", 1.2)
    post(s, 117, 33, "red")
    post(s, 145, 33, "black")
    return s


# ---- Rheostat ----
def rheostat():
    s = Svg(210, 74)
    shadow(s, 105, 71, 100, 3)
    # end brackets
    for x in (3, 192):
        rect(s, x, 8, 15, 62, s.linear([(0, "#5a5e64"), (0.5, "#3a3e44"), (1, "#1e2024")], 0, 0, 1, 0), rx=2)
        rect(s, x - 1, 66, 17, 6, "#1a1c1e", rx=1)
    # ceramic tube wound with resistance wire
    rect(s, 18, 34, 174, 28, cylinder_h(s, ("#f6f0e0", "#d6cbb0", "#8a7e62")), rx=4)
    for i in range(76):
        x = 30 + i * 2
        line(s, x, 35, x + 1.2, 61, "#7a6a58", 0.9)
        line(s, x + 0.4, 35, x + 0.8, 42, "#e8e0d0", 0.5)
    # the square bar carrying the slider
    rect(s, 8, 9, 194, 7, cylinder_h(s, STEEL), rx=1)
    screw_terminal(s, 9, 60, "red")
    screw_terminal(s, 201, 60, "black")
    screw_terminal(s, 9, 12, "red", 5.5)
    screw_terminal(s, 201, 12, "black", 5.5)
    return s


def rheostat_slider():
    s = Svg(26, 40)
    # contact springs down to the coil (the contact point is x 13 at the bottom)
    path(s, "M9,18 C9,28 12,34 13,39 M17,18 C17,28 14,34 13,39", stroke="#c89a3a", sw=1.6)
    rect(s, 3, 5, 20, 14, cylinder_h(s, ("#e8eaee", "#9aa0a8", "#4a5058")), "#3a3e44", 0.6, rx=2)
    rect(s, 8, 1, 10, 5, shade3(s, BAKELITE), rx=2)
    line(s, 5, 8, 21, 8, "#f6f8fa", 0.8)
    return s


# ---- Motor: a three-pole armature between the poles of a magnet, seen end-on ----
MOTOR_ROTOR = (82.0, 48.0)


def motor_body():
    s = Svg(165, 118)
    wooden_base(s, 3, 88, 159, 14, 14, slant=3)
    cx, cy = MOTOR_ROTOR
    # magnet: a U opening upward, red N pole left, blue S pole right
    path(s, f"M40,24 h18 v44 a24,12 0 0 0 48,0 v-44 h18 v46 a42,22 0 0 1 -84,0 z",
         s.linear([(0, "#9aa0a8"), (1, "#4a5058")], 0, 0, 1, 0), "#2a2e34", 0.8)
    rect(s, 40, 22, 18, 30, shade3(s, RED, vertical=False), rx=1)
    rect(s, 106, 22, 18, 30, shade3(s, BLUE, vertical=False), rx=1)
    s.text(49, 41, "N", 11, "#fff0f0", weight="bold")
    s.text(115, 41, "S", 11, "#f0f4ff", weight="bold")
    # brush holders under the rotor and their leads
    for bx in (72, 92):
        rect(s, bx - 3, 72, 6, 10, cylinder_v(s, BRASS))
    line(s, 18, 96, 60, 92, "#b06a20", 1.6)
    line(s, 60, 92, 72, 82, "#b06a20", 1.6)
    line(s, 147, 96, 104, 92, "#b06a20", 1.6)
    line(s, 104, 92, 92, 82, "#b06a20", 1.6)
    circle(s, cx, cy, 27, "#2a2e34", extra='opacity="0.25"')
    post(s, 18, 81, "red")
    post(s, 147, 81, "blue")
    return s


def motor_rotor():
    s = Svg(165, 118)
    cx, cy = MOTOR_ROTOR
    for a in (-90, 30, 150):
        ex, ey = polar(cx, cy, 20, a)
        line(s, cx, cy, ex, ey, "#5a6068", 6)
        # the coil wound on the arm
        mx, my = polar(cx, cy, 12, a)
        px, py = polar(0, 0, 1, a + 90)
        path(s, f"M{mx - 5 * px:.1f},{my - 5 * py:.1f} L{mx + 5 * px:.1f},{my + 5 * py:.1f}", stroke="#c8702a", sw=7)
        path(s, f"M{mx - 5 * px:.1f},{my - 5 * py:.1f} L{mx + 5 * px:.1f},{my + 5 * py:.1f}", stroke="#f0a868", sw=2)
        # pole shoe
        path(s, arc_path(cx, cy, 22, a - 28, a + 28), stroke="#3a4048", sw=5)
        path(s, arc_path(cx, cy, 23.5, a - 24, a + 10), stroke="#9aa2ac", sw=1.2)
    circle(s, cx, cy, 6, s.radial([(0, "#f2f4f6"), (1, "#6c737c")], 0.35, 0.35, 0.8))
    circle(s, cx, cy, 2, "#2a2e34")
    # a white dot on every arm: the four frames turn the rotor by a third of a turn, so a mark
    # on one arm alone would jump back at every round
    for a in (-90, 30, 150):
        dx, dy = polar(cx, cy, 17, a)
        circle(s, dx, dy, 2, "#fdfdf8")
    return s


def pictures():
    out = {
        "switch-open": switch(False),
        "switch-closed": switch(True),
        "bell-still": bell(False),
        "bell-ringing": bell(True),
        "resistor": resistor(False),
        "resistor-broken": resistor(True),
        "resistance-box": resistance_box(),
        "rheostat": rheostat(),
        "rheostat-slider": rheostat_slider(),
        "motor-body": motor_body(),
        "motor-rotor": motor_rotor(),
        "temperature-lamp-badge": temperature_badge(),
    }
    for state, name in enumerate(("left-open", "left-closed", "right-open", "right-closed")):
        out[f"double-throw-{name}"] = double_throw(state)
    for state, name in enumerate(LAMP_STATES):
        out[f"lamp-{name}"] = lamp(state)
    return out
