"""Everything on and around the planet: projectiles, hazards, traps, pick-ups, effects, the crown,
the planets with their landmarks and skies, the chests and coins, the lobby's stage and the
application icons. Square sprites are drawn in a 100 x 100 view centred on 0."""

import math
import random

from svg import OUTLINE, WHITE, circle, doc, ellipse, flat, line, mix, path, rrect, shaded, star, text, uid
import characters

WORLD_PX = 160  # pixels per world unit of the match's sprites


def sq(body, px, view=(-50, -50, 100, 100)):
    return doc(px, px, view, body)


def world(name, body, size_w, size_h=None, view=None, px=WORLD_PX):
    size_h = size_w if size_h is None else size_h
    w, h = round(size_w * px), round(size_h * px)
    view = view or (-50, -50 * size_h / size_w, 100, 100 * size_h / size_w)
    return name, (doc(w, h, view, body), w, h, None)


def angry_eyes(cx, cy, gap=11, r=6.5, look=-2):
    out = []
    for s in (-1, 1):
        x = cx + s * gap
        out.append(shaded(f'<circle cx="{x}" cy="{cy}" r="{r}"/>', WHITE, width=2.6, bbox=(x - r, cy - r, 2 * r, 2 * r), light=False))
        out.append(flat(f'<circle cx="{x + look}" cy="{cy + 1}" r="{r * 0.5}"/>', "#1b1226"))
        out.append(line(f"M{x + s * r * 1.1} {cy - r * 1.5} L{x - s * r * 0.9} {cy - r * 0.7}", OUTLINE, 3.4))
    return "".join(out)


def egg():
    return (ellipse(0, 2, 32, 40, "#fffbea", 5)
            + "".join(flat(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.8}"/>', "#e9c98a") for x, y, r in ((-12, 12, 4), (10, -14, 3), (14, 18, 3.5), (-4, -24, 2.5))))


def poop():
    brown = "#8a5a32"
    return (ellipse(0, 30, 40, 14, brown, 5) + ellipse(0, 12, 31, 13, brown, 5) + ellipse(0, -5, 22, 11, brown, 5)
            + path("M-10 -14 Q4 -40 8 -30 Q14 -22 8 -14 Z", brown, 5)
            + "".join(flat(f'<circle cx="{x}" cy="{y}" r="5.5"/>', WHITE, 2.4) + flat(f'<circle cx="{x - 1.5}" cy="{y + 0.5}" r="2.6"/>', "#1b1226") for x, y in ((-9, 12), (9, 12)))
            + line("M-7 24 Q0 30 7 24", OUTLINE, 3))


def pumpkin():
    orange = "#ff8a1f"
    return (line("M2 -30 Q4 -44 14 -44", "#3f8a2a", 8) + line("M2 -30 Q4 -44 14 -44", "#6cc24a", 4)
            + ellipse(-22, 6, 20, 32, mix(orange, "#b34a00", 0.2), 5) + ellipse(22, 6, 20, 32, mix(orange, "#b34a00", 0.2), 5)
            + ellipse(0, 6, 24, 35, orange, 5)
            + flat('<path d="M-22 -6 L-10 -12 L-12 0 Z M22 -6 L10 -12 L12 0 Z"/>', "#3b1a08")
            + flat('<path d="M-22 14 Q0 34 22 14 L15 16 L10 22 L4 17 L-4 22 L-10 16 L-15 18 Z"/>', "#3b1a08")
            + flat('<path d="M-22 -6 L-10 -12 L-12 0 Z"/>', "#ffd23f", opacity=0.4))


def rocket():
    # The nose points to -x: the way the planet carries it toward the next runner.
    return (path("M30 -10 Q48 0 30 10 Q40 0 30 -10 Z", "#ffd23f", 0) + path("M30 -7 L46 0 L30 7 Z", "#ff5a1f", 0)
            + path("M18 -12 L34 -26 L32 -8 Z", "#e8452c", 4) + path("M18 12 L34 26 L32 8 Z", "#e8452c", 4)
            + path("M-40 0 Q-26 -18 22 -14 L30 -12 L30 12 L22 14 Q-26 18 -40 0 Z", "#e9edf2", 5, bbox=(-40, -16, 70, 32))
            + path("M-40 0 Q-32 -12 -20 -15 L-20 15 Q-32 12 -40 0 Z", "#e8452c", 4)
            + circle(0, 0, 7, "#5ad1ff", 3.4) + line("M24 -14 L24 14", OUTLINE, 3))


def ghost_bullet():
    green = "#9ff0c4"
    return (path("M-34 4 C-34 -40 26 -40 26 -6 Q40 -2 46 -14 Q46 10 22 22 Q8 30 -8 26 Q-34 24 -34 4 Z", green, 5, bbox=(-34, -36, 80, 62))
            + angry_eyes(-12, -6, 9, 6, -2) + flat('<ellipse cx="-14" cy="12" rx="6" ry="4"/>', "#2b4a3a", 2))


def snowball():
    return (circle(0, 4, 38, "#f4fbff", 5) + flat('<path d="M-20 -22 Q-12 -30 -2 -30"/>', "none")
            + "".join(flat(f'<circle cx="{x}" cy="{y}" r="{r}"/>', "#c8e4ff") for x, y, r in ((14, 16, 6), (-16, 22, 4), (22, -8, 3.5))))


def grave():
    return (ellipse(0, 39.5, 40, 7.5, "#5fae4a", 4, light=False)
            + path("M-26 40 L-26 -18 Q-26 -44 0 -44 Q26 -44 26 -18 L26 40 Z", "#a8adbd", 5, bbox=(-26, -44, 52, 84))
            + line("M0 -30 L0 2 M-11 -18 L11 -18", "#5c6070", 6)
            + line("M-14 20 L14 20 M-10 29 L10 29", "#7c8294", 3)
            + "".join(line(f"M{x} 41 L{x + d} 30", "#3f8a2a", 3) for x, d in ((-30, -3), (-24, 2), (22, -2), (30, 3))))


def rock():
    return (path("M-44 44 L-38 2 L-20 -30 L6 -42 L30 -22 L44 10 L42 44 Z", "#8a8fa0", 5, bbox=(-44, -42, 88, 86))
            + line("M6 -42 L0 -10 L14 8 M-20 -30 L-12 -4", "#5c6070", 3)
            + path("M-30 44 L-26 28 L-12 22 L-4 44 Z", "#6f7486", 3))


def shield_emblem(s=1.0, fill="#2f8fff"):
    d = f"M0 {-24 * s} L{20 * s} {-16 * s} Q{20 * s} {12 * s} 0 {26 * s} Q{-20 * s} {12 * s} {-20 * s} {-16 * s} Z"
    return path(d, fill, 4.5 * s, bbox=(-20 * s, -24 * s, 40 * s, 50 * s)) + star(0, 0, 9 * s, "#ffe45c", 2.4 * s)


def bubble(alpha=0.35):
    cid = uid("g")
    return (f'<radialGradient id="{cid}" cx="0.5" cy="0.5" r="0.5"><stop offset="0.6" stop-color="#9fe6ff" stop-opacity="0.08"/>'
            f'<stop offset="1" stop-color="#4fc8ff" stop-opacity="{alpha + 0.35:g}"/></radialGradient>'
            f'<circle cx="0" cy="0" r="45" fill="url(#{cid})" stroke="#2f9fe0" stroke-width="4"/>'
            + line("M-30 -18 Q-22 -32 -6 -36", WHITE, 6, opacity=0.85) + flat('<circle cx="28" cy="24" r="4"/>', WHITE, opacity=0.7))


def shield_pickup():
    return bubble(0.4) + shield_emblem(1.05)


def bomb():
    return (line("M14 -26 Q24 -44 36 -38", "#7a5a3a", 5) + star(38, -38, 10, "#ffd23f", 0, 0.4, 8) + star(38, -38, 5, WHITE, 0, 0.5, 8)
            + rrect(4, -34, 16, 12, 3, "#5c6070", 4, light=False)
            + circle(-2, 6, 34, "#2e2a3e", 5, light="#9aa0c0") + angry_eyes(-4, 6, 11, 6.5, -2))


def trap_runner():
    teeth = " ".join(f"{42 * math.cos(math.radians(a)):.1f},{42 * math.sin(math.radians(a)):.1f} {32 * math.cos(math.radians(a + 15)):.1f},{32 * math.sin(math.radians(a + 15)):.1f}" for a in range(0, 360, 30))
    return flat(f'<polygon points="{teeth}"/>', "#c9ced8", 4) + circle(0, 0, 32, "#e8452c", 5) + angry_eyes(0, -2, 12, 7.5, -3) + line("M-10 16 L-4 12 L2 16 L8 12 L12 16", OUTLINE, 3)


def trap_jumper():
    return (line("M-14 44 L14 38 L-14 32 L14 26 L-14 20", "#c9ced8", 9) + line("M-14 44 L14 38 L-14 32 L14 26 L-14 20", OUTLINE, 3)
            + ellipse(0, -8, 36, 28, "#8e44ad", 5) + angry_eyes(0, -12, 12, 7, -3)
            + flat('<path d="M-12 4 Q0 -2 12 4 Q0 12 -12 4 Z"/>', "#3b1a4a", 2.4)
            + path("M-26 -30 L-32 -46 L-16 -34 Z M26 -30 L32 -46 L16 -34 Z", "#8e44ad", 3.4))


def burst(colours, n=10, spikes=True):
    out = []
    if spikes:
        out.append(star(0, 0, 48, colours[0], 4, 0.55, n))
        out.append(star(0, 0, 32, colours[1], 0, 0.6, n, -90 + 180 / n))
    out.append(circle(0, 0, 16, colours[2], 0, light=False))
    return "".join(out)


def death_burst():
    puffs = "".join(circle(30 * math.cos(math.radians(a)), 30 * math.sin(math.radians(a)), 14, "#f2ecff", 3.5, light=False) for a in range(0, 360, 45))
    return puffs + star(0, 0, 36, "#ffd23f", 4, 0.5, 8) + star(0, 0, 20, WHITE, 0, 0.5, 8)


def shield_break():
    shards = []
    rnd = random.Random(7)
    for k in range(9):
        a = math.radians(k * 40 + rnd.uniform(-10, 10))
        r = rnd.uniform(26, 40)
        x, y = r * math.cos(a), r * math.sin(a)
        s = rnd.uniform(6, 10)
        shards.append(flat(f'<polygon points="{x:.1f},{y - s:.1f} {x + s * 0.8:.1f},{y + s * 0.6:.1f} {x - s * 0.7:.1f},{y + s * 0.5:.1f}"/>', "#8fdcff", 2.6))
    return (f'<circle cx="0" cy="0" r="30" fill="#bff0ff" fill-opacity="0.35" stroke="#4fc8ff" stroke-width="4" stroke-dasharray="14 9"/>'
            + "".join(shards) + star(0, 0, 14, WHITE, 0, 0.4, 4))


def crown():
    # The jewels on its points reach past the sprite's view: drawn a little smaller.
    return '<g transform="scale(0.88)">' + (path("M-44 26 L-48 -18 L-24 2 L0 -30 L24 2 L48 -18 L44 26 Z", "#ffcb2f", 5, bbox=(-48, -30, 96, 56))
            + rrect(-44, 18, 88, 12, 4, "#f2a81d", 4, light=False)
            + circle(0, 4, 7, "#e8452c", 3) + circle(-26, 10, 5, "#2f8fff", 3) + circle(26, 10, 5, "#38c172", 3)
            + "".join(circle(x, y, 4.5, "#fff2a8", 3, light=False) for x, y in ((-48, -18), (0, -30), (48, -18)))) + "</g>"


def wind():
    return "".join(line(f"M{x} {y} L{x + l} {y}", WHITE, 6) for x, y, l in ((-46, -12, 60), (-30, 2, 70), (-40, 16, 48)))


def match_sprites():
    """The match's sprites: name -> (svg, w, h, border). The planets' landmarks are here, beside
    the hazards: on the planets' page they would leave a row of their own nearly empty."""
    s = dict([
        world("Egg", egg(), 0.8), world("Shit", poop(), 0.76), world("Pumpkin", pumpkin(), 0.9),
        world("Rocket", rocket(), 0.9), world("Ghost_bullet", ghost_bullet(), 1.0), world("Snowball", snowball(), 0.8),
        world("Grave", grave(), 0.9), world("Obstacle_rock", rock(), 1.0), world("Shield_pickup", shield_pickup(), 1.1),
        world("Bomb", bomb(), 0.9), world("Trap_Runner_body", trap_runner(), 0.9), world("Trap_Jumper_body", trap_jumper(), 0.9),
        world("Fx_Death_burst", death_burst(), 1.6, px=110), world("Fx_Hit_burst", f'<g transform="scale(0.95)">{burst(["#ffd23f", "#fff2a8", WHITE])}</g>', 0.9),
        world("Fx_ShieldBreak_burst", shield_break(), 1.8, px=110), world("Crown", crown(), 0.7, 0.5),
        world("Shield_bubble", bubble(0.3), 1.6, px=120), world("Wind_streaks", wind(), 1.2, 0.5),
    ])
    for i, p in enumerate(PLANETS):
        s[f"Planet_{i}_landmark"] = (doc(96, 144, (-40, -60, 80, 120), landmark(p["mark"])), 96, 144, None)
    return s


PLANETS = [
    # ground, shade, rim detail, landmark
    dict(ground="#6cc24a", rim="#4f9a36", dots="#8bdc62", mark="tree"),
    dict(ground="#f2b35e", rim="#d08a3a", dots="#ffd08a", mark="cactus"),
    dict(ground="#a8d4f2", rim="#6fa8d8", dots="#e4f4ff", mark="pine"),
]


def planet(p, index):
    rnd = random.Random(11 + index)
    ground, dark = p["ground"], mix(p["ground"], "#3a1f5c", 0.22)
    out = [circle(0, 0, 47.5, p["rim"], 1.6, light=False),
           shaded('<circle cx="0" cy="0" r="44.5"/>', ground, shade=mix(ground, "#3a1f5c", 0.12), width=0,
                  bbox=(-44.5, -44.5, 89, 89), light_alpha=0.18),
           '<circle cx="0" cy="0" r="43" fill="none" stroke="%s" stroke-width="1.2" stroke-opacity="0.7" stroke-dasharray="2.5 2"/>' % p["dots"]]
    placed = []
    while len(placed) < 26:
        a, r = rnd.uniform(0, 2 * math.pi), math.sqrt(rnd.uniform(0.02, 1)) * 36
        x, y = r * math.cos(a), r * math.sin(a)
        if all((x - u) ** 2 + (y - v) ** 2 > 64 for u, v in placed):
            placed.append((x, y))
    for k, (x, y) in enumerate(placed):
        kind = k % 3
        if p["mark"] == "tree":
            if kind == 0:
                out.append("".join(flat(f'<circle cx="{x + 1.6 * math.cos(t):.1f}" cy="{y + 1.6 * math.sin(t):.1f}" r="1.3"/>', WHITE)
                                   for t in [j * math.pi * 2 / 5 for j in range(5)]) + flat(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="1"/>', "#ffd23f"))
            elif kind == 1:
                out.append(line(f"M{x - 2:.1f} {y + 1:.1f} L{x - 1:.1f} {y - 1.5:.1f} M{x:.1f} {y + 1:.1f} L{x:.1f} {y - 2.2:.1f} M{x + 2:.1f} {y + 1:.1f} L{x + 1:.1f} {y - 1.5:.1f}", dark, 0.9))
            else:
                out.append(ellipse(x, y, 3.4, 2.4, mix(ground, "#3a1f5c", 0.12), 0, light=False))
        elif p["mark"] == "cactus":
            if kind == 0:
                out.append(line(f"M{x - 4:.1f} {y:.1f} Q{x:.1f} {y - 2:.1f} {x + 4:.1f} {y:.1f}", dark, 1))
            elif kind == 1:
                out.append(ellipse(x, y, 2.2, 1.6, "#b07a48", 0.8, light=False))
            else:
                out.append(ellipse(x, y, 3.6, 2.6, mix(ground, "#3a1f5c", 0.12), 0, light=False))
        else:
            if kind == 0:
                out.append(line(f"M{x - 3:.1f} {y - 2:.1f} L{x:.1f} {y:.1f} L{x + 3:.1f} {y - 1:.1f} M{x:.1f} {y:.1f} L{x + 0.5:.1f} {y + 3:.1f}", dark, 0.8))
            elif kind == 1:
                out.append(ellipse(x, y, 4, 2.6, "#f4fbff", 0, light=False))
            else:
                out.append(star(x, y, 1.6, WHITE, 0, 0.4, 4))
    return "".join(out)


def landmark(kind):
    # Drawn upright in a 80 x 120 view: the root stands at the bottom, the way out of the planet is up.
    if kind == "tree":
        return (rrect(-6, 10, 12, 50, 4, "#8a5a32", 3.5) + circle(0, -6, 24, "#3fa53a", 4) + circle(-14, 10, 15, "#3fa53a", 4)
                + circle(14, 10, 15, "#3fa53a", 4) + circle(0, 2, 15, "#4fbf44", 0, light=False))
    if kind == "cactus":
        return (rrect(-10, -40, 20, 100, 10, "#4caf50", 4) + path("M-10 10 L-22 10 Q-28 10 -28 0 L-28 -16 Q-28 -22 -22 -22 Q-18 -22 -18 -16 L-18 0 L-10 0 Z", "#4caf50", 3.5)
                + path("M10 -4 L22 -4 Q28 -4 28 -14 L28 -26 Q28 -32 22 -32 Q18 -32 18 -26 L18 -14 L10 -14 Z", "#4caf50", 3.5)
                + circle(0, -40, 6, "#ff5fa0", 2.6))
    return (rrect(-5, 30, 10, 30, 3, "#8a5a32", 3)
            + path("M0 -56 L26 4 L14 4 L32 40 L-32 40 L-14 4 L-26 4 Z", "#3f8f7a", 4, bbox=(-32, -56, 64, 96))
            + path("M0 -56 L12 -28 L4 -30 L0 -24 L-4 -30 L-12 -28 Z", WHITE, 2.6) + path("M-18 26 L18 26 L26 40 L-26 40 Z", "#f4fbff", 2.6))


def open_edges():
    """Frames whose drawing runs on at an edge: name -> edges (the landmarks' roots, in the ground)."""
    return {f"Planet_{i}_landmark": {"bottom"} for i in range(len(PLANETS))}


def planet_sprites():
    s = {}
    for i, p in enumerate(PLANETS):
        s[f"Planet_{i}"] = (doc(960, 960, (-50, -50, 100, 100), planet(p, i)), 960, 960, None)
    return s


SKIES = [("#3f8fe0", "#9fd8ff"), ("#f27a4a", "#ffd28a"), ("#1e2a6a", "#5a6ad0")]


def sky(top, bottom, seed):
    """A sky of flat bands that brighten in rings toward the planet below, with twinkling stars."""
    rnd = random.Random(seed)
    bands = 9
    out = [f'<rect x="0" y="0" width="540" height="960" fill="{top}"/>']
    for k in range(1, bands):
        out.append(f'<circle cx="270" cy="1250" r="{1500 - k * 135}" fill="{mix(top, bottom, k / (bands - 1))}"/>')
    for _ in range(40):
        out.append(star(rnd.uniform(0, 540), rnd.uniform(0, 960), rnd.uniform(2, 6), WHITE, 0, 0.45, 4))
    for _ in range(5):
        x, y, r = rnd.uniform(20, 520), rnd.uniform(40, 900), rnd.uniform(14, 34)
        out.append(f'<g opacity="0.5">{circle(x, y, r, mix(top, "#ffffff", 0.35), 0, light=False)}</g>')
    return "".join(out)


def background_sprites():
    s = {}
    s["loading_background"] = (doc(404, 720, (0, 0, 540, 960), sky("#16204a", "#3a4a9a", seed=12)), 404, 720, None)
    for i in range(3):
        s[f"Background_{i}"] = (doc(404, 720, (0, 0, 540, 960), sky(*SKIES[i], seed=i)), 404, 720, None)
    lights = "".join(f'<path d="M{x} 0 L{x - 90} 960 L{x + 90} 960 Z" fill="white" fill-opacity="0.07"/>' for x in (90, 270, 450))
    s["Lobby_background"] = (doc(404, 720, (0, 0, 540, 960), sky("#3a2a7a", "#c06ad0", seed=4) + lights), 404, 720, None)
    return s


# The planet the lobby's stage stands on, whichever planet a match is played on.
LOBBY_PLANET = "Planet_0"


def match_only(name):
    """Whether only a match shows a planet or sky: the planets but the lobby's and the planets' skies."""
    return name.startswith(("Planet_", "Background_")) and name != LOBBY_PLANET


def aliases():
    """Names the screens use for the backgrounds drawn once."""
    # The rewarded video's stand-in plays over the night sky of the load screen.
    return {"lobby_background": "Lobby_background", "lobby_planet": LOBBY_PLANET, "ad_video_screen": "loading_background"}


def icon_art(maskable):
    """The application's icon: the chicken runner on its planet."""
    drawing = characters.look("Chicken", 1)
    runner = "".join(characters.clipped(p, drawing[p]) for p in characters.ORDER)
    # A maskable icon fills its square (the launcher cuts its own shape); the plain one is a rounded tile.
    tile = '<rect x="0" y="0" width="512" height="512"/>' if maskable else '<rect x="16" y="16" width="480" height="480" rx="104"/>'
    cid = uid("t")
    scale = 2.2 if maskable else 2.8
    inside = (tile.replace("/>", ' fill="#3f8fe0"/>') + star(110, 120, 14, WHITE, 0, 0.45, 4) + star(400, 100, 10, WHITE, 0, 0.45, 4)
              + f'<g transform="translate(256 {700 if maskable else 720})">{circle(0, 0, 330, "#6cc24a", 10, light=False)}</g>'
              + f'<g transform="translate(256 {398 if maskable else 408}) scale({scale})">{runner}</g>')
    edge = "" if maskable else tile.replace("/>", ' fill="none" stroke="#2b1d3a" stroke-width="16"/>')
    return f'<clipPath id="{cid}">{tile}</clipPath><g clip-path="url(#{cid})">{inside}</g>{edge}'


def icons():
    """Icon file -> (svg, size): the sizes a web app manifest asks for."""
    return {
        "icon-192.png": (doc(192, 192, (0, 0, 512, 512), icon_art(False)), 192),
        "icon-512.png": (doc(512, 512, (0, 0, 512, 512), icon_art(False)), 512),
        "icon-maskable-512.png": (doc(512, 512, (0, 0, 512, 512), icon_art(True)), 512),
    }
