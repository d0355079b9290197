"""The balance lab's report: matches.csv, deaths.csv, summary.json, the figures (SVG) and report.html.

Everything is computed from the match lines the game printed, with the lab's economy, skill, career and
seed added to each line.
"""

import csv
import html
import io
import json
import math
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import matplotlib.ticker  # noqa: E402

# Text stays text in the SVG: smaller, searchable, and the titles can be read back.
plt.rcParams.update({"svg.fonttype": "none", "font.size": 9, "axes.titlesize": 10, "figure.titlesize": 12})

SKILL_ORDER = ["novice", "regular", "expert", "perfect", "idle"]
SKILL_COLOURS = {"novice": "#d95f02", "regular": "#1b9e77", "expert": "#7570b3", "perfect": "#e7298a", "idle": "#999999"}
CAUSES = ["projectile", "own projectile", "hazard", "trap"]
CAUSE_COLOURS = {"projectile": "#e41a1c", "own projectile": "#ff7f00", "hazard": "#377eb8", "trap": "#4daf4a"}
TEMPERAMENTS = ["dumb", "moderate", "glider", "jumper"]
PLACE_COLOURS = ["#1a9850", "#91cf60", "#d9ef8b", "#fc8d59", "#d73027"]
# The preset that models a person watching the screen.
PERSON_PRESET = "regular"

MATCH_COLUMNS = ["economy", "skill", "career", "seed", "match", "mode", "runners", "place", "won", "score", "finalScore", "coins",
                 "seconds", "decided", "kills", "winnerRunner", "winnerTemperament", "playerDeathCause", "playerDeathSpeed",
                 "deaths", "bots", "totalScore", "currentCoins", "charactersUnlocked", "skinsOwned", "skinsTotal", "adsWatched",
                 "freeGift"]
DEATH_COLUMNS = ["economy", "skill", "career", "match", "runner", "who", "temperament", "cause", "speedFactor", "seconds"]


def read_person(path):
    """A person's match lines (the game's JSON lines; other lines are skipped)."""
    lines = []
    for raw in Path(path).read_text(encoding="utf-8").splitlines():
        raw = raw.strip()
        if raw.startswith('{"match"'):
            lines.append(json.loads(raw))
    if not lines:
        raise SystemExit("lab: %s holds no match lines" % path)
    return lines


# ----- rows ---------------------------------------------------------------------------------------

def won(line):
    return line.get("mode") != "endless" and line.get("place") == 1


def temperament(line, runner):
    bots = line.get("bots") or []
    return bots[runner - 1] if 1 <= runner <= len(bots) else ""


def match_row(line):
    deaths = line.get("deaths") or []
    own = next((d for d in deaths if d["runner"] == 0), None)
    winner = line.get("winnerRunner", -1)
    return {
        "economy": line["economy"], "skill": line["skill"], "career": line["career"], "seed": line["seed"],
        "match": line["match"], "mode": line["mode"], "runners": line["runners"], "place": line["place"], "won": int(won(line)),
        "score": line["score"], "finalScore": "" if line.get("finalScore") is None else line["finalScore"], "coins": line["coins"],
        "seconds": line["seconds"], "decided": int(bool(line["decided"])), "kills": line["kills"], "winnerRunner": winner,
        "winnerTemperament": "player" if winner == 0 else temperament(line, winner) if winner > 0 else "",
        "playerDeathCause": own["cause"] if own else "", "playerDeathSpeed": own["speedFactor"] if own else "",
        "deaths": len(deaths), "bots": ";".join(line.get("bots") or []), "totalScore": line["totalScore"],
        "currentCoins": line["currentCoins"], "charactersUnlocked": line["charactersUnlocked"], "skinsOwned": line["skinsOwned"],
        "skinsTotal": line.get("skinsTotal", ""), "adsWatched": line["adsWatched"], "freeGift": int(bool(line.get("freeGift"))),
    }


def death_rows(line):
    for d in line.get("deaths") or []:
        yield {"economy": line["economy"], "skill": line["skill"], "career": line["career"], "match": line["match"],
               "runner": d["runner"], "who": "player" if d["runner"] == 0 else "bot", "temperament": temperament(line, d["runner"]),
               "cause": d["cause"], "speedFactor": d["speedFactor"], "seconds": d["seconds"]}


def write_csv(path, columns, rows):
    with open(path, "w", newline="", encoding="utf-8") as f:
        writer = csv.DictWriter(f, fieldnames=columns)
        writer.writeheader()
        writer.writerows(rows)


# ----- numbers ------------------------------------------------------------------------------------

def percentile(values, q):
    """The q-th percentile (0 to 100, linear between ranks); values may hold math.inf for 'never', and a
    percentile that falls among them is None."""
    if not values:
        return None
    ordered = sorted(values)
    rank = (len(ordered) - 1) * q / 100.0
    low, high = math.floor(rank), math.ceil(rank)
    if math.isinf(ordered[high]):
        return None
    value = ordered[low] + (ordered[high] - ordered[low]) * (rank - low)
    return round(value, 3)


def spread(values):
    finite = [v for v in values if not math.isinf(v)]
    return {"count": len(values), "reached": len(finite), "p10": percentile(values, 10), "median": percentile(values, 50),
            "p90": percentile(values, 90), "mean": round(sum(finite) / len(finite), 3) if finite and len(finite) == len(values) else None}


def careers_of(lines):
    """The lines by career (a career plays one mode: the same number in two modes is two careers)."""
    by = {}
    for line in lines:
        by.setdefault((line["mode"], line["career"]), []).append(line)
    for career in by.values():
        career.sort(key=lambda l: l["match"])
    return by


def first_match(career, test):
    """The number of the first match after which test holds, or inf when it never does."""
    for line in career:
        if test(line):
            return line["match"]
    return math.inf


def summarise_group(lines):
    pve = [l for l in lines if l["mode"] != "endless"]
    by_runners = {}
    for n in sorted({l["runners"] for l in pve}):
        group = [l for l in pve if l["runners"] == n]
        places = {str(p): sum(1 for l in group if l["place"] == p) for p in range(1, n + 1)}
        wins = places["1"]
        by_runners[str(n)] = {"matches": len(group), "wins": wins, "winRate": round(wins / len(group), 4),
                              "meanPlace": round(sum(l["place"] for l in group) / len(group), 3), "places": places}
    deaths = [d for l in lines for d in death_rows(l)]
    own = [d for d in deaths if d["who"] == "player"]
    bots = [d for d in deaths if d["who"] == "bot"]
    temperaments = {}
    for t in TEMPERAMENTS:
        seats = sum((l.get("bots") or []).count(t) for l in pve)
        wins = sum(1 for l in pve if l.get("winnerRunner", -1) > 0 and temperament(l, l["winnerRunner"]) == t)
        if seats:
            temperaments[t] = {"seats": seats, "wins": wins, "winsPerSeat": round(wins / seats, 4)}
    # An endless run banks nothing: the careers' progress is the PvE careers' where there are any.
    careers = careers_of(pve or lines)
    # charactersUnlocked is the index of the last unlocked character: a fresh career has one (index 0), and
    # the key is the count of characters unlocked.
    highest = max((l["charactersUnlocked"] for l in lines), default=0)
    unlocks = {str(k + 1): spread([first_match(c, lambda l, k=k: l["charactersUnlocked"] >= k) for c in careers.values()])
               for k in range(1, highest + 1)}
    all_skins = spread([first_match(c, lambda l: l.get("skinsTotal") and l["skinsOwned"] >= l["skinsTotal"]) for c in careers.values()])
    gift = spread([first_match(c, lambda l: l.get("freeGift")) for c in careers.values()])
    videos = [c[-1]["adsWatched"] for c in careers.values()]
    endless = [l for l in lines if l["mode"] == "endless"]
    return {
        "matches": len(lines), "careers": len(careers_of(lines)),
        "endlessSeconds": spread([l["seconds"] for l in endless]) if endless else None,
        "wins": sum(1 for l in pve if won(l)), "winRate": round(sum(1 for l in pve if won(l)) / len(pve), 4) if pve else None,
        "byRunners": by_runners,
        "matchSeconds": spread([l["seconds"] for l in lines]),
        "playerDeathCauses": {c: sum(1 for d in own if d["cause"] == c) for c in CAUSES},
        "botDeathCauses": {c: sum(1 for d in bots if d["cause"] == c) for c in CAUSES},
        "speedAtPlayerDeath": spread([d["speedFactor"] for d in own]),
        "speedAtAnyDeath": spread([d["speedFactor"] for d in deaths]),
        "winsByTemperament": temperaments,
        "scorePerMatch": spread([l["score"] for l in lines]),
        "coinsPerMatch": spread([l["coins"] for l in lines]),
        "matchesToUnlock": unlocks,
        "matchesToEverySkin": all_skins,
        "videosPerCareer": spread(videos),
        "skinsOwnedAtEnd": spread([c[-1]["skinsOwned"] for c in careers.values()]),
        "skinsTotal": max((l.get("skinsTotal", 0) for l in lines), default=0),
        "freeGiftAfterMatch": gift,
    }


def skills_in(lines):
    present = {l["skill"] for l in lines}
    return [s for s in SKILL_ORDER if s in present] + sorted(present - set(SKILL_ORDER))


def place_distance(person, lines):
    """How far a preset's places lie from a person's: the total-variation distance of the place shares per
    runner count, weighted by the person's matches (0: the same shares, 1: nothing in common)."""
    total, weight = 0.0, 0
    for n in sorted({l["runners"] for l in person}):
        mine = [l["place"] for l in person if l["runners"] == n]
        theirs = [l["place"] for l in lines if l["runners"] == n]
        if not theirs:
            return None
        tv = 0.5 * sum(abs(mine.count(p) / len(mine) - theirs.count(p) / len(theirs)) for p in range(1, n + 1))
        total += tv * len(mine)
        weight += len(mine)
    return round(total / weight, 4) if weight else None


def summarise(lines, run, person):
    groups = {}
    for economy in run["economies"]:
        mine = [l for l in lines if l["economy"] == economy]
        groups[economy] = {skill: summarise_group([l for l in mine if l["skill"] == skill]) for skill in skills_in(mine)}
    summary = {"run": run, "groups": groups}
    if person:
        played = [l for l in person if l.get("mode", "pve") == "pve"]
        first = run["economies"][0]
        distances = {skill: place_distance(played, [l for l in lines if l["economy"] == first and l["skill"] == skill])
                     for skill in groups[first]}
        ranked = sorted((d, s) for s, d in distances.items() if d is not None)
        summary["person"] = {"matches": len(played), "wins": sum(1 for l in played if won(l)),
                             "meanPlace": round(sum(l["place"] for l in played) / len(played), 3) if played else None,
                             "placeDistance": distances, "closest": ranked[0][1] if ranked else None}
    summary["findings"] = findings(summary)
    return summary


def pct(x):
    return "n/a" if x is None else "%.0f%%" % (100 * x)


def span(s, unit="matches"):
    """'after N matches (p10 .., p90 ..)', or 'never within the run' when fewer than half the careers got there."""
    if s["median"] is None:
        return "never within the run (%d of %d careers got there)" % (s["reached"], s["count"])
    text = "after %g %s (p10 %g, p90 %s)" % (s["median"], unit, s["p10"], "%g" % s["p90"] if s["p90"] is not None else "not reached")
    if s["reached"] < s["count"]:
        text += ", %d of %d careers got there" % (s["reached"], s["count"])
    return text


def findings(summary):
    run = summary["run"]
    out = ["%d matches (%d careers of %d matches for each of %s, in %s; economies: %s) in %.1f s of wall time, %.0f matches/s with "
           "%d jobs." % (run["matchesPlayed"], run["careers"], run["matchesPerCareer"], ", ".join(run["players"]), " and ".join(run["modes"]),
                         ", ".join(run["economies"]), run["wallSeconds"], run["matchesPerSecond"], run["jobs"])]
    for economy, groups in summary["groups"].items():
        rates = []
        for skill, g in groups.items():
            parts = ["%s-runner %s" % (n, pct(r["winRate"])) for n, r in g["byRunners"].items()]
            if parts:
                rates.append("%s %s" % (skill, ", ".join(parts)))
        if rates:
            out.append("%s: PvE wins by skill: %s." % (economy, "; ".join(rates)))
        for skill, g in groups.items():
            if skill == "idle":
                continue
            last = max(g["matchesToUnlock"], key=int) if g["matchesToUnlock"] else None
            out.append("%s, %s: every skin owned %s, with a median of %g of %d skins owned after %d matches; all %s characters "
                       "unlocked %s; the free gift %s."
                       % (economy, skill, span(g["matchesToEverySkin"]), g["skinsOwnedAtEnd"]["median"], g["skinsTotal"],
                          run["matchesPerCareer"], last or "1", span(g["matchesToUnlock"][last]) if last else "at the start",
                          span(g["freeGiftAfterMatch"], "match(es)")))
        survived = ["%s %g s (p10 %g, p90 %g)" % (skill, g["endlessSeconds"]["median"], g["endlessSeconds"]["p10"], g["endlessSeconds"]["p90"])
                    for skill, g in groups.items() if g["endlessSeconds"]]
        if survived:
            out.append("%s: endless runs last (median): %s." % (economy, "; ".join(survived)))
        if PERSON_PRESET in groups:
            g = groups[PERSON_PRESET]
            causes = g["playerDeathCauses"]
            dead = sum(causes.values())
            if dead:
                out.append("%s, %s: the player's runner went out (%s) to %s." % (economy, PERSON_PRESET, " and ".join(run["modes"]), ", ".join(
                    "%s %s" % (c, pct(n / dead)) for c, n in causes.items() if n)))
    if "person" in summary:
        p = summary["person"]
        out.append("A person's %d matches (%d won, mean place %s) lie closest to the %s preset (place-share distance %s)."
                   % (p["matches"], p["wins"], p["meanPlace"], p["closest"], p["placeDistance"].get(p["closest"])))
    else:
        out.append("No recording of a person was given (--person): %s is the preset meant to model a person watching the screen."
                   % PERSON_PRESET)
    return out


# ----- figures ------------------------------------------------------------------------------------

def to_svg(fig, title):
    buffer = io.StringIO()
    fig.savefig(buffer, format="svg", bbox_inches="tight", metadata={"Title": title, "Date": None})
    plt.close(fig)
    text = buffer.getvalue()
    return text[text.index("<svg"):]


def panels(economies, title, xlabel, ylabel, draw, width=5.2, height=3.4, sharey=True):
    """One panel per economy, side by side, with the same axes."""
    fig, axes = plt.subplots(1, len(economies), figsize=(width * len(economies), height), sharey=sharey, squeeze=False)
    for ax, (economy, lines) in zip(axes[0], economies):
        draw(ax, lines)
        ax.set_title("economy: " + economy)
        ax.set_xlabel(xlabel)
        ax.set_ylabel(ylabel)
        ax.grid(axis="y", alpha=0.3)
    fig.suptitle(title)
    return to_svg(fig, title)


def legend(ax):
    if ax.get_legend_handles_labels()[0]:
        ax.legend(fontsize=7, loc="best")


def bars(ax, labels, series, colours, stacked=False, errors=None):
    """Grouped (or stacked) bars: series is [(name, values)], one value per label."""
    x = list(range(len(labels)))
    width = 0.8 if stacked else 0.8 / max(1, len(series))
    bottom = [0.0] * len(labels)
    for i, (name, values) in enumerate(series):
        at = x if stacked else [v - 0.4 + width * (i + 0.5) for v in x]
        err = None
        if errors:
            err = errors[i]
        ax.bar(at, values, width, bottom=bottom if stacked else None, label=name, color=colours[i], yerr=err, capsize=3 if err else 0)
        if stacked:
            bottom = [b + v for b, v in zip(bottom, values)]
    ax.set_xticks(x)
    ax.set_xticklabels(labels, rotation=0)
    if stacked:
        # Shares of 100 %: the legend goes in a row above the bars, clear of them.
        ax.set_ylim(0, 116)
        ax.set_yticks(range(0, 101, 20))
        if series:
            ax.legend(fontsize=7, loc="upper center", ncol=len(series), frameon=False, columnspacing=1.0, handlelength=1.2)
    else:
        legend(ax)


def figures(lines, summary):
    run = summary["run"]
    modes = sorted({l["mode"] for l in lines}, key=lambda m: m != "pve")
    mode = " and ".join("PvE" if m == "pve" else m for m in modes)
    economies = [(e, [l for l in lines if l["economy"] == e]) for e in run["economies"]]
    pve = [(e, [l for l in rows if l["mode"] == "pve"]) for e, rows in economies]
    # A career's progress comes from its banked matches: the PvE careers' where there are any.
    progress = pve if "pve" in modes else economies
    skills = skills_in(lines)
    # What the per-match figures compare: the skills, and the mode too when there are two.
    kinds = [(s, m) for s in skills for m in modes if any(l["skill"] == s and l["mode"] == m for l in lines)]

    def kind_label(kind):
        return kind[0] if len(modes) == 1 else "%s\n%s" % kind

    def of_kind(rows, kind):
        return [l for l in rows if l["skill"] == kind[0] and l["mode"] == kind[1]]
    out = {}

    def places(ax, rows):
        labels, shares = [], [[] for _ in range(5)]
        for skill in skills:
            for n in sorted({l["runners"] for l in rows}):
                group = [l for l in rows if l["skill"] == skill and l["runners"] == n]
                if not group:
                    continue
                labels.append("%s\n%d runners" % (skill, n))
                for p in range(5):
                    shares[p].append(100 * sum(1 for l in group if l["place"] == p + 1) / len(group))
        bars(ax, labels, [("place %d" % (p + 1), shares[p]) for p in range(5)], PLACE_COLOURS, stacked=True)
        ax.tick_params(axis="x", labelsize=6)
    if "pve" in modes:
        out["places"] = panels(pve, "Places by skill and runner count (PvE)", "skill and runners", "matches (%)", places,
                               width=7.5)

        def wins(ax, rows):
            counts = sorted({l["runners"] for l in rows})
            series = []
            for n in counts:
                values = []
                for skill in skills:
                    group = [l for l in rows if l["skill"] == skill and l["runners"] == n]
                    values.append(100 * sum(1 for l in group if won(l)) / len(group) if group else 0)
                series.append(("%d runners" % n, values))
            bars(ax, skills, series, ["#4575b4", "#d73027", "#999999"][:len(series)])
        out["win_rate"] = panels(pve, "Win rate by skill and runner count (PvE)", "skill", "matches won (%)", wins)

    def lengths(ax, rows):
        data = [[l["seconds"] for l in of_kind(rows, k)] or [0] for k in kinds]
        ax.boxplot(data, labels=[kind_label(k) for k in kinds], showfliers=False)
    out["match_length"] = panels(economies, "Match length by skill (%s)" % mode, "skill", "match length (game seconds)", lengths)

    def causes(ax, rows):
        labels = [kind_label(k) for k in kinds] + (["bots (all skills)"] if "pve" in modes else [])
        shares = {c: [] for c in CAUSES}
        for i, label in enumerate(labels):
            if i < len(kinds):
                ds = [d for l in of_kind(rows, kinds[i]) for d in death_rows(l) if d["who"] == "player"]
            else:
                ds = [d for l in rows for d in death_rows(l) if d["who"] == "bot"]
            for c in CAUSES:
                shares[c].append(100 * sum(1 for d in ds if d["cause"] == c) / len(ds) if ds else 0)
        bars(ax, labels, [(c, shares[c]) for c in CAUSES], [CAUSE_COLOURS[c] for c in CAUSES], stacked=True)
        ax.tick_params(axis="x", labelsize=7)
    out["death_causes"] = panels(economies, "How each runner died: the player's runner by skill, and the bots (%s)" % mode,
                                 "whose runner", "deaths (%)", causes, width=6)

    def speeds(ax, rows):
        for kind in kinds:
            values = [d["speedFactor"] for l in of_kind(rows, kind) for d in death_rows(l) if d["who"] == "player"]
            if values:
                ax.hist(values, bins=20, range=(1, 10), histtype="step", linewidth=1.5, label=kind_label(kind).replace("\n", " "),
                        color=SKILL_COLOURS.get(kind[0]), linestyle="-" if kind[1] == "pve" else "--")
        legend(ax)
    out["speed_at_death"] = panels(economies, "Speed factor at the player's death (%s)" % mode, "speed factor (times the starting speed)",
                                   "deaths (count)", speeds)

    if "pve" in modes:
        def temperaments(ax, rows):
            series = []
            for skill in skills:
                group = [l for l in rows if l["skill"] == skill]
                values = []
                for t in TEMPERAMENTS:
                    seats = sum((l.get("bots") or []).count(t) for l in group)
                    w = sum(1 for l in group if l.get("winnerRunner", -1) > 0 and temperament(l, l["winnerRunner"]) == t)
                    values.append(100 * w / seats if seats else 0)
                series.append((skill, values))
            bars(ax, TEMPERAMENTS, series, [SKILL_COLOURS.get(s, "#333333") for s in skills])
        out["wins_by_temperament"] = panels(pve, "Wins per bot temperament, by the player's skill (PvE)", "bot temperament",
                                            "matches won (% of that temperament's seats)", temperaments)

    def per_match(key):
        def draw(ax, rows):
            ax.boxplot([[l[key] for l in of_kind(rows, k)] or [0] for k in kinds], labels=[kind_label(k) for k in kinds], showfliers=False)
        return draw
    out["score_per_match"] = panels(economies, "Score per match by skill (%s)" % mode, "skill", "score (points)", per_match("score"))
    out["coins_per_match"] = panels(economies, "Coins paid per match by skill (%s)" % mode, "skill", "coins per match", per_match("coins"))

    def unlocks(ax, rows):
        group = summary["groups"]
        economy = rows[0]["economy"] if rows else None
        for i, skill in enumerate(skills):
            g = group.get(economy, {}).get(skill)
            if not g or not g["matchesToUnlock"]:
                continue
            ks = sorted(g["matchesToUnlock"], key=int)
            med = [g["matchesToUnlock"][k]["median"] for k in ks]
            xs = [int(k) + (i - len(skills) / 2) * 0.08 for k in ks]
            keep = [(x, m, g["matchesToUnlock"][k]) for x, m, k in zip(xs, med, ks) if m is not None]
            if not keep:
                continue
            low = [m - (s["p10"] if s["p10"] is not None else m) for _, m, s in keep]
            high = [(s["p90"] if s["p90"] is not None else run["matchesPerCareer"]) - m for _, m, s in keep]
            ax.errorbar([k[0] for k in keep], [k[1] for k in keep], yerr=[low, high], marker="o", capsize=3, label=skill,
                        color=SKILL_COLOURS.get(skill))
        ax.xaxis.set_major_locator(matplotlib.ticker.MaxNLocator(integer=True))
        legend(ax)
    out["matches_to_unlock"] = panels(progress, "Matches until each character unlocks (median, p10 to p90)",
                                      "characters unlocked (count; a career starts with one)", "matches played", unlocks)

    def every_skin(ax, rows):
        economy = rows[0]["economy"] if rows else None
        names, med, low, high, never = [], [], [], [], []
        for skill in skills:
            g = summary["groups"].get(economy, {}).get(skill)
            if not g or skill == "idle":
                continue
            s = g["matchesToEverySkin"]
            names.append("%s\n(%d/%d)" % (skill, s["reached"], s["count"]))
            # A median never reached stands at the run's length, hatched: the true one lies beyond.
            m = s["median"] if s["median"] is not None else run["matchesPerCareer"]
            never.append(s["median"] is None)
            med.append(m)
            low.append(m - (s["p10"] if s["p10"] is not None else m))
            high.append((s["p90"] if s["p90"] is not None else run["matchesPerCareer"]) - m)
        if not names:
            return
        x = list(range(len(names)))
        ax.bar(x, med, 0.6, yerr=[low, high], capsize=3, color=["#dddddd" if n else "#4575b4" for n in never],
               hatch=None, edgecolor="#4575b4")
        for i, n in enumerate(never):
            if n:
                ax.text(i, med[i] / 2, "not within\n%d matches" % run["matchesPerCareer"], ha="center", va="center", fontsize=7)
        ax.set_xticks(x)
        ax.set_xticklabels(names)
    out["matches_to_every_skin"] = panels(progress, "Matches until every skin is owned (median, p10 to p90)",
                                          "skill (careers that owned every skin / careers)", "matches played", every_skin)

    def videos(ax, rows):
        for skill in skills:
            careers = careers_of([l for l in rows if l["skill"] == skill])
            if not careers:
                continue
            length = max(len(c) for c in careers.values())
            xs, ys = [], []
            for m in range(length):
                values = [c[m]["adsWatched"] for c in careers.values() if len(c) > m]
                xs.append(m + 1)
                ys.append(percentile(values, 50))
            ax.plot(xs, ys, label=skill, color=SKILL_COLOURS.get(skill))
        legend(ax)
    out["videos_watched"] = panels(progress, "Rewarded videos watched over a career (median of careers)", "match number",
                                   "videos watched (count, cumulative)", videos)

    def gift(ax, rows):
        after = {skill: [first_match(c, lambda l: l.get("freeGift")) for c in careers_of([l for l in rows if l["skill"] == skill]).values()]
                 for skill in skills}
        finite = [v for values in after.values() for v in values if not math.isinf(v)]
        if not finite:
            return
        matches = list(range(1, int(max(finite)) + 1))
        bars(ax, [str(m) for m in matches], [(skill, [after[skill].count(m) for m in matches]) for skill in skills],
             [SKILL_COLOURS.get(s, "#333333") for s in skills])

    def skins(ax, rows):
        for skill in skills:
            careers = careers_of([l for l in rows if l["skill"] == skill])
            if not careers or skill == "idle":
                continue
            length = max(len(c) for c in careers.values())
            xs = list(range(1, length + 1))
            at = [[c[m]["skinsOwned"] for c in careers.values() if len(c) > m] for m in range(length)]
            colour = SKILL_COLOURS.get(skill)
            ax.plot(xs, [percentile(v, 50) for v in at], label=skill, color=colour)
            ax.fill_between(xs, [percentile(v, 10) for v in at], [percentile(v, 90) for v in at], color=colour, alpha=0.15)
        total = max((l.get("skinsTotal", 0) for l in rows), default=0)
        if total:
            ax.axhline(total, color="#999999", linestyle="--", linewidth=1, label="every skin")
        legend(ax)
    out["skins_owned"] = panels(progress, "Skins owned over a career (median, band p10 to p90)", "match number", "skins owned (count)",
                                skins)
    out["free_gift"] = panels(progress, "When the free gift came: the match after which it was taken", "match number",
                              "careers (count)", gift)
    return out


# ----- the page -----------------------------------------------------------------------------------

def page(summary, svgs):
    run = summary["run"]
    parts = ["<!DOCTYPE html>", '<html lang="en"><head><meta charset="utf-8"><title>Balance lab report</title>',
             "<style>body{font-family:sans-serif;max-width:1200px;margin:1em auto;padding:0 1em;color:#222}"
             "figure{margin:1.5em 0}figure svg{max-width:100%;height:auto}li{margin:.3em 0}"
             "table{border-collapse:collapse;font-size:90%}td,th{border:1px solid #ccc;padding:2px 6px;text-align:right}</style>",
             "</head><body>", "<h1>Balance lab report</h1>", "<h2>Findings</h2>", "<ul>"]
    parts += ["<li>%s</li>" % html.escape(f) for f in summary["findings"]]
    parts.append("</ul>")
    if run["problems"]:
        parts.append("<h2>Careers that did not play through</h2><ul>")
        parts += ["<li>%s</li>" % html.escape(p) for p in run["problems"]]
        parts.append("</ul>")
    parts.append("<h2>Win rates</h2><table><tr><th>economy</th><th>skill</th><th>runners</th><th>matches</th><th>wins</th>"
                 "<th>win rate</th><th>mean place</th></tr>")
    for economy, groups in summary["groups"].items():
        for skill, g in groups.items():
            for n, r in g["byRunners"].items():
                parts.append("<tr><td>%s</td><td>%s</td><td>%s</td><td>%d</td><td>%d</td><td>%s</td><td>%.2f</td></tr>"
                             % (html.escape(economy), html.escape(skill), n, r["matches"], r["wins"], pct(r["winRate"]), r["meanPlace"]))
    parts.append("</table>")
    for name, svg in svgs.items():
        parts.append('<figure id="%s">%s</figure>' % (name, svg))
    parts.append("<p>The numbers: matches.csv (one row per match), deaths.csv (one row per runner that went out), summary.json.</p>")
    parts.append("</body></html>")
    return "\n".join(parts)


def write(out, lines, run, person):
    out = Path(out)
    write_csv(out / "matches.csv", MATCH_COLUMNS, [match_row(l) for l in lines])
    write_csv(out / "deaths.csv", DEATH_COLUMNS, [d for l in lines for d in death_rows(l)])
    summary = summarise(lines, run, person)
    (out / "summary.json").write_text(json.dumps(summary, indent=1) + "\n", encoding="utf-8")
    svgs = figures(lines, summary) if lines else {}
    folder = out / "figures"
    folder.mkdir(exist_ok=True)
    for name, svg in svgs.items():
        (folder / (name + ".svg")).write_text(svg, encoding="utf-8")
    (out / "report.html").write_text(page(summary, svgs), encoding="utf-8")
    return summary
