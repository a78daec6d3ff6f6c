#!/usr/bin/python3
"""web/subset_fonts.py OUT_DIR: writes the game's fonts cut to the characters its resources use.

The page ships its fonts inside its data, so each face keeps only the code points of the shipped
texts and sprites (every CSV and JSON file under resources/) plus printable ASCII, with all of its
layout features, so Arabic and Thai still shape. A collection (the CJK faces) stays a collection
with its faces in the same order, since the game opens them by index.
"""
import hashlib
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

ROOT = pathlib.Path(__file__).resolve().parent.parent
FACES = ["NotoSans-Bold.ttf", "NotoSansThai-Bold.ttf", "NotoSansArabic-Bold.ttf",
         "NotoColorEmoji.ttf", "NotoSansCJK-Bold.ttc"]
FOLDERS = ["/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"]


def code_points():
    points = set(range(0x20, 0x7F)) | {0x2026, 0x00D7, 0x00B7, 0x2013, 0x2014, 0x00A0}
    for path in sorted((ROOT / "resources").rglob("*")):
        if path.suffix in (".csv", ".json", ".txt"):
            points.update(ord(c) for c in path.read_text(encoding="utf-8") if ord(c) >= 0x20)
    return points


def options():
    o = subset.Options()
    o.layout_features = ["*"]
    o.name_IDs = ["*"]
    o.notdef_outline = True
    o.glyph_names = False
    o.hinting = False
    return o


def cut(font, points):
    s = subset.Subsetter(options())
    s.populate(unicodes=points)
    s.subset(font)


def main():
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    points = code_points()
    # The same characters, faces and script make the same files: keep the last ones.
    key = hashlib.sha256(repr((sorted(points), pathlib.Path(__file__).read_text(),
                               [(d, n, (pathlib.Path(d) / n).exists() and (pathlib.Path(d) / n).stat().st_size)
                                for d in FOLDERS for n in FACES])).encode()).hexdigest()
    stamp = out / ".key"
    if stamp.exists() and stamp.read_text() == key:
        return
    for name in FACES:
        source = next((pathlib.Path(d) / name for d in FOLDERS if (pathlib.Path(d) / name).exists()), None)
        if source is None:
            print(f"subset_fonts: {name} not found; the page will miss its glyphs", file=sys.stderr)
            continue
        if name.endswith(".ttc"):
            collection = TTCollection(str(source))
            for font in collection.fonts:
                cut(font, points)
            collection.save(str(out / name))
        else:
            font = TTFont(str(source))
            cut(font, points)
            font.save(str(out / name))
        print(f"subset_fonts: {name} {source.stat().st_size // 1024} KB -> {(out / name).stat().st_size // 1024} KB")
    stamp.write_text(key)


if __name__ == "__main__":
    main()
