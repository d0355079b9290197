"""The interface: window panels, buttons and switches (nine-slice), round icon buttons, place and
kill badges, coins, chests, the lobby's stage, the controls tips and the kill banner's icons.
Sizes are in pixels of the 1080 x 1920 reference canvas."""

import math
import random

from svg import OUTLINE, WHITE, circle, doc, ellipse, flat, line, mix, path, rrect, shaded, star, text, uid

PANEL = "#2b3a67"
GREEN, RED, BLUE, YELLOW, GREY = "#38c172", "#e3342f", "#3d8bfd", "#ffc83a", "#9aa3b5"


def nine(w, h, body, border):
    """A nine-slice frame: border is [left, bottom, right, top] in pixels."""
    return (doc(w, h, (0, 0, w, h), body), w, h, border)


def icon(size, body):
    return (doc(size, size, (-50, -50, 100, 100), body), size, size, None)


def panel(fill=PANEL):
    return (rrect(6, 10, 180, 176, 40, mix(fill, "#000000", 0.35), 0, light=False)
            + rrect(6, 6, 180, 174, 40, fill, 8, light=False)
            + flat('<rect x="22" y="18" width="148" height="22" rx="11"/>', WHITE, opacity=0.14)
            + '<rect x="16" y="16" width="160" height="154" rx="30" fill="none" stroke="#ffffff" stroke-opacity="0.18" stroke-width="3"/>')


def button(fill):
    return (rrect(5, 14, 166, 92, 36, mix(fill, "#1b1226", 0.4), 6, light=False)
            + rrect(5, 5, 166, 90, 36, fill, 6, light=False)
            + flat('<rect x="22" y="14" width="132" height="24" rx="12"/>', WHITE, opacity=0.3))


def round_button(fill, glyph):
    """A round button of the icon's 100 x 100 view with its shadow below: its outline stays 1.5
    units inside the view, clear of the frame at every size an icon is drawn."""
    return (circle(0, 3, 43, mix(fill, "#1b1226", 0.4), 5, light=False) + circle(0, 0, 43, fill, 5, light=False)
            + flat('<ellipse cx="-8" cy="-26" rx="22" ry="9"/>', WHITE, opacity=0.3) + glyph)


def glyph_line(d, w=9):
    return line(d, OUTLINE, w + 6) + line(d, WHITE, w)


def glyph_fill(shape):
    return flat(shape, WHITE, 5)


def close_cross():
    return glyph_line("M-16 -16 L16 16 M16 -16 L-16 16", 10)


def speaker(off):
    g = glyph_fill('<path d="M-26 -10 L-14 -10 L2 -24 L2 24 L-14 10 L-26 10 Z"/>')
    g += glyph_line("M22 -14 L34 0 L22 14" if False else "M14 -14 Q22 0 14 14", 6) + glyph_line("M22 -22 Q34 0 22 22", 6)
    return g + (line("M-30 -30 L30 30", OUTLINE, 14) + line("M-30 -30 L30 30", RED, 7) if off else "")


def note(off):
    g = glyph_line("M-8 18 L-8 -24 L22 -30 L22 12", 7) + glyph_fill('<ellipse cx="-16" cy="18" rx="10" ry="8"/>') + glyph_fill('<ellipse cx="14" cy="12" rx="10" ry="8"/>')
    return g + (line("M-30 -30 L30 30", OUTLINE, 14) + line("M-30 -30 L30 30", RED, 7) if off else "")


def cog():
    teeth = " ".join(f"{r * math.cos(math.radians(a)):.1f},{r * math.sin(math.radians(a)):.1f}"
                     for k in range(8) for a, r in ((k * 45 - 12, 30), (k * 45 - 8, 36), (k * 45 + 8, 36), (k * 45 + 12, 30)))
    return flat(f'<polygon points="{teeth}"/>', WHITE, 5) + circle(0, 0, 24, WHITE, 0, light=False) + flat('<circle cx="0" cy="0" r="10"/>', BLUE, 5)


def leave():
    """Leaving: an open door frame with an arrow going out of it to the left."""
    return glyph_line("M-4 -12 L-4 -26 L24 -26 L24 26 L-4 26 L-4 12", 7) + glyph_line("M12 0 L-28 0 M-15 -13 L-28 0 L-15 13", 8)


def grid():
    return "".join(flat(f'<rect x="{x}" y="{y}" width="22" height="22" rx="5"/>', WHITE, 4.5) for x in (-25, 3) for y in (-25, 3))


def hand(press=0.0):
    """A pointing hand, index finger up; press moves the finger down (0..1)."""
    dy = press * 8
    return (rrect(-8, -38 + dy, 16, 46, 8, "#ffd9b3", 4, light=False)
            + path(f"M-22 {0 + dy / 2} Q-26 28 -10 40 L18 40 Q30 28 28 4 L28 -2 Q28 -10 20 -10 Q14 -10 14 -4 Q12 -12 4 -10 L-8 {0 + dy / 2} Z", "#ffd9b3", 4)
            + line("M14 -4 L14 8 M4 -8 L4 6", OUTLINE, 2.6))


def place_badge(n):
    medal = {1: "#ffcb2f", 2: "#cfd6e4", 3: "#e09450"}.get(n, "#7fb2ff")
    ribbon = {1: RED, 2: BLUE, 3: GREEN}.get(n, "#8a94b0")
    out = (path("M-30 10 L-40 48 L-24 40 L-16 52 L-4 14 Z", ribbon, 4) + path("M30 10 L40 48 L24 40 L16 52 L4 14 Z", ribbon, 4)
           + circle(0, -8, 36, medal, 5) + circle(0, -8, 26, mix(medal, "#ffffff", 0.25), 3, light=False))
    if n == 1:
        out += star(0, -40, 10, "#fff2a8", 3)
    # The ribbon's tails and the winner's star reach past the 100 x 100 view: drawn a little smaller.
    return f'<g transform="translate(0 -1.5) scale(0.9)">{out + text(str(n), 0, -22, 30, WHITE)}</g>'


def kill_badge(n):
    skull = (path("M-18 -6 C-18 -30 18 -30 18 -6 L14 4 L14 12 L-14 12 L-14 4 Z", "#f4f0ea", 4)
             + flat('<circle cx="-7" cy="-8" r="5"/>', OUTLINE) + flat('<circle cx="7" cy="-8" r="5"/>', OUTLINE)
             + line("M-6 6 L-6 12 M0 6 L0 12 M6 6 L6 12", OUTLINE, 2))
    return (path("M-118 -26 L-100 -40 L100 -40 L118 -26 L108 0 L118 26 L100 40 L-100 40 L-118 26 L-108 0 Z", RED, 6, bbox=(-118, -40, 236, 80))
            + f'<g transform="translate(-58 4) scale(1.3)">{skull}</g>' + text(f"x{n}", 24, -20, 40, "#ffe45c"))


def coin(r=40):
    return (circle(0, 3, r, "#c98a10", 5, light=False) + circle(0, 0, r, "#ffc83a", 5)
            + circle(0, 0, r * 0.7, "#ffd84a", 3, light=False) + star(0, 0, r * 0.42, "#fff2a8", 3))


CHEST_COLOURS = {"Chicken": "#e8452c", "Pigeon": "#7a5cff", "Scarecrow": "#f28a1a", "Astronaut": "#3d8bfd", "Ghost": "#b388ff", "Mystery": "#3d2f5e"}


def chest(colour, mark):
    wood = mix(colour, "#5b3a10", 0.25)
    return (rrect(-44, -6, 88, 46, 8, wood, 5)
            + path("M-46 -4 L-46 -20 Q-46 -42 0 -42 Q46 -42 46 -20 L46 -4 Z", colour, 5, bbox=(-46, -42, 92, 38))
            + "".join(flat(f'<rect x="{x}" y="-42" width="10" height="82"/>', "#ffc83a", 3.5) for x in (-34, 24))
            + rrect(-46, -8, 92, 8, 3, "#ffc83a", 3.5, light=False)
            + rrect(-9, -12, 18, 22, 4, "#ffe45c", 4, light=False) + flat('<circle cx="0" cy="-2" r="3"/>', OUTLINE)
            + mark)


def stage():
    return (ellipse(400, 250, 380, 60, "#6a3fb0", 8, light=False) + f'<rect x="20" y="170" width="760" height="80" fill="#7d4fc8"/>'
            + line("M20 170 L20 250 M780 170 L780 250", OUTLINE, 8)
            + ellipse(400, 170, 380, 60, "#a77bff", 8, light=False) + ellipse(400, 166, 300, 40, "#c2a2ff", 0, light=False)
            + "".join(star(400 + 340 * math.cos(a), 210 + 42 * math.sin(a), 9, "#ffe45c", 3) for a in [k * math.pi / 5 + 0.3 for k in range(10)] if math.sin(a) > 0))


def confetti():
    rnd = random.Random(5)
    cols = [RED, GREEN, BLUE, YELLOW, "#ff5fd0", "#ff8a1f"]
    out = []
    for _ in range(70):
        x, y, a = rnd.uniform(10, 530), rnd.uniform(10, 440), rnd.uniform(0, 180)
        c = rnd.choice(cols)
        if rnd.random() < 0.6:
            out.append(f'<rect x="{x:.0f}" y="{y:.0f}" width="12" height="6" rx="2" fill="{c}" transform="rotate({a:.0f} {x:.0f} {y:.0f})"/>')
        else:
            out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="4" fill="{c}"/>')
    return "".join(out)


def ribbon():
    """A title ribbon: folded tails at both ends around a straight middle that stretches."""
    dark = mix(RED, "#1b1226", 0.35)
    return (path("M4 40 L40 34 L40 98 L4 104 L18 72 Z", dark, 5) + path("M252 40 L216 34 L216 98 L252 104 L238 72 Z", dark, 5)
            + rrect(26, 14, 204, 74, 10, RED, 6, light=False)
            + flat('<rect x="40" y="22" width="176" height="16" rx="8"/>', WHITE, opacity=0.25))


def coin_stack():
    return "".join(f'<g transform="translate(0 {y})">' + ellipse(0, 0, 34, 11, "#c98a10", 4, light=False)
                   + ellipse(0, -5, 34, 11, "#ffc83a", 4, light=False) + "</g>" for y in (30, 18, 6, -6)) + \
        f'<g transform="translate(22 -20) scale(0.55)">{coin()}</g>' + f'<g transform="translate(-22 -24) scale(0.5)">{coin()}</g>'


def gift_box():
    return (rrect(-36, -10, 72, 50, 6, "#ff5fa0", 5) + rrect(-42, -26, 84, 20, 5, "#ff7ab4", 5, light=False)
            + flat('<rect x="-7" y="-26" width="14" height="66"/>', YELLOW, 3.5)
            + path("M0 -26 Q-34 -56 -24 -26 Z", YELLOW, 4) + path("M0 -26 Q34 -56 24 -26 Z", YELLOW, 4)
            + star(30, -40, 7, WHITE, 0, 0.4, 4) + star(-34, 4, 5, WHITE, 0, 0.4, 4))


def arrow(direction):
    d = "M-14 0 L16 0 M2 -16 L-16 0 L2 16" if direction < 0 else "M14 0 L-16 0 M-2 -16 L16 0 L-2 16"
    return round_button(YELLOW, glyph_line(d, 11))


def person():
    return glyph_fill('<circle cx="0" cy="-12" r="12"/>') + glyph_fill('<path d="M-24 26 Q-24 2 0 2 Q24 2 24 26 Z"/>')


def flag_icon():
    return (line("M-18 28 L-18 -30", OUTLINE, 10) + line("M-18 28 L-18 -30", WHITE, 5)
            + path("M-16 -28 Q0 -34 10 -26 Q20 -20 28 -24 L28 2 Q18 6 10 0 Q0 -8 -16 -2 Z", RED, 4.5))


def globe():
    return (circle(0, 0, 28, WHITE, 5, light=False)
            + line("M-28 0 L28 0 M0 -28 L0 28", BLUE, 3.5) + '<ellipse cx="0" cy="0" rx="12" ry="28" fill="none" stroke="%s" stroke-width="3.5"/>' % BLUE)


def loading_planet():
    import characters
    out = [circle(0, 16, 28, "#6cc24a", 4)]
    for c, a in (("Pigeon", -40), ("Chicken", 0), ("Ghost", 40)):
        drawing = characters.look(c, 1)
        runner = "".join(characters.clipped(q, drawing[q]) for q in characters.ORDER)
        out.append(f'<g transform="translate(0 16) rotate({a}) translate(0 -27) scale(0.22)">{runner}</g>')
    return "".join(out)


def stars_row():
    return "".join(star(-256 + 128 * k, 4, 50, YELLOW, 6, 0.48) + star(-256 + 128 * k - 10, -10, 14, WHITE, 0, 0.4, 4) for k in range(5))


def sprites():
    """The interface's sprites: name -> (svg, w, h, border)."""
    s = {
        "Window_panel": nine(192, 192, panel(), [64, 64, 64, 64]),
        "Table_row": nine(128, 104, rrect(4, 4, 120, 96, 26, "#3d4f8a", 5, light=False) + flat('<rect x="16" y="12" width="96" height="12" rx="6"/>', WHITE, opacity=0.12), [40, 40, 40, 40]),
        "Banner_back": nine(120, 80, rrect(3, 3, 114, 74, 37, "#1b1226", 0, light=False), [40, 38, 40, 38]),
        "ProgressBar_frame": nine(128, 60, rrect(3, 3, 122, 54, 27, "#101830", 5, light=False), [30, 28, 30, 28]),
        "ProgressBar_fill": nine(96, 50, rrect(2, 2, 92, 46, 23, "#e8e8e8", 3, light=False) + flat('<rect x="12" y="8" width="72" height="10" rx="5"/>', WHITE), [25, 24, 25, 24]),
        "Skin_cell": nine(128, 128, rrect(4, 4, 120, 120, 26, "#4a5d9a", 6, light=False), [40, 40, 40, 40]),
        "Skin_cell_selected": nine(128, 128, rrect(4, 4, 120, 120, 26, "#4a5d9a", 6, light=False) + '<rect x="10" y="10" width="108" height="108" rx="22" fill="none" stroke="#ffe45c" stroke-width="8"/>', [40, 40, 40, 40]),
        "Switch_on": (doc(200, 80, (0, 0, 200, 80), rrect(5, 5, 190, 70, 35, GREEN, 6, light=False) + circle(154, 40, 27, WHITE, 5)), 200, 80, None),
        "Switch_off": (doc(200, 80, (0, 0, 200, 80), rrect(5, 5, 190, 70, 35, GREY, 6, light=False) + circle(46, 40, 27, WHITE, 5)), 200, 80, None),
        "Pill_panel": nine(160, 120, rrect(4, 4, 152, 112, 40, PANEL, 6, light=False) + flat('<rect x="24" y="14" width="112" height="14" rx="7"/>', WHITE, opacity=0.14), [56, 56, 56, 56]),
        "warning_panel": nine(160, 120, rrect(4, 4, 152, 112, 40, RED, 6, light=False) + flat('<rect x="24" y="14" width="112" height="14" rx="7"/>', WHITE, opacity=0.25), [56, 56, 56, 56]),
        "input_field": nine(120, 80, rrect(4, 4, 112, 72, 18, "#1d2748", 5, light=False) + flat('<rect x="12" y="12" width="96" height="8" rx="4"/>', "#000000", opacity=0.25), [32, 32, 32, 32]),
        "arrow_left": icon(144, arrow(-1)),
        "arrow_right": icon(144, arrow(1)),
        "notify": icon(64, circle(0, 0, 42, RED, 8, light=False) + glyph_line("M0 -20 L0 6", 10) + glyph_fill('<circle cx="0" cy="22" r="6"/>')),
        "name": icon(96, round_button(BLUE, person())),
        "flag": icon(96, round_button(BLUE, flag_icon())),
        "language": icon(96, round_button(BLUE, globe())),
        "loading_dot": icon(64, circle(0, 0, 40, YELLOW, 8, light=False) + flat('<ellipse cx="-12" cy="-16" rx="12" ry="7"/>', WHITE, opacity=0.6)),
        "loading_planet": icon(420, loading_planet()),
        "rate_stars": (doc(640, 130, (-320, -65, 640, 130), stars_row()), 640, 130, None),
        "swipe_hint": icon(128, glyph_line("M-40 -30 L-26 -30 M26 -30 L40 -30", 5) + glyph_line("M-32 -40 L-42 -30 L-32 -20 M32 -40 L42 -30 L32 -20", 5)
                             + f'<g transform="translate(0 8) scale(0.9)">{hand(0.3)}</g>'),
        "lobby_podium": (doc(520, 140, (0, 100, 800, 216), stage()), 520, 140, None),
        "chest": (doc(256, 224, (-50, -48, 100, 92), chest("#c98a10", star(0, -26, 9, WHITE, 3))), 256, 224, None),
        "Button_leave": icon(144, round_button(RED, leave())),
        "Button_cog": icon(144, round_button(BLUE, cog())),
        "Button_info": icon(128, round_button(BLUE, glyph_line("M0 -2 L0 22", 10) + glyph_fill('<circle cx="0" cy="-20" r="7"/>'))),
        "Icon_sound": icon(128, round_button(BLUE, speaker(False))),
        "Icon_sound_off": icon(128, round_button(GREY, speaker(True))),
        "Icon_music": icon(128, round_button(BLUE, note(False))),
        "Icon_music_off": icon(128, round_button(GREY, note(True))),
        "Icon_collection": icon(128, round_button("#b06cff", grid())),
        "Icon_back": icon(128, round_button(BLUE, glyph_line("M16 0 L-18 0 M-4 -16 L-20 0 L-4 16", 10))),
        "Icon_play": icon(128, round_button(GREEN, glyph_fill('<path d="M-12 -22 L24 0 L-12 22 Z"/>'))),
        "Icon_close": icon(128, round_button(RED, close_cross())),
        # The rewarded video's close control: 140 units of the reference canvas, up to 167 pixels on
        # a 3x phone (430 points wide).
        "ad_close": icon(176, round_button(RED, close_cross())),
        "Icon_gift": icon(128, round_button("#ff5fa0", rrect(-24, -8, 48, 34, 4, YELLOW, 4, light=False) + rrect(-28, -18, 56, 12, 3, YELLOW, 4, light=False)
                                            + flat('<rect x="-5" y="-18" width="10" height="44"/>', RED, 3) + path("M0 -18 Q-20 -38 -14 -18 Z M0 -18 Q20 -38 14 -18 Z", RED, 3.4))),
        "Icon_video": icon(128, round_button(GREEN, rrect(-28, -18, 40, 36, 8, WHITE, 5, light=False) + glyph_fill('<path d="M12 -6 L28 -16 L28 16 L12 6 Z"/>'))),
        "Icon_lock": icon(96, line("M-12 -4 L-12 -16 C-12 -34 12 -34 12 -16 L12 -4", OUTLINE, 12) + line("M-12 -4 L-12 -16 C-12 -34 12 -34 12 -16 L12 -4", "#c9ced8", 6)
                          + rrect(-22, -8, 44, 36, 8, YELLOW, 5) + flat('<rect x="-3" y="4" width="6" height="12" rx="3"/>', OUTLINE)),
        "Icon_target": icon(96, circle(0, 0, 30, WHITE, 5, light=False) + circle(0, 0, 18, RED, 5, light=False) + circle(0, 0, 6, WHITE, 3, light=False)
                            + line("M0 -44 L0 -26 M0 26 L0 44 M-44 0 L-26 0 M26 0 L44 0", OUTLINE, 8) + line("M0 -42 L0 -28 M0 28 L0 42 M-42 0 L-28 0 M28 0 L42 0", RED, 3)),
        "Icon_cross": icon(96, f'<g transform="scale(1.7)">' + path("M-18 -6 C-18 -30 18 -30 18 -6 L14 4 L14 12 L-14 12 L-14 4 Z", "#f4f0ea", 3)
                           + flat('<circle cx="-7" cy="-8" r="5"/>', OUTLINE) + flat('<circle cx="7" cy="-8" r="5"/>', OUTLINE) + line("M-6 6 L-6 12 M0 6 L0 12 M6 6 L6 12", OUTLINE, 2) + "</g>"),
        "Icon_disconnect": icon(96, glyph_line("M-30 -6 Q0 -30 30 -6", 8) + glyph_line("M-18 8 Q0 -8 18 8", 8) + glyph_fill('<circle cx="0" cy="22" r="7"/>')
                                + line("M-34 -34 L34 34", OUTLINE, 14) + line("M-34 -34 L34 34", RED, 7)),
        "Grave_mark": icon(100, path("M-24 38 L-24 -12 Q-24 -36 0 -36 Q24 -36 24 -12 L24 38 Z", "#a8adbd", 5, bbox=(-24, -36, 48, 74)) + line("M0 -24 L0 6 M-10 -12 L10 -12", "#5c6070", 6)),
        "Cross": icon(100, line("M-30 -30 L30 30 M30 -30 L-30 30", OUTLINE, 22) + line("M-30 -30 L30 30 M30 -30 L-30 30", "#e3342f", 13)),
        "Coin": icon(96, coin()),
        "Tip_tap": icon(256, circle(0, 0, 46, YELLOW, 5, light=False) + '<circle cx="0" cy="-20" r="16" fill="none" stroke="white" stroke-width="4"/>' + f'<g transform="translate(0 10) scale(0.8)">{hand(0.5)}</g>'),
        "Tip_hold": icon(256, circle(0, 0, 46, "#ff8a1f", 5, light=False) + '<circle cx="0" cy="-20" r="18" fill="none" stroke="white" stroke-width="6" stroke-dasharray="70 200"/>' + f'<g transform="translate(0 12) scale(0.8)">{hand(1.0)}</g>'),
        "Tip_release": icon(256, circle(0, 0, 46, GREEN, 5, light=False) + glyph_line("M0 -14 L0 -36 M-10 -26 L0 -36 L10 -26", 5) + f'<g transform="translate(0 16) scale(0.7)">{hand(0.0)}</g>'),
        "Tip_go": icon(256, circle(0, 0, 46, BLUE, 5, light=False) + text("GO", 0, -16, 32, WHITE)),
        "Title_ribbon": nine(256, 112, ribbon(), [64, 28, 64, 28]),
        "Coin_stack": icon(192, coin_stack()),
        "Gift_box": icon(256, gift_box()),
        "Confetti": (doc(540, 450, (0, 0, 540, 450), confetti()), 540, 450, None),
    }
    for colour, fill in (("green", GREEN), ("red", RED), ("blue", BLUE), ("yellow", YELLOW), ("grey", GREY)):
        s[f"Button_{colour}"] = nine(176, 112, button(fill), [44, 48, 44, 44])
    for n in range(1, 6):
        s[f"Place_{n}"] = icon(200, place_badge(n))
        s[f"Kill_{n}"] = (doc(260, 120, (-125, -56, 250, 112), kill_badge(n)), 260, 120, None)
    for c, col in CHEST_COLOURS.items():
        mark = text("?", 0, -34, 22, "#ffe45c") if c == "Mystery" else star(0, -26, 9, WHITE, 3)
        s[f"Chest_{c}"] = (doc(256, 224, (-50, -48, 100, 92), chest(col, mark)), 256, 224, None)
    return s


# The pictures only a match and its results show: the controls tips, the leave button, the
# scoreboard's and the kill banner's, the results' place badges and progress bar.
MATCH_ONLY = ({"Tip_tap", "Tip_hold", "Tip_release", "Tip_go", "Button_leave", "Banner_back", "Cross", "Grave_mark", "Icon_target",
               "Icon_cross", "Icon_disconnect", "ProgressBar_frame", "ProgressBar_fill"}
              | {f"{kind}_{n}" for kind in ("Place", "Kill") for n in range(1, 6)})


def match_only(name):
    """Whether only a match or its results show a sprite."""
    return name in MATCH_ONLY


def large_sprites():
    """Interface sprites as large as a planet: name -> (svg, w, h, border). The star badge behind
    the free gift's and the reveal's chest is 160 units grown five times, 800 on the reference
    canvas and up to 956 pixels on a 3x phone (430 points wide)."""
    return {"Star_badge": icon(960, round_button(YELLOW, star(0, 2, 30, WHITE, 5)))}


def aliases():
    """Names the screens use for frames drawn once."""
    a = {f"{w}_panel": "Window_panel" for w in ("Results", "Notice", "Question", "Collection", "Reveal", "Settings", "Gift", "Rate")}
    a.update({f"Button_{k}": "Button_green" for k in ("continue", "ok", "no", "play", "claim", "use_now")})
    a.update({"Button_yes": "Button_red", "Button_buy": "Button_yellow", "Button_buy_grey": "Button_grey",
              "Icon_settings": "Button_cog", "Lobby_stage": "lobby_podium"})
    # The lobby's and the settings window's names.
    a.update({"button_red": "Button_red", "button_green": "Button_green", "button_blue": "Button_blue",
              "language_button": "Button_blue", "link_privacy": "Button_blue", "link_site": "Button_blue",
              "play": "Button_green", "info": "Button_info", "settings": "Button_cog", "back": "Icon_back",
              "collection": "Icon_collection", "sound": "Icon_sound", "music": "Icon_music", "coin": "Coin",
              "switch_on": "Switch_on", "switch_off": "Switch_off", "settings_row": "Table_row",
              "settings_panel": "Window_panel", "rate_panel": "Window_panel", "progress_panel": "Window_panel",
              "coins_panel": "Pill_panel", "mode_panel": "Pill_panel"})
    return a
