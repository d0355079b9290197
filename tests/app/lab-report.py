#!/usr/bin/env python3
"""A small balance lab run: two skills, two economies, three careers of three matches each, two jobs.

Checks that the report's files and figures exist (each with its title, both economies side by side),
that matches.csv holds exactly the match lines the game prints for each career's seed (count and
places, played again here), and that summary.json's numbers agree with the CSV files. An economy that
is not JSON stops the lab before it plays, saying which file.

Usage: lab-report.py GAME LAB_SCRIPT ASSETS_DIR
"""

import csv
import json
import subprocess
import sys
import tempfile
from collections import Counter
from pathlib import Path

game, lab, assets = sys.argv[1], sys.argv[2], Path(sys.argv[3])
CAREERS, MATCHES, SEED = 3, 3, 40
PLAYERS = ["regular", "perfect"]
FIGURES = ["places", "win_rate", "match_length", "death_causes", "speed_at_death", "wins_by_temperament", "score_per_match",
           "coins_per_match", "matches_to_unlock", "matches_to_every_skin", "skins_owned", "videos_watched", "free_gift"]
failures = []


def check(ok, message):
    if not ok:
        failures.append(message)


def lab_run(out, *extra):
    return subprocess.run([sys.executable, lab, "--game", game, "--assets-dir", str(assets), "--out", str(out), *extra],
                          capture_output=True, text=True, timeout=240)


with tempfile.TemporaryDirectory(prefix="lab-test-") as scratch:
    scratch = Path(scratch)
    economy = json.loads((assets / "Content" / "Economy.json").read_text(encoding="utf-8"))
    economy["skinCost"] = economy["skinCost"] // 4
    cheap = scratch / "cheap-skins.json"
    cheap.write_text(json.dumps(economy), encoding="utf-8")
    broken = scratch / "broken.json"
    broken.write_text("{not json", encoding="utf-8")

    refused = lab_run(scratch / "refused", "--careers", "1", "--matches", "1", "--economy-b", str(broken))
    check(refused.returncode != 0 and "broken.json" in refused.stderr, "a broken economy was not refused by name: %r" % refused.stderr)
    check(not (scratch / "refused" / "matches.csv").exists(), "a refused lab still wrote a report")

    out = scratch / "report"
    run = lab_run(out, "--careers", str(CAREERS), "--matches", str(MATCHES), "--jobs", "2", "--seed", str(SEED),
                  "--player", ",".join(PLAYERS), "--economy-b", str(cheap))
    check(run.returncode == 0, "the lab failed (%d): %s" % (run.returncode, run.stderr[-2000:]))
    check("matches/s" in run.stderr and "left" in run.stderr, "no progress line on stderr")

    for name in ["report.html", "matches.csv", "deaths.csv", "summary.json"]:
        check((out / name).is_file(), name + " is missing")
    page = (out / "report.html").read_text(encoding="utf-8") if (out / "report.html").is_file() else ""
    check("<h2>Findings</h2>" in page and "<li>" in page, "the page does not open with its findings")
    for name in FIGURES:
        svg_file = out / "figures" / (name + ".svg")
        check(svg_file.is_file(), "figure %s is missing" % name)
        if not svg_file.is_file():
            continue
        svg = svg_file.read_text(encoding="utf-8")
        title = svg.split("<dc:title>")[1].split("</dc:title>")[0] if "<dc:title>" in svg else ""
        check(title != "" and title.replace("&amp;", "&") in svg.replace("&amp;", "&").split("</metadata>", 1)[-1],
              "figure %s has no title drawn" % name)
        check("economy: shipped" in svg and "economy: cheap-skins" in svg, "figure %s does not show both economies" % name)
        check(('<figure id="%s"><svg' % name) in page, "figure %s is not inline in the page" % name)

    rows = list(csv.DictReader(open(out / "matches.csv", encoding="utf-8")))
    deaths = list(csv.DictReader(open(out / "deaths.csv", encoding="utf-8")))
    check(len(rows) == 2 * len(PLAYERS) * CAREERS * MATCHES, "matches.csv has %d rows" % len(rows))

    # The shipped economy's careers, played again straight from the game: the same lines, row for row.
    for player in PLAYERS:
        for career in range(CAREERS):
            with tempfile.TemporaryDirectory(prefix="lab-test-data-") as data:
                played = subprocess.run([game, "--headless", "--matches", str(MATCHES), "--seed", str(SEED + career), "--player", player,
                                         "--assets-dir", str(assets), "--data-dir", data], capture_output=True, text=True, timeout=120)
            lines = [json.loads(l) for l in played.stdout.splitlines() if l.startswith('{"match"')]
            mine = sorted((r for r in rows if r["economy"] == "shipped" and r["skill"] == player and int(r["career"]) == career),
                          key=lambda r: int(r["match"]))
            check([int(r["place"]) for r in mine] == [l["place"] for l in lines],
                  "%s career %d: CSV places %s, the game's %s" % (player, career, [r["place"] for r in mine], [l["place"] for l in lines]))
            check([float(r["seconds"]) for r in mine] == [l["seconds"] for l in lines], "%s career %d: match lengths differ" % (player, career))
            check([int(r["deaths"]) for r in mine] == [len(l["deaths"]) for l in lines], "%s career %d: deaths differ" % (player, career))

    summary = json.loads((out / "summary.json").read_text(encoding="utf-8"))
    check(summary["run"]["matchesPlayed"] == len(rows), "summary counts %d matches" % summary["run"]["matchesPlayed"])
    for economy_name in ["shipped", "cheap-skins"]:
        for player in PLAYERS:
            group = summary["groups"][economy_name][player]
            mine = [r for r in rows if r["economy"] == economy_name and r["skill"] == player]
            check(group["matches"] == len(mine), "%s/%s: matches" % (economy_name, player))
            check(group["wins"] == sum(r["place"] == "1" for r in mine), "%s/%s: wins" % (economy_name, player))
            for n, by in group["byRunners"].items():
                places = Counter(r["place"] for r in mine if r["runners"] == n)
                check(by["places"] == {str(p): places.get(str(p), 0) for p in range(1, int(n) + 1)}, "%s/%s: places of %s runners"
                      % (economy_name, player, n))
            own = Counter(d["cause"] for d in deaths if d["economy"] == economy_name and d["skill"] == player and d["who"] == "player")
            check(group["playerDeathCauses"] == {c: own.get(c, 0) for c in group["playerDeathCauses"]}, "%s/%s: death causes"
                  % (economy_name, player))
            # Every lost match has the player's death in it.
            check(sum(r["playerDeathCause"] != "" for r in mine) == sum(r["place"] != "1" for r in mine),
                  "%s/%s: a lost match without the player's death" % (economy_name, player))
            videos = sorted(max(int(r["adsWatched"]) for r in mine if r["career"] == str(c)) for c in range(CAREERS))
            check(group["videosPerCareer"]["median"] == videos[len(videos) // 2], "%s/%s: videos" % (economy_name, player))

for failure in failures:
    print("FAIL: " + failure)
print("%d problems" % len(failures))
sys.exit(1 if failures else 0)
