#!/usr/bin/env python3
"""Writes every SVG drawing of resources/pictures and the .qrc that embeds them.

Run from anywhere: python3 resources/tools/makePictures.py. The drawings are code so that the
pictures share one palette and one set of parts; frames that only turn a drawing (screws,
knobs, selector, motor) are made from one drawing by the program when it loads the tables."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import apparatus  # noqa: E402
import instruments  # noqa: E402
import power  # noqa: E402
import windows  # noqa: E402

OUT = os.path.join(HERE, "..", "pictures")
QRC = os.path.join(HERE, "..", "pictures.qrc")


def main():
    drawings = {}
    for module in (power, apparatus, instruments, windows):
        for name, svg in module.pictures().items():
            assert name not in drawings, name
            drawings[name] = svg
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith(".svg") and old[:-4] not in drawings:
            os.remove(os.path.join(OUT, old))
    for name, svg in sorted(drawings.items()):
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg.render())
    with open(QRC, "w", encoding="utf-8") as f:
        f.write('<!DOCTYPE RCC><RCC version="1.0">\n<qresource prefix="/">\n')
        for name in sorted(drawings):
            f.write(f"    <file>pictures/{name}.svg</file>\n")
        f.write("</qresource>\n</RCC>\n")
    print(f"{len(drawings)} drawings written")


if __name__ == "__main__":
    main()
