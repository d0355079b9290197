#!/usr/bin/env python3
"""Makes the game's font: one file cut down to what the game shows.

Latin and Cyrillic come in full (players type their own names) from the Latin face, and kana and the
full-width forms in full from the CJK face; every other character of the localization table and of the
mock player names (kanji, Hangul, symbols) comes from the CJK face. The CJK outlines are turned into
quadratic ones so that both merge into one file.
Usage: subset-font.py --latin NotoSans-Bold.ttf --cjk NotoSansCJK-Bold.ttc [--cjk-face N]
                      --table Localization.csv --names A.json [B.json...] --output GameFont.otf
                      [--licences COPYRIGHT... --licence-output LICENSE]
"""
import argparse
import csv
import json
import sys
import tempfile
from pathlib import Path

from fontTools import subset
from fontTools.merge import Merger
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable

# Latin (basic, supplement, extended A and B, IPA, spacing and combining marks, extended additional),
# Cyrillic and its supplement, general punctuation, currency and letter-like symbols, replacement character;
# for names typed with a Japanese or Korean keyboard: CJK punctuation, hiragana, katakana and its
# extension, Hangul compatibility jamo (what a Korean input method shows while it composes) and the
# full- and half-width forms (about 35 KB compressed). Kanji and Hangul syllables come only as the game's
# texts use them: all of them would make the first download megabytes larger.
FULL_RANGES = [(0x20, 0x7E), (0xA0, 0x36F), (0x400, 0x52F), (0x1E00, 0x1EFF), (0x2000, 0x206F), (0x20A0, 0x20CF),
               (0x2100, 0x214F), (0x3000, 0x30FF), (0x3131, 0x318E), (0x31F0, 0x31FF), (0xFF01, 0xFF9F),
               (0xFFFD, 0xFFFD)]
# The copyright, licence and font names stay with the file.
KEPT_NAMES = [0, 1, 2, 3, 4, 5, 6, 13, 14]


def table_characters(path):
    chars = set()
    with open(path, encoding="utf-8", newline="") as f:
        for row in csv.reader(f, skipinitialspace=True):
            for cell in row:
                chars.update(cell)
    return chars


def json_characters(value):
    if isinstance(value, str):
        return set(value)
    if isinstance(value, list):
        return set().union(*map(json_characters, value)) if value else set()
    if isinstance(value, dict):
        return json_characters(list(value.keys())) | json_characters(list(value.values()))
    return set()


def cut(path, face, codepoints, features):
    options = subset.Options()
    options.font_number = face
    options.layout_features = features
    options.hinting = False
    options.name_IDs = KEPT_NAMES
    options.notdef_outline = True
    font = subset.load_font(path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(codepoints))
    subsetter.subset(font)
    return font


def to_quadratic(font):
    """Replaces cubic (CFF) outlines with quadratic (glyf) ones, within one font unit."""
    if "CFF " not in font:
        return
    order = font.getGlyphOrder()
    glyphs = font.getGlyphSet()
    glyf = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = {}
    for name in order:
        pen = TTGlyphPen(None)
        glyphs[name].draw(Cu2QuPen(pen, max_err=1.0, reverse_direction=True))
        glyf.glyphs[name] = pen.glyph()
    for tag in ("CFF ", "VORG"):
        if tag in font:
            del font[tag]
    font["glyf"] = glyf
    font["loca"] = newTable("loca")
    maxp = newTable("maxp")
    maxp.tableVersion = 0x00010000
    for field in ("maxZones",):
        setattr(maxp, field, 1)
    for field in ("maxPoints", "maxContours", "maxCompositePoints", "maxCompositeContours", "maxTwilightPoints",
                  "maxStorage", "maxFunctionDefs", "maxInstructionDefs", "maxStackElements",
                  "maxSizeOfInstructions", "maxComponentElements", "maxComponentDepth"):
        setattr(maxp, field, 0)
    maxp.numGlyphs = len(order)
    font["maxp"] = maxp
    font["head"].glyphDataFormat = 0
    font["post"].formatType = 3.0
    font.sfntVersion = "\0\1\0\0"
    font.recalcBBoxes = True


def write_licences(sources, out):
    parts = ["GameFont.otf is a subset of two fonts, Noto Sans Bold (Latin and Cyrillic) and Noto Sans CJK JP Bold\n"
             "(the rest), merged into one file at build time. Both are under the SIL Open Font License 1.1.\n"
             "Their Debian copyright files follow.\n"]
    for source in sources:
        parts.append("\n" + "=" * 72 + "\n" + Path(source).read_text(encoding="utf-8"))
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text("".join(parts), encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--latin", required=True)
    parser.add_argument("--cjk", required=True)
    parser.add_argument("--cjk-face", type=int, default=0)
    parser.add_argument("--table", required=True)
    parser.add_argument("--names", nargs="*", default=[])
    parser.add_argument("--output", required=True)
    parser.add_argument("--licences", nargs="*", default=[], help="the source fonts' licence files")
    parser.add_argument("--licence-output", help="where to write the licences together")
    args = parser.parse_args()

    try:
        chars = table_characters(args.table)
        for name in args.names:
            with open(name, encoding="utf-8") as f:
                chars |= json_characters(json.load(f))
    except (OSError, UnicodeDecodeError, json.JSONDecodeError) as error:
        sys.exit(f"subset-font: {error}")
    wanted = {ord(c) for c in chars if c.isprintable()}
    for first, last in FULL_RANGES:
        wanted.update(range(first, last + 1))

    latin = cut(args.latin, 0, wanted, ["kern"])
    rest = wanted - set(latin.getBestCmap())
    cjk = cut(args.cjk, args.cjk_face, rest, [])
    for tag in ("GSUB", "GPOS", "vhea", "vmtx"):
        if tag in cjk:
            del cjk[tag]
    # Variation sequences are of no use to the game's layout, and the merge would drop them noisily.
    cjk["cmap"].tables = [t for t in cjk["cmap"].tables if t.format != 14]
    to_quadratic(cjk)

    out = Path(args.output)
    out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        parts = []
        for index, font in enumerate((latin, cjk)):
            part = Path(folder) / f"part{index}.ttf"
            font.save(part)
            parts.append(str(part))
        merged = Merger().merge(parts)
    merged.save(out)
    if args.licence_output:
        write_licences(args.licences, Path(args.licence_output))
    shown = merged.getBestCmap()
    missing = sorted(ord(c) for c in chars if c.isprintable() and ord(c) not in shown)
    if missing:
        print("subset-font: neither font draws " + " ".join(f"U+{c:04X}" for c in missing), file=sys.stderr)


if __name__ == "__main__":
    main()
