#!/usr/bin/env python3
"""Builds the game's texture atlases from the art drawn in this folder.

Every sprite is an SVG document made by one of the art modules; rsvg-convert rasterises it, the
frames are packed into pages (PNG, straight alpha, reduced to a palette by pngquant when it is
installed) and each page gets its frame table (JSON). The application icons are written beside.

Nothing drawn may be cut by its frame (edges.py), and the runners' parts must sit where the
content places them (assets/Content/Characters.json): the build stops on either. --check runs both
checks over atlases drawn before, in OUT_DIR.

    build_atlas.py OUT_DIR [--icons DIR] [--work DIR] [--sheet FILE.png] [--check]
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys

from PIL import Image

sys.dont_write_bytecode = True  # the build leaves the source folder as it was
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import characters  # noqa: E402
import edges  # noqa: E402
import flags  # noqa: E402
import items  # noqa: E402
import ui  # noqa: E402

PAGE_WIDTH = 2048
PAGE_MAX_HEIGHT = 2048
PAD = 2  # pixels around every frame; its edge is repeated into it so filtering never reads a neighbour
CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Content", "Characters.json")


def split(sprites, match_only):
    """A group's sprites parted by a test of the name: (the rest, those only a match shows)."""
    return ({n: s for n, s in sprites.items() if not match_only(n)}, {n: s for n, s in sprites.items() if match_only(n)})


def collect():
    """Every page's sprites: page -> {name: (svg, w, h, border)}, and the aliases: name -> name.
    The pages named Match* hold what only a match and its results show: a browser fetches them
    after the lobby is up (the search before a match waits for them)."""
    runners, scoreboard = split({n: (s, w, h, None) for n, (s, w, h) in characters.sprites().items()}, characters.match_only)
    interface, match_interface = split(ui.sprites(), ui.match_only)
    planets, match_planets = split(items.planet_sprites(), items.match_only)
    skies, match_skies = split(items.background_sprites(), items.match_only)
    pages = {
        "Characters": runners,
        # The star badge is as large as a planet; on the interface's page it would make the pages
        # too tall to share one texture with the glyphs.
        "Planets": {**planets, **ui.large_sprites()},
        "Backgrounds": skies,
        "Interface": interface,
        "Flags": flags.sprites(),
        "Match": items.match_sprites(),
        "MatchPlanets": match_planets,
        "MatchBackgrounds": match_skies,
        "MatchInterface": {**match_interface, **scoreboard},
    }
    aliases = {}
    aliases.update(characters.aliases())
    aliases.update(ui.aliases())
    aliases.update(items.aliases())
    return pages, aliases


def declared_open_edges():
    """The edges each art module lets its frames' drawing run on at: name -> edges."""
    out = dict(characters.open_edges())
    out.update(items.open_edges())
    return out


def problems(frames):
    """What stops the build: frames cut by their edges ((name, page, border, image) each), and
    runner parts that the content places elsewhere than the art draws them."""
    declared = declared_open_edges()
    found = [f"cut by its frame: {c}" for c in edges.cuts(
        (n, img, edges.open_edges(page, border, declared.get(n, ()))) for n, page, border, img in frames)]
    with open(CONTENT, encoding="utf-8") as f:
        found += [f"{CONTENT}: {m}" for m in characters.content_mismatches(json.load(f))]
    return found


def drawn_frames(out_dir, aliases):
    """The frames of atlases drawn before: (name, page, border, image) each; an alias is checked as
    its frame."""
    frames = []
    for file in sorted(os.listdir(out_dir)):
        if not file.endswith(".json"):
            continue
        with open(os.path.join(out_dir, file), encoding="utf-8") as f:
            page = json.load(f)
        sheet = Image.open(os.path.join(out_dir, page["image"])).convert("RGBA")
        for n, fr in page["frames"].items():
            if n in aliases and aliases[n] in page["frames"]:
                continue
            image = sheet.crop((fr["x"], fr["y"], fr["x"] + fr["w"], fr["y"] + fr["h"]))
            frames.append((n, file[:-len(".json")], fr.get("border"), image))
    return frames


def fail_on(found):
    if found:
        raise SystemExit("Art to mend (give the drawing room in its view, or move the part):\n  " + "\n  ".join(found))


def rasterise(job):
    name, svg, w, h, work = job
    src = os.path.join(work, name + ".svg")
    dst = os.path.join(work, name + ".png")
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", dst, src], check=True)
    return name, dst


def pack(sizes, width):
    """Frames packed on a page of a width: name -> (x, y), and the height used. Shelves come first:
    rows of frames of like heights make the smallest PNG; a page that they cannot fit in its
    height takes a skyline, which leaves less room unused."""
    placed, used = shelf(sizes, width)
    return (placed, used) if used <= PAGE_MAX_HEIGHT else skyline(sizes, width)


def shelf(sizes, width):
    """Shelf packing, tallest first: name -> (x, y), and the height used."""
    order = sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n))
    placed, x, y, height = {}, 0, 0, 0
    for n in order:
        w, h = sizes[n][0] + 2 * PAD, sizes[n][1] + 2 * PAD
        if x + w > width:
            x, y, height = 0, y + height, 0
        placed[n] = (x + PAD, y + PAD)
        x += w
        height = max(height, h)
    return placed, y + height


def skyline(sizes, width):
    """Skyline packing, tallest first: each frame goes to the lowest spot of the page's top edge
    where it fits (the leftmost of equals). name -> (x, y), and the height used."""
    order = sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n))
    skyline = [(0, 0, width)]  # spans of what is placed: (x, top, width), left to right
    placed, used = {}, 0
    for n in order:
        w, h = sizes[n][0] + 2 * PAD, sizes[n][1] + 2 * PAD
        best = None
        for i, (x, _, _) in enumerate(skyline):
            if x + min(w, width) > width:
                break
            top, j = 0, i
            while j < len(skyline) and skyline[j][0] < x + w:
                top = max(top, skyline[j][1])
                j += 1
            if best is None or top < best[1]:
                best = (x, top)
        x, y = best
        placed[n] = (x + PAD, y + PAD)
        used = max(used, y + h)
        # The new span covers [x, x + w); the spans it overlaps keep only what sticks out.
        right = x + w
        spans = [(sx, sy, sw) for sx, sy, sw in skyline if sx + sw <= x]
        spans.append((x, y + h, min(w, width - x)))
        for sx, sy, sw in skyline:
            if sx < right < sx + sw:
                spans.append((right, sy, sx + sw - right))
            elif sx >= right:
                spans.append((sx, sy, sw))
        skyline = []
        for span in spans:
            if skyline and skyline[-1][1] == span[1]:
                skyline[-1] = (skyline[-1][0], span[1], skyline[-1][2] + span[2])
            else:
                skyline.append(span)
    return placed, used


def extrude(page, img, x, y):
    w, h = img.size
    page.paste(img, (x, y))
    for k in range(1, PAD + 1):
        page.paste(img.crop((0, 0, w, 1)), (x, y - k))
        page.paste(img.crop((0, h - 1, w, h)), (x, y + h - 1 + k))
        page.paste(page.crop((x, y - PAD, x + 1, y + h + PAD)), (x - k, y - PAD))
        page.paste(page.crop((x + w - 1, y - PAD, x + w, y + h + PAD)), (x + w - 1 + k, y - PAD))


def build_page(name, sprites, images, out_dir):
    """Packs one group's frames; splits it into numbered pages when it does not fit one."""
    sizes = {n: images[n].size for n in sprites}
    width = PAGE_WIDTH
    while width > 256:
        _, used = pack(sizes, width // 2)
        if used > width // 2 * 2 or used > PAGE_MAX_HEIGHT:
            break
        width //= 2
    placed, used = pack(sizes, width)
    if used > PAGE_MAX_HEIGHT:
        raise SystemExit(f"Atlas page {name} does not fit {width}x{PAGE_MAX_HEIGHT}: make its art smaller")
    height = (used + 3) // 4 * 4
    page = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    frames = {}
    for n in sorted(sprites):
        x, y = placed[n]
        extrude(page, images[n], x, y)
        w, h = images[n].size
        frame = {"x": x, "y": y, "w": w, "h": h}
        if sprites[n][3]:
            frame["border"] = list(sprites[n][3])
        frames[n] = frame
    png = os.path.join(out_dir, name + ".png")
    page.save(png, optimize=True)
    return frames, png, width, height


# Pages of smooth gradients would keep pngquant's dithering, which hides banding; the art is flat,
# which is smaller and cleaner without it.
DITHERED = set()


def quantise(png, dither=False):
    """Reduces a page to a palette of at most 256 colours when pngquant is there (a near-lossless
    step at this art's flat colours); keeps the page as it is otherwise."""
    tool = shutil.which("pngquant")
    if not tool:
        return
    subprocess.run([tool, "--force", "--skip-if-larger", "--speed", "3"] + ([] if dither else ["--nofs"])
                   + ["--output", png, "--", png], check=False)


def write_icons(icon_dir, work):
    os.makedirs(icon_dir, exist_ok=True)
    for file, (svg, size) in items.icons().items():
        _, png = rasterise((file.replace(".png", ""), svg, size, size, work))
        shutil.copyfile(png, os.path.join(icon_dir, file))
        quantise(os.path.join(icon_dir, file))


def contact_sheet(pages, images, file):
    """Every frame on one sheet over a checker, for looking at the art."""
    names = [n for p in pages.values() for n in sorted(p)]
    cell = 180
    cols = 16
    rows = (len(names) + cols - 1) // cols
    sheet = Image.new("RGBA", (cols * cell, rows * cell), (120, 130, 150, 255))
    for i, n in enumerate(names):
        img = images[n].copy()
        img.thumbnail((cell - 8, cell - 8))
        cx, cy = (i % cols) * cell, (i // cols) * cell
        sheet.paste(img, (cx + (cell - img.width) // 2, cy + (cell - img.height) // 2), img)
    sheet.save(file)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("out")
    ap.add_argument("--icons")
    ap.add_argument("--work")
    ap.add_argument("--sheet")
    ap.add_argument("--jobs", type=int, default=max(1, min(4, os.cpu_count() or 1)))
    ap.add_argument("--check", action="store_true", help="only check the atlases in OUT_DIR")
    args = ap.parse_args()
    if args.check:
        frames = drawn_frames(args.out, collect()[1])
        if not frames:
            raise SystemExit(f"No atlas pages in {args.out}")
        fail_on(problems(frames))
        print(f"{len(frames)} frames clear of their edges")
        return
    work = args.work or os.path.join(args.out, "..", "art-work")
    os.makedirs(work, exist_ok=True)
    os.makedirs(args.out, exist_ok=True)

    pages, aliases = collect()
    seen = {}
    for page, sprites in pages.items():
        for n in sprites:
            if n in seen:
                raise SystemExit(f"Sprite {n} is drawn twice (pages {seen[n]} and {page})")
            seen[n] = page
    jobs = [(n, s[0], s[1], s[2], work) for p in pages.values() for n, s in p.items()]
    images = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for n, png in pool.map(rasterise, jobs):
            images[n] = Image.open(png).convert("RGBA")
    fail_on(problems((n, page, s[3], images[n]) for page, sprites in pages.items() for n, s in sprites.items()))

    for page, sprites in pages.items():
        frames, png, w, h = build_page(page, sprites, images, args.out)
        for alias, target in aliases.items():
            if target in frames and alias not in seen:
                frames[alias] = dict(frames[target])
        quantise(png, page in DITHERED)
        with open(os.path.join(args.out, page + ".json"), "w", encoding="utf-8") as f:
            # One frame a line: small to download, still readable.
            rows = ",\n".join(f" {json.dumps(n)}:{json.dumps(frames[n], separators=(',', ':'))}" for n in sorted(frames))
            f.write(f'{{"image":{json.dumps(page + ".png")},"width":{w},"height":{h},"frames":{{\n{rows}\n}}}}\n')
    missing = sorted(a for a, t in aliases.items() if t not in seen)
    if missing:
        raise SystemExit("Aliases of no frame: " + ", ".join(missing))
    if args.icons:
        write_icons(args.icons, work)
    if args.sheet:
        contact_sheet(pages, images, args.sheet)


if __name__ == "__main__":
    main()
