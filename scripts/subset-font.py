#!/usr/bin/env python3
"""Makes the game's font in two parts cut down to what the game shows: the base and the extra part.

The base holds what a first visit shows: Basic Latin, Latin-1 and Latin Extended-A in full (players type
their own names), every character of the texts of the base's languages (English, French, German and
Portuguese: --base-languages), the names of all languages (the settings window shows each in its own
script) and the few characters the game's code draws itself. The mock players' names need not be in it:
a browser's search before a match waits for the extra part (a match shows the player's own name too). The extra part holds everything else the game draws: Cyrillic and
the other Latin blocks in full, kana and the full-width forms in full, and the other characters of the
table (kanji, Hangul, symbols), so that a browser can fetch it after the start. The CJK scripts come from
the CJK face and everything else from the Latin face where it has it (else from the CJK face); the CJK
outlines are turned into quadratic ones so that they merge with the Latin ones. Every part gets the same line
metrics and every character the advance of the face it comes from, so that a text measures the same
whichever part draws it; the extra part also holds the base's characters that kern with its own, so that
such a pair kerns as in one font. A listing of the code points only the extra part draws goes beside it,
for a game that has the base and waits for the part.
Usage: subset-font.py --latin NotoSans-Bold.ttf --cjk NotoSansCJK-Bold.ttc [--cjk-face N]
                      --table Localization.csv --base-languages en fr ger por --names A.json [B.json...]
                      --output GameFont.otf --extra-output GameFontExtra.otf --extra-listing GameFontExtra.json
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
from fontTools.ttLib import TTFont, newTable

# What the game's font draws in full: Latin (basic, supplement, extended A and B, IPA, spacing and
# combining marks, extended additional), Cyrillic and its supplement, general punctuation, currency and
# letter-like symbols, the replacement character; for names typed with a Japanese or Korean keyboard: CJK
# punctuation, hiragana, katakana and its extension, Hangul compatibility jamo (what a Korean input method
# shows while it composes) and the full- and half-width forms. Kanji and Hangul syllables come only as the
# game's texts use them: all of them would make the font megabytes larger.
FULL_RANGES = [(0x20, 0x7E), (0xA0, 0x36F), (0x400, 0x52F), (0x1E00, 0x1EFF), (0x2000, 0x206F), (0x20A0, 0x20CF),
               (0x2100, 0x214F), (0x3000, 0x30FF), (0x3131, 0x318E), (0x31F0, 0x31FF), (0xFF01, 0xFF9F),
               (0xFFFD, 0xFFFD)]
# What the base draws in full: Basic Latin, Latin-1, Latin Extended-A and the replacement character.
BASE_RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0xFFFD, 0xFFFD)]
# Characters the game's code draws itself: the ellipsis of a text cut to fit and of a scrolled name field.
CODE_CHARACTERS = "\u2026"
# The CJK scripts, which come from the CJK face: Hangul jamo, the CJK radicals, punctuation, kana, bopomofo,
# compatibility jamo, enclosed and compatibility forms, the ideographs, Yi, Hangul syllables, compatibility
# ideographs, vertical and compatibility forms, the full- and half-width forms and the further planes'
# ideographs.
CJK_RANGES = [(0x1100, 0x11FF), (0x2E80, 0xA4CF), (0xA960, 0xA97F), (0xAC00, 0xD7FF), (0xF900, 0xFAFF),
              (0xFE10, 0xFE1F), (0xFE30, 0xFE4F), (0xFF00, 0xFFEF), (0x20000, 0x3FFFF)]
# The table's rows of the language names, which the settings window shows in every language: the base
# draws them, so that the choice of a language reads right before the extra part is there.
LANGUAGE_KEYS = "lang_"
# The copyright, licence and font names stay with the file.
KEPT_NAMES = [0, 1, 2, 3, 4, 5, 6, 13, 14]


def table_characters(path, base_languages):
    """Every character of the table, and those the base draws: of the base languages' columns and of the
    rows whose key starts with LANGUAGE_KEYS. Exits naming a base language the table has no column for."""
    chars, base = set(), set()
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f, skipinitialspace=True))
    header = rows[0] if rows else []
    unknown = [code for code in base_languages if code not in header[1:]]
    if unknown:
        sys.exit(f"subset-font: {path} has no column for the base language(s) {' '.join(unknown)}")
    columns = [header.index(code) for code in base_languages]
    for row in rows[1:]:
        for cell in row:
            chars.update(cell)
        if row and row[0].startswith(LANGUAGE_KEYS):
            base.update("".join(row[1:]))
        base.update("".join(row[i] for i in columns if i < len(row)))
    return chars, base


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


def in_ranges(codepoint, runs):
    return any(first <= codepoint <= last for first, last in runs)


def kerning_partners(font, glyphs):
    """The glyphs of `font` that kern (a pair adjustment of the advance) with one of `glyphs`, either side."""
    partners = set()
    order = font.getGlyphOrder()
    for lookup in font["GPOS"].table.LookupList.Lookup if "GPOS" in font else []:
        for table in lookup.SubTable:
            if lookup.LookupType == 9:
                table = table.ExtSubTable
            if table.LookupType != 2:
                continue
            pairs = []
            if table.Format == 1:
                for first, pair_set in zip(table.Coverage.glyphs, table.PairSet):
                    seconds = [r.SecondGlyph for r in pair_set.PairValueRecord if getattr(r.Value1, "XAdvance", 0)]
                    pairs.append(({first}, set(seconds)))
            else:
                firsts, seconds = {}, {}
                for glyph in table.Coverage.glyphs:
                    firsts.setdefault(table.ClassDef1.classDefs.get(glyph, 0), set()).add(glyph)
                for glyph in order:
                    seconds.setdefault(table.ClassDef2.classDefs.get(glyph, 0), set()).add(glyph)
                for c1, record in enumerate(table.Class1Record):
                    for c2, value in enumerate(record.Class2Record):
                        if getattr(value.Value1, "XAdvance", 0) and c1 in firsts and c2 in seconds:
                            pairs.append((firsts[c1], seconds[c2]))
            for left, right in pairs:
                if left & glyphs:
                    partners |= right
                if right & glyphs:
                    partners |= left
    return partners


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
    parts = ["GameFont.otf and GameFontExtra.otf are subsets of two fonts, Noto Sans Bold (Latin and Cyrillic) and\n"
             "Noto Sans CJK JP Bold (the rest), cut at build time. Both are under the SIL Open Font License 1.1.\n"
             "Their Debian copyright files follow.\n"]
    for source in sources:
        parts.append("\n" + "=" * 72 + "\n" + Path(source).read_text(encoding="utf-8"))
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text("".join(parts), encoding="utf-8")


def check_measures(parts, faces):
    """Exits when a part's line metrics differ from another's, or a character's advance from its face's."""
    metrics = {(p["head"].unitsPerEm, p["hhea"].ascent, p["hhea"].descent, p["hhea"].lineGap) for p in parts}
    if len(metrics) != 1:
        sys.exit(f"subset-font: the parts' line metrics differ: {sorted(metrics)}")
    wrong = []
    for part in parts:
        for codepoint, glyph in part.getBestCmap().items():
            face = faces(codepoint)
            if part["hmtx"][glyph][0] != face["hmtx"][face.getBestCmap()[codepoint]][0]:
                wrong.append(f"U+{codepoint:04X}")
    if wrong:
        sys.exit("subset-font: a part's advance differs from its face's for " + " ".join(wrong))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--latin", required=True)
    parser.add_argument("--cjk", required=True)
    parser.add_argument("--cjk-face", type=int, default=0)
    parser.add_argument("--table", required=True)
    parser.add_argument("--base-languages", nargs="+", required=True, help="the table's columns the base draws")
    parser.add_argument("--names", nargs="*", default=[])
    parser.add_argument("--output", required=True, help="the base")
    parser.add_argument("--extra-output", required=True, help="the extra part")
    parser.add_argument("--extra-listing", required=True, help="the code points only the extra part draws, as JSON runs")
    parser.add_argument("--licences", nargs="*", default=[], help="the source fonts' licence files")
    parser.add_argument("--licence-output", help="where to write the licences together")
    args = parser.parse_args()

    try:
        chars, base_chars = table_characters(args.table, args.base_languages)
        for name in args.names:
            with open(name, encoding="utf-8") as f:
                chars |= json_characters(json.load(f))
    except (OSError, UnicodeDecodeError, json.JSONDecodeError) as error:
        sys.exit(f"subset-font: {error}")
    wanted = {ord(c) for c in chars if c.isprintable()}
    for first, last in FULL_RANGES:
        wanted.update(range(first, last + 1))
    base_wanted = {ord(c) for c in base_chars | set(CODE_CHARACTERS) if c.isprintable()}
    for first, last in BASE_RANGES:
        base_wanted.update(range(first, last + 1))
    wanted |= base_wanted

    latin_face = TTFont(args.latin)
    cjk_face = TTFont(args.cjk, fontNumber=args.cjk_face)
    latin_drawn = set(latin_face.getBestCmap())
    from_latin = {c for c in wanted if c in latin_drawn and not in_ranges(c, CJK_RANGES)}
    base_latin, extra_latin = from_latin & base_wanted, from_latin - base_wanted
    # The base's characters that kern with one of the extra part's go into it too, so that such a pair,
    # which the two parts draw, kerns as in one font.
    glyph_of = latin_face.getBestCmap()
    partners = kerning_partners(latin_face, {glyph_of[c] for c in extra_latin})
    extra_latin |= {c for c in base_latin if glyph_of[c] in partners}

    latin = cut(args.latin, 0, base_latin, ["kern"])
    symbols = cut(args.cjk, args.cjk_face, base_wanted - from_latin, []) if base_wanted - from_latin else None
    latin_extra = cut(args.latin, 0, extra_latin, ["kern"]) if extra_latin else None
    cjk = cut(args.cjk, args.cjk_face, wanted - base_wanted - from_latin, [])
    for font in filter(None, (symbols, cjk)):
        prepare_cjk(font)
    share_line_metrics([f for f in (latin, symbols, latin_extra, cjk) if f])

    base = save_merged([f for f in (latin, symbols) if f], Path(args.output))
    extra = save_merged([f for f in (latin_extra, cjk) if f], Path(args.extra_output))
    check_measures([base, extra], lambda c: latin_face if c in from_latin else cjk_face)
    drawn = set(extra.getBestCmap()) - set(base.getBestCmap())
    listing = Path(args.extra_listing)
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
