"""Finds drawing cut by its frame: a frame's outermost rows and columns of pixels stay clear, except
on the edges where it is meant to run on (a nine-slice frame, which stretches; a full-bleed picture;
a runner's part where it meets the next; a landmark's root in the ground)."""

EDGES = ("top", "bottom", "left", "right")
ALL = frozenset(EDGES)
# An edge pixel at least this opaque (of 255) shows a cut; fainter ones are antialiasing of a
# shape that ends within a pixel of the edge.
ALPHA = 32
# Pages whose pictures fill their frames edge to edge.
FULL_BLEED_PAGES = {"Backgrounds", "MatchBackgrounds", "Flags"}


def touched(image, alpha=ALPHA):
    """The edges of an RGBA image that have a pixel of at least alpha."""
    a = image.getchannel("A")
    w, h = image.size
    boxes = {"top": (0, 0, w, 1), "bottom": (0, h - 1, w, h), "left": (0, 0, 1, h), "right": (w - 1, 0, w, h)}
    return {edge for edge, box in boxes.items() if a.crop(box).getextrema()[1] >= alpha}


def open_edges(page, border, declared):
    """The edges a frame may be cut at: every edge of a nine-slice frame (border) or of a full-bleed
    page, else those its art module declares."""
    if border or page in FULL_BLEED_PAGES:
        return ALL
    return frozenset(declared)


def cuts(frames):
    """Every frame cut by an edge it should clear: frames are (name, image, open edges);
    returns "name (edges)" lines."""
    found = []
    for name, image, allowed in frames:
        bad = touched(image) - set(allowed)
        if bad:
            found.append(f"{name} ({', '.join(e for e in EDGES if e in bad)})")
    return sorted(found)
