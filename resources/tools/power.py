"""The power supplies (high-energy battery, dry cells in a holder, storage batteries) and the fire
of a shorted supply. Polarity 0 puts + on the left (front) terminal."""
from svgkit import *


def battery(plus_left):
    s = Svg(75, 110)
    shadow(s, 38, 106, 36, 4)
    # body: a tall moulded block, dark blue, with a label band
    rect(s, 6, 26, 63, 80, shade3(s, ("#4f78c8", "#24468f", "#142a5c"), vertical=False), rx=4)
    rect(s, 6, 26, 63, 7, s.linear([(0, "#6d91d8"), (1, "#2b4f98")]), rx=3)
    rect(s, 6, 48, 63, 34, s.linear([(0, "#ffd75a"), (0.5, "#f4b82a"), (1, "#c98c10")]))
    s.text(37.5, 62, "高能", 12, "#2a1a00", weight="bold")
    s.text(37.5, 77, "电池", 12, "#2a1a00", weight="bold")
    line(s, 9, 30, 9, 100, "#9fbaf0", 1.2, 'stroke-opacity="0.6"')
    # polarity marks moulded into the top
    plus_x, minus_x = (20, 55) if plus_left else (55, 20)
    s.text(plus_x, 44, "+", 11, "#ffdede", weight="bold")
    s.text(minus_x, 44, "−", 11, "#d8e2ff", weight="bold")
    post(s, 20, 10, "red" if plus_left else "black")
    post(s, 55, 10, "black" if plus_left else "red")
    return s


def dry_cell(s, x0, x1, plus_left):
    """One 1.5 V cell lying from x0 to x1 at the holder's height."""
    y0, y1 = 9, 25
    nip = 4
    bx0, bx1 = (x0 + nip, x1) if plus_left else (x0, x1 - nip)
    rect(s, bx0, y0, bx1 - bx0, y1 - y0, cylinder_h(s, ("#f56b5a", "#c9281a", "#6e0e07")), rx=3)
    # metal ends and the positive nipple
    end = cylinder_h(s, STEEL)
    if plus_left:
        rect(s, x0, 13, nip + 1, 8, end, rx=1.5)
        rect(s, bx1 - 3, y0, 3, y1 - y0, end, rx=1)
    else:
        rect(s, x1 - nip - 1, 13, nip + 1, 8, end, rx=1.5)
        rect(s, bx0, y0, 3, y1 - y0, end, rx=1)
    band = (bx0 + bx1) / 2
    rect(s, band - 12, y0, 24, y1 - y0, cylinder_h(s, ("#ffe38a", "#e9b93a", "#8f6a10")))
    s.text(band, 20.5, "1.5V", 7, "#3a2600", weight="bold")
    s.text(bx0 + 6 if plus_left else bx1 - 6, 20, "+", 8, "#ffe0d8", weight="bold")


def dry_cells(n, plus_left):
    w = 72 * n
    s = Svg(w, 34)
    shadow(s, w / 2, 31, w / 2 - 2, 3)
    # the holder: a black tray with raised ends
    rect(s, 1, 5, w - 2, 25, shade3(s, BAKELITE), rx=3)
    rect(s, 14, 8, w - 28, 19, "#101012", rx=2)
    length = (w - 28) / n
    for i in range(n):
        dry_cell(s, 14 + i * length + 1, 14 + (i + 1) * length - 1, plus_left)
    screw_terminal(s, 7, 17, "red" if plus_left else "black")
    screw_terminal(s, w - 7, 17, "black" if plus_left else "red")
    return s


def storage(n, front_plus):
    w = {1: 150, 2: 171, 3: 200}[n]
    top = {1: 30, 2: 20, 3: 0}[n]
    s = Svg(w, 200)
    y_front = top + 41  # front edge of the top face
    x0, x1 = 6, w - 40  # front face
    dx, dy = 34, -30  # depth of the case
    shadow(s, (x0 + x1 + dx) / 2, 196, (x1 - x0 + dx) / 2 + 4, 4)
    case = ("#3d4a52", "#25303a", "#111820")
    # right side, front, top
    poly(s, [(x1, y_front), (x1 + dx, y_front + dy), (x1 + dx, 196 + dy), (x1, 196)], "#1a2229")
    rect(s, x0, y_front, x1 - x0, 196 - y_front, shade3(s, case, vertical=False))
    poly(s, [(x0, y_front), (x1, y_front), (x1 + dx, y_front + dy), (x0 + dx, y_front + dy)],
         s.linear([(0, "#5b6a74"), (1, "#3b4952")], 0, 1, 0, 0))
    line(s, x0 + 1, y_front + 1, x1 - 1, y_front + 1, "#7b8c96", 1)
    # translucent window showing the electrolyte level and the plates
    fy0, fy1 = y_front + 22, 190
    rect(s, x0 + 8, fy0, x1 - x0 - 16, fy1 - fy0, "#2d3a40", rx=3)
    rect(s, x0 + 10, fy0 + 12, x1 - x0 - 20, fy1 - fy0 - 14, s.linear([(0, "#8fb7b0"), (1, "#4d7a74")]), rx=2)
    for i in range(n * 4 + 1):
        px = x0 + 14 + i * (x1 - x0 - 28) / (n * 4)
        line(s, px, fy0 + 16, px, fy1 - 6, "#3a3f44" if i % 2 else "#6e5a3c", 2.2)
    line(s, x0 + 10, fy0 + 12, x1 - 10, fy0 + 12, "#c8e8e2", 1.2)
    # label plate
    rect(s, x0 + 8, y_front + 6, x1 - x0 - 16, 13, "#e9e2c8", rx=2)
    s.text((x0 + x1) / 2, y_front + 16, f"蓄电池  {2 * n}V", 9, "#2a2a2a", weight="bold")

    def on_top(u, v):
        return x0 + u * (x1 - x0) + v * dx, y_front + v * dy

    # vent caps along the middle of the top
    for i in range(n):
        cx, cy = on_top((i + 0.5) / n * 0.6 + 0.2, 0.5)
        ellipse(s, cx, cy + 2, 7, 3, "#0c0c0c")
        rect(s, cx - 6, cy - 3, 12, 5, cylinder_v(s, ("#e8d070", "#c9a020", "#6a5008")))
        ellipse(s, cx, cy - 3, 6, 2.5, "#f3de80")
    front = on_top(0.22, 0.3)
    back = on_top(0.78, 0.7)
    s.text(front[0] - 12, front[1] + 5, "+" if front_plus else "−", 10, "#ffd0d0" if front_plus else "#d0d8ff",
           weight="bold")
    s.text(back[0] + 12, back[1] + 4, "−" if front_plus else "+", 10, "#d0d8ff" if front_plus else "#ffd0d0",
           weight="bold")
    post(s, round(back[0]), round(back[1]) - 15, "black" if front_plus else "red")
    post(s, round(front[0]), round(front[1]) - 15, "red" if front_plus else "black")
    return s


def fire():
    s = Svg(72, 88)
    ellipse(s, 36, 80, 30, 7, s.radial([(0, "#ff8a00", 0.5), (1, "#ff3000", 0)]))
    outer = "M36,2 C44,18 60,26 62,46 C64,62 56,80 36,84 C16,80 8,64 10,48 C12,34 22,30 24,16 C30,26 30,30 34,34 C38,24 36,14 36,2 Z"
    path(s, outer, s.linear([(0, "#ffb000"), (0.5, "#ff5a00"), (1, "#d21a00")]), "#b01000", 0.8)
    middle = "M36,22 C42,34 54,42 52,58 C50,72 44,80 36,80 C26,80 18,72 20,60 C21,50 28,46 30,38 C33,44 34,46 36,48 C39,40 38,32 36,22 Z"
    path(s, middle, s.linear([(0, "#ffe15a"), (1, "#ff9a00")]))
    inner = "M36,46 C41,54 46,60 44,68 C42,76 38,78 36,78 C32,78 28,74 29,68 C30,62 34,58 36,46 Z"
    path(s, inner, s.linear([(0, "#fffbd8"), (1, "#ffe070")]))
    return s


def pictures():
    out = {}
    for pol, name in ((0, "plus-left"), (1, "plus-right")):
        out[f"battery-high-energy-{name}"] = battery(pol == 0)
        for n in range(1, 5):
            out[f"dry-cells-{n}-{name}"] = dry_cells(n, pol == 0)
    for pol, name in ((0, "front-plus"), (1, "front-minus")):
        for n in range(1, 4):
            out[f"storage-cells-{n}-{name}"] = storage(n, pol == 0)
    out["fire"] = fire()
    return out
