#!/usr/bin/env python3
"""Builds the game's texture atlases from the art drawn in this folder.

Every sprite is an SVG document made by one of the art modules; rsvg-convert rasterises it, the
frames are packed into pages (PNG, straight alpha, reduced to a palette by pngquant when it is
installed) and each page gets its frame table (JSON). The application icons are written beside.

    build_atlas.py OUT_DIR [--icons DIR] [--work DIR] [--sheet FILE.png] [--only NAME,...]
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
import flags  # noqa: E402
import items  # noqa: E402
import ui  # noqa: E402

PAGE_WIDTH = 2048
PAGE_MAX_HEIGHT = 2048
PAD = 2  # pixels around every frame; its edge is repeated into it so filtering never reads a neighbour


def collect():
    """Every page's sprites: page -> {name: (svg, w, h, border)}, and the aliases: name -> name."""
    pages = {
        "Characters": {n: (s, w, h, None) for n, (s, w, h) in characters.sprites().items()},
        "Match": items.match_sprites(),
        "Planets": items.planet_sprites(),
        "Backgrounds": items.background_sprites(),
        "Interface": ui.sprites(),
        "Flags": flags.sprites(),
    }
    aliases = {}
    aliases.update(characters.aliases())
    aliases.update(ui.aliases())
    aliases.update(items.aliases())
    return pages, aliases


def rasterise(job):
    name, svg, w, h, work = job
    src = os.path.join(work, name + ".svg")
    dst = os.path.join(work, name + ".png")
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", dst, src], check=True)
    return name, dst


def pack(sizes, width):
    """Shelf packing, tallest first: name -> (x, y), and the height used."""
    order = sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n))
    placed, x, y, shelf = {}, 0, 0, 0
    for n in order:
        w, h = sizes[n][0] + 2 * PAD, sizes[n][1] + 2 * PAD
        if x + w > width:
            x, y, shelf = 0, y + shelf, 0
        placed[n] = (x + PAD, y + PAD)
        x += w
        shelf = max(shelf, h)
    return placed, y + shelf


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
    args = ap.parse_args()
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
