#!/usr/bin/env python3
"""The balance lab: plays many headless careers in parallel and writes a report folder.

    lab.py --game EXE --careers N --matches M [--jobs J] [--seed S] [--player PRESET[,PRESET...]]
           [--mode pve|endless|pve,endless] [--economy FILE] [--economy-b FILE] [--person LINES] --out DIR

Each career is one run of the game (`EXE --headless`) with a fresh data folder of its own and the seed
S+i, for every skill preset and every economy asked for: the same seeds for each, so that presets and
economies are compared over the same draws. Writes DIR/matches.csv (one row per match),
DIR/deaths.csv (one row per runner that went out), DIR/summary.json and DIR/report.html (figures as
inline SVG, self-contained).
"""

import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

# The figures need the system's matplotlib (python3-matplotlib); another python3 earlier on the PATH may
# lack it, so the lab runs under the system's interpreter then.
SYSTEM_PYTHON = "/usr/bin/python3"
try:
    import matplotlib  # noqa: F401
except ImportError:
    if os.path.exists(SYSTEM_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    raise SystemExit("lab: the figures need matplotlib (the Debian package python3-matplotlib)")

sys.path.insert(0, str(Path(__file__).resolve().parent))
import report  # noqa: E402  (beside this script)

PRESETS = ["novice", "regular", "expert", "perfect", "idle"]


def parse_args(argv):
    parser = argparse.ArgumentParser(prog="play --lab", description="Plays many careers and writes a balance report.")
    parser.add_argument("--game", required=True, help="the game executable")
    parser.add_argument("--careers", type=int, default=200, help="careers per skill preset and economy (default 200)")
    parser.add_argument("--matches", type=int, default=100, help="matches per career (default 100)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="careers played at once (default: every processor)")
    parser.add_argument("--seed", type=int, default=1, help="career i plays seed S+i (default 1)")
    parser.add_argument("--player", default=",".join(PRESETS), help="skill presets, comma-separated (default: " + ",".join(PRESETS) + ")")
    parser.add_argument("--mode", default="pve", help="the modes, comma-separated: pve, endless (default pve); a career plays one")
    parser.add_argument("--economy", help="economy record A (default: the shipped one)")
    parser.add_argument("--economy-b", dest="economy_b", help="economy record B, shown beside A in every figure")
    parser.add_argument("--assets-dir", dest="assets_dir", help="the staged assets (default: beside the executable's folder)")
    parser.add_argument("--person", help="match lines a person played (the game's JSON lines); the report names the closest preset")
    parser.add_argument("--out", required=True, help="the report folder")
    parser.add_argument("--redraw", action="store_true", help="only write the report again from OUT/lines.jsonl (no careers played)")
    if "--redraw" in argv:
        # Everything but the folder comes from the earlier run.
        args = argparse.Namespace(out=argv[argv.index("--out") + 1] if "--out" in argv else None, redraw=True,
                                  person=argv[argv.index("--person") + 1] if "--person" in argv else None)
        if not args.out:
            parser.error("--redraw needs --out")
        return args
    args = parser.parse_args(argv)
    problems = []
    if args.careers < 1:
        problems.append("--careers takes 1 or more")
    if args.matches < 1:
        problems.append("--matches takes 1 or more")
    if args.jobs < 1:
        problems.append("--jobs takes 1 or more")
    if not 0 <= args.seed or args.seed + args.careers - 1 > 2**64 - 1:
        problems.append("--seed takes 0 to 2^64-1 (and S+careers-1 must fit)")
    args.players = [p.strip() for p in args.player.split(",") if p.strip()]
    unknown = [p for p in args.players if p not in PRESETS + ["auto"]]
    if unknown or not args.players:
        problems.append("--player takes presets from " + ", ".join(PRESETS) + " (got " + args.player + ")")
    args.players = ["perfect" if p == "auto" else p for p in args.players]
    args.players = list(dict.fromkeys(args.players))
    args.modes = list(dict.fromkeys(m.strip() for m in args.mode.split(",") if m.strip()))
    if not args.modes or any(m not in ("pve", "endless") for m in args.modes):
        problems.append("--mode takes pve, endless or both, comma-separated (got " + args.mode + ")")
    if problems:
        parser.error("; ".join(problems))
    return args


def staged_assets(game, given):
    if given:
        return Path(given)
    exe_dir = Path(game).resolve().parent
    for candidate in (exe_dir.parent / "assets", exe_dir / "assets"):
        if (candidate / "Content").is_dir():
            return candidate
    raise SystemExit("lab: no assets folder beside " + str(game) + " (give --assets-dir)")


def economy_assets(assets, economy_file, scratch, label):
    """An assets folder with this economy: the staged one itself for the shipped economy, else a copy with
    Content/Economy.json replaced."""
    if not economy_file:
        return assets
    text = Path(economy_file).read_text(encoding="utf-8")
    try:
        json.loads(text)
    except json.JSONDecodeError as error:
        raise SystemExit("lab: %s is not JSON: %s" % (economy_file, error))
    copy = Path(scratch) / ("assets-" + label)
    shutil.copytree(assets, copy, symlinks=False)
    (copy / "Content" / "Economy.json").write_text(text, encoding="utf-8")
    return copy


def check_start(game, assets, label):
    """One short run, so that an economy the game refuses stops the lab at once with the game's reason."""
    with tempfile.TemporaryDirectory(prefix="lab-check-") as data:
        run = subprocess.run([game, "--headless", "--matches", "1", "--frames", "30", "--assets-dir", str(assets), "--data-dir", data],
                             capture_output=True, text=True)
    if run.returncode in (1, 2):
        said = run.stderr.strip().splitlines()
        raise SystemExit("lab: economy %s does not start: %s" % (label, said[-1] if said else "status %d" % run.returncode))


class Progress:
    """Careers and matches done, shown on stderr at most once a second."""

    def __init__(self, careers, matches):
        self.total_careers = careers
        self.total_matches = careers * matches
        self.careers = 0
        self.matches = 0
        self.lock = threading.Lock()
        self.start = time.monotonic()
        self.shown = 0.0
        self.tty = sys.stderr.isatty()

    def match(self):
        with self.lock:
            self.matches += 1

    def career(self, matches_expected, matches_played):
        with self.lock:
            self.careers += 1
            # A career that stopped early will not play the rest.
            self.total_matches -= matches_expected - matches_played

    def show(self, last=False):
        now = time.monotonic()
        if not last and now - self.shown < 1.0:
            return
        self.shown = now
        with self.lock:
            elapsed = max(now - self.start, 1e-9)
            rate = self.matches / elapsed
            left = (self.total_matches - self.matches) / rate if rate > 0 else float("nan")
            text = "lab: careers %d/%d, matches %d/%d, %.0f matches/s, %s left" % (
                self.careers, self.total_careers, self.matches, self.total_matches, rate,
                "about %.0f s" % left if left == left else "some time")
        if self.tty:
            sys.stderr.write("\r" + text.ljust(78) + ("\n" if last else ""))
        else:
            sys.stderr.write(text + "\n")
        sys.stderr.flush()


def play_career(game, job, matches, progress, logs):
    """Plays one career; returns its match lines (parsed) and its problem, if any."""
    economy, assets, player, mode, career, seed = job
    lines = []
    with tempfile.TemporaryDirectory(prefix="lab-career-") as data:
        command = [game, "--headless", "--matches", str(matches), "--seed", str(seed), "--player", player, "--mode", mode,
                   "--assets-dir", str(assets), "--data-dir", data]
        with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True) as process:
            stderr_text = []
            reader = threading.Thread(target=lambda: stderr_text.append(process.stderr.read()))
            reader.start()
            for raw in process.stdout:
                if not raw.startswith('{"match"'):
                    continue
                line = json.loads(raw)
                line.update({"economy": economy, "skill": player, "career": career, "seed": seed})
                lines.append(line)
                progress.match()
            process.wait()
            reader.join()
    problem = None
    if process.returncode != 0 or len(lines) != matches:
        problem = "career %d (%s, %s, %s, seed %d) ended with status %d after %d of %d matches" % (
            career, economy, player, mode, seed, process.returncode, len(lines), matches)
        logs.mkdir(parents=True, exist_ok=True)
        (logs / ("career-%s-%s-%s-%d.txt" % (re.sub(r"[^A-Za-z0-9_.-]", "_", economy), player, mode, career))).write_text(" ".join(command) + "\n" + "".join(stderr_text), encoding="utf-8")
    progress.career(matches, len(lines))
    return lines, problem


def economy_labels(args):
    a = Path(args.economy).stem if args.economy else "shipped"
    if not args.economy_b:
        return [(a, args.economy)]
    b = Path(args.economy_b).stem
    if b == a:
        a, b = "A " + a, "B " + b
    return [(a, args.economy), (b, args.economy_b)]


def redraw(args):
    out = Path(args.out)
    lines = [json.loads(raw) for raw in (out / "lines.jsonl").read_text(encoding="utf-8").splitlines() if raw]
    run = json.loads((out / "summary.json").read_text(encoding="utf-8"))["run"]
    report.write(out, lines, run, report.read_person(args.person) if args.person else None)
    print("lab: report of %d matches written again in %s" % (len(lines), out / "report.html"), file=sys.stderr)
    return 0


def main(argv):
    args = parse_args(argv)
    if args.redraw:
        return redraw(args)
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    game = str(Path(args.game).resolve())
    assets = staged_assets(game, args.assets_dir)
    person = report.read_person(args.person) if args.person else None

    wall_start = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="lab-assets-") as scratch:
        economies = []
        for index, (label, file) in enumerate(economy_labels(args)):
            folder = economy_assets(assets, file, scratch, str(index))
            check_start(game, folder, label)
            economies.append((label, folder, file))
        jobs = [(label, folder, player, mode, career, args.seed + career)
                for label, folder, _ in economies for player in args.players for mode in args.modes for career in range(args.careers)]
        progress = Progress(len(jobs), args.matches)
        lines, problems = [], []
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            futures = [pool.submit(play_career, game, job, args.matches, progress, out / "logs") for job in jobs]
            pending = set(futures)
            while pending:
                _, pending = concurrent.futures.wait(pending, timeout=0.25)
                progress.show()
            for future in futures:
                career_lines, problem = future.result()
                lines.extend(career_lines)
                if problem:
                    problems.append(problem)
        progress.show(last=True)
    wall = time.monotonic() - wall_start

    run = {
        "careers": args.careers, "matchesPerCareer": args.matches, "jobs": args.jobs, "seed": args.seed, "modes": args.modes,
        "players": args.players, "economies": [label for label, _, _ in economies],
        "economyFiles": [file or "assets/Content/Economy.json" for _, _, file in economies],
        "matchesPlayed": len(lines), "wallSeconds": round(wall, 3), "matchesPerSecond": round(len(lines) / wall, 1) if wall > 0 else 0,
        "problems": problems,
    }
    with open(out / "lines.jsonl", "w", encoding="utf-8") as f:
        for line in lines:
            f.write(json.dumps(line) + "\n")
    report.write(out, lines, run, person)
    for problem in problems:
        print("lab: " + problem, file=sys.stderr)
    print("lab: %d matches in %.1f s; report in %s" % (len(lines), wall, out / "report.html"), file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
