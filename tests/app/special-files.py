#!/usr/bin/env python3
"""Special files where the game keeps its own in the data folder: a FIFO, a link to a device or to a
player's file elsewhere, a sparse giant. The game never hangs on one, never reads one whole, and never
writes through a link: it refuses the start naming the file (status 1), or plays on without it.

Usage: special-files.py GAME_EXECUTABLE CASE (one of CASES below); special-files.py list
"""
import os
import subprocess
import sys
import tempfile

from outcome import report

SETTINGS = 'SettingsData.json'
LOCK = 'DataFolder.lock'
JOURNAL = 'analytics_events.jsonl'
PLAYER_FILE = '{"a player\'s file": true}\n'


def fifo(name):
    return lambda data, outside: os.mkfifo(os.path.join(data, name))


def link(name, target):
    return lambda data, outside: os.symlink(target if target.startswith('/') else os.path.join(outside, target), os.path.join(data, name))


def sparse(name, size):
    def make(data, outside):
        with open(os.path.join(data, name), 'w') as f:
            f.write('{"coins": 500, "pad": "')
            f.truncate(size)
    return make


# name: (what stands in the data folder, expected status, text the error output holds)
CASES = {
    'settings-fifo': (fifo(SETTINGS), 1, 'SettingsData.json exists but cannot be read (it is a FIFO)'),
    'settings-link-to-zero': (link(SETTINGS, '/dev/zero'), 1, 'SettingsData.json exists but cannot be read (it is a symbolic link'),
    'settings-link-to-urandom': (link(SETTINGS, '/dev/urandom'), 1, 'it is a symbolic link, which the game does not follow'),
    'settings-link-to-a-file': (link(SETTINGS, 'player.json'), 1, 'it is a symbolic link, which the game does not follow'),
    'settings-sparse-8gb': (sparse(SETTINGS, 8 << 30), 0, 'The settings file is larger than 4 MB'),
    'journal-fifo': (fifo(JOURNAL), 0, 'analytics_events.jsonl is a FIFO'),
    'journal-link-to-a-file': (link(JOURNAL, 'player.json'), 0, 'analytics_events.jsonl is a symbolic link, which the game does not follow'),
    'lock-link-to-a-file': (link(LOCK, 'player.json'), 1, 'DataFolder.lock is a symbolic link, which the game does not follow'),
    'lock-link-to-settings': (link(LOCK, SETTINGS), 1, 'DataFolder.lock is a symbolic link, which the game does not follow'),
    'lock-fifo': (fifo(LOCK), 1, 'DataFolder.lock is a FIFO'),
}


def main():
    if sys.argv[1:] == ['list']:
        print(' '.join(CASES))
        return 0
    game, case = sys.argv[1:3]
    make, status, expected = CASES[case]
    with tempfile.TemporaryDirectory(prefix='orbit-special-files-') as work:
        data, outside = os.path.join(work, 'data'), os.path.join(work, 'outside')
        os.makedirs(data)
        os.makedirs(outside)
        player = os.path.join(outside, 'player.json')
        with open(player, 'w') as f:
            f.write(PLAYER_FILE)
        if case == 'lock-link-to-settings':
            with open(os.path.join(data, SETTINGS), 'w') as f:
                f.write(PLAYER_FILE)
        make(data, outside)
        problems = []
        try:
            run = subprocess.run([game, '--headless', '--data-dir', data, '--matches', '1', '--seed', '3'],
                                 capture_output=True, text=True, timeout=120)
        except subprocess.TimeoutExpired:
            print(f'{case}: no end within 120 s', file=sys.stderr)
            return 1
        if run.returncode != status:
            problems.append(f'exit status {run.returncode}, expected {status}')
        if expected not in run.stderr:
            problems.append(f'no line saying "{expected}"')
        if status == 1 and run.stdout.strip():
            problems.append('played anyway')
        if status == 0 and '"summary"' not in run.stdout:
            problems.append('did not play')
        with open(player) as f:
            if f.read() != PLAYER_FILE:
                problems.append('the file outside the data folder was changed')
        if case == 'lock-link-to-settings':
            with open(os.path.join(data, SETTINGS)) as f:
                if f.read() != PLAYER_FILE:
                    problems.append('the settings file was changed')
        return report(case, problems, run.stderr, f'status {run.returncode}: {expected}')


if __name__ == '__main__':
    sys.exit(main())
