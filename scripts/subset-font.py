#!/usr/bin/env python3
"""Makes the game's font in two parts cut down to what the game shows: the base and the CJK part.

Latin and Cyrillic come in full (players type their own names) from the Latin face, and kana and the
full-width forms in full from the CJK face; every other character of the localization table and of the
mock player names (kanji, Hangul, symbols) comes from the CJK face. The base holds everything outside
the CJK scripts (the Latin face's characters and the few symbols only the CJK face draws, merged into one
file) and the language names; the CJK part holds the other characters of the CJK scripts, so that a browser can fetch it after the
start. The CJK outlines are turned into quadratic ones so that they merge with the Latin ones, and both
parts get the same line metrics, so that a line keeps its height whichever part draws it. A listing of
the code points the CJK part draws goes beside it, for a game that has the base and waits for the part.
Usage: subset-font.py --latin NotoSans-Bold.ttf --cjk NotoSansCJK-Bold.ttc [--cjk-face N]
                      --table Localization.csv --names A.json [B.json...] --output GameFont.otf
                      --cjk-output GameFontCJK.otf --cjk-listing GameFontCJK.json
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
# The CJK scripts, which the CJK part holds: Hangul jamo, the CJK radicals, punctuation, kana, bopomofo,
# compatibility jamo, enclosed and compatibility forms, the ideographs, Yi, Hangul syllables, compatibility
# ideographs, vertical and compatibility forms, the full- and half-width forms and the further planes'
# ideographs.
CJK_RANGES = [(0x1100, 0x11FF), (0x2E80, 0xA4CF), (0xA960, 0xA97F), (0xAC00, 0xD7FF), (0xF900, 0xFAFF),
              (0xFE10, 0xFE1F), (0xFE30, 0xFE4F), (0xFF00, 0xFFEF), (0x20000, 0x3FFFF)]
# The table's rows of the language names, which the settings window shows in every language: the base
# draws them, so that the choice of Japanese and Korean reads right before the CJK part is there.
LANGUAGE_KEYS = "lang_"
# The copyright, licence and font names stay with the file.
KEPT_NAMES = [0, 1, 2, 3, 4, 5, 6, 13, 14]


def table_characters(path):
    """Every character of the table, and those of the rows whose key starts with LANGUAGE_KEYS."""
    chars, names = set(), set()
    with open(path, encoding="utf-8", newline="") as f:
        for row in csv.reader(f, skipinitialspace=True):
            for cell in row:
                chars.update(cell)
            if row and row[0].startswith(LANGUAGE_KEYS):
                names.update("".join(row[1:]))
    return chars, names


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


def in_cjk_part(codepoint):
    return any(first <= codepoint <= last for first, last in CJK_RANGES)


def share_line_metrics(fonts):
    """Gives every font the tallest ascent, the deepest descent and the widest line gap of them all."""
    hhea = [f["hhea"] for f in fonts]
    ascent, descent, gap = max(h.ascent for h in hhea), min(h.descent for h in hhea), max(h.lineGap for h in hhea)
    os2 = [f["OS/2"] for f in fonts]
    typo = (max(o.sTypoAscender for o in os2), min(o.sTypoDescender for o in os2), max(o.sTypoLineGap for o in os2))
    win = (max(o.usWinAscent for o in os2), max(o.usWinDescent for o in os2))
    for font in fonts:
        font["hhea"].ascent, font["hhea"].descent, font["hhea"].lineGap = ascent, descent, gap
        o = font["OS/2"]
        o.sTypoAscender, o.sTypoDescender, o.sTypoLineGap = typo
        o.usWinAscent, o.usWinDescent = win


def prepare_cjk(font):
    """Makes a cut of the CJK face mergeable: no layout or vertical tables, no variation sequences (of
    no use to the game's layout, and the merge would drop them noisily), quadratic outlines."""
    for tag in ("GSUB", "GPOS", "vhea", "vmtx"):
        if tag in font:
            del font[tag]
    font["cmap"].tables = [t for t in font["cmap"].tables if t.format != 14]
    to_quadratic(font)


def save_merged(fonts, out):
    """Saves the fonts merged into one file at `out` (a single font as it is)."""
    out.parent.mkdir(parents=True, exist_ok=True)
    if len(fonts) == 1:
        fonts[0].save(out)
        return fonts[0]
    with tempfile.TemporaryDirectory() as folder:
        parts = []
        for index, font in enumerate(fonts):
            part = Path(folder) / f"part{index}.ttf"
            font.save(part)
            parts.append(str(part))
        merged = Merger().merge(parts)
    merged.save(out)
    return merged


def ranges(codepoints):
    """Sorted code points as [first, last] runs."""
    runs = []
    for c in sorted(codepoints):
        if runs and runs[-1][1] == c - 1:
            runs[-1][1] = c
        else:
            runs.append([c, c])
    return runs


def write_licences(sources, out):
    parts = ["GameFont.otf and GameFontCJK.otf are subsets of two fonts, Noto Sans Bold (Latin and Cyrillic) and\n"
             "Noto Sans CJK JP Bold (the rest), cut at build time. Both are under the SIL Open Font License 1.1.\n"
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
    parser.add_argument("--output", required=True, help="the base")
    parser.add_argument("--cjk-output", required=True, help="the CJK part")
    parser.add_argument("--cjk-listing", required=True, help="the code points the CJK part draws, as JSON runs")
    parser.add_argument("--licences", nargs="*", default=[], help="the source fonts' licence files")
    parser.add_argument("--licence-output", help="where to write the licences together")
    args = parser.parse_args()

    try:
        chars, language_names = table_characters(args.table)
        for name in args.names:
            with open(name, encoding="utf-8") as f:
                chars |= json_characters(json.load(f))
    except (OSError, UnicodeDecodeError, json.JSONDecodeError) as error:
        sys.exit(f"subset-font: {error}")
    wanted = {ord(c) for c in chars if c.isprintable()}
    for first, last in FULL_RANGES:
        wanted.update(range(first, last + 1))

    base_wanted = {c for c in wanted if not in_cjk_part(c)} | {ord(c) for c in language_names if c.isprintable()}
    latin = cut(args.latin, 0, base_wanted, ["kern"])
    symbols_wanted = base_wanted - set(latin.getBestCmap())
    symbols = cut(args.cjk, args.cjk_face, symbols_wanted, []) if symbols_wanted else None
    cjk = cut(args.cjk, args.cjk_face, wanted - base_wanted, [])
    for font in filter(None, (symbols, cjk)):
        prepare_cjk(font)
    share_line_metrics([f for f in (latin, symbols, cjk) if f])

    base = save_merged([f for f in (latin, symbols) if f], Path(args.output))
    save_merged([cjk], Path(args.cjk_output))
    drawn = set(cjk.getBestCmap())
    listing = Path(args.cjk_listing)
    listing.parent.mkdir(parents=True, exist_ok=True)
    listing.write_text(json.dumps({"codePoints": ranges(drawn)}, separators=(",", ":")) + "\n", encoding="utf-8")
    if args.licence_output:
        write_licences(args.licences, Path(args.licence_output))
    shown = set(base.getBestCmap()) | drawn
    missing = sorted(ord(c) for c in chars if c.isprintable() and ord(c) not in shown)
    if missing:
        print("subset-font: neither font draws " + " ".join(f"U+{c:04X}" for c in missing), file=sys.stderr)

if __name__ == "__main__":
    main()
