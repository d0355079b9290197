#!/usr/bin/env python3
"""A banked match is on disk by the time its line is printed: plays matches headless, stops the process
(SIGSTOP) as soon as each match line arrives, and checks that the settings file then holds the line's
total score and coins (or a later match's, when the process got that far before it stopped; nobody
plays, so no video or purchase in the lobby moves the coins between a line and the stop), as a phone that ends the app in the lobby would find it. Then the process goes on.

Usage: bank-then-stop.py GAME_EXECUTABLE [MATCHES] [SEED]
"""
import json
import os
import signal
import subprocess
import sys
import tempfile

game = sys.argv[1]
matches = int(sys.argv[2]) if len(sys.argv) > 2 else 3
seed = sys.argv[3] if len(sys.argv) > 3 else "5"


def saved(data_dir):
    """The total score and coins of the progress record in the settings file, or None."""
    try:
        with open(os.path.join(data_dir, "SettingsData.json"), encoding="utf-8") as f:
            record = json.loads(json.load(f).get("SavedData") or "{}")
    except (OSError, ValueError):
        return None
    return record.get("totalScore"), record.get("currentCoins")


failures = []
with tempfile.TemporaryDirectory() as folder:
    data_dir = os.path.join(folder, "data")
    run = subprocess.Popen([game, "--headless", "--player", "idle", "--data-dir", data_dir, "--matches", str(matches), "--seed", seed],
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    lines = 0
    try:
        for text in run.stdout:
            if not text.startswith('{"match"'):
                continue
            run.send_signal(signal.SIGSTOP)
            lines += 1
            line = json.loads(text)
            found = saved(data_dir)
            wanted = (line["totalScore"], line["currentCoins"])
            # Headless matches take milliseconds: on a busy machine the process may bank the next one
            # before it stops, so the file may be ahead of the line (its total only grows), never behind.
            ahead = found is not None and found[0] > wanted[0] + 0.5
            if found is None or found[0] < wanted[0] - 0.5 or (not ahead and found[1] != wanted[1]):
                failures.append(f"match {line['match']}: the line says {wanted[0]:g} points {wanted[1]} coins, "
                                f"the file holds {found}")
            run.send_signal(signal.SIGCONT)
    finally:
        run.send_signal(signal.SIGCONT)
        status = run.wait(timeout=120)
    errors = run.stderr.read()
    if status != 0:
        failures.append(f"exit status {status}: {errors.strip()[-400:]}")
    if lines != matches:
        failures.append(f"{lines} match lines of {matches}")

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
