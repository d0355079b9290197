"""Simplified drawn flags of the countries the opponents come from, and "Default_flag" for any
other tag: 3:2, rounded corners, a bold outline, a soft sheen."""

from svg import OUTLINE, WHITE, doc, flat, star, uid

W, H = 96, 64


def bands(colours, vertical=False):
    n = len(colours)
    out = []
    for k, c in enumerate(colours):
        if vertical:
            out.append(f'<rect x="{W * k / n:g}" y="0" width="{W / n + 0.5:g}" height="{H}" fill="{c}"/>')
        else:
            out.append(f'<rect x="0" y="{H * k / n:g}" width="{W}" height="{H / n + 0.5:g}" fill="{c}"/>')
    return "".join(out)


def nordic(bg, cross, inner=None):
    out = [f'<rect width="{W}" height="{H}" fill="{bg}"/>', f'<rect x="26" y="0" width="14" height="{H}" fill="{cross}"/>',
           f'<rect x="0" y="25" width="{W}" height="14" fill="{cross}"/>']
    if inner:
        out += [f'<rect x="30" y="0" width="6" height="{H}" fill="{inner}"/>', f'<rect x="0" y="29" width="{W}" height="6" fill="{inner}"/>']
    return "".join(out)


def disc(colour, cx=48, r=16, bg=WHITE):
    return f'<rect width="{W}" height="{H}" fill="{bg}"/><circle cx="{cx}" cy="32" r="{r}" fill="{colour}"/>'


def union_jack(small=False):
    s = 0.5 if small else 1.0
    w, h = W * s, H * s
    return (f'<g transform="scale({s})"><rect width="{W}" height="{H}" fill="#1f3f9a"/>'
            f'<path d="M0 0 L{W} {H} M{W} 0 L0 {H}" stroke="{WHITE}" stroke-width="12"/>'
            f'<path d="M0 0 L{W} {H} M{W} 0 L0 {H}" stroke="#d8232a" stroke-width="4"/>'
            f'<path d="M{W / 2} 0 V{H} M0 {H / 2} H{W}" stroke="{WHITE}" stroke-width="18"/>'
            f'<path d="M{W / 2} 0 V{H} M0 {H / 2} H{W}" stroke="#d8232a" stroke-width="10"/></g>') if True else (w, h)


def southern(stars_colour=WHITE, outline=None):
    out = union_jack(True)
    for x, y, r in ((72, 18, 5), (62, 32, 4.5), (80, 34, 4.5), (72, 50, 5.5)):
        out += star(x, y, r, stars_colour, 0) if not outline else star(x, y, r + 1.2, WHITE, 0) + star(x, y, r, outline, 0)
    return out


def us():
    out = "".join(f'<rect x="0" y="{k * H / 7:g}" width="{W}" height="{H / 14 + 0.3:g}" fill="#c8102e"/>' for k in range(7))
    out = f'<rect width="{W}" height="{H}" fill="{WHITE}"/>' + out.replace('y="0"', 'y="0"')
    out += '<rect width="42" height="34" fill="#1f3f9a"/>'
    out += "".join(star(7 + 9.5 * i, 7 + 10 * j, 3, WHITE, 0) for i in range(4) for j in range(3))
    return out


def tricolour(a, b, c, vertical=True):
    return bands([a, b, c], vertical)


FLAGS = {
    "AR": bands(["#74acdf", WHITE, "#74acdf"]) + '<circle cx="48" cy="32" r="6" fill="#f6b40e"/>',
    "AT": bands(["#ed2939", WHITE, "#ed2939"]),
    "AU": '<rect width="96" height="64" fill="#1f3f9a"/>' + southern() + star(24, 48, 7, WHITE, 0, 0.45, 7),
    "BE": tricolour("#1b1b1b", "#fae042", "#ed2939"),
    "BR": '<rect width="96" height="64" fill="#229e45"/><polygon points="48,8 86,32 48,56 10,32" fill="#f8e509"/><circle cx="48" cy="32" r="13" fill="#2b49a3"/>'
          '<path d="M36 30 Q48 26 60 34" stroke="white" stroke-width="2.5" fill="none"/>',
    "CA": '<rect width="96" height="64" fill="white"/><rect width="24" height="64" fill="#d52b1e"/><rect x="72" width="24" height="64" fill="#d52b1e"/>'
          + star(48, 30, 15, "#d52b1e", 0, 0.5, 7) + '<rect x="46.5" y="36" width="3" height="14" fill="#d52b1e"/>',
    "CH": '<rect width="96" height="64" fill="#d52b1e"/><rect x="42" y="14" width="12" height="36" fill="white"/><rect x="30" y="26" width="36" height="12" fill="white"/>',
    "CL": bands([WHITE, "#d52b1e"]) + '<rect width="32" height="32" fill="#0039a6"/>' + star(16, 16, 8, WHITE, 0),
    "CN": '<rect width="96" height="64" fill="#de2910"/>' + star(18, 18, 10, "#ffde00", 0)
          + "".join(star(x, y, 3.5, "#ffde00", 0) for x, y in ((34, 8), (40, 16), (40, 26), (34, 33))),
    "CO": '<rect width="96" height="32" fill="#fcd116"/><rect y="32" width="96" height="16" fill="#003893"/><rect y="48" width="96" height="16" fill="#ce1126"/>',
    "CZ": bands([WHITE, "#d7141a"]) + '<polygon points="0,0 44,32 0,64" fill="#11457e"/>',
    "DE": bands(["#1b1b1b", "#dd0000", "#ffce00"]),
    "DK": nordic("#c8102e", WHITE),
    "EG": bands(["#ce1126", WHITE, "#1b1b1b"]) + '<circle cx="48" cy="32" r="6" fill="#c09300"/>',
    "ES": '<rect width="96" height="64" fill="#aa151b"/><rect y="16" width="96" height="32" fill="#f1bf00"/><rect x="22" y="24" width="10" height="16" rx="3" fill="#aa151b"/>',
    "FI": nordic(WHITE, "#003580"),
    "FR": tricolour("#0055a4", WHITE, "#ef4135"),
    "GB": union_jack(),
    "GR": "".join(f'<rect y="{k * 64 / 9:g}" width="96" height="{64 / 9 + 0.3:g}" fill="{"#0d5eaf" if k % 2 == 0 else "white"}"/>' for k in range(9))
          + '<rect width="36" height="35.6" fill="#0d5eaf"/><rect x="14" width="8" height="35.6" fill="white"/><rect y="14" width="36" height="7.1" fill="white"/>',
    "HU": bands(["#ce2939", WHITE, "#477050"]),
    "ID": bands(["#ce1126", WHITE]),
    "IE": tricolour("#169b62", WHITE, "#ff883e"),
    "IN": bands(["#ff9933", WHITE, "#138808"]) + '<circle cx="48" cy="32" r="7" fill="none" stroke="#000080" stroke-width="2.4"/><circle cx="48" cy="32" r="2" fill="#000080"/>',
    "IT": tricolour("#009246", WHITE, "#ce2b37"),
    "JP": disc("#bc002d", r=17),
    "KR": disc("#cd2e3a", r=14) + '<path d="M34 32 A14 14 0 0 0 62 32 A7 7 0 0 0 48 32 A7 7 0 0 1 34 32 Z" fill="#0047a0"/>'
          + "".join(f'<g transform="rotate({a} 48 32)"><rect x="12" y="26" width="12" height="3" fill="#1b1b1b"/><rect x="12" y="31" width="12" height="3" fill="#1b1b1b"/><rect x="12" y="36" width="12" height="3" fill="#1b1b1b"/></g>' for a in (33, -33, 147, -147)),
    "MX": tricolour("#006847", WHITE, "#ce1126") + '<circle cx="48" cy="32" r="7" fill="#8c5a2b"/><path d="M41 36 Q48 42 55 36" stroke="#006847" stroke-width="2" fill="none"/>',
    "NG": tricolour("#008751", WHITE, "#008751"),
    "NL": bands(["#ae1c28", WHITE, "#21468b"]),
    "NO": nordic("#ba0c2f", WHITE, "#00205b"),
    "NZ": '<rect width="96" height="64" fill="#1f3f9a"/>' + southern("#c8102e", outline="#c8102e"),
    "PE": tricolour("#d91023", WHITE, "#d91023"),
    "PH": '<rect width="96" height="32" fill="#0038a8"/><rect y="32" width="96" height="32" fill="#ce1126"/><polygon points="0,0 52,32 0,64" fill="white"/>'
          + '<circle cx="16" cy="32" r="6" fill="#fcd116"/>' + "".join(star(x, y, 3, "#fcd116", 0) for x, y in ((6, 10), (6, 54), (38, 32))),
    "PL": bands([WHITE, "#dc143c"]),
    "PT": '<rect width="96" height="64" fill="#ff0000"/><rect width="38" height="64" fill="#006600"/><circle cx="38" cy="32" r="12" fill="#ffcc00"/><circle cx="38" cy="32" r="7" fill="#ff0000" stroke="white" stroke-width="2"/>',
    "RO": tricolour("#002b7f", "#fcd116", "#ce1126"),
    "SE": nordic("#006aa7", "#fecc00"),
    "TH": '<rect width="96" height="64" fill="#a51931"/><rect y="10.7" width="96" height="42.6" fill="#f4f5f8"/><rect y="21.3" width="96" height="21.4" fill="#2d2a4a"/>',
    "TR": '<rect width="96" height="64" fill="#e30a17"/><circle cx="36" cy="32" r="15" fill="white"/><circle cx="40" cy="32" r="12" fill="#e30a17"/>'
          + star(58, 32, 8, WHITE, 0, 0.45, 5, 0),
    "UA": bands(["#0057b7", "#ffd700"]),
    "US": us(),
    "VN": '<rect width="96" height="64" fill="#da251d"/>' + star(48, 33, 17, "#ffff00", 0),
    "ZA": '<rect width="96" height="32" fill="#de3831"/><rect y="32" width="96" height="32" fill="#002395"/>'
          '<path d="M0 0 L40 32 L0 64 M40 32 H96" stroke="white" stroke-width="22" fill="none"/>'
          '<path d="M0 0 L40 32 L0 64 M40 32 H96" stroke="#007a4d" stroke-width="13" fill="none"/>'
          '<polygon points="0,10 28,32 0,54" fill="#ffb612"/><polygon points="0,16 21,32 0,48" fill="#1b1b1b"/>',
    "Default_flag": '<rect width="96" height="64" fill="#8fa2c0"/><circle cx="48" cy="32" r="20" fill="#5aa0e8" stroke="#e9f0ff" stroke-width="3"/>'
                    '<path d="M28 32 H68 M48 12 V52" stroke="#e9f0ff" stroke-width="2.5" fill="none"/><ellipse cx="48" cy="32" rx="9" ry="20" stroke="#e9f0ff" stroke-width="2.5" fill="none"/>',
}


def flag(body):
    cid = uid("f")
    sheen = f'<path d="M0 0 H{W} V20 Q48 30 0 18 Z" fill="white" fill-opacity="0.18"/>'
    return doc(W, H, (-3, -3, W + 6, H + 6),
               f'<clipPath id="{cid}"><rect width="{W}" height="{H}" rx="8"/></clipPath><g clip-path="url(#{cid})">{body}{sheen}</g>'
               f'<rect width="{W}" height="{H}" rx="8" fill="none" stroke="{OUTLINE}" stroke-width="5"/>')


def sprites():
    """Every flag: name -> (svg, w, h, border)."""
    return {name: (flag(body), W, H, None) for name, body in FLAGS.items()}
