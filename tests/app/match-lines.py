#!/usr/bin/env python3
"""Every match line of a few seeded headless runs, each from a fresh data folder, against the lines
kept in the fixtures folder: the game's speed work must leave what a seed plays exactly as it was.
Each case lists its runs' options; the summary's wall-clock time is left out of the comparison, and a
field that a line gained since the copy was kept is ignored (a new field changes nothing played).

Usage: match-lines.py list
       match-lines.py GAME_EXECUTABLE FIXTURES_DIR CASE
       match-lines.py GAME_EXECUTABLE FIXTURES_DIR CASE --keep   (writes the kept copy anew)
"""
import json
import os
import subprocess
import sys
import tempfile

# Three-runner matches first (a fresh player), then five-runner ones once the total passes the
# threshold; the automatic player and nobody at all; an endless run.
CASES = {
    "pve-auto-3": ["--mode", "pve", "--player", "auto", "--matches", "6", "--seed", "3"],
    "pve-auto-41": ["--mode", "pve", "--player", "auto", "--matches", "4", "--seed", "41"],
    "pve-idle-7": ["--mode", "pve", "--player", "idle", "--matches", "3", "--seed", "7"],
    "endless-auto-5": ["--mode", "endless", "--player", "auto", "--matches", "3", "--seed", "5"],
}
# Wall-clock figures: they differ from run to run.
TIMING = {"wall_seconds"}


def lines_of(game, options):
    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run([game, "--headless", "--data-dir", os.path.join(folder, "data")] + options,
                             capture_output=True, text=True, timeout=600)
    if run.returncode != 0:
        sys.exit(f"exit status {run.returncode}: {run.stderr.strip()[-2000:]}")
    return [json.loads(text) for text in run.stdout.splitlines() if text.startswith("{")]


def without_timing(value):
    if isinstance(value, dict):
        return {key: without_timing(item) for key, item in value.items() if key not in TIMING}
    return value


def differences(kept, played, where):
    """What of the kept value the played one does not hold the same, as readable lines."""
    if isinstance(kept, dict) and isinstance(played, dict):
        found = []
        for key, item in kept.items():
            if key not in played:
                found.append(f"{where}.{key}: missing (kept {json.dumps(item)})")
            else:
                found += differences(item, played[key], f"{where}.{key}")
        return found
    if kept != played:
        return [f"{where}: {json.dumps(played)}, kept {json.dumps(kept)}"]
    return []


def main():
    if sys.argv[1:] == ["list"]:
        print(" ".join(CASES))
        return 0
    game, fixtures, case = sys.argv[1:4]
    kept_path = os.path.join(fixtures, case + ".jsonl")
    played = [without_timing(line) for line in lines_of(game, CASES[case])]
    if sys.argv[4:] == ["--keep"]:
        with open(kept_path, "w", encoding="utf-8") as f:
            f.writelines(json.dumps(line) + "\n" for line in played)
        print(f"{case}: kept {len(played)} lines")
        return 0
    with open(kept_path, encoding="utf-8") as f:
        kept = [json.loads(text) for text in f if text.strip()]
    problems = []
    if len(played) != len(kept):
        problems.append(f"{len(played)} lines, kept {len(kept)}")
    for number, (old, new) in enumerate(zip(kept, played), start=1):
        problems += differences(old, new, f"line {number}")
    if problems:
        print(f"{case}: the lines differ from the kept copy", file=sys.stderr)
        for problem in problems[:40]:
            print("  " + problem, file=sys.stderr)
        return 1
    print(f"{case}: {len(played)} lines as kept")
    return 0


if __name__ == "__main__":
    sys.exit(main())
