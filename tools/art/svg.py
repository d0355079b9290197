"""Small SVG building blocks shared by every sprite: the outline, flat fills with one shade and one
highlight, stroked glyphs, and the document wrapper."""

OUTLINE = "#2b1d3a"
WHITE = "#ffffff"

_ids = [0]


def uid(prefix="i"):
    """A fresh element id, unique within one run."""
    _ids[0] += 1
    return f"{prefix}{_ids[0]}"


def doc(width, height, view, body, defs=""):
    """A whole SVG document of a pixel size showing the view box (x, y, w, h)."""
    x, y, w, h = view
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{x:g} {y:g} {w:g} {h:g}"><defs>{defs}</defs>{body}</svg>')


def mix(a, b, t):
    """The colour t of the way from a to b (both "#rrggbb")."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def shade_of(fill):
    """The shade tone of a fill: darker and a little toward purple, as cartoon shading does."""
    return mix(fill, "#3a1f5c", 0.3)


def shaded(shape, fill, shade=None, light=None, width=4.0, bbox=None, light_alpha=0.55):
    """A filled shape with a darker band at its lower right, a highlight at its upper left and a
    bold outline on top. shape is an SVG element without fill or stroke; bbox (x, y, w, h) sizes
    the shading (none: flat)."""
    out = []
    if bbox:
        x, y, w, h = bbox
        cid = uid("c")
        dx, dy = w * 0.09, h * 0.11
        out.append(f'<clipPath id="{cid}">{shape}</clipPath>')
        out.append(shape.replace("/>", f' fill="{shade or shade_of(fill)}"/>', 1))
        out.append(f'<g clip-path="url(#{cid})">')
        moved = shape.replace("/>", f' fill="{fill}"/>', 1)
        out.append(f'<g transform="translate({-dx:g} {-dy:g})">{moved}</g>')
        if light is not False:
            hx, hy = x + w * 0.28, y + h * 0.24
            out.append(f'<ellipse cx="{hx:g}" cy="{hy:g}" rx="{w * 0.12:g}" ry="{h * 0.07:g}" '
                       f'fill="{light or WHITE}" fill-opacity="{light_alpha}" transform="rotate(-30 {hx:g} {hy:g})"/>')
        out.append('</g>')
    else:
        out.append(shape.replace("/>", f' fill="{fill}"/>', 1))
    if width:
        out.append(shape.replace("/>", f' fill="none" stroke="{OUTLINE}" stroke-width="{width:g}" stroke-linejoin="round"/>', 1))
    return "".join(out)


def ellipse(cx, cy, rx, ry, fill, width=4.0, **kw):
    """A shaded ellipse."""
    return shaded(f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}"/>', fill, width=width,
                  bbox=(cx - rx, cy - ry, 2 * rx, 2 * ry), **kw)


def circle(cx, cy, r, fill, width=4.0, **kw):
    """A shaded circle."""
    return ellipse(cx, cy, r, r, fill, width, **kw)


def rrect(x, y, w, h, r, fill, width=4.0, **kw):
    """A shaded rounded rectangle."""
    return shaded(f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}"/>', fill, width=width,
                  bbox=(x, y, w, h), **kw)


def path(d, fill, width=4.0, bbox=None, **kw):
    """A shaded path."""
    return shaded(f'<path d="{d}"/>', fill, width=width, bbox=bbox, **kw)


def flat(shape, fill, width=0.0, opacity=1.0):
    """A flat shape, optionally outlined."""
    extra = f' fill="{fill}"' + (f' fill-opacity="{opacity:g}"' if opacity != 1 else "")
    if width:
        extra += f' stroke="{OUTLINE}" stroke-width="{width:g}" stroke-linejoin="round"'
    return shape.replace("/>", extra + "/>", 1)


def line(d, color, width, cap="round", opacity=1.0):
    """A stroked open path."""
    op = f' stroke-opacity="{opacity:g}"' if opacity != 1 else ""
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width:g}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"{op}/>')


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    """The points of a star polygon."""
    import math
    pts = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 180.0 / n)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(pts)


def star(cx, cy, r, fill, width=0.0, inner=0.45, n=5, rot=-90.0):
    """A star, flat, optionally outlined."""
    return flat(f'<polygon points="{star_points(cx, cy, r, r * inner, n, rot)}"/>', fill, width)


# Glyphs drawn as strokes in a 10 x 14 box (origin top left), for numbers and short words on badges.
GLYPHS = {
    "0": "M5 1 C1 1 1 13 5 13 C9 13 9 1 5 1 Z",
    "1": "M2.5 3.5 L5.5 1 L5.5 13 M2.5 13 L8.5 13",
    "2": "M1.5 4 C1.5 0 8.5 0 8.5 4 C8.5 7 2 9 1.5 13 L8.8 13",
    "3": "M1.5 2 C4 0 8.5 0.5 8.5 3.8 C8.5 6 6 6.8 4.5 6.8 C7 6.8 9 8 9 10 C9 13.5 3 14 1.2 11.8",
    "4": "M7 13 L7 1 L1 9.5 L9.3 9.5",
    "5": "M8.5 1 L2.5 1 L1.8 6.5 C4 5 9 5 9 9.3 C9 13.5 3.5 14 1.3 11.8",
    "x": "M2 5 L8 13 M8 5 L2 13",
    "?": "M1.8 4 C1.8 -0.5 8.5 -0.5 8.5 3.8 C8.5 6.5 5 6.8 5 9.5 M5 12.8 L5 13",
    "!": "M5 1 L5 9 M5 12.8 L5 13",
    "G": "M9 3 C7.5 0.5 1 0 1 7 C1 14 8.5 14 9 9.5 L9 7.5 L5.5 7.5",
    "O": "M5 1 C0 1 0 13 5 13 C10 13 10 1 5 1 Z",
}


def text(s, x, y, height, color=WHITE, outline=OUTLINE, spacing=0.9, anchor="middle"):
    """A short string of stroked glyphs: a dark outline stroke under a coloured stroke.
    (x, y) is the middle (or left) of the baseline box's top; height is the glyph height."""
    k = height / 14.0
    adv = 10 * k * spacing
    total = adv * len(s)
    x0 = x - total / 2 if anchor == "middle" else x
    parts = []
    for layer, (col, w) in enumerate(((outline, 2.9), (color, 1.5))):
        for i, ch in enumerate(s):
            d = GLYPHS[ch]
            gx = x0 + i * adv + (adv - 10 * k) / 2
            parts.append(f'<g transform="translate({gx:.2f} {y:.2f}) scale({k:.4f})">{line(d, col, w)}</g>')
    return "".join(parts)
