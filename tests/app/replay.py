#!/usr/bin/env python3
"""Recorded runs replay to the same match lines and saved data: headless with the automatic player, a
scripted run, a run that starts from saved progress, a window closed by its player. A bad recording
(truncated, of another format or game version, edited, not a recording) is refused with one line and
status 2; a recording whose saved data was changed (and signed again) replays to a difference at the
frame of the first match that parts, status 1.

Usage: replay.py GAME_EXECUTABLE CASE (one of CASES below); replay.py list
"""
import base64
import json
import os
import shutil
import subprocess
import sys
import tempfile

from outcome import report


def fnv1a(data):
    h = 14695981039346656037
    for byte in data:
        h = ((h ^ byte) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return h


def signed(body):
    """A recording's text with its last line, the checksum, made again over the body."""
    return body + b'{"checksum":"%016x"}\n' % fnv1a(body)


def body_of(text):
    return text[:text.rstrip(b'\n').rfind(b'\n') + 1]


def with_header(text, change):
    lines = body_of(text).split(b'\n')
    header = json.loads(lines[0])
    change(header)
    lines[0] = json.dumps(header, separators=(',', ':')).encode()
    return signed(b'\n'.join(lines))


def fewer_coins(header):
    saved = json.loads(base64.b64decode(header['savedData']))
    record = json.loads(saved['SavedData'])
    record['currentCoins'] = max(0, record['currentCoins'] - 1500)
    saved['SavedData'] = json.dumps(record)
    header['savedData'] = base64.b64encode(json.dumps(saved).encode()).decode()


# name: what the recorded run is given, and (for a bad recording) how its file is spoiled and the line expected
RUN = ['--headless', '--matches', '2', '--seed', '7']
SCRIPT = '0.5 tap 540 230\n2 tap 540 700\n3 press 540 700\n3.6 release 540 700\n5 back\n'
CASES = {
    'auto-two-matches': (RUN, None, None),
    'scripted': (['--headless', '--seed', '5', '--script', 'SCRIPT'], None, None),
    'from-saved-progress': (RUN, None, None),
    'window-closed': (['--window', '--player', 'auto', '--seed', '4'], None, None),
    'truncated': (RUN, lambda t: t[:len(t) // 2], 'the recording is truncated'),
    'no-checksum-line': (RUN, body_of, 'the recording is truncated'),
    'edited-byte': (RUN, lambda t: t.replace(b'"seed":"7"', b'"seed":"8"', 1), 'the recording was changed after it was written'),
    'other-format-version': (RUN, lambda t: with_header(t, lambda h: h.update(version=2)), 'of format version 2; this game reads version 1'),
    'other-game-version': (RUN, lambda t: with_header(t, lambda h: h.update(game='0.9')), 'made by version 0.9 of the game'),
    'other-content': (RUN, lambda t: with_header(t, lambda h: h.update(content='0123456789abcdef')), 'made with other game content'),
    'not-json': (RUN, lambda t: b'\x00\xffnot a recording\n', 'not a recording of this game'),
    'bad-frame-line': (RUN, lambda t: signed(body_of(t).replace(b'[151,null,', b'[151,"soon",', 1)), "line 3 is bad"),
    'edited-saved-data': (RUN, None, None),
}


def play(game, args, timeout=300):
    return subprocess.run([game] + args, capture_output=True, timeout=timeout)


def main():
    if sys.argv[1:] == ['list']:
        print(' '.join(CASES))
        return 0
    game, case = sys.argv[1:3]
    args, spoil, expected = CASES[case]
    problems = []
    with tempfile.TemporaryDirectory(prefix='orbit-replay-') as work:
        data, recording = os.path.join(work, 'data'), os.path.join(work, 'run.rec')
        args = [os.path.join(work, 'script.txt') if a == 'SCRIPT' else a for a in args]
        with open(os.path.join(work, 'script.txt'), 'w') as f:
            f.write(SCRIPT)
        if case in ('from-saved-progress', 'edited-saved-data'):
            play(game, RUN + ['--data-dir', data])
        command = args + ['--data-dir', data, '--record', recording]
        if case == 'window-closed':
            # The player closes the window after a while (the interrupt is the window's close).
            command = ['env', 'SDL_AUDIODRIVER=dummy', 'timeout', '-s', 'INT', '8', game] + command
            if not shutil.which('xvfb-run'):
                return report(case, ['xvfb-run is missing (./test installs the xvfb package)'], '', '')
            recorded = subprocess.run(['xvfb-run', '-a'] + command, capture_output=True, timeout=120)
        else:
            recorded = play(game, command)
        # timeout says 124 when it had to send the interrupt; the game itself ended well.
        if recorded.returncode not in ((0, 124) if case == 'window-closed' else (0,)):
            return report(case, [f'the recorded run ended with status {recorded.returncode}'], recorded.stderr.decode(errors='replace'), '')
        lines = [l for l in recorded.stdout.decode().splitlines() if l.startswith('{"match"')]
        with open(recording, 'rb') as f:
            text = f.read()
        if case == 'edited-saved-data':
            text = with_header(text, fewer_coins)
        elif spoil:
            text = spoil(text)
        with open(recording, 'wb') as f:
            f.write(text)

        replayed = play(game, ['--replay', recording])
        out, err = replayed.stdout.decode(errors='replace'), replayed.stderr.decode(errors='replace')
        last = out.splitlines()[-1] if out.strip() else ''
        if expected:
            if replayed.returncode != 2:
                problems.append(f'exit status {replayed.returncode}, expected 2')
            if expected not in err or len(err.strip().splitlines()) != 1:
                problems.append(f'not one line saying "{expected}"')
            if out.strip():
                problems.append('a refused recording printed: ' + out[:200])
            return report(case, problems, err, f'refused: {err.strip()}')
        verdict = json.loads(last).get('replay', {}) if last.startswith('{"replay"') else {}
        if case == 'edited-saved-data':
            # Fewer coins at the start: the first match's line (its coins, at least) parts from the recording's.
            if replayed.returncode != 1 or verdict.get('same') is not False:
                problems.append(f'status {replayed.returncode} and {last}, expected same:false and status 1')
            first = json.loads(body_of(text).split(b'\n')[-2])['end']['matches'][0]['frame']
            if not 0 < verdict.get('frame', 0) <= first or verdict.get('match') != 1:
                problems.append(f'the difference is not named at match 1, by frame {first}: {last}')
            return report(case, problems, err, f'parted: {last}')
        if replayed.returncode != 0 or verdict.get('same') is not True:
            problems.append(f'status {replayed.returncode} and {last[:300]}, expected same:true')
        replayed_lines = [l for l in out.splitlines() if l.startswith('{"match"')]
        if replayed_lines != lines:
            problems.append(f'the replay printed other match lines ({len(replayed_lines)} against {len(lines)})')
        if case == 'auto-two-matches' and len(lines) != 2:
            problems.append(f'{len(lines)} match lines recorded, expected 2')
        if case == 'window-closed' and json.loads(text.split(b'\n')[0])['font'] is not True:
            problems.append('the window run was not recorded as measured with the game font')
        # The replay's data folder, asked for, ends as the recorded run's did.
        kept = os.path.join(work, 'kept')
        again = play(game, ['--replay', recording, '--data-dir', kept])
        with open(os.path.join(data, 'SettingsData.json'), 'rb') as f, open(os.path.join(kept, 'SettingsData.json'), 'rb') as g:
            if again.returncode != 0 or f.read() != g.read():
                problems.append('the replay\'s saved data is not the recorded run\'s')
        # ... and a folder that holds saved data is never played over.
        refused = play(game, ['--replay', recording, '--data-dir', kept])
        if refused.returncode != 1 or b'already holds saved data' not in refused.stderr:
            problems.append('a replay played into a folder holding saved data')
        return report(case, problems, err, f'{len(lines)} matches, {last}')


if __name__ == '__main__':
    sys.exit(main())
