"""The five runners, each in its mystery look and five skins, drawn as body parts that the game
stacks (tail, lower body, upper body, hair, eyes, nose) plus two portraits per look.

Coordinates are in hundredths of a world unit, y downward, origin between the runner's feet.
Every part shows the same whole drawing through its own window, so the parts meet without seams."""

from svg import OUTLINE, WHITE, circle, doc, ellipse, flat, line, mix, path, rrect, shaded, text, uid

# Part windows (x, y, w, h) in character space: where the game places each part on the runner
# (the content's body parts give each the same size, and its middle, in world units). Every window
# holds all of its part's drawing with room to spare, beaks, wattles, hats and tails included; only
# the seam where the upper body overlaps the lower (the lower's top, the upper's bottom) cuts the
# drawing. Sides that are multiples of 2.5 make whole pixels.
PARTS = {
    "tail": (-67.5, -67.5, 35, 35),
    "bodyDown": (-50, -62.5, 100, 65),
    "bodyTop": (-47.5, -117.5, 95, 62.5),
    "hair": (-28.75, -136.25, 57.5, 32.5),
    "eyes": (-12.5, -100, 45, 20),
    "nose": (22.5, -87.5, 25, 22.5),
}
# The edges of a part's frame that meet another part: drawing may run up to them.
SEAMS = {"bodyDown": {"top"}, "bodyTop": {"bottom"}}
ORDER = ["tail", "bodyDown", "bodyTop", "hair", "eyes", "nose"]
PX_PER_UNIT = 1.6  # pixels per character-space unit: 160 per world unit

CHARACTERS = ["Chicken", "Pigeon", "Scarecrow", "Astronaut", "Ghost"]

SILHOUETTE = "#3d2f5e"


def eyes(mystery, iris=None, lid=None):
    """Two big cartoon eyes looking forward (to +x)."""
    if mystery:
        return "".join(flat(f'<ellipse cx="{x}" cy="-90" rx="5" ry="2.6"/>', "#ffe45c") for x in (5, 21))
    out = []
    for x in (4.5, 21):
        out.append(shaded(f'<ellipse cx="{x}" cy="-90" rx="6.4" ry="6.6"/>', WHITE, width=2.4,
                          bbox=(x - 6.4, -96.6, 12.8, 13.2), light=False))
        if iris:
            out.append(flat(f'<circle cx="{x + 1.8}" cy="-89.6" r="4"/>', iris))
        out.append(flat(f'<circle cx="{x + 2.2}" cy="-89.5" r="2.8"/>', "#1b1226"))
        out.append(flat(f'<circle cx="{x + 3.3}" cy="-91.2" r="1.1"/>', WHITE))
        if lid:
            out.append(flat(f'<path d="M{x - 7} -94 Q{x} -99 {x + 7} -94 L{x + 7} -97.5 L{x - 7} -97.5 Z"/>', lid))
    return "".join(out)


def blush(x=31, y=-71):
    return flat(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="3"/>', "#ff7a9c", opacity=0.7)


def smile(x=30, y=-67, w=7):
    return line(f"M{x - w} {y} Q{x} {y + 6} {x + w} {y - 1}", OUTLINE, 2.2)


# Hats and crests for the hair slot, shared by the characters' skins: (kind, colour, trim).
def hat(kind, c1, c2):
    if kind == "cap":
        return (path("M-20 -110 C-20 -130 16 -130 16 -112 Z", c1, 3, bbox=(-20, -128, 36, 18))
                + path("M8 -112 L24 -110 C24 -108 22 -108.5 8 -108.5 Z", c2, 2.6)
                + flat('<circle cx="-2" cy="-126" r="2"/>', c2, 1.5))
    if kind == "party":
        return (path("M-14 -110 L0 -130 L12 -110 Z", c1, 3, bbox=(-14, -130, 26, 20))
                + line("M-9 -116 L6 -119 M-5 -123 L3 -124.5", c2, 2.5)
                + circle(0, -129, 3.2, c2, 2))
    if kind == "beanie":
        return (path("M-19 -109 C-19 -129 19 -129 19 -109 Z", c1, 3, bbox=(-19, -126, 38, 17))
                + rrect(-21, -114, 42, 7, 3.5, c2, 2.6, light=False)
                + circle(0, -127, 3.5, c2, 2))
    if kind == "tophat":
        return (rrect(-12, -131, 24, 19, 2, c1, 3)
                + flat('<rect x="-12" y="-118" width="24" height="4"/>', c2)
                + rrect(-20, -114, 40, 5, 2.5, c1, 2.6, light=False))
    if kind == "bow":
        return (path("M0 -116 L-14 -124 L-14 -108 Z", c1, 2.6, bbox=(-14, -124, 14, 16))
                + path("M0 -116 L14 -124 L14 -108 Z", c1, 2.6, bbox=(0, -124, 14, 16))
                + circle(0, -116, 3.5, c2, 2.2))
    raise ValueError(kind)


def chicken(p, mystery):
    body, belly, beak, comb = p["body"], p["belly"], p["accent"], p["hair"]
    d = {}
    d["tail"] = "".join(path(f"M-38 -48 Q{-60 + k * 3} {-66 + k * 10} {-63 + k * 2} {-58 + k * 9} Q-52 {-52 + k * 4} -38 -40 Z",
                             mix(body, "#ffffff", 0.15) if not mystery else body, 2.6, bbox=(-63, -66 + k * 10, 25, 20))
                        for k in range(3))
    legs = line("M-12 -14 L-13 -3 M12 -14 L13 -3", beak if not mystery else body, 4)
    feet = "".join(path(f"M{x - 8} -1 Q{x} -8 {x + 9} -1 Z", beak, 2.4) for x in (-13, 13))
    blob = ellipse(0, -61, 42.5, 52, body, 4)
    wing = path("M-24 -50 Q-38 -34 -26 -22 Q-20 -26 -16 -21 Q-10 -26 -5 -22 Q0 -32 -6 -44 Q-14 -54 -24 -50 Z",
                mix(body, "#d9a066", 0.22), 2.8, bbox=(-34, -52, 34, 31))
    bellyp = flat('<ellipse cx="10" cy="-29" rx="20" ry="14"/>', belly, opacity=0.9) if not mystery else ""
    d["bodyDown"] = legs + feet + blob + bellyp + wing
    d["bodyTop"] = blob + ("" if mystery else blush() + blush(10, -73))
    d["hair"] = p["hat"] or (path("M-16 -110 Q-20 -124 -10 -122 Q-8 -132 1 -126 Q8 -134 12 -124 Q22 -124 14 -110 Z",
                                  comb, 3, bbox=(-20, -132, 42, 22)))
    d["eyes"] = eyes(mystery)
    wattle = "" if mystery else path("M30 -78 Q32 -70 28 -68 Q24 -70 26 -78 Z", comb, 2)
    d["nose"] = path("M27 -84 L44.5 -80 L27 -75.5 Z", beak, 2.4, bbox=(27, -84, 17, 9)) + line("M28 -80 L40 -80", OUTLINE, 1.2) + wattle
    return d


def pigeon(p, mystery):
    body, neck, feet_c = p["body"], p["belly"], p["accent"]
    d = {}
    d["tail"] = path("M-36 -52 L-60 -63 Q-67 -52 -61 -40 L-36 -42 Z", mix(body, "#3a1f5c", 0.2), 2.6, bbox=(-64, -63, 28, 23)) \
        + ("" if mystery else line("M-59 -60 Q-63 -52 -59 -43", "#2b2f3a", 3.4))
    legs = line("M-10 -14 L-11 -3 M12 -14 L13 -3", feet_c, 4)
    feet = "".join(path(f"M{x - 8} -1 Q{x} -7 {x + 9} -1 Z", feet_c, 2.4) for x in (-11, 13))
    blob = ellipse(0, -60, 42.5, 52, body, 4)
    band = "" if mystery else (flat('<path d="M-42 -78 Q0 -48 42 -78 L44 -62 Q0 -34 -44 -62 Z"/>', neck, opacity=0.85)
                               + flat('<path d="M-43 -70 Q0 -44 43 -70 L44 -64 Q0 -38 -44 -64 Z"/>', mix(neck, "#7a3fb0", 0.6), opacity=0.7))
    wing = path("M-26 -46 Q-36 -22 -2 -20 Q10 -30 -4 -46 Z", mix(body, "#3a1f5c", 0.15), 2.8, bbox=(-34, -46, 40, 26))
    bars = "" if mystery else line("M-22 -34 L-4 -30 M-20 -27 L-3 -24", "#3b4250", 2.6)
    d["bodyDown"] = legs + feet + blob + band + wing + bars
    d["bodyTop"] = blob + band
    d["hair"] = p["hat"] or path("M-6 -110 Q-4 -124 4 -118 Q8 -126 12 -112 Z", mix(body, "#3a1f5c", 0.2), 2.6)
    d["eyes"] = eyes(mystery, iris="#ff8a1e")
    d["nose"] = path("M27 -82 L44 -79 L27 -76 Z", "#3b3b46", 2.2) + (flat('<ellipse cx="30" cy="-82.5" rx="3.4" ry="2"/>', "#f4f0ea", 1.2) if not mystery else "")
    return d


def scarecrow(p, mystery):
    sack, overall, straw = p["body"], p["belly"], p["accent"]
    d = {}
    d["tail"] = "".join(line(f"M-38 -50 L{-62 + k * 2} {-62 + k * 8}", straw, 4.5) for k in range(4)) \
        + "".join(line(f"M-38 -50 L{-62 + k * 2} {-62 + k * 8}", mix(straw, "#5b3a10", 0.4), 1.4) for k in range(4))
    boots = "".join(rrect(x - 10, -10, 20, 10, 4, straw if mystery else "#6b4a2b", 2.6) for x in (-13, 13))
    body = path("M-40 -58 L40 -58 L42 -20 Q42 -8 28 -8 L-28 -8 Q-42 -8 -42 -20 Z", overall, 4, bbox=(-42, -58, 84, 50))
    straps = "" if mystery else (line("M-22 -58 L-22 -40 M22 -58 L22 -40", mix(overall, "#1b1226", 0.3), 4)
                                 + flat('<circle cx="-22" cy="-42" r="3"/>', "#ffd23f", 1.6) + flat('<circle cx="22" cy="-42" r="3"/>', "#ffd23f", 1.6)
                                 + rrect(-4, -34, 14, 12, 2, "#e8452c", 2.2, light=False)
                                 + line("M-2 -32 L8 -24 M8 -32 L-2 -24", "#ffe6a0", 1.2))
    tufts = "".join(line(f"M{x} -10 L{x + dx} -2", straw, 3.5) for x, dx in ((-30, -4), (-26, 0), (26, 0), (30, 4)))
    d["bodyDown"] = tufts + boots + body + straps
    head = ellipse(0, -82, 40, 31, sack, 4)
    stitches = "" if mystery else (line("M14 -64 Q27 -60 38 -68", OUTLINE, 2.2)
                                   + "".join(line(f"M{x} -67 L{x + 1} -60", OUTLINE, 1.6) for x in (18, 25, 32))
                                   + line("M-24 -98 L-16 -92 M-16 -98 L-24 -92", mix(sack, "#5b3a10", 0.5), 1.8))
    rope = rrect(-30, -60, 60, 7, 3.5, mix(straw, "#6b4a2b", 0.5), 2.6, light=False)
    d["bodyTop"] = head + stitches + rope
    d["hair"] = p["hat"] or (path("M-24 -109 Q0 -115 24 -109 Q25 -111 14 -113 Q12 -131 0 -131 Q-12 -131 -14 -113 Q-25 -111 -24 -109 Z",
                                  sack if mystery else "#d9a441", 3, bbox=(-25, -131, 50, 22))
                          + ("" if mystery else line("M-13 -116 Q0 -119 13 -116", "#c0392b", 3)))
    d["eyes"] = eyes(mystery)
    d["nose"] = path("M28 -83 L44.5 -79.5 L28 -76 Z", straw if mystery else "#f28a1a", 2.2, bbox=(28, -83, 16, 7)) + line("M33 -82 L34 -77", OUTLINE, 1)
    return d


def astronaut(p, mystery):
    suit, visor, trim = p["body"], p["belly"], p["accent"]
    d = {}
    d["tail"] = rrect(-62, -63, 24, 26, 6, mix(suit, "#3a1f5c", 0.15), 2.6) + (
        "" if mystery else flat('<rect x="-58" y="-57" width="6" height="14" rx="2"/>', trim, 1.5))
    boots = "".join(rrect(x - 11, -12, 22, 12, 5, trim if mystery else "#5a6274", 2.6) for x in (-13, 13))
    body = rrect(-40, -58, 80, 48, 18, suit, 4)
    gear = "" if mystery else (rrect(-4, -46, 22, 16, 3, "#5a6274", 2.4, light=False)
                               + flat('<circle cx="2" cy="-38" r="2.4"/>', "#e8452c") + flat('<circle cx="10" cy="-38" r="2.4"/>', "#7cff6b")
                               + flat('<rect x="-40" y="-24" width="80" height="6"/>', trim))
    d["bodyDown"] = boots + body + gear
    helmet = ellipse(0, -82, 42, 32, suit, 4)
    glass = "" if mystery else (shaded('<path d="M-6 -100 Q20 -106 38 -96 Q44 -82 38 -68 Q16 -60 -6 -66 Q-14 -82 -6 -100 Z"/>', visor, width=3,
                                       bbox=(-12, -104, 54, 42)) + smile(24, -71, 6))
    d["bodyTop"] = helmet + glass + (rrect(-30, -60, 60, 6, 3, trim, 2.4, light=False) if not mystery else "")
    d["hair"] = p["hat"] or (line("M-4 -112 L-8 -126", OUTLINE, 2.6) + circle(-8, -127, 4, trim, 2.4))
    d["eyes"] = eyes(mystery)
    d["nose"] = "" if mystery else flat('<ellipse cx="34" cy="-80" rx="3.5" ry="2.2"/>', "#ffffff", opacity=0.8)
    return d


def ghost(p, mystery):
    sheet = p["body"]
    d = {}
    d["tail"] = path("M-36 -52 Q-56 -40 -62 -58 Q-54 -50 -48 -56 Q-44 -62 -38 -60 Z", sheet, 2.6, bbox=(-62, -62, 26, 22))
    shape = ("M-42 -62 C-42 -132 42 -132 42 -62 L42 -16 Q35 -4 28 -14 Q21 -4 14 -14 Q7 -4 0 -14 "
             "Q-7 -4 -14 -14 Q-21 -4 -28 -14 Q-35 -4 -42 -16 Z")
    blob = path(shape, sheet, 4, bbox=(-42, -115, 84, 110))
    arm = path("M32 -48 Q48 -44 44 -34 Q38 -36 30 -40 Z", sheet, 2.6)
    d["bodyDown"] = blob + arm
    mouth = "" if mystery else (flat('<ellipse cx="28" cy="-68" rx="4.5" ry="5.5"/>', "#3b1f4a", 2) + blush(38, -74) + blush(12, -75))
    d["bodyTop"] = blob + mouth
    d["hair"] = p["hat"] or path("M-2 -110 Q-8 -126 4 -128 Q-2 -120 6 -114 Z", sheet, 2.6)
    d["eyes"] = eyes(mystery)
    d["nose"] = "" if mystery else flat('<ellipse cx="41" cy="-79" rx="3" ry="2"/>', "#ff7a9c", opacity=0.6)
    return d


DRAW = {"Chicken": chicken, "Pigeon": pigeon, "Scarecrow": scarecrow, "Astronaut": astronaut, "Ghost": ghost}

# Five skins per character: body, belly/detail, accent, hair colour, and a hat (none for the native look).
SKINS = {
    "Chicken": [
        dict(body="#fff6e0", belly="#ffe9b8", accent="#ffa21f", hair="#ef3b2d", hat=None),
        dict(body="#c9773a", belly="#f0b77a", accent="#ffb020", hair="#e8452c", hat=("cap", "#2f6fd6", "#ffd23f")),
        dict(body="#3a3646", belly="#5b5570", accent="#ffb020", hair="#ef3b2d", hat=("party", "#ff4fa0", "#ffe45c")),
        dict(body="#ffb3d1", belly="#ffe1ee", accent="#ff9a1f", hair="#c2185b", hat=("bow", "#ff3f8e", "#ffe45c")),
        dict(body="#ffd84a", belly="#fff2a8", accent="#ff7a1a", hair="#ef3b2d", hat=("tophat", "#2b2140", "#e8452c")),
    ],
    "Pigeon": [
        dict(body="#9aa8ba", belly="#3fbf8f", accent="#ff8aa6", hair="", hat=None),
        dict(body="#e9edf2", belly="#b8c4d4", accent="#ff8aa6", hair="", hat=("beanie", "#e8452c", "#ffffff")),
        dict(body="#6b5a8e", belly="#42d4c4", accent="#ff8aa6", hair="", hat=("cap", "#ffd23f", "#2b2140")),
        dict(body="#8fc4ff", belly="#ffe45c", accent="#ff8aa6", hair="", hat=("party", "#7cff6b", "#ff4fa0")),
        dict(body="#5b616e", belly="#ff6fd0", accent="#ffb0c0", hair="", hat=("tophat", "#14101f", "#ffd23f")),
    ],
    "Scarecrow": [
        dict(body="#e6c477", belly="#3f78c9", accent="#f4d34a", hair="", hat=None),
        dict(body="#dcb36a", belly="#c0392b", accent="#f4d34a", hair="", hat=("beanie", "#38c172", "#ffe45c")),
        dict(body="#f0d9a0", belly="#7a4fc8", accent="#ffe07a", hair="", hat=("tophat", "#3a2a1a", "#f28a1a")),
        dict(body="#c89a5a", belly="#2fa84f", accent="#f4d34a", hair="", hat=("cap", "#f28a1a", "#3a2a1a")),
        dict(body="#a8e06a", belly="#3a2a6a", accent="#ffb347", hair="", hat=("party", "#f28a1a", "#3a2a1a")),
    ],
    "Astronaut": [
        dict(body="#f4f6fa", belly="#2a5fc8", accent="#ff7a1a", hair="", hat=None),
        dict(body="#ff8a3a", belly="#243a8a", accent="#ffffff", hair="", hat=None),
        dict(body="#7ee0b0", belly="#5a2a9a", accent="#ffe45c", hair="", hat=("cap", "#2f6fd6", "#ffffff")),
        dict(body="#ffe45c", belly="#d0303a", accent="#2f6fd6", hair="", hat=None),
        dict(body="#2e3448", belly="#d8a8ff", accent="#ff4fa0", hair="", hat=("party", "#ffd23f", "#ff4fa0")),
    ],
    "Ghost": [
        dict(body="#eef2ff", belly="", accent="", hair="", hat=None),
        dict(body="#b9f2c8", belly="", accent="", hair="", hat=("tophat", "#2b2140", "#7a5cff")),
        dict(body="#ffd0ec", belly="", accent="", hair="", hat=("bow", "#ff3f8e", "#ffe45c")),
        dict(body="#c8b4ff", belly="", accent="", hair="", hat=("beanie", "#ff7a1a", "#ffffff")),
        dict(body="#a8e8ff", belly="", accent="", hair="", hat=("party", "#7a5cff", "#ffe45c")),
    ],
}


def look(character, slot):
    """The drawing of one look by part: slot 0 is the mystery look, slot j >= 1 skin j."""
    base = SKINS[character][max(slot, 1) - 1]
    p = dict(base)
    if p["hat"]:
        p["hat"] = hat(*p["hat"])
    mystery = slot == 0
    if mystery:
        p.update(body=SILHOUETTE, belly=SILHOUETTE, accent=mix(SILHOUETTE, "#000000", 0.2), hair=SILHOUETTE, hat=None)
    return DRAW[character](p, mystery)


def clipped(part, content):
    x, y, w, h = PARTS[part]
    cid = uid("w")
    return f'<clipPath id="{cid}"><rect x="{x}" y="{y}" width="{w}" height="{h}" shape-rendering="crispEdges"/></clipPath><g clip-path="url(#{cid})">{content}</g>'


def composite(drawing, view, size, badge=None, overlay=""):
    """The whole runner, every part through its window, in a square view; with a badge colour,
    inside a round badge; overlay is drawn on top."""
    body = "".join(clipped(p, drawing[p]) for p in ORDER) + overlay
    if badge:
        x, y, w, _ = view
        # The ring's outer edge stays 2 units inside the square.
        cx, cy, r = x + w / 2, y + w / 2, w / 2 - 4.5
        cid = uid("b")
        body = (circle(cx, cy, r, badge, 0, light=False) + f'<clipPath id="{cid}"><circle cx="{cx}" cy="{cy}" r="{r}"/></clipPath>'
                + f'<g clip-path="url(#{cid})">{body}</g>' + f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{OUTLINE}" stroke-width="5"/>')
    return doc(size, size, view, body)


def look_name(slot):
    """The name of a look in its sprites' names: "Mystery", "Skin1" to "Skin5"."""
    return "Mystery" if slot == 0 else f"Skin{slot}"


def open_edges():
    """Frames whose drawing runs on at an edge, the parts' seams: name -> edges."""
    return {f"{c}_{look_name(slot)}_{part}": edges for c in CHARACTERS for slot in range(6) for part, edges in SEAMS.items()}


def content_mismatches(content):
    """Where the content's runner parts (the "body" list of Characters.json, sizes and positions
    in world units, y up, positions from the parent's middle) differ from the part windows."""
    def middle(part):
        x, y, w, h = PARTS[part]
        return (x + w / 2) / 100, -(y + h / 2) / 100
    name_to_part = {b["name"]: b["part"] for b in content["body"]}
    found = []
    for b in content["body"]:
        part = b["part"]
        _, _, w, h = PARTS[part]
        if any(abs(a - e) > 1e-6 for a, e in zip(b["size"], (w / 100, h / 100))):
            found.append(f'{b["name"]} has size {b["size"]}, its frame {w / 100:g} x {h / 100:g}')
        cx, cy = middle(part)
        px, py = middle(name_to_part[b["parent"]]) if b.get("parent") else (0, 0)
        if any(abs(a - e) > 1e-6 for a, e in zip(b["pos"][:2], (cx - px, cy - py))):
            found.append(f'{b["name"]} sits at {b["pos"][:2]}, its frame at [{cx - px:g}, {cy - py:g}] from {b.get("parent") or "the feet"}')
    return found


def sprites():
    """Every character sprite: name -> (svg, width, height)."""
    out = {}
    for c in CHARACTERS:
        for slot in range(6):
            drawing = look(c, slot)
            prefix = f"{c}_{look_name(slot)}"
            for part in ORDER:
                x, y, w, h = PARTS[part]
                if not drawing[part]:
                    drawing[part] = ""
                out[f"{prefix}_{part}"] = (doc(round(w * PX_PER_UNIT), round(h * PX_PER_UNIT), PARTS[part], drawing[part]),
                                           round(w * PX_PER_UNIT), round(h * PX_PER_UNIT))
            # The collection's picture: the whole runner.
            # (Views of 0.8 or 1 pixel per unit put the parts' seams on pixel edges.)
            out[f"{prefix}_avatar"] = (composite(drawing, (-80, -145, 160, 160), 128), 128, 128)
            # The scoreboard's picture: the head in a round badge.
            out[f"{prefix}_avatarUI"] = (composite(drawing, (-56, -136, 112, 112), 112, "#7fb2ff" if slot else "#2a2140"), 112, 112)
    # The characters' pictures on the way to their unlock: the mystery look with a question mark.
    for c in CHARACTERS + ["Mystery"]:
        drawing = look(c if c != "Mystery" else "Chicken", 0)
        mark = circle(34, -112, 17, "#ffc83a", 4) + text("?", 34, -123, 22, WHITE)
        out[c] = (composite(drawing, (-80, -145, 160, 160), 128, overlay=mark), 128, 128)
    # The padlock over a mystery look.
    lock = (line("M-10 -4 L-10 -14 C-10 -28 10 -28 10 -14 L10 -4", OUTLINE, 10) + line("M-10 -4 L-10 -14 C-10 -28 10 -28 10 -14 L10 -4", "#c9ced8", 5)
            + rrect(-18, -6, 36, 28, 6, "#ffc83a", 4) + circle(0, 5, 4, OUTLINE, 0) + flat('<rect x="-1.6" y="6" width="3.2" height="8"/>', OUTLINE))
    # Moved down so that the shackle's top clears the frame as the body's bottom does.
    out["Mystery_lock"] = (doc(96, 96, (-30, -30, 60, 60), f'<g transform="translate(0 4.5)">{lock}</g>'), 96, 96)
    return out


def match_only(name):
    """Whether only a match shows a sprite: the scoreboard's head badges."""
    return name.endswith("_avatarUI")


def aliases():
    """Names that show another frame: the looks of the lobby's unknown character."""
    a = {}
    for slot in ["Mystery"] + [f"Skin{j}" for j in range(1, 6)]:
        for part in ORDER + ["avatar", "avatarUI"]:
            a[f"Mystery_{slot}_{part}"] = f"Chicken_Mystery_{part}"
    return a
